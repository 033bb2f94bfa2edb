// tests/gui/qe_layer_test.cpp
#include "gui/qe_layer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/qe_bitmapops.h"
#include "core/qe_color.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_focus.h"
#include "gui/qe_keys.h"
#include "gui/qe_view.h"

namespace {

uint32_t
ARGB(const rgb_color& c)
{
	return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
}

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
	FakeView(const char* name, std::vector<std::string>* log, bool acceptsFocus,
		int followFlags = FOLLOW_LEFT | FOLLOW_TOP)
		:
		QE_View(followFlags),
		fName(name),
		fLog(log),
		fAcceptsFocus(acceptsFocus)
	{
	}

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
	bool fDrawsDirectly = false;
	int* fDeleted = nullptr;
	int fDraws = 0;
	int fAttaches = 0;
	int fDetaches = 0;
	int fPaints = 0;
};

class TabLayer : public QE_Layer {
public:
	TabLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP) {}
	bool TabNavigation() override { return true; }
};

// Puts a view at a place and size of the layer.
FakeView*
Place(QE_Layer& layer, FakeView* view, int left, int top, int width, int height)
{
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
		SetFocusedView(nullptr);
		gFocusedTextControl = nullptr;
	}
	void TearDown() override
	{
		SetFocusedView(nullptr);
		gFocusedTextControl = nullptr;
	}

	std::vector<std::string> fLog;
	QE_Message fMessage;
};

TEST_F(QE_LayerTest, StartsAt32x32ClearedToBackground)
{
	QE_Layer layer(FOLLOW_LEFT);
	EXPECT_EQ(0, layer.Frame().left);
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
	EXPECT_FALSE(layer.Lock(0));
}

TEST_F(QE_LayerTest, ResizeToSameSizeKeepsPixelsAndNewSizeClears)
{
	QE_Layer layer(0);
	layer.MoveTo(10, 20);
	QE_BitmapInfo* bitmap = layer.Buffer()->Bitmap();
	FillBitmap(bitmap, rgb_color{1, 2, 3, 255});

	layer.ResizeTo(32, 32);
	EXPECT_EQ(0, CountOtherThan(layer.Buffer()->Bitmap(), 0xFF010203));

	layer.ResizeTo(40, 12);
	EXPECT_EQ(10, layer.Frame().left);	// the top-left stays
	EXPECT_EQ(20, layer.Frame().top);
	EXPECT_EQ(49, layer.Frame().right);
	EXPECT_EQ(31, layer.Frame().bottom);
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

	graphics = layer.Graphics();
	ASSERT_NE(nullptr, graphics);
	EXPECT_EQ(32, graphics->Width());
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
	EXPECT_EQ(nullptr, layer.Graphics());
}

TEST_F(QE_LayerTest, AttachedDrawsThenShowsAndLaterViewsAttachAtOnce)
{
	QE_Layer layer(0);
	FakeView* first = new FakeView("first", &fLog, false);
	layer.AddView(first);
	EXPECT_EQ(0, first->fAttaches);
	layer.Paint(layer.Bounds());
	EXPECT_EQ(0, first->fPaints);	// not shown yet

	layer.Attached();
	EXPECT_TRUE(layer.IsShown());
	EXPECT_EQ(1, first->fDraws);
	EXPECT_EQ(1, first->fAttaches);
	layer.Paint(layer.Bounds());
	EXPECT_EQ(1, first->fPaints);

	FakeView* second = new FakeView("second", &fLog, false);
	EXPECT_EQ(2, layer.AddView(second));
	EXPECT_EQ(1, second->fAttaches);
	EXPECT_EQ(layer.ViewAt(1), second);
	EXPECT_EQ(&layer, second->Layer());

	layer.Detached();
	EXPECT_FALSE(layer.IsShown());
	EXPECT_EQ(1, first->fDetaches);
	EXPECT_EQ(1, second->fDetaches);
	EXPECT_EQ(nullptr, layer.ViewAt(2));
	EXPECT_EQ(nullptr, layer.ViewAt(-1));
}

TEST_F(QE_LayerTest, DestructionDeletesViewsAndDropsTheProgramFocus)
{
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
	EXPECT_EQ(nullptr, FocusedView());
}

// Focus by pressing: the layer's own step for root views.
struct PressCase {
	const char* name;
	bool pressLabel;		// else the second field
	bool secondEnabled;
	const char* focusAfter;	// "field1", "field2" or "" for none
};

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

	int y = c.pressLabel ? 65 : 35;
	layer.MouseDown(10, y, MOUSE_LEFT, 0, fMessage);
	layer.MouseUp(10, y, MOUSE_LEFT, 0, fMessage);

	FakeView* pressed = c.pressLabel ? label : field2;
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
	layer.FilesDropped("/tmp/a.png", 25, 26, 0);
	ASSERT_EQ(1u, fLog.size());
	EXPECT_EQ("under:drop /tmp/a.png 25,26", fLog[0]);
}

// Keys with a main view and a focused text field.
struct KeyCase {
	const char* name;
	int key;
	int modifiers;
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
	layer.SetMainView(main);
	FakeView* field = Place(layer, new FakeView("field", &fLog, true), 0, 40, 100, 20);
	layer.SetFocusView(field);
	if (c.textFieldFocused)
		gFocusedTextControl = field;

	layer.KeyDown(c.key, c.modifiers);
	std::vector<std::string> reached;
	for (const std::string& line : fLog)
		reached.push_back(line.substr(0, line.find(':')));
	EXPECT_EQ(c.reached, reached);
	if (!fLog.empty()) {
		EXPECT_EQ(":key " + std::to_string(c.key) + " " + std::to_string(c.modifiers),
			fLog.back().substr(fLog.back().find(':')));
	}
}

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
	layer.KeyDown('s', 0);
	EXPECT_TRUE(fLog.empty());
}

// Tab cycling over two fields and a label, either as children of one dialog
// view or as root views of their own.
struct TabCase {
	const char* name;
	bool nested;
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
	FakeView* label = new FakeView("label", &fLog, false);
	FakeView* field1 = new FakeView("field1", &fLog, true);
	FakeView* field2 = new FakeView("field2", &fLog, true);
	if (c.nested) {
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

	layer.RemoveView(label);
	EXPECT_EQ(nullptr, layer.FocusView());
	EXPECT_FALSE(field->IsFocused());
	EXPECT_EQ(nullptr, FocusedView());
	EXPECT_EQ(1, layer.CountViews());
	EXPECT_EQ(field, layer.ViewAt(0));
	EXPECT_EQ(nullptr, label->Layer());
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
	layer.MouseMoved(5, 55, 0, fMessage);	// the button becomes the hover view
	ASSERT_EQ(button, layer.HoverView());
	layer.MouseDown(5, 55, MOUSE_LEFT, 0, fMessage);
	ASSERT_EQ(panel, layer.MouseTarget());

	layer.RemoveView(panel);
	EXPECT_EQ(nullptr, layer.MouseTarget());
	EXPECT_EQ(nullptr, layer.HoverView());
	delete panel;
	layer.RemoveView(main);
	EXPECT_EQ(nullptr, layer.MainView());
	delete main;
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
	layer.SetMainView(main);
	EXPECT_EQ(main, layer.MainView());
	EXPECT_EQ(main, layer.ViewAt(0));
	EXPECT_EQ(0, main->Frame().left);
	EXPECT_EQ(0, main->Frame().top);
	EXPECT_EQ(120, main->Frame().Width());
	EXPECT_EQ(24, main->Frame().Height());
}

TEST_F(QE_LayerTest, LayoutWithOneViewSizesLayerToIt)
{
	QE_Layer layer(0);
	layer.MoveTo(7, 9);
	FakeView* view = new FakeView("view", &fLog, false);
	view->SetPreferredSize(50, 20);
	Place(layer, view, 4, 4, 80, 80);
	layer.Layout();
	EXPECT_EQ(0, view->Frame().left);
	EXPECT_EQ(0, view->Frame().top);
	EXPECT_EQ(50, view->Frame().Width());
	EXPECT_EQ(20, view->Frame().Height());
	EXPECT_EQ(50, layer.Frame().Width());
	EXPECT_EQ(20, layer.Frame().Height());
	EXPECT_EQ(7, layer.Frame().left);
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
	layer.FrameResized(100, 80, 130, 90);
	QE_Rect frame = view->Frame();
	EXPECT_EQ(c.after.left, frame.left);
	EXPECT_EQ(c.after.top, frame.top);
	EXPECT_EQ(c.after.right, frame.right);
	EXPECT_EQ(c.after.bottom, frame.bottom);
}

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
	EXPECT_EQ(-30, layer.ConvertFromWindow(QE_Point(0, 0)).x);
	EXPECT_EQ(30, layer.Position().x);
	EXPECT_EQ(61, layer.Frame().right);	// the size stays
}

}	// namespace
