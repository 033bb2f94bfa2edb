// panels/dialogs/rescalekeyframesdialog.h: RescaleKeyframesDialog, the modal
// dialog that maps the keys of a frame range onto a new range: keys inside
// the old range are spread or squeezed linearly into the new one, keys after
// it move by the change of its end, keys before it stay. It works on the
// ticked channels of the current layer, or on every channel of every layer
// of the document and the document's camera.
#pragma once

#include "gui/qe_dialog.h"

class AnimChannel;
class QE_CheckBox;
class QE_TextControl;
class VanuDoc;
class VanuLayer;

enum {
	RESCALE_TITLE = 6800,
	RESCALE_MSG_WHOLE_DOCUMENT = 6801,
	RESCALE_MAX_CHANNELS = 64	// channel ids 10000 to 10063
};

class RescaleKeyframesDialog : public QE_Dialog {
public:
	// The document and its layer current now; neither is owned.
	RescaleKeyframesDialog(VanuDoc* doc, QE_Wnd* owner);

	void CreateWidgets() override;
	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;
	// Asks before a whole-document rescale; "No" keeps the dialog open.
	bool OnValidate() override;

	// The taken rows of the layer (its sub-layers too with recurse) onto the
	// new range; see RescaleChannel.
	void RescaleLayer(VanuLayer* layer, int start, int end, int newStart, int newEnd,
		bool wholeDocument, bool recurse);
	// The keys of frames start..end go linearly onto newStart..newEnd (end onto
	// newEnd, start - 1 would stay), keys after end move by newEnd - end,
	// keys before start and at frame 0 stay. Each key keeps its value and
	// its interpolation; of keys arriving on one frame the one from the
	// latest frame remains, and a key that would reach frame 0 is deleted.
	static void RescaleChannel(AnimChannel* channel, int start, int end, int newStart,
		int newEnd);

	// The latest key the dialog works on: of the whole document (camera
	// included) or of the layer alone.
	int Duration(bool wholeDocument) const;

	QE_CheckBox* WholeDocumentBox() const { return fWholeDocument; }
	QE_TextControl* StartField() const { return fStart; }
	QE_TextControl* NewStartField() const { return fNewStart; }
	QE_TextControl* EndField() const { return fEnd; }
	QE_TextControl* NewEndField() const { return fNewEnd; }
	int CountChannelBoxes() const { return fChannelCount; }
	QE_CheckBox* ChannelBox(int row) const;	// null outside the rows

private:
	bool RowTaken(VanuLayer* layer, int row, bool wholeDocument) const;
	void EnableChannelBoxes(bool on);

	VanuDoc* fDoc;					// not owned
	VanuLayer* fLayer;				// not owned; may be null
	QE_CheckBox* fWholeDocument = nullptr;	// the widgets are child views
	QE_TextControl* fStart = nullptr;
	QE_TextControl* fNewStart = nullptr;
	QE_TextControl* fEnd = nullptr;
	QE_TextControl* fNewEnd = nullptr;
	int fChannelCount = 0;
	QE_CheckBox* fChannels[RESCALE_MAX_CHANNELS] = {};
};
