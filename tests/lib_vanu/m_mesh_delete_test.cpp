// tests/lib_vanu/m_mesh_delete_test.cpp: deleting the selected points in one
// pass against deleting them one by one from the last point down, on drawings
// of every kind of curve, shape and group, with bones and keys, and counted.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_random.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "tests/support/mesh_text.h"
#include "tests/support/mesh_lookups.h"
#include "tests/support/mixed_drawing.h"

namespace m_mesh_delete_test {

// What the editor's Delete did before: each selected point deleted with
// DeletePoint, from the last down, each deletion perhaps taking others along.
void
DeleteOneByOne(M_Mesh& mesh)
{
	for (int i = mesh.GetNumPoints() - 1; i >= 0; i = std::min(i, mesh.GetNumPoints()) - 1) {
		if (mesh.PointAt(i)->fSelected)
			mesh.DeletePoint(i);
	}
}

// The points a selection holds, one flag for each point.
using Selection = std::function<std::vector<bool>(M_Mesh& mesh)>;

// The points that pass the test.
Selection
Points(const std::function<bool(M_Mesh& mesh, int point)>& test)
{
	return [test](M_Mesh& mesh) {
		std::vector<bool> chosen;
		for (int p = 0; p < mesh.GetNumPoints(); p++)
			chosen.push_back(test(mesh, p));
		return chosen;
	};
}

// The points at the positions of the curves that pass the test.
Selection
Positions(const std::function<bool(const M_Curve& curve, int curveID, int index)>& test)
{
	return [test](M_Mesh& mesh) {
		std::vector<bool> chosen(size_t(mesh.GetNumPoints()), false);
		for (int c = 0; c < mesh.GetNumCurves(); c++) {
			const M_Curve* curve = mesh.CurveAt(c);
			for (int k = 0; k < curve->GetNumPoints(); k++) {
				if (test(*curve, c, k))
					chosen[size_t(curve->PointIDAt(k))] = true;
			}
		}
		return chosen;
	};
}

// The points that start an edge of a filled shape, or of an outline.
Selection
EdgeStarts(bool filled)
{
	return [filled](M_Mesh& mesh) {
		std::vector<bool> chosen(size_t(mesh.GetNumPoints()), false);
		for (int s = 0; s < mesh.GetNumShapes(); s++) {
			const M_Shape* shape = mesh.ShapeAt(s);
			for (int e = 0; e < shape->GetNumEdges() && shape->fHasFill == filled; e++) {
				int c = -1;
				int segment = -1;
				shape->GetEdge(e, &c, &segment);
				chosen[size_t(mesh.CurveAt(c)->PointIDAt(segment))] = true;
			}
		}
		return chosen;
	};
}

// The points of the groups whose names start so.
Selection
GroupPoints(const std::string& prefix)
{
	return [prefix](M_Mesh& mesh) {
		std::vector<bool> chosen(size_t(mesh.GetNumPoints()), false);
		for (int g = 0; g < mesh.GetNumGroups(); g++) {
			const M_PointGroup* group = mesh.GroupAt(g);
			if (std::string(group->GroupName()).rfind(prefix, 0) != 0)
				continue;
			for (int k = 0; k < group->GetNumPoints(); k++)
				chosen[size_t(group->PointIDAt(k))] = true;
		}
		return chosen;
	};
}

struct SelectionCase {
	const char* name;
	Selection selects;
	bool atTenThousand;	// compared with one by one at 10,000 points too
};

const SelectionCase kSelections[] = {
	{"HalfTheCurves", Positions([](const M_Curve&, int c, int) { return c % 2 == 0; }), true},
	{"EveryOtherPoint", Points([](M_Mesh&, int p) { return p % 2 == 0; }), true},
	{"AllButOne", Points([](M_Mesh& mesh, int p) { return p != mesh.GetNumPoints() / 2; }), true},
	{"EndsOfOpenCurves", Positions([](const M_Curve& curve, int, int k) {
		return !curve.fClosed && (k == 0 || k == curve.GetNumPoints() - 1); }), true},
	{"StartsOfFilledEdges", EdgeStarts(true), true},
	{"StartsOfOutlineEdges", EdgeStarts(false), false},
	{"InMixedGroups", GroupPoints("mix"), true},
	{"SquareGroupsAndTheTriangles", [](M_Mesh& mesh) {
		std::vector<bool> chosen = GroupPoints("square")(mesh);
		for (int p = 0; p < mesh.GetNumPoints(); p++)
			chosen[size_t(p)] = chosen[size_t(p)] || p % kUnitPoints == 5;
		return chosen; }, false},
	{"BoundToBones", Points([](M_Mesh& mesh, int p) { return mesh.PointAt(p)->fParent >= 0; }),
		true},
	{"TheSecondOfEachPair", Points([](M_Mesh&, int p) { return p % kUnitPoints % 4 == 1; }), false},
	{"Every", Points([](M_Mesh&, int) { return true; }), false},
	{"One", Points([](M_Mesh&, int p) { return p == 17; }), false},
	{"Scattered", Points([](M_Mesh&, int) { return NextRandom() % 3 == 0; }), false},
};

void
PrintTo(const SelectionCase& selection, std::ostream* out)
{
	*out << selection.name;
}

void
Select(M_Mesh& mesh, const Selection& selects)
{
	SeedRandom(81);
	std::vector<bool> chosen = selects(mesh);
	for (int p = 0; p < mesh.GetNumPoints(); p++)
		mesh.PointAt(p)->fSelected = chosen[size_t(p)];
}

// The lookups of points, curves and shapes, per point of the drawing.
// One selection on the drawing of that many points, with the cleanup on or
// off: the document that deleting in one pass leaves is the one that deleting
// one by one leaves (when compared); answers the one pass's lookups.
MeshLookups
DeleteSelection(const Selection& selects, int points, bool cleanup, bool compared)
{
	M_Mesh onePass;
	ReadMixedDrawing(onePass, points);
	Select(onePass, selects);
	onePass.fAutoCleanup = cleanup;
	M_Mesh oneByOne;
	if (compared) {
		ReadMixedDrawing(oneByOne, points);
		Select(oneByOne, selects);
		oneByOne.fAutoCleanup = cleanup;
		DeleteOneByOne(oneByOne);
	}
	MeshLookupCount count(onePass);
	onePass.DeleteSelectedPoints();
	MeshLookups lookups = count.PerPoint(points);
	if (compared) {
		EXPECT_EQ(Dump(oneByOne), Dump(onePass)) << points << " points, cleanup " << cleanup;
	}
	return lookups;
}

class M_MeshDeleteSelected : public ::testing::TestWithParam<SelectionCase> {};

// At 1,000 and 10,000 points the same document, and lookups that grow with
// the points only: ten times the points cost each point no more lookups.
TEST_P(M_MeshDeleteSelected, AsOneByOneWithLookupsLinearInThePoints)
{
	const SelectionCase& selection = GetParam();
	MeshLookups few = DeleteSelection(selection.selects, 1000, true, true);
	MeshLookups many = DeleteSelection(selection.selects, 10000, true, selection.atTenThousand);
	ExpectLookupsLinear(selection.name, few, 1000, many, 10000);
}

// Without the cleanup, points left on no curve, shapes of too few edges and
// empty groups stay, as they do one by one.
TEST_P(M_MeshDeleteSelected, AsOneByOneWithoutTheCleanup)
{
	DeleteSelection(GetParam().selects, 1000, false, true);
}

INSTANTIATE_TEST_SUITE_P(Selections, M_MeshDeleteSelected, ::testing::ValuesIn(kSelections),
	[](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

TEST(M_MeshDeleteSelected, NothingSelectedChangesNothing)
{
	M_Mesh mesh;
	ReadMixedDrawing(mesh, 100);
	std::string before = Dump(mesh);
	mesh.DeleteSelectedPoints();
	EXPECT_EQ(before, Dump(mesh));
}

// A file may list a point twice in a group; the group holds each point once,
// so that deleting points keeps exactly what it held of the rest.
struct RepeatCase {
	std::vector<int> listed;	// in the file
	std::vector<int> read;
	std::vector<int> deleted;	// before the deletion
	std::vector<int> left;		// after it
};

std::vector<int>
GroupIDs(M_Mesh& mesh)
{
	std::vector<int> ids;
	const M_PointGroup* group = mesh.GroupAt(0);
	for (int k = 0; group != nullptr && k < group->GetNumPoints(); k++)
		ids.push_back(group->PointIDAt(k));
	return ids;
}

TEST(M_MeshDeleteSelected, AGroupReadWithRepeatsKeepsOnlyWhatItHeld)
{
	const RepeatCase cases[] = {
		{{3, 1, 2, 3}, {3, 1, 2}, {1, 3}, {1}},
		{{0, 0, 0}, {0}, {4}, {0}},
		{{4, 2, 4, 2, 0}, {4, 2, 0}, {2}, {3, 0}},
		{{1, 2, 3}, {1, 2, 3}, {0}, {0, 1, 2}},
	};
	for (const RepeatCase& c : cases) {
		std::string text = MeshText({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
			{CurveText{{0, 1, 2, 3, 4}}}, {}, {GroupText{"g0", c.listed}});
		M_Mesh onePass;
		M_Mesh oneByOne;
		ASSERT_TRUE(ReadMeshText(onePass, text));
		ASSERT_TRUE(ReadMeshText(oneByOne, text));
		EXPECT_EQ(c.read, GroupIDs(onePass));
		for (M_Mesh* mesh : {&onePass, &oneByOne}) {
			for (int p : c.deleted)
				mesh->PointAt(p)->fSelected = true;
		}
		onePass.DeleteSelectedPoints();
		DeleteOneByOne(oneByOne);
		EXPECT_EQ(c.left, GroupIDs(onePass));
		EXPECT_EQ(Dump(oneByOne), Dump(onePass));
	}
}

TEST(M_MeshDeleteSelected, AsOneByOneOnSeededDrawings)
{
	for (uint32_t seed = 1; seed <= 400; seed++) {
		for (bool throughText : {false, true}) {
			M_Mesh oneByOne;
			M_Mesh onePass;
			BuildRandomMesh(oneByOne, seed, throughText);
			BuildRandomMesh(onePass, seed, throughText);
			ASSERT_EQ(Dump(oneByOne), Dump(onePass)) << seed;
			DeleteOneByOne(oneByOne);
			onePass.DeleteSelectedPoints();
			ASSERT_EQ(Dump(oneByOne), Dump(onePass)) << "seed " << seed << ", through the text "
				<< throughText;
		}
	}
}

}	// namespace m_mesh_delete_test
