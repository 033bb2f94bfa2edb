// tests/lib_vanu/animval_test.cpp: evaluation of the float channel for every
// interpolation kind, with values worked out by hand from the formulas.
#include "lib_vanu/animval.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/qe_noise.h"
#include "tests/support/prefs_scope.h"
#include "tests/support/script_sink_capture.h"

namespace animval_test {

TEST(AnimValNew, HoldsZeroEverywhere)
{
	AnimVal channel;
	EXPECT_EQ(CHANNEL_VAL, channel.ChannelType());
	EXPECT_EQ(1, channel.CountKeys());
	EXPECT_EQ(0, channel.GetKeyWhen(0));
	EXPECT_EQ(INTERP_SMOOTH, channel.GetKeyInterpTypeByID(0));
	for (int frame : {-100, 0, 1, 50000})
		EXPECT_EQ(0.0f, channel.GetValue(frame));
	EXPECT_GE(channel.NoisePhase(), 0);
	EXPECT_LE(channel.NoisePhase(), 255);
}

TEST(AnimValNew, FirstKeyTakesTheDefaultKind)
{
	DefaultInterpScope scope(INTERP_EASE_OUT);
	AnimVal channel;
	EXPECT_EQ(INTERP_EASE_OUT, channel.GetKeyInterpTypeByID(0));
}

// Keys 0 -> 0 and 10 -> 10; the first key's kind shapes the segment.
struct SegmentCase { const char* label; int kind; int frame; float expected; };

class AnimValSegment : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(AnimValSegment, MatchesTheHandValue)
{
	const SegmentCase& c = GetParam();
	AnimVal channel;
	channel.SetValue(10, 10.0f);
	channel.SetKeyInterp(0, c.kind, 0.0f, 0.0f);
	EXPECT_NEAR(c.expected, channel.GetValue(c.frame), 1e-4f) << c.label;
}

// With s = 3t^2 - 2t^3 and, for smooth, flat tangents at both ends
// (c1 = 0, c2 = 10): at frame 2, t = 0.2, s = 0.104, ease = 10 (3s^2 - 2s^3) =
// 0.3019827 and smooth = 0.008 x 10 + 3 x 0.04 x 0.8 x 10 = 1.04.
INSTANTIATE_TEST_SUITE_P(Kinds, AnimValSegment, ::testing::Values(
	SegmentCase{"linear middle", INTERP_LINEAR, 5, 5.0f},
	SegmentCase{"linear quarter", INTERP_LINEAR, 2, 2.0f},
	SegmentCase{"linear after", INTERP_LINEAR, 25, 10.0f},
	SegmentCase{"linear before", INTERP_LINEAR, -4, 0.0f},
	SegmentCase{"linear on key", INTERP_LINEAR, 10, 10.0f},
	SegmentCase{"smooth middle", INTERP_SMOOTH, 5, 5.0f},
	SegmentCase{"smooth", INTERP_SMOOTH, 2, 1.04f},
	SegmentCase{"smooth late", INTERP_SMOOTH, 8, 10.0f - 1.04f},
	SegmentCase{"ease middle", INTERP_EASE, 5, 5.0f},
	SegmentCase{"ease", INTERP_EASE, 2, 0.3019827f},
	SegmentCase{"step", INTERP_STEP, 9, 0.0f},
	SegmentCase{"step on next key", INTERP_STEP, 10, 10.0f},
	SegmentCase{"ease in", INTERP_EASE_IN, 2, 0.3019827f + (1.04f - 0.3019827f) * 0.104f},
	SegmentCase{"ease out", INTERP_EASE_OUT, 2, 1.04f + (0.3019827f - 1.04f) * 0.104f},
	SegmentCase{"ease in middle", INTERP_EASE_IN, 5, 5.0f},
	SegmentCase{"unknown kind is linear", 42, 3, 3.0f},
	SegmentCase{"negative kind is linear", -1, 7, 7.0f},
	SegmentCase{"noisy without amplitude is smooth", INTERP_NOISY, 2, 1.04f},
	SegmentCase{"reference without action is linear", INTERP_POSE, 4, 4.0f}));

TEST(AnimValSmooth, NeighboursShapeTheTangents)
{
	// Keys -10 -> 20, 0 -> 0, 10 -> 10, 20 -> 30. On the segment 0..10 the first
	// control (-1.667) is clamped to 0 and the second is 10 - 5 = 5: at frame
	// 5, 0.125 x 10 + 3 x 0.125 x 5 = 3.125.
	AnimVal channel;
	channel.SetValue(-10, 20.0f);
	channel.SetValue(10, 10.0f);
	channel.SetValue(20, 30.0f);
	EXPECT_NEAR(3.125f, channel.GetValue(5), 1e-4f);
	for (int frame = 0; frame <= 10; frame++) {
		EXPECT_GE(channel.GetValue(frame), 0.0f);
		EXPECT_LE(channel.GetValue(frame), 10.0f);
	}
}

TEST(AnimValSmooth, CollinearKeysGiveAStraightLine)
{
	// Keys at 0, 10, 20, 30 on v = f: inner segment 10..20 has controls 13.333
	// and 16.667, so frame 15 is 15 and frame 12 is 12.
	AnimVal channel;
	for (int frame : {10, 20, 30})
		channel.SetValue(frame, float(frame));
	EXPECT_NEAR(15.0f, channel.GetValue(15), 1e-4f);
	EXPECT_NEAR(12.0f, channel.GetValue(12), 1e-4f);
}

class AnimValCycle : public ::testing::Test {
protected:
	// Linear keys 0 -> 0 and 10 -> 100, then 20 -> 50 that cycles.
	void SetUp() override
	{
		fChannel.SetValue(10, 100.0f);
		fChannel.SetValue(20, 50.0f);
		fChannel.SetKeyInterp(0, INTERP_LINEAR, 0, 0);
		fChannel.SetKeyInterp(10, INTERP_LINEAR, 0, 0);
	}

	AnimVal fChannel;
};

TEST_F(AnimValCycle, RelativeRepeatsTheLastTenFrames)
{
	fChannel.SetKeyInterp(20, INTERP_CYCLE, 10.0f, -1.0f);
	EXPECT_FLOAT_EQ(95.0f, fChannel.GetValue(21));	// frame 11
	EXPECT_FLOAT_EQ(75.0f, fChannel.GetValue(25));	// frame 15
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(30));	// frame 20
	EXPECT_FLOAT_EQ(95.0f, fChannel.GetValue(31));	// frame 11 again
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(20));	// on the key itself
}

TEST_F(AnimValCycle, AbsoluteRepeatsFromTheTarget)
{
	fChannel.SetKeyInterp(20, INTERP_CYCLE, 0.0f, 5.0f);	// frames 6..20, period 15
	EXPECT_FLOAT_EQ(60.0f, fChannel.GetValue(21));
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(35));
	EXPECT_FLOAT_EQ(60.0f, fChannel.GetValue(36));
}

TEST_F(AnimValCycle, AbsoluteTargetAtOrAfterTheKeyHolds)
{
	for (float target : {20.0f, 25.0f}) {
		fChannel.SetKeyInterp(20, INTERP_CYCLE, 0.0f, target);
		EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(21));
		EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(400));
	}
}

TEST_F(AnimValCycle, BetweenKeysTheSegmentRepeats)
{
	fChannel.SetValue(40, 0.0f);
	fChannel.SetKeyInterp(20, INTERP_CYCLE, 10.0f, -1.0f);
	EXPECT_FLOAT_EQ(95.0f, fChannel.GetValue(21));
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(30));
	EXPECT_FLOAT_EQ(0.0f, fChannel.GetValue(40));
}

TEST_F(AnimValCycle, HugeParametersSaturateInsteadOfOverflowing)
{
	fChannel.SetKeyInterp(20, INTERP_CYCLE, 1e10f, -1.0f);	// back past every frame
	float v = fChannel.GetValue(1000000);
	EXPECT_TRUE(std::isfinite(v));
	fChannel.SetKeyInterp(20, INTERP_CYCLE, -1e10f, -1.0f);	// target far after: hold
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(21));
	fChannel.SetKeyInterp(20, INTERP_CYCLE, 0.0f, 3e9f);
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(21));
	fChannel.SetKeyInterp(20, INTERP_POSE, 1e10f, -1.0f);	// no such action: hold
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(30));
}

TEST(AnimValNoisy, AddsNoiseToTheSmoothCurve)
{
	AnimVal channel;
	channel.SetValue(10, 10.0f);
	channel.SetKeyInterp(0, INTERP_NOISY, 2.0f, 0.5f);
	channel.SetKeyInterp(10, INTERP_NOISY, 3.0f, 0.25f);

	// Between keys: smooth value 1.04 at frame 2, noise at (2, S, phase / S).
	float s = 1.04f;
	float phase = float(channel.NoisePhase());
	float expected = s + ValueNoise(QE_Vector3(2.0f, s, phase / s), 2.0f, 0.5f);
	EXPECT_NEAR(expected, channel.GetValue(2), 1e-4f);

	// After the last key: the last value plus noise with the last key's record.
	float after = 10.0f + ValueNoise(QE_Vector3(14.0f, 10.0f, phase / 10.0f), 3.0f, 0.25f);
	EXPECT_NEAR(after, channel.GetValue(14), 1e-4f);
	EXPECT_FLOAT_EQ(10.0f, channel.GetValue(10));	// on a key: the key value
}

TEST(AnimValNoisy, ZeroValueUsesThePhaseAlone)
{
	AnimVal channel;
	channel.SetKeyInterp(0, INTERP_NOISY, 1.0f, 1.0f);	// the only key, value 0
	float phase = float(channel.NoisePhase());
	EXPECT_NEAR(ValueNoise(QE_Vector3(3.0f, 0.0f, phase), 1.0f, 1.0f), channel.GetValue(3), 1e-5f);
}

TEST(AnimValNoisy, TinyAmplitudeHoldsAfterTheLastKey)
{
	AnimVal channel;
	channel.SetValue(10, 10.0f);
	channel.SetKeyInterp(10, INTERP_NOISY, 5e-7f, 1.0f);
	EXPECT_EQ(10.0f, channel.GetValue(11));
	EXPECT_EQ(10.0f, channel.GetValue(300));
}

TEST(AnimValWhen, SetWhenCachesTheValue)
{
	DefaultInterpScope scope(INTERP_LINEAR);
	AnimVal channel;
	channel.SetValue(10, 10.0f);
	channel.SetWhen(3);
	EXPECT_FLOAT_EQ(3.0f, channel.value);
	channel.SetValue(3, 8.0f);	// at the current frame the cache follows
	EXPECT_FLOAT_EQ(8.0f, channel.value);
	channel.SetValue(5, 1.0f);	// elsewhere it does not
	EXPECT_FLOAT_EQ(8.0f, channel.value);
}

}  // namespace animval_test
