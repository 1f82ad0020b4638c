# Run by cpack on the staged files, before they are packed: a Debian game's program lives in
# /usr/games and its manual pages are compressed (`cmake --install` keeps bin/ and a plain
# page, which is what a home folder's PATH and man expect).
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${stage}/bin/pivora")
  message(FATAL_ERROR "nothing staged at ${stage}/bin/pivora")
endif()
file(MAKE_DIRECTORY "${stage}/games")
file(RENAME "${stage}/bin/pivora" "${stage}/games/pivora")
file(REMOVE_RECURSE "${stage}/bin")
file(GLOB pages "${stage}/share/man/man6/*.6")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
