// tests/gui/widgets/qe_menubar_test.cpp
#include "gui/widgets/qe_menubar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/qe_font.h"
#include "core/qe_status.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "tests/gui/menu_fixture.h"

namespace qe_menubar_test {

namespace {

// A bar at the top of the window with File (New, Open with Ctrl+O, a Recent
// submenu) and Edit (Undo with Ctrl+Z, Cut with Ctrl+X).
class MenuBarTest : public MenuWindowTest {
protected:
	void SetUp() override
	{
		MenuWindowTest::SetUp();
		// The base SetUp can end without a window, and its return does not stop this one. The
		// members then stay null.
		if (fWindow == nullptr)
			return;
		fBar = new QE_MenuBar;
		fFile = new QE_Menu("File");
		fFile->AddItem("New", 0, 11);
		fFile->AddItem("Open", 'o', 12);
		fBar->AddMenu(fFile);
		fRecent = new QE_Menu("Recent");
		fRecent->AddItem("one.vanu", 0, 21);
		// Recent becomes item 2 of File, after New (0) and Open (1); the tests find it by that
		// index.
		fFile->AddSubmenu("Recent", fRecent);
		fEdit = new QE_Menu("Edit");
		fEdit->AddItem("Undo", 'z', 31);
		fEdit->AddItem("Cut", 'x', 32);
		fBar->AddMenu(fEdit);
		fRoot->AddChild(fBar);
		// A new bar is only 64 pixels wide. Stretched to the window it has free room beside the
		// titles, which the test of presses on the bar needs.
		fBar->ResizeTo(kWidth, fBar->Frame().Height());
		fBase->Draw();
	}

	QE_Point TitleCentre(int index) const
	{
		QE_Rect rect = fBar->TitleRect(index);
		// TitleRect is in the bar's own coordinates, while Press and Move take window coordinates.
		return fBar->ConvertToWindow(
			QE_Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
	}

	void PressTitle(int index)
	{
		QE_Point point = TitleCentre(index);
		Press(point.x, point.y);
	}

	QE_MenuBar* fBar = nullptr;		// owned by fRoot
	QE_Menu* fFile = nullptr;		// owned by fBar
	QE_Menu* fRecent = nullptr;		// owned by fFile
	QE_Menu* fEdit = nullptr;		// owned by fBar
};

struct BarHeightCase {
	int boldSlot;
	int lineHeight;
	int barHeight;
};

class MenuBarHeight : public ::testing::TestWithParam<BarHeightCase> {
protected:
	void SetUp() override { CreateToolkitFonts(); }
	void TearDown() override { DeleteToolkitFonts(); }
};

TEST_P(MenuBarHeight, IsAQuarterHigherThanTheBoldLine)
{
	const BarHeightCase& c = GetParam();
	// The bar takes its height from gBoldFont when it is constructed, so the font is put in place
	// first.
	gBoldFont = gFontSlots[c.boldSlot];
	ASSERT_EQ(c.lineHeight, gBoldFont->Height());
	QE_MenuBar bar;
	EXPECT_EQ(c.barHeight, bar.Frame().Height());
	EXPECT_EQ(64, bar.Frame().Width());
	EXPECT_EQ(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT, bar.FollowFlags());
}

INSTANTIATE_TEST_SUITE_P(Fonts, MenuBarHeight, ::testing::Values(
	BarHeightCase{FONT_SMALL_BOLD, 15, 18},
	BarHeightCase{FONT_LARGE_BOLD, 18, 22}));

TEST_F(MenuBarTest, TitlesAreSixteenPixelsWiderThanTheirText)
{
	int file = gBoldFont->StringWidth("File");
	int edit = gBoldFont->StringWidth("Edit");
	int height = fBar->Frame().Height();
	// Edges are inclusive: a title of width file + 16 ends at column file + 15, and the next one
	// starts right after it without a gap.
	EXPECT_EQ(RectEdges(QE_Rect(0, 0, file + 15, height - 1)), RectEdges(fBar->TitleRect(0)));
	EXPECT_EQ(RectEdges(QE_Rect(file + 16, 0, file + 16 + edit + 15, height - 1)),
		RectEdges(fBar->TitleRect(1)));

	// Both sides of each border: the last column of File, the first of Edit, its last, then one
	// past the titles and one before them, which belong to no title.
	struct { int x; int title; } probes[] = {
		{0, 0}, {file + 15, 0}, {file + 16, 1}, {file + 16 + edit + 15, 1},
		{file + 16 + edit + 16, -1}, {-1, -1}};
	for (const auto& probe : probes) {
		EXPECT_EQ(probe.title, fBar->TitleAt(QE_Point(probe.x, 3))) << "x " << probe.x;
	}
	// The bar's rows end at height - 1, so this point is just below it.
	EXPECT_EQ(-1, fBar->TitleAt(QE_Point(2, height)));
}

TEST_F(MenuBarTest, APressOpensTheMenuUnderItsTitle)
{
	PressTitle(1);
	EXPECT_EQ(1, fBase->fUpdates);
	EXPECT_TRUE(fBar->IsTracking());
	EXPECT_EQ(1, fBar->OpenIndex());
	ASSERT_EQ(fEdit, fWindow->TopLayer());
	QE_Rect title = fBar->TitleRect(1);
	EXPECT_EQ(title.left, fEdit->Frame().left);
	// The menu's first row lies on the title's last row, since bottom is inclusive. Bar and window
	// coordinates can be compared directly because the bar sits at the window's top left corner.
	EXPECT_EQ(title.bottom, fEdit->Frame().top);
	EXPECT_EQ(gBoldFont, fEdit->Font());
	EXPECT_EQ(fBar, fEdit->Target());
}

// fUpdates counts the updates that reached the base layer. It grows by one with each press,
// whether the press opens a menu, hits the title of the open one or lands beside the titles; the
// release adds nothing.
TEST_F(MenuBarTest, EveryPressUpdatesTheMenusFirst)
{
	PressTitle(0);
	QE_Point title = TitleCentre(0);
	Release(title.x, title.y);	// quick: the menu stays open
	ASSERT_EQ(fFile, fWindow->TopLayer());
	EXPECT_EQ(1, fBase->fUpdates);

	PressTitle(0);	// the title of the menu that is open
	EXPECT_EQ(2, fBase->fUpdates);
	QE_Rect bar = fBar->Frame();
	// A press on the bar that hits no title closes the open menu and ends the tracking.
	Press(bar.right - 2, 2);	// on the bar beside the titles
	EXPECT_EQ(3, fBase->fUpdates);
	EXPECT_EQ(nullptr, fFile->Window());
	EXPECT_FALSE(fBar->IsTracking());
	EXPECT_EQ(-1, fBar->OpenIndex());
}

TEST_F(MenuBarTest, SlidingOverTheTitlesSwitchesMenus)
{
	PressTitle(0);
	QE_Point edit = TitleCentre(1);
	Move(edit.x, edit.y);
	// Moving onto another title with the button still down takes the first menu off the window
	// before anything is chosen.
	EXPECT_EQ(nullptr, fFile->Window());
	EXPECT_EQ(fEdit, fWindow->TopLayer());
	EXPECT_EQ(1, fBar->OpenIndex());

	// Without this wait the release would come right after the press and count as a quick click,
	// which leaves the menu open.
	Later(0.5f);
	QE_Point cut = ItemCentre(*fEdit, 1);
	Move(cut.x, cut.y);
	Release(cut.x, cut.y);
	EXPECT_EQ(nullptr, fEdit->Window());
	EXPECT_EQ((std::vector<int>{32}), fRoot->fReceived);	// up the bar's view chain
	EXPECT_FALSE(fBar->IsTracking());
	EXPECT_EQ(-1, fBar->OpenIndex());
}

TEST_F(MenuBarTest, AfterAQuickClickTheTitlesStillSwitchWithoutAButton)
{
	PressTitle(0);
	QE_Point file = TitleCentre(0);
	Release(file.x, file.y);
	EXPECT_TRUE(fBar->IsTracking());
	// After a quick click OpenIndex is already -1 although File is still showing, so it does not
	// tell by itself whether a menu is on the window; IsTracking stays true. The move below makes
	// Edit the open index again.
	EXPECT_EQ(-1, fBar->OpenIndex());
	ASSERT_EQ(fFile, fWindow->TopLayer());

	QE_Point edit = TitleCentre(1);
	Move(edit.x, edit.y);
	EXPECT_EQ(nullptr, fFile->Window());
	EXPECT_EQ(fEdit, fWindow->TopLayer());
	EXPECT_EQ(1, fBar->OpenIndex());
}

TEST_F(MenuBarTest, AnItemOfASubmenuIsChosenInOneGesture)
{
	PressTitle(0);
	// The wait is for the release at the end, not for the submenu, which opens as soon as the
	// pointer is on its item.
	Later(0.5f);
	QE_Point recent = ItemCentre(*fFile, 2);
	Move(recent.x, recent.y);
	ASSERT_EQ(fRecent, fWindow->TopLayer());
	// Asked for only now, because the submenu gets its place on the window when it opens.
	QE_Point one = ItemCentre(*fRecent, 0);
	Move(one.x, one.y);
	Release(one.x, one.y);
	EXPECT_EQ(nullptr, fRecent->Window());
	EXPECT_EQ(nullptr, fFile->Window());
	// Only the chosen item's message arrives; opening Recent on the way sends none. The choice
	// closes the submenu and its parent together.
	EXPECT_EQ((std::vector<int>{21}), fRoot->fReceived);
	EXPECT_FALSE(fBar->IsTracking());
}

TEST_F(MenuBarTest, KeysGoToEveryMenusShortcuts)
{
	// Two items now share Ctrl+X. Both act, in the order they were added, giving 32 and 33; Ctrl+Z
	// finds its item disabled and sends nothing, and Ctrl+O gives 12.
	fEdit->AddItem("Cut too", 'x', 33);
	fBar->SetEnabled(31, false);
	fBar->KeyDown('x', MOD_CTRL);
	fBar->KeyDown('z', MOD_CTRL);
	fBar->KeyDown('o', MOD_CTRL);
	EXPECT_EQ((std::vector<int>{32, 33, 12}), fRoot->fReceived);
	// One update for each key, the one that sent nothing included. The update does not enable item
	// 31 again.
	EXPECT_EQ(3, fBase->fUpdates);
	EXPECT_FALSE(fEdit->IsEnabled(31));
}

// A shortcut is Ctrl with its letter and nothing else.
struct ShortcutModifierCase {
	const char* what;
	int modifiers;
	bool acts;
};

class MenuBarShortcutModifiers : public MenuBarTest,
	public ::testing::WithParamInterface<ShortcutModifierCase> {};

TEST_P(MenuBarShortcutModifiers, ActOnlyWithCtrlAlone)
{
	const ShortcutModifierCase& c = GetParam();
	// The case of the letter does not matter: z and Z both give 31, then o gives 12.
	for (int key : {'z', 'Z', 'o'})
		fBar->KeyDown(key, c.modifiers);
	std::vector<int> expected;
	if (c.acts)
		expected = {31, 31, 12};
	EXPECT_EQ(expected, fRoot->fReceived) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Modifiers, MenuBarShortcutModifiers, ::testing::Values(
	ShortcutModifierCase{"Ctrl", MOD_CTRL, true},
	ShortcutModifierCase{"Ctrl+Shift", MOD_CTRL | MOD_SHIFT, false},
	ShortcutModifierCase{"Ctrl+Alt", MOD_CTRL | MOD_ALT, false},
	ShortcutModifierCase{"Ctrl+Shift+Alt", MOD_CTRL | MOD_SHIFT | MOD_ALT, false},
	ShortcutModifierCase{"Shift", MOD_SHIFT, false},
	ShortcutModifierCase{"Alt", MOD_ALT, false},
	ShortcutModifierCase{"none", 0, false}));

TEST_F(MenuBarTest, ClosesItsMenuWithTheWindowItLivesOn)
{
	// The bar on a layer of the test's own, so that it outlives the window.
	std::unique_ptr<OwnedLayer> layer(new OwnedLayer);
	layer->ResizeTo(kWidth, 40);
	// The bar goes from fRoot to the unique_ptr and on to the layer, so it has one owner at each
	// step. fBar stays valid for the checks after CloseWindow because the layer is held by this
	// test.
	fRoot->RemoveChild(fBar);
	std::unique_ptr<QE_MenuBar> bar(fBar);
	layer->AddView(bar.release());
	fWindow->AddLayer(layer.get());
	// The first title starts at column 0 and is more than 16 pixels wide, so (4, 4) falls on File.
	QE_Point title = fBar->ConvertToWindow(QE_Point(4, 4));
	Press(title.x, title.y);
	ASSERT_EQ(fFile, fWindow->TopLayer());
	QE_Point recent = ItemCentre(*fFile, 2);
	Move(recent.x, recent.y);
	ASSERT_EQ(fRecent, fWindow->TopLayer());

	CloseWindow();
	// Closing the window has to undo the whole state of an open menu: the tracking, the open
	// index, the menu's window and its link to the submenu. Whatever was left over would point to
	// a window that is gone.
	EXPECT_FALSE(fBar->IsTracking());
	EXPECT_EQ(-1, fBar->OpenIndex());
	EXPECT_EQ(nullptr, fFile->Window());
	EXPECT_EQ(nullptr, fFile->OpenSubmenu());
	EXPECT_EQ(nullptr, layer->Window());
}

TEST_F(MenuBarTest, AMenuStillOpenGoesWithTheWindow)
{
	// Opens two levels, so that File and Recent are both layers of the window when it closes and
	// takes their owner with it.
	PressTitle(0);
	QE_Point recent = ItemCentre(*fFile, 2);
	Move(recent.x, recent.y);
	ASSERT_EQ(fRecent, fWindow->TopLayer());
	CloseWindow();	// deletes the bar and its menus; nothing is left to touch
	SUCCEED();
}

TEST(MenuBarMenus, HoldsTwelveAndRefusesMore)
{
	CreateToolkitFonts();
	{
		QE_MenuBar bar;
		for (int i = 0; i < MENUBAR_MAX_MENUS; i++)
			EXPECT_EQ(QE_OK, bar.AddMenu(new QE_Menu("M")));
		// A refused menu stays with the caller, so the unique_ptr keeps it and passes only get().
		// The refusal must also leave its bar and target links null.
		std::unique_ptr<QE_Menu> thirteenth(new QE_Menu("Thirteenth"));
		EXPECT_EQ(QE_BAD_ARGUMENT, bar.AddMenu(thirteenth.get()));
		EXPECT_EQ(QE_BAD_ARGUMENT, bar.AddMenu(nullptr));
		EXPECT_EQ(QE_BAD_ARGUMENT, bar.AddMenu(bar.MenuAt(3)));
		EXPECT_EQ(MENUBAR_MAX_MENUS, bar.CountMenus());
		EXPECT_EQ(nullptr, thirteenth->MenuBar());
		EXPECT_EQ(nullptr, thirteenth->Target());
		EXPECT_EQ(nullptr, bar.MenuAt(MENUBAR_MAX_MENUS));
		EXPECT_EQ(nullptr, bar.MenuAt(-1));
		EXPECT_NE(nullptr, bar.MenuAt(MENUBAR_MAX_MENUS - 1));
		EXPECT_EQ(&bar, bar.MenuAt(0)->MenuBar());
	}
	DeleteToolkitFonts();
}

}	// namespace

}  // namespace qe_menubar_test
