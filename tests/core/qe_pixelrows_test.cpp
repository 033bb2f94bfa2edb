// tests/core/qe_pixelrows_test.cpp: the vector row passes beneath PNG writing
// (un-premultiplying, the red-blue swap) against their scalar forms.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_bitmapinfo.h"

namespace vanu_pixelrows_test {
namespace {

// Pixels whose alphas come in runs of 0, of 255 and of anything, as a
// renderer leaves them, so that whole groups of four take the vector
// shortcut as well as mixed groups the table path.
void
FillRuns(std::mt19937& random, uint8_t* pixels, int count)
{
	int run = 0;
	uint32_t kind = 0;
	for (int i = 0; i < count; i++, pixels += 4) {
		if (run == 0) {
			run = 1 + int(random() % 9);
			kind = random() % 4;
		}
		run--;
		uint32_t word = random();
		uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : word >> 24;
		word = alpha << 24 | (word & 0x00FFFFFFu);
		std::memcpy(pixels, &word, 4);
	}
}

// Lengths across the four-pixel groups and every start alignment.
const int kLongest = 67;
const int kPadding = 3;

TEST(PixelRowsUnpremultiply, VectorRowMatchesTheTableAtEveryLengthAndAlignment)
{
	BuildBlendTables();
	std::mt19937 random(20261216);
	std::vector<uint8_t> row(4 * kLongest + kPadding);
	for (int count = 0; count <= kLongest; count++) {
		for (int shift = 0; shift <= kPadding; shift++) {
			FillRuns(random, row.data(), kLongest);
			std::vector<uint8_t> expected = row;
			UnpremultiplyRowTable(expected.data() + shift, count);
			UnpremultiplyRow(row.data() + shift, count);
			ASSERT_EQ(expected, row) << "count " << count << " shift " << shift;
		}
	}
}

TEST(PixelRowsUnpremultiply, EveryAlphaAndChannelPairMatchesTheTable)
{
	// All 65,536 (alpha, channel) pairs, each in the three colour channels.
	BuildBlendTables();
	std::vector<uint8_t> row(4 * 65536);
	for (int i = 0; i < 65536; i++) {
		uint8_t c = uint8_t(i & 0xFF);
		uint8_t bytes[4] = {c, uint8_t(255 - c), uint8_t(c ^ 0x5A), uint8_t(i >> 8)};
		std::memcpy(&row[size_t(i) * 4], bytes, 4);
	}
	std::vector<uint8_t> expected = row;
	UnpremultiplyRowTable(expected.data(), 65536);
	UnpremultiplyRow(row.data(), 65536);
	EXPECT_EQ(expected, row);
	// Opaque and transparent pixels are left as they were.
	EXPECT_EQ(0xFF, expected[size_t(0xFF00 | 7) * 4 + 3]);
	EXPECT_EQ(7, expected[size_t(0xFF00 | 7) * 4]);
	EXPECT_EQ(7, expected[size_t(7) * 4]);
}

TEST(PixelRowsUnpremultiply, BitmapFollowsRowBytes)
{
	// Two rows with a gap between them that must stay untouched.
	BuildBlendTables();
	uint8_t bytes[2 * 12] = {};
	const uint8_t half[4] = {20, 40, 64, 128};
	for (int p = 0; p < 2; p++) {
		std::memcpy(bytes + p * 4, half, 4);
		std::memcpy(bytes + 12 + p * 4, half, 4);
	}
	bytes[8] = 77;
	QE_BitmapInfo info{};
	info.fData = bytes;
	info.fWidth = 2;
	info.fHeight = 2;
	info.fRowBytes = 12;
	info.fDepth = 32;
	info.fBytesPerPixel = 4;
	UnpremultiplyBitmap(&info);
	const uint8_t straight[4] = {39, 79, 127, 128};
	EXPECT_EQ(0, std::memcmp(bytes + 4, straight, 4));
	EXPECT_EQ(0, std::memcmp(bytes + 16, straight, 4));
	EXPECT_EQ(77, bytes[8]);
}

TEST(PixelRowsSwap, VectorRowMatchesScalarAtEveryLengthAndAlignment)
{
	std::mt19937 random(7);
	std::vector<uint8_t> from(4 * kLongest + kPadding);
	for (int count = 0; count <= kLongest; count++) {
		for (int shift = 0; shift <= kPadding; shift++) {
			FillRuns(random, from.data(), kLongest);
			std::vector<uint8_t> expected(from.size(), 0xEE);
			std::vector<uint8_t> to(from.size(), 0xEE);
			SwapRedBlueRowScalar(from.data() + shift, expected.data() + kPadding - shift, count);
			SwapRedBlueRow(from.data() + shift, to.data() + kPadding - shift, count);
			ASSERT_EQ(expected, to) << "count " << count << " shift " << shift;
		}
	}
}

TEST(PixelRowsSwap, ExchangesFirstAndThirdBytesInPlaceToo)
{
	std::vector<uint8_t> row;
	for (int i = 0; i < 7 * 4; i++)
		row.push_back(uint8_t(i));
	std::vector<uint8_t> expected;
	for (int p = 0; p < 7; p++) {
		const uint8_t* in = &row[size_t(p) * 4];
		expected.insert(expected.end(), {in[2], in[1], in[0], in[3]});
	}
	std::vector<uint8_t> copy(row.size());
	SwapRedBlueRowScalar(row.data(), copy.data(), 7);
	EXPECT_EQ(expected, copy);
	SwapRedBlueRow(row.data(), row.data(), 7);
	EXPECT_EQ(expected, row);
}

}	// namespace
}	// namespace vanu_pixelrows_test
