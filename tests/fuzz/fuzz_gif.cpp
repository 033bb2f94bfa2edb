// The gif reader under libFuzzer. A file of a few dozen bytes may declare a
// 2^24-pixel image whose missing data the reader fills in; decoding that takes
// seconds under the sanitizers, so this target decodes up to 2^20 pixels.
#include "tests/fuzz/fuzz_image.h"

static const long kGifDecodeLimit = 1L << 20;

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	return FuzzImageReader(data, size, kFuzzBuiltin, 2, ".gif", kGifDecodeLimit);
}
