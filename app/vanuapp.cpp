#include "app/vanuapp.h"

#include <cstdio>
#include <string>

#include "app/cmdline_renderer.h"
#include "app/layerscript_trust.h"
#include "app/vanu_app_seams.h"
#include "app/vanu_arguments.h"
#include "app/vanu_brushes.h"
#include "app/vanu_icons.h"
#include "app/vanu_messages.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "gui/qe_startup.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanu_seams.h"
#include "platform/host_association.h"
#include "platform/host_folders.h"
#include "platform/host_videostart.h"
#include "render/documentseams.h"

static const int kWorkingFolderSize = 4096;
static const int kNoDisplayStatus = 1;	// the exit status when no display can be used

// A plain toolkit application (as in tests of the toolkit's windows) is not
// the program's: it answers null rather than a wrongly typed pointer.
VanuApp*
GetApp()
{
	return dynamic_cast<VanuApp*>(Application());
}

ScriptManager*
GetScriptManager()
{
	VanuApp* app = GetApp();
	return app != nullptr ? app->GetScriptManager() : nullptr;
}

QE_Wnd*
OwnerOnScreen(QE_Wnd* window)
{
	if (window != nullptr && window->IsOnScreen())
		return window;
	VanuApp* app = GetApp();
	return app != nullptr ? app->MainWindow() : nullptr;
}

VanuApp::VanuApp()
	:
	QE_App("Vanu", "5.4", true),
	fCrossCursor(ToolCursorImage(TOOL_CURSOR_CROSS), TOOL_CURSOR_SIZE, TOOL_CURSOR_SIZE,
		TOOL_CURSOR_HOT, TOOL_CURSOR_HOT),
	fMoveCursor(ToolCursorImage(TOOL_CURSOR_MOVE), TOOL_CURSOR_SIZE, TOOL_CURSOR_SIZE,
		TOOL_CURSOR_HOT, TOOL_CURSOR_HOT),
	fSplitHCursor(ToolCursorImage(TOOL_CURSOR_SPLIT_H), TOOL_CURSOR_SIZE, TOOL_CURSOR_SIZE,
		TOOL_CURSOR_HOT, TOOL_CURSOR_HOT),
	fSplitVCursor(ToolCursorImage(TOOL_CURSOR_SPLIT_V), TOOL_CURSOR_SIZE, TOOL_CURSOR_SIZE,
		TOOL_CURSOR_HOT, TOOL_CURSOR_HOT),
	fToolkit(*this),
	fServices(*this)
{
	fPreviousToolkit = SetToolkit(&fToolkit);
	fPreviousServices = SetAppServices(&fServices);
	// The document model makes its shape effects and draws its vector, image
	// and 3D layers through the rendering library.
	InstallDocumentSeams();
	fPreviousGate = InstallLayerScriptGate();
	ResetPreferences();
	if (VanuScriptHost* host = ScriptHost())
		fScriptManager = host->CreateScriptManager();
}

VanuApp::~VanuApp()
{
	SetAppServices(fPreviousServices);
	SetToolkit(fPreviousToolkit);
	SetLayerScriptGate(fPreviousGate);
	fCrossCursor.Destroy();
	fMoveCursor.Destroy();
	fSplitHCursor.Destroy();
	fSplitVCursor.Destroy();
}

QE_Cursor*
VanuApp::ToolCursor(int which)
{
	switch (which) {
		case TOOL_CURSOR_CROSS: return &fCrossCursor;
		case TOOL_CURSOR_MOVE: return &fMoveCursor;
		case TOOL_CURSOR_SPLIT_H: return &fSplitHCursor;
		case TOOL_CURSOR_SPLIT_V: return &fSplitVCursor;
		default: return nullptr;
	}
}

QE_String
VanuApp::NextArgument()
{
	return TakeNextArgument(KeptCommandLine());
}

void
VanuApp::RedrawViews()
{
	if (fMainWindow != nullptr)
		fMainWindow->Dispatch(MSG_DOCUMENT_CHANGED);
}

void
VanuApp::ForgetMainWindow(const VanuWnd* window)
{
	if (fMainWindow == window)
		fMainWindow = nullptr;
}

void
VanuApp::RegisterDocumentType()
{
	char dataFolder[kWorkingFolderSize];
	if (!HostUserDataFolder(dataFolder, sizeof(dataFolder)))
		return;	// nowhere to keep it: the association is simply not written
	QE_Path program = AppFolder();
	program.AddComponent("vanu");

	host_file_type type;
	type.extension = "vanu";
	type.mimeType = "application/x-vnd.qe_vanudoc";
	type.comment = "Vanu Document";
	type.appId = "vanu";
	type.appName = "Vanu";
	type.programFile = program.CStr();
	type.appIconSvg = kProgramIconSvg;
	type.docIconSvg = kDocumentIconSvg;
	HostWriteFileAssociation(dataFolder, type);
	HostUpdateAssociationDatabases(dataFolder, type.appId);
}

void
VanuApp::ReadyToRun(const QE_String& path)
{
	ReadPreferences(UserSettings());
	// No document exists yet for the new-shape template to link styles of.
	if (gDefaultShape != nullptr)
		gDefaultShape->RemoveStyles();

	QE_String first = NextArgument();
	if (first == "-r") {
		// A render writes its output and nothing else: no settings, no
		// file association, no folder it was not asked for.
		KeepSettingsUnwritten();
		fExitStatus = RenderFromCommandLine();
		Quit();
		return;
	}

	// Without a display the windows would never come and the loop would
	// wait for ever; the renderer above needs none.
	std::string problem;
	if (!HostStartVideoOrExplain(&problem)) {
		fprintf(stderr, "vanu: no usable display (%s); \"vanu -r\" renders without one\n",
			problem.c_str());
		fExitStatus = kNoDisplayStatus;
		Quit();
		return;
	}

	RegisterDocumentType();
	LoadBrushes();
	const char* folder = nullptr;
	if (UserSettings().GetString("CurrentDirectory", folder))
		HostSetWorkingFolder(folder);	// a folder that is gone is ignored
	OpenMainWindow(path);
}

// The window shows itself and opens its first document before it returns.
void
VanuApp::OpenMainWindow(const QE_String& path)
{
	fMainWindow = new VanuWnd(path);
}

void
VanuApp::AboutToQuit()
{
	if (fMainWindow != nullptr)
		fMainWindow->Destroy();	// which clears fMainWindow
	if (fScriptManager != nullptr) {
		if (VanuScriptHost* host = ScriptHost())
			host->DeleteScriptManager(fScriptManager);
		fScriptManager = nullptr;
	}
	WritePreferences(UserSettings());
	FreeBrushes();
	char folder[kWorkingFolderSize];
	if (HostWorkingFolder(folder, sizeof(folder)))
		UserSettings().SetString("CurrentDirectory", folder);
}

int
AppMain()
{
	VanuApp app;
	int status = app.Run();
	return status != 0 ? status : app.ExitStatus();
}
