/*
 * Runs the choice of an export's frames, options and format, and holds the format numbering that
 * goes with it. One remembered record, shared by all dialogs of the run, fills the caller's
 * settings when a dialog is made; loading copies those settings to the widgets, and storing copies
 * them back and renews the record. OK therefore works in two rounds: the first validates, stores
 * and opens the save dialog, the second brings the chosen path and passes to the base class. Menu
 * indexes and format ids differ after the PSD item, so an index must be converted before it is
 * used as a format.
 */
#include "app/exportanimationdialog.h"

#include "app/dialogbuttons.h"
#include "app/vanu_preferences.h"
#include "core/movieformats.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "core/qe_system.h"
#include "gui/qe_app.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_groupbox.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;

// What the dialog chose last, for the next export of the same document.
struct RememberedExport {
	RenderSettings fSettings;
	const VanuDoc* fDocument = nullptr;	// compared by identity only
	// Set when the stored end frame was the document's own, so that a later dialog shows the new
	// end if the document's length has changed.
	bool fEndFollowsDocument = false;
};

// Made on the first call with a null document, so the first dialog finds no match and fills in the
// defaults before reading the settings.
RememberedExport&
Remembered()
{
	static RememberedExport remembered;
	return remembered;
}

// The option boxes: their labels and the option each sets, in the order
// shown. The dialog keeps them in the settings' flag order instead.
struct ShownOption {
	int stringId;
	const char* english;
	int flagIndex;
};

// The last number ties a row to its flag, so rows can be reordered freely as long as each flag
// index from 0 to 9 appears once; a missing one would leave a null box that TransferValues uses.
const ShownOption kShown[EXPORT_OPTION_COUNT] = {
	{6402, "Antialiased edges", 0},
	{6403, "Apply shape effects", 1},
	{6404, "Apply layer effects", 2},
	{6406, "Render at half dimensions", 4},
	{6407, "Render at half frame rate", 5},
	{6408, "Reduced particles", 6},
	{6409, "Extra-smooth images", 7},
	{6410, "Use NTSC-safe colors", 8},
	{6411, "Do not premultiply alpha channel", 9},
	{6405, "Variable line widths (SWF)", 3}};

// In flag order: whether the option applies to SWF (1), to the other formats
// (2) or to both (3).
const int kAppliesTo[EXPORT_OPTION_COUNT] = {2, 2, 2, 1, 3, 3, 3, 2, 2, 2};

int
ImageFormatItems()
{
	int count = CountImageWriteFormats();
	return count < EXPORT_FORMAT_RANGE ? count : EXPORT_FORMAT_RANGE;
}

}	// namespace

uint8_t*
ExportOptionFlag(RenderSettings& settings, int index)
{
	// The order here is the flag index that kShown, kAppliesTo and the dialog's boxes share, so a
	// change must be made in all of them. The caller keeps index within 0 to 9, and the pointer is
	// good only as long as settings is.
	uint8_t* flags[EXPORT_OPTION_COUNT] = {&settings.fAntialias, &settings.fShapeEffects,
		&settings.fLayerEffects, &settings.fVariableWidths, &settings.fHalfSize,
		&settings.fHalfFrameRate, &settings.fReducedParticles, &settings.fExtraSmooth,
		&settings.fNTSCSafe, &settings.fNoPremultiply};
	return flags[index];
}

bool
ExportOptionApplies(int index, bool swf)
{
	// The entries are bit pairs. Index 3 holds 1, so variable widths pass for SWF only; index 4
	// holds 3 and passes for both.
	return (kAppliesTo[index] & (swf ? 1 : 2)) != 0;
}

void
AddExportFormatItems(QE_Menu* menu, int base, const char* swfLabel)
{
	int images = ImageFormatItems();
	for (int i = 0; i < images; i++)
		menu->AddItem(ImageWriteFormatName(i), 0, base + i);
	menu->AddItem("PSD", 0, base + images);
	// Movies continue the numbering after the PSD item. With 3 image formats and 2 movie formats
	// the items are 0 to 2 images, 3 PSD, 4 and 5 movies, 6 SWF.
	int next = images + 1;
	for (int j = 0; j < CountMovieFormats() && next < EXPORT_FORMAT_RANGE; j++, next++)
		menu->AddItem(MovieFormatName(j).CStr(), 0, base + next);
	menu->AddItem(swfLabel, 0, base + next);
}

int
ExportFormatOfIndex(int index)
{
	int images = CountImageWriteFormats();
	if (index < images)
		return index;
	if (index == images)
		return kPsdFormatId;
	// PSD takes a menu place but has an id of its own, so later items move down by one. With 3
	// image and 2 movie formats, index 4 gives id 3, the first movie, and index 6 gives id 5,
	// which is past the movies and so means SWF.
	return index - 1;
}

QE_String
ExportFormatExtension(int format)
{
	int images = CountImageWriteFormats();
	// Tested before the ranges, so that the PSD id is settled whatever its value is.
	if (format == kPsdFormatId)
		return QE_String("psd");
	if (format >= 0 && format < images)
		return QE_String(ImageWriteFormatExtension(format));
	if (format >= images && format < images + CountMovieFormats())
		return MovieFormatExtension(format - images);
	return QE_String("swf");
}

QE_String
SuggestedExportName(const char* documentName, int format)
{
	QE_String name(documentName);
	// Only the last extension goes: "walk.v2.abc" exported as SWF becomes "walk.v2.swf". A format
	// with an empty extension adds no dot either.
	if (name.FindLast('.') >= 0)
		name = name.LeftOfLast('.');
	QE_String extension = ExportFormatExtension(format);
	if (!extension.IsEmpty())
		name.Append(".").Append(extension.CStr());
	return name;
}

void
ForgetExportSettings()
{
	RememberedExport& remembered = Remembered();
	InitRenderSettings(remembered.fSettings);
	// A null document matches no open one, which makes the next constructor start afresh.
	remembered.fDocument = nullptr;
	remembered.fEndFollowsDocument = false;
}

ExportAnimationDialog::ExportAnimationDialog(VanuDoc* doc, RenderSettings* settings,
	QE_Wnd* owner)
	:
	QE_Dialog(AppString(6400, "Export Animation").CStr(), owner, kFollow),
	fDoc(doc),
	fDocEndFrame(doc->EndFrame()),
	fSettings(settings)
{
	RememberedExport& remembered = Remembered();
	if (remembered.fDocument != doc) {
		InitRenderSettings(remembered.fSettings);
		int start = doc->StartFrame();
		remembered.fSettings.fStartFrame = start;
		// The end is never before the start: a document with start 10 and end 0 gives the range 10
		// to 10.
		remembered.fSettings.fEndFrame = fDocEndFrame > start ? fDocEndFrame : start;
		remembered.fEndFollowsDocument = false;
		remembered.fDocument = doc;
	}
	*fSettings = remembered.fSettings;

	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	AddView(layout);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(6412, "Start frame").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fStartField = new QE_TextControl(64, "", 0, FIELD_UINT, kFollow);
	layout->AddChild(fStartField, ALIGN_CENTER, 0);
	layout->AddChild(new QE_StaticText(AppString(6413, "End frame").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fEndField = new QE_TextControl(64, "", 0, FIELD_UINT, kFollow);
	layout->AddChild(fEndField, ALIGN_CENTER, 0);
	layout->AddChild(new QE_Button(AppString(6414, "Entire Animation").CStr(),
		MSG_EXPORT_ENTIRE_ANIMATION, 0, false, kFollow), ALIGN_CENTER, 0);
	layout->Pop();

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(6415, "Output format").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fFormatPopup = new QE_PopupMenu(160, true, kFollow);
	QE_Menu* menu = new QE_Menu("Format");
	AddExportFormatItems(menu, MSG_EXPORT_FORMAT_BASE, AppString(6416, "Flash (SWF)").CStr());
	fFormatPopup->SetMenu(menu);
	layout->AddChild(fFormatPopup, ALIGN_CENTER, 0);
	layout->Pop();

	QE_GroupBox* quality = new QE_GroupBox(AppString(6401, "Render Quality").CStr(), kFollow);
	QE_LayoutView* boxes = new QE_LayoutView(1, 8, 8, 8, kFollow);
	for (const ShownOption& shown : kShown) {
		QE_CheckBox* box = new QE_CheckBox(AppString(shown.stringId, shown.english).CStr(), 0,
			kFollow);
		// Stored by flag index, not by place on screen, so that loading and storing can pair box i
		// with flag i.
		fOptions[shown.flagIndex] = box;
		boxes->AddChild(box, ALIGN_LEFT, 0);
	}
	quality->AddChild(boxes);
	layout->AddChild(quality, ALIGN_CENTER, 0);

	AddOKCancelRow(this, layout);
	SetInitialFocus(fStartField);
}

ExportAnimationDialog::~ExportAnimationDialog() = default;

QE_Menu*
ExportAnimationDialog::FormatMenu() const
{
	return fFormatPopup->Menu();
}

QE_CheckBox*
ExportAnimationDialog::OptionBox(int index) const
{
	return index >= 0 && index < EXPORT_OPTION_COUNT ? fOptions[index] : nullptr;
}

void
ExportAnimationDialog::TransferValues(bool store)
{
	RememberedExport& remembered = Remembered();
	QE_Menu* menu = FormatMenu();
	if (!store) {
		fStartField->SetValue(int(fSettings->fStartFrame));
		if (remembered.fEndFollowsDocument)
			fSettings->fEndFrame = fDocEndFrame;
		fEndField->SetValue(int(fSettings->fEndFrame));
		// The saved index may name an item this menu does not have; when nothing ends up checked,
		// the first item is taken.
		menu->UncheckAll();
		menu->SetChecked(MSG_EXPORT_FORMAT_BASE + ShellPreferences().fPreferredFormat, true);
		if (menu->FirstChecked() < 0)
			menu->SetChecked(MSG_EXPORT_FORMAT_BASE, true);
		fFormatPopup->Redraw(true);
		for (int i = 0; i < EXPORT_OPTION_COUNT; i++)
			fOptions[i]->SetValue(*ExportOptionFlag(*fSettings, i) != 0);
		// Must follow the check mark set above, which decides whether the format is SWF.
		UpdateEnabling();
		fStartField->SelectAll();
		fStartField->SetFocus(true);
		return;
	}
	fSettings->fStartFrame = int32_t(fStartField->IntValue());
	fSettings->fEndFrame = int32_t(fEndField->IntValue());
	// If the document ends at frame 99 and 99 is stored, a dialog made after it grows to 150 shows
	// 150. A stored 80 stays 80.
	remembered.fEndFollowsDocument = fSettings->fEndFrame == fDocEndFrame;
	int index = menu->FirstChecked();
	if (index < 0)
		index = 0;
	// The preference keeps the menu index, while the settings get the converted format id.
	ShellPreferences().fPreferredFormat = index;
	fSettings->fFormat = ExportFormatOfIndex(index);
	// Disabled boxes are stored as well, so their ticks survive a change of format.
	for (int i = 0; i < EXPORT_OPTION_COUNT; i++)
		*ExportOptionFlag(*fSettings, i) = fOptions[i]->Value() ? 1 : 0;
	remembered.fSettings = *fSettings;
}

bool
ExportAnimationDialog::OnValidate()
{
	// Both calls are made before the results are combined; a single && expression would skip the
	// end field when the start is wrong. The end's lower limit is read after the start was
	// checked: with start 20, an end of 5 fails.
	bool startOk = ValidateInt(fStartField, 0, DOC_MAX_FRAME);
	bool endOk = ValidateInt(fEndField, fStartField->IntValue(), DOC_MAX_FRAME);
	return startOk && endOk;
}

void
ExportAnimationDialog::UpdateEnabling()
{
	QE_Menu* menu = FormatMenu();
	// SWF is recognised by its place as the last item, so nothing may be added to the menu after
	// it.
	bool swf = menu->FirstChecked() == menu->CountItems() - 1;
	for (int i = 0; i < EXPORT_OPTION_COUNT; i++)
		fOptions[i]->Enable(ExportOptionApplies(i, swf));
}

QE_String
ExportAnimationDialog::SuggestedName() const
{
	int index = FormatMenu()->FirstChecked();
	return SuggestedExportName(fDoc->Name(), ExportFormatOfIndex(index < 0 ? 0 : index));
}

void
ExportAnimationDialog::OpenSaveDialog()
{
	QE_Path folder = QE_Path(fDoc->Path()).Folder();
	QE_String name = SuggestedName();
	Application()->SaveFileDialog(Window(), AppString(6417, "Save As").CStr(), this,
		MSG_OK, name.CStr(), folder.CStr());
}

void
ExportAnimationDialog::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	if (what >= MSG_EXPORT_FORMAT_BASE && what < MSG_EXPORT_FORMAT_BASE + EXPORT_FORMAT_RANGE) {
		UpdateEnabling();
		return;
	}
	// Changes just the fields; the settings follow when OK stores them.
	if (what == MSG_EXPORT_ENTIRE_ANIMATION) {
		int start = fDoc->StartFrame();
		fStartField->SetValue(start);
		fEndField->SetValue(fDocEndFrame > start ? fDocEndFrame : start);
		fStartField->SelectAll();
		fStartField->SetFocus(true);
		return;
	}
	if (what == MSG_OK) {
		const char* path = nullptr;
		// A path means the save dialog has answered with the MSG_OK it was given; the button's own
		// MSG_OK has none and goes on to the checks below.
		if (message.GetString("path", path)) {
			fSettings->fPath = path;
			QE_Dialog::MessageReceived(message);
			return;
		}
		if (!OnValidate()) {
			Beep(0);
			return;
		}
		// Stored before the file is chosen, so the values are remembered even if no path comes
		// back.
		TransferValues(true);
		OpenSaveDialog();
		return;
	}
	QE_Dialog::MessageReceived(message);
}
