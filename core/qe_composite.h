// core/qe_composite.h: alpha-over composites of one bitmap onto another, faded
// and tiled variants, alpha masks, and the blend modes 1 to 9 of
// core/qe_blendmodes.h (mode 0, BM_NORMAL, is CompositeBitmap).
#pragma once

struct QE_BitmapInfo;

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

// The blend modes: the source colour is replaced by the mode's mix of source and
// destination, then composited as by CompositeBitmap.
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
