// tests/scripting/qe_gui_test.cpp: runs the Lua test files of lua/gui/, which
// check module QE.GUI, in a fresh host on the offscreen display. The file and
// alert dialogs answer through their test stand-ins; the helpers below let
// a file draw into a small target, look at views and drive modal runs.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tolua++.h>

#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_pixelbuffer.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "scripting/luahost.h"
#include "scripting/qe_simpledialog.h"
#include "tests/scripting/lua_fixture.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace qe_gui_test {

namespace {

// What the stand-ins answer next and what they were asked last.
struct StandIns {
	bool fileAnswers = false;
	std::string filePath;
	std::string fileTitle;
	bool fileSave = false;
	int fileDialogs = 0;
	int alertAnswer = 0;
	int alerts = 0;
	int alertKind = -1;
	std::vector<std::string> alertTexts;	// the six texts, "<nil>" for null
};
StandIns sAsked;

bool
AnswerFileDialog(QE_Wnd*, const char* title, bool save, const char*, const char*,
	const char*, const char*, QE_Path& chosen)
{
	sAsked.fileDialogs++;
	sAsked.fileTitle = title != nullptr ? title : "<nil>";
	sAsked.fileSave = save;
	if (!sAsked.fileAnswers)
		return false;
	chosen.Set(sAsked.filePath.c_str());
	return true;
}

int
AnswerAlert(QE_Wnd*, int kind, const char* line1, const char* line2, const char* line3,
	const char* button1, const char* button2, const char* button3)
{
	sAsked.alerts++;
	sAsked.alertKind = kind;
	sAsked.alertTexts.clear();
	for (const char* text : {line1, line2, line3, button1, button2, button3})
		sAsked.alertTexts.push_back(text != nullptr ? text : "<nil>");
	return sAsked.alertAnswer;
}

QE_PixelBuffer* sTarget = nullptr;
QE_Graphics* sGraphics = nullptr;
ModalDriver* sDriver = nullptr;
std::vector<std::function<bool()>> sSteps;

// answer_file(path): the next file dialogs choose the path; nil cancels them.
int
LuaAnswerFile(lua_State* state)
{
	sAsked.fileAnswers = !lua_isnil(state, 1);
	sAsked.filePath = sAsked.fileAnswers ? lua_tostring(state, 1) : "";
	return 0;
}

// file_asked(): count, title, save
int
LuaFileAsked(lua_State* state)
{
	lua_pushnumber(state, sAsked.fileDialogs);
	lua_pushstring(state, sAsked.fileTitle.c_str());
	lua_pushboolean(state, sAsked.fileSave);
	return 3;
}

// answer_alert(n): the next alerts answer button n.
int
LuaAnswerAlert(lua_State* state)
{
	sAsked.alertAnswer = int(lua_tonumber(state, 1));
	return 0;
}

// alert_asked(): count, kind, { the six texts }
int
LuaAlertAsked(lua_State* state)
{
	lua_pushnumber(state, sAsked.alerts);
	lua_pushnumber(state, sAsked.alertKind);
	lua_newtable(state);
	for (size_t i = 0; i < sAsked.alertTexts.size(); i++) {
		lua_pushstring(state, sAsked.alertTexts[i].c_str());
		lua_rawseti(state, -2, int(i) + 1);
	}
	return 3;
}

// test_graphics(): a drawing context on a 64 x 48 target cleared to white.
int
LuaTestGraphics(lua_State* state)
{
	tolua_pushusertype(state, sGraphics, "QE_Graphics");
	return 1;
}

// pixel(x, y): r, g, b, a of the target.
int
LuaPixel(lua_State* state)
{
	rgb_color c = sGraphics->GetPixel(int(lua_tonumber(state, 1)), int(lua_tonumber(state, 2)));
	lua_pushnumber(state, c.r);
	lua_pushnumber(state, c.g);
	lua_pushnumber(state, c.b);
	lua_pushnumber(state, c.a);
	return 4;
}

QE_View*
ViewArg(lua_State* state)
{
	return static_cast<QE_View*>(tolua_tousertype(state, 1, nullptr));
}

// frame(view): left, top, right, bottom in its parent.
int
LuaFrame(lua_State* state)
{
	QE_View* view = ViewArg(state);
	if (view == nullptr)
		return 0;
	QE_Rect frame = view->Frame();
	lua_pushnumber(state, frame.left);
	lua_pushnumber(state, frame.top);
	lua_pushnumber(state, frame.right);
	lua_pushnumber(state, frame.bottom);
	return 4;
}

// preferred(view): the preferred width and height.
int
LuaPreferred(lua_State* state)
{
	QE_View* view = ViewArg(state);
	if (view == nullptr)
		return 0;
	QE_Point size = view->PreferredSize();
	lua_pushnumber(state, size.x);
	lua_pushnumber(state, size.y);
	return 2;
}

// parent(view): the view it was added to, as a plain view handle.
int
LuaParent(lua_State* state)
{
	QE_View* view = ViewArg(state);
	if (view == nullptr || view->Parent() == nullptr)
		return 0;
	tolua_pushusertype(state, view->Parent(), "QE_View");
	return 1;
}

// wheel(view, distance, modifiers): the mouse wheel over the view.
int
LuaWheel(lua_State* state)
{
	QE_View* view = ViewArg(state);
	if (view == nullptr)
		return 0;
	QE_Message none;
	view->RouteMouseWheel(float(lua_tonumber(state, 2)), 1, 1, int(lua_tonumber(state, 3)), none);
	return 0;
}

// close_window(title): the close box of the shown window with that title,
// and the events it makes delivered; false when there is no such window.
int
LuaCloseWindow(lua_State* state)
{
	Uint32 id = WindowIdByTitle(luaL_checkstring(state, 1));
	if (id != 0) {
		PushHostClose(id);
		DeliverPendingEvents();
	}
	lua_pushboolean(state, id != 0);
	return 1;
}

// window_shown(title)
int
LuaWindowShown(lua_State* state)
{
	DeliverPendingEvents();
	lua_pushboolean(state, WindowIdByTitle(luaL_checkstring(state, 1)) != 0);
	return 1;
}

// children(view): how many views were added to it.
int
LuaChildren(lua_State* state)
{
	QE_View* view = ViewArg(state);
	lua_pushnumber(state, view != nullptr ? view->CountChildren() : 0);
	return 1;
}

// click(view): a press and release of the left button inside the view.
int
LuaClick(lua_State* state)
{
	QE_View* view = ViewArg(state);
	if (view == nullptr)
		return 0;
	QE_Message none;
	view->RouteMouseDown(1, 1, MOUSE_LEFT, 0, none);
	view->RouteMouseUp(1, 1, MOUSE_LEFT, 0, none);
	return 0;
}

// type_key(view, key): the key as the focused view gets it; a one-character
// text is that character's code.
int
LuaTypeKey(lua_State* state)
{
	QE_View* view = ViewArg(state);
	if (view == nullptr)
		return 0;
	int key = lua_type(state, 2) == LUA_TSTRING
		? static_cast<unsigned char>(lua_tostring(state, 2)[0]) : int(lua_tonumber(state, 2));
	view->KeyDown(key, 0);
	return 0;
}

// shown_text(view): the text a static or dynamic text shows.
int
LuaShownText(lua_State* state)
{
	QE_View* view = ViewArg(state);
	if (QE_DynamicText* dynamic = dynamic_cast<QE_DynamicText*>(view)) {
		lua_pushstring(state, dynamic->Value());
		return 1;
	}
	if (QE_StaticText* label = dynamic_cast<QE_StaticText*>(view)) {
		lua_pushstring(state, label->Value());
		return 1;
	}
	return 0;
}

// lay_out(dialog): the dialog's layout pass, as before it is shown.
int
LuaLayOut(lua_State* state)
{
	QE_SimpleDialog* dialog = static_cast<QE_SimpleDialog*>(tolua_tousertype(state, 1, nullptr));
	if (dialog != nullptr)
		dialog->Layout();
	return 0;
}

// beeps(): how many system sounds were played since the file started.
int
LuaBeeps(lua_State* state)
{
	lua_pushnumber(state, double(sPlayedSounds.size()));
	return 1;
}

int
LuaLiveDialogs(lua_State* state)
{
	lua_pushnumber(state, QE_SimpleDialog::CountLive());
	return 1;
}

int
LuaModalLoops(lua_State* state)
{
	lua_pushnumber(state, QE_Wnd::ModalLoopsRunning());
	return 1;
}

SDL_Keycode
KeyCodeOf(const std::string& name)
{
	if (name == "return")
		return SDLK_RETURN;
	if (name == "escape")
		return SDLK_ESCAPE;
	if (name == "tab")
		return SDLK_TAB;
	return SDLK_UNKNOWN;
}

// in_modal(title, step, ...): played inside the next modal run (in place of
// steps given before), each when a window of that title is shown: "return", "escape", "tab", or "text:abc".
int
LuaInModal(lua_State* state)
{
	std::string title = luaL_checkstring(state, 1);
	sSteps.clear();
	for (int i = 2; i <= lua_gettop(state); i++) {
		std::string step = luaL_checkstring(state, i);
		sSteps.push_back([title, step] {
			Uint32 id = WindowIdByTitle(title.c_str());
			if (id == 0)
				return false;
			if (step.compare(0, 5, "text:") == 0)
				PushHostText(id, step.c_str() + 5);
			else
				PushHostKey(id, KeyCodeOf(step));
			return true;
		});
	}
	sDriver->Start(sSteps);
	return 0;
}

// modal_overran(): true when a modal run outlived its steps and was ended
// by the driver; the steps are used up either way.
int
LuaModalOverran(lua_State* state)
{
	lua_pushboolean(state, sDriver->Overran());
	sDriver->Stop();
	sSteps.clear();
	return 1;
}

std::vector<std::string>
GuiTestFiles()
{
	std::vector<std::string> names;
	for (const auto& entry : std::filesystem::directory_iterator(VANU_LUA_TEST_DIR "/gui")) {
		std::string name = entry.path().filename().string();
		if (name.size() > 9 && name.compare(name.size() - 9, 9, "_test.lua") == 0)
			names.push_back(name);
	}
	std::sort(names.begin(), names.end());
	return names;
}

class ClockWnd : public QE_Wnd {
public:
	ClockWnd() : QE_Wnd("qe gui test owner", QE_Rect(100, 100, 299, 199), false,
		WND_APPLICATION, nullptr) {}
};

class GuiFile : public LuaFixture, public ::testing::WithParamInterface<std::string> {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		LuaFixture::SetUp();
		sAsked = StandIns();
		fPreviousFileAnswerer = SetFileDialogAnswerer(AnswerFileDialog);
		fPreviousAlertAnswerer = SetAlertAnswerer(AnswerAlert);
		fTarget.Allocate(64, 48, 32);
		sTarget = &fTarget;
		fGraphics.SetBitmap(fTarget.Bitmap());
		fGraphics.Clear(255, 255, 255, 255);
		sGraphics = &fGraphics;
		fOwner = new ClockWnd();
		fOwner->Show();
		SetScriptWindow(fOwner);
		fDriver = std::make_unique<ModalDriver>(fOwner);
		sDriver = fDriver.get();
		lua_State* state = fHost->State();
		const luaL_Reg helpers[] = {
			{"answer_file", LuaAnswerFile}, {"file_asked", LuaFileAsked},
			{"answer_alert", LuaAnswerAlert}, {"alert_asked", LuaAlertAsked},
			{"test_graphics", LuaTestGraphics}, {"pixel", LuaPixel},
			{"frame", LuaFrame}, {"preferred", LuaPreferred}, {"parent", LuaParent},
			{"click", LuaClick}, {"wheel", LuaWheel},
			{"close_window", LuaCloseWindow}, {"window_shown", LuaWindowShown}, {"children", LuaChildren}, {"lay_out", LuaLayOut}, {"shown_text", LuaShownText}, {"type_key", LuaTypeKey}, {"beeps", LuaBeeps},
			{"live_dialogs", LuaLiveDialogs}, {"modal_loops", LuaModalLoops},
			{"in_modal", LuaInModal}, {"modal_overran", LuaModalOverran},
		};
		for (const luaL_Reg& helper : helpers)
			lua_register(state, helper.name, helper.func);
	}

	void TearDown() override
	{
		if (fOwner == nullptr)
			return;
		fDriver.reset();
		sDriver = nullptr;
		sSteps.clear();
		LuaFixture::TearDown();
		SetScriptWindow(nullptr);
		fOwner->Destroy();
		fOwner = nullptr;
		sGraphics = nullptr;
		sTarget = nullptr;
		SetFileDialogAnswerer(fPreviousFileAnswerer);
		SetAlertAnswerer(fPreviousAlertAnswerer);
		StopModalDisplay();
	}

	QE_App fApp{"QEGuiTest", "1.0", false};
	QE_PixelBuffer fTarget;
	QE_Graphics fGraphics;
	ClockWnd* fOwner = nullptr;	// destroyed by TearDown
	std::unique_ptr<ModalDriver> fDriver;
	QE_FileDialogAnswerer fPreviousFileAnswerer = nullptr;
	QE_AlertAnswerer fPreviousAlertAnswerer = nullptr;
};

TEST_P(GuiFile, RunsWithoutFailures)
{
	std::string path = std::string(VANU_LUA_TEST_DIR) + "/gui/" + GetParam();
	ASSERT_EQ(0, fHost->RunFile(path.c_str())) << "the file did not run to its end: "
		<< (ConsoleLines().empty() ? std::string() : ConsoleLines().back().text);
	lua_State* state = fHost->State();
	lua_getglobal(state, "test_failures");
	int count = int(lua_objlen(state, -1));
	for (int i = 1; i <= count; i++) {
		lua_rawgeti(state, -1, i);
		ADD_FAILURE() << GetParam() << ": " << lua_tostring(state, -1);
		lua_pop(state, 1);
	}
	lua_pop(state, 1);
}

INSTANTIATE_TEST_SUITE_P(GuiFiles, GuiFile, ::testing::ValuesIn(GuiTestFiles()),
	[](const ::testing::TestParamInfo<std::string>& info) {
		std::string name = info.param.substr(0, info.param.size() - 9);
		std::replace(name.begin(), name.end(), '-', '_');
		return name;
	});

}	// namespace

}  // namespace qe_gui_test
