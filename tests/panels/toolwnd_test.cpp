/*
 * Opens a tool window over a small folder of fixture scripts and checks which cells end up checked
 * or enabled and which messages reach the window's owner. A tool's message number ties the parts
 * together: it is sent to the window, mapped to a grid and cell of the palette, and recorded by
 * the owner when passed on. Tests change the state through messages, mouse events or a Lua table
 * of disabled tools, and UpdateToolStates has to run before a changed table or document shows in
 * the cells. The script host has to be in place before the application is made, and the windows go
 * before the application does.
 */
#include "panels/toolwnd.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_app_seams.h"
#include "app/vanuapp.h"
#include "core/qe_font.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "gui/qe_fonts.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_toolgrid.h"
#include "lib_vanu/vanudoc.h"
#include "panels/toolpalette.h"
#include "platform/host_clock.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"

namespace vanu_toolwnd_test {
namespace {

// The fixture list (tests/data/toolwnd/tool/_tool_list.txt): group Draw with
// Select Points (3500), Translate Points (3501) and the button Reset All
// (3502); group View with Pan (3503) and Zoom (3504).
enum {
	// The values have to stay consecutive and in list order: the loops from kSelect to kZoom and
	// the subtraction in CellOf depend on it.
	kSelect = 3500,
	kTranslate = 3501,
	kReset = 3502,
	kPan = 3503,
	kZoom = 3504
};

// The application's script manager, made over the fixture scripts folder.
class FixtureScriptHost : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override
	{
		ScriptManager* manager = new ScriptManager;
		manager->SetScriptsFolder(VANU_TEST_DATA_DIR "/toolwnd");
		return manager;
	}

	void DeleteScriptManager(ScriptManager* manager) override { delete manager; }
};

// The main window's stand-in: it records every message that reaches it.
class OwnerWnd : public QE_Wnd {
public:
	OwnerWnd() : QE_Wnd("Owner", QE_Rect(200, 200, 399, 299), false, WND_APPLICATION, nullptr) {}

	// The base class is not called, so a message ends here. The list keeps order and repeats, so a
	// message delivered twice fails a comparison.
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}

	std::vector<int> fReceived;
};

class ToolWndTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		InitImageCodecs();
		CreateToolkitFonts();
		// Waits asked of the host return at once, so no test spends real time in them.
		HostSetSleepHook([](int) {});
		// Set before VanuApp is made, because the manager asserted below has to come from the
		// fixture host and its folder.
		fPreviousHost = SetScriptHost(&fHost);
		fApp.reset(new VanuApp);
		ASSERT_NE(nullptr, GetScriptManager());
		GetScriptManager()->ReloadScripts();
		// The message numbers above hold only for exactly these five tools; a script added to the
		// folder or lost from it stops the tests here.
		ASSERT_EQ(5, GetScriptManager()->CountToolScripts());
		fOwner = new OwnerWnd;
	}

	void TearDown() override
	{
		// Null when the test opened no window or has already destroyed its own.
		if (fWindow != nullptr)
			fWindow->Destroy();
		fOwner->Destroy();
		// The script manager goes here, while the application and the fixture host that deletes it
		// still exist. WithoutScriptsThePaletteIsEmpty has made this call once already, so it has
		// to bear a second one.
		fApp->AboutToQuit();
		fApp.reset();
		SetScriptHost(fPreviousHost);
		HostSetSleepHook(nullptr);
		DeleteToolkitFonts();
		FreeImageCodecs();
	}

	ToolWnd* Open(VanuDoc* doc)
	{
		// Only the latest window is remembered for TearDown. A test that opens a second one first
		// destroys the first and clears fWindow.
		fWindow = new ToolWnd(fOwner, doc);
		return fWindow;
	}

	void Disable(const char* list)
	{
		// Disable("pan = true") runs the chunk "Disabled = {pan = true}". The whole table is
		// replaced, so tools named in an earlier call are enabled again unless repeated.
		QE_String chunk("Disabled = {");
		chunk.Append(list);
		chunk.Append("}");
		// A failed assertion leaves only this helper, not the test that called it.
		ASSERT_EQ(0, GetScriptManager()->RunString(chunk.CStr(), "toolwnd test"));
	}

	QE_ToolGrid* Grid(int group) const { return fWindow->Palette()->GridAt(group); }

	// The grid and cell of a tool message in the fixture list.
	QE_ToolGrid* GridOf(int message) const { return Grid(message >= kPan ? 1 : 0); }
	// Zoom, 3504, is cell 1 of grid 1; Reset All, 3502, is cell 2 of grid 0.
	int CellOf(int message) const { return message >= kPan ? message - kPan : message - kSelect; }

	bool Checked(int message) const { return GridOf(message)->IsCellChecked(CellOf(message)); }
	bool Enabled(int message) const { return GridOf(message)->IsCellEnabled(CellOf(message)); }

	std::vector<int> CheckedTools() const
	{
		// All five cells are looked at, so comparing with a list of one tool also proves that no
		// cell of the other grid stayed checked.
		std::vector<int> checked;
		for (int message = kSelect; message <= kZoom; message++) {
			if (Checked(message))
				checked.push_back(message);
		}
		return checked;
	}

	// The middle of a cell in window coordinates.
	QE_Point CellCentre(int message) const
	{
		// The cell's rectangle counts from the grid's corner, so the grid's own position is added.
		// With a frame at left 10 and a cell from 0 to 20, x is 20.
		QE_Rect frame = GridOf(message)->Frame();
		QE_Rect cell = GridOf(message)->CellRect(CellOf(message));
		return QE_Point(frame.left + (cell.left + cell.right) / 2,
			frame.top + (cell.top + cell.bottom) / 2);
	}

	// Declared before fApp, so it is destroyed after it.
	FixtureScriptHost fHost;
	VanuScriptHost* fPreviousHost = nullptr;	// not owned
	std::unique_ptr<VanuApp> fApp;
	OwnerWnd* fOwner = nullptr;		// deleted by Destroy
	ToolWnd* fWindow = nullptr;		// deleted by Destroy
	// Outlives the window that points to it, since TearDown runs before the members are destroyed.
	VanuDoc fDoc;
};

TEST_F(ToolWndTest, ToolWindowWithoutCloseBoxSizedToItsPalette)
{
	Open(&fDoc);
	EXPECT_EQ(WND_TOOL, fWindow->Type());	// the type without a close box is kept as 5
	EXPECT_FALSE(fWindow->IsResizable());
	EXPECT_EQ(fOwner, fWindow->Owner());
	EXPECT_EQ(&fDoc, fWindow->Document());
	ASSERT_EQ(1, fWindow->CountLayers());
	EXPECT_EQ(fWindow->Palette(), fWindow->LayerAt(0));
	EXPECT_EQ(102, fWindow->Bounds().Width());
	EXPECT_EQ(fWindow->Palette()->Bounds().Height(), fWindow->Bounds().Height());
	ASSERT_EQ(2, fWindow->Palette()->CountGroups());
	EXPECT_STREQ("Draw", fWindow->Palette()->GroupName(0).CStr());
	EXPECT_STREQ("View", fWindow->Palette()->GroupName(1).CStr());
}

TEST_F(ToolWndTest, WithoutScriptsThePaletteIsEmpty)
{
	fApp->AboutToQuit();	// the script manager goes
	ASSERT_EQ(nullptr, GetScriptManager());
	Open(nullptr);
	EXPECT_EQ(0, fWindow->Palette()->CountGroups());
	fWindow->UpdateToolStates();
	// No cell belongs to the message now, yet it still goes on to the owner.
	fWindow->MessageReceived(QE_Message(kSelect));
	EXPECT_EQ(std::vector<int>{kSelect}, fOwner->fReceived);
}

TEST_F(ToolWndTest, PlacementKeptUnderItsNameWithoutTheShape)
{
	Open(&fDoc);
	fWindow->Destroy();
	// Keeps TearDown from destroying the window a second time.
	fWindow = nullptr;
	// A value no stored place should have, so a GetPoint that leaves it alone is noticed.
	QE_Point where(-1, -1);
	QE_Rect work = ScreenWorkArea();
	EXPECT_TRUE(fApp->UserSettings().GetPoint("ToolWnd_location", where));
	// With nothing stored, the window opens 3 pixels in from the corner of the work area.
	EXPECT_EQ(work.left + 3, where.x);
	EXPECT_EQ(work.top + 3, where.y);
	EXPECT_FALSE(fApp->UserSettings().GetPoint("ToolWnd_shape", where));

	// The next window opens where the last one was.
	fApp->UserSettings().SetPoint("ToolWnd_location", work.left + 40, work.top + 50);
	Open(&fDoc);
	fWindow->Destroy();
	fWindow = nullptr;
	EXPECT_TRUE(fApp->UserSettings().GetPoint("ToolWnd_location", where));
	EXPECT_EQ(work.left + 40, where.x);
	EXPECT_EQ(work.top + 50, where.y);
}

// One message sent to a window whose current tool is Select Points, and what should follow from
// it.
struct MessageCase {
	const char* label;
	int message;
	std::vector<int> checkedAfter;	// Select Points is checked before
	bool reachesOwner;
};

class ToolWndMessages : public ToolWndTest,
	public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ToolWndMessages, ChecksTheCellAndPassesItOn)
{
	const MessageCase& c = GetParam();
	Open(&fDoc);
	// Gives the cases that must leave the checks alone a check to leave.
	fWindow->MessageReceived(QE_Message(kSelect));
	// Select Points was passed on as well; without this it would head every recorded list.
	fOwner->fReceived.clear();
	fWindow->MessageReceived(QE_Message(c.message));
	EXPECT_EQ(c.checkedAfter, CheckedTools());
	EXPECT_EQ(c.reachesOwner ? std::vector<int>{c.message} : std::vector<int>{},
		fOwner->fReceived);
}

// The numbers lie around the edges of the tool range: 3505 is the first without a fixture tool,
// 3699 the last tool message and 3700 the first beyond it. Only 1006 is kept from the owner.
INSTANTIATE_TEST_SUITE_P(Messages, ToolWndMessages, ::testing::Values(
	MessageCase{"ToolOfTheSameGrid", kTranslate, {kTranslate}, true},
	MessageCase{"ToolOfAnotherGridUnchecksTheFirst", kZoom, {kZoom}, true},
	MessageCase{"ButtonToolLeavesTheChecks", kReset, {kSelect}, true},
	MessageCase{"IndexOutsideTheList", 3505, {kSelect}, true},
	MessageCase{"LastToolMessage", 3699, {kSelect}, true},
	MessageCase{"PastTheToolMessages", 3700, {kSelect}, true},
	MessageCase{"RefreshStopsHere", 1006, {kSelect}, false},
	MessageCase{"OtherMessagesGoOn", 1001, {kSelect}, true}),
	[](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.label; });

TEST_F(ToolWndTest, WithoutADocumentEveryCellIsDisabled)
{
	Open(nullptr);
	fWindow->UpdateToolStates();
	for (int message = kSelect; message <= kZoom; message++)
		EXPECT_FALSE(Enabled(message)) << message;
	// With no enabled tool there is nothing to pick, so the update sends nothing.
	EXPECT_TRUE(fOwner->fReceived.empty());

	// Given a document, the next update enables them again.
	fWindow->SetDocument(&fDoc);
	fWindow->UpdateToolStates();
	for (int message = kSelect; message <= kZoom; message++)
		EXPECT_TRUE(Enabled(message)) << message;
}

struct StateCase {
	const char* label;
	int checkedBefore;				// 0: none
	const char* disabled;			// the Lua table of disabled fixture files
	std::vector<int> disabledCells;
	int picked;						// the tool made current, 0: none
};

class ToolWndStates : public ToolWndTest,
	public ::testing::WithParamInterface<StateCase> {};

TEST_P(ToolWndStates, EnablesByIsEnabledAndPicksAnEnabledTool)
{
	const StateCase& c = GetParam();
	Open(&fDoc);
	if (c.checkedBefore != 0)
		fWindow->MessageReceived(QE_Message(c.checkedBefore));
	// Drops the message that checked the first tool, so that only what the update sends is
	// compared.
	fOwner->fReceived.clear();
	Disable(c.disabled);
	fWindow->UpdateToolStates();
	for (int message = kSelect; message <= kZoom; message++) {
		bool disabled = std::count(c.disabledCells.begin(), c.disabledCells.end(), message) > 0;
		EXPECT_EQ(!disabled, Enabled(message)) << message;
	}
	// With Pan checked and disabled, picked is Select Points, so 3500 is expected both checked and
	// sent. With picked 0 the earlier tool stays checked and nothing is sent: the owner hears only
	// of a change.
	int current = c.picked != 0 ? c.picked : c.checkedBefore;
	EXPECT_EQ(current != 0 ? std::vector<int>{current} : std::vector<int>{}, CheckedTools());
	EXPECT_EQ(c.picked != 0 ? std::vector<int>{c.picked} : std::vector<int>{},
		fOwner->fReceived);
}

// The search for a new tool starts at the first grid, not at the grid of the disabled tool: with
// Pan disabled, Select Points is taken although Zoom, beside Pan, is enabled.
INSTANTIATE_TEST_SUITE_P(States, ToolWndStates, ::testing::Values(
	StateCase{"CurrentToolStaysEnabled", kPan, "translate_points = true", {kTranslate}, 0},
	StateCase{"CurrentToolDisabledFirstEnabledRadioOfItsGrid", kSelect,
		"select_points = true", {kSelect}, kTranslate},
	// The button is enabled but never a current tool: the next grid gives one.
	StateCase{"NoEnabledRadioInTheFirstGrid", kTranslate,
		"select_points = true, translate_points = true", {kSelect, kTranslate}, kPan},
	StateCase{"CurrentToolInTheSecondGridDisabled", kPan, "pan = true", {kPan}, kSelect},
	StateCase{"NoneCheckedPicksTheFirst", 0, "", {}, kSelect},
	// The disabled current tool stays checked when there is nothing to pick.
	StateCase{"NothingEnabled", kSelect,
		"select_points = true, translate_points = true, reset_all = true, pan = true, "
		"zoom = true", {kSelect, kTranslate, kReset, kPan, kZoom}, 0}),
	[](const ::testing::TestParamInfo<StateCase>& info) { return info.param.label; });

TEST_F(ToolWndTest, PressOnACellMakesItsToolCurrent)
{
	Open(&fDoc);
	// No tool is checked yet, so this picks Select Points; the press on Zoom then has to uncheck a
	// cell of the other grid.
	fWindow->UpdateToolStates();
	fOwner->fReceived.clear();
	QE_Point centre = CellCentre(kZoom);
	QE_Message event;
	fWindow->MouseDown(centre.x, centre.y, 1, 0, event);
	fWindow->MouseUp(centre.x, centre.y, 1, 0, event);
	EXPECT_EQ(std::vector<int>{kZoom}, CheckedTools());
	EXPECT_EQ(std::vector<int>{kZoom}, fOwner->fReceived);

	// A disabled cell takes no press.
	Disable("pan = true");
	// Zoom is current and still enabled, so this update only disables Pan and picks nothing.
	fWindow->UpdateToolStates();
	fOwner->fReceived.clear();
	centre = CellCentre(kPan);
	fWindow->MouseDown(centre.x, centre.y, 1, 0, event);
	fWindow->MouseUp(centre.x, centre.y, 1, 0, event);
	EXPECT_EQ(std::vector<int>{kZoom}, CheckedTools());
	EXPECT_TRUE(fOwner->fReceived.empty());
}

TEST_F(ToolWndTest, TooltipNamesTheToolAndItsKey)
{
	Open(&fDoc);
	QE_Message event;
	QE_Point centre = CellCentre(kSelect);
	// The move alone sets the text; the test waits for no tooltip to appear.
	fWindow->MouseMoved(centre.x, centre.y, 0, event);
	EXPECT_STREQ("Select Points (G)", Grid(0)->ToolTip().Text().CStr());
	centre = CellCentre(kPan);
	fWindow->MouseMoved(centre.x, centre.y, 0, event);
	// Each grid has a tooltip of its own, and a tool without a key gets no parentheses.
	EXPECT_STREQ("Pan", Grid(1)->ToolTip().Text().CStr());
}

}	// namespace
}	// namespace vanu_toolwnd_test
