// tests/core/qe_stopwatch_test.cpp
#include "core/qe_stopwatch.h"

#include <gtest/gtest.h>

#include "platform/host_clock.h"

namespace qe_stopwatch_test {

namespace {

// The time in milliseconds that the fake source reports. It stands at namespace scope because the
// source is a plain function, and it outlives each test, so every test sets it before it starts
// the watch.
uint32_t sFakeTicks = 0;

uint32_t
FakeTicks()
{
	return sFakeTicks;
}

class StopwatchTest : public ::testing::Test {
protected:
	void SetUp() override { HostSetTickSource(FakeTicks); }
	// The host clock test below waits for HostTickCount to move; with the frozen fake still in
	// place its loops would not end.
	void TearDown() override { HostSetTickSource(nullptr); }

	QE_Stopwatch fWatch;
};

TEST_F(StopwatchTest, NewStopwatchIsStoppedAtZero)
{
	// A clock away from zero shows that the 0 comes from the watch and not from the tick count.
	sFakeTicks = 5000;
	EXPECT_FALSE(fWatch.IsRunning());
	EXPECT_EQ(0.0f, fWatch.Seconds());
}

TEST_F(StopwatchTest, RunningReadsGrowAndStopFreezesThem)
{
	sFakeTicks = 1000;
	fWatch.Start();
	EXPECT_TRUE(fWatch.IsRunning());
	EXPECT_EQ(0.0f, fWatch.Seconds());
	sFakeTicks = 1500;
	EXPECT_FLOAT_EQ(0.5f, fWatch.Seconds());
	sFakeTicks = 2250;
	EXPECT_FLOAT_EQ(1.25f, fWatch.Seconds());
	fWatch.Stop();
	EXPECT_FALSE(fWatch.IsRunning());
	sFakeTicks = 9000;
	EXPECT_FLOAT_EQ(1.25f, fWatch.Seconds());
	EXPECT_FLOAT_EQ(1.25f, fWatch.Seconds());
}

TEST_F(StopwatchTest, StartAgainResetsTheElapsedTime)
{
	sFakeTicks = 0;
	fWatch.Start();
	sFakeTicks = 3000;
	fWatch.Stop();
	// The second Start drops the first run's 3000 ms: ten ticks later the reading is 0.01 and not
	// 3.01.
	fWatch.Start();
	EXPECT_EQ(0.0f, fWatch.Seconds());
	sFakeTicks = 3010;
	EXPECT_FLOAT_EQ(0.01f, fWatch.Seconds());
}

TEST_F(StopwatchTest, TickCountWrapIsHarmless)
{
	sFakeTicks = 0xFFFFFFFFu - 99;	// 100 ms before the wrap
	fWatch.Start();
	// The unsigned difference wraps along with the counter: 100 ms up to zero and 150 after it
	// make 250 ms.
	sFakeTicks = 150;
	EXPECT_FLOAT_EQ(0.25f, fWatch.Seconds());
}

TEST(StopwatchHostClock, ReadsGrowWhileRunning)
{
	QE_Stopwatch watch;
	watch.Start();
	float first = watch.Seconds();
	uint32_t startTick = HostTickCount();
	// Subtracting first keeps the wait right even if the host's counter wraps meanwhile.
	while (HostTickCount() - startTick < 5) {
	}
	float later = watch.Seconds();
	EXPECT_GT(later, first);
	EXPECT_LT(later, 2.0f);
	watch.Stop();
	float stopped = watch.Seconds();
	uint32_t stopTick = HostTickCount();
	while (HostTickCount() - stopTick < 3) {
	}
	EXPECT_EQ(stopped, watch.Seconds());
}

}	// namespace

}  // namespace qe_stopwatch_test
