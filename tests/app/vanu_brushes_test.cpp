// tests/app/vanu_brushes_test.cpp
#include "app/vanu_brushes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/qe_path.h"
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

}	// namespace
