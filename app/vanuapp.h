// app/vanuapp.h: VanuApp, the program's one application object on the
// toolkit's QE_App: the preferences read at start and stored at exit, the
// tool cursors, the script manager, the file association, and the choice
// between the command-line renderer and the main window.
#pragma once

#include "app/toolkit_adapters.h"
#include "app/vanu_toolcursors.h"
#include "core/qe_string.h"
#include "gui/qe_app.h"
#include "gui/qe_cursor.h"

class LayerScriptGate;
class QE_Wnd;
class ScriptManager;
class VanuWnd;

class VanuApp : public QE_App {
public:
	// Name "Vanu", version "5.4", string table on; every preference and
	// option at its default; the tool cursors and the script manager made;
	// the string table, colour scheme, user settings and program folder
	// installed for the document model and the media code.
	VanuApp();
	// The tool cursors go with their members; the installed services are
	// put back to what was there before.
	~VanuApp() override;

	void ReadyToRun(const QE_String& path) override;
	void AboutToQuit() override;

	VanuWnd* MainWindow() const { return fMainWindow; }
	// The main window is going; it no longer receives RedrawViews.
	void ForgetMainWindow(const VanuWnd* window);
	ScriptManager* GetScriptManager() const { return fScriptManager; }
	QE_Cursor* ToolCursor(int which);	// TOOL_CURSOR_*; null for another index
	// Sends 1001 (document changed) to the main window; nothing without one.
	void RedrawViews();
	// The next token of the kept command line, which loses it.
	QE_String NextArgument();
	// The process exit status a command-line render asked for; 0 otherwise.
	int ExitStatus() const { return fExitStatus; }
	// Writes the desktop's association of ".vanu" documents with the program
	// and brings the user's MIME and desktop databases up to date with it.
	void RegisterDocumentType();

private:
	void OpenMainWindow(const QE_String& path);

	int fExitStatus = 0;
	VanuWnd* fMainWindow = nullptr;			// not owned: a window deletes itself
	ScriptManager* fScriptManager = nullptr;	// owned: deleted by AboutToQuit
	QE_Cursor fCrossCursor;
	QE_Cursor fMoveCursor;
	QE_Cursor fSplitHCursor;
	QE_Cursor fSplitVCursor;
	AppToolkitAdapter fToolkit;
	AppServicesAdapter fServices;
	VanuToolkit* fPreviousToolkit = nullptr;		// not owned
	QE_AppServices* fPreviousServices = nullptr;	// not owned
	LayerScriptGate* fPreviousGate = nullptr;		// not owned
};

// The application object; null before it is constructed and while the
// running application is not the program's own.
VanuApp* GetApp();
// Its script manager; null without the application or without scripting.
ScriptManager* GetScriptManager();
// The window that a dialog asked for window (not owned, may be null) belongs
// to: window itself when it is on the screen, else the main window (null
// without one). A window manager keeps a dialog above its owner only when
// that owner is shown.
QE_Wnd* OwnerOnScreen(QE_Wnd* window);

// Constructs the application, runs it and destroys it; the exit status: the
// loop's failure, else the command-line render's status.
int AppMain();
