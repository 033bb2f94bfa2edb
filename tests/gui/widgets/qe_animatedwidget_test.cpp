/*
 * Runs an animated widget inside a layer of a real window, with a tick counter the tests move by
 * hand in place of the host clock. A test puts a probe widget in the layer, attaches the layer to
 * the window and starts the animation. It then advances the counter and delivers ticks, through
 * the window's timer or by dispatching the tick message directly. The probe logs its hook calls,
 * and the tests compare that log, the window's timer count and the layer's pixels with what they
 * expect.
 */
#include "gui/widgets/qe_animatedwidget.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "platform/host_clock.h"
#include "tests/support/message_log.h"

namespace qe_animatedwidget_test {

namespace {

// Milliseconds. Time moves only when a test or the probe adds to it, so elapsed times come out
// exact.
uint32_t sTicks = 0;

uint32_t
TestTicks()
{
	return sTicks;
}

struct FrameCall {
	QE_Graphics* graphics;
	int frameNumber;
	float seconds;
	float measuredRate;
};

// Records the hooks; fills each frame with fFrameColor when drawing into its
// frame buffer.
class ProbeAnimation : public QE_AnimatedWidget {
public:
	// The 10 frames per second requested here are the rate the tests expect whenever there is no
	// interval to measure.
	ProbeAnimation(bool autoStart, bool ownFrameBuffer, bool buffered)
		:
		QE_AnimatedWidget(10.0f, autoStart, ownFrameBuffer, buffered, FOLLOW_LEFT | FOLLOW_TOP)
	{
	}

	// Moves the clock while the hook runs. If the start time were taken before the hook, the first
	// frame in the tick test would report 0.75 s instead of 0.25 s.
	void AnimationStarted(QE_Graphics* graphics) override
	{
		fStarted++;
		fStartGraphics = graphics;
		sTicks += 500;	// time spent here is not counted
	}

	void DrawFrame(QE_Graphics* graphics, int frameNumber, float seconds,
		float measuredRate) override
	{
		fFrames.push_back({graphics, frameNumber, seconds, measuredRate});
		// Clearing is opt-in because a widget without a frame buffer of its own is handed the
		// layer's graphics here.
		if (graphics != nullptr && fFrameBufferExpected)
			graphics->ClearToColor(fFrameColor);
	}

	void AnimationStopped(QE_Graphics* /*graphics*/) override { fStopped++; }

	bool fFrameBufferExpected = false;
	rgb_color fFrameColor{255, 0, 0, 255};
	int fStarted = 0;
	int fStopped = 0;
	QE_Graphics* fStartGraphics = nullptr;
	std::vector<FrameCall> fFrames;
};

class AnimatedWidget : public ::testing::Test {
protected:
	// The tick source is installed before the window is made, so nothing in a test runs on the
	// real clock.
	void SetUp() override
	{
		CreateToolkitFonts();
		sTicks = 10000;
		HostSetTickSource(TestTicks);
		fWindow = new QE_Wnd("Animation", QE_Rect(0, 0, 199, 99), false, WND_APPLICATION,
			nullptr);
		fLayer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		fLayer->ResizeTo(200, 100);
	}

	void TearDown() override
	{
		// A layer without a window has no other owner and is deleted here. This has to be decided
		// before Destroy, which takes an attached layer down with the window.
		if (fLayer->Window() == nullptr)
			delete fLayer;
		fWindow->Destroy();
		HostSetTickSource(nullptr);
		DeleteToolkitFonts();
	}

	// Gives the widget its size before it joins the layer, and returns it with its own type so
	// that a test can keep using the probe's fields.
	template <class Widget>
	Widget* Put(Widget* widget, int width = 40, int height = 20)
	{
		widget->ResizeTo(width, height);
		fLayer->AddView(widget);
		return widget;
	}

	void Attach() { fWindow->AddLayer(fLayer); }

	uint32_t LayerPixel(int x, int y) { return BufferPixel(fLayer, x, y); }

	QE_Wnd* fWindow = nullptr;	// deleted by Destroy
	QE_Layer* fLayer = nullptr;	// owned by the window once attached
};

// The layer holds the widget but was never attached, so there is no window to run a timer. The
// start is dropped without calling the hook, and stopping reports that nothing was running.
TEST_F(AnimatedWidget, StartOutsideAWindowDoesNothing)
{
	ProbeAnimation* widget = Put(new ProbeAnimation(false, false, true));
	widget->StartAnimation();
	EXPECT_FALSE(widget->IsAnimating());
	EXPECT_EQ(0, widget->fStarted);
	EXPECT_FALSE(widget->StopAnimation());
}

struct AttachCase {
	bool autoStart;
	bool running;
};

class AnimatedWidgetAttach : public AnimatedWidget,
	public ::testing::WithParamInterface<AttachCase> {};

TEST_P(AnimatedWidgetAttach, StartsByItselfOnlyWithAutoStart)
{
	const AttachCase& c = GetParam();
	ProbeAnimation* widget = Put(new ProbeAnimation(c.autoStart, false, true));
	Attach();
	// The state, the window's timer and the start hook have to agree. A widget that claimed to run
	// without a timer would never get a tick.
	EXPECT_EQ(c.running, widget->IsAnimating());
	EXPECT_EQ(c.running ? 1 : 0, fWindow->CountTimers());
	EXPECT_EQ(c.running ? 1 : 0, widget->fStarted);
}

INSTANTIATE_TEST_SUITE_P(AutoStart, AnimatedWidgetAttach, ::testing::Values(
	AttachCase{true, true}, AttachCase{false, false}));

TEST_F(AnimatedWidget, StartAndStopRunTheHooksOnceAndTheTimer)
{
	ProbeAnimation* widget = Put(new ProbeAnimation(false, false, true));
	Attach();
	widget->StartAnimation();
	widget->StartAnimation();	// already running: nothing more
	EXPECT_TRUE(widget->IsAnimating());
	EXPECT_EQ(1, widget->fStarted);
	EXPECT_EQ(fLayer->Graphics(), widget->fStartGraphics);	// the view's graphics
	EXPECT_EQ(1, fWindow->CountTimers());

	EXPECT_TRUE(widget->StopAnimation());
	EXPECT_FALSE(widget->IsAnimating());
	EXPECT_EQ(1, widget->fStopped);
	EXPECT_EQ(0, fWindow->CountTimers());
	EXPECT_FALSE(widget->StopAnimation());
	EXPECT_EQ(1, widget->fStopped);
}

TEST_F(AnimatedWidget, TicksCountFramesFromZeroAndMeasureTheRate)
{
	ProbeAnimation* widget = Put(new ProbeAnimation(false, false, true));
	Attach();
	widget->StartAnimation();	// the hook adds 500 ms that do not count

	// The start began at 10000 and the hook moved the clock to 10500, so this tick comes at 10750,
	// 0.25 s into the animation.
	sTicks += 250;
	fWindow->TimerFired(1);		// the widget's timer is the window's only one
	ASSERT_EQ(1u, widget->fFrames.size());
	EXPECT_EQ(0, widget->fFrames[0].frameNumber);
	EXPECT_FLOAT_EQ(0.25f, widget->fFrames[0].seconds);
	EXPECT_FLOAT_EQ(10.0f, widget->fFrames[0].measuredRate);	// the requested rate

	// The second tick comes 250 ms after the first, which makes 4 frames per second, although 10
	// were requested.
	sTicks += 250;
	widget->Dispatch(MSG_ANIMATION_TICK);
	ASSERT_EQ(2u, widget->fFrames.size());
	EXPECT_EQ(1, widget->fFrames[1].frameNumber);
	EXPECT_FLOAT_EQ(0.5f, widget->fFrames[1].seconds);
	EXPECT_FLOAT_EQ(1.0f / 0.25f, widget->fFrames[1].measuredRate);

	// A new start counts from 0 again.
	widget->StopAnimation();
	widget->StartAnimation();
	// The start hook added its 500 ms again, and again they are left out: only these 100 ms count.
	sTicks += 100;
	widget->Dispatch(MSG_ANIMATION_TICK);
	EXPECT_EQ(0, widget->fFrames.back().frameNumber);
	EXPECT_FLOAT_EQ(0.1f, widget->fFrames.back().seconds);
}

// The clock stands still between the two ticks, so the measured interval is 0 ms. Dividing by it
// would give an infinite rate; the requested rate is reported instead.
TEST_F(AnimatedWidget, TickInTheFirstMillisecondKeepsTheRateFinite)
{
	ProbeAnimation* widget = Put(new ProbeAnimation(false, false, true));
	Attach();
	widget->StartAnimation();
	widget->Dispatch(MSG_ANIMATION_TICK);
	widget->Dispatch(MSG_ANIMATION_TICK);
	ASSERT_EQ(2u, widget->fFrames.size());
	EXPECT_FLOAT_EQ(10.0f, widget->fFrames[1].measuredRate);
}

TEST_F(AnimatedWidget, DetachingStopsTheAnimation)
{
	ProbeAnimation* widget = Put(new ProbeAnimation(true, false, true));
	Attach();
	ASSERT_TRUE(widget->IsAnimating());
	// Taking the layer out has to stop the timer as well, or the window would go on ticking for a
	// widget it no longer holds.
	fWindow->RemoveLayer(fLayer);
	EXPECT_FALSE(widget->IsAnimating());
	EXPECT_EQ(1, widget->fStopped);
	EXPECT_EQ(0, fWindow->CountTimers());
}

TEST_F(AnimatedWidget, OwnFrameBufferNeverSizedCannotStart)
{
	// Put is bypassed because it would size the widget, and with it the frame buffer.
	ProbeAnimation* widget = new ProbeAnimation(false, true, true);
	fLayer->AddView(widget);	// never resized: the frame buffer stays empty
	Attach();
	widget->StartAnimation();
	EXPECT_FALSE(widget->IsAnimating());
	EXPECT_EQ(0, fWindow->CountTimers());

	// Sizing the widget afterwards is enough to make the same widget startable.
	widget->ResizeTo(30, 10);
	widget->StartAnimation();
	EXPECT_TRUE(widget->IsAnimating());
	ASSERT_NE(nullptr, widget->fStartGraphics);	// a graphics on the frame buffer
	EXPECT_NE(fLayer->Graphics(), widget->fStartGraphics);
	EXPECT_EQ(30, widget->fStartGraphics->Width());
}

struct FrameBufferCase {
	bool buffered;		// also: blend the frame instead of copying it
	uint32_t expected;	// the layer pixel after a tick with a transparent frame
};

class AnimatedWidgetFrameBuffer : public AnimatedWidget,
	public ::testing::WithParamInterface<FrameBufferCase> {};

// A frame of transparent red: composited it leaves the layer as it was,
// copied it replaces the pixels alpha and all.
TEST_P(AnimatedWidgetFrameBuffer, FrameIsPutOnTheWidget)
{
	const FrameBufferCase& c = GetParam();
	ProbeAnimation* widget = Put(new ProbeAnimation(false, true, c.buffered), 30, 10);
	widget->fFrameBufferExpected = true;
	// Alpha 0 with full red tells the two modes apart: blending adds nothing to the layer, while
	// copying writes 0x00FF0000.
	widget->fFrameColor = rgb_color{255, 0, 0, 0};
	widget->MoveTo(20, 20);
	Attach();
	widget->StartAnimation();
	ASSERT_TRUE(widget->IsAnimating());
	widget->Dispatch(MSG_ANIMATION_TICK);
	ASSERT_EQ(1u, widget->fFrames.size());
	ASSERT_NE(nullptr, widget->fFrames[0].graphics);
	EXPECT_NE(fLayer->Graphics(), widget->fFrames[0].graphics);
	// The widget covers x 20 to 49 and y 20 to 29, so (25, 25) lies inside it and (19, 25) is the
	// first column to its left, which has to stay untouched.
	EXPECT_EQ(c.expected, LayerPixel(25, 25));
	EXPECT_EQ(ColorTo32(BackCol), LayerPixel(19, 25));
}

INSTANTIATE_TEST_SUITE_P(BlendOrCopy, AnimatedWidgetFrameBuffer, ::testing::Values(
	FrameBufferCase{true, 0xFFD8D8D8u},		// BackCol shows through
	FrameBufferCase{false, 0x00FF0000u}));

TEST_F(AnimatedWidget, OpaqueFrameShowsInTheLayer)
{
	ProbeAnimation* widget = Put(new ProbeAnimation(false, true, true), 30, 10);
	widget->fFrameBufferExpected = true;
	Attach();
	widget->StartAnimation();
	widget->Dispatch(MSG_ANIMATION_TICK);
	// The 30 x 10 widget sits at the layer's origin: (29, 9) is its last pixel and (30, 9) the
	// first one beyond it.
	EXPECT_EQ(0xFFFF0000u, LayerPixel(29, 9));
	EXPECT_EQ(ColorTo32(BackCol), LayerPixel(30, 9));
}

// With no buffer in between, the frame hook gets the very graphics of the layer, so whatever it
// draws lands there directly.
TEST_F(AnimatedWidget, TickDrawsIntoTheViewWithoutAFrameBuffer)
{
	ProbeAnimation* widget = Put(new ProbeAnimation(false, false, true));
	Attach();
	widget->StartAnimation();
	widget->Dispatch(MSG_ANIMATION_TICK);
	ASSERT_EQ(1u, widget->fFrames.size());
	EXPECT_EQ(fLayer->Graphics(), widget->fFrames[0].graphics);
}

}	// namespace

}  // namespace qe_animatedwidget_test
