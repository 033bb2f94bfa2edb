// AviWriter: the retries at 24 and 8 bits, refusal, the dialog and the
// remembered options, and the WAV sound stream.
#include "core/aviwriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/avireader.h"
#include "core/qe_seams.h"
#include "tests/support/bitmap32.h"
#include "tests/support/movie_tools.h"

namespace aviwriter_test {

namespace {

// Whether anything was written into the file at path.
bool
HoldsBytes(const std::string& path)
{
	struct stat status;
	return stat(path.c_str(), &status) == 0 && status.st_size > 0;
}

// Records what it was opened on and answers with a fixed choice.
class FakeDialogs : public QE_MovieDialogs {
public:
	FakeDialogs() { fPrevious = SetMovieDialogs(this); }
	~FakeDialogs() override { SetMovieDialogs(fPrevious); }
	bool ChooseAviOptions(AviOptions* options, int width, int height, void*) override
	{
		fCalls++;
		fWidth = width;
		fHeight = height;
		fOpenedOn = options->fHandler.CStr();
		if (!fAccept)
			return false;
		options->fHandler = fChoice.c_str();
		return true;
	}
	bool ChooseQuickTimeSettings(QuickTimeSettings*, int, int) override { return fAccept; }

	bool fAccept = true;
	std::string fChoice = "ffv1";
	std::string fOpenedOn;
	int fCalls = 0;
	int fWidth = 0;		// of the frames the dialog was opened for
	int fHeight = 0;

private:
	QE_MovieDialogs* fPrevious = nullptr;
};

int
OpenWith(AviWriter& writer, const std::string& path, const char* handler, bool skipDialog = true)
{
	AviOptions options;
	options.fHandler = handler;
	RememberAviOptions(options);
	Bitmap32 format(6, 4);
	MovieOutputFile file(path);
	return writer.Open(file.Descriptor(), 24, 3, format.Info(), nullptr, skipDialog);
}

TEST(AviWriterFormats, TwentyFourBitEncoderSucceedsOnTheSecondAttempt)
{
	// JPEG-LS is lossless and takes 24-bit RGB but no 32-bit form.
	std::string path = TempPath("jpegls.avi");
	AviWriter writer;
	ASSERT_EQ(0, OpenWith(writer, path, "jpegls"));
	EXPECT_EQ(24, writer.Depth());
	Bitmap32 frame(6, 4);
	FillTestFrame(frame, 3, 0x40);
	EXPECT_EQ(1, writer.AddFrame(frame.Info()));
	ASSERT_EQ(0, writer.Close());

	AviReader reader;
	ASSERT_TRUE(reader.Open(path.c_str()));
	EXPECT_EQ(24, reader.BitsPerPixel());
	Bitmap32 shown(6, 4);
	reader.GetFrame(0, shown.Info());
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 6; x++)
			ASSERT_EQ(TestPixel(3, x, y, 0xFF), shown.At(x, y)) << x << ", " << y;
	if (HaveFfmpegTools()) {
		std::string format = ProbeStream(path, "v", "pix_fmt");
		EXPECT_TRUE(format == "bgr24" || format == "rgb24") << format;
	}
}

TEST(AviWriterFormats, EncoderTakingNoneOfTheDepthsIsRefused)
{
	// Microsoft Video 1 takes only 15-bit pixels.
	std::string path = TempPath("msvideo1.avi");
	AviWriter writer;
	EXPECT_EQ(-2, OpenWith(writer, path, "msvideo1"));
	EXPECT_FALSE(HoldsBytes(path));
}

TEST(AviWriterFormats, UnknownEncoderFailsAndLeavesNoFile)
{
	std::string path = TempPath("unknown.avi");
	AviWriter writer;
	EXPECT_EQ(-1, OpenWith(writer, path, "no-such-encoder"));
	EXPECT_EQ(-1, OpenWith(writer, path, "qtrle"));	// QuickTime only
	EXPECT_FALSE(HoldsBytes(path));
	Bitmap32 format(6, 4);
	MovieOutputFile file(path);
	EXPECT_EQ(-1, writer.Open(file.Descriptor(), 0, 3, format.Info(), nullptr, true));
	EXPECT_EQ(0, writer.AddFrame(format.Info()));	// not open: nothing written
}

TEST(AviWriterDialog, OpensOnTheRememberedChoiceAndRemembersTheNewOne)
{
	FakeDialogs dialogs;
	std::string path = TempPath("dialog.avi");
	AviWriter writer;
	ASSERT_EQ(0, OpenWith(writer, path, "png", false));
	EXPECT_EQ(1, dialogs.fCalls);
	EXPECT_EQ("png", dialogs.fOpenedOn);
	EXPECT_EQ(6, dialogs.fWidth);
	EXPECT_EQ(4, dialogs.fHeight);
	writer.Close();
	AviOptions remembered;
	ASSERT_TRUE(GetRememberedAviOptions(&remembered));
	EXPECT_EQ("ffv1", std::string(remembered.fHandler.CStr()));
	if (HaveFfmpegTools()) {
		EXPECT_EQ("ffv1", ProbeStream(path, "v", "codec_name"));
	}
}

TEST(AviWriterDialog, CancelFailsWithoutAFile)
{
	FakeDialogs dialogs;
	dialogs.fAccept = false;
	std::string path = TempPath("cancelled.avi");
	AviWriter writer;
	EXPECT_EQ(-1, OpenWith(writer, path, "png", false));
	EXPECT_FALSE(HoldsBytes(path));
}

// A canonical 16-bit stereo WAV at 8000 Hz, with an optional chunk between
// the header and the format, and a chosen block align.
std::string
WriteWav(const char* name, int dataBytes, int blockAlign, bool listChunkFirst)
{
	std::vector<uint8_t> bytes;
	auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; i++) bytes.push_back(uint8_t(v >> (8 * i))); };
	auto put16 = [&](uint32_t v) { bytes.push_back(uint8_t(v)); bytes.push_back(uint8_t(v >> 8)); };
	auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
	tag("RIFF");
	put32(0);
	tag("WAVE");
	if (listChunkFirst) {
		tag("LIST");
		put32(5);
		bytes.insert(bytes.end(), {'I', 'N', 'F', 'O', 'x', 0});	// odd size, padded
	}
	tag("fmt ");
	put32(16);
	put16(1);
	put16(2);
	put32(8000);
	put32(8000 * 4);
	put16(uint32_t(blockAlign));
	put16(16);
	tag("data");
	put32(uint32_t(dataBytes));
	for (int i = 0; i < dataBytes; i++)
		bytes.push_back(uint8_t(i * 7));
	uint32_t riffSize = uint32_t(bytes.size() - 8);
	for (int i = 0; i < 4; i++)
		bytes[size_t(4 + i)] = uint8_t(riffSize >> (8 * i));
	std::string path = TempPath(name);
	FILE* file = fopen(path.c_str(), "wb");
	fwrite(bytes.data(), 1, bytes.size(), file);
	fclose(file);
	return path;
}

struct SoundCase {
	const char* name;
	int dataBytes;
	int blockAlign;
	bool listChunkFirst;
	const char* soundPath;	// null: the WAV written for the case
	const char* samples;	// expected samples of the sound stream; null: no stream
};

class AviWriterSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AviWriterSound, AddsWholeSamplesOfWavFiles)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffprobe and ffmpeg are not installed";
	const SoundCase& c = GetParam();
	std::string wav = WriteWav((std::string(c.name) + ".wav").c_str(), c.dataBytes,
		c.blockAlign, c.listChunkFirst);
	if (c.soundPath != nullptr) {
		std::string renamed = TempPath(c.soundPath);
		std::rename(wav.c_str(), renamed.c_str());
		wav = renamed;
	}
	std::string path = TempPath((std::string(c.name) + ".avi").c_str());
	AviWriter writer;
	ASSERT_EQ(0, OpenWith(writer, path, ""));
	Bitmap32 frame(6, 4);
	FillTestFrame(frame, 0);
	writer.AddFrame(frame.Info());
	writer.AddSound(wav.c_str());
	// The movie with its sound goes into a second file; without one, the
	// first holds it silent.
	std::string withSoundPath = TempPath((std::string(c.name) + "-sound.avi").c_str());
	MovieOutputFile withSoundFile(withSoundPath);
	bool withSound = false;
	ASSERT_EQ(0, writer.Close(withSoundFile.Descriptor(), &withSound));
	EXPECT_EQ(c.samples != nullptr, withSound);
	std::string movie = withSound ? withSoundPath : path;
	// The AVI header's length of the sound stream, in samples.
	std::string samples = ProbeStream(movie, "a", "nb_frames");
	EXPECT_EQ(c.samples == nullptr ? "" : c.samples, samples);
	EXPECT_EQ("1", ProbeStream(movie, "v", "nb_read_frames", true));
}

INSTANTIATE_TEST_SUITE_P(Wav, AviWriterSound, ::testing::Values(
	SoundCase{"canonical", 400, 4, false, nullptr, "100"},
	SoundCase{"list_chunk", 400, 4, true, nullptr, "100"},
	SoundCase{"partial_sample", 402, 4, false, nullptr, "100"},
	SoundCase{"block_align_0", 400, 0, false, nullptr, nullptr},
	// Another type is decoded: the samples of the file whatever its name.
	SoundCase{"not_wav", 400, 4, false, "not_wav.aiff", "100"}),
	[](const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

// Uncompressed frames and most encoders take any frame; an encoder's own size
// limit (MPEG-4 part 2 stops below 8192 a side) leaves it out.
TEST(AviWriterEncoders, TakenAtTheFramesSizeAtSomeDepth)
{
	struct Case {
		const char* encoder;
		int width;
		int height;
		bool takes;
	} cases[] = {
		{nullptr, 64, 48, true},
		{"", 64, 48, true},
		{"ffv1", 64, 48, true},
		{"mpeg4", 64, 48, true},
		{"mpeg4", 8192, 16, false},
		{"qtrle", 64, 48, false},	// not held by AVI
		{"no-such-encoder", 64, 48, false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.takes, AviEncoderTakes(c.encoder, c.width, c.height))
			<< (c.encoder != nullptr ? c.encoder : "null") << " " << c.width << "x" << c.height;
}

}	// namespace

}  // namespace aviwriter_test

