#include "platform/host_window.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_threadcheck.h"
#include "platform/host_windowrecord.h"
#include "platform/host_x11hints.h"

// The key under which every SDL window of ours keeps its HostWindow.
static const char* const kWindowDataKey = "host_window";

static bool sTextInputStarted = false;

HostWindow*
HostWindowFromId(Uint32 id)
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
	HostStopWindowTimers(window);
	HostForgetMouseWindow(window);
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
	window->fShown = true;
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
HostKeepWindowAbove(HostWindow* window, HostWindow* below)
{
	HOST_WINDOW_THREAD_ONLY("HostKeepWindowAbove");
	if (window == nullptr)
		return;
	HostWindow* owner = below != nullptr ? below : window->fOwner;
	HostX11SetOwner(window->fSdl, owner != nullptr ? owner->fSdl : nullptr);
}

void
HostHideWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostHideWindow");
	if (window == nullptr)
		return;
	window->fShown = false;
	Sdl().SDL_HideWindow(window->fSdl);
}

bool
HostWindowVisible(const HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostWindowVisible");
	return window != nullptr && (Sdl().SDL_GetWindowFlags(window->fSdl) & SDL_WINDOW_SHOWN) != 0;
}

// SDL would also take a maximised window back to its size, and show again a
// window that the program hid while it was minimised.
void
HostRestoreWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostRestoreWindow");
	if (window == nullptr || !window->fShown)
		return;
	if ((Sdl().SDL_GetWindowFlags(window->fSdl) & SDL_WINDOW_MINIMIZED) != 0)
		Sdl().SDL_RestoreWindow(window->fSdl);
}

void
HostFocusWindow(HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostFocusWindow");
	if (window == nullptr)
		return;
	// SDL raises only a window that is shown, which a minimised one is not.
	HostRestoreWindow(window);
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
