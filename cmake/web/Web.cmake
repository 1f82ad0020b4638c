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
# this file). libc++ 13 has only the Coroutines TS header, which clang 14 marks as deprecated:
# that one warning is let through for them; every other stays an error.
set(WEB_CXX_FLAGS -Wno-deprecated-experimental-coroutine -fexceptions)
get_property(game_folders GLOBAL PROPERTY PIVORA_FOLDERS)
foreach(t IN LISTS game_folders)
  get_target_property(type ${t} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${t} PRIVATE ${WEB_CXX_FLAGS})
  endif()
endforeach()

# The browser's backend: the desktop backend's drawing, text and sound files with the web
# folder's window, outward services and font catalog in place of the desktop's window, opener,
# fontconfig look-up and PNG writer.
file(GLOB WEB_SDL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/backend/sdl/*.cpp)
list(FILTER WEB_SDL EXCLUDE REGEX
  "/backend/sdl/(SdlApp|FontCatalog|DesktopPlatform|ShotWriter|WindowPlace)\\.cpp$")
file(GLOB WEB_OWN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/backend/web/*.cpp)
add_library(pivora_web_backend STATIC ${WEB_SDL} ${WEB_OWN})
target_include_directories(pivora_web_backend PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(pivora_web_backend PUBLIC pivora_engine pivora_headless web_libraries)
target_compile_options(pivora_web_backend PRIVATE ${WEB_CXX_FLAGS})

# The fonts: the faces of the list, under /fonts in the page's file system with the list. A
# face the game's texts take only a few characters from (a last resort for a comma, say) is
# cut down to those characters with hb-subset: the same glyphs for a small part of its size.
set(WEB_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
set(WEB_SUBSET_LIMIT 16)
find_program(HB_SUBSET hb-subset)
file(REMOVE_RECURSE ${WEB_FONT_DIR})
file(MAKE_DIRECTORY ${WEB_FONT_DIR})
file(STRINGS ${PIVORA_FONT_LIST} font_lines REGEX "^(face|chars)\t")
foreach(line IN LISTS font_lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 1 id)
  if(line MATCHES "^face")
    list(GET fields 2 font_file_${id})
  else()
    list(GET fields 2 codes)
    string(REPLACE " " ";" codes_${id} "${codes}")
  endif()
endforeach()
foreach(line IN LISTS font_lines)
  if(NOT line MATCHES "^face")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 1 id)
  set(file ${font_file_${id}})
  get_filename_component(name ${file} NAME)
  list(LENGTH codes_${id} count)
  if(HB_SUBSET AND count GREATER 0 AND count LESS_EQUAL WEB_SUBSET_LIMIT)
    string(REPLACE ";" "," unicodes "${codes_${id}}")
    execute_process(COMMAND ${HB_SUBSET} --font-file=${file} --unicodes=${unicodes}
        --output-file=${WEB_FONT_DIR}/${name}
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "hb-subset failed on ${file}")
    endif()
  else()
    file(COPY ${file} DESTINATION ${WEB_FONT_DIR})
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
target_link_options(pivora_web PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web
  -sMODULARIZE=0
  -sEXIT_RUNTIME=0
  # Without these two the page stops as soon as the sound device opens. (A file, because a
  # dollar sign does not survive the build tool's quoting.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
  "-sEXPORTED_FUNCTIONS=['_main','_pivora_frame','_pivora_visible','_pivora_gesture','_pivora_safe_area','_pivora_back','_pivora_key','_pivora_run_line','_pivora_mirror','_pivora_mirror_act']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','UTF8ToString','addRunDependency','removeRunDependency']"
  --preload-file ${WEB_FONT_DIR}@/fonts)

# The site: the page, its script, the module, the data, the manifest, the icons and the
# service worker, whose cache is named after a digest of all of them.
set(WEB_SHELL ${CMAKE_SOURCE_DIR}/src/engine/backend/web/shell)
file(GLOB WEB_SHELL_FILES CONFIGURE_DEPENDS ${WEB_SHELL}/*)
add_custom_command(OUTPUT ${PIVORA_WEB_SITE}/index.html ${PIVORA_WEB_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${PIVORA_WEB_SITE} -DSHELL=${WEB_SHELL}
    -DMODULE_DIR=$<TARGET_FILE_DIR:pivora_web> -DICONS=${PIVORA_ICON_DIR}
    -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/MakeSite.cmake
  DEPENDS pivora_web ${WEB_SHELL_FILES} ${CMAKE_CURRENT_LIST_DIR}/MakeSite.cmake
    ${PIVORA_ICON_DIR}/theme-colour.txt
  COMMENT "Writing the static site to ${PIVORA_WEB_SITE}")
add_custom_target(pivora_site ALL DEPENDS ${PIVORA_WEB_SITE}/index.html)
