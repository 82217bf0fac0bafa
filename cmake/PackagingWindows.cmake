# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user downloads, made with CPack in the windows preset:
#
#   cpack --config build/windows/CPackConfig.cmake
#     -> nupura-<version>-win64.zip   unpack anywhere and start nupura.exe
#     -> nupura-<version>-win64.exe   installs for the current user, without administrator rights
#
# Both hold the program, the Qt libraries and plugins it loads, the compiler's runtime
# libraries, Qt's Japanese catalogue and the licences, in one folder: Qt finds its plugins and
# the program its catalogue beside the program.

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin_dir} DIRECTORY)

install(TARGETS nupura nupura_console RUNTIME DESTINATION .)
install(FILES ${NUPURA_QTBASE_JA} DESTINATION .)
install(FILES ${qt_bin_dir}/Qt6Core.dll ${qt_bin_dir}/Qt6Gui.dll ${qt_bin_dir}/Qt6Widgets.dll
        DESTINATION .)
# The windows platform, and the styles a Windows user gets (windowsvista; windows11 from Qt 6.7).
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(DIRECTORY ${qt_prefix}/plugins/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.dll")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "the compiler names no ${dll}")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()
# A stripped install (cpack) strips the libraries too: the compiler's runtime comes with its
# debugging information.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
endif()")
# The licences: the program's; Qt's (LGPL 3, and Debian's record of what its source holds);
# the compiler's runtime and the mingw-w64 libraries it is built on.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME nupura-GPL-3.0.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licences RENAME Qt-LGPL-3.0.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licences RENAME GPL-3.0.txt)
install(FILES /usr/share/doc/qt6-base-dev/copyright DESTINATION licences
        RENAME Qt-copyright.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences
        RENAME gcc-runtime-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences
        RENAME mingw-w64-copyright.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME nupura)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Nupura developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "addition drill for young children (ぬぷら練習)")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY nupura)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The installer, from a template of the project's own (packaging/windows/NSIS.template.in): into
# the user's own programs folder, a Start menu entry, and an uninstaller in Windows' list of
# installed programs.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_DISPLAY_NAME "ぬぷら練習")
set(CPACK_NSIS_PACKAGE_NAME "ぬぷら練習")
set(CPACK_NSIS_MUI_ICON ${NUPURA_ICO})
set(CPACK_NSIS_MUI_UNIICON ${NUPURA_ICO})
set(CPACK_NSIS_UNINSTALL_KEY org.nupura.Nupura)
set(CPACK_NUPURA_RUNNING_MUTEX ${NUPURA_RUNNING_MUTEX})

include(CPack)
