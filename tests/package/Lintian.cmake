# The Debian package made from this build folder, as scripts/package makes it, passes lintian
# with no error, and holds the stripped game under /usr.
# cmake -DBUILD=... -DWORK=... -DLINTIAN=... -P Lintian.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -B ${WORK}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
file(GLOB deb ${WORK}/pivora_*.deb)
if(NOT rc EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()
execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(f ./usr/games/pivora ./usr/share/man/man6/pivora.6.gz ./usr/share/applications/com.tenmoor.pivora.desktop
    ./usr/share/metainfo/com.tenmoor.pivora.metainfo.xml ./usr/share/doc/pivora/copyright
    ./usr/share/doc/pivora/changelog.gz ./usr/share/icons/hicolor/512x512/apps/com.tenmoor.pivora.png)
  string(FIND "${contents}" " ${f}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${f}:\n${contents}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends)
if(NOT depends MATCHES "libsdl2-2\\.0-0" OR NOT depends MATCHES "libc6")
  message(FATAL_ERROR "the dependencies were not computed from the binary: ${depends}")
endif()
# Errors fail; warnings and notes are printed for whoever reads the log.
execute_process(COMMAND ${LINTIAN} --fail-on error --tag-display-limit 0 ${deb}
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
message("${report}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian reports errors on ${deb}")
endif()
file(REMOVE_RECURSE ${WORK})
