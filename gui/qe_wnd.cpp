#include "gui/qe_wnd.h"

#include <algorithm>
#include <cstdlib>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_cursor.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "gui/qe_layerrules.h"
#include "gui/qe_screen.h"
#include "gui/qe_startup.h"
#include "gui/qe_tooltip.h"
#include "platform/host_window.h"

namespace {

struct TimerRecord {
	int id;
	float seconds;
	QE_Handler* target;	// not owned
	int what;
};

}	// namespace

// The owner hears a press at this point before a press of its owned window:
// it lies outside every layer, so the owner's popups close.
static const int kOutsideClick = -100;
static const float kDoubleClickSeconds = 0.5f;
static const int kDoubleClickDistance = 2;
// A corner kept reachable stays this far inside the work area's right and
// bottom edges.
static const int kReachableMargin = 128;

static QE_Wnd::DeletionWatch* sWatches = nullptr;	// the innermost watch; not owned

static QE_Point
ToLayer(const QE_Layer* layer, int x, int y)
{
	QE_Rect frame = layer->Frame();
	return QE_Point(x - frame.left, y - frame.top);
}

QE_Wnd::DeletionWatch::DeletionWatch(QE_Wnd* window)
	:
	fWindow(window),
	fOuter(sWatches)
{
	sWatches = this;
}

QE_Wnd::DeletionWatch::~DeletionWatch()
{
	sWatches = fOuter;
}

void
QE_Wnd::NoteDeleted(QE_Wnd* window)
{
	for (DeletionWatch* watch = sWatches; watch != nullptr; watch = watch->fOuter) {
		if (watch->fWindow == window)
			watch->fDeleted = true;
	}
}

QE_Wnd::QE_Wnd(const char* title, const QE_Rect& clientRect, bool resizable, int type,
	QE_Wnd* owner)
	:
	fOwner(owner),
	fResizable(resizable),
	fType(type),
	fLastBounds(0, 0, clientRect.Width() - 1, clientRect.Height() - 1),
	fLock(NewMutex("Window Lock")),
	fHeadlessPosition(clientRect.left, clientRect.top)
{
	CreateSystemWindow(title, clientRect);
}

// The system window goes last: the placement is read from it first.
QE_Wnd::~QE_Wnd()
{
	NoteDeleted(this);
	while (fTimers.Count() > 0)
		RemoveTimer(static_cast<TimerRecord*>(fTimers.GetItem(0))->id);
	DeleteLayers();
	SavePlacement();
	DeleteMutex(fLock);
	HostWindow* handle = fHandle;
	fHandle = nullptr;
	HostDestroyWindow(handle);
}

void
QE_Wnd::MessageReceived(const QE_Message& message)
{
	if (fOwner != nullptr) {
		fOwner->MessageReceived(message);
		return;
	}
	QE_App* app = Application();
	if (app == nullptr)
		return;
	app->Lock(-1);
	app->MessageReceived(message);
	app->Unlock();
}

void
QE_Wnd::CreateContents()
{
}

bool
QE_Wnd::QuitRequested()
{
	for (int i = fLayerCount - 1; i >= 1; i--) {
		if (fLayers[i]->BlocksQuit())
			return false;
	}
	return !fInModalLoop;
}

void
QE_Wnd::Closed()
{
	if (!QuitRequested())
		return;
	if (fInModalLoop)
		EndModal(MSG_CANCEL, true);
	else
		Destroy();
}

void
QE_Wnd::Destroyed()
{
}

void
QE_Wnd::GetSizeLimits(QE_Point* minimum, QE_Point* maximum)
{
	if (minimum != nullptr)
		minimum->Set(64, 8);
	if (maximum != nullptr)
		maximum->Set(8192, 8192);
}

void
QE_Wnd::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	int dx = newWidth - oldWidth;
	int dy = newHeight - oldHeight;
	for (int i = 0; i < fLayerCount; i++) {
		QE_Layer* layer = fLayers[i];
		QE_Rect frame = layer->Frame();
		QE_Rect moved = frame;
		int flags = layer->FollowFlags();
		FollowAxis(moved.left, moved.right, flags & FOLLOW_LEFT, flags & FOLLOW_RIGHT, dx);
		FollowAxis(moved.top, moved.bottom, flags & FOLLOW_TOP, flags & FOLLOW_BOTTOM, dy);

		layer->FrameResized(frame.Width(), frame.Height(), moved.Width(), moved.Height());
		layer->MoveTo(moved.left, moved.top);
		layer->ResizeTo(moved.Width(), moved.Height());
		layer->Draw();
	}
	PaintRect(QE_Rect(0, 0, newWidth - 1, newHeight - 1));
}

void
QE_Wnd::FitToLayer()
{
	if (fLayerCount != 1)
		return;
	QE_Layer* layer = fLayers[0];
	layer->Layout();
	QE_Rect frame = layer->Frame();
	ResizeTo(frame.Width(), frame.Height());
}

// Shortcuts typed in a tool window reach its owner as well, except the
// keys a text field keeps (IsFieldShortcut) while a view of the window has the
// focus. A
// key that reaches a text field is the field's, even when the field gives the
// focus up on it (Return ends the typing): in the owner it would be a command.
void
QE_Wnd::KeyDown(int key, int modifiers)
{
	// The host drops the keys of a window that a modal loop holds; these are
	// the keys that a tool window made during the loop passes on.
	if (IsHeldByModalLoop())
		return;
	fPressCount++;
	HideToolTipAskedIn(this);
	if (fLayerCount == 0)
		return;
	bool passOn = (modifiers & (MOD_CTRL | MOD_ALT)) != 0 && !IsFieldShortcut(key, modifiers);
	bool fieldsKey = TopLayer()->HoldsTextFocus();
	int countBefore = fLayerCount;
	{
		DeletionWatch watch(this);
		TopLayer()->KeyDown(key, modifiers);
		if (watch.WindowDeleted())
			return;
	}
	if (fType != WND_TOOL || fOwner == nullptr)
		return;
	if (fLayerCount < countBefore)
		return;	// the top layer (a menu: its chain) closed itself and saw to the key
	QE_Layer* top = TopLayer();
	bool unfocused = !fieldsKey && (top == nullptr || top->FocusView() == nullptr);
	if (unfocused || passOn)
		fOwner->KeyDown(key, modifiers);
}

void
QE_Wnd::FilesDropped(const char* path, int x, int y, int modifiers)
{
	for (int i = fLayerCount - 1; i >= 0; i--) {
		QE_Layer* layer = fLayers[i];
		if (layer->Frame().Contains(QE_Point(x, y))) {
			QE_Point local = ToLayer(layer, x, y);
			layer->FilesDropped(path, local.x, local.y, modifiers);
			return;
		}
	}
}

void
QE_Wnd::AddLayer(QE_Layer* layer)
{
	if (layer == nullptr || fLayerCount >= WND_MAX_LAYERS || IndexOfLayer(layer) >= 0)
		return;
	layer->SetWindow(this);
	fLayers[fLayerCount++] = layer;
	layer->Attached();
	layer->Paint(layer->Bounds());
}

void
QE_Wnd::RemoveLayer(QE_Layer* layer)
{
	if (layer != nullptr && layer == fCaptureLayer)
		fCaptureLayer = nullptr;
	int index = IndexOfLayer(layer);
	if (index < 0)
		return;
	for (int i = index; i < fLayerCount - 1; i++)
		fLayers[i] = fLayers[i + 1];
	fLayers[--fLayerCount] = nullptr;
	layer->Detached();
	layer->SetWindow(nullptr);
	// Out of the window the layer takes no keys, so its view that holds the
	// program's focus gives it up: a closed popup's field would go on holding
	// the shortcuts back from every window. Its commit finds no window.
	QE_View* focused = FocusedView();
	if (focused != nullptr && focused->Layer() == layer)
		layer->SetFocusView(nullptr);
	PaintRect(layer->Frame());
}

void
QE_Wnd::DeleteLayers()
{
	for (int i = fLayerCount - 1; i >= 0; i--) {
		QE_Layer* layer = fLayers[i];
		fLayers[i] = nullptr;
		if (layer == fCaptureLayer)
			fCaptureLayer = nullptr;
		// An externally owned layer outlives the window: it leaves it like a
		// removed one, so its owner never reaches the deleted window through it.
		layer->Detached();
		layer->SetWindow(nullptr);
		if (!layer->IsExternallyOwned())
			delete layer;
	}
	fLayerCount = 0;
	fCaptureLayer = nullptr;
}

QE_Layer*
QE_Wnd::LayerAt(int index) const
{
	if (index < 0 || index >= fLayerCount)
		return nullptr;
	return fLayers[index];
}

QE_Layer*
QE_Wnd::TopLayer() const
{
	return fLayerCount > 0 ? fLayers[fLayerCount - 1] : nullptr;
}

int
QE_Wnd::IndexOfLayer(const QE_Layer* layer) const
{
	for (int i = 0; i < fLayerCount; i++) {
		if (fLayers[i] == layer)
			return i;
	}
	return -1;
}

void
QE_Wnd::PaintRect(const QE_Rect& rect)
{
	for (int i = 0; i < fLayerCount; i++) {
		QE_Layer* layer = fLayers[i];
		QE_Rect common = rect;
		if (!layer->Frame().ClipRect(common))
			continue;
		common.Offset(-layer->Frame().left, -layer->Frame().top);
		layer->Paint(common);
	}
}

// A negative time-out means the caller must have the lock: a lock that a
// thread abandoned is free again and is simply taken once more.
bool
QE_Wnd::Lock(int timeoutMs)
{
	if (LockMutex(fLock, timeoutMs))
		return true;
	return timeoutMs < 0 && LockMutex(fLock, timeoutMs);
}

bool
QE_Wnd::Unlock()
{
	return UnlockMutex(fLock);
}

bool
QE_Wnd::PressReaches(const QE_Point& point, QE_View* view) const
{
	QE_Layer* layer = view->Layer();
	if (layer == nullptr || !view->IsEnabled())
		return false;
	for (int i = fLayerCount - 1; i >= 0; i--) {
		QE_Layer* candidate = fLayers[i];
		if (!candidate->Frame().Contains(point))
			continue;
		if (candidate != layer)
			return false;
		QE_Rect frame = view->FrameInLayer();
		frame.Offset(layer->Frame().left, layer->Frame().top);
		return frame.Contains(point);
	}
	return false;
}

// Only a layer that lives above the window's own contents (a menu, a popup
// dialog, a tooltip) is told: the window's own layers keep their state.
void
QE_Wnd::PressOutside()
{
	QE_Layer* top = TopLayer();
	if (top == nullptr || !top->IsExternallyOwned())
		return;
	QE_Message outside;
	top->MouseDownOutside(kOutsideClick, kOutsideClick, MOUSE_LEFT, 0, outside);
}

void
QE_Wnd::MouseDown(int x, int y, int button, int modifiers, QE_Message& message)
{
	fPressCount++;
	if (fOwner != nullptr) {
		QE_Message outside;
		fOwner->MouseDown(kOutsideClick, kOutsideClick, MOUSE_LEFT, 0, outside);
		fOwner->MouseUp(kOutsideClick, kOutsideClick, MOUSE_LEFT, 0, outside);
	}
	// The owner's press above is not a user's press: it tells no one else.
	if (x != kOutsideClick || y != kOutsideClick) {
		DeletionWatch watch(this);
		PressOutsideOtherWindows(this);
		if (watch.WindowDeleted())
			return;
	}

	// A stopwatch that never ran measures no previous press.
	bool doubleClick = fPressWatch.IsRunning()
		&& fPressWatch.Seconds() < kDoubleClickSeconds
		&& abs(x - fLastPress.x) <= kDoubleClickDistance
		&& abs(y - fLastPress.y) <= kDoubleClickDistance;
	message.SetBool("doubleclick", doubleClick);

	fPressWatch.Start();
	fLastPress.Set(x, y);
	fPointer.Set(x, y);
	fCaptureLayer = nullptr;

	if (fLayerCount > 0) {
		DeletionWatch watch(this);
		QE_Point point(x, y);
		QE_Layer* top = TopLayer();
		QE_Layer* target = nullptr;
		if (top->Frame().Contains(point)) {
			target = top;
		} else {
			QE_Point local = ToLayer(top, x, y);
			top->MouseDownOutside(local.x, local.y, button, modifiers, message);
			if (watch.WindowDeleted())
				return;
			for (int i = fLayerCount - 1; i >= 0 && target == nullptr; i--) {
				if (fLayers[i]->Frame().Contains(point))
					target = fLayers[i];
			}
		}
		if (target != nullptr) {
			fCaptureLayer = target;
			QE_Point local = ToLayer(target, x, y);
			target->MouseDown(local.x, local.y, button, modifiers, message);
			if (watch.WindowDeleted())
				return;
		}
	}

	// Set last, so that the layers see only the buttons held before this press.
	switch (button) {
		case MOUSE_LEFT: fLeftDown = true; break;
		case MOUSE_MIDDLE: fMiddleDown = true; break;
		case MOUSE_RIGHT: fRightDown = true; break;
	}
}

void
QE_Wnd::MouseMoved(int x, int y, int modifiers, QE_Message& message)
{
	fPointer.Set(x, y);
	fCursor = nullptr;	// the views under the pointer set it again
	if (fLayerCount == 0)
		return;

	DeletionWatch watch(this);
	QE_Layer* capture = fCaptureLayer;
	if (capture != nullptr) {
		QE_Point local = ToLayer(capture, x, y);
		capture->MouseMoved(local.x, local.y, modifiers, message);
		if (watch.WindowDeleted())
			return;
	}
	QE_Point point(x, y);
	for (int i = fLayerCount - 1; i >= 0; i--) {
		if (i >= fLayerCount)
			continue;	// layers closed while the move was routed
		QE_Layer* layer = fLayers[i];
		bool inside = layer->Frame().Contains(point);
		if (layer != capture) {
			QE_Point local = ToLayer(layer, x, y);
			layer->MouseMoved(local.x, local.y, modifiers, message);
			if (watch.WindowDeleted())
				return;
		}
		if (inside)
			break;
	}
}

void
QE_Wnd::MouseWheel(float distance, int x, int y, int modifiers, QE_Message& message)
{
	fPointer.Set(x, y);
	fCursor = nullptr;

	DeletionWatch watch(this);
	QE_Point point(x, y);
	for (int i = fLayerCount - 1; i >= 0; i--) {
		if (i >= fLayerCount)
			continue;
		QE_Layer* layer = fLayers[i];
		bool inside = layer->Frame().Contains(point);
		QE_Point local = ToLayer(layer, x, y);
		layer->MouseWheel(distance, local.x, local.y, modifiers, message);
		if (watch.WindowDeleted())
			return;
		if (inside)
			break;
	}
}

void
QE_Wnd::MouseUp(int x, int y, int button, int modifiers, QE_Message& message)
{
	fPointer.Set(x, y);
	switch (button) {
		case MOUSE_LEFT: fLeftDown = false; break;
		case MOUSE_MIDDLE: fMiddleDown = false; break;
		case MOUSE_RIGHT: fRightDown = false; break;
	}
	if (fLayerCount > 0) {
		QE_Layer* target = fCaptureLayer != nullptr ? fCaptureLayer : TopLayer();
		DeletionWatch watch(this);
		QE_Point local = ToLayer(target, x, y);
		target->MouseUp(local.x, local.y, button, modifiers, message);
		if (watch.WindowDeleted())
			return;	// a close button released
	}
	fCaptureLayer = nullptr;
}

bool
QE_Wnd::IsMouseDown(int button) const
{
	switch (button) {
		case 0: return fLeftDown || fMiddleDown || fRightDown;
		case MOUSE_LEFT: return fLeftDown;
		case MOUSE_MIDDLE: return fMiddleDown;
		case MOUSE_RIGHT: return fRightDown;
		default: return false;
	}
}

void
QE_Wnd::SetCursor(QE_Cursor* cursor)
{
	fCursor = cursor;
	if (!gCursorsDisabled && cursor != nullptr)
		cursor->Show();
}

int
QE_Wnd::NextTimerId() const
{
	int candidate = fTimers.Count() + 1;
	int largest = 1;
	bool taken = false;
	for (int i = 0; i < fTimers.Count(); i++) {
		int id = static_cast<const TimerRecord*>(fTimers.GetItem(i))->id;
		largest = std::max(largest, id);
		if (id == candidate)
			taken = true;
	}
	return taken ? largest + 1 : candidate;
}

int
QE_Wnd::AddTimer(float seconds, QE_Handler* target, int what)
{
	int id = NextTimerId();
	if (StartSystemTimer(seconds, id) == 0)
		return 0;
	TimerRecord* record = new TimerRecord{id, seconds, target, what};
	fTimers.Add(record);
	return id;
}

void
QE_Wnd::RemoveTimer(int id)
{
	if (id == 0)
		return;
	StopSystemTimer(id);
	for (int i = 0; i < fTimers.Count(); i++) {
		TimerRecord* record = static_cast<TimerRecord*>(fTimers.GetItem(i));
		if (record->id == id) {
			fTimers.RemoveAt(i);
			delete record;
			return;
		}
	}
}

void
QE_Wnd::TimerFired(int id)
{
	for (int i = 0; i < fTimers.Count(); i++) {
		TimerRecord* record = static_cast<TimerRecord*>(fTimers.GetItem(i));
		if (record->id == id) {
			if (record->target != nullptr)
				record->target->Dispatch(record->what);
			return;
		}
	}
}

// The value within low..high; low where the range is empty, as on a work area
// narrower than the margin.
static int
HeldWithin(int value, int low, int high)
{
	return std::max(low, std::min(value, high));
}

// A malformed stored value keeps the numbers it lacks from the present
// placement, so a damaged entry changes nothing.
void
QE_Wnd::RestorePlacement()
{
	QE_App* app = fLocationKey.IsEmpty() && fShapeKey.IsEmpty() ? nullptr : Application();
	if (app == nullptr)
		return;
	const QE_Message& settings = app->UserSettings();
	if (!fLocationKey.IsEmpty()) {
		QE_Point where = OuterPosition();
		if (settings.GetPoint((fLocationKey + "_location").CStr(), where)) {
			// A place saved on a larger screen keeps a corner's worth of the
			// window on this one, so it can be taken by its title and moved.
			QE_Rect work = ScreenWorkArea();
			MoveTo(HeldWithin(where.x, work.left, work.right - kReachableMargin),
				HeldWithin(where.y, work.top, work.bottom - kReachableMargin));
		}
	}
	if (!fShapeKey.IsEmpty()) {
		QE_Rect bounds = Bounds();
		QE_Point size(bounds.Width(), bounds.Height());
		if (settings.GetPoint((fShapeKey + "_shape").CStr(), size) && size.x > 0 && size.y > 0)
			ResizeTo(size.x, size.y);
	}
}

void
QE_Wnd::KeepReachable()
{
	QE_Rect work = ScreenWorkArea();
	QE_Point corner = OuterPosition();
	if (work.Contains(corner))
		return;
	int x = corner.x < work.left ? work.left : std::min(corner.x, work.right - kReachableMargin);
	int y = corner.y < work.top ? work.top : std::min(corner.y, work.bottom - kReachableMargin);
	MoveTo(x, y);
}

// A position left of or above the main display (or of a minimised window)
// is not kept: the previous one stays.
void
QE_Wnd::SavePlacement()
{
	QE_App* app = fLocationKey.IsEmpty() && fShapeKey.IsEmpty() ? nullptr : Application();
	if (app != nullptr) {
		QE_Message& settings = app->UserSettings();
		QE_Point corner = OuterPosition();
		if (!fLocationKey.IsEmpty() && corner.x >= 0 && corner.y >= 0)
			settings.SetPoint((fLocationKey + "_location").CStr(), corner.x, corner.y);
		QE_Rect bounds = Bounds();
		if (!fShapeKey.IsEmpty() && bounds.Width() > 0 && bounds.Height() > 0)
			settings.SetPoint((fShapeKey + "_shape").CStr(), bounds.Width(), bounds.Height());
	}
	UnlinkSystemWindow();
}
