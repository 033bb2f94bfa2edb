// tests/panels/timelinewnd_test.cpp: the Timeline window following the main
// window in the program's own windows, with the shipped scripts: its rows of
// what is selected after every way the selection changes.
#include "panels/timelinewnd.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/onionskins.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "app/vanu_wnd.h"
#include "core/qe_matrix.h"
#include "core/qe_message.h"
#include "gui/qe_handler.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/timelineview.h"
#include "render/shapeeffectfactory.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/shipped_scripts_window.h"
#include "tests/support/mesh_text.h"

namespace timelinewnd_test {
namespace {

const int kUndo = 3130;
const int kRedo = 3131;
const int kClear = 3135;				// Edit > Clear: Delete for the current tool
const int kFirstMenuScript = 3300;
const int kSelectedPointMotion = 10021;
const int kSelectedBoneAngle = 10031;
const int kLastFrameLooked = 20;

// The main window on the example arm with the shipped scripts, its Timeline
// window open. A vector layer "Dots" of three points is added on top: point 0
// keyed at 8 and 15, point 1 only at 0, point 2 at 5, none at x 0 where other
// curves of the graph lie. The arm's bones are keyed at 1 and 13, the upper
// one at 7 as well.
class TimelineWindow : public ShippedScriptsWindow<> {
protected:
	void SetUp() override
	{
		ShippedScriptsWindow::SetUp();
		if (IsSkipped() || HasFatalFailure())
			return;
		QE_Message open(MSG_OPEN);
		open.SetString("path", VANU_TEST_DATA_DIR "/../../examples/arm.vanu");
		fWnd->MessageReceived(open);
		fDoc = fWnd->Document();
		ASSERT_NE(nullptr, fDoc);
		fBones = dynamic_cast<BoneLayer*>(fDoc->Layer(0));
		ASSERT_NE(nullptr, fBones);
		fBones->Skeleton()->GetBone(1)->fAnimAngle.SetValue(7, 0.3f);
		fDots = new MeshLayer();
		fDots->SetName("Dots");
		fDoc->AddLayer(fDots);
		ASSERT_TRUE(ReadMeshText(fDots->Mesh(),
			MeshText({{-0.5f, 0.5f}, {0.1f, 0.6f}, {0.5f, 0.7f}}, {{{0, 1, 2}}})));
		M_Mesh& mesh = fDots->Mesh();
		mesh.PointAt(0)->fAnimPos.SetValue(8, QE_Vector2(-0.4f, 0.3f));
		mesh.PointAt(0)->fAnimPos.SetValue(15, QE_Vector2(-0.6f, 0.2f));
		mesh.PointAt(2)->fAnimPos.SetValue(5, QE_Vector2(0.4f, 0.9f));
		fDocView = fWnd->DocView();
		fTimeline = dynamic_cast<TimelineWnd*>(fWnd->Panel(PANEL_TIMELINE));
		ASSERT_NE(nullptr, fTimeline);
		ASSERT_NE(nullptr, fTimeline->View());
	}

	void MakeCurrent(VanuLayer* layer, const char* tool)
	{
		fDoc->SetCurrentLayer(layer);
		fWnd->Dispatch(MSG_LAYER_CHANGED);
		fDocView->SelectToolByName(tool);
		ASSERT_NE(nullptr, fDocView->CurrentTool());
	}

	// The view pixel that shows the point of the layer at the current frame.
	QE_Point PixelOf(VanuLayer* layer, QE_Vector2 v)
	{
		QE_Matrix m;
		layer->GetFullTransform(fDoc->CurFrame(), m, fDoc);
		m.Transform(v);
		QE_Point pixel;
		fDocView->CurrentView()->Graphics()->WorldToScreen(v, pixel);
		return pixel;
	}

	// A press at one point of the layer, moves to the other and the release
	// there, as the editing view gets them.
	void Drag(VanuLayer* layer, QE_Vector2 from, QE_Vector2 to)
	{
		VanuView* view = fDocView->CurrentView();
		QE_Point a = PixelOf(layer, from);
		QE_Point b = PixelOf(layer, to);
		QE_Message record;
		view->MouseDown(a.x, a.y, MOUSE_LEFT, 0, record);
		if (a.x != b.x || a.y != b.y) {
			view->MouseMoved((a.x + b.x) / 2, (a.y + b.y) / 2, 0, record);
			view->MouseMoved(b.x, b.y, 0, record);
		}
		view->MouseUp(b.x, b.y, MOUSE_LEFT, 0, record);
	}

	void ClickPoint(int index)
	{
		QE_Vector2 at = fDots->Mesh().PointAt(index)->fPos;
		Drag(fDots, at, at);
	}

	void ClickBone(int index)
	{
		M_Bone* bone = fBones->Skeleton()->GetBone(index);
		QE_Vector2 middle(bone->fLength / 2.0f, 0.0f);
		bone->fMovedMatrix.Transform(middle);
		Drag(fBones, middle, middle);
	}

	void RunMenuScript(const char* label)
	{
		VanuScriptHost* host = ScriptHost();
		ASSERT_NE(nullptr, host);
		for (int i = 0; i < host->CountMenuScripts(); i++) {
			if (host->MenuScriptLabel(i) == label) {
				fDocView->HandleMessage(QE_Message(kFirstMenuScript + i));
				return;
			}
		}
		FAIL() << "no menu script " << label;
	}

	int RowOf(int id) const
	{
		TimelineView* view = fTimeline->View();
		for (int r = 0; r < view->RowCount(); r++) {
			if (view->Row(r).fID == id)
				return r;
		}
		return -1;
	}

	// The frames at which the row shows a key.
	std::vector<int> RowKeys(int id)
	{
		int row = RowOf(id);
		std::vector<int> frames;
		for (int f = 0; row >= 0 && f <= kLastFrameLooked; f++) {
			if (fTimeline->View()->KeyFlags(row, f) & KEY_PRESENT)
				frames.push_back(f);
		}
		return frames;
	}

	VanuDoc* fDoc = nullptr;			// the main window's
	BoneLayer* fBones = nullptr;		// owned by the document
	MeshLayer* fDots = nullptr;
	VanuDocView* fDocView = nullptr;
	TimelineWnd* fTimeline = nullptr;	// the main window's
};

// Whether the graph shows a curve of the colour through (x, y), a pixel of
// slack either way for the line's width.
bool
CurveThrough(TimelineView* view, rgb_color color, int x, int y)
{
	const QE_BitmapInfo* bitmap = view->Bitmap();
	if (bitmap == nullptr)
		return false;
	for (int py = y - 1; py <= y + 1; py++) {
		for (int px = x - 1; px <= x + 1; px++) {
			if (px < 0 || py < 0 || px >= bitmap->fWidth || py >= bitmap->fHeight)
				continue;
			const uint8_t* pixel = bitmap->fData + py * bitmap->fRowBytes + px * 4;
			if (pixel[2] == color.r && pixel[1] == color.g && pixel[0] == color.b)
				return true;
		}
	}
	return false;
}

bool
AnyCurve(TimelineView* view, rgb_color color)
{
	QE_Rect area = view->GraphRect();
	for (int y = area.top; y <= area.bottom; y++) {
		for (int x = area.left; x <= area.right; x++) {
			if (CurveThrough(view, color, x, y))
				return true;
		}
	}
	return false;
}

struct SelectionStep {
	const char* route;
	std::function<void()> run;
	std::vector<int> keys;		// of the row of what is selected, afterwards
	int selected;				// the one point or bone selected; -1 for none
};

struct SelectionCase {
	const char* name;
	bool bones;
	bool graph;
};

class TimelineSelection : public TimelineWindow,
	public ::testing::WithParamInterface<SelectionCase> {
protected:
	// The graph of the selected row: where the curve of the one point's x or
	// of the one bone's angle lies at a frame between its keys.
	void ExpectCurve(int id, int selected)
	{
		TimelineView* view = fTimeline->View();
		rgb_color color;
		ASSERT_TRUE(view->GraphColor(id, color));
		if (selected < 0) {
			EXPECT_FALSE(AnyCurve(view, color)) << "a curve for nothing selected";
			return;
		}
		for (int frame : {3, 10}) {
			float value = GetParam().bones
				? fBones->Skeleton()->GetBone(selected)->fAnimAngle.GetValue(frame)
				: fDots->Mesh().PointAt(selected)->fAnimPos.GetValue(frame).x;
			if (view->Row(RowOf(id)).fAngle && ShellPreferences().fDegreesInTimeline)
				value = value * 180.0f / 3.14159265f;
			int first = view->HorizontalScrollBar()->Value();
			EXPECT_TRUE(CurveThrough(view, color, view->XOfFrame(frame, first),
				view->GraphY(value))) << "no curve through frame " << frame;
		}
	}
};

TEST_P(TimelineSelection, TheRowsOfWhatIsSelectedFollowEveryWayTheSelectionChanges)
{
	const SelectionCase& c = GetParam();
	int id = c.bones ? kSelectedBoneAngle : kSelectedPointMotion;
	MakeCurrent(c.bones ? static_cast<VanuLayer*>(fBones) : fDots,
		c.bones ? "QE_ManipulateBones" : "QE_SelectPoints");
	TimelineView* view = fTimeline->View();
	ASSERT_GE(RowOf(id), 0);
	if (c.graph) {
		view->SetGraphMode(true);
		view->SetGraphChannel(id);
		view->ShowCurve(id, true);
		view->SetGraphScale(4.0f);
		view->SetGraphCenter(0.0f);
		view->Draw();
	}
	std::vector<SelectionStep> steps;
	if (c.bones) {
		steps.push_back({"a click on bone 1", [this] { ClickBone(1); }, {1, 7, 13}, 1});
		steps.push_back({"a click on bone 0", [this] { ClickBone(0); }, {1, 13}, 0});
	} else {
		steps.push_back({"a click on point 0", [this] { ClickPoint(0); }, {0, 8, 15}, 0});
		steps.push_back({"a click on point 1", [this] { ClickPoint(1); }, {0}, 1});
		steps.push_back({"a box round points 1 and 2", [this] {
			Drag(fDots, QE_Vector2(-0.2f, 1.0f), QE_Vector2(0.8f, 0.4f));
		}, {0, 5}, -1});
	}
	// Select Inverse leaves the other one selected; Edit > Clear deletes it, Undo
	// brings it back and Redo deletes it again.
	std::vector<int> keys = c.bones ? std::vector<int>{1, 7, 13} : std::vector<int>{0, 8, 15};
	int other = c.bones ? 1 : 0;
	steps.push_back({"Select Inverse", [this] { RunMenuScript("Select Inverse"); }, keys, other});
	steps.push_back({"Edit > Clear", [this] { fDocView->HandleMessage(QE_Message(kClear)); },
		{}, -1});
	steps.push_back({"Undo", [this] { fDocView->HandleMessage(QE_Message(kUndo)); }, keys, other});
	steps.push_back({"Redo", [this] { fDocView->HandleMessage(QE_Message(kRedo)); }, {}, -1});
	for (const SelectionStep& step : steps) {
		SCOPED_TRACE(step.route);
		step.run();
		if (c.bones) {
			fBones = dynamic_cast<BoneLayer*>(fDoc->CurrentLayer());	// Undo makes it anew
			ASSERT_NE(nullptr, fBones);
		} else {
			fDots = dynamic_cast<MeshLayer*>(fDoc->CurrentLayer());
			ASSERT_NE(nullptr, fDots);
		}
		EXPECT_EQ(step.keys, RowKeys(id));
		if (c.graph)
			ExpectCurve(id, step.selected);
	}
}

// A script that changed the selection itself, with no refresh of the view,
// asks for the rows of what is selected.
TEST_F(TimelineWindow, AScriptAsksForTheRowsOfWhatIsSelected)
{
	MakeCurrent(fDots, "QE_SelectPoints");
	fDots->Mesh().PointAt(0)->fSelected = true;
	EXPECT_EQ(std::vector<int>(), RowKeys(kSelectedPointMotion));
	ScriptInterface si(fDoc, fDocView->CurrentView());
	si.UpdateSelectedChannels();
	EXPECT_EQ(std::vector<int>({0, 8, 15}), RowKeys(kSelectedPointMotion));
}

INSTANTIATE_TEST_SUITE_P(Cases, TimelineSelection, ::testing::Values(
	SelectionCase{"Points", false, false}, SelectionCase{"PointsInGraphMode", false, true},
	SelectionCase{"Bones", true, false}, SelectionCase{"BonesInGraphMode", true, true}),
	[](const ::testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// The relative onion skins. A layer below the others notes the frame of every
// drawing of it; those of one pass of the view are the frame drawn and then
// its onion skins.
class ProbeLayer : public VanuLayer {
public:
	void Draw(VanuDoc* doc, QE_Graphics*, int& mode, VanuLayer*, RenderSettings*) override
	{
		bool skin = mode == kOnionMode || mode == kSelectedOnionMode;
		if (!skin)
			fPasses.push_back(Pass{doc->CurFrame(), {}});
		else if (!fPasses.empty())
			fPasses.back().skins.push_back(doc->CurFrame());
	}

	struct Pass {
		int frame;
		std::vector<int> skins;
	};
	std::vector<Pass> fPasses;

private:
	static const int kOnionMode = 8;
	static const int kSelectedOnionMode = 9;
};

const int kRewind = 1100;
const int kStepBack = 1101;
const int kStepForward = 1104;
const int kJumpToEnd = 1105;
const int kPlayTick = 1106;
const int kEndFrame = 12;
const int kPlayStart = 2;
const int kPlayEnd = 6;
const int kScriptStep = 3;		// frames the script below goes on
const int kOffsets[] = {-2, 3, -5};

// A menu script that moves the current frame, beside the shipped tools.
const char kFrameScript[] =
	"ScriptName = \"Test_GoOn\"\n"
	"Test_GoOn = {}\n"
	"function Test_GoOn:Name() return \"Go On\" end\n"
	"function Test_GoOn:Version() return \"1.0\" end\n"
	"function Test_GoOn:UILabel() return \"Go On\" end\n"
	"function Test_GoOn:Creator() return \"Test\" end\n"
	"function Test_GoOn:Description() return \"Three frames on\" end\n"
	"function Test_GoOn:IsEnabled(si) return true end\n"
	"function Test_GoOn:Run(si) si:SetCurFrame(si.frame + 3) end\n";

class RelativeOnionSkins : public TimelineWindow {
protected:
	void BeforeMainWindow() override
	{
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/onion-scripts-" + std::to_string(getpid());
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(fFolder + "/menu");
		for (const char* kind : {"tool", "utility"})
			std::filesystem::create_directory_symlink(
				std::string(VANU_SCRIPTS_DIR) + "/" + kind, fFolder + "/" + kind);
		std::ofstream(fFolder + "/menu/go_on.lua") << kFrameScript;
		ScriptManager* scripts = GetScriptManager();
		ASSERT_NE(nullptr, scripts);
		scripts->SetScriptsFolder(fFolder.c_str());
	}

	void SetUp() override
	{
		TimelineWindow::SetUp();
		if (IsSkipped() || HasFatalFailure())
			return;
		fProbe = new ProbeLayer();
		fDoc->AddLayer(fProbe);
		fDoc->SetCurrentLayer(fDots);
		fDoc->SetEndFrame(kEndFrame);
		TimelineView::sOnionRelative = true;
	}

	void TearDown() override
	{
		TimelineView::sOnionRelative = false;
		TimelineView::sPlayStart = -1;
		TimelineView::sPlayEnd = -1;
		OnionSkins() = OnionSkinSettings();
		TimelineWindow::TearDown();
		std::filesystem::remove_all(fFolder);
	}

	// The document at the frame, everything shown there, and the skins at the
	// offsets from it.
	void StartAt(int frame)
	{
		fDoc->SetCurFrame(frame);
		fWnd->MessageReceived(QE_Message(MSG_FRAME_CHANGED));
		OnionSkins() = OnionSkinSettings();
		int slot = 0;
		for (int offset : kOffsets)
			OnionSkins().fFrames[slot++] = frame + offset;
		fProbe->fPasses.clear();
	}

	// The skins of the first pass that drew the frame; false when none did.
	bool SkinsDrawnAt(int frame, std::vector<int>& skins) const
	{
		for (const ProbeLayer::Pass& pass : fProbe->fPasses) {
			if (pass.frame == frame) {
				skins = pass.skins;
				std::sort(skins.begin(), skins.end());
				return true;
			}
		}
		return false;
	}

	// The frames the skins at the offsets from the frame show.
	static std::vector<int> SkinsOf(int frame, const std::vector<int>& slots)
	{
		std::vector<int> skins;
		for (int skin : slots) {
			if (skin >= 0 && skin != frame)
				skins.push_back(skin);
		}
		std::sort(skins.begin(), skins.end());
		return skins;
	}

	static std::vector<int> Offset(int frame)
	{
		std::vector<int> slots;
		for (int offset : kOffsets)
			slots.push_back(frame + offset);
		return slots;
	}

	void Send(int what) { fDocView->HandleMessage(QE_Message(what)); }

	// A press on the ruler at one frame, a drag to the other and the release.
	void DragRuler(int from, int to)
	{
		TimelineView* view = fTimeline->View();
		int first = view->HorizontalScrollBar()->Value();
		int y = view->RulerRect().top + 2;
		QE_Message record;
		view->MouseDown(view->XOfFrame(from, first), y, MOUSE_LEFT, 0, record);
		view->MouseMoved(view->XOfFrame(to, first), y, 0, record);
		view->MouseUp(view->XOfFrame(to, first), y, MOUSE_LEFT, 0, record);
	}

	std::string fFolder;
	ProbeLayer* fProbe = nullptr;	// owned by the document
};

struct FrameRoute {
	const char* name;
	int start;
	std::function<void()> run;
	int frame;			// the new frame
};

TEST_F(RelativeOnionSkins, TheSkinsOfANewFrameAreDrawnAtTheirOffsetsFromIt)
{
	const std::vector<FrameRoute> routes = {
		{"Step Forward", 4, [this] { Send(kStepForward); }, 5},
		{"Step Back", 8, [this] { Send(kStepBack); }, 7},
		{"Rewind", 4, [this] { Send(kRewind); }, 0},
		{"Jump To End", 4, [this] { Send(kJumpToEnd); }, kEndFrame},
		{"the time field", 4, [this] {
			fTimeline->View()->TimeField()->SetValue("9");
			fTimeline->View()->MessageReceived(QE_Message(TIMELINE_TIME_FIELD));
		}, 9},
		{"a drag on the ruler", 4, [this] { DragRuler(6, 10); }, 10},
		{"the wheel", 4, [this] {
			QE_Message record;
			fTimeline->View()->MouseWheel(-1.0f, 40, 40, 0, record);
		}, 5},
		{"a menu script", 4, [this] { RunMenuScript("Go On"); }, 4 + kScriptStep},
		{"playback", 4, [this] { Send(kPlayTick); }, 5},
		{"playback over the wrap", kPlayEnd, [this] {
			TimelineView::sPlayStart = kPlayStart;
			TimelineView::sPlayEnd = kPlayEnd;
			Send(kPlayTick);
		}, kPlayStart},
	};
	for (const FrameRoute& route : routes) {
		SCOPED_TRACE(route.name);
		StartAt(route.start);
		route.run();
		TimelineView::sPlayStart = -1;
		TimelineView::sPlayEnd = -1;
		ASSERT_EQ(route.frame, fDoc->CurFrame());
		std::vector<int> expected = Offset(route.frame);
		EXPECT_EQ(expected, std::vector<int>(OnionSkins().fFrames,
			OnionSkins().fFrames + expected.size()));
		std::vector<int> skins;
		ASSERT_TRUE(SkinsDrawnAt(route.frame, skins)) << "frame " << route.frame << " not drawn";
		EXPECT_EQ(SkinsOf(route.frame, expected), skins);
	}
}

// Without the Timeline window nothing moves the skins, nor does the window
// when it comes back.
TEST_F(RelativeOnionSkins, WithTheTimelineClosedTheSkinsStayWhereTheyAre)
{
	StartAt(4);
	fWnd->MessageReceived(QE_Message(MSG_TOGGLE_TIMELINE));
	ASSERT_EQ(nullptr, fWnd->Panel(PANEL_TIMELINE));
	Send(kStepForward);
	std::vector<int> skins;
	ASSERT_TRUE(SkinsDrawnAt(5, skins));
	EXPECT_EQ(SkinsOf(5, Offset(4)), skins);
	fWnd->MessageReceived(QE_Message(MSG_TOGGLE_TIMELINE));
	ASSERT_NE(nullptr, fWnd->Panel(PANEL_TIMELINE));
	EXPECT_EQ(Offset(4), std::vector<int>(OnionSkins().fFrames,
		OnionSkins().fFrames + Offset(4).size()));
}

}	// namespace
}	// namespace timelinewnd_test
