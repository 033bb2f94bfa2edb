// tests/core/qe_graphics_view_test.cpp: view modes, the matrix stack, the
// conversions between world and screen and the scale measurement.
#include "core/qe_graphics.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/core/graphics_probe.h"

namespace qe_graphics_view_test {

// Checks how a context turns world points into pixels and back on a 200 x 100 target. View mode,
// zoom, pan and rotation are merely stored until BeginDraw builds matrix level 0 from them;
// Translate, Scale, Rotate and ApplyMatrix then change the current level, which Push copies and
// Pop discards. The tests follow that order and observe the matrix mostly by mapping points
// through WorldToScreen. Tests that skip BeginDraw start from the identity of a new context.
static const float kPi = 3.14159265f;

// Binds a target whose centre is (100, 50). Half its height, 50 pixels, is the unit of view mode 2
// and of the centred coordinates, so that number recurs throughout the expectations.
class GraphicsView : public ::testing::Test {
protected:
	void SetUp() override
	{
		AllocateFilled(fTarget, 200, 100, 32, 0);
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fTarget.Bitmap()));
	}

	// Uses EXPECT because a function that returns a value cannot contain ASSERT; a point behind
	// the eye fails the test, but the mapped point is returned all the same.
	QE_Point ToScreen(float x, float y)
	{
		QE_Point screen;
		EXPECT_TRUE(fGraphics.WorldToScreen(QE_Vector2(x, y), screen));
		return screen;
	}

	// Declared before the context so that it is destroyed after it, as the context holds a pointer
	// to these pixels.
	QE_PixelBuffer fTarget;
	GraphicsProbe fGraphics;
};

// The view settings, a world point and the pixel it must land on. The points are chosen to hit
// whole pixels, so that the way back loses nothing to rounding.
struct ViewCase {
	int mode;
	float zoom, panX, panY, rotation;
	float worldX, worldY;
	int pixelX, pixelY;
};

class GraphicsViewModes : public GraphicsView, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(GraphicsViewModes, MapWorldToPixelsAndBack)
{
	const ViewCase& c = GetParam();
	fGraphics.SetViewMode(c.mode);
	fGraphics.SetZoom(c.zoom);
	fGraphics.SetPan(c.panX, c.panY);
	fGraphics.SetRotation(c.rotation);
	fGraphics.BeginDraw();
	EXPECT_EQ(c.rotation == 0.0f, fGraphics.fAxisAligned);

	QE_Point screen = ToScreen(c.worldX, c.worldY);
	EXPECT_EQ(c.pixelX, screen.x);
	EXPECT_EQ(c.pixelY, screen.y);

	// The QE_Vector2 overload answers in centred coordinates in either view mode: origin in the
	// middle, y up, one unit for 50 pixels. Pixel (150, 0) is (1, 1).
	QE_Vector2 centred;
	EXPECT_TRUE(fGraphics.WorldToScreen(QE_Vector2(c.worldX, c.worldY), centred));
	EXPECT_NEAR((c.pixelX - 100) / 50.0f, centred.x, 1e-4f);
	EXPECT_NEAR((50 - c.pixelY) / 50.0f, centred.y, 1e-4f);

	QE_Vector2 world;
	fGraphics.ScreenToWorld(QE_Point(c.pixelX, c.pixelY), world);
	EXPECT_NEAR(c.worldX, world.x, 1e-4f);
	EXPECT_NEAR(c.worldY, world.y, 1e-4f);
	// The three-dimensional overload returns the point on the plane z = 0.
	QE_Vector3 world3;
	fGraphics.ScreenToWorld(QE_Point(c.pixelX, c.pixelY), world3);
	EXPECT_NEAR(c.worldX, world3.x, 1e-4f);
	EXPECT_NEAR(c.worldY, world3.y, 1e-4f);
	EXPECT_NEAR(0.0f, world3.z, 1e-6f);
}

// Worked rows: in mode 1 with zoom 2 and pan (1, 2), (3, 4) goes to (4, 6) and then (8, 12). With
// pan (10, 0) and a quarter turn, (0, 5) goes to (10, 5), (20, 10) and (-10, 20). In mode 2 the
// last row takes (2, 1) to (2, 0), halves it to (1, 0) and turns it to (-1, 0), which is pixel
// (50, 50).
INSTANTIATE_TEST_SUITE_P(Views, GraphicsViewModes, ::testing::Values(
	// View mode 1 works in pixels: pan, then zoom, then rotation.
	ViewCase{1, 1, 0, 0, 0, 3, 4, 3, 4},
	ViewCase{1, 2, 1, 2, 0, 3, 4, 8, 12},
	ViewCase{1, 2, 10, 0, kPi / 2, 0, 0, 0, 20},
	ViewCase{1, 2, 10, 0, kPi / 2, 0, 5, -10, 20},
	// View mode 2: origin at the centre, y up, a unit is half the height.
	ViewCase{2, 1, 0, 0, 0, 0, 0, 100, 50},
	ViewCase{2, 1, 0, 0, 0, 1, 1, 150, 0},
	ViewCase{2, 1, 0, 0, 0, -1, -1, 50, 100},
	ViewCase{2, 2, 0.5f, 0, 0, -0.5f, 0, 100, 50},
	ViewCase{2, 2, 0.5f, 0, 0, 0, 0, 150, 50},
	ViewCase{2, 1, 0, 0, kPi / 2, 1, 0, 100, 0},
	ViewCase{2, 1, 0, 0, kPi / 2, 0, 1, 50, 50},
	ViewCase{2, 0.5f, 0, -1, kPi, 0, 1, 100, 50},
	ViewCase{2, 0.5f, 0, -1, kPi, 2, 1, 50, 50}));

TEST_F(GraphicsView, ViewSettingsWaitForTheNextBeginDraw)
{
	fGraphics.SetViewMode(2);
	// The new mode is stored but not yet in effect, so 7 still maps to pixel 7. After BeginDraw it
	// is 100 + 7 x 50 = 450.
	EXPECT_EQ(7, ToScreen(7, 0).x);
	fGraphics.BeginDraw();
	EXPECT_EQ(450, ToScreen(7, 0).x);
	EXPECT_EQ(2, fGraphics.fViewMode);
	fGraphics.SetPan(1.5f, -2.0f);
	EXPECT_FLOAT_EQ(1.5f, fGraphics.GetPan().x);
	EXPECT_FLOAT_EQ(-2.0f, fGraphics.GetPan().y);
	fGraphics.SetRotation(0.25f);
	EXPECT_FLOAT_EQ(0.25f, fGraphics.GetRotation());
}

TEST_F(GraphicsView, TinyRotationsAreIgnored)
{
	// The cut-off lies between 1e-7 and 1e-5. Below it the matrix gets no rotation at all, so the
	// axis-aligned flag remains true to the matrix.
	fGraphics.SetRotation(1e-7f);
	fGraphics.BeginDraw();
	EXPECT_TRUE(fGraphics.fAxisAligned);
	EXPECT_EQ(0.0f, fGraphics.CurrentTransform().m[1]);

	fGraphics.SetRotation(1e-5f);
	fGraphics.BeginDraw();
	EXPECT_FALSE(fGraphics.fAxisAligned);
	EXPECT_NEAR(1e-5f, fGraphics.CurrentTransform().m[1], 1e-9f);

	fGraphics.EndDraw();
	EXPECT_TRUE(fGraphics.fAxisAligned);
}

// Starting a new drawing drops whatever the last one left behind, including a Push that was never
// popped.
TEST_F(GraphicsView, BeginDrawRebuildsLevelZero)
{
	fGraphics.Translate(30, 0);
	fGraphics.Push();
	fGraphics.Rotate(1.0f);
	fGraphics.BeginDraw();
	EXPECT_EQ(0, fGraphics.fMatrixLevel);
	EXPECT_TRUE(fGraphics.fAxisAligned);
	EXPECT_EQ(4, ToScreen(4, 5).x);
	EXPECT_EQ(5, ToScreen(4, 5).y);
}

TEST_F(GraphicsView, StackHoldsThirtyTwoLevels)
{
	// Levels run from 0 to 31, so 31 pushes take effect and the other 9 are ignored without being
	// counted. One Pop therefore leads straight to level 30, which never saw the translation.
	for (int i = 0; i < 40; i++)
		fGraphics.Push();
	EXPECT_EQ(31, fGraphics.fMatrixLevel);
	fGraphics.Translate(3, 0);	// a full stack still transforms the top level
	EXPECT_EQ(3, ToScreen(0, 0).x);
	fGraphics.Pop();
	EXPECT_EQ(30, fGraphics.fMatrixLevel);
	EXPECT_EQ(0, ToScreen(0, 0).x);
	for (int i = 0; i < 40; i++)
		fGraphics.Pop();
	EXPECT_EQ(0, fGraphics.fMatrixLevel);
}

TEST_F(GraphicsView, PushCopiesAndPopRestores)
{
	fGraphics.BeginDraw();
	fGraphics.Translate(5, 0);
	fGraphics.Push();
	EXPECT_EQ(1, fGraphics.fMatrixLevel);
	EXPECT_EQ(5, ToScreen(0, 0).x);
	fGraphics.Translate(1, 0);
	fGraphics.Scale(2, 3);
	// The latest call is applied to the point first: 1 x 2 + 1 + 5 = 8 across and 1 x 3 = 3 down.
	// After Pop only the shift by 5 is left.
	EXPECT_EQ(8, ToScreen(1, 1).x);	// the scale acts first
	EXPECT_EQ(3, ToScreen(1, 1).y);
	fGraphics.Pop();
	EXPECT_EQ(6, ToScreen(1, 1).x);
	EXPECT_EQ(1, ToScreen(1, 1).y);
	fGraphics.EndDraw();
	EXPECT_EQ(0, fGraphics.fMatrixLevel);
}

TEST_F(GraphicsView, OnlyRotationsAndMatricesLoseAxisAlignment)
{
	fGraphics.BeginDraw();
	fGraphics.Scale(-1, 1);
	fGraphics.Translate(-10, 0);
	EXPECT_TRUE(fGraphics.fAxisAligned);
	EXPECT_EQ(10, ToScreen(0, 0).x);

	// The turn acts before the earlier calls: (1, 0) becomes (0, 1), the shift makes it (-10, 1)
	// and the mirroring (10, 1).
	fGraphics.Rotate(kPi / 2);
	EXPECT_FALSE(fGraphics.fAxisAligned);
	QE_Point turned = ToScreen(1, 0);
	EXPECT_EQ(10, turned.x);
	EXPECT_EQ(1, turned.y);

	fGraphics.BeginDraw();
	QE_Matrix shift;
	shift.Translate(0, 7, 0);
	fGraphics.ApplyMatrix(shift);
	// The flag follows from the kind of call, not from the matrix contents: even a pure shift
	// clears it when it arrives through ApplyMatrix.
	EXPECT_FALSE(fGraphics.fAxisAligned);
	EXPECT_EQ(7, ToScreen(0, 0).y);
	EXPECT_EQ(7.0f, fGraphics.CurrentTransform().m[13]);
}

TEST_F(GraphicsView, PointsBehindTheEyeAreReported)
{
	// w = 1 - x: in front for x < 1, on the eye plane at 1, behind beyond.
	QE_Matrix eye;
	eye.m[3] = -1.0f;
	fGraphics.ApplyMatrix(eye);

	for (float x : {1.0f, 2.0f}) {
		QE_Point pixel;
		EXPECT_FALSE(fGraphics.WorldToScreen(QE_Vector2(x, 0), pixel));
		// A failed conversion still writes its output, a fixed point off the target: (-10, -10) in
		// pixels, or (-2, 1.1) in centred coordinates, where the top edge is at 1.
		EXPECT_EQ(-10, pixel.x);
		EXPECT_EQ(-10, pixel.y);
		QE_Vector2 centred;
		EXPECT_FALSE(fGraphics.WorldToScreen(QE_Vector2(x, 0), centred));
		EXPECT_FLOAT_EQ(-2.0f, centred.x);
		EXPECT_FLOAT_EQ(1.1f, centred.y);
		QE_Point scaled;
		EXPECT_FALSE(fGraphics.WorldToScreenScaled(QE_Vector2(x, 0), scaled, 1, 1, 2));
		EXPECT_EQ(-10, scaled.x);
		EXPECT_EQ(-10, scaled.y);
	}
	QE_Point pixel;
	EXPECT_TRUE(fGraphics.WorldToScreen(QE_Vector2(0.5f, 2.0f), pixel));	// divided by w = 0.5
	EXPECT_EQ(1, pixel.x);
	EXPECT_EQ(4, pixel.y);
}

// The offset is added before scaling, so 4 with dy 1 and scale 0.5 gives 2.5, which rounds to 3.
// Likewise -3 gives -1.5 and rounds to -2.
struct ScaledCase {
	float x, y, dx, dy, scale;
	int pixelX, pixelY;
};

class GraphicsScaled : public GraphicsView, public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(GraphicsScaled, OffsetsScalesAndRoundsHalfAway)
{
	const ScaledCase& c = GetParam();
	fGraphics.BeginDraw();
	QE_Point pixel;
	EXPECT_TRUE(fGraphics.WorldToScreenScaled(QE_Vector2(c.x, c.y), pixel, c.dx, c.dy, c.scale));
	EXPECT_EQ(c.pixelX, pixel.x);
	EXPECT_EQ(c.pixelY, pixel.y);
}

INSTANTIATE_TEST_SUITE_P(Points, GraphicsScaled, ::testing::Values(
	ScaledCase{3, 4, 0, 1, 0.5f, 2, 3},
	ScaledCase{-3, 0, 0, 0, 0.5f, -2, 0},
	ScaledCase{10, 20, 1, 2, 2, 22, 44}));

TEST_F(GraphicsView, WorldToScreenRoundsHalvesAwayFromZero)
{
	fGraphics.BeginDraw();
	// The negative half matters: adding 0.5 and rounding down would turn -2.5 into -2 instead of
	// -3.
	QE_Point pixel = ToScreen(2.5f, -2.5f);
	EXPECT_EQ(3, pixel.x);
	EXPECT_EQ(-3, pixel.y);
}

TEST_F(GraphicsView, ScaleCountsPixelsPerHundredthOfTheHeight)
{
	fGraphics.SetViewMode(2);
	fGraphics.BeginDraw();
	// The result is the pixels per world unit divided by half the target's height. A unit covers
	// 50 pixels here, hence 1; in view mode 1 it covers one pixel, hence 0.02.
	EXPECT_NEAR(1.0f, fGraphics.CurrentScale(false), 1e-4f);

	fGraphics.SetZoom(2);
	fGraphics.BeginDraw();
	EXPECT_NEAR(2.0f, fGraphics.CurrentScale(false), 1e-4f);
	// Passing true takes the zoom out of the measurement again, so 2 drops back to 1.
	EXPECT_NEAR(1.0f, fGraphics.CurrentScale(true), 1e-4f);
	EXPECT_NEAR(2.0f, fGraphics.ScaleAt(false, 3, -4), 1e-4f);

	fGraphics.SetViewMode(1);
	fGraphics.SetZoom(1);
	fGraphics.BeginDraw();
	EXPECT_NEAR(0.02f, fGraphics.CurrentScale(false), 1e-5f);
	fGraphics.Scale(10000, 10000);
	EXPECT_NEAR(200.0f, fGraphics.CurrentScale(false), 0.01f);
}

TEST_F(GraphicsView, ScaleBehindTheEyeIsCappedAtTen)
{
	fGraphics.BeginDraw();
	// By itself this scale would measure 200, as in the test above, so a result of 10 can only be
	// the cap.
	fGraphics.Scale(10000, 10000);
	QE_Matrix pushedBack;
	pushedBack.m[14] = 2.0f;	// z = 2 against w = 1
	fGraphics.ApplyMatrix(pushedBack);
	EXPECT_FLOAT_EQ(10.0f, fGraphics.CurrentScale(false));
}

TEST(GraphicsScale, WithoutTargetIsZero)
{
	QE_Graphics g;
	EXPECT_EQ(0.0f, g.CurrentScale(false));
}

}  // namespace qe_graphics_view_test
