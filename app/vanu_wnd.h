// app/vanu_wnd.h: VanuWnd, the program's main window. It owns the open
// document and shows it in its one layer, the document view; it creates and
// tracks the tool windows and the render, export and batch windows, answers
// the File, Window and Help commands, and takes the program through quitting.
#pragma once

#include "app/vanu_docview.h"
#include "app/vanu_panel_seams.h"
#include "core/qe_path.h"
#include "core/qe_ptrarray.h"
#include "gui/qe_wnd.h"

class QE_Message;
class QE_Stream;
class ToolScript;
class VanuDoc;

class VanuWnd : public QE_Wnd, public VanuToolWindows {
public:
	// Titled "Vanu", placed by default, then by the saved "VanuWnd" placement;
	// shows itself, so the first document (path's, or a new one when path is
	// empty) is open when the constructor returns.
	explicit VanuWnd(const QE_String& path);
	~VanuWnd() override;

	void MessageReceived(const QE_Message& message) override;
	void CreateContents() override;
	// Asks the running export windows and the batch window, then closes the
	// document (which may ask to save); the windows go once it is closed.
	bool QuitRequested() override;
	// Tears down the other windows, then ends the program's message loop.
	void Destroyed() override;
	void GetSizeLimits(QE_Point* minimum, QE_Point* maximum) override;

	// The work area less 114 pixels on the left, 3 at the top, 256 on the
	// right and 300 at the bottom.
	void SetDefaultPlacement();
	void NewDocument();
	// The file is read first; the open document is closed only once the new
	// one read without error, so a bad file keeps what is open.
	void OpenDocument(const char* path);
	// Asks about unsaved changes; the document stays open when the user
	// cancels or the save fails.
	void CloseDocument();
	void SaveDocument();
	// A tool, render, export or batch window (not owned) is going away.
	void ForgetWindow(QE_Wnd* window);

	// VanuToolWindows, for the document view.
	QE_Handler* ToolsWindow() override { return fPanels[PANEL_TOOLS]; }
	QE_Handler* TimelineWindow() override { return fPanels[PANEL_TIMELINE]; }
	QE_Handler* StyleWindow() override { return fPanels[PANEL_STYLE]; }
	QE_Handler* ActionsWindow() override { return fPanels[PANEL_ACTIONS]; }
	QE_Handler* LayersWindow() override { return fPanels[PANEL_LAYERS]; }
	void TimelineKeyDown(int key, int modifiers) override;
	// The tool kept for the next document was deleted with the old scripts.
	void ToolScriptsReloaded() override { fCurrentTool = nullptr; }

	VanuDoc* Document() const { return fDocument; }
	VanuDocView* DocView() const { return fDocView; }
	QE_Wnd* Panel(VanuPanel kind) const { return fPanels[kind]; }
	ToolScript* CurrentTool() const { return fCurrentTool; }
	QE_Wnd* BatchWindow() const { return fBatchWnd; }
	int CountRenderWindows() const { return fRenderWindows.Count(); }
	int CountExportWindows() const { return fExportWindows.Count(); }

private:
	// The unsaved-changes question: true when the document may go (none,
	// clean, saved, or the user chose not to save); false while a modal loop
	// holds the window.
	bool ConfirmClose();
	void DiscardDocument();		// closes it without asking
	// Saves under the document's path, or warns and answers false.
	bool WriteDocument();
	void ShowDocument();
	void GiveDocumentToPanels(VanuDoc* doc);
	void TitleAfterDocument();
	void AskFile(int what);
	bool ViewMessage(const QE_Message& message);
	bool DocumentCommand(const QE_Message& message);
	bool WindowCommand(const QE_Message& message);
	void ChooseTool(const QE_Message& message);
	void TogglePanel(VanuPanel kind);
	void WarnCouldNotOpen();
	void WarnCouldNotRead(const QE_String& details);	// the reader's error
	void WarnHeldFrameRange();
	// An import that brought in nothing: the file's name and why, in one line.
	void WarnNothingImported(const char* path, const char* what, const char* why);
	bool IsPictureOrWarn(const char* path);
	void SaveAs(const char* path);
	void ProjectSettings();
	void RenderOrPreview(bool renderMode);
	void ExportAnimation();
	void BatchExport();
	void ImportDocument(const char* path);
	void ImportToLayerWindow(const char* path, const char* family);
	void ImportTracingImage(const char* path);
	void ImportVectorFile(const char* path);
	void ImportModel(const char* path);
	void OpenHelp();

	QE_Path fPath;
	VanuDoc* fDocument = nullptr;		// owned
	VanuDocView* fDocView = nullptr;	// a layer of the window, deleted with it
	QE_Wnd* fPanels[PANEL_COUNT] = {};	// not owned: each deletes itself
	ToolScript* fCurrentTool = nullptr;	// not owned: the script manager's
	QE_PtrArray fRenderWindows;			// QE_Wnd*, not owned
	QE_PtrArray fExportWindows;			// QE_Wnd*, not owned
	QE_Wnd* fBatchWnd = nullptr;		// not owned
	// The user already answered the unsaved-changes question for the Open
	// dialog that is running.
	bool fCloseConfirmed = false;
};

// The path Save As stores under: the chosen one, with ".vanu" added unless
// the text after its last "." is "vanu" in any case.
QE_String SaveAsPath(const char* chosen);
