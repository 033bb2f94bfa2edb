// tests/gui/qe_startup_test.cpp
#include "gui/qe_startup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/audio.h"
#include "core/qe_font.h"
#include "core/qe_fontlibrary.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "gui/qe_cursor.h"
#include "gui/qe_fonts.h"
#include "gui/qe_startup_hooks.h"
#include "tests/support/temp_home.h"

namespace qe_startup_test {

namespace {

struct LineCase {
	const char* name;
	std::vector<const char*> argv;	// after the program name; FILE: the test's file, LONG:
									// one in a folder path of over 259 characters, LINK: a
									// link to FILE
	const char* kept;
	const char* path;	// the start-up path; FILE, LONG, LINK, or HERE/ for the working folder
};

class KeptCommandLineCases : public ::testing::TestWithParam<LineCase> {
protected:
	TempHome fHome;
};

// A file named at start-up that cannot be opened is still the start-up path,
// so that opening it says why; the path has no length limit, and a link in it
// stays, so that the document is saved by the rules of the path named.
TEST_P(KeptCommandLineCases, KeepsArgumentsAndFindsTheStartupPath)
{
	std::string file = fHome.Root() + "/my doc.vanu";
	TempHome::WriteFile(file, "x");
	std::string longFolder = fHome.Root();
	while (longFolder.size() < 300)
		longFolder += "/a folder with a long name";
	std::filesystem::create_directories(longFolder);
	std::string longFile = longFolder + "/deep.vanu";
	TempHome::WriteFile(longFile, "x");
	std::string link = fHome.Root() + "/link.vanu";
	std::filesystem::create_symlink(file, link);
	std::string here = std::filesystem::current_path().string();
	const LineCase& c = GetParam();
	auto expand = [&](std::string text) {
		for (const auto& name : {std::make_pair("FILE", file), std::make_pair("LONG", longFile),
				std::make_pair("LINK", link), std::make_pair("HERE", here)}) {
			size_t at = text.find(name.first);
			if (at != std::string::npos)
				text.replace(at, strlen(name.first), name.second);
		}
		return text;
	};
	std::vector<std::string> arguments;
	for (const char* argument : c.argv)
		arguments.push_back(expand(argument));
	std::vector<const char*> argv = {"vanu"};
	for (const std::string& argument : arguments)
		argv.push_back(argument.c_str());
	KeepCommandLine(int(argv.size()), argv.data());

	EXPECT_EQ(expand(c.kept), KeptCommandLine().CStr());
	EXPECT_EQ(expand(c.path), StartupPath().CStr());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptCommandLineCases, ::testing::Values(
	LineCase{"Empty", {}, "", ""},
	LineCase{"Option", {"-r"}, "-r", ""},
	LineCase{"OneExistingFile", {"FILE"}, "\"FILE\"", "FILE"},
	LineCase{"FileAfterOption", {"-r", "FILE", "-v"}, "-r \"FILE\" -v", ""},
	LineCase{"MissingFile", {"/no/such/file.vanu"}, "/no/such/file.vanu", "/no/such/file.vanu"},
	LineCase{"MissingRelativeFile", {"gone.vanu"}, "gone.vanu", "HERE/gone.vanu"},
	LineCase{"PathLongerThan259", {"LONG"}, "\"LONG\"", "LONG"},
	LineCase{"Link", {"LINK"}, "LINK", "LINK"},
	LineCase{"EmptyArgument", {"-o", ""}, "-o \"\"", ""}),
	[](const auto& info) { return std::string(info.param.name); });

TEST(GlobalStartup, MakesFontsAndTextCursorAndTeardownRemovesThem)
{
	GlobalStartup();
	ASSERT_NE(nullptr, gTextCursor);
	EXPECT_TRUE(gTextCursor->IsValid());
	for (QE_Font* font : gFontSlots)
		EXPECT_NE(nullptr, font);
	EXPECT_EQ(gFontSlots[FONT_SMALL_REGULAR], gRegularFont);
	EXPECT_EQ(gFontSlots[FONT_SMALL_BOLD], gBoldFont);
	EXPECT_EQ(gFontSlots[FONT_SMALL_ITALIC], gItalicFont);
	GlobalTeardown();
	EXPECT_EQ(nullptr, gTextCursor);
	EXPECT_EQ(nullptr, gRegularFont);
	EXPECT_EQ(nullptr, gFontSlots[FONT_LARGE_ITALIC]);
}

// Audio is left to the first sound player: a run that plays nothing never
// probes the sound system. Teardown ends it when a player did start it.
TEST(GlobalStartup, StartsTheCodecsAndMovieServiceButNotAudioAndTeardownEndsThem)
{
	GlobalStartup();
	EXPECT_GT(gImageCodecCount, 0);
	EXPECT_GT(CountImageWriteFormats(), 0);
	EXPECT_TRUE(QuickTimeAvailableHook());
	EXPECT_FALSE(gAudioStartTried);
	EXPECT_FALSE(gAudioAvailable);
	StartAudioOnFirstUse();	// what the first player does
	EXPECT_TRUE(gAudioStartTried);
	GlobalTeardown();
	EXPECT_EQ(0, gImageCodecCount);
	EXPECT_EQ(0, CountImageWriteFormats());
	EXPECT_FALSE(gAudioAvailable);
	EXPECT_FALSE(gAudioStartTried);
	// A second run starts everything again rather than finding it half ended.
	GlobalStartup();
	EXPECT_GT(gImageCodecCount, 0);
	EXPECT_FALSE(gAudioStartTried);
	GlobalTeardown();
}

struct LargeFontCase { const char* value; bool large; };

class UseLargeFonts : public ::testing::TestWithParam<LargeFontCase> {};

TEST_P(UseLargeFonts, OnlyTrueInAnyCaseOrOneSelectsTheLargeSlots)
{
	CreateToolkitFonts();
	QE_Message settings;
	settings.SetString("UseLargeFonts", GetParam().value);
	LoadToolkitFonts(settings, QE_Path("/nonexistent"));
	int base = GetParam().large ? FONT_LARGE_REGULAR : FONT_SMALL_REGULAR;
	EXPECT_EQ(gFontSlots[base], gRegularFont);
	EXPECT_EQ(gFontSlots[base + 1], gBoldFont);
	EXPECT_EQ(gFontSlots[base + 2], gItalicFont);
	DeleteToolkitFonts();
}

INSTANTIATE_TEST_SUITE_P(Values, UseLargeFonts, ::testing::Values(
	LargeFontCase{"TRUE", true}, LargeFontCase{"1", true}, LargeFontCase{"tRuE", true},
	LargeFontCase{"yes", false}, LargeFontCase{"0", false}, LargeFontCase{"", false}));

TEST(LoadToolkitFonts, MissingFontFileKeepsTheBuiltInFont)
{
	CreateToolkitFonts();
	QE_Font* builtIn = gBoldFont;
	QE_Message settings;
	settings.SetString("BoldFont", "NoSuchFont.ttf");
	LoadToolkitFonts(settings, QE_Path("/nonexistent"));
	EXPECT_EQ(builtIn, gBoldFont);
	EXPECT_EQ(builtIn, gFontSlots[FONT_SMALL_BOLD]);
	DeleteToolkitFonts();
}

}	// namespace

namespace {

TEST(LoadToolkitFonts, FontFileReplacesBothSlotsOfItsStyle)
{
	const char* relative = "truetype/dejavu/DejaVuSans-Bold.ttf";
	if (!std::filesystem::exists(std::string("/usr/share/fonts/") + relative))
		GTEST_SKIP() << "DejaVu Sans Bold is not installed";
	ASSERT_EQ(0, StartFontLibrary());
	CreateToolkitFonts();
	QE_Font* builtInSmall = gFontSlots[FONT_SMALL_BOLD];
	QE_Font* builtInLarge = gFontSlots[FONT_LARGE_BOLD];
	QE_Font* regular = gRegularFont;
	QE_Message settings;
	settings.SetString("BoldFont", relative);
	settings.SetInt("SmallFontSize", 8);
	settings.SetInt("LargeFontSize", 20);
	LoadToolkitFonts(settings, QE_Path("/usr/share/fonts"));
	EXPECT_NE(builtInSmall, gFontSlots[FONT_SMALL_BOLD]);
	EXPECT_NE(builtInLarge, gFontSlots[FONT_LARGE_BOLD]);
	EXPECT_EQ(gFontSlots[FONT_SMALL_BOLD], gBoldFont);
	EXPECT_EQ(regular, gRegularFont);
	EXPECT_LT(gFontSlots[FONT_SMALL_BOLD]->Height(), gFontSlots[FONT_LARGE_BOLD]->Height());
	DeleteToolkitFonts();
	EndFontLibrary();
}

}	// namespace

}  // namespace qe_startup_test
