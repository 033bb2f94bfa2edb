/*
 * Checks a tab view's geometry, its selection by index or mouse press, and its ownership of pages.
 * AddThreeTabs gives many of the tests the same view, with labels fitted to the font so that the
 * tabs have exact pixel widths and the expected coordinates can be worked out by hand. The view is
 * laid out before a test presses or reads pixels in it. The selected page alone is a child of the
 * view while the others stay owned but have no parent, so tests compare ChildAt(0) with the page
 * they expect.
 */
#include "gui/widgets/qe_tabview.h"

#include <string>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "core/qe_status.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_tabview_test {

namespace {

// A page of a fixed preferred size that counts its deletion.
class Page : public QE_View {
public:
	Page(int width, int height, int* deleted = nullptr)
		:
		QE_View(FOLLOW_LEFT | FOLLOW_TOP),
		fDeleted(deleted)
	{
		SetPreferredSize(width, height);
	}

	~Page() override
	{
		if (fDeleted != nullptr)
			(*fDeleted)++;
	}

	// The counter belongs to the test and has to outlive the page; with null nothing is counted.
	int* fDeleted;
};

// Some mix of letters whose width in the bold font is exactly width.
std::string
BoldLabel(int width)
{
	// Tries combinations with the count of 'i' changing fastest and returns the first that
	// measures right. Fitting the label to the font avoids relying on fixed letter widths. An
	// empty result means that no combination fits, which AddThreeTabs reports as a failure.
	for (int ms = 0; ms <= 8; ms++) {
		for (int ns = 0; ns <= 12; ns++) {
			for (int is = 0; is <= 20; is++) {
				std::string label = std::string(ms, 'm') + std::string(ns, 'n')
					+ std::string(is, 'i');
				if (!label.empty() && gBoldFont->StringWidth(label.c_str()) == width)
					return label;
			}
		}
	}
	return "";
}

class TabView : public WidgetFixture {
protected:
	// Three tabs 50, 60 and 40 pixels wide over pages of the given widths.
	QE_TabView* AddThreeTabs(int pageWidth0 = 60, int pageWidth1 = 40, int pageWidth2 = 30)
	{
		QE_TabView* view = new QE_TabView(FOLLOW_LEFT | FOLLOW_TOP);
		const int widths[3] = {50, 60, 40};
		const int pages[3] = {pageWidth0, pageWidth1, pageWidth2};
		for (int i = 0; i < 3; i++) {
			// A tab is 16 pixels wider than its label, so labels of 34, 44 and 24 pixels give tabs
			// of 50, 60 and 40.
			std::string label = BoldLabel(widths[i] - 16);
			EXPECT_FALSE(label.empty());
			// The heights 20, 21 and 22 differ, so a test can tell that the tallest page sets the
			// height of the view.
			EXPECT_EQ(QE_OK, view->AddTab(label.c_str(), new Page(pages[i], 20 + i)));
		}
		fRoot->AddChild(view);
		return view;
	}
};

TEST_F(TabView, TabsOverlapByTwoPixels)
{
	QE_TabView* view = AddThreeTabs();
	EXPECT_EQ(2 * gBoldFont->Ascent(), view->TabHeight());
	// Each tab starts 2 pixels before the end of the one to its left: 8 + 50 - 2 = 56 and 56 + 60
	// - 2 = 114.
	const int lefts[3] = {8, 56, 114};
	const int widths[3] = {50, 60, 40};
	for (int i = 0; i < 3; i++) {
		EXPECT_EQ(lefts[i], view->TabLeft(i));
		EXPECT_EQ(widths[i], view->TabWidth(i));
	}
}

struct HitCase {
	int x;
	int tab;	// -1: no tab
};

class TabViewHit : public TabView, public ::testing::WithParamInterface<HitCase> {};

// Tab i takes presses strictly between left + 1 and left + width - 1.
TEST_P(TabViewHit, PressInsideATabSelectsIt)
{
	const HitCase& c = GetParam();
	QE_TabView* view = AddThreeTabs();
	view->Layout();
	EXPECT_EQ(c.tab, view->TabAt(c.x));
	// Pressed for real: from the third tab, which stays when nothing is hit.
	view->SelectTab(2);
	Press(c.x, 3);
	Release(c.x, 3);
	EXPECT_EQ(c.tab >= 0 ? c.tab : 2, view->Selected());
	EXPECT_EQ(view->Page(view->Selected()), view->ChildAt(0));
}

// Tab 0 begins at 8 and is 50 wide, so it takes x 10 to 56; tab 1 begins at 56 and takes 58 to
// 114. The overlap is thus never claimed twice, and 57 and 115 between neighbours hit nothing.
INSTANTIATE_TEST_SUITE_P(Edges, TabViewHit, ::testing::Values(
	HitCase{9, -1}, HitCase{10, 0}, HitCase{33, 0}, HitCase{56, 0},
	HitCase{57, -1}, HitCase{58, 1}, HitCase{114, 1},
	HitCase{115, -1}, HitCase{116, 2}, HitCase{152, 2}, HitCase{153, -1}));

TEST_F(TabView, PressBelowTheTabRowSelectsNothing)
{
	QE_TabView* view = AddThreeTabs();
	view->Layout();
	view->SelectTab(2);
	// At x 60 tab 1 would be hit, so only the height decides: y equal to TabHeight is already the
	// body, and the row above it is the last that selects.
	Press(60, view->TabHeight());
	Release(60, view->TabHeight());
	EXPECT_EQ(2, view->Selected());
	Press(60, view->TabHeight() - 1);
	Release(60, view->TabHeight() - 1);
	EXPECT_EQ(1, view->Selected());
}

struct ClampCase {
	int index;
	int selected;
};

class TabViewClamp : public TabView, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(TabViewClamp, SelectTabClampsToTheTabs)
{
	QE_TabView* view = AddThreeTabs();
	view->Layout();
	view->SelectTab(GetParam().index);
	EXPECT_EQ(GetParam().selected, view->Selected());
	ASSERT_EQ(1, view->CountChildren());
	EXPECT_EQ(view->Page(GetParam().selected), view->ChildAt(0));
}

INSTANTIATE_TEST_SUITE_P(Indices, TabViewClamp, ::testing::Values(
	ClampCase{-5, 0}, ClampCase{0, 0}, ClampCase{1, 1}, ClampCase{2, 2}, ClampCase{99, 2}));

TEST_F(TabView, SizesToTheLargestPageAndTheTabRow)
{
	QE_TabView* view = AddThreeTabs(60, 40, 30);
	// The tallest page plus 8 pixels above and below it, under the row of tabs.
	int height = 22 + view->TabHeight() + 16;	// pages 20, 21 and 22 high
	// The row of tabs (50 + 58 + 38) is wider than the widest page.
	EXPECT_EQ(146 + 16, view->PreferredSize().x);
	EXPECT_EQ(height, view->PreferredSize().y);
	view->Layout();
	EXPECT_EQ(162, view->Size().x);
	EXPECT_EQ(height, view->Size().y);

	QE_TabView wide(FOLLOW_LEFT | FOLLOW_TOP);
	wide.AddTab("A", new Page(200, 10));
	// Here the page is wider than the single tab, so it decides the width: 200 + 16.
	EXPECT_EQ(216, wide.PreferredSize().x);
}

TEST_F(TabView, NarrowPageIsCentredEightPixelsBelowTheTabs)
{
	// The 200 pixel page fills the content. The 160 pixel page leaves 40 pixels, 20 on each side,
	// and the 131 pixel page leaves 69, of which 34 go to the left.
	QE_TabView* view = AddThreeTabs(200, 160, 131);
	view->Layout();		// 216 wide: the content is 200 pixels across
	EXPECT_EQ(8, view->Page(0)->Position().x);
	EXPECT_EQ(view->TabHeight() + 8, view->Page(0)->Position().y);
	view->SelectTab(1);
	EXPECT_EQ(8 + 20, view->Page(1)->Position().x);
	view->SelectTab(2);
	EXPECT_EQ(8 + 34, view->Page(2)->Position().x);	// (100 - 31) / 2 truncated
	EXPECT_EQ(view->TabHeight() + 8, view->Page(2)->Position().y);
}

TEST_F(TabView, HiddenPagesStayOwnedAndAreDeletedWithTheView)
{
	int deleted = 0;
	QE_TabView* view = new QE_TabView(FOLLOW_LEFT | FOLLOW_TOP);
	for (int i = 0; i < 3; i++)
		view->AddTab("Tab", new Page(40, 20, &deleted));
	view->Layout();
	view->SelectTab(1);
	EXPECT_EQ(nullptr, view->Page(0)->Parent());
	EXPECT_EQ(view, view->Page(1)->Parent());
	// Only page 1 is a child now, so a count of 3 shows that the view deletes its detached pages
	// too, and the attached one just once.
	delete view;
	EXPECT_EQ(3, deleted);
}

TEST_F(TabView, ThirteenthTabIsRefusedAndItsPageDeleted)
{
	int deleted = 0;
	QE_TabView view(FOLLOW_LEFT | FOLLOW_TOP);
	for (int i = 0; i < TAB_VIEW_MAX_TABS; i++)
		EXPECT_EQ(QE_OK, view.AddTab(("T" + std::to_string(i)).c_str(), new Page(10, 10)));
	QE_View* last = view.Page(11);
	// AddTab takes the page over even when it refuses it, so the caller must not use or delete the
	// page after a failed call.
	EXPECT_EQ(QE_BAD_ARGUMENT, view.AddTab("Thirteen", new Page(10, 10, &deleted)));
	EXPECT_EQ(1, deleted);
	EXPECT_EQ(TAB_VIEW_MAX_TABS, view.CountTabs());
	EXPECT_STREQ("T11", view.TabLabel(11));
	EXPECT_EQ(last, view.Page(11));
	EXPECT_EQ(QE_BAD_ARGUMENT, view.AddTab("Null", nullptr));
	view.SelectTab(99);
	EXPECT_EQ(11, view.Selected());
}

TEST_F(TabView, WithoutTabsSelectAndLayoutShowNothing)
{
	QE_TabView* view = new QE_TabView(FOLLOW_LEFT | FOLLOW_TOP);
	fRoot->AddChild(view);
	view->SelectTab(0);
	view->SelectTab(3);
	EXPECT_EQ(0, view->Selected());
	EXPECT_EQ(0, view->CountChildren());
	view->Layout();
	// Without pages the content counts as 1 by 1 pixel, which gives 1 + 16 = 17 across.
	EXPECT_EQ(17, view->Size().x);
	EXPECT_EQ(1 + view->TabHeight() + 16, view->Size().y);
	EXPECT_EQ(0, view->CountChildren());
	Press(10, 2);
	Release(10, 2);
	fLayer.Draw();
	EXPECT_EQ(Packed(DialogBackground), Pixel(2, 2));
}

// The body's top edge is open under the selected tab only.
TEST_F(TabView, SelectedTabOpensIntoTheBody)
{
	QE_TabView* view = AddThreeTabs();
	view->Layout();
	view->SelectTab(1);
	fLayer.Draw();
	int edge = view->TabHeight();
	// Tab 1 covers x 56 to 115, so 80 lies under its middle, and its first and last columns are
	// where the open edge meets the outline.
	EXPECT_EQ(Packed(TabBackground), Pixel(80, edge));
	EXPECT_EQ(Packed(TabBackground), Pixel(80, edge + 1));
	EXPECT_EQ(Packed(WidgetOutline), Pixel(30, edge));	// under the first tab
	EXPECT_EQ(Packed(WidgetShadow), Pixel(56, edge));	// the join's ends
	EXPECT_EQ(Packed(WidgetShadow), Pixel(115, edge));
	// Labels in the text colour inside each tab.
	for (int i = 0; i < 3; i++) {
		// Keeps the lowest red value found, staying 4 pixels off the sides of the tab and 2 off
		// its top and bottom so that the border is not mistaken for a label.
		int darkest = 255;
		for (int x = view->TabLeft(i) + 4; x < view->TabLeft(i) + view->TabWidth(i) - 4; x++) {
			for (int y = 2; y < edge - 2; y++)
				darkest = std::min(darkest, int(Red(x, y)));
		}
		EXPECT_LT(darkest, 100) << "tab " << i;
	}
}

TEST_F(TabView, PressOnTheSelectedTabShowsItsPageAgain)
{
	QE_TabView* view = AddThreeTabs();
	view->Layout();
	view->SelectTab(0);
	// A stray child goes when the page is shown again; the page stays.
	int deleted = 0;
	view->AddChild(new Page(5, 5, &deleted));
	Press(20, 3);
	Release(20, 3);
	// The stray view was destroyed and not just detached, so a view added directly to the tab view
	// lasts only until a page is shown again.
	EXPECT_EQ(1, deleted);
	ASSERT_EQ(1, view->CountChildren());
	EXPECT_EQ(view->Page(0), view->ChildAt(0));
}

}	// namespace

}  // namespace qe_tabview_test
