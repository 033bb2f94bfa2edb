// tests/app/vanu_preferences_test.cpp
#include "app/vanu_preferences.h"

#include <gtest/gtest.h>

#include <string>

#include "core/qe_message.h"
#include "gui/qe_startup.h"
#include "lib_vanu/vanu_prefs.h"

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
