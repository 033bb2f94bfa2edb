// tests/lib_vanu/m_mesh3d_test.cpp: the 3-D mesh: OBJ faces, fans and
// indices, MTL materials and their files, the editing operations that keep
// indices consistent, fitting, and the text block with its errors.
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "core/regularfile.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "tests/support/script_sink_capture.h"
#include "tests/support/stream_helpers.h"

namespace m_mesh3d_test {

namespace {

// The corners of a face as numP, p1..p4, t1..t4, matID.
struct FaceFields {
	// A field of -2 marks a corner the file didn't give, such as the fourth of an imported
	// triangle. A value of -1 marks an index that was out of range, was removed or was never set.
	int numP, p1, p2, p3, p4, t1, t2, t3, t4, matID;
	// Lets EXPECT_EQ compare whole face lists. A field added to the struct must be added here too,
	// or differences in it go unnoticed.
	bool operator==(const FaceFields& o) const
	{
		return numP == o.numP && p1 == o.p1 && p2 == o.p2 && p3 == o.p3 && p4 == o.p4
			&& t1 == o.t1 && t2 == o.t2 && t3 == o.t3 && t4 == o.t4 && matID == o.matID;
	}
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FaceFields.
// Without it a failure would print raw bytes.
void
PrintTo(const FaceFields& f, std::ostream* out)
{
	*out << "{" << f.numP << ": " << f.p1 << " " << f.p2 << " " << f.p3 << " " << f.p4
		<< " / " << f.t1 << " " << f.t2 << " " << f.t3 << " " << f.t4 << " m" << f.matID << "}";
}

std::vector<FaceFields>
FacesOf(const M_Mesh3D& mesh)
{
	std::vector<FaceFields> faces;
	for (int i = 0; i < mesh.CountFaces(); i++) {
		const M_Face3D* f = mesh.Face(i);
		// The values fill the struct by position, so their order must match its declaration; two
		// swapped ints would still compile.
		faces.push_back({f->numP, f->p1, f->p2, f->p3, f->p4, f->t1, f->t2, f->t3, f->t4,
			f->matID});
	}
	return faces;
}

// A model file in the test's scratch folder; returns its path.
std::string
WriteModel(const char* leaf, const std::string& text)
{
	std::string path = TestTempPath(leaf);
	// The text is written as given, so tests can control carriage returns and a missing final line
	// end. Writing the same leaf again replaces the earlier model.
	WriteRawFile(path, text);
	return path;
}

// Six points and three texture points, then the line under test.
const char* const kSixPoints =
	"v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 2 0\nv 1 2 0\n"
	"vt 0 0\nvt 1 0\nvt 1 1\n";

// An empty face list means the line is dropped while the import itself still succeeds.
struct FaceLineCase {
	const char* name;
	const char* line;
	std::vector<FaceFields> faces;
};

void
PrintTo(const FaceLineCase& c, std::ostream* out)
{
	*out << c.name;
}

class ObjFaceLine : public ::testing::TestWithParam<FaceLineCase> {};

TEST_P(ObjFaceLine, GivesTheFaces)
{
	const FaceLineCase& c = GetParam();
	std::string path = WriteModel("model.obj", std::string(kSixPoints) + c.line + "\n");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportOBJ(path.c_str()));
	EXPECT_EQ(6, mesh.CountPoints());
	// The six points are checked as well, so a rejected face line must not disturb the geometry
	// read before it.
	EXPECT_EQ(c.faces, FacesOf(mesh));
}

// File numbers start at 1 and the stored indices at 0. Longer faces become a fan around the first
// corner, in quads while two more corners remain: six corners give 0 1 2 3 and 0 3 4 5, while five
// end in the triangle 0 3 4. A negative number counts back from the end: with six points -3 is
// index 3. A bad point number drops its piece, but a bad texture number only becomes -1.
INSTANTIATE_TEST_SUITE_P(Lines, ObjFaceLine, ::testing::Values(
	FaceLineCase{"Triangle", "f 1 2 3", {{3, 0, 1, 2, -2, -2, -2, -2, -2, -1}}},
	FaceLineCase{"Quad", "f 1 2 3 4", {{4, 0, 1, 2, 3, -2, -2, -2, -2, -1}}},
	FaceLineCase{"FiveCornersQuadAndTriangle", "f 1 2 3 4 5",
		{{4, 0, 1, 2, 3, -2, -2, -2, -2, -1}, {3, 0, 3, 4, -2, -2, -2, -2, -2, -1}}},
	FaceLineCase{"SixCornersTwoQuads", "f 1 2 3 4 5 6",
		{{4, 0, 1, 2, 3, -2, -2, -2, -2, -1}, {4, 0, 3, 4, 5, -2, -2, -2, -2, -1}}},
	FaceLineCase{"TwoCornersDropped", "f 1 2", {}},
	FaceLineCase{"TextureNumbers", "f 1/1 2/2 3/3", {{3, 0, 1, 2, -2, 0, 1, 2, -2, -1}}},
	FaceLineCase{"NormalsOnly", "f 1//5 2//6 3//7", {{3, 0, 1, 2, -2, -2, -2, -2, -2, -1}}},
	FaceLineCase{"FullTriplets", "f 1/3/1 2/2/1 3/1/1", {{3, 0, 1, 2, -2, 2, 1, 0, -2, -1}}},
	FaceLineCase{"NegativeNumbersCountBack", "f -3/-1 -2/-2 -1/-3",
		{{3, 3, 4, 5, -2, 2, 1, 0, -2, -1}}},
	FaceLineCase{"CornerPastThePointsDropped", "f 1 2 99", {}},
	FaceLineCase{"CornerZeroDropped", "f 0 1 2", {}},
	FaceLineCase{"NegativePastTheStartDropped", "f -7 1 2", {}},
	FaceLineCase{"HugeNumberDropped", "f 1 2 99999999999999999999", {}},
	FaceLineCase{"OnlyTheBadPieceOfAFanIsDropped", "f 1 2 3 4 9 6",
		{{4, 0, 1, 2, 3, -2, -2, -2, -2, -1}}},
	FaceLineCase{"TextureNumberOutOfRange", "f 1/9 2/1 3/1", {{3, 0, 1, 2, -2, -1, 0, 0, -2, -1}}},
	FaceLineCase{"TabsAndExtraBlanks", "f\t1  2\t 3   ", {{3, 0, 1, 2, -2, -2, -2, -2, -2, -1}}},
	FaceLineCase{"BadTokenEndsTheCorners", "f 1 2 3 x 4", {{3, 0, 1, 2, -2, -2, -2, -2, -2, -1}}}),
	[](const ::testing::TestParamInfo<FaceLineCase>& info) { return info.param.name; });

TEST(ObjImport, NumbersCountFromThePointsDefinedSoFar)
{
	std::string path = WriteModel("model.obj",
		"v 0 0 0\nv 1 0 0\nv 1 1 0\nf -3 -2 -1\nv 5 5 5\nf -3 -2 -1\n");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportOBJ(path.c_str()));
	ASSERT_EQ(2, mesh.CountFaces());
	// At the first face three points exist, so -3 is index 0. After the fourth point the same text
	// means indices 1 to 3, so numbers have to be resolved as each line is read.
	EXPECT_EQ(0, mesh.Face(0)->p1);
	EXPECT_EQ(1, mesh.Face(1)->p1);
	EXPECT_EQ(3, mesh.Face(1)->p3);
}

TEST(ObjImport, PointsAndTexturePointsWithVFlipped)
{
	std::string path = WriteModel("model.obj",
		"# comment\nv 1.5 -2 3\nvt 0.25 0.75\nvn 0 0 1\nv 1 2\nv nan 0 0\nvt 1\n");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportOBJ(path.c_str()));
	ASSERT_EQ(1, mesh.CountPoints());	// short and non-finite points are skipped
	EXPECT_FLOAT_EQ(1.5f, mesh.Point(0).x);
	EXPECT_FLOAT_EQ(-2.0f, mesh.Point(0).y);
	EXPECT_FLOAT_EQ(3.0f, mesh.Point(0).z);
	ASSERT_EQ(1, mesh.CountTexturePoints());
	EXPECT_FLOAT_EQ(0.25f, mesh.TexturePoint(0).x);
	// V is stored as 1 - v, so 0.75 in the file becomes 0.25.
	EXPECT_FLOAT_EQ(0.25f, mesh.TexturePoint(0).y);
}

TEST(ObjImport, NumbersUseThePointWhateverTheLocale)
{
	std::string path = WriteModel("model.obj", "v 0.5 1.25 -2.75\nvt 0.5 0.25\n");
	const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
	// Kept as a string because a later setlocale call may overwrite the buffer behind the returned
	// pointer.
	std::string saved = setlocale(LC_NUMERIC, nullptr);
	bool set = false;
	// Once one locale is accepted, the short circuit keeps the remaining names from replacing it.
	for (const char* name : names)
		set = set || setlocale(LC_NUMERIC, name) != nullptr;
	if (!set)
		GTEST_SKIP() << "no locale with a decimal comma installed";
	M_Mesh3D mesh;
	bool imported = mesh.ImportOBJ(path.c_str());
	// The locale belongs to the whole process. It is restored before the first ASSERT, which would
	// otherwise leave the test and pass a decimal comma on to later ones.
	setlocale(LC_NUMERIC, saved.c_str());
	ASSERT_TRUE(imported);
	ASSERT_EQ(1, mesh.CountPoints());
	EXPECT_FLOAT_EQ(1.25f, mesh.Point(0).y);
	EXPECT_FLOAT_EQ(-2.75f, mesh.Point(0).z);
	EXPECT_FLOAT_EQ(0.75f, mesh.TexturePoint(0).y);
}

TEST(ObjImport, LastLineWithoutLineEndIsKept)
{
	std::string path = WriteModel("model.obj", "v 0 0 0\r\nv 1 0 0\r\nv 0 1 0\r\nf 1 2 3");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportOBJ(path.c_str()));
	EXPECT_EQ(1, mesh.CountFaces());
}

TEST(ObjImport, LongLineDoesNotEndTheImport)
{
	std::string fan = "f";
	// The corners cycle through 1, 2 and 3, so the line is 301 characters long yet needs only
	// three points.
	for (int i = 0; i < 150; i++)
		fan += " " + std::to_string(i % 3 + 1);
	std::string path = WriteModel("model.obj",
		"v 0 0 0\nv 1 0 0\nv 0 1 0\n" + fan + "\nf 3 2 1\n");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportOBJ(path.c_str()));
	// 150 corners: a fan of 74 quads (each adds two corners after the first two) ...
	ASSERT_EQ(75, mesh.CountFaces());
	EXPECT_EQ(4, mesh.Face(73)->numP);
	// ... and the line after it.
	EXPECT_EQ((FaceFields{3, 2, 1, 0, -2, -2, -2, -2, -2, -1}), FacesOf(mesh).back());
}

TEST(ObjImport, MissingFileLeavesTheMeshAlone)
{
	M_Mesh3D mesh;
	mesh.AddPoint(QE_Vector3(1, 2, 3));
	// The file has to be opened before the old geometry is cleared; otherwise a wrong path would
	// cost the user the mesh.
	EXPECT_FALSE(mesh.ImportOBJ(TestTempPath("absent.obj").c_str()));
	EXPECT_FALSE(mesh.ImportOBJ(nullptr));
	EXPECT_EQ(1, mesh.CountPoints());
}

TEST(ObjImport, OnlyRegularFilesAreOpened)
{
	std::string folder = TestTempPath("folder.obj");
	std::filesystem::create_directories(folder);
	M_Mesh3D mesh;
	mesh.AddPoint(QE_Vector3(1, 2, 3));
	EXPECT_FALSE(mesh.ImportOBJ(folder.c_str()));
	std::string fifo = TestTempPath("pipe.obj");
	// Removes a pipe left by an interrupted run, because mkfifo fails if the name exists.
	unlink(fifo.c_str());
	ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
	// Opening a pipe to read waits until something opens it to write, so the file type has to be
	// checked before the open. A regression here shows up as a hanging test, not as a failed
	// check.
	EXPECT_FALSE(mesh.ImportOBJ(fifo.c_str()));	// would block on open
	EXPECT_EQ(1, mesh.CountPoints());
	unlink(fifo.c_str());
}

TEST(ObjImport, ReplacesTheGeometryButKeepsColoursAndWinding)
{
	M_Mesh3D mesh;
	mesh.SetDefaultColor(rgb_color{1, 2, 3, 255});
	mesh.SetClockwise(true);
	mesh.AddPoint(QE_Vector3(9, 9, 9));
	mesh.CreateNewMaterial();
	std::string path = WriteModel("model.obj", "v 0 0 0\n");
	ASSERT_TRUE(mesh.ImportOBJ(path.c_str()));
	EXPECT_EQ(1, mesh.CountPoints());
	EXPECT_FLOAT_EQ(0.0f, mesh.Point(0).x);
	// Materials go with the geometry, since an OBJ file brings its own, while the colours and
	// winding are settings of the mesh and stay.
	EXPECT_EQ(0, mesh.CountMaterials());
	EXPECT_EQ(1, mesh.DefaultColor().r);
	EXPECT_TRUE(mesh.Clockwise());
}

// Models whose material library and textures lie in a folder of their own.
class MtlImport : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = TestTempPath("model");
		// Clears the previous test's files, as a leftover library or texture would be found beside
		// the new model.
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(fFolder);
	}

	std::string Beside(const char* leaf) const { return fFolder + "/" + leaf; }

	std::string fFolder;
};

TEST_F(MtlImport, ColoursMaterialsAndUsemtl)
{
	// A component is held to 0..1, multiplied by 255 and rounded: 0.5 gives 127.5 and so 128, 0.25
	// gives 63.75 and so 64, 1.5 gives 255 and -0.2 gives 0. The tab before a keyword is accepted.
	WriteRawFile(Beside("lib.mtl"),
		"newmtl red\nKd 1 0 0\n\nnewmtl grey\n\tKd 0.5 0.5 0.5\nnewmtl wild\n"
		"Kd 1.5 -0.2 0.25\nKa 1 1 1\n");
	WriteRawFile(Beside("model.obj"),
		"mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nusemtl grey\nf 1 2 3\n"
		"usemtl nothing\nf 1 2 3\nusemtl red\nf 1 2 3\n");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportOBJ(Beside("model.obj").c_str()));
	ASSERT_EQ(3, mesh.CountMaterials());
	EXPECT_STREQ("grey", mesh.Material(1)->fName.CStr());
	rgb_color red = mesh.Material(0)->color;
	EXPECT_EQ((std::vector<int>{255, 0, 0, 255}), (std::vector<int>{red.r, red.g, red.b, red.a}));
	rgb_color grey = mesh.Material(1)->color;
	EXPECT_EQ((std::vector<int>{128, 128, 128, 255}),
		(std::vector<int>{grey.r, grey.g, grey.b, grey.a}));
	// Values outside 0..1 are held there instead of wrapping around in a byte.
	rgb_color wild = mesh.Material(2)->color;
	EXPECT_EQ((std::vector<int>{255, 0, 64, 255}),
		(std::vector<int>{wild.r, wild.g, wild.b, wild.a}));
	ASSERT_EQ(4, mesh.CountFaces());
	// The unknown name keeps grey for the face after it.
	EXPECT_EQ((std::vector<int>{-1, 1, 1, 0}),
		(std::vector<int>{mesh.Face(0)->matID, mesh.Face(1)->matID, mesh.Face(2)->matID,
			mesh.Face(3)->matID}));
	// The last usemtl doesn't outlive the import, so a face added afterwards has no material
	// unless one is chosen.
	EXPECT_EQ(-1, mesh.fCurMaterial);
}

TEST_F(MtlImport, LibraryAndTextureAreFoundBesideTheModelFirst)
{
	// The same names in the working folder must not win over the model's own.
	std::string work = TestTempPath("work");
	std::filesystem::create_directories(work);
	WriteRawFile(work + "/lib.mtl", "newmtl wrong\n");
	WriteRawFile(work + "/skin.png", "x");
	// The texture path uses a Windows separator and ends the file without a line end. The
	// backslash must become a slash before the file can be found.
	WriteRawFile(Beside("lib.mtl"), "newmtl right\nmap_Kd .\\skin.png");
	WriteRawFile(Beside("skin.png"), "x");
	WriteRawFile(Beside("model.obj"), "mtllib lib.mtl\n");
	std::filesystem::path saved = std::filesystem::current_path();
	// The working folder is shared by the whole process, so it is put back before any ASSERT can
	// leave the test. The model's path must be absolute, or it would now point into the work
	// folder.
	std::filesystem::current_path(work);
	M_Mesh3D mesh;
	bool imported = mesh.ImportOBJ(Beside("model.obj").c_str());
	std::filesystem::current_path(saved);
	ASSERT_TRUE(imported);
	ASSERT_EQ(1, mesh.CountMaterials());
	EXPECT_STREQ("right", mesh.Material(0)->fName.CStr());
	// The folder is put in front and the separator changed, but the "./" is not removed.
	EXPECT_EQ(Beside("./skin.png"), mesh.Material(0)->fTexturePath.CStr());
}

TEST_F(MtlImport, NamesThatAreNoRegularFilesAreNotOpened)
{
	std::filesystem::create_directories(Beside("lib.mtl"));
	ASSERT_EQ(0, mkfifo(Beside("pipe.mtl").c_str(), 0600));
	WriteRawFile(Beside("model.obj"), "mtllib lib.mtl\nmtllib pipe.mtl\nv 0 0 0\n");
	M_Mesh3D mesh;
	// A library that can't be read doesn't fail the import; the point after both lines is still
	// read. Calling ImportMTL directly on the pipe does report failure.
	ASSERT_TRUE(mesh.ImportOBJ(Beside("model.obj").c_str()));
	EXPECT_EQ(0, mesh.CountMaterials());
	EXPECT_EQ(1, mesh.CountPoints());
	EXPECT_FALSE(mesh.ImportMTL(Beside("pipe.mtl").c_str()));
}

// The points, faces (corners and material) and materials, in one line.
std::string
Summary(const M_Mesh3D& mesh)
{
	// The fourth corner and the texture corners are left out, so two meshes that differ only there
	// give the same text. It suits the triangles used below.
	std::string text = "points " + std::to_string(mesh.CountPoints());
	for (int f = 0; f < mesh.CountFaces(); f++) {
		const M_Face3D* face = mesh.Face(f);
		text += " face " + std::to_string(face->p1) + ":" + std::to_string(face->p2) + ":"
			+ std::to_string(face->p3) + " m" + std::to_string(face->matID);
	}
	for (int m = 0; m < mesh.CountMaterials(); m++) {
		rgb_color color = mesh.Material(m)->color;
		text += std::string(" ") + mesh.Material(m)->fName.CStr() + " " + std::to_string(color.r)
			+ "," + std::to_string(color.g) + "," + std::to_string(color.b);
	}
	return text;
}

// Some Windows tools save a model or a library with a UTF-8 byte-order mark;
// either reads as without it, whatever its first line is.
TEST_F(MtlImport, AByteOrderMarkIsPassedOver)
{
	struct MarkCase {
		const char* label;
		const char* model;
		bool markOnModel;
		bool markOnLibrary;
		const char* summary;
	};
	const char* const kWithLibrary = "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\n"
		"f 1 2 3\n";
	const char* const kPointFirst = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 3 2 1\n";
	const char* const kRed = "points 3 face 0:1:2 m0 red 255,0,0";
	// The UTF-8 byte-order mark. As a std::string it lets the conditional expressions below yield
	// strings that can be joined with +.
	const std::string mark = "\xEF\xBB\xBF";
	for (const MarkCase& c : {MarkCase{"library line", kWithLibrary, true, false, kRed},
			MarkCase{"on the library", kWithLibrary, false, true, kRed},
			MarkCase{"on both", kWithLibrary, true, true, kRed},
			MarkCase{"point line", kPointFirst, true, false,
				"points 3 face 0:1:2 m-1 face 2:1:0 m-1"}}) {
		// Names the failing case in the output, since the cases share the same checks.
		SCOPED_TRACE(c.label);
		WriteRawFile(Beside("lib.mtl"), (c.markOnLibrary ? mark : "") + "newmtl red\nKd 1 0 0\n");
		WriteRawFile(Beside("model.obj"), (c.markOnModel ? mark : "") + c.model);
		M_Mesh3D mesh;
		ASSERT_TRUE(mesh.ImportOBJ(Beside("model.obj").c_str()));
		// If the mark stuck to the first keyword, that line would be lost: the point-first model
		// would have two points and no faces, and the others no material.
		EXPECT_EQ(c.summary, Summary(mesh));
	}
}

TEST_F(MtlImport, KdAndMapKdWithoutAMaterialAreIgnored)
{
	// The first two lines come before any newmtl, so there is no material for them to change. The
	// last line gives one of three components and leaves the default colour.
	WriteRawFile(Beside("lib.mtl"), "Kd 0 0 0\nmap_Kd x.png\nnewmtl a\nKd 0.1\n");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportMTL(Beside("lib.mtl").c_str()));
	ASSERT_EQ(1, mesh.CountMaterials());
	EXPECT_EQ(255, mesh.Material(0)->color.g);	// a short Kd line changes nothing
	EXPECT_TRUE(mesh.Material(0)->fTexturePath.IsEmpty());
}

// A model shipped by a Debian package (assimp-testmodels, tools/packages.txt).
const char* const kPackagedModels = "/usr/share/assimp/models/OBJ";

TEST(PackagedModel, SpiderWithMaterialsAndTextures)
{
	std::string obj = std::string(kPackagedModels) + "/spider.obj";
	// Without the package the test is skipped, not failed, so the suite still runs on a machine
	// that lacks it.
	if (!IsRegularFile(obj.c_str()))
		GTEST_SKIP() << obj << " is not installed";
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.ImportOBJ(obj.c_str()));
	EXPECT_EQ(762, mesh.CountPoints());
	EXPECT_EQ(1368, mesh.CountFaces());
	ASSERT_EQ(5, mesh.CountMaterials());
	EXPECT_STREQ("Skin", mesh.Material(0)->fName.CStr());
	rgb_color skin = mesh.Material(0)->color;	// Kd 0.827451 0.792157 0.772549
	EXPECT_EQ((std::vector<int>{211, 202, 197, 255}),
		(std::vector<int>{skin.r, skin.g, skin.b, skin.a}));
	for (int i = 0; i < mesh.CountMaterials(); i++) {
		// Written with "\" separators; the last one ends the file without a line end.
		EXPECT_TRUE(IsRegularFile(mesh.Material(i)->fTexturePath.CStr()))
			<< mesh.Material(i)->fTexturePath.CStr();
	}
	for (int i = 0; i < mesh.CountFaces(); i++) {
		const M_Face3D* f = mesh.Face(i);
		// Stops at numP because the unused fourth corner of a triangle holds -2 and would fail the
		// range check.
		for (int k = 0; k < f->numP; k++) {
			ASSERT_GE(f->Corner(k), 0);
			ASSERT_LT(f->Corner(k), mesh.CountPoints());
		}
		ASSERT_GE(f->matID, 0);
		ASSERT_LT(f->matID, mesh.CountMaterials());
	}
}

TEST(PackagedModel, BoxesWithALongLineAndWithoutALastLineEnd)
{
	struct Box {
		const char* file;
		int faces;
	};
	// box_longline.obj: one face line of 936 corners (a fan of 467 quads),
	// then five quads.
	for (const Box& box : {Box{"box_without_lineending.obj", 6}, Box{"box_longline.obj", 472}}) {
		std::string obj = std::string(kPackagedModels) + "/" + box.file;
		// The skip leaves the whole test, so if the first file is absent the second isn't tried
		// either.
		if (!IsRegularFile(obj.c_str()))
			GTEST_SKIP() << obj << " is not installed";
		M_Mesh3D mesh;
		ASSERT_TRUE(mesh.ImportOBJ(obj.c_str()));
		EXPECT_EQ(8, mesh.CountPoints()) << box.file;
		// 936 corners give (936 - 2) / 2 = 467 quads, and the five after them make 472. A line cut
		// at some buffer size would give fewer.
		EXPECT_EQ(box.faces, mesh.CountFaces()) << box.file;
		// Stops here when there are no faces, because calling back() on an empty list is
		// undefined.
		ASSERT_GT(mesh.CountFaces(), 0);
		// Both end with "f 6 7 8 5".
		EXPECT_EQ((FaceFields{4, 5, 6, 7, 4, -2, -2, -2, -2, -1}), FacesOf(mesh).back())
			<< box.file;
	}
}

TEST(Mesh3DColours, FromTheDefaultShapeElseThePreferences)
{
	// The preferences are global, so they are saved here and put back below. The checks in between
	// are EXPECTs, which don't leave the test, so the restore is reached.
	VanuPrefs saved = VanuPreferences();
	VanuPreferences().fColFill = rgb_color{1, 2, 3, 4};
	VanuPreferences().fColLine = rgb_color{5, 6, 7, 8};
	// The mesh takes its colours when it is built. The alpha of 4 and 8 is replaced by 255.
	M_Mesh3D fromPrefs;
	EXPECT_EQ((std::vector<int>{1, 2, 3, 255}), (std::vector<int>{fromPrefs.DefaultColor().r,
		fromPrefs.DefaultColor().g, fromPrefs.DefaultColor().b, fromPrefs.DefaultColor().a}));
	EXPECT_EQ((std::vector<int>{5, 6, 7, 255}), (std::vector<int>{fromPrefs.EdgeColor().r,
		fromPrefs.EdgeColor().g, fromPrefs.EdgeColor().b, fromPrefs.EdgeColor().a}));

	M_Shape shape(0);
	shape.fMyStyle.fFillCol.value = rgb_color{100, 110, 120, 0};
	shape.fMyStyle.fLineCol.value = rgb_color{10, 11, 12, 13};
	// The preferences still hold their own colours here, so the results show that the shape takes
	// precedence. The global points to a local object and has to be cleared before that object
	// goes away.
	gDefaultShape = &shape;
	M_Mesh3D fromShape;
	gDefaultShape = nullptr;
	VanuPreferences() = saved;
	EXPECT_EQ((std::vector<int>{100, 110, 120, 255}), (std::vector<int>{
		fromShape.DefaultColor().r, fromShape.DefaultColor().g, fromShape.DefaultColor().b,
		fromShape.DefaultColor().a}));
	EXPECT_EQ(12, fromShape.EdgeColor().b);
	EXPECT_EQ(255, fromShape.EdgeColor().a);
	EXPECT_EQ(-1, fromShape.fCurMaterial);
	EXPECT_FALSE(fromShape.Clockwise());
}

TEST(Mesh3DEdit, RemovePointRenumbersCorners)
{
	M_Mesh3D mesh;
	for (int i = 0; i < 4; i++)
		mesh.AddPoint(QE_Vector3(float(i), 0, 0));
	mesh.AddFace(0, 1, 2);
	mesh.AddFace(1, 2, 3, 0);
	// A corner on the removed point becomes -1 and higher ones move down by one: 1 2 3 0 turns
	// into 0 1 2 -1. The faces stay, with numP unchanged, so code that walks corners must expect
	// -1.
	mesh.RemovePoint(0);
	EXPECT_EQ((std::vector<FaceFields>{{3, -1, 0, 1, -1, -1, -1, -1, -1, -1},
		{4, 0, 1, 2, -1, -1, -1, -1, -1, -1}}), FacesOf(mesh));
	mesh.RemovePoint(7);	// nothing
	mesh.RemovePoint(-1);
	EXPECT_EQ(3, mesh.CountPoints());
}

TEST(Mesh3DEdit, AddFaceClampsCornersAndTakesTheCurrentMaterial)
{
	M_Mesh3D mesh;
	// Corners are clamped to the existing points, and an empty mesh has no index to clamp to, so
	// no face is added.
	mesh.AddFace(0, 1, 2);
	EXPECT_EQ(0, mesh.CountFaces());	// no points: nothing
	for (int i = 0; i < 10; i++)
		mesh.AddPoint(QE_Vector3(float(i), 0, 0));
	mesh.CreateNewMaterial();
	// With ten points, -5 becomes 0 and 99 becomes 9. The face gets material 0 because
	// CreateNewMaterial makes the new material current.
	mesh.AddFace(-5, 1, 99);
	EXPECT_EQ((std::vector<FaceFields>{{3, 0, 1, 9, -1, -1, -1, -1, -1, 0}}), FacesOf(mesh));
}

TEST(Mesh3DEdit, RemoveMaterialAndTexturePointRenumber)
{
	M_Mesh3D mesh;
	for (int i = 0; i < 3; i++) {
		mesh.AddPoint(QE_Vector3(float(i), 0, 0));
		mesh.AddTexturePoint(QE_Vector2(float(i), 0));
		mesh.CreateNewMaterial();
		mesh.AddFace(0, 1, 2);
		mesh.Face(i)->t1 = i;
	}
	// Faces hold materials 0, 1 and 2, which become 0, -1 and 1. The texture corners follow the
	// same rule after texture point 0 goes.
	mesh.RemoveMaterial(1);
	mesh.RemoveTexturePoint(0);
	std::vector<FaceFields> faces = FacesOf(mesh);
	EXPECT_EQ((std::vector<int>{0, -1, 1}),
		(std::vector<int>{faces[0].matID, faces[1].matID, faces[2].matID}));
	EXPECT_EQ((std::vector<int>{-1, 0, 1}),
		(std::vector<int>{faces[0].t1, faces[1].t1, faces[2].t1}));
	// The material new faces get follows its list too.
	EXPECT_EQ(1, mesh.fCurMaterial);
	// Material 1 is now the current one, and removing it leaves no current material instead of
	// moving to a neighbour.
	mesh.RemoveMaterial(1);
	EXPECT_EQ(-1, mesh.fCurMaterial);
}

TEST(Mesh3DEdit, OutOfRangeAccessReports)
{
	ScriptSinkCapture reports;
	M_Mesh3D mesh;
	EXPECT_FLOAT_EQ(0.0f, mesh.Point(0).x);
	mesh.SetPoint(0, QE_Vector3(1, 1, 1));
	EXPECT_EQ(nullptr, mesh.Material(-1));
	EXPECT_EQ(nullptr, mesh.Face(0));
	EXPECT_EQ(0.0f, mesh.TexturePoint(3).x);
	mesh.RemoveFace(0);
	// The list is compared whole and in order, which also shows that TexturePoint and RemoveFace
	// ignore a bad index without a report.
	EXPECT_EQ((std::vector<std::string>{"M_Mesh3D::Point - out of range",
		"M_Mesh3D::SetPoint - out of range", "M_Mesh3D::Material - out of range",
		"M_Mesh3D::Face - out of range"}), reports.Messages());
}

TEST(Mesh3DFit, ScaleToRadiusCentresAndSizes)
{
	M_Mesh3D mesh;
	mesh.AddPoint(QE_Vector3(1, 1, 1));
	mesh.AddPoint(QE_Vector3(5, 3, 2));	// a box of 4 x 2 x 1
	// The box is centred on (3, 2, 1.5) and scaled so that half its longest side equals the
	// radius: 1 / 2 = 0.5. Point (1, 1, 1) goes to (-2, -1, -0.5) * 0.5. The corners therefore lie
	// further out than the radius.
	mesh.ScaleToRadius(1.0f);
	EXPECT_FLOAT_EQ(-1.0f, mesh.Point(0).x);
	EXPECT_FLOAT_EQ(-0.5f, mesh.Point(0).y);
	EXPECT_FLOAT_EQ(-0.25f, mesh.Point(0).z);
	EXPECT_FLOAT_EQ(1.0f, mesh.Point(1).x);
	EXPECT_FLOAT_EQ(0.5f, mesh.Point(1).y);
}

TEST(Mesh3DFit, CoincidentPointsAreOnlyCentred)
{
	M_Mesh3D mesh;
	mesh.AddPoint(QE_Vector3(2, 3, 4));
	mesh.AddPoint(QE_Vector3(2, 3, 4));
	// The longest side is zero, and dividing by it would give infinite or NaN coordinates, so the
	// points are moved but not scaled.
	mesh.ScaleToRadius(1.0f);
	for (int i = 0; i < 2; i++) {
		EXPECT_EQ(0.0f, mesh.Point(i).x);
		EXPECT_EQ(0.0f, mesh.Point(i).y);
		EXPECT_EQ(0.0f, mesh.Point(i).z);
	}
	M_Mesh3D empty;
	empty.ScaleToRadius(1.0f);
	EXPECT_EQ(0, empty.CountPoints());
}

// A mesh with one of everything.
void
FillMesh(M_Mesh3D& mesh)
{
	mesh.SetDefaultColor(rgb_color{10, 20, 30, 255});
	mesh.SetEdgeColor(rgb_color{40, 50, 60, 255});
	mesh.SetClockwise(true);
	for (int i = 0; i < 4; i++)
		mesh.AddPoint(QE_Vector3(float(i), 0.5f * float(i), -1.25f));
	mesh.AddTexturePoint(QE_Vector2(0.25f, 0.75f));
	M_Material3D* material = mesh.CreateNewMaterial();
	// The blank in the name checks that names are written so that they read back as one value.
	material->fName.Set("wood grain");
	material->fTexturePath.Set("textures/wood.png");
	mesh.AddFace(0, 1, 2, 3);
	mesh.Face(0)->t1 = 0;
}

TEST(Mesh3DBlock, RoundTripWithGeometry)
{
	M_Mesh3D mesh;
	FillMesh(mesh);
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	mesh.Write(stream, true);
	// Writing leaves the stream at its end; without the rewind there would be nothing to read.
	stream.Rewind();
	M_Mesh3D read;
	read.AddPoint(QE_Vector3(7, 7, 7));	// replaced, not appended to
	ASSERT_TRUE(read.Read(stream)) << stream.ErrorMessage().CStr();
	EXPECT_EQ(30, read.DefaultColor().b);
	EXPECT_EQ(60, read.EdgeColor().b);
	EXPECT_TRUE(read.Clockwise());
	ASSERT_EQ(4, read.CountPoints());
	EXPECT_FLOAT_EQ(1.5f, read.Point(3).y);
	EXPECT_FLOAT_EQ(-1.25f, read.Point(3).z);
	ASSERT_EQ(1, read.CountTexturePoints());
	EXPECT_FLOAT_EQ(0.75f, read.TexturePoint(0).y);
	ASSERT_EQ(1, read.CountMaterials());
	EXPECT_STREQ("wood grain", read.Material(0)->fName.CStr());
	EXPECT_STREQ("textures/wood.png", read.Material(0)->fTexturePath.CStr());
	EXPECT_EQ(FacesOf(mesh), FacesOf(read));
}

TEST(Mesh3DBlock, WithoutGeometryOnlyColoursAndWinding)
{
	M_Mesh3D mesh;
	FillMesh(mesh);
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	mesh.Write(stream, false);
	stream.Rewind();
	// The text is compared exactly, so the order of the keys, the tabs and the line ends are fixed
	// as well. The points, materials and faces of the filled mesh must not appear.
	EXPECT_EQ("[\n\tdefault_color 10 20 30 255\n\tedge_color 40 50 60 255\n\tclockwise true\n]\n",
		RestOf(stream));
}

struct BlockErrorCase {
	const char* name;
	const char* text;
	const char* message;
};

void
PrintTo(const BlockErrorCase& c, std::ostream* out)
{
	*out << c.name;
}

class Mesh3DBlockError : public ::testing::TestWithParam<BlockErrorCase> {};

TEST_P(Mesh3DBlockError, FailsWithTheMessage)
{
	const BlockErrorCase& c = GetParam();
	QE_MemoryStream stream;
	OpenMemoryOver(stream, c.text);
	M_Mesh3D mesh;
	EXPECT_FALSE(mesh.Read(stream));
	// The message is compared whole, including the code position it quotes. If the reader starts
	// to report another number, the table below has to change with it.
	EXPECT_STREQ(c.message, stream.ErrorMessage().CStr());
}

INSTANTIATE_TEST_SUITE_P(Blocks, Mesh3DBlockError, ::testing::Values(
	BlockErrorCase{"Unknown", "[\n\tclockwise false\n\tcolour 1\n]\n",
		"Unknown keyword: colour at line 3"},
	BlockErrorCase{"EdgeColour", "[\nedge_color 1 2\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\m_mesh3d, line 171."},
	BlockErrorCase{"PointCount", "[\npoints many\n]\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\m_mesh3d, line 176."},
	BlockErrorCase{"CountPastTheData", "[\npoints 100000\n1 2 3\n]\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\m_mesh3d, line 176."},
	BlockErrorCase{"Face", "[\nfaces 1\n3 0 1 2\n]\n",
		"Read error at line 4. In code file qe_tree\\lib_vanu\\m_mesh3d, line 219."}),
	[](const ::testing::TestParamInfo<BlockErrorCase>& info) { return info.param.name; });

TEST(Mesh3DBlock, FacesFromAFileAreMadeSafe)
{
	QE_MemoryStream stream;
	// The face count includes the one that is dropped, so four lines are read and three faces
	// stay. In the third line, corner 5 and texture corners 3 and -9 become -1, while -2 is kept
	// as the mark of an absent corner. Material 5 becomes 0, the one material there is, but -3 in
	// the last line becomes -1.
	OpenMemoryOver(stream,
		"[\n# a comment\npoints 3\n0 0 0\n1 0 0\n0 1 0\ntexture_points 1\n0 0\n"
		"materials 1\n\"m\" 1 2 3 4 \"\"\nfaces 4\n"
		"3 0 1 2 -2 0 0 0 -2 0\n"		// good, as an OBJ import leaves a triangle
		"7 0 1 2 2 0 0 0 0 0\n"			// seven corners: dropped
		"3 0 1 5 -1 3 0 -9 -2 5\n"		// corner, texture corners and material too far
		"4 -4 1 2 0 0 0 0 0 -3\n]\n");
	M_Mesh3D mesh;
	ASSERT_TRUE(mesh.Read(stream)) << stream.ErrorMessage().CStr();
	EXPECT_EQ((std::vector<FaceFields>{{3, 0, 1, 2, -2, 0, 0, 0, -2, 0},
		{3, 0, 1, -1, -1, -1, 0, -1, -2, 0}, {4, -1, 1, 2, 0, 0, 0, 0, 0, -1}}), FacesOf(mesh));
}

}	// namespace

}  // namespace m_mesh3d_test
