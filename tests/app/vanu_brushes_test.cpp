// tests/app/vanu_brushes_test.cpp
#include "app/vanu_brushes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/qe_blendtables.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_status.h"
#include "lib_vanu/m_brush.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "render/layerrenderer.h"
#include "render/xgraphics.h"
#include "tests/support/bitmap32.h"
#include "tests/support/mesh_text.h"
#include "tests/support/temp_home.h"

namespace vanu_brushes_test {

namespace {

// Checks how brush images are found in a folder, turned into brushes and linked by styles. The
// first tests pass a callback to LoadBrushesFrom and read the offered names from this shared list,
// which has to be cleared before each load. The fixtures write small PNG files beside the program
// in a temporary home and run the real LoadBrushes on them. The last fixture renders a brushed
// outline before and after a reload, to show that images a style has linked outlive the brush
// list.
std::vector<std::string> gOffered;

// Records the name before judging it, so a refused image still appears in gOffered but not in the
// count. With three images in the folder and one refused, the list holds three names and
// LoadBrushesFrom returns 2.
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

// Byte order, upper case first: the same on every file system and every run.
TEST(LoadBrushesFrom, OffersTheImagesInNameOrder)
{
	TempHome home;
	std::string folder = home.Root() + "/brushes";
	for (const char* name : {"b.png", "a2.png", "B.png", "a10.png", "A.png", "z.png"})
		TempHome::WriteFile(folder + "/" + name, "x");
	gOffered.clear();
	LoadBrushesFrom(QE_Path(folder.c_str()), KeepAllButRejected);
	// Digits compare as characters, so "a10" comes before "a2": '1' is below '2'.
	std::vector<std::string> expected = {"A.png", "B.png", "a10.png", "a2.png", "b.png",
		"z.png"};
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
	// The codecs must be up before WriteBrush, which saves a PNG, and before LoadBrushes, which
	// decodes one.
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
	// The extension gets this file offered, but its content does not decode, so the count below is
	// 2 and not 3.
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

// An open document with an outline brush, drawn before and after the brushes
// are reloaded (as the document view's reload does): the style linked the
// first load's images, and drawing with them after the reload must still be
// drawing with live images, the same ones.
class BrushReload : public ProgramBrushes {
protected:
	static constexpr int kSize = 32;

	// The base SetUp goes first because the tests write and load brushes through the codecs. The
	// mesh is a closed square of side 1 whose shape has an outline and no fill, so that the
	// brushed line is what gets drawn.
	void SetUp() override
	{
		ProgramBrushes::SetUp();
		BuildBlendTables();
		InstallLayerRenderer();
		fDoc.SetShape(kSize, kSize);
		fDoc.SetAllow3D(false);
		InitRenderSettings(fSettings);
		fSettings.fQualityFlags = 0x3FE;	// brushes drawn
		fSettings.fShapeEffects = 1;
		const float h = 0.5f;
		const float peaked = 0.001f;
		ASSERT_TRUE(ReadMeshText(fLayer.Mesh(), MeshText({{-h, -h}, {h, -h}, {h, h}, {-h, h}},
			{CurveText{{0, 1, 2, 3}, true, {peaked, peaked, peaked, peaked}}},
			{ShapeText{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, false, true}})));
		M_Style& style = Style();
		// 4 / 32 gives 0.125, a line wide enough beside the square's side of 1 for the brush to
		// leave visible marks.
		style.fLineWidth = 4.0f / kSize;
		style.fBrushName.Set("ink.png");
		style.fBrushJitter = 0.0f;
		fLayer.SetCurFrame(0);
	}

	M_Style& Style() { return fLayer.Mesh().GetShape(0)->fMyStyle; }

	// Starts from new bitmaps on each call, so two results can be compared word for word: nothing
	// of an earlier drawing remains in them.
	std::vector<uint32_t> Render()
	{
		Bitmap32 output(kSize, kSize, 0xFF000000u);
		Bitmap32 work(kSize, kSize);
		Bitmap32 pass(kSize, kSize);
		XGraphics target;
		EXPECT_EQ(QE_OK, target.SetBuffer(work.Info()));
		target.SetViewMode(2);
		target.BeginDraw();
		fSettings.fMargin = 0;
		fSettings.fGraphics = nullptr;
		for (int i = 0; i < fLayer.CountRenderItems(); i++)
			fLayer.RenderItem(&fDoc, &target, &output.fInfo, &pass.fInfo, i, &fSettings);
		return output.fWords;
	}

	VanuDoc fDoc;
	MeshLayer fLayer;
	RenderSettings fSettings;
};

TEST_F(BrushReload, StylesDrawWithTheImagesTheyLinkedBeforeTheReload)
{
	WriteBrush("ink.png");
	ASSERT_EQ(1, LoadBrushes());
	std::vector<uint32_t> before = Render();
	// This pointer is used again after FreeBrushes. The test therefore relies on FreeBrushes
	// emptying the list without destroying an image that a style still links.
	M_Brush* first = FindBrush("ink.png");
	ASSERT_NE(nullptr, first);
	ASSERT_EQ(&first->fBrushMask, Style().fBrushMask);	// linked while drawing

	FreeBrushes();
	ASSERT_EQ(1, LoadBrushes());
	EXPECT_EQ(before, Render());
	// Equal pixels alone would not show this, since the reloaded file holds the same picture. The
	// address proves that the style kept its first link.
	EXPECT_EQ(&first->fBrushMask, Style().fBrushMask);
	EXPECT_TRUE(Style().fBrushMask->IsValid());

	// A style that links after the reload finds the new brush.
	M_Style fresh(0);
	fresh.fBrushName.Set("ink.png");
	// Setting the name does not go through a drawing here, so the link is made by hand.
	fresh.ResolveBrush();
	M_Brush* second = FindBrush("ink.png");
	ASSERT_NE(nullptr, second);
	EXPECT_EQ(&second->fBrushMask, fresh.fBrushMask);
}

TEST_F(ProgramBrushes, NoBrushesFolderLeavesTheListEmpty)
{
	EXPECT_EQ(0, LoadBrushes());
	EXPECT_EQ(0, BrushList().Count());
}

}	// namespace

}  // namespace vanu_brushes_test
