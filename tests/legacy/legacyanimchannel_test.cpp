// tests/legacy/legacyanimchannel_test.cpp: old key records read into the
// legacy channels and written as current records, with the cycle keys, the
// interpolation of the values that conversion evaluates and the count checks.
#include <gtest/gtest.h>

#include <string>

#include "core/qe_memorystream.h"
#include "legacy/legacyanimchannel.h"
#include "tests/support/legacy_text.h"

namespace legacyanimchannel_test {

// The record read from a memory stream holding the text, then written.
template <class Channel>
static std::string
Convert(const std::string& record, bool* readOk = nullptr)
{
	QE_MemoryStream input;
	input.Open(0);
	input.WriteBytes(record.data(), int32_t(record.size()));
	// Writing leaves the position behind the record, and the read has to start at its first byte.
	input.Rewind();
	Channel channel;
	// A failed read doesn't stop the conversion: the channel is written anyway, so callers must
	// check the flag before they trust the text.
	bool ok = channel.Read(input);
	if (readOk != nullptr)
		*readOk = ok;
	QE_MemoryStream output;
	output.Open(0);
	channel.Write(output);
	return StreamText(output);
}

// An old record is the key count, the cycle, then frame, kind and value for each key. The written
// one drops the cycle and puts two parameters between kind and value.
struct RecordCase {
	const char* name;
	int type;		// 1 value, 2 vec2, 3 colour, 4 bool, 5 string, 6 vec3
	const char* old;
	const char* written;
};

class LegacyRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(LegacyRecord, IsWrittenAsTheCurrentRecord)
{
	const RecordCase& c = GetParam();
	std::string written;
	bool ok = false;
	switch (c.type) {
		case 1: written = Convert<LegacyAnimVal>(c.old, &ok); break;
		case 2: written = Convert<LegacyAnimVec2>(c.old, &ok); break;
		case 3: written = Convert<LegacyAnimColor>(c.old, &ok); break;
		case 4: written = Convert<LegacyAnimBool>(c.old, &ok); break;
		case 5: written = Convert<LegacyAnimString>(c.old, &ok); break;
		default: written = Convert<LegacyAnimVec3>(c.old, &ok); break;
	}
	EXPECT_TRUE(ok);
	// Write ends the record with a newline, which the table leaves out.
	EXPECT_EQ(std::string(c.written) + "\n", written);
}

// In these cases a cycle above 0 adds a key at the cycle's frame and one of kind 5 right after it:
// cycle 30 turns keys at 0 and 10 into keys at 0, 10, 30 and 31. Colour components are clamped to
// 0 to 255 and divided by 255, so 128 becomes 0.501961, 300 becomes 1 and -5 becomes 0.
INSTANTIATE_TEST_SUITE_P(Records, LegacyRecord, ::testing::Values(
	RecordCase{"SingleKey", 1, "1 0 0 1 0", "[ keys 1 0 1 -1 -1 0 ]"},
	RecordCase{"TwoKeys", 1, "2 0 0 1 1.5 24 0 3", "[ keys 2 0 1 -1 -1 1.5 24 0 -1 -1 3 ]"},
	RecordCase{"NoKeys", 1, "0 0", "[ keys 0 ]"},
	RecordCase{"NoisyKeyParameters", 1, "2 0 0 4 0 10 1 1",
		"[ keys 2 0 4 0.01 0.5 0 10 1 -1 -1 1 ]"},
	RecordCase{"NoisyKeyInCycle", 1, "2 30 0 4 0 10 1 0",
		"[ keys 4 0 4 0.01 0.5 0 10 1 -1 1 0 30 1 -1 1 0 31 5 -1 1 0 ]"},
	// Keys at 0 and 20, cycle 10: a key at 10 with the value there, and a
	// cycle key at 11 holding the value at frame 1.
	RecordCase{"CycleAddsKeys", 1, "2 10 0 0 0 20 0 20",
		"[ keys 4 0 0 -1 1 0 10 1 -1 1 10 11 5 -1 1 0.19 20 0 -1 1 20 ]"},
	RecordCase{"CycleOfOne", 1, "2 1 0 0 0 20 0 20",
		"[ keys 4 0 0 -1 1 0 1 1 -1 1 1 2 5 -1 1 1 20 0 -1 1 20 ]"},
	RecordCase{"ColourUnits", 3, "1 0 0 1 0 0 0 128", "[ keys 1 0 1 -1 -1 0 0 0 0.501961 ]"},
	RecordCase{"ColourClamped", 3, "1 0 0 1 300 -5 255 0", "[ keys 1 0 1 -1 -1 1 0 1 0 ]"},
	RecordCase{"Bools", 4, "4 0 0 3 1 5 3 0 6 3 true 7 3 false",
		"[ keys 4 0 3 -1 -1 true 5 3 -1 -1 false 6 3 -1 -1 true 7 3 -1 -1 false ]"},
	RecordCase{"Strings", 5, "2 0 0 3 \"a b\" 8 3 \"\"",
		"[ keys 2 0 3 -1 -1 \"a b\" 8 3 -1 -1 \"\" ]"},
	RecordCase{"Vectors", 2, "1 0 0 1 0.5 -0.25", "[ keys 1 0 1 -1 -1 0.5 -0.25 ]"},
	RecordCase{"Vectors3", 6, "1 0 0 1 1 2 3", "[ keys 1 0 1 -1 -1 1 2 3 ]"},
	// Keys come out by frame, a repeated frame keeping the later key.
	RecordCase{"UnsortedKeys", 1, "3 0 24 0 3 0 1 1 12 2 2",
		"[ keys 3 0 1 -1 -1 1 12 2 -1 -1 2 24 0 -1 -1 3 ]"},
	RecordCase{"DuplicateFrameLaterWins", 1, "3 0 0 1 1 5 0 2 5 3 7",
		"[ keys 2 0 1 -1 -1 1 5 3 -1 -1 7 ]"}),
	[](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

struct BadRecordCase {
	const char* name;
	const char* old;
};

class LegacyBadRecord : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(LegacyBadRecord, FailsTheRead)
{
	// Starts as the wrong answer, so the test passes only if Read's own result arrives.
	bool ok = true;
	Convert<LegacyAnimVal>(GetParam().old, &ok);
	EXPECT_FALSE(ok);
}

// A one-component key takes three words. Five keys need 15, but only six follow the cycle; the
// huge count would also overflow 32 bits when multiplied by three. A count of 0 is valid, yet the
// cycle must still follow it.
INSTANTIATE_TEST_SUITE_P(Records, LegacyBadRecord, ::testing::Values(
	BadRecordCase{"NegativeCount", "-1 0"},
	BadRecordCase{"CountBeyondTheWordsLeft", "5 0 0 1 1 10 1 2"},
	BadRecordCase{"HugeCount", "2147483647 0 0 1 1"},
	BadRecordCase{"MissingCycle", "0"},
	BadRecordCase{"MissingValue", "2 0 0 1 1 10 1"},
	BadRecordCase{"WordForValue", "1 0 0 1 high"}),
	[](const ::testing::TestParamInfo<BadRecordCase>& info) { return info.param.name; });

TEST(LegacyChannelValue, LongStringFails)
{
	bool ok = true;
	// The limit is 255 characters between the quotes: 256 fail, 255 pass.
	Convert<LegacyAnimString>("1 0 0 3 \"" + std::string(256, 'x') + "\"", &ok);
	EXPECT_FALSE(ok);
	Convert<LegacyAnimString>("1 0 0 3 \"" + std::string(255, 'x') + "\"", &ok);
	EXPECT_TRUE(ok);
}

TEST(LegacyChannelValue, CycleFrameMapsOntoTheCycle)
{
	LegacyAnimVal channel;
	channel.SetCycle(10);
	// Frames past the cycle wrap onto 1 to 10, not 0 to 9: 11 gives 1, 20 gives 10 and 21 gives 1
	// again. Frame 0 and negative frames stay as they are.
	const int frames[][2] = {{-3, -3}, {0, 0}, {5, 5}, {10, 10}, {11, 1}, {20, 10}, {21, 1}};
	for (const auto& pair : frames)
		EXPECT_EQ(pair[1], channel.CycleFrame(pair[0])) << pair[0];
	// A negative cycle is stored as 0.
	channel.SetCycle(-4);
	EXPECT_EQ(0, channel.Cycle());
}

TEST(LegacyChannelValue, SegmentFromFrameZeroTakesTheSecondKeysKind)
{
	LegacyAnimVal channel;
	// A new channel already has a key at frame 0 with value 0, so this makes a segment from 0 to
	// 10.
	channel.SetValue(10, 10.0f);
	channel.SetKeyInterp(0, LEGACY_INTERP_STEP);
	channel.SetKeyInterp(10, LEGACY_INTERP_LINEAR);
	// Linear from the second key, although the first is a step.
	EXPECT_FLOAT_EQ(5.0f, channel.GetValue(5));
	// Past the first segment the earlier key decides: the step at 10 holds its value until 20.
	channel.SetValue(20, 0.0f);
	channel.SetKeyInterp(10, LEGACY_INTERP_STEP);
	EXPECT_FLOAT_EQ(10.0f, channel.GetValue(15));
	// The rule for frame 0 applies when a value is read; the key's stored kind is unchanged.
	EXPECT_EQ(LEGACY_INTERP_STEP, channel.KeyInterp(0));
}

TEST(LegacyChannelValue, KindsOfASegment)
{
	struct KindCase { int kind; float at5; };
	const KindCase cases[] = {
		{LEGACY_INTERP_LINEAR, 5.0f}, {LEGACY_INTERP_EASE, 5.0f}, {LEGACY_INTERP_STEP, 2.0f},
		{7, 5.0f},	// unknown kinds are linear
	};
	for (const KindCase& c : cases) {
		LegacyAnimVal channel(0.0f);
		// The segment starts at 2 because one starting at frame 0 would take its kind from the
		// later key.
		channel.SetValue(2, 2.0f);
		channel.SetValue(8, 8.0f);
		channel.SetKeyInterp(2, c.kind);
		EXPECT_FLOAT_EQ(c.at5, channel.GetValue(5)) << c.kind;
	}
	// Ease and linear agree halfway, so the curve is checked off centre. Frame 4 lies a quarter of
	// the way from 2 to 10: 3 * 0.0625 - 2 * 0.015625 = 0.15625, giving 2 + 8 * 0.15625 = 3.25,
	// where linear would give 4.
	LegacyAnimVal eased;
	eased.SetValue(2, 2.0f);
	eased.SetValue(10, 10.0f);
	eased.SetKeyInterp(2, LEGACY_INTERP_EASE);
	EXPECT_FLOAT_EQ(2.0f + 8.0f * (3.0f * 0.0625f - 2.0f * 0.015625f), eased.GetValue(4));
}

TEST(LegacyChannelValue, ColoursRoundEachComponent)
{
	LegacyAnimColor channel(rgb_color{0, 0, 0, 0});
	channel.SetValue(2, rgb_color{255, 3, 0, 10});
	// The segment starts at frame 0, so this key's kind is the one that counts. Frame 1 is
	// halfway, which halves every component.
	channel.SetKeyInterp(2, LEGACY_INTERP_LINEAR);
	channel.SetKeyInterp(0, LEGACY_INTERP_LINEAR);
	rgb_color at1 = channel.GetValue(1);
	EXPECT_EQ(128, at1.r);	// 127.5 rounds away from zero
	EXPECT_EQ(2, at1.g);	// 1.5
	EXPECT_EQ(0, at1.b);
	EXPECT_EQ(5, at1.a);
}

TEST(LegacyChannelValue, BoolsAndStringsHoldUntilTheNextKey)
{
	LegacyAnimString names;
	names.SetValue(0, "a");
	names.SetValue(10, "b");
	EXPECT_EQ(QE_String("a"), names.GetValue(9));
	EXPECT_EQ(QE_String("b"), names.GetValue(10));
	// Drops every key except the one at frame 0.
	names.KeepFrameZeroKey();
	EXPECT_EQ(1, names.CountKeys());
	// The key at frame 0 can be deleted as well, and a channel without keys can still be read.
	names.DeleteKey(0);
	EXPECT_EQ(0, names.CountKeys());
	EXPECT_EQ(QE_String(""), names.GetValue(4));
	names.SetValue(5, "c");
	// Creates nothing: without a key at frame 0 the channel ends up empty.
	names.KeepFrameZeroKey();
	EXPECT_EQ(0, names.CountKeys());
}

}  // namespace legacyanimchannel_test
