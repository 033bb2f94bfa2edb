// tests/app/mesh3d_render_test.cpp: documents with 3D layers rendered from the
// command line and compared with committed pictures: a textured OBJ cube, and
// two cubes that share the depth buffer or, with reset z, do not.
// VANU_UPDATE_GOLDEN=1 writes the pictures instead (look at them before
// committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/vanuapp.h"
#include "app/vanu_preferences.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_startup.h"
#include "tests/support/image_files.h"
#include "tests/support/temp_home.h"

namespace mesh3d_render_test {

namespace {

// Every channel of every pixel within this much of the committed picture:
// room for rounding differences of the averaged edges between compilers.
const int kTolerance = 3;

struct CubeCase {
	const char* name;		// of the committed picture in tests/data/golden
	const char* document;	// in tests/data/render
};

void
PrintTo(const CubeCase& c, std::ostream* out)
{
	*out << c.name;
}

// Frame 1 of the document rendered to PNG through "vanu -r"; the picture's path.
std::string
RenderFrameOne(const TempHome& home, const char* document, const char* stem)
{
	std::string out = home.Root() + "/" + stem + ".png";
	std::string input = std::string(VANU_TEST_DATA_DIR) + "/render/" + document;
	std::vector<const char*> argv = {"vanu", "-r", input.c_str(), "-f", "png", "-start", "1",
		"-end", "1", "-o", out.c_str()};
	testing::internal::CaptureStdout();
	int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
	std::string printed = testing::internal::GetCapturedStdout();
	ResetPreferences();
	EXPECT_EQ(0, status) << printed;
	return home.Root() + "/" + stem + "0001.png";
}

bool
LoadPicture(const std::string& path, QE_PixelBuffer& picture)
{
	InitImageCodecs();
	int status = LoadImage(QE_Path(path.c_str()), &picture, 0);
	FreeImageCodecs();
	return status == QE_OK;
}

class Mesh3DGolden : public ::testing::TestWithParam<CubeCase> {
protected:
	TempHome fHome;
};

TEST_P(Mesh3DGolden, MatchesTheCommittedPictureAndRepeatsExactly)
{
	const CubeCase& c = GetParam();
	std::string first = RenderFrameOne(fHome, c.document, "first");
	std::string second = RenderFrameOne(fHome, c.document, "second");
	std::vector<uint8_t> bytes = ReadFileBytes(first);
	ASSERT_FALSE(bytes.empty());
	EXPECT_EQ(bytes, ReadFileBytes(second)) << "two renders of the same frame differ";

	std::string golden = std::string(VANU_TEST_DATA_DIR) + "/golden/" + c.name + ".png";
	if (getenv("VANU_UPDATE_GOLDEN") != nullptr) {
		std::filesystem::copy_file(first, golden,
			std::filesystem::copy_options::overwrite_existing);
		return;
	}
	QE_PixelBuffer rendered;
	QE_PixelBuffer expected;
	ASSERT_TRUE(LoadPicture(first, rendered));
	ASSERT_TRUE(LoadPicture(golden, expected)) << golden;
	ASSERT_EQ(expected.Width(), rendered.Width());
	ASSERT_EQ(expected.Height(), rendered.Height());
	EXPECT_EQ(0, CountDifferingPixels(expected, rendered, kTolerance));
}

INSTANTIATE_TEST_SUITE_P(Documents, Mesh3DGolden, ::testing::Values(
	CubeCase{"cube_0001", "cube.vanu"},
	CubeCase{"two_cubes_0001", "two_cubes.vanu"},
	CubeCase{"two_cubes_reset_0001", "two_cubes_reset.vanu"}),
	[](const ::testing::TestParamInfo<CubeCase>& info) { return std::string(info.param.name); });

// The far cube is drawn after the near one. At (48, 36) both cover the
// picture: the near cube's checker face is in front, unless the far layer
// clears the depths first and its red side comes over it.
TEST(Mesh3DDepthRender, TheLaterLayerIsHiddenUnlessItResetsDepth)
{
	TempHome home;
	QE_PixelBuffer shared;
	QE_PixelBuffer reset;
	ASSERT_TRUE(LoadPicture(RenderFrameOne(home, "two_cubes.vanu", "shared"), shared));
	ASSERT_TRUE(LoadPicture(RenderFrameOne(home, "two_cubes_reset.vanu", "reset"), reset));
	auto isRed = [](const Rgba& p) { return p.a == 255 && p.r > 200 && p.g < 60 && p.b < 60; };
	EXPECT_FALSE(isRed(PixelAt(shared, 48, 36)));
	EXPECT_TRUE(isRed(PixelAt(reset, 48, 36)));
	// Outside the near cube the far one shows in both.
	for (const QE_PixelBuffer* picture : {&shared, &reset}) {
		Rgba far = PixelAt(*picture, 70, 40);
		EXPECT_FALSE(far.r == 255 && far.g == 255 && far.b == 255) << "background at 70, 40";
	}
}

}	// namespace

}  // namespace mesh3d_render_test
