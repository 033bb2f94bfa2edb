// The switch data reader under libFuzzer: the input is the data file a
// switch layer is given as its source.
#include <cstdint>

#include "lib_vanu/switchlayer.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > (1 << 20))
		return 0;
	std::string path = FuzzWriteFile("input.dat", data, size);
	SwitchLayer layer;
	layer.SetSourceFile(path.c_str());
	return 0;
}
