/*
 * Runs the document dialogs through the panel host and checks that cancelling leaves the documents
 * as they were. The fixture sets up an offscreen display, the host, an owner window and two
 * documents. RunAndCancel starts a driver and then makes the blocking call; the driver finds the
 * dialog's window by its title and sends Escape, which lets the call return. A separate test
 * without a display checks that calls lacking a document return Cancel.
 */
#include "panels/panelhost.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace vanu_docdialogs_host_test {
namespace {

// The panels' host runs each document dialog in a modal window of its own
// title; Escape there ends it with Cancel and changes nothing.
class DocumentDialogsHost : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		ResetColorScheme();
		ResetPreferences();
		InstallPanelHost();
		fWindow = new QE_Wnd("dialogs owner", QE_Rect(100, 100, 399, 299), false,
			WND_APPLICATION, nullptr);
		fWindow->Show();
		MeshLayer* layer = new MeshLayer;
		layer->SetName("Ball");
		// This key and the layer in fSource are there to be disturbed: a rescale would move the
		// key away from 12, and an insertion would take the layer out of the source. The test
		// looks for both at the end.
		layer->fAlpha.SetValue(12, 0.5f);
		fDoc.AddLayer(layer);
		fDoc.SetCurrentLayer(layer);
		fSource.AddLayer(new MeshLayer);
	}

	void TearDown() override
	{
		// The driver was given the window, so it goes before the window is destroyed.
		fDriver.reset();
		if (fWindow != nullptr)
			fWindow->Destroy();
		RemovePanelHost();
		ResetPreferences();
		StopModalDisplay();
	}

	// Runs the dialog; the driver presses Escape in the window of that title.
	int RunAndCancel(const char* title, const std::function<int()>& run)
	{
		std::string name(title);
		fDriver.reset(new ModalDriver(fWindow));
		// The step reports false while no window has the title, and true once the key is sent. It
		// keeps its own copy of the title.
		fDriver->Start(std::vector<std::function<bool()>>{[name] {
			Uint32 id = WindowIdByTitle(name.c_str());
			if (id == 0)
				return false;
			PushHostKey(id, SDLK_ESCAPE);
			return true;
		}});
		int result = run();
		// The driver is stopped but kept, since the test still reads StepsRun and Overran from it.
		fDriver->Stop();
		return result;
	}

	QE_App fApp{"DocumentDialogsHost", "1.0", false};
	QE_Wnd* fWindow = nullptr;	// deleted by Destroy
	VanuDoc fDoc;
	VanuDoc fSource;
	std::unique_ptr<ModalDriver> fDriver;
};

TEST_F(DocumentDialogsHost, EachDialogRunsInItsOwnWindowAndEscapeCancelsIt)
{
	VanuPanelHost* host = PanelHost();
	ASSERT_NE(nullptr, host);
	VanuDoc* doc = &fDoc;
	VanuDoc* source = &fSource;
	QE_Wnd* owner = fWindow;
	const struct {
		const char* title;
		std::function<int()> run;
	} cases[] = {
		{"Insert Object", [=] { return host->RunInsertObjectDialog(doc, source, owner); }},
		{"Preferences", [=] { return host->RunPreferencesDialog(owner); }},
		{"Project Settings", [=] { return host->RunProjectSettingsDialog(doc, owner); }},
		{"Random Line Width", [=] { return host->RunRandomLineWidthDialog(doc, owner); }},
		{"Rescale Keyframes", [=] { return host->RunRescaleKeyframesDialog(doc, owner); }},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.title);
		EXPECT_EQ(MSG_CANCEL, RunAndCancel(c.title, c.run));
		EXPECT_EQ(1u, fDriver->StepsRun()) << "no window of that title";
		EXPECT_FALSE(fDriver->Overran()) << "the dialog did not close";
	}
	EXPECT_EQ(1, fDoc.CountLayers());
	EXPECT_EQ(1, fSource.CountLayers());
	EXPECT_FALSE(fDoc.IsDirty());
	// The fixture sets no width, so 320 is what a new document starts with.
	EXPECT_EQ(320, fDoc.Width());
	EXPECT_TRUE(fDoc.Layer(0)->fAlpha.HasKey(12));
}

TEST(DocumentDialogsHostRun, NothingRunsWithoutADocument)
{
	InstallPanelHost();
	VanuPanelHost* host = PanelHost();
	VanuDoc doc;
	// There is no display or owner window in this test, so the host has to return before it opens
	// a dialog. The insertion has a target here and lacks just its source.
	EXPECT_EQ(MSG_CANCEL, host->RunProjectSettingsDialog(nullptr, nullptr));
	EXPECT_EQ(MSG_CANCEL, host->RunInsertObjectDialog(&doc, nullptr, nullptr));
	EXPECT_EQ(MSG_CANCEL, host->RunRandomLineWidthDialog(nullptr, nullptr));
	EXPECT_EQ(MSG_CANCEL, host->RunRescaleKeyframesDialog(nullptr, nullptr));
	RemovePanelHost();
}

}	// namespace
}	// namespace vanu_docdialogs_host_test
