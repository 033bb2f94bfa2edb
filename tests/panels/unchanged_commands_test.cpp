// tests/panels/unchanged_commands_test.cpp: commands of the program's main
// window, its menus, its Layers window and its dialogs, given a state they
// leave as it was and one they change. A command that changes nothing keeps
// the undo history as it was, its redo step included, so that the next Undo
// takes back the change before it; one that changes the layer is one step.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/dialogs/randomlinewidthdialog.h"
#include "panels/dialogs/rescalekeyframesdialog.h"
#include "panels/layerlist.h"
#include "panels/layerwnd.h"
#include "panels/timelinedialogs.h"
#include "render/shapeeffectfactory.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"
#include "tests/support/layer_text.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/shipped_scripts_window.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace unchanged_commands_test {
namespace {

// The document view's commands (its command table).
const int kSnapToGrid = 3151;
const int kResetLineWidth = 3152;
const int kRandomLineWidth = 3153;
const int kResetPoints = 3158;
const int kReleasePoints = 3160;
const int kReleaseLayer = 3163;
const int kFlexiBindLayer = 3164;
const int kResetBone = 3166;
const int kClearLayerAnimation = 3201;
const int kClearDocumentAnimation = 3202;
const int kResetLayerChannels = 3203;
const int kRescaleKeyframes = 3205;
const int kCopyCurrentFrame = 3206;
// The first menu script has this number and the others follow in the manager's order; see
// MenuScript.
const int kFirstMenuScript = 3300;

int sAnswer = 0;	// the button the questions are answered with

// Takes the place of the alert window while a test runs, so a command that asks a question gets
// its answer at once and never waits for a user.
int
Answer(QE_Wnd*, int, const char*, const char*, const char*, const char*, const char*,
	const char*)
{
	// Read when the question is asked, so a case may set the answer just before its command.
	return sAnswer;
}

// Needed ahead of its definition: the cases take the fixture by reference, while the fixture takes
// the case as its parameter.
class UnchangedCommands;

struct CommandCase {
	// Becomes part of the test's name, so it has to be unique and made of letters and digits.
	const char* name;
	std::function<void(UnchangedCommands&)> prepare;	// the state; the current layer
	std::function<void(UnchangedCommands&)> run;
	// True when the command must alter the current layer and record one step, false when it must
	// do neither.
	bool changes;
};

// The tree, from the top row of the Layers window (both groups closed):
//   Group [Inner]     index 2, Inner keyed at frame 0 only
//   Bones [Arm]       index 1, one bone; Arm's two points selected, not bound
//   Layer 1           index 0, two selected points keyed at 0 and 10
class UnchangedCommands : public ShippedScriptsWindow<>,
	public ::testing::WithParamInterface<CommandCase> {
public:
	void SetUp() override
	{
		ShippedScriptsWindow::SetUp();
		// The base may have skipped the test or failed, and then there may be no window to work
		// on.
		if (IsSkipped() || HasFatalFailure())
			return;
		fPrevious = SetAlertAnswerer(Answer);
		sAnswer = 0;
		fDoc = fWnd->Document();
		ASSERT_NE(nullptr, fDoc);
		// The document starts with a vector layer of its own; the cast relies on that.
		fTop = static_cast<MeshLayer*>(fDoc->Layer(0));
		AddPoints(fTop);
		for (int i = 0; i < fTop->Mesh().GetNumPoints(); i++) {
			M_Point* point = fTop->Mesh().PointAt(i);
			// Adds a key at frame 10 a little to the right of the one at 0, so that frame 5 lies
			// between two keys and holds none.
			point->fAnimPos.SetValue(10, point->fAnimPos.GetValue(0) + QE_Vector2(0.1f, 0.0f));
		}
		fBones = static_cast<BoneLayer*>(VanuLayer::CreateLayer(LT_BONE));
		fBones->SetName("Bones");
		fDoc->AddLayer(fBones);
		// This bone has index 0, the parent that the bound cases give to Arm and to its points.
		fBones->Skeleton()->AddBone(0);
		fArm = static_cast<MeshLayer*>(VanuLayer::CreateLayer(LT_VECTOR));
		fArm->SetName("Arm");
		fBones->AddLayer(fArm);
		AddPoints(fArm);
		fGroup = static_cast<GroupLayer*>(VanuLayer::CreateLayer(LT_GROUP));
		fGroup->SetName("Group");
		fDoc->AddLayer(fGroup);
		fInner = static_cast<MeshLayer*>(VanuLayer::CreateLayer(LT_VECTOR));
		fInner->SetName("Inner");
		fGroup->AddLayer(fInner);
		// With both groups closed the list has exactly three rows, which the row numbers given to
		// DragRow count on.
		fBones->Expand(false);
		fGroup->Expand(false);
	}

	void TearDown() override
	{
		// The driver was made over the main window, so it goes before the window does.
		fDriver.reset();
		// The earlier answerer may well be null, so fDoc also serves as the sign that SetUp got
		// far enough to replace it. When both are null there is nothing to put back.
		if (fPrevious != nullptr || fDoc != nullptr)
			SetAlertAnswerer(fPrevious);
		MainWindowFixture::TearDown();
	}

	static void AddPoints(MeshLayer* layer)
	{
		QE_Vector2 first(0.0f, 0.0f);
		QE_Vector2 second(0.25f, 0.25f);
		layer->Mesh().AddPoint(first, -1, 0);
		layer->Mesh().AddPoint(second, 0, 0);
		// The point commands work on the selection; with nothing selected, the cases that expect a
		// change would see none.
		for (int i = 0; i < layer->Mesh().GetNumPoints(); i++)
			layer->Mesh().PointAt(i)->fSelected = true;
	}

	void MakeCurrent(VanuLayer* layer, int frame = 0)
	{
		fDoc->SetCurrentLayer(layer);
		fDoc->SetCurFrame(frame);
		// The layer and the frame were set on the document directly, so the panels are told to
		// catch up before a command or a drag uses them.
		fWnd->Dispatch(MSG_REFRESH_PANELS);
	}

	void Command(int what) { fWnd->DocView()->Dispatch(what); }

	void MenuScript(const char* scriptName)
	{
		ScriptManager* scripts = GetScriptManager();
		// The script is looked up by name because its number depends on its place in the list: one
		// found at place 4 is sent as 3304.
		for (int i = 0; i < scripts->CountMenuScripts(); i++) {
			if (scripts->MenuScriptAt(i)->fScriptName == scriptName) {
				Command(kFirstMenuScript + i);
				return;
			}
		}
		ADD_FAILURE() << "no menu script " << scriptName;
	}

	// The dialog of that title, once its window is up; the steps end it.
	void InDialog(int what, const char* title, std::function<void(QE_Dialog*)> edit)
	{
		// The command below does not return until its dialog closes, so whatever works the dialog
		// has to be started first.
		fDriver.reset(new ModalDriver(fWnd));
		// Returning false means the window is not up yet and the step is to be tried again; true
		// ends it. The title and the edit are captured by value, so the step does not depend on
		// this call's parameters.
		fDriver->Start(std::vector<std::function<bool()>>{[title, edit] {
			Uint32 id = WindowIdByTitle(title);
			QE_Wnd* window = id != 0 ? WindowOfId(id) : nullptr;
			QE_Dialog* dialog = window != nullptr
				? dynamic_cast<QE_Dialog*>(window->TopLayer()) : nullptr;
			if (dialog == nullptr)
				return false;
			edit(dialog);
			// The key is only queued here. The dialog handles it after the step has returned, with
			// the edited values in its fields.
			PushHostKey(id, SDLK_RETURN);
			return true;
		}});
		Command(what);
		// Zero steps means that the dialog never came up under this title, so the edit was not
		// made either.
		EXPECT_EQ(1u, fDriver->StepsRun()) << "no window \"" << title << "\"";
		EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
		fDriver->Stop();
	}

	// Rows of the Layers window from the top, as in the tree above.
	void DragRow(int fromRow, int toRow, bool upperHalf)
	{
		LayerList* list = static_cast<LayerWnd*>(fWnd->Panel(PANEL_LAYERS))->List();
		int r = list->RowHeight();
		int x = 4 * r + 20;
		// The half of the row decides on which side of it the drop lands. With rows 20 high and
		// toRow 1, y is 21 for the upper half and 38 for the lower.
		int toY = upperHalf ? toRow * r + 1 : toRow * r + r - 2;
		// Press in the middle of the row, move to the target, release there: the three phases of
		// Mouse.
		Mouse(list, x, fromRow * r + r / 2, 0);
		Mouse(list, x, toY, 1);
		Mouse(list, x, toY, 2);
	}

	static void Mouse(QE_View* view, int x, int y, int phase)
	{
		// The events go in through the window, as a user's would, so the view's coordinates are
		// converted first.
		QE_Point at = view->ConvertToWindow(QE_Point(x, y));
		QE_Message event;
		if (phase == 0)
			view->Window()->MouseDown(at.x, at.y, 1, 0, event);
		else if (phase == 1)
			view->Window()->MouseMoved(at.x, at.y, 0, event);
		else
			view->Window()->MouseUp(at.x, at.y, 1, 0, event);
	}

	// The layer as its step would keep it, and where it is in the tree.
	std::string State(VanuLayer* layer) const
	{
		// A layer at the top level has no parent, and its index is then asked of the document. Arm
		// gives "in Bones at 0", Layer 1 "in the document at 0".
		VanuLayer* parent = layer->Parent();
		int index = parent != nullptr ? static_cast<GroupLayer*>(parent)->LayerID(layer)
			: fDoc->LayerID(layer);
		// The place is part of the text because a drag moves a layer without altering what is
		// written for it.
		return WrittenLayer(*layer) + "in " + (parent != nullptr ? parent->Name() : "the document")
			+ " at " + std::to_string(index);
	}

	static void TickAll(QE_CheckBox* (*box)(QE_Dialog*, int), QE_Dialog* dialog)
	{
		for (int i = 0; i < TIMELINE_DIALOG_MAX_CHANNELS; i++) {
			// A row without a check box gives null and is passed over, so one upper limit serves
			// both dialogs.
			if (QE_CheckBox* check = box(dialog, i))
				check->SetValue(true);
		}
	}

	VanuDoc* fDoc = nullptr;	// the main window's
	MeshLayer* fTop = nullptr;	// all owned by the document
	BoneLayer* fBones = nullptr;
	MeshLayer* fArm = nullptr;
	GroupLayer* fGroup = nullptr;
	MeshLayer* fInner = nullptr;
	QE_AlertAnswerer fPrevious = nullptr;
	// Made anew by each InDialog.
	std::unique_ptr<ModalDriver> fDriver;
};

QE_CheckBox*
RescaleBox(QE_Dialog* dialog, int row)
{
	// The dialog has to be the rescale dialog, since the cast is not checked; InDialog finds it by
	// title.
	return static_cast<RescaleKeyframesDialog*>(dialog)->ChannelBox(row);
}

QE_CheckBox*
CopyBox(QE_Dialog* dialog, int row)
{
	return static_cast<CopyFrameDialog*>(dialog)->ChannelBox(row);
}

// Before the command: a real change of the current layer (a rename), and a
// second one undone, whose redo step a command that changes nothing keeps.
TEST_P(UnchangedCommands, RecordAStepOnlyWhenTheLayerChanged)
{
	const CommandCase& c = GetParam();
	c.prepare(*this);
	VanuLayer* layer = fDoc->CurrentLayer();
	// The case chose this layer in its prepare step. The pointer is used again after every Undo,
	// so the test relies on Undo restoring the layer in place.
	ASSERT_NE(nullptr, layer);
	std::string name = layer->Name();
	// PrepUndo comes before the change, as it keeps the state that Undo returns to.
	fDoc->PrepUndo(layer);
	layer->SetName("renamed");
	fDoc->PrepUndo(layer);
	layer->SetName("renamed again");
	// The name is "renamed" again, with one step left to undo and one to redo.
	fDoc->Undo();
	ASSERT_TRUE(fDoc->CanRedo());
	// Taken after the Undo, so that it is the state the command starts from.
	std::string before = State(layer);

	c.run(*this);

	// The redo step tells whether anything was recorded, even when the layer looks the same: an
	// empty step would discard it too.
	EXPECT_EQ(!c.changes, fDoc->CanRedo()) << "a step recorded discards the redo step";
	EXPECT_EQ(c.changes, State(layer) != before);
	if (c.changes) {
		// One Undo has to be enough, so a command that records two steps for one change fails
		// here.
		fDoc->Undo();
		EXPECT_EQ(before, State(layer)) << "Undo takes back the command";
	}
	// Both kinds of case meet here with only the first rename left to take back.
	ASSERT_TRUE(fDoc->CanUndo());
	fDoc->Undo();
	EXPECT_EQ(name, layer->Name()) << "the next Undo takes back the change before";
	// Nothing may remain, neither an extra step of the command nor one recorded by the case's
	// prepare step.
	EXPECT_FALSE(fDoc->CanUndo());
}

using U = UnchangedCommands;

// Many cases come in pairs, one where the command has nothing to do and one where it has. Keying
// the points at frame 10 finds their keys there already, while at frame 5 it has to add them.
// Group dropped on the upper half of Bones stays where it is; Layer 1 dropped above Group goes
// from index 0 to 2.
INSTANTIATE_TEST_SUITE_P(Commands, UnchangedCommands, ::testing::Values(
	CommandCase{"ReleaseLayerNotBound", [](U& t) { t.MakeCurrent(t.fArm); },
		[](U& t) { t.Command(kReleaseLayer); }, false},
	CommandCase{"ReleaseLayerBound", [](U& t) {
		t.fArm->SetLayerParentBone(0);
		t.MakeCurrent(t.fArm);
	}, [](U& t) { t.Command(kReleaseLayer); }, true},
	CommandCase{"FlexiBindLayerAlreadyFlexible", [](U& t) {
		// The parent value of a layer that is already flexibly bound, so binding it again leaves
		// it the same.
		t.fArm->SetLayerParentBone(-2);
		t.MakeCurrent(t.fArm);
	}, [](U& t) { t.Command(kFlexiBindLayer); }, false},
	CommandCase{"ReleasePointsNotBound", [](U& t) {
		// Set outright, so the case does not depend on the parent that AddPoint gives a new point.
		for (int i = 0; i < t.fArm->Mesh().GetNumPoints(); i++)
			t.fArm->Mesh().PointAt(i)->fParent = -1;
		t.MakeCurrent(t.fArm);
	}, [](U& t) { t.Command(kReleasePoints); }, false},
	CommandCase{"ReleasePointsBound", [](U& t) {
		for (int i = 0; i < t.fArm->Mesh().GetNumPoints(); i++)
			t.fArm->Mesh().PointAt(i)->fParent = 0;
		t.MakeCurrent(t.fArm);
	}, [](U& t) { t.Command(kReleasePoints); }, true},
	CommandCase{"ResetBoneAtFrameZero", [](U& t) { t.MakeCurrent(t.fBones); },
		[](U& t) { t.Command(kResetBone); }, false},
	CommandCase{"ClearGroupKeyedAtZeroOnly", [](U& t) { t.MakeCurrent(t.fGroup); },
		[](U& t) { t.Command(kClearLayerAnimation); }, false},
	CommandCase{"ClearGroupKeyedLater", [](U& t) {
		// The key is in Inner while Group is the current layer: clearing a group reaches the
		// layers inside it, and the group's written state shows that.
		t.fInner->fTranslation.SetValue(10, QE_Vector3(1.0f, 0.0f, 0.0f));
		t.MakeCurrent(t.fGroup);
	}, [](U& t) { t.Command(kClearLayerAnimation); }, true},
	CommandCase{"ResetChannelsOfAnUnchangedLayer", [](U& t) { t.MakeCurrent(t.fInner); },
		[](U& t) { t.Command(kResetLayerChannels); }, false},
	CommandCase{"KeyPointsKeyedThere", [](U& t) { t.MakeCurrent(t.fTop, 10); },
		[](U& t) { t.MenuScript("QE_KeySelectedPoints"); }, false},
	CommandCase{"KeyPointsNotKeyedThere", [](U& t) { t.MakeCurrent(t.fTop, 5); },
		[](U& t) { t.MenuScript("QE_KeySelectedPoints"); }, true},
	CommandCase{"ResetPointsAtFrameZero", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) { t.Command(kResetPoints); }, false},
	CommandCase{"ResetLineWidthOfStyleWidths", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) { t.Command(kResetLineWidth); }, false},
	CommandCase{"DropBesideTheLayerBelowIt", [](U& t) { t.MakeCurrent(t.fGroup); },
		[](U& t) { t.DragRow(0, 1, true); }, false},
	CommandCase{"DropOntoAnotherPlace", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) { t.DragRow(2, 0, true); }, true},
	CommandCase{"RescaleWithTheDefaults", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) { t.InDialog(kRescaleKeyframes, "Rescale Keyframes", [](QE_Dialog*) {}); },
		false},
	CommandCase{"RescaleEveryChannelOntoItself", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) {
			// The range is left as the dialog offers it, so every ticked channel is rescaled onto
			// the frames it already has.
			t.InDialog(kRescaleKeyframes, "Rescale Keyframes", [](QE_Dialog* d) {
				U::TickAll(RescaleBox, d);
			});
		}, false},
	CommandCase{"RescaleEveryChannelLonger", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) {
			t.InDialog(kRescaleKeyframes, "Rescale Keyframes", [](QE_Dialog* d) {
				U::TickAll(RescaleBox, d);
				// The new range now differs from the old one, so the ticked channels' keys move.
				static_cast<RescaleKeyframesDialog*>(d)->NewEndField()->SetValue(20);
			});
		}, true},
	CommandCase{"CopyFrameWithNoChannel", [](U& t) { t.MakeCurrent(t.fTop, 10); },
		[](U& t) { t.InDialog(kCopyCurrentFrame, "Copy Current Frame", [](QE_Dialog*) {}); },
		false},
	CommandCase{"CopyFrameWithEveryChannel", [](U& t) { t.MakeCurrent(t.fTop, 10); },
		[](U& t) {
			// The boxes are what makes the difference here: the case before accepts the same
			// dialog unticked and copies nothing.
			t.InDialog(kCopyCurrentFrame, "Copy Current Frame", [](QE_Dialog* d) {
				U::TickAll(CopyBox, d);
			});
		}, true},
	// Refused already before: they change nothing and record nothing.
	CommandCase{"RandomLineWidthOfOneWidth", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) {
			t.InDialog(kRandomLineWidth, "Random Line Width", [](QE_Dialog* d) {
				auto* dialog = static_cast<RandomLineWidthDialog*>(d);
				// Both ends are set, so the case does not lean on the dialog's defaults; from 2 to
				// 2 there is no range to draw a width from.
				dialog->MinimumField()->SetValue(2.0f);
				dialog->MaximumField()->SetValue(2.0f);
			});
		}, false},
	CommandCase{"ClearDocumentAnimationAnsweredNo", [](U& t) { t.MakeCurrent(t.fTop); },
		[](U& t) {
			// For this question 1 is the answer No. SetUp puts it back to 0 for the next test.
			sAnswer = 1;
			t.Command(kClearDocumentAnimation);
		}, false},
	CommandCase{"SnapToGridOffTheGrid", [](U& t) {
		// Both snap cases set this option themselves, so neither depends on what an earlier test
		// left in it.
		ViewOptions().fGridShown = true;
		t.MakeCurrent(t.fTop);
	}, [](U& t) { t.Command(kSnapToGrid); }, true},
	CommandCase{"SnapToGridWithTheGridHidden", [](U& t) {
		ViewOptions().fGridShown = false;
		t.MakeCurrent(t.fTop);
	}, [](U& t) { t.Command(kSnapToGrid); }, false}),
	[](const auto& info) { return std::string(info.param.name); });

}	// namespace
}	// namespace unchanged_commands_test
