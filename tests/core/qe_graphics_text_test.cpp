// tests/core/qe_graphics_text_test.cpp: where DrawText and DrawTextInRect put
// a line of text for each alignment code, measured against the font's own
// drawing at positions worked out from the ascent and the text's width.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"

namespace qe_graphics_text_test {

namespace {

const uint32_t kTextBackground = 0xFF000000;
const rgb_color kTextColor = {255, 255, 255, 255};
// Built-in face 0 has the ascent 11; 'A' advances 8 pixels and 'i' 3, so "Ai"
// is 11 pixels wide.
const char* const kText = "Ai";
const int kTextWidth = 11;

class TextTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFont.reset(QE_Font::CreateBuiltIn(0));
		ASSERT_NE(nullptr, fFont);
		ASSERT_EQ(11, fFont->Ascent());
		ASSERT_EQ(kTextWidth, fFont->StringWidth(kText));
		AllocateFilled(fBuffer, 100, 40, 32, 0);
		AllocateFilled(fExpected, 100, 40, 32, 0);
		FillWords(fBuffer, kTextBackground);
		FillWords(fExpected, kTextBackground);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fBuffer.Bitmap()));
		fGraphics.BeginDraw();
		fGraphics.SetRGBColor(kTextColor);
		fGraphics.SetFont(fFont.get());
	}

	// The text drawn by the font itself with its baseline starting at (x, y).
	void ExpectTextAt(int x, int y)
	{
		QE_BitmapInfo info = *fExpected.Bitmap();
		fFont->DrawString(info, kText, x, y, kTextColor);
		ASSERT_FALSE(ChangedPixels(fExpected, kTextBackground).empty());
		EXPECT_EQ(ChangedPixels(fExpected, kTextBackground),
			ChangedPixels(fBuffer, kTextBackground));
	}

	std::unique_ptr<QE_Font> fFont;
	QE_PixelBuffer fBuffer;
	QE_PixelBuffer fExpected;
	RasterProbe fGraphics;
};

struct TextAlignCase {
	int hAlign;
	int vAlign;
	int x;	// where the text starts
	int y;	// and its baseline
};

class TextAtPen : public TextTest, public ::testing::WithParamInterface<TextAlignCase> {};

// The pen at (50, 20). Across: 0 ends the text at the pen (50 - 11), 4 centres
// it (50 - 11 / 2), others start it there. Down: 3 puts the top at the pen
// (the baseline 11 - 11 / 8 = 10 below), 4 the middle (11 / 2 - 11 / 8 = 4).
TEST_P(TextAtPen, IsPlacedByItsAlignment)
{
	const TextAlignCase& c = GetParam();
	fGraphics.MoveTo(50.0f, 20.0f);
	fGraphics.DrawText(kText, c.hAlign, c.vAlign);
	ExpectTextAt(c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(Codes, TextAtPen, ::testing::Values(
	TextAlignCase{1, 1, 50, 20}, TextAlignCase{0, 1, 39, 20}, TextAlignCase{4, 1, 45, 20},
	TextAlignCase{2, 0, 50, 20}, TextAlignCase{1, 3, 50, 30}, TextAlignCase{1, 4, 50, 24},
	TextAlignCase{0, 3, 39, 30}, TextAlignCase{4, 4, 45, 24}, TextAlignCase{1, 2, 50, 20}));

class TextInRect : public TextTest, public ::testing::WithParamInterface<TextAlignCase> {};

// The rectangle from (0, 0) to (99, 39), 100 by 40. Across: 0 starts at the
// left edge, 1 ends at the right edge (99 - 11), 4 centres on 50 (50 - 5).
// Down: 2 puts the top on the top edge (baseline 10), 3 the baseline on the
// bottom edge, 4 centres on row 20 (baseline 20 + 4).
TEST_P(TextInRect, IsPlacedByItsAlignment)
{
	const TextAlignCase& c = GetParam();
	fGraphics.DrawTextInRect(kText, QE_Rect(0, 0, 99, 39), c.hAlign, c.vAlign);
	ExpectTextAt(c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(Codes, TextInRect, ::testing::Values(
	TextAlignCase{4, 3, 45, 39}, TextAlignCase{0, 3, 0, 39}, TextAlignCase{1, 3, 88, 39},
	TextAlignCase{0, 2, 0, 10}, TextAlignCase{0, 4, 0, 24}, TextAlignCase{4, 4, 45, 24},
	TextAlignCase{1, 2, 88, 10}));

// The anchor goes through the matrix, and the text is clipped to the clip
// rectangle; pixels outside it keep their colour.
TEST_F(TextTest, FollowsTheMatrixAndTheClip)
{
	fGraphics.Translate(7, 3);
	fGraphics.DrawTextInRect(kText, QE_Rect(0, 0, 20, 20), 0, 3);
	ExpectTextAt(7, 23);

	FillWords(fBuffer, kTextBackground);
	FillWords(fExpected, kTextBackground);
	fGraphics.BeginDraw();
	ASSERT_EQ(QE_OK, fGraphics.SetClip(0, 0, 53, 39));
	fGraphics.MoveTo(50.0f, 20.0f);
	fGraphics.DrawText(kText, 1, 1);
	QE_BitmapInfo info = *fExpected.Bitmap();
	fFont->DrawString(info, kText, 50, 20, kTextColor);
	std::vector<std::string> inside;
	for (const std::string& pixel : ChangedPixels(fExpected, kTextBackground)) {
		if (std::stoi(pixel) <= 53)
			inside.push_back(pixel);
	}
	ASSERT_FALSE(inside.empty());
	EXPECT_LT(inside.size(), ChangedPixels(fExpected, kTextBackground).size());
	EXPECT_EQ(inside, ChangedPixels(fBuffer, kTextBackground));
}

TEST_F(TextTest, NothingWithoutAFontOrBehindTheEye)
{
	fGraphics.SetFont(nullptr);
	fGraphics.MoveTo(50.0f, 20.0f);
	fGraphics.DrawText(kText, 1, 1);
	fGraphics.DrawTextInRect(kText, QE_Rect(0, 0, 99, 39), 0, 3);
	EXPECT_TRUE(ChangedPixels(fBuffer, kTextBackground).empty());

	fGraphics.SetFont(fFont.get());
	QE_Matrix behind;
	behind.m[15] = -1.0f;
	fGraphics.ApplyMatrix(behind);
	fGraphics.DrawText(kText, 1, 1);
	fGraphics.DrawTextInRect(kText, QE_Rect(0, 0, 99, 39), 0, 3);
	EXPECT_TRUE(ChangedPixels(fBuffer, kTextBackground).empty());
}

}	// namespace

}  // namespace qe_graphics_text_test
