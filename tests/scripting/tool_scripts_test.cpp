// The shipped tool scripts driven as a user drives them: each Lua file of
// tools/ runs against a document with one vector layer shown in a real
// editing view, whose mouse presses, moves and releases reach the current
// tool through the program's tool host and the view's own MouseEvent, and
// whose keys reach the tool's OnKeyDown as a KeyEvent. A file passes when it
// runs to its end without a failed check and nothing reached the console.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tolua++.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/vanu_app_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_view.h"
#include "core/qe_blendtables.h"
#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "render/layerrenderer.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"
#include "tests/support/message_log.h"
#include "tests/support/script_manager_fixture.h"

namespace tool_scripts_test {
namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

std::vector<std::string>
ToolTestFiles()
{
	std::vector<std::string> names;
	for (const auto& entry : std::filesystem::directory_iterator(VANU_TOOL_TEST_DIR)) {
		std::string name = entry.path().filename().string();
		if (name.size() > 9 && name.compare(name.size() - 9, 9, "_test.lua") == 0)
			names.push_back(name);
	}
	std::sort(names.begin(), names.end());
	return names;
}

class ToolFile;
ToolFile* sFixture = nullptr;

class ToolFile : public ScriptManagerFixture, public ::testing::WithParamInterface<std::string> {
public:
	// The pixel of the view where a position of the current layer shows:
	// the inverse of the view's own conversion, which is affine.
	QE_Point PixelOf(float x, float y)
	{
		QE_Vector2 o = fView->Point2Vec(QE_Point(0, 0), nullptr);
		QE_Vector2 ex = fView->Point2Vec(QE_Point(100, 0), nullptr) - o;
		QE_Vector2 ey = fView->Point2Vec(QE_Point(0, 100), nullptr) - o;
		float det = ex.x * ey.y - ex.y * ey.x;
		float dx = x - o.x, dy = y - o.y;
		float u = (dx * ey.y - dy * ey.x) / det;
		float v = (ex.x * dy - ex.y * dx) / det;
		return QE_Point(int(std::lround(u * 100.0f)), int(std::lround(v * 100.0f)));
	}

	static int Modifiers(lua_State* state, int index)
	{
		if (!lua_isstring(state, index))
			return 0;
		std::string text = lua_tostring(state, index);
		int modifiers = 0;
		if (text.find("shift") != std::string::npos)
			modifiers |= MOD_SHIFT;
		if (text.find("ctrl") != std::string::npos)
			modifiers |= MOD_CTRL;
		if (text.find("alt") != std::string::npos)
			modifiers |= MOD_ALT;
		return modifiers;
	}

	// use(name): the tool becomes the view's and the document's current tool.
	static int Use(lua_State* state)
	{
		const char* name = luaL_checkstring(state, 1);
		ScriptManager& manager = *sFixture->fManager;
		for (int i = 0; i < manager.CountToolScripts(); i++) {
			ToolScript* tool = manager.ToolScriptAt(i);
			if (tool->fScriptName == name) {
				sFixture->fView->SetTool(tool);
				sFixture->fDoc.fToolName = name;
				return 0;
			}
		}
		return luaL_error(state, "use: no tool %s", name);
	}

	// press, drag, release (x, y, modifiers): the left button at the
	// layer position (x, y); modifiers a text naming shift, ctrl and alt.
	static int Mouse(lua_State* state, int kind)
	{
		QE_Point pixel = sFixture->PixelOf(float(luaL_checknumber(state, 1)),
			float(luaL_checknumber(state, 2)));
		int modifiers = Modifiers(state, 3);
		QE_Message message;
		VanuView* view = sFixture->fView;
		if (kind == 0)
			view->MouseDown(pixel.x, pixel.y, MOUSE_LEFT, modifiers, message);
		else if (kind == 1)
			view->MouseMoved(pixel.x, pixel.y, modifiers, message);
		else
			view->MouseUp(pixel.x, pixel.y, MOUSE_LEFT, modifiers, message);
		return 0;
	}
	static int Press(lua_State* state) { return Mouse(state, 0); }
	static int Drag(lua_State* state) { return Mouse(state, 1); }
	static int Release(lua_State* state) { return Mouse(state, 2); }

	// key(code, modifiers): the key reaches the current tool's OnKeyDown, as
	// the document view hands on a key it does not take itself.
	static int Key(lua_State* state)
	{
		VanuKeyInput input;
		input.view = sFixture->fView;
		input.keyCode = int(luaL_checknumber(state, 1));
		int modifiers = Modifiers(state, 2);
		input.shiftKey = (modifiers & MOD_SHIFT) != 0;
		input.ctrlKey = (modifiers & MOD_CTRL) != 0;
		input.altKey = (modifiers & MOD_ALT) != 0;
		if (ToolHost() != nullptr && sFixture->fView->Tool() != nullptr)
			ToolHost()->OnKeyDown(sFixture->fView->Tool(), &sFixture->fDoc, sFixture->fView,
				input);
		return 0;
	}

	// undo(): Ctrl+Z; true when there was a step. can_undo().
	static int Undo(lua_State* state)
	{
		bool could = sFixture->fDoc.CanUndo();
		sFixture->fDoc.Undo();
		lua_pushboolean(state, could);
		return 1;
	}
	static int CanUndo(lua_State* state)
	{
		lua_pushboolean(state, sFixture->fDoc.CanUndo());
		return 1;
	}
	// clear_undo(): the history emptied, as opening a document leaves it.
	static int ClearUndo(lua_State* /*state*/)
	{
		sFixture->fDoc.PrepUndo(nullptr);
		return 0;
	}

	// set_frame(frame): the document goes to the frame.
	static int SetFrame(lua_State* state)
	{
		sFixture->fDoc.SetCurFrame(int(luaL_checknumber(state, 1)));
		return 0;
	}

	// si(): a script interface for the document and the view, as a tool gets.
	static int Si(lua_State* state)
	{
		sFixture->fInterfaces.push_back(std::make_unique<ScriptInterface>(&sFixture->fDoc,
			sFixture->fView));
		tolua_pushusertype(state, sFixture->fInterfaces.back().get(), "ScriptInterface");
		return 1;
	}

	// in_bone_layer(): the vector layer moves into a new bone layer.
	static int InBoneLayer(lua_State* /*state*/)
	{
		VanuDoc& doc = sFixture->fDoc;
		BoneLayer* bones = new BoneLayer();
		doc.RemoveLayer(sFixture->fLayer);
		bones->AddLayer(sFixture->fLayer);
		doc.AddLayer(bones);
		doc.SetCurrentLayer(sFixture->fLayer);
		return 0;
	}

	// sent(): the messages the scripts sent to the script window, oldest
	// first; forget() clears them.
	static int Sent(lua_State* state)
	{
		lua_newtable(state);
		const std::vector<int>& received = sFixture->fSpy->fReceived;
		for (size_t i = 0; i < received.size(); i++) {
			lua_pushnumber(state, received[i]);
			lua_rawseti(state, -2, int(i) + 1);
		}
		return 1;
	}
	static int Forget(lua_State* /*state*/)
	{
		sFixture->fSpy->fReceived.clear();
		return 0;
	}

protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		BuildBlendTables();
		InstallLayerRenderer();
		fSavedPrefs = VanuPreferences();
		fSavedOptions = ViewOptions();
		fOriginalToolHost = ToolHost();
		fOriginalScriptHost = ScriptHost();
		InstallScriptingHosts();
		fManager->SetScriptsFolder(VANU_SCRIPTS_DIR);
		fManager->ReloadScripts();

		fLayer = new MeshLayer();
		fLayer->SetName("Layer 1");
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		fDoc.SetAllow3D(false);
		fDoc.SetEndFrame(48);
		fRoot = AddLoggedRoot(&fScreen, kWidth, kHeight);
		fView = new VanuView(QE_Rect(0, 0, kWidth - 1, kHeight - 1), &fDoc,
			FOLLOW_LEFT | FOLLOW_TOP, true);
		fRoot->AddChild(fView);
		fView->Draw();	// fits the frame

		sFixture = this;
		lua_State* state = fManager->State();
		lua_register(state, "use", Use);
		lua_register(state, "press", Press);
		lua_register(state, "drag", Drag);
		lua_register(state, "release", Release);
		lua_register(state, "key", Key);
		lua_register(state, "undo", Undo);
		lua_register(state, "can_undo", CanUndo);
		lua_register(state, "clear_undo", ClearUndo);
		lua_register(state, "set_frame", SetFrame);
		lua_register(state, "si", Si);
		lua_register(state, "in_bone_layer", InBoneLayer);
		lua_register(state, "sent", Sent);
		lua_register(state, "forget", Forget);
		tolua_pushusertype(state, &fDoc, "VanuDoc");
		lua_setglobal(state, "doc");
		ASSERT_EQ(0, fManager->RunFile(VANU_LUA_TEST_DIR "/support.lua"));
		ASSERT_EQ(0, fManager->RunFile(VANU_TOOL_TEST_DIR "/tool_support.lua"));
	}

	void TearDown() override
	{
		fManager.reset();	// the state goes before the objects its handles name
		fInterfaces.clear();
		sFixture = nullptr;
		RemoveScriptingHosts();
		SetToolHost(fOriginalToolHost);
		SetScriptHost(fOriginalScriptHost);
		VanuPreferences() = fSavedPrefs;
		ViewOptions() = fSavedOptions;
		ScriptManagerFixture::TearDown();
	}

	VanuPrefs fSavedPrefs;
	VanuOptions fSavedOptions;
	VanuToolHost* fOriginalToolHost = nullptr;
	VanuScriptHost* fOriginalScriptHost = nullptr;
	MeshLayer* fLayer = nullptr;	// owned by the document
	QE_Layer fScreen{FOLLOW_LEFT | FOLLOW_TOP};
	MessageLog* fRoot = nullptr;	// owned by fScreen
	VanuView* fView = nullptr;		// owned by fRoot
	std::vector<std::unique_ptr<ScriptInterface>> fInterfaces;
};

TEST_P(ToolFile, RunsWithoutFailures)
{
	std::string path = std::string(VANU_TOOL_TEST_DIR) + "/" + GetParam();
	// The console keeps its last lines from earlier files.
	size_t earlier = ConsoleTexts().size();
	EXPECT_EQ(0, fManager->RunFile(path.c_str())) << "the file did not run to its end";
	lua_State* state = fManager->State();
	lua_getglobal(state, "test_failures");
	int count = int(lua_objlen(state, -1));
	for (int i = 1; i <= count; i++) {
		lua_rawgeti(state, -1, i);
		ADD_FAILURE() << GetParam() << ": " << lua_tostring(state, -1);
		lua_pop(state, 1);
	}
	lua_pop(state, 1);
	std::vector<std::string> lines = ConsoleTexts();
	lines.erase(lines.begin(), lines.begin() + long(std::min(earlier, lines.size())));
	EXPECT_EQ(std::vector<std::string>(), lines);
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolFile, ::testing::ValuesIn(ToolTestFiles()),
	[](const ::testing::TestParamInfo<std::string>& info) {
		return info.param.substr(0, info.param.size() - 9);
	});

}	// namespace
}	// namespace tool_scripts_test
