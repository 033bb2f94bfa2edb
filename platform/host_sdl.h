// platform/host_sdl.h: the SDL2 calls of the window system, taken from the
// library when the event queue, a window, a cursor or the clipboard is first
// needed. Linked directly, SDL and the fifty-odd libraries behind it (sound
// servers, Wayland, xcb, D-Bus) were loaded at every start, also by a
// command-line render that never shows anything.
#pragma once

#include <SDL.h>

#include <string>

struct SDL_SysWMinfo;

// X(function) for every call of SDL.h that the window system makes.
#define HOST_SDL_CALLS(X) \
	X(SDL_AddTimer) \
	X(SDL_CaptureMouse) \
	X(SDL_CreateCursor) \
	X(SDL_CreateRGBSurfaceWithFormatFrom) \
	X(SDL_CreateWindow) \
	X(SDL_DestroyWindow) \
	X(SDL_FreeCursor) \
	X(SDL_FreeSurface) \
	X(SDL_GetClipboardText) \
	X(SDL_GetCurrentVideoDriver) \
	X(SDL_GetDesktopDisplayMode) \
	X(SDL_GetDisplayBounds) \
	X(SDL_GetDisplayUsableBounds) \
	X(SDL_GetError) \
	X(SDL_GetGlobalMouseState) \
	X(SDL_GetKeyboardFocus) \
	X(SDL_GetModState) \
	X(SDL_GetMouseFocus) \
	X(SDL_GetMouseState) \
	X(SDL_GetTicks) \
	X(SDL_GetWindowBordersSize) \
	X(SDL_GetWindowData) \
	X(SDL_GetWindowFlags) \
	X(SDL_GetWindowFromID) \
	X(SDL_GetWindowID) \
	X(SDL_GetWindowPosition) \
	X(SDL_GetWindowSize) \
	X(SDL_GetWindowSurface) \
	X(SDL_HasClipboardText) \
	X(SDL_HideWindow) \
	X(SDL_InitSubSystem) \
	X(SDL_PeepEvents) \
	X(SDL_PumpEvents) \
	X(SDL_PushEvent) \
	X(SDL_Quit) \
	X(SDL_RaiseWindow) \
	X(SDL_RegisterEvents) \
	X(SDL_RemoveTimer) \
	X(SDL_RestoreWindow) \
	X(SDL_SetClipboardText) \
	X(SDL_SetCursor) \
	X(SDL_SetHint) \
	X(SDL_SetSurfaceBlendMode) \
	X(SDL_SetWindowData) \
	X(SDL_SetWindowInputFocus) \
	X(SDL_SetWindowMaximumSize) \
	X(SDL_SetWindowMinimumSize) \
	X(SDL_SetWindowPosition) \
	X(SDL_SetWindowSize) \
	X(SDL_SetWindowTitle) \
	X(SDL_ShowWindow) \
	X(SDL_StartTextInput) \
	X(SDL_UpdateWindowSurfaceRects) \
	X(SDL_UpperBlit) \
	X(SDL_WaitEvent) \
	X(SDL_free) \
	X(SDL_strcasecmp)

struct HostSdl {
#define HOST_SDL_MEMBER(name) decltype(&::name) name = nullptr;
	HOST_SDL_CALLS(HOST_SDL_MEMBER)
#undef HOST_SDL_MEMBER
	// Declared by SDL_syswm.h, which would bring Xlib's macros into every
	// user of this table; host_sdl.cpp checks that the type matches.
	SDL_bool (SDLCALL *SDL_GetWindowWMInfo)(SDL_Window* window, SDL_SysWMinfo* info) = nullptr;
};

// Loads the library and its calls on the first call, from any thread; false
// when the library or one of its calls is missing, and then on every later
// call too.
bool HostSdlReady();
// Why HostSdlReady said false, naming the library; empty while it says true.
const std::string& HostSdlProblem();

// The calls; only after HostSdlReady() has said true. SDL_BlitSurface is
// the header's name for SDL_UpperBlit.
const HostSdl& Sdl();
