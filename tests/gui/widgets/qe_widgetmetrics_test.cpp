#include "gui/widgets/qe_widgetmetrics.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "core/qe_fontlibrary.h"
#include "gui/qe_fonts.h"

namespace qe_widgetmetrics_test {

namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct MetricsCase {
	int ascent;
	int lineHeight;
	int buttonHeight;
	int scrollBarWidth;
	int boxRadius;
	int buttonRadius;
	int widgetRadius;
};

void
PrintTo(const MetricsCase& c, std::ostream* os)
{
	*os << "ascent " << c.ascent;
}

// The regular font is swapped for one of the wanted ascent: the small built-in
// font for 11, DejaVu Sans at the pixel size that gives the ascent otherwise.
class WidgetMetrics : public ::testing::TestWithParam<MetricsCase> {
protected:
	void SetUp() override
	{
		ASSERT_EQ(0, StartFontLibrary());
		fSaved = gRegularFont;
		int ascent = GetParam().ascent;
		if (ascent == 11) {
			fFont.reset(QE_Font::CreateBuiltIn(0));
		} else {
			fFont.reset(QE_Font::CreateFromFile(kDejaVuSans));
			ASSERT_NE(nullptr, fFont);
			for (int pixels = 8; pixels < 40 && fFont->Ascent() != ascent; pixels++)
				fFont->SetPixelSize(pixels);
		}
		ASSERT_NE(nullptr, fFont);
		ASSERT_EQ(ascent, fFont->Ascent());
		gRegularFont = fFont.get();
	}

	void TearDown() override
	{
		gRegularFont = fSaved;
		fFont.reset();
		EndFontLibrary();
	}

	QE_Font* fSaved = nullptr;
	std::unique_ptr<QE_Font> fFont;
};

TEST_P(WidgetMetrics, FollowTheRegularFontsAscent)
{
	const MetricsCase& c = GetParam();
	EXPECT_EQ(c.lineHeight, WidgetLineHeight());
	EXPECT_EQ(c.buttonHeight, ButtonHeight());
	EXPECT_EQ(c.scrollBarWidth, ScrollBarWidth());
	EXPECT_EQ(c.boxRadius, BoxCornerRadius());
	EXPECT_EQ(c.buttonRadius, ButtonCornerRadius());
	EXPECT_EQ(c.widgetRadius, WidgetCornerRadius());
}

// 14 x 18/11 = 22.9 rounds to 23; the button height and the scroll bar build
// on that rounded 23 (28.1 and 20.4), not on 22.9.
INSTANTIATE_TEST_SUITE_P(Ascents, WidgetMetrics, ::testing::Values(
	MetricsCase{11, 18, 22, 16, 6, 5, 3},
	MetricsCase{14, 23, 28, 20, 8, 6, 4}));

TEST(WidgetMetricsWithoutFonts, AreZero)
{
	QE_Font* saved = gRegularFont;
	gRegularFont = nullptr;
	EXPECT_EQ(0, WidgetLineHeight());
	EXPECT_EQ(0, ButtonHeight());
	EXPECT_EQ(0, WidgetCornerRadius());
	gRegularFont = saved;
}

}	// namespace

}  // namespace qe_widgetmetrics_test
