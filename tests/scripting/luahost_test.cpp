// tests/scripting/luahost_test.cpp: the call protocol, print and "_ALERT",
// RunFile and CopyGlobal, and the depth limit of nested calls.
#include "scripting/luahost.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "lib_vanu/vanu_seams.h"
#include "tests/scripting/lua_fixture.h"

namespace luahost_test {

namespace {

// Exercises a script host from the outside: a test defines Lua functions with Run, opens a call
// with BeginFunctionCall or BeginMethodCall, pushes numbers, and ends it with Call, CallBool or
// CallString. Many tests note the Lua stack top first and compare it afterwards, since a call has
// to leave the stack as it found it. Errors and printed text are read back as coloured console
// lines. The last tests cover nested calls, saved stack tops, garbage collection and the list of
// hosts.
class LuaHostTest : public LuaFixture {};

TEST_F(LuaHostTest, MissingTableOrFunctionIsSilentAndKeepsTheStack)
{
	ASSERT_EQ(0, Run("Tool = {} function Plain() end Number = 5"));
	struct Case { const char* table; const char* function; };
	// Three ways to miss: the table lacks the function, the table is nil, and the global is a
	// number that cannot be indexed as a tool. A refused begin leaves no saved top behind, so no
	// Call may follow it.
	for (const Case& c : {Case{"Tool", "OnMouseDown"}, Case{"NoSuchTool", "Run"},
			Case{"Number", "Run"}}) {
		int top = Top();
		EXPECT_EQ(SCRIPT_NOT_FOUND, fHost->BeginMethodCall(c.table, c.function)) << c.table;
		EXPECT_EQ(top, Top()) << c.table;
		EXPECT_EQ(0, fHost->SavedCount());
	}
	int top = Top();
	// Tool exists but is a table, so having a global of that name is not enough for a function
	// call.
	EXPECT_EQ(SCRIPT_NOT_FOUND, fHost->BeginFunctionCall("Tool"));
	EXPECT_EQ(top, Top());
	EXPECT_TRUE(ConsoleLines().empty());
}

TEST_F(LuaHostTest, MethodCallPassesSelfAndNumbers)
{
	ASSERT_EQ(0, Run("Tool = {} function Tool:Sum(a, b) self.got = a + b return tostring(a + b) end"));
	int top = Top();
	ASSERT_EQ(0, fHost->BeginMethodCall("Tool", "Sum"));
	// The count is 1 before anything is pushed because self is already the first argument; the two
	// numbers make it 3.
	EXPECT_EQ(1, fHost->ArgCount());
	fHost->PushNumber(2);
	fHost->PushNumber(40);
	EXPECT_EQ(3, fHost->ArgCount());
	QE_String text;
	EXPECT_EQ(0, fHost->CallString(text));
	EXPECT_STREQ("42", text.CStr());
	EXPECT_EQ(top, Top());
	QE_String got;
	// The function also stored the sum in self.got. Reading it through the global Tool shows that
	// self was that very table and not a copy.
	ASSERT_EQ(0, Run("GotSum = Tool.got"));
	EXPECT_EQ(0, fHost->GetGlobalString("GotSum", got));
	EXPECT_STREQ("42", got.CStr());
}

TEST_F(LuaHostTest, UserdataTableWithMetatableFunction)
{
	// Tool is now a Vector2 object whose Mag is found through its metatable. With 3 and 4 the
	// length is the root of 9 + 16, so 5.
	ASSERT_EQ(0, Run("Tool = QE.Vector2:new_local() Tool:Set(3, 4)"));
	int top = Top();
	ASSERT_EQ(0, fHost->BeginMethodCall("Tool", "Mag"));
	QE_String text;
	EXPECT_EQ(0, fHost->CallString(text));
	EXPECT_STREQ("5", text.CStr());
	EXPECT_EQ(top, Top());
}

// One row drives two calls of the same function. The two out values show that a refused result
// leaves the caller's variable as it was.
struct ResultCase {
	const char* body;	// the function's body
	int boolStatus;
	bool boolOut;		// out after CallBool (starts as true)
	int stringStatus;
	const char* stringOut;	// out after CallString (starts as "unset")
};

class LuaHostResults : public LuaFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(LuaHostResults, CallBoolAndCallString)
{
	const ResultCase& c = GetParam();
	// The body is wrapped in a function, so the empty body gives one that returns nothing.
	ASSERT_EQ(0, Run((std::string("function F() ") + c.body + " end").c_str()));
	int top = Top();
	bool flag = true;
	ASSERT_EQ(0, fHost->BeginFunctionCall("F"));
	EXPECT_EQ(c.boolStatus, fHost->CallBool(flag));
	EXPECT_EQ(c.boolOut, flag);
	QE_String text("unset");
	ASSERT_EQ(0, fHost->BeginFunctionCall("F"));
	EXPECT_EQ(c.stringStatus, fHost->CallString(text));
	EXPECT_STREQ(c.stringOut, text.CStr());
	EXPECT_EQ(top, Top());
	EXPECT_EQ(0, fHost->SavedCount());
}

// CallBool accepts booleans only: even 1 is refused. CallString accepts strings and numbers but
// not booleans. A missing result and a raised error give the same status, so a caller cannot tell
// them apart by it.
INSTANTIATE_TEST_SUITE_P(Results, LuaHostResults, ::testing::Values(
	ResultCase{"return false", 0, false, SCRIPT_BAD_RESULT, "unset"},
	ResultCase{"return 1", SCRIPT_BAD_RESULT, true, 0, "1"},
	ResultCase{"return 5", SCRIPT_BAD_RESULT, true, 0, "5"},
	ResultCase{"return 'text'", SCRIPT_BAD_RESULT, true, 0, "text"},
	ResultCase{"", SCRIPT_BAD_RESULT, true, SCRIPT_BAD_RESULT, "unset"},
	ResultCase{"error('broken')", SCRIPT_BAD_RESULT, true, SCRIPT_BAD_RESULT, "unset"}));

TEST_F(LuaHostTest, ErrorsReachTheConsoleInDarkRedWithPosition)
{
	ASSERT_EQ(0, fHost->RunString("function F()\n error('broken')\nend", "tool.lua"));
	bool flag = false;
	ASSERT_EQ(0, fHost->BeginFunctionCall("F"));
	EXPECT_EQ(SCRIPT_BAD_RESULT, fHost->CallBool(flag));
	std::vector<ShownLine> lines = ConsoleLines();
	ASSERT_EQ(1u, lines.size());
	EXPECT_EQ("[string \"tool.lua\"]:2: broken", lines[0].text);
	EXPECT_TRUE(SameColor(lines[0].color, 128, 0, 0, 255));
}

TEST_F(LuaHostTest, ReplacedAlertMeansErrorsAreNotPrinted)
{
	// A number in _ALERT cannot be called, so the error of F finds no way to the console.
	ASSERT_EQ(0, Run("_ALERT = 7 function F() error('quiet') end"));
	ASSERT_EQ(0, fHost->BeginFunctionCall("F"));
	fHost->Call();
	EXPECT_TRUE(ConsoleLines().empty());
}

TEST_F(LuaHostTest, FailingAlertGoesToStandardErrorAndTheProgramGoesOn)
{
	// Here the alert handler itself raises an error, so both the original message and the
	// handler's own have to turn up on standard error.
	ASSERT_EQ(0, Run("function _ALERT(m) error('alert broke') end function F() error('first') end"));
	int top = Top();
	testing::internal::CaptureStderr();
	ASSERT_EQ(0, fHost->BeginFunctionCall("F"));
	fHost->Call();
	// A second failure, this time through RunString, shows that the host still works and still
	// falls back after the first one.
	EXPECT_EQ(SCRIPT_FAILED, fHost->RunString("error('second')", "chunk"));
	std::string stderrText = testing::internal::GetCapturedStderr();
	EXPECT_NE(std::string::npos, stderrText.find("first")) << stderrText;
	EXPECT_NE(std::string::npos, stderrText.find("alert broke")) << stderrText;
	EXPECT_NE(std::string::npos, stderrText.find("second")) << stderrText;
	EXPECT_EQ(top, Top());
}

TEST_F(LuaHostTest, PrintJoinsStringsAndNumbersWithTabs)
{
	// Arguments that are neither strings nor numbers are skipped without a tab, while a text
	// argument gets a tab before it unless it is the first argument. So true vanishes between 1
	// and 'b', but 'a' after nil still starts with a tab. An empty print makes an empty line.
	ASSERT_EQ(0, Run("print('a', 1, true, 'b') print() print(nil, 'a') print(1.5, {}, 'x')"));
	std::vector<ShownLine> lines = ConsoleLines();
	ASSERT_EQ(4u, lines.size());
	EXPECT_EQ("a\t1\tb", lines[0].text);
	EXPECT_EQ("", lines[1].text);
	EXPECT_EQ("\ta", lines[2].text);
	EXPECT_EQ("1.5\tx", lines[3].text);
	EXPECT_TRUE(SameColor(lines[0].color, Text.r, Text.g, Text.b, Text.a));
	EXPECT_TRUE(SameColor(lines[0].color, 0, 0, 0, 255));
}

TEST_F(LuaHostTest, AlertPrintsEachTextArgumentAsItsOwnEntry)
{
	// Four entries come from four arguments by two effects that cancel out: false is skipped, and
	// the line break splits the last text in two.
	ASSERT_EQ(0, Run("_ALERT('one', 2, false, 'three\\nfour')"));
	std::vector<ShownLine> lines = ConsoleLines();
	ASSERT_EQ(4u, lines.size());
	EXPECT_EQ("one", lines[0].text);
	EXPECT_EQ("2", lines[1].text);
	EXPECT_EQ("three", lines[2].text);
	EXPECT_EQ("four", lines[3].text);
	for (const ShownLine& line : lines)
		EXPECT_TRUE(SameColor(line.color, 128, 0, 0, 255)) << line.text;
}

TEST_F(LuaHostTest, ReportScriptErrorIsRed)
{
	ReportScriptError("M_Mesh:Point - out of range");
	std::vector<ShownLine> lines = ConsoleLines();
	ASSERT_EQ(1u, lines.size());
	EXPECT_EQ("M_Mesh:Point - out of range", lines[0].text);
	EXPECT_TRUE(SameColor(lines[0].color, 255, 0, 0, 255));
}

TEST_F(LuaHostTest, RunFileReportsLoadAndRunErrors)
{
	std::string folder = std::string(VANU_LUA_TEST_DIR);
	int top = Top();
	// The three failures are a file that cannot be opened, one that does not compile and one that
	// stops while running. The fourth file succeeds, and the unchanged top shows that its return
	// values are dropped.
	EXPECT_EQ(SCRIPT_FAILED, fHost->RunFile("/nonexistent/tool.lua"));
	EXPECT_EQ(SCRIPT_FAILED, fHost->RunFile((folder + "/data/syntax_error.lua").c_str()));
	EXPECT_EQ(SCRIPT_FAILED, fHost->RunFile((folder + "/data/run_error.lua").c_str()));
	EXPECT_EQ(0, fHost->RunFile((folder + "/data/returns_values.lua").c_str()));
	EXPECT_EQ(top, Top());
	std::vector<ShownLine> lines = ConsoleLines();
	ASSERT_EQ(3u, lines.size());
	EXPECT_EQ("cannot open /nonexistent/tool.lua: No such file or directory", lines[0].text);
	EXPECT_NE(std::string::npos, lines[1].text.find("syntax_error.lua:2:")) << lines[1].text;
	EXPECT_NE(std::string::npos, lines[2].text.find("run_error.lua:3: at run time"))
		<< lines[2].text;
}

TEST_F(LuaHostTest, CopyGlobal)
{
	int top = Top();
	// A missing source global has a status of its own and prints nothing, unlike a copy that
	// fails.
	EXPECT_EQ(SCRIPT_NO_GLOBAL, fHost->CopyGlobal("LayerScript", "LayerScript_1"));
	EXPECT_TRUE(ConsoleLines().empty());
	ASSERT_EQ(0, Run("function LayerScript() return 'ran' end"));
	EXPECT_EQ(0, fHost->CopyGlobal("LayerScript", "LayerScript_1"));
	QE_String text;
	ASSERT_EQ(0, fHost->BeginFunctionCall("LayerScript_1"));
	EXPECT_EQ(0, fHost->CallString(text));
	EXPECT_STREQ("ran", text.CStr());
	// The expected message shows that the copy runs as the Lua statement "1bad = LayerScript", so
	// a target name must be a valid Lua name.
	EXPECT_EQ(SCRIPT_FAILED, fHost->CopyGlobal("LayerScript", "1bad"));
	ASSERT_EQ(1u, ConsoleLines().size());
	EXPECT_EQ(0u, ConsoleLines()[0].text.find("[string \"1bad = LayerScript\"]:1:"))
		<< ConsoleLines()[0].text;
	EXPECT_EQ(top, Top());
}

TEST_F(LuaHostTest, GlobalStrings)
{
	ASSERT_EQ(0, Run("Name = 'Pen' Version = 3 Flag = true"));
	QE_String out("x");
	EXPECT_EQ(0, fHost->GetGlobalString("Name", out));
	EXPECT_STREQ("Pen", out.CStr());
	EXPECT_EQ(0, fHost->GetGlobalString("Version", out));
	EXPECT_STREQ("3", out.CStr());
	// A boolean is not turned into text. The out string held "3" and is emptied, whereas
	// CallString leaves its out string alone on a refusal.
	EXPECT_EQ(SCRIPT_NO_GLOBAL, fHost->GetGlobalString("Flag", out));
	EXPECT_STREQ("", out.CStr());
	EXPECT_EQ(SCRIPT_NO_GLOBAL, fHost->GetGlobalString("Missing", out));
}

// A script function that calls back into the host through the protocol.
int
NestedCall(lua_State* state)
{
	LuaHost* host = LuaHost::HostForState(state);
	int depth = int(lua_tonumber(state, 1));
	// This value lies below the nested call. Returning 1 hands back only the topmost value, so the
	// script never sees it.
	lua_pushnumber(state, 0);
	if (host->BeginFunctionCall("Recurse") != 0) {
		lua_pushnumber(state, depth);	// the deepest level that ran
		return 1;
	}
	host->PushNumber(depth + 1);
	QE_String text;
	host->CallString(text);
	// Each level passes the inner text on unchanged, so the depth pushed at the bottom arrives at
	// the outermost call.
	lua_pushstring(state, text.CStr());
	return 1;
}

TEST_F(LuaHostTest, SixtyFifthNestedCallIsRefusedOnce)
{
	lua_register(fHost->State(), "nested", NestedCall);
	ASSERT_EQ(0, Run("function Recurse(depth) return nested(depth) end"));
	int top = Top();
	ASSERT_EQ(0, fHost->BeginFunctionCall("Recurse"));
	fHost->PushNumber(1);
	QE_String deepest;
	EXPECT_EQ(0, fHost->CallString(deepest));
	EXPECT_STREQ("64", deepest.CStr());	// 64 levels ran; the 65th begin was refused
	EXPECT_EQ(top, Top());
	EXPECT_EQ(0, fHost->SavedCount());
	std::vector<ShownLine> lines = ConsoleLines();
	ASSERT_EQ(1u, lines.size());
	EXPECT_EQ("script calls nested too deeply", lines[0].text);
	EXPECT_TRUE(SameColor(lines[0].color, 255, 0, 0, 255));

	// Once the calls have unwound, the next refusal is reported again.
	ASSERT_EQ(0, fHost->BeginFunctionCall("Recurse"));
	fHost->PushNumber(1);
	EXPECT_EQ(0, fHost->CallString(deepest));
	EXPECT_EQ(2u, ConsoleLines().size());
}

TEST_F(LuaHostTest, SaveAndRestoreTopNest)
{
	lua_State* state = fHost->State();
	int top = Top();
	fHost->RestoreTop();	// nothing saved: nothing happens
	EXPECT_EQ(top, Top());
	// The saved tops are top and top + 1. The first restore drops 2 and 3, the second drops 1.
	fHost->SaveTop();
	lua_pushnumber(state, 1);
	fHost->SaveTop();
	lua_pushnumber(state, 2);
	lua_pushnumber(state, 3);
	fHost->RestoreTop();
	EXPECT_EQ(top + 1, Top());
	fHost->RestoreTop();
	EXPECT_EQ(top, Top());
	// The three saves beyond the limit are not counted, so restoring as many times as the limit
	// allows reaches zero.
	for (int i = 0; i < LUA_MAX_SAVED_TOPS + 3; i++)
		fHost->SaveTop();
	EXPECT_EQ(LUA_MAX_SAVED_TOPS, fHost->SavedCount());
	for (int i = 0; i < LUA_MAX_SAVED_TOPS; i++)
		fHost->RestoreTop();
	EXPECT_EQ(0, fHost->SavedCount());
}

TEST_F(LuaHostTest, CollectGarbageFreesWhenTheThresholdIsReached)
{
	lua_State* state = fHost->State();
	EXPECT_EQ(0, fHost->CollectGarbage());
	int before = lua_gc(state, LUA_GCCOUNT, 0);
	lua_gc(state, LUA_GCSTOP, 0);	// only the host's check collects here
	// With t set to nil the 20000 small tables are garbage, yet they stay in the count because
	// Lua's own collector is stopped.
	ASSERT_EQ(0, Run("local t = {} for i = 1, 20000 do t[i] = {i} end t = nil"));
	int grown = lua_gc(state, LUA_GCCOUNT, 0);
	// The memory must have more than doubled; otherwise freeing the garbage could not be expected
	// to bring it below half of grown.
	ASSERT_GT(grown, 2 * before);
	EXPECT_EQ(0, fHost->CollectGarbage());
	EXPECT_LT(lua_gc(state, LUA_GCCOUNT, 0), grown / 2);
	lua_gc(state, LUA_GCRESTART, 0);
}

TEST_F(LuaHostTest, HostList)
{
	EXPECT_EQ(fHost.get(), LuaHost::HostForState(fHost->State()));
	EXPECT_EQ(nullptr, LuaHost::HostForState(nullptr));
	{
		// The second host lives only in this block: the list counts it beside the fixture's host
		// and is back to one once it is destroyed.
		LuaHost second;
		EXPECT_EQ(2, LuaHostList().Count());
		EXPECT_EQ(&second, LuaHost::HostForState(second.State()));
	}
	EXPECT_EQ(1, LuaHostList().Count());
}

}	// namespace

}  // namespace luahost_test
