/*
 * Checks that an image widget takes its size from the picture, blends it over the background by
 * its alpha, and copes with having neither picture nor tooltip.
 */
#include "gui/widgets/qe_imagewidget.h"

#include <gtest/gtest.h>

#include "core/qe_pixelbuffer.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_imagewidget_test {

namespace {

class ImageWidget : public WidgetFixture {};

// Left half opaque blue, right half transparent.
TEST_F(ImageWidget, TakesThePicturesSizeAndCompositesIt)
{
	QE_PixelBuffer picture;
	ASSERT_EQ(0, picture.Allocate(20, 10, 32));
	for (int y = 0; y < 10; y++) {
		for (int x = 0; x < 20; x++) {
			uint8_t* p = picture.PixelAddress(x, y);
			// The bytes run blue, green, red, alpha, so this one becomes the lowest byte of the
			// 0xAARRGGBB value read back below.
			p[0] = 255;
			p[1] = 0;
			p[2] = 0;
			p[3] = x < 10 ? 255 : 0;
		}
	}
	QE_ImageWidget* image = Add(new QE_ImageWidget(picture.Bitmap(), "A picture", 3), 5, 5);
	EXPECT_EQ(20, image->Size().x);
	EXPECT_EQ(10, image->Size().y);
	EXPECT_STREQ("A picture", image->ToolTipText());
	fLayer.Draw();
	EXPECT_EQ(0xFF0000FFu, Pixel(5, 5));
	// This is picture pixel (9, 9), in the last opaque column; layer column 15 is picture column
	// 10, the first clear one.
	EXPECT_EQ(0xFF0000FFu, Pixel(14, 14));
	EXPECT_EQ(0xFFD8D8D8u, Pixel(15, 5));	// BackCol through the clear half
}

TEST_F(ImageWidget, WithoutTooltipOrPictureDrawsNothing)
{
	QE_ImageWidget* image = Add(new QE_ImageWidget(nullptr, nullptr, 3), 0, 0);
	EXPECT_STREQ("", image->ToolTipText());
	fLayer.Draw();
	EXPECT_EQ(0xFFD8D8D8u, Pixel(3, 3));
}

}	// namespace

}  // namespace qe_imagewidget_test
