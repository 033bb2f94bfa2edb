#include "scripting/clicksound.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "core/qe_status.h"
#include "core/soundplayer.h"
#include "platform/host_folders.h"

static const int kSampleRate = 22050;
static const int kClickFrames = 330;		// 15 ms
static const float kToneHz = 2200.0f;
static const float kDecayFrames = 60.0f;	// the tone falls to 1/e in about 3 ms
static const int kWavSuffixLength = 4;		// ".wav", kept after the name is made unique

static void
PutLE(std::vector<uint8_t>& bytes, uint32_t value, int count)
{
	for (int i = 0; i < count; i++)
		bytes.push_back(uint8_t(value >> (8 * i)));
}

std::vector<uint8_t>
ClickSoundBytes()
{
	const uint32_t dataBytes = kClickFrames * 2;
	std::vector<uint8_t> bytes;
	bytes.reserve(44 + dataBytes);
	for (char c : std::string("RIFF"))
		bytes.push_back(uint8_t(c));
	PutLE(bytes, 36 + dataBytes, 4);
	for (char c : std::string("WAVEfmt "))
		bytes.push_back(uint8_t(c));
	PutLE(bytes, 16, 4);			// chunk size
	PutLE(bytes, 1, 2);				// PCM
	PutLE(bytes, 1, 2);				// mono
	PutLE(bytes, kSampleRate, 4);
	PutLE(bytes, kSampleRate * 2, 4);
	PutLE(bytes, 2, 2);				// block align
	PutLE(bytes, 16, 2);			// bits
	for (char c : std::string("data"))
		bytes.push_back(uint8_t(c));
	PutLE(bytes, dataBytes, 4);
	const float twoPi = 6.2831853f;
	for (int i = 0; i < kClickFrames; i++) {
		float envelope = std::exp(-float(i) / kDecayFrames);
		float value = 0.6f * envelope * std::sin(twoPi * kToneHz * float(i) / kSampleRate);
		int sample = int(std::lround(value * 32767.0f));
		PutLE(bytes, uint32_t(int16_t(sample)) & 0xFFFFu, 2);
	}
	return bytes;
}

// The player is decoded from a file; the file is made new and private in the
// temporary folder (never through a name or link already there), read at once
// and removed again.
static SoundPlayer*
MakeClickPlayer()
{
	const char* folder = std::getenv("TMPDIR");
	if (folder == nullptr || folder[0] == '\0')
		folder = "/tmp";
	std::string pattern = std::string(folder) + "/vanu-click-XXXXXX.wav";
	std::vector<char> path(pattern.begin(), pattern.end());
	path.push_back('\0');
	if (!HostCreatePrivateFile(path.data(), kWavSuffixLength))
		return nullptr;
	std::vector<uint8_t> bytes = ClickSoundBytes();
	FILE* file = std::fopen(path.data(), "wb");
	bool written = file != nullptr
		&& std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
	if (file != nullptr)
		written = std::fclose(file) == 0 && written;
	SoundPlayer* player = written ? new SoundPlayer(path.data()) : nullptr;
	HostRemoveFile(path.data());
	return player;
}

void
PlayClickSound()
{
	// Made on the first click and kept for the run, so a click never waits
	// for decoding again and the sound plays on after the caller returns.
	static std::once_flag sMade;
	static SoundPlayer* sPlayer = nullptr;
	std::call_once(sMade, [] { sPlayer = MakeClickPlayer(); });
	if (sPlayer == nullptr || !sPlayer->IsLoaded())
		return;
	sPlayer->Stop();
	sPlayer->Seek(0.0f);
	sPlayer->Play(false);	// false without an output device: silent
}
