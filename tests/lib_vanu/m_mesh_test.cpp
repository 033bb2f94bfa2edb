// tests/lib_vanu/m_mesh_test.cpp
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanu_prefs.h"
#include "tests/support/mesh_lookups.h"
#include "tests/support/mesh_text.h"
#include "tests/support/mixed_drawing.h"
#include "tests/support/script_sink_capture.h"

namespace m_mesh_test {

// A square drawn as one closed curve with a filled shape on its four sides,
// a tail curve from its corner 2, and a group of the square's first two points.
static std::string
SquareWithTail()
{
	return MeshText({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 2}},
		{CurveText{{0, 1, 2, 3}, true}, CurveText{{2, 4}}},
		{ShapeText{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}, ShapeText{{{1, 0}}, false, true}},
		{GroupText{"corner", {0, 1}}});
}

TEST(M_MeshBlock, WrittenReadAndWrittenAgainIsIdentical)
{
	M_Mesh first;
	ASSERT_TRUE(ReadMeshText(first, SquareWithTail()));
	std::string once = WrittenMesh(first);
	M_Mesh second;
	ASSERT_TRUE(ReadMeshText(second, once));
	EXPECT_EQ(once, WrittenMesh(second));
	EXPECT_EQ(5, second.GetNumPoints());
	EXPECT_EQ(2, second.GetNumShapes());
	EXPECT_NE(std::string::npos, once.find("\tpoints 5\n\t\t[\n"));
	EXPECT_NE(std::string::npos, once.find("\tgroups 1\n\t\t\"corner\" 2\n\t\t\t0 1 \n"));
}

TEST(M_MeshBlock, SecondBlockAppendsWithShiftedIndices)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{5, 5}, {6, 5}, {6, 6}},
		{CurveText{{0, 1, 2}}}, {ShapeText{{{0, 0}, {0, 1}}}}, {GroupText{"end", {2}}})));
	ASSERT_EQ(8, mesh.GetNumPoints());
	ASSERT_EQ(3, mesh.GetNumCurves());
	M_Curve* added = mesh.GetCurve(2);
	EXPECT_EQ(5, added->PointIDAt(0));
	EXPECT_EQ(7, added->PointIDAt(2));
	M_Point* point = mesh.GetPoint(6);
	ASSERT_EQ(1, point->GetNumCurves());
	EXPECT_EQ(2, point->CurveIDAt(0));
	EXPECT_EQ(1, point->CurveIndexAt(0));
	int curve = -1;
	int segment = -1;
	mesh.GetShape(2)->GetEdge(1, &curve, &segment);
	EXPECT_EQ(2, curve);
	EXPECT_EQ(1, segment);
	EXPECT_EQ(7, mesh.GetGroup(1)->PointIDAt(0));
	// The first block is untouched.
	EXPECT_EQ(2, mesh.GetCurve(1)->PointIDAt(0));
}

TEST(M_MeshBlock, ClosingBracketAloneChangesNothing)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	std::string before = WrittenMesh(mesh);
	ASSERT_TRUE(ReadMeshText(mesh, "]\n"));
	EXPECT_EQ(before, WrittenMesh(mesh));
}

TEST(M_MeshBlock, EndOfDataEndsTheBlock)
{
	std::string text = SquareWithTail();
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, text.substr(0, text.rfind("]"))));
	EXPECT_EQ(5, mesh.GetNumPoints());
	M_Mesh empty;
	EXPECT_TRUE(ReadMeshText(empty, ""));
	EXPECT_EQ(0, empty.GetNumPoints());
}

TEST(M_MeshBlock, OlderFilesReadWidthsAndFillFlagsTheirWay)
{
	std::string text = "[\npoints 2\n";
	for (const char* x : {"0", "1"})
		text += std::string("[\nkeys 1\n0 1 0 0 ") + x + " 0\n]\n0.25\n-2\nfalse\n1\n\t0 " + x
			+ " \n";
	text += "curves 1\n2 false\n0 1\n" + ChannelText("0.3") + "1 1\n" + ChannelText("0.3");
	text += "shapes 1\n\"old\" false false true\n1\n\t0 0\n" + StyleText() + "\"\"\n\"\"\n\n]\n";
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	stream.SetVersion(11);
	M_Mesh mesh;
	ASSERT_TRUE(mesh.Read(stream)) << stream.ErrorMessage().CStr();
	EXPECT_FLOAT_EQ(0.25f, mesh.GetPoint(1)->fWidth.GetValue(0));
	ASSERT_EQ(1, mesh.GetNumShapes());
	EXPECT_TRUE(mesh.GetShape(0)->fFillAllowed);
	EXPECT_TRUE(mesh.GetShape(0)->fHasOutline);
}

struct MalformedCase {
	const char* name;
	std::string text;
	std::string error;	// the stream's message
};

static std::string
ReadErrorAt(int line, int step)
{
	return "Read error at line " + std::to_string(line)
		+ ". In code file qe_tree\\lib_vanu\\m_mesh, line " + std::to_string(step) + ".";
}

static std::string
TwoPointsText(const std::string& curves)
{
	std::string good = MeshText({{0, 0}, {1, 0}}, {CurveText{{0, 1}}});
	size_t at = good.find("curves ");
	return good.substr(0, at) + curves + "]\n";
}

class M_MeshMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(M_MeshMalformed, FailsWithItsMessageAndLeavesTheMesh)
{
	const MalformedCase& c = GetParam();
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	std::string before = WrittenMesh(mesh);
	QE_String error;
	EXPECT_FALSE(ReadMeshText(mesh, c.text, &error));
	EXPECT_EQ(c.error, error.CStr());
	EXPECT_EQ(before, WrittenMesh(mesh));
	EXPECT_EQ(5, mesh.GetNumPoints());
}

INSTANTIATE_TEST_SUITE_P(Blocks, M_MeshMalformed, ::testing::Values(
	MalformedCase{"NegativePoints", "[\npoints -1\n]\n", ReadErrorAt(2, 133)},
	MalformedCase{"AbsurdCurves", "[\ncurves 999999999\n]\n", ReadErrorAt(2, 150)},
	MalformedCase{"NegativeShapes", "[\nshapes -4\n]\n", ReadErrorAt(2, 167)},
	MalformedCase{"NegativeGroups", "[\n# a comment line\ngroups -2\n]\n", ReadErrorAt(3, 184)},
	MalformedCase{"UnknownWord", "[\npoints 0\nbogus 3\n]\n", "Unknown keyword: bogus at line 3"},
	MalformedCase{"CurveNamesAMissingPoint",
		TwoPointsText("curves 1\n2 false\n0 1\n" + ChannelText("0.3") + "7 1\n"
			+ ChannelText("0.3")), ReadErrorAt(39, 160)},
	MalformedCase{"CurveNamesANegativePoint",
		TwoPointsText("curves 1\n2 false\n-1 1\n" + ChannelText("0.3") + "1 1\n"
			+ ChannelText("0.3")), ReadErrorAt(39, 160)},
	MalformedCase{"NegativePositionCount", TwoPointsText("curves 1\n-2 false\n"),
		ReadErrorAt(28, 160)},
	// More points than the rest of the text could hold fails at the count.
	MalformedCase{"CountBeyondTheText", SquareWithTail().substr(0, 60), ReadErrorAt(2, 133)},
	// Cut after the curve index of the last point's membership (line 62).
	MalformedCase{"CutInsideAPoint", SquareWithTail().substr(0, SquareWithTail().find("curves")
		- 3), ReadErrorAt(62, 143)},
	// Cut after the last brush value of the second shape's style (line 145).
	MalformedCase{"CutInsideAShape", SquareWithTail().substr(0, SquareWithTail().find("groups")
		- 16), ReadErrorAt(146, 177)},
	MalformedCase{"GroupWithoutIds", "[\ngroups 1\n\"g\" 3\n\t1 \n", ReadErrorAt(5, 194)}),
	[](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// Cut anywhere, a block either reads (when only whole records remain) or fails
// with a message and leaves nothing behind.
TEST(M_MeshBlock, EveryCutReadsOrFailsCleanly)
{
	std::string text = SquareWithTail();
	for (size_t length = 0; length < text.size(); length++) {
		M_Mesh mesh;
		QE_String error;
		if (ReadMeshText(mesh, text.substr(0, length), &error)) {
			M_Mesh again;
			ASSERT_TRUE(ReadMeshText(again, WrittenMesh(mesh))) << length;
		} else {
			ASSERT_FALSE(error.IsEmpty()) << length;
			ASSERT_EQ(0, mesh.GetNumPoints() + mesh.GetNumCurves() + mesh.GetNumShapes()
				+ mesh.GetNumGroups()) << length;
		}
	}
}

TEST(M_MeshBlock, BadCrossReferencesAreMendedAfterTheBlock)
{
	// Point 1 claims curve 4 and a wrong position; point 0 lists no curve at
	// all; the shape names a curve that does not exist and a negative one; the
	// group names a point of no block.
	std::string text = "[\npoints 2\n";
	text += ChannelText("0 0") + ChannelText("-1") + "-2\nfalse\n0\n\t\n";
	text += ChannelText("1 0") + ChannelText("-1") + "-2\nfalse\n2\n\t4 0 0 5 \n";
	text += "curves 1\n2 false\n0 1\n" + ChannelText("0.3") + "1 1\n" + ChannelText("0.3");
	text += "shapes 1\n\"s\" false false true true\n3\n\t0 0\n\t3 0\n\t-1 0\n" + StyleText()
		+ "\"\"\n\"\"\n\n";
	text += "groups 1\n\"g\" 3\n\t0 9 -4 \n]\n";
	M_Mesh mesh;
	QE_String error;
	ASSERT_TRUE(ReadMeshText(mesh, text, &error)) << error.CStr();
	for (int p = 0; p < 2; p++) {
		M_Point* point = mesh.GetPoint(p);
		ASSERT_EQ(1, point->GetNumCurves()) << p;
		EXPECT_EQ(0, point->CurveIDAt(0));
		EXPECT_EQ(p, point->CurveIndexAt(0));
	}
	ASSERT_EQ(1, mesh.GetNumShapes());
	EXPECT_EQ(1, mesh.GetShape(0)->GetNumEdges());
	ASSERT_EQ(1, mesh.GetNumGroups());
	ASSERT_EQ(1, mesh.GetGroup(0)->GetNumPoints());
	EXPECT_EQ(0, mesh.GetGroup(0)->PointIDAt(0));
}

// The points and curvature channels live in the mesh's own blocks, and a
// deleted one's memory is taken again by the next: every object must come
// back as new, whatever keys its slot held before. Keys past the few a
// channel holds inline take memory of their own, which the sanitizer build
// sees freed with the mesh.
TEST(M_MeshMemory, ReusedSlotsHoldNewObjects)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	for (int frame : {10, 20, 30, 40}) {
		mesh.GetPoint(0)->fAnimPos.SetValue(frame, QE_Vector2(float(frame), 1.0f));
		mesh.GetCurve(0)->SetCurvature(1, 0.9f, frame);
	}
	mesh.DeletePoint(4);
	mesh.Empty();
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{5, 6}, {7, 8}, {9, 10}},
		{CurveText{{0, 1, 2}, false, {0.5f, 0.6f, 0.7f}}})));
	ASSERT_EQ(3, mesh.GetNumPoints());
	const float expectedX[] = {5, 7, 9};
	const float expectedCurvature[] = {0.5f, 0.6f, 0.7f};
	for (int i = 0; i < 3; i++) {
		M_Point* point = mesh.GetPoint(i);
		EXPECT_EQ(1, point->fAnimPos.CountKeys()) << i;
		EXPECT_FLOAT_EQ(expectedX[i], point->fAnimPos.GetValue(40).x) << i;
		EXPECT_EQ(1, mesh.GetCurve(0)->GetCurvatureChannel(i)->CountKeys()) << i;
		EXPECT_FLOAT_EQ(expectedCurvature[i], mesh.GetCurve(0)->GetCurvature(i, 40)) << i;
	}
	// Edits take freed slots too.
	mesh.AppendPoint(QE_Vector2(11, 12), 0);
	ASSERT_EQ(4, mesh.GetNumPoints());
	EXPECT_EQ(1, mesh.GetPoint(3)->fAnimPos.CountKeys());
	EXPECT_FLOAT_EQ(11, mesh.GetPoint(3)->fAnimPos.GetValue(40).x);
}

// Read shapes live in the mesh's blocks, shapes handed to AddShape on the
// heap; each must go back where it came from, in any order and mixed in one
// mesh (a wrong free aborts the program).
TEST(M_MeshMemory, ReadAndAddedShapesAreFreedWhereTheyCameFrom)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	M_Shape* added = new M_Shape(0);
	added->AddEdge(0, 0);
	mesh.AddShape(added);
	ASSERT_EQ(3, mesh.GetNumShapes());
	mesh.DeleteShape(0);	// read
	mesh.DeleteShape(1);	// added
	ASSERT_EQ(1, mesh.GetNumShapes());
	added = new M_Shape(0);
	added->AddEdge(0, 1);
	added->fHasFill = false;	// an open outline, which the cleanup keeps
	added->fHasOutline = true;
	mesh.AddShape(added);
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));	// a second block, appended
	EXPECT_EQ(4, mesh.GetNumShapes());
	EXPECT_EQ(4, mesh.GetShape(2)->GetNumEdges());
	mesh.Empty();
	EXPECT_EQ(0, mesh.GetNumShapes());
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	EXPECT_EQ(2, mesh.GetNumShapes());
}

TEST(M_MeshWrite, LeavesTheMeshAsItIs)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	std::string clean = WrittenMesh(mesh);
	// An edge on a curve that does not exist: the written shape loses it.
	M_Shape* shape = mesh.GetShape(0);
	shape->AddEdge(9, 0);
	std::string written = WrittenMesh(mesh);
	EXPECT_EQ(clean, written);
	EXPECT_EQ(5, shape->GetNumEdges());
	EXPECT_EQ(shape, mesh.GetShape(0));

	// A filled shape with only that edge goes from the output, not the mesh.
	M_Shape* broken = new M_Shape(0);
	broken->AddEdge(9, 0);
	mesh.AddShape(broken);
	EXPECT_EQ(clean, WrittenMesh(mesh));
	EXPECT_EQ(3, mesh.GetNumShapes());
}

TEST(M_MeshWrite, FilesLeaveOutShapesWithoutFillOrOutline)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	mesh.GetShape(1)->fHasOutline = false;
	EXPECT_NE(std::string::npos, WrittenMesh(mesh).find("shapes 2"));

	std::string path = TestTempPath("mesh.txt");
	QE_FileStream file;
	ASSERT_EQ(QE_OK, file.Open(path.c_str(), false));
	file.SetVersion(14);
	mesh.Write(file);
	file.Close();
	std::string text = ReadRawFile(path);
	EXPECT_NE(std::string::npos, text.find("shapes 1"));
	EXPECT_EQ(2, mesh.GetNumShapes());
	M_Mesh reread;
	ASSERT_TRUE(ReadMeshText(reread, text));
	EXPECT_EQ(1, reread.GetNumShapes());
	EXPECT_EQ(4, reread.GetShape(0)->GetNumEdges());
}

TEST(M_Mesh, LookupsReportOutOfRange)
{
	ScriptSinkCapture reports;
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	EXPECT_EQ(nullptr, mesh.GetPoint(5));
	EXPECT_EQ(nullptr, mesh.GetCurve(-1));
	EXPECT_EQ(nullptr, mesh.GetShape(2));
	EXPECT_EQ(nullptr, mesh.GetGroup(1));
	mesh.DeleteCurve(2);
	mesh.DeleteShape(-1);
	mesh.LowerShape(2, false);
	mesh.RaiseShape(-1, true);
	mesh.SelectGroup(1);
	mesh.DeleteGroup(1);
	for (const char* m : {"M_Mesh:Point - out of range", "M_Mesh:Curve - out of range",
			"M_Mesh:Shape - out of range", "M_Mesh:Group - out of range",
			"M_Mesh:DeleteCurve - out of range", "M_Mesh:DeleteShape - out of range",
			"M_Mesh:LowerShape - out of range", "M_Mesh:RaiseShape - out of range",
			"M_Mesh:SelectGroup - out of range", "M_Mesh:DeleteGroup - out of range"})
		EXPECT_TRUE(reports.Contains(m)) << m;
	EXPECT_EQ(5, mesh.GetNumPoints());
	EXPECT_EQ(mesh.GetPoint(3), mesh.GetPoint(3));
	EXPECT_EQ(3, mesh.PointID(mesh.GetPoint(3)));
	M_Point stranger(0);
	EXPECT_EQ(-1, mesh.PointID(&stranger));
}

TEST(M_Mesh, ClosestPointHonoursSkipLimitAndTies)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {2, 0}, {2, 0}, {0, 1}},
		{CurveText{{0, 1, 2, 3}}})));
	EXPECT_EQ(1, mesh.ClosestPoint(QE_Vector2(1.9f, 0)));	// ties keep the lower index
	EXPECT_EQ(2, mesh.ClosestPoint(QE_Vector2(1.9f, 0), 1));
	EXPECT_EQ(0, mesh.ClosestPoint(QE_Vector2(1.9f, 0), -1, 0));
	EXPECT_EQ(-1, mesh.ClosestPoint(QE_Vector2(1.9f, 0), 0, 0));
	EXPECT_EQ(-1, mesh.ClosestPoint(QE_Vector2(1002, 0)));	// 1000 units or more: never
}

TEST(M_Mesh, ShapesMoveInTheDrawingOrder)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	M_Shape* a = mesh.GetShape(0);
	M_Shape* b = mesh.GetShape(1);
	mesh.AddShape(new M_Shape(0));
	M_Shape* c = mesh.GetShape(2);
	mesh.LowerShape(0, true);
	mesh.RaiseShape(2, true);
	EXPECT_EQ(a, mesh.GetShape(0));
	EXPECT_EQ(c, mesh.GetShape(2));
	mesh.LowerShape(2, true);
	EXPECT_EQ(c, mesh.GetShape(0));
	EXPECT_EQ(a, mesh.GetShape(1));
	EXPECT_EQ(b, mesh.GetShape(2));
	mesh.RaiseShape(0, false);
	EXPECT_EQ(a, mesh.GetShape(0));
	EXPECT_EQ(c, mesh.GetShape(1));
}

TEST(M_Mesh, GroupsReplaceByNameAndNeedASelection)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	mesh.AddGroup("nothing");	// no point selected
	EXPECT_EQ(1, mesh.GetNumGroups());
	mesh.GetPoint(3)->fSelected = true;
	mesh.GetPoint(2)->fSelected = true;
	mesh.AddGroup("cor\"ner");
	ASSERT_EQ(1, mesh.GetNumGroups());
	M_PointGroup* group = mesh.GetGroup(0);
	ASSERT_EQ(2, group->GetNumPoints());
	EXPECT_EQ(2, group->PointIDAt(0));
	EXPECT_EQ(3, group->PointIDAt(1));
	mesh.AddGroup("other");
	EXPECT_EQ(2, mesh.GetNumGroups());

	mesh.SelectNone();
	mesh.SelectGroup("corner");
	EXPECT_TRUE(mesh.GetPoint(3)->fSelected);
	EXPECT_FALSE(mesh.GetPoint(0)->fSelected);
	mesh.DeleteGroup("\"corner\"");
	ASSERT_EQ(1, mesh.GetNumGroups());
	EXPECT_STREQ("other", mesh.GetGroup(0)->GroupName());
}

TEST(M_Mesh, DeleteCurveTakesItsShapesAndRenumbers)
{
	M_Mesh mesh;
	mesh.SetAutoCleanup(false);
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	mesh.DeleteCurve(0);
	ASSERT_EQ(1, mesh.GetNumShapes());
	int curve = -1;
	int segment = -1;
	mesh.GetShape(0)->GetEdge(0, &curve, &segment);
	EXPECT_EQ(0, curve);
	EXPECT_EQ(0, mesh.GetPoint(0)->GetNumCurves());	// left for the cleanup
	EXPECT_EQ(0, mesh.GetPoint(4)->CurveIDAt(0));
	mesh.SetAutoCleanup(true);
	EXPECT_EQ(2, mesh.GetNumPoints());
	EXPECT_EQ(0, mesh.GetNumGroups());	// its points went
}

TEST(M_Mesh, SelectionAndPointTransforms)
{
	M_Mesh mesh;
	ASSERT_TRUE(ReadMeshText(mesh, SquareWithTail()));
	mesh.GetPoint(4)->fSelected = true;
	mesh.SelectConnected();
	for (int p = 0; p < 5; p++)
		EXPECT_TRUE(mesh.GetPoint(p)->fSelected) << p;
	mesh.SelectInverse();
	EXPECT_FLOAT_EQ(0.0f, mesh.SelectedCenter().x);
	mesh.GetPoint(1)->fSelected = true;
	mesh.GetPoint(4)->fSelected = true;
	QE_Vector2 centre = mesh.SelectedCenter();
	EXPECT_FLOAT_EQ(1.5f, centre.x);
	EXPECT_FLOAT_EQ(1.0f, centre.y);
	mesh.PrepMovePoints();
	mesh.RotatePoints(1.5707964f, QE_Vector2(1, 0));	// (2, 2) turns about (1, 0) to (-1, 1)
	EXPECT_NEAR(-1.0f, mesh.GetPoint(4)->fPos.x, 1e-5f);
	EXPECT_NEAR(1.0f, mesh.GetPoint(4)->fPos.y, 1e-5f);
	mesh.ScalePoints(2, 3, QE_Vector2(0, 0));
	EXPECT_FLOAT_EQ(4.0f, mesh.GetPoint(4)->fPos.x);
	EXPECT_FLOAT_EQ(6.0f, mesh.GetPoint(4)->fPos.y);
	mesh.TranslatePoints(QE_Vector2(1, 1));
	EXPECT_FLOAT_EQ(2.0f, mesh.GetPoint(1)->fPos.x);
	EXPECT_FLOAT_EQ(0.0f, mesh.GetPoint(0)->fPos.x);	// not selected
}

// What Select Connected did: passes over every curve, each curve with a
// selected point selecting all of its points, until a pass selects nothing.
static void
SelectConnectedByPasses(M_Mesh& mesh)
{
	for (bool more = true; more;) {
		more = false;
		for (int c = 0; c < mesh.GetNumCurves(); c++) {
			M_Curve* curve = mesh.CurveAt(c);
			bool any = false;
			for (int k = 0; k < curve->GetNumPoints(); k++) {
				M_Point* point = mesh.PointAt(curve->PointIDAt(k));
				any = any || (point != nullptr && point->fSelected);
			}
			for (int k = 0; k < curve->GetNumPoints() && any; k++) {
				M_Point* point = mesh.PointAt(curve->PointIDAt(k));
				if (point != nullptr && !point->fSelected)
					more = point->fSelected = true;
			}
		}
	}
}

static std::string
Selection(const M_Mesh& mesh)
{
	std::string marks;
	for (int p = 0; p < mesh.GetNumPoints(); p++)
		marks += mesh.PointAt(p)->fSelected ? '1' : '0';
	return marks;
}

TEST(M_MeshSelectConnected, SelectsAsPassesUntilNothingChangesOnSeededDrawings)
{
	for (uint32_t seed = 1; seed <= 200; seed++) {
		M_Mesh connected;
		M_Mesh byPasses;
		BuildRandomMesh(connected, seed, seed % 2 == 0);
		BuildRandomMesh(byPasses, seed, seed % 2 == 0);
		for (M_Mesh* mesh : {&connected, &byPasses}) {
			for (int p = 0; p < mesh->GetNumPoints(); p++)
				mesh->PointAt(p)->fSelected = p % 7 == 3;
		}
		connected.SelectConnected();
		SelectConnectedByPasses(byPasses);
		ASSERT_EQ(Selection(byPasses), Selection(connected)) << "seed " << seed;
	}
}

// A chain of two-point curves, each from a point to the next, with its last
// point selected: each curve passes the selection to the one before it.
TEST(M_MeshSelectConnected, LooksUpLinearlyInThePointsAlongAChain)
{
	MeshLookups perPoint[2] = {};
	const int sizes[2] = {1000, 10000};
	for (int i = 0; i < 2; i++) {
		std::vector<std::pair<float, float>> positions;
		std::vector<CurveText> curves;
		for (int p = 0; p < sizes[i]; p++) {
			positions.push_back({float(p), 0.0f});
			if (p > 0)
				curves.push_back(CurveText{{p - 1, p}});
		}
		M_Mesh mesh;
		ASSERT_TRUE(ReadMeshText(mesh, MeshText(positions, curves)));
		mesh.SelectNone();
		mesh.PointAt(sizes[i] - 1)->fSelected = true;
		MeshLookupCount count(mesh);
		mesh.SelectConnected();
		perPoint[i] = count.PerPoint(sizes[i]);
		EXPECT_TRUE(mesh.PointAt(0)->fSelected) << sizes[i];
	}
	ExpectLookupsLinear("a chain", perPoint[0], sizes[0], perPoint[1], sizes[1]);
}

TEST(M_Mesh, AutoNamingNamesUnnamedShapesByPosition)
{
	bool saved = VanuPreferences().fAutoNaming;
	M_Mesh mesh;
	mesh.AddShape(new M_Shape(0));
	VanuPreferences().fAutoNaming = true;
	mesh.AddShape(new M_Shape(0));
	M_Shape* named = new M_Shape(0);
	named->fName.Set("mine");
	mesh.AddShape(named);
	VanuPreferences().fAutoNaming = saved;
	EXPECT_EQ(QE_String(""), mesh.GetShape(0)->fName);
	EXPECT_EQ(QE_String("2"), mesh.GetShape(1)->fName);
	EXPECT_EQ(QE_String("mine"), mesh.GetShape(2)->fName);
	EXPECT_EQ(4, mesh.ShapeCapacity());	// doubled from 2 when full
}

}  // namespace m_mesh_test
