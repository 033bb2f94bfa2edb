// tests/core/qe_bmpreader_test.cpp
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/image_files.h"

namespace qe_bmpreader_test {

// The 3 x 2 picture of the 24-bit fixtures, at every pixel.
static const std::vector<PixelCheck> kPicture3x2 = {
	{0, 0, {255, 0, 0, 255}}, {1, 0, {0, 255, 0, 255}}, {2, 0, {0, 0, 255, 255}},
	{0, 1, {10, 20, 30, 255}}, {1, 1, {40, 50, 60, 255}}, {2, 1, {70, 80, 90, 255}}};

// Indices 1, 2, 3 over 200, 254, 255 of the map whose entry i is
// (i, 255 - i, 7i mod 256).
static const std::vector<PixelCheck> kMapped3x2 = {
	{0, 0, {1, 254, 7, 255}}, {1, 0, {2, 253, 14, 255}}, {2, 0, {3, 252, 21, 255}},
	{0, 1, {200, 55, 120, 255}}, {1, 1, {254, 1, 242, 255}}, {2, 1, {255, 0, 249, 255}}};

class BmpRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BmpRead, DeliversTopRowFirst)
{
	ExpectFixtureReads(GetParam(), ImageFixture(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BmpRead, ::testing::Values(
	ReadCase{"bmp24_os2.bmp", 3, 2, kPicture3x2},
	ReadCase{"bmp24_win.bmp", 3, 2, kPicture3x2},
	ReadCase{"bmp24_os2v2.bmp", 3, 2, kPicture3x2},
	ReadCase{"bmp8_os2.bmp", 3, 2, kMapped3x2},	// 3-byte map entries, 256 of them
	ReadCase{"bmp8_win.bmp", 3, 2, kMapped3x2}));	// colours used 0: 256 entries

// ImageMagick's convert, not a stand-in of the same name earlier on the path.
static std::string
ConvertProgram()
{
	struct stat info;
	return stat("/usr/bin/convert", &info) == 0 ? "/usr/bin/convert" : "convert";
}

// Every pixel of the 5 x 4 picture its own colour: more than 16 colours, so
// that a colour-mapped file has 8 bits.
static Rgba
ModernPixel(int x, int y)
{
	return Rgba{(x * 50 + y * 7) % 256, (y * 60 + x * 3) % 256, (x * y * 13 + 11) % 256, 255};
}

struct ModernBmpCase {
	const char* name;
	const char* options;	// of convert
	int headerSize;
	int bits;
};

static void
PrintTo(const ModernBmpCase& c, std::ostream* out)
{
	*out << c.name;
}

class BmpModernHeaders : public ::testing::TestWithParam<ModernBmpCase> {};

// The files GIMP and ImageMagick write by default, made by ImageMagick here.
TEST_P(BmpModernHeaders, ReadPixelExact)
{
	const ModernBmpCase& c = GetParam();
	if (system((ConvertProgram() + " -version >/dev/null 2>&1").c_str()) != 0)
		GTEST_SKIP() << "ImageMagick is not installed";
	std::string text = "P6\n5 4\n255\n";
	std::vector<uint8_t> ppm(text.begin(), text.end());
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 5; x++)
			for (int channel : {ModernPixel(x, y).r, ModernPixel(x, y).g, ModernPixel(x, y).b})
				ppm.push_back(uint8_t(channel));
	std::string source = ScratchPath("picture.ppm");
	ASSERT_TRUE(WriteFileBytes(source, ppm));
	std::string path = ScratchPath("picture.bmp");
	ASSERT_EQ(0, system((ConvertProgram() + " '" + source + "' " + c.options
		+ " -compress None BMP:'" + path + "'").c_str()));
	std::vector<uint8_t> file = ReadFileBytes(path);
	ASSERT_GT(file.size(), 30u);
	ASSERT_EQ(c.headerSize, file[14] | file[15] << 8);
	ASSERT_EQ(c.bits, file[28]);

	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &buffer, 0));
	ASSERT_EQ(5, buffer.Width());
	ASSERT_EQ(4, buffer.Height());
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 5; x++)
			EXPECT_EQ(ModernPixel(x, y), PixelAt(buffer, x, y)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(ImageMagick, BmpModernHeaders, ::testing::Values(
	ModernBmpCase{"V5TrueColor", "-type TrueColor", 124, 24},
	ModernBmpCase{"V5Palette", "-type Palette", 124, 8},
	// Without a rendering intent ImageMagick writes the V4 header.
	ModernBmpCase{"V4TrueColor", "-intent Undefined -type TrueColor", 108, 24},
	ModernBmpCase{"V4Palette", "-intent Undefined -type Palette", 108, 8}),
	[](const ::testing::TestParamInfo<ModernBmpCase>& info) { return std::string(info.param.name); });

struct BmpDamage {
	const char* name;
	const char* fixture;
	std::vector<BytePatch> patches;
};

static void
PrintTo(const BmpDamage& c, std::ostream* out)
{
	*out << c.name;
}

class BmpRefuse : public ::testing::TestWithParam<BmpDamage> {};

TEST_P(BmpRefuse, FailsToOpen)
{
	const BmpDamage& c = GetParam();
	std::string path = PatchedCopy(ImageFixture(c.fixture), c.patches, ScratchPath("bad.bmp"));
	QE_PixelBuffer buffer;
	EXPECT_EQ(QE_OPEN_FAILED, LoadImage(QE_Path(path.c_str()), &buffer, 0));
	EXPECT_FALSE(buffer.IsValid());
}

// Offsets in the Windows header: 10 pixel offset, 14 header size, 18 width,
// 22 height, 26 planes, 28 bit count, 30 compression, 46 colours used.
INSTANTIATE_TEST_SUITE_P(Headers, BmpRefuse, ::testing::Values(
	BmpDamage{"NoSignature", "bmp24_win.bmp", {{0, {'B', 'A'}}}},
	BmpDamage{"HeaderSize20", "bmp24_win.bmp", {{14, {20}}}},
	BmpDamage{"HeaderSize11", "bmp24_win.bmp", {{14, {11}}}},
	BmpDamage{"HeaderSize65", "bmp24_win.bmp", {{14, {65}}}},
	BmpDamage{"HeaderSize100", "bmp8_win.bmp", {{14, {100}}}},
	BmpDamage{"HeaderSize125", "bmp8_win.bmp", {{14, {125}}}},
	BmpDamage{"OneBit", "bmp24_win.bmp", {{28, {1}}}},
	BmpDamage{"FourBits", "bmp24_win.bmp", {{28, {4}}}},
	BmpDamage{"SixteenBits", "bmp24_win.bmp", {{28, {16}}}},
	BmpDamage{"ThirtyTwoBits", "bmp24_win.bmp", {{28, {32}}}},
	BmpDamage{"TwoPlanes", "bmp24_win.bmp", {{26, {2}}}},
	BmpDamage{"RunLength8", "bmp8_win.bmp", {{30, {1}}}},
	BmpDamage{"Bitfields", "bmp24_win.bmp", {{30, {3}}}},
	BmpDamage{"MapOf257", "bmp8_win.bmp", {{46, {1, 1}}}},
	BmpDamage{"IndexBeyondMap", "bmp8_badindex.bmp", {}},
	BmpDamage{"OffsetInsideHeader", "bmp24_win.bmp", {{10, {20}}}},
	BmpDamage{"NegativeHeight", "bmp24_win.bmp", {{22, {0xFE, 0xFF, 0xFF, 0xFF}}}},
	BmpDamage{"ZeroWidth", "bmp24_win.bmp", {{18, {0, 0, 0, 0}}}},
	BmpDamage{"ZeroHeightOs2", "bmp24_os2.bmp", {{20, {0, 0}}}},
	// Sizes far beyond the file: refused before any pixel memory is taken.
	BmpDamage{"HugeButAllowed", "bmp24_win.bmp", {{18, {0, 0x40, 0, 0}}, {22, {0, 0x40, 0, 0}}}},
	BmpDamage{"BeyondPixelLimit", "bmp24_win.bmp",
		{{18, {0xFF, 0xFF, 0xFF, 0x7F}}, {22, {0xFF, 0xFF, 0xFF, 0x7F}}}},
	BmpDamage{"RowsMissing", "bmp24_win.bmp", {{22, {3}}}}),
	[](const ::testing::TestParamInfo<BmpDamage>& info) { return std::string(info.param.name); });

}  // namespace qe_bmpreader_test
