// tests/core/qe_stream_read_test.cpp: the typed token reads of both streams
// over the same text, where the file stream's formatted input and the memory
// stream's collected runs must differ exactly as designed.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_vector3.h"
#include "tests/support/stream_helpers.h"

namespace qe_stream_read_test {

namespace {

enum Kind { FILE_STREAM, MEMORY_STREAM };
enum Op { READ_INT, READ_FLOAT, READ_BOOL, READ_WORD };

// One read over one text. When ok is false, the caller's variable must also keep the value it had
// before the call.
struct StreamReadCase {
	const char* name;
	Kind kind;
	Op op;
	std::string input;
	bool ok;
	// A double holds every int32_t exactly, so one field serves both number types.
	double number;		// READ_INT, READ_FLOAT
	std::string text;	// READ_BOOL ("true"/"false"), READ_WORD
	std::string rest;	// what the next reads see
};

// The alphabet over and over, without spaces or quotes, so the whole text is one word. The letter
// at a cut tells its place: Letters(300) goes on with 'u' after 254 characters and with 'v' after
// 255, so a cut that is off by one shows in the rest.
std::string
Letters(int count)
{
	std::string s;
	for (int i = 0; i < count; i++)
		s += char('a' + i % 26);
	return s;
}

// Most inputs stand in the table twice, once for each stream, so that the two rows show the
// difference side by side. The first field becomes part of the test's name and must be unique and
// made of letters, digits and underscores.
std::vector<StreamReadCase>
ReadCases()
{
	// Lengths around the word limit. The memory stream accepts 255 characters only where the data
	// ends with them; with more behind, it fails and has still used up those 255. The file stream
	// does not fail on a long word but hands it out in parts, 254 characters first.
	const std::string w254 = Letters(254), w255 = Letters(255), w300 = Letters(300);
	// The memory stream first collects a run of characters that may belong to a number, then
	// converts its front: of "3-4 x" it takes "3-4", gives 3 and leaves " x". The file stream
	// stops at the first character that does not fit and leaves "-4 x". In the same way "1.2.3"
	// gives 1.2 and is used up whole, while an exponent or a plus sign is no part of a run in
	// memory. For bools the memory stream looks only at how the word begins, so "10" is true and
	// "0.5" false.
	return {
		// integers
		{"MemIntRunWithMinus", MEMORY_STREAM, READ_INT, "3-4 x", true, 3, "", " x"},
		{"FileIntRunWithMinus", FILE_STREAM, READ_INT, "3-4 x", true, 3, "", "-4 x"},
		{"MemIntPlusRefused", MEMORY_STREAM, READ_INT, "+2", false, 0, "", "+2"},
		{"FileIntPlusAccepted", FILE_STREAM, READ_INT, "+2", true, 2, "", ""},
		{"MemIntStopsAtPoint", MEMORY_STREAM, READ_INT, "12.5", true, 12, "", ".5"},
		{"MemIntMinusAlone", MEMORY_STREAM, READ_INT, "- 5", false, 0, "", " 5"},
		{"MemIntSkipsCrLf", MEMORY_STREAM, READ_INT, " \r\n\t-17\r\n", true, -17, "", "\r\n"},
		{"FileIntSkipsCrLf", FILE_STREAM, READ_INT, " \r\n\t-17\r\n", true, -17, "", "\r\n"},
		{"MemIntOnlySpace", MEMORY_STREAM, READ_INT, "  \n ", false, 0, "", ""},
		{"FileIntOnlySpace", FILE_STREAM, READ_INT, "  \n ", false, 0, "", ""},
		{"MemIntBeyond32Bits", MEMORY_STREAM, READ_INT, "4294967296", false, 0, "", ""},
		{"FileIntBeyond32Bits", FILE_STREAM, READ_INT, "4294967296", false, 0, "", ""},
		{"MemIntLowest", MEMORY_STREAM, READ_INT, "-2147483648", true, -2147483648.0, "", ""},
		// floats
		{"MemFloatNoExponent", MEMORY_STREAM, READ_FLOAT, "1e-5", true, 1, "", "e-5"},
		{"FileFloatExponent", FILE_STREAM, READ_FLOAT, "1e-5", true, 1e-5, "", ""},
		{"MemFloatPlusRefused", MEMORY_STREAM, READ_FLOAT, "+2", false, 0, "", "+2"},
		{"FileFloatPlusAccepted", FILE_STREAM, READ_FLOAT, "+2", true, 2, "", ""},
		{"MemFloatDecimals", MEMORY_STREAM, READ_FLOAT, "-1.25 7", true, -1.25, "", " 7"},
		{"MemFloatLeadingPoint", MEMORY_STREAM, READ_FLOAT, ".5", true, 0.5, "", ""},
		{"MemFloatTwoPoints", MEMORY_STREAM, READ_FLOAT, "1.2.3 x", true, 1.2, "", " x"},
		{"MemFloatNanText", MEMORY_STREAM, READ_FLOAT, "nan", false, 0, "", "nan"},
		{"FileFloatNan", FILE_STREAM, READ_FLOAT, "nan", false, 0, "", ""},
		{"FileFloatInf", FILE_STREAM, READ_FLOAT, "inf", false, 0, "", ""},
		{"FileFloatOverflow", FILE_STREAM, READ_FLOAT, "1e39", false, 0, "", ""},
		{"MemFloatOverflow", MEMORY_STREAM, READ_FLOAT, "1" + std::string(40, '0'), false, 0, "",
			""},
		// bools
		{"MemBoolTruePrefix", MEMORY_STREAM, READ_BOOL, "truex", true, 0, "true", ""},
		{"FileBoolTruePrefix", FILE_STREAM, READ_BOOL, "truex", false, 0, "", ""},
		{"MemBoolOnePrefix", MEMORY_STREAM, READ_BOOL, "10", true, 0, "true", ""},
		{"FileBoolOnePrefix", FILE_STREAM, READ_BOOL, "10", false, 0, "", ""},
		{"MemBoolZeroPrefix", MEMORY_STREAM, READ_BOOL, "0.5", true, 0, "false", ""},
		{"FileBoolZeroPrefix", FILE_STREAM, READ_BOOL, "0.5", false, 0, "", ""},
		{"MemBoolFalse", MEMORY_STREAM, READ_BOOL, " false 1", true, 0, "false", " 1"},
		{"FileBoolOne", FILE_STREAM, READ_BOOL, "1 0", true, 0, "true", " 0"},
		{"FileBoolFalse", FILE_STREAM, READ_BOOL, "false", true, 0, "false", ""},
		{"MemBoolOther", MEMORY_STREAM, READ_BOOL, "TRUE x", false, 0, "", " x"},
		{"FileBoolOther", FILE_STREAM, READ_BOOL, "yes x", false, 0, "", " x"},
		// words
		{"MemWord254", MEMORY_STREAM, READ_WORD, w254 + " x", true, 0, w254, " x"},
		{"MemWord255EndsData", MEMORY_STREAM, READ_WORD, w255, true, 0, w255, ""},
		{"MemWord255BeforeMore", MEMORY_STREAM, READ_WORD, w255 + " x", false, 0, "", " x"},
		{"MemWord300", MEMORY_STREAM, READ_WORD, w300, false, 0, "", w300.substr(255)},
		{"FileWord300Split", FILE_STREAM, READ_WORD, w300, true, 0, w300.substr(0, 254),
			w300.substr(254)},
		{"FileWordCrIsSpace", FILE_STREAM, READ_WORD, "\r\nkey\r\n", true, 0, "key", "\r\n"},
		{"MemWordCrIsSpace", MEMORY_STREAM, READ_WORD, "\r\nkey\r\n", true, 0, "key", "\r\n"},
		{"MemWordEmpty", MEMORY_STREAM, READ_WORD, "", false, 0, "", ""},
		{"FileWordEmpty", FILE_STREAM, READ_WORD, "", false, 0, "", ""},
	};
}

class StreamRead : public ::testing::TestWithParam<StreamReadCase> {
protected:
	// Opens the stream the case asks for and returns it as the base class, so the test body is the
	// same for both. The reference is to a member of the fixture and lasts as long as the test.
	QE_Stream& StreamOver(const StreamReadCase& c)
	{
		if (c.kind == MEMORY_STREAM) {
			OpenMemoryOver(fMemory, c.input);
			return fMemory;
		}
		OpenFileOver(fFile, c.input);
		return fFile;
	}

	QE_MemoryStream fMemory;
	QE_FileStream fFile;
};

// Each branch gives the variable a known value, reads once, and expects either the case's value or
// the known one back. The checks after the switch then cover the result and the position, for
// failed reads too.
TEST_P(StreamRead, ReadsTokenAndLeavesRest)
{
	const StreamReadCase& c = GetParam();
	QE_Stream& stream = StreamOver(c);
	bool ok = false;
	switch (c.op) {
		case READ_INT: {
			// No row expects 99, so a read that reports success without storing a number fails
			// here.
			int32_t value = 99;
			ok = stream.ReadInt(value);
			EXPECT_EQ(c.ok ? int32_t(c.number) : 99, value);
			break;
		}
		case READ_FLOAT: {
			float value = 99.0f;
			ok = stream.ReadFloat(value);
			// The expected double is narrowed first: 1e-5 as a double differs from the nearest
			// float, and the comparison is exact.
			EXPECT_EQ(c.ok ? float(c.number) : 99.0f, value);
			break;
		}
		case READ_BOOL: {
			bool value = c.text != "true";	// the opposite, so an unchanged value shows
			bool before = value;
			ok = stream.ReadBool(value);
			EXPECT_EQ(c.ok ? c.text == "true" : before, value);
			break;
		}
		case READ_WORD: {
			char buffer[QE_Stream::kTokenSize] = "unchanged";
			ok = stream.ReadWord(sizeof buffer, buffer);
			EXPECT_EQ(c.ok ? c.text : std::string("unchanged"), buffer);
			break;
		}
	}
	EXPECT_EQ(c.ok, ok);
	// Failed reads differ in what they use up: "+2" is left whole in memory, "- 5" loses its minus
	// sign, and the number beyond 32 bits is gone entirely.
	EXPECT_EQ(c.rest, RestOf(stream));
}

// gtest keeps its own copy of the rows, so the vector ReadCases returns may be a temporary.
INSTANTIATE_TEST_SUITE_P(Differences, StreamRead, ::testing::ValuesIn(ReadCases()),
	[](const ::testing::TestParamInfo<StreamReadCase>& info) { return std::string(info.param.name); });

// The rest of the typed reads behave alike on both streams.
class BothStreams : public ::testing::TestWithParam<Kind> {
protected:
	// May be called repeatedly in one test; each call opens the same member again over the new
	// text, so a reference from an earlier call then reads the new text too.
	QE_Stream& Over(const std::string& text)
	{
		if (GetParam() == MEMORY_STREAM) {
			OpenMemoryOver(fMemory, text);
			return fMemory;
		}
		OpenFileOver(fFile, text);
		return fFile;
	}

	QE_MemoryStream fMemory;
	QE_FileStream fFile;
};

TEST_P(BothStreams, QuotedBufferHoldsAtMost254Characters)
{
	std::string s254 = Letters(254), s255 = Letters(255);
	QE_Stream& stream = Over("\"" + s254 + "\" \"" + s255 + "\"");
	char buffer[QE_Stream::kTokenSize];
	ASSERT_TRUE(stream.ReadQuoted(sizeof buffer, buffer));
	EXPECT_EQ(s254, buffer);
	EXPECT_FALSE(stream.ReadQuoted(sizeof buffer, buffer));
	// A quoted string too long for the buffer form leaves the buffer empty, and not holding the
	// 254 characters of the read before.
	EXPECT_STREQ("", buffer);
}

TEST_P(BothStreams, QuotedStringOfAnyLength)
{
	std::string s255 = Letters(255), s1000 = Letters(1000);
	QE_Stream& stream = Over("\t\"" + s255 + "\"\n \"" + s1000 + "\" \"\" next");
	// Starting with other text shows that each read replaces the string, the empty pair of quotes
	// included: that is a successful read of nothing, not a failure.
	QE_String text("old");
	ASSERT_TRUE(stream.ReadQuoted(text));
	EXPECT_EQ(s255, text.CStr());
	ASSERT_TRUE(stream.ReadQuoted(text));
	EXPECT_EQ(s1000, text.CStr());
	ASSERT_TRUE(stream.ReadQuoted(text));
	EXPECT_EQ("", text);
	EXPECT_STREQ("next", stream.NextWord());
}

TEST_P(BothStreams, QuotedFailures)
{
	struct Bad { const char* input; };
	for (Bad bad : {Bad{"  "}, Bad{"word"}, Bad{"\"unterminated"}}) {
		SCOPED_TRACE(bad.input);
		QE_Stream& stream = Over(bad.input);
		char buffer[QE_Stream::kTokenSize] = "x";
		EXPECT_FALSE(stream.ReadQuoted(sizeof buffer, buffer));
		// The failed read may have used up input. From the start again, the second form meets the
		// same bad text and does not fail merely because nothing is left.
		stream.Rewind();
		QE_String text("unchanged");
		EXPECT_FALSE(stream.ReadQuoted(text));
		EXPECT_EQ("unchanged", text);
	}
}

TEST_P(BothStreams, LinesEndAtCrOrLf)
{
	QE_Stream& stream = Over("first\r\nsecond\nlast");
	char buffer[QE_Stream::kTokenSize];
	// The CR ends "first" and the LF after it ends an empty line of its own, so a CR LF pair
	// counts as two line ends here, unlike in ReadRestOfLine.
	const char* expected[] = {"first", "", "second"};
	for (const char* line : expected) {
		ASSERT_TRUE(stream.ReadLine(sizeof buffer, buffer));
		EXPECT_STREQ(line, buffer);
	}
	std::strcpy(buffer, "kept");
	EXPECT_FALSE(stream.ReadLine(sizeof buffer, buffer));	// no line end after "last"
}

TEST_P(BothStreams, LineLengthLimits)
{
	std::string l254 = Letters(254), l255 = Letters(255);
	QE_Stream& stream = Over("abcdef\n" + l254 + "\n" + l255 + "\n");
	// Room for three characters and the terminator. The line is cut to "abc" and its remainder is
	// dropped, so the next read starts at the following line.
	char small[4];
	ASSERT_TRUE(stream.ReadLine(sizeof small, small));
	EXPECT_STREQ("abc", small);
	char buffer[QE_Stream::kTokenSize];
	ASSERT_TRUE(stream.ReadLine(sizeof buffer, buffer));
	EXPECT_EQ(l254, buffer);
	// A line of 255 characters is refused although its line end is there, whereas the small buffer
	// above only cut its line.
	EXPECT_FALSE(stream.ReadLine(sizeof buffer, buffer));
}

TEST_P(BothStreams, SkipsAndCharacters)
{
	QE_Stream& stream = Over("ab\r\ncd=ef");
	char c = 'z';
	ASSERT_TRUE(stream.ReadChar(c));
	EXPECT_EQ('a', c);
	ASSERT_TRUE(stream.SkipLine());		// through the CR only
	ASSERT_TRUE(stream.ReadChar(c));
	EXPECT_EQ('\n', c);
	// The character looked for is used up as well: the rest begins after the '='.
	ASSERT_TRUE(stream.SkipTo('='));
	EXPECT_EQ("ef", RestOf(stream));
	// RestOf has read everything, so from here on each call meets the end of the data and must
	// fail.
	EXPECT_FALSE(stream.SkipLine());
	EXPECT_FALSE(stream.SkipTo('x'));
	c = 'z';
	EXPECT_FALSE(stream.ReadChar(c));
	EXPECT_EQ('z', c);
}

TEST_P(BothStreams, WordIsCutToMaximumLength)
{
	QE_Stream& stream = Over("keyword next");
	char buffer[4];
	ASSERT_TRUE(stream.ReadWord(sizeof buffer, buffer));
	EXPECT_STREQ("key", buffer);
	QE_String word;
	// The "word" cut off from "keyword" is not handed out as a word of its own.
	ASSERT_TRUE(stream.ReadWord(word));
	EXPECT_EQ("next", word);
	EXPECT_EQ(nullptr, stream.NextWord());
}

TEST_P(BothStreams, CompoundReadsAreAllOrNothing)
{
	// One group of numbers for each read below, in order: three for a vector, four for a colour,
	// four for a colour vector, then two groups that break off early.
	QE_Stream& stream = Over("1.5 -2 3  300 -5 128 255  0.25 1.5 -1 1  7 8 x  1 2 3 y");
	QE_Vector3 v3;
	ASSERT_TRUE(stream.ReadVector3(v3));
	EXPECT_EQ(1.5f, v3.x);
	EXPECT_EQ(-2.0f, v3.y);
	EXPECT_EQ(3.0f, v3.z);
	rgb_color color{};
	// 300 becomes 255 and -5 becomes 0; the other two are in range and stay.
	ASSERT_TRUE(stream.ReadColor(color));	// clamped into bytes
	EXPECT_EQ(255, color.r);
	EXPECT_EQ(0, color.g);
	EXPECT_EQ(128, color.b);
	EXPECT_EQ(255, color.a);
	QE_ColorVector cv;
	ASSERT_TRUE(stream.ReadColorVector(cv));	// not clamped
	EXPECT_EQ(0.25f, cv.r);
	EXPECT_EQ(1.5f, cv.g);
	EXPECT_EQ(-1.0f, cv.b);
	EXPECT_EQ(1.0f, cv.a);
	QE_Vector3 kept(9, 9, 9);
	// The numbers 7 and 8 are read before the 'x' fails the third. They are used up, yet none of
	// them reaches the vector, and the 'x' remains for NextWord.
	EXPECT_FALSE(stream.ReadVector3(kept));
	EXPECT_EQ(9.0f, kept.x);
	EXPECT_EQ(9.0f, kept.y);
	EXPECT_STREQ("x", stream.NextWord());
	rgb_color keptColor{1, 2, 3, 4};
	// Three good numbers are not enough: the fourth component meets the 'y', and the colour stays
	// as it was.
	EXPECT_FALSE(stream.ReadColor(keptColor));
	EXPECT_EQ(1, keptColor.r);
	EXPECT_EQ(4, keptColor.a);
}

// The lines ReadRestOfLine gives, "|" after each, and "!" for the failure
// that ends the reading, with the error it set (empty for the end of the data).
struct RestOfLineCase {
	const char* label;
	std::string input;
	// The longest line accepted, in characters without the line end: with 8, "12345678" passes and
	// "123456789" does not.
	int32_t limit;
	const char* lines;
	const char* error;
	std::string rest;	// what the next reads see
};

// A line over the limit is used up as far as the limit, so "123456789" leaves the 9. A NUL is not
// used up, and it is reported in preference to the length even where the line would also be too
// long. Texts with a NUL are built with an explicit length, or by adding a run of NULs, since a
// plain literal would end at the first one.
const RestOfLineCase kRestOfLineCases[] = {
	{"Empty", "", 8, "!", "", ""},
	{"OneLineFeed", "\n", 8, "|!", "", ""},
	{"LineFeeds", "ab\ncd\n", 8, "ab|cd|!", "", ""},
	{"CrLfIsOneLineEnd", "ab\r\ncd\r\n\r\n", 8, "ab|cd||!", "", ""},
	{"CrAlone", "ab\rcd\r", 8, "ab|cd|!", "", ""},
	{"NoFinalLineEnd", "ab\ncd", 8, "ab|cd|!", "", ""},
	{"AtTheLimit", "12345678\n12345678", 8, "12345678|12345678|!", "", ""},
	{"OverTheLimit", "ok\n123456789\nnext\n", 8, "ok|!",
		"Line 2 is longer than 8 characters.", "9\nnext\n"},
	{"NulByteRefused", std::string("ok\na\0b\n", 7), 8, "ok|!", "Line 2 holds a NUL byte.",
		std::string("\0b\n", 3)},
	{"NulBeforeTheLimit", "ok\n" + std::string(8, '\0') + "x\n", 8, "ok|!",
		"Line 2 holds a NUL byte.", std::string(8, '\0') + "x\n"},
};

TEST_P(BothStreams, RestOfLineEdges)
{
	for (const RestOfLineCase& c : kRestOfLineCases) {
		SCOPED_TRACE(c.label);
		QE_Stream& stream = Over(c.input);
		stream.ClearError();	// reopening a memory stream keeps its message
		std::string lines;
		QE_String line("old");
		// The bound stops a stream that never reports the end. The longest case needs four reads,
		// three lines and the failure; without the closing "!" the comparison below fails.
		for (int i = 0; i < 10; i++) {
			if (!stream.ReadRestOfLine(line, c.limit)) {
				lines += "!";
				break;
			}
			lines += std::string(line.CStr()) + "|";
		}
		EXPECT_EQ(c.lines, lines);
		EXPECT_STREQ(c.error, stream.ErrorMessage().CStr());
		EXPECT_EQ(c.rest, RestOf(stream));
	}
}

// One line far longer than any limit costs time in proportion to its length.
TEST_P(BothStreams, RestOfAVeryLongLine)
{
	// Longer than the default limit too, so the same line passes when its own length is given as
	// the limit and fails when none is given.
	std::string longLine(400000, 'n');
	QE_Stream& stream = Over(longLine + "\nshort\n");
	QE_String line;
	ASSERT_TRUE(stream.ReadRestOfLine(line, int32_t(longLine.size())));
	EXPECT_EQ(int32_t(longLine.size()), line.Length());
	ASSERT_TRUE(stream.ReadRestOfLine(line));
	EXPECT_EQ("short", line);

	stream.Rewind();
	EXPECT_FALSE(stream.ReadRestOfLine(line));
	EXPECT_STREQ("Line 1 is longer than 65536 characters.", stream.ErrorMessage().CStr());
}

// A read over text whose NUL byte stands on line 3.
struct NulReadCase {
	const char* label;
	std::string text;
	// Makes one read and returns whether it succeeded; the value read is thrown away, since only
	// the failure and its message matter.
	std::function<bool(QE_Stream&)> read;
};

std::vector<NulReadCase>
NulReadCases()
{
	// A string of length one. Added to the others it keeps its byte, where a NUL inside a plain
	// literal would end the text.
	const std::string nul(1, '\0');
	const std::string head = "first line\n\n";
	auto word = [](QE_Stream& s) { QE_String w; return s.ReadWord(w); };
	auto quoted = [](QE_Stream& s) { QE_String q; return s.ReadQuoted(q); };
	auto number = [](QE_Stream& s) { int32_t i = 0; return s.ReadInt(i); };
	auto decimal = [](QE_Stream& s) { float f = 0; return s.ReadFloat(f); };
	auto flag = [](QE_Stream& s) { bool b = false; return s.ReadBool(b); };
	auto rest = [](QE_Stream& s) { QE_String l; return s.ReadRestOfLine(l); };
	// The NUL stands before, inside and right behind what is read. Behind it matters too: "12" is
	// already a complete integer, but the read that runs into the NUL must fail and not return 12.
	return {
		{"a word that begins with it", head + nul + "word", word},
		{"inside a word", head + "wo" + nul + "rd more", word},
		{"ending a word", head + "word" + nul, word},
		{"NextWord", head + "wo" + nul + "rd",
			[](QE_Stream& s) { return s.NextWord() != nullptr; }},
		{"the buffer form of ReadWord", head + "wo" + nul + "rd",
			[](QE_Stream& s) { char b[8]; return s.ReadWord(sizeof b, b); }},
		{"inside a quoted string", head + "\"Squ" + nul + "are\"", quoted},
		{"where the quote should be", head + "  " + nul + "\"x\"", quoted},
		{"the buffer form of ReadQuoted", head + "\"Squ" + nul + "are\"",
			[](QE_Stream& s) { char b[16]; return s.ReadQuoted(sizeof b, b); }},
		{"a path", head + "\"img/a" + nul + ".png\"",
			[](QE_Stream& s) { QE_Path p; return s.ReadPath(p); }},
		{"inside an integer", head + "12" + nul + "34", number},
		{"ending an integer", head + "12" + nul + "\n", number},
		{"before an integer", head + nul + "12", number},
		{"after a sign", head + "-" + nul + "1", number},
		{"inside a float", head + "1.5" + nul + "5", decimal},
		{"after a decimal point", head + "1." + nul + "5", decimal},
		{"in a colour", head + "255 12" + nul + "8 0 255",
			[](QE_Stream& s) { rgb_color c; return s.ReadColor(c); }},
		{"after a bool", head + "false" + nul + " true", flag},
		{"inside a bool", head + "tr" + nul + "ue", flag},
		{"inside a line", head + "a line" + nul + " of text\n", rest},
		{"in a last line without a line end", head + "last" + nul, rest},
		{"a short line", head + "ab" + nul + "\n",
			[](QE_Stream& s) { char b[16]; return s.ReadLine(sizeof b, b); }},
		{"a skipped line", head + "# note" + nul + "\nnext",
			[](QE_Stream& s) { return s.SkipLine(); }},
		{"before the character skipped to", head + "ab" + nul + "}",
			[](QE_Stream& s) { return s.SkipTo('}'); }},
	};
}

// Every text read refuses a NUL byte wherever it stands in what the read
// scans: the read fails, the error names the NUL's line, and the NUL stays
// unread, so the read after it fails too.
TEST_P(BothStreams, TextReadsRefuseNulBytes)
{
	for (const NulReadCase& c : NulReadCases()) {
		SCOPED_TRACE(c.label);
		QE_Stream& stream = Over(c.text);
		stream.ClearError();	// reopening a memory stream keeps its message
		ASSERT_TRUE(stream.SkipLine() && stream.SkipLine());
		EXPECT_FALSE(c.read(stream));
		EXPECT_STREQ("Line 3 holds a NUL byte.", stream.ErrorMessage().CStr());
		// With the old message gone, the same text below can only come from the second read, which
		// starts where the first one stopped.
		stream.ClearError();
		EXPECT_FALSE(c.read(stream));	// the NUL still bars the way
		EXPECT_STREQ("Line 3 holds a NUL byte.", stream.ErrorMessage().CStr());
	}
}

// The readers that take bytes raw get the NUL as it is.
TEST_P(BothStreams, RawReadsTakeNulBytes)
{
	QE_Stream& stream = Over(std::string("a\0b", 3));
	stream.ClearError();
	// Filled with 'x', so a NUL found in the middle must have come from the stream.
	char bytes[3] = {'x', 'x', 'x'};
	EXPECT_EQ(3, stream.ReadBytes(bytes, 3));
	EXPECT_EQ('\0', bytes[1]);
	stream.Rewind();
	char c = 'x';
	// The second call overwrites the 'a' of the first, so c ends as the NUL, and reading it must
	// still count as success.
	EXPECT_TRUE(stream.ReadChar(c) && stream.ReadChar(c));
	EXPECT_EQ('\0', c);
	EXPECT_STREQ("", stream.ErrorMessage().CStr());
}

// Runs each BothStreams test twice, once for each kind, with the kind in the test's name to tell
// which stream failed.
INSTANTIATE_TEST_SUITE_P(Kinds, BothStreams, ::testing::Values(FILE_STREAM, MEMORY_STREAM),
	[](const ::testing::TestParamInfo<Kind>& info) {
		return std::string(info.param == FILE_STREAM ? "File" : "Memory");
	});

}	// namespace

}  // namespace qe_stream_read_test
