// app/toolbarpictures.h: the built-in pictures of the document view's bottom
// toolbar, drawn by the program the first time they are asked for: 32 bits
// with straight alpha, alive for the rest of the program.
#pragma once

struct QE_BitmapInfo;

enum {
	// The view-layout strip, 68 x 15: four 17 x 15 cells (single, side by
	// side, over-under, four-way), one picture per cell state.
	TOOLBAR_LAYOUT_NORMAL = 0,
	TOOLBAR_LAYOUT_CHECKED,
	TOOLBAR_LAYOUT_DISABLED,
	TOOLBAR_LAYOUT_HOVER,
	TOOLBAR_GRID_ICON,		// 20 x 15
	// The transport symbols, 24 x 18 each, in the order of their messages.
	TOOLBAR_REWIND,
	TOOLBAR_STEP_BACK,
	TOOLBAR_STOP,
	TOOLBAR_PLAY,
	TOOLBAR_STEP_FORWARD,
	TOOLBAR_JUMP_TO_END,
	TOOLBAR_PICTURE_COUNT
};

// Null for an index outside the list.
const QE_BitmapInfo* ToolbarPicture(int which);
