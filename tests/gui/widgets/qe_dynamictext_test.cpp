/*
 * Checks how a text label sizes itself, turns values into text, redraws and aligns. The tests read
 * back either the label's string or the horizontal extent of its ink on the fixture's layer, so
 * that no exact glyph shape is assumed.
 */
#include "gui/widgets/qe_dynamictext.h"

#include <functional>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_dynamictext_test {

namespace {

class DynamicText : public WidgetFixture {};

TEST_F(DynamicText, IsRaisedToItsMinimumWidth)
{
	QE_DynamicText narrow("12", 0, TEXT_ALIGN_LEFT, 3);
	QE_DynamicText wide("12", 90, TEXT_ALIGN_LEFT, 3);
	// A minimum of 0 leaves the text's own width plus 4; the minimum of 90 is larger than that and
	// wins.
	EXPECT_EQ(gRegularFont->StringWidth("12") + 4, narrow.Size().x);
	EXPECT_EQ(90, wide.Size().x);
	EXPECT_EQ(18, wide.Size().y);
	EXPECT_TRUE(wide.IsBuffered());
}

struct ValueCase {
	const char* name;
	std::function<void(QE_DynamicText&)> set;
	const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase; a failure then shows the case's name instead of its raw bytes.
void
PrintTo(const ValueCase& c, std::ostream* os)
{
	*os << c.name;
}

class DynamicTextValue : public DynamicText, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(DynamicTextValue, FormatsAndKeepsItsSize)
{
	const ValueCase& c = GetParam();
	QE_DynamicText* text = Add(new QE_DynamicText("0", 60, TEXT_ALIGN_LEFT, 3), 10, 10);
	fLayer.Draw();
	c.set(*text);
	EXPECT_STREQ(c.shown, text->Value());
	EXPECT_EQ(60, text->Size().x);
	EXPECT_EQ(18, text->Size().y);
}

// As a float, 2.675 is stored slightly too low, at about 2.67499995, so two decimals give 2.67 and
// not 2.68.
INSTANTIATE_TEST_SUITE_P(Values, DynamicTextValue, ::testing::Values(
	ValueCase{"float", [](QE_DynamicText& t) { t.SetValue(3.14159f); }, "3.14"},
	ValueCase{"float rounds", [](QE_DynamicText& t) { t.SetValue(2.675f); }, "2.67"},
	ValueCase{"negative int", [](QE_DynamicText& t) { t.SetValue(-7); }, "-7"},
	ValueCase{"text", [](QE_DynamicText& t) { t.SetValue("Done"); }, "Done"},
	ValueCase{"null text", [](QE_DynamicText& t) { t.SetValue(nullptr); }, ""}));

TEST_F(DynamicText, SetValueRedrawsOverTheOldText)
{
	QE_DynamicText* text = Add(new QE_DynamicText("888888", 80, TEXT_ALIGN_LEFT, 3), 10, 10);
	fLayer.Draw();
	// Has to be measured before SetValue, which redraws the same pixels by itself: no Draw follows
	// it here.
	Ink before = InkOf(*text);
	text->SetValue(1);
	Ink after = InkOf(*text);
	EXPECT_LT(after.last, before.last);	// the old digits are gone
	EXPECT_GE(after.first, 0);
}

struct AlignCase {
	int alignment;
	int firstMin;	// where the ink may start and end in a 120-pixel label
	int firstMax;
	int lastMin;
	int lastMax;
};

class DynamicTextAlignment : public DynamicText, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(DynamicTextAlignment, PlacesTheTextInTheBounds)
{
	const AlignCase& c = GetParam();
	QE_DynamicText* text = Add(new QE_DynamicText("Width", 120, c.alignment, 3), 20, 10);
	fLayer.Draw();
	Ink ink = InkOf(*text);
	// With 35 pixels of text in 120, centring starts the ink near (120 - 35) / 2 = 42 and ends it
	// near 77; right alignment starts it near 120 - 35 = 85.
	EXPECT_GE(ink.first, c.firstMin);
	EXPECT_LE(ink.first, c.firstMax);
	EXPECT_GE(ink.last, c.lastMin);
	EXPECT_LE(ink.last, c.lastMax);
}

// "Width" is about 35 pixels wide in the small regular font.
INSTANTIATE_TEST_SUITE_P(Codes, DynamicTextAlignment, ::testing::Values(
	AlignCase{TEXT_ALIGN_LEFT, 0, 3, 25, 45},
	AlignCase{TEXT_ALIGN_RIGHT, 70, 95, 114, 119},
	AlignCase{TEXT_ALIGN_CENTER, 35, 50, 70, 85}));

}	// namespace

}  // namespace qe_dynamictext_test
