/*
 * Checks that a fixed label takes its size from the regular font and that it keeps its full
 * darkness when disabled, where a changing label turns grey.
 */
#include "gui/widgets/qe_statictext.h"

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "gui/widgets/qe_dynamictext.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_statictext_test {

namespace {

class StaticText : public WidgetFixture {};

TEST_F(StaticText, IsTextWidthPlusFourByALine)
{
	QE_StaticText text("Frame rate", TEXT_ALIGN_LEFT, 3);
	EXPECT_EQ(gRegularFont->StringWidth("Frame rate") + 4, text.Size().x);
	EXPECT_EQ(18, text.Size().y);
	EXPECT_FALSE(text.IsBuffered());
}

// Static text stays in Text when disabled; dynamic text turns DisabledText.
TEST_F(StaticText, StaysInTextColourWhenDisabledUnlikeDynamicText)
{
	QE_StaticText* fixed = Add(new QE_StaticText("Width", TEXT_ALIGN_LEFT, 3), 0, 0);
	QE_DynamicText* changing = Add(new QE_DynamicText("Width", 0, TEXT_ALIGN_LEFT, 3), 0, 30);
	fixed->Enable(false);
	changing->Enable(false);
	// The second view starts at y 30, clear of the 18 pixel high first one, so the ink of each can
	// be measured separately.
	fLayer.Draw();
	EXPECT_EQ(0, InkOf(*fixed).darkest);
	EXPECT_NEAR(160, InkOf(*changing).darkest, 2);	// DisabledText
}

}	// namespace

}  // namespace qe_statictext_test
