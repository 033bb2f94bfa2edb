/*
 * Collects a text, a font and two options, and keeps them in the shell preferences, which both
 * fill the widgets at opening and receive the values on OK. Edits in the text field and selections
 * in the font list send the same message, and UpdatePreview then reads both widgets afresh. The
 * fonts are listed in the constructor, before CreateWidgets fills the list from them.
 */
#include "panels/dialogs/inserttextdialog.h"

#include <algorithm>

#include "app/dialogbuttons.h"
#include "app/vanu_preferences.h"
#include "core/qe_message.h"
#include "core/qe_string.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "lib_vanu/vanu_seams.h"
#include "scripting/qe_fontpreview.h"
#include "scripting/textshapebuilder.h"

static const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;

InsertTextDialog::InsertTextDialog(VanuDoc* document, QE_Wnd* owner)
	:
	QE_Dialog(AppString(INSERT_TEXT_TITLE, "Insert Text").CStr(), owner, kFollow),
	fDocument(document)
{
	ListFonts();
}

void
InsertTextDialog::CreateWidgets()
{
	// Keeps a repeated call from building the widgets twice.
	if (fText != nullptr)
		return;
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollow);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->PushH(ALIGN_LEFT, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(4701, "Text").CStr(), TEXT_ALIGN_LEFT, kFollow),
		ALIGN_CENTER, 0);
	fText = new QE_TextControl(400, "", INSERT_TEXT_CHANGED, FIELD_TEXT, kFollow);
	fText->SetConstantMessages(true);
	layout->AddChild(fText, ALIGN_CENTER, 0);
	layout->Pop();
	// Neither check box sends INSERT_TEXT_CHANGED, since the preview depends on the text and the
	// font alone.
	fOneFill = new QE_CheckBox(AppString(4702, "Create one fill").CStr(), 0, kFollow);
	layout->AddChild(fOneFill, ALIGN_LEFT, 0);
	fCentre = new QE_CheckBox(AppString(4703, "Center text horizontally").CStr(), 0, kFollow);
	layout->AddChild(fCentre, ALIGN_LEFT, 0);
	layout->AddChild(new QE_StaticText(
		AppString(4704, "Text will be created in the current fill color/style.").CStr(),
		TEXT_ALIGN_LEFT, kFollow), ALIGN_LEFT, 0);
	fPreview = new QE_FontPreview(64, 64, kFollow);
	layout->AddChild(fPreview, ALIGN_FILL, 0);
	layout->Pop();
	layout->AddPadding(16);
	fFonts = new QE_TextList(INSERT_TEXT_CHANGED, kFollow);
	fFonts->SetSize(200, 256);
	// Sorted on insertion, so a position in this list need not be the font's index in FontNameAt.
	for (int i = 0; i < CountFonts(); i++)
		fFonts->AddItemAlphabetically(FontNameAt(i));
	layout->AddChild(fFonts, ALIGN_LEFT, 0);
	layout->Pop();
	AddOKCancelRow(this, layout);
	AddView(layout);
}

void
InsertTextDialog::UpdatePreview()
{
	if (fPreview == nullptr)
		return;
	fPreview->SetPreviewText(fText->Value());
	const char* font = fFonts->SelItemLabel();
	fPreview->SetFontName(font != nullptr ? font : "");
	// Text and font are set even before the view has a layer; only the redraw is left out.
	if (fPreview->Layer() != nullptr)
		fPreview->Refresh();
}

void
InsertTextDialog::TransferValues(bool store)
{
	if (fText == nullptr)
		return;
	VanuShellPrefs& prefs = ShellPreferences();
	if (!store) {
		fText->SetValue(prefs.fInsertTextText.CStr());
		fOneFill->SetValue(prefs.fInsertTextOneFill);
		fCentre->SetValue(prefs.fInsertTextCenterH);
		// The saved position may not fit the fonts present now: with 40 fonts, 57 becomes 39 and
		// -1 becomes 0. An empty list is skipped, as std::clamp needs an upper bound no lower than
		// the lower one.
		if (fFonts->CountItems() > 0)
			fFonts->SetSelItem(std::clamp(prefs.fInsertTextFont, 0, fFonts->CountItems() - 1));
		UpdatePreview();
		fText->SelectAll();
		fText->SetFocus(true);
		return;
	}
	prefs.fInsertTextText.Set(fText->Value());
	prefs.fInsertTextOneFill = fOneFill->Value();
	prefs.fInsertTextCenterH = fCentre->Value();
	// The position restores the selection at the next opening. The name is stored beside it
	// because a position means another font once the list changes.
	prefs.fInsertTextFont = fFonts->SelItem();
	const char* font = fFonts->SelItemLabel();
	prefs.fInsertTextChosenFont.Set(font != nullptr ? font : "");
}

void
InsertTextDialog::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == INSERT_TEXT_CHANGED) {
		UpdatePreview();
		return;
	}
	QE_Dialog::MessageReceived(message);
}
