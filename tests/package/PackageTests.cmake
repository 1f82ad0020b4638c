# What a software centre and a package manager see of the game: the AppStream metadata, the
# menu entry, the install and uninstall rules, and (release build only) the Debian package.
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
# --no-net: the addresses in it are not fetched. --strict fails on any warning or notice; a
# pedantic hint fails the test too.
add_test(NAME metainfo_validates
  COMMAND ${APPSTREAMCLI} validate --pedantic --strict --no-net --explain ${PIVORA_METAINFO})
set_tests_properties(metainfo_validates PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWIP]: ")
add_test(NAME desktop_entry_validates
  COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/data/${PIVORA_APP_ID}.desktop)
set_tests_properties(desktop_entry_validates PROPERTIES FAIL_REGULAR_EXPRESSION ".")
add_test(NAME install_strips_and_uninstalls
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/package-tests/install
    -DSOURCE=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/tests/package/InstallAndUninstall.cmake)
set_tests_properties(install_strips_and_uninstalls PROPERTIES RESOURCE_LOCK install_manifest)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  find_program(LINTIAN lintian REQUIRED)
  add_test(NAME package_lintian
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DWORK=${CMAKE_BINARY_DIR}/package-tests/deb
      -DLINTIAN=${LINTIAN} -P ${CMAKE_SOURCE_DIR}/tests/package/Lintian.cmake)
  set_tests_properties(package_lintian PROPERTIES RESOURCE_LOCK install_manifest TIMEOUT 300)
endif()
