# The browser build's tests, one CTest entry per tests/web/*.test.mjs: node's test runner drives
# the system's chromium over the site that scripts/web wrote. On with -DPIVORA_WEB_TESTS=ON
# (scripts/test sets it for the release build); the site must have been built by then.
option(PIVORA_WEB_TESTS "Run the browser tests against the site of scripts/web" OFF)
set(PIVORA_WEB_SITE ${CMAKE_SOURCE_DIR}/build/web/site CACHE PATH "The site the browser tests load")
set(PIVORA_WEB_BUILD ${CMAKE_SOURCE_DIR}/build/web/build CACHE PATH "The build folder of that site")
if(PIVORA_WEB_TESTS)
  find_program(NODE_EXECUTABLE node REQUIRED)
  # The folder graph of the browser build: its own backend and the shared part of the SDL
  # backend, probed with that build's compile commands (its other folders are the desktop's,
  # which the layering test checks); the cycle check covers every folder of that build.
  add_test(NAME layering_web
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DBUILD=${PIVORA_WEB_BUILD}
      -DFOLDERS_FILE=${PIVORA_WEB_BUILD}/layering-folders.txt
      -DCHECK=engine/backend/web,engine/backend/sdl
      -P ${CMAKE_SOURCE_DIR}/tests/layering/CheckLayering.cmake)
  file(GLOB web_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/*.test.mjs)
  foreach(file IN LISTS web_tests)
    get_filename_component(name ${file} NAME_WE)
    string(REPLACE ".test" "" name ${name})
    add_test(NAME web_${name} COMMAND ${NODE_EXECUTABLE} --test --test-reporter=spec ${file}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    # Each runs a browser of its own: two cores' worth.
    set_tests_properties(web_${name} PROPERTIES TIMEOUT 600 PROCESSORS 2
      ENVIRONMENT "PIVORA_WEB_SITE=${PIVORA_WEB_SITE};PIVORA_EXE=$<TARGET_FILE:pivora>")
  endforeach()
endif()
