# Third-party libraries, each linked to the folder that calls it.
find_package(Threads REQUIRED)
vanu_link_external(platform Threads::Threads)
vanu_link_external(core Threads::Threads)

# FFmpeg: movie reading and writing in platform/host_movie*.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
	libavformat libavcodec libavutil libswscale libswresample)
vanu_link_external(platform PkgConfig::FFMPEG)
