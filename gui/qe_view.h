// gui/qe_view.h: QE_View, a rectangle of a layer that draws into the layer's
// buffer and takes the input routed down the tree. A view owns its children.
// Points given to the input operations are in the view's own coordinates,
// with the origin at its frame's top-left.
#pragma once

#include "core/qe_bitmapinfo.h"
#include "core/qe_point.h"
#include "core/qe_ptrarray.h"
#include "core/qe_rect.h"
#include "gui/qe_handler.h"
#include "gui/qe_keys.h"

class QE_Cursor;
class QE_Graphics;
class QE_Layer;
class QE_Message;
class QE_String;
class QE_Wnd;

class QE_View : public QE_Handler {
public:
	explicit QE_View(int followFlags);
	// Clears the program's focused view when it is this one, then deletes
	// every child.
	~QE_View() override;
	QE_View(const QE_View&) = delete;
	QE_View& operator=(const QE_View&) = delete;

	// Passes the message to the parent, a root view to its layer; a view in
	// no layer drops it.
	void MessageReceived(const QE_Message& message) override;

	// The frame keeps its top-left; an unset preferred width or height takes
	// the new value; then FrameResized.
	virtual void ResizeTo(int width, int height);
	virtual void SetSize(int width, int height);		// ResizeTo without FrameResized
	virtual void SetPreferredSize(int width, int height);	// also the new preferred size
	// Copies the view's part of the layer buffer to the screen; never redraws.
	virtual void Refresh();
	// Takes ownership; the child is attached when this view is in a window.
	virtual void AddChild(QE_View* child);
	virtual void Attached();
	virtual void Detached();
	virtual QE_Point PreferredSize();	// -1 where unset
	// Children move or stretch by their follow flags.
	virtual void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight);
	virtual void Layout();		// the sizing pass, leaves first
	virtual void Arrange();		// the placing pass, once the final size is known
	virtual void Painted();		// after the layer was copied to the screen
	virtual void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message);
	virtual void MouseMoved(int x, int y, int modifiers, const QE_Message& message);
	virtual void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message);
	virtual void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message);
	virtual void KeyDown(int key, int modifiers);
	virtual void FilesDropped(const char* path, int x, int y, int modifiers);
	virtual void Draw();		// every child's Draw, into the layer buffer
	virtual bool AcceptsFocus();
	virtual void FocusChanged(bool focused);
	virtual void EnableChanged(bool enabled);
	// A root view that answers true paints straight to the screen and is
	// left out of its layer's blits.
	virtual bool DrawsDirectly();

	// The child leaves the tree and the caller owns it again.
	void RemoveChild(QE_View* child);
	int CountChildren() const;
	QE_View* ChildAt(int index) const;
	QE_View* Parent() const { return fParent; }
	// Root views only: set by the layer. Other views find their layer through
	// their parents.
	void SetLayer(QE_Layer* layer) { fLayer = layer; }
	QE_Layer* Layer() const;	// null in no layer
	QE_Wnd* Window() const;		// null outside a window
	bool Lock(int timeoutMs);	// the window's lock; false in no layer
	void Unlock();

	void MoveTo(int x, int y);	// in the parent's coordinates; nothing redraws
	QE_Point Position() const { return fFrame.TopLeft(); }
	QE_Point Size() const { return QE_Point(fFrame.Width(), fFrame.Height()); }
	QE_Rect Frame() const { return fFrame; }
	QE_Rect Bounds() const;			// the frame moved to (0, 0)
	QE_Rect FrameInLayer() const;	// the top-lefts of all ancestors added
	int FollowFlags() const { return fFollowFlags; }
	void SetFollowFlags(int flags) { fFollowFlags = flags; }
	void SetAlignment(int alignment) { fAlignment = alignment; }
	int Alignment() const { return fAlignment; }
	void SetIndent(int indent) { fIndent = indent; }
	int Indent() const { return fIndent; }

	QE_Point ConvertToLayer(const QE_Point& point) const;
	QE_Point ConvertFromLayer(const QE_Point& point) const;
	QE_Point ConvertToWindow(const QE_Point& point) const;
	QE_Point ConvertFromWindow(const QE_Point& point) const;
	// Clips the rectangle (view coordinates) to the view, every ancestor and
	// the layer's bounds; it comes back in layer coordinates. False as soon as
	// nothing is left.
	bool ClipToVisible(QE_Rect& rect) const;

	// The part of the layer buffer the view can draw on; null in no layer,
	// without a buffer or when nothing is visible. Stored in the view.
	QE_BitmapInfo* Bitmap();
	// The layer's graphics aimed at the visible bitmap, with the view's own
	// top-left as the origin even when it is clipped away, drawing begun.
	// Null in no layer or when nothing is visible.
	QE_Graphics* Graphics();

	// Nothing for a view that does not accept focus; a disabled view does
	// not take it either.
	void SetFocus(bool focused);
	bool IsFocused() const { return fFocused; }
	bool HasFocus() const;	// this view or a descendant is focused
	// The next view to focus when Tab (forward) or Shift+Tab (backward)
	// leaves the current focus; children come before their parent.
	QE_View* FindFocusable(bool backward);
	// Children first; a view disabled while focused loses the focus.
	void Enable(bool enabled);
	bool IsEnabled() const { return fEnabled; }

	bool IsMouseDown(int button) const;	// pressed in this view; 0 any
	// Not owned. Shown at once when the window's pointer lies inside the view.
	void SetCursor(QE_Cursor* cursor);
	QE_Cursor* Cursor() const { return fCursor; }

	// The routing of input down the tree; the layer calls them on its root
	// views. Programs press a button from the keyboard with RouteMouseDown
	// and RouteMouseUp.
	void RouteMouseDown(int x, int y, int button, int modifiers, const QE_Message& message);
	void RouteMouseMoved(int x, int y, int modifiers, const QE_Message& message);
	void RouteMouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message);
	void RouteMouseUp(int x, int y, int button, int modifiers, const QE_Message& message);

private:
	void SetButton(int button, bool down);	// the flags of the bits in button

	QE_Rect fFrame{0, 0, 31, 31};	// parent's coordinates, edges inclusive
	int fPreferredWidth = -1;		// -1 while unset
	int fPreferredHeight = -1;
	int fFollowFlags;
	int fAlignment = ALIGN_CENTER;
	int fIndent = 0;
	QE_Layer* fLayer = nullptr;		// root views only; not owned
	QE_View* fParent = nullptr;		// not owned
	bool fLeftDown = false;
	bool fMiddleDown = false;
	bool fRightDown = false;
	bool fFocused = false;
	bool fEnabled = true;
	bool fLeavingFocus = false;		// SetFocus(false) is asking the layer to let go
	QE_PtrArray fChildren;			// QE_View*, owned: see ~QE_View
	QE_View* fMouseTarget = nullptr;	// a child or this view; not owned
	QE_Cursor* fCursor = nullptr;	// not owned
	QE_BitmapInfo fVisibleBitmap;	// filled by Bitmap
};

// The one view of the program that holds the keyboard focus; null when none.
QE_View* FocusedView();
void SetFocusedView(QE_View* view);
