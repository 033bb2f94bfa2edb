// tests/lib_vanu/animchannel_test.cpp: keys, records and index errors shared by
// every channel class, exercised through AnimVal.
#include "lib_vanu/animchannel.h"

#include <climits>
#include <initializer_list>

#include <gtest/gtest.h>

#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "tests/support/prefs_scope.h"
#include "tests/support/script_sink_capture.h"

namespace animchannel_test {

// An index to ask for, the frame expected back and whether a report must appear. A bad index
// answers 0, which is also the right answer for index 0, so only the report tells the two apart.
struct KeyWhenCase { int index; int frame; bool reported; };

class AnimValKeyWhen : public ::testing::TestWithParam<KeyWhenCase> {
protected:
	void SetUp() override
	{
		// A new channel already has a key at frame 0, so the first pass only sets its value. The
		// result is three keys, with ids 0 to 2.
		for (int frame : {0, 12, 24})
			fChannel.SetValue(frame, frame * 0.5f);
	}

	// Declared before the channel, so it is set up first and outlives the channel.
	ScriptSinkCapture fReports;
	AnimVal fChannel;
};

TEST_P(AnimValKeyWhen, AnswersFrameOrReports)
{
	const KeyWhenCase& c = GetParam();
	EXPECT_EQ(c.frame, fChannel.GetKeyWhen(c.index));
	EXPECT_EQ(c.reported, fReports.Contains("AnimChannel:GetKeyWhen - out of range"));
}

// The indices -1 and 3 lie directly outside either end of the valid range 0 to 2.
INSTANTIATE_TEST_SUITE_P(Indices, AnimValKeyWhen, ::testing::Values(
	KeyWhenCase{0, 0, false}, KeyWhenCase{2, 24, false},
	KeyWhenCase{-1, 0, true}, KeyWhenCase{3, 0, true}));

class AnimChannelKeys : public ::testing::Test {
protected:
	void SetUp() override
	{
		fChannel.SetValue(10, 1.0f);
		fChannel.SetValue(20, 2.0f);
	}

	ScriptSinkCapture fReports;
	AnimVal fChannel;	// keys at 0, 10 and 20
};

TEST_F(AnimChannelKeys, BadIdsReportAndReturnTheDefault)
{
	AnimInterp record;
	// 77 is a marker. If the refused call wrote anything to the record, the marker would be lost.
	record.fInterp = 77;
	fChannel.GetKeyInterpByID(3, record);
	EXPECT_EQ(77, record.fInterp);	// left as it was
	// A bad id answers with the default kind, which is smooth here because no scope changes it.
	EXPECT_EQ(INTERP_SMOOTH, fChannel.GetKeyInterpTypeByID(-1));
	fChannel.SetKeyInterpByID(-1, INTERP_STEP, 0, 0);
	fChannel.SetKeyWhen(3, 40);

	EXPECT_TRUE(fReports.Contains("AnimChannel:GetKeyInterpByID - out of range"));
	EXPECT_TRUE(fReports.Contains("AnimChannel:GetKeyInterpTypeByID - out of range"));
	EXPECT_TRUE(fReports.Contains("AnimChannel:SetKeyInterpByID - out of range"));
	EXPECT_TRUE(fReports.Contains("AnimChannel:SetKeyWhen - out of range"));
	// Four bad calls give exactly four reports, one for each. The checks after this show that the
	// two refused setters left the kinds and the last frame alone.
	EXPECT_EQ(4, fReports.Count());
	for (int i = 0; i < 3; i++)
		EXPECT_EQ(INTERP_SMOOTH, fChannel.GetKeyInterpTypeByID(i));
	EXPECT_EQ(20, fChannel.GetKeyWhen(2));
}

TEST_F(AnimChannelKeys, SetKeyWhenRefusesToReachANeighbour)
{
	// Key 1 lies between keys at 0 and 20, so it may move only to frames 1 to 19. Landing on a
	// neighbour would put two keys on one frame, and passing it would break the rising order that
	// lookups by frame rely on.
	fChannel.SetKeyWhen(1, 0);
	fChannel.SetKeyWhen(1, 20);
	fChannel.SetKeyWhen(1, 25);
	EXPECT_EQ(10, fChannel.GetKeyWhen(1));
	EXPECT_EQ(0, fReports.Count());	// refused silently

	fChannel.SetKeyWhen(1, 19);
	EXPECT_EQ(19, fChannel.GetKeyWhen(1));
	fChannel.SetKeyWhen(2, 1000);	// the last key has no upper neighbour
	EXPECT_EQ(1000, fChannel.GetKeyWhen(2));
	// The first key has no lower neighbour, so it may even move to a negative frame.
	fChannel.SetKeyWhen(0, -50);
	EXPECT_EQ(-50, fChannel.GetKeyWhen(0));
}

TEST_F(AnimChannelKeys, RecordsByFrameOnlyWhereAKeyLies)
{
	fChannel.SetKeyInterp(10, INTERP_NOISY, 2.0f, 0.25f);
	// Setting a record never creates a key. HasKey confirms this further down.
	fChannel.SetKeyInterp(11, INTERP_STEP, 0, 0);	// no key: nothing

	AnimInterp record;
	fChannel.GetKeyInterp(10, record);
	EXPECT_EQ(INTERP_NOISY, record.fInterp);
	EXPECT_FLOAT_EQ(2.0f, record.fVal1);
	EXPECT_FLOAT_EQ(0.25f, record.fVal2);
	EXPECT_EQ(INTERP_NOISY, fChannel.GetKeyInterpTypeByID(1));
	EXPECT_FALSE(fChannel.HasKey(11));

	// For a frame without a key, the answer is built from the preference in force at that moment,
	// with the parameters 0.1 and 0.5. A real key keeps the kind stored when it was made, so key
	// 20 still answers smooth.
	DefaultInterpScope scope(INTERP_EASE);	// read at the time of the question
	fChannel.GetKeyInterp(11, record);
	EXPECT_EQ(INTERP_EASE, record.fInterp);
	EXPECT_FLOAT_EQ(0.1f, record.fVal1);
	EXPECT_FLOAT_EQ(0.5f, record.fVal2);
	EXPECT_EQ(INTERP_EASE, fChannel.GetKeyInterpType(11));
	EXPECT_EQ(INTERP_SMOOTH, fChannel.GetKeyInterpType(20));
}

TEST_F(AnimChannelKeys, SetValueOnAKeyKeepsItsRecord)
{
	fChannel.SetKeyInterp(10, INTERP_STEP, 0, 0);
	// Frame 10 already has a key, so only its value is replaced. The step kind set before stays,
	// and the count remains 3.
	fChannel.SetValue(10, 5.0f);
	EXPECT_EQ(INTERP_STEP, fChannel.GetKeyInterpType(10));
	EXPECT_EQ(3, fChannel.CountKeys());
	EXPECT_FLOAT_EQ(5.0f, fChannel.GetValue(10));
}

TEST_F(AnimChannelKeys, NewKeysTakeTheDefaultKindOfTheMoment)
{
	DefaultInterpScope scope(INTERP_STEP);
	fChannel.SetValue(15, 3.0f);
	// A key before the first one becomes id 0 and moves the others up by one. The loop at the end
	// checks the new order. The key at 0 was made before the scope began and stays smooth.
	fChannel.SetValue(-5, 3.0f);	// before the first key
	EXPECT_EQ(INTERP_STEP, fChannel.GetKeyInterpType(15));
	EXPECT_EQ(INTERP_STEP, fChannel.GetKeyInterpType(-5));
	EXPECT_EQ(INTERP_SMOOTH, fChannel.GetKeyInterpType(0));
	const int frames[] = {-5, 0, 10, 15, 20};
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(frames[i], fChannel.GetKeyWhen(i));
}

// A frame and the id of the key expected for it. Ids count the keys in frame order, so with keys
// at 0, 5, 10, 20 and 30, frame 29 belongs to id 3. A frame before the first key answers 0, not an
// error.
struct ClosestCase { int frame; int id; };

class AnimChannelClosest : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(AnimChannelClosest, FindsLastKeyAtOrBefore)
{
	AnimVal channel;
	for (int frame : {5, 10, 20, 30})	// keys at 0, 5, 10, 20, 30
		channel.SetValue(frame, 1.0f);
	EXPECT_EQ(GetParam().id, channel.GetClosestKeyID(GetParam().frame));
}

INSTANTIATE_TEST_SUITE_P(Frames, AnimChannelClosest, ::testing::Values(
	ClosestCase{-10, 0}, ClosestCase{0, 0}, ClosestCase{4, 0}, ClosestCase{5, 1},
	ClosestCase{9, 1}, ClosestCase{10, 2}, ClosestCase{19, 2}, ClosestCase{29, 3},
	ClosestCase{30, 4}, ClosestCase{1000, 4}));

TEST(AnimChannelDelete, NeverRemovesTheLastKey)
{
	AnimVal channel;
	// The channel has a single key here, so the deletion is ignored without any sign and the count
	// stays 1.
	channel.DeleteKey(0);
	EXPECT_EQ(1, channel.CountKeys());

	channel.SetValue(10, 4.0f);
	channel.DeleteKey(5);	// no key there
	EXPECT_EQ(2, channel.CountKeys());
	channel.DeleteKey(0);	// the first key may go: earlier frames take the new first value
	EXPECT_EQ(1, channel.CountKeys());
	EXPECT_FLOAT_EQ(4.0f, channel.GetValue(0));
	EXPECT_FLOAT_EQ(4.0f, channel.GetValue(-100));
}

TEST(AnimChannelClear, KeepsOnlyAFrameZeroKey)
{
	AnimVal channel;
	channel.SetValue(0, 2.0f);
	channel.SetValue(10, 4.0f);
	channel.Clear();
	EXPECT_EQ(1, channel.CountKeys());
	// Only the frame-0 key is left, so its value 2 now holds at frame 10 as well.
	EXPECT_FLOAT_EQ(2.0f, channel.GetValue(10));

	AnimVal late;
	late.SetValue(3, 7.0f);
	// Once frame 0 has no key, Clear has nothing to keep. It leaves the channel without keys, and
	// such a channel answers 0 for any frame asked here.
	late.DeleteKey(0);	// first key now at frame 3
	late.Clear();
	EXPECT_EQ(0, late.CountKeys());
	EXPECT_FLOAT_EQ(0.0f, late.GetValue(3));
	late.Clear();	// no keys: nothing to do
	EXPECT_EQ(0, late.CountKeys());
}

TEST(AnimChannelStore, KeysTheAssignedValueAtTheCurrentFrame)
{
	AnimVal channel;
	// StoreValue writes to the current frame, so the frame has to be chosen before the value is
	// assigned.
	channel.SetWhen(7);
	channel.value = 3.5f;
	EXPECT_FALSE(channel.HasKey(7));	// assigning changes only the cache
	channel.StoreValue();
	EXPECT_TRUE(channel.HasKey(7));
	EXPECT_FLOAT_EQ(3.5f, channel.GetValue(7));
	EXPECT_EQ(7, channel.GetWhen());
}

TEST(AnimChannelStore, AddKeyAwayFromTheCurrentFrameKeysTheCurve)
{
	DefaultInterpScope scope(INTERP_LINEAR);
	AnimVal channel;
	channel.SetValue(10, 10.0f);
	channel.value = 99.0f;	// at frame 0, not used for frame 4
	// Frame 4 is not the current frame, so the key takes the curve's value there, 10 x 4/10 = 4,
	// and ignores the assigned 99.
	channel.AddKey(4);
	EXPECT_FLOAT_EQ(4.0f, channel.GetValue(4));
	// The curve at frame 8 would give 8. Reset keys the value of frame 0 there instead.
	channel.Reset(8);	// the frame-0 value
	EXPECT_FLOAT_EQ(0.0f, channel.GetValue(8));
}

TEST(AnimChannelCapacity, DoublesWhenFull)
{
	AnimVal channel;
	// The storage starts with room for 2 keys, one of which is taken by the key at frame 0. It
	// grows only when a new key finds it full: the third key makes it 4, the fifth 8 and the ninth
	// 16.
	EXPECT_EQ(2, channel.KeyCapacity());
	channel.SetValue(1, 1.0f);
	EXPECT_EQ(2, channel.KeyCapacity());
	channel.SetValue(2, 1.0f);
	EXPECT_EQ(4, channel.KeyCapacity());
	for (int frame = 3; frame < 9; frame++)
		channel.SetValue(frame, 1.0f);
	EXPECT_EQ(9, channel.CountKeys());
	EXPECT_EQ(16, channel.KeyCapacity());
	// A direct call doubles the storage even when it is not full: 9 keys, 16 to 32.
	channel.GrowKeys();
	EXPECT_EQ(32, channel.KeyCapacity());
}

// A frame past a cycle key, the key's own frame, the target the cycle returns to and the frame
// that should be played instead.
struct CycleCase { int frame; int keyFrame; int target; int expected; };

class AnimChannelCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(AnimChannelCycle, MapsIntoTheRepeatedStretch)
{
	// Frame 45 with key 20 and target 10 lies 25 past the key; (25 - 1) rem 10 = 4, and 4 + 10 + 1
	// = 15. A target on or after the key leaves no stretch to repeat, and the answer is the key
	// frame itself.
	const CycleCase& c = GetParam();
	EXPECT_EQ(c.expected, AnimChannel::CycleFrame(c.frame, c.keyFrame, c.target));
}

// Period keyFrame - target; frames target + 1 .. keyFrame repeat.
INSTANTIATE_TEST_SUITE_P(Frames, AnimChannelCycle, ::testing::Values(
	CycleCase{21, 20, 10, 11}, CycleCase{30, 20, 10, 20}, CycleCase{31, 20, 10, 11},
	CycleCase{45, 20, 10, 15}, CycleCase{21, 20, 20, 20}, CycleCase{21, 20, 30, 20},
	// (INT_MAX - 21) rem (20 - INT_MIN) + INT_MIN + 1, without overflow.
	CycleCase{INT_MAX, 20, INT_MIN, -21}));

// Keys set out of frame order, past the two a channel holds inside itself, and
// deleted again: frames, records and values must move together.
TEST(AnimChannelKeyStorage, FramesRecordsAndValuesStayTogether)
{
	// The scope has to come before the channels: they make their frame-0 key on construction, and
	// the first check expects that key to be linear.
	DefaultInterpScope scope(INTERP_LINEAR);
	AnimVal channel;
	AnimString text;
	for (int frame : {30, 10, 20, 5, 25}) {
		channel.SetValue(frame, frame * 0.5f);
		channel.SetKeyInterp(frame, INTERP_STEP, float(frame), 0.0f);
		text.SetValue(frame, QE_String("t").AppendInt(frame));
	}
	struct Expected { int frame; float value; int interp; const char* text; };
	// Compares both channels with one list, by id for the frames and records and by frame for the
	// values. A failed ASSERT inside the lambda leaves only the lambda, so the test continues with
	// its next step.
	auto check = [&](std::initializer_list<Expected> keys) {
		ASSERT_EQ(int(keys.size()), channel.CountKeys());
		ASSERT_EQ(int(keys.size()), text.CountKeys());
		int id = 0;
		for (const Expected& key : keys) {
			EXPECT_EQ(key.frame, channel.GetKeyWhen(id)) << id;
			EXPECT_FLOAT_EQ(key.value, channel.GetValue(key.frame)) << id;
			AnimInterp record;
			channel.GetKeyInterpByID(id, record);
			EXPECT_EQ(key.interp, record.fInterp) << id;
			EXPECT_STREQ(key.text, text.GetValue(key.frame)) << id;
			id++;
		}
	};
	check({{0, 0.0f, INTERP_LINEAR, ""}, {5, 2.5f, INTERP_STEP, "t5"},
		{10, 5.0f, INTERP_STEP, "t10"}, {20, 10.0f, INTERP_STEP, "t20"},
		{25, 12.5f, INTERP_STEP, "t25"}, {30, 15.0f, INTERP_STEP, "t30"}});
	// These are a middle key, the first key and the last key, so the remaining ones have to close
	// up in each of the three ways.
	for (int frame : {10, 0, 30}) {
		channel.DeleteKey(frame);
		text.DeleteKey(frame);
	}
	check({{5, 2.5f, INTERP_STEP, "t5"}, {20, 10.0f, INTERP_STEP, "t20"},
		{25, 12.5f, INTERP_STEP, "t25"}});
	channel.SetValue(22, 1.0f);	// into the middle of keys held outside the channel
	text.SetValue(22, QE_String("t22"));
	// The key at 22 takes the linear kind from the scope, while its neighbours keep their step
	// records. A record left behind during the insertion would show up here.
	check({{5, 2.5f, INTERP_STEP, "t5"}, {20, 10.0f, INTERP_STEP, "t20"},
		{22, 1.0f, INTERP_LINEAR, "t22"}, {25, 12.5f, INTERP_STEP, "t25"}});
}

}  // namespace animchannel_test
