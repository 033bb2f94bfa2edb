/*
 * Fills a modal form from a document's project-wide values and writes them back on OK.
 * TransferValues passes to Load when the dialog opens and to Store on OK, and the document changes
 * in Store alone; the preset, checkbox and defaults messages touch just the fields and the shared
 * preferences. OnValidate clamps the fields before anything is compared or stored. StoredValues
 * holds one full set of values in the document's own units, so the fields and the document can be
 * compared to tell whether OK changes anything. The texts noted at the end of Load let an
 * untouched field pass on the document's exact value.
 */
#include "panels/dialogs/projectsettingsdialog.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "app/dialogbuttons.h"
#include "app/vanu_preferences.h"
#include "core/qe_memorystream.h"
#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_groupbox.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "panels/dialogs/layersettings_widgets.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kFieldWidth = 64;
// The built-in defaults show a blur of 12 pixels in a frame 240 high.
static const int kDefaultBlurPixels = 12;

namespace {

// One size in the presets menu. The message is what its menu item sends, and MessageReceived finds
// the size again by it.
struct Preset {
	int message;
	const char* name;
	int width;
	int height;
};

// The plain sizes are 4:3 and the wide ones 16:9 in square pixels, to a whole pixel: 240 * 16 / 9
// is 426.67, held as 426. These message numbers also occur as string ids in CreateWidgets, where
// 4301 is the title "Dimensions"; the two uses are unrelated.
const Preset kPresets[] = {
	{4301, "NTSC", 720, 540}, {4302, "NTSC 16:9", 960, 540}, {4303, "PAL", 768, 576},
	{4304, "PAL 16:9", 1024, 576}, {4305, "Web", 320, 240}, {4306, "Web 16:9", 426, 240}
};

QE_StaticText*
Label(int id, const char* text)
{
	return new QE_StaticText(AppString(id, text).CStr(), TEXT_ALIGN_LEFT, kFollow);
}

QE_TextControl*
Field(int kind)
{
	return new QE_TextControl(kFieldWidth, "", 0, kind, kFollow);
}

// A group box holding a column; the column is where its content goes.
QE_LayoutView*
PushGroup(QE_LayoutView* layout, int id, const char* title)
{
	QE_GroupBox* box = new QE_GroupBox(AppString(id, title).CStr(), kFollow);
	QE_LayoutView* inner = new QE_LayoutView(1, 8, 8, 8, kFollow);
	box->AddChild(inner);
	layout->AddChild(box, ALIGN_FILL, 0);
	return inner;
}

// The nearest whole pixel, halves away from zero: a blur of 0.03 in a frame 240 high is 7.2 pixels
// and shows as 7. That loss is why FieldValues does not simply divide the shown number by the
// height again.
int
RoundedBlur(float pixels)
{
	return int(std::lround(pixels));
}

// The document as its file holds it, without the creator lines; false without
// the memory for it.
bool
WrittenDocument(VanuDoc& doc, QE_MemoryStream& stream)
{
	// A stream that cannot be opened and one that reports an error after the writing both give
	// false, so that a partial copy is not compared as if it were whole.
	if (stream.Open(0) != 0)
		return false;
	doc.Write(stream, nullptr);
	return stream.ErrorMessage().IsEmpty();
}

}	// namespace

ProjectSettingsDialog::ProjectSettingsDialog(VanuDoc* doc, QE_Wnd* owner)
	:
	QE_Dialog("Project Settings", owner, kFollow),
	fDoc(doc)
{
}

void
ProjectSettingsDialog::CreateWidgets()
{
	// A second call keeps the widgets already made. fWidth stands for the whole set: the other
	// methods test it to learn whether the widgets exist.
	if (fWidth != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	// Each PushH or PushV opens a nested row or column that takes the following children until its
	// Pop, so the calls must stay paired. This row holds the three group boxes side by side.
	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);

	QE_LayoutView* dimensions = PushGroup(layout, 4301, "Dimensions");
	fPresets = new QE_PopupMenu(kFieldWidth, false, kFollow);
	fPresetMenu = new QE_Menu(AppString(4307, "Presets").CStr());
	for (const Preset& preset : kPresets)
		fPresetMenu->AddItem(preset.name, 0, preset.message);
	fPresets->SetMenu(fPresetMenu);
	dimensions->AddChild(fPresets, ALIGN_LEFT, 0);
	dimensions->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	dimensions->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	dimensions->AddChild(Label(4302, "Width"), ALIGN_LEFT, 0);
	dimensions->AddChild(Label(4303, "Height"), ALIGN_LEFT, 0);
	dimensions->AddChild(Label(4304, "Frame rate"), ALIGN_LEFT, 0);
	// The field column below has the same padding after its third entry; without both, the labels
	// and their fields would no longer line up.
	dimensions->AddPadding(8);
	dimensions->AddChild(Label(4305, "Start frame"), ALIGN_LEFT, 0);
	dimensions->AddChild(Label(4306, "End frame"), ALIGN_LEFT, 0);
	dimensions->Pop();
	dimensions->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	fWidth = Field(FIELD_UINT);
	fHeight = Field(FIELD_UINT);
	fFps = Field(FIELD_UFLOAT);
	fStart = Field(FIELD_UINT);
	fEnd = Field(FIELD_UINT);
	dimensions->AddChild(fWidth, ALIGN_LEFT, 0);
	dimensions->AddChild(fHeight, ALIGN_LEFT, 0);
	dimensions->AddChild(fFps, ALIGN_LEFT, 0);
	dimensions->AddPadding(8);
	dimensions->AddChild(fStart, ALIGN_LEFT, 0);
	dimensions->AddChild(fEnd, ALIGN_LEFT, 0);
	dimensions->Pop();
	dimensions->Pop();

	QE_LayoutView* background = PushGroup(layout, 4310, "Background Color");
	fBackground = new QE_ColorSwatch(rgb_color{255, 255, 255, 255}, 0, false, kFollow);
	background->AddChild(fBackground, ALIGN_CENTER, 0);

	QE_LayoutView* dof = PushGroup(layout, 4320, "Depth of Field");
	fDof = new QE_CheckBox(AppString(4321, "Enabled").CStr(), PROJECT_MSG_DEPTH_OF_FIELD,
		kFollow);
	dof->AddChild(fDof, ALIGN_LEFT, 0);
	dof->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	dof->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	dof->AddChild(Label(4322, "Focus distance"), ALIGN_LEFT, 0);
	dof->AddChild(Label(4323, "Focus range"), ALIGN_LEFT, 0);
	dof->AddChild(Label(4324, "Max blur radius"), ALIGN_LEFT, 0);
	dof->Pop();
	dof->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	fFocusDistance = Field(FIELD_UFLOAT);
	fFocusRange = Field(FIELD_UFLOAT);
	fBlur = Field(FIELD_UINT);
	dof->AddChild(fFocusDistance, ALIGN_LEFT, 0);
	dof->AddChild(fFocusRange, ALIGN_LEFT, 0);
	dof->AddChild(fBlur, ALIGN_LEFT, 0);
	dof->Pop();
	dof->Pop();
	layout->Pop();

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	fAllow3D = new QE_CheckBox(AppString(4330, "Enable 3D camera").CStr(),
		PROJECT_MSG_3D_CAMERA, kFollow);
	fDepthSort = new QE_CheckBox(AppString(4331, "Sort layers by depth").CStr(),
		PROJECT_MSG_DEPTH_SORT, kFollow);
	// No other control depends on this box, so it gets 0 where the two before it get a message for
	// MessageReceived to act on.
	fDistanceSort = new QE_CheckBox(AppString(4332, "Sort by true distance").CStr(), 0,
		kFollow);
	layout->AddChild(fAllow3D, ALIGN_CENTER, 0);
	layout->AddChild(fDepthSort, ALIGN_CENTER, 0);
	layout->AddChild(fDistanceSort, ALIGN_CENTER, 0);
	layout->Pop();

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->AddChild(Label(4333, "Noise grain"), ALIGN_CENTER, 0);
	fNoise = Field(FIELD_UINT);
	layout->AddChild(fNoise, ALIGN_CENTER, 0);
	layout->Pop();

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	fStereo = new QE_CheckBox(AppString(4334, "Enable stereo (red/blue) rendering").CStr(),
		PROJECT_MSG_STEREO, kFollow);
	fSeparation = Field(FIELD_UFLOAT);
	layout->AddChild(fStereo, ALIGN_CENTER, 0);
	layout->AddChild(fSeparation, ALIGN_CENTER, 0);
	layout->Pop();

	fExtraSwf = new QE_CheckBox(AppString(4335, "Extra SWF frame").CStr(), 0, kFollow);
	layout->AddChild(fExtraSwf, ALIGN_CENTER, 0);

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->AddChild(new QE_Button(AppString(4336, "Save As Defaults").CStr(),
		PROJECT_MSG_SAVE_DEFAULTS, 0, false, kFollow), ALIGN_CENTER, 0);
	layout->AddChild(new QE_Button(AppString(4337, "Restore Defaults").CStr(),
		PROJECT_MSG_RESTORE_DEFAULTS, 0, false, kFollow), ALIGN_CENTER, 0);
	layout->Pop();

	AddOKCancelRow(this, layout);
	AddView(layout);
}

// Switching stereo on starts from kStereoSeparation and switching it off empties the field, so a
// number typed earlier is not brought back. Load fills the field itself, since this would replace
// the document's separation with 0.08.
void
ProjectSettingsDialog::SetStereo(bool on)
{
	fSeparation->Enable(on);
	if (on)
		fSeparation->SetValue(kStereoSeparation);
	else
		fSeparation->SetValue("");
}

void
ProjectSettingsDialog::MessageReceived(const QE_Message& message)
{
	// Messages can arrive before CreateWidgets has run; the cases below would then use null
	// widgets.
	if (fWidth == nullptr) {
		QE_Dialog::MessageReceived(message);
		return;
	}
	int what = message.fWhat;
	for (const Preset& preset : kPresets) {
		if (what == preset.message) {
			// A preset fills in the two sizes and leaves the frame rate alone. The document gets
			// them with OK, like typed ones.
			fWidth->SetValue(preset.width);
			fHeight->SetValue(preset.height);
			return;
		}
	}
	switch (what) {
		case PROJECT_MSG_DEPTH_OF_FIELD: {
			// Switching depth of field off just greys its fields. Their numbers stay and are still
			// stored, so switching it on again later finds them.
			bool on = fDof->Value();
			fFocusDistance->Enable(on);
			fFocusRange->Enable(on);
			fBlur->Enable(on);
			return;
		}
		case PROJECT_MSG_3D_CAMERA:
			if (fAllow3D->Value()) {
				fStereo->Enable(true);
			} else {
				// Stereo needs the 3D camera. The box is cleared before the dispatch because the
				// stereo case reads it, and that case then empties and disables the separation
				// field.
				fStereo->SetValue(false);
				Dispatch(PROJECT_MSG_STEREO);
				fStereo->Enable(false);
			}
			return;
		case PROJECT_MSG_DEPTH_SORT:
			fDistanceSort->Enable(fDepthSort->Value());
			return;
		case PROJECT_MSG_STEREO:
			SetStereo(fStereo->Value());
			return;
		case PROJECT_MSG_SAVE_DEFAULTS:
			SaveDefaults();
			return;
		case PROJECT_MSG_RESTORE_DEFAULTS:
			RestoreDefaults();
			return;
		default:
			break;
	}
	QE_Dialog::MessageReceived(message);
}

void
ProjectSettingsDialog::SaveDefaults()
{
	// Clamping comes first so that the preferences get values within the limits OnValidate
	// applies, even when the user has not pressed OK.
	FieldsValid();	// clamps the fields; what it answers does not matter here
	VanuShellPrefs& prefs = ShellPreferences();
	prefs.fProjWidth = int(fWidth->IntValue());
	prefs.fProjHeight = int(fHeight->IntValue());
	prefs.fProjFPS = fFps->FloatValue();
	prefs.fProjStart = int(fStart->IntValue());
	prefs.fProjEnd = int(fEnd->IntValue());
	prefs.fProjBackCol = fBackground->Value();
	prefs.fProjDofEnabled = fDof->Value();
	prefs.fProjDofDistance = fFocusDistance->FloatValue();
	prefs.fProjDofRange = fFocusRange->FloatValue();
	// The blur is kept as a fraction of the frame height, so that it scales with the frame: 12
	// pixels at a height of 240 are kept as 0.05.
	prefs.fProjDofBlur = float(fBlur->IntValue()) / float(fHeight->IntValue());
	prefs.fProjEnable3D = fAllow3D->Value();
	prefs.fProjDepthSort = fDepthSort->Value();
	prefs.fProjDistanceSort = fDistanceSort->Value();
	prefs.fProjNoise = int(fNoise->IntValue());
}

// Two steps: the shared preferences go back to the built-in values at once, then the fields show
// them. The document keeps its values until OK. Stereo and the extra SWF frame are not among these
// defaults.
void
ProjectSettingsDialog::RestoreDefaults()
{
	VanuShellPrefs& prefs = ShellPreferences();
	// A freshly constructed object supplies the built-in values, so they need no second list here.
	const VanuShellPrefs builtIn;
	prefs.fProjWidth = builtIn.fProjWidth;
	prefs.fProjHeight = builtIn.fProjHeight;
	prefs.fProjFPS = builtIn.fProjFPS;
	prefs.fProjStart = builtIn.fProjStart;
	prefs.fProjEnd = builtIn.fProjEnd;
	prefs.fProjBackCol = builtIn.fProjBackCol;
	prefs.fProjDofEnabled = builtIn.fProjDofEnabled;
	prefs.fProjDofDistance = builtIn.fProjDofDistance;
	prefs.fProjDofRange = builtIn.fProjDofRange;
	prefs.fProjDofBlur = float(kDefaultBlurPixels) / float(builtIn.fProjHeight);
	prefs.fProjEnable3D = builtIn.fProjEnable3D;
	prefs.fProjDepthSort = builtIn.fProjDepthSort;
	prefs.fProjDistanceSort = builtIn.fProjDistanceSort;
	prefs.fProjNoise = builtIn.fProjNoise;

	fWidth->SetValue(prefs.fProjWidth);
	fHeight->SetValue(prefs.fProjHeight);
	fFps->SetValue(prefs.fProjFPS);
	fStart->SetValue(prefs.fProjStart);
	fEnd->SetValue(prefs.fProjEnd);
	fBackground->SetValue(prefs.fProjBackCol);
	fDof->SetValue(prefs.fProjDofEnabled);
	fFocusDistance->SetValue(prefs.fProjDofDistance);
	fFocusRange->SetValue(prefs.fProjDofRange);
	fBlur->SetValue(kDefaultBlurPixels);
	fAllow3D->SetValue(prefs.fProjEnable3D);
	fDepthSort->SetValue(prefs.fProjDepthSort);
	fDistanceSort->SetValue(prefs.fProjDistanceSort);
	fNoise->SetValue(prefs.fProjNoise);
	// The fields that hang on these two boxes are enabled or greyed to match the values just set.
	Dispatch(PROJECT_MSG_DEPTH_OF_FIELD);
	Dispatch(PROJECT_MSG_DEPTH_SORT);
}

void
ProjectSettingsDialog::TransferValues(bool store)
{
	// Without a document there is nothing to load or store, and without widgets nowhere to show
	// it.
	if (fDoc == nullptr || fWidth == nullptr)
		return;
	if (store)
		Store();
	else
		Load();
}

void
ProjectSettingsDialog::Load()
{
	int width = 0;
	int height = 0;
	fDoc->GetDimensions(width, height);
	fWidth->SetValue(width);
	fHeight->SetValue(height);
	fFps->SetValue(fDoc->Fps());
	fStart->SetValue(fDoc->StartFrame());
	fEnd->SetValue(fDoc->RawEndFrame());
	rgb_color back;
	fDoc->GetBackColor(back);
	fBackground->SetValue(back);
	float distance = 0.0f;
	float range = 0.0f;
	float blur = 0.0f;
	fDof->SetValue(fDoc->GetDepthOfField(distance, range, blur));
	fFocusDistance->SetValue(distance);
	fFocusRange->SetValue(range);
	// The document's fraction becomes pixels of its own height: 0.05 at a height of 540 shows as
	// 27.
	fBlur->SetValue(RoundedBlur(float(height) * blur));
	fAllow3D->SetValue(fDoc->Is3DAllowed());
	fDepthSort->SetValue(fDoc->DoesDepthSort());
	fDistanceSort->SetValue(fDoc->DoesDistanceSort());
	fDistanceSort->Enable(fDoc->DoesDepthSort());
	fNoise->SetValue(fDoc->NoiseGrain());
	// The box is ticked just when both hold: a separation above zero and the 3D camera allowed.
	// FieldValues writes -1 for stereo switched off, which fails the first test.
	bool stereo = fDoc->StereoSeparation() > 0.0f && fDoc->Is3DAllowed();
	fStereo->SetValue(stereo);
	fStereo->Enable(fDoc->Is3DAllowed());
	fSeparation->Enable(stereo);
	if (stereo)
		fSeparation->SetValue(fDoc->StereoSeparation());
	else
		fSeparation->SetValue("");
	fExtraSwf->SetValue(fDoc->HasExtraSwfFrame());
	// Taken after every field has been filled, and read back from the fields rather than from the
	// document, because FieldValues compares them with what the fields show at OK.
	fShownFps = fFps->Value();
	fShownDistance = fFocusDistance->Value();
	fShownRange = fFocusRange->Value();
	fShownSeparation = fSeparation->Value();
	fShownBlur = fBlur->IntValue();
	Dispatch(PROJECT_MSG_DEPTH_OF_FIELD);
	// The window took its initial focus already when the dialog joined it.
	SetInitialFocus(fWidth);
	fWidth->SetFocus(true);
	fWidth->SelectAll();
}

// Both sides of the comparison in ChangesDocument use this type: ReadStoredValues fills it from
// the document, FieldValues from the widgets. A new project value has to be added to both and to
// operator==, or a change to it would not clear the undo history.
struct ProjectSettingsDialog::StoredValues {
	int width = 0;
	int height = 0;
	float fps = 0.0f;
	int start = 0;
	int end = 0;
	bool dof = false;
	float distance = 0.0f;
	float range = 0.0f;
	float blur = 0.0f;	// a fraction of the height
	rgb_color back{0, 0, 0, 0};
	bool allow3D = false;
	bool depthSort = false;
	bool distanceSort = false;
	int noise = 0;
	float separation = -1.0f;
	bool extraSwf = false;

	bool operator==(const StoredValues& o) const
	{
		// Comparing the floats exactly works because FieldValues hands on the document's own
		// number for a field left untouched. One recomputed from rounded text could differ in its
		// last digits and count as a change.
		return width == o.width && height == o.height && fps == o.fps && start == o.start
			&& end == o.end && dof == o.dof && distance == o.distance && range == o.range
			&& blur == o.blur && back.r == o.back.r && back.g == o.back.g
			&& back.b == o.back.b && back.a == o.back.a && allow3D == o.allow3D
			&& depthSort == o.depthSort && distanceSort == o.distanceSort
			&& noise == o.noise && separation == o.separation && extraSwf == o.extraSwf;
	}
};

static void
ReadStoredValues(const VanuDoc& doc, ProjectSettingsDialog::StoredValues& v)
{
	doc.GetDimensions(v.width, v.height);
	v.fps = doc.Fps();
	v.start = doc.StartFrame();
	v.end = doc.RawEndFrame();
	v.dof = doc.GetDepthOfField(v.distance, v.range, v.blur);
	doc.GetBackColor(v.back);
	v.allow3D = doc.Is3DAllowed();
	v.depthSort = doc.DoesDepthSort();
	v.distanceSort = doc.DoesDistanceSort();
	v.noise = doc.NoiseGrain();
	v.separation = doc.StereoSeparation();
	v.extraSwf = doc.HasExtraSwfFrame();
}

// A number field left as it was shown keeps the document's value, which it
// may show rounded.
void
ProjectSettingsDialog::FieldValues(StoredValues& v) const
{
	StoredValues old;
	// The present values are needed as the fallback for fields whose text has not changed, so this
	// must run before Store alters the document.
	ReadStoredValues(*fDoc, old);
	v.width = int(fWidth->IntValue());
	// Read before the blur, which is divided by it. An untouched blur keeps its old fraction only
	// while the height is also the same: 27 pixels at 540 are 0.05, but with the height changed to
	// 270 the same 27 pixels become 0.1.
	v.height = int(fHeight->IntValue());
	v.fps = LsKeptFloat(fFps, fShownFps, old.fps);
	v.start = int(fStart->IntValue());
	v.end = int(fEnd->IntValue());
	v.dof = fDof->Value();
	v.distance = LsKeptFloat(fFocusDistance, fShownDistance, old.distance);
	v.range = LsKeptFloat(fFocusRange, fShownRange, old.range);
	// The blur is shown in whole pixels of the height.
	v.blur = fBlur->IntValue() == fShownBlur && v.height == old.height ? old.blur
		: float(fBlur->IntValue()) / float(v.height);
	v.back = fBackground->Value();
	v.allow3D = fAllow3D->Value();
	v.depthSort = fDepthSort->Value();
	v.distanceSort = fDistanceSort->Value();
	v.noise = int(fNoise->IntValue());
	// With the box off the field is empty, so -1 is stored without reading it.
	v.separation = fStereo->Value() ? LsKeptFloat(fSeparation, fShownSeparation, old.separation)
		: -1.0f;
	v.extraSwf = fExtraSwf->Value();
}

bool
ProjectSettingsDialog::ChangesDocument() const
{
	StoredValues now;
	ReadStoredValues(*fDoc, now);
	StoredValues stored;
	FieldValues(stored);
	return !(stored == now);
}

// The values are not recorded in the undo history, so an older step undone
// under them would give back a state they never belonged to: a change clears
// the history.
void
ProjectSettingsDialog::Store()
{
	QE_MemoryStream before;
	// The document is written out before the first setter runs, to be compared with its state
	// after the last.
	bool held = WrittenDocument(*fDoc, before);
	// The comparison and the reading of the fields both look at the document's old values, so they
	// come before the setters. Afterwards the two sides would agree and the undo history would be
	// kept.
	bool changes = ChangesDocument();
	StoredValues v;
	FieldValues(v);
	fDoc->SetShape(v.width, v.height);
	fDoc->SetFps(v.fps);
	fDoc->SetStartFrame(v.start);
	fDoc->SetEndFrame(v.end);
	fDoc->SetDepthOfField(v.dof, v.distance, v.range, v.blur);
	fDoc->SetBackColor(v.back);
	fDoc->SetAllow3D(v.allow3D);
	fDoc->SetDepthSort(v.depthSort);
	fDoc->SetDistanceSort(v.distanceSort);
	fDoc->SetNoiseGrain(v.noise);
	// Runs after the camera and both sorting switches are set, so that it sorts the layers under
	// the new rules.
	fDoc->FullDepthSort();
	fDoc->SetStereoSeparation(v.separation);
	fDoc->SetExtraSwfFrame(v.extraSwf);
	if (changes)
		fDoc->PrepUndo(nullptr);
	// OK with nothing changed leaves the document as it was, not marked as changed.
	QE_MemoryStream after;
	// If either copy could not be written, the document counts as changed, since a needless save
	// costs less than a lost change. Comparing the bytes also catches what the setters and the
	// sorting did to the document beyond the values in StoredValues.
	if (!held || !WrittenDocument(*fDoc, after) || !before.HoldsSameBytesAs(after))
		fDoc->SetDirty();
}

// OK with values that change the document asks first when there is anything
// to undo, since the change clears the history; No keeps the dialog open.
bool
ProjectSettingsDialog::OnValidate()
{
	// Checked first, since it clamps: a field out of range keeps the dialog open with its
	// corrected value, and the question below then concerns values that can really be stored.
	if (!FieldsValid())
		return false;
	// No question when there is no undo step to lose or when OK would change nothing.
	if (fDoc == nullptr || fWidth == nullptr || !fDoc->CanUndo() || !ChangesDocument())
		return true;
	return DialogAgrees(this,
		AppString(4338, "Changing the project settings clears the undo history.").CStr(),
		AppString(4339, "This action cannot be undone.").CStr());
}

bool
ProjectSettingsDialog::FieldsValid()
{
	if (fWidth == nullptr)
		return true;
	// Each check stands left of "&& ok", so it runs even after an earlier one has failed and one
	// press of OK corrects all the fields. The start frame comes before the end frame because it
	// is the lower limit there: with a start of 24, an end of 10 is out of range, while 0 is let
	// through.
	bool ok = ValidateInt(fWidth, kProjMinSide, kProjMaxSide);
	ok = ValidateInt(fHeight, kProjMinSide, kProjMaxSide) && ok;
	ok = ValidateInt(fStart, 0, DOC_MAX_FRAME) && ok;
	// An end frame of 0 lets the range end with the animation.
	if (fEnd->IntValue() != 0)
		ok = ValidateInt(fEnd, fStart->IntValue(), DOC_MAX_FRAME) && ok;
	ok = ValidateFloat(fFps, kProjMinFps, kProjMaxFps) && ok;
	ok = ValidateInt(fBlur, kProjMinBlurPixels, kProjMaxBlurPixels) && ok;
	ok = ValidateInt(fNoise, 0, kProjMaxNoise) && ok;
	return ok;
}
