# `cmake --install` into a scratch prefix: the game's binary is stripped, every file of the
# menu entry, icons and metadata is in place, and the uninstall script removes exactly what the
# manifest lists, leaving a file of the player's own in the same folders.
# cmake -DBUILD=... -DWORK=... -DSOURCE=... -P InstallAndUninstall.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefix ${WORK}/prefix)
# The build folder's own manifest (a developer's real install) is put back afterwards.
if(EXISTS ${BUILD}/install_manifest.txt)
  file(COPY_FILE ${BUILD}/install_manifest.txt ${WORK}/kept-manifest.txt)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
set(expected bin/pivora share/applications/com.tenmoor.pivora.desktop
  share/metainfo/com.tenmoor.pivora.metainfo.xml share/man/man6/pivora.6
  share/doc/pivora/copyright share/doc/pivora/changelog.gz)
foreach(size 16 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/com.tenmoor.pivora.png)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# Stripped: no symbol table left, and the game still starts.
execute_process(COMMAND readelf -S ${prefix}/bin/pivora OUTPUT_VARIABLE sections)
if(sections MATCHES "\\.symtab|\\.debug_")
  message(FATAL_ERROR "the installed game is not stripped:\n${sections}")
endif()
execute_process(COMMAND ${prefix}/bin/pivora --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^pivora [0-9]")
  message(FATAL_ERROR "the installed game does not start: ${rc} ${version}")
endif()

# The manifest lists exactly what was installed (a player's uninstall removes only that).
file(READ ${BUILD}/install_manifest.txt manifest)
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${prefix}/*)
list(LENGTH installed count)
list(LENGTH expected want)
if(NOT count EQUAL want)
  message(FATAL_ERROR "installed ${count} files, expected ${want}: ${installed}")
endif()
file(WRITE ${prefix}/share/applications/someone-elses.desktop "[Desktop Entry]\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${BUILD}/install_manifest.txt
  -P ${SOURCE}/data/Uninstall.cmake OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "uninstall failed (${rc})")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES false ${prefix}/*)
if(NOT left STREQUAL "${prefix}/share/applications/someone-elses.desktop")
  message(FATAL_ERROR "after uninstalling: ${left}")
endif()
if(EXISTS ${WORK}/kept-manifest.txt)
  file(COPY_FILE ${WORK}/kept-manifest.txt ${BUILD}/install_manifest.txt)
endif()
file(REMOVE_RECURSE ${WORK})
