/*
 * Fills two static tables of X11 and XInput2 calls on first need. Each Ready function runs its
 * loader once and answers from the stored flag ever after, so a failed load is not tried again.
 * The accessors hand out their table unchecked, hence Ready comes first.
 */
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

static void
LoadXlib()
{
	sXlibReady = HostLoadCalls(kXlibLibrary, &sXlib, [](void** handle, HostXlib& calls) {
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
	sXInputReady = HostLoadCalls(kXInputLibrary, &sXInput, [](void** handle, HostXInput& calls) {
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
	// Threads arriving during the load wait in call_once, so the plain flag is read only after it
	// has been set.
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
