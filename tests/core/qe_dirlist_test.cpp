// tests/core/qe_dirlist_test.cpp
#include "core/qe_dirlist.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace qe_dirlist_test {

namespace {

// Checks that QE_DirList hands out the names in a folder one by one and then a null pointer. Each
// ListCase gives the files and folders that the fixture creates on disk before the parameterized
// test and deletes after it; the test body compares the names read with that same list. Two plain
// tests cover paths that cannot be listed, which must act like an empty folder.
struct ListCase {
	const char* label;
	std::vector<std::string> files;
	std::vector<std::string> folders;
};

// Builds a fresh folder holding the case's entries and removes it afterwards.
class DirListTest : public ::testing::TestWithParam<ListCase> {
protected:
	void SetUp() override
	{
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/dirlist-" + std::to_string(getpid()) + "-"
			+ GetParam().label;
		// mkdir fails on an existing path, so a folder left under the same process id and label
		// stops the case before its body runs.
		ASSERT_EQ(0, mkdir(fFolder.c_str(), 0700));
		for (const std::string& name : GetParam().files) {
			FILE* file = fopen((fFolder + "/" + name).c_str(), "w");
			ASSERT_NE(nullptr, file);
			fclose(file);
		}
		for (const std::string& name : GetParam().folders)
			ASSERT_EQ(0, mkdir((fFolder + "/" + name).c_str(), 0700));
	}

	void TearDown() override
	{
		for (const std::string& name : GetParam().files)
			unlink((fFolder + "/" + name).c_str());
		for (const std::string& name : GetParam().folders)
			rmdir((fFolder + "/" + name).c_str());
		// rmdir removes only an empty folder, so the entries have to go first.
		rmdir(fFolder.c_str());
	}

	std::string fFolder;
};

TEST_P(DirListTest, YieldsEveryEntryOnceThenNull)
{
	std::vector<std::string> expected = GetParam().files;
	expected.insert(expected.end(), GetParam().folders.begin(), GetParam().folders.end());
	// Sorting keeps duplicates, so a name yielded twice fails the comparison, as would "." or
	// "..", which no case lists.
	std::sort(expected.begin(), expected.end());

	QE_DirList list(fFolder.c_str());
	std::vector<std::string> names;
	// Bounds the loop should null never come; the largest case has four entries.
	for (int guard = 0; guard < 100; guard++) {
		const char* name = list.NextEntry();
		if (name == nullptr)
			break;
		names.push_back(name);
	}
	std::sort(names.begin(), names.end());	// the file system's order is not ours to test
	EXPECT_EQ(expected, names);
	EXPECT_EQ(nullptr, list.NextEntry());
}

INSTANTIATE_TEST_SUITE_P(Folders, DirListTest, ::testing::Values(
	ListCase{"file-and-folder", {"a.txt"}, {"b"}},
	ListCase{"empty", {}, {}},
	ListCase{"one-file", {"only"}, {}},
	ListCase{"names-without-dots", {"README", ".hidden", "x.y.z"}, {"sub.d"}}),
	[](const ::testing::TestParamInfo<ListCase>& info) {
		// Test names may not contain dashes, so "one-file" becomes "one_file".
		std::string name = info.param.label;
		std::replace(name.begin(), name.end(), '-', '_');
		return name;
	});

TEST(DirList, MissingFolderIsEmptyAtOnce)
{
	// The joined string is gone after this statement, so the path is valid only during
	// construction.
	QE_DirList list((std::string(VANU_TEST_TMP_DIR) + "/no-such-folder-here").c_str());
	EXPECT_EQ(nullptr, list.NextEntry());
	EXPECT_EQ(nullptr, list.NextEntry());
	QE_DirList none(nullptr);
	EXPECT_EQ(nullptr, none.NextEntry());
}

TEST(DirList, AFileIsNotAFolder)
{
	std::string path = std::string(VANU_TEST_TMP_DIR) + "/dirlist-file-" + std::to_string(getpid());
	FILE* file = fopen(path.c_str(), "w");
	ASSERT_NE(nullptr, file);
	fclose(file);
	QE_DirList list(path.c_str());
	EXPECT_EQ(nullptr, list.NextEntry());
	unlink(path.c_str());
}

}	// namespace

}  // namespace qe_dirlist_test
