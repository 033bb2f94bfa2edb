// gui/qe_layer.cpp: QE_Layer, its buffer, its blits to the screen and the
// routing of input and keyboard focus to its root views.
#include "gui/qe_layer.h"

#include "core/qe_bitmapops.h"
#include "core/qe_message.h"
#include "core/qe_scripthandles.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_focus.h"
#include "gui/qe_keys.h"
#include "gui/qe_layerrules.h"
#include "gui/qe_screenport.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"

QE_View* gFocusedTextControl = nullptr;

// Allocates the buffer at that size and clears it to the scheme's background;
// a failed allocation leaves it empty, so nothing targets it.
static void
AllocateCleared(QE_ScreenBuffer& buffer, int width, int height)
{
	if (buffer.Allocate(width, height, 32) == QE_OK)
		FillBitmap(buffer.Bitmap(), BackCol);
}

// Takes the focus from a view the layer no longer calls focused. The view's
// own flag is left alone when it is already clear, so that a view that is
// itself dropping the focus does not hear about it twice.
static void
LoseFocus(QE_View* view)
{
	if (view == nullptr)
		return;
	if (FocusedView() == view)
		SetFocusedView(nullptr);
	if (view->IsFocused())
		view->SetFocus(false);
}

// True when view is ancestor or lies somewhere below it.
static bool
IsWithin(const QE_View* view, const QE_View* ancestor)
{
	for (; view != nullptr; view = view->Parent()) {
		if (view == ancestor)
			return true;
	}
	return false;
}

QE_Layer::QE_Layer(int followFlags)
	:
	fFollowFlags(followFlags)
{
	AllocateCleared(fBuffer, fFrame.Width(), fFrame.Height());
}

QE_Layer::~QE_Layer()
{
	ScriptObjectDestroyed(this);	// a script's handle to the layer stops here
	fMouseTarget = nullptr;
	fHoverView = nullptr;
	if (fFocusView != nullptr && FocusedView() == fFocusView)
		SetFocusedView(nullptr);
	fFocusView = nullptr;
	fMainView = nullptr;
	// The views keep their layer until they are gone: a view's destructor may
	// still ask for it.
	for (int i = 0; i < fViews.Count(); i++)
		delete static_cast<QE_View*>(fViews.GetItem(i));
	fViews.Clear();
}

void
QE_Layer::MessageReceived(const QE_Message& message)
{
	if (fWindow != nullptr)
		fWindow->MessageReceived(message);
}

void
QE_Layer::Attached()
{
	Draw();
	for (int i = 0; i < fViews.Count(); i++)
		ViewAt(i)->Attached();
	fShown = true;
}

void
QE_Layer::Detached()
{
	for (int i = 0; i < fViews.Count(); i++)
		ViewAt(i)->Detached();
	fShown = false;
}

void
QE_Layer::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	int dx = newWidth - oldWidth;
	int dy = newHeight - oldHeight;
	for (int i = 0; i < fViews.Count(); i++) {
		QE_View* view = ViewAt(i);
		QE_Rect frame = view->Frame();
		int flags = view->FollowFlags();
		FollowAxis(frame.left, frame.right, (flags & FOLLOW_LEFT) != 0,
			(flags & FOLLOW_RIGHT) != 0, dx);
		FollowAxis(frame.top, frame.bottom, (flags & FOLLOW_TOP) != 0,
			(flags & FOLLOW_BOTTOM) != 0, dy);
		view->MoveTo(frame.left, frame.top);
		view->ResizeTo(frame.Width(), frame.Height());
	}
}

// A view that never had a size reports -1; it keeps its current extent then,
// rather than making the layer's buffer impossible to allocate.
static QE_Point
PreferredOrCurrent(QE_View* view)
{
	QE_Point size = view->PreferredSize();
	if (size.x < 0)
		size.x = view->Frame().Width();
	if (size.y < 0)
		size.y = view->Frame().Height();
	return size;
}

void
QE_Layer::Layout()
{
	for (int i = 0; i < fViews.Count(); i++)
		ViewAt(i)->Layout();

	if (fViews.Count() == 1) {
		QE_View* view = ViewAt(0);
		view->MoveTo(0, 0);
		QE_Point size = PreferredOrCurrent(view);
		view->ResizeTo(size.x, size.y);
		ResizeTo(size.x, size.y);
		return;
	}
	if (fViews.Count() != 2 || fMainView == nullptr)
		return;
	QE_View* first = ViewAt(0);
	QE_View* second = ViewAt(1);
	if (first != fMainView && second != fMainView)
		return;
	QE_View* other = first == fMainView ? second : first;
	// The other view goes under the main view and decides the width.
	other->MoveTo(0, fMainView->Frame().bottom + 1);
	QE_Point size = PreferredOrCurrent(other);
	other->ResizeTo(size.x, size.y);
	int mainHeight = fMainView->Frame().Height();
	ResizeTo(size.x, mainHeight + size.y);
	fMainView->MoveTo(0, 0);
	fMainView->ResizeTo(size.x, mainHeight);
}

void
QE_Layer::Paint(const QE_Rect& rect)
{
	BlitRect(rect);
	if (!fShown)
		return;
	for (int i = 0; i < fViews.Count(); i++)
		ViewAt(i)->Painted();
}

void
QE_Layer::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	// The window records a new button only after the layers have seen the
	// press, so "no button held" means this press starts a new gesture.
	if (fWindow != nullptr && !fWindow->IsMouseDown(0))
		fMouseTarget = nullptr;

	if (fMouseTarget == nullptr) {
		QE_Point point(x, y);
		for (int i = 0; i < fViews.Count(); i++) {
			if (ViewAt(i)->Frame().Contains(point)) {
				fMouseTarget = ViewAt(i);
				break;
			}
		}
		if (fMouseTarget == nullptr)
			return;
	}
	QE_View* target = fMouseTarget;

	// A press on something that cannot take the focus leaves it where it was.
	if (fFocusView != nullptr && fFocusView != target && target->AcceptsFocus()) {
		QE_View* old = fFocusView;
		fFocusView = nullptr;
		LoseFocus(old);
	}
	if (target != fFocusView && target->AcceptsFocus() && target->IsEnabled()) {
		fFocusView = target;
		target->SetFocus(true);
	}

	QE_Point origin = target->Position();
	target->RouteMouseDown(x - origin.x, y - origin.y, button, modifiers, message);
}

void
QE_Layer::MouseDownOutside(int, int, int, int, const QE_Message&)
{
}

void
QE_Layer::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	if (fMouseTarget != nullptr) {
		QE_Point origin = fMouseTarget->Position();
		fMouseTarget->RouteMouseMoved(x - origin.x, y - origin.y, modifiers, message);
		return;
	}

	// Root views may overlap: each one under the pointer sees the move.
	QE_Point point(x, y);
	bool contained = false;
	for (int i = 0; i < fViews.Count(); i++) {
		QE_View* view = ViewAt(i);
		if (!view->Frame().Contains(point))
			continue;
		contained = true;
		if (view->Cursor() != nullptr && fWindow != nullptr)
			fWindow->SetCursor(view->Cursor());
		QE_Point origin = view->Position();
		view->RouteMouseMoved(x - origin.x, y - origin.y, modifiers, message);
	}
	if (!contained)
		SetHoverView(nullptr);
}

void
QE_Layer::MouseWheel(float distance, int x, int y, int modifiers, const QE_Message& message)
{
	QE_View* target = fMouseTarget;
	if (target == nullptr) {
		QE_Point point(x, y);
		for (int i = 0; i < fViews.Count() && target == nullptr; i++) {
			if (ViewAt(i)->Frame().Contains(point))
				target = ViewAt(i);
		}
		if (target == nullptr)
			return;
		if (target->Cursor() != nullptr && fWindow != nullptr)
			fWindow->SetCursor(target->Cursor());
	}
	QE_Point origin = target->Position();
	target->RouteMouseWheel(distance, x - origin.x, y - origin.y, modifiers, message);
}

void
QE_Layer::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_View* target = fMouseTarget;
	if (target == nullptr)
		return;
	// The window clears the button before the layers hear the release; a
	// layer outside a window has no other button to wait for.
	if (fWindow == nullptr || !fWindow->IsMouseDown(0))
		fMouseTarget = nullptr;
	QE_Point origin = target->Position();
	target->RouteMouseUp(x - origin.x, y - origin.y, button, modifiers, message);
}

void
QE_Layer::KeyDown(int key, int modifiers)
{
	// Only a field of this layer keeps its shortcuts: a field elsewhere keeps its
	// focus in its own window while the user types here.
	bool heldBack = IsFieldShortcut(key, modifiers) && HoldsTextFocus();
	if (fMainView != nullptr && (modifiers & MOD_CTRL) != 0 && !heldBack)
		fMainView->KeyDown(key, modifiers);

	if (key == KEY_TAB && TabNavigation()) {
		CycleFocus((modifiers & MOD_SHIFT) != 0);
		return;
	}

	if (fFocusView != nullptr) {
		if (fFocusView->IsFocused())
			fFocusView->KeyDown(key, modifiers);
		else
			fFocusView = nullptr;
		return;
	}
	for (int i = 0; i < fViews.Count(); i++) {
		QE_View* view = ViewAt(i);
		if (view->IsFocused()) {
			fFocusView = view;
			view->KeyDown(key, modifiers);
			return;
		}
	}
}

// The first answer of FindFocusable over the root views from start in the
// direction of step; null when none answers.
QE_View*
QE_Layer::FindFocusableFrom(int start, bool backward) const
{
	int step = backward ? -1 : 1;
	for (int i = start; i >= 0 && i < fViews.Count(); i += step) {
		QE_View* found = ViewAt(i)->FindFocusable(backward);
		if (found != nullptr)
			return found;
	}
	return nullptr;
}

void
QE_Layer::CycleFocus(bool backward)
{
	int count = fViews.Count();
	int step = backward ? -1 : 1;
	int start = -1;
	for (int i = 0; i < count && start < 0; i++) {
		if (ViewAt(i)->HasFocus())
			start = i;
	}
	if (start < 0)
		start = backward ? count - 1 : 0;
	else if (ViewAt(start)->IsFocused())
		start += step;

	QE_View* next = FindFocusableFrom(start, backward);
	if (next == nullptr) {
		// Past the end: with the old focus gone every root view searches from
		// its own beginning again.
		QE_View* old = fFocusView;
		fFocusView = nullptr;
		LoseFocus(old);
		next = FindFocusableFrom(backward ? count - 1 : 0, backward);
		if (next == nullptr)
			return;
	}
	QE_View* old = fFocusView;
	fFocusView = nullptr;
	LoseFocus(old);
	SetFocusView(next);
}

void
QE_Layer::FilesDropped(const char* path, int x, int y, int modifiers)
{
	QE_Point point(x, y);
	for (int i = 0; i < fViews.Count(); i++) {
		QE_View* view = ViewAt(i);
		if (view->Frame().Contains(point)) {
			QE_Point origin = view->Position();
			view->FilesDropped(path, x - origin.x, y - origin.y, modifiers);
			return;
		}
	}
}

void
QE_Layer::Draw()
{
	for (int i = 0; i < fViews.Count(); i++)
		ViewAt(i)->Draw();
}

bool
QE_Layer::BlocksQuit()
{
	return true;
}

bool
QE_Layer::IsExternallyOwned()
{
	return false;
}

bool
QE_Layer::TabNavigation()
{
	return false;
}

void
QE_Layer::UpdateMenus()
{
}

bool
QE_Layer::Lock(int timeoutMs)
{
	return fWindow != nullptr && fWindow->Lock(timeoutMs);
}

void
QE_Layer::Unlock()
{
	if (fWindow != nullptr)
		fWindow->Unlock();
}

QE_Rect
QE_Layer::Bounds() const
{
	return QE_Rect(0, 0, fFrame.Width() - 1, fFrame.Height() - 1);
}

QE_Point
QE_Layer::ConvertToWindow(const QE_Point& point) const
{
	return QE_Point(point.x + fFrame.left, point.y + fFrame.top);
}

QE_Point
QE_Layer::ConvertFromWindow(const QE_Point& point) const
{
	return QE_Point(point.x - fFrame.left, point.y - fFrame.top);
}

void
QE_Layer::MoveTo(int x, int y)
{
	QE_Rect old = fFrame;
	fFrame.MoveTo(x, y);
	if (fWindow == nullptr)
		return;
	Blit();
	QE_Rect changed = old;
	changed.Union(fFrame);
	fWindow->PaintRect(changed);
}

void
QE_Layer::ResizeTo(int width, int height)
{
	if (width == fFrame.Width() && height == fFrame.Height())
		return;
	fFrame.right = fFrame.left + width - 1;
	fFrame.bottom = fFrame.top + height - 1;
	AllocateCleared(fBuffer, width, height);
	if (fWindow == nullptr)
		return;
	Attached();
	Paint(Bounds());
}

QE_Graphics*
QE_Layer::Graphics()
{
	if (fGraphics.SetBitmap(fBuffer.Bitmap()) != QE_OK)
		return nullptr;
	fGraphics.SetDefaults();
	fGraphics.SetViewMode(1);
	fGraphics.SetPan(0.0f, 0.0f);
	fGraphics.SetZoom(1.0f);
	fGraphics.SetRotation(0.0f);
	// Rebuilds the level-0 transform from the plain pixel settings above and
	// empties the matrix stack, whatever the last user left behind.
	fGraphics.BeginDraw();
	fGraphics.EndDraw();
	return &fGraphics;
}

void
QE_Layer::Blit()
{
	BlitRect(Bounds());
}

void
QE_Layer::BlitRect(const QE_Rect& rect)
{
	if (!fShown)
		return;
	QE_ScreenPort* port = GetScreenPort();
	if (port == nullptr)
		return;
	int left = fFrame.left;
	int top = fFrame.top;
	port->ClipToRect(rect.left + left, rect.top + top, rect.right + left, rect.bottom + top);
	// Views that paint the screen themselves must not be overwritten.
	for (int i = 0; i < fViews.Count(); i++) {
		QE_View* view = ViewAt(i);
		if (!view->DrawsDirectly())
			continue;
		QE_Rect frame = view->Frame();
		port->ExcludeRect(frame.left + left, frame.top + top, frame.right + left,
			frame.bottom + top);
	}
	port->BlitBuffer(fBuffer, left, top);
	ReleaseScreenPort(port);
}

QE_ScreenPort*
QE_Layer::GetScreenPort()
{
	if (fWindow == nullptr)
		return nullptr;
	return fWindow->GetScreenPort(this);
}

void
QE_Layer::ReleaseScreenPort(QE_ScreenPort* port)
{
	if (port == nullptr)
		return;
	// A port outlives nothing: without the window that made it, it goes here.
	if (fWindow != nullptr)
		fWindow->ReleaseScreenPort(port);
	else
		delete port;
}

int
QE_Layer::AddView(QE_View* view)
{
	// A view listed twice would be deleted twice.
	if (view == nullptr || fViews.Contains(view))
		return fViews.Count();
	int count = fViews.Add(view);
	view->SetLayer(this);
	if (fShown)
		view->Attached();
	return count;
}

void
QE_Layer::RemoveView(QE_View* view)
{
	if (view == nullptr)
		return;
	if (fMouseTarget == view)
		fMouseTarget = nullptr;
	// The hover view may lie anywhere inside the view; the caller may delete
	// the view next, and a stale hover view would get the next move.
	if (IsWithin(fHoverView, view))
		fHoverView = nullptr;
	if (fMainView == view)
		fMainView = nullptr;
	QE_View* focus = fFocusView;
	fFocusView = nullptr;
	LoseFocus(focus);
	if (!fViews.Contains(view))
		return;
	fViews.Remove(view);
	view->SetLayer(nullptr);
}

QE_View*
QE_Layer::ViewAt(int index) const
{
	if (index < 0 || index >= fViews.Count())
		return nullptr;
	return static_cast<QE_View*>(fViews.GetItem(index));
}

void
QE_Layer::SetMainView(QE_View* view)
{
	if (view == nullptr)
		return;
	fMainView = view;
	view->MoveTo(0, 0);
	view->ResizeTo(fFrame.Width(), view->Frame().Height());
	AddView(view);
}

void
QE_Layer::SetFocusView(QE_View* view)
{
	QE_View* programFocus = FocusedView();
	if (programFocus != nullptr && programFocus != view) {
		SetFocusedView(nullptr);
		if (programFocus != fFocusView)
			LoseFocus(programFocus);
	}
	if (fFocusView != nullptr && fFocusView != view) {
		QE_View* old = fFocusView;
		fFocusView = nullptr;
		LoseFocus(old);
	}
	if (view == nullptr) {
		fFocusView = nullptr;
	} else if (view != fFocusView && view->AcceptsFocus() && view->IsEnabled()) {
		fFocusView = view;
		if (!view->IsFocused())
			view->SetFocus(true);
	}
	SetFocusedView(fFocusView);
}

bool
QE_Layer::HoldsTextFocus() const
{
	return gFocusedTextControl != nullptr && gFocusedTextControl->Layer() == this;
}

void
QE_Layer::SetHoverView(QE_View* view)
{
	QE_View* old = fHoverView;
	fHoverView = view;
	if (old == nullptr || old == view || fWindow == nullptr || fWindow->IsMouseDown(0))
		return;
	// One move outside itself lets the old view drop its highlight.
	QE_Point where = old->ConvertFromWindow(fWindow->MousePosition());
	QE_Message empty;
	old->MouseMoved(where.x, where.y, 0, empty);
}
