# Writes the static site (cmake -P): the page and its script, the module, its data, the icons,
# the manifest with the theme colour, and the service worker with the site's file list and a
# cache named after a digest of every file, so that a new build replaces the cached one.
# Variables: SITE, SHELL, MODULE_DIR, ICONS, VERSION.

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/icons)
foreach(f pivora.js pivora.wasm pivora.data)
  file(COPY ${MODULE_DIR}/${f} DESTINATION ${SITE})
endforeach()
file(COPY ${SHELL}/pivora-page.js DESTINATION ${SITE})
file(GLOB icons ${ICONS}/icon-*.png)
file(COPY ${icons} DESTINATION ${SITE}/icons)

file(READ ${ICONS}/theme-colour.txt THEME_COLOUR)
string(STRIP "${THEME_COLOUR}" THEME_COLOUR)
set(ICON_ENTRIES)
foreach(icon IN LISTS icons)
  get_filename_component(name ${icon} NAME)
  string(REGEX MATCH "[0-9]+" size ${name})
  if(ICON_ENTRIES)
    string(APPEND ICON_ENTRIES ",\n")
  endif()
  string(APPEND ICON_ENTRIES
    "    {\"src\": \"icons/${name}\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\", \"purpose\": \"any\"}")
endforeach()
configure_file(${SHELL}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)
configure_file(${SHELL}/index.html ${SITE}/index.html @ONLY)

# Every file but the worker itself, as the worker fetches them: relative to its folder.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(digest_input)
set(FILE_LIST "  './',\n")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} h)
  string(APPEND digest_input "${f} ${h}\n")
  string(APPEND FILE_LIST "  './${f}',\n")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 16 BUILD_DIGEST)
configure_file(${SHELL}/sw.js.in ${SITE}/sw.js @ONLY)
file(WRITE ${SITE}/build.txt "pivora ${VERSION} ${BUILD_DIGEST}\n")
