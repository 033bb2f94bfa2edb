// tests/legacy/legacypath_test.cpp: the file paths that old documents name,
// as the converted document stores them: beside the document, absolute, or
// written on Windows, and the image layer's block around them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/legacy_text.h"

namespace legacypath_test {

// Converts small old documents and checks the paths that come out. Each row of the table puts one
// written path into a soundtrack, an image and an hsv_image line of the same document, and the
// three must be stored alike. A row may first create a picture in the document's folder, because a
// file found there changes the result. Two further tests cover layers without an image and a path
// too long to convert.
struct PathCase {
	const char* name;
	const char* written;	// as the old file gives it
	const char* beside;		// a file made beside the document first, or null
	const char* stored;		// "@" stands for the document's folder
};

class LegacyPaths : public ::testing::TestWithParam<PathCase> {};

static std::string
Expand(const char* stored)
{
	std::string text = stored;
	size_t at = text.find('@');
	// A path without "@", such as "/art/pic.png" or the empty one, is compared exactly as the
	// table gives it.
	if (at != std::string::npos)
		text.replace(at, 1, LegacyFolder());
	return text;
}

TEST_P(LegacyPaths, AreStoredResolved)
{
	const PathCase& c = GetParam();
	std::string folder = LegacyFolder();
	// Pictures left by an earlier row would be found again: after BackslashesFoundByLeaf, a
	// leftover pic.png would turn the "@/other/pic.png" of BackslashesNotFound into "@/pic.png".
	std::remove((folder + "/pic.png").c_str());
	std::remove((folder + "/sub/pic.png").c_str());
	if (c.beside != nullptr) {
		std::filesystem::create_directories(folder + "/sub");
		WriteLegacyFile(c.beside, "picture");
	}
	std::string quoted = std::string("\"") + c.written + "\"";
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("soundtrack " + quoted + "\nlayer 2\nimage " + quoted
		+ "\nhsv_image " + quoted + "\nend_layer\n", text));
	std::string expected = "\"" + Expand(c.stored) + "\"";
	EXPECT_EQ("soundtrack " + expected, LineFrom(text, "soundtrack"));
	EXPECT_EQ("image " + expected, LineFrom(text, "image"));
	EXPECT_EQ("\thsv_image " + expected, LineFrom(text, "\thsv_image"));
}

INSTANTIATE_TEST_SUITE_P(Forms, LegacyPaths, ::testing::Values(
	PathCase{"Empty", "", nullptr, ""},
	PathCase{"Relative", "pic.png", nullptr, "@/pic.png"},
	PathCase{"RelativeWithSlashes", "sub/pic.png", nullptr, "@/sub/pic.png"},
	PathCase{"Absolute", "/art/pic.png", nullptr, "/art/pic.png"},
	PathCase{"DriveLetter", "C:\\art\\pic.png", nullptr, "C:/art/pic.png"},
	PathCase{"DriveLetterFoundBeside", "C:\\art\\pic.png", "pic.png", "@/pic.png"},
	PathCase{"BackslashesRelative", "sub\\pic.png", "sub/pic.png", "@/sub/pic.png"},
	PathCase{"BackslashesFoundByLeaf", "other\\pic.png", "pic.png", "@/pic.png"},
	PathCase{"BackslashesNotFound", "other\\pic.png", nullptr, "@/other/pic.png"}),
	[](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(LegacyImageBlock, WithoutImageKeepsAnEmptyPathAndThePictureSize)
{
	std::string text;
	ASSERT_TRUE(ConvertLegacyText("layer 2\nname \"pic\"\nend_layer\n", text));
	// Four lines are taken from motion_blur_radius on, so this also pins the order and that the
	// block closes right after the shape.
	EXPECT_EQ((std::vector<std::string>{"\tmotion_blur_radius [ keys 1 0 1 -1 -1 0.016667 ]",
		"image \"\"", "shape -1 -1", "}"}), LinesFrom(text, "\tmotion_blur_radius", 4));
	ASSERT_TRUE(ConvertLegacyText("layer 2\nshape 0.5 0.25\nend_layer\n", text));
	EXPECT_EQ("shape 0.5 0.25", LineFrom(text, "shape"));
}

TEST(LegacyImageBlock, LongPathFails)
{
	std::string text;
	// Only a length of 256 is tried, so the longest path that still converts is not pinned here.
	EXPECT_FALSE(ConvertLegacyText("layer 2\nimage \"" + std::string(256, 'p')
		+ "\"\nend_layer\n", text));
}

}  // namespace legacypath_test
