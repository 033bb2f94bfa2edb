// tests/scripting/tool_drive_test.cpp: runs every Lua test file of
// lua/tool_drive (with the shared lua/support.lua and tool_drive/drive.lua)
// in a script manager that loaded the program's own scripts folder (utility,
// menu and tool scripts), each against its own documents and editing views.
// The files drive the tools through their entry points with mouse and key
// records made here, the way an editing view fills them, run menu scripts
// (playing their dialogs through the modal driver), and check the document
// afterwards with the checks of lua/support.lua.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tolua++.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/onionskins.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "core/qe_blendtables.h"
#include "core/qe_filestream.h"
#include "core/qe_matrix.h"
#include "core/qe_message.h"
#include "gui/qe_layer.h"
#include "gui/qe_layoutview.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "render/layerrenderer.h"
#include "scripting/keyevent.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/scriptprefs.h"
#include "scripting/vanuscript.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/script_manager_fixture.h"

#ifndef VANU_LUA_TEST_DIR
#define VANU_LUA_TEST_DIR "tests/scripting/lua"
#endif
#ifndef VANU_SCRIPTS_DIR
#define VANU_SCRIPTS_DIR "scripts"
#endif

namespace tool_drive_test {

namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

const char kDriveDir[] = VANU_LUA_TEST_DIR "/tool_drive";
constexpr int kViewWidth = 400;
constexpr int kViewHeight = 300;

std::vector<std::string>
DriveFiles()
{
	std::vector<std::string> names;
	for (const auto& entry : std::filesystem::directory_iterator(kDriveDir)) {
		std::string name = entry.path().filename().string();
		if (name.size() > 9 && name.compare(name.size() - 9, 9, "_test.lua") == 0)
			names.push_back(name);
	}
	std::sort(names.begin(), names.end());
	return names;
}

// One editing view on a screen of its own, sized as a small document window.
struct Screen {
	QE_Layer layer{FOLLOW_LEFT | FOLLOW_TOP};
	VanuView* view = nullptr;	// owned by the layer
};

// What the running file made; the documents outlive every view and handle.
struct Objects {
	ScriptManager* manager = nullptr;
	vanu_script_manager_fixture::MessageSpyWnd* spy = nullptr;
	ModalDriver* driver = nullptr;
	std::vector<std::unique_ptr<VanuDoc>> docs;
	std::vector<std::unique_ptr<Screen>> screens;
	std::vector<std::unique_ptr<QE_LayoutView>> layouts;
	std::vector<std::unique_ptr<ScriptInterface>> interfaces;
	MouseEvent mouse;	// one record for every press, as a view keeps one
	std::vector<std::function<bool()>> steps;
};
Objects* sObjects = nullptr;

template <class T>
T*
Arg(lua_State* state, int index, const char* what)
{
	T* object = static_cast<T*>(tolua_tousertype(state, index, nullptr));
	if (object == nullptr)
		luaL_error(state, "%s is expected as argument %d", what, index);
	return object;
}

ToolScript*
ToolNamed(lua_State* state, const char* name)
{
	ScriptManager* manager = sObjects->manager;
	for (int i = 0; i < manager->CountToolScripts(); i++) {
		ToolScript* tool = manager->ToolScriptAt(i);
		if (!tool->fSpacer && tool->fScriptName == name)
			return tool;
	}
	luaL_error(state, "no tool script %s was loaded", name);
	return nullptr;
}

MenuScript*
MenuNamed(lua_State* state, const char* label)
{
	ScriptManager* manager = sObjects->manager;
	for (int i = 0; i < manager->CountMenuScripts(); i++) {
		MenuScript* menu = manager->MenuScriptAt(i);
		if (menu->fUILabel == label)
			return menu;
	}
	luaL_error(state, "no menu script labelled %s was loaded", label);
	return nullptr;
}

// The modifier names in a text such as "shift+alt".
void
ReadModifiers(lua_State* state, int index, bool& shift, bool& ctrl, bool& alt)
{
	std::string text = lua_isstring(state, index) ? lua_tostring(state, index) : "";
	shift = text.find("shift") != std::string::npos;
	ctrl = text.find("ctrl") != std::string::npos;
	alt = text.find("alt") != std::string::npos;
}

// document(name): a document read from tool_drive/data/<name> (a name
// starting with "/" is a path), flat (no 3D), at frame 0 with its first
// layer current; without a name a new document.
int
LuaDocument(lua_State* state)
{
	std::unique_ptr<VanuDoc> doc;
	if (lua_isstring(state, 1)) {
		std::string name = lua_tostring(state, 1);
		std::string path = name[0] == '/' ? name : std::string(kDriveDir) + "/data/" + name;
		QE_FileStream stream;
		if (stream.Open(path.c_str(), true) != 0)
			return luaL_error(state, "document: cannot open %s", path.c_str());
		doc.reset(new VanuDoc(&stream));
		if (doc->LoadFailed())
			return luaL_error(state, "document: cannot read %s", path.c_str());
	} else {
		doc.reset(new VanuDoc());
	}
	doc->SetAllow3D(false);
	doc->SetCurFrame(0);
	if (doc->CountLayers() > 0)
		doc->SetCurrentLayer(doc->Layer(0));
	tolua_pushusertype(state, doc.get(), "VanuDoc");
	sObjects->docs.push_back(std::move(doc));
	return 1;
}

// interface(doc): a fresh record as an entry point gets it, without view.
int
LuaInterface(lua_State* state)
{
	VanuDoc* doc = Arg<VanuDoc>(state, 1, "a document");
	sObjects->interfaces.push_back(std::make_unique<ScriptInterface>(doc, nullptr));
	tolua_pushusertype(state, sObjects->interfaces.back().get(), "ScriptInterface");
	return 1;
}

// view(doc): an editing view of 400 x 300 pixels on the document, drawn
// once, so that its first drawing fits the frame.
int
LuaView(lua_State* state)
{
	VanuDoc* doc = Arg<VanuDoc>(state, 1, "a document");
	auto screen = std::make_unique<Screen>();
	MessageLog* root = AddLoggedRoot(&screen->layer, kViewWidth, kViewHeight);
	screen->view = new VanuView(QE_Rect(0, 0, kViewWidth - 1, kViewHeight - 1), doc,
		FOLLOW_LEFT | FOLLOW_TOP, true);
	root->AddChild(screen->view);
	screen->view->Draw();
	tolua_pushusertype(state, screen->view, "VanuView");
	sObjects->screens.push_back(std::move(screen));
	return 1;
}

// allow_layer_scripts(doc): what the user's consent does for a document
// read from a file.
int
LuaAllowLayerScripts(lua_State* state)
{
	Arg<VanuDoc>(state, 1, "a document")->HoldLayerScripts(false);
	return 0;
}

// allow_3d(doc, on): the document's Project Settings switch for 3D.
int
LuaAllow3D(lua_State* state)
{
	Arg<VanuDoc>(state, 1, "a document")->SetAllow3D(lua_toboolean(state, 2) != 0);
	return 0;
}

// set_layer(doc, layer), set_frame(doc, frame): what the Layers window and
// the Timeline do.
int
LuaSetLayer(lua_State* state)
{
	VanuDoc* doc = Arg<VanuDoc>(state, 1, "a document");
	doc->SetCurrentLayer(Arg<VanuLayer>(state, 2, "a layer"));
	return 0;
}

int
LuaSetFrame(lua_State* state)
{
	Arg<VanuDoc>(state, 1, "a document")->SetCurFrame(int(luaL_checknumber(state, 2)));
	return 0;
}

// choose(view, name): the tool becomes current as the document view makes
// it: its name goes to the document, the view takes it.
int
LuaChoose(lua_State* state)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	ToolScript* tool = ToolNamed(state, luaL_checkstring(state, 2));
	view->Document()->fToolName = tool->fScriptName;
	view->SetTool(tool);
	return 0;
}

// press(view, x, y, modifiers), move(...), release(...): the current tool's
// mouse entry points with the view's record filled at pixel (x, y); the
// document position is the view's own (the current layer's coordinates).
int
Mouse(lua_State* state, int phase)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	ToolScript* tool = view->Tool();
	if (tool == nullptr)
		return luaL_error(state, "the view has no tool");
	MouseEvent& event = sObjects->mouse;
	event.view = view;
	event.pt = QE_Point(int(luaL_checknumber(state, 2)), int(luaL_checknumber(state, 3)));
	event.vec = view->Point2Vec(event.pt, nullptr);
	ReadModifiers(state, 4, event.shiftKey, event.ctrlKey, event.altKey);
	event.penPressure = 0.0f;
	if (phase == 0) {
		event.startPt = event.pt;
		event.startVec = event.vec;
	}
	ScriptInterface si(view->Document(), view);
	if (phase == 0)
		tool->OnMouseDown(si, event);
	else if (phase == 1)
		tool->OnMouseMoved(si, event);
	else
		tool->OnMouseUp(si, event);
	return 0;
}

int LuaPress(lua_State* state) { return Mouse(state, 0); }
int LuaMove(lua_State* state) { return Mouse(state, 1); }
int LuaRelease(lua_State* state) { return Mouse(state, 2); }

// key(view, code, modifiers): the current tool's OnKeyDown.
int
LuaKey(lua_State* state)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	ToolScript* tool = view->Tool();
	if (tool == nullptr)
		return luaL_error(state, "the view has no tool");
	KeyEvent event;
	event.view = view;
	event.SetKeyCode(int(luaL_checknumber(state, 2)));
	ReadModifiers(state, 3, event.shiftKey, event.ctrlKey, event.altKey);
	ScriptInterface si(view->Document(), view);
	tool->OnKeyDown(si, event);
	return 0;
}

// draw_tool(view): the view draws the document, and the tool's DrawMe after
// the layers.
int
LuaDrawTool(lua_State* state)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	view->DrawMe();
	return 0;
}

// pixel_of(view, layer, x, y): the view pixel showing the point (x, y) of the
// layer at the document's current frame.
int
LuaPixelOf(lua_State* state)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	VanuLayer* layer = Arg<VanuLayer>(state, 2, "a layer");
	VanuDoc* doc = view->Document();
	QE_Matrix m;
	layer->GetFullTransform(doc->CurFrame(), m, doc);
	QE_Vector2 v(float(luaL_checknumber(state, 3)), float(luaL_checknumber(state, 4)));
	m.Transform(v);
	QE_Point screen;
	view->Graphics()->WorldToScreen(v, screen);
	lua_pushnumber(state, screen.x);
	lua_pushnumber(state, screen.y);
	return 2;
}

// view_pixel(view, x, y): the pixel of the view's screen as r, g, b, after
// the view drew the document (draw_tool).
int
LuaViewPixel(lua_State* state)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	for (const std::unique_ptr<Screen>& screen : sObjects->screens) {
		if (screen->view != view)
			continue;
		uint32_t pixel = BufferPixel(&screen->layer, int(luaL_checknumber(state, 2)),
			int(luaL_checknumber(state, 3)));
		lua_pushnumber(state, (pixel >> 16) & 0xff);
		lua_pushnumber(state, (pixel >> 8) & 0xff);
		lua_pushnumber(state, pixel & 0xff);
		return 3;
	}
	return luaL_error(state, "view_pixel: not a view of this file");
}

// set_onion(slot, frame): one of the Timeline's onion skin frames; a frame
// below 0 frees the slot.
int
LuaSetOnion(lua_State* state)
{
	int slot = int(luaL_checknumber(state, 1));
	if (slot < 0 || slot >= ONIONSKIN_SLOTS)
		return luaL_error(state, "set_onion: no slot %d", slot);
	int frame = int(luaL_checknumber(state, 2));
	OnionSkins().fFrames[slot] = frame < 0 ? int(ONIONSKIN_FREE) : frame;
	return 0;
}

// enabled(name, doc): the tool's IsEnabled with an interface without view,
// as the Tools window asks.
int
LuaEnabled(lua_State* state)
{
	ToolScript* tool = ToolNamed(state, luaL_checkstring(state, 1));
	ScriptInterface si(Arg<VanuDoc>(state, 2, "a document"), nullptr);
	lua_pushboolean(state, tool->IsEnabled(si));
	return 1;
}

// options(view): the current tool's options bar: DoLayout into a new
// layout, then UpdateWidgets; message(view, number): its HandleMessage.
int
LuaOptions(lua_State* state)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	ToolScript* tool = view->Tool();
	auto layout = std::make_unique<QE_LayoutView>(0, 8, 0, 0, FOLLOW_LEFT | FOLLOW_TOP);
	ScriptInterface si(view->Document(), view);
	tool->DoLayout(si, layout.get());
	tool->UpdateWidgets(si);
	sObjects->layouts.push_back(std::move(layout));
	return 0;
}

int
LuaMessage(lua_State* state)
{
	VanuView* view = Arg<VanuView>(state, 1, "a view");
	ScriptInterface si(view->Document(), view);
	view->Tool()->HandleMessage(si, view, int(luaL_checknumber(state, 2)));
	return 0;
}

// save_prefs(name), load_prefs(name): the tool's SavePrefs and LoadPrefs
// over the manager's store; pref(key): the stored text, nil when absent;
// set_pref(key, text).
int
LuaSavePrefs(lua_State* state)
{
	ScriptPrefs prefs(&sObjects->manager->PrefsStore());
	ToolNamed(state, luaL_checkstring(state, 1))->SavePrefs(prefs);
	return 0;
}

int
LuaLoadPrefs(lua_State* state)
{
	ScriptPrefs prefs(&sObjects->manager->PrefsStore());
	ToolNamed(state, luaL_checkstring(state, 1))->LoadPrefs(prefs);
	return 0;
}

int
LuaPref(lua_State* state)
{
	const char* text = nullptr;
	if (sObjects->manager->PrefsStore().GetString(luaL_checkstring(state, 1), text)
			&& text != nullptr)
		lua_pushstring(state, text);
	else
		lua_pushnil(state);
	return 1;
}

// run_menu(label, doc, view): the menu script's Run as command 3300 + index
// runs it, then the document re-applies its frame; menu_enabled(label, doc).
int
LuaRunMenu(lua_State* state)
{
	MenuScript* menu = MenuNamed(state, luaL_checkstring(state, 1));
	VanuDoc* doc = Arg<VanuDoc>(state, 2, "a document");
	VanuView* view = static_cast<VanuView*>(tolua_tousertype(state, 3, nullptr));
	ScriptInterface si(doc, view);
	menu->Run(si);
	doc->RefreshCurFrame();
	return 0;
}

int
LuaMenuEnabled(lua_State* state)
{
	MenuScript* menu = MenuNamed(state, luaL_checkstring(state, 1));
	ScriptInterface si(Arg<VanuDoc>(state, 2, "a document"), nullptr);
	lua_pushboolean(state, menu->IsEnabled(si));
	return 1;
}

// menu_submenu(label): the folder the menu script came from.
int
LuaMenuSubmenu(lua_State* state)
{
	lua_pushstring(state, MenuNamed(state, luaL_checkstring(state, 1))->fSubmenu.CStr());
	return 1;
}

// in_modal(title, step, ...): played inside the next modal run, each step
// when a window of that title is shown: "return", "escape", "tab" or
// "text:abc"; modal_overran(): true when that run outlived its steps.
int
LuaInModal(lua_State* state)
{
	std::string title = luaL_checkstring(state, 1);
	sObjects->steps.clear();
	for (int i = 2; i <= lua_gettop(state); i++) {
		std::string step = luaL_checkstring(state, i);
		sObjects->steps.push_back([title, step] {
			Uint32 id = WindowIdByTitle(title.c_str());
			if (id == 0)
				return false;
			if (step.compare(0, 5, "text:") == 0)
				PushHostText(id, step.c_str() + 5);
			else if (step == "return")
				PushHostKey(id, SDLK_RETURN);
			else if (step == "escape")
				PushHostKey(id, SDLK_ESCAPE);
			else
				PushHostKey(id, SDLK_TAB);
			return true;
		});
	}
	sObjects->driver->Start(sObjects->steps);
	return 0;
}

int
LuaModalOverran(lua_State* state)
{
	lua_pushboolean(state, sObjects->driver->Overran());
	sObjects->driver->Stop();
	sObjects->steps.clear();
	return 1;
}

// sent(): the messages that reached the script window since the last
// clear_sent(), oldest first.
int
LuaSent(lua_State* state)
{
	lua_newtable(state);
	const std::vector<int>& received = sObjects->spy->fReceived;
	for (size_t i = 0; i < received.size(); i++) {
		lua_pushnumber(state, received[i]);
		lua_rawseti(state, -2, int(i) + 1);
	}
	return 1;
}

int
LuaClearSent(lua_State*)
{
	sObjects->spy->fReceived.clear();
	return 0;
}

// undo(doc): Ctrl+Z; true when there was a step to undo. can_undo(doc).
int
LuaUndo(lua_State* state)
{
	VanuDoc* doc = Arg<VanuDoc>(state, 1, "a document");
	bool could = doc->CanUndo();
	doc->Undo();
	lua_pushboolean(state, could);
	return 1;
}

int
LuaCanUndo(lua_State* state)
{
	lua_pushboolean(state, Arg<VanuDoc>(state, 1, "a document")->CanUndo());
	return 1;
}

int
LuaIsDirty(lua_State* state)
{
	lua_pushboolean(state, Arg<VanuDoc>(state, 1, "a document")->IsDirty());
	return 1;
}

class ToolDrive : public ScriptManagerFixture, public ::testing::WithParamInterface<std::string> {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		ScriptManagerFixture::SetUp();
		BuildBlendTables();
		InstallLayerRenderer();
		fSavedPrefs = VanuPreferences();
		fSavedOptions = ViewOptions();
		fSavedSkins = OnionSkins();
		fSpy->Show();
		fDriver = std::make_unique<ModalDriver>(fSpy);
		fObjects = std::make_unique<Objects>();
		fObjects->manager = fManager.get();
		fObjects->spy = fSpy;
		fObjects->driver = fDriver.get();
		sObjects = fObjects.get();
		fManager->SetScriptsFolder(VANU_SCRIPTS_DIR);
		fManager->ReloadScripts();
		lua_State* state = fManager->State();
		const luaL_Reg helpers[] = {
			{"document", LuaDocument}, {"interface", LuaInterface}, {"view", LuaView}, {"set_layer", LuaSetLayer},
			{"set_frame", LuaSetFrame}, {"choose", LuaChoose}, {"press", LuaPress},
			{"move", LuaMove}, {"release", LuaRelease}, {"key", LuaKey},
			{"draw_tool", LuaDrawTool}, {"view_pixel", LuaViewPixel}, {"set_onion", LuaSetOnion}, {"pixel_of", LuaPixelOf}, {"enabled", LuaEnabled},
			{"options", LuaOptions}, {"message", LuaMessage}, {"save_prefs", LuaSavePrefs},
			{"load_prefs", LuaLoadPrefs}, {"pref", LuaPref}, {"run_menu", LuaRunMenu},
			{"menu_enabled", LuaMenuEnabled}, {"menu_submenu", LuaMenuSubmenu},
			{"in_modal", LuaInModal}, {"modal_overran", LuaModalOverran},
			{"sent", LuaSent}, {"clear_sent", LuaClearSent}, {"undo", LuaUndo},
			{"can_undo", LuaCanUndo}, {"is_dirty", LuaIsDirty},
			{"allow_layer_scripts", LuaAllowLayerScripts}, {"allow_3d", LuaAllow3D},
		};
		for (const luaL_Reg& helper : helpers)
			lua_register(state, helper.name, helper.func);
		lua_pushstring(state, VANU_SCRIPTS_DIR "/..");
		lua_setglobal(state, "SOURCE_ROOT");	// the repository, for its own files
		ASSERT_EQ(0, fManager->RunFile(VANU_LUA_TEST_DIR "/support.lua"));
		ASSERT_EQ(0, fManager->RunFile(VANU_LUA_TEST_DIR "/tool_drive/drive.lua"));
	}

	void TearDown() override
	{
		if (sObjects == nullptr)
			return;
		fDriver.reset();
		fObjects->screens.clear();	// the views go before the state and documents
		fObjects->layouts.clear();
		ScriptManagerFixture::TearDown();
		fObjects.reset();
		sObjects = nullptr;
		VanuPreferences() = fSavedPrefs;
		ViewOptions() = fSavedOptions;
		OnionSkins() = fSavedSkins;
		StopModalDisplay();
	}

	std::unique_ptr<Objects> fObjects;
	std::unique_ptr<ModalDriver> fDriver;
	VanuPrefs fSavedPrefs;
	VanuOptions fSavedOptions;
	OnionSkinSettings fSavedSkins;
};

TEST_P(ToolDrive, RunsWithoutFailures)
{
	std::string path = std::string(kDriveDir) + "/" + GetParam();
	ASSERT_EQ(0, fManager->RunFile(path.c_str())) << "the file did not run to its end: "
		<< (ConsoleTexts().empty() ? std::string() : ConsoleTexts().back());
	lua_State* state = fManager->State();
	lua_getglobal(state, "test_failures");
	int count = int(lua_objlen(state, -1));
	for (int i = 1; i <= count; i++) {
		lua_rawgeti(state, -1, i);
		ADD_FAILURE() << GetParam() << ": " << lua_tostring(state, -1);
		lua_pop(state, 1);
	}
	lua_pop(state, 1);
	// An error inside an entry point does not stop the file: the host
	// prints it and the caller goes on. None may have happened.
	for (const std::string& line : ConsoleTexts())
		ADD_FAILURE() << GetParam() << ": the console shows: " << line;
}

INSTANTIATE_TEST_SUITE_P(DriveFiles, ToolDrive, ::testing::ValuesIn(DriveFiles()),
	[](const ::testing::TestParamInfo<std::string>& info) {
		std::string name = info.param.substr(0, info.param.size() - 9);
		std::replace(name.begin(), name.end(), '-', '_');
		return name;
	});

}	// namespace

}  // namespace tool_drive_test
