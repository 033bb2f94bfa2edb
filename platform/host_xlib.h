// platform/host_xlib.h: the Xlib calls of our own X work beside SDL (window
// manager hints, protocol errors, the picture clipboard, the display's answer
// when the video does not start) and the XInput2 calls of the tablet, taken
// from the libraries when first needed. A missing library means that work is
// not done, as under a video driver other than X11.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>

#define HOST_XLIB_CALLS(X) \
	X(XChangeProperty) \
	X(XCloseDisplay) \
	X(XCreateSimpleWindow) \
	X(XDeleteProperty) \
	X(XDestroyWindow) \
	X(XExtendedMaxRequestSize) \
	X(XFlush) \
	X(XFree) \
	X(XFreeEventData) \
	X(XGetAtomName) \
	X(XGetEventData) \
	X(XGetSelectionOwner) \
	X(XGetWindowProperty) \
	X(XInternAtom) \
	X(XMaxRequestSize) \
	X(XNextEvent) \
	X(XOpenDisplay) \
	X(XPending) \
	X(XQueryExtension) \
	X(XSelectInput) \
	X(XSendEvent) \
	X(XSetErrorHandler) \
	X(XSetSelectionOwner) \
	X(XSetTransientForHint) \
	X(XWindowEvent)

#define HOST_XINPUT_CALLS(X) \
	X(XIFreeDeviceInfo) \
	X(XIQueryDevice) \
	X(XIQueryVersion) \
	X(XISelectEvents)

struct HostXlib {
#define HOST_XLIB_MEMBER(name) decltype(&::name) name = nullptr;
	HOST_XLIB_CALLS(HOST_XLIB_MEMBER)
};

struct HostXInput {
	HOST_XINPUT_CALLS(HOST_XLIB_MEMBER)
#undef HOST_XLIB_MEMBER
};

// Each loads its libraries and calls on the first call, from any thread;
// false when a library or one of its calls is missing, and then on every
// later call too. XInput2 comes with Xlib: HostXInputReady() implies
// HostXlibReady().
bool HostXlibReady();
bool HostXInputReady();

// The calls; only after the matching Ready() has said true.
const HostXlib& Xlib();
const HostXInput& XInput();
