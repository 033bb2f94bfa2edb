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

# SDL2 for the host's event queue, windows and cursors in platform/.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANU_SDL2 REQUIRED IMPORTED_TARGET sdl2)
vanu_link_external(platform PkgConfig::VANU_SDL2)
