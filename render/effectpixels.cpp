/*
 * Turns effect lengths into bounded pixel counts and works out which pixels of a raster an effect
 * touches. Lengths pass through one clamp before they are rounded, so the integer arithmetic on
 * radii and reaches starts from a limited range. The raster helpers treat pixels as 32-bit words
 * with alpha in the top byte, and their rectangles include the right and bottom edges. They do not
 * check the rasters they get, so EffectRasters has to accept a caller's rasters first. No state is
 * kept between calls.
 */
#include "render/effectpixels.h"

#include <cmath>
#include <cstddef>

#include "core/qe_bitmapops.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_rect.h"
#include "core/qe_round.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanudoc.h"
#include "render/angledpeneffect.h"
#include "render/shadedeffect.h"
#include "render/sketchyeffect.h"
#include "render/softedgeeffect.h"

// The motion kernel is held to this radius.
static const int kMaxKernelRadius = 30;

static float
HoldPixels(double pixels)
{
	const double limit = double(kMaxEffectPixels);
	// NaN fails both comparisons below and would pass through unclamped to the rounding, so it is
	// caught first. Infinities need no such test, as the clamp holds them.
	if (!(pixels == pixels))
		return 0.0f;
	return float(pixels < -limit ? -limit : (pixels > limit ? limit : pixels));
}

float
EffectPixels(float fraction, const VanuDoc* document, float scale)
{
	if (document == nullptr)
		return 0.0f;
	// In double, so that a huge height times a huge fraction is held rather
	// than infinite.
	return HoldPixels(double(document->Height()) * double(fraction) * double(scale));
}

int
RoundEffectPixels(float fraction, const VanuDoc* document, float scale)
{
	return RoundToInt(EffectPixels(fraction, document, scale));
}

int
RoundHeldPixels(float pixels)
{
	return RoundToInt(HoldPixels(pixels));
}

static bool
Usable(const QE_BitmapInfo* raster)
{
	return raster != nullptr && raster->fData != nullptr && raster->fBytesPerPixel == 4
		&& raster->fWidth > 0 && raster->fHeight > 0;
}

bool
EffectRasters(const QE_BitmapInfo* dst, const QE_BitmapInfo* work, QE_BitmapInfo* target,
	QE_BitmapInfo* scratch)
{
	// All checks on both rasters come before the first write, so a false return leaves target and
	// scratch as they were.
	if (!Usable(dst))
		return false;
	if (scratch != nullptr) {
		if (!Usable(work) || work->fWidth < dst->fWidth || work->fHeight < dst->fHeight)
			return false;
		*scratch = *work;
		// Done before the width is cut, so that a row length still to be filled in is that of
		// work's full width: for a 120 pixel work and a 100 pixel dst, rows stay 480 bytes apart,
		// not 400.
		FixRowBytes(scratch);
		scratch->fWidth = dst->fWidth;
		scratch->fHeight = dst->fHeight;
	}
	*target = *dst;
	FixRowBytes(target);
	return true;
}

static int
HoldCoordinate(long long value, int low, int high)
{
	return int(value < low ? low : (value > high ? high : value));
}

bool
GrownBounds(const QE_Rect* bounds, int by, const QE_BitmapInfo& raster, QE_Rect* area)
{
	QE_Rect from = bounds != nullptr ? *bounds : QE_Rect(0, 0, raster.fWidth - 1,
		raster.fHeight - 1);
	// In 64 bits, since bounds near the ends of int would overflow when grown.
	long long left = (long long)from.left - by;
	long long top = (long long)from.top - by;
	long long right = (long long)from.right + by;
	long long bottom = (long long)from.bottom + by;
	// Tested before clamping, which would turn an area wholly outside into a strip along the edge.
	// On a raster 100 wide, bounds 110 to 120 grown by 5 start at 105 and are refused; grown by 15
	// they start at 95 and become 95 to 99. A negative by can shrink the area to nothing, which
	// the last two tests catch.
	if (right < 0 || bottom < 0 || left >= raster.fWidth || top >= raster.fHeight
			|| left > right || top > bottom)
		return false;
	area->Set(HoldCoordinate(left, 0, raster.fWidth - 1), HoldCoordinate(top, 0,
		raster.fHeight - 1), HoldCoordinate(right, 0, raster.fWidth - 1),
		HoldCoordinate(bottom, 0, raster.fHeight - 1));
	return true;
}

bool
AlphaBox(const QE_BitmapInfo& raster, QE_Rect* box)
{
	// Starts past either side, so the first row with alpha replaces both left and right. Alpha at
	// x 3 to 5 in row 2 and at x 1 in row 4 gives the box 1, 2, 5, 4.
	int left = raster.fWidth;
	int right = -1;
	int top = -1;
	int bottom = -1;
	for (int y = 0; y < raster.fHeight; y++) {
		const uint8_t* row = RowAddress(raster, y);
		int first = -1;
		int last = -1;
		for (int x = 0; x < raster.fWidth; x++) {
			if ((LoadPixel32(row + ptrdiff_t(x) * 4) >> 24) != 0) {
				if (first < 0)
					first = x;
				last = x;
			}
		}
		if (first < 0)
			continue;
		if (top < 0)
			top = y;
		bottom = y;
		left = first < left ? first : left;
		right = last > right ? last : right;
	}
	if (top < 0)
		return false;
	box->Set(left, top, right, bottom);
	return true;
}

void
ApplyAlphaRamp(const QE_BitmapInfo& shape, const QE_BitmapInfo& spread, const uint8_t ramp[256])
{
	for (int y = 0; y < shape.fHeight; y++) {
		uint8_t* to = RowAddress(shape, y);
		const uint8_t* from = RowAddress(spread, y);
		for (int x = 0; x < shape.fWidth; x++, to += 4, from += 4) {
			// Held in 32 unsigned bits because a byte would promote to int, where shifting 128 or
			// more up by 24 leaves the signed range.
			uint32_t alpha = ramp[LoadPixel32(from) >> 24];
			StorePixel32(to, (LoadPixel32(to) & 0x00FFFFFFu) | alpha << 24);
		}
	}
}

// BoxBlurAlpha's box: size held to 1..256, halved with rounding, made odd and
// held to 3..128; each of its two passes reaches half the box either way.
int
BoxBlurReach(int size)
{
	size = size < 1 ? 1 : (size > 256 ? 256 : size);
	int width = (size + 1) / 2;
	if (width % 2 == 0)
		width++;
	width = width < 3 ? 3 : (width > 128 ? 128 : width);
	// A size of 12 halves to 6, becomes 7 and reaches 3 per pass, 6 in all. Size 0 still gives 2,
	// and 256 ends at a box of 128 and a reach of 128.
	return 2 * (width / 2);
}

int
ShapeEffectReach(const ShapeEffect& effect, const VanuDoc* document, float scale)
{
	switch (effect.EffectType()) {
		case SHAPE_EFFECT_SOFT_EDGE: {
			// The blur works on the bounds grown by the radius.
			const auto* soft = dynamic_cast<const SoftEdgeEffect*>(&effect);
			if (soft == nullptr)
				return 0;
			int d = RoundEffectPixels(soft->fRadius, document, scale);
			return d > 0 ? d : 0;
		}
		case SHAPE_EFFECT_SHADED: {
			// The shading is blurred over the bounds grown by the blur.
			const auto* shaded = dynamic_cast<const ShadedEffect*>(&effect);
			if (shaded == nullptr)
				return 0;
			int b = RoundEffectPixels(shaded->fBlur, document, scale);
			return b > 0 ? b : 0;
		}
		case SHAPE_EFFECT_SKETCHY: {
			const auto* sketchy = dynamic_cast<const SketchyEffect*>(&effect);
			if (sketchy == nullptr)
				return 0;
			// Not 0 even for a zero radius, because the box has a minimum width.
			return BoxBlurReach(RoundEffectPixels(sketchy->fRadius, document, scale));
		}
		case SHAPE_EFFECT_ANGLED_PEN: {
			// The spread reaches one radius; the convolution leaves the cells
			// beyond the raster out of its mean, so a second radius keeps them
			// clear of the spread.
			const auto* pen = dynamic_cast<const AngledPenEffect*>(&effect);
			if (pen == nullptr)
				return 0;
			int r = RoundEffectPixels(pen->fRadius, document, scale);
			// Held to 1 to 30, so the reach runs from 2 to 60; a radius of 7.6 pixels rounds to 8
			// and gives 16.
			r = r < 1 ? 1 : (r > kMaxKernelRadius ? kMaxKernelRadius : r);
			return 2 * r;
		}
		default:
			return 0;
	}
}
