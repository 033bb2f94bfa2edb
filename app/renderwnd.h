// app/renderwnd.h: the Render and Preview windows. The main window's Render
// and Preview commands open a RenderWnd modally over it; its RenderView
// renders the document's current frame on a worker thread and shows each
// step as it comes. When the frame is done the window beeps, says so in its
// title and stays open without blocking the main window, with a "Save As..."
// popup that saves the picture or copies it to the clipboard.
//
// The worker renders a private copy of the document, so tool windows that
// change the document during the modal loop do not change the picture. It
// touches nothing of the window system: after each step it copies the
// picture for the screen under the "Window Lock", and the end of the render
// is handled on the window thread when the window's tick sees it.
#pragma once

#include <atomic>
#include <memory>

#include "core/qe_mutex.h"
#include "core/qe_path.h"
#include "core/qe_point.h"
#include "core/qe_thread.h"
#include "gui/qe_layer.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"

class QE_PopupMenu;
class QE_StaticText;
class VanuDoc;

enum {
	MSG_RENDER_DONE = 4801,			// the worker ended the render
	MSG_COPY_RENDER = 4802,			// Copy To Clipboard
	MSG_RENDER_TICK = 4810,			// the window's tick while a worker runs
	MSG_SAVE_RENDER_FIRST = 4850,	// save in image write format (message - 4850)
	MSG_SAVE_RENDER_LAST = 4899,
	MSG_RENDER_DONE_TIMER = -1005	// the one-shot timer after the render
};

class RenderView : public QE_View {
public:
	// Renders a copy of doc (not owned; read only here) into a picture of the
	// document's size, started when the view is first painted.
	RenderView(const QE_Rect& frame, VanuDoc* doc, bool renderMode);
	~RenderView() override;		// stops a worker still running

	// Paints the picture straight to the screen, scrolled into place.
	void Refresh() override;
	void Detached() override;	// StopRender, then the base
	// Refresh; then the worker starts unless it ran already.
	void Painted() override;
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void Draw() override;		// grey under the picture
	bool DrawsDirectly() override { return true; }

	// Stops a running worker after its current step and waits for it; the
	// end of the render is then not reported.
	void StopRender();
	// On the window thread, at the window's tick: paints what the worker
	// copied for the screen; true once when the worker has ended the render
	// without being stopped (it is waited for first).
	bool TakeWorkerNews();

	bool IsRendering() const { return fThreadRunning.load(); }
	bool IsFinished() const { return fFinished.load(); }
	// The render target; read it only when the render is finished.
	const QE_ScreenBuffer& Image() const { return fImage; }
	QE_Point Scroll() const { return fScroll; }
	// The private copy the worker renders; null once the render ended.
	VanuDoc* Copy() const { return fDoc.get(); }

private:
	static int RenderLoop(void* argument);
	void Render();
	// Under the window lock: the picture so far becomes the one painted.
	void ShowProgress();
	void PlaceImage(QE_Point* at);

	bool fDragging = false;
	QE_Point fLastMouse;
	QE_Point fScroll;			// the picture's top-left from the view's
	QE_ScreenBuffer fImage;		// the render target, the worker's while it runs
	QE_ScreenBuffer fShown;		// what the screen shows; under the window lock
	std::unique_ptr<VanuDoc> fDoc;	// the private copy; released when the render ends
	int fFrame = 0;				// the document's frame when the window opened
	bool fRenderMode;
	std::atomic<bool> fStopRequested{false};
	std::atomic<bool> fFinished{false};
	QE_Mutex fKillLock;			// "Kill Render"
	QE_ThreadHandle fThread;	// set and cleared on the window thread
	std::atomic<bool> fThreadRunning{false};	// cleared by the worker as it ends
	// Set by the worker under the window lock, taken by the window's tick.
	bool fPaintWanted = false;
	bool fDoneWanted = false;
};

class RenderLayer : public QE_Layer {
public:
	// Fills the window's client area: the view on viewFrame and the
	// disabled "Save As..." popup below it.
	RenderLayer(const QE_Rect& bounds, const QE_Rect& viewFrame, VanuDoc* doc, bool renderMode);

	void Draw() override;
	void KeyDown(int key, int modifiers) override;	// Escape destroys the window

	RenderView* View() const { return fView; }
	QE_PopupMenu* SaveAsPopup() const { return fSaveAsPopup; }
	// The note that the frame was held to the largest size; null when it was not.
	QE_StaticText* LimitNote() const { return fLimitNote; }

private:
	RenderView* fView;				// owned by the layer as its views
	QE_PopupMenu* fSaveAsPopup;
	QE_StaticText* fLimitNote = nullptr;
};

class RenderWnd : public QE_Wnd {
public:
	// doc and owner are not owned; doc need only live while the window is
	// made (the picture comes from a copy).
	RenderWnd(VanuDoc* doc, bool renderMode, QE_Wnd* owner);
	~RenderWnd() override;

	void CreateContents() override;
	void MessageReceived(const QE_Message& message) override;
	bool QuitRequested() override;
	void Destroyed() override;
	void KeyDown(int key, int modifiers) override;

	bool IsFinished() const { return fFinished; }
	bool IsRenderMode() const { return fRenderMode; }
	RenderLayer* Layer() const { return fLayer; }
	const QE_Path& Folder() const { return fFolder; }

	// The client size and the view's frame in it for a document of that size
	// on a work area of that size: what the constructor uses.
	static QE_Point ClientSize(int docWidth, int docHeight, int areaWidth, int areaHeight);
	static QE_Rect ViewFrame(const QE_Point& clientSize, int docWidth, int docHeight);

private:
	void Save(const QE_Message& message);

	VanuDoc* fDoc;			// not owned; cleared when the render is done
	bool fFinished = false;
	bool fRenderMode;
	RenderLayer* fLayer = nullptr;
	bool fLayerAdded = false;	// the window owns the layer once shown
	int fTimer = 0;			// the one-shot timer after the render
	int fTick = 0;			// the tick while the worker runs
	QE_Path fFolder;
};
