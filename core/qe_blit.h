// core/qe_blit.h: copies of one bitmap into another at an integer position:
// plain, scaled (optionally filtered) and keeping the smaller alpha.
#pragma once

struct QE_BitmapInfo;

// Each places source pixel (i, j) on destination pixel (x + i, y + j) and touches
// only the pairs inside both bitmaps; a source that misses the destination does
// nothing and answers QE_OK. Both bitmaps must have the same pixel size
// (QE_BAD_ARGUMENT otherwise); QE_NO_PIXELS when either has none.

// 1, 2 or 4 bytes per pixel; a source fRowBytes of 0 means packed rows.
int BlitBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y);
// The source stretched over the w x h rectangle at (x, y): nearest pixel for 1,
// 2 and 4 bytes per pixel, bilinear for 4 bytes with filter set. QE_BAD_ARGUMENT
// for an empty rectangle.
int BlitBitmapScaled(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, int w, int h, bool filter);
// 32-bit: the source's colour with the smaller of the two alphas.
int BlitMinAlpha(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y);
