// core/qe_blendmodes.h: the numbers of the blend modes with which layers are
// composited into the frame. Documents and scripts store the numbers, so they
// never change.
#pragma once

enum {
	BM_NORMAL = 0,		// alpha over: CompositeBitmap
	BM_MULTIPLY = 1,
	BM_SCREEN = 2,
	BM_OVERLAY = 3,
	BM_ADD = 4,
	BM_DIFFERENCE = 5,
	BM_HUE = 6,
	BM_SATURATION = 7,
	BM_COLOR = 8,
	BM_LUMINOSITY = 9
};
