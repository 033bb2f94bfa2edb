// panels/dialogs/randomlinewidthdialog.h: RandomLineWidthDialog, the modal
// dialog that gives every selected point of the current vector layer a
// random line width between a minimum and a maximum in pixels, keyed at the
// current frame.
#pragma once

#include "gui/qe_dialog.h"

class MeshLayer;
class QE_TextControl;
class VanuDoc;

enum {
	RANDOM_WIDTH_TITLE = 6600
};

class RandomLineWidthDialog : public QE_Dialog {
public:
	RandomLineWidthDialog(VanuDoc* doc, QE_Wnd* owner);	// not owned

	void CreateWidgets() override;
	void TransferValues(bool store) override;
	bool OnValidate() override;

	// The widths, whole pixels from min to max and drawn from the program's
	// generator, of the layer's selected points at their current frame, for a
	// document height pixels high. Nothing when the bounds (nearly) agree.
	// True when the points changed.
	static bool Apply(VanuDoc* doc, MeshLayer* layer, float min, float max);

	QE_TextControl* MinimumField() const { return fMinimum; }
	QE_TextControl* MaximumField() const { return fMaximum; }

private:
	MeshLayer* VectorLayer() const;	// the current layer when it is a vector layer

	VanuDoc* fDoc;	// not owned
	QE_TextControl* fMinimum = nullptr;	// child views
	QE_TextControl* fMaximum = nullptr;
};
