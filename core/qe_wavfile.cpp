/*
 * Walks the chunks of a WAVE image in memory, reading little-endian numbers byte by byte so that
 * alignment and host byte order do not matter. The results gather in a local copy, and the
 * caller's sound is written only on success.
 */
#include "core/qe_wavfile.h"

#include <cstring>

static uint32_t
Little32(const uint8_t* p)
{
	return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

static int32_t
Little16(const uint8_t* p)
{
	return int32_t(p[0]) | int32_t(p[1]) << 8;
}

bool
ParseWavFile(const uint8_t* bytes, size_t size, QE_WavSound* sound)
{
	if (bytes == nullptr || sound == nullptr || size < 12)
		return false;
	if (memcmp(bytes, "RIFF", 4) != 0 || memcmp(bytes + 8, "WAVE", 4) != 0)
		return false;
	QE_WavSound found;
	bool haveFormat = false;
	bool haveData = false;
	size_t at = 12;
	while (size - at >= 8) {
		const uint8_t* chunk = bytes + at;
		size_t length = Little32(chunk + 4);
		size_t body = at + 8;
		size_t available = size - body;
		if (memcmp(chunk, "fmt ", 4) == 0) {
			if (length < 16 || available < 16)
				return false;
			const uint8_t* f = bytes + body;
			found.fFormatTag = Little16(f);
			found.fChannels = Little16(f + 2);
			// Clearing the top bit keeps the signed field from going negative.
			found.fSamplesPerSecond = int32_t(Little32(f + 4) & 0x7FFFFFFF);
			found.fAverageBytesPerSecond = int32_t(Little32(f + 8) & 0x7FFFFFFF);
			found.fBlockAlign = Little16(f + 12);
			found.fBitsPerSample = Little16(f + 14);
			haveFormat = true;
		} else if (memcmp(chunk, "data", 4) == 0 && !haveData) {
			found.fDataOffset = body;
			found.fDataBytes = length < available ? length : available;
			haveData = true;
		}
		// Going on only when length < available leaves room for the pad byte too, so at never
		// passes size and size - at cannot wrap.
		if (length >= available)
			break;
		at = body + length + (length & 1);
	}
	if (!haveFormat || !haveData)
		return false;
	*sound = found;
	return true;
}
