// tests/lib_vanu/m_mesh_edit_test.cpp
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lib_vanu/animval.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "tests/support/mesh_text.h"
#include "tests/support/script_sink_capture.h"

namespace m_mesh_edit_test {

using Edges = std::vector<std::pair<int, int>>;

// Lists the point ids in the curve's own order, so comparisons also catch a curve that was
// reversed or turned. A null curve gives an empty list rather than a failure, so compare against a
// non-empty list where the curve has to exist.
static std::vector<int>
CurveIDs(M_Mesh& mesh, int curveID)
{
	std::vector<int> ids;
	M_Curve* curve = mesh.GetCurve(curveID);
	for (int k = 0; curve != nullptr && k < curve->GetNumPoints(); k++)
		ids.push_back(curve->PointIDAt(k));
	return ids;
}

// Lists the shape's edges as {curve, segment} pairs in the order the shape stores them. The
// comparisons depend on that order: an edit that keeps the same edges but reorders them fails. A
// null shape gives an empty list.
static Edges
ShapeEdges(M_Mesh& mesh, int shapeID)
{
	Edges edges;
	M_Shape* shape = mesh.GetShape(shapeID);
	for (int e = 0; shape != nullptr && e < shape->GetNumEdges(); e++) {
		int c = -1;
		int s = -1;
		shape->GetEdge(e, &c, &s);
		edges.push_back({c, s});
	}
	return edges;
}

// Every curve position is known to its point and every membership points back.
static void
ExpectConsistent(M_Mesh& mesh)
{
	for (int p = 0; p < mesh.GetNumPoints(); p++) {
		M_Point* point = mesh.GetPoint(p);
		// A point on no curve fails here, so this check suits only meshes whose orphans have been
		// removed.
		EXPECT_GT(point->GetNumCurves(), 0) << "point " << p;
		// A point has one membership for each position it holds, so a curve that passes through it
		// twice gives two, each with its own index.
		for (int m = 0; m < point->GetNumCurves(); m++) {
			M_Curve* curve = mesh.GetCurve(point->CurveIDAt(m));
			// A fatal assertion leaves only this helper; the test that called it carries on.
			ASSERT_NE(nullptr, curve);
			EXPECT_EQ(p, curve->PointIDAt(point->CurveIndexAt(m))) << "point " << p;
		}
	}
	for (int c = 0; c < mesh.GetNumCurves(); c++) {
		M_Curve* curve = mesh.GetCurve(c);
		EXPECT_GE(curve->GetNumPoints(), 2);
		// The reverse direction: the loop above would miss a curve position that its point knows
		// nothing about.
		for (int k = 0; k < curve->GetNumPoints(); k++)
			EXPECT_GE(mesh.GetPoint(curve->PointIDAt(k))->FindMembership(c, k), 0);
	}
}

// An attach id of -1 starts a new curve, which gets two points at the same position at once, since
// a curve here has at least two. Only the second one ends up selected.
TEST(M_MeshAddPoint, NewCurveOfTwoCoincidentPoints)
{
	M_Mesh mesh;
	QE_Vector2 pos(3, 4);
	mesh.AddPoint(pos, -1, 0);
	ASSERT_EQ(2, mesh.GetNumPoints());
	ASSERT_EQ(1, mesh.GetNumCurves());
	EXPECT_FALSE(mesh.GetPoint(0)->fSelected);
	EXPECT_TRUE(mesh.GetPoint(1)->fSelected);
	EXPECT_FLOAT_EQ(3.0f, mesh.GetPoint(1)->fPos.x);
	EXPECT_FLOAT_EQ(4.0f, mesh.GetPoint(0)->fPos.y);
	EXPECT_EQ((std::vector<int>{0, 1}), CurveIDs(mesh, 0));
	ExpectConsistent(mesh);
}

// Adding at frame 12 must leave exactly one key, at 12, in the position and curvature channels of
// both points. A further key at frame 0 would raise the count to 2.
TEST(M_MeshAddPoint, AtALaterFrameTheGeometryIsKeyedOnlyThere)
{
	M_Mesh mesh;
	QE_Vector2 pos(1, 1);
	mesh.AddPoint(pos, -1, 12);
	for (int p = 0; p < 2; p++) {
		AnimVec2& position = mesh.GetPoint(p)->fAnimPos;
		ASSERT_EQ(1, position.CountKeys());
		EXPECT_EQ(12, position.GetKeyWhen(0));
		AnimVal* curvature = mesh.GetCurve(0)->GetCurvatureChannel(p);
		ASSERT_EQ(1, curvature->CountKeys());
		EXPECT_EQ(12, curvature->GetKeyWhen(0));
		EXPECT_FLOAT_EQ(SMOOTH, curvature->GetValue(12));
	}
}

struct AttachCase {
	int attach;
	QE_Vector2 pos;
	std::vector<int> ids;	// the curve afterwards; the new point is 3
};

class M_MeshAttach : public ::testing::TestWithParam<AttachCase> {};

TEST_P(M_MeshAttach, ExtendsOnTheSideTowardsThePosition)
{
	const AttachCase& c = GetParam();
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}}, {CurveText{{0, 1, 2}}})));
	// Set on the attach point before the call, because the new point has to take over its parent.
	mesh.GetPoint(c.attach)->fParent = 5;
	QE_Vector2 pos = c.pos;
	mesh.AddPoint(pos, c.attach, 0);
	EXPECT_EQ(c.ids, CurveIDs(mesh, 0));
	EXPECT_EQ(5, mesh.GetPoint(3)->fParent);
	ExpectConsistent(mesh);
}

// For the inner point 1 at (1, 0) the position decides the side: (1.9, 0.1) lies towards point 2,
// so point 3 goes between 1 and 2, while (0.1, 0.1) lies towards point 0, so it goes between 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Cases, M_MeshAttach, ::testing::Values(
	// The last point appends whatever the direction; the first prepends.
	AttachCase{2, QE_Vector2(-5, 0), {0, 1, 2, 3}},
	AttachCase{0, QE_Vector2(5, 0), {3, 0, 1, 2}},
	AttachCase{1, QE_Vector2(1.9f, 0.1f), {0, 1, 3, 2}},
	AttachCase{1, QE_Vector2(0.1f, 0.1f), {0, 3, 1, 2}}));

TEST(M_MeshAddPoint, AttachingToALonePointStartsACurveThere)
{
	M_Mesh mesh;
	// Turned off before the text is read, since the cleanup removes points that are on no curve
	// and this drawing holds nothing else.
	mesh.SetAutoCleanup(false);
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{7, 8}}, {})));
	QE_Vector2 pos(0, 0);
	mesh.AddPoint(pos, 0, 0);
	// The call writes back through its position argument: the requested (0, 0) gives way to the
	// lone point's (7, 8), and the new point lands there too.
	EXPECT_FLOAT_EQ(7.0f, pos.x);
	ASSERT_EQ(2, mesh.GetNumPoints());
	EXPECT_EQ((std::vector<int>{0, 1}), CurveIDs(mesh, 0));
	EXPECT_FLOAT_EQ(8.0f, mesh.GetPoint(1)->fPos.y);
}

TEST(M_MeshAddPoint, SplittingASegmentFixesShapesGroupsAndWidth)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {2, 0}, {2, 2}}, {CurveText{{0, 1, 2}}},
		{ShapeText{{{0, 0}, {0, 1}}}}, {GroupText{"ab", {0, 1}}, GroupText{"bc", {1, 2}}})));
	mesh.GetPoint(0)->fWidth.SetValue(0, 0.2f);
	mesh.GetPoint(0)->fWidth.SetWhen(0);
	mesh.GetPoint(1)->fWidth.SetValue(0, 0.4f);
	mesh.GetPoint(1)->fWidth.SetWhen(0);
	// This overload takes a curve, a segment and a frame. The new point 3 halves segment 0, so its
	// width is midway between the ends: (0.2 + 0.4) / 2 = 0.3.
	mesh.AddPoint(QE_Vector2(1, 0), 0, 0, 0);
	EXPECT_EQ((std::vector<int>{0, 3, 1, 2}), CurveIDs(mesh, 0));
	EXPECT_NEAR(0.3f, mesh.GetPoint(3)->fWidth.GetValue(0), 1e-6f);
	// The new point joins a group only if both ends of the split segment are in it: "ab" holds 0
	// and 1, while "bc" holds only 1.
	EXPECT_TRUE(mesh.GetGroup(0)->Contains(3));
	EXPECT_FALSE(mesh.GetGroup(1)->Contains(3));
	// Old segment 1 moved up to 2 and keeps its place in the list; the second half of the split
	// segment, now segment 1, is added at the end.
	EXPECT_EQ((Edges{{0, 0}, {0, 2}, {0, 1}}), ShapeEdges(mesh, 0));
	ExpectConsistent(mesh);
}

TEST(M_MeshAddPoint, AppendPointContinuesALoneStartOrTheLastCurve)
{
	M_Mesh mesh;
	mesh.AppendPoint(QE_Vector2(1, 1), 0);	// nothing to append to
	EXPECT_EQ(0, mesh.GetNumPoints());
	mesh.AddLonePoint(QE_Vector2(0, 0));
	// The first append turns the lone point into a curve of two and clears the pending mark; the
	// next one extends that curve. Unlike attaching to a lone point with AddPoint, the new point
	// stays at the position given.
	mesh.AppendPoint(QE_Vector2(1, 0), 0);
	mesh.AppendPoint(QE_Vector2(2, 0), 0);
	EXPECT_EQ((std::vector<int>{0, 1, 2}), CurveIDs(mesh, 0));
	EXPECT_FLOAT_EQ(1.0f, mesh.GetPoint(1)->fPos.x);
	EXPECT_FALSE(mesh.fLonePending);
	ExpectConsistent(mesh);
}

TEST(M_MeshWeld, FirstOntoLastClosesTheCurveAndKeepsShapes)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}},
		{CurveText{{0, 1, 2, 3}}}, {ShapeText{{{0, 0}, {0, 1}, {0, 2}}}})));
	// Point 0 merges into 3 and disappears, so old points 1, 2 and 3 become 0, 1 and 2.
	ASSERT_TRUE(mesh.WeldPoints(0, 3, 0));
	ASSERT_EQ(1, mesh.GetNumCurves());
	EXPECT_TRUE(mesh.GetCurve(0)->fClosed);
	EXPECT_EQ((std::vector<int>{0, 1, 2}), CurveIDs(mesh, 0));
	// 0-1 became the closing segment 2 (old 3 to old 1); the others moved down.
	EXPECT_EQ((Edges{{0, 2}, {0, 0}, {0, 1}}), ShapeEdges(mesh, 0));
	ExpectConsistent(mesh);
}

// Here the point that goes has the highest id, so no other id moves. Segment 2 ran from 2 to 3 and
// now runs from 2 to 0, which keeps its number and leaves the shape's edges as they were.
TEST(M_MeshWeld, LastOntoFirstKeepsTheFinalSegmentAsTheClosingOne)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}},
		{CurveText{{0, 1, 2, 3}}}, {ShapeText{{{0, 0}, {0, 1}, {0, 2}}}})));
	ASSERT_TRUE(mesh.WeldPoints(3, 0, 0));
	EXPECT_TRUE(mesh.GetCurve(0)->fClosed);
	EXPECT_EQ((std::vector<int>{0, 1, 2}), CurveIDs(mesh, 0));
	EXPECT_EQ((Edges{{0, 0}, {0, 1}, {0, 2}}), ShapeEdges(mesh, 0));
	ExpectConsistent(mesh);
}

TEST(M_MeshWeld, RefusesATwoPointCurveAndAPointOntoItself)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {5, 5}, {6, 5}, {7, 5}},
		{CurveText{{0, 1}}, CurveText{{2, 3, 4}}})));
	std::string before = WrittenMesh(mesh);
	// Three refusals: the two ends of a two-point curve, a point onto itself, and id 5 where the
	// ids end at 4. The written text is compared afterwards to show that none of them left a
	// partial change.
	EXPECT_FALSE(mesh.WeldPoints(0, 1, 0));
	EXPECT_FALSE(mesh.WeldPoints(2, 2, 0));
	EXPECT_FALSE(mesh.WeldPoints(0, 5, 0));
	EXPECT_TRUE(reports.Contains("M_Mesh:WeldPoints - out of range"));
	EXPECT_EQ(before, WrittenMesh(mesh));
}

// One weld between an end of curve {0, 1, 2} and an end of curve {3, 4, 5, 6}, with the numbering
// expected afterwards. The edge lists are in stored order, so a reversed curve shows up as falling
// segment numbers.
struct WeldCurvesCase {
	int from;
	int to;
	std::vector<int> ids;	// the joined curve, after from's id is gone
	Edges first;			// shape on the 3-point curve
	Edges second;			// shape on the 4-point curve
};

class M_MeshWeldCurves : public ::testing::TestWithParam<WeldCurvesCase> {};

TEST_P(M_MeshWeldCurves, JoinsTwoOpenCurvesIntoANewOne)
{
	const WeldCurvesCase& c = GetParam();
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText(
		{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
		{CurveText{{0, 1, 2}}, CurveText{{3, 4, 5, 6}}},
		{ShapeText{{{0, 0}, {0, 1}}}, ShapeText{{{1, 0}, {1, 1}, {1, 2}}}})));
	ASSERT_TRUE(mesh.WeldPoints(c.from, c.to, 0));
	ASSERT_EQ(1, mesh.GetNumCurves());
	EXPECT_EQ(6, mesh.GetNumPoints());
	EXPECT_FALSE(mesh.GetCurve(0)->fClosed);
	EXPECT_EQ(c.ids, CurveIDs(mesh, 0));
	ASSERT_EQ(2, mesh.GetNumShapes());
	EXPECT_EQ(c.first, ShapeEdges(mesh, 0));
	EXPECT_EQ(c.second, ShapeEdges(mesh, 1));
	ExpectConsistent(mesh);
}

// In the first case point 3 goes and 4, 5, 6 become 3, 4, 5; the second curve's segments follow
// the first's two, so 0, 1, 2 become 2, 3, 4. In the second case point 6 goes and no id moves. The
// first curve's segments 0 and 1 swap, and the second's 0, 1, 2 become 4, 3, 2.
INSTANTIATE_TEST_SUITE_P(Ends, M_MeshWeldCurves, ::testing::Values(
	// The second curve's first point onto the first curve's last point.
	WeldCurvesCase{3, 2, {0, 1, 2, 3, 4, 5}, {{0, 0}, {0, 1}}, {{0, 2}, {0, 3}, {0, 4}}},
	// Its last point onto the first curve's first point: both run backwards.
	WeldCurvesCase{6, 0, {2, 1, 0, 5, 4, 3}, {{0, 1}, {0, 0}}, {{0, 4}, {0, 3}, {0, 2}}}));

// Welding an inner point does not close or shorten the curve. Positions 0, 1, 2, 3 now hold old
// points 0, 3, 2, 3, and with old point 1 gone these are numbered 0, 2, 1, 2. The merged point
// therefore has two memberships on one curve.
TEST(M_MeshWeld, AnInnerPointMergesIntoTheOther)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {3, 0}},
		{CurveText{{0, 1, 2, 3}}})));
	ASSERT_TRUE(mesh.WeldPoints(1, 3, 0));
	EXPECT_EQ(3, mesh.GetNumPoints());
	EXPECT_EQ((std::vector<int>{0, 2, 1, 2}), CurveIDs(mesh, 0));
	EXPECT_EQ(2, mesh.GetPoint(2)->GetNumCurves());
	ExpectConsistent(mesh);
}

TEST(M_MeshDeletePoint, RenumbersCurvesShapesAndGroups)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}},
		{CurveText{{0, 1, 2, 3}}, CurveText{{3, 4}}},
		{ShapeText{{{0, 0}, {0, 1}, {0, 2}}}}, {GroupText{"g", {1, 3, 4}}})));
	// Ids above 1 move down by one in both curves and in the group, whose {1, 3, 4} becomes {2,
	// 3}. The curve loses a position, so the shape goes from three edges to two.
	mesh.DeletePoint(1);
	EXPECT_EQ((std::vector<int>{0, 1, 2}), CurveIDs(mesh, 0));
	EXPECT_EQ((std::vector<int>{2, 3}), CurveIDs(mesh, 1));
	EXPECT_EQ((Edges{{0, 0}, {0, 1}}), ShapeEdges(mesh, 0));
	ASSERT_EQ(2, mesh.GetGroup(0)->GetNumPoints());
	EXPECT_EQ(2, mesh.GetGroup(0)->PointIDAt(0));
	ExpectConsistent(mesh);

	// Four points are left, with ids 0 to 3, so the id that was valid before the first deletion is
	// now out of range.
	mesh.DeletePoint(4);
	EXPECT_TRUE(reports.Contains("M_Mesh:DeletePoint - out of range"));
	mesh.DeletePoint(3);	// the two-point curve goes with it
	EXPECT_EQ(1, mesh.GetNumCurves());
	// Point 2 was on the deleted curve as well, but it stays because curve 0 still uses it.
	EXPECT_EQ(3, mesh.GetNumPoints());
	ExpectConsistent(mesh);
}

TEST(M_MeshDeleteEdge, InnerSegmentSplitsAnOpenCurve)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
		{CurveText{{0, 1, 2, 3, 4}, false, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}}},
		{ShapeText{{{0, 3}}, false, true}})));
	// Segment 1 joins points 1 and 2, so the curve splits between them and no point is lost. The
	// shape goes as well, although its only edge was on segment 3.
	mesh.DeleteEdge(0, 1, 0);
	EXPECT_EQ(0, mesh.GetNumShapes());
	ASSERT_EQ(2, mesh.GetNumCurves());
	EXPECT_EQ((std::vector<int>{0, 1}), CurveIDs(mesh, 0));
	EXPECT_EQ((std::vector<int>{2, 3, 4}), CurveIDs(mesh, 1));
	// Curvatures move with their points: position 1 of the new curve was position 3 of the old
	// one, which had 0.4.
	EXPECT_FLOAT_EQ(0.4f, mesh.GetCurve(1)->GetCurvature(1, 0));
	ExpectConsistent(mesh);
}

struct DeleteEdgeCase {
	int segment;
	std::vector<int> ids;	// of curve 0 afterwards (empty: it is gone)
	int shapesLeft;
};

class M_MeshDeleteEdgeEnds : public ::testing::TestWithParam<DeleteEdgeCase> {};

// Deleting an end segment leaves its outer point on no curve, and that point goes too. The only
// shape is on the other curve, so it survives in both cases.
TEST_P(M_MeshDeleteEdgeEnds, EndSegmentsShortenTheCurve)
{
	const DeleteEdgeCase& c = GetParam();
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {9, 9}, {9, 8}},
		{CurveText{{0, 1, 2}}, CurveText{{3, 4}}}, {ShapeText{{{1, 0}}, false, true}})));
	mesh.DeleteEdge(0, c.segment, 0);
	EXPECT_EQ(c.ids, CurveIDs(mesh, 0));
	EXPECT_EQ(c.shapesLeft, mesh.GetNumShapes());
	ExpectConsistent(mesh);
}

INSTANTIATE_TEST_SUITE_P(Open, M_MeshDeleteEdgeEnds, ::testing::Values(
	DeleteEdgeCase{0, {0, 1}, 1},	// point 0 goes, so the ids move down
	DeleteEdgeCase{1, {0, 1}, 1}));

// Without its only segment the curve goes, along with both its points. The second curve then
// becomes curve 0 and its points 2 and 3 become 0 and 1, which is why the ids look unchanged.
TEST(M_MeshDeleteEdge, TwoPointCurveGoesEntirely)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {3, 0}},
		{CurveText{{0, 1}}, CurveText{{2, 3}}})));
	mesh.DeleteEdge(0, 0, 0);
	ASSERT_EQ(1, mesh.GetNumCurves());
	EXPECT_EQ((std::vector<int>{0, 1}), CurveIDs(mesh, 0));
	EXPECT_EQ(2, mesh.GetNumPoints());
}

// A closed curve of four points, whose segment 3 closes it from point 3 back to 0. One shape uses
// segments 0 and 1, the other only the closing segment, so the tests can tell which shapes a
// deletion takes.
class M_MeshDeleteEdgeClosed : public ::testing::Test {
protected:
	void SetUp() override
	{
		// A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
		// curve being there.
		ASSERT_TRUE(ReadMeshText(fMesh, MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}},
			{CurveText{{0, 1, 2, 3}, true}},
			{ShapeText{{{0, 0}, {0, 1}}}, ShapeText{{{0, 3}}, false, true}})));
	}

	M_Mesh fMesh;
};

// Without the closing segment the curve simply opens: the points keep their order and segments 0
// to 2 their numbers, so the shape on 0 and 1 is still valid.
TEST_F(M_MeshDeleteEdgeClosed, ClosingSegmentTakesOnlyItsShapes)
{
	fMesh.DeleteEdge(0, 3, 0);
	EXPECT_FALSE(fMesh.GetCurve(0)->fClosed);
	EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), CurveIDs(fMesh, 0));
	ASSERT_EQ(1, fMesh.GetNumShapes());
	EXPECT_EQ((Edges{{0, 0}, {0, 1}}), ShapeEdges(fMesh, 0));
}

// Deleting segment 1, between points 1 and 2, makes the open curve start at 2 and end at 1. No
// point goes, but every position shifts, and both shapes go, even the one that used only segment
// 3.
TEST_F(M_MeshDeleteEdgeClosed, OtherSegmentOpensAndTurnsTheCurve)
{
	fMesh.DeleteEdge(0, 1, 0);
	EXPECT_EQ(0, fMesh.GetNumShapes());
	EXPECT_FALSE(fMesh.GetCurve(0)->fClosed);
	EXPECT_EQ((std::vector<int>{2, 3, 0, 1}), CurveIDs(fMesh, 0));
	ExpectConsistent(fMesh);
}

TEST(M_MeshAdjacency, ClosedCurvesJoinLastAndFirst)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 5}, {6, 6}},
		{CurveText{{0, 1, 2}, true}, CurveText{{3, 4, 5}}})));
	EXPECT_TRUE(mesh.ArePointsAdjacent(2, 0));
	EXPECT_TRUE(mesh.ArePointsAdjacent(0, 2));
	// Points 5 and 3 are the last and first of an open curve, so no segment joins them.
	EXPECT_FALSE(mesh.ArePointsAdjacent(5, 3));
	EXPECT_TRUE(mesh.ArePointsAdjacent(4, 5));
	EXPECT_FALSE(mesh.ArePointsAdjacent(0, 3));
}

TEST(M_MeshDangling, LoopWithATailMarksOnlyTheTail)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 2}, {3, 3}},
		{CurveText{{0, 1, 2, 3}, true}, CurveText{{2, 4, 5}}})));
	mesh.MarkDanglingPoints(false);
	const bool dangling[] = {false, false, false, false, true, true};
	for (int p = 0; p < 6; p++)
		EXPECT_EQ(dangling[p], mesh.GetPoint(p)->fDangling) << p;
	// This segment runs from the unmarked junction 2 to the marked point 4: one dangling end is
	// enough.
	EXPECT_TRUE(mesh.GetCurve(1)->IsSegmentDangling(0));
	EXPECT_FALSE(mesh.GetCurve(0)->IsSegmentDangling(0));

	// An unselected loop point spreads along the loop up to the junction.
	mesh.SelectAll();
	mesh.GetPoint(0)->fSelected = false;
	// Unselected points now start a spreading too. From point 0 the mark reaches 1 and 3 but stops
	// before 2, where the tail joins the loop.
	mesh.MarkDanglingPoints(true);
	const bool spread[] = {true, true, false, true, true, true};
	for (int p = 0; p < 6; p++)
		EXPECT_EQ(spread[p], mesh.GetPoint(p)->fDangling) << p;
}

// The marks spread along each run of points once, however many of its points
// start a spreading: a long open curve, from its two ends or, with the
// unselected points, from each of its points.
TEST(M_MeshDangling, MarkingGrowsLinearlyWithThePoints)
{
	const int sizes[] = {1000, 10000};
	for (bool unselectedToo : {false, true}) {
		double perPoint[2] = {0.0, 0.0};
		for (int i = 0; i < 2; i++) {
			std::vector<std::pair<float, float>> positions;
			CurveText curve;
			for (int p = 0; p < sizes[i]; p++) {
				positions.push_back({float(p), 0.0f});
				curve.ids.push_back(p);
			}
			M_Mesh mesh;
			ASSERT_TRUE(ReadMeshText(mesh, MeshText(positions, {curve})));
			// Read after the mesh is loaded, so that only the marking's own lookups are counted.
			uint64_t before = mesh.CountPointLookups();
			mesh.MarkDanglingPoints(unselectedToo);
			perPoint[i] = double(mesh.CountPointLookups() - before) / sizes[i];
			// Both ends are far from the middle point, so its mark shows that the run was really
			// covered and the low count does not come from stopping early.
			EXPECT_TRUE(mesh.PointAt(sizes[i] / 2)->fDangling) << unselectedToo;
		}
		// Allows a quarter more plus one lookup: 4 per point at 1,000 points permits 6 at 10,000,
		// whereas a quadratic marking would need about 40.
		EXPECT_LE(perPoint[1], perPoint[0] * 1.25 + 1.0) << "unselected too " << unselectedToo
			<< ": " << perPoint[0] << " lookups per point at 1,000, " << perPoint[1]
			<< " at 10,000";
	}
}

// From a first point on only those points are marked afresh: the ones before
// keep whatever marks they had, right or wrong.
TEST(M_MeshDangling, FromAFirstPointOnlyTheLaterPointsAreMarked)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {5, 5}, {6, 5}, {6, 6}},
		{CurveText{{0, 1}}, CurveText{{2, 3, 4}}})));
	for (int p = 0; p < 5; p++)
		mesh.GetPoint(p)->fDangling = p == 3;	// stale: 0 and 1 should be, 3 should not
	mesh.MarkDanglingPoints(false, 2);
	const bool marks[] = {false, false, true, true, true};
	for (int p = 0; p < 5; p++)
		EXPECT_EQ(marks[p], mesh.GetPoint(p)->fDangling) << p;
	mesh.MarkDanglingPoints(false, 0);
	for (int p = 0; p < 5; p++)
		EXPECT_TRUE(mesh.GetPoint(p)->fDangling) << p;
}

// With a cleanup start the orphans before it stay; the ones after it go.
TEST(M_MeshCleanup, AStartLeavesTheEarlierOrphansAlone)
{
	M_Mesh mesh;
	// Off while reading, so that both orphans are still there when the start is set.
	mesh.SetAutoCleanup(false);
	// Points 0 and 3 are on no curve, one before the start and one after it.
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {3, 0}},
		{CurveText{{1, 2}}})));
	ASSERT_EQ(4, mesh.GetNumPoints());
	// Has to come before the cleanup is turned on, because turning it on removes orphans at once
	// and would take point 0 as well.
	mesh.SetCleanupStart(1, 0, 0);
	mesh.SetAutoCleanup(true);
	ASSERT_EQ(3, mesh.GetNumPoints());
	EXPECT_EQ(0, mesh.GetPoint(0)->GetNumCurves());
	// Point 2 is still the one at x = 2, so the orphan removed was the later one, at x = 3.
	EXPECT_FLOAT_EQ(2.0f, mesh.GetPoint(2)->fPos.x);
	mesh.SetCleanupStart(0, 0, 0);
	// With the start back at 0 the earlier orphan goes too, and old point 1, at x = 1, becomes
	// point 0.
	mesh.RemoveOrphans();
	ASSERT_EQ(2, mesh.GetNumPoints());
	ExpectConsistent(mesh);
	EXPECT_FLOAT_EQ(1.0f, mesh.GetPoint(0)->fPos.x);
}

TEST(M_MeshEdits, IndexErrorsReportAndChangeNothing)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}}, {CurveText{{0, 1, 2}}})));
	std::string before = WrittenMesh(mesh);
	QE_Vector2 pos(5, 5);
	mesh.AddPoint(pos, 3, 0);
	// Of the negative ids only -1 means a new curve; -2 is an error.
	mesh.AddPoint(pos, -2, 0);
	mesh.AddPoint(pos, 1, 0, 0);	// no curve 1
	mesh.AddPoint(pos, 0, 2, 0);	// an open curve of 3 has segments 0 and 1
	// One report for each of the four calls above, so neither overload fails silently or reports
	// twice.
	EXPECT_EQ(4, reports.Count());
	EXPECT_TRUE(reports.Contains("M_Mesh:AddPoint - out of range"));
	EXPECT_FALSE(mesh.ArePointsAdjacent(0, 3));
	mesh.DeleteEdge(0, 3, 0);
	mesh.DeleteEdge(1, 0, 0);
	EXPECT_TRUE(reports.Contains("M_Mesh:ArePointsAdjacent - out of range"));
	EXPECT_TRUE(reports.Contains("M_Mesh:DeleteEdge - out of range"));
	// Compares the whole written mesh, so a change made before an index was rejected would show up
	// here.
	EXPECT_EQ(before, WrittenMesh(mesh));
}

}  // namespace m_mesh_edit_test
