// AviReader: frame wrapping, the pixel pairings, and 8-bit movies shown
// through the default palette rather than their own.
#include "core/avireader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/aviwriter.h"
#include "core/qe_palette.h"
#include "platform/host_movie.h"
#include "tests/support/bitmap32.h"
#include "tests/support/movie_tools.h"

namespace avireader_test {

namespace {

// Writes small AVI movies and compares what AviReader draws from them with the pixels that went
// in. The fixture makes and opens a ten-frame file before each of its tests, while the palette
// test builds its own 8-bit movie through the host writer. Expected colours come from TestPixel
// with the frame number, or from the default palette. Where nothing should be drawn, the
// destination starts with a known fill that must survive.
const int kWidth = 8;
const int kHeight = 6;

// Ten frames, frame k filled with TestPixel(k, ...), uncompressed.
class AviTenFrames : public ::testing::Test {
protected:
	void SetUp() override
	{
		fPath = TempPath("ten.avi");
		AviOptions options;
		options.fDepth = 32;	// uncompressed with alpha, whatever an earlier test chose
		RememberAviOptions(options);
		AviWriter writer;
		Bitmap32 format(kWidth, kHeight);
		MovieOutputFile file(fPath);
		ASSERT_EQ(0, writer.Open(file.Descriptor(), 10, 10, format.Info(), nullptr, true));
		for (int k = 0; k < 10; k++) {
			Bitmap32 frame(kWidth, kHeight);
			FillTestFrame(frame, k);
			// AddFrame answers with the running count of frames, so the first one gives 1, not 0.
			ASSERT_EQ(k + 1, writer.AddFrame(frame.Info()));
		}
		// The movie has to be closed before the reader opens the same path. A failed ASSERT in
		// SetUp also keeps the test body from running on a reader that never opened.
		ASSERT_EQ(0, writer.Close());
		ASSERT_TRUE(fReader.Open(fPath.c_str()));
	}

	std::string fPath;
	AviReader fReader;
};

struct WrapCase { int n; int shown; };	// shown -1: nothing drawn

// AviTenFrames is a plain fixture, so the parameter interface is mixed in here to make TEST_P
// usable with it.
class AviFrameWrap : public AviTenFrames, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(AviFrameWrap, TakesTheRemainder)
{
	const WrapCase& c = GetParam();
	Bitmap32 frame(kWidth, kHeight, 0x01020304);
	fReader.GetFrame(c.n, frame.Info());
	// Negative numbers are not wrapped: -12 must leave the fill in place and LastFrame at -1,
	// where 25 gives 25 mod 10 = frame 5.
	if (c.shown < 0) {
		EXPECT_EQ(0x01020304u, frame.At(3, 2));
		EXPECT_EQ(-1, fReader.LastFrame());
		return;
	}
	EXPECT_EQ(TestPixel(c.shown, 3, 2), frame.At(3, 2));
	EXPECT_EQ(c.shown, fReader.LastFrame());
}

INSTANTIATE_TEST_SUITE_P(Frames, AviFrameWrap, ::testing::Values(
	WrapCase{0, 0}, WrapCase{9, 9}, WrapCase{10, 0}, WrapCase{12, 2}, WrapCase{25, 5},
	WrapCase{-1, -1}, WrapCase{-12, -1}));

TEST_F(AviTenFrames, ReportsItsShape)
{
	EXPECT_EQ(kWidth, fReader.Width());
	EXPECT_EQ(kHeight, fReader.Height());
	EXPECT_EQ(10, fReader.Length());
	EXPECT_EQ(32, fReader.BitsPerPixel());
}

struct TwoByteCase {
	int depth;
	int greenBits;		// 6 for 5:6:5, 5 for 5:5:5
	bool opaqueBit;		// bit 15 set: the 5:5:5 form's alpha, the frame being opaque
};

// GoogleTest finds this overload through the namespace of TwoByteCase; without it a failing case
// would be printed as raw bytes.
void
PrintTo(const TwoByteCase& c, std::ostream* out)
{
	*out << c.depth << " bits";
}

class AviTwoBytes : public AviTenFrames, public ::testing::WithParamInterface<TwoByteCase> {};

// Each two-byte destination gets the frame in its own form.
TEST_P(AviTwoBytes, ReducesToTheDestinationsForm)
{
	const TwoByteCase& c = GetParam();
	std::vector<uint16_t> pixels(size_t(kWidth * kHeight), 0);
	// Rows are packed without padding, 8 pixels of 2 bytes making 16 bytes, which is why the
	// vector needs just width times height elements.
	QE_BitmapInfo destination{reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight,
		c.depth, 2, kWidth * 2};
	fReader.GetFrame(4, &destination);
	// Dithering adds 0..7 before the cut, so each channel may land one step up.
	uint32_t color = TestPixel(4, 1, 1);
	int r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
	// Element 8 + 1 = 9 is the pixel at column 1, row 1, the one whose colour was taken above.
	int pixel = pixels[size_t(kWidth + 1)];
	int greenMask = (1 << c.greenBits) - 1;
	EXPECT_NEAR(r >> 3, (pixel >> (5 + c.greenBits)) & 0x1F, 1);
	// Six-bit green drops only two bits, so a remainder of 3 plus 7 makes 10, two steps of 4;
	// hence the wider tolerance than for red and blue.
	EXPECT_NEAR(g >> (8 - c.greenBits), (pixel >> 5) & greenMask, 2);
	EXPECT_NEAR(b >> 3, pixel & 0x1F, 1);
	// In 5:6:5 bit 15 belongs to red, so the alpha check applies to depth 15 alone.
	if (c.depth == 15) {
		EXPECT_EQ(c.opaqueBit, (pixel & 0x8000) != 0);
	}
}

INSTANTIATE_TEST_SUITE_P(Depths, AviTwoBytes, ::testing::Values(
	TwoByteCase{16, 6, false}, TwoByteCase{15, 5, true}));

TEST_F(AviTenFrames, ClosedReaderDrawsNothing)
{
	fReader.Close();
	Bitmap32 frame(kWidth, kHeight, 7);
	fReader.GetFrame(1, frame.Info());
	EXPECT_EQ(7u, frame.At(0, 0));
	EXPECT_EQ(0, fReader.Width());
}

TEST(AviReaderPalette, EightBitMovieShowsDefaultPaletteColours)
{
	// The file's own palette is a grey ramp; the reader must ignore it.
	uint32_t grey[256];
	for (int i = 0; i < 256; i++)
		grey[i] = 0xFF000000u | uint32_t(i) * 0x010101u;
	HostVideoFormat format;
	format.fWidth = 4;
	format.fHeight = 2;
	format.fDepth = 8;
	format.fPalette = grey;
	format.fTimeScale = 24;
	HostEncoderSettings settings;
	std::string path = TempPath("palette.avi");
	int result = 1;
	MovieOutputFile file(path);
	HostMovieWriter* writer = HostMovieCreate(file.Descriptor(), HOST_MOVIE_AVI, &format,
		&settings, &result);
	ASSERT_NE(nullptr, writer);
	const uint8_t indices[8] = {0, 1, 17, 42, 100, 200, 254, 255};
	ASSERT_EQ(HOST_MOVIE_OK, HostMovieWriteFrame(writer, indices, 4));
	ASSERT_EQ(HOST_MOVIE_OK, HostMovieFinish(writer));

	AviReader reader;
	ASSERT_TRUE(reader.Open(path.c_str()));
	EXPECT_EQ(8, reader.BitsPerPixel());
	Bitmap32 frame(4, 2);
	reader.GetFrame(0, frame.Info());
	const QE_Palette& palette = DefaultPalette();
	// Indices run row by row in a 4 by 2 frame: i = 5, index 200, is looked up at column 1, row 1.
	for (int i = 0; i < 8; i++)
		EXPECT_EQ(palette.fColors[indices[i]], frame.At(i % 4, i / 4)) << "index " << int(indices[i]);
}

TEST(AviReaderOpen, RefusesWhatIsNotAnAvi)
{
	AviReader reader;
	EXPECT_FALSE(reader.Open(TempPath("missing.avi").c_str()));
	EXPECT_FALSE(reader.Open(nullptr));
	EXPECT_FALSE(reader.Open(VANU_TEST_DATA_DIR "/movies/not_a_movie.avi"));
	// Failed opens must leave the reader reporting the same zero width as a closed one.
	EXPECT_EQ(0, reader.Width());
}

}	// namespace

}  // namespace avireader_test
