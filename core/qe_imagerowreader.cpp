/*
 * Measures the stream once at construction, then counts the bytes that ReadBytes, ReadByte and
 * Skip consume, so Remaining can bound a length without seeking.
 */
#include "core/qe_imagerowreader.h"

#include <cstdint>

ImageRowReader::ImageRowReader(FILE* file)
	:
	fFile(file)
{
	long start = ftell(file);
	if (start >= 0 && fseek(file, 0, SEEK_END) == 0) {
		long end = ftell(file);
		if (end >= start)
			fSize = int64_t(end) - start;
		if (fseek(file, start, SEEK_SET) != 0)
			fSize = -1;
	}
}

ImageRowReader::~ImageRowReader() = default;

bool
ImageRowReader::ReadBytes(void* out, size_t count)
{
	size_t got = fread(out, 1, count, fFile);
	fPosition += int64_t(got);
	return got == count;
}

bool
ImageRowReader::ReadByte(uint8_t* out)
{
	int c = getc(fFile);
	if (c == EOF)
		return false;
	fPosition++;
	*out = uint8_t(c);
	return true;
}

bool
ImageRowReader::Skip(int64_t count)
{
	if (count < 0)
		return false;
	if (count > Remaining())
		return false;
	// Reads and discards instead of seeking, so a stream that cannot seek works too: 600 bytes go
	// as 256, 256 and 88.
	uint8_t scratch[256];
	while (count > 0) {
		size_t step = count > int64_t(sizeof scratch) ? sizeof scratch : size_t(count);
		if (!ReadBytes(scratch, step))
			return false;
		count -= int64_t(step);
	}
	return true;
}

int64_t
ImageRowReader::Remaining() const
{
	if (fSize < 0)
		return INT64_MAX;
	return fSize > fPosition ? fSize - fPosition : 0;
}

bool
ImageRowReader::SetImageSize(int64_t width, int64_t height, int components)
{
	// Bounding each side first keeps the product within 2^56, so the int64_t multiplication cannot
	// overflow.
	if (width <= 0 || height <= 0 || width > kMaxPixels || height > kMaxPixels
			|| width * height > kMaxPixels)
		return false;
	fWidth = int(width);
	fHeight = int(height);
	fComponents = components;
	return true;
}
