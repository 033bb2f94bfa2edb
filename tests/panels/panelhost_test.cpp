#include "panels/panelhost.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <ostream>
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
#include "core/qe_memorystream.h"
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
#include "tests/support/shipped_scripts_window.h"
#include "tests/support/stream_helpers.h"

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

const int kEditUndo = 3130;
const int kFirstMenuScript = 3300;
// A shipped menu script whose dialog has a field; it stores the field's text.
const char kFieldMenuScript[] = "Name Point Group...";

// Where the focused field is.
enum FieldPlace {
	STYLE_WIDTH, STYLE_NAME, STYLE_NO_FIELD, TIMELINE_FRAME, GRID_SIZE, CURRENT_LAYER_NAME,
	TOOL_OPTION, LAYER_SETTINGS, PROJECT_SETTINGS, ACTION_NAME, SHADING_SETTINGS,
	MENU_SCRIPT_DIALOG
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
class FieldKeysWindow : public PanelHostMainWindow {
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
		RunDialog(place.dialogTitle, place.place, {key}, [&] { *before = State(); },
			[&] { *after = State(); });
	}

	// The same with keys typed one after another: before() runs once the field
	// has the focus, after() once the keys are handled, still inside the loop
	// unless a key ended the dialog. True when the dialog outlived the keys.
	bool RunDialog(const char* title, FieldPlace place, const std::vector<KeyCase>& keys,
		const std::function<void()>& before, const std::function<void()>& after)
	{
		Uint32 id = 0;
		bool seen = false;
		std::vector<std::function<bool()>> steps{[&] {
			id = WindowIdByTitle(title);
			if (id == 0)
				return false;
			QE_View* field = gFocusedTextControl;
			if (field != nullptr && field->Window() != nullptr
					&& field->Window()->Type() == WND_DIALOG)
				return true;
			PushHostKey(id, SDLK_TAB);
			return false;
		}};
		for (size_t i = 0; i < keys.size(); i++) {
			steps.push_back([&, i] {
				if (KeysQueued())
					return false;
				if (i == 0)
					before();
				PushKeyCase(id, keys[i]);
				return true;
			});
		}
		steps.push_back([&] {
			if (KeysQueued())
				return false;
			after();
			seen = true;
			if (WindowIdByTitle(title) != 0)
				PushHostClose(id);
			return true;
		});
		ModalDriver driver(fWnd);
		driver.Start(std::move(steps));
		OpenDialog(place);
		driver.Stop();
		EXPECT_FALSE(driver.Overran()) << "the dialog did not close";
		EXPECT_LE(2u, driver.StepsRun()) << "the key never came";
		DeliverPendingEvents();
		if (!seen)
			after();	// a key (Return, Escape) ended the dialog
		return seen;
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
			case MENU_SCRIPT_DIALOG:
				RunMenuScript(kFieldMenuScript);
				break;
			default:
				ADD_FAILURE() << "not a dialog";
		}
	}

	// The menu script of that label, run from the Scripts menu.
	void RunMenuScript(const char* label)
	{
		VanuScriptHost* host = ScriptHost();
		int count = host != nullptr ? host->CountMenuScripts() : 0;
		for (int i = 0; i < count; i++) {
			if (host->MenuScriptLabel(i) == label) {
				fWnd->DocView()->Dispatch(kFirstMenuScript + i);
				return;
			}
		}
		ADD_FAILURE() << "no menu script " << label;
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

class FieldKeys : public FieldKeysWindow,
	public ::testing::WithParamInterface<std::tuple<PlaceCase, KeyCase>> {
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


// --- Key sequences of a user correcting a field --------------------------------

// What the keys typed into a field may reach: from a panel's or the toolbar's
// field every Ctrl key but the field's own goes on to its command; a popup and
// a dialog pass nothing on, and Escape ends them.
enum FieldKind { PANEL_FIELD, POPUP_FIELD, DIALOG_FIELD };

struct SequencePlace {
	const char* name;
	FieldPlace place;
	FieldKind kind;
	const char* dialogTitle;	// a modal dialog's; null for the other places
};

struct KeySequence {
	const char* name;
	std::vector<KeyCase> keys;
	bool selectsInverse;	// from a panel's field the selection is inverted
	bool saves;				// from a panel's field the document is saved
	bool endsPopups;		// Escape: popups and dialogs end, and store nothing
	bool panelsOnly;
};

const KeyCase kCtrlZ{"CtrlZ", SDLK_z, KMOD_LCTRL, nullptr};
const KeyCase kCtrlA{"CtrlA", SDLK_a, KMOD_LCTRL, nullptr};
const KeyCase kCtrlC{"CtrlC", SDLK_c, KMOD_LCTRL, nullptr};
const KeyCase kCtrlV{"CtrlV", SDLK_v, KMOD_LCTRL, nullptr};
const KeyCase kCtrlI{"CtrlI", SDLK_i, KMOD_LCTRL, nullptr};
const KeyCase kCtrlS{"CtrlS", SDLK_s, KMOD_LCTRL, nullptr};
const KeyCase kBackSpace{"BackSpace", SDLK_BACKSPACE, KMOD_NONE, nullptr};
const KeyCase kEscape{"Escape", SDLK_ESCAPE, KMOD_NONE, nullptr};
const KeyCase kSeven{"Seven", SDLK_7, KMOD_NONE, "7"};

const SequencePlace kSequencePlaces[] = {
	{"StyleLineWidth", STYLE_WIDTH, PANEL_FIELD, nullptr},
	{"StyleName", STYLE_NAME, PANEL_FIELD, nullptr},
	{"TimelineFrame", TIMELINE_FRAME, PANEL_FIELD, nullptr},
	{"GridSize", GRID_SIZE, PANEL_FIELD, nullptr},
	{"ToolOption", TOOL_OPTION, PANEL_FIELD, nullptr},
	{"CurrentLayerName", CURRENT_LAYER_NAME, POPUP_FIELD, nullptr},
	{"LayerSettings", LAYER_SETTINGS, DIALOG_FIELD, "Layer Settings"},
	{"ProjectSettings", PROJECT_SETTINGS, DIALOG_FIELD, "Project Settings"},
	{"MenuScriptDialog", MENU_SCRIPT_DIALOG, DIALOG_FIELD, "Name Point Group"},
};

const KeySequence kSequences[] = {
	{"CtrlZ", {kCtrlZ}, false, false, false, false},
	{"CtrlZ_BackSpace", {kCtrlZ, kBackSpace}, false, false, false, false},
	{"CtrlZ_CtrlA_CtrlC_CtrlV", {kCtrlZ, kCtrlA, kCtrlC, kCtrlV}, false, false, false, false},
	{"CtrlI_BackSpace", {kCtrlI, kBackSpace}, true, false, false, false},
	{"CtrlS", {kCtrlS}, false, true, false, false},
	{"Escape_BackSpace", {kEscape, kBackSpace}, false, false, false, true},
	{"Typed_Escape", {kSeven, kEscape}, false, false, true, false},
};

struct SequenceCase {
	SequencePlace place;
	KeySequence sequence;
};

void
PrintTo(const SequenceCase& c, std::ostream* out)
{
	*out << c.place.name << " " << c.sequence.name;
}

// The first line where two texts differ, both ways, for a failure message.
std::string
FirstDifference(const std::string& a, const std::string& b)
{
	size_t at = 0;
	while (at < a.size() && at < b.size() && a[at] == b[at])
		at++;
	size_t start = a.rfind('\n', at);
	start = start == std::string::npos ? 0 : start + 1;
	auto line = [start](const std::string& text) {
		return text.substr(start, text.find('\n', start) - start);
	};
	return "\"" + line(a) + "\" became \"" + line(b) + "\"";
}

// Escape ends a popup or a dialog, so the key after it is no longer the
// field's; a panel's field has no Escape to end.
std::vector<SequenceCase>
SequenceCases()
{
	std::vector<SequenceCase> cases;
	for (const SequencePlace& place : kSequencePlaces) {
		for (const KeySequence& sequence : kSequences) {
			bool panel = place.kind == PANEL_FIELD;
			if ((sequence.panelsOnly && !panel) || (sequence.endsPopups && panel))
				continue;
			cases.push_back(SequenceCase{place, sequence});
		}
	}
	return cases;
}

// What the document holds and where the keyboard is, after the keys.
struct FieldOutcome {
	std::string document;		// its text, the selection included
	int selectedPoints = 0;
	bool canUndo = false;
	bool canRedo = false;
	int saves = 0;
	int plainToolKeys = 0;		// keys without Ctrl that reached the tool
	QE_View* focusedField = nullptr;
};

// The field-keys window on the shipped scripts (for a menu script with a
// dialog), with the fake tools; the points are moved, which gives Undo a step
// to take back.
class FieldKeysAfterMove : public ShippedScriptsWindow<FieldKeysWindow> {
protected:
	void InstallScripts() override
	{
		InstallScriptingHosts();
		SetToolHost(&fTools);
	}

	void SetUp() override
	{
		ShippedScriptsWindow::SetUp();
		if (IsSkipped() || HasFatalFailure())
			return;
		VanuDoc* doc = fWnd->Document();
		M_Mesh& mesh = Mesh();
		doc->PrepUndo(doc->CurrentLayer());
		for (int i = 0; i < mesh.GetNumPoints(); i++) {
			M_Point* point = mesh.PointAt(i);
			point->SetPos(point->fPos + QE_Vector2(0.25f, -0.125f), doc->CurFrame());
		}
		fWnd->HandleMessage(QE_Message(MSG_DOCUMENT_CHANGED));
		// What Ctrl+V pastes is what Ctrl+C copied from the field itself.
		SDL_SetClipboardText("");
		DeliverPendingEvents();
	}

	FieldOutcome Outcome() const
	{
		VanuDoc* doc = fWnd->Document();
		FieldOutcome outcome;
		QE_MemoryStream stream;
		EXPECT_EQ(QE_OK, stream.Open(0));
		doc->Write(stream, nullptr);
		stream.Rewind();
		outcome.document = RestOf(stream);
		outcome.selectedPoints = State().selectedPoints;
		outcome.canUndo = doc->CanUndo();
		outcome.canRedo = doc->CanRedo();
		outcome.saves = fMain->fSaves;
		for (const std::string& call : fTools.fCalls) {
			if (call.size() >= 2 && call.compare(call.size() - 2, 2, " 0") == 0)
				outcome.plainToolKeys++;
		}
		outcome.focusedField = gFocusedTextControl;
		return outcome;
	}

	// The selection back to what it was before an inversion, so that the
	// rest of the document can be compared.
	void InvertBack(FieldOutcome& outcome)
	{
		Mesh().SelectInverse();
		outcome.document = Outcome().document;
		Mesh().SelectInverse();
	}
};

class FieldKeySequences : public FieldKeysAfterMove,
	public ::testing::WithParamInterface<SequenceCase> {
};

// Undo chosen from the Edit menu while a field has the caret still takes the
// move back, and the field commits as it gives the keyboard up.
TEST_F(FieldKeysAfterMove, EditUndoFromTheMenuStillUndoesAndCommitsTheField)
{
	ASSERT_NE(0u, FocusField(STYLE_WIDTH));
	DeliverPendingEvents();
	FieldOutcome before = Outcome();
	ASSERT_NE(nullptr, before.focusedField);
	fWnd->DocView()->Dispatch(kEditUndo);	// as the menu item sends it
	FieldOutcome after = Outcome();
	EXPECT_TRUE(after.canRedo);
	EXPECT_NE(before.document, after.document);
	EXPECT_EQ(nullptr, after.focusedField);
}

// A field keeps its focus in its own window while the user goes on in the
// main window: there Ctrl+Z undoes, Ctrl+A selects every point and Ctrl+C
// and Ctrl+V copy and paste them, the field's shortcuts being the field's
// only where it is.
TEST_F(FieldKeysAfterMove, FieldShortcutsTypedInTheMainWindowAreItsCommands)
{
	const FieldPlace places[] = {STYLE_WIDTH, STYLE_NAME, TIMELINE_FRAME};
	Uint32 main = WindowIdByTitle("field keys main");
	ASSERT_NE(0u, main);
	for (FieldPlace place : places) {
		SCOPED_TRACE(place);
		ASSERT_NE(0u, FocusField(place));
		DeliverPendingEvents();
		QE_View* field = gFocusedTextControl;
		ASSERT_NE(nullptr, field);
		PushKeyCase(main, kCtrlA);
		DeliverPendingEvents();
		EXPECT_EQ(4, State().selectedPoints) << "Ctrl+A did not select every point";
		int points = Mesh().GetNumPoints();
		PushKeyCase(main, kCtrlC);
		PushKeyCase(main, kCtrlV);
		DeliverPendingEvents();
		EXPECT_EQ(2 * points, Mesh().GetNumPoints()) << "Ctrl+C and Ctrl+V pasted nothing";
		fWnd->Document()->Undo();
		PushKeyCase(main, kCtrlZ);
		DeliverPendingEvents();
		SDL_SetModState(KMOD_NONE);
		EXPECT_TRUE(fWnd->Document()->CanRedo()) << "Ctrl+Z did not undo";
		fWnd->Document()->Redo();
		Mesh().SelectNone();
		Mesh().PointAt(0)->fSelected = true;
	}
}

// Ctrl+Z, the clipboard keys, BackSpace and Escape typed into a field are the
// field's, before and after other keys; Ctrl+I and Ctrl+S from a panel's field
// run their commands and leave the keyboard with the field. In a popup or a
// dialog nothing goes on, and Escape ends it without storing what was typed.
TEST_P(FieldKeySequences, ChangeTheDrawingOnlyByTheCommandsTheyRun)
{
	const SequencePlace& place = GetParam().place;
	const KeySequence& sequence = GetParam().sequence;
	bool panel = place.kind == PANEL_FIELD;
	FieldOutcome before;
	FieldOutcome after;
	bool outlived = true;
	if (place.kind == DIALOG_FIELD) {
		outlived = RunDialog(place.dialogTitle, place.place, sequence.keys,
			[&] { before = Outcome(); fTools.fCalls.clear(); }, [&] { after = Outcome(); });
	} else {
		Uint32 id = FocusField(place.place);
		ASSERT_NE(0u, id);
		DeliverPendingEvents();
		before = Outcome();
		fTools.fCalls.clear();
		for (const KeyCase& key : sequence.keys) {
			PushKeyCase(id, key);
			DeliverPendingEvents();
		}
		after = Outcome();
		outlived = place.kind != POPUP_FIELD || gFocusedTextControl == before.focusedField;
	}
	SDL_SetModState(KMOD_NONE);
	ASSERT_NE(nullptr, before.focusedField);
	ASSERT_EQ(1, before.selectedPoints);
	ASSERT_TRUE(before.canUndo);

	bool inverts = sequence.selectsInverse && panel;
	EXPECT_EQ(inverts ? 3 : 1, after.selectedPoints);
	if (inverts)
		InvertBack(after);
	EXPECT_TRUE(before.document == after.document)
		<< "the document changed: " << FirstDifference(before.document, after.document);
	EXPECT_TRUE(after.canUndo);
	EXPECT_FALSE(after.canRedo) << "the document was undone";
	EXPECT_EQ(sequence.saves && panel ? 1 : 0, after.saves - before.saves);
	EXPECT_EQ(0, after.plainToolKeys) << "a key reached the tool";
	if (sequence.endsPopups) {
		EXPECT_FALSE(outlived) << "Escape did not end it";
	} else {
		EXPECT_TRUE(outlived);
		EXPECT_EQ(before.focusedField, after.focusedField) << "the field lost the keyboard";
	}
}

INSTANTIATE_TEST_SUITE_P(Table, FieldKeySequences, ::testing::ValuesIn(SequenceCases()),
	[](const ::testing::TestParamInfo<SequenceCase>& info) {
		return std::string(info.param.place.name) + "_" + info.param.sequence.name;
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
