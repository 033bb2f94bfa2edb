// The Tools window over the scripts that ship beside the program: one grid
// per group of the toolbox list, in the list's order, each as tall as its
// tools need.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_pixelbuffer.h"
#include "panels/toolpalette.h"
#include "scripting/scriptmanager.h"
#include "tests/support/script_manager_fixture.h"

namespace shipped_tools_test {
namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

// The group words of the toolbox list and the number of tools under each.
std::vector<std::pair<std::string, int>>
ListedGroups()
{
	std::vector<std::pair<std::string, int>> groups;
	QE_FileStream list;
	if (list.Open(VANU_SCRIPTS_DIR "/tool/_tool_list.txt", true) != 0)
		return groups;
	QE_String word;
	while (list.ReadWord(word)) {
		if (word == "group" && list.ReadWord(word))
			groups.emplace_back(word.CStr(), 0);
		else if (word == "tool" && !groups.empty())
			groups.back().second++;
	}
	return groups;
}

class ShippedTools : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		fManager->SetScriptsFolder(VANU_SCRIPTS_DIR);
		fManager->ReloadScripts();
	}
};

TEST_F(ShippedTools, PaletteListsTheGroupsInListOrder)
{
	std::vector<std::pair<std::string, int>> groups = ListedGroups();
	ASSERT_EQ(5u, groups.size());
	ToolPalette palette(fManager->fToolScripts);
	ASSERT_EQ(int(groups.size()), palette.CountGroups());
	for (int g = 0; g < palette.CountGroups(); g++) {
		SCOPED_TRACE(groups[size_t(g)].first);
		EXPECT_STREQ(groups[size_t(g)].first.c_str(), palette.GroupName(g).CStr());
		int tools = groups[size_t(g)].second;
		int rows = (tools + 3) / 4;
		const QE_PixelBuffer* normal = palette.Picture(g, TOOL_PICTURE_NORMAL);
		ASSERT_NE(nullptr, normal);
		EXPECT_EQ(21 * rows, normal->Height());
	}
}

}	// namespace
}	// namespace shipped_tools_test
