// tests/core/qe_stream_test.cpp: what QE_Stream writes, its error message and
// line numbers, numbers under a comma locale, and write-then-read round trips.
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "core/qe_filestream.h"
#include "core/qe_memorystream.h"
#include "core/qe_status.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "tests/support/stream_helpers.h"

namespace qe_stream_test {

namespace {

// Rewinds first so that a test compares the whole text and not just what follows the write
// position. The stream position moves, so a test that goes on to parse the same stream has to
// rewind it again, as NumbersStayInCForm does.
std::string
Written(QE_MemoryStream& stream)
{
	stream.Rewind();
	return RestOf(stream);
}

// Shared by the default and the exact suite, which can expect different text for one value:
// 2.0000004f is "2" in the first and "2.0000005" in the second.
struct FloatCase { float value; const char* text; };

class WriteFloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(WriteFloatText, WritesShortestForm)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.WriteFloat(GetParam().value);
	EXPECT_EQ(GetParam().text, Written(stream));
}

INSTANTIATE_TEST_SUITE_P(Values, WriteFloatText, ::testing::Values(
	FloatCase{3.0f, "3"}, FloatCase{2.9999996f, "3"}, FloatCase{-0.0f, "0"},
	FloatCase{1e-7f, "0"}, FloatCase{0.5f, "0.5"}, FloatCase{123.456f, "123.456001"},
	FloatCase{3e9f, "3000000000."}, FloatCase{-3e9f, "-3000000000."},
	FloatCase{2147483648.0f, "2147483648."}, FloatCase{2.0f, "2"}, FloatCase{2.0000004f, "2"},
	FloatCase{0.1f, "0.1"}, FloatCase{-1.25f, "-1.25"}, FloatCase{-7.0f, "-7"},
	FloatCase{std::numeric_limits<float>::quiet_NaN(), "0"},
	FloatCase{std::numeric_limits<float>::infinity(), "0"},
	FloatCase{-std::numeric_limits<float>::infinity(), "0"}));

// A render copy's text holds each float as it is: the shortest decimal that
// reads back as the same float, where a file keeps six decimals.
class ExactFloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ExactFloatText, WritesEveryDigitTheFloatNeeds)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.SetExactFloats(true);
	stream.WriteFloat(GetParam().value);
	EXPECT_EQ(GetParam().text, Written(stream));
}

// Floats just above 2 lie about 0.00000024 apart, so the literal 2.0000004f is stored as about
// 2.00000048 and its shortest exact text is "2.0000005". In this mode negative zero keeps its
// sign, 1e-7f is spelled out without an exponent and 3e9f has no trailing point. NaN still becomes
// "0".
INSTANTIATE_TEST_SUITE_P(Values, ExactFloatText, ::testing::Values(
	FloatCase{1.5707964f, "1.5707964"}, FloatCase{0.4000003f, "0.4000003"},
	FloatCase{2.0000004f, "2.0000005"}, FloatCase{3.0f, "3"}, FloatCase{0.5f, "0.5"},
	FloatCase{1e-7f, "0.0000001"}, FloatCase{-0.0f, "-0"}, FloatCase{3e9f, "3000000000"},
	FloatCase{std::numeric_limits<float>::quiet_NaN(), "0"}));

// Comparing bits tells -0.0f from 0.0f, which == treats as equal. Copying with memcpy reads the
// representation without breaking the aliasing rules.
uint32_t
BitsOf(float value)
{
	uint32_t bits = 0;
	std::memcpy(&bits, &value, sizeof bits);
	return bits;
}

class ExactFloatRoundTrip : public ::testing::TestWithParam<float> {};

TEST_P(ExactFloatRoundTrip, ReadsBackTheSameFloat)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.SetExactFloats(true);
	stream.WriteFloat(GetParam());
	stream.Rewind();
	// Starts at a value that is not among the parameters, so a ReadFloat that reports success
	// without storing a result is caught.
	float read = 1.0f;
	ASSERT_TRUE(stream.ReadFloat(read)) << Written(stream);
	EXPECT_EQ(BitsOf(GetParam()), BitsOf(read)) << Written(stream);
}

// Covers the edges of the format: 16777215 is 2^24 - 1, which uses the full 24-bit significand,
// followed by the largest finite value, the negated smallest normal value and the smallest
// subnormal. NaN has no place here, since it is written as "0" and cannot come back.
INSTANTIATE_TEST_SUITE_P(Values, ExactFloatRoundTrip, ::testing::Values(
	1.5707964f, 0.4000003f, 2.0000004f, 2.9999996f, 123.456f, -1.25f, 0.1f, 1e-7f, -0.0f,
	-3e9f, 16777215.0f, std::numeric_limits<float>::max(),
	-std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()));

TEST(StreamWrite, RecordsAndValues)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.Indent();
	stream.Indent();
	stream.WriteIndent();
	stream.WriteString("key");
	stream.WriteSpace();
	// The literal 2147483648 does not fit in a 32-bit int, so the minimum is spelled as a
	// subtraction.
	stream.Write(int32_t(-2147483647 - 1));
	stream.WriteSpace();
	stream.Write(true);
	stream.WriteTab();
	stream.Write(false);
	stream.WriteNewline();
	// One of the two levels remains, which is why the second line of the expected text starts with
	// a single tab.
	stream.Unindent();
	stream.WriteIndent();
	stream.Write(QE_Vector2(1.5f, -2.0f));
	stream.WriteSpace();
	stream.Write(QE_Vector3(0.25f, 0.0f, 10.0f));
	stream.WriteSpace();
	stream.Write(MakeColor(255, 0, 128, 7));
	stream.WriteSpace();
	QE_ColorVector color;
	color.Set(1.0f, 0.5f, 0.0f, 0.75f);
	stream.Write(color);
	stream.Write('!');
	stream.Unindent();
	stream.Unindent();	// not below 0
	// The level is back at 0, so this adds no tabs, and the null text after it adds nothing
	// either. The expected text therefore ends at the '!'.
	stream.WriteIndent();
	stream.WriteString(nullptr);
	EXPECT_EQ("\t\tkey -2147483648 true\tfalse\n\t1.5 -2 0.25 0 10 255 0 128 7 1 0.5 0 0.75!",
		Written(stream));
}

// Indents deeper than one block of tabs, at and around its size.
TEST(StreamWrite, DeepIndentsWriteOneTabALevel)
{
	// With blocks of 16 tabs, 15 is a partial block, 16 exactly one, 17 one block and a tab, and
	// 33 two blocks and a tab. A slip at a block boundary would give a wrong count for at least
	// one of these.
	for (int depth : {15, 16, 17, 33}) {
		QE_MemoryStream stream;
		ASSERT_EQ(QE_OK, stream.Open(0));
		for (int i = 0; i < depth; i++)
			stream.Indent();
		stream.WriteIndent();
		stream.WriteChar('x');
		EXPECT_EQ(std::string(size_t(depth), '\t') + "x", Written(stream)) << depth;
	}
}

TEST(StreamWrite, QuotedTextLosesInnerQuotes)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	// The inner quotes are dropped, not escaped, so a reader can take the next quote as the end of
	// the text. A lone quote and a null pointer both come out as an empty pair, and no separator
	// is put between consecutive calls.
	stream.WriteQuoted("say \"hi\" now");
	stream.WriteQuoted("\"");
	stream.WriteQuoted(nullptr);
	EXPECT_EQ("\"say hi now\"\"\"\"\"", Written(stream));
}

TEST(StreamError, FirstMessageWins)
{
	QE_MemoryStream stream;
	EXPECT_EQ("", stream.ErrorMessage());
	stream.SetError("Read error at line 3. In code file qe_tree\\lib_vanu\\m_mesh, line 120.");
	stream.SetError("Unknown keyword: layer at line 2");
	EXPECT_EQ("Read error at line 3. In code file qe_tree\\lib_vanu\\m_mesh, line 120.",
		stream.ErrorMessage());
	// Clearing makes room for a new message. Without this call "second" would be dropped, just as
	// the "Unknown keyword" message was.
	stream.ClearError();
	stream.SetError("second");
	EXPECT_EQ("second", stream.ErrorMessage());
}

TEST(StreamError, InnermostReaderFailureReachesUser)
{
	// A nested reader fails on the bad number in line 3 and records it; the
	// enclosing reader fails too, but its message is not kept.
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "points 2\n1 2\n3 x\n");
	int32_t count, value;
	ASSERT_TRUE(stream.NextWord() != nullptr && stream.ReadInt(count));
	bool ok = true;
	for (int i = 0; i < 2 * count && ok; i++)
		ok = stream.ReadInt(value);
	ASSERT_FALSE(ok);
	std::string inner = "Read error at line " + std::to_string(stream.LineNumber()) + ".";
	stream.SetError(inner.c_str());
	stream.SetError(("Unknown keyword: x at line " + std::to_string(stream.LineNumber())).c_str());
	EXPECT_EQ("Read error at line 3.", stream.ErrorMessage());
}

class LineNumbers : public ::testing::TestWithParam<bool> {};	// true: file stream

TEST_P(LineNumbers, CountsLineFeedsAndKeepsPosition)
{
	QE_MemoryStream memory;
	QE_FileStream file;
	QE_Stream* stream = &memory;
	const std::string text = "one\r\ntwo\nthree";
	if (GetParam()) {
		OpenFileOver(file, text);
		stream = &file;
	} else {
		OpenMemoryOver(memory, text);
	}
	// Counting starts at 1, and reading a word leaves the line end behind it uncounted. The number
	// therefore stays that of the word just returned, which is what an error message needs.
	EXPECT_EQ(1, stream->LineNumber());
	EXPECT_STREQ("one", stream->NextWord());
	EXPECT_EQ(1, stream->LineNumber());
	EXPECT_STREQ("two", stream->NextWord());
	EXPECT_EQ(2, stream->LineNumber());
	EXPECT_STREQ("three", stream->NextWord());
	EXPECT_EQ(3, stream->LineNumber());
	// The position counts bytes, including the '\r' that does not affect the line number: 3 + 2 +
	// 3 + 1 + 5 = 14. A file stream that translated line ends would fall short of this.
	EXPECT_EQ(int64_t(text.size()), stream->Position());
	// Reading past the end gives null and changes neither line nor position. The call is repeated
	// below to show that the end state holds.
	EXPECT_EQ(nullptr, stream->NextWord());
	EXPECT_TRUE(stream->AtEnd());
	EXPECT_EQ(3, stream->LineNumber());
	EXPECT_EQ(int64_t(text.size()), stream->Position());
	EXPECT_TRUE(stream->AtEnd());
	EXPECT_EQ(nullptr, stream->NextWord());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineNumbers, ::testing::Values(true, false),
	[](const ::testing::TestParamInfo<bool>& info) {
		return std::string(info.param ? "File" : "Memory");
	});

// Switches the whole process to a comma-decimal locale for one test.
class CommaLocale : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Passing null only queries the current locale. The returned text may be overwritten by a
		// later setlocale call, so it is copied into a string before the switch.
		fSaved = std::setlocale(LC_ALL, nullptr);
		// Gives null where this locale is not installed, and the test then fails here instead of
		// passing without having tested anything.
		ASSERT_NE(nullptr, std::setlocale(LC_ALL, "de_DE.UTF-8"));
		char probe[16];
		std::snprintf(probe, sizeof probe, "%g", 0.5);
		ASSERT_STREQ("0,5", probe);	// the locale really is in effect
	}

	// The locale belongs to the process, so leaving it switched would affect later tests.
	// GoogleTest runs TearDown even after a fatal failure in SetUp.
	void TearDown() override { std::setlocale(LC_ALL, fSaved.c_str()); }

	std::string fSaved;
};

TEST_F(CommaLocale, NumbersStayInCForm)
{
	QE_MemoryStream memory;
	ASSERT_EQ(QE_OK, memory.Open(0));
	memory.WriteFloat(0.5f);
	memory.WriteSpace();
	memory.WriteFloat(123.456f);
	memory.WriteSpace();
	memory.WriteFloat(3e9f);
	EXPECT_EQ("0.5 123.456001 3000000000.", Written(memory));

	memory.Rewind();
	float f = 0;
	// A parser that followed the locale would stop at the point in "0.5" and yield 0.
	ASSERT_TRUE(memory.ReadFloat(f));
	EXPECT_EQ(0.5f, f);

	QE_FileStream file;
	OpenFileOver(file, "2.25 -0.125e1 7");
	ASSERT_TRUE(file.ReadFloat(f));
	EXPECT_EQ(2.25f, f);
	ASSERT_TRUE(file.ReadFloat(f));
	EXPECT_EQ(-1.25f, f);
	int32_t i = 0;
	ASSERT_TRUE(file.ReadInt(i));
	EXPECT_EQ(7, i);
}

// Everything a writer produces reads back the same from either stream.
class RoundTrip : public ::testing::TestWithParam<bool> {	// true: file stream
protected:
	// Returns the base class so that one test body serves both kinds of stream. EXPECT is used
	// because the fatal ASSERT macros work only in functions returning void.
	QE_Stream& BeginWrite()
	{
		if (!GetParam()) {
			EXPECT_EQ(QE_OK, fMemory.Open(16));	// small, so writing grows it
			return fMemory;
		}
		fPath = TestTempPath("roundtrip.txt");
		EXPECT_EQ(QE_OK, fFile.Open(fPath.c_str(), false));
		return fFile;
	}

	// Call this after the last write: it returns the same object that BeginWrite did, now set up
	// for reading. The file is closed and then reopened under the saved path.
	QE_Stream& BeginRead()
	{
		if (!GetParam()) {
			fMemory.Rewind();
			return fMemory;
		}
		fFile.Close();
		EXPECT_EQ(QE_OK, fFile.Open(fPath.c_str(), true));
		return fFile;
	}

	QE_MemoryStream fMemory;
	QE_FileStream fFile;
	std::string fPath;
};

TEST_P(RoundTrip, RecordsReadBack)
{
	// Both lengths far exceed the memory stream's initial 16 bytes and the 32-byte buffer of a new
	// QE_String, so writer and reader both have to grow.
	std::string longName(300, 'n');
	std::string longer(1000, 'm');
	QE_Stream& out = BeginWrite();
	out.WriteString("name");
	out.WriteSpace();
	out.WriteQuoted(longName.c_str());
	out.WriteNewline();
	out.Indent();
	out.WriteIndent();
	out.WriteString("values");
	out.WriteSpace();
	out.Write(int32_t(-42));
	out.WriteSpace();
	// These floats survive because six decimals are enough for them: "0.1" and "-0.001" parse to
	// the same floats. A value such as 1e-7f would come back as 0 in this mode.
	out.Write(0.1f);
	out.WriteSpace();
	out.Write(-1e-3f);
	out.WriteSpace();
	out.Write(true);
	out.WriteSpace();
	out.Write(QE_Vector2(12.5f, -3.0f));
	out.WriteSpace();
	out.Write(MakeColor(10, 20, 30, 255));
	out.WriteNewline();
	out.WriteQuoted("a \"quoted\" word");
	out.WriteSpace();
	out.WriteQuoted(longer.c_str());
	out.WriteSpace();
	out.WriteString("end");
	out.WriteNewline();

	QE_Stream& in = BeginRead();
	QE_String text;
	EXPECT_STREQ("name", in.NextWord());
	ASSERT_TRUE(in.ReadQuoted(text));
	EXPECT_EQ(longName, text.CStr());
	EXPECT_STREQ("values", in.NextWord());
	int32_t i = 0;
	float f1 = 0, f2 = 0;
	bool b = false;
	QE_Vector2 v;
	rgb_color c{};
	// Reads must follow the order of the writes. The && chain stops at the first failure, so later
	// values are not taken from the wrong place.
	ASSERT_TRUE(in.Read(i) && in.Read(f1) && in.Read(f2) && in.Read(b) && in.Read(v)
		&& in.Read(c));
	EXPECT_EQ(-42, i);
	EXPECT_EQ(0.1f, f1);
	EXPECT_EQ(-0.001f, f2);
	EXPECT_TRUE(b);
	EXPECT_EQ(12.5f, v.x);
	EXPECT_EQ(-3.0f, v.y);
	EXPECT_EQ(20, c.g);
	ASSERT_TRUE(in.ReadQuoted(text));
	EXPECT_EQ("a quoted word", text);
	ASSERT_TRUE(in.ReadQuoted(text));
	EXPECT_EQ(longer, text.CStr());
	EXPECT_STREQ("end", in.NextWord());
	// The newline after "end" counts as white space, so the result is null and not an empty word.
	EXPECT_EQ(nullptr, in.NextWord());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip, ::testing::Values(true, false),
	[](const ::testing::TestParamInfo<bool>& info) {
		return std::string(info.param ? "File" : "Memory");
	});

}	// namespace

}  // namespace qe_stream_test
