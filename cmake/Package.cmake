# The Debian package (scripts/package runs cpack): the installed game under /usr, its
# dependencies computed from the binary by dpkg-shlibdeps, the stripped game.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pivora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Tenmoor <${PIVORA_FEEDBACK_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of turning discs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A level is a grid of discs, each split into four coloured quarters. A tap\nturns a disc a quarter turn counter-clockwise; the level is solved when every\npair of facing quarters matches. 500 levels in 5 worlds, a tutorial, colour\nthemes and night mode, in English, French, Russian and Arabic; it plays with a\nmouse, a touch screen or the keyboard alone.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PIVORA_GAME_STORE_LINK})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are looked up by name at run time and the links open through the system opener:
# no library says so, so the package does.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-noto-core, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# cpack and `make install` package what is built and build nothing themselves: the packaging
# test packs the tree its own suite runs from, which must not be rebuilt under the other tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageStage.cmake)
include(CPack)
