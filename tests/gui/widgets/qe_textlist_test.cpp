/*
 * Drives a scrolling list of text rows through calls, mouse, wheel and keys, then reads back its
 * selection, scroll offset, bar, pixels and the messages that reached the root view. AddList has
 * to run before the helpers that use fList; it places the list in the layer, fills it and draws
 * once. The gesture helpers shift list coordinates into layer ones. A pattern runs through the
 * expectations: a press on a row or an arrow key sends kMessage, while selecting by call, removing
 * items and scrolling send nothing. The parameterized suites add tables whose numbers follow from
 * 15-pixel rows and a 92-pixel inner height.
 */
#include "gui/widgets/qe_textlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/qe_color.h"
#include "core/qe_font.h"
#include "gui/qe_keys.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "tests/gui/widgets/scroll_fixture.h"

namespace qe_textlist_test {

namespace {

const int kMessage = 612;

// With the small fonts a row is 15 pixels high and the bar 16 wide. A list
// 120 x 100 has its text area at (4, 4)-(99, 95), its bar at x 104..119, and
// can scroll 15 * count - 92 pixels.
const int kListWidth = 120;
const int kListHeight = 100;
const int kRow = 15;

class TextList : public ScrollFixture {
protected:
	// Neither offset is zero, so a mix-up of layer and list coordinates moves a press or a pixel
	// read to another place.
	static constexpr int kLeft = 20;	// where the list sits in the layer
	static constexpr int kTop = 30;

	void SetUp() override
	{
		// The literal coordinates in the tests hold only for these two metrics. A failed ASSERT in
		// SetUp makes gtest skip the test body, so a different font or bar width shows up here and
		// not as many puzzling mismatches.
		ScrollFixture::SetUp();
		ASSERT_EQ(kRow, gRegularFont->Height());
		ASSERT_EQ(16, ScrollBarWidth());
	}

	// With count 0 the list stays empty and nothing is selected. Otherwise the labels run from
	// "item 0" upwards and item 0 is selected, because the first item added takes the selection.
	QE_TextList* AddList(int count = 0, int height = kListHeight)
	{
		fList = Add(new QE_TextList(kMessage, FOLLOW_LEFT | FOLLOW_TOP), kLeft, kTop);
		fList->ResizeTo(kListWidth, height);
		for (int i = 0; i < count; i++)
			fList->AddItem(("item " + std::to_string(i)).c_str());
		fLayer->Draw();
		return fList;
	}

	// Stays within CountItems because GetItem returns null outside it, and a std::string must not
	// be built from a null pointer.
	std::vector<std::string> Labels() const
	{
		std::vector<std::string> labels;
		for (int i = 0; i < fList->CountItems(); i++)
			labels.push_back(fList->GetItem(i));
		return labels;
	}

	// Gestures in the list's own coordinates.
	void PressList(int x, int y) { Press(kLeft + x, kTop + y); }
	void ReleaseList(int x, int y) { Release(kLeft + x, kTop + y); }
	void ClickList(int x, int y)
	{
		PressList(x, y);
		ReleaseList(x, y);
	}

	QE_TextList* fList = nullptr;	// owned by the root view
};

TEST_F(TextList, StartsEmptyWithADisabledBarAlongTheRightEdge)
{
	// This list is never added to a view, so it shows the state the constructor alone sets up. At
	// the default 32 x 32 the 16-wide bar begins at x 32 - 16 = 16, and the page step is 32 - 15 =
	// 17.
	QE_TextList list(kMessage, 0);
	EXPECT_EQ("32 32", Describe(list.Size()));
	EXPECT_EQ(0, list.CountItems());
	EXPECT_EQ(-1, list.SelItem());
	EXPECT_EQ(nullptr, list.SelItemLabel());
	EXPECT_EQ(0, list.ScrollOffset());
	EXPECT_TRUE(list.AcceptsFocus());
	QE_ScrollBar* bar = list.ScrollBar();
	EXPECT_EQ("16 0 31 31", Describe(bar->Frame()));
	EXPECT_TRUE(bar->IsVertical());
	EXPECT_EQ(MSG_VERTICAL_SCROLL, bar->Message());
	EXPECT_FALSE(bar->IsEnabled());
	EXPECT_EQ(kRow, bar->LineStep());
	EXPECT_EQ(32 - kRow, bar->PageStep());
}

TEST_F(TextList, SizingMovesAndStretchesTheBar)
{
	AddList();
	// The bar takes the rightmost 16 pixels over the full height: 120 - 16 = 104. The text area
	// ends 4 pixels before it, at 99.
	EXPECT_EQ("104 0 119 99", Describe(fList->ScrollBar()->Frame()));
	EXPECT_EQ("4 4 99 95", Describe(fList->TextArea()));
	EXPECT_EQ(kListHeight - kRow, fList->ScrollBar()->PageStep());
	// A layout pass sizes with SetSize, and the bar follows that as well.
	fList->SetSize(150, 60);
	EXPECT_EQ("134 0 149 59", Describe(fList->ScrollBar()->Frame()));
	EXPECT_EQ(kRow, fList->ScrollBar()->LineStep());
	EXPECT_EQ(60 - kRow, fList->ScrollBar()->PageStep());
	// The list's own Layout leaves the size alone.
	fList->Layout();
	EXPECT_EQ("150 60", Describe(fList->Size()));
}

// --- adding and removing ---

TEST_F(TextList, FirstItemAddedIsSelectedAndStaysSo)
{
	AddList();
	fList->AddItem("one");
	EXPECT_EQ(0, fList->SelItem());
	fList->AddItem("two");
	fList->AddItem("three");
	EXPECT_EQ(0, fList->SelItem());
	EXPECT_STREQ("one", fList->SelItemLabel());
	EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), Labels());
	// Automatic selection of the first item is not a user choice, so it sends no message.
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// Changes the caller's buffer after both ways of adding. A list that kept the pointer would show
// "Xraft".
TEST_F(TextList, ItemsAreCopies)
{
	AddList();
	char label[] = "draft";
	fList->AddItem(label);
	fList->AddItemAlphabetically(label);
	label[0] = 'X';
	EXPECT_EQ((std::vector<std::string>{"draft", "draft"}), Labels());
}

// One insertion order and the resulting list. The name becomes the test's suffix, so it must be
// unique and made of letters and digits.
struct SortCase {
	const char* name;
	std::vector<std::string> added;
	std::vector<std::string> expected;
};

class TextListSorted : public TextList, public ::testing::WithParamInterface<SortCase> {};

TEST_P(TextListSorted, InsertsInByteOrder)
{
	const SortCase& c = GetParam();
	AddList();
	for (const std::string& label : c.added)
		fList->AddItemAlphabetically(label.c_str());
	EXPECT_EQ(c.expected, Labels());
}

// Bytes compare as unsigned: 'Z' is 90 and precedes 'a' at 97, while 0xC3 is 195 and follows 'z'
// at 122. A signed comparison would make 0xC3 negative and put that label first. A prefix precedes
// its longer forms, so the empty label leads.
INSTANTIATE_TEST_SUITE_P(Orders, TextListSorted, ::testing::Values(
	SortCase{"Shuffled", {"b", "c", "a"}, {"a", "b", "c"}},
	SortCase{"UpperCaseFirst", {"apple", "Zebra"}, {"Zebra", "apple"}},
	SortCase{"PrefixFirst", {"ab", "abc", "a"}, {"a", "ab", "abc"}},
	SortCase{"HighBytesLast", {"\xC3\xA9t\xC3\xA9", "zoo"}, {"zoo", "\xC3\xA9t\xC3\xA9"}},
	SortCase{"Empty", {"m", ""}, {"", "m"}},
	SortCase{"AtTheEnd", {"a", "b", "c"}, {"a", "b", "c"}}),
	[](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

// "B" is selected at index 0, then "A" is inserted ahead of it. The index stays 0, so the
// selection now names "A". Removal differs: there the index shifts to keep the same label.
TEST_F(TextList, SortedInsertionLeavesTheSelectedIndexAlone)
{
	AddList();
	fList->AddItemAlphabetically("B");
	fList->AddItemAlphabetically("A");
	EXPECT_EQ((std::vector<std::string>{"A", "B"}), Labels());
	EXPECT_EQ(0, fList->SelItem());
	EXPECT_STREQ("A", fList->SelItemLabel());
}

TEST_F(TextList, EqualLabelGoesAfterTheExistingOnes)
{
	AddList();
	fList->AddItemAlphabetically("a");
	fList->AddItemAlphabetically("b");
	fList->SetItemLabel(0, "a");
	fList->AddItemAlphabetically("a");
	fList->SetItemLabel(1, "a2");	// the inserted one, right after the first
	EXPECT_EQ((std::vector<std::string>{"a", "a2", "b"}), Labels());
}

struct BarCase {
	int count;
	int height;
	bool enabled;
	int maximum;	// when enabled
};

class TextListBar : public TextList, public ::testing::WithParamInterface<BarCase> {};

// The range is checked through the bar and through MaxScrollOffset, which must agree. When
// everything fits, the bar is disabled and only the list's own maximum, 0, is checked.
TEST_P(TextListBar, RangeCoversTheRowsThatDoNotFit)
{
	const BarCase& c = GetParam();
	AddList(c.count, c.height);
	QE_ScrollBar* bar = fList->ScrollBar();
	EXPECT_EQ(c.enabled, bar->IsEnabled());
	if (c.enabled) {
		EXPECT_EQ(0, bar->Minimum());
		EXPECT_EQ(c.maximum, bar->Maximum());
		EXPECT_EQ(c.maximum, fList->MaxScrollOffset());
	} else {
		EXPECT_EQ(0, fList->MaxScrollOffset());
	}
}

// At height 100, six rows take 90 of the 92 inner pixels and fit with room to spare, while seven
// take 105 and leave 13 to scroll.
INSTANTIATE_TEST_SUITE_P(Counts, TextListBar, ::testing::Values(
	BarCase{1, kListHeight, false, 0}, BarCase{6, kListHeight, false, 0},
	BarCase{7, kListHeight, true, 13}, BarCase{20, kListHeight, true, 208},
	BarCase{6, 98, true, 0}));	// six rows fill 98 - 8 exactly: enabled, nothing to scroll

struct RemoveCase {
	int selected;	// of three items "item 0".."item 2"
	int removed;
	int expected;
	const char* label;	// selected afterwards
};

class TextListRemove : public TextList, public ::testing::WithParamInterface<RemoveCase> {};

// Removing an item before the selected one lowers the index by one, so the label stays. Removing
// the selected item keeps the index unless it was the last, and then it drops to the new last
// item. An index outside the list changes nothing.
TEST_P(TextListRemove, SelectionFollowsTheRemoval)
{
	const RemoveCase& c = GetParam();
	AddList(3);
	fList->SetSelItem(c.selected);
	fList->RemoveItem(c.removed);
	EXPECT_EQ(c.expected, fList->SelItem());
	EXPECT_STREQ(c.label, fList->SelItemLabel());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextListRemove, ::testing::Values(
	RemoveCase{2, 2, 1, "item 1"},	// the selected last item: the one before it
	RemoveCase{2, 0, 1, "item 2"},	// below the selection: the same label
	RemoveCase{1, 1, 1, "item 2"},	// the item moving into its place
	RemoveCase{0, 0, 0, "item 1"},
	RemoveCase{0, 2, 0, "item 0"},
	RemoveCase{1, 0, 0, "item 1"},
	RemoveCase{1, 3, 1, "item 1"},	// out of range: nothing
	RemoveCase{1, -1, 1, "item 1"}));

TEST_F(TextList, RemovingTheOnlyItemLeavesNoSelection)
{
	AddList(1);
	fList->RemoveItem(0);
	EXPECT_EQ(0, fList->CountItems());
	EXPECT_EQ(-1, fList->SelItem());
	EXPECT_EQ(nullptr, fList->SelItemLabel());
	// The list is as good as new after being emptied: the next item added is selected again.
	fList->AddItem("again");
	EXPECT_EQ(0, fList->SelItem());
}

TEST_F(TextList, ItemLabelsCanBeReplacedWithinRange)
{
	AddList(2);
	fList->SetItemLabel(1, "renamed");
	// Two items have indexes 0 and 1, so 2 is the first one past the end. Writes out of range are
	// ignored and reads there return null.
	fList->SetItemLabel(2, "nowhere");
	fList->SetItemLabel(-1, "nowhere");
	EXPECT_EQ((std::vector<std::string>{"item 0", "renamed"}), Labels());
	EXPECT_EQ(nullptr, fList->GetItem(2));
	EXPECT_EQ(nullptr, fList->GetItem(-1));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// --- selecting from the program ---

struct SelectCase {
	int count;
	int index;
	int expected;
};

class TextListSelect : public TextList, public ::testing::WithParamInterface<SelectCase> {};

// Too large an index selects the last item and a negative one the first. An empty list has nothing
// to clamp to and stays at -1.
TEST_P(TextListSelect, IndexIsClampedToTheItems)
{
	const SelectCase& c = GetParam();
	AddList(c.count);
	fList->SetSelItem(c.index);
	EXPECT_EQ(c.expected, fList->SelItem());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TextListSelect, ::testing::Values(
	SelectCase{3, 99, 2}, SelectCase{3, -5, 0}, SelectCase{3, 1, 1},
	SelectCase{3, 3, 2}, SelectCase{0, 0, -1}, SelectCase{0, 4, -1}));

// An index beyond the last item is clamped before scrolling, so 50 gives the same offset as 19.
struct ScrollIntoViewCase {
	int index;		// selected from the top of 20 items
	int offset;
};

class TextListScrollIntoView : public TextList,
	public ::testing::WithParamInterface<ScrollIntoViewCase> {};

// Rows start at 4 - offset + 15 i; the inner area runs from 4 to 95, 92 high.
TEST_P(TextListScrollIntoView, RowBelowTheAreaEndsAtItsBottom)
{
	const ScrollIntoViewCase& c = GetParam();
	AddList(20);
	fList->SetSelItem(c.index);
	EXPECT_EQ(c.offset, fList->ScrollOffset());
	EXPECT_EQ(c.offset, fList->ScrollBar()->Value());
}

// A row whose top is still inside the area counts as visible, even when most of it is cut off. Row
// 6 starts at 4 + 90 = 94 and stays put; row 7 would start at 109, past 95, so the list scrolls
// until its bottom edge meets the area's.
INSTANTIATE_TEST_SUITE_P(Rows, TextListScrollIntoView, ::testing::Values(
	ScrollIntoViewCase{0, 0}, ScrollIntoViewCase{5, 0},
	ScrollIntoViewCase{6, 0},		// its top, 94, is still inside
	ScrollIntoViewCase{7, 28},		// 15 * 8 - 92
	ScrollIntoViewCase{10, 73},
	ScrollIntoViewCase{19, 208},
	ScrollIntoViewCase{50, 208}));

TEST_F(TextList, RowAboveTheAreaStartsAtItsTop)
{
	AddList(20);
	fList->SetSelItem(19);
	fList->SetSelItem(2);
	// Row 2 begins 2 * 15 = 30 pixels into the content, which becomes the offset when the row is
	// aligned with the top. Row 3 then starts at 4 - 30 + 45 = 19, inside the area.
	EXPECT_EQ(30, fList->ScrollOffset());
	fList->SetSelItem(3);	// visible: no scrolling
	EXPECT_EQ(30, fList->ScrollOffset());
}

TEST_F(TextList, SelectingByLabelIsExactAndFindsTheFirst)
{
	AddList();
	for (const char* label : {"alpha", "beta", "Alpha", "beta"})
		fList->AddItem(label);
	// Two items are labelled "beta", at 1 and 3, and the lower index wins. Matching respects case,
	// and a label that is not found, or a null one, returns false and leaves the selection where
	// it was.
	EXPECT_TRUE(fList->SetSelItem("beta"));
	EXPECT_EQ(1, fList->SelItem());
	EXPECT_TRUE(fList->SetSelItem("Alpha"));
	EXPECT_EQ(2, fList->SelItem());
	EXPECT_FALSE(fList->SetSelItem("ALPHA"));
	EXPECT_FALSE(fList->SetSelItem("gamma"));
	EXPECT_FALSE(fList->SetSelItem(static_cast<const char*>(nullptr)));
	EXPECT_EQ(2, fList->SelItem());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// --- the mouse ---

struct ClickCase {
	const char* name;
	int x;	// in the list
	int y;
	int selected;	// afterwards, from item 2 selected
	int sent;
};

class TextListClick : public TextList, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TextListClick, PressPicksTheRowUnderIt)
{
	const ClickCase& c = GetParam();
	AddList(3);	// rows at 4..18, 19..33 and 34..48
	fList->SetSelItem(2);
	ClickList(c.x, c.y);
	EXPECT_EQ(c.selected, fList->SelItem());
	EXPECT_EQ(c.sent, fRoot->Count(kMessage));
}

// The margins belong to the rows beside them: y 1 picks row 0 and x 1 picks the row at that
// height. Below the last row, from y 49 on, a press neither selects nor sends, and one over the
// bar is not a row press.
INSTANTIATE_TEST_SUITE_P(Points, TextListClick, ::testing::Values(
	ClickCase{"FirstRow", 30, 10, 0, 1},
	ClickCase{"TopMargin", 30, 1, 0, 1},
	ClickCase{"LastPixelOfARow", 30, 33, 1, 1},
	ClickCase{"FirstPixelOfARow", 30, 19, 1, 1},
	ClickCase{"LeftMargin", 1, 25, 1, 1},
	ClickCase{"BelowTheRows", 30, 49, 2, 0},
	ClickCase{"BottomMargin", 30, 98, 2, 0},
	ClickCase{"OverTheBar", 110, 10, 2, 0}),
	[](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(TextList, EveryPressOnARowSendsAgain)
{
	AddList(3);
	ClickList(30, 25);
	// The second press lands on the row already selected and is marked as a double click. It still
	// sends the ordinary message, once.
	fEvent.SetBool("doubleclick", true);
	ClickList(30, 25);
	EXPECT_EQ(1, fList->SelItem());
	EXPECT_EQ((std::vector<int>{kMessage, kMessage}), fRoot->fReceived);
}

TEST_F(TextList, PressOnAScrolledListCountsTheOffset)
{
	AddList(20);
	fList->SetSelItem(10);	// offset 73: row 4 spans -9..5
	// The row is (y - 4 + offset) / 15, rounded down. At y 4 that is 73 / 15, row 4; at y 95 it is
	// 164 / 15, row 10. Row 4 is partly hidden above the area, yet picking it leaves the offset
	// alone.
	ClickList(30, 4);
	EXPECT_EQ(4, fList->SelItem());
	EXPECT_EQ(73, fList->ScrollOffset());	// a press does not scroll
	ClickList(30, 95);
	EXPECT_EQ(10, fList->SelItem());
}

TEST_F(TextList, DisabledListIgnoresPresses)
{
	AddList(3);
	fList->Enable(false);
	ClickList(30, 25);
	// Item 0 was selected when it was added, so 0 means unchanged.
	EXPECT_EQ(0, fList->SelItem());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(TextList, MessageTravelsUpTheViewChain)
{
	// The list is a grandchild of the root here, so its message has to pass through the plain
	// view. The press adds up both positions and lands at (30, 25) in the list, which is row 1.
	QE_View* box = Add(new QE_View(0), 5, 5);
	box->ResizeTo(200, 150);
	QE_TextList* list = new QE_TextList(kMessage, 0);
	box->AddChild(list);
	list->MoveTo(10, 10);
	list->ResizeTo(kListWidth, kListHeight);
	list->AddItem("a");
	list->AddItem("b");
	Press(5 + 10 + 30, 5 + 10 + 25);
	Release(5 + 10 + 30, 5 + 10 + 25);
	EXPECT_EQ(1, list->SelItem());
	EXPECT_EQ((std::vector<int>{kMessage}), fRoot->fReceived);
}

// --- the keyboard ---

TEST_F(TextList, PressTakesTheFocusAndArrowsMoveTheSelection)
{
	AddList(20);
	ClickList(30, 10);
	// The keys below go to the layer, which hands them to its focus view, so without focus the
	// rest would prove nothing. Clearing the received messages drops the one from the click and
	// leaves 7 + 1 from the keys.
	ASSERT_EQ(fList, fLayer->FocusView());
	fRoot->fReceived.clear();
	for (int i = 0; i < 7; i++)
		fLayer->KeyDown(KEY_DOWN, 0);
	EXPECT_EQ(7, fList->SelItem());
	EXPECT_EQ(28, fList->ScrollOffset());	// brought into view
	fLayer->KeyDown(KEY_UP, 0);
	EXPECT_EQ(6, fList->SelItem());
	EXPECT_EQ(8, fRoot->Count(kMessage));
}

struct KeyCase {
	const char* name;
	int count;
	int selected;	// before the key
	int key;
	int expected;
	int sent;
};

class TextListKey : public TextList, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TextListKey, ArrowsStepAndSendOtherKeysDoNothing)
{
	const KeyCase& c = GetParam();
	AddList(c.count);
	fList->SetSelItem(c.selected);
	// Calls the list directly, so neither focus nor the layer plays a part.
	fList->KeyDown(c.key, 0);
	EXPECT_EQ(c.expected, fList->SelItem());
	EXPECT_EQ(c.sent, fRoot->Count(kMessage));
}

// An arrow key sends its message even when the selection cannot move, at either end or in an empty
// list. The other keys tried here leave the selection alone and send nothing.
INSTANTIATE_TEST_SUITE_P(Keys, TextListKey, ::testing::Values(
	KeyCase{"Down", 3, 0, KEY_DOWN, 1, 1},
	KeyCase{"Up", 3, 2, KEY_UP, 1, 1},
	KeyCase{"DownAtTheLast", 3, 2, KEY_DOWN, 2, 1},
	KeyCase{"UpAtTheFirst", 3, 0, KEY_UP, 0, 1},
	KeyCase{"DownWhenEmpty", 0, 0, KEY_DOWN, -1, 1},
	KeyCase{"UpWhenEmpty", 0, 0, KEY_UP, -1, 1},
	KeyCase{"Left", 3, 1, KEY_LEFT, 1, 0},
	KeyCase{"PageDown", 3, 1, KEY_PAGEDOWN, 1, 0},
	KeyCase{"Return", 3, 1, KEY_RETURN, 1, 0},
	KeyCase{"Letter", 3, 1, 'j', 1, 0}),
	[](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// --- the wheel and the bar ---

struct WheelCase {
	int start;		// offset before, of 20 items (at most 208)
	float distance;
	int expected;
};

class TextListWheel : public TextList, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(TextListWheel, MovesTwoRowsAndSendsNothing)
{
	const WheelCase& c = GetParam();
	AddList(20);
	// Sets the bar first, then delivers its scroll message to the list, which takes its offset
	// from the bar. The ASSERT makes sure the wheel starts from the intended offset.
	fList->ScrollBar()->SetValue(c.start);
	fList->Dispatch(MSG_VERTICAL_SCROLL);
	ASSERT_EQ(c.start, fList->ScrollOffset());
	Wheel(c.distance, kLeft + 30, kTop + 30);
	EXPECT_EQ(c.expected, fList->ScrollOffset());
	EXPECT_EQ(c.expected, fList->ScrollBar()->Value());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// Only the sign of the distance counts: -1 and -4 both move 2 * 15 = 30 pixels down, and 0 does
// not move. Results are clamped to the range, so 10 - 30 gives 0 and 200 + 30 gives 208.
INSTANTIATE_TEST_SUITE_P(Distances, TextListWheel, ::testing::Values(
	WheelCase{0, -1.0f, 30}, WheelCase{0, -4.0f, 30}, WheelCase{60, 1.0f, 30},
	WheelCase{60, 0.0f, 60}, WheelCase{10, 1.0f, 0}, WheelCase{200, -1.0f, 208}));

TEST_F(TextList, WheelOverTheBarScrollsTheRows)
{
	AddList(20);
	// x 110 is inside the bar, which spans 104 to 119. The wheel moves the same two rows there as
	// over the text.
	Wheel(-1.0f, kLeft + 110, kTop + 50);
	EXPECT_EQ(30, fList->ScrollOffset());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(TextList, RowsThatFitDoNotMoveWithTheWheel)
{
	AddList(3);
	Wheel(-1.0f, kLeft + 30, kTop + 30);
	EXPECT_EQ(0, fList->ScrollOffset());
	EXPECT_FALSE(fList->ScrollBar()->IsEnabled());
}

TEST_F(TextList, BarArrowScrollsByARowAndStopsThere)
{
	AddList(20);
	Press(kLeft + 110, kTop + 95);	// the bar's forward arrow
	EXPECT_EQ(kRow, fList->ScrollOffset());
	// Fires the repeat timer by hand while the button is still down, standing for the next repeat.
	// It adds one more line step of 15.
	fWindow->TimerFired(fList->ScrollBar()->RepeatTimer());
	EXPECT_EQ(2 * kRow, fList->ScrollOffset());
	Release(kLeft + 110, kTop + 95);
	EXPECT_TRUE(fRoot->fReceived.empty());	// the bar's message is the list's own
}

TEST_F(TextList, DraggingTheThumbScrollsTheRows)
{
	AddList(20);	// the bar's track runs from 32 to 67
	// The press has to catch the thumb at its starting place near the top. Dragging to the end of
	// the track gives the maximum, 300 - 92 = 208.
	Press(kLeft + 110, kTop + 20);
	Move(kLeft + 110, kTop + 67);
	EXPECT_EQ(208, fList->ScrollOffset());
	Release(kLeft + 110, kTop + 67);
}

// --- drawing ---

class TextListPixels : public TextList {
protected:
	// Reads a pixel in list coordinates, as the gesture helpers do for presses.
	uint32_t ListPixel(int x, int y) { return Pixel(kLeft + x, kTop + y); }
};

// x 80 of a row lies right of the short labels.
TEST_F(TextListPixels, SelectedRowIsHighlighted)
{
	AddList(3);
	// y 11 lies in the middle of row 0, which spans 4 to 18, and y 26 in the middle of row 1,
	// which spans 19 to 33. y 19 is the top edge of row 1, where its frame runs.
	EXPECT_EQ(ColorTo32(TextHighlight), ListPixel(80, 11));
	EXPECT_EQ(ColorTo32(TextBackground), ListPixel(80, 26));
	fList->SetSelItem(1);
	EXPECT_EQ(ColorTo32(TextBackground), ListPixel(80, 11));
	EXPECT_EQ(ColorTo32(TextHighlight), ListPixel(80, 26));
	// The row's frame.
	EXPECT_EQ(ColorTo32(WidgetOutline), ListPixel(80, 19));
}

TEST_F(TextListPixels, DisabledListShowsNoSelection)
{
	AddList(3);
	fList->Enable(false);
	fLayer->Draw();
	EXPECT_EQ(ColorTo32(TextBackground), ListPixel(80, 11));
	// x 0 is the list's left edge, where the outline of an enabled list is drawn.
	EXPECT_NE(ColorTo32(WidgetOutline), ListPixel(0, 50));	// no outline either
	fList->Enable(true);
	fLayer->Draw();
	EXPECT_EQ(ColorTo32(WidgetOutline), ListPixel(0, 50));
}

TEST_F(TextListPixels, LabelsAreDrawnInTheirRows)
{
	AddList();
	fList->AddItem("WWWW");
	fList->AddItem("WWWW");
	fLayer->Draw();
	// The darkest and the lightest red inside a row's frame.
	auto range = [this](int top) {
		// Starts with the extremes swapped, so the first pixel read replaces both. Two pixels are
		// left out at the top and bottom of the row to keep its frame from counting: for top 4, y
		// runs from 6 to 16.
		std::pair<int, int> reds{255, 0};
		for (int y = top + 2; y < top + kRow - 2; y++) {
			for (int x = 8; x < 40; x++) {
				int red = int(ListPixel(x, y) >> 16 & 0xFF);
				reds.first = std::min(reds.first, red);
				reds.second = std::max(reds.second, red);
			}
		}
		return reds;
	};
	EXPECT_EQ(114, range(4).first);		// TextHighlight behind
	EXPECT_GT(range(4).second, 200);	// light HighlightedText on it
	EXPECT_LT(range(19).first, 100);	// dark Text on the light background
	EXPECT_GT(range(34).first, 200);	// no third row
}

TEST_F(TextListPixels, ScrollingMovesTheRows)
{
	AddList(20);
	// Keeps the highlight color of item 0 as a reference. After two rows of scrolling the same
	// spot shows item 2, not selected, so the color differs. Selecting item 2, which is already at
	// the top, brings the color back without moving the offset.
	uint32_t selectedRow = ListPixel(80, 11);
	Wheel(-1.0f, kLeft + 30, kTop + 30);	// 30 pixels: two rows
	EXPECT_NE(selectedRow, ListPixel(80, 11));
	fList->SetSelItem(2);
	EXPECT_EQ(30, fList->ScrollOffset());
	EXPECT_EQ(selectedRow, ListPixel(80, 11));
}

}	// namespace

}  // namespace qe_textlist_test
