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

// Checks how the host file functions tell regular files from everything else, open them, compare
// them and follow symbolic links. The fixture gives each test a folder of its own with a one-byte
// file, a folder, a pipe, a symbolic link and a hard link, and removes it afterwards. The two
// parameterised fixtures build on it: one adds chains of links and compares the path reached, the
// other varies owners and mode bits of a shared folder to see which links are refused.
class HostFileKinds : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The process id and the test's name keep runs apart that share the temporary folder. For
		// a parameterised test the name holds a slash, as in EndsAtTheFirstPathThatIsNoLink/chain,
		// so the path has one level more and create_directories has to make both.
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
		// With an error code remove_all reports a failure here instead of throwing out of the
		// teardown.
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

// Opened to be read only when it is a regular file; a pipe nobody writes to
// is refused at once instead of blocking the open.
TEST_F(HostFileKinds, OpenRegularFileRefusesAllElseWithoutBlocking)
{
	struct OpenCase { std::string path; host_path_problem problem; };
	for (const OpenCase& c : {OpenCase{Path("file"), HOST_PATH_OK},
			OpenCase{Path("link"), HOST_PATH_OK}, OpenCase{Path("folder"), HOST_PATH_NOT_REGULAR},
			OpenCase{Path("pipe"), HOST_PATH_NOT_REGULAR},
			OpenCase{"/dev/null", HOST_PATH_NOT_REGULAR},
			OpenCase{Path("missing"), HOST_PATH_NOT_FOUND}, OpenCase{"", HOST_PATH_NOT_FOUND}}) {
		// Starts at a value that no case expects, so a call that leaves the problem unset fails
		// the comparison.
		host_path_problem problem = HOST_PATH_OTHER;
		int fd = HostOpenRegularFile(c.path.c_str(), &problem);
		EXPECT_EQ(c.problem, problem) << c.path;
		EXPECT_EQ(c.problem == HOST_PATH_OK, fd >= 0) << c.path;
		if (fd >= 0) {
			char byte = 0;
			EXPECT_EQ(1, HostReadFile(fd, &byte, 1));
			EXPECT_EQ('x', byte);
			EXPECT_EQ(1, HostRegularFileSize(fd));
			EXPECT_EQ(0, fcntl(fd, F_GETFL) & O_NONBLOCK);	// reads may wait, as on any file
			HostCloseFile(fd);
		}
	}
	EXPECT_EQ(-1, HostOpenRegularFile(nullptr, nullptr));
}

TEST_F(HostFileKinds, SameFileWhateverTheSpelling)
{
	EXPECT_TRUE(HostSameFile(Path("file").c_str(), Path("folder/../file").c_str()));
	EXPECT_TRUE(HostSameFile(Path("file").c_str(), Path("link").c_str()));
	// A hard link is a second name for the same inode, with no link to follow, so the answer can't
	// come from comparing resolved paths.
	EXPECT_TRUE(HostSameFile(Path("file").c_str(), Path("hard").c_str()));
	EXPECT_FALSE(HostSameFile(Path("file").c_str(), Path("folder").c_str()));
	// A missing file is not even the same as itself: both paths must lead to something that
	// exists.
	EXPECT_FALSE(HostSameFile(Path("missing").c_str(), Path("missing").c_str()));
	EXPECT_FALSE(HostSameFile(Path("file").c_str(), nullptr));
}

// The paths are relative to the fixture's folder, while a link's target text is stored exactly as
// given and is read from the folder the link is in.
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
	// Makes a/linked/.. lead to elsewhere and not to a, which is what the case after_linked_folder
	// depends on.
	std::filesystem::create_symlink(Path("elsewhere/inner"), Path("a/linked"));
	// For up_two the link a/b/l holds "../../file": from a/b two folders up is the fixture's
	// folder, which gives "file".
	for (const auto& link : GetParam().links)
		std::filesystem::create_symlink(link.second, Path(link.first));
	std::string target;
	bool followed = HostFollowLinks(Path(GetParam().path).c_str(), target);
	ASSERT_EQ(GetParam().expected != nullptr, followed);
	if (followed) {
		EXPECT_EQ(Path(GetParam().expected), target);
	}
}

// The case "missing" succeeds because a path that doesn't exist is no link either, so following
// ends there. In after_linked_folder the ".." has to stay: shortening a/linked/../x to a/x would
// name another place than elsewhere/x, where the system goes. The loop never reaches a path that
// is no link and must fail.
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
	// The mode given to mkdir is cut by the umask; chmod sets the exact bits, the sticky one
	// included.
	ASSERT_EQ(0, chmod(shared.c_str(), c.folderMode));
	// The test runs as root here, so this id is a user other than the writer.
	const uid_t nobody = 65534;
	if (c.folderOfNobody) {
		// A group of -1 leaves the group as it is.
		ASSERT_EQ(0, chown(shared.c_str(), nobody, gid_t(-1)));
	}
	std::string link = shared + "/frame0001.png";
	std::string victim = c.dangling ? Path("nothing") : Path("file");
	ASSERT_EQ(0, symlink(victim.c_str(), link.c_str()));
	if (c.linkOfNobody) {
		// lchown changes the link itself; chown would follow it, changing the file's owner or
		// failing on the dangling link.
		ASSERT_EQ(0, lchown(link.c_str(), nobody, gid_t(-1)));
	}
	std::string target;
	// Cleared so that an EACCES seen below was set by this call.
	errno = 0;
	bool followed = HostFollowLinks(link.c_str(), target);
	EXPECT_EQ(c.followed, followed);
	if (followed) {
		EXPECT_EQ(victim, target);
	} else {
		EXPECT_EQ(EACCES, errno);
	}
}

// A refusal needs all of it together: the sticky bit, write access for others, and a link owned by
// neither root nor the folder's owner. 0777 lacks the sticky bit and 01775 the write access for
// others, so both let the link of nobody through.
INSTANTIATE_TEST_SUITE_P(Folders, HostFollowLinksShared, ::testing::Values(
	StickyCase{"OtherUsersLinkInStickyFolder", 01777, false, true, false, false},
	StickyCase{"OtherUsersDanglingLink", 01777, false, true, true, false},
	StickyCase{"OwnLinkInStickyFolder", 01777, false, false, false, true},
	StickyCase{"FolderOwnersLink", 01777, true, true, false, true},
	StickyCase{"NotSticky", 0777, false, true, false, true},
	StickyCase{"StickyButNotWorldWritable", 01775, false, true, false, true}),
	[](const ::testing::TestParamInfo<StickyCase>& info) { return std::string(info.param.name); });

}	// namespace

}  // namespace host_file_test
