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
#include "gui/qe_keys.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "gui/widgets/qe_toolgrid.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "panels/actionlist.h"
#include "panels/actionwnd.h"
#include "panels/layerwnd.h"
#include "panels/timelineview.h"
#include "panels/timelinewnd.h"
#include "panels/toolpalette.h"
#include "panels/toolwnd.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/textshapebuilder.h"
#include "tests/support/main_window_fixture.h"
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
class PanelHostMainWindow : public MainWindowFixture {
protected:
	void InstallScripts() override { fPreviousScripts = SetScriptHost(&fScripts); }
	void RemoveScripts() override { SetScriptHost(fPreviousScripts); }

	ToolWnd* Tools() const { return dynamic_cast<ToolWnd*>(fWnd->Panel(PANEL_TOOLS)); }

	FixtureScripts fScripts;
	VanuScriptHost* fPreviousScripts = nullptr;	// not owned
};

TEST_F(PanelHostMainWindow, ToolsWindowOpensWithTheMainWindowOnItsDocument)
{
	ToolWnd* tools = Tools();
	ASSERT_NE(nullptr, tools);
	EXPECT_EQ(fWnd, tools->Owner());
	EXPECT_EQ(fWnd->Document(), tools->Document());
	EXPECT_EQ(2, tools->Palette()->CountGroups());
}

TEST_F(PanelHostMainWindow, TimelineWindowFollowsTheMainWindowAndComesBackAfterClosing)
{
	TimelineWnd* timeline = dynamic_cast<TimelineWnd*>(fWnd->Panel(PANEL_TIMELINE));
	ASSERT_NE(nullptr, timeline);
	ASSERT_NE(nullptr, timeline->View());
	VanuDoc* doc = fWnd->Document();
	EXPECT_EQ(doc, timeline->Document());
	EXPECT_EQ(doc, timeline->View()->Document());
	QE_Point minimum, maximum;
	timeline->GetSizeLimits(&minimum, &maximum);
	EXPECT_EQ(128, minimum.x);
	EXPECT_EQ(96, minimum.y);
	EXPECT_EQ(8192, maximum.x);
	EXPECT_EQ(8192, maximum.y);

	// A frame change reaches the view, which shows it in its time field.
	doc->SetCurFrame(7);
	fWnd->HandleMessage(QE_Message(MSG_FRAME_CHANGED));
	EXPECT_EQ(7, timeline->View()->ShownFrame());
	EXPECT_STREQ("7", timeline->View()->TimeField()->Value());

	// Closing forgets it; the Window command makes a new one on the document.
	timeline->Destroy();
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_TIMELINE));
	fWnd->HandleMessage(QE_Message(MSG_TOGGLE_TIMELINE));
	timeline = dynamic_cast<TimelineWnd*>(fWnd->Panel(PANEL_TIMELINE));
	ASSERT_NE(nullptr, timeline);
	EXPECT_EQ(doc, timeline->View()->Document());
}

TEST_F(PanelHostMainWindow, TimelineKeysZoomAndPanTheGraphOnlyInGraphMode)
{
	TimelineWnd* timeline = dynamic_cast<TimelineWnd*>(fWnd->Panel(PANEL_TIMELINE));
	ASSERT_NE(nullptr, timeline);
	TimelineView* view = timeline->View();
	timeline->KeyDown(KEY_PAGEUP, 0);
	EXPECT_FLOAT_EQ(6.0f, view->GraphScale());
	view->SetGraphMode(true);
	const struct {
		int key;
		int modifiers;
		float scale;
		float center;
	} steps[] = {{KEY_PAGEDOWN, 0, 9.0f, 0.0f}, {KEY_PAGEUP, MOD_SHIFT, 9.0f, 1.125f},
		{KEY_PAGEDOWN, MOD_SHIFT, 9.0f, 0.0f}, {KEY_PAGEUP, 0, 6.0000003f, 0.0f},
		{KEY_END, 0, 6.0f, 0.0f}};	// no graph row: -3 .. 3
	for (const auto& step : steps) {
		SCOPED_TRACE(step.key);
		timeline->KeyDown(step.key, step.modifiers);
		EXPECT_FLOAT_EQ(step.scale, view->GraphScale());
		EXPECT_FLOAT_EQ(step.center, view->GraphCenter());
	}
}

TEST_F(PanelHostMainWindow, LayersWindowOpensAtStartTheActionsWindowWaitsForItsCommand)
{
	LayerWnd* layers = dynamic_cast<LayerWnd*>(fWnd->Panel(PANEL_LAYERS));
	ASSERT_NE(nullptr, layers);
	EXPECT_EQ(fWnd, layers->Owner());
	EXPECT_EQ(fWnd->Document(), layers->Document());
	EXPECT_EQ(nullptr, fWnd->Panel(PANEL_ACTIONS));

	fWnd->HandleMessage(QE_Message(MSG_TOGGLE_ACTIONS));
	ActionWnd* actions = dynamic_cast<ActionWnd*>(fWnd->Panel(PANEL_ACTIONS));
	ASSERT_NE(nullptr, actions);
	EXPECT_EQ(fWnd->Document(), actions->Document());
	ASSERT_NE(nullptr, actions->List());
	EXPECT_STREQ("--- Mainline ---", actions->List()->RowText(0));
}

// Closing destroys a window, and its command makes it anew where it was.
TEST_F(PanelHostMainWindow, ClosedLayerAndActionWindowsComeBackAtTheirPlacement)
{
	for (int toggle : {MSG_TOGGLE_LAYERS, MSG_TOGGLE_ACTIONS}) {
		VanuPanel kind = toggle == MSG_TOGGLE_LAYERS ? PANEL_LAYERS : PANEL_ACTIONS;
		if (fWnd->Panel(kind) == nullptr)
			fWnd->HandleMessage(QE_Message(toggle));
		QE_Wnd* first = fWnd->Panel(kind);
		ASSERT_NE(nullptr, first);
		first->MoveTo(140, 120);
		first->ResizeTo(300, 320);
		QE_Wnd::DeletionWatch watch(first);
		first->Closed();
		EXPECT_TRUE(watch.WindowDeleted());
		EXPECT_EQ(nullptr, fWnd->Panel(kind));

		fWnd->HandleMessage(QE_Message(toggle));
		QE_Wnd* second = fWnd->Panel(kind);
		ASSERT_NE(nullptr, second);
		EXPECT_EQ(300, second->Bounds().Width()) << toggle;
		EXPECT_EQ(320, second->Bounds().Height()) << toggle;
		EXPECT_EQ(fWnd->Document(), toggle == MSG_TOGGLE_LAYERS
			? static_cast<LayerWnd*>(second)->Document()
			: static_cast<ActionWnd*>(second)->Document());
	}
}

TEST_F(PanelHostMainWindow, ImportedImageBecomesALayerThroughTheLayersWindow)
{
	ASSERT_NE(nullptr, fWnd->Document());
	int before = fWnd->Document()->CountLayers();
	PanelHost()->NewImageLayerFromPath(fWnd->Panel(PANEL_LAYERS), "/pictures/sky.png");
	EXPECT_EQ(before + 1, fWnd->Document()->CountLayers());
	ASSERT_NE(nullptr, fWnd->Document()->CurrentLayer());
	EXPECT_STREQ("sky.png", fWnd->Document()->CurrentLayer()->Name());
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
