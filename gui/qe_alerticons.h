// gui/qe_alerticons.h: the three pictures of the alert box, drawn by the
// program itself the first time they are asked for: 32 bits with straight
// alpha, 50 x 50 (information), 56 x 50 (warning) and 52 x 50 (question).
#pragma once

struct QE_BitmapInfo;

// Alert kinds; the values are shared with the scripting constants.
enum {
	ALERT_INFO = 0,		// a letter i in a pale blue circle
	ALERT_WARNING = 1,	// a white exclamation mark in a red triangle
	ALERT_QUESTION = 2	// a black question mark in a yellow diamond
};

// The picture of the kind, alive for the rest of the program; null for any
// other kind.
const QE_BitmapInfo* AlertIcon(int kind);
