// tests/panels/modal_dialogs_test.cpp: every modal dialog of the program, opened
// from its own window in the real main window with its panels, holds the other
// windows while it runs: they take no keys and cannot be closed, and New, Open,
// Close and Quit reaching the main window from the dialog do nothing. When it
// ends each window takes input as before.
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_message.h"
#include "gui/qe_handler.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/actionwnd.h"
#include "panels/layerwnd.h"
#include "panels/stylewnd.h"
#include "panels/timelineview.h"
#include "panels/timelinewnd.h"
#include "platform/host_window.h"
#include "render/shapeeffectfactory.h"
#include "scripting/scriptmanager.h"
#include "scripting/textshapebuilder.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace modal_dialogs_test {
namespace {

// The document view's commands that open dialogs (its command table).
const int kInsertText = 3150;
const int kRandomLineWidth = 3153;
const int kClearDocumentAnimation = 3202;
const int kRescaleKeyframes = 3205;
const int kCopyCurrentFrame = 3206;
const int kFirstMenuScript = 3300;

// Every window of the program that takes input, with its SDL id.
std::map<Uint32, QE_Wnd*>
ProgramWindows()
{
	std::map<Uint32, QE_Wnd*> windows;
	for (Uint32 id = 1; id < 20000; id++) {
		QE_Wnd* window = WindowOfId(id);
		if (window != nullptr && window->Type() != WND_TOOLTIP)
			windows[id] = window;
	}
	return windows;
}

class ModalDialogs : public MainWindowFixture {
protected:
	void InstallScripts() override
	{
		InstallShapeEffects();
		InstallScriptingHosts();
	}

	void RemoveScripts() override
	{
		RemoveScriptingHosts();
		ForgetFonts();	// listed by the Insert Text dialog
	}

	void BeforeMainWindow() override
	{
		ScriptManager* scripts = GetScriptManager();
		ASSERT_NE(nullptr, scripts);
		scripts->SetScriptsFolder(VANU_TEST_DATA_DIR "/modal_scripts");
	}

	void SetUp() override
	{
		MainWindowFixture::SetUp();
		if (IsSkipped() || HasFatalFailure())
			return;
		fWnd->Dispatch(MSG_TOGGLE_ACTIONS);
		fDoc = fWnd->Document();
		ASSERT_NE(nullptr, fDoc);
		SelectShadedShape();
	}

	void TearDown() override
	{
		fDriver.reset();
		MainWindowFixture::TearDown();
	}

	// A selected shape of the current layer with an outline and a shading
	// effect, which the Style window edits.
	void SelectShadedShape()
	{
		MeshLayer* layer = static_cast<MeshLayer*>(fDoc->CurrentLayer());
		M_Shape* shape = new M_Shape(0);
		shape->fMyStyle.SetShading(0.5f, 0.05f, 0.02f, rgb_color{0, 0, 0, 255});
		shape->fSelected = true;
		shape->fHasOutline = true;	// the brush box takes no click otherwise
		layer->Mesh().AddShape(shape);
		fWnd->Dispatch(MSG_REFRESH_PANELS);
		ASSERT_EQ(shape, Style()->Shape());
	}

	StyleWnd* Style() const { return static_cast<StyleWnd*>(fWnd->Panel(PANEL_STYLE)); }

	// Inside the loop of the dialog of that title: the enabled state of every
	// window; keys and closes pushed to the main window and the panels; then
	// the discarding commands sent up from the dialog, as its widgets send
	// theirs; Escape ends it.
	void CheckWhileOpen(const std::string& title, const std::function<void()>& open)
	{
		std::map<Uint32, bool> before;
		for (const auto& entry : ProgramWindows())
			before[entry.first] = HostWindowEnabled(entry.second->Handle());
		Uint32 dialogId = 0;
		std::map<Uint32, bool> during;
		bool documentKept = true;
		fDriver.reset(new ModalDriver(fWnd));
		fDriver->Start(std::vector<std::function<bool()>>{
			[&] {
				dialogId = WindowIdByTitle(title.c_str());
				if (dialogId == 0)
					return false;
				for (const auto& entry : before) {
					QE_Wnd* window = WindowOfId(entry.first);
					during[entry.first] = window != nullptr
						&& HostWindowEnabled(window->Handle());
				}
				PushInputToOthers(before);
				return true;
			},
			[&] {
				SendDiscardingCommands(WindowOfId(dialogId));
				documentKept = !fWatch->WindowDeleted() && fWnd->Document() == fDoc;
				PushHostKey(dialogId, SDLK_ESCAPE);
				return true;
			}});
		open();
		fDriver->Stop();
		DeliverPendingEvents();

		EXPECT_EQ(2u, fDriver->StepsRun()) << "no window \"" << title << "\"";
		EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
		ASSERT_FALSE(fWatch->WindowDeleted()) << "the main window was closed";
		EXPECT_TRUE(documentKept) << "the document was discarded under the dialog";
		EXPECT_EQ(fDoc, fWnd->Document());
		for (const auto& entry : during) {
			QE_Wnd* window = WindowOfId(entry.first);
			ASSERT_NE(nullptr, window) << "a window went";
			SCOPED_TRACE(SDL_GetWindowTitle(SDL_GetWindowFromID(entry.first)));
			EXPECT_FALSE(entry.second) << "took input while the dialog was open";
			EXPECT_EQ(before[entry.first], HostWindowEnabled(window->Handle()));
		}
	}

	void PushInputToOthers(const std::map<Uint32, bool>& windows)
	{
		Uint32 mainId = 0;
		for (const auto& entry : windows) {
			if (WindowOfId(entry.first) == fWnd)
				mainId = entry.first;
			else
				PushHostClose(entry.first);
		}
		for (SDL_Keycode key : {SDLK_n, SDLK_o, SDLK_w, SDLK_q})
			PushHostKey(mainId, key, KMOD_LCTRL);
		PushHostKey(mainId, SDLK_DELETE);
		PushHostClose(mainId);
	}

	// Through the dialog's top layer and up its window's owners, as a button
	// of the dialog given a command's number sends it.
	void SendDiscardingCommands(QE_Wnd* dialog)
	{
		ASSERT_NE(nullptr, dialog);
		QE_Layer* top = dialog->TopLayer();
		ASSERT_NE(nullptr, top);
		top->MessageReceived(QE_Message(MSG_NEW));
		top->MessageReceived(QE_Message(MSG_CLOSE));
		QE_Message open(MSG_OPEN);
		open.SetString("path", VANU_TEST_DATA_DIR "/vanudoc/minimal.vanu");
		top->MessageReceived(open);
		top->MessageReceived(QE_Message(MSG_QUIT));
	}

	VanuDoc* fDoc = nullptr;	// the main window's
	std::unique_ptr<ModalDriver> fDriver;
};

TEST_F(ModalDialogs, EachHoldsEveryOtherWindowAndKeepsTheDocumentUntilItEnds)
{
	VanuWnd* main = fWnd;
	VanuDocView* docView = fWnd->DocView();
	QE_Wnd* layers = fWnd->Panel(PANEL_LAYERS);
	QE_Wnd* actions = fWnd->Panel(PANEL_ACTIONS);
	StyleWnd* style = Style();
	TimelineView* timeline = static_cast<TimelineWnd*>(fWnd->Panel(PANEL_TIMELINE))->View();
	ASSERT_NE(nullptr, layers);
	ASSERT_NE(nullptr, actions);
	ASSERT_NE(nullptr, timeline);
	const struct {
		const char* title;
		std::function<void()> open;
	} cases[] = {
		{"Layer Settings", [=] { layers->Dispatch(LAYER_WND_SETTINGS); }},
		{"Action Name", [=] { actions->Dispatch(ACTION_WND_NEW); }},
		{"Shaded", [=] { style->Dispatch(STYLE_MSG_EFFECT1_EDIT); }},
		{"Brush Settings", [=] { style->Dispatch(STYLE_MSG_BRUSH); }},
		{"Timeline Settings", [=] { timeline->Dispatch(TIMELINE_SETTINGS); }},
		{"Noisy Interpolation", [=] { timeline->Dispatch(TIMELINE_NOISY); }},
		{"Cycle Interpolation", [=] { timeline->Dispatch(TIMELINE_CYCLE); }},
		{"Project Settings", [=] { main->Dispatch(MSG_PROJECT_SETTINGS); }},
		{"Preferences", [=] { main->Dispatch(MSG_PREFERENCES); }},
		{"Installed Scripts", [=] { main->Dispatch(MSG_INSTALLED_SCRIPTS); }},
		{"Open", [=] { main->Dispatch(MSG_OPEN); }},
		{"Insert Text", [=] { docView->Dispatch(kInsertText); }},
		{"Random Line Width", [=] { docView->Dispatch(kRandomLineWidth); }},
		{"Rescale Keyframes", [=] { docView->Dispatch(kRescaleKeyframes); }},
		{"Copy Current Frame", [=] { docView->Dispatch(kCopyCurrentFrame); }},
		// The alert of Clear Animation From Document, titled with the program's name.
		{"Vanu", [=] { docView->Dispatch(kClearDocumentAnimation); }},
		{"Scripted Question", [=] { docView->Dispatch(kFirstMenuScript); }},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.title);
		CheckWhileOpen(c.title, c.open);
		if (fWatch->WindowDeleted())
			break;
	}
}

}	// namespace
}	// namespace modal_dialogs_test
