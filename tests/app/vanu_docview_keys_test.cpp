// tests/app/vanu_docview_keys_test.cpp: the document view's keys and dropped
// files, through host events pushed to its window.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/statusbarview.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_view.h"
#include "core/qe_imagecodec.h"
#include "gui/qe_alert.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/vanu_prefs.h"
#include "render/xgraphics.h"
#include "tests/support/docview_fixture.h"

namespace vanu_docview_keys_test {
namespace {

using docview_fixture::DocViewFixture;
using docview_fixture::FixtureToolHost;

// Two tools: "pen" on P and the point tool that takes Space itself on T.
class DocViewKeys : public DocViewFixture {
protected:
	// Runs before every test built on this class. The order in which the tools are added matters,
	// because the tests expect a tool's message to be 3500 plus its index: pen is 0, the point
	// tool 1, and a tool added by a test starts at 2.
	void SetUp() override
	{
		DocViewFixture::SetUp();
		// A skip in the base SetUp only returns from that function, so this one has to ask for
		// itself before it touches the host or the document.
		if (IsSkipped())
			return;
		fHost.AddTool("pen", 'p');
		fHost.AddTool("QE_TranslatePoints", 't');
		// Frame 24 is where Shift+Right lands and where playback wraps, so the frame numbers in
		// the cases below depend on it.
		fDoc.SetEndFrame(24);
	}

	// Compares table names in the order the tools were added. An unknown name gives null, which
	// SetTool takes as "no tool".
	ToolScript* Tool(const char* name)
	{
		for (int i = 0; i < fHost.CountTools(); i++) {
			if (fHost.TableName(fHost.ToolAt(i)) == name)
				return fHost.ToolAt(i);
		}
		return nullptr;
	}

	// Gives an empty string instead of null when no tool is current, so that EXPECT_STREQ can
	// compare against "". The pointer is into the tool's own name and lasts no longer than that.
	const char* CurrentToolName()
	{
		ToolScript* tool = fDocView->CurrentTool();
		return tool != nullptr ? FixtureToolHost::Of(tool)->name.c_str() : "";
	}

	// Sends the stop command only while playing, so a test can call it at its end whichever state
	// the key left behind.
	void StopPlaying()
	{
		if (fDocView->IsPlaying())
			fDocView->Dispatch(1102);
	}
};

// One key as the host delivers it: a key-down of sym, or typed text.
struct Key {
	// Read only when text is null; the typed cases leave it 0.
	SDL_Keycode sym;
	const char* text;	// null: the key-down of sym
	Uint16 mod;
};

// One row of the key table: the state before the key, the key itself, and everything it may cause.
// The lists are compared whole and in order, so an empty list states that nothing of that kind
// happened.
struct KeyCase {
	const char* name;
	int frame;			// the document's current frame; -1: no document
	const char* tool;	// the current tool's name; null: none
	bool timeline;		// a Timeline window is open
	bool playing;
	Key key;
	std::vector<int> commands;			// what the document view sent itself
	// Each call reads "key", the tool's name, the key code and the modifier bits, where 1 is
	// Shift, 2 is Ctrl and 4 is Alt. A shifted P for the pen gives "key pen 80 1"; special keys
	// have negative codes, such as -10 for Left.
	std::vector<std::string> toolCalls;
	// Messages the Timeline window received in place of the document view's own commands, such as
	// 3133 for Alt+C.
	std::vector<int> toTimeline;
	// Key code and modifier bits of the keys handed on to the Timeline: Ctrl+PageUp gives "-8 2".
	std::vector<std::string> timelineKeys;
	int frameAfter;		// -1: as before
	bool playingAfter;
	const char* toolAfter;	// "" for none; null: as before
};

class KeyMap : public DocViewKeys, public ::testing::WithParamInterface<KeyCase> {};

// Sets up the state of the row, delivers a single key and compares every place where the key could
// have left a trace.
TEST_P(KeyMap, TurnsTheKeyIntoItsCommand)
{
	const KeyCase& c = GetParam();
	// With frame -1 no document is shown, and the frame is not compared at the end either.
	if (c.frame >= 0) {
		ShowDocument();
		fDoc.SetCurFrame(c.frame);
	}
	fPanels.fTimelineOpen = c.timeline;
	if (c.tool != nullptr)
		fDocView->SetTool(Tool(c.tool));
	// A frame an hour: no tick of the playback timer comes while the key is
	// delivered, however slowly a busy machine delivers it.
	fDoc.SetFps(1.0f / 3600.0f);
	// Playback is started by command and not by Space, so the row's key is the only one delivered.
	if (c.playing)
		fDocView->Dispatch(1103);
	// The rest of the row means nothing if the starting state is wrong, so the test stops here in
	// that case.
	ASSERT_EQ(c.playing, fDocView->IsPlaying());
	// Drops what the setup recorded, such as the 1103 that started playback. Without this the
	// expected lists would have to include it.
	Forget();

	// Typed characters and key-downs reach the window as different host events, so the row picks
	// the one a real keyboard would cause.
	if (c.key.text != nullptr)
		PushText(c.key.text, c.key.mod);
	else
		PushKey(c.key.sym, c.key.mod);

	EXPECT_EQ(c.commands, fDocView->Commands());
	EXPECT_EQ(c.toolCalls, fHost.fCalls);
	EXPECT_EQ(c.toTimeline, fPanels.fTimeline.fReceived);
	EXPECT_EQ(c.timelineKeys, fPanels.fTimelineKeys);
	EXPECT_EQ(c.playingAfter, fDocView->IsPlaying());
	if (c.frame >= 0) {
		// A frameAfter of -1 falls back to the starting frame, so a row that doesn't step still
		// checks that the frame stayed put.
		EXPECT_EQ(c.frameAfter >= 0 ? c.frameAfter : c.frame, fDoc.CurFrame());
	}
	// With null the tool is not compared; an empty string does check that no tool is current.
	if (c.toolAfter != nullptr) {
		EXPECT_STREQ(c.toolAfter, CurrentToolName());
	}
	// Rows that end in playback would otherwise leave the playback timer running into the
	// teardown.
	StopPlaying();
}

// Space arrives as typed text, which is why the tools see it as character 32.
const Key kSpace{0, " ", KMOD_NONE};

// Most rows start at frame 5, inside 0 to 24, so a step either way shows. Left sends 1101 at frame
// 0 too but stays there, while Right from 24 goes on to 25: single steps do not stop at the end
// frame. With the pen at frame 5, Space both starts playback and reaches the tool; at frame 0 it
// only reaches the tool. The last argument turns each row's name into the test's name, so names
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, KeyMap, ::testing::Values(
	// Space
	KeyCase{"SpaceStartsPlayback", 5, nullptr, false, false, kSpace, {1103}, {}, {}, {}, -1,
		true, nullptr},
	KeyCase{"SpaceAtFrameZeroWithoutAToolStarts", 0, nullptr, false, false, kSpace, {1103}, {},
		{}, {}, -1, true, nullptr},
	KeyCase{"SpaceAtFrameZeroWithAToolGoesToTheTool", 0, "pen", false, false, kSpace, {},
		{"key pen 32 0"}, {}, {}, -1, false, nullptr},
	KeyCase{"SpaceWithAPointToolGoesToTheTool", 5, "QE_TranslatePoints", false, false, kSpace,
		{}, {"key QE_TranslatePoints 32 0"}, {}, {}, -1, false, nullptr},
	KeyCase{"SpaceWithAnotherToolStarts", 5, "pen", false, false, kSpace, {1103},
		{"key pen 32 0"}, {}, {}, -1, true, nullptr},
	KeyCase{"SpaceWhilePlayingOnlyStops", 5, "pen", false, true, kSpace, {1102}, {}, {}, {},
		-1, false, nullptr},
	KeyCase{"AnyKeyWhilePlayingStopsFirst", 5, "pen", false, true, {0, "x", KMOD_NONE}, {1102},
		{"key pen 120 0"}, {}, {}, -1, false, nullptr},
	// Tool letters: the new tool gets the same key.
	KeyCase{"ToolLetter", 5, "pen", false, false, {0, "t", KMOD_NONE}, {},
		{"key QE_TranslatePoints 116 0"}, {}, {}, -1, false, "QE_TranslatePoints"},
	KeyCase{"ShiftedToolLetter", 5, nullptr, false, false, {0, "P", KMOD_LSHIFT}, {},
		{"key pen 80 1"}, {}, {}, -1, false, "pen"},
	KeyCase{"LetterWithoutADocument", -1, nullptr, false, false, {0, "t", KMOD_NONE}, {}, {},
		{}, {}, -1, false, ""},
	// Alt with the Timeline window
	KeyCase{"AltCCopiesKeys", 5, "pen", true, false, {0, "c", KMOD_LALT}, {}, {}, {3133}, {},
		-1, false, nullptr},
	KeyCase{"AltShiftVPastesKeys", 5, "pen", true, false, {0, "V", KMOD_LALT | KMOD_LSHIFT},
		{}, {}, {3134}, {}, -1, false, nullptr},
	KeyCase{"AltDeleteDeletesKeys", 5, "pen", true, false, {SDLK_DELETE, nullptr, KMOD_LALT},
		{}, {}, {3135}, {}, -1, false, nullptr},
	// With Alt, Backspace arrives twice: as its key and as its character,
	// which the window turns into the key again.
	KeyCase{"AltBackspaceDeletesKeys", 5, "pen", true, false,
		{SDLK_BACKSPACE, nullptr, KMOD_LALT}, {}, {}, {3135, 3135}, {}, -1, false, nullptr},
	KeyCase{"AltCWithoutTimelineGoesToTheTool", 5, "pen", false, false, {0, "c", KMOD_LALT},
		{}, {"key pen 99 4"}, {}, {}, -1, false, nullptr},
	// Special keys
	KeyCase{"F5PreviewsTheMovie", 5, nullptr, false, false, {SDLK_F5, nullptr, KMOD_NONE},
		{3128}, {}, {}, {}, -1, false, nullptr},
	KeyCase{"ShiftF5DoesNothing", 5, "pen", false, false, {SDLK_F5, nullptr, KMOD_LSHIFT}, {},
		{}, {}, {}, -1, false, "pen"},
	KeyCase{"CtrlF5ReloadsWithoutATool", 5, "pen", false, false,
		{SDLK_F5, nullptr, KMOD_LCTRL}, {3251, 3251}, {}, {}, {}, -1, false, ""},
	KeyCase{"ReturnSelectsNone", 5, nullptr, false, false, {SDLK_RETURN, nullptr, KMOD_NONE},
		{3137}, {}, {}, {}, -1, false, nullptr},
	KeyCase{"TabSelectsConnected", 5, nullptr, false, false, {SDLK_TAB, nullptr, KMOD_NONE},
		{3139}, {}, {}, {}, -1, false, nullptr},
	KeyCase{"ShiftTabDoesNothing", 5, nullptr, false, false, {SDLK_TAB, nullptr, KMOD_LSHIFT},
		{}, {}, {}, {}, -1, false, nullptr},
	KeyCase{"EndToTheTimeline", 5, "pen", true, false, {SDLK_END, nullptr, KMOD_NONE}, {}, {},
		{}, {"-7 0"}, -1, false, nullptr},
	KeyCase{"PageUpToTheTimeline", 5, "pen", true, false, {SDLK_PAGEUP, nullptr, KMOD_LCTRL},
		{}, {}, {}, {"-8 2"}, -1, false, nullptr},
	KeyCase{"ShiftPageDownToTheTimeline", 5, "pen", true, false,
		{SDLK_PAGEDOWN, nullptr, KMOD_LSHIFT}, {}, {}, {}, {"-9 1"}, -1, false, nullptr},
	KeyCase{"EndWithoutTimeline", 5, "pen", false, false, {SDLK_END, nullptr, KMOD_NONE}, {},
		{}, {}, {}, -1, false, nullptr},
	// Left and Right
	KeyCase{"LeftStepsBack", 5, nullptr, false, false, {SDLK_LEFT, nullptr, KMOD_NONE}, {1101},
		{}, {}, {}, 4, false, nullptr},
	KeyCase{"LeftAtFrameZeroStays", 0, nullptr, false, false, {SDLK_LEFT, nullptr, KMOD_NONE},
		{1101}, {}, {}, {}, 0, false, nullptr},
	KeyCase{"ShiftLeftRewinds", 5, nullptr, false, false, {SDLK_LEFT, nullptr, KMOD_LSHIFT},
		{1100}, {}, {}, {}, 0, false, nullptr},
	KeyCase{"RightStepsForward", 5, nullptr, false, false, {SDLK_RIGHT, nullptr, KMOD_NONE},
		{1104}, {}, {}, {}, 6, false, nullptr},
	KeyCase{"RightPastTheEnd", 24, nullptr, false, false, {SDLK_RIGHT, nullptr, KMOD_NONE},
		{1104}, {}, {}, {}, 25, false, nullptr},
	KeyCase{"ShiftRightJumpsToTheEnd", 5, nullptr, false, false,
		{SDLK_RIGHT, nullptr, KMOD_LSHIFT}, {1105}, {}, {}, {}, 24, false, nullptr},
	KeyCase{"CtrlLeftGoesToTheTool", 5, "pen", false, false, {SDLK_LEFT, nullptr, KMOD_LCTRL},
		{}, {"key pen -10 2"}, {}, {}, 5, false, nullptr},
	KeyCase{"RightWhilePlayingStopsAndSteps", 5, nullptr, false, true,
		{SDLK_RIGHT, nullptr, KMOD_NONE}, {1102, 1104}, {}, {}, {}, 6, false, nullptr},
	KeyCase{"OtherKeysGoToTheTool", 5, "pen", false, false, {SDLK_UP, nullptr, KMOD_LSHIFT},
		{}, {"key pen -11 1"}, {}, {}, -1, false, nullptr}),
	[](const auto& info) { return std::string(info.param.name); });

// A tool's letter finds the first enabled tool of that shortcut; through an
// open Tools window the choice is the window's.
TEST_F(DocViewKeys, ToolLettersSkipDisabledToolsAndGoThroughTheToolsWindow)
{
	// The disabled tool is added first on purpose: a search that ignored the enabled flag would
	// stop at brush and never reach blend.
	fHost.AddTool("brush", 'b', false);
	fHost.AddTool("blend", 'b');
	ShowDocument();
	PushText("b");
	EXPECT_STREQ("blend", CurrentToolName());
	// Choosing a tool by its letter also delivers the letter to it; 98 is 'b'.
	EXPECT_EQ(std::vector<std::string>({"key blend 98 0"}), fHost.fCalls);

	fPanels.fToolsOpen = true;
	// Clears blend, so that the empty name checked below can only mean that the letter chose
	// nothing by itself.
	fDocView->SetTool(nullptr);
	Forget();
	PushText("p");
	// 3500 is the message of the tool at index 0, the pen. It goes to the Tools window, and the
	// document view leaves its own tool alone.
	EXPECT_EQ(std::vector<int>({3500}), fPanels.fTools.fReceived);
	EXPECT_STREQ("", CurrentToolName());	// the Tools window did not answer
}

// A button tool acts once and does not become current. The pen stays the current tool and still
// gets the letter afterwards, as character 102.
TEST_F(DocViewKeys, AButtonToolsLetterRunsIt)
{
	fHost.AddTool("flip", 'f', true, true);
	ShowDocument();
	fDocView->SetTool(Tool("pen"));
	Forget();
	PushText("f");
	// The flip tool is the third one added, index 2, so its message is 3500 + 2.
	EXPECT_EQ(std::vector<int>({3502}), fDocView->Commands());
	EXPECT_EQ(std::vector<std::string>({"run flip", "key pen 102 0"}), fHost.fCalls);
}

// Escape fits the view to every point (Shift: the selected ones), Home to
// the frame.
struct ResetCase {
	const char* name;
	SDL_Keycode sym;
	Uint16 mod;
	// The pan that centres the fitted area is the negative of its middle. All points span -0.5 to
	// 0.7 with the middle at 0.1, giving -0.1; the selected ones span 0.5 to 0.7, giving -0.6.
	float pan;	// both axes
};

class ViewReset : public DocViewKeys, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ViewReset, CentresTheViewOnWhatTheKeyFits)
{
	const ResetCase& c = GetParam();
	M_Mesh& mesh = fLayer->Mesh();
	// The points lie on the diagonal, so one expected number serves for both axes.
	for (float at : {-0.5f, -0.3f, 0.5f, 0.7f}) {
		QE_Vector2 pos(at, at);
		mesh.AddPoint(pos, -1, 0);
	}
	// Writes the flag of every point, selected or not, so the result does not depend on how
	// AddPoint leaves it. Only 0.5 and 0.7 end up selected.
	for (int i = 0; i < mesh.GetNumPoints(); i++)
		mesh.PointAt(i)->fSelected = mesh.PointAt(i)->fPos.x > 0.0f;
	ShowDocument();
	VanuView* view = fDocView->CurrentView();
	// Starts far from each expected pan. Without this the Home row, which expects 0, could pass
	// though the key did nothing.
	view->Graphics()->SetPan(3.0f, 3.0f);
	PushKey(c.sym, c.mod);
	EXPECT_NEAR(c.pan, view->Graphics()->GetPan().x, 1e-5f);
	EXPECT_NEAR(c.pan, view->Graphics()->GetPan().y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewReset, ::testing::Values(
	ResetCase{"EscapeAllPoints", SDLK_ESCAPE, KMOD_NONE, -0.1f},
	ResetCase{"ShiftEscapeSelectedPoints", SDLK_ESCAPE, KMOD_LSHIFT, -0.6f},
	ResetCase{"HomeTheFrame", SDLK_HOME, KMOD_NONE, 0.0f}),
	[](const auto& info) { return std::string(info.param.name); });

// A toolbar field keeps the keys; Return hands the focus back to the current
// view, which need not be the first.
TEST_F(DocViewKeys, AFocusedToolbarFieldTakesTheKeysUntilReturn)
{
	// Four views, so that the last one can be current and a return of the focus to the first would
	// be noticed.
	ShowDocument(4);
	VanuView* lastView = fDocView->EditingView(3);
	QE_Rect frame = lastView->Frame();
	QE_Message record;
	// A full click a little inside the view's corner makes it the current one, as a user would do
	// it.
	fWindow->MouseDown(frame.left + 20, frame.top + 20, MOUSE_LEFT, 0, record);
	fWindow->MouseUp(frame.left + 20, frame.top + 20, MOUSE_LEFT, 0, record);
	ASSERT_EQ(lastView, fDocView->CurrentView());
	fDocView->SetTool(Tool("pen"));
	QE_TextControl* field = fDocView->GridSizeField();
	// The focus comes after the click, since the click moves it to the view.
	field->SetFocus(true);
	Forget();

	PushText("5");
	EXPECT_STREQ("5", field->Value());	// typed over the selected text
	// The field kept the character: the tool was neither changed nor called.
	EXPECT_STREQ("pen", CurrentToolName());
	EXPECT_TRUE(fHost.fCalls.empty());

	PushKey(SDLK_RETURN);
	EXPECT_TRUE(lastView->IsFocused());
	EXPECT_EQ(lastView, fDocView->FocusView());
	// 3137 is what Return sends when the view has the keys. The Return that leaves the field must
	// not also clear the selection, while other commands may well be in the list, so only this one
	// is looked for.
	std::vector<int> commands = fDocView->Commands();
	EXPECT_EQ(commands.end(), std::find(commands.begin(), commands.end(), 3137));
}

TEST_F(DocViewKeys, CtrlF5SwitchesBrushesOffInThePreferenceAndEveryView)
{
	// Set before the document is shown, because view 0 gets no flags of its own here and is
	// expected to have started from the preference.
	VanuPreferences().fQualityFlags = 0x3FE;
	ShowDocument(2);
	// Different flags from the preference, to show that each view loses one bit and keeps the rest
	// instead of being given the preference's value.
	fDocView->EditingView(1)->SetQualityFlags(0x2FF);
	PushKey(SDLK_F5, KMOD_LCTRL);
	// The bit that goes is 0x200: 0x3FE becomes 0x1FE, and in view 1 0x2FF becomes 0x0FF.
	EXPECT_EQ(0x1FE, VanuPreferences().fQualityFlags);
	EXPECT_EQ(0x1FE, fDocView->EditingView(0)->QualityFlags());
	EXPECT_EQ(0x0FF, fDocView->EditingView(1)->QualityFlags());
	EXPECT_EQ(1, fPanels.fReloads);	// the window forgets its tool
}

// The menu scripts as the script host has them; reloading swaps in a new set.
class ReloadingScripts : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override { return nullptr; }
	void DeleteScriptManager(ScriptManager*) override {}
	void ReloadScripts(ScriptManager*) override
	{
		fReloads++;
		// Deliberately out of alphabetical order, so the menu has to do the sorting.
		fLabels = {"Wave", "Bounce"};
	}
	int CountMenuScripts() override { return int(fLabels.size()); }
	QE_String MenuScriptLabel(int index) override { return fLabels[size_t(index)].c_str(); }

	std::vector<std::string> fLabels = {"Old script"};
	int fReloads = 0;
};

TEST_F(DocViewKeys, CtrlF5FillsTheScriptsMenuWithTheReloadedScripts)
{
	ReloadingScripts scripts;
	VanuScriptHost* previous = SetScriptHost(&scripts);
	// Index 5 is the Scripts menu.
	QE_Menu* menu = fDocView->MenuAt(5);
	// The menu was filled from the earlier host. It is emptied and built again so that it starts
	// with just this host's one script.
	menu->RemoveAllItems();
	fDocView->BuildScriptsMenu(menu);
	ASSERT_EQ(1, menu->CountItems());
	ShowDocument();
	PushKey(SDLK_F5, KMOD_LCTRL);
	EXPECT_EQ(1, scripts.fReloads);
	std::vector<std::string> labels;
	// Reading back every label also shows that "Old script" is gone and that the new ones were not
	// merely added after it.
	for (int i = 0; i < menu->CountItems(); i++)
		labels.push_back(menu->ItemLabelAt(i));
	EXPECT_EQ(std::vector<std::string>({"Bounce", "Wave"}), labels);	// alphabetical
	// Puts the earlier host back before the local one goes out of scope.
	SetScriptHost(previous);
}

// The frame number follows the steps; while playing the status bar shows the
// rate instead, and the frame again after Stop.
TEST_F(DocViewKeys, TheStatusBarShowsTheFrameOrWhilePlayingTheRate)
{
	ShowDocument();
	fDoc.SetCurFrame(5);
	StatusBarView* status = fDocView->StatusBar();
	PushKey(SDLK_RIGHT);
	EXPECT_STREQ("Frame: 6", status->RightText().CStr());
	// Two steps back from 6 give 4, so the text is seen to follow each step in both directions.
	PushKey(SDLK_LEFT);
	PushKey(SDLK_LEFT);
	EXPECT_STREQ("Frame: 4", status->RightText().CStr());

	// No tool is current, so Space is free to start playback.
	PushText(" ");
	ASSERT_TRUE(fDocView->IsPlaying());
	EXPECT_FALSE(fDocView->TransportButton(3)->IsEnabled());	// Play
	EXPECT_TRUE(fDocView->TransportButton(2)->IsEnabled());	// Stop
	EXPECT_EQ(1, fWindow->CountTimers());
	int frame = fDoc.CurFrame();	// the timer may have ticked already
	// Sent by hand, so the test need not wait for the timer to advance one frame.
	fDocView->Dispatch(1106);	// a tick of the playback timer
	EXPECT_EQ(frame + 1, fDoc.CurFrame());
	std::string rate = status->RightText().CStr();
	EXPECT_EQ(" fps", rate.substr(rate.size() - 4)) << rate;
	// stoi reads the leading digits and stops at the blank before "fps".
	EXPECT_GT(std::stoi(rate), 0) << rate;

	PushText(" ");
	EXPECT_FALSE(fDocView->IsPlaying());
	EXPECT_EQ(0, fWindow->CountTimers());
	// Uses the document's frame and not a fixed number, since the timer may have added ticks of
	// its own.
	EXPECT_EQ("Frame: " + std::to_string(fDoc.CurFrame()), status->RightText().CStr());
}

TEST_F(DocViewKeys, PlaybackLoopsFromTheLastFrameToTheFirst)
{
	// A start frame other than 0 tells a wrap to the start frame apart from a plain reset to zero.
	fDoc.SetStartFrame(3);
	ShowDocument();
	fDoc.SetCurFrame(24);
	fDocView->Dispatch(1103);
	// The tick from the last frame, 24, lands on 3 without showing 25; the next one goes on as
	// usual to 4.
	fDocView->Dispatch(1106);
	EXPECT_EQ(3, fDoc.CurFrame());
	fDocView->Dispatch(1106);
	EXPECT_EQ(4, fDoc.CurFrame());
	StopPlaying();
}

// --- Dropped files ---

int gAnswer = 0;
std::vector<std::string> gQuestions;

// Stands in for the alert box: it notes the first line and the three buttons, and returns at once
// with the prepared button number, counted from 0. The unnamed lines are ignored.
int
AnswerAlert(QE_Wnd*, int, const char* line1, const char*, const char*, const char* button1,
	const char* button2, const char* button3)
{
	gQuestions.push_back(std::string(line1) + " | " + button1 + " | " + button2 + " | "
		+ button3);
	return gAnswer;
}

// Adds image codecs and a scripted alert to the key fixture, so a dropped image is handled without
// a dialog waiting for a user.
class DocViewDrops : public DocViewKeys {
protected:
	void SetUp() override
	{
		DocViewKeys::SetUp();
		if (IsSkipped())
			return;
		InitImageCodecs();
		// The earlier answerer is kept, since it outlives this test and TearDown has to put it
		// back.
		fPreviousAnswerer = SetAlertAnswerer(AnswerAlert);
		// The list is global and would still hold the questions of the test before.
		gQuestions.clear();
	}

	// Undoes SetUp in reverse order, with the base fixture last.
	void TearDown() override
	{
		SetAlertAnswerer(fPreviousAnswerer);
		FreeImageCodecs();
		DocViewKeys::TearDown();
	}

	QE_AlertAnswerer fPreviousAnswerer = nullptr;
};

// The text in the form AnswerAlert builds, so the position of a button is its answer: 0 traces, 1
// adds a layer, 2 cancels.
const char* const kQuestion = "How would you like to use this image?"
	" | Tracing Image | New Image Layer | Cancel";

// One dropped file, the state it is dropped in, and what must come of it: a question or none, and
// at most one message to the window.
struct DropCase {
	const char* name;
	const char* file;		// in the test data folder
	bool document;
	int answer;
	bool asks;
	int what;				// the message that reaches the window; 0: none
	bool tracing;			// the current view shows it as its tracing image
};

class Drops : public DocViewDrops, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drops, DecideByTheKindOfFile)
{
	const DropCase& c = GetParam();
	if (c.document)
		ShowDocument();
	// Set before the drop, because the question is asked and answered while the drop is being
	// delivered.
	gAnswer = c.answer;
	std::string path = std::string(VANU_TEST_DATA_DIR) + "/" + c.file;
	PushDrop(path);

	EXPECT_EQ(c.asks ? std::vector<std::string>({kQuestion}) : std::vector<std::string>(),
		gQuestions);
	std::vector<std::string> expected;
	// The window notes a message as its number and the path, such as "3111 " and the file. With 0
	// the list stays empty, so a cancelled image must send nothing at all.
	if (c.what != 0)
		expected.push_back(std::to_string(c.what) + " " + path);
	EXPECT_EQ(expected, fWindow->fReceived);
	// Without a document there is no current view to ask.
	if (c.document) {
		EXPECT_EQ(c.tracing, fDocView->CurrentView()->HasTracingImage());
	}
}

// The same picture answered with 0, 1 and 2 leads to 3125, 3121 and nothing. Movies, models and
// documents go on without a question, and without a document even an image or a model is simply
// opened with 3111.
INSTANTIATE_TEST_SUITE_P(Files, Drops, ::testing::Values(
	// The main window checks the file before the view shows it.
	DropCase{"ImageAsTracingImage", "images/jpeg_rgb.jpg", true, 0, true, 3125, false},
	DropCase{"ImageAsNewLayer", "images/png_grey8_trns.png", true, 1, true, 3121, false},
	DropCase{"ImageCancelled", "images/jpeg_rgb.jpg", true, 2, true, 0, false},
	DropCase{"ImageWithoutADocumentIsOpened", "images/jpeg_rgb.jpg", false, 0, false, 3111,
		false},
	DropCase{"MovieAddsALayerAtOnce", "movies/not_a_movie.avi", true, 0, false, 3122, false},
	DropCase{"ModelIsImported", "models/cube.obj", true, 0, false, 3127, false},
	DropCase{"ModelWithoutADocumentIsOpened", "models/cube.obj", false, 0, false, 3111,
		false},
	DropCase{"DocumentIsOpened", "vanudoc/minimal.vanu", true, 0, false, 3111, false}),
	[](const auto& info) { return std::string(info.param.name); });

TEST_F(DocViewDrops, WithoutALayersWindowItIsOpenedFirst)
{
	ShowDocument();
	fPanels.fLayersOpen = false;
	PushDrop("/tmp/clip.mov");
	// The order matters: 3252 brings up the Layers window before 3122 adds the movie's layer.
	EXPECT_EQ(std::vector<int>({3252, 3122}), fDocView->Commands());
}

TEST_F(DocViewDrops, APathLongerThanTheOldLimitArrivesWhole)
{
	ShowDocument();
	// 5 + 400 + 11 makes 416 characters, with the extension at the very end, so a shortened path
	// would lose it and no longer be known as a document.
	std::string path = "/tmp/" + std::string(400, 'n') + "/scene.vanu";
	PushDrop(path);
	EXPECT_EQ(std::vector<std::string>({"3111 " + path}), fWindow->fReceived);
}

}	// namespace
}	// namespace vanu_docview_keys_test
