// tests/core/qe_graphics_fill_test.cpp: the scan converter and the fills of
// QE_Graphics: which rows an edge crosses, where crossings land, the even-odd
// spans, hatching, masks and the per-pixel blend of the anti-aliased engine.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_palette.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"

namespace qe_graphics_fill_test {

// Pixel words hold alpha in the top byte, then red, green and blue, so the colour (10, 20, 30,
// 255) reads 0xFF0A141E. Both constants are opaque.
static const uint32_t kBlack = 0xFF000000;
static const uint32_t kWhite = 0xFFFFFFFF;

class FillTest : public ::testing::Test {
protected:
	// Replaces the target, so a test that needs another size or background calls this again before
	// it draws. A failed ASSERT in here returns from this helper alone; the calling test goes on.
	void Use(int width, int height, uint32_t background = kBlack)
	{
		AllocateFilled(fBuffer, width, height, 32, 0);
		FillWords(fBuffer, background);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fBuffer.Bitmap()));
		fGraphics.BeginDraw();
		fGraphics.SetColor(255, 255, 255, 255);
	}

	void SetUp() override
	{
		BuildBlendTables();
		// The row cases rely on this size, as they expect nothing beyond row 11, and so do the
		// BoxPixels calls that pass 40 and 12.
		Use(40, 12);
	}

	// A closed polygon through AddSegment, in world coordinates.
	void Polygon(std::initializer_list<QE_Vector2> points)
	{
		std::vector<QE_Vector2> p(points);
		// The modulo joins the last point back to the first, so callers list each corner once.
		for (size_t i = 0; i < p.size(); i++)
			fGraphics.AddSegment(p[i], p[(i + 1) % p.size()]);
	}

	// The background must be the one given to Use, or untouched pixels would count as changed.
	std::vector<std::string> Changed(uint32_t background = kBlack) const
	{
		return ChangedPixels(fBuffer, background);
	}

	// Declared before fGraphics, and so destroyed after it, because fGraphics is handed this
	// buffer's bitmap.
	QE_PixelBuffer fBuffer;
	RasterProbe fGraphics;
};

struct EdgeRowsCase {
	float y0;
	float y1;
	std::vector<int> rows;
};

class EdgeRows : public FillTest, public ::testing::WithParamInterface<EdgeRowsCase> {};

TEST_P(EdgeRows, RowsWhoseMiddleLinesTheEdgeReaches)
{
	const EdgeRowsCase& c = GetParam();
	fGraphics.BeginShape();
	fGraphics.Edge(4.0f, c.y0, 4.0f, c.y1);
	std::vector<int> rows;
	for (int row = 0; row < 12; row++) {
		if (fGraphics.fRows.Count(row) == 1)
			rows.push_back(row);
	}
	EXPECT_EQ(c.rows, rows);
}

INSTANTIATE_TEST_SUITE_P(Spans, EdgeRows, ::testing::Values(
	EdgeRowsCase{2.5f, 5.5f, {3, 4, 5}},	// r + 0.5 in (2.5, 5.5]
	EdgeRowsCase{2.0f, 5.0f, {2, 3, 4}},
	EdgeRowsCase{5.5f, 2.5f, {3, 4, 5}},	// either direction
	EdgeRowsCase{3.0f, 3.0f, {}},			// horizontal: no crossing
	EdgeRowsCase{-5.0f, 1.0f, {0}},			// rows above the target are skipped
	EdgeRowsCase{10.2f, 40.0f, {10, 11}},	// and below the clip
	EdgeRowsCase{-30.0f, -14.0f, {}}));

struct CentreCase {
	float x;
	int centre;
};

class CrossingCentre : public FillTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CrossingCentre, RoundsHalfAPixelToTheRight)
{
	const CentreCase& c = GetParam();
	fGraphics.BeginShape();
	fGraphics.Edge(c.x, 0.0f, c.x, 1.0f);
	EXPECT_EQ(std::vector<int>{c.centre}, fGraphics.Centres(0));
}

INSTANTIATE_TEST_SUITE_P(HalfPixels, CrossingCentre, ::testing::Values(
	CentreCase{2.0f, 3}, CentreCase{1.99f, 2}, CentreCase{2.5f, 3}, CentreCase{2.99f, 3},
	CentreCase{3.0f, 4}, CentreCase{-0.5f, 0}, CentreCase{-0.6f, 0}, CentreCase{-1.0f, -1},
	CentreCase{-1.5f, -1}, CentreCase{-2.0f, -2}));

// Longer edges give their x at the row's upper bound, which here would be 2 and land on 3. An edge
// this short is taken halfway along instead: (2 + 6) / 2 = 4, and 4.5 rounds to 5.
TEST_F(FillTest, AnEdgeShorterThanARowCrossesAtItsMiddle)
{
	fGraphics.BeginShape();
	fGraphics.Edge(2.0f, 0.0f, 6.0f, 0.9f);	// x = 4 at row 0
	EXPECT_EQ(std::vector<int>{5}, fGraphics.Centres(0));
}

TEST_F(FillTest, SmoothingKeepsTheEdgesXAtTheRowsUpperAndLowerBounds)
{
	fGraphics.SetSmoothing(true);
	fGraphics.SetFillMode(FILL_HATCH);	// no smoothed outline: only the crossings count
	fGraphics.BeginShape();
	fGraphics.Edge(0.0f, 0.0f, 8.0f, 4.0f);
	// Row 1: x = 2 at y = 1, 1 at y = 0.5, 3 at y = 1.5.
	ASSERT_EQ(1, fGraphics.fRows.Count(1));
	// All three x values go through the same rounding as a plain crossing: 2.5 gives 3, 1.5 gives
	// 2 and 3.5 gives 4.
	EXPECT_EQ(3, fGraphics.fRows.Centre(1)[0]);
	EXPECT_EQ(2, fGraphics.fRows.Left(1)[0]);
	EXPECT_EQ(4, fGraphics.fRows.Right(1)[0]);
	// Row 0: y = -0.5 lies before the edge's start, which holds x at 0.
	EXPECT_EQ(1, fGraphics.fRows.Left(0)[0]);
	EXPECT_EQ(2, fGraphics.fRows.Right(0)[0]);
	EXPECT_EQ(0, fGraphics.fRowMin);
	EXPECT_EQ(3, fGraphics.fRowMax);
}

// A span runs from its left crossing to one pixel before its right one. Crossings 10 and 20 paint
// 10 to 19; the leftover 30 is paired with 20 again and paints 20 to 29, so the row is filled from
// 10 to 29 without a gap.
TEST_F(FillTest, AnOddCrossingCountClosesTheLastSpanFromTheCrossingBefore)
{
	fGraphics.BeginShape();
	for (float x : {9.0f, 19.0f, 29.0f})
		fGraphics.Edge(x, 0.0f, x, 1.0f);
	EXPECT_EQ(std::vector<int>({10, 20, 30}), fGraphics.Centres(0));
	fGraphics.FillShape();
	EXPECT_EQ(BoxPixels({{10, 0, 29, 0}}, 40, 12), Changed());
}

// Row 0 stays empty because both edges land on 1 and the right crossing is excluded. The
// horizontal base adds no crossing at all.
TEST_F(FillTest, TriangleRowsSpanFromTheLeftEdgeToTheSlope)
{
	fGraphics.BeginShape();
	Polygon({QE_Vector2(0, 0), QE_Vector2(10, 5), QE_Vector2(0, 5)});
	EXPECT_TRUE(fGraphics.EndShape());
	// Row r: the left edge crosses at 1, the slope (x = 2r) at 2r + 1.
	EXPECT_EQ(BoxPixels({{1, 1, 2, 1}, {1, 2, 4, 2}, {1, 3, 6, 3}, {1, 4, 8, 4}}, 40, 12),
		Changed());
}

struct RectCase {
	float left, top, right, bottom;
	PixelBox painted;
};

class HalfPixelRects : public FillTest, public ::testing::WithParamInterface<RectCase> {};

// The right crossing is not painted: 6.5 lands on 7, so the last column is 6. Rows follow the
// middle-line rule, so 1.5 to 3.5 takes rows 2 and 3. In the last case the sides land on -1 and
// 40, and the target cuts the span to columns 0 to 39.
TEST_P(HalfPixelRects, PaintWhereTheShiftedEdgesRound)
{
	const RectCase& c = GetParam();
	fGraphics.BeginShape();
	Polygon({QE_Vector2(c.left, c.top), QE_Vector2(c.right, c.top),
		QE_Vector2(c.right, c.bottom), QE_Vector2(c.left, c.bottom)});
	EXPECT_TRUE(fGraphics.EndShape());
	EXPECT_EQ(BoxPixels({c.painted}, 40, 12), Changed());
}

INSTANTIATE_TEST_SUITE_P(Edges, HalfPixelRects, ::testing::Values(
	RectCase{2.5f, 1.5f, 6.5f, 3.5f, {3, 2, 6, 3}},
	RectCase{2.0f, 1.0f, 6.0f, 3.0f, {3, 1, 6, 2}},
	RectCase{1.99f, 0.99f, 6.01f, 3.01f, {2, 1, 6, 2}},
	RectCase{-1.0f, 0.0f, 39.0f, 12.0f, {0, 0, 39, 11}}));	// FillRect's corners, whole target

TEST_F(FillTest, TranslucentColoursBlendAndTheClipBoundsTheSpans)
{
	Use(20, 20);
	// Clip bounds are inclusive at both ends, so 5 to 14 leaves ten columns and ten rows of a
	// shape that covers the whole target.
	ASSERT_EQ(QE_OK, fGraphics.SetClip(5, 5, 14, 14));
	fGraphics.SetColor(255, 255, 255, 128);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(-1, 0), QE_Vector2(19, 0), QE_Vector2(19, 20), QE_Vector2(-1, 20)});
	EXPECT_TRUE(fGraphics.EndShape());
	EXPECT_EQ(BoxPixels({{5, 5, 14, 14}}, 20, 20), Changed());
	EXPECT_EQ(0xFF808080u, Pixel32At(fBuffer, 5, 5));	// 255 x 128 / 255 over black
}

TEST_F(FillTest, NothingIsPaintedWithoutEdgesOrOutsideTheClipRows)
{
	fGraphics.BeginShape();
	EXPECT_TRUE(fGraphics.EndShape());
	ASSERT_EQ(QE_OK, fGraphics.SetClip(0, 0, 39, 5));
	fGraphics.BeginShape();
	// Rows 7 to 10 exist in the target, so it is only the clip, ending at row 5, that keeps them
	// unpainted.
	Polygon({QE_Vector2(0, 7), QE_Vector2(10, 7), QE_Vector2(10, 11), QE_Vector2(0, 11)});
	fGraphics.EndShape();
	EXPECT_TRUE(Changed().empty());

	// The anti-aliased engine can paint beyond the clip, as a later test shows, but a shape whose
	// rows all miss the clip must leave no pixels there either.
	fGraphics.SetAntialiasedFill(true);
	fGraphics.BeginShape();
	fGraphics.EndShape();
	fGraphics.BeginShape();
	Polygon({QE_Vector2(0, 7), QE_Vector2(10, 7), QE_Vector2(10, 11), QE_Vector2(0, 11)});
	fGraphics.EndShape();
	EXPECT_TRUE(Changed().empty());
}

// One bad coordinate drops the whole edge, and EndShape then succeeds as it does for a shape
// without edges. The row counts cover the crossings; the pixel check also covers whatever the
// anti-aliased engine keeps of the outline.
TEST_F(FillTest, EdgesWithNonFiniteCoordinatesAreDropped)
{
	const float kNaN = std::numeric_limits<float>::quiet_NaN();
	const float kInf = std::numeric_limits<float>::infinity();
	for (bool antialiased : {false, true}) {
		fGraphics.SetAntialiasedFill(antialiased);
		fGraphics.BeginShape();
		fGraphics.Edge(kNaN, 0.0f, 4.0f, 8.0f);
		fGraphics.Edge(4.0f, -kInf, 4.0f, 8.0f);
		fGraphics.Edge(2.0f, 1.0f, kInf, 8.0f);
		for (int row = 0; row < 12; row++)
			EXPECT_EQ(0, fGraphics.fRows.Count(row)) << row;
		EXPECT_TRUE(fGraphics.EndShape());
		EXPECT_TRUE(Changed().empty());
	}
}

// A block is painted when bit 2 of x and y agree, so the blocks at (0, 0) and (4, 4) are and the
// one at (4, 0) is not. The colour is stored as it is, not blended: alpha 100 ends up as 0x64 in
// the top byte.
TEST_F(FillTest, HatchPaintsACheckerboardOf4x4BlocksWhateverTheAlpha)
{
	Use(16, 16);
	fGraphics.SetColor(255, 255, 255, 100);
	fGraphics.SetFillMode(FILL_HATCH);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(-1, 0), QE_Vector2(15, 0), QE_Vector2(15, 16), QE_Vector2(-1, 16)});
	gFillFailed = false;
	EXPECT_TRUE(fGraphics.EndShape());
	EXPECT_FALSE(gFillFailed);
	for (int y = 0; y < 16; y++) {
		for (int x = 0; x < 16; x++) {
			uint32_t expected = (x & 4) == (y & 4) ? 0x64FFFFFFu : kBlack;
			EXPECT_EQ(expected, Pixel32At(fBuffer, x, y)) << x << "," << y;
		}
	}
}

// The lone edge at x = 20 gives rows 2 to 5 three crossings each. A plain fill would close the
// last span anyway; hatching refuses. Rows 6 and 7 have two crossings and could be painted on
// their own, so an odd row must stop the rows after it too.
TEST_F(FillTest, HatchOnAnOpenOutlineSetsFillFailedAndPaintsNothing)
{
	fGraphics.SetFillMode(FILL_HATCH);
	fGraphics.BeginShape();
	fGraphics.AddSegment(QE_Vector2(3, 0), QE_Vector2(3, 8));
	fGraphics.AddSegment(QE_Vector2(3, 0), QE_Vector2(9, 8));
	fGraphics.AddSegment(QE_Vector2(20, 2), QE_Vector2(20, 6));
	gFillFailed = false;
	EXPECT_FALSE(fGraphics.EndShape());
	EXPECT_TRUE(gFillFailed);
	EXPECT_TRUE(Changed().empty());
	// The flag is global and outlives the fixture, so it is put back for the tests that follow in
	// the same run.
	gFillFailed = false;
}

// Each pixel has one mask entry, in which the first pushed plane owns bit 0 and the second bit 1.
// Setting and clearing act on the plane pushed last: here columns 0 to 3 go from 1 to 3 and the
// others stay at 1.
TEST_F(FillTest, MaskPlanesLimitWhereTheShapeIsPainted)
{
	Use(8, 4);
	fGraphics.PushMask(true);	// plane 0 set everywhere
	fGraphics.PushMask(false);	// plane 1 clear everywhere
	fGraphics.SetFillMode(FILL_MASK_SET);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(-1, 0), QE_Vector2(3, 0), QE_Vector2(3, 4), QE_Vector2(-1, 4)});
	fGraphics.EndShape();
	EXPECT_TRUE(Changed().empty());	// masking alone paints nothing
	EXPECT_EQ(3, fGraphics.fMask[0] & 3);
	EXPECT_EQ(3, fGraphics.fMask[3] & 3);
	EXPECT_EQ(1, fGraphics.fMask[4] & 3);	// only the first plane's bit

	// The shape covers all 8 columns, but only those with bit 1 set are painted. Column 4 still
	// has bit 0 set, so a lower plane's bit is not enough.
	fGraphics.SetFillMode(FILL_THROUGH_MASK);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(-1, 0), QE_Vector2(7, 0), QE_Vector2(7, 4), QE_Vector2(-1, 4)});
	fGraphics.EndShape();
	EXPECT_EQ(BoxPixels({{0, 0, 3, 3}}, 8, 4), Changed());

	// Clearing takes bit 1 off columns 0 and 1, from 3 back to 1, and leaves column 2 at 3.
	fGraphics.SetFillMode(FILL_MASK_CLEAR);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(-1, 0), QE_Vector2(1, 0), QE_Vector2(1, 4), QE_Vector2(-1, 4)});
	fGraphics.EndShape();
	EXPECT_EQ(1, fGraphics.fMask[0] & 3);
	EXPECT_EQ(1, fGraphics.fMask[1] & 3);
	EXPECT_EQ(3, fGraphics.fMask[2] & 3);
}

TEST_F(FillTest, MaskAddModePaintsAndMarksTogether)
{
	Use(8, 4);
	fGraphics.PushMask(false);
	// The plane is still clear here, so the painted pixels show that the two flags together do not
	// limit painting to the mask.
	fGraphics.SetFillMode(FILL_THROUGH_MASK | FILL_MASK_SET);	// 12: paint normally, add
	fGraphics.BeginShape();
	Polygon({QE_Vector2(-1, 0), QE_Vector2(3, 0), QE_Vector2(3, 4), QE_Vector2(-1, 4)});
	fGraphics.EndShape();
	EXPECT_EQ(BoxPixels({{0, 0, 3, 3}}, 8, 4), Changed());
	EXPECT_EQ(1, fGraphics.fMask[3] & 3);
	EXPECT_EQ(0, fGraphics.fMask[4]);
}

struct DepthCase {
	int depth;
	int bytesPerPixel;
};

class FillDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(FillDepth, OpaqueSpansTakeTheTargetsFormAndTheAntialiasedSwitchStaysOff)
{
	const DepthCase& c = GetParam();
	BuildBlendTables();
	QE_PixelBuffer buffer;
	AllocateFilled(buffer, 6, 3, c.depth, 0);
	RasterProbe g;
	ASSERT_EQ(QE_OK, g.SetBitmap(buffer.Bitmap()));
	g.BeginDraw();
	g.SetColor(255, 0, 0, 255);
	g.SetAntialiasedFill(true);	// four bytes a pixel only: the aliased engine fills
	EXPECT_FALSE(g.GetAntialiasedFill());
	// FillRect's corners are inclusive: columns 1 to 3 and rows 0 to 1. The second call must keep
	// to the same rule although it takes another path.
	g.FillRect(QE_Rect(1, 0, 3, 1));
	g.SetColor(0, 0, 255, 255);
	g.ApplyMatrix(QE_Matrix());	// no longer known to be axis-aligned: the shape path
	g.FillRect(QE_Rect(4, 2, 5, 2));
	// One-byte targets store the nearest palette index. In two-byte targets red's five bits start
	// at bit 10 for depth 15 and at bit 11 for depth 16, while blue fills the low five bits in
	// both.
	uint32_t red = c.bytesPerPixel == 1 ? DefaultPalette().NearestIndex(255, 0, 0)
		: (c.depth == 15 ? 0x7C00u : 0xF800u);
	uint32_t blue = c.bytesPerPixel == 1 ? DefaultPalette().NearestIndex(0, 0, 255) : 0x001Fu;
	for (int y = 0; y < 3; y++) {
		for (int x = 0; x < 6; x++) {
			const uint8_t* p = buffer.PixelAddress(x, y);
			// Two-byte pixels are read low byte first.
			uint32_t value = c.bytesPerPixel == 1 ? p[0] : uint32_t(p[0] | p[1] << 8);
			uint32_t expected = 0;
			if (x >= 1 && x <= 3 && y <= 1)
				expected = red;
			else if (x >= 4 && y == 2)
				expected = blue;
			EXPECT_EQ(expected, value) << x << "," << y;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Depths, FillDepth, ::testing::Values(
	DepthCase{8, 1}, DepthCase{15, 2}, DepthCase{16, 2}));

// The anti-aliased engine.

TEST_F(FillTest, AntialiasedCoverageBlendsTowardTheColourAlphaIncluded)
{
	Use(10, 6, 0);
	fGraphics.SetAntialiasedFill(true);
	ASSERT_TRUE(fGraphics.GetAntialiasedFill());
	fGraphics.SetColor(0, 0, 0, 200);
	fGraphics.BeginShape();
	// This engine has no half-pixel shift: a side at 6 ends with column 5 and a bottom at 4 ends
	// with row 3. Black keeps the colour channels at 0, so the words checked below show alpha
	// alone.
	Polygon({QE_Vector2(2.5f, 1), QE_Vector2(6, 1), QE_Vector2(6, 4), QE_Vector2(2.5f, 4)});
	fGraphics.EndShape();
	// Column 2 is half covered: coverage 128, gamma 85, alpha 200 x 200 x 85 >> 16.
	// Columns 3 to 5 are whole: 200 x 200 x 255 >> 16.
	EXPECT_EQ(51u << 24, Pixel32At(fBuffer, 2, 2));
	EXPECT_EQ(155u << 24, Pixel32At(fBuffer, 4, 2));
	EXPECT_EQ(155u << 24, Pixel32At(fBuffer, 5, 3));
	EXPECT_EQ(0u, Pixel32At(fBuffer, 6, 2));
	EXPECT_EQ(0u, Pixel32At(fBuffer, 4, 4));

	// Painted again, alpha moves toward 200 instead of adding up:
	// ((200 - 155) x 51000 + 155 x 65536) >> 16.
	fGraphics.BeginShape();
	Polygon({QE_Vector2(2.5f, 1), QE_Vector2(6, 1), QE_Vector2(6, 4), QE_Vector2(2.5f, 4)});
	fGraphics.EndShape();
	EXPECT_EQ(190u << 24, Pixel32At(fBuffer, 4, 2));
}

// The blend formula of the test above would miss here: its full weight is 255 x 255 = 65025, not
// 65536, and would take alpha from 128 to 254. Whole pixels in an opaque colour must come out as
// the colour itself, 255 included.
TEST_F(FillTest, AntialiasedOpaqueColourOnAWholePixelIsExact)
{
	Use(10, 6, 0x80402010);
	fGraphics.SetAntialiasedFill(true);
	fGraphics.SetColor(10, 20, 30, 255);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(1, 1), QE_Vector2(5, 1), QE_Vector2(5, 3), QE_Vector2(1, 3)});
	fGraphics.EndShape();
	EXPECT_EQ(BoxPixels({{1, 1, 4, 2}}, 10, 6), Changed(0x80402010));
	EXPECT_EQ(0xFF0A141Eu, Pixel32At(fBuffer, 1, 1));
	EXPECT_EQ(0xFF0A141Eu, Pixel32At(fBuffer, 4, 2));
}

TEST_F(FillTest, AntialiasedFillIgnoresTheClipButNotTheTarget)
{
	Use(10, 6, 0);
	ASSERT_EQ(QE_OK, fGraphics.SetClip(3, 2, 5, 3));
	fGraphics.SetAntialiasedFill(true);
	fGraphics.BeginShape();
	// The outline passes the target on all four sides, so writes have to be cut at its bounds
	// while the smaller clip has no effect.
	Polygon({QE_Vector2(-20, -20), QE_Vector2(30, -20), QE_Vector2(30, 30),
		QE_Vector2(-20, 30)});
	fGraphics.EndShape();
	EXPECT_EQ(BoxPixels({{0, 0, 9, 5}}, 10, 6), Changed(0));
}

// An outline kept from the hatched shape would come back as solid paint in columns 5 to 8 when the
// next shape is filled.
TEST_F(FillTest, AHatchOnlyShapeLeavesNoOutlineForTheNextFill)
{
	Use(10, 6, 0);
	fGraphics.SetAntialiasedFill(true);
	fGraphics.SetFillMode(FILL_HATCH);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(5, 0), QE_Vector2(9, 0), QE_Vector2(9, 6), QE_Vector2(5, 6)});
	fGraphics.EndShape();
	// Wipes the hatched pixels, so the check at the end sees the second shape alone.
	FillWords(fBuffer, 0);
	fGraphics.SetFillMode(FILL_PAINT);
	fGraphics.BeginShape();
	Polygon({QE_Vector2(0, 0), QE_Vector2(2, 0), QE_Vector2(2, 2), QE_Vector2(0, 2)});
	fGraphics.EndShape();
	EXPECT_EQ(BoxPixels({{0, 0, 1, 1}}, 10, 6), Changed(0));
}

}  // namespace qe_graphics_fill_test
