// core/soundplayer.cpp: playing a decoded sound through PortAudio v19.
#include "core/soundplayer.h"


#include "core/audio.h"
#include "platform/host_quieterrors.h"
#include "platform/host_soundlibs.h"

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<float>::is_always_lock_free
	&& std::atomic<double>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
	"the audio callback must take no lock");

static const unsigned long kFramesPerBuffer = 256;
static const float kNormalRate = 0.999999f;	// rates above this play at normal speed

SoundPlayer::SoundPlayer(const char* path)
{
	// The first player starts the audio library; without it nothing loads.
	if (!StartAudioOnFirstUse())
		return;
	fSamples = DecodeSoundFile(path, &fInfo, &fFramesRead);
	if (fSamples != nullptr)
		fSampleCount = int(fInfo.fFrames) * fInfo.fChannels;
}

SoundPlayer::SoundPlayer(const uint8_t* bytes, size_t size)
{
	if (!StartAudioOnFirstUse())
		return;
	fSamples = DecodeSoundBytes(bytes, size, &fInfo, &fFramesRead);
	if (fSamples != nullptr)
		fSampleCount = int(fInfo.fFrames) * fInfo.fChannels;
}

SoundPlayer::~SoundPlayer()
{
	Stop();
	if (fStream != nullptr)
		PortAudio().Pa_CloseStream(fStream);
	fStream = nullptr;
	delete[] fSamples;
}

bool
SoundPlayer::OpenStream()
{
	if (!gAudioAvailable || !IsLoaded() || !HostPortAudioReady())
		return false;
	if (fStream != nullptr)
		return true;
	PaStream* stream = nullptr;
	HostQuietErrors quiet;	// opening the device may print the library's probing too
	PaError error = PortAudio().Pa_OpenDefaultStream(&stream, 0, fInfo.fChannels, paFloat32,
		double(fInfo.fSampleRate), kFramesPerBuffer, SoundPlayerCallback, this);
	if (error != paNoError)
		return false;
	fStream = stream;
	return true;
}

bool
SoundPlayer::StartStream()
{
	return fStream != nullptr && PortAudio().Pa_StartStream(fStream) == paNoError;
}

void
SoundPlayer::StopStream()
{
	if (fStream != nullptr)
		PortAudio().Pa_StopStream(fStream);
}

bool
SoundPlayer::Play(bool loop)
{
	if (!IsLoaded() || !OpenStream())
		return false;
	fRangeStart = 0;
	fRangeEnd = fSampleCount;
	fLoop = loop;
	fStopAtEnd = !loop;
	fPosition = 0;
	fExactPosition = 0.0;
	fPlaying = true;
	if (!fStarted)
		fStarted = StartStream();
	return true;
}

void
SoundPlayer::PlayRange(float start, float length, float rate)
{
	if (!IsLoaded() || !OpenStream())
		return;
	int first = FramePosition(start);
	fRangeStart = first;
	fRangeEnd = SampleIndex(start + length);
	fRate = rate;
	fPosition = first;
	fExactPosition = double(first);
	fLoop = false;
	fPlaying = true;
	fStopAtEnd = true;
	if (!fStarted)
		fStarted = StartStream();
}

void
SoundPlayer::Stop()
{
	if (!IsLoaded())
		return;
	if (fStarted)
		StopStream();
	fStarted = false;
	fPlaying = false;
	fStopAtEnd = false;
}

void
SoundPlayer::Seek(float seconds)
{
	if (!IsLoaded())
		return;
	int position = FramePosition(seconds);
	fPosition = position;
	fExactPosition = double(position);
}

void
SoundPlayer::SetRate(float rate)
{
	if (IsLoaded())
		fRate = rate;
}

int
SoundPlayer::SampleIndex(float seconds) const
{
	return SoundSampleIndex(fInfo, fSampleCount, seconds);
}

// SampleIndex limits a late time to the last sample, which for several
// channels lies inside the last frame; positions must start a frame, or the
// channels would come out swapped and the last frame would read past the end.
int
SoundPlayer::FramePosition(float seconds) const
{
	int index = SampleIndex(seconds);
	return fInfo.fChannels > 0 ? index - index % fInfo.fChannels : 0;
}

void
SoundPlayer::FillBuffer(float* output, unsigned long frames)
{
	const int channels = fInfo.fChannels;
	if (!IsLoaded())
		return;	// no stream is ever opened then
	for (unsigned long frame = 0; frame < frames; frame++) {
		int position = fPosition.load(std::memory_order_relaxed);
		int rangeEnd = fRangeEnd.load(std::memory_order_relaxed);
		for (int k = 0; k < channels; k++) {
			if (position >= rangeEnd && fLoop.load(std::memory_order_relaxed)) {
				position = fRangeStart.load(std::memory_order_relaxed);
				fPosition.store(position, std::memory_order_relaxed);
				fExactPosition.store(double(position), std::memory_order_relaxed);
			}
			int index = position + k;
			bool inside = position < rangeEnd && position >= 0 && index < fSampleCount;
			*output++ = inside ? fSamples[index] : 0.0f;
		}
		if (fStopAtEnd.load(std::memory_order_relaxed) && position >= rangeEnd)
			continue;	// silence until the player is stopped

		float rate = fRate.load(std::memory_order_relaxed);
		if (rate > kNormalRate) {
			// The exact position follows, so that a later slower rate goes on
			// from here rather than from where the slow play last left it.
			position = position + channels < fSampleCount ? position + channels : fSampleCount;
			fPosition.store(position, std::memory_order_relaxed);
			fExactPosition.store(double(position), std::memory_order_relaxed);
			continue;
		}
		double exact = fExactPosition.load(std::memory_order_relaxed)
			+ double(rate) * double(channels);
		fExactPosition.store(exact, std::memory_order_relaxed);
		if (exact >= double(position + channels)) {
			int next = exact < double(fSampleCount) ? int(exact) : fSampleCount;
			next -= next % channels;
			fPosition.store(next < 0 ? 0 : next, std::memory_order_relaxed);
		}
	}
}

int
SoundPlayerCallback(const void* input, void* output, unsigned long frames,
	const PaStreamCallbackTimeInfo* timeInfo, unsigned long statusFlags, void* player)
{
	(void)input;
	(void)timeInfo;
	(void)statusFlags;
	static_cast<SoundPlayer*>(player)->FillBuffer(static_cast<float*>(output), frames);
	return 0;
}
