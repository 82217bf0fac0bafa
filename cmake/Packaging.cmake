# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation into the usual places under the prefix, and a Debian package made with CPack.
#
#   cmake --install build/default --prefix /usr/local
#   cpack --config build/default/CPackConfig.cmake        # -> nupura_<version>_<arch>.deb
#
# Only the program, its desktop files, its manual pages and its copyright and changelog are
# installed: tests and benchmarks never are.
#
# project() holds the one version. The release history, packaging/changelog.in, holds the release
# dates: its newest entry takes the version from project(), and the date of that entry is the
# release date that the metainfo and the manual pages carry. All of them are written at configure
# time into the build tree, and installed from there.

include(GNUInstallDirs)

set(NUPURA_APP_ID org.nupura.Nupura)
set(NUPURA_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(NUPURA_RELEASE_DIR ${PROJECT_BINARY_DIR}/release)

# The newest entry's trailer line, " -- NAME <EMAIL>  Fri, 18 Dec 2026 12:00:00 +0900", gives
# the release date as 2026-12-18.
set(changelog_source ${PROJECT_SOURCE_DIR}/packaging/changelog.in)
file(STRINGS ${changelog_source} changelog_trailers REGEX "^ -- " ENCODING UTF-8)
list(GET changelog_trailers 0 newest_trailer)
if(NOT newest_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${changelog_source}: no date in the newest entry's line '${newest_trailer}'")
endif()
set(release_year ${CMAKE_MATCH_3})
set(release_day ${CMAKE_MATCH_1})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} release_month)
if(release_month LESS 0)
    message(FATAL_ERROR "${changelog_source}: no month '${CMAKE_MATCH_2}' in '${newest_trailer}'")
endif()
math(EXPR release_month "${release_month} + 1")
foreach(part release_month release_day)
    string(LENGTH "${${part}}" digits)
    if(digits LESS 2)
        set(${part} 0${${part}})
    endif()
endforeach()
set(NUPURA_RELEASE_DATE ${release_year}-${release_month}-${release_day})

# The project's home page, bug tracker and contact (CMakeLists.txt), where they are set: in the
# metainfo as its links and update contact, in the package's Homepage and Maintainer fields and
# in its copyright file's Upstream-Contact.
set(NUPURA_METAINFO_CONTACTS)
set(NUPURA_COPYRIGHT_UPSTREAM)
foreach(link homepage bugtracker)
    string(TOUPPER ${link} name)
    set(url "${NUPURA_${name}_URL}")
    if(url STREQUAL "")
        continue()
    endif()
    if(NOT url MATCHES "^https?://[^ \t\n<>\"&']+$")
        message(FATAL_ERROR "NUPURA_${name}_URL '${url}' is not an http(s) address")
    endif()
    string(APPEND NUPURA_METAINFO_CONTACTS "\n  <url type=\"${link}\">${url}</url>")
endforeach()
if(NOT NUPURA_CONTACT STREQUAL "")
    if(NOT NUPURA_CONTACT MATCHES "^[^<>&\n]+ <([^<>&@ \n]+@[^<>&@ \n]+)>$")
        message(FATAL_ERROR "NUPURA_CONTACT '${NUPURA_CONTACT}' is not 'Name <address>'")
    endif()
    string(APPEND NUPURA_METAINFO_CONTACTS "\n  <update_contact>${CMAKE_MATCH_1}</update_contact>")
    set(NUPURA_COPYRIGHT_UPSTREAM "\nUpstream-Contact: ${NUPURA_CONTACT}")
endif()

configure_file(${changelog_source} ${NUPURA_RELEASE_DIR}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${NUPURA_RELEASE_DIR}/copyright @ONLY)
configure_file(${NUPURA_DATA_DIR}/${NUPURA_APP_ID}.metainfo.xml.in
               ${NUPURA_RELEASE_DIR}/${NUPURA_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/man/nupura.1.in ${NUPURA_RELEASE_DIR}/man/nupura.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/man/ja/nupura.1.in ${NUPURA_RELEASE_DIR}/man/ja/nupura.1 @ONLY)

# Manual pages and the changelog are installed compressed, at the highest level and without a
# time stamp in the gzip header, as Debian's policy asks.
find_program(NUPURA_GZIP gzip REQUIRED)
set(compressed_files)
foreach(file changelog man/nupura.1 man/ja/nupura.1)
    set(plain ${NUPURA_RELEASE_DIR}/${file})
    set(copy ${NUPURA_RELEASE_DIR}/gz/${file})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${plain} ${copy}
                       COMMAND ${NUPURA_GZIP} -9nf ${copy}
                       DEPENDS ${plain}
                       COMMENT "Compressing ${file}"
                       VERBATIM)
    list(APPEND compressed_files ${copy}.gz)
endforeach()
add_custom_target(nupura_release_files ALL DEPENDS ${compressed_files})

install(TARGETS nupura RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, cmake --install --strip) also drops the compiler's version notes, as
# Debian's own packaging does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/nupura\"
        COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${NUPURA_DATA_DIR}/${NUPURA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NUPURA_DATA_DIR}/${NUPURA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${NUPURA_RELEASE_DIR}/${NUPURA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${NUPURA_RELEASE_DIR}/gz/man/nupura.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${NUPURA_RELEASE_DIR}/gz/man/ja/nupura.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${NUPURA_RELEASE_DIR}/copyright ${NUPURA_RELEASE_DIR}/gz/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME nupura)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${NUPURA_DEVELOPERS}")
# A package must name its maintainer: without a contact set, the developers at a placeholder
# address of a reserved domain, as the changelog's entries name them.
if(NUPURA_CONTACT STREQUAL "")
    set(CPACK_PACKAGE_CONTACT "${NUPURA_DEVELOPERS} <nupura@example.org>")
else()
    set(CPACK_PACKAGE_CONTACT "${NUPURA_CONTACT}")
endif()
if(NOT NUPURA_HOMEPAGE_URL STREQUAL "")
    set(CPACK_PACKAGE_HOMEPAGE_URL "${NUPURA_HOMEPAGE_URL}")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NUPURA_HOMEPAGE_URL}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "addition drill for young children (ぬぷら練習)")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description under the summary line; CPack indents it for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "A one-window addition drill with a Japanese interface. A question button
shows the next sum, an answer button reveals its result, and a grid of 26
buttons chooses the drill: a fixed number from 1 to 10 to add, a mix of them,
or two-digit sums, each as a test with the answer hidden or as practice with
it shown.")
# The Qt libraries come from dpkg-shlibdeps; the xcb platform plugin and the Japanese font are
# loaded at run time, so no linker dependency names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
