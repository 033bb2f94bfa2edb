// tests/app/shape_effect_render_test.cpp: documents whose shapes carry shape
// effects, rendered from the command line and compared with committed
// pictures (tests/data/golden/fx_*.png). VANU_UPDATE_GOLDEN=1 writes the
// pictures instead (look at them before committing).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_startup.h"
#include "tests/support/image_files.h"
#include "tests/support/temp_home.h"

namespace shape_effect_render_test {

namespace {

// Every channel within this much of the committed picture: room for the
// rounding of anti-aliased edges between compilers, which the blurs and
// ramps of the effects carry on to a few neighbours.
const int kTolerance = 3;

std::string
Fixture(const std::string& name)
{
	return std::string(VANU_TEST_DATA_DIR) + "/render/" + name + ".vanu";
}

// Frame 1 of the document through "vanu -r" with the extra arguments; the
// picture read back, empty when the render failed.
void
RenderFrame(const TempHome& home, const std::string& name, const std::vector<const char*>& extra,
	const std::string& stem, QE_PixelBuffer& picture, std::string* file = nullptr)
{
	std::string document = Fixture(name);
	std::string out = home.Root() + "/" + stem + ".png";
	std::vector<const char*> argv = {"vanu", "-r", document.c_str(), "-f", "png", "-start", "1",
		"-end", "1", "-o", out.c_str()};
	argv.insert(argv.end(), extra.begin(), extra.end());
	testing::internal::CaptureStdout();
	int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
	std::string printed = testing::internal::GetCapturedStdout();
	ResetPreferences();
	ASSERT_EQ(0, status) << printed;
	std::string written = home.Root() + "/" + stem + "0001.png";
	if (file != nullptr)
		*file = written;
	InitImageCodecs();
	EXPECT_EQ(QE_OK, LoadImage(QE_Path(written.c_str()), &picture, 0)) << written;
	FreeImageCodecs();
}

class ShapeEffectRender : public ::testing::TestWithParam<const char*> {
};

TEST_P(ShapeEffectRender, MatchesTheCommittedPictureAndRepeatsExactly)
{
	std::string name = GetParam();
	TempHome home;
	QE_PixelBuffer first;
	QE_PixelBuffer second;
	std::string firstFile;
	std::string secondFile;
	RenderFrame(home, name, {}, "first", first, &firstFile);
	RenderFrame(home, name, {}, "second", second, &secondFile);
	ASSERT_TRUE(first.IsValid());
	EXPECT_EQ(ReadFileBytes(firstFile), ReadFileBytes(secondFile))
		<< "two renders of the same frame differ";

	std::string golden = std::string(VANU_TEST_DATA_DIR) + "/golden/" + name + ".png";
	if (getenv("VANU_UPDATE_GOLDEN") != nullptr) {
		std::filesystem::copy_file(firstFile, golden,
			std::filesystem::copy_options::overwrite_existing);
		return;
	}
	QE_PixelBuffer expected;
	InitImageCodecs();
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(golden.c_str()), &expected, 0)) << golden;
	FreeImageCodecs();
	ASSERT_EQ(expected.Width(), first.Width());
	ASSERT_EQ(expected.Height(), first.Height());
	EXPECT_EQ(0, CountDifferingPixels(expected, first, kTolerance));
}

// Each effect in fill and line slots, two fill effects in both orders, and
// lengths no dialog makes (0, negative, 3e38, below the smallest float).
INSTANTIATE_TEST_SUITE_P(Documents, ShapeEffectRender, ::testing::Values(
	"fx_shaded", "fx_halo", "fx_softedge", "fx_sketchy", "fx_angledpen", "fx_two_fills",
	"fx_degenerate", "fx_noise", "fx_textures", "fx_degenerate_noise"),
	[](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// "-shapefx no" draws the shapes without their effects: the heptagon of the
// halo document is plain red where the halo lies along its edge, and the
// picture is the plain one wherever no effect reaches.
TEST(ShapeEffectSwitch, OffLeavesTheShapesPlain)
{
	TempHome home;
	QE_PixelBuffer with;
	QE_PixelBuffer without;
	RenderFrame(home, "fx_halo", {}, "with", with);
	RenderFrame(home, "fx_halo", {"-shapefx", "no"}, "without", without);
	ASSERT_TRUE(with.IsValid());
	ASSERT_TRUE(without.IsValid());
	// Three pixels inside the heptagon's upright left edge, at x = 14.3.
	Rgba edge = PixelAt(with, 17, 60);
	Rgba plain = PixelAt(without, 17, 60);
	EXPECT_TRUE(NearColor(Rgba{204, 26, 26, 255}, plain, 2));
	EXPECT_GT(edge.g, plain.g + 30) << "the halo's yellow";
	// The middle of the heptagon is beyond the halo's reach either way.
	EXPECT_TRUE(NearColor(PixelAt(without, 44, 60), PixelAt(with, 44, 60), 2));
}

}	// namespace

}  // namespace shape_effect_render_test
