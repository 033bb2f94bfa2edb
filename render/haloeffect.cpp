#include "render/haloeffect.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/qe_bitmapops.h"
#include "core/qe_filters.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "render/effectpixels.h"
#include "render/shapeeffectdialog.h"

namespace {

// The minima of the squares that fit: each window of k values, held in
// blocks of k starting at the first value, is the smaller of the minimum
// from its start to its block's end (suffix) and the minimum from the next
// block's start to its end (prefix). That costs three comparisons a value
// whatever k is; the rows are done first, then the columns of the result.
struct SquareMinima {
	int fColumns = 0;				// centres per row: width - 2a
	int fRows = 0;					// rows of dst
	std::vector<uint8_t> fMinima;	// row minima, then the suffix minima of the columns
	std::vector<uint8_t> fPrefix;	// prefix minima of the columns
};

thread_local SquareMinima tMinima;

// out[i] = the smallest of line[i .. i + k - 1] for i in 0 .. count - k.
void
WindowMinima(const uint8_t* line, int count, int k, uint8_t* prefix, uint8_t* suffix,
	uint8_t* out)
{
	for (int i = 0; i < count; i++)
		prefix[i] = i % k == 0 ? line[i] : std::min(prefix[i - 1], line[i]);
	for (int i = count - 1; i >= 0; i--)
		suffix[i] = i == count - 1 || i % k == k - 1 ? line[i] : std::min(suffix[i + 1], line[i]);
	for (int i = 0; i + k <= count; i++)
		out[i] = std::min(suffix[i], prefix[i + k - 1]);
}

// For the centres (a .. width - 1 - a, a .. height - 1 - a) of the squares of
// side k = 2a + 1 that fit in shape, the smallest alpha of each square: row
// y - a of minima holds those of centre row y.
void
FindSquareMinima(const QE_BitmapInfo& shape, int a, SquareMinima& minima)
{
	int width = shape.fWidth;
	int height = shape.fHeight;
	int k = 2 * a + 1;
	int columns = width - 2 * a;
	minima.fColumns = columns;
	minima.fRows = height;
	minima.fMinima.resize(size_t(columns) * size_t(height));
	minima.fPrefix.resize(size_t(columns) * size_t(height));
	std::vector<uint8_t> line(size_t(width) * 3);
	uint8_t* alphas = line.data();
	uint8_t* prefix = alphas + width;
	uint8_t* suffix = prefix + width;
	for (int y = 0; y < height; y++) {
		const uint8_t* pixel = RowAddress(shape, y);
		for (int x = 0; x < width; x++, pixel += 4)
			alphas[x] = uint8_t(LoadPixel32(pixel) >> 24);
		WindowMinima(alphas, width, k, prefix, suffix,
			minima.fMinima.data() + size_t(y) * size_t(columns));
	}
	// The columns, a whole row of them at a time: prefix minima down each
	// block of k rows, suffix minima up it in place of the row minima.
	auto row = [&](std::vector<uint8_t>& rows, int y) {
		return rows.data() + size_t(y) * size_t(columns);
	};
	for (int y = 0; y < height; y++) {
		uint8_t* to = row(minima.fPrefix, y);
		const uint8_t* from = row(minima.fMinima, y);
		if (y % k == 0) {
			std::copy(from, from + columns, to);
			continue;
		}
		const uint8_t* above = row(minima.fPrefix, y - 1);
		for (int x = 0; x < columns; x++)
			to[x] = std::min(above[x], from[x]);
	}
	for (int y = height - 2; y >= 0; y--) {
		if (y % k == k - 1)
			continue;
		uint8_t* to = row(minima.fMinima, y);
		const uint8_t* below = row(minima.fMinima, y + 1);
		for (int x = 0; x < columns; x++)
			to[x] = std::min(to[x], below[x]);
	}
	for (int y = 0; y + k <= height; y++) {
		uint8_t* to = row(minima.fMinima, y);
		const uint8_t* last = row(minima.fPrefix, y + k - 1);
		for (int x = 0; x < columns; x++)
			to[x] = std::min(to[x], last[x]);
	}
}

}	// namespace

void
HaloRaster(const QE_BitmapInfo& shape, int inset, const QE_BitmapInfo& halo, uint32_t rgb)
{
	int width = shape.fWidth;
	int height = shape.fHeight;
	// No square wider than the raster fits, so a larger inset gives the same.
	int a = std::max(inset, 0);
	a = std::min(a, std::max(width, height));
	bool fits = 2 * a + 1 <= width && 2 * a + 1 <= height;
	if (fits)
		FindSquareMinima(shape, a, tMinima);
	for (int y = 0; y < height; y++) {
		uint8_t* pixel = RowAddress(halo, y);
		bool rowFits = fits && y >= a && y + a < height;
		const uint8_t* minima = rowFits
			? tMinima.fMinima.data() + size_t(y - a) * size_t(tMinima.fColumns) : nullptr;
		for (int x = 0; x < width; x++, pixel += 4) {
			uint32_t alpha = 255;
			if (rowFits && x >= a && x + a < width)
				alpha = 255u - minima[x - a];
			StorePixel32(pixel, alpha << 24 | rgb);
		}
	}
}

int
HaloEffect::EffectType() const
{
	return SHAPE_EFFECT_HALO;
}

bool
HaloEffect::Read(QE_Stream& stream)
{
	return stream.ReadFloat(fInsetRadius)
		&& stream.ReadFloat(fBlurRadius)
		&& stream.ReadColor(fHaloColor)
		&& stream.ReadBool(fHaloOnly);
}

void
HaloEffect::Write(QE_Stream& stream)
{
	stream.WriteFloat(fInsetRadius);
	stream.WriteSpace();
	stream.WriteFloat(fBlurRadius);
	stream.WriteSpace();
	stream.WriteColor(fHaloColor);
	stream.WriteSpace();
	stream.WriteBool(fHaloOnly);
	stream.WriteSpace();
}

void
HaloEffect::Render(const QE_BitmapInfo* dst, const QE_Rect*, const QE_BitmapInfo* work,
	VanuDoc* document, float scale)
{
	QE_BitmapInfo shape;
	QE_BitmapInfo halo;
	if (document == nullptr || !EffectRasters(dst, work, &shape, &halo))
		return;
	HaloRaster(shape, RoundEffectPixels(fInsetRadius, document, scale), halo,
		uint32_t(fHaloColor.r) << 16 | uint32_t(fHaloColor.g) << 8 | fHaloColor.b);
	if (fHaloColor.a < 255)
		RemapBitmapAlpha(&halo, 0, 255, fHaloColor.a);
	float b = EffectPixels(fBlurRadius, document, scale);
	if (b >= 0.5f)
		BoxBlurAlpha(&halo, RoundHeldPixels(b));

	QE_Graphics graphics;
	if (graphics.SetBitmap(&shape) != QE_OK)
		return;
	if (fHaloOnly)
		graphics.DrawImageMinAlpha(halo, 0.0f, 0.0f);
	else
		graphics.DrawImageAlpha(halo, 0.0f, 0.0f, false);
}

void
HaloEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new HaloEffectDialog(owner, document, fill, background, lineWidth,
		this));
}
