/*
 * Builds a dialog for the document's current layer and moves the values both ways through
 * UpdateWidgets(). The constructor only lays out the widgets; a call with store false fills them
 * from the layer, and one with store true compares them with it and writes back as one undo step
 * if something differs. A single table of labels and flags drives the nine detail boxes, so
 * building, loading, storing and the index lookups all follow its order.
 */
#include "app/quicklayersettingsdialog.h"

#include <cstring>
#include <initializer_list>

#include "app/displayqualitydialog.h"
#include "app/vanu_docview.h"
#include "app/vanu_messages.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_groupbox.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;

// A row's position in the table is also its index in fQualityBoxes, so moving a row moves the box
// and changes what QualityBox() and QualityBoxFlag() return for that index.
struct LayerBox {
	int stringId;
	const char* english;
	int flag;
};

// The first four make the left column.
const LayerBox kQualityBoxes[LAYER_QUALITY_BOX_COUNT] = {
	{4111, "Construction curves", QUALITY_CURVES},
	{4112, "Fills", QUALITY_FILLS},
	{4113, "Outlines", QUALITY_OUTLINES},
	{4114, "Images", QUALITY_IMAGES},
	{4115, "Smooth images", QUALITY_SMOOTH_IMAGES},
	{4116, "Masking", QUALITY_MASKING},
	{4117, "Transparency", QUALITY_TRANSPARENCY},
	{4118, "Brushes", QUALITY_BRUSHES},
	{4119, "Antialiasing", QUALITY_ANTIALIASING}};
const int kLeftColumn = 4;

QE_CheckBox*
NewBox(int stringId, const char* english)
{
	return new QE_CheckBox(AppString(stringId, english).CStr(), 0, kFollow);
}

}	// namespace

QuickLayerSettingsDialog::QuickLayerSettingsDialog(VanuDocView* docView)
	:
	QE_Dialog(AppString(4100, "Layer Settings").CStr(), nullptr, kFollow),
	fDocView(docView)
{
	QE_LayoutView* layout = new QE_LayoutView(1, 0, 8, 8, kFollow);
	AddView(layout);
	layout->AddChild(new QE_StaticText(AppString(4101, "Name:").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_LEFT, 0);
	fNameField = new QE_TextControl(32, "", 0, FIELD_TEXT, kFollow);
	layout->AddChild(fNameField, ALIGN_FILL, 0);

	layout->Indent(32);
	fVisibleBox = NewBox(4102, "Visible");
	fRenderOnlyBox = NewBox(4103, "Hidden in editing view");
	fEditOnlyBox = NewBox(4104, "Don't render this layer");
	for (QE_CheckBox* box : {fVisibleBox, fRenderOnlyBox, fEditOnlyBox})
		layout->AddChild(box, ALIGN_LEFT, 0);
	layout->Unindent(32);

	layout->AddChild(new QE_PaddingView(8, 8, kFollow), ALIGN_LEFT, 0);
	QE_GroupBox* details = new QE_GroupBox(AppString(4110, "Details:").CStr(), kFollow);
	QE_LayoutView* columns = new QE_LayoutView(0, 8, 8, 8, kFollow);
	for (int i = 0; i < LAYER_QUALITY_BOX_COUNT; i++) {
		// Index 0 opens the left column; index 4 closes it and opens the right one, giving boxes 0
		// to 3 and 4 to 8. The Pop() after the loop closes the second.
		if (i == 0 || i == kLeftColumn) {
			if (i != 0)
				columns->Pop();
			columns->PushV(ALIGN_LEFT, 0, 0, 0, kFollow);
		}
		fQualityBoxes[i] = NewBox(kQualityBoxes[i].stringId, kQualityBoxes[i].english);
		columns->AddChild(fQualityBoxes[i], ALIGN_LEFT, 0);
	}
	columns->Pop();
	details->AddChild(columns);
	layout->AddChild(details, ALIGN_FILL, 0);
	SetInitialFocus(fNameField);
}

QuickLayerSettingsDialog::~QuickLayerSettingsDialog() = default;

QE_CheckBox*
QuickLayerSettingsDialog::QualityBox(int index) const
{
	return index >= 0 && index < LAYER_QUALITY_BOX_COUNT ? fQualityBoxes[index] : nullptr;
}

int
QuickLayerSettingsDialog::QualityBoxFlag(int index)
{
	return index >= 0 && index < LAYER_QUALITY_BOX_COUNT ? kQualityBoxes[index].flag : 0;
}

void
QuickLayerSettingsDialog::UpdateWidgets(bool store)
{
	VanuDoc* doc = fDocView->Document();
	// Looked up again on each call, so a store goes to the layer that is current then.
	VanuLayer* layer = doc != nullptr ? doc->CurrentLayer() : nullptr;
	if (!store) {
		fNameField->SetValue(layer != nullptr ? layer->Name() : "");
		fVisibleBox->SetValue(layer != nullptr && layer->fVisibility.value);
		fRenderOnlyBox->SetValue(layer != nullptr && layer->IsRenderOnly());
		fEditOnlyBox->SetValue(layer != nullptr && layer->IsEditOnly());
		for (int i = 0; i < LAYER_QUALITY_BOX_COUNT; i++) {
			fQualityBoxes[i]->SetValue(layer != nullptr
				&& (layer->QualityFlags() & kQualityBoxes[i].flag) != 0);
		}
		return;
	}
	// A layer is only found through a document, so past this check doc is not null either.
	if (layer == nullptr)
		return;

	// Only the bits with a box are compared and written; the fast-buffer bit
	// and any bit above them stay as the layer has them.
	int shown = 0;
	for (int i = 0; i < LAYER_QUALITY_BOX_COUNT; i++) {
		if (fQualityBoxes[i]->Value())
			shown |= kQualityBoxes[i].flag;
	}
	// If a layer has all nine flags and only Fills is unticked, shown holds the other eight and
	// flags differs from the layer's by QUALITY_FILLS alone.
	int flags = (layer->QualityFlags() & ~QUALITY_LAYER_BITS) | shown;
	bool visible = fVisibleBox->Value();
	bool visibilityChanged = visible != bool(layer->fVisibility.value);
	bool changed = flags != layer->QualityFlags()
		|| strcmp(fNameField->Value(), layer->Name()) != 0 || visibilityChanged
		|| fRenderOnlyBox->Value() != layer->IsRenderOnly()
		|| fEditOnlyBox->Value() != layer->IsEditOnly();
	if (changed) {
		doc->SetDirty();
		// A new name renames the keys of a switch around the layer, so the
		// switch's block, which holds the layer, is the undo step.
		VanuLayer* parent = layer->Parent();
		bool inSwitch = parent != nullptr && parent->LayerType() == LT_SWITCH;
		// Runs before the setters, while the layer still holds its old values.
		doc->PrepUndo(inSwitch ? parent : layer);
		layer->SetName(fNameField->Value());
		// A rename alone leaves the visibility value untouched and does not call StoreValue().
		if (visibilityChanged) {
			layer->fVisibility.value = visible;
			layer->fVisibility.StoreValue();
		}
		layer->SetRenderOnly(fRenderOnlyBox->Value());
		layer->SetEditOnly(fEditOnlyBox->Value());
		layer->SetQualityFlags(flags);
	}
	// Sent after a store even when nothing differed; a load, or a store without a layer, has
	// returned before this.
	Dispatch(MSG_DOCUMENT_CHANGED);
	Dispatch(MSG_REFRESH_PANELS);
}
