#include "panels/dialogs/installedscriptsdialog.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_scrollview.h"
#include "scripting/vanuscript.h"

namespace vanu_installedscriptsdialog_test {
namespace {

// A tool of the list: its group, and whether it is a spacer.
struct ToolEntry {
	const char* group;
	bool spacer = false;
};

// Script objects that run no script, named "T0", "T1", ... and "M0", "M1", ...
// by their place in the lists; the test owns them.
class ScriptLists {
public:
	ScriptLists(const std::vector<ToolEntry>& tools, const std::vector<const char*>& submenus)
	{
		for (size_t i = 0; i < tools.size(); i++) {
			ToolScript* tool = new ToolScript(nullptr);
			tool->fGroup = tools[i].group;
			tool->fSpacer = tools[i].spacer;
			tool->fName = ("T" + std::to_string(i)).c_str();
			tool->fVersion = "1.0";
			tool->fCreator = "maker";
			tool->fDescription = "does things";
			fTools.Add(tool);
		}
		for (size_t i = 0; i < submenus.size(); i++) {
			MenuScript* script = new MenuScript(nullptr);
			script->fSubmenu = submenus[i];
			script->fName = ("M" + std::to_string(i)).c_str();
			fMenus.Add(script);
		}
	}

	~ScriptLists()
	{
		for (int i = 0; i < fTools.Count(); i++)
			delete static_cast<ToolScript*>(fTools.GetItem(i));
		for (int i = 0; i < fMenus.Count(); i++)
			delete static_cast<MenuScript*>(fMenus.GetItem(i));
	}

	ToolScript* Tool(int i) const { return static_cast<ToolScript*>(fTools.GetItem(i)); }

	QE_PtrArray fTools;
	QE_PtrArray fMenus;
};

// The rows in short: "H:text" header, "G:label" group row ("G:" a bare
// separator), "N:name" a script (its creator and description rows checked
// to follow it, in that order).
std::vector<std::string>
Outline(const std::vector<InstalledScriptsRow>& rows)
{
	std::vector<std::string> outline;
	for (size_t i = 0; i < rows.size(); i++) {
		const InstalledScriptsRow& row = rows[i];
		switch (row.kind) {
			case InstalledScriptsRow::HEADER:
				outline.push_back(std::string("H:") + row.text.CStr());
				break;
			case InstalledScriptsRow::GROUP:
				outline.push_back(std::string("G:") + row.text.CStr());
				break;
			case InstalledScriptsRow::NAME:
				outline.push_back(std::string("N:") + row.text.CStr());
				EXPECT_TRUE(i + 2 < rows.size()
					&& rows[i + 1].kind == InstalledScriptsRow::CREATOR
					&& rows[i + 2].kind == InstalledScriptsRow::DESCRIPTION) << row.text.CStr();
				break;
			default:
				break;
		}
	}
	return outline;
}

struct GroupCase {
	const char* what;
	std::vector<ToolEntry> tools;
	std::vector<const char*> submenus;
	std::vector<std::string> outline;
};

class InstalledScriptsGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(InstalledScriptsGroups, RowsFollowThePaletteAndTheMenu)
{
	const GroupCase& test = GetParam();
	ScriptLists lists(test.tools, test.submenus);
	EXPECT_EQ(Outline(InstalledScriptsRows(lists.fTools, lists.fMenus)), test.outline)
		<< test.what;
}

INSTANTIATE_TEST_SUITE_P(Lists, InstalledScriptsGroups, ::testing::Values(
	GroupCase{"one label row per run of a group",
		{{"Draw"}, {"Draw"}, {"Fill"}}, {},
		{"H:Tool Scripts", "G:Draw", "N:T0", "N:T1", "G:Fill", "N:T2", "H:Menu Scripts"}},
	GroupCase{"an empty first group has no row; going back to empty gives a bare separator",
		{{""}, {"Draw"}, {""}}, {},
		{"H:Tool Scripts", "N:T0", "G:Draw", "N:T1", "G:", "N:T2", "H:Menu Scripts"}},
	GroupCase{"spacers neither show nor end a group, whatever group they carry",
		{{"Draw"}, {"Draw", true}, {"Other", true}, {"Draw"}, {"View", true}}, {},
		{"H:Tool Scripts", "G:Draw", "N:T0", "N:T3", "H:Menu Scripts"}},
	GroupCase{"a group seen again after another one is labelled again",
		{{"Draw"}, {"Fill"}, {"Draw"}}, {},
		{"H:Tool Scripts", "G:Draw", "N:T0", "G:Fill", "N:T1", "G:Draw", "N:T2",
			"H:Menu Scripts"}},
	GroupCase{"menu scripts group by submenu; back to the top level is a bare separator",
		{}, {"", "Effects", "Effects", ""},
		{"H:Tool Scripts", "H:Menu Scripts", "N:M0", "G:Effects", "N:M1", "N:M2", "G:",
			"N:M3"}},
	GroupCase{"the menu list starts from an empty group, not from the last tool's",
		{{"Draw"}}, {"Draw"},
		{"H:Tool Scripts", "G:Draw", "N:T0", "H:Menu Scripts", "G:Draw", "N:M0"}}));

class InstalledScriptsDrawing : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
	}

	void TearDown() override { DeleteToolkitFonts(); }

	void Draw(const std::vector<InstalledScriptsRow>& rows)
	{
		ASSERT_EQ(QE_OK, fPicture.Allocate(kWidth, 400, 32));
		QE_Graphics graphics;
		ASSERT_EQ(QE_OK, graphics.SetBitmap(fPicture.Bitmap()));
		graphics.BeginDraw();
		InstalledScriptsView::DrawRows(graphics, rows, kWidth);
		graphics.EndDraw();
	}

	rgb_color At(int x, int y) const
	{
		uint32_t value;
		memcpy(&value, fPicture.PixelAddress(x, y), 4);
		return rgb_color{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value),
			uint8_t(value >> 24)};
	}

	static bool Same(const rgb_color& a, const rgb_color& b)
	{
		return a.r == b.r && a.g == b.g && a.b == b.b;
	}

	// Whether any pixel of the rows top..bottom and the columns left..right
	// has the colour.
	bool Any(int left, int top, int right, int bottom, const rgb_color& color) const
	{
		for (int y = top; y <= bottom; y++) {
			for (int x = left; x <= right; x++) {
				if (Same(At(x, y), color))
					return true;
			}
		}
		return false;
	}

	static const int kWidth = 300;
	QE_PixelBuffer fPicture;
};

TEST_F(InstalledScriptsDrawing, SeparatorsLabelsAndIndents)
{
	QE_PixelBuffer icon;
	ASSERT_EQ(QE_OK, icon.Allocate(6, 4, 32));
	for (int y = 0; y < 4; y++) {
		for (int x = 0; x < 6; x++) {
			uint32_t red = 0xFFFF0000u;
			memcpy(icon.PixelAddress(x, y), &red, 4);
		}
	}
	std::vector<InstalledScriptsRow> rows = {
		{InstalledScriptsRow::HEADER, "Tool Scripts"},
		{InstalledScriptsRow::GROUP, "Draw"},
		{InstalledScriptsRow::NAME, "Name", "2.5", &icon},
		{InstalledScriptsRow::CREATOR, "Somebody"},
		{InstalledScriptsRow::DESCRIPTION, "What it does"},
		{InstalledScriptsRow::GROUP, ""},
	};
	Draw(rows);
	const int header = gFontSlots[FONT_LARGE_BOLD]->Height();
	const int line = gRegularFont->Height();
	const int group = header;
	const int name = group + line;
	const int creator = name + line;
	const int bareGroup = creator + 2 * line;
	const int middle = line / 2;

	// The header band in the highlight colour, its text in the highlighted text colour.
	EXPECT_TRUE(Same(At(1, 1), TextHighlight));
	EXPECT_TRUE(Any(0, 0, kWidth - 1, header - 1, HighlightedText));

	// The separator stops 8 pixels inside the row; the label's box breaks it.
	EXPECT_TRUE(Same(At(8, group + middle), TextHighlight));
	EXPECT_TRUE(Same(At(7, group + middle), DialogBackground));
	EXPECT_TRUE(Same(At(kWidth - 9, group + middle), TextHighlight));
	EXPECT_TRUE(Same(At(kWidth - 8, group + middle), DialogBackground));
	int labelWidth = gBoldFont->StringWidth("Draw  ");
	int boxLeft = (kWidth - labelWidth) / 2;
	EXPECT_TRUE(Same(At(boxLeft - 1, group + middle), TextHighlight));
	EXPECT_TRUE(Same(At(boxLeft, group + middle), DialogBackground));
	EXPECT_TRUE(Same(At(boxLeft + labelWidth - 1, group + middle), DialogBackground));
	EXPECT_TRUE(Same(At(boxLeft + labelWidth, group + middle), TextHighlight));
	EXPECT_FALSE(Any(0, group, kWidth - 1, group + line - 1, Text));

	// A group without a name: an unbroken line.
	EXPECT_TRUE(Same(At(kWidth / 2, bareGroup + middle), TextHighlight));

	// The icon at the row's corner, the name right of it.
	EXPECT_TRUE(Same(At(0, name), rgb_color{255, 0, 0, 255}));
	EXPECT_TRUE(Same(At(5, name + 3), rgb_color{255, 0, 0, 255}));
	EXPECT_FALSE(Any(0, name, 5, name + line - 1, Text));
	EXPECT_TRUE(Any(6, name, 6 + gBoldFont->StringWidth("Name") - 1, name + line - 1, Text));
	// The version starts after the bold name and a TAB.
	int version = 6 + gBoldFont->StringWidth("Name\t");
	EXPECT_FALSE(Any(6 + gBoldFont->StringWidth("Name"), name, version - 1, name + line - 1,
		Text));
	EXPECT_TRUE(Any(version, name, kWidth - 1, name + line - 1, Text));

	// Creator and description two line heights in, without the icon's width.
	for (int row : {creator, creator + line}) {
		EXPECT_FALSE(Any(0, row, 2 * line - 1, row + line - 1, Text)) << row;
		EXPECT_TRUE(Any(2 * line, row, kWidth - 1, row + line - 1, Text)) << row;
	}
}

// Without an application there is no script manager: the list is as tall as
// sixteen empty entries, as wide as the visible area, and its one button
// closes the dialog for Return and for Escape.
TEST(InstalledScriptsDialogBuild, ListSizeAndTheOneButton)
{
	CreateToolkitFonts();
	{
		std::unique_ptr<InstalledScriptsDialog> dialog(new InstalledScriptsDialog(nullptr));
		EXPECT_STREQ(dialog->Title(), "Installed Scripts");
		QE_ScrollView* scroll = dialog->ScrollView();
		ASSERT_NE(scroll, nullptr);
		EXPECT_EQ(scroll->Size().x, 700);
		EXPECT_EQ(scroll->Size().y, 300);
		ASSERT_NE(scroll->View(), nullptr);
		EXPECT_EQ(scroll->View()->Size().x, scroll->VisibleBounds().Width());
		EXPECT_EQ(scroll->View()->Size().y,
			16 * 3 * gRegularFont->Height() + 2 * gFontSlots[FONT_LARGE_BOLD]->Height());
		EXPECT_EQ(InstalledScriptsView::ListHeight(3, 2),
			21 * 3 * gRegularFont->Height() + 2 * gFontSlots[FONT_LARGE_BOLD]->Height());
		ASSERT_NE(dialog->OKButton(), nullptr);
		EXPECT_EQ(dialog->OKButton(), dialog->CancelButton());
		EXPECT_STREQ(dialog->OKButton()->Label(), "OK");
	}
	DeleteToolkitFonts();
}

}	// namespace
}	// namespace vanu_installedscriptsdialog_test
