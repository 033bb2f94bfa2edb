// JPEG reading and writing through libjpeg. The library reports errors by calling
// JpegErrorExit, which jumps back to the recovery point of the operation in
// progress; those operations therefore hold only plain data (no objects with
// destructors) between setjmp and their return.
#include "core/qe_builtincodec.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

#include "core/qe_bitmapinfo.h"
#include "core/qe_imagerowreader.h"

namespace {

struct JpegErrorManager {
	jpeg_error_mgr fPublic;		// first, so the library's pointer is also ours
	jmp_buf fRecovery;
};

struct JpegReader {
	FILE* fFile = nullptr;		// owned
	jpeg_decompress_struct fInfo;
	JpegErrorManager fError;
};

}	// namespace

static void
JpegErrorExit(j_common_ptr info)
{
	// The message is formatted for the library's sake but never shown.
	char message[JMSG_LENGTH_MAX];
	(*info->err->format_message)(info, message);
	longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->fRecovery, 1);
}

// Warnings do not stop decoding, except the end of the file arriving before the
// image does: the library would pad the rest, and a truncated file is refused.
static void
JpegEmitMessage(j_common_ptr info, int level)
{
	if (level < 0) {
		if (info->err->msg_code == JWRN_JPEG_EOF)
			JpegErrorExit(info);
		info->err->num_warnings++;
	}
}

static void
JpegOutputMessage(j_common_ptr)
{
}

static void
InstallErrorManager(JpegErrorManager* error)
{
	jpeg_std_error(&error->fPublic);
	error->fPublic.error_exit = JpegErrorExit;
	error->fPublic.emit_message = JpegEmitMessage;
	error->fPublic.output_message = JpegOutputMessage;
}

static void
FreeJpegReader(JpegReader* reader)
{
	jpeg_destroy_decompress(&reader->fInfo);
	fclose(reader->fFile);
	delete reader;
}

// The denominator of the DCT scaling for an image whose larger side is larger.
static unsigned
ScaleDenominator(unsigned width, unsigned height, int maxSize)
{
	if (maxSize <= 0 || (width <= unsigned(maxSize) && height <= unsigned(maxSize)))
		return 1;
	uint64_t larger = height < width ? width : height;
	uint64_t limit = uint64_t(maxSize);
	if (larger >= 8 * limit)
		return 8;
	if (larger >= 4 * limit)
		return 4;
	if (larger >= 2 * limit)
		return 2;
	return 1;
}

bool
JpegOpen(const char* path, int maxSize, void** handle, int* width, int* height,
	bool* hasAlpha)
{
	if (path == nullptr)
		return false;
	JpegReader* reader = new (std::nothrow) JpegReader();
	if (reader == nullptr)
		return false;
	reader->fFile = fopen(path, "rb");
	if (reader->fFile == nullptr) {
		delete reader;
		return false;
	}
	reader->fInfo.err = &reader->fError.fPublic;
	InstallErrorManager(&reader->fError);
	if (setjmp(reader->fError.fRecovery) != 0) {
		FreeJpegReader(reader);
		return false;
	}
	jpeg_create_decompress(&reader->fInfo);
	jpeg_stdio_src(&reader->fInfo, reader->fFile);
	jpeg_read_header(&reader->fInfo, TRUE);
	jpeg_decompress_struct& info = reader->fInfo;
	if (uint64_t(info.image_width) * info.image_height > uint64_t(ImageRowReader::kMaxPixels)) {
		FreeJpegReader(reader);
		return false;
	}
	info.scale_num = 1;
	info.scale_denom = ScaleDenominator(info.image_width, info.image_height, maxSize);
	jpeg_start_decompress(&info);
	*width = int(info.output_width);
	*height = int(info.output_height);
	*hasAlpha = false;
	*handle = reader;
	return true;
}

static uint8_t
ClampToByte(float value)
{
	if (value <= 0.0f)
		return 0;
	if (value >= 255.0f)
		return 255;
	return uint8_t(value);
}

// One decoded scanline into a 4-byte destination row, alpha 0.
static void
ConvertJpegRow(const JSAMPLE* in, int components, int width, uint8_t* out)
{
	for (int x = 0; x < width; x++, in += components, out += 4) {
		if (components == 1) {
			out[0] = out[1] = out[2] = in[0];
		} else if (components == 4) {
			float c = in[0], m = in[1], y = in[2], k = in[3];
			out[2] = ClampToByte(c * k / 255.0f * 1.17f);
			out[1] = ClampToByte(m * k / 255.0f * 0.933f);
			out[0] = ClampToByte(y * k / 255.0f * 0.921f);
		} else {
			out[2] = in[0];
			out[1] = in[1];
			out[0] = in[2];
		}
		out[3] = 0;
	}
}

bool
JpegRead(void* handle, const QE_BitmapInfo* destination)
{
	JpegReader* reader = static_cast<JpegReader*>(handle);
	if (reader == nullptr)
		return false;
	if (setjmp(reader->fError.fRecovery) != 0) {
		FreeJpegReader(reader);
		return false;
	}
	jpeg_decompress_struct& info = reader->fInfo;
	int components = info.output_components;
	JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
		JPOOL_IMAGE, info.output_width * JDIMENSION(components), 1);
	bool copy = destination != nullptr && destination->fBytesPerPixel == 4
		&& destination->fData != nullptr;
	int width = int(info.output_width);
	if (copy && destination->fWidth < width)
		width = destination->fWidth;	// a smaller destination gets what fits
	while (info.output_scanline < info.output_height) {
		int y = int(info.output_scanline);
		if (jpeg_read_scanlines(&info, row, 1) != 1) {
			FreeJpegReader(reader);
			return false;
		}
		if (copy && y < destination->fHeight) {
			uint8_t* out = destination->fData + ptrdiff_t(y) * destination->fRowBytes;
			ConvertJpegRow(row[0], components, width, out);
		}
	}
	jpeg_finish_decompress(&info);
	FreeJpegReader(reader);
	return true;
}

void
JpegClose(void* handle)
{
	if (handle != nullptr)
		FreeJpegReader(static_cast<JpegReader*>(handle));
}

// The compression part of JpegWrite; file is open for writing and stays so.
static bool
CompressJpeg(FILE* file, const QE_BitmapInfo* source, int quality)
{
	jpeg_compress_struct info;
	JpegErrorManager error;
	info.err = &error.fPublic;
	InstallErrorManager(&error);
	info.mem = nullptr;
	if (setjmp(error.fRecovery) != 0) {
		jpeg_destroy_compress(&info);
		return false;
	}
	jpeg_create_compress(&info);
	jpeg_stdio_dest(&info, file);
	info.image_width = JDIMENSION(source->fWidth);
	info.image_height = JDIMENSION(source->fHeight);
	info.input_components = 3;
	info.in_color_space = JCS_RGB;
	jpeg_set_defaults(&info);
	jpeg_set_quality(&info, quality, TRUE);
	jpeg_start_compress(&info, TRUE);
	JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
		JPOOL_IMAGE, info.image_width * 3, 1);
	while (info.next_scanline < info.image_height) {
		const uint8_t* in = source->fData + ptrdiff_t(info.next_scanline) * source->fRowBytes;
		JSAMPLE* out = row[0];
		for (int x = 0; x < source->fWidth; x++, in += 4, out += 3) {
			out[0] = in[2];
			out[1] = in[1];
			out[2] = in[0];
		}
		jpeg_write_scanlines(&info, row, 1);
	}
	jpeg_finish_compress(&info);
	jpeg_destroy_compress(&info);
	return true;
}

bool
JpegWrite(FILE* file, const QE_BitmapInfo* source, int quality)
{
	if (file == nullptr || source == nullptr || source->fBytesPerPixel != 4
			|| source->fData == nullptr || source->fWidth <= 0 || source->fHeight <= 0)
		return false;
	return CompressJpeg(file, source, quality) && ferror(file) == 0;
}
