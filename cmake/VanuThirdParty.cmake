# Third-party libraries, each linked to the folder that calls it.
find_package(Threads REQUIRED)
vanu_link_external(platform Threads::Threads)
vanu_link_external(core Threads::Threads)

# Still-image codecs: libjpeg (6b interface) and libpng with zlib.
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(ZLIB REQUIRED)
vanu_link_external(core JPEG::JPEG PNG::PNG ZLIB::ZLIB)
