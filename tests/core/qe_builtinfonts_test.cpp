// tests/core/qe_builtinfonts_test.cpp
#include "core/qe_builtinfonts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qe_builtinfonts_test {

namespace {

// One glyph's horizontal metrics in pixels. A negative bearing starts the cell left of the pen, as
// for 'A' in face 2: width 7, advance 8, bearing -1.
struct Cell {
	int width;
	int advance;
	int bearing;
};

struct FaceCase {
	int index;
	int lineHeight;
	int ascent;
	int atlasWidth;
	int boxCell;		// the missing-glyph box, code 0 included
	int boxAdvance;
	int spaceAdvance;
	Cell a;
	Cell i;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaceCase; without it a failure would show the parameter as raw bytes.
void
PrintTo(const FaceCase& c, std::ostream* os)
{
	*os << "face " << c.index;
}

// All glyphs of a face share one atlas with one coverage value per pixel, so a cell is a band of
// columns and its rows lie fAtlasWidth entries apart.
class BuiltInFace : public ::testing::TestWithParam<FaceCase> {
protected:
	const QE_BuiltInFace& Face() const { return gBuiltInFaces[GetParam().index]; }

	// The sum of the cell's coverage over all its rows.
	int Ink(int code) const
	{
		const QE_BuiltInFace& face = Face();
		int ink = 0;
		for (int y = 0; y < face.fLineHeight; y++) {
			for (int x = 0; x < face.fCellWidths[code]; x++)
				ink += face.fAtlas[y * face.fAtlasWidth + face.fOffsets[code] + x];
		}
		return ink;
	}

	int Coverage(int code, int x, int y) const
	{
		const QE_BuiltInFace& face = Face();
		return face.fAtlas[y * face.fAtlasWidth + face.fOffsets[code] + x];
	}
};

// Codes 0 to 31 and 127 to 159 have no glyph; 160 is outside the range because the no-break space
// has a blank cell of its own.
static bool
IsMissing(int code)
{
	return code < 32 || (code >= 127 && code < 160);
}

TEST_P(BuiltInFace, HasTheFixedMetrics)
{
	const FaceCase& c = GetParam();
	const QE_BuiltInFace& face = Face();
	EXPECT_EQ(c.lineHeight, face.fLineHeight);
	EXPECT_EQ(c.ascent, face.fAscent);
	EXPECT_EQ(c.atlasWidth, face.fAtlasWidth);
	EXPECT_EQ(c.spaceAdvance, face.fAdvances[' ']);
	EXPECT_EQ(c.a.width, face.fCellWidths['A']);
	EXPECT_EQ(c.a.advance, face.fAdvances['A']);
	EXPECT_EQ(c.a.bearing, face.fBearings['A']);
	EXPECT_EQ(c.i.width, face.fCellWidths['i']);
	EXPECT_EQ(c.i.advance, face.fAdvances['i']);
	EXPECT_EQ(c.i.bearing, face.fBearings['i']);
}

// The running sum x shows that there are no gaps or overlaps: each cell starts where the one
// before it ended, and the last one ends at the atlas width.
TEST_P(BuiltInFace, CellsLieSideBySideInCodeOrder)
{
	const QE_BuiltInFace& face = Face();
	int x = 0;
	for (int code = 0; code < 256; code++) {
		EXPECT_EQ(x, face.fOffsets[code]) << "code " << code;
		EXPECT_GE(face.fCellWidths[code], 1) << "code " << code;
		x += face.fCellWidths[code];
	}
	EXPECT_EQ(GetParam().atlasWidth, x);
}

TEST_P(BuiltInFace, ControlCodesShowTheMissingGlyphBox)
{
	const FaceCase& c = GetParam();
	const QE_BuiltInFace& face = Face();
	for (int code = 0; code < 256; code++) {
		if (!IsMissing(code))
			continue;
		EXPECT_EQ(c.boxCell, face.fCellWidths[code]) << "code " << code;
		EXPECT_EQ(c.boxAdvance, face.fAdvances[code]) << "code " << code;
	}
	// An outline: both side columns are inked down to the baseline row, the
	// inside of the box is empty.
	int baselineRow = c.ascent - 1;
	// For face 0 the box is 8 wide and the ascent 11, so these read columns 0, 7 and 4 of row 10,
	// then column 4 of rows 8 and 11.
	EXPECT_EQ(255, Coverage(0, 0, baselineRow));
	EXPECT_EQ(255, Coverage(0, c.boxCell - 1, baselineRow));
	EXPECT_EQ(255, Coverage(0, c.boxCell / 2, baselineRow));
	EXPECT_EQ(0, Coverage(0, c.boxCell / 2, baselineRow - 2));
	EXPECT_EQ(0, Coverage(0, c.boxCell / 2, c.ascent));	// nothing below the baseline
}

TEST_P(BuiltInFace, PrintableCodesHaveGlyphs)
{
	for (int code = 32; code < 256; code++) {
		if (IsMissing(code))
			continue;
		if (code == ' ' || code == 0xA0)
			EXPECT_EQ(0, Ink(code)) << "code " << code;
		else
			EXPECT_GT(Ink(code), 0) << "code " << code;
	}
}

TEST_P(BuiltInFace, GlyphsAreAntiAliased)
{
	const QE_BuiltInFace& face = Face();
	int partial = 0;
	// The condition adds 1 for each pixel that is neither empty nor full; face 0 has 1522 * 15 =
	// 22830 pixels to look through.
	for (int i = 0; i < face.fAtlasWidth * face.fLineHeight; i++)
		partial += face.fAtlas[i] > 0 && face.fAtlas[i] < 255;
	EXPECT_GT(partial, 500);
}

INSTANTIATE_TEST_SUITE_P(Faces, BuiltInFace, ::testing::Values(
	FaceCase{0, 15, 11, 1522, 8, 11, 4, {8, 8, 0}, {1, 3, 1}},
	FaceCase{1, 15, 11, 1689, 8, 11, 4, {9, 9, 0}, {2, 4, 1}},
	FaceCase{2, 15, 11, 1768, 8, 11, 4, {7, 8, -1}, {4, 3, -1}},
	FaceCase{3, 18, 13, 1820, 10, 13, 5, {9, 9, 0}, {1, 3, 1}},
	FaceCase{4, 18, 13, 2011, 10, 13, 4, {10, 10, 0}, {2, 4, 1}},
	FaceCase{5, 18, 13, 2048, 10, 13, 5, {8, 8, -1}, {4, 3, -1}}));

}	// namespace

}  // namespace qe_builtinfonts_test
