# Runs one headless driver script from an empty data folder (or from <name>.settings) and checks
# the stored keys it leaves.
# Inputs: EXE (the game), SCRIPT (the .txt), WORK (a scratch folder of this test's own).
foreach(var EXE SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_script.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")

# A script may start from a settings file of its own: <name>.settings beside it.
get_filename_component(dir "${SCRIPT}" DIRECTORY)
get_filename_component(name "${SCRIPT}" NAME_WE)
if(EXISTS "${dir}/${name}.settings")
  file(COPY_FILE "${dir}/${name}.settings" "${WORK}/data/settings.txt")
endif()

# A script whose outcome depends on the dealt turns names its seed on its first line.
set(seed_args)
file(STRINGS "${SCRIPT}" first_line LIMIT_COUNT 1)
if(first_line MATCHES "^# seed ([0-9]+)")
  set(seed_args --seed ${CMAKE_MATCH_1})
endif()

execute_process(
  COMMAND "${EXE}" --headless --data-dir "${WORK}/data" ${seed_args} --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE rc
  OUTPUT_FILE "${WORK}/stdout.txt"
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the game exited with ${rc}\n${err}")
endif()

# Optional expectations on the store: lines "KEY VALUE", matched against settings.txt.
set(expect "${dir}/${name}.expect")
if(EXISTS "${expect}")
  set(settings "${WORK}/data/settings.txt")
  if(NOT EXISTS "${settings}")
    message(FATAL_ERROR "${SCRIPT}: no settings file was written at ${settings}")
  endif()
  file(STRINGS "${settings}" stored)
  file(STRINGS "${expect}" wanted)
  set(failed "")
  foreach(line IN LISTS wanted)
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    if(NOT line MATCHES "^([^ \t]+)[ \t]+(.+)$")
      message(FATAL_ERROR "${expect}: cannot read the line '${line}'")
    endif()
    set(key "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    set(found "")
    foreach(s IN LISTS stored)
      if(s MATCHES "^[a-z]+ \"${key}\" (.*)$")
        set(found "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(NOT found STREQUAL value)
      string(APPEND failed "\n  ${key}: wanted ${value}, stored '${found}'")
    endif()
  endforeach()
  if(failed)
    message(FATAL_ERROR "${SCRIPT}: the store differs from ${name}.expect:${failed}")
  endif()
endif()
