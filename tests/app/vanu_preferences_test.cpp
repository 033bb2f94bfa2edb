// tests/app/vanu_preferences_test.cpp
#include "app/vanu_preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/qe_message.h"
#include "gui/qe_startup.h"
#include "lib_vanu/vanu_prefs.h"

namespace vanu_preferences_test {

namespace {

class Preferences : public ::testing::Test {
protected:
	void SetUp() override { ResetPreferences(); }
	void TearDown() override { ResetPreferences(); }
};

struct QualityCase { const char* stored; int used; };

class QualityFlagsRule : public Preferences, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityFlagsRule, ClearsFastBufferAntialiasingBrushesAndSetsCurvesFillsImages)
{
	QE_Message settings;
	if (GetParam().stored != nullptr)
		settings.SetString("QualityFlags", GetParam().stored);
	ReadPreferences(settings);
	EXPECT_EQ(GetParam().used, VanuPreferences().fQualityFlags);
}

INSTANTIATE_TEST_SUITE_P(Stored, QualityFlagsRule, ::testing::Values(
	QualityCase{"0", 22}, QualityCase{"1023", 254}, QualityCase{"94", 94},
	QualityCase{"769", 22},		// 0x301: only the cleared bits
	QualityCase{"8", 30},		// outlines kept
	QualityCase{nullptr, 94}, QualityCase{"many", 94}));

// Every key with the text of its default, in the order they are written.
const char* const kDefaults[PREFERENCE_COUNT][2] = {
	{"VanuColBack", "240 240 240 255"}, {"VanuColObj", "51 102 102 255"},
	{"VanuColSel", "255 0 0 255"}, {"VanuColInac", "203 152 152 255"},
	{"VanuColFill", "255 255 255 255"}, {"VanuColLine", "0 0 0 255"},
	{"QualityFlags", "94"}, {"PreferredFormat", "0"}, {"AutoLockKeys", "TRUE"},
	{"ScaleCompensation", "TRUE"}, {"GapFilling", "FALSE"}, {"ConstructionCurves", "FALSE"},
	{"AutoNaming", "FALSE"}, {"ZoomBox", "FALSE"}, {"MarkZero", "FALSE"},
	{"DisableAudioFeedback", "FALSE"}, {"SMPTE", "FALSE"}, {"DegreesInTimeline", "FALSE"},
	{"DisableCursors", "FALSE"}, {"InsertTextFont", "0"}, {"InsertTextText", "Text"},
	{"InsertTextOneFill", "TRUE"}, {"InsertText_CenterH", "TRUE"}, {"DefaultInterp", "1"},
	{"ProjWidth", "320"}, {"ProjHeight", "240"}, {"ProjFPS", "24.000000"},
	{"ProjStart", "1"}, {"ProjEnd", "72"}, {"ProjBackCol", "234 234 234 255"},
	{"ProjDofEnabled", "FALSE"}, {"ProjDofDistance", "2.000000"},
	{"ProjDofRange", "1.000000"}, {"ProjDofBlur", "0.050000"}, {"ProjEnable3D", "TRUE"},
	{"ProjDepthSort", "FALSE"}, {"ProjDistanceSort", "FALSE"}, {"ProjNoise", "0"},
	{"AutoRunLayerScripts", "FALSE"}};

TEST_F(Preferences, EmptyStoreKeepsDefaultsAndExitWritesAllOfThem)
{
	QE_Message settings;
	ReadPreferences(settings);
	WritePreferences(settings);
	ASSERT_EQ(PREFERENCE_COUNT, settings.CountEntries());
	for (const auto& entry : kDefaults) {
		const char* text = nullptr;
		ASSERT_TRUE(settings.GetString(entry[0], text)) << entry[0];
		EXPECT_STREQ(entry[1], text) << entry[0];
	}
}

TEST_F(Preferences, StoredValuesReplaceDefaults)
{
	QE_Message settings;
	settings.SetString("VanuColBack", "300 -5 20 0");
	settings.SetString("ProjFPS", "29.97");
	settings.SetString("InsertTextText", "Hello");
	settings.SetString("DisableCursors", "true");
	settings.SetString("DefaultInterp", "3");
	settings.SetString("ProjEnd", "abc");	// not a number: the default stays
	ReadPreferences(settings);
	rgb_color back = VanuPreferences().fColBack;
	EXPECT_EQ(255, back.r);
	EXPECT_EQ(0, back.g);
	EXPECT_EQ(20, back.b);
	EXPECT_EQ(0, back.a);
	EXPECT_FLOAT_EQ(29.97f, ShellPreferences().fProjFPS);
	EXPECT_STREQ("Hello", ShellPreferences().fInsertTextText.CStr());
	EXPECT_TRUE(gCursorsDisabled);
	EXPECT_EQ(3, VanuPreferences().fDefaultInterp);
	EXPECT_EQ(72, ShellPreferences().fProjEnd);
}

// A value outside the range its dialog allows reads as its default, and is
// written back as the default; the edges of each range are kept.
struct RangeCase {
	std::vector<std::pair<const char*, const char*>> stored;
	std::vector<std::pair<const char*, const char*>> used;	// as written back at exit
};

class PreferenceRanges : public Preferences, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PreferenceRanges, OutsideTheDialogsRangeReadsAsTheDefault)
{
	QE_Message settings;
	for (const auto& entry : GetParam().stored)
		settings.SetString(entry.first, entry.second);
	ReadPreferences(settings);
	QE_Message written;
	WritePreferences(written);
	for (const auto& entry : GetParam().used) {
		const char* text = nullptr;
		ASSERT_TRUE(written.GetString(entry.first, text)) << entry.first;
		EXPECT_STREQ(entry.second, text) << entry.first;
	}
}

INSTANTIATE_TEST_SUITE_P(Stored, PreferenceRanges, ::testing::Values(
	RangeCase{{{"ProjWidth", "7"}, {"ProjHeight", "-240"}}, {{"ProjWidth", "320"},
		{"ProjHeight", "240"}}},
	RangeCase{{{"ProjWidth", "8"}, {"ProjHeight", "9000"}}, {{"ProjWidth", "8"},
		{"ProjHeight", "9000"}}},
	RangeCase{{{"ProjWidth", "9001"}}, {{"ProjWidth", "320"}}},
	RangeCase{{{"ProjFPS", "-1"}}, {{"ProjFPS", "24.000000"}}},
	RangeCase{{{"ProjFPS", "120.5"}}, {{"ProjFPS", "24.000000"}}},
	RangeCase{{{"ProjFPS", "nan"}}, {{"ProjFPS", "24.000000"}}},
	RangeCase{{{"ProjFPS", "1"}}, {{"ProjFPS", "1.000000"}}},
	RangeCase{{{"ProjStart", "50"}, {"ProjEnd", "10"}}, {{"ProjStart", "1"}, {"ProjEnd", "72"}}},
	RangeCase{{{"ProjStart", "10"}, {"ProjEnd", "10"}}, {{"ProjStart", "10"}, {"ProjEnd", "10"}}},
	RangeCase{{{"ProjStart", "50"}, {"ProjEnd", "0"}}, {{"ProjStart", "50"}, {"ProjEnd", "0"}}},
	RangeCase{{{"ProjStart", "-1"}, {"ProjEnd", "1000001"}}, {{"ProjStart", "1"},
		{"ProjEnd", "72"}}},
	RangeCase{{{"ProjStart", "0"}, {"ProjEnd", "1000000"}}, {{"ProjStart", "0"},
		{"ProjEnd", "1000000"}}},
	RangeCase{{{"DefaultInterp", "42"}}, {{"DefaultInterp", "1"}}},
	RangeCase{{{"DefaultInterp", "-1"}}, {{"DefaultInterp", "1"}}},
	RangeCase{{{"DefaultInterp", "5"}}, {{"DefaultInterp", "1"}}},	// cycles need values
	RangeCase{{{"DefaultInterp", "8"}}, {{"DefaultInterp", "8"}}},
	RangeCase{{{"DefaultInterp", "0"}}, {{"DefaultInterp", "0"}}},
	RangeCase{{{"ProjNoise", "129"}}, {{"ProjNoise", "0"}}},
	RangeCase{{{"ProjNoise", "128"}}, {{"ProjNoise", "128"}}},
	RangeCase{{{"ProjNoise", "-3"}}, {{"ProjNoise", "0"}}},
	RangeCase{{{"ProjDofDistance", "-2"}, {"ProjDofRange", "-0.5"}}, {{"ProjDofDistance",
		"2.000000"}, {"ProjDofRange", "1.000000"}}},
	RangeCase{{{"ProjDofDistance", "0"}, {"ProjDofRange", "30"}}, {{"ProjDofDistance",
		"0.000000"}, {"ProjDofRange", "30.000000"}}},
	// The blur is kept as a fraction of the height and shown as 1 to 256 pixels.
	RangeCase{{{"ProjDofBlur", "0"}}, {{"ProjDofBlur", "0.050000"}}},
	RangeCase{{{"ProjDofBlur", "2"}}, {{"ProjDofBlur", "0.050000"}}},
	RangeCase{{{"ProjDofBlur", "0.5"}, {"ProjHeight", "512"}}, {{"ProjDofBlur", "0.500000"}}},
	RangeCase{{{"ProjDofBlur", "0.5"}, {"ProjHeight", "514"}}, {{"ProjDofBlur", "0.050000"}}}));

TEST_F(Preferences, GapFillingIsNeverRestored)
{
	QE_Message settings;
	settings.SetString("GapFilling", "TRUE");
	ReadPreferences(settings);
	EXPECT_FALSE(VanuPreferences().fGapFilling);
	WritePreferences(settings);
	const char* text = nullptr;
	ASSERT_TRUE(settings.GetString("GapFilling", text));
	EXPECT_STREQ("FALSE", text);
}

TEST_F(Preferences, TransientOptionsStartAtTheirDefaultsAndAreNeverStored)
{
	ViewOptions().fGridShown = true;
	ViewOptions().fGridSize = 5;
	ResetPreferences();
	EXPECT_FALSE(ViewOptions().fGridShown);
	EXPECT_EQ(20, ViewOptions().fGridSize);
	EXPECT_TRUE(ViewOptions().fGridSnapping);
	QE_Message settings;
	WritePreferences(settings);
	EXPECT_EQ(PREFERENCE_COUNT, settings.CountEntries());
}

}	// namespace

}  // namespace vanu_preferences_test
