/*
 * Builds bitmap memory in two blocks, a header with its colour table or masks and the pixel
 * section, and describes the same pixels twice. The section fields give the padded, bottom-up
 * storage, while the inherited fInfo starts at the last stored row and steps backwards, so drawing
 * code meets the top row first. Allocate releases the old blocks, checks the shape, obtains both
 * blocks and only then fills in the descriptions. Free resets both views together, since
 * fInfo.fData points into the section.
 */
#include "gui/qe_screenbuffer.h"

#include <cstring>
#include <limits>
#include <new>

#include "core/qe_palette.h"
#include "core/qe_status.h"
#include "platform/host_memory.h"

static const int kHeaderSize = 40;

static int
BytesPerPixelOf(int depth)
{
	switch (depth) {
		case 8: return 1;
		case 15: return 2;
		case 16: return 2;
		case 24: return 3;
		case 32: return 4;
		default: return 0;
	}
}

static void
Put16(uint8_t* at, uint32_t value)
{
	// Bytes go out low first whatever the host's own byte order; bits above the low 16 are
	// dropped, which Put32 relies on.
	at[0] = uint8_t(value);
	at[1] = uint8_t(value >> 8);
}

static void
Put32(uint8_t* at, uint32_t value)
{
	Put16(at, value);
	Put16(at + 2, value >> 16);
}

// After the header: 256 palette entries (blue, green, red, 0) at depth 8,
// three channel masks at depths 15 and 16, nothing otherwise.
static int
TableBytesOf(int depth)
{
	if (depth == 8)
		return 256 * 4;
	if (depth == 15 || depth == 16)
		return 3 * 4;
	return 0;
}

static void
FillHeader(uint8_t* header, int paddedWidth, int height, int depth, int bytesPerPixel)
{
	bool sixteenBit = depth == 15 || depth == 16;
	Put32(header + 0, kHeaderSize);
	Put32(header + 4, uint32_t(paddedWidth));
	Put32(header + 8, uint32_t(height));	// positive: rows stored bottom-up
	Put16(header + 12, 1);
	// Depth 15 is also stored as 16 bits per pixel; only the masks below tell 5-5-5 from 5-6-5.
	Put16(header + 14, sixteenBit ? 16 : uint32_t(depth));
	Put32(header + 16, sixteenBit ? 3 : 0);	// bit fields, or plain RGB
	Put32(header + 20, uint32_t(bytesPerPixel) * uint32_t(paddedWidth) * uint32_t(height));

	uint8_t* table = header + kHeaderSize;
	if (depth == 8) {
		const QE_Palette& palette = DefaultPalette();
		for (int i = 0; i < 256; i++) {
			// Without a valid palette every entry becomes black.
			uint32_t argb = palette.IsValid() ? palette.fColors[i] : 0;
			table[i * 4 + 0] = uint8_t(argb);
			table[i * 4 + 1] = uint8_t(argb >> 8);
			table[i * 4 + 2] = uint8_t(argb >> 16);
			table[i * 4 + 3] = 0;
		}
	} else if (depth == 15) {
		Put32(table + 0, 0x7C00);
		Put32(table + 4, 0x03E0);
		Put32(table + 8, 0x001F);
	} else if (depth == 16) {
		Put32(table + 0, 0xF800);
		Put32(table + 4, 0x07E0);
		Put32(table + 8, 0x001F);
	}
}

QE_ScreenBuffer::~QE_ScreenBuffer()
{
	QE_ScreenBuffer::Free();
}

int
QE_ScreenBuffer::Allocate(int width, int height, int depth)
{
	if (IsValid() && width == fInfo.fWidth && height == fInfo.fHeight
			&& depth == fInfo.fDepth)
		return QE_OK;

	// Released before the arguments are checked, so a refused shape also leaves the buffer empty.
	Free();
	int bytesPerPixel = BytesPerPixelOf(depth);
	if (width <= 0 || height <= 0 || bytesPerPixel == 0)
		return QE_BAD_ARGUMENT;

	// A section the header's 32-bit fields cannot describe is refused like
	// one the system will not make.
	int64_t paddedWidth = (int64_t(width) + 3) & ~int64_t(3);
	// Rounding the width up to a multiple of four pixels keeps every row a multiple of four bytes:
	// width 5 at depth 24 pads to 8 pixels, or 24 bytes.
	int64_t rowBytes = paddedWidth * bytesPerPixel;
	int64_t imageBytes = rowBytes * height;
	if (rowBytes > std::numeric_limits<int32_t>::max()
			|| imageBytes > std::numeric_limits<int32_t>::max())
		return QE_READ_FAILED;

	int headerBytes = kHeaderSize + TableBytesOf(depth);
	fHeader = new (std::nothrow) uint8_t[headerBytes]();
	fSection = HostAllocatePixels(size_t(imageBytes));
	// Either block may be the one that failed; Free releases the other.
	if (fHeader == nullptr || fSection == nullptr) {
		Free();
		return QE_READ_FAILED;
	}
	fHeaderBytes = headerBytes;
	FillHeader(fHeader, int(paddedWidth), height, depth, bytesPerPixel);
	fSectionWidth = int(paddedWidth);
	fSectionHeight = height;
	fSectionRowBytes = int(rowBytes);

	// The top row of the image is the last stored row.
	fInfo.fWidth = width;
	fInfo.fHeight = height;
	fInfo.fDepth = depth;
	fInfo.fBytesPerPixel = bytesPerPixel;
	fInfo.fRowBytes = -int32_t(rowBytes);
	// With 3 rows of 24 bytes, fData is the section plus 48; steps of -24 then reach offsets 24
	// and 0, the bottom row.
	fInfo.fData = fSection + size_t(rowBytes) * size_t(height - 1);
	return QE_OK;
}

void
QE_ScreenBuffer::Free()
{
	delete[] fHeader;
	HostFreePixels(fSection);
	fHeader = nullptr;
	fSection = nullptr;
	fHeaderBytes = 0;
	fSectionWidth = fSectionHeight = fSectionRowBytes = 0;
	// Cleared before the base's Free runs, because the pointer led into the section just released.
	fInfo.fData = nullptr;
	QE_PixelBuffer::Free();
}
