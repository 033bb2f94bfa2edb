// render/effectpixels.h: what every shape effect shares when it renders: its
// stored lengths (fractions of the document height) turned into pixels, the
// check that a call has rasters it can work on, and how far beyond a shape's
// bounds an effect may change pixels.
#pragma once

#include <cstdint>

#include "core/qe_bitmapinfo.h"

class QE_Rect;
class ShapeEffect;
class VanuDoc;

// No length converts to more pixels than this, either way: far beyond any
// raster, yet small enough that sums and doubled radii stay in range.
const int kMaxEffectPixels = 1 << 20;

// fraction x document height x scale, held to +-kMaxEffectPixels; 0 for a
// value that is not a number or without a document.
float EffectPixels(float fraction, const VanuDoc* document, float scale);
// The same rounded half away from zero.
int RoundEffectPixels(float fraction, const VanuDoc* document, float scale);
// pixels held to +-kMaxEffectPixels (0 for NaN), rounded half away from zero.
int RoundHeldPixels(float pixels);

// True when dst is a 32-bit raster with pixels and work (unless scratch is
// null) one at least as large. *target is then dst and *scratch work cut to
// dst's width and height, both with explicit row lengths.
bool EffectRasters(const QE_BitmapInfo* dst, const QE_BitmapInfo* work, QE_BitmapInfo* target,
	QE_BitmapInfo* scratch);
// bounds (the whole raster when null) grown by by pixels on every side and
// clipped to raster; false when nothing of it is left.
bool GrownBounds(const QE_Rect* bounds, int by, const QE_BitmapInfo& raster, QE_Rect* area);

// The smallest rectangle holding every pixel of raster whose alpha is not 0;
// false when there is none.
bool AlphaBox(const QE_BitmapInfo& raster, QE_Rect* box);
// The alpha of every pixel of shape becomes ramp[the alpha of the same pixel
// of spread]; colours stay. Both of the same size.
void ApplyAlphaRamp(const QE_BitmapInfo& shape, const QE_BitmapInfo& spread,
	const uint8_t ramp[256]);

// How far around the shape's bounds the raster handed to the effect must
// reach for the effect to come out as on a raster without edges: the pixels
// it may change beyond the shape, or the reach of a blur whose edge would
// otherwise repeat the wrong pixels. 0 for effects that keep to the shape
// (Halo counts the raster's border as outside the shape, which it is).
int ShapeEffectReach(const ShapeEffect& effect, const VanuDoc* document, float scale);
// How far the two box passes of BoxBlurAlpha at size carry an alpha.
int BoxBlurReach(int size);
