// tests/core/qe_graphics_shapes_test.cpp: lines and shapes in world
// coordinates: eye-plane cuts, the open-outline answer, rectangles and the
// chaining of recorded curves.
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"

namespace qe_graphics_shapes_test {

static const uint32_t kBlack = 0xFF000000;

class ShapesTest : public ::testing::Test {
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

	void SetUp() override { Use(24, 16); }

	std::vector<std::string> Changed() const { return ChangedPixels(fBuffer, kBlack); }

	QE_PixelBuffer fBuffer;
	RasterProbe fGraphics;
};

// z = 0.1 x with w = 1: points right of x = 10 lie behind the eye plane, and
// the pixel positions stay where the world points are.
static QE_Matrix
EyePlaneAtX10()
{
	QE_Matrix m;
	m.m[2] = 0.1f;
	return m;
}

// w = 1 - 0.05 x and z = 0.05 x: the eye plane again at x = 10 (w = 0.5
// there), with w < 0 beyond x = 20.
static QE_Matrix
PerspectiveCutAtX10()
{
	QE_Matrix m;
	m.m[2] = 0.05f;
	m.m[3] = -0.05f;
	return m;
}

TEST_F(ShapesTest, LinesAreCutAtTheEyePlane)
{
	fGraphics.ApplyMatrix(EyePlaneAtX10());
	fGraphics.DrawLine(2, 5, 20, 5);	// cut at x = 10
	fGraphics.DrawLine(12, 8, 20, 8);	// wholly behind
	fGraphics.DrawLine(20, 3, 10, 3);	// from behind to exactly on the plane
	EXPECT_EQ(BoxPixels({{2, 5, 10, 5}}, 24, 16), Changed());
}

TEST_F(ShapesTest, MoveToAndLineToCarryThePen)
{
	fGraphics.MoveTo(1, 1);
	fGraphics.LineTo(4, 1);
	fGraphics.LineTo(4.0f, 3.0f);
	fGraphics.DrawHLine(6, 8, 10);
	fGraphics.DrawVLine(12, 13, 20);
	EXPECT_EQ(BoxPixels({{1, 1, 4, 1}, {4, 2, 4, 3}, {6, 10, 8, 10}, {20, 12, 20, 13}},
		24, 16), Changed());
}

TEST_F(ShapesTest, OneLineIsAnOpenOutline)
{
	fGraphics.BeginShape();
	fGraphics.AddLine(QE_Vector2(3, 2), QE_Vector2(8, 9));
	EXPECT_FALSE(fGraphics.EndShape());
}

TEST_F(ShapesTest, FillRectDirectPathAndShapePathCoverTheSamePixels)
{
	fGraphics.FillRect(QE_Rect(0, 0, 9, 9));
	EXPECT_EQ(BoxPixels({{0, 0, 9, 9}}, 24, 16), Changed());

	FillWords(fBuffer, kBlack);
	fGraphics.SetColor(255, 255, 255, 128);
	fGraphics.FillRect(QE_Rect(0, 0, 9, 9));
	EXPECT_EQ(BoxPixels({{0, 0, 9, 9}}, 24, 16), Changed());
	EXPECT_EQ(0xFF808080u, Pixel32At(fBuffer, 9, 9));

	// Alpha 0 on the direct path is stored as it is.
	fGraphics.SetColor(10, 20, 30, 0);
	fGraphics.FillRect(QE_Rect(12, 2, 13, 3));
	EXPECT_EQ(0x000A141Eu, Pixel32At(fBuffer, 12, 2));
	EXPECT_EQ(0x000A141Eu, Pixel32At(fBuffer, 13, 3));

	// Clipped, and scaled by the matrix.
	FillWords(fBuffer, kBlack);
	fGraphics.SetColor(255, 255, 255, 255);
	ASSERT_EQ(QE_OK, fGraphics.SetClip(0, 0, 23, 5));
	fGraphics.Scale(2, 2);
	fGraphics.FillRect(QE_Rect(1, 1, 3, 4));
	EXPECT_EQ(BoxPixels({{2, 2, 6, 5}}, 24, 16), Changed());
}

TEST_F(ShapesTest, FrameAndSelectionRectangles)
{
	fGraphics.FrameRect(2, 2, 6, 5);
	EXPECT_EQ(BoxPixels({{2, 2, 6, 2}, {2, 5, 6, 5}, {2, 3, 2, 4}, {6, 3, 6, 4}}, 24, 16),
		Changed());
	FillWords(fBuffer, kBlack);
	fGraphics.SelectionRect(10, 2, 14, 6);
	fGraphics.SelectionRect(10, 2, 14, 6);	// inverting twice restores
	EXPECT_TRUE(Changed().empty());
}

TEST_F(ShapesTest, ClearIgnoresTheClipAndNeedsATarget)
{
	ASSERT_EQ(QE_OK, fGraphics.SetClip(2, 2, 4, 4));
	EXPECT_EQ(QE_OK, fGraphics.Clear(1, 2, 3, 4));
	EXPECT_EQ(0x04010203u, Pixel32At(fBuffer, 0, 0));
	EXPECT_EQ(0x04010203u, Pixel32At(fBuffer, 23, 15));
	RasterProbe empty;
	EXPECT_EQ(QE_NO_PIXELS, empty.ClearToColor(rgb_color{0, 0, 0, 255}));
}

TEST_F(ShapesTest, ACurveReachingBehindTheEyeKeepsItsCrossingPoint)
{
	fGraphics.SetMaxCurveSegments(4);
	fGraphics.ApplyMatrix(PerspectiveCutAtX10());
	// A straight curve from x = 2 to x = 30; pieces end at x = 9, 16, 23 and 30.
	// The second crosses the plane at x = 10, where w = 0.5: pixel (20, 10).
	QE_Vector2 curve[4] = {QE_Vector2(2, 5), QE_Vector2(11.333333f, 5),
		QE_Vector2(20.666666f, 5), QE_Vector2(30, 5)};
	fGraphics.BeginShape();
	fGraphics.AddCurve(curve);
	EXPECT_TRUE(fGraphics.fShapeClipped);
	ASSERT_EQ(1, fGraphics.fEyeCount);	// the end behind (w < 0) adds no point
	EXPECT_NEAR(20.0f, fGraphics.fEyePoints[0].x, 1e-3f);
	EXPECT_NEAR(10.0f, fGraphics.fEyePoints[0].y, 1e-3f);
	EXPECT_TRUE(fGraphics.EndShape());	// no closed-outline check after a cut
}

TEST_F(ShapesTest, RecordedCurvesAreChainedIntoOneOutline)
{
	Use(40, 40);
	fGraphics.SetAntialiasedFill(true);
	// Quarter arcs of a circle of radius 10 around (20, 20), given as
	// E->N, N->W, E->S, S->W: the last two must be reversed and swapped.
	const float k = 5.5228475f;	// 10 x 0.5522847
	QE_Vector2 e(30, 20), n(20, 10), w(10, 20), s(20, 30);
	QE_Vector2 q1[4] = {e, QE_Vector2(30, 20 - k), QE_Vector2(20 + k, 10), n};
	QE_Vector2 q2[4] = {n, QE_Vector2(20 - k, 10), QE_Vector2(10, 20 - k), w};
	QE_Vector2 q3[4] = {e, QE_Vector2(30, 20 + k), QE_Vector2(20 + k, 30), s};
	QE_Vector2 q4[4] = {s, QE_Vector2(20 - k, 30), QE_Vector2(10, 20 + k), w};
	fGraphics.BeginShape();
	for (const QE_Vector2* q : {q1, q2, q3, q4})
		fGraphics.AddCurve(q);
	EXPECT_TRUE(ChangedPixels(fBuffer, kBlack).empty());	// only recorded so far
	ASSERT_EQ(4, fGraphics.fCurveCount);
	EXPECT_TRUE(fGraphics.EndShape());
	const QE_Vector2 order[4][2] = {{e, n}, {n, w}, {w, s}, {s, e}};
	for (int i = 0; i < 4; i++) {
		EXPECT_EQ(order[i][0].x, fGraphics.fCurves[i].p[0].x) << i;
		EXPECT_EQ(order[i][0].y, fGraphics.fCurves[i].p[0].y) << i;
		EXPECT_EQ(order[i][1].x, fGraphics.fCurves[i].p[3].x) << i;
		EXPECT_EQ(order[i][1].y, fGraphics.fCurves[i].p[3].y) << i;
	}
	// One closed outline: the whole disc is filled, its centre opaque.
	EXPECT_EQ(0xFFFFFFFFu, Pixel32At(fBuffer, 20, 20));
	EXPECT_EQ(0xFFFFFFFFu, Pixel32At(fBuffer, 12, 20));
	EXPECT_EQ(0xFFFFFFFFu, Pixel32At(fBuffer, 20, 27));
	EXPECT_EQ(kBlack, Pixel32At(fBuffer, 3, 3));
}

TEST_F(ShapesTest, AnAntialiasedShapeCutByTheEyeIsRedoneAliasedWithSmoothing)
{
	Use(48, 24);
	fGraphics.SetAntialiasedFill(true);
	fGraphics.SetMaxCurveSegments(8);
	fGraphics.ApplyMatrix(PerspectiveCutAtX10());
	// A square of straight curves from x = 2 to 30; the part beyond x = 10 is
	// behind the eye. The cut closes it along the plane.
	auto line = [](QE_Vector2 a, QE_Vector2 b, QE_Vector2 out[4]) {
		out[0] = a;
		out[1] = a + (b - a) * (1.0f / 3.0f);
		out[2] = a + (b - a) * (2.0f / 3.0f);
		out[3] = b;
	};
	QE_Vector2 top[4], right[4], bottom[4], left[4];
	line(QE_Vector2(2, 2), QE_Vector2(30, 2), top);
	line(QE_Vector2(30, 2), QE_Vector2(30, 8), right);
	line(QE_Vector2(30, 8), QE_Vector2(2, 8), bottom);
	line(QE_Vector2(2, 8), QE_Vector2(2, 2), left);
	fGraphics.BeginShape();
	for (const QE_Vector2* q : {top, right, bottom, left})
		fGraphics.AddCurve(q);
	EXPECT_TRUE(fGraphics.EndShape());
	EXPECT_TRUE(fGraphics.GetAntialiasedFill());	// switched back on
	EXPECT_FALSE(fGraphics.GetSmoothing());			// and smoothing restored
	// x = 5 maps to 5 / 0.75; y = 5 to 6.67: inside, painted opaque.
	EXPECT_EQ(0xFFFFFFFFu, Pixel32At(fBuffer, 7, 6));
	// Beyond the cut at pixel x = 20 nothing but the smoothed edge.
	for (int x = 23; x < 48; x++)
		EXPECT_EQ(kBlack, Pixel32At(fBuffer, x, 8)) << x;
	// The smoothed outline leaves partial intensities just outside the fill.
	bool partial = false;
	for (const std::string& pixel : ChangedPixels(fBuffer, kBlack)) {
		int x = std::stoi(pixel);
		int y = std::stoi(pixel.substr(pixel.find(',') + 1));
		uint32_t value = Pixel32At(fBuffer, x, y);
		if (value != 0xFFFFFFFFu)
			partial = true;
	}
	EXPECT_TRUE(partial);
}

TEST_F(ShapesTest, BoundsFollowEdgesAndCurves)
{
	fGraphics.SetTrackBounds(true);
	fGraphics.ResetBounds();
	fGraphics.BeginShape();
	fGraphics.AddSegment(QE_Vector2(3, 4), QE_Vector2(9, 2));
	QE_Vector2 curve[4] = {QE_Vector2(5, 5), QE_Vector2(6, 12), QE_Vector2(8, 12),
		QE_Vector2(10, 5)};
	fGraphics.SetPenWidth(3);	// control points widened by 1.5
	fGraphics.AddCurve(curve);
	fGraphics.EndShape();
	float minX, minY, maxX, maxY;
	fGraphics.GetBounds(minX, minY, maxX, maxY);
	EXPECT_FLOAT_EQ(3.0f, minX);
	EXPECT_FLOAT_EQ(2.0f, minY);
	EXPECT_FLOAT_EQ(11.5f, maxX);
	EXPECT_FLOAT_EQ(13.5f, maxY);
}

}  // namespace qe_graphics_shapes_test
