// tests/lib_vanu/vanulayer_test.cpp: the layer factory, the base channels and
// their rows, frames, parent-bone renumbering and the layer transforms through
// the camera with 3D on and off.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/toolkit_fake.h"

namespace vanulayer_test {

static const float kPi = 3.14159265f;

// One row of the factory table. The bone flag is used twice: it must match IsBoneType, and it also
// says whether the layer has a skeleton.
struct FactoryCase { int type; int expected; bool group; bool bone; };

class LayerFactory : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(LayerFactory, MakesTheKindOfTheId)
{
	const FactoryCase& c = GetParam();
	std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(c.type));
	ASSERT_NE(nullptr, layer);
	EXPECT_EQ(c.expected, layer->LayerType());
	EXPECT_EQ(c.group, layer->IsGroupType());
	EXPECT_EQ(c.bone, layer->IsBoneType());
	EXPECT_EQ(c.bone, layer->Skeleton() != nullptr);
}

// Ids outside the known range (0, 9 and -1 here) fall back to a vector layer rather than to null,
// so the caller gets a usable layer for a type it does not know. A switch layer (5) answers as
// both group and bone, while a particle layer (6) is a group without a skeleton.
INSTANTIATE_TEST_SUITE_P(Ids, LayerFactory, ::testing::Values(
	FactoryCase{0, LT_VECTOR, false, false}, FactoryCase{1, LT_VECTOR, false, false},
	FactoryCase{2, LT_IMAGE, false, false}, FactoryCase{3, LT_GROUP, true, false},
	FactoryCase{4, LT_BONE, true, true}, FactoryCase{5, LT_SWITCH, true, true},
	FactoryCase{6, LT_PARTICLE, true, false}, FactoryCase{7, LT_NOTE, false, false},
	FactoryCase{8, LT_3D, false, false}, FactoryCase{9, LT_VECTOR, false, false},
	FactoryCase{-1, LT_VECTOR, false, false}));

TEST(VanuLayer, Defaults)
{
	VanuLayer layer;
	EXPECT_EQ(0x3FE, layer.QualityFlags());
	EXPECT_EQ(-2, layer.LayerParentBone());
	EXPECT_TRUE(layer.IsVisible());
	EXPECT_TRUE(layer.HasScaleCompensation());
	EXPECT_FALSE(layer.IsImmuneToCamera());
	EXPECT_EQ(1.0f, layer.fScale.value.x);
	EXPECT_TRUE(layer.fVisibility.value);
	EXPECT_FLOAT_EQ(1.0f, layer.fAlpha.value);
	EXPECT_FLOAT_EQ(5.4977875f, layer.fShadowAngle.value);
	EXPECT_FLOAT_EQ(0.033333335f, layer.fShadowOffset.value);
	EXPECT_FLOAT_EQ(0.06666667f, layer.fShadingBlur.value);
	EXPECT_EQ(128, layer.fShadowColor.value.a);
	EXPECT_EQ(0, layer.fShadowColor.value.r);
	EXPECT_FLOAT_EQ(2.0f, layer.fMotionBlurFrames.value);
	EXPECT_FLOAT_EQ(0.3f, layer.fMotionBlurAlphaEnd.value);
	EXPECT_EQ(0, layer.AnimDuration());
	EXPECT_EQ(18, layer.CountChannels());
}

// The curves flag is the bit 0x002: clearing it turns 0x3FE into 0x3FC, and setting it brings
// 0x3FE back with the other bits untouched.
TEST(VanuLayer, NameLosesQuotesAndCurvesFlagToggles)
{
	VanuLayer layer;
	layer.SetName("\"big\" cat");
	EXPECT_STREQ("big cat", layer.Name());
	layer.ShowConstructionCurves(false);
	EXPECT_EQ(0x3FC, layer.QualityFlags());
	layer.ShowConstructionCurves(true);
	EXPECT_EQ(0x3FE, layer.QualityFlags());
}

// The shadow colour is the last sub-channel (index 5) of row 11, so a duration taken from the
// first channel of each row would miss its key at 40 and answer 0.
TEST(VanuLayer, AnimDurationCountsSubChannels)
{
	VanuLayer layer;
	layer.fShadowColor.SetValue(40, rgb_color{1, 2, 3, 4});
	EXPECT_EQ(40, layer.AnimDuration());
}

// What GetChannelInfo must report for one row. In these cases the string id is 10000 + row for the
// layer's own rows and 10046 + row for the camera rows: row 13 gives 10013, row 14 gives 10060 and
// row 17 gives 10063.
struct RowCase { int row; int id; const char* name; int subs; bool angle; bool gap; bool group; };

class ChannelRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChannelRows, DescribeTheRow)
{
	const RowCase& c = GetParam();
	ToolkitFake toolkit;
	VanuLayer layer;
	ChannelInfo info;
	layer.GetChannelInfo(c.row, info);
	EXPECT_EQ(c.id, info.fID);
	EXPECT_STREQ(c.name, info.fName.CStr());
	EXPECT_EQ(c.subs, info.fSubChannels);
	EXPECT_EQ(c.angle, info.fAngle);
	EXPECT_EQ(c.gap, info.fGapAfter);
	EXPECT_EQ(c.group, info.fGroupFlag);
	// A row can be graphed exactly when it stands for a single channel; the shadow and motion blur
	// rows, with six sub-channels each, cannot.
	EXPECT_EQ(c.subs == 1, info.fGraphable);
	EXPECT_EQ(c.row == 8, info.fBoolFlag);
	ASSERT_NE(nullptr, info.fIcon);
	EXPECT_EQ(24, info.fIcon->fWidth);
	EXPECT_EQ(17, info.fIcon->fHeight);
	EXPECT_EQ(32, info.fIcon->fDepth);
	EXPECT_EQ(c.name, toolkit.fStrings[c.id]);	// added to the table with the default
}

INSTANTIATE_TEST_SUITE_P(Base, ChannelRows, ::testing::Values(
	RowCase{0, 10000, "Layer Translation", 1, false, false, false},
	RowCase{2, 10002, "Layer Z Rotation", 1, true, false, false},
	RowCase{4, 10004, "Layer X Rotation", 1, true, false, false},
	RowCase{7, 10007, "Layer Shear", 1, false, true, false},
	RowCase{8, 10008, "Layer Visibility", 1, false, false, true},
	RowCase{11, 10011, "Layer Shadow", 6, false, false, true},
	RowCase{13, 10013, "Layer Motion Blur", 6, false, true, true},
	RowCase{14, 10060, "Camera Tracking", 1, false, false, false},
	RowCase{17, 10063, "Camera Pan/Tilt", 1, true, false, false}));

// A text already in the table wins over the built-in default: row 10 looks up id 10010 and takes
// the string found there. Rows past either end (18 and -1) leave the caller's ChannelInfo as it
// was constructed, so an id of 0 and an empty name mean "no such row".
TEST(VanuLayer, RowNamesComeFromTheStringTable)
{
	ToolkitFake toolkit;
	toolkit.fStrings[10010] = "Deckkraft";
	VanuLayer layer;
	ChannelInfo info;
	layer.GetChannelInfo(10, info);
	EXPECT_STREQ("Deckkraft", info.fName.CStr());
	ChannelInfo untouched;
	layer.GetChannelInfo(18, untouched);
	layer.GetChannelInfo(-1, untouched);
	EXPECT_EQ(0, untouched.fID);
	EXPECT_TRUE(untouched.fName.IsEmpty());
}

// Channel takes a row, a sub-channel and the document. Rows with a single channel ignore the
// sub-channel, so (0, 5) still answers the translation, while rows with six accept 0 to 5 and give
// null for 6 or -1. The camera rows answer with the document's own channels and therefore give
// null when no document is passed.
TEST(VanuLayer, ChannelAnswers)
{
	VanuLayer layer;
	VanuDoc doc;
	EXPECT_EQ(&layer.fTranslation, layer.Channel(0, 5, nullptr));
	EXPECT_EQ(&layer.fRotationX, layer.Channel(4, 0, nullptr));
	EXPECT_EQ(&layer.fShadowColor, layer.Channel(11, 5, nullptr));
	EXPECT_EQ(&layer.fMotionBlurRadius, layer.Channel(13, 5, nullptr));
	EXPECT_EQ(nullptr, layer.Channel(11, 6, nullptr));
	EXPECT_EQ(nullptr, layer.Channel(12, -1, nullptr));
	EXPECT_EQ(nullptr, layer.Channel(14, 0, nullptr));
	EXPECT_EQ(&doc.fCameraTrack, layer.Channel(14, 0, &doc));
	EXPECT_EQ(&doc.fCameraPanTilt, layer.Channel(17, 0, &doc));
	EXPECT_EQ(nullptr, layer.Channel(18, 0, &doc));
}

// Records the frames it is set to.
class FrameLog : public VanuLayer {
public:
	// Logs the frame before passing it on, so the list shows the calls UpdateCurFrame makes
	// through the virtual method, in their order.
	void SetCurFrame(int frame) override
	{
		fFrames.push_back(frame);
		VanuLayer::SetCurFrame(frame);
	}
	std::vector<int> fFrames;
};

// The update goes to the frame before the current one and then back, giving 9, 10 at frame 10. At
// frame 0 there is no earlier frame, so a single call with 0 is expected and not one with -1.
TEST(VanuLayer, UpdateCurFrameStepsFromThePreviousFrame)
{
	FrameLog layer;
	layer.UpdateCurFrame(true);
	EXPECT_EQ(std::vector<int>({0}), layer.fFrames);
	layer.SetCurFrame(10);
	// SetCurFrame(10) was logged too and must not count as part of the update.
	layer.fFrames.clear();
	layer.UpdateCurFrame(true);
	EXPECT_EQ(std::vector<int>({9, 10}), layer.fFrames);
	EXPECT_EQ(10, layer.CurFrame());
}

// ResetChannels works at the current frame, so the layer has to stand at 12 first. It keys alpha
// there with 0.5, the value of frame 0, although the curve was on its way to 0.25 at frame 20.
// ClearAnimation then leaves one key and a duration of 0, which also shows that the shading
// colour's key at 30 is gone.
TEST(VanuLayer, ClearAndResetChannels)
{
	VanuLayer layer;
	layer.fAlpha.SetValue(0, 0.5f);
	layer.fAlpha.SetValue(20, 0.25f);
	layer.fShadingColor.SetValue(30, rgb_color{9, 9, 9, 9});
	layer.SetCurFrame(12);
	layer.ResetChannels(false);
	EXPECT_TRUE(layer.fAlpha.HasKey(12));
	EXPECT_FLOAT_EQ(0.5f, layer.fAlpha.GetValue(12));
	layer.ClearAnimation(false);
	EXPECT_EQ(1, layer.fAlpha.CountKeys());
	EXPECT_EQ(0, layer.AnimDuration());
}

// The second argument decides whether a missing action may be created. With false an unknown name
// leaves the layer on its mainline; with true it is made and played. Later "walk" exists, so false
// is enough to return to it. The key at frame 5 belongs to the action, and the mainline still
// reads 1.0 there.
TEST(VanuLayer, ActivatePoseSwitchesEveryChannel)
{
	VanuLayer layer;
	layer.ActivatePose("walk", false);
	EXPECT_STREQ("", layer.CurrentPose());
	layer.ActivatePose("walk", true);
	EXPECT_STREQ("walk", layer.CurrentPose());
	layer.fAlpha.SetValue(5, 0.1f);	// keyed into the action
	layer.ActivatePose(nullptr, true);
	EXPECT_FLOAT_EQ(1.0f, layer.fAlpha.GetValue(5));
	layer.ActivatePose("walk", false);
	EXPECT_FLOAT_EQ(0.1f, layer.fAlpha.GetValue(5));
}

// Bones 0 and 2 are roots with children 1 and 3. Bone 1 has no children, so removing it moves the
// indices above it down by one and the layer bound to 3 must now name 2. The value -2 of an
// unbound layer is not an index and must not be renumbered.
TEST(VanuLayer, DeleteParentBoneFollowsTheRenumbering)
{
	BoneLayer parent;
	M_Skeleton* s = parent.Skeleton();
	int parents[] = {-1, 0, -1, 2};
	for (int p : parents)
		s->AddBone(0)->fParent = p;
	VanuLayer layer;
	layer.SetParent(&parent);
	layer.SetLayerParentBone(3);
	layer.DeleteParentBone(1);
	EXPECT_EQ(2, layer.LayerParentBone());
	layer.SetLayerParentBone(-2);
	layer.DeleteParentBone(0);
	EXPECT_EQ(-2, layer.LayerParentBone());
}

// Transform overwrites its argument, so the point is built locally and returned.
static QE_Vector2
Project(const QE_Matrix& m, float x, float y)
{
	QE_Vector2 p(x, y);
	m.Transform(p);
	return p;
}

TEST(LayerTransform, NewLayerInNewDocumentMapsUnitToUnit)
{
	VanuDoc doc;
	VanuLayer layer;
	QE_Matrix m;
	layer.GetLayerTransform(1, m, &doc);
	QE_Vector2 p = Project(m, 1.0f, 0.0f);
	EXPECT_NEAR(1.0f, p.x, 1e-4f);
	EXPECT_NEAR(0.0f, p.y, 1e-6f);
	// Without a document there is no camera, and a new layer's matrix is the exact identity. The
	// test i % 5 == 0 picks the diagonal elements 0, 5, 10 and 15.
	layer.GetLayerTransform(1, m, nullptr);
	for (int i = 0; i < 16; i++)
		EXPECT_FLOAT_EQ(i % 5 == 0 ? 1.0f : 0.0f, m.m[i]) << i;
}

struct ZoomCase { bool threeD; float zoom; float layerZ; float camX; QE_Vector2 in; QE_Vector2 out; };

class CameraZoom : public ::testing::TestWithParam<ZoomCase> {};

// 3D on: x' = x / tan(fov / 2) / 1.7321 with fov = 60 degrees / zoom.
// 3D off: d = 1 - z, zoom factor (zoom - 1) / d + 1, shift by camera / d.
TEST_P(CameraZoom, ProjectsLayerPoints)
{
	const ZoomCase& c = GetParam();
	VanuDoc doc;
	doc.SetAllow3D(c.threeD);
	doc.fCameraZoom.SetValue(0, c.zoom);
	doc.fCameraTrack.SetValue(0, QE_Vector3(c.camX, 0.0f, 1.7321f));
	VanuLayer layer;
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, c.layerZ));
	layer.SetCurFrame(0);
	QE_Matrix m;
	layer.GetLayerTransform(0, m, &doc);
	QE_Vector2 p = Project(m, c.in.x, c.in.y);
	EXPECT_NEAR(c.out.x, p.x, 1e-3f);
	EXPECT_NEAR(c.out.y, p.y, 1e-3f);
}

// With 3D on, zoom 2 gives a field of view of 30 degrees: 1 / tan(15 degrees) / 1.7321 = 2.15465.
// With 3D off the shift comes before the scaling. For zoom 2, z 0.5 and camera 0.5, d is 0.5, the
// shift 1 and the factor 3, so (2, 1) goes to ((2 - 1) * 3, 1 * 3) = (3, 3). Zoom 0.5 at the same
// depth gives -0.5 / 0.5 + 1 = 0, and the layer collapses to the centre.
INSTANTIATE_TEST_SUITE_P(Zooms, CameraZoom, ::testing::Values(
	ZoomCase{true, 1.0f, 0.0f, 0.0f, {1.0f, 0.5f}, {0.99998f, 0.49999f}},
	ZoomCase{true, 2.0f, 0.0f, 0.0f, {1.0f, 0.5f}, {2.15465f, 1.07732f}},
	ZoomCase{true, 0.5f, 0.0f, 0.0f, {1.0f, 0.5f}, {0.33333f, 0.16667f}},
	ZoomCase{false, 1.0f, 0.0f, 0.0f, {1.0f, 0.5f}, {1.0f, 0.5f}},
	ZoomCase{false, 2.0f, 0.0f, 0.0f, {1.0f, 0.5f}, {2.0f, 1.0f}},
	ZoomCase{false, 0.5f, 0.0f, 0.0f, {1.0f, 0.5f}, {0.5f, 0.25f}},
	ZoomCase{false, 1.0f, 0.5f, 0.5f, {0.0f, 0.0f}, {-1.0f, 0.0f}},
	ZoomCase{false, 1.0f, 0.0f, 0.5f, {0.0f, 0.0f}, {-0.5f, 0.0f}},
	ZoomCase{false, 2.0f, 0.5f, 0.5f, {2.0f, 1.0f}, {3.0f, 3.0f}},
	ZoomCase{false, 0.5f, 0.5f, 0.5f, {2.0f, 1.0f}, {0.0f, 0.0f}}));

// At z = 1 the distance d = 1 - z is 0, and both the zoom factor and the camera shift divide by
// it. No particular picture is required here, just that no infinity or NaN gets into the matrix.
TEST(LayerTransform, LayerAtCameraPlaneWith3DOffStaysFinite)
{
	VanuDoc doc;
	doc.SetAllow3D(false);
	doc.fCameraZoom.SetValue(0, 2.0f);
	doc.fCameraTrack.SetValue(0, QE_Vector3(0.5f, 0.0f, 1.7321f));
	VanuLayer layer;
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 1.0f));
	layer.SetCurFrame(0);
	QE_Matrix m;
	layer.GetLayerTransform(0, m, &doc);
	for (float v : m.m)
		EXPECT_TRUE(std::isfinite(v));
}

// The field of view is 60 degrees / zoom, kept within 0.25 to 160 degrees. The first matrix
// element is 1 / tan(fov / 2): about 0.176 at 160 degrees and about 458 at 0.25, which is why the
// second comparison has the wider tolerance.
TEST(LayerTransform, FovIsClampedForExtremeZooms)
{
	VanuDoc doc;
	VanuLayer layer;
	QE_Matrix m;
	doc.fCameraZoom.SetValue(0, 0.1f);	// 600 degrees asked, 160 used
	layer.GetLayerTransform(0, m, &doc);
	EXPECT_NEAR(1.0f / std::tan(2.792527f / 2), m.m[0], 1e-4f);
	doc.fCameraZoom.SetValue(0, 1000.0f);	// 0.06 degrees asked, 0.25 used
	layer.GetLayerTransform(0, m, &doc);
	EXPECT_NEAR(1.0f / std::tan(0.004363323f / 2), m.m[0], 0.5f);
}

// The camera maps x = 0.25 to (0.25 - 0.5) * 2 = -0.5. A layer immune to the camera, and a child's
// own transform, must leave 0.25 alone. Were the camera applied by both child and parent, the full
// transform would give (-0.5 - 0.5) * 2 = -2.
TEST(LayerTransform, CameraImmuneAndSubLayersIgnoreTheCamera)
{
	VanuDoc doc;
	doc.SetAllow3D(false);
	doc.fCameraTrack.SetValue(0, QE_Vector3(0.5f, 0.0f, 1.7321f));
	doc.fCameraZoom.SetValue(0, 2.0f);
	VanuLayer immune;
	immune.SetImmuneToCamera(true);
	VanuLayer parent;
	VanuLayer child;
	child.SetParent(&parent);
	QE_Matrix m;
	immune.GetLayerTransform(0, m, &doc);
	EXPECT_NEAR(0.25f, Project(m, 0.25f, 0.0f).x, 1e-6f);
	child.GetLayerTransform(0, m, &doc);
	EXPECT_NEAR(0.25f, Project(m, 0.25f, 0.0f).x, 1e-6f);
	child.GetFullTransform(0, m, &doc);	// the camera once, through the parent
	EXPECT_NEAR(-0.5f, Project(m, 0.25f, 0.0f).x, 1e-6f);
	child.GetParentTransform(0, m, &doc);
	EXPECT_NEAR(-0.5f, Project(m, 0.25f, 0.0f).x, 1e-6f);
}

TEST(LayerTransform, OwnTransformOrder)
{
	// Origin (1, 0), rotation a quarter turn, scale 2, then moved by (0, 1):
	// (2, 0) -> about the origin: (1, 0) * 2 turned -> (0, 2) + origin -> (1, 2) + (0, 1).
	VanuLayer layer;
	layer.SetOrigin(1.0f, 0.0f);
	layer.fRotationZ.SetValue(0, kPi / 2);
	layer.fScale.SetValue(0, QE_Vector3(2.0f, 2.0f, 1.0f));
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 1.0f, 0.0f));
	layer.SetCurFrame(0);
	QE_Matrix m;
	layer.GetLayerTransform(0, m, nullptr);
	QE_Vector2 p = Project(m, 2.0f, 0.0f);
	EXPECT_NEAR(1.0f, p.x, 1e-5f);
	EXPECT_NEAR(3.0f, p.y, 1e-5f);
	// The flip comes before scale and rotation: (0, 0) lies 1 to the left of the origin, is scaled
	// to 2 and turned to (0, -2), and with the origin and the move added ends at (1, -1).
	layer.fFlipH.SetValue(0, true);
	layer.SetCurFrame(0);
	layer.GetLayerTransform(0, m, nullptr);
	p = Project(m, 2.0f, 0.0f);	// mirrored about the origin first: (0, 0)
	EXPECT_NEAR(1.0f, p.x, 1e-5f);
	EXPECT_NEAR(-1.0f, p.y, 1e-5f);
}

// The order shows in x: if x were sheared first it would see y = 0 and stay at 1.0 instead of
// reaching 1.5.
TEST(LayerTransform, ShearAddsYThenX)
{
	VanuLayer layer;
	layer.fShear.SetValue(0, QE_Vector3(0.5f, 1.0f, 0.0f));
	layer.SetCurFrame(0);
	QE_Matrix m;
	layer.GetLayerTransform(0, m, nullptr);
	QE_Vector2 p = Project(m, 1.0f, 0.0f);	// y += 1 * 1, then x += 0.5 * 1
	EXPECT_NEAR(1.5f, p.x, 1e-6f);
	EXPECT_NEAR(1.0f, p.y, 1e-6f);
}

TEST(LayerTransform, RotateToFollowTurnsAlongTheMotion)
{
	VanuLayer layer;
	layer.SetRotateToFollow(true);
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 0.0f));
	layer.fTranslation.SetValue(10, QE_Vector3(10.0f, 0.0f, 0.0f));
	// Linear interpolation from the first key puts the layer at exactly x = 4 on frame 4, the
	// position the expected point is worked out from.
	layer.fTranslation.SetKeyInterp(0, INTERP_LINEAR, 0.0f, 0.0f);
	QE_Matrix m;
	layer.GetLayerTransform(4, m, nullptr);
	QE_Vector2 p = Project(m, 0.0f, 1.0f);	// turned by -pi/2 about the position (4, 0)
	EXPECT_NEAR(5.0f, p.x, 1e-4f);
	EXPECT_NEAR(0.0f, p.y, 1e-4f);
}

TEST(LayerTransform, FakePerspectiveOnlyPastTheThreshold)
{
	VanuDoc doc;
	doc.SetAllow3D(false);
	VanuLayer layer;
	layer.SetImmuneToCamera(true);
	layer.fRotationY.SetValue(0, 0.0005f);
	layer.fTranslation.SetValue(0, QE_Vector3(0.0f, 0.0f, 0.7f));
	layer.SetCurFrame(0);
	QE_Matrix m;
	layer.GetLayerTransform(0, m, &doc);
	for (int i = 0; i < 16; i++)
		EXPECT_FLOAT_EQ(i % 5 == 0 ? 1.0f : 0.0f, m.m[i]) << i;	// z and tiny ry ignored
	layer.fRotationY.SetValue(0, 0.5f);
	layer.SetCurFrame(0);
	layer.GetLayerTransform(0, m, &doc);
	QE_Vector2 centre = Project(m, 0.0f, 0.0f);
	EXPECT_NEAR(0.0f, centre.x, 1e-5f);	// the origin stays put
	EXPECT_NEAR(0.0f, centre.y, 1e-5f);
	QE_Vector2 right = Project(m, 0.5f, 0.0f);
	EXPECT_LT(right.x, 0.5f);	// turned away: foreshortened
	EXPECT_GT(right.x, 0.3f);
}

// The bone is keyed at angle 0 but posed a quarter turn away, so a layer that follows it sends (1,
// 0) to (0, 1). At frame 0 the binding is ignored unless the bone tool is active; at frame 3 it
// applies without the tool. The tool name is found through the document set on the layers, since
// the call itself passes null.
TEST(LayerTransform, BoneBindingWaitsForFrameOrBoneTool)
{
	VanuDoc doc;
	BoneLayer parent;
	parent.SetDocument(&doc);
	M_Bone* bone = parent.Skeleton()->AddBone(0);
	bone->fAnimAngle.SetValue(0, 0.0f);
	bone->fAngle = kPi / 2;
	// Has to follow the change of angle, because the layer takes the bone's movement from the
	// matrices computed here.
	parent.Skeleton()->UpdateBoneMatrix(-1);
	VanuLayer layer;
	layer.SetDocument(&doc);
	layer.SetParent(&parent);
	layer.SetLayerParentBone(0);
	QE_Matrix m;
	layer.GetLayerTransform(0, m, nullptr);
	EXPECT_NEAR(1.0f, Project(m, 1.0f, 0.0f).x, 1e-6f);
	doc.fToolName = "QE_ManipulateBones";
	layer.GetLayerTransform(0, m, nullptr);
	EXPECT_NEAR(1.0f, Project(m, 1.0f, 0.0f).y, 1e-6f);
	doc.fToolName = "";
	layer.GetLayerTransform(3, m, nullptr);
	EXPECT_NEAR(1.0f, Project(m, 1.0f, 0.0f).y, 1e-6f);
}

// A layer is flat when nothing can tilt it out of the plane. A second key on the Y rotation is
// enough to end that, even with both values 0. Shear on a parent counts for its child, and camera
// pan or tilt counts while the document allows 3D.
TEST(LayerTransform, IsFlat)
{
	VanuDoc doc;
	VanuLayer layer;
	layer.SetDocument(&doc);
	EXPECT_TRUE(layer.IsFlat());
	layer.fRotationY.SetValue(10, 0.0f);	// two keys, both 0
	EXPECT_FALSE(layer.IsFlat());
	VanuLayer other;
	other.SetDocument(&doc);
	other.fShear.SetValue(0, QE_Vector3(0.0f, 0.1f, 0.0f));
	EXPECT_FALSE(other.IsFlat());
	VanuLayer child;
	child.SetParent(&other);
	EXPECT_FALSE(child.IsFlat());
	VanuLayer panned;
	panned.SetDocument(&doc);
	doc.fCameraPanTilt.SetValue(0, QE_Vector2(0.0f, 0.2f));
	EXPECT_FALSE(panned.IsFlat());
	doc.SetAllow3D(false);
	EXPECT_TRUE(panned.IsFlat());
}

}  // namespace vanulayer_test
