#include "scripting/clicksound.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "core/qe_status.h"
#include "core/soundplayer.h"

static const int kSampleRate = 22050;
static const int kClickFrames = 330;		// 15 ms
static const float kToneHz = 2200.0f;
static const float kDecayFrames = 60.0f;	// the tone falls to 1/e in about 3 ms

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

// The player is decoded from the bytes themselves, with no file at all.
static SoundPlayer*
MakeClickPlayer()
{
	std::vector<uint8_t> bytes = ClickSoundBytes();
	return new SoundPlayer(bytes.data(), bytes.size());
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
