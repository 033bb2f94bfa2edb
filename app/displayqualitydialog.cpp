/*
 * Builds a popup of preset buttons and check boxes and turns each press into a set of flag bits.
 * Two tables drive it, one row for each preset and one for each box, so building, reading and
 * showing the widgets loop over the same data. The document view holds the flags, but the
 * fast-buffer box is shown from the program's preferences. Both places are written before the
 * redraw message goes out.
 */
#include "app/displayqualitydialog.h"

#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_groupbox.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;

struct QualityBox {
	int stringId;
	const char* english;
	int flag;
};

// Row 0 must stay the fast buffer, because box 0 is loaded from the preference and the loop over
// the view's flags starts at 1. The rows follow the order shown, not the order of the bits:
// Brushes (0x200) comes before Antialiasing (0x100).
const QualityBox kBoxes[QUALITY_BOX_COUNT] = {
	{4008, "Fast buffer", QUALITY_FAST_BUFFER},
	{4009, "Construction curves", QUALITY_CURVES},
	{4010, "Fills", QUALITY_FILLS},
	{4011, "Outlines", QUALITY_OUTLINES},
	{4012, "Images", QUALITY_IMAGES},
	{4013, "Smooth images", QUALITY_SMOOTH_IMAGES},
	{4014, "Masking", QUALITY_MASKING},
	{4015, "Transparency", QUALITY_TRANSPARENCY},
	{4016, "Brushes", QUALITY_BRUSHES},
	{4017, "Antialiasing", QUALITY_ANTIALIASING}};

struct Preset {
	int message;	// also the label's string number
	const char* english;
	int flags;
};

// No preset holds the fast-buffer or the antialiasing bit, so choosing one turns both off. Medium,
// for example, is 0x2 + 0x4 + 0x8 + 0x10 + 0x40 = 0x5E.
const Preset kPresets[] = {
	{4001, "Wireframe", QUALITY_CURVES},
	{4002, "Low", QUALITY_CURVES | QUALITY_FILLS | QUALITY_IMAGES},
	{4003, "Medium", QUALITY_CURVES | QUALITY_FILLS | QUALITY_OUTLINES | QUALITY_IMAGES
		| QUALITY_MASKING},
	{4004, "High", QUALITY_CURVES | QUALITY_FILLS | QUALITY_OUTLINES | QUALITY_SMOOTH_IMAGES
		| QUALITY_MASKING | QUALITY_TRANSPARENCY},
	{4005, "Preview", QUALITY_FILLS | QUALITY_OUTLINES | QUALITY_SMOOTH_IMAGES | QUALITY_MASKING
		| QUALITY_TRANSPARENCY | QUALITY_BRUSHES}};

void
SetFastBuffer(bool on)
{
	int& flags = VanuPreferences().fQualityFlags;
	flags = on ? flags | QUALITY_FAST_BUFFER : flags & ~QUALITY_FAST_BUFFER;
}

}	// namespace

DisplayQualityDialog::DisplayQualityDialog(VanuDocView* docView)
	:
	QE_Dialog(AppString(4000, "Display Quality").CStr(), nullptr, kFollow),
	fDocView(docView)
{
	QE_LayoutView* layout = new QE_LayoutView(0, 8, 8, 8, kFollow);
	AddView(layout);
	layout->PushV(ALIGN_CENTER, 8, 0, 0, kFollow);
	for (const Preset& preset : kPresets) {
		layout->AddChild(new QE_Button(AppString(preset.message, preset.english).CStr(),
			preset.message, 0, false, kFollow), ALIGN_FILL, 0);
	}
	layout->Pop();
	QE_GroupBox* details = new QE_GroupBox(AppString(4007, "Details:").CStr(), kFollow);
	QE_LayoutView* boxes = new QE_LayoutView(1, 0, 8, 8, kFollow);
	for (int i = 0; i < QUALITY_BOX_COUNT; i++) {
		fBoxes[i] = new QE_CheckBox(AppString(kBoxes[i].stringId, kBoxes[i].english).CStr(),
			MSG_QUALITY_BOX, kFollow);
		boxes->AddChild(fBoxes[i], ALIGN_LEFT, 0);
	}
	details->AddChild(boxes);
	layout->AddChild(details, ALIGN_TOP, 0);
}

DisplayQualityDialog::~DisplayQualityDialog() = default;

QE_CheckBox*
DisplayQualityDialog::Box(int index) const
{
	return index >= 0 && index < QUALITY_BOX_COUNT ? fBoxes[index] : nullptr;
}

int
DisplayQualityDialog::BoxFlag(int index)
{
	return index >= 0 && index < QUALITY_BOX_COUNT ? kBoxes[index].flag : 0;
}

int
DisplayQualityDialog::PresetFlags(int message)
{
	for (const Preset& preset : kPresets) {
		if (preset.message == message)
			return preset.flags;
	}
	// Not 0, which is a possible set of flags: MessageReceived takes any value from 0 up as a
	// preset.
	return -1;
}

void
DisplayQualityDialog::MessageReceived(const QE_Message& message)
{
	int preset = PresetFlags(message.fWhat);
	if (preset >= 0) {
		// The preference and the view's flags must both be set before UpdateWidgets, which reads
		// the boxes back from them.
		SetFastBuffer(false);
		fFlags = preset;
		fDocView->SetQualityFlags(preset);
		UpdateWidgets(false);
		Dispatch(MSG_REDRAW_ALL);
		return;
	}
	if (message.fWhat == MSG_QUALITY_BOX) {
		// The set is rebuilt from all the boxes, so it does not matter which one changed. With
		// just Fills and Outlines ticked it is 0x4 | 0x8 = 0xC.
		int flags = 0;
		for (int i = 0; i < QUALITY_BOX_COUNT; i++) {
			if (fBoxes[i]->Value())
				flags |= kBoxes[i].flag;
		}
		SetFastBuffer(fBoxes[0]->Value());
		fFlags = flags;
		fDocView->SetQualityFlags(flags);
		Dispatch(MSG_REDRAW_ALL);
		return;
	}
	QE_Dialog::MessageReceived(message);
}

void
DisplayQualityDialog::UpdateWidgets(bool store)
{
	if (store)
		return;
	// fFlags is left alone here: it holds the last set chosen in this dialog, and 0 until then.
	int flags = fDocView->QualityFlags();
	fBoxes[0]->SetValue((VanuPreferences().fQualityFlags & QUALITY_FAST_BUFFER) != 0);
	for (int i = 1; i < QUALITY_BOX_COUNT; i++)
		fBoxes[i]->SetValue((flags & kBoxes[i].flag) != 0);
}
