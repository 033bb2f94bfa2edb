// tests/gui/qe_layoutview_test.cpp
#include "gui/qe_layoutview.h"

#include <gtest/gtest.h>

namespace qe_layoutview_test {

namespace {

// Checks how rows and columns compute a preferred size, place their children and route additions
// into nested layouts. The tests create views with a known preferred size, add them to a
// QE_LayoutView, run Layout and compare the frames with figures worked out from margins, spacing,
// alignment and indent. Parameterized tests run one body over a table of inputs and expected
// numbers. A child goes to the innermost layout that was pushed and not yet popped, so the order
// of push, add and pop decides its parent. The Arrange tests enlarge a layout after Layout and
// place the children again in the new size.
QE_View*
Sized(int width, int height)
{
	// Only the preferred size is set here; the tests read positions after a layout has placed the
	// view.
	QE_View* view = new QE_View(FOLLOW_LEFT | FOLLOW_TOP);
	view->SetPreferredSize(width, height);
	return view;
}

// The position is relative to the view's parent, so a child of a nested layout is compared in that
// layout's coordinates. EXPECT rather than ASSERT lets one call report every side that differs.
void
ExpectFrame(const QE_View* view, int left, int top, int width, int height)
{
	EXPECT_EQ(left, view->Frame().left);
	EXPECT_EQ(top, view->Frame().top);
	EXPECT_EQ(width, view->Size().x);
	EXPECT_EQ(height, view->Size().y);
}

// Margins 8 along and 4 across, spacing 5, children 30 x 10 and 20 x 16 (a
// row); the column is the same with the axes exchanged.
struct StackCase {
	bool vertical;
	int width, height;					// preferred size of the layout
	int firstX, firstY, secondX, secondY;
};

class QE_LayoutViewStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(QE_LayoutViewStack, PreferredSizeAndPlaces)
{
	const StackCase& c = GetParam();
	// The margins are passed as horizontal, then vertical, whatever the axis, so a column needs 4
	// and 8 swapped to keep 8 along its own axis.
	QE_LayoutView layout(c.vertical ? 1 : 0, 5, c.vertical ? 4 : 8, c.vertical ? 8 : 4, 3);
	QE_View* first = c.vertical ? Sized(10, 30) : Sized(30, 10);
	QE_View* second = c.vertical ? Sized(16, 20) : Sized(20, 16);
	layout.AddChild(first, ALIGN_TOP, 0);
	layout.AddChild(second, ALIGN_TOP, 0);
	EXPECT_EQ(c.width, layout.PreferredSize().x);
	EXPECT_EQ(c.height, layout.PreferredSize().y);

	layout.Layout();
	EXPECT_EQ(c.width, layout.Size().x);
	EXPECT_EQ(c.height, layout.Size().y);
	EXPECT_EQ(c.firstX, first->Frame().left);
	EXPECT_EQ(c.firstY, first->Frame().top);
	EXPECT_EQ(c.secondX, second->Frame().left);
	EXPECT_EQ(c.secondY, second->Frame().top);
}

// Along the axis 8 + 30 + 5 + 20 + 8 = 71, and across it 4 + 16 + 4 = 24. The second child starts
// at 8 + 30 + 5 = 43.
INSTANTIATE_TEST_SUITE_P(Axes, QE_LayoutViewStack, ::testing::Values(
	StackCase{false, 71, 24, 8, 4, 43, 4},
	StackCase{true, 24, 71, 4, 8, 4, 43}));

// The 30 x 10 child of that row (or the 10 x 30 one of the column) with each
// alignment: its place and size across the axis.
struct AlignCase {
	bool vertical;
	int alignment;
	int across, extent;
};

class QE_LayoutViewAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(QE_LayoutViewAlign, ChildLinesUpAcrossTheAxis)
{
	const AlignCase& c = GetParam();
	QE_LayoutView layout(c.vertical ? 1 : 0, 5, c.vertical ? 4 : 8, c.vertical ? 8 : 4, 3);
	QE_View* child = c.vertical ? Sized(10, 30) : Sized(30, 10);
	layout.AddChild(child, c.alignment, 0);
	// This sibling sets the extent across the axis to 16; without it the child's own 10 would fill
	// the space and the alignments could not be told apart.
	layout.AddChild(c.vertical ? Sized(16, 20) : Sized(20, 16), ALIGN_TOP, 0);
	layout.Layout();
	if (c.vertical) {
		EXPECT_EQ(c.across, child->Frame().left);
		EXPECT_EQ(c.extent, child->Size().x);
		EXPECT_EQ(8, child->Frame().top);
		EXPECT_EQ(30, child->Size().y);
	} else {
		EXPECT_EQ(c.across, child->Frame().top);
		EXPECT_EQ(c.extent, child->Size().y);
		EXPECT_EQ(8, child->Frame().left);
		EXPECT_EQ(30, child->Size().x);
	}
}

// Between the margins lie 16 pixels: centring gives 4 + (16 - 10) / 2 = 7, the far edge 4 + 16 -
// 10 = 10, and filling stretches 10 to 16.
INSTANTIATE_TEST_SUITE_P(Alignments, QE_LayoutViewAlign, ::testing::Values(
	AlignCase{false, ALIGN_TOP, 4, 10},
	AlignCase{false, ALIGN_CENTER, 7, 10},
	AlignCase{false, ALIGN_BOTTOM, 10, 10},
	AlignCase{false, ALIGN_FILL, 4, 16},
	AlignCase{true, ALIGN_LEFT, 4, 10},
	AlignCase{true, ALIGN_CENTER, 7, 10},
	AlignCase{true, ALIGN_RIGHT, 10, 10},
	AlignCase{true, ALIGN_FILL, 4, 16}));

// In a row with margins 8 and 4, a 30 x 10 child with indent 24 beside a
// 20 x 40 one: the indent lowers a top-aligned child; centring and bottom
// alignment ignore it; a filled child keeps it and fills the rest.
struct IndentCase {
	int alignment;
	int top, height;
};

class QE_LayoutViewIndent : public ::testing::TestWithParam<IndentCase> {};

TEST_P(QE_LayoutViewIndent, IndentOffsetsAcrossTheAxis)
{
	const IndentCase& c = GetParam();
	QE_LayoutView layout(0, 5, 8, 4, 3);
	layout.Indent(8);
	QE_View* child = Sized(30, 10);
	layout.AddChild(child, c.alignment, 16);
	EXPECT_EQ(24, child->Indent());
	// The child took its indent, 8 + 16 = 24, when it was added, so going back to zero here
	// affects only later children.
	layout.Unindent(8);
	QE_View* tall = Sized(20, 40);
	layout.AddChild(tall, ALIGN_TOP, 0);
	EXPECT_EQ(0, tall->Indent());
	// The tall child decides the height, 4 + 40 + 4 = 48, since the indented one needs only 24 +
	// 10 = 34 between the margins.
	EXPECT_EQ(48, layout.PreferredSize().y);

	layout.Layout();
	EXPECT_EQ(c.top, child->Frame().top);
	EXPECT_EQ(c.height, child->Size().y);
	EXPECT_EQ(4, tall->Frame().top);
}

// With 40 pixels between the margins: top 4 + 24 = 28, centre 4 + (40 - 10) / 2 = 19, bottom 4 +
// 40 - 10 = 34. Filling starts at 28 and leaves 40 - 24 = 16.
INSTANTIATE_TEST_SUITE_P(Alignments, QE_LayoutViewIndent, ::testing::Values(
	IndentCase{ALIGN_TOP, 28, 10},
	IndentCase{ALIGN_CENTER, 19, 10},
	IndentCase{ALIGN_BOTTOM, 34, 10},
	IndentCase{ALIGN_FILL, 28, 16}));

TEST(QE_LayoutViewIndent, TallestIndentedChildSetsTheHeight)
{
	QE_LayoutView layout(0, 5, 8, 4, 3);
	layout.AddChild(Sized(30, 10), ALIGN_TOP, 24);
	layout.AddChild(Sized(20, 16), ALIGN_TOP, 0);
	// The indent counts towards the height: 24 + 10 = 34 exceeds the 16 of the other child.
	EXPECT_EQ(2 * 4 + 34, layout.PreferredSize().y);
}

// The indent of a child added while a nested layout is open: its own, the
// outer layout's current indent and the nested layout's current indent,
// each counted once.
struct NestedIndentCase {
	bool nested;
	int outerIndent, nestedIndent;
	int expected;
};

class QE_LayoutViewNestedIndent : public ::testing::TestWithParam<NestedIndentCase> {};

TEST_P(QE_LayoutViewNestedIndent, IndentsAddUp)
{
	const NestedIndentCase& c = GetParam();
	QE_LayoutView layout(1, 4, 0, 0, 3);
	if (c.nested) {
		layout.PushV2(ALIGN_LEFT, -1);
		// The nested layout's indent is set on that layout directly, because the call on the outer
		// one below changes the outer indent even while a nested layout is open.
		static_cast<QE_LayoutView*>(layout.ChildAt(0))->Indent(c.nestedIndent);
	}
	layout.Indent(c.outerIndent);
	QE_View* child = Sized(10, 10);
	layout.AddChild(child, ALIGN_LEFT, 16);
	EXPECT_EQ(c.expected, child->Indent());
}

// The third case gives 16 + 8 + 4 = 28. In the second, 32 instead of 24 would mean that the outer
// 8 was counted twice.
INSTANTIATE_TEST_SUITE_P(Depths, QE_LayoutViewNestedIndent, ::testing::Values(
	NestedIndentCase{false, 8, 0, 24},
	NestedIndentCase{true, 8, 0, 24},
	NestedIndentCase{true, 8, 4, 28},
	NestedIndentCase{true, 0, 4, 20}));

TEST(QE_LayoutViewNesting, PushedColumnTakesTheNextChildren)
{
	QE_LayoutView row(0, 5, 8, 4, 3);
	row.PushV(ALIGN_TOP, 2, 0, 0, 3);
	QE_View* stacked[3];
	for (QE_View*& view : stacked) {
		view = Sized(10, 10);
		row.AddChild(view, ALIGN_LEFT, 0);
	}
	// Without this Pop the fourth view would become another child of the column.
	row.Pop();
	QE_View* fourth = Sized(20, 16);
	row.AddChild(fourth, ALIGN_TOP, 0);

	// An ASSERT stops the test here, before ChildAt results are cast and used.
	ASSERT_EQ(2, row.CountChildren());
	QE_LayoutView* column = static_cast<QE_LayoutView*>(row.ChildAt(0));
	EXPECT_TRUE(column->IsVertical());
	EXPECT_EQ(2, column->Spacing());
	ASSERT_EQ(3, column->CountChildren());
	EXPECT_EQ(fourth, row.ChildAt(1));

	row.Layout();
	// The column is 10 + 2 + 10 + 2 + 10 = 34 high and sits at the row's margins; its children
	// start at 0, 0 because their frames are relative to the column.
	ExpectFrame(column, 8, 4, 10, 34);
	ExpectFrame(stacked[0], 0, 0, 10, 10);
	ExpectFrame(stacked[1], 0, 12, 10, 10);
	ExpectFrame(stacked[2], 0, 24, 10, 10);
	ExpectFrame(fourth, 23, 4, 20, 16);
	ExpectFrame(&row, 0, 0, 8 + 10 + 5 + 20 + 8, 4 + 34 + 4);
}

TEST(QE_LayoutViewNesting, ShortPushesUseMarginsZeroAndTheOuterSpacing)
{
	QE_LayoutView layout(1, 6, 8, 8, 3);
	layout.PushH(ALIGN_LEFT, 7, 3, 3, 0);
	layout.PushV2(ALIGN_LEFT, -1);		// the outer layout's spacing, not 7
	layout.Pop();
	// The Pop above closed only the column, so the row is still open and takes this layout as its
	// second child.
	layout.PushH2(ALIGN_CENTER, 2);
	QE_LayoutView* row = static_cast<QE_LayoutView*>(layout.ChildAt(0));
	QE_LayoutView* column = static_cast<QE_LayoutView*>(row->ChildAt(0));
	QE_LayoutView* shortRow = static_cast<QE_LayoutView*>(row->ChildAt(1));
	ASSERT_NE(nullptr, column);
	ASSERT_NE(nullptr, shortRow);
	EXPECT_TRUE(column->IsVertical());
	EXPECT_EQ(6, column->Spacing());
	// The enclosing row was pushed with follow flags 0, so these flags are not inherited from it.
	EXPECT_EQ(FOLLOW_LEFT | FOLLOW_TOP, column->FollowFlags());
	EXPECT_FALSE(shortRow->IsVertical());
	EXPECT_EQ(2, shortRow->Spacing());
	EXPECT_EQ(ALIGN_CENTER, shortRow->Alignment());

	// Margins 0: a child sits at the nested layout's top-left.
	QE_View* child = Sized(10, 10);
	layout.AddChild(child, ALIGN_TOP, 0);
	shortRow->Layout();
	ExpectFrame(child, 0, 0, 10, 10);
}

TEST(QE_LayoutViewNesting, PopWithNothingOpenDoesNothing)
{
	QE_LayoutView layout(0, 5, 0, 0, 3);
	layout.Pop();
	layout.PushV2(ALIGN_TOP, -1);
	layout.Pop();
	layout.Pop();
	// The surplus pops leave the outer layout usable: this view joins the emptied column as its
	// second direct child.
	layout.AddChild(Sized(10, 10), ALIGN_TOP, 0);
	EXPECT_EQ(2, layout.CountChildren());
}

TEST(QE_LayoutViewNesting, PushesPastTheDeepestNestingOpenNothing)
{
	QE_LayoutView layout(0, 5, 0, 0, 3);
	for (int i = 0; i < LAYOUT_MAX_NESTED + 2; i++)
		layout.PushV2(ALIGN_TOP, -1);
	QE_View* deep = Sized(10, 10);
	layout.AddChild(deep, ALIGN_TOP, 0);

	int depth = 0;
	// Counts the layouts between the view and the outer one. The walk ends only on reaching the
	// outer layout, so the view must be one of its descendants.
	for (QE_View* view = deep->Parent(); view != &layout; view = view->Parent())
		depth++;
	EXPECT_EQ(LAYOUT_MAX_NESTED, depth);

	// Each push is popped, the ignored ones included.
	for (int i = 0; i < LAYOUT_MAX_NESTED + 2; i++)
		layout.Pop();
	QE_View* last = Sized(10, 10);
	layout.AddChild(last, ALIGN_TOP, 0);
	EXPECT_EQ(&layout, last->Parent());
}

// The expected size of a spacer of 10: that length along the innermost layout's axis and 1 across
// it, whatever the outer row's direction.
struct PaddingCase {
	bool verticalNested;	// the open layout inside a row is a column
	int width, height;
};

class QE_LayoutViewPadding : public ::testing::TestWithParam<PaddingCase> {};

TEST_P(QE_LayoutViewPadding, SpacerRunsAlongTheInnermostLayout)
{
	const PaddingCase& c = GetParam();
	QE_LayoutView row(0, 5, 0, 0, 3);
	// Set on the row before the nested layout opens, this indent must still reach the spacer added
	// inside it.
	row.Indent(6);
	if (c.verticalNested)
		row.PushV2(ALIGN_TOP, -1);
	else
		row.PushH2(ALIGN_TOP, -1);
	row.AddPadding(10);
	QE_LayoutView* nested = static_cast<QE_LayoutView*>(row.ChildAt(0));
	ASSERT_EQ(1, nested->CountChildren());
	QE_View* padding = nested->ChildAt(0);
	EXPECT_NE(nullptr, dynamic_cast<QE_PaddingView*>(padding));
	EXPECT_EQ(c.width, padding->PreferredSize().x);
	EXPECT_EQ(c.height, padding->PreferredSize().y);
	// No Layout call has run, so the spacer must have its size as soon as it is added.
	EXPECT_EQ(c.width, padding->Size().x);
	EXPECT_EQ(ALIGN_LEFT, padding->Alignment());
	EXPECT_EQ(6, padding->Indent());
	EXPECT_EQ(FOLLOW_LEFT | FOLLOW_TOP, padding->FollowFlags());
}

INSTANTIATE_TEST_SUITE_P(Axes, QE_LayoutViewPadding, ::testing::Values(
	PaddingCase{true, 1, 10},
	PaddingCase{false, 10, 1}));

TEST(QE_LayoutViewEmpty, PreferredSizeIsThatOfAPlainView)
{
	QE_LayoutView layout(0, 5, 8, 4, 3);
	// With no children the margins are not reported as a size, which would be 16 x 8; an explicit
	// preferred size comes back below without margins added.
	EXPECT_EQ(-1, layout.PreferredSize().x);
	EXPECT_EQ(-1, layout.PreferredSize().y);
	layout.SetPreferredSize(40, 30);
	EXPECT_EQ(40, layout.PreferredSize().x);
	EXPECT_EQ(30, layout.PreferredSize().y);
}

// After the layout got a larger final size, the placing pass aligns again in
// that size.
TEST(QE_LayoutViewArrange, AlignsAgainInTheFinalSize)
{
	QE_LayoutView row(0, 5, 8, 4, 3);
	QE_View* centred = Sized(30, 10);
	QE_View* filled = Sized(20, 6);
	QE_View* tall = Sized(20, 16);
	row.AddChild(centred, ALIGN_CENTER, 0);
	row.AddChild(filled, ALIGN_FILL, 0);
	row.AddChild(tall, ALIGN_TOP, 0);
	row.Layout();
	EXPECT_EQ(7, centred->Frame().top);
	EXPECT_EQ(16, filled->Size().y);

	// Layout sized the row to 4 + 16 + 4 = 24 high. At 40 there are 40 - 8 = 32 pixels between the
	// margins, which Arrange uses without measuring the row anew.
	row.SetSize(row.Size().x, 40);
	row.Arrange();
	EXPECT_EQ(4 + (32 - 10) / 2, centred->Frame().top);
	EXPECT_EQ(8, centred->Frame().left);
	EXPECT_EQ(32, filled->Size().y);
	// Only the cross axis grew, so places along the row stay: 8 + 30 + 5 = 43 for the filled
	// child.
	EXPECT_EQ(43, filled->Frame().left);
	EXPECT_EQ(4, tall->Frame().top);
}

// A filled column inside a column that becomes wider places its own
// children again in its new width.
TEST(QE_LayoutViewArrange, FilledNestedLayoutPlacesItsChildrenAgain)
{
	QE_LayoutView outer(1, 0, 0, 0, 3);
	outer.PushV(ALIGN_FILL, 0, 0, 0, 3);
	QE_View* inner = Sized(10, 10);
	outer.AddChild(inner, ALIGN_CENTER, 0);
	outer.Pop();
	// This wider sibling makes the outer layout 20 wide, so the filled column exceeds its own
	// preferred 10 and the inner view is centred at (20 - 10) / 2 = 5.
	outer.AddChild(Sized(20, 5), ALIGN_LEFT, 0);
	QE_View* column = outer.ChildAt(0);

	outer.Layout();
	EXPECT_EQ(20, column->Size().x);
	EXPECT_EQ(5, inner->Frame().left);

	outer.SetSize(60, outer.Size().y);
	// Only the outer layout is told to arrange. The inner view reaches (60 - 10) / 2 = 25 only if
	// the column, once widened, places its own children too.
	outer.Arrange();
	EXPECT_EQ(60, column->Size().x);
	EXPECT_EQ(25, inner->Frame().left);
}

TEST(QE_PaddingView, FixedSizeIsItsPreferredSize)
{
	QE_PaddingView padding(12, 3, FOLLOW_LEFT | FOLLOW_TOP);
	EXPECT_EQ(12, padding.Size().x);
	EXPECT_EQ(3, padding.Size().y);
	// Unlike an empty layout, a spacer ignores a preferred size set later and keeps the one from
	// its constructor.
	padding.SetPreferredSize(50, 50);
	EXPECT_EQ(12, padding.PreferredSize().x);
	EXPECT_EQ(3, padding.PreferredSize().y);
}

}	// namespace

}  // namespace qe_layoutview_test
