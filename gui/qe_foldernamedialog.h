// gui/qe_foldernamedialog.h: QE_FolderNameDialog, what the file dialog's
// New Folder button asks: the new folder's name, with Create and Cancel.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_dialog.h"

class QE_TextControl;

class QE_FolderNameDialog : public QE_Dialog {
public:
	// The typed name goes to result (not owned; it must outlive the dialog)
	// when the dialog is confirmed.
	QE_FolderNameDialog(QE_Wnd* owner, QE_String* result);

	void CreateWidgets() override;
	void TransferValues(bool store) override;	// true: the name into the result

private:
	QE_String* fResult;						// not owned
	QE_TextControl* fNameField = nullptr;	// a child view, not owned
};
