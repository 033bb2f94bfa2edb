// tests/render/xgraphics_test.cpp
#include "render/xgraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_polygonrasterizer.h"
#include "core/qe_random.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace xgraphics_test {

namespace {

class XGraphicsProbe : public XGraphics {
public:
	using QE_Graphics::fMask;
	using QE_Graphics::fMaskBit;
	using XGraphics::fCentreX;
	using XGraphics::fDepthRasterizer;
	using XGraphics::fHalfHeight;
};

// A 16-bit bitmap over a vector of half-words.
struct Bitmap16 {
	Bitmap16(int width, int height, uint16_t fill = 0)
		: fWords(size_t(width) * size_t(height), fill)
	{
		fInfo.fData = reinterpret_cast<uint8_t*>(fWords.data());
		fInfo.fWidth = width;
		fInfo.fHeight = height;
		fInfo.fDepth = 16;
		fInfo.fBytesPerPixel = 2;
		fInfo.fRowBytes = width * 2;
	}

	uint16_t& At(int x, int y) { return fWords[size_t(y) * size_t(fInfo.fWidth) + size_t(x)]; }
	const QE_BitmapInfo* Info() const { return &fInfo; }

	std::vector<uint16_t> fWords;
	QE_BitmapInfo fInfo;
};

void
SetVertex(QE_RasterPolygon& polygon, int i, float x, float y, float u, float v)
{
	float* vertex = polygon.fVertices[i];
	for (int k = 0; k < RV_COUNT; k++)
		vertex[k] = 1.0f;
	vertex[RV_X] = x;
	vertex[RV_Y] = y;
	vertex[RV_U] = u;
	vertex[RV_V] = v;
	vertex[RV_Z] = 0.0f;
}

// An axis-aligned quad in centred, y-up units, textured from (0, 0) at the
// top left to (1, 1) at the bottom right.
QE_RasterPolygon
Quad(int kind, float left, float top, float right, float bottom)
{
	QE_RasterPolygon polygon;
	polygon.fKind = uint8_t(kind);
	polygon.fCount = 4;
	SetVertex(polygon, 0, left, top, 0.0f, 0.0f);
	SetVertex(polygon, 1, right, top, 1.0f, 0.0f);
	SetVertex(polygon, 2, right, bottom, 1.0f, 1.0f);
	SetVertex(polygon, 3, left, bottom, 0.0f, 1.0f);
	return polygon;
}

// Pixel x of a target of half height h and centre c in centred units.
float
Centred(float pixel, float centre, float halfHeight)
{
	return (pixel - centre) / halfHeight;
}

class XGraphicsTest : public ::testing::Test {
protected:
	void SetUp() override { BuildBlendTables(); }

	void Attach(XGraphics& g, const QE_BitmapInfo* target)
	{
		ASSERT_EQ(QE_OK, g.SetBuffer(target));
		g.SetViewMode(1);
		g.BeginDraw();
	}
};

TEST_F(XGraphicsTest, SetBufferSetsCentreAndKeepsItForMissingPixels)
{
	XGraphicsProbe g;
	Bitmap32 target(40, 20);
	ASSERT_EQ(QE_OK, g.SetBuffer(target.Info()));
	EXPECT_FLOAT_EQ(20.0f, g.fCentreX);
	EXPECT_FLOAT_EQ(10.0f, g.fHalfHeight);

	EXPECT_EQ(QE_BAD_ARGUMENT, g.SetBuffer(nullptr));
	QE_BitmapInfo empty = *target.Info();
	empty.fData = nullptr;
	EXPECT_EQ(QE_BAD_ARGUMENT, g.SetBuffer(&empty));
	EXPECT_FLOAT_EQ(20.0f, g.fCentreX);
	EXPECT_FLOAT_EQ(10.0f, g.fHalfHeight);

	// Through the base's entry point too, as the toolkit calls it.
	Bitmap32 other(10, 30);
	QE_Graphics& base = g;
	ASSERT_EQ(QE_OK, base.SetBitmap(other.Info()));
	EXPECT_FLOAT_EQ(5.0f, g.fCentreX);
	EXPECT_FLOAT_EQ(15.0f, g.fHalfHeight);
}

TEST_F(XGraphicsTest, DepthRendererIsMadeOnFirstUseOnly)
{
	XGraphicsProbe g;
	Bitmap32 target(16, 16);
	Attach(g, target.Info());
	g.BeginDraw();
	EXPECT_EQ(nullptr, g.fDepthRasterizer);

	QE_DepthRasterizer* depth = g.DepthRasterizer();
	ASSERT_NE(nullptr, depth);
	EXPECT_TRUE(depth->HasDepthBuffer());
	EXPECT_TRUE(depth->IsIntegerDepth());
	EXPECT_EQ(depth, g.DepthRasterizer());
	g.BeginDraw();
	EXPECT_EQ(depth, g.fDepthRasterizer);
}

// Grid lines land on every second pixel when a world unit is two pixels.
TEST_F(XGraphicsTest, GridOfSpacingOneHasLinesFromMinus26To25)
{
	XGraphics g;
	Bitmap32 target(130, 130, 0xFF000000);
	Attach(g, target.Info());
	g.SetColor(255, 255, 255, 255);
	g.Translate(60.0f, 60.0f);
	g.Scale(2.0f, 2.0f);
	g.DrawGrid(1.0f);

	// Row 61 and column 61 lie between lines; only the crossing lines touch them.
	std::vector<int> columns;
	std::vector<int> rows;
	for (int i = 0; i < 130; i++) {
		if (target.At(i, 61) == 0xFFFFFFFF)
			columns.push_back(i);
		if (target.At(61, i) == 0xFFFFFFFF)
			rows.push_back(i);
	}
	ASSERT_EQ(52u, columns.size());
	ASSERT_EQ(52u, rows.size());
	for (int k = 0; k < 52; k++) {
		EXPECT_EQ(60 + 2 * (k - 26), columns[size_t(k)]);
		EXPECT_EQ(60 + 2 * (k - 26), rows[size_t(k)]);
	}
}

TEST_F(XGraphicsTest, GridIgnoresSpacingThatIsNotPositive)
{
	XGraphics g;
	Bitmap32 target(20, 20, 0xFF000000);
	Attach(g, target.Info());
	g.SetColor(255, 255, 255, 255);
	g.Translate(10.0f, 10.0f);
	for (float spacing : {0.0f, -1.0f, NAN}) {
		g.DrawGrid(spacing);
		for (uint32_t word : target.fWords)
			ASSERT_EQ(0xFF000000u, word);
	}
	// A spacing too fine to show still returns.
	g.DrawGrid(1e-30f);
}

TEST_F(XGraphicsTest, ProjectionLeavesOutTheViewportAndOptionallyTheView)
{
	XGraphics g;
	Bitmap32 target(40, 20);
	ASSERT_EQ(QE_OK, g.SetBuffer(target.Info()));
	g.SetViewMode(2);
	g.SetZoom(2.0f);
	g.SetPan(0.5f, 0.0f);
	g.BeginDraw();
	g.Translate(0.0f, 1.0f);

	struct Case { bool withView; float x; float y; };
	for (const Case& c : {Case{false, 3.0f, 2.0f}, Case{true, 1.0f, 1.0f}}) {
		QE_Matrix projection;
		g.GetProjection(projection, c.withView);
		QE_Vector2 point(1.0f, 0.0f);
		projection.Transform(point);
		EXPECT_NEAR(c.x, point.x, 1e-5f) << c.withView;
		EXPECT_NEAR(c.y, point.y, 1e-5f) << c.withView;
	}
}

class TexturedPolygonTest : public XGraphicsTest {
protected:
	// Column c of the texture holds red 4c, opaque; the right half of every
	// row is transparent when half is set. Rows are alike, since the rows of a
	// polygon do not step through the texture rows one by one.
	void MakeTexture(int width, int height, bool half)
	{
		fTexture = std::make_unique<Bitmap32>(width, height);
		for (int y = 0; y < height; y++) {
			for (int x = 0; x < width; x++) {
				uint32_t alpha = half && x >= width / 2 ? 0u : 255u;
				fTexture->At(x, y) = alpha << 24 | uint32_t(4 * x) << 16;
			}
		}
	}

	std::unique_ptr<Bitmap32> fTexture;
};

// The quad is drawn at two places 16 pixels apart; where both reach, the one cut
// by the left edge shows the same texels as the other.
TEST_F(TexturedPolygonTest, QuadOffTheLeftEdgeContinuesTheTexture)
{
	MakeTexture(48, 4, false);
	Bitmap32 whole(64, 16);
	Bitmap32 cut(64, 16);
	XGraphics a;
	XGraphics b;
	Attach(a, whole.Info());
	Attach(b, cut.Info());
	for (XGraphics* g : {&a, &b}) {
		g->SetTexture(fTexture->Info());
		float shift = g == &b ? -16.0f : 0.0f;
		QE_RasterPolygon quad = Quad(RK_TEXTURE_TRANSPARENT, Centred(0.25f + shift, 32, 8), 0.75f,
			Centred(48.25f + shift, 32, 8), -0.75f);
		g->DrawTexturedPolygon(&quad, true);
	}
	EXPECT_NE(0u, cut.At(0, 8));
	for (int y = 0; y < 16; y++) {
		for (int x = 0; x + 16 < 64; x++)
			ASSERT_EQ(whole.At(x + 16, y), cut.At(x, y)) << x << "," << y;
	}
	// The first column of the uncut quad starts at the texture's first column.
	EXPECT_EQ(0xFF000000u, whole.At(0, 8) & 0xFFFF0000u);
}

TEST_F(TexturedPolygonTest, QuadWithACornerBehindTheEyeDrawsNothing)
{
	MakeTexture(8, 8, false);
	Bitmap32 target(64, 64);
	XGraphics g;
	ASSERT_EQ(QE_OK, g.SetBuffer(target.Info()));
	g.SetViewMode(2);
	g.BeginDraw();
	g.SetTexture(fTexture->Info());
	// w = 1 + 0.1 x: behind the eye left of x = -10.
	QE_Matrix perspective;
	perspective.m[3] = 0.1f;
	g.ApplyMatrix(perspective);

	QE_RasterPolygon front = Quad(RK_TEXTURE_TRANSPARENT, -0.5f, 0.5f, 0.5f, -0.5f);
	g.DrawTexturedPolygon(&front, false);
	int drawn = 0;
	for (uint32_t word : target.fWords)
		drawn += word != 0;
	EXPECT_GT(drawn, 100);

	target.fWords.assign(target.fWords.size(), 0);
	QE_RasterPolygon behind = Quad(RK_TEXTURE_TRANSPARENT, -20.0f, 0.5f, 0.5f, -0.5f);
	g.DrawTexturedPolygon(&behind, false);
	for (uint32_t word : target.fWords)
		ASSERT_EQ(0u, word);
}

TEST_F(TexturedPolygonTest, NothingWithoutAMatchingTexture)
{
	Bitmap32 target(32, 32);
	XGraphics g;
	Attach(g, target.Info());
	QE_RasterPolygon quad = Quad(RK_TEXTURE_BILINEAR, -1.0f, 1.0f, 1.0f, -1.0f);
	g.DrawTexturedPolygon(&quad, true);	// no texture yet

	MakeTexture(8, 8, false);
	g.SetTexture(fTexture->Info());
	g.SetTexture(nullptr);
	quad = Quad(RK_TEXTURE_BILINEAR, -1.0f, 1.0f, 1.0f, -1.0f);
	g.DrawTexturedPolygon(&quad, true);

	// A texture of another pixel size is never read as the target's.
	Bitmap16 narrow(8, 8, 0xFFFF);
	g.SetTexture(narrow.Info());
	quad = Quad(RK_TEXTURE_BILINEAR, -1.0f, 1.0f, 1.0f, -1.0f);
	g.DrawTexturedPolygon(&quad, true);

	// Kinds other than the two texture kinds draw nothing here.
	g.SetTexture(fTexture->Info());
	quad = Quad(RK_FLAT, -1.0f, 1.0f, 1.0f, -1.0f);
	g.DrawTexturedPolygon(&quad, true);
	for (uint32_t word : target.fWords)
		ASSERT_EQ(0u, word);
}

// A new texture of another height gets its own row table: the bottom rows of
// the taller one are read from its own pixels.
TEST_F(TexturedPolygonTest, TallerTextureRebuildsTheRows)
{
	Bitmap32 target(16, 16);
	XGraphics g;
	Attach(g, target.Info());
	Bitmap32 small(4, 2, 0xFF000001);
	g.SetTexture(small.Info());
	Bitmap32 tall(4, 16);
	for (int y = 0; y < 16; y++) {
		for (int x = 0; x < 4; x++)
			tall.At(x, y) = 0xFF000000u | uint32_t(y) << 8;
	}
	g.SetTexture(tall.Info());
	QE_RasterPolygon quad = Quad(RK_TEXTURE_TRANSPARENT, -1.0f, 1.0f, 1.0f, -1.0f);
	g.DrawTexturedPolygon(&quad, true);
	uint32_t bottom = target.At(8, 15);
	EXPECT_EQ(0xFF000000u, bottom & 0xFFFF00FFu);	// not a texel of the small texture
	EXPECT_GE(int(bottom >> 8 & 0xFF), 14);
	EXPECT_EQ(0xFF000000u, target.At(8, 0));
}

// The left half of the texture is opaque, the right half transparent.
struct FillModeCase {
	int fillMode;
	bool planeSet;			// the plane starts set everywhere
	bool paintsOpaque;		// the target shows the texels of the left half
	bool maskOpaque;		// the plane's bit afterwards under the left half
	bool maskTransparent;	// and under the right half
};

class TexturedFillModes : public TexturedPolygonTest,
	public ::testing::WithParamInterface<FillModeCase> {
};

TEST_P(TexturedFillModes, PaintAndMaskByTheFillMode)
{
	const FillModeCase& c = GetParam();
	MakeTexture(16, 16, true);
	Bitmap32 target(16, 16);
	XGraphicsProbe g;
	Attach(g, target.Info());
	g.PushMask(c.planeSet);
	g.SetFillMode(c.fillMode);
	g.SetTexture(fTexture->Info());
	QE_RasterPolygon quad = Quad(RK_TEXTURE_TRANSPARENT, -1.0f, 1.0f, 1.0f, -1.0f);
	g.DrawTexturedPolygon(&quad, true);

	ASSERT_NE(nullptr, g.fMask);
	for (int y = 0; y < 16; y++) {
		for (int x = 0; x < 16; x++) {
			bool opaque = x < 8;
			uint32_t expected = opaque && c.paintsOpaque ? fTexture->At(x, y) : 0u;
			ASSERT_EQ(expected, target.At(x, y)) << x << "," << y;
			bool bit = (g.fMask[y * 16 + x] & g.fMaskBit) != 0;
			ASSERT_EQ(opaque ? c.maskOpaque : c.maskTransparent, bit) << x << "," << y;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Modes, TexturedFillModes, ::testing::Values(
	FillModeCase{1, false, true, false, false},
	FillModeCase{2, false, false, false, false},	// hatching draws no texture
	FillModeCase{4, false, false, false, false},
	FillModeCase{4, true, true, true, true},
	FillModeCase{12, false, true, true, false},
	FillModeCase{8, false, false, true, false},
	FillModeCase{16, true, false, false, true},
	FillModeCase{20, true, true, false, true}));

// On a 16-bit target the composite kind copies the texels whose top bit is set,
// as the transparent-copy kind does.
TEST_F(XGraphicsTest, CompositeKindOn16BitsCopiesTopBitTexels)
{
	Bitmap16 texture(8, 8);
	for (int y = 0; y < 8; y++) {
		for (int x = 0; x < 8; x++)
			texture.At(x, y) = uint16_t((x % 2 == 0 ? 0x8000 : 0x0000) | (x << 4));
	}
	for (int kind : {RK_TEXTURE_TRANSPARENT, RK_TEXTURE_BILINEAR}) {
		Bitmap16 target(8, 8, 0x1234);
		XGraphics g;
		Attach(g, target.Info());
		g.SetTexture(texture.Info());
		QE_RasterPolygon quad = Quad(kind, -1.0f, 1.0f, 1.0f, -1.0f);
		g.DrawTexturedPolygon(&quad, true);
		for (int y = 0; y < 8; y++) {
			for (int x = 0; x < 8; x++) {
				uint16_t expected = x % 2 == 0 ? texture.At(x, y) : 0x1234;
				ASSERT_EQ(expected, target.At(x, y)) << kind << ": " << x << "," << y;
			}
		}
	}
}

TEST_F(XGraphicsTest, CompositeKindOn32BitsBlendsByTexelAlpha)
{
	Bitmap32 texture(4, 4, 0x80FF0000);	// half-transparent red
	texture.At(0, 0) = 0x00FFFFFF;			// transparent: skipped
	texture.At(1, 0) = 0xFF00FF00;			// opaque: copied
	Bitmap32 target(4, 4, 0x400000FF);
	XGraphics g;
	Attach(g, target.Info());
	g.SetTexture(texture.Info());
	QE_RasterPolygon quad = Quad(RK_TEXTURE_BILINEAR, -1.0f, 1.0f, 1.0f, -1.0f);
	g.DrawTexturedPolygon(&quad, true);
	EXPECT_EQ(0x400000FFu, target.At(0, 0));
	EXPECT_EQ(0xFF00FF00u, target.At(1, 0));
	uint32_t blended = target.At(2, 2);
	EXPECT_EQ(0xC0u, blended >> 24);	// 0x80 + 0x40
	EXPECT_NEAR(0x80, int(blended >> 16 & 0xFF), 2);
	EXPECT_NEAR(0x7F, int(blended & 0xFF), 2);
}

class BrushCurveTest : public XGraphicsTest {
protected:
	void SetUp() override
	{
		XGraphicsTest::SetUp();
		SeedRandom(1);
	}

	// A straight curve along row y from x0 to x1, its controls evenly spaced
	// so that the parameter runs uniformly along it.
	static void Line(QE_Vector2 points[4], float x0, float x1, float y)
	{
		for (int i = 0; i < 4; i++)
			points[i].Set(x0 + (x1 - x0) * float(i) / 3.0f, y);
	}

	Bitmap32 fBrush{4, 4, 0xFFFFFFFF};
};

// The runs of lit pixels along one row.
int
CountRuns(Bitmap32& target, int row)
{
	int runs = 0;
	bool inside = false;
	for (int x = 0; x < target.fInfo.fWidth; x++) {
		bool lit = target.At(x, row) != 0;
		if (lit && !inside)
			runs++;
		inside = lit;
	}
	return runs;
}

TEST_F(BrushCurveTest, StampsFollowTheSpacingAndNeverComeCloserThanOneIn128)
{
	struct Case { float spacing; int stamps; };
	for (const Case& c : {Case{0.0f, 128}, Case{20.0f, 32}}) {
		Bitmap32 target(1300, 8);
		XGraphics g;
		Attach(g, target.Info());
		g.SetTexture(fBrush.Info());
		QE_Vector2 points[4];
		Line(points, 10.0f, 1290.0f, 4.0f);
		g.DrawBrushCurve(points, 2.0f, 2.0f, false, 0.0f, c.spacing);
		EXPECT_EQ(c.stamps, CountRuns(target, 4)) << c.spacing;
	}
}

// Stamps 20 pixels on a side, 64 pixels apart: each one alone in its cell of
// 64 columns.
struct StampBox { int left; int top; int right; int bottom; int count; };

std::vector<StampBox>
StampBoxes(Bitmap32& target, int cells, int cellWidth)
{
	std::vector<StampBox> boxes;
	for (int cell = 0; cell < cells; cell++) {
		StampBox box{1 << 20, 1 << 20, -1, -1, 0};
		for (int y = 0; y < target.fInfo.fHeight; y++) {
			for (int x = cell * cellWidth; x < (cell + 1) * cellWidth; x++) {
				if (target.At(x, y) == 0)
					continue;
				box.count++;
				box.left = std::min(box.left, x);
				box.right = std::max(box.right, x);
				box.top = std::min(box.top, y);
				box.bottom = std::max(box.bottom, y);
			}
		}
		boxes.push_back(box);
	}
	return boxes;
}

TEST_F(BrushCurveTest, WithoutJitterStampsAreUprightSquares)
{
	Bitmap32 target(576, 64);
	XGraphics g;
	Attach(g, target.Info());
	g.SetTexture(fBrush.Info());
	QE_Vector2 points[4];
	Line(points, 32.0f, 32.0f + 64.0f * 8.0f, 32.0f);	// the end itself gets no stamp
	g.DrawBrushCurve(points, 16.0f, 16.0f, false, 0.0f, 4.0f);
	for (const StampBox& box : StampBoxes(target, 8, 64)) {
		EXPECT_EQ(20, box.right - box.left + 1);
		EXPECT_EQ(20, box.bottom - box.top + 1);
		EXPECT_EQ(400, box.count);	// the whole square
	}
}

TEST_F(BrushCurveTest, FullJitterTurnsTheStamps)
{
	Bitmap32 target(576, 64);
	XGraphics g;
	Attach(g, target.Info());
	g.SetTexture(fBrush.Info());
	QE_Vector2 points[4];
	Line(points, 32.0f, 32.0f + 64.0f * 8.0f, 32.0f);	// the end itself gets no stamp
	g.DrawBrushCurve(points, 16.0f, 16.0f, false, 6.2831855f, 4.0f);
	int turned = 0;
	for (const StampBox& box : StampBoxes(target, 8, 64)) {
		EXPECT_NEAR(400, box.count, 40);	// still a 20 x 20 square
		if (box.right - box.left + 1 > 22)
			turned++;
	}
	EXPECT_GE(turned, 4);
}

TEST_F(BrushCurveTest, AlignedStampsFollowTheCurve)
{
	// A diagonal curve turns aligned stamps by 45 degrees: their boxes grow
	// to the square's diagonal.
	Bitmap32 target(200, 200);
	XGraphics g;
	Attach(g, target.Info());
	g.SetTexture(fBrush.Info());
	QE_Vector2 points[4];
	for (int i = 0; i < 4; i++)
		points[i].Set(40.0f + 40.0f * float(i), 40.0f + 40.0f * float(i));
	g.DrawBrushCurve(points, 16.0f, 16.0f, true, 0.0f, 100.0f);
	// One stamp at the start, the next beyond the target's reach of interest.
	int left = 200;
	int right = -1;
	for (int y = 0; y < 80; y++) {
		for (int x = 0; x < 80; x++) {
			if (target.At(x, y) != 0) {
				left = std::min(left, x);
				right = std::max(right, x);
			}
		}
	}
	EXPECT_NEAR(28, right - left + 1, 2);	// 20 x sqrt(2)
}

TEST_F(BrushCurveTest, CurveOutsideTheClipDrawsNothing)
{
	Bitmap32 target(64, 64);
	XGraphics g;
	Attach(g, target.Info());
	g.SetTexture(fBrush.Info());
	QE_Vector2 points[4];
	Line(points, 100.0f, 200.0f, 32.0f);
	int before = NextRandom();
	SeedRandom(1);
	g.DrawBrushCurve(points, 4.0f, 4.0f, false, 1.0f, 0.5f);
	for (uint32_t word : target.fWords)
		ASSERT_EQ(0u, word);
	EXPECT_EQ(before, NextRandom());	// and no stamp drew on the generator
}

TEST_F(BrushCurveTest, BoundsTrackTheStampedCurve)
{
	Bitmap32 target(64, 64);
	XGraphics g;
	Attach(g, target.Info());
	g.SetTexture(fBrush.Info());
	g.SetPenWidth(4);
	g.SetTrackBounds(true);
	g.ResetBounds();
	QE_Vector2 points[4];
	Line(points, 10.0f, 50.0f, 30.0f);
	g.DrawBrushCurve(points, 4.0f, 4.0f, false, 0.0f, 0.5f);
	float minX, minY, maxX, maxY;
	g.GetBounds(minX, minY, maxX, maxY);
	EXPECT_FLOAT_EQ(8.0f, minX);
	EXPECT_FLOAT_EQ(28.0f, minY);
	EXPECT_FLOAT_EQ(52.0f, maxX);
	EXPECT_FLOAT_EQ(32.0f, maxY);
}

TEST_F(BrushCurveTest, CurveReachingBehindTheEyeStampsOnlyInFront)
{
	Bitmap32 target(64, 64);
	XGraphics g;
	ASSERT_EQ(QE_OK, g.SetBuffer(target.Info()));
	g.SetViewMode(2);
	g.BeginDraw();
	g.SetTexture(fBrush.Info());
	// w = 1 + 0.5 x and z = 0: behind the eye left of x = -2.
	QE_Matrix perspective;
	perspective.m[3] = 0.5f;
	g.ApplyMatrix(perspective);
	QE_Vector2 points[4] = {{-6, 0}, {-3, 0}, {-1, 0}, {0.5f, 0}};
	g.DrawBrushCurve(points, 4.0f, 4.0f, false, 0.0f, 0.5f);
	int drawn = 0;
	for (uint32_t word : target.fWords)
		drawn += word != 0;
	EXPECT_GT(drawn, 0);
}

// A 32 x 32 target inside a larger bitmap whose border must stay untouched.
class GuardedTarget {
public:
	GuardedTarget() : fWhole(40, 40, kGuard)
	{
		fTarget = *fWhole.Info();
		fTarget.fData += 4 * fTarget.fRowBytes + 4 * 4;
		fTarget.fWidth = 32;
		fTarget.fHeight = 32;
	}

	bool GuardIntact()
	{
		for (int y = 0; y < 40; y++) {
			for (int x = 0; x < 40; x++) {
				bool inside = x >= 4 && x < 36 && y >= 4 && y < 36;
				if (!inside && fWhole.At(x, y) != kGuard)
					return false;
			}
		}
		return true;
	}

	static constexpr uint32_t kGuard = 0x12345678;
	Bitmap32 fWhole;
	QE_BitmapInfo fTarget;
};

float
RandomCoordinate(std::mt19937& random)
{
	std::uniform_real_distribution<float> unit(0.0f, 1.0f);
	float pick = unit(random);
	if (pick < 0.02f)
		return NAN;
	if (pick < 0.05f)
		return (unit(random) - 0.5f) * 2e7f;
	return (unit(random) - 0.5f) * 6.0f;
}

// Polygons and brush curves of any shape, in and far out of the target, with
// broken coordinates among them: nothing is written outside the target.
TEST_F(XGraphicsTest, ArbitraryGeometryStaysInsideTheTarget)
{
	GuardedTarget guarded;
	XGraphics g;
	Attach(g, &guarded.fTarget);
	g.PushMask(false);
	Bitmap32 texture(8, 8, 0xC0FF8040);
	g.SetTexture(texture.Info());
	std::mt19937 random(7);
	std::uniform_real_distribution<float> unit(0.0f, 1.0f);
	const int kModes[] = {1, 4, 8, 12, 16, 20};
	for (int n = 0; n < 3000; n++) {
		g.SetFillMode(kModes[n % 6]);
		QE_RasterPolygon polygon;
		polygon.fKind = n % 2 == 0 ? RK_TEXTURE_TRANSPARENT : RK_TEXTURE_BILINEAR;
		polygon.fCount = 1 + int(unit(random) * 8.0f);
		for (int i = 0; i < polygon.fCount; i++) {
			SetVertex(polygon, i, RandomCoordinate(random), RandomCoordinate(random),
				unit(random) * 3.0f - 1.0f, unit(random) * 3.0f - 1.0f);
		}
		g.DrawTexturedPolygon(&polygon, n % 3 != 0);

		QE_Vector2 points[4];
		for (QE_Vector2& point : points)
			point.Set(RandomCoordinate(random) * 10.0f + 16.0f,
				RandomCoordinate(random) * 10.0f + 16.0f);
		float width = unit(random) * 40.0f;
		g.DrawBrushCurve(points, width, width * unit(random), n % 2 == 0, 6.28f,
			unit(random));
	}
	EXPECT_TRUE(guarded.GuardIntact());
}

}	// namespace

}  // namespace xgraphics_test
