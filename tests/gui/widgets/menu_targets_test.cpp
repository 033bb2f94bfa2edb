// tests/gui/widgets/menu_targets_test.cpp: which handler hears the items of
// submenus, whatever the order in which a menu is filled and handed to the
// menu bar, a popup-menu button or a view showing it as a context menu.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "gui/widgets/qe_menubar.h"
#include "gui/widgets/qe_popupmenu.h"
#include "tests/gui/menu_fixture.h"

namespace menu_targets_test {

namespace {

enum Owner { kBar, kButton, kContext };

struct TargetCase {
	const char* name;
	Owner owner;
	bool filledFirst;	// the submenus are added before the owner takes the menu
	int depth;			// 1: File > Import > Image; 2: File > Import > More > Movie
};

void
PrintTo(const TargetCase& value, std::ostream* out)
{
	*out << value.name;
}

const int kNew = 11;
const int kImage = 21;
const int kMovie = 31;

// File (New, Import) with Import (Image, More) and, two levels down, More (Movie).
void
AddImportSubmenu(QE_Menu* file, int depth)
{
	QE_Menu* import = new QE_Menu("Import");
	import->AddItem("Image", 0, kImage);
	if (depth > 1) {
		QE_Menu* more = new QE_Menu("More");
		more->AddItem("Movie", 0, kMovie);
		import->AddSubmenu("More", more);
	}
	file->AddSubmenu("Import", import);
}

class MenuTargets : public MenuWindowTest, public ::testing::WithParamInterface<TargetCase> {
protected:
	void TearDown() override
	{
		if (fContext != nullptr)
			fContext->CloseChain();
		MenuWindowTest::TearDown();
	}

	QE_Menu* NewFileMenu()
	{
		QE_Menu* file = new QE_Menu("File");
		file->AddItem("New", 0, kNew);
		if (GetParam().filledFirst)
			AddImportSubmenu(file, GetParam().depth);
		return file;
	}

	// Hands the menu to its owner, adds the submenus when they come late,
	// and opens the menu as a user would: a press on the title or the button,
	// or the view popping it up.
	void Open(QE_Menu* file)
	{
		QE_Point press(-1, -1);
		switch (GetParam().owner) {
			case kBar: {
				QE_MenuBar* bar = new QE_MenuBar;
				bar->AddMenu(file);
				fRoot->AddChild(bar);
				bar->ResizeTo(kWidth, bar->Frame().Height());
				press = bar->ConvertToWindow(QE_Point(4, 4));
				break;
			}
			case kButton: {
				QE_PopupMenu* button = new QE_PopupMenu(90, false, FOLLOW_LEFT | FOLLOW_TOP);
				button->SetMenu(file);
				fRoot->AddChild(button);
				button->MoveTo(40, 50);
				press = button->ConvertToWindow(QE_Point(45, 8));
				break;
			}
			case kContext:
				fContext.reset(file);
				file->SetTarget(&fHandler);
				break;
		}
		if (!GetParam().filledFirst)
			AddImportSubmenu(file, GetParam().depth);
		fBase->Draw();
		if (GetParam().owner == kContext)
			file->Popup(fWindow, 20, 30);
		else
			Press(press.x, press.y);
		Later(0.5f);
	}

	void Hover(const QE_Menu& menu, int index)
	{
		QE_Point point = ItemCentre(menu, index);
		Move(point.x, point.y);
	}

	// Through Import (and More) to the last item, released there.
	void ChooseDeepest(QE_Menu* file)
	{
		QE_Menu* menu = file;
		for (int level = 0; level < GetParam().depth; level++) {
			Hover(*menu, 1);
			ASSERT_NE(nullptr, menu->OpenSubmenu());
			menu = menu->OpenSubmenu();
		}
		QE_Point item = ItemCentre(*menu, 0);
		Move(item.x, item.y);
		if (GetParam().owner == kContext)
			Press(item.x, item.y);
		Release(item.x, item.y);
	}

	std::vector<int> Heard() const
	{
		return GetParam().owner == kContext ? fHandler.fReceived : fRoot->fReceived;
	}

	DispatchLog fHandler;
	std::unique_ptr<QE_Menu> fContext;	// the context menu, which its view owns
};

TEST_P(MenuTargets, EveryLevelSendsItsItems)
{
	QE_Menu* file = NewFileMenu();
	Open(file);
	ChooseDeepest(file);
	EXPECT_EQ(nullptr, file->Window());
	int expected = GetParam().depth > 1 ? kMovie : kImage;
	EXPECT_EQ((std::vector<int>{expected}), Heard());
}

INSTANTIATE_TEST_SUITE_P(Orders, MenuTargets, ::testing::Values(
	TargetCase{"BarFilledFirst", kBar, true, 1},
	TargetCase{"BarFilledLater", kBar, false, 1},
	TargetCase{"BarTwoLevelsFilledFirst", kBar, true, 2},
	TargetCase{"BarTwoLevelsFilledLater", kBar, false, 2},
	TargetCase{"ButtonFilledFirst", kButton, true, 1},
	TargetCase{"ButtonFilledLater", kButton, false, 1},
	TargetCase{"ButtonTwoLevelsFilledFirst", kButton, true, 2},
	TargetCase{"ButtonTwoLevelsFilledLater", kButton, false, 2},
	TargetCase{"ContextFilledFirst", kContext, true, 2},
	TargetCase{"ContextFilledLater", kContext, false, 2}),
	[](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST(MenuTargetChanges, SubmenusFollowTheMenuButKeepTargetsOfTheirOwn)
{
	DispatchLog first;
	DispatchLog second;
	DispatchLog own;
	QE_Menu file("File");
	QE_Menu* inherited = new QE_Menu("Import");
	QE_Menu* separate = new QE_Menu("Recent");
	separate->SetTarget(&own);
	file.AddSubmenu("Import", inherited);
	file.AddSubmenu("Recent", separate);
	file.SetTarget(&first);
	EXPECT_EQ(&first, inherited->Target());
	EXPECT_EQ(&own, separate->Target());
	file.SetTarget(&second);
	EXPECT_EQ(&second, inherited->Target());
	EXPECT_EQ(&own, separate->Target());
}

TEST(MenuTargetChanges, AMenuAButtonLetsGoLeavesNoSubmenuPointingAtIt)
{
	CreateToolkitFonts();
	{
		QE_PopupMenu button(90, false, FOLLOW_LEFT | FOLLOW_TOP);
		std::unique_ptr<QE_Menu> file(new QE_Menu("File"));
		AddImportSubmenu(file.get(), 2);
		button.SetMenu(file.get());
		QE_Menu* import = file->SubmenuAt(0);
		QE_Menu* more = import->SubmenuAt(1);
		EXPECT_EQ(&button, more->Target());
		button.ClearMenu();
		EXPECT_EQ(nullptr, file->Target());
		EXPECT_EQ(nullptr, import->Target());
		EXPECT_EQ(nullptr, more->Target());
	}
	DeleteToolkitFonts();
}

}	// namespace

}	// namespace menu_targets_test
