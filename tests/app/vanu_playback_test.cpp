// tests/app/vanu_playback_test.cpp: the transport, the playback tick with its
// pacing, frame skipping and sound resynchronisation, and the frame change,
// on a clock and a sleep the tests drive.
#include "app/vanu_playback.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/statusbarview.h"
#include "app/vanu_docview.h"
#include "app/vanu_preferences.h"
#include "core/soundplayer.h"
#include "gui/widgets/qe_button.h"
#include "platform/host_clock.h"
#include "tests/support/docview_commands.h"
#include "tests/support/sound_files.h"

namespace vanu_playback_test {
namespace {

using namespace vanu_docview_commands_support;

// --- The pacing rules ---

struct RateCase {
	float fps;
	float interval;		// seconds
	int resync;			// frames between sound resynchronisations
};

class PacingRules : public ::testing::TestWithParam<RateCase> {};

TEST_P(PacingRules, TimerIntervalAndResyncPeriod)
{
	const RateCase& c = GetParam();
	EXPECT_FLOAT_EQ(c.interval, PlaybackTimerInterval(c.fps));
	EXPECT_EQ(c.resync, SoundResyncPeriod(c.fps));
}

INSTANTIATE_TEST_SUITE_P(Rates, PacingRules, ::testing::Values(
	RateCase{24.0f, 0.5f / 24.0f, 12},
	RateCase{30.0f, 0.5f / 30.0f, 15},
	RateCase{12.0f, 0.5f / 12.0f, 6},
	RateCase{11.0f, 1.0f / 11.0f, 6},	// 5.5 rounds away from zero
	RateCase{10.0f, 0.1f, 5},
	RateCase{1.0f, 1.0f, 1},			// 0.5 rounds to 1
	RateCase{0.0f, 1.0f, 1},			// a broken rate plays as 1 fps
	RateCase{-25.0f, 1.0f, 1}));

struct SpareCase {
	float fps;
	float elapsed;	// seconds the tick took
	int spare;		// milliseconds
	int skip;		// frames to skip when the spare is not positive
};

class SpareTime : public ::testing::TestWithParam<SpareCase> {};

TEST_P(SpareTime, OverrunsBecomeFramesToSkip)
{
	const SpareCase& c = GetParam();
	EXPECT_EQ(c.spare, SpareMilliseconds(c.fps, c.elapsed));
	if (c.spare <= 0) {
		EXPECT_EQ(c.skip, FramesToSkip(c.spare, c.fps));
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, SpareTime, ::testing::Values(
	SpareCase{30.0f, 0.100f, -66, 2},	// 0.066 x 30 = 1.98
	SpareCase{24.0f, 0.010f, 31, 0},
	SpareCase{24.0f, 0.200f, -158, 4},	// 3.79
	SpareCase{30.0f, 0.040f, -6, 0},	// 0.18 rounds down
	SpareCase{10.0f, 0.100f, 0, 0},
	SpareCase{0.0f, 1.500f, -500, 1}));	// rate 0 counts as 1

// --- The document view on a driven clock ---

uint32_t sNow = 0;
std::vector<int> sSleeps;

uint32_t
Now()
{
	return sNow;
}

void
Sleep(int milliseconds)
{
	sSleeps.push_back(milliseconds);
	if (milliseconds > 0)
		sNow += uint32_t(milliseconds);
}

class PlaybackTest : public DocViewCommandsTest {
protected:
	void SetUp() override
	{
		DocViewCommandsTest::SetUp();
		if (IsSkipped())
			return;
		sNow = 1000;
		sSleeps.clear();
		HostSetTickSource(Now);
		HostSetSleepHook(Sleep);
		// Drawing a frame takes fDrawMs of the clock.
		fPanelHost.fOnTimelineFrame = [this](int) { sNow += uint32_t(fDrawMs); };
		fDoc.SetFps(24.0f);
		fDoc.SetStartFrame(1);
		fDoc.SetEndFrame(48);
	}

	void TearDown() override
	{
		HostSetTickSource(nullptr);
		HostSetSleepHook(nullptr);
		DocViewCommandsTest::TearDown();
	}

	void PlayFrom(int frame)
	{
		Open();
		fDoc.SetCurFrame(frame);
		Send(1103);
		ASSERT_TRUE(fDocView->IsPlaying());
	}

	void Tick()
	{
		sSleeps.clear();
		Send(1106);
	}

	std::string RightText() const { return fDocView->StatusBar()->RightText().CStr(); }

	int fDrawMs = 0;
};

TEST_F(PlaybackTest, PlayStartsATimerAndStopRemovesIt)
{
	Open();
	int timers = fWindow->CountTimers();
	Send(1103);
	EXPECT_TRUE(fDocView->IsPlaying());
	EXPECT_NE(0, fDocView->PlayTimer());
	EXPECT_EQ(timers + 1, fWindow->CountTimers());
	// The transport while playing: Rewind, Stop and Jump To End.
	const bool playing[] = {true, false, true, false, false, true};
	for (int i = 0; i < 6; i++)
		EXPECT_EQ(playing[i], fDocView->TransportButton(i)->IsEnabled()) << "button " << i;
	Send(1103);		// a second Play changes nothing
	EXPECT_EQ(timers + 1, fWindow->CountTimers());
	Send(1102);
	EXPECT_FALSE(fDocView->IsPlaying());
	EXPECT_EQ(timers, fWindow->CountTimers());
	EXPECT_EQ(0, fDocView->PlayTimer());
}

TEST_F(PlaybackTest, TheFirstTickFromFrameZeroGoesToTheStartAndRefreshesThePanels)
{
	fDoc.SetStartFrame(5);
	PlayFrom(0);
	Tick();
	EXPECT_EQ(5, fDoc.CurFrame());
	EXPECT_TRUE(fWindow->Received(1006));
	Tick();
	EXPECT_EQ(6, fDoc.CurFrame());
	EXPECT_FALSE(fWindow->Received(1006));
}

struct RangeCase {
	const char* name;
	int from;
	int rangeStart;	// the timeline's markers, -1 for none
	int rangeEnd;
	int expected;	// the frame after one tick
};

class PlaybackRange : public PlaybackTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PlaybackRange, OneTick)
{
	const RangeCase& c = GetParam();
	fPanelHost.fPlayStart = c.rangeStart;
	fPanelHost.fPlayEnd = c.rangeEnd;
	PlayFrom(c.from);
	Tick();
	EXPECT_EQ(c.expected, fDoc.CurFrame());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaybackRange, ::testing::Values(
	RangeCase{"AfterTheRangeJumpsToItsStart", 25, 10, 20, 10},
	RangeCase{"BeforeTheRangeJumpsToItsStart", 3, 10, 20, 10},
	RangeCase{"InsideTheRangeAdvances", 12, 10, 20, 13},
	RangeCase{"AtTheRangeEndWraps", 20, 10, 20, 10},
	RangeCase{"AnEndAloneLoopsFromTheDocumentStart", 5, -1, 5, 1},
	RangeCase{"AStartAloneLoopsToTheDocumentEnd", 48, 30, -1, 30},
	RangeCase{"NoRangeWrapsAtTheDocumentEnd", 48, -1, -1, 1},
	RangeCase{"NoRangeAdvances", 7, -1, -1, 8}),
	[](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST_F(PlaybackTest, AnActionBeingEditedLoopsOverItsKeys)
{
	fLayer->ActivatePose("walk", true);	// no keys yet: its end counts as 1
	PlayFrom(1);
	Tick();
	EXPECT_EQ(1, fDoc.CurFrame());
	// The timeline's range end still wins.
	fPanelHost.fPlayEnd = 3;
	Tick();
	EXPECT_EQ(2, fDoc.CurFrame());
}

struct PaceCase {
	const char* name;
	float fps;
	int drawMs;
	bool skipping;
	int sleep;		// the sleep of the tick, 0 for none
	int toSkip;		// frames to skip after it
	int nextStep;	// frames the following tick advances
};

class PlaybackPace : public PlaybackTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PlaybackPace, SleepOrSkip)
{
	const PaceCase& c = GetParam();
	fDoc.SetFps(c.fps);
	fDoc.SetEndFrame(100);
	ViewOptions().fAllowFrameSkipping = c.skipping;
	fDrawMs = c.drawMs;
	PlayFrom(10);
	Tick();
	ASSERT_EQ(11, fDoc.CurFrame());
	if (c.sleep > 0)
		EXPECT_EQ(std::vector<int>({c.sleep}), sSleeps);
	else
		EXPECT_TRUE(sSleeps.empty());
	EXPECT_EQ(c.toSkip, fDocView->FramesToSkip());
	Tick();
	EXPECT_EQ(11 + c.nextStep, fDoc.CurFrame());
	EXPECT_EQ(c.skipping ? 2 + c.toSkip : 2, fDocView->FramesPlayed());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaybackPace, ::testing::Values(
	PaceCase{"FastDrawingSleepsTheRestOfTheFrame", 24.0f, 10, false, 31, 0, 1},
	PaceCase{"SlowDrawingWithSkippingJumps", 30.0f, 100, true, 0, 2, 3},
	PaceCase{"SlowDrawingWithoutSkippingStepsByOne", 30.0f, 100, false, 0, 2, 1},
	PaceCase{"AtTenFpsNoTickSleeps", 10.0f, 10, false, 0, 0, 1},
	PaceCase{"AZeroRatePlaysAsOneFps", 0.0f, 10, false, 0, 0, 1}),
	[](const ::testing::TestParamInfo<PaceCase>& info) { return info.param.name; });

TEST_F(PlaybackTest, StatusShowsTheMeasuredRateWhilePlayingAndTheFrameAfterStop)
{
	fDrawMs = 50;	// 24 fps asked, 20 frames a second drawn
	PlayFrom(1);
	for (int i = 0; i < 5; i++)
		Tick();
	EXPECT_NEAR(20.0f, fDocView->MeasuredFps(), 0.01f);
	Tick();
	EXPECT_EQ("20 fps", RightText());
	int frame = fDoc.CurFrame();
	Send(1102);
	EXPECT_EQ("Frame: " + std::to_string(frame), RightText());
	// Stopped, the frame change measures its own drawing.
	EXPECT_NEAR(20.0f, fDocView->MeasuredFps(), 0.01f);
	// The Timeline window followed: playing frames, then the stopped one.
	ASSERT_FALSE(fPanelHost.fTimelineFrames.empty());
	EXPECT_EQ(-1 - frame, fPanelHost.fTimelineFrames.back());
	EXPECT_EQ(frame, fPanelHost.fTimelineFrames[fPanelHost.fTimelineFrames.size() - 2]);
}

struct StepCase {
	const char* name;
	int what;
	int from;
	int expected;
	bool refresh;	// 1006 follows
};

class TransportStep : public PlaybackTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TransportStep, MovesTheFrame)
{
	const StepCase& c = GetParam();
	Open();
	fDoc.SetCurFrame(c.from);
	Send(c.what);
	EXPECT_EQ(c.expected, fDoc.CurFrame());
	EXPECT_EQ(c.refresh, fWindow->Received(1006));
	EXPECT_EQ("Frame: " + std::to_string(c.expected), RightText());
}

INSTANTIATE_TEST_SUITE_P(Cases, TransportStep, ::testing::Values(
	StepCase{"StepBackAtZeroDoesNothing", 1101, 0, 0, false},
	StepCase{"StepBackToZeroRefreshes", 1101, 1, 0, true},
	StepCase{"StepBack", 1101, 9, 8, false},
	StepCase{"StepForwardPastTheEnd", 1104, 48, 49, false},
	StepCase{"StepForwardToOneRefreshes", 1104, 0, 1, true},
	StepCase{"Rewind", 1100, 30, 0, true},
	StepCase{"JumpToEnd", 1105, 3, 48, true}),
	[](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST_F(PlaybackTest, AStepWhilePlayingStopsFirst)
{
	PlayFrom(10);
	Send(1104);
	EXPECT_FALSE(fDocView->IsPlaying());
	EXPECT_EQ(11, fDoc.CurFrame());
}

TEST_F(PlaybackTest, WithoutADocumentTheTransportDoesNothing)
{
	for (int what : {1100, 1101, 1103, 1104, 1105, 1106, 1004}) {
		Send(what);
		EXPECT_FALSE(fDocView->IsPlaying()) << what;
		EXPECT_EQ(0, fDocView->PlayTimer()) << what;
	}
}

// --- The soundtrack along ---

class PlaybackSoundTest : public PlaybackTest {
protected:
	void SetUp() override
	{
		PlaybackTest::SetUp();
		if (IsSkipped())
			return;
		fPath = fHome.Root() + "/tone.wav";
		WriteFloatWav(fPath, 8000, 1, std::vector<float>(8000 * 4, 0.25f));
		fDoc.SetSoundtrack(fPath.c_str());
	}

	SoundPlayer* Player() const { return fDocView->SoundtrackPlayer(); }
	int SampleAt(int frame) const { return Player()->SampleIndex(float(frame - 1) / 24.0f); }

	std::string fPath;
};

struct ResyncCase {
	const char* name;
	bool skipping;
	bool muted;
	float rate;			// after the resync point
	int seeks;			// 1: the position follows the frame; 0: left at the start;
						// 2: moved by the last resync (skipped frames may jump a point)
};

class SoundResync : public PlaybackSoundTest, public ::testing::WithParamInterface<ResyncCase> {};

// At 24 fps drawn at 12.5 frames a second (80 ms a frame) the sound catches
// up every 12 frames: slowed to the measured rate, or kept at normal speed
// when frames are skipped instead.
TEST_P(SoundResync, AtTheResyncPoint)
{
	const ResyncCase& c = GetParam();
	ViewOptions().fAllowFrameSkipping = c.skipping;
	ViewOptions().fMuteSoundtrack = c.muted;
	fDrawMs = 80;
	PlayFrom(1);
	ASSERT_NE(nullptr, Player());
	EXPECT_FLOAT_EQ(1.0f, Player()->Rate());
	EXPECT_EQ(0, Player()->Position());
	// Until the resync point the position is left to the audio thread.
	int frames = 0;
	while (fDocView->FramesPlayed() < 12 && frames++ < 20)
		Tick();
	int before = fDoc.CurFrame();
	Tick();
	ASSERT_NE(before, fDoc.CurFrame());
	EXPECT_NEAR(c.rate, Player()->Rate(), 0.001f);
	if (c.seeks == 1)
		EXPECT_EQ(SampleAt(fDoc.CurFrame()), Player()->Position());
	else if (c.seeks == 0)
		EXPECT_EQ(0, Player()->Position());
	else
		EXPECT_GT(Player()->Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundResync, ::testing::Values(
	ResyncCase{"SlowedToTheMeasuredRate", false, false, 12.5f / 24.0f, 1},
	ResyncCase{"NormalSpeedWhenSkipping", true, false, 1.0f, 2},
	ResyncCase{"MutedLeavesThePlayerAlone", false, true, 1.0f, 0}),
	[](const ::testing::TestParamInfo<ResyncCase>& info) { return info.param.name; });

TEST_F(PlaybackSoundTest, PlayStartsTheSoundAtTheCurrentFrame)
{
	PlayFrom(13);
	ASSERT_NE(nullptr, Player());
	EXPECT_EQ(SampleAt(13), Player()->Position());
}

TEST_F(PlaybackSoundTest, MutingStopsTheSoundAndUnmutingRestartsItUntilTheNextResync)
{
	PlayFrom(13);
	ASSERT_NE(nullptr, Player());
	Send(3209);
	EXPECT_TRUE(ViewOptions().fMuteSoundtrack);
	EXPECT_FALSE(Player()->IsPlaying());
	Tick();		// muted: no resync at frame 1 either
	EXPECT_EQ(SampleAt(13), Player()->Position());
	Send(3209);
	EXPECT_FALSE(ViewOptions().fMuteSoundtrack);
	EXPECT_TRUE(fDocView->IsPlaying());
}

TEST_F(PlaybackSoundTest, StopKeepsThePlayer)
{
	PlayFrom(5);
	SoundPlayer* player = Player();
	Send(1102);
	EXPECT_EQ(player, Player());
	EXPECT_FALSE(player->IsPlaying());
}

}	// namespace
}	// namespace vanu_playback_test
