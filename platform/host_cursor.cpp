/*
 * Converts the two bit planes to SDL's data and mask bits and hands out SDL's cursor under an
 * opaque type, which is cast back to show or free it.
 */
#include "platform/host_cursor.h"

#include <vector>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"

int
HostSystemCursorSize()
{
	HOST_WINDOW_THREAD_ONLY("HostSystemCursorSize");
	return 32;
}

// SDL takes a data and a mask bit per pixel: mask 1 data 1 black, mask 1
// data 0 white, mask 0 data 0 transparent.
HostCursor*
HostCreateCursor(const uint8_t* transparency, const uint8_t* color, int width, int height,
	int hotX, int hotY)
{
	HOST_WINDOW_THREAD_ONLY("HostCreateCursor");
	// Rows must be whole bytes, since the planes are converted a byte at a time without padding.
	if (transparency == nullptr || color == nullptr || width <= 0 || height <= 0
		|| width % 8 != 0 || !HostStartVideo())
		return nullptr;
	size_t bytes = size_t(width / 8) * size_t(height);
	std::vector<uint8_t> data(bytes);
	std::vector<uint8_t> mask(bytes);
	for (size_t i = 0; i < bytes; i++) {
		mask[i] = uint8_t(~transparency[i]);
		// Masking keeps data 0 where the pixel is transparent. Transparency 0xF0 with colour 0x0C
		// gives mask 0x0F and data 0x03: four transparent pixels, two white, two black.
		data[i] = uint8_t(mask[i] & ~color[i]);
	}
	SDL_Cursor* cursor =
		Sdl().SDL_CreateCursor(data.data(), mask.data(), width, height, hotX, hotY);
	return reinterpret_cast<HostCursor*>(cursor);
}

void
HostDestroyCursor(HostCursor* cursor)
{
	HOST_WINDOW_THREAD_ONLY("HostDestroyCursor");
	if (cursor != nullptr)
		Sdl().SDL_FreeCursor(reinterpret_cast<SDL_Cursor*>(cursor));
}

void
HostShowCursor(HostCursor* cursor)
{
	HOST_WINDOW_THREAD_ONLY("HostShowCursor");
	if (cursor != nullptr)
		Sdl().SDL_SetCursor(reinterpret_cast<SDL_Cursor*>(cursor));
}
