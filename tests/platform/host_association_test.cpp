// tests/platform/host_association_test.cpp
#include "platform/host_association.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_home.h"

namespace host_association_test {

namespace {

// A program path and the whole Exec value expected for it.
struct ExecCase { const char* program; const char* line; };

class DesktopExec : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExec, QuotesTheProgramAndPassesTheFileAsAnArgument)
{
	char line[512];
	ASSERT_TRUE(HostDesktopExecLine(GetParam().program, line, sizeof(line)));
	// A path with $ shows the two passes: quoting gives \$, and the desktop file's own escaping
	// makes that \\$. A backslash in the path becomes two and then four. The literals below double
	// each of them once more for C++.
	EXPECT_STREQ(GetParam().line, line);
}

// Inside the quotes ", `, $ and \ take a backslash; the desktop file then
// doubles every backslash, and a literal % becomes %%.
INSTANTIATE_TEST_SUITE_P(Paths, DesktopExec, ::testing::Values(
	ExecCase{"/usr/bin/vanu", "\"/usr/bin/vanu\" %f"},
	ExecCase{"/opt/my apps/vanu", "\"/opt/my apps/vanu\" %f"},
	ExecCase{"/a$b/v`u", "\"/a\\\\$b/v\\\\`u\" %f"},
	ExecCase{"/q\"x/vanu", "\"/q\\\\\"x/vanu\" %f"},
	ExecCase{"/a\\b/vanu", "\"/a\\\\\\\\b/vanu\" %f"},
	ExecCase{"/100%/vanu", "\"/100%%/vanu\" %f"},
	ExecCase{"/x;rm -rf ~/vanu", "\"/x;rm -rf ~/vanu\" %f"}));

TEST(DesktopExec, RefusesWhatDoesNotFit)
{
	// The path alone has 13 characters; with the quotes, the " %f" and the closing zero it needs
	// 19 bytes. The answer has to be false, not a shortened line.
	char line[8];
	EXPECT_FALSE(HostDesktopExecLine("/usr/bin/vanu", line, sizeof(line)));
}

class FileAssociation : public ::testing::Test {
protected:
	// Only the program path varies between calls, so two writes differ just where that path is
	// used.
	host_file_type Type(const char* program)
	{
		host_file_type type;
		type.extension = "vanu";
		type.mimeType = "application/x-vnd.qe_vanudoc";
		type.comment = "Vanu Document";
		type.appId = "vanu";
		type.appName = "Vanu";
		type.programFile = program;
		// The two icons differ in their bytes, so a mix-up of the application's and the document's
		// would show.
		type.appIconSvg = "<svg/>\n";
		type.docIconSvg = "<svg></svg>\n";
		return type;
	}

	std::string MimeFile() const { return fHome.Data() + "/mime/packages/vanu.xml"; }
	std::string DesktopFile() const { return fHome.Data() + "/applications/vanu.desktop"; }

	// A folder of the test's own, so the user's real associations are not touched.
	TempHome fHome;
};

TEST_F(FileAssociation, DescribesTheExtensionAndTheProgram)
{
	// The result is the number of files that could not be written, so 0 is success.
	EXPECT_EQ(0, HostWriteFileAssociation(fHome.Data().c_str(), Type("/opt/v a/vanu")));
	std::string mime = TempHome::ReadFile(MimeFile());
	EXPECT_NE(std::string::npos, mime.find("<mime-type type=\"application/x-vnd.qe_vanudoc\">"));
	EXPECT_NE(std::string::npos, mime.find("<glob pattern=\"*.vanu\"/>"));
	// The slash of the type becomes a dash in the icon's name, and the icon file checked below has
	// to carry the same name to be found.
	EXPECT_NE(std::string::npos, mime.find("<icon name=\"application-x-vnd.qe_vanudoc\"/>"));
	std::string desktop = TempHome::ReadFile(DesktopFile());
	EXPECT_EQ(0u, desktop.find("[Desktop Entry]\n"));
	// The newlines on both sides make sure that the entry is a whole line and not part of another.
	EXPECT_NE(std::string::npos, desktop.find("\nExec=\"/opt/v a/vanu\" %f\n"));
	EXPECT_NE(std::string::npos, desktop.find("\nMimeType=application/x-vnd.qe_vanudoc;\n"));
	EXPECT_EQ("<svg/>\n", TempHome::ReadFile(fHome.Data()
		+ "/icons/hicolor/scalable/apps/vanu.svg"));
	EXPECT_EQ("<svg></svg>\n", TempHome::ReadFile(fHome.Data()
		+ "/icons/hicolor/scalable/mimetypes/application-x-vnd.qe_vanudoc.svg"));
}

time_t
ModifiedTime(const std::string& path)
{
	struct stat info;
	// A missing file gives 0, which cannot pass for the 1000 that the tests set.
	return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

TEST_F(FileAssociation, RewritesOnlyWhatChanged)
{
	ASSERT_EQ(0, HostWriteFileAssociation(fHome.Data().c_str(), Type("/usr/bin/vanu")));
	// An access and a modification time far in the past: a file written again gets the present
	// time and is told apart without waiting.
	struct utimbuf old = {1000, 1000};
	utime(MimeFile().c_str(), &old);
	utime(DesktopFile().c_str(), &old);

	ASSERT_EQ(0, HostWriteFileAssociation(fHome.Data().c_str(), Type("/usr/bin/vanu")));
	EXPECT_EQ(1000, ModifiedTime(MimeFile()));
	EXPECT_EQ(1000, ModifiedTime(DesktopFile()));

	// The path stands in the desktop entry but not in the MIME package, so only the entry may be
	// written anew.
	ASSERT_EQ(0, HostWriteFileAssociation(fHome.Data().c_str(), Type("/usr/local/bin/vanu")));
	EXPECT_EQ(1000, ModifiedTime(MimeFile()));
	EXPECT_NE(1000, ModifiedTime(DesktopFile()));
	EXPECT_FALSE(std::filesystem::exists(DesktopFile() + ".tmp"));
}

// The entry is written through a temporary no one can foresee: a link put at
// the name a fixed temporary would have leads nowhere.
TEST_F(FileAssociation, LinkAtAForeseeableTemporaryNameIsLeftAlone)
{
	// Made by hand, as nothing has been written yet and the link needs its folder.
	std::filesystem::create_directories(fHome.Data() + "/applications");
	std::string victim = fHome.Data() + "/victim";
	TempHome::WriteFile(victim, "victim bytes");
	std::filesystem::create_symlink(victim, DesktopFile() + ".tmp");
	ASSERT_EQ(0, HostWriteFileAssociation(fHome.Data().c_str(), Type("/usr/bin/vanu")));
	// Writing through the link would have replaced these bytes.
	EXPECT_EQ("victim bytes", TempHome::ReadFile(victim));
	EXPECT_NE(std::string::npos, TempHome::ReadFile(DesktopFile()).find("Exec="));
}

TEST_F(FileAssociation, UnwritableFolderCountsEveryFile)
{
	// No folder can be made beneath a plain file, so all four files fail: the MIME package, the
	// desktop entry and the two icons. The count of 4 shows that the first failure does not end
	// the work.
	TempHome::WriteFile(fHome.Data() + "/blocker", "a file, not a folder");
	EXPECT_EQ(4, HostWriteFileAssociation((fHome.Data() + "/blocker").c_str(),
		Type("/usr/bin/vanu")));
	EXPECT_EQ(4, HostWriteFileAssociation("", Type("/usr/bin/vanu")));
}

bool
HaveTool(const char* name)
{
	// The shell's own lookup follows PATH and its output is dropped; only the exit status counts.
	std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
	return system(command.c_str()) == 0;
}

// What file managers read follows the package and the entry: a tool runs when
// its database is missing or older than our file, not at every start.
TEST_F(FileAssociation, BringsTheUsersDatabasesUpToDateWhenTheyAreBehind)
{
	if (!HaveTool("update-mime-database"))
		GTEST_SKIP() << "update-mime-database (shared-mime-info) is not installed";
	// The MIME tool is certain to be there by now; the desktop one is optional and adds one to the
	// expected count.
	int tools = HaveTool("update-desktop-database") ? 2 : 1;
	ASSERT_EQ(0, HostWriteFileAssociation(fHome.Data().c_str(), Type("/usr/bin/vanu")));
	EXPECT_EQ(tools, HostUpdateAssociationDatabases(fHome.Data().c_str(), "vanu"));
	std::string globs = fHome.Data() + "/mime/globs2";
	EXPECT_NE(std::string::npos,
		TempHome::ReadFile(globs).find(":application/x-vnd.qe_vanudoc:*.vanu\n"));

	// Both databases are now as new as the files they are made from, so no tool runs.
	EXPECT_EQ(0, HostUpdateAssociationDatabases(fHome.Data().c_str(), "vanu"));
	struct utimbuf old = {1000, 1000};
	utime(globs.c_str(), &old);
	// Only the MIME database was made old, so one tool runs whether or not the desktop one is
	// installed.
	EXPECT_EQ(1, HostUpdateAssociationDatabases(fHome.Data().c_str(), "vanu"));
	EXPECT_NE(1000, ModifiedTime(globs));
}

TEST_F(FileAssociation, ToolsThatAreNotInstalledAreSkippedWithoutAWord)
{
	ASSERT_EQ(0, HostWriteFileAssociation(fHome.Data().c_str(), Type("/usr/bin/vanu")));
	// Copied into a string before setenv, which may make the pointer from getenv invalid.
	std::string path = getenv("PATH") != nullptr ? getenv("PATH") : "";
	// The only folder searched is now the temporary one, which holds neither tool.
	setenv("PATH", fHome.Root().c_str(), 1);
	testing::internal::CaptureStderr();
	int updated = HostUpdateAssociationDatabases(fHome.Data().c_str(), "vanu");
	std::string said = testing::internal::GetCapturedStderr();
	// Put back before the checks, so the tests that follow find their tools again whatever the
	// outcome here.
	setenv("PATH", path.c_str(), 1);
	EXPECT_EQ(0, updated);
	EXPECT_EQ("", said);
	EXPECT_FALSE(std::filesystem::exists(fHome.Data() + "/mime/globs2"));
}

}	// namespace

}  // namespace host_association_test
