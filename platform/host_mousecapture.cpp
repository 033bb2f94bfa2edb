// platform/host_mousecapture.cpp: the pointer grab of a window while a button
// is held, the window a held button was pressed in, and the pointer's state.
#include "platform/host_window.h"

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"
#include "platform/host_windowrecord.h"

static HostWindow* sCaptureWindow = nullptr;	// not owned
// The window pressed, while any button is held, and the buttons held (bit 1 << button).
static HostWindow* sPressedWindow = nullptr;	// not owned
static int sButtonsHeld = 0;

void
HostCaptureMouse(HostWindow* window, bool capture)
{
	HOST_WINDOW_THREAD_ONLY("HostCaptureMouse");
	if (window == nullptr)
		return;
	if (capture) {
		// SDL captures for the window with the keyboard focus; any other
		// window keeps the grab of the press, which serves it the same way.
		if (Sdl().SDL_GetKeyboardFocus() != window->fSdl)
			return;
		if (Sdl().SDL_CaptureMouse(SDL_TRUE) == 0)
			sCaptureWindow = window;
	} else if (sCaptureWindow == window || sCaptureWindow == nullptr) {
		Sdl().SDL_CaptureMouse(SDL_FALSE);
		sCaptureWindow = nullptr;
	}
}

void
HostForgetMouseWindow(HostWindow* window)
{
	if (sCaptureWindow == window) {
		Sdl().SDL_CaptureMouse(SDL_FALSE);
		sCaptureWindow = nullptr;
	}
	if (sPressedWindow == window)
		sPressedWindow = nullptr;
}

HostWindow*
HostPressedWindow()
{
	return sPressedWindow;
}

void
HostNoteButton(HostWindow* window, int button, bool down)
{
	if (button != 0 && down) {
		if (sButtonsHeld == 0 || window != nullptr)
			sPressedWindow = window;
		sButtonsHeld |= 1 << button;
	} else if (button != 0) {
		sButtonsHeld &= ~(1 << button);
		if (sButtonsHeld == 0)
			sPressedWindow = nullptr;
	}
}

bool
HostPointerState(const HostWindow* window, int* x, int* y, bool* held)
{
	HOST_WINDOW_THREAD_ONLY("HostPointerState");
	if (window == nullptr || !HostVideoStarted())
		return false;
	int globalX = 0;
	int globalY = 0;
	Uint32 buttons = Sdl().SDL_GetGlobalMouseState(&globalX, &globalY);
	int left = 0;
	int top = 0;
	Sdl().SDL_GetWindowPosition(window->fSdl, &left, &top);
	if (x != nullptr)
		*x = globalX - left;
	if (y != nullptr)
		*y = globalY - top;
	if (held != nullptr)
		*held = (buttons & (SDL_BUTTON(SDL_BUTTON_LEFT) | SDL_BUTTON(SDL_BUTTON_RIGHT))) != 0;
	return true;
}
