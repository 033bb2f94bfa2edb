/*
 * Puts the widgets of an open or save dialog in front of a QE_FileChooser. Messages from the
 * widgets arrive in MessageReceived, which changes the chooser and then calls FillEntries to show
 * its new state. Rows of the list and entries of the chooser share their indexes, so the list must
 * be refilled after each change of folder or filter. MSG_OK reaches the base class only once
 * Accept has settled on a path; that path waits in fChosen until Finished hands it to the caller.
 */
#include "gui/qe_filedialog.h"

#include "core/qe_font.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_foldernamedialog.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"

namespace {

// The entry list: a double click also sends MSG_FILE_OPENED up the chain.
class EntryListView : public QE_TextList {
public:
	EntryListView() : QE_TextList(MSG_FILE_PICKED, FOLLOW_LEFT | FOLLOW_TOP) {}

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		// The base class handles the click first, so SelItem is read after it has dealt with the
		// selection. A double click that leaves no row selected opens nothing.
		QE_TextList::MouseDown(x, y, button, modifiers, message);
		bool doubleClick = false;
		message.GetBool("doubleclick", doubleClick);
		if (doubleClick && button == MOUSE_LEFT && SelItem() >= 0)
			Dispatch(MSG_FILE_OPENED);
	}
};

}	// namespace

static const int kListWidth = 420;
static const int kListHeight = 240;
static const int kLabelWidth = 80;

static QE_String
Text(int id, const char* english)
{
	// The English text is the fallback when there is no application object to look up the string.
	QE_App* app = Application();
	return app != nullptr ? app->GetString(id, english) : QE_String(english);
}

// The result pointer is kept and written in Finished, so what it points to must live until the
// dialog has ended.
QE_FileDialog::QE_FileDialog(QE_Wnd* owner, const char* title, QE_FileChooser::Mode mode,
	const char* filterName, const char* pattern, const char* defaultName,
	const char* initialFolder, QE_Path* result)
	:
	QE_Dialog(title, owner, FOLLOW_LEFT | FOLLOW_TOP),
	fChooser(mode, filterName, pattern, defaultName, initialFolder),
	fResult(result)
{
}

static QE_StaticText*
Label(const QE_String& text)
{
	QE_StaticText* label = new QE_StaticText(text.CStr(), TEXT_ALIGN_LEFT, FOLLOW_LEFT | FOLLOW_TOP);
	// A minimum width only: short labels are widened to 80 so that the fields beside them line up,
	// while a longer translated text keeps its own width.
	if (label->Size().x < kLabelWidth)
		label->SetPreferredSize(kLabelWidth, label->Size().y);
	return label;
}

void
QE_FileDialog::CreateWidgets()
{
	QE_LayoutView* root = new QE_LayoutView(1, 8, 8, 8, FOLLOW_LEFT | FOLLOW_TOP);

	root->PushH2(ALIGN_LEFT, 8);
	root->AddChild(Label(Text(9101, "Folder:")), ALIGN_CENTER, 0);
	fFolderText = new QE_DynamicText(fChooser.Folder().CStr(), kListWidth - kLabelWidth - 160,
		TEXT_ALIGN_LEFT, FOLLOW_LEFT | FOLLOW_TOP);
	root->AddChild(fFolderText, ALIGN_CENTER, 0);
	root->AddChild(new QE_Button(Text(9102, "Up").CStr(), MSG_FOLDER_UP, 48, false,
		FOLLOW_LEFT | FOLLOW_TOP), ALIGN_CENTER, 0);
	root->AddChild(new QE_Button(Text(9117, "New Folder").CStr(), MSG_NEW_FOLDER, 48, false,
		FOLLOW_LEFT | FOLLOW_TOP), ALIGN_CENTER, 0);
	root->Pop();

	fEntries = new EntryListView;
	fEntries->ResizeTo(kListWidth, kListHeight);
	root->AddChild(fEntries, ALIGN_LEFT, 0);

	// A single filter leaves nothing to choose, so no type list is built; MessageReceived tests
	// fTypes for that case.
	if (fChooser.CountFilters() > 1) {
		root->PushH2(ALIGN_LEFT, 8);
		root->AddChild(Label(Text(9103, "Files of type:")), ALIGN_TOP, 0);
		fTypes = new QE_TextList(MSG_FILE_TYPE, FOLLOW_LEFT | FOLLOW_TOP);
		for (int i = 0; i < fChooser.CountFilters(); i++) {
			QE_String entry = fChooser.FilterAt(i).name;
			entry.Append(" (").Append(fChooser.FilterAt(i).pattern).Append(")");
			fTypes->AddItem(entry.CStr());
		}
		// 420 - 80 - 8 = 332, which together with the label column and the 8 between them matches
		// the width of the entry list. The name field below is sized the same way.
		fTypes->ResizeTo(kListWidth - kLabelWidth - 8, 3 * fTypes->LineHeight() + 8);
		fTypes->SetSelItem(fChooser.SelectedFilter());
		root->AddChild(fTypes, ALIGN_LEFT, 0);
		root->Pop();
	}

	root->PushH2(ALIGN_LEFT, 8);
	root->AddChild(Label(Text(9104, "File name:")), ALIGN_CENTER, 0);
	fNameField = new QE_TextControl(kListWidth - kLabelWidth - 8, fChooser.InitialName().CStr(),
		0, FIELD_TEXT, FOLLOW_LEFT | FOLLOW_TOP);
	root->AddChild(fNameField, ALIGN_CENTER, 0);
	root->Pop();

	bool open = fChooser.GetMode() == QE_FileChooser::OPEN;
	QE_Button* ok = new QE_Button(open ? Text(9105, "Open").CStr() : Text(9106, "Save").CStr(),
		MSG_OK, 64, true, FOLLOW_LEFT | FOLLOW_TOP);
	QE_Button* cancel = new QE_Button(Text(9107, "Cancel").CStr(), MSG_CANCEL, 64, false,
		FOLLOW_LEFT | FOLLOW_TOP);
	root->PushH2(ALIGN_RIGHT, 8);
	root->AddChild(ok, ALIGN_CENTER, 0);
	root->AddChild(cancel, ALIGN_CENTER, 0);
	root->Pop();

	AddView(root);
	SetDefaultButtons(ok, cancel);
	SetInitialFocus(fNameField);
	// Comes last because it writes to both the entry list and the folder line, which must exist by
	// then.
	FillEntries();
}

// The folder's path as its line can show it: a path too long loses its first
// folders to "...", so that the folder shown is always named.
static QE_String
FittedFolder(const QE_String& path, const QE_DynamicText& line)
{
	static const char kCut[] = "...";
	const QE_Font* font = line.Font();
	int room = line.Size().x - 4;
	QE_String shown = path;
	int start = 0;
	// "/home/music/loops" is shortened to ".../music/loops" and then to ".../loops". Each pass
	// moves start to a later "/", so the loop ends; a missing font leaves the path whole.
	while (font != nullptr && font->StringWidth(shown.CStr()) > room) {
		int slash = start + 1;
		while (slash < path.Length() && path.CharAt(slash) != '/')
			slash++;
		if (slash >= path.Length())
			break;	// the last folder alone is longer than the line
		start = slash;
		shown = QE_String(kCut) + path.Substring(start, path.Length());
	}
	return shown;
}

void
QE_FileDialog::FillEntries()
{
	if (fEntries == nullptr)
		return;
	while (fEntries->CountItems() > 0)
		fEntries->RemoveItem(fEntries->CountItems() - 1);
	for (int i = 0; i < fChooser.CountEntries(); i++) {
		QE_String label = fChooser.EntryName(i);
		// The "/" is only for display. Code that needs the name takes it from the chooser by
		// index, not from the row's text.
		if (fChooser.EntryIsFolder(i))
			label.AppendChar('/');
		fEntries->AddItem(label.CStr());
	}
	fEntries->SetSelItem(0);
	fFolderText->SetValue(FittedFolder(fChooser.Folder(), *fFolderText).CStr());
	fEntries->Redraw(true);
}

// A file picked in the list goes into the name field.
void
QE_FileDialog::EntryPicked()
{
	int index = fEntries->SelItem();
	// Folders are skipped, so a name already typed for saving survives while the user clicks
	// through them.
	if (index < 0 || index >= fChooser.CountEntries() || fChooser.EntryIsFolder(index))
		return;
	fNameField->SetValue(fChooser.EntryName(index).CStr());
	fNameField->Redraw(true);
}

void
QE_FileDialog::EntryOpened()
{
	int index = fEntries->SelItem();
	if (index < 0 || index >= fChooser.CountEntries())
		return;
	if (fChooser.EntryIsFolder(index)) {
		QE_Path folder = fChooser.Folder();
		folder.AddComponent(fChooser.EntryName(index));
		// A refusal does not refresh the chooser, so index still names the same folder when the
		// alert is built below.
		QE_FileChooser::Outcome outcome = fChooser.EnterFolder(folder.CStr());
		if (outcome == QE_FileChooser::NAVIGATED)
			FillEntries();
		else
			Refuse(fChooser.EntryName(index).CStr(), outcome, false);
		return;
	}
	// The file takes the same way as the OK button: its name goes into the field, and Accept
	// resolves what the field holds.
	EntryPicked();
	// The base class is called directly. Sending MSG_OK through this class's own MessageReceived
	// would run Accept a second time and could ask about replacing the file twice.
	if (Accept())
		QE_Dialog::MessageReceived(QE_Message(MSG_OK));
}

bool
QE_FileDialog::Accept()
{
	QE_Path path;
	// True is returned only with fChosen set; every other outcome keeps the dialog open.
	QE_FileChooser::Outcome outcome = fChooser.Resolve(fNameField->Value(), &path);
	switch (outcome) {
		case QE_FileChooser::EMPTY:
			return false;
		case QE_FileChooser::NAVIGATED:
			// The field held the folder's name. Left there, the next OK would look for that name
			// inside the folder just entered, so saving goes back to the proposed name and opening
			// starts empty.
			fNameField->SetValue(fChooser.GetMode() == QE_FileChooser::SAVE
				? fChooser.InitialName().CStr() : "");
			fNameField->Redraw(true);
			FillEntries();
			return false;
		case QE_FileChooser::NOT_FOUND:
		case QE_FileChooser::NO_PERMISSION:
		case QE_FileChooser::NOT_A_FOLDER:
		case QE_FileChooser::EXISTS: {
			QE_String typed(fNameField->Value());	// the alert may redraw the field
			Refuse(typed.CStr(), outcome, fChooser.GetMode() == QE_FileChooser::SAVE);
			return false;
		}
		case QE_FileChooser::ASK_OVERWRITE:
			// Answer 0 is the first button, "Yes"; any other answer returns to the dialog with
			// fChosen untouched.
			if (ShowAlert(Window(), ALERT_QUESTION, path.LeafName().CStr(),
					Text(9111, "already exists. Do you want to replace it?").CStr(), nullptr,
					Text(9112, "Yes").CStr(), Text(9113, "No").CStr(), nullptr) != 0)
				return false;
			break;
		case QE_FileChooser::CHOSEN:
			break;
	}
	fChosen = path;
	return true;
}

// Why the name cannot be used, in an alert over the dialog.
void
QE_FileDialog::Refuse(const char* name, QE_FileChooser::Outcome outcome, bool writing)
{
	QE_String reason;
	switch (outcome) {
		case QE_FileChooser::NO_PERMISSION:
			// The writing flag chooses between the texts about the folder to save in and those
			// about what was to be read.
			reason = writing ? Text(9115, "You have no permission to write in this folder.")
				: Text(9114, "You have no permission to read it.");
			break;
		case QE_FileChooser::NOT_A_FOLDER:
			reason = Text(9116, "A part of the path is a file, not a folder.");
			break;
		case QE_FileChooser::EXISTS:
			reason = Text(9120, "Something of that name is there already.");
			break;
		default:
			reason = writing ? Text(9109, "The folder was not found.")
				: Text(9108, "The file was not found.");
			break;
	}
	ShowAlert(Window(), ALERT_WARNING, name, reason.CStr(), nullptr, Text(9110, "OK").CStr(),
		nullptr, nullptr);
}

// The folder's name is asked for; the new folder is shown, and the name
// field, keeping what was typed in it, takes the keys again.
void
QE_FileDialog::NewFolder()
{
	QE_String name;
	// The host window deletes this dialog, so ask must not be used after DoModal returns. The
	// typed name is still at hand because it is stored in a local of this function.
	QE_FolderNameDialog* ask = new QE_FolderNameDialog(Window(), &name);
	if (ask->DoModal() != MSG_OK)
		return;
	QE_FileChooser::Outcome outcome = fChooser.MakeFolder(name.CStr());
	// MakeFolder has already entered the new folder, so only the list needs refilling. An empty
	// name is passed over without an alert.
	if (outcome == QE_FileChooser::NAVIGATED)
		FillEntries();
	else if (outcome != QE_FileChooser::EMPTY)
		Refuse(name.CStr(), outcome, true);
	fNameField->SetFocus(true);	// the name to save under comes next
}

void
QE_FileDialog::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case MSG_OK:
			// A refused name stops the message here, so the host window never sees it and the
			// modal loop goes on. An accepted one continues to the window, which validates, stores
			// and ends the loop.
			if (Accept())
				QE_Dialog::MessageReceived(message);
			return;
		case MSG_FILE_PICKED:
			EntryPicked();
			return;
		case MSG_FILE_OPENED:
			EntryOpened();
			return;
		case MSG_FOLDER_UP:
			if (fChooser.GoUp())
				FillEntries();
			return;
		case MSG_NEW_FOLDER:
			NewFolder();
			return;
		case MSG_FILE_TYPE:
			if (fTypes != nullptr) {
				// An index outside the filter list leaves the chooser as it was, and the refill
				// then shows the same entries.
				fChooser.SelectFilter(fTypes->SelItem());
				FillEntries();
			}
			return;
		default:
			// MSG_CANCEL takes this way, so cancelling never resolves the name field.
			QE_Dialog::MessageReceived(message);
	}
}

void
QE_FileDialog::Finished(int result)
{
	// The host window calls this before it ends the loop, while the dialog still exists. The
	// result is checked because fChosen may be set already when a refused validation is followed
	// by Cancel; the caller's path then stays unchanged.
	if (result == MSG_OK && fResult != nullptr && !fChosen.IsEmpty())
		*fResult = fChosen;
}
