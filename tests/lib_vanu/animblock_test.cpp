// tests/lib_vanu/animblock_test.cpp: the channel text block of every channel
// class: the written form, round trips with actions, and the reader's errors.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "tests/support/stream_helpers.h"

namespace animblock_test {

// Runs a channel's writer into an empty memory stream and hands back the whole text, so tests
// compare it as one string. The stream is indented before Write, which puts the first "[" at that
// depth too: with indent 1 the text begins with a tab. The stream is rewound before RestOf,
// because writing leaves its position at the end. ReadBlock below is the way back, and the
// round-trip test joins the two.
static std::string
WriteBlock(AnimChannel& channel, bool withActions, int indent = 0)
{
	QE_MemoryStream stream;
	stream.Open(0);
	for (int i = 0; i < indent; i++)
		stream.Indent();
	channel.Write(stream, withActions);
	stream.Rewind();
	return RestOf(stream);
}

// Reads the text into the channel; returns the stream's error ("" on success).
static std::string
ReadBlock(AnimChannel& channel, const std::string& text, bool* ok = nullptr)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	// The return value and the stream's message are two separate signals of failure. They are kept
	// apart here so that a test can check that both agree.
	bool result = channel.Read(stream);
	// Tests that look only at the message leave ok out, so it may be null.
	if (ok != nullptr)
		*ok = result;
	return stream.ErrorMessage().CStr();
}

// A key line holds the frame, the kind, the two record parameters and then the value. A new
// channel already has one key at frame 0, with the smooth kind (1), the parameters 0.1 and 0.5,
// and the value 0.
TEST(AnimBlockWrite, NewFloatChannelIsFourLines)
{
	AnimVal channel;
	EXPECT_EQ("\t[\n\t\tkeys 1\n\t\t\t0 1 0.1 0.5 0\n\t]\n", WriteBlock(channel, true, 1));
}

TEST(AnimBlockWrite, ValueForms)
{
	// A new colour is opaque black, so its four components are written as 0 0 0 1.
	AnimColor color;
	EXPECT_EQ("[\n\tkeys 1\n\t\t0 1 0.1 0.5 0 0 0 1\n]\n", WriteBlock(color, false));

	AnimVec2 vec2;
	vec2.SetValue(3, QE_Vector2(1.5f, -2));
	// The kind is written as a number and the parameters as they were set: INTERP_CYCLE with 10
	// and -1 becomes "5 10 -1". The components of the value follow, separated by spaces.
	vec2.SetKeyInterp(3, INTERP_CYCLE, 10, -1);
	EXPECT_EQ("[\n\tkeys 2\n\t\t0 1 0.1 0.5 0 0\n\t\t3 5 10 -1 1.5 -2\n]\n",
		WriteBlock(vec2, false));

	AnimBool flag;
	flag.SetValue(2, true);
	EXPECT_EQ("[\n\tkeys 2\n\t\t0 1 0.1 0.5 false\n\t\t2 1 0.1 0.5 true\n]\n",
		WriteBlock(flag, false));

	AnimString text;
	// The quotes keep a text with a space together as one value. The reader insists on them: an
	// unquoted word is the "string value" error case further down.
	text.SetValue(0, QE_String("left arm"));
	EXPECT_EQ("[\n\tkeys 1\n\t\t0 1 0.1 0.5 \"left arm\"\n]\n", WriteBlock(text, false));
}

TEST(AnimBlockWrite, ActionsOnlyWithMotionAndWhenAsked)
{
	AnimVal channel;
	// Activating a name creates the action with its frame-0 key alone. While no action in the list
	// has a later key, the writer leaves out the whole actions section, even when asked for it.
	channel.ActivateAction("still");	// nothing after frame 0
	channel.ActivateAction("");
	std::string plain = "[\n\tkeys 1\n\t\t0 1 0.1 0.5 0\n]\n";
	EXPECT_EQ(plain, WriteBlock(channel, true));

	// One action with motion is enough to bring the section back, and then the motionless "still"
	// is written as well. The choice is made for the list as a whole, not action by action, so the
	// count is 2.
	channel.ActivateAction("wave");
	channel.SetValue(4, 2.0f);
	channel.ActivateAction("");
	// With the flag off, the section stays out even though "wave" now has motion.
	EXPECT_EQ(plain, WriteBlock(channel, false));
	EXPECT_EQ("[\n\tkeys 1\n\t\t0 1 0.1 0.5 0\n\tactions 2\n"
		"\t\t\"still\"\n\t\t[\n\t\t\tkeys 1\n\t\t\t\t0 1 0.1 0.5 0\n\t\t]\n"
		"\t\t\"wave\"\n\t\t[\n\t\t\tkeys 2\n\t\t\t\t0 1 0.1 0.5 0\n\t\t\t\t4 1 0.1 0.5 2\n\t\t]\n"
		"]\n", WriteBlock(channel, true));
}

// Builds a channel with two mainline keys and an action with motion.
template <class Channel, class V>
static std::unique_ptr<Channel>
ChannelWithAction(const V& first, const V& second)
{
	std::unique_ptr<Channel> channel(new Channel);
	channel->SetValue(0, first);
	channel->SetValue(12, second);
	// This gives key 12 a kind and parameters that differ from the defaults, so a reader that
	// dropped the record would change the text. 0.25 and 0.125 are exact in binary and come back
	// from text unchanged.
	channel->SetKeyInterp(12, INTERP_NOISY, 0.25f, 0.125f);
	channel->ActivateAction("act");
	// The action needs a key after frame 0 for two reasons: the writer skips a list without
	// motion, and InsertActionReference adds nothing for such an action.
	channel->SetValue(3, second);
	// The mainline must be active again before the reference goes in, or its keys would land in
	// the action itself.
	channel->ActivateAction("");
	channel->InsertActionReference("act", 20);
	return channel;
}

// The parameter is a channel type id. Make turns it into a channel of that class with two
// different values, so every value form goes through the same round trip.
class AnimBlockRoundTrip : public ::testing::TestWithParam<int> {
protected:
	std::unique_ptr<AnimChannel> Make(int kind)
	{
		switch (kind) {
			case CHANNEL_VAL:
				return ChannelWithAction<AnimVal>(1.25f, -3.0f);
			case CHANNEL_VEC2:
				return ChannelWithAction<AnimVec2>(QE_Vector2(1, 2), QE_Vector2(-0.5f, 4));
			case CHANNEL_VEC3:
				return ChannelWithAction<AnimVec3>(QE_Vector3(1, 2, 3), QE_Vector3(4, 5, 6.5f));
			case CHANNEL_COLOR: {
				QE_ColorVector a, b;
				a.Set(0.25f, 0.5f, 0.75f, 1.0f);
				b.Set(1.0f, 0.0f, 0.125f, 0.5f);
				return ChannelWithAction<AnimColor>(a, b);
			}
			case CHANNEL_BOOL:
				return ChannelWithAction<AnimBool>(true, false);
			// CHANNEL_STRING arrives here. Its second text contains a space, which only survives
			// the trip inside quotes.
			default:
				return ChannelWithAction<AnimString>(QE_String("one"), QE_String("two words"));
		}
	}
};

TEST_P(AnimBlockRoundTrip, WriteReadWriteIsIdentical)
{
	std::unique_ptr<AnimChannel> original = Make(GetParam());
	std::string text = WriteBlock(*original, true, 2);
	// Comparing the two texts would also succeed if both writes lost the actions, so their
	// presence in the first text is checked on its own.
	EXPECT_NE(std::string::npos, text.find("actions 1")) << text;

	std::unique_ptr<AnimChannel> copy = Make(GetParam());
	// The copy is built with the same content as the original. Emptying its action list means that
	// the "act" found at the end must have come from the text.
	copy->ClearActions();
	bool ok = false;
	EXPECT_EQ("", ReadBlock(*copy, text, &ok));
	EXPECT_TRUE(ok);
	// Both writes use indent 2, since a different depth alone would make the texts unequal.
	EXPECT_EQ(text, WriteBlock(*copy, true, 2));
	EXPECT_EQ(original->CountKeys(), copy->CountKeys());
	EXPECT_EQ(original->Duration(), copy->Duration());
	// ActionName returns null for an index without an action. The assertion ends the test there
	// instead of going on to compare the name.
	ASSERT_NE(nullptr, copy->ActionName(0));
	EXPECT_STREQ("act", copy->ActionName(0));
}

INSTANTIATE_TEST_SUITE_P(Classes, AnimBlockRoundTrip, ::testing::Values(CHANNEL_VAL,
	CHANNEL_VEC2, CHANNEL_VEC3, CHANNEL_COLOR, CHANNEL_BOOL, CHANNEL_STRING));

TEST(AnimBlockRead, ReplacesKeysAndRefreshesTheValue)
{
	AnimVal channel;
	channel.SetValue(50, 9.0f);
	// The current frame is set before the read. The read must then work out the cached value again
	// for frame 5: halfway from 0 to 10 on the new linear keys gives 5. The old key at 50 is gone,
	// as the count of 2 shows.
	channel.SetWhen(5);
	EXPECT_EQ("", ReadBlock(channel, "[\n keys 2\n 0 0 0 0 0\n 10 0 0 0 10\n]\n"));
	EXPECT_EQ(2, channel.CountKeys());
	EXPECT_FLOAT_EQ(5.0f, channel.value);
	EXPECT_EQ(INTERP_LINEAR, channel.GetKeyInterpTypeByID(0));
}

TEST(AnimBlockRead, CapacityIsExactThenDoubles)
{
	AnimVal channel;
	// The reader makes room for exactly the announced 3 keys. The fourth key finds the storage
	// full and doubles it to 6. The text also shows that line breaks are not needed between
	// fields.
	EXPECT_EQ("", ReadBlock(channel, "keys 3 0 1 0 0 0 5 1 0 0 1 9 1 0 0 2 ]"));
	EXPECT_EQ(3, channel.KeyCapacity());	// the "[" may be missing
	channel.SetValue(20, 1.0f);
	EXPECT_EQ(6, channel.KeyCapacity());
}

TEST(AnimBlockRead, SortsKeysAndKeepsTheLastOfAFrame)
{
	AnimVal channel;
	// The file order is 10, 0, 10, 5. After sorting, the two keys at frame 10 become one with the
	// later value, 3, which leaves three keys. Key lookups need rising frames without duplicates,
	// so the reader has to establish that order itself.
	EXPECT_EQ("", ReadBlock(channel,
		"[ keys 4\n 10 0 0 0 1\n 0 3 0 0 2\n 10 0 0 0 3\n 5 0 0 0 4\n ]"));
	ASSERT_EQ(3, channel.CountKeys());
	EXPECT_EQ(0, channel.GetKeyWhen(0));
	EXPECT_EQ(5, channel.GetKeyWhen(1));
	EXPECT_EQ(10, channel.GetKeyWhen(2));
	EXPECT_FLOAT_EQ(3.0f, channel.GetValue(10));
	EXPECT_FLOAT_EQ(3.4f, channel.GetValue(8));	// linear from 5 -> 4 to 10 -> 3
	// The key at frame 0 was second in the text with kind 3. Finding the step kind at id 0 shows
	// that the records were moved along with their frames.
	EXPECT_EQ(INTERP_STEP, channel.GetKeyInterpTypeByID(0));
}

TEST(AnimBlockRead, SaturatesHugeIndicesFromFiles)
{
	AnimVal channel;
	// 10000000000 does not fit a 32-bit int. At key 10 it is an action index that matches no
	// action, so the stretch to key 20 runs linearly from 5 to 7 and gives 6 at frame 15. The
	// reference adds nothing to the duration either.
	EXPECT_EQ("", ReadBlock(channel,
		"[ keys 3 0 0 0 0 0 10 6 10000000000 -1 5 20 5 10000000000 -1 7 ]"));
	EXPECT_FLOAT_EQ(5.0f, channel.GetValue(10));
	EXPECT_FLOAT_EQ(6.0f, channel.GetValue(15));	// bad reference: linear
	EXPECT_EQ(20, channel.Duration());
	// Frame 1000 lies past the cycle key at 20, so the huge cycle length enters the frame
	// arithmetic here. The result must still be a finite number.
	EXPECT_TRUE(std::isfinite(channel.GetValue(1000)));
}

TEST(AnimBlockRead, NoKeysLineKeepsTheFirstKey)
{
	AnimVal channel;
	channel.SetValue(0, 4.0f);
	channel.SetValue(9, 1.0f);
	// Without a keys line the first key stays and the later ones go, so frame 9 now holds the 4
	// from frame 0.
	EXPECT_EQ("", ReadBlock(channel, "[\n]\n"));
	EXPECT_EQ(1, channel.CountKeys());
	EXPECT_FLOAT_EQ(4.0f, channel.GetValue(9));

	// An explicit count of 0 is different from a missing line: it removes the first key too and
	// leaves the channel without keys.
	EXPECT_EQ("", ReadBlock(channel, "[ keys 0 ]"));
	EXPECT_EQ(0, channel.CountKeys());
}

TEST(AnimBlockRead, BoolAcceptsDigits)
{
	AnimBool channel;
	// The writer produces true and false, but the reader takes 1 and 0 as well.
	EXPECT_EQ("", ReadBlock(channel, "[ keys 2 0 3 0 0 1 4 3 0 0 0 ]"));
	EXPECT_TRUE(channel.GetValue(0));
	EXPECT_FALSE(channel.GetValue(4));
}

TEST(AnimBlockRead, ActionsGetTheMainlinePose)
{
	AnimVal channel;
	// The action's own frame-0 value, 99, gives way to the mainline's 7, because frame 0 is shared
	// by all actions. Frame 2 of 4 is then 7 + (1 - 7) x 2/4 = 4; with 99 it would have been 50.
	EXPECT_EQ("", ReadBlock(channel,
		"[ keys 1 0 0 0 0 7 actions 1 \"a\" [ keys 2 0 0 0 0 99 4 0 0 0 1 ] ]"));
	AnimVal* action = static_cast<AnimVal*>(channel.Action(0));
	ASSERT_NE(nullptr, action);
	EXPECT_FLOAT_EQ(7.0f, action->GetValue(0));
	EXPECT_FLOAT_EQ(4.0f, action->GetValue(2));
}

TEST(AnimBlockRead, StrayWordIsAnUnknownKeyword)
{
	AnimVal val;
	AnimVec2 vec2;
	AnimColor color;
	AnimBool flag;
	AnimString str;
	struct { AnimChannel* channel; const char* value; } cases[] = {
		{&val, "0"}, {&vec2, "0 0"}, {&color, "0 0 0 1"}, {&flag, "true"}, {&str, "\"a\""}};
	for (const auto& c : cases) {
		std::string text = std::string("[\n\tkeys 1\n\t\t0 1 0.1 0.5 ") + c.value
			+ "\n\tbogus 3\n]\n";
		// ok starts as the opposite of the expected result, so the check cannot pass unless
		// ReadBlock really wrote to it.
		bool ok = true;
		EXPECT_EQ("Unknown keyword: bogus at line 4", ReadBlock(*c.channel, text, &ok))
			<< c.channel->ChannelType();
		EXPECT_FALSE(ok);
	}

	// The vec3 reader does not stop at the stray word: the same kind of text succeeds, and the key
	// read before it keeps its value.
	AnimVec3 vec3;	// skips what it does not know
	bool ok = false;
	EXPECT_EQ("", ReadBlock(vec3, "[\n\tkeys 1\n\t\t0 1 0.1 0.5 1 2 3\n\tbogus 3\n]\n", &ok));
	EXPECT_TRUE(ok);
	EXPECT_FLOAT_EQ(3.0f, vec3.GetValue(0).z);
}

// One malformed block: kind selects the channel class whose reader gets the text, and message is
// the complete error expected. The label appears only in the output of a failed case.
struct ReadErrorCase {
	const char* label;
	int kind;
	const char* text;
	const char* message;
};

class AnimBlockReadError : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(AnimBlockReadError, NamesTheFileAndStep)
{
	const ReadErrorCase& c = GetParam();
	std::unique_ptr<AnimChannel> channel;
	switch (c.kind) {
		case CHANNEL_VAL: channel.reset(new AnimVal); break;
		case CHANNEL_VEC2: channel.reset(new AnimVec2); break;
		case CHANNEL_VEC3: channel.reset(new AnimVec3); break;
		case CHANNEL_COLOR: channel.reset(new AnimColor); break;
		case CHANNEL_BOOL: channel.reset(new AnimBool); break;
		default: channel.reset(new AnimString); break;
	}
	// The new action is also the active one. After the failure the list must be empty and one key
	// must remain. That holds as well when the error lies inside a nested action block, as in the
	// last case.
	channel->ActivateAction("old");	// a read failure clears the actions too
	bool ok = true;
	EXPECT_EQ(c.message, ReadBlock(*channel, c.text, &ok)) << c.label;
	EXPECT_FALSE(ok);
	EXPECT_EQ(1, channel->CountKeys());
	EXPECT_EQ(nullptr, channel->Action(0));
}

INSTANTIATE_TEST_SUITE_P(Steps, AnimBlockReadError, ::testing::Values(
	ReadErrorCase{"cut off", CHANNEL_VAL, "[\n\tkeys 1\n\t\t0 1 0.1 0.5 0\n",
		"Read error at line 4. In code file qe_tree\\lib_vanu\\animval, line 42."},
	ReadErrorCase{"colour cut off", CHANNEL_COLOR, "[\n\tkeys 1 0 1 0 0 0 0 0 1\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animcolor, line 43."},
	ReadErrorCase{"colour count", CHANNEL_COLOR, "[\n\tkeys",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\animcolor, line 51."},
	ReadErrorCase{"colour frame", CHANNEL_COLOR, "[\n\tkeys 1\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animcolor, line 64."},
	ReadErrorCase{"count", CHANNEL_VEC2, "[\n\tkeys x\n]\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\animvec2, line 50."},
	ReadErrorCase{"negative count", CHANNEL_VAL, "[\n\tkeys -4\n]\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\animval, line 50."},
	ReadErrorCase{"frame", CHANNEL_BOOL, "[\nkeys 1\nx 1 0 0 true\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animbool, line 63."},
	ReadErrorCase{"kind", CHANNEL_VAL, "[\nkeys 1\n0 x 0 0 0\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animval, line 64."},
	ReadErrorCase{"first parameter", CHANNEL_COLOR, "[\nkeys 1\n0 1 x 0 0 0 0 1\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animcolor, line 66."},
	ReadErrorCase{"second parameter", CHANNEL_VEC3, "[\nkeys 1\n0 1 0 x 0 0 0\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animvec3, line 66."},
	ReadErrorCase{"value", CHANNEL_VAL, "[\n\tkeys 1\n\t\t0 1 0.1 0.5 x\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animval, line 67."},
	ReadErrorCase{"colour value", CHANNEL_COLOR, "[\nkeys 1\n0 1 0 0 0 0 x 1\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animcolor, line 68."},
	ReadErrorCase{"bool value", CHANNEL_BOOL, "[\nkeys 1\n0 1 0 0 maybe\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animbool, line 67."},
	ReadErrorCase{"string value", CHANNEL_STRING, "[\nkeys 1\n0 1 0 0 bare\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animstring, line 67."},
	ReadErrorCase{"action count", CHANNEL_VAL, "[\nkeys 1\n0 1 0 0 0\nactions x\n]\n",
		"Read error at line 4. In code file qe_tree\\lib_vanu\\animval, line 74."},
	ReadErrorCase{"action name", CHANNEL_VAL, "[\nkeys 1\n0 1 0 0 0\nactions 1\nwalk\n]\n",
		"Read error at line 5. In code file qe_tree\\lib_vanu\\animval, line 79."},
	ReadErrorCase{"colour action name", CHANNEL_COLOR, "[\nactions 1\nwalk\n]\n",
		"Read error at line 3. In code file qe_tree\\lib_vanu\\animcolor, line 80."},
	ReadErrorCase{"action block", CHANNEL_STRING,
		"[\nactions 1\n\"walk\"\n[\nkeys 1\n0 1 0 0 x\n]\n]\n",
		"Read error at line 6. In code file qe_tree\\lib_vanu\\animstring, line 67."}));

}  // namespace animblock_test
