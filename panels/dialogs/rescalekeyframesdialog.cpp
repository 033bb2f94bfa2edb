#include "panels/dialogs/rescalekeyframesdialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/dialogbuttons.h"
#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_imagewidget.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animcolor.h"
#include "lib_vanu/animstring.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"
#include "lib_vanu/animvec3.h"
#include "lib_vanu/layerchangestep.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
static const int kFieldWidth = 48;

namespace {

// Where a key of the old range [a, b] lands on the new range [na, nb]; frame
// a - 1 would stay, b goes to nb.
struct FrameMap {
	int a;
	int b;
	int na;
	int nb;
	float s;	// the range's change of length

	int Target(int g) const
	{
		if (g <= 0 || g < a)
			return g;
		if (g > b)
			return g + (nb - b);
		float t = float(g - a + 1) * s + float(na - 1);
		return int(std::lround(t));	// half away from zero
	}
};

template <class Channel>
void
RescaleTyped(Channel* channel, const FrameMap& map)
{
	struct Moved {
		int from;
		int to;
		typename Channel::Value value;
		AnimInterp interp;
	};
	// Every key of the affected span comes out first, in frame order, so
	// that no key is put onto one that has not been read yet.
	std::vector<Moved> keys;
	for (int id = 0; id < channel->CountKeys(); id++) {
		int g = channel->GetKeyWhen(id);
		if (g <= 0 || g < map.a)
			continue;
		Moved key{g, map.Target(g), typename Channel::Value(), AnimInterp()};
		keys.push_back(key);
	}
	bool moves = false;
	for (Moved& key : keys) {
		key.value = channel->GetValue(key.from);
		channel->GetKeyInterp(key.from, key.interp);
		moves = moves || key.to != key.from;
	}
	if (!moves)
		return;
	// Put back from the earliest source on, so that of two keys landing on
	// one frame the later one remains; a key left alone outside the span is
	// replaced by what lands on it.
	for (const Moved& key : keys) {
		if (key.to <= 0)
			continue;
		channel->SetValue(key.to, key.value);
		channel->SetKeyInterpRecord(key.to, key.interp);
	}
	// Only then go the frames nothing landed on: the channel never runs out
	// of keys on the way.
	for (const Moved& key : keys) {
		bool landed = false;
		for (const Moved& other : keys)
			landed = landed || (other.to == key.from && other.to > 0);
		if (!landed)
			channel->DeleteKey(key.from);
	}
}

}	// namespace

RescaleKeyframesDialog::RescaleKeyframesDialog(VanuDoc* doc, QE_Wnd* owner)
	:
	QE_Dialog(AppString(RESCALE_TITLE, "Rescale Keyframes").CStr(), owner, kFollow),
	fDoc(doc),
	fLayer(doc != nullptr ? doc->CurrentLayer() : nullptr)
{
}

QE_CheckBox*
RescaleKeyframesDialog::ChannelBox(int row) const
{
	if (row < 0 || row >= fChannelCount)
		return nullptr;
	return fChannels[row];
}

int
RescaleKeyframesDialog::Duration(bool wholeDocument) const
{
	if (wholeDocument)
		return fDoc != nullptr ? fDoc->AnimDuration() : 0;
	return fLayer != nullptr ? fLayer->AnimDuration() : 0;
}

void
RescaleKeyframesDialog::CreateWidgets()
{
	if (fStart != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	fWholeDocument = new QE_CheckBox(AppString(6801, "Rescale entire document").CStr(),
		RESCALE_MSG_WHOLE_DOCUMENT, kFollow);
	layout->AddChild(fWholeDocument, ALIGN_CENTER, 0);

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	QE_TextControl** fields[4] = {&fStart, &fNewStart, &fEnd, &fNewEnd};
	const struct {
		int id;
		const char* text;
	} labels[4] = {{6802, "Start frame"}, {6803, "New start frame"}, {6804, "End frame"},
		{6805, "New end frame"}};
	for (int pair = 0; pair < 2; pair++) {
		layout->PushV(ALIGN_CENTER, 8, 0, 0, kFollow);
		for (int i = pair * 2; i < pair * 2 + 2; i++) {
			layout->AddChild(new QE_StaticText(AppString(labels[i].id, labels[i].text).CStr(),
				TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
		}
		layout->Pop();
		layout->PushV(ALIGN_CENTER, 8, 0, 0, kFollow);
		for (int i = pair * 2; i < pair * 2 + 2; i++) {
			*fields[i] = new QE_TextControl(kFieldWidth, "", 0, FIELD_UINT, kFollow);
			layout->AddChild(*fields[i], ALIGN_LEFT, 0);
		}
		layout->Pop();
	}
	layout->Pop();

	layout->AddChild(new QE_StaticText(
		AppString(6806, "Rescale the following channels:").CStr(), TEXT_ALIGN_LEFT, kFollow),
		ALIGN_LEFT, 0);

	// One column of rows until a row that ends a group of channels.
	layout->PushH(ALIGN_CENTER, 24, 0, 0, kFollow);
	layout->PushV(ALIGN_LEFT, 4, 0, 0, kFollow);
	int rows = fLayer != nullptr ? std::min(fLayer->CountChannels(), int(RESCALE_MAX_CHANNELS))
		: 0;
	for (int row = 0; row < rows; row++) {
		ChannelInfo info;
		fLayer->GetChannelInfo(row, info);
		layout->PushH(ALIGN_LEFT, 4, 0, 0, kFollow);
		layout->AddChild(new QE_ImageWidget(info.fIcon, info.fName.CStr(), kFollow),
			ALIGN_CENTER, 0);
		fChannels[row] = new QE_CheckBox("", 0, kFollow);
		layout->AddChild(fChannels[row], ALIGN_CENTER, 0);
		layout->Pop();
		if (info.fGapAfter && row + 1 < rows) {
			layout->Pop();
			layout->PushV(ALIGN_LEFT, 4, 0, 0, kFollow);
		}
	}
	fChannelCount = rows;
	layout->Pop();
	layout->Pop();

	AddOKCancelRow(this, layout);
	AddView(layout);
}

void
RescaleKeyframesDialog::EnableChannelBoxes(bool on)
{
	for (int row = 0; row < fChannelCount; row++)
		fChannels[row]->Enable(on);
}

void
RescaleKeyframesDialog::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == RESCALE_MSG_WHOLE_DOCUMENT && fWholeDocument != nullptr) {
		bool whole = fWholeDocument->Value();
		int end = std::max(Duration(whole), 2);
		fEnd->SetValue(end);
		fNewEnd->SetValue(end);
		EnableChannelBoxes(!whole);
		return;
	}
	QE_Dialog::MessageReceived(message);
}

void
RescaleKeyframesDialog::TransferValues(bool store)
{
	if (fStart == nullptr || fDoc == nullptr)
		return;
	bool whole = fWholeDocument->Value();
	if (!store) {
		int end = std::max(Duration(whole), 2);
		fStart->SetValue(1);
		fNewStart->SetValue(1);
		fEnd->SetValue(end);
		fNewEnd->SetValue(end);
		// The window took its initial focus already when the dialog joined it.
		SetInitialFocus(fStart);
		fStart->SetFocus(true);
		fStart->SelectAll();
		return;
	}
	int start = int(fStart->IntValue());
	int end = int(fEnd->IntValue());
	int newStart = int(fNewStart->IntValue());
	int newEnd = int(fNewEnd->IntValue());
	if (!whole) {
		// A range mapped onto itself, or no channel ticked, records no step.
		LayerChangeStep step(fDoc, fLayer);
		RescaleLayer(fLayer, start, end, newStart, newEnd, false, false);
		step.Finish();
		return;
	}
	fDoc->PrepUndo(nullptr);
	fDoc->SetDirty();
	for (int i = 0; i < fDoc->CountLayers(); i++)
		RescaleLayer(fDoc->Layer(i), start, end, newStart, newEnd, true, true);
	RescaleChannel(&fDoc->fCameraTrack, start, end, newStart, newEnd);
	RescaleChannel(&fDoc->fCameraZoom, start, end, newStart, newEnd);
	RescaleChannel(&fDoc->fCameraRoll, start, end, newStart, newEnd);
	RescaleChannel(&fDoc->fCameraPanTilt, start, end, newStart, newEnd);
}

bool
RescaleKeyframesDialog::OnValidate()
{
	if (fStart == nullptr)
		return true;
	bool whole = fWholeDocument->Value();
	bool start = ValidateInt(fStart, 1, Duration(whole));
	bool end = ValidateInt(fEnd, fStart->IntValue() + 1, DOC_MAX_FRAME);
	bool newEnd = ValidateInt(fNewEnd, fNewStart->IntValue() + 1, DOC_MAX_FRAME);
	if (!start || !end || !newEnd)
		return false;
	if (!whole)
		return true;
	return DialogAgrees(this,
		AppString(6807, "Are you sure you want to rescale all animation in the document?").CStr(),
		AppString(6808, "This action cannot be undone.").CStr());
}

bool
RescaleKeyframesDialog::RowTaken(VanuLayer* layer, int row, bool wholeDocument) const
{
	ChannelInfo info;
	layer->GetChannelInfo(row, info);
	if (wholeDocument)
		return !info.fSelectionBased;
	QE_CheckBox* box = ChannelBox(row);
	if (box == nullptr || !box->Value())
		return false;
	// A selected-items row repeats the keys of the row before it.
	if (info.fSelectionBased) {
		QE_CheckBox* before = ChannelBox(row - 1);
		if (before != nullptr && before->Value())
			return false;
	}
	return true;
}

void
RescaleKeyframesDialog::RescaleLayer(VanuLayer* layer, int start, int end, int newStart,
	int newEnd, bool wholeDocument, bool recurse)
{
	if (layer == nullptr)
		return;
	ChannelInfo info;
	QE_PtrArray channels;
	for (int row = 0; row < layer->CountChannels(); row++) {
		if (!RowTaken(layer, row, wholeDocument))
			continue;
		// Without the document a layer hands out no camera channel, which the
		// whole-document pass rescales once by itself.
		layer->GetRowChannels(row, wholeDocument ? nullptr : fDoc, info, channels);
		for (int sub = 0; sub < channels.Count(); sub++) {
			if (AnimChannel* channel = static_cast<AnimChannel*>(channels.GetItem(sub)))
				RescaleChannel(channel, start, end, newStart, newEnd);
		}
	}
	if (!recurse || !layer->IsGroupType())
		return;
	for (int i = 0; i < layer->CountSubLayers(); i++)
		RescaleLayer(layer->SubLayerAt(i), start, end, newStart, newEnd, wholeDocument, true);
}

void
RescaleKeyframesDialog::RescaleChannel(AnimChannel* channel, int start, int end, int newStart,
	int newEnd)
{
	if (channel == nullptr || end < start)
		return;
	FrameMap map{start, end, newStart, newEnd,
		float(newEnd - newStart + 1) / float(end - start + 1)};
	switch (channel->ChannelType()) {
		case CHANNEL_VAL:
			RescaleTyped(static_cast<AnimVal*>(channel), map);
			break;
		case CHANNEL_VEC2:
			RescaleTyped(static_cast<AnimVec2*>(channel), map);
			break;
		case CHANNEL_VEC3:
			RescaleTyped(static_cast<AnimVec3*>(channel), map);
			break;
		case CHANNEL_COLOR:
			RescaleTyped(static_cast<AnimColor*>(channel), map);
			break;
		case CHANNEL_BOOL:
			RescaleTyped(static_cast<AnimBool*>(channel), map);
			break;
		case CHANNEL_STRING:
			RescaleTyped(static_cast<AnimString*>(channel), map);
			break;
		default:
			break;
	}
}
