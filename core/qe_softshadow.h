// core/qe_softshadow.h: the soft inner shadow of a rectangle, a dark band along
// the inside of its border that fades inward.
#pragma once

struct QE_BitmapInfo;

// Darkens the colours of a 32-bit destination inside the rectangle left, top,
// right, bottom (edges inclusive) in a band 2 * radius wide: black at the given
// alpha (held to 0..255) at the rectangle's edge, fading inward. The
// destination's alpha stays. QE_BAD_ARGUMENT for another pixel size or a radius
// outside 1..16384, QE_NO_PIXELS, QE_NO_MEMORY.
int DrawSoftShadow(const QE_BitmapInfo* destination, int left, int top, int right, int bottom,
	int radius, int alpha);
