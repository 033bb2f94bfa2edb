// gui/qe_layer.h: QE_Layer, one rectangle of a window's client area that
// paints itself from its own 32-bit off-screen buffer. A layer owns its root
// views, draws them into the buffer, copies the buffer to the screen and
// routes the input its window gives it. Points given to the input operations
// are in layer coordinates: the window point minus the frame's top-left.
#pragma once

#include "core/qe_graphics.h"
#include "core/qe_point.h"
#include "core/qe_ptrarray.h"
#include "core/qe_rect.h"
#include "gui/qe_handler.h"
#include "gui/qe_screenbuffer.h"

class QE_Message;
class QE_ScreenPort;
class QE_View;
class QE_Wnd;

class QE_Layer : public QE_Handler {
public:
	// Frame (0, 0, 31, 31), a 32 x 32 buffer cleared to BackCol, no views.
	explicit QE_Layer(int followFlags);
	// Clears the mouse target and the focus (the program's focused view too
	// when it is this layer's), then deletes every root view.
	~QE_Layer() override;
	QE_Layer(const QE_Layer&) = delete;
	QE_Layer& operator=(const QE_Layer&) = delete;

	// Passes the message to the window; dropped outside a window.
	void MessageReceived(const QE_Message& message) override;
	// Draw, every root view's Attached, then shown. Called when the window
	// adds the layer and after every resize inside a window.
	virtual void Attached();
	virtual void Detached();
	// Root views move or stretch by their follow flags.
	virtual void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight);
	virtual void Layout();
	// BlitRect, then every root view's Painted when shown.
	virtual void Paint(const QE_Rect& rect);
	virtual void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message);
	// A press outside the frame while this is the top layer; popups close.
	virtual void MouseDownOutside(int x, int y, int button, int modifiers,
		const QE_Message& message);
	virtual void MouseMoved(int x, int y, int modifiers, const QE_Message& message);
	virtual void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message);
	virtual void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message);
	virtual void KeyDown(int key, int modifiers);
	virtual void FilesDropped(const char* path, int x, int y, int modifiers);
	virtual void Draw();				// every root view's Draw
	virtual bool BlocksQuit();			// true: keeps the window from closing
	virtual bool IsExternallyOwned();	// false: the window deletes the layer
	virtual bool TabNavigation();		// false: Tab is an ordinary key
	virtual void UpdateMenus();			// before a menu of the menu bar opens

	bool Lock(int timeoutMs);	// the window's lock; false outside a window
	void Unlock();

	// Set by the window when it adds or removes the layer; not owned.
	void SetWindow(QE_Wnd* window) { fWindow = window; }
	QE_Wnd* Window() const { return fWindow; }
	QE_Rect Frame() const { return fFrame; }
	QE_Rect Bounds() const;		// the frame moved to (0, 0)
	QE_Point Position() const { return fFrame.TopLeft(); }
	int FollowFlags() const { return fFollowFlags; }
	bool IsShown() const { return fShown; }
	QE_ScreenBuffer* Buffer() { return &fBuffer; }

	QE_Point ConvertToWindow(const QE_Point& point) const;
	QE_Point ConvertFromWindow(const QE_Point& point) const;
	// Inside a window the buffer is copied to the new place and the window
	// repaints the old and the new frame.
	void MoveTo(int x, int y);
	// Nothing when the size is unchanged; otherwise the buffer is reallocated
	// and cleared (its pixels are lost) and, inside a window, the layer is
	// attached again and painted.
	void ResizeTo(int width, int height);

	// Aimed at the whole buffer in pixel coordinates with the default state;
	// null when the buffer cannot be targeted.
	QE_Graphics* Graphics();
	void Blit();	// BlitRect with the bounds
	// Copies the buffer to the screen, clipped to the rectangle (layer
	// coordinates) minus the layers above and the views that draw directly.
	void BlitRect(const QE_Rect& rect);
	QE_ScreenPort* GetScreenPort();	// null outside a window
	void ReleaseScreenPort(QE_ScreenPort* port);

	// Takes ownership; attached at once when the layer is shown. Answers the
	// new count; a view already listed is not added again.
	int AddView(QE_View* view);
	// The view leaves the layer (not deleted) and the layer's focus goes.
	void RemoveView(QE_View* view);
	int CountViews() const { return fViews.Count(); }
	QE_View* ViewAt(int index) const;
	// Moves the view to (0, 0) at the layer's width and adds it as a root view;
	// it receives the Ctrl shortcuts.
	void SetMainView(QE_View* view);
	QE_View* MainView() const { return fMainView; }
	void SetFocusView(QE_View* view);
	QE_View* FocusView() const { return fFocusView; }
	// A text field of this layer holds the keyboard focus: the next key is its own.
	bool HoldsTextFocus() const;
	// The old hover view sees the pointer outside itself once before the
	// new one takes its place.
	void SetHoverView(QE_View* view);
	QE_View* HoverView() const { return fHoverView; }
	QE_View* MouseTarget() const { return fMouseTarget; }

private:
	// Tab and Shift+Tab over the root views when TabNavigation answers true.
	void CycleFocus(bool backward);
	QE_View* FindFocusableFrom(int start, bool backward) const;

	bool fShown = false;
	QE_Wnd* fWindow = nullptr;			// not owned
	QE_Rect fFrame{0, 0, 31, 31};		// window client coordinates, edges inclusive
	int fFollowFlags;
	QE_ScreenBuffer fBuffer;			// 32 bits, the frame's size
	QE_Graphics fGraphics;
	QE_PtrArray fViews;					// QE_View*, owned: see ~QE_Layer
	QE_View* fMouseTarget = nullptr;	// the root view of the current press
	QE_View* fHoverView = nullptr;		// not owned
	QE_View* fFocusView = nullptr;		// not owned; any view of the layer
	QE_View* fMainView = nullptr;		// not owned; one of the root views
};
