// core/quicktime.h: the QuickTime availability flag, the compression settings
// of the QuickTime writer (remembered for the run and kept in the per-user
// settings under "qtCodec", "qtDepth" and "qtQuality"), the codec table that
// maps QuickTime codec types to FFmpeg encoders, and the standalone dialog.
#pragma once

#include <cstdint>

// Four-character codes as 32-bit integers, first letter in the top byte.
constexpr int32_t
QuickTimeCode(const char (&text)[5])
{
	return int32_t(uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16
		| uint32_t(uint8_t(text[2])) << 8 | uint32_t(uint8_t(text[3])));
}

// The spatial compression settings.
struct QuickTimeSettings {
	int32_t fCodecType = QuickTimeCode("SVQ3");
	int32_t fDepth = 24;		// colour depth in bits; 32 keeps alpha
	int32_t fQuality = 512;		// 0, 256, 512, 768, 1023 or 1024 (lossless)
};

// Set by InitQuickTime. The FFmpeg back end is built in, so it is always true
// once InitQuickTime has run.
extern bool gQuickTimeAvailable;
void InitQuickTime();

// The settings of the last accepted dialog or remembered choice; null before
// one (the per-user keys are the source then). Owned here.
extern QuickTimeSettings* gQuickTimeSettings;
void ReplaceQuickTimeSettings(const QuickTimeSettings& settings);

// Quality index 0..5 <-> quality: 0, 256, 512, 768, 1023, 1024. An index
// outside 0..5 gives 512; a quality other than the six gives index 2.
int32_t QuickTimeQualityOfIndex(int32_t index);
int32_t QuickTimeIndexOfQuality(int32_t quality);

// The per-user keys, with 'SVQ3', 24 and normal quality for missing ones
// (and without a settings store).
QuickTimeSettings ReadQuickTimeKeys();
void WriteQuickTimeKeys(const QuickTimeSettings& settings);	// nothing without a store
// gQuickTimeSettings when it exists, else the keys.
QuickTimeSettings CurrentQuickTimeSettings();

// The codec table, for the dialog to offer. Codes FFmpeg cannot encode (it
// has no 'SVQ3' encoder) and codes not in the table are written with the
// fallback, MPEG-4 part 2 ('mp4v', always part of libavcodec), or
// uncompressed frames when even that is missing.
int CountQuickTimeCodecs();
// The code and name of entry index; false out of range.
bool QuickTimeCodecAt(int index, int32_t* code, const char** name);
// The FFmpeg encoder that writes the code in this build, fallback included.
const char* QuickTimeEncoderFor(int32_t code);

// The depths the dialog offers: 24 (colour) and 32 (colour and alpha).
int CountQuickTimeDepths();
int QuickTimeDepthAt(int index);	// 0 out of range
// Whether the code's own encoder (not the fallback) is in this build and
// writes width x height frames at the depth; at 32 it must keep the alpha.
bool QuickTimeCodecTakes(int32_t code, int width, int height, int depth);

// The compression dialog alone, for frames of that size: false when
// cancelled; otherwise the choice is stored in the keys and replaces
// gQuickTimeSettings.
bool ChooseQuickTimeOptions(int width, int height);
