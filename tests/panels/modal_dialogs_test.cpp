// tests/panels/modal_dialogs_test.cpp: every modal dialog of the program, opened
// from its own window in the real main window with its panels, holds the other
// windows while it runs: they take no keys and cannot be closed, and of every
// command reaching the main window from the dialog only the refreshes and
// redraws do anything. When it ends each window takes input as before.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_view.h"
#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_bitmapinfo.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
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
#include "tests/support/stream_helpers.h"

namespace modal_dialogs_test {
namespace {

// The document view's commands that open dialogs (its command table).
const int kInsertText = 3150;
const int kRandomLineWidth = 3153;
const int kClearDocumentAnimation = 3202;
const int kRescaleKeyframes = 3205;
const int kCopyCurrentFrame = 3206;
const int kFirstMenuScript = 3300;

// The messages the main window takes besides its refreshes and redraws (1000
// to 1007): File, Edit, Window and Help commands, the soundtrack, playback's
// stop, tools, the tool options bar's widgets, new keys, Quit and About.
const struct {
	int first;
	int last;
} kCommandRanges[] = {
	{1100, 1106}, {3110, 3127}, {3140, 3140}, {3207, 3207}, {3250, 3255}, {3290, 3291},
	{3299, 3299}, {3500, 3699}, {10000, 10063}, {-10000, -9000}, {MSG_QUIT, MSG_QUIT},
	{MSG_ABOUT, MSG_ABOUT},
};

// The commands that carry a file, which they then open, import or write.
const int kFileCommands[] = {MSG_OPEN, MSG_SAVE_AS, MSG_IMPORT_DOCUMENT, MSG_IMPORT_IMAGE,
	MSG_IMPORT_MOVIE, MSG_IMPORT_ILLUSTRATOR, MSG_IMPORT_EPS, MSG_TRACING_IMAGE,
	MSG_IMPORT_OBJ, MSG_SCRIPTING_REFERENCE};

const uint32_t kUndrawn = 0xFF123456;	// a pixel no view draws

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
		std::filesystem::remove(fSavePath);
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
				std::string text = DocumentText();
				SendEveryCommand(WindowOfId(dialogId));
				documentKept = !fWatch->WindowDeleted() && fWnd->Document() == fDoc
					&& DocumentText() == text;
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
	// of the dialog given a command's number sends it: every command the main
	// window takes, those that carry a file with one too, and the refreshes,
	// after which the editing views have drawn.
	void SendEveryCommand(QE_Wnd* dialog)
	{
		ASSERT_NE(nullptr, dialog);
		QE_Layer* top = dialog->TopLayer();
		ASSERT_NE(nullptr, top);
		for (const auto& range : kCommandRanges) {
			for (int what = range.first; what <= range.last; what++)
				top->MessageReceived(QE_Message(what));
		}
		for (int what : kFileCommands) {
			QE_Message withFile(what);
			withFile.SetString("path", what == MSG_SAVE_AS ? fSavePath.c_str()
				: VANU_TEST_DATA_DIR "/vanudoc/minimal.vanu");
			top->MessageReceived(withFile);
		}
		for (int what = MSG_REFRESH_DOCVIEW; what <= MSG_FOCUS_VIEW; what++)
			top->MessageReceived(QE_Message(what));
		for (int what : {MSG_DOCUMENT_CHANGED, MSG_REDRAW_ALL}) {
			SCOPED_TRACE(what);
			MarkUndrawn();
			top->MessageReceived(QE_Message(what));
			EXPECT_NE(kUndrawn, ViewCentre()) << "the editing view was not drawn";
		}
		EXPECT_FALSE(std::filesystem::exists(fSavePath)) << "Save As wrote the document";
	}

	const QE_BitmapInfo* ViewBitmap() const
	{
		VanuView* view = fWnd->DocView() != nullptr ? fWnd->DocView()->CurrentView() : nullptr;
		return view != nullptr ? view->Graphics()->Bitmap() : nullptr;
	}

	void MarkUndrawn()
	{
		const QE_BitmapInfo* bitmap = ViewBitmap();
		ASSERT_TRUE(bitmap != nullptr && bitmap->fData != nullptr && bitmap->fDepth == 32);
		for (int y = 0; y < bitmap->fHeight; y++) {
			uint32_t* row = reinterpret_cast<uint32_t*>(bitmap->fData + y * bitmap->fRowBytes);
			std::fill(row, row + bitmap->fWidth, kUndrawn);
		}
	}

	uint32_t ViewCentre() const
	{
		const QE_BitmapInfo* bitmap = ViewBitmap();
		const uint8_t* row = bitmap->fData + bitmap->fHeight / 2 * bitmap->fRowBytes;
		return reinterpret_cast<const uint32_t*>(row)[bitmap->fWidth / 2];
	}

	std::string DocumentText() const
	{
		QE_MemoryStream stream;
		if (stream.Open(0) != QE_OK)
			return std::string();
		fDoc->Write(stream, nullptr);
		stream.Rewind();
		return RestOf(stream);
	}

	VanuDoc* fDoc = nullptr;	// the main window's
	std::unique_ptr<ModalDriver> fDriver;
	std::string fSavePath = std::string(VANU_TEST_TMP_DIR) + "/saved_under_dialog.vanu";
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
