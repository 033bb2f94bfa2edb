// tests/core/qe_filereplacement_test.cpp
#include "core/qe_filereplacement.h"

#include <gtest/gtest.h>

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

}	// namespace

}  // namespace qe_filereplacement_test
