// tests/lib_vanu/meshlayer_test.cpp: the vector layer's defaults, its section
// of the layer block, its channel rows, bone and channel deformation of its
// points at a frame, bone-deletion renumbering and the flatness test.
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/blob_layer.h"
#include "tests/support/layer_text.h"
#include "tests/support/mesh_text.h"
#include "tests/support/stream_helpers.h"
#include "tests/support/toolkit_fake.h"

namespace meshlayer_test {

namespace {

// Sets the two vector-layer preferences for one test and puts them back.
class MeshPrefsScope {
public:
	// The old values are saved in the initializers, before the body overwrites them. Scopes may
	// nest: the inner one saves what the outer one set and, being destroyed first, puts that back
	// before the outer one restores the values from before both.
	MeshPrefsScope(bool gapFilling, bool constructionCurves)
		: fGap(VanuPreferences().fGapFilling), fCurves(VanuPreferences().fConstructionCurves)
	{
		VanuPreferences().fGapFilling = gapFilling;
		VanuPreferences().fConstructionCurves = constructionCurves;
	}
	~MeshPrefsScope()
	{
		VanuPreferences().fGapFilling = fGap;
		VanuPreferences().fConstructionCurves = fCurves;
	}

private:
	bool fGap;
	bool fCurves;
};

// A point at (x, y) and one at the origin, joined by a curve (a mesh drops
// points on no curve).
std::string
OnePointMesh(float x, float y)
{
	return MeshText({{x, y}, {0, 0}}, {{{0, 1}}});
}

TEST(MeshLayer, Defaults)
{
	// The scope must stand before the layer, because the constructor takes both preferences over.
	// The second scope below changes them for the next layer without touching this one.
	MeshPrefsScope prefs(true, false);
	MeshLayer layer;
	EXPECT_EQ(LT_VECTOR, layer.LayerType());
	EXPECT_EQ(-1, layer.LayerParentBone());
	EXPECT_FLOAT_EQ(0.033333335f, layer.fNoiseAmp);
	EXPECT_FLOAT_EQ(0.13333334f, layer.fNoiseScale);
	EXPECT_EQ(0, layer.fExtraLines);
	EXPECT_EQ(4, layer.fFillMode);
	EXPECT_TRUE(layer.fGapFilling);
	EXPECT_EQ(0, layer.QualityFlags() & 0x2);
	// The ten rows of the vector layer itself, 0 to 9, followed by 18 generic layer rows, 10 to
	// 27.
	EXPECT_EQ(28, layer.CountChannels());
	EXPECT_EQ(0, layer.CountRenderItems());

	MeshPrefsScope curvesOn(false, true);
	MeshLayer shown;
	EXPECT_EQ(0x2, shown.QualityFlags() & 0x2);
	EXPECT_FALSE(shown.fGapFilling);
}

TEST(MeshLayer, WritesItsSectionAfterTheGenericValues)
{
	MeshLayer layer;
	layer.fNoisyLines = true;
	layer.fNoiseAmp = 0.25f;
	layer.fExtraLines = 3;
	layer.fFillTexturePath = "paper.png";
	std::string text = WrittenLayer(layer);
	// The four values set above appear among untouched defaults. Numbers are written with six
	// significant digits, so the default noise scale of 0.13333334 becomes 0.133333.
	std::string section = "\n\t### mesh layer values\n\tnoisy_shapes false\n\tnoisy_lines true\n"
		"\tanimated_noise false\n\tnoise_amp 0.25\n\tnoise_scale 0.133333\n\textra_lines 3\n"
		"\tgap_filling false\n\tfill_texture \"paper.png\"\n\tline_texture \"\"\n\tmesh\n\t[\n";
	size_t at = text.find(section);
	ASSERT_NE(std::string::npos, at) << text;
	EXPECT_LT(text.find("### generic layer values"), at);
	EXPECT_EQ("\t]\n}\n", text.substr(text.size() - 5));
}

TEST(MeshLayer, ReadsBackWhatItWrote)
{
	MeshLayer layer;
	ASSERT_TRUE(ReadMeshText(layer.fMesh, MeshText({{0, 0}, {1, 0}, {1, 1}},
		{{{0, 1, 2}, true}}, {{{{0, 0}, {0, 1}, {0, 2}}}})));
	// A key at frame 12 gives the block some animation to carry as well as the rest position.
	layer.fMesh.PointAt(1)->SetPos(QE_Vector2(2.0f, 0.5f), 12);
	layer.fNoisyShapes = true;
	layer.fAnimatedNoise = true;
	layer.fNoiseScale = 0.5f;
	layer.fGapFilling = true;
	layer.fLineTexturePath = "ink.png";
	layer.ActivatePose("walk", true);
	layer.ActivatePose(nullptr, true);
	std::string text = WrittenLayer(layer);

	MeshLayer copy;
	ASSERT_TRUE(ReadLayerText(copy, text));
	EXPECT_EQ(3, copy.fMesh.GetNumPoints());
	EXPECT_EQ(1, copy.fMesh.GetNumShapes());
	EXPECT_TRUE(copy.fNoisyShapes);
	EXPECT_TRUE(copy.fGapFilling);
	EXPECT_STREQ("ink.png", copy.fLineTexturePath.CStr());
	// Comparing the whole text covers what has no check of its own here, such as the key at frame
	// 12, the animated noise flag and the noise scale.
	EXPECT_EQ(text, WrittenLayer(copy));

	// Reading again replaces the mesh instead of appending to it.
	ASSERT_TRUE(ReadLayerText(copy, text));
	EXPECT_EQ(3, copy.fMesh.GetNumPoints());
	EXPECT_EQ(text, WrittenLayer(copy));
}

struct GapFillingCase { int version; bool preference; bool expected; };

class MeshLayerGapFilling : public ::testing::TestWithParam<GapFillingCase> {};

// The layer starts with gap filling on; the block does not mention it.
TEST_P(MeshLayerGapFilling, OlderBlocksTakeThePreference)
{
	const GapFillingCase& c = GetParam();
	// The layer is built while the preference is on and the preference changes only afterwards, so
	// the layer's own value and the preference can differ when the block is read. In version 13
	// the preference wins, on or off; in version 14 the layer keeps its true although the
	// preference is false. The scope's destructor also undoes the direct assignment below.
	MeshPrefsScope prefs(true, true);
	MeshLayer layer;
	VanuPreferences().fGapFilling = c.preference;
	ASSERT_TRUE(ReadLayerText(layer, "{\n\tnoise_amp 0.5\n}\n", nullptr, c.version));
	EXPECT_EQ(c.expected, layer.fGapFilling);
	EXPECT_FLOAT_EQ(0.5f, layer.fNoiseAmp);
}

INSTANTIATE_TEST_SUITE_P(Versions, MeshLayerGapFilling, ::testing::Values(
	GapFillingCase{13, false, false}, GapFillingCase{13, true, true},
	GapFillingCase{14, false, true}));

struct BadBlockCase { const char* text; const char* message; };

class MeshLayerBadBlock : public ::testing::TestWithParam<BadBlockCase> {};

TEST_P(MeshLayerBadBlock, FailsWithTheFirstMessage)
{
	const BadBlockCase& c = GetParam();
	MeshLayer layer;
	std::string error;
	EXPECT_FALSE(ReadLayerText(layer, c.text, &error));
	EXPECT_STREQ(c.message, error.c_str());
}

INSTANTIATE_TEST_SUITE_P(Blocks, MeshLayerBadBlock, ::testing::Values(
	BadBlockCase{"{\n\tnoise_amp 0.5\n\tnoise_colour 3\n}\n",
		"Unknown keyword: noise_colour at line 3"},
	BadBlockCase{"{\n\textra_lines many\n}\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\meshlayer, line 2."},
	BadBlockCase{"{\n\tnoisy_lines\n}\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\meshlayer, line 1."}));

// A failed read is not rolled back: the noise scale read before the bad line stays in the layer,
// so a caller cannot take a false result to mean an unchanged layer.
TEST(MeshLayer, ReadKeepsValuesBeforeAFailure)
{
	MeshLayer layer;
	EXPECT_FALSE(ReadLayerText(layer, "{\n\tnoise_scale 0.75\n\textra_lines x\n}\n"));
	EXPECT_FLOAT_EQ(0.75f, layer.fNoiseScale);
}

// Every extra line strokes every outline again: a file gets the 0 to 8 that
// the layer settings offer.
TEST(MeshLayer, ExtraLinesReadWithinTheSettingsRange)
{
	// Values just outside the range and at both ends of the 32-bit range are pulled to the nearest
	// limit: 9 becomes 8 and -1 becomes 0, with no read error.
	const std::pair<const char*, int32_t> kCases[] = {{"-1", 0}, {"0", 0}, {"8", 8}, {"9", 8},
		{"2147483647", 8}, {"-2147483648", 0}};
	for (const auto& c : kCases) {
		MeshLayer layer;
		ASSERT_TRUE(ReadLayerText(layer, std::string("{\n\textra_lines ") + c.first + "\n}\n"));
		EXPECT_EQ(c.second, layer.fExtraLines) << c.first;
	}
}

// One row number and what GetChannelInfo must report for it. In rows 0 to 9 the even rows cover
// all points or shapes and the odd rows the selected ones, with ids running from 10020 to 10029.
// The generic rows start again at 10000, and the gap after row 9 separates the two groups. Row 28
// is one past the end and must give an empty name and id 0 rather than fail.
struct OwnRowCase {
	int row;
	int id;
	const char* name;
	bool selectionBased;
	bool graphable;
	bool gapAfter;
};

class MeshLayerRows : public ::testing::TestWithParam<OwnRowCase> {};

TEST_P(MeshLayerRows, DescribeTheRow)
{
	const OwnRowCase& c = GetParam();
	ToolkitFake toolkit;
	MeshLayer layer;
	ChannelInfo info;
	layer.GetChannelInfo(c.row, info);
	EXPECT_EQ(c.id, info.fID);
	EXPECT_STREQ(c.name, info.fName.CStr());
	EXPECT_EQ(c.selectionBased, info.fSelectionBased);
	EXPECT_EQ(c.graphable, info.fGraphable);
	EXPECT_EQ(c.gapAfter, info.fGapAfter);
}

INSTANTIATE_TEST_SUITE_P(Rows, MeshLayerRows, ::testing::Values(
	OwnRowCase{0, 10020, "Point Motion", false, false, false},
	OwnRowCase{1, 10021, "Selected Point Motion", true, true, false},
	OwnRowCase{2, 10022, "Point Curvature", false, false, false},
	OwnRowCase{3, 10023, "Selected Point Curvature", true, true, false},
	OwnRowCase{4, 10024, "Fill Color", false, false, false},
	OwnRowCase{5, 10025, "Selected Fill Color", true, false, false},
	OwnRowCase{6, 10026, "Line Color", false, false, false},
	OwnRowCase{7, 10027, "Selected Line Color", true, false, false},
	OwnRowCase{8, 10028, "Line Width", false, false, false},
	OwnRowCase{9, 10029, "Selected Line Width", true, true, true},
	OwnRowCase{10, 10000, "Layer Translation", false, true, false},
	OwnRowCase{27, 10063, "Camera Pan/Tilt", false, true, false},
	OwnRowCase{28, 0, "", false, true, false}));

// Three points on two, one and three curves, and two shapes.
std::string
ThreePointMesh()
{
	return MeshText({{0, 0}, {1, 0}, {1, 1}}, {{{0, 2}}, {{0, 2}}, {{1, 2}}},
		{{{{0, 0}, {1, 0}}}, {{{0, 0}, {1, 0}}, false, true}});
}

// The three-point mesh, a shape and a selection.
class MeshLayerChannels : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(ReadMeshText(fLayer.fMesh, ThreePointMesh()));
		ASSERT_EQ(2, fLayer.fMesh.GetNumShapes());
		// ShownStyle is shared by all tests and may point at a style local to one of them. It is
		// cleared before each test for a known start, and again afterwards so that no later test
		// follows a pointer to a style that is gone.
		ShownStyle = nullptr;
	}
	void TearDown() override { ShownStyle = nullptr; }

	int SubChannels(int row)
	{
		ChannelInfo info;
		fLayer.GetChannelInfo(row, info);
		return info.fSubChannels;
	}
	// The position counts along the curve and is not a point index: point 2 sits at position 1 on
	// each of its three curves.
	AnimChannel* Curvature(int curve, int position)
	{
		return fLayer.fMesh.CurveAt(curve)->GetCurvatureChannel(position);
	}

	MeshLayer fLayer;
};

TEST_F(MeshLayerChannels, CurvatureSubChannelsRunThroughEachPointsCurves)
{
	EXPECT_EQ(6, SubChannels(2));
	// Point 0: memberships 0 and 1; point 1: one; point 2: 0, then 2, then 1.
	AnimChannel* expected[] = {Curvature(0, 0), Curvature(1, 0), Curvature(2, 0),
		Curvature(0, 1), Curvature(2, 1), Curvature(1, 1)};
	for (int k = 0; k < 6; k++)
		EXPECT_EQ(expected[k], fLayer.Channel(2, k, nullptr)) << k;
	EXPECT_EQ(nullptr, fLayer.Channel(2, 6, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(2, -1, nullptr));

	// With one point selected, the selected row is numbered from 0 again: its sub-channels 0 to 2
	// are the channels that the full row has at 3 to 5.
	fLayer.fMesh.PointAt(2)->fSelected = true;
	EXPECT_EQ(3, SubChannels(3));
	EXPECT_EQ(Curvature(0, 1), fLayer.Channel(3, 0, nullptr));
	EXPECT_EQ(Curvature(2, 1), fLayer.Channel(3, 1, nullptr));
	EXPECT_EQ(Curvature(1, 1), fLayer.Channel(3, 2, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(3, 3, nullptr));
}

// RowChannels lists in one walk what Channel answers sub-channel by
// sub-channel, one past the count included, selected points or not.
TEST_F(MeshLayerChannels, RowChannelsListWhatChannelAnswers)
{
	// The second pass selects points 0 and 2 but not 1, so the selected rows have to step over a
	// point in the middle. Row 3 then holds 2 + 3 = 5 channels.
	for (bool selectSome : {false, true}) {
		fLayer.fMesh.PointAt(0)->fSelected = selectSome;
		fLayer.fMesh.PointAt(2)->fSelected = selectSome;
		for (int row = 0; row < fLayer.CountChannels(); row++) {
			// One more than the row holds, so that the list must also agree with Channel about the
			// number past the end and still have the length asked for.
			int count = SubChannels(row) + 1;
			QE_PtrArray channels;
			fLayer.RowChannels(row, count, nullptr, channels);
			ASSERT_EQ(count, channels.Count()) << row;
			for (int sub = 0; sub < count; sub++) {
				EXPECT_EQ(fLayer.Channel(row, sub, nullptr), channels.GetItem(sub))
					<< "row " << row << " sub-channel " << sub << " selected " << selectSome;
			}
		}
	}
}

TEST_F(MeshLayerChannels, PointAndShapeRows)
{
	M_Mesh& mesh = fLayer.fMesh;
	EXPECT_EQ(3, SubChannels(0));
	EXPECT_EQ(3, SubChannels(8));
	EXPECT_EQ(2, SubChannels(4));
	EXPECT_EQ(2, SubChannels(6));
	EXPECT_EQ(0, SubChannels(1));
	EXPECT_EQ(&mesh.PointAt(2)->fAnimPos, fLayer.Channel(0, 2, nullptr));
	EXPECT_EQ(&mesh.PointAt(1)->fWidth, fLayer.Channel(8, 1, nullptr));
	EXPECT_EQ(&mesh.ShapeAt(1)->fMyStyle.fFillCol, fLayer.Channel(4, 1, nullptr));
	EXPECT_EQ(&mesh.ShapeAt(0)->fMyStyle.fLineCol, fLayer.Channel(6, 0, nullptr));
	// Both ends of the range are tried on the rows for points and shapes: -1 and the count itself
	// give null.
	for (int row : {0, 4, 6, 8}) {
		EXPECT_EQ(nullptr, fLayer.Channel(row, -1, nullptr)) << row;
		EXPECT_EQ(nullptr, fLayer.Channel(row, SubChannels(row), nullptr)) << row;
	}

	// Sub-channels of a selected row count selected points only, so number 1 is point 2 here, and
	// number 2 no longer exists.
	mesh.PointAt(0)->fSelected = true;
	mesh.PointAt(2)->fSelected = true;
	EXPECT_EQ(2, SubChannels(1));
	EXPECT_EQ(2, SubChannels(9));
	EXPECT_EQ(&mesh.PointAt(2)->fAnimPos, fLayer.Channel(1, 1, nullptr));
	EXPECT_EQ(&mesh.PointAt(0)->fWidth, fLayer.Channel(9, 0, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(1, 2, nullptr));
	EXPECT_EQ(&fLayer.fTranslation, fLayer.Channel(10, 0, nullptr));
}

// Where the selected colour rows get their channels: nothing without a selected shape or an edited
// style, the edited style's single channel while ShownStyle is set, and the shape's own style once
// one is selected.
TEST_F(MeshLayerChannels, SelectedColorRowsFollowTheEditedStyleUntilAShapeIsSelected)
{
	EXPECT_EQ(0, SubChannels(5));
	EXPECT_EQ(nullptr, fLayer.Channel(5, 0, nullptr));

	M_Style edited(0);
	ShownStyle = &edited;
	EXPECT_EQ(1, SubChannels(5));
	EXPECT_EQ(&edited.fFillCol, fLayer.Channel(5, 0, nullptr));
	EXPECT_EQ(&edited.fLineCol, fLayer.Channel(7, 0, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(7, 1, nullptr));

	M_Shape* shape = fLayer.fMesh.ShapeAt(1);
	shape->fSelected = true;
	// This request must come before the check of ShownStyle below: asking for the row with a shape
	// selected is what clears the pointer, not the assignment to fSelected.
	EXPECT_EQ(1, SubChannels(7));
	EXPECT_EQ(nullptr, ShownStyle);
	EXPECT_EQ(&shape->fMyStyle.fFillCol, fLayer.Channel(5, 0, nullptr));
	EXPECT_EQ(&shape->fMyStyle.fLineCol, fLayer.Channel(7, 0, nullptr));
}

// A bone layer of three root bones whose point matrices the tests set by
// hand, as the bone layer would have brought them to the frame.
class MeshLayerBones : public ::testing::Test {
protected:
	void SetUp() override
	{
		M_Skeleton* skeleton = fBones.Skeleton();
		for (int i = 0; i < 3; i++)
			skeleton->AddBone(0);
		// Bone 0 turns, bone 1 keeps its fresh matrix and bone 2 moves down by one, so a wrong
		// bone index gives a visibly different point.
		skeleton->GetBone(0)->fPtMatrix.Rotate(2, 1.5707964f);	// a quarter turn
		skeleton->GetBone(2)->fPtMatrix.Translate(0.0f, -1.0f, 0.0f);
		ASSERT_TRUE(ReadMeshText(fLayer.fMesh, MeshText({{1, 0}, {0.5f, 0.5f}, {2, 2}},
			{{{0, 1, 2}}})));
		ASSERT_EQ(3, fLayer.fMesh.GetNumPoints());
		fLayer.SetParent(&fBones);
		// The layer is moved off the origin so that the way through its transform matters: turning
		// point 0 directly in layer coordinates would give (0, 1) instead of (-0.3, 1.1).
		fLayer.fTranslation.SetValue(0, QE_Vector3(0.2f, 0.1f, 0.0f));
	}
	M_Point* Point(int i) { return fLayer.fMesh.PointAt(i); }

	BoneLayer fBones;
	MeshLayer fLayer;
};

TEST_F(MeshLayerBones, PointsFollowTheirBoneThroughTheLayerTransform)
{
	Point(0)->fParent = 0;
	Point(1)->fParent = -1;
	Point(2)->fParent = 2;
	fLayer.SetCurFrame(5);
	// Point 0: out to (1.2, 0.1), turned to (-0.1, 1.2), back to (-0.3, 1.1).
	EXPECT_NEAR(-0.3f, Point(0)->fPos.x, 1e-5f);
	EXPECT_NEAR(1.1f, Point(0)->fPos.y, 1e-5f);
	EXPECT_NEAR(0.5f, Point(1)->fPos.x, 1e-6f);
	EXPECT_NEAR(0.5f, Point(1)->fPos.y, 1e-6f);
	// Bone 2 only shifts, so the layer's offset cancels out: (2, 2) goes out to (2.2, 2.1), down
	// to (2.2, 1.1) and back to (2, 1).
	EXPECT_NEAR(2.0f, Point(2)->fPos.x, 1e-5f);
	EXPECT_NEAR(1.0f, Point(2)->fPos.y, 1e-5f);

	fLayer.SetCurFrame(0);	// the rest pose, however the skeleton is posed
	EXPECT_NEAR(1.0f, Point(0)->fPos.x, 1e-6f);
	EXPECT_NEAR(0.0f, Point(0)->fPos.y, 1e-6f);
	EXPECT_NEAR(2.0f, Point(2)->fPos.y, 1e-6f);
}

TEST_F(MeshLayerBones, ALayerBoundToOneBoneLeavesItsPointsAlone)
{
	Point(2)->fParent = 2;
	// Once the layer as a whole hangs on a bone, the binding of single points is ignored. Bone 2
	// would otherwise have taken y from 2 to 1.
	fLayer.SetLayerParentBone(0);
	fLayer.SetCurFrame(5);
	EXPECT_FLOAT_EQ(2.0f, Point(2)->fPos.y);

	Point(2)->fParent = 7;	// a bone that does not exist
	// Binding point by point is switched on again, so it is the index 7, past the three bones,
	// that leaves the point where it was.
	fLayer.SetLayerParentBone(-1);
	fLayer.SetCurFrame(5);
	EXPECT_FLOAT_EQ(2.0f, Point(2)->fPos.y);
}

TEST_F(MeshLayerBones, PointsMoveWithTheirChannelsBeforeTheBones)
{
	Point(2)->fParent = 2;
	// The key puts the point at (3, 4) and bone 2 then lowers it by one, hence the expected (3,
	// 3). If the channels came after the bones, they would overwrite the bone's shift and y would
	// be 4.
	Point(2)->SetPos(QE_Vector2(3.0f, 4.0f), 10);
	Point(2)->fWidth.SetValue(10, 0.25f);
	fLayer.SetCurFrame(10);
	EXPECT_NEAR(3.0f, Point(2)->fPos.x, 1e-5f);
	EXPECT_NEAR(3.0f, Point(2)->fPos.y, 1e-5f);
	EXPECT_FLOAT_EQ(0.25f, Point(2)->fWidth.value);
	// Going back to frame 0 must drop both the bone's shift and the keyed values; -1 is the width
	// the point had before its key.
	fLayer.SetCurFrame(0);
	EXPECT_FLOAT_EQ(2.0f, Point(2)->fPos.x);
	EXPECT_FLOAT_EQ(-1.0f, Point(2)->fWidth.value);
}

TEST(MeshLayer, DeletingABoneRenumbersBoundPoints)
{
	BoneLayer bones;
	M_Skeleton* skeleton = bones.Skeleton();
	for (int i = 0; i < 4; i++)
		skeleton->AddBone(0);
	// Bones 0, 1 and 2 form a chain, while bone 3 stands outside it.
	skeleton->GetBone(1)->fParent = 0;
	skeleton->GetBone(2)->fParent = 1;
	MeshLayer layer;
	ASSERT_TRUE(ReadMeshText(layer.fMesh, MeshText({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
		{{{0, 1, 2, 3, 4}}})));
	ASSERT_EQ(5, layer.fMesh.GetNumPoints());
	layer.SetParent(&bones);
	int before[] = {0, 1, 2, 3, -2};
	for (int i = 0; i < 5; i++)
		layer.fMesh.PointAt(i)->fParent = before[i];
	// Bone 2 goes with its parent, bone 1, so points on either move to bone 0, the deleted bone's
	// parent. Two bones below number 3 disappear, which makes 3 into 1. The -2 is no bone number
	// and stays. The skeleton still holds all four bones at the time of the call.
	layer.DeleteParentBone(1);
	int after[] = {0, 0, 0, 1, -2};
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(after[i], layer.fMesh.PointAt(i)->fParent) << i;
}

TEST(MeshLayer, FlatUntilAPointIsAnimated)
{
	VanuDoc doc;
	MeshLayer* layer = new MeshLayer;
	MeshLayer* other = new MeshLayer;
	ASSERT_TRUE(doc.AddLayer(layer));
	ASSERT_TRUE(doc.AddLayer(other));
	ASSERT_TRUE(ReadMeshText(layer->fMesh, OnePointMesh(0.5f, 0.5f)));
	// With the other layer current, the first question works the answer out and later ones repeat
	// it. Making this layer current is what has the answer worked out afresh.
	doc.SetCurrentLayer(other);
	EXPECT_TRUE(layer->IsFlat());

	layer->fMesh.PointAt(0)->SetPos(QE_Vector2(1.0f, 0.0f), 12);
	EXPECT_TRUE(layer->IsFlat());	// the cached answer: the layer is not current
	doc.SetCurrentLayer(layer);
	EXPECT_FALSE(layer->IsFlat());

	layer->fMesh.PointAt(0)->fAnimPos.DeleteKey(12);
	doc.SetCurrentLayer(other);
	EXPECT_FALSE(layer->IsFlat());	// still cached
	doc.SetCurrentLayer(layer);
	EXPECT_TRUE(layer->IsFlat());
}

TEST(MeshLayer, NotFlatWhenScaledUnevenlyOrBoundPointByPoint)
{
	MeshLayer layer;
	ASSERT_TRUE(ReadMeshText(layer.fMesh, OnePointMesh(0.0f, 0.0f)));
	// Both points are unbound first, so that only the scale can decide the next answers.
	layer.fMesh.PointAt(0)->fParent = -1;
	layer.fMesh.PointAt(1)->fParent = -1;
	layer.fScale.SetValue(10, QE_Vector3(2.0f, 2.0f, 5.0f));
	EXPECT_TRUE(layer.IsFlat());	// z is not compared
	// Unequal x and y at a single key are enough, even though the key at frame 10 scales both
	// alike.
	layer.fScale.SetValue(20, QE_Vector3(2.0f, 1.0f, 1.0f));
	EXPECT_FALSE(layer.IsFlat());
	// The uneven key goes before the bone checks, as it alone would keep the layer from being
	// flat.
	layer.fScale.DeleteKey(20);

	BoneLayer bones;
	layer.SetParent(&bones);
	layer.fMesh.PointAt(0)->fParent = 0;
	EXPECT_TRUE(layer.IsFlat());	// a skeleton without bones binds nothing
	bones.Skeleton()->AddBone(0);
	EXPECT_FALSE(layer.IsFlat());
	// Unbound again, so the false answer below comes from the parent layer: its uneven scale
	// counts as much as the layer's own.
	layer.fMesh.PointAt(0)->fParent = -1;
	EXPECT_TRUE(layer.IsFlat());
	bones.fScale.SetValue(8, QE_Vector3(1.0f, 3.0f, 1.0f));
	EXPECT_FALSE(layer.IsFlat());
}

// Every sub-channel of the rows that the flat test reads, as a channel the
// test puts a key on: the current layer's answer follows it at once.
struct KeyedChannelCase {
	const char* what;
	AnimChannel* (*channel)(MeshLayer& layer);
};

// It lives outside the test because the table's functions capture nothing and could not reach a
// local style.
M_Style sEditedStyle(0);	// the Style window's edited style of one case

const KeyedChannelCase kKeyedChannels[] = {
	{"a point's position", [](MeshLayer& l) -> AnimChannel* { return &l.fMesh.PointAt(2)->fAnimPos; }},
	{"a point's width", [](MeshLayer& l) -> AnimChannel* { return &l.fMesh.PointAt(2)->fWidth; }},
	{"the curvature of a point's last curve", [](MeshLayer& l) -> AnimChannel* {
		// Position 1 on curve 2 is point 2, the last point of the mesh, so a walk that stopped
		// early in the curvature row would miss the key.
		return l.fMesh.CurveAt(2)->GetCurvatureChannel(1);
	}},
	{"a shape's fill", [](MeshLayer& l) -> AnimChannel* {
		return &l.fMesh.ShapeAt(1)->fMyStyle.fFillCol;
	}},
	{"a shape's outline", [](MeshLayer& l) -> AnimChannel* {
		return &l.fMesh.ShapeAt(1)->fMyStyle.fLineCol;
	}},
	{"the edited style's outline", [](MeshLayer&) -> AnimChannel* {
		ShownStyle = &sEditedStyle;
		return &sEditedStyle.fLineCol;
	}},
};

TEST(MeshLayer, TheCurrentLayersFlatTestFollowsEachKeyAddedOrRemoved)
{
	for (const KeyedChannelCase& c : kKeyedChannels) {
		VanuDoc doc;
		MeshLayer* layer = new MeshLayer;
		ASSERT_TRUE(doc.AddLayer(layer));
		doc.SetCurrentLayer(layer);
		ASSERT_TRUE(ReadMeshText(layer->fMesh, ThreePointMesh()));
		// The channel is fetched before the first flat test, so the edited style is already in
		// place when the layer is found flat without a second key.
		AnimChannel* channel = c.channel(*layer);
		EXPECT_TRUE(layer->IsFlat()) << c.what;
		channel->AddKey(12);
		EXPECT_FALSE(layer->IsFlat()) << c.what << " has a second key";
		// Taking the key away also leaves the shared edited style as it was found.
		channel->DeleteKey(12);
		EXPECT_TRUE(layer->IsFlat()) << c.what << " has lost its second key";
		// Without this the next case would start with the edited style still shown.
		ShownStyle = nullptr;
	}
}

// The walks over every channel of a layer take each row whole, so a layer
// of ten times the points costs each point no more lookups.
struct LayerWalkCase {
	const char* what;
	void (*walk)(MeshLayer& layer);
};

const LayerWalkCase kLayerWalks[] = {
	{"the flat test", [](MeshLayer& l) { l.IsFlat(); }},
	{"the animation's duration", [](MeshLayer& l) { l.AnimDuration(); }},
	{"a new action", [](MeshLayer& l) { l.ActivatePose("walk", true); }},
	{"a deleted action", [](MeshLayer& l) { l.DeleteAction("walk"); }},
	{"the channels reset", [](MeshLayer& l) { l.ResetChannels(false); }},
};

TEST(MeshLayer, WalksOverEveryChannelGrowLinearlyWithThePoints)
{
	for (const LayerWalkCase& c : kLayerWalks) {
		// Each size gets a fresh layer, so no walk profits from an answer cached by an earlier one
		// or meets its changes. The layer is built outside the inner function, which keeps the
		// cost of building it out of the count. Counting lookups instead of time makes the result
		// independent of the machine's speed.
		ExpectLinearInThePoints(c.what, [&c](int points) {
			std::unique_ptr<MeshLayer> layer = NewBlobLayer(points);
			return LookupsPerPoint(*layer, [&]() { c.walk(*layer); });
		});
	}
}

}	// namespace

}  // namespace meshlayer_test
