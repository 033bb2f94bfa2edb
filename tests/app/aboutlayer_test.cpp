// tests/app/aboutlayer_test.cpp: the About box's credits, the strip's scroll
// and wrap, its fade, and the built-in picture.
#include "app/aboutlayer.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_bitmapinfo.h"
#include "core/qe_blendtables.h"
#include "core/qe_font.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_wnd.h"
#include "platform/host_events.h"

namespace aboutlayer_test {
namespace {

class AboutLayerTest : public ::testing::Test {
protected:
	static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

	void SetUp() override
	{
		if (!HostStartVideo())
			GTEST_SKIP() << "no offscreen video driver";
		BuildBlendTables();
		CreateToolkitFonts();
		ResetColorScheme();
		fWindow = new QE_Wnd("about test", QE_Rect(10, 10, 409, 234), false, WND_POPUP, nullptr);
		fLayer = new AboutLayer(QE_Rect(0, 0, ABOUT_WIDTH - 1, ABOUT_HEIGHT - 1));
		fLayer->AddCredits();
		fWindow->AddLayer(fLayer);
	}

	void TearDown() override
	{
		if (fWindow != nullptr)
			fWindow->Destroy();
		DeleteToolkitFonts();
	}

	void Tick(int count)
	{
		for (int i = 0; i < count; i++)
			fLayer->HandleMessage(QE_Message(ABOUT_TICK));
	}

	// The layer's pixel as 0xAARRGGBB.
	uint32_t Pixel(int x, int y)
	{
		const QE_BitmapInfo* b = fLayer->Buffer()->Bitmap();
		return *reinterpret_cast<const uint32_t*>(b->fData + y * b->fRowBytes + x * 4);
	}

	// Pixels of the strip's row that differ from the strip colour by more than
	// the compositing's rounding.
	int InkInRow(int y)
	{
		int ink = 0;
		QE_Rect strip = fLayer->StripRect();
		for (int x = strip.left; x <= strip.right; x++) {
			uint32_t p = Pixel(x, y);
			if (std::abs(int(p >> 8 & 0xFF) - 0xE2) > 3 || std::abs(int(p & 0xFF) - 0xF9) > 3)
				ink++;
		}
		return ink;
	}

	QE_Wnd* fWindow = nullptr;
	AboutLayer* fLayer = nullptr;	// owned by fWindow
};

TEST_F(AboutLayerTest, CreditsNameEachLibraryWithItsAddressAndNotice)
{
	const char* const headings[] = {".Anti-Grain Geometry", ".FreeType", ".libjpeg-turbo",
		".libpng", ".libsndfile", ".Lua", ".tolua++", ".PortAudio", ".zlib", ".SDL2", ".FFmpeg"};
	int found = 0;
	for (int i = 0; i < fLayer->CountLines(); i++) {
		const char* line = fLayer->LineAt(i);
		if (line[0] != '.')
			continue;
		ASSERT_LT(found, 11);
		EXPECT_STREQ(headings[found], line);
		// The address follows the heading; an empty line ends every block but the last.
		EXPECT_EQ(0, std::string(fLayer->LineAt(i + 1)).find("http")) << line;
		if (found > 0)
			EXPECT_STREQ("", fLayer->LineAt(i - 1)) << line;
		found++;
	}
	EXPECT_EQ(11, found);
	EXPECT_EQ(46, fLayer->CountLines());
	EXPECT_STRNE("", fLayer->LineAt(fLayer->CountLines() - 1));
	EXPECT_EQ(nullptr, fLayer->LineAt(46));
}

TEST_F(AboutLayerTest, StripSitsAboveTheTextRowsAndStartsEmpty)
{
	QE_Rect strip = fLayer->StripRect();
	EXPECT_EQ(4, strip.left);
	EXPECT_EQ(128, strip.top);	// 392 x 51 pixels
	EXPECT_EQ(395, strip.right);
	EXPECT_EQ(178, strip.bottom);
	EXPECT_EQ(0, fLayer->Scroll());
	for (int y = strip.top; y <= strip.bottom; y++)
		EXPECT_EQ(0, InkInRow(y)) << "row " << y;
	EXPECT_EQ(1, fWindow->CountTimers());
}

TEST_F(AboutLayerTest, TheFirstHeadingRisesFadedFromTheBottomThenClear)
{
	QE_Rect strip = fLayer->StripRect();
	Tick(12);	// the heading's rows are inside the bottom fade
	int faded = 0;
	for (int y = strip.bottom - 11; y <= strip.bottom; y++)
		faded += InkInRow(y);
	Tick(20);	// and now in the middle of the strip
	int clear = 0;
	for (int y = strip.bottom - 31; y <= strip.bottom - 20; y++)
		clear += InkInRow(y);
	EXPECT_GT(faded, 0);
	EXPECT_GT(clear, faded);
	EXPECT_EQ(32, fLayer->Scroll());
}

TEST_F(AboutLayerTest, AfterTheLastLineHasLeftTheStripItStartsAgain)
{
	QE_Font* font = QE_Font::CreateBuiltIn(0);
	int cycle = fLayer->StripRect().Height() + fLayer->CountLines() * font->Height();
	delete font;
	Tick(cycle);
	EXPECT_EQ(cycle, fLayer->Scroll());
	Tick(1);
	EXPECT_EQ(0, fLayer->Scroll());
}

TEST(AboutPicture, FillsTheBoxWithOpaquePixels)
{
	const QE_PixelBuffer& picture = AboutPicture();
	ASSERT_TRUE(picture.IsValid());
	EXPECT_EQ(400, picture.Width());
	EXPECT_EQ(225, picture.Height());
	const QE_BitmapInfo* b = picture.Bitmap();
	for (int y = 0; y < b->fHeight; y += 7) {
		for (int x = 0; x < b->fWidth; x += 13)
			ASSERT_EQ(0xFFu, b->fData[y * b->fRowBytes + x * 4 + 3]) << x << ", " << y;
	}
	// Not one flat colour: the sky is lighter at the horizon than at the top.
	uint32_t top = *reinterpret_cast<const uint32_t*>(b->fData + 2 * 4);
	uint32_t low = *reinterpret_cast<const uint32_t*>(b->fData + 120 * b->fRowBytes + 2 * 4);
	EXPECT_LT(top & 0xFF0000u, low & 0xFF0000u);
}

}	// namespace
}	// namespace aboutlayer_test
