// PNG through libpng. The library's errors jump back (png_longjmp) to the
// recovery point of the operation in progress; the functions holding one keep
// only plain data, no objects with destructors.
#include "core/qe_pngcodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>

#include <png.h>
#include <zlib.h>

#include "core/qe_bitmapinfo.h"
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

// Writes the whole of source; file is open and stays so.
static bool
WritePngFile(FILE* file, const QE_BitmapInfo* source, png_bytepp rows)
{
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError,
		PngWarning);
	if (png == nullptr)
		return false;
	png_infop info = png_create_info_struct(png);
	if (info == nullptr) {
		png_destroy_write_struct(&png, nullptr);
		return false;
	}
	if (setjmp(png_jmpbuf(png)) != 0) {
		png_destroy_write_struct(&png, &info);
		return false;
	}
	png_init_io(png, file);
	png_set_bgr(png);
	// Rendered frames are mostly runs of flat colour. The left-neighbour
	// filter with run-length deflate packs them as tightly as libpng's
	// default (every filter tried on every row, then full deflate) at about a
	// third of the time; the pixels read back are the same either way.
	png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
	png_set_compression_strategy(png, Z_RLE);
	png_set_IHDR(png, info, png_uint_32(source->fWidth), png_uint_32(source->fHeight), 8,
		PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
		PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	png_write_image(png, rows);
	png_write_end(png, info);
	png_destroy_write_struct(&png, &info);
	return true;
}

bool
PngCodecWrite(int index, const char* path, const QE_BitmapInfo* source, int reserved,
	int quality)
{
	(void)reserved;
	(void)quality;
	if (index != 0 || path == nullptr || source == nullptr || source->fBytesPerPixel != 4
			|| source->fData == nullptr || source->fWidth <= 0 || source->fHeight <= 0)
		return false;
	png_bytepp rows = new (std::nothrow) png_bytep[size_t(source->fHeight)];
	if (rows == nullptr)
		return false;
	for (int y = 0; y < source->fHeight; y++)
		rows[y] = source->fData + ptrdiff_t(y) * source->fRowBytes;
	FILE* file = fopen(path, "wb");
	bool written = file != nullptr && WritePngFile(file, source, rows);
	if (file != nullptr && fclose(file) != 0)
		written = false;
	delete[] rows;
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
