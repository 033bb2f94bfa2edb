// tests/gui/widgets/qe_popupmenu_test.cpp
#include "gui/widgets/qe_popupmenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/widgets/qe_widgetmetrics.h"
#include "tests/gui/menu_fixture.h"

namespace qe_popupmenu_test {

namespace {

// A size choice at (40, 50): Small, Medium, Large with messages 1 to 3.
class PopupMenuTest : public MenuWindowTest {
protected:
	void SetUp() override
	{
		MenuWindowTest::SetUp();
		if (fWindow == nullptr)
			return;
		fButton = MakeButton(true);
		fRoot->AddChild(fButton);
		fButton->MoveTo(40, 50);
		fBase->Draw();
	}

	// Returns a button that the caller must add to a view or delete; the menu goes with the
	// button.
	static QE_PopupMenu* MakeButton(bool showChecked)
	{
		QE_PopupMenu* button = new QE_PopupMenu(90, showChecked, FOLLOW_LEFT | FOLLOW_TOP);
		QE_Menu* menu = new QE_Menu("Size");
		menu->AddItem("Small", 0, 1);
		menu->AddItem("Medium", 0, 2);
		menu->AddItem("Large", 0, 3);
		// Two items start checked, so a test can see that a choice clears all the others and that
		// the first checked label is the one shown.
		menu->SetChecked(1, true);
		menu->SetChecked(3, true);
		button->SetMenu(menu);
		return button;
	}

	// The middle of a button 90 pixels wide and 18 high.
	QE_Point ButtonCentre() const { return fButton->ConvertToWindow(QE_Point(45, 8)); }

	void ClickButton()
	{
		QE_Point centre = ButtonCentre();
		Press(centre.x, centre.y);
		Release(centre.x, centre.y);
	}

	// Takes the item's index, which is one less than its message. The menu must be open, as its
	// place on the window is needed.
	void ClickItem(int index)
	{
		QE_Point item = ItemCentre(*fButton->Menu(), index);
		Press(item.x, item.y);
		Release(item.x, item.y);
	}

	QE_PopupMenu* fButton = nullptr;	// owned by fRoot
};

TEST_F(PopupMenuTest, IsOneWidgetLineHigh)
{
	EXPECT_EQ(90, fButton->Frame().Width());
	EXPECT_EQ(WidgetLineHeight(), fButton->Frame().Height());
	EXPECT_EQ(18, WidgetLineHeight());
}

TEST_F(PopupMenuTest, APressOpensTheMenuUnderTheButton)
{
	QE_Point centre = ButtonCentre();
	Press(centre.x, centre.y);
	EXPECT_TRUE(fButton->IsOpen());
	QE_Menu* menu = fButton->Menu();
	ASSERT_EQ(menu, fWindow->TopLayer());
	EXPECT_EQ(40, menu->Frame().left);
	// The button covers rows 50 to 67, and the menu's first row lies on its last one.
	EXPECT_EQ(50 + 17, menu->Frame().top);
	EXPECT_EQ(gRegularFont, menu->Font());
	Release(centre.x, centre.y);
	EXPECT_TRUE(fButton->IsOpen());	// a quick click leaves it open
}

TEST_F(PopupMenuTest, AChoiceBecomesTheOnlyCheckedItemAndGoesUp)
{
	ClickButton();
	ClickItem(1);
	QE_Menu* menu = fButton->Menu();
	EXPECT_EQ(nullptr, menu->Window());
	EXPECT_FALSE(fButton->IsOpen());
	// Small and Large were both checked by MakeButton; the choice of index 1, message 2, clears
	// them and leaves Medium alone.
	EXPECT_FALSE(menu->IsChecked(1));
	EXPECT_TRUE(menu->IsChecked(2));
	EXPECT_FALSE(menu->IsChecked(3));
	EXPECT_STREQ("Medium", fButton->ShownText());
	EXPECT_EQ((std::vector<int>{2}), fRoot->fReceived);
}

TEST_F(PopupMenuTest, APressDraggedOntoAnItemChoosesIt)
{
	QE_Point centre = ButtonCentre();
	Press(centre.x, centre.y);
	// Makes the release too late for a quick click, which would leave the menu open without a
	// choice.
	Later(0.4f);
	QE_Point item = ItemCentre(*fButton->Menu(), 2);
	Move(item.x, item.y);
	Release(item.x, item.y);
	EXPECT_EQ(nullptr, fButton->Menu()->Window());
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_STREQ("Large", fButton->ShownText());
	EXPECT_EQ((std::vector<int>{3}), fRoot->fReceived);
}

// The press that closes the menu must not open it again, nor may its release. The third click
// shows that the button is ready for another round afterwards.
TEST_F(PopupMenuTest, ASecondPressOnTheButtonClosesIt)
{
	ClickButton();
	ASSERT_TRUE(fButton->IsOpen());
	ClickButton();
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_EQ(nullptr, fButton->Menu()->Window());
	EXPECT_EQ(fBase, fWindow->TopLayer());
	ClickButton();
	EXPECT_TRUE(fButton->IsOpen());
	EXPECT_EQ(fButton->Menu(), fWindow->TopLayer());
}

TEST_F(PopupMenuTest, APressElsewhereClosesIt)
{
	ClickButton();
	Press(300, 250);
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_EQ(nullptr, fButton->Menu()->Window());
	// Closing without a choice sends no message.
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(PopupMenuTest, ADisabledButtonStaysShut)
{
	fButton->Enable(false);
	ClickButton();
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_EQ(fBase, fWindow->TopLayer());
}

// What the face shows: with show checked the first checked label (Small is
// checked at the start), else the menu's title.
struct ShownCase {
	bool showChecked;
	bool uncheckAll;
	int choice;		// 0: none
	const char* shown;
	bool mediumChecked;
};

class PopupMenuShown : public PopupMenuTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(PopupMenuShown, ShowsTheCheckedLabelOrTheTitle)
{
	const ShownCase& c = GetParam();
	// SetUp made a button that shows the checked label; it is replaced to get the case's own
	// setting, which is given only to the constructor here.
	fRoot->RemoveChild(fButton);
	delete fButton;
	fButton = MakeButton(c.showChecked);
	fRoot->AddChild(fButton);
	fButton->MoveTo(40, 50);
	if (c.uncheckAll)
		fButton->Menu()->UncheckAll();
	if (c.choice > 0) {
		ClickButton();
		// Messages 1 to 3 belong to indexes 0 to 2.
		ClickItem(c.choice - 1);
		EXPECT_EQ((std::vector<int>{c.choice}), fRoot->fReceived);
	}
	EXPECT_STREQ(c.shown, fButton->ShownText());
	EXPECT_EQ(c.mediumChecked, fButton->Menu()->IsChecked(2));
}

// With show checked off, a choice still sends its message but neither the title on the face nor
// the checks change: in the last case Medium is chosen and stays unchecked.
INSTANTIATE_TEST_SUITE_P(Faces, PopupMenuShown, ::testing::Values(
	ShownCase{true, false, 0, "Small", false},
	ShownCase{true, true, 0, "", false},		// nothing checked: no text
	ShownCase{true, true, 2, "Medium", true},
	ShownCase{false, false, 0, "Size", false},
	ShownCase{false, false, 2, "Size", false}));	// the flags are left alone

TEST(PopupMenuLinks, WithoutAMenuThereIsNoTextAndClearingUnlinks)
{
	CreateToolkitFonts();
	{
		QE_PopupMenu button(80, true, FOLLOW_LEFT | FOLLOW_TOP);
		EXPECT_STREQ("", button.ShownText());
		std::unique_ptr<QE_Menu> menu(new QE_Menu("Size"));
		// The test keeps the ownership of this menu. It is destroyed before the button, so it must
		// no longer be attached by then; ClearMenu and the later replacement both release it
		// without deleting it.
		button.SetMenu(menu.get());
		EXPECT_EQ(&button, menu->PopupMenuButton());
		EXPECT_EQ(&button, menu->Target());
		button.ClearMenu();
		EXPECT_EQ(nullptr, button.Menu());
		EXPECT_EQ(nullptr, menu->PopupMenuButton());
		EXPECT_EQ(nullptr, menu->Target());

		// A menu replaced by another no longer reports to the button.
		button.SetMenu(menu.get());
		// Left to the button, which still holds it at the end of the scope.
		QE_Menu* other = new QE_Menu("Other");
		button.SetMenu(other);
		EXPECT_EQ(nullptr, menu->PopupMenuButton());
		EXPECT_EQ(&button, other->PopupMenuButton());
	}
	DeleteToolkitFonts();
}

TEST_F(PopupMenuTest, ClosesWithTheWindowWhileTheButtonLivesOn)
{
	std::unique_ptr<OwnedLayer> layer(new OwnedLayer);
	layer->ResizeTo(200, 40);
	fRoot->RemoveChild(fButton);
	// The layer belongs to this test, so the button and its menu can still be asked after the
	// window is gone.
	layer->AddView(fButton);
	fButton->MoveTo(10, 10);
	fWindow->AddLayer(layer.get());
	ClickButton();
	ASSERT_TRUE(fButton->IsOpen());
	CloseWindow();
	// The button must notice that its menu went with the window; if it still counted as open, its
	// state would no longer match the menu's.
	EXPECT_FALSE(fButton->IsOpen());
	EXPECT_EQ(nullptr, fButton->Menu()->Window());
}

TEST_F(PopupMenuTest, DeletedWhileOpenTakesItsMenuAway)
{
	ClickButton();
	ASSERT_EQ(fButton->Menu(), fWindow->TopLayer());
	// Detached before the delete so that fRoot does not keep a pointer to it. Nothing closes the
	// menu beforehand: the button's destruction alone must take it off the window.
	fRoot->RemoveChild(fButton);
	delete fButton;
	fButton = nullptr;
	EXPECT_EQ(fBase, fWindow->TopLayer());
}

}	// namespace

}  // namespace qe_popupmenu_test
