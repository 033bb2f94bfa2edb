#include "core/qe_composite.h"

#include <cstdint>
#include <cstdlib>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_blit.h"
#include "core/qe_color.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_status.h"

// The colour channels of mixed laid over those of d with opacity alpha, the
// destination alpha grown when accumulating. One formula serves every alpha
// without a branch: P[255][x] = x and P[0][x] = 0, so alpha 255 gives the mixed
// colour and the alpha 255, alpha 0 leaves d as it was, and the grown alpha
// dA + P[alpha][255 - dA] never passes 255.
template <bool kAccumulate>
static inline uint32_t
MixOver(uint32_t mixed, uint32_t d, uint32_t alpha)
{
	const uint8_t* over = gProductTable + (alpha << 8);
	const uint8_t* under = gProductTable + ((255 - alpha) << 8);
	uint32_t dA = d >> 24;
	if (kAccumulate)
		dA += over[255 - dA];
	uint32_t r = over[(mixed >> 16) & 0xFF] + under[(d >> 16) & 0xFF];
	uint32_t g = over[(mixed >> 8) & 0xFF] + under[(d >> 8) & 0xFF];
	uint32_t b = over[mixed & 0xFF] + under[d & 0xFF];
	return dA << 24 | r << 16 | g << 8 | b;
}

// The shared frame of the composite and the blend modes: the pixel-size rule,
// then every covered pixel through mode(source word, destination word) -> the
// colour laid over the destination.
template <typename Mode>
static int
CompositeWith(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int x, int y,
	bool accumulate, Mode mode)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	if (source->fBytesPerPixel != 4)
		return BlitBitmap(source, destination, x, y);
	// Rows of 0 bytes mean packed rows here as in every other composite, not
	// one source row repeated.
	QE_BitmapInfo src = *source;
	FixRowBytes(&src);
	if (accumulate) {
		ForEachCovered(src, *destination, x, y, [mode](uint32_t s, uint32_t d) {
			return MixOver<true>(mode(s, d), d, s >> 24);
		});
	} else {
		ForEachCovered(src, *destination, x, y, [mode](uint32_t s, uint32_t d) {
			return MixOver<false>(mode(s, d), d, s >> 24);
		});
	}
	return QE_OK;
}

// Applies the per-channel rule mix(s, d) to the three colour channels.
template <typename ChannelMix>
static inline uint32_t
PerChannel(uint32_t s, uint32_t d, ChannelMix mix)
{
	uint32_t r = mix((s >> 16) & 0xFF, (d >> 16) & 0xFF);
	uint32_t g = mix((s >> 8) & 0xFF, (d >> 8) & 0xFF);
	uint32_t b = mix(s & 0xFF, d & 0xFF);
	return r << 16 | g << 8 | b;
}

static rgb_color
ColorOf(uint32_t word)
{
	return rgb_color{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
}

// Modes 6 to 9: hue, saturation and lightness picked from the source (true) or
// the destination (false), mixed in HSL and converted back.
static uint32_t
MixHSL(uint32_t s, uint32_t d, bool hueFromSource, bool saturationFromSource,
	bool lightnessFromSource)
{
	if ((s >> 24) == 0)
		return d;	// covers nothing; spare the conversions
	rgb_color sourceHSL = RGBToHSL(ColorOf(s));
	rgb_color destinationHSL = RGBToHSL(ColorOf(d));
	rgb_color mixed = destinationHSL;
	if (hueFromSource)
		mixed.r = sourceHSL.r;
	if (saturationFromSource)
		mixed.g = sourceHSL.g;
	if (lightnessFromSource)
		mixed.b = sourceHSL.b;
	return ColorTo32(HSLToRGB(mixed)) & 0x00FFFFFFu;
}

int
CompositeBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate,
		[](uint32_t s, uint32_t) { return s; });
}

int
CompositeBitmapFaded(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, int alphaOffset, bool accumulate)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	if (source->fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	QE_BitmapInfo src = *source;
	FixRowBytes(&src);
	ForEachCovered(src, *destination, x, y, [alphaOffset, accumulate](uint32_t s, uint32_t d) {
		int m = int(s >> 24) + alphaOffset;
		if (m <= 0)
			return d;
		uint32_t dA = d >> 24;
		// The faded alpha adds plainly, unlike CompositeBitmap's.
		if (accumulate)
			dA = m > 254 ? 255 : (dA + uint32_t(m) > 255 ? 255 : dA + uint32_t(m));
		uint32_t mixed = MixOver<false>(s, d, m >= 255 ? 255 : uint32_t(m));
		return dA << 24 | (mixed & 0x00FFFFFFu);
	});
	return QE_OK;
}

// Calls place(x, y) for every tile corner, aligned on (x, y), whose tile reaches
// into the destination.
template <typename Place>
static int
ForEachTile(const QE_BitmapInfo* tile, const QE_BitmapInfo* destination, int x, int y,
	Place place)
{
	int width = tile->fWidth;
	int height = tile->fHeight;
	if (width <= 0 || height <= 0)
		return QE_OK;	// an empty tile covers nothing, and would never advance
	// Tiles wholly above or left of the destination draw nothing, so the first
	// corner is brought into (-size, 0]; this skips them without counting them.
	int64_t top = int64_t(y) % height;
	if (top > 0)
		top -= height;
	int64_t left = int64_t(x) % width;
	if (left > 0)
		left -= width;
	for (int64_t ty = top; ty < destination->fHeight; ty += height) {
		for (int64_t tx = left; tx < destination->fWidth; tx += width) {
			int status = place(int(tx), int(ty));
			if (status != QE_OK)
				return status;
		}
	}
	return QE_OK;
}

int
TileCompositeBitmap(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	return ForEachTile(source, destination, x, y, [source, destination](int tx, int ty) {
		return CompositeBitmap(source, destination, tx, ty, false);
	});
}

int
TileCompositeBitmapFaded(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int alphaOffset, int x, int y)
{
	int status = CheckBitmapPair(source, destination);
	if (status != QE_OK)
		return status;
	return ForEachTile(source, destination, x, y,
		[source, destination, alphaOffset](int tx, int ty) {
			return CompositeBitmapFaded(source, destination, tx, ty, alphaOffset, false);
		});
}

int
ApplyAlphaMask(const QE_BitmapInfo* mask, const QE_BitmapInfo* destination, int x, int y)
{
	if (mask->fData == nullptr || destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (mask->fBytesPerPixel != 1 || destination->fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	QE_BitmapInfo src = *mask;
	FixRowBytes(&src);
	QE_Overlap overlap;
	if (!FindOverlap(src.fWidth, src.fHeight, destination->fWidth, destination->fHeight,
			x, y, &overlap))
		return QE_OK;
	for (int j = 0; j < overlap.height; j++) {
		const uint8_t* from = RowAddress(src, overlap.srcY + j) + overlap.srcX;
		uint8_t* to = RowAddress(*destination, overlap.dstY + j) + ptrdiff_t(overlap.dstX) * 4;
		for (int i = 0; i < overlap.width; i++, from++, to += 4) {
			uint32_t d = LoadPixel32(to);
			uint32_t alpha = BlendProduct(*from, d >> 24);
			StorePixel32(to, alpha << 24 | (d & 0x00FFFFFFu));
		}
	}
	return QE_OK;
}

int
TileAlphaMask(const QE_BitmapInfo* mask, const QE_BitmapInfo* destination, int x, int y)
{
	if (mask->fData == nullptr || destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (mask->fBytesPerPixel != 1 || destination->fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;
	return ForEachTile(mask, destination, x, y, [mask, destination](int tx, int ty) {
		return ApplyAlphaMask(mask, destination, tx, ty);
	});
}

int
BlendMultiply(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
			return BlendProduct(a, b);
		});
	});
}

int
BlendScreen(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
			return 255 - BlendProduct(255 - a, 255 - b);
		});
	});
}

int
BlendOverlay(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
			if (b < 128)
				return (a * b) >> 7;
			return 255 - ((255 - a) * (255 - b)) / 128;
		});
	});
}

int
BlendAdd(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
			return a + b > 255 ? 255 : a + b;
		});
	});
}

int
BlendDifference(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return PerChannel(s, d, [](uint32_t a, uint32_t b) -> uint32_t {
			return a > b ? a - b : b - a;
		});
	});
}

int
BlendHue(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return MixHSL(s, d, true, false, false);
	});
}

int
BlendSaturation(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return MixHSL(s, d, false, true, false);
	});
}

int
BlendColor(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return MixHSL(s, d, true, true, false);
	});
}

int
BlendLuminosity(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	int x, int y, bool accumulate)
{
	return CompositeWith(source, destination, x, y, accumulate, [](uint32_t s, uint32_t d) {
		return MixHSL(s, d, false, false, true);
	});
}
