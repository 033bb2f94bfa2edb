// tests/core/qe_paintedruns_test.cpp: the painted runs hold every painted
// pixel as a few ordered runs a row, join the nearest runs when a row has
// too many, and forget a drawing on Reset; the anti-aliased fill fills them in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_paintedruns.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"

namespace qe_paintedruns_test {

namespace {

std::string
RowText(const QE_PaintedRuns& runs, int y)
{
	int count = 0;
	const QE_PaintedRuns::Run* row = runs.RowRuns(y, &count);
	std::string text;
	for (int i = 0; i < count; i++)
		text += (i > 0 ? " " : "") + std::to_string(row[i].fStart) + "-"
			+ std::to_string(row[i].fEnd);
	return text;
}

struct AddCase {
	const char* fName;
	std::vector<QE_PaintedRuns::Run> fAdded;	// in this order, all on row 3
	const char* fExpected;
};

class PaintedRunsAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(PaintedRunsAdd, KeepsOrderedRunsThatHoldEveryPixel)
{
	const AddCase& c = GetParam();
	QE_PaintedRuns runs;
	runs.Reset(8);
	for (const QE_PaintedRuns::Run& run : c.fAdded)
		runs.Add(3, run.fStart, run.fEnd);
	EXPECT_EQ(c.fExpected, RowText(runs, 3));
	EXPECT_EQ("", RowText(runs, 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, PaintedRunsAdd, ::testing::Values(
	AddCase{"apart_in_any_order", {{20, 25}, {0, 4}, {10, 12}}, "0-4 10-12 20-25"},
	AddCase{"overlapping_join", {{0, 10}, {5, 15}}, "0-15"},
	AddCase{"touching_join", {{0, 10}, {10, 12}}, "0-12"},
	AddCase{"one_spanning_several", {{0, 2}, {5, 7}, {10, 12}, {30, 31}, {1, 11}}, "0-12 30-31"},
	AddCase{"inside_another", {{0, 20}, {5, 6}}, "0-20"},
	AddCase{"empty_left_out", {{5, 5}, {7, 3}}, ""},
	// A fifth run joins the two with the narrowest gap between them.
	AddCase{"fifth_joins_nearest", {{0, 2}, {10, 12}, {20, 22}, {23, 25}, {40, 42}},
		"0-2 10-12 20-25 40-42"},
	AddCase{"fifth_at_the_end", {{0, 2}, {10, 12}, {20, 22}, {30, 32}, {33, 40}},
		"0-2 10-12 20-22 30-40"}),
	[](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.fName); });

TEST(PaintedRuns, ResetForgetsTheRowsAndTheirExtent)
{
	QE_PaintedRuns runs;
	runs.Reset(10);
	EXPECT_GT(runs.FirstRow(), runs.LastRow());
	runs.Add(2, 0, 5);
	runs.Add(7, 3, 4);
	runs.Add(-1, 0, 5);	// rows outside the height are left out
	runs.Add(10, 0, 5);
	EXPECT_EQ(2, runs.FirstRow());
	EXPECT_EQ(7, runs.LastRow());
	runs.MarkIncomplete();
	EXPECT_FALSE(runs.IsComplete());

	runs.Reset(10);
	EXPECT_TRUE(runs.IsComplete());
	EXPECT_GT(runs.FirstRow(), runs.LastRow());
	EXPECT_EQ("", RowText(runs, 2));
	EXPECT_EQ("", RowText(runs, 7));
	runs.Add(7, 8, 9);
	EXPECT_EQ("8-9", RowText(runs, 7));
}

// Every pixel an anti-aliased fill changes lies in the runs it noted; a line
// is not a fill and leaves them incomplete.
TEST(PaintedRuns, TheFillNotesEveryPixelItPaints)
{
	const int kSize = 40;
	BuildBlendTables();
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, buffer.Allocate(kSize, kSize, 32));
	QE_Graphics g;
	ASSERT_EQ(QE_OK, g.SetBitmap(buffer.Bitmap()));
	g.SetAntialiasedFill(true);
	g.BeginDraw();
	g.Clear(0, 0, 0, 255);
	QE_PaintedRuns runs;
	runs.Reset(kSize);
	g.SetPaintedRuns(&runs);
	g.SetColor(255, 255, 255, 255);
	const QE_Vector2 curve[4] = {QE_Vector2(3, 4), QE_Vector2(36, 2), QE_Vector2(2, 36),
		QE_Vector2(35, 33)};
	g.StrokeThickCurve(curve, 3.0f, 5.0f);
	EXPECT_TRUE(runs.IsComplete());
	int painted = 0;
	for (int y = 0; y < kSize; y++) {
		int count = 0;
		const QE_PaintedRuns::Run* row = runs.RowRuns(y, &count);
		for (int x = 0; x < kSize; x++) {
			if (g.GetPixel(x, y).r == 0)
				continue;
			painted++;
			bool listed = false;
			for (int i = 0; i < count; i++)
				listed = listed || (x >= row[i].fStart && x < row[i].fEnd);
			EXPECT_TRUE(listed) << "pixel " << x << ", " << y;
		}
	}
	EXPECT_GT(painted, 0);

	g.DrawLine(5.0f, 20.0f, 30.0f, 20.0f);
	EXPECT_FALSE(runs.IsComplete());
	g.SetPaintedRuns(nullptr);
}

}	// namespace

}	// namespace qe_paintedruns_test
