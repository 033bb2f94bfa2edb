#include "gui/widgets/qe_checkbox.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_checkbox_test {

namespace {

const int kMessage = 77;
const uint32_t kOutline = 0xFF1A3566u;		// WidgetOutline
const uint32_t kFill = 0xFFF1F5F7u;			// WidgetFill
const uint32_t kHighlight = 0xFFFFFFFFu;	// WidgetHighlight
const uint32_t kShadow = 0xFFB5C9EDu;		// WidgetShadow

class CheckBox : public WidgetFixture {
protected:
	// How much darker than WidgetFill the inside of the bevel of a box whose
	// top row is top is, summed over its pixels.
	int TickInk(int top)
	{
		int ink = 0;
		for (int y = top + 2; y <= top + 9; y++) {
			for (int x = 2; x <= 9; x++)
				ink += std::max(0, 241 - int(Red(x, y)));
		}
		return ink;
	}
};

TEST_F(CheckBox, BoxSideAndSizeFollowTheLineHeight)
{
	QE_CheckBox box("Snap to grid", kMessage, 3);
	EXPECT_EQ(12, box.BoxSide());	// 18 / 6 + 18 / 2
	EXPECT_EQ(gRegularFont->StringWidth("Snap to grid") + 12 + 8, box.Size().x);
	EXPECT_EQ(18, box.Size().y);
	EXPECT_EQ(gRegularFont, box.Font());
	EXPECT_FALSE(box.Value());
}

TEST_F(CheckBox, FortyPixelLabelMakesSixtyByEighteen)
{
	// Some mix of two narrow letters comes to exactly 40 pixels.
	std::string label;
	for (int ns = 0; ns <= 10 && label.empty(); ns++) {
		for (int is = 0; is <= 20; is++) {
			std::string candidate = std::string(ns, 'n') + std::string(is, 'i');
			if (gRegularFont->StringWidth(candidate.c_str()) == 40) {
				label = candidate;
				break;
			}
		}
	}
	ASSERT_FALSE(label.empty());
	QE_CheckBox box(label.c_str(), kMessage, 3);
	EXPECT_EQ(60, box.Size().x);
	EXPECT_EQ(18, box.Size().y);
}

TEST_F(CheckBox, TwoClicksComeBackAndDispatchTwice)
{
	QE_CheckBox* box = Add(new QE_CheckBox("Loop", kMessage, 3), 10, 10);
	fLayer.Draw();
	Press(15, 15);
	EXPECT_FALSE(box->Value());	// changes on the release
	Release(15, 15);
	EXPECT_TRUE(box->Value());
	Press(15, 15);
	Release(15, 15);
	EXPECT_FALSE(box->Value());
	EXPECT_EQ((std::vector<int>{kMessage, kMessage}), fRoot->fReceived);
}

TEST_F(CheckBox, ReleaseOutsideLeavesItAlone)
{
	QE_CheckBox* box = Add(new QE_CheckBox("Loop", kMessage, 3), 10, 10);
	fLayer.Draw();
	Press(15, 15);
	Move(150, 70);
	Release(150, 70);
	EXPECT_FALSE(box->Value());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(CheckBox, SetValueRedrawsButNeverDispatches)
{
	QE_CheckBox* box = Add(new QE_CheckBox("Loop", kMessage, 3), 0, 0);
	fLayer.Draw();
	// Box (0, 3)-(11, 14); (6, 11) lies inside the tick.
	EXPECT_EQ(kFill, Pixel(6, 11));
	box->SetValue(true);
	EXPECT_TRUE(box->Value());
	EXPECT_EQ(kOutline, Pixel(6, 11));
	box->SetValue(false);
	EXPECT_EQ(kFill, Pixel(6, 11));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(CheckBox, TickReachesOutAboveTheTopRightCorner)
{
	QE_CheckBox* box = Add(new QE_CheckBox("Loop", kMessage, 3), 0, 10);
	fLayer.Draw();
	// The box is (0, 13)-(11, 24); the tip at (14, -2) from its top-left, so
	// column 12, right of the box, is crossed at the box's top row.
	uint32_t before = Pixel(12, 13);
	box->SetValue(true);
	EXPECT_NE(before, Pixel(12, 13));
}

TEST_F(CheckBox, DisabledBoxHasNoFrameAndAHalfTransparentTick)
{
	QE_CheckBox* enabled = Add(new QE_CheckBox("Loop", kMessage, 3), 0, 0);
	QE_CheckBox* disabled = Add(new QE_CheckBox("Loop", kMessage, 3), 0, 30);
	enabled->SetValue(true);
	disabled->SetValue(true);
	disabled->Enable(false);
	fLayer.Draw();
	EXPECT_EQ(kOutline, Pixel(0, 8));
	EXPECT_EQ(kFill, Pixel(0, 38));		// where the frame's left side would be
	int full = TickInk(3);
	int half = TickInk(33);
	EXPECT_GT(half, full / 4);
	EXPECT_LT(half, full * 3 / 4);
}

TEST_F(CheckBox, EnabledBoxIsFramed)
{
	Add(new QE_CheckBox("Loop", kMessage, 3), 0, 0);
	fLayer.Draw();
	EXPECT_EQ(kOutline, Pixel(0, 8));
	EXPECT_EQ(kOutline, Pixel(11, 8));
	EXPECT_EQ(kOutline, Pixel(5, 3));
	EXPECT_EQ(kOutline, Pixel(5, 14));
}

// The bevel inside the frame: light top, dark bottom, turned over while held.
TEST_F(CheckBox, BevelTurnsOverWhileHeld)
{
	Add(new QE_CheckBox("Loop", kMessage, 3), 0, 0);
	fLayer.Draw();
	EXPECT_EQ(kHighlight, Pixel(5, 4));
	EXPECT_EQ(kShadow, Pixel(5, 13));
	Press(5, 8);
	EXPECT_EQ(kShadow, Pixel(5, 4));
	EXPECT_EQ(kHighlight, Pixel(5, 13));
	Move(100, 60);	// dragged off: the box no longer looks pressed
	EXPECT_EQ(kHighlight, Pixel(5, 4));
	Release(100, 60);
}

TEST_F(CheckBox, LabelStartsFourPixelsRightOfTheBox)
{
	QE_CheckBox* box = Add(new QE_CheckBox("Loop", kMessage, 3), 0, 0);
	fLayer.Draw();
	int firstInk = -1;
	for (int x = 12; x < box->Size().x && firstInk < 0; x++) {
		for (int y = 0; y < 18; y++) {
			if (Red(x, y) < 128) {
				firstInk = x;
				break;
			}
		}
	}
	EXPECT_GE(firstInk, 16);
	EXPECT_LE(firstInk, 18);
}

}	// namespace

}  // namespace qe_checkbox_test
