// tests/app/aboutlayer_test.cpp: the About box's credits, the strip's scroll
// and wrap, its fade, and the built-in picture.
#include "app/aboutlayer.h"

#include <cstdlib>
#include <fstream>
#include <memory>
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
		if (found > 0) {
			EXPECT_STREQ("", fLayer->LineAt(i - 1)) << line;
		}
		found++;
	}
	EXPECT_EQ(11, found);
	EXPECT_EQ(49, fLayer->CountLines());
	EXPECT_STRNE("", fLayer->LineAt(fLayer->CountLines() - 1));
	EXPECT_EQ(nullptr, fLayer->LineAt(49));
}

// The whole of a text file with every run of white space made one space.
std::string
CollapsedFile(const std::string& path)
{
	std::ifstream file(path);
	if (!file)
		return std::string();
	std::string text;
	std::string word;
	while (file >> word)
		text += word + " ";
	return text;
}

// Every notice line of the credits, and where the copyright file of the
// package this program links says it: the holders and the years of the
// installed version.
TEST_F(AboutLayerTest, NoticeLinesFollowTheInstalledCopyrightFiles)
{
	struct Source {
		const char* line;
		const char* package;
		const char* says;
	};
	const Source sources[] = {
		{"Copyright (C) 2002-2005 Maxim Shemanarev (McSeem)", "libagg-dev",
			"Copyright (C) 2002-2005 Maxim Shemanarev (McSeem)"},
		{"Portions of this software are copyright (C) 2022 The FreeType", "libfreetype6",
			"Copyright: 1996-2022 David Turner"},
		{"Project (www.freetype.org). All rights reserved.", "libfreetype6",
			"Project (www.freetype.org). All rights reserved."},
		{"This software is based in part on the work of", "libjpeg62-turbo",
			"this software is based in part on the work of the Independent JPEG Group"},
		{"the Independent JPEG Group.", "libjpeg62-turbo", "the Independent JPEG Group"},
		{"Copyright (C) 2009-2023 D. R. Commander", "libjpeg62-turbo", "2009-2023, D. R. Commander"},
		{"Copyright (c) 1995-2022 The PNG Reference Library Authors.", "libpng16-16",
			"Copyright: 1995-2022 The PNG Reference Library Authors."},
		{"Copyright (C) 1999-2022 Erik de Castro Lopo", "libsndfile1",
			"Copyright: 1999-2022, Erik de Castro Lopo"},
		{"Copyright (C) 1994-2012 Lua.org, PUC-Rio.", "liblua5.1-0",
			"Copyright (C) 1994-2012 Lua.org, PUC-Rio."},
		{"Copyright (C) 1998-2003 Waldemar Celes", "libtolua++5.1-dev",
			"Copyright: 1998-2003 Waldemar Celes"},
		{"Copyright (C) 2009 Ariel Manzur", "libtolua++5.1-dev", "2009 Ariel Manzur"},
		{"Copyright (c) 1999-2009 Ross Bencina", "libportaudio2", "Copyright (c) 1999-2009 Ross Bencina"},
		{"Copyright (c) 1999-2008 Phil Burk", "libportaudio2", "Copyright (c) 1999-2008 Phil Burk"},
		{"Copyright (C) 1995-2013 Jean-loup Gailly and Mark Adler", "zlib1g",
			"Copyright: 1995-2013 Jean-loup Gailly and Mark Adler"},
		{"Copyright (C) 1997-2023 Sam Lantinga", "libsdl2-2.0-0", "1997-2023 Sam Lantinga"},
		{"This software uses libraries of the FFmpeg project,", "libavcodec59",
			"Upstream-Name: FFmpeg"},
		{"built here under the GPL version 2 or later.", "libavcodec59",
			"the resulting binaries are licensed under GPL v2+"},
	};
	// Every line that is not a heading, an address or a gap is in the table.
	for (int i = 0; i < fLayer->CountLines(); i++) {
		std::string line = fLayer->LineAt(i);
		if (line.empty() || line[0] == '.' || line.compare(0, 4, "http") == 0)
			continue;
		bool listed = false;
		for (const Source& source : sources)
			listed = listed || line == source.line;
		EXPECT_TRUE(listed) << line;
	}
	int checked = 0;
	for (const Source& source : sources) {
		std::string file = CollapsedFile(std::string("/usr/share/doc/") + source.package
			+ "/copyright");
		if (file.empty())
			continue;	// the package is not installed here
		checked++;
		EXPECT_NE(std::string::npos, file.find(source.says)) << source.package << ": " << source.line;
	}
	if (checked == 0)
		GTEST_SKIP() << "no copyright files installed";
}

// Each line is drawn 8 pixels into the strip, headings in the bold font.
TEST_F(AboutLayerTest, EveryCreditLineFitsTheStrip)
{
	std::unique_ptr<QE_Font> regular(QE_Font::CreateBuiltIn(0));
	std::unique_ptr<QE_Font> bold(QE_Font::CreateBuiltIn(1));
	ASSERT_NE(nullptr, regular);
	ASSERT_NE(nullptr, bold);
	int room = fLayer->StripRect().Width() - 8;
	for (int i = 0; i < fLayer->CountLines(); i++) {
		const char* line = fLayer->LineAt(i);
		int width = line[0] == '.' ? bold->StringWidth(line + 1) : regular->StringWidth(line);
		EXPECT_LE(width, room) << line;
	}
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
