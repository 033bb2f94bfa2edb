// Round trips through the movie facades: files written with lossless encoders
// read back through MovieReader and through FFmpeg's own programs.
#include "core/moviereader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/aviwriter.h"
#include "core/moviewriter.h"
#include "core/qe_pixelbuffer.h"
#include "core/quicktime.h"
#include "tests/support/bitmap32.h"
#include "tests/support/movie_tools.h"

namespace moviereader_test {

namespace {

// Writes a ten-frame movie through MovieWriter once per encoder, then reads it back in two
// independent ways, with MovieReader and with the FFmpeg programs. Since the encoders are
// lossless, every pixel must equal the TestPixel value it was filled from. The encoder is not an
// argument of Open: SetUp stores it in the remembered AVI options or the QuickTime settings first,
// and skipping the dialog makes the writer use them.
const int kWidth = 12;
const int kHeight = 10;
const int kFrames = 10;

struct RoundTripCase {
	const char* name;
	int format;
	const char* aviEncoder;		// AVI: the remembered handler
	int32_t quickTimeCode;		// QuickTime: the codec type
	int32_t quickTimeDepth;
};

class MovieRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
	void SetUp() override
	{
		InitQuickTime();
		const RoundTripCase& c = GetParam();
		fPath = TempPath((std::string("roundtrip-") + c.name
			+ (c.format == 0 ? ".avi" : ".mov")).c_str());
		if (c.format == 0) {
			AviOptions options;
			options.fHandler = c.aviEncoder;
			RememberAviOptions(options);
		} else {
			QuickTimeSettings settings;
			settings.fCodecType = c.quickTimeCode;
			settings.fDepth = c.quickTimeDepth;
			settings.fQuality = 1024;
			ReplaceQuickTimeSettings(settings);
		}
		QE_PixelBuffer buffer;
		ASSERT_EQ(0, buffer.Allocate(kWidth, kHeight, 32));
		MovieWriter writer;
		ASSERT_EQ(0, writer.Open(fPath.c_str(), 24.0f, kFrames, &buffer, c.format, nullptr, true));
		for (int k = 0; k < kFrames; k++) {
			Bitmap32 frame(kWidth, kHeight);
			FillTestFrame(frame, k);
			writer.AddFrame(frame.Info());
		}
		// Closing completes the file, so it has to succeed before either test reads the path.
		ASSERT_EQ(0, writer.Close());
	}

	FakeAppServices fServices;
	std::string fPath;
};

TEST_P(MovieRoundTrip, ReadsBackEveryFrame)
{
	MovieReader reader;
	ASSERT_TRUE(reader.Open(fPath.c_str()));
	EXPECT_EQ(kWidth, reader.Width());
	EXPECT_EQ(kHeight, reader.Height());
	// Frames 0, 1, 2 are read in sequence, 9 jumps ahead, and 5 and 3 go back, so reading has to
	// work in any order.
	for (int k : {0, 1, 2, 9, 5, 3}) {
		// The fill makes pixels that the reader leaves undrawn show up as mismatches.
		Bitmap32 frame(kWidth, kHeight, 0x12345678);
		reader.GetFrame(k, frame.Info());
		for (int y = 0; y < kHeight; y++)
			for (int x = 0; x < kWidth; x++)
				ASSERT_EQ(TestPixel(k, x, y), frame.At(x, y)) << "frame " << k << " at " << x
					<< ", " << y;
	}
}

TEST_P(MovieRoundTrip, FfmpegAgrees)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffprobe and ffmpeg are not installed";
	EXPECT_EQ(std::to_string(kWidth), ProbeStream(fPath, "v", "width"));
	EXPECT_EQ(std::to_string(kHeight), ProbeStream(fPath, "v", "height"));
	EXPECT_EQ(std::to_string(kFrames), ProbeStream(fPath, "v", "nb_read_frames", true));
	std::vector<uint32_t> words = DecodeWithFfmpeg(fPath);
	// Must hold before the loops index the vector: 12 * 10 * 10 = 1200 words, frames one after
	// another. Frame 1, row 2, column 3 is word (10 + 2) * 12 + 3 = 147.
	ASSERT_EQ(size_t(kWidth * kHeight * kFrames), words.size());
	for (int k = 0; k < kFrames; k++)
		for (int y = 0; y < kHeight; y++)
			for (int x = 0; x < kWidth; x++)
				ASSERT_EQ(TestPixel(k, x, y), words[size_t((k * kHeight + y) * kWidth + x)])
					<< "frame " << k << " at " << x << ", " << y;
}

// Each name serves as the test's suffix and as part of its file name, so it must be unique and use
// only letters, digits and underscores. The encoder may be null for QuickTime cases because SetUp
// reads it for format 0 only.
INSTANTIATE_TEST_SUITE_P(LosslessEncoders, MovieRoundTrip, ::testing::Values(
	RoundTripCase{"avi_raw", 0, "", 0, 0},
	RoundTripCase{"avi_ffv1", 0, "ffv1", 0, 0},
	RoundTripCase{"avi_png", 0, "png", 0, 0},
	RoundTripCase{"mov_qtrle", 1, nullptr, QuickTimeCode("rle "), 24},
	RoundTripCase{"mov_png", 1, nullptr, QuickTimeCode("png "), 32},
	RoundTripCase{"mov_raw", 1, nullptr, QuickTimeCode("raw "), 24}),
	[](const ::testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

}	// namespace

}  // namespace moviereader_test
