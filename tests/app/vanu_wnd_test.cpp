// tests/app/vanu_wnd_test.cpp
#include "app/vanu_wnd.h"

#include <SDL.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/progresslayer.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_render_seams.h"
#include "app/vanu_view.h"
#include "app/vanuapp.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_handler.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_statictext.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_window.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/temp_home.h"

namespace vanu_wnd_test {

namespace {

// The main window's title while its document has never been saved: the document name, then the
// program name. Tests also look the window up by this exact string, so it stops matching once a
// file is opened or saved.
const char* const kUntitled = "Untitled.vanu - Vanu";

// The alert box that is up, with its SDL id; null when none is.
QE_AlertWnd*
OpenAlert(Uint32* idOut)
{
	// SDL keeps 0 for "no window", so the scan starts at 1. An alert whose id was 20000 or more
	// would not be found.
	for (Uint32 id = 1; id < 20000; id++) {
		// A window of another type casts to null, so the scan passes over it and goes on.
		if (auto* alert = dynamic_cast<QE_AlertWnd*>(WindowOfId(id))) {
			*idOut = id;
			return alert;
		}
	}
	return nullptr;
}

// Walks the view tree depth first, a view before its children and children by index. The texts
// therefore come out in a fixed order that tests can compare line by line.
void
CollectTexts(QE_View* view, std::vector<std::string>& texts)
{
	if (view == nullptr)
		return;
	// Views that are not static texts add nothing themselves, but their children are still
	// searched.
	if (auto* text = dynamic_cast<QE_StaticText*>(view))
		texts.push_back(text->Value());
	for (int i = 0; i < view->CountChildren(); i++)
		CollectTexts(view->ChildAt(i), texts);
}

// The tool windows, plain windows keyed by kind, as the panels layer would
// make them: each tells its owner when it goes.
class FakePanel : public QE_Wnd {
public:
	// The edges are inclusive, so this frame is 100 wide (10 to 109) and 70 high (10 to 79).
	FakePanel(const char* title, VanuWnd* owner)
		:
		QE_Wnd(title, QE_Rect(10, 10, 109, 79), false, WND_TOOL, owner), fOwner(owner)
	{
		// The title is the same each time a panel of one kind is made. A reopened panel thus
		// shares the key of the one closed before it, which the toggle test relies on when it
		// compares positions.
		SetLocationKey(title);
	}

	// Without this call the owner would keep a pointer to a window that is gone, and Panel() would
	// not go back to null after a close.
	void Destroyed() override { fOwner->ForgetWindow(this); }
	// Every tool window takes the refresh; the rest goes to the owner.
	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat == MSG_REFRESH_PANELS)
			fRefreshes++;
		else
			QE_Wnd::MessageReceived(message);
	}

	// The document last handed over by FakePanelHost, at creation or through SetPanelDocument;
	// null when the panel has been told there is none.
	VanuDoc* fDocument = nullptr;
	// Tests compare this with an earlier reading, not with a fixed number, because start-up may
	// already have sent refreshes.
	int fRefreshes = 0;

private:
	VanuWnd* fOwner;	// not owned
};

// Indexed by VanuPanel, so the order must follow that enumeration. Each string serves as window
// title, as location key and as the name in the recorded calls.
const char* const kPanelTitles[PANEL_COUNT] = {"Layers", "Tools", "Timeline", "Style",
	"Actions"};

// Stands in for the panels layer and writes what the main window asks of it into fCalls as short
// strings, in order of arrival. Tests compare that list, so a change to a string here must be made
// in the expectations too. The three dialogs that return an answer say OK at once, run no modal
// loop and leave no entry.
class FakePanelHost : public VanuPanelHost {
public:
	QE_Wnd* CreatePanel(VanuPanel kind, QE_Wnd* owner, VanuDoc* doc) override
	{
		fCalls.push_back(std::string("create ") + kPanelTitles[kind]);
		// The cast needs the owner to be a VanuWnd. That holds here because the main window under
		// test is the one that asks for panels.
		FakePanel* panel = new FakePanel(kPanelTitles[kind], static_cast<VanuWnd*>(owner));
		// The document given at creation is not part of the "create" entry; the toggle test reads
		// it back from the panel instead.
		panel->fDocument = doc;
		panel->Show();
		return panel;
	}
	void SetPanelDocument(VanuPanel kind, QE_Wnd* panel, VanuDoc* doc) override
	{
		// The prefix records whether a document was given or taken away: "doc Layers" for a real
		// one, "nodoc Layers" for null.
		fCalls.push_back(std::string(doc != nullptr ? "doc " : "nodoc ") + kPanelTitles[kind]);
		static_cast<FakePanel*>(panel)->fDocument = doc;
	}
	void PlacePanelAtDefault(VanuPanel kind, QE_Wnd*) override
	{
		fCalls.push_back(std::string("place ") + kPanelTitles[kind]);
	}
	void UpdateToolStates(QE_Wnd*) override { fCalls.push_back("update tools"); }
	void NewImageLayerFromPath(QE_Wnd*, const char* path) override
	{
		fCalls.push_back(std::string("image ") + path);
	}
	void NewKeyframe(QE_Wnd*, int message) override
	{
		// The message number goes into the entry unchanged, so 10007 is recorded as "key 10007".
		fCalls.push_back("key " + std::to_string(message));
	}
	int RunProjectSettingsDialog(VanuDoc*, QE_Wnd*) override { return MSG_OK; }
	int RunPreferencesDialog(QE_Wnd*) override { return MSG_OK; }
	int RunInsertObjectDialog(VanuDoc*, VanuDoc*, QE_Wnd*) override { return MSG_OK; }
	void RunInstalledScriptsDialog(QE_Wnd*) override { fCalls.push_back("installed scripts"); }

	std::vector<std::string> fCalls;
};

// A script host without a manager that keeps the paths the scripting
// reference was asked for.
class ReferenceScriptHost : public VanuScriptHost {
public:
	// With no manager ever handed out, DeleteScriptManager below has nothing to release.
	ScriptManager* CreateScriptManager() override { return nullptr; }
	void DeleteScriptManager(ScriptManager*) override {}
	int GenerateScriptingReference(const char* path, QE_String*, host_path_problem*) override
	{
		fPaths.push_back(path);
		return 0;
	}

	std::vector<std::string> fPaths;
};

// An export or batch window that answers the quit question as told. It is
// listed in open while it lives, so that a test that ends without quitting
// can close it.
class FakeRenderWnd : public QE_Wnd {
public:
	// asked and open point into FakeRenderHost, not into the window, so the count can still be
	// read after the window has been destroyed.
	FakeRenderWnd(const QE_Rect& frame, VanuWnd* owner, bool agrees, int* asked,
			std::vector<QE_Wnd*>* open)
		:
		QE_Wnd("Export", frame, false, WND_APPLICATION, owner),
		fOwner(owner), fAgrees(agrees), fAsked(asked), fOpen(open)
	{
		fOpen->push_back(this);
	}

	// The count goes up before the answer is given, so a refusal is counted as well. The quit
	// tests use it to see which windows were reached.
	bool QuitRequested() override
	{
		(*fAsked)++;
		return fAgrees;
	}
	void Destroyed() override
	{
		fOwner->ForgetWindow(this);
		// TearDown keeps destroying the last listed window until the list is empty, so this
		// removal is what ends its loop. The constructor put the pointer in, so the search finds
		// it as long as Destroyed runs once for each window.
		fOpen->erase(std::find(fOpen->begin(), fOpen->end(), this));
	}

private:
	VanuWnd* fOwner;	// not owned
	bool fAgrees;
	int* fAsked;		// not owned
	std::vector<QE_Wnd*>* fOpen;	// not owned
};

// Plays the render layer with answers that a test sets in the public fields. The agree flags are
// copied into a window when it is made, so they must be set before the export or batch message is
// sent; changing them later does not affect an open window.
class FakeRenderHost : public VanuRenderHost {
public:
	QE_Wnd* CreateRenderWnd(VanuDoc*, bool, QE_Wnd*) override { return nullptr; }
	int RunExportAnimationDialog(VanuDoc*, RenderSettings*, QE_Wnd*) override
	{
		return fExportAnswer;
	}
	QE_Wnd* CreateExportWnd(const QE_Rect& frame, VanuDoc*, RenderSettings* settings,
		QE_Wnd* owner) override
	{
		// The callee owns the settings. The fake window has no use for them, so they are freed
		// here, and the caller must not touch them after this call.
		delete settings;
		// Kept so that tests can check the size and place the main window worked out; the number
		// of entries also tells how many windows were made.
		fExportFrames.push_back(frame);
		return new FakeRenderWnd(frame, static_cast<VanuWnd*>(owner), fExportAgrees,
			&fExportAsked, &fOpen);
	}
	QE_Wnd* CreateBatchWnd(const QE_Rect& frame, QE_Wnd* owner) override
	{
		fBatchFrames.push_back(frame);
		return new FakeRenderWnd(frame, static_cast<VanuWnd*>(owner), fBatchAgrees,
			&fBatchAsked, &fOpen);
	}
	// The close test reads the counter before and after, since its value at that point need not be
	// zero.
	void ForgetExportDocument() override { fForgotten++; }
	void ShowAboutBox(QE_Wnd*) override {}

	// What the export dialog returns. With MSG_CANCEL the main window must not go on to ask for an
	// export window.
	int fExportAnswer = MSG_OK;
	bool fExportAgrees = true;
	bool fBatchAgrees = true;
	int fExportAsked = 0;
	int fBatchAsked = 0;
	int fForgotten = 0;
	std::vector<QE_Rect> fExportFrames;
	std::vector<QE_Rect> fBatchFrames;
	std::vector<QE_Wnd*> fOpen;	// the windows made and not yet closed
};

// Two tool scripts: 0 an ordinary tool, 1 a button tool; each a marker the
// window only passes on.
class FakeToolHost : public VanuToolHost {
public:
	// The result is an address used as an identity. It does not point to a real ToolScript, so
	// nothing may look inside it; the fake only compares and stores it.
	static ToolScript* Tool(int index) { return reinterpret_cast<ToolScript*>(&sTools[index]); }

	void OnMouseDown(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseMoved(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseUp(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void DrawMe(ToolScript*, VanuDoc*, VanuView*) override {}
	QE_Cursor* ToolCursor(ToolScript*) override { return nullptr; }
	QE_String Description(ToolScript*) override { return QE_String(); }
	QE_String UILabel(ToolScript*) override { return QE_String(); }
	const QE_BitmapInfo* IconPicture(ToolScript*) override { return nullptr; }
	void DoLayout(ToolScript*, VanuDoc*, VanuView*, QE_LayoutView*) override {}
	void UpdateWidgets(ToolScript*, VanuDoc*, VanuView*) override {}
	bool IsEnabled(ToolScript*, VanuDoc*, VanuView*) override { return true; }
	void HandleMessage(ToolScript*, VanuDoc*, VanuView*, int) override {}
	// This answer decides what a tool message does: tool 0 becomes the current tool, while tool 1
	// is run and leaves the current tool as it was.
	bool IsButtonTool(ToolScript* tool) override { return tool == Tool(1); }
	void Run(ToolScript* tool, VanuDoc*, VanuView*) override { fRuns.push_back(tool); }
	int CountTools() override { return 2; }
	ToolScript* ToolAt(int index) override
	{
		// An index outside 0 and 1 gives null, which is how the test sends a message for a tool
		// that does not exist.
		return index >= 0 && index < 2 ? Tool(index) : nullptr;
	}
	QE_String TableName(ToolScript* tool) override
	{
		return tool == Tool(0) ? QE_String("select") : QE_String("run");
	}

	// Filled by Run alone, so a tool that was merely selected does not show up here.
	std::vector<ToolScript*> fRuns;

private:
	static int sTools[2];
};

// The values are not read. Two array elements are needed just to have two different addresses.
int FakeToolHost::sTools[2] = {};

// Gives each test a fresh application, fake panel and render hosts, and a driver that plays user
// input inside modal loops. A test opens the main window itself, which leaves it room to set
// preferences or hosts first. Hosts and preferences are shared by the whole process, so TearDown
// has to put them back.
class VanuWndTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The skip leaves this function before fApp is made. TearDown still runs after a skip and
		// takes the null fApp as the sign that there is nothing to undo.
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		fApp.reset(new VanuApp());
		// The fakes must be in place before a VanuWnd is built, because its constructor already
		// asks the panel host for the tool windows.
		fPreviousPanels = SetPanelHost(&fPanels);
		fPreviousRender = SetRenderHost(&fRender);
		// A separate window for the driver, so that the steps do not depend on the main window,
		// which some tests destroy half way through.
		fClock = new QE_Wnd("main window test clock", QE_Rect(0, 0, 49, 49), false,
			WND_APPLICATION, nullptr);
		fClock->Show();
		fDriver.reset(new ModalDriver(fClock));
	}

	void TearDown() override
	{
		if (!fApp)
			return;
		// The driver was built on fClock, so it goes before that window does.
		fDriver.reset();
		// Quitting would have closed them; a test that ends without it does.
		while (!fRender.fOpen.empty())
			fRender.fOpen.back()->Destroy();
		// The main window goes while the fake hosts are still installed, because its closing calls
		// them. They are swapped back further down.
		DestroyMainWindow();
		fClock->Destroy();
		SetPanelHost(fPreviousPanels);
		SetRenderHost(fPreviousRender);
		StopModalDisplay();
		fApp.reset();
		// The new document test changes the shared project preferences; without the reset the next
		// test would start from those values.
		ResetPreferences();
	}

	// An empty path starts with a new untitled document, and any other path is opened as a file.
	// The whole start-up happens inside the constructor, so preferences and hosts have to be set
	// before this call.
	void OpenMainWindow(const char* path = "")
	{
		fWnd = new VanuWnd(QE_String(path));
		// The window deletes itself, for instance after its close box, so fWnd alone cannot tell
		// whether it still exists.
		fWatch.reset(new QE_Wnd::DeletionWatch(fWnd));
	}

	// Also false when the test never opened a main window, since there is no watch then.
	bool MainWindowAlive() const { return fWatch && !fWatch->WindowDeleted(); }

	void DestroyMainWindow()
	{
		// A test may already have closed the window, and calling Destroy on it again would use
		// freed memory.
		if (MainWindowAlive())
			fWnd->Destroy();
		// With the watch gone MainWindowAlive is false, so TearDown can call this again after a
		// test has done so itself.
		fWatch.reset();
		fWnd = nullptr;
	}

	// Sends the message with the steps played inside whatever modal loops it
	// runs; a loop the steps did not end fails the test.
	void Send(const QE_Message& message, std::vector<std::function<bool()>> steps = {})
	{
		// The steps must be ready before the message goes out: HandleMessage does not return until
		// the modal loops it opened have ended, and it is the steps that end them.
		fDriver->Start(std::move(steps));
		fWnd->HandleMessage(message);
		// Read before Stop, while the driver still holds the result of this run.
		EXPECT_FALSE(fDriver->Overran()) << "a modal loop did not end";
		fDriver->Stop();
	}

	void SendPath(int what, const std::string& path,
		std::vector<std::function<bool()>> steps = {})
	{
		// The path travels in the message, so the command works on it directly and no file dialog
		// opens.
		QE_Message message(what);
		message.SetString("path", path.c_str());
		Send(message, std::move(steps));
	}

	// Answers the alert that is up with the key (or the text when key is 0)
	// and keeps its lines.
	std::function<bool()> Answer(SDL_Keycode key, const char* text = nullptr)
	{
		// The step keeps the text pointer, not a copy, so the text has to outlive it. The callers
		// pass string literals.
		return [this, key, text] {
			Uint32 id = 0;
			QE_AlertWnd* alert = OpenAlert(&id);
			// Returning false means "not yet": the driver keeps the step and tries it again until
			// the alert is up.
			if (alert == nullptr)
				return false;
			std::vector<std::string> lines;
			QE_Layer* layer = alert->LayerAt(0);
			for (int i = 0; i < layer->CountViews(); i++)
				CollectTexts(layer->ViewAt(i), lines);
			// The lines are gathered before the key goes out, because the key closes the alert and
			// its views go with it.
			fAlerts.push_back(lines);
			// The calls pass Return for the default answer, Escape to cancel, and key 0 with the
			// text "n" to answer No.
			if (key != 0)
				PushHostKey(id, key);
			else
				PushHostText(id, text);
			return true;
		};
	}

	// Waits for the window of that title, types the text into it, then
	// presses the key.
	static std::function<bool()> Type(const char* title, const char* text, SDL_Keycode key)
	{
		// Like Answer, this holds the bare pointers, so title and text must stay valid until the
		// step has run.
		return [title, text, key] {
			Uint32 id = WindowIdByTitle(title);
			if (id == 0)
				return false;
			// A null text leaves the field as it is, which suits a dialog that is just to be
			// cancelled.
			if (text != nullptr)
				PushHostText(id, text);
			PushHostKey(id, key);
			return true;
		};
	}

	std::string Folder() const { return fHome.Root(); }

	// Declared before fApp, so the folder exists before the application is made and is removed
	// after it is gone.
	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	FakePanelHost fPanels;
	FakeRenderHost fRender;
	VanuPanelHost* fPreviousPanels = nullptr;
	VanuRenderHost* fPreviousRender = nullptr;
	QE_Wnd* fClock = nullptr;		// destroyed by TearDown
	std::unique_ptr<ModalDriver> fDriver;
	VanuWnd* fWnd = nullptr;		// deletes itself; fWatch tells when
	std::unique_ptr<QE_Wnd::DeletionWatch> fWatch;
	std::vector<std::vector<std::string>> fAlerts;	// the lines of each alert answered
};

// Compared as a whole list, so an alert with a further line of text would not match either.
const std::vector<std::string> kSaveQuestion = {"Save changes to this document?"};

// --- Start-up and new documents ---------------------------------------------

struct NewDocumentCase {
	const char* name;
	int width;
	int height;
	float fps;
	int start;
	int end;
};

class VanuWndNewDocument : public VanuWndTest,
	public ::testing::WithParamInterface<NewDocumentCase> {};

TEST_P(VanuWndNewDocument, TakesTheProjectPreferencesAndOneScaledVectorLayer)
{
	const NewDocumentCase& c = GetParam();
	VanuShellPrefs& prefs = ShellPreferences();
	// The window builds its first document in its constructor, so the preferences have to be set
	// before OpenMainWindow.
	prefs.fProjWidth = c.width;
	prefs.fProjHeight = c.height;
	prefs.fProjFPS = c.fps;
	prefs.fProjStart = c.start;
	prefs.fProjEnd = c.end;
	OpenMainWindow();

	EXPECT_NE(0u, WindowIdByTitle(kUntitled));
	VanuDoc* doc = fWnd->Document();
	ASSERT_NE(nullptr, doc);
	EXPECT_STREQ("Untitled.vanu", doc->Name());
	EXPECT_EQ(c.width, doc->Width());
	EXPECT_EQ(c.height, doc->Height());
	EXPECT_FLOAT_EQ(c.fps, doc->Fps());
	EXPECT_EQ(c.start, doc->StartFrame());
	EXPECT_EQ(c.end, doc->RawEndFrame());
	rgb_color back;
	doc->GetBackColor(back);
	EXPECT_EQ(234, back.r);
	EXPECT_FALSE(doc->IsDirty());
	ASSERT_EQ(1, doc->CountLayers());
	auto* layer = dynamic_cast<MeshLayer*>(doc->Layer(0));
	ASSERT_NE(nullptr, layer);
	EXPECT_EQ(layer, doc->CurrentLayer());
	EXPECT_STREQ("Layer 1", layer->Name());
	// The layer's effect sizes are stored as fractions of the document height. Eight pixels become
	// 8 / 240 = 0.0333 in the default case and 8 / 720 = 0.0111 in the wide one, so both cover the
	// same number of pixels.
	float h = float(c.height);
	EXPECT_FLOAT_EQ(8.0f / h, layer->fNoiseAmp);
	EXPECT_FLOAT_EQ(32.0f / h, layer->fNoiseScale);
	EXPECT_FLOAT_EQ(8.0f / h, float(layer->fShadowOffset.GetValue(0)));
	EXPECT_FLOAT_EQ(4.0f / h, float(layer->fShadowBlur.GetValue(0)));
	EXPECT_FLOAT_EQ(8.0f / h, float(layer->fShadingOffset.GetValue(0)));
	EXPECT_FLOAT_EQ(16.0f / h, float(layer->fShadingBlur.GetValue(0)));
	// The document view must show the same object the window holds, not an earlier one or a copy.
	EXPECT_EQ(doc, fWnd->DocView()->Document());
}

INSTANTIATE_TEST_SUITE_P(Preferences, VanuWndNewDocument, ::testing::Values(
	NewDocumentCase{"Defaults", 320, 240, 24.0f, 1, 72},
	NewDocumentCase{"Wide", 1280, 720, 30.0f, 0, 300}),
	[](const ::testing::TestParamInfo<NewDocumentCase>& info) { return info.param.name; });

TEST_F(VanuWndTest, StartsTheToolWindowsThenHandsThemTheFirstDocument)
{
	OpenMainWindow();
	// Three rounds are expected: four windows are created, each is told there is no document, then
	// each gets the first one. The order of creation differs from the order in which documents are
	// handed out, and both are fixed here.
	const std::vector<std::string> expected = {"create Tools", "create Timeline",
		"create Style", "create Layers", "nodoc Layers", "nodoc Tools", "nodoc Timeline",
		"nodoc Style", "doc Layers", "doc Tools", "doc Timeline", "doc Style"};
	// The document view's refreshes bring the tool cells up to date in between.
	std::vector<std::string> handed;
	for (const std::string& call : fPanels.fCalls) {
		if (call != "update tools")
			handed.push_back(call);
	}
	EXPECT_EQ(expected, handed);
	// The tool cells must be refreshed after the last document was handed over, or they would show
	// the state from before it.
	EXPECT_EQ("update tools", fPanels.fCalls.back());
	// The Actions window is not part of start-up; it appears when its menu command is first sent.
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_ACTIONS));
}

TEST_F(VanuWndTest, StartUpPathOpensThatDocument)
{
	OpenMainWindow(VANU_TEST_DATA_DIR "/../../examples/ball_path.vanu");
	EXPECT_NE(0u, WindowIdByTitle("ball_path.vanu - Vanu"));
	ASSERT_NE(nullptr, fWnd->Document());
	// The path is kept exactly as it was given, with its "/../.." parts unresolved.
	EXPECT_STREQ(VANU_TEST_DATA_DIR "/../../examples/ball_path.vanu", fWnd->Document()->Path());
}

// --- Closing with unsaved changes -------------------------------------------

TEST_F(VanuWndTest, CancelInTheSaveQuestionOpensNoFileDialog)
{
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	doc->SetDirty();
	// One step is given on purpose. If the file dialog opened after the cancel, no step would end
	// it and Send would report the loop.
	Send(QE_Message(MSG_OPEN), {Answer(SDLK_ESCAPE)});
	ASSERT_EQ(1u, fAlerts.size());
	EXPECT_EQ(kSaveQuestion, fAlerts[0]);
	EXPECT_EQ(0u, WindowIdByTitle("Open"));
	EXPECT_EQ(doc, fWnd->Document());
	EXPECT_NE(0u, WindowIdByTitle(kUntitled));
}

TEST_F(VanuWndTest, AnsweringNoShowsTheOpenDialogAndCancellingThereKeepsTheDocument)
{
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	doc->SetDirty();
	// The steps run in this order: "n" gives up the changes, then Escape closes the Open dialog.
	// Agreeing to lose the changes must not drop the document before a file has been chosen.
	Send(QE_Message(MSG_OPEN), {Answer(0, "n"), Type("Open", nullptr, SDLK_ESCAPE)});
	ASSERT_EQ(1u, fAlerts.size());
	EXPECT_EQ(doc, fWnd->Document());
}

TEST_F(VanuWndTest, AnsweringNoThenChoosingAFileAsksNoSecondTime)
{
	OpenMainWindow();
	fWnd->Document()->SetDirty();
	std::filesystem::copy_file(VANU_TEST_DATA_DIR "/../../examples/arm.vanu",
		Folder() + "/arm.vanu");
	// The Open dialog starts in the working folder.
	std::filesystem::path kept = std::filesystem::current_path();
	// The working folder belongs to the whole process. It is put back before the first check, so a
	// failed ASSERT cannot leave later tests in a folder that is deleted.
	std::filesystem::current_path(Folder());
	Send(QE_Message(MSG_OPEN), {Answer(0, "n"), Type("Open", "arm.vanu", SDLK_RETURN)});
	std::filesystem::current_path(kept);
	// The dialog's choice must not bring up the save question again, although the document is
	// still dirty at that moment.
	EXPECT_EQ(1u, fAlerts.size());
	ASSERT_NE(nullptr, fWnd->Document());
	EXPECT_STREQ("arm.vanu", fWnd->Document()->Name());
	EXPECT_NE(0u, WindowIdByTitle("arm.vanu - Vanu"));
}

TEST_F(VanuWndTest, AnsweringYesOnAnUntitledDocumentAsksForANameAndCancellingKeepsIt)
{
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	doc->SetDirty();
	// Return answers Yes. An untitled document has no path to save to, so Save As opens, and
	// Escape there must call off the New command as well.
	Send(QE_Message(MSG_NEW), {Answer(SDLK_RETURN), Type("Save As", nullptr, SDLK_ESCAPE)});
	EXPECT_EQ(1u, fAlerts.size());
	EXPECT_EQ(doc, fWnd->Document());
	EXPECT_TRUE(doc->IsDirty());
}

// --- Opening files ------------------------------------------------------------

struct BadFileCase {
	const char* name;
	const char* file;		// written into the test folder; null: not there at all
	bool dirty;				// the open document has unsaved changes
	// The first lines the alert must show. It may have more after them, such as the details of a
	// parse error, and those are not compared.
	std::vector<std::string> lines;
};

class VanuWndBadFile : public VanuWndTest,
	public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(VanuWndBadFile, KeepsTheOpenDocumentAndAsksNothingElse)
{
	const BadFileCase& c = GetParam();
	std::string path = Folder() + "/bad.vanu";
	if (c.file != nullptr)
		TempHome::WriteFile(path, c.file);
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	if (c.dirty)
		doc->SetDirty();
	// The single step answers the warning. In the dirty case this shows that the file is read
	// before the save question is asked: a file that cannot be opened costs the user no decision
	// about the open document.
	SendPath(MSG_OPEN, path, {Answer(SDLK_RETURN)});
	ASSERT_EQ(1u, fAlerts.size());
	// Guards the loop below, which would otherwise read past the end of a shorter alert.
	ASSERT_LE(c.lines.size(), fAlerts[0].size());
	for (size_t i = 0; i < c.lines.size(); i++)
		EXPECT_EQ(c.lines[i], fAlerts[0][i]);
	EXPECT_EQ(doc, fWnd->Document());
	EXPECT_EQ(doc, fWnd->DocView()->Document());
	EXPECT_NE(0u, WindowIdByTitle(kUntitled));
}

INSTANTIATE_TEST_SUITE_P(Files, VanuWndBadFile, ::testing::Values(
	BadFileCase{"Missing", nullptr, false,
		{"Could not open file.", "Does another application have it locked?"}},
	BadFileCase{"Garbage", "not a document\n", false,
		{"Could not open file.", "Error details:"}},
	BadFileCase{"GarbageOverUnsavedChanges", "not a document\n", true,
		{"Could not open file.", "Error details:"}}),
	[](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

TEST_F(VanuWndTest, GoodFileOverADirtyDocumentAsksFirstAndNoKeepsTheOldOne)
{
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	doc->SetDirty();
	// Escape cancels and the old document stays, still dirty. The second attempt below therefore
	// asks again, and "n" then lets the file replace it.
	SendPath(MSG_OPEN, VANU_TEST_DATA_DIR "/../../examples/arm.vanu", {Answer(SDLK_ESCAPE)});
	ASSERT_EQ(1u, fAlerts.size());
	EXPECT_EQ(kSaveQuestion, fAlerts[0]);
	EXPECT_EQ(doc, fWnd->Document());

	SendPath(MSG_OPEN, VANU_TEST_DATA_DIR "/../../examples/arm.vanu", {Answer(0, "n")});
	ASSERT_NE(nullptr, fWnd->Document());
	EXPECT_STREQ("arm.vanu", fWnd->Document()->Name());
	EXPECT_EQ(fWnd->Document(), fWnd->DocView()->Document());
}

// A file dropped onto the window that is neither an image, a movie nor a
// model is opened as a document only when it reads as one.
TEST_F(VanuWndTest, ADroppedFileOpensOnlyWhenItReadsAsADocument)
{
	std::string path = Folder() + "/notes.txt";
	TempHome::WriteFile(path, "not a document\n");
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	// Posts the event a desktop drop would cause. The target is looked up by the untitled title,
	// so this works as long as no other document has been opened; the second drop relies on the
	// first having failed.
	auto drop = [](const std::string& file) {
		SDL_Event event{};
		event.type = SDL_DROPFILE;
		event.drop.windowID = WindowIdByTitle(kUntitled);
		// SDL expects the receiver of a drop event to free this string with SDL_free, so it must
		// come from SDL's own allocator.
		event.drop.file = SDL_strdup(file.c_str());
		SDL_PushEvent(&event);
	};
	// The drop arrives through the event queue and not as a message, so Send does not fit and the
	// driver is started by hand. The alert comes up while DeliverPendingEvents runs.
	fDriver->Start(std::vector<std::function<bool()>>{Answer(SDLK_RETURN)});
	drop(path);
	DeliverPendingEvents();
	fDriver->Stop();
	ASSERT_EQ(1u, fAlerts.size());
	EXPECT_EQ("Could not open file.", fAlerts[0][0]);
	EXPECT_EQ(doc, fWnd->Document());
	EXPECT_EQ(doc, fWnd->DocView()->Document());

	// No steps are running now. The document is unchanged, so opening the file must raise no
	// question.
	drop(VANU_TEST_DATA_DIR "/../../examples/arm.vanu");
	DeliverPendingEvents();
	ASSERT_NE(nullptr, fWnd->Document());
	EXPECT_STREQ("arm.vanu", fWnd->Document()->Name());
}

// --- Saving -------------------------------------------------------------------

struct SaveAsCase {
	// chosen is the name given to Save As, stored the name of the file that must result.
	const char* chosen;
	const char* stored;
};

class VanuWndSaveAs : public VanuWndTest, public ::testing::WithParamInterface<SaveAsCase> {};

TEST_P(VanuWndSaveAs, StoresUnderTheChosenNameWithTheExtensionWhenItLacksIt)
{
	OpenMainWindow();
	SendPath(MSG_SAVE_AS, Folder() + "/" + GetParam().chosen);
	std::string stored = Folder() + "/" + GetParam().stored;
	EXPECT_TRUE(std::filesystem::is_regular_file(stored));
	EXPECT_EQ(stored, fWnd->Document()->Path());
	EXPECT_FALSE(fWnd->Document()->IsDirty());
	EXPECT_NE(0u, WindowIdByTitle((std::string(GetParam().stored) + " - Vanu").c_str()));
	std::string text = TempHome::ReadFile(stored);
	EXPECT_NE(std::string::npos, text.find("Created in Vanu version 5.4"));
}

// The extension counts in any mix of case, so "scene.VANU" stays. Any other last extension is kept
// and ".vanu" is added behind it, as in "scene.vanu.old.vanu".
INSTANTIATE_TEST_SUITE_P(Names, VanuWndSaveAs, ::testing::Values(
	SaveAsCase{"scene.png", "scene.png.vanu"},
	SaveAsCase{"scene.VANU", "scene.VANU"},
	SaveAsCase{"scene", "scene.vanu"},
	SaveAsCase{"scene.vanu.old", "scene.vanu.old.vanu"}));

TEST(VanuWndSaveAsPath, ExtensionIsTheTextAfterTheLastDot)
{
	EXPECT_EQ(QE_String("a.Vanu"), SaveAsPath("a.Vanu"));
	// A dot in a folder name is not an extension: "dir.vanu/a" still gets ".vanu" at its end.
	EXPECT_EQ(QE_String("dir.vanu/a.vanu"), SaveAsPath("dir.vanu/a"));
	EXPECT_EQ(QE_String(".vanu"), SaveAsPath(""));
}

TEST_F(VanuWndTest, SaveThatFailsWarnsKeepsTheTitleAndLeavesTheDocumentDirty)
{
	std::string path = Folder() + "/kept.vanu";
	OpenMainWindow();
	SendPath(MSG_SAVE_AS, path);
	SendPath(MSG_OPEN, path);
	ASSERT_STREQ(path.c_str(), fWnd->Document()->Path());
	// The file can no longer be written, whoever runs the test.
	std::filesystem::remove(path);
	// Puts a folder with a file in it where the document was. Taking away write permission would
	// not do, since root can write regardless.
	TempHome::WriteFile(path + "/inside", "a folder that is not empty");
	fWnd->Document()->SetDirty();
	// The title is set to something no document would produce. A save that refreshed the title in
	// spite of the failure would overwrite it, and the lookup below would find nothing.
	fWnd->SetTitle("kept title");

	Send(QE_Message(MSG_SAVE), {Answer(SDLK_RETURN)});
	ASSERT_EQ(1u, fAlerts.size());
	const std::vector<std::string> expected = {"The document wasn't saved properly.", path,
		"Not a regular file."};
	EXPECT_EQ(expected, fAlerts[0]);
	EXPECT_NE(0u, WindowIdByTitle("kept title"));
	EXPECT_TRUE(fWnd->Document()->IsDirty());
}

// Why a save was refused, as the command line says it, under the file's name.
enum SaveRefusal {
	REFUSAL_NO_FOLDER,
	REFUSAL_FILE_IN_THE_PATH,
	REFUSAL_NAME_TOO_LONG,
	REFUSAL_PLANTED_LINK,		// another user's link in a shared folder: needs root
	REFUSAL_PLANTED_DANGLING
};

struct SaveCauseCase {
	const char* name;
	SaveRefusal refusal;
	const char* cause;
};

// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// in place of the raw bytes of the struct.
void
PrintTo(const SaveCauseCase& c, std::ostream* out)
{
	*out << c.name;
}

class VanuWndSaveCause : public VanuWndTest,
	public ::testing::WithParamInterface<SaveCauseCase> {
protected:
	// The path a Save As is refused at, with what refuses it made.
	std::string Refused(SaveRefusal refusal)
	{
		// The first three refusals are settled here. The two link cases leave the switch and share
		// the setup below.
		switch (refusal) {
			case REFUSAL_NO_FOLDER:
				return Folder() + "/gone/doc.vanu";
			case REFUSAL_FILE_IN_THE_PATH:
				TempHome::WriteFile(Folder() + "/plain.txt", "a file");
				return Folder() + "/plain.txt/doc.vanu";
			case REFUSAL_NAME_TOO_LONG:
				// The name has 305 characters, 300 plus ".vanu", which is more than the 255 bytes
				// that common file systems allow for one name.
				return Folder() + "/" + std::string(300, 'n') + ".vanu";
			default:
				break;
		}
		std::string shared = Folder() + "/shared";
		std::filesystem::create_directories(shared);
		// Open to all users, with the sticky bit set: the usual mode of a shared folder such as
		// /tmp.
		chmod(shared.c_str(), 01777);
		TempHome::WriteFile(Victim(), "root's own bytes");
		std::string link = shared + "/doc.vanu";
		// The planted link leads either to an existing file or to a name at which nothing exists.
		// The victim file is written in both cases.
		std::string to = refusal == REFUSAL_PLANTED_LINK ? Victim() : Folder() + "/nowhere.vanu";
		// EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
		// function that returns a string.
		EXPECT_EQ(0, symlink(to.c_str(), link.c_str()));
		// lchown changes the owner of the link itself, where chown would follow it to the target.
		// Giving a file to another user takes root, hence the skip in the test.
		EXPECT_EQ(0, lchown(link.c_str(), 65534, 65534));
		return link;
	}

	std::string Victim() const { return Folder() + "/victim.vanu"; }
};

TEST_P(VanuWndSaveCause, NamesTheFileAndTheCause)
{
	const SaveCauseCase& c = GetParam();
	bool planted = c.refusal == REFUSAL_PLANTED_LINK || c.refusal == REFUSAL_PLANTED_DANGLING;
	if (planted && geteuid() != 0)
		GTEST_SKIP() << "needs root, to give the link to user nobody";
	std::string path = Refused(c.refusal);
	OpenMainWindow();
	fWnd->Document()->SetDirty();
	SendPath(MSG_SAVE_AS, path, {Answer(SDLK_RETURN)});
	ASSERT_EQ(1u, fAlerts.size());
	const std::vector<std::string> expected = {"The document wasn't saved properly.", path,
		c.cause};
	EXPECT_EQ(expected, fAlerts[0]);
	EXPECT_TRUE(fWnd->Document()->IsDirty());
	// A refused save must not have gone through the link: the existing target keeps its bytes and
	// the missing one is not created.
	if (planted) {
		EXPECT_EQ("root's own bytes", TempHome::ReadFile(Victim()));
		EXPECT_FALSE(std::filesystem::exists(Folder() + "/nowhere.vanu"));
	}
}

INSTANTIATE_TEST_SUITE_P(Refusals, VanuWndSaveCause, ::testing::Values(
	SaveCauseCase{"NoFolder", REFUSAL_NO_FOLDER, "No such folder."},
	SaveCauseCase{"FileInThePath", REFUSAL_FILE_IN_THE_PATH,
		"A part of the path is not a folder."},
	SaveCauseCase{"NameTooLong", REFUSAL_NAME_TOO_LONG, "The file name is too long."},
	SaveCauseCase{"PlantedLink", REFUSAL_PLANTED_LINK, "Permission denied."},
	SaveCauseCase{"PlantedDanglingLink", REFUSAL_PLANTED_DANGLING, "Permission denied."}),
	[](const ::testing::TestParamInfo<SaveCauseCase>& info) {
		return std::string(info.param.name);
	});

// A disk that fills part way through the file says so; a file size limit
// makes the writes stop short as a full disk does.
TEST_F(VanuWndTest, SaveOntoAFullDiskSaysTheDiskIsFull)
{
	std::string path = Folder() + "/full.vanu";
	OpenMainWindow();
	// A first save under the normal limit gives the document a path, so the later MSG_SAVE writes
	// straight to it without a dialog.
	SendPath(MSG_SAVE_AS, path);
	fWnd->Document()->SetDirty();
	struct rlimit saved;
	ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
	struct rlimit small = saved;
	// Only the soft limit is lowered. The hard limit stays, so the process can raise the soft one
	// again without special rights.
	small.rlim_cur = 200;
	// Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
	// ignored the write fails with an error that the save can report.
	void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
	Send(QE_Message(MSG_SAVE), {Answer(SDLK_RETURN)});
	// The limit holds for each file the process writes, so it is lifted before the checks run and
	// may report something.
	setrlimit(RLIMIT_FSIZE, &saved);
	std::signal(SIGXFSZ, oldHandler);
	ASSERT_EQ(1u, fAlerts.size());
	const std::vector<std::string> expected = {"The document wasn't saved properly.", path,
		"The disk is full. Make room on it, or save the document on another disk."};
	EXPECT_EQ(expected, fAlerts[0]);
	EXPECT_TRUE(fWnd->Document()->IsDirty());
}

// Save As onto a path that cannot be written (a folder stands there): the
// document keeps its own file, name, title and dirty state, untitled or not,
// and the next Save writes the old file again.
TEST_F(VanuWndTest, FailedSaveAsKeepsTheDocumentsOwnFile)
{
	OpenMainWindow();
	std::string taken = Folder() + "/taken.vanu";
	TempHome::WriteFile(taken + "/inside", "a folder that is not empty");
	fWnd->Document()->SetDirty();
	SendPath(MSG_SAVE_AS, taken, {Answer(SDLK_RETURN)});
	EXPECT_EQ(1u, fAlerts.size());
	// An untitled document has an empty path, and the failed attempt must not leave the refused
	// one in its place.
	EXPECT_STREQ("", fWnd->Document()->Path());
	EXPECT_STREQ("Untitled.vanu", fWnd->Document()->Name());
	EXPECT_NE(0u, WindowIdByTitle(kUntitled));
	EXPECT_TRUE(fWnd->Document()->IsDirty());

	std::string own = Folder() + "/own.vanu";
	SendPath(MSG_SAVE_AS, own);
	ASSERT_STREQ(own.c_str(), fWnd->Document()->Path());
	fWnd->Document()->SetDirty();
	SendPath(MSG_SAVE_AS, taken, {Answer(SDLK_RETURN)});
	EXPECT_EQ(2u, fAlerts.size());
	EXPECT_STREQ(own.c_str(), fWnd->Document()->Path());
	EXPECT_STREQ("own.vanu", fWnd->Document()->Name());
	EXPECT_NE(0u, WindowIdByTitle("own.vanu - Vanu"));
	EXPECT_TRUE(fWnd->Document()->IsDirty());

	// With the old file removed, finding it again after Save proves that Save wrote to the
	// document's own path and not to the refused one.
	std::filesystem::remove(own);
	Send(QE_Message(MSG_SAVE));
	EXPECT_EQ(2u, fAlerts.size());
	EXPECT_TRUE(std::filesystem::is_regular_file(own));
	EXPECT_FALSE(fWnd->Document()->IsDirty());
}

// --- Tool windows ---------------------------------------------------------------

struct ToggleCase {
	int what;
	VanuPanel kind;
};

class VanuWndToggle : public VanuWndTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(VanuWndToggle, ClosesAnOpenWindowAndReopensItAtItsSavedPlace)
{
	const ToggleCase& c = GetParam();
	OpenMainWindow();
	// Four of the windows are open from the start. For the Actions window this first message opens
	// it, so that each case goes on from an open window.
	if (fWnd->Panel(c.kind) == nullptr)
		Send(QE_Message(c.what));	// the Actions window waits for the menu
	QE_Wnd* panel = fWnd->Panel(c.kind);
	ASSERT_NE(nullptr, panel);
	const char* title = kPanelTitles[c.kind];
	panel->MoveTo(222, 111);
	Uint32 id = WindowIdByTitle(title);
	int x = 0;
	int y = 0;
	// The position is read from SDL and not taken from MoveTo, so the comparison still holds if
	// the platform places the window slightly differently.
	SDL_GetWindowPosition(SDL_GetWindowFromID(id), &x, &y);

	Send(QE_Message(c.what));
	EXPECT_EQ(nullptr, fWnd->Panel(c.kind));
	EXPECT_EQ(0u, WindowIdByTitle(title));

	// Leaves just the calls made by the reopening.
	fPanels.fCalls.clear();
	Send(QE_Message(c.what));
	QE_Wnd* again = fWnd->Panel(c.kind);
	ASSERT_NE(nullptr, again);
	EXPECT_EQ(fWnd->Document(), static_cast<FakePanel*>(again)->fDocument);
	int x2 = -1;
	int y2 = -1;
	SDL_GetWindowPosition(SDL_GetWindowFromID(WindowIdByTitle(title)), &x2, &y2);
	EXPECT_EQ(x, x2);
	EXPECT_EQ(y, y2);
	// Both sides must agree. Reopening Tools gives exactly two calls, "create Tools" and "update
	// tools"; for the other kinds that pair must not appear.
	EXPECT_EQ(c.kind == PANEL_TOOLS, fPanels.fCalls.size() == 2u
		&& fPanels.fCalls[1] == "update tools");
}

INSTANTIATE_TEST_SUITE_P(Windows, VanuWndToggle, ::testing::Values(
	ToggleCase{MSG_TOGGLE_TOOLS, PANEL_TOOLS}, ToggleCase{MSG_TOGGLE_LAYERS, PANEL_LAYERS},
	ToggleCase{MSG_TOGGLE_TIMELINE, PANEL_TIMELINE}, ToggleCase{MSG_TOGGLE_STYLE, PANEL_STYLE},
	ToggleCase{MSG_TOGGLE_ACTIONS, PANEL_ACTIONS}));

TEST_F(VanuWndTest, ClosingAToolWindowByItsCloseBoxLetsTheOwnerForgetIt)
{
	OpenMainWindow();
	ASSERT_NE(nullptr, fWnd->Panel(PANEL_STYLE));
	// A starting value, because start-up may already have sent refreshes. The single message below
	// must add exactly one.
	int refreshes = static_cast<FakePanel*>(fWnd->Panel(PANEL_TOOLS))->fRefreshes;
	PushHostClose(WindowIdByTitle("Style"));
	DeliverPendingEvents();
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_STYLE));
	EXPECT_TRUE(MainWindowAlive());
	Send(QE_Message(MSG_REFRESH_PANELS));	// reaches only the windows still there
	EXPECT_EQ(refreshes + 1, static_cast<FakePanel*>(fWnd->Panel(PANEL_TOOLS))->fRefreshes);
}

TEST_F(VanuWndTest, ChannelKeysReachTheTimelineOnlyWhileItIsOpen)
{
	OpenMainWindow();
	fPanels.fCalls.clear();
	Send(QE_Message(10007));
	// The Timeline is open after start-up, so this closes it. The key message that follows then
	// has no window to go to and must leave no entry.
	Send(QE_Message(MSG_TOGGLE_TIMELINE));
	Send(QE_Message(10063));
	EXPECT_EQ(std::vector<std::string>{"key 10007"}, fPanels.fCalls);
}

// --- Export and batch windows ----------------------------------------------------

TEST_F(VanuWndTest, SecondBatchExportBringsBackTheSameWindow)
{
	OpenMainWindow();
	Send(QE_Message(MSG_BATCH_EXPORT));
	QE_Wnd* batch = fWnd->BatchWindow();
	ASSERT_NE(nullptr, batch);
	Send(QE_Message(MSG_BATCH_EXPORT));
	EXPECT_EQ(batch, fWnd->BatchWindow());
	ASSERT_EQ(1u, fRender.fBatchFrames.size());
	QE_Rect area = ScreenWorkArea();
	QE_Rect frame = fRender.fBatchFrames[0];
	// A window 400 wide and 300 high is centred by stepping back half its size, 200 and 150, from
	// the middle of the work area.
	EXPECT_EQ(area.Width() / 2 - 200, frame.left);
	EXPECT_EQ(area.Height() / 2 - 150, frame.top);
	EXPECT_EQ(400, frame.Width());
	EXPECT_EQ(300, frame.Height());
}

TEST_F(VanuWndTest, ExportWindowIsCentredAndOnlyMadeAfterOK)
{
	OpenMainWindow();
	fRender.fExportAnswer = MSG_CANCEL;
	Send(QE_Message(MSG_EXPORT_ANIMATION));
	EXPECT_EQ(0, fWnd->CountExportWindows());
	fRender.fExportAnswer = MSG_OK;
	Send(QE_Message(MSG_EXPORT_ANIMATION));
	ASSERT_EQ(1, fWnd->CountExportWindows());
	QE_Rect area = ScreenWorkArea();
	QE_Rect frame = fRender.fExportFrames[0];
	EXPECT_EQ(353, frame.Width());	// 320 + 32, edges inclusive
	// 240 + 32, edges inclusive. Half of it is taken as an integer below, so 273 / 2 is 136 and
	// 353 / 2 is 176.
	EXPECT_EQ(273, frame.Height());
	EXPECT_EQ(area.Width() / 2 - 353 / 2, frame.left);
	EXPECT_EQ(area.Height() / 2 - 273 / 2, frame.top);
}

struct QuitCase {
	const char* name;
	bool exportAgrees;
	bool batchAgrees;
	// How often the batch window is asked. It is 0 when the export window refuses, since the first
	// refusal ends the round.
	int batchAsked;
};

class VanuWndQuit : public VanuWndTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(VanuWndQuit, AsksTheExportThenTheBatchWindowBeforeClosingTheDocument)
{
	const QuitCase& c = GetParam();
	fRender.fExportAgrees = c.exportAgrees;
	fRender.fBatchAgrees = c.batchAgrees;
	OpenMainWindow();
	Send(QE_Message(MSG_EXPORT_ANIMATION));
	Send(QE_Message(MSG_BATCH_EXPORT));
	fWnd->Document()->SetDirty();
	bool quits = c.exportAgrees && c.batchAgrees;
	// Only a quit that every window agreed to gets to the save question.
	std::vector<std::function<bool()>> steps;
	// Without a quit no step is added, so a save question that came up by mistake would be left
	// unanswered and fail in Send.
	if (quits)
		steps.push_back(Answer(0, "n"));
	Send(QE_Message(MSG_QUIT), steps);

	EXPECT_EQ(1, fRender.fExportAsked);
	EXPECT_EQ(c.batchAsked, fRender.fBatchAsked);
	EXPECT_EQ(quits ? 1u : 0u, fAlerts.size());
	EXPECT_EQ(quits, fWnd->Document() == nullptr);
	EXPECT_EQ(quits, fApp->IsQuitRequested());
	EXPECT_EQ(quits ? 0 : 1, fWnd->CountExportWindows());
	EXPECT_EQ(quits, fWnd->BatchWindow() == nullptr);
	// MSG_QUIT closes the document and asks the application to end, but leaves the window object
	// in place. The close box, tested further down, destroys it too.
	EXPECT_TRUE(MainWindowAlive());
}

INSTANTIATE_TEST_SUITE_P(Answers, VanuWndQuit, ::testing::Values(
	QuitCase{"ExportRefuses", false, true, 0},
	QuitCase{"BatchRefuses", true, false, 1},
	QuitCase{"BothAgree", true, true, 1}),
	[](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

TEST_F(VanuWndTest, CancelledSaveQuestionKeepsTheProgramAndItsExports)
{
	OpenMainWindow();
	Send(QE_Message(MSG_EXPORT_ANIMATION));
	fWnd->Document()->SetDirty();
	Send(QE_Message(MSG_QUIT), {Answer(SDLK_ESCAPE)});
	EXPECT_EQ(kSaveQuestion, fAlerts.at(0));
	EXPECT_NE(nullptr, fWnd->Document());
	// The export window was asked and agreed before the save question came up. Its agreement alone
	// must not close it: after the cancel it is still there.
	EXPECT_EQ(1, fRender.fExportAsked);
	EXPECT_EQ(1, fWnd->CountExportWindows());
	EXPECT_FALSE(fApp->IsQuitRequested());
}

// --- Imports and tools ---------------------------------------------------------

TEST_F(VanuWndTest, VectorImportShowsItsProgressAndLeavesNoBoxBehind)
{
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	int layers = doc->CountLayers();
	SendPath(MSG_IMPORT_EPS, VANU_TEST_DATA_DIR "/eps/drawing.eps");
	EXPECT_EQ(layers + 1, doc->CountLayers());
	// The progress layer must be gone on success and, in the second half, on failure. One left
	// behind would still be counted among the window's layers.
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	EXPECT_EQ(1, fWnd->CountLayers());		// the document view alone

	SendPath(MSG_IMPORT_EPS, Folder() + "/missing.eps", {Answer(SDLK_RETURN)});
	EXPECT_EQ(layers + 1, doc->CountLayers());
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	EXPECT_EQ(1, fWnd->CountLayers());
	ASSERT_EQ(1u, fAlerts.size());
	EXPECT_EQ("Could not open file.", fAlerts[0].at(0));
}

struct EmptyImportCase {
	const char* name;
	int what;
	const char* file;		// written into the test's folder
	const char* contents;
	const char* alert;
};

// With the picture readers the program starts with.
class VanuWndImports : public VanuWndTest {
protected:
	void SetUp() override
	{
		// If the base class skips, control still returns here and the codecs are set up anyway,
		// which matches the release that TearDown makes without a condition.
		VanuWndTest::SetUp();
		InitImageCodecs();
	}

	void TearDown() override
	{
		FreeImageCodecs();
		VanuWndTest::TearDown();
	}
};

class VanuWndEmptyImport : public VanuWndImports,
	public ::testing::WithParamInterface<EmptyImportCase> {};

// A file that brings in nothing is named with the reason, and the document
// stays as it was: no layer, not dirty, nothing to undo.
TEST_P(VanuWndEmptyImport, SaysWhyAndLeavesTheDocumentAlone)
{
	const EmptyImportCase& c = GetParam();
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	int layers = doc->CountLayers();
	// Start-up has filled the list. Emptied here, it must stay empty, so a failed import may not
	// reach the panels at all.
	fPanels.fCalls.clear();
	std::string path = Folder() + "/" + c.file;
	TempHome::WriteFile(path, c.contents);
	SendPath(c.what, path, {Answer(SDLK_RETURN)});
	ASSERT_EQ(1u, fAlerts.size());
	// The whole alert is compared, so the reason must be its one line of text.
	EXPECT_EQ(std::vector<std::string>{c.alert}, fAlerts[0]);
	EXPECT_EQ(layers, doc->CountLayers());
	EXPECT_FALSE(doc->IsDirty());
	EXPECT_FALSE(doc->CanUndo());
	EXPECT_TRUE(fPanels.fCalls.empty());
	EXPECT_EQ(nullptr, CurrentProgressLayer());
}

// Two of the files are empty and have the wrong extension for their command: a movie name sent as
// a picture and a picture name sent as a movie. Each must get the message of the command that was
// used.
INSTANTIATE_TEST_SUITE_P(Files, VanuWndEmptyImport, ::testing::Values(
	EmptyImportCase{"PlainPostScript", MSG_IMPORT_EPS, "hand.eps",
		"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 100\nnewpath\n10 10 moveto\n"
		"90 10 lineto\n50 90 10 10 90 10 curveto\nclosepath\nfill\nshowpage\n",
		"No shapes could be read from hand.eps; only Illustrator-style drawings are read."},
	EmptyImportCase{"EmptyIllustrator", MSG_IMPORT_ILLUSTRATOR, "empty.ai", "%!PS-Adobe-3.0\n",
		"No shapes could be read from empty.ai; only Illustrator-style drawings are read."},
	EmptyImportCase{"ModelWithoutFaces", MSG_IMPORT_OBJ, "points.obj",
		"v 0 0 0\nv 1 0 0\nv 0 1 0\n",
		"No faces could be read from points.obj; only OBJ models of vertices and faces are read."},
	EmptyImportCase{"UnreadablePicture", MSG_IMPORT_IMAGE, "photo.png", "not a picture",
		"No picture could be read from photo.png; only JPEG, BMP, GIF, Targa and PNG pictures "
		"are read."},
	EmptyImportCase{"MovieAsPicture", MSG_IMPORT_IMAGE, "clip.avi", "",
		"No picture could be read from clip.avi; only JPEG, BMP, GIF, Targa and PNG pictures "
		"are read."},
	EmptyImportCase{"PictureAsMovie", MSG_IMPORT_MOVIE, "photo.png", "",
		"No movie could be read from photo.png; only QuickTime and AVI movies are read."}),
	[](const ::testing::TestParamInfo<EmptyImportCase>& info) { return std::string(info.param.name); });

// --- Tracing images ---

const std::vector<std::string> kCouldNotOpen = {"Could not open file.",
	"Does another application have it locked?"};
const std::vector<std::string> kDropQuestion = {"How would you like to use this image?"};

// The kind says what really stands at the path, whatever the name claims; "scans.png" is a folder,
// for example. TRACING_MISSING creates nothing.
enum TracingFileKind { TRACING_TEXT, TRACING_MISSING, TRACING_FOLDER, TRACING_PICTURE };

struct TracingFileCase {
	const char* name;
	TracingFileKind kind;
	const char* file;	// in the test's folder; a picture is copied from the test data
	std::vector<std::string> alert;	// empty: the file becomes the tracing image
};

class TracingFiles : public VanuWndImports,
	public ::testing::WithParamInterface<std::tuple<TracingFileCase, bool>> {
protected:
	std::string MakeFile(const TracingFileCase& c)
	{
		std::string path = Folder() + "/" + c.file;
		if (c.kind == TRACING_TEXT)
			TempHome::WriteFile(path, "not a picture\n");
		else if (c.kind == TRACING_FOLDER)
			std::filesystem::create_directory(path);
		else if (c.kind == TRACING_PICTURE)
			std::filesystem::copy_file(VANU_TEST_DATA_DIR "/images/png_grey8_trns.png", path);
		return path;
	}

	// Chosen in Select Tracing Image, or dropped and answered "Tracing Image"
	// (Return); a warning is answered with Return too.
	void Trace(const std::string& path, bool drop)
	{
		if (!drop) {
			SendPath(MSG_TRACING_IMAGE, path, {Answer(SDLK_RETURN)});
			return;
		}
		// The first Return answers the question about the image's use, the second a warning. With
		// a good picture no warning comes, and Stop drops the unused step.
		fDriver->Start(std::vector<std::function<bool()>>{Answer(SDLK_RETURN),
			Answer(SDLK_RETURN)});
		fWnd->DocView()->FilesDropped(path.c_str(), 10, 10, 0);
		EXPECT_FALSE(fDriver->Overran()) << "a modal loop did not end";
		fDriver->Stop();
	}
};

// A file that is not a picture is named as such, one that is not there (or a
// folder) cannot be opened, either way the view keeps the tracing image it
// had; a picture replaces it.
TEST_P(TracingFiles, WarnAndKeepTheImageShownBefore)
{
	const TracingFileCase& c = std::get<0>(GetParam());
	bool drop = std::get<1>(GetParam());
	std::string path = MakeFile(c);
	const std::string before = VANU_TEST_DATA_DIR "/images/jpeg_rgb.jpg";
	OpenMainWindow();
	VanuView* view = fWnd->DocView()->CurrentView();
	ASSERT_NE(nullptr, view);
	// Sets an image that works first, so that a failed attempt has something to keep.
	SendPath(MSG_TRACING_IMAGE, before);
	ASSERT_TRUE(view->HasTracingImage());
	Trace(path, drop);

	std::vector<std::vector<std::string>> alerts;
	// A drop asks how to use the image before the file is read, so the question comes ahead of the
	// warning even for a file that is missing.
	if (drop)
		alerts.push_back(kDropQuestion);
	if (!c.alert.empty())
		alerts.push_back(c.alert);
	EXPECT_EQ(alerts, fAlerts);
	EXPECT_EQ(c.alert.empty() ? path : before, std::string(view->TracingImagePath()));
	// Drawing must not lose the image either, so it is checked again after a draw.
	view->DrawMe();
	EXPECT_TRUE(view->HasTracingImage());
	// A tracing image is a drawing aid of the view, so setting one does not count as a change to
	// the document.
	EXPECT_FALSE(fWnd->Document()->IsDirty());
}

const TracingFileCase kTextNamedPng{"TextNamedPng", TRACING_TEXT, "notes.png",
	{"No picture could be read from notes.png; only JPEG, BMP, GIF, Targa and PNG pictures "
	"are read."}};
// Copies kCouldNotOpen while the program's globals are being set up, so that list must be defined
// earlier in the same source file.
const TracingFileCase kMissingFile{"MissingFile", TRACING_MISSING, "gone.png", kCouldNotOpen};
const TracingFileCase kFolder{"Folder", TRACING_FOLDER, "scans.png", kCouldNotOpen};
const TracingFileCase kPicture{"Picture", TRACING_PICTURE, "sketch.png", {}};

// The name leaves out the drop flag. This causes no clash because each of the two suites below
// uses a single value of the flag.
std::string
TracingCaseName(const ::testing::TestParamInfo<std::tuple<TracingFileCase, bool>>& info)
{
	return std::string(std::get<0>(info.param).name);
}

INSTANTIATE_TEST_SUITE_P(Chosen, TracingFiles, ::testing::Combine(::testing::Values(
	kTextNamedPng, TracingFileCase{"TextNamedTxt", TRACING_TEXT, "notes.txt",
		{"No picture could be read from notes.txt; only JPEG, BMP, GIF, Targa and PNG "
		"pictures are read."}},
	kMissingFile, kFolder, kPicture), ::testing::Values(false)), TracingCaseName);

// Only a file named as a picture is offered as a tracing image when dropped;
// a .txt opens as a document.
INSTANTIATE_TEST_SUITE_P(Dropped, TracingFiles, ::testing::Combine(::testing::Values(
	kTextNamedPng, kMissingFile, kFolder, kPicture), ::testing::Values(true)),
	TracingCaseName);

TEST_F(VanuWndTest, ModelImportGoesAfterTheCurrentLayerAndBecomesCurrent)
{
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	VanuLayer* first = doc->CurrentLayer();
	SendPath(MSG_IMPORT_OBJ, VANU_TEST_DATA_DIR "/render/cube.obj");
	ASSERT_EQ(2, doc->CountLayers());
	auto* model = dynamic_cast<Mesh3DLayer*>(doc->CurrentLayer());
	ASSERT_NE(nullptr, model);
	EXPECT_STREQ("cube.obj", model->Name());
	// The model goes to index 1, directly behind the layer that was current, and takes over as the
	// current one.
	EXPECT_EQ(first, doc->Layer(0));
	EXPECT_EQ(model, doc->Layer(1));
	EXPECT_TRUE(doc->IsDirty());
}

class ModelImportInGroup : public VanuWndTest, public ::testing::WithParamInterface<int> {};

// Into every group kind: after the current layer among its siblings, and one undo step.
TEST_P(ModelImportInGroup, GoesAfterTheCurrentLayerInsideIt)
{
	OpenMainWindow();
	VanuDoc* doc = fWnd->Document();
	GroupLayer* group = static_cast<GroupLayer*>(VanuLayer::CreateLayer(GetParam()));
	ASSERT_NE(nullptr, group);
	doc->AddLayer(group);
	VanuLayer* inner = VanuLayer::CreateLayer(LT_VECTOR);
	group->AddLayer(inner);
	// A second sibling behind the current layer tells the two possible places apart: index 1 means
	// after the current layer, while an append would give index 2.
	group->AddLayer(VanuLayer::CreateLayer(LT_VECTOR));
	doc->SetCurrentLayer(inner);
	int topLevel = doc->CountLayers();
	SendPath(MSG_IMPORT_OBJ, VANU_TEST_DATA_DIR "/render/cube.obj");
	VanuLayer* model = doc->CurrentLayer();
	ASSERT_NE(nullptr, dynamic_cast<Mesh3DLayer*>(model));
	EXPECT_EQ(group, model->Parent());
	EXPECT_EQ(1, group->LayerID(model));
	EXPECT_EQ(topLevel, doc->CountLayers());

	ASSERT_TRUE(doc->CanUndo());
	// One undo must take back the whole import: the group is down to its two layers, and LayerID
	// gives -1 for a layer it does not hold.
	doc->Undo();
	EXPECT_EQ(2, group->CountLayers());
	EXPECT_EQ(-1, group->LayerID(model));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModelImportInGroup,
	::testing::Values(LT_GROUP, LT_BONE, LT_SWITCH, LT_PARTICLE));

struct MimeCase {
	int what;
	const char* file;
};

class VanuWndMediaImport : public VanuWndImports,
	public ::testing::WithParamInterface<MimeCase> {};

TEST_P(VanuWndMediaImport, GoesToTheLayersWindowForItsKindOfFile)
{
	const MimeCase& c = GetParam();
	OpenMainWindow();
	fPanels.fCalls.clear();
	std::string path = Folder() + "/" + c.file;
	// The same PNG is copied under either name, so the file called clip.avi holds no movie.
	std::filesystem::copy_file(VANU_TEST_DATA_DIR "/images/picture_320x240.png", path);
	SendPath(c.what, path);
	EXPECT_EQ(std::vector<std::string>{"image " + path}, fPanels.fCalls);
	EXPECT_TRUE(fAlerts.empty());
}

// Only the name tells a movie: the Layers window's image layer reads it.
INSTANTIATE_TEST_SUITE_P(Files, VanuWndMediaImport, ::testing::Values(
	MimeCase{MSG_IMPORT_IMAGE, "photo.png"},
	MimeCase{MSG_IMPORT_MOVIE, "clip.avi"}));

TEST_F(VanuWndTest, ToolMessagesMakeATheCurrentToolOrRunAButtonTool)
{
	FakeToolHost tools;
	// Set before the window is opened, so that it works with these tools from the start.
	VanuToolHost* previous = SetToolHost(&tools);
	OpenMainWindow();
	// A tool message is MSG_FIRST_TOOL plus the tool's index, so + 0 picks the first tool.
	Send(QE_Message(MSG_FIRST_TOOL + 0));
	EXPECT_EQ(FakeToolHost::Tool(0), fWnd->CurrentTool());
	EXPECT_EQ(FakeToolHost::Tool(0), fWnd->DocView()->CurrentTool());

	Send(QE_Message(MSG_FIRST_TOOL + 1));
	EXPECT_EQ(FakeToolHost::Tool(0), fWnd->CurrentTool());
	EXPECT_EQ(std::vector<ToolScript*>{FakeToolHost::Tool(1)}, tools.fRuns);

	Send(QE_Message(MSG_FIRST_TOOL + 2));	// no such tool
	EXPECT_EQ(FakeToolHost::Tool(0), fWnd->CurrentTool());

	// The tool stays chosen for the next document.
	Send(QE_Message(MSG_NEW));
	EXPECT_EQ(FakeToolHost::Tool(0), fWnd->DocView()->CurrentTool());
	// The host is a local variable. The window goes first, so that nothing it does while closing
	// can reach a host that has been taken out.
	DestroyMainWindow();
	SetToolHost(previous);
}

// --- The window itself -----------------------------------------------------------

TEST_F(VanuWndTest, ScriptListAndScriptingReferenceCommandsReachTheirHosts)
{
	OpenMainWindow();
	ReferenceScriptHost scripts;
	VanuScriptHost* previous = SetScriptHost(&scripts);
	Send(QE_Message(MSG_INSTALLED_SCRIPTS));
	// Searched for and not compared as a list, because start-up has already recorded other calls.
	EXPECT_NE(std::find(fPanels.fCalls.begin(), fPanels.fCalls.end(), "installed scripts"),
		fPanels.fCalls.end());

	SendPath(MSG_SCRIPTING_REFERENCE, "/nowhere/structure.txt");
	// Without a path the file dialog asks, and its choice comes back as the command.
	std::ofstream(Folder() + "/dump.txt") << "Class{\n";
	std::filesystem::path kept = std::filesystem::current_path();
	std::filesystem::current_path(Folder());
	Send(QE_Message(MSG_SCRIPTING_REFERENCE),
		{Type("Select Structure File", "dump.txt", SDLK_RETURN)});
	std::filesystem::current_path(kept);
	// Restored before the ASSERT below, which could leave the test while the script host still
	// points to a local object.
	SetScriptHost(previous);
	ASSERT_EQ(2u, scripts.fPaths.size());
	EXPECT_EQ("/nowhere/structure.txt", scripts.fPaths[0]);
	// Only the file name is compared, since the dialog may return the folder part in another
	// spelling.
	EXPECT_EQ(std::filesystem::path(scripts.fPaths[1]).filename(), "dump.txt");
}

TEST_F(VanuWndTest, CloseBoxClosesTheDocumentDestroysEverythingAndQuits)
{
	OpenMainWindow();
	// A tool window deletes itself as well, so a watch taken beforehand is the way to learn that
	// it went with its owner.
	QE_Wnd::DeletionWatch tools(fWnd->Panel(PANEL_TOOLS));
	int forgotten = fRender.fForgotten;
	PushHostClose(WindowIdByTitle(kUntitled));
	DeliverPendingEvents();
	EXPECT_FALSE(MainWindowAlive());
	EXPECT_TRUE(tools.WindowDeleted());
	EXPECT_TRUE(fApp->IsQuitRequested());
	EXPECT_EQ(forgotten + 1, fRender.fForgotten);	// the export settings' document
}

TEST_F(VanuWndTest, CannotBeMadeNarrowerThanTheToolbarNeedsOrLowerThan200)
{
	OpenMainWindow();
	QE_Point minimum;
	QE_Point maximum;
	fWnd->GetSizeLimits(&minimum, &maximum);
	EXPECT_EQ(200, minimum.y);
	EXPECT_EQ(8192, maximum.x);
	EXPECT_EQ(8192, maximum.y);
	QE_Button* end = fWnd->DocView()->TransportButton(5);
	ASSERT_NE(nullptr, end);
	// Frame edges are inclusive, so a button that ends at x needs a window at least x + 1 wide.
	EXPECT_GT(minimum.x, end->Frame().right);	// Jump To End stays in the window

	// Both values lie below the minimum, so each must be raised to its own limit.
	fWnd->ResizeTo(100, 50);
	EXPECT_EQ(minimum.x, fWnd->Bounds().Width());
	EXPECT_EQ(200, fWnd->Bounds().Height());
}

}	// namespace

}	// namespace vanu_wnd_test
