#include "platform/host_ffmpeg.h"

#include <dlfcn.h>

#include <mutex>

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

// The call from the first library that has it; null when none has.
static void*
FindCall(void* const handles[], const char* name)
{
	for (int i = 0; i < kLibraryCount; i++) {
		if (void* call = dlsym(handles[i], name))
			return call;
	}
	return nullptr;
}

// The libraries stay loaded to the end of the process, as linked ones would.
static void
LoadCalls()
{
	void* handles[kLibraryCount];
	for (int i = 0; i < kLibraryCount; i++) {
		handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
		if (handles[i] == nullptr)
			return;
	}
	HostFFmpeg calls;
	bool complete = true;
#define HOST_FFMPEG_FIND(name) \
	calls.name = reinterpret_cast<decltype(calls.name)>(FindCall(handles, #name)); \
	complete = complete && calls.name != nullptr;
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
