// The QuickTime settings keys, the quality table, the codec fallback, the
// writer's frame timing and sound, and the reader's wrapping and alpha.
#include "core/quicktime.h"

#include <gtest/gtest.h>

#include <string>

#include "core/moviereader.h"
#include "core/quicktimereader.h"
#include "core/quicktimewriter.h"
#include "core/qe_seams.h"
#include "tests/support/bitmap32.h"
#include "tests/support/movie_tools.h"

namespace quicktime_test {

namespace {

// Checks the QuickTime side of movie export and import: settings and their stored keys, the choice
// of encoder, and movies written and read back. The movie tests go through WriteMovie, which sets
// the PNG codec, writes numbered test frames and returns the path, or an empty string on failure.
// Readers or ffprobe then examine that file. Settings, availability and the installed dialogs are
// global to the process, so tests that change them have to leave them usable for later ones.
struct QualityCase { int32_t index; int32_t quality; };

class QuickTimeQuality : public ::testing::TestWithParam<QualityCase> {};

TEST_P(QuickTimeQuality, IndexAndQualityCorrespond)
{
	EXPECT_EQ(GetParam().quality, QuickTimeQualityOfIndex(GetParam().index));
	EXPECT_EQ(GetParam().index, QuickTimeIndexOfQuality(GetParam().quality));
}

// Indexes 0 to 3 go up by 256, but 4 is 1023, just one below the 1024 of index 5, so the quality
// cannot be had by multiplying.
INSTANTIATE_TEST_SUITE_P(Table, QuickTimeQuality, ::testing::Values(
	QualityCase{0, 0}, QualityCase{1, 256}, QualityCase{2, 512}, QualityCase{3, 768},
	QualityCase{4, 1023}, QualityCase{5, 1024}));

TEST(QuickTimeQuality, OutsideTheTableGivesNormal)
{
	EXPECT_EQ(512, QuickTimeQualityOfIndex(-1));
	EXPECT_EQ(512, QuickTimeQualityOfIndex(6));
	// A quality missing from the table gives the index of 512 and not the nearest entry, which for
	// 700 would be 768.
	EXPECT_EQ(2, QuickTimeIndexOfQuality(700));
}

// Stands in for the user: it installs itself while it lives and puts the previous dialogs back
// when destroyed. It records what it was opened on, raises the quality to 1024 and answers with
// fAccept.
class LosslessDialog : public QE_MovieDialogs {
public:
	LosslessDialog() { fPrevious = SetMovieDialogs(this); }
	~LosslessDialog() override { SetMovieDialogs(fPrevious); }
	bool ChooseAviOptions(AviOptions*, int, int, void*) override { return false; }
	bool ChooseQuickTimeSettings(QuickTimeSettings* settings, int width, int height) override
	{
		// Copied before the quality changes below, so tests see what the caller offered.
		fOpenedOn = *settings;
		fWidth = width;
		fHeight = height;
		// Changed even when the answer is a cancel, so that test also covers settings altered
		// before cancelling.
		settings->fQuality = 1024;
		return fAccept;
	}

	QuickTimeSettings fOpenedOn;
	int fWidth = 0;
	int fHeight = 0;
	bool fAccept = true;

private:
	QE_MovieDialogs* fPrevious = nullptr;
};

TEST(QuickTimeKeys, FirstDialogOpensOnDefaultsAndStoresTheChoice)
{
	InitQuickTime();
	delete gQuickTimeSettings;	// as at start-up, before any dialog of this process
	gQuickTimeSettings = nullptr;
	FakeAppServices services;
	LosslessDialog dialog;
	ASSERT_TRUE(ChooseQuickTimeOptions(64, 48));
	EXPECT_EQ(64, dialog.fWidth);
	EXPECT_EQ(48, dialog.fHeight);
	EXPECT_EQ(QuickTimeCode("SVQ3"), dialog.fOpenedOn.fCodecType);
	EXPECT_EQ(24, dialog.fOpenedOn.fDepth);
	EXPECT_EQ(512, dialog.fOpenedOn.fQuality);
	int32_t value = -1;
	ASSERT_TRUE(services.fSettings.GetInt("qtQuality", value));
	// The key holds the table index, 5, and not the quality 1024.
	EXPECT_EQ(5, value);
	ASSERT_TRUE(services.fSettings.GetInt("qtCodec", value));
	EXPECT_EQ(0x53565133, value);	// 'S' 'V' 'Q' '3', first letter highest
	ASSERT_TRUE(services.fSettings.GetInt("qtDepth", value));
	EXPECT_EQ(24, value);
	ASSERT_NE(nullptr, gQuickTimeSettings);
	EXPECT_EQ(1024, gQuickTimeSettings->fQuality);
}

TEST(QuickTimeKeys, StoredKeysAreRead)
{
	FakeAppServices services;
	services.fSettings.SetInt("qtCodec", QuickTimeCode("png "));
	services.fSettings.SetInt("qtDepth", 32);
	services.fSettings.SetInt("qtQuality", 9);	// outside 0..5: normal
	QuickTimeSettings settings = ReadQuickTimeKeys();
	EXPECT_EQ(QuickTimeCode("png "), settings.fCodecType);
	EXPECT_EQ(32, settings.fDepth);
	EXPECT_EQ(512, settings.fQuality);
}

TEST(QuickTimeKeys, CancelledDialogStoresNothing)
{
	// Without QuickTime the call below returns false too, so it is made available first to let the
	// cancel decide.
	InitQuickTime();
	FakeAppServices services;
	LosslessDialog dialog;
	dialog.fAccept = false;
	EXPECT_FALSE(ChooseQuickTimeOptions(64, 48));
	EXPECT_EQ(0, services.fSettings.CountEntries());
}

TEST(QuickTimeAvailability, WithoutItNothingOpens)
{
	gQuickTimeAvailable = false;
	QuickTimeReader reader;
	EXPECT_FALSE(reader.Open(TempPath("any.mov").c_str()));
	QuickTimeWriter writer;
	Bitmap32 frame(4, 4);
	MovieOutputFile file(TempPath("any.mov"));
	EXPECT_EQ(-1, writer.Open(file.Descriptor(), 24.0f, frame.Info(), true));
	EXPECT_FALSE(ChooseQuickTimeOptions(64, 48));
	InitQuickTime();	// the tests after this one in the process use QuickTime
}

TEST(QuickTimeCodecs, CodesWithoutAnEncoderFallBack)
{
	// SVQ3 is the default codec and still has no encoder of its own, so it is written as mpeg4,
	// just like an unknown code.
	EXPECT_STREQ("mpeg4", QuickTimeEncoderFor(QuickTimeCode("SVQ3")));
	EXPECT_STREQ("mpeg4", QuickTimeEncoderFor(QuickTimeCode("zzzz")));
	EXPECT_STREQ("qtrle", QuickTimeEncoderFor(QuickTimeCode("rle ")));
	EXPECT_STREQ("png", QuickTimeEncoderFor(QuickTimeCode("png ")));
	int32_t code = 0;
	const char* name = nullptr;
	ASSERT_TRUE(QuickTimeCodecAt(0, &code, &name));
	// The count is the first index past the end.
	EXPECT_FALSE(QuickTimeCodecAt(CountQuickTimeCodecs(), &code, &name));
}

// Writes frames of TestPixel with the given alpha into a PNG QuickTime movie.
std::string
WriteMovie(const char* name, int frames, float fps, uint32_t alpha, int depth = 32,
	const char* sound = nullptr, int* duration = nullptr)
{
	InitQuickTime();
	QuickTimeSettings settings;
	settings.fCodecType = QuickTimeCode("png ");
	settings.fDepth = depth;
	ReplaceQuickTimeSettings(settings);
	std::string path = TempPath(name);
	QuickTimeWriter writer;
	Bitmap32 frame(6, 4);
	MovieOutputFile file(path);
	if (writer.Open(file.Descriptor(), fps, frame.Info(), true) != 0)
		return "";
	// Read only after Open has succeeded, since Open is what receives the rate.
	if (duration != nullptr)
		*duration = writer.FrameDuration();
	for (int k = 0; k < frames; k++) {
		FillTestFrame(frame, k, alpha);
		// AddFrame returns the number of frames so far, so frame 0 must give 1.
		if (writer.AddFrame(frame.Info()) != k + 1)
			return "";
	}
	if (sound == nullptr)
		return writer.Finish() == 0 ? path : "";
	// The movie with its sound goes into a second file; when the sound
	// cannot go in, the first holds it silent.
	writer.AddSound(sound);
	std::string withSoundPath = TempPath(("sound-" + std::string(name)).c_str());
	MovieOutputFile withSoundFile(withSoundPath);
	bool withSound = false;
	if (writer.Finish(withSoundFile.Descriptor(), &withSound) != 0)
		return "";
	// A sound that cannot go in is no failure: the caller gets the silent movie, and withSound
	// decides which file holds the result.
	return withSound ? withSoundPath : path;
}

struct TimingCase { float fps; int timeScale; int duration; };

class QuickTimeTiming : public ::testing::TestWithParam<TimingCase> {};

// Frames last whole units of 1/600 second where the rate allows it, else
// units of the rate's own, so that no rate is rounded.
TEST_P(QuickTimeTiming, FramesLastWholeUnitsOfTheTrack)
{
	FakeAppServices services;
	int duration = 0;
	std::string path = WriteMovie("timing.mov", 3, GetParam().fps, 0xFF, 24, nullptr, &duration);
	ASSERT_FALSE(path.empty());
	EXPECT_EQ(GetParam().duration, duration);
	// The duration above comes from the writer, so it is checked even where the tools are missing.
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffprobe is not installed";
	EXPECT_EQ("1/" + std::to_string(GetParam().timeScale), ProbeStream(path, "v", "time_base"));
	EXPECT_EQ(std::to_string(3 * GetParam().duration), ProbeStream(path, "v", "duration_ts"));
}

// A frame lasts the time scale divided by the rate: 600 / 12.5 = 48. 600 / 7 is not whole, so the
// scale becomes 7 with frames of 1 unit; likewise 29.97 gets 2997 with frames of 100.
INSTANTIATE_TEST_SUITE_P(Rates, QuickTimeTiming, ::testing::Values(
	TimingCase{30.0f, 600, 20}, TimingCase{24.0f, 600, 25}, TimingCase{12.5f, 600, 48},
	TimingCase{29.97f, 2997, 100}, TimingCase{7.0f, 7, 1}));

TEST(QuickTimeReading, FramesWithoutAlphaAreShownOpaque)
{
	FakeAppServices services;
	std::string path = WriteMovie("transparent.mov", 2, 24.0f, 0x00);
	ASSERT_FALSE(path.empty());
	QuickTimeReader reader;
	ASSERT_TRUE(reader.Open(path.c_str()));
	Bitmap32 shown(6, 4);
	reader.GetFrame(1, shown.Info());
	// The frames were stored at depth 32 with alpha 0, yet the pixel must come back with alpha
	// 0xFF and its colour unchanged.
	EXPECT_EQ(TestPixel(1, 2, 3, 0xFF), shown.At(2, 3));
}

struct QuickTimeWrapCase { int n; int shown; };

class QuickTimeWrap : public ::testing::TestWithParam<QuickTimeWrapCase> {};

TEST_P(QuickTimeWrap, TakesTheRemainderAndClamps)
{
	FakeAppServices services;
	std::string path = WriteMovie("wrap.mov", 5, 24.0f, 0xFF);
	ASSERT_FALSE(path.empty());
	QuickTimeReader reader;
	ASSERT_TRUE(reader.Open(path.c_str()));
	EXPECT_EQ(5, reader.FrameCount());
	Bitmap32 shown(6, 4);
	reader.GetFrame(GetParam().n, shown.Info());
	EXPECT_EQ(TestPixel(GetParam().shown, 1, 2), shown.At(1, 2));
	// LastFrame reports the frame shown and not the number asked for.
	EXPECT_EQ(GetParam().shown, reader.LastFrame());
}

// With 5 frames, 7 leaves remainder 2. A negative number keeps its sign in the C++ remainder, so
// -7 gives -2, which is raised to 0 and does not wrap to 3.
INSTANTIATE_TEST_SUITE_P(Frames, QuickTimeWrap, ::testing::Values(
	QuickTimeWrapCase{0, 0}, QuickTimeWrapCase{4, 4}, QuickTimeWrapCase{7, 2},
	QuickTimeWrapCase{-1, 0}, QuickTimeWrapCase{-7, 0}));

TEST(QuickTimeReading, AviNamedFileHoldingQuickTimeStillOpens)
{
	FakeAppServices services;
	std::string path = WriteMovie("disguised.mov", 2, 24.0f, 0xFF);
	ASSERT_FALSE(path.empty());
	std::string disguised = TempPath("disguised.avi");
	// Renaming moves the file, so only the .avi name is left to open.
	ASSERT_EQ(0, std::rename(path.c_str(), disguised.c_str()));
	MovieReader reader;
	// The general reader is used here, and it must go by the content, since the name points to the
	// wrong format.
	ASSERT_TRUE(reader.Open(disguised.c_str()));
	EXPECT_EQ(6, reader.Width());
	Bitmap32 shown(6, 4);
	reader.GetFrame(1, shown.Info());
	EXPECT_EQ(TestPixel(1, 5, 3), shown.At(5, 3));
}

TEST(QuickTimeSound, SoundIsCutToTheVideo)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffmpeg is not installed";
	FakeAppServices services;
	// Two seconds and a quarter second of 8 kHz mono sound.
	std::string longSound = TempPath("long.wav");
	std::string shortSound = TempPath("short.wav");
	RunCommand("ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=8000:duration=2 "
		"-ac 1 -c:a pcm_s16le '" + longSound + "'");
	RunCommand("ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=8000:duration=0.25 "
		"-ac 1 -c:a pcm_s16le '" + shortSound + "'");
	// 12 frames at 24 per second: half a second of video.
	std::string cut = WriteMovie("cut.mov", 12, 24.0f, 0xFF, 24, longSound.c_str());
	ASSERT_FALSE(cut.empty());
	// Half a second at 8000 samples a second is 4000, out of the 16000 in the file.
	EXPECT_EQ("4000", ProbeStream(cut, "a", "duration_ts"));
	EXPECT_EQ("12", ProbeStream(cut, "v", "nb_read_frames", true));
	std::string whole = WriteMovie("whole.mov", 12, 24.0f, 0xFF, 24, shortSound.c_str());
	ASSERT_FALSE(whole.empty());
	// A quarter second is 2000 samples; sound shorter than the video is not stretched to its 4000.
	EXPECT_EQ("2000", ProbeStream(whole, "a", "duration_ts"));
	std::string none = WriteMovie("none.mov", 12, 24.0f, 0xFF, 24, TempPath("missing.wav").c_str());
	ASSERT_FALSE(none.empty());
	// With the sound file missing, the movie is still written but has no audio stream.
	EXPECT_EQ("", ProbeStream(none, "a", "codec_name"));
}

// The dialogs offer a codec only when its own encoder writes the frame at the
// depth: no fallback for codes without one, no alpha lost at 32 bits, and the
// encoder's size limits.
TEST(QuickTimeCodecs, TakenOnlyAtSizesAndDepthsTheirEncoderWrites)
{
	struct Case {
		// Four letters and the terminator; the space in "png " and "rle " is part of the code.
		char code[5];
		int width;
		int height;
		int depth;
		bool takes;
	} cases[] = {
		{"SVQ1", 64, 48, 24, true},
		{"SVQ1", 64, 48, 32, false},	// YUV only: the alpha would be lost
		{"SVQ1", 4096, 48, 24, false},
		{"png ", 64, 48, 32, true},
		{"rle ", 64, 48, 32, true},
		{"SVQ3", 64, 48, 24, false},	// written with the fallback, not its own
		{"mjpa", 64, 48, 32, false},
		{"zzzz", 64, 48, 24, false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.takes, QuickTimeCodecTakes(QuickTimeCode(c.code), c.width, c.height, c.depth))
			<< c.code << " " << c.width << "x" << c.height << " at " << c.depth;
	ASSERT_EQ(2, CountQuickTimeDepths());
	EXPECT_EQ(24, QuickTimeDepthAt(0));
	EXPECT_EQ(32, QuickTimeDepthAt(1));
	// An index past the last depth gives 0.
	EXPECT_EQ(0, QuickTimeDepthAt(2));
}

}	// namespace

}  // namespace quicktime_test
