// tests/lib_vanu/animtyped_test.cpp: the vector, colour, switch and text
// channels as differences from the float channel.
#include <gtest/gtest.h>

#include "core/qe_noise.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "tests/support/prefs_scope.h"

namespace animtyped_test {

// Each new channel has one key at frame 0, and its value holds at whatever later frame is asked.
// Colour is the special case: GetValue returns floats from 0 to 1, while the cached value holds
// bytes, so the same opaque alpha reads as 1.0 and as 255.
TEST(AnimTypedNew, ZeroValuesAndTypeIds)
{
	AnimVec2 vec2;
	AnimVec3 vec3;
	AnimColor color;
	AnimBool flag;
	AnimString text;
	EXPECT_EQ(CHANNEL_VEC2, vec2.ChannelType());
	EXPECT_EQ(CHANNEL_VEC3, vec3.ChannelType());
	EXPECT_EQ(CHANNEL_COLOR, color.ChannelType());
	EXPECT_EQ(CHANNEL_BOOL, flag.ChannelType());
	EXPECT_EQ(CHANNEL_STRING, text.ChannelType());

	QE_ColorVector black = color.GetValue(37);
	EXPECT_EQ(0.0f, black.r);
	EXPECT_EQ(0.0f, black.g);
	EXPECT_EQ(0.0f, black.b);
	EXPECT_EQ(1.0f, black.a);
	EXPECT_EQ(0, color.value.r);
	EXPECT_EQ(255, color.value.a);
	EXPECT_FALSE(flag.GetValue(5));
	EXPECT_STREQ("", text.GetValue(5));
	EXPECT_EQ(0.0f, vec3.GetValue(9).z);
	EXPECT_EQ(1, text.CountKeys());
}

TEST(AnimVec2, LinearPerComponent)
{
	AnimVec2 channel;
	channel.SetValue(10, QE_Vector2(10, 20));
	// The kind on the key that starts a stretch governs it, so key 0 is changed and key 10 is left
	// alone.
	channel.SetKeyInterp(0, INTERP_LINEAR, 0, 0);
	QE_Vector2 v = channel.GetValue(5);
	EXPECT_FLOAT_EQ(5.0f, v.x);
	EXPECT_FLOAT_EQ(10.0f, v.y);
}

TEST(AnimVec2, SmoothPerComponent)
{
	// Flat ends: frame 2 of 0..10 is 0.104 of the way (see the float channel).
	AnimVec2 channel;
	// With t = 0.2 the smooth curve gives 3 x 0.04 - 2 x 0.008 = 0.104. Multiplied by 10 and -20
	// this is 1.04 and -2.08.
	channel.SetValue(10, QE_Vector2(10, -20));
	QE_Vector2 v = channel.GetValue(2);
	EXPECT_NEAR(1.04f, v.x, 1e-4f);
	EXPECT_NEAR(-2.08f, v.y, 1e-4f);
}

TEST(AnimVec2, NoisyKeysUseFixedDepths)
{
	AnimVec2 channel;
	channel.SetValue(10, QE_Vector2(10, -20));
	// The two keys get different noise settings so that the test can tell whose record is used:
	// key 0's between the keys, key 10's after the last one.
	channel.SetKeyInterp(0, INTERP_NOISY, 2.0f, 0.5f);
	channel.SetKeyInterp(10, INTERP_NOISY, 1.5f, 0.3f);

	QE_Vector2 v = channel.GetValue(2);
	// Noise is added to the smooth value, and that value is also the second coordinate of the
	// noise point. The frame is the first coordinate, and the third is a fixed depth for each
	// component.
	float sx = 1.04f;
	float sy = -2.08f;
	EXPECT_NEAR(sx + ValueNoise(QE_Vector3(2, sx, 6.3456f), 2.0f, 0.5f), v.x, 1e-4f);
	EXPECT_NEAR(sy + ValueNoise(QE_Vector3(2, sy, -3.2345f), 2.0f, 0.5f), v.y, 1e-4f);

	// Frame 13 is past the last key, so the base stays at 10 and -20 while the noise goes on with
	// the frame.
	QE_Vector2 after = channel.GetValue(13);
	EXPECT_NEAR(10.0f + ValueNoise(QE_Vector3(13, 10, 6.3456f), 1.5f, 0.3f), after.x, 1e-4f);
	EXPECT_NEAR(-20.0f + ValueNoise(QE_Vector3(13, -20, -3.2345f), 1.5f, 0.3f), after.y, 1e-4f);
	EXPECT_NE(10.0f, after.x);	// the noise is really there
}

TEST(AnimVec3, NoisyKeysUseFixedDepths)
{
	AnimVec3 channel;
	channel.SetValue(0, QE_Vector3(1, 2, 3));
	channel.SetKeyInterp(0, INTERP_NOISY, 1.0f, 1.0f);
	QE_Vector3 v = channel.GetValue(4);
	// The depths are not those of the two-component channel: x uses 0 here, and 6.3456 and -3.2345
	// move on to y and z.
	EXPECT_NEAR(1.0f + ValueNoise(QE_Vector3(4, 1, 0.0f), 1.0f, 1.0f), v.x, 1e-4f);
	EXPECT_NEAR(2.0f + ValueNoise(QE_Vector3(4, 2, 6.3456f), 1.0f, 1.0f), v.y, 1e-4f);
	EXPECT_NEAR(3.0f + ValueNoise(QE_Vector3(4, 3, -3.2345f), 1.0f, 1.0f), v.z, 1e-4f);
}

TEST(AnimColor, NoiseLeavesAlphaAlone)
{
	AnimColor channel;
	QE_ColorVector start;
	start.Set(0.2f, 0.4f, 0.6f, 0.5f);
	channel.SetValue(0, start);
	channel.SetKeyInterp(0, INTERP_NOISY, 0.3f, 1.0f);
	QE_ColorVector v = channel.GetValue(6);
	// The three colour components use the same depths as x, y and z of a vec3. Alpha is compared
	// exactly, since even the smallest noise on it would be wrong.
	EXPECT_NEAR(0.2f + ValueNoise(QE_Vector3(6, 0.2f, 0.0f), 0.3f, 1.0f), v.r, 1e-5f);
	EXPECT_NEAR(0.4f + ValueNoise(QE_Vector3(6, 0.4f, 6.3456f), 0.3f, 1.0f), v.g, 1e-5f);
	EXPECT_NEAR(0.6f + ValueNoise(QE_Vector3(6, 0.6f, -3.2345f), 0.3f, 1.0f), v.b, 1e-5f);
	EXPECT_EQ(0.5f, v.a);
}

TEST(AnimColor, AlphaInterpolatesWithoutNoise)
{
	AnimColor channel;
	QE_ColorVector end;
	end.Set(1.0f, 1.0f, 1.0f, 0.0f);
	// A new channel starts with alpha 1, so alpha runs from 1 to 0 and is 0.104 of the way down at
	// frame 2. A noisy key therefore still follows the smooth curve underneath.
	channel.SetValue(10, end);
	channel.SetKeyInterp(0, INTERP_NOISY, 0.3f, 1.0f);
	EXPECT_NEAR(1.0f - 0.104f, channel.GetValue(2).a, 1e-4f);	// smooth, from 1 to 0
}

TEST(AnimColor, CachedValueIsRoundedBytes)
{
	AnimColor channel;
	// A byte colour is divided by 255 on its way into the key, so 10 is stored as about 0.0392.
	channel.SetValue(0, MakeColor(10, 20, 30, 40));
	QE_ColorVector v = channel.GetValue(0);
	EXPECT_NEAR(10 / 255.0f, v.r, 1e-6f);
	EXPECT_NEAR(40 / 255.0f, v.a, 1e-6f);
	EXPECT_EQ(20, channel.value.g);

	QE_ColorVector grey;
	grey.Set(0.5f, 0.5f, 0.5f, 1.0f);
	channel.SetValue(0, grey);
	EXPECT_EQ(128, channel.value.r);	// 127.5 rounds away from zero
	// Storing goes through the rounded bytes, so it is not neutral: the key held 0.5 before and
	// holds 128/255, about 0.502, afterwards.
	channel.StoreValue();	// keys the cached bytes back as floats
	EXPECT_NEAR(128 / 255.0f, channel.GetValue(0).r, 1e-6f);
	EXPECT_EQ(1.0f, channel.GetValue(0).a);
}

TEST(AnimColor, CacheClampsNoisyComponents)
{
	AnimColor channel;
	QE_ColorVector white;
	white.Set(1.0f, 1.0f, 1.0f, 1.0f);
	channel.SetValue(0, white);
	// The strength of 50 pushes components far outside 0 to 1. GetValue returns them as they are;
	// only the byte cache is limited to 0 and 255.
	channel.SetKeyInterp(0, INTERP_NOISY, 50.0f, 1.0f);
	int clamped = 0;
	for (int frame = 1; frame < 20; frame++) {
		channel.SetWhen(frame);
		QE_ColorVector v = channel.GetValue(frame);
		if (v.r > 1.0f) {
			EXPECT_EQ(255, channel.value.r);
			clamped++;
		}
		if (v.r < 0.0f) {
			EXPECT_EQ(0, channel.value.r);
			clamped++;
		}
	}
	// Without this the test would also pass if no frame had left the range and neither branch had
	// run.
	EXPECT_GT(clamped, 0);
}

TEST(AnimBool, StepsAtTheKey)
{
	AnimBool channel;
	channel.SetValue(10, true);
	// A linear record does not blend a switch: the value of key 0 holds through frame 9 and
	// changes on frame 10 itself.
	channel.SetKeyInterp(0, INTERP_LINEAR, 0, 0);
	EXPECT_FALSE(channel.GetValue(0));
	EXPECT_FALSE(channel.GetValue(9));
	EXPECT_TRUE(channel.GetValue(10));
	EXPECT_TRUE(channel.GetValue(500));
	channel.SetKeyInterp(10, INTERP_NOISY, 5.0f, 1.0f);	// no noise on switches
	EXPECT_TRUE(channel.GetValue(11));
}

TEST(AnimBool, CyclesAndReferences)
{
	AnimBool channel;
	channel.SetValue(5, true);
	channel.SetValue(10, false);
	channel.SetKeyInterp(10, INTERP_CYCLE, 10.0f, -1.0f);	// frames 1..10 repeat
	// The cycle target is 10 - 10 = 0, so frame 11 maps back to 1, before the key at 5, and frame
	// 16 maps to 6, after it.
	EXPECT_FALSE(channel.GetValue(11));	// frame 1
	EXPECT_TRUE(channel.GetValue(16));	// frame 6

	AnimBool blink;
	blink.ActivateAction("blink");
	blink.SetValue(2, true);
	blink.SetValue(3, false);
	blink.ActivateAction("");
	blink.SetValue(20, false);
	// The first parameter is the action's index, here 0. The key's own frame plays action frame 1,
	// so action frame n falls on mainline frame 19 + n.
	blink.SetKeyInterp(20, INTERP_POSE, 0.0f, -1.0f);
	EXPECT_FALSE(blink.GetValue(20));	// action frame 1
	EXPECT_TRUE(blink.GetValue(21));	// action frame 2
	EXPECT_FALSE(blink.GetValue(40));
	// The action's last key is at its frame 3, which falls on 20 + 3 - 1 = 22.
	EXPECT_EQ(22, blink.Duration());
}

// Keys "A" at 0 and "B" at 10. GetValueSpan fills in the texts on either side of a frame and how
// far the frame lies between them, since texts cannot be blended.
class AnimStringSpan : public ::testing::Test {
protected:
	void SetUp() override
	{
		fChannel.SetValue(0, QE_String("A"));
		fChannel.SetValue(10, QE_String("B"));
		fChannel.SetKeyInterp(0, INTERP_LINEAR, 0, 0);
	}

	void Span(int frame)
	{
		fChannel.GetValueSpan(frame, fBefore, fAfter, fFraction);
	}

	AnimString fChannel;
	QE_String fBefore;
	QE_String fAfter;
	// A fraction from a real span is not negative, so a -1 left here shows that the call wrote
	// nothing.
	float fFraction = -1.0f;
};

TEST_F(AnimStringSpan, BetweenTwoKeys)
{
	Span(5);
	EXPECT_STREQ("A", fBefore.CStr());
	EXPECT_STREQ("B", fAfter.CStr());
	EXPECT_FLOAT_EQ(0.5f, fFraction);
	// GetValue does not round to the nearer text: it stays with "A" up to the last frame before
	// the key.
	EXPECT_STREQ("A", fChannel.GetValue(9));
	EXPECT_STREQ("B", fChannel.GetValue(10));
}

TEST_F(AnimStringSpan, AfterTheLastKey)
{
	Span(12);
	EXPECT_STREQ("B", fBefore.CStr());
	EXPECT_STREQ("B", fAfter.CStr());
	// With no later key both texts are the same and the fraction is 0. The next test reaches the
	// same key through a cycle and gets 1.
	EXPECT_EQ(0.0f, fFraction);
}

TEST_F(AnimStringSpan, AbsoluteCycleLandingOnTheLastKey)
{
	// A second parameter of 12 is an absolute target frame, whereas the -1 in the next test makes
	// the first parameter a relative length. No stretch lies between key 10 and a later target, so
	// each frame after the key plays frame 10.
	fChannel.SetKeyInterp(10, INTERP_CYCLE, 0.0f, 12.0f);	// target after the key: holds
	Span(15);
	EXPECT_STREQ("B", fBefore.CStr());
	EXPECT_STREQ("B", fAfter.CStr());
	EXPECT_EQ(1.0f, fFraction);
}

TEST_F(AnimStringSpan, RelativeCycleBetweenEarlierKeys)
{
	fChannel.SetKeyInterp(10, INTERP_CYCLE, 10.0f, -1.0f);	// frame 14 plays frame 4
	Span(14);
	EXPECT_STREQ("A", fBefore.CStr());
	EXPECT_STREQ("B", fAfter.CStr());
	// The span is looked up for the mapped frame 4, not for 14, which gives 4/10.
	EXPECT_FLOAT_EQ(0.4f, fFraction);
}

TEST_F(AnimStringSpan, PlayingReferenceFindsItsStretch)
{
	// Action texts: frames 1..3 "x", from 4 "y"; referenced at 20, next key 40.
	fChannel.ActivateAction("act");
	fChannel.SetValue(1, QE_String("x"));
	fChannel.SetValue(4, QE_String("y"));
	fChannel.ActivateAction("");
	fChannel.SetValue(20, QE_String("B"));
	fChannel.SetValue(40, QE_String("C"));
	fChannel.SetKeyInterp(20, INTERP_POSE, 0.0f, -1.0f);
	// Frame 21 is action frame 2: "x" runs over frames 20..22, "y" from 23.
	Span(21);
	EXPECT_STREQ("x", fBefore.CStr());
	EXPECT_STREQ("y", fAfter.CStr());
	// The stretch is measured between the action's keys moved onto the mainline, 20 and 23, so the
	// fraction is (21 - 20) / 3.
	EXPECT_FLOAT_EQ(1.0f / 3.0f, fFraction);
	// Frame 30 is action frame 11, past the action's last key, and the text stays "y" until the
	// mainline key at 40.
	EXPECT_STREQ("y", fChannel.GetValue(30));
}

TEST(AnimStringActive, SpanFollowsTheActiveAction)
{
	AnimString channel;
	channel.ActivateAction("a");
	channel.SetValue(0, QE_String("P"));
	channel.SetValue(4, QE_String("Q"));
	// The step kind does not affect the span: frame 1 of 4 still gives 0.25.
	channel.SetKeyInterp(0, INTERP_STEP, 0, 0);
	QE_String before, after;
	float fraction = 0;
	// The action is still active, so the span comes from its keys at 0 and 4. The mainline has no
	// key after frame 0 and could not supply "Q".
	channel.GetValueSpan(1, before, after, fraction);
	EXPECT_STREQ("P", before.CStr());
	EXPECT_STREQ("Q", after.CStr());
	EXPECT_FLOAT_EQ(0.25f, fraction);
}

}  // namespace animtyped_test
