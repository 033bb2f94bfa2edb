// tests/gui/qe_cursor_test.cpp
#include "gui/qe_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/qe_startup.h"

namespace qe_cursor_test {

namespace {

// Checks how QE_Cursor turns a 32-bit image into a 32 x 32 cursor whose pixels are transparent,
// black or white. Alpha decides whether a pixel is seen and its colour whether it is white; tests
// build a cursor from an image and a hot spot, then query single pixels. An image under 16 pixels
// on a side gives an invalid cursor, and one over 32 is cut.
struct PixelCase { int x, y; bool transparent; bool white; };

class TextCursorPlanes : public ::testing::TestWithParam<PixelCase> {};

TEST_P(TextCursorPlanes, IBeamOnTransparentGround)
{
	// The image is 16 x 16 while the cursor is 32 x 32, so the rows with x or y above 15 look at
	// padding the image does not cover.
	QE_Cursor cursor(TextCursorImage(), 16, 16, 7, 7);
	ASSERT_TRUE(cursor.IsValid());
	EXPECT_EQ(32, cursor.Size());
	const PixelCase& c = GetParam();
	EXPECT_EQ(c.transparent, cursor.IsTransparent(c.x, c.y));
	EXPECT_EQ(c.white, cursor.IsWhite(c.x, c.y));
}

INSTANTIATE_TEST_SUITE_P(Pixels, TextCursorPlanes, ::testing::Values(
	PixelCase{4, 0, false, false}, PixelCase{10, 15, false, false},
	PixelCase{6, 1, false, false}, PixelCase{8, 14, false, false},
	PixelCase{7, 2, false, false}, PixelCase{7, 13, false, false},
	PixelCase{7, 0, true, false}, PixelCase{7, 1, true, false},
	PixelCase{6, 7, true, false}, PixelCase{0, 0, true, false},
	// Outside the 16 x 16 image the 32 x 32 cursor stays transparent.
	PixelCase{16, 0, true, false}, PixelCase{31, 31, true, false}));

TEST(QE_Cursor, AlphaDecidesOpacityAndAnyColourMakesWhite)
{
	std::vector<uint32_t> image(16 * 16, 0);
	image[0] = 0x00FFFFFF;		// coloured but fully transparent
	image[1] = 0x01000000;		// barely opaque black
	image[2] = 0x80000100;		// half opaque, a little green
	// Row 15, column 15 of a 16-wide image is index 255, the last pixel, so a wrong row step would
	// show here.
	image[16 * 15 + 15] = 0xFFFFFFFF;
	QE_Cursor cursor(image.data(), 16, 16, 0, 0);
	EXPECT_TRUE(cursor.IsTransparent(0, 0));
	// The pixel's colour is full white, but with alpha 0 it must not count as white.
	EXPECT_FALSE(cursor.IsWhite(0, 0));
	EXPECT_FALSE(cursor.IsTransparent(1, 0));
	EXPECT_FALSE(cursor.IsWhite(1, 0));
	EXPECT_TRUE(cursor.IsWhite(2, 0));
	EXPECT_TRUE(cursor.IsWhite(15, 15));
}

TEST(QE_Cursor, ImageUnder16PixelsMakesNoCursor)
{
	std::vector<uint32_t> image(16 * 16, 0xFF000000);
	EXPECT_FALSE(QE_Cursor(image.data(), 15, 16, 0, 0).IsValid());
	EXPECT_FALSE(QE_Cursor(image.data(), 16, 15, 0, 0).IsValid());
	QE_Cursor none(image.data(), 8, 8, 0, 0);
	EXPECT_EQ(nullptr, none.Handle());
	none.Show();	// showing or destroying no cursor does nothing
	none.Destroy();
}

TEST(QE_Cursor, LargerImageIsCutToTheCursorSize)
{
	std::vector<uint32_t> image(40 * 40, 0xFFFFFFFF);
	QE_Cursor cursor(image.data(), 40, 40, 3, 4);
	// Pixel 31, 31 is the cursor's last; the image's columns and rows 32 to 39 are dropped.
	EXPECT_TRUE(cursor.IsWhite(31, 31));
	EXPECT_EQ(3, cursor.HotX());
	EXPECT_EQ(4, cursor.HotY());
}

}	// namespace

}  // namespace qe_cursor_test
