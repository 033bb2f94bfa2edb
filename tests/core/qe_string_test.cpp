// tests/core/qe_string_test.cpp
#include "core/qe_string.h"

#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace qe_string_test {

TEST(QE_StringStorage, NewStringIsEmptyWithA32ByteBuffer)
{
	QE_String s;
	EXPECT_EQ(0, s.Length());
	EXPECT_TRUE(s.IsEmpty());
	EXPECT_STREQ("", s.CStr());
	EXPECT_EQ(32, s.Capacity());
}

// Capacity includes the terminating NUL, so "hello" takes 6 bytes. The 32-byte starting buffer
// belongs to default construction; text and copies are sized from their length.
TEST(QE_StringStorage, CopiesGetExactlyLengthPlusOneBytes)
{
	QE_String fromText("hello");
	EXPECT_STREQ("hello", fromText.CStr());
	EXPECT_EQ(6, fromText.Capacity());

	QE_String copy(fromText);
	EXPECT_STREQ("hello", copy.CStr());
	EXPECT_EQ(6, copy.Capacity());

	QE_String fromNull(static_cast<const char*>(nullptr));
	EXPECT_TRUE(fromNull.IsEmpty());
	EXPECT_STREQ("", fromNull.CStr());
}

// Each string is edited after copying, so a shared buffer would show up as a change in another
// string.
TEST(QE_StringStorage, CopyAndAssignmentAreDeep)
{
	QE_String original("abc");
	QE_String copy(original);
	copy.SetCharAt(0, 'x');
	QE_String assigned;
	assigned = original;
	assigned.AppendChar('d');
	EXPECT_STREQ("abc", original.CStr());
	EXPECT_STREQ("xbc", copy.CStr());
	EXPECT_STREQ("abcd", assigned.CStr());

	// Assignment must cope with its own object as the source: releasing or emptying the buffer
	// before copying would lose the text.
	assigned = assigned;
	EXPECT_STREQ("abcd", assigned.CStr());
}

TEST(QE_StringStorage, MovedFromStringIsEmptyAndUsable)
{
	QE_String source("moved");
	QE_String target(std::move(source));
	EXPECT_STREQ("moved", target.CStr());
	// The source is required to be empty, which is stricter than the usual "valid but unspecified"
	// state of moved-from standard library objects. Callers may refill it right away.
	EXPECT_STREQ("", source.CStr());
	EXPECT_EQ(0, source.Length());
	source.Append("again");
	EXPECT_STREQ("again", source.CStr());

	QE_String other("x");
	other = std::move(target);
	EXPECT_STREQ("moved", other.CStr());
}

// The buffer is kept while its capacity is larger than the new length, which leaves room for the
// NUL. Otherwise it is replaced by one of exactly length + 1 bytes. A shorter text does not shrink
// it.
TEST(QE_StringStorage, SetReallocatesOnlyWhenTheTextDoesNotFit)
{
	QE_String s("abcdefgh");	// 9 bytes
	s.Set("abc");
	EXPECT_STREQ("abc", s.CStr());
	EXPECT_EQ(3, s.Length());
	EXPECT_EQ(9, s.Capacity());

	s.Set("abcdefgh");	// length 8 against capacity 9: still fits
	EXPECT_EQ(9, s.Capacity());

	s.Set("abcdefghi");	// capacity 9 is not larger than 9
	EXPECT_STREQ("abcdefghi", s.CStr());
	EXPECT_EQ(10, s.Capacity());

	s.Set(QE_String("xyz"));
	EXPECT_STREQ("xyz", s.CStr());
	EXPECT_EQ(10, s.Capacity());
}

TEST(QE_StringStorage, SetReturnsTheStringAndNullEmpties)
{
	QE_String s("text");
	// Comparing addresses shows that Set returns the string itself and not a copy.
	EXPECT_EQ(&s, &s.Set("other"));
	EXPECT_EQ(&s, &s.Set(static_cast<const char*>(nullptr)));
	EXPECT_TRUE(s.IsEmpty());
	EXPECT_STREQ("", s.CStr());
}

TEST(QE_StringStorage, SetFromItsOwnText)
{
	QE_String s("keyword value");
	// The pointer lies inside the string's own buffer, just past the 8 characters of "keyword ".
	// Set must not release that buffer before it has copied the text.
	s.Set(s.CStr() + 8);
	EXPECT_STREQ("value", s.CStr());
	EXPECT_EQ(5, s.Length());

	// Here source and target are the same object, so emptying the target first would lose the
	// text.
	s.Set(s);
	EXPECT_STREQ("value", s.CStr());
}

TEST(QE_StringStorage, AppendingAtLeastDoublesAFullBuffer)
{
	QE_String s;
	for (int i = 0; i < 31; i++)
		s.AppendChar('a');
	EXPECT_EQ(31, s.Length());
	EXPECT_EQ(32, s.Capacity());	// 31 characters and the NUL fill the first buffer

	s.AppendChar('b');
	EXPECT_EQ(64, s.Capacity());
	s.AppendChar('c');
	s.Append("de");
	EXPECT_EQ(64, s.Capacity());
	// The length is 31 + 1 + 1 + 2 = 35, and 100 more make 135. With the NUL that needs 136 bytes,
	// more than twice 64, so the exact size is used instead of the doubled one.
	s.Append(std::string(100, 'f').c_str());	// past double the buffer: the exact size
	EXPECT_EQ(135, s.Length());
	EXPECT_EQ(136, s.Capacity());
	// The 135 characters and the NUL fill all 136 bytes, so one more character doubles the buffer
	// to 272. Inserting follows the same growth rule as appending.
	s.InsertChar(0, 'z');
	EXPECT_EQ(272, s.Capacity());
	EXPECT_EQ(136, s.Length());
	EXPECT_EQ(std::string("z") + std::string(31, 'a') + "bcde" + std::string(100, 'f'), s.CStr());
}

// Guards the cost of building text by character: growing by one byte at a time would reallocate
// and copy on nearly every call, making the total work quadratic in the length.
TEST(QE_StringStorage, ALongTextBuiltACharacterAtATimeReallocatesRarely)
{
	QE_String s;
	int reallocations = 0;
	const int length = 400000;
	for (int i = 0; i < length; i++) {
		// Growth changes the capacity, so comparing it before and after the append counts
		// reallocations without looking inside the string.
		int before = s.Capacity();
		s.AppendChar(char('a' + i % 26));
		if (s.Capacity() != before)
			reallocations++;
	}
	EXPECT_EQ(length, s.Length());
	EXPECT_LE(reallocations, 20);	// doubling from 32 reaches 400,000 in 14 steps
	EXPECT_EQ('a', s.CharAt(0));
	// The last index is 399999, and 399999 % 26 is 15, so the final character is 'p'. Checking
	// both ends shows that the text survived the moves between buffers.
	EXPECT_EQ(char('a' + (length - 1) % 26), s.CharAt(length - 1));
}

// The argument counts characters without the NUL. Text survives a call that needs no new buffer
// and is dropped by one that does, so use Grow where the content must be kept.
TEST(QE_StringStorage, ReserveMakesRoomWithoutKeepingTheText)
{
	QE_String s("abcd");	// capacity 5
	s.Reserve(4);		// capacity 5 is larger than 4: nothing
	EXPECT_EQ(5, s.Capacity());
	EXPECT_STREQ("abcd", s.CStr());

	s.Reserve(5);		// capacity 5 is at most 5: a new buffer of 6 bytes
	EXPECT_EQ(6, s.Capacity());
	EXPECT_STREQ("", s.CStr());
	EXPECT_EQ(0, s.Length());
}

// The argument again counts characters, so Grow(10) gives 11 bytes. Grow(3) asks for less than is
// there and leaves the buffer alone, so this does not shrink a string.
TEST(QE_StringStorage, GrowKeepsTextAndLength)
{
	QE_String s("abcd");
	s.Grow(3);
	EXPECT_EQ(5, s.Capacity());
	s.Grow(10);
	EXPECT_EQ(11, s.Capacity());
	EXPECT_STREQ("abcd", s.CStr());
	EXPECT_EQ(4, s.Length());
}

TEST(QE_StringStorage, FreeLeavesAnEmptyStringThatStillWorks)
{
	QE_String s("abc");
	// Capacity drops to 0, unlike in a new string, yet CStr() must still give a valid empty text.
	// The trims, removals and search that follow must all tolerate this state.
	s.Free();
	EXPECT_EQ(0, s.Length());
	EXPECT_EQ(0, s.Capacity());
	EXPECT_STREQ("", s.CStr());
	EXPECT_EQ('\0', s.CharAt(0));
	s.TrimLeading();
	s.TrimTrailing();
	s.RemoveChar('a');
	s.DeleteChar(0);
	EXPECT_EQ(-1, s.FindFirst('a'));
	s.Append("x");
	EXPECT_STREQ("x", s.CStr());
	// Doubling a capacity of 0 gives 0, so the exact need decides: one character and the NUL.
	EXPECT_EQ(2, s.Capacity());
}

struct SetIntCase { int n; const char* text; };

class QE_StringSetInt : public ::testing::TestWithParam<SetIntCase> {};

TEST_P(QE_StringSetInt, WritesDecimal)
{
	const SetIntCase& c = GetParam();
	// Starting with a longer text shows that SetInt replaces the content, while AppendInt below
	// keeps what is already there.
	QE_String set("old text");
	set.SetInt(c.n);
	EXPECT_STREQ(c.text, set.CStr());

	QE_String appended("n=");
	appended.AppendInt(c.n);
	EXPECT_EQ(std::string("n=") + c.text, appended.CStr());
}

// INT_MIN is the hard case: its magnitude does not fit in an int, so a conversion cannot simply
// negate the value and print its digits.
INSTANTIATE_TEST_SUITE_P(Values, QE_StringSetInt, ::testing::Values(
	SetIntCase{0, "0"}, SetIntCase{42, "42"}, SetIntCase{-7, "-7"},
	SetIntCase{1000000, "1000000"},
	SetIntCase{INT_MAX, "2147483647"}, SetIntCase{INT_MIN, "-2147483648"}));

// Reading at a negative index, or at the length and beyond, yields NUL, so a scan can look one
// character past the text without a bounds check of its own.
TEST(QE_StringAccess, CharAtOutsideGivesNul)
{
	QE_String s("abc");
	EXPECT_EQ('\0', s.CharAt(-1));
	EXPECT_EQ('a', s.CharAt(0));
	EXPECT_EQ('c', s.CharAt(2));
	EXPECT_EQ('\0', s.CharAt(3));
	EXPECT_EQ('\0', QE_String().CharAt(0));
}

// Index 3 is where the NUL of "abc" stands. Writing there would leave the text unterminated, so
// the call is ignored and does not extend the string.
TEST(QE_StringAccess, SetCharAtOnlyInside)
{
	QE_String s("abc");
	s.SetCharAt(3, 'x');
	s.SetCharAt(-1, 'x');
	EXPECT_STREQ("abc", s.CStr());
	EXPECT_EQ(3, s.Length());
	s.SetCharAt(1, 'x');
	EXPECT_STREQ("axc", s.CStr());
}

// Used for both inserting and deleting, whose rules differ at the end of the text.
struct EditCase { const char* before; int position; const char* after; };

class QE_StringInsertChar : public ::testing::TestWithParam<EditCase> {};

// Positions below 0 mean the front and positions past the length mean the end, so the character is
// inserted in either case. Position 100 in "ab" gives "abx".
TEST_P(QE_StringInsertChar, ClampsThePosition)
{
	const EditCase& c = GetParam();
	QE_String s(c.before);
	s.InsertChar(c.position, 'x');
	EXPECT_STREQ(c.after, s.CStr());
	EXPECT_EQ(int(strlen(c.after)), s.Length());
}

INSTANTIATE_TEST_SUITE_P(Positions, QE_StringInsertChar, ::testing::Values(
	EditCase{"ab", 100, "abx"}, EditCase{"ab", -5, "xab"}, EditCase{"ab", 0, "xab"},
	EditCase{"ab", 1, "axb"}, EditCase{"ab", 2, "abx"}, EditCase{"", 0, "x"}));

class QE_StringDeleteChar : public ::testing::TestWithParam<EditCase> {};

// A negative position is taken as 0, so -3 on "abc" removes the 'a'. The other end differs from
// InsertChar: a position of 3 or more is not moved back to the last character.
TEST_P(QE_StringDeleteChar, RemovesOneCharacter)
{
	const EditCase& c = GetParam();
	QE_String s(c.before);
	s.DeleteChar(c.position);
	EXPECT_STREQ(c.after, s.CStr());
	EXPECT_EQ(int(strlen(c.after)), s.Length());
}

// At or past the end there is no character to remove, so nothing changes.
INSTANTIATE_TEST_SUITE_P(Positions, QE_StringDeleteChar, ::testing::Values(
	EditCase{"abc", 0, "bc"}, EditCase{"abc", 1, "ac"}, EditCase{"abc", 2, "ab"},
	EditCase{"abc", -3, "bc"}, EditCase{"abc", 3, "abc"}, EditCase{"abc", 50, "abc"},
	EditCase{"", 0, ""}, EditCase{"", -1, ""}));

// '@', '[', '`' and '{' are the ASCII neighbours of the two letter ranges and expose a range check
// that is off by one. The bytes from 0x80 up would be letters in some single-byte locales, so they
// show that the conversion does not depend on the locale.
TEST(QE_StringEdit, CaseChangesOnlyAsciiLetters)
{
	QE_String upper("aZz09 @[`{\x80\xe9");
	upper.ToUpper();
	EXPECT_STREQ("AZZ09 @[`{\x80\xe9", upper.CStr());

	QE_String lower("AzZ09 @[`{\xc0\xc9");
	lower.ToLower();
	EXPECT_STREQ("azz09 @[`{\xc0\xc9", lower.CStr());
}

struct TrimCase { const char* before; const char* leading; const char* trailing; };

class QE_StringTrim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(QE_StringTrim, RemovesWhiteSpace)
{
	const TrimCase& c = GetParam();
	QE_String leading(c.before);
	leading.TrimLeading();
	EXPECT_STREQ(c.leading, leading.CStr());
	EXPECT_EQ(int(strlen(c.leading)), leading.Length());

	QE_String trailing(c.before);
	trailing.TrimTrailing();
	EXPECT_STREQ(c.trailing, trailing.CStr());
	EXPECT_EQ(int(strlen(c.trailing)), trailing.Length());
}

// Trimming stops at the first other character, so the space inside "\va b\f" stays. A text of
// nothing but white space becomes empty from either side.
INSTANTIATE_TEST_SUITE_P(Texts, QE_StringTrim, ::testing::Values(
	TrimCase{"  \t \t", "", ""},
	TrimCase{"ab \r\n", "ab \r\n", "ab"},
	TrimCase{" \t\n\v\f\rab", "ab", " \t\n\v\f\rab"},
	TrimCase{"\va b\f", "a b\f", "\va b"},
	TrimCase{"ab", "ab", "ab"},
	TrimCase{"", "", ""},
	TrimCase{"\xa0x\xa0", "\xa0x\xa0", "\xa0x\xa0"}));	// only the six ASCII spaces count

// One call removes each occurrence, wherever it stands, and a character that is absent changes
// nothing.
TEST(QE_StringEdit, RemoveCharKeepsTheOrderOfTheRest)
{
	QE_String s("banana");
	s.RemoveChar('a');
	EXPECT_STREQ("bnn", s.CStr());
	EXPECT_EQ(3, s.Length());
	s.RemoveChar('x');
	EXPECT_STREQ("bnn", s.CStr());
	s.RemoveChar('n');
	s.RemoveChar('b');
	EXPECT_STREQ("", s.CStr());
	EXPECT_TRUE(s.IsEmpty());
}

// The append calls return the string itself, so the chain builds up one object. Null and empty
// arguments add nothing and leave the length as it was.
TEST(QE_StringEdit, AppendReturnsTheStringForChaining)
{
	QE_String s("a");
	s.Append(QE_String("b")).Append("c").AppendChar('d').AppendInt(5).Append(
		static_cast<const char*>(nullptr));
	EXPECT_STREQ("abcd5", s.CStr());
	EXPECT_EQ(5, s.Length());
	s.Append("");
	s.Append(QE_String());
	EXPECT_STREQ("abcd5", s.CStr());
}

// The appended text lies in the buffer that growing frees.
TEST(QE_StringEdit, AppendOfItself)
{
	// "abc" sits in 4 bytes, while the doubled text needs 7, so the first append must grow. The
	// second takes "bc" from offset 4 and needs 9 bytes, which exceeds the 8 that doubling gave.
	// Both sources thus lie in the buffer being replaced.
	QE_String s("abc");
	s.Append(s);
	EXPECT_STREQ("abcabc", s.CStr());
	s.Append(s.CStr() + 4);
	EXPECT_STREQ("abcabcbc", s.CStr());
	EXPECT_EQ(8, s.Length());
}

struct FindCase { const char* text; char c; int first; int last; };

class QE_StringFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(QE_StringFind, FirstAndLast)
{
	const FindCase& c = GetParam();
	QE_String s(c.text);
	EXPECT_EQ(c.first, s.FindFirst(c.c));
	EXPECT_EQ(c.last, s.FindLast(c.c));
}

// Searching for '\0' gives -1, because the terminator is not part of the text. This differs from
// strchr, which finds it. When the character occurs once, both searches return the same index.
INSTANTIATE_TEST_SUITE_P(Texts, QE_StringFind, ::testing::Values(
	FindCase{"a.b.c", '.', 1, 3}, FindCase{"abc", 'a', 0, 0}, FindCase{"abc", 'c', 2, 2},
	FindCase{"abc", 'x', -1, -1}, FindCase{"", 'a', -1, -1}, FindCase{"abc", '\0', -1, -1}));

enum ExtractOp { kLeft, kRight, kLeftOfFirst, kLeftOfLast, kRightOfFirst, kRightOfLast };

// The argument is a character count for kLeft and kRight and a character code for the other four
// operations, which lets one table hold all cases.
struct ExtractCase { ExtractOp op; const char* text; int argument; const char* result; };

class QE_StringExtract : public ::testing::TestWithParam<ExtractCase> {};

static QE_String
Extract(const QE_String& s, ExtractOp op, int argument)
{
	char c = char(argument);
	switch (op) {
		case kLeft: return s.Left(argument);
		case kRight: return s.Right(argument);
		case kLeftOfFirst: return s.LeftOfFirst(c);
		case kLeftOfLast: return s.LeftOfLast(c);
		case kRightOfFirst: return s.RightOfFirst(c);
		case kRightOfLast: return s.RightOfLast(c);
	}
	// Each listed operation returns from the switch, so this is reached only with a value outside
	// the enumerators.
	return QE_String();
}

TEST_P(QE_StringExtract, GivesANewStringAndLeavesTheSource)
{
	const ExtractCase& c = GetParam();
	QE_String s(c.text);
	QE_String result = Extract(s, c.op, c.argument);
	EXPECT_STREQ(c.result, result.CStr());
	EXPECT_EQ(int(strlen(c.result)), result.Length());
	EXPECT_STREQ(c.text, s.CStr());
	EXPECT_EQ(int(strlen(c.text)), s.Length());
}

// Counts are clamped: a negative one gives an empty string and one past the length gives the whole
// text. If the character is missing, the four searching operations give an empty string, not the
// whole source, so a caller cannot tell "file" from "file." by RightOfLast alone. The character
// itself is left out of the result.
INSTANTIATE_TEST_SUITE_P(Cases, QE_StringExtract, ::testing::Values(
	ExtractCase{kLeft, "abc", 0, ""}, ExtractCase{kLeft, "abc", -2, ""},
	ExtractCase{kLeft, "abc", 2, "ab"}, ExtractCase{kLeft, "abc", 3, "abc"},
	ExtractCase{kLeft, "abc", 10, "abc"},
	ExtractCase{kRight, "abc", -1, ""}, ExtractCase{kRight, "abc", 0, ""},
	ExtractCase{kRight, "abc", 2, "bc"}, ExtractCase{kRight, "abc", 10, "abc"},
	ExtractCase{kLeftOfLast, "D:\\a\\b", '\\', "D:\\a"},
	ExtractCase{kLeftOfFirst, "D:\\a\\b", '\\', "D:"},
	ExtractCase{kRightOfLast, "D:\\a\\b", '\\', "b"},
	ExtractCase{kRightOfFirst, "D:\\a\\b", '\\', "a\\b"},
	ExtractCase{kRightOfLast, "file", '.', ""},
	ExtractCase{kRightOfFirst, "file", '.', ""},
	ExtractCase{kLeftOfFirst, "file", '.', ""},
	ExtractCase{kLeftOfLast, "file", '.', ""},
	ExtractCase{kRightOfLast, "file.", '.', ""},
	ExtractCase{kLeftOfFirst, ".file", '.', ""},
	ExtractCase{kLeftOfFirst, "key=a=b", '=', "key"},
	ExtractCase{kRightOfFirst, "key=a=b", '=', "a=b"}));

struct SubstringCase { int start; int end; const char* result; };

class QE_StringSubstring : public ::testing::TestWithParam<SubstringCase> {};

TEST_P(QE_StringSubstring, FromStartUpToEnd)
{
	const SubstringCase& c = GetParam();
	QE_String s("abcdef");
	// The temporary string lives until the end of the full expression, so its text is still valid
	// during the comparison.
	EXPECT_STREQ(c.result, s.Substring(c.start, c.end).CStr());
	EXPECT_STREQ("abcdef", s.CStr());
}

// The end index is exclusive, so 1 to 3 takes the characters at 1 and 2, "bc". An end past the
// length is cut back to it, and equal indexes give an empty string.
INSTANTIATE_TEST_SUITE_P(Ranges, QE_StringSubstring, ::testing::Values(
	SubstringCase{0, 6, "abcdef"}, SubstringCase{0, 100, "abcdef"},
	SubstringCase{1, 3, "bc"}, SubstringCase{2, 2, ""}, SubstringCase{5, 6, "f"},
	SubstringCase{0, 0, ""}));

// Compare is expected to return exactly -1, 0 or 1, where strcmp promises only the sign.
struct CompareCase { const char* a; const char* b; int result; };

class QE_StringCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(QE_StringCompare, ByUnsignedBytes)
{
	const CompareCase& c = GetParam();
	QE_String a(c.a);
	EXPECT_EQ(c.result, a.Compare(c.b));
	// The operators have to agree with Compare, whether the other side is a QE_String or plain
	// text, and also with the plain text on the left.
	EXPECT_EQ(c.result < 0, a < QE_String(c.b));
	EXPECT_EQ(c.result == 0, a == c.b);
	EXPECT_EQ(c.result == 0, a == QE_String(c.b));
	EXPECT_EQ(c.result == 0, c.b == a);
	EXPECT_EQ(c.result != 0, a != c.b);
	EXPECT_EQ(c.result != 0, a != QE_String(c.b));
	EXPECT_EQ(c.result != 0, c.b != a);
}

// As a signed char, 0x80 is -128 and would sort before 'z'; as an unsigned byte it is 128 and
// sorts after it. Case matters, since 'A' is 65 and 'a' is 97, and a text that is a prefix of
// another comes first.
INSTANTIATE_TEST_SUITE_P(Pairs, QE_StringCompare, ::testing::Values(
	CompareCase{"abc", "abd", -1}, CompareCase{"abd", "abc", 1},
	CompareCase{"ab", "abc", -1}, CompareCase{"abc", "ab", 1},
	CompareCase{"abc", "abc", 0}, CompareCase{"", "", 0}, CompareCase{"", "a", -1},
	CompareCase{"\x80", "z", 1}, CompareCase{"z", "\xff", -1},
	CompareCase{"Abc", "abc", -1}, CompareCase{"a", "ab\xe9", -1}));

TEST(QE_StringCompare, NullTextCountsAsEmpty)
{
	QE_String empty;
	EXPECT_EQ(0, empty.Compare(nullptr));
	EXPECT_EQ(1, QE_String("a").Compare(nullptr));
	EXPECT_TRUE(empty == static_cast<const char*>(nullptr));
}

// Neither operand changes, so the result needs a buffer of its own. A null right side adds nothing
// and gives a copy of the left.
TEST(QE_StringOperators, PlusConcatenatesIntoANewString)
{
	QE_String a("layer");
	QE_String b(" 2");
	QE_String joined = a + b;
	EXPECT_STREQ("layer 2", joined.CStr());
	EXPECT_STREQ("layer.vanu", (a + ".vanu").CStr());
	EXPECT_STREQ("layer", (a + static_cast<const char*>(nullptr)).CStr());
	EXPECT_STREQ("layer", a.CStr());
	EXPECT_STREQ(" 2", b.CStr());
}

}  // namespace qe_string_test
