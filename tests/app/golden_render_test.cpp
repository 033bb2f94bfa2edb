// tests/app/golden_render_test.cpp: whole documents rendered from the command
// line and compared with committed pictures. VANU_UPDATE_GOLDEN=1 writes the
// pictures instead (look at them before committing).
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

namespace {

// Every channel of every pixel within this much of the committed picture:
// room for rounding differences of the anti-aliased edges between compilers.
const int kTolerance = 3;

struct GoldenCase {
	const char* name;		// of the committed picture in tests/data/golden
	const char* document;	// relative to the project folder
	int frame;
};

void
PrintTo(const GoldenCase& c, std::ostream* out)
{
	*out << c.name;
}

std::string
ProjectPath(const char* relative)
{
	return std::string(VANU_TEST_DATA_DIR) + "/../../" + relative;
}

class GoldenRender : public ::testing::TestWithParam<GoldenCase> {
protected:
	void TearDown() override { ResetPreferences(); }

	// The frame rendered to PNG through "vanu -r"; the file's path.
	std::string RenderFrame(const GoldenCase& c, const char* stem)
	{
		std::string out = fHome.Root() + "/" + stem + ".png";
		std::string frame = std::to_string(c.frame);
		std::string document = ProjectPath(c.document);
		std::vector<const char*> argv = {"vanu", "-r", document.c_str(), "-f", "png", "-start",
			frame.c_str(), "-end", frame.c_str(), "-o", out.c_str()};
		testing::internal::CaptureStdout();
		int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
		std::string printed = testing::internal::GetCapturedStdout();
		EXPECT_EQ(0, status) << printed;
		char number[16];
		snprintf(number, sizeof(number), "%04d", c.frame);
		return fHome.Root() + "/" + stem + number + ".png";
	}

	TempHome fHome;
};

TEST_P(GoldenRender, MatchesTheCommittedPictureAndRepeatsExactly)
{
	const GoldenCase& c = GetParam();
	std::string first = RenderFrame(c, "first");
	std::string second = RenderFrame(c, "second");
	std::vector<uint8_t> bytes = ReadFileBytes(first);
	ASSERT_FALSE(bytes.empty());
	EXPECT_EQ(bytes, ReadFileBytes(second)) << "two renders of the same frame differ";

	std::string golden = std::string(VANU_TEST_DATA_DIR) + "/golden/" + c.name + ".png";
	if (getenv("VANU_UPDATE_GOLDEN") != nullptr) {
		std::filesystem::copy_file(first, golden,
			std::filesystem::copy_options::overwrite_existing);
		return;
	}
	InitImageCodecs();
	QE_PixelBuffer rendered;
	QE_PixelBuffer expected;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(first.c_str()), &rendered, 0));
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(golden.c_str()), &expected, 0)) << golden;
	FreeImageCodecs();
	ASSERT_EQ(expected.Width(), rendered.Width());
	ASSERT_EQ(expected.Height(), rendered.Height());
	int differing = 0;
	for (int y = 0; y < expected.Height(); y++) {
		for (int x = 0; x < expected.Width(); x++) {
			Rgba a = PixelAt(expected, x, y);
			Rgba b = PixelAt(rendered, x, y);
			if (std::abs(a.r - b.r) > kTolerance || std::abs(a.g - b.g) > kTolerance
					|| std::abs(a.b - b.b) > kTolerance || std::abs(a.a - b.a) > kTolerance) {
				if (differing++ < 5)
					ADD_FAILURE() << "pixel " << x << "," << y << " differs";
			}
		}
	}
	EXPECT_EQ(0, differing);
}

INSTANTIATE_TEST_SUITE_P(Documents, GoldenRender, ::testing::Values(
	GoldenCase{"square_0001", "tests/data/render/square.vanu", 1},
	GoldenCase{"square_0003", "tests/data/render/square.vanu", 3},
	GoldenCase{"overlap_0001", "tests/data/render/overlap.vanu", 1},
	GoldenCase{"grain_0002", "tests/data/render/grain.vanu", 2},
	GoldenCase{"ball_path_0007", "examples/ball_path.vanu", 7},
	GoldenCase{"arm_0001", "examples/arm.vanu", 1},
	GoldenCase{"arm_0013", "examples/arm.vanu", 13}),
	[](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// The arm's points are bound to two bones that turn between frames 1 and 13:
// the upper arm leans left, so a spot on its rest line empties and one on its
// bent line fills (document units of 60 pixels from the centre of 160 x 120).
TEST(BoneRiggedRender, TheArmFollowsItsBones)
{
	TempHome home;
	std::string document = ProjectPath("examples/arm.vanu");
	std::string out = home.Root() + "/arm.png";
	std::vector<const char*> argv = {"vanu", "-r", document.c_str(), "-f", "png", "-o",
		out.c_str()};
	testing::internal::CaptureStdout();
	int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
	testing::internal::GetCapturedStdout();
	ResetPreferences();
	ASSERT_EQ(0, status);

	InitImageCodecs();
	QE_PixelBuffer rest;
	QE_PixelBuffer bent;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path((home.Root() + "/arm0001.png").c_str()), &rest, 0));
	ASSERT_EQ(QE_OK, LoadImage(QE_Path((home.Root() + "/arm0013.png").c_str()), &bent, 0));
	FreeImageCodecs();
	auto isArm = [](const Rgba& p) { return p.a > 200 && p.b > 150 && p.r < 100; };
	// (0, -0.3): on the upright upper arm.
	EXPECT_TRUE(isArm(PixelAt(rest, 80, 78)));
	EXPECT_FALSE(isArm(PixelAt(bent, 80, 78)));
	// 0.35 along the upper arm turned to 135 degrees: (-0.247, -0.553).
	EXPECT_FALSE(isArm(PixelAt(rest, 65, 93)));
	EXPECT_TRUE(isArm(PixelAt(bent, 65, 93)));
}

}	// namespace
