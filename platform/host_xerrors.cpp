#include "platform/host_xerrors.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>

static XErrorHandler sPreviousHandler = nullptr;
static bool sInstalled = false;

static int
PassOverDeadWindows(Display* display, XErrorEvent* error)
{
	if (error->error_code == BadWindow)
		return 0;
	return sPreviousHandler != nullptr ? sPreviousHandler(display, error) : 0;
}

void
HostPassOverDeadWindowErrors()
{
	if (sInstalled)
		return;
	const char* driver = SDL_GetCurrentVideoDriver();
	if (driver == nullptr || strcmp(driver, "x11") != 0)
		return;
	sInstalled = true;
	sPreviousHandler = XSetErrorHandler(PassOverDeadWindows);
}
