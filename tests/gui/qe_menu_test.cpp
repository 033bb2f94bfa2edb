// tests/gui/qe_menu_test.cpp
#include "gui/qe_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/qe_font.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "tests/gui/menu_fixture.h"

namespace qe_menu_test {

namespace {

// Notes the highlighted item at every drawing, so a test sees the blinks.
class DrawLogMenu : public QE_Menu {
public:
	explicit DrawLogMenu(const char* title) : QE_Menu(title) {}

	void Draw() override
	{
		fDrawn.push_back(Highlighted());
		QE_Menu::Draw();
	}

	std::vector<int> fDrawn;
};

void
AddNumbered(QE_Menu& menu, int count)
{
	for (int i = 0; i < count; i++)
		menu.AddItem(("Item " + std::to_string(i)).c_str(), 0, 100 + i);
}

std::vector<int>
Messages(const QE_Menu& menu)
{
	std::vector<int> messages;
	for (int i = 0; i < menu.CountItems(); i++)
		messages.push_back(menu.ItemMessage(i));
	return messages;
}

using MenuTest = MenuWindowTest;

// The built-in small regular font, which a context menu uses, is 15 pixels
// a line; the expected numbers below rest on that.
struct LayoutCase {
	int items;
	int clientHeight;
	int rows;
	int columns;
	int layerHeight;
};

class MenuLayout : public MenuWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MenuLayout, FillsColumnsToTheWindowHeight)
{
	const LayoutCase& c = GetParam();
	CloseWindow();
	OpenWindow(kWidth, c.clientHeight);
	ASSERT_EQ(15, gRegularFont->Height());
	QE_Menu menu("Context");
	AddNumbered(menu, c.items);
	menu.Popup(fWindow, 10, 0);

	EXPECT_EQ(15, menu.LineHeight());
	EXPECT_EQ(c.rows, menu.RowsPerColumn());
	EXPECT_EQ(c.columns, menu.Columns());
	EXPECT_EQ(c.layerHeight, menu.Frame().Height());
	EXPECT_EQ(c.columns * menu.ColumnWidth(), menu.Frame().Width());
	if (c.columns > 1) {
		// The item after the first column's last one opens the second column.
		QE_Rect first = menu.ItemRect(0);
		QE_Rect next = menu.ItemRect(c.rows);
		EXPECT_EQ(first.left + menu.ColumnWidth(), next.left);
		EXPECT_EQ(2, next.top);
		EXPECT_EQ(2 + (c.rows - 1) * 15, menu.ItemRect(c.rows - 1).top);
	}
	menu.Close();
}

INSTANTIATE_TEST_SUITE_P(Heights, MenuLayout, ::testing::Values(
	LayoutCase{30, 300, 19, 2, 289},	// 19 rows of 15 fit in 300 - 8
	LayoutCase{30, 322, 20, 2, 304},
	LayoutCase{8, 300, 8, 1, 124},
	LayoutCase{41, 300, 19, 3, 289},
	LayoutCase{5, 20, 1, 5, 19},		// lower than one row: one row per column
	LayoutCase{5, 8, 1, 5, 19},
	LayoutCase{0, 300, 0, 1, 4}));

TEST_F(MenuTest, AWideMenuThatFitsTheHeightKeepsOneColumn)
{
	QE_Menu menu("Wide");
	std::string label(120, 'W');
	menu.AddItem(label.c_str(), 0, 1);
	menu.AddItem("Short", 0, 2);
	menu.Popup(fWindow, 0, 0);
	EXPECT_GT(menu.Frame().Width(), kWidth);
	EXPECT_EQ(1, menu.Columns());
	EXPECT_EQ(2, menu.RowsPerColumn());
	menu.Close();
}

// Column width: the widest label (at least 8) plus 40, and with any shortcut
// the width of "Ctrl+%c" in the menu's font plus 8 more.
struct WidthCase {
	const char* labels[3];
	char shortcuts[3];
};

class MenuColumnWidth : public MenuWindowTest, public ::testing::WithParamInterface<WidthCase> {
};

TEST_P(MenuColumnWidth, FollowsTheWidestLabelAndShortcuts)
{
	const WidthCase& c = GetParam();
	QE_Menu menu("Widths");
	int widest = 8;
	bool shortcut = false;
	for (int i = 0; i < 3 && c.labels[i] != nullptr; i++) {
		menu.AddItem(c.labels[i], c.shortcuts[i], i + 1);
		widest = std::max(widest, gRegularFont->StringWidth(c.labels[i]));
		shortcut = shortcut || c.shortcuts[i] != 0;
	}
	int expected = widest + 40 + (shortcut ? gRegularFont->StringWidth("Ctrl+%c") + 8 : 0);
	menu.Popup(fWindow, 0, 0);
	EXPECT_EQ(expected, menu.ColumnWidth());
	menu.Close();
}

INSTANTIATE_TEST_SUITE_P(Labels, MenuColumnWidth, ::testing::Values(
	WidthCase{{"Open", "Save As...", nullptr}, {0, 0, 0}},
	WidthCase{{"Open", "Save As...", nullptr}, {'o', 0, 0}},
	WidthCase{{"", nullptr, nullptr}, {0, 0, 0}},	// a lone separator: 8 + 40
	WidthCase{{"i", "", "Quit"}, {0, 0, 'Q'}}));

// The darkest red value in a rectangle of the menu's buffer: text is dark.
int
Darkest(QE_Menu& menu, const QE_Rect& rect)
{
	int darkest = 255;
	for (int y = rect.top; y <= rect.bottom; y++) {
		for (int x = rect.left; x <= rect.right; x++)
			darkest = std::min(darkest, int(BufferPixel(&menu, x, y) >> 16 & 0xFF));
	}
	return darkest;
}

TEST_F(MenuTest, AnItemWithAShortcutShowsItAtTheRight)
{
	QE_Menu menu("File");
	menu.AddItem("Open", 'o', 1);
	menu.AddItem("Close", 0, 2);
	menu.Popup(fWindow, 0, 0);
	int textWidth = gRegularFont->StringWidth("Ctrl+O");
	for (int i = 0; i < 2; i++) {
		QE_Rect rect = menu.ItemRect(i);
		QE_Rect right(rect.right - textWidth + 1, rect.top, rect.right, rect.bottom);
		QE_Rect gap(rect.left + 16 + gRegularFont->StringWidth("Close") + 2, rect.top,
			right.left - 2, rect.bottom);
		SCOPED_TRACE(i);
		EXPECT_EQ(i == 0, Darkest(menu, right) < 128);
		EXPECT_GE(Darkest(menu, gap), 128);	// nothing between label and shortcut
	}
	menu.Close();
}

struct OrderCase {
	std::vector<std::string> labels;	// added in this order, messages 1, 2, ...
	std::vector<int> order;				// the messages as they end up
};

class MenuAlphabetical : public ::testing::TestWithParam<OrderCase> {};

TEST_P(MenuAlphabetical, InsertsBeforeTheFirstLaterLabel)
{
	const OrderCase& c = GetParam();
	QE_Menu menu("Sorted");
	for (size_t i = 0; i < c.labels.size(); i++)
		menu.AddItemAlphabetically(c.labels[i].c_str(), 0, int(i) + 1);
	EXPECT_EQ(c.order, Messages(menu));
}

INSTANTIATE_TEST_SUITE_P(Labels, MenuAlphabetical, ::testing::Values(
	OrderCase{{"beta", "Alpha", "alpha"}, {2, 3, 1}},	// upper case sorts first
	OrderCase{{"b", "a", "b", "a"}, {2, 4, 1, 3}},		// equal labels keep their order
	OrderCase{{"Zoom", "", "Add"}, {2, 3, 1}},			// a separator sorts before all
	OrderCase{{"\xC3\xA9t\xC3\xA9", "zone"}, {2, 1}},	// bytes compared unsigned
	OrderCase{{"a", "b", "c", "d", "e", "f", "g", "h", "i", "0"},	// past the first 8 slots
		{10, 1, 2, 3, 4, 5, 6, 7, 8, 9}}));

TEST(MenuItems, SubmenusTakePartInTheOrderAndInheritTheTarget)
{
	DispatchLog target;
	QE_Menu menu("Top");
	menu.SetTarget(&target);
	menu.AddItemAlphabetically("Mid", 0, 1);
	QE_Menu* sub = new QE_Menu("Sub");
	menu.AddSubmenuAlphabetically("Aaa", sub);
	menu.AddItemAlphabetically("Zed", 0, 2);
	EXPECT_EQ((std::vector<int>{0, 1, 2}), Messages(menu));
	EXPECT_EQ(sub, menu.FindSubmenu("Aaa"));
	EXPECT_EQ(nullptr, menu.FindSubmenu("Mid"));
	EXPECT_EQ(nullptr, menu.FindSubmenu("None"));
	EXPECT_EQ(&menu, sub->ParentMenu());
	EXPECT_EQ(&target, sub->Target());
}

TEST(MenuItems, FlagsReachSubmenusButQueriesStayInTheMenu)
{
	QE_Menu menu("Top");
	menu.AddItem("One", 0, 7);
	QE_Menu* sub = new QE_Menu("Sub");
	sub->AddItem("Deep", 0, 7);
	sub->AddItem("Other", 0, 8);
	menu.AddSubmenu("More", sub);

	menu.SetEnabled(7, false);
	EXPECT_FALSE(menu.IsEnabled(7));
	EXPECT_FALSE(sub->IsEnabled(7));
	EXPECT_TRUE(sub->IsEnabled(8));
	EXPECT_FALSE(menu.IsEnabled(8));	// not searched below
	EXPECT_FALSE(menu.IsChecked(99));

	menu.SetChecked("Other", true);
	EXPECT_FALSE(menu.IsChecked(8));
	EXPECT_TRUE(sub->IsChecked(8));
	EXPECT_EQ(1, sub->FirstChecked());
	EXPECT_EQ(8, sub->FirstCheckedMsg());
	EXPECT_STREQ("Other", sub->FirstCheckedLabel());
	EXPECT_EQ(-1, menu.FirstChecked());
	EXPECT_EQ(-1, menu.FirstCheckedMsg());
	EXPECT_STREQ("", menu.FirstCheckedLabel());
	EXPECT_STREQ("One", menu.ItemLabel(7));
	EXPECT_STREQ("", menu.ItemLabel(8));

	menu.SetChecked(7, true);
	sub->UncheckAll();
	EXPECT_TRUE(menu.IsChecked(7));
	EXPECT_FALSE(sub->IsChecked(7));

	menu.RemoveAllItems();
	EXPECT_EQ(0, menu.CountItems());
	EXPECT_EQ(nullptr, menu.FindSubmenu("More"));
}

struct ShortcutCase {
	int key;
	std::vector<int> dispatched;
};

class MenuShortcut : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(MenuShortcut, DispatchesEveryEnabledMatch)
{
	const ShortcutCase& c = GetParam();
	DispatchLog target;
	QE_Menu menu("Edit");
	menu.SetTarget(&target);
	menu.AddItem("Copy", 'c', 1);
	menu.AddItem("Cut", 'C', 2);
	menu.AddItem("Clone", 'c', 3);
	menu.AddItem("Paste", 'v', 4);
	menu.AddItem("Plain", 0, 5);
	menu.SetEnabled(3, false);
	QE_Menu* sub = new QE_Menu("Sub");
	sub->AddItem("Deep", 'd', 6);
	menu.AddSubmenu("More", sub);

	menu.HandleShortcut(c.key);
	EXPECT_EQ(c.dispatched, target.fReceived);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuShortcut, ::testing::Values(
	ShortcutCase{'c', {1, 2}},	// the disabled Clone stays quiet
	ShortcutCase{'C', {1, 2}},
	ShortcutCase{'v', {4}},
	ShortcutCase{'d', {}},		// submenus are not searched
	ShortcutCase{0, {}},		// items without a shortcut never match
	ShortcutCase{KEY_RETURN, {}}));

TEST(MenuItems, AShortcutWithoutATargetDispatchesNothing)
{
	QE_Menu menu("Edit");
	menu.AddItem("Copy", 'c', 1);
	menu.HandleShortcut('c');	// nothing to reach, nothing to crash
	EXPECT_EQ(1, menu.CountItems());
}

TEST_F(MenuTest, ChoosingBlinksThreeTimesThenDispatchesOnceTheMenuIsGone)
{
	DispatchLog target;
	DrawLogMenu menu("File");
	target.fWatched = &menu;
	menu.SetTarget(&target);
	menu.AddItem("New", 0, 11);
	menu.AddItem("Open", 0, 12);
	menu.Popup(fWindow, 20, 30);
	ASSERT_EQ(&menu, fWindow->TopLayer());
	QE_Point open = ItemCentre(menu, 1);
	Move(open.x, open.y);
	EXPECT_EQ(1, menu.Highlighted());
	menu.fDrawn.clear();

	Later(0.1f);	// a release over an item chooses it however soon
	Press(open.x, open.y);
	Release(open.x, open.y);

	EXPECT_EQ((std::vector<int>{-1, 1, -1}), menu.fDrawn);
	EXPECT_EQ(nullptr, menu.Window());
	EXPECT_EQ(fBase, fWindow->TopLayer());
	EXPECT_EQ((std::vector<int>{12}), target.fReceived);
	EXPECT_EQ((std::vector<bool>{true}), target.fMenuGone);
}

TEST_F(MenuTest, ChoosingWithoutATargetStillCloses)
{
	QE_Menu menu("File");
	menu.AddItem("New", 0, 11);
	menu.Popup(fWindow, 20, 30);
	QE_Point item = ItemCentre(menu, 0);
	Press(item.x, item.y);
	Release(item.x, item.y);
	EXPECT_EQ(nullptr, menu.Window());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// A release over something that cannot be chosen closes the menu only once
// a quarter of a second has passed since it popped up, and never when it ends
// the press that opened the menu.
struct IdleReleaseCase {
	int item;		// -1: below the items, inside the menu
	float after;
	bool pressedAgain;	// false: the release of the press that opened the menu
	bool closes;
};

class MenuIdleRelease : public MenuWindowTest,
	public ::testing::WithParamInterface<IdleReleaseCase> {};

TEST_P(MenuIdleRelease, ClosesOnlyAfterAQuarterSecond)
{
	const IdleReleaseCase& c = GetParam();
	DispatchLog target;
	QE_Menu menu("File");
	menu.SetTarget(&target);
	menu.AddItem("New", 0, 11);
	menu.AddItem("", 0, 0);
	menu.AddItem("Gone", 0, 13);
	menu.SetEnabled(13, false);
	menu.Popup(fWindow, 20, 30);
	QE_Point where = c.item >= 0 ? ItemCentre(menu, c.item)
		: menu.ConvertToWindow(QE_Point(10, menu.Frame().Height() - 2));
	if (!c.pressedAgain) {
		// Popped up by a press there, as over a menu moved under the pointer.
		menu.Close();
		Press(where.x, where.y);
		menu.Popup(fWindow, 20, 30);
	} else {
		Press(where.x, where.y);
	}
	Later(c.after);
	menu.MouseUp(where.x - 20, where.y - 30, 1, 0, fEvent);
	EXPECT_EQ(c.closes, menu.Window() == nullptr);
	EXPECT_TRUE(target.fReceived.empty());
	menu.Close();
}

INSTANTIATE_TEST_SUITE_P(Releases, MenuIdleRelease, ::testing::Values(
	IdleReleaseCase{1, 0.3f, true, true},		// the separator
	IdleReleaseCase{2, 0.3f, true, true},		// the disabled item
	IdleReleaseCase{-1, 0.3f, true, true},
	IdleReleaseCase{1, 0.2f, true, false},
	IdleReleaseCase{2, 0.25f, true, false},
	IdleReleaseCase{-1, 0.0f, true, false},
	IdleReleaseCase{1, 0.3f, false, false},	// a slow click that opened the menu
	IdleReleaseCase{-1, 2.0f, false, false}));

TEST_F(MenuTest, APressOutsideClosesAndReachesWhatLiesUnderOnce)
{
	DispatchLog target;
	QE_Menu menu("File");
	menu.SetTarget(&target);
	menu.AddItem("New", 0, 11);
	menu.Popup(fWindow, 20, 30);
	Press(300, 200);
	EXPECT_EQ(nullptr, menu.Window());
	EXPECT_EQ(1, fBase->fPresses);
	EXPECT_EQ(300, fBase->fLastPress.x);
	EXPECT_EQ(200, fBase->fLastPress.y);
	Release(300, 200);
	EXPECT_TRUE(target.fReceived.empty());
}

// Popped up near the right or bottom edge, the menu ends at that edge.
struct CornerCase {
	int x;
	int y;
	bool atRight;	// ends at the client area's right edge instead of starting at x
	bool atBottom;
};

class MenuCorner : public MenuWindowTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(MenuCorner, StaysInsideTheClientArea)
{
	const CornerCase& c = GetParam();
	QE_Menu menu("Context");
	AddNumbered(menu, 4);
	menu.Popup(fWindow, c.x, c.y);
	QE_Rect frame = menu.Frame();
	EXPECT_EQ(menu.ColumnWidth(), frame.Width());
	EXPECT_EQ(4 * 15 + 4, frame.Height());
	if (c.atRight)
		EXPECT_EQ(kWidth - 1, frame.right);
	else
		EXPECT_EQ(c.x, frame.left);
	if (c.atBottom)
		EXPECT_EQ(kHeight - 1, frame.bottom);
	else
		EXPECT_EQ(c.y, frame.top);
	menu.Close();
}

INSTANTIATE_TEST_SUITE_P(Places, MenuCorner, ::testing::Values(
	CornerCase{390, 290, true, true},
	CornerCase{398, 10, true, false},
	CornerCase{10, 280, false, true},
	CornerCase{10, 10, false, false},
	CornerCase{0, 0, false, false}));

// However far right a menu wider than the window is popped up, it starts at
// the window's left edge, where its first items can be reached.
TEST_F(MenuTest, NeverStartsLeftOfTheWindow)
{
	QE_Menu menu("Wide");
	std::string label(120, 'W');
	menu.AddItem(label.c_str(), 0, 1);
	menu.Popup(fWindow, 300, 10);
	EXPECT_EQ(0, menu.Frame().left);
	EXPECT_EQ(10, menu.Frame().top);
	menu.Close();
}

// Where the press that opens a menu is, and where the menu is asked to show:
// below the pointer as a popup button's menu, or at the pointer as a context
// menu. Near the window's edges the menu is moved up or left, so that an item
// may come to lie under the pointer.
struct PlacementCase {
	const char* name;
	QE_Point press;
	QE_Point popup;
	bool itemUnderPointer;	// once the menu is held inside the window
};

enum Gesture { kQuickClick, kPressDragRelease, kSecondClick };

class MenuOpeningClick : public MenuWindowTest,
	public ::testing::WithParamInterface<std::tuple<PlacementCase, Gesture>> {};

// The release that ends the opening click chooses nothing, whatever lies
// under the pointer: the menu stays for a second click or a drag, both of
// which choose. The release reaches the menu as a bar or a popup button
// passes it on.
TEST_P(MenuOpeningClick, OnlyADragOrASecondClickChooses)
{
	const PlacementCase& c = std::get<0>(GetParam());
	Gesture gesture = std::get<1>(GetParam());
	DispatchLog target;
	QE_Menu menu("Blending");
	menu.SetTarget(&target);
	for (const char* label : {"Normal", "Add", "Multiply", "Screen", "Overlay", "Difference"})
		menu.AddItem(label, 0, 100 + int(menu.CountItems()));
	auto releaseTo = [&](const QE_Point& at) {
		Release(at.x, at.y);
		QE_Point local = menu.ConvertFromWindow(at);
		if (menu.Window() != nullptr)
			menu.MouseUp(local.x, local.y, 1, 0, fEvent);
	};

	Press(c.press.x, c.press.y);
	menu.Popup(fWindow, c.popup.x, c.popup.y);
	int under = menu.ItemAt(menu.ConvertFromWindow(c.press));
	ASSERT_EQ(c.itemUnderPointer, under >= 0);
	int chosen = under >= 0 && under < 3 ? 5 : 0;	// an item away from the pointer
	QE_Point item = ItemCentre(menu, chosen);
	switch (gesture) {
		case kQuickClick:
			releaseTo(c.press);
			break;
		case kPressDragRelease:
			Move(item.x, item.y);
			releaseTo(item);
			break;
		case kSecondClick:
			releaseTo(c.press);
			ASSERT_EQ(&menu, fWindow->TopLayer());
			Later(0.5f);
			Press(item.x, item.y);
			Release(item.x, item.y);
			break;
	}
	if (gesture == kQuickClick) {
		EXPECT_EQ(&menu, fWindow->TopLayer());
		EXPECT_TRUE(target.fReceived.empty());
	} else {
		EXPECT_EQ(nullptr, menu.Window());
		EXPECT_EQ(std::vector<int>{100 + chosen}, target.fReceived);
	}
	menu.Close();
}

std::string
OpeningClickName(const ::testing::TestParamInfo<MenuOpeningClick::ParamType>& info)
{
	static const char* const kGestures[] = {"QuickClick", "PressDragRelease", "SecondClick"};
	return std::string(std::get<0>(info.param).name) + "_" + kGestures[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Table, MenuOpeningClick, ::testing::Combine(
	::testing::Values(
		PlacementCase{"RoomBelow", {30, 20}, {20, 29}, false},
		PlacementCase{"MovedUp", {30, 290}, {20, 299}, true},
		PlacementCase{"MovedLeft", {396, 150}, {396, 148}, true},
		PlacementCase{"MovedUpAndLeft", {396, 296}, {390, 296}, true}),
	::testing::Values(kQuickClick, kPressDragRelease, kSecondClick)),
	OpeningClickName);

// A small jitter between press and release is no drag.
TEST_F(MenuTest, AReleaseAPixelOrTwoFromTheOpeningPressStillChoosesNothing)
{
	DispatchLog target;
	QE_Menu menu("Context");
	menu.SetTarget(&target);
	AddNumbered(menu, 4);
	Press(396, 296);
	menu.Popup(fWindow, 396, 296);
	Move(394, 295);
	QE_Point local = menu.ConvertFromWindow(QE_Point(394, 295));
	ASSERT_GE(menu.ItemAt(local), 0);
	menu.MouseUp(local.x, local.y, 1, 0, fEvent);
	EXPECT_EQ(&menu, fWindow->TopLayer());
	EXPECT_TRUE(target.fReceived.empty());
	menu.Close();
}

// Fifty-nine long labels in a window of 400 x 300: more columns than the
// window is wide, shown between two arrow strips.
class MenuScrolling : public MenuWindowTest {
protected:
	void SetUp() override
	{
		MenuWindowTest::SetUp();
		if (fWindow == nullptr)
			return;
		fMenu.SetTarget(&fTarget);
		for (int i = 0; i < kCount; i++)
			fMenu.AddItem(("encoder number " + std::to_string(i)).c_str(), 0, 100 + i);
	}

	void TearDown() override
	{
		fMenu.Close();
		MenuWindowTest::TearDown();
	}

	void Click(const QE_Point& at)
	{
		Press(at.x, at.y);
		Release(at.x, at.y);
	}

	QE_Point StripCentre(bool forward) const
	{
		QE_Rect strip = fMenu.ScrollStrip(forward);
		return fMenu.ConvertToWindow(
			QE_Point((strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2));
	}

	static constexpr int kCount = 59;
	DispatchLog fTarget;
	QE_Menu fMenu{"Compressor"};
};

TEST_F(MenuScrolling, FitsTheWindowAndReachesEveryItemByClicks)
{
	for (int i = 0; i < kCount; i++) {
		fMenu.Popup(fWindow, 250, 40);
		QE_Rect frame = fMenu.Frame();
		ASSERT_GE(frame.left, 0);
		ASSERT_LE(frame.right, kWidth - 1);
		ASSERT_LT(fMenu.ShownColumns(), fMenu.Columns());
		for (int clicks = 0; !fMenu.IsItemShown(i) && clicks < kCount; clicks++)
			Click(StripCentre(true));
		ASSERT_TRUE(fMenu.IsItemShown(i)) << "item " << i;
		QE_Point item = ItemCentre(fMenu, i);
		ASSERT_GE(item.x, frame.left) << "item " << i;
		ASSERT_LE(item.x, frame.right) << "item " << i;
		Later(0.5f);
		Click(item);
		ASSERT_EQ(nullptr, fMenu.Window()) << "item " << i;
	}
	std::vector<int> expected;
	for (int i = 0; i < kCount; i++)
		expected.push_back(100 + i);
	EXPECT_EQ(expected, fTarget.fReceived);
}

TEST_F(MenuScrolling, OpensOnTheColumnOfTheCheckedItem)
{
	fMenu.SetChecked(100 + 40, true);
	fMenu.Popup(fWindow, 0, 0);
	EXPECT_TRUE(fMenu.IsItemShown(40));
	fMenu.Close();
	fMenu.UncheckAll();
	fMenu.SetChecked(100 + kCount - 1, true);
	fMenu.Popup(fWindow, 0, 0);
	EXPECT_EQ(fMenu.Columns() - fMenu.ShownColumns(), fMenu.FirstColumn());
	fMenu.Close();
	fMenu.UncheckAll();
	fMenu.Popup(fWindow, 0, 0);
	EXPECT_EQ(0, fMenu.FirstColumn());
}

TEST_F(MenuScrolling, TheStripsAndTheWheelMoveByOneColumnAndStopAtTheEnds)
{
	fMenu.Popup(fWindow, 0, 0);
	int last = fMenu.Columns() - fMenu.ShownColumns();
	ASSERT_GT(last, 0);
	Click(StripCentre(false));
	EXPECT_EQ(0, fMenu.FirstColumn());
	Click(StripCentre(true));
	EXPECT_EQ(1, fMenu.FirstColumn());
	EXPECT_EQ(&fMenu, fWindow->TopLayer());	// a click on a strip chooses nothing
	QE_Point inside = ItemCentre(fMenu, fMenu.RowsPerColumn());
	for (int i = 0; i < last + 2; i++)
		fWindow->MouseWheel(-1.0f, inside.x, inside.y, 0, fEvent);
	EXPECT_EQ(last, fMenu.FirstColumn());
	EXPECT_TRUE(fMenu.IsItemShown(kCount - 1));
	EXPECT_FALSE(fMenu.IsItemShown(0));
	fWindow->MouseWheel(1.0f, inside.x, inside.y, 0, fEvent);
	EXPECT_EQ(last - 1, fMenu.FirstColumn());
	EXPECT_TRUE(fTarget.fReceived.empty());
}

// A file menu with a submenu of recent files, opened at (20, 30).
class MenuSubmenu : public MenuWindowTest {
protected:
	void SetUp() override
	{
		MenuWindowTest::SetUp();
		if (fWindow == nullptr)
			return;
		fMenu.SetTarget(&fTarget);
		fMenu.AddItem("New", 0, 11);
		fRecent = new QE_Menu("Recent");
		fRecent->AddItem("one.vanu", 0, 21);
		fRecent->AddItem("two.vanu", 0, 22);
		fMenu.AddSubmenu("Recent", fRecent);
		fMenu.AddItem("Quit", 0, 13);
		fTarget.fWatched = &fMenu;
		fMenu.Popup(fWindow, 20, 30);
	}

	void TearDown() override
	{
		fMenu.CloseChain();
		MenuWindowTest::TearDown();
	}

	void Hover(const QE_Menu& menu, int index)
	{
		QE_Point point = ItemCentre(menu, index);
		Move(point.x, point.y);
	}

	DispatchLog fTarget;
	QE_Menu fMenu{"File"};
	QE_Menu* fRecent = nullptr;	// owned by fMenu
};

TEST_F(MenuSubmenu, OpensAtOnceBesideItsItem)
{
	Hover(fMenu, 1);
	EXPECT_EQ(1, fMenu.Highlighted());
	ASSERT_EQ(fRecent, fMenu.OpenSubmenu());
	ASSERT_EQ(fRecent, fWindow->TopLayer());
	QE_Rect item = fMenu.ItemRect(1);
	QE_Point corner = fMenu.ConvertToWindow(QE_Point(item.right, item.top));
	EXPECT_EQ(corner.x, fRecent->Frame().left);
	EXPECT_EQ(corner.y, fRecent->Frame().top);
	EXPECT_EQ(gBoldFont, fRecent->Font());	// a submenu is in bold
	EXPECT_EQ(gRegularFont, fMenu.Font());

	Hover(*fRecent, 1);
	EXPECT_EQ(1, fRecent->Highlighted());
	EXPECT_EQ(1, fMenu.Highlighted());	// the item stays marked
	EXPECT_EQ(fRecent, fMenu.OpenSubmenu());
}

TEST_F(MenuSubmenu, MovingToAnotherItemClosesIt)
{
	Hover(fMenu, 1);
	Hover(fMenu, 2);
	EXPECT_EQ(2, fMenu.Highlighted());
	EXPECT_EQ(nullptr, fMenu.OpenSubmenu());
	EXPECT_EQ(nullptr, fRecent->Window());
	EXPECT_EQ(&fMenu, fWindow->TopLayer());	// the menu itself stays
}

TEST_F(MenuSubmenu, ChoosingInItClosesTheChainAndDispatchesToTheTarget)
{
	Hover(fMenu, 1);
	Hover(*fRecent, 1);
	QE_Point item = ItemCentre(*fRecent, 1);
	Press(item.x, item.y);
	Release(item.x, item.y);
	EXPECT_EQ(nullptr, fRecent->Window());
	EXPECT_EQ(nullptr, fMenu.Window());
	EXPECT_EQ(nullptr, fMenu.OpenSubmenu());
	EXPECT_EQ((std::vector<int>{22}), fTarget.fReceived);
	EXPECT_EQ((std::vector<bool>{true}), fTarget.fMenuGone);
}

// A click on the submenu's own item shows the submenu, whether the pointer
// came there first or not, and leaves both menus open.
TEST_F(MenuSubmenu, AClickOnItsItemShowsItAndClosesNothing)
{
	for (bool hovered : {true, false}) {
		fMenu.CloseChain();
		fMenu.Popup(fWindow, 20, 30);
		if (hovered)
			Hover(fMenu, 1);
		Later(0.5f);
		QE_Point item = ItemCentre(fMenu, 1);
		Press(item.x, item.y);
		Release(item.x, item.y);
		EXPECT_EQ(fRecent, fMenu.OpenSubmenu()) << hovered;
		EXPECT_EQ(fRecent, fWindow->TopLayer()) << hovered;
		EXPECT_EQ(fWindow, fMenu.Window()) << hovered;
		EXPECT_TRUE(fTarget.fReceived.empty()) << hovered;
	}
	// The submenu's items are then chosen with a click.
	QE_Point two = ItemCentre(*fRecent, 1);
	Press(two.x, two.y);
	Release(two.x, two.y);
	EXPECT_EQ((std::vector<int>{22}), fTarget.fReceived);
	EXPECT_EQ(nullptr, fMenu.Window());
}

TEST_F(MenuSubmenu, ClosesWithItsWindow)
{
	Hover(fMenu, 1);
	ASSERT_EQ(fRecent, fWindow->TopLayer());
	CloseWindow();
	EXPECT_EQ(nullptr, fMenu.Window());
	EXPECT_EQ(nullptr, fRecent->Window());
	EXPECT_EQ(nullptr, fMenu.OpenSubmenu());
	EXPECT_EQ(-1, fMenu.Highlighted());

	// The menu shows again in another window as if nothing had happened.
	OpenWindow(kWidth, kHeight);
	fMenu.Popup(fWindow, 20, 30);
	EXPECT_EQ(&fMenu, fWindow->TopLayer());
	Hover(fMenu, 1);
	EXPECT_EQ(fRecent, fWindow->TopLayer());
}

struct MenuKeyCase {
	const char* what;
	int key;
	int modifiers;
	bool passedOn;	// the window then has the key as if no menu had been open
};

class MenuSubmenuKey : public MenuSubmenu, public ::testing::WithParamInterface<MenuKeyCase> {};

// A key while the submenu shows closes both menus, and only Escape ends
// there: a shortcut then does its command.
TEST_P(MenuSubmenuKey, ClosesTheChainAndPassesOnAllButEscape)
{
	const MenuKeyCase& c = GetParam();
	Hover(fMenu, 1);
	ASSERT_EQ(fRecent, fWindow->TopLayer());
	fWindow->KeyDown(c.key, c.modifiers);
	EXPECT_EQ(nullptr, fRecent->Window()) << c.what;
	EXPECT_EQ(nullptr, fMenu.Window()) << c.what;
	EXPECT_EQ(fBase, fWindow->TopLayer()) << c.what;
	EXPECT_EQ(c.passedOn ? std::vector<int>{c.key} : std::vector<int>{}, fBase->fKeys)
		<< c.what;
	EXPECT_TRUE(fTarget.fReceived.empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, MenuSubmenuKey, ::testing::Values(
	MenuKeyCase{"Escape", KEY_ESCAPE, 0, false},
	MenuKeyCase{"Ctrl+S", 's', MOD_CTRL, true},
	MenuKeyCase{"a letter", 'g', 0, true}));

// A tool window passes its keys on to its owner: the shortcut that closes a
// chain of two menus there reaches the owner once.
TEST_F(MenuTest, AShortcutThatClosesMenusOfAToolWindowReachesItsOwnerOnce)
{
	QE_Wnd* tool = new QE_Wnd("Tool", QE_Rect(0, 0, 199, 149), false, WND_TOOL, fWindow);
	HostLayer* toolBase = new HostLayer;
	toolBase->ResizeTo(200, 150);
	tool->AddLayer(toolBase);
	QE_Menu menu("New");
	QE_Menu* more = new QE_Menu("More");
	more->AddItem("Deep", 0, 31);
	menu.AddItem("One", 0, 30);
	menu.AddSubmenu("More", more);
	menu.Popup(tool, 10, 10);
	QE_Point item = ItemCentre(menu, 1);
	tool->MouseMoved(item.x, item.y, 0, fEvent);
	ASSERT_EQ(more, tool->TopLayer());

	tool->KeyDown('z', MOD_CTRL);
	EXPECT_EQ(nullptr, menu.Window());
	EXPECT_EQ(nullptr, more->Window());
	EXPECT_EQ(std::vector<int>{'z'}, toolBase->fKeys);
	EXPECT_EQ(std::vector<int>{'z'}, fBase->fKeys);
	tool->Destroy();
}

}	// namespace

}  // namespace qe_menu_test
