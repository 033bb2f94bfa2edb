// The WAV chunk reader under libFuzzer: the input is the file in memory. The
// sample data it finds must lie inside the file.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/qe_wavfile.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	// An exact-size copy, so reading past the end is caught.
	std::vector<uint8_t> bytes(data, data + size);
	QE_WavSound sound;
	if (!ParseWavFile(bytes.data(), bytes.size(), &sound))
		return 0;
	if (sound.fDataOffset > size || sound.fDataBytes > size - sound.fDataOffset)
		abort();
	return 0;
}
