// tests/render/renderjob_movies_test.cpp: movies of a document rendered on
// one worker and on a crew of four, read back with ffmpeg: the same frames
// either way, laid over the document's background wherever the movie keeps
// no alpha, with either premultiply setting.
#include "render/renderjob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/aviwriter.h"
#include "core/moviewriter.h"
#include "core/qe_imagecodec.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/quicktime.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/documentseams.h"
#include "tests/support/document_file.h"
#include "tests/support/movie_tools.h"
#include "tests/support/render_settings.h"

namespace renderjob_movies_test {

namespace {

// A colour that black cannot pass for, in the corner the square never reaches.
const rgb_color kBackground = {40, 120, 90, 255};
const int kFirstFrame = 1;	// the moving square's frames
const int kLastFrame = 8;
const int kMovieFormatId = 5000;	// the job writes through the writer
// QuickTime's encoder (MPEG-4 part 2) rounds colours through YUV.
const int kCodecTolerance = 8;

enum Writer { kQuickTime, kAviWithoutAlpha, kAviWithAlpha };

struct MovieCase {
	const char* name;
	Writer writer;
	bool straight;	// "Do not premultiply alpha channel"
};

void
PrintTo(const MovieCase& c, std::ostream* out)
{
	*out << c.name;
}

// Every frame of the movie, 0xAARRGGBB per pixel.
struct Frames {
	int width = 0;
	int height = 0;
	std::vector<uint32_t> words;

	int Count() const { return width * height > 0 ? int(words.size()) / (width * height) : 0; }
	uint32_t At(int frame, int x, int y) const
	{
		return words[size_t(frame) * size_t(width * height) + size_t(y * width + x)];
	}
};

int
Channel(uint32_t word, int shift)
{
	return int(word >> shift & 0xFF);
}

// Every channel of the two words within tolerance.
bool
NearWord(uint32_t a, uint32_t b, int tolerance)
{
	for (int shift : {0, 8, 16, 24}) {
		if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
			return false;
	}
	return true;
}

class CrewMovies : public ::testing::TestWithParam<MovieCase> {
protected:
	void SetUp() override
	{
		InitImageCodecs();
		InstallDocumentSeams();
		InitQuickTime();
		ReplaceQuickTimeSettings(QuickTimeSettings());	// 24 bits
		AviOptions options;		// uncompressed frames
		options.fDepth = GetParam().writer == kAviWithAlpha ? 32 : 24;
		RememberAviOptions(options);
	}

	void TearDown() override { FreeImageCodecs(); }

	// The document's frames through the movie writer on that many workers,
	// read back.
	Frames Render(int workers)
	{
		const MovieCase& c = GetParam();
		std::unique_ptr<VanuDoc> doc = OpenDocumentFile(std::string(VANU_TEST_DATA_DIR)
			+ "/render/moving_square.vanu");
		Frames frames;
		if (doc == nullptr) {
			ADD_FAILURE() << "the moving square does not read";
			return frames;
		}
		doc->SetBackColor(kBackground);
		frames.width = doc->Width();
		frames.height = doc->Height();
		QE_PixelBuffer output;
		QE_PixelBuffer spare;
		EXPECT_EQ(QE_OK, output.Allocate(frames.width, frames.height, 32));
		std::string path = TempPath((std::to_string(workers)
			+ (c.writer == kQuickTime ? ".mov" : ".avi")).c_str());
		MovieWriter writer;
		EXPECT_EQ(0, writer.Open(path.c_str(), 12.0f, kLastFrame - kFirstFrame + 1, &output,
			c.writer == kQuickTime ? 1 : 0, nullptr, true));
		EXPECT_EQ(c.writer == kAviWithAlpha, writer.KeepsAlpha());
		RenderSettings settings = FramesInto(doc.get(), &output, &spare, kFirstFrame, kLastFrame);
		settings.fFormat = kMovieFormatId;
		settings.fNoPremultiply = c.straight;
		settings.fMovieWriter = &writer;
		settings.fPath.Set(path.c_str());
		RenderJob job;
		job.SetSettings(&settings);
		job.SetWorkers(workers);
		while (job.Step()) {
		}
		EXPECT_FALSE(job.Failed()) << job.FailureMessage().CStr();
		EXPECT_EQ(0, job.CountWriteFailures());
		EXPECT_EQ(QE_OK, writer.Close());
		frames.words = DecodeWithFfmpeg(path);
		return frames;
	}

	FakeAppServices fServices;
};

// A crew's movie is the one-worker movie frame for frame: exactly for
// uncompressed frames, within the codec's rounding for QuickTime. Where the
// movie keeps no alpha, the corner that nothing covers shows the
// background; a movie with alpha keeps it transparent there.
TEST_P(CrewMovies, HoldTheFramesOfOneWorker)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "ffmpeg is not installed";
	const MovieCase& c = GetParam();
	Frames alone = Render(1);
	Frames crew = Render(4);
	ASSERT_EQ(kLastFrame - kFirstFrame + 1, alone.Count());
	ASSERT_EQ(alone.words.size(), crew.words.size());
	int tolerance = c.writer == kQuickTime ? kCodecTolerance : 0;
	uint32_t background = 0xFF000000u | uint32_t(kBackground.r) << 16
		| uint32_t(kBackground.g) << 8 | kBackground.b;
	for (int frame = 0; frame < alone.Count() && !HasFailure(); frame++) {
		SCOPED_TRACE("frame " + std::to_string(frame + kFirstFrame));
		int differing = 0;
		for (int y = 0; y < alone.height; y++)
			for (int x = 0; x < alone.width; x++)
				differing += !NearWord(alone.At(frame, x, y), crew.At(frame, x, y), tolerance);
		EXPECT_EQ(0, differing);
		uint32_t corner = crew.At(frame, 1, 1);
		if (c.writer == kAviWithAlpha)
			EXPECT_EQ(0, Channel(corner, 24));
		else
			EXPECT_TRUE(NearWord(background, corner, tolerance)) << std::hex << corner;
	}
}

INSTANTIATE_TEST_SUITE_P(Writers, CrewMovies, ::testing::Values(
	MovieCase{"QuickTime", kQuickTime, false},
	MovieCase{"QuickTimeStraight", kQuickTime, true},
	MovieCase{"AviWithoutAlpha", kAviWithoutAlpha, false},
	MovieCase{"AviWithoutAlphaStraight", kAviWithoutAlpha, true},
	MovieCase{"AviWithAlpha", kAviWithAlpha, false},
	MovieCase{"AviWithAlphaStraight", kAviWithAlpha, true}),
	[](const ::testing::TestParamInfo<MovieCase>& info) { return info.param.name; });

}	// namespace

}	// namespace renderjob_movies_test
