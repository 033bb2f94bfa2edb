// tests/core/soundclip_test.cpp: sample indices and the three amplitude
// measures of SoundClip over generated WAV files, and files it must refuse.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/soundclip.h"
#include "tests/support/sound_files.h"
#include "tests/support/stream_helpers.h"

namespace soundclip_test {

namespace {

struct IndexCase {
	float seconds;
	int index;
};

// ctest runs every case in a process of its own, in parallel: a file written
// once per suite needs a name of its own per process.
static std::string
SuiteFilePath(const char* leaf)
{
	return std::string(VANU_TEST_TMP_DIR) + "/" + std::to_string(getpid()) + "-" + leaf;
}

// Stereo at 8000 frames a second, 2 seconds: 32000 samples, the last 31999.
class SoundClipIndex : public ::testing::TestWithParam<IndexCase> {
protected:
	static void SetUpTestSuite()
	{
		sPath = SuiteFilePath("soundclip-index-stereo.wav");
		WriteFloatWav(sPath, 8000, 2, std::vector<float>(32000, 0.0f));
	}

	static void TearDownTestSuite() { std::remove(sPath.c_str()); }

	static std::string sPath;
};

std::string SoundClipIndex::sPath;

TEST_P(SoundClipIndex, RoundsToFrameAndLimits)
{
	SoundClip clip(sPath.c_str());
	ASSERT_TRUE(clip.IsLoaded());
	EXPECT_EQ(GetParam().index, clip.SampleIndex(GetParam().seconds));
}

INSTANTIATE_TEST_SUITE_P(Stereo8000, SoundClipIndex, ::testing::Values(
	IndexCase{1.0f, 16000},
	IndexCase{0.0f, 0},
	IndexCase{16001.0f / 16000.0f, 16000},	// rounds to the odd 16001: lowered
	IndexCase{16001.4f / 16000.0f, 16000},
	IndexCase{16002.6f / 16000.0f, 16002},	// rounds up to 16003, lowered to 16002
	IndexCase{0.5f / 16000.0f, 0},			// half rounds away from zero to 1, lowered
	IndexCase{-0.25f, 0},
	IndexCase{1.99990f, 31998},
	IndexCase{2.0f, 31999},					// limited to the last sample
	IndexCase{100.0f, 31999}));

TEST(SoundClip, InfoAndDuration)
{
	std::string path = TestTempPath("mono.wav");
	WriteFloatWav(path, 8000, 1, std::vector<float>(12000, 0.25f));
	SoundClip clip(path.c_str());
	ASSERT_TRUE(clip.IsLoaded());
	EXPECT_EQ(12000, clip.Info().fFrames);
	EXPECT_EQ(12000, clip.FramesRead());
	EXPECT_EQ(8000, clip.Info().fSampleRate);
	EXPECT_EQ(1, clip.Info().fChannels);
	EXPECT_FLOAT_EQ(1.5f, clip.Duration());
	EXPECT_EQ(11999, clip.SampleIndex(10.0f));	// mono: the last sample is a frame
}

// Stereo at 10 frames a second, 4 frames: SampleIndex(t) is round(20 t) lowered
// to even, at most 7. Sample 3 (1.5) and sample 4 (-2) are beyond 1.001.
struct WindowCase {
	const char* label;
	float start;
	float length;
	float mean;
	float rms;
	float peak;
};

class SoundClipWindow : public ::testing::TestWithParam<WindowCase> {
protected:
	static void SetUpTestSuite()
	{
		sPath = SuiteFilePath("soundclip-window.wav");
		WriteFloatWav(sPath, 10, 2, {0.5f, -0.5f, 0.25f, 1.5f, -2.0f, 0.0f, 0.75f, -0.25f});
	}

	static void TearDownTestSuite() { std::remove(sPath.c_str()); }

	static std::string sPath;
};

std::string SoundClipWindow::sPath;

TEST_P(SoundClipWindow, MeanRmsPeak)
{
	const WindowCase& c = GetParam();
	SoundClip clip(sPath.c_str());
	ASSERT_TRUE(clip.IsLoaded());
	EXPECT_NEAR(c.mean, clip.MeanAmplitude(c.start, c.length), 1e-6);
	EXPECT_NEAR(c.rms, clip.RMSAmplitude(c.start, c.length), 1e-6);
	EXPECT_FLOAT_EQ(c.peak, clip.PeakAmplitude(c.start, c.length));
}

INSTANTIATE_TEST_SUITE_P(Windows, SoundClipWindow, ::testing::Values(
	// samples 0..2: (0.5 + 0.5 + 0.25) / 3; sqrt((0.25 + 0.25 + 0.0625) / 3)
	WindowCase{"FirstSamples", 0.0f, 0.1f, 1.25f / 3, std::sqrt(0.5625f / 3), 0.5f},
	// samples 2..4: 1.5 and -2 skipped but counted: 0.25 / 3; sqrt(0.0625 / 3)
	WindowCase{"SkippedStillCount", 0.1f, 0.1f, 0.25f / 3, std::sqrt(0.0625f / 3), 0.25f},
	// before 0 and past the end: samples 0..7, two of them skipped
	WindowCase{"WholeFileAndMore", -1.0f, 10.0f, 2.25f / 8, std::sqrt(1.1875f / 8), 0.75f},
	// 0.15 s is sample 3, lowered to 2
	WindowCase{"EmptyLengthOneSample", 0.15f, 0.0f, 0.25f, 0.25f, 0.25f},
	WindowCase{"AllSkipped", 0.2f, 0.0f, 0.0f, 0.0f, -1000000.0f},
	WindowCase{"NegativeLength", 0.0f, -0.1f, 0.0f, 0.0f, 0.0f},
	WindowCase{"NanLength", 0.0f, std::nanf(""), 0.0f, 0.0f, 0.0f}),
	[](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.label; });

// A "fmt " chunk of 0 channels and 8000 frames a second, and 4 data bytes.
std::string
ZeroChannelWav(int formatTag)
{
	std::string bytes = "RIFF";
	auto add32 = [&](uint32_t v) { for (int i = 0; i < 4; i++) bytes += char(v >> (8 * i)); };
	auto add16 = [&](uint16_t v) { bytes += char(v); bytes += char(v >> 8); };
	add32(36 + 4);
	bytes += "WAVEfmt ";
	add32(16);
	add16(uint16_t(formatTag));
	add16(0);		// channels
	add32(8000);
	add32(0);		// bytes a second
	add16(0);		// block align
	add16(formatTag == 3 ? 32 : 16);
	bytes += "data";
	add32(4);
	bytes += std::string(4, '\0');
	return bytes;
}

TEST(SoundClip, UnloadableFilesAnswerZero)
{
	std::vector<std::string> paths = {TestTempPath("missing.wav"),
		TestTempPath("zero-channels-pcm.wav"), TestTempPath("zero-channels-float.wav"),
		TestTempPath("no-frames.wav"), TestTempPath("not-sound.wav")};
	WriteRawFile(paths[1], ZeroChannelWav(1));
	WriteRawFile(paths[2], ZeroChannelWav(3));
	WriteFloatWav(paths[3], 8000, 2, {});
	WriteRawFile(paths[4], "just some text, not a sound\n");
	for (const std::string& path : paths) {
		SoundClip clip(path.c_str());
		EXPECT_FALSE(clip.IsLoaded()) << path;
		EXPECT_EQ(0.0f, clip.Duration()) << path;
		EXPECT_EQ(0, clip.SampleIndex(1.0f)) << path;
		EXPECT_EQ(0.0f, clip.MeanAmplitude(0.0f, 1.0f)) << path;
		EXPECT_EQ(0.0f, clip.RMSAmplitude(0.0f, 1.0f)) << path;
		EXPECT_EQ(0.0f, clip.PeakAmplitude(0.0f, 1.0f)) << path;
	}
	SoundClip none(nullptr);
	EXPECT_FALSE(none.IsLoaded());
}

}	// namespace

}  // namespace soundclip_test
