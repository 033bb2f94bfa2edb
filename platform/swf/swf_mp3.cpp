/*
 * Reads the parts of MP3 data that come before the sound itself: a frame's four-byte header, from
 * which its length and sample count follow, and a leading ID3v2 tag, whose length lets a reader
 * step over it. Sample rates are then mapped to SWF's codes.
 */
#include "platform/swf/swf_mp3.h"

namespace swf {

// Layer III bitrates in kbit/s by index; 0 is free format, 15 is not allowed.
static const int kBitratesMpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192,
	224, 256, 320, -1};
static const int kBitratesMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128,
	144, 160, -1};
static const int kRatesMpeg1[3] = {44100, 48000, 32000};

bool
ParseMp3Header(const uint8_t header[4], Mp3Frame& frame)
{
	if (header[0] != 0xFF || (header[1] & 0xE0) != 0xE0)
		return false;
	int versionBits = (header[1] >> 3) & 3;	// 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
	int layerBits = (header[1] >> 1) & 3;	// 1 is layer III
	int bitrateIndex = header[2] >> 4;
	int rateIndex = (header[2] >> 2) & 3;
	int padding = (header[2] >> 1) & 1;
	int channelMode = header[3] >> 6;		// 3 is mono
	if (versionBits == 1 || layerBits != 1 || rateIndex == 3)
		return false;
	bool mpeg1 = versionBits == 3;
	int bitrate = mpeg1 ? kBitratesMpeg1[bitrateIndex] : kBitratesMpeg2[bitrateIndex];
	// Catches both free format (0) and the forbidden index (-1).
	if (bitrate <= 0)
		return false;
	int rate = kRatesMpeg1[rateIndex];
	if (versionBits == 2)
		rate /= 2;
	else if (versionBits == 0)
		rate /= 4;
	frame.fVersion = mpeg1 ? 1 : (versionBits == 2 ? 2 : 25);
	frame.fBitrate = bitrate;
	frame.fSampleRate = rate;
	frame.fChannels = channelMode == 3 ? 1 : 2;
	frame.fSamples = mpeg1 ? 1152 : 576;
	// Samples / 8 * 1000 gives the factor, 1152 / 8 * 1000 = 144000. At 128 kbit/s and 44100 Hz
	// the division drops to 417 bytes, or 418 with padding.
	frame.fLength = (mpeg1 ? 144000 : 72000) * bitrate / rate + padding;
	return true;
}

size_t
Id3v2Length(const uint8_t* data, size_t size)
{
	if (size < 10 || data[0] != 'I' || data[1] != 'D' || data[2] != '3')
		return 0;
	for (int i = 6; i < 10; i++) {
		if (data[i] & 0x80)
			return 0;	// not a syncsafe size: not a tag
	}
	// Each byte carries seven bits: 0, 0, 2, 1 is 257, so the tag takes 267 bytes without a
	// footer.
	size_t body = (size_t(data[6]) << 21) | (size_t(data[7]) << 14) | (size_t(data[8]) << 7)
		| size_t(data[9]);
	bool footer = (data[5] & 0x10) != 0;
	return 10 + body + (footer ? 10 : 0);
}

int
SwfRateCode(int sampleRate)
{
	switch (sampleRate) {
		case 11025:
			return 1;
		case 22050:
			return 2;
		case 44100:
			return 3;
		default:
			return -1;
	}
}

}	// namespace swf
