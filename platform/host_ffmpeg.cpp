#include "platform/host_ffmpeg.h"

#include <mutex>

#include "platform/host_library.h"

#define HOST_FFMPEG_TEXT(value) #value
#define HOST_FFMPEG_SONAME(stem, major) "lib" stem ".so." HOST_FFMPEG_TEXT(major)

// The libraries by the major versions of the headers built against, users
// before what they use.
static const char* const kLibraries[] = {
	HOST_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR),
	HOST_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
	HOST_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
	HOST_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
};
static const int kLibraryCount = int(sizeof(kLibraries) / sizeof(kLibraries[0]));

static HostFFmpeg sCalls;
static bool sReady = false;

// The libraries stay loaded to the end of the process, as linked ones would.
static void
LoadCalls()
{
	void* handles[kLibraryCount];
	if (!HostOpenLibraries(kLibraries, kLibraryCount, handles, nullptr))
		return;
	HostFFmpeg calls;
	bool complete = true;
#define HOST_FFMPEG_FIND(name) HOST_LIBRARY_FIND(calls, handles, kLibraryCount, complete, name)
	HOST_FFMPEG_CALLS(HOST_FFMPEG_FIND)
#undef HOST_FFMPEG_FIND
	if (!complete)
		return;
	sCalls = calls;
	sReady = true;
}

bool
HostFFmpegReady()
{
	static std::once_flag sOnce;
	std::call_once(sOnce, LoadCalls);
	return sReady;
}

const HostFFmpeg&
FFmpeg()
{
	return sCalls;
}
