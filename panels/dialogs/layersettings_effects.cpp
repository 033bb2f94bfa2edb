/*
 * Builds the shadow, motion blur and masking pages and moves their values between widgets and a
 * layer. Build must come first, since Load and Store use the widgets it creates. Load reads the
 * channels at the context's frame, converts them to pixels, degrees or percent and remembers the
 * rounded numbers; Store compares the widgets with those numbers and writes a changed group back
 * in the channels' own units. Masking differs: its modes are plain layer settings without a frame,
 * and a flag rather than a comparison decides whether the layer's mode is written.
 */
#include "panels/dialogs/layersettings_effects.h"

#include "core/qe_colorvector.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/vanulayer.h"

// Both limits are in pixels and apply to what Load shows, not to what it remembers.
static const int kMaxBlur = 256;
static const int kMaxSpread = 30;
// Only a starting value; Load replaces it with the layer's colour.
static const rgb_color kSwatchStart{0, 0, 0, 128};

// Alpha counts too, so changing only the opacity of a colour keys the group.
static bool
SameColor(const rgb_color& a, const rgb_color& b)
{
	return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The initialisers follow the member order of LsShadowChannels. Four of them are the same pointer
// type, so two swapped entries would still compile and would store one value in another's channel.
// The pointers lead into the layer and are good only while it lives.
static LsShadowChannels
ShadowChannels(VanuLayer& layer)
{
	return {&layer.fLayerShadow, &layer.fShadowAngle, &layer.fShadowOffset, &layer.fShadowBlur,
		&layer.fShadowExpansion, &layer.fShadowColor};
}

static LsShadowChannels
ShadingChannels(VanuLayer& layer)
{
	// The contraction takes the place of the shadow's expansion, which lets one group class serve
	// both effects.
	return {&layer.fLayerShading, &layer.fShadingAngle, &layer.fShadingOffset,
		&layer.fShadingBlur, &layer.fShadingContraction, &layer.fShadingColor};
}

// ---- Shadow and shading groups

void
LsShadowGroup::Build(QE_LayoutView* page, bool shading)
{
	// Both variants create the same widgets in the same order; only the texts and the check box's
	// message differ. Load, Store and EnableFields therefore need no knowledge of which one they
	// handle.
	QE_LayoutView* box = shading ? LsAddGroupBox(page, 6060, "Layer Shading (animated)")
		: LsAddGroupBox(page, 6050, "Layer Shadow (animated)");
	LsPushRow(box);
	LsPushColumn(box);
	fOn = shading ? LsAddCheckBox(box, 6061, "Shading on", MSG_LS_SHADING_ON)
		: LsAddCheckBox(box, 6051, "Shadow on", MSG_LS_SHADOW_ON);
	LsAddLabel(box, 6053, "Offset");
	LsAddLabel(box, 6054, "Blur");
	if (shading)
		LsAddLabel(box, 6063, "Contraction");
	else
		LsAddLabel(box, 6055, "Expansion");
	box->Pop();
	LsPushColumn(box);
	// Fills the line opposite the check box, so that each field stands beside its own label.
	box->AddChild(new QE_PaddingView(8, WidgetLineHeight(), kLsFollow), ALIGN_LEFT, 0);
	fOffset = LsAddField(box, FIELD_UINT);
	fBlur = LsAddField(box, FIELD_UINT);
	fSpread = LsAddField(box, FIELD_UINT);
	box->Pop();
	box->AddChild(new QE_PaddingView(32, 8, kLsFollow), ALIGN_LEFT, 0);
	LsPushColumn(box);
	if (shading)
		LsAddLabel(box, 6064, "Shading color", ALIGN_RIGHT);
	else
		LsAddLabel(box, 6056, "Shadow color", ALIGN_RIGHT);
	fColor = new QE_ColorSwatch(kSwatchStart, 0, true, kLsFollow);
	fColor->ResizeTo(64, 32);
	box->AddChild(fColor, ALIGN_RIGHT, 0);
	box->Pop();
	// Closes the row that holds the three columns; the Pop before it closed the colour column. An
	// unbalanced Pop would put the direction widget into the wrong container.
	box->Pop();
	LsPushRow(box, ALIGN_CENTER);
	if (shading)
		LsAddLabel(box, 6062, "Shading direction", ALIGN_CENTER);
	else
		LsAddLabel(box, 6052, "Shadow direction", ALIGN_CENTER);
	fDirection = new QE_AngleWidget(0, true, kLsFollow);
	box->AddChild(fDirection, ALIGN_CENTER, 0);
	box->Pop();
}

void
LsShadowGroup::Load(const LsShadowChannels& channels, const LayerSettingsContext& context)
{
	int frame = context.fFrame;
	float angle = channels.angle->GetValue(frame);
	float offset = channels.offset->GetValue(frame);
	float blur = channels.blur->GetValue(frame);
	float spread = channels.spread->GetValue(frame);
	fLoadedOn = channels.on->GetValue(frame);
	// The remembered numbers are in the units of the widgets: an angle of 0.7854 radians becomes
	// 45, and an offset of 0.05 in a document 720 high becomes 36.
	fLoadedDegrees = LsRound(angle, kLsDegreesPerRadian);
	fLoadedOffset = LsRound(offset, context.fHeight);
	fLoadedBlur = LsRound(blur, context.fHeight);
	fLoadedSpread = LsRound(spread, context.fHeight);
	fLoadedColor = channels.color->GetValue(frame).AsColorStruct();

	fOn->SetValue(fLoadedOn);
	fOffset->SetValue(fLoadedOffset);
	// The fields show the limits the validation would set; the remembered
	// values stay unlimited, so such a group is keyed again on OK.
	fBlur->SetValue(LsRoundLimited(blur, context.fHeight, 0, kMaxBlur));
	fSpread->SetValue(LsRoundLimited(spread, context.fHeight, 0, kMaxSpread));
	fColor->SetValue(fLoadedColor);
	// The widget gets the exact angle, while Store compares whole degrees. Turning it from 45.2 to
	// 45.4 degrees alone therefore does not key the group.
	fDirection->SetValue(angle);
}

bool
LsShadowGroup::Store(const LsShadowChannels& channels, const LayerSettingsContext& context)
{
	bool on = fOn->Value();
	float direction = fDirection->Value();
	float offset = fOffset->FloatValue();
	float blur = fBlur->FloatValue();
	float spread = fSpread->FloatValue();
	rgb_color color = fColor->Value();
	// The fields already hold pixels, hence the factor 1. A stored blur of 0.5 at height 720 is
	// remembered as 360 but shown as 256, so the two differ here and 256 / 720 is keyed even if
	// nobody touched the field.
	bool unchanged = on == fLoadedOn
		&& LsRound(direction, kLsDegreesPerRadian) == fLoadedDegrees
		&& LsRound(offset, 1.0f) == fLoadedOffset && LsRound(blur, 1.0f) == fLoadedBlur
		&& LsRound(spread, 1.0f) == fLoadedSpread && SameColor(color, fLoadedColor);
	if (unchanged)
		return false;
	int frame = context.fFrame;
	// One change writes all six channels at this frame, so the group's keys stay together.
	// Untouched fields are written with the whole pixels they show.
	channels.on->SetValue(frame, on);
	channels.angle->SetValue(frame, direction);
	// Back to a fraction of the height, 36 / 720 = 0.05, so the context's height must not be zero.
	channels.offset->SetValue(frame, offset / context.fHeight);
	channels.blur->SetValue(frame, blur / context.fHeight);
	channels.spread->SetValue(frame, spread / context.fHeight);
	channels.color->SetValue(frame, color);
	return true;
}

// The check box itself stays enabled, so the group can be switched on again. Load does not call
// this; the caller has to do so after loading as well as after a click.
void
LsShadowGroup::EnableFields()
{
	bool on = fOn->Value();
	fDirection->Enable(on);
	fOffset->Enable(on);
	fBlur->Enable(on);
	fSpread->Enable(on);
	fColor->Enable(on);
}

QE_View*
LayerSettingsShadows::Build()
{
	QE_LayoutView* page = LsNewPage();
	fShadow.Build(page, false);
	fShading.Build(page, true);
	return page;
}

void
LayerSettingsShadows::Load(const LayerSettingsContext& context)
{
	fShadow.Load(ShadowChannels(*context.fLayer), context);
	fShading.Load(ShadingChannels(*context.fLayer), context);
}

void
LayerSettingsShadows::Store(const LayerSettingsContext& context)
{
	// Each group is compared by itself, so editing the shadow adds no keys to the shading.
	fShadow.Store(ShadowChannels(*context.fLayer), context);
	fShading.Store(ShadingChannels(*context.fLayer), context);
}

// ---- Motion blur

struct MotionField {
	int id;
	const char* text;
};

// The order is that of the enum from kFrames to kRadius. The same index picks the label, the
// field, the remembered number, the channel and the factor, so a new entry must go into all of
// them at the same place.
static const MotionField kMotionFields[LayerSettingsMotionBlur::kFields] = {
	{6072, "Frame count"}, {6073, "Frame skip"}, {6074, "Start opacity (%)"},
	{6075, "End opacity (%)"}, {6076, "Blur radius"}};

static AnimVal*
MotionChannel(VanuLayer& layer, int field)
{
	// The index is not checked; it must lie between 0 and kFields - 1.
	AnimVal* channels[LayerSettingsMotionBlur::kFields] = {&layer.fMotionBlurFrames,
		&layer.fMotionBlurSkip, &layer.fMotionBlurAlphaStart, &layer.fMotionBlurAlphaEnd,
		&layer.fMotionBlurRadius};
	return channels[field];
}

// What one unit of the stored value is in the field: frames as they are,
// fractions in percent, lengths in pixels.
static float
MotionFactor(int field, float height)
{
	if (field == LayerSettingsMotionBlur::kRadius)
		return height;
	if (field == LayerSettingsMotionBlur::kAlphaStart
			|| field == LayerSettingsMotionBlur::kAlphaEnd)
		return 100.0f;
	return 1.0f;
}

QE_View*
LayerSettingsMotionBlur::Build()
{
	QE_LayoutView* page = LsNewPage();
	QE_LayoutView* box = LsAddGroupBox(page, 6070, "Motion Blur (animated)");
	fOn = LsAddCheckBox(box, 6071, "Motion blur on", MSG_LS_MOTION_BLUR_ON);
	LsPushRow(box);
	LsPushColumn(box);
	for (const MotionField& field : kMotionFields)
		LsAddLabel(box, field.id, field.text);
	box->Pop();
	LsPushColumn(box);
	// A reference to the array element, because the new field must be stored in fFields and not in
	// a copy of the pointer.
	for (QE_TextControl*& field : fFields)
		field = LsAddField(box, FIELD_UINT);
	box->Pop();
	box->Pop();
	return page;
}

void
LayerSettingsMotionBlur::Load(const LayerSettingsContext& context)
{
	VanuLayer& layer = *context.fLayer;
	fLoadedOn = layer.fMotionBlur.GetValue(context.fFrame);
	fOn->SetValue(fLoadedOn);
	for (int i = 0; i < kFields; i++) {
		// The remembered number is the one shown, with no limit in between, unlike the blur and
		// spread of the shadow groups.
		fLoaded[i] = LsRound(MotionChannel(layer, i)->GetValue(context.fFrame),
			MotionFactor(i, context.fHeight));
		fFields[i]->SetValue(fLoaded[i]);
	}
}

bool
LayerSettingsMotionBlur::Store(const LayerSettingsContext& context)
{
	long values[kFields];
	bool unchanged = fOn->Value() == fLoadedOn;
	for (int i = 0; i < kFields; i++) {
		// Every field is read even after a difference is found, since the write below needs all
		// the values.
		values[i] = fFields[i]->IntValue();
		unchanged = unchanged && values[i] == fLoaded[i];
	}
	if (unchanged)
		return false;
	VanuLayer& layer = *context.fLayer;
	layer.fMotionBlur.SetValue(context.fFrame, fOn->Value());
	for (int i = 0; i < kFields; i++) {
		// Divides by the factor that Load multiplied with: 25 percent becomes 0.25, and a radius
		// of 18 pixels at height 720 becomes 0.025.
		MotionChannel(layer, i)->SetValue(context.fFrame,
			float(values[i]) / MotionFactor(i, context.fHeight));
	}
	return true;
}

void
LayerSettingsMotionBlur::EnableFields()
{
	for (QE_TextControl* field : fFields)
		field->Enable(fOn->Value());
}

// ---- Masking

const int32_t LayerSettingsMasking::kLayerModeOf[kLayerModes] = {MM_MASKED, MM_NOTMASKED,
	MM_ADD_MASK, MM_ADD_MASK_INVIS, MM_SUB_MASK_INVIS, MM_CLEAR_ADD_MASK};

struct RadioText {
	int id;
	const char* text;
};

// The position of a radio is itself the stored group mask mode, so the order must follow the
// GROUP_MASK values.
static const RadioText kGroupMaskTexts[LayerSettingsMasking::kGroupModes] = {
	{6081, "No masking in this group"}, {6082, "Reveal all"}, {6083, "Hide all"}};

// Runs parallel to kLayerModeOf: the text at an index names the mode at the same index, so both
// tables must be reordered together.
static const RadioText kLayerMaskTexts[LayerSettingsMasking::kLayerModes] = {
	{6085, "Mask this layer"}, {6086, "Don't mask this layer"}, {6087, "+ Add to mask"},
	{6089, "+ Add to mask, but keep invisible"},
	{6090, "- Subtract from mask (this layer will be invisible)"},
	{6091, "+ Clear the mask, then add this layer to it"}};

QE_View*
LayerSettingsMasking::Build(bool withGroupMask)
{
	QE_LayoutView* page = LsNewPage();
	// Without the box the group radios stay null, which Load and Store detect by looking at the
	// first one.
	if (withGroupMask) {
		QE_LayoutView* box = LsAddGroupBox(page, 6080, "Group Mask");
		for (int i = 0; i < kGroupModes; i++)
			fGroupMask[i] = LsAddRadio(box, kGroupMaskTexts[i].id, kGroupMaskTexts[i].text);
	}
	QE_LayoutView* box = LsAddGroupBox(page, 6084, "Layer Masking");
	for (int i = 0; i < kLayerModes; i++) {
		// These radios send a message, unlike the group ones, because a click has to be told apart
		// from the selection Load makes.
		fLayerMask[i] = LsAddRadio(box, kLayerMaskTexts[i].id, kLayerMaskTexts[i].text,
			MSG_LS_MASKING_RADIO);
	}
	return page;
}

void
LayerSettingsMasking::Load(const LayerSettingsContext& context)
{
	VanuLayer& layer = *context.fLayer;
	GroupLayer* group = dynamic_cast<GroupLayer*>(&layer);
	// Needs both the box and a layer that really is a group; the cast gives null for other layers.
	if (fGroupMask[0] != nullptr && group != nullptr) {
		int32_t mode = group->GetGroupMask();
		int index = mode == GROUP_MASK_SHOW_ALL || mode == GROUP_MASK_HIDE_ALL ? mode : 0;
		fGroupMask[index]->SetValue(true);
	}
	// A mode without a radio (subtracting, or one from a newer file) shows as
	// the first one.
	int shown = 0;
	for (int i = 0; i < kLayerModes; i++) {
		if (kLayerModeOf[i] == layer.MaskingMode())
			shown = i;
	}
	fLayerMask[shown]->SetValue(true);
	// Cleared last, so that selecting a radio while loading does not count as the user's choice.
	fLayerMaskChosen = false;
}

void
LayerSettingsMasking::Store(const LayerSettingsContext& context)
{
	VanuLayer& layer = *context.fLayer;
	GroupLayer* group = dynamic_cast<GroupLayer*>(&layer);
	if (fGroupMask[0] != nullptr && group != nullptr) {
		int32_t mode = GROUP_MASK_NONE;
		for (int i = 0; i < kGroupModes; i++) {
			if (fGroupMask[i]->Value())
				mode = i;
		}
		group->SetGroupMask(mode);
	}
	// A layer whose mode has no radio shows "Mask this layer", and without this test a plain OK
	// would write MM_MASKED over its real mode.
	if (!fLayerMaskChosen)
		return;
	int32_t mode = MM_MASKED;
	for (int i = 0; i < kLayerModes; i++) {
		if (fLayerMask[i]->Value())
			mode = kLayerModeOf[i];
	}
	layer.SetMaskingMode(mode);
}
