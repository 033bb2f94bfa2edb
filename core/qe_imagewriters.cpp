// The uncompressed writers of the built-in module: 24-bit BMP and 32-bit Targa.
#include "core/qe_builtincodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/qe_bitmapinfo.h"

// Both writers step through the source 4 bytes at a time, so any other depth is refused, as is an
// empty image.
static bool
IsWritableSource(const QE_BitmapInfo* source)
{
	return source != nullptr && source->fBytesPerPixel == 4 && source->fData != nullptr
		&& source->fWidth > 0 && source->fHeight > 0;
}

static void
PutLE16(uint8_t* p, unsigned value)
{
	p[0] = uint8_t(value);
	p[1] = uint8_t(value >> 8);
}

// Low half first, so 0x12345678 is stored as 78 56 34 12 whatever the byte order of the machine.
static void
PutLE32(uint8_t* p, uint32_t value)
{
	PutLE16(p, value & 0xFFFF);
	PutLE16(p + 2, value >> 16);
}

static const ptrdiff_t kMaxBmpFileSize = 0xFFFFFFFF;
static const uint8_t kTargaTopLeft = 0x20;
static const uint8_t kTargaAlphaBits = 8;

bool
BmpWrite(FILE* file, const QE_BitmapInfo* source)
{
	if (file == nullptr || !IsWritableSource(source))
		return false;
	// BMP rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes of pixels, and (15
	// + 3) & ~3 makes 16.
	size_t rowBytes = (size_t(source->fWidth) * 3 + 3) & ~size_t(3);
	if (ptrdiff_t(54 + rowBytes * size_t(source->fHeight)) > kMaxBmpFileSize)
		return false;	// the size fields would overflow
	std::unique_ptr<uint8_t[]> row(new (std::nothrow) uint8_t[rowBytes]);
	if (row == nullptr)
		return false;

	uint8_t header[54] = {};
	header[0] = 'B';
	header[1] = 'M';
	PutLE32(header + 2, uint32_t(54 + rowBytes * size_t(source->fHeight)));
	// Pixels start after the 14-byte file header and the 40-byte info header; fields left at zero
	// include the compression, meaning none.
	PutLE32(header + 10, 54);
	PutLE32(header + 14, 40);
	PutLE32(header + 18, uint32_t(source->fWidth));
	PutLE32(header + 22, uint32_t(source->fHeight));	// positive: bottom row first
	PutLE16(header + 26, 1);
	PutLE16(header + 28, 24);
	bool written = fwrite(header, 1, sizeof header, file) == sizeof header;

	memset(row.get(), 0, rowBytes);	// the padding stays zero
	for (int y = source->fHeight - 1; y >= 0 && written; y--) {
		const uint8_t* in = source->fData + ptrdiff_t(y) * source->fRowBytes;
		uint8_t* out = row.get();
		for (int x = 0; x < source->fWidth; x++, in += 4, out += 3)
			memcpy(out, in, 3);	// blue, green, red; alpha dropped
		written = fwrite(row.get(), 1, rowBytes, file) == rowBytes;
	}
	return written;
}

bool
TargaWrite(FILE* file, const QE_BitmapInfo* source)
{
	// The header holds each side in 16 bits, so a larger image is refused instead of having its
	// size cut off.
	if (file == nullptr || !IsWritableSource(source) || source->fWidth > 0xFFFF
			|| source->fHeight > 0xFFFF)
		return false;
	uint8_t header[18] = {};
	// Type 2 is uncompressed true colour; the zero bytes before and after it declare no ID text
	// and no colour map.
	header[2] = 2;
	PutLE16(header + 12, unsigned(source->fWidth));
	PutLE16(header + 14, unsigned(source->fHeight));
	header[16] = 32;
	// Top-left origin and 8 attribute bits: the fourth byte of every pixel is
	// its alpha, which other programs otherwise take for padding.
	header[17] = kTargaTopLeft | kTargaAlphaBits;
	bool written = fwrite(header, 1, sizeof header, file) == sizeof header;
	// Source pixels already lie in Targa order (blue, green, red, alpha), so rows go out without
	// conversion; the count covers the pixels alone and leaves out any padding that fRowBytes
	// includes.
	size_t rowBytes = size_t(source->fWidth) * 4;
	for (int y = 0; y < source->fHeight && written; y++) {
		const uint8_t* in = source->fData + ptrdiff_t(y) * source->fRowBytes;
		written = fwrite(in, 1, rowBytes, file) == rowBytes;
	}
	return written;
}
