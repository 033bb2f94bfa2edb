// lib_vanu/animinterp.h: AnimInterp, the interpolation record every channel key
// carries, and the interpolation kinds. A key's kind shapes the segment from
// that key to the next and, for the last key, the frames after it.
#pragma once

#include <cstdint>

enum {
	INTERP_LINEAR = 0,
	INTERP_SMOOTH = 1,		// cubic through the neighbouring keys
	INTERP_EASE = 2,		// smoothstep applied twice
	INTERP_STEP = 3,
	INTERP_NOISY = 4,		// fVal1 amplitude, fVal2 frequency
	INTERP_CYCLE = 5,		// fVal1 frames back (relative), fVal2 target frame or -1
	INTERP_POSE = 6,		// fVal1 action index (a whole number), fVal2 -1
	INTERP_EASE_IN = 7,
	INTERP_EASE_OUT = 8
};

struct AnimInterp {
	int32_t fInterp = 1;
	float fVal1 = 0.1f;
	float fVal2 = 0.5f;
};
