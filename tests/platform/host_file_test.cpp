// tests/platform/host_file_test.cpp
#include "platform/host_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}	// namespace
