// tests/gui/qe_tooltip_test.cpp
#include "gui/qe_tooltip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/qe_font.h"
#include "core/qe_message.h"
#include "core/qe_pixelbuffer.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_imagewidget.h"
#include "platform/host_events.h"
#include "platform/host_window.h"

namespace qe_tooltip_test {

namespace {

// A layer under the tips that counts the presses and keys reaching it.
class CountingLayer : public QE_Layer {
public:
	CountingLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP) {}
	void MouseDown(int x, int y, int, int, const QE_Message&) override
	{
		fPresses++;
		fLastPress.Set(x, y);
	}
	void KeyDown(int key, int) override { fLastKey = key; }

	int fPresses = 0;
	QE_Point fLastPress;
	int fLastKey = 0;
};

// A 200 x 100 window on the offscreen display with one layer covering it.
class ToolTip : public ::testing::Test {
protected:
	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		CreateToolkitFonts();
		fWindow = new QE_Wnd("Tips", QE_Rect(0, 0, 199, 99), false, WND_APPLICATION, nullptr);
		if (fWindow->Handle() == nullptr)
			GTEST_SKIP() << "no offscreen display";
		fBelow = new CountingLayer;
		fBelow->ResizeTo(200, 100);
		fWindow->AddLayer(fBelow);
	}

	void TearDown() override
	{
		fFirst.Hide();
		fSecond.Hide();
		if (fWindow != nullptr)
			fWindow->Destroy();
		DeleteToolkitFonts();
	}

	void MovePointer(int x, int y)
	{
		QE_Message event;
		fWindow->MouseMoved(x, y, 0, event);
	}

	// The pointer rests at (x, y) while the tip is asked for and the delay ends.
	void RestAndShow(QE_ToolTip& tip, int x, int y, const char* text)
	{
		MovePointer(x, y);
		tip.Show(fWindow, x, y, text);
		tip.Dispatch(MSG_TOOLTIP_SHOW);
	}

	int TextWidth(const char* text) const { return gRegularFont->StringWidth(text); }

	// Runs the window's events until a tip lands on top of it; null when
	// none came.
	QE_Layer* WaitForTipLayer()
	{
		for (int tick = 0; tick < 2000; tick++) {
			host_event event;
			if (HostWaitEvent(&event) == HOST_EVENT_READY)
				DeliverWindowEvent(event);
			if (fWindow->CountLayers() > 1)
				return fWindow->TopLayer();
		}
		return nullptr;
	}

	// An image widget at (40, 20), 30 x 30, whose tip has no delay.
	void AddImage(QE_PixelBuffer& picture)
	{
		ASSERT_EQ(0, picture.Allocate(30, 30, 32));
		QE_ImageWidget* image = new QE_ImageWidget(picture.Bitmap(), "Current tool",
			FOLLOW_LEFT | FOLLOW_TOP);
		image->MoveTo(40, 20);
		fBelow->AddView(image);
	}

	QE_Wnd* fWindow = nullptr;
	CountingLayer* fBelow = nullptr;	// owned by the window
	QE_ToolTip fFirst;
	QE_ToolTip fSecond;
};

TEST_F(ToolTip, AppearsBelowThePointerAfterTheDelay)
{
	MovePointer(30, 20);
	fFirst.Show(fWindow, 30, 20, "Brush");
	EXPECT_FALSE(fFirst.IsTipShown());	// waiting for the delay
	EXPECT_EQ(1, fWindow->CountTimers());

	fFirst.Dispatch(MSG_TOOLTIP_SHOW);
	ASSERT_TRUE(fFirst.IsTipShown());
	EXPECT_EQ(&fFirst, fWindow->TopLayer());
	EXPECT_EQ(&fFirst, gCurrentToolTip);
	EXPECT_EQ(30, fFirst.Frame().left);
	EXPECT_EQ(40, fFirst.Frame().top);
	EXPECT_EQ(TextWidth("Brush") + 14, fFirst.Frame().Width());
	EXPECT_EQ(gRegularFont->Height() + 4, fFirst.Frame().Height());
	EXPECT_EQ(1, fWindow->CountTimers());	// only the hide timer remains

	fFirst.Dispatch(MSG_TOOLTIP_HIDE);
	EXPECT_FALSE(fFirst.IsTipShown());
	EXPECT_EQ(fBelow, fWindow->TopLayer());
	EXPECT_EQ(nullptr, gCurrentToolTip);
	EXPECT_EQ(0, fWindow->CountTimers());
}

struct WanderCase {
	int dx;
	int dy;
	bool shown;
};

class ToolTipWander : public ToolTip, public ::testing::WithParamInterface<WanderCase> {};

TEST_P(ToolTipWander, PointerMovingOnKeepsTheTipAway)
{
	const WanderCase& c = GetParam();
	MovePointer(50, 50);
	fFirst.Show(fWindow, 50, 50, "Pen");
	MovePointer(50 + c.dx, 50 + c.dy);
	fFirst.Dispatch(MSG_TOOLTIP_SHOW);
	EXPECT_EQ(c.shown, fFirst.IsTipShown());
}

INSTANTIATE_TEST_SUITE_P(Table, ToolTipWander, ::testing::Values(
	WanderCase{10, -10, true}, WanderCase{11, 0, false}, WanderCase{0, -11, false}));

TEST_F(ToolTip, MovingAwayFromAShownTipHidesIt)
{
	RestAndShow(fFirst, 50, 20, "Pen");
	ASSERT_TRUE(fFirst.IsTipShown());
	MovePointer(58, 28);
	EXPECT_TRUE(fFirst.IsTipShown());
	MovePointer(61, 28);	// the tip is on top and sees the move first
	EXPECT_FALSE(fFirst.IsTipShown());
}

TEST_F(ToolTip, StaysInsideTheRightAndBottomEdges)
{
	RestAndShow(fFirst, 190, 90, "Pen");
	ASSERT_TRUE(fFirst.IsTipShown());
	EXPECT_EQ(199 - 6, fFirst.Frame().right);
	EXPECT_EQ(70, fFirst.Frame().top);	// 20 above the pointer
}

// Wider than its window, a tip is not split or cut: it shows whole in a
// window of its own, below the pointer on the screen, and that window goes
// with the tip.
TEST_F(ToolTip, TextWiderThanTheWindowShowsWholeInAWindowOfItsOwn)
{
	std::string text = "Short " + std::string(30, 'w');
	RestAndShow(fFirst, 10, 20, text.c_str());
	ASSERT_TRUE(fFirst.IsTipShown());
	EXPECT_TRUE(fFirst.IsInOwnWindow());
	EXPECT_FALSE(fFirst.IsTwoLines());
	EXPECT_EQ(fBelow, fWindow->TopLayer());
	QE_Wnd* own = fFirst.OwnWindow();
	ASSERT_NE(nullptr, own);
	EXPECT_EQ(&fFirst, own->TopLayer());
	EXPECT_TRUE(HostWindowVisible(own->Handle()));
	EXPECT_EQ(TextWidth(text.c_str()) + 14, own->Bounds().Width());
	QE_Point expected = fWindow->ClientToScreen(QE_Point(10, 40));
	QE_Point place = own->ClientToScreen(QE_Point(0, 0));
	EXPECT_EQ(expected.x, place.x);
	EXPECT_EQ(expected.y, place.y);

	// A key in the window it was asked for takes it away and goes on there.
	fWindow->KeyDown('s', 0);
	EXPECT_FALSE(fFirst.IsTipShown());
	EXPECT_FALSE(HostWindowVisible(own->Handle()));
	EXPECT_EQ(nullptr, own->TopLayer());
	EXPECT_EQ('s', fBelow->fLastKey);

	// A shorter text the next time is a layer of the window again.
	RestAndShow(fFirst, 10, 20, "Pen");
	EXPECT_FALSE(fFirst.IsInOwnWindow());
	EXPECT_EQ(&fFirst, fWindow->TopLayer());
}

struct PressCase {
	const char* what;
	bool key;	// a key, else a mouse press
};

class ToolTipPress : public ToolTip, public ::testing::WithParamInterface<PressCase> {};

// The press acted on what the tip would cover (it may have opened a menu).
TEST_P(ToolTipPress, APressBeforeTheDelayEndsKeepsTheTipAway)
{
	MovePointer(30, 20);
	fFirst.Show(fWindow, 30, 20, "New Layer");
	QE_Message event;
	if (GetParam().key) {
		fWindow->KeyDown('a', 0);
	} else {
		fWindow->MouseDown(30, 20, MOUSE_LEFT, 0, event);
		fWindow->MouseUp(30, 20, MOUSE_LEFT, 0, event);
	}
	fFirst.Dispatch(MSG_TOOLTIP_SHOW);
	EXPECT_FALSE(fFirst.IsTipShown()) << GetParam().what;
	EXPECT_EQ(fBelow, fWindow->TopLayer()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, ToolTipPress, ::testing::Values(
	PressCase{"key", true}, PressCase{"mouse button", false}));

TEST_F(ToolTip, ShowingAnotherTipHidesTheVisibleOne)
{
	RestAndShow(fFirst, 20, 20, "One");
	ASSERT_TRUE(fFirst.IsTipShown());
	RestAndShow(fSecond, 25, 25, "Two");
	EXPECT_FALSE(fFirst.IsTipShown());
	EXPECT_TRUE(fSecond.IsTipShown());
	EXPECT_EQ(&fSecond, gCurrentToolTip);
}

TEST_F(ToolTip, NewTextWhileShownStaysShownAndRestartsTheTime)
{
	RestAndShow(fFirst, 20, 20, "One");
	ASSERT_TRUE(fFirst.IsTipShown());
	fFirst.Show(fWindow, 20, 20, "Another text");
	EXPECT_TRUE(fFirst.IsTipShown());
	EXPECT_STREQ("Another text", fFirst.Text().CStr());
	EXPECT_EQ(TextWidth("Another text") + 14, fFirst.Frame().Width());
	EXPECT_EQ(1, fWindow->CountTimers());	// one hide timer, restarted
}

TEST_F(ToolTip, AClickOnTheTipHidesItAndReachesTheLayerUnder)
{
	RestAndShow(fFirst, 20, 20, "Pen");
	ASSERT_TRUE(fFirst.IsTipShown());
	QE_Message event;
	fWindow->MouseDown(25, 42, MOUSE_LEFT, 0, event);	// on the tip at (20, 40)
	EXPECT_FALSE(fFirst.IsTipShown());
	EXPECT_EQ(1, fBelow->fPresses);
	EXPECT_EQ(25, fBelow->fLastPress.x);
	EXPECT_EQ(42, fBelow->fLastPress.y);
	fWindow->MouseUp(25, 42, MOUSE_LEFT, 0, event);
}

TEST_F(ToolTip, AKeyHidesTheTipAndGoesOnToTheWindow)
{
	RestAndShow(fFirst, 20, 20, "Pen");
	fWindow->KeyDown('s', 0);
	EXPECT_FALSE(fFirst.IsTipShown());
	EXPECT_EQ('s', fBelow->fLastKey);
}

struct WidgetTipCase {
	const char* what;
	bool picture;		// a picture button, else a text button
	bool enabled;
	bool buttonHeld;	// a mouse button is held in the window
	bool asksForTip;
};

class ToolTipOfButton : public ToolTip, public ::testing::WithParamInterface<WidgetTipCase> {};

// The widgets' tips are private members: what shows is the tip layer that
// lands on top of the window.
TEST_P(ToolTipOfButton, PictureButtonsAskForTheirTipEvenWhenDisabled)
{
	const WidgetTipCase& c = GetParam();
	QE_PixelBuffer picture;
	ASSERT_EQ(0, picture.Allocate(24, 24, 32));
	QE_Button* button = c.picture
		? new QE_Button(picture.Bitmap(), "Select points", 5, false, FOLLOW_LEFT | FOLLOW_TOP)
		: new QE_Button("Select points", 5, 0, false, FOLLOW_LEFT | FOLLOW_TOP);
	button->MoveTo(10, 10);
	fBelow->AddView(button);
	button->Enable(c.enabled);
	QE_Message event;
	if (c.buttonHeld)
		fWindow->MouseDown(150, 80, MOUSE_RIGHT, 0, event);
	MovePointer(15, 15);
	EXPECT_EQ(c.asksForTip ? 1 : 0, fWindow->CountTimers()) << c.what;
	if (c.buttonHeld)
		fWindow->MouseUp(150, 80, MOUSE_RIGHT, 0, event);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolTipOfButton, ::testing::Values(
	WidgetTipCase{"picture", true, true, false, true},
	WidgetTipCase{"disabled picture", true, false, false, true},
	WidgetTipCase{"text button", false, true, false, false},
	WidgetTipCase{"button held", true, true, true, false}));

// A picture button at (10, 10) of the layer, for the tests of what moves
// leave of its tip.
class ToolTipOfLeftButton : public ToolTip {
protected:
	void SetUp() override
	{
		ToolTip::SetUp();
		if (IsSkipped())
			return;
		ASSERT_EQ(0, fPicture.Allocate(24, 24, 32));
		QE_Button* button = new QE_Button(fPicture.Bitmap(), "New Layer", 5, false,
			FOLLOW_LEFT | FOLLOW_TOP);
		button->MoveTo(10, 10);
		fBelow->AddView(button);
	}

	QE_PixelBuffer fPicture;
};

// The move that tells the button the pointer has gone (to another view or
// to none) asks for no tip there: the tip waiting for the button goes.
TEST_F(ToolTipOfLeftButton, LeavingTheButtonLeavesNoTipWaiting)
{
	MovePointer(15, 15);
	ASSERT_EQ(1, fWindow->CountTimers());
	MovePointer(40, 15);
	EXPECT_EQ(0, fWindow->CountTimers());
	EXPECT_EQ(fBelow, fWindow->TopLayer());
}

// A menu above the window's contents covers the button's tip.
TEST_F(ToolTipOfLeftButton, NoTipWhileAMenuIsOpenAbove)
{
	QE_Menu menu("New Layer");
	menu.AddItem("Group", 0, 12);
	menu.Popup(fWindow, 100, 30);
	MovePointer(15, 15);
	EXPECT_EQ(0, fWindow->CountTimers());
	EXPECT_EQ(&menu, fWindow->TopLayer());
	menu.Close();
	MovePointer(16, 15);
	EXPECT_EQ(1, fWindow->CountTimers());	// with the menu gone the tip waits again
}

TEST_F(ToolTip, AnImageWidgetShowsItsTipAtTheFirstTick)
{
	QE_PixelBuffer picture;
	AddImage(picture);
	MovePointer(50, 30);
	ASSERT_EQ(1, fWindow->CountTimers());

	// The tip is the window's only other layer once its timer has fired.
	QE_Layer* tip = WaitForTipLayer();
	ASSERT_NE(nullptr, tip) << "the first tick did not show the tip";
	EXPECT_EQ(50, tip->Frame().left);
	EXPECT_EQ(50, tip->Frame().top);
}

TEST_F(ToolTip, AShownTipGoesWhenThePointerLeavesItsWidget)
{
	QE_PixelBuffer picture;
	AddImage(picture);
	MovePointer(65, 30);
	ASSERT_NE(nullptr, WaitForTipLayer());
	MovePointer(71, 30);	// off the image, yet near where the tip was asked for
	EXPECT_EQ(fBelow, fWindow->TopLayer());
	EXPECT_EQ(nullptr, gCurrentToolTip);
}

}	// namespace

}  // namespace qe_tooltip_test
