// The Targa row reader: colour-mapped, true-colour and greyscale images, plain or
// run-length encoded, stored from any of the four corners (top-down or
// bottom-up, left to right or right to left).
#include "core/qe_imagerowreader.h"

#include <cstring>
#include <memory>
#include <new>

#include "core/qe_round.h"

namespace {

class TargaReader : public ImageRowReader {
public:
	explicit TargaReader(FILE* file) : ImageRowReader(file) {}

	bool Start() override;
	bool NextRow(uint8_t* row) override;

private:
	bool CheckType(int imageType, int colorMapType);
	bool ReadColorMap(const uint8_t* header);
	bool ReadPixel(uint8_t* out);
	bool ReadRawPixel(uint8_t* out);
	bool ReadRow(uint8_t* row);

	int fPixelBytes = 0;	// 1 to 4 bytes per stored pixel
	bool fRunLength = false;
	bool fMapped = false;
	bool fTopDown = false;
	bool fRightToLeft = false;		// rows are stored from their right end
	int fMapLength = 0;
	uint8_t fMap[256][3] = {};		// red, green, blue
	uint8_t fExpand5[32] = {};		// 5-bit value to 8 bits
	int fRawLeft = 0;				// pixels left in the current raw packet
	int fRunLeft = 0;				// repeats left of fRunPixel
	uint8_t fRunPixel[3] = {};		// converted pixel of the current run
	std::unique_ptr<uint8_t[]> fImage;	// bottom-up files: converted rows, top row first
};

}	// namespace

// Image types 1 (colour-mapped), 2 (true colour) and 3 (grey); the run-length
// versions 9, 10 and 11 have been reduced to these already.
bool
TargaReader::CheckType(int imageType, int colorMapType)
{
	switch (imageType) {
		case 1:
			fMapped = true;
			return fPixelBytes == 1 && colorMapType == 1;
		case 2:
			return fPixelBytes >= 2;
		case 3:
			return fPixelBytes == 1;
		default:
			return false;
	}
}

bool
TargaReader::ReadColorMap(const uint8_t* header)
{
	int origin = int(GetLE16(header + 3));
	int length = int(GetLE16(header + 5));
	int entryBits = header[7];
	if (length == 0)
		return header[1] == 0;	// a colour-map type of 1 needs a map
	if (length > 256 || origin != 0 || entryBits != 24)
		return false;
	for (int i = 0; i < length; i++) {
		uint8_t entry[3];
		if (!ReadBytes(entry, 3))
			return false;
		fMap[i][0] = entry[2];
		fMap[i][1] = entry[1];
		fMap[i][2] = entry[0];
	}
	fMapLength = length;
	return true;
}

bool
TargaReader::Start()
{
	uint8_t header[18];
	if (!ReadBytes(header, sizeof header))
		return false;
	int colorMapType = header[1];
	int imageType = header[2];
	int bits = header[16] == 15 ? 16 : header[16];
	uint8_t descriptor = header[17];
	if (colorMapType > 1 || (bits != 8 && bits != 16 && bits != 24 && bits != 32)
			|| (descriptor & 0xC0) != 0)
		return false;
	fPixelBytes = bits / 8;
	if (imageType > 8) {
		fRunLength = true;
		imageType -= 8;
	}
	if (!CheckType(imageType, colorMapType))
		return false;
	if (!SetImageSize(GetLE16(header + 12), GetLE16(header + 14), imageType == 3 ? 1 : 3))
		return false;
	fTopDown = (descriptor & 0x20) != 0;
	fRightToLeft = (descriptor & 0x10) != 0;
	if (!Skip(header[0]) || !ReadColorMap(header))
		return false;

	// Refuse a file too short for its pixels before anything is allocated: plain
	// data need every byte, a run-length packet covers at most 128 pixels.
	int64_t pixels = int64_t(Width()) * Height();
	int64_t needed = fRunLength ? (pixels + 127) / 128 * (1 + fPixelBytes) : pixels * fPixelBytes;
	if (needed > Remaining())
		return false;
	for (int v = 0; v < 32; v++)
		fExpand5[v] = uint8_t(RoundToInt(v * 255.0 / 31.0));
	if (fTopDown)
		return true;

	size_t rowBytes = size_t(Width()) * Components();
	fImage.reset(new (std::nothrow) uint8_t[rowBytes * size_t(Height())]);
	if (fImage == nullptr)
		return false;
	for (int y = Height() - 1; y >= 0; y--) {
		if (!ReadRow(fImage.get() + rowBytes * size_t(y)))
			return false;
	}
	return true;
}

// One stored pixel, converted to red, green, blue or one grey byte.
bool
TargaReader::ReadRawPixel(uint8_t* out)
{
	uint8_t p[4];
	if (!ReadBytes(p, size_t(fPixelBytes)))
		return false;
	switch (fPixelBytes) {
		case 1:
			if (!fMapped) {
				out[0] = p[0];
				return true;
			}
			if (p[0] >= fMapLength)
				return false;
			memcpy(out, fMap[p[0]], 3);
			return true;
		case 2: {
			unsigned word = GetLE16(p);	// bit 15 is ignored
			out[0] = fExpand5[(word >> 10) & 31];
			out[1] = fExpand5[(word >> 5) & 31];
			out[2] = fExpand5[word & 31];
			return true;
		}
		default:
			out[0] = p[2];
			out[1] = p[1];
			out[2] = p[0];
			return true;
	}
}

// Packets may cross row boundaries, so their state lives between calls.
bool
TargaReader::ReadPixel(uint8_t* out)
{
	if (!fRunLength)
		return ReadRawPixel(out);
	if (fRunLeft > 0) {
		fRunLeft--;
		memcpy(out, fRunPixel, size_t(Components()));
		return true;
	}
	if (fRawLeft > 0) {
		fRawLeft--;
		return ReadRawPixel(out);
	}
	uint8_t packet = 0;
	if (!ReadByte(&packet))
		return false;
	int count = (packet & 0x7F) + 1;
	if ((packet & 0x80) != 0) {
		if (!ReadRawPixel(fRunPixel))
			return false;
		fRunLeft = count - 1;
		memcpy(out, fRunPixel, size_t(Components()));
		return true;
	}
	fRawLeft = count - 1;
	return ReadRawPixel(out);
}

// One stored row, delivered left to right whichever end the file starts it at.
bool
TargaReader::ReadRow(uint8_t* row)
{
	int step = Components();
	uint8_t* out = row;
	for (int x = 0; x < Width(); x++, out += step) {
		if (!ReadPixel(out))
			return false;
	}
	if (!fRightToLeft)
		return true;
	uint8_t* left = row;
	uint8_t* right = row + size_t(Width() - 1) * size_t(step);
	for (; left < right; left += step, right -= step) {
		for (int i = 0; i < step; i++) {
			uint8_t swap = left[i];
			left[i] = right[i];
			right[i] = swap;
		}
	}
	return true;
}

bool
TargaReader::NextRow(uint8_t* row)
{
	int y = NextRowIndex();
	if (y < 0 || y >= Height())
		return false;
	if (fTopDown)
		return ReadRow(row);
	size_t rowBytes = size_t(Width()) * Components();
	memcpy(row, fImage.get() + rowBytes * size_t(y), rowBytes);
	return true;
}

ImageRowReader*
CreateTargaReader(FILE* file)
{
	return new (std::nothrow) TargaReader(file);
}
