// tests/platform/host_file_test.cpp
#include "platform/host_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace host_file_test {

namespace {

class HostFileKinds : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/host_file-" + std::to_string(getpid()) + "-"
			+ ::testing::UnitTest::GetInstance()->current_test_info()->name();
		std::filesystem::create_directories(fFolder + "/folder");
		std::ofstream(fFolder + "/file") << "x";
		mkfifo((fFolder + "/pipe").c_str(), 0600);
		std::filesystem::create_symlink(fFolder + "/file", fFolder + "/link");
		std::filesystem::create_hard_link(fFolder + "/file", fFolder + "/hard");
	}

	void TearDown() override
	{
		std::error_code ignored;
		std::filesystem::remove_all(fFolder, ignored);
	}

	std::string Path(const char* name) const { return fFolder + "/" + name; }

	std::string fFolder;
};

TEST_F(HostFileKinds, OnlyRegularFilesAndLinksToThemAreRegular)
{
	EXPECT_TRUE(HostIsRegularFile(Path("file").c_str()));
	EXPECT_TRUE(HostIsRegularFile(Path("link").c_str()));
	EXPECT_FALSE(HostIsRegularFile(Path("folder").c_str()));
	EXPECT_FALSE(HostIsRegularFile(Path("pipe").c_str()));
	EXPECT_FALSE(HostIsRegularFile(Path("missing").c_str()));
	EXPECT_FALSE(HostIsRegularFile("/dev/null"));
	EXPECT_FALSE(HostIsRegularFile(nullptr));
}

TEST_F(HostFileKinds, SameFileWhateverTheSpelling)
{
	EXPECT_TRUE(HostSameFile(Path("file").c_str(), Path("folder/../file").c_str()));
	EXPECT_TRUE(HostSameFile(Path("file").c_str(), Path("link").c_str()));
	EXPECT_TRUE(HostSameFile(Path("file").c_str(), Path("hard").c_str()));
	EXPECT_FALSE(HostSameFile(Path("file").c_str(), Path("folder").c_str()));
	EXPECT_FALSE(HostSameFile(Path("missing").c_str(), Path("missing").c_str()));
	EXPECT_FALSE(HostSameFile(Path("file").c_str(), nullptr));
}

struct FollowCase {
	const char* name;
	std::vector<std::pair<const char*, const char*>> links;	// link, target text
	const char* path;
	const char* expected;	// inside the folder; null when it must fail
};

class HostFollowLinksTest : public HostFileKinds, public ::testing::WithParamInterface<FollowCase> {};

// The texts the links lead to: ".." is taken out only after a real folder,
// since after a linked folder it leads elsewhere.
TEST_P(HostFollowLinksTest, EndsAtTheFirstPathThatIsNoLink)
{
	std::filesystem::create_directories(Path("a/b"));
	std::filesystem::create_directories(Path("elsewhere/inner"));
	std::filesystem::create_symlink(Path("elsewhere/inner"), Path("a/linked"));
	for (const auto& link : GetParam().links)
		std::filesystem::create_symlink(link.second, Path(link.first));
	std::string target;
	bool followed = HostFollowLinks(Path(GetParam().path).c_str(), target);
	ASSERT_EQ(GetParam().expected != nullptr, followed);
	if (followed) {
		EXPECT_EQ(Path(GetParam().expected), target);
	}
}

INSTANTIATE_TEST_SUITE_P(Links, HostFollowLinksTest, ::testing::Values(
	FollowCase{"plain", {}, "file", "file"},
	FollowCase{"missing", {}, "a/none", "a/none"},
	FollowCase{"up_two", {{"a/b/l", "../../file"}}, "a/b/l", "file"},
	FollowCase{"dot", {{"a/l", "./b/x"}}, "a/l", "a/b/x"},
	FollowCase{"chain", {{"a/l", "b/m"}, {"a/b/m", "../../file"}}, "a/l", "file"},
	FollowCase{"after_linked_folder", {{"elsewhere/inner/l", "../x"}}, "a/linked/l",
		"a/linked/../x"},
	FollowCase{"loop", {{"a/l", "m"}, {"a/m", "l"}}, "a/l", nullptr}),
	[](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

// A temporary takes the mode of the file it will replace, whatever the umask;
// beside no file, the mode a new file gets.
TEST_F(HostFileKinds, TemporaryBesideTakesTheReplacedFilesMode)
{
	chmod(Path("file").c_str(), 0640);
	mode_t mask = umask(027);
	std::string replacing;
	std::string fresh;
	ASSERT_TRUE(HostCreateTemporaryBeside(Path("file").c_str(), replacing));
	ASSERT_TRUE(HostCreateTemporaryBeside(Path("new").c_str(), fresh));
	umask(mask);
	struct stat status;
	ASSERT_EQ(0, stat(replacing.c_str(), &status));
	EXPECT_EQ(0640u, status.st_mode & 07777);
	EXPECT_EQ(0u, uint64_t(status.st_size));
	ASSERT_EQ(0, stat(fresh.c_str(), &status));
	EXPECT_EQ(0640u, status.st_mode & 07777);	// 0666 less 027
	std::string mark = Path("file") + ".save-" + std::to_string(getpid()) + "-";
	EXPECT_EQ(0u, replacing.find(mark));	// then six random characters
	EXPECT_EQ(mark.size() + 6, replacing.size());
	EXPECT_NE(replacing, fresh);

	std::string none;
	EXPECT_FALSE(HostCreateTemporaryBeside(Path("missing/x").c_str(), none));
	EXPECT_FALSE(HostCreateTemporaryBeside("", none));
}

// The id of a process that has ended.
pid_t
EndedProcess()
{
	pid_t child = fork();
	if (child == 0)
		_exit(0);
	int status = 0;
	waitpid(child, &status, 0);
	return child;
}

// A save killed half way leaves its temporary; the next save of the same file
// removes it, and only what is surely such a leftover.
TEST_F(HostFileKinds, TemporariesOfEndedSavesAreRemovedByTheNextOne)
{
	std::string ended = std::to_string(EndedProcess());
	std::string self = std::to_string(getpid());
	struct Entry { std::string name; bool folder; bool kept; };
	std::vector<Entry> entries = {
		{"file.save-" + ended + "-abcdef", false, false},	// a killed save's
		{"file.save-" + self + "-abcdef", false, true},		// a save under way here
		{"file.save-1-abcdef", false, true},				// a running process's
		{"other.save-" + ended + "-abcdef", false, true},	// another file's
		{"file.save-" + ended + "-abc", false, true},		// not the pattern
		{"file.save-" + ended + "-folder", true, true},		// not a plain file
	};
	for (const Entry& e : entries) {
		if (e.folder)
			std::filesystem::create_directory(Path(e.name.c_str()));
		else
			std::ofstream(Path(e.name.c_str())) << "half";
	}
	std::string temporary;
	ASSERT_TRUE(HostCreateTemporaryBeside(Path("file").c_str(), temporary));
	for (const Entry& e : entries)
		EXPECT_EQ(e.kept, std::filesystem::exists(Path(e.name.c_str()))) << e.name;
	EXPECT_TRUE(std::filesystem::exists(temporary));
}

}	// namespace

}  // namespace host_file_test
