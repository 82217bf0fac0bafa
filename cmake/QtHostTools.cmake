# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's tools for the build machine (moc, rcc, uic) when cross-building, for Windows and for the
# web: the release's own, of the same version as the Qt built. Included by the toolchain files.
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
    execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                    OUTPUT_VARIABLE NUPURA_HOST_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    set(QT_HOST_PATH_CMAKE_DIR ${QT_HOST_PATH}/lib/${NUPURA_HOST_MULTIARCH}/cmake)
endif()
