// tests/app/help_page_test.cpp
#include "app/vanu_docview.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/qe_menu.h"
#include "gui/widgets/qe_menubar.h"
#include "tests/support/docview_commands.h"

namespace help_page_test {
namespace {

using namespace vanu_docview_commands_support;

std::string
HelpPage()
{
	std::ifstream file(std::string(VANU_TEST_DATA_DIR) + "/../../app/help.html");
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

std::string
Key(const std::string& name)
{
	return "<kbd>" + name + "</kbd>";
}

// Items keep their "..." in the page, as in the menu.
void
ExpectShortcutRows(const std::string& page, const QE_Menu* menu, const std::string& path,
	int& count)
{
	for (int i = 0; i < menu->CountItems(); i++) {
		std::string label = menu->ItemLabelAt(i);
		if (const QE_Menu* submenu = menu->SubmenuAt(i)) {
			ExpectShortcutRows(page, submenu, path + label + " &gt; ", count);
			continue;
		}
		char shortcut = menu->ItemShortcutAt(i);
		if (shortcut == 0)
			continue;
		count++;
		std::string upper(1, char(toupper(static_cast<unsigned char>(shortcut))));
		std::string row = "<tr><td>" + Key("Ctrl") + "+" + Key(upper) + "</td><td>" + path
			+ label;
		EXPECT_NE(std::string::npos, page.find(row)) << row;
	}
}

class HelpPageTest : public DocViewCommandsTest {};

TEST_F(HelpPageTest, NamesEveryShortcutOfTheMenuBar)
{
	std::string page = HelpPage();
	ASSERT_FALSE(page.empty());
	QE_MenuBar* bar = fDocView->MenuBar();
	int count = 0;
	for (int m = 0; m < bar->CountMenus(); m++) {
		const QE_Menu* menu = bar->MenuAt(m);
		ExpectShortcutRows(page, menu, std::string(menu->Title()) + " &gt; ", count);
	}
	EXPECT_EQ(27, count);	// every letter and bracket the menus give
}

// The keys the document view takes for itself, each with a row of its own.
TEST(HelpPageKeys, NamesEveryKeyOfTheDocumentView)
{
	std::string page = HelpPage();
	for (const char* row : {
			"<tr><td><kbd>Space</kbd></td>",
			"<tr><td><kbd>Left</kbd>, <kbd>Right</kbd></td>",
			"<tr><td><kbd>Shift</kbd>+<kbd>Left</kbd>, <kbd>Shift</kbd>+<kbd>Right</kbd></td>",
			"<tr><td><kbd>Escape</kbd></td>", "<kbd>Shift</kbd>+<kbd>Escape</kbd>",
			"<tr><td><kbd>Home</kbd></td>", "<tr><td><kbd>Return</kbd></td>",
			"<tr><td><kbd>Delete</kbd>, <kbd>Backspace</kbd></td>",
			"<tr><td><kbd>Tab</kbd></td>", "<tr><td><kbd>F5</kbd></td>",
			"<tr><td><kbd>Ctrl</kbd>+<kbd>F5</kbd></td>",
			"<tr><td><kbd>End</kbd>, <kbd>PageUp</kbd>, <kbd>PageDown</kbd></td>",
			"<kbd>Alt</kbd>+<kbd>C</kbd>, <kbd>Alt</kbd>+<kbd>V</kbd>, <kbd>Alt</kbd>+<kbd>Delete</kbd>",
			"<kbd>Alt</kbd>+<kbd>Backspace</kbd>"})
		EXPECT_NE(std::string::npos, page.find(row)) << row;
	// The tools that keep Space for themselves are named where Space is.
	size_t space = page.find("<tr><td><kbd>Space</kbd></td>");
	ASSERT_NE(std::string::npos, space);
	std::string spaceRow = page.substr(space, page.find("</tr>", space) - space);
	for (const char* tool : {"Add Point", "Translate Points", "Create Shape", "Bind Points"})
		EXPECT_NE(std::string::npos, spaceRow.find(tool)) << tool;
}

// The values of one attribute, in page order.
std::vector<std::string>
AttributeValues(const std::string& page, const std::string& attribute)
{
	std::vector<std::string> values;
	std::string opening = attribute + "=\"";
	for (size_t at = page.find(opening); at != std::string::npos;
			at = page.find(opening, at + 1)) {
		size_t start = at + opening.size();
		values.push_back(page.substr(start, page.find('"', start) - start));
	}
	return values;
}

// A link to a section that is not there, or two sections of one name, leave
// the reader where the link did not mean to.
TEST(HelpPageLinks, EveryLinkWithinThePageFindsOneSection)
{
	std::string page = HelpPage();
	std::vector<std::string> ids = AttributeValues(page, "id");
	std::set<std::string> unique(ids.begin(), ids.end());
	EXPECT_EQ(ids.size(), unique.size());
	int links = 0;
	for (const std::string& target : AttributeValues(page, "href")) {
		if (target.empty() || target[0] != '#')
			continue;
		links++;
		EXPECT_EQ(1u, unique.count(target.substr(1))) << target;
	}
	EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace help_page_test
