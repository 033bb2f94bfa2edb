// tests/gui/qe_app_strings_test.cpp
#include "gui/qe_app.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_home.h"

namespace qe_app_strings_test {

namespace {

// Each test writes a string table into a temporary program folder, has the application load it,
// and checks what GetString then returns. The table file must be in place before LoadStringTable
// runs, which Load takes care of. fHome is declared before fApp, so the folder exists before the
// application is made and outlasts it.
class QE_AppStrings : public ::testing::Test {
protected:
	void Load(const std::string& table)
	{
		TempHome::WriteFile(fHome.Program() + "/Vanu.5.4.strings", table);
		fApp.LoadStringTable();
	}

	TempHome fHome;
	QE_App fApp{"Vanu", "5.4 beta", true};	// only "5.4" names the file
};

TEST_F(QE_AppStrings, TableFileIsNamedAfterNameAndVersion)
{
	EXPECT_EQ(fHome.Program() + "/Vanu.5.4.strings", fApp.StringTablePath().CStr());
}

TEST_F(QE_AppStrings, FortyEntriesGrowTheTableFrom32To64)
{
	EXPECT_EQ(32, fApp.StringCapacity());
	std::string table;
	// Writes lines such as 7 "text 7". The 33rd entry no longer fits the first 32 places, so the
	// capacity doubles to 64 and the early entries must survive the growth.
	for (int id = 1; id <= 40; id++)
		table += std::to_string(id) + " \"text " + std::to_string(id) + "\"\n";
	Load(table);
	EXPECT_EQ(40, fApp.CountStrings());
	EXPECT_EQ(64, fApp.StringCapacity());
	EXPECT_STREQ("text 1", fApp.GetString(1, "x").CStr());
	EXPECT_STREQ("text 40", fApp.GetString(40, "x").CStr());
}

TEST_F(QE_AppStrings, MissingIdAddsItsDefaultOnce)
{
	Load("1 \"one\"\n");
	EXPECT_STREQ("Open", fApp.GetString(5, "Open").CStr());
	EXPECT_EQ(2, fApp.CountStrings());
	// The first lookup stored Open under 5, so a different default no longer matters and the count
	// stays at 2.
	EXPECT_STREQ("Open", fApp.GetString(5, "Other").CStr());
	EXPECT_EQ(2, fApp.CountStrings());
}

TEST_F(QE_AppStrings, NoFileLeavesEveryDefault)
{
	fApp.AddString(9, "added before loading");
	fApp.LoadStringTable();	// no file: the table is emptied all the same
	EXPECT_EQ(0, fApp.CountStrings());
	EXPECT_STREQ("Cancel", fApp.GetString(9, "Cancel").CStr());
}

struct TableCase {
	const char* name;
	std::string file;
	std::vector<std::pair<int, const char*>> expected;	// "-" for the default
};

class QE_AppStringTable : public QE_AppStrings,
	public ::testing::WithParamInterface<TableCase> {};

TEST_P(QE_AppStringTable, ReadsEntriesAndSkipsWhatIsNone)
{
	const TableCase& c = GetParam();
	Load(c.file);
	// A lookup that misses adds the default to the table, so list each id only once in a case.
	for (const auto& [id, text] : c.expected)
		EXPECT_STREQ(text, fApp.GetString(id, "-").CStr()) << "id " << id;
}

// The two sides of the length limit: 1022 characters are kept, 1023 are dropped. The cases hold
// pointers into k1022, so it has to live as long as they do.
const std::string k1022(1022, 'a');
const std::string k1023(1023, 'b');

// A dropped entry does not stop the reading: after the text that is too long, entry 2 is still
// found. Number and text may stand on separate lines.
INSTANTIATE_TEST_SUITE_P(Cases, QE_AppStringTable, ::testing::Values(
	TableCase{"DuplicateIdSecondWins", "7 \"first\"\n7 \"second\"\n", {{7, "second"}}},
	TableCase{"CommentLinesSkipped",
		"# texts of the main window\n1 \"One\"\n; 2 \"not an entry\"\n3 \"Three\"\n",
		{{1, "One"}, {2, "-"}, {3, "Three"}}},
	TableCase{"SignsAndLineEnds", "-5\r\n\"minus five\"\r+6 \"plus\"\r\n",
		{{-5, "minus five"}, {6, "plus"}}},
	TableCase{"TextSpansLines", "4 \"two\nlines\"\n", {{4, "two\nlines"}}},
	TableCase{"NumberWithoutTextDropped", "8 nothing\n9 \"nine\"\n", {{8, "-"}, {9, "nine"}}},
	TableCase{"LongestTextKept", "1 \"" + k1022 + "\"\n", {{1, k1022.c_str()}}},
	TableCase{"TooLongTextDropped", "1 \"" + k1023 + "\"\n2 \"after\"\n",
		{{1, "-"}, {2, "after"}}},
	TableCase{"UnclosedTextDropped", "1 \"fine\"\n2 \"never closed\n", {{1, "fine"}, {2, "-"}}}),
	[](const auto& info) { return std::string(info.param.name); });

}	// namespace

}  // namespace qe_app_strings_test
