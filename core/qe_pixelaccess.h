// core/qe_pixelaccess.h: small helpers shared by the bitmap operations: pixel
// loads and stores that need no alignment, and the overlap of a source placed on
// a destination.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/qe_bitmapinfo.h"
#include "core/qe_status.h"

inline uint32_t
LoadPixel32(const uint8_t* pixel)
{
	uint32_t word;
	std::memcpy(&word, pixel, 4);
	return word;
}

inline void
StorePixel32(uint8_t* pixel, uint32_t word)
{
	std::memcpy(pixel, &word, 4);
}

inline uint16_t
LoadPixel16(const uint8_t* pixel)
{
	uint16_t word;
	std::memcpy(&word, pixel, 2);
	return word;
}

inline void
StorePixel16(uint8_t* pixel, uint16_t word)
{
	std::memcpy(pixel, &word, 2);
}

// The low bytes of value as a pixel of 1, 2 or 4 bytes.
inline void
StorePixel(uint8_t* pixel, int bytesPerPixel, uint32_t value)
{
	if (bytesPerPixel == 4)
		StorePixel32(pixel, value);
	else if (bytesPerPixel == 2)
		StorePixel16(pixel, uint16_t(value));
	else
		*pixel = uint8_t(value);
}

inline uint8_t*
RowAddress(const QE_BitmapInfo& bitmap, int y)
{
	return bitmap.fData + ptrdiff_t(y) * bitmap.fRowBytes;
}

// The pixels of a source placed with its (0, 0) on destination (x, y) that lie
// inside both: source (srcX + i, srcY + j) lands on destination (dstX + i, dstY + j)
// for 0 <= i < width, 0 <= j < height.
struct QE_Overlap {
	int srcX = 0;
	int srcY = 0;
	int dstX = 0;
	int dstY = 0;
	int width = 0;
	int height = 0;
};

// False when nothing overlaps. Computed in 64 bits, so no position overflows.
inline bool
FindOverlap(int srcWidth, int srcHeight, int dstWidth, int dstHeight, int x, int y,
	QE_Overlap* overlap)
{
	int64_t left = x < 0 ? 0 : x;
	int64_t top = y < 0 ? 0 : y;
	int64_t right = int64_t(x) + srcWidth < dstWidth ? int64_t(x) + srcWidth : dstWidth;
	int64_t bottom = int64_t(y) + srcHeight < dstHeight ? int64_t(y) + srcHeight : dstHeight;
	if (left >= right || top >= bottom)
		return false;
	overlap->dstX = int(left);
	overlap->dstY = int(top);
	overlap->srcX = int(left - x);
	overlap->srcY = int(top - y);
	overlap->width = int(right - left);
	overlap->height = int(bottom - top);
	return true;
}

// QE_OK when both bitmaps have pixels of one size: −4 without pixels, −3 for
// pixels of different sizes.
inline int
CheckBitmapPair(const QE_BitmapInfo* source, const QE_BitmapInfo* destination)
{
	if (source->fData == nullptr || destination->fData == nullptr)
		return QE_NO_PIXELS;
	if (source->fBytesPerPixel != destination->fBytesPerPixel)
		return QE_BAD_ARGUMENT;
	return QE_OK;
}

// Calls blend(source word, destination word) -> new destination word for every
// covered pair of two 32-bit bitmaps; the source rows are already fixed.
template <typename Blend>
void
ForEachCovered(const QE_BitmapInfo& src, const QE_BitmapInfo& dst, int x, int y, Blend blend)
{
	QE_Overlap overlap;
	if (!FindOverlap(src.fWidth, src.fHeight, dst.fWidth, dst.fHeight, x, y, &overlap))
		return;
	for (int j = 0; j < overlap.height; j++) {
		const uint8_t* from = RowAddress(src, overlap.srcY + j) + ptrdiff_t(overlap.srcX) * 4;
		uint8_t* to = RowAddress(dst, overlap.dstY + j) + ptrdiff_t(overlap.dstX) * 4;
		for (int i = 0; i < overlap.width; i++, from += 4, to += 4)
			StorePixel32(to, blend(LoadPixel32(from), LoadPixel32(to)));
	}
}
