// tests/render/textureeffect_test.cpp: the Image Texture effect tiled from
// dst's corner and stretched over the bounds, against the composite worked out
// per pixel; paths resolved against the document's folder; and textures that
// cannot be used, which leave the shape as it was and are reported.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/vanudoc.h"
#include "render/textureeffect.h"
#include "tests/support/effect_raster.h"
#include "tests/support/image_files.h"
#include "tests/support/texture_files.h"

namespace textureeffect_test {

namespace {

const int kWidth = 10;
const int kHeight = 7;

uint32_t
ShapePixel(int x, int y)
{
	return (x * 3 + y) % 7 == 0 ? Argb(0, 9, 9, 9)
		: Argb(60 + (x * 29 + y * 13) % 196, 200, 80, 40);
}

// Three by two texels, one of them half transparent.
uint32_t
Texel(int x, int y)
{
	static const uint32_t kTexels[2][3] = {
		{Argb(255, 255, 0, 0), Argb(255, 0, 255, 0), Argb(255, 0, 0, 255)},
		{Argb(255, 255, 255, 0), Argb(128, 0, 255, 255), Argb(255, 20, 20, 20)}};
	return kTexels[y][x];
}

class TextureTest : public ::testing::Test {
protected:
	static void SetUpTestSuite() { InitImageCodecs(); }

	void SetUp() override
	{
		fFolder = ScratchPath("textures");
		std::filesystem::create_directories(fFolder + "/sub");
		fTexture = fFolder + "/sub/texels.png";
		WriteTexture(fTexture, 3, 2, Texel);
		for (int y = 0; y < kHeight; y++) {
			for (int x = 0; x < kWidth; x++)
				fRasters.fDst.At(x, y) = ShapePixel(x, y);
		}
		fBefore = fRasters.fDst.fWords;
	}

	void TearDown() override { std::filesystem::remove_all(fFolder); }

	void Render(const std::string& path, int mode)
	{
		fEffect.fImagePath = path.c_str();
		fEffect.fFillMode = mode;
		fEffect.Render(fRasters.fDst.Info(), &fBounds, &fRasters.fWork, &fDoc, 1.0f);
	}

	std::string fFolder;
	std::string fTexture;
	FileReportCapture fReports;
	VanuDoc fDoc;
	TextureEffect fEffect;
	EffectBuffers fRasters{kWidth, kHeight};
	QE_Rect fBounds{3, 2, 8, 6};
	std::vector<uint32_t> fBefore;
};

// The tiles start at dst's (0, 0), not at the bounds' corner, and cover all of
// dst; alpha stays.
TEST_F(TextureTest, TilesStartAtTheTopLeftOfDst)
{
	Render(fTexture, TEXTURE_TILE);
	for (int y = 0; y < kHeight; y++) {
		for (int x = 0; x < kWidth; x++) {
			uint32_t expected = OverKeepingAlpha(Texel(x % 3, y % 2), ShapePixel(x, y));
			ASSERT_TRUE(NearPixel(expected, fRasters.fDst.At(x, y), 1)) << x << ", " << y;
		}
	}
	EXPECT_TRUE(fReports.fReports.empty());
}

// One colour stretched: every pixel of the bounds takes it (within 2: each of
// the filter's two passes may round a level down), none outside changes,
// whatever work held.
TEST_F(TextureTest, StretchFillsExactlyTheBounds)
{
	std::string flat = fFolder + "/flat.png";
	WriteTexture(flat, 2, 2, [](int, int) { return Argb(255, 30, 140, 220); });
	for (int mode : {int(TEXTURE_STRETCH), 7}) {
		fRasters.fDst.fWords = fBefore;
		Render(flat, mode);
		for (int y = 0; y < kHeight; y++) {
			for (int x = 0; x < kWidth; x++) {
				bool inside = x >= 3 && x <= 8 && y >= 2 && y <= 6;
				uint32_t before = ShapePixel(x, y);
				uint32_t expected = inside ? Argb(AlphaOf(before), 30, 140, 220) : before;
				ASSERT_TRUE(NearPixel(expected, fRasters.fDst.At(x, y), inside ? 2 : 0))
					<< x << ", " << y << " mode " << mode;
			}
		}
	}
}

// A red and a blue texel stretched over the bounds: red at their left column,
// turning to blue column by column, mostly blue at their right one.
TEST_F(TextureTest, StretchPutsTheImageEdgesOnTheBoundsEdges)
{
	std::string pair = fFolder + "/pair.png";
	WriteTexture(pair, 2, 1, [](int x, int) { return x == 0 ? Argb(255, 255, 0, 0)
		: Argb(255, 0, 0, 255); });
	EffectBuffers opaque(kWidth, kHeight, Argb(255, 0, 0, 0));
	fEffect.fImagePath = pair.c_str();
	fEffect.fFillMode = TEXTURE_STRETCH;
	fEffect.Render(opaque.fDst.Info(), &fBounds, &opaque.fWork, &fDoc, 1.0f);
	for (int y = 2; y <= 6; y++) {
		EXPECT_TRUE(NearPixel(Argb(255, 255, 0, 0), opaque.fDst.At(3, y), 1)) << y;
		for (int x = 4; x <= 8; x++) {
			EXPECT_LT(RedOf(opaque.fDst.At(x, y)), RedOf(opaque.fDst.At(x - 1, y))) << x;
			EXPECT_GT(BlueOf(opaque.fDst.At(x, y)), BlueOf(opaque.fDst.At(x - 1, y))) << x;
		}
		EXPECT_GT(BlueOf(opaque.fDst.At(8, y)), 4 * RedOf(opaque.fDst.At(8, y))) << y;
		EXPECT_EQ(Argb(255, 0, 0, 0), opaque.fDst.At(2, y));
		EXPECT_EQ(Argb(255, 0, 0, 0), opaque.fDst.At(9, y));
	}
}

// A relative path names a file in the document's folder; "/" stays "/".
TEST_F(TextureTest, RelativePathsAreTheDocumentFolders)
{
	Render(fTexture, TEXTURE_TILE);
	std::vector<uint32_t> absolute = fRasters.fDst.fWords;
	fRasters.fDst.fWords = fBefore;
	fDoc.SetPath((fFolder + "/scene.vanu").c_str());
	Render("sub/texels.png", TEXTURE_TILE);
	EXPECT_EQ(absolute, fRasters.fDst.fWords);
	EXPECT_TRUE(fReports.fReports.empty());
}

// A document read through a file from a relative path gets its texture path
// with the folder already in front; it is not put in front twice.
TEST_F(TextureTest, PathsResolvedByTheReaderStayAsTheyAre)
{
	Render(fTexture, TEXTURE_TILE);
	std::vector<uint32_t> absolute = fRasters.fDst.fWords;
	std::string folder = std::filesystem::relative(fFolder).string();
	ASSERT_NE('/', folder[0]);
	fDoc.SetPath((folder + "/scene.vanu").c_str());
	for (const std::string& path : {folder + "/sub/texels.png", std::string("sub/texels.png")}) {
		fRasters.fDst.fWords = fBefore;
		Render(path, TEXTURE_TILE);
		EXPECT_EQ(absolute, fRasters.fDst.fWords) << path;
	}
	EXPECT_TRUE(fReports.fReports.empty());
}

struct UnusableCase {
	const char* name;
	const char* leaf;		// under the test's folder; empty for an empty path
	const char* content;	// null: nothing is written there
	bool folder;			// a folder of that name instead
};

void
PrintTo(const UnusableCase& c, std::ostream* out)
{
	*out << c.name;
}

class TextureUnusable : public TextureTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(TextureUnusable, LeavesTheShapeAndIsReported)
{
	const UnusableCase& c = GetParam();
	std::string path = c.leaf[0] != '\0' ? fFolder + "/" + c.leaf : std::string();
	if (c.folder)
		std::filesystem::create_directories(path);
	else if (c.content != nullptr)
		std::ofstream(path, std::ios::binary) << c.content;
	for (int mode : {int(TEXTURE_TILE), int(TEXTURE_STRETCH)}) {
		Render(path, mode);
		EXPECT_EQ(fBefore, fRasters.fDst.fWords) << "mode " << mode;
	}
	if (path.empty()) {
		EXPECT_TRUE(fReports.fReports.empty());
		return;
	}
	ASSERT_EQ(2u, fReports.fReports.size());
	EXPECT_EQ(FILE_TEXTURE, fReports.fReports[0].first);
	EXPECT_EQ(path, fReports.fReports[0].second);
}

INSTANTIATE_TEST_SUITE_P(Files, TextureUnusable, ::testing::Values(
	UnusableCase{"EmptyPath", "", nullptr, false},
	UnusableCase{"Missing", "missing.png", nullptr, false},
	UnusableCase{"Folder", "folder.png", nullptr, true},
	UnusableCase{"NotAnImage", "text.png", "no picture in here", false},
	UnusableCase{"Truncated", "cut.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", false}),
	[](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

}	// namespace

}  // namespace textureeffect_test
