// The BMP row reader: uncompressed 8-bit colour-mapped and 24-bit files with the
// OS/2 1.x (12-byte), Windows (40-byte), OS/2 2.x (64-byte) and Windows V4 and
// V5 (108- and 124-byte) headers.
#include "core/qe_imagerowreader.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

const uint32_t kOs2Header = 12;
const uint32_t kWindowsHeader = 40;
const uint32_t kOs2V2Header = 64;
const uint32_t kV4Header = 108;
const uint32_t kV5Header = 124;

// The headers after the 40-byte one only add fields this reader does not
// need (colour masks, which uncompressed files do not use, colour space and
// profile); their first 40 bytes are the Windows header.
bool
IsWindowsLayout(uint32_t headerSize)
{
	return headerSize == kWindowsHeader || headerSize == kOs2V2Header || headerSize == kV4Header
		|| headerSize == kV5Header;
}

class BmpReader : public ImageRowReader {
public:
	explicit BmpReader(FILE* file) : ImageRowReader(file) {}

	bool Start() override;
	bool NextRow(uint8_t* row) override;

private:
	bool ParseInfoHeader(const uint8_t* header, int headerSize, int64_t* width,
		int64_t* height, int* colorsUsed);
	bool ReadColorMap(int entries, int entrySize);
	bool ReadImage();

	std::unique_ptr<uint8_t[]> fImage;	// the file's rows, bottom row first
	int64_t fFileRowBytes = 0;			// padded to a multiple of 4
	int fBits = 0;						// 8 or 24
	int fMapLength = 0;
	uint8_t fMap[256][3] = {};			// red, green, blue
};

}	// namespace

bool
BmpReader::ParseInfoHeader(const uint8_t* header, int headerSize, int64_t* width,
	int64_t* height, int* colorsUsed)
{
	int planes = 0;
	int compression = 0;
	// header points at the header-size field; every size field is little-endian.
	if (headerSize == int(kOs2Header)) {
		*width = GetLE16(header + 4);
		*height = GetLE16(header + 6);
		planes = int(GetLE16(header + 8));
		fBits = int(GetLE16(header + 10));
		*colorsUsed = 0;
	} else if (IsWindowsLayout(uint32_t(headerSize))) {
		*width = int32_t(GetLE32(header + 4));
		*height = int32_t(GetLE32(header + 8));
		planes = int(GetLE16(header + 12));
		fBits = int(GetLE16(header + 14));
		compression = int(GetLE32(header + 16));
		*colorsUsed = int32_t(GetLE32(header + 32));
	} else {
		return false;
	}
	return (fBits == 8 || fBits == 24) && planes == 1 && compression == 0;
}

bool
BmpReader::ReadColorMap(int entries, int entrySize)
{
	for (int i = 0; i < entries; i++) {
		uint8_t entry[4];
		if (!ReadBytes(entry, size_t(entrySize)))
			return false;
		fMap[i][0] = entry[2];
		fMap[i][1] = entry[1];
		fMap[i][2] = entry[0];
	}
	fMapLength = entries;
	return true;
}

bool
BmpReader::Start()
{
	uint8_t fileHeader[14];
	if (!ReadBytes(fileHeader, sizeof fileHeader) || fileHeader[0] != 'B' || fileHeader[1] != 'M')
		return false;
	int64_t dataOffset = GetLE32(fileHeader + 10);

	uint8_t header[kV5Header];
	if (!ReadBytes(header, 4))
		return false;
	uint32_t headerSize = GetLE32(header);
	if (headerSize < kOs2Header || headerSize > kV5Header
			|| !ReadBytes(header + 4, headerSize - 4))
		return false;
	int64_t width = 0;
	int64_t height = 0;
	int colorsUsed = 0;
	if (!ParseInfoHeader(header, int(headerSize), &width, &height, &colorsUsed))
		return false;
	if (!SetImageSize(width, height, 3))
		return false;

	int64_t mapBytes = 0;
	if (fBits == 8) {
		int entries = colorsUsed <= 0 ? 256 : colorsUsed;
		if (entries > 256)
			return false;
		int entrySize = headerSize == kOs2Header ? 3 : 4;
		if (!ReadColorMap(entries, entrySize))
			return false;
		mapBytes = int64_t(entries) * entrySize;
	}
	if (!Skip(dataOffset - 14 - int64_t(headerSize) - mapBytes))
		return false;
	return ReadImage();
}

// Reads every row before any is delivered, since the file stores them bottom-up.
// A colour-map index beyond the map refuses the file.
bool
BmpReader::ReadImage()
{
	int bytesPerPixel = fBits / 8;
	fFileRowBytes = (int64_t(Width()) * bytesPerPixel + 3) & ~int64_t(3);
	int64_t total = fFileRowBytes * Height();
	if (total > Remaining())
		return false;	// the file ends before its pixels do
	fImage.reset(new (std::nothrow) uint8_t[size_t(total)]);
	if (fImage == nullptr || !ReadBytes(fImage.get(), size_t(total)))
		return false;
	if (fBits == 8) {
		for (int y = 0; y < Height(); y++) {
			const uint8_t* row = fImage.get() + y * fFileRowBytes;
			for (int x = 0; x < Width(); x++) {
				if (row[x] >= fMapLength)
					return false;
			}
		}
	}
	return true;
}

bool
BmpReader::NextRow(uint8_t* row)
{
	int y = NextRowIndex();
	if (fImage == nullptr || y < 0 || y >= Height())
		return false;
	const uint8_t* in = fImage.get() + int64_t(Height() - 1 - y) * fFileRowBytes;
	if (fBits == 24) {
		for (int x = 0; x < Width(); x++, in += 3, row += 3) {
			row[0] = in[2];
			row[1] = in[1];
			row[2] = in[0];
		}
	} else {
		for (int x = 0; x < Width(); x++, row += 3)
			memcpy(row, fMap[in[x]], 3);
	}
	return true;
}

ImageRowReader*
CreateBmpReader(FILE* file)
{
	return new (std::nothrow) BmpReader(file);
}
