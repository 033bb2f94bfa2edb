// tests/core/qe_message_test.cpp
#include "core/qe_message.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/qe_color.h"
#include "core/qe_memorystream.h"
#include "core/qe_point.h"
#include "tests/support/link_layouts.h"

namespace qe_message_test {

namespace {

// Checks a store of named text values: typed setters and getters, growth, and saving to and
// loading from settings files. Setters turn a value into text and getters parse that text on
// request, so a getter's true means that the name exists, not that its text made sense. The file
// tests write to temporary paths or read prepared files, then compare raw bytes or the text from
// Write. TextOf turns a lookup into a string, with a marker for a name that is not there.
std::string
TextOf(const QE_Message& message, const char* name)
{
	const char* text = nullptr;
	return message.GetString(name, text) ? std::string(text) : std::string("<absent>");
}

std::string
DataPath(const char* name)
{
	return std::string(VANU_TEST_DATA_DIR) + "/settings/" + name;
}

// Binary mode keeps the carriage returns that the tests compare. A file that cannot be opened
// gives an empty string, so a comparison with expected text fails for a missing file too.
std::string
FileBytes(const std::string& path)
{
	std::ifstream file(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Goes through the stream form, which ends lines with a line feed alone, while WriteFile ends them
// with carriage return and line feed.
std::string
WrittenText(const QE_Message& message)
{
	QE_MemoryStream memory;
	memory.Open(0);
	message.Write(memory);
	// After Write the position stands at the end, so Size gives the length to fetch and Rewind has
	// to come before ReadBytes.
	std::string text(size_t(memory.Size()), '\0');
	memory.Rewind();
	memory.ReadBytes(&text[0], int32_t(text.size()));
	return text;
}

// stat follows symbolic links, so a link that leads nowhere counts as not existing.
bool
Exists(const std::string& path)
{
	struct stat status;
	return stat(path.c_str(), &status) == 0;
}

void
PutFile(const std::string& path, const std::string& bytes)
{
	// The stream closes when the function returns, so the bytes are in the file before the caller
	// goes on.
	std::ofstream file(path, std::ios::binary | std::ios::trunc);
	file << bytes;
}

// The files beside path whose names continue its name after a dot: the
// temporaries a save of path makes.
int
TemporariesBeside(const std::string& path)
{
	std::filesystem::path file(path);
	// The added dot leaves the file itself out of the count: beside a.settings, a.settings.tmp
	// counts and a.settings does not.
	std::string prefix = file.filename().string() + ".";
	int count = 0;
	// rfind with start 0 can only match at the front, which makes it a starts-with test, and the
	// comparison adds 0 or 1.
	for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
		count += entry.path().filename().string().rfind(prefix, 0) == 0;
	return count;
}

}	// namespace

struct BoolCase {
	const char* stored;
	bool expected;
};

class MessageGetBool : public ::testing::TestWithParam<BoolCase> {};

// The whole text has to match: a blank before or after true, or a digit after 1, makes it false.
// GetBool still returns true for such text because the name is there.
TEST_P(MessageGetBool, TrueOnlyForTrueInAnyCaseOrOne)
{
	QE_Message message;
	message.SetString("flag", GetParam().stored);
	// Starts as the opposite of the expected value, so a getter that left it alone would fail.
	bool value = !GetParam().expected;
	EXPECT_TRUE(message.GetBool("flag", value));
	EXPECT_EQ(GetParam().expected, value);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageGetBool, ::testing::Values(
	BoolCase{"TRUE", true}, BoolCase{"True", true}, BoolCase{"true", true},
	BoolCase{"1", true}, BoolCase{"FALSE", false}, BoolCase{"yes", false},
	BoolCase{"2", false}, BoolCase{"", false}, BoolCase{" true", false},
	BoolCase{"true ", false}, BoolCase{"10", false}));

// Floats are written with six decimals, and the numbers here are exact in binary, so the texts
// show no rounding. A color is written as r, g, b, a and a point as x, y, with blanks between.
TEST(Message, SettersStoreTheTextForms)
{
	QE_Message message;
	message.SetBool("on", true);
	message.SetBool("off", false);
	message.SetInt("int", -42);
	message.SetInt("max", INT32_MAX);
	message.SetFloat("quarter", 0.25f);
	message.SetFloat("negative", -1.5f);
	message.SetFloat("big", 1e10f);
	message.SetColor("color", rgb_color{10, 20, 30, 255});
	message.SetPoint("point", 3, -4);
	EXPECT_EQ("TRUE", TextOf(message, "on"));
	EXPECT_EQ("FALSE", TextOf(message, "off"));
	EXPECT_EQ("-42", TextOf(message, "int"));
	EXPECT_EQ("2147483647", TextOf(message, "max"));
	EXPECT_EQ("0.250000", TextOf(message, "quarter"));
	EXPECT_EQ("-1.500000", TextOf(message, "negative"));
	EXPECT_EQ("10000000000.000000", TextOf(message, "big"));
	EXPECT_EQ("10 20 30 255", TextOf(message, "color"));
	EXPECT_EQ("3 -4", TextOf(message, "point"));
}

// Settings files must not change with the user's locale.
TEST(Message, NumbersUseAPointUnderACommaLocale)
{
	// Kept as a copy, because the next setlocale call may overwrite the string this one points to.
	std::string previous = setlocale(LC_ALL, nullptr);
	// A failed call leaves the locale as it was, so skipping here needs no restore.
	if (setlocale(LC_ALL, "de_DE.utf8") == nullptr)
		GTEST_SKIP() << "no locale with a decimal comma installed";
	QE_Message message;
	message.SetFloat("f", 0.25f);
	message.SetString("g", "2.5");
	float value = 0.0f;
	// A parser that followed the locale would stop at the point and give 2.
	message.GetFloat("g", value);
	// The locale belongs to the whole process, so it is put back for the tests that follow.
	setlocale(LC_ALL, previous.c_str());
	EXPECT_EQ("0.250000", TextOf(message, "f"));
	EXPECT_EQ(2.5f, value);
}

struct IntCase {
	const char* stored;
	int32_t expected;	// 77 when the out value must stay as it was
};

class MessageGetInt : public ::testing::TestWithParam<IntCase> {};

// Parsing skips leading blanks, takes a sign and digits and stops at the first other character, so
// 15px gives 15. Without a digit the caller's value stays. A number beyond 32 bits is clamped:
// 2147483648 becomes 2147483647.
TEST_P(MessageGetInt, ParsesLeadingNumberOrKeepsTheValue)
{
	QE_Message message;
	message.SetString("n", GetParam().stored);
	int32_t value = 77;
	EXPECT_TRUE(message.GetInt("n", value));
	EXPECT_EQ(GetParam().expected, value);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageGetInt, ::testing::Values(
	IntCase{"12", 12}, IntCase{"-3", -3}, IntCase{"+8", 8}, IntCase{"  9", 9},
	IntCase{"15px", 15}, IntCase{"abc", 77}, IntCase{"", 77}, IntCase{"-", 77},
	IntCase{"2147483648", INT32_MAX}, IntCase{"-99999999999", INT32_MIN}));

struct MessageFloatCase {
	const char* stored;
	float expected;	// 7.5 when the out value must stay as it was
};

class MessageGetFloat : public ::testing::TestWithParam<MessageFloatCase> {};

// Unlike in GetInt, a number too large for the type is not clamped: 1e99 exceeds a float and
// leaves the 7.5, as nan and text without a number do.
TEST_P(MessageGetFloat, ParsesDecimalAndExponentForms)
{
	QE_Message message;
	message.SetString("f", GetParam().stored);
	float value = 7.5f;
	EXPECT_TRUE(message.GetFloat("f", value));
	EXPECT_FLOAT_EQ(GetParam().expected, value);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageGetFloat, ::testing::Values(
	MessageFloatCase{"1e3", 1000.0f}, MessageFloatCase{"0.500000", 0.5f}, MessageFloatCase{"-2.25", -2.25f},
	MessageFloatCase{" +4", 4.0f}, MessageFloatCase{".5", 0.5f}, MessageFloatCase{"3x", 3.0f},
	MessageFloatCase{"abc", 7.5f}, MessageFloatCase{"", 7.5f}, MessageFloatCase{"nan", 7.5f},
	MessageFloatCase{"1e99", 7.5f}));

struct ColorCase {
	const char* stored;
	rgb_color expected;	// from (1, 2, 3, 4) before the call
};

class MessageGetColor : public ::testing::TestWithParam<ColorCase> {};

// The numbers fill r, g, b and a in turn. 300 is held to 255 and -5 to 0, and a channel with no
// number keeps what the caller had, so 50 60 leaves b = 3 and a = 4.
TEST_P(MessageGetColor, ClampsEachNumberIntoAByte)
{
	QE_Message message;
	message.SetString("c", GetParam().stored);
	rgb_color color{1, 2, 3, 4};
	EXPECT_TRUE(message.GetColor("c", color));
	const rgb_color& e = GetParam().expected;
	EXPECT_EQ(e.r, color.r);
	EXPECT_EQ(e.g, color.g);
	EXPECT_EQ(e.b, color.b);
	EXPECT_EQ(e.a, color.a);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageGetColor, ::testing::Values(
	ColorCase{"300 -5 128 255", {255, 0, 128, 255}},
	ColorCase{"10 20 30 40", {10, 20, 30, 40}},
	ColorCase{"99999999999 0 0 0", {255, 0, 0, 0}},
	ColorCase{"50 60", {50, 60, 3, 4}},
	ColorCase{"none", {1, 2, 3, 4}}));

TEST(Message, GetPointKeepsCoordinatesWithoutANumber)
{
	QE_Message message;
	message.SetString("both", "-12 34");
	message.SetString("one", "7");
	QE_Point point(100, 200);
	EXPECT_TRUE(message.GetPoint("both", point));
	EXPECT_EQ(-12, point.x);
	EXPECT_EQ(34, point.y);
	// Puts the start values back; otherwise y would still hold the 34 read before, not the 200
	// checked below.
	point.Set(100, 200);
	EXPECT_TRUE(message.GetPoint("one", point));
	EXPECT_EQ(7, point.x);
	EXPECT_EQ(200, point.y);
}

// A caller can put defaults into its variables and ignore the result, as long as a getter writes
// nothing when the name is missing or null.
TEST(Message, AbsentNameAnswersFalseAndTouchesNothing)
{
	QE_Message message;
	message.SetInt("Present", 1);
	const char* text = "default";
	bool flag = true;
	int32_t number = 5;
	float real = 2.5f;
	rgb_color color{9, 8, 7, 6};
	QE_Point point(4, 3);
	EXPECT_FALSE(message.GetString("present", text));	// names are case-sensitive
	EXPECT_FALSE(message.GetBool("x", flag));
	EXPECT_FALSE(message.GetInt("x", number));
	EXPECT_FALSE(message.GetFloat("x", real));
	EXPECT_FALSE(message.GetColor("x", color));
	EXPECT_FALSE(message.GetPoint("x", point));
	EXPECT_FALSE(message.GetInt(nullptr, number));
	EXPECT_STREQ("default", text);
	EXPECT_TRUE(flag);
	EXPECT_EQ(5, number);
	EXPECT_EQ(2.5f, real);
	EXPECT_EQ(9, color.r);
	EXPECT_EQ(6, color.a);
	EXPECT_EQ(4, point.x);
	EXPECT_EQ(3, point.y);
}

TEST(Message, ReplacingKeepsThePlaceAndGrowthDoublesWhenFull)
{
	QE_Message message(42);
	EXPECT_EQ(42, message.fWhat);
	EXPECT_EQ(2, message.Capacity());
	// SetString returns the number of entries, so setting a for the second time still gives 1.
	EXPECT_EQ(1, message.SetString("a", "1"));
	EXPECT_EQ(1, message.SetString("a", "2"));
	EXPECT_EQ("2", TextOf(message, "a"));
	EXPECT_EQ(2, message.SetString("b", "3"));
	EXPECT_EQ(2, message.Capacity());

	// Full: even replacing an existing name doubles the arrays first.
	EXPECT_EQ(2, message.SetString("a", "4"));
	EXPECT_EQ(4, message.Capacity());
	// With room for 4, c and d fit; e finds the arrays full and doubles them to 8.
	EXPECT_EQ(3, message.SetString("c", "5"));
	EXPECT_EQ(4, message.SetString("d", "6"));
	EXPECT_EQ(5, message.SetString("e", "7"));
	EXPECT_EQ(8, message.Capacity());
	EXPECT_EQ("4", TextOf(message, "a"));
	EXPECT_EQ("3", TextOf(message, "b"));
	EXPECT_EQ("7", TextOf(message, "e"));
	// A null name stores nothing, so the count stays 5.
	EXPECT_EQ(5, message.SetString(nullptr, "x"));
}

// Two entries fill the first arrays, so the third name meets them full and doubles 2 to 4.
TEST(Message, ThirdNameInANewMessageGrowsTheCapacityToFour)
{
	QE_Message message;
	message.SetString("one", "1");
	message.SetString("two", "2");
	message.SetString("three", "3");
	EXPECT_EQ(4, message.Capacity());
	EXPECT_EQ(3, message.CountEntries());
}

// what is the fWhat expected after the read, 0 in every row but the one for what.settings.
struct MessageReadCase {
	const char* file;
	std::vector<std::pair<std::string, std::string>> entries;	// in file order
	int32_t what;
};

class MessageReadFile : public ::testing::TestWithParam<MessageReadCase> {};

TEST_P(MessageReadFile, KeepsThePairsBeforeTheFirstDamage)
{
	const MessageReadCase& c = GetParam();
	QE_Message message;
	// An entry from before the read must be gone afterwards: ReadFile replaces the contents and
	// does not merge.
	message.SetString("earlier", "dropped by the read");
	message.ReadFile(DataPath(c.file).c_str());
	EXPECT_EQ(c.what, message.fWhat);
	ASSERT_EQ(int32_t(c.entries.size()), message.CountEntries());
	std::string expected;	// Write shows the order of the entries
	for (const auto& entry : c.entries)
		expected += "\"" + entry.first + "\"\t\"" + entry.second + "\"\n";
	EXPECT_EQ(expected, WrittenText(message));
	EXPECT_EQ("<absent>", TextOf(message, "earlier"));
}

// One byte shorter than the 255 in the long_value row; both lengths must come back whole.
static const std::string kLongest(254, 'v');

INSTANTIATE_TEST_SUITE_P(Files, MessageReadFile, ::testing::Values(
	MessageReadCase{"good.settings", {{"AutoLockKeys", "TRUE"}, {"DefaultInterp", "1"},
		{"VanuColFill", "232 232 232 255"},
		{"Recent File 1", "/home/someone/walk cycle.vanu"}}, 0},
	MessageReadCase{"missing_quote_last.settings", {{"a", "1"}, {"b", "2"}}, 0},
	MessageReadCase{"missing_quote_middle.settings", {{"a", "1"}}, 0},
	MessageReadCase{"what.settings", {{"x", "y"}}, 7},
	MessageReadCase{"repeated.settings", {{"a", "4"}, {"b", "3"}}, 0},
	MessageReadCase{"long_value.settings", {{"short", "ok"}, {"long", std::string(255, 'v')},
		{"after", "kept"}}, 0},
	MessageReadCase{"longest_value.settings", {{"short", "ok"}, {"fits", kLongest},
		{"after", "kept"}}, 0},
	MessageReadCase{"lf_only.settings", {{"a", "1"}, {"b", "2"}}, 0},
	// A byte-order mark is passed over where an editor puts it, at the start.
	MessageReadCase{"byte_order_mark.settings", {{"AutoLockKeys", "TRUE"}, {"Width", "640"}}, 0},
	MessageReadCase{"mark_inside.settings", {{"a", "1"}}, 0}));

// When no file can be opened the old contents survive, in contrast to a successful read, which
// drops them. A null path counts as no file.
TEST(Message, ReadFileOfAMissingFileChangesNothing)
{
	QE_Message message(3);
	message.SetString("kept", "yes");
	message.ReadFile(DataPath("no-such.settings").c_str());
	message.ReadFile(nullptr);
	EXPECT_EQ(3, message.fWhat);
	EXPECT_EQ("yes", TextOf(message, "kept"));
}

// Gives each test a path of its own and clears it before and after, so a file left by an earlier
// run cannot change the result.
class MessageWriteFile : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
		// The name of a parameterized test contains a slash, which would make the path point into
		// a folder that does not exist.
		std::replace(test.begin(), test.end(), '/', '-');	// a table's row
		// The process id keeps test programs that run at the same time from sharing a path.
		fPath = std::string(VANU_TEST_TMP_DIR) + "/message-" + std::to_string(getpid()) + "-"
			+ test + ".settings";
		unlink(fPath.c_str());
		unlink((fPath + ".tmp").c_str());
	}

	// Runs after a failed ASSERT too, and unlink on a path that does not exist does no harm.
	void TearDown() override
	{
		unlink(fPath.c_str());
		unlink((fPath + ".tmp").c_str());
	}

	std::string fPath;
};

// The raw bytes fix the format: quoted name, tab, quoted value, carriage return and line feed, in
// the order the names were set.
TEST_F(MessageWriteFile, WritesQuotedPairsWithCrLfAndReadsThemBack)
{
	QE_Message message;
	message.SetBool("AutoLockKeys", true);
	message.SetInt("DefaultInterp", 1);
	message.SetString("Path", "/tmp/with space");
	EXPECT_TRUE(message.WriteFile(fPath.c_str()));
	EXPECT_EQ("\"AutoLockKeys\"\t\"TRUE\"\r\n\"DefaultInterp\"\t\"1\"\r\n"
		"\"Path\"\t\"/tmp/with space\"\r\n", FileBytes(fPath));
	EXPECT_EQ(0, TemporariesBeside(fPath));

	QE_Message back;
	back.ReadFile(fPath.c_str());
	EXPECT_EQ(3, back.CountEntries());
	EXPECT_EQ("/tmp/with space", TextOf(back, "Path"));
}

TEST_F(MessageWriteFile, EmptyMessageNeitherCreatesNorTruncates)
{
	QE_Message empty;
	EXPECT_TRUE(empty.WriteFile(fPath.c_str()));	// nothing to store is no failure
	EXPECT_FALSE(Exists(fPath));
	// Now a file is in place: saving an empty store must not wipe what it holds.
	PutFile(fPath, "\"old\"\t\"1\"\r\n");
	empty.WriteFile(fPath.c_str());
	EXPECT_EQ("\"old\"\t\"1\"\r\n", FileBytes(fPath));
}

// Temporaries get names of their own, so a file left by a crash (here under
// the fixed name older versions used) neither blocks the save nor takes its
// place.
TEST_F(MessageWriteFile, ReplacesTheOldFileWhateverLiesBesideIt)
{
	// The old file is longer than the new text, so writing over it without cutting it would leave
	// a tail.
	PutFile(fPath, "\"old\"\t\"1\"\r\n\"older\"\t\"2\"\r\n");
	PutFile(fPath + ".tmp", "half a fi");	// left by a crash
	QE_Message message;
	message.SetString("new", "3");
	message.WriteFile(fPath.c_str());
	EXPECT_EQ("\"new\"\t\"3\"\r\n", FileBytes(fPath));
	EXPECT_EQ("half a fi", FileBytes(fPath + ".tmp"));
	EXPECT_EQ(1, TemporariesBeside(fPath));	// only the crash's
}

// A store that holds what the file holds leaves the file itself in place (the
// same inode), and one that differs by a value or an entry replaces it.
TEST_F(MessageWriteFile, UnchangedStoreLeavesTheFile)
{
	QE_Message message;
	message.SetInt("Count", 3);
	message.SetString("Path", "/tmp/a");
	ASSERT_TRUE(message.WriteFile(fPath.c_str()));
	struct stat before;
	ASSERT_EQ(0, stat(fPath.c_str(), &before));
	EXPECT_TRUE(message.WriteFile(fPath.c_str()));
	struct stat after;
	ASSERT_EQ(0, stat(fPath.c_str(), &after));
	// A replacement is made while the old file still exists and so gets another inode; the same
	// number shows that no swap took place.
	EXPECT_EQ(before.st_ino, after.st_ino);

	// The 4 takes the place of the 3 with no change of length, so comparing sizes alone would miss
	// it.
	message.SetInt("Count", 4);
	EXPECT_TRUE(message.WriteFile(fPath.c_str()));
	EXPECT_EQ("\"Count\"\t\"4\"\r\n\"Path\"\t\"/tmp/a\"\r\n", FileBytes(fPath));
	// The file now begins with exactly the store's text, so a comparison that stopped at the
	// store's length would take it for unchanged.
	PutFile(fPath, FileBytes(fPath) + "\"extra\"\t\"1\"\r\n");	// a longer file
	EXPECT_TRUE(message.WriteFile(fPath.c_str()));
	EXPECT_EQ("\"Count\"\t\"4\"\r\n\"Path\"\t\"/tmp/a\"\r\n", FileBytes(fPath));
	EXPECT_EQ(0, TemporariesBeside(fPath));
}

struct LongEntryCase {
	const char* name;
	std::string entryName;
	std::string entryValue;
};

// GoogleTest finds this function through the type's namespace and prints the row's name instead of
// dumping the object's raw bytes.
void
PrintTo(const LongEntryCase& c, std::ostream* out)
{
	*out << c.name;
}

// MessageWriteFile already derives from Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class MessageLongEntries : public MessageWriteFile,
	public ::testing::WithParamInterface<LongEntryCase> {};

// Names and values of any length are written and read back whole, and the
// lines after them stay.
TEST_P(MessageLongEntries, ComeBackWholeWithTheLinesAfterThem)
{
	const LongEntryCase& c = GetParam();
	QE_Message message;
	// The short entries on both sides show whether a long one swallows or splits its neighbours.
	message.SetString("before", "1");
	message.SetString(c.entryName.c_str(), c.entryValue.c_str());
	message.SetString("after", "3");
	ASSERT_TRUE(message.WriteFile(fPath.c_str()));
	QE_Message back;
	back.ReadFile(fPath.c_str());
	EXPECT_EQ(3, back.CountEntries());
	EXPECT_EQ("1", TextOf(back, "before"));
	EXPECT_EQ(c.entryValue, TextOf(back, c.entryName.c_str()));
	EXPECT_EQ("3", TextOf(back, "after"));
}

// 253 bytes and a two-byte letter: the letter's second byte is byte 255.
const std::string kLetterAcross254 = std::string(253, 'a') + "\xC3\xA9";

// The lengths lie below, at and above 255 bytes, for the value as well as the name; the last row
// is a slash and 3999 letters, 4000 bytes. The lambda's result becomes part of the test name, so
// the row names must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Lengths, MessageLongEntries, ::testing::Values(
	LongEntryCase{"Value254", "v", std::string(254, 'x')},
	LongEntryCase{"Value255", "v", std::string(255, 'x')},
	LongEntryCase{"Value300", "v", std::string(300, 'x')},
	LongEntryCase{"ValueLetterAcross254", "v", kLetterAcross254},
	LongEntryCase{"Name254", std::string(254, 'n'), "2"},
	LongEntryCase{"Name255", std::string(255, 'n'), "2"},
	LongEntryCase{"Name300", std::string(300, 'n'), "2"},
	LongEntryCase{"NameLetterAcross254", kLetterAcross254, "2"},
	LongEntryCase{"Path4000", "CurrentDirectory", "/" + std::string(3999, 'p')}),
	[](const ::testing::TestParamInfo<LongEntryCase>& info) { return info.param.name; });

// A name or value with a line end would break its line for the reader, and
// cost every line after it: it is left out.
TEST_F(MessageWriteFile, LeavesOutEntriesWithALineEnd)
{
	QE_Message message;
	message.SetString("before", "1");
	// Line ends are tried in a name, inside a value and as a lone carriage return at a value's
	// end. These three entries drop out, and the two around them are read back.
	message.SetString("two\nlines", "2");
	message.SetString("value", "two\nlines");
	message.SetString("carriage", "return\r");
	message.SetString("after", "3");
	message.WriteFile(fPath.c_str());
	EXPECT_EQ("\"before\"\t\"1\"\r\n\"after\"\t\"3\"\r\n", FileBytes(fPath));
	QE_Message back;
	back.ReadFile(fPath.c_str());
	EXPECT_EQ(2, back.CountEntries());
	EXPECT_EQ("1", TextOf(back, "before"));
	EXPECT_EQ("3", TextOf(back, "after"));
}

TEST_F(MessageWriteFile, FailedReplaceKeepsTheTargetAndRemovesTheTemporary)
{
	// A folder in the way cannot be replaced by a file.
	ASSERT_EQ(0, mkdir(fPath.c_str(), 0700));
	// The file inside keeps the folder from being empty and shows afterwards that its contents
	// were not touched.
	std::string inside = fPath + "/keep";
	PutFile(inside, "x");
	QE_Message message;
	message.SetString("a", "1");
	EXPECT_FALSE(message.WriteFile(fPath.c_str()));
	EXPECT_EQ("x", FileBytes(inside));
	EXPECT_EQ(0, TemporariesBeside(fPath));
	// TearDown only unlinks, which does not remove a folder, so the test clears it away itself.
	// The contents go first, since rmdir takes only an empty folder.
	unlink(inside.c_str());
	rmdir(fPath.c_str());

	// The parent folder is missing, so the save has nowhere to put the file and must report
	// failure.
	std::string missingFolder = std::string(VANU_TEST_TMP_DIR) + "/no-such-folder/a.settings";
	EXPECT_FALSE(message.WriteFile(missingFolder.c_str()));
	EXPECT_FALSE(Exists(missingFolder));
}

// Saving the settings through a symbolic link writes the file the link leads
// to and keeps the link.
class MessageWriteThroughLinks : public ::testing::TestWithParam<LinkLayout> {};

TEST_P(MessageWriteThroughLinks, KeepsTheLinksAndFillsTheRealFile)
{
	LinkLayoutFolder folder(GetParam(), VANU_TEST_TMP_DIR);
	QE_Message message;
	message.SetString("new", "3");
	message.WriteFile(folder.SavePath().c_str());
	// A layout without a real file has a null real; testing that first keeps null from reaching
	// Path and counts the save as not done. Otherwise it counts only when the real file holds
	// exactly the new text.
	bool saved = GetParam().real != nullptr
		&& FileBytes(folder.Path(GetParam().real)) == "\"new\"\t\"3\"\r\n";
	folder.CheckAfterSave(saved);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MessageWriteThroughLinks, ::testing::ValuesIn(LinkLayouts()),
	[](const ::testing::TestParamInfo<LinkLayout>& info) { return std::string(info.param.name); });

}  // namespace qe_message_test
