# Third-party libraries, each linked to the folder that calls it.
find_package(Threads REQUIRED)
vanu_link_external(platform Threads::Threads)
vanu_link_external(core Threads::Threads)

# Anti-Grain Geometry (libagg-dev) for the drawing context's anti-aliased fill:
# headers under agg2, the static libagg. The headers count as system headers, so
# their warnings stay out of our -Wall -Wextra build.
if(NOT TARGET vanu_agg)
	find_path(VANU_AGG_INCLUDE_DIR agg_basics.h PATH_SUFFIXES agg2 REQUIRED)
	find_library(VANU_AGG_LIBRARY NAMES libagg.a agg REQUIRED)
	add_library(vanu_agg STATIC IMPORTED)
	set_target_properties(vanu_agg PROPERTIES
		IMPORTED_LOCATION ${VANU_AGG_LIBRARY}
		INTERFACE_INCLUDE_DIRECTORIES ${VANU_AGG_INCLUDE_DIR})
endif()
vanu_link_external(core vanu_agg)

# FreeType: the fonts of core, and the generator of the built-in fonts in tools/.
find_package(Freetype REQUIRED)
vanu_link_external(core Freetype::Freetype)

# Still-image codecs: libjpeg (6b interface) and libpng with zlib.
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
vanu_link_external(core JPEG::JPEG PNG::PNG ZLIB::ZLIB)
# The SWF writer of platform/swf reads JPEG and PNG files and deflates its tags.
vanu_link_external(platform JPEG::JPEG PNG::PNG ZLIB::ZLIB)

# AGG's scanline sweep left-shifts negative cell covers, which GCC defines as an
# arithmetic shift (and C++20 makes standard). The sweep is a template that any
# source including AGG may instantiate, so every user of AGG is spared that one
# sanitizer check; the sanitizer build can then run the anti-aliased fill over
# outlines of either winding.
if(VANU_SANITIZE)
	set_property(TARGET vanu_agg APPEND PROPERTY INTERFACE_COMPILE_OPTIONS
		-fno-sanitize=shift-base)
endif()

# FFmpeg: movie reading and writing in platform/host_movie*. Only its headers
# are built against: platform/host_ffmpeg.cpp loads the libraries on the first
# movie, so that a run without one does not load them at start.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFMPEG REQUIRED libavformat libavcodec libavutil libswscale)
target_include_directories(vanu_platform SYSTEM PRIVATE ${FFMPEG_INCLUDE_DIRS})
target_compile_options(vanu_platform PRIVATE ${FFMPEG_CFLAGS_OTHER})
vanu_link_external(platform ${CMAKE_DL_LIBS})

# libsndfile (libsndfile1-dev) decodes sound clips; PortAudio v19
# (portaudio19-dev) plays them. Both found through pkg-config, and like FFmpeg
# built against their headers only: platform/host_soundlibs.cpp loads them on
# the first sound.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANU_SNDFILE REQUIRED sndfile)
pkg_check_modules(VANU_PORTAUDIO REQUIRED portaudio-2.0)
target_include_directories(vanu_platform SYSTEM PUBLIC ${VANU_SNDFILE_INCLUDE_DIRS}
	${VANU_PORTAUDIO_INCLUDE_DIRS})

# SDL2 for the host's event queue, windows and cursors in platform/, and Xlib
# with XInput2 (libxi-dev) for what SDL does not do under X11: window manager
# hints, the picture clipboard and the pen pressure of
# platform/host_tablet.cpp. Like FFmpeg, built against their headers only:
# platform/host_sdl.cpp and platform/host_xlib.cpp load them when the event
# queue, a window, the clipboard or the tablet is first needed, so that a
# command-line render does not load SDL and the libraries behind it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANU_SDL2 REQUIRED sdl2)
pkg_check_modules(VANU_XI REQUIRED x11 xi)
target_include_directories(vanu_platform SYSTEM PRIVATE ${VANU_SDL2_INCLUDE_DIRS}
	${VANU_XI_INCLUDE_DIRS})
target_compile_options(vanu_platform PRIVATE ${VANU_SDL2_CFLAGS_OTHER} ${VANU_XI_CFLAGS_OTHER})
# Lua 5.1 (liblua5.1-0-dev) and the tolua++ binding runtime (libtolua++5.1-dev)
# for the script host in scripting/.
pkg_check_modules(VANU_LUA REQUIRED IMPORTED_TARGET lua5.1)
find_library(VANU_TOLUA_LIBRARY NAMES libtolua++5.1.a tolua++5.1 REQUIRED)
find_path(VANU_TOLUA_INCLUDE_DIR tolua++.h REQUIRED)
add_library(vanu_tolua STATIC IMPORTED)
set_target_properties(vanu_tolua PROPERTIES
	IMPORTED_LOCATION ${VANU_TOLUA_LIBRARY}
	INTERFACE_INCLUDE_DIRECTORIES "${VANU_TOLUA_INCLUDE_DIR}"
	INTERFACE_LINK_LIBRARIES PkgConfig::VANU_LUA)
vanu_link_external(scripting vanu_tolua PkgConfig::VANU_LUA)
# The generated bindings are not ours to tidy: their warnings stay quiet.
file(GLOB vanu_generated_bindings ${PROJECT_SOURCE_DIR}/scripting/bindings/*_bindings.cpp)
set_source_files_properties(${vanu_generated_bindings} PROPERTIES COMPILE_OPTIONS -w)
