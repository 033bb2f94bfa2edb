// tests/lib_vanu/m_mesh_keep_test.cpp: keeping the selected part of a mesh, as
// Copy and Cut take it, in one pass against deleting each curve's first
// unselected segment until none is left, as Copy did; and counted.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_random.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "tests/support/mesh_text.h"
#include "tests/support/mesh_lookups.h"
#include "tests/support/mixed_drawing.h"

namespace m_mesh_keep_test {

// What Copy did to its copy of the drawing: each curve's first unselected
// segment deleted until it has none, the points bound to one bone freed, the
// unselected points and the groups deleted.
void
KeepEdgeByEdge(M_Mesh& copy, int frame)
{
	int c = 0;
	while (c < copy.GetNumCurves()) {
		M_Curve* curve = copy.CurveAt(c);
		int unselected = -1;
		for (int s = 0; s < curve->GetNumSegments() && unselected < 0; s++) {
			if (!curve->IsSegmentSelected(s))
				unselected = s;
		}
		if (unselected < 0)
			c++;
		else
			copy.DeleteEdge(c, unselected, frame);
	}
	for (int i = 0; i < copy.GetNumPoints(); i++) {
		M_Point* point = copy.PointAt(i);
		if (point->fParent >= 0)
			point->fParent = -1;
	}
	for (int i = copy.GetNumPoints() - 1; i >= 0; i--) {
		if (!copy.PointAt(i)->fSelected)
			copy.DeletePoint(i);
	}
	for (int i = copy.GetNumGroups() - 1; i >= 0; i--)
		copy.DeleteGroup(i);
}

struct KeepCase {
	const char* name;
	std::function<bool(int point)> selected;
	bool atTenThousand;	// compared at 10,000 points too
};

void
PrintTo(const KeepCase& keep, std::ostream* out)
{
	*out << keep.name;
}

const KeepCase kKeeps[] = {
	{"HalfTheUnits", [](int p) { return p / kUnitPoints % 2 == 0; }, true},
	{"FourInFive", [](int p) { return p % 5 != 0; }, true},
	{"EveryOtherPoint", [](int p) { return p % 2 == 0; }, false},
	{"AllButOne", [](int p) { return p != 517; }, false},
	{"Every", [](int) { return true; }, false},
	{"TheFirstTwoThirds", [](int p) { return p < 666 || (p >= 1000 && p < 6666); }, false},
	{"Scattered", [](int) { return NextRandom() % 4 != 0; }, false},
};

// The selection kept from the drawing of that many points at the frame, in
// one pass and, when compared, edge by edge; answers the one pass's lookups.
MeshLookups
Keep(const KeepCase& keep, int points, int frame, bool compared)
{
	M_Mesh onePass;
	M_Mesh edgeByEdge;
	for (M_Mesh* mesh : {&onePass, &edgeByEdge}) {
		if (mesh == &edgeByEdge && !compared)
			break;
		ReadMixedDrawing(*mesh, points);
		SeedRandom(81);
		for (int p = 0; p < points; p++)
			mesh->PointAt(p)->fSelected = keep.selected(p);
	}
	if (compared)
		KeepEdgeByEdge(edgeByEdge, frame);
	MeshLookupCount count(onePass);
	onePass.KeepSelectedPart(frame);
	MeshLookups lookups = count.PerPoint(points);
	if (compared) {
		EXPECT_EQ(Dump(edgeByEdge), Dump(onePass)) << points << " points at frame " << frame;
	}
	return lookups;
}

class M_MeshKeepSelectedPart : public ::testing::TestWithParam<KeepCase> {};

// The same copy at frames 0 and 6 (the pieces split off keep the curvature
// at the frame alone), with lookups that grow with the points only.
TEST_P(M_MeshKeepSelectedPart, AsEdgeByEdgeWithLookupsLinearInThePoints)
{
	const KeepCase& keep = GetParam();
	Keep(keep, 1000, 6, true);
	MeshLookups few = Keep(keep, 1000, 0, true);
	MeshLookups many = Keep(keep, 10000, 0, keep.atTenThousand);
	ExpectLookupsLinear(keep.name, few, 1000, many, 10000);
}

INSTANTIATE_TEST_SUITE_P(Selections, M_MeshKeepSelectedPart, ::testing::ValuesIn(kKeeps),
	[](const ::testing::TestParamInfo<KeepCase>& info) { return info.param.name; });

TEST(M_MeshKeepSelectedPart, AsEdgeByEdgeOnSeededDrawings)
{
	for (uint32_t seed = 1; seed <= 300; seed++) {
		for (bool throughText : {false, true}) {
			M_Mesh onePass;
			M_Mesh edgeByEdge;
			BuildRandomMesh(onePass, seed, throughText);
			BuildRandomMesh(edgeByEdge, seed, throughText);
			int frame = int(seed % 3) * 4;
			KeepEdgeByEdge(edgeByEdge, frame);
			onePass.KeepSelectedPart(frame);
			ASSERT_EQ(Dump(edgeByEdge), Dump(onePass)) << "seed " << seed << ", through the text "
				<< throughText;
		}
	}
}

}	// namespace m_mesh_keep_test
