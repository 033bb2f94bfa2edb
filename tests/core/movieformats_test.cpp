// The format list and the options dialogs run ahead of rendering.
#include "core/movieformats.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>

#include <string>

#include "core/aviwriter.h"
#include "core/quicktime.h"
#include "tests/support/movie_tools.h"

namespace movieformats_test {

namespace {

struct FormatCase { int format; const char* name; const char* extension; };

class MovieFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(MovieFormats, NameAndExtension)
{
	EXPECT_EQ(GetParam().name, std::string(MovieFormatName(GetParam().format).CStr()));
	EXPECT_EQ(GetParam().extension, std::string(MovieFormatExtension(GetParam().format).CStr()));
}

INSTANTIATE_TEST_SUITE_P(Table, MovieFormats, ::testing::Values(
	FormatCase{0, "AVI Movie", "avi"}, FormatCase{1, "QuickTime Movie", "mov"},
	FormatCase{2, "Movie Format Error", ""}, FormatCase{-1, "Movie Format Error", ""}));

TEST(MovieFormatCount, QuickTimeIsOfferedOnceAvailable)
{
	// The flag is global, so it is cleared first; the count of 1 would otherwise depend on whether
	// QuickTime had been initialised earlier in the process.
	gQuickTimeAvailable = false;
	EXPECT_EQ(1, CountMovieFormats());
	InitQuickTime();
	EXPECT_EQ(2, CountMovieFormats());
}

// Installs itself for its own lifetime and puts the previous dialogs back on destruction, so one
// test's answers do not leak into the next.
class ChoosingDialogs : public QE_MovieDialogs {
public:
	ChoosingDialogs() { fPrevious = SetMovieDialogs(this); }
	~ChoosingDialogs() override { SetMovieDialogs(fPrevious); }
	bool ChooseAviOptions(AviOptions* options, int, int, void*) override
	{
		fAviCalls++;
		// Set even when the answer is a cancel, so the caller has to go by the returned value.
		options->fHandler = "png";
		return fAccept;
	}
	bool ChooseQuickTimeSettings(QuickTimeSettings*, int, int) override
	{
		fQuickTimeCalls++;
		return fAccept;
	}

	bool fAccept = true;
	int fAviCalls = 0;
	int fQuickTimeCalls = 0;

private:
	QE_MovieDialogs* fPrevious = nullptr;
};

// Names in the per-user "Pale Cinder" folder that look like the temporary movie.
int
CountTemporaryMovies()
{
	// Requires UsePrivateConfigFolder to have run: getenv gives null for an unset variable, and a
	// string cannot be built from that.
	std::string folder = std::string(getenv("XDG_CONFIG_HOME")) + "/Pale Cinder";
	DIR* dir = opendir(folder.c_str());
	// A folder that was never created holds no leftovers, so it counts as zero.
	if (dir == nullptr)
		return 0;
	int count = 0;
	while (dirent* entry = readdir(dir))
		if (std::string(entry->d_name).find(".avi") != std::string::npos)
			count++;
	closedir(dir);
	return count;
}

// The per-user folder of each test is its own, as tests run in parallel.
void
UsePrivateConfigFolder()
{
	std::string folder = TempPath("config");
	// The result is ignored because the folder may remain from an earlier run.
	mkdir(folder.c_str(), 0700);
	setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

TEST(ChooseMovieOptions, AviDialogRemembersAndLeavesNoTemporaryFile)
{
	UsePrivateConfigFolder();
	FakeAppServices services;
	ChoosingDialogs dialogs;
	EXPECT_TRUE(ChooseMovieOptions(0, 64, 48, nullptr));
	EXPECT_EQ(1, dialogs.fAviCalls);
	AviOptions remembered;
	ASSERT_TRUE(GetRememberedAviOptions(&remembered));
	EXPECT_EQ("png", std::string(remembered.fHandler.CStr()));
	EXPECT_EQ(0, CountTemporaryMovies());
}

TEST(ChooseMovieOptions, CancelledAviDialogAnswersFalse)
{
	UsePrivateConfigFolder();
	FakeAppServices services;
	ChoosingDialogs dialogs;
	dialogs.fAccept = false;
	EXPECT_FALSE(ChooseMovieOptions(0, 64, 48, nullptr));
	EXPECT_EQ(0, CountTemporaryMovies());
	EXPECT_FALSE(ChooseMovieOptions(0, 0, 48, nullptr));	// no frame to test with
}

TEST(ChooseMovieOptions, QuickTimeAndOtherFormats)
{
	InitQuickTime();
	FakeAppServices services;
	ChoosingDialogs dialogs;
	EXPECT_TRUE(ChooseMovieOptions(1, 64, 48, nullptr));
	EXPECT_EQ(1, dialogs.fQuickTimeCalls);
	// Format 2 is refused, and the AVI count below shows that neither call fell through to that
	// dialog.
	EXPECT_FALSE(ChooseMovieOptions(2, 64, 48, nullptr));
	EXPECT_EQ(0, dialogs.fAviCalls);
}

}	// namespace

}  // namespace movieformats_test
