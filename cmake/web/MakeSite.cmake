# Writes the static site (cmake -P): the page and its script, the module, its data, the icons,
# the manifest with the theme colour, and the service worker with the site's file list and a
# cache named after a digest of every file, so that a new build replaces the cached one. The
# page carries the same name (it keeps what it fetched in that cache itself), the splash's
# colours and the sizes of what it downloads (for its progress bar). Last, each file worth it
# gets its precompressed twins (.br, .gz) for hosts that send them.
# Variables: SITE, SHELL, MODULE_DIR, ICONS, VERSION, NODE, COMPRESS (tools/web/compress.mjs).

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
foreach(f pivora.js pivora.wasm pivora.data)
  file(COPY ${MODULE_DIR}/${f} DESTINATION ${SITE})
endforeach()
file(COPY ${SHELL}/pivora-page.js ${SHELL}/pivora-audio.js DESTINATION ${SITE})
file(GLOB icons ${ICONS}/icon-*.png ${ICONS}/maskable-*.png)
file(COPY ${icons} DESTINATION ${SITE}/icons)

file(READ ${ICONS}/theme-colour.txt THEME_COLOUR)
string(STRIP "${THEME_COLOUR}" THEME_COLOUR)
file(STRINGS ${ICONS}/splash-colours.txt colour_lines)
foreach(line IN LISTS colour_lines)
  string(REPLACE " " ";" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 value)
  string(TOUPPER "${name}" name)
  set(SPLASH_${name} ${value})
endforeach()
set(ICON_ENTRIES)
foreach(icon IN LISTS icons)
  get_filename_component(name ${icon} NAME)
  string(REGEX MATCH "[0-9]+" size ${name})
  set(purpose any)
  if(name MATCHES "^maskable")
    set(purpose maskable)
  endif()
  if(ICON_ENTRIES)
    string(APPEND ICON_ENTRIES ",\n")
  endif()
  string(APPEND ICON_ENTRIES
    "    {\"src\": \"icons/${name}\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\", \"purpose\": \"${purpose}\"}")
endforeach()
configure_file(${SHELL}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

# The digest: every file so far, the page's own template and what is filled into it.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(digest_input)
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} h)
  string(APPEND digest_input "${f} ${h}\n")
endforeach()
file(SHA256 ${SHELL}/index.html h)
string(APPEND digest_input "index.html ${h} ${THEME_COLOUR} ${colour_lines}\n")
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 16 BUILD_DIGEST)
file(SIZE ${SITE}/pivora.wasm WASM_BYTES)
file(SIZE ${SITE}/pivora.data DATA_BYTES)
file(SIZE ${SITE}/pivora.js SCRIPT_BYTES)
configure_file(${SHELL}/index.html ${SITE}/index.html @ONLY)

# Every file but the worker itself, as the worker fetches them: relative to its folder.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(FILE_LIST "  './',\n")
foreach(f IN LISTS files)
  string(APPEND FILE_LIST "  './${f}',\n")
endforeach()
configure_file(${SHELL}/sw.js.in ${SITE}/sw.js @ONLY)
file(WRITE ${SITE}/build.txt "pivora ${VERSION} ${BUILD_DIGEST}\n")

execute_process(COMMAND ${NODE} ${COMPRESS} ${SITE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not write the compressed twins of ${SITE}")
endif()
