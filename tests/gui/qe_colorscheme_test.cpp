// tests/gui/qe_colorscheme_test.cpp
#include "gui/qe_colorscheme.h"

#include <gtest/gtest.h>

#include <string>

#include "core/qe_message.h"

namespace qe_colorscheme_test {

namespace {

// Checks the table of named colours and how it is read from and written to a settings message. The
// colours are globals such as WidgetOutline and BackCol, so the fixture resets them before and
// after its tests; a colour set by one test would otherwise still be set in the next. Reading is
// judged by the resulting colour, writing by the stored text and the number of entries.
class ColorScheme : public ::testing::Test {
protected:
	void SetUp() override { ResetColorScheme(); }
	void TearDown() override { ResetColorScheme(); }
};

struct ReadCase {
	const char* stored;		// value of "WidgetOutline"; null: absent
	rgb_color expected;
};

class ColorSchemeRead : public ColorScheme, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ColorSchemeRead, ClampsAndMakesOpaque)
{
	QE_Message settings;
	// The null row stores no key at all, so it shows that a missing entry leaves the default 26,
	// 53, 102.
	if (GetParam().stored != nullptr)
		settings.SetString("WidgetOutline", GetParam().stored);
	ReadColorScheme(settings);
	rgb_color expected = GetParam().expected;
	EXPECT_EQ(expected.r, WidgetOutline.r);
	EXPECT_EQ(expected.g, WidgetOutline.g);
	EXPECT_EQ(expected.b, WidgetOutline.b);
	// Alpha is compared with 255 itself: "1 2 3 4" stores alpha 4 and must still read back opaque.
	EXPECT_EQ(255, WidgetOutline.a);
}

INSTANTIATE_TEST_SUITE_P(Values, ColorSchemeRead, ::testing::Values(
	ReadCase{"300 -5 20 0", {255, 0, 20, 255}},
	ReadCase{"1 2 3 4", {1, 2, 3, 255}},
	ReadCase{nullptr, {26, 53, 102, 255}}));

TEST_F(ColorScheme, KeysRunInTableOrder)
{
	struct { int index; const char* key; } order[] = {
		{0, "BackCol"}, {5, "Text"}, {16, "TextHighlight"}, {17, "ButtonGradient1"},
		{18, "ButtonGradient2"}, {37, "SliderGradient2"}};
	for (const auto& entry : order)
		EXPECT_STREQ(entry.key, ColorSchemeEntry(entry.index).fKey);
	EXPECT_EQ(&DialogBackground, FindSchemeEntry("DialogBackground")->fColor);
	// The lookup respects case, so "backcol" does not find BackCol.
	EXPECT_EQ(nullptr, FindSchemeEntry("backcol"));
}

TEST_F(ColorScheme, EmptyStoreGetsNothing)
{
	QE_Message settings;
	WriteColorScheme(settings);
	EXPECT_EQ(0, settings.CountEntries());
}

TEST_F(ColorScheme, WritesEveryColourAsFourNumbers)
{
	QE_Message settings;
	// WriteColorScheme leaves an empty store empty, so an unrelated entry has to be there first;
	// it is the 1 in the count below.
	settings.SetBool("AutoNaming", false);
	BackCol = MakeColor(1, 2, 3, 255);
	WriteColorScheme(settings);
	EXPECT_EQ(1 + COLOR_SCHEME_COUNT, settings.CountEntries());
	struct { const char* key; const char* text; } expected[] = {
		{"BackCol", "1 2 3 255"}, {"ButtonGradient2", "223 232 237 255"},
		{"ToolTipBackground", "238 238 186 255"}, {"SliderGradient2", "104 155 184 255"}};
	for (const auto& entry : expected) {
		const char* text = nullptr;
		ASSERT_TRUE(settings.GetString(entry.key, text)) << entry.key;
		EXPECT_STREQ(entry.text, text);
	}
}

}	// namespace

}  // namespace qe_colorscheme_test
