// Private files and folders for temporary movies.
#include "platform/host_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace host_folders_test {

namespace {

// Checks the creation of private files and folders, the lookup of the user's configuration folder,
// and the making of absolute names. The tests work on real files below the test folder and look at
// the results with lstat or by comparing names. The last test also changes the working folder,
// which belongs to the whole process, and has to set it back before it ends.
TEST(HostPrivateFile, FreshNamesWithOwnerOnlyAccess)
{
	std::string base = std::string(VANU_TEST_TMP_DIR) + "/temp-XXXXXX.avi";
	char first[512];
	char second[512];
	// The template is rewritten in place, so each call needs a writable copy of its own.
	snprintf(first, sizeof first, "%s", base.c_str());
	snprintf(second, sizeof second, "%s", base.c_str());
	// The 4 is the length of ".avi", the ending that stays behind the replaced XXXXXX.
	int firstFd = HostCreatePrivateFile(first, 4);
	int secondFd = HostCreatePrivateFile(second, 4);
	ASSERT_GE(firstFd, 0);
	ASSERT_GE(secondFd, 0);
	close(firstFd);
	close(secondFd);
	EXPECT_STRNE(first, second);
	EXPECT_STRNE(base.c_str(), first);
	EXPECT_EQ(std::string(".avi"), std::string(first + strlen(first) - 4));
	struct stat status;
	// lstat looks at the name itself, so a symbolic link would not pass as a regular file.
	ASSERT_EQ(0, lstat(first, &status));
	EXPECT_TRUE(S_ISREG(status.st_mode));
	EXPECT_EQ(0600u, status.st_mode & 0777);
	EXPECT_TRUE(HostRemoveFile(first));
	EXPECT_TRUE(HostRemoveFile(second));
	EXPECT_FALSE(HostRemoveFile(first));
}

TEST(HostPrivateFile, RefusesTemplatesWithoutTheMarker)
{
	char plain[] = "/tmp/temp.avi";
	EXPECT_EQ(-1, HostCreatePrivateFile(plain, 4));
	EXPECT_EQ(-1, HostCreatePrivateFile(nullptr, 0));
}

TEST(HostPrivateFolder, RefusesALinkToAFolder)
{
	std::string folder = std::string(VANU_TEST_TMP_DIR) + "/private";
	std::string link = std::string(VANU_TEST_TMP_DIR) + "/private-link";
	EXPECT_TRUE(HostMakePrivateFolder(folder.c_str()));
	EXPECT_TRUE(HostMakePrivateFolder(folder.c_str()));	// already there
	// A link left by a run that broke off would make symlink fail with EEXIST.
	unlink(link.c_str());
	ASSERT_EQ(0, symlink(folder.c_str(), link.c_str()));
	EXPECT_FALSE(HostMakePrivateFolder(link.c_str()));
	unlink(link.c_str());
}

TEST(HostUserConfigFolder, FollowsXdgConfigHome)
{
	char buffer[512];
	ASSERT_TRUE(HostUserConfigFolder(buffer, int(sizeof buffer)));
	const char* config = getenv("XDG_CONFIG_HOME");
	// The value is compared only when the variable holds an absolute path; otherwise the test asks
	// no more than that a folder was found.
	if (config != nullptr && config[0] == '/') {
		EXPECT_STREQ(config, buffer);
	}
	// Two bytes hold one character and the terminator, too little for the folder's name.
	EXPECT_FALSE(HostUserConfigFolder(buffer, 2));
}

// The absolute name keeps every link the path names, the last one too: the
// file written there is then judged by its own path, a link planted in a
// shared folder included. A relative path is the working folder's.
TEST(HostAbsoluteName, KeepsTheLinksOfThePath)
{
	std::string root = std::string(VANU_TEST_TMP_DIR) + "/absolute-name";
	std::filesystem::remove_all(root);
	std::filesystem::create_directories(root + "/real");
	std::string document = root + "/real/doc.vanu";
	FILE* file = fopen(document.c_str(), "w");
	ASSERT_NE(nullptr, file);
	fclose(file);
	ASSERT_EQ(0, symlink(document.c_str(), (root + "/link.vanu").c_str()));
	ASSERT_EQ(0, symlink("real", (root + "/folder").c_str()));
	ASSERT_EQ(0, symlink("gone.vanu", (root + "/dangling.vanu").c_str()));
	std::string here = std::filesystem::current_path().string();
	ASSERT_TRUE(HostSetWorkingFolder(root.c_str()));
	// If the path to root itself goes through a link, the system reports the resolved spelling.
	// Relative cases therefore expect this one, absolute cases the root as it was given.
	std::string working = std::filesystem::current_path().string();	// as the system spells it
	struct NameCase { std::string path; std::string absolute; };
	// Leading "./" and the extra slashes after it are dropped, but the ".." in real/../link.vanu
	// stays. The dangling and missing names succeed too: the file need not exist.
	const std::vector<NameCase> cases = {
		{root + "/link.vanu", root + "/link.vanu"},
		{root + "/folder/doc.vanu", root + "/folder/doc.vanu"},
		{"link.vanu", working + "/link.vanu"},
		{"./link.vanu", working + "/link.vanu"},
		{".//./folder/doc.vanu", working + "/folder/doc.vanu"},
		{"dangling.vanu", working + "/dangling.vanu"},
		{"real/../link.vanu", working + "/real/../link.vanu"},
		{"missing.vanu", working + "/missing.vanu"},
	};
	for (const NameCase& c : cases) {
		std::string absolute;
		EXPECT_TRUE(HostAbsoluteName(c.path.c_str(), absolute)) << c.path;
		EXPECT_EQ(c.absolute, absolute) << c.path;
	}
	// A refused path must leave the caller's string untouched.
	std::string unchanged = "kept";
	EXPECT_FALSE(HostAbsoluteName("", unchanged));
	EXPECT_FALSE(HostAbsoluteName(nullptr, unchanged));
	EXPECT_EQ("kept", unchanged);
	// Leaves root before it is deleted, so that later tests don't run in a removed folder.
	ASSERT_TRUE(HostSetWorkingFolder(here.c_str()));
	std::filesystem::remove_all(root);
}

}	// namespace

}  // namespace host_folders_test
