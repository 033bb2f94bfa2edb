#include "gui/widgets/qe_scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/qe_color.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "tests/gui/widgets/scroll_fixture.h"

namespace qe_scrollbar_test {

namespace {

const int kMessage = 321;

// With the small fonts a bar is 16 pixels thick. A bar 160 long has its
// arrows at 0..15 and 144..159 and its track, the range of the thumb's
// centre, at 32..127; the thumb is 32 long.
const int kLength = 160;

class ScrollBar : public ScrollFixture {
protected:
	QE_ScrollBar* AddBar(bool vertical = false, int length = kLength)
	{
		return Add(new QE_ScrollBar(length, vertical, kMessage, FOLLOW_LEFT | FOLLOW_TOP));
	}

	// Along the axis of a horizontal bar, in the middle of its thickness.
	void PressAt(int x) { Press(x, 8); }
	void MoveTo(int x) { Move(x, 8); }
	void ReleaseAt(int x) { Release(x, 8); }
	void Tick(QE_ScrollBar* bar) { fWindow->TimerFired(bar->RepeatTimer()); }
};

TEST_F(ScrollBar, StartsIdleWithTheDefaultRangeAndSteps)
{
	ASSERT_EQ(16, ScrollBarWidth());
	QE_ScrollBar horizontal(kLength, false, kMessage, 0);
	QE_ScrollBar vertical(90, true, kMessage, 0);
	EXPECT_EQ("160 16", Describe(horizontal.Size()));
	EXPECT_EQ("16 90", Describe(vertical.Size()));
	EXPECT_EQ(0, horizontal.Minimum());
	EXPECT_EQ(100, horizontal.Maximum());
	EXPECT_EQ(0, horizontal.Value());
	EXPECT_EQ(5, horizontal.LineStep());
	EXPECT_EQ(20, horizontal.PageStep());
	EXPECT_EQ(SCROLL_PART_NONE, horizontal.PressedPart());
	EXPECT_EQ(SCROLL_PART_NONE, horizontal.HoverPart());
	EXPECT_EQ(0, horizontal.RepeatTimer());
	EXPECT_EQ(kMessage, horizontal.Message());
}

// --- values and ranges ---

struct RangeCase {
	int value;		// set under the default range 0..100
	int minimum;	// then the new range
	int maximum;
	int expected;
};

class ScrollBarRange : public ScrollBar, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ScrollBarRange, KeepsTheValueInsideAndSendsNothing)
{
	const RangeCase& c = GetParam();
	QE_ScrollBar* bar = AddBar();
	fLayer->Draw();
	bar->SetValue(c.value);
	bar->SetRange(c.minimum, c.maximum);
	EXPECT_EQ(c.expected, bar->Value());
	EXPECT_EQ(c.minimum, bar->Minimum());
	EXPECT_EQ(c.maximum, bar->Maximum());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarRange, ::testing::Values(
	RangeCase{5, 10, 20, 10},		// below the new minimum
	RangeCase{50, 10, 20, 20},		// above the new maximum
	RangeCase{15, 10, 20, 15},
	RangeCase{0, -50, -10, -10},
	RangeCase{100, 0, 0, 0},
	RangeCase{-7, 0, 100, 0},		// SetValue clamped it to 0 first
	RangeCase{250, 0, 100, 100}));

struct ValueCase {
	int minimum;
	int maximum;
	int value;
	int expected;
};

class ScrollBarValue : public ScrollBar, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ScrollBarValue, SetValueClampsToTheRange)
{
	const ValueCase& c = GetParam();
	QE_ScrollBar* bar = AddBar();
	bar->SetRange(c.minimum, c.maximum);
	bar->SetValue(c.value);
	EXPECT_EQ(c.expected, bar->Value());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarValue, ::testing::Values(
	ValueCase{0, 100, -1, 0}, ValueCase{0, 100, 0, 0}, ValueCase{0, 100, 57, 57},
	ValueCase{0, 100, 100, 100}, ValueCase{0, 100, 101, 100},
	ValueCase{0, 100, 1000000, 100}, ValueCase{-20, -10, 0, -10},
	ValueCase{-20, -10, -30, -20}, ValueCase{5, 5, 9, 5}));

// --- geometry ---

struct ThumbCase {
	int minimum;
	int maximum;
	int value;
	int start;	// the thumb's first and last pixel along the axis
	int end;
};

class ScrollBarThumb : public ScrollBar, public ::testing::WithParamInterface<ThumbCase> {};

TEST_P(ScrollBarThumb, SpansTwiceTheThicknessAroundItsCentre)
{
	const ThumbCase& c = GetParam();
	for (bool vertical : {false, true}) {
		QE_ScrollBar bar(kLength, vertical, kMessage, 0);
		bar.SetRange(c.minimum, c.maximum);
		bar.SetValue(c.value);
		std::string thumb = Describe(bar.ThumbRect());
		if (vertical) {
			EXPECT_EQ(Describe(QE_Rect(0, c.start, 15, c.end)), thumb) << "vertical";
		} else {
			EXPECT_EQ(Describe(QE_Rect(c.start, 0, c.end, 15)), thumb) << "horizontal";
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarThumb, ::testing::Values(
	ThumbCase{0, 100, 0, 16, 47},		// touches the back arrow
	ThumbCase{0, 100, 50, 64, 95},		// centre 32 + 96 / 2
	ThumbCase{0, 100, 100, 112, 143},	// touches the forward arrow
	ThumbCase{0, 3, 1, 48, 79},			// centre 32 + 96 / 3
	ThumbCase{0, 200, 1, 16, 47},		// centre 32.48 rounds down
	ThumbCase{0, 64, 1, 18, 49},		// centre 33.5 rounds up
	ThumbCase{5, 5, 5, 16, 47},			// an empty range keeps it at the start
	ThumbCase{-100, -50, -75, 64, 95}));

TEST_F(ScrollBar, ArrowsAreSquaresAtTheEnds)
{
	QE_ScrollBar horizontal(kLength, false, kMessage, 0);
	QE_ScrollBar vertical(kLength, true, kMessage, 0);
	EXPECT_EQ(Describe(QE_Rect(0, 0, 15, 15)), Describe(horizontal.BackArrowRect()));
	EXPECT_EQ(Describe(QE_Rect(144, 0, 159, 15)), Describe(horizontal.ForwardArrowRect()));
	EXPECT_EQ(Describe(QE_Rect(0, 0, 15, 15)), Describe(vertical.BackArrowRect()));
	EXPECT_EQ(Describe(QE_Rect(0, 144, 15, 159)), Describe(vertical.ForwardArrowRect()));
}

struct HitCase {
	int along;
	int across;
	int part;
};

class ScrollBarHit : public ScrollBar, public ::testing::WithParamInterface<HitCase> {};

// Value 50: the thumb covers 64..95.
TEST_P(ScrollBarHit, NamesThePartUnderThePoint)
{
	const HitCase& c = GetParam();
	QE_ScrollBar horizontal(kLength, false, kMessage, 0);
	QE_ScrollBar vertical(kLength, true, kMessage, 0);
	horizontal.SetValue(50);
	vertical.SetValue(50);
	EXPECT_EQ(c.part, horizontal.PartAt(c.along, c.across));
	EXPECT_EQ(c.part, vertical.PartAt(c.across, c.along));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarHit, ::testing::Values(
	HitCase{-1, 8, SCROLL_PART_NONE}, HitCase{0, 0, SCROLL_PART_BACK_ARROW},
	HitCase{15, 15, SCROLL_PART_BACK_ARROW}, HitCase{16, 8, SCROLL_PART_BACK_TRACK},
	HitCase{63, 8, SCROLL_PART_BACK_TRACK}, HitCase{64, 0, SCROLL_PART_THUMB},
	HitCase{95, 15, SCROLL_PART_THUMB}, HitCase{96, 8, SCROLL_PART_FORWARD_TRACK},
	HitCase{143, 8, SCROLL_PART_FORWARD_TRACK}, HitCase{144, 8, SCROLL_PART_FORWARD_ARROW},
	HitCase{159, 15, SCROLL_PART_FORWARD_ARROW}, HitCase{160, 8, SCROLL_PART_NONE},
	HitCase{80, 16, SCROLL_PART_NONE}, HitCase{80, -1, SCROLL_PART_NONE}));

struct DragCase {
	int length;
	int minimum;
	int maximum;
	int pointer;	// along the axis
	int expected;
};

class ScrollBarDragValue : public ScrollBar, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollBarDragValue, PutsTheThumbsCentreUnderThePointer)
{
	const DragCase& c = GetParam();
	QE_ScrollBar bar(c.length, false, kMessage, 0);
	bar.SetRange(c.minimum, c.maximum);
	EXPECT_EQ(c.expected, bar.ValueAt(c.pointer));
}

// Over 160 pixels the value runs from the track's start 32 to its end 127.
// A bar 67 long has a track of 32..34, so the middle gives exact halves.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarDragValue, ::testing::Values(
	DragCase{kLength, 0, 100, 32, 0}, DragCase{kLength, 0, 100, 127, 100},
	DragCase{kLength, 0, 100, 80, 51}, DragCase{kLength, 0, 100, 33, 1},
	DragCase{kLength, 0, 100, 0, 0}, DragCase{kLength, 0, 100, 500, 100},
	DragCase{kLength, -10, 10, 32, -10}, DragCase{kLength, 7, 7, 100, 7},
	DragCase{67, 0, 3, 33, 2}, DragCase{67, -3, 0, 33, -2},
	// Too short for a track: every position gives the minimum.
	DragCase{64, 0, 100, 40, 0}, DragCase{65, 0, 100, 32, 0}));

// --- arrows, track areas and the repeat ---

struct StepCase {
	const char* name;
	int pointer;	// pressed along the axis, with the value at 50
	int first;		// the value after the press
	int second;		// after one tick
};

class ScrollBarStep : public ScrollBar, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ScrollBarStep, PressStepsAtOnceAndEveryTickWhileHeld)
{
	const StepCase& c = GetParam();
	QE_ScrollBar* bar = AddBar();
	bar->SetValue(50);
	fLayer->Draw();
	PressAt(c.pointer);
	EXPECT_EQ(c.first, bar->Value());
	EXPECT_EQ(1, fRoot->Count(kMessage));
	ASSERT_NE(0, bar->RepeatTimer());
	Tick(bar);
	EXPECT_EQ(c.second, bar->Value());
	EXPECT_EQ(2, fRoot->Count(kMessage));

	ReleaseAt(c.pointer);
	EXPECT_EQ(0, bar->RepeatTimer());
	EXPECT_EQ(0, fWindow->CountTimers());
	EXPECT_EQ(SCROLL_PART_NONE, bar->PressedPart());
	EXPECT_EQ(2, fRoot->Count(kMessage));
}

INSTANTIATE_TEST_SUITE_P(Parts, ScrollBarStep, ::testing::Values(
	StepCase{"BackArrow", 5, 45, 40},
	StepCase{"ForwardArrow", 150, 55, 60},
	StepCase{"BackTrack", 20, 30, 10},
	StepCase{"ForwardTrack", 140, 70, 90}),
	[](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(ScrollBar, RepeatTimerTicksAtElevenHundredths)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(150);
	ASSERT_NE(0, bar->RepeatTimer());
	EXPECT_EQ(1, fWindow->CountTimers());
	// The tick comes as the window timer's message, sent to the bar itself.
	bar->Dispatch(MSG_SCROLL_TICK);
	EXPECT_EQ(10, bar->Value());
	ReleaseAt(150);
}

TEST_F(ScrollBar, ArrowAtTheEndStillSendsTheMessage)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(5);
	EXPECT_EQ(0, bar->Value());
	EXPECT_EQ(1, fRoot->Count(kMessage));
	Tick(bar);
	EXPECT_EQ(2, fRoot->Count(kMessage));
	ReleaseAt(5);
}

TEST_F(ScrollBar, PagingStopsOnceTheThumbReachesThePointer)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(110);
	std::vector<int> values{bar->Value()};
	for (int i = 0; i < 5; i++) {
		Tick(bar);
		values.push_back(bar->Value());
	}
	// At 80 the thumb covers 93..124, under the pointer.
	EXPECT_EQ((std::vector<int>{20, 40, 60, 80, 80, 80}), values);
	EXPECT_EQ(4, fRoot->Count(kMessage));
	EXPECT_NE(0, bar->RepeatTimer());	// held on: the timer runs until the release
	ReleaseAt(110);
	EXPECT_EQ(0, fWindow->CountTimers());
}

TEST_F(ScrollBar, LeavingTheHeldArrowPausesTheRepeat)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(150);
	EXPECT_EQ(5, bar->Value());
	Move(150, 60);	// off the bar
	EXPECT_EQ(SCROLL_PART_NONE, bar->HoverPart());
	Tick(bar);
	Tick(bar);
	EXPECT_EQ(5, bar->Value());
	EXPECT_EQ(1, fRoot->Count(kMessage));
	MoveTo(140);	// onto the forward track: not the held part either
	Tick(bar);
	EXPECT_EQ(5, bar->Value());
	MoveTo(152);
	Tick(bar);
	EXPECT_EQ(10, bar->Value());
	EXPECT_EQ(2, fRoot->Count(kMessage));
	ReleaseAt(152);
}

TEST_F(ScrollBar, SecondPressReplacesTheRepeatTimer)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(150);
	PressAt(150);	// another button while the first is held
	EXPECT_EQ(1, fWindow->CountTimers());
	EXPECT_EQ(10, bar->Value());
	ReleaseAt(150);
	EXPECT_EQ(0, fWindow->CountTimers());
}

TEST_F(ScrollBar, MessageTravelsUpTheViewChain)
{
	QE_View* box = Add(new QE_View(0), 20, 30);
	box->ResizeTo(200, 40);
	QE_ScrollBar* bar = new QE_ScrollBar(kLength, false, kMessage, 0);
	box->AddChild(bar);
	bar->MoveTo(10, 5);
	Press(20 + 10 + 150, 30 + 5 + 8);
	Release(20 + 10 + 150, 30 + 5 + 8);
	EXPECT_EQ(5, bar->Value());
	EXPECT_EQ((std::vector<int>{kMessage}), fRoot->fReceived);
}

TEST_F(ScrollBar, OutsideAWindowAPressStepsOnceWithoutRepeat)
{
	QE_Layer layer(0);
	QE_ScrollBar* bar = new QE_ScrollBar(kLength, false, kMessage, 0);
	layer.AddView(bar);
	bar->RouteMouseDown(150, 8, 1, 0, fEvent);
	EXPECT_EQ(5, bar->Value());
	EXPECT_EQ(0, bar->RepeatTimer());
	bar->RouteMouseUp(150, 8, 1, 0, fEvent);
}

// Takes its bar out and deletes it on the first message, as a dialog that
// closes on a scroll would.
class DeletingParent : public QE_View {
public:
	DeletingParent() : QE_View(0) { ResizeTo(kLength, 16); }

	void MessageReceived(const QE_Message& message) override
	{
		fReceived++;
		if (fBar != nullptr && message.fWhat == kMessage) {
			RemoveChild(fBar);
			delete fBar;
			fBar = nullptr;
		}
	}

	QE_ScrollBar* fBar = nullptr;	// owned through the child list until deleted
	int fReceived = 0;
};

TEST_F(ScrollBar, BarDeletedByItsMessageLeavesNoTimer)
{
	DeletingParent* parent = Add(new DeletingParent, 0, 0);
	parent->fBar = new QE_ScrollBar(kLength, false, kMessage, 0);
	parent->AddChild(parent->fBar);
	PressAt(150);
	EXPECT_EQ(nullptr, parent->fBar);
	EXPECT_EQ(1, parent->fReceived);
	EXPECT_EQ(0, fWindow->CountTimers());
	ReleaseAt(150);
}

// --- dragging the thumb ---

TEST_F(ScrollBar, ThumbFollowsEveryMoveAndSendsEachTime)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(20);	// the thumb covers 16..47
	EXPECT_EQ(SCROLL_PART_THUMB, bar->PressedPart());
	EXPECT_EQ(0, bar->Value());
	EXPECT_EQ(0, bar->RepeatTimer());
	EXPECT_TRUE(fRoot->fReceived.empty());

	MoveTo(80);
	EXPECT_EQ(51, bar->Value());
	Move(127, 70);	// far off the bar across the axis: the thumb still follows
	EXPECT_EQ(100, bar->Value());
	MoveTo(-40);
	EXPECT_EQ(0, bar->Value());
	MoveTo(-41);	// the same value, sent all the same
	EXPECT_EQ(4, fRoot->Count(kMessage));
	ReleaseAt(-41);

	MoveTo(100);
	EXPECT_EQ(0, bar->Value());
	EXPECT_EQ(4, fRoot->Count(kMessage));
}

TEST_F(ScrollBar, VerticalThumbFollowsTheY)
{
	QE_ScrollBar* bar = AddBar(true);
	Press(8, 30);
	Move(3, 80);
	EXPECT_EQ(51, bar->Value());
	Release(3, 80);
	EXPECT_EQ(1, fRoot->Count(kMessage));
}

TEST_F(ScrollBar, EmptyRangeDragsToTheMinimum)
{
	QE_ScrollBar* bar = AddBar();
	bar->SetRange(7, 7);
	EXPECT_EQ(Describe(QE_Rect(16, 0, 47, 15)), Describe(bar->ThumbRect()));
	PressAt(30);
	MoveTo(120);
	EXPECT_EQ(7, bar->Value());
	EXPECT_EQ(1, fRoot->Count(kMessage));
	ReleaseAt(120);
}

// --- disabled bars ---

TEST_F(ScrollBar, DisabledBarIgnoresTheMouse)
{
	QE_ScrollBar* bar = AddBar();
	bar->Enable(false);
	PressAt(150);
	EXPECT_EQ(0, bar->Value());
	EXPECT_EQ(0, bar->RepeatTimer());
	EXPECT_EQ(SCROLL_PART_NONE, bar->PressedPart());
	PressAt(20);
	MoveTo(120);
	EXPECT_EQ(0, bar->Value());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(ScrollBar, DisablingAHeldBarStopsTheRepeat)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(150);
	int timer = bar->RepeatTimer();
	ASSERT_NE(0, timer);
	bar->Enable(false);
	EXPECT_EQ(0, bar->RepeatTimer());
	EXPECT_EQ(0, fWindow->CountTimers());
	EXPECT_EQ(SCROLL_PART_NONE, bar->PressedPart());
	fWindow->TimerFired(timer);
	EXPECT_EQ(5, bar->Value());
	EXPECT_EQ(1, fRoot->Count(kMessage));
}

TEST_F(ScrollBar, LeavingTheWindowWhileHeldStopsTheRepeat)
{
	QE_ScrollBar* bar = AddBar();
	PressAt(150);
	ASSERT_EQ(1, fWindow->CountTimers());
	fRoot->RemoveChild(bar);
	EXPECT_EQ(0, fWindow->CountTimers());
	EXPECT_EQ(0, bar->RepeatTimer());
	delete bar;
}

// --- drawing ---

class ScrollBarPixels : public ScrollBar {
protected:
	uint32_t Pixel(int x, int y) { return ScrollFixture::Pixel(fOrigin.x + x, fOrigin.y + y); }

	QE_ScrollBar* AddDrawnBar()
	{
		QE_ScrollBar* bar = Add(new QE_ScrollBar(kLength, false, kMessage, 0), fOrigin.x,
			fOrigin.y);
		fLayer->Draw();
		return bar;
	}

	QE_Point fOrigin{20, 40};
};

TEST_F(ScrollBarPixels, TrackIsAGradientAcrossTheBar)
{
	AddDrawnBar();	// thumb at 16..47
	EXPECT_EQ(Pixel(70, 5), Pixel(120, 5));
	EXPECT_NE(Pixel(70, 3), Pixel(70, 12));
}

TEST_F(ScrollBarPixels, LongEdgesAreOutlinedBetweenTheArrows)
{
	AddDrawnBar();
	for (int x : {16, 70, 143}) {
		EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(x, 0)) << x;
		EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(x, 15)) << x;
	}
}

TEST_F(ScrollBarPixels, ThumbMovesWithTheValueAndHidesWhenDisabled)
{
	QE_ScrollBar* bar = AddDrawnBar();
	uint32_t thumb = Pixel(24, 5);
	uint32_t track = Pixel(120, 5);
	EXPECT_NE(track, thumb);
	bar->SetValue(100);		// thumb at 112..143
	EXPECT_EQ(track, Pixel(24, 5));
	EXPECT_EQ(thumb, Pixel(120, 5));
	bar->Enable(false);
	EXPECT_EQ(track, Pixel(120, 5));
}

TEST_F(ScrollBarPixels, HeldTrackAreaIsFilledUpToTheThumb)
{
	QE_ScrollBar* bar = AddDrawnBar();
	bar->SetValue(100);
	uint32_t track = Pixel(60, 8);
	Press(fOrigin.x + 100, fOrigin.y + 8);	// back track: 80, thumb 93..124
	EXPECT_EQ(80, bar->Value());
	EXPECT_EQ(ColorTo32(ThumbGradient1), Pixel(60, 8));
	EXPECT_EQ(ColorTo32(ThumbGradient1), Pixel(70, 8));
	Move(fOrigin.x + 100, fOrigin.y + 60);	// off the bar: the fill goes
	EXPECT_EQ(track, Pixel(60, 8));
	Release(fOrigin.x + 100, fOrigin.y + 60);
}

TEST_F(ScrollBarPixels, HeldArrowLooksPressedOnlyWhileThePointerIsOnIt)
{
	AddDrawnBar();
	uint32_t normal = Pixel(146, 3);	// the forward arrow's inner half
	Press(fOrigin.x + 150, fOrigin.y + 8);
	uint32_t pressed = Pixel(146, 3);
	EXPECT_NE(normal, pressed);
	Move(fOrigin.x + 150, fOrigin.y + 60);
	EXPECT_EQ(normal, Pixel(146, 3));
	Move(fOrigin.x + 150, fOrigin.y + 8);
	EXPECT_EQ(pressed, Pixel(146, 3));
	Release(fOrigin.x + 150, fOrigin.y + 8);
	EXPECT_EQ(normal, Pixel(146, 3));
}

TEST_F(ScrollBarPixels, ArrowGlyphsGreyOutWhenDisabled)
{
	QE_ScrollBar* bar = AddDrawnBar();
	// Inside the triangles: the back one points left from (5.2, 7.5), the
	// forward one right to (153.8, 7.5).
	EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(8, 7));
	EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(151, 7));
	bar->Enable(false);
	EXPECT_EQ(ColorTo32(DisabledText), Pixel(8, 7));
	EXPECT_EQ(ColorTo32(DisabledText), Pixel(151, 7));
}

}	// namespace

}  // namespace qe_scrollbar_test
