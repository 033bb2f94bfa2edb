/*
 * Drives the Actions window through clicks, keys and command messages and checks the outcome in
 * the layer's actions, the list, the buttons and menu, and the messages its owner receives. A test
 * first arranges actions and the current frame, then calls Open, which fills the window and list
 * pointers the helpers share. Commands that ask for a name run a modal loop, so the answers are
 * queued as steps before the command is sent. Time comes from a fake clock, which decides whether
 * two clicks form a double click. A second fixture loads an example document to check bone poses
 * after the commands.
 */
#include "panels/actionwnd.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_messages.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_textcontrol.h"
#include "core/qe_filestream.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "panels/actionlist.h"
#include "panels/dialogs/actionnamedialog.h"
#include "tests/support/layer_windows_fixture.h"

namespace vanu_actionwnd_test {
namespace {

class ActionWndTest : public LayerWindowsTest {
protected:
	void SetUp() override
	{
		LayerWindowsTest::SetUp();
		// A skip in the base set-up returns from that function alone, so this one has to stop by
		// itself before it uses the fixture.
		if (IsSkipped())
			return;
		fLayer = Add(LT_VECTOR, "L");
		fDoc.SetCurrentLayer(fLayer);
	}

	void DestroyWindow() override
	{
		// The window may never have been opened, or a test may have destroyed it already; clearing
		// the pointer afterwards keeps a second call harmless.
		if (fWnd != nullptr)
			fWnd->Destroy();
		fWnd = nullptr;
	}

	ActionList* Open(VanuDoc* doc = nullptr)
	{
		fWnd = new ActionWnd(fOwner, doc != nullptr ? doc : &fDoc);
		fList = fWnd->List();
		// Forgets what the owner was sent while the window was being built, so that Got answers
		// for the commands sent later.
		fOwner->fReceived.clear();
		return fList;
	}

	// Actions made as the model makes them, the layer back on its mainline.
	void MakeActions(std::vector<const char*> names)
	{
		// With true a missing action is created, so the names become rows 1, 2 and so on in the
		// order given.
		for (const char* name : names)
			fLayer->ActivatePose(name, true);
		fLayer->ActivatePose(nullptr, true);
	}

	void Send(int what) { fWnd->HandleMessage(QE_Message(what)); }
	// The middle of a row, in the list's coordinates: rows begin 4 pixels down. With a line height
	// of 20, row 2 is hit at 4 + 40 + 10 = 54.
	int RowY(int row) const { return 4 + row * fList->LineHeight() + fList->LineHeight() / 2; }
	void ClickRow(int row, int button = MOUSE_LEFT) { Click(fList, 20, RowY(row), button); }
	// Moves the fake clock, which counts milliseconds: 0.2 adds 200. Tests use 0.2 to make two
	// clicks a double click and 1.0 to keep them apart.
	void Later(float seconds) { sFakeTicks += uint32_t(seconds * 1000.0f); }

	// The name dialog: the proposed name read, then typed over and confirmed.
	std::function<bool()> TypeName(std::string* proposed, const char* typed)
	{
		// The step runs later, inside the modal loop, and holds bare pointers: both the typed text
		// and the string for the proposed name must live until that loop ends. False says that the
		// dialog is not up yet. A refused name leaves the dialog open, so a following step finds
		// it again and types the next one.
		return [proposed, typed] {
			ActionNameDialog* dialog = ShownDialog<ActionNameDialog>();
			if (dialog == nullptr)
				return false;
			if (proposed != nullptr)
				*proposed = dialog->Field()->Value();
			dialog->Field()->SetValue(typed);
			dialog->Window()->KeyDown(KEY_RETURN, 0);
			return true;
		};
	}

	static bool CloseNameDialog()
	{
		ActionNameDialog* dialog = ShownDialog<ActionNameDialog>();
		if (dialog == nullptr)
			return false;
		dialog->Window()->KeyDown(KEY_ESCAPE, 0);
		return true;
	}

	std::vector<std::string> Actions() const
	{
		std::vector<std::string> names;
		for (int i = 0; i < fLayer->fActions.Count(); i++)
			names.push_back(static_cast<QE_String*>(fLayer->fActions.GetItem(i))->CStr());
		return names;
	}

	VanuLayer* fLayer = nullptr;	// owned by the document
	ActionWnd* fWnd = nullptr;		// deleted by Destroy
	ActionList* fList = nullptr;
};

// The mainline takes row 0, so two actions make three rows and "run" is row 2. When the pose is
// changed on the layer directly, the refresh message brings the selection back in line.
TEST_F(ActionWndTest, ListsTheMainlineThenTheActionsAndSelectsThePlayedOne)
{
	MakeActions({"walk", "run"});
	fLayer->ActivatePose("run", true);
	Open();
	ASSERT_EQ(3, fList->CountRows());
	EXPECT_STREQ("--- Mainline ---", fList->RowText(0));
	EXPECT_STREQ("walk", fList->RowText(1));
	EXPECT_STREQ("run", fList->RowText(2));
	EXPECT_EQ(2, fList->Selected());
	EXPECT_STREQ("run", fList->SelectedName());

	fLayer->ActivatePose(nullptr, true);
	Send(MSG_REFRESH_PANELS);
	EXPECT_EQ(0, fList->Selected());

	QE_Menu* menu = fWnd->ContextMenu();
	ASSERT_EQ(5, menu->CountItems());
	// The menu's order, not that of the numbers: make active, insert reference, insert copy,
	// rename, delete.
	int messages[] = {5205, 5202, 5203, 5208, 5204};
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(messages[i], menu->ItemMessage(i));
	EXPECT_STREQ("Rename...", menu->ItemLabel(5208));
}

// At its default size, as a new user first sees it, the played mainline row
// (bold, after its mark) is not cut at the list's right edge.
TEST_F(ActionWndTest, TheDefaultWidthShowsThePlayedMainlineWhole)
{
	Open();
	ASSERT_EQ(1, fList->CountRows());
	EXPECT_LE(fList->TextRight(0), fList->TextClip().right);
}

// Without a document the list has no rows at all, not even the mainline; a document without layers
// still shows that one row.
TEST_F(ActionWndTest, WithoutADocumentEveryButtonIsOff)
{
	Open();
	fWnd->SetDocument(nullptr);
	ActionPanel* panel = fWnd->Panel();
	for (QE_Button* button : {panel->fNewAction, panel->fInsertReference, panel->fInsertCopy,
			panel->fDeleteAction})
		EXPECT_FALSE(button->IsEnabled());
	EXPECT_EQ(0, fList->CountRows());
	fWnd->SetDocument(&fDoc);
	EXPECT_TRUE(panel->fNewAction->IsEnabled());
}

// ---- Enabled states

struct StateCase {
	const char* title;
	const char* played;		// null: the mainline
	int frame;
	int selected;			// row
	bool reference, copy, remove, makeActive, rename;
};

// The layer has the actions walk (row 1) and run (row 2).
const StateCase kStateCases[] = {
	{"FrameZeroActionRow", nullptr, 0, 1, false, false, true, true, true},
	{"FrameZeroMainlineWhilePlaying", "walk", 0, 0, false, false, false, true, false},
	{"MainlineOnMainline", nullptr, 5, 0, false, false, false, false, false},
	{"ActionRowOnMainline", nullptr, 5, 1, true, true, true, true, true},
	{"PlayedActionRow", "walk", 5, 1, false, false, true, false, true},
	{"OtherActionWhilePlaying", "walk", 5, 2, false, true, true, true, true},
	{"MainlineWhilePlaying", "walk", 5, 0, false, true, false, true, false},
};

class ActionStates : public ActionWndTest, public ::testing::WithParamInterface<StateCase> {};

// The cases follow a few rules. Insert Reference needs a frame other than 0, the mainline being
// played and an action row selected. Insert Copy needs a frame other than 0 and a row other than
// the played one. Delete and Rename need an action row, at any of the frames tried. Make Active
// needs a row that is not being played. So with "walk" played at frame 5, row 2 allows a copy but
// no reference.
TEST_P(ActionStates, ButtonsAndMenu)
{
	const StateCase& c = GetParam();
	MakeActions({"walk", "run"});
	if (c.played != nullptr)
		fLayer->ActivatePose(c.played, true);
	fDoc.SetCurFrame(c.frame);
	Open();
	ClickRow(c.selected);
	ASSERT_EQ(c.selected, fList->Selected());
	ActionPanel* panel = fWnd->Panel();
	EXPECT_TRUE(panel->fNewAction->IsEnabled());
	EXPECT_EQ(c.reference, panel->fInsertReference->IsEnabled());
	EXPECT_EQ(c.copy, panel->fInsertCopy->IsEnabled());
	EXPECT_EQ(c.remove, panel->fDeleteAction->IsEnabled());

	// Puts the right click well beyond the 0.2 seconds at which two clicks count as a double
	// click, which would change the played action.
	Later(1.0f);
	ClickRow(c.selected, MOUSE_RIGHT);
	QE_Menu* menu = fWnd->ContextMenu();
	EXPECT_EQ(c.makeActive, menu->IsEnabled(5205));
	EXPECT_EQ(c.reference, menu->IsEnabled(5202));
	EXPECT_EQ(c.copy, menu->IsEnabled(5203));
	EXPECT_EQ(c.rename, menu->IsEnabled(5208));
	EXPECT_EQ(c.remove, menu->IsEnabled(5204));
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionStates, ::testing::ValuesIn(kStateCases),
	[](const ::testing::TestParamInfo<StateCase>& info) { return info.param.title; });

// ---- Commands

TEST_F(ActionWndTest, NewActionProposesTheNextNumberAndPlaysIt)
{
	MakeActions({"walk", "run"});
	fDoc.SetCurFrame(4);
	Open();
	std::string proposed;
	// The command does not return until the dialog closes, so the typing has to be queued
	// beforehand. Two actions exist, hence the proposed "Action 3", which the step then replaces.
	InModalLoop({TypeName(&proposed, "jump")}, [this] { Send(ACTION_WND_NEW); });
	EXPECT_FALSE(fDriver->Overran());
	EXPECT_EQ("Action 3", proposed);
	std::vector<std::string> expected = {"walk", "run", "jump"};
	EXPECT_EQ(expected, Actions());
	EXPECT_STREQ("jump", fLayer->CurrentPose());
	EXPECT_STREQ("jump", fList->SelectedName());
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_TRUE(fDoc.IsDirty());
	EXPECT_EQ(4, fDoc.CurFrame());
	EXPECT_TRUE(fOwner->Got(MSG_REFRESH_PANELS));
	EXPECT_TRUE(fOwner->Got(MSG_DOCUMENT_CHANGED));
}

// An undo step may be recorded only once the name is confirmed; otherwise cancelling would leave
// one that undoes nothing.
TEST_F(ActionWndTest, CancelledNameMakesNothing)
{
	Open();
	InModalLoop({CloseNameDialog}, [this] { Send(ACTION_WND_NEW); });
	EXPECT_TRUE(Actions().empty());
	EXPECT_FALSE(fDoc.IsDirty());
	EXPECT_FALSE(fDoc.CanUndo());
}

struct NameCase {
	const char* title;
	std::vector<const char*> typed;	// each confirmed in turn; the last one is taken
	const char* stored;
	size_t beeps;
};

class ActionNames : public ActionWndTest, public ::testing::WithParamInterface<NameCase> {};

// Quotes are taken out before a name is judged, so two quotes alone count as empty. With "walk" in
// the list, "walk" is refused, wa"lk" becomes "walk" and is refused again, and "walk 2" is stored:
// two beeps, one for each refusal.
TEST_P(ActionNames, TypedNames)
{
	const NameCase& c = GetParam();
	MakeActions({"walk"});
	Open();
	std::vector<std::function<bool()>> steps;
	for (const char* typed : c.typed)
		steps.push_back(TypeName(nullptr, typed));
	InModalLoop(steps, [this] { Send(ACTION_WND_NEW); });
	EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
	std::vector<std::string> expected = {"walk", c.stored};
	EXPECT_EQ(expected, Actions());
	EXPECT_EQ(c.beeps, sPlayedSounds.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionNames, ::testing::Values(
	NameCase{"QuotesAreLeftOut", {"say \"hi\""}, "say hi", 0},
	NameCase{"OnlyQuotesIsRefused", {"\"\"", "wave"}, "wave", 1},
	NameCase{"EmptyIsRefused", {"", "wave"}, "wave", 1},
	NameCase{"ANameTakenIsRefused", {"walk", "wa\"lk\"", "walk 2"}, "walk 2", 2}),
	[](const ::testing::TestParamInfo<NameCase>& info) { return info.param.title; });

// The check for a taken name leaves out the action being renamed. "run" typed for row 1 clashes
// with row 2 and beeps once; "run" typed for row 2 itself is accepted, so the count stays at 1.
TEST_F(ActionWndTest, RenameKeepsItsOwnNameButRefusesAnother)
{
	MakeActions({"walk", "run"});
	Open();
	ClickRow(1);
	InModalLoop({TypeName(nullptr, "run"), TypeName(nullptr, "stroll")},
		[this] { Send(ACTION_WND_RENAME); });
	EXPECT_EQ(1u, sPlayedSounds.size());
	std::vector<std::string> expected = {"stroll", "run"};
	EXPECT_EQ(expected, Actions());
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_TRUE(fOwner->Got(MSG_REFRESH_PANELS));	// for the references' names

	// Confirming the name it has is allowed.
	Later(1.0f);
	ClickRow(2);
	InModalLoop({TypeName(nullptr, "run")}, [this] { Send(ACTION_WND_RENAME); });
	EXPECT_FALSE(fDriver->Overran());
	EXPECT_EQ(1u, sPlayedSounds.size());
}

// The second press arms the row and its release makes it the played one. Choosing what is played
// is not an edit, so the document stays unmodified, has nothing to undo and keeps its frame.
TEST_F(ActionWndTest, DoubleClickMakesTheRowPlayedWithoutAnUndoStep)
{
	MakeActions({"walk", "run"});
	fDoc.SetCurFrame(3);
	Open();
	ClickRow(2);
	Later(0.2f);
	Press(fList, 20, RowY(2));
	EXPECT_TRUE(fList->IsArmed());
	Release(fList, 20, RowY(2));
	EXPECT_STREQ("run", fLayer->CurrentPose());
	EXPECT_FALSE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.IsDirty());
	EXPECT_EQ(3, fDoc.CurFrame());

	// The mainline row plays the main timeline again.
	Later(1.0f);
	ClickRow(0);
	Later(0.2f);
	ClickRow(0);
	EXPECT_STREQ("", fLayer->CurrentPose());
}

TEST_F(ActionWndTest, DeletingThePlayedActionReturnsToTheMainline)
{
	MakeActions({"walk", "run"});
	fLayer->ActivatePose("run", true);
	Open();
	ASSERT_EQ(2, fList->Selected());
	Send(ACTION_WND_DELETE);
	EXPECT_EQ(std::vector<std::string>{"walk"}, Actions());
	EXPECT_STREQ("", fLayer->CurrentPose());
	EXPECT_EQ(0, fList->Selected());
	EXPECT_TRUE(fDoc.CanUndo());
	// Delete and rename do nothing on the mainline row.
	Send(ACTION_WND_DELETE);
	// Sent outside a modal loop on purpose of the check: a name dialog opened here would have no
	// queued step to answer it.
	Send(ACTION_WND_RENAME);
	EXPECT_EQ(std::vector<std::string>{"walk"}, Actions());
}

TEST_F(ActionWndTest, InsertReferenceAtTheFrame)
{
	MakeActions({"walk"});
	fLayer->ActivatePose("walk", true);
	fLayer->fAlpha.SetValue(0, 0.5f);
	fLayer->fAlpha.SetValue(10, 0.2f);
	fLayer->ActivatePose(nullptr, true);
	fDoc.SetCurFrame(6);
	Open();
	ClickRow(1);
	// Counted with the mainline played again, so a rise shows that the reference was keyed into
	// the mainline and not into "walk".
	int keysBefore = fLayer->fAlpha.CountKeys();
	Send(ACTION_WND_INSERT_REFERENCE);
	EXPECT_LT(keysBefore, fLayer->fAlpha.CountKeys());
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_TRUE(fDoc.IsDirty());
	EXPECT_TRUE(fOwner->Got(MSG_DOCUMENT_CHANGED));
}

// With no layer selected the six commands must return without touching the document or opening a
// dialog, even New, which would otherwise ask for a name first.
TEST_F(ActionWndTest, CommandsNeedACurrentLayer)
{
	VanuDoc empty;
	fWnd = new ActionWnd(fOwner, &empty);
	fList = fWnd->List();
	EXPECT_EQ(1, fList->CountRows());
	for (int what : {ACTION_WND_NEW, ACTION_WND_INSERT_REFERENCE, ACTION_WND_INSERT_COPY,
			ACTION_WND_DELETE, ACTION_WND_MAKE_ACTIVE, ACTION_WND_RENAME})
		Send(what);
	EXPECT_FALSE(empty.IsDirty());
	EXPECT_EQ(nullptr, ShownDialog<ActionNameDialog>());
	// The document is local to this body and is gone before the fixture's tear-down runs, so the
	// window that points to it has to be destroyed here.
	fWnd->Destroy();
	fWnd = nullptr;
}

// The example arm, whose upper bone rests at a right angle (its first key, at
// frame 1, holds 1.570796) and leans on to 2.356194 at frame 13. Each command
// of the Actions window leaves the bones posed as the line it plays gives them
// at the current frame, 4: a new action starts from the rest pose.
class ActionWndPoses : public ActionWndTest {
protected:
	void SetUp() override
	{
		ActionWndTest::SetUp();
		if (IsSkipped())
			return;
		QE_FileStream file;
		ASSERT_EQ(0, file.Open(VANU_TEST_DATA_DIR "/../../examples/arm.vanu", true));
		fArm.reset(new VanuDoc(&file));
		ASSERT_FALSE(fArm->LoadFailed());
		fBones = dynamic_cast<BoneLayer*>(fArm->Layer(0));
		ASSERT_NE(nullptr, fBones);
		fArm->SetCurrentLayer(fBones);
		// Layer and frame are set before the window opens, so it starts on the bones at the frame
		// under test.
		fArm->SetCurFrame(kFrame);
		Open(fArm.get());
	}

	void DestroyWindow() override
	{
		// The window goes first because it refers to the document released next.
		ActionWndTest::DestroyWindow();
		fArm.reset();
	}

	M_Bone* Upper() const { return fBones->Skeleton()->GetBone(0); }

	// The upper bone as the view draws it: its pose and where its tip lies.
	void ExpectUpperBoneAt(float angle)
	{
		// Checks the pose twice, since the two can drift apart: fAngle is the stored number, while
		// fMovedMatrix is what places the bone. A command that set the angle without updating the
		// matrices would pass here and fail on the direction from base to tip below.
		EXPECT_NEAR(angle, Upper()->fAngle, 1e-5f);
		QE_Vector2 base(0.0f, 0.0f);
		QE_Vector2 tip(Upper()->fLength, 0.0f);
		Upper()->fMovedMatrix.Transform(base);
		Upper()->fMovedMatrix.Transform(tip);
		EXPECT_NEAR(angle, std::atan2(tip.y - base.y, tip.x - base.x), 1e-4f);
	}

	static constexpr int kFrame = 4;
	std::unique_ptr<VanuDoc> fArm;
	BoneLayer* fBones = nullptr;	// owned by fArm
};

TEST_F(ActionWndPoses, EachCommandLeavesTheBonesInThePoseOfTheLinePlayed)
{
	const float rest = 1.570796f;
	const float mainline = Upper()->fAnimAngle.GetValue(kFrame);
	// Guards the test itself: if the mainline pose at frame 4 were close to the rest pose, leaving
	// the bones in the wrong one would go unnoticed.
	ASSERT_GT(std::fabs(mainline - rest), 0.05f);
	ExpectUpperBoneAt(mainline);

	InModalLoop({TypeName(nullptr, "wave")}, [this] { Send(ACTION_WND_NEW); });
	ASSERT_STREQ("wave", fBones->CurrentPose());
	{
		SCOPED_TRACE("New Action");
		ExpectUpperBoneAt(rest);
		EXPECT_NEAR(rest, Upper()->fAnimAngle.GetValue(0), 1e-6f);
	}
	const float waved = 0.4f;
	// Gives the action a pose unlike both others, so the steps below can tell the three apart;
	// setting the frame again poses the bones from the new key.
	Upper()->fAnimAngle.SetValue(kFrame, waved);
	fArm->SetCurFrame(kFrame);

	// The order matters, as each step starts from what the last one left: "wave" is played at
	// first, then the mainline, then "wave" at 0.4 again. Deleting comes last because it removes
	// row 1, and it has to bring the mainline pose back.
	const struct {
		const char* command;
		int row;		// the row chosen first: 0 the mainline, 1 "wave"
		int message;
		float angle;	// of the upper bone afterwards
	} steps[] = {
		{"back to the mainline", 0, ACTION_WND_MAKE_ACTIVE, mainline},
		{"Make Active", 1, ACTION_WND_MAKE_ACTIVE, waved},
		{"Delete Action", 1, ACTION_WND_DELETE, mainline},
	};
	for (const auto& step : steps) {
		SCOPED_TRACE(step.command);
		Later(1.0f);
		ClickRow(step.row);
		Send(step.message);
		ExpectUpperBoneAt(step.angle);
		EXPECT_EQ(kFrame, fArm->CurFrame());
	}
	EXPECT_STREQ("", fBones->CurrentPose());
}

// ---- Scrolling

TEST_F(ActionWndTest, WheelScrollsTwoRowsAndTheBarWaitsForRowsThatDoNotFit)
{
	MakeActions({"a1", "a2"});
	Open();
	EXPECT_FALSE(fList->ScrollBar()->IsEnabled());

	std::vector<const char*> many;
	std::vector<std::string> names;
	for (int i = 0; i < 40; i++)
		names.push_back("n" + std::to_string(i));
	// The pointers are collected in a second loop because a growing vector may move its strings,
	// which would leave earlier pointers dangling.
	for (const std::string& name : names)
		many.push_back(name.c_str());
	MakeActions(many);
	Send(MSG_REFRESH_PANELS);
	EXPECT_TRUE(fList->ScrollBar()->IsEnabled());
	int h = fList->LineHeight();
	// The scroll range is the height of the rows less that of the list, plus 8 pixels of margin.
	// With 43 rows (the mainline, 2 and 40 actions), a line height of 16 and a list 200 high it
	// would be 688 - 200 + 8 = 496.
	EXPECT_EQ(h * fList->CountRows() - fList->Size().y + 8, fList->ScrollBar()->Maximum());

	QE_Point at = fList->ConvertToWindow(QE_Point(20, 20));
	QE_Message event;
	// The wheel takes window coordinates, hence the conversion above. A negative notch moves two
	// rows down and a positive one two rows up; a further notch at the top must stay at 0 rather
	// than go negative.
	fWnd->MouseWheel(-1.0f, at.x, at.y, 0, event);
	EXPECT_EQ(2 * h, fList->ScrollOffset());
	fWnd->MouseWheel(1.0f, at.x, at.y, 0, event);
	EXPECT_EQ(0, fList->ScrollOffset());
	fWnd->MouseWheel(1.0f, at.x, at.y, 0, event);
	EXPECT_EQ(0, fList->ScrollOffset());

	// Selecting the last row scrolls it into view.
	fList->Select(fList->CountRows() - 1);
	EXPECT_EQ(fList->ScrollBar()->Maximum(), fList->ScrollOffset());
}

}	// namespace
}	// namespace vanu_actionwnd_test
