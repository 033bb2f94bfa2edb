/*
 * Answers questions about display 0 through the SDL call table. HostStartVideo stands before the
 * SDL call in each condition, so a failed start ends the query, and every failure leaves the
 * caller's values untouched.
 */
#include "platform/host_screen.h"

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"

bool
HostScreenBitsPerPixel(int* bits)
{
	HOST_WINDOW_THREAD_ONLY("HostScreenBitsPerPixel");
	SDL_DisplayMode mode;
	if (bits == nullptr || !HostStartVideo() || Sdl().SDL_GetDesktopDisplayMode(0, &mode) != 0)
		return false;
	*bits = int(SDL_BITSPERPIXEL(mode.format));
	return true;
}

// Writes all four values or, when one pointer is null, none.
static bool
Report(const SDL_Rect& rect, int* left, int* top, int* width, int* height)
{
	if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
		return false;
	*left = rect.x;
	*top = rect.y;
	*width = rect.w;
	*height = rect.h;
	return true;
}

bool
HostScreenBounds(int* left, int* top, int* width, int* height)
{
	HOST_WINDOW_THREAD_ONLY("HostScreenBounds");
	SDL_Rect rect;
	if (!HostStartVideo() || Sdl().SDL_GetDisplayBounds(0, &rect) != 0)
		return false;
	return Report(rect, left, top, width, height);
}

bool
HostScreenUsableBounds(int* left, int* top, int* width, int* height)
{
	HOST_WINDOW_THREAD_ONLY("HostScreenUsableBounds");
	SDL_Rect rect;
	// With a 30-pixel panel along the top, for example, top is 30 and the height 30 less.
	if (!HostStartVideo() || Sdl().SDL_GetDisplayUsableBounds(0, &rect) != 0)
		return false;
	return Report(rect, left, top, width, height);
}
