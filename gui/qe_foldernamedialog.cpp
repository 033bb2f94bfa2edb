/*
 * Asks for a folder name in a dialog of two rows, the label with its field above the two buttons.
 * CreateWidgets makes the field that TransferValues later reads, so a transfer before it, or one
 * that does not store, leaves the caller's string alone. The typed name is handed over as it is,
 * without a check here.
 */
#include "gui/qe_foldernamedialog.h"

#include "gui/qe_app.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"

static const int kFieldWidth = 240;

static QE_String
Text(int id, const char* english)
{
	// With no application object the English text is used as it stands.
	QE_App* app = Application();
	return app != nullptr ? app->GetString(id, english) : QE_String(english);
}

QE_FolderNameDialog::QE_FolderNameDialog(QE_Wnd* owner, QE_String* result)
	:
	QE_Dialog(Text(9117, "New Folder").CStr(), owner, FOLLOW_LEFT | FOLLOW_TOP),
	fResult(result)
{
}

void
QE_FolderNameDialog::CreateWidgets()
{
	QE_LayoutView* root = new QE_LayoutView(1, 8, 8, 8, FOLLOW_LEFT | FOLLOW_TOP);
	root->PushH2(ALIGN_LEFT, 8);
	root->AddChild(new QE_StaticText(Text(9118, "Folder name:").CStr(), TEXT_ALIGN_LEFT,
		FOLLOW_LEFT | FOLLOW_TOP), ALIGN_CENTER, 0);
	// The field starts with the title's text, so confirming it untouched returns that text.
	fNameField = new QE_TextControl(kFieldWidth, Text(9117, "New Folder").CStr(), 0, FIELD_TEXT,
		FOLLOW_LEFT | FOLLOW_TOP);
	root->AddChild(fNameField, ALIGN_CENTER, 0);
	root->Pop();

	QE_Button* create = new QE_Button(Text(9119, "Create").CStr(), MSG_OK, 64, true,
		FOLLOW_LEFT | FOLLOW_TOP);
	QE_Button* cancel = new QE_Button(Text(9107, "Cancel").CStr(), MSG_CANCEL, 64, false,
		FOLLOW_LEFT | FOLLOW_TOP);
	root->PushH2(ALIGN_RIGHT, 8);
	root->AddChild(create, ALIGN_CENTER, 0);
	root->AddChild(cancel, ALIGN_CENTER, 0);
	root->Pop();

	AddView(root);
	SetDefaultButtons(create, cancel);
	SetInitialFocus(fNameField);
}

void
QE_FolderNameDialog::TransferValues(bool store)
{
	if (store && fResult != nullptr && fNameField != nullptr)
		fResult->Set(fNameField->Value());
}
