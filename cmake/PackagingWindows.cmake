# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user downloads, made with CPack in the windows preset:
#
#   cmake --build --preset windows --target packages     (into build/windows/package/)
#     -> nupura-<version>-win64.zip     unpack anywhere and start nupura.exe
#     -> nupura-<version>-win64.exe     installs for the current user, without administrator rights
#     -> nupura-<version>-source.zip    the source of both, which their licence notice names
#
# The zip and the installer hold the program and its console twin, the Qt libraries and plugins
# it loads, the compiler's runtime libraries, Qt's Japanese catalogue and the licences with a
# notice of what is under which (licences/README.txt), in one folder: Qt finds its plugins and
# the program its catalogue beside the program. Their text files end their lines with CR LF, as
# Notepad expects.

set(qt_bin_dir ${NUPURA_QT_BIN_DIR})
get_filename_component(qt_prefix ${qt_bin_dir} DIRECTORY)

install(TARGETS nupura nupura_console RUNTIME DESTINATION .)
install(FILES ${NUPURA_QTBASE_JA} DESTINATION .)
install(FILES ${qt_bin_dir}/Qt6Core.dll ${qt_bin_dir}/Qt6Gui.dll ${qt_bin_dir}/Qt6Widgets.dll
        DESTINATION .)
# The windows platform, and the styles a Windows user gets (windowsvista; windows11 from Qt 6.7).
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(DIRECTORY ${qt_prefix}/plugins/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.dll")
install(FILES ${NUPURA_WINDOWS_RUNTIME_DLLS} DESTINATION .)
# A stripped install (cpack) strips the libraries too: the compiler's runtime comes with its
# debugging information.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
endif()")
# The licences: the notice of what is under which licence and where the source is; the GPL for
# the program, the compiler's runtime, the mingw-w64 libraries and Qt's Japanese catalogue, and
# Qt's LGPL, with Debian's records of what their sources hold. Each with CR LF line ends.
set(NUPURA_SOURCE_PACKAGE nupura-${PROJECT_VERSION}-source.zip)
# Qt's source, as the notice names it with the way to get it: Debian's qt6-base, of the version
# scripts/setup-windows built (its mark on the build says which), which apt fetches as that script
# does; a Qt built otherwise by the version of Qt's own release.
if(EXISTS ${qt_prefix}/.nupura-built)
    file(STRINGS ${qt_prefix}/.nupura-built qt_debian_version LIMIT_COUNT 1)
    set(NUPURA_QT_SOURCE "Debian's source package qt6-base, version ${qt_debian_version}.")
    # Lines of a value are not the template's: ended with CR LF here.
    string(CONCAT NUPURA_QT_SOURCE_GET
           "That source, as Debian publishes it, is fetched on Debian, with a deb-src entry for\r\n"
           "  Debian's archive among apt's sources (as scripts/setup-windows fetches it), by\r\n\r\n"
           "      apt-get source qt6-base=${qt_debian_version}\r\n")
else()
    set(NUPURA_QT_SOURCE "the source of Qt's own release ${Qt6_VERSION}.")
    set(NUPURA_QT_SOURCE_GET "")
endif()
# Qt's Japanese catalogue is Debian's qt6-translations-l10n, of the source package qt6-translations.
execute_process(COMMAND dpkg-query -W -f=\${source:Version} qt6-translations-l10n
                OUTPUT_VARIABLE NUPURA_QT_TRANSLATIONS_VERSION COMMAND_ERROR_IS_FATAL ANY)
set(licences_dir ${CMAKE_CURRENT_BINARY_DIR}/licences)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${licences_dir}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
foreach(licence "/usr/share/common-licenses/GPL-3|GPL-3.0.txt"
                "/usr/share/common-licenses/LGPL-3|Qt-LGPL-3.0.txt"
                "/usr/share/doc/qt6-base-dev/copyright|Qt-copyright.txt"
                "/usr/share/doc/qt6-translations-l10n/copyright|Qt-translations-copyright.txt"
                "/usr/share/doc/gcc-mingw-w64-base/copyright|gcc-runtime-copyright.txt"
                "/usr/share/doc/mingw-w64-common/copyright|mingw-w64-copyright.txt")
    string(REPLACE "|" ";" licence "${licence}")
    list(GET licence 0 from)
    list(GET licence 1 to)
    file(READ ${from} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${licences_dir}/${to} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${from})
endforeach()
install(DIRECTORY ${licences_dir}/ DESTINATION licences)

set(CPACK_GENERATOR ZIP NSIS)
# The source package: the source tree, without what builds and git leave in it.
set(CPACK_SOURCE_GENERATOR ZIP)
set(CPACK_SOURCE_PACKAGE_FILE_NAME nupura-${PROJECT_VERSION}-source)
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/out/" "/\\.git$" "/\\.git/" "/\\.cache/"
    "/__pycache__/" "/node_modules/" "\\.swp$" "/compile_commands\\.json$")
# Everything cpack makes, _CPack_Packages included, in the build folder, wherever it is run.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGE_NAME nupura)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${NUPURA_DEVELOPERS}")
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

# One command for the three packages.
add_custom_target(packages
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake
    COMMENT "Making the zip, the installer and the source package in ${PROJECT_BINARY_DIR}/package"
    VERBATIM)
