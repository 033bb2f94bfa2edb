// Bitmaps from JPEG and PNG files.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "platform/swf/swf_internal.h"

using namespace swf;

static const int kReencodeQuality = 90;
// One GiB; a file of exactly this size still passes, one byte more is refused.
static const size_t kMaxFileBytes = size_t(1) << 30;

// Appends the whole file to data in 64 KiB pieces. False for a null path, a failed open or read,
// or a file over the limit; data may then hold the part already read.
static bool
ReadFile(const char* path, std::vector<uint8_t>& data)
{
	FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
	if (file == nullptr)
		return false;
	uint8_t buffer[65536];
	size_t got = 0;
	bool ok = true;
	while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
		if (data.size() + got > kMaxFileBytes) {
			ok = false;
			break;
		}
		data.insert(data.end(), buffer, buffer + got);
	}
	// A zero count from fread ends the loop at the end of the file and on an error alike; ferror
	// tells them apart.
	ok = ok && !std::ferror(file);
	std::fclose(file);
	return ok;
}

// What the markers before the scan say: the frame type, the size, the number
// of components. Baseline means SOF0 with 8-bit samples and 1 or 3 components,
// which every SWF player decodes.
struct JpegLayout {
	bool fFound = false;
	bool fBaseline = false;
	int fWidth = 0;
	int fHeight = 0;
};

// Walks the marker segments from just after the start-of-image marker to the first frame header,
// decoding nothing. fFound stays false when the signature is missing, a segment runs past the data
// or the scan comes first.
static JpegLayout
ReadJpegLayout(const std::vector<uint8_t>& data)
{
	JpegLayout layout;
	if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8)
		return layout;
	size_t at = 2;
	while (at + 4 <= data.size()) {
		if (data[at] != 0xFF)
			return layout;
		uint8_t marker = data[at + 1];
		if (marker == 0xFF) {	// fill byte
			// Padding may repeat 0xFF before a marker, so one step forward lets the last 0xFF pair
			// with the real marker code.
			at++;
			continue;
		}
		size_t length = (size_t(data[at + 2]) << 8) | data[at + 3];
		if (length < 2 || at + 2 + length > data.size())
			return layout;
		// C4, C8 and CC lie within the range of frame markers but start no frame: they are the
		// Huffman tables, a reserved code and the arithmetic coding conditions.
		bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
			&& marker != 0xCC;
		// The length counts its own two bytes, so 8 guarantees the six bytes read below:
		// precision, height, width and component count. Height bytes 01 E0 give 480.
		if (frame && length >= 8) {
			const uint8_t* sof = data.data() + at + 4;
			layout.fFound = true;
			layout.fHeight = (sof[1] << 8) | sof[2];
			layout.fWidth = (sof[3] << 8) | sof[4];
			int components = sof[5];
			layout.fBaseline = marker == 0xC0 && sof[0] == 8
				&& (components == 1 || components == 3);
			return layout;
		}
		// Entropy-coded data follows the scan header and has no segment lengths to step over, so
		// the walk cannot go on.
		if (marker == 0xDA)
			return layout;
		// The length leaves out the two marker bytes: a segment at offset 2 with length 16 puts
		// the next marker at 20.
		at += 2 + length;
	}
	return layout;
}

namespace {

// fManager must stay the first member: libjpeg hands back only a pointer to it, which
// ExitOnJpegError casts to the whole struct to reach the jump buffer.
struct JpegError {
	jpeg_error_mgr fManager;
	std::jmp_buf fJump;
};

// libjpeg requires that error_exit never returns, and its default ends the process. The jump lands
// in the setjmp branch of the running decode or encode, which then answers false.
void
ExitOnJpegError(j_common_ptr info)
{
	JpegError* error = reinterpret_cast<JpegError*>(info->err);
	std::longjmp(error->fJump, 1);
}

void
SilenceJpegMessage(j_common_ptr, int)
{
}

}	// namespace

// Decodes any JPEG libjpeg reads (progressive, CMYK, 12-bit aside) into RGB.
static bool
DecodeJpeg(const std::vector<uint8_t>& data, std::vector<uint8_t>& rgb, int& width,
	int& height)
{
	jpeg_decompress_struct info;
	JpegError error;
	info.err = jpeg_std_error(&error.fManager);
	error.fManager.error_exit = ExitOnJpegError;
	error.fManager.emit_message = SilenceJpegMessage;
	if (setjmp(error.fJump)) {
		jpeg_destroy_decompress(&info);
		return false;
	}
	jpeg_create_decompress(&info);
	jpeg_mem_src(&info, const_cast<unsigned char*>(data.data()), (unsigned long)data.size());
	jpeg_read_header(&info, TRUE);
	// libjpeg turns YCCK into CMYK but neither of them into RGB, so these files come out with four
	// channels and the loop below does the last step.
	bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
	info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
	jpeg_start_decompress(&info);
	width = int(info.output_width);
	height = int(info.output_height);
	int channels = int(info.output_components);
	std::vector<uint8_t> row(size_t(width) * size_t(channels));
	rgb.assign(size_t(width) * size_t(height) * 3, 0);
	while (info.output_scanline < info.output_height) {
		JSAMPROW rows[1] = {row.data()};
		int y = int(info.output_scanline);
		jpeg_read_scanlines(&info, rows, 1);
		uint8_t* out = rgb.data() + size_t(y) * size_t(width) * 3;
		for (int x = 0; x < width; x++) {
			const uint8_t* in = row.data() + size_t(x) * size_t(channels);
			if (cmyk) {
				// Adobe writes CMYK inverted: each value is already 255 - ink.
				int k = in[3];
				// With both values inverted, the product scaled back by 255 is the light left: 200
				// with k 128 gives 25600 / 255, so 100.
				out[x * 3] = uint8_t(in[0] * k / 255);
				out[x * 3 + 1] = uint8_t(in[1] * k / 255);
				out[x * 3 + 2] = uint8_t(in[2] * k / 255);
			} else if (channels == 1) {
				out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = in[0];
			} else {
				std::memcpy(out + x * 3, in, 3);
			}
		}
	}
	jpeg_finish_decompress(&info);
	jpeg_destroy_decompress(&info);
	return true;
}

static bool
EncodeBaselineJpeg(const std::vector<uint8_t>& rgb, int width, int height,
	std::vector<uint8_t>& out)
{
	jpeg_compress_struct info;
	JpegError error;
	unsigned char* buffer = nullptr;
	unsigned long size = 0;
	info.err = jpeg_std_error(&error.fManager);
	error.fManager.error_exit = ExitOnJpegError;
	error.fManager.emit_message = SilenceJpegMessage;
	if (setjmp(error.fJump)) {
		jpeg_destroy_compress(&info);
		std::free(buffer);
		return false;
	}
	jpeg_create_compress(&info);
	jpeg_mem_dest(&info, &buffer, &size);
	info.image_width = JDIMENSION(width);
	info.image_height = JDIMENSION(height);
	info.input_components = 3;
	info.in_color_space = JCS_RGB;
	// The defaults depend on in_color_space, so it is set before them, and the quality after them,
	// as they would reset it. No progressive script is asked for, so the output is sequential.
	jpeg_set_defaults(&info);
	jpeg_set_quality(&info, kReencodeQuality, TRUE);
	jpeg_start_compress(&info, TRUE);
	while (info.next_scanline < info.image_height) {
		JSAMPROW rows[1] = {const_cast<uint8_t*>(rgb.data())
			+ size_t(info.next_scanline) * size_t(width) * 3};
		jpeg_write_scanlines(&info, rows, 1);
	}
	jpeg_finish_compress(&info);
	jpeg_destroy_compress(&info);
	// jpeg_mem_dest allocates the buffer itself, and its pointer and size are final only after
	// jpeg_finish_compress. The caller owns it, so the bytes are copied out and it is freed.
	out.assign(buffer, buffer + size);
	std::free(buffer);
	return true;
}

static SWFBitmap
NewBitmap(std::shared_ptr<BitmapPixels> pixels)
{
	SWFBitmap bitmap = new (std::nothrow) SWFBitmapData;
	if (bitmap != nullptr)
		bitmap->fPixels = std::move(pixels);
	return bitmap;
}

SWFBitmap
newSWFJpegBitmap_fromPath(const char* path)
{
	std::vector<uint8_t> data;
	if (!ReadFile(path, data))
		return nullptr;
	JpegLayout layout = ReadJpegLayout(data);
	if (!layout.fFound)
		return nullptr;
	std::shared_ptr<BitmapPixels> pixels(new (std::nothrow) BitmapPixels);
	if (pixels == nullptr)
		return nullptr;
	pixels->fSerial = NextSerial();
	pixels->fJpeg = true;
	// A baseline file keeps its bytes untouched, so no quality is lost. Any other goes through RGB
	// and is encoded anew, with the size the decoder reported.
	if (layout.fBaseline) {
		pixels->fWidth = layout.fWidth;
		pixels->fHeight = layout.fHeight;
		pixels->fData = std::move(data);
	} else {
		std::vector<uint8_t> rgb;
		int width = 0;
		int height = 0;
		if (!DecodeJpeg(data, rgb, width, height)
				|| !EncodeBaselineJpeg(rgb, width, height, pixels->fData))
			return nullptr;
		pixels->fWidth = width;
		pixels->fHeight = height;
	}
	// In the baseline case the size comes straight from the frame header, where a zero is
	// possible.
	if (pixels->fWidth <= 0 || pixels->fHeight <= 0)
		return nullptr;
	return NewBitmap(pixels);
}

SWFBitmap
newSWFDBLBitmapData_fromPngFile(const char* path)
{
	std::vector<uint8_t> data;
	if (!ReadFile(path, data))
		return nullptr;
	png_image image;
	// libpng's simplified API expects a cleared struct with the version set before the first call.
	std::memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
		return nullptr;
	image.format = PNG_FORMAT_ARGB;
	// Beginning the read takes in only the header, so an unsuitable size is turned away before the
	// pixel buffer is allocated.
	if (image.width == 0 || image.height == 0 || image.width > 65535 || image.height > 65535) {
		png_image_free(&image);
		return nullptr;
	}
	size_t count = size_t(image.width) * size_t(image.height);
	std::vector<uint8_t> argb(count * 4);
	if (!png_image_finish_read(&image, nullptr, argb.data(), 0, nullptr)) {
		png_image_free(&image);
		return nullptr;
	}
	for (size_t i = 0; i < count; i++) {
		uint8_t* pixel = argb.data() + i * 4;
		int alpha = pixel[0];
		// Byte 0 is alpha and stays as it is. Adding 127 rounds to nearest: 201 at alpha 128 gives
		// 25855 / 255, so 101, where plain division would give 100.
		for (int c = 1; c < 4; c++)
			pixel[c] = uint8_t((pixel[c] * alpha + 127) / 255);
	}
	std::shared_ptr<BitmapPixels> pixels(new (std::nothrow) BitmapPixels);
	if (pixels == nullptr)
		return nullptr;
	// compressBound gives the worst case, so compress2 has room enough; it then sets size to the
	// bytes really used, and the second resize drops the rest.
	uLongf size = compressBound(uLong(argb.size()));
	pixels->fData.resize(size);
	if (compress2(pixels->fData.data(), &size, argb.data(), uLong(argb.size()), 9) != Z_OK)
		return nullptr;
	pixels->fData.resize(size);
	pixels->fSerial = NextSerial();
	pixels->fJpeg = false;
	pixels->fWidth = int(image.width);
	pixels->fHeight = int(image.height);
	return NewBitmap(pixels);
}

// Releases only this handle's share of the pixels; they live on while another shared_ptr holds
// them. Null is allowed.
void
destroySWFBitmap(SWFBitmap bitmap)
{
	delete bitmap;
}
