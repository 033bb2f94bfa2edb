// Scan conversion and polygon fill of QE_Graphics: edges go into per-row
// crossing lists (and, with the anti-aliased fill on, into the outline-cell
// rasterizer), and the fills paint, hatch or mask what they enclose.
#include "core/qe_graphics.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/qe_compositerows.h"
#include "core/qe_coverageblend.h"
#include "core/qe_graphics_agg.h"
#include "core/qe_graphics_raster.h"
#include "core/qe_noise.h"
#include "core/qe_palette.h"

bool gFillFailed = false;

static const float kRasterLimit = 23000.0f;			// pixels, for the rasterizer's cells
static const float kCrossingLimit = 2147483520.0f;	// the largest float below 2^31

static float
ClampFloat(float value, float limit)
{
	if (value < -limit)
		return -limit;
	return value > limit ? limit : value;
}

// Halves away from zero after a half-pixel shift: R(v) of the crossing rules.
static int
CrossingX(float x)
{
	float v = ClampFloat(x, kCrossingLimit) + 0.5f;
	return v > 0.0f ? int(v + 0.5f) : int(v - 0.5f);
}

uint32_t
QE_Graphics::TargetColor() const
{
	switch (fTarget.fBytesPerPixel) {
		case 1:
			// Looked up here, not when the colour is set: the palette's inverse
			// table is built on its first use, which only 8-bit targets make.
			return ColorToIndex8(fColor);
		case 2:
			return fTarget.fDepth == 15 ? fColor555 : fColor565;
		default:
			return fColorARGB;
	}
}

void
QE_Graphics::AddEdge(QE_Vector2& a, QE_Vector2& b)
{
	// NaN and infinity have no integer form; such an edge is dropped whole.
	if (!IsFinitePoint(a.x, a.y) || !IsFinitePoint(b.x, b.y) || fTarget.fData == nullptr)
		return;
	if (!fAntialiasedFill) {
		float above = float(fClip.top) - 1.0f;
		float below = float(fClip.bottom) + 1.0f;
		if ((a.y < above && b.y < above) || (a.y > below && b.y > below))
			return;
	} else {
		a.Set(ClampFloat(a.x, kRasterLimit), ClampFloat(a.y, kRasterLimit));
		b.Set(ClampFloat(b.x, kRasterLimit), ClampFloat(b.y, kRasterLimit));
		agg::rasterizer_scanline_aa<>& cells = fRasterizer->fCells;
		if (std::fabs(a.x - fLastPoint.x) > 1e-6f || std::fabs(a.y - fLastPoint.y) > 1e-6f)
			cells.move_to(int(a.x * 256.0f), int(a.y * 256.0f));
		cells.line_to(int(b.x * 256.0f), int(b.y * 256.0f));
		fLastPoint = b;
	}
	if (!fAntialiasedFill && fSmoothing && (fFillMode & FILL_PAINT) != 0) {
		// The smoothed outline: drawn before the fill, which then covers the
		// inner half of it.
		int penWidth = fPenWidth;
		fPenWidth = 1;
		DrawAALine(a.x, a.y, b.x, b.y);
		DrawAALine(a.x, a.y, b.x, b.y);
		fPenWidth = penWidth;
	}

	a.Set(ClampFloat(a.x, kCrossingLimit), ClampFloat(a.y, kCrossingLimit));
	b.Set(ClampFloat(b.x, kCrossingLimit), ClampFloat(b.y, kCrossingLimit));
	bool aLower = a.y < b.y;
	float xLo = aLower ? a.x : b.x;
	float yLo = aLower ? a.y : b.y;
	float xHi = aLower ? b.x : a.x;
	float yHi = aLower ? b.y : a.y;
	float xMin = std::fmin(xLo, xHi);
	float xMax = std::fmax(xLo, xHi);
	float height = yHi - yLo;

	// Row r takes a crossing when yLo < r + 0.5 <= yHi.
	float start = yLo - 0.5f;
	int row = int(start) + (start >= 0.0f ? 1 : 0);
	if (row < fClip.top - 1)
		row = fClip.top - 1;
	int end = int(std::floor(yHi + 0.5f));
	if (fTallyRows) {
		// The rows the loop below would give a crossing, counted only.
		int first = row < 0 ? 0 : row;
		int last = end - 1 < fClip.bottom ? end - 1 : fClip.bottom;
		if (first > last)
			return;
		if (first < fRowMin)
			fRowMin = first;
		if (last > fRowMax)
			fRowMax = last;
		for (row = first; row <= last; row++)
			fRows.Tally(row);
		return;
	}
	for (; row < end && row <= fClip.bottom; row++) {
		if (row < 0)
			continue;
		float x;
		if (height < 1.0f)
			x = (xLo + xHi) * 0.5f;
		else
			x = xLo + (float(row) - yLo) / height * (xHi - xLo);
		int centre = CrossingX(x);
		int left = centre;
		int right = centre;
		if (fSmoothing && height > 1e-6f) {
			float xUpper = xLo + (float(row) - 0.5f - yLo) / height * (xHi - xLo);
			float xLower = xLo + (float(row) + 0.5f - yLo) / height * (xHi - xLo);
			int upper = CrossingX(std::fmin(std::fmax(xUpper, xMin), xMax));
			int lower = CrossingX(std::fmin(std::fmax(xLower, xMin), xMax));
			left = upper < lower ? upper : lower;
			right = upper < lower ? lower : upper;
		}
		if (row < fRowMin)
			fRowMin = row;
		if (row > fRowMax)
			fRowMax = row;
		fRows.Insert(row, centre, left, right);
	}
}

void
QE_Graphics::FlattenCurve(const QE_Vector2& p0, const QE_Vector2& p1, const QE_Vector2& p2,
	const QE_Vector2& p3)
{
	if (!fAntialiasedFill) {
		float top = float(fClip.top);
		float bottom = float(fClip.bottom);
		if ((p0.y < top && p1.y < top && p2.y < top && p3.y < top)
				|| (p0.y > bottom && p1.y > bottom && p2.y > bottom && p3.y > bottom))
			return;
	}
	int n = CurveSegmentCount(p0, p1, p2, p3, fCurveStep, fMaxCurveSegments);
	float frequency = 1.0f / float(fNoiseScale);
	QE_Vector2 previous = p0;
	if (fLineNoise)
		previous += TurbulenceVector2(p0, float(fNoiseAmplitude), frequency, fNoiseSeed);
	for (int k = 1; k <= n; k++) {
		QE_Vector2 point = BezierPoint(p0, p1, p2, p3, float(k) / float(n));
		if (fLineNoise)
			point += TurbulenceVector2(point, float(fNoiseAmplitude), frequency, fNoiseSeed);
		AddEdge(previous, point);
		previous = point;
	}
}

// The rows of the shape inside the clip rows; false when there are none.
static bool
ClampRowRange(int rowMin, int rowMax, const QE_Rect& clip, int& first, int& last)
{
	first = rowMin < clip.top ? clip.top : rowMin;
	last = rowMax > clip.bottom ? clip.bottom : rowMax;
	return first <= last;
}

namespace {

// Walks the spans of one row by the even-odd rule. With an odd count the last
// crossing closes a span from the crossing before it (or from the clip's left
// edge). Spans open at the left x and close at the right x, or both at the
// centre x; the end is exclusive and capped at the clip's right edge + 1.
template <typename PaintSpan>
void
WalkRowSpans(const QE_CrossingRows& rows, int row, const QE_Rect& clip, bool centreOnly,
	PaintSpan paint)
{
	int count = rows.Count(row);
	if (count < 2)
		return;
	const int32_t* opens = centreOnly ? rows.Centre(row) : rows.Left(row);
	const int32_t* closes = centreOnly ? rows.Centre(row) : rows.Right(row);
	int position = clip.left;
	bool inside = false;
	for (int k = 0; k < count; k++) {
		if ((count & 1) != 0 && k == count - 1)
			inside = true;
		if (!inside) {
			if (opens[k] >= clip.left)
				position = opens[k];
		} else {
			int end = closes[k] > clip.right + 1 ? clip.right + 1 : closes[k];
			// A close left of the clip can leave the position there; the span
			// still starts inside.
			int from = position < clip.left ? clip.left : position;
			if (end > from)
				paint(from, end);
			position = end;
		}
		inside = !inside;
		if (position > clip.right)
			break;
	}
}

}	// namespace

static void
FillAntialiased(const QE_BitmapInfo& target, agg::rasterizer_scanline_aa<>& cells,
	agg::scanline_u8& scanline, rgb_color color, QE_PaintedRuns* painted);
static void
CompositeAntialiased(const QE_BitmapInfo& target, agg::rasterizer_scanline_aa<>& cells,
	agg::scanline_u8& scanline, const QE_CoverageComposite& composite);

void
QE_Graphics::FillShape()
{
	int first;
	int last;
	if (fTarget.fData == nullptr || !ClampRowRange(fRowMin, fRowMax, fClip, first, last))
		return;
	if (fAntialiasedFill) {
		if (fCoverageComposite != nullptr) {
			CompositeAntialiased(fTarget, fRasterizer->fCells, fRasterizer->fScanline,
				*fCoverageComposite);
		} else {
			FillAntialiased(fTarget, fRasterizer->fCells, fRasterizer->fScanline, fColor,
				fPaintedRuns);
		}
		return;
	}
	int bytesPerPixel = fTarget.fBytesPerPixel;
	if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4)
		return;
	uint32_t value = TargetColor();
	bool opaque = fColor.a == 255;
	for (int row = first; row <= last; row++) {
		WalkRowSpans(fRows, row, fClip, false, [&](int x0, int x1) {
			if (fPaintedRuns != nullptr)
				fPaintedRuns->Add(row, x0, x1);
			uint8_t* pixel = PixelAt(fTarget, x0, row);
			if (opaque)
				WritePixelRun(pixel, x1 - x0, bytesPerPixel, value);
			else
				BlendPixelRun(pixel, x1 - x0, fTarget, fColor);
		});
	}
}

void
QE_Graphics::HatchShape()
{
	int first;
	int last;
	if (fTarget.fData == nullptr || !ClampRowRange(fRowMin, fRowMax, fClip, first, last))
		return;
	for (int row = first; row <= last && row < fTarget.fHeight - 1; row++) {
		if ((fRows.Count(row) & 1) != 0) {
			gFillFailed = true;	// an open outline has no inside to hatch
			return;
		}
	}
	int bytesPerPixel = fTarget.fBytesPerPixel;
	if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4)
		return;
	uint32_t value = TargetColor();
	for (int row = first; row <= last; row++) {
		WalkRowSpans(fRows, row, fClip, true, [&](int x0, int x1) {
			uint8_t* pixel = PixelAt(fTarget, x0, row);
			for (int x = x0; x < x1; x++, pixel += bytesPerPixel) {
				if ((x & 4) == (row & 4))
					WritePixelRun(pixel, 1, bytesPerPixel, value);
			}
		});
	}
}

void
QE_Graphics::MaskShape()
{
	int first;
	int last;
	if (fMask == nullptr || !ClampRowRange(fRowMin, fRowMax, fClip, first, last))
		return;
	bool set = (fFillMode & FILL_MASK_SET) != 0;
	for (int row = first; row <= last; row++) {
		uint8_t* maskRow = fMask + ptrdiff_t(row) * fTarget.fWidth;
		WalkRowSpans(fRows, row, fClip, true, [&](int x0, int x1) {
			for (int x = x0; x < x1; x++) {
				if (set)
					maskRow[x] |= fMaskBit;
				else
					maskRow[x] &= fMaskBitInverse;
			}
		});
	}
}

void
QE_Graphics::FillShapeThroughMask()
{
	int first;
	int last;
	if (fTarget.fData == nullptr || fMask == nullptr
			|| !ClampRowRange(fRowMin, fRowMax, fClip, first, last))
		return;
	int bytesPerPixel = fTarget.fBytesPerPixel;
	if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4)
		return;
	uint32_t value = TargetColor();
	bool opaque = fColor.a == 255;
	for (int row = first; row <= last; row++) {
		const uint8_t* maskRow = fMask + ptrdiff_t(row) * fTarget.fWidth;
		WalkRowSpans(fRows, row, fClip, false, [&](int x0, int x1) {
			uint8_t* pixel = PixelAt(fTarget, x0, row);
			for (int x = x0; x < x1; x++, pixel += bytesPerPixel) {
				if ((maskRow[x] & fMaskAll) != fMaskAll)
					continue;
				if (opaque)
					WritePixelRun(pixel, 1, bytesPerPixel, value);
				else
					BlendTargetPixel(pixel, fTarget.fDepth, fColor);
			}
		});
	}
}

// The colour laid over a 32-bit pixel with the coverage w: v = a x w, each byte
// moving toward the colour's own byte (alpha included) by v / 65536.
static inline void
BlendCoverage(uint8_t* pixel, const uint8_t source[4], uint32_t opaque, int v)
{
	if (v == 65025) {
		StorePixel32(pixel, opaque);
		return;
	}
	for (int i = 0; i < 4; i++) {
		int d = pixel[i];
		pixel[i] = uint8_t(((source[i] - d) * v + d * 65536) >> 16);
	}
}

#if defined(__SSE2__)
// Two pixels of BlendCoverage in 16-bit lanes: d the destination bytes, s the
// colour's, v each pixel's coverage over its four bytes. The sum
// s x v + d x (65536 - v) is formed as 32-bit lanes from 16-bit halves; it
// never goes below zero, so the shift is the one the scalar code makes.
static inline __m128i
BlendCoverage2(__m128i d, __m128i s, __m128i v)
{
	const __m128i zero = _mm_setzero_si128();
	__m128i svLow = _mm_mullo_epi16(s, v);
	__m128i svHigh = _mm_mulhi_epu16(s, v);
	__m128i dvLow = _mm_mullo_epi16(d, v);
	__m128i dvHigh = _mm_mulhi_epu16(d, v);
	__m128i lo = _mm_add_epi32(_mm_unpacklo_epi16(svLow, svHigh), _mm_unpacklo_epi16(zero, d));
	lo = _mm_sub_epi32(lo, _mm_unpacklo_epi16(dvLow, dvHigh));
	__m128i hi = _mm_add_epi32(_mm_unpackhi_epi16(svLow, svHigh), _mm_unpackhi_epi16(zero, d));
	hi = _mm_sub_epi32(hi, _mm_unpackhi_epi16(dvLow, dvHigh));
	return _mm_packs_epi32(_mm_srli_epi32(lo, 16), _mm_srli_epi32(hi, 16));
}

// BlendCoverage over four pixels at once, giving the same bytes.
static inline void
BlendCoverage4(uint8_t* pixel, __m128i source, __m128i opaque, __m128i alpha,
	const uint8_t* covers)
{
	const __m128i zero = _mm_setzero_si128();
	uint32_t four;
	std::memcpy(&four, covers, 4);
	__m128i v = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero), alpha);
	v = _mm_unpacklo_epi16(v, v);	// v0 v0 v1 v1 v2 v2 v3 v3
	__m128i full = _mm_cmpeq_epi16(v, _mm_set1_epi16(int16_t(65025)));
	__m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel));
	__m128i low = BlendCoverage2(_mm_unpacklo_epi8(d, zero), source, _mm_unpacklo_epi32(v, v));
	__m128i high = BlendCoverage2(_mm_unpackhi_epi8(d, zero), source, _mm_unpackhi_epi32(v, v));
	__m128i result = _mm_packus_epi16(low, high);
	result = _mm_or_si128(_mm_and_si128(full, opaque), _mm_andnot_si128(full, result));
	_mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), result);
}
#endif

void
BlendCoverageRowScalar(uint8_t* pixels, const uint8_t* covers, int count, rgb_color color)
{
	const uint8_t source[4] = {color.b, color.g, color.r, color.a};	// memory order
	uint32_t opaque = ColorTo32(color) | 0xFF000000u;
	for (int i = 0; i < count; i++, pixels += 4)
		BlendCoverage(pixels, source, opaque, color.a * covers[i]);
}

void
BlendCoverageRowVector(uint8_t* pixels, const uint8_t* covers, int count, rgb_color color)
{
	int i = 0;
#if defined(__SSE2__)
	const __m128i source4 = _mm_set_epi16(color.a, color.r, color.g, color.b, color.a, color.r,
		color.g, color.b);
	const __m128i opaque4 = _mm_set1_epi32(int(ColorTo32(color) | 0xFF000000u));
	const __m128i alpha4 = _mm_set1_epi16(int16_t(color.a));
	for (; i + 4 <= count; i += 4, pixels += 16)
		BlendCoverage4(pixels, source4, opaque4, alpha4, covers + i);
	if (i < count) {
		// The last one to three pixels through a copy four wide: thin strokes
		// are made of such short spans.
		int rest = count - i;
		uint8_t four[16];
		uint8_t fourCovers[4] = {};
		std::memcpy(four, pixels, size_t(rest) * 4);
		std::memcpy(fourCovers, covers + i, size_t(rest));
		BlendCoverage4(four, source4, opaque4, alpha4, fourCovers);
		std::memcpy(pixels, four, size_t(rest) * 4);
		return;
	}
#endif
	BlendCoverageRowScalar(pixels, covers + i, count - i, color);
}

// Our own sweep over the rasterizer's cells: AGG's pixel formats blend in a way
// of their own, so the spans are painted here. Spans are clipped to the target
// only, not to the clip rectangle.
static void
FillAntialiased(const QE_BitmapInfo& target, agg::rasterizer_scanline_aa<>& cells,
	agg::scanline_u8& scanline, rgb_color color, QE_PaintedRuns* painted)
{
	if (!cells.rewind_scanlines())
		return;
	scanline.reset(cells.min_x(), cells.max_x());
	while (cells.sweep_scanline(scanline)) {
		int y = scanline.y();
		if (y < 0 || y >= target.fHeight)
			continue;
		uint8_t* row = PixelAt(target, 0, y);
		unsigned spans = scanline.num_spans();
		agg::scanline_u8::const_iterator span = scanline.begin();
		for (; spans > 0; spans--, ++span) {
			int x = span->x;
			int length = span->len;
			const uint8_t* covers = span->covers;
			if (x < 0) {
				covers -= x;
				length += x;
				x = 0;
			}
			if (x + length > target.fWidth)
				length = target.fWidth - x;
			if (length <= 0)
				continue;
			if (painted != nullptr)
				painted->Add(y, x, x + length);
			BlendCoverageRowVector(row + ptrdiff_t(x) * 4, covers, length, color);
		}
	}
}

// The red byte BlendCoverage leaves when opaque white goes over black with the
// coverage c.
static inline uint32_t
WhiteOverBlack(uint32_t c)
{
	return c == 255 ? 255 : (255 * 255 * c) >> 16;
}

// Whether alphas maps every value to itself, as it does for an opaque colour.
static bool
IsIdentity(const uint8_t* alphas)
{
	for (int i = 0; i < 256; i++) {
		if (alphas[i] != i)
			return false;
	}
	return true;
}

// count coverage bytes as the words the work buffer's mask would have been
// coloured into: the alpha fAlphaOf gives for WhiteOverBlack of each, over
// fColor. identity tells that fAlphaOf changes nothing, which the vector loop
// needs.
static void
CoverageWords(const uint8_t* covers, uint32_t* words, int count,
	const QE_CoverageComposite& composite, bool identity)
{
	int i = 0;
#if defined(__SSE2__)
	if (identity) {
		const __m128i zero = _mm_setzero_si128();
		const __m128i full = _mm_set1_epi16(255);
		const __m128i factor = _mm_set1_epi16(int16_t(uint16_t(255 * 255)));
		const __m128i colour = _mm_set1_epi32(int(composite.fColor));
		for (; i + 8 <= count; i += 8) {
			__m128i c = _mm_unpacklo_epi8(
				_mm_loadl_epi64(reinterpret_cast<const __m128i*>(covers + i)), zero);
			// (255 * 255 * c) >> 16, and 255 for a whole pixel.
			__m128i alpha = _mm_or_si128(_mm_mulhi_epu16(c, factor), _mm_cmpeq_epi16(c, full));
			alpha = _mm_and_si128(alpha, full);
			__m128i low = _mm_slli_epi32(_mm_unpacklo_epi16(alpha, zero), 24);
			__m128i high = _mm_slli_epi32(_mm_unpackhi_epi16(alpha, zero), 24);
			_mm_storeu_si128(reinterpret_cast<__m128i*>(words + i), _mm_or_si128(low, colour));
			_mm_storeu_si128(reinterpret_cast<__m128i*>(words + i + 4),
				_mm_or_si128(high, colour));
		}
	}
#endif
	for (; i < count; i++)
		words[i] = uint32_t(composite.fAlphaOf[WhiteOverBlack(covers[i])]) << 24 | composite.fColor;
}

// The sweep of FillAntialiased, each span composited onto the destination
// through the composite's own row code, a piece at a time.
static void
CompositeAntialiased(const QE_BitmapInfo& target, agg::rasterizer_scanline_aa<>& cells,
	agg::scanline_u8& scanline, const QE_CoverageComposite& composite)
{
	const QE_BitmapInfo& out = *composite.fDestination;
	if (out.fData == nullptr || out.fBytesPerPixel != 4 || composite.fAlphaOf == nullptr
			|| !cells.rewind_scanlines())
		return;
	const int kPiece = 256;
	uint32_t words[kPiece];
	int offset = composite.fOffset;
	bool identity = IsIdentity(composite.fAlphaOf);
	scanline.reset(cells.min_x(), cells.max_x());
	while (cells.sweep_scanline(scanline)) {
		int y = scanline.y();
		if (y < 0 || y >= target.fHeight || y - offset < 0 || y - offset >= out.fHeight)
			continue;
		uint8_t* row = PixelAt(out, 0, y - offset);
		unsigned spans = scanline.num_spans();
		agg::scanline_u8::const_iterator span = scanline.begin();
		for (; spans > 0; spans--, ++span) {
			// Held inside the target, as the fill holds it, then inside the picture.
			int from = span->x < 0 ? 0 : span->x;
			int to = span->x + span->len < target.fWidth ? span->x + span->len : target.fWidth;
			if (from < offset)
				from = offset;
			if (to > out.fWidth + offset)
				to = out.fWidth + offset;
			const uint8_t* covers = span->covers + (from - span->x);
			while (from < to) {
				int count = to - from < kPiece ? to - from : kPiece;
				CoverageWords(covers, words, count, composite, identity);
				CompositeRowVector(reinterpret_cast<const uint8_t*>(words),
					row + ptrdiff_t(from - offset) * 4, count, false, true);
				covers += count;
				from += count;
			}
		}
	}
}
