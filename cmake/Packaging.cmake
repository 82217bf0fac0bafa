# Installation into the usual places under the prefix, and a Debian package made with CPack.
#
#   cmake --install build/default --prefix /usr/local
#   cpack --config build/default/CPackConfig.cmake        # -> nupura_<version>_<arch>.deb
#
# Only the program and its desktop files are installed: tests and benchmarks never are.

include(GNUInstallDirs)

set(NUPURA_APP_ID org.nupura.Nupura)
set(NUPURA_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

if(TARGET nupura)
    install(TARGETS nupura RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${NUPURA_DATA_DIR}/${NUPURA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NUPURA_DATA_DIR}/${NUPURA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${NUPURA_DATA_DIR}/${NUPURA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME nupura)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Nupura developers")
set(CPACK_PACKAGE_CONTACT "Nupura developers <nupura@example.org>")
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
