// tests/lib_vanu/vanudoc_test.cpp: a new document's values, the layer list and
// its index errors, the current layer, depth and distance sorting with
// camera-immune layers, the outside-view slots, and which documents keep
// state between frames.
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_random.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/layer_script_recorder.h"
#include "tests/support/prefs_scope.h"
#include "tests/support/script_sink_capture.h"
#include "tests/support/stream_helpers.h"

namespace vanudoc_test {

static VanuLayer*
LayerAt(float x, float z)
{
	VanuLayer* layer = new VanuLayer;
	layer->fTranslation.SetValue(0, QE_Vector3(x, 0.0f, z));
	return layer;
}

static std::vector<VanuLayer*>
DrawOrder(const VanuDoc& doc)
{
	std::vector<VanuLayer*> order;
	for (int i = 0; i < doc.CountLayers(); i++)
		order.push_back(doc.LayerByDepth(i));
	return order;
}

TEST(VanuDoc, NewDocumentDefaults)
{
	VanuDoc doc;
	EXPECT_EQ(320, doc.Width());
	EXPECT_EQ(240, doc.Height());
	EXPECT_EQ(1, doc.StartFrame());
	EXPECT_EQ(72, doc.EndFrame());
	EXPECT_FLOAT_EQ(24.0f, doc.Fps());
	rgb_color back{0, 0, 0, 0};
	doc.GetBackColor(back);
	EXPECT_EQ(255, back.r);
	EXPECT_EQ(255, back.a);
	QE_Vector3 cam = doc.fCameraTrack.GetValue(0);
	EXPECT_FLOAT_EQ(0.0f, cam.x);
	EXPECT_FLOAT_EQ(1.7321f, cam.z);
	EXPECT_FLOAT_EQ(1.7321f, doc.fCameraTrack.value.z);
	EXPECT_FLOAT_EQ(1.0f, doc.fCameraZoom.value);
	EXPECT_STREQ("Untitled.vanu", doc.Name());
	EXPECT_EQ(0, doc.CountLayers());
	EXPECT_EQ(0, doc.CountStyles());
	EXPECT_TRUE(doc.Is3DAllowed());
	EXPECT_FALSE(doc.DoesDepthSort());
	EXPECT_FLOAT_EQ(-1.0f, doc.StereoSeparation());
	float distance, range, blur;
	EXPECT_FALSE(doc.GetDepthOfField(distance, range, blur));
	EXPECT_FLOAT_EQ(2.0f, distance);
	EXPECT_FLOAT_EQ(0.05f, blur);
	EXPECT_FLOAT_EQ(320.0f / 240.0f, doc.AspectRatio());
	EXPECT_FALSE(doc.IsDirty());
}

TEST(VanuDoc, EndFrameZeroMeansLastKey)
{
	VanuDoc doc;
	doc.SetEndFrame(0);
	EXPECT_EQ(0, doc.EndFrame());
	VanuLayer* layer = new VanuLayer;
	layer->fAlpha.SetValue(48, 0.5f);
	doc.AddLayer(layer);
	EXPECT_EQ(48, doc.EndFrame());
	EXPECT_EQ(0, doc.RawEndFrame());
	doc.fCameraZoom.SetValue(60, 2.0f);
	EXPECT_EQ(60, doc.AnimDuration());
	doc.ClearAnimation();
	EXPECT_EQ(0, doc.AnimDuration());
}

TEST(VanuDoc, IndexErrors)
{
	ScriptSinkCapture reports;
	VanuDoc doc;
	doc.AddLayer(new VanuLayer);
	EXPECT_EQ(nullptr, doc.Layer(-1));
	EXPECT_TRUE(reports.Contains("VanuDoc:Layer - out of range"));
	EXPECT_EQ(nullptr, doc.Layer(1));
	EXPECT_NE(nullptr, doc.Layer(0));
	EXPECT_EQ(nullptr, doc.LayerByDepth(1));
	EXPECT_TRUE(reports.Contains("VanuDoc:LayerByDepth - out of range"));
	reports.Clear();
	EXPECT_EQ(nullptr, doc.Style(-1));
	EXPECT_EQ(nullptr, doc.Style(doc.CountStyles()));
	EXPECT_EQ(0, reports.Count());
}

TEST(VanuDoc, StylesByIndexAndName)
{
	VanuDoc doc;
	M_Style* style = new M_Style(0);
	style->fName.Set("Skin");
	doc.AddStyle(style);
	EXPECT_EQ(style, doc.Style(0));
	EXPECT_EQ(style, doc.StyleByName("Skin"));
	EXPECT_EQ(nullptr, doc.StyleByName("skin"));
}

TEST(VanuDoc, AddInsertAndRemoveLayers)
{
	VanuDoc doc;
	doc.SetCurFrame(7);
	VanuLayer* a = new VanuLayer;
	a->SetName("a");
	doc.AddLayer(a);
	EXPECT_EQ(&doc, a->Document());
	EXPECT_EQ(7, a->CurFrame());
	VanuLayer outside;
	VanuLayer* first = new VanuLayer;
	VanuLayer* last = new VanuLayer;
	doc.InsertLayer(first, &outside, true);
	doc.InsertLayer(last, &outside, false);
	VanuLayer* afterA = new VanuLayer;
	doc.InsertLayer(afterA, a, true);
	EXPECT_EQ(first, doc.Layer(0));
	EXPECT_EQ(a, doc.Layer(1));
	EXPECT_EQ(afterA, doc.Layer(2));
	EXPECT_EQ(last, doc.Layer(3));
	EXPECT_EQ(0, first->CurFrame());	// inserting does not set the frame
	EXPECT_EQ(a, doc.LayerByName("a"));
	EXPECT_EQ(-1, doc.LayerID(&outside));
	doc.RemoveLayer(afterA);
	EXPECT_EQ(3, doc.CountLayers());
	EXPECT_EQ(last, doc.LayerByDepth(2));
	delete afterA;
}

TEST(VanuDoc, SetPathTakesTheLeaf)
{
	VanuDoc doc;
	doc.SetPath("C:\\films\\cat.vanu");
	EXPECT_STREQ("cat.vanu", doc.Name());
	doc.SetPath("/home/me/dog.vanu");
	EXPECT_STREQ("dog.vanu", doc.Name());
	EXPECT_STREQ("/home/me/dog.vanu", doc.Path());
}

TEST(VanuDoc, SoundtrackPrefersAnMp3BesideIt)
{
	VanuDoc doc;
	std::string wav = TestTempPath("tune.wav");
	std::string mp3 = TestTempPath("tune.mp3");
	doc.SetSoundtrack(wav.c_str());
	EXPECT_STREQ(wav.c_str(), doc.Soundtrack(true).CStr());
	WriteRawFile(mp3, "x");
	EXPECT_STREQ(mp3.c_str(), doc.Soundtrack(true).CStr());
	EXPECT_STREQ(wav.c_str(), doc.Soundtrack(false).CStr());
	std::remove(mp3.c_str());
}

TEST(VanuDoc, CurrentLayerReturnsUnrelatedLayersToTheMainline)
{
	VanuDoc doc;
	VanuLayer* a = new VanuLayer;
	VanuLayer* b = new VanuLayer;
	doc.AddLayer(a);
	doc.AddLayer(b);
	a->ActivatePose("run", true);
	a->SetVisible(false);
	doc.SetCurrentLayer(a);
	EXPECT_STREQ("", a->CurrentPose());	// no current layer before: back to the mainline
	EXPECT_TRUE(a->IsVisible());
	a->ActivatePose("run", true);
	b->ActivatePose("run", true);
	doc.SetCurrentLayer(b);
	EXPECT_STREQ("", a->CurrentPose());
	EXPECT_STREQ("", b->CurrentPose());
	EXPECT_EQ(b, doc.CurrentLayer());
	doc.SetCurrentLayer(nullptr);
	EXPECT_EQ(b, doc.CurrentLayer());
}

TEST(VanuDoc, RemovingAGroupTakesTheCurrentLayerWithIt)
{
	VanuDoc doc;
	GroupLayer* group = new GroupLayer;
	VanuLayer* inside = new VanuLayer;
	group->AddLayer(inside);
	doc.AddLayer(group);
	doc.SetCurrentLayer(inside);
	doc.RemoveLayer(group);
	EXPECT_EQ(nullptr, doc.CurrentLayer());	// never a layer the document no longer holds
	delete group;
}

TEST(DepthSort, ThreeLayersFarthestFirst)
{
	VanuDoc doc;
	VanuLayer* mid = LayerAt(0.0f, 0.0f);
	VanuLayer* back = LayerAt(0.0f, -1.0f);
	VanuLayer* front = LayerAt(0.0f, 0.5f);
	doc.AddLayer(mid);
	doc.AddLayer(back);
	doc.AddLayer(front);
	EXPECT_EQ(std::vector<VanuLayer*>({mid, back, front}), DrawOrder(doc));	// sort off
	doc.SetDepthSort(true);
	EXPECT_EQ(std::vector<VanuLayer*>({back, mid, front}), DrawOrder(doc));
}

TEST(DepthSort, DepthAndDistanceDisagree)
{
	// far: (3, 0, 0), depth 1.7321 along the view, distance sqrt(9 + 3) = 3.46;
	// deep: (0, 0, -1), depth and distance 2.7321.
	VanuDoc doc;
	VanuLayer* far = LayerAt(3.0f, 0.0f);
	VanuLayer* deep = LayerAt(0.0f, -1.0f);
	doc.AddLayer(far);
	doc.AddLayer(deep);
	doc.SetDepthSort(true);
	EXPECT_EQ(std::vector<VanuLayer*>({deep, far}), DrawOrder(doc));
	doc.SetDistanceSort(true);
	EXPECT_EQ(std::vector<VanuLayer*>({deep, far}), DrawOrder(doc));	// not re-sorted yet
	doc.RefreshCurFrame();
	EXPECT_EQ(std::vector<VanuLayer*>({far, deep}), DrawOrder(doc));
}

TEST(DepthSort, CameraImmuneLayerKeepsItsPlace)
{
	VanuDoc doc;
	VanuLayer* near = LayerAt(0.0f, 0.5f);
	VanuLayer* pinned = LayerAt(0.0f, 0.9f);
	VanuLayer* back = LayerAt(0.0f, -2.0f);
	pinned->SetImmuneToCamera(true);
	doc.AddLayer(near);
	doc.AddLayer(pinned);
	doc.AddLayer(back);
	doc.SetDepthSort(true);
	EXPECT_EQ(std::vector<VanuLayer*>({back, pinned, near}), DrawOrder(doc));
}

TEST(DepthSort, NearlyEqualKeysNeverSwap)
{
	VanuDoc doc;
	VanuLayer* a = LayerAt(0.0f, 0.0f);
	VanuLayer* b = LayerAt(0.0f, -5e-7f);
	doc.AddLayer(a);
	doc.AddLayer(b);
	doc.SetDepthSort(true);
	EXPECT_EQ(std::vector<VanuLayer*>({a, b}), DrawOrder(doc));
}

TEST(OutsideView, SlotsAreClaimedAndReset)
{
	VanuDoc doc;
	int views[5];
	for (int i = 0; i < 4; i++) {
		doc.SelectOutsideView(&views[i]);
		doc.EnableOutsideView(true);
	}
	doc.SelectOutsideView(&views[2]);
	EXPECT_TRUE(doc.IsOutsideViewEnabled());	// its own slot, kept as it was
	doc.SelectOutsideView(&views[4]);
	EXPECT_FALSE(doc.IsOutsideViewEnabled());
	doc.SelectOutsideView(&views[1]);	// owners were cleared: takes slot 1, turned off
	EXPECT_FALSE(doc.IsOutsideViewEnabled());
	doc.SelectOutsideView(&views[3]);	// slot 2 is free, slot 3 still on
	EXPECT_FALSE(doc.IsOutsideViewEnabled());
}

TEST(OutsideView, FramesTheCameraWhenOnlyHiddenLayersExist)
{
	VanuDoc doc;
	VanuLayer* hidden = LayerAt(5.0f, 0.0f);
	hidden->SetVisible(false);
	doc.AddLayer(hidden);
	doc.EnableOutsideView(true);
	float x, y, distance;
	QE_Vector3 target;
	ASSERT_TRUE(doc.GetOutsideView(x, y, distance, target));
	EXPECT_FLOAT_EQ(-0.7853982f, x);
	EXPECT_FLOAT_EQ(0.7853982f, y);
	EXPECT_NEAR(0.0f, target.x, 1e-6f);
	EXPECT_NEAR(0.0f, target.z, 1e-6f);
	EXPECT_NEAR(2 * 1.7321f + 2, distance, 1e-5f);
	QE_Matrix m;
	doc.GetOutsideViewMatrix(m);
	QE_Vector2 centre(0.0f, 0.0f);
	m.Transform(centre);	// the observer looks at the target
	EXPECT_NEAR(0.0f, centre.x, 1e-5f);
	EXPECT_NEAR(0.0f, centre.y, 1e-5f);
	doc.EnableOutsideView(false);
	doc.GetOutsideViewMatrix(m);
	EXPECT_FLOAT_EQ(1.0f, m.m[0]);
	EXPECT_FLOAT_EQ(0.0f, m.m[11]);
}

TEST(OutsideView, StaysOffWithout3D)
{
	VanuDoc doc;
	doc.SetAllow3D(false);
	doc.EnableOutsideView(true);
	EXPECT_FALSE(doc.IsOutsideViewEnabled());
}

// Frames far from 0 are refused before any layer sees them: a particle layer
// would replay every frame up to one near 2^31, or overflow on the way.
struct FarFrameCase {
	int frame;
	bool taken;
	bool particles;	// a particle layer in the document (not at the edges: it would
					// replay a million frames there)
};

class FarFrames : public ::testing::TestWithParam<FarFrameCase> {};

TEST_P(FarFrames, AreRefusedWithAReport)
{
	const FarFrameCase& c = GetParam();
	ScriptSinkCapture reports;
	VanuDoc doc;
	VanuLayer* layer = c.particles ? new ParticleLayer : new VanuLayer;
	doc.AddLayer(layer);
	doc.SetCurFrame(3);
	doc.SetCurFrame(c.frame);
	EXPECT_EQ(c.taken ? c.frame : 3, doc.CurFrame());
	EXPECT_EQ(c.taken ? c.frame : 3, layer->CurFrame());
	EXPECT_EQ(!c.taken, reports.Contains("VanuDoc:SetCurFrame - frame beyond the limit"));
}

INSTANTIATE_TEST_SUITE_P(Limits, FarFrames, ::testing::Values(
	FarFrameCase{2, true, true}, FarFrameCase{DOC_MAX_FRAME, true, false},
	FarFrameCase{-DOC_MAX_FRAME, true, false}, FarFrameCase{DOC_MAX_FRAME + 1, false, true},
	FarFrameCase{-DOC_MAX_FRAME - 1, false, true}, FarFrameCase{INT_MAX, false, true},
	FarFrameCase{INT_MIN, false, true}));

TEST(VanuDoc, FrameRangeIsHeldAtTheLimit)
{
	ScriptSinkCapture reports;
	VanuDoc doc;
	doc.SetEndFrame(INT_MAX);
	doc.SetStartFrame(INT_MIN);
	EXPECT_EQ(DOC_MAX_FRAME, doc.EndFrame());
	EXPECT_EQ(-DOC_MAX_FRAME, doc.StartFrame());
	EXPECT_TRUE(reports.Contains("VanuDoc:SetEndFrame - frame beyond the limit, held there"));
	doc.SetEndFrame(0);
	doc.fCameraZoom.SetValue(INT_MAX, 2.0f);	// a key a script set
	EXPECT_EQ(DOC_MAX_FRAME, doc.EndFrame());
}

// A vector layer with a layer script, named by a file or given in this run.
static VanuLayer*
ScriptedLayer(bool fromFile)
{
	MeshLayer* layer = new MeshLayer;
	layer->SetLayerScript("keeps.lua");
	layer->fScriptFromFile = fromFile;
	return layer;
}

// What a document carries from one frame to the next, whatever layer holds it.
struct StateCase {
	const char* name;
	bool keeps;
	void (*build)(VanuDoc& doc);
};

static GroupLayer*
NewGroupIn(VanuDoc& doc)
{
	GroupLayer* group = new GroupLayer;
	doc.AddLayer(group);
	return group;
}

// A bone layer in a group, its one bone with the switch of the given channel
// (dynamics or lock) keyed on at frame 5 only; a lock needs a parent bone.
static void
BuildBoneSwitchedOnLater(VanuDoc& doc, BoneLayer* layer, bool lock)
{
	NewGroupIn(doc)->AddLayer(layer);
	layer->AddLayer(new VanuLayer);
	layer->fSkeleton.AddBone(0);
	M_Bone* bone = layer->fSkeleton.AddBone(0);
	bone->fParent = 0;
	AnimBool& channel = lock ? bone->fIKLock : bone->fBoneDynamics;
	channel.SetValue(5, true);
	channel.SetValue(6, false);
}

class VanuDocState : public ::testing::TestWithParam<StateCase> {};

TEST_P(VanuDocState, KeepsStateBetweenFramesWhereALayerDoes)
{
	LayerScriptRecorder runner;
	AutoLockKeysScope lockKeys(true);
	VanuDoc doc;
	doc.AddLayer(new VanuLayer);
	GetParam().build(doc);
	EXPECT_EQ(GetParam().keeps, doc.KeepsStateBetweenFrames());
}

INSTANTIATE_TEST_SUITE_P(Layers, VanuDocState, ::testing::Values(
	StateCase{"PlainLayers", false, [](VanuDoc& doc) { NewGroupIn(doc)->AddLayer(new MeshLayer); }},
	StateCase{"ParticlesInAGroup", true,
		[](VanuDoc& doc) { NewGroupIn(doc)->AddLayer(new ParticleLayer); }},
	StateCase{"BonesWithoutDynamics", false, [](VanuDoc& doc) {
		BoneLayer* bones = new BoneLayer;
		bones->fSkeleton.AddBone(0);
		doc.AddLayer(bones);
	}},
	StateCase{"BoneDynamicsOnAtALaterKey", true,
		[](VanuDoc& doc) { BuildBoneSwitchedOnLater(doc, new BoneLayer, false); }},
	StateCase{"SwitchLayerDynamics", true,
		[](VanuDoc& doc) { BuildBoneSwitchedOnLater(doc, new SwitchLayer, false); }},
	StateCase{"LockThatKeysItself", true,
		[](VanuDoc& doc) { BuildBoneSwitchedOnLater(doc, new BoneLayer, true); }},
	StateCase{"LockWithoutAutomaticKeys", false, [](VanuDoc& doc) {
		VanuPreferences().fAutoLockKeys = false;	// the scope puts it back
		BuildBoneSwitchedOnLater(doc, new BoneLayer, true);
	}},
	StateCase{"DepthSortedGroup", true, [](VanuDoc& doc) {
		GroupLayer* group = NewGroupIn(doc);
		group->AddLayer(new VanuLayer);
		group->AddLayer(new VanuLayer);
		group->SetDepthSort(true);
	}},
	StateCase{"DepthSortedGroupOfOne", false,
		[](VanuDoc& doc) { NewGroupIn(doc)->SetDepthSort(true); }},
	StateCase{"DepthSortedDocument", true, [](VanuDoc& doc) {
		doc.AddLayer(new VanuLayer);
		doc.SetDepthSort(true);
	}},
	StateCase{"DepthSortedDocumentOfOne", false, [](VanuDoc& doc) { doc.SetDepthSort(true); }},
	StateCase{"ScriptThatRuns", true,
		[](VanuDoc& doc) { NewGroupIn(doc)->AddLayer(ScriptedLayer(true)); }},
	StateCase{"ScriptHeldBack", false, [](VanuDoc& doc) {
		doc.HoldLayerScripts(true);
		NewGroupIn(doc)->AddLayer(ScriptedLayer(true));
	}},
	StateCase{"ScriptGivenInThisRunOfAHeldDocument", true, [](VanuDoc& doc) {
		doc.HoldLayerScripts(true);
		NewGroupIn(doc)->AddLayer(ScriptedLayer(false));
	}}),
	[](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(VanuDoc, KeepsNoStateByAScriptWithoutARunner)
{
	VanuDoc doc;
	doc.AddLayer(ScriptedLayer(false));
	EXPECT_FALSE(doc.KeepsStateBetweenFrames());
}

// Keeps state, and notes each frame a render passes it at as drawn and the
// first number the thread's generator gives at each frame it is set to.
class PassRecordingLayer : public VanuLayer {
public:
	bool KeepsStateBetweenFrames() const override { return true; }
	void StepAsRendered(VanuDoc*, const RenderSettings&) override { fPassed.push_back(fFrame); }
	void SetCurFrame(int frame) override
	{
		VanuLayer::SetCurFrame(frame);
		fNumbers.push_back(NextRandom());
	}

	std::vector<int> fPassed;
	std::vector<int> fNumbers;
};

struct StepCase {
	const char* name;
	int docStart;		// the document's first frame
	int from;			// where the document stands
	int renderStart;	// the render's first frame
	int to;
	std::vector<int> passed;	// as drawn, in order
};

class StepToFrame : public ::testing::TestWithParam<StepCase> {};

// Each frame left on the way, from the first a render draws, changes the
// state as drawing it does; so does the frame left first, drawn or not.
TEST_P(StepToFrame, PassesTheFramesARenderDrawsAsDrawn)
{
	const StepCase& c = GetParam();
	VanuDoc doc;
	PassRecordingLayer* layer = new PassRecordingLayer;
	doc.AddLayer(layer);
	doc.SetStartFrame(c.docStart);
	doc.SetCurFrame(c.from);
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fStartFrame = c.renderStart;
	doc.StepToFrame(c.to, settings);
	EXPECT_EQ(c.passed, layer->fPassed);
	EXPECT_EQ(c.to, doc.CurFrame());
}

INSTANTIATE_TEST_SUITE_P(Ranges, StepToFrame, ::testing::Values(
	StepCase{"FromTheReadFrame", 1, VanuDoc::kReadFrame, 1, 5, {1, 2, 3, 4}},
	StepCase{"ToALaterFirstFrame", 1, VanuDoc::kReadFrame, 4, 6, {1, 2, 3, 4, 5}},
	StepCase{"ARenderStartingBeforeTheDocument", 3, VanuDoc::kReadFrame, 1, 4, {1, 2, 3}},
	StepCase{"ADocumentStartingLater", 3, VanuDoc::kReadFrame, 3, 5, {3, 4}},
	StepCase{"OnFromAFrameDrawn", 1, 3, 1, 5, {3, 4}},
	StepCase{"BackFromPastTheFrame", 1, 8, 1, 4, {1, 2, 3}},
	StepCase{"FromFrameZero", 0, VanuDoc::kReadFrame, 0, 3, {0, 1, 2}},
	StepCase{"ToTheFrameItStandsOn", 1, 4, 1, 4, {}}),
	[](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

struct PassedLayerCase {
	const char* name;
	void (*place)(VanuDoc& doc, VanuLayer* layer);
	bool passed;
};

class StepToFramePasses : public ::testing::TestWithParam<PassedLayerCase> {};

// Only the layers that a render draws are passed as drawn.
TEST_P(StepToFramePasses, TheLayersARenderDraws)
{
	VanuDoc doc;
	PassRecordingLayer* layer = new PassRecordingLayer;
	GetParam().place(doc, layer);
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fStartFrame = 1;
	doc.StepToFrame(3, settings);
	std::vector<int> passed;
	if (GetParam().passed)
		passed = {1, 2};
	EXPECT_EQ(passed, layer->fPassed);
}

INSTANTIATE_TEST_SUITE_P(Places, StepToFramePasses, ::testing::Values(
	PassedLayerCase{"TopLevel", [](VanuDoc& doc, VanuLayer* layer) { doc.AddLayer(layer); },
		true},
	PassedLayerCase{"InAGroup", [](VanuDoc& doc, VanuLayer* layer) {
		NewGroupIn(doc)->AddLayer(layer);
	}, true},
	PassedLayerCase{"InABoneLayer", [](VanuDoc& doc, VanuLayer* layer) {
		BoneLayer* bones = new BoneLayer;
		doc.AddLayer(bones);
		bones->AddLayer(layer);
	}, true},
	PassedLayerCase{"Hidden", [](VanuDoc& doc, VanuLayer* layer) {
		layer->SetVisible(false);
		doc.AddLayer(layer);
	}, false},
	PassedLayerCase{"SwitchedOff", [](VanuDoc& doc, VanuLayer* layer) {
		layer->fVisibility.SetValue(0, false);
		doc.AddLayer(layer);
	}, false},
	PassedLayerCase{"EditOnly", [](VanuDoc& doc, VanuLayer* layer) {
		layer->SetEditOnly(true);
		doc.AddLayer(layer);
	}, false},
	PassedLayerCase{"InAHiddenGroup", [](VanuDoc& doc, VanuLayer* layer) {
		GroupLayer* group = NewGroupIn(doc);
		group->SetVisible(false);
		group->AddLayer(layer);
	}, false},
	PassedLayerCase{"TheSwitchLayersOtherChoice", [](VanuDoc& doc, VanuLayer* layer) {
		SwitchLayer* switcher = new SwitchLayer;
		doc.AddLayer(switcher);
		layer->SetName("Other");
		switcher->AddLayer(layer);
		switcher->AddLayer(new VanuLayer);	// shown: no key names the other
	}, false}),
	[](const ::testing::TestParamInfo<PassedLayerCase>& info) {
		return std::string(info.param.name);
	});

// A simulation's numbers drawn without seeding do not depend on what drew
// from the generator between the frames.
TEST(VanuDoc, StepsSeedTheGeneratorByTheFrame)
{
	RenderSettings settings;
	InitRenderSettings(settings);
	settings.fStartFrame = 1;
	std::vector<int> numbers[2];
	for (int drawing = 0; drawing < 2; drawing++) {
		VanuDoc doc;
		PassRecordingLayer* layer = new PassRecordingLayer;
		doc.AddLayer(layer);
		layer->fNumbers.clear();
		for (int frame = 1; frame <= 4; frame++) {
			doc.StepToFrame(frame, settings);
			for (int draw = 0; draw < drawing * frame; draw++)
				NextRandom();	// drawing the frame draws from the generator too
		}
		numbers[drawing] = layer->fNumbers;
	}
	EXPECT_EQ(4u, numbers[0].size());
	EXPECT_EQ(numbers[0], numbers[1]);
}

// Stands in for a layer script run while its layer is set to a frame: it
// changes the list its layer sits in, as placing a new layer behind its own
// or taking out the next one does.
class ListChangingLayer : public VanuLayer {
public:
	enum Change { kInsertBefore, kInsertAfter, kRemoveNext };

	ListChangingLayer(Change change, VanuLayer* next) : fChange(change), fNext(next) {}

	void SetCurFrame(int frame) override
	{
		VanuLayer::SetCurFrame(frame);
		if (!fArmed)
			return;	// adding it to its list sets it too
		fSets++;
		GroupLayer* group = static_cast<GroupLayer*>(Parent());
		if (fChange == kRemoveNext) {
			if (group != nullptr)
				group->RemoveLayer(fNext);
			else
				Document()->RemoveLayer(fNext);
			fRemoved.reset(fNext);
			return;
		}
		VanuLayer* added = new VanuLayer;
		bool after = fChange == kInsertAfter;
		if (group != nullptr)
			group->InsertLayer(added, this, after);
		else
			Document()->InsertLayer(added, this, after);
	}

	Change fChange;
	VanuLayer* fNext;	// not owned until removed
	std::unique_ptr<VanuLayer> fRemoved;
	bool fArmed = false;
	int fSets = 0;
};

struct ListChangeCase {
	const char* name;
	ListChangingLayer::Change change;
	bool inGroup;
	int layersAfter;	// in the changed list, after one frame set
	int nextSets;		// how often the layer after the changing one was set
};

class ListChangesWhileSetting : public ::testing::TestWithParam<ListChangeCase> {};

TEST_P(ListChangesWhileSetting, EachLayerIsSetOnce)
{
	const ListChangeCase& c = GetParam();
	VanuDoc doc;
	GroupLayer* group = nullptr;
	if (c.inGroup) {
		group = new GroupLayer;
		doc.AddLayer(group);
	}
	ListChangingLayer* changing = new ListChangingLayer(c.change, nullptr);
	ListChangingLayer* next = new ListChangingLayer(ListChangingLayer::kInsertAfter, nullptr);
	changing->fNext = next;
	for (VanuLayer* layer : {static_cast<VanuLayer*>(changing), static_cast<VanuLayer*>(next)}) {
		if (group != nullptr)
			group->AddLayer(layer);
		else
			doc.AddLayer(layer);
	}
	changing->fArmed = true;
	next->fArmed = true;
	doc.SetCurFrame(5);
	EXPECT_EQ(1, changing->fSets);
	EXPECT_EQ(c.nextSets, next->fSets);
	EXPECT_EQ(c.layersAfter, group != nullptr ? group->CountSubLayers() : doc.CountLayers());
}

INSTANTIATE_TEST_SUITE_P(Changes, ListChangesWhileSetting, ::testing::Values(
	ListChangeCase{"InsertBeforeInDocument", ListChangingLayer::kInsertBefore, false, 4, 1},
	ListChangeCase{"InsertBeforeInGroup", ListChangingLayer::kInsertBefore, true, 4, 1},
	ListChangeCase{"InsertAfterInDocument", ListChangingLayer::kInsertAfter, false, 4, 1},
	ListChangeCase{"RemoveNextInDocument", ListChangingLayer::kRemoveNext, false, 1, 0},
	ListChangeCase{"RemoveNextInGroup", ListChangingLayer::kRemoveNext, true, 1, 0}),
	[](const ::testing::TestParamInfo<ListChangeCase>& info) { return info.param.name; });

}  // namespace vanudoc_test
