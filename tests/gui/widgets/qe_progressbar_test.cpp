#include "gui/widgets/qe_progressbar.h"

#include <gtest/gtest.h>

#include "core/qe_colorvector.h"
#include "gui/qe_wnd.h"
#include "platform/host_clock.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_progressbar_test {

namespace {

uint32_t sTicks = 0;

uint32_t
TestTicks()
{
	return sTicks;
}

// The colour that a row of a vertical gradient over rows rows takes.
uint32_t
GradientRow(const rgb_color& first, const rgb_color& second, int row, int rows)
{
	float s = float(row) / float(rows - 1);
	QE_ColorVector mixed = QE_ColorVector(first) * (1.0f - s) + QE_ColorVector(second) * s;
	mixed.a = 1.0f;
	return mixed.AsARGB();
}

uint32_t
Mix(const rgb_color& one, const rgb_color& two, float d)
{
	return (QE_ColorVector(one) * d + QE_ColorVector(two) * (1.0f - d)).AsARGB();
}

class ProgressBar : public WidgetFixture {};

TEST_F(ProgressBar, IsOneLineHighAndStartsAtTheFirstBackground)
{
	QE_ProgressBar bar(101, FOLLOW_LEFT | FOLLOW_TOP);
	EXPECT_EQ(101, bar.Size().x);
	EXPECT_EQ(18, bar.Size().y);
	EXPECT_EQ(0.0f, bar.Fraction());
	EXPECT_EQ(Packed(ProgressBackground1), Packed(bar.PulseColor()));
}

struct DoneCase {
	float fraction;
	int lastDone;	// the last column of the middle row covered by the done part; -1 none
};

class ProgressBarDone : public ProgressBar, public ::testing::WithParamInterface<DoneCase> {};

// The middle row of a 101-pixel bar, read across the inside of the clip.
TEST_P(ProgressBarDone, DonePartEndsWhereTheFractionSays)
{
	const DoneCase& c = GetParam();
	QE_ProgressBar* bar = Add(new QE_ProgressBar(101, FOLLOW_LEFT | FOLLOW_TOP), 0, 0);
	bar->SetFraction(c.fraction);
	fLayer.Draw();
	const int middle = 9;
	uint32_t gradient = GradientRow(ProgressGradient1, ProgressGradient2, middle, 18);
	uint32_t pulse = Packed(ProgressBackground1);
	int last = -1;
	for (int x = 2; x <= 98; x++) {
		uint32_t pixel = Pixel(x, middle);
		if (!NearColor(pixel, pulse, 4))
			last = x;
		else
			EXPECT_EQ(pulse, pixel) << "x " << x;
	}
	EXPECT_EQ(c.lastDone, last);
	if (c.lastDone > 10) {
		EXPECT_TRUE(NearColor(gradient, Pixel(c.lastDone / 2, middle))) << std::hex
			<< Pixel(c.lastDone / 2, middle);
	}
}

INSTANTIATE_TEST_SUITE_P(Fractions, ProgressBarDone, ::testing::Values(
	DoneCase{0.5f, 50},		// 0 + 100 x 0.5; its outline stands on column 50
	DoneCase{0.255f, 26},	// 25.5 rounds away from zero
	DoneCase{1.3f, 98},		// all of it, up to the clip
	DoneCase{0.0f, -1},
	DoneCase{-0.2f, -1}));

class ProgressBarPulse : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		sTicks = 50000;
		HostSetTickSource(TestTicks);
		fWindow = new QE_Wnd("Progress", QE_Rect(0, 0, 199, 59), false, WND_APPLICATION,
			nullptr);
		fLayer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		fLayer->ResizeTo(200, 60);
		fBar = new QE_ProgressBar(120, FOLLOW_LEFT | FOLLOW_TOP);
		fLayer->AddView(fBar);
		fWindow->AddLayer(fLayer);
	}

	void TearDown() override
	{
		fWindow->Destroy();
		HostSetTickSource(nullptr);
		DeleteToolkitFonts();
	}

	QE_Wnd* fWindow = nullptr;	// deleted by Destroy
	QE_Layer* fLayer = nullptr;	// owned by the window
	QE_ProgressBar* fBar = nullptr;	// owned by the layer
};

struct PulseCase {
	uint32_t milliseconds;	// since the animation started
	float weight;			// of ProgressBackground1 against ProgressBackground2
};

class ProgressBarPulseAt : public ProgressBarPulse,
	public ::testing::WithParamInterface<PulseCase> {};

// A triangle wave of two seconds: the second colour at 0 s, the first at 1 s.
TEST_P(ProgressBarPulseAt, BackgroundFollowsTheClock)
{
	const PulseCase& c = GetParam();
	ASSERT_TRUE(fBar->IsAnimating());	// started by attaching
	sTicks += c.milliseconds;
	fBar->Dispatch(MSG_ANIMATION_TICK);
	uint32_t expected = Mix(ProgressBackground1, ProgressBackground2, c.weight);
	EXPECT_EQ(expected, Packed(fBar->PulseColor()));
	// Drawn at once: the background right of the (empty) done part.
	EXPECT_EQ(expected, BufferPixel(fLayer, 60, 9));
}

INSTANTIATE_TEST_SUITE_P(Seconds, ProgressBarPulseAt, ::testing::Values(
	PulseCase{0, 0.0f}, PulseCase{500, 0.5f}, PulseCase{1000, 1.0f},
	PulseCase{1500, 0.5f}, PulseCase{2000, 0.0f}, PulseCase{2250, 0.25f},
	PulseCase{3000, 1.0f}));

TEST_F(ProgressBarPulse, RunsAtThirtyFramesASecondOnlyWhileAttached)
{
	EXPECT_EQ(1, fWindow->CountTimers());
	fWindow->RemoveLayer(fLayer);
	EXPECT_FALSE(fBar->IsAnimating());
	EXPECT_EQ(0, fWindow->CountTimers());
	fWindow->AddLayer(fLayer);
	EXPECT_TRUE(fBar->IsAnimating());
}

TEST_F(ProgressBarPulse, NewFractionShowsAtTheNextFrame)
{
	fBar->Dispatch(MSG_ANIMATION_TICK);
	uint32_t before = BufferPixel(fLayer, 30, 9);
	fBar->SetFraction(0.5f);
	EXPECT_EQ(before, BufferPixel(fLayer, 30, 9));
	fBar->Dispatch(MSG_ANIMATION_TICK);
	EXPECT_NE(before, BufferPixel(fLayer, 30, 9));
}

}	// namespace

}  // namespace qe_progressbar_test
