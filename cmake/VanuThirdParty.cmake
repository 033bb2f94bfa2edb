# Third-party libraries, each linked to the folder that calls it.
find_package(Threads REQUIRED)
vanu_link_external(platform Threads::Threads)
vanu_link_external(core Threads::Threads)

# FreeType: the fonts of core, and the generator of the built-in fonts in tools/.
find_package(Freetype REQUIRED)
vanu_link_external(core Freetype::Freetype)
