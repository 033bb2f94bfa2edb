// tests/app/golden_render_test.cpp: whole documents rendered from the command
// line and compared with committed pictures. VANU_UPDATE_GOLDEN=1 writes the
// pictures instead (look at them before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/vanuapp.h"
#include "app/vanu_preferences.h"
#include "core/aviwriter.h"
#include "core/moviewriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_startup.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/image_files.h"
#include "tests/support/temp_home.h"

namespace golden_render_test {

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
	EXPECT_EQ(0, CountDifferingPixels(expected, rendered, kTolerance));
}

INSTANTIATE_TEST_SUITE_P(Documents, GoldenRender, ::testing::Values(
	GoldenCase{"square_0001", "tests/data/render/square.vanu", 1},
	GoldenCase{"square_0003", "tests/data/render/square.vanu", 3},
	GoldenCase{"overlap_0001", "tests/data/render/overlap.vanu", 1},
	GoldenCase{"grain_0002", "tests/data/render/grain.vanu", 2},
	GoldenCase{"ball_path_0007", "examples/ball_path.vanu", 7},
	GoldenCase{"arm_0001", "examples/arm.vanu", 1},
	GoldenCase{"arm_0013", "examples/arm.vanu", 13},
	GoldenCase{"image_still_0001", "tests/data/render/image_still.vanu", 1},
	GoldenCase{"image_missing_0001", "tests/data/render/image_missing.vanu", 1},
	GoldenCase{"image_turned_3d_0001", "tests/data/render/image_turned_3d.vanu", 1},
	GoldenCase{"image_turned_flat_0001", "tests/data/render/image_turned_flat.vanu", 1}),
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

// "vanu -r" of one frame of document into folder; the frame's picture,
// read back (empty when the render failed).
void
RenderToPicture(const std::string& document, const std::string& folder, int frame,
	QE_PixelBuffer& picture)
{
	std::string out = folder + "/frame.png";
	std::string number = std::to_string(frame);
	std::vector<const char*> argv = {"vanu", "-r", document.c_str(), "-f", "png", "-start",
		number.c_str(), "-end", number.c_str(), "-o", out.c_str()};
	testing::internal::CaptureStdout();
	int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
	testing::internal::GetCapturedStdout();
	ResetPreferences();
	ASSERT_EQ(0, status);
	char suffix[16];
	snprintf(suffix, sizeof(suffix), "%04d.png", frame);
	InitImageCodecs();
	EXPECT_EQ(QE_OK, LoadImage(QE_Path((folder + "/frame" + suffix).c_str()), &picture, 0));
	FreeImageCodecs();
}

// The picture's quadrants (red top left, green top right) meet at the
// picture's middle column. Turned about y in 3D the near half is drawn wider
// in true perspective; with 3D off the turn is a faked perspective on one
// quad, which keeps the middle halfway between the edges. A spot between the
// two middles tells them apart.
TEST(ImageLayerRender, TurnedLayerIn3DIsDrawnInPerspective)
{
	TempHome home;
	QE_PixelBuffer turned;
	QE_PixelBuffer flat;
	RenderToPicture(ProjectPath("tests/data/render/image_turned_3d.vanu"), home.Root(), 1,
		turned);
	RenderToPicture(ProjectPath("tests/data/render/image_turned_flat.vanu"), home.Root(), 1,
		flat);
	ASSERT_EQ(400, turned.Width());
	ASSERT_EQ(400, flat.Width());
	auto isRed = [](const Rgba& p) { return p.a > 200 && p.r > 180 && p.g < 80; };
	auto isGreen = [](const Rgba& p) { return p.a > 200 && p.g > 150 && p.r < 80; };
	EXPECT_TRUE(isRed(PixelAt(turned, 170, 50)));
	EXPECT_TRUE(isGreen(PixelAt(flat, 170, 50)));
	int differing = 0;
	for (int y = 0; y < 240; y += 4)
		for (int x = 0; x < 400; x += 4)
			differing += !(PixelAt(turned, x, y) == PixelAt(flat, x, y));
	EXPECT_GT(differing, 1000);
}

// The movie layer is keyed invisible at frame 0 and visible at frame 30, so
// frame 30 shows the movie's first frame and frame 31 its second. Every movie
// frame is one colour, and the layer's shape fills the document.
TEST(ImageLayerRender, MovieLayerShowsTheFrameThatBelongsToEachDocumentFrame)
{
	TempHome home;
	std::string document = home.Root() + "/image_movie.vanu";
	std::filesystem::copy_file(ProjectPath("tests/data/render/image_movie.vanu"), document);
	const int kFrames = 5;
	auto colorOf = [](int k) { return rgb_color{uint8_t(40 * k + 20), uint8_t(230 - 40 * k),
		90, 255}; };
	{
		RememberAviOptions(AviOptions());	// uncompressed frames
		QE_PixelBuffer frame;
		ASSERT_EQ(QE_OK, frame.Allocate(12, 10, 32));
		MovieWriter writer;
		ASSERT_EQ(0, writer.Open((home.Root() + "/image_movie.avi").c_str(), 24.0f, kFrames,
			&frame, 0, nullptr, true));
		for (int k = 0; k < kFrames; k++) {
			FillBitmap(frame.Bitmap(), colorOf(k));
			writer.AddFrame(frame.Bitmap());
		}
		ASSERT_EQ(0, writer.Close());
	}
	for (int frame : {30, 31, 33}) {
		SCOPED_TRACE(frame);
		QE_PixelBuffer picture;
		RenderToPicture(document, home.Root(), frame, picture);
		ASSERT_EQ(288, picture.Width());
		rgb_color expected = colorOf(frame - 30);
		for (auto spot : {std::make_pair(20, 20), std::make_pair(144, 120),
				std::make_pair(260, 220)})
			EXPECT_TRUE(NearColor(Rgba{expected.r, expected.g, expected.b, 255},
				PixelAt(picture, spot.first, spot.second), 1));
	}
}

// Reads the document file; the reader's message on failure.
std::unique_ptr<VanuDoc>
ReadDocumentFile(const std::string& path)
{
	QE_FileStream stream;
	EXPECT_EQ(QE_OK, stream.Open(path.c_str(), true)) << path;
	std::unique_ptr<VanuDoc> doc(new VanuDoc);
	doc->SetPath(path.c_str());
	doc->Read(stream);
	EXPECT_FALSE(doc->LoadFailed()) << stream.ErrorMessage().CStr();
	return doc;
}

// The square's points, its curve's closed flag and segment flags, as text.
std::string
SquareOutline(VanuDoc& doc)
{
	VanuLayer* layer = doc.LayerByName("Square");
	if (layer == nullptr || layer->LayerType() != LT_VECTOR)
		return "no vector layer";
	M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
	if (mesh.GetNumCurves() != 1)
		return "curves: " + std::to_string(mesh.GetNumCurves());
	M_Curve* curve = mesh.GetCurve(0);
	std::string text = curve->fClosed ? "closed" : "open";
	for (int i = 0; i < curve->GetNumPoints(); i++) {
		char point[64];
		snprintf(point, sizeof(point), " (%g %g)%s", double(curve->GetPoint(i)->fPos.x),
			double(curve->GetPoint(i)->fPos.y), curve->IsSegmentOn(i) ? "" : " off");
		text += point;
	}
	return text;
}

// A document from another program gives its curve's segment flags as "true":
// it opens, its square is filled and outlined all round, and a save writes the
// flags as "1" and reads back to the same curve.
TEST(ForeignDocument, CurveFlagsGivenAsWordsOpenRenderAndSaveAsNumbers)
{
	TempHome home;
	std::string fixture = ProjectPath("tests/data/vanudoc/closed_true.vanu");
	const std::string kSquare = "closed (-0.5 -0.5) (0.5 -0.5) (0.5 0.5) (-0.5 0.5)";
	std::unique_ptr<VanuDoc> doc = ReadDocumentFile(fixture);
	ASSERT_FALSE(doc->LoadFailed());
	EXPECT_EQ(kSquare, SquareOutline(*doc));

	// 24 pixels a unit about the centre of 64 x 48: the square spans 20..44 by
	// 12..36, its outline 6 pixels wide along every side.
	QE_PixelBuffer picture;
	RenderToPicture(fixture, home.Root(), 1, picture);
	ASSERT_EQ(64, picture.Width());
	auto isFill = [](const Rgba& p) { return p.r > 200 && p.g < 60 && p.b < 60; };
	auto isOutline = [](const Rgba& p) { return p.b > 200 && p.r < 60 && p.g < 60; };
	// Outside the square nothing is drawn: transparent, or the white background.
	auto isBack = [](const Rgba& p) {
		return p.a == 0 || (p.r > 240 && p.g > 240 && p.b > 240); };
	EXPECT_TRUE(isFill(PixelAt(picture, 32, 24)));
	for (auto spot : {std::make_pair(20, 24), std::make_pair(44, 24), std::make_pair(32, 12),
			std::make_pair(32, 36)})
		EXPECT_TRUE(isOutline(PixelAt(picture, spot.first, spot.second)))
			<< spot.first << ", " << spot.second;
	EXPECT_TRUE(isBack(PixelAt(picture, 4, 4)));

	std::string saved = home.Root() + "/saved.vanu";
	ASSERT_EQ(QE_OK, doc->WriteFile(saved.c_str(), nullptr));
	std::vector<uint8_t> bytes = ReadFileBytes(saved);
	std::string text(bytes.begin(), bytes.end());
	EXPECT_NE(std::string::npos, text.find("\t4 true\r\n\t\t\t\t0 1\r\n")) << text;
	EXPECT_EQ(std::string::npos, text.find("0 true\r\n")) << text;
	std::unique_ptr<VanuDoc> again = ReadDocumentFile(saved);
	EXPECT_EQ(kSquare, SquareOutline(*again));
}

}	// namespace

}  // namespace golden_render_test
