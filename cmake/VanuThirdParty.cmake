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
# (portaudio19-dev) plays them. Both found through pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANU_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(VANU_PORTAUDIO REQUIRED IMPORTED_TARGET portaudio-2.0)
vanu_link_external(core PkgConfig::VANU_SNDFILE PkgConfig::VANU_PORTAUDIO)

# SDL2 for the host's event queue, windows and cursors in platform/.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANU_SDL2 REQUIRED IMPORTED_TARGET sdl2)
vanu_link_external(platform PkgConfig::VANU_SDL2)
