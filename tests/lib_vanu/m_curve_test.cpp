// tests/lib_vanu/m_curve_test.cpp
#include <gtest/gtest.h>

#include "lib_vanu/animval.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "tests/support/mesh_text.h"
#include "tests/support/script_sink_capture.h"

namespace m_curve_test {

// Sets every channel of the mesh to the frame, as the owning layer does.
static void
SetMeshFrame(M_Mesh& mesh, int frame)
{
	for (int p = 0; p < mesh.GetNumPoints(); p++) {
		M_Point* point = mesh.GetPoint(p);
		point->fAnimPos.SetWhen(frame);
		// SetWhen leaves its result in fAnimPos.value; fPos is a separate field and has to be
		// copied by hand, or the geometry would keep the previous frame.
		point->fPos = point->fAnimPos.value;
		point->fWidth.SetWhen(frame);
	}
	for (int c = 0; c < mesh.GetNumCurves(); c++) {
		M_Curve* curve = mesh.GetCurve(c);
		// Curvature belongs to a position on a curve, not to the point, so it needs this second
		// loop. A point shared by two curves has a separate channel in each.
		for (int k = 0; k < curve->GetNumPoints(); k++)
			curve->GetCurvatureChannel(k)->SetWhen(frame);
	}
}

// The do/while makes both checks one statement. The argument v is expanded twice, so a call passed
// here runs twice and must have no side effects.
#define EXPECT_VEC(ex, ey, v) \
	do { \
		EXPECT_NEAR((ex), (v).x, 1e-4f); \
		EXPECT_NEAR((ey), (v).y, 1e-4f); \
	} while (0)

// An open curve 0-1-2 and a closed triangle 3-4-5, placed elsewhere at frame 0
// and keyed at frame 10 where the test looks at them.
class TwoCurveMesh : public ::testing::Test {
protected:
	// A failed ASSERT here makes gtest skip the test body, so the tests can use the mesh without
	// checking it again.
	void SetUp() override
	{
		ASSERT_TRUE(ReadMeshText(fMesh, MeshText(
			{{100, 100}, {104, 100}, {104, 103}, {110, 100}, {114, 100}, {110, 103}},
			{CurveText{{0, 1, 2}}, CurveText{{3, 4, 5}, true}})));
		// Each position is its frame 0 counterpart minus (100, 100), so a result taken at the
		// wrong frame is off by about 100 and can't pass by chance.
		const QE_Vector2 at10[] = {{0, 0}, {4, 0}, {4, 3}, {10, 0}, {14, 0}, {10, 3}};
		for (int p = 0; p < 6; p++)
			fMesh.GetPoint(p)->SetPos(at10[p], 10);
		// Only the middle position of the open curve leaves the 0.3 default, and only at frame 10.
		// That shows which end's curvature each handle uses.
		fMesh.GetCurve(0)->SetCurvature(1, 0.5f, 10);
		// Must come after the keys are set: the curves are evaluated from the current channel
		// values, not from the keys.
		SetMeshFrame(fMesh, 10);
	}

	M_Mesh fMesh;
};

TEST_F(TwoCurveMesh, ControlPointsOfAnOpenCurveAtTheFrame)
{
	M_Curve* curve = fMesh.GetCurve(0);
	QE_Vector2 p0, p1, p2, p3;
	// Segment 0: first of an open curve, so its start handle runs along the
	// chord (1, 0) with length 4 * 0.3; the end handle at (4, 0) runs along
	// P0 - P2 = (-0.8, -0.6) with length 4 * 0.5.
	curve->GetControlPoints(0, &p0, &p1, &p2, &p3);
	EXPECT_VEC(0.0f, 0.0f, p0);
	EXPECT_VEC(1.2f, 0.0f, p1);
	// (4, 0) + (-0.8, -0.6) * 2 = (2.4, -1.2).
	EXPECT_VEC(2.4f, -1.2f, p2);
	EXPECT_VEC(4.0f, 0.0f, p3);
	// Segment 1: start handle along P2 - P0 = (0.8, 0.6) times 3 * 0.5; last
	// segment, so the end handle points back along the chord, 3 * 0.3.
	curve->GetControlPoints(1, &p0, &p1, &p2, &p3);
	EXPECT_VEC(4.0f, 0.0f, p0);
	EXPECT_VEC(5.2f, 0.9f, p1);
	EXPECT_VEC(4.0f, 2.1f, p2);
	EXPECT_VEC(4.0f, 3.0f, p3);
}

TEST_F(TwoCurveMesh, PointOnSegmentIsTheCubicOfTheControlPoints)
{
	M_Curve* open = fMesh.GetCurve(0);
	EXPECT_VEC(0.0f, 0.0f, open->PointOnSegment(0, 0.0f));
	EXPECT_VEC(1.85f, -0.45f, open->PointOnSegment(0, 0.5f));	// (P0 + 3 P1 + 3 P2 + P3) / 8
	// The same weights on segment 1: x = (4 + 3 * 5.2 + 3 * 4 + 4) / 8 = 4.45 and y = (0 + 3 * 0.9
	// + 3 * 2.1 + 3) / 8 = 1.5.
	EXPECT_VEC(4.45f, 1.5f, open->PointOnSegment(1, 0.5f));
	EXPECT_VEC(4.0f, 3.0f, open->PointOnSegment(1, 1.0f));
	// The closing segment of the triangle runs from (10, 3) to (10, 0); its
	// handles follow the chords (-1, 0) and (-0.8, 0.6), each 3 * 0.3 long.
	M_Curve* closed = fMesh.GetCurve(1);
	QE_Vector2 p0, p1, p2, p3;
	// On a closed curve the segment count equals the position count, so segment 2 starts at the
	// last position and ends at position 0, with neighbours found by wrapping.
	closed->GetControlPoints(2, &p0, &p1, &p2, &p3);
	EXPECT_VEC(9.1f, 3.0f, p1);
	EXPECT_VEC(9.28f, 0.54f, p2);
	EXPECT_VEC(9.3925f, 1.7025f, closed->PointOnSegment(2, 0.5f));
}

TEST_F(TwoCurveMesh, AtFrameZeroTheFirstPositionsApply)
{
	// Shifted by (100, 100), and the curvature at position 1 is still 0.3:
	// the end handle is (4, 0) + (-0.8, -0.6) * 1.2.
	SetMeshFrame(fMesh, 0);
	EXPECT_VEC(102.09f, 99.73f, fMesh.GetCurve(0)->PointOnSegment(0, 0.5f));
}

TEST(M_Curve, TwoPointCurveIsStraightWhateverTheCurvature)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {3, 4}}, {CurveText{{0, 1}, false,
		{0.7f, 0.7f}}})));
	QE_Vector2 p0, p1, p2, p3;
	mesh.GetCurve(0)->GetControlPoints(0, &p0, &p1, &p2, &p3);
	// Both handles follow the chord, 5 long in direction (0.6, 0.8). With 0.7 each is 3.5 long, so
	// they pass each other but stay on the line: (2.1, 2.8) from the start, (3, 4) - (2.1, 2.8)
	// from the end.
	EXPECT_VEC(2.1f, 2.8f, p1);
	EXPECT_VEC(0.9f, 1.2f, p2);
}

TEST(M_Curve, GetPointWrapsAndReportsWhenEmpty)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}}, {CurveText{{0, 1, 2}}})));
	M_Curve* curve = mesh.GetCurve(0);
	// With three positions, -1 becomes 2, 3 becomes 0 and -5 becomes 1. Wrapping counts as normal
	// use, so nothing is reported.
	EXPECT_EQ(mesh.GetPoint(2), curve->GetPoint(-1));
	EXPECT_EQ(mesh.GetPoint(0), curve->GetPoint(3));
	EXPECT_EQ(mesh.GetPoint(1), curve->GetPoint(-5));
	EXPECT_EQ(0, reports.Count());

	// With no positions there is nothing to wrap around, so the lookup gives null and a report.
	M_Curve* empty = mesh.AddCurve();
	EXPECT_EQ(nullptr, empty->GetPoint(0));
	EXPECT_TRUE(reports.Contains("M_Curve:Point - out of range"));
}

TEST(M_Curve, IndexErrorsReportAndChangeNothing)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}}, {CurveText{{0, 1}}})));
	M_Curve* curve = mesh.GetCurve(0);
	EXPECT_FALSE(curve->IsSegmentOn(2));
	curve->SetSegmentOn(-1, false);
	// A failed read still returns a usable value, here the default curvature.
	EXPECT_FLOAT_EQ(0.3f, curve->GetCurvature(2, 0));
	curve->SetCurvature(-1, 0.9f, 0);
	// Inserting at 2 would append, so 3 is the first index refused. The return value is the
	// unchanged count.
	EXPECT_EQ(2, curve->AddPoint(mesh.GetPoint(0), 3, 0));
	EXPECT_EQ(2, curve->AddPoint(mesh.GetPoint(0), -1, 0));
	// The index 0 is valid here; the point is refused because it isn't one of the mesh's points.
	M_Point stranger(0);
	EXPECT_EQ(2, curve->AddPoint(&stranger, 0, 0));
	EXPECT_EQ(2, curve->DeletePoint(2));
	for (const char* message : {"M_Curve:IsSegmentOn - out of range",
			"M_Curve:SetSegmentOn - out of range", "M_Curve:GetCurvature - out of range",
			"M_Curve:SetCurvature - out of range", "M_Curve:AddPoint - out of range",
			"M_Curve:DeletePoint - out of range"})
		EXPECT_TRUE(reports.Contains(message)) << message;
	EXPECT_EQ(0, curve->PointIDAt(0));
	EXPECT_EQ(1, curve->PointIDAt(1));
}

TEST(M_Curve, AddPointShiftsLaterMembershipsAndGrowsPastCapacity)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}}, {CurveText{{0, 1}}})));
	M_Curve* curve = mesh.GetCurve(0);
	int capacity = curve->Capacity();	// twice the count read
	EXPECT_EQ(4, capacity);
	// Each insert at 1 pushes the old second point one place on, from 1 to 4. The fifth position
	// no longer fits in 4, so the capacity doubles to 8.
	for (int i = 0; i < 3; i++)
		EXPECT_EQ(3 + i, curve->AddPoint(mesh.GetPoint(0), 1, 0));
	EXPECT_EQ(8, curve->Capacity());
	M_Point* second = mesh.GetPoint(1);
	ASSERT_EQ(1, second->GetNumCurves());
	EXPECT_EQ(4, second->CurveIndexAt(0));
	EXPECT_EQ(1, curve->PointIDAt(4));
	// A point has one membership for each position it fills, not one for each curve: position 0
	// plus the three inserted.
	EXPECT_EQ(4, mesh.GetPoint(0)->GetNumCurves());
}

TEST(M_Curve, CurveReadEmptyStillTakesPoints)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}}, {CurveText{{0, 1}}})));
	M_Curve* curve = mesh.AddCurve();
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "0 false\n");
	ASSERT_TRUE(curve->Read(stream, 0));
	EXPECT_EQ(0, curve->GetNumPoints());
	// Twice a count of zero would be zero, and doubling that would never make room, so the
	// capacity needs a floor of one.
	EXPECT_GE(curve->Capacity(), 1);
	for (int k = 0; k < 3; k++)
		EXPECT_EQ(k + 1, curve->AddPoint(mesh.GetPoint(k % 2), k, 0));
	EXPECT_EQ(1, curve->PointIDAt(1));
}

TEST(M_Curve, DeletingBelowThreePositionsOpensAClosedCurve)
{
	M_Mesh mesh;
	mesh.SetAutoCleanup(false);
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}},
		{CurveText{{0, 1, 2, 3}, true}})));
	M_Curve* curve = mesh.GetCurve(0);
	EXPECT_EQ(3, curve->DeletePoint(0));
	EXPECT_TRUE(curve->fClosed);
	EXPECT_EQ(1, curve->PointIDAt(0));
	// Going from three positions to two clears fClosed, and an open curve of two positions has one
	// segment.
	EXPECT_EQ(2, curve->DeletePoint(2));
	EXPECT_FALSE(curve->fClosed);
	EXPECT_EQ(1, curve->GetNumSegments());
}

TEST(M_Point, BuiltAtAFrameKeysPositionAndWidthThere)
{
	M_Point point(12);
	// A point built later than frame 0 gets a key at frame 0 as well as one at its own frame.
	EXPECT_EQ(2, point.fAnimPos.CountKeys());
	EXPECT_EQ(0, point.fAnimPos.GetKeyWhen(0));
	EXPECT_EQ(12, point.fAnimPos.GetKeyWhen(1));
	ASSERT_EQ(2, point.fWidth.CountKeys());
	EXPECT_FLOAT_EQ(0.0f, point.fWidth.GetValue(0));
	EXPECT_FLOAT_EQ(-1.0f, point.fWidth.GetValue(12));
	EXPECT_EQ(-2, point.fParent);
	EXPECT_EQ(0, point.GetNumCurves());
}

TEST(M_Point, CurveLookupWrapsAndEndpointsAreFound)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {2, 1}},
		{CurveText{{0, 1, 2}}, CurveText{{2, 3}}})));
	M_Point* junction = mesh.GetPoint(2);
	int index = -1;
	// The index chooses among the point's two memberships and wraps: -1 takes the second, 2 the
	// first. The second argument receives the point's position on that curve.
	EXPECT_EQ(mesh.GetCurve(1), junction->GetCurve(-1, &index));
	EXPECT_EQ(0, index);
	EXPECT_EQ(mesh.GetCurve(0), junction->GetCurve(2, &index));
	EXPECT_EQ(2, index);
	// The point ends one curve and starts the other, but a point on two curves is no endpoint.
	EXPECT_FALSE(junction->IsEndpoint());

	int curveID = 0;
	int segmentID = 0;
	mesh.GetPoint(0)->GetEndpointEdge(&curveID, &segmentID);
	EXPECT_EQ(0, curveID);
	EXPECT_EQ(0, segmentID);
	// Point 3 is at position 1, the end of its curve, so its edge is the segment before it, number
	// 0.
	mesh.GetPoint(3)->GetEndpointEdge(&curveID, &segmentID);
	EXPECT_EQ(1, curveID);
	EXPECT_EQ(0, segmentID);
	junction->GetEndpointEdge(&curveID, &segmentID);
	EXPECT_EQ(-1, curveID);

	M_Point lone(0);
	EXPECT_EQ(nullptr, lone.GetCurve(0, &index));
	lone.DeleteCurve(0);
	EXPECT_TRUE(reports.Contains("M_Point:Curve - out of range"));
	EXPECT_TRUE(reports.Contains("M_Point:DeleteCurve - out of range"));
}

TEST(M_Point, SetCurvatureReachesEveryCurveOfThePoint)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {1, 0}, {2, 0}, {2, 1}},
		{CurveText{{0, 1, 2}}, CurveText{{2, 3}}})));
	// The call follows the point's memberships to position 2 of the first curve and position 0 of
	// the second; the neighbour at position 1 keeps its value.
	mesh.GetPoint(2)->SetCurvature(PEAKED, 0);
	EXPECT_FLOAT_EQ(PEAKED, mesh.GetCurve(0)->GetCurvature(2, 0));
	EXPECT_FLOAT_EQ(PEAKED, mesh.GetCurve(1)->GetCurvature(0, 0));
	EXPECT_FLOAT_EQ(SMOOTH, mesh.GetCurve(0)->GetCurvature(1, 0));
}

TEST(M_Point, FileOfVersion12KeepsOneWidth)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "[\nkeys 1\n0 1 0 0 2 3\n]\n0.5\n-1\ntrue\n1\n\t0 4 \n");
	// The version chooses the layout and must be set before Read. In version 12 the width is one
	// plain number, here 0.5, instead of a block of keys.
	stream.SetVersion(12);
	M_Point point(0);
	ASSERT_TRUE(point.Read(stream, 5));
	EXPECT_FLOAT_EQ(2.0f, point.fPos.x);
	EXPECT_FLOAT_EQ(0.5f, point.fWidth.GetValue(0));
	EXPECT_EQ(1, point.fWidth.CountKeys());
	EXPECT_EQ(-1, point.fParent);
	EXPECT_TRUE(point.fSelected);
	ASSERT_EQ(1, point.GetNumCurves());
	EXPECT_EQ(5, point.CurveIDAt(0));	// shifted by the offset
	EXPECT_EQ(4, point.CurveIndexAt(0));
}

}  // namespace m_curve_test
