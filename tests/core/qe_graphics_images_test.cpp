// tests/core/qe_graphics_images_test.cpp: images placed at projected points
// (scaled ones in the mirrored view too), the markers and the flood fill.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blit.h"
#include "core/qe_composite.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"
#include "tests/support/bitmap32.h"

namespace qe_graphics_images_test {

namespace {

const uint32_t kImageBackground = 0xFF102030;
const uint32_t kMarkColor = 0xFFFFFFFF;

class ImagesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		AllocateFilled(fBuffer, 24, 24, 32, 0);
		AllocateFilled(fExpected, 24, 24, 32, 0);
		FillWords(fBuffer, kImageBackground);
		FillWords(fExpected, kImageBackground);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fBuffer.Bitmap()));
		fGraphics.BeginDraw();
		fGraphics.SetColor(255, 255, 255, 255);
		// A 3 x 2 image of distinct words, the middle column half transparent.
		fImage.At(0, 0) = 0xFFFF0000;
		fImage.At(1, 0) = 0x8000FF00;
		fImage.At(2, 0) = 0xFF0000FF;
		fImage.At(0, 1) = 0xFFFFFF00;
		fImage.At(1, 1) = 0x80FF00FF;
		fImage.At(2, 1) = 0xFF00FFFF;
	}

	uint32_t At(int x, int y) const { return Pixel32At(fBuffer, x, y); }
	std::vector<std::string> Changed() const { return ChangedPixels(fBuffer, kImageBackground); }
	std::vector<std::string> Expected() const
	{
		return ChangedPixels(fExpected, kImageBackground);
	}

	QE_PixelBuffer fBuffer;
	QE_PixelBuffer fExpected;
	RasterProbe fGraphics;
	Bitmap32 fImage{3, 2};
};

// Each operation against its bitmap operation at the pixel (4, 2), the
// rounded projection of (3.6, 2.4).
TEST_F(ImagesTest, EachOperationUsesItsBitmapOperation)
{
	struct Operation {
		const char* name;
		void (*draw)(QE_Graphics&, const QE_BitmapInfo&);
		void (*expect)(const QE_BitmapInfo*, const QE_BitmapInfo*);
	};
	const Operation operations[] = {
		{"plain", [](QE_Graphics& g, const QE_BitmapInfo& i) { g.DrawImage(i, 3.6f, 2.4f); },
			[](const QE_BitmapInfo* s, const QE_BitmapInfo* d) { BlitBitmap(s, d, 4, 2); }},
		{"alpha", [](QE_Graphics& g, const QE_BitmapInfo& i) {
				g.DrawImageAlpha(i, 3.6f, 2.4f, false); },
			[](const QE_BitmapInfo* s, const QE_BitmapInfo* d) {
				CompositeBitmap(s, d, 4, 2, false); }},
		{"alpha accumulated", [](QE_Graphics& g, const QE_BitmapInfo& i) {
				g.DrawImageAlpha(i, 3.6f, 2.4f, true); },
			[](const QE_BitmapInfo* s, const QE_BitmapInfo* d) {
				CompositeBitmap(s, d, 4, 2, true); }},
		{"faded", [](QE_Graphics& g, const QE_BitmapInfo& i) {
				g.DrawImageFaded(i, 3.6f, 2.4f, -100, true); },
			[](const QE_BitmapInfo* s, const QE_BitmapInfo* d) {
				CompositeBitmapFaded(s, d, 4, 2, -100, true); }},
		{"minimum alpha", [](QE_Graphics& g, const QE_BitmapInfo& i) {
				g.DrawImageMinAlpha(i, 3.6f, 2.4f); },
			[](const QE_BitmapInfo* s, const QE_BitmapInfo* d) { BlitMinAlpha(s, d, 4, 2); }},
	};
	for (const Operation& op : operations) {
		SCOPED_TRACE(op.name);
		FillWords(fBuffer, 0x80405060);
		FillWords(fExpected, 0x80405060);
		op.draw(fGraphics, *fImage.Info());
		op.expect(fImage.Info(), fExpected.Bitmap());
		for (int y = 0; y < 24; y++) {
			for (int x = 0; x < 24; x++)
				ASSERT_EQ(Pixel32At(fExpected, x, y), At(x, y)) << x << "," << y;
		}
	}
}

// The destination is relative to the clip rectangle, and the image is cut
// at its edges.
TEST_F(ImagesTest, ImagesAreClipped)
{
	ASSERT_EQ(QE_OK, fGraphics.SetClip(5, 5, 20, 20));
	fGraphics.DrawImage(*fImage.Info(), 4, 4);
	EXPECT_EQ(BoxPixels({{5, 5, 6, 5}}, 24, 24), Changed());
	EXPECT_EQ(0x80FF00FFu, At(5, 5));
	EXPECT_EQ(0xFF00FFFFu, At(6, 5));
}

struct ImageScaledCase {
	const char* name;
	int viewMode;
	bool rotated;	// a rotation by 0 clears the axis-aligned flag alone
	float x, y, width, height;
	PixelBox covered;
};

class ScaledImage : public ImagesTest, public ::testing::WithParamInterface<ImageScaledCase> {};

// Axis-aligned, the size comes from the mapped corners (x, y) and (x + width - 1,
// y + height - 1). In view mode 2 on 24 x 24 pixels a world unit is 12 pixels
// with y up: (-0.5, -0.5) maps to (6, 18) and (0.5, 0.5) to (18, 6), a
// rectangle of 13 x 13 pixels from (6, 6), drawn upright. Otherwise the size is
// width and height rounded.
TEST_P(ScaledImage, CoversItsMappedRectangle)
{
	const ImageScaledCase& c = GetParam();
	fGraphics.SetViewMode(c.viewMode);
	fGraphics.BeginDraw();
	if (c.rotated)
		fGraphics.Rotate(0.0f);
	fGraphics.DrawImageScaled(*fImage.Info(), c.x, c.y, c.width, c.height, false);
	EXPECT_EQ(BoxPixels({c.covered}, 24, 24), Changed());
	EXPECT_EQ(0xFFFF0000u, At(c.covered.left, c.covered.top));
	EXPECT_EQ(0xFF00FFFFu, At(c.covered.right, c.covered.bottom));
}

INSTANTIATE_TEST_SUITE_P(Transforms, ScaledImage, ::testing::Values(
	ImageScaledCase{"pixels", 1, false, 2, 3, 6, 4, {2, 3, 7, 6}},
	ImageScaledCase{"rounded corner", 1, false, 2.4f, 2.6f, 6, 4, {2, 3, 7, 6}},
	ImageScaledCase{"mirrored view", 2, false, -0.5f, -0.5f, 2, 2, {6, 6, 18, 18}},
	ImageScaledCase{"not axis-aligned", 1, true, 2, 3, 5.6f, 4.4f, {2, 3, 7, 6}}));

// Markers.

class MarkerTest : public ImagesTest {};

TEST_F(MarkerTest, MarkerIsTheOutlineOfAFiveByFiveSquare)
{
	fGraphics.DrawMarker(10.4f, 9.6f);
	std::vector<std::string> outline = BoxPixels({{8, 8, 12, 8}, {8, 12, 12, 12}, {8, 8, 8, 12},
		{12, 8, 12, 12}}, 24, 24);
	EXPECT_EQ(outline, Changed());
	EXPECT_EQ(kMarkColor, At(8, 8));

	// z goes through the third column of the matrix: x' = x + z.
	FillWords(fBuffer, kImageBackground);
	QE_Matrix shear;
	shear.m[8] = 1.0f;
	fGraphics.ApplyMatrix(shear);
	fGraphics.DrawMarker3D(5, 10, 5);
	EXPECT_EQ(outline, Changed());
}

// The clip from (6, 6) to (20, 20). A marker three pixels left of it is
// skipped; one pixel left draws its right column and the ends of its top and
// bottom rows.
TEST_F(MarkerTest, MarkersBesideTheClipRectangle)
{
	ASSERT_EQ(QE_OK, fGraphics.SetClip(6, 6, 20, 20));
	fGraphics.DrawMarker(3, 10);
	EXPECT_TRUE(Changed().empty());
	fGraphics.DrawMarker(5, 10);
	EXPECT_EQ(BoxPixels({{6, 8, 7, 8}, {6, 12, 7, 12}, {7, 8, 7, 12}}, 24, 24), Changed());
}

struct FatMarkerCase {
	float size;
	PixelBox covered;
};

class FatMarker : public ImagesTest, public ::testing::WithParamInterface<FatMarkerCase> {};

// A filled square of 2s x 2s pixels from (px - s, py - s), s the rounded size.
TEST_P(FatMarker, FillsASquareOfTwiceTheRoundedSize)
{
	const FatMarkerCase& c = GetParam();
	fGraphics.DrawFatMarker(10, 10, c.size);
	EXPECT_EQ(BoxPixels({c.covered}, 24, 24), Changed());
}

INSTANTIATE_TEST_SUITE_P(Sizes, FatMarker, ::testing::Values(
	FatMarkerCase{2.4f, {8, 8, 11, 11}}, FatMarkerCase{2.5f, {7, 7, 12, 12}},
	FatMarkerCase{0.5f, {9, 9, 10, 10}}, FatMarkerCase{0.4f, {1, 1, 0, 0}},
	FatMarkerCase{-3.0f, {1, 1, 0, 0}}, FatMarkerCase{1e9f, {0, 0, 23, 23}}));

TEST_F(MarkerTest, NothingBehindTheEye)
{
	QE_Matrix behind;
	behind.m[15] = -1.0f;
	fGraphics.ApplyMatrix(behind);
	fGraphics.DrawMarker(10, 10);
	fGraphics.DrawMarker3D(10, 10, 0);
	fGraphics.DrawFatMarker(10, 10, 3);
	fGraphics.DrawImage(*fImage.Info(), 3, 3);
	fGraphics.DrawImageScaled(*fImage.Info(), 3, 3, 6, 6, true);
	fGraphics.DrawImageAlpha(*fImage.Info(), 3, 3, true);
	fGraphics.DrawImageFaded(*fImage.Info(), 3, 3, 0, true);
	fGraphics.DrawImageMinAlpha(*fImage.Info(), 3, 3);
	EXPECT_TRUE(Changed().empty());
}

// Flood fill.

// A closed frame of white from (4, 4) to (12, 12) on the background: the fill
// from inside paints its inside and reports that it stays off the side
// borders; from outside it paints the rest and reaches them.
TEST_F(ImagesTest, FloodFillReplacesTheRegionOfThePixelsColour)
{
	fGraphics.FrameRect(4, 4, 12, 12);
	fGraphics.SetColor(0, 0, 255, 255);
	EXPECT_TRUE(fGraphics.FloodFill(QE_Point(8, 8)));
	EXPECT_EQ(0xFF0000FFu, At(5, 5));
	EXPECT_EQ(0xFF0000FFu, At(11, 11));
	EXPECT_EQ(kMarkColor, At(4, 8));
	EXPECT_EQ(kImageBackground, At(3, 8));

	fGraphics.SetColor(0, 255, 0, 255);
	EXPECT_FALSE(fGraphics.FloodFill(QE_Point(0, 0)));
	EXPECT_EQ(0xFF00FF00u, At(23, 23));
	EXPECT_EQ(0xFF0000FFu, At(8, 8));
}

TEST_F(ImagesTest, FloodFillOutsideTheTargetAnswersFalse)
{
	for (QE_Point outside : {QE_Point(-1, 5), QE_Point(5, -1), QE_Point(24, 5),
			QE_Point(5, 24)}) {
		EXPECT_FALSE(fGraphics.FloodFill(outside)) << outside.x << "," << outside.y;
	}
	EXPECT_TRUE(Changed().empty());
}

}	// namespace

}  // namespace qe_graphics_images_test
