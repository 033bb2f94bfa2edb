// gui/qe_filedialog.h: QE_FileDialog, the open and save file dialog, built
// from the toolkit's own widgets: the folder shown with buttons to go up and
// to make a new folder, its entries (sub-folders first), the file types to
// choose from when there are several, the name field, and the confirming and
// Cancel buttons.
// Double-clicking a folder opens it, a file chooses it. Saving over an
// existing file asks first; a name that cannot be used says why.
#pragma once

#include "core/qe_path.h"
#include "gui/qe_dialog.h"
#include "gui/qe_filechooser.h"

class QE_DynamicText;
class QE_TextControl;
class QE_TextList;

// Messages between the dialog's widgets.
enum {
	MSG_FILE_PICKED = -1020,	// an entry of the list was selected
	MSG_FILE_OPENED = -1021,	// an entry was double-clicked
	MSG_FOLDER_UP = -1022,
	MSG_FILE_TYPE = -1023,		// another file type was chosen
	MSG_NEW_FOLDER = -1024
};

class QE_FileDialog : public QE_Dialog {
public:
	// The chosen path goes to result (not owned; it must outlive the
	// dialog), which stays as it was unless the dialog ends with MSG_OK.
	QE_FileDialog(QE_Wnd* owner, const char* title, QE_FileChooser::Mode mode,
		const char* filterName, const char* pattern, const char* defaultName,
		const char* initialFolder, QE_Path* result);

	void CreateWidgets() override;
	// The confirming button resolves the typed name first: a folder opens,
	// a missing file is reported, an existing one is asked about; only a
	// chosen path ends the dialog.
	void MessageReceived(const QE_Message& message) override;
	void Finished(int result) override;

	QE_FileChooser& Chooser() { return fChooser; }
	QE_TextControl* NameField() const { return fNameField; }
	QE_TextList* EntryList() const { return fEntries; }
	QE_TextList* TypeList() const { return fTypes; }	// null with one file type
	const QE_Path& ChosenPath() const { return fChosen; }

	// What the confirming button does; true when a path was chosen.
	bool Accept();

private:
	void FillEntries();
	void EntryPicked();
	void EntryOpened();
	// writing: the name was to be written (saved, or made a folder), not read.
	void Refuse(const char* name, QE_FileChooser::Outcome outcome, bool writing);
	void NewFolder();

	QE_FileChooser fChooser;
	QE_Path fChosen;
	QE_Path* fResult;					// not owned
	QE_DynamicText* fFolderText = nullptr;	// child views, not owned
	QE_TextList* fEntries = nullptr;
	QE_TextList* fTypes = nullptr;
	QE_TextControl* fNameField = nullptr;
};
