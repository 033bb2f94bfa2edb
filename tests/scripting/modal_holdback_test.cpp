// tests/scripting/modal_holdback_test.cpp: a tool that opens an alert from
// its release handler while the pointer keeps moving over the editing view
// gets no move and no release from inside the alert's loop.
#include <SDL.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/vanu_view.h"
#include "app/vanuapp.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/script_manager_fixture.h"

namespace modal_holdback_test {

namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

const char kToolWindow[] = "holdback editing window";

void
PushButton(Uint32 id, bool down, int x, int y)
{
	SDL_Event event{};
	event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
	event.button.windowID = id;
	event.button.button = SDL_BUTTON_LEFT;
	event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
	event.button.clicks = 1;
	event.button.x = x;
	event.button.y = y;
	SDL_PushEvent(&event);
}

void
PushMotion(Uint32 id, int x, int y)
{
	SDL_Event event{};
	event.type = SDL_MOUSEMOTION;
	event.motion.windowID = id;
	event.motion.state = SDL_BUTTON_LMASK;
	event.motion.x = x;
	event.motion.y = y;
	SDL_PushEvent(&event);
}

class ModalHoldBack : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		ScriptManagerFixture::SetUp();
		// The editing view asks the program's application for its cursors.
		fApp = std::make_unique<VanuApp>();
		fAlertTitle = fApp->Name().CStr();
		InstallScriptingHosts();
		fTool = fManager->LoadToolScript(VANU_TEST_DATA_DIR "/scripting/alert_on_release_tool.lua");
		ASSERT_NE(nullptr, fTool);
		fManager->fToolScripts.Add(fTool);
		fWindow = new QE_Wnd(kToolWindow, QE_Rect(40, 40, 279, 219), false, WND_APPLICATION,
			nullptr);
		QE_Layer* layer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		fView = new VanuView(QE_Rect(0, 0, 239, 179), &fDoc, FOLLOW_LEFT | FOLLOW_TOP, false);
		layer->AddView(fView);
		layer->ResizeTo(240, 180);
		fWindow->AddLayer(layer);
		fView->SetTool(fTool);
		fWindow->Show();
		DeliverPendingEvents();
	}

	void TearDown() override
	{
		if (fWindow == nullptr)
			return;
		fDriver.reset();
		fWindow->Destroy();
		RemoveScriptingHosts();
		fApp.reset();
		ScriptManagerFixture::TearDown();
		StopModalDisplay();
	}

	std::unique_ptr<VanuApp> fApp;
	std::string fAlertTitle;	// the application's name
	QE_Wnd* fWindow = nullptr;		// deleted with its system window
	VanuView* fView = nullptr;		// owned by the window's layer
	ToolScript* fTool = nullptr;	// owned by the manager's tool list
	std::unique_ptr<ModalDriver> fDriver;
};

TEST_F(ModalHoldBack, TheGestureGetsNothingFromInsideTheAlert)
{
	Uint32 view = WindowIdByTitle(kToolWindow);
	ASSERT_NE(0u, view);
	bool sawLoop = false;
	fDriver = std::make_unique<ModalDriver>(fWindow);
	fDriver->Start(std::vector<std::function<bool()>>{
		[&] {
			Uint32 alert = WindowIdByTitle(fAlertTitle.c_str());
			if (alert == 0)
				return false;
			sawLoop = QE_Wnd::ModalLoopsRunning() > 0;
			// The hand goes on moving over the view, presses and lets go.
			for (int x = 60; x <= 120; x += 10)
				PushMotion(view, x, 70);
			PushButton(view, true, 120, 70);
			PushMotion(view, 130, 80);
			PushButton(view, false, 130, 80);
			return true;
		},
		[&] {
			PushHostKey(WindowIdByTitle(fAlertTitle.c_str()), SDLK_RETURN);
			return true;
		},
	});
	PushButton(view, true, 40, 40);
	PushMotion(view, 50, 50);
	PushButton(view, false, 50, 50);
	DeliverPendingEvents();	// the release opens the alert and its loop runs here
	EXPECT_FALSE(fDriver->Overran()) << "the alert's loop did not end";
	fDriver->Stop();
	EXPECT_TRUE(sawLoop);
	EXPECT_EQ("down | moved | up | answered 0",
		Global("table.concat(tool_log, ' | ')"));
	EXPECT_EQ(0, QE_Wnd::ModalLoopsRunning());

	// After the loop the view takes input again.
	PushButton(view, true, 60, 60);
	PushMotion(view, 70, 60);
	DeliverPendingEvents();
	EXPECT_EQ("down | moved | up | answered 0 | down | moved",
		Global("table.concat(tool_log, ' | ')"));
}

}	// namespace

}  // namespace modal_holdback_test
