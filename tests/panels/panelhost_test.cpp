#include "panels/panelhost.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/vanu_app_seams.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_status.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "gui/widgets/qe_textlist.h"
#include "gui/widgets/qe_toolgrid.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanudoc.h"
#include "panels/toolpalette.h"
#include "panels/toolwnd.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/textshapebuilder.h"
#include "tests/support/modal_display.h"

namespace vanu_panelhost_test {
namespace {

class FixtureScripts : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override
	{
		ScriptManager* manager = new ScriptManager;
		manager->SetScriptsFolder(VANU_TEST_DATA_DIR "/toolwnd");
		return manager;
	}

	void DeleteScriptManager(ScriptManager* manager) override { delete manager; }

	void ReloadScripts(ScriptManager* manager) override
	{
		if (manager != nullptr)
			manager->ReloadScripts();
	}
};

// The main window with the panels' host installed: the Tools window is made,
// toggled, and forgotten by the main window when it goes.
class PanelHostMainWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		InitImageCodecs();
		fPreviousScripts = SetScriptHost(&fScripts);
		fApp.reset(new VanuApp());
		InstallPanelHost();
		fWnd = new VanuWnd(QE_String(""));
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
		SetScriptHost(fPreviousScripts);
		FreeImageCodecs();
		StopModalDisplay();
		ResetPreferences();
	}

	ToolWnd* Tools() const { return dynamic_cast<ToolWnd*>(fWnd->Panel(PANEL_TOOLS)); }

	FixtureScripts fScripts;
	VanuScriptHost* fPreviousScripts = nullptr;	// not owned
	std::unique_ptr<VanuApp> fApp;
	VanuWnd* fWnd = nullptr;	// deleted by Destroy
	std::unique_ptr<QE_Wnd::DeletionWatch> fWatch;
};

TEST_F(PanelHostMainWindow, ToolsWindowOpensWithTheMainWindowOnItsDocument)
{
	ToolWnd* tools = Tools();
	ASSERT_NE(nullptr, tools);
	EXPECT_EQ(fWnd, tools->Owner());
	EXPECT_EQ(fWnd->Document(), tools->Document());
	EXPECT_EQ(2, tools->Palette()->CountGroups());
	// The panels that are not built yet are not made.
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_LAYERS));
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_TIMELINE));
}

TEST_F(PanelHostMainWindow, ToggleDestroysThenMakesItAnewWithItsToolStates)
{
	ASSERT_NE(nullptr, Tools());
	QE_Wnd::DeletionWatch first(Tools());
	fWnd->HandleMessage(QE_Message(MSG_TOGGLE_TOOLS));
	EXPECT_TRUE(first.WindowDeleted());
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_TOOLS));

	fWnd->HandleMessage(QE_Message(MSG_TOGGLE_TOOLS));
	ToolWnd* tools = Tools();
	ASSERT_NE(nullptr, tools);
	EXPECT_EQ(fWnd->Document(), tools->Document());
	// Updated at once: with no cell checked, the first radio tool is picked.
	EXPECT_TRUE(tools->Palette()->GridAt(0)->IsCellChecked(0));
	EXPECT_TRUE(tools->Palette()->GridAt(0)->IsCellEnabled(0));
}

TEST_F(PanelHostMainWindow, DestroyedToolsWindowIsForgotten)
{
	ToolWnd* tools = Tools();
	ASSERT_NE(nullptr, tools);
	tools->Destroy();
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_TOOLS));
	// The next toggle makes a new one instead of destroying a dead pointer.
	fWnd->HandleMessage(QE_Message(MSG_TOGGLE_TOOLS));
	EXPECT_NE(nullptr, Tools());
}


// The text seams of the main window and of scripts reach the converter, with
// the font picked by its place in the sorted list.
TEST(PanelHostText, InsertTextAndFontListReachTheConverter)
{
	ASSERT_EQ(QE_OK, StartFontLibrary());
	ForgetFonts();
	InstallPanelHost();
	ListFonts();
	int sans = -1;
	for (int i = 0; i < CountFonts(); i++) {
		if (std::string(FontNameAt(i)) == "DejaVu Sans Book")
			sans = i;
	}
	ASSERT_GE(sans, 0);
	M_Mesh fromMenu;
	PanelHost()->AddText(&fromMenu, 0, sans, "Hi", 480.0f, false, false, 0, nullptr);
	EXPECT_EQ(2, fromMenu.GetNumShapes());

	VanuDoc doc;
	ScriptInterface si(&doc, nullptr);
	QE_TextList list(1, 0);
	si.FillInFontList(&list);
	ASSERT_EQ(CountFonts(), list.CountItems());
	for (int i = 0; i < list.CountItems(); i++)
		EXPECT_STREQ(FontNameAt(i), list.GetItem(i));

	RemovePanelHost();
	EXPECT_EQ(nullptr, PanelHost());
	ForgetFonts();
}

}	// namespace
}	// namespace vanu_panelhost_test
