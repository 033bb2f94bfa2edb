// gui/qe_keys.h: the toolkit's input values: key codes of the keys that have
// no character, mouse buttons and modifier bits. Characters travel as their
// positive codes; Ctrl with a letter arrives as the lower-case letter with
// the Ctrl bit.
#pragma once

enum {
	KEY_RETURN = -1,
	KEY_ESCAPE = -2,
	KEY_TAB = -3,
	KEY_BACKSPACE = -4,
	KEY_DELETE = -5,
	KEY_HOME = -6,
	KEY_END = -7,
	KEY_PAGEUP = -8,
	KEY_PAGEDOWN = -9,
	KEY_LEFT = -10,
	KEY_UP = -11,
	KEY_RIGHT = -12,
	KEY_DOWN = -13,
	KEY_F1 = -20,	// KEY_F1 - n is F(n + 1), up to KEY_F12
	KEY_F2 = -21,
	KEY_F3 = -22,
	KEY_F4 = -23,
	KEY_F5 = -24,
	KEY_F6 = -25,
	KEY_F7 = -26,
	KEY_F8 = -27,
	KEY_F9 = -28,
	KEY_F10 = -29,
	KEY_F11 = -30,
	KEY_F12 = -31
};

// Mouse buttons; 0 in a query means any of them.
enum {
	MOUSE_LEFT = 1,
	MOUSE_RIGHT = 2,
	MOUSE_MIDDLE = 4
};

// Modifier bits of input events.
enum {
	MOD_SHIFT = 1,
	MOD_CTRL = 2,
	MOD_ALT = 4
};

// How a layer or view follows its parent's resize: with both edges of an axis
// it stretches, with only the right or bottom one it moves.
enum {
	FOLLOW_LEFT = 1,
	FOLLOW_TOP = 2,
	FOLLOW_RIGHT = 4,
	FOLLOW_BOTTOM = 8
};

// Cross-axis alignment of a view in a box layout.
enum {
	ALIGN_LEFT = 0,
	ALIGN_TOP = 0,
	ALIGN_CENTER = 1,
	ALIGN_RIGHT = 2,
	ALIGN_BOTTOM = 2,
	ALIGN_FILL = 3
};

// The usual padding and indent of layouts, in pixels.
enum {
	DEFAULT_PADDING = 8,
	DEFAULT_INDENT = 16
};
