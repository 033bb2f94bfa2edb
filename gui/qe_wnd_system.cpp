// The binding of QE_Wnd to the host's windows: creation by window type, the
// window procedure that turns decoded host events into the window's calls,
// modal loops, the clipboard, system timers and the key table.
#include "gui/qe_wnd.h"

#include <vector>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/qe_font.h"
#include "core/qe_message.h"
#include "core/qe_pngcodec.h"
#include "core/qe_utf8.h"
#include "gui/qe_app.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_screen.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_screenport.h"
#include "gui/qe_startup.h"
#include "gui/qe_tooltip.h"
#include "platform/clipboard_picture.h"
#include "platform/host_events.h"
#include "platform/host_tablet.h"
#include "platform/host_window.h"

namespace {

struct HostStyle {
	host_window_style style;
	bool closeBox;
};

// What one running modal loop holds: the windows it took input from when it
// began, which it gives input back when it ends. A window that goes meanwhile
// leaves the list.
struct ModalHold {
	QE_Wnd* window = nullptr;		// the loop's own; not owned
	std::vector<QE_Wnd*> held;		// not owned
};

}	// namespace

// Every program window's system window, in creation order; a window leaves
// the list when it saves its placement.
static QE_PtrArray sWindowList;

// The modal loops running, the innermost last.
static std::vector<ModalHold*> sModalHolds;

// A window that is going can be held no longer.
static void
ForgetHeldWindow(const QE_Wnd* window)
{
	for (ModalHold* hold : sModalHolds)
		hold->held.erase(std::remove(hold->held.begin(), hold->held.end(), window),
			hold->held.end());
}

static bool
OwnedBy(const QE_Wnd* window, const QE_Wnd* owner)
{
	for (const QE_Wnd* above = window->Owner(); above != nullptr; above = above->Owner()) {
		if (above == owner)
			return true;
	}
	return false;
}

// Any window could discard what the modal window edits: the main window's
// commands, the panels' and the export windows' buttons. Tooltips take no
// input, and the windows the modal window owns are its own. A window that an
// outer loop holds is left to that loop.
static void
HoldOtherWindows(ModalHold& hold)
{
	for (int i = 0; i < sWindowList.Count(); i++) {
		QE_Wnd* window = QE_Wnd::FromHandle(static_cast<HostWindow*>(sWindowList.GetItem(i)));
		if (window == nullptr || window == hold.window || window->Type() == WND_TOOLTIP
				|| OwnedBy(window, hold.window) || !HostWindowEnabled(window->Handle()))
			continue;
		HostEnableWindow(window->Handle(), false);
		// It sees no more pointer moves, so a tip it asked for would stay.
		HideToolTipAskedIn(window);
		hold.held.push_back(window);
	}
}

static void
ReleaseHeldWindows(const ModalHold& hold)
{
	for (QE_Wnd* window : hold.held)
		HostEnableWindow(window->Handle(), true);
}

// A window manager keeps a window above the one it names only once that one
// is shown, so the tool windows that own most dialogs will not do: they are
// shown before the main window is. Above the loop's window it runs in, a
// question stays above the dialog that asked it.
static QE_Wnd*
WindowToKeepAbove(const QE_Wnd* modal)
{
	if (!sModalHolds.empty())
		return sModalHolds.back()->window;
	QE_Wnd* top = modal->Owner();
	while (top != nullptr && top->Owner() != nullptr)
		top = top->Owner();
	return top;
}

static HostWindow*
HandleOf(const QE_Wnd* window)
{
	return window != nullptr ? window->Handle() : nullptr;
}

// A window manager may have minimised the windows a modal window stands over
// with it (openbox minimises a dialog's owners with the dialog).
static void
RestoreWithOwners(const QE_Wnd* window)
{
	if (window == nullptr)
		return;
	RestoreWithOwners(window->Owner());
	HostRestoreWindow(window->Handle());
}

// While modal loops run, the innermost loop's window alone takes input: a held
// window that a click or the window manager would give the keyboard hands it
// on, and that window comes to the front with the windows it stands over.
static void
BringModalWindowForward()
{
	if (sModalHolds.empty())
		return;
	for (const ModalHold* hold : sModalHolds)
		RestoreWithOwners(hold->window);
	HostFocusWindow(HandleOf(sModalHolds.back()->window));
}

// After a modal loop the keyboard goes to the owner when it takes input, else
// to the window of the loop around this one; a hidden window cannot take it.
static void
GiveKeyboardAfterModal(const QE_Wnd* modal)
{
	QE_Wnd* next = modal->Owner();
	if ((next == nullptr || next->IsHeldByModalLoop()) && !sModalHolds.empty())
		next = sModalHolds.back()->window;
	if (next != nullptr && next->IsOnScreen())
		HostFocusWindow(next->Handle());
}

// The bitmap header that precedes the rows of a clipboard image.
static const int kBitmapHeaderBytes = 40;
static const size_t kBmpFileHeaderBytes = 14;

static void
PutLittle32(char* at, uint32_t value)
{
	for (int i = 0; i < 4; i++)
		at[i] = char(uint8_t(value >> (8 * i)));
}
// One host event decodes into a key-down and its character, or the
// characters of one text input.
static const int kMaxDecodedEvents = 32;
// What a window manager's title bar needs beside the title: the window menu
// and three buttons of about 24 pixels, and the title's own padding.
static const int kTitleBarControls = 4 * 24 + 16;

static HostStyle
StyleOfType(int type)
{
	switch (type) {
		// The close box of a dialog or an alert cancels it (Closed).
		case WND_DIALOG: return {HOST_WINDOW_DIALOG, true};
		case WND_POPUP_FRAMED: return {HOST_WINDOW_BORDERLESS, false};
		case WND_POPUP: return {HOST_WINDOW_BORDERLESS, false};
		case WND_TOOL: return {HOST_WINDOW_TOOL, true};
		case WND_TOOL_NO_CLOSE: return {HOST_WINDOW_TOOL, false};
		case WND_TOOLTIP: return {HOST_WINDOW_TOOLTIP, false};
		default: return {HOST_WINDOW_NORMAL, true};
	}
}

static int
Milliseconds(float seconds)
{
	return int(std::lround(double(seconds) * 1000.0));	// half away from zero
}

// With Ctrl held the host types control characters: a letter as 1..26, [
// as 27 and ] as 29. They travel as the lower-case letter or the bracket.
// Printable characters typed with Ctrl (as AltGr types them) stay as they
// are, and so do the characters of Return, Escape, Tab and Backspace, which
// would otherwise arrive as Ctrl+M, Ctrl+[, Ctrl+I and Ctrl+H.
static int
ApplyCtrl(int character, int modifiers, bool keysOwnCharacter)
{
	if ((modifiers & MOD_CTRL) == 0 || keysOwnCharacter || character < 0 || character >= 32)
		return character;
	character += 96;
	if (character == '{')
		return '[';
	if (character == '}')
		return ']';
	return character;
}

// The character that follows these keys' key-down is the key's own.
static bool
TypesItsOwnCharacter(const host_window_event& event)
{
	if (event.kind != HOST_WE_KEY_DOWN)
		return false;
	switch (event.key) {
		case HOST_VK_RETURN: case HOST_VK_ESCAPE: case HOST_VK_TAB: case HOST_VK_BACK:
			return true;
		default:
			return false;
	}
}

// The function keys give commands (the preview movie, reloading the scripts):
// one press is one command, however long the key stays down, so the repeats
// of a held key are not delivered.
static bool
IsFunctionKey(int code)
{
	return code <= KEY_F1 && code >= KEY_F12;
}

static bool
IsPrintable(int character)
{
	return character >= 32 && character != 127;
}

static void
FillPointerRecord(QE_Message& record, const host_window_event& event, float pressure)
{
	record.SetPoint("where", event.x, event.y);
	record.SetInt("modifiers", event.modifiers);
	record.SetFloat("pressure", pressure);
}

int
VirtualKeyToKeyCode(int hostKey)
{
	switch (hostKey) {
		case HOST_VK_RETURN: return KEY_RETURN;
		case HOST_VK_ESCAPE: return KEY_ESCAPE;
		case HOST_VK_TAB: return KEY_TAB;
		case HOST_VK_BACK: return KEY_BACKSPACE;
		case HOST_VK_DELETE: return KEY_DELETE;
		case HOST_VK_HOME: return KEY_HOME;
		case HOST_VK_END: return KEY_END;
		case HOST_VK_PRIOR: return KEY_PAGEUP;
		case HOST_VK_NEXT: return KEY_PAGEDOWN;
		case HOST_VK_LEFT: return KEY_LEFT;
		case HOST_VK_UP: return KEY_UP;
		case HOST_VK_RIGHT: return KEY_RIGHT;
		case HOST_VK_DOWN: return KEY_DOWN;
		default: break;
	}
	if (hostKey >= HOST_VK_F1 && hostKey <= HOST_VK_F12)
		return KEY_F1 - (hostKey - HOST_VK_F1);
	return 0;
}

// The host places the client area itself and draws the frame around it, so
// the client rectangle goes to it as it is.
void
QE_Wnd::CreateSystemWindow(const char* title, const QE_Rect& clientRect)
{
	HostStyle style = StyleOfType(fType);
	if (fType == WND_POPUP_FRAMED || fType == WND_POPUP || fType == WND_TOOLTIP)
		fResizable = false;	// popups have no sizing frame
	if (fType == WND_TOOL_NO_CLOSE)
		fType = WND_TOOL;

	HostWindow* ownerHandle = fOwner != nullptr ? fOwner->fHandle : nullptr;
	fHandle = HostCreateWindow(QE_Utf8::Repaired(title).CStr(), clientRect.left, clientRect.top,
		clientRect.Width(), clientRect.Height(), style.style, fResizable, style.closeBox,
		ownerHandle);
	if (fHandle == nullptr)
		return;	// no display: the window still works as a toolkit object
	HostSetWindowData(fHandle, this);
	// The display is known once the first window exists: a pen found on it
	// feeds the pressure of every window's pointer events from then on.
	if (!HostTabletOpen())
		gTabletPresent = HostOpenTablet();
	sWindowList.Add(fHandle);
}

void
QE_Wnd::UnlinkSystemWindow()
{
	ForgetHeldWindow(this);
	if (fHandle == nullptr)
		return;
	sWindowList.Remove(fHandle);
	HostSetWindowData(fHandle, nullptr);
}

// Only handles of the window list are asked for their window, so a system
// window destroyed while its events were still queued is never touched.
QE_Wnd*
QE_Wnd::FromHandle(HostWindow* handle)
{
	if (handle == nullptr || !sWindowList.Contains(handle))
		return nullptr;
	return static_cast<QE_Wnd*>(HostWindowData(handle));
}

// The owner was told already, by a whole press of its own.
void
QE_Wnd::PressOutsideOtherWindows(const QE_Wnd* pressed)
{
	std::vector<HostWindow*> handles;
	for (int i = 0; i < sWindowList.Count(); i++)
		handles.push_back(static_cast<HostWindow*>(sWindowList.GetItem(i)));
	for (HostWindow* handle : handles) {
		QE_Wnd* window = FromHandle(handle);	// null once a window went meanwhile
		if (window != nullptr && window != pressed && window != pressed->fOwner)
			window->PressOutside();
	}
}

QE_Point
QE_Wnd::OuterPosition() const
{
	if (fHandle == nullptr)
		return fHeadlessPosition;
	QE_Point corner;
	HostWindowPosition(fHandle, &corner.x, &corner.y);
	return corner;
}

void
QE_Wnd::Show()
{
	if (fFirstShowPending) {
		fFirstShowPending = false;
		RestorePlacement();
		Lock(-1);
		CreateContents();
		Unlock();
	}
	KeepReachable();
	if (fHandle == nullptr)
		return;
	QE_Point minimum;
	QE_Point maximum;
	GetSizeLimits(&minimum, &maximum);
	HostSetWindowSizeLimits(fHandle, minimum.x, minimum.y, maximum.x, maximum.y);
	HostShowWindow(fHandle);
	if (fType != WND_TOOLTIP)
		Activate();
}

void
QE_Wnd::Hide()
{
	if (fHandle != nullptr)
		HostHideWindow(fHandle);
}

// Without a window manager a raised window covers everything, the dialog
// that holds it too.
void
QE_Wnd::Activate()
{
	if (fHandle == nullptr)
		return;
	if (IsHeldByModalLoop())
		BringModalWindowForward();
	else
		HostFocusWindow(fHandle);
}

bool
QE_Wnd::HasFocus() const
{
	return fHandle != nullptr && HostWindowHasFocus(fHandle);
}

bool
QE_Wnd::IsOnScreen() const
{
	return fHandle != nullptr && HostWindowVisible(fHandle);
}

// A window without a system window goes the same way, so that nothing
// outlives it.
void
QE_Wnd::Destroy()
{
	Destroyed();
	delete this;
}

QE_Point
QE_Wnd::ClientToScreen(const QE_Point& point) const
{
	QE_Point corner = OuterPosition();
	int left = 0;
	int top = 0;
	if (fHandle != nullptr)
		HostWindowFrame(fHandle, &left, &top, nullptr, nullptr);
	return QE_Point(corner.x + left + point.x, corner.y + top + point.y);
}

void
QE_Wnd::MoveTo(int x, int y)
{
	if (fHandle == nullptr)
		fHeadlessPosition.Set(x, y);
	else
		HostMoveWindow(fHandle, x, y);
}

// The layers follow at once, as they would if the host reported the size
// synchronously; the resize event that comes later finds the size unchanged.
void
QE_Wnd::ResizeTo(int width, int height)
{
	if (fHandle != nullptr) {
		HostResizeWindow(fHandle, width, height);
		HostWindowClientSize(fHandle, &width, &height);
	}
	ClientSizeChanged(width, height);
}

void
QE_Wnd::ClientSizeChanged(int width, int height)
{
	if (width <= 0 || height <= 0)
		return;	// minimised: the layers keep their sizes
	if (width == fLastBounds.Width() && height == fLastBounds.Height())
		return;
	int oldWidth = fLastBounds.Width();
	int oldHeight = fLastBounds.Height();
	fLastBounds.Set(0, 0, width - 1, height - 1);
	FrameResized(oldWidth, oldHeight, width, height);
}

// A window manager keeps a window within the limits it was given; without
// one a resize from outside (a program's, a user's tool) goes past them, and
// the window takes the nearest size within them back.
void
QE_Wnd::SizeReported(int width, int height)
{
	if (width > 0 && height > 0 && fHandle != nullptr) {
		QE_Point minimum;
		QE_Point maximum;
		GetSizeLimits(&minimum, &maximum);
		int heldWidth = std::max(std::min(width, maximum.x), minimum.x);
		int heldHeight = std::max(std::min(height, maximum.y), minimum.y);
		if (heldWidth != width || heldHeight != height) {
			HostResizeWindow(fHandle, heldWidth, heldHeight);
			HostWindowClientSize(fHandle, &width, &height);
		}
	}
	ClientSizeChanged(width, height);
}

void
QE_Wnd::SetTitle(const char* title)
{
	// The desktop reads titles as UTF-8; text of older documents may hold Latin-1.
	if (fHandle != nullptr)
		HostSetWindowTitle(fHandle, QE_Utf8::Repaired(title).CStr());
}

// The last bounds are left to ClientSizeChanged: the host reports a new
// size before its resize event arrives, and the layers must still see the
// old size then.
QE_Rect
QE_Wnd::Bounds()
{
	if (fHandle != nullptr) {
		int width = 0;
		int height = 0;
		HostWindowClientSize(fHandle, &width, &height);
		if (width > 0 && height > 0)
			return QE_Rect(0, 0, width - 1, height - 1);
	}
	return fLastBounds;
}

void
QE_Wnd::Invalidate()
{
	if (fHandle != nullptr)
		HostInvalidateWindow(fHandle);
}

bool
QE_Wnd::PointerMoveQueued() const
{
	return fHandle != nullptr && HostPointerMoveQueued(fHandle);
}

void
QE_Wnd::CenterOnScreen()
{
	QE_Rect work = ScreenWorkArea();
	QE_Rect bounds = Bounds();
	MoveTo(work.left + work.Width() / 2 - bounds.Width() / 2,
		work.top + work.Height() / 2 - bounds.Height() / 2);
	KeepClearOfToolWindows();
}

struct FrameSides {
	int left = 0;
	int top = 0;
	int right = 0;
	int bottom = 0;

	bool IsKnown() const { return left != 0 || top != 0 || right != 0 || bottom != 0; }
};

static FrameSides
FrameOf(const HostWindow* handle)
{
	FrameSides sides;
	HostWindowFrame(handle, &sides.left, &sides.top, &sides.right, &sides.bottom);
	return sides;
}

// The window manager tells a frame only once the window is shown; until then
// the widest sides of the frames of the shown windows stand in for it.
static FrameSides
EstimatedFrame(const HostWindow* handle)
{
	FrameSides sides = FrameOf(handle);
	if (sides.IsKnown())
		return sides;
	for (int i = 0; i < sWindowList.Count(); i++) {
		const HostWindow* other = static_cast<const HostWindow*>(sWindowList.GetItem(i));
		if (other == handle || !HostWindowVisible(other))
			continue;
		FrameSides shown = FrameOf(other);
		sides.left = std::max(sides.left, shown.left);
		sides.top = std::max(sides.top, shown.top);
		sides.right = std::max(sides.right, shown.right);
		sides.bottom = std::max(sides.bottom, shown.bottom);
	}
	return sides;
}

QE_Rect
QE_Wnd::OuterFrame()
{
	QE_Point corner = OuterPosition();
	QE_Rect bounds = Bounds();
	FrameSides sides = fHandle != nullptr ? EstimatedFrame(fHandle) : FrameSides();
	return QE_Rect(corner.x, corner.y, corner.x + sides.left + bounds.Width() + sides.right - 1,
		corner.y + sides.top + bounds.Height() + sides.bottom - 1);
}

bool
QE_Wnd::IsOwnedBy(const QE_Wnd* window) const
{
	for (const QE_Wnd* owner = fOwner; owner != nullptr; owner = owner->fOwner) {
		if (owner == window)
			return true;
	}
	return false;
}

// Windows are kept this far apart, so that no frame edge touches another.
static const int kClearGap = 4;

static long
CoveredArea(const QE_Rect& frame, const std::vector<QE_Rect>& others)
{
	long area = 0;
	for (QE_Rect other : others) {
		if (frame.ClipRect(other))
			area += long(other.Width()) * other.Height();
	}
	return area;
}

// The positions worth trying along one axis: where the window is, and each
// side of every other window, held inside the work area.
static std::vector<int>
CandidateStarts(int start, int extent, int workStart, int workEnd,
	const std::vector<std::pair<int, int>>& spans)
{
	std::vector<int> starts = {start};
	for (const std::pair<int, int>& span : spans) {
		starts.push_back(span.first - kClearGap - extent);
		starts.push_back(span.second + 1 + kClearGap);
	}
	int last = std::max(workStart, workEnd - extent + 1);
	for (int& candidate : starts)
		candidate = std::min(std::max(candidate, workStart), last);
	return starts;
}

void
QE_Wnd::KeepClearOfToolWindows()
{
	if (fHandle == nullptr)
		return;
	std::vector<QE_Rect> others;
	for (int i = 0; i < sWindowList.Count(); i++) {
		QE_Wnd* window = FromHandle(static_cast<HostWindow*>(sWindowList.GetItem(i)));
		if (window == nullptr || window == this || window->fType != WND_TOOL
			|| !HostWindowVisible(window->fHandle) || window->IsOwnedBy(this))
			continue;
		others.push_back(window->OuterFrame());
	}
	QE_Rect frame = OuterFrame();
	if (CoveredArea(frame, others) == 0)
		return;

	QE_Rect work = ScreenWorkArea();
	std::vector<std::pair<int, int>> columns;
	std::vector<std::pair<int, int>> rows;
	for (const QE_Rect& other : others) {
		columns.emplace_back(other.left, other.right);
		rows.emplace_back(other.top, other.bottom);
	}
	std::vector<int> xs = CandidateStarts(frame.left, frame.Width(), work.left, work.right,
		columns);
	std::vector<int> ys = CandidateStarts(frame.top, frame.Height(), work.top, work.bottom,
		rows);
	QE_Point best = frame.TopLeft();
	long bestArea = CoveredArea(frame, others);
	long bestDistance = 0;
	for (int x : xs) {
		for (int y : ys) {
			QE_Rect moved = frame;
			moved.MoveTo(x, y);
			long area = CoveredArea(moved, others);
			long distance = std::labs(long(x) - frame.left) + std::labs(long(y) - frame.top);
			if (area < bestArea || (area == bestArea && distance < bestDistance)) {
				best.Set(x, y);
				bestArea = area;
				bestDistance = distance;
			}
		}
	}
	MoveTo(best.x, best.y);
}

int
QE_Wnd::TitleFitWidth(const char* title)
{
	int text = gBoldFont != nullptr && title != nullptr ? gBoldFont->StringWidth(title) : 0;
	return text + kTitleBarControls;
}

int
QE_Wnd::ModalLoopsRunning()
{
	return int(sModalHolds.size());
}

// A window that runs a loop of its own is free of the loops around that one.
bool
QE_Wnd::IsHeldByModalLoop() const
{
	for (auto hold = sModalHolds.rbegin(); hold != sModalHolds.rend(); ++hold) {
		if ((*hold)->window == this)
			return false;
		if (std::find((*hold)->held.begin(), (*hold)->held.end(), this) != (*hold)->held.end())
			return true;
	}
	return false;
}

static void
DeliverEventsUntil(const bool* done)
{
	if (QE_App* app = Application()) {
		app->RunEventLoop(done);
		return;
	}
	if (!HostStartEvents())
		return;
	while (!*done) {
		host_event event;
		if (HostWaitEvent(&event) != HOST_EVENT_READY)
			break;	// a quit request ends the loop and is consumed
		DeliverWindowEvent(event);
	}
}

// The loop runs inside the handling of some input, with the lock of that
// window held by the calling thread; when that is the owner's, it is released
// for the loop's duration so that workers drawing into the owner can go on.
int
QE_Wnd::RunModal()
{
	fInModalLoop = true;
	fModalDone = false;
	fDestroyAtModalEnd = true;
	fModalResult = 0;
	// A window made before an outer loop began is held by it, but takes its
	// own loop's input.
	bool wasEnabled = HostWindowEnabled(fHandle);
	HostEnableWindow(fHandle, true);
	ModalHold hold;
	hold.window = this;
	HoldOtherWindows(hold);
	HostWindow* above = HandleOf(WindowToKeepAbove(this));
	sModalHolds.push_back(&hold);
	QE_Wnd* freedOwner = fOwner != nullptr && fOwner->Unlock() ? fOwner : nullptr;

	HostKeepWindowAbove(fHandle, above);
	HostSetWindowModal(fHandle, true);
	Show();
	DeliverEventsUntil(&fModalDone);

	if (freedOwner != nullptr)
		freedOwner->Lock(-1);
	sModalHolds.pop_back();
	ReleaseHeldWindows(hold);
	HostEnableWindow(fHandle, wasEnabled);
	GiveKeyboardAfterModal(this);
	fInModalLoop = false;
	int result = fModalResult;
	if (fDestroyAtModalEnd) {
		Destroy();
	} else {
		HostSetWindowModal(fHandle, false);
		HostKeepWindowAbove(fHandle, nullptr);
		Activate();
	}
	return result;
}

void
QE_Wnd::EndModal(int result, bool destroy)
{
	fModalResult = result;
	fModalDone = true;
	fDestroyAtModalEnd = destroy;
	HostPostWake();	// a loop waiting for events sees the end
}

void
QE_Wnd::CopyText(const char* text)
{
	HostSetClipboardText(QE_Utf8::Repaired(text).CStr());	// UTF-8, as other programs read it
}

// The header alone, with no colour table or masks after it, suits buffers
// of 24 and 32 bits; the rows follow bottom-up as the section stores them,
// each cut to the image's own width (the section's rows are padded to a
// multiple of four pixels, which is no part of the picture). The desktop's
// clipboard gets the same picture as a PNG file and as a BMP file.
void
QE_Wnd::CopyImage(const QE_ScreenBuffer& buffer)
{
	const uint8_t* header = buffer.BitmapInfo();
	const uint8_t* rows = buffer.SectionBits();
	if (header == nullptr || rows == nullptr || buffer.Width() <= 0)
		return;
	int width = buffer.Width();
	int height = buffer.SectionHeight();
	size_t storedRowBytes = size_t(std::abs(buffer.SectionRowBytes()));
	size_t bits = size_t(buffer.BytesPerPixel()) * 8;
	size_t rowBytes = (size_t(width) * bits + 31) / 32 * 4;
	if (rowBytes > storedRowBytes)
		rowBytes = storedRowBytes;
	size_t pixelBytes = rowBytes * size_t(height);
	std::string dib;
	dib.reserve(kBitmapHeaderBytes + pixelBytes);
	dib.assign(reinterpret_cast<const char*>(header), kBitmapHeaderBytes);
	PutLittle32(&dib[4], uint32_t(width));
	PutLittle32(&dib[20], uint32_t(pixelBytes));
	for (int y = 0; y < height; y++)
		dib.append(reinterpret_cast<const char*>(rows + storedRowBytes * size_t(y)), rowBytes);
	HostSetClipboardImage(reinterpret_cast<const uint8_t*>(dib.data()), dib.size());

	std::string png;
	if (buffer.BytesPerPixel() == 4 && !PngEncode(buffer.Bitmap(), &png))
		png.clear();
	// A BMP file is the section with a file header in front.
	std::string bmp(kBmpFileHeaderBytes, '\0');
	bmp[0] = 'B';
	bmp[1] = 'M';
	PutLittle32(&bmp[2], uint32_t(kBmpFileHeaderBytes + dib.size()));
	PutLittle32(&bmp[10], uint32_t(kBmpFileHeaderBytes + kBitmapHeaderBytes));
	bmp += dib;
	HostPublishClipboardPicture(png, bmp);
}

const char*
QE_Wnd::PasteText()
{
	if (!HostClipboardHasText())
		return nullptr;
	fClipboardText = HostClipboardText().c_str();
	return fClipboardText.CStr();
}

QE_ScreenPort*
QE_Wnd::GetScreenPort(QE_Layer* layer)
{
	if (fHandle == nullptr)
		return nullptr;
	QE_ScreenPort* port = new (std::nothrow) QE_ScreenPort(this);
	if (port == nullptr)
		return nullptr;
	port->Init(fHandle);
	port->SetLayer(layer);
	return port;
}

void
QE_Wnd::ReleaseScreenPort(QE_ScreenPort* port)
{
	delete port;
}

int
QE_Wnd::StartSystemTimer(float seconds, int id)
{
	if (fHandle == nullptr)
		return 0;
	return HostStartTimer(fHandle, id, Milliseconds(seconds)) ? id : 0;
}

void
QE_Wnd::StopSystemTimer(int id)
{
	if (fHandle != nullptr)
		HostStopTimer(fHandle, id);
}

// One decoded event; the caller holds the window lock. The window may be
// deleted by any of the calls, so nothing of it is touched afterwards.
void
QE_Wnd::HandleWindowEvent(const host_window_event& event, bool keysOwnCharacter)
{
	DeletionWatch watch(this);
	int modifiers = event.modifiers;
	switch (event.kind) {
		case HOST_WE_CLOSE:
			Closed();
			break;
		case HOST_WE_RESIZED:
			SizeReported(event.width, event.height);
			break;
		case HOST_WE_EXPOSED:
			PaintRect(Bounds());
			break;
		case HOST_WE_ACTIVATED:
		case HOST_WE_DISABLED_PRESS:
			// A held window takes no keys, so typing would reach no window.
			if (IsHeldByModalLoop())
				BringModalWindowForward();
			break;
		case HOST_WE_DEACTIVATED:
			// The host keeps the captions of the program's windows as they
			// are; there is nothing to tell the other windows.
			break;
		case HOST_WE_POINTER_MOVE: {
			QE_Message record;
			FillPointerRecord(record, event, event.pressure);
			SetMouseInside();
			MouseMoved(event.x, event.y, modifiers, record);
			break;
		}
		case HOST_WE_POINTER_LEFT:
			ClearMouseInside();
			HideToolTipAskedIn(this);	// the pointer has gone far from it
			break;
		case HOST_WE_BUTTON_DOWN: {
			QE_Message record;
			FillPointerRecord(record, event, event.pressure);
			MouseDown(event.x, event.y, event.button, modifiers, record);
			if (!watch.WindowDeleted() && fHandle != nullptr)
				HostCaptureMouse(fHandle, true);
			break;
		}
		case HOST_WE_BUTTON_UP: {
			QE_Message record;
			FillPointerRecord(record, event, 0.0f);
			MouseUp(event.x, event.y, event.button, modifiers, record);
			if (!watch.WindowDeleted() && fHandle != nullptr)
				HostCaptureMouse(fHandle, false);
			break;
		}
		case HOST_WE_WHEEL: {
			QE_Message record;
			FillPointerRecord(record, event, event.pressure);
			record.SetFloat("wheelDistance", event.wheel);
			MouseWheel(event.wheel, event.x, event.y, modifiers, record);
			break;
		}
		case HOST_WE_KEY_DOWN: {
			int code = VirtualKeyToKeyCode(event.key);
			if (code != 0 && !(event.repeat && IsFunctionKey(code)))
				KeyDown(code, modifiers);
			break;
		}
		case HOST_WE_CHARACTER: {
			int character = ApplyCtrl(event.character, modifiers, keysOwnCharacter);
			if ((modifiers & MOD_ALT) == 0 || IsPrintable(character)) {
				KeyDown(character, modifiers);
			} else {
				int code = VirtualKeyToKeyCode(character);
				if (code != 0)
					KeyDown(code, modifiers);
			}
			break;
		}
		case HOST_WE_FILE_DROPPED: {
			// The host knows the pointer only while it is over the window; a
			// drop it places outside comes where the window last saw it.
			QE_Point point(event.x, event.y);
			if (!Bounds().Contains(point))
				point = MousePosition();
			FilesDropped(event.path.c_str(), point.x, point.y, modifiers);
			break;
		}
		case HOST_WE_TIMER:
			TimerFired(event.timerId);
			break;
		case HOST_WE_NONE:
			break;
	}
}

bool
DeliverWindowEvent(const host_event& event)
{
	host_window_event decoded[kMaxDecodedEvents];
	int count = HostDecodeWindowEvent(event, decoded, kMaxDecodedEvents);
	bool delivered = false;
	bool fieldTookKey = false;	// the event before was a key-down that a text field took
	for (int i = 0; i < count; i++) {
		QE_Wnd* window = QE_Wnd::FromHandle(decoded[i].window);
		bool ownCharacter = i > 0 && TypesItsOwnCharacter(decoded[i - 1]);
		// The character of a Return, Escape, Tab or Backspace that a field took
		// is the field's too: the field may have given up the focus on its
		// key-down, and in another view or window it would be a command.
		bool fieldsCharacter = ownCharacter && fieldTookKey;
		fieldTookKey = false;
		if (window == nullptr)
			continue;	// gone with an earlier event of this batch
		delivered = true;
		if (fieldsCharacter)
			continue;
		// Asked before the key-down is handled, which may move the focus.
		fieldTookKey = decoded[i].kind == HOST_WE_KEY_DOWN && window->TopLayer() != nullptr
			&& window->TopLayer()->HoldsTextFocus();
		QE_Wnd::DeletionWatch watch(window);
		window->Lock(-1);
		window->HandleWindowEvent(decoded[i], ownCharacter);
		if (!watch.WindowDeleted())
			window->Unlock();
	}
	return delivered;
}
