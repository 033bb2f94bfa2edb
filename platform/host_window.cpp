#include "platform/host_window.h"

#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <vector>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_tablet.h"
#include "platform/host_threadcheck.h"
#include "platform/host_x11hints.h"

// The key under which every SDL window of ours keeps its HostWindow.
static const char* const kWindowDataKey = "host_window";

class HostWindow {
public:
	SDL_Window* fSdl = nullptr;		// owned
	Uint32 fId = 0;
	void* fData = nullptr;			// not owned
	HostWindow* fOwner = nullptr;	// not owned
	host_window_style fStyle = HOST_WINDOW_NORMAL;
	bool fCloseBox = true;			// for the window manager, where there is one
	bool fEnabled = true;
	// What the client area shows, 0xAARRGGBB, fStoreWidth pixels a row.
	// Workers blit too, so the store has a lock of its own.
	mutable std::mutex fStoreLock;
	std::vector<uint32_t> fStore;
	int fStoreWidth = 0;
	int fStoreHeight = 0;
};

// One running SDL timer. Its callback runs on SDL's timer thread and finds
// the record by serial, so a tick racing a stop finds nothing.
struct TimerRecord {
	HostWindow* window = nullptr;	// not owned
	Uint32 windowId = 0;
	int id = 0;
	SDL_TimerID sdlTimer = 0;
	// A tick waits in the queue: later ticks are dropped until it is decoded,
	// so a busy window thread does not come back to a flood of ticks. A tick
	// that was taken from the queue without decoding stops this only for
	// kPendingLimitMs.
	bool pending = false;
	Uint32 pendingSince = 0;
};

static const Uint32 kPendingLimitMs = 1000;

static std::mutex sTimerLock;	// guards sTimers and sNextSerial
static std::map<uintptr_t, TimerRecord> sTimers;
static uintptr_t sNextSerial = 1;
static Uint32 sTimerEventType = 0;	// registered once; 0 until then

static bool sTextInputStarted = false;
static HostWindow* sCaptureWindow = nullptr;	// not owned
// The window pressed, while any button is held, and the buttons held (bit 1 << button).
static HostWindow* sPressedWindow = nullptr;	// not owned
static int sButtonsHeld = 0;

static bool sHasClipboardImage = false;
static std::string sClipboardImage;

static HostWindow*
WindowFromId(Uint32 id)
{
	if (!HostVideoStarted() || id == 0)
		return nullptr;
	SDL_Window* sdl = Sdl().SDL_GetWindowFromID(id);
	if (sdl == nullptr)
		return nullptr;
	return static_cast<HostWindow*>(Sdl().SDL_GetWindowData(sdl, kWindowDataKey));
}

// Grows or shrinks the store to the client size, keeping the pixels that fit;
// the new ones are 0. The caller holds fStoreLock.
static void
ResizeStore(HostWindow* window, int width, int height)
{
	if (width < 0)
		width = 0;
	if (height < 0)
		height = 0;
	if (width == window->fStoreWidth && height == window->fStoreHeight)
		return;
	std::vector<uint32_t> store(size_t(width) * size_t(height), 0);
	int keepWidth = width < window->fStoreWidth ? width : window->fStoreWidth;
	int keepHeight = height < window->fStoreHeight ? height : window->fStoreHeight;
	for (int y = 0; y < keepHeight; y++) {
		memcpy(&store[size_t(y) * size_t(width)],
			&window->fStore[size_t(y) * size_t(window->fStoreWidth)],
			size_t(keepWidth) * 4);
	}
	window->fStore.swap(store);
	window->fStoreWidth = width;
	window->fStoreHeight = height;
}

// The caller holds fStoreLock.
static void
SyncStoreToClient(HostWindow* window)
{
	int width = 0;
	int height = 0;
	Sdl().SDL_GetWindowSize(window->fSdl, &width, &height);
	ResizeStore(window, width, height);
}

static Uint32
WindowFlagsOf(host_window_style style, bool resizable)
{
	Uint32 flags = SDL_WINDOW_HIDDEN;
	if (style == HOST_WINDOW_BORDERLESS)
		flags |= SDL_WINDOW_BORDERLESS;
	else if (style == HOST_WINDOW_TOOLTIP)
		flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR;
	else if (style == HOST_WINDOW_TOOL)
		flags |= SDL_WINDOW_UTILITY;
	if (resizable)
		flags |= SDL_WINDOW_RESIZABLE;
	return flags;
}

HostWindow*
HostCreateWindow(const char* title, int x, int y, int width, int height,
	host_window_style style, bool resizable, bool closeBox, HostWindow* owner)
{
	HOST_WINDOW_THREAD_ONLY("HostCreateWindow");
	if (!HostStartVideo())
		return nullptr;
	// The toolkit decides whether closing the last window ends the program;
	// SDL would otherwise queue a quit request with the close event.
	Sdl().SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
	// Finished pixels only need copying: a plain window surface does that
	// without starting a GPU renderer behind it.
	Sdl().SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
	// X sends the moves and the release of a press to the window pressed (the
	// press's implicit grab); SDL's own capture would send them to the window
	// with the keyboard focus instead, and a drag in a tool window would lose
	// its moves and its release to the main window.
	Sdl().SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");

	HostWindow* window = new (std::nothrow) HostWindow;
	if (window == nullptr)
		return nullptr;
	window->fSdl = Sdl().SDL_CreateWindow(title != nullptr ? title : "", x, y,
		width > 0 ? width : 1, height > 0 ? height : 1, WindowFlagsOf(style, resizable));
	if (window->fSdl == nullptr) {
		delete window;
		return nullptr;
	}
	window->fId = Sdl().SDL_GetWindowID(window->fSdl);
	window->fStyle = style;
	window->fCloseBox = closeBox;
	window->fOwner = owner;
	HostX11DescribeWindow(window->fSdl, style, resizable, closeBox,
		owner != nullptr ? owner->fSdl : nullptr);
	HostX11SetTitle(window->fSdl, title);
	Sdl().SDL_SetWindowData(window->fSdl, kWindowDataKey, window);
	{
		std::lock_guard<std::mutex> lock(window->fStoreLock);
		SyncStoreToClient(window);
	}

	if (!sTextInputStarted) {
		Sdl().SDL_StartTextInput();
		sTextInputStarted = true;
	}
	return window;
}

void
HostDestroyWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostDestroyWindow");
	if (window == nullptr)
		return;
	std::vector<SDL_TimerID> stopped;
	{
		std::lock_guard<std::mutex> lock(sTimerLock);
		for (auto it = sTimers.begin(); it != sTimers.end();) {
			if (it->second.window == window) {
				stopped.push_back(it->second.sdlTimer);
				it = sTimers.erase(it);
			} else
				++it;
		}
	}
	// Outside the lock: a callback waiting for it must not hold SDL's timer
	// thread while we wait for that thread.
	for (SDL_TimerID timer : stopped)
		Sdl().SDL_RemoveTimer(timer);

	if (sCaptureWindow == window) {
		Sdl().SDL_CaptureMouse(SDL_FALSE);
		sCaptureWindow = nullptr;
	}
	if (sPressedWindow == window)
		sPressedWindow = nullptr;
	Sdl().SDL_SetWindowData(window->fSdl, kWindowDataKey, nullptr);
	Sdl().SDL_DestroyWindow(window->fSdl);
	delete window;
}

void
HostSetWindowData(HostWindow* window, void* data)
{
	HOST_WINDOW_THREAD_ONLY("HostSetWindowData");
	if (window != nullptr)
		window->fData = data;
}

void*
HostWindowData(const HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowData");
	return window != nullptr ? window->fData : nullptr;
}

void
HostShowWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostShowWindow");
	if (window == nullptr)
		return;
	SDL_Window* focused = Sdl().SDL_GetKeyboardFocus();
	Sdl().SDL_ShowWindow(window->fSdl);
	// Without a window manager SDL hands the keyboard to every window it
	// shows (its own notion of the focus follows later, from the host's
	// events); a tooltip gives it straight back.
	if (window->fStyle == HOST_WINDOW_TOOLTIP && focused != nullptr)
		Sdl().SDL_SetWindowInputFocus(focused);
}

void
HostSetWindowModal(HostWindow* window, bool modal)
{
	HOST_WINDOW_THREAD_ONLY("HostSetWindowModal");
	if (window != nullptr)
		HostX11SetModal(window->fSdl, modal);
}

void
HostHideWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostHideWindow");
	if (window != nullptr)
		Sdl().SDL_HideWindow(window->fSdl);
}

bool
HostWindowVisible(const HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowVisible");
	return window != nullptr && (Sdl().SDL_GetWindowFlags(window->fSdl) & SDL_WINDOW_SHOWN) != 0;
}

void
HostFocusWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostFocusWindow");
	if (window == nullptr)
		return;
	Sdl().SDL_RaiseWindow(window->fSdl);
	// A window manager gives a raised window the keyboard; without one, a
	// window closed above this one left the keyboard to nobody.
	if (HostX11WithoutManager(window->fSdl))
		Sdl().SDL_SetWindowInputFocus(window->fSdl);
}

bool
HostWindowHasFocus(const HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowHasFocus");
	return window != nullptr
		&& (Sdl().SDL_GetWindowFlags(window->fSdl) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void
HostEnableWindow(HostWindow* window, bool enabled)
{
	HOST_WINDOW_THREAD_ONLY("HostEnableWindow");
	if (window != nullptr)
		window->fEnabled = enabled;
}

bool
HostWindowEnabled(const HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowEnabled");
	return window != nullptr && window->fEnabled;
}

void
HostSetWindowTitle(HostWindow* window, const char* title)
{
	HOST_WINDOW_THREAD_ONLY("HostSetWindowTitle");
	if (window == nullptr)
		return;
	Sdl().SDL_SetWindowTitle(window->fSdl, title != nullptr ? title : "");
	HostX11SetTitle(window->fSdl, title != nullptr ? title : "");
}

void
HostWindowFrame(const HostWindow* window, int* left, int* top, int* right, int* bottom)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowFrame");
	int l = 0;
	int t = 0;
	int r = 0;
	int b = 0;
	if (window != nullptr
		&& Sdl().SDL_GetWindowBordersSize(window->fSdl, &t, &l, &b, &r) != 0)
		l = t = r = b = 0;	// the driver cannot tell
	if (left != nullptr)
		*left = l;
	if (top != nullptr)
		*top = t;
	if (right != nullptr)
		*right = r;
	if (bottom != nullptr)
		*bottom = b;
}

// SDL places the client area; the toolkit places the outer frame.
void
HostMoveWindow(HostWindow* window, int x, int y)
{
	HOST_WINDOW_THREAD_ONLY("HostMoveWindow");
	if (window == nullptr)
		return;
	int left = 0;
	int top = 0;
	HostWindowFrame(window, &left, &top, nullptr, nullptr);
	Sdl().SDL_SetWindowPosition(window->fSdl, x + left, y + top);
}

void
HostWindowPosition(const HostWindow* window, int* x, int* y)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowPosition");
	int clientX = 0;
	int clientY = 0;
	int left = 0;
	int top = 0;
	if (window != nullptr) {
		Sdl().SDL_GetWindowPosition(window->fSdl, &clientX, &clientY);
		HostWindowFrame(window, &left, &top, nullptr, nullptr);
	}
	if (x != nullptr)
		*x = clientX - left;
	if (y != nullptr)
		*y = clientY - top;
}

void
HostResizeWindow(HostWindow* window, int width, int height)
{
	HOST_WINDOW_THREAD_ONLY("HostResizeWindow");
	if (window == nullptr)
		return;
	Sdl().SDL_SetWindowSize(window->fSdl, width > 0 ? width : 1, height > 0 ? height : 1);
	std::lock_guard<std::mutex> lock(window->fStoreLock);
	SyncStoreToClient(window);
}

void
HostWindowClientSize(const HostWindow* window, int* width, int* height)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowClientSize");
	int w = 0;
	int h = 0;
	if (window != nullptr)
		Sdl().SDL_GetWindowSize(window->fSdl, &w, &h);
	if (width != nullptr)
		*width = w;
	if (height != nullptr)
		*height = h;
}

void
HostSetWindowSizeLimits(HostWindow* window, int minWidth, int minHeight,
	int maxWidth, int maxHeight)
{
	HOST_WINDOW_THREAD_ONLY("HostSetWindowSizeLimits");
	if (window == nullptr)
		return;
	minWidth = minWidth > 0 ? minWidth : 1;
	minHeight = minHeight > 0 ? minHeight : 1;
	maxWidth = maxWidth > minWidth ? maxWidth : minWidth;
	maxHeight = maxHeight > minHeight ? maxHeight : minHeight;
	// SDL refuses a minimum above the current maximum and the reverse, so the
	// minimum steps out of the way first.
	Sdl().SDL_SetWindowMinimumSize(window->fSdl, 1, 1);
	Sdl().SDL_SetWindowMaximumSize(window->fSdl, maxWidth, maxHeight);
	Sdl().SDL_SetWindowMinimumSize(window->fSdl, minWidth, minHeight);
}

void
HostInvalidateWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostInvalidateWindow");
	if (window == nullptr)
		return;
	SDL_Event expose{};
	expose.type = SDL_WINDOWEVENT;
	expose.window.event = SDL_WINDOWEVENT_EXPOSED;
	expose.window.windowID = window->fId;
	Sdl().SDL_PushEvent(&expose);
}

// The part of clip inside the store and the placed source, as a half-open
// rectangle; false when nothing is left. The caller holds fStoreLock.
static bool
ClippedArea(const HostWindow* window, const host_rect& clip, int x, int y, int width,
	int height, SDL_Rect* area)
{
	int64_t left = clip.left > x ? clip.left : x;
	int64_t top = clip.top > y ? clip.top : y;
	int64_t right = int64_t(clip.right) + 1;
	int64_t bottom = int64_t(clip.bottom) + 1;
	if (right > int64_t(x) + width)
		right = int64_t(x) + width;
	if (bottom > int64_t(y) + height)
		bottom = int64_t(y) + height;
	if (left < 0)
		left = 0;
	if (top < 0)
		top = 0;
	if (right > window->fStoreWidth)
		right = window->fStoreWidth;
	if (bottom > window->fStoreHeight)
		bottom = window->fStoreHeight;
	if (left >= right || top >= bottom)
		return false;
	area->x = int(left);
	area->y = int(top);
	area->w = int(right - left);
	area->h = int(bottom - top);
	return true;
}

// Copies the changed rectangles of the store to the window's surface, under
// fStoreLock. Without
// a surface (no framebuffer for this driver) only the store changes.
static void
Present(HostWindow* window, const std::vector<SDL_Rect>& changed)
{
	if (changed.empty() || window->fStoreWidth == 0 || window->fStoreHeight == 0)
		return;
	SDL_Surface* target = Sdl().SDL_GetWindowSurface(window->fSdl);
	if (target == nullptr)
		return;
	SDL_Surface* source = Sdl().SDL_CreateRGBSurfaceWithFormatFrom(window->fStore.data(),
		window->fStoreWidth, window->fStoreHeight, 32, window->fStoreWidth * 4,
		SDL_PIXELFORMAT_ARGB8888);
	if (source == nullptr)
		return;
	Sdl().SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
	for (const SDL_Rect& rect : changed) {
		SDL_Rect from = rect;
		SDL_Rect to = rect;
		Sdl().SDL_UpperBlit(source, &from, target, &to);
	}
	Sdl().SDL_FreeSurface(source);
	Sdl().SDL_UpdateWindowSurfaceRects(window->fSdl, changed.data(), int(changed.size()));
}

void
HostBlitToWindow(HostWindow* window, const uint8_t* pixels, int width, int height,
	int rowBytes, int x, int y, const host_rect* clip, int clipCount)
{
	HOST_WINDOW_THREAD_ONLY("HostBlitToWindow");
	if (window == nullptr || pixels == nullptr || width <= 0 || height <= 0
		|| clip == nullptr || clipCount <= 0)
		return;
	std::lock_guard<std::mutex> lock(window->fStoreLock);
	SyncStoreToClient(window);
	std::vector<SDL_Rect> changed;
	for (int i = 0; i < clipCount; i++) {
		SDL_Rect area;
		if (!ClippedArea(window, clip[i], x, y, width, height, &area))
			continue;
		for (int row = area.y; row < area.y + area.h; row++) {
			const uint8_t* from = pixels + ptrdiff_t(row - y) * rowBytes
				+ ptrdiff_t(area.x - x) * 4;
			uint32_t* to = &window->fStore[size_t(row) * size_t(window->fStoreWidth)
				+ size_t(area.x)];
			memcpy(to, from, size_t(area.w) * 4);
		}
		changed.push_back(area);
	}
	Present(window, changed);
}

uint32_t
HostWindowPixel(const HostWindow* window, int x, int y)
{
	if (window == nullptr)
		return 0;
	std::lock_guard<std::mutex> lock(window->fStoreLock);
	if (x < 0 || y < 0 || x >= window->fStoreWidth || y >= window->fStoreHeight)
		return 0;
	return window->fStore[size_t(y) * size_t(window->fStoreWidth) + size_t(x)];
}

static Uint32
TimerTick(Uint32 interval, void* param)
{
	std::lock_guard<std::mutex> lock(sTimerLock);
	auto found = sTimers.find(reinterpret_cast<uintptr_t>(param));
	if (found == sTimers.end())
		return 0;	// stopped while this tick was on its way
	TimerRecord& record = found->second;
	Uint32 now = Sdl().SDL_GetTicks();
	if (!record.pending || now - record.pendingSince >= kPendingLimitMs) {
		SDL_Event tick{};
		tick.type = sTimerEventType;
		tick.user.windowID = record.windowId;
		tick.user.code = record.id;
		tick.user.data1 = param;
		record.pending = Sdl().SDL_PushEvent(&tick) == 1;
		record.pendingSince = now;
	}
	return interval;
}

// The plain user event is the queue's wake-up (HostPostWake); ticks get a
// type of their own.
static bool
RegisterTimerEvent()
{
	if (sTimerEventType != 0)
		return true;
	Uint32 type = Sdl().SDL_RegisterEvents(1);
	if (type == Uint32(SDL_USEREVENT))
		type = Sdl().SDL_RegisterEvents(1);
	if (type == Uint32(-1))
		return false;
	sTimerEventType = type;
	return true;
}

bool
HostStartTimer(HostWindow* window, int id, int milliseconds)
{
	HOST_WINDOW_THREAD_ONLY("HostStartTimer");
	if (window == nullptr || !RegisterTimerEvent())
		return false;
	HostStopTimer(window, id);	// the same id again restarts the timer
	uintptr_t serial;
	{
		std::lock_guard<std::mutex> lock(sTimerLock);
		serial = sNextSerial++;
		TimerRecord& record = sTimers[serial];
		record.window = window;
		record.windowId = window->fId;
		record.id = id;
	}
	Uint32 interval = milliseconds > 0 ? Uint32(milliseconds) : 1;
	SDL_TimerID timer = Sdl().SDL_AddTimer(interval, TimerTick, reinterpret_cast<void*>(serial));
	std::lock_guard<std::mutex> lock(sTimerLock);
	if (timer == 0) {
		sTimers.erase(serial);
		return false;
	}
	sTimers[serial].sdlTimer = timer;
	return true;
}

void
HostStopTimer(HostWindow* window, int id)
{
	HOST_WINDOW_THREAD_ONLY("HostStopTimer");
	if (window == nullptr)
		return;
	SDL_TimerID stopped = 0;
	{
		std::lock_guard<std::mutex> lock(sTimerLock);
		for (auto it = sTimers.begin(); it != sTimers.end(); ++it) {
			if (it->second.window == window && it->second.id == id) {
				stopped = it->second.sdlTimer;
				sTimers.erase(it);
				break;
			}
		}
	}
	if (stopped != 0)
		Sdl().SDL_RemoveTimer(stopped);
}

void
HostCaptureMouse(HostWindow* window, bool capture)
{
	HOST_WINDOW_THREAD_ONLY("HostCaptureMouse");
	if (window == nullptr)
		return;
	if (capture) {
		// SDL captures for the window with the keyboard focus; any other
		// window keeps the grab of the press, which serves it the same way.
		if (Sdl().SDL_GetKeyboardFocus() != window->fSdl)
			return;
		if (Sdl().SDL_CaptureMouse(SDL_TRUE) == 0)
			sCaptureWindow = window;
	} else if (sCaptureWindow == window || sCaptureWindow == nullptr) {
		Sdl().SDL_CaptureMouse(SDL_FALSE);
		sCaptureWindow = nullptr;
	}
}

void
HostSetClipboardText(const char* text)
{
	HOST_WINDOW_THREAD_ONLY("HostSetClipboardText");
	if (!HostStartVideo())
		return;
	Sdl().SDL_SetClipboardText(text != nullptr ? text : "");
	// The clipboard holds one thing: new text replaces an image.
	sHasClipboardImage = false;
	sClipboardImage.clear();
}

bool
HostClipboardHasText()
{
	HOST_WINDOW_THREAD_ONLY("HostClipboardHasText");
	return HostStartVideo() && Sdl().SDL_HasClipboardText() == SDL_TRUE;
}

std::string
HostClipboardText()
{
	HOST_WINDOW_THREAD_ONLY("HostClipboardText");
	if (!HostStartVideo())
		return std::string();
	char* text = Sdl().SDL_GetClipboardText();
	if (text == nullptr)
		return std::string();
	std::string result(text);
	Sdl().SDL_free(text);
	return result;
}

void
HostSetClipboardImage(const uint8_t* bytes, size_t count)
{
	HOST_WINDOW_THREAD_ONLY("HostSetClipboardImage");
	if (bytes == nullptr || count == 0) {
		sHasClipboardImage = false;
		sClipboardImage.clear();
		return;
	}
	sClipboardImage.assign(reinterpret_cast<const char*>(bytes), count);
	sHasClipboardImage = true;
	// An image replaces the text, so a later paste does not bring back older text.
	if (HostStartVideo() && Sdl().SDL_HasClipboardText() == SDL_TRUE)
		Sdl().SDL_SetClipboardText("");
}

bool
HostClipboardImage(std::string* bytes)
{
	if (!sHasClipboardImage)
		return false;
	if (bytes != nullptr)
		*bytes = sClipboardImage;
	return true;
}

static int
ModifiersOf(Uint16 mod)
{
	int modifiers = 0;
	if ((mod & KMOD_SHIFT) != 0)
		modifiers |= 1;
	if ((mod & KMOD_CTRL) != 0)
		modifiers |= 2;
	if ((mod & KMOD_ALT) != 0)
		modifiers |= 4;
	return modifiers;
}

static int
HeldModifiers()
{
	return ModifiersOf(Uint16(Sdl().SDL_GetModState()));
}

static int
VirtualKeyOf(SDL_Keycode sym)
{
	if (sym >= SDLK_0 && sym <= SDLK_9)
		return HOST_VK_0 + int(sym - SDLK_0);
	if (sym >= SDLK_a && sym <= SDLK_z)
		return HOST_VK_A + int(sym - SDLK_a);
	if (sym >= SDLK_F1 && sym <= SDLK_F12)
		return HOST_VK_F1 + int(sym - SDLK_F1);
	switch (sym) {
		case SDLK_RETURN: return HOST_VK_RETURN;
		case SDLK_KP_ENTER: return HOST_VK_RETURN;
		case SDLK_ESCAPE: return HOST_VK_ESCAPE;
		case SDLK_TAB: return HOST_VK_TAB;
		case SDLK_BACKSPACE: return HOST_VK_BACK;
		case SDLK_DELETE: return HOST_VK_DELETE;
		case SDLK_HOME: return HOST_VK_HOME;
		case SDLK_END: return HOST_VK_END;
		case SDLK_PAGEUP: return HOST_VK_PRIOR;
		case SDLK_PAGEDOWN: return HOST_VK_NEXT;
		case SDLK_LEFT: return HOST_VK_LEFT;
		case SDLK_UP: return HOST_VK_UP;
		case SDLK_RIGHT: return HOST_VK_RIGHT;
		case SDLK_DOWN: return HOST_VK_DOWN;
		case SDLK_SPACE: return HOST_VK_SPACE;
		case SDLK_LEFTBRACKET: return HOST_VK_OEM_4;
		case SDLK_RIGHTBRACKET: return HOST_VK_OEM_6;
		default: return 0;
	}
}

// The character a key types by itself, as the classic desktop does: the
// editing keys, and the control characters of Ctrl with a letter or a
// bracket. 0 when the key's characters come as text input, or none.
static int
KeyCharacterOf(int virtualKey, int modifiers)
{
	switch (virtualKey) {
		case HOST_VK_RETURN: return 13;
		case HOST_VK_ESCAPE: return 27;
		case HOST_VK_TAB: return 9;
		case HOST_VK_BACK: return 8;
		default: break;
	}
	if ((modifiers & 2) == 0)
		return 0;
	if (virtualKey >= HOST_VK_A && virtualKey <= HOST_VK_A + 25)
		return virtualKey - HOST_VK_A + 1;
	if (virtualKey == HOST_VK_OEM_4)
		return 27;
	if (virtualKey == HOST_VK_OEM_6)
		return 29;
	return 0;
}

// The next code point of UTF-8 text; a malformed sequence yields -1 and
// moves on by one byte.
static int
NextCodePoint(const unsigned char*& text)
{
	unsigned char lead = *text++;
	if (lead < 0x80)
		return lead;
	int extra;
	int code;
	int least;
	if ((lead & 0xE0) == 0xC0) {
		extra = 1;
		code = lead & 0x1F;
		least = 0x80;
	} else if ((lead & 0xF0) == 0xE0) {
		extra = 2;
		code = lead & 0x0F;
		least = 0x800;
	} else if ((lead & 0xF8) == 0xF0) {
		extra = 3;
		code = lead & 0x07;
		least = 0x10000;
	} else
		return -1;
	for (int i = 0; i < extra; i++) {
		if ((text[i] & 0xC0) != 0x80)
			return -1;
		code = code << 6 | (text[i] & 0x3F);
	}
	if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
		return -1;
	text += extra;
	return code;
}

// Adds one event when there is room; answers the new count.
static int
Add(host_window_event* decoded, int count, int capacity, const host_window_event& event)
{
	if (count >= capacity)
		return count;
	decoded[count] = event;
	return count + 1;
}

static host_window_event
EventOf(HostWindow* window, host_window_event_kind kind)
{
	host_window_event event;
	event.kind = kind;
	event.window = window;
	return event;
}

static int
DecodeWindowChange(const SDL_WindowEvent& change, host_window_event* decoded, int capacity)
{
	HostWindow* window = WindowFromId(change.windowID);
	if (window == nullptr)
		return 0;
	host_window_event event = EventOf(window, HOST_WE_NONE);
	switch (change.event) {
		case SDL_WINDOWEVENT_CLOSE:
			// A window that a modal window holds disabled cannot be closed,
			// or the loop would run on with its owner gone.
			if (!window->fEnabled)
				return 0;
			event.kind = HOST_WE_CLOSE;
			break;
		case SDL_WINDOWEVENT_SIZE_CHANGED:
			// SDL also reports RESIZED for changes made outside; SIZE_CHANGED
			// comes for every change, so it alone is passed on.
			event.kind = HOST_WE_RESIZED;
			event.width = change.data1;
			event.height = change.data2;
			break;
		case SDL_WINDOWEVENT_MINIMIZED:
			event.kind = HOST_WE_RESIZED;
			break;
		case SDL_WINDOWEVENT_RESTORED:
			// Coming back from the taskbar changes no size in SDL's eyes, but
			// the window reported 0 x 0 when it went there.
			event.kind = HOST_WE_RESIZED;
			Sdl().SDL_GetWindowSize(window->fSdl, &event.width, &event.height);
			break;
		case SDL_WINDOWEVENT_EXPOSED:
			event.kind = HOST_WE_EXPOSED;
			break;
		case SDL_WINDOWEVENT_FOCUS_GAINED:
			event.kind = HOST_WE_ACTIVATED;
			break;
		case SDL_WINDOWEVENT_FOCUS_LOST:
			event.kind = HOST_WE_DEACTIVATED;
			break;
		case SDL_WINDOWEVENT_LEAVE:
			if (!window->fEnabled)
				return 0;
			event.kind = HOST_WE_POINTER_LEFT;
			break;
		default:
			return 0;
	}
	return Add(decoded, 0, capacity, event);
}

static int
ButtonOf(Uint8 sdlButton)
{
	switch (sdlButton) {
		case SDL_BUTTON_LEFT: return 1;
		case SDL_BUTTON_RIGHT: return 2;
		case SDL_BUTTON_MIDDLE: return 4;
		default: return 0;
	}
}

// An enabled window of ours, or null: input of disabled windows is dropped.
static HostWindow*
InputWindow(Uint32 id)
{
	HostWindow* window = WindowFromId(id);
	return window != nullptr && window->fEnabled ? window : nullptr;
}

static int
DecodeButton(const SDL_MouseButtonEvent& press, host_window_event* decoded, int capacity)
{
	HostWindow* window = InputWindow(press.windowID);
	int button = ButtonOf(press.button);
	bool down = press.type == SDL_MOUSEBUTTONDOWN;
	int x = press.x;
	int y = press.y;
	if (!down && sPressedWindow != nullptr && window != sPressedWindow) {
		// SDL gives a release outside a window it does not capture for (it
		// captures for the window with the keyboard focus only) to no window or
		// another one; it belongs to the window pressed, where it ends a drag.
		window = sPressedWindow->fEnabled ? sPressedWindow : nullptr;
		int left = 0;
		int top = 0;
		Sdl().SDL_GetGlobalMouseState(&x, &y);
		Sdl().SDL_GetWindowPosition(sPressedWindow->fSdl, &left, &top);
		x -= left;
		y -= top;
	}
	if (button != 0 && down) {
		if (sButtonsHeld == 0 || window != nullptr)
			sPressedWindow = window;
		sButtonsHeld |= 1 << button;
	} else if (button != 0) {
		sButtonsHeld &= ~(1 << button);
		if (sButtonsHeld == 0)
			sPressedWindow = nullptr;
	}
	if (window == nullptr || button == 0)
		return 0;
	// A double click is an ordinary press: the toolkit times clicks itself.
	host_window_event event = EventOf(window, down ? HOST_WE_BUTTON_DOWN : HOST_WE_BUTTON_UP);
	event.x = x;
	event.y = y;
	event.button = button;
	event.modifiers = HeldModifiers();
	if (press.type == SDL_MOUSEBUTTONDOWN)
		event.pressure = HostPenPressure();
	return Add(decoded, 0, capacity, event);
}

static int
DecodeWheel(const SDL_MouseWheelEvent& wheel, host_window_event* decoded, int capacity)
{
	HostWindow* window = InputWindow(wheel.windowID);
	if (window == nullptr)
		return 0;
	float notches = wheel.preciseY != 0.0f ? wheel.preciseY : float(wheel.y);
	if (notches == 0.0f)
		return 0;	// sideways only: the toolkit's wheel is vertical
	if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
		notches = -notches;
	host_window_event event = EventOf(window, HOST_WE_WHEEL);
#if SDL_VERSION_ATLEAST(2, 26, 0)
	event.x = wheel.mouseX;
	event.y = wheel.mouseY;
#else
	Sdl().SDL_GetMouseState(&event.x, &event.y);
#endif
	event.wheel = notches;
	event.modifiers = HeldModifiers();
	event.pressure = HostPenPressure();
	return Add(decoded, 0, capacity, event);
}

static int
DecodeKey(const SDL_KeyboardEvent& key, host_window_event* decoded, int capacity)
{
	HostWindow* window = InputWindow(key.windowID);
	if (window == nullptr)
		return 0;
	// The event's own modifiers: those held when the key went down.
	host_window_event event = EventOf(window, HOST_WE_KEY_DOWN);
	event.key = VirtualKeyOf(key.keysym.sym);
	event.modifiers = ModifiersOf(key.keysym.mod);
	event.repeat = key.repeat != 0;
	int count = Add(decoded, 0, capacity, event);
	int character = KeyCharacterOf(event.key, event.modifiers);
	if (character != 0) {
		event.kind = HOST_WE_CHARACTER;
		event.key = 0;
		event.character = character;
		count = Add(decoded, count, capacity, event);
	}
	return count;
}

static int
DecodeText(const SDL_TextInputEvent& input, host_window_event* decoded, int capacity)
{
	HostWindow* window = InputWindow(input.windowID);
	if (window == nullptr)
		return 0;
	int modifiers = HeldModifiers();
	// With Ctrl held the key-down already typed the control character.
	if ((modifiers & 2) != 0)
		return 0;
	char text[sizeof(input.text) + 1];
	memcpy(text, input.text, sizeof(input.text));
	text[sizeof(input.text)] = 0;
	const unsigned char* at = reinterpret_cast<const unsigned char*>(text);
	host_window_event event = EventOf(window, HOST_WE_CHARACTER);
	event.modifiers = modifiers;
	int count = 0;
	while (*at != 0) {
		int code = NextCodePoint(at);
		if (code <= 0)
			continue;
		event.character = code;
		count = Add(decoded, count, capacity, event);
	}
	return count;
}

// Where the pointer is, in client coordinates. While the pointer is over
// the window SDL knows it there; during a drag from another program only the
// screen position is current.
static void
DropPosition(const HostWindow* window, int* x, int* y)
{
	if (Sdl().SDL_GetMouseFocus() == window->fSdl) {
		Sdl().SDL_GetMouseState(x, y);
		return;
	}
	int screenX = 0;
	int screenY = 0;
	int clientX = 0;
	int clientY = 0;
	Sdl().SDL_GetGlobalMouseState(&screenX, &screenY);
	Sdl().SDL_GetWindowPosition(window->fSdl, &clientX, &clientY);
	*x = screenX - clientX;
	*y = screenY - clientY;
}

// Answers the dropped path's event and frees SDL's copy of the text in every case.
static int
DecodeDrop(const SDL_DropEvent& drop, host_window_event* decoded, int capacity)
{
	int count = 0;
	HostWindow* window = InputWindow(drop.windowID);
	if (drop.type == SDL_DROPFILE && drop.file != nullptr && window != nullptr) {
		host_window_event event = EventOf(window, HOST_WE_FILE_DROPPED);
		event.path = drop.file;
		DropPosition(window, &event.x, &event.y);
		event.modifiers = HeldModifiers();
		count = Add(decoded, 0, capacity, event);
	}
	if (drop.file != nullptr)
		Sdl().SDL_free(drop.file);
	return count;
}

static int
DecodeTimer(const SDL_UserEvent& tick, host_window_event* decoded, int capacity)
{
	{
		std::lock_guard<std::mutex> lock(sTimerLock);
		auto found = sTimers.find(reinterpret_cast<uintptr_t>(tick.data1));
		if (found == sTimers.end())
			return 0;	// the timer stopped after this tick was queued
		found->second.pending = false;
	}
	HostWindow* window = WindowFromId(tick.windowID);
	if (window == nullptr)
		return 0;
	host_window_event event = EventOf(window, HOST_WE_TIMER);
	event.timerId = tick.code;
	return Add(decoded, 0, capacity, event);
}

int
HostDecodeWindowEvent(const host_event& event, host_window_event* decoded, int capacity)
{
	HOST_WINDOW_THREAD_ONLY("HostDecodeWindowEvent");
	SDL_Event sdl;
	memcpy(&sdl, event.raw, sizeof(sdl));
	if (decoded == nullptr || capacity < 0)
		capacity = 0;
	switch (sdl.type) {
		case SDL_WINDOWEVENT:
			return DecodeWindowChange(sdl.window, decoded, capacity);
		case SDL_MOUSEMOTION: {
			HostWindow* window = InputWindow(sdl.motion.windowID);
			if (window == nullptr)
				return 0;
			host_window_event move = EventOf(window, HOST_WE_POINTER_MOVE);
			move.x = sdl.motion.x;
			move.y = sdl.motion.y;
			move.modifiers = HeldModifiers();
			move.pressure = HostPenPressure();
			return Add(decoded, 0, capacity, move);
		}
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
			return DecodeButton(sdl.button, decoded, capacity);
		case SDL_MOUSEWHEEL:
			return DecodeWheel(sdl.wheel, decoded, capacity);
		case SDL_KEYDOWN:
			return DecodeKey(sdl.key, decoded, capacity);
		case SDL_TEXTINPUT:
			return DecodeText(sdl.text, decoded, capacity);
		case SDL_DROPFILE:
		case SDL_DROPTEXT:
		case SDL_DROPBEGIN:
		case SDL_DROPCOMPLETE:
			return DecodeDrop(sdl.drop, decoded, capacity);
		default:
			break;
	}
	if (sTimerEventType != 0 && sdl.type == sTimerEventType)
		return DecodeTimer(sdl.user, decoded, capacity);
	return 0;
}

bool
HostIsRepaintOrTimerEvent(const host_event& event)
{
	HOST_WINDOW_THREAD_ONLY("HostIsRepaintOrTimerEvent");
	SDL_Event sdl;
	memcpy(&sdl, event.raw, sizeof(sdl));
	if (sdl.type == SDL_WINDOWEVENT)
		return sdl.window.event == SDL_WINDOWEVENT_EXPOSED;
	return sTimerEventType != 0 && sdl.type == sTimerEventType;
}

static const HostWindow* sPressWindow = nullptr;	// of the HostTakeButtonPresses running

static bool
IsButtonPressOfWindow(const host_event& event)
{
	SDL_Event sdl;
	memcpy(&sdl, event.raw, sizeof(sdl));
	if (sdl.type != SDL_MOUSEBUTTONDOWN
			|| (sdl.button.button != SDL_BUTTON_LEFT && sdl.button.button != SDL_BUTTON_RIGHT))
		return false;
	return WindowFromId(sdl.button.windowID) == sPressWindow;
}

bool
HostTakeButtonPresses(HostWindow* window, int* x, int* y)
{
	HOST_WINDOW_THREAD_ONLY("HostTakeButtonPresses");
	if (window == nullptr)
		return false;
	sPressWindow = window;
	bool any = false;
	host_event event;
	while (HostTakeEvent(&event, IsButtonPressOfWindow)) {
		SDL_Event sdl;
		memcpy(&sdl, event.raw, sizeof(sdl));
		if (x != nullptr)
			*x = sdl.button.x;
		if (y != nullptr)
			*y = sdl.button.y;
		any = true;
	}
	sPressWindow = nullptr;
	return any;
}

bool
HostPointerState(const HostWindow* window, int* x, int* y, bool* held)
{
	HOST_WINDOW_THREAD_ONLY("HostPointerState");
	if (window == nullptr || !HostVideoStarted())
		return false;
	int globalX = 0;
	int globalY = 0;
	Uint32 buttons = Sdl().SDL_GetGlobalMouseState(&globalX, &globalY);
	int left = 0;
	int top = 0;
	Sdl().SDL_GetWindowPosition(window->fSdl, &left, &top);
	if (x != nullptr)
		*x = globalX - left;
	if (y != nullptr)
		*y = globalY - top;
	if (held != nullptr)
		*held = (buttons & (SDL_BUTTON(SDL_BUTTON_LEFT) | SDL_BUTTON(SDL_BUTTON_RIGHT))) != 0;
	return true;
}
