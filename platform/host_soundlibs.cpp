/*
 * Resolves PortAudio and libsndfile at run time, each into a static table of function pointers.
 * The first Ready call runs its loader through std::call_once and keeps the outcome in a flag, so
 * a failed load is not tried again and concurrent callers wait for the one in progress. The
 * accessors hand out the table without loading or checking anything.
 */
#include "platform/host_soundlibs.h"

#include <mutex>

#include "platform/host_library.h"

// The sonames of the Debian runtime packages the headers belong to.
static const char* const kPortAudioLibrary[] = {"libportaudio.so.2"};
static const char* const kSndFileLibrary[] = {"libsndfile.so.1"};

static HostPortAudio sPortAudio;
static HostSndFile sSndFile;
static bool sPortAudioReady = false;
static bool sSndFileReady = false;

static void
LoadPortAudio()
{
	sPortAudioReady = HostLoadCalls(kPortAudioLibrary, &sPortAudio,
		[](void** handle, HostPortAudio& calls) {
		bool complete = true;
#define HOST_PORTAUDIO_FIND(name) HOST_LIBRARY_FIND(calls, handle, 1, complete, name)
		HOST_PORTAUDIO_CALLS(HOST_PORTAUDIO_FIND)
#undef HOST_PORTAUDIO_FIND
		return complete;
	});
}

static void
LoadSndFile()
{
	sSndFileReady = HostLoadCalls(kSndFileLibrary, &sSndFile, [](void** handle, HostSndFile& calls) {
		bool complete = true;
// The same list declares the members of HostSndFile, so a call added to it gains both its pointer
// and its lookup.
#define HOST_SNDFILE_FIND(name) HOST_LIBRARY_FIND(calls, handle, 1, complete, name)
		HOST_SNDFILE_CALLS(HOST_SNDFILE_FIND)
#undef HOST_SNDFILE_FIND
		return complete;
	});
}

bool
HostPortAudioReady()
{
	static std::once_flag sOnce;
	std::call_once(sOnce, LoadPortAudio);
	return sPortAudioReady;
}

bool
HostSndFileReady()
{
	static std::once_flag sOnce;
	std::call_once(sOnce, LoadSndFile);
	return sSndFileReady;
}

const HostPortAudio&
PortAudio()
{
	return sPortAudio;
}

const HostSndFile&
SndFile()
{
	return sSndFile;
}
