#include "platform/host_xlib.h"

#include <mutex>

#include "platform/host_library.h"

// The sonames of the Debian runtime packages the headers belong to.
static const char* const kXlibLibrary[] = {"libX11.so.6"};
static const char* const kXInputLibrary[] = {"libXi.so.6"};

static HostXlib sXlib;
static HostXInput sXInput;
static bool sXlibReady = false;
static bool sXInputReady = false;

// Opens the library and takes its calls into table through fill (handle,
// calls), which answers whether every call was there.
template <typename Table, typename Fill>
static bool
LoadCalls(const char* const library[], Table* table, Fill fill)
{
	void* handle;
	if (!HostOpenLibraries(library, 1, &handle, nullptr))
		return false;
	Table calls;
	if (!fill(&handle, calls))
		return false;
	*table = calls;
	return true;
}

static void
LoadXlib()
{
	sXlibReady = LoadCalls(kXlibLibrary, &sXlib, [](void** handle, HostXlib& calls) {
		bool complete = true;
#define HOST_XLIB_FIND(name) HOST_LIBRARY_FIND(calls, handle, 1, complete, name)
		HOST_XLIB_CALLS(HOST_XLIB_FIND)
#undef HOST_XLIB_FIND
		return complete;
	});
}

static void
LoadXInput()
{
	sXInputReady = LoadCalls(kXInputLibrary, &sXInput, [](void** handle, HostXInput& calls) {
		bool complete = true;
#define HOST_XINPUT_FIND(name) HOST_LIBRARY_FIND(calls, handle, 1, complete, name)
		HOST_XINPUT_CALLS(HOST_XINPUT_FIND)
#undef HOST_XINPUT_FIND
		return complete;
	});
}

bool
HostXlibReady()
{
	static std::once_flag sOnce;
	std::call_once(sOnce, LoadXlib);
	return sXlibReady;
}

bool
HostXInputReady()
{
	if (!HostXlibReady())
		return false;
	static std::once_flag sOnce;
	std::call_once(sOnce, LoadXInput);
	return sXInputReady;
}

const HostXlib&
Xlib()
{
	return sXlib;
}

const HostXInput&
XInput()
{
	return sXInput;
}
