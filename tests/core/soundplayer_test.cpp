// tests/core/soundplayer_test.cpp: what SoundPlayer's audio callback outputs
// for plays, ranges, rates, loops and seeks (the stream replaced by a fake, so
// no device is needed), and real playback with no output device.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/audio.h"
#include "core/soundplayer.h"
#include "platform/host_soundlibs.h"
#include "tests/support/sound_files.h"
#include "tests/support/stream_helpers.h"

namespace soundplayer_test {

namespace {

// Counts the stream calls instead of making them.
class FakeStreamPlayer : public SoundPlayer {
public:
	explicit FakeStreamPlayer(const char* path) : SoundPlayer(path) {}
	FakeStreamPlayer(const uint8_t* bytes, size_t size) : SoundPlayer(bytes, size) {}

	bool OpenStream() override { fOpens++; return fOpenSucceeds && IsLoaded(); }

	bool fOpenSucceeds = true;
	int fOpens = 0;
	int fStarts = 0;
	int fStops = 0;

protected:
	bool StartStream() override { fStarts++; return true; }
	void StopStream() override { fStops++; }
};

// Players load only while audio is available; these tests pretend it started.
class SoundPlayerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fSaved = gAudioAvailable;
		fSavedTried = gAudioStartTried;
		gAudioAvailable = true;
		gAudioStartTried = true;
	}
	void TearDown() override
	{
		gAudioAvailable = fSaved;
		gAudioStartTried = fSavedTried;
	}

	std::string Wav(const char* leaf, int rate, int channels, int frames)
	{
		std::string path = TestTempPath(leaf);
		WriteFloatWav(path, rate, channels, FrameNumberSamples(frames, channels));
		return path;
	}

	// What one call of the audio callback writes for frames frames.
	static std::vector<float> Pull(SoundPlayer& player, int frames)
	{
		std::vector<float> out(size_t(frames) * size_t(player.Info().fChannels), 99.0f);
		EXPECT_EQ(0, SoundPlayerCallback(nullptr, out.data(), (unsigned long)frames, nullptr,
			0, &player));
		return out;
	}

	// The output expected for the frames listed (-1 for silence).
	static std::vector<float> Frames(std::initializer_list<int> frames, int channels)
	{
		std::vector<float> out;
		for (int f : frames) {
			for (int k = 0; k < channels; k++)
				out.push_back(f < 0 ? 0.0f : (k == 0 ? 1.0f : -1.0f) * float(f) / 1000.0f);
		}
		return out;
	}

	bool fSaved = false;
	bool fSavedTried = false;
};

// The bytes of a sound file in memory decode as the file does, with no file
// at all; bytes that are no whole sound file load nothing.
TEST_F(SoundPlayerTest, BytesInMemoryDecodeAsTheirFile)
{
	std::string path = Wav("memory.wav", 1000, 2, 6);
	std::string text = ReadRawFile(path);
	std::vector<uint8_t> bytes(text.begin(), text.end());
	ASSERT_FALSE(bytes.empty());
	std::remove(path.c_str());	// the bytes alone remain
	FakeStreamPlayer fromBytes(bytes.data(), bytes.size());
	ASSERT_TRUE(fromBytes.IsLoaded());
	EXPECT_EQ(6, fromBytes.Info().fFrames);
	EXPECT_EQ(2, fromBytes.Info().fChannels);
	EXPECT_EQ(1000, fromBytes.Info().fSampleRate);
	ASSERT_TRUE(fromBytes.Play(false));
	EXPECT_EQ(Frames({0, 1, 2, 3, 4, 5, -1}, 2), Pull(fromBytes, 7));

	SoundPlayer cut(bytes.data(), 20);
	EXPECT_FALSE(cut.IsLoaded());
	SoundPlayer none(nullptr, 0);
	EXPECT_FALSE(none.IsLoaded());
}

TEST_F(SoundPlayerTest, PlayToEndThenSilence)
{
	FakeStreamPlayer player(Wav("mono.wav", 100, 1, 10).c_str());
	ASSERT_TRUE(player.IsLoaded());
	ASSERT_TRUE(player.Play(false));
	EXPECT_TRUE(player.IsPlaying());
	EXPECT_EQ(Frames({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1, -1}, 1), Pull(player, 13));
	EXPECT_EQ(10, player.Position());
	ASSERT_TRUE(player.Play(false));	// again from the start, the stream started once
	EXPECT_EQ(Frames({0, 1}, 1), Pull(player, 2));
	EXPECT_EQ(1, player.fStarts);
	player.Stop();
	EXPECT_FALSE(player.IsPlaying());
	EXPECT_EQ(1, player.fStops);
	player.Stop();	// already stopped: the stream is left alone
	EXPECT_EQ(1, player.fStops);
}

TEST_F(SoundPlayerTest, LoopWrapsInsideOneBuffer)
{
	FakeStreamPlayer player(Wav("loop.wav", 100, 1, 10).c_str());
	ASSERT_TRUE(player.Play(true));
	EXPECT_EQ(Frames({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}, 1),
		Pull(player, 23));
}

// 100 frames a second: 1.0 s is frame 100, 1.5 s frame 150.
TEST_F(SoundPlayerTest, RangePlaysOnceThenSilenceUntilStop)
{
	FakeStreamPlayer player(Wav("range.wav", 100, 1, 200).c_str());
	player.PlayRange(1.0f, 0.5f, 1.0f);
	ASSERT_TRUE(player.IsPlaying());
	std::vector<float> out = Pull(player, 256);
	std::vector<float> expected;
	for (int f = 100; f < 150; f++)
		expected.push_back(float(f) / 1000.0f);
	expected.resize(256, 0.0f);
	EXPECT_EQ(expected, out);
	EXPECT_EQ(std::vector<float>(256, 0.0f), Pull(player, 256));
	EXPECT_EQ(150, player.Position());
	EXPECT_TRUE(player.IsPlaying());
	player.Stop();
	EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundPlayerTest, HalfRateRepeatsEveryFrameAndFastRateIsNormal)
{
	FakeStreamPlayer player(Wav("stereo.wav", 8000, 2, 100).c_str());
	ASSERT_TRUE(player.Play(false));
	EXPECT_EQ(Frames({0, 1, 2}, 2), Pull(player, 3));
	player.SetRate(0.5f);
	EXPECT_FLOAT_EQ(0.5f, player.Rate());
	EXPECT_EQ(Frames({3, 3, 4, 4, 5, 5}, 2), Pull(player, 6));
	player.SetRate(2.0f);
	EXPECT_EQ(Frames({6, 7, 8}, 2), Pull(player, 3));
}

TEST_F(SoundPlayerTest, SlowRangeAndSeek)
{
	FakeStreamPlayer player(Wav("seek.wav", 8000, 2, 8000).c_str());
	EXPECT_EQ(8000, player.SampleIndex(0.5f));
	EXPECT_EQ(15999, player.SampleIndex(1.0f));	// limited to the last sample
	player.PlayRange(0.0f, 1.0f, 0.25f);
	EXPECT_EQ(Frames({0, 0, 0, 0, 1, 1, 1, 1, 2}, 2), Pull(player, 9));
	player.SetRate(1.0f);
	ASSERT_TRUE(player.Play(false));
	player.Seek(0.5f);
	EXPECT_EQ(8000, player.Position());
	EXPECT_EQ(Frames({4000, 4001}, 2), Pull(player, 2));
	// Past the end: the last frame's start, never the last sample inside it.
	player.Seek(5.0f);
	EXPECT_EQ(15998, player.Position());
	EXPECT_EQ(Frames({7999, -1, -1}, 2), Pull(player, 3));
	player.Seek(-1.0f);
	EXPECT_EQ(0, player.Position());
}

// Past sample 2^24 a float position cannot take a quarter or a half sample
// any more, so slow play of a long sound would repeat one frame for ever.
TEST_F(SoundPlayerTest, SlowPlayGoesOnPastTwoToTheTwentyFourSamples)
{
	const int kFar = 1 << 24;
	FakeStreamPlayer player(Wav("long.wav", 8000, 1, kFar + 64).c_str());
	ASSERT_TRUE(player.IsLoaded());
	ASSERT_TRUE(player.Play(false));
	player.SetRate(0.5f);
	player.Seek(float(kFar) / 8000.0f);
	int start = player.Position();
	ASSERT_GE(start, kFar);
	std::vector<float> expected;
	for (int f = start; f < start + 4; f++) {
		expected.push_back(float(f) / 1000.0f);
		expected.push_back(float(f) / 1000.0f);
	}
	EXPECT_EQ(expected, Pull(player, 8));
	EXPECT_EQ(start + 4, player.Position());
}

TEST_F(SoundPlayerTest, NoStreamMeansNoPlay)
{
	FakeStreamPlayer player(Wav("nostream.wav", 100, 1, 10).c_str());
	ASSERT_TRUE(player.IsLoaded());
	player.fOpenSucceeds = false;
	EXPECT_FALSE(player.Play(true));
	player.PlayRange(0.0f, 0.05f, 1.0f);
	EXPECT_FALSE(player.IsPlaying());
	EXPECT_EQ(0, player.fStarts);
}

TEST_F(SoundPlayerTest, UnloadableOrUnavailableLoadsNothing)
{
	std::string good = Wav("good.wav", 100, 1, 10);
	std::string zeroChannels = TestTempPath("zero.wav");
	WriteRawFile(zeroChannels, std::string("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\0\0"
		"\x40\x1f\0\0\0\0\0\0\0\0\x10\0data\x04\0\0\0\0\0\0\0", 48));
	for (const std::string& path : {zeroChannels, TestTempPath("missing.wav")}) {
		FakeStreamPlayer player(path.c_str());
		EXPECT_FALSE(player.IsLoaded()) << path;
		EXPECT_FALSE(player.Play(false)) << path;
		EXPECT_EQ(0, player.SampleIndex(1.0f)) << path;
		player.Seek(1.0f);
		EXPECT_EQ(0, player.Position()) << path;
	}
	gAudioAvailable = false;	// a start was tried and failed
	FakeStreamPlayer silent(good.c_str());
	EXPECT_FALSE(silent.IsLoaded());
	EXPECT_FALSE(silent.Play(false));
	EXPECT_EQ(0, silent.fStarts);
}

// Everything written to the standard error while it lives, read back at the end.
class CapturedErrors {
public:
	CapturedErrors() : fPath(TestTempPath("stderr.txt"))
	{
		std::fflush(stderr);
		fSaved = dup(STDERR_FILENO);
		int file = open(fPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
		dup2(file, STDERR_FILENO);
		close(file);
	}
	std::string Finish()
	{
		std::fflush(stderr);
		dup2(fSaved, STDERR_FILENO);
		close(fSaved);
		return ReadRawFile(fPath);
	}

private:
	std::string fPath;
	int fSaved = -1;
};

// The real library and the default device. The library is not running until
// the first player starts it; without a device (as on a build machine)
// playing simply answers false, nothing fails or hangs, and the library's
// probing of sound servers and cards prints nothing.
TEST(SoundPlayerDevice, FirstPlayerStartsTheLibraryQuietly)
{
	bool saved = gAudioAvailable;
	bool savedTried = gAudioStartTried;
	TerminateAudio();
	ASSERT_FALSE(gAudioStartTried);
	std::string path = TestTempPath("silence.wav");
	WriteFloatWav(path, 8000, 1, std::vector<float>(800, 0.0f));
	CapturedErrors errors;
	{
		SoundPlayer player(path.c_str());
		EXPECT_TRUE(gAudioStartTried);
		EXPECT_EQ(gAudioAvailable, player.IsLoaded());
		bool played = player.Play(false);
		if (!gAudioAvailable || PortAudio().Pa_GetDefaultOutputDevice() == paNoDevice) {
			EXPECT_FALSE(played);
		}
		player.PlayRange(0.0f, 0.05f, 1.0f);
		player.Seek(0.01f);
		player.Stop();
		EXPECT_FALSE(player.IsPlaying());
	}
	TerminateAudio();
	EXPECT_EQ("", errors.Finish());
	EXPECT_FALSE(gAudioAvailable);
	EXPECT_FALSE(gAudioStartTried);
	gAudioAvailable = saved;
	gAudioStartTried = savedTried;
}

}	// namespace

}  // namespace soundplayer_test
