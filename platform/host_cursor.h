// platform/host_cursor.h: monochrome system mouse cursors on SDL2. A cursor is
// given as two bit planes of the Windows kind, rows of width / 8 bytes with
// the most significant bit first: the transparency plane (1 transparent) and
// the colour plane (1 white, 0 black where opaque).
#pragma once

#include <cstdint>

class HostCursor;

// The cursor size the host shows without scaling, in pixels on each side.
int HostSystemCursorSize();

// Starts the video system when needed. Null without a display or when the
// host has no cursors; the caller destroys the cursor.
HostCursor* HostCreateCursor(const uint8_t* transparency, const uint8_t* color,
	int width, int height, int hotX, int hotY);
void HostDestroyCursor(HostCursor* cursor);	// nothing for null
void HostShowCursor(HostCursor* cursor);	// nothing for null
