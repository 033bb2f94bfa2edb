// tests/app/vanu_toolcursors_test.cpp
#include "app/vanu_toolcursors.h"

#include <gtest/gtest.h>

namespace vanu_toolcursors_test {

namespace {

class ToolCursorImages : public ::testing::TestWithParam<int> {};

// Opaque pixels are black or white only, and every black pixel's neighbours
// are black or white: the one-pixel white outline closes each shape.
TEST_P(ToolCursorImages, BlackShapesWithAWhiteOutline)
{
	const uint32_t* image = ToolCursorImage(GetParam());
	ASSERT_NE(nullptr, image);
	int black = 0;
	for (int y = 0; y < 16; y++) {
		for (int x = 0; x < 16; x++) {
			uint32_t pixel = image[y * 16 + x];
			ASSERT_TRUE(pixel == 0 || pixel == 0xFF000000 || pixel == 0xFFFFFFFF)
				<< x << "," << y;
			if (pixel != 0xFF000000)
				continue;
			black++;
			for (int dy = -1; dy <= 1; dy++) {
				for (int dx = -1; dx <= 1; dx++) {
					int nx = x + dx, ny = y + dy;
					ASSERT_TRUE(nx >= 0 && ny >= 0 && nx < 16 && ny < 16);
					EXPECT_NE(0u, image[ny * 16 + nx] >> 24) << nx << "," << ny;
				}
			}
		}
	}
	EXPECT_GT(black, 8);
}

INSTANTIATE_TEST_SUITE_P(Cursors, ToolCursorImages, ::testing::Range(0, int(TOOL_CURSOR_COUNT)));

TEST(ToolCursorImage, CrossHasAnEmptyCentreAndOtherIndexesHaveNone)
{
	EXPECT_EQ(0u, ToolCursorImage(TOOL_CURSOR_CROSS)[7 * 16 + 7]);
	EXPECT_EQ(0xFF000000u, ToolCursorImage(TOOL_CURSOR_MOVE)[7 * 16 + 7]);
	EXPECT_EQ(nullptr, ToolCursorImage(-1));
	EXPECT_EQ(nullptr, ToolCursorImage(TOOL_CURSOR_COUNT));
}

}	// namespace

}  // namespace vanu_toolcursors_test
