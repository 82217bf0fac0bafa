# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads, which C++'s
# std::thread and Qt need). Used both for Qt itself (scripts/setup-windows) and for the program
# (the windows preset), which then finds the Qt that the set-up built in the user's cache.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NUPURA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NUPURA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NUPURA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${NUPURA_MINGW_TRIPLE}-windres)

# Where the set-up leaves Qt for Windows: a link to the build for this release's Qt version.
if(NOT NUPURA_QT_WINDOWS)
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
        set(NUPURA_QT_WINDOWS "$ENV{XDG_CACHE_HOME}/nupura/qt6-windows")
    else()
        set(NUPURA_QT_WINDOWS "$ENV{HOME}/.cache/nupura/qt6-windows")
    endif()
endif()

# Qt's tools for the build machine (moc, rcc, uic): the release's own, of the same version.
include(${CMAKE_CURRENT_LIST_DIR}/QtHostTools.cmake)

# Headers and libraries come only from the mingw-w64 tree and Qt for Windows; programs (moc,
# rcc, uic and the like) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${NUPURA_MINGW_TRIPLE} ${NUPURA_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
