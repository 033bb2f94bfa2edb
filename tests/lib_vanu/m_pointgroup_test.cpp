// tests/lib_vanu/m_pointgroup_test.cpp
#include <gtest/gtest.h>

#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_pointgroup.h"
#include "tests/support/mesh_text.h"
#include "tests/support/script_sink_capture.h"

namespace m_pointgroup_test {

// Checks that a point group finds its points through its mesh, that a bad slot and a bad point id
// are reported from different places, and that a written group reads back with its ids shifted.
TEST(M_PointGroup, LookupsReadAndWrite)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}}, {CurveText{{0, 1}}},
		{}, {GroupText{"pair", {1, 0}}})));
	M_PointGroup* group = mesh.GetGroup(0);
	EXPECT_STREQ("pair", group->GroupName());
	EXPECT_EQ(mesh.GetPoint(1), group->GetPoint(0));
	EXPECT_EQ(nullptr, group->GetPoint(2));
	EXPECT_TRUE(reports.Contains("M_PointGroup:Point - out of range"));
	// Id 9 names no point of this two-point mesh, yet slot 2 now exists, so the next lookup fails
	// in the mesh, not in the group.
	group->AddPoint(9);
	EXPECT_EQ(nullptr, group->GetPoint(2));
	EXPECT_TRUE(reports.Contains("M_Mesh:Point - out of range"));

	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	group->Write(stream);
	stream.Rewind();
	EXPECT_EQ("\"pair\" 3\n\t1 0 9 \n", RestOf(stream));
	stream.Rewind();
	M_PointGroup copy;
	ASSERT_TRUE(copy.Read(stream, 10));
	EXPECT_EQ(3, copy.GetNumPoints());
	// The 10 given to Read is added to the stored id: 9 + 10 = 19.
	EXPECT_EQ(19, copy.PointIDAt(2));
}

}  // namespace m_pointgroup_test
