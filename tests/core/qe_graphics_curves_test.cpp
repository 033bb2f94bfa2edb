// tests/core/qe_graphics_curves_test.cpp: the quarter arcs of ellipses,
// circles and rounded rectangles, curve strokes of constant and varying width
// cut at the eye plane, their bounds, and the gradient rectangles.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"

namespace qe_graphics_curves_test {

namespace {

const uint32_t kBlack = 0xFF000000;
const uint32_t kWhite = 0xFFFFFFFF;

class CurvesTest : public ::testing::Test {
protected:
	void Use(int width, int height, uint32_t background = kBlack)
	{
		BuildBlendTables();
		AllocateFilled(fBuffer, width, height, 32, 0);
		FillWords(fBuffer, background);
		fBackground = background;
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fBuffer.Bitmap()));
		fGraphics.BeginDraw();
		fGraphics.SetColor(255, 255, 255, 255);
	}

	void SetUp() override { Use(120, 60); }

	uint32_t At(int x, int y) const { return Pixel32At(fBuffer, x, y); }
	std::vector<std::string> Changed() const { return ChangedPixels(fBuffer, fBackground); }

	QE_PixelBuffer fBuffer;
	RasterProbe fGraphics;
	uint32_t fBackground = kBlack;
};

struct CurvePoints {
	float v[8];	// x0, y0 .. x3, y3
};

// The recorded curve at index, as the eight coordinates of its four points.
CurvePoints
RecordedCurve(const RasterProbe& graphics, int index)
{
	CurvePoints out;
	for (int i = 0; i < 4; i++) {
		out.v[2 * i] = graphics.fCurves[index].p[i].x;
		out.v[2 * i + 1] = graphics.fCurves[index].p[i].y;
	}
	return out;
}

void
ExpectCurve(const CurvePoints& expected, const CurvePoints& actual, const char* name)
{
	for (int i = 0; i < 8; i++)
		EXPECT_FLOAT_EQ(expected.v[i], actual.v[i]) << name << " coordinate " << i;
}

// True when the recorded curves hold this curve in either direction.
bool
HasCurve(const RasterProbe& graphics, const CurvePoints& curve)
{
	for (int k = 0; k < graphics.fCurveCount; k++) {
		CurvePoints c = RecordedCurve(graphics, k);
		bool forward = true;
		bool backward = true;
		for (int i = 0; i < 4; i++) {
			forward = forward && std::fabs(c.v[2 * i] - curve.v[2 * i]) < 1e-4f
				&& std::fabs(c.v[2 * i + 1] - curve.v[2 * i + 1]) < 1e-4f;
			backward = backward && std::fabs(c.v[2 * (3 - i)] - curve.v[2 * i]) < 1e-4f
				&& std::fabs(c.v[2 * (3 - i) + 1] - curve.v[2 * i + 1]) < 1e-4f;
		}
		if (forward || backward)
			return true;
	}
	return false;
}

// w = 1 - 0.05 x, z = 0.05 x and y' = 8 w: the eye plane at x = 10 (pixel x
// 20), w < 0 beyond x = 20, and every point on pixel row 8.
QE_Matrix
CutAtX10OnRow8()
{
	QE_Matrix m;
	m.m[1] = -0.4f;
	m.m[13] = 8.0f;
	m.m[2] = 0.05f;
	m.m[3] = -0.05f;
	return m;
}

// w = -1 everywhere: every point lies behind the eye.
QE_Matrix
AllBehind()
{
	QE_Matrix m;
	m.m[15] = -1.0f;
	return m;
}

const QE_Vector2 kRow8Line[4] = {QE_Vector2(2, 0), QE_Vector2(11, 0), QE_Vector2(21, 0),
	QE_Vector2(30, 0)};

// In anti-aliased-fill mode the fill keeps the quarters it was given, chained
// into one outline: Q1, Q2, Q4 reversed, Q3 reversed.
TEST_F(CurvesTest, FilledEllipseIsFourQuarterArcs)
{
	fGraphics.SetAntialiasedFill(true);
	fGraphics.FillEllipse(0, 0, 100, 50);
	ASSERT_EQ(4, fGraphics.fCurveCount);
	ExpectCurve({{0, 25, 0, 10.9375f, 21.875f, 0, 50, 0}}, RecordedCurve(fGraphics, 0), "Q1");
	ExpectCurve({{50, 0, 78.125f, 0, 100, 10.9375f, 100, 25}}, RecordedCurve(fGraphics, 1),
		"Q2");
	ExpectCurve({{100, 25, 100, 39.0625f, 78.125f, 50, 50, 50}}, RecordedCurve(fGraphics, 2),
		"Q4 reversed");
	ExpectCurve({{50, 50, 21.875f, 50, 0, 39.0625f, 0, 25}}, RecordedCurve(fGraphics, 3),
		"Q3 reversed");
	EXPECT_NE(kBlack, At(50, 25));
	EXPECT_EQ(kBlack, At(3, 3));
}

TEST_F(CurvesTest, FilledCircleUsesControlOffsetsOfNineSixteenthsOfTheRadius)
{
	fGraphics.SetAntialiasedFill(true);
	fGraphics.FillCircle(QE_Vector2(20, 30), 10);
	ASSERT_EQ(4, fGraphics.fCurveCount);
	ExpectCurve({{10, 30, 10, 24.375f, 14.375f, 20, 20, 20}}, RecordedCurve(fGraphics, 0), "Q1");
	ExpectCurve({{20, 20, 25.625f, 20, 30, 24.375f, 30, 30}}, RecordedCurve(fGraphics, 1), "Q2");
}

TEST_F(CurvesTest, FilledRoundRectCornersUseNineSixteenthsOfTheRadius)
{
	fGraphics.SetAntialiasedFill(true);
	fGraphics.FillRoundRect(0, 0, 100, 50, 16);
	EXPECT_TRUE(HasCurve(fGraphics, {{0, 16, 0, 7, 7, 0, 16, 0}}));
	EXPECT_TRUE(HasCurve(fGraphics, {{100, 16, 100, 7, 93, 0, 84, 0}}));
	EXPECT_TRUE(HasCurve(fGraphics, {{0, 34, 0, 43, 7, 50, 16, 50}}));
	EXPECT_TRUE(HasCurve(fGraphics, {{100, 34, 100, 43, 93, 50, 84, 50}}));
}

// Filled in either fill, the rounded rectangle is one outline: its middle and
// the middles of its sides are painted, the corners outside the arcs are not.
TEST_F(CurvesTest, FilledRoundRectCoversItsInside)
{
	for (bool antialiased : {false, true}) {
		SCOPED_TRACE(antialiased ? "anti-aliased" : "aliased");
		Use(120, 60);
		fGraphics.SetAntialiasedFill(antialiased);
		fGraphics.FillRoundRect(0, 0, 100, 50, 16);
		for (QE_Point inside : {QE_Point(50, 25), QE_Point(50, 3), QE_Point(3, 25),
				QE_Point(97, 25), QE_Point(50, 47), QE_Point(8, 8)})
			EXPECT_EQ(kWhite, At(inside.x, inside.y)) << inside.x << "," << inside.y;
		EXPECT_EQ(kBlack, At(1, 1));
		EXPECT_EQ(kBlack, At(99, 49));
		EXPECT_EQ(kBlack, At(105, 25));
	}
}

TEST_F(CurvesTest, FramedEllipsePassesThroughTheQuarterEnds)
{
	fGraphics.FrameEllipse(0, 0, 100, 50);
	for (QE_Point end : {QE_Point(0, 25), QE_Point(50, 0), QE_Point(100, 25), QE_Point(50, 50)})
		EXPECT_EQ(kWhite, At(end.x, end.y)) << end.x << "," << end.y;
	EXPECT_EQ(kBlack, At(50, 25));
	EXPECT_EQ(kBlack, At(5, 5));
}

TEST_F(CurvesTest, FramedCircleReachesItsRadius)
{
	fGraphics.FrameCircle(QE_Vector2(30, 30), 10);
	for (QE_Point end : {QE_Point(20, 30), QE_Point(30, 20), QE_Point(40, 30), QE_Point(30, 40)})
		EXPECT_EQ(kWhite, At(end.x, end.y)) << end.x << "," << end.y;
	EXPECT_EQ(kBlack, At(30, 30));
	EXPECT_EQ(kBlack, At(21, 21));
}

// The sides of a framed rounded rectangle are aliased even with smoothing on,
// and smoothing is on again afterwards.
TEST_F(CurvesTest, FramedRoundRectDrawsAliasedSidesAndRestoresSmoothing)
{
	fGraphics.SetSmoothing(true);
	fGraphics.FrameRoundRect(0, 0, 100, 50, 16);
	EXPECT_TRUE(fGraphics.GetSmoothing());
	for (QE_Point side : {QE_Point(50, 0), QE_Point(50, 50), QE_Point(0, 25), QE_Point(100, 25)})
		EXPECT_EQ(kWhite, At(side.x, side.y)) << side.x << "," << side.y;
	for (QE_Point beside : {QE_Point(50, 1), QE_Point(1, 25), QE_Point(50, 25)})
		EXPECT_EQ(kBlack, At(beside.x, beside.y)) << beside.x << "," << beside.y;
}

// The six operations draw without the wobble and switch the line noise on again.
TEST_F(CurvesTest, EllipsesAndRoundRectsIgnoreLineNoise)
{
	using Draw = void (*)(QE_Graphics&);
	const Draw draws[] = {
		[](QE_Graphics& g) { g.FrameEllipse(10, 5, 90, 45); },
		[](QE_Graphics& g) { g.FillEllipse(10, 5, 90, 45); },
		[](QE_Graphics& g) { g.FrameCircle(QE_Vector2(50, 30), 20); },
		[](QE_Graphics& g) { g.FillCircle(QE_Vector2(50, 30), 20); },
		[](QE_Graphics& g) { g.FrameRoundRect(10, 5, 90, 45, 12); },
		[](QE_Graphics& g) { g.FillRoundRect(10, 5, 90, 45, 12); },
	};
	for (int i = 0; i < 6; i++) {
		SCOPED_TRACE(i);
		Use(120, 60);
		draws[i](fGraphics);
		std::vector<std::string> plain = Changed();
		Use(120, 60);
		fGraphics.SetLineNoise(8, 4, 3);
		draws[i](fGraphics);
		EXPECT_TRUE(fGraphics.fLineNoise);
		EXPECT_EQ(plain, Changed());
	}
}

// A hairline curve reaching behind the eye is drawn up to the eye plane: the
// line on row 8 runs from pixel x 2.2 to the cut at pixel x 20.
TEST_F(CurvesTest, StrokeCurveStopsAtTheEyePlane)
{
	fGraphics.ApplyMatrix(CutAtX10OnRow8());
	fGraphics.StrokeCurve(kRow8Line);
	EXPECT_EQ(BoxPixels({{2, 8, 20, 8}}, 120, 60), Changed());
}

// The band 6 pixels wide (a polygon of 4 after the aliased pixel) covers rows
// 6 to 9 and also ends at the cut.
TEST_F(CurvesTest, StrokeThickCurveIsCutAtTheEyePlane)
{
	fGraphics.ApplyMatrix(CutAtX10OnRow8());
	fGraphics.StrokeThickCurve(kRow8Line, 6, 6);
	for (int x = 4; x <= 19; x++) {
		for (int y = 6; y <= 9; y++)
			EXPECT_EQ(kWhite, At(x, y)) << x << "," << y;
		EXPECT_EQ(kBlack, At(x, 5)) << x;
		EXPECT_EQ(kBlack, At(x, 10)) << x;
	}
	for (int x = 22; x < 120; x++) {
		for (int y = 0; y < 60; y++)
			ASSERT_EQ(kBlack, At(x, y)) << x << "," << y;
	}
}

// The same band in anti-aliased-fill mode is filled by the aliased path with
// smoothed edges; both switches come back as they were.
TEST_F(CurvesTest, StrokeThickCurveCutRestoresTheFillSwitches)
{
	fGraphics.SetAntialiasedFill(true);
	fGraphics.ApplyMatrix(CutAtX10OnRow8());
	fGraphics.StrokeThickCurve(kRow8Line, 6, 6);
	EXPECT_TRUE(fGraphics.GetAntialiasedFill());
	EXPECT_FALSE(fGraphics.GetSmoothing());
	EXPECT_EQ(kWhite, At(12, 8));
	EXPECT_EQ(kBlack, At(40, 8));
}

TEST_F(CurvesTest, CurvesWhollyBehindTheEyeDrawNothing)
{
	fGraphics.ApplyMatrix(AllBehind());
	const QE_Vector2 curve[4] = {QE_Vector2(-10, -5), QE_Vector2(-20, -40), QE_Vector2(-60, -5),
		QE_Vector2(-80, -30)};
	fGraphics.StrokeThickCurve(curve, 6, 6);
	fGraphics.StrokeCurve(curve);
	fGraphics.SetPenWidth(3);
	fGraphics.StrokeCurve(curve);
	EXPECT_TRUE(Changed().empty());
}

// Widths below 2 of an aliased band are taken as 2, the narrowest band that
// leaves no gap: a polygon one pixel wide along the vertical curve at x = 10.
TEST_F(CurvesTest, NarrowAliasedBandIsWidenedToTwo)
{
	const QE_Vector2 vertical[4] = {QE_Vector2(10, 2), QE_Vector2(10, 8), QE_Vector2(10, 14),
		QE_Vector2(10, 20)};
	fGraphics.StrokeThickCurve(vertical, 1, 1);
	EXPECT_EQ(BoxPixels({{10, 2, 10, 19}}, 120, 60), Changed());
	std::vector<std::string> narrow = Changed();
	Use(120, 60);
	fGraphics.StrokeThickCurve(vertical, 0, 1.5f);
	EXPECT_EQ(narrow, Changed());
}

// Pen widths of 2 or more make StrokeCurve a band of the pen's width: rows 19
// to 21 for a polygon 3 pixels wide about row 20.
TEST_F(CurvesTest, WidePenStrokesABand)
{
	const QE_Vector2 line[4] = {QE_Vector2(10, 20), QE_Vector2(30, 20), QE_Vector2(60, 20),
		QE_Vector2(90, 20)};
	fGraphics.SetPenWidth(4);
	fGraphics.StrokeCurve(line);
	for (int y = 19; y <= 21; y++)
		EXPECT_EQ(kWhite, At(50, y)) << y;
	EXPECT_EQ(kBlack, At(50, 18));
	EXPECT_EQ(kBlack, At(50, 22));
}

struct CurveBoundsCase {
	const char* name;
	bool thick;
	bool noise;
	bool cut;
	float expected[4];	// min x, min y, max x, max y
};

class CurveBounds : public CurvesTest, public ::testing::WithParamInterface<CurveBoundsCase> {};

// Control points (10, 10), (20, 30), (40, 5), (50, 20): the hairline widens
// them by half the pen, the band by half its wider end (widths 4 and 6), plus
// the noise amplitude of 8; cut curves give the ends of their kept pieces.
TEST_P(CurveBounds, WidenByTheRulesOfEachStroke)
{
	const CurveBoundsCase& c = GetParam();
	const QE_Vector2 curve[4] = {QE_Vector2(10, 10), QE_Vector2(20, 30), QE_Vector2(40, 5),
		QE_Vector2(50, 20)};
	if (c.cut)
		fGraphics.ApplyMatrix(CutAtX10OnRow8());
	if (c.noise)
		fGraphics.SetLineNoise(8, 32, 0);
	fGraphics.SetTrackBounds(true);
	fGraphics.ResetBounds();
	const QE_Vector2* points = c.cut ? kRow8Line : curve;
	if (c.thick)
		fGraphics.StrokeThickCurve(points, 4, 6);
	else
		fGraphics.StrokeCurve(points);
	for (int i = 0; i < 4; i++)
		EXPECT_NEAR(c.expected[i], fGraphics.fBounds[i], 1e-3f) << c.name << " " << i;
}

INSTANTIATE_TEST_SUITE_P(Strokes, CurveBounds, ::testing::Values(
	CurveBoundsCase{"hairline", false, false, false, {9.5f, 4.5f, 50.5f, 30.5f}},
	CurveBoundsCase{"hairline with noise", false, true, false, {1.5f, -3.5f, 58.5f, 38.5f}},
	CurveBoundsCase{"band", true, false, false, {7, 2, 53, 33}},
	CurveBoundsCase{"band with noise", true, true, false, {-1, -6, 61, 41}},
	CurveBoundsCase{"cut hairline", false, false, true, {2.0f / 0.9f, 8, 20, 8}},
	CurveBoundsCase{"cut band", true, false, true, {2.0f / 0.9f, 8, 20, 8}}));

// After an anti-aliased fill the recorded edges are stroked 1 pixel wide,
// which adds coverage along the outline and nowhere else.
TEST_F(CurvesTest, StrokeFillEdgesAddsCoverageAlongTheOutline)
{
	auto redSum = [this]() {
		long sum = 0;
		for (int y = 0; y < 60; y++) {
			for (int x = 0; x < 120; x++)
				sum += (At(x, y) >> 16) & 0xFF;
		}
		return sum;
	};
	fGraphics.SetAntialiasedFill(true);
	fGraphics.FillCircle(QE_Vector2(30, 30), 12.3f);
	long plain = redSum();
	std::vector<std::string> plainPixels = Changed();

	Use(120, 60);
	fGraphics.SetAntialiasedFill(true);
	fGraphics.SetStrokeFillEdges(true);
	fGraphics.FillCircle(QE_Vector2(30, 30), 12.3f);
	EXPECT_GT(redSum(), plain);
	EXPECT_EQ(kBlack, At(30, 15));
	EXPECT_EQ(kWhite, At(30, 30));
	EXPECT_GE(Changed().size(), plainPixels.size());
}

// Gradient rectangles.

struct GradientCase {
	const char* name;
	bool vertical;
	int left, top, right, bottom;
	int step;			// the row (vertical) or column (horizontal) checked
	uint32_t expected;	// its colour, from red (first) to blue (second)
};

class GradientRect : public CurvesTest, public ::testing::WithParamInterface<GradientCase> {
protected:
	void SetUp() override { Use(20, 12, kWhite); }
};

// Five steps from red to blue: s = 0, 0.25, 0.5, 0.75, 1 give the channels
// 255 x (1 - s) and 255 x s rounded: FF, BF/40, 80/80, 40/BF, 00/FF. One row
// or one column takes the first colour.
TEST_P(GradientRect, ColoursEachStep)
{
	const GradientCase& c = GetParam();
	fGraphics.FillGradientRect(c.left, c.top, c.right, c.bottom, 0, c.vertical,
		rgb_color{255, 0, 0, 255}, rgb_color{0, 0, 255, 255});
	int count = c.vertical ? c.right - c.left + 1 : c.bottom - c.top + 1;
	for (int j = 0; j < count; j++) {
		int x = c.vertical ? c.left + j : c.step;
		int y = c.vertical ? c.step : c.top + j;
		EXPECT_EQ(c.expected, At(x, y)) << c.name << " at " << x << "," << y;
	}
	size_t area = size_t(c.right - c.left + 1) * size_t(c.bottom - c.top + 1);
	EXPECT_EQ(area, Changed().size()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Steps, GradientRect, ::testing::Values(
	GradientCase{"first row", true, 2, 3, 9, 7, 3, 0xFFFF0000},
	GradientCase{"second row", true, 2, 3, 9, 7, 4, 0xFFBF0040},
	GradientCase{"middle row", true, 2, 3, 9, 7, 5, 0xFF800080},
	GradientCase{"fourth row", true, 2, 3, 9, 7, 6, 0xFF4000BF},
	GradientCase{"last row", true, 2, 3, 9, 7, 7, 0xFF0000FF},
	GradientCase{"first column", false, 4, 1, 8, 10, 4, 0xFFFF0000},
	GradientCase{"middle column", false, 4, 1, 8, 10, 6, 0xFF800080},
	GradientCase{"last column", false, 4, 1, 8, 10, 8, 0xFF0000FF},
	GradientCase{"one row", true, 2, 3, 9, 3, 3, 0xFFFF0000},
	GradientCase{"one column", false, 4, 1, 4, 10, 4, 0xFFFF0000}));

TEST_F(CurvesTest, GradientRestoresColourAndSmoothing)
{
	Use(20, 12, kWhite);
	fGraphics.SetColor(10, 20, 30, 40);
	fGraphics.SetSmoothing(true);
	fGraphics.FillGradientRect(1, 1, 8, 8, 0, true, rgb_color{255, 0, 0, 255},
		rgb_color{0, 0, 255, 255});
	rgb_color color = fGraphics.GetColor();
	EXPECT_EQ(10, color.r);
	EXPECT_EQ(20, color.g);
	EXPECT_EQ(30, color.b);
	EXPECT_EQ(40, color.a);
	EXPECT_EQ(0x280A141Eu, fGraphics.fColorARGB);
	EXPECT_TRUE(fGraphics.GetSmoothing());
}

// With a radius the corners outside the arcs keep their colour on a white
// target, but every opaque black pixel inside the bounds is recoloured,
// including those that were black before the call; the bounds follow the
// matrix.
TEST_F(CurvesTest, RoundedGradientRecoloursEveryBlackPixelInItsBounds)
{
	Use(30, 20, kWhite);
	fGraphics.Translate(5, 2);
	fGraphics.FillGradientRect(0, 0, 20, 10, 6, false, rgb_color{0, 255, 0, 255},
		rgb_color{0, 255, 0, 255});
	EXPECT_EQ(kWhite, At(5, 2));
	EXPECT_EQ(kWhite, At(25, 12));
	EXPECT_EQ(0xFF00FF00, At(15, 7));

	Use(30, 20, kBlack);
	fGraphics.Translate(5, 2);
	fGraphics.FillGradientRect(0, 0, 20, 10, 6, false, rgb_color{0, 255, 0, 255},
		rgb_color{0, 255, 0, 255});
	EXPECT_EQ(BoxPixels({{5, 2, 25, 12}}, 30, 20), Changed());
	EXPECT_EQ(0xFF00FF00, At(5, 2));
}

}	// namespace

}  // namespace qe_graphics_curves_test
