#include "gui/qe_app.h"

#include <cstdio>

#include "core/qe_status.h"
#include "core/writeproblem.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_filechooser.h"
#include "gui/qe_filedialog.h"
#include "gui/qe_fonts.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_startup.h"
#include "gui/qe_wnd.h"
#include "platform/host_events.h"
#include "platform/host_folders.h"
#include "platform/host_shell.h"

static QE_App* sApplication = nullptr;	// not owned

static const char* const kMakerFolder = "Pale Cinder";
static const char* const kSystemFontFolder = "/usr/share/fonts";
static const int kPathBufferSize = 4096;

QE_App*
Application()
{
	return sApplication;
}

QE_App::QE_App(const char* name, const char* version, bool useStringTable)
	:
	fName(name),
	fVersion(version),
	fUseStringTable(useStringTable),
	fAppLock(NewMutex("App Lock")),
	fStringLock(NewMutex("String Table"))
{
	ResetStringTable();
	sApplication = this;
}

QE_App::~QE_App()
{
	if (sApplication == this)
		sApplication = nullptr;	// windows outliving the object must not reach it
	DeleteMutex(fAppLock);
	DeleteMutex(fStringLock);
	delete[] fStringIds;
	delete[] fStringTexts;
}

void
QE_App::ReadyToRun(const QE_String& /*path*/)
{
}

void
QE_App::AboutToQuit()
{
}

bool
QE_App::Lock(int timeoutMs)
{
	return LockMutex(fAppLock, timeoutMs);
}

void
QE_App::Unlock()
{
	UnlockMutex(fAppLock);
}

QE_Path
QE_App::AppFolder()
{
	char program[kPathBufferSize];
	if (!HostProgramFile(program, sizeof(program)))
		return QE_Path();
	return QE_Path(program).Folder();
}

// The per-user folder, which may not exist yet; false when the system has no
// configuration folder.
static bool
PerUserFolderPath(const QE_String& appName, QE_Path& folder)
{
	char base[kPathBufferSize];
	if (!HostUserConfigFolder(base, sizeof(base)))
		return false;
	folder = base;
	folder.AddComponent(kMakerFolder);
	folder.AddComponent(appName);
	return true;
}

// The same, with every missing level created (an existing folder is no
// failure).
static bool
PerUserFolder(const QE_String& appName, QE_Path& folder)
{
	if (!PerUserFolderPath(appName, folder))
		return false;
	HostCreateFolders(folder.CStr());
	return true;
}

QE_Path
QE_App::UserFolder() const
{
	QE_Path folder;
	if (!PerUserFolder(fName, folder))
		return AppFolder();
	return folder;
}

QE_Path
QE_App::FontFolder() const
{
	const char* folder = nullptr;
	if (fUserSettings.GetString("FontDir", folder))
		return QE_Path(folder);
	return QE_Path(kSystemFontFolder);
}

static QE_FileDialogAnswerer sFileDialogAnswerer = nullptr;

QE_FileDialogAnswerer
SetFileDialogAnswerer(QE_FileDialogAnswerer answerer)
{
	QE_FileDialogAnswerer previous = sFileDialogAnswerer;
	sFileDialogAnswerer = answerer;
	return previous;
}

// Runs the dialog modally and hands the chosen path to the target.
static void
RunFileDialog(QE_Wnd* owner, const char* title, QE_Handler* target, int what,
	QE_FileChooser::Mode mode, const char* filterName, const char* pattern,
	const char* defaultName, const char* initialFolder)
{
	if (target == nullptr)
		return;
	QE_App* app = Application();
	if (initialFolder != nullptr && initialFolder[0] == '\0')
		initialFolder = nullptr;	// a document never saved has no folder
	if (initialFolder == nullptr && app != nullptr && !app->LastDialogFolder().IsEmpty())
		initialFolder = app->LastDialogFolder().CStr();
	QE_Path chosen;
	if (sFileDialogAnswerer != nullptr) {
		if (!sFileDialogAnswerer(owner, title, mode == QE_FileChooser::SAVE, filterName,
				pattern, defaultName, initialFolder, chosen))
			return;
	} else {
		if (!HostStartVideo())
			return;
		// The dialog's window owns the dialog and deletes it when it closes.
		QE_FileDialog* dialog = new QE_FileDialog(owner, title, mode, filterName, pattern,
			defaultName, initialFolder, &chosen);
		if (dialog->DoModal() != MSG_OK)
			return;
	}
	if (chosen.IsEmpty())
		return;
	if (app != nullptr)
		app->SetLastDialogFolder(chosen.Folder());
	QE_Message answer(what);
	answer.SetString("path", chosen.CStr());
	target->HandleMessage(answer);
}

void
QE_App::OpenFileDialog(QE_Wnd* owner, const char* title, QE_Handler* target, int what,
	const char* filterName, const char* pattern, const char* initialFolder)
{
	RunFileDialog(owner, title, target, what, QE_FileChooser::OPEN, filterName, pattern,
		nullptr, initialFolder);
}

void
QE_App::SaveFileDialog(QE_Wnd* owner, const char* title, QE_Handler* target, int what,
	const char* defaultName, const char* initialFolder)
{
	RunFileDialog(owner, title, target, what, QE_FileChooser::SAVE, nullptr, nullptr,
		defaultName, initialFolder);
}

int
QE_App::ShellOpen(const char* path)
{
	return HostOpenWithDesktop(path) ? QE_OK : QE_OPEN_FAILED;
}

void
QE_App::LoadFonts()
{
	LoadToolkitFonts(fUserSettings, FontFolder());
}

void
QE_App::ReadColorScheme()
{
	::ReadColorScheme(fUserSettings);
}

void
QE_App::WriteColorScheme()
{
	::WriteColorScheme(fUserSettings);
}

// A settings file whose reading stopped at damage (a NUL byte) is said once
// on standard error with the line: the settings after it are not used.
static void
ReadSettingsFile(QE_Message& store, const QE_Path& path)
{
	QE_String error;
	store.ReadFile(path.CStr(), &error);
	if (!error.IsEmpty())
		fprintf(stderr, "Settings file %s: %s\n", path.CStr(), error.CStr());
}

// The program folder's user settings first; the per-user file, when it
// opens, replaces all of them. Reading creates nothing: the folders come
// with the first write.
void
QE_App::ReadSettings()
{
	QE_Path programFile = AppFolder();
	programFile.AddComponent(fName + ".user.settings");
	ReadSettingsFile(fUserSettings, programFile);

	QE_Path folder;
	if (PerUserFolderPath(fName, folder)) {
		fUserSettingsPath = folder;
		fUserSettingsPath.AddComponent(fName + ".user.settings");
		ReadSettingsFile(fUserSettings, fUserSettingsPath);
	} else {
		fUserSettingsPath = programFile;
	}

	QE_Path appFile = AppFolder();
	appFile.AddComponent(fName + ".app.settings");
	ReadSettingsFile(fAppSettings, appFile);
}

// A store that cannot be written is said once on standard error, with the
// cause: the settings of this run are lost, and the user should know why.
static void
WriteSettingsFile(const QE_Message& store, const QE_Path& path)
{
	host_path_problem problem = HOST_PATH_OK;
	if (!store.WriteFile(path.CStr(), &problem))
		fprintf(stderr, "Could not write the settings file %s: %s\n", path.CStr(),
			WriteProblemText(problem));
}

void
QE_App::WriteSettings()
{
	if (!fWritesSettings)
		return;
	HostCreateFolders(fUserSettingsPath.Folder().CStr());
	WriteSettingsFile(fUserSettings, fUserSettingsPath);
	QE_Path appFile = AppFolder();
	appFile.AddComponent(fName + ".app.settings");
	WriteSettingsFile(fAppSettings, appFile);
}

int
QE_App::Run()
{
	ReadSettings();
	if (fUseStringTable) {
		QE_String error;
		LoadStringTable(&error);
		if (!error.IsEmpty())
			fprintf(stderr, "String table %s: %s\n", StringTablePath().CStr(), error.CStr());
	}
	LoadFonts();
	ReadColorScheme();

	ReadyToRun(StartupPath());
	int status = 0;
	if (!fQuitRequested && RunEventLoop(nullptr) == LOOP_FAILED)
		status = 1;	// stored like any quit, but the caller learns of it

	AboutToQuit();
	WriteColorScheme();
	WriteSettings();
	return status;
}

void
QE_App::Quit()
{
	fQuitRequested = true;
	CloseLuaConsole();
	HostPostQuit();
}

// Events of no window of ours (the wake-up among them) are dropped.
static void
DeliverHostEvent(const host_event& event)
{
	DeliverWindowEvent(event);
}

int
QE_App::RunEventLoop(const bool* done)
{
	if (!HostStartEvents()) {
		fQuitRequested = true;
		return LOOP_FAILED;
	}
	for (;;) {
		if (fQuitRequested)
			return LOOP_QUIT;
		if (done != nullptr && *done)
			return LOOP_DONE;
		host_event event;
		switch (HostWaitEvent(&event)) {
			case HOST_EVENT_READY:
				DeliverHostEvent(event);
				break;
			case HOST_EVENT_QUIT:
				fQuitRequested = true;	// passed on to every loop around this one
				return LOOP_QUIT;
			case HOST_EVENT_FAILED:
				fQuitRequested = true;
				return LOOP_FAILED;
		}
	}
}
