// tests/lib_vanu/m_brush_test.cpp
#include <cstring>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_status.h"
#include "lib_vanu/m_brush.h"
#include "lib_vanu/m_style.h"
#include "tests/support/stream_helpers.h"

namespace m_brush_test {

// Copies the four bytes with memcpy, so the pixel address needs no particular alignment. The word
// is compared as 0xAARRGGBB. Nothing checks x and y, so the buffer must be allocated and hold that
// pixel.
static uint32_t
Pixel(const QE_PixelBuffer& buffer, int x, int y)
{
	uint32_t word;
	std::memcpy(&word, buffer.PixelAddress(x, y), sizeof word);
	return word;
}

class M_BrushFiles : public ::testing::Test {
protected:
	// The codecs must be registered before WriteBrush saves a PNG or Load reads one. Once per
	// suite is enough, and M_BrushNames inherits the same pair.
	static void SetUpTestSuite() { InitImageCodecs(); }
	static void TearDownTestSuite() { FreeImageCodecs(); }

	// A 3 x 1 PNG: black, white and opaque red.
	std::string WriteBrush(const char* name)
	{
		QE_PixelBuffer image;
		EXPECT_EQ(QE_OK, image.Allocate(3, 1, 32));
		const uint32_t pixels[] = {0xFF000000u, 0xFFFFFFFFu, 0xFFFF0000u};
		for (int x = 0; x < 3; x++)
			std::memcpy(image.PixelAddress(x, 0), &pixels[x], 4);
		// A folder of the test's own, so the leaf name is exactly the given one.
		std::string folder = TestTempPath("brushes");
		// The result is ignored because the folder is usually there from an earlier call; if it
		// can't be made, the SaveImage check below fails.
		mkdir(folder.c_str(), 0755);
		std::string path = folder + "/" + name;
		EXPECT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &image, gPngFormat, 0));
		return path;
	}
};

struct BrushNameCase {
	const char* file;
	bool align;
	float jitter;
	float spacing;
};

class M_BrushNames : public M_BrushFiles, public ::testing::WithParamInterface<BrushNameCase> {};

TEST_P(M_BrushNames, SettingsComeFromTheFileName)
{
	const BrushNameCase& c = GetParam();
	// Three numbers in the leaf name carry the settings: x_1_45_30.png gives align on, a jitter of
	// 45 degrees in radians and a spacing of 30 / 100. With fewer than three, the defaults of a
	// full turn and 0.25 stay.
	std::string path = WriteBrush(c.file);
	M_Brush brush;
	ASSERT_TRUE(brush.Load(path.c_str()));
	EXPECT_EQ(QE_String(c.file), brush.fName);
	EXPECT_EQ(c.align, brush.fAlign);
	EXPECT_FLOAT_EQ(c.jitter, brush.fJitter);
	EXPECT_FLOAT_EQ(c.spacing, brush.fSpacing);
}

INSTANTIATE_TEST_SUITE_P(Files, M_BrushNames, ::testing::Values(
	BrushNameCase{"x_1_45_30.png", true, 45 * 0.017453292f, 0.3f},
	BrushNameCase{"x_0_0_100.png", false, 0.0f, 1.0f},
	BrushNameCase{"plain.png", false, 6.2831855f, 0.25f},
	BrushNameCase{"x_1_45.png", false, 6.2831855f, 0.25f},		// only two numbers
	BrushNameCase{"x_.png", false, 6.2831855f, 0.25f}));

TEST_F(M_BrushFiles, DarkPixelsBecomeOpaqueWhiteMask)
{
	M_Brush brush;
	ASSERT_TRUE(brush.Load(WriteBrush("mask.png").c_str()));
	ASSERT_EQ(32, brush.fBrushMask.Depth());
	// For these pixels alpha is 255 minus red: black gives 255, white and pure red give 0. The
	// colour part is white throughout.
	EXPECT_EQ(0xFFFFFFFFu, Pixel(brush.fBrushMask, 0, 0));	// black: opaque
	EXPECT_EQ(0x00FFFFFFu, Pixel(brush.fBrushMask, 1, 0));	// white: clear
	EXPECT_EQ(0x00FFFFFFu, Pixel(brush.fBrushMask, 2, 0));	// only red counts
	for (int x = 0; x < 3; x++)
		EXPECT_EQ(Pixel(brush.fBrushMask, x, 0), Pixel(brush.fBrushWork, x, 0));
	EXPECT_EQ(0xFF000000u, Pixel(brush.fImage, 0, 0));
}

TEST_F(M_BrushFiles, MissingFileFailsButKeepsTheName)
{
	M_Brush brush;
	// The name would parse if the file existed; fName is set even though loading fails.
	EXPECT_FALSE(brush.Load((std::string(VANU_TEST_TMP_DIR) + "/none_1_2_3.png").c_str()));
	EXPECT_EQ(QE_String("none_1_2_3.png"), brush.fName);
	EXPECT_FALSE(brush.fBrushMask.IsValid());
}

TEST_F(M_BrushFiles, StylesLinkToListedBrushesByExactName)
{
	M_Brush* brush = new M_Brush;
	ASSERT_TRUE(brush->Load(WriteBrush("ink_0_10_50.png").c_str()));
	BrushList().Add(brush);
	QE_String name = brush->fName;
	EXPECT_EQ(brush, FindBrush(name.CStr()));
	QE_String upper = name;
	upper.ToUpper();
	EXPECT_EQ(nullptr, FindBrush(upper.CStr()));

	M_Style none(0);
	none.ResolveBrush();
	EXPECT_EQ(nullptr, none.fBrushMask);
	M_Style style(0);
	style.fBrushName = upper;
	style.ResolveBrush();
	EXPECT_EQ(nullptr, style.fBrushMask);
	style.fBrushName = name;
	style.ResolveBrush();
	// The style receives pointers into the brush, not copies, so they are good only while the
	// brush lives.
	EXPECT_EQ(&brush->fBrushMask, style.fBrushMask);
	EXPECT_EQ(&brush->fBrushWork, style.fBrushWork);
	FreeBrushList();
	EXPECT_EQ(0, BrushList().Count());
}

}  // namespace m_brush_test
