// tests/gui/qe_layer_test.cpp
#include "gui/qe_layer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/qe_bitmapops.h"
#include "core/qe_color.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_cursor.h"
#include "gui/qe_focus.h"
#include "gui/qe_keys.h"
#include "gui/qe_startup.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "platform/host_window.h"

namespace qe_layer_test {

namespace {

// Packs a colour as 0xAARRGGBB, the form PixelAt() returns: {1, 2, 3, 255} becomes 0xFF010203. The
// channels are widened before the shift, as an alpha of 255 shifted by 24 would not fit a signed
// int.
uint32_t
ARGB(const rgb_color& c)
{
	return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
}

// Expects four bytes a pixel and does no range check, so x and y must lie inside the bitmap. Rows
// are fRowBytes apart, which need not equal the width times four, and memcpy reads the value
// without asking for an aligned address.
uint32_t
PixelAt(const QE_BitmapInfo* bitmap, int x, int y)
{
	uint32_t value = 0;
	std::memcpy(&value, bitmap->fData + ptrdiff_t(y) * bitmap->fRowBytes + x * 4, 4);
	return value;
}

// Counts the buffer's pixels that are not the colour.
int
CountOtherThan(const QE_BitmapInfo* bitmap, uint32_t color)
{
	// A bitmap without rows or columns also gives 0, so a test that expects 0 has to check the
	// size separately.
	int count = 0;
	for (int y = 0; y < bitmap->fHeight; y++) {
		for (int x = 0; x < bitmap->fWidth; x++)
			count += PixelAt(bitmap, x, y) != color;
	}
	return count;
}

// A view that writes what reaches it into a log shared by the views of a
// test: "name:event" lines. Fields accept the focus; labels do not.
class FakeView : public QE_View {
public:
	// The log is not owned and must outlive the view; null turns the logging off.
	FakeView(const char* name, std::vector<std::string>* log, bool acceptsFocus,
		int followFlags = FOLLOW_LEFT | FOLLOW_TOP)
		:
		QE_View(followFlags),
		fName(name),
		fLog(log),
		fAcceptsFocus(acceptsFocus)
	{
	}

	// Counting is off until a test sets fDeleted. The counter must live longer than the view.
	~FakeView() override
	{
		if (fDeleted != nullptr)
			(*fDeleted)++;
	}

	void Record(const std::string& event)
	{
		if (fLog != nullptr)
			fLog->push_back(fName + ":" + event);
	}

	bool AcceptsFocus() override { return fAcceptsFocus; }
	bool DrawsDirectly() override { return fDrawsDirectly; }
	void KeyDown(int key, int modifiers) override
	{
		Record("key " + std::to_string(key) + " " + std::to_string(modifiers));
	}
	// The position is logged as it arrives, in the view's own coordinates, so the log also shows
	// whether the layer converted it properly.
	void MouseDown(int x, int y, int button, int, const QE_Message&) override
	{
		Record("down " + std::to_string(x) + "," + std::to_string(y) + " "
			+ std::to_string(button));
	}
	void MouseMoved(int x, int y, int, const QE_Message&) override
	{
		Record("moved " + std::to_string(x) + "," + std::to_string(y));
	}
	void MouseWheel(float, int x, int y, int, const QE_Message&) override
	{
		Record("wheel " + std::to_string(x) + "," + std::to_string(y));
	}
	void MouseUp(int x, int y, int button, int, const QE_Message&) override
	{
		Record("up " + std::to_string(x) + "," + std::to_string(y) + " "
			+ std::to_string(button));
	}
	void FilesDropped(const char* path, int x, int y, int) override
	{
		Record(std::string("drop ") + path + " " + std::to_string(x) + ","
			+ std::to_string(y));
	}
	// The counting overrides from here on call the base class, so the view still behaves like a
	// plain one. The input overrides above only log, and the event ends there.
	void Draw() override
	{
		fDraws++;
		QE_View::Draw();
	}
	void Attached() override
	{
		fAttaches++;
		QE_View::Attached();
	}
	void Detached() override
	{
		fDetaches++;
		QE_View::Detached();
	}
	void Painted() override
	{
		fPaints++;
		QE_View::Painted();
	}

	std::string fName;
	std::vector<std::string>* fLog;
	bool fAcceptsFocus;
	// Has to be set before the layer is shown, as the first paint already leaves out the area of
	// such a view.
	bool fDrawsDirectly = false;
	int* fDeleted = nullptr;
	int fDraws = 0;
	int fAttaches = 0;
	int fDetaches = 0;
	int fPaints = 0;
};

// A plain layer hands Tab to the focused view like any other key; this one uses it to move the
// focus.
class TabLayer : public QE_Layer {
public:
	TabLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP) {}
	bool TabNavigation() override { return true; }
};

// Puts a view at a place and size of the layer.
FakeView*
Place(QE_Layer& layer, FakeView* view, int left, int top, int width, int height)
{
	// From here on the layer owns the view and deletes it in its destructor. Edges are inclusive:
	// 10, 20 with 40 x 30 gives a frame from (10, 20) to (49, 49).
	layer.AddView(view);
	view->MoveTo(left, top);
	view->ResizeTo(width, height);
	return view;
}

// Every test starts and ends with nobody holding the focus.
class QE_LayerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The focus belongs to the whole program and not to a layer, so a value left by another
		// test would change how this one starts.
		SetFocusedView(nullptr);
		gFocusedTextControl = nullptr;
	}
	void TearDown() override
	{
		SetFocusedView(nullptr);
		// The key tests point this global at a view that is deleted with its layer at the end of
		// the test body, so it must not stay set.
		gFocusedTextControl = nullptr;
	}

	// Shared by all views of a test, so it shows the order of events across views and not only
	// within one.
	std::vector<std::string> fLog;
	QE_Message fMessage;
};

TEST_F(QE_LayerTest, StartsAt32x32ClearedToBackground)
{
	QE_Layer layer(FOLLOW_LEFT);
	EXPECT_EQ(0, layer.Frame().left);
	// Right and bottom are the last pixels inside, so 32 pixels from 0 end at 31.
	EXPECT_EQ(31, layer.Frame().bottom);
	EXPECT_EQ(31, layer.Bounds().right);
	EXPECT_FALSE(layer.IsShown());
	EXPECT_EQ(nullptr, layer.Window());
	const QE_BitmapInfo* bitmap = layer.Buffer()->Bitmap();
	ASSERT_NE(nullptr, bitmap->fData);
	EXPECT_EQ(32, bitmap->fWidth);
	EXPECT_EQ(32, bitmap->fHeight);
	EXPECT_EQ(32, bitmap->fDepth);
	EXPECT_EQ(0, CountOtherThan(bitmap, ARGB(BackCol)));
	// Locking fails as long as the layer is in no window; ResizeRedrawsOnlyWhenTheSizeChanges sees
	// it succeed inside one.
	EXPECT_FALSE(layer.Lock(0));
}

TEST_F(QE_LayerTest, ResizeToSameSizeKeepsPixelsAndNewSizeClears)
{
	QE_Layer layer(0);
	layer.MoveTo(10, 20);
	QE_BitmapInfo* bitmap = layer.Buffer()->Bitmap();
	// The fill differs from the background, so any clearing by the next resize would show.
	FillBitmap(bitmap, rgb_color{1, 2, 3, 255});

	layer.ResizeTo(32, 32);
	EXPECT_EQ(0, CountOtherThan(layer.Buffer()->Bitmap(), 0xFF010203));

	// With the top-left at (10, 20) the new edges are 10 + 40 - 1 = 49 and 20 + 12 - 1 = 31.
	layer.ResizeTo(40, 12);
	EXPECT_EQ(10, layer.Frame().left);	// the top-left stays
	EXPECT_EQ(20, layer.Frame().top);
	EXPECT_EQ(49, layer.Frame().right);
	EXPECT_EQ(31, layer.Frame().bottom);
	// The bitmap is asked for again because a change of size may have replaced the one fetched
	// before.
	bitmap = layer.Buffer()->Bitmap();
	EXPECT_EQ(40, bitmap->fWidth);
	EXPECT_EQ(12, bitmap->fHeight);
	EXPECT_EQ(0, CountOtherThan(bitmap, ARGB(BackCol)));
}

TEST_F(QE_LayerTest, GraphicsDrawsInPixelsWhateverTheLastUserLeft)
{
	QE_Layer layer(0);
	QE_Graphics* graphics = layer.Graphics();
	ASSERT_NE(nullptr, graphics);
	// A view's drawing leaves a pan, a zoom, a pushed matrix and a colour.
	graphics->SetPan(7.0f, 3.0f);
	graphics->SetZoom(3.0f);
	graphics->SetRotation(1.0f);
	graphics->BeginDraw();
	graphics->Push();
	graphics->Translate(5.0f, 5.0f);
	graphics->SetColor(9, 9, 9, 255);

	// Asking again must undo everything above, including the open BeginDraw and the pushed matrix,
	// for which no matching calls were made.
	graphics = layer.Graphics();
	ASSERT_NE(nullptr, graphics);
	EXPECT_EQ(32, graphics->Width());
	// With inclusive edges this rectangle is the single pixel (2, 3). A leftover zoom would colour
	// more pixels, a leftover pan or translation another one, and the leftover colour would not be
	// black.
	graphics->FillRect(QE_Rect(2, 3, 2, 3));
	const QE_BitmapInfo* bitmap = layer.Buffer()->Bitmap();
	EXPECT_EQ(0xFF000000u, PixelAt(bitmap, 2, 3));
	EXPECT_EQ(1, CountOtherThan(bitmap, ARGB(BackCol)));
}

TEST_F(QE_LayerTest, GraphicsIsNullWithoutPixels)
{
	QE_Layer layer(0);
	layer.ResizeTo(0, 5);	// no buffer can have that size
	EXPECT_FALSE(layer.Buffer()->IsValid());
	// Whoever draws into a layer has to be ready for null here, as an empty size is allowed.
	EXPECT_EQ(nullptr, layer.Graphics());
}

TEST_F(QE_LayerTest, AttachedDrawsThenShowsAndLaterViewsAttachAtOnce)
{
	QE_Layer layer(0);
	FakeView* first = new FakeView("first", &fLog, false);
	// Adding a view to a layer that is not shown does not attach it; that waits for the layer's
	// own Attached().
	layer.AddView(first);
	EXPECT_EQ(0, first->fAttaches);
	layer.Paint(layer.Bounds());
	EXPECT_EQ(0, first->fPaints);	// not shown yet

	// Showing works without a window, so the counters can be checked here on their own.
	layer.Attached();
	EXPECT_TRUE(layer.IsShown());
	EXPECT_EQ(1, first->fDraws);
	EXPECT_EQ(1, first->fAttaches);
	layer.Paint(layer.Bounds());
	EXPECT_EQ(1, first->fPaints);

	FakeView* second = new FakeView("second", &fLog, false);
	// AddView returns the number of views after the call, and since the layer is shown the view is
	// attached within it.
	EXPECT_EQ(2, layer.AddView(second));
	EXPECT_EQ(1, second->fAttaches);
	EXPECT_EQ(layer.ViewAt(1), second);
	EXPECT_EQ(&layer, second->Layer());

	layer.Detached();
	EXPECT_FALSE(layer.IsShown());
	EXPECT_EQ(1, first->fDetaches);
	EXPECT_EQ(1, second->fDetaches);
	// An index past either end gives null, so callers may probe without checking the count first.
	EXPECT_EQ(nullptr, layer.ViewAt(2));
	EXPECT_EQ(nullptr, layer.ViewAt(-1));
}

TEST_F(QE_LayerTest, DestructionDeletesViewsAndDropsTheProgramFocus)
{
	// Declared outside the inner block, because the views write to it while the layer is being
	// destroyed.
	int deleted = 0;
	{
		QE_Layer layer(0);
		FakeView* label = new FakeView("label", &fLog, false);
		FakeView* field = new FakeView("field", &fLog, true);
		label->fDeleted = &deleted;
		field->fDeleted = &deleted;
		layer.AddView(label);
		layer.AddView(field);
		layer.SetFocusView(field);
		ASSERT_EQ(field, FocusedView());
	}
	EXPECT_EQ(2, deleted);
	// The layer has to give up the focus when it deletes the holder, or the program-wide pointer
	// would refer to a deleted view.
	EXPECT_EQ(nullptr, FocusedView());
}

// Focus by pressing: the layer's own step for root views.
struct PressCase {
	const char* name;
	bool pressLabel;		// else the second field
	// Enabling and accepting the focus are separate: the second field always accepts it, but while
	// disabled it cannot hold it.
	bool secondEnabled;
	const char* focusAfter;	// "field1", "field2" or "" for none
};

// Joins the fixture that resets the focus with the parameter interface; TestWithParam would bring
// a second Test base.
class QE_LayerPressFocus : public QE_LayerTest,
	public ::testing::WithParamInterface<PressCase> {};

TEST_P(QE_LayerPressFocus, PressMovesFocusOnlyToViewsThatTakeIt)
{
	const PressCase& c = GetParam();
	QE_Layer layer(0);
	layer.ResizeTo(300, 100);
	FakeView* field1 = Place(layer, new FakeView("field1", &fLog, true), 0, 0, 100, 20);
	FakeView* field2 = Place(layer, new FakeView("field2", &fLog, true), 0, 30, 100, 20);
	FakeView* label = Place(layer, new FakeView("label", &fLog, false), 0, 60, 100, 20);
	field2->Enable(c.secondEnabled);
	layer.SetFocusView(field1);
	ASSERT_TRUE(field1->IsFocused());

	// Both points lie 5 pixels below the top of their view, 65 - 60 and 35 - 30, so the same
	// "10,5" is expected for either.
	int y = c.pressLabel ? 65 : 35;
	layer.MouseDown(10, y, MOUSE_LEFT, 0, fMessage);
	layer.MouseUp(10, y, MOUSE_LEFT, 0, fMessage);

	FakeView* pressed = c.pressLabel ? label : field2;
	// Exactly two lines also means that the first field heard nothing, and that a disabled view
	// still gets its mouse events. It must hold before the lines are indexed.
	ASSERT_EQ(2u, fLog.size());
	EXPECT_EQ(pressed->fName + ":down 10,5 1", fLog[0]);	// in the view's coordinates
	EXPECT_EQ(pressed->fName + ":up 10,5 1", fLog[1]);
	std::string focus = c.focusAfter;
	QE_View* expected = focus == "field1" ? field1 : focus == "field2" ? field2 : nullptr;
	EXPECT_EQ(expected, layer.FocusView());
	EXPECT_EQ(expected, FocusedView());
	EXPECT_EQ(focus == "field1", field1->IsFocused());
	EXPECT_EQ(focus == "field2", field2->IsFocused());
	EXPECT_EQ(nullptr, layer.MouseTarget());	// the release ended the press
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, QE_LayerPressFocus, ::testing::Values(
	PressCase{"OnLabel", true, true, "field1"},
	PressCase{"OnField", false, true, "field2"},
	// A disabled field would take the focus, so the old one lets go, but it
	// cannot hold it itself.
	PressCase{"OnDisabledField", false, false, ""}),
	[](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(QE_LayerTest, PressOutsideEveryViewIsDropped)
{
	QE_Layer layer(0);
	layer.ResizeTo(100, 100);
	FakeView* field = Place(layer, new FakeView("field", &fLog, true), 10, 10, 20, 20);
	layer.SetFocusView(field);
	// The field covers 10 to 29 both ways, so (50, 50) hits no view. Unlike a press on a disabled
	// field, this leaves the focus where it was.
	layer.MouseDown(50, 50, MOUSE_LEFT, 0, fMessage);
	layer.MouseUp(50, 50, MOUSE_LEFT, 0, fMessage);
	EXPECT_TRUE(fLog.empty());
	EXPECT_EQ(field, layer.FocusView());
}

TEST_F(QE_LayerTest, WheelGoesToTheViewUnderThePointer)
{
	QE_Layer layer(0);
	layer.ResizeTo(100, 100);
	Place(layer, new FakeView("a", &fLog, false), 0, 0, 50, 100);
	Place(layer, new FakeView("b", &fLog, false), 50, 0, 50, 100);
	// View b begins at x = 50, so 60 arrives as 10. The wheel needs neither focus nor a pressed
	// button.
	layer.MouseWheel(1.0f, 60, 7, 0, fMessage);
	layer.MouseWheel(1.0f, 200, 7, 0, fMessage);	// over nothing
	ASSERT_EQ(1u, fLog.size());
	EXPECT_EQ("b:wheel 10,7", fLog[0]);
}

TEST_F(QE_LayerTest, FilesDropOnTheFirstViewContainingThePoint)
{
	QE_Layer layer(0);
	layer.ResizeTo(100, 100);
	Place(layer, new FakeView("under", &fLog, false), 0, 0, 100, 100);
	Place(layer, new FakeView("over", &fLog, false), 20, 20, 10, 10);
	// Both views contain the point and the one added first gets the file, even though the other
	// was added on top of it. That view starts at (0, 0), so the position stays 25,26; the other
	// would have logged 5,6.
	layer.FilesDropped("/tmp/a.png", 25, 26, 0);
	ASSERT_EQ(1u, fLog.size());
	EXPECT_EQ("under:drop /tmp/a.png 25,26", fLog[0]);
}

// Keys with a main view and a focused text field.
struct KeyCase {
	const char* name;
	int key;
	int modifiers;
	// Focus alone does not make a view a text field; this global is what lets it keep the editing
	// shortcuts.
	bool textFieldFocused;	// gFocusedTextControl set
	std::vector<std::string> reached;
};

class QE_LayerKeys : public QE_LayerTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(QE_LayerKeys, CtrlShortcutsReachMainViewUnlessTheFieldKeepsThem)
{
	const KeyCase& c = GetParam();
	QE_Layer layer(0);
	layer.ResizeTo(200, 100);
	FakeView* main = new FakeView("main", &fLog, false);
	main->ResizeTo(10, 20);
	// The main view is stretched to the layer's width but stays 20 high, so it does not reach the
	// field at 40.
	layer.SetMainView(main);
	FakeView* field = Place(layer, new FakeView("field", &fLog, true), 0, 40, 100, 20);
	layer.SetFocusView(field);
	if (c.textFieldFocused)
		gFocusedTextControl = field;

	layer.KeyDown(c.key, c.modifiers);
	std::vector<std::string> reached;
	// Only the name before the colon is kept: "main:key 115 0" becomes "main". The order stays, so
	// the main view must have been asked before the field.
	for (const std::string& line : fLog)
		reached.push_back(line.substr(0, line.find(':')));
	EXPECT_EQ(c.reached, reached);
	// The last view reached must get key and modifiers unchanged, including the upper-case V that
	// comes with Shift.
	if (!fLog.empty()) {
		EXPECT_EQ(":key " + std::to_string(c.key) + " " + std::to_string(c.modifiers),
			fLog.back().substr(fLog.back().find(':')));
	}
}

// Only keys with Ctrl are offered to the main view, and the field gets them afterwards too. While
// a text field is focused, C, V, X and A skip the main view.
INSTANTIATE_TEST_SUITE_P(Cases, QE_LayerKeys, ::testing::Values(
	KeyCase{"CtrlS", 's', MOD_CTRL, true, {"main", "field"}},
	KeyCase{"CtrlC", 'c', MOD_CTRL, true, {"field"}},
	KeyCase{"CtrlShiftV", 'V', MOD_CTRL | MOD_SHIFT, true, {"field"}},
	KeyCase{"CtrlX", 'x', MOD_CTRL, true, {"field"}},
	KeyCase{"CtrlA", 'a', MOD_CTRL, true, {"field"}},
	KeyCase{"CtrlCWithoutTextField", 'c', MOD_CTRL, false, {"main", "field"}},
	KeyCase{"PlainS", 's', 0, true, {"field"}},
	KeyCase{"AltS", 's', MOD_ALT, true, {"field"}},
	// Tab is an ordinary key while the layer does not navigate with it.
	KeyCase{"Tab", KEY_TAB, 0, true, {"field"}}),
	[](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(QE_LayerTest, KeysWithoutFocusAreDropped)
{
	QE_Layer layer(0);
	Place(layer, new FakeView("field", &fLog, true), 0, 0, 10, 10);
	// The field could take the focus but does not have it, and a key does not make the layer look
	// for a taker.
	layer.KeyDown('s', 0);
	EXPECT_TRUE(fLog.empty());
}

TEST_F(QE_LayerTest, RootViewFocusedBeforeItJoinedTakesTheKeys)
{
	QE_Layer layer(0);
	Place(layer, new FakeView("label", &fLog, false), 0, 0, 10, 10);
	FakeView* field = new FakeView("field", &fLog, true);
	field->SetFocus(true);	// in no layer yet: only its own flag is set
	// Joining a layer does not carry the view's focus flag over to the layer, so FocusView() is
	// still null after this.
	layer.AddView(field);
	ASSERT_EQ(nullptr, layer.FocusView());

	// With no focus view of its own, the layer finds the root view whose flag is set, adopts it
	// and hands it this same key; 's' is 115.
	layer.KeyDown('s', 0);
	EXPECT_EQ(field, layer.FocusView());
	EXPECT_EQ(std::vector<std::string>{"field:key 115 0"}, fLog);
}

// Tab cycling over two fields and a label, either as children of one dialog
// view or as root views of their own.
struct TabCase {
	const char* name;
	bool nested;
	// These numbers index the fields array in the test, where entry 0 is null for no focus.
	int focusedBefore;	// 0 none, 1 or 2 the field
	int modifiers;
	int focusedAfter;
};

class QE_LayerTab : public QE_LayerTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(QE_LayerTab, TabAndShiftTabCycleThroughTheFields)
{
	const TabCase& c = GetParam();
	TabLayer layer;
	layer.ResizeTo(200, 200);
	// The label comes before the fields in both arrangements, so wrapping from the second field
	// has to step over it to reach the first.
	FakeView* label = new FakeView("label", &fLog, false);
	FakeView* field1 = new FakeView("field1", &fLog, true);
	FakeView* field2 = new FakeView("field2", &fLog, true);
	if (c.nested) {
		// The dialog view takes no focus itself, so Tab has to look for fields among its children.
		FakeView* dialog = Place(layer, new FakeView("dialog", &fLog, false), 0, 0, 200, 200);
		dialog->AddChild(label);
		dialog->AddChild(field1);
		dialog->AddChild(field2);
	} else {
		layer.AddView(label);
		layer.AddView(field1);
		layer.AddView(field2);
	}
	FakeView* fields[3] = {nullptr, field1, field2};
	if (c.focusedBefore != 0)
		layer.SetFocusView(fields[c.focusedBefore]);

	layer.KeyDown(KEY_TAB, c.modifiers);
	EXPECT_TRUE(fLog.empty());	// the Tab itself reaches nobody
	EXPECT_EQ(fields[c.focusedAfter], layer.FocusView());
	EXPECT_EQ(fields[c.focusedAfter], FocusedView());
	EXPECT_EQ(c.focusedAfter == 1, field1->IsFocused());
	EXPECT_EQ(c.focusedAfter == 2, field2->IsFocused());
	EXPECT_FALSE(label->IsFocused());
}

// From one of two fields, a step either way ends at the other. The cases that start without focus
// tell the directions apart: Tab goes to field 1, Shift+Tab to field 2.
INSTANTIATE_TEST_SUITE_P(Cases, QE_LayerTab, ::testing::Values(
	TabCase{"NestedFirstToSecond", true, 1, 0, 2},
	TabCase{"NestedSecondWrapsToFirst", true, 2, 0, 1},
	TabCase{"NestedBackFromFirstToLast", true, 1, MOD_SHIFT, 2},
	TabCase{"NestedBackFromSecondToFirst", true, 2, MOD_SHIFT, 1},
	TabCase{"NestedNoneToFirst", true, 0, 0, 1},
	TabCase{"NestedNoneBackToLast", true, 0, MOD_SHIFT, 2},
	TabCase{"RootsFirstToSecond", false, 1, 0, 2},
	TabCase{"RootsSecondWrapsToFirst", false, 2, 0, 1},
	TabCase{"RootsBackFromFirstToLast", false, 1, MOD_SHIFT, 2},
	TabCase{"RootsNoneToFirst", false, 0, 0, 1}),
	[](const ::testing::TestParamInfo<TabCase>& info) { return info.param.name; });

TEST_F(QE_LayerTest, TabWithNothingFocusableLeavesNoFocus)
{
	TabLayer layer;
	Place(layer, new FakeView("label", &fLog, false), 0, 0, 10, 10);
	FakeView* field = Place(layer, new FakeView("field", &fLog, true), 0, 10, 10, 10);
	// The field still accepts the focus but is disabled, so the search finds no candidate and has
	// to end rather than go round for ever.
	field->Enable(false);
	layer.KeyDown(KEY_TAB, 0);
	EXPECT_EQ(nullptr, layer.FocusView());
	EXPECT_EQ(nullptr, FocusedView());
}

TEST_F(QE_LayerTest, FocusMovesBetweenLayers)
{
	QE_Layer first(0);
	QE_Layer second(0);
	FakeView* a = Place(first, new FakeView("a", &fLog, true), 0, 0, 10, 10);
	FakeView* b = Place(second, new FakeView("b", &fLog, true), 0, 0, 10, 10);
	FakeView* label = Place(second, new FakeView("label", &fLog, false), 10, 0, 10, 10);
	first.SetFocusView(a);
	// Only one view in the program holds the focus, so giving it to b must clear a's flag and the
	// first layer's focus view as well.
	second.SetFocusView(b);
	EXPECT_FALSE(a->IsFocused());
	EXPECT_EQ(nullptr, first.FocusView());
	EXPECT_EQ(b, second.FocusView());
	EXPECT_EQ(b, FocusedView());

	// A view that cannot take the focus still takes it from the holder.
	second.SetFocusView(label);
	EXPECT_FALSE(b->IsFocused());
	EXPECT_EQ(nullptr, second.FocusView());
	EXPECT_EQ(nullptr, FocusedView());

	first.SetFocusView(a);
	// Null gives up the focus without naming a new holder.
	first.SetFocusView(nullptr);
	EXPECT_FALSE(a->IsFocused());
	EXPECT_EQ(nullptr, FocusedView());
}

TEST_F(QE_LayerTest, RemoveViewOfAnUnfocusedViewStillTakesTheFocus)
{
	QE_Layer layer(0);
	FakeView* field = Place(layer, new FakeView("field", &fLog, true), 0, 0, 10, 10);
	FakeView* label = Place(layer, new FakeView("label", &fLog, false), 10, 0, 10, 10);
	layer.SetFocusView(field);

	// RemoveView clears the layer's focus whichever view is removed. A caller that wants the field
	// to keep it must set it again.
	layer.RemoveView(label);
	EXPECT_EQ(nullptr, layer.FocusView());
	EXPECT_FALSE(field->IsFocused());
	EXPECT_EQ(nullptr, FocusedView());
	EXPECT_EQ(1, layer.CountViews());
	EXPECT_EQ(field, layer.ViewAt(0));
	EXPECT_EQ(nullptr, label->Layer());
	// Removal hands ownership back to the caller; the layer no longer deletes this view.
	delete label;
}

TEST_F(QE_LayerTest, RemovedViewIsNeitherTargetNorHoverNorMainView)
{
	QE_Layer layer(0);
	layer.ResizeTo(100, 100);
	FakeView* main = new FakeView("main", &fLog, false);
	layer.SetMainView(main);
	FakeView* panel = Place(layer, new FakeView("panel", &fLog, false), 0, 50, 100, 50);
	FakeView* button = new FakeView("button", &fLog, false);
	panel->AddChild(button);
	button->MoveTo(0, 0);
	button->ResizeTo(10, 10);
	// The panel starts at y = 50, so (5, 55) is (5, 5) in the panel and also in the button at its
	// corner.
	layer.MouseMoved(5, 55, 0, fMessage);	// the button becomes the hover view
	ASSERT_EQ(button, layer.HoverView());
	layer.MouseDown(5, 55, MOUSE_LEFT, 0, fMessage);
	// The hover view is the innermost view under the pointer, while the mouse target is the root
	// view that contains it.
	ASSERT_EQ(panel, layer.MouseTarget());

	// The hover view is only a child of the removed panel, yet it must be forgotten too: deleting
	// the panel would leave both pointers dangling.
	layer.RemoveView(panel);
	EXPECT_EQ(nullptr, layer.MouseTarget());
	EXPECT_EQ(nullptr, layer.HoverView());
	delete panel;
	layer.RemoveView(main);
	EXPECT_EQ(nullptr, layer.MainView());
	delete main;
	// The move and the press above left lines in the log, which would hide whether the next two
	// events reach anybody.
	fLog.clear();
	layer.KeyDown('s', MOD_CTRL);	// no main view to reach any more
	layer.MouseMoved(5, 55, 0, fMessage);
	EXPECT_TRUE(fLog.empty());
	EXPECT_EQ(0, layer.CountViews());
}

TEST_F(QE_LayerTest, SetMainViewSpansTheLayerWidthAtItsOwnHeight)
{
	QE_Layer layer(0);
	layer.ResizeTo(120, 80);
	FakeView* main = new FakeView("main", &fLog, false);
	main->MoveTo(5, 5);
	main->ResizeTo(10, 24);
	// Position and width set before are overwritten with (0, 0) and the layer's 120; only the
	// height of 24 is kept.
	layer.SetMainView(main);
	EXPECT_EQ(main, layer.MainView());
	EXPECT_EQ(main, layer.ViewAt(0));
	EXPECT_EQ(0, main->Frame().left);
	EXPECT_EQ(0, main->Frame().top);
	EXPECT_EQ(120, main->Frame().Width());
	EXPECT_EQ(24, main->Frame().Height());

	// A root view made the main view later is not listed twice.
	FakeView* other = Place(layer, new FakeView("other", &fLog, false), 0, 40, 10, 10);
	// The former main view stays in the layer as an ordinary root view, so the count remains 2.
	layer.SetMainView(other);
	EXPECT_EQ(other, layer.MainView());
	EXPECT_EQ(2, layer.CountViews());
	// Adding a view that is already listed changes nothing and returns the present count.
	EXPECT_EQ(2, layer.AddView(main));
}

TEST_F(QE_LayerTest, LayoutWithOneViewSizesLayerToIt)
{
	QE_Layer layer(0);
	layer.MoveTo(7, 9);
	FakeView* view = new FakeView("view", &fLog, false);
	view->SetPreferredSize(50, 20);
	// The placed size of 80 x 80 differs from the preferred one, so the result shows which of the
	// two Layout uses.
	Place(layer, view, 4, 4, 80, 80);
	layer.Layout();
	EXPECT_EQ(0, view->Frame().left);
	EXPECT_EQ(0, view->Frame().top);
	EXPECT_EQ(50, view->Frame().Width());
	EXPECT_EQ(20, view->Frame().Height());
	EXPECT_EQ(50, layer.Frame().Width());
	EXPECT_EQ(20, layer.Frame().Height());
	EXPECT_EQ(7, layer.Frame().left);
	// The pixel buffer has to follow the layout, or views would draw into the old size.
	EXPECT_EQ(50, layer.Buffer()->Width());
}

TEST_F(QE_LayerTest, LayoutWithMainViewStacksTheOtherUnderIt)
{
	QE_Layer layer(0);
	FakeView* main = new FakeView("main", &fLog, false);
	main->SetPreferredSize(200, 24);
	layer.SetMainView(main);	// 32 wide: the layer's width
	FakeView* other = new FakeView("other", &fLog, false);
	other->SetPreferredSize(120, 60);
	Place(layer, other, 30, 90, 10, 10);

	// The other view alone sets the width, 120, and the main view's preferred 200 is ignored. The
	// heights add up: 24 + 60 = 84.
	layer.Layout();
	EXPECT_EQ(0, other->Frame().left);
	EXPECT_EQ(24, other->Frame().top);	// under the main view
	EXPECT_EQ(120, other->Frame().Width());
	EXPECT_EQ(60, other->Frame().Height());
	EXPECT_EQ(120, layer.Frame().Width());
	EXPECT_EQ(84, layer.Frame().Height());
	EXPECT_EQ(0, main->Frame().top);
	EXPECT_EQ(120, main->Frame().Width());
	EXPECT_EQ(24, main->Frame().Height());
}

TEST_F(QE_LayerTest, LayoutWithTwoPlainViewsKeepsTheLayer)
{
	QE_Layer layer(0);
	layer.ResizeTo(64, 48);
	FakeView* a = new FakeView("a", &fLog, false);
	FakeView* b = new FakeView("b", &fLog, false);
	a->SetPreferredSize(10, 10);
	b->SetPreferredSize(20, 20);
	Place(layer, a, 5, 5, 10, 10);
	Place(layer, b, 30, 5, 20, 20);
	// With two views and no main view there is no rule for which one sets the size, so the layer
	// keeps its 64 x 48 and b its place.
	layer.Layout();
	EXPECT_EQ(64, layer.Frame().Width());
	EXPECT_EQ(48, layer.Frame().Height());
	EXPECT_EQ(30, b->Frame().left);
}

// Root views following a layer that grows by (30, 10).
struct FollowCase {
	const char* name;
	int flags;
	QE_Rect after;
};

class QE_LayerFollow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(QE_LayerFollow, RootViewsFollowTheResize)
{
	const FollowCase& c = GetParam();
	QE_Layer layer(0);
	FakeView* view = Place(layer, new FakeView("v", nullptr, false, c.flags), 10, 20, 40, 30);
	// The arguments are the old width and height, then the new ones. The layer itself is still 32
	// x 32, so the views are moved by the differences, 30 and 10, and not by the layer's real
	// size.
	layer.FrameResized(100, 80, 130, 90);
	QE_Rect frame = view->Frame();
	EXPECT_EQ(c.after.left, frame.left);
	EXPECT_EQ(c.after.top, frame.top);
	EXPECT_EQ(c.after.right, frame.right);
	EXPECT_EQ(c.after.bottom, frame.bottom);
}

// An edge on its own moves the view: right alone turns 10..49 into 40..79. Opposite edges together
// stretch it: left and right give 10..79. With no flag for a direction the view stays as if it
// followed left or top.
INSTANTIATE_TEST_SUITE_P(Flags, QE_LayerFollow, ::testing::Values(
	FollowCase{"None", 0, QE_Rect(10, 20, 49, 49)},
	FollowCase{"LeftTop", FOLLOW_LEFT | FOLLOW_TOP, QE_Rect(10, 20, 49, 49)},
	FollowCase{"StretchX", FOLLOW_LEFT | FOLLOW_RIGHT | FOLLOW_TOP, QE_Rect(10, 20, 79, 49)},
	FollowCase{"MoveX", FOLLOW_RIGHT, QE_Rect(40, 20, 79, 49)},
	FollowCase{"StretchY", FOLLOW_TOP | FOLLOW_BOTTOM, QE_Rect(10, 20, 49, 59)},
	FollowCase{"MoveY", FOLLOW_BOTTOM, QE_Rect(10, 30, 49, 59)},
	FollowCase{"All", FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM,
		QE_Rect(10, 20, 79, 59)}),
	[](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

TEST_F(QE_LayerTest, CoordinatesConvertThroughTheFrame)
{
	QE_Layer layer(0);
	layer.MoveTo(30, 40);
	EXPECT_EQ(31, layer.ConvertToWindow(QE_Point(1, 2)).x);
	EXPECT_EQ(42, layer.ConvertToWindow(QE_Point(1, 2)).y);
	// A point left of or above the layer converts to negative coordinates; it is not clipped to
	// the layer.
	EXPECT_EQ(-30, layer.ConvertFromWindow(QE_Point(0, 0)).x);
	EXPECT_EQ(30, layer.Position().x);
	EXPECT_EQ(61, layer.Frame().right);	// the size stays
}

// A layer whose Draw paints its whole buffer one colour before its views.
class ColorLayer : public QE_Layer {
public:
	ColorLayer(uint32_t color) : QE_Layer(0), fColor(color) {}
	// The fill comes before the base class draws the views, or it would cover them.
	void Draw() override
	{
		// The shifted values are not masked; the lowest byte of each is the channel.
		FillBitmap(Buffer()->Bitmap(), MakeColor(fColor >> 16, fColor >> 8, fColor,
			fColor >> 24));
		QE_Layer::Draw();
	}

	uint32_t fColor;
};

ColorLayer*
MakeColorLayer(uint32_t color, int left, int top, int width, int height)
{
	// The layer belongs to the caller until AddLayer hands it to the window. Place and size are
	// set before that, so it is shown at once where it belongs.
	ColorLayer* layer = new ColorLayer(color);
	layer->MoveTo(left, top);
	layer->ResizeTo(width, height);
	return layer;
}

// A 200 x 100 window on the offscreen display; it deletes its layers.
class QE_LayerWindow : public QE_LayerTest {
protected:
	void SetUp() override
	{
		QE_LayerTest::SetUp();
		// Must come before the window is created, since SDL reads the variable when its video
		// starts.
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		fWindow = new QE_Wnd("Layer test", QE_Rect(40, 40, 239, 139), false,
			WND_APPLICATION, nullptr);
		if (fWindow->Handle() == nullptr)
			GTEST_SKIP() << "no offscreen display";
	}
	void TearDown() override
	{
		// The window deletes its layers and their views here, so the focus reset that follows is
		// the last word on it. This also runs after a skipped SetUp.
		if (fWindow != nullptr)
			fWindow->Destroy();
		QE_LayerTest::TearDown();
	}

	uint32_t Screen(int x, int y) const { return HostWindowPixel(fWindow->Handle(), x, y); }

	QE_Wnd* fWindow = nullptr;
};

// The four colours differ and are opaque, so one probed pixel tells which layer, and which state
// of it, is on the screen.
const uint32_t kBackground = 0xFF0000AA;
const uint32_t kFirst = 0xFF00AA00;
const uint32_t kLater = 0xFFAA0000;
const uint32_t kAbove = 0xFF505050;

struct ProbeCase { int x, y; uint32_t expected; const char* what; };

TEST_F(QE_LayerWindow, BlitRectLeavesOutLayersAboveAndDirectViews)
{
	fWindow->AddLayer(MakeColorLayer(kBackground, 0, 0, 200, 100));
	ColorLayer* layer = MakeColorLayer(kFirst, 20, 10, 160, 80);
	FakeView* direct = Place(*layer, new FakeView("direct", &fLog, false), 10, 10, 20, 20);
	// In the window this view covers (30, 20) to (49, 39). It paints nothing there itself, so the
	// background must still show through.
	direct->fDrawsDirectly = true;
	fWindow->AddLayer(layer);
	fWindow->AddLayer(MakeColorLayer(kAbove, 150, 0, 50, 50));
	ASSERT_TRUE(layer->IsShown());

	// This changes only the buffer; the screen keeps the first colour until BlitRect copies it.
	FillBitmap(layer->Buffer()->Bitmap(), MakeColor(0xAA, 0, 0, 0xFF));
	layer->BlitRect(QE_Rect(0, 0, 159, 39));	// window (20, 10) to (179, 49)

	// The probes sit on both sides of each border. Row 50 is row 40 of the layer, just past the
	// rectangle's last row 39, and column 150 is the first one of the layer above.
	const ProbeCase probes[] = {
		{20, 10, kLater, "the rectangle's first corner"},
		{149, 49, kLater, "inside the rectangle, left of the layer above"},
		{150, 49, kAbove, "the layer above"},
		{179, 10, kAbove, "the rectangle's far corner, under the layer above"},
		{149, 50, kFirst, "below the rectangle"},
		{35, 25, kBackground, "the view that draws directly, never blitted"},
		{30, 20, kBackground, "that view's first pixel"},
		{50, 40, kLater, "just past that view"},
		{15, 5, kBackground, "outside the layer"},
	};
	for (const ProbeCase& p : probes)
		EXPECT_EQ(p.expected, Screen(p.x, p.y)) << p.what;
}

TEST_F(QE_LayerWindow, MoveToCopiesTheBufferAndRepaintsWhereItWas)
{
	fWindow->AddLayer(MakeColorLayer(kBackground, 0, 0, 200, 100));
	ColorLayer* layer = MakeColorLayer(kLater, 0, 0, 20, 20);
	fWindow->AddLayer(layer);
	ASSERT_EQ(kLater, Screen(5, 5));
	// The layer now covers (100, 50) to (119, 69), so column 120 is just outside it. Its old place
	// has to be painted again from the layer below.
	layer->MoveTo(100, 50);
	EXPECT_EQ(kLater, Screen(100, 50));
	EXPECT_EQ(kLater, Screen(119, 69));
	EXPECT_EQ(kBackground, Screen(5, 5));
	EXPECT_EQ(kBackground, Screen(120, 69));
}

TEST_F(QE_LayerWindow, ResizeRedrawsOnlyWhenTheSizeChanges)
{
	QE_Layer* layer = new QE_Layer(0);
	FakeView* view = Place(*layer, new FakeView("view", &fLog, false), 0, 0, 10, 10);
	fWindow->AddLayer(layer);
	ASSERT_EQ(1, view->fDraws);
	ASSERT_EQ(1, view->fPaints);

	// 32 x 32 is the size a new layer already has, so none of the counters may move.
	layer->ResizeTo(32, 32);
	EXPECT_EQ(1, view->fDraws);
	EXPECT_EQ(1, view->fAttaches);
	EXPECT_EQ(1, view->fPaints);

	// A new size clears the buffer, so the views are drawn and attached again. Attached() can thus
	// reach a view more than once while it stays in the same window.
	layer->ResizeTo(60, 40);
	EXPECT_EQ(2, view->fDraws);
	EXPECT_EQ(2, view->fAttaches);
	EXPECT_EQ(2, view->fPaints);
	EXPECT_EQ(ARGB(BackCol), Screen(59, 39));	// the new part is on the screen
	// A successful Lock has to be paired with Unlock.
	EXPECT_TRUE(layer->Lock(0));
	layer->Unlock();
}

TEST_F(QE_LayerWindow, SecondButtonKeepsTheTargetOfTheFirst)
{
	QE_Layer* layer = new QE_Layer(0);
	layer->ResizeTo(200, 100);
	Place(*layer, new FakeView("a", &fLog, false), 0, 0, 50, 100);
	FakeView* b = Place(*layer, new FakeView("b", &fLog, false), 50, 0, 50, 100);
	// The layer fills the window from its corner, so window and layer coordinates are the same
	// below.
	fWindow->AddLayer(layer);

	fWindow->MouseDown(10, 10, MOUSE_LEFT, 0, fMessage);
	// The target stays a until the last button is up, so a gets x = 80 although it is only 50
	// wide.
	fWindow->MouseDown(80, 10, MOUSE_RIGHT, 0, fMessage);	// over b, left still held
	fWindow->MouseWheel(1.0f, 80, 12, 0, fMessage);
	fWindow->MouseUp(80, 10, MOUSE_RIGHT, 0, fMessage);
	EXPECT_NE(nullptr, layer->MouseTarget());	// left is still held
	fWindow->MouseUp(90, 10, MOUSE_LEFT, 0, fMessage);
	EXPECT_EQ(nullptr, layer->MouseTarget());
	// With no button held the target is chosen afresh: b, which sees 80 - 50 = 30.
	fWindow->MouseDown(80, 10, MOUSE_LEFT, 0, fMessage);
	EXPECT_EQ(b, layer->MouseTarget());

	const std::vector<std::string> expected = {
		"a:down 10,10 1", "a:down 80,10 2", "a:wheel 80,12", "a:up 80,10 2",
		"a:up 90,10 1", "b:down 30,10 1"};
	EXPECT_EQ(expected, fLog);
}

TEST_F(QE_LayerWindow, HoverViewSeesThePointerLeaveUnlessAButtonIsHeld)
{
	gCursorsDisabled = true;	// the window keeps the cursor without showing it
	std::vector<uint32_t> image(16 * 16, 0xFF000000);
	QE_Cursor cursor(image.data(), 16, 16, 0, 0);
	QE_Layer* layer = new QE_Layer(0);
	// The offset of 5 makes window and layer coordinates differ: (15, 15) in the window is (10,
	// 10) in the layer.
	layer->MoveTo(5, 5);
	layer->ResizeTo(150, 80);
	FakeView* a = Place(*layer, new FakeView("a", &fLog, false), 0, 0, 50, 80);
	FakeView* b = Place(*layer, new FakeView("b", &fLog, false), 50, 0, 50, 80);
	b->SetCursor(&cursor);
	fWindow->AddLayer(layer);

	fWindow->MouseMoved(15, 15, 0, fMessage);
	EXPECT_EQ(a, layer->HoverView());
	EXPECT_EQ(nullptr, fWindow->Cursor());
	// 65 - 5 = 60 lies past a's width of 50, which is how a learns that the pointer left. For b
	// the same point is 60 - 50 = 10.
	fWindow->MouseMoved(65, 15, 0, fMessage);	// a sees the pointer outside itself
	EXPECT_EQ(b, layer->HoverView());
	EXPECT_EQ(&cursor, fWindow->Cursor());
	fWindow->MouseMoved(145, 85, 0, fMessage);	// over the layer, over no view
	EXPECT_EQ(nullptr, layer->HoverView());
	fWindow->MouseMoved(15, 15, 0, fMessage);
	// The pointer was last over a, but the press goes to the view under the pressed point, b.
	fWindow->MouseDown(65, 15, MOUSE_LEFT, 0, fMessage);
	// The hover view changes from a to b without a move being sent to a. The target b gets 70 - 5
	// - 50 = 15.
	fWindow->MouseMoved(70, 15, 0, fMessage);	// held: a hears nothing
	EXPECT_EQ(b, layer->HoverView());
	fWindow->MouseUp(70, 15, MOUSE_LEFT, 0, fMessage);
	// The flag is global, so it is put back for the tests that follow.
	gCursorsDisabled = false;

	const std::vector<std::string> expected = {
		"a:moved 10,10", "a:moved 60,10", "b:moved 10,10", "b:moved 90,80",
		"a:moved 10,10", "b:down 10,10 1", "b:moved 15,10", "b:up 15,10 1"};
	EXPECT_EQ(expected, fLog);
}

// A window that keeps the numbers of the messages that reach it.
class RecordingWnd : public QE_Wnd {
public:
	RecordingWnd() : QE_Wnd("Messages", QE_Rect(0, 0, 99, 99), false, WND_APPLICATION, nullptr) {}
	// The message ends here and is not passed to the base class, so the application does not see
	// it.
	void MessageReceived(const QE_Message& message) override { fWhats.push_back(message.fWhat); }

	std::vector<int> fWhats;
};

TEST_F(QE_LayerWindow, MessagesTravelOnToTheWindow)
{
	QE_Layer* layer = new QE_Layer(0);
	FakeView* view = Place(*layer, new FakeView("view", &fLog, false), 0, 0, 10, 10);
	// The layer does not keep the message for later either: after it joins the window, only 1001
	// is in the list.
	view->Dispatch(1234);	// outside a window the layer drops it
	RecordingWnd* window = new RecordingWnd;
	window->AddLayer(layer);
	view->Dispatch(1001);
	EXPECT_EQ(std::vector<int>{1001}, window->fWhats);
	// The fixture destroys only its own window, so this one has to go here, after its list has
	// been read.
	window->Destroy();
}

}	// namespace

}  // namespace qe_layer_test
