// app/quicklayersettingsdialog.h: QuickLayerSettingsDialog, the "Current
// Layer" popup of the document view's bottom toolbar: the current layer's
// name, its visibility, whether it is left out of the editing view or of
// renders, and the nine display quality flags a layer can turn off. The
// values go into the layer when the popup closes.
#pragma once

#include "gui/qe_dialog.h"

class QE_CheckBox;
class QE_TextControl;
class VanuDocView;

enum { LAYER_QUALITY_BOX_COUNT = 9 };

class QuickLayerSettingsDialog : public QE_Dialog {
public:
	// Not owned; the popup button owns the dialog.
	explicit QuickLayerSettingsDialog(VanuDocView* docView);
	~QuickLayerSettingsDialog() override;

	void TransferValues(bool store) override { UpdateWidgets(store); }
	// Loading shows the current layer (empty without one). Storing changes
	// the layer, with an undo step, only when a shown value differs; the
	// flag bits without a box are kept as they are. Either way every view
	// and panel is refreshed.
	void UpdateWidgets(bool store);

	QE_TextControl* NameField() const { return fNameField; }
	QE_CheckBox* VisibleBox() const { return fVisibleBox; }
	QE_CheckBox* RenderOnlyBox() const { return fRenderOnlyBox; }
	QE_CheckBox* EditOnlyBox() const { return fEditOnlyBox; }
	// 0 Construction curves to 8 Antialiasing, in the order shown; null outside.
	QE_CheckBox* QualityBox(int index) const;
	static int QualityBoxFlag(int index);	// 0 outside

private:
	VanuDocView* fDocView;		// not owned
	QE_TextControl* fNameField = nullptr;	// the widgets: children of the layout
	QE_CheckBox* fVisibleBox = nullptr;
	QE_CheckBox* fRenderOnlyBox = nullptr;
	QE_CheckBox* fEditOnlyBox = nullptr;
	QE_CheckBox* fQualityBoxes[LAYER_QUALITY_BOX_COUNT] = {};
};
