/*
 * Reduces 32-bit pixels to 16-bit words or palette indices, and expands palette indices to 32-bit
 * colours. Each conversion first passes PreparePair, which checks both bitmaps and hands back
 * copies that the row loops then work on. The two 16-bit reductions share one loop and differ in
 * how they pack a word. The palette reduction looks colours up in an inverse table, either pixel
 * by pixel or while carrying errors between two row buffers. The offset table is shared by all
 * threads, but each call keeps its own position in it.
 */
#include "core/qe_dither.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_palette.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_random.h"
#include "core/qe_status.h"

enum { kOffsetCount = 370 };

static uint8_t sOffsets[kOffsetCount];
static std::once_flag sOffsetsOnce;

// Each entry is trunc(random / 32767 * 8), with the factor held as a float.
static void
FillOffsets()
{
	for (uint8_t& offset : sOffsets) {
		// A random value of 32767 scales to about 8, one past the largest offset, hence the cap at
		// 7.
		int value = int(float(NextRandom()) * 0.00003051851f * 8.0f);
		offset = uint8_t(value > 7 ? 7 : value);
	}
}

// Hands out the offset table's entries in order, wrapping after the last.
class OffsetWalk {
public:
	OffsetWalk()
	{
		// Threads that arrive during the first fill wait here until it is done, so Next can read
		// the table without a lock.
		std::call_once(sOffsetsOnce, FillOffsets);
	}

	int Next()
	{
		int offset = sOffsets[fNext];
		if (++fNext == kOffsetCount)
			fNext = 0;
		return offset;
	}

private:
	int fNext = 0;
};

// Checks a source and destination of the given pixel sizes and copies them with
// explicit row bytes.
static int
PreparePair(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, int sourceBytes,
	int destinationBytes, QE_BitmapInfo* src, QE_BitmapInfo* dst)
{
	if (source->fData == nullptr || destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (source->fBytesPerPixel != sourceBytes || destination->fBytesPerPixel != destinationBytes)
		return QE_BAD_ARGUMENT;
	// The loops run over the source's size; a larger destination keeps its extra columns and rows
	// untouched.
	if (destination->fWidth < source->fWidth || destination->fHeight < source->fHeight)
		return QE_BAD_ARGUMENT;
	*src = *source;
	*dst = *destination;
	FixRowBytes(src);
	FixRowBytes(dst);
	return QE_OK;
}

// Keeps a raised channel inside its byte: 250 + 7 = 257 would give 32 after >> 3, which spills
// into the neighbouring field of a packed word or table index.
static int
CapAt255(int value)
{
	return value > 255 ? 255 : value;
}

// Shared loop of the two 16-bit reductions; pack(r, g, b, a) gives the word.
template <typename Pack>
static int
DitherTo16(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, bool dither, Pack pack)
{
	QE_BitmapInfo src;
	QE_BitmapInfo dst;
	int status = PreparePair(source, destination, 4, 2, &src, &dst);
	if (status != QE_OK)
		return status;
	OffsetWalk offsets;
	for (int y = 0; y < src.fHeight; y++) {
		const uint8_t* from = RowAddress(src, y);
		uint8_t* to = RowAddress(dst, y);
		for (int x = 0; x < src.fWidth; x++, from += 4, to += 2) {
			uint32_t word = LoadPixel32(from);
			int r = (word >> 16) & 0xFF;
			int g = (word >> 8) & 0xFF;
			int b = word & 0xFF;
			// Each channel takes its own offset and the walk runs on across rows. As 370 is not a
			// multiple of 3, the channels change entries after a wrap: pixel 123 takes entry 369
			// for red, then 0 and 1. Alpha is never offset.
			if (dither) {
				r = CapAt255(r + offsets.Next());
				g = CapAt255(g + offsets.Next());
				b = CapAt255(b + offsets.Next());
			}
			StorePixel16(to, pack(r, g, b, int(word >> 24)));
		}
	}
	return QE_OK;
}

int
DitherTo555(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, bool dither)
{
	return DitherTo16(source, destination, dither, [](int r, int g, int b, int a) {
		// Red 255, green 128, blue 0, alpha 255 gives 0x7C00 | 0x0200 | 0x8000 = 0xFE00.
		return uint16_t((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3) | (a >= 128 ? 0x8000 : 0));
	});
}

int
DitherTo565(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, bool dither)
{
	return DitherTo16(source, destination, dither, [](int r, int g, int b, int) {
		return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
	});
}

static const QE_Palette*
PaletteOrDefault(const QE_Palette* palette)
{
	return palette != nullptr ? palette : &DefaultPalette();
}

// The top five bits of each channel form an index of 0 to 32767, so the channels must already lie
// in 0..255.
static int
InverseIndex(const QE_Palette& palette, int r, int g, int b)
{
	return palette.fInverse[(r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)];
}

static uint32_t
PaletteColor(const QE_Palette& palette, int index)
{
	return index < palette.fCount ? palette.fColors[index] : 0;
}

// The index written for an opaque enough pixel: 0 is kept for transparent ones.
static uint8_t
OpaqueIndex(int index)
{
	return uint8_t(index == 0 ? 1 : index);
}

// floor(value / 16): the error shares are arithmetic shifts, also when negative.
static int
ShiftDown4(int value)
{
	// Plain division would round towards zero: -1 must give -1, not 0, and -17 gives -(32 >> 4) =
	// -2.
	return value >= 0 ? value >> 4 : -((-value + 15) >> 4);
}

// Overwrites the whole row, so errors left from the buffer's earlier use vanish. The row must hold
// three ints per pixel.
static void
LoadRow(const QE_BitmapInfo& src, int y, std::vector<int>* row)
{
	const uint8_t* from = RowAddress(src, y);
	for (int x = 0; x < src.fWidth; x++, from += 4) {
		uint32_t word = LoadPixel32(from);
		(*row)[size_t(x) * 3] = (word >> 16) & 0xFF;
		(*row)[size_t(x) * 3 + 1] = (word >> 8) & 0xFF;
		(*row)[size_t(x) * 3 + 2] = word & 0xFF;
	}
}

// One interior pixel: looks up its clamped colour and spreads each channel's
// error right in the current row and below-left, below and below-right.
static int
DiffusePixel(const QE_Palette& palette, int x, std::vector<int>* current, std::vector<int>* next)
{
	int* here = &(*current)[size_t(x) * 3];
	int value[3];
	// Errors received from neighbours can push a channel below 0 or above 255.
	for (int c = 0; c < 3; c++)
		value[c] = here[c] < 0 ? 0 : CapAt255(here[c]);
	int index = InverseIndex(palette, value[0], value[1], value[2]);
	uint32_t color = PaletteColor(palette, index);
	int chosen[3] = {int(color >> 16) & 0xFF, int(color >> 8) & 0xFF, int(color) & 0xFF};
	int* below = &(*next)[size_t(x) * 3];
	for (int c = 0; c < 3; c++) {
		// The error is measured from the clamped value. An error of 10 sends 4 right and 1, 3 and
		// 0 below; the 2 lost in rounding are not passed on. Writing to x - 1 and x + 1 is why the
		// caller keeps to interior columns.
		int error = value[c] - chosen[c];
		here[3 + c] += ShiftDown4(error * 7);
		below[c - 3] += ShiftDown4(error * 3);
		below[c] += ShiftDown4(error * 5);
		below[3 + c] += ShiftDown4(error);
	}
	return index;
}

static void
DiffuseToPalette(const QE_BitmapInfo& src, const QE_BitmapInfo& dst, const QE_Palette& palette)
{
	int width = src.fWidth;
	int height = src.fHeight;
	std::vector<int> current(size_t(width) * 3);
	std::vector<int> next(size_t(width) * 3);
	OffsetWalk offsets;
	for (int y = 0; y < height; y++) {
		// On entering a middle row, next already holds that row plus the errors from above, so it
		// becomes current and the spent buffer takes the row after. The last row needs no swap,
		// since it reads its pixels straight from the source.
		if (y == 0) {
			LoadRow(src, 0, &current);
			if (height > 1)
				LoadRow(src, 1, &next);
		} else if (y < height - 1) {
			std::swap(current, next);
			LoadRow(src, y + 1, &next);
		}
		const uint8_t* from = RowAddress(src, y);
		uint8_t* to = RowAddress(dst, y);
		for (int x = 0; x < width; x++, from += 4) {
			uint32_t word = LoadPixel32(from);
			int index;
			// Border pixels use the source colour without any diffused error, and one offset
			// serves all three channels. A bitmap under three pixels wide or two high takes this
			// path throughout.
			if (x > 0 && x < width - 1 && y < height - 1) {
				index = DiffusePixel(palette, x, &current, &next);
			} else {
				int offset = offsets.Next();
				index = InverseIndex(palette, CapAt255(int((word >> 16) & 0xFF) + offset),
					CapAt255(int((word >> 8) & 0xFF) + offset), CapAt255(int(word & 0xFF) + offset));
			}
			// Alpha is tested only after the lookup, so a transparent interior pixel still passes
			// its error on.
			to[x] = (word >> 24) < 128 ? 0 : OpaqueIndex(index);
		}
	}
}

int
DitherToPalette(const QE_BitmapInfo* source, const QE_BitmapInfo* destination, bool dither,
	const QE_Palette* palette)
{
	QE_BitmapInfo src;
	QE_BitmapInfo dst;
	int status = PreparePair(source, destination, 4, 1, &src, &dst);
	if (status != QE_OK)
		return status;
	const QE_Palette& colors = *PaletteOrDefault(palette);
	if (!colors.IsValid() || colors.fColors == nullptr || colors.fInverse == nullptr)
		return QE_READ_FAILED;
	if (dither) {
		DiffuseToPalette(src, dst, colors);
		return QE_OK;
	}
	for (int y = 0; y < src.fHeight; y++) {
		const uint8_t* from = RowAddress(src, y);
		uint8_t* to = RowAddress(dst, y);
		for (int x = 0; x < src.fWidth; x++, from += 4) {
			uint32_t word = LoadPixel32(from);
			int index = InverseIndex(colors, (word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF);
			to[x] = (word >> 24) < 128 ? 0 : OpaqueIndex(index);
		}
	}
	return QE_OK;
}

int
PaletteToARGB(const QE_BitmapInfo* source, const QE_BitmapInfo* destination,
	const QE_Palette* palette)
{
	QE_BitmapInfo src;
	QE_BitmapInfo dst;
	int status = PreparePair(source, destination, 1, 4, &src, &dst);
	if (status != QE_OK)
		return status;
	const QE_Palette& colors = *PaletteOrDefault(palette);
	// Expansion never searches for a colour, so a palette without an inverse table is accepted
	// here.
	if (!colors.IsValid() || colors.fColors == nullptr)
		return QE_READ_FAILED;
	for (int y = 0; y < src.fHeight; y++) {
		const uint8_t* from = RowAddress(src, y);
		uint8_t* to = RowAddress(dst, y);
		for (int x = 0; x < src.fWidth; x++, to += 4)
			StorePixel32(to, PaletteColor(colors, from[x]));
	}
	return QE_OK;
}
