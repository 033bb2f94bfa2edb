// tests/core/qe_bmpreader_test.cpp
#include <gtest/gtest.h>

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
