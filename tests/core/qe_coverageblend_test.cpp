// tests/core/qe_coverageblend_test.cpp: the vector row blend of the
// anti-aliased fill gives the scalar blend's bytes, and writes no pixel past
// the row.
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_coverageblend.h"

namespace qe_coverageblend_test {

TEST(CoverageBlendRow, VectorFormMatchesTheScalarFormOnSeededRows)
{
	std::mt19937 random(7301u);
	const uint8_t alphas[] = {0, 1, 127, 200, 254, 255};
	const int kGuard = 8;	// bytes after the row that must stay as they were
	for (uint8_t alpha : alphas) {
		for (int count = 0; count <= 21; count++) {
			for (int start = 0; start < 4; start++) {	// unaligned starts too
				rgb_color color{uint8_t(random()), uint8_t(random()), uint8_t(random()), alpha};
				std::vector<uint8_t> covers(size_t(start + count));
				for (uint8_t& c : covers) {
					// Whole and empty coverage take paths of their own.
					uint32_t pick = random() % 4;
					c = pick == 0 ? 0 : pick == 1 ? 255 : uint8_t(random());
				}
				std::vector<uint8_t> scalar(size_t(start + count) * 4 + kGuard);
				for (uint8_t& byte : scalar)
					byte = uint8_t(random());
				std::vector<uint8_t> vector = scalar;
				BlendCoverageRowScalar(scalar.data() + start * 4, covers.data() + start, count,
					color);
				BlendCoverageRowVector(vector.data() + start * 4, covers.data() + start, count,
					color);
				ASSERT_EQ(scalar, vector) << "alpha " << int(alpha) << ", " << count
					<< " pixels from " << start;
			}
		}
	}
}

TEST(CoverageBlendRow, WholeCoverageOfAnOpaqueColourStoresItAndNoCoverageLeavesThePixel)
{
	const rgb_color color{10, 20, 30, 255};
	const uint8_t covers[6] = {255, 255, 0, 255, 255, 128};
	uint8_t pixels[24];
	for (int i = 0; i < 24; i++)
		pixels[i] = uint8_t(100 + i);
	BlendCoverageRowVector(pixels, covers, 6, color);
	const uint8_t colour[4] = {30, 20, 10, 255};	// memory order
	for (int p : {0, 1, 3, 4}) {
		for (int i = 0; i < 4; i++)
			EXPECT_EQ(colour[i], pixels[p * 4 + i]) << "pixel " << p;
	}
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(uint8_t(108 + i), pixels[8 + i]);
	// Half coverage: (30 - 120) x 32640 + 120 x 65536, shifted down 16.
	EXPECT_EQ(75, pixels[20]);
}

}  // namespace qe_coverageblend_test
