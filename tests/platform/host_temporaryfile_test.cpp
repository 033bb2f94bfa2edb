// tests/platform/host_temporaryfile_test.cpp
#include "platform/host_temporaryfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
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
// beside no file, the mode a new file gets. Its name says after the target's
// where it was made and by which process.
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
	std::string leaf = std::string(replacing.Path()).substr(fFolder.size() + 1);
	EXPECT_TRUE(std::regex_match(leaf, std::regex("file\\.save-[0-9a-f]{12}-"
		+ std::to_string(getpid()) + "-[A-Za-z0-9]{6}"))) << leaf;
	EXPECT_EQ(leaf.substr(10, 12), HostTemporaryPlace());
	EXPECT_NE(replacing.Path(), std::string(fresh.Path()));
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
// on this machine and in this PID namespace left there, of whichever file,
// and only what is surely such a leftover: a name of another place (another
// machine writing into a shared folder, a container) or of the form without
// a place may be a writer's that still runs.
TEST_F(HostTemporaries, FirstInAFolderRemovesLeftoversOfEndedSaves)
{
	std::string killed = LeftoverOfEndedWriter(fFolder, "file");
	ASSERT_FALSE(killed.empty());
	// file.save-PLACE-PID-RANDOM
	std::string leaf = killed.substr(fFolder.size() + 1);
	std::string place = leaf.substr(10, 12);
	EXPECT_EQ(HostTemporaryPlace(), place);	// the writer's machine and namespace are this one's
	std::string ended = leaf.substr(23, leaf.size() - 23 - 7);
	std::string self = std::to_string(getpid());
	std::string elsewhere = place;
	elsewhere[0] = place[0] == '0' ? '1' : '0';
	struct Entry { std::string name; char kind; bool kept; };	// kind: file, dir, link
	std::vector<Entry> entries = {
		{leaf, 'm', false},												// a killed save's
		{"other.png.save-" + place + "-" + ended + "-Z09azq", 'f', false},	// another file's
		{"file.save-" + place + "-" + self + "-abcdef", 'f', true},		// a save under way here
		{"file.save-" + place + "-1-abcdef", 'f', true},				// a running process's
		{"file.save-" + elsewhere + "-" + ended + "-abcdef", 'f', true},	// another place's
		{"file.save-" + ended + "-abcdef", 'f', true},					// no place
		{"file.save-" + place.substr(1) + "-" + ended + "-abcdef", 'f', true},
		{"file.save-" + place + "-" + ended + "-abc", 'f', true},		// not the pattern
		{"file.save-" + place + "-" + ended + "-abc.ef", 'f', true},
		{"file.sav-" + place + "-" + ended + "-abcdef", 'f', true},
		{".save-" + place + "-" + ended + "-abcdef", 'f', true},		// no name before the mark
		{"file.save-" + place + "-" + ended + "-folder", 'd', true},	// not a plain file
		{"file.save-" + place + "-" + ended + "-linkto", 'l', true},
	};
	for (const Entry& e : entries) {
		if (e.kind == 'd')
			std::filesystem::create_directory(Path(e.name));
		else if (e.kind == 'l')
			std::filesystem::create_symlink(Path("file"), Path(e.name));
		else if (e.kind == 'f')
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

uid_t
NobodyOwnsFrameOne(const char* name, uid_t owner)
{
	return std::strncmp(name, "t0001.png.", 10) == 0 ? kNobody : owner;
}

// A file of another user is no leftover of this user's saves, whatever its
// name: even root leaves it. (The owner the sweep reads stands for another
// user's, so that this runs without root.)
TEST_F(HostTemporaries, AnotherUsersFileNamedAsALeftoverIsKept)
{
	ASSERT_NE(kNobody, geteuid());
	std::string theirs = LeftoverOfEndedWriter(fFolder, "t0001.png");
	std::string mine = LeftoverOfEndedWriter(fFolder, "t0002.png");
	ASSERT_FALSE(theirs.empty() || mine.empty());
	HostSetLeftoverOwnerHook(NobodyOwnsFrameOne);
	HostTemporaryFile temporary;
	bool created = temporary.Create(Path("t0001.png").c_str());
	HostSetLeftoverOwnerHook(nullptr);
	ASSERT_TRUE(created);
	EXPECT_TRUE(std::filesystem::exists(theirs));
	EXPECT_FALSE(std::filesystem::exists(mine));
}

// Runs in a new process: the first temporary made in a folder in a run
// sweeps it.
int
WriteOneFrame(const std::string& target)
{
	HostTemporaryFile* frame = new HostTemporaryFile;	// left: its process ends
	return frame->Create(target.c_str()) ? 0 : 1;
}

// The status of a child process that ran body in a PID namespace of its own,
// 2 when none could be made.
int
InNewNamespace(const std::function<int()>& body)
{
	pid_t child = fork();
	if (child == 0) {
		if (unshare(CLONE_NEWPID) != 0)
			_exit(2);
		pid_t inner = fork();	// the first process of the new namespace
		if (inner == 0)
			_exit(body());
		int status = 1;
		waitpid(inner, &status, 0);
		_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
	}
	int status = 1;
	waitpid(child, &status, 0);
	return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// A writer in another PID namespace (a container of the same user) cannot
// tell from a process id whether a writer here still runs: the temporary of
// a save under way here stays while it writes into the same folder.
TEST_F(HostTemporaries, AWriterInAnotherNamespaceKeepsTheTemporariesOfWritersHere)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to make a PID namespace";
	// The save under way is another process's, so that this one has not
	// swept the folder: the namespace's writer inherits what this one swept.
	int ready[2];
	int finish[2];
	ASSERT_EQ(0, pipe(ready));
	ASSERT_EQ(0, pipe(finish));
	pid_t saver = fork();
	if (saver == 0) {
		HostTemporaryFile movie;
		char byte = 0;
		bool written = movie.Create(Path("movie.mov").c_str())
			&& write(movie.Descriptor(), "half", 4) == 4 && write(ready[1], "r", 1) == 1
			&& read(finish[0], &byte, 1) == 1 && movie.Replace();
		_exit(written ? 0 : 1);
	}
	char byte = 0;
	ASSERT_EQ(1, read(ready[0], &byte, 1));
	int swept = InNewNamespace([this] { return WriteOneFrame(Path("frame0001.png")); });
	ASSERT_EQ(1, write(finish[1], "f", 1));
	int status = 1;
	ASSERT_EQ(saver, waitpid(saver, &status, 0));
	for (int fd : {ready[0], ready[1], finish[0], finish[1]})
		close(fd);
	if (swept == 2)
		GTEST_SKIP() << "no PID namespace can be made here";
	EXPECT_EQ(0, swept);
	EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the movie was not put in place";
	EXPECT_EQ("half", Bytes("movie.mov"));
}

// A folder is listed for leftovers once in a run, however its path is
// spelled: a leftover that turns up later stays until the next run.
TEST_F(HostTemporaries, EachFolderIsListedOnce)
{
	std::filesystem::create_directory(Path("out"));
	std::filesystem::create_directory_symlink(Path("out"), Path("linked"));
	std::string left = LeftoverOfEndedWriter(Path("out"), "f.png");
	ASSERT_FALSE(left.empty());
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

// A name too long for the mark, the place and the id after it is shortened,
// before a character, so that the temporary is still a name the system
// takes; the next run finds what a killed save left of such a name.
TEST_F(HostTemporaries, LongNamesStayWithinTheNameLimit)
{
	struct NameCase { std::string name; std::string stem; };
	std::string accented;
	for (int i = 0; i < 116; i++)
		accented += "\xC3\xA9";	// two bytes a letter: the cut at 219 falls inside one
	const NameCase cases[] = {
		{std::string(219, 'a'), std::string(219, 'a')},
		{std::string(240, 'b') + ".swf", std::string(219, 'b')},
		{std::string(255, 'c'), std::string(219, 'c')},
		{"xy" + accented + ".vanu", "xy" + accented.substr(0, 216)},
	};
	for (const NameCase& c : cases) {
		HostTemporaryFile temporary;
		ASSERT_TRUE(temporary.Create(Path(c.name).c_str())) << c.name.size();
		std::string leaf = std::string(temporary.Path()).substr(fFolder.size() + 1);
		EXPECT_LE(leaf.size(), 255u);
		EXPECT_EQ(c.stem + ".save-" + HostTemporaryPlace() + "-" + std::to_string(getpid()) + "-",
			leaf.substr(0, leaf.size() - 6));
	}
	std::filesystem::create_directory(Path("long"));
	std::string left = LeftoverOfEndedWriter(Path("long"), std::string(240, 'b') + ".swf");
	ASSERT_FALSE(left.empty());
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
