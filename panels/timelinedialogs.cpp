/*
 * Builds the six dialogs of the timeline and moves their values to and from the view, the
 * preferences and the document. CreateWidgets makes the controls once and must run before
 * TransferValues has anything to do; TransferValues(false) fills the controls and
 * TransferValues(true) stores them. The onionskin and graph dialogs store nothing there: their
 * MessageReceived applies each change at once to shared settings or the TimelineView and passes
 * unknown messages on to that view. The other four end in an OK and Cancel row and write results
 * only in the storing transfer, three of them with an OnValidate that can refuse the input first.
 */
#include "panels/timelinedialogs.h"

#include <algorithm>
#include <cstdlib>

#include "app/dialogbuttons.h"
#include "app/onionskins.h"
#include "app/vanu_messages.h"
#include "core/qe_font.h"
#include "core/qe_message.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_divider.h"
#include "gui/widgets/qe_imagewidget.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_radiobutton.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/layerchangestep.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/timelineview.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;

// Message numbers and AppString ids are separate series that overlap: the button with string 6902,
// "All", sends message 6901, while message 6902 belongs to "None" and message 6903 to the "Smooth"
// menu item.
enum {
	kMsgGraphEnable = TIMELINE_GRAPH_ENABLE,
	kMsgAllChannels = 6901,
	kMsgNoChannels = 6902,
	kMsgWholeDocument = 6701
};

static QE_StaticText*
Label(int id, const char* text)
{
	return new QE_StaticText(AppString(id, text).CStr(), TEXT_ALIGN_LEFT, kFollow);
}

// A field sized for the sample text, with the wheel step.
static QE_TextControl*
SizedField(const char* sample, int message, int kind, float wheel)
{
	// The width used when no regular font is loaded; otherwise the sample's width plus 8 pixels
	// replaces it.
	int width = 48;
	if (gRegularFont != nullptr)
		width = gRegularFont->StringWidth(sample) + 8;
	QE_TextControl* field = new QE_TextControl(width, "", message, kind, kFollow);
	if (wheel > 0.0f)
		field->SetWheelInc(wheel);
	return field;
}

// The channels of a layer as columns of icon and check box, a new column
// after each channel marked with a gap; the boxes go to boxes[i] and their
// ids to ids[i]. Answers the number of boxes.
static int
AddChannelColumns(QE_LayoutView* layout, VanuLayer* layer, QE_CheckBox** boxes, int* ids)
{
	if (layer == nullptr)
		return 0;
	// CopyLayerChannels uses the same cap, so box i and channel i stay paired in both places.
	int count = std::min(layer->CountChannels(), int(TIMELINE_DIALOG_MAX_CHANNELS));
	// An outer row holds the columns, and each column holds one small row per channel. Every push
	// here needs its Pop, or later widgets of the caller would land inside a column.
	layout->PushH(ALIGN_LEFT, 24, 0, 0, kFollow);
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	for (int i = 0; i < count; i++) {
		ChannelInfo info;
		layer->GetChannelInfo(i, info);
		layout->PushH(ALIGN_LEFT, 4, 0, 0, kFollow);
		layout->AddChild(new QE_ImageWidget(info.fIcon, info.fName.CStr(), kFollow), ALIGN_CENTER,
			0);
		boxes[i] = new QE_CheckBox("", 0, kFollow);
		if (ids != nullptr)
			ids[i] = info.fID;
		layout->AddChild(boxes[i], ALIGN_CENTER, 0);
		layout->Pop();
		// A gap after the last channel opens no new column, which would stay empty. With 5
		// channels and gaps after 1 and 4, the columns are 0 to 1 and 2 to 4.
		if (info.fGapAfter && i + 1 < count) {
			layout->Pop();
			layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
		}
	}
	// The first Pop closes the last column, the second the row around the columns. A gap closes
	// one column and opens another, so the depth here is the same for any number of gaps.
	layout->Pop();
	layout->Pop();
	return count;
}

// Onionskin Frames.

OnionskinDialog::OnionskinDialog(TimelineView* view)
	:
	QE_Dialog("Onionskin Frames", nullptr, kFollow),
	fView(view)
{
}

void
OnionskinDialog::CreateWidgets()
{
	// The first control doubles as the mark that the widgets exist, so a second call adds nothing.
	if (fRelative != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	fRelative = new QE_CheckBox(AppString(7204, "Relative frames").CStr(),
		TIMELINE_ONION_RELATIVE, kFollow);
	fSelectedOnly = new QE_CheckBox(AppString(7205, "Selected layer only").CStr(),
		TIMELINE_ONION_SELECTED, kFollow);
	fClear = new QE_Button(AppString(7206, "Clear All").CStr(), TIMELINE_ONION_CLEAR, 0, false,
		kFollow);
	layout->AddChild(fRelative, ALIGN_LEFT, 0);
	layout->AddChild(fSelectedOnly, ALIGN_LEFT, 0);
	layout->AddChild(fClear, ALIGN_CENTER, 0);
	AddView(layout);
}

// Only loading does work, because MessageReceived has already applied each change when its control
// reported it.
void
OnionskinDialog::TransferValues(bool store)
{
	if (store || fRelative == nullptr)
		return;
	fRelative->SetValue(TimelineView::sOnionRelative);
	fSelectedOnly->SetValue(OnionSkins().fSelectedLayerOnly);
	EnableClear();
}

// "Clear All" is enabled only while at least one slot holds a skin.
void
OnionskinDialog::EnableClear()
{
	bool used = false;
	for (int slot : OnionSkins().fFrames)
		used = used || slot != ONIONSKIN_FREE;
	fClear->Enable(used);
}

// Absolute skins have no frame before 0: the relative ones left there are
// freed.
void
OnionskinDialog::FreeSkinsBeforeZero()
{
	for (int& slot : OnionSkins().fFrames) {
		if (slot < 0)
			slot = ONIONSKIN_FREE;
	}
	EnableClear();
}

void
OnionskinDialog::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case TIMELINE_ONION_RELATIVE:
			// The flag is static, so it outlives this dialog. Slot numbers are not converted when
			// it changes: turning it off with slots -2 and 3 frees the first and leaves 3 as it
			// is.
			TimelineView::sOnionRelative = fRelative->Value();
			if (!TimelineView::sOnionRelative)
				FreeSkinsBeforeZero();
			break;
		case TIMELINE_ONION_SELECTED:
			OnionSkins().fSelectedLayerOnly = fSelectedOnly->Value();
			fView->MessageReceived(QE_Message(MSG_DOCUMENT_CHANGED));
			break;
		case TIMELINE_ONION_CLEAR:
			std::fill(OnionSkins().fFrames, OnionSkins().fFrames + ONIONSKIN_SLOTS,
				int(ONIONSKIN_FREE));
			// Every slot was just freed, so the button can be disabled without another look
			// through them.
			fClear->Enable(false);
			fView->DrawBody(false);
			if (fView->Layer() != nullptr)
				fView->Refresh();
			fView->MessageReceived(QE_Message(MSG_DOCUMENT_CHANGED));
			break;
		// Only OK and Cancel go to the base dialog. Other messages that are not handled above
		// belong to the timeline view.
		case MSG_CANCEL:
		case MSG_OK:
			QE_Dialog::MessageReceived(message);
			break;
		default:
			fView->MessageReceived(message);
			break;
	}
}

// Graph Mode.

GraphModeDialog::GraphModeDialog(TimelineView* view)
	:
	QE_Dialog("Graph Mode", nullptr, kFollow),
	fView(view)
{
}

void
GraphModeDialog::CreateWidgets()
{
	if (fEnable != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	fEnable = new QE_CheckBox(AppString(7208, "Enable graph mode").CStr(), kMsgGraphEnable,
		kFollow);
	layout->AddChild(fEnable, ALIGN_LEFT, 0);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(Label(7209, "Scale"), ALIGN_LEFT, 0);
	layout->AddChild(Label(7210, "Center"), ALIGN_LEFT, 0);
	layout->Pop();
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	fScale = SizedField("000.0000", TIMELINE_GRAPH_SCALE, FIELD_UFLOAT, 0.1f);
	fCenter = SizedField("000.0000", TIMELINE_GRAPH_CENTER, FIELD_FLOAT, 0.1f);
	layout->AddChild(fScale, ALIGN_LEFT, 0);
	layout->AddChild(fCenter, ALIGN_LEFT, 0);
	layout->Pop();
	layout->Pop();
	fAutoZoom = new QE_Button(AppString(7211, "Auto Zoom").CStr(), TIMELINE_AUTO_ZOOM, 0, false,
		kFollow);
	layout->AddChild(fAutoZoom, ALIGN_CENTER, 0);
	AddView(layout);
}

void
GraphModeDialog::TransferValues(bool store)
{
	if (store || fEnable == nullptr)
		return;
	bool on = fView->IsGraphMode();
	fEnable->SetValue(on);
	fScale->SetValue(fView->GraphScale());
	// The view keeps the center with the opposite sign to the one shown: a stored -2.5 reads 2.5
	// here, and the TIMELINE_GRAPH_CENTER case negates it again on the way back.
	fCenter->SetValue(-fView->GraphCenter());
	fScale->Enable(on);
	fCenter->Enable(on);
	// Auto Zoom needs a channel to fit, so graph mode alone does not enable it; a negative channel
	// index means none.
	fAutoZoom->Enable(on && fView->GraphChannel() >= 0);
}

void
GraphModeDialog::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case TIMELINE_GRAPH_ENABLE:
			fView->SetGraphMode(fEnable->Value());
			// Loading again enables or disables the scale, center and Auto Zoom controls to match
			// the new mode.
			TransferValues(false);
			break;
		case TIMELINE_GRAPH_SCALE:
			fView->SetGraphScale(fScale->FloatValue());
			// The view may keep another scale than the typed one. The field is rewritten only
			// then, so an accepted entry keeps its text as typed.
			if (fView->GraphScale() != fScale->FloatValue())
				fScale->SetValue(fView->GraphScale());
			fView->Draw();
			if (fView->Layer() != nullptr)
				fView->Refresh();
			break;
		case TIMELINE_GRAPH_CENTER:
			fView->SetGraphCenter(-fCenter->FloatValue());
			fView->Draw();
			if (fView->Layer() != nullptr)
				fView->Refresh();
			break;
		case TIMELINE_AUTO_ZOOM:
			fView->MessageReceived(message);
			// The view does the zooming, so its scale and center are read back into the fields
			// afterwards.
			TransferValues(false);
			break;
		case MSG_CANCEL:
		case MSG_OK:
			QE_Dialog::MessageReceived(message);
			break;
		default:
			fView->MessageReceived(message);
			break;
	}
}

// Noisy Interpolation.

NoisyInterpDialog::NoisyInterpDialog(float amplitude, float scale, QE_Wnd* owner)
	:
	QE_Dialog(AppString(7250, "Noisy Interpolation").CStr(), owner, kFollow),
	fAmplitude(amplitude),
	fScale(scale)
{
}

// Either pointer may be null, and that result is then dropped. The targets are written only by
// TransferValues(true), so they must stay valid until then and keep their old values on Cancel.
void
NoisyInterpDialog::SetResultTarget(float* amplitude, float* frequency)
{
	fAmplitudeOut = amplitude;
	fFrequencyOut = frequency;
}

void
NoisyInterpDialog::CreateWidgets()
{
	if (fAmplitudeField != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(Label(7251, "Amplitude"), ALIGN_LEFT, 0);
	layout->AddChild(Label(7252, "Scale"), ALIGN_LEFT, 0);
	layout->Pop();
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	fAmplitudeField = SizedField("000.0000", 0, FIELD_UFLOAT, 0.1f);
	fScaleField = SizedField("000.0000", 0, FIELD_UFLOAT, 0.1f);
	layout->AddChild(fAmplitudeField, ALIGN_LEFT, 0);
	layout->AddChild(fScaleField, ALIGN_LEFT, 0);
	layout->Pop();
	layout->Pop();
	AddOKCancelRow(this, layout);
	AddView(layout);
	SetInitialFocus(fAmplitudeField);
}

void
NoisyInterpDialog::TransferValues(bool store)
{
	if (fAmplitudeField == nullptr)
		return;
	if (!store) {
		fAmplitudeField->SetValue(fAmplitude);
		fScaleField->SetValue(fScale);
		fAmplitudeField->SelectAll();
		return;
	}
	fAmplitude = fAmplitudeField->FloatValue();
	fScale = fScaleField->FloatValue();
	if (fAmplitudeOut != nullptr)
		*fAmplitudeOut = fAmplitude;
	// The caller receives a frequency, the reciprocal of the scale shown: scale 4 gives 0.25.
	// OnValidate must have passed first, since a scale of 0 would divide by zero.
	if (fFrequencyOut != nullptr)
		*fFrequencyOut = 1.0f / fScale;
}

// The lower bound keeps the reciprocal in TransferValues finite: scales from 0.001 to 1000 give
// frequencies from 1000 down to 0.001.
bool
NoisyInterpDialog::OnValidate()
{
	return ValidateFloat(fScaleField, 0.001f, 1000.0f);
}

// Cycle Interpolation.

CycleInterpDialog::CycleInterpDialog(QE_Wnd* owner)
	:
	QE_Dialog(AppString(7260, "Cycle Interpolation").CStr(), owner, kFollow)
{
}

void
CycleInterpDialog::SetResultTarget(float* p1, float* p2)
{
	fP1Out = p1;
	fP2Out = p2;
}

void
CycleInterpDialog::CreateWidgets()
{
	if (fValue != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	layout->PushV(ALIGN_LEFT, 4, 0, 0, kFollow);
	fAbsolute = new QE_RadioButton(
		AppString(7262, "Absolute (cycle back to this exact frame)").CStr(), 0, kFollow);
	fRelative = new QE_RadioButton(
		AppString(7261, "Relative (cycle back this many frames)").CStr(), 0, kFollow);
	layout->AddChild(fAbsolute, ALIGN_LEFT, 0);
	layout->AddChild(fRelative, ALIGN_LEFT, 0);
	layout->Pop();
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(Label(7263, "Value"), ALIGN_CENTER, 0);
	fValue = SizedField("0000", 0, FIELD_UINT, 0.0f);
	layout->AddChild(fValue, ALIGN_CENTER, 0);
	layout->Pop();
	AddOKCancelRow(this, layout);
	AddView(layout);
	SetInitialFocus(fValue);
}

void
CycleInterpDialog::TransferValues(bool store)
{
	if (fValue == nullptr)
		return;
	if (!store) {
		// The dialog opens in absolute mode, with fP2, the absolute frame, in the field.
		fAbsolute->SetValue(true);
		fRelative->SetValue(false);
		fValue->SetValue(long(fP2));
		fValue->SelectAll();
		return;
	}
	float value = float(fValue->IntValue());
	// One of the two results carries the value and the other is -1, which tells the caller the
	// mode. Relative 5 gives 5 and -1; absolute 12 gives -1 and 12.
	if (fRelative->Value()) {
		fP1 = value;
		fP2 = -1.0f;
	} else {
		fP1 = -1.0f;
		fP2 = value;
	}
	if (fP1Out != nullptr)
		*fP1Out = fP1;
	if (fP2Out != nullptr)
		*fP2Out = fP2;
}

bool
CycleInterpDialog::OnValidate()
{
	// A relative cycle must go back at least one frame, so 0 is refused. In absolute mode 0 is a
	// valid frame.
	if (fRelative != nullptr && fRelative->Value())
		return ValidateInt(fValue, 1, DOC_MAX_FRAME);
	return true;
}

// Timeline Settings.

struct InterpItem {
	const char* label;
	int message;
	int kind;
};

// Ties each menu message to the interpolation number kept in the preferences. The numbers do not
// follow the menu order, so convert through this table and never by subtracting from the message:
// 6905, "Step", is 3.
static const InterpItem kInterpItems[] = {{"Smooth", 6903, 1}, {"Linear", 6904, 0},
	{"Step", 6905, 3}, {"Ease In/Out", 6906, 2}, {"Noisy", 6907, 4}, {"Ease In", 6908, 7},
	{"Ease Out", 6909, 8}};

// The layer is the one current when the dialog is made. Without a document it is null, and the
// dialog then shows no channel boxes.
TimelineSettingsDialog::TimelineSettingsDialog(VanuDoc* doc, QE_Wnd* owner)
	:
	QE_Dialog(AppString(6900, "Timeline Settings").CStr(), owner, kFollow),
	fDoc(doc),
	fLayer(doc != nullptr ? doc->CurrentLayer() : nullptr)
{
}

void
TimelineSettingsDialog::CreateWidgets()
{
	if (fInterp != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(Label(6904, "Default interpolation:"), ALIGN_CENTER, 0);
	fInterp = new QE_PopupMenu(128, true, kFollow);
	QE_Menu* menu = new QE_Menu("Interpolation");
	for (const InterpItem& item : kInterpItems)
		menu->AddItem(item.label, 0, item.message);
	fInterp->SetMenu(menu);
	layout->AddChild(fInterp, ALIGN_CENTER, 0);
	layout->Pop();
	layout->AddChild(new QE_Divider(false, kFollow), ALIGN_FILL, 0);
	layout->AddChild(Label(6901, "Show the following channels in the timeline:"), ALIGN_LEFT,
		0);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_Button(AppString(6902, "All").CStr(), kMsgAllChannels, 0, false,
		kFollow), ALIGN_CENTER, 0);
	layout->AddChild(new QE_Button(AppString(6903, "None").CStr(), kMsgNoChannels, 0, false,
		kFollow), ALIGN_CENTER, 0);
	layout->Pop();
	fBoxCount = AddChannelColumns(layout, fLayer, fChannelBoxes, fChannelIDs);
	AddOKCancelRow(this, layout);
	AddView(layout);
}

void
TimelineSettingsDialog::TransferValues(bool store)
{
	if (fInterp == nullptr)
		return;
	QE_Menu* menu = fInterp->Menu();
	if (!store) {
		// A preference that matches no item ticks "Smooth". A stored 3 ends with 6905, "Step".
		int tick = 6903;
		for (const InterpItem& item : kInterpItems) {
			if (item.kind == VanuPreferences().fDefaultInterp)
				tick = item.message;
		}
		// Setting every item, not just the chosen one, clears the old tick; the storing pass reads
		// the first checked item and relies on there being only one.
		for (const InterpItem& item : kInterpItems)
			menu->SetChecked(item.message, item.message == tick);
		// The pop-up can be redrawn only once it has a layer to draw in.
		if (fInterp->Layer() != nullptr) {
			fInterp->Draw();
			fInterp->Refresh();
		}
		for (int i = 0; i < fBoxCount; i++) {
			// The channel's id, not its box position, selects the entry in sChannelShown, which
			// all layers share. Ids outside the table are skipped here and when storing, so no
			// index leaves the array.
			int index = fChannelIDs[i] - TIMELINE_FIRST_CHANNEL;
			if (index >= 0 && index < TIMELINE_MAX_ROWS)
				fChannelBoxes[i]->SetValue(TimelineView::sChannelShown[index]);
		}
		return;
	}
	int kind = 1;
	int chosen = menu->FirstCheckedMsg();
	for (const InterpItem& item : kInterpItems) {
		if (item.message == chosen)
			kind = item.kind;
	}
	VanuPreferences().fDefaultInterp = kind;
	for (int i = 0; i < fBoxCount; i++) {
		int index = fChannelIDs[i] - TIMELINE_FIRST_CHANNEL;
		if (index >= 0 && index < TIMELINE_MAX_ROWS)
			TimelineView::sChannelShown[index] = fChannelBoxes[i]->Value();
	}
}

void
TimelineSettingsDialog::MessageReceived(const QE_Message& message)
{
	// The buttons change only the boxes; sChannelShown follows in TransferValues(true), so Cancel
	// discards them.
	if (message.fWhat == kMsgAllChannels || message.fWhat == kMsgNoChannels) {
		for (int i = 0; i < fBoxCount; i++)
			fChannelBoxes[i]->SetValue(message.fWhat == kMsgAllChannels);
		return;
	}
	QE_Dialog::MessageReceived(message);
}

// Copy Current Frame.

CopyFrameDialog::CopyFrameDialog(VanuDoc* doc, QE_Wnd* owner)
	:
	QE_Dialog(AppString(6700, "Copy Current Frame").CStr(), owner, kFollow),
	fDoc(doc),
	fLayer(doc != nullptr ? doc->CurrentLayer() : nullptr)
{
}

void
CopyFrameDialog::CreateWidgets()
{
	if (fWhole != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	fWhole = new QE_CheckBox(AppString(6701, "Copy entire document").CStr(), kMsgWholeDocument,
		kFollow);
	layout->AddChild(fWhole, ALIGN_CENTER, 0);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(Label(6702, "Copy to frame"), ALIGN_CENTER, 0);
	fFrame = new QE_TextControl(48, "", 0, FIELD_UINT, kFollow);
	layout->AddChild(fFrame, ALIGN_CENTER, 0);
	layout->Pop();
	layout->AddChild(Label(6703, "Copy the following channels:"), ALIGN_LEFT, 0);
	// No ids are needed, because CopyLayerChannels finds each box by its channel index in the same
	// layer.
	AddChannelColumns(layout, fLayer, fChannelBoxes, nullptr);
	AddOKCancelRow(this, layout);
	AddView(layout);
	SetInitialFocus(fFrame);
}

void
CopyFrameDialog::TransferValues(bool store)
{
	if (fWhole == nullptr || fDoc == nullptr)
		return;
	if (!store) {
		fFrame->SetValue(0);
		fFrame->SelectAll();
		return;
	}
	int target = int(fFrame->IntValue());
	if (fWhole->Value()) {
		// The undo call and the dirty flag come before the first value changes. The loop then
		// takes each layer with its sublayers, and the four camera channels are copied apart
		// because they belong to the document, not to a layer.
		fDoc->PrepUndo(nullptr);
		fDoc->SetDirty();
		for (int i = 0; i < fDoc->CountLayers(); i++)
			CopyLayerChannels(fDoc->Layer(i), target, true, true);
		CopyChannelValue(&fDoc->fCameraTrack, target);
		CopyChannelValue(&fDoc->fCameraZoom, target);
		CopyChannelValue(&fDoc->fCameraRoll, target);
		CopyChannelValue(&fDoc->fCameraPanTilt, target);
	} else if (fLayer != nullptr) {
		// No channel ticked, or values the target frame holds already: no step.
		LayerChangeStep step(fDoc, fLayer);
		// The copy has to lie between the step's construction and Finish, so that the step can
		// compare the layer before and after.
		CopyLayerChannels(fLayer, target, false, false);
		step.Finish();
	}
}

bool
CopyFrameDialog::OnValidate()
{
	// The field's own reading stops at its largest value, so a larger typed
	// frame would pass as that: the text itself is checked first.
	if (std::strtod(fFrame->Value(), nullptr) > double(DOC_MAX_FRAME)) {
		// The field now shows the largest frame, and the refusal lets the user see the corrected
		// number before confirming again.
		fFrame->SetValue(long(DOC_MAX_FRAME));
		return false;
	}
	if (!ValidateInt(fFrame, 0, DOC_MAX_FRAME))
		return false;
	if (!fWhole->Value())
		return true;
	// The question comes last, so it is asked only about a valid frame. Declining it refuses the
	// input.
	return DialogAgrees(this,
		AppString(6704, "Are you sure you want to copy this frame for the entire document?").CStr(),
		AppString(6705, "This action cannot be undone.").CStr());
}

void
CopyFrameDialog::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == kMsgWholeDocument) {
		bool whole = fWhole->Value();
		// The walk covers the whole array, and entries beyond the layer's channels are null. The
		// boxes are disabled because a whole-document copy ignores their ticks.
		for (QE_CheckBox* box : fChannelBoxes) {
			if (box != nullptr)
				box->Enable(!whole);
		}
		return;
	}
	QE_Dialog::MessageReceived(message);
}

void
CopyFrameDialog::CopyLayerChannels(VanuLayer* layer, int frame, bool wholeDocument, bool recurse)
{
	if (layer == nullptr)
		return;
	int count = std::min(layer->CountChannels(), int(TIMELINE_DIALOG_MAX_CHANNELS));
	auto ticked = [&](int i) { return fChannelBoxes[i] != nullptr && fChannelBoxes[i]->Value(); };
	ChannelInfo info;
	QE_PtrArray channels;
	for (int i = 0; i < count; i++) {
		// A fresh info for each channel keeps values of the previous one from carrying over.
		info = ChannelInfo();
		layer->GetChannelInfo(i, info);
		bool chosen = wholeDocument || ticked(i);
		// A selection-based channel is skipped in a whole-document copy. In a single layer it is
		// copied only when the channel before it is not ticked: with plain channel 2 and
		// selection-based channel 3 both ticked, only 2 is copied; with 2 unticked, 3 is.
		bool follows = !info.fSelectionBased || (!wholeDocument && (i == 0 || !ticked(i - 1)));
		if (!chosen || !follows)
			continue;
		layer->GetRowChannels(i, wholeDocument ? nullptr : fDoc, info, channels);
		for (int sub = 0; sub < channels.Count(); sub++) {
			// One row can stand for several channels, and empty entries are passed over.
			if (AnimChannel* channel = static_cast<AnimChannel*>(channels.GetItem(sub)))
				CopyChannelValue(channel, frame);
		}
	}
	int type = layer->LayerType();
	// Only these layer types are searched for sublayers. The flags are handed down unchanged, so
	// nesting of any depth is covered, and the null test at the top takes care of an empty
	// sublayer slot. A single-layer copy passes recurse as false and leaves sublayers alone.
	if (recurse && type >= 3 && type <= 6) {
		for (int i = 0; i < layer->CountSubLayers(); i++)
			CopyLayerChannels(layer->SubLayerAt(i), frame, wholeDocument, recurse);
	}
}

void
CopyFrameDialog::CopyChannelValue(AnimChannel* channel, int frame)
{
	// The source is always the document's current frame. fDoc cannot be null here, since
	// TransferValues returns early without a document.
	CopyChannelKeyValue(channel, fDoc->CurFrame(), frame);
}
