// core/soundplayer.h: SoundPlayer, a sound file decoded whole into memory and
// played on the default output device, from the start or over a range,
// optionally looping, at normal or reduced speed, and repositioned while it
// plays. The audio library's thread pulls the samples through
// SoundPlayerCallback; the fields it shares with the window thread are atomics,
// so each is seen whole, old or new, and the callback takes no lock.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/soundinfo.h"

struct PaStreamCallbackTimeInfo;

class SoundPlayer {
public:
	// Starts the audio library when no player did yet (StartAudioOnFirstUse)
	// and decodes the file only when it runs; rate 1, nothing playing.
	explicit SoundPlayer(const char* path);
	// The same from the bytes of a whole sound file (not owned; only read here).
	SoundPlayer(const uint8_t* bytes, size_t size);
	SoundPlayer(const SoundPlayer&) = delete;
	SoundPlayer& operator=(const SoundPlayer&) = delete;
	virtual ~SoundPlayer();	// stops, closes the stream, then frees the samples

	bool IsLoaded() const { return fSamples != nullptr; }
	const SoundInfo& Info() const { return fInfo; }

	// The whole sound from its start; false when nothing is loaded or no stream
	// can be opened (no output device, for example).
	bool Play(bool loop);
	// Once from start for length seconds at rate, then silence until Stop; does
	// nothing when nothing is loaded or no stream can be opened.
	void PlayRange(float start, float length, float rate);
	void Stop();	// keeps the loop flag and the range
	void Seek(float seconds);
	// Rates above 1 play at normal speed; below 1 each frame is held longer.
	void SetRate(float rate);

	// Opens the default output stream on first use (then it stays open): the
	// file's channels and sample rate, 32-bit float, 256 frames a buffer. False
	// when audio is unavailable, nothing is loaded or the stream fails.
	virtual bool OpenStream();

	int SampleIndex(float seconds) const;	// see SoundSampleIndex; 0 when not loaded
	bool IsPlaying() const { return fPlaying; }
	int Position() const { return fPosition; }	// next sample to output
	float Rate() const { return fRate; }

	// The callback's work: frames interleaved floats into output. Runs on the
	// audio thread; allocates nothing and takes no lock.
	void FillBuffer(float* output, unsigned long frames);

protected:
	virtual bool StartStream();	// stream opened by OpenStream
	virtual void StopStream();

private:
	int FramePosition(float seconds) const;

	SoundInfo fInfo;
	int fSampleCount = 0;		// channels x frames
	int64_t fFramesRead = 0;
	float* fSamples = nullptr;	// owned; freed only after the stream is closed
	std::atomic<bool> fPlaying{false};
	std::atomic<bool> fStopAtEnd{false};
	std::atomic<bool> fLoop{false};
	std::atomic<bool> fStarted{false};
	std::atomic<int> fPosition{0};		// always at a frame boundary
	std::atomic<int> fRangeStart{0};	// sample indices
	std::atomic<int> fRangeEnd{0};		// first sample not played
	std::atomic<float> fRate{1.0f};
	// The position with its fraction, for rates below 1. A double, because a
	// float cannot add a fraction to a sample index past 2^24 (about three
	// minutes of a stereo sound at 44.1 kHz), and slow play would stop there.
	std::atomic<double> fExactPosition{0.0};
	void* fStream = nullptr;	// the PortAudio stream, owned; null until first opened
};

// PortAudio's stream callback, user data the SoundPlayer: fills the buffer
// and always answers 0 (keep running).
int SoundPlayerCallback(const void* input, void* output, unsigned long frames,
	const PaStreamCallbackTimeInfo* timeInfo, unsigned long statusFlags, void* player);
