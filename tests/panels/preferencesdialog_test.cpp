/*
 * Checks how six chosen GUI colours spread over the toolkit's colour scheme, and how the
 * preferences dialog loads, previews, stores or drops its values. Colours, preferences and fonts
 * are shared global state, so the fixture sets them up afresh for its tests and clears them
 * afterwards. A dialog test calls Open to fill the widgets from the stored values, edits widgets
 * or dispatches messages, and ends with Close. GUI colours act on the live scheme while the dialog
 * is still open; options and editor colours wait for OK.
 */
#include "panels/dialogs/preferencesdialog.h"

#include <memory>

#include <gtest/gtest.h>

#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_startup.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "lib_vanu/vanu_prefs.h"

namespace vanu_preferencesdialog_test {
namespace {

// Alpha takes part too, so colours that differ only in opacity are not the same.
bool
Same(const rgb_color& a, const rgb_color& b)
{
	return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

::testing::AssertionResult
SchemeIsBuiltIn()
{
	// Stops at the first entry that differs, so a failure names one key even if several are wrong.
	for (int i = 0; i < COLOR_SCHEME_COUNT; i++) {
		const QE_SchemeEntry& entry = ColorSchemeEntry(i);
		if (!Same(*entry.fColor, entry.fBuiltIn))
			return ::testing::AssertionFailure() << entry.fKey << " differs";
	}
	return ::testing::AssertionSuccess();
}

class PreferencesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		ResetPreferences();
	}

	void TearDown() override
	{
		// The dialog goes first, so that no widget is left when the fonts are deleted.
		fDialog.reset();
		ResetColorScheme();
		ResetPreferences();
		DeleteToolkitFonts();
	}

	PreferencesDialog* Open()
	{
		// A second Open in one test destroys the previous dialog, so a pointer from the earlier
		// call must not be used any more.
		fDialog.reset(new PreferencesDialog(nullptr));
		fDialog->CreateWidgets();
		fDialog->TransferValues(false);
		return fDialog.get();
	}

	// What the modal host does at the end.
	void Close(int result)
	{
		// Cancel skips the storing, which leaves it to Finished alone to take back previewed
		// colours.
		if (result == MSG_OK)
			fDialog->TransferValues(true);
		fDialog->Finished(result);
	}

	std::unique_ptr<PreferencesDialog> fDialog;
};

TEST(DeriveColorScheme, FactorsClampAndLeaveTheUntouchedEntries)
{
	ResetColorScheme();
	// Copies, not references, so that they still hold the old values after the derivation.
	rgb_color backCol = BackCol;
	rgb_color menu = MenuBackground;
	DeriveColorScheme(GuiColorChoice{{200, 100, 40, 255}, {20, 40, 60, 255},
		{180, 200, 240, 255}, {1, 2, 3, 255}, {4, 5, 6, 255}, {255, 255, 255, 255}});
	// The expected numbers are cut to whole values and clamped at 255 between steps. Blue in
	// ScrollGradient1 shows it: 240 x 1.15 = 276 becomes 255 in ButtonGradient1, and 0.9 of that
	// gives 229, not 248. WidgetShadow is the mean of the second and third colours, (20 + 180) / 2
	// = 100, and WidgetHighlight is their sum.
	const struct {
		const rgb_color& entry;
		rgb_color expected;
	} cases[] = {
		{DialogBackground, {200, 100, 40, 255}},
		{AlertGradient1, {200, 100, 40, 255}},
		{ToolTipBackground, {250, 125, 50, 255}},
		{TextBackground, {255, 150, 60, 255}},		// red clamped
		{DisabledTextBackground, {180, 90, 36, 255}},
		{AlertGradient2, {180, 90, 36, 255}},
		{TabBackground, {190, 95, 38, 255}},
		{WidgetShadow, {100, 120, 150, 255}},
		{WidgetHighlight, {200, 240, 255, 255}},
		{ButtonGradient1, {207, 230, 255, 255}},
		{ButtonGradient2, {162, 180, 216, 255}},
		{BoxOutline, {60, 120, 180, 255}},
		{TabGradient2, {135, 150, 180, 255}},
		{ScrollGradient1, {186, 207, 229, 255}},
		{ScrollGradient2, {145, 162, 194, 255}},
		{SliderGradient2, {126, 140, 168, 255}},
		{ProgressGradient1, {225, 250, 255, 255}},
		{ProgressBackground1, {180, 200, 240, 255}},
		{ProgressBackground2, {255, 200, 240, 255}},
		{Text, {1, 2, 3, 255}},
		{DisabledText, {4, 5, 6, 255}},
		{HighlightedText, {0, 0, 0, 255}},	// white: the inverse, halved
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << int(c.expected.r) << " " << int(c.expected.g) << " "
			<< int(c.expected.b));
		EXPECT_EQ(c.expected.r, c.entry.r);
		EXPECT_EQ(c.expected.g, c.entry.g);
		EXPECT_EQ(c.expected.b, c.entry.b);
		EXPECT_EQ(c.expected.a, c.entry.a);
	}
	EXPECT_TRUE(Same(backCol, BackCol));
	EXPECT_TRUE(Same(menu, MenuBackground));
	ResetColorScheme();
}

TEST(DeriveColorScheme, HighlightedTextIsTheInverseHalvedOrDoubled)
{
	// For a highlight of 200 the inverse is 55, which is darker, so it is halved to 27. For 100
	// the inverse is 155, which is brighter, so it is doubled to 310 and clamped to 255.
	const struct {
		rgb_color highlight;
		rgb_color expected;
	} cases[] = {
		{{255, 255, 255, 255}, {0, 0, 0, 255}},
		{{0, 0, 0, 255}, {255, 255, 255, 255}},			// doubled and clamped
		{{200, 200, 200, 255}, {27, 27, 27, 255}},		// longer than its inverse: halved
		{{40, 60, 80, 128}, {255, 255, 255, 255}},		// opaque whatever the highlight
		{{100, 100, 100, 255}, {255, 255, 255, 255}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(int(c.highlight.r));
		rgb_color grey{128, 128, 128, 255};
		DeriveColorScheme(GuiColorChoice{grey, grey, grey, grey, grey, c.highlight});
		EXPECT_TRUE(Same(c.expected, HighlightedText)) << int(HighlightedText.r) << " "
			<< int(HighlightedText.a);
	}
	ResetColorScheme();
}

TEST_F(PreferencesTest, OkStoresTheOptionsAndEditorColours)
{
	ShellPreferences().fZoomBox = true;
	VanuPreferences().fColSel = rgb_color{1, 2, 3, 255};
	PreferencesDialog* d = Open();
	EXPECT_TRUE(d->OptionBox(4)->Value());	// "Zoom with drag box"
	EXPECT_TRUE(Same(rgb_color{1, 2, 3, 255}, d->EditorSwatch(2)->Value()));
	// The GUI swatches load from the live scheme, not from the preferences.
	EXPECT_TRUE(Same(WidgetFill, d->GuiSwatch(2)->Value()));
	EXPECT_FALSE(d->LargeFontsBox()->Value());

	d->OptionBox(4)->SetValue(false);
	d->OptionBox(8)->SetValue(true);	// "Disable custom tool cursors"
	d->OptionBox(0)->SetValue(true);
	d->EditorSwatch(5)->SetValue(rgb_color{9, 8, 7, 255});
	Close(MSG_OK);
	EXPECT_FALSE(ShellPreferences().fZoomBox);
	EXPECT_TRUE(gCursorsDisabled);
	EXPECT_TRUE(VanuPreferences().fAutoLockKeys);
	EXPECT_TRUE(Same(rgb_color{9, 8, 7, 255}, VanuPreferences().fColLine));
	// This is a global of its own, so the test puts it back by hand for the tests that follow.
	gCursorsDisabled = false;
}

TEST_F(PreferencesTest, CancelLeavesThePreferencesAndRestoresEveryDerivedColour)
{
	PreferencesDialog* d = Open();
	d->OptionBox(5)->SetValue(true);
	d->GuiSwatch(2)->SetValue(rgb_color{10, 200, 30, 255});	// widget fill
	// Applies the swatches to the live scheme at once, before any OK; the checks below rely on
	// that preview being visible.
	d->Dispatch(PREFS_MSG_GUI_CHANGED);
	EXPECT_TRUE(Same(rgb_color{10, 200, 30, 255}, WidgetFill));
	EXPECT_FALSE(SchemeIsBuiltIn());
	Close(MSG_CANCEL);
	EXPECT_TRUE(SchemeIsBuiltIn());
	EXPECT_FALSE(ShellPreferences().fMarkZero);
}

TEST_F(PreferencesTest, GuiResetThenOkKeepsTheBuiltInScheme)
{
	TextHighlight = rgb_color{1, 1, 1, 255};
	// An entry that is normally derived is spoiled as well, so the reset has to restore the whole
	// scheme and not just the colours with a swatch.
	ButtonGradient1 = rgb_color{2, 2, 2, 255};
	PreferencesDialog* d = Open();
	EXPECT_TRUE(Same(rgb_color{1, 1, 1, 255}, d->GuiSwatch(5)->Value()));
	d->Dispatch(PREFS_MSG_GUI_RESET);
	EXPECT_TRUE(SchemeIsBuiltIn());
	EXPECT_TRUE(Same(TextHighlight, d->GuiSwatch(5)->Value()));
	Close(MSG_OK);
	EXPECT_TRUE(SchemeIsBuiltIn());
}

TEST_F(PreferencesTest, EditorResetChangesOnlyTheSwatchesUntilOk)
{
	VanuPrefs& prefs = VanuPreferences();
	prefs.fColBack = rgb_color{1, 1, 1, 255};
	prefs.fColFill = rgb_color{2, 2, 2, 255};
	PreferencesDialog* d = Open();
	d->Dispatch(PREFS_MSG_EDITOR_RESET);
	const rgb_color builtIn[PREFS_EDITOR_COLORS] = {{240, 240, 240, 255}, {51, 102, 102, 255},
		{255, 0, 0, 255}, {203, 152, 152, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};
	for (int i = 0; i < PREFS_EDITOR_COLORS; i++)
		EXPECT_TRUE(Same(builtIn[i], d->EditorSwatch(i)->Value())) << i;
	Close(MSG_CANCEL);
	EXPECT_TRUE(Same(rgb_color{1, 1, 1, 255}, prefs.fColBack));
	EXPECT_TRUE(Same(rgb_color{2, 2, 2, 255}, prefs.fColFill));

	// The cancelled reset left the stored colours at their odd values, so this second round proves
	// that OK is what writes the built-in ones.
	d = Open();
	d->Dispatch(PREFS_MSG_EDITOR_RESET);
	Close(MSG_OK);
	EXPECT_TRUE(Same(builtIn[0], prefs.fColBack));
}

TEST_F(PreferencesTest, LargeFontsLiveInTheUserSettings)
{
	// The user settings belong to the application object, so this test needs one. It is a local,
	// destroyed before TearDown deletes the last dialog.
	QE_App app("Vanu", "1", false);
	PreferencesDialog* d = Open();
	EXPECT_FALSE(d->LargeFontsBox()->Value());	// absent
	d->LargeFontsBox()->SetValue(true);
	Close(MSG_OK);
	bool large = false;
	ASSERT_TRUE(app.UserSettings().GetBool("UseLargeFonts", large));
	EXPECT_TRUE(large);
	d = Open();
	EXPECT_TRUE(d->LargeFontsBox()->Value());
	d->LargeFontsBox()->SetValue(false);
	Close(MSG_CANCEL);
	ASSERT_TRUE(app.UserSettings().GetBool("UseLargeFonts", large));
	EXPECT_TRUE(large);
}

}	// namespace
}	// namespace vanu_preferencesdialog_test
