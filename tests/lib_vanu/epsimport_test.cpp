// tests/lib_vanu/epsimport_test.cpp
#include <clocale>
#include <cstdio>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/epsimport.h"
#include "lib_vanu/epssection.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/mesh_text.h"
#include "tests/support/stream_helpers.h"

namespace epsimport_test {

namespace {

// Height handed to each importer here. A box of height h gives a width scale of 240 / (h + 1), and
// a shape stores its line width divided by 240, so both steps of the expected widths below depend
// on this value.
constexpr float kDocHeight = 240.0f;

// Collects what ReadLine delivers until it returns false. An empty string can be a delivered line,
// so the loop goes by the return value and not by the text: blank input gives one empty line,
// empty input gives none.
std::vector<std::string>
SplitLines(const std::string& text)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	EPSSection section(stream);
	std::vector<std::string> lines;
	std::string line;
	while (EPSImporter::ReadLine(section, line))
		lines.push_back(line);
	return lines;
}

// The name becomes part of the generated test name, so it has to be unique within the suite and
// made of letters, digits or underscores.
struct EpsTokenCase {
	const char* name;
	std::string text;
	std::vector<std::string> lines;
};

class EpsReadLine : public ::testing::TestWithParam<EpsTokenCase> {};

TEST_P(EpsReadLine, SplitsAfterTheOperatorWord)
{
	EXPECT_EQ(GetParam().lines, SplitLines(GetParam().text));
}

// A line ends after its operator word, and the blanks before the next operand are dropped. A line
// break between operands stays in the text, as in "10\n20 m", while the CR LF that ends a comment
// is removed. Letters and percent signs inside parentheses count as neither operator nor comment.
INSTANTIATE_TEST_SUITE_P(Texts, EpsReadLine, ::testing::Values(
	EpsTokenCase{"OneOperator", "100 200 m\n", {"100 200 m"}},
	EpsTokenCase{"SeveralOnOneLine", "0 0 m 100 0 l f\n", {"0 0 m", "100 0 l", "f"}},
	EpsTokenCase{"OperandsAcrossLines", "10\n20 m\n", {"10\n20 m"}},
	EpsTokenCase{"CommentToLineEnd", "%%BoundingBox: 0 0 612 792\r\nf\n",
		{"%%BoundingBox: 0 0 612 792", "f"}},
	EpsTokenCase{"CommentAfterOperator", "1 0 0 1 k % cyan 2\n",
		{"1 0 0 1 k", "% cyan 2"}},
	EpsTokenCase{"StringHidesLetters", "(a b %) Tx\n", {"(a b %) Tx"}},
	EpsTokenCase{"StringThenOperator", "(ab) 2 Tj 1 g\n", {"(ab) 2 Tj", "1 g"}},
	EpsTokenCase{"LastLineWithoutBreak", "5 w\nF", {"5 w", "F"}},
	EpsTokenCase{"BlankOnly", "  \t\n", {""}},
	EpsTokenCase{"Empty", "", {}}),
	[](const ::testing::TestParamInfo<EpsTokenCase>& info) { return info.param.name; });

// The length limit cuts a line even in the middle of a number. Nothing is lost at the cut: of 300
// digits, 255 form the first line and the other 45 start the second, which then ends at its
// operator as usual.
TEST(EpsReadLineLength, EndsAfter255Characters)
{
	std::string digits(300, '7');
	std::vector<std::string> lines = SplitLines(digits + " m\n");
	ASSERT_EQ(2u, lines.size());
	EXPECT_EQ(std::string(255, '7'), lines[0]);
	EXPECT_EQ(std::string(45, '7') + " m", lines[1]);
}

// A mesh with auto-cleanup off, as the import keeps it, and its importer.
class EpsOps : public ::testing::Test {
protected:
	void SetUp() override { fMesh.SetAutoCleanup(false); }

	// The importer lives as long as the test, so path, colours, line width, compound depth and
	// drawing state carry over from one call to the next. Several tests rely on this to go on from
	// where an earlier call stopped.
	void Obey(const std::vector<const char*>& lines)
	{
		for (const char* line : lines)
			fImporter.ObeyLine(line);
	}

	int CurveSize(int curveID) { return fMesh.GetCurve(curveID)->GetNumPoints(); }

	QE_Vector2 Pos(int pointID) { return fMesh.GetPoint(pointID)->fPos; }

	// Gives (curve, segment) pairs in the order the shape stores them, so a comparison checks the
	// order as well as the content. Both values are preset to -1, so an edge that GetEdge leaves
	// unset shows up as an impossible index.
	std::vector<std::pair<int, int>> Edges(int shapeID)
	{
		std::vector<std::pair<int, int>> edges;
		M_Shape* shape = fMesh.GetShape(shapeID);
		for (int e = 0; e < shape->GetNumEdges(); e++) {
			int c = -1;
			int s = -1;
			shape->GetEdge(e, &c, &s);
			edges.push_back({c, s});
		}
		return edges;
	}

	// Reads the colour at frame 0 as bytes, which shows the rounding done when the paint operator
	// stored it.
	rgb_color FillOf(int shapeID)
	{
		return fMesh.GetShape(shapeID)->fMyStyle.fFillCol.GetValue(0).AsColorStruct();
	}

	rgb_color LineOf(int shapeID)
	{
		return fMesh.GetShape(shapeID)->fMyStyle.fLineCol.GetValue(0).AsColorStruct();
	}

	// Declared before the importer, which is constructed with its address: members are built in
	// this order and destroyed in reverse, so the mesh exists for the whole life of the importer.
	M_Mesh fMesh;
	EPSImporter fImporter{&fMesh, kDocHeight};
};

void
ExpectColor(rgb_color expected, rgb_color actual)
{
	EXPECT_EQ(expected.r, actual.r);
	EXPECT_EQ(expected.g, actual.g);
	EXPECT_EQ(expected.b, actual.b);
	EXPECT_EQ(expected.a, actual.a);
}

// A fill closes the path by itself. Three points on a closed curve give three segments, the last
// one running from point 2 back to point 0, and no extra point is added for it.
TEST_F(EpsOps, FilledTriangleIsClosedWithCorners)
{
	Obey({"0 0 m", "100 0 l", "100 100 l", "f"});
	ASSERT_EQ(3, fMesh.GetNumPoints());
	ASSERT_EQ(1, fMesh.GetNumCurves());
	M_Curve* curve = fMesh.GetCurve(0);
	EXPECT_TRUE(curve->fClosed);
	ASSERT_EQ(3, curve->GetNumPoints());
	for (int k = 0; k < 3; k++) {
		EXPECT_EQ(k, curve->PointIDAt(k));
		// Straight segments give corner points the small curvature 0.001, where curve segments
		// give SMOOTH.
		EXPECT_FLOAT_EQ(0.001f, curve->GetCurvature(k, 0)) << k;
	}
	EXPECT_FLOAT_EQ(100.0f, Pos(2).x);
	EXPECT_FLOAT_EQ(100.0f, Pos(2).y);
	ASSERT_EQ(1, fMesh.GetNumShapes());
	M_Shape* shape = fMesh.GetShape(0);
	EXPECT_TRUE(shape->fHasFill);
	EXPECT_FALSE(shape->fHasOutline);
	EXPECT_FLOAT_EQ(0.0f, shape->fMyStyle.fLineWidth);
	EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}), Edges(0));
}

TEST_F(EpsOps, StrokedPathStaysOpen)
{
	// Width scale 240 / 480; 4 units wide lines become 2 pixels, 2/240 of the height.
	Obey({"%%BoundingBox: 0 0 612 479", "4 w", "0 0 m", "100 0 l", "100 100 l", "S"});
	ASSERT_EQ(1, fMesh.GetNumCurves());
	EXPECT_FALSE(fMesh.GetCurve(0)->fClosed);
	EXPECT_EQ(3, CurveSize(0));
	ASSERT_EQ(1, fMesh.GetNumShapes());
	M_Shape* shape = fMesh.GetShape(0);
	EXPECT_FALSE(shape->fHasFill);
	EXPECT_TRUE(shape->fHasOutline);
	EXPECT_FLOAT_EQ(2.0f / 240.0f, shape->fMyStyle.fLineWidth);
	// An open curve of three points has just two segments; a third edge here would mean that the
	// stroke had closed the path.
	EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}), Edges(0));
}

// Without a bounding box the width scale stays 1, so a width of 3 is stored as 3 / 240.
TEST_F(EpsOps, FillAndStrokeClosesAndOutlines)
{
	Obey({"3 w", "10 10 m", "20 10 l", "20 20 l", "10 20 l", "b"});
	EXPECT_TRUE(fMesh.GetCurve(0)->fClosed);
	EXPECT_EQ(4, CurveSize(0));
	M_Shape* shape = fMesh.GetShape(0);
	EXPECT_TRUE(shape->fHasFill);
	EXPECT_TRUE(shape->fHasOutline);
	EXPECT_FLOAT_EQ(3.0f / 240.0f, shape->fMyStyle.fLineWidth);
	EXPECT_EQ(4, shape->GetNumEdges());
}

TEST_F(EpsOps, PathEndingOnItsStartIsWeldedNotExtended)
{
	// The fourth point lies on the first. It has to be merged into it rather than kept, or the
	// closed curve would get a fourth segment of zero length.
	Obey({"0 0 m", "100 0 l", "100 100 l", "0 0 l", "F"});
	EXPECT_EQ(3, fMesh.GetNumPoints());
	EXPECT_TRUE(fMesh.GetCurve(0)->fClosed);
	EXPECT_EQ(3, CurveSize(0));
	EXPECT_EQ(3, fMesh.GetShape(0)->GetNumEdges());
}

// Two points enclose no area, so the fill neither closes the curve nor makes a shape. The points
// and the open curve stay in the mesh.
TEST_F(EpsOps, TwoPointPathMakesNoShape)
{
	Obey({"0 0 m", "100 0 l", "f"});
	EXPECT_EQ(2, fMesh.GetNumPoints());
	EXPECT_EQ(0, fMesh.GetNumShapes());
	EXPECT_FALSE(fMesh.GetCurve(0)->fClosed);
}

TEST_F(EpsOps, PaintWithoutPathMakesNoShape)
{
	Obey({"f", "s", "b"});
	EXPECT_EQ(0, fMesh.GetNumShapes());
}

// Between *u and *U the paint operators add to one shape, and the later paint decides its style.
// The first fill is white without an outline; the second replaces that with grey 0.5, which is
// 127.5 and cut to 127, and with a line of 1 - 0, 1 - 0, 1 - 1, which is yellow. The edges of the
// first curve have to survive this.
TEST_F(EpsOps, CompoundPathIsOneShapeWithTheLastColours)
{
	Obey({"*u", "1 g", "0 0 m", "10 0 l", "10 10 l", "f",
		"0.5 g", "0 0 1 0 K", "2 2 m", "4 2 l", "4 4 l", "b", "*U"});
	ASSERT_EQ(2, fMesh.GetNumCurves());
	ASSERT_EQ(1, fMesh.GetNumShapes());
	EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}),
		Edges(0));
	ExpectColor(rgb_color{127, 127, 127, 255}, FillOf(0));
	ExpectColor(rgb_color{255, 255, 0, 255}, LineOf(0));
	EXPECT_TRUE(fMesh.GetShape(0)->fHasOutline);
	EXPECT_EQ(0, fImporter.CompoundDepth());

	Obey({"20 20 m", "30 20 l", "30 30 l", "f"});
	EXPECT_EQ(2, fMesh.GetNumShapes());	// after *U each paint makes its own shape
}

// Surplus *U operators must leave no debt. If the depth fell to -2 here, the following *u *u *U
// would end at -1 instead of 1, and a later compound path would not be recognised as open.
TEST_F(EpsOps, CompoundDepthNeverDropsBelowZero)
{
	Obey({"*U", "*U"});
	EXPECT_EQ(0, fImporter.CompoundDepth());
	Obey({"*u", "*u", "*U"});
	EXPECT_EQ(1, fImporter.CompoundDepth());
}

TEST_F(EpsOps, SeparatePathsMakeSeparateShapes)
{
	Obey({"0 0 m", "10 0 l", "10 10 l", "f", "20 0 m", "30 0 l", "30 10 l", "f"});
	ASSERT_EQ(2, fMesh.GetNumShapes());
	// Edges refer to curves by their number in the whole mesh, so the second shape starts at curve
	// 1, while its segments count from 0 again.
	EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}}), Edges(1));
}

// Ending a path without paint still merges a last point that lies on the first and closes the
// curve, but it makes no shape. Four points are given and three remain.
TEST_F(EpsOps, EndPathWeldsAClosingPoint)
{
	Obey({"0 0 m", "10 0 l", "10 10 l", "0 0 l", "n"});
	EXPECT_EQ(3, fMesh.GetNumPoints());
	EXPECT_TRUE(fMesh.GetCurve(0)->fClosed);
	EXPECT_EQ(0, fMesh.GetNumShapes());

	Obey({"20 0 m", "30 0 l", "30 10 l", "N"});	// open ends stay apart
	EXPECT_EQ(6, fMesh.GetNumPoints());
	EXPECT_FALSE(fMesh.GetCurve(1)->fClosed);
}

// A cubic segment becomes two mesh segments that meet at t = 0.5, where the point is (P0 + 3 P1 +
// 3 P2 + P3) / 8. Here x is (0 + 0 + 300 + 100) / 8 = 50 and y is (0 + 300 + 300 + 0) / 8 = 75.
TEST_F(EpsOps, CurveToAddsTheBezierMidpoint)
{
	Obey({"0 0 m", "0 100 100 100 100 0 c"});
	ASSERT_EQ(3, fMesh.GetNumPoints());
	EXPECT_FLOAT_EQ(0.0f, Pos(0).x);
	EXPECT_FLOAT_EQ(50.0f, Pos(1).x);
	EXPECT_FLOAT_EQ(75.0f, Pos(1).y);
	EXPECT_FLOAT_EQ(100.0f, Pos(2).x);
	EXPECT_FLOAT_EQ(0.0f, Pos(2).y);
	EXPECT_EQ(3, CurveSize(0));
	// The start point was made by m before the segment type was known, so the curve operator has
	// to make it smooth too, not just the two points it adds.
	for (int k = 0; k < 3; k++)
		EXPECT_FLOAT_EQ(SMOOTH, fMesh.GetCurve(0)->GetCurvature(k, 0)) << k;

	// From the last point: (100, 0), (100, -100), (0, -100), (0, 0).
	Obey({"100 -100 0 -100 0 0 C"});
	ASSERT_EQ(5, fMesh.GetNumPoints());
	// The same formula with the current point as P0: x is (100 + 300 + 0 + 0) / 8 = 50 and y is (0
	// - 300 - 300 + 0) / 8 = -75. The second curve extends the same path, hence five points on
	// curve 0.
	EXPECT_FLOAT_EQ(50.0f, Pos(3).x);
	EXPECT_FLOAT_EQ(-75.0f, Pos(3).y);
	EXPECT_EQ(5, CurveSize(0));
}

TEST_F(EpsOps, QuadraticSegmentsMeetTheirMidpoint)
{
	// Quadratic (0, 0), A (30, 60), B (90, 0) at t = 0.5: 0.25 P0 + 0.5 A + 0.25 B.
	Obey({"0 0 m", "30 60 90 0 v", "0 0 m", "30 60 90 0 y"});
	ASSERT_EQ(6, fMesh.GetNumPoints());
	// The second m starts a new path at the same place as the first, and the two starts are not
	// merged, so its points are 3 to 5. Both operators must give the same midpoint: 15 + 22.5 =
	// 37.5 across and 30 up.
	for (int first : {0, 3}) {
		EXPECT_NEAR(37.5f, Pos(first + 1).x, 1e-4) << first;
		EXPECT_NEAR(30.0f, Pos(first + 1).y, 1e-4) << first;
		EXPECT_FLOAT_EQ(90.0f, Pos(first + 2).x);
	}
}

// Without an m there is no current point, and none is assumed at the origin, so these operators
// add nothing.
TEST_F(EpsOps, SegmentsWithoutAStartDoNothing)
{
	Obey({"0 100 100 100 100 0 c", "1 2 3 4 v", "5 5 l"});
	EXPECT_EQ(0, fMesh.GetNumPoints());
}

// An operand that can't be read keeps the value of the operator before it. "oops l" repeats (30,
// 40), and "50 l" replaces x and keeps y at 40. Each still adds a point, even one that lies on its
// predecessor.
TEST_F(EpsOps, MalformedOperandsKeepTheirLastValues)
{
	Obey({"10 20 m", "30 40 l", "oops l", "50 l"});
	ASSERT_EQ(4, fMesh.GetNumPoints());
	EXPECT_FLOAT_EQ(30.0f, Pos(2).x);
	EXPECT_FLOAT_EQ(40.0f, Pos(2).y);
	EXPECT_FLOAT_EQ(50.0f, Pos(3).x);
	EXPECT_FLOAT_EQ(40.0f, Pos(3).y);
}

// Reading stops at the first number that is not finite, so the 5 after "inf" and the 0 after
// "1e39" are not used either and both coordinates stay as they were. 1e39 is a valid decimal but
// beyond the range of a float.
TEST_F(EpsOps, NonFiniteNumbersAreNotTaken)
{
	Obey({"10 20 m", "30 40 l", "inf 5 l", "nan nan l", "1e39 0 l"});
	ASSERT_EQ(5, fMesh.GetNumPoints());
	for (int p = 2; p < 5; p++) {
		EXPECT_FLOAT_EQ(30.0f, Pos(p).x) << p;
		EXPECT_FLOAT_EQ(40.0f, Pos(p).y) << p;
	}
}

TEST_F(EpsOps, UnknownSingleLetterOperatorsAreIgnored)
{
	// "1" ends in a blank and a digit: the operator rule takes the line, so the
	// process-colour comment it would otherwise match has no effect.
	Obey({"%%DocumentProcessColors: Cyan Magenta Yellow 1", "0 0 q", "10 10 z", "% a 5"});
	EXPECT_FALSE(fImporter.IsCMYK());
	EXPECT_EQ(0, fMesh.GetNumPoints());
}

// The scale is checked after all lines have been obeyed, so a case with two boxes shows which of
// them counts.
struct EpsBoxCase {
	const char* name;
	std::vector<const char*> lines;
	float widthScale;
};

class EpsBox : public ::testing::TestWithParam<EpsBoxCase> {};

TEST_P(EpsBox, SetsTheWidthScale)
{
	M_Mesh mesh;
	EPSImporter importer(&mesh, kDocHeight);
	for (const char* line : GetParam().lines)
		importer.ObeyLine(line);
	EXPECT_FLOAT_EQ(GetParam().widthScale, importer.WidthScale());
	// The scale feeds the line width, so a box of no height must not make the width infinite or
	// NaN.
	EXPECT_TRUE(std::isfinite(importer.LineWidth()));
}

// The height is top - bottom + 1: 792 gives 793, and 259 - 20 + 1 = 240 gives a scale of 1. A box
// of no size still counts as 1 high, so the scale is 240. The upside-down box comes to 9 - 10 + 1
// = 0, which can't be divided by, and "(atend)" has no numbers, so both leave the scale as it was.
INSTANTIATE_TEST_SUITE_P(Boxes, EpsBox, ::testing::Values(
	EpsBoxCase{"Letter", {"%%BoundingBox: 0 0 612 792", "1 w"}, 240.0f / 793.0f},
	EpsBoxCase{"AnyCase", {"%%boundingbox: 10 20 110 259"}, 1.0f},
	EpsBoxCase{"ZeroSize", {"%%BoundingBox: 5 5 5 5", "1 w"}, 240.0f},
	EpsBoxCase{"UpsideDownKeepsScale", {"%%BoundingBox: 0 10 0 9", "1 w"}, 1.0f},
	EpsBoxCase{"DeferredKeepsScale",
		{"%%BoundingBox: 0 0 612 479", "%%BoundingBox: (atend)"}, 0.5f},
	EpsBoxCase{"HiResIsNotTheBox", {"%%HiResBoundingBox: 0 0 10 10"}, 1.0f}),
	[](const ::testing::TestParamInfo<EpsBoxCase>& info) { return info.param.name; });

// The width operator works even while drawing is stopped, unlike the path and colour operators, so
// a width set in the setup section holds for the drawing after it.
TEST(EpsWidth, AppliesInsideTheSetupSection)
{
	M_Mesh mesh;
	EPSImporter importer(&mesh, kDocHeight);
	for (const char* line : {"%%BoundingBox: 0 0 100 119", "%%BeginSetup", "3 w"})
		importer.ObeyLine(line);
	EXPECT_FALSE(importer.IsDrawing());
	EXPECT_FLOAT_EQ(6.0f, importer.LineWidth());	// 3 x 240 / 120
}

// Both colours are checked in each case. The one the operator should not touch must keep its
// starting value, black.
struct EpsColorCase {
	const char* name;
	std::vector<const char*> lines;
	float fill[3];
	float line[3];
};

class EpsColor : public ::testing::TestWithParam<EpsColorCase> {};

TEST_P(EpsColor, SetsFillOrLine)
{
	M_Mesh mesh;
	EPSImporter importer(&mesh, kDocHeight);
	for (const char* line : GetParam().lines)
		importer.ObeyLine(line);
	for (int c = 0; c < 3; c++) {
		EXPECT_NEAR(GetParam().fill[c], importer.FillColor()[c], 1e-6) << "fill " << c;
		EXPECT_NEAR(GetParam().line[c], importer.LineColor()[c], 1e-6) << "line " << c;
	}
	// Alpha is no operand of these operators and has to stay opaque.
	EXPECT_FLOAT_EQ(1.0f, importer.FillColor()[3]);
	EXPECT_FLOAT_EQ(1.0f, importer.LineColor()[3]);
}

// The first two of these comments switch the importer to full CMYK. The third, naming Black alone,
// also makes the fourth operand count, which it does not do otherwise.
const char* const kCMYKProcset = "%%+ procset Adobe_cmykcolor 0 0";
const char* const kCMYKColors = "%%DocumentProcessColors: Cyan Magenta Yellow Black";
const char* const kBlackOnly = "%%DocumentProcessColors: Black";

INSTANTIATE_TEST_SUITE_P(Operators, EpsColor, ::testing::Values(
	EpsColorCase{"GreyFill", {"0.5 g"}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
	EpsColorCase{"GreyLine", {"0.25 G"}, {0, 0, 0}, {0.25f, 0.25f, 0.25f}},
	EpsColorCase{"RedWithoutCMYK", {"0 1 1 0 k"}, {1, 0, 0}, {0, 0, 0}},
	EpsColorCase{"RedWithCMYK", {kCMYKProcset, "0 1 1 0 k"}, {1, 0, 0}, {0, 0, 0}},
	EpsColorCase{"BlackIgnoredWithoutCMYK", {"0 0 0 1 k"}, {1, 1, 1}, {0, 0, 0}},
	EpsColorCase{"BlackWithCMYK", {kCMYKColors, "0 0 0 1 K"}, {0, 0, 0}, {0, 0, 0}},
	EpsColorCase{"CMYKMixed", {kCMYKProcset, "0.2 0.4 0.6 0.5 K"}, {0, 0, 0},
		{0.4f, 0.3f, 0.2f}},
	EpsColorCase{"CMYKShortIsRGB", {kCMYKProcset, "0.1 0.2 0.3 k"}, {0.1f, 0.2f, 0.3f},
		{0, 0, 0}},
	EpsColorCase{"BlackOnlyGrey", {kBlackOnly, "0 0 0 0.25 k"}, {0.75f, 0.75f, 0.75f},
		{0, 0, 0}},
	EpsColorCase{"CustomColor", {"0 1 0 0 (Magenta) 0.5 x"}, {1, 0, 1}, {0, 0, 0}},
	EpsColorCase{"CustomLine", {kCMYKProcset, "0 0 1 0 (Yellow) 0 X"}, {0, 0, 0},
		{1, 1, 0}},
	EpsColorCase{"RGBFill", {"0.25 0.5 0.75 Xa"}, {0.25f, 0.5f, 0.75f}, {0, 0, 0}},
	EpsColorCase{"RGBLine", {"0.25 0.5 0.75 XA"}, {0, 0, 0}, {0.25f, 0.5f, 0.75f}},
	EpsColorCase{"CMYKXA", {kCMYKProcset, "0 1 1 0.5 XA"}, {0, 0, 0}, {0.5f, 0, 0}},
	EpsColorCase{"CMYKXAShort", {kCMYKProcset, "0.1 0.2 0.3 Xa"}, {0.1f, 0.2f, 0.3f},
		{0, 0, 0}},
	EpsColorCase{"RGBxx", {"0.3 0.6 0.9 Xx"}, {0.3f, 0.6f, 0.9f}, {0, 0, 0}},
	EpsColorCase{"RGBXX", {"0.3 0.6 0.9 XX"}, {0, 0, 0}, {0.3f, 0.6f, 0.9f}},
	EpsColorCase{"IgnoredWhileNotDrawing", {"%%BeginSetup", "0.5 g", "0.5 G", "1 1 1 XA"},
		{0, 0, 0}, {0, 0, 0}}),
	[](const ::testing::TestParamInfo<EpsColorCase>& info) { return info.param.name; });

// Values are limited to 0 to 1 first and then cut, not rounded, to bytes: 2 gives 255, -1 gives 0,
// and 0.999 x 255 = 254.7 gives 254. Without the limit, 2 and -1 would not fit a byte.
TEST_F(EpsOps, PaintTurnsColoursIntoClampedBytes)
{
	Obey({"0.5 g", "2 -1 0.999 XA", "0 0 m", "1 0 l", "1 1 l", "b"});
	ExpectColor(rgb_color{127, 127, 127, 255}, FillOf(0));
	ExpectColor(rgb_color{255, 0, 254, 255}, LineOf(0));
}

TEST_F(EpsOps, DrawingStopsFromPrologToEndOfSetup)
{
	Obey({"%%BeginProlog", "0 0 m", "1 0 l", "1 1 l", "f", "%%EndProlog",
		"2 0 m", "3 0 l", "3 1 l", "f"});
	// The end of the prolog does not resume drawing; that takes the end of the setup section. So
	// the second triangle is skipped as well as the first.
	EXPECT_FALSE(fImporter.IsDrawing());
	EXPECT_EQ(0, fMesh.GetNumPoints());
	EXPECT_EQ(0, fMesh.GetNumShapes());

	Obey({"%%BEGINSETUP", "4 0 m", "5 0 l", "5 1 l", "f", "%%endsetup",
		"6 0 m", "7 0 l", "7 1 l", "f"});
	EXPECT_TRUE(fImporter.IsDrawing());
	ASSERT_EQ(3, fMesh.GetNumPoints());
	// The first point kept is the one at x = 6, which proves that the three earlier triangles left
	// nothing behind. The section comments are matched in upper, lower and mixed case.
	EXPECT_FLOAT_EQ(6.0f, Pos(0).x);
	EXPECT_EQ(1, fMesh.GetNumShapes());
}

TEST_F(EpsOps, NumbersUseThePointWhateverTheLocale)
{
	const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
	// The name is copied because the string setlocale returns may be overwritten by the next call.
	std::string saved = setlocale(LC_NUMERIC, nullptr);
	bool set = false;
	// Once one name has been accepted, the short circuit skips the rest, so the first installed
	// locale stays set.
	for (const char* name : names)
		set = set || setlocale(LC_NUMERIC, name) != nullptr;
	if (!set)
		GTEST_SKIP() << "no locale with a decimal comma installed";
	Obey({"0.5 0.25 m", "1.5 0.25 l"});
	// Restored before the checks, so a failed assertion can't leave the decimal comma on for later
	// tests. A reader that followed the locale would stop at the point and take 0.5 as 0.
	setlocale(LC_NUMERIC, saved.c_str());
	ASSERT_EQ(2, fMesh.GetNumPoints());
	EXPECT_FLOAT_EQ(0.5f, Pos(0).x);
	EXPECT_FLOAT_EQ(1.5f, Pos(1).x);
}

// The fit, on a mesh of one open curve through the given points.
class EpsFit : public ::testing::Test {
protected:
	// Needs at least two points. AddPoint starts a curve that already has its second point, so
	// that one is moved into place and only the third and later ones are appended.
	void Build(const std::vector<QE_Vector2>& points)
	{
		fMesh.SetAutoCleanup(false);
		QE_Vector2 first = points[0];
		fMesh.AddPoint(first, -1, 0);
		fMesh.GetPoint(1)->SetPos(points[1], 0);
		for (size_t i = 2; i < points.size(); i++)
			fMesh.AppendPoint(points[i], 0);
		fMesh.SetAutoCleanup(true);
	}

	// The current position and the key at frame 0 must agree; a fit that moved just one of them
	// would fail here. It must not leave points selected either.
	void ExpectAt(int pointID, float x, float y)
	{
		M_Point* point = fMesh.GetPoint(pointID);
		EXPECT_NEAR(x, point->fPos.x, 1e-5) << pointID;
		EXPECT_NEAR(y, point->fPos.y, 1e-5) << pointID;
		QE_Vector2 keyed = point->fAnimPos.GetValue(0);
		EXPECT_NEAR(x, keyed.x, 1e-5) << pointID;
		EXPECT_NEAR(y, keyed.y, 1e-5) << pointID;
		EXPECT_FALSE(point->fSelected);
	}

	M_Mesh fMesh;
};

TEST_F(EpsFit, WiderDrawingSpansTwoUnitsAcross)
{
	// 612 x 300 at (100, 50): scale 2 / 612 about the centre (406, 200).
	Build({{100, 50}, {712, 50}, {712, 350}, {406, 200}});
	EPSImporter::FitToFrame(&fMesh);
	ExpectAt(0, -1.0f, -150.0f / 306.0f);
	ExpectAt(1, 1.0f, -150.0f / 306.0f);
	ExpectAt(2, 1.0f, 150.0f / 306.0f);
	ExpectAt(3, 0.0f, 0.0f);
}

// The longer side decides for both axes. The box is 10 x 40, so the scale is 2 / 40 = 0.05 about
// (5, 20): x becomes -5 x 0.05 = -0.25 and y becomes -20 x 0.05 = -1.
TEST_F(EpsFit, TallerDrawingSpansTwoUnitsUp)
{
	Build({{0, 0}, {10, 40}});
	EPSImporter::FitToFrame(&fMesh);
	ExpectAt(0, -0.25f, -1.0f);
	ExpectAt(1, 0.25f, 1.0f);
}

// The box has no extent, so there is no scale to divide by; the points are just moved to the
// centre.
TEST_F(EpsFit, CoincidentPointsGoToTheOrigin)
{
	Build({{7, 7}, {7, 7}, {7, 7}});
	EPSImporter::FitToFrame(&fMesh);
	for (int p = 0; p < 3; p++)
		ExpectAt(p, 0.0f, 0.0f);
}

// Limits that started from fixed values rather than from the points could miss a drawing this far
// out. The scale is 2 / 20 about (2000010, 3000005). At this size floats still hold steps of 0.25,
// so the offsets of 20 and 10 are exact.
TEST_F(EpsFit, FarAwayDrawingIsMeasuredFromItsPoints)
{
	Build({{2e6f, 3e6f}, {2e6f + 20, 3e6f + 10}});
	EPSImporter::FitToFrame(&fMesh);
	ExpectAt(0, -1.0f, -0.5f);
	ExpectAt(1, 1.0f, 0.5f);
}

TEST(EpsFitEmpty, LeavesAnEmptyMeshAlone)
{
	M_Mesh mesh;
	EPSImporter::FitToFrame(&mesh);
	EXPECT_EQ(0, mesh.GetNumPoints());
}

// The progress callback gets no context argument, so its reports go to a global. Tests that look
// at it have to clear it first, as the records of an earlier test would still be there.
std::vector<std::pair<bool, float>> gEpsProgress;

void
RecordEpsProgress(bool finished, float fraction)
{
	gEpsProgress.push_back({finished, fraction});
}

TEST(EpsReadAll, ReportsTheFractionReadAfterEveryLine)
{
	gEpsProgress.clear();
	std::string text = "0 0 m\n10 0 l\n10 10 l\nf\n";	// 23 bytes; lines end at 6, 13, 21, 23
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	M_Mesh mesh;
	mesh.SetAutoCleanup(false);
	EPSImporter importer(&mesh, kDocHeight);
	importer.ReadAll(stream, RecordEpsProgress);
	EXPECT_EQ(1, mesh.GetNumShapes());
	std::vector<float> expected = {6.0f / 23, 13.0f / 23, 21.0f / 23, 1.0f};
	ASSERT_EQ(expected.size(), gEpsProgress.size());
	for (size_t i = 0; i < expected.size(); i++) {
		// ReadAll reports progress only. The final report with finished set comes from the
		// document's import, which still has work to do after the last line.
		EXPECT_FALSE(gEpsProgress[i].first);
		EXPECT_FLOAT_EQ(expected[i], gEpsProgress[i].second) << i;
	}
}

// Random operator soup must leave a mesh whose indices all hold, and a fit
// that stays finite.
TEST(EpsRobustness, RandomOperatorSequencesKeepTheMeshConsistent)
{
	// The repeated l makes longer paths likely, so that some grow to the three points a fill
	// needs.
	const char* ops[] = {"m", "l", "l", "l", "c", "v", "f", "s", "b", "n", "*u", "*U", "F"};
	// A fixed seed repeats the same sequences from run to run, so a failing round can be run
	// again.
	std::mt19937 random(1234);
	for (int round = 0; round < 40; round++) {
		M_Mesh mesh;
		mesh.SetAutoCleanup(false);
		EPSImporter importer(&mesh, kDocHeight);
		std::uniform_int_distribution<int> pick(0, int(sizeof ops / sizeof ops[0]) - 1);
		std::uniform_int_distribution<int> coord(0, 3);	// few values, so points coincide
		for (int step = 0; step < 60; step++) {
			std::string line;
			const char* op = ops[pick(random)];
			int operands = 0;
			// The first letter is enough to choose the operand count. The paint, end and compound
			// operators, the last two starting with an asterisk, take none.
			if (op[0] == 'c')
				operands = 6;
			else if (op[0] == 'v')
				operands = 4;
			else if (op[0] == 'm' || op[0] == 'l')
				operands = 2;
			for (int i = 0; i < operands; i++)
				line += std::to_string(coord(random)) + " ";
			importer.ObeyLine((line + op).c_str());
		}
		// Cleanup comes back on before the fit, the same order as in an import.
		mesh.SetAutoCleanup(true);
		EPSImporter::FitToFrame(&mesh);
		for (int p = 0; p < mesh.GetNumPoints(); p++) {
			M_Point* point = mesh.GetPoint(p);
			ASSERT_TRUE(std::isfinite(point->fPos.x) && std::isfinite(point->fPos.y));
			// A weld must not leave behind a point that no curve uses.
			EXPECT_GT(point->GetNumCurves(), 0);
		}
		for (int s = 0; s < mesh.GetNumShapes(); s++) {
			M_Shape* shape = mesh.GetShape(s);
			for (int e = 0; e < shape->GetNumEdges(); e++) {
				int c = -1;
				int seg = -1;
				shape->GetEdge(e, &c, &seg);
				// These two are fatal, unlike the segment check, because the next statement uses c
				// to look up the curve.
				ASSERT_GE(c, 0);
				ASSERT_LT(c, mesh.GetNumCurves());
				EXPECT_LT(seg, mesh.GetCurve(c)->GetNumSegments()) << "round " << round;
			}
		}
	}
}

}	// namespace

namespace {

std::string
EpsFixture(const char* leaf)
{
	return std::string(VANU_TEST_DATA_DIR) + "/eps/" + leaf;
}

// Reads a fixture into a mesh the way the import does: cleanup off while the
// lines are obeyed, on afterwards.
void
ImportFixture(const char* leaf, M_Mesh& mesh)
{
	QE_FileStream stream;
	// A fatal assertion only leaves this function, so after a failed open the caller goes on with
	// an empty mesh and fails on its own counts.
	ASSERT_EQ(QE_OK, stream.Open(EpsFixture(leaf).c_str(), true));
	mesh.SetAutoCleanup(false);
	EPSImporter importer(&mesh, kDocHeight);
	importer.ReadAll(stream, nullptr);
	mesh.SetAutoCleanup(true);
}

// One row of an expected file, in the order it is read. The two flags are int because fscanf
// writes them with %d, and they are compared as "not 0".
struct EpsExpectedShape {
	int fill[3];
	int line[3];
	int hasFill;
	int hasOutline;
	int edges;
};

// The minimum guards the expected file itself: one that listed no shapes would otherwise agree
// with an import that found none.
struct EpsFixtureCase {
	const char* name;	// of the drawing and its expected file
	int minShapes;
};

class EpsDrawingFixture : public ::testing::TestWithParam<EpsFixtureCase> {};

TEST_P(EpsDrawingFixture, ImportsEveryShapeWithItsColours)
{
	std::string name = GetParam().name;
	FILE* file = fopen(EpsFixture((name + ".expected").c_str()).c_str(), "r");
	ASSERT_NE(nullptr, file);
	int points = 0, curves = 0, shapes = 0;
	ASSERT_EQ(3, fscanf(file, "points %d curves %d shapes %d", &points, &curves, &shapes));
	std::vector<EpsExpectedShape> expected;
	EpsExpectedShape e{};
	// Stops at the end of the file or at the first row without nine numbers. The count from the
	// header is compared afterwards, so a damaged row shows up as a missing shape.
	while (fscanf(file, "%d %d %d %d %d %d %d %d %d", &e.fill[0], &e.fill[1], &e.fill[2],
			&e.line[0], &e.line[1], &e.line[2], &e.hasFill, &e.hasOutline, &e.edges) == 9)
		expected.push_back(e);
	fclose(file);
	ASSERT_EQ(size_t(shapes), expected.size());
	ASSERT_GE(shapes, GetParam().minShapes);

	M_Mesh mesh;
	ImportFixture((name + ".eps").c_str(), mesh);
	EXPECT_EQ(points, mesh.GetNumPoints());
	EXPECT_EQ(curves, mesh.GetNumCurves());
	ASSERT_EQ(shapes, mesh.GetNumShapes());
	for (int s = 0; s < shapes; s++) {
		M_Shape* shape = mesh.GetShape(s);
		const EpsExpectedShape& x = expected[size_t(s)];
		rgb_color fill = shape->fMyStyle.fFillCol.GetValue(0).AsColorStruct();
		rgb_color line = shape->fMyStyle.fLineCol.GetValue(0).AsColorStruct();
		EXPECT_EQ(x.fill[0], fill.r) << "shape " << s;
		EXPECT_EQ(x.fill[1], fill.g) << "shape " << s;
		EXPECT_EQ(x.fill[2], fill.b) << "shape " << s;
		EXPECT_EQ(x.line[0], line.r) << "shape " << s;
		EXPECT_EQ(x.line[1], line.g) << "shape " << s;
		EXPECT_EQ(x.line[2], line.b) << "shape " << s;
		EXPECT_EQ(x.hasFill != 0, shape->fHasFill) << "shape " << s;
		EXPECT_EQ(x.hasOutline != 0, shape->fHasOutline) << "shape " << s;
		EXPECT_EQ(x.edges, shape->GetNumEdges()) << "shape " << s;
	}

	EPSImporter::FitToFrame(&mesh);
	// Starts inside out, so the first point sets all four limits.
	QE_Vector2 min(1e9f, 1e9f), max(-1e9f, -1e9f);
	for (int p = 0; p < mesh.GetNumPoints(); p++) {
		QE_Vector2 pos = mesh.GetPoint(p)->fPos;
		min.Set(std::fmin(min.x, pos.x), std::fmin(min.y, pos.y));
		max.Set(std::fmax(max.x, pos.x), std::fmax(max.y, pos.y));
	}
	EXPECT_NEAR(2.0f, std::fmax(max.x - min.x, max.y - min.y), 1e-5);
	// The two limits of an axis add up to 0 when the drawing is centred on it, whichever side is
	// the longer one.
	EXPECT_NEAR(0.0f, min.x + max.x, 1e-5);
	EXPECT_NEAR(0.0f, min.y + max.y, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Drawings, EpsDrawingFixture, ::testing::Values(
	EpsFixtureCase{"drawing", 300}, EpsFixtureCase{"small", 20}),
	[](const ::testing::TestParamInfo<EpsFixtureCase>& info) { return info.param.name; });

// The mesh a document's import of the fixture makes, as its text.
std::string
ImportedMesh(const char* leaf)
{
	// Goes through the document rather than the bare importer, so finding the PostScript within
	// the file, the layer and the fit are covered too. The text is returned by value, as the
	// document ends with this function.
	VanuDoc doc;
	EXPECT_TRUE(doc.ImportEPS(EpsFixture(leaf).c_str(), nullptr)) << leaf;
	VanuLayer* layer = doc.CurrentLayer();
	if (layer == nullptr || layer->LayerType() != LT_VECTOR)
		return std::string();
	return WrittenMesh(static_cast<MeshLayer*>(layer)->Mesh());
}

// The small drawing beside binary parts that hold NUL bytes and bytes that
// read as drawing operators: a DOS EPS header with a TIFF preview after the
// PostScript, one with a WMF preview before it, one with a binary tail, a
// %%BeginBinary section before the drawing, a binary %%BeginData section
// after a path. Each imports the mesh of the PostScript alone.
class EpsBinaryParts : public ::testing::TestWithParam<const char*> {};

TEST_P(EpsBinaryParts, ImportTheMeshOfThePostScriptAlone)
{
	std::string bytes = ReadRawFile(EpsFixture(GetParam()));
	// Makes sure the fixture still holds binary data; a copy stripped to text would pass without
	// testing anything.
	ASSERT_NE(std::string::npos, bytes.find('\0'));
	std::string plain = ImportedMesh("small.eps");
	// Two failed imports would both give an empty text and compare equal.
	ASSERT_FALSE(plain.empty());	// small.eps itself is checked with the drawings
	EXPECT_EQ(plain, ImportedMesh(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Files, EpsBinaryParts, ::testing::Values("small_tiff.eps",
	"small_wmf.eps", "small_tail.eps", "small_binary.eps", "small_data.eps"),
	[](const ::testing::TestParamInfo<const char*>& info) {
		// Test names can't contain a dot, so the extension is dropped.
		std::string leaf = info.param;
		return leaf.substr(0, leaf.find('.'));
	});

// Many closed paths: each square becomes one closed curve of four corner
// points and one filled shape of four edges, however many came before.
TEST(EpsDrawing, ManyClosedSquaresEachMakeOneClosedCurveAndShape)
{
	// Laid out in 50 rows of 60 at a pitch of 16. The squares are 10 wide, which leaves gaps of 6,
	// so no two share a point and a merge across squares would be wrong.
	const int kSquares = 3000;
	std::string text = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 1000 1000\n"
		"%%BeginSetup\n%%EndSetup\n";
	for (int i = 0; i < kSquares; i++) {
		int x = (i % 60) * 16;
		int y = (i / 60) * 16;
		char lines[160];
		std::snprintf(lines, sizeof lines, "%d %d m\n%d %d l\n%d %d l\n%d %d l\nf\n", x, y,
			x + 10, y, x + 10, y + 10, x, y + 10);
		text += lines;
	}
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.WriteBytes(text.data(), int32_t(text.size()));
	// Writing leaves the stream at its end, so it has to be rewound before it is read.
	stream.Seek(0);
	M_Mesh mesh;
	mesh.SetAutoCleanup(false);
	EPSImporter importer(&mesh, kDocHeight);
	importer.ReadAll(stream, nullptr);
	mesh.SetAutoCleanup(true);
	ASSERT_EQ(4 * kSquares, mesh.GetNumPoints());
	ASSERT_EQ(kSquares, mesh.GetNumCurves());
	ASSERT_EQ(kSquares, mesh.GetNumShapes());
	for (int s = 0; s < kSquares; s++) {
		const M_Curve* curve = mesh.CurveAt(s);
		ASSERT_TRUE(curve->fClosed) << "curve " << s;
		ASSERT_EQ(4, curve->GetNumPoints()) << "curve " << s;
		for (int k = 0; k < 4; k++) {
			int id = curve->PointIDAt(k);
			// Points are numbered in drawing order, so square 2 owns points 8 to 11. A stray or
			// merged point would shift the numbers of all later squares.
			ASSERT_EQ(4 * s + k, id) << "curve " << s;
			M_Point* point = mesh.PointAt(id);
			ASSERT_EQ(1, point->GetNumCurves());
			// The link is checked from the other side as well: the point has to name its curve and
			// its place on it, and belong to no other curve.
			EXPECT_EQ(s, point->CurveIDAt(0));
			EXPECT_EQ(k, point->CurveIndexAt(0));
		}
		EXPECT_EQ(4, mesh.GetShape(s)->GetNumEdges()) << "shape " << s;
	}
}

TEST(EpsDrawing, FileWithoutSetupImportsNothing)
{
	M_Mesh mesh;
	ImportFixture("no_setup.eps", mesh);
	EXPECT_EQ(0, mesh.GetNumPoints());
	EXPECT_EQ(0, mesh.GetNumShapes());
}

TEST(EpsDrawing, ZeroBoxAndOneSpotStayFinite)
{
	M_Mesh mesh;
	ImportFixture("one_spot.eps", mesh);
	ASSERT_EQ(4, mesh.GetNumPoints());
	ASSERT_EQ(1, mesh.GetNumShapes());
	// The zero-size box is 1 unit high: 2 units wide lines become 480 pixels.
	EXPECT_FLOAT_EQ(2.0f, mesh.GetShape(0)->fMyStyle.fLineWidth);
	EPSImporter::FitToFrame(&mesh);
	for (int p = 0; p < 4; p++) {
		// All four points lie on one spot, so the fit has no extent to scale by and moves them to
		// the origin.
		EXPECT_FLOAT_EQ(0.0f, mesh.GetPoint(p)->fPos.x);
		EXPECT_FLOAT_EQ(0.0f, mesh.GetPoint(p)->fPos.y);
	}
}

}	// namespace

namespace {

// Has both sections, so drawing stops and has to resume at the end of the setup before the colour
// and the path are obeyed.
const char* const kEpsTriangle =
	"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\n%%BeginProlog\n%%EndProlog\n"
	"%%BeginSetup\n%%EndSetup\n0.5 g\n0 0 m\n100 0 l\n100 100 l\nf\n%%EOF\n";

// A document, a progress record, and an EPS file written for the test.
class EpsDocImport : public ::testing::Test {
protected:
	void SetUp() override { gEpsProgress.clear(); }

	std::string WriteEps(const char* leaf, const char* text)
	{
		std::string path = TestTempPath(leaf);
		WriteRawFile(path, text);
		return path;
	}

	MeshLayer* Imported(int index)
	{
		VanuLayer* layer = fDoc.Layer(index);
		EXPECT_NE(nullptr, layer);
		// The type is checked before the cast that relies on it. A null layer is reported as -1
		// instead of being dereferenced.
		EXPECT_EQ(LT_VECTOR, layer != nullptr ? layer->LayerType() : -1);
		return static_cast<MeshLayer*>(layer);
	}

	VanuDoc fDoc;
};

// A file that can't be opened gives one finished report at fraction 0, so the receiver still
// learns that the import is over. The document gets no layer and stays unmodified.
TEST_F(EpsDocImport, UnreadableFileOnlyReportsTheEnd)
{
	fDoc.ImportEPS(TestTempPath("missing.eps").c_str(), RecordEpsProgress);
	ASSERT_EQ(1u, gEpsProgress.size());
	EXPECT_TRUE(gEpsProgress[0].first);
	EXPECT_FLOAT_EQ(0.0f, gEpsProgress[0].second);
	EXPECT_EQ(0, fDoc.CountLayers());
	EXPECT_FALSE(fDoc.IsDirty());

	fDoc.ImportEPS(nullptr, nullptr);	// no callback is not an error either
	EXPECT_EQ(0, fDoc.CountLayers());
}

TEST_F(EpsDocImport, NewLayerIsFittedNamedAndCurrent)
{
	fDoc.SetCurFrame(12);
	// The backslash counts as a separator for the layer name, which is therefore "tri.eps", even
	// on a platform where it is an ordinary character in a file name.
	std::string path = WriteEps("art\\tri.eps", kEpsTriangle);
	fDoc.ImportEPS(path.c_str(), RecordEpsProgress);

	ASSERT_EQ(1, fDoc.CountLayers());
	MeshLayer* layer = Imported(0);
	EXPECT_STREQ("tri.eps", layer->Name());
	EXPECT_EQ(layer, fDoc.CurrentLayer());
	EXPECT_TRUE(fDoc.IsDirty());
	EXPECT_EQ(0, layer->QualityFlags() & 0x2);
	EXPECT_FLOAT_EQ(8.0f / 240.0f, layer->fNoiseAmp);
	EXPECT_FLOAT_EQ(32.0f / 240.0f, layer->fNoiseScale);
	// The layer appears at the frame that was current during the import: hidden up to 11 and
	// visible from 12.
	EXPECT_FALSE(layer->fVisibility.GetValue(0));
	EXPECT_FALSE(layer->fVisibility.GetValue(11));
	EXPECT_TRUE(layer->fVisibility.GetValue(12));
	EXPECT_TRUE(layer->Mesh().AutoCleanup());

	// The 100 x 100 triangle about (50, 50), scaled by 2 / 100.
	M_Mesh& mesh = layer->Mesh();
	ASSERT_EQ(3, mesh.GetNumPoints());
	ASSERT_EQ(1, mesh.GetNumShapes());
	float expected[3][2] = {{-1, -1}, {1, -1}, {1, 1}};
	for (int p = 0; p < 3; p++) {
		QE_Vector2 keyed = mesh.GetPoint(p)->fAnimPos.GetValue(0);
		EXPECT_FLOAT_EQ(expected[p][0], keyed.x) << p;
		EXPECT_FLOAT_EQ(expected[p][1], keyed.y) << p;
	}
	ExpectColor(rgb_color{127, 127, 127, 255},
		mesh.GetShape(0)->fMyStyle.fFillCol.GetValue(0).AsColorStruct());

	// The checks below use the second report from the end, so there have to be two.
	ASSERT_GE(gEpsProgress.size(), 2u);
	for (size_t i = 0; i + 1 < gEpsProgress.size(); i++) {
		EXPECT_FALSE(gEpsProgress[i].first);
		EXPECT_GT(gEpsProgress[i].second, 0.0f);
		if (i > 0) {
			// Equal fractions are allowed; going backwards is not.
			EXPECT_GE(gEpsProgress[i].second, gEpsProgress[i - 1].second);
		}
	}
	// The last line read already reaches 1, and the finished report follows separately with the
	// same fraction.
	EXPECT_FLOAT_EQ(1.0f, gEpsProgress[gEpsProgress.size() - 2].second);
	EXPECT_TRUE(gEpsProgress.back().first);
	EXPECT_FLOAT_EQ(1.0f, gEpsProgress.back().second);
}

TEST_F(EpsDocImport, GoesInAfterTheCurrentLayer)
{
	// These layers are handed to the document with AddLayer, and the tests don't delete them.
	VanuLayer* a = new MeshLayer;
	VanuLayer* b = new MeshLayer;
	fDoc.AddLayer(a);
	fDoc.AddLayer(b);
	fDoc.SetCurrentLayer(a);
	fDoc.ImportEPS(WriteEps("tri.eps", kEpsTriangle).c_str(), nullptr);
	ASSERT_EQ(3, fDoc.CountLayers());
	EXPECT_EQ(a, fDoc.Layer(0));
	EXPECT_EQ(fDoc.CurrentLayer(), fDoc.Layer(1));
	EXPECT_EQ(b, fDoc.Layer(2));
}

TEST_F(EpsDocImport, GoesIntoTheGroupOfTheCurrentLayer)
{
	GroupLayer* group = new GroupLayer;
	fDoc.AddLayer(group);
	VanuLayer* a = new MeshLayer;
	VanuLayer* b = new MeshLayer;
	group->AddLayer(a);
	group->AddLayer(b);
	fDoc.SetCurrentLayer(a);
	fDoc.ImportEPS(WriteEps("tri.eps", kEpsTriangle).c_str(), nullptr);
	// The new layer has to go into the group alone. One more layer at the top level would mean
	// that the parent of the current layer was ignored.
	EXPECT_EQ(1, fDoc.CountLayers());
	ASSERT_EQ(3, group->CountLayers());
	EXPECT_EQ(a, group->Layer(0));
	EXPECT_EQ(fDoc.CurrentLayer(), group->Layer(1));
	EXPECT_EQ(group, group->Layer(1)->Parent());
	EXPECT_EQ(&fDoc, group->Layer(1)->Document());
	EXPECT_EQ(b, group->Layer(2));
}

TEST_F(EpsDocImport, WithoutCurrentLayerGoesFirst)
{
	VanuLayer* a = new MeshLayer;
	fDoc.AddLayer(a);
	// Adding a layer does not make it current, which is what sets up this case; the import then
	// has no place to follow and inserts at index 0.
	ASSERT_EQ(nullptr, fDoc.CurrentLayer());
	fDoc.ImportEPS(WriteEps("tri.eps", kEpsTriangle).c_str(), nullptr);
	ASSERT_EQ(2, fDoc.CountLayers());
	EXPECT_EQ(fDoc.CurrentLayer(), fDoc.Layer(0));
	EXPECT_EQ(a, fDoc.Layer(1));
}

// The file can be read, so the finished report has fraction 1, unlike the 0 of a missing file.
// With nothing drawn there must be no empty layer, no change of the current layer and no unsaved
// change.
TEST_F(EpsDocImport, NothingDrawnLeavesTheDocumentAlone)
{
	VanuLayer* a = new MeshLayer;
	fDoc.AddLayer(a);
	fDoc.SetCurrentLayer(a);
	fDoc.ImportEPS(EpsFixture("no_setup.eps").c_str(), RecordEpsProgress);
	EXPECT_EQ(1, fDoc.CountLayers());
	EXPECT_EQ(a, fDoc.CurrentLayer());
	EXPECT_FALSE(fDoc.IsDirty());
	ASSERT_FALSE(gEpsProgress.empty());
	EXPECT_TRUE(gEpsProgress.back().first);
	EXPECT_FLOAT_EQ(1.0f, gEpsProgress.back().second);
}

TEST_F(EpsDocImport, IllustratorDrawingBecomesOneVectorLayer)
{
	fDoc.ImportEPS(EpsFixture("drawing.eps").c_str(), nullptr);
	ASSERT_EQ(1, fDoc.CountLayers());
	MeshLayer* layer = Imported(0);
	EXPECT_STREQ("drawing.eps", layer->Name());
	EXPECT_EQ(320, layer->Mesh().GetNumShapes());
	// There can be more curves than shapes, because a compound path puts several curves into one
	// shape.
	EXPECT_EQ(380, layer->Mesh().GetNumCurves());
}

}	// namespace

}  // namespace epsimport_test
