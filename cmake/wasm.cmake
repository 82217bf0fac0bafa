# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program for WebAssembly with Debian's emscripten, against the static Qt that
# scripts/setup-web built in the user's cache, whose own toolchain file this one hands on to; that
# one in turn loads emscripten's, found through the emsdk layout the set-up made beside it.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(NUPURA_CACHE "$ENV{XDG_CACHE_HOME}/nupura")
else()
    set(NUPURA_CACHE "$ENV{HOME}/.cache/nupura")
endif()
if(NOT NUPURA_QT_WASM)
    set(NUPURA_QT_WASM "${NUPURA_CACHE}/qt6-wasm")
endif()
if(NOT EXISTS "${NUPURA_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake")
    message(FATAL_ERROR "No Qt for WebAssembly in ${NUPURA_QT_WASM}: run scripts/setup-web")
endif()
if(NOT DEFINED ENV{EMSDK})
    set(ENV{EMSDK} "${NUPURA_CACHE}/emsdk")
endif()

# Qt's tools for the build machine (moc, rcc, uic): the release's own, of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/QtHostTools.cmake)

# Emscripten's optimizer, run as the program is linked, loads acorn from Debian's folder of
# Node.js modules, which a Node.js not of Debian's own does not search.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

include("${NUPURA_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake")
