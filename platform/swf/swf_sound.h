// platform/swf/swf_sound.h: the record behind an SWF sound stream handle: an
// open MP3 file read one frame at a time, and the SoundStreamHead2 and
// SoundStreamBlock bodies made from it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/swf/swf.h"

struct SWFSoundStreamData {
	~SWFSoundStreamData();

	// The SoundStreamHead2 body for a movie of that frame rate.
	std::vector<uint8_t> HeadBody(float frameRate) const;
	// The next SoundStreamBlock body: the MP3 frames that bring the samples
	// written up to the end of the next movie frame. False once the file has
	// no more frames.
	bool BlockBody(float frameRate, std::vector<uint8_t>& body);

	FILE* fFile = nullptr;			// owned
	int fSampleRate = 0;
	int fChannels = 0;
	int fSamplesPerMp3Frame = 0;
	int64_t fSamplesWritten = 0;	// per channel
	int64_t fFrame = 0;				// movie frames given a block
	bool fEnded = false;

private:
	bool ReadFrame(std::vector<uint8_t>& out, int& samples);
};
