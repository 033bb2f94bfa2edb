// tests/support/main_window_fixture.h: MainWindowFixture, the program's main
// window on the offscreen display with the panels' host installed, so that it
// opens its real tool windows. A test fixture deriving from it installs the
// script host it wants before the application makes its script manager.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_imagecodec.h"
#include "core/qe_string.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/vanu_seams.h"
#include "panels/panelhost.h"
#include "tests/support/modal_display.h"

namespace {

class MainWindowFixture : public ::testing::Test {
protected:
	// The script host, before the application exists; and put back after it.
	virtual void InstallScripts() = 0;
	virtual void RemoveScripts() = 0;
	// Between the application and the main window, which loads the scripts.
	virtual void BeforeMainWindow() {}
	// The main window itself, for a fixture that wants one of its own kind.
	virtual VanuWnd* NewMainWindow() { return new VanuWnd(QE_String("")); }

	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		InitImageCodecs();
		InstallScripts();
		fApp.reset(new VanuApp());
		BeforeMainWindow();
		InstallPanelHost();
		fWnd = NewMainWindow();
		fWatch.reset(new QE_Wnd::DeletionWatch(fWnd));
	}

	void TearDown() override
	{
		if (!fApp)
			return;
		if (!fWatch->WindowDeleted())
			fWnd->Destroy();
		fWatch.reset();
		RemovePanelHost();
		fApp->AboutToQuit();
		fApp.reset();
		RemoveScripts();
		FreeImageCodecs();
		StopModalDisplay();
		ResetPreferences();
		// The Style window made the program's new-shape defaults the shown ones;
		// the next test starts without a Style window.
		gDefaultShape = nullptr;
		ShownStyle = nullptr;
	}

	std::unique_ptr<VanuApp> fApp;
	VanuWnd* fWnd = nullptr;	// deleted by Destroy
	std::unique_ptr<QE_Wnd::DeletionWatch> fWatch;
};

}	// namespace
