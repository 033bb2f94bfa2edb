// The scripts folder that ships beside the program: every utility and tool
// script loads without a word on the console, and the toolbox list makes
// every tool with its group, colour, shortcut, icon and cursor.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "gui/qe_colorscheme.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"
#include "tests/support/script_manager_fixture.h"

namespace shipped_scripts_test {
namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

// The words of the toolbox list: each "tool" line's name and key with the
// group above it, in order.
struct ListedTool {
	std::string group;
	std::string name;
	std::string key;
};

std::vector<ListedTool>
ListedTools()
{
	std::vector<ListedTool> tools;
	QE_FileStream list;
	if (list.Open(VANU_SCRIPTS_DIR "/tool/_tool_list.txt", true) != 0)
		return tools;
	std::string group;
	QE_String word;
	while (list.ReadWord(word)) {
		if (word == "group" && list.ReadWord(word)) {
			group = word.CStr();
		} else if (word == "tool") {
			QE_String name, key;
			if (list.ReadWord(name) && list.ReadWord(key))
				tools.push_back(ListedTool{group, name.CStr(), key.CStr()});
		}
	}
	return tools;
}

class ShippedScripts : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		fEarlierLines = ConsoleTexts().size();
		fManager->SetScriptsFolder(VANU_SCRIPTS_DIR);
		fManager->ReloadScripts();
	}

	// The console lines printed since the test began: the console keeps its
	// last lines from earlier tests.
	std::vector<std::string> NewConsoleTexts()
	{
		std::vector<std::string> lines = ConsoleTexts();
		lines.erase(lines.begin(), lines.begin() + long(std::min(fEarlierLines, lines.size())));
		return lines;
	}

	size_t fEarlierLines = 0;
};

TEST_F(ShippedScripts, LoadWithoutConsoleOutput)
{
	EXPECT_EQ(std::vector<std::string>(), NewConsoleTexts());
	EXPECT_EQ("table", Global("type(ToolUtil)"));
}

TEST_F(ShippedScripts, EveryListedToolLoadsInListOrderWithItsPictures)
{
	std::vector<ListedTool> listed = ListedTools();
	// Every tool the program asks for by name, and those of the toolbox.
	std::set<std::string> names;
	for (const ListedTool& tool : listed)
		names.insert(tool.name);
	for (const char* required : {"QE_AddPoint", "QE_SelectPoints", "QE_TranslatePoints",
			"QE_ScalePoints", "QE_RotatePoints", "QE_Curvature", "QE_CreateShape",
			"QE_SelectShape", "QE_PaintBucket", "QE_HideEdge", "QE_AddBone",
			"QE_ManipulateBones", "QE_OffsetBone", "QE_BoneStrength", "QE_BindPoints",
			"QE_BindLayer", "QE_TranslateLayer", "QE_RotateLayer", "QE_PanView",
			"QE_OrbitView"})
		EXPECT_EQ(1u, names.count(required)) << required;

	ASSERT_EQ(int(listed.size()), fManager->CountToolScripts());
	std::set<int> shortcuts;
	for (int i = 0; i < fManager->CountToolScripts(); i++) {
		ToolScript* tool = fManager->ToolScriptAt(i);
		const ListedTool& expected = listed[size_t(i)];
		SCOPED_TRACE(expected.name);
		EXPECT_STREQ(expected.name.c_str(), tool->fScriptName.CStr());
		EXPECT_STREQ(expected.group.c_str(), tool->fGroup.CStr());
		EXPECT_NE(std::string("Other"), tool->fGroup.CStr());
		EXPECT_FALSE(tool->fButton);
		// Every text was answered by the script.
		for (const QE_String* text : {&tool->fName, &tool->fVersion, &tool->fDescription,
				&tool->fCreator})
			EXPECT_STRNE("???", text->CStr());
		EXPECT_STRNE("<No Label>", tool->fUILabel.CStr());
		// One letter each, and no two alike.
		ASSERT_EQ(1u, expected.key.size());
		EXPECT_EQ(expected.key[0], char(tool->fShortcut));
		EXPECT_TRUE(shortcuts.insert(tool->fShortcut).second) << "shortcut used twice";
		// The icon fills a tool cell; the cursor came from its picture.
		EXPECT_EQ(25, tool->fIcon.Width());
		EXPECT_EQ(21, tool->fIcon.Height());
		EXPECT_EQ(32, tool->fIcon.Depth());
		EXPECT_EQ(32, tool->fCursorImage.Width());
		EXPECT_NE(nullptr, tool->fCursor);
	}
}

// Each group's colour is the list's colour times 1.1, so neighbouring
// groups differ and none is left at the scheme's widget colour.
TEST_F(ShippedScripts, GroupsTakeTheirOwnColours)
{
	ASSERT_GT(fManager->CountToolScripts(), 0);
	std::string lastGroup;
	std::vector<rgb_color> colours;
	for (int i = 0; i < fManager->CountToolScripts(); i++) {
		ToolScript* tool = fManager->ToolScriptAt(i);
		if (tool->fGroup.CStr() == lastGroup)
			continue;
		lastGroup = tool->fGroup.CStr();
		colours.push_back(tool->fColor);
	}
	ASSERT_EQ(5u, colours.size());
	for (size_t i = 0; i < colours.size(); i++) {
		const rgb_color& c = colours[i];
		EXPECT_FALSE(c.r == WidgetFill.r && c.g == WidgetFill.g && c.b == WidgetFill.b) << i;
		if (i > 0) {
			const rgb_color& p = colours[i - 1];
			EXPECT_FALSE(c.r == p.r && c.g == p.g && c.b == p.b) << i;
		}
	}
}

// The cursor pictures are black, white and clear only, with the arrow's tip
// on the hot spot.
TEST_F(ShippedScripts, CursorsAreBlackWhiteAndClear)
{
	for (int i = 0; i < fManager->CountToolScripts(); i++) {
		ToolScript* tool = fManager->ToolScriptAt(i);
		QE_PixelBuffer& image = tool->fCursorImage;
		ASSERT_EQ(32, image.Depth()) << tool->fScriptName.CStr();
		for (int y = 0; y < image.Height(); y++) {
			for (int x = 0; x < image.Width(); x++) {
				const uint8_t* p = image.PixelAddress(x, y);
				bool clear = p[3] == 0;
				bool black = p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0;
				bool white = p[3] == 255 && p[0] == 255 && p[1] == 255 && p[2] == 255;
				ASSERT_TRUE(clear || black || white)
					<< tool->fScriptName.CStr() << " at " << x << ", " << y;
			}
		}
		const uint8_t* tip = image.PixelAddress(1, 1);
		EXPECT_EQ(255, tip[3]);
		EXPECT_EQ(0, tip[0]);
	}
}


// Tools with settings keep them under keys that begin with the tool's name:
// saved before the scripts go, read back after they load again.
struct SettingCase {
	const char* change;		// Lua run before saving
	const char* key;
	const char* stored;
	const char* readBack;	// a Lua expression after the reload
	const char* expected;
};

TEST_F(ShippedScripts, ToolSettingsSurviveAReloadUnderTheToolsName)
{
	const SettingCase cases[] = {
		{"QE_AddPoint.autoWeld = false", "QE_AddPoint_AutoWeld", "FALSE",
			"QE_AddPoint.autoWeld", "false"},
		{"QE_TranslatePoints.autoWeld = false", "QE_TranslatePoints_AutoWeld", "FALSE",
			"QE_TranslatePoints.autoWeld", "false"},
		{"QE_PaintBucket.colour = {r = 0.25, g = 0.5, b = 0.75, a = 1}",
			"QE_PaintBucket_ColourG", "0.500000", "QE_PaintBucket.colour.b", "0.75"},
	};
	for (const SettingCase& c : cases) {
		SCOPED_TRACE(c.key);
		ASSERT_EQ(0, fManager->RunString(c.change, "change"));
		fManager->SaveScriptPrefs();
		const char* stored = nullptr;
		ASSERT_TRUE(fManager->PrefsStore().GetString(c.key, stored));
		EXPECT_STREQ(c.stored, stored);
		fManager->ReloadScripts();
		EXPECT_EQ(c.expected, Global(c.readBack));
	}
	EXPECT_EQ(std::vector<std::string>(), NewConsoleTexts());
}

}	// namespace
}	// namespace shipped_scripts_test
