#include "gui/widgets/qe_colorswatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/qe_message.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_colorswatch_test {

// Opening the picker needs a window and a modal loop: see
// tests/gui/qe_colorpicker_test.cpp.

namespace {

const int kMessage = 88;
const uint32_t kOutline = 0xFF1A3566u;		// WidgetOutline

class ColorSwatch : public WidgetFixture {
protected:
	// At (20, 10), so that the checkerboard is seen to follow the swatch,
	// not the layer.
	QE_ColorSwatch* AddSwatch(rgb_color color, bool withAlpha = true)
	{
		QE_ColorSwatch* swatch = Add(new QE_ColorSwatch(color, kMessage, withAlpha,
			FOLLOW_LEFT | FOLLOW_TOP), 20, 10);
		fLayer.Draw();
		return swatch;
	}

	// (x, y) of the swatch.
	uint32_t SwatchPixel(int x, int y) { return Pixel(20 + x, 10 + y); }
};

TEST_F(ColorSwatch, IsFortyEightByThirtyTwoAndBuffered)
{
	QE_ColorSwatch swatch(rgb_color{1, 2, 3, 4}, kMessage, true, 0);
	EXPECT_EQ(48, swatch.Size().x);
	EXPECT_EQ(32, swatch.Size().y);
	EXPECT_TRUE(swatch.IsBuffered());
	EXPECT_FALSE(swatch.LiveUpdates());
	EXPECT_EQ(4, swatch.Value().a);
}

TEST_F(ColorSwatch, WithoutAlphaEveryColourIsOpaque)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{10, 20, 30, 0}, false);
	EXPECT_EQ(ColorTo32(rgb_color{10, 20, 30, 255}), ColorTo32(swatch->Value()));
	swatch->SetValue(rgb_color{1, 2, 3, 7});
	EXPECT_EQ(255, swatch->Value().a);
	// Drawn opaque: a plain fill without the checkerboard.
	EXPECT_EQ(0xFF010203u, SwatchPixel(10, 10));
	EXPECT_EQ(0xFF010203u, SwatchPixel(18, 10));
}

// Half-transparent red over white is (255, 127, 127), over grey (191, 63, 63).
TEST_F(ColorSwatch, TranslucentColourShowsTheCheckerboard)
{
	AddSwatch(rgb_color{255, 0, 0, 128});
	uint32_t light = 0xFFFF7F7Fu;
	uint32_t dark = 0xFFBF3F3Fu;
	EXPECT_EQ(light, SwatchPixel(10, 10));	// row and column bit 3 alike
	EXPECT_EQ(dark, SwatchPixel(18, 10));
	EXPECT_EQ(dark, SwatchPixel(10, 18));
	EXPECT_EQ(light, SwatchPixel(18, 18));
	EXPECT_EQ(light, SwatchPixel(4, 4));
}

TEST_F(ColorSwatch, SetValueRedrawsAndSendsNothing)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{0, 0, 255, 255});
	EXPECT_EQ(0xFF0000FFu, SwatchPixel(24, 16));
	swatch->SetValue(rgb_color{0, 255, 0, 255});
	EXPECT_EQ(0xFF00FF00u, SwatchPixel(24, 16));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// The outline runs one pixel inside the shadow frame, at the top edge's
// middle, and only while enabled.
TEST_F(ColorSwatch, DisabledSwatchHasNoOutline)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{255, 255, 255, 255});
	EXPECT_TRUE(NearColor(kOutline, SwatchPixel(24, 1), 60));
	swatch->Enable(false);
	EXPECT_FALSE(NearColor(kOutline, SwatchPixel(24, 1), 60));
	EXPECT_EQ(0xFFFFFFFFu, SwatchPixel(24, 16));
}

struct ColorMessageCase {
	int what;
	const char* color;		// the "color" field; null for none
	uint32_t value;			// the swatch's colour afterwards, 0xAARRGGBB
	bool passedOn;
};

class ColorSwatchMessage : public ColorSwatch,
	public ::testing::WithParamInterface<ColorMessageCase> {};

TEST_P(ColorSwatchMessage, TakesItsOwnColourMessages)
{
	const ColorMessageCase& c = GetParam();
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{1, 2, 3, 255}, false);
	QE_Message message(c.what);
	if (c.color != nullptr)
		message.SetString("color", c.color);
	swatch->HandleMessage(message);
	EXPECT_EQ(c.value, ColorTo32(swatch->Value()));
	EXPECT_EQ(c.passedOn ? std::vector<int>{c.what} : std::vector<int>{}, fRoot->fReceived);
	EXPECT_EQ(c.value, SwatchPixel(24, 16));	// redrawn when taken
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorSwatchMessage, ::testing::Values(
	ColorMessageCase{kMessage, "10 20 30 40", 0xFF0A141Eu, true},	// alpha kept opaque
	ColorMessageCase{kMessage, nullptr, 0xFF010203u, false},		// stops here
	ColorMessageCase{kMessage + 1, "10 20 30 40", 0xFF010203u, true}));	// not its own

TEST_F(ColorSwatch, WithAlphaTakesTheMessagesAlpha)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{1, 2, 3, 255}, true);
	QE_Message message(kMessage);
	message.SetColor("color", rgb_color{10, 20, 30, 40});
	swatch->HandleMessage(message);
	EXPECT_EQ(40, swatch->Value().a);
}

}	// namespace

}  // namespace qe_colorswatch_test
