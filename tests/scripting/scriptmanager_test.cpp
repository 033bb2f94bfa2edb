// The script manager: loading the fixture scripts folder (utility order,
// menus and their one submenu level, ScriptName handling, the toolbox list
// with its words and colours, icons and cursors), the preference passes and
// reloads, the layer scripts it runs for the document model, and the hosts
// through which the application shell reaches it.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_app_seams.h"
#include "core/qe_bitmapinfo.h"
#include "gui/qe_cursor.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"
#include "tests/support/script_manager_fixture.h"

namespace vanu_scriptmanager_test {

using vanu_script_manager_fixture::ScriptManagerFixture;

const std::string kScripts = VANU_TEST_DATA_DIR "/scripts";

class ScriptManagerLoad : public ScriptManagerFixture {};

TEST_F(ScriptManagerLoad, NothingIsLoadedUntilAReload)
{
	EXPECT_EQ(0, fManager->CountMenuScripts());
	EXPECT_EQ(0, fManager->CountToolScripts());
	EXPECT_EQ("table", Global("type(VANU)"));
	EXPECT_EQ("table", Global("type(QE)"));
	EXPECT_EQ(nullptr, fManager->MenuScriptAt(0));
	EXPECT_EQ(nullptr, fManager->ToolScriptAt(-1));
}

TEST_F(ScriptManagerLoad, UtilityScriptsRunInNameOrder)
{
	fManager->LoadUtilityScripts();
	EXPECT_EQ("utility 10 | utility 20", Trace());	// readme.txt is not run
	EXPECT_EQ("function", Global("type(VANU.RunUpdateTable)"));
}

TEST_F(ScriptManagerLoad, MenuScriptsAndTheirSubmenu)
{
	fManager->LoadMenuScripts();
	// "Effects" sorts before the lower-case names; its further folder and the
	// text files yield nothing, nor do the broken file and the one without a name.
	ASSERT_EQ(3, fManager->CountMenuScripts());
	const struct {
		const char* scriptName;
		const char* label;
		const char* submenu;
		const char* file;
	} expected[] = {
		{"EffectBlur", "Blur", "Effects", "menu/Effects/blur.lua"},
		{"MenuFirst", "First Item", "", "menu/a_first.lua"},
		{"MenuDefaults", "<No Label>", "", "menu/b_defaults.lua"},
	};
	for (int i = 0; i < 3; i++) {
		SCOPED_TRACE(expected[i].scriptName);
		MenuScript* script = fManager->MenuScriptAt(i);
		EXPECT_STREQ(expected[i].scriptName, script->fScriptName.CStr());
		EXPECT_STREQ(expected[i].label, script->fUILabel.CStr());
		EXPECT_STREQ(expected[i].submenu, script->fSubmenu.CStr());
		EXPECT_EQ(kScripts + "/" + expected[i].file, script->fPath.CStr());
	}
	EXPECT_STREQ("42", fManager->MenuScriptAt(1)->fName.CStr());
	EXPECT_STREQ("1.0", fManager->MenuScriptAt(1)->fVersion.CStr());
	EXPECT_STREQ("???", fManager->MenuScriptAt(2)->fName.CStr());

	// The file after one that declared a name still has to declare its own.
	rgb_color color;
	ASSERT_TRUE(ConsoleColor("c_no_script_name.lua: ScriptName not found", color));
	EXPECT_EQ(255, color.r);
	EXPECT_EQ(0, color.g);
	ASSERT_TRUE(ConsoleColor("d_broken.lua", color));	// Lua's own report
	EXPECT_EQ(128, color.r);
	EXPECT_EQ(0, fManager->SavedCount());
}

TEST_F(ScriptManagerLoad, AFileAsAMenuFolderListsNothing)
{
	fManager->LoadMenuFolder((kScripts + "/menu/notes.txt").c_str());
	fManager->LoadMenuFolder((kScripts + "/menu/missing").c_str());
	EXPECT_EQ(0, fManager->CountMenuScripts());
	fManager->LoadMenuFolder((kScripts + "/menu/Effects/").c_str());	// a trailing separator
	ASSERT_EQ(1, fManager->CountMenuScripts());
	EXPECT_STREQ("Effects", fManager->MenuScriptAt(0)->fSubmenu.CStr());
}

// Every script of the fixture's tool folder, in palette order.
TEST_F(ScriptManagerLoad, ToolListThenTheRestInOther)
{
	fManager->LoadToolScripts();
	const struct {
		const char* scriptName;	// empty for the spacer
		const char* group;
		rgb_color color;
		int shortcut;
		bool button;
	} expected[] = {
		{"SelectPoints", "Draw", {110, 132, 154, 255}, 's', false},
		{"ResetAll", "Draw", {77, 92, 108, 255}, 'x', true},
		{"", "Draw", {110, 132, 154, 255}, 0, false},
		// The list names Translate_Points, which this case-sensitive file
		// system does not find; the file itself is not listed and goes to Other,
		// as does every file the list leaves out, in name order.
		{"OnlyMouseDown", "Other", WidgetFill, 0, false},
		{"SpyTool", "Other", WidgetFill, 0, false},
		{"TranslatePoints", "Other", WidgetFill, 0, false},
	};
	// select_points.lua appears once: the list's path is found again exactly.
	std::vector<std::string> names;
	for (int i = 0; i < fManager->CountToolScripts(); i++)
		names.push_back(fManager->ToolScriptAt(i)->fScriptName.CStr());
	ASSERT_EQ(6, fManager->CountToolScripts()) << ::testing::PrintToString(names);
	for (int i = 0; i < 6; i++) {
		const auto& e = expected[i];
		SCOPED_TRACE(std::to_string(i) + " " + e.scriptName);
		ToolScript* tool = fManager->ToolScriptAt(i);
		EXPECT_STREQ(e.scriptName, tool->fScriptName.CStr());
		EXPECT_EQ(e.scriptName[0] == '\0', tool->fSpacer);
		EXPECT_STREQ(e.group, tool->fGroup.CStr());
		EXPECT_EQ(e.color.r, tool->fColor.r);
		EXPECT_EQ(e.color.g, tool->fColor.g);
		EXPECT_EQ(e.color.b, tool->fColor.b);
		EXPECT_EQ(e.color.a, tool->fColor.a);
		EXPECT_EQ(e.shortcut, tool->fShortcut);
		EXPECT_EQ(e.button, tool->fButton);
	}
	ToolScript* select = fManager->ToolScriptAt(0);
	EXPECT_EQ(kScripts + "/tool/select_points.lua", select->fPath.CStr());
	EXPECT_STREQ("Click to select points", select->fDescription.CStr());
	EXPECT_EQ(16, select->fIcon.Width());
	ASSERT_NE(nullptr, select->fCursor);
	EXPECT_TRUE(select->fCursor->IsValid());
	EXPECT_EQ(1, select->fCursor->HotX());
	EXPECT_EQ(1, select->fCursor->HotY());
	ToolScript* reset = fManager->ToolScriptAt(1);
	EXPECT_FALSE(reset->fIcon.IsValid());	// no picture beside it: no error
	EXPECT_EQ(nullptr, reset->fCursor);
}

// The toolbox list word by word, each case in a tool folder of its own.
class ToolListWords : public ScriptManagerFixture {
protected:
	void LoadList(const std::string& list, const std::vector<std::string>& tools)
	{
		std::filesystem::path root =
			std::filesystem::path(VANU_TEST_TMP_DIR) / "tool_list_words" / std::to_string(fCase++);
		std::filesystem::remove_all(root);
		std::filesystem::create_directories(root / "tool");
		for (const std::string& name : tools) {
			std::ofstream(root / "tool" / (name + ".lua"))
				<< "ScriptName = 'T_" << name << "'\nT_" << name << " = {}\n";
		}
		if (!list.empty())
			std::ofstream(root / "tool" / "_tool_list.txt") << list;
		fManager->SetScriptsFolder(root.string().c_str());
		fManager->SaveScriptPrefs();
		fManager->LoadToolScripts();
	}

	// "name group r,g,b,a key button" per entry; a spacer is named "-".
	std::vector<std::string> Entries()
	{
		std::vector<std::string> entries;
		for (int i = 0; i < fManager->CountToolScripts(); i++) {
			ToolScript* t = fManager->ToolScriptAt(i);
			std::string name = t->fSpacer ? "-" : std::string(t->fScriptName.CStr()).substr(2);
			char text[160];
			snprintf(text, sizeof text, "%s %s %d,%d,%d,%d %s%s", name.c_str(),
				t->fGroup.IsEmpty() ? "." : t->fGroup.CStr(), t->fColor.r, t->fColor.g,
				t->fColor.b, t->fColor.a,
				t->fShortcut != 0 ? std::string(1, char(t->fShortcut)).c_str() : "0",
				t->fButton ? " button" : "");
			entries.push_back(text);
		}
		return entries;
	}

	int fCase = 0;
};

TEST_F(ToolListWords, WordsAndColours)
{
	rgb_color fill = WidgetFill;
	auto scaled = [&](float f) {
		auto channel = [&](uint8_t c) {
			return std::to_string(std::min(255, int(std::lround(c / 255.0f * f * 255.0f))));
		};
		return channel(fill.r) + "," + channel(fill.g) + "," + channel(fill.b) + "," +
			std::to_string(fill.a);
	};
	std::string plain = std::to_string(fill.r) + "," + std::to_string(fill.g) + "," +
		std::to_string(fill.b) + "," + std::to_string(fill.a);
	const struct {
		const char* label;
		std::string list;
		std::vector<std::string> tools;
		std::vector<std::string> entries;
	} cases[] = {
		{"the worked example",
			"group Draw color 100 120 140 255 tool select_points s button reset_all x spacer",
			{"select_points", "reset_all"},
			{"select_points Draw 110,132,154,255 s", "reset_all Draw 77,92,108,255 x button",
				"- Draw 110,132,154,255 0"}},
		{"key words that give no shortcut, and an upper-case one",
			"tool a none tool b - tool c S tool d sk", {"a", "b", "c", "d"},
			{"a . " + plain + " 0", "b . " + plain + " 0", "c . " + plain + " s",
				"d . " + plain + " 0"}},
		{"color followed by a non-number, which is then read as a command",
			"color 10 20 tool a k", {"a"}, {"a . " + scaled(1.1f) + " k"}},
		{"colour values clamped before the multiplication",
			"COLOR 300 -5 100 999 Tool a k", {"a"}, {"a . 255,0,110,255 k"}},
		{"unknown words are passed over; the group is one word",
			"hello group Two Words tool a k", {"a", "Words"},
			{"a Two " + plain + " k", "Words Other " + plain + " 0"}},
		{"a failing tool is skipped with its operands", "tool missing m tool a k", {"a"},
			{"a . " + plain + " k"}},
		{"an operand that cannot be read ends the list", "tool a k tool b", {"a", "b"},
			{"a . " + plain + " k", "b Other " + plain + " 0"}},
		{"no list: every tool in Other, by name", "", {"zeta", "alpha"},
			{"alpha Other " + plain + " 0", "zeta Other " + plain + " 0"}},
		{"a tool named in another letter case is one more tool in Other",
			"tool Alpha k", {"alpha"}, {"alpha Other " + plain + " 0"}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.label);
		LoadList(c.list, c.tools);
		EXPECT_EQ(c.entries, Entries());
	}
}

// A word that begins with NUL bytes, as a list cut short or zero-filled
// leaves, ends the list with a report naming its line; what the list said
// before it stays, the tools after it go to Other.
TEST_F(ToolListWords, NulBytesEndTheListWithAReport)
{
	std::string plain = std::to_string(WidgetFill.r) + "," + std::to_string(WidgetFill.g) + ","
		+ std::to_string(WidgetFill.b) + "," + std::to_string(WidgetFill.a);
	const struct {
		const char* label;
		std::string list;
		int line;
	} cases[] = {
		{"a command", "group Draw tool a k\n" + std::string(3, '\0') + "tool b m tool c n", 2},
		{"an operand", "group Draw tool a k\ntool b m\ntool " + std::string(3, '\0') + "c n", 3},
		{"a zero-filled tail", "group Draw tool a k\ntool b m\n\n" + std::string(300, '\0'), 4},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.label);
		LoadList(c.list, {"a", "b", "c"});
		std::vector<std::string> entries = Entries();
		ASSERT_FALSE(entries.empty());
		EXPECT_EQ("a Draw " + plain + " k", entries[0]);
		EXPECT_EQ("c Other " + plain + " 0", entries.back());
		rgb_color color;
		std::string report = "_tool_list.txt: Line " + std::to_string(c.line)
			+ " holds a NUL byte.";
		ASSERT_TRUE(ConsoleColor(report, color)) << report;
		EXPECT_EQ(255, color.r);	// in red
	}
}

class ScriptManagerReload : public ScriptManagerFixture {};

// Preferences load menu scripts first, then tools, in list order; they are
// saved from the last entry to the first, and a reload replaces every object.
TEST_F(ScriptManagerReload, PreferencePassesAndReplacedObjects)
{
	fManager->ReloadScripts();
	ASSERT_EQ(3, fManager->CountMenuScripts());
	ASSERT_EQ(6, fManager->CountToolScripts());
	EXPECT_EQ("utility 10 | utility 20 | LoadPrefs 0", Trace());
	std::vector<void*> before;
	for (int i = 0; i < fManager->CountToolScripts(); i++)
		before.push_back(fManager->ToolScriptAt(i));

	ClearTrace();
	fManager->ReloadScripts();
	EXPECT_EQ("SavePrefs | utility 10 | utility 20 | LoadPrefs 7", Trace());
	EXPECT_EQ(6, fManager->CountToolScripts());
	EXPECT_EQ(0, fManager->SavedCount());

	fManager->SaveScriptPrefs();
	EXPECT_EQ(0, fManager->CountMenuScripts());
	EXPECT_EQ(0, fManager->CountToolScripts());
	const char* stored = nullptr;
	ASSERT_TRUE(fManager->PrefsStore().GetString("spy_tool_count", stored));
	EXPECT_STREQ("7", stored);
}

// Layer scripts of the document model run in the manager's state.
class ManagerLayerScripts : public ScriptManagerFixture {
protected:
	MeshLayer* AddLayer(const char* file)
	{
		MeshLayer* layer = new MeshLayer;
		EXPECT_TRUE(fDoc.AddLayer(layer));
		layer->SetLayerScript((kScripts + "/layer/" + file).c_str());
		return layer;
	}
};

TEST_F(ManagerLayerScripts, AFileWithoutLayerScriptRunsOnceAndIsNeverCalled)
{
	MeshLayer* layer = AddLayer("no_function.lua");
	layer->SetCurFrame(1);
	layer->SetCurFrame(2);
	layer->RunLayerScript();
	EXPECT_EQ("1", Global("no_function_runs"));
	EXPECT_TRUE(layer->fScriptFunction.IsEmpty());
}

TEST_F(ManagerLayerScripts, CalledWithTheLayerAndNoViewAndNotAgainFromItself)
{
	MeshLayer* layer = AddLayer("frame_follower.lua");
	fDoc.SetCurFrame(3);
	// The script moved the document to frame 7, which set its layer's frame
	// from inside its own call: that did not run it a second time.
	EXPECT_EQ("1", Global("#follower_calls"));
	EXPECT_EQ("true@3 view true", Global("follower_calls[1]"));
	EXPECT_EQ(7, fDoc.CurFrame());
	std::string name = layer->fScriptFunction.CStr();
	ASSERT_EQ(0u, name.rfind("LS_", 0));
	EXPECT_EQ("function", Global(("type(" + name + ")").c_str()));

	fDoc.SetCurFrame(4);
	EXPECT_EQ("2", Global("#follower_calls"));
	EXPECT_EQ("true@4 view true", Global("follower_calls[2]"));

	fDoc.RemoveLayer(layer);
	delete layer;
	EXPECT_EQ("nil", Global(("type(" + name + ")").c_str()));
}

TEST_F(ManagerLayerScripts, NothingRunsOnceTheManagerIsGone)
{
	MeshLayer* layer = AddLayer("no_function.lua");
	fManager.reset();
	EXPECT_EQ(nullptr, GetLayerScriptRunner());
	layer->SetCurFrame(1);
	EXPECT_FALSE(layer->fScriptLoaded);
}

// The hosts of the application shell: the manager is made through the
// script host, and the editing views' calls reach the current tool.
class ScriptingHosts : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		fPreviousScriptHost = ScriptHost();
		fPreviousToolHost = ToolHost();
		InstallScriptingHosts();
	}
	void TearDown() override
	{
		RemoveScriptingHosts();
		EXPECT_EQ(fPreviousScriptHost, ScriptHost());
		EXPECT_EQ(fPreviousToolHost, ToolHost());
		ScriptManagerFixture::TearDown();
	}
	VanuScriptHost* fPreviousScriptHost = nullptr;
	VanuToolHost* fPreviousToolHost = nullptr;
};

TEST_F(ScriptingHosts, TheScriptHostMakesAndDeletesTheManager)
{
	ASSERT_NE(nullptr, ScriptHost());
	fManager.reset();
	ScriptManager* made = ScriptHost()->CreateScriptManager();
	ASSERT_NE(nullptr, made);
	EXPECT_EQ(0, made->CountToolScripts());
	EXPECT_NE(nullptr, GetLayerScriptRunner());
	made->SetScriptsFolder(kScripts.c_str());
	ScriptHost()->ReloadScripts(made);
	EXPECT_EQ(3, made->CountMenuScripts());
	EXPECT_EQ(6, made->CountToolScripts());
	ScriptHost()->ReloadScripts(nullptr);	// no manager: nothing
	ScriptHost()->DeleteScriptManager(made);
	EXPECT_EQ(nullptr, GetLayerScriptRunner());

	ScriptHost()->SetScriptWindow(nullptr);
	EXPECT_EQ(nullptr, ScriptWindow());
	ScriptHost()->SetScriptWindow(fSpy);
	EXPECT_EQ(fSpy, ScriptWindow());
}

TEST_F(ScriptingHosts, TheToolHostHandsTheViewsCallsToTheTool)
{
	fManager->LoadToolScripts();
	ToolScript* spy = fManager->ToolScriptAt(4);
	ASSERT_STREQ("SpyTool", spy->fScriptName.CStr());
	VanuToolHost* host = ToolHost();
	ASSERT_NE(nullptr, host);
	VanuMouseInput input;
	input.pt = QE_Point(3, 4);
	input.startPt = input.pt;
	input.shiftKey = true;
	ClearTrace();
	host->OnMouseDown(spy, &fDoc, nullptr, input);
	input.pt = QE_Point(9, 4);
	host->OnMouseMoved(spy, &fDoc, nullptr, input);
	host->OnMouseUp(spy, &fDoc, nullptr, input);
	host->DrawMe(spy, &fDoc, nullptr);
	EXPECT_EQ("OnMouseDown 3,4 true | OnMouseMoved 9 from 3 | OnMouseUp | DrawMe true", Trace());
	EXPECT_EQ((std::vector<int>{1001, 10001, 1006}), fSpy->fReceived);
	EXPECT_EQ(fManager->ToolScriptAt(0)->fCursor, host->ToolCursor(fManager->ToolScriptAt(0)));
	EXPECT_EQ(nullptr, host->ToolCursor(spy));
	host->OnMouseDown(nullptr, &fDoc, nullptr, input);	// no tool: nothing
}

// What the document view asks of a tool, with and without a document.
TEST_F(ScriptingHosts, TheToolHostAnswersTheDocumentView)
{
	fManager->LoadToolScripts();
	VanuToolHost* host = ToolHost();
	ToolScript* select = fManager->ToolScriptAt(0);
	ToolScript* reset = fManager->ToolScriptAt(1);
	ToolScript* spy = fManager->ToolScriptAt(4);
	EXPECT_STREQ("Click to select points", host->Description(select).CStr());
	EXPECT_STREQ("Select Points", host->UILabel(select).CStr());
	EXPECT_STREQ("SelectPoints", host->TableName(select).CStr());
	const QE_BitmapInfo* icon = host->IconPicture(select);
	ASSERT_NE(nullptr, icon);
	EXPECT_EQ(16, icon->fWidth);
	EXPECT_EQ(nullptr, host->IconPicture(spy));
	EXPECT_TRUE(host->IsButtonTool(reset));
	EXPECT_FALSE(host->IsButtonTool(select));
	EXPECT_EQ(0, host->CountTools());	// no application, so no manager of its own
	EXPECT_EQ(nullptr, host->ToolAt(0));

	ClearTrace();
	EXPECT_FALSE(host->IsEnabled(spy, nullptr, nullptr));	// no document: an empty one
	EXPECT_TRUE(host->IsEnabled(select, &fDoc, nullptr));
	host->DoLayout(spy, &fDoc, nullptr, nullptr);
	host->UpdateWidgets(spy, nullptr, nullptr);
	host->HandleMessage(spy, &fDoc, nullptr, -10000);
	host->Run(reset, &fDoc, nullptr);
	EXPECT_EQ("IsEnabled | DoLayout true | UpdateWidgets | HandleMessage -10000 | ResetAll Run",
		Trace());
	EXPECT_EQ((std::vector<int>{1001, 10063}), fSpy->fReceived);
}

}  // namespace vanu_scriptmanager_test
