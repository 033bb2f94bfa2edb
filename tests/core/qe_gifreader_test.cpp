// tests/core/qe_gifreader_test.cpp
#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "tests/support/image_files.h"

namespace qe_gifreader_test {

static const Rgba kBlack{0, 0, 0, 255};
static const Rgba kRed{255, 0, 0, 255};
static const Rgba kGreen{0, 255, 0, 255};
static const Rgba kBlue{0, 0, 255, 255};

// Every pixel of a width x height image, one red pixel first and the rest
// colour-map entry 0 (1, 2, 3): what the image holds when its data end after
// that pixel.
static std::vector<PixelCheck>
RedThenEntryZero(int width, int height, bool red)
{
	std::vector<PixelCheck> pixels;
	for (int y = 0; y < height; y++)
		for (int x = 0; x < width; x++)
			pixels.push_back({x, y, red && x == 0 && y == 0 ? kRed : Rgba{1, 2, 3, 255}});
	return pixels;
}

// Display row n of the interlaced fixture has colour (16n, 255 - 16n, n).
static std::vector<PixelCheck>
InterlacedRows()
{
	std::vector<PixelCheck> rows;
	for (int n = 0; n < 10; n++)
		rows.push_back({1, n, {16 * n, 255 - 16 * n, n, 255}});
	return rows;
}

class GifRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GifRead, DecodesTheFirstImage)
{
	ExpectFixtureReads(GetParam(), ImageFixture(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GifRead, ::testing::Values(
	// Pixel (x, y) is map index (x + y) mod 4: black, red, green, blue.
	ReadCase{"gif_plain.gif", 4, 3, {{0, 0, kBlack}, {1, 0, kRed}, {3, 0, kBlue},
		{0, 2, kGreen}, {3, 2, kRed}}},
	// Runs of 20 red, 7 green, 5 red and 8 blue pixels in rows of 8: string codes.
	ReadCase{"gif_runs.gif", 8, 5, {{0, 0, kRed}, {3, 2, kRed}, {4, 2, kGreen},
		{2, 3, kGreen}, {3, 3, kRed}, {7, 3, kRed}, {0, 4, kBlue}, {7, 4, kBlue}}},
	// The local map, index i = global colour 3 - i, replaces the global one.
	ReadCase{"gif_localmap.gif", 4, 3, {{0, 0, kBlue}, {1, 0, kGreen}, {3, 0, kBlack}}},
	ReadCase{"gif_interlaced.gif", 2, 10, InterlacedRows()},
	// Data end after 6 of 16 pixels: full size, the rest map entry 0 (1, 2, 3).
	ReadCase{"gif_truncated.gif", 4, 4, {{0, 0, kBlue}, {1, 1, kBlue}, {2, 1, {1, 2, 3, 255}},
		{3, 3, {1, 2, 3, 255}}}},
	// Codes of blue follow the end code, two of them already in the bit buffer
	// when the end code is read: none of them is a pixel.
	ReadCase{"gif_after_end.gif", 4, 2, RedThenEntryZero(4, 2, true)},
	// The same after an end code that directly follows the clear code.
	ReadCase{"gif_clear_end.gif", 4, 2, RedThenEntryZero(4, 2, false)}));

struct GifVariant {
	const char* name;
	std::vector<BytePatch> patches;
	int status;
};

static void
PrintTo(const GifVariant& c, std::ostream* out)
{
	*out << c.name;
}

class GifHeader : public ::testing::TestWithParam<GifVariant> {};

TEST_P(GifHeader, RefusesOnlyWhatCannotBeRead)
{
	const GifVariant& c = GetParam();
	std::string path = PatchedCopy(ImageFixture("gif_plain.gif"), c.patches, ScratchPath("v.gif"));
	QE_PixelBuffer buffer;
	EXPECT_EQ(c.status, LoadImage(QE_Path(path.c_str()), &buffer, 0));
}

// gif_plain.gif: 0 signature, 6 screen descriptor, 13 map of 4 colours, 25 the
// graphic control extension, 33 "," and the image descriptor (width at 38,
// height at 40, flags 42), 43 the code size.
INSTANTIATE_TEST_SUITE_P(Variants, GifHeader, ::testing::Values(
	GifVariant{"Plain", {}, QE_OK},
	GifVariant{"NoSignature", {{0, {'G', 'I', 'X'}}}, QE_OPEN_FAILED},
	GifVariant{"OtherVersion", {{3, {'9', '0', 'b'}}}, QE_OK},
	GifVariant{"OddAspect", {{12, {7}}}, QE_OK},
	GifVariant{"StrayByteBeforeImage", {{25, {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'}}}, QE_OK},
	GifVariant{"TrailerBeforeImage", {{25, {';'}}}, QE_OPEN_FAILED},
	GifVariant{"CodeSize1", {{43, {1}}}, QE_OPEN_FAILED},
	GifVariant{"CodeSize12", {{43, {12}}}, QE_OPEN_FAILED},
	GifVariant{"ZeroWidth", {{38, {0, 0}}}, QE_OPEN_FAILED},
	GifVariant{"ZeroHeight", {{40, {0, 0}}}, QE_OPEN_FAILED},
	GifVariant{"BeyondPixelLimit", {{38, {0xFF, 0xFF}}, {40, {0xFF, 0xFF}}}, QE_OPEN_FAILED},
	// A local map the file does not hold: it ends inside the map.
	GifVariant{"LocalMapCut", {{42, {0x87}}}, QE_OPEN_FAILED}),
	[](const ::testing::TestParamInfo<GifVariant>& info) { return std::string(info.param.name); });

// A GIF of the given size, 4-colour global map (black, red, green, blue), with
// data as the sub-blocks of the image.
static std::vector<uint8_t>
GifWithData(int width, int height, const std::vector<uint8_t>& data, uint8_t codeSize = 2)
{
	std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 1, 0, 0x81, 0, 0,
		0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
		',', 0, 0, 0, 0, uint8_t(width), 0, uint8_t(height), 0, 0, codeSize};
	for (uint8_t byte : data)
		gif.push_back(byte);
	gif.push_back(';');
	return gif;
}

TEST(GifLzw, DamagedCodesNeverFailTheRead)
{
	// Codes of 3 bits: clear (4), literal 1, then 7, beyond the next free entry 6,
	// then the end code (5). Packed least significant bit first.
	uint32_t bits = 4 | 1 << 3 | 7 << 6 | 5 << 9;
	std::vector<uint8_t> data = {2, uint8_t(bits), uint8_t(bits >> 8), 0};
	std::string path = ScratchPath("damaged.gif");
	ASSERT_TRUE(WriteFileBytes(path, GifWithData(6, 2, data)));
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &buffer, 0));
	EXPECT_EQ(6, buffer.Width());
	EXPECT_EQ(2, buffer.Height());
	EXPECT_EQ(kRed, PixelAt(buffer, 0, 0));
	// After the end code every pixel is map entry 0.
	EXPECT_EQ(kBlack, PixelAt(buffer, 5, 1));
}

TEST(GifLzw, EndCodeFirstGivesEntryZeroEverywhere)
{
	// Clear then end: the image has no data at all.
	uint32_t bits = 4 | 5 << 3;
	std::vector<uint8_t> data = {1, uint8_t(bits), 0};
	std::string path = ScratchPath("empty.gif");
	ASSERT_TRUE(WriteFileBytes(path, GifWithData(3, 3, data)));
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &buffer, 0));
	EXPECT_EQ(kBlack, PixelAt(buffer, 0, 0));
	EXPECT_EQ(kBlack, PixelAt(buffer, 2, 2));
}

TEST(GifLzw, WideRawCodesStayInsideTheColourMap)
{
	// Code size 11: raw codes up to 2047 lie beyond the 256-entry map and are
	// taken as index 0. Codes of 12 bits: clear (2048), raw 1, raw 1500, end 2049.
	uint64_t bits = uint64_t(2048) | uint64_t(1) << 12 | uint64_t(1500) << 24
		| uint64_t(2049) << 36;
	std::vector<uint8_t> data = {6};
	for (int i = 0; i < 6; i++)
		data.push_back(uint8_t(bits >> (8 * i)));
	data.push_back(0);
	std::vector<uint8_t> gif = GifWithData(2, 1, data, 11);
	std::string path = ScratchPath("wide.gif");
	ASSERT_TRUE(WriteFileBytes(path, gif));
	QE_PixelBuffer buffer;
	ASSERT_EQ(QE_OK, LoadImage(QE_Path(path.c_str()), &buffer, 0));
	EXPECT_EQ(kRed, PixelAt(buffer, 0, 0));
	EXPECT_EQ(kBlack, PixelAt(buffer, 1, 0));
}

}  // namespace qe_gifreader_test
