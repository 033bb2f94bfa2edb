// panels/dialogs/inserttextdialog.h: InsertTextDialog, the modal dialog of the
// Draw menu's Insert Text: the text, one fill or a fill per letter, centring,
// and a font of the fonts folder with a live preview. It only keeps the
// choices in the preferences; the menu command then converts the text.
#pragma once

#include "gui/qe_dialog.h"

class QE_CheckBox;
class QE_FontPreview;
class QE_TextControl;
class QE_TextList;
class VanuDoc;

enum {
	INSERT_TEXT_TITLE = 4700,
	INSERT_TEXT_CHANGED = 4701	// text typed or font picked: the preview follows
};

class InsertTextDialog : public QE_Dialog {
public:
	InsertTextDialog(VanuDoc* document, QE_Wnd* owner);	// neither owned

	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;
	void CreateWidgets() override;

	QE_TextControl* TextField() const { return fText; }
	QE_CheckBox* OneFillBox() const { return fOneFill; }
	QE_CheckBox* CentreBox() const { return fCentre; }
	QE_FontPreview* Preview() const { return fPreview; }
	QE_TextList* FontList() const { return fFonts; }

private:
	void UpdatePreview();

	VanuDoc* fDocument;		// not owned
	QE_TextControl* fText = nullptr;	// the widgets are child views
	QE_CheckBox* fOneFill = nullptr;
	QE_CheckBox* fCentre = nullptr;
	QE_FontPreview* fPreview = nullptr;
	QE_TextList* fFonts = nullptr;
};
