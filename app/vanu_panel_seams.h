// app/vanu_panel_seams.h: the main window's calls to the tool windows and the
// settings dialogs, which live above the application shell. The panels layer
// installs the real host; without one no tool window is created, the dialogs
// do not run and nothing else happens. Tests install fakes.
#pragma once

#include "gui/qe_handler.h"

class M_Mesh;
class QE_Wnd;
class VanuDoc;

// The progress callback of long edits: (false, 0) at the start, (false,
// fraction done) as they go, (true, 1) at the end.
typedef void (*VanuProgressCallback)(bool done, float fraction);

// The tool windows, in the order the main window hands them a document.
enum VanuPanel {
	PANEL_LAYERS = 0,
	PANEL_TOOLS,
	PANEL_TIMELINE,
	PANEL_STYLE,
	PANEL_ACTIONS,
	PANEL_COUNT
};

class VanuPanelHost {
public:
	virtual ~VanuPanelHost() = default;

	// A new tool window of that kind owned by owner, showing doc (null
	// allowed), at its saved placement, else its default one. The window
	// deletes itself when its system window goes and then tells its owner
	// (VanuWnd::ForgetWindow). Null when it cannot be made.
	virtual QE_Wnd* CreatePanel(VanuPanel kind, QE_Wnd* owner, VanuDoc* doc) = 0;
	virtual void SetPanelDocument(VanuPanel kind, QE_Wnd* panel, VanuDoc* doc) = 0;
	// The default size and place computed from the screen work area.
	virtual void PlacePanelAtDefault(VanuPanel kind, QE_Wnd* panel) = 0;

	// The document's current frame changed; panels that show animated values
	// catch up. Nothing by default.
	virtual void PanelFrameChanged(VanuPanel /*kind*/, QE_Wnd* /*panel*/) {}
	// The Timeline window follows the current frame; playing tells it that
	// playback moved the frame. Nothing by default.
	virtual void TimelineSetFrame(QE_Wnd* /*timelineWnd*/, int /*frame*/, bool /*playing*/) {}
	// The playback range the user marks on the timeline: its first and its
	// last frame, -1 for an end that is not marked.
	virtual int PlayStart() { return -1; }
	virtual int PlayEnd() { return -1; }

	virtual void UpdateToolStates(QE_Wnd* toolWnd) = 0;
	virtual void NewImageLayerFromPath(QE_Wnd* layerWnd, const char* path) = 0;
	// A channel got a key at the current frame (message 10000 to 10063).
	virtual void NewKeyframe(QE_Wnd* timelineWnd, int channelMessage) = 0;

	// The modal dialogs; each answers MSG_OK when confirmed.
	virtual int RunProjectSettingsDialog(VanuDoc* doc, QE_Wnd* owner) = 0;
	virtual int RunPreferencesDialog(QE_Wnd* owner) = 0;
	virtual int RunInsertObjectDialog(VanuDoc* doc, VanuDoc* source, QE_Wnd* owner) = 0;
	// The modal list of the loaded tool and menu scripts; nothing by default.
	virtual void RunInstalledScriptsDialog(QE_Wnd* /*owner*/) {}

	// The dialogs of the Draw and Animation menus, on the current document;
	// a host without them answers MSG_CANCEL. Insert Text only keeps the
	// user's choices in the preferences; the others make their changes.
	virtual int RunInsertTextDialog(VanuDoc* /*doc*/, QE_Wnd* /*owner*/) { return MSG_CANCEL; }
	virtual int RunRandomLineWidthDialog(VanuDoc* /*doc*/, QE_Wnd* /*owner*/)
	{
		return MSG_CANCEL;
	}
	virtual int RunRescaleKeyframesDialog(VanuDoc* /*doc*/, QE_Wnd* /*owner*/)
	{
		return MSG_CANCEL;
	}
	virtual int RunCopyFrameDialog(VanuDoc* /*doc*/, QE_Wnd* /*owner*/) { return MSG_CANCEL; }
	// The text's outlines as points, curves and shapes of mesh at frame, in
	// the font at that index of the Insert Text dialog's font list, sized for
	// a document documentHeight pixels high.
	virtual void AddText(M_Mesh* /*mesh*/, int /*frame*/, int /*font*/, const char* /*text*/,
		float /*documentHeight*/, bool /*oneFill*/, bool /*centre*/, int /*line*/,
		VanuProgressCallback /*progress*/)
	{
	}
	// The Timeline window's rows of what is selected catch up when the
	// selection changed since they were scanned. Nothing by default.
	virtual void TimelineFollowSelection(QE_Handler* /*timelineWnd*/) {}
};

// Installs the host (not owned; kept alive while installed) and returns the
// previous one. Null removes it.
VanuPanelHost* SetPanelHost(VanuPanelHost* host);
VanuPanelHost* PanelHost();
