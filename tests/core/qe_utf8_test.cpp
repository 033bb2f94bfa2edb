// tests/core/qe_utf8_test.cpp
#include "core/qe_utf8.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qe_utf8_test {

namespace {

// Checks decoding, encoding, stepping and repair of UTF-8 against fixed byte strings. They share
// one rule: a byte that starts no valid sequence counts as a character of its own value, one byte
// long, so text mixing Latin-1 and UTF-8 can still be walked and repaired.
struct DecodeCase {
	const char* what;
	const char* text;
	int code;
	int bytes;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReadsOneCharacterOrAStrayByte)
{
	const DecodeCase& c = GetParam();
	int bytes = 0;
	EXPECT_EQ(c.code, QE_Utf8::Decode(c.text, int(strlen(c.text)), 0, &bytes)) << c.what;
	EXPECT_EQ(c.bytes, bytes) << c.what;
}

// The refused sequences have a value if decoded blindly: C0 AF gives 0x2F, ED A0 80 gives 0xD800
// and F4 90 80 80 gives 0x110000.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Decode, ::testing::Values(
	DecodeCase{"ascii", "a", 'a', 1},
	DecodeCase{"two bytes", "\xC3\xA9", 0xE9, 2},
	DecodeCase{"three bytes", "\xE5\x8B\x95", 0x52D5, 3},
	DecodeCase{"four bytes", "\xF0\x9F\x8E\xAC", 0x1F3AC, 4},
	DecodeCase{"a Latin-1 letter", "\xE9t\xE9", 0xE9, 1},
	DecodeCase{"cut short at the end", "\xE5\x8B", 0xE5, 1},
	DecodeCase{"overlong", "\xC0\xAF", 0xC0, 1},
	DecodeCase{"a surrogate", "\xED\xA0\x80", 0xED, 1},
	DecodeCase{"past U+10FFFF", "\xF4\x90\x80\x80", 0xF4, 1},
	DecodeCase{"a lone continuation", "\xA9", 0xA9, 1}));

TEST(Utf8, EncodesEachLengthAndRefusesNonCharacters)
{
	const struct {
		int code;
		const char* bytes;
	} cases[] = {{'a', "a"}, {0xE9, "\xC3\xA9"}, {0x52D5, "\xE5\x8B\x95"},
		{0x1F3AC, "\xF0\x9F\x8E\xAC"}, {0xD800, ""}, {0x110000, ""}, {-1, ""}};
	for (const auto& c : cases) {
		char out[QE_Utf8::kMaxBytes] = {};
		int count = QE_Utf8::Encode(c.code, out);
		EXPECT_EQ(int(strlen(c.bytes)), count) << c.code;
		// A refused code has count 0, so nothing is compared for it.
		EXPECT_EQ(0, memcmp(c.bytes, out, size_t(count))) << c.code;
	}
}

TEST(Utf8, BoundariesStepOverWholeCharactersAndStrayBytes)
{
	const char* text = "a\xCE\xBB\xE9\xE5\x8B\x95";	// a, lambda, a stray byte, a Han letter
	int length = int(strlen(text));
	// Lambda takes bytes 1 and 2, the stray byte is 3, the Han letter takes 4 to 6, and 7 is the
	// end.
	const int starts[] = {0, 1, 3, 4, 7};
	for (int i = 0; i + 1 < 5; i++) {
		EXPECT_EQ(starts[i + 1], QE_Utf8::NextBoundary(text, length, starts[i]));
		EXPECT_EQ(starts[i], QE_Utf8::PreviousBoundary(text, length, starts[i + 1]));
	}
	// At either end of the text a step stays where it is.
	EXPECT_EQ(length, QE_Utf8::NextBoundary(text, length, length));
	EXPECT_EQ(0, QE_Utf8::PreviousBoundary(text, length, 0));
}

TEST(Utf8, RepairTurnsStrayBytesIntoTheirLatin1Letters)
{
	EXPECT_STREQ("\xC3\xA9t\xC3\xA9.vanu", QE_Utf8::Repaired("\xE9t\xE9.vanu").CStr());
	// Valid UTF-8 passes through unchanged.
	EXPECT_STREQ("\xCE\x95\xCE\xBB", QE_Utf8::Repaired("\xCE\x95\xCE\xBB").CStr());
	EXPECT_STREQ("", QE_Utf8::Repaired(nullptr).CStr());
}

}	// namespace

}	// namespace qe_utf8_test
