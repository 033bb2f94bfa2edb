// tests/panels/layersettings_effects_test.cpp: the Shadows, Motion Blur and
// Masking pages of the Layer Settings dialog: groups keyed whole at F and
// only when changed, the rounding that decides "changed", the stored units,
// the enabling by the groups' check boxes, and the masking modes.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/vanulayer.h"
#include "panels/dialogs/layersettingsdialog.h"
#include "tests/support/layer_settings_fixture.h"

namespace layersettings_effects_test {

namespace {

// Exercises what pressing OK writes into a layer's animated channels and masking modes. A test
// adds a layer, gives it stored values, opens the dialog on it at a frame, sets widgets directly
// and presses OK, then reads the channels back. The group functions below list the six channels
// that are expected to be keyed together, and KeyedAt counts their keys, so the expected count is
// 6 or 0. Where a test depends on the dialog's reaction to a click, it sets the widget and then
// dispatches the widget's message itself. The parameterized tests cover rounding, range limits and
// masking modes from tables.
const float kRadiansPerDegree = 0.017453292f;

// The pointers refer to members of the layer, so the list may be used only while the layer exists.
std::vector<const AnimChannel*>
ShadowGroup(VanuLayer& layer)
{
	return {&layer.fLayerShadow, &layer.fShadowAngle, &layer.fShadowOffset, &layer.fShadowBlur,
		&layer.fShadowExpansion, &layer.fShadowColor};
}

// Kept apart from the shadow channels so that a test can show that a change in one group leaves
// the other without keys.
std::vector<const AnimChannel*>
ShadingGroup(VanuLayer& layer)
{
	return {&layer.fLayerShading, &layer.fShadingAngle, &layer.fShadingOffset,
		&layer.fShadingBlur, &layer.fShadingContraction, &layer.fShadingColor};
}

std::vector<const AnimChannel*>
MotionGroup(VanuLayer& layer)
{
	return {&layer.fMotionBlur, &layer.fMotionBlurFrames, &layer.fMotionBlurSkip,
		&layer.fMotionBlurAlphaStart, &layer.fMotionBlurAlphaEnd, &layer.fMotionBlurRadius};
}

// How many channels of the group have a key at the frame.
int
KeyedAt(const std::vector<const AnimChannel*>& group, int frame)
{
	// Counting, rather than stopping at the first key, makes a half-keyed group show up in a
	// failure as a number from 1 to 5.
	int count = 0;
	for (const AnimChannel* channel : group)
		count += channel->HasKey(frame) ? 1 : 0;
	return count;
}

using EffectsTest = LayerSettingsTest;

TEST_F(EffectsTest, ChangingOnlyTheShadowColourKeysTheWholeShadowGroupAtF)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->fShadowOffset.SetValue(0, 4.0f / kFixtureHeight);
	// Keys of 4 pixels at frame 0 and 12 at frame 40 put the offset at 8 halfway, at frame 20.
	// That frame has no key of its own yet, so a key found there later was written by OK.
	layer->fShadowOffset.SetValue(40, 12.0f / kFixtureHeight);
	LayerSettingsDialog* dialog = Open(layer, 20);
	// Only the colour is touched; the other five channels must get their keys because they belong
	// to the same group.
	dialog->fShadows.fShadow.fColor->SetValue(rgb_color{200, 10, 10, 128});
	ASSERT_TRUE(OK());
	EXPECT_EQ(6, KeyedAt(ShadowGroup(*layer), 20));
	EXPECT_EQ(0, KeyedAt(ShadingGroup(*layer), 20));
	EXPECT_EQ(0, KeyedAt(MotionGroup(*layer), 20));
	// The keys hold the values the group had at frame 20.
	EXPECT_NEAR(8.0f / kFixtureHeight, layer->fShadowOffset.GetValue(20), 1e-6f);
	rgb_color color = layer->fShadowColor.GetValue(20).AsColorStruct();
	EXPECT_EQ(200, color.r);
	EXPECT_EQ(128, color.a);
	// The new key at frame 20 must leave the later key at 40 as it was.
	EXPECT_FLOAT_EQ(12.0f / kFixtureHeight, layer->fShadowOffset.GetValue(40));
}

// A stored shadow value and what OK without touching anything does with it.
struct RoundingCase {
	const char* name;
	// A plain function pointer is enough, since the lambdas in the table capture nothing. It runs
	// before the dialog is opened, so the dialog loads the value it stores.
	void (*set)(VanuLayer& layer);
	const char* field;		// what is checked: "offset", "blur", "spread" or "angle"
	const char* shown;
	// True expects all six shadow channels to be keyed by OK, false expects none.
	bool keyed;
};

class ShadowRounding : public LayerSettingsTest,
	public ::testing::WithParamInterface<RoundingCase> {};

// The field's text, or the dial's angle in whole degrees.
std::string
Shown(LayerSettingsDialog* dialog, const std::string& which)
{
	// Returning std::string makes the caller's comparison one of contents, not of pointers.
	LsShadowGroup& group = dialog->fShadows.fShadow;
	if (which == "offset")
		return group.fOffset->Value();
	if (which == "blur")
		return group.fBlur->Value();
	if (which == "spread")
		return group.fSpread->Value();
	// Any other name means the dial. Rounding before the conversion matters: an angle that comes
	// back as 89.99999 degrees would be cut to 89 by the cast alone.
	return std::to_string(int(std::lround(group.fDirection->Value() / kRadiansPerDegree)));
}

TEST_P(ShadowRounding, UntouchedGroupIsKeyedOnlyWhenItsShownValueDiffers)
{
	// The cases store their value at frame 0 and the dialog is opened at 12, so a key at 12 can
	// only come from OK.
	VanuLayer* layer = Add(LT_VECTOR);
	GetParam().set(*layer);
	LayerSettingsDialog* dialog = Open(layer, 12);
	EXPECT_EQ(GetParam().shown, Shown(dialog, GetParam().field));
	ASSERT_TRUE(OK());
	EXPECT_EQ(GetParam().keyed ? 6 : 0, KeyedAt(ShadowGroup(*layer), 12));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShadowRounding, ::testing::Values(
	RoundingCase{"OffsetBelowHalf", [](VanuLayer& l) {
		// 2.4 pixels is shown as 2. The difference is only the rounding of the display, so it must
		// not count as an edit.
		l.fShadowOffset.SetValue(0, 2.4f / kFixtureHeight); }, "offset", "2", false},
	RoundingCase{"OffsetAboveHalf", [](VanuLayer& l) {
		l.fShadowOffset.SetValue(0, 2.6f / kFixtureHeight); }, "offset", "3", false},
	RoundingCase{"BlurAboveTheLimit", [](VanuLayer& l) {
		// 300 is shown as 256, which is more than rounding, so OK writes the group although nobody
		// touched it.
		l.fShadowBlur.SetValue(0, 300.0f / kFixtureHeight); }, "blur", "256", true},
	RoundingCase{"ExpansionAboveTheLimit", [](VanuLayer& l) {
		l.fShadowExpansion.SetValue(0, 31.0f / kFixtureHeight); }, "spread", "30", true},
	RoundingCase{"NegativeDirection", [](VanuLayer& l) {
		// -45 degrees is the same direction as 315, but the two numbers differ, and that is enough
		// to key the group.
		l.fShadowAngle.SetValue(0, -45.0f * kRadiansPerDegree); }, "angle", "315", true},
	RoundingCase{"WholeDirection", [](VanuLayer& l) {
		l.fShadowAngle.SetValue(0, 90.0f * kRadiansPerDegree); }, "angle", "90", false}),
	[](const ::testing::TestParamInfo<RoundingCase>& info) { return info.param.name; });

TEST_F(EffectsTest, NegativeDirectionIsKeyedAsTheWrappedAngleAndBlurAtItsLimit)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->fShadowAngle.SetValue(0, -45.0f * kRadiansPerDegree);
	layer->fShadowBlur.SetValue(0, 300.0f / kFixtureHeight);
	// Nothing is edited between opening and OK; both corrections come from loading the values into
	// the widgets.
	Open(layer, 7);
	ASSERT_TRUE(OK());
	EXPECT_NEAR(315.0f * kRadiansPerDegree, layer->fShadowAngle.GetValue(7), 1e-4f);
	EXPECT_FLOAT_EQ(256.0f / kFixtureHeight, layer->fShadowBlur.GetValue(7));
}

TEST_F(EffectsTest, DirectionTurnedByLessThanHalfADegreeIsNoChange)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->fShadingAngle.SetValue(0, 30.0f * kRadiansPerDegree);
	// All three turns use the same layer and frame, so the order counts: 0.6 leaves keys at frame
	// 3 and has to come last. 30.4 and 29.6 both round to the stored 30, while 30.6 rounds to 31
	// and is a change.
	for (float turn : {0.4f, -0.4f, 0.6f}) {
		LayerSettingsDialog* dialog = Open(layer, 3);
		dialog->fShadows.fShading.fDirection->SetValue((30.0f + turn) * kRadiansPerDegree);
		ASSERT_TRUE(OK());
		EXPECT_EQ(turn > 0.5f ? 6 : 0, KeyedAt(ShadingGroup(*layer), 3)) << turn;
	}
}

TEST_F(EffectsTest, ShadowFieldsAreStoredInUnitsOfTheDocumentHeight)
{
	VanuLayer* layer = Add(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 4);
	LsShadowGroup& shadow = dialog->fShadows.fShadow;
	// No message is dispatched here: the test is about the stored values, not about which fields
	// are enabled.
	shadow.fOn->SetValue(true);
	shadow.fOffset->SetValue("8");
	shadow.fBlur->SetValue("12");
	shadow.fSpread->SetValue("6");
	ASSERT_TRUE(OK());
	EXPECT_TRUE(layer->fLayerShadow.GetValue(4));
	// The expected numbers follow from a fixture height of 240: 8 / 240 is 1/30, 12 / 240 is 0.05
	// and 6 / 240 is 0.025.
	EXPECT_FLOAT_EQ(1.0f / 30.0f, layer->fShadowOffset.GetValue(4));
	EXPECT_FLOAT_EQ(0.05f, layer->fShadowBlur.GetValue(4));
	EXPECT_FLOAT_EQ(0.025f, layer->fShadowExpansion.GetValue(4));
}

TEST_F(EffectsTest, ClearedGroupHasDisabledFieldsThatAreStillStored)
{
	VanuLayer* layer = Add(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 9);
	LsShadowGroup& shadow = dialog->fShadows.fShadow;
	ASSERT_FALSE(shadow.fOn->Value());
	EXPECT_FALSE(shadow.fOffset->IsEnabled());
	EXPECT_FALSE(shadow.fDirection->IsEnabled());
	EXPECT_FALSE(shadow.fColor->IsEnabled());
	shadow.fOn->SetValue(true);
	// The enabling is checked only after the box's message has been dispatched, as the dialog
	// would get it from a click.
	dialog->Dispatch(MSG_LS_SHADOW_ON);
	EXPECT_TRUE(shadow.fBlur->IsEnabled());
	EXPECT_TRUE(shadow.fColor->IsEnabled());
	shadow.fOn->SetValue(false);
	dialog->Dispatch(MSG_LS_SHADOW_ON);
	EXPECT_FALSE(shadow.fSpread->IsEnabled());
	// The field is disabled at this point, yet its text still counts as a change and causes the
	// whole group to be keyed.
	shadow.fOffset->SetValue("5");
	ASSERT_TRUE(OK());
	EXPECT_EQ(6, KeyedAt(ShadowGroup(*layer), 9));
	EXPECT_FLOAT_EQ(5.0f / kFixtureHeight, layer->fShadowOffset.GetValue(9));
	// The shading group was enabled by its own box only.
	EXPECT_FALSE(dialog->fShadows.fShading.fOffset->IsEnabled());
}

TEST_F(EffectsTest, MotionBlurGroupIsKeyedWholeInFramesPercentsAndPixels)
{
	VanuLayer* layer = Add(LT_VECTOR);
	LayerSettingsDialog* dialog = Open(layer, 11);
	LayerSettingsMotionBlur& page = dialog->fMotionBlur;
	EXPECT_FALSE(page.fFields[LayerSettingsMotionBlur::kFrames]->IsEnabled());
	page.fOn->SetValue(true);
	dialog->Dispatch(MSG_LS_MOTION_BLUR_ON);
	EXPECT_TRUE(page.fFields[LayerSettingsMotionBlur::kRadius]->IsEnabled());
	// Three units are in play. Frames and skip are stored as typed, the opacities as fractions (50
	// becomes 0.5), and the radius as a part of the document height (24 / 240 is 0.1).
	page.fFields[LayerSettingsMotionBlur::kFrames]->SetValue("6");
	page.fFields[LayerSettingsMotionBlur::kSkip]->SetValue("2");
	page.fFields[LayerSettingsMotionBlur::kAlphaStart]->SetValue("50");
	page.fFields[LayerSettingsMotionBlur::kAlphaEnd]->SetValue("10");
	page.fFields[LayerSettingsMotionBlur::kRadius]->SetValue("24");
	ASSERT_TRUE(OK());
	EXPECT_EQ(6, KeyedAt(MotionGroup(*layer), 11));
	EXPECT_EQ(0, KeyedAt(ShadowGroup(*layer), 11));
	EXPECT_TRUE(layer->fMotionBlur.GetValue(11));
	EXPECT_FLOAT_EQ(6.0f, layer->fMotionBlurFrames.GetValue(11));
	EXPECT_FLOAT_EQ(2.0f, layer->fMotionBlurSkip.GetValue(11));
	EXPECT_FLOAT_EQ(0.5f, layer->fMotionBlurAlphaStart.GetValue(11));
	EXPECT_FLOAT_EQ(0.1f, layer->fMotionBlurAlphaEnd.GetValue(11));
	EXPECT_FLOAT_EQ(0.1f, layer->fMotionBlurRadius.GetValue(11));
}

TEST_F(EffectsTest, MotionBlurRadiusAboveTheLimitIsShownAndRefused)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->fMotionBlurRadius.SetValue(0, 300.0f / kFixtureHeight);
	LayerSettingsDialog* dialog = Open(layer, 0);
	QE_TextControl* radius = dialog->fMotionBlur.fFields[LayerSettingsMotionBlur::kRadius];
	// Unlike the shadow blur, which shows a stored 300 as 256, the radius is shown unlimited and
	// is corrected only by validation.
	EXPECT_STREQ("300", radius->Value());
	EXPECT_FALSE(dialog->OnValidate());
	// The refusal itself puts the bound into the field, which is why the second validation passes
	// without another edit.
	EXPECT_STREQ("256", radius->Value());
	EXPECT_TRUE(dialog->OnValidate());
}

// Every range check of the common pages: the value typed, the bound it sets.
struct RangeCase {
	const char* name;
	// A function instead of a pointer to the control, because the controls exist only once the
	// test has opened its dialog.
	QE_TextControl* (*field)(LayerSettingsDialog* dialog);
	const char* typed;
	const char* corrected;
};

class EffectRanges : public LayerSettingsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(EffectRanges, OutOfRangeIsSetToTheBoundAndRefusedOnce)
{
	LayerSettingsDialog* dialog = Open(Add(LT_VECTOR), 0);
	QE_TextControl* field = GetParam().field(dialog);
	field->SetValue(GetParam().typed);
	EXPECT_FALSE(dialog->OnValidate());
	EXPECT_STREQ(GetParam().corrected, field->Value());
	EXPECT_TRUE(dialog->OnValidate());
}

QE_TextControl*
MotionField(LayerSettingsDialog* dialog, int index)
{
	return dialog->fMotionBlur.fFields[index];
}

INSTANTIATE_TEST_SUITE_P(Fields, EffectRanges, ::testing::Values(
	RangeCase{"ShadowOffset", [](LayerSettingsDialog* d) {
		return d->fShadows.fShadow.fOffset; }, "1025", "1024"},
	RangeCase{"ShadowBlur", [](LayerSettingsDialog* d) {
		return d->fShadows.fShadow.fBlur; }, "257", "256"},
	RangeCase{"Expansion", [](LayerSettingsDialog* d) {
		return d->fShadows.fShadow.fSpread; }, "31", "30"},
	RangeCase{"ShadingOffset", [](LayerSettingsDialog* d) {
		return d->fShadows.fShading.fOffset; }, "5000", "1024"},
	RangeCase{"Contraction", [](LayerSettingsDialog* d) {
		return d->fShadows.fShading.fSpread; }, "99", "30"},
	RangeCase{"FrameCountZero", [](LayerSettingsDialog* d) {
		// The one case in the table that checks a lower bound; the others exceed an upper one.
		return MotionField(d, LayerSettingsMotionBlur::kFrames); }, "0", "1"},
	RangeCase{"FrameSkip", [](LayerSettingsDialog* d) {
		return MotionField(d, LayerSettingsMotionBlur::kSkip); }, "2000", "1024"},
	RangeCase{"EndOpacity", [](LayerSettingsDialog* d) {
		return MotionField(d, LayerSettingsMotionBlur::kAlphaEnd); }, "101", "100"}),
	[](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// ---- Masking

TEST_F(EffectsTest, GroupMaskBoxOnlyForGroupAndBoneLayers)
{
	for (int type : {LT_VECTOR, LT_IMAGE, LT_GROUP, LT_BONE, LT_SWITCH, LT_PARTICLE, LT_NOTE,
			LT_3D}) {
		LayerSettingsDialog* dialog = Open(Add(type), 0);
		bool expected = type == LT_GROUP || type == LT_BONE;
		// A null first radio is how the page shows that it has no group mask box. The layer mask
		// radios must be there for every type in the list.
		EXPECT_EQ(expected, dialog->fMasking.fGroupMask[0] != nullptr) << type;
		EXPECT_NE(nullptr, dialog->fMasking.fLayerMask[5]) << type;
	}
}

struct MaskCase {
	const char* name;
	int32_t stored;
	// Index of the radio expected to be on. Modes without a radio of their own, such as
	// MM_SUB_MASK and 17, show radio 0.
	int shownRadio;
};

class LayerMaskLoad : public LayerSettingsTest, public ::testing::WithParamInterface<MaskCase> {};

// Nobody clicks a radio: the stored mode survives OK, even one no radio shows.
TEST_P(LayerMaskLoad, ShowsItsRadioAndOKWithoutAClickKeepsTheMode)
{
	VanuLayer* layer = Add(LT_VECTOR);
	layer->SetMaskingMode(GetParam().stored);
	LayerSettingsDialog* dialog = Open(layer, 0);
	// Checking every radio, not just the expected one, proves that exactly one is on.
	for (int i = 0; i < LayerSettingsMasking::kLayerModes; i++)
		EXPECT_EQ(i == GetParam().shownRadio, dialog->fMasking.fLayerMask[i]->Value()) << i;
	ASSERT_TRUE(OK());
	EXPECT_EQ(GetParam().stored, layer->MaskingMode());
}

INSTANTIATE_TEST_SUITE_P(Modes, LayerMaskLoad, ::testing::Values(
	MaskCase{"Masked", MM_MASKED, 0}, MaskCase{"NotMasked", MM_NOTMASKED, 1},
	MaskCase{"AddMask", MM_ADD_MASK, 2}, MaskCase{"Subtract", MM_SUB_MASK, 0},
	MaskCase{"AddInvisible", MM_ADD_MASK_INVIS, 3}, MaskCase{"SubInvisible", MM_SUB_MASK_INVIS, 4},
	MaskCase{"ClearAdd", MM_CLEAR_ADD_MASK, 5}, MaskCase{"Unknown", 17, 0}),
	[](const ::testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST_F(EffectsTest, ClickedMaskingRadioIsStored)
{
	VanuLayer* layer = Add(LT_VECTOR);
	// This mode already shows radio 0, so the first pass clicks a radio that is on. The click must
	// still replace the stored mode, whereas OK without a click keeps it.
	layer->SetMaskingMode(MM_SUB_MASK);
	for (int radio : {0, 3, 5}) {
		LayerSettingsDialog* dialog = Open(layer, 0);
		dialog->fMasking.fLayerMask[radio]->SetValue(true);
		dialog->Dispatch(MSG_LS_MASKING_RADIO);
		ASSERT_TRUE(OK());
		EXPECT_EQ(LayerSettingsMasking::kLayerModeOf[radio], layer->MaskingMode());
	}
}

TEST_F(EffectsTest, GroupMaskRadioIsWrittenOnEveryOK)
{
	GroupLayer* group = AddTyped<GroupLayer>(LT_BONE);
	// No radio stands for 7, so the first one is shown. Here OK without a click does overwrite the
	// stored value, unlike the layer's own masking mode.
	group->SetGroupMask(7);
	LayerSettingsDialog* dialog = Open(group, 0);
	EXPECT_TRUE(dialog->fMasking.fGroupMask[0]->Value());
	ASSERT_TRUE(OK());
	EXPECT_EQ(GROUP_MASK_NONE, group->GetGroupMask());
	dialog = Open(group, 0);
	dialog->fMasking.fGroupMask[2]->SetValue(true);
	// Turning one radio on clears the others of its group at once, without a dispatched message.
	EXPECT_FALSE(dialog->fMasking.fGroupMask[0]->Value());
	ASSERT_TRUE(OK());
	EXPECT_EQ(GROUP_MASK_HIDE_ALL, group->GetGroupMask());
	EXPECT_TRUE(Open(group, 0)->fMasking.fGroupMask[2]->Value());
}

}	// namespace

}  // namespace layersettings_effects_test
