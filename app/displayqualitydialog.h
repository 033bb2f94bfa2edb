// app/displayqualitydialog.h: the two popups of the document view's bottom
// toolbar share these flag bits. DisplayQualityDialog is the "Display
// Quality" popup: five presets and a box for every display quality flag of
// the editing views. Every press or tick applies at once.
#pragma once

#include "gui/qe_dialog.h"

class QE_CheckBox;
class VanuDocView;

// The display quality flags of the editing views and of layers.
enum {
	QUALITY_FAST_BUFFER = 0x1,
	QUALITY_CURVES = 0x2,
	QUALITY_FILLS = 0x4,
	QUALITY_OUTLINES = 0x8,
	QUALITY_IMAGES = 0x10,
	QUALITY_SMOOTH_IMAGES = 0x20,
	QUALITY_MASKING = 0x40,
	QUALITY_TRANSPARENCY = 0x80,
	QUALITY_ANTIALIASING = 0x100,
	QUALITY_BRUSHES = 0x200,
	// Every bit but the fast buffer: what the boxes of a layer show.
	QUALITY_LAYER_BITS = 0x3FE
};

enum {
	MSG_QUALITY_WIREFRAME = 4001,	// the presets, 4001 to 4005
	MSG_QUALITY_PREVIEW = 4005,
	MSG_QUALITY_BOX = 4006			// any box changed
};

enum { QUALITY_BOX_COUNT = 10 };

class DisplayQualityDialog : public QE_Dialog {
public:
	// Not owned; the popup button owns the dialog.
	explicit DisplayQualityDialog(VanuDocView* docView);
	~DisplayQualityDialog() override;

	// A preset or a box: the document view's flags and the preference's
	// fast-buffer bit change, then every view redraws (1003).
	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override { UpdateWidgets(store); }
	// Storing does nothing; loading shows the current view's flags, and the
	// preference's fast-buffer bit in its box.
	void UpdateWidgets(bool store);

	int Flags() const { return fFlags; }
	// 0 Fast buffer to 9 Antialiasing, in the order shown; null outside.
	QE_CheckBox* Box(int index) const;
	// The flag of box index; 0 outside.
	static int BoxFlag(int index);
	// The flags of preset message 4001 to 4005; -1 for another message.
	static int PresetFlags(int message);

private:
	VanuDocView* fDocView;		// not owned
	int fFlags = 0;
	QE_CheckBox* fBoxes[QUALITY_BOX_COUNT] = {};	// children of the layout
};
