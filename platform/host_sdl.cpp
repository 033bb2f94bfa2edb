#include "platform/host_sdl.h"

#include <SDL_syswm.h>

#include <mutex>
#include <type_traits>

#include "platform/host_library.h"

static_assert(std::is_same<decltype(HostSdl::SDL_GetWindowWMInfo),
	decltype(&::SDL_GetWindowWMInfo)>::value, "SDL_GetWindowWMInfo as SDL_syswm.h declares it");

#define HOST_SDL_TEXT(value) #value
// SDL 2 keeps the soname of its 2.0 release in every later one.
#define HOST_SDL_SONAME(major) "libSDL" HOST_SDL_TEXT(major) "-" HOST_SDL_TEXT(major) ".0.so.0"

static const char* const kLibrary[] = {HOST_SDL_SONAME(SDL_MAJOR_VERSION)};

static HostSdl sCalls;
static bool sReady = false;
static std::string sProblem;

// The first call of the table that the library lacks; null when it has all.
static const char*
MissingCall(const HostSdl& calls)
{
#define HOST_SDL_MISSING(name) \
	if (calls.name == nullptr) \
		return #name;
	HOST_SDL_CALLS(HOST_SDL_MISSING)
	HOST_SDL_MISSING(SDL_GetWindowWMInfo)
#undef HOST_SDL_MISSING
	return nullptr;
}

// The library stays loaded to the end of the process, as a linked one would.
static void
LoadCalls()
{
	void* handle;
	if (!HostOpenLibraries(kLibrary, 1, &handle, &sProblem))
		return;
	HostSdl calls;
	bool complete = true;
#define HOST_SDL_FIND(name) HOST_LIBRARY_FIND(calls, &handle, 1, complete, name)
	HOST_SDL_CALLS(HOST_SDL_FIND)
	HOST_SDL_FIND(SDL_GetWindowWMInfo)
#undef HOST_SDL_FIND
	if (!complete) {
		sProblem = std::string(kLibrary[0]) + " has no " + MissingCall(calls);
		return;
	}
	sCalls = calls;
	sReady = true;
}

bool
HostSdlReady()
{
	static std::once_flag sOnce;
	std::call_once(sOnce, LoadCalls);
	return sReady;
}

const std::string&
HostSdlProblem()
{
	return sProblem;
}

const HostSdl&
Sdl()
{
	return sCalls;
}
