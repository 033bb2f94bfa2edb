// core/qe_bitmapinfo.h: QE_BitmapInfo, the non-owning description of a block of
// pixels that every bitmap operation, codec and rasterizer takes.
#pragma once

#include <cstdint>

// Pixel (x, y) lives at fData + x * fBytesPerPixel + y * fRowBytes. A negative
// fRowBytes describes storage whose rows run bottom-up: fData then points at the
// last stored row, so clients still address rows top-down. Nothing checks bounds.
// Pixel forms: 8 bits a default-palette index, 15 bits 0RRRRRGGGGGBBBBB, 16 bits
// RRRRRGGGGGGBBBBB, 24 bits three bytes, 32 bits 0xAARRGGBB with straight alpha.
struct QE_BitmapInfo {
	uint8_t* fData = nullptr;	// pixel (0, 0); null means no pixels; not owned
	int32_t fWidth = 0;
	int32_t fHeight = 0;
	int32_t fDepth = 0;			// bits per pixel: 8, 15, 16, 24 or 32
	int32_t fBytesPerPixel = 0;	// 1, 2, 2, 3 or 4
	int32_t fRowBytes = 0;		// bytes from one row to the row below; may be negative
};
