// The script objects: the texts read at load and their defaults, what the
// IsEnabled answers mean, the update table after UpdateWidgets, and what each
// entry point receives and sends to the script window.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scripting/keyevent.h"
#include "scripting/mouseevent.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/scriptprefs.h"
#include "scripting/vanuscript.h"
#include "tests/support/script_manager_fixture.h"

namespace vanu_vanuscript_test {

using vanu_script_manager_fixture::ScriptManagerFixture;

// A script file of its own for each case, in the test home's temporary folder.
std::string
WriteScript(const std::string& name, const std::string& text)
{
	std::filesystem::path folder = std::filesystem::path(VANU_TEST_TMP_DIR) / "vanuscript_test";
	std::filesystem::create_directories(folder);
	std::filesystem::path path = folder / name;
	// The unnamed stream is destroyed at the end of this statement, which flushes and closes the
	// file. The text is therefore complete on disk before the caller hands the returned path to
	// the loader.
	std::ofstream(path) << text;
	return path.string();
}

// Adds one loading helper to the manager fixture. Scripts put into the manager's lists belong to
// it from then on, so the tests keep plain pointers and must not delete them.
class ScriptObjects : public ScriptManagerFixture {
protected:
	ToolScript* LoadTool(const char* file)
	{
		// VANU_TEST_DATA_DIR must expand to a string literal, because it is joined to the folder
		// text at compile time. Only the file name is appended at run time.
		std::string path = std::string(VANU_TEST_DATA_DIR "/scripts/tool/") + file;
		ToolScript* tool = fManager->LoadToolScript(path.c_str());
		// A failed load is passed on as null and nothing is added to the list, so a caller has to
		// assert on the result before using it.
		if (tool != nullptr)
			fManager->fToolScripts.Add(tool);	// the manager deletes it
		return tool;
	}
};

// One script and the texts expected from it. The Lua text runs after T has been created as an
// empty table, so it may define methods or assign plain fields.
struct InfoCase {
	const char* label;
	const char* functions;	// Lua text defining functions of the table T
	const char* name;
	const char* version;
	const char* description;
	const char* creator;
	const char* uiLabel;
};

TEST_F(ScriptObjects, TextsReadAtLoadAndTheirDefaults)
{
	// The expected texts show the rule: a string or a number is taken as text (42 becomes "42",
	// 2.5 becomes "2.5"), while a table, a boolean, nil, an error or a field that is no function
	// leaves the default. One bad answer does not spoil the others: the case whose Description
	// raises an error still gets its label "2.5".
	const InfoCase cases[] = {
		{"nothing defined", "", "???", "???", "???", "???", "<No Label>"},
		{"Name answers a number", "function T:Name() return 42 end",
			"42", "???", "???", "???", "<No Label>"},
		{"every text", "function T:Name() return 'N' end function T:Version() return 'V' end "
			"function T:Description() return 'D' end function T:Creator() return 'C' end "
			"function T:UILabel() return 'L' end", "N", "V", "D", "C", "L"},
		{"a table, a boolean and nil keep the defaults",
			"function T:Version() return {} end function T:Creator() return true end "
			"function T:UILabel() return nil end", "???", "???", "???", "???", "<No Label>"},
		{"an error keeps the default", "function T:Description() error('no text') end "
			"function T:UILabel() return 2.5 end", "???", "???", "???", "???", "2.5"},
		{"a field that is not a function", "T.Name = 'plain'", "???", "???", "???", "???",
			"<No Label>"},
	};
	// Numbers the files, so the first case is written to info0.lua and the next to info1.lua, and
	// none overwrites the file of another.
	int index = 0;
	for (const InfoCase& c : cases) {
		SCOPED_TRACE(c.label);
		std::string text = std::string("ScriptName = 'T'\nT = {}\n") + c.functions + "\n";
		std::string path = WriteScript("info" + std::to_string(index++) + ".lua", text);
		// The same file is loaded once as a menu script and once as a tool script, so both kinds
		// are held to the same expected texts.
		MenuScript* menu = fManager->LoadMenuScript(path.c_str());
		ToolScript* tool = fManager->LoadToolScript(path.c_str());
		// Both pointers are checked before either is added, so no null enters the manager's lists.
		ASSERT_NE(nullptr, menu);
		ASSERT_NE(nullptr, tool);
		fManager->fMenuScripts.Add(menu);
		fManager->fToolScripts.Add(tool);
		// The casts give both list elements one type, which the braced list needs. Only the fields
		// reached through the base class are compared here; the labels are read from each derived
		// object after the loop.
		for (VanuScript* script : {static_cast<VanuScript*>(menu), static_cast<VanuScript*>(tool)}) {
			EXPECT_STREQ("T", script->fScriptName.CStr());
			EXPECT_STREQ(path.c_str(), script->fPath.CStr());
			EXPECT_STREQ(c.name, script->fName.CStr());
			EXPECT_STREQ(c.version, script->fVersion.CStr());
			EXPECT_STREQ(c.description, script->fDescription.CStr());
			EXPECT_STREQ(c.creator, script->fCreator.CStr());
		}
		EXPECT_STREQ(c.uiLabel, menu->fUILabel.CStr());
		EXPECT_STREQ(c.uiLabel, tool->fUILabel.CStr());
		EXPECT_STREQ("", menu->fSubmenu.CStr());
	}
	rgb_color color;
	// The load itself succeeded in that case, so the console line is the only sign of the error
	// that is checked here.
	ASSERT_TRUE(ConsoleColor("no text", color));	// the error of the Description case
	EXPECT_EQ(128, color.r);
}

TEST_F(ScriptObjects, AFreshToolHasTheDefaultsOfACell)
{
	// This tool lives on the stack and is never added to fToolScripts, because the manager would
	// then delete an object it must not free.
	ToolScript tool(fManager.get());
	EXPECT_FALSE(tool.fSpacer);
	EXPECT_FALSE(tool.fButton);
	EXPECT_EQ(0, tool.fShortcut);
	EXPECT_EQ(nullptr, tool.fCursor);
	EXPECT_FALSE(tool.fIcon.IsValid());
	EXPECT_EQ(WidgetFill.r, tool.fColor.r);
	EXPECT_EQ(WidgetFill.a, tool.fColor.a);
	EXPECT_STREQ("<No Label>", tool.fUILabel.CStr());
	EXPECT_STREQ("???", tool.fName.CStr());
	// A spacer has no table: every entry point is silent and it stays enabled.
	ScriptInterface si(&fDoc, nullptr);
	EXPECT_TRUE(tool.IsEnabled(si));
	tool.UpdateWidgets(si);
	EXPECT_TRUE(fSpy->fReceived.empty());
}

TEST_F(ScriptObjects, IsEnabledIsFalseOnlyForFalse)
{
	// Only a real false disables the script. Lua's nil, which counts as false in a condition,
	// still means enabled here, and so does an error inside the function.
	const struct {
		const char* answer;	// the body of IsEnabled; null: no such function
		bool enabled;
	} cases[] = {
		{"return nil", true},
		{"return 1", true},
		{"return 'no'", true},
		{"return 0", true},
		{"return true", true},
		{"return false", false},
		{"error('refused')", true},
		{"return si == nil", false},	// the interface reaches the script
		{nullptr, true},
	};
	int index = 0;
	for (const auto& c : cases) {
		// The last case has a null answer, which must not be streamed into the trace, so a label
		// stands in for it.
		SCOPED_TRACE(c.answer != nullptr ? c.answer : "no IsEnabled");
		std::string text = "ScriptName = 'E'\nE = {}\n";
		if (c.answer != nullptr)
			text += std::string("function E:IsEnabled(si) ") + c.answer + " end\n";
		std::string path = WriteScript("enabled" + std::to_string(index++) + ".lua", text);
		// Loading has to succeed even for the body that raises an error, since that body runs only
		// when IsEnabled is called.
		MenuScript* script = fManager->LoadMenuScript(path.c_str());
		ASSERT_NE(nullptr, script);
		fManager->fMenuScripts.Add(script);
		ScriptInterface si(&fDoc, nullptr);
		EXPECT_EQ(c.enabled, script->IsEnabled(si));
	}
	EXPECT_EQ(0, fManager->SavedCount());
}

TEST_F(ScriptObjects, UpdateWidgetsEndsWithTheUpdateTable)
{
	// The function appends to the global trace table, which ClearTrace and Trace handle on the C++
	// side.
	std::string withOwn = WriteScript("own_update.lua",
		"ScriptName = 'Own'\nOwn = {}\nfunction Own:UpdateWidgets(si) table.insert(trace, 'Own') end\n");
	std::string withoutOwn = WriteScript("no_update.lua", "ScriptName = 'Bare'\nBare = {}\n");
	ToolScript* own = fManager->LoadToolScript(withOwn.c_str());
	ToolScript* bare = fManager->LoadToolScript(withoutOwn.c_str());
	ASSERT_NE(nullptr, own);
	ASSERT_NE(nullptr, bare);
	fManager->fToolScripts.Add(own);
	fManager->fToolScripts.Add(bare);
	// Frame 3 is the number expected after RunUpdateTable in the second trace.
	fDoc.SetCurFrame(3);
	ScriptInterface si(&fDoc, nullptr);

	// Without a utility script defining it, only the tool's own function runs.
	ClearTrace();
	// These calls must come before LoadUtilityScripts. Once the utility scripts are loaded, both
	// tools would add a RunUpdateTable entry and the trace would no longer be just "Own".
	own->UpdateWidgets(si);
	bare->UpdateWidgets(si);
	EXPECT_EQ("Own", Trace());

	fManager->LoadUtilityScripts();
	ClearTrace();
	own->UpdateWidgets(si);
	bare->UpdateWidgets(si);
	// The first two entries come from the tool with its own function, which runs before the table.
	// The last comes from the tool without one, so the table runs even when UpdateWidgets is not
	// defined.
	EXPECT_EQ("Own | RunUpdateTable 3 | RunUpdateTable 3", Trace());
	EXPECT_EQ(0, fManager->SavedCount());
}

// Each entry point gets the interface and its record, and the messages the
// script sends through them reach the script window in the order sent.
TEST_F(ScriptObjects, EntryPointsAndTheMessagesTheySend)
{
	ToolScript* spy = LoadTool("spy_tool.lua");
	ASSERT_NE(nullptr, spy);
	// The mouse, key and prefs objects live outside the table and are captured by reference. They
	// carry state from case to case, so the order of the cases matters.
	MouseEvent mouse;
	KeyEvent key;
	QE_Message store;
	// Shared by the three prefs cases: the first load reports 0, the script then saves, and the
	// second load reports 7 from the same store.
	ScriptPrefs prefs(&store);
	const struct {
		const char* label;
		std::function<void(ScriptInterface&)> call;
		const char* trace;
		std::vector<int> messages;
	} cases[] = {
		{"Run", [&](ScriptInterface& si) { spy->Run(si); }, "Run", {1006}},
		{"OnMouseDown", [&](ScriptInterface& si) {
			// The start point is set along with the position, and the next case relies on it.
			mouse.pt = QE_Point(12, 34);
			mouse.startPt = mouse.pt;
			mouse.shiftKey = true;
			spy->OnMouseDown(si, mouse);
		}, "OnMouseDown 12,34 true", {1001}},
		{"OnMouseMoved", [&](ScriptInterface& si) {
			// Only the position changes. The start point is still 12,34 from the press, which
			// gives "20 from 12" in the trace.
			mouse.pt = QE_Point(20, 40);
			spy->OnMouseMoved(si, mouse);
		}, "OnMouseMoved 20 from 12", {10001}},
		{"OnMouseUp", [&](ScriptInterface& si) { spy->OnMouseUp(si, mouse); }, "OnMouseUp", {1006}},
		{"OnKeyDown", [&](ScriptInterface& si) {
			// The script sees both the character and its code, and 'a' is 97.
			key.SetKeyCode('a');
			spy->OnKeyDown(si, key);
		}, "OnKeyDown a 97", {1006}},
		{"DrawMe", [&](ScriptInterface& si) { spy->DrawMe(si, nullptr); }, "DrawMe true", {}},
		{"DoLayout", [&](ScriptInterface& si) { spy->DoLayout(si, nullptr); }, "DoLayout true", {}},
		{"UpdateWidgets", [&](ScriptInterface& si) { spy->UpdateWidgets(si); }, "UpdateWidgets",
			{1001}},
		{"HandleMessage", [&](ScriptInterface& si) { spy->HandleMessage(si, nullptr, -9999); },
			"HandleMessage -9999", {10063}},
		{"IsEnabled", [&](ScriptInterface& si) { EXPECT_FALSE(spy->IsEnabled(si)); },
			"IsEnabled", {}},
		{"LoadPrefs", [&](ScriptInterface&) { spy->LoadPrefs(prefs); }, "LoadPrefs 0", {}},
		{"SavePrefs", [&](ScriptInterface&) { spy->SavePrefs(prefs); }, "SavePrefs", {}},
		{"LoadPrefs again", [&](ScriptInterface&) { spy->LoadPrefs(prefs); }, "LoadPrefs 7", {}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.label);
		ClearTrace();
		// The trace and the received messages are both emptied, so each comparison covers one
		// call. The vectors are compared element by element, so order and count matter as well as
		// the values.
		fSpy->fReceived.clear();
		ScriptInterface si(&fDoc, nullptr);
		c.call(si);
		EXPECT_EQ(c.trace, Trace());
		EXPECT_EQ(c.messages, fSpy->fReceived);
		EXPECT_EQ(0, fManager->SavedCount());
	}
}

TEST_F(ScriptObjects, AToolWithOnlyOnMouseDown)
{
	ToolScript* tool = LoadTool("only_mouse_down.lua");
	ASSERT_NE(nullptr, tool);
	EXPECT_STREQ("<No Label>", tool->fUILabel.CStr());
	MouseEvent mouse;
	mouse.pt = QE_Point(5, 6);
	ClearTrace();
	ScriptInterface si(&fDoc, nullptr);
	tool->OnMouseDown(si, mouse);
	// The moves use another point, so a wrong call of the press handler would show as a second
	// entry "down 7,8".
	mouse.pt = QE_Point(7, 8);
	tool->OnMouseMoved(si, mouse);
	tool->OnMouseUp(si, mouse);
	tool->UpdateWidgets(si);
	EXPECT_EQ("down 5,6", Trace());
	EXPECT_TRUE(fSpy->fReceived.empty());
	EXPECT_TRUE(tool->IsEnabled(si));
}

}  // namespace vanu_vanuscript_test
