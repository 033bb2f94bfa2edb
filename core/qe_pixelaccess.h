// core/qe_pixelaccess.h: small helpers shared by the bitmap operations: pixel
// loads and stores that need no alignment, and the overlap of a source placed on
// a destination.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/qe_bitmapinfo.h"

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
