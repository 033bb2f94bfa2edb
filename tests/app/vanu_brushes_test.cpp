// tests/app/vanu_brushes_test.cpp
#include "app/vanu_brushes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_status.h"
#include "lib_vanu/m_brush.h"
#include "tests/support/temp_home.h"

namespace {

std::vector<std::string> gOffered;

bool
KeepAllButRejected(const QE_Path& path)
{
	gOffered.push_back(path.LeafName().CStr());
	return path.LeafName() != "rejected.png";
}

TEST(LoadBrushesFrom, OffersOnlyImagesByTheirExtension)
{
	TempHome home;
	std::string folder = home.Root() + "/brushes";
	for (const char* name : {"round_a0.png", "chalk.JPG", "notes.txt", "rejected.png",
			"brush.vanu", "noextension"})
		TempHome::WriteFile(folder + "/" + name, "x");
	gOffered.clear();
	EXPECT_EQ(2, LoadBrushesFrom(QE_Path(folder.c_str()), KeepAllButRejected));
	std::sort(gOffered.begin(), gOffered.end());
	std::vector<std::string> expected = {"chalk.JPG", "rejected.png", "round_a0.png"};
	EXPECT_EQ(expected, gOffered);
}

TEST(LoadBrushesFrom, MissingFolderLoadsNothing)
{
	gOffered.clear();
	EXPECT_EQ(0, LoadBrushesFrom(QE_Path("/no/such/brushes"), KeepAllButRejected));
	EXPECT_TRUE(gOffered.empty());
}

class ProgramBrushes : public ::testing::Test {
protected:
	void SetUp() override { InitImageCodecs(); }
	void TearDown() override
	{
		FreeBrushes();
		FreeImageCodecs();
	}

	std::string Folder() const { return fHome.Program() + "/brushes"; }

	// A 2 x 1 PNG, black then white, in the program's brushes folder.
	void WriteBrush(const char* name)
	{
		QE_PixelBuffer image;
		ASSERT_EQ(QE_OK, image.Allocate(2, 1, 32));
		const uint32_t pixels[] = {0xFF000000u, 0xFFFFFFFFu};
		for (int x = 0; x < 2; x++)
			std::memcpy(image.PixelAddress(x, 0), &pixels[x], 4);
		std::string path = Folder() + "/" + name;
		TempHome::WriteFile(path, "");	// makes the folder
		ASSERT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &image, gPngFormat, 0));
	}

	TempHome fHome;
};

TEST_F(ProgramBrushes, ImagesBesideTheProgramBecomeBrushesAndBrokenOnesAreDropped)
{
	WriteBrush("ink_1_10_50.png");
	WriteBrush("round.png");
	TempHome::WriteFile(Folder() + "/broken.png", "not an image");
	TempHome::WriteFile(Folder() + "/readme.txt", "x");

	EXPECT_EQ(2, LoadBrushes());
	ASSERT_EQ(2, BrushList().Count());
	M_Brush* ink = FindBrush("ink_1_10_50.png");
	ASSERT_NE(nullptr, ink);
	EXPECT_TRUE(ink->fAlign);
	EXPECT_FLOAT_EQ(0.5f, ink->fSpacing);
	EXPECT_EQ(2, ink->fBrushMask.Width());
	EXPECT_NE(nullptr, FindBrush("round.png"));
	EXPECT_EQ(nullptr, FindBrush("broken.png"));

	FreeBrushes();
	EXPECT_EQ(0, BrushList().Count());
	EXPECT_EQ(nullptr, FindBrush("round.png"));
}

TEST_F(ProgramBrushes, NoBrushesFolderLeavesTheListEmpty)
{
	EXPECT_EQ(0, LoadBrushes());
	EXPECT_EQ(0, BrushList().Count());
}

}	// namespace
