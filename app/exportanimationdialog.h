// app/exportanimationdialog.h: the Export Animation dialog, which asks for
// the frame range, the render options and the output format of an export and
// then for the output file. What it was last given stays for the next export
// of the same document while the program runs; the output format's menu
// index is kept from run to run in the preference PreferredFormat. The
// output format menu and its numbering are shared with Batch Export.
#pragma once

#include <cstdint>

#include "core/qe_string.h"
#include "gui/qe_dialog.h"

class QE_CheckBox;
class QE_Menu;
class QE_PopupMenu;
class QE_TextControl;
class VanuDoc;
struct RenderSettings;

enum {
	MSG_EXPORT_FORMAT_BASE = 6450,		// 6450 .. 6499: a format was picked
	MSG_EXPORT_ENTIRE_ANIMATION = 6401,
	EXPORT_FORMAT_RANGE = 50,
	EXPORT_OPTION_COUNT = 10
};

// The output format menu: the writable image formats, "PSD", the movie
// formats while their messages stay below base + 50, then the SWF item
// (always last). Item k sends base + k.
void AddExportFormatItems(QE_Menu* menu, int base, const char* swfLabel);
// The format id of menu index k: k below the image formats gives k, the PSD
// item kPsdFormatId, any later item k - 1 (movies, then SWF).
int ExportFormatOfIndex(int index);
// The extension of a format id without the dot: the image format's, "psd",
// the movie format's, else "swf".
QE_String ExportFormatExtension(int format);
// The file name first offered for a document name and format id: the name
// cut before its last "." (the whole name when it has none), then "." and
// the extension.
QE_String SuggestedExportName(const char* documentName, int format);

// The option flag of index (the settings' flag order: antialias, shape
// effects, layer effects, variable widths, half size, half frame rate,
// reduced particles, extra smooth, NTSC-safe, no premultiply).
uint8_t* ExportOptionFlag(RenderSettings& settings, int index);
// Whether the option of that index applies to SWF output (swf) or to the
// other formats.
bool ExportOptionApplies(int index, bool swf);

// The remembered settings are dropped; the next dialog starts from the
// defaults whatever document it is for.
void ForgetExportSettings();

class ExportAnimationDialog : public QE_Dialog {
public:
	// Fills settings (not owned) from the remembered settings, fresh ones for
	// a document other than the last one; doc and owner are not owned.
	ExportAnimationDialog(VanuDoc* doc, RenderSettings* settings, QE_Wnd* owner);
	~ExportAnimationDialog() override;

	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;
	// Both frame fields are checked (and corrected) every time.
	bool OnValidate() override;
	// The options that apply to the chosen format are enabled.
	void UpdateEnabling();

	QE_TextControl* StartField() const { return fStartField; }
	QE_TextControl* EndField() const { return fEndField; }
	QE_Menu* FormatMenu() const;
	// In the settings' flag order: antialias, shape effects, layer effects,
	// variable widths, half size, half frame rate, reduced particles, extra
	// smooth, NTSC-safe, no premultiply. Null outside.
	QE_CheckBox* OptionBox(int index) const;
	// The name the save dialog offers for the checked format.
	QE_String SuggestedName() const;

private:
	void OpenSaveDialog();

	VanuDoc* fDoc;					// not owned
	int fDocEndFrame;				// the document's end frame when the dialog was made
	RenderSettings* fSettings;		// not owned
	QE_TextControl* fStartField = nullptr;	// the widgets: children of the layout
	QE_TextControl* fEndField = nullptr;
	QE_PopupMenu* fFormatPopup = nullptr;
	QE_CheckBox* fOptions[EXPORT_OPTION_COUNT] = {};
};
