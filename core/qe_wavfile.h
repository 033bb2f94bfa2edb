// core/qe_wavfile.h: the sound format and sample data of a RIFF WAVE file in
// memory, found by walking its chunks.
#pragma once

#include <cstddef>
#include <cstdint>

struct QE_WavSound {
	int32_t fFormatTag = 0;			// 1 PCM, 3 IEEE float, 6 A-law, 7 mu-law, ...
	int32_t fChannels = 0;
	int32_t fSamplesPerSecond = 0;
	int32_t fAverageBytesPerSecond = 0;
	int32_t fBlockAlign = 0;		// bytes of one sample of all channels
	int32_t fBitsPerSample = 0;
	size_t fDataOffset = 0;			// of the "data" chunk's first byte
	size_t fDataBytes = 0;			// cut to what the file holds
};

// True for "RIFF" ... "WAVE" with a "fmt " chunk of at least 16 bytes and a
// "data" chunk, in either order and among any other chunks (each padded to an
// even size). A data chunk claiming more than the file holds is cut to it.
bool ParseWavFile(const uint8_t* bytes, size_t size, QE_WavSound* sound);
