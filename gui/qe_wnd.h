// gui/qe_wnd.h: QE_Wnd, one top-level window of the program. It stacks up to
// 16 layers bottom to top, routes the pointer, wheel, keys and dropped files
// to them, repaints them, lets them follow a resize, and keeps what its layers
// and views share: the buttons held, the pointer position, the layer that
// captured the mouse, the cursor, the timers and the "Window Lock". The
// binding to the host's windows (qe_wnd_system.cpp) creates the system window
// by type, turns host events into these calls, runs modal loops and talks to
// the clipboard. Coordinates are client coordinates unless said otherwise.
#pragma once

#include "core/qe_mutex.h"
#include "core/qe_point.h"
#include "core/qe_ptrarray.h"
#include "core/qe_rect.h"
#include "core/qe_stopwatch.h"
#include "core/qe_string.h"
#include "gui/qe_handler.h"

class HostWindow;
struct host_event;
struct host_window_event;
class QE_Cursor;
class QE_Layer;
class QE_Message;
class QE_ScreenBuffer;
class QE_ScreenPort;
class QE_View;

// Window types, the type argument of QE_Wnd.
enum {
	WND_APPLICATION = 0,	// caption, close and minimise boxes; the main window
	WND_DIALOG = 2,			// caption only: modal dialog hosts, alert boxes
	WND_POPUP_FRAMED = 3,	// popup with a dialog frame
	WND_POPUP = 4,			// popup without frame: the About box
	WND_TOOL = 5,			// small caption with a close box: tool and panel windows
	WND_TOOL_NO_CLOSE = 6,	// small caption without close box; stored as type 5
	WND_TOOLTIP = 7			// no frame, never takes the keyboard: a tip too wide for its window
};

enum { WND_MAX_LAYERS = 16 };

class QE_Wnd : public QE_Handler {
public:
	// Tells code that called out of a window whether the window was deleted
	// meanwhile (a layer or view may close it from any handler), so that it
	// touches nothing of the window afterwards. Watches nest.
	class DeletionWatch {
	public:
		explicit DeletionWatch(QE_Wnd* window);
		~DeletionWatch();
		DeletionWatch(const DeletionWatch&) = delete;
		DeletionWatch& operator=(const DeletionWatch&) = delete;

		bool WindowDeleted() const { return fDeleted; }

	private:
		friend class QE_Wnd;
		QE_Wnd* fWindow;		// not owned
		DeletionWatch* fOuter;	// the watch set up before this one
		bool fDeleted = false;
	};

	// Client rectangle in screen coordinates; the system window is created
	// hidden. The owner is not owned.
	QE_Wnd(const char* title, const QE_Rect& clientRect, bool resizable, int type,
		QE_Wnd* owner);
	// Removes the timers, deletes the layers, saves the placement. Only the
	// destruction of the system window deletes a window (Destroy).
	~QE_Wnd() override;
	QE_Wnd(const QE_Wnd&) = delete;
	QE_Wnd& operator=(const QE_Wnd&) = delete;

	// To the owner; without one to the application under its "App Lock".
	void MessageReceived(const QE_Message& message) override;
	virtual void CreateContents();	// once, by the first Show, under the window lock
	// False while a layer above the bottom one blocks quitting, or while a
	// modal loop runs on this window.
	virtual bool QuitRequested();
	// The user closed the window with its close box: by default it asks
	// QuitRequested and, when that agrees, destroys the window (a modal
	// window ends its loop with MSG_CANCEL and goes then).
	virtual void Closed();
	virtual void Destroyed();		// just before the object is deleted
	// Client size at least 64 x 8, at most 8192 x 8192.
	virtual void GetSizeLimits(QE_Point* minimum, QE_Point* maximum);
	virtual void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight);
	virtual void FitToLayer();		// one layer: its Layout, then its size
	virtual void KeyDown(int key, int modifiers);
	virtual void FilesDropped(const char* path, int x, int y, int modifiers);

	// Layers. A 17th layer is ignored and stays the caller's.
	void AddLayer(QE_Layer* layer);		// takes ownership unless externally owned
	void RemoveLayer(QE_Layer* layer);	// ownership returns to the caller
	// Deletes the layers it owns; externally owned ones only leave the window.
	void DeleteLayers();
	int CountLayers() const { return fLayerCount; }
	QE_Layer* LayerAt(int index) const;	// 0 is the bottom; null out of range
	QE_Layer* TopLayer() const;
	int IndexOfLayer(const QE_Layer* layer) const;	// -1 when absent
	// True when a press at the point, once a popup above has left, reaches the
	// view: the top layer under the point is the view's and the view contains it.
	bool PressReaches(const QE_Point& point, QE_View* view) const;
	void PaintRect(const QE_Rect& rect);

	bool Lock(int timeoutMs);	// "Window Lock", recursive; negative waits
	bool Unlock();	// false when the calling thread does not hold the lock

	// Input, called by the system side with the event record of the event.
	void MouseDown(int x, int y, int button, int modifiers, QE_Message& message);
	void MouseMoved(int x, int y, int modifiers, QE_Message& message);
	void MouseWheel(float distance, int x, int y, int modifiers, QE_Message& message);
	void MouseUp(int x, int y, int button, int modifiers, QE_Message& message);
	bool IsMouseDown(int button) const;	// 0: any of the three
	// How many presses of a mouse button or a key the window has had.
	int PressCount() const { return fPressCount; }
	QE_Point MousePosition() const { return fPointer; }
	void SetMouseInside() { fMouseInside = true; }
	void ClearMouseInside() { fMouseInside = false; }
	bool IsMouseInside() const { return fMouseInside; }
	QE_Layer* CaptureLayer() const { return fCaptureLayer; }
	// Not owned; shown at once unless cursors are disabled or it is null.
	void SetCursor(QE_Cursor* cursor);
	QE_Cursor* Cursor() const { return fCursor; }

	// Timers repeat until removed; AddTimer answers 0 when the host refuses.
	int AddTimer(float seconds, QE_Handler* target, int what);
	void RemoveTimer(int id);
	void TimerFired(int id);	// the target's Dispatch with the timer's what
	int CountTimers() const { return fTimers.Count(); }

	// Placement kept in the user settings under "<key>_location" and
	// "<key>_shape"; empty keys keep nothing.
	void SetLocationKey(const char* name) { fLocationKey = name; }
	void SetShapeKey(const char* name) { fShapeKey = name; }
	void SavePlacement();

	// The system side.
	void Show();
	void Hide();
	// Raises the window and gives it the keyboard; a window that a modal loop
	// holds leaves both to the innermost loop's window.
	void Activate();
	bool HasFocus() const;
	bool IsOnScreen() const;	// the system window exists and is shown
	void Destroy();		// deletes this object with the system window
	void MoveTo(int x, int y);	// outer top-left, screen coordinates
	QE_Point ClientToScreen(const QE_Point& point) const;
	void ResizeTo(int width, int height);	// the client size
	void SetTitle(const char* title);
	QE_Rect Bounds();	// (0, 0, w - 1, h - 1); the last non-empty one when minimised
	void Invalidate();
	// Whether the pointer has moved in the window again since the move being
	// handled: a view that redraws on every move can leave that one undrawn.
	bool PointerMoveQueued() const;
	void CenterOnScreen();	// then KeepClearOfToolWindows
	// Moves the window the least distance that keeps its frame off every other
	// visible tool window, inside the work area; where no place is clear, to
	// the one they cover least. Its own tool windows are left out.
	void KeepClearOfToolWindows();
	// The client width a frame needs to show the title whole beside its buttons.
	static int TitleFitWidth(const char* title);
	// Runs a modal loop on the window until EndModal. While it runs, every
	// other window of the program that takes input, but the windows this one
	// owns, is held: it takes no input and cannot be closed, and this window
	// stays above the main window (or above the window of the loop it runs
	// in). Windows made while the loop runs are not held. At its end each held
	// window takes input again, exactly those that took it before.
	int RunModal();
	void EndModal(int result, bool destroy);
	void CopyText(const char* text);
	void CopyImage(const QE_ScreenBuffer& buffer);
	// Valid until the next PasteText on this window; null without text.
	const char* PasteText();
	QE_ScreenPort* GetScreenPort(QE_Layer* layer);	// null without a system window
	void ReleaseScreenPort(QE_ScreenPort* port);
	int StartSystemTimer(float seconds, int id);	// the id, or 0 when refused
	void StopSystemTimer(int id);

	HostWindow* Handle() const { return fHandle; }
	QE_Wnd* Owner() const { return fOwner; }
	int Type() const { return fType; }
	bool IsResizable() const { return fResizable; }
	QE_Rect LastBounds() const { return fLastBounds; }
	bool IsModal() const { return fInModalLoop; }
	bool IsHeldByModalLoop() const;	// see RunModal
	// How many modal loops run at this moment, nested ones included.
	static int ModalLoopsRunning();
	bool ModalContinues() const { return !fModalDone; }
	// The window whose system window is that one; null when none.
	static QE_Wnd* FromHandle(HostWindow* handle);
	// A press in the pressed window closes the menus and popups that the
	// other windows show on top: their top layer sees a press outside.
	static void PressOutsideOtherWindows(const QE_Wnd* pressed);

	friend bool DeliverWindowEvent(const host_event& event);

private:
	void CreateSystemWindow(const char* title, const QE_Rect& clientRect);
	// The window leaves the window list; its system window forgets the object.
	void UnlinkSystemWindow();
	// A character whose key-down came just before it is that key's own.
	void HandleWindowEvent(const host_window_event& event, bool keysOwnCharacter);
	// The layers follow a new non-empty client size, which becomes the last
	// bounds; nothing when the size is unchanged.
	void ClientSizeChanged(int width, int height);
	// A size the host reports, held within GetSizeLimits, then ClientSizeChanged.
	void SizeReported(int width, int height);
	void PressOutside();	// a press in another window
	QE_Point OuterPosition() const;	// outer top-left, screen coordinates
	// The outer frame on the screen; before the frame is known, estimated
	// from the frames of the windows already shown.
	QE_Rect OuterFrame();
	bool IsOwnedBy(const QE_Wnd* window) const;	// directly or through its owners
	void RestorePlacement();
	void KeepReachable();
	int NextTimerId() const;
	static void NoteDeleted(QE_Wnd* window);	// marks the watches on it

	bool fModalDone = false;
	bool fDestroyAtModalEnd = false;
	bool fInModalLoop = false;
	int fModalResult = 0;
	QE_Wnd* fOwner;						// not owned
	bool fFirstShowPending = true;
	bool fResizable;
	int fType;
	HostWindow* fHandle = nullptr;		// owned by the system side; null once destroyed
	int fLayerCount = 0;
	QE_Layer* fLayers[WND_MAX_LAYERS] = {};	// bottom first; owned unless externally owned
	QE_Layer* fCaptureLayer = nullptr;	// not owned
	bool fMouseInside = true;
	bool fLeftDown = false;
	bool fMiddleDown = false;
	bool fRightDown = false;
	int fPressCount = 0;
	QE_Point fPointer;
	QE_Point fLastPress;
	QE_Stopwatch fPressWatch;
	QE_Rect fLastBounds;
	QE_Cursor* fCursor = nullptr;		// not owned; null is the system arrow
	QE_PtrArray fTimers;				// timer records, owned
	QE_String fClipboardText;
	QE_String fLocationKey;
	QE_String fShapeKey;
	qe_mutex_handle fLock = nullptr;	// owned: "Window Lock"
	// Where the window stands while it has no system window (no display).
	QE_Point fHeadlessPosition;
};

// The toolkit's code of a host key, 0 for keys without one.
int VirtualKeyToKeyCode(int hostKey);
// Hands one host event to the window it belongs to (the window procedure);
// the application's event loops call it. False for events of no window.
bool DeliverWindowEvent(const host_event& event);
