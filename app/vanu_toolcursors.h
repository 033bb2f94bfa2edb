// app/vanu_toolcursors.h: the four built-in tool cursor images, 16 x 16
// pixels 0xAARRGGBB with the hot spot at (7, 7): black shapes with a
// one-pixel white outline on a transparent ground.
#pragma once

#include <cstdint>

enum {
	TOOL_CURSOR_CROSS = 0,		// the editing view's default: four arms, empty centre
	TOOL_CURSOR_MOVE,			// arrows in four directions: a split point
	TOOL_CURSOR_SPLIT_H,		// horizontal double arrow: the vertical divider
	TOOL_CURSOR_SPLIT_V,		// vertical double arrow: the horizontal divider
	TOOL_CURSOR_COUNT
};

enum { TOOL_CURSOR_SIZE = 16, TOOL_CURSOR_HOT = 7 };

// The image of the cursor, 256 pixels; null for another index.
const uint32_t* ToolCursorImage(int which);
