// tests/core/qe_targareader_test.cpp
#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/image_files.h"

namespace qe_targareader_test {

static const std::vector<PixelCheck> kPicture3x2 = {
	{0, 0, {255, 0, 0, 255}}, {1, 0, {0, 255, 0, 255}}, {2, 0, {0, 0, 255, 255}},
	{0, 1, {10, 20, 30, 255}}, {1, 1, {40, 50, 60, 255}}, {2, 1, {70, 80, 90, 255}}};

static Rgba
Grey(int v)
{
	return Rgba{v, v, v, 255};
}

class TargaRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TargaRead, DeliversTopRowFirst)
{
	ExpectFixtureReads(GetParam(), ImageFixture(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TargaRead, ::testing::Values(
	ReadCase{"tga24_topdown.tga", 3, 2, kPicture3x2},
	ReadCase{"tga24_bottomup.tga", 3, 2, kPicture3x2},
	ReadCase{"tga32_bottomup.tga", 3, 2, kPicture3x2},	// stored alpha 17 is ignored
	// 5-bit values: 31 -> 255, 1 -> 8, 2 -> 16, 3 -> 25, 16 -> 132, 8 -> 66, 4 -> 33;
	// the last stored row is the top row; bit 15 of one pixel is ignored.
	ReadCase{"tga16_bottomup.tga", 3, 2, {{0, 0, {255, 0, 0, 255}}, {1, 0, {0, 255, 0, 255}},
		{2, 0, {0, 0, 255, 255}}, {0, 1, {8, 16, 25, 255}}, {1, 1, {132, 66, 33, 255}},
		{2, 1, {255, 255, 255, 255}}}},
	ReadCase{"tga8_grey.tga", 3, 2, {{0, 0, Grey(0)}, {1, 0, Grey(100)}, {2, 0, Grey(255)},
		{0, 1, Grey(7)}, {2, 1, Grey(9)}}},
	// Identification field skipped; map red, green, blue, (9, 8, 7).
	ReadCase{"tga8_mapped.tga", 3, 2, {{0, 0, {9, 8, 7, 255}}, {1, 0, {0, 0, 255, 255}},
		{2, 0, {0, 255, 0, 255}}, {0, 1, {255, 0, 0, 255}}, {2, 1, {0, 0, 255, 255}}}},
	// Runs of 3 A and 3 B (across the row end), then raw C, D.
	ReadCase{"tga24_rle.tga", 4, 2, {{0, 0, {1, 2, 3, 255}}, {2, 0, {1, 2, 3, 255}},
		{3, 0, {40, 50, 60, 255}}, {0, 1, {40, 50, 60, 255}}, {1, 1, {40, 50, 60, 255}},
		{2, 1, {200, 100, 0, 255}}, {3, 1, {7, 7, 7, 255}}}},
	ReadCase{"tga8_rle_grey.tga", 3, 2, {{0, 0, Grey(6)}, {1, 0, Grey(7)}, {2, 0, Grey(8)},
		{0, 1, Grey(5)}, {2, 1, Grey(5)}}},
	ReadCase{"tga8_rle_mapped.tga", 3, 2, {{0, 0, {0, 255, 0, 255}}, {0, 1, {0, 255, 0, 255}},
		{1, 1, {9, 8, 7, 255}}, {2, 1, {9, 8, 7, 255}}}}));

// The same picture stored from each corner of the image: the descriptor's
// bits 0x20 (first row at the top) and 0x10 (rows start at the right).
INSTANTIATE_TEST_SUITE_P(Origins, TargaRead, ::testing::Values(
	ReadCase{"tga32_bottomleft.tga", 3, 2, kPicture3x2},
	ReadCase{"tga32_bottomright.tga", 3, 2, kPicture3x2},
	ReadCase{"tga32_topleft.tga", 3, 2, kPicture3x2},
	ReadCase{"tga32_topright.tga", 3, 2, kPicture3x2}));

struct TargaMirror {
	const char* name;
	const char* fixture;
	int width;
	uint8_t descriptor;
	std::vector<PixelCheck> pixels;
};

static void
PrintTo(const TargaMirror& c, std::ostream* out)
{
	*out << c.name;
}

class TargaRightToLeft : public ::testing::TestWithParam<TargaMirror> {};

// Run-length packets cross row ends in storage order; the mirroring is per
// delivered row.
TEST_P(TargaRightToLeft, MirrorsRunLengthRowsAfterDecoding)
{
	const TargaMirror& c = GetParam();
	std::string path = PatchedCopy(ImageFixture(c.fixture), {{17, {c.descriptor}}},
		ScratchPath("mirrored.tga"));
	ExpectFixtureReads(ReadCase{c.name, c.width, 2, c.pixels}, path);
}

static const Rgba kRunA{1, 2, 3, 255};
static const Rgba kRunB{40, 50, 60, 255};
static const Rgba kRawC{200, 100, 0, 255};
static const Rgba kRawD{7, 7, 7, 255};

// tga24_rle.tga stores A A A B / B B C D (A a run of 3, B a run of 3 across
// the row end, then raw C, D); tga8_rle_grey.tga stores 5 5 5 / 6 7 8.
INSTANTIATE_TEST_SUITE_P(Origins, TargaRightToLeft, ::testing::Values(
	// Top-down, right to left: B A A A / D C B B.
	TargaMirror{"TopRight", "tga24_rle.tga", 4, 0x30, {{0, 0, kRunB}, {1, 0, kRunA},
		{3, 0, kRunA}, {0, 1, kRawD}, {1, 1, kRawC}, {2, 1, kRunB}, {3, 1, kRunB}}},
	// Bottom-up, right to left: D C B B / B A A A.
	TargaMirror{"BottomRight", "tga24_rle.tga", 4, 0x10, {{0, 0, kRawD}, {1, 0, kRawC},
		{3, 0, kRunB}, {0, 1, kRunB}, {1, 1, kRunA}, {3, 1, kRunA}}},
	// One grey byte per pixel, bottom-up: 8 7 6 / 5 5 5.
	TargaMirror{"GreyBottomRight", "tga8_rle_grey.tga", 3, 0x10, {{0, 0, Grey(8)},
		{1, 0, Grey(7)}, {2, 0, Grey(6)}, {0, 1, Grey(5)}, {2, 1, Grey(5)}}}),
	[](const ::testing::TestParamInfo<TargaMirror>& info) { return std::string(info.param.name); });

TEST(TargaRead, FifteenBitsReadAsSixteen)
{
	std::string path = PatchedCopy(ImageFixture("tga16_bottomup.tga"), {{16, {15}}},
		ScratchPath("15.tga"));
	ExpectFixtureReads(ReadCase{"15 bits", 3, 2, {{0, 1, {8, 16, 25, 255}}}}, path);
}

struct TargaDamage {
	const char* name;
	const char* fixture;
	std::vector<BytePatch> patches;
	int status;
};

static void
PrintTo(const TargaDamage& c, std::ostream* out)
{
	*out << c.name;
}

class TargaRefuse : public ::testing::TestWithParam<TargaDamage> {};

TEST_P(TargaRefuse, Fails)
{
	const TargaDamage& c = GetParam();
	std::string path = PatchedCopy(ImageFixture(c.fixture), c.patches, ScratchPath("bad.tga"));
	QE_PixelBuffer buffer;
	EXPECT_EQ(c.status, LoadImage(QE_Path(path.c_str()), &buffer, 0));
}

// Header offsets: 0 identification length, 1 map type, 2 image type, 3 map
// origin, 5 map length, 7 map entry bits, 12 width, 14 height, 16 pixel bits,
// 17 descriptor.
INSTANTIATE_TEST_SUITE_P(Headers, TargaRefuse, ::testing::Values(
	TargaDamage{"MapType2", "tga24_topdown.tga", {{1, {2}}}, QE_OPEN_FAILED},
	TargaDamage{"TwelveBits", "tga24_topdown.tga", {{16, {12}}}, QE_OPEN_FAILED},
	TargaDamage{"Interlaced", "tga24_topdown.tga", {{17, {0x60}}}, QE_OPEN_FAILED},
	TargaDamage{"FourWayInterlaced", "tga24_topdown.tga", {{17, {0xA0}}}, QE_OPEN_FAILED},
	TargaDamage{"ImageType0", "tga24_topdown.tga", {{2, {0}}}, QE_OPEN_FAILED},
	TargaDamage{"ImageType4", "tga24_topdown.tga", {{2, {4}}}, QE_OPEN_FAILED},
	TargaDamage{"ImageType12", "tga24_topdown.tga", {{2, {12}}}, QE_OPEN_FAILED},
	TargaDamage{"TrueColour8", "tga8_grey.tga", {{2, {2}}}, QE_OPEN_FAILED},
	TargaDamage{"Grey16", "tga16_bottomup.tga", {{2, {3}}}, QE_OPEN_FAILED},
	TargaDamage{"MappedWithoutMapType", "tga8_mapped.tga", {{1, {0}}}, QE_OPEN_FAILED},
	TargaDamage{"MapTypeWithoutMap", "tga24_topdown.tga", {{1, {1}}}, QE_OPEN_FAILED},
	TargaDamage{"Map257", "tga8_mapped.tga", {{5, {1, 1}}}, QE_OPEN_FAILED},
	TargaDamage{"MapOrigin1", "tga8_mapped.tga", {{3, {1}}}, QE_OPEN_FAILED},
	TargaDamage{"Map16Bit", "tga8_mapped.tga", {{7, {16}}}, QE_OPEN_FAILED},
	TargaDamage{"ZeroWidth", "tga24_topdown.tga", {{12, {0, 0}}}, QE_OPEN_FAILED},
	TargaDamage{"ZeroHeight", "tga24_bottomup.tga", {{14, {0, 0}}}, QE_OPEN_FAILED},
	// Far more pixels than the file holds, raw or run-length: refused up front.
	TargaDamage{"HugeRaw", "tga24_topdown.tga", {{12, {0xFF, 0x3F}}, {14, {0xFF, 0x3F}}},
		QE_OPEN_FAILED},
	TargaDamage{"HugeRunLength", "tga24_rle.tga", {{12, {0xFF, 0x3F}}, {14, {0xFF, 0x3F}}},
		QE_OPEN_FAILED},
	TargaDamage{"BeyondPixelLimit", "tga24_topdown.tga", {{12, {0xFF, 0xFF}}, {14, {0xFF, 0xFF}}},
		QE_OPEN_FAILED},
	// Bottom-up files are read whole when opened, top-down ones row by row.
	TargaDamage{"IndexBeyondMapTopDown", "tga8_badindex.tga", {}, QE_READ_FAILED},
	TargaDamage{"IndexBeyondMapBottomUp", "tga8_badindex.tga", {{17, {0}}}, QE_OPEN_FAILED},
	// A run packet whose pixel index lies beyond the map.
	TargaDamage{"RunIndexBeyondMap", "tga8_rle_mapped.tga", {{31, {9}}}, QE_READ_FAILED}),
	[](const ::testing::TestParamInfo<TargaDamage>& info) { return std::string(info.param.name); });

}  // namespace qe_targareader_test
