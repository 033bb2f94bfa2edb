// tests/core/qe_filestream_numbers_test.cpp: the numbers a file stream reads
// are those of the C library's formatted input ("%f", "%ld") in the "C"
// locale, bit for bit, with the same bytes consumed, whatever locale the
// program runs in.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_clocalescope.h"
#include "core/qe_filestream.h"
#include "tests/support/stream_helpers.h"

namespace qe_filestream_numbers_test {

namespace {

uint32_t
BitsOf(float value)
{
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof bits);
	return bits;
}

// One read: whether it succeeded, the value, and where it left the file.
struct Outcome {
	bool ok = false;
	uint32_t floatBits = 0;
	int32_t integer = 0;
	bool atEnd = false;
	int64_t position = 0;
};

// The C library's formatted input in the "C" locale.
Outcome
ReferenceRead(FILE* file, bool floats)
{
	QE_CLocaleScope cLocale;
	Outcome outcome;
	if (floats) {
		float value = 0.0f;
		outcome.ok = std::fscanf(file, "%f", &value) == 1 && std::isfinite(value);
		outcome.floatBits = outcome.ok ? BitsOf(value) : 0;
	} else {
		long value = 0;
		outcome.ok = std::fscanf(file, "%ld", &value) == 1 && value >= INT32_MIN
			&& value <= INT32_MAX;
		outcome.integer = outcome.ok ? int32_t(value) : 0;
	}
	outcome.atEnd = std::feof(file) != 0;
	outcome.position = ftello(file);
	return outcome;
}

Outcome
StreamRead(QE_FileStream& stream, bool floats)
{
	Outcome outcome;
	if (floats) {
		float value = 0.0f;
		outcome.ok = stream.ReadFloat(value);
		outcome.floatBits = outcome.ok ? BitsOf(value) : 0;
	} else {
		int32_t value = 0;
		outcome.ok = stream.ReadInt(value);
		outcome.integer = outcome.ok ? value : 0;
	}
	outcome.atEnd = stream.AtEnd();
	outcome.position = stream.Position();
	return outcome;
}

// Reads the text as numbers from start to end both ways, in step: after a
// failed read one byte is passed over on both sides, so that every part of
// the text is read as the start of a number once.
void
ExpectSameReads(const std::string& text, bool floats)
{
	std::string path = TestTempPath("numbers.txt");
	WriteRawFile(path, text);
	FILE* reference = std::fopen(path.c_str(), "rb");
	ASSERT_NE(nullptr, reference);
	QE_FileStream stream;
	ASSERT_EQ(0, stream.Open(path.c_str(), true));
	for (size_t step = 0; step <= 2 * text.size() + 1; step++) {
		Outcome expected = ReferenceRead(reference, floats);
		Outcome actual = StreamRead(stream, floats);
		SCOPED_TRACE(testing::Message() << "read " << step << " at byte " << expected.position);
		EXPECT_EQ(expected.ok, actual.ok);
		EXPECT_EQ(expected.floatBits, actual.floatBits);
		EXPECT_EQ(expected.integer, actual.integer);
		EXPECT_EQ(expected.atEnd, actual.atEnd);
		EXPECT_EQ(expected.position, actual.position);
		if (::testing::Test::HasFailure() || expected.atEnd)
			break;
		if (!expected.ok) {
			char c = 0;
			int skipped = std::fgetc(reference);
			EXPECT_EQ(skipped != EOF, stream.ReadChar(c));
		}
	}
	std::fclose(reference);
}

// The program's locale for one test; "C" or one with a decimal comma.
class NumberLocale : public ::testing::TestWithParam<const char*> {
protected:
	void SetUp() override
	{
		fSaved = std::setlocale(LC_ALL, nullptr);
		ASSERT_NE(nullptr, std::setlocale(LC_ALL, GetParam()));
	}

	void TearDown() override { std::setlocale(LC_ALL, fSaved.c_str()); }

	std::string fSaved;
};

struct FloatCase {
	const char* text;
	bool ok;
	float value;	// when ok
	const char* rest;
};

const FloatCase kFloatCases[] = {
	{"0", true, 0.0f, ""},
	{"-0", true, -0.0f, ""},
	{"+0.0", true, 0.0f, ""},
	{"1e-6", true, 1e-6f, ""},
	{"0.000001", true, 1e-6f, ""},
	{"9.999999e-7 ", true, 9.999999e-7f, " "},
	{"1.0000001", true, 1.0000001f, ""},
	{"0.99999997", true, 0.99999997f, ""},
	{"16777217", true, 16777216.0f, ""},	// ties to even
	{"-123.456001\r\n", true, -123.456001f, "\r\n"},
	{"2E3", true, 2000.0f, ""},
	{"1.5e+2x", true, 150.0f, "x"},
	{"3.4028235e38", true, FLT_MAX, ""},
	{"3.5e38", false, 0.0f, ""},	// beyond a float
	{"1e39", false, 0.0f, ""},
	{"1e-45", true, 1e-45f, ""},	// the smallest subnormal
	{"1.17549435e-38", true, FLT_MIN, ""},
	{"1e-50", true, 0.0f, ""},	// underflows to zero, which is a number
	{"1e", true, 1.0f, ""},	// the "e" is taken and dropped
	{"1e+", true, 1.0f, ""},
	{"5e-x", true, 5.0f, "x"},
	{"1.5.3", true, 1.5f, ".3"},
	{".5", true, 0.5f, ""},
	{"7.", true, 7.0f, ""},
	{"12abc", true, 12.0f, "abc"},
	{"1,5", true, 1.0f, ",5"},	// a comma never counts as the decimal point
	{"0x1p3", true, 8.0f, ""},
	{"0X1.8P1 ", true, 3.0f, " "},
	{"0x", false, 0.0f, ""},
	{"0xg", false, 0.0f, "g"},
	{".", false, 0.0f, ""},
	{"-", false, 0.0f, ""},
	{"- 1", false, 0.0f, " 1"},
	{"--1", false, 0.0f, "-1"},
	{"e5", false, 0.0f, "e5"},
	{".e5", false, 0.0f, "e5"},
	{"nan", false, 0.0f, ""},
	{"-inf 2", false, 0.0f, " 2"},
	{"infinity", false, 0.0f, ""},
	{"infinite", false, 0.0f, ""},
	{"nax 2", false, 0.0f, " 2"},
	{"", false, 0.0f, ""},
	{" \t\r\n", false, 0.0f, ""},
};

TEST_P(NumberLocale, TrickyFloatsReadAsTheCLibraryReadsThem)
{
	for (const FloatCase& c : kFloatCases) {
		SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
		QE_FileStream stream;
		OpenFileOver(stream, c.text);
		float value = 42.0f;
		EXPECT_EQ(c.ok, stream.ReadFloat(value));
		EXPECT_EQ(BitsOf(c.ok ? c.value : 42.0f), BitsOf(value));
		EXPECT_EQ(c.rest, RestOf(stream));
		ExpectSameReads(c.text, true);
	}
}

TEST_P(NumberLocale, LongNumbersAreReadWhole)
{
	std::string zeros(400, '0');
	QE_FileStream stream;
	OpenFileOver(stream, zeros + "42 0." + zeros + "15e401 " + "1" + zeros + " x");
	int32_t integer = 0;
	ASSERT_TRUE(stream.ReadInt(integer));
	EXPECT_EQ(42, integer);
	float value = 0.0f;
	ASSERT_TRUE(stream.ReadFloat(value));
	EXPECT_EQ(1.5f, value);
	EXPECT_FALSE(stream.ReadFloat(value));	// 1e400
	EXPECT_EQ(" x", RestOf(stream));
	ExpectSameReads(zeros + "42 0." + zeros + "15e401 " + "1" + zeros + " x", true);
}

struct IntegerCase {
	const char* text;
	bool ok;
	int32_t value;
	const char* rest;
};

const IntegerCase kIntegerCases[] = {
	{"0", true, 0, ""},
	{"-0", true, 0, ""},
	{"+5 ", true, 5, " "},
	{"2147483647", true, INT32_MAX, ""},
	{"-2147483648", true, INT32_MIN, ""},
	{"2147483648", false, 0, ""},
	{"-99999999999999999999999", false, 0, ""},
	{"3-4", true, 3, "-4"},
	{"12.5", true, 12, ".5"},
	{"0x10", true, 0, "x10"},
	{"1e3", true, 1, "e3"},
	{"-", false, 0, ""},
	{"-x", false, 0, "x"},
	{"+-1", false, 0, "-1"},
	{"x1", false, 0, "x1"},
	{"", false, 0, ""},
};

TEST_P(NumberLocale, TrickyIntegersReadAsTheCLibraryReadsThem)
{
	for (const IntegerCase& c : kIntegerCases) {
		SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
		QE_FileStream stream;
		OpenFileOver(stream, c.text);
		int32_t value = 42;
		EXPECT_EQ(c.ok, stream.ReadInt(value));
		EXPECT_EQ(c.ok ? c.value : 42, value);
		EXPECT_EQ(c.rest, RestOf(stream));
		ExpectSameReads(c.text, false);
	}
}

// Seeded text made of the bytes numbers are made of, read as numbers from
// start to end both ways.
TEST_P(NumberLocale, RandomTextReadsAsTheCLibraryReadsIt)
{
	const char alphabet[] = "0123456789000111...---+++eeEExXpPnNaiIfFty, \t\r\n";
	std::mt19937 random(20240611u);
	std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
	std::string text;
	for (int i = 0; i < 20000; i++)
		text += alphabet[pick(random)];
	ExpectSameReads(text, true);
	ExpectSameReads(text, false);
}

// Seeded decimal numbers of up to 30 digits, with and without an exponent,
// from overflow down to the subnormals, where rounding is hardest.
TEST_P(NumberLocale, RandomDecimalsRoundAsTheCLibraryRoundsThem)
{
	std::mt19937 random(7321u);
	std::uniform_int_distribution<int> digit(0, 9);
	std::uniform_int_distribution<int> digits(1, 30);
	std::uniform_int_distribution<int> exponent(-60, 45);
	std::uniform_int_distribution<int> form(0, 3);
	std::string text;
	for (int i = 0; i < 3000; i++) {
		if (form(random) == 0)
			text += '-';
		int count = digits(random);
		int point = std::uniform_int_distribution<int>(0, count)(random);
		for (int k = 0; k < count; k++) {
			if (k == point)
				text += '.';
			text += char('0' + digit(random));
		}
		if (form(random) != 0)
			text += "e" + std::to_string(exponent(random));
		text += i % 7 == 0 ? "\r\n" : " ";
	}
	ExpectSameReads(text, true);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberLocale, ::testing::Values("C", "de_DE.UTF-8"),
	[](const ::testing::TestParamInfo<const char*>& info) {
		return std::string(info.param[0] == 'C' ? "C" : "DecimalComma");
	});

}  // namespace

}  // namespace qe_filestream_numbers_test
