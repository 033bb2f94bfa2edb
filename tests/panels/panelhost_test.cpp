#include "panels/panelhost.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/quicklayersettingsdialog.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_status.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "gui/qe_focus.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/widgets/qe_popupdialog.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "gui/widgets/qe_toolgrid.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "panels/actionlist.h"
#include "panels/actionwnd.h"
#include "panels/layerwnd.h"
#include "panels/stylewnd.h"
#include "panels/timelineview.h"
#include "panels/timelinewnd.h"
#include "panels/toolpalette.h"
#include "panels/toolwnd.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "render/shapeeffectfactory.h"
#include "scripting/textshapebuilder.h"
#include "tests/support/docview_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/mesh_text.h"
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


// --- Keys that a field took ----------------------------------------------------

// Notes the saves that the main window's menu asks for instead of asking for
// a name, and the keys that reach it.
class KeyNotingMainWnd : public VanuWnd {
public:
	KeyNotingMainWnd() : VanuWnd(QE_String("")) {}

	void MessageReceived(const QE_Message& message) override
	{
		if (message.fWhat == MSG_SAVE) {
			fSaves++;
			return;
		}
		VanuWnd::MessageReceived(message);
	}

	int fSaves = 0;
};

// The tool "pen" (P) lays a field into the tool options bar; "quill" (Q) is
// the tool a Q would choose.
class FieldToolHost : public docview_fixture::FixtureToolHost {
public:
	void DoLayout(ToolScript* tool, VanuDoc*, VanuView*, QE_LayoutView* layout) override
	{
		if (Of(tool)->name != "pen")
			return;
		fOptionField = new QE_TextControl(48, "3", 0, FIELD_UINT, FOLLOW_LEFT | FOLLOW_TOP);
		layout->AddChild(fOptionField);
	}

	QE_TextControl* fOptionField = nullptr;	// owned by the options bar; the last laid out
};

// Where the focused field is.
enum FieldPlace {
	STYLE_WIDTH, STYLE_NAME, STYLE_NO_FIELD, TIMELINE_FRAME, GRID_SIZE, CURRENT_LAYER_NAME,
	TOOL_OPTION, LAYER_SETTINGS, PROJECT_SETTINGS, ACTION_NAME, SHADING_SETTINGS
};

struct PlaceCase {
	const char* name;
	FieldPlace place;
	const char* dialogTitle;	// a modal dialog's; null for the other places
	const char* reaching;		// the keys (their names below) the editing view acts on
};

struct KeyCase {
	const char* name;
	SDL_Keycode sym;
	Uint16 mod;
	const char* text;	// the text input that follows the key-down; null: none
};

const PlaceCase kPlaces[] = {
	{"StyleLineWidth", STYLE_WIDTH, nullptr, "CtrlS"},
	{"StyleName", STYLE_NAME, nullptr, "CtrlS"},
	{"StyleWithoutFocus", STYLE_NO_FIELD, nullptr, "Return Escape Q Space Left CtrlS"},
	{"TimelineFrame", TIMELINE_FRAME, nullptr, "CtrlS"},
	{"GridSize", GRID_SIZE, nullptr, "CtrlS"},
	{"CurrentLayerName", CURRENT_LAYER_NAME, nullptr, ""},
	{"ToolOption", TOOL_OPTION, nullptr, "CtrlS"},
	{"LayerSettings", LAYER_SETTINGS, "Layer Settings", ""},
	{"ProjectSettings", PROJECT_SETTINGS, "Project Settings", ""},
	{"ActionName", ACTION_NAME, "Action Name", ""},
	{"ShadingSettings", SHADING_SETTINGS, "Shaded", ""},
};

const KeyCase kKeys[] = {
	{"Return", SDLK_RETURN, KMOD_NONE, nullptr},
	{"Tab", SDLK_TAB, KMOD_NONE, nullptr},
	{"Escape", SDLK_ESCAPE, KMOD_NONE, nullptr},
	{"Q", SDLK_q, KMOD_NONE, "q"},
	{"Space", SDLK_SPACE, KMOD_NONE, " "},
	{"Left", SDLK_LEFT, KMOD_NONE, nullptr},
	{"CtrlS", SDLK_s, KMOD_LCTRL, nullptr},
};

bool
Listed(const char* names, const char* name)
{
	std::string padded = std::string(" ") + names + " ";
	return padded.find(std::string(" ") + name + " ") != std::string::npos;
}

// What the editing view did, as the user sees it.
struct ViewState {
	int selectedPoints = 0;
	int selectedShapes = 0;
	int frame = 0;
	ToolScript* tool = nullptr;
	bool playing = false;

	bool operator==(const ViewState& other) const
	{
		return selectedPoints == other.selectedPoints && selectedShapes == other.selectedShapes
			&& frame == other.frame && tool == other.tool && playing == other.playing;
	}
};

// A main window on a square of four points whose shape has a shading effect,
// one point and the shape selected, at frame 5 with the tool "pen"; every
// panel open.
class FieldKeys : public PanelHostMainWindow,
	public ::testing::WithParamInterface<std::tuple<PlaceCase, KeyCase>> {
protected:
	void SetUp() override
	{
		InstallShapeEffects();
		fTools.AddTool("pen", 'p');
		fTools.AddTool("quill", 'q');
		fPreviousTools = SetToolHost(&fTools);
		PanelHostMainWindow::SetUp();
		if (IsSkipped())
			return;
		VanuDoc* doc = fWnd->Document();
		MeshLayer* layer = dynamic_cast<MeshLayer*>(doc->CurrentLayer());
		ASSERT_NE(nullptr, layer);
		M_Mesh& mesh = layer->Mesh();
		ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}},
			{{{0, 1, 2, 3}, true}}, {ShapeText{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, true, true}})));
		mesh.ShapeAt(0)->fMyStyle.SetShading(0.5f, 0.05f, 0.02f, rgb_color{0, 0, 0, 255});
		mesh.ShapeAt(0)->fSelected = true;
		mesh.PointAt(0)->fSelected = true;
		doc->SetEndFrame(24);
		doc->SetCurFrame(5);
		fWnd->HandleMessage(QE_Message(MSG_FRAME_CHANGED));
		fWnd->HandleMessage(QE_Message(MSG_FIRST_TOOL + 0));
		fWnd->HandleMessage(QE_Message(MSG_TOGGLE_ACTIONS));
		fWnd->HandleMessage(QE_Message(MSG_REFRESH_PANELS));
		fWnd->SetTitle("field keys main");
		DeliverPendingEvents();
	}

	void TearDown() override
	{
		if (fWnd != nullptr && fWnd->DocView() != nullptr && fWnd->DocView()->IsPlaying())
			fWnd->DocView()->Dispatch(MSG_STOP_PLAYBACK);
		PanelHostMainWindow::TearDown();
		SetToolHost(fPreviousTools);
	}

	VanuWnd* NewMainWindow() override { return fMain = new KeyNotingMainWnd(); }

	M_Mesh& Mesh() const
	{
		return static_cast<MeshLayer*>(fWnd->Document()->CurrentLayer())->Mesh();
	}

	ViewState State() const
	{
		ViewState state;
		M_Mesh& mesh = Mesh();
		for (int i = 0; i < mesh.GetNumPoints(); i++)
			state.selectedPoints += mesh.PointAt(i)->fSelected ? 1 : 0;
		for (int i = 0; i < mesh.GetNumShapes(); i++)
			state.selectedShapes += mesh.ShapeAt(i)->fSelected ? 1 : 0;
		state.frame = fWnd->Document()->CurFrame();
		state.tool = fWnd->DocView()->CurrentTool();
		state.playing = fWnd->DocView()->IsPlaying();
		return state;
	}

	// The field of a place outside dialogs gets the focus; the SDL id of its window.
	Uint32 FocusField(FieldPlace place)
	{
		StyleWnd* style = dynamic_cast<StyleWnd*>(fWnd->Panel(PANEL_STYLE));
		TimelineWnd* timeline = dynamic_cast<TimelineWnd*>(fWnd->Panel(PANEL_TIMELINE));
		VanuDocView* view = fWnd->DocView();
		QE_TextControl* field = nullptr;
		const char* title = "field keys main";
		switch (place) {
			case STYLE_WIDTH:
				field = style->WidthField();
				title = "Style";
				break;
			case STYLE_NAME:
				field = style->NameField();
				title = "Style";
				break;
			case STYLE_NO_FIELD:
				return WindowIdByTitle("Style");
			case TIMELINE_FRAME:
				field = timeline->View()->TimeField();
				title = "Timeline";
				break;
			case GRID_SIZE:
				field = view->GridSizeField();
				break;
			case CURRENT_LAYER_NAME: {
				QE_Message press;
				view->LayerButton()->MouseDown(1, 1, MOUSE_LEFT, 0, press);
				field = static_cast<QuickLayerSettingsDialog*>(view->LayerButton()->Dialog())
					->NameField();
				break;
			}
			case TOOL_OPTION:
				field = fTools.fOptionField;
				break;
			default:
				ADD_FAILURE() << "a dialog's field";
				return 0;
		}
		EXPECT_NE(nullptr, field);
		if (field == nullptr)
			return 0;
		field->Layer()->SetFocusView(field);
		EXPECT_EQ(field, gFocusedTextControl);
		return WindowIdByTitle(title);
	}

	// Runs the modal dialog of the place; its first text field gets the focus
	// (by Tab, as a user gives it), the key comes, and then, when the key did
	// not end the dialog, the dialog is closed.
	void RunDialog(const PlaceCase& place, const KeyCase& key, ViewState* before,
		ViewState* after)
	{
		Uint32 id = 0;
		bool seen = false;
		ModalDriver driver(fWnd);
		driver.Start(std::vector<std::function<bool()>>{
			[&] {
				id = WindowIdByTitle(place.dialogTitle);
				if (id == 0)
					return false;
				QE_View* field = gFocusedTextControl;
				if (field != nullptr && field->Window() != nullptr
						&& field->Window()->Type() == WND_DIALOG)
					return true;
				PushHostKey(id, SDLK_TAB);
				return false;
			},
			[&] {
				*before = State();
				PushKeyCase(id, key);
				return true;
			},
			[&] {
				if (KeysQueued())
					return false;
				*after = State();
				seen = true;
				if (WindowIdByTitle(place.dialogTitle) != 0)
					PushHostClose(id);
				return true;
			}});
		OpenDialog(place.place);
		driver.Stop();
		EXPECT_FALSE(driver.Overran()) << "the dialog did not close";
		EXPECT_LE(2u, driver.StepsRun()) << "the key never came";
		DeliverPendingEvents();
		if (!seen)
			*after = State();	// the key (Return, Escape) ended the dialog
	}

	void OpenDialog(FieldPlace place)
	{
		switch (place) {
			case LAYER_SETTINGS:
				fWnd->Panel(PANEL_LAYERS)->Dispatch(LAYER_WND_SETTINGS);
				break;
			case PROJECT_SETTINGS:
				fWnd->HandleMessage(QE_Message(MSG_PROJECT_SETTINGS));
				break;
			case ACTION_NAME:
				fWnd->Panel(PANEL_ACTIONS)->Dispatch(ACTION_WND_NEW);
				break;
			case SHADING_SETTINGS:
				fWnd->Panel(PANEL_STYLE)->Dispatch(STYLE_MSG_EFFECT1_EDIT);
				break;
			default:
				ADD_FAILURE() << "not a dialog";
		}
	}

	static void PushKeyCase(Uint32 id, const KeyCase& key)
	{
		SDL_SetModState(SDL_Keymod(key.mod));
		PushHostKey(id, key.sym, key.mod);
		if (key.text != nullptr)
			PushHostText(id, key.text);
	}

	static bool KeysQueued()
	{
		SDL_PumpEvents();
		return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) > 0;
	}

	FieldToolHost fTools;
	VanuToolHost* fPreviousTools = nullptr;	// not owned
	KeyNotingMainWnd* fMain = nullptr;		// fWnd
};

// A key typed into a field of any panel or dialog is the field's: only the
// shortcuts go on to the main window, and keys that no field takes in a tool
// window are the editing view's.
TEST_P(FieldKeys, ReachTheEditingViewOnlyWhenNoFieldTookThem)
{
	const PlaceCase& place = std::get<0>(GetParam());
	const KeyCase& key = std::get<1>(GetParam());
	ViewState before;
	ViewState after;
	if (place.dialogTitle != nullptr) {
		RunDialog(place, key, &before, &after);
	} else {
		Uint32 id = FocusField(place.place);
		ASSERT_NE(0u, id);
		DeliverPendingEvents();
		before = State();
		fTools.fCalls.clear();
		PushKeyCase(id, key);
		DeliverPendingEvents();
		after = State();
	}
	SDL_SetModState(KMOD_NONE);
	ASSERT_EQ(1, before.selectedPoints);
	bool reached = !(before == after) || !fTools.fCalls.empty() || fMain->fSaves > 0;
	EXPECT_EQ(Listed(place.reaching, key.name), reached)
		<< "points " << after.selectedPoints << ", shapes " << after.selectedShapes
		<< ", frame " << after.frame << ", playing " << after.playing << ", tool calls "
		<< fTools.fCalls.size() << ", saves " << fMain->fSaves;
}

INSTANTIATE_TEST_SUITE_P(Table, FieldKeys,
	::testing::Combine(::testing::ValuesIn(kPlaces), ::testing::ValuesIn(kKeys)),
	[](const ::testing::TestParamInfo<std::tuple<PlaceCase, KeyCase>>& info) {
		return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
	});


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
