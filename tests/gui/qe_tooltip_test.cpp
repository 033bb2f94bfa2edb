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
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_imagewidget.h"
#include "platform/host_events.h"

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

TEST_F(ToolTip, TextWiderThanTheWindowSplitsAtItsFirstSpace)
{
	std::string longWord(60, 'w');
	std::string text = "Short " + longWord;
	fFirst.Show(fWindow, 0, 0, text.c_str());
	ASSERT_TRUE(fFirst.IsTwoLines());
	EXPECT_STREQ("Short", fFirst.Line1().CStr());
	EXPECT_STREQ(longWord.c_str(), fFirst.Line2().CStr());
	EXPECT_EQ(2 * gRegularFont->Height() + 4, fFirst.Frame().Height());
	EXPECT_EQ(TextWidth(longWord.c_str()) + 14, fFirst.Frame().Width());

	std::string noSpace(80, 'x');
	fSecond.Show(fWindow, 0, 0, noSpace.c_str());
	EXPECT_FALSE(fSecond.IsTwoLines());
	EXPECT_EQ(0, fSecond.Frame().left);	// wider than the window: held at the left edge
}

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

TEST_F(ToolTip, AnImageWidgetShowsItsTipAtTheFirstTick)
{
	QE_PixelBuffer picture;
	ASSERT_EQ(0, picture.Allocate(30, 30, 32));
	QE_ImageWidget* image = new QE_ImageWidget(picture.Bitmap(), "Current tool",
		FOLLOW_LEFT | FOLLOW_TOP);
	image->MoveTo(40, 20);
	fBelow->AddView(image);
	MovePointer(50, 30);
	ASSERT_EQ(1, fWindow->CountTimers());

	// The tip is the window's only other layer once its timer has fired.
	QE_Layer* tip = nullptr;
	for (int tick = 0; tick < 2000 && tip == nullptr; tick++) {
		host_event event;
		if (HostWaitEvent(&event) == HOST_EVENT_READY)
			DeliverWindowEvent(event);
		if (fWindow->CountLayers() > 1)
			tip = fWindow->TopLayer();
	}
	ASSERT_NE(nullptr, tip) << "the first tick did not show the tip";
	EXPECT_EQ(50, tip->Frame().left);
	EXPECT_EQ(50, tip->Frame().top);
}

}	// namespace

}  // namespace qe_tooltip_test
