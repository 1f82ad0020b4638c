# The browser build's libraries, compiled from Debian's own sources (scripts/web unpacks them
# into PIVORA_WEB_SOURCES) straight from their source lists. Their own build systems are not
# used: SDL2's configure alone runs some three hundred link checks, each a full emscripten
# link, which would cost CI many minutes; every answer those checks give is known for this
# one target, and SDL2 ships the emscripten configuration header. Only what the game uses is
# built: TrueType fonts and no threads. The game mixes its own sounds, so no mixer library.
#
# Targets: web_sdl2, web_freetype, web_harfbuzz, web_fribidi, web_sdl2_ttf, and the interface target web_libraries that links them all with their include folders.

if(NOT PIVORA_WEB_SOURCES)
  message(FATAL_ERROR "PIVORA_WEB_SOURCES must name the folder of the unpacked library sources")
endif()

function(web_source_dir out pattern)
  file(GLOB found LIST_DIRECTORIES true ${PIVORA_WEB_SOURCES}/${pattern})
  list(FILTER found EXCLUDE REGEX "\\.(dsc|tar\\..*|asc)$")
  list(LENGTH found n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "expected one source folder ${pattern} in ${PIVORA_WEB_SOURCES}, found: ${found}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

web_source_dir(SDL_DIR "libsdl2-2.*")
web_source_dir(TTF_DIR "libsdl2-ttf-*")
web_source_dir(FT_DIR "freetype-*")
web_source_dir(HB_DIR "harfbuzz-*")
web_source_dir(FRIBIDI_DIR "fribidi-*")

# Other people's code: their warnings are theirs, and our -Werror does not apply to them. Built
# for size, with link-time optimisation: whatever the game never calls is dropped at the link.
set(WEB_LIB_FLAGS -w -Oz -flto)
set(WEB_GEN ${CMAKE_BINARY_DIR}/web-lib-config)

# SDL2: the shipped emscripten configuration (SDL_config.h picks it), no threads, and none of
# the subsystems the game never opens: no joysticks (their controller database alone is a
# hundred kilobytes), haptics, sensors or battery state, and no sound: the page plays the
# game's mix through an audio worklet of its own (engine/backend/web/WebAudio).
# The header is included first, so its include guard keeps the shipped one from coming back.
file(WRITE ${WEB_GEN}/sdl/pivora-sdl-config.h
  "#include <SDL_config_emscripten.h>\n"
  "#undef SDL_JOYSTICK_EMSCRIPTEN\n#define SDL_JOYSTICK_DISABLED 1\n"
  "#undef SDL_SENSOR_DUMMY\n#define SDL_SENSOR_DISABLED 1\n"
  "#undef SDL_POWER_EMSCRIPTEN\n#define SDL_POWER_DISABLED 1\n"
  "#undef SDL_AUDIO_DRIVER_DISK\n#undef SDL_AUDIO_DRIVER_DUMMY\n#undef SDL_AUDIO_DRIVER_EMSCRIPTEN\n"
  "#define SDL_AUDIO_DISABLED 1\n")
set(sdl_dirs
  src src/atomic src/cpuinfo src/events src/file
  src/filesystem/emscripten src/haptic src/haptic/dummy src/libm src/loadso/dlopen src/locale
  src/locale/emscripten src/misc src/misc/emscripten src/render src/render/opengles2
  src/render/software src/stdlib src/thread src/thread/generic src/timer src/timer/unix src/video
  src/video/emscripten src/video/yuv2rgb)
set(sdl_sources)
foreach(d IN LISTS sdl_dirs)
  file(GLOB found ${SDL_DIR}/${d}/*.c)
  list(APPEND sdl_sources ${found})
endforeach()
add_library(web_sdl2 STATIC ${sdl_sources})
# Plain -I folders: emscripten puts its own old SDL headers on the system include path, and
# these must be found first.
target_include_directories(web_sdl2 PUBLIC ${SDL_DIR}/include)
target_compile_options(web_sdl2 PRIVATE ${WEB_LIB_FLAGS} -include ${WEB_GEN}/sdl/pivora-sdl-config.h)
# The headers as programs include them, from one SDL2 folder: SDL's and SDL_ttf's, as the
# desktop's packages install them.
file(GLOB sdl_headers ${SDL_DIR}/include/*.h)
list(APPEND sdl_headers ${TTF_DIR}/SDL_ttf.h)
file(MAKE_DIRECTORY ${WEB_GEN}/include/SDL2)
foreach(h IN LISTS sdl_headers)
  get_filename_component(name ${h} NAME)
  file(CREATE_LINK ${h} ${WEB_GEN}/include/SDL2/${name} SYMBOLIC)
endforeach()
target_include_directories(web_sdl2 PUBLIC ${WEB_GEN}/include ${WEB_GEN}/include/SDL2)

# FreeType: TrueType faces only (the driver, the SFNT tables, the smooth rasterizer and the
# auto-hinter), no compressed or WOFF fonts.
file(WRITE ${WEB_GEN}/freetype/pivora-ftmodule.h
  "FT_USE_MODULE( FT_Module_Class, autofit_module_class )\n"
  "FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )\n"
  "FT_USE_MODULE( FT_Module_Class, psnames_module_class )\n"
  "FT_USE_MODULE( FT_Module_Class, sfnt_module_class )\n"
  "FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )\n")
file(WRITE ${WEB_GEN}/freetype/pivora-ftoption.h
  "#include <freetype/config/ftoption.h>\n"
  "#undef FT_CONFIG_OPTION_USE_ZLIB\n"
  "#undef FT_CONFIG_OPTION_USE_LZW\n")
add_library(web_freetype STATIC
  ${FT_DIR}/src/autofit/autofit.c ${FT_DIR}/src/base/ftbase.c ${FT_DIR}/src/base/ftbbox.c
  ${FT_DIR}/src/base/ftbitmap.c ${FT_DIR}/src/base/ftdebug.c ${FT_DIR}/src/base/ftfstype.c
  ${FT_DIR}/src/base/ftgasp.c ${FT_DIR}/src/base/ftglyph.c ${FT_DIR}/src/base/ftinit.c
  ${FT_DIR}/src/base/ftmm.c ${FT_DIR}/src/base/ftstroke.c ${FT_DIR}/src/base/ftsynth.c
  ${FT_DIR}/src/base/ftsystem.c ${FT_DIR}/src/psnames/psnames.c ${FT_DIR}/src/sfnt/sfnt.c
  ${FT_DIR}/src/smooth/smooth.c ${FT_DIR}/src/truetype/truetype.c)
target_include_directories(web_freetype SYSTEM PUBLIC ${FT_DIR}/include ${WEB_GEN}/freetype)
target_compile_definitions(web_freetype PRIVATE FT2_BUILD_LIBRARY)
target_compile_definitions(web_freetype PUBLIC
  "FT_CONFIG_MODULES_H=<pivora-ftmodule.h>" "FT_CONFIG_OPTIONS_H=<pivora-ftoption.h>")
target_compile_options(web_freetype PRIVATE ${WEB_LIB_FLAGS})

# HarfBuzz: its one-file amalgamation, with the FreeType helpers SDL_ttf uses, no threads, in
# its own lean configuration (no colour, CFF, vertical, variable or Apple fonts, no debugging
# aids): the game's faces are plain TrueType and OpenType layout.
add_library(web_harfbuzz STATIC ${HB_DIR}/src/harfbuzz.cc)
target_include_directories(web_harfbuzz SYSTEM PUBLIC ${HB_DIR}/src)
target_compile_definitions(web_harfbuzz PRIVATE HAVE_FREETYPE=1 HB_NO_MT=1 HAVE_UNISTD_H
  HAVE_SYS_MMAN_H HAVE_STDBOOL_H HB_LEAN HB_MINI)
target_compile_options(web_harfbuzz PRIVATE ${WEB_LIB_FLAGS} -fno-exceptions -fno-rtti)
target_link_libraries(web_harfbuzz PUBLIC web_freetype)

# FriBidi: the library with its shipped Unicode tables; the configure step's two headers are
# written here.
file(STRINGS ${FRIBIDI_DIR}/configure.ac fribidi_version_lines REGEX "m4_define\\(fribidi_(major|minor|micro)_version")
set(FRIBIDI_VERSION_PARTS)
foreach(part major minor micro)
  string(REGEX MATCH "fribidi_${part}_version, *([0-9]+)" m "${fribidi_version_lines}")
  list(APPEND FRIBIDI_VERSION_PARTS ${CMAKE_MATCH_1})
endforeach()
list(GET FRIBIDI_VERSION_PARTS 0 FRIBIDI_MAJOR_VERSION)
list(GET FRIBIDI_VERSION_PARTS 1 FRIBIDI_MINOR_VERSION)
list(GET FRIBIDI_VERSION_PARTS 2 FRIBIDI_MICRO_VERSION)
set(FRIBIDI_VERSION ${FRIBIDI_MAJOR_VERSION}.${FRIBIDI_MINOR_VERSION}.${FRIBIDI_MICRO_VERSION})
set(FRIBIDI_INTERFACE_VERSION 4)
set(PACKAGE fribidi)
set(PACKAGE_NAME "GNU FriBidi")
set(PACKAGE_BUGREPORT "")
set(SIZEOF_INT 4)
set(FRIBIDI_MSVC_BUILD_PLACEHOLDER "")
configure_file(${FRIBIDI_DIR}/lib/fribidi-config.h.in ${WEB_GEN}/fribidi/fribidi-config.h @ONLY)
file(WRITE ${WEB_GEN}/fribidi/config.h
  "#define HAVE_STDLIB_H 1\n#define HAVE_STRING_H 1\n#define HAVE_STRINGS_H 1\n"
  "#define HAVE_MEMORY_H 1\n#define HAVE_STRINGIZE 1\n#define STDC_HEADERS 1\n")
file(GLOB fribidi_sources ${FRIBIDI_DIR}/lib/*.c)
add_library(web_fribidi STATIC ${fribidi_sources})
target_include_directories(web_fribidi SYSTEM PUBLIC ${FRIBIDI_DIR}/lib ${WEB_GEN}/fribidi)
target_compile_definitions(web_fribidi PRIVATE HAVE_CONFIG_H FRIBIDI_BUILD FRIBIDI_LIB_STATIC)
target_compile_definitions(web_fribidi PUBLIC FRIBIDI_LIB_STATIC)
target_compile_options(web_fribidi PRIVATE ${WEB_LIB_FLAGS})
# Programs include <fribidi.h> from a fribidi folder, as pkg-config sets it up on the desktop.
file(CREATE_LINK ${FRIBIDI_DIR}/lib ${WEB_GEN}/include/fribidi SYMBOLIC)

# SDL2_ttf: one file, shaping through HarfBuzz.
add_library(web_sdl2_ttf STATIC ${TTF_DIR}/SDL_ttf.c)
target_include_directories(web_sdl2_ttf SYSTEM PUBLIC ${TTF_DIR})
target_compile_definitions(web_sdl2_ttf PRIVATE TTF_USE_HARFBUZZ=1)
target_compile_options(web_sdl2_ttf PRIVATE ${WEB_LIB_FLAGS})
target_link_libraries(web_sdl2_ttf PUBLIC web_sdl2 web_harfbuzz web_freetype)

add_library(web_libraries INTERFACE)
target_link_libraries(web_libraries INTERFACE web_sdl2_ttf web_harfbuzz web_freetype web_fribidi
  web_sdl2)
