/*
 * Builds four settings pages and moves values between their widgets and a layer. On each page
 * Build makes the widgets and keeps pointers to them, Load fills them from the context's layer and
 * Store writes them back, so Build has to run first. A layer of another kind makes Load and Store
 * return without touching anything. The switch page also classifies a chosen file, and its Store
 * can turn a sound's loudness into keys. The particle page remembers the texts its float fields
 * showed, so that Store can tell an edited field from an untouched one.
 */
#include "panels/dialogs/layersettings_groups.h"

#include "core/qe_filestream.h"
#include "core/qe_round.h"
#include "core/qe_status.h"
#include "core/qe_vector3.h"
#include "core/regularfile.h"
#include "core/soundclip.h"
#include "gui/qe_alert.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_anglewidget.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_divider.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"

// Compared with the whole first line, so a line that merely begins with this text does not match.
static const char* const kSwitchDataMagic = "VanuSwitch1";

// ---- Depth Sort

QE_View*
LayerSettingsDepthSort::Build()
{
	QE_LayoutView* page = LsNewPage();
	QE_LayoutView* box = LsAddGroupBox(page, 6125, "Depth Sorting");
	// Carries a message because the distance box depends on this one through EnableFields.
	fDepthSort = LsAddCheckBox(box, 6126, "Sort layers by depth", MSG_LS_DEPTH_SORT);
	fDistanceSort = LsAddCheckBox(box, 6127, "Sort by true distance");
	return page;
}

void
LayerSettingsDepthSort::Load(const LayerSettingsContext& context)
{
	// The cast gives null for a null layer as well as for another kind, so both end here.
	GroupLayer* group = dynamic_cast<GroupLayer*>(context.fLayer);
	if (group == nullptr)
		return;
	// Sets values only. Enabling the distance box is left to EnableFields, which reads the depth
	// box set here.
	fDepthSort->SetValue(group->DoesDepthSort());
	fDistanceSort->SetValue(group->DoesDistanceSort());
}

void
LayerSettingsDepthSort::Store(const LayerSettingsContext& context)
{
	GroupLayer* group = dynamic_cast<GroupLayer*>(context.fLayer);
	if (group == nullptr)
		return;
	// The two flags are written independently: a distance choice is stored even while its box is
	// disabled.
	group->SetDepthSort(fDepthSort->Value());
	group->SetDistanceSort(fDistanceSort->Value());
}

void
LayerSettingsDepthSort::EnableFields()
{
	fDistanceSort->Enable(fDepthSort->Value());
}

// ---- Bones

QE_View*
LayerSettingsBones::Build()
{
	QE_LayoutView* page = LsNewPage();
	QE_LayoutView* box = LsAddGroupBox(page, 6100, "Binding Mode");
	fFlexible = LsAddRadio(box, 6101, "Flexible binding");
	fRegion = LsAddRadio(box, 6102, "Region binding");
	return page;
}

void
LayerSettingsBones::Load(const LayerSettingsContext& context)
{
	// Unlike the casts on the other pages, this call needs a layer that is not null.
	M_Skeleton* skeleton = context.fLayer->Skeleton();
	if (skeleton == nullptr)
		return;
	// Each radio is compared on its own, so a mode that is neither of the two leaves both off.
	fFlexible->SetValue(skeleton->fBindingMode == FLEXI_BINDING);
	fRegion->SetValue(skeleton->fBindingMode == REGION_BINDING);
}

void
LayerSettingsBones::Store(const LayerSettingsContext& context)
{
	M_Skeleton* skeleton = context.fLayer->Skeleton();
	if (skeleton == nullptr)
		return;
	// With neither radio on, the skeleton keeps its mode, including one that Load could not show.
	if (fFlexible->Value())
		skeleton->fBindingMode = FLEXI_BINDING;
	else if (fRegion->Value())
		skeleton->fBindingMode = REGION_BINDING;
}

// ---- Switch

int
SwitchSourceKind(const char* path)
{
	// An empty path is the ordinary case of no source chosen: Store passes fDataPath as it stands,
	// and this answer makes it skip the import.
	if (path == nullptr || path[0] == '\0')
		return SWITCH_SOURCE_NONE;
	// The kind is settled by loading the sound. The clip is a temporary that is gone after the
	// test, so Store has to load the file again.
	if (SoundClip(path).IsLoaded())
		return SWITCH_SOURCE_SOUND;
	// Only a regular file is opened: a pipe or a device would never end.
	QE_FileStream file;
	if (!IsRegularFile(path) || file.Open(path, true) != QE_OK)
		return SWITCH_SOURCE_NONE;
	QE_String line;
	// Only the first line is examined: the answer says that the marker is there, not that the rest
	// of the file can be used. An empty file fails here.
	bool data = file.ReadRestOfLine(line) && line == kSwitchDataMagic;
	file.Close();
	return data ? SWITCH_SOURCE_DATA : SWITCH_SOURCE_NONE;
}

// Goes over the same windows twice. The first pass finds the quietest and loudest amplitude; the
// second spreads each amplitude over the sub-layer indices and writes a key only where the index
// changes, so a run of equal frames costs one key.
void
SoundToSwitchKeys(const SoundClip& sound, SwitchLayer& layer, float fps, float gain)
{
	AnimString& channel = layer.SwitchValues();
	// Duration is read once and the frames are visited downwards, so deleting a key cannot shift
	// the end of the loop. Frame 0 is left out and keeps its value.
	for (int k = channel.Duration(); k >= 1; k--)
		channel.DeleteKey(k);
	int n = layer.CountLayers();
	float duration = sound.Duration();
	float window = fps > 0.0f ? 1.0f / fps : 0.0f;
	// A rate that is not above zero gave a window of 0, which would never advance the loops below.
	if (n < 1 || !(window > 0.0f))
		return;
	// The limits start crossed, lo at 1 and hi at 0, so that a first amplitude between them
	// becomes both the lowest and the highest so far.
	float lo = 1.0f;
	float hi = 0.0f;
	// The start time is computed from k, not summed, so rounding errors do not pile up. At 25
	// frames per second a sound of 0.1 seconds has windows at 0, 0.04 and 0.08, which become
	// frames 1 to 3.
	for (int k = 0; float(k) * window < duration; k++) {
		float a = sound.RMSAmplitude(float(k) * window, window);
		if (!(a >= lo))
			lo = a;
		if (a > hi)
			hi = a;
	}
	// Written as a negated test so that a NaN gain, which fails every comparison, also becomes 0.
	if (!(gain >= 0.0f))
		gain = 0.0f;
	// Loudness that never changes gives no range to spread over: every
	// frame then selects the first sub-layer.
	float range = hi - lo;
	// No index equals -1, so the first window writes a key at frame 1 whatever it selects.
	int previous = -1;
	for (int k = 0; float(k) * window < duration; k++) {
		int shown = 0;
		if (range > 0.0f) {
			float a = sound.RMSAmplitude(float(k) * window, window);
			// With lo 0.2, hi 0.6, five sub-layers and gain 1, an amplitude of 0.4 gives 0.5 * 4 =
			// 2, the third sub-layer.
			shown = RoundToInt((a - lo) / range * gain * float(n - 1));
			// A gain above 1 can overshoot: in the same example gain 3 gives 6, which is held at
			// 4, the last index.
			shown = shown < 0 ? 0 : (shown > n - 1 ? n - 1 : shown);
		}
		if (shown != previous) {
			VanuLayer* sub = layer.Layer(shown);
			// The key holds the sub-layer's name, not its index. Window 0 belongs to frame 1,
			// hence k + 1.
			layer.SetValue(k + 1, sub != nullptr ? sub->Name() : "");
			previous = shown;
		}
	}
}

QE_View*
LayerSettingsSwitch::Build()
{
	QE_LayoutView* page = LsNewPage();
	QE_LayoutView* box = LsAddGroupBox(page, 6140, "Switch Settings");
	LsPushColumn(box, ALIGN_CENTER);
	box->AddChild(new QE_Button(LsText(6141, "Source Data...").CStr(), MSG_LS_SOURCE_DATA, 0,
		false, kLsFollow), ALIGN_CENTER, 0);
	LsAddLabel(box, 6142, "(Source data can be either an audio", ALIGN_CENTER);
	LsAddLabel(box, 6143, "file, or a switch data file.)", ALIGN_CENTER);
	box->Pop();
	fInterpolate = LsAddCheckBox(box, 6144, "Interpolate sub-layers");
	// Carries a message because EnableGain has to follow each change of this box.
	fAutoGain = LsAddCheckBox(box, 6145, "Automatic gain (for audio source data)",
		MSG_LS_AUTO_GAIN);
	LsPushRow(box);
	LsAddLabel(box, 6146, "Gain", ALIGN_CENTER);
	fGain = LsAddField(box, FIELD_UFLOAT);
	box->Pop();
	return page;
}

void
LayerSettingsSwitch::Load(const LayerSettingsContext& context)
{
	SwitchLayer* layer = dynamic_cast<SwitchLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	fInterpolate->SetValue(layer->InterpMode());
	fDataPath = "";		// the stored source is not shown: choosing one replaces the keys
	// This is the state without a sound: automatic gain on, and neither control usable until
	// SourceChosen accepts a sound.
	fAutoGain->SetValue(true);
	fAutoGain->Enable(false);
	// The same gain that Store uses for the automatic setting, so switching the box off changes
	// nothing until a number is typed.
	fGain->SetValue(1L);
	fGain->Enable(false);
}

void
LayerSettingsSwitch::SourceChosen(const char* path, QE_Wnd* owner)
{
	int kind = SwitchSourceKind(path);
	if (kind == SWITCH_SOURCE_NONE) {
		// Refusing a file also drops a source accepted earlier, so Store does not fall back on it.
		fDataPath = "";
		ShowAlert(owner, ALERT_WARNING,
			LsText(6188, "The chosen file is neither a sound nor a switch data file.").CStr(),
			nullptr, nullptr, LsText(100, "OK").CStr(), nullptr, nullptr);
	} else {
		fDataPath = path;
	}
	// Gain applies to sounds only. For anything else the box returns to on, while a newly chosen
	// sound leaves it as the user had it.
	if (kind == SWITCH_SOURCE_SOUND) {
		fAutoGain->Enable(true);
	} else {
		fAutoGain->SetValue(true);
		fAutoGain->Enable(false);
	}
	// Comes last because it reads the box that the branches above may have changed.
	EnableGain();
}

void
LayerSettingsSwitch::EnableGain()
{
	// A disabled field keeps its number, but Store ignores it while automatic gain is on.
	fGain->Enable(!fAutoGain->Value());
}

void
LayerSettingsSwitch::Store(const LayerSettingsContext& context)
{
	SwitchLayer* layer = dynamic_cast<SwitchLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	// The file is looked at again: it may have changed since it was chosen,
	// and one of neither kind must not cost the layer its keys.
	int kind = SwitchSourceKind(fDataPath.CStr());
	if (kind == SWITCH_SOURCE_SOUND) {
		SoundClip sound(fDataPath.CStr());
		float fps = context.fDoc != nullptr ? context.fDoc->Fps() : 0.0f;
		float gain = fAutoGain->Value() ? 1.0f : fGain->FloatValue();
		// Tested before the call because SoundToSwitchKeys begins by deleting keys. A clip that
		// fails to load now, or a layer with fewer than two sub-layers to choose from, leaves them
		// alone.
		if (sound.IsLoaded() && layer->CountLayers() > 1)
			SoundToSwitchKeys(sound, *layer, fps, gain);
	} else if (kind == SWITCH_SOURCE_DATA) {
		layer->SetSourceFile(fDataPath.CStr());
	}
	layer->SetInterpMode(fInterpolate->Value());
	// Set after the keys and the interpolation mode, so the frame is applied with the new settings
	// in place.
	layer->SetCurFrame(context.fFrame);
}

// ---- Particles

struct ParticleField {
	int id;
	const char* text;
	// The FIELD_ kind given to the text field beside this label.
	int kind;
};

// The order is shared with the pointer array in Build: entry i labels the widget stored through
// fields[i]. A new row must go to the same place in both, and the loop count of 9 must grow with
// them.
static const ParticleField kParticleFields[9] = {
	{6151, "Particle count", FIELD_UINT}, {6152, "Preview particles", FIELD_UINT},
	{6153, "Lifetime (frames)", FIELD_UINT}, {6154, "Source width", FIELD_UFLOAT},
	{6155, "Source height", FIELD_UFLOAT}, {6156, "Source depth", FIELD_UFLOAT},
	{6157, "Velocity", FIELD_UFLOAT}, {6158, "Velocity spread", FIELD_UFLOAT},
	{6159, "Damping", FIELD_UFLOAT}};

// Adds one row with a dial and a number field. The dial is the result and the field comes back
// through the reference, so a caller can pass its member directly.
static QE_AngleWidget*
AddDialRow(QE_LayoutView* page, int labelId, const char* label, int fieldLabelId,
	const char* fieldLabel, QE_TextControl*& field)
{
	LsPushRow(page);
	QE_AngleWidget* dial = new QE_AngleWidget(0, true, kLsFollow);
	page->AddChild(dial, ALIGN_CENTER, 0);
	LsAddLabel(page, labelId, label, ALIGN_CENTER);
	page->AddChild(new QE_PaddingView(32, 8, kLsFollow), ALIGN_CENTER, 0);
	LsAddLabel(page, fieldLabelId, fieldLabel, ALIGN_CENTER);
	field = new QE_TextControl(kLsFieldWidth, "", 0, FIELD_UFLOAT, kLsFollow);
	page->AddChild(field, ALIGN_CENTER, 0);
	// Closes the row; without this the next dial row would be nested in it.
	page->Pop();
	return dial;
}

QE_View*
LayerSettingsParticles::Build()
{
	QE_LayoutView* page = LsNewPage();
	QE_LayoutView* box = LsAddGroupBox(page, 6150, "Particle Settings");
	LsPushRow(box);
	LsPushColumn(box);
	// Labels and fields stand in separate columns and pair up only because both loops follow the
	// table's order.
	for (const ParticleField& field : kParticleFields)
		LsAddLabel(box, field.id, field.text);
	box->Pop();
	LsPushColumn(box);
	QE_TextControl** fields[9] = {&fCount, &fPreview, &fLifetime, &fWidth, &fHeight, &fDepth,
		&fVelocity, &fVelocitySpread, &fDamping};
	for (int i = 0; i < 9; i++)
		*fields[i] = LsAddField(box, kParticleFields[i].kind);
	box->Pop();
	box->AddChild(new QE_Divider(true, kLsFollow), ALIGN_FILL, 0);
	LsPushColumn(box);
	fOnAtStart = LsAddCheckBox(box, 6160, "On at start", MSG_LS_ON_AT_START);
	fFullSpeedStart = LsAddCheckBox(box, 6161, "Full speed start");
	fOrient = LsAddCheckBox(box, 6162, "Orient particles");
	fFreeFloating = LsAddCheckBox(box, 6163, "Free-floating");
	fEvenlySpaced = LsAddCheckBox(box, 6164, "Evenly spaced");
	fRandomStart = LsAddCheckBox(box, 6165, "Randomize playback");
	box->Pop();
	// Closes the row that holds the three columns, so the divider and the dials come below them
	// all.
	box->Pop();
	box->AddChild(new QE_Divider(false, kLsFollow), ALIGN_FILL, 0);
	fDirection = AddDialRow(box, 6166, "Direction", 6167, "Spread", fSpread);
	fAcceleration = AddDialRow(box, 6168, "Acceleration", 6169, "Rate", fRate);
	return page;
}

void
LayerSettingsParticles::Load(const LayerSettingsContext& context)
{
	ParticleLayer* layer = dynamic_cast<ParticleLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	int32_t count = 0;
	int32_t preview = 0;
	layer->GetNumParticles(count, preview);
	fCount->SetValue(long(count));
	fPreview->SetValue(long(preview));
	fLifetime->SetValue(long(layer->Lifetime()));
	const QE_Vector3& size = layer->SourceDimensions();
	fWidth->SetValue(size.x);
	fHeight->SetValue(size.y);
	fDepth->SetValue(size.z);
	float velocity = 0.0f;
	float spread = 0.0f;
	layer->GetVelocity(velocity, spread);
	fVelocity->SetValue(velocity);
	fVelocitySpread->SetValue(spread);
	fDamping->SetValue(layer->Damping());
	// Only the value at frame 0 counts as the starting state; later values of the track are not
	// shown.
	fOnAtStart->SetValue(layer->RunningTrack().GetValue(0));
	fFullSpeedStart->SetValue(layer->FullSpeedStart());
	// Must follow the setting of fOnAtStart, which it reads.
	EnableFields();
	fOrient->SetValue(layer->Orientation());
	fFreeFloating->SetValue(layer->FreeFloating());
	fEvenlySpaced->SetValue(layer->EvenlySpaced());
	fRandomStart->SetValue(layer->RandomStartTime());
	float direction = 0.0f;
	float halfSpread = 0.0f;
	layer->GetDirection(direction, halfSpread);
	fDirection->SetValue(direction);
	// The layer holds half the spread in radians: 0.25 is shown as 0.5 radians, about 28.6
	// degrees.
	fSpread->SetValue(halfSpread * 2.0f * kLsDegreesPerRadian);
	float angle = 0.0f;
	float rate = 0.0f;
	layer->GetAcceleration(angle, rate);
	fAcceleration->SetValue(angle);
	fRate->SetValue(rate);
	// The texts are read back from the fields after all of them are set, so Store compares them
	// with text formatted the same way.
	fShownWidth = fWidth->Value();
	fShownHeight = fHeight->Value();
	fShownDepth = fDepth->Value();
	fShownVelocity = fVelocity->Value();
	fShownVelocitySpread = fVelocitySpread->Value();
	fShownDamping = fDamping->Value();
	fShownSpread = fSpread->Value();
	fShownRate = fRate->Value();
}

void
LayerSettingsParticles::Store(const LayerSettingsContext& context)
{
	ParticleLayer* layer = dynamic_cast<ParticleLayer*>(context.fLayer);
	if (layer == nullptr)
		return;
	layer->SetNumParticles(int32_t(fCount->IntValue()), int32_t(fPreview->IntValue()));
	layer->SetLifetime(int32_t(fLifetime->IntValue()));
	// The present size supplies the exact value of each axis to LsKeptFloat, since the setter
	// takes all three at once.
	QE_Vector3 size = layer->SourceDimensions();
	layer->SetSourceDimensions(QE_Vector3(LsKeptFloat(fWidth, fShownWidth, size.x),
		LsKeptFloat(fHeight, fShownHeight, size.y), LsKeptFloat(fDepth, fShownDepth, size.z)));
	float velocity = 0.0f;
	float velocitySpread = 0.0f;
	layer->GetVelocity(velocity, velocitySpread);
	layer->SetVelocity(LsKeptFloat(fVelocity, fShownVelocity, velocity),
		LsKeptFloat(fVelocitySpread, fShownVelocitySpread, velocitySpread));
	layer->SetDamping(LsKeptFloat(fDamping, fShownDamping, layer->Damping()));
	// Emission is whether the layer starts on: always the key at frame 0.
	layer->RunningTrack().SetValue(0, fOnAtStart->Value());
	layer->SetFullSpeedStart(fFullSpeedStart->Value());
	layer->SetOrientation(fOrient->Value());
	layer->SetFreeFloating(fFreeFloating->Value());
	layer->SetEvenlySpaced(fEvenlySpaced->Value());
	layer->SetRandomStartTime(fRandomStart->Value());
	float direction = 0.0f;
	float halfSpread = 0.0f;
	// Fetched for the half spread: if the field is unchanged, this exact number is written back. A
	// field changed to 90 degrees gives 45, about 0.785 radians.
	layer->GetDirection(direction, halfSpread);
	// The field shows the whole spread in degrees.
	if (!(fShownSpread == fSpread->Value()))
		halfSpread = fSpread->FloatValue() * 0.5f * kLsRadiansPerDegree;
	layer->SetDirection(fDirection->Value(), halfSpread);
	float angle = 0.0f;
	float rate = 0.0f;
	layer->GetAcceleration(angle, rate);
	layer->SetAcceleration(fAcceleration->Value(), LsKeptFloat(fRate, fShownRate, rate));
	// Called once every value is in place; a setter added later belongs above it.
	layer->FinalizeSettings();
}

void
LayerSettingsParticles::EnableFields()
{
	fFullSpeedStart->Enable(fOnAtStart->Value());
}
