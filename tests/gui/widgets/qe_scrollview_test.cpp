#include "gui/widgets/qe_scrollview.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/qe_color.h"
#include "core/qe_graphics.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "tests/gui/widgets/scroll_fixture.h"

namespace qe_scrollview_test {

namespace {

// A 200 x 150 scroll view: with the small fonts its margin is 6 * 3 / 4 = 4
// and its bars 16 thick, so the visible area is 176 x 126.
const int kViewWidth = 200;
const int kViewHeight = 150;
const int kVisibleWidth = 176;
const int kVisibleHeight = 126;

const rgb_color kTopRows{200, 30, 30, 255};		// the content's first 32 rows
const rgb_color kLowerRows{30, 30, 200, 255};

// Paints its first 32 rows in one colour and the rest in another, so a
// scroll by one line shows.
class StripedContent : public QE_View {
public:
	StripedContent(int width, int height) : QE_View(0) { ResizeTo(width, height); }

	void Draw() override
	{
		QE_Graphics* graphics = Graphics();
		if (graphics == nullptr)
			return;
		QE_Point size = Size();
		graphics->SetRGBColor(kTopRows);
		graphics->FillRect(QE_Rect(0, 0, size.x - 1, 31));
		graphics->SetRGBColor(kLowerRows);
		graphics->FillRect(QE_Rect(0, 32, size.x - 1, size.y - 1));
		fDraws++;
	}

	void MouseWheel(float /*distance*/, int /*x*/, int /*y*/, int /*modifiers*/,
		const QE_Message& /*message*/) override
	{
		fWheels++;
	}

	int fDraws = 0;
	int fWheels = 0;
};

class ScrollView : public ScrollFixture {
protected:
	static constexpr int kLeft = 10;	// where the view sits in the layer
	static constexpr int kTop = 20;

	QE_ScrollView* AddView(int contentWidth = 0, int contentHeight = 0)
	{
		fView = Add(new QE_ScrollView(kViewWidth, kViewHeight, 0), kLeft, kTop);
		if (contentWidth > 0) {
			fContent = new StripedContent(contentWidth, contentHeight);
			fView->SetView(fContent);
			fView->UpdateScrollBars();
		}
		fLayer->Draw();
		return fView;
	}

	// A point of the visible area in layer coordinates.
	QE_Point Visible(int x, int y) const { return QE_Point(kLeft + 4 + x, kTop + 4 + y); }
	uint32_t VisiblePixel(int x, int y)
	{
		QE_Point point = Visible(x, y);
		return Pixel(point.x, point.y);
	}

	QE_ScrollView* fView = nullptr;			// owned by the root view
	StripedContent* fContent = nullptr;		// owned by fView
};

TEST_F(ScrollView, PartsFollowTheRequestedSize)
{
	ASSERT_EQ(16, ScrollBarWidth());
	ASSERT_EQ(6, BoxCornerRadius());
	QE_ScrollView view(kViewWidth, kViewHeight, 0);
	EXPECT_EQ("200 150", Describe(view.Size()));
	EXPECT_EQ("4 4 179 129", Describe(view.ClipView()->Frame()));
	EXPECT_EQ("0 0 175 125", Describe(view.VisibleBounds()));
	// The bars share the pixel (184, 134); the corner below and right of it
	// is left to the box.
	EXPECT_EQ("0 134 184 149", Describe(view.HorizontalScrollBar()->Frame()));
	EXPECT_EQ("184 0 199 134", Describe(view.VerticalScrollBar()->Frame()));
	EXPECT_EQ(MSG_HORIZONTAL_SCROLL, view.HorizontalScrollBar()->Message());
	EXPECT_EQ(MSG_VERTICAL_SCROLL, view.VerticalScrollBar()->Message());
	EXPECT_FALSE(view.HorizontalScrollBar()->IsVertical());
	EXPECT_TRUE(view.VerticalScrollBar()->IsVertical());
	// Without content there is nothing to scroll.
	EXPECT_FALSE(view.HorizontalScrollBar()->IsEnabled());
	EXPECT_FALSE(view.VerticalScrollBar()->IsEnabled());
	EXPECT_EQ(nullptr, view.View());
	EXPECT_TRUE(view.IsFramed());
	EXPECT_FALSE(view.AcceptsFocus());
	EXPECT_EQ(ColorTo32(DialogBackground), ColorTo32(view.Background()));
}

struct FitCase {
	const char* name;
	int width;		// of the content
	int height;
	int horizontalMax;	// -1: the bar is disabled with the range 0..0
	int verticalMax;
};

class ScrollViewFit : public ScrollView, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ScrollViewFit, BarsCoverWhatDoesNotFit)
{
	const FitCase& c = GetParam();
	AddView(c.width, c.height);
	struct {
		QE_ScrollBar* bar;
		int maximum;
		int visible;
	} axes[2] = {
		{fView->HorizontalScrollBar(), c.horizontalMax, kVisibleWidth},
		{fView->VerticalScrollBar(), c.verticalMax, kVisibleHeight}};
	for (const auto& axis : axes) {
		SCOPED_TRACE(axis.bar->IsVertical() ? "vertical" : "horizontal");
		EXPECT_EQ(axis.maximum >= 0, axis.bar->IsEnabled());
		EXPECT_EQ(0, axis.bar->Minimum());
		EXPECT_EQ(axis.maximum >= 0 ? axis.maximum : 0, axis.bar->Maximum());
		if (axis.maximum >= 0) {
			EXPECT_EQ(32, axis.bar->LineStep());
			EXPECT_EQ(axis.visible - 32, axis.bar->PageStep());
		}
	}
	EXPECT_EQ("0 0", Describe(fContent->Position()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScrollViewFit, ::testing::Values(
	FitCase{"ExactFit", kVisibleWidth, kVisibleHeight, -1, -1},
	FitCase{"Smaller", 50, 40, -1, -1},
	FitCase{"OnePixelOver", kVisibleWidth + 1, kVisibleHeight + 1, 1, 1},
	FitCase{"Wide", 300, 100, 124, -1},
	FitCase{"Tall", 100, 500, -1, 374}),
	[](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST_F(ScrollView, ProgramScrollsBySettingABarAndSendingItsMessage)
{
	AddView(300, 500);
	fView->VerticalScrollBar()->SetValue(1000000);
	EXPECT_EQ(374, fView->VerticalScrollBar()->Value());
	EXPECT_EQ("0 0", Describe(fContent->Position()));	// not before the message
	fView->Dispatch(MSG_VERTICAL_SCROLL);
	EXPECT_EQ("0 -374", Describe(fContent->Position()));
	fView->HorizontalScrollBar()->SetValue(50);
	fView->Dispatch(MSG_HORIZONTAL_SCROLL);
	EXPECT_EQ("-50 -374", Describe(fContent->Position()));
	EXPECT_EQ(50, fView->ScrollX());
	EXPECT_EQ(374, fView->ScrollY());
	EXPECT_TRUE(fRoot->fReceived.empty());	// the bars' messages stop here
}

TEST_F(ScrollView, OtherMessagesGoOnUpTheChain)
{
	AddView(300, 500);
	fView->Dispatch(4242);
	EXPECT_EQ((std::vector<int>{4242}), fRoot->fReceived);
	EXPECT_EQ("0 0", Describe(fContent->Position()));
}

TEST_F(ScrollView, ArrowOfTheVerticalBarScrollsAndRepaintsTheContent)
{
	AddView(100, 500);
	EXPECT_EQ(ColorTo32(kTopRows), VisiblePixel(5, 0));
	int drawsBefore = fContent->fDraws;
	// The vertical bar runs down x 184..199 of the view; its forward arrow
	// is at the bottom of its 135 rows.
	Press(kLeft + 190, kTop + 130);
	Release(kLeft + 190, kTop + 130);
	EXPECT_EQ("0 -32", Describe(fContent->Position()));
	EXPECT_EQ(fContent->fDraws, drawsBefore + 1);
	EXPECT_EQ(ColorTo32(kLowerRows), VisiblePixel(5, 0));
	// Beside the 100-pixel-wide content the area was cleared to the background.
	EXPECT_EQ(ColorTo32(DialogBackground), VisiblePixel(150, 10));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(ScrollView, DraggingTheHorizontalThumbMovesTheContent)
{
	AddView(300, 100);
	QE_ScrollBar* bar = fView->HorizontalScrollBar();
	ASSERT_EQ(185, bar->Size().x);	// track 32..152, thumb at 16..47
	int y = kTop + 134 + 8;
	Press(kLeft + 30, y);
	Move(kLeft + 152, y);
	EXPECT_EQ(124, bar->Value());
	EXPECT_EQ("-124 0", Describe(fContent->Position()));
	Move(kLeft + 92, y);	// the middle of the track
	EXPECT_EQ(62, bar->Value());
	EXPECT_EQ("-62 0", Describe(fContent->Position()));
	Release(kLeft + 92, y);
}

TEST_F(ScrollView, ShrunkContentIsPulledBackToTheEnd)
{
	AddView(300, 500);
	fView->VerticalScrollBar()->SetValue(374);
	fView->Dispatch(MSG_VERTICAL_SCROLL);
	fContent->ResizeTo(300, 200);
	fView->UpdateScrollBars();
	EXPECT_EQ("0 -74", Describe(fContent->Position()));	// its end meets the area's end
	EXPECT_EQ(74, fView->VerticalScrollBar()->Maximum());
	EXPECT_EQ(74, fView->VerticalScrollBar()->Value());

	fContent->ResizeTo(300, 100);	// fits now
	fView->UpdateScrollBars();
	EXPECT_EQ("0 0", Describe(fContent->Position()));
	EXPECT_FALSE(fView->VerticalScrollBar()->IsEnabled());
	EXPECT_EQ(0, fView->VerticalScrollBar()->Value());
	fContent->ResizeTo(300, 600);	// the bar comes back
	fView->UpdateScrollBars();
	EXPECT_TRUE(fView->VerticalScrollBar()->IsEnabled());
	EXPECT_EQ(474, fView->VerticalScrollBar()->Maximum());
}

struct WheelCase {
	float distance;
	int expected;	// the scroll position after one event, from 100
};

class ScrollViewWheel : public ScrollView, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ScrollViewWheel, EveryEventScrollsThirtyTwoPixels)
{
	const WheelCase& c = GetParam();
	AddView(300, 500);
	fView->VerticalScrollBar()->SetValue(100);
	fView->Dispatch(MSG_VERTICAL_SCROLL);
	Wheel(c.distance, Visible(20, 20).x, Visible(20, 20).y);
	EXPECT_EQ(c.expected, fView->VerticalScrollBar()->Value());
	EXPECT_EQ("0 " + std::to_string(-c.expected), Describe(fContent->Position()));
	EXPECT_EQ(1, fContent->fWheels);	// the content saw it first
}

INSTANTIATE_TEST_SUITE_P(Distances, ScrollViewWheel, ::testing::Values(
	WheelCase{1.0f, 68}, WheelCase{3.0f, 68}, WheelCase{0.25f, 68},
	WheelCase{0.0f, 132}, WheelCase{-1.0f, 132}, WheelCase{-5.0f, 132}));

TEST_F(ScrollView, WheelOverTheBarScrollsTooAndStopsAtTheEnds)
{
	AddView(300, 500);
	for (int i = 0; i < 20; i++)
		Wheel(-1.0f, kLeft + 190, kTop + 60);
	EXPECT_EQ(374, fView->VerticalScrollBar()->Value());
	EXPECT_EQ("0 -374", Describe(fContent->Position()));
	Wheel(1.0f, kLeft + 190, kTop + 60);
	EXPECT_EQ(342, fView->VerticalScrollBar()->Value());
	EXPECT_EQ(0, fContent->fWheels);
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(ScrollView, WheelOverFittingContentChangesNothing)
{
	AddView(100, 100);
	Wheel(-1.0f, Visible(20, 20).x, Visible(20, 20).y);
	EXPECT_EQ("0 0", Describe(fContent->Position()));
	EXPECT_EQ(0, fView->VerticalScrollBar()->Value());
}

TEST_F(ScrollView, ResizeMovesThePartsAndRefitsTheBars)
{
	AddView(300, 500);
	fView->ResizeTo(400, 700);
	EXPECT_EQ("4 4 379 679", Describe(fView->ClipView()->Frame()));
	EXPECT_EQ("0 684 384 699", Describe(fView->HorizontalScrollBar()->Frame()));
	EXPECT_EQ("384 0 399 684", Describe(fView->VerticalScrollBar()->Frame()));
	EXPECT_FALSE(fView->HorizontalScrollBar()->IsEnabled());
	EXPECT_FALSE(fView->VerticalScrollBar()->IsEnabled());
	fView->ResizeTo(kViewWidth, kViewHeight);
	EXPECT_EQ(374, fView->VerticalScrollBar()->Maximum());
	EXPECT_EQ(kVisibleHeight - 32, fView->VerticalScrollBar()->PageStep());
}

TEST_F(ScrollView, LayoutSizesTheContentOnly)
{
	AddView(300, 500);	// the content's preferred size
	fContent->SetSize(50, 50);
	fView->UpdateScrollBars();
	EXPECT_FALSE(fView->VerticalScrollBar()->IsEnabled());
	fView->Layout();
	EXPECT_EQ("300 500", Describe(fContent->Size()));
	EXPECT_TRUE(fView->VerticalScrollBar()->IsEnabled());
	EXPECT_EQ(374, fView->VerticalScrollBar()->Maximum());
	// The bars and the visible area keep their sizes.
	EXPECT_EQ("200 150", Describe(fView->Size()));
	EXPECT_EQ("185 16", Describe(fView->HorizontalScrollBar()->Size()));
	EXPECT_EQ("176 126", Describe(fView->ClipView()->Size()));
}

TEST_F(ScrollView, NewContentReplacesTheOld)
{
	AddView(300, 500);
	StripedContent* second = new StripedContent(80, 80);
	fView->SetView(second);
	EXPECT_EQ(second, fView->View());
	EXPECT_EQ(1, fView->ClipView()->CountChildren());
	EXPECT_EQ(second, fView->ClipView()->ChildAt(0));
	// The bars wait for the next fitting.
	EXPECT_TRUE(fView->VerticalScrollBar()->IsEnabled());
	fView->UpdateScrollBars();
	EXPECT_FALSE(fView->VerticalScrollBar()->IsEnabled());
	fContent = second;
}

TEST_F(ScrollView, FrameIsDrawnWhenFramedAndOutlinedWhenEnabled)
{
	AddView(100, 100);
	// The outline runs one pixel inside the bounds, the shadow round the box
	// two pixels in from the sides.
	uint32_t outline = Pixel(kLeft + 1, kTop + 60);
	EXPECT_EQ(ColorTo32(WidgetOutline), outline);
	EXPECT_EQ(ColorTo32(WidgetShadow), Pixel(kLeft + 100, kTop));

	fView->SetFramed(false);
	fLayer->Draw();
	EXPECT_EQ(ColorTo32(DialogBackground), Pixel(kLeft + 100, kTop));
	EXPECT_NE(ColorTo32(WidgetOutline), Pixel(kLeft + 1, kTop + 60));

	fView->SetFramed(true);
	fView->Enable(false);
	fLayer->Draw();
	EXPECT_EQ(ColorTo32(WidgetShadow), Pixel(kLeft + 100, kTop));
	EXPECT_NE(ColorTo32(WidgetOutline), Pixel(kLeft + 1, kTop + 60));
}

}	// namespace

}  // namespace qe_scrollview_test
