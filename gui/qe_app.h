// gui/qe_app.h: QE_App, the toolkit's application: one per process, the last
// stop of every message that travels up from a window. It owns the user and
// application settings stores, the string table and the event loop, knows the
// program's folders, and runs the application's life between its two hooks,
// ReadyToRun and AboutToQuit.
#pragma once

#include "core/qe_message.h"
#include "core/qe_mutex.h"
#include "core/qe_path.h"
#include "core/qe_string.h"
#include "gui/qe_handler.h"

class QE_Wnd;

// How an event loop ended.
enum {
	LOOP_DONE = 0,		// the caller's done flag was set
	LOOP_QUIT = 1,		// a quit request, or the application's quit flag
	LOOP_FAILED = 2		// the host's events could not be read
};

class QE_App : public QE_Handler {
public:
	// Starts both stores and the string table empty (room for 32 entries) and
	// records the object as the application.
	QE_App(const char* name, const char* version, bool useStringTable);
	~QE_App() override;	// the application pointer is not cleared
	QE_App(const QE_App&) = delete;
	QE_App& operator=(const QE_App&) = delete;

	// Called once by Run after the stores, strings, fonts and colours are
	// loaded, with the start-up path.
	virtual void ReadyToRun(const QE_String& path);
	// Called once by Run after the loop, or right after ReadyToRun when that
	// asked to quit already.
	virtual void AboutToQuit();

	// The "App Lock", recursive; a negative time-out waits without limit.
	bool Lock(int timeoutMs);
	void Unlock();

	QE_Message& UserSettings() { return fUserSettings; }
	QE_Message& AppSettings() { return fAppSettings; }
	const QE_String& Name() const { return fName; }
	const QE_String& Version() const { return fVersion; }
	// Where Run writes the user settings; empty until Run has started.
	const QE_Path& UserSettingsPath() const { return fUserSettingsPath; }

	static QE_Path AppFolder();		// the folder of the program file
	// The per-user folder "Pale Cinder/<name>" below the configuration
	// folder, both levels created; the program folder without one.
	QE_Path UserFolder() const;
	// The user setting "FontDir", else the system's fonts folder.
	QE_Path FontFolder() const;
	// Opens a file or address with the desktop's program for it; QE_OK or
	// QE_OPEN_FAILED.
	static int ShellOpen(const char* path);
	// The open-file dialog over the owner window (may be null). When the user
	// confirms, the target's HandleMessage gets a message of the what with
	// the string field "path"; cancelling, or a host without a display,
	// sends nothing. A null filter name means "All Files", a null pattern
	// "*.*"; a "!" in either cuts further file types.
	static void OpenFileDialog(QE_Wnd* owner, const char* title, QE_Handler* target, int what,
		const char* filterName, const char* pattern, const char* initialFolder);
	// The same for saving: a default name (null: "Untitled") proposes its
	// extension for typed names without one, and replacing a file is asked.
	static void SaveFileDialog(QE_Wnd* owner, const char* title, QE_Handler* target, int what,
		const char* defaultName, const char* initialFolder);
	// The folder of the file chosen last in a file dialog: where a dialog
	// given no initial folder starts. Empty before the first choice.
	const QE_Path& LastDialogFolder() const { return fLastDialogFolder; }
	void SetLastDialogFolder(const QE_Path& folder) { fLastDialogFolder = folder; }

	// The table's text of the id; an id not yet there is added with the
	// default, which is then the answer. Safe from any thread.
	QE_String GetString(int id, const char* defaultText);
	// Replaces the text of the id, else appends it (doubling a full table).
	void AddString(int id, const char* text);
	int CountStrings() const;
	int StringCapacity() const;
	// "<name>.<first three characters of the version>.strings" in the program folder.
	QE_Path StringTablePath() const;
	// Empties the table, then reads the file. A NUL byte ends the reading
	// there: the entries before it stay, and error (when not null) gets
	// "Line N holds a NUL byte."; otherwise error is emptied.
	void LoadStringTable(QE_String* error = nullptr);
	void LoadFonts();
	void ReadColorScheme();
	void WriteColorScheme();

	// The whole life after construction: load, ReadyToRun, the loop,
	// AboutToQuit, store. Answers the exit status: 0, or 1 when the host's
	// events could not be read (the settings are stored all the same).
	int Run();
	// Run then leaves both settings files (and their folders) as they were:
	// for a run that must write nothing but what it was asked for.
	void KeepSettingsUnwritten() { fWritesSettings = false; }
	// Sets the quit flag, closes the script console and wakes the loop.
	// The flag is never cleared.
	void Quit();
	bool IsQuitRequested() const { return fQuitRequested; }
	// Takes and delivers host events until done becomes true (null: never),
	// a quit request arrives or the quit flag is set. A loop that takes the
	// quit request sets the quit flag, so every loop around it ends too.
	int RunEventLoop(const bool* done);

private:
	void ResetStringTable();	// empty, with room for 32 entries
	void AddStringLocked(int id, const char* text);	// expects fStringLock held
	void ReadSettings();
	void WriteSettings();

	QE_String fName;
	QE_String fVersion;				// its first three characters name the string table
	bool fUseStringTable;
	bool fQuitRequested = false;
	bool fWritesSettings = true;
	QE_Message fUserSettings;
	QE_Message fAppSettings;
	QE_Path fUserSettingsPath;
	QE_Path fLastDialogFolder;
	qe_mutex_handle fAppLock = nullptr;		// owned: "App Lock"
	qe_mutex_handle fStringLock = nullptr;	// owned: guards the four string fields
	int fStringCount = 0;
	int fStringCapacity = 0;
	int* fStringIds = nullptr;				// owned, fStringCapacity entries
	QE_String* fStringTexts = nullptr;		// owned; fStringTexts[i] belongs to fStringIds[i]
};

// A stand-in that answers the file dialogs in place of the dialog, for tests
// of code that asks for a file: it gets what the dialog would show and
// answers true with the chosen path, or false for a cancel. Installing
// returns the previous one; null restores the dialog.
typedef bool (*QE_FileDialogAnswerer)(QE_Wnd* owner, const char* title, bool save,
	const char* filterName, const char* pattern, const char* defaultName,
	const char* initialFolder, QE_Path& chosen);
QE_FileDialogAnswerer SetFileDialogAnswerer(QE_FileDialogAnswerer answerer);

// The application recorded by the last QE_App constructor; not owned.
QE_App* Application();
