// MP3 sound streams: the file is read one frame at a time as the movie's
// frames ask for it.
#include "platform/swf/swf_sound.h"

#include <cmath>
#include <memory>
#include <new>

#include "platform/swf/swf_mp3.h"

using namespace swf;

// Also closes the file on the failure returns of newSWFSoundStreamFromPath, where the unique_ptr
// deletes a record whose fFile is already set.
SWFSoundStreamData::~SWFSoundStreamData()
{
	if (fFile != nullptr)
		std::fclose(fFile);
}

// Appends one whole frame, header included, to out. When a read fails, out keeps its earlier
// length and fEnded makes later calls fail at once.
bool
SWFSoundStreamData::ReadFrame(std::vector<uint8_t>& out, int& samples)
{
	if (fFile == nullptr || fEnded)
		return false;
	uint8_t header[4];
	Mp3Frame frame;
	// A frame of another rate or channel count ends the stream too, because HeadBody describes the
	// whole stream by the first frame's values.
	if (std::fread(header, 1, 4, fFile) != 4 || !ParseMp3Header(header, frame)
			|| frame.fSampleRate != fSampleRate || frame.fChannels != fChannels) {
		fEnded = true;	// the end, a tag after the frames, or damage
		return false;
	}
	size_t start = out.size();
	out.insert(out.end(), header, header + 4);
	out.resize(start + size_t(frame.fLength));
	size_t rest = size_t(frame.fLength) - 4;
	if (std::fread(out.data() + start + 4, 1, rest, fFile) != rest) {
		out.resize(start);
		fEnded = true;
		return false;
	}
	samples = frame.fSamples;
	return true;
}

SWFSoundStream
newSWFSoundStreamFromPath(const char* path, int* why)
{
	int dummy = 0;
	int& reason = why != nullptr ? *why : dummy;
	reason = SWFSOUND_UNREADABLE;
	FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
	if (file == nullptr)
		return nullptr;
	std::unique_ptr<SWFSoundStreamData> stream(new (std::nothrow) SWFSoundStreamData);
	if (stream == nullptr) {
		std::fclose(file);
		return nullptr;
	}
	stream->fFile = file;
	uint8_t head[10];
	size_t got = std::fread(head, 1, sizeof(head), file);
	long start = long(Id3v2Length(head, got));
	if (std::fseek(file, start, SEEK_SET) != 0)
		return nullptr;
	uint8_t header[4];
	Mp3Frame frame;
	if (std::fread(header, 1, 4, file) != 4 || !ParseMp3Header(header, frame)) {
		reason = SWFSOUND_NOT_MP3;
		return nullptr;
	}
	stream->fSampleRate = frame.fSampleRate;
	stream->fChannels = frame.fChannels;
	stream->fSamplesPerMp3Frame = frame.fSamples;
	// HeadBody shifts this code into its bytes unchecked, so a rate without one has to be refused
	// here.
	if (SwfRateCode(frame.fSampleRate) < 0) {
		reason = SWFSOUND_RATE;
		return nullptr;
	}
	// Goes back over the frame just probed, so that ReadFrame delivers it as the first one.
	if (std::fseek(file, start, SEEK_SET) != 0)
		return nullptr;
	reason = SWFSOUND_OK;
	return stream.release();
}

void
destroySWFSoundStream(SWFSoundStream stream)
{
	delete stream;
}

std::vector<uint8_t>
SWFSoundStreamData::HeadBody(float frameRate) const
{
	int code = SwfRateCode(fSampleRate);
	int stereo = fChannels == 2 ? 1 : 0;
	std::vector<uint8_t> body;
	// Reserved 4 bits, playback rate 2, 16-bit 1, stereo 1; then MP3 (2) in 4
	// bits, stream rate 2, 16-bit 1, stereo 1.
	body.push_back(uint8_t((code << 2) | (1 << 1) | stereo));
	body.push_back(uint8_t((2 << 4) | (code << 2) | (1 << 1) | stereo));
	double perFrame = frameRate > 0.0f ? double(fSampleRate) / double(frameRate) : 0.0;
	// 44100 Hz at 12 frames a second gives 3675, or 0x0E5B, stored low byte first as 5B 0E.
	uint32_t count = uint32_t(std::lround(perFrame > 65535.0 ? 65535.0 : perFrame));
	body.push_back(uint8_t(count & 0xFF));
	body.push_back(uint8_t(count >> 8));
	body.push_back(0);	// latency seek
	body.push_back(0);
	return body;
}

// Needs the same frameRate on each call, since the movie frame's start is worked out anew from
// fFrame.
bool
SWFSoundStreamData::BlockBody(float frameRate, std::vector<uint8_t>& body)
{
	if (fEnded || frameRate <= 0.0f)
		return false;
	double perFrame = double(fSampleRate) / double(frameRate);
	double frameStart = double(fFrame) * perFrame;
	double frameEnd = frameStart + perFrame;
	fFrame++;
	// The samples already written past this movie frame's start. At 44100 Hz, 12 frames a second
	// and 1152 samples an MP3 frame, the first block takes 4 frames (4608 samples, seek 0); the
	// second starts at 3675, so its seek is 933, and 3 more frames reach 8064, past its end at
	// 7350.
	int64_t seek = fSamplesWritten - int64_t(std::floor(frameStart));
	body.assign(4, 0);
	uint32_t samples = 0;
	while (double(fSamplesWritten) < frameEnd) {
		int frameSamples = 0;
		if (!ReadFrame(body, frameSamples))
			break;
		fSamplesWritten += frameSamples;
		samples += uint32_t(frameSamples);
	}
	// Zero samples alone do not mean the end: at 60 frames a second the third block ends at 2205
	// with 2304 already written, and goes out empty.
	if (samples == 0 && fEnded)
		return false;
	if (samples > 0xFFFF)
		samples = 0xFFFF;
	if (seek > 32767)
		seek = 32767;
	if (seek < -32768)
		seek = -32768;
	body[0] = uint8_t(samples & 0xFF);
	body[1] = uint8_t(samples >> 8);
	body[2] = uint8_t(uint16_t(int16_t(seek)) & 0xFF);
	body[3] = uint8_t(uint16_t(int16_t(seek)) >> 8);
	return true;
}
