// platform/host_windowevents.cpp: the host's window events decoded into
// host_window_events, and the queued presses taken early.
#include "platform/host_window.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/host_events.h"
#include "platform/host_sdl.h"
#include "platform/host_tablet.h"
#include "platform/host_threadcheck.h"
#include "platform/host_windowrecord.h"
#include "platform/host_x11hints.h"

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

// The modifier bit of a key that is one, for the keys of ModifiersOf.
static Uint16
ModifierOfKey(SDL_Keycode sym)
{
	switch (sym) {
		case SDLK_LSHIFT: return KMOD_LSHIFT;
		case SDLK_RSHIFT: return KMOD_RSHIFT;
		case SDLK_LCTRL: return KMOD_LCTRL;
		case SDLK_RCTRL: return KMOD_RCTRL;
		case SDLK_LALT: return KMOD_LALT;
		case SDLK_RALT: return KMOD_RALT;
		default: return 0;
	}
}

// The modifiers held when the event being decoded came. SDL's own state is
// the one after every event it has read from the system, so while a key's
// event still waits behind this one (a busy program, a user quick with the
// key) it is the state that key's event found: its modifiers without the
// change the key itself made.
static int
HeldModifiers()
{
	SDL_Event key;
	if (Sdl().SDL_PeepEvents(&key, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYUP) == 1) {
		Uint16 changed = key.key.repeat != 0 ? 0 : ModifierOfKey(key.key.keysym.sym);
		return ModifiersOf(Uint16(key.key.keysym.mod ^ changed));
	}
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
	HostWindow* window = HostWindowFromId(change.windowID);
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
	HostWindow* window = HostWindowFromId(id);
	return window != nullptr && window->fEnabled ? window : nullptr;
}

// A window manager gives a clicked window the keyboard; without one the
// keyboard stays where it was (the last window shown), so the program moves
// it itself. A tooltip never takes it.
static void
TakeKeyboardOnPress(HostWindow* window)
{
	if (window->fStyle == HOST_WINDOW_TOOLTIP)
		return;
	if ((Sdl().SDL_GetWindowFlags(window->fSdl) & SDL_WINDOW_INPUT_FOCUS) != 0)
		return;
	if (HostX11WithoutManager(window->fSdl))
		Sdl().SDL_SetWindowInputFocus(window->fSdl);
}

// A window that takes no input is still told that it was pressed, without
// the place or the button: whatever holds it may answer the user, who would
// otherwise type into a window that takes no keys.
static int
DecodeDisabledPress(Uint32 id, host_window_event* decoded, int capacity)
{
	HostWindow* window = HostWindowFromId(id);
	if (window == nullptr)
		return 0;
	return Add(decoded, 0, capacity, EventOf(window, HOST_WE_DISABLED_PRESS));
}

static int
DecodeButton(const SDL_MouseButtonEvent& press, host_window_event* decoded, int capacity)
{
	HostWindow* window = InputWindow(press.windowID);
	int button = ButtonOf(press.button);
	bool down = press.type == SDL_MOUSEBUTTONDOWN;
	int x = press.x;
	int y = press.y;
	HostWindow* pressed = HostPressedWindow();
	if (!down && pressed != nullptr && window != pressed) {
		// SDL gives a release outside a window it does not capture for (it
		// captures for the window with the keyboard focus only) to no window or
		// another one; it belongs to the window pressed, where it ends a drag.
		window = pressed->fEnabled ? pressed : nullptr;
		int left = 0;
		int top = 0;
		Sdl().SDL_GetGlobalMouseState(&x, &y);
		Sdl().SDL_GetWindowPosition(pressed->fSdl, &left, &top);
		x -= left;
		y -= top;
	}
	HostNoteButton(window, button, down);
	if (button == 0)
		return 0;
	if (window == nullptr)
		return down ? DecodeDisabledPress(press.windowID, decoded, capacity) : 0;
	if (down)
		TakeKeyboardOnPress(window);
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
	if (!HostTakeTimerTick(tick.data1))
		return 0;	// the timer stopped after this tick was queued
	HostWindow* window = HostWindowFromId(tick.windowID);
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
	if (HostIsTimerTick(sdl.type))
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
	return HostIsTimerTick(sdl.type);
}

bool
HostPointerMoveQueued(const HostWindow* window)
{
	HOST_WINDOW_THREAD_ONLY("HostPointerMoveQueued");
	if (window == nullptr || !HostVideoStarted())
		return false;
	Sdl().SDL_PumpEvents();
	int count = Sdl().SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
	if (count <= 0)
		return false;
	std::vector<SDL_Event> moves(static_cast<size_t>(count));
	count = Sdl().SDL_PeepEvents(moves.data(), count, SDL_PEEKEVENT, SDL_MOUSEMOTION,
		SDL_MOUSEMOTION);
	for (int i = 0; i < count; i++) {
		if (HostWindowFromId(moves[size_t(i)].motion.windowID) == window)
			return true;
	}
	return false;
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
	return HostWindowFromId(sdl.button.windowID) == sPressWindow;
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
