// tests/core/qe_graphics_pixels_test.cpp: pixel lines, thick lines, spans,
// dotted inverting lines, the curve band and the flood fill.
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"

namespace qe_graphics_pixels_test {

static const uint32_t kBlack = 0xFF000000;
static const uint32_t kWhite = 0xFFFFFFFF;

class PixelsTest : public ::testing::Test {
protected:
	void Use(int width, int height)
	{
		BuildBlendTables();
		AllocateFilled(fBuffer, width, height, 32, 0);
		FillWords(fBuffer, kBlack);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fBuffer.Bitmap()));
		fGraphics.BeginDraw();
		fGraphics.SetColor(255, 255, 255, 255);
	}

	void SetUp() override { Use(16, 12); }

	std::vector<std::string> Changed() const { return ChangedPixels(fBuffer, kBlack); }

	QE_PixelBuffer fBuffer;
	RasterProbe fGraphics;
};

TEST_F(PixelsTest, BresenhamWritesEveryPixelFromEndToEnd)
{
	fGraphics.MovePixelPen(0, 0);
	fGraphics.PixelLineTo(5, 2);
	EXPECT_EQ(std::vector<std::string>({"0,0", "1,0", "2,1", "3,1", "4,2", "5,2"}), Changed());
	EXPECT_EQ(5, fGraphics.fPixelPen.x);
	EXPECT_EQ(2, fGraphics.fPixelPen.y);

	FillWords(fBuffer, kBlack);
	fGraphics.PixelLineTo(3, 7);	// y-major, from the pen
	EXPECT_EQ(std::vector<std::string>({"5,2", "5,3", "4,4", "4,5", "3,6", "3,7"}), Changed());
}

TEST_F(PixelsTest, ALineToThePensOwnPositionWritesOnePixel)
{
	fGraphics.MovePixelPen(7, 4);
	fGraphics.PixelLineTo(7, 4);
	EXPECT_EQ(std::vector<std::string>({"7,4"}), Changed());
}

TEST_F(PixelsTest, ClippedLinesStayInsideTheClipEvenPastACorner)
{
	ASSERT_EQ(QE_OK, fGraphics.SetClip(2, 2, 9, 9));
	fGraphics.MovePixelPen(-3, 6);
	fGraphics.PixelLineTo(6, -3);	// passes the top-left corner
	fGraphics.MovePixelPen(0, 0);
	fGraphics.PixelLineTo(15, 11);
	fGraphics.SetPenWidth(3);
	fGraphics.DrawThickPixelLine(-5, 12, 20, 0);
	for (const std::string& pixel : Changed()) {
		int x = std::stoi(pixel);
		int y = std::stoi(pixel.substr(pixel.find(',') + 1));
		EXPECT_TRUE(x >= 2 && x <= 9 && y >= 2 && y <= 9) << pixel;
	}
	EXPECT_FALSE(Changed().empty());
}

TEST_F(PixelsTest, ThickLinesAreWalkedSquareOutlines)
{
	fGraphics.SetPenWidth(4);
	fGraphics.DrawThickPixelLine(6, 6, 6, 6);	// one point: one pixel
	EXPECT_EQ(std::vector<std::string>({"6,6"}), Changed());

	// Two points one apart, w = 4, h = 2: the outlines of [3, 6] x [3, 6] and
	// [4, 7] x [3, 6] leave (5, 4) and (5, 5) inside both, unwritten.
	FillWords(fBuffer, kBlack);
	fGraphics.DrawThickPixelLine(5, 5, 6, 5);
	std::vector<std::string> expected = BoxPixels({{3, 3, 7, 3}, {3, 6, 7, 6},
		{3, 4, 4, 5}, {6, 4, 7, 5}}, 16, 12);
	EXPECT_EQ(expected, Changed());

	// w = 3, h = 1 along a row: the squares [x - 1, x + 1] cover the band.
	FillWords(fBuffer, kBlack);
	fGraphics.SetPenWidth(3);
	fGraphics.DrawThickPixelLine(5, 5, 8, 5);
	EXPECT_EQ(BoxPixels({{4, 4, 9, 6}}, 16, 12), Changed());
}

struct SpanCase {
	int a, b, at;
	bool vertical;
	PixelBox painted;
	bool any;
};

class Spans : public PixelsTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(Spans, AreOrderedAndClipped)
{
	const SpanCase& c = GetParam();
	ASSERT_EQ(QE_OK, fGraphics.SetClip(0, 0, 11, 9));
	if (c.vertical)
		fGraphics.FillVSpan(c.a, c.b, c.at);
	else
		fGraphics.FillHSpan(c.a, c.b, c.at);
	EXPECT_EQ(c.any ? BoxPixels({c.painted}, 16, 12) : std::vector<std::string>(), Changed());
}

INSTANTIATE_TEST_SUITE_P(Runs, Spans, ::testing::Values(
	SpanCase{5, -3, 2, false, {0, 2, 5, 2}, true},
	SpanCase{3, 30, 4, false, {3, 4, 11, 4}, true},
	SpanCase{12, 20, 4, false, {}, false},		// wholly right of the clip
	SpanCase{1, 4, 10, false, {}, false},		// below the clip
	SpanCase{7, 2, 3, true, {3, 2, 3, 7}, true},
	SpanCase{-4, 40, 0, true, {0, 0, 0, 9}, true},
	SpanCase{1, 4, 12, true, {}, false}));

TEST_F(PixelsTest, DottedXorInvertsEverySecondPixelAndUndoesItself)
{
	fGraphics.DottedXorHLine(3, 7, 2);	// five pixels: the first, third and fifth
	EXPECT_EQ(std::vector<std::string>({"3,2", "5,2", "7,2"}), Changed());
	EXPECT_EQ(0xFFFFFFFFu, Pixel32At(fBuffer, 3, 2));	// alpha stays
	fGraphics.DottedXorHLine(7, 3, 2);
	EXPECT_TRUE(Changed().empty());

	ASSERT_EQ(QE_OK, fGraphics.SetClip(0, 4, 15, 11));
	fGraphics.DottedXorVLine(1, 8, 9);	// the phase starts at the clipped end, row 4
	EXPECT_EQ(std::vector<std::string>({"9,4", "9,6", "9,8"}), Changed());
}

TEST_F(PixelsTest, CurveBandOfWidthOneFillsNothingWithTheAliasedFill)
{
	QE_Vector2 p0(2, 5), p1(6, 5), p2(10, 5), p3(14, 5);
	fGraphics.FillCurveBand(p0, p1, p2, p3, 1.0f, 1.0f);
	EXPECT_TRUE(Changed().empty());
}

TEST_F(PixelsTest, CurveBandOfAStraightCurveIsARectangle)
{
	Use(48, 30);
	// Widths 5 become 4, half widths 2: the band spans y 18 to 22 from x 10 to
	// 40, rows 18..21 and pixels 11..40.
	fGraphics.FillCurveBand(QE_Vector2(10, 20), QE_Vector2(20, 20), QE_Vector2(30, 20),
		QE_Vector2(40, 20), 5.0f, 5.0f);
	EXPECT_EQ(BoxPixels({{11, 18, 40, 21}}, 48, 30), Changed());
}

TEST_F(PixelsTest, StrokePixelCurveDrawsTheFlattenedCurve)
{
	Use(48, 30);
	// A straight "curve" along row 7: its pieces join into one run.
	fGraphics.StrokePixelCurve(QE_Vector2(4, 7), QE_Vector2(14, 7), QE_Vector2(24, 7),
		QE_Vector2(34, 7));
	EXPECT_EQ(BoxPixels({{4, 7, 34, 7}}, 48, 30), Changed());
}

class FloodFillTest : public PixelsTest {
protected:
	// A white frame from (left, top) to (right, bottom) on black.
	void Frame(int left, int top, int right, int bottom)
	{
		fGraphics.FillHSpan(left, right, top);
		fGraphics.FillHSpan(left, right, bottom);
		fGraphics.FillVSpan(top, bottom, left);
		fGraphics.FillVSpan(top, bottom, right);
	}

	bool FillRed(int x, int y)
	{
		fGraphics.SetColor(255, 0, 0, 255);
		return fGraphics.FloodFillAt(x, y, fGraphics.GetPixel(x, y));
	}
};

TEST_F(FloodFillTest, FillsTheEnclosedRegionAndAnswersTrue)
{
	Frame(2, 2, 9, 8);
	fGraphics.FillVSpan(2, 8, 5);	// splits the inside into two rooms
	EXPECT_TRUE(FillRed(3, 3));
	for (int y = 0; y < 12; y++) {
		for (int x = 0; x < 16; x++) {
			uint32_t pixel = Pixel32At(fBuffer, x, y);
			bool room = x >= 3 && x <= 4 && y >= 3 && y <= 7;
			EXPECT_EQ(room, pixel == 0xFFFF0000u) << x << "," << y;
		}
	}
}

TEST_F(FloodFillTest, ARegionTouchingASideAnswersFalseTheTopDoesNotCount)
{
	Frame(2, 2, 9, 8);
	EXPECT_FALSE(FillRed(0, 0));	// the outside reaches both sides
	EXPECT_EQ(0xFFFF0000u, Pixel32At(fBuffer, 15, 11));
	EXPECT_EQ(kBlack, Pixel32At(fBuffer, 4, 4));

	FillWords(fBuffer, kBlack);
	fGraphics.SetColor(255, 255, 255, 255);
	fGraphics.FillVSpan(0, 8, 2);	// an open-topped cup
	fGraphics.FillVSpan(0, 8, 9);
	fGraphics.FillHSpan(2, 9, 8);
	EXPECT_TRUE(FillRed(5, 0));
	EXPECT_EQ(0xFFFF0000u, Pixel32At(fBuffer, 5, 7));
}

TEST_F(FloodFillTest, TheDrawingColourOverItsOwnColourReturnsAtOnce)
{
	fGraphics.SetColor(0, 0, 0, 255);
	EXPECT_FALSE(fGraphics.FloodFillAt(4, 4, fGraphics.GetPixel(4, 4)));
	EXPECT_TRUE(Changed().empty());
}

TEST_F(FloodFillTest, FillsA2000By2000RegionWithoutDeepRecursion)
{
	Use(2002, 2002);
	Frame(0, 0, 2001, 2001);
	// A comb of walls makes the region a long serpentine of runs.
	fGraphics.SetColor(255, 255, 255, 255);
	for (int x = 3; x < 2000; x += 2)
		fGraphics.FillVSpan(x % 4 == 1 ? 1 : 2, x % 4 == 1 ? 1999 : 2000, x);
	EXPECT_TRUE(FillRed(1, 1));
	EXPECT_EQ(0xFFFF0000u, Pixel32At(fBuffer, 2000, 2000));
	EXPECT_EQ(0xFFFF0000u, Pixel32At(fBuffer, 2, 2000));
	EXPECT_EQ(0xFFFF0000u, Pixel32At(fBuffer, 1000, 1));
	EXPECT_EQ(kWhite, Pixel32At(fBuffer, 1001, 1000));
}

TEST(FloodFill16, ComparesAndWritesTheTargetsForm)
{
	QE_PixelBuffer buffer;
	AllocateFilled(buffer, 6, 4, 16, 0);
	RasterProbe g;
	ASSERT_EQ(QE_OK, g.SetBitmap(buffer.Bitmap()));
	g.SetColor(0, 255, 0, 255);
	g.FillVSpan(0, 3, 3);
	g.SetColor(255, 0, 0, 255);
	EXPECT_FALSE(g.FloodFillAt(1, 1, g.GetPixel(1, 1)));	// touches the left side
	const uint8_t* left = buffer.PixelAddress(2, 3);
	const uint8_t* right = buffer.PixelAddress(4, 0);
	EXPECT_EQ(0xF800, left[0] | left[1] << 8);
	EXPECT_EQ(0x0000, right[0] | right[1] << 8);
}

}  // namespace qe_graphics_pixels_test
