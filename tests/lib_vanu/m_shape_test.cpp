// tests/lib_vanu/m_shape_test.cpp
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "tests/support/mesh_text.h"
#include "tests/support/script_sink_capture.h"

namespace m_shape_test {

using Edges = std::vector<std::pair<int, int>>;

// Exercises how a shape keeps its list of (curve, segment) edges in step with the curves: when
// points enter or leave a curve, when edges are replaced, deleted or validated, and when bounds
// are taken from them. EdgesOf turns a shape into a vector of pairs, so a test compares a whole
// list at once, order included. Cases that need real curves read a mesh from text and add a shape
// to it; plain list handling uses a shape without a mesh.
static Edges
EdgesOf(const M_Shape& shape)
{
	Edges edges;
	for (int e = 0; e < shape.GetNumEdges(); e++) {
		int c = -1;
		int s = -1;
		shape.GetEdge(e, &c, &s);
		edges.push_back({c, s});
	}
	return edges;
}

struct FixupCase {
	const char* name;
	int points;
	bool closed;
	Edges before;
	bool insert;	// PointInserted, else PointDeleted
	// For an insertion, the index the new point takes; for a deletion, the index the removed point
	// had.
	int pos;
	Edges after;
};

class M_ShapeFixup : public ::testing::TestWithParam<FixupCase> {};

TEST_P(M_ShapeFixup, EdgesFollowTheCurve)
{
	const FixupCase& c = GetParam();
	std::vector<std::pair<float, float>> points;
	CurveText curve{{}, c.closed};
	for (int p = 0; p < c.points; p++) {
		points.push_back({float(p), float(p % 2)});
		curve.ids.push_back(p);
	}
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText(points, {curve})));
	M_Shape* shape = new M_Shape(0);
	mesh.AddShape(shape);
	for (auto& e : c.before)
		shape->AddEdge(e.first, e.second);
	// The mesh's curve keeps its points; only the shape's edge numbers change. Inserting at 4
	// splits segment 3: it stays 3, the old 4 becomes 5, and the second half, 4, goes to the end
	// of the list.
	if (c.insert)
		shape->PointInserted(0, c.pos);
	else
		shape->PointDeleted(0, c.pos);
	EXPECT_EQ(c.after, EdgesOf(*shape));
}

INSTANTIATE_TEST_SUITE_P(Cases, M_ShapeFixup, ::testing::Values(
	FixupCase{"SplitInTheMiddle", 6, false, {{0, 3}, {0, 4}}, true, 4,
		{{0, 3}, {0, 5}, {0, 4}}},
	FixupCase{"InsertBeforeEverything", 4, false, {{0, 0}, {0, 2}}, true, 0, {{0, 1}, {0, 3}}},
	// In front of the first point of a closed curve: the closing segment is
	// split into (old last, new) and (new, old first).
	FixupCase{"SplitTheClosingSegment", 4, true, {{0, 3}, {0, 1}}, true, 0,
		{{0, 4}, {0, 2}, {0, 0}}},
	FixupCase{"DeleteTheLastOfAnOpenCurve", 5, false, {{0, 3}, {0, 1}}, false, 4, {{0, 1}}},
	FixupCase{"DeleteInAClosedCurve", 5, true, {{0, 2}, {0, 3}, {0, 1}}, false, 2,
		{{0, 2}, {0, 1}}},
	FixupCase{"DeleteTheFirstOfAClosedCurve", 4, true, {{0, 0}, {0, 3}}, false, 0, {{0, 2}}}),
	[](const ::testing::TestParamInfo<FixupCase>& info) { return info.param.name; });

TEST(M_Shape, ReplaceEdgeChangesOnlyTheFirstMatch)
{
	M_Shape shape(0);
	shape.AddEdge(1, 2);
	shape.AddEdge(1, 2);
	shape.ReplaceEdge(1, 2, 4, 0);
	EXPECT_EQ((Edges{{4, 0}, {1, 2}}), EdgesOf(shape));
}

TEST(M_Shape, EdgeListGrowsAndReportsBadIndices)
{
	ScriptSinkCapture reports;
	M_Shape shape(0);
	EXPECT_EQ(8, shape.EdgeCapacity());
	for (int e = 0; e < 9; e++)
		shape.AddEdge(0, e);
	// The first eight edges fill the initial capacity and the ninth doubles it.
	EXPECT_EQ(16, shape.EdgeCapacity());
	int c = 77;
	int s = 77;
	shape.GetEdge(9, &c, &s);
	// A failed GetEdge leaves its outputs alone, so the 77 must survive.
	EXPECT_EQ(77, c);
	shape.DeleteEdge(-1);
	EXPECT_TRUE(reports.Contains("M_Shape::GetEdge - out of range"));
	EXPECT_TRUE(reports.Contains("M_Shape:DeleteEdge - out of range"));
	shape.DeleteEdge(0);
	// Deleting edge 0 moves the last edge from index 8 to 7, with its segment number still 8.
	shape.GetEdge(8 - 1, &c, &s);
	EXPECT_EQ(8, s);
	EXPECT_EQ(8, shape.GetNumEdges());
}

TEST(M_Shape, NewShapeDefaults)
{
	M_Shape shape(5);
	EXPECT_TRUE(shape.fHasFill);
	EXPECT_FALSE(shape.fHasOutline);
	EXPECT_TRUE(shape.fFillAllowed);
	EXPECT_FALSE(shape.fMyStyle.fDefineFillCol);
	EXPECT_FALSE(shape.fMyStyle.fDefineLineWidth);
	EXPECT_FALSE(shape.fMyStyle.fDefineLineCol);
	EXPECT_EQ(5, shape.fMyStyle.fFillCol.GetWhen());
	EXPECT_EQ(0, shape.GetNumEdges());
}

TEST(M_Shape, ValidateEdgesDropsWhatNamesNothing)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {4, 0}, {4, 3}}, {CurveText{{0, 1, 2}}})));
	M_Shape* shape = new M_Shape(0);
	mesh.AddShape(shape);
	for (auto& e : Edges{{0, 0}, {1, 0}, {0, 3}, {-1, 0}, {0, -1}, {0, 2}})
		shape->AddEdge(e.first, e.second);
	shape->ValidateEdges();
	// Segment 2 stays because it is still an index into the three-point curve; 3 is past it, and
	// curve 1, curve -1 and segment -1 do not exist.
	EXPECT_EQ((Edges{{0, 0}, {0, 2}}), EdgesOf(*shape));
}

TEST(M_Shape, BoundsCoverTheControlPoints)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {4, 0}, {4, 3}}, {CurveText{{0, 1, 2}}})));
	M_Shape* shape = new M_Shape(0);
	mesh.AddShape(shape);
	QE_Vector2 min, max;
	shape->GetBounds(&min, &max);
	// Without edges the box is inverted, with min far above max, so an empty shape can't be
	// mistaken for one at the origin.
	EXPECT_FLOAT_EQ(1e6f, min.x);
	EXPECT_FLOAT_EQ(-1e6f, max.y);
	shape->AddEdge(0, 1);
	shape->GetBounds(&min, &max);
	// Segment 1's handles: (4, 0) + (0.8, 0.6) * 0.9 and (4, 3) + (0, -0.9).
	EXPECT_FLOAT_EQ(4.0f, min.x);
	EXPECT_FLOAT_EQ(0.0f, min.y);
	EXPECT_FLOAT_EQ(4.72f, max.x);
	EXPECT_FLOAT_EQ(3.0f, max.y);
}

}  // namespace m_shape_test
