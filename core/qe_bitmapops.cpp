/*
 * Fills, tints, inverts, samples and converts pixels that a QE_BitmapInfo describes, without
 * owning or allocating any. The functions that change a whole bitmap test its description first
 * and silently leave a form they do not handle as it was; then they walk it row by row through
 * RowAddress. The row functions take bare pointers and a pixel count and check nothing, so their
 * callers answer for the range. Where SSE2 is available, two of them take four pixels at a time
 * and leave the remainder to a scalar loop that gives the same result.
 */
#include "core/qe_bitmapops.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/qe_bitmapinfo.h"
#include "core/qe_blendtables.h"
#include "core/qe_color.h"
#include "core/qe_palette.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_rect.h"
#include "core/qe_round.h"
#include "core/qe_status.h"

// Tests what the description holds, not the pointer to it, which must not be null. Callers rely on
// width and height being at least 1 afterwards.
static bool
HasPixels(const QE_BitmapInfo* bitmap)
{
	return bitmap->fData != nullptr && bitmap->fWidth > 0 && bitmap->fHeight > 0;
}

// Goes by the bytes per pixel alone; fDepth is not looked at.
static bool
Is32Bit(const QE_BitmapInfo* bitmap)
{
	return HasPixels(bitmap) && bitmap->fBytesPerPixel == 4;
}

// Calls change(pixel word) -> new word for every pixel of a 32-bit bitmap.
template <typename Change>
static void
ChangeEach32(const QE_BitmapInfo* bitmap, Change change)
{
	for (int y = 0; y < bitmap->fHeight; y++) {
		uint8_t* pixel = RowAddress(*bitmap, y);
		for (int x = 0; x < bitmap->fWidth; x++, pixel += 4)
			StorePixel32(pixel, change(LoadPixel32(pixel)));
	}
}

template <typename Change>
static void
ChangeEach16(const QE_BitmapInfo* bitmap, Change change)
{
	for (int y = 0; y < bitmap->fHeight; y++) {
		uint8_t* pixel = RowAddress(*bitmap, y);
		for (int x = 0; x < bitmap->fWidth; x++, pixel += 2)
			StorePixel16(pixel, change(LoadPixel16(pixel)));
	}
}

void
FillBitmap(const QE_BitmapInfo* bitmap, rgb_color color)
{
	if (!HasPixels(bitmap))
		return;
	int width = bitmap->fWidth;
	for (int y = 0; y < bitmap->fHeight; y++) {
		uint8_t* pixel = RowAddress(*bitmap, y);
		switch (bitmap->fBytesPerPixel) {
			case 1: {
				uint8_t index = DefaultPalette().NearestIndex(color.r, color.g, color.b);
				std::memset(pixel, index, size_t(width));
				break;
			}
			case 2: {
				// Any two-byte bitmap whose depth is not 15 is filled as 5-6-5, whereas TintBitmap
				// insists on 15 or 16.
				uint16_t word = bitmap->fDepth == 15 ? ColorTo555(color) : ColorTo565(color);
				for (int x = 0; x < width; x++, pixel += 2)
					StorePixel16(pixel, word);
				break;
			}
			case 3:
				for (int x = 0; x < width; x++, pixel += 3) {
					pixel[0] = color.b;
					pixel[1] = color.g;
					pixel[2] = color.r;
				}
				break;
			case 4: {
				// One pixel, then the filled part copied onto the rest, doubling.
				if (width <= 0)
					break;
				// The copied piece is never longer than what is already filled, so source and
				// target do not overlap, as memcpy requires. For 5 pixels (20 bytes) the filled
				// part grows 4, 8, 16, 20, the last step being cut to 4.
				StorePixel32(pixel, ColorTo32(color));
				size_t filled = 4;
				size_t total = size_t(width) * 4;
				while (filled < total) {
					size_t step = filled < total - filled ? filled : total - filled;
					std::memcpy(pixel + filled, pixel, step);
					filled += step;
				}
				break;
			}
			default:
				return;
		}
	}
}

void
InvertBitmap(const QE_BitmapInfo* bitmap)
{
	// The exclusive or turns each colour channel c into 255 - c and leaves the alpha byte alone,
	// so inverting twice restores the picture.
	if (Is32Bit(bitmap))
		ChangeEach32(bitmap, [](uint32_t word) { return word ^ 0x00FFFFFFu; });
}

static uint32_t
Tint32(uint32_t word, rgb_color color)
{
	int ia = 255 - color.a;
	uint32_t r = BlendProduct(color.a, color.r) + BlendProduct(ia, (word >> 16) & 0xFF);
	uint32_t g = BlendProduct(color.a, color.g) + BlendProduct(ia, (word >> 8) & 0xFF);
	uint32_t b = BlendProduct(color.a, color.b) + BlendProduct(ia, word & 0xFF);
	return (word & 0xFF000000u) | r << 16 | g << 8 | b;
}

// 15-bit pixels when is555, else 16-bit: each channel widened to 8 bits, mixed,
// narrowed back.
static uint16_t
Tint16(uint16_t word, rgb_color color, bool is555)
{
	int ia = 255 - color.a;
	int greenBits = is555 ? 5 : 6;
	int redShift = is555 ? 10 : 11;
	int r = (word >> redShift) & 31;
	int g = (word >> 5) & ((1 << greenBits) - 1);
	int b = word & 31;
	// Widening only shifts, so the low bits are zero: a full 5-bit channel of 31 enters the mix as
	// 248, and a full 6-bit green of 63 as 252. Narrowing cuts the low bits off again without
	// rounding.
	r = (BlendProduct(color.a, color.r) + BlendProduct(ia, r << 3)) >> 3;
	g = (BlendProduct(color.a, color.g) + BlendProduct(ia, g << (8 - greenBits)))
		>> (8 - greenBits);
	b = (BlendProduct(color.a, color.b) + BlendProduct(ia, b << 3)) >> 3;
	return uint16_t(r << redShift | g << 5 | b);
}

void
TintBitmap(const QE_BitmapInfo* bitmap, rgb_color color)
{
	if (!HasPixels(bitmap) || color.a == 0)
		return;
	if (bitmap->fBytesPerPixel == 4) {
		// At full strength nothing of the old colour remains, so the blending is skipped; 32-bit
		// pixels still keep their alpha.
		if (color.a == 255) {
			uint32_t rgb = ColorTo32(color) & 0x00FFFFFFu;
			ChangeEach32(bitmap, [rgb](uint32_t word) { return (word & 0xFF000000u) | rgb; });
		} else {
			ChangeEach32(bitmap, [color](uint32_t word) { return Tint32(word, color); });
		}
	} else if (bitmap->fBytesPerPixel == 2 && (bitmap->fDepth == 15 || bitmap->fDepth == 16)) {
		bool is555 = bitmap->fDepth == 15;
		if (color.a == 255) {
			uint16_t solid = is555 ? ColorTo555(color) : ColorTo565(color);
			ChangeEach16(bitmap, [solid](uint16_t) { return solid; });
		} else {
			ChangeEach16(bitmap, [color, is555](uint16_t word) {
				return Tint16(word, color, is555);
			});
		}
	}
}

void
SetBitmapAlpha(const QE_BitmapInfo* bitmap, uint8_t alpha)
{
	if (!Is32Bit(bitmap))
		return;
	uint32_t top = uint32_t(alpha) << 24;
	ChangeEach32(bitmap, [top](uint32_t word) { return (word & 0x00FFFFFFu) | top; });
}

// Stretches alpha linearly so that lo becomes 0 and hi becomes max, holding values outside to
// those ends. With lo 50, hi 150 and max 200, alpha 75 becomes 200 * 25 / 100 = 50. A lo above hi
// reverses the slope.
void
RemapBitmapAlpha(const QE_BitmapInfo* bitmap, int lo, int hi, int max)
{
	if (!Is32Bit(bitmap))
		return;
	// Alpha has just 256 values, so the division is done once for each of them and the pixels only
	// look up the result, already shifted into the top byte.
	uint32_t levels[256];
	for (int i = 0; i < 256; i++) {
		int level = 0;
		// Equal ends would divide by zero; every level then stays 0 and the bitmap becomes fully
		// transparent.
		if (hi != lo) {
			level = RoundToInt(double(max) * (i - lo) / (hi - lo));
			if (level > max)
				level = max;
			if (level < 0)
				level = 0;
		}
		levels[i] = uint32_t(level & 0xFF) << 24;
	}
	ChangeEach32(bitmap, [&levels](uint32_t word) {
		return (word & 0x00FFFFFFu) | levels[word >> 24];
	});
}

static uint32_t
UnpremultiplyPixel(uint32_t word)
{
	uint32_t alpha = word >> 24;
	// There is nothing to divide by at alpha 0, so the word is kept, colour included.
	if (alpha == 0)
		return word;
	uint32_t r = BlendQuotient(alpha, (word >> 16) & 0xFF);
	uint32_t g = BlendQuotient(alpha, (word >> 8) & 0xFF);
	uint32_t b = BlendQuotient(alpha, word & 0xFF);
	return alpha << 24 | r << 16 | g << 8 | b;
}

void
UnpremultiplyRowTable(uint8_t* row, int count)
{
	for (int x = 0; x < count; x++, row += 4)
		StorePixel32(row, UnpremultiplyPixel(LoadPixel32(row)));
}

// Opaque and transparent pixels come out as they went in (the quotient by 255
// is the channel itself), so only groups holding another alpha are divided.
void
UnpremultiplyRow(uint8_t* row, int count)
{
	int x = 0;
#if defined(__SSE2__)
	const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
	const __m128i zero = _mm_setzero_si128();
	for (; x + 4 <= count; x += 4, row += 16) {
		__m128i alpha = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row)),
			alphaBytes);
		// A lane becomes all ones when its alpha is 0 or 255. The byte mask is 0xFFFF only if all
		// four lanes are; alphas 0, 255, 128, 255 give 0xF0FF, and the group goes through the
		// table.
		__m128i plain = _mm_or_si128(_mm_cmpeq_epi32(alpha, zero),
			_mm_cmpeq_epi32(alpha, alphaBytes));
		if (_mm_movemask_epi8(plain) != 0xFFFF)
			UnpremultiplyRowTable(row, 4);
	}
#endif
	for (; x < count; x++, row += 4) {
		uint32_t word = LoadPixel32(row);
		uint32_t alpha = word >> 24;
		if (alpha != 0 && alpha != 255)
			StorePixel32(row, UnpremultiplyPixel(word));
	}
}

void
UnpremultiplyBitmap(const QE_BitmapInfo* bitmap)
{
	if (!Is32Bit(bitmap))
		return;
	for (int y = 0; y < bitmap->fHeight; y++)
		UnpremultiplyRow(RowAddress(*bitmap, y), bitmap->fWidth);
}

// Alpha and green stay in place: 0x80112233 becomes 0x80332211. A second swap undoes the first.
static uint32_t
SwapRedBlue(uint32_t word)
{
	return (word & 0xFF00FF00u) | (word >> 16 & 0xFFu) | (word & 0xFFu) << 16;
}

void
SwapRedBlueRowScalar(const uint8_t* from, uint8_t* to, int count)
{
	for (int x = 0; x < count; x++, from += 4, to += 4)
		StorePixel32(to, SwapRedBlue(LoadPixel32(from)));
}

// Each group is loaded whole before it is stored, so from and to may be the same row.
void
SwapRedBlueRow(const uint8_t* from, uint8_t* to, int count)
{
	int x = 0;
#if defined(__SSE2__)
	const __m128i kept = _mm_set1_epi32(int(0xFF00FF00u));
	const __m128i low = _mm_set1_epi32(0xFF);
	for (; x + 4 <= count; x += 4, from += 16, to += 16) {
		__m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
		__m128i swapped = _mm_or_si128(_mm_and_si128(v, kept),
			_mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
				_mm_slli_epi32(_mm_and_si128(v, low), 16)));
		_mm_storeu_si128(reinterpret_cast<__m128i*>(to), swapped);
	}
#endif
	// Both pointers have moved along with x, so this takes the last 0 to 3 pixels, or the whole
	// row without SSE2.
	SwapRedBlueRowScalar(from, to, count - x);
}

// A whole-number float held to a column or row 0 .. count - 1; NaN gives 0.
static int
ClampIndex(float value, int count)
{
	// Written as a negation because comparisons with NaN are false. Both limits are tested before
	// the cast, since converting a float outside the range of int is undefined.
	if (!(value > 0.0f))
		return 0;
	if (value >= float(count - 1))
		return count - 1;
	return int(value);
}

static uint8_t
Channel(uint32_t word, int shift)
{
	return uint8_t(word >> shift);
}

// Whole coordinates hit a pixel exactly. At x = 2.25 in a bitmap 4 wide, columns 2 and 3 are mixed
// with weights 0.75 and 0.25; at x = 3.5 both columns are clamped to 3.
uint32_t
SampleBitmapBilinear(const QE_BitmapInfo* bitmap, float x, float y)
{
	if (!Is32Bit(bitmap))
		return 0;
	float floorX = std::floor(x);
	float floorY = std::floor(y);
	int x0 = ClampIndex(floorX, bitmap->fWidth);
	int x1 = ClampIndex(floorX + 1.0f, bitmap->fWidth);
	int y0 = ClampIndex(floorY, bitmap->fHeight);
	int y1 = ClampIndex(floorY + 1.0f, bitmap->fHeight);
	// Taken after the clamping: beyond an edge both samples are the same pixel,
	// so the fraction no longer matters.
	float fx = x - float(x0);
	float fy = y - float(y0);

	const uint8_t* top = RowAddress(*bitmap, y0);
	const uint8_t* bottom = RowAddress(*bitmap, y1);
	uint32_t s00 = LoadPixel32(top + x0 * 4);
	uint32_t s01 = LoadPixel32(top + x1 * 4);
	uint32_t s10 = LoadPixel32(bottom + x0 * 4);
	uint32_t s11 = LoadPixel32(bottom + x1 * 4);

	float topAlpha = Channel(s00, 24) + fx * (float(Channel(s01, 24)) - Channel(s00, 24));
	// Answers a plain 0 here, so the colour stored in transparent pixels is not passed on.
	if (topAlpha == 0.0f && Channel(s10, 24) == 0 && Channel(s11, 24) == 0)
		return 0;

	uint32_t result = 0;
	for (int shift = 0; shift < 32; shift += 8) {
		float upper = Channel(s00, shift) + fx * (float(Channel(s01, shift)) - Channel(s00, shift));
		float lower = Channel(s10, shift) + fx * (float(Channel(s11, shift)) - Channel(s10, shift));
		// The rows are mixed after the columns: upper 100 and lower 200 with fy 0.25 give 125.
		// Alpha goes through the same loop as the colours.
		result |= uint32_t(RoundToByte(upper + fy * (lower - upper))) << shift;
	}
	return result;
}

// Describes a part of bitmap without copying pixels, so out is valid only as long as they are. The
// edges of rect are inclusive, and out keeps the row bytes of the whole bitmap. On QE_BAD_ARGUMENT
// out describes the whole bitmap.
int
GetSubBitmap(QE_BitmapInfo* bitmap, QE_Rect* rect, QE_BitmapInfo* out)
{
	// Must come before the copy: out takes over the row bytes, and the offset below needs them.
	// Derived later from the narrower part they would be too small.
	FixRowBytes(bitmap);
	*out = *bitmap;
	QE_Rect bounds(0, 0, bitmap->fWidth - 1, bitmap->fHeight - 1);
	if (!bounds.ClipRect(*rect))
		return QE_BAD_ARGUMENT;
	// With 400 row bytes and 4 bytes per pixel, left 10 and top 2 give 2 * 400 + 10 * 4 = 840. The
	// ptrdiff_t casts keep the products from being computed in 32 bits on 64-bit systems.
	if (bitmap->fData != nullptr)
		out->fData = bitmap->fData + ptrdiff_t(rect->top) * bitmap->fRowBytes
			+ ptrdiff_t(rect->left) * bitmap->fBytesPerPixel;
	out->fWidth = rect->Width();
	out->fHeight = rect->Height();
	return QE_OK;
}

// Takes 0 to mean rows packed without padding; other values, negative ones too, are kept. A
// description that uses 0 to repeat one row, as PsdWriter::Finish builds, would lose that meaning
// here.
void
FixRowBytes(QE_BitmapInfo* bitmap)
{
	if (bitmap->fRowBytes == 0)
		bitmap->fRowBytes = bitmap->fBytesPerPixel * bitmap->fWidth;
}
