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
