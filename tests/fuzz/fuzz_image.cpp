/*
 * Takes one codec through open, size check, allocation and read; a rejected or oversized image
 * ends the run with 0, one opened without a positive size aborts.
 */
#include "tests/fuzz/fuzz_image.h"

#include <cstdlib>
#include <string>

#include "core/qe_builtincodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_pngcodec.h"
#include "core/qe_status.h"
#include "tests/fuzz/fuzz_files.h"

int
FuzzImageReader(const uint8_t* data, size_t size, FuzzModule module, int readIndex,
	const char* extension, long decodeLimit)
{
	// Progressive JPEG coefficient buffers beyond this fail inside the library
	// instead of exhausting the fuzzer's memory.
	setenv("JPEGMEM", "256M", 0);
	const std::string path = FuzzWriteFile((std::string("input") + extension).c_str(), data, size);

	// One module supplies all three functions, so the handle returns to the codec that opened it.
	auto open = module == kFuzzBuiltin ? BuiltinCodecOpen : PngCodecOpen;
	auto read = module == kFuzzBuiltin ? BuiltinCodecRead : PngCodecRead;
	auto close = module == kFuzzBuiltin ? BuiltinCodecClose : PngCodecClose;
	void* handle = nullptr;
	int width = 0;
	int height = 0;
	bool hasAlpha = false;
	if (!open(readIndex, path.c_str(), 0, &handle, &width, &height, &hasAlpha))
		return 0;
	if (width <= 0 || height <= 0)
		abort();	// an open reader promises a real size
	// Widened before multiplying, as the product can overflow int. At a limit of 1048576, 2000 x
	// 2000 = 4000000 is closed undecoded.
	if (long(width) * height > decodeLimit) {
		close(readIndex, handle);
		return 0;
	}
	QE_PixelBuffer buffer;
	if (buffer.Allocate(width, height, 32) != QE_OK) {
		close(readIndex, handle);
		return 0;
	}
	read(readIndex, handle, buffer.Bitmap());
	return 0;
}
