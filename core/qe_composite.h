// core/qe_composite.h: alpha-over composites of one bitmap onto another, faded
// and tiled variants, alpha masks, and the blend modes 1 to 9 of
// core/qe_blendmodes.h (mode 0, BM_NORMAL, is CompositeBitmap).
#pragma once

#include <cstdint>

struct QE_BitmapInfo;

// What a buffer cleared to transparent black shows where it is empty.
constexpr uint32_t kUnderBlack = 0;

// Source pixel (i, j) lands on destination pixel (x + i, y + j); only the pairs
// inside both bitmaps are touched, and a source that misses does nothing (QE_OK).
// Pixels are 0xAARRGGBB with straight alpha. QE_NO_PIXELS when either bitmap has
// none, QE_BAD_ARGUMENT for unequal pixel sizes.
//
// With accumulate the destination alpha grows with every covering source pixel;
// without it the destination alpha is kept. Two bitmaps of another equal pixel
// size are copied with BlitBitmap instead.
int CompositeBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
// CompositeBitmap (accumulate off) at every tile position that reaches the
// destination, the tiles aligned on (x, y).
int TileCompositeBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y);
// 32-bit only: every source alpha shifted by alphaOffset (-255 hides the source,
// +255 makes it opaque) before the composite.
int CompositeBitmapFaded(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, int alphaOffset, bool accumulate);
int TileCompositeBitmapFaded(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int alphaOffset, int x, int y);
// An 8-bit mask scaling the alpha of a 32-bit destination; colours stay.
// QE_BAD_ARGUMENT for other pixel sizes.
int ApplyAlphaMask(const QE_BitmapInfo* mask, const QE_BitmapInfo* destination, int x, int y);
int TileAlphaMask(const QE_BitmapInfo* mask, const QE_BitmapInfo* destination, int x, int y);

// The blend modes: the source colour is replaced by the mode's mix B of source
// and backdrop weighed by the backdrop's alpha a, (1 - a) x source + a x B (so
// over nothing the source shows itself, over opaque canvas B as it is), then
// composited as by CompositeBitmap. The functions below take the destination
// for a buffer cleared to transparent black (kUnderBlack).
//
// CompositeByBlendMode composites by mode (BM_NORMAL .. BM_LUMINOSITY of
// core/qe_blendmodes.h; others as BM_NORMAL) onto a destination whose colours
// lie over under (0x00RRGGBB) where its alpha is below 255, as a frame
// cleared to its background colour does: the backdrop's own colour is
// recovered from it before the mix.
int CompositeByBlendMode(int mode, const QE_BitmapInfo* source,
	const QE_BitmapInfo* destination, int x, int y, bool accumulate, uint32_t under);
int BlendMultiply(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendScreen(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendOverlay(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendAdd(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendDifference(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendHue(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendSaturation(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendColor(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
int BlendLuminosity(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate);
