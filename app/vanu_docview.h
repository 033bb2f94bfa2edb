// app/vanu_docview.h: VanuDocView, the one layer that fills the main window's
// client area. From top to bottom it stacks the menu bar, the tool options bar
// (the widgets of the current tool), one to four editing views separated by
// draggable dividers, the bottom toolbar and the status bar. It owns the
// current tool and the current editing view; the main window gives it
// documents with SetDocument and takes them back with ClearDocument.
#pragma once

#include <climits>

#include "app/playeropener.h"
#include "core/qe_rect.h"
#include "core/qe_stopwatch.h"
#include "gui/qe_layer.h"

class QE_Button;
class QE_Graphics;
class QE_Handler;
class QE_CheckBox;
class QE_ImageWidget;
class QE_MemoryStream;
class QE_Menu;
class QE_MenuBar;
class QE_Message;
class QE_PopupDialog;
class QE_TextControl;
class QE_ToolGrid;
class SoundPlayer;
class StatusBarView;
class ToolScript;
class ToolbarDivider;
class VanuDoc;
class VanuToolHost;
class VanuView;

enum {
	DOC_VIEW_SLOTS = 4,
	DIVIDER_MIN_VIEW = 64	// a divider keeps this far from the editing area's edges
};

// The bits of a divider drag.
enum {
	DRAG_VERTICAL_DIVIDER = 1,		// moves in x
	DRAG_HORIZONTAL_DIVIDER = 2		// moves in y
};

// The tool windows the document view sends messages to itself. The main
// window, which owns them, answers for the ones that are open.
class VanuToolWindows {
public:
	virtual ~VanuToolWindows() = default;
	virtual QE_Handler* ToolsWindow() = 0;		// null while it is closed
	virtual QE_Handler* TimelineWindow() = 0;
	virtual QE_Handler* StyleWindow() = 0;
	virtual QE_Handler* ActionsWindow() = 0;
	virtual QE_Handler* LayersWindow() { return nullptr; }
	// Hands a key to the Timeline window's own key handling; nothing while
	// it is closed.
	virtual void TimelineKeyDown(int /*key*/, int /*modifiers*/) {}
	// The tool scripts were loaded again: a tool remembered from before is gone.
	virtual void ToolScriptsReloaded() {}
};

class DisplayQualityDialog;
class QuickLayerSettingsDialog;

class VanuDocView : public QE_Layer {
public:
	// The frame in window coordinates; builds the bars and the toolbar and
	// ends with ClearDocument, so a new document view shows no document.
	explicit VanuDocView(const QE_Rect& frame);
	~VanuDocView() override;

	// The layouts (3001 to 3004), the view refreshes (1000, 1002), button
	// tools (3500 + index) and the tool options bar's widgets (-10000 to
	// -9000); the rest goes to the window. A message that comes back while it
	// is being passed on is dropped.
	void MessageReceived(const QE_Message& message) override;
	// The views follow their flags; a right or bottom view squeezed below 64
	// pixels moves its divider back.
	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override;
	// A press strictly between two views starts a divider drag.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	// The editing area's background and the divider bevels, then the views.
	void Draw() override;
	bool TabNavigation() override { return true; }

	// The caller has cleared the previous document; not owned.
	void SetDocument(VanuDoc* doc);
	void ClearDocument();
	VanuDoc* Document() const { return fDocument; }
	// With a document: 1000 to itself, 1006 to the Timeline and Actions
	// windows, then DrawAllViews.
	void RefreshAll();
	void DrawAllViews();
	// Not owned; null for none. Rebuilds the tool options bar.
	void SetTool(ToolScript* tool);
	ToolScript* CurrentTool() const { return fCurrentTool; }
	// The first tool script of that table name, when it is enabled.
	void SelectToolByName(const char* name);
	// 1 single, 2 side by side, 3 over-under, 4 four-way; other numbers are
	// ignored.
	void SetViewLayout(int layout);
	int ViewLayout() const { return fViewLayout; }
	// The layer bounds between the tool options bar and the bottom toolbar.
	QE_Rect ViewArea() const;
	// The current view's flags, or the QualityFlags preference without one.
	int QualityFlags() const;
	// The current view's flags, or the preference without one; with at most
	// one view the preference as well.
	void SetQualityFlags(int flags);

	// Not owned; null (the start) while no tool window is reachable.
	void SetToolWindows(VanuToolWindows* windows) { fToolWindows = windows; }
	VanuToolWindows* ToolWindows() const { return fToolWindows; }

	// The Tools window's cells, the tool's widgets, the transport buttons, the
	// current layer's dangling marks and flatness and the Timeline's rows of
	// what is selected brought up to date.
	void UpdateTransport();

	VanuView* CurrentView() const { return fCurrentView; }
	// Null for an empty slot or an index outside 0..3.
	VanuView* EditingView(int slot) const;
	int EndFrame() const { return fEndFrame; }
	bool IsDraggingDivider() const { return fDraggingDivider; }
	int DragAxes() const { return fDragAxes; }

	QE_MenuBar* MenuBar() const { return fMenuBar; }
	StatusBarView* StatusBar() const { return fStatusBar; }
	ToolbarDivider* Toolbar() const { return fToolbar; }
	ToolbarDivider* ToolOptionsBar() const { return fToolOptionsBar; }
	QE_PopupDialog* QualityButton() const { return fQualityButton; }
	QE_ToolGrid* LayoutGrid() const { return fLayoutGrid; }
	QE_CheckBox* GridBox() const { return fGridBox; }
	QE_ImageWidget* GridIcon() const { return fGridIcon; }
	QE_TextControl* GridSizeField() const { return fGridSizeField; }
	QE_PopupDialog* LayerButton() const { return fLayerButton; }
	// The six transport buttons, 0 Rewind to 5 Jump To End; null outside.
	QE_Button* TransportButton(int index) const;

private:
	void UpdateLayerFlatness();
	void TimelineFollowsSelection();
	void BuildMenuBar();
	void BuildToolbar();
	void BuildToolOptions(ToolScript* tool, VanuToolHost* host);
	void EnableDocumentControls(bool enabled);
	void DeleteViews();
	void ApplyVerticalDivider(int x, const QE_Rect& area);
	void ApplyHorizontalDivider(int y, const QE_Rect& area);
	int DividerAxesAt(int x, int y) const;
	void DrawDividers(QE_Graphics& graphics);
	QE_Rect AreaOfWidth(int width) const;
	void PassOn(const QE_Message& message);

	VanuDoc* fDocument = nullptr;		// not owned: the main window's
	int fEndFrame = 1;
	QE_MenuBar* fMenuBar = nullptr;		// the main view, owned by the layer
	StatusBarView* fStatusBar = nullptr;
	ToolbarDivider* fToolbar = nullptr;
	QE_PopupDialog* fQualityButton = nullptr;	// children of fToolbar
	QE_ToolGrid* fLayoutGrid = nullptr;
	QE_CheckBox* fGridBox = nullptr;
	QE_ImageWidget* fGridIcon = nullptr;
	QE_TextControl* fGridSizeField = nullptr;
	QE_PopupDialog* fLayerButton = nullptr;
	QE_Button* fTransport[6] = {};
	ToolbarDivider* fToolOptionsBar = nullptr;
	int fViewLayout = 0;					// 0 before the first document
	VanuView* fViews[DOC_VIEW_SLOTS] = {};	// root views of the layer
	VanuView* fCurrentView = nullptr;		// one of fViews
	ToolScript* fCurrentTool = nullptr;		// not owned: the script manager's
	bool fDraggingDivider = false;
	int fDragAxes = 0;
	bool fLayerFlat = false;
	bool fPlaying = false;
	float fMeasuredFps = 0.0f;
	SoundPlayer* fSoundPlayer = nullptr;	// owned
	VanuToolWindows* fToolWindows = nullptr;	// not owned
	int fPassing[8] = {};		// the messages being passed on to the window
	int fPassingCount = 0;

	// The menus (vanu_docview_menus.cpp) and the command table
	// (vanu_docview_commands.cpp).
public:
	// The enable and check rules, applied before a menu of the bar opens and
	// before a shortcut is matched.
	void UpdateMenus() override;
	// Fills the Scripts menu with the menu scripts (at most 200, one submenu
	// per folder); the number of menu scripts.
	int BuildScriptsMenu(QE_Menu* menu);
	// 0 File, 1 Edit, 2 Draw, 3 Bone, 4 Animation, 5 Scripts, 6 View,
	// 7 Window, 8 Help; null outside.
	QE_Menu* MenuAt(int index) const;
	// The current bone layer's bones (only the selected ones when asked) at
	// the current frame back to their frame-0 values; nothing at frame 0.
	void ResetBones(bool selectedOnly);
	// The points that Copy and Cut keep; null before the first one.
	QE_MemoryStream* PointsClipboard() const { return fClipboard; }
	SoundPlayer* SoundtrackPlayer() const { return fSoundPlayer; }

private:
	// The document view's own commands; false for the ones it passes on.
	bool Command(const QE_Message& message);
	bool EditCommand(int what);
	bool DrawCommand(int what);
	bool BoneCommand(int what);
	bool AnimationCommand(const QE_Message& message);
	bool ViewCommand(int what);
	void RunMenuScript(int index);
	void GridChanged();
	void CopyPoints(bool cut);
	void PastePoints();
	void InsertText();
	void ClearLayerAnimation(bool reset);
	void SelectSoundtrack(const QE_Message& message);
	void RemoveSoundtrack();
	void MuteSoundtrack();
	void GiveDocumentToTimeline();

	QE_MemoryStream* fClipboard = nullptr;	// owned; opened by the first Copy

	// The keys, dropped files and the transport (vanu_docview_keys.cpp,
	// vanu_docview_transport.cpp) and the two toolbar popups.
public:
	// Tool shortcuts, the transport, view resets, timeline edits, the preview
	// movie and the script reload; every other key goes to the current tool
	// and then to the base routing (menu shortcuts).
	void KeyDown(int key, int modifiers) override;
	// By the file's kind: a tracing image or a new image layer (asked), a new
	// image layer from a movie, an imported OBJ model, or an opened document.
	void FilesDropped(const char* path, int x, int y, int modifiers) override;
	bool IsPlaying() const { return fPlaying; }
	// The Timeline and Style windows are shown the document's frame when they
	// were last shown another (a script moved it): a view calls it before it
	// draws, so the relative onion skins have moved for the frame it draws.
	void PanelsFollowFrame();
	int FramesToSkip() const { return fFramesToSkip; }
	int FramesPlayed() const { return fFramesPlayed; }
	float MeasuredFps() const { return fMeasuredFps; }
	int PlayTimer() const { return fPlayTimer; }
	DisplayQualityDialog* QualityDialog() const { return fQualityDialog; }
	QuickLayerSettingsDialog* LayerDialog() const { return fLayerDialog; }
	// The player of the preview movie, and of exports that end with their
	// window; its reports show over this view's window.
	PlayerOpener& Player() { return fPlayer; }

private:
	// 1004 and 1100 to 1106; false for any other message.
	bool TransportMessage(const QE_Message& message);
	void Play();
	void Stop();
	void PlayTick();
	void FrameChanged();
	void TellPanelsFrame(int frame);
	void GoToFrame(int frame);
	// The document's frame rate; a rate of 0 or less plays as 1.
	float PlaybackFps() const;
	// The preview movie of the document, written to the temporary folder and
	// opened with the desktop's player (vanu_docview_preview.cpp).
	void PreviewMovie();
	// Chooses tool script index as SelectToolByName does.
	void ChooseToolAt(int index, ToolScript* tool);
	bool SelectToolByShortcut(int key);
	// Ctrl+F5: the scripts and brushes are loaded again.
	void ReloadScripts();

	DisplayQualityDialog* fQualityDialog = nullptr;		// owned by fQualityButton
	QuickLayerSettingsDialog* fLayerDialog = nullptr;	// owned by fLayerButton
	int fPlayTimer = 0;		// the window timer of 1106 while playing
	int fPanelsFrame = INT_MIN;	// the frame last shown to the Timeline and Style windows
	int fFramesPlayed = 0;	// since Play or the last wrap
	int fFramesToSkip = 0;	// jumped over by the next tick when skipping is allowed
	QE_Stopwatch fPlayClock;
	bool fPreviewing = false;	// a preview movie is being made
	PlayerOpener fPlayer;
};
