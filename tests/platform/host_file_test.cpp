// tests/platform/host_file_test.cpp
#include "platform/host_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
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
	int replacingFd = HostCreateTemporaryBeside(Path("file").c_str(), replacing);
	int freshFd = HostCreateTemporaryBeside(Path("new").c_str(), fresh);
	umask(mask);
	ASSERT_GE(replacingFd, 0);
	ASSERT_GE(freshFd, 0);
	close(replacingFd);
	close(freshFd);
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
	EXPECT_EQ(-1, HostCreateTemporaryBeside(Path("missing/x").c_str(), none));
	EXPECT_EQ(-1, HostCreateTemporaryBeside("", none));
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
	int fd = HostCreateTemporaryBeside(Path("file").c_str(), temporary);
	ASSERT_GE(fd, 0);
	close(fd);
	for (const Entry& e : entries)
		EXPECT_EQ(e.kept, std::filesystem::exists(Path(e.name.c_str()))) << e.name;
	EXPECT_TRUE(std::filesystem::exists(temporary));
}

// A name too long for the mark and the id after it is shortened, before a
// character, so that the temporary is still a name the system takes; the
// next save finds what a killed save left of such a name.
TEST_F(HostFileKinds, TemporaryOfALongNameStaysWithinTheNameLimit)
{
	struct NameCase { std::string name; std::string stem; };
	std::string accented;
	for (int i = 0; i < 116; i++)
		accented += "\xC3\xA9";	// two bytes a letter: the cut at 232 falls inside one
	const NameCase cases[] = {
		{std::string(232, 'a'), std::string(232, 'a')},
		{std::string(240, 'b') + ".swf", std::string(232, 'b')},
		{std::string(255, 'c'), std::string(232, 'c')},
		{"x" + accented + ".vanu", "x" + accented.substr(0, 230)},
	};
	for (const NameCase& c : cases) {
		std::string temporary;
		int fd = HostCreateTemporaryBeside(Path(c.name.c_str()).c_str(), temporary);
		ASSERT_GE(fd, 0) << c.name.size();
		close(fd);
		std::string leaf = temporary.substr(fFolder.size() + 1);
		EXPECT_LE(leaf.size(), 255u);
		EXPECT_EQ(c.stem + ".save-" + std::to_string(getpid()) + "-", leaf.substr(0,
			leaf.size() - 6));
		unlink(temporary.c_str());
	}
	std::string name(240, 'b');
	name += ".swf";
	std::string left = Path((std::string(232, 'b') + ".save-" + std::to_string(EndedProcess())
		+ "-abcdef").c_str());
	std::ofstream(left) << "half";
	std::string temporary;
	int fd = HostCreateTemporaryBeside(Path(name.c_str()).c_str(), temporary);
	ASSERT_GE(fd, 0);
	close(fd);
	EXPECT_FALSE(std::filesystem::exists(left));
}

// Only what the system itself would follow: in a sticky folder anyone may
// write, a link of another user than the writer and the folder's owner is
// refused, whether it leads to a file or nowhere.
struct StickyCase {
	const char* name;
	mode_t folderMode;
	bool folderOfNobody;
	bool linkOfNobody;
	bool dangling;
	bool followed;
};

class HostFollowLinksShared : public HostFileKinds,
	public ::testing::WithParamInterface<StickyCase> {};

TEST_P(HostFollowLinksShared, FollowsOnlyWhatTheSystemWould)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give the link to user nobody";
	const StickyCase& c = GetParam();
	std::string shared = Path("shared");
	ASSERT_EQ(0, mkdir(shared.c_str(), 0700));
	ASSERT_EQ(0, chmod(shared.c_str(), c.folderMode));
	const uid_t nobody = 65534;
	if (c.folderOfNobody) {
		ASSERT_EQ(0, chown(shared.c_str(), nobody, gid_t(-1)));
	}
	std::string link = shared + "/frame0001.png";
	std::string victim = c.dangling ? Path("nothing") : Path("file");
	ASSERT_EQ(0, symlink(victim.c_str(), link.c_str()));
	if (c.linkOfNobody) {
		ASSERT_EQ(0, lchown(link.c_str(), nobody, gid_t(-1)));
	}
	std::string target;
	errno = 0;
	bool followed = HostFollowLinks(link.c_str(), target);
	EXPECT_EQ(c.followed, followed);
	if (followed) {
		EXPECT_EQ(victim, target);
	} else {
		EXPECT_EQ(EACCES, errno);
	}
}

INSTANTIATE_TEST_SUITE_P(Folders, HostFollowLinksShared, ::testing::Values(
	StickyCase{"OtherUsersLinkInStickyFolder", 01777, false, true, false, false},
	StickyCase{"OtherUsersDanglingLink", 01777, false, true, true, false},
	StickyCase{"OwnLinkInStickyFolder", 01777, false, false, false, true},
	StickyCase{"FolderOwnersLink", 01777, true, true, false, true},
	StickyCase{"NotSticky", 0777, false, true, false, true},
	StickyCase{"StickyButNotWorldWritable", 01775, false, true, false, true}),
	[](const ::testing::TestParamInfo<StickyCase>& info) { return std::string(info.param.name); });

// A replacement is the old file's in owner and group where the writer may
// give them, and never carries a set-id bit onto new content.
TEST_F(HostFileKinds, TemporaryTakesTheOwnerButNoSetIdBits)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give files to user nobody";
	struct OwnerCase { mode_t mode; mode_t expected; };
	const uid_t nobody = 65534;
	const gid_t nogroup = 65534;
	for (const OwnerCase& c : {OwnerCase{0640, 0640}, OwnerCase{04755, 0755},
			OwnerCase{02750, 0750}, OwnerCase{01644, 01644}}) {
		std::string path = Path("owned");
		std::ofstream(path) << "old";
		ASSERT_EQ(0, chown(path.c_str(), nobody, nogroup));
		ASSERT_EQ(0, chmod(path.c_str(), c.mode));
		std::string temporary;
		int fd = HostCreateTemporaryBeside(path.c_str(), temporary);
		ASSERT_GE(fd, 0);
		struct stat status;
		ASSERT_EQ(0, fstat(fd, &status));
		EXPECT_EQ(nobody, status.st_uid) << std::oct << c.mode;
		EXPECT_EQ(nogroup, status.st_gid) << std::oct << c.mode;
		EXPECT_EQ(c.expected, status.st_mode & 07777) << std::oct << c.mode;
		close(fd);
		unlink(temporary.c_str());
		unlink(path.c_str());
	}
}

// The rename goes by name, so it is refused once the name no longer holds
// the file written: something put there meanwhile is neither moved nor
// followed.
TEST_F(HostFileKinds, ReplaceRefusesANameThatIsNoLongerTheFileWritten)
{
	std::string temporary;
	int fd = HostCreateTemporaryBeside(Path("file").c_str(), temporary);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(3, write(fd, "new", 3));
	unlink(temporary.c_str());
	ASSERT_EQ(0, symlink(Path("hard").c_str(), temporary.c_str()));
	EXPECT_FALSE(HostReplaceFile(fd, temporary.c_str(), Path("file").c_str()));
	close(fd);
	std::ifstream in(Path("file"));
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_EQ("x", text);
	EXPECT_TRUE(std::filesystem::is_symlink(temporary));
}

}	// namespace

}  // namespace host_file_test
