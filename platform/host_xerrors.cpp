#include "platform/host_xerrors.h"

#include <cstring>

#include "platform/host_sdl.h"
#include "platform/host_xlib.h"

// Two layers: one under SDL's own handler, installed before the video starts,
// so that SDL puts it back when the video ends (it then closes its second
// connection, and a wake-up sent to a window already gone reports its error
// there); and one over SDL's handler while the video runs.
static XErrorHandler sUnderSDL = nullptr;
static XErrorHandler sOverSDL = nullptr;
static bool sUnderInstalled = false;
static bool sOverInstalled = false;

static int
PassOverDeadWindowsUnderSDL(Display* display, XErrorEvent* error)
{
	if (error->error_code == BadWindow)
		return 0;
	return sUnderSDL != nullptr ? sUnderSDL(display, error) : 0;
}

static int
PassOverDeadWindowsOverSDL(Display* display, XErrorEvent* error)
{
	if (error->error_code == BadWindow)
		return 0;
	return sOverSDL != nullptr ? sOverSDL(display, error) : 0;
}

void
HostPassOverDeadWindowErrorsBeforeVideo()
{
	if (sUnderInstalled || !HostXlibReady())
		return;
	sUnderInstalled = true;
	sUnderSDL = Xlib().XSetErrorHandler(PassOverDeadWindowsUnderSDL);
}

void
HostPassOverDeadWindowErrors()
{
	if (sOverInstalled || !HostXlibReady())
		return;
	const char* driver = Sdl().SDL_GetCurrentVideoDriver();
	if (driver == nullptr || strcmp(driver, "x11") != 0)
		return;
	sOverInstalled = true;
	sOverSDL = Xlib().XSetErrorHandler(PassOverDeadWindowsOverSDL);
}
