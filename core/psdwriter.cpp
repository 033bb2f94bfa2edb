// core/psdwriter.cpp: the layered PSD writer. The file is written in one pass;
// lengths unknown until later are written as place holders and patched by
// seeking back.
#include "core/psdwriter.h"

#include <cstring>
#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_status.h"

static const int kMaxDimension = 30000;	// the largest width or height of the format
static const int kSectionStart = 38;	// offset of the first byte the section length counts
static const int kLayerInfoStart = 42;	// offset of the first byte the layer info length counts
static const int kChannelIds[4] = {-1, 0, 1, 2};

// The byte of channel id (-1 alpha, 0 red, 1 green, 2 blue) in a pixel word.
static uint8_t
ChannelByte(uint32_t word, int channelId)
{
	int shift = channelId < 0 ? 24 : 16 - 8 * channelId;
	return uint8_t(word >> shift);
}

PsdWriter::~PsdWriter()
{
	Close();
}

int
PsdWriter::Open(FILE* file)
{
	Close();
	fFile = file;
	return fFile != nullptr ? QE_OK : QE_READ_FAILED;
}

int
PsdWriter::Close()
{
	int status = QE_OK;
	if (fFile != nullptr && (std::fclose(fFile) != 0 || fWriteFailed))
		status = QE_WRITE_FAILED;
	fFile = nullptr;
	fWidth = 0;
	fHeight = 0;
	fWriteFailed = false;
	return status;
}

int
PsdWriter::WriteHeader(int width, int height)
{
	if (fFile == nullptr)
		return QE_OK;
	if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension)
		return QE_BAD_ARGUMENT;

	fWidth = width;
	fHeight = height;
	fLayerCount = 0;
	fLayersWritten = 0;
	WriteBytes(reinterpret_cast<const uint8_t*>("8BPS"), 4);
	WriteShort(1);	// version
	for (int i = 0; i < 6; i++)
		WriteByte(0);	// reserved
	WriteShort(3);	// channels of the merged image
	WriteLong(height);
	WriteLong(width);
	WriteShort(8);	// bits per channel
	WriteShort(3);	// RGB
	WriteLong(0);	// colour mode data
	WriteLong(0);	// image resources
	fSectionLengthPos = Tell();
	WriteLong(0);
	fLayerInfoLengthPos = Tell();
	WriteLong(0);
	WriteShort(0);	// layer count, patched by Finish
	return QE_OK;
}

int
PsdWriter::AddLayer(const char* name, const char* blendKey, int opacity)
{
	if (fFile == nullptr || fWidth == 0)
		return fLayerCount;
	if (blendKey == nullptr || std::strlen(blendKey) != 4)
		return QE_BAD_ARGUMENT;
	if (fLayerCount >= kMaxLayers || fLayersWritten > 0)
		return QE_BAD_ARGUMENT;

	WriteLong(0);	// top
	WriteLong(0);	// left
	WriteLong(fHeight);
	WriteLong(fWidth);
	WriteShort(4);
	for (int channel = 0; channel < 4; channel++) {
		WriteShort(kChannelIds[channel]);
		fChannelLengthPos[channel][fLayerCount] = Tell();
		WriteLong(int64_t(fWidth) * fHeight + 2);	// replaced by the packed length
	}
	WriteBytes(reinterpret_cast<const uint8_t*>("8BIM"), 4);
	WriteBytes(reinterpret_cast<const uint8_t*>(blendKey), 4);
	WriteByte(opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity));
	WriteByte(0);	// clipping
	WriteByte(0);	// flags
	WriteByte(0);	// filler

	int64_t extraLengthPos = Tell();
	WriteLong(0);
	WriteLong(0);	// layer mask data
	WriteLong(0);	// blending ranges
	int nameBytes = WritePascalString(name != nullptr ? name : "", 4);
	PatchLong(extraLengthPos, 8 + nameBytes);
	return ++fLayerCount;
}

int
PsdWriter::WriteLayerPixels(const QE_BitmapInfo& bitmap)
{
	if (fFile == nullptr || fWidth == 0 || fLayersWritten >= fLayerCount)
		return QE_OK;
	if (bitmap.fData == nullptr || bitmap.fWidth != fWidth || bitmap.fHeight != fHeight
			|| bitmap.fBytesPerPixel != 4)
		return QE_BAD_ARGUMENT;

	for (int channelId : kChannelIds)
		WriteChannel(bitmap, channelId);
	fLayersWritten++;
	return QE_OK;
}

int
PsdWriter::Finish(const QE_BitmapInfo* merged)
{
	if (fFile == nullptr || fWidth == 0)
		return fWriteFailed ? QE_WRITE_FAILED : QE_OK;
	if (fLayerCount == 0)
		AddLayer("Empty Layer", "norm", 255);

	// Transparent pixels for every layer still without them (the empty layer,
	// or layers the caller never filled), so that records and data agree. One
	// cleared row serves every row: its row bytes are 0.
	std::vector<uint32_t> clearRow(size_t(fWidth), 0);
	QE_BitmapInfo clear;
	clear.fData = reinterpret_cast<uint8_t*>(clearRow.data());
	clear.fWidth = fWidth;
	clear.fHeight = fHeight;
	clear.fDepth = 32;
	clear.fBytesPerPixel = 4;
	clear.fRowBytes = 0;
	while (fLayersWritten < fLayerCount)
		WriteLayerPixels(clear);

	WriteLong(0);	// global layer mask information
	int64_t sectionEnd = Tell();
	PatchLong(fSectionLengthPos, sectionEnd - kSectionStart);
	PatchLong(fLayerInfoLengthPos, sectionEnd - kLayerInfoStart);
	SeekTo(fLayerInfoLengthPos + 4);
	WriteShort(fLayerCount);
	SeekTo(sectionEnd);
	bool fits = merged != nullptr && merged->fData != nullptr && merged->fBytesPerPixel == 4
		&& merged->fWidth >= fWidth && merged->fHeight >= fHeight;
	WriteMergedImage(fits ? merged : nullptr);
	// Buffered bytes that do not fit on the disk fail here at the latest.
	if (std::fflush(fFile) != 0)
		fWriteFailed = true;
	return fWriteFailed ? QE_WRITE_FAILED : QE_OK;
}

void
PsdWriter::WriteByte(int value)
{
	if (fFile != nullptr && std::fputc(value & 0xFF, fFile) == EOF)
		fWriteFailed = true;
}

void
PsdWriter::WriteShort(int value)
{
	uint8_t bytes[2] = {uint8_t(value >> 8), uint8_t(value)};
	WriteBytes(bytes, 2);
}

void
PsdWriter::WriteLong(int64_t value)
{
	uint32_t word = uint32_t(value);
	uint8_t bytes[4] = {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8),
		uint8_t(word)};
	WriteBytes(bytes, 4);
}

int
PsdWriter::WritePascalString(const char* text, int multiple)
{
	size_t length = text != nullptr ? std::strlen(text) : 0;
	if (length > 255)
		length = 255;
	if (multiple < 1)
		multiple = 1;
	int total = int(length) + 1;
	int padded = (total + multiple - 1) / multiple * multiple;
	WriteByte(int(length));
	WriteBytes(reinterpret_cast<const uint8_t*>(text), int(length));
	for (int i = total; i < padded; i++)
		WriteByte(0);
	return padded;
}

void
PsdWriter::WriteChannel(const QE_BitmapInfo& bitmap, int channelId)
{
	if (fFile == nullptr || fLayersWritten >= kMaxLayers || channelId < -1 || channelId > 2)
		return;
	int64_t start = Tell();
	WriteShort(1);	// PackBits
	int64_t tablePos = Tell();
	for (int y = 0; y < fHeight; y++)
		WriteShort(0);

	std::vector<uint8_t> row(static_cast<size_t>(fWidth));
	std::vector<uint16_t> packedSizes(static_cast<size_t>(fHeight));
	for (int y = 0; y < fHeight; y++) {
		const uint8_t* pixel = RowAddress(bitmap, y);
		for (int x = 0; x < fWidth; x++, pixel += 4)
			row[size_t(x)] = ChannelByte(LoadPixel32(pixel), channelId);
		packedSizes[size_t(y)] = uint16_t(WritePackBits(fWidth, row.data()));
	}

	// The row table is patched once per channel rather than once per row.
	int64_t end = Tell();
	SeekTo(tablePos);
	for (uint16_t size : packedSizes)
		WriteShort(size);
	PatchLong(fChannelLengthPos[channelId + 1][fLayersWritten], end - start);
	SeekTo(end);
}

int
PsdWriter::WritePackBits(int length, const uint8_t* bytes)
{
	if (length <= 0 || bytes == nullptr)
		return 0;
	int written = 0;
	int i = 0;
	while (i < length) {
		if (i >= length - 3) {
			// The last one to three bytes of a row are always a literal.
			int count = length - i;
			WriteByte(count - 1);
			WriteBytes(bytes + i, count);
			written += 1 + count;
			break;
		}
		uint8_t value = bytes[i];
		if (bytes[i + 1] == value && bytes[i + 2] == value) {
			int run = 3;
			while (i + run < length && run < 128 && bytes[i + run] == value)
				run++;
			WriteByte(257 - run);
			WriteByte(value);
			written += 2;
			i += run;
			continue;
		}
		// A literal stops where three equal bytes begin, so that they start a run.
		int count = 1;
		while (i + count < length && count < 128) {
			int p = i + count;
			if (p + 2 < length && bytes[p] == bytes[p + 1] && bytes[p] == bytes[p + 2])
				break;
			count++;
		}
		WriteByte(count - 1);
		WriteBytes(bytes + i, count);
		written += 1 + count;
		i += count;
	}
	return written;
}

int64_t
PsdWriter::Tell() const
{
	return fFile != nullptr ? int64_t(ftello(fFile)) : 0;
}

void
PsdWriter::SeekTo(int64_t position)
{
	if (fFile != nullptr && fseeko(fFile, off_t(position), SEEK_SET) != 0)
		fWriteFailed = true;
}

// Writes value at position and returns to where writing was.
void
PsdWriter::PatchLong(int64_t position, int64_t value)
{
	int64_t here = Tell();
	SeekTo(position);
	WriteLong(value);
	SeekTo(here);
}

void
PsdWriter::WriteBytes(const uint8_t* bytes, int count)
{
	if (fFile != nullptr && count > 0
			&& std::fwrite(bytes, 1, size_t(count), fFile) != size_t(count))
		fWriteFailed = true;
}

// The merged image: compression 1, a count for each of the 3 x H rows, then the
// rows of red, green and blue; without a picture every byte 255 (white).
void
PsdWriter::WriteMergedImage(const QE_BitmapInfo* picture)
{
	WriteShort(1);
	int64_t tablePos = Tell();
	int rows = 3 * fHeight;
	for (int y = 0; y < rows; y++)
		WriteShort(0);
	std::vector<uint8_t> row(size_t(fWidth), 255);
	std::vector<uint16_t> packedSizes(static_cast<size_t>(rows));
	for (int y = 0; y < rows; y++) {
		if (picture != nullptr) {
			int channel = y / fHeight;	// 0 red, 1 green, 2 blue
			const uint8_t* pixel = RowAddress(*picture, y % fHeight);
			for (int x = 0; x < fWidth; x++, pixel += 4)
				row[size_t(x)] = ChannelByte(LoadPixel32(pixel), channel);
		}
		packedSizes[size_t(y)] = uint16_t(WritePackBits(fWidth, row.data()));
	}
	int64_t end = Tell();
	SeekTo(tablePos);
	for (uint16_t size : packedSizes)
		WriteShort(size);
	SeekTo(end);
}
