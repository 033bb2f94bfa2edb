// tests/core/qe_graphics_aaline_test.cpp: the anti-aliased hairline's
// cross-section, end coverages and slope factors, and the wide segment.
#include <limits>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"

namespace qe_graphics_aaline_test {

static const uint32_t kBlack = 0xFF000000;

// White over opaque black leaves grey of the painted intensity.
static uint32_t
Grey(int intensity)
{
	return kBlack | uint32_t(intensity) * 0x010101u;
}

class AALineTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		AllocateFilled(fBuffer, 32, 32, 32, 0);
		FillWords(fBuffer, kBlack);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fBuffer.Bitmap()));
		fGraphics.BeginDraw();
		fGraphics.SetColor(255, 255, 255, 255);
		fGraphics.SetSmoothing(true);
	}

	QE_PixelBuffer fBuffer;
	RasterProbe fGraphics;
};

// Per column of a horizontal hairline at y = 10 from x = 10 to 20: rows 9, 10
// and 11 get falloff entries 32, 0 and 31 (40, 255, 45), times the flat slope
// factor 181 and the column's end coverage, masked and shifted as the blend
// step does. The walk runs from the end point back to the start.
struct ColumnCase {
	int column;
	int coverage;	// of 256
	int above, centre, below;
};

class HorizontalHairline : public AALineTest,
	public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(HorizontalHairline, PaintsThreeRowsWithSoftEnds)
{
	const ColumnCase& c = GetParam();
	fGraphics.DrawAALine(10.0f, 10.0f, 20.0f, 10.0f);
	EXPECT_EQ(Grey(c.above), Pixel32At(fBuffer, c.column, 9)) << "coverage " << c.coverage;
	EXPECT_EQ(Grey(c.centre), Pixel32At(fBuffer, c.column, 10));
	EXPECT_EQ(Grey(c.below), Pixel32At(fBuffer, c.column, 11));
}

INSTANTIATE_TEST_SUITE_P(Columns, HorizontalHairline, ::testing::Values(
	ColumnCase{21, 4, 0, 1, 0},			// the first step of the walk
	ColumnCase{20, 132, 14, 92, 16},
	ColumnCase{15, 256, 28, 180, 31},
	ColumnCase{11, 252, 27, 177, 31},
	ColumnCase{10, 124, 13, 86, 15},	// the last step
	ColumnCase{9, 0, 0, 0, 0},
	ColumnCase{22, 0, 0, 0, 0}));

TEST_F(AALineTest, EitherDirectionVisitsColumns10To21)
{
	fGraphics.DrawAALine(20.0f, 10.0f, 10.0f, 10.0f);
	for (int x = 0; x < 32; x++) {
		bool painted = Pixel32At(fBuffer, x, 10) != kBlack;
		EXPECT_EQ(x >= 10 && x <= 21, painted) << x;
		EXPECT_EQ(kBlack, Pixel32At(fBuffer, x, 8));
		EXPECT_EQ(kBlack, Pixel32At(fBuffer, x, 12));
	}
	EXPECT_EQ(Grey(180), Pixel32At(fBuffer, 15, 10));
}

TEST_F(AALineTest, FortyFiveDegreesUseTheFullOrTheLastSlopeFactor)
{
	// Slope +1 (x falls as y rises): factor 256, so the centre is 255.
	fGraphics.DrawAALine(20.0f, 10.0f, 10.0f, 20.0f);
	EXPECT_EQ(Grey(40), Pixel32At(fBuffer, 13, 16));
	EXPECT_EQ(Grey(255), Pixel32At(fBuffer, 14, 16));
	EXPECT_EQ(Grey(45), Pixel32At(fBuffer, 15, 16));

	// Slope -1: the slope table's entry 31, 254.
	FillWords(fBuffer, kBlack);
	fGraphics.DrawAALine(10.0f, 10.0f, 20.0f, 20.0f);
	EXPECT_EQ(Grey(39), Pixel32At(fBuffer, 15, 16));
	EXPECT_EQ(Grey(253), Pixel32At(fBuffer, 16, 16));
	EXPECT_EQ(Grey(44), Pixel32At(fBuffer, 17, 16));
}

TEST_F(AALineTest, HalfAlphaPaintsHalfTheIntensity)
{
	fGraphics.SetColor(255, 255, 255, 128);
	fGraphics.DrawAALine(10.0f, 10.0f, 20.0f, 10.0f);
	// 180 x 128 / 255 = 90, 28 -> 14, 31 -> 15.
	EXPECT_EQ(Grey(90), Pixel32At(fBuffer, 15, 10));
	EXPECT_EQ(Grey(14), Pixel32At(fBuffer, 15, 9));
	EXPECT_EQ(Grey(15), Pixel32At(fBuffer, 15, 11));
}

TEST_F(AALineTest, CrossSectionOutsideTheClipLandsOnItsBorder)
{
	ASSERT_EQ(QE_OK, fGraphics.SetClip(0, 10, 31, 20));
	fGraphics.DrawAALine(10.0f, 10.0f, 20.0f, 10.0f);
	// Row 9 is outside: its intensity is blended into row 10 after the centre.
	EXPECT_EQ(kBlack, Pixel32At(fBuffer, 15, 9));
	rgb_color centre{255, 255, 255, 180};
	rgb_color above{255, 255, 255, 28};
	uint32_t expected = kBlack;
	BlendPixel32(reinterpret_cast<uint8_t*>(&expected), above);
	BlendPixel32(reinterpret_cast<uint8_t*>(&expected), centre);
	EXPECT_NE(Grey(180), expected);
	EXPECT_EQ(expected, Pixel32At(fBuffer, 15, 10));
	EXPECT_EQ(Grey(31), Pixel32At(fBuffer, 15, 11));
}

TEST_F(AALineTest, LinesThatPaintNothing)
{
	const float kNaN = std::numeric_limits<float>::quiet_NaN();
	fGraphics.DrawAALine(12.5f, 7.25f, 12.5f, 7.25f);	// no direction
	fGraphics.DrawAALine(kNaN, 3.0f, 10.0f, 3.0f);
	fGraphics.DrawAALine(-10.0f, 3.0f, -2.0f, 5.0f);	// within 16 pixels, clipped away
	fGraphics.DrawAALine(-100.0f, 3.0f, -50.0f, 5.0f);	// rejected at once
	EXPECT_TRUE(ChangedPixels(fBuffer, kBlack).empty());
}

TEST_F(AALineTest, WideSegmentFillsTheHullOfThePenSquares)
{
	// Pen width 2 from (10, 10) to (20, 10): the polygon (9, 9), (19, 9), (20, 9),
	// (20, 10), (10, 10), (9, 10). Its only row is 9 (9 < r + 0.5 <= 10), from the
	// crossing at x = 9 (pixel 10) to the one at x = 20 (pixel 21, exclusive).
	fGraphics.SetSmoothing(false);
	fGraphics.SetPenWidth(2);
	fGraphics.DrawWideSegment(10.0f, 10.0f, 20.0f, 10.0f);
	EXPECT_EQ(BoxPixels({{10, 9, 20, 9}}, 32, 32), ChangedPixels(fBuffer, kBlack));

	// Pen width 4 rising to the right, points given right to left; after
	// ordering, h = 2 and the vertices are (8, 8), (11, 8), (21, 13), (21, 16),
	// (18, 16), (8, 11).
	FillWords(fBuffer, kBlack);
	fGraphics.SetPenWidth(4);
	fGraphics.DrawWideSegment(20.0f, 15.0f, 10.0f, 10.0f);
	// Row 8: from x = 8 (pixel 9) to the slope (11, 8)->(21, 13) at x = 11
	// (pixel 12). Row 12: from (18, 16)->(8, 11) at x = 10 to the slope at
	// x = 19. Row 13: from x = 12 to the right side at x = 21.
	struct RowSpan { int row, first, last; };
	for (RowSpan span : {RowSpan{8, 9, 11}, RowSpan{12, 11, 19}, RowSpan{13, 13, 21}}) {
		for (int x = 0; x < 32; x++) {
			bool inside = x >= span.first && x <= span.last;
			EXPECT_EQ(inside ? Grey(255) : kBlack, Pixel32At(fBuffer, x, span.row))
				<< x << "," << span.row;
		}
	}
}

TEST_F(AALineTest, PenWidthTwoOrMoreTurnsAHairlineIntoAWideSegment)
{
	fGraphics.SetPenWidth(2);
	fGraphics.SetSmoothing(false);	// the segment's own fill stays aliased
	fGraphics.DrawAALine(10.0f, 10.0f, 20.0f, 10.0f);
	EXPECT_EQ(BoxPixels({{10, 9, 20, 9}}, 32, 32), ChangedPixels(fBuffer, kBlack));
}

}  // namespace qe_graphics_aaline_test
