// tests/app/statusbarview_test.cpp
#include "app/statusbarview.h"

#include <string>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace statusbarview_test {

namespace {

class StatusBar : public WidgetFixture {
protected:
	StatusBarView* AddBar()
	{
		return Add(new StatusBarView(QE_Rect(0, kHeight - 20, kWidth - 1, kHeight - 1)), 0,
			kHeight - 20);
	}

	// The first and last layer columns of the bar's row band that hold ink.
	Ink TextInk(StatusBarView* bar) { return InkOf(*bar); }
};

TEST_F(StatusBar, FollowsTheLeftRightAndBottomEdges)
{
	StatusBarView bar(QE_Rect(5, 60, 104, 79));
	EXPECT_EQ(13, bar.FollowFlags());
	EXPECT_EQ(Edges(QE_Rect(5, 60, 104, 79)), Edges(bar.Frame()));
}

TEST_F(StatusBar, EmptyTextsStillShowTheFrameOnTheWidgetFill)
{
	StatusBarView* bar = AddBar();
	bar->Draw();
	int top = kHeight - 20;
	EXPECT_EQ(Packed(WidgetFill), Pixel(kWidth / 2, top + 10));
	EXPECT_EQ(Packed(WidgetOutline), Pixel(kWidth / 2, top));
	EXPECT_EQ(Packed(WidgetOutline), Pixel(kWidth / 2, kHeight - 1));
	Ink ink = TextInk(bar);
	EXPECT_GT(ink.darkest, 0);	// nothing but the frame and its fill
}

TEST_F(StatusBar, ALongLeftTextStopsSixteenPixelsBeforeTheRightText)
{
	ASSERT_NE(nullptr, gRegularFont);
	StatusBarView* bar = AddBar();
	bar->SetRightText("Frame 12");
	int rightWidth = gRegularFont->StringWidth("Frame 12");
	// Right-aligned 4 pixels in from the right edge.
	int rightStart = kWidth - 1 - 4 - rightWidth;
	std::string longText(200, 'W');
	bar->SetLeftText(longText.c_str());
	EXPECT_EQ(longText, bar->LeftText().CStr());
	int top = kHeight - 20;
	// No ink of the left text in the 16 pixels before the right text.
	for (int x = rightStart - 15; x < rightStart; x++) {
		for (int y = top + 2; y < kHeight - 2; y++)
			EXPECT_EQ(Packed(WidgetFill), Pixel(x, y)) << x << " " << y;
	}
	// Both texts are there: ink near the left edge and inside the right text.
	bool leftInk = false, rightInk = false;
	for (int y = top + 2; y < kHeight - 2; y++) {
		for (int x = 4; x < 20; x++)
			leftInk = leftInk || Red(x, y) < 128;
		for (int x = rightStart; x < kWidth - 4; x++)
			rightInk = rightInk || Red(x, y) < 128;
	}
	EXPECT_TRUE(leftInk);
	EXPECT_TRUE(rightInk);
}

}	// namespace

}  // namespace statusbarview_test
