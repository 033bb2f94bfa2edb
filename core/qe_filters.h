// core/qe_filters.h: in-place and bitmap-to-bitmap filters of whole bitmaps:
// mirroring, alpha erosion and dilation, the separable alpha blur, running-sum box
// blurs and film-grain noise. Pixels are 0xAARRGGBB words with straight alpha.
#pragma once

struct QE_BitmapInfo;

// Each answers QE_NO_PIXELS for a bitmap without pixels and QE_BAD_ARGUMENT for
// a pixel size it does not take; otherwise QE_OK unless stated.

// 32-bit only: each row mirrored left to right.
int FlipBitmapHorizontal(const QE_BitmapInfo* bitmap);
// Any pixel size: rows swapped top to bottom.
int FlipBitmapVertical(const QE_BitmapInfo* bitmap);

// The destination's alpha at (x, y) becomes the smallest (erode) or largest
// (dilate) source alpha in the square of columns x - radius .. x + radius and rows
// y - radius .. y + radius, clipped to the source; its colours stay. Both 32-bit,
// the destination at least as large as the source; they may be the same bitmap.
// QE_BAD_ARGUMENT also for a negative radius, QE_NO_MEMORY.
int ErodeAlpha(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int radius);
int DilateAlpha(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int radius);

// The alpha channel blurred with the middle row of BuildBlurKernel's kernel for
// size, along the rows and then along the columns; past the edges the edge
// pixel repeats. Colours stay; nothing for a size of 0 or less. 32-bit only.
int BlurAlpha(const QE_BitmapInfo* bitmap, int size);
// Each row blurred twice with a box, then each column twice. The box is size / 2
// pixels wide, made odd and held to 3..128 (size held to 1..256 first); past the
// edges the edge pixel repeats. All four channels alike; 32-bit only.
int BoxBlurBitmap(const QE_BitmapInfo* bitmap, int size);
// The same on the alpha channel only; colours stay.
int BoxBlurAlpha(const QE_BitmapInfo* bitmap, int size);

// Film grain: R, G and B each change by a draw of the calling thread's random
// generator modulo amount, less amount / 2, clamped to 0..255; with monochrome one
// draw per pixel serves all three. Alpha stays. An amount below 1 draws nothing
// and answers QE_BAD_ARGUMENT. 32-bit only.
int AddNoise(const QE_BitmapInfo* bitmap, int amount, bool monochrome);
