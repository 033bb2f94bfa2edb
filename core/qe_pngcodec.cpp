// PNG files read through libpng and written with zlib. libpng's errors
// jump back (png_longjmp) to the recovery point of the read in progress; the
// functions holding one keep only plain data, no objects with destructors.
#include "core/qe_pngcodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <png.h>
#include <zlib.h>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_imagecodec.h"
#include "core/qe_imagerowreader.h"

namespace {

struct PngReader {
	FILE* fFile = nullptr;			// owned
	png_structp fPng = nullptr;		// owned, with the two information structures
	png_infop fInfo = nullptr;
	png_infop fEndInfo = nullptr;
	int fChannels = 0;
};

}	// namespace

static int
ReturnOne()
{
	return 1;
}

const char*
PngCodecReadMime(int index)
{
	return index == 0 ? "image/png" : nullptr;
}

const char*
PngCodecExt(int index)
{
	return index == 0 ? "png" : nullptr;
}

const char*
PngCodecWriteName(int index)
{
	return index == 0 ? "PNG" : nullptr;
}

// The library's messages are never shown.
static void
PngError(png_structp png, png_const_charp)
{
	png_longjmp(png, 1);
}

static void
PngWarning(png_structp, png_const_charp)
{
}

static void
FreePngReader(PngReader* reader)
{
	png_destroy_read_struct(&reader->fPng, &reader->fInfo, &reader->fEndInfo);
	fclose(reader->fFile);
	delete reader;
}

// The transformations that bring every colour type and depth to 8-bit blue,
// green, red, alpha. Returns the file's channel count.
static int
SetReadTransforms(png_structp png, png_infop info, bool* hasAlpha)
{
	int colorType = png_get_color_type(png, info);
	int bitDepth = png_get_bit_depth(png, info);
	bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;

	png_set_strip_16(png);
	png_set_packing(png);
	if (hasTransparency)
		png_set_tRNS_to_alpha(png);
	int channels = colorType == PNG_COLOR_TYPE_PALETTE ? 1 : 3;
	*hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
	if (*hasAlpha)
		channels++;
	if ((colorType & PNG_COLOR_MASK_COLOR) == 0) {
		if (bitDepth < 8)
			png_set_expand_gray_1_2_4_to_8(png);
		png_set_gray_to_rgb(png);
	} else if (colorType == PNG_COLOR_TYPE_PALETTE) {
		png_set_palette_to_rgb(png);
	}
	png_set_bgr(png);
	png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
	return channels;
}

bool
PngCodecOpen(int index, const char* path, int maxSize, void** handle, int* width,
	int* height, bool* hasAlpha)
{
	(void)maxSize;
	if (index != 0 || path == nullptr)
		return false;
	PngReader* reader = new (std::nothrow) PngReader();
	if (reader == nullptr)
		return false;
	reader->fFile = fopen(path, "rb");
	if (reader->fFile == nullptr) {
		delete reader;
		return false;
	}
	reader->fPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
	if (reader->fPng != nullptr)
		reader->fInfo = png_create_info_struct(reader->fPng);
	if (reader->fInfo != nullptr)
		reader->fEndInfo = png_create_info_struct(reader->fPng);
	if (reader->fEndInfo == nullptr) {
		FreePngReader(reader);
		return false;
	}
	if (setjmp(png_jmpbuf(reader->fPng)) != 0) {
		FreePngReader(reader);
		return false;
	}
	png_init_io(reader->fPng, reader->fFile);
	png_read_info(reader->fPng, reader->fInfo);
	png_uint_32 w = png_get_image_width(reader->fPng, reader->fInfo);
	png_uint_32 h = png_get_image_height(reader->fPng, reader->fInfo);
	if (w == 0 || h == 0 || uint64_t(w) * h > uint64_t(ImageRowReader::kMaxPixels)) {
		FreePngReader(reader);
		return false;
	}
	reader->fChannels = SetReadTransforms(reader->fPng, reader->fInfo, hasAlpha);
	*width = int(w);
	*height = int(h);
	*handle = reader;
	return true;
}

// Reads every row through rows, then the end of the file. False when the library
// reports an error, a truncated or damaged image body included.
static bool
ReadPngImage(PngReader* reader, png_bytepp rows)
{
	if (setjmp(png_jmpbuf(reader->fPng)) != 0)
		return false;
	png_read_image(reader->fPng, rows);
	png_read_end(reader->fPng, reader->fEndInfo);
	return true;
}

bool
PngCodecRead(int index, void* handle, const QE_BitmapInfo* destination)
{
	(void)index;
	PngReader* reader = static_cast<PngReader*>(handle);
	if (reader == nullptr || destination == nullptr || destination->fBytesPerPixel != 4
			|| destination->fData == nullptr)
		return false;	// the handle stays open
	png_uint_32 height = png_get_image_height(reader->fPng, reader->fInfo);
	png_uint_32 width = png_get_image_width(reader->fPng, reader->fInfo);
	if (png_uint_32(destination->fHeight) < height || png_uint_32(destination->fWidth) < width)
		return false;	// the library would write past the destination's rows
	png_bytepp rows = new (std::nothrow) png_bytep[height];
	if (rows == nullptr) {
		FreePngReader(reader);
		return false;
	}
	for (png_uint_32 y = 0; y < height; y++)
		rows[y] = destination->fData + ptrdiff_t(y) * destination->fRowBytes;
	bool read = ReadPngImage(reader, rows);
	delete[] rows;
	FreePngReader(reader);
	return read;
}

void
PngCodecClose(int index, void* handle)
{
	(void)index;
	if (handle != nullptr)
		FreePngReader(static_cast<PngReader*>(handle));
}

// Writing goes around libpng: a band of rows at a time is put into the
// file's byte order by one pass of our own and handed to zlib, whose output is
// framed as chunks as it comes. Nothing frame-sized is allocated (a fresh
// frame-sized buffer costs more in page faults than the whole deflate).
// Rendered frames are mostly runs of flat colour; unfiltered rows let the
// deflater match a run against the pixel before it and a row against the one
// above, which on real frames packs tighter than the byte filters with
// run-length deflate, at the same cost.

// libpng's reader refuses wider or taller images by default; nothing is
// written that could not be read back.
static const int kMaxWriteSide = PNG_USER_WIDTH_MAX;
static const size_t kBandBytes = size_t(64) << 10;
static const size_t kIdatChunkBytes = size_t(64) << 10;
// Levels 1 to 3 cost the same on rendered frames (level 4 twice as much);
// 3 gives the smallest files of them.
static const int kDeflateLevel = 3;

static void
PutBE32(uint8_t* p, uint32_t value)
{
	p[0] = uint8_t(value >> 24);
	p[1] = uint8_t(value >> 16);
	p[2] = uint8_t(value >> 8);
	p[3] = uint8_t(value);
}

// Length, type, data and the CRC of type and data.
static bool
WriteChunk(FILE* file, const char* type, const uint8_t* data, size_t length)
{
	uint8_t head[8];
	PutBE32(head, uint32_t(length));
	memcpy(head + 4, type, 4);
	uLong crc = crc32(0, head + 4, 4);
	if (length > 0)
		crc = crc32_z(crc, data, length);
	uint8_t tail[4];
	PutBE32(tail, uint32_t(crc));
	return fwrite(head, 1, sizeof head, file) == sizeof head
		&& (length == 0 || fwrite(data, 1, length, file) == length)
		&& fwrite(tail, 1, sizeof tail, file) == sizeof tail;
}

namespace {

// A deflate stream whose output goes into the file as IDAT chunks.
class IdatWriter {
public:
	explicit IdatWriter(FILE* file)
		:
		fFile(file)
	{
	}

	~IdatWriter()
	{
		if (fStarted)
			deflateEnd(&fStream);
	}

	IdatWriter(const IdatWriter&) = delete;
	IdatWriter& operator=(const IdatWriter&) = delete;

	bool Start()
	{
		fStarted = deflateInit2(&fStream, kDeflateLevel, Z_DEFLATED, 15, 8,
			Z_DEFAULT_STRATEGY) == Z_OK;
		return fStarted;
	}

	// Deflates size bytes; finish ends the stream and writes what remains.
	bool Add(const uint8_t* data, size_t size, bool finish)
	{
		fStream.next_in = const_cast<Bytef*>(data);
		fStream.avail_in = uInt(size);
		for (;;) {
			fStream.next_out = fOut + fFilled;
			fStream.avail_out = uInt(sizeof fOut - fFilled);
			int result = deflate(&fStream, finish ? Z_FINISH : Z_NO_FLUSH);
			if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
				return false;
			fFilled = sizeof fOut - fStream.avail_out;
			if (fFilled == sizeof fOut || (result == Z_STREAM_END && fFilled > 0)) {
				if (!WriteChunk(fFile, "IDAT", fOut, fFilled))
					return false;
				fFilled = 0;
			}
			if (result == Z_STREAM_END)
				return true;
			if (!finish && fStream.avail_in == 0 && fFilled < sizeof fOut)
				return true;
		}
	}

private:
	FILE* fFile;
	z_stream fStream = {};
	bool fStarted = false;
	size_t fFilled = 0;
	uint8_t fOut[kIdatChunkBytes];
};

}	// namespace

static bool
WritePngFile(FILE* file, const QE_BitmapInfo* source, uint8_t* band, int bandRows)
{
	static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	uint8_t header[13] = {};
	PutBE32(header, uint32_t(source->fWidth));
	PutBE32(header + 4, uint32_t(source->fHeight));
	header[8] = 8;	// bits a sample
	header[9] = 6;	// colour with alpha; compression, filter and interlace methods 0
	if (fwrite(kSignature, 1, sizeof kSignature, file) != sizeof kSignature
			|| !WriteChunk(file, "IHDR", header, sizeof header))
		return false;
	std::unique_ptr<IdatWriter> idat(new (std::nothrow) IdatWriter(file));
	if (idat == nullptr || !idat->Start())
		return false;
	// Each row: filter type 0, then red, green, blue, alpha.
	size_t rowBytes = size_t(source->fWidth) * 4 + 1;
	for (int y = 0; y < source->fHeight; y += bandRows) {
		int rows = source->fHeight - y < bandRows ? source->fHeight - y : bandRows;
		for (int r = 0; r < rows; r++) {
			uint8_t* row = band + size_t(r) * rowBytes;
			row[0] = 0;
			SwapRedBlueRow(source->fData + ptrdiff_t(y + r) * source->fRowBytes, row + 1,
				source->fWidth);
		}
		if (!idat->Add(band, size_t(rows) * rowBytes, y + rows == source->fHeight))
			return false;
	}
	return WriteChunk(file, "IEND", nullptr, 0);
}

bool
PngCodecWrite(int index, const char* path, const QE_BitmapInfo* source, int reserved,
	int quality)
{
	(void)reserved;
	(void)quality;
	if (index != 0 || path == nullptr || source == nullptr || source->fBytesPerPixel != 4
			|| source->fData == nullptr || source->fWidth <= 0 || source->fHeight <= 0
			|| source->fWidth > kMaxWriteSide || source->fHeight > kMaxWriteSide)
		return false;
	size_t rowBytes = size_t(source->fWidth) * 4 + 1;
	int bandRows = rowBytes >= kBandBytes ? 1 : int(kBandBytes / rowBytes);
	std::unique_ptr<uint8_t[]> band(new (std::nothrow) uint8_t[rowBytes * size_t(bandRows)]);
	if (band == nullptr)
		return false;
	FILE* file = fopen(path, "wb");
	if (file == nullptr)
		return false;
	bool written = WritePngFile(file, source, band.get(), bandRows);
	if (fclose(file) != 0)
		written = false;
	return written;
}

void
InstallPngCodec(ImageCodec* codec)
{
	codec->CountRead = ReturnOne;
	codec->ReadType = PngCodecReadMime;
	codec->ReadExtension = PngCodecExt;
	codec->CountWrite = ReturnOne;
	codec->WriteName = PngCodecWriteName;
	codec->WriteExtension = PngCodecExt;
	codec->Open = PngCodecOpen;
	codec->Read = PngCodecRead;
	codec->Close = PngCodecClose;
	codec->Write = PngCodecWrite;
}
