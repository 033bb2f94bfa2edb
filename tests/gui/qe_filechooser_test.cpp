// tests/gui/qe_filechooser_test.cpp
#include "gui/qe_filechooser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qe_filechooser_test {

namespace {

// Checks a file chooser without opening a window: its name patterns and filter lists, what it
// lists for a folder, and what it makes of a typed name. Resolve is the centre: it either yields a
// path, moves the chooser to another folder or gives the reason for a refusal. As navigation
// changes the folder that later names are taken from, the order of calls within a test matters.
// The folder tests work in a temporary tree that is built and removed around each of them.
struct PatternCase {
	const char* name;
	const char* patterns;
	bool matches;
};

class FileChooserPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FileChooserPattern, MatchesWithoutCase)
{
	const PatternCase& c = GetParam();
	EXPECT_EQ(c.matches, QE_FileChooser::MatchesPattern(c.name, c.patterns))
		<< c.name << " against " << c.patterns;
}

// Semicolons separate alternatives, and one match is enough. The pattern must cover the whole
// name, so "song.aif.txt" fails "*.aif", and ? stands for exactly one character: "frame17.png" has
// one too many. An empty list matches nothing.
INSTANTIATE_TEST_SUITE_P(Table, FileChooserPattern, ::testing::Values(
	PatternCase{"song.wav", "*.wav;*.aif;*.aiff", true},
	PatternCase{"SONG.AIFF", "*.wav;*.aif;*.aiff", true},
	PatternCase{"song.aif.txt", "*.wav;*.aif", false},
	PatternCase{"README", "*.*", true},			// no dot, still every file
	PatternCase{"a.b.c", "*.*", true},
	PatternCase{"pic.png", "*.jpg;*.jpeg", false},
	PatternCase{"frame7.png", "frame?.png", true},
	PatternCase{"frame17.png", "frame?.png", false},
	PatternCase{"x", "", false}));

TEST(FileChooserFilters, BangsCutFurtherEntries)
{
	// The list alternates names and patterns with a ! between them, so one pair needs one ! and
	// two pairs need three.
	std::vector<QE_FileFilter> one = QE_FileChooser::ParseFilterList("Audio Files!*.wav");
	ASSERT_EQ(1u, one.size());
	EXPECT_STREQ("Audio Files", one[0].name.CStr());
	EXPECT_STREQ("*.wav", one[0].pattern.CStr());

	std::vector<QE_FileFilter> two =
		QE_FileChooser::ParseFilterList("Images!*.png!Movies!*.avi;*.mov");
	ASSERT_EQ(2u, two.size());
	EXPECT_STREQ("Movies", two[1].name.CStr());
	EXPECT_STREQ("*.avi;*.mov", two[1].pattern.CStr());

	// A name left without a pattern ends the list.
	EXPECT_EQ(1u, QE_FileChooser::ParseFilterList("A!B!C").size());
	// An empty name ends the list too, even with a pattern after it.
	EXPECT_TRUE(QE_FileChooser::ParseFilterList("!*.png").empty());
}

TEST(FileChooserFilters, OpenDefaultsAndSaveIsAllFiles)
{
	QE_FileChooser open(QE_FileChooser::OPEN, nullptr, nullptr, nullptr, nullptr);
	ASSERT_EQ(1, open.CountFilters());
	EXPECT_STREQ("All Files", open.FilterAt(0).name.CStr());
	EXPECT_STREQ("*.*", open.FilterAt(0).pattern.CStr());

	QE_FileChooser named(QE_FileChooser::OPEN, "Docs!Old", "*.vanu", nullptr, nullptr);
	EXPECT_EQ(1, named.CountFilters());	// "Docs" / "Old", then "*.vanu" alone

	// Saving ignores both the filter name and the pattern it is given.
	QE_FileChooser save(QE_FileChooser::SAVE, "Ignored", "*.png", nullptr, nullptr);
	ASSERT_EQ(1, save.CountFilters());
	EXPECT_STREQ("*.*", save.FilterAt(0).pattern.CStr());
	EXPECT_STREQ("Untitled", save.InitialName().CStr());
	EXPECT_TRUE(save.DefaultExtension().IsEmpty());
}

class FileChooserFolder : public ::testing::Test {
protected:
	void SetUp() override
	{
		std::string pattern = std::string(VANU_TEST_TMP_DIR) + "/chooser-XXXXXX";
		// mkdtemp replaces the X's in the string's own buffer, so pattern holds the real folder
		// name afterwards.
		ASSERT_NE(nullptr, mkdtemp(pattern.data()));
		fRoot = pattern;
		std::filesystem::create_directories(fRoot + "/sub");
		std::filesystem::create_directories(fRoot + "/Beta");
		// Covers mixed case, a type that "*.png" leaves out, a hidden file, and one that can be
		// seen only from inside sub.
		for (const char* name : {"b.png", "A.PNG", "c.wav", ".hidden.png", "sub/inner.png"})
			std::ofstream(fRoot + "/" + name) << "x";
	}

	void TearDown() override
	{
		std::error_code ignored;
		// With the error code the call reports failure there instead of throwing out of TearDown.
		std::filesystem::remove_all(fRoot, ignored);
	}

	std::vector<std::string> Entries(const QE_FileChooser& chooser) const
	{
		std::vector<std::string> names;
		for (int i = 0; i < chooser.CountEntries(); i++)
			names.push_back(std::string(chooser.EntryIsFolder(i) ? "/" : "") + chooser.EntryName(i).CStr());
		return names;
	}

	std::string fRoot;
};

TEST_F(FileChooserFolder, FoldersFirstThenMatchingFilesSorted)
{
	QE_FileChooser chooser(QE_FileChooser::OPEN, "Images", "*.png", nullptr, fRoot.c_str());
	// c.wav is filtered out, while folders stay although they do not match "*.png". The hidden
	// file is left out here and under all files alike.
	EXPECT_EQ((std::vector<std::string>{"/Beta", "/sub", "A.PNG", "b.png"}), Entries(chooser));

	QE_FileChooser all(QE_FileChooser::OPEN, nullptr, nullptr, nullptr, fRoot.c_str());
	EXPECT_EQ((std::vector<std::string>{"/Beta", "/sub", "A.PNG", "b.png", "c.wav"}), Entries(all));
}

TEST_F(FileChooserFolder, MissingInitialFolderFallsBackToWorkingFolder)
{
	QE_FileChooser chooser(QE_FileChooser::OPEN, nullptr, nullptr, nullptr,
		(fRoot + "/nowhere").c_str());
	EXPECT_STREQ(std::filesystem::current_path().string().c_str(), chooser.Folder().CStr());
}

TEST_F(FileChooserFolder, OpenResolvesExistingFilesAndFolders)
{
	QE_FileChooser chooser(QE_FileChooser::OPEN, nullptr, nullptr, nullptr, fRoot.c_str());
	QE_Path path;
	// Blanks alone count as no name.
	EXPECT_EQ(QE_FileChooser::EMPTY, chooser.Resolve("  ", &path));
	EXPECT_EQ(QE_FileChooser::NOT_FOUND, chooser.Resolve("missing.png", &path));
	ASSERT_EQ(QE_FileChooser::CHOSEN, chooser.Resolve("b.png", &path));
	EXPECT_EQ(fRoot + "/b.png", path.CStr());

	// Naming a folder moves into it instead of choosing it, so "inner.png" below is looked up in
	// sub.
	ASSERT_EQ(QE_FileChooser::NAVIGATED, chooser.Resolve("sub", &path));
	EXPECT_EQ(fRoot + "/sub", chooser.Folder().CStr());
	ASSERT_EQ(QE_FileChooser::CHOSEN, chooser.Resolve("inner.png", &path));
	EXPECT_EQ(fRoot + "/sub/inner.png", path.CStr());
	ASSERT_TRUE(chooser.GoUp());
	EXPECT_EQ(fRoot, chooser.Folder().CStr());
	// A full path is taken as it is, not joined to the current folder.
	ASSERT_EQ(QE_FileChooser::CHOSEN, chooser.Resolve((fRoot + "/c.wav").c_str(), &path));
}

struct SaveCase {
	const char* defaultName;
	const char* typed;
	// Relative to the test's root, so it may include a folder, as in "sub/new.png".
	const char* expectedLeaf;
	QE_FileChooser::Outcome outcome;
};

class FileChooserSave : public FileChooserFolder,
	public ::testing::WithParamInterface<SaveCase> {};

TEST_P(FileChooserSave, AppendsTheDefaultExtensionAndAsksBeforeReplacing)
{
	const SaveCase& c = GetParam();
	QE_FileChooser chooser(QE_FileChooser::SAVE, nullptr, nullptr, c.defaultName, fRoot.c_str());
	QE_Path path;
	// A name that needs confirming still fills in the path, so the caller can use it once the user
	// agrees.
	ASSERT_EQ(c.outcome, chooser.Resolve(c.typed, &path));
	EXPECT_EQ(fRoot + "/" + c.expectedLeaf, path.CStr());
}

// The extension comes from the default name: "Scene.PNG" turns "shot" into "shot.PNG". A typed
// extension such as ".jpg" wins. The check for an existing file comes after the extension is
// added, so "b" becomes "b.png" and asks.
INSTANTIATE_TEST_SUITE_P(Table, FileChooserSave, ::testing::Values(
	SaveCase{"Scene.PNG", "shot", "shot.PNG", QE_FileChooser::CHOSEN},		// case kept
	SaveCase{"Scene.png", "shot.jpg", "shot.jpg", QE_FileChooser::CHOSEN},
	SaveCase{"Scene", "shot", "shot", QE_FileChooser::CHOSEN},				// no dot: nothing
	SaveCase{nullptr, "shot", "shot", QE_FileChooser::CHOSEN},
	SaveCase{"x.png", "b", "b.png", QE_FileChooser::ASK_OVERWRITE},
	SaveCase{"x.png", "sub/new", "sub/new.png", QE_FileChooser::CHOSEN}));

TEST_F(FileChooserFolder, SaveIntoMissingFolderIsNotFound)
{
	QE_FileChooser chooser(QE_FileChooser::SAVE, nullptr, nullptr, "a.png", fRoot.c_str());
	QE_Path path;
	// The file to be saved need not exist, but its folder must.
	EXPECT_EQ(QE_FileChooser::NOT_FOUND, chooser.Resolve("nowhere/a", &path));
	EXPECT_STREQ("Untitled", QE_FileChooser(QE_FileChooser::SAVE, nullptr, nullptr, nullptr,
		nullptr).InitialName().CStr());
	EXPECT_STREQ("a.png", chooser.InitialName().CStr());
}

// Why a name cannot be used: a file where a folder is wanted, a pipe where a
// file is (reading it would wait for a writer), and a folder or file the user
// may not read (only a user without every right can meet it).
struct ProblemCase {
	QE_FileChooser::Mode mode;
	const char* typed;
	QE_FileChooser::Outcome outcome;
	bool needsLimitedUser;
};

class FileChooserProblem : public FileChooserFolder,
	public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(FileChooserProblem, NamesTheReason)
{
	const ProblemCase& c = GetParam();
	// The superuser passes permission checks, so these rows could not fail as expected.
	if (c.needsLimitedUser && geteuid() == 0)
		GTEST_SKIP() << "the superuser may read and write every folder";
	std::filesystem::create_directories(fRoot + "/closed");
	// The file must be written before the folder's permissions are taken away.
	std::ofstream(fRoot + "/closed/inside.png") << "x";
	ASSERT_EQ(0, mkfifo((fRoot + "/pipe.png").c_str(), 0600));
	std::filesystem::permissions(fRoot + "/closed", std::filesystem::perms::none);
	QE_FileChooser chooser(c.mode, nullptr, nullptr, "a.png", fRoot.c_str());
	QE_Path path;
	EXPECT_EQ(c.outcome, chooser.Resolve(c.typed, &path)) << c.typed;
	// A refused name must leave the chooser where it was, also for "closed", which is a folder it
	// would otherwise move into.
	EXPECT_EQ(fRoot, chooser.Folder().CStr());
	// Given back so that TearDown can empty and remove the folder. The checks above use EXPECT,
	// which carries on after a failure and so still reaches this line.
	std::filesystem::permissions(fRoot + "/closed", std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Table, FileChooserProblem, ::testing::Values(
	ProblemCase{QE_FileChooser::OPEN, "b.png/x.png", QE_FileChooser::NOT_A_FOLDER, false},
	ProblemCase{QE_FileChooser::SAVE, "b.png/x.png", QE_FileChooser::NOT_A_FOLDER, false},
	ProblemCase{QE_FileChooser::OPEN, "nowhere/x.png", QE_FileChooser::NOT_FOUND, false},
	ProblemCase{QE_FileChooser::OPEN, "pipe.png", QE_FileChooser::NOT_FOUND, false},
	ProblemCase{QE_FileChooser::OPEN, "closed/inside.png", QE_FileChooser::NO_PERMISSION, true},
	ProblemCase{QE_FileChooser::OPEN, "closed", QE_FileChooser::NO_PERMISSION, true},
	ProblemCase{QE_FileChooser::SAVE, "closed/new.png", QE_FileChooser::NO_PERMISSION, true}));

TEST_F(FileChooserFolder, MakesANewFolderAndShowsIt)
{
	QE_FileChooser chooser(QE_FileChooser::SAVE, nullptr, nullptr, "a.vanu", fRoot.c_str());
	EXPECT_EQ(QE_FileChooser::EMPTY, chooser.MakeFolder(" "));
	EXPECT_EQ(QE_FileChooser::EXISTS, chooser.MakeFolder("sub"));
	EXPECT_EQ(QE_FileChooser::NOT_A_FOLDER, chooser.MakeFolder("b.png/inner"));
	// None of the three refusals moved the chooser.
	EXPECT_EQ(fRoot, chooser.Folder().CStr());

	// The two escaped bytes are one accented letter in UTF-8, so this checks that names outside
	// ASCII reach the disk unchanged. The escape ends before the n, which is not a hex digit.
	ASSERT_EQ(QE_FileChooser::NAVIGATED, chooser.MakeFolder("Sc\xC3\xA8nes"));
	EXPECT_EQ(fRoot + "/Sc\xC3\xA8nes", chooser.Folder().CStr());
	EXPECT_TRUE(std::filesystem::is_directory(fRoot + "/Sc\xC3\xA8nes"));
	EXPECT_EQ(0, chooser.CountEntries());
	QE_Path path;
	// The new folder is now the current one, and "shot" gets .vanu from the default name "a.vanu".
	ASSERT_EQ(QE_FileChooser::CHOSEN, chooser.Resolve("shot", &path));
	EXPECT_EQ(fRoot + "/Sc\xC3\xA8nes/shot.vanu", path.CStr());
}

}	// namespace

}  // namespace qe_filechooser_test
