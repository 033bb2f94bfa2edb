// tests/platform/host_temporaryfile_test.cpp
#include "platform/host_temporaryfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/shared_folder_moves.h"

namespace host_temporaryfile_test {

namespace {

const uid_t kNobody = 65534;
const gid_t kNogroup = 65534;

class HostTemporaries : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/host_temporaryfile-" + std::to_string(getpid())
			+ "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		std::filesystem::create_directories(fFolder + "/folder");
		std::ofstream(fFolder + "/file") << "x";
	}

	void TearDown() override
	{
		std::error_code ignored;
		std::filesystem::remove_all(fFolder, ignored);
	}

	std::string Path(const std::string& name) const { return fFolder + "/" + name; }

	std::string Bytes(const std::string& name) const
	{
		std::ifstream in(Path(name), std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	// The names in a folder of the fixture ("" for its own).
	std::vector<std::string> Names(const std::string& folder = "") const
	{
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? fFolder
				: Path(folder)))
			names.push_back(entry.path().filename().string());
		std::sort(names.begin(), names.end());
		return names;
	}

	std::string fFolder;
};

// A temporary takes the mode of the file it will replace, whatever the umask;
// beside no file, the mode a new file gets.
TEST_F(HostTemporaries, TakeTheReplacedFilesMode)
{
	chmod(Path("file").c_str(), 0640);
	mode_t mask = umask(027);
	HostTemporaryFile replacing;
	HostTemporaryFile fresh;
	bool created = replacing.Create(Path("file").c_str()) && fresh.Create(Path("new").c_str());
	umask(mask);
	ASSERT_TRUE(created);
	struct stat status;
	ASSERT_EQ(0, stat(replacing.Path(), &status));
	EXPECT_EQ(0640u, status.st_mode & 07777);
	EXPECT_EQ(0, replacing.Size());
	ASSERT_EQ(0, stat(fresh.Path(), &status));
	EXPECT_EQ(0640u, status.st_mode & 07777);	// 0666 less 027
	std::string path = replacing.Path();
	std::string mark = Path("file") + ".save-" + std::to_string(getpid()) + "-";
	EXPECT_EQ(0u, path.find(mark));	// then six random characters
	EXPECT_EQ(mark.size() + 6, path.size());
	EXPECT_NE(path, std::string(fresh.Path()));
}

// Nothing is created where no file could take the content.
TEST_F(HostTemporaries, RefusedWhereNoFileCanBeReplaced)
{
	ASSERT_EQ(0, mkfifo(Path("pipe").c_str(), 0600));
	struct RefusedCase { std::string target; int error; };
	for (const RefusedCase& c : {RefusedCase{Path("missing/x"), ENOENT},
			RefusedCase{Path("file/x"), ENOTDIR}, RefusedCase{Path("folder"), EISDIR},
			RefusedCase{Path("pipe"), EISDIR}, RefusedCase{Path("folder/"), EISDIR},
			RefusedCase{Path(std::string(256, 'n')), ENAMETOOLONG}, RefusedCase{"", ENOENT}}) {
		std::vector<std::string> before = Names();
		HostTemporaryFile file;
		errno = 0;
		EXPECT_FALSE(file.Create(c.target.c_str())) << c.target;
		EXPECT_EQ(c.error, errno) << c.target;
		EXPECT_FALSE(file.IsCreated());
		EXPECT_EQ(before, Names());
		EXPECT_TRUE(Names("folder").empty());
	}
}

// The first temporary made in a folder removes what saves killed half way
// left there, of whichever file, and only what is surely such a leftover.
TEST_F(HostTemporaries, FirstInAFolderRemovesLeftoversOfEndedSaves)
{
	std::string ended = std::to_string(EndedProcess());
	std::string self = std::to_string(getpid());
	struct Entry { std::string name; char kind; bool kept; };	// kind: file, dir, link
	std::vector<Entry> entries = {
		{"file.save-" + ended + "-abcdef", 'f', false},		// a killed save's
		{"other.png.save-" + ended + "-Z09azq", 'f', false},	// another file's
		{"file.save-" + self + "-abcdef", 'f', true},			// a save under way here
		{"file.save-1-abcdef", 'f', true},						// a running process's
		{"file.save-" + ended + "-abc", 'f', true},				// not the pattern
		{"file.save-" + ended + "-abc.ef", 'f', true},
		{"file.sav-" + ended + "-abcdef", 'f', true},
		{".save-" + ended + "-abcdef", 'f', true},				// no name before the mark
		{"file.save-" + ended + "-folder", 'd', true},			// not a plain file
		{"file.save-" + ended + "-linkto", 'l', true},
	};
	for (const Entry& e : entries) {
		if (e.kind == 'd')
			std::filesystem::create_directory(Path(e.name));
		else if (e.kind == 'l')
			std::filesystem::create_symlink(Path("file"), Path(e.name));
		else
			std::ofstream(Path(e.name)) << "half";
	}
	HostTemporaryFile temporary;
	ASSERT_TRUE(temporary.Create(Path("file").c_str()));
	for (const Entry& e : entries)
		EXPECT_EQ(e.kept, std::filesystem::symlink_status(Path(e.name)).type()
			!= std::filesystem::file_type::not_found) << e.name;
	EXPECT_TRUE(std::filesystem::exists(temporary.Path()));
	EXPECT_EQ("x", Bytes("file"));
}

// A file of another user is no leftover of this user's saves, whatever its
// name: even root leaves it.
TEST_F(HostTemporaries, AnotherUsersFileNamedAsALeftoverIsKept)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give the file to user nobody";
	std::string theirs = Path("t0001.png.save-" + std::to_string(EndedProcess()) + "-abcdef");
	std::string mine = Path("t0002.png.save-" + std::to_string(EndedProcess()) + "-abcdef");
	std::ofstream(theirs) << "nobody's";
	std::ofstream(mine) << "half";
	ASSERT_EQ(0, chown(theirs.c_str(), kNobody, kNogroup));
	HostTemporaryFile temporary;
	ASSERT_TRUE(temporary.Create(Path("t0001.png").c_str()));
	EXPECT_TRUE(std::filesystem::exists(theirs));
	EXPECT_FALSE(std::filesystem::exists(mine));
}

// A folder is listed for leftovers once in a run, however its path is
// spelled: a leftover that turns up later stays until the next run.
TEST_F(HostTemporaries, EachFolderIsListedOnce)
{
	std::filesystem::create_directory(Path("out"));
	std::filesystem::create_directory_symlink(Path("out"), Path("linked"));
	std::string left = Path("out/f.png.save-" + std::to_string(EndedProcess()) + "-abcdef");
	int64_t before = HostCountLeftoverSweeps();
	std::vector<std::string> spellings = {Path("out/a.png"), Path("out/./b.png"),
		Path("linked/c.png"), Path("folder/../out/d.png")};
	for (const std::string& target : spellings) {
		HostTemporaryFile temporary;
		ASSERT_TRUE(temporary.Create(target.c_str())) << target;
		std::ofstream(left) << "half";	// left again, after the first listing
	}
	EXPECT_EQ(before + 1, HostCountLeftoverSweeps());
	EXPECT_TRUE(std::filesystem::exists(left));

	// Another folder at the same path is listed anew.
	std::filesystem::create_directory(Path("new"));
	std::filesystem::remove_all(Path("out"));
	std::filesystem::rename(Path("new"), Path("out"));
	std::ofstream(left) << "half";
	HostTemporaryFile temporary;
	ASSERT_TRUE(temporary.Create(Path("out/a.png").c_str()));
	EXPECT_EQ(before + 2, HostCountLeftoverSweeps());
	EXPECT_FALSE(std::filesystem::exists(left));
}

// Workers writing frames into one folder at once list it once between them.
TEST_F(HostTemporaries, WorkersWritingAtOnceListTheFolderOnce)
{
	const int kWorkers = 8;
	std::filesystem::create_directory(Path("frames"));
	int64_t before = HostCountLeftoverSweeps();
	std::atomic<int> created{0};
	std::vector<std::thread> workers;
	for (int i = 0; i < kWorkers; i++) {
		workers.emplace_back([this, i, &created] {
			HostTemporaryFile temporary;
			std::string target = Path("frames/f" + std::to_string(i) + ".png");
			if (temporary.Create(target.c_str()) && temporary.Replace())
				created++;
		});
	}
	for (std::thread& worker : workers)
		worker.join();
	EXPECT_EQ(kWorkers, created.load());
	EXPECT_EQ(before + 1, HostCountLeftoverSweeps());
	EXPECT_EQ(size_t(kWorkers), Names("frames").size());
}

// A name too long for the mark and the id after it is shortened, before a
// character, so that the temporary is still a name the system takes; the
// next run finds what a killed save left of such a name.
TEST_F(HostTemporaries, LongNamesStayWithinTheNameLimit)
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
		HostTemporaryFile temporary;
		ASSERT_TRUE(temporary.Create(Path(c.name).c_str())) << c.name.size();
		std::string leaf = std::string(temporary.Path()).substr(fFolder.size() + 1);
		EXPECT_LE(leaf.size(), 255u);
		EXPECT_EQ(c.stem + ".save-" + std::to_string(getpid()) + "-", leaf.substr(0,
			leaf.size() - 6));
	}
	std::filesystem::create_directory(Path("long"));
	std::string left = Path("long/" + std::string(232, 'b') + ".save-"
		+ std::to_string(EndedProcess()) + "-abcdef");
	std::ofstream(left) << "half";
	HostTemporaryFile temporary;
	ASSERT_TRUE(temporary.Create(Path("long/" + std::string(240, 'b') + ".swf").c_str()));
	EXPECT_FALSE(std::filesystem::exists(left));
}

// A replacement is the old file's in owner and group where the writer may
// give them, and never carries a set-id bit onto new content.
TEST_F(HostTemporaries, TakeTheOwnerButNoSetIdBits)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give files to user nobody";
	struct OwnerCase { mode_t mode; mode_t expected; };
	for (const OwnerCase& c : {OwnerCase{0640, 0640}, OwnerCase{04755, 0755},
			OwnerCase{02750, 0750}, OwnerCase{01644, 01644}}) {
		std::string path = Path("owned");
		std::ofstream(path) << "old";
		ASSERT_EQ(0, chown(path.c_str(), kNobody, kNogroup));
		ASSERT_EQ(0, chmod(path.c_str(), c.mode));
		HostTemporaryFile temporary;
		ASSERT_TRUE(temporary.Create(path.c_str()));
		struct stat status;
		ASSERT_EQ(0, fstat(temporary.Descriptor(), &status));
		EXPECT_EQ(kNobody, status.st_uid) << std::oct << c.mode;
		EXPECT_EQ(kNogroup, status.st_gid) << std::oct << c.mode;
		EXPECT_EQ(c.expected, status.st_mode & 07777) << std::oct << c.mode;
		unlink(path.c_str());
	}
}

TEST_F(HostTemporaries, ReplaceTakesTheTargetsPlaceWhole)
{
	HostTemporaryFile temporary;
	ASSERT_TRUE(temporary.Create(Path("file").c_str()));
	ASSERT_EQ(3, write(temporary.Descriptor(), "new", 3));
	ASSERT_TRUE(temporary.Replace());
	EXPECT_FALSE(temporary.IsCreated());
	EXPECT_EQ("new", Bytes("file"));
	EXPECT_EQ((std::vector<std::string>{"file", "folder"}), Names());
}

// The rename is refused once the temporary's name no longer holds the file
// written: what was put there meanwhile is neither moved nor removed.
TEST_F(HostTemporaries, ReplaceRefusesANameThatIsNoLongerTheFileWritten)
{
	std::string name;
	{
		HostTemporaryFile temporary;
		ASSERT_TRUE(temporary.Create(Path("file").c_str()));
		name = temporary.Path();
		ASSERT_EQ(3, write(temporary.Descriptor(), "new", 3));
		unlink(name.c_str());
		ASSERT_EQ(0, symlink(Path("folder").c_str(), name.c_str()));
		errno = 0;
		EXPECT_FALSE(temporary.Replace());
		EXPECT_EQ(EEXIST, errno);
	}
	EXPECT_EQ("x", Bytes("file"));
	EXPECT_TRUE(std::filesystem::is_symlink(name));
}

// What happens to the folder between the temporary's creation and its
// rename: its name swapped for a link to another folder (in one step, as
// renameat2 exchanges two names), moved away, or given to a new folder.
struct FolderChange {
	const char* name;
	void (*change)(const std::string& out, const std::string& moved, const std::string& other);
};

void
SwapFolder(const std::string& out, const std::string& moved, const std::string& other)
{
	ASSERT_TRUE(SwapForLink(out, moved, other));
}

void
MoveAway(const std::string& out, const std::string& moved, const std::string&)
{
	ASSERT_EQ(0, rename(out.c_str(), moved.c_str()));
}

void
ReplaceWithNewFolder(const std::string& out, const std::string& moved, const std::string&)
{
	ASSERT_EQ(0, rename(out.c_str(), moved.c_str()));
	ASSERT_EQ(0, mkdir(out.c_str(), 0755));
}

class HostTemporaryFolderChanges : public HostTemporaries,
	public ::testing::WithParamInterface<FolderChange> {};

// The temporary goes with the folder it was made in, never into where the
// folder's name now leads, and is removed from there: no folder keeps it.
TEST_P(HostTemporaryFolderChanges, LeaveNoTemporaryAnywhere)
{
	std::filesystem::create_directory(Path("out"));
	std::ofstream(Path("out/frame.png")) << "old frame";
	{
		HostTemporaryFile temporary;
		ASSERT_TRUE(temporary.Create(Path("out/frame.png").c_str()));
		ASSERT_EQ(3, write(temporary.Descriptor(), "new", 3));
		GetParam().change(Path("out"), Path("moved"), Path("folder"));
		errno = 0;
		EXPECT_FALSE(temporary.Replace());
		EXPECT_EQ(ESTALE, errno);
		temporary.Remove();
		EXPECT_FALSE(temporary.IsCreated());
	}
	EXPECT_EQ((std::vector<std::string>{"frame.png"}), Names("moved"));
	EXPECT_EQ("old frame", Bytes("moved/frame.png"));
	EXPECT_TRUE(Names("folder").empty());
	if (std::filesystem::exists(Path("out"))) {
		EXPECT_TRUE(Names("out").empty());
	}
}

INSTANTIATE_TEST_SUITE_P(Changes, HostTemporaryFolderChanges, ::testing::Values(
	FolderChange{"SwappedForALink", SwapFolder},
	FolderChange{"MovedAway", MoveAway},
	FolderChange{"ReplacedByANewFolder", ReplaceWithNewFolder}),
	[](const ::testing::TestParamInfo<FolderChange>& info) {
		return std::string(info.param.name);
	});

}	// namespace

}  // namespace host_temporaryfile_test
