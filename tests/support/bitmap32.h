// tests/support/bitmap32.h: a small 32-bit bitmap over a vector of words, for
// tests of the bitmap operations.
#pragma once

#include <cstdint>
#include <vector>

#include "core/qe_bitmapinfo.h"

struct Bitmap32 {
	Bitmap32(int width, int height, uint32_t fill = 0)
		: fWords(size_t(width) * size_t(height), fill)
	{
		fInfo.fData = reinterpret_cast<uint8_t*>(fWords.data());
		fInfo.fWidth = width;
		fInfo.fHeight = height;
		fInfo.fDepth = 32;
		fInfo.fBytesPerPixel = 4;
		fInfo.fRowBytes = width * 4;
	}

	uint32_t& At(int x, int y) { return fWords[size_t(y) * size_t(fInfo.fWidth) + size_t(x)]; }
	const QE_BitmapInfo* Info() const { return &fInfo; }

	std::vector<uint32_t> fWords;	// exactly width x height, so reading past fails under ASan
	QE_BitmapInfo fInfo;
};

// The channels of a 32-bit word, alpha in the top byte.
inline int AlphaOf(uint32_t word) { return int(word >> 24); }
inline int RedOf(uint32_t word) { return int(word >> 16 & 0xFF); }
inline int GreenOf(uint32_t word) { return int(word >> 8 & 0xFF); }
inline int BlueOf(uint32_t word) { return int(word & 0xFF); }
