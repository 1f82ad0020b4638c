# The browser build (emscripten): the game's folder libraries as the desktop has them, the web
# backend in place of the desktop window, linked with the libraries of Libraries.cmake, and the
# static site that serves it. scripts/web configures this with emcmake; the top-level
# CMakeLists.txt includes this file instead of its desktop part when the compiler is emscripten.
#
# Inputs: PIVORA_WEB_SOURCES (the unpacked library sources), PIVORA_FONT_LIST (the font list the
# desktop's pivora-fonts wrote), PIVORA_ICON_DIR (the icons and theme colour pivora-icon --web
# wrote), PIVORA_WEB_SITE (where the site goes).

include(${CMAKE_CURRENT_LIST_DIR}/Libraries.cmake)

foreach(var PIVORA_FONT_LIST PIVORA_ICON_DIR PIVORA_WEB_SITE)
  if(NOT ${var})
    message(FATAL_ERROR "${var} must be set for the browser build (scripts/web sets it)")
  endif()
endforeach()

# The game's folders are the desktop's own libraries (cmake/GameFolders.cmake, included before
# this file), and so are the two backend folders: the part of the SDL backend the desktop
# shares, and the browser's own in place of the desktop's window, sound device, opener,
# fontconfig look-up and PNG writer (src/engine/backend/desktop, which this build never adds).
add_subdirectory(${PIVORA_SOURCE_ROOT}/engine/backend/sdl ${CMAKE_BINARY_DIR}/src/engine/backend/sdl)
add_subdirectory(${PIVORA_SOURCE_ROOT}/engine/backend/web ${CMAKE_BINARY_DIR}/src/engine/backend/web)
# libc++ 13 has only the Coroutines TS header, which clang 14 marks as deprecated: that one
# warning is let through for them; every other stays an error. Built for size with link-time
# optimisation: a phone downloads and compiles every byte before the first frame. Exceptions are
# the module's own (WebAssembly's exception handling): the script-made kind routes every call
# that could throw, inside a try or past a destructor, through a script wrapper and the table,
# which cost a phone's frame a third of its time.
set(WEB_CXX_FLAGS -Wno-deprecated-experimental-coroutine -fwasm-exceptions -Os -flto)
get_property(game_folders GLOBAL PROPERTY PIVORA_FOLDERS)
foreach(t IN LISTS game_folders)
  get_target_property(type ${t} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${t} PRIVATE ${WEB_CXX_FLAGS})
  endif()
endforeach()

# This build's folders, for the desktop build's layering test of the browser's backend
# (cmake/web/WebTests.cmake), which probes them with this build's compile commands.
pivora_folder_list(web_folders)
file(WRITE ${CMAKE_BINARY_DIR}/layering-folders.txt "${web_folders}\n")

# The fonts: the faces of the list, under /fonts in the page's file system with the list, each
# cut down with hb-subset to the characters the game's texts draw with it (the list has them,
# from the string tables as they are at this build: digits and common signs included), every
# layout feature kept for the shaping. A face also keeps its script's whole alphabet (printable
# ASCII, the Russian letters, the Arabic letters and digits): a text the tables do not hold
# whole (a name, a date, a share line) never meets a missing glyph, for a few kilobytes.
set(WEB_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
find_program(HB_SUBSET hb-subset REQUIRED)
file(REMOVE_RECURSE ${WEB_FONT_DIR})
file(MAKE_DIRECTORY ${WEB_FONT_DIR})
set(WEB_ALPHABET_latin)
foreach(c RANGE 32 126)
  list(APPEND WEB_ALPHABET_latin ${c})
endforeach()
set(WEB_ALPHABET_cyrillic 1025 1105)
foreach(c RANGE 1040 1103)
  list(APPEND WEB_ALPHABET_cyrillic ${c})
endforeach()
set(WEB_ALPHABET_arabic 1548 1563 1567)
foreach(c RANGE 1569 1610)
  list(APPEND WEB_ALPHABET_arabic ${c})
endforeach()
foreach(c RANGE 1632 1641)
  list(APPEND WEB_ALPHABET_arabic ${c})
endforeach()
file(STRINGS ${PIVORA_FONT_LIST} font_lines REGEX "^(face|chars|chain)\t")
set(face_ids)
foreach(line IN LISTS font_lines)
  string(REPLACE "\t" ";" fields "${line}")
  if(line MATCHES "^chain")
    # Only the first face of a script's chain takes its alphabet; a later one is a fallback for
    # the few characters the tables send it.
    list(GET fields 1 script)
    list(GET fields 3 chain)
    string(REGEX REPLACE " .*" "" first "${chain}")
    list(APPEND scripts_${first} ${script})
    continue()
  endif()
  list(GET fields 1 id)
  if(line MATCHES "^face")
    list(GET fields 2 font_file_${id})
    list(APPEND face_ids ${id})
  else()
    list(GET fields 2 codes)
    string(REPLACE " " ";" codes_${id} "${codes}")
  endif()
endforeach()
foreach(id IN LISTS face_ids)
  set(file ${font_file_${id}})
  get_filename_component(name ${file} NAME)
  set(unicodes)
  foreach(code IN LISTS codes_${id})
    list(APPEND unicodes "U+${code}")
  endforeach()
  list(REMOVE_DUPLICATES scripts_${id})
  foreach(script IN LISTS scripts_${id})
    foreach(c IN LISTS WEB_ALPHABET_${script})
      math(EXPR hex "${c}" OUTPUT_FORMAT HEXADECIMAL)
      string(REPLACE "0x" "U+" hex "${hex}")
      list(APPEND unicodes ${hex})
    endforeach()
  endforeach()
  if(NOT unicodes)
    continue()  # a face no text reaches
  endif()
  string(REPLACE ";" "," unicodes "${unicodes}")
  execute_process(COMMAND ${HB_SUBSET} --font-file=${file} --unicodes=${unicodes}
      --layout-features=* --output-file=${WEB_FONT_DIR}/${name}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hb-subset failed on ${file}")
  endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PIVORA_FONT_LIST})
configure_file(${PIVORA_FONT_LIST} ${WEB_FONT_DIR}/fonts.txt COPYONLY)

file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
add_executable(pivora_web ${CMAKE_SOURCE_DIR}/src/app/WebMain.cpp)
target_link_libraries(pivora_web PRIVATE pivora_game pivora_web_backend)
target_include_directories(pivora_web PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(pivora_web PRIVATE ${WEB_CXX_FLAGS})
set_target_properties(pivora_web PROPERTIES OUTPUT_NAME pivora SUFFIX ".js")
# A module whose functions keep their names, for the browser's profiler (not for shipping).
option(PIVORA_WEB_PROFILING "Keep function names in the browser module" OFF)
if(PIVORA_WEB_PROFILING)
  target_link_options(pivora_web PRIVATE --profiling-funcs)
endif()
target_link_options(pivora_web PRIVATE
  -fwasm-exceptions
  # binaryen's size levels on the whole module, and the smaller allocator (the game allocates
  # little once a screen is up).
  -Oz -flto
  -sMALLOC=emmalloc
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web
  -sMODULARIZE=0
  -sEXIT_RUNTIME=0
  # Without these two the page stops as soon as the sound device opens. (A file, because a
  # dollar sign does not survive the build tool's quoting.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
  "-sEXPORTED_FUNCTIONS=['_main','_pivora_frame','_pivora_press','_pivora_visible','_pivora_gesture','_pivora_safe_area','_pivora_back','_pivora_key','_pivora_run_line','_pivora_audio_mix','_pivora_mirror','_pivora_mirror_act']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','UTF8ToString','addRunDependency','removeRunDependency']"
  --preload-file ${WEB_FONT_DIR}@/fonts)

# The site: the page, its script, the module, the data, the manifest, the icons and the
# service worker, whose cache is named after a digest of all of them.
set(WEB_SHELL ${CMAKE_SOURCE_DIR}/src/engine/backend/web/shell)
find_program(NODE_EXECUTABLE node REQUIRED)
file(GLOB WEB_SHELL_FILES CONFIGURE_DEPENDS ${WEB_SHELL}/*)
add_custom_command(OUTPUT ${PIVORA_WEB_SITE}/index.html ${PIVORA_WEB_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${PIVORA_WEB_SITE} -DSHELL=${WEB_SHELL}
    -DMODULE_DIR=$<TARGET_FILE_DIR:pivora_web> -DICONS=${PIVORA_ICON_DIR}
    -DVERSION=${PROJECT_VERSION} -DNODE=${NODE_EXECUTABLE}
    -DCOMPRESS=${CMAKE_SOURCE_DIR}/tools/web/compress.mjs -P ${CMAKE_CURRENT_LIST_DIR}/MakeSite.cmake
  DEPENDS pivora_web ${WEB_SHELL_FILES} ${CMAKE_CURRENT_LIST_DIR}/MakeSite.cmake
    ${CMAKE_SOURCE_DIR}/tools/web/compress.mjs
    ${PIVORA_ICON_DIR}/theme-colour.txt ${PIVORA_ICON_DIR}/splash-colours.txt
  COMMENT "Writing the static site to ${PIVORA_WEB_SITE}")
add_custom_target(pivora_site ALL DEPENDS ${PIVORA_WEB_SITE}/index.html)
