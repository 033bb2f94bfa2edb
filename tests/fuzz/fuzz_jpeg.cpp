// The jpeg reader under libFuzzer.
#include "tests/fuzz/fuzz_image.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	return FuzzImageReader(data, size, kFuzzBuiltin, 0, ".jpg");
}
