// platform/host_window.h: top-level windows on SDL2, and the window events
// decoded from the host's queue into a form that knows nothing of SDL. The
// toolkit draws into its own pixel buffers; a window only shows them. Keys
// come as virtual-key numbers of the classic desktop kind (HOST_VK_*), so the
// toolkit's key table does not depend on the host. Starting any window
// starts the video system; without a display HostCreateWindow answers null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class HostWindow;
struct host_event;

// How the host frames a window, and what it is to a window manager.
enum host_window_style {
	HOST_WINDOW_NORMAL,		// caption with the usual boxes
	HOST_WINDOW_DIALOG,		// a dialog's caption: no minimise or maximise box
	HOST_WINDOW_TOOL,		// small caption of a tool window: at most a close box
	HOST_WINDOW_BORDERLESS,	// no caption, no frame: a popup
	HOST_WINDOW_TOOLTIP		// no frame, above the others, never takes the keyboard
};

struct host_rect {
	int left = 0;	// edges inclusive
	int top = 0;
	int right = -1;
	int bottom = -1;
};

// Client rectangle in screen coordinates; the window starts hidden. The
// owner (may be null) keeps the window above it. closeBox says whether the
// frame of a dialog or a tool window has a close box.
HostWindow* HostCreateWindow(const char* title, int x, int y, int width, int height,
	host_window_style style, bool resizable, bool closeBox, HostWindow* owner);
void HostDestroyWindow(HostWindow* window);	// nothing for null

// One pointer the toolkit keeps with the window (its QE_Wnd).
void HostSetWindowData(HostWindow* window, void* data);
void* HostWindowData(const HostWindow* window);

// Marks the window modal for the window manager (it then keeps it above its
// owner and the owner from taking the focus); best set before it shows.
void HostSetWindowModal(HostWindow* window, bool modal);
// From now on the window manager keeps the window above that one instead of
// the owner it was created with; null gives it back its creation owner.
void HostKeepWindowAbove(HostWindow* window, HostWindow* below);
void HostShowWindow(HostWindow* window);
void HostHideWindow(HostWindow* window);
bool HostWindowVisible(const HostWindow* window);
// Back from the taskbar where it was, when minimised; other windows stay as they are.
void HostRestoreWindow(HostWindow* window);
// Raises it (restored first when minimised) and gives it the keyboard.
void HostFocusWindow(HostWindow* window);
bool HostWindowHasFocus(const HostWindow* window);
// A disabled window receives no input events (its decoded events are dropped).
void HostEnableWindow(HostWindow* window, bool enabled);
bool HostWindowEnabled(const HostWindow* window);
void HostSetWindowTitle(HostWindow* window, const char* title);

// The frame's thickness around the client area (0 where the host has none).
void HostWindowFrame(const HostWindow* window, int* left, int* top, int* right, int* bottom);
// Outer top-left, screen coordinates.
void HostMoveWindow(HostWindow* window, int x, int y);
void HostWindowPosition(const HostWindow* window, int* x, int* y);
void HostResizeWindow(HostWindow* window, int width, int height);	// the client size
void HostWindowClientSize(const HostWindow* window, int* width, int* height);
// Limits of the client size the user can drag to.
void HostSetWindowSizeLimits(HostWindow* window, int minWidth, int minHeight,
	int maxWidth, int maxHeight);
// Queues an expose event for the whole client area.
void HostInvalidateWindow(HostWindow* window);

// Copies 32-bit pixels 0xAARRGGBB (rows top-down, rowBytes apart; a
// negative rowBytes is allowed) to (x, y) of the client area, changing only
// the pixels inside the clip rectangles, and shows the result.
void HostBlitToWindow(HostWindow* window, const uint8_t* pixels, int width, int height,
	int rowBytes, int x, int y, const host_rect* clip, int clipCount);
// The pixels shown in the client area, for tests: 0xAARRGGBB, 0 outside.
uint32_t HostWindowPixel(const HostWindow* window, int x, int y);

// A repeating timer whose ticks arrive as HOST_WE_TIMER events of the window.
bool HostStartTimer(HostWindow* window, int id, int milliseconds);
void HostStopTimer(HostWindow* window, int id);

// Grabs the pointer for the window while a button is held.
void HostCaptureMouse(HostWindow* window, bool capture);

void HostSetClipboardText(const char* text);
bool HostClipboardHasText();
std::string HostClipboardText();
// A device-independent bitmap (header and rows). The host's clipboard takes
// text only, so the image stays with this process's clipboard.
void HostSetClipboardImage(const uint8_t* bytes, size_t count);
bool HostClipboardImage(std::string* bytes);

// Virtual keys of the decoded key events.
enum {
	HOST_VK_BACK = 0x08,
	HOST_VK_TAB = 0x09,
	HOST_VK_RETURN = 0x0D,
	HOST_VK_ESCAPE = 0x1B,
	HOST_VK_SPACE = 0x20,
	HOST_VK_PRIOR = 0x21,
	HOST_VK_NEXT = 0x22,
	HOST_VK_END = 0x23,
	HOST_VK_HOME = 0x24,
	HOST_VK_LEFT = 0x25,
	HOST_VK_UP = 0x26,
	HOST_VK_RIGHT = 0x27,
	HOST_VK_DOWN = 0x28,
	HOST_VK_DELETE = 0x2E,
	HOST_VK_0 = 0x30,	// digits 0x30..0x39 and letters 0x41..0x5A as their characters
	HOST_VK_A = 0x41,
	HOST_VK_F1 = 0x70,	// F1..F12: 0x70..0x7B
	HOST_VK_F12 = 0x7B,
	HOST_VK_OEM_4 = 0xDB,	// [ and {
	HOST_VK_OEM_6 = 0xDD	// ] and }
};

enum host_window_event_kind {
	HOST_WE_NONE,
	HOST_WE_CLOSE,			// the user asked to close the window
	HOST_WE_RESIZED,		// width, height: the new client size (0 x 0 when minimised)
	HOST_WE_EXPOSED,		// the client area needs painting
	HOST_WE_ACTIVATED,		// the window got the keyboard
	HOST_WE_DEACTIVATED,
	HOST_WE_POINTER_MOVE,	// x, y
	HOST_WE_POINTER_LEFT,	// the pointer left the client area
	HOST_WE_BUTTON_DOWN,	// x, y, button (1 left, 2 right, 4 middle)
	HOST_WE_BUTTON_UP,
	HOST_WE_DISABLED_PRESS,	// a button went down in a disabled window, which takes no input
	HOST_WE_WHEEL,			// x, y, wheel in notches: positive away from the user
	HOST_WE_KEY_DOWN,		// key: a HOST_VK_* number, 0 for keys without one
	// character: a typed character code. A key-down of Return, Escape, Tab
	// or Backspace is followed by one with 13, 27, 9 or 8; with Ctrl held a
	// letter comes as its control character 1..26, [ as 27 and ] as 29, as
	// the classic desktop types them.
	HOST_WE_CHARACTER,
	HOST_WE_FILE_DROPPED,	// path, x, y: one event a file
	HOST_WE_TIMER			// timerId
};

struct host_window_event {
	host_window_event_kind kind = HOST_WE_NONE;
	HostWindow* window = nullptr;
	int x = 0;				// client coordinates
	int y = 0;
	int button = 0;
	int modifiers = 0;		// held at the event: 1 Shift, 2 Ctrl, 4 Alt
	float wheel = 0.0f;
	float pressure = 0.0f;	// 0..1 when the host reports pen pressure
	int key = 0;
	bool repeat = false;	// a key-down the host repeats while the key is held
	int character = 0;
	int width = 0;
	int height = 0;
	int timerId = 0;
	std::string path;
};

// Decodes one event of the queue into at most capacity window events, in the
// order the window is to see them (a key-down and the character it types, or
// every character of a text input). Answers the count: 0 for events that
// belong to no window of ours, that windows ignore, or of a disabled window but
// for its presses (HOST_WE_DISABLED_PRESS).
int HostDecodeWindowEvent(const host_event& event, host_window_event* decoded, int capacity);
// True for the queued events that only repaint a window (an expose) or tick
// one of its timers: what may be served while a long operation holds back
// the user's input.
bool HostIsRepaintOrTimerEvent(const host_event& event);

// Takes the queued presses of the left or right button in the window (every
// other event stays queued in its order); true when there was one, with the
// client position of the last in x and y.
bool HostTakeButtonPresses(HostWindow* window, int* x, int* y);
// The pointer's position in the window's client coordinates and whether the
// left or right button is held now; false when the pointer cannot be read.
bool HostPointerState(const HostWindow* window, int* x, int* y, bool* held);
// Whether a move of the pointer in the window waits in the queue; it stays
// there. What the window receives from the host is pumped in first.
bool HostPointerMoveQueued(const HostWindow* window);
