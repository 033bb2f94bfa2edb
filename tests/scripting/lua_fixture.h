// tests/scripting/lua_fixture.h: a LuaHost with module QE in a fresh state on
// the offscreen display, with the console's lines readable from C++ and from
// the Lua test files (console_lines, close_console), and the test support of
// lua/support.lua loaded.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_startup.h"
#include "scripting/luaconsole.h"
#include "scripting/bindings/vanu_module.h"
#include "scripting/luahost.h"

#ifndef VANU_LUA_TEST_DIR
#define VANU_LUA_TEST_DIR "tests/scripting/lua"
#endif

namespace {

// Gives each test its own Lua host and undoes the toolkit setup afterwards. Console text is read
// as a snapshot: ConsoleLines copies text and colour out of the window, and LuaConsoleLines turns
// the same copy into Lua tables, so C++ and Lua checks see the same lines. A derived fixture calls
// the base SetUp before it uses fHost, and keeps objects that Lua still refers to until the base
// TearDown has destroyed the host.
struct ShownLine {
	std::string text;
	rgb_color color;
};

inline std::vector<ShownLine>
ConsoleLines()
{
	std::vector<ShownLine> lines;
	LuaConsole* console = TheLuaConsole();
	// A closed console and one without lines both give an empty list; tests that must tell them
	// apart ask TheLuaConsole().
	if (console == nullptr || console->LineView() == nullptr)
		return lines;
	for (int i = 0; i < console->LineView()->CountLines(); i++) {
		const LuaConsoleLine* line = console->LineView()->LineAt(i);
		lines.push_back(ShownLine{line->fText.CStr(), line->fColor});
	}
	return lines;
}

inline bool
SameColor(const rgb_color& a, int r, int g, int b, int alpha)
{
	return a.r == r && a.g == g && a.b == b && a.a == alpha;
}

// console_lines(): { {text=, r=, g=, b=, a=}, ... }, oldest first.
inline int
LuaConsoleLines(lua_State* state)
{
	std::vector<ShownLine> lines = ConsoleLines();
	lua_newtable(state);
	for (size_t i = 0; i < lines.size(); i++) {
		lua_newtable(state);
		lua_pushstring(state, lines[i].text.c_str());
		lua_setfield(state, -2, "text");
		const rgb_color& c = lines[i].color;
		lua_pushnumber(state, c.r);
		lua_setfield(state, -2, "r");
		lua_pushnumber(state, c.g);
		lua_setfield(state, -2, "g");
		lua_pushnumber(state, c.b);
		lua_setfield(state, -2, "b");
		lua_pushnumber(state, c.a);
		lua_setfield(state, -2, "a");
		// Pops the row, leaving the outer table on top for the next turn; Lua arrays start at 1,
		// so lines[0] lands at key 1.
		lua_rawseti(state, -2, int(i) + 1);
	}
	return 1;
}

inline int
LuaCloseConsole(lua_State* /*state*/)
{
	CloseLuaConsole();
	return 0;
}

class LuaFixture : public ::testing::Test {
protected:
	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		fCursorsWereDisabled = gCursorsDisabled;
		gCursorsDisabled = true;
		CreateToolkitFonts();
		ResetColorScheme();
		fHost = std::make_unique<LuaHost>();
		fHost->OpenToolkitModules();
		OpenVanuModule(fHost->State());
		lua_State* state = fHost->State();
		lua_register(state, "console_lines", LuaConsoleLines);
		lua_register(state, "close_console", LuaCloseConsole);
		// Runs last because the script may use the functions registered above. A failure here
		// skips the test body, but TearDown still runs.
		ASSERT_EQ(0, fHost->RunFile(VANU_LUA_TEST_DIR "/support.lua"));
	}

	void TearDown() override
	{
		CloseLuaConsole();
		// The host goes before the fonts, so finalizers run by the closing state still find them.
		fHost.reset();
		DeleteToolkitFonts();
		gCursorsDisabled = fCursorsWereDisabled;
	}

	int Top() { return lua_gettop(fHost->State()); }
	int Run(const char* text) { return fHost->RunString(text, "test"); }

	std::unique_ptr<LuaHost> fHost;
	bool fCursorsWereDisabled = false;
};

}	// namespace
