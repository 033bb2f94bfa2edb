/*
 * Checks the size and the drawing of a divider in both directions. The drawing tests add one to
 * the fixture's layer, draw the layer and read single pixels back, so the line is told from the
 * background by colour alone.
 */
#include "gui/widgets/qe_divider.h"

#include <gtest/gtest.h>

#include "tests/gui/widgets/widget_fixture.h"

namespace qe_divider_test {

namespace {

const uint32_t kShadow = 0xFFB5C9EDu;		// WidgetShadow
const uint32_t kHighlight = 0xFFFFFFFFu;	// WidgetHighlight
const uint32_t kBack = 0xFFD8D8D8u;			// BackCol

class Divider : public WidgetFixture {};

TEST_F(Divider, HasItsFixedSize)
{
	QE_Divider vertical(true, 3);
	QE_Divider horizontal(false, 3);
	EXPECT_EQ(Edges(QE_Rect(0, 0, 1, 31)), Edges(vertical.Bounds()));
	EXPECT_EQ(Edges(QE_Rect(0, 0, 31, 1)), Edges(horizontal.Bounds()));
}

TEST_F(Divider, VerticalLineKeepsEightPixelsFreeAtBothEnds)
{
	Add(new QE_Divider(true, 3), 10, 10);	// layer rows 10..41
	fLayer.Draw();
	for (int y = 10; y < 42; y++) {
		// Of the 32 rows from 10 to 41, eight stay free at each end: 10 + 8 = 18 and 41 - 8 = 33.
		bool line = y >= 18 && y <= 33;
		EXPECT_EQ(line ? kShadow : kBack, Pixel(10, y)) << y;
		EXPECT_EQ(line ? kHighlight : kBack, Pixel(11, y)) << y;
	}
}

// Stretched by its layout to 100 x 6, the lines sit at rows 2 and 3 and end 8
// pixels before each end.
TEST_F(Divider, StretchedHorizontalLineStaysInTheMiddle)
{
	QE_Divider* divider = Add(new QE_Divider(false, 3), 0, 0);
	divider->ResizeTo(100, 6);
	fLayer.Draw();
	EXPECT_EQ(kBack, Pixel(7, 2));
	// Columns run from 0 to 99, so the line covers 8 to 99 - 8 = 91.
	EXPECT_EQ(kShadow, Pixel(8, 2));
	EXPECT_EQ(kShadow, Pixel(91, 2));
	EXPECT_EQ(kBack, Pixel(92, 2));
	EXPECT_EQ(kHighlight, Pixel(50, 3));
	EXPECT_EQ(kBack, Pixel(50, 1));
	EXPECT_EQ(kBack, Pixel(50, 4));
}

}	// namespace

}  // namespace qe_divider_test
