#include "gui/widgets/qe_groupbox.h"

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_groupbox_test {

namespace {

const uint32_t kBoxOutline = 0xFFC2CDE0u;

// Content whose preferred size is fixed.
class Content : public QE_View {
public:
	Content(int width, int height) : QE_View(FOLLOW_LEFT | FOLLOW_TOP)
	{
		ResizeTo(width, height);
	}

	void Arrange() override
	{
		fArranged++;
		QE_View::Arrange();
	}

	int fArranged = 0;
};

class GroupBox : public WidgetFixture {};

// The bold font's ascent is 11.
TEST_F(GroupBox, PreferredSizeWrapsTheOneChild)
{
	QE_GroupBox box("Motion", 3);
	EXPECT_EQ(gBoldFont, box.Font());
	EXPECT_FALSE(box.IsBuffered());
	box.AddChild(new Content(100, 40));
	EXPECT_EQ(116, box.PreferredSize().x);
	EXPECT_EQ(40 + 11 + 16, box.PreferredSize().y);
}

TEST_F(GroupBox, TitleWiderThanTheContentWidensTheBox)
{
	const char* title = "A title far wider than what it holds";
	QE_GroupBox box(title, 3);
	box.AddChild(new Content(20, 10));
	EXPECT_EQ(gBoldFont->StringWidth(title) + 32, box.PreferredSize().x);
}

TEST_F(GroupBox, WithoutExactlyOneChildRoomForTheTitleOnly)
{
	QE_GroupBox empty("Motion", 3);
	int titleWidth = gBoldFont->StringWidth("Motion");
	EXPECT_EQ(titleWidth + 16, empty.PreferredSize().x);
	EXPECT_EQ(11 + 16, empty.PreferredSize().y);

	QE_GroupBox two("Motion", 3);
	two.AddChild(new Content(100, 40));
	two.AddChild(new Content(100, 40));
	EXPECT_EQ(titleWidth + 16, two.PreferredSize().x);
	EXPECT_EQ(11 + 16, two.PreferredSize().y);
}

TEST_F(GroupBox, LayoutAndArrangePlaceTheChildInsideTheFrame)
{
	QE_GroupBox box("Motion", 3);
	Content* content = new Content(100, 40);
	box.AddChild(content);
	box.Layout();
	EXPECT_EQ(Edges(QE_Rect(0, 0, 115, 66)), Edges(box.Bounds()));
	EXPECT_EQ(Edges(QE_Rect(8, 19, 107, 58)), Edges(content->Frame()));

	// A layout gives the box more room; the child follows at the next Arrange.
	box.SetSize(200, 100);
	box.Arrange();
	EXPECT_EQ(1, content->fArranged);
	EXPECT_EQ(Edges(QE_Rect(8, 19, 8 + 184 - 1, 19 + 73 - 1)), Edges(content->Frame()));
}

// The outline's top edge is two rows from the middle of the title line down
// (rows 5 and 6) and is broken under the title.
TEST_F(GroupBox, OutlineIsBrokenWhereTheTitleSits)
{
	QE_GroupBox* box = Add(new QE_GroupBox("Motion", 3), 0, 0);
	box->AddChild(new Content(120, 40));
	box->Layout();
	fLayer.Draw();
	int titleLeft = 6 + 6;	// BoxCornerRadius + 6
	int titleRight = titleLeft + gBoldFont->StringWidth("Motion");
	for (int y : {5, 6}) {
		EXPECT_TRUE(NearColor(kBoxOutline, Pixel(titleLeft - 5, y))) << y;
		EXPECT_NE(kBoxOutline, Pixel(titleLeft - 2, y)) << y;
		EXPECT_NE(kBoxOutline, Pixel((titleLeft + titleRight) / 2, y)) << y;
		EXPECT_NE(kBoxOutline, Pixel(titleRight + 2, y)) << y;
		EXPECT_EQ(kBoxOutline, Pixel(titleRight + 5, y)) << y;
	}
	// The bottom and the sides are whole.
	QE_Rect frame = box->Frame();
	EXPECT_EQ(kBoxOutline, Pixel(frame.right / 2, frame.bottom));
	EXPECT_EQ(kBoxOutline, Pixel(frame.right / 2, frame.bottom - 1));
	EXPECT_EQ(kBoxOutline, Pixel(0, frame.bottom / 2));
	EXPECT_EQ(kBoxOutline, Pixel(frame.right, frame.bottom / 2));
	// The title is drawn in the gap.
	EXPECT_LT(InkOf(*box).darkest, 64);
}

// Scrolled left until the middle of its title is at the layer's left edge:
// the part of the outline left of the title is then wholly off the layer and
// must not be pinned onto the layer's first column.
TEST_F(GroupBox, OutlineLeftOfTheTitleOffTheLayerDrawsNothing)
{
	QE_GroupBox* box = Add(new QE_GroupBox("Motion", 3), 0, 0);
	box->AddChild(new Content(120, 40));
	box->Layout();
	int titleWidth = gBoldFont->StringWidth("Motion");
	int shift = 12 + titleWidth / 2;
	box->MoveTo(-shift, 0);
	fLayer.Draw();
	for (int y : {5, 6}) {
		EXPECT_NE(kBoxOutline, Pixel(0, y)) << y;
		EXPECT_EQ(kBoxOutline, Pixel(12 + titleWidth + 5 - shift, y)) << y;
	}
}

}	// namespace

}  // namespace qe_groupbox_test
