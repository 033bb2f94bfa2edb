// tests/core/qe_filereplacement_test.cpp
#include "core/qe_filereplacement.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/qe_status.h"
#include "tests/support/full_disk.h"
#include "tests/support/shared_folder_moves.h"

namespace qe_filereplacement_test {

namespace {

class FileReplacementTargets : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = std::string(VANU_TEST_TMP_DIR) + "/filereplacement-" + std::to_string(getpid())
			+ "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		std::filesystem::create_directories(fFolder + "/folder");
		std::ofstream(fFolder + "/file") << "old bytes";
		mkfifo((fFolder + "/pipe").c_str(), 0600);
		std::filesystem::create_symlink(fFolder + "/pipe", fFolder + "/link-to-pipe");
		// A device of its own needs root; elsewhere a link leads to one.
		if (geteuid() != 0 || mknod((fFolder + "/device").c_str(), S_IFCHR | 0600,
				makedev(1, 3)) != 0)
			std::filesystem::create_symlink("/dev/null", fFolder + "/device");
	}

	void TearDown() override
	{
		std::error_code ignored;
		std::filesystem::remove_all(fFolder, ignored);
	}

	std::string Path(const char* name) const { return fFolder + "/" + name; }

	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(fFolder))
			names.push_back(entry.path().filename().string());
		std::sort(names.begin(), names.end());
		return names;
	}

	std::string Bytes(const char* name) const
	{
		std::ifstream in(Path(name), std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	std::string fFolder;
};

struct KindCase {
	const char* name;
	std::filesystem::file_type kind;	// of what the name leads to, before and after
};

class FileReplacementRefuses : public FileReplacementTargets,
	public ::testing::WithParamInterface<KindCase> {};

// Renaming a file over a device or a pipe would put a plain file in its place;
// nothing may even be created beside it.
TEST_P(FileReplacementRefuses, TargetsThatAreNoRegularFile)
{
	const KindCase& c = GetParam();
	std::vector<std::string> before = Names();
	{
		QE_FileReplacement replacement(Path(c.name).c_str());
		EXPECT_EQ(QE_OPEN_FAILED, replacement.InitCheck());
		EXPECT_EQ(before, Names());
		EXPECT_NE(QE_OK, replacement.Commit(-1));
	}
	EXPECT_EQ(before, Names());
	EXPECT_EQ(c.kind, std::filesystem::status(Path(c.name)).type());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileReplacementRefuses, ::testing::Values(
	KindCase{"pipe", std::filesystem::file_type::fifo},
	KindCase{"link-to-pipe", std::filesystem::file_type::fifo},
	KindCase{"folder", std::filesystem::file_type::directory},
	KindCase{"device", std::filesystem::file_type::character}),
	[](const ::testing::TestParamInfo<KindCase>& info) {
		std::string name = info.param.name;
		name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
		return name;
	});

TEST_F(FileReplacementTargets, AbandonedContentLeavesTheFileAsItWas)
{
	std::vector<std::string> before = Names();
	QE_FileReplacement replacement(Path("file").c_str());
	ASSERT_EQ(QE_OK, replacement.InitCheck());
	std::ofstream(replacement.TemporaryPath()) << "new";
	replacement.Abandon();
	EXPECT_EQ(before, Names());
	EXPECT_EQ("old bytes", Bytes("file"));
	EXPECT_EQ(QE_WRITE_FAILED, replacement.Commit(-1));
	EXPECT_EQ("old bytes", Bytes("file"));
}

// Where the hook below puts its link: the file a link at the temporary's name
// would lead the writer to.
std::string sPlantedTarget;

void
PlantLinkAtTemporary(const char* temporary, int)
{
	unlink(temporary);
	symlink(sPlantedTarget.c_str(), temporary);
}

// Between the temporary's creation and its write, someone puts a link at its
// name: the content goes through the descriptor made, never through the
// link, and the file the link leads to and the target keep their bytes.
TEST_F(FileReplacementTargets, LinkPutAtTheTemporaryIsNotFollowed)
{
	std::ofstream(Path("victim")) << "victim bytes";
	sPlantedTarget = Path("victim");
	QE_FileReplacement::SetCreationHook(PlantLinkAtTemporary);
	{
		QE_FileReplacement replacement(Path("file").c_str());
		QE_FileReplacement::SetCreationHook(nullptr);
		ASSERT_EQ(QE_OK, replacement.InitCheck());
		FILE* stream = replacement.OpenStream();
		ASSERT_NE(nullptr, stream);
		fputs("new content", stream);
		EXPECT_TRUE(replacement.CloseStream(stream));
		EXPECT_NE(QE_OK, replacement.Commit(-1));
	}
	EXPECT_EQ("victim bytes", Bytes("victim"));
	EXPECT_EQ("old bytes", Bytes("file"));
}

// Written through its stream, the content takes the target's place whole;
// content shorter than was meant to go in never does.
TEST_F(FileReplacementTargets, StreamOverTheDescriptorReplacesTheFile)
{
	for (int64_t expected : {4, 3}) {
		QE_FileReplacement replacement(Path("file").c_str());
		ASSERT_EQ(QE_OK, replacement.InitCheck());
		FILE* stream = replacement.OpenStream();
		ASSERT_NE(nullptr, stream);
		fputs("new", stream);
		ASSERT_TRUE(replacement.CloseStream(stream));
		EXPECT_EQ(expected == 3 ? QE_OK : QE_DISK_FULL, replacement.Commit(expected));
		EXPECT_EQ(expected == 3 ? "new" : "old bytes", Bytes("file"));
	}
	EXPECT_EQ((std::vector<std::string>{"device", "file", "folder", "link-to-pipe", "pipe"}),
		Names());
}

// One byte more than the longest name the system takes.
const std::string kLongName(256, 'n');

struct ProblemCase {
	const char* name;
	const char* path;			// in the folder
	host_path_problem problem;
	bool fullDisk;
};

class FileReplacementProblems : public FileReplacementTargets,
	public ::testing::WithParamInterface<ProblemCase> {};

// What went wrong is kept for the message that names its cause.
TEST_P(FileReplacementProblems, KeepsTheCause)
{
	const ProblemCase& c = GetParam();
	std::string path = c.path[0] == '/' ? std::string(c.path) : Path(c.path);
	if (c.fullDisk)
		QE_FileReplacement::SetCreationHook(FillTheDisk);
	QE_FileReplacement replacement(path.c_str());
	QE_FileReplacement::SetCreationHook(nullptr);
	if (replacement.InitCheck() == QE_OK) {
		FILE* stream = replacement.OpenStream();
		ASSERT_NE(nullptr, stream);
		std::string block(64 * 1024, 'x');
		fwrite(block.data(), 1, block.size(), stream);
		EXPECT_FALSE(replacement.CloseStream(stream));
	}
	EXPECT_EQ(c.problem, replacement.Problem());
	EXPECT_EQ("old bytes", Bytes("file"));
}

INSTANTIATE_TEST_SUITE_P(Causes, FileReplacementProblems, ::testing::Values(
	ProblemCase{"FullDisk", "file", HOST_PATH_NO_SPACE, true},
	ProblemCase{"NotARegularFile", "pipe", HOST_PATH_NOT_REGULAR, false},
	ProblemCase{"NoFolder", "missing/file", HOST_PATH_NOT_FOUND, false},
	ProblemCase{"NameTooLong", kLongName.c_str(), HOST_PATH_NAME_TOO_LONG, false}),
	[](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

// The output folder is swapped for a link to another one while the file is
// written: the temporary goes from the folder it was made in, nothing
// reaches the folder linked to, and the cause says what happened.
TEST_F(FileReplacementTargets, FolderSwappedForALinkDuringTheWrite)
{
	std::filesystem::create_directories(Path("out"));
	std::ofstream(Path("out/frame.png")) << "old frame";
	PlannedFolderSwap() = FolderSwap{Path("out"), Path("swapped"), Path("folder")};
	QE_FileReplacement::SetCreationHook(SwapFolderForLink);
	{
		QE_FileReplacement replacement(Path("out/frame.png").c_str());
		QE_FileReplacement::SetCreationHook(nullptr);
		ASSERT_EQ(QE_OK, replacement.InitCheck());
		ASSERT_TRUE(std::filesystem::is_symlink(Path("out")));
		FILE* stream = replacement.OpenStream();
		ASSERT_NE(nullptr, stream);
		fputs("new frame", stream);
		EXPECT_TRUE(replacement.CloseStream(stream));
		EXPECT_EQ(QE_WRITE_FAILED, replacement.Commit(-1));
		EXPECT_EQ(HOST_PATH_FOLDER_CHANGED, replacement.Problem());
	}
	EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(Path("swapped")),
		std::filesystem::directory_iterator()));
	EXPECT_EQ("old frame", Bytes("swapped/frame.png"));
	EXPECT_TRUE(std::filesystem::is_empty(Path("folder")));
}

// Another user's link in a shared sticky folder, to a file or nowhere: the
// system would not follow it, so nothing is written or created.
TEST_F(FileReplacementTargets, OtherUsersLinkInAStickyFolderIsRefused)
{
	if (geteuid() != 0)
		GTEST_SKIP() << "needs root, to give the link to user nobody";
	std::string shared = Path("shared");
	ASSERT_EQ(0, mkdir(shared.c_str(), 0700));
	ASSERT_EQ(0, chmod(shared.c_str(), 01777));
	for (const char* to : {"file", "nothing"}) {
		std::string link = shared + "/out.vanu";
		unlink(link.c_str());
		ASSERT_EQ(0, symlink(Path(to).c_str(), link.c_str()));
		ASSERT_EQ(0, lchown(link.c_str(), 65534, 65534));
		QE_FileReplacement replacement(link.c_str());
		EXPECT_EQ(QE_OPEN_FAILED, replacement.InitCheck()) << to;
		EXPECT_EQ(HOST_PATH_NO_PERMISSION, replacement.Problem()) << to;
		EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(shared),
			std::filesystem::directory_iterator())) << to;
	}
	EXPECT_EQ("old bytes", Bytes("file"));
	EXPECT_FALSE(std::filesystem::exists(Path("nothing")));
}

}	// namespace

}  // namespace qe_filereplacement_test
