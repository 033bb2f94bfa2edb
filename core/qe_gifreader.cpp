// The GIF row reader: the first image of the file, LZW-decoded, interlaced or not.
// Damaged or missing image data never fail the read: the image is always
// delivered at full size, missing pixels taking colour-map entry 0.
#include "core/qe_imagerowreader.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

const int kMaxCodeBits = 12;
const int kTableSize = 1 << kMaxCodeBits;

class GifReader : public ImageRowReader {
public:
	explicit GifReader(FILE* file) : ImageRowReader(file) {}

	bool Start() override;
	bool NextRow(uint8_t* row) override;

private:
	bool ReadColorMap(int entries);
	bool SkipSubBlocks();
	bool FindImage();
	void InitLzw(int codeSize);
	void ResetTable();
	int NextDataByte();		// -1 when the data sub-blocks are used up
	int GetCode();
	int LzwByte();
	int EndData();
	uint8_t PixelIndex();
	bool LoadInterlaced();
	int StoredRow(int displayRow) const;

	uint8_t fMap[256][3] = {};	// red, green, blue; entries beyond the file's map are 0
	bool fInterlaced = false;
	std::unique_ptr<uint8_t[]> fImage;	// interlaced images: indices in file row order

	// LZW decoder state.
	int fInputCodeSize = 0;
	int fClearCode = 0;
	int fEndCode = 0;
	int fCodeSize = 0;
	int fLimitCode = 0;		// 2^fCodeSize
	int fMaxCode = 0;		// the next free table entry
	int fOldCode = 0;
	int fFirstCode = 0;
	bool fFirstTime = true;
	bool fOutOfBlocks = false;
	bool fEnded = false;		// the end code was read: every further value is 0
	uint32_t fBitBuffer = 0;
	int fBitCount = 0;
	uint8_t fBlock[255] = {};
	int fBlockLength = 0;
	int fBlockPosition = 0;
	uint16_t fHead[kTableSize] = {};	// prefix code of each entry
	uint8_t fTail[kTableSize] = {};		// last byte of each entry
	uint8_t fStack[kTableSize + 1] = {};
	int fStackTop = 0;
};

}	// namespace

bool
GifReader::ReadColorMap(int entries)
{
	for (int i = 0; i < entries; i++) {
		if (!ReadBytes(fMap[i], 3))
			return false;
	}
	return true;
}

bool
GifReader::SkipSubBlocks()
{
	for (;;) {
		uint8_t length = 0;
		if (!ReadByte(&length))
			return false;
		if (length == 0)
			return true;
		if (!Skip(length))
			return false;
	}
}

// Walks the blocks up to the first image descriptor. Extensions are skipped; a
// stray byte is ignored; a trailer before any image refuses the file.
bool
GifReader::FindImage()
{
	for (;;) {
		uint8_t c = 0;
		if (!ReadByte(&c))
			return false;
		if (c == ',')
			return true;
		if (c == ';')
			return false;
		if (c == '!') {
			uint8_t label = 0;
			if (!ReadByte(&label) || !SkipSubBlocks())
				return false;
		}
	}
}

bool
GifReader::Start()
{
	uint8_t header[13];
	if (!ReadBytes(header, 6) || memcmp(header, "GIF", 3) != 0)
		return false;
	// Versions other than 87a and 89a and a non-square aspect are read all the same.
	if (!ReadBytes(header + 6, 7))
		return false;
	uint8_t screenFlags = header[10];
	if ((screenFlags & 0x80) != 0 && !ReadColorMap(2 << (screenFlags & 7)))
		return false;
	if (!FindImage())
		return false;

	uint8_t descriptor[9];
	if (!ReadBytes(descriptor, sizeof descriptor))
		return false;
	uint8_t flags = descriptor[8];
	fInterlaced = (flags & 0x40) != 0;
	if ((flags & 0x80) != 0) {
		memset(fMap, 0, sizeof fMap);
		if (!ReadColorMap(2 << (flags & 7)))
			return false;
	}
	if (!SetImageSize(GetLE16(descriptor + 4), GetLE16(descriptor + 6), 3))
		return false;
	uint8_t codeSize = 0;
	if (!ReadByte(&codeSize) || codeSize < 2 || codeSize > 11)
		return false;
	InitLzw(codeSize);
	return true;
}

void
GifReader::InitLzw(int codeSize)
{
	fInputCodeSize = codeSize;
	fClearCode = 1 << codeSize;
	fEndCode = fClearCode + 1;
	fFirstTime = true;
	fOutOfBlocks = false;
	fEnded = false;
	fBitBuffer = 0;
	fBitCount = 0;
	fBlockLength = 0;
	fBlockPosition = 0;
	fStackTop = 0;
	for (int i = 0; i < fClearCode; i++) {
		fHead[i] = 0;
		fTail[i] = uint8_t(i);
	}
	ResetTable();
}

void
GifReader::ResetTable()
{
	fCodeSize = fInputCodeSize + 1;
	fLimitCode = fClearCode << 1;
	fMaxCode = fClearCode + 2;
	fStackTop = 0;
}

// Bytes of the data sub-blocks in order. A premature end of the file counts as
// the end of the data, like a terminating empty block.
int
GifReader::NextDataByte()
{
	while (fBlockPosition >= fBlockLength) {
		if (fOutOfBlocks)
			return -1;
		uint8_t length = 0;
		if (!ReadByte(&length) || length == 0) {
			fOutOfBlocks = true;
			return -1;
		}
		fBlockLength = 0;
		fBlockPosition = 0;
		while (fBlockLength < length && ReadByte(&fBlock[fBlockLength]))
			fBlockLength++;
		if (fBlockLength < length)
			fOutOfBlocks = true;	// keep the bytes that did arrive
	}
	return fBlock[fBlockPosition++];
}

// The next code, least significant bit first; the end code once the data run out.
int
GifReader::GetCode()
{
	while (fBitCount < fCodeSize) {
		int byte = NextDataByte();
		if (byte < 0)
			return fEndCode;
		fBitBuffer |= uint32_t(byte) << fBitCount;
		fBitCount += 8;
	}
	int code = int(fBitBuffer & ((1u << fCodeSize) - 1));
	fBitBuffer >>= fCodeSize;
	fBitCount -= fCodeSize;
	return code;
}

// The next pixel value of the stream. Codes beyond the next free entry are taken
// as 0; the end code and every value after it are 0.
int
GifReader::LzwByte()
{
	// Bits still in the bit buffer after the end code are padding, not pixels.
	if (fEnded)
		return 0;
	int code = 0;
	if (fFirstTime) {
		fFirstTime = false;
		code = fClearCode;	// shares the set-up with the clear code below
	} else {
		if (fStackTop > 0)
			return fStack[--fStackTop];
		code = GetCode();
	}

	if (code == fClearCode) {
		ResetTable();
		do {
			code = GetCode();
		} while (code == fClearCode);
		if (code == fEndCode)
			return EndData();
		if (code > fClearCode)
			code = 0;	// damaged data: no string is defined yet
		fFirstCode = fOldCode = code;
		return code;
	}
	if (code == fEndCode)
		return EndData();

	int inCode = code;
	if (code >= fMaxCode) {
		// code == fMaxCode is the entry being defined by this very code; anything
		// larger is damage, made harmless so that no loop enters the table.
		if (code > fMaxCode)
			inCode = 0;
		fStack[fStackTop++] = uint8_t(fFirstCode);
		code = fOldCode;
	}
	// Expand the string backwards onto the stack; heads always point at lower
	// entries, and the stack bound keeps a damaged chain from running away.
	while (code >= fClearCode && fStackTop < kTableSize) {
		fStack[fStackTop++] = fTail[code];
		code = fHead[code];
	}
	if (code >= fClearCode)
		code = 0;
	fFirstCode = code;

	if (fMaxCode < kTableSize) {
		fHead[fMaxCode] = uint16_t(fOldCode);
		fTail[fMaxCode] = uint8_t(fFirstCode);
		fMaxCode++;
		if (fMaxCode >= fLimitCode && fCodeSize < kMaxCodeBits) {
			fCodeSize++;
			fLimitCode <<= 1;
		}
	}
	fOldCode = inCode;
	return fFirstCode;
}

// The end code, or the end of the data: the remaining sub-blocks are skipped,
// the bits left in the buffer dropped, and the rest of the image is index 0.
int
GifReader::EndData()
{
	if (!fOutOfBlocks) {
		while (NextDataByte() >= 0) {}
	}
	fOutOfBlocks = true;
	fEnded = true;
	fBitBuffer = 0;
	fBitCount = 0;
	fStackTop = 0;
	return 0;
}

// Raw codes above 255 exist for code sizes of 9 bits and more; they lie outside
// the 256-entry colour map and are taken as 0.
uint8_t
GifReader::PixelIndex()
{
	int value = LzwByte();
	return value > 255 ? 0 : uint8_t(value);
}

bool
GifReader::LoadInterlaced()
{
	size_t total = size_t(Width()) * size_t(Height());
	fImage.reset(new (std::nothrow) uint8_t[total]);
	if (fImage == nullptr)
		return false;
	size_t i = 0;
	while (i < total && !fEnded)
		fImage[i++] = PixelIndex();
	// After the end every index is 0; a large image with little data costs a memset.
	memset(fImage.get() + i, 0, total - i);
	return true;
}

// File row of display row n: the rows of the four interlace passes follow one
// another in the file.
int
GifReader::StoredRow(int n) const
{
	int h = Height();
	int pass1 = (h + 7) / 8;
	int pass2 = (h + 3) / 8;
	int pass3 = (h + 1) / 4;
	if (n % 8 == 0)
		return n / 8;
	if (n % 8 == 4)
		return pass1 + n / 8;
	if (n % 4 == 2)
		return pass1 + pass2 + n / 4;
	return pass1 + pass2 + pass3 + n / 2;
}

bool
GifReader::NextRow(uint8_t* row)
{
	int y = NextRowIndex();
	if (y < 0 || y >= Height())
		return false;
	if (!fInterlaced) {
		int x = 0;
		for (; x < Width() && !fEnded; x++, row += 3)
			memcpy(row, fMap[PixelIndex()], 3);
		for (; x < Width(); x++, row += 3)
			memcpy(row, fMap[0], 3);
		return true;
	}
	if (fImage == nullptr && !LoadInterlaced())
		return false;
	const uint8_t* in = fImage.get() + size_t(StoredRow(y)) * size_t(Width());
	for (int x = 0; x < Width(); x++, row += 3)
		memcpy(row, fMap[in[x]], 3);
	return true;
}

ImageRowReader*
CreateGifReader(FILE* file)
{
	return new (std::nothrow) GifReader(file);
}
