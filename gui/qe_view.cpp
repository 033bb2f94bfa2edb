/*
 * Keeps a tree of rectangles on a layer and passes input, focus, size changes and drawing through
 * it. A child's frame is in its parent's coordinates and the root's in the layer's, so conversions
 * and clipping add up frames on the way to the root. Layer and window are found by walking up to
 * the root, which means a view outside a layer gets no buffer, lock or cursor. Mouse events enter
 * through the Route methods, which go down to the view under the pointer; the target chosen by a
 * press is kept until the last button is up. The focus is recorded in three places that must
 * agree: the view's flag, the layer's focus view and one program-wide pointer.
 */
#include "gui/qe_view.h"

#include <algorithm>

#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_scripthandles.h"
#include "core/qe_status.h"
#include "gui/qe_layer.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_wnd.h"

// At most one view of the whole program holds the keyboard focus; views and
// layers clear this when the view it names goes away.
static QE_View* sFocusedView = nullptr;

QE_View*
FocusedView()
{
	return sFocusedView;
}

// Records the pointer and nothing else: the view's own flag and the layer's focus view stay as
// they are, and no FocusChanged runs.
void
SetFocusedView(QE_View* view)
{
	sFocusedView = view;
}

// Intersects rect with bounds in place. Empty rectangles (right < left or
// bottom < top) never intersect anything.
static bool
Intersect(QE_Rect& rect, const QE_Rect& bounds)
{
	if (rect.right < rect.left || rect.bottom < rect.top)
		return false;
	if (bounds.right < bounds.left || bounds.bottom < bounds.top)
		return false;
	QE_Rect result(std::max(rect.left, bounds.left), std::max(rect.top, bounds.top),
		std::min(rect.right, bounds.right), std::min(rect.bottom, bounds.bottom));
	// Edges are inclusive, so right equal to left is still one pixel wide; rectangles that merely
	// sit side by side, such as 0..9 and 10..19, give 10..9 and fail. rect is written after this
	// test, so a failure leaves it untouched.
	if (result.right < result.left || result.bottom < result.top)
		return false;
	rect = result;
	return true;
}

// Walks up from view, which itself counts as a match.
static bool
IsSelfOrAncestor(const QE_View* ancestor, const QE_View* view)
{
	for (const QE_View* v = view; v != nullptr; v = v->Parent()) {
		if (v == ancestor)
			return true;
	}
	return false;
}

// The focused view of the subtree under view (view included), or null.
static QE_View*
FocusedIn(QE_View* view)
{
	if (view->IsFocused())
		return view;
	for (int i = 0; i < view->CountChildren(); i++) {
		QE_View* found = FocusedIn(view->ChildAt(i));
		if (found != nullptr)
			return found;
	}
	return nullptr;
}

// The focus of the layer goes away from view. SetFocus does it for a view
// that accepts the focus; the pointers are checked as well because a view may
// stop accepting the focus while it holds it.
static void
TakeFocusFrom(QE_Layer* layer, QE_View* view)
{
	view->SetFocus(false);
	if (FocusedView() == view)
		SetFocusedView(nullptr);
	if (layer->FocusView() == view)
		layer->SetFocusView(nullptr);
}

// The focus step of a press: the focus moves to the target when it takes
// it; a press on a view that does not take it leaves the focus alone.
static void
FocusOnPress(QE_Layer* layer, QE_View* target)
{
	if (layer == nullptr)
		return;
	QE_View* focus = layer->FocusView();
	if (focus != nullptr && focus != target && target->AcceptsFocus())
		TakeFocusFrom(layer, focus);
	// The layer is asked again because TakeFocusFrom may just have emptied its focus view. A
	// target that already holds the focus is skipped, so it gets no second FocusChanged.
	if (layer->FocusView() != target && target->AcceptsFocus() && target->IsEnabled())
		target->SetFocus(true);
}

// The first child whose frame contains the point (this view's coordinates).
static QE_View*
ChildAtPoint(const QE_View* view, int x, int y)
{
	QE_Point point(x, y);
	// Where children overlap, the one added first wins.
	for (int i = 0; i < view->CountChildren(); i++) {
		QE_View* child = view->ChildAt(i);
		if (child->Frame().Contains(point))
			return child;
	}
	return nullptr;
}

// A view with a cursor of its own shows it when the pointer reaches it.
static void
ShowCursorOf(const QE_View* view)
{
	// A view without a cursor leaves the current one alone. Since routing calls this at each level
	// on the way down, the deepest view with a cursor decides.
	QE_Wnd* window = view->Window();
	if (view->Cursor() != nullptr && window != nullptr)
		window->SetCursor(view->Cursor());
}

QE_View::QE_View(int followFlags)
	:
	fFollowFlags(followFlags)
{
}

// A view owns its children and deletes them here. This destructor does not take the view out of
// its parent's list, so a child that is to be deleted on its own must first go through
// RemoveChild, or the parent would delete it again.
QE_View::~QE_View()
{
	if (sFocusedView == this)
		sFocusedView = nullptr;
	for (int i = 0; i < fChildren.Count(); i++)
		delete static_cast<QE_View*>(fChildren.GetItem(i));
	fChildren.Clear();
	ScriptObjectDestroyed(this);	// a script's handle to the view stops here
}

// An unhandled message climbs from parent to parent and ends at the layer; an override that wants
// this must call the base method.
void
QE_View::MessageReceived(const QE_Message& message)
{
	if (fParent != nullptr)
		fParent->MessageReceived(message);
	else if (fLayer != nullptr)
		fLayer->MessageReceived(message);
}

// The old size has to be read before SetSize overwrites it, because FrameResized moves the
// children by the difference between the two.
void
QE_View::ResizeTo(int width, int height)
{
	int oldWidth = fFrame.Width();
	int oldHeight = fFrame.Height();
	QE_View::SetSize(width, height);
	FrameResized(oldWidth, oldHeight, width, height);
}

void
QE_View::SetSize(int width, int height)
{
	// Right and bottom are inclusive: left 10 and width 5 give right 14. A width of 0 puts right
	// before left, which Intersect treats as empty.
	fFrame.right = fFrame.left + width - 1;
	fFrame.bottom = fFrame.top + height - 1;
	// A negative preferred size means not yet set, so the first size given becomes the preferred
	// one and later resizes leave it alone.
	if (fPreferredWidth < 0)
		fPreferredWidth = width;
	if (fPreferredHeight < 0)
		fPreferredHeight = height;
}

void
QE_View::SetPreferredSize(int width, int height)
{
	// Marking both as unset lets the SetSize inside ResizeTo take the new size as the preferred
	// one.
	fPreferredWidth = -1;
	fPreferredHeight = -1;
	ResizeTo(width, height);
}

void
QE_View::Refresh()
{
	QE_Layer* layer = Layer();
	if (layer != nullptr)
		layer->BlitRect(FrameInLayer());
}

// Takes over ownership of the child. Attached runs now if the tree is already in a window;
// otherwise the child gets it when Attached later comes down from its parent.
void
QE_View::AddChild(QE_View* child)
{
	if (child == nullptr || child == this)
		return;
	fChildren.Add(child);
	child->fParent = this;
	if (Window() != nullptr)
		child->Attached();
}

void
QE_View::Attached()
{
	for (int i = 0; i < CountChildren(); i++)
		ChildAt(i)->Attached();
}

void
QE_View::Detached()
{
	for (int i = 0; i < CountChildren(); i++)
		ChildAt(i)->Detached();
}

QE_Point
QE_View::PreferredSize()
{
	return QE_Point(fPreferredWidth, fPreferredHeight);
}

void
QE_View::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	// For a parent growing from 100 to 120 wide, dx is 20. A child following right alone moves by
	// 20 and keeps its width, one following left and right becomes 20 wider, and one without the
	// right flag stays put. Height works the same way with top and bottom.
	int dx = newWidth - oldWidth;
	int dy = newHeight - oldHeight;
	for (int i = 0; i < CountChildren(); i++) {
		QE_View* child = ChildAt(i);
		QE_Rect frame = child->Frame();
		int flags = child->FollowFlags();
		if ((flags & FOLLOW_RIGHT) != 0) {
			if ((flags & FOLLOW_LEFT) == 0)
				frame.left += dx;
			frame.right += dx;
		}
		if ((flags & FOLLOW_BOTTOM) != 0) {
			if ((flags & FOLLOW_TOP) == 0)
				frame.top += dy;
			frame.bottom += dy;
		}
		child->MoveTo(frame.left, frame.top);
		// ResizeTo rather than SetSize, so that the change goes on to the grandchildren by their
		// own follow flags.
		child->ResizeTo(frame.Width(), frame.Height());
	}
}

// Works from the leaves up: children settle their sizes before this view asks for them. A single
// child is put at the origin and this view takes its size, a leaf takes its own preferred size,
// and a view with two or more children keeps the size it has. SetSize is used, so follow flags
// play no part.
void
QE_View::Layout()
{
	for (int i = 0; i < CountChildren(); i++)
		ChildAt(i)->Layout();
	if (CountChildren() == 1) {
		QE_View* child = ChildAt(0);
		QE_Point size = child->PreferredSize();
		child->MoveTo(0, 0);
		child->SetSize(size.x, size.y);
		SetSize(size.x, size.y);
	} else if (CountChildren() == 0) {
		QE_Point size = PreferredSize();
		SetSize(size.x, size.y);
	}
}

void
QE_View::Arrange()
{
	for (int i = 0; i < CountChildren(); i++)
		ChildAt(i)->Arrange();
}

void
QE_View::Painted()
{
	for (int i = 0; i < CountChildren(); i++)
		ChildAt(i)->Painted();
}

void
QE_View::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
}

void
QE_View::MouseMoved(int /*x*/, int /*y*/, int /*modifiers*/, const QE_Message& /*message*/)
{
}

void
QE_View::MouseWheel(float /*distance*/, int /*x*/, int /*y*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
}

void
QE_View::MouseUp(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
}

void
QE_View::KeyDown(int /*key*/, int /*modifiers*/)
{
}

// Hands the drop down to the child under the point, in that child's coordinates. It ends without
// effect at a view that has no child there, unless a subclass handles it.
void
QE_View::FilesDropped(const char* path, int x, int y, int modifiers)
{
	QE_View* child = ChildAtPoint(this, x, y);
	if (child != nullptr)
		child->FilesDropped(path, x - child->fFrame.left, y - child->fFrame.top, modifiers);
}

void
QE_View::Draw()
{
	for (int i = 0; i < CountChildren(); i++)
		ChildAt(i)->Draw();
}

bool
QE_View::AcceptsFocus()
{
	return false;
}

void
QE_View::FocusChanged(bool /*focused*/)
{
}

void
QE_View::EnableChanged(bool /*enabled*/)
{
}

bool
QE_View::DrawsDirectly()
{
	return false;
}

// Unlinks the child without deleting it, so ownership goes back to the caller. A view that is not
// a direct child is ignored. The links are cut last, because Detached and SetFocus find the window
// and layer through the parent chain.
void
QE_View::RemoveChild(QE_View* child)
{
	int index = fChildren.IndexOf(child);
	if (index < 0)
		return;
	QE_Layer* layer = Layer();
	// Cleared without asking whether the hovered view lies under the child, so the layer cannot be
	// left with a pointer into the removed subtree.
	if (layer != nullptr)
		layer->SetHoverView(nullptr);
	if (Window() != nullptr)
		child->Detached();
	if (fMouseTarget == child)
		fMouseTarget = nullptr;
	// Not only the child itself: a focused view anywhere below it leaves the
	// tree with it, and the layer must not keep pointing at it.
	QE_View* focused = FocusedIn(child);
	if (focused != nullptr)
		focused->SetFocus(false);
	// SetFocus does nothing for a view that has stopped accepting the focus, so the layer's
	// pointer is checked separately.
	if (layer != nullptr && layer->FocusView() != nullptr
			&& IsSelfOrAncestor(child, layer->FocusView()))
		layer->SetFocusView(nullptr);
	fChildren.RemoveAt(index);
	child->fParent = nullptr;
	child->fLayer = nullptr;
}

int
QE_View::CountChildren() const
{
	return fChildren.Count();
}

QE_View*
QE_View::ChildAt(int index) const
{
	if (index < 0 || index >= fChildren.Count())
		return nullptr;
	return static_cast<QE_View*>(fChildren.GetItem(index));
}

QE_Layer*
QE_View::Layer() const
{
	// The root's layer pointer is the one that counts; those of views further down are not
	// consulted.
	const QE_View* root = this;
	while (root->fParent != nullptr)
		root = root->fParent;
	return root->fLayer;
}

QE_Wnd*
QE_View::Window() const
{
	QE_Layer* layer = Layer();
	return layer != nullptr ? layer->Window() : nullptr;
}

// Fails when the view is in no layer. Unlock looks the layer up again, so the view must still be
// in the same tree when it is called.
bool
QE_View::Lock(int timeoutMs)
{
	QE_Layer* layer = Layer();
	return layer != nullptr && layer->Lock(timeoutMs);
}

void
QE_View::Unlock()
{
	QE_Layer* layer = Layer();
	if (layer != nullptr)
		layer->Unlock();
}

void
QE_View::MoveTo(int x, int y)
{
	fFrame.MoveTo(x, y);
}

QE_Rect
QE_View::Bounds() const
{
	return QE_Rect(0, 0, fFrame.Width() - 1, fFrame.Height() - 1);
}

QE_Rect
QE_View::FrameInLayer() const
{
	// The frame starts in the parent's coordinates; adding the top-left of each ancestor, the root
	// included, brings it into the layer's.
	QE_Rect frame = fFrame;
	for (const QE_View* parent = fParent; parent != nullptr; parent = parent->fParent)
		frame.Offset(parent->fFrame.left, parent->fFrame.top);
	return frame;
}

QE_Point
QE_View::ConvertToLayer(const QE_Point& point) const
{
	if (Layer() == nullptr)
		return point;
	QE_Point origin = FrameInLayer().TopLeft();
	return QE_Point(point.x + origin.x, point.y + origin.y);
}

QE_Point
QE_View::ConvertFromLayer(const QE_Point& point) const
{
	if (Layer() == nullptr)
		return point;
	QE_Point origin = FrameInLayer().TopLeft();
	return QE_Point(point.x - origin.x, point.y - origin.y);
}

QE_Point
QE_View::ConvertToWindow(const QE_Point& point) const
{
	QE_Layer* layer = Layer();
	if (layer == nullptr)
		return point;
	return layer->ConvertToWindow(ConvertToLayer(point));
}

QE_Point
QE_View::ConvertFromWindow(const QE_Point& point) const
{
	QE_Layer* layer = Layer();
	if (layer == nullptr)
		return point;
	return ConvertFromLayer(layer->ConvertFromWindow(point));
}

bool
QE_View::ClipToVisible(QE_Rect& rect) const
{
	QE_Layer* layer = Layer();
	if (layer == nullptr)
		return false;
	QE_Rect clipped = rect;
	if (!Intersect(clipped, Bounds()))
		return false;
	for (const QE_View* view = this; view->fParent != nullptr; view = view->fParent) {
		clipped.Offset(view->fFrame.left, view->fFrame.top);
		if (!Intersect(clipped, view->fParent->Bounds()))
			return false;
	}
	// The root's frame is in layer coordinates.
	const QE_View* root = this;
	while (root->fParent != nullptr)
		root = root->fParent;
	clipped.Offset(root->fFrame.left, root->fFrame.top);
	if (!Intersect(clipped, layer->Bounds()))
		return false;
	rect = clipped;
	return true;
}

// The result points at a member that the next call overwrites, so callers must neither keep nor
// free it. It is null without a layer or valid buffer, or when nothing of the view is visible.
QE_BitmapInfo*
QE_View::Bitmap()
{
	fVisibleBitmap = QE_BitmapInfo();
	QE_Layer* layer = Layer();
	if (layer == nullptr || !layer->Buffer()->IsValid())
		return nullptr;
	QE_Rect visible = Bounds();
	if (!ClipToVisible(visible))
		return nullptr;
	if (layer->Buffer()->GetSubBitmap(&fVisibleBitmap, visible) != QE_OK) {
		fVisibleBitmap = QE_BitmapInfo();
		return nullptr;
	}
	return &fVisibleBitmap;
}

QE_Graphics*
QE_View::Graphics()
{
	QE_BitmapInfo* bitmap = Bitmap();
	if (bitmap == nullptr)
		return nullptr;
	QE_Graphics* graphics = Layer()->Graphics();
	if (graphics == nullptr || graphics->SetBitmap(bitmap) != QE_OK)
		return nullptr;
	// The target starts at the visible top-left; panning by the part clipped
	// away keeps the view's own top-left at the origin.
	QE_Rect visible = Bounds();
	// The result can be ignored: Bitmap has just succeeded with the same rectangle.
	ClipToVisible(visible);
	QE_Point origin = FrameInLayer().TopLeft();
	// For a view at left -5 in a root at left 10, the origin is 5 and the visible part starts at
	// 10. The pan is -5, so the view's column 5 lands on the target's column 0.
	graphics->SetPan(float(origin.x - visible.left), float(origin.y - visible.top));
	graphics->BeginDraw();
	return graphics;
}

void
QE_View::SetFocus(bool focused)
{
	// The layer calls back here while it drops the focus this call asked it
	// to drop; that nested call has nothing left to do.
	if (fLeavingFocus || !AcceptsFocus())
		return;
	if (focused && !fEnabled)
		return;	// a disabled view never holds the focus
	// Set before the layer is told, so code the layer calls in turn already sees the new state.
	fFocused = focused;
	QE_Layer* layer = Layer();
	if (focused) {
		if (layer != nullptr)
			layer->SetFocusView(this);
	} else {
		if (layer != nullptr && layer->FocusView() == this) {
			fLeavingFocus = true;
			layer->SetFocusView(nullptr);
			fLeavingFocus = false;
		}
		if (sFocusedView == this)
			sFocusedView = nullptr;
	}
	FocusChanged(fFocused);
}

bool
QE_View::HasFocus() const
{
	if (fFocused)
		return true;
	for (int i = 0; i < CountChildren(); i++) {
		if (ChildAt(i)->HasFocus())
			return true;
	}
	return false;
}

// Finds the next view for the focus in tree order, or the previous one when backward. Children
// come before the view itself, and the search does not wrap round: null means this subtree has
// nothing further.
QE_View*
QE_View::FindFocusable(bool backward)
{
	int count = CountChildren();
	if (count > 0) {
		int step = backward ? -1 : 1;
		int start = -1;
		for (int i = 0; i < count && start < 0; i++) {
			if (ChildAt(i)->HasFocus())
				start = i;
		}
		// With three children and the focus on child 1 itself, the search starts at 2 going
		// forward and at 0 going backward. If the focus is deeper inside child 1, it starts at 1,
		// so that child can continue from within.
		if (start < 0)
			start = backward ? count - 1 : 0;
		else if (ChildAt(start)->IsFocused())
			start += step;
		for (int i = start; i >= 0 && i < count; i += step) {
			QE_View* found = ChildAt(i)->FindFocusable(backward);
			if (found != nullptr)
				return found;
		}
	}
	return fEnabled && AcceptsFocus() ? this : nullptr;
}

void
QE_View::Enable(bool enabled)
{
	for (int i = 0; i < CountChildren(); i++)
		ChildAt(i)->Enable(enabled);
	// Cleared before the focus is dropped; SetFocus(false) still works on a disabled view, since
	// only gaining the focus needs it enabled.
	fEnabled = enabled;
	if (!enabled && fFocused)
		SetFocus(false);
	EnableChanged(enabled);
}

bool
QE_View::IsMouseDown(int button) const
{
	// Button 0 asks for any button; a mask of several answers true when at least one of them is
	// held.
	if (button == 0)
		return fLeftDown || fMiddleDown || fRightDown;
	return ((button & MOUSE_LEFT) != 0 && fLeftDown)
		|| ((button & MOUSE_RIGHT) != 0 && fRightDown)
		|| ((button & MOUSE_MIDDLE) != 0 && fMiddleDown);
}

void
QE_View::SetCursor(QE_Cursor* cursor)
{
	fCursor = cursor;
	QE_Wnd* window = Window();
	if (window == nullptr)
		return;
	// The pointer position is in window coordinates, so the layer's own position is added to the
	// frame. The cursor changes at once if the pointer is already over the view; otherwise it
	// waits for RouteMouseMoved.
	QE_Rect frame = FrameInLayer();
	QE_Point layerTopLeft = Layer()->Position();
	frame.Offset(layerTopLeft.x, layerTopLeft.y);
	if (frame.Contains(window->MousePosition()))
		window->SetCursor(cursor);
}

void
QE_View::SetButton(int button, bool down)
{
	if ((button & MOUSE_LEFT) != 0)
		fLeftDown = down;
	if ((button & MOUSE_RIGHT) != 0)
		fRightDown = down;
	if ((button & MOUSE_MIDDLE) != 0)
		fMiddleDown = down;
}

void
QE_View::RouteMouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	// With no button held, a target left from an earlier press is dropped and this press picks a
	// new one. A second button pressed during a drag keeps the first one's target, even when the
	// pointer is elsewhere.
	if (!IsMouseDown(0))
		fMouseTarget = nullptr;
	SetButton(button, true);
	if (fMouseTarget == nullptr) {
		fMouseTarget = ChildAtPoint(this, x, y);
		if (fMouseTarget == nullptr) {
			// The view stands as its own target to mean that the press hit no child; moves and
			// releases then stay here even if they pass over one.
			fMouseTarget = this;
			MouseDown(x, y, button, modifiers, message);
			return;
		}
	}
	QE_View* target = fMouseTarget;
	FocusOnPress(Layer(), target);
	if (target == this)
		MouseDown(x, y, button, modifiers, message);
	else
		target->RouteMouseDown(x - target->fFrame.left, y - target->fFrame.top, button,
			modifiers, message);
}

void
QE_View::RouteMouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	// While a press holds a target, moves go to it wherever the pointer is, with no cursor change
	// here. Otherwise the child under the pointer gets them.
	QE_View* target = fMouseTarget;
	if (target == nullptr) {
		target = ChildAtPoint(this, x, y);
		if (target != nullptr)
			ShowCursorOf(target);
	}
	if (target != nullptr && target != this) {
		target->RouteMouseMoved(x - target->fFrame.left, y - target->fFrame.top, modifiers,
			message);
		return;
	}
	QE_Layer* layer = Layer();
	// Reached at the view where routing ends, so the layer learns the deepest view under the
	// pointer and not its ancestors.
	if (layer != nullptr)
		layer->SetHoverView(this);
	MouseMoved(x, y, modifiers, message);
}

void
QE_View::RouteMouseWheel(float distance, int x, int y, int modifiers,
	const QE_Message& message)
{
	QE_View* target = fMouseTarget;
	// During a press on a child the wheel goes down that child's path alone, and this view's own
	// MouseWheel is not called.
	if (target != nullptr && target != this) {
		target->RouteMouseWheel(distance, x - target->fFrame.left, y - target->fFrame.top,
			modifiers, message);
		return;
	}
	if (target == nullptr) {
		// Every view along the path under the pointer gets the wheel, the
		// deepest first, so a list also scrolls over its own scroll bar.
		QE_Point point(x, y);
		for (int i = 0; i < CountChildren(); i++) {
			QE_View* child = ChildAt(i);
			if (!child->fFrame.Contains(point))
				continue;
			ShowCursorOf(child);
			child->RouteMouseWheel(distance, x - child->fFrame.left, y - child->fFrame.top,
				modifiers, message);
		}
	}
	MouseWheel(distance, x, y, modifiers, message);
}

void
QE_View::RouteMouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	// Cleared before the handlers run, so MouseUp already sees this button as released.
	SetButton(button, false);
	QE_View* target = fMouseTarget;
	if (target != nullptr && target != this)
		target->RouteMouseUp(x - target->fFrame.left, y - target->fFrame.top, button,
			modifiers, message);
	else
		MouseUp(x, y, button, modifiers, message);
	// The target outlives a partial release: with left and right held, letting go of right keeps
	// it, and letting go of left then ends it.
	if (!IsMouseDown(0))
		fMouseTarget = nullptr;
}
