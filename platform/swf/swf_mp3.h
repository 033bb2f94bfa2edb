// platform/swf/swf_mp3.h: MPEG audio frame headers, as far as an SWF sound
// stream needs them: layer III frames of MPEG 1, 2 and 2.5, their length in
// bytes, their samples, sample rate and channels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace swf {

struct Mp3Frame {
	int fVersion = 0;		// 1 MPEG 1, 2 MPEG 2, 25 MPEG 2.5
	int fBitrate = 0;		// kbit/s
	int fSampleRate = 0;	// Hz
	int fChannels = 0;		// 1 or 2
	int fSamples = 0;		// per channel: 1152 (MPEG 1) or 576
	int fLength = 0;		// bytes, header included
};

// Reads the four header bytes; false for anything but a layer III header with
// a listed bitrate (free format and the reserved values are refused).
bool ParseMp3Header(const uint8_t header[4], Mp3Frame& frame);

// The bytes an ID3v2 tag takes at the start of the data (header, body and
// footer), or 0 when there is none.
size_t Id3v2Length(const uint8_t* data, size_t size);

// The SWF sound rate code of a sample rate: 1 for 11025, 2 for 22050, 3 for
// 44100 Hz; -1 for the rates an SWF stream cannot carry.
int SwfRateCode(int sampleRate);

}	// namespace swf
