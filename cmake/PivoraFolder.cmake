# One library per source folder under src/, which sees only what its README allows.
#
#   pivora_folder(NAME [LINKS target...] [PUBLIC_LINKS target...])
#
# called from the folder's own CMakeLists.txt. The folder's headers are staged as links under
# build/include/NAME/, at the path they are included by ("puzzle/Brain.h"), and that staging
# folder is the only include path the library gives itself and whatever links it. So a folder
# sees the headers of the folders it links and no others: an include of anything else is not
# found, and the build stops there, not at the link. A folder's subfolders are folders of their
# own (engine/ does not show engine/backend/). LINKS are the project's folders it may use,
# linked PRIVATE, so nothing reaches further than its own list; PUBLIC_LINKS are outside
# libraries whose types its headers show. A folder without sources is a header-only library.
get_filename_component(PIVORA_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)

function(pivora_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;PUBLIC_LINKS")
  file(RELATIVE_PATH folder ${PIVORA_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set(stage ${CMAKE_BINARY_DIR}/include/${name})
  # Links of headers since removed go; files generated into the stage stay.
  file(GLOB_RECURSE staged LIST_DIRECTORIES false ${stage}/*)
  foreach(link IN LISTS staged)
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${stage}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(file ${header} NAME)
    file(CREATE_LINK ${header} ${stage}/${folder}/${file} SYMBOLIC)
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${stage})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} PUBLIC ${arg_PUBLIC_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${stage})
    target_link_libraries(${name} INTERFACE ${arg_LINKS} ${arg_PUBLIC_LINKS})
  endif()
  # The folder and its allowed list, for the layering check (tests/layering).
  set_property(TARGET ${name} PROPERTY PIVORA_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY PIVORA_FOLDERS ${name})
  set(PIVORA_STAGE ${stage} PARENT_SCOPE)
endfunction()

# The folders of every pivora_folder so far (as `engine/backend/sdl`), ","-separated, for the
# layering check.
function(pivora_folder_list out)
  get_property(targets GLOBAL PROPERTY PIVORA_FOLDERS)
  set(folders "")
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} PIVORA_FOLDER)
    list(APPEND folders ${folder})
  endforeach()
  string(REPLACE ";" "," folders "${folders}")
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()
