#include "platform/host_x11hints.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/host_sdl.h"
#include "platform/host_xlib.h"

namespace {

// The Motif hints that window managers still read for a frame's functions
// and decorations: five longs, flags first.
struct MotifHints {
	long flags = 0;
	long functions = 0;
	long decorations = 0;
	long inputMode = 0;
	long status = 0;
};

}	// namespace

static const long kMotifFunctionsFlag = 1L << 0;
static const long kMotifDecorationsFlag = 1L << 1;
static const long kMotifFunctionResize = 1L << 1;
static const long kMotifFunctionMove = 1L << 2;
static const long kMotifFunctionClose = 1L << 5;
static const long kMotifDecorBorder = 1L << 1;
static const long kMotifDecorResizeHandles = 1L << 2;
static const long kMotifDecorTitle = 1L << 3;
static const long kMotifDecorMenu = 1L << 4;
static const int kMotifHintLongs = 5;

// _NET_WM_STATE requests of the client message.
static const long kStateRemove = 0;
static const long kStateAdd = 1;
static const long kSourceApplication = 1;

static bool
X11WindowOf(SDL_Window* window, Display** display, Window* xwindow)
{
	if (window == nullptr)
		return false;
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (Sdl().SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11
			|| !HostXlibReady())
		return false;
	*display = info.info.x11.display;
	*xwindow = info.info.x11.window;
	return *display != nullptr && *xwindow != 0;
}

// The title's Latin-1 bytes; false when it is no valid UTF-8 or holds a
// character beyond Latin-1.
static bool
Latin1Of(const char* utf8, std::string* latin1)
{
	const unsigned char* at = reinterpret_cast<const unsigned char*>(utf8);
	for (; *at != 0; at++) {
		if (*at < 0x80) {
			latin1->push_back(char(*at));
		} else if ((*at == 0xC2 || *at == 0xC3) && (at[1] & 0xC0) == 0x80) {
			latin1->push_back(char((*at & 0x03) << 6 | (at[1] & 0x3F)));
			at++;
		} else {
			return false;
		}
	}
	return true;
}

void
HostX11SetTitle(SDL_Window* window, const char* title)
{
	Display* display = nullptr;
	Window xwindow = 0;
	if (title == nullptr || !X11WindowOf(window, &display, &xwindow))
		return;
	std::string bytes;
	Atom type = XA_STRING;
	if (!Latin1Of(title, &bytes)) {
		bytes = title;
		type = Xlib().XInternAtom(display, "UTF8_STRING", False);
	}
	Xlib().XChangeProperty(display, xwindow, XA_WM_NAME, type, 8, PropModeReplace,
		reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
	Xlib().XFlush(display);
}

static const char*
WindowTypeOf(host_window_style style)
{
	switch (style) {
		case HOST_WINDOW_DIALOG: return "_NET_WM_WINDOW_TYPE_DIALOG";
		case HOST_WINDOW_TOOL: return "_NET_WM_WINDOW_TYPE_UTILITY";
		case HOST_WINDOW_BORDERLESS: return "_NET_WM_WINDOW_TYPE_POPUP_MENU";
		default: return nullptr;	// SDL's normal type stays
	}
}

static void
SetWindowType(Display* display, Window xwindow, host_window_style style)
{
	const char* name = WindowTypeOf(style);
	if (name == nullptr)
		return;
	Atom type = Xlib().XInternAtom(display, name, False);
	Atom property = Xlib().XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
	Xlib().XChangeProperty(display, xwindow, property, XA_ATOM, 32, PropModeReplace,
		reinterpret_cast<unsigned char*>(&type), 1);
}

// Dialogs and tool windows move and close (a tool window without its close
// box only moves); the resizable ones also resize. Neither minimises or
// maximises by itself. Other windows keep what SDL gave them.
static void
SetFrameFunctions(Display* display, Window xwindow, host_window_style style, bool resizable,
	bool closeBox)
{
	if (style != HOST_WINDOW_DIALOG && style != HOST_WINDOW_TOOL)
		return;
	MotifHints hints;
	hints.flags = kMotifFunctionsFlag | kMotifDecorationsFlag;
	hints.functions = kMotifFunctionMove;
	hints.decorations = kMotifDecorBorder | kMotifDecorTitle | kMotifDecorMenu;
	if (closeBox)
		hints.functions |= kMotifFunctionClose;
	if (resizable) {
		hints.functions |= kMotifFunctionResize;
		hints.decorations |= kMotifDecorResizeHandles;
	}
	Atom motif = Xlib().XInternAtom(display, "_MOTIF_WM_HINTS", False);
	Xlib().XChangeProperty(display, xwindow, motif, motif, 32, PropModeReplace,
		reinterpret_cast<unsigned char*>(&hints), kMotifHintLongs);
}

// A null owner, or one on another display, leaves the window belonging to none.
static void
SetTransientFor(Display* display, Window xwindow, SDL_Window* owner)
{
	Display* ownerDisplay = nullptr;
	Window ownerWindow = 0;
	if (X11WindowOf(owner, &ownerDisplay, &ownerWindow) && ownerDisplay == display)
		Xlib().XSetTransientForHint(display, xwindow, ownerWindow);
	else
		Xlib().XDeleteProperty(display, xwindow, XA_WM_TRANSIENT_FOR);
}

void
HostX11DescribeWindow(SDL_Window* window, host_window_style style, bool resizable,
	bool closeBox, SDL_Window* owner)
{
	Display* display = nullptr;
	Window xwindow = 0;
	if (!X11WindowOf(window, &display, &xwindow))
		return;
	SetWindowType(display, xwindow, style);
	SetFrameFunctions(display, xwindow, style, resizable, closeBox);
	if (owner != nullptr)
		SetTransientFor(display, xwindow, owner);
	Xlib().XFlush(display);
}

void
HostX11SetOwner(SDL_Window* window, SDL_Window* owner)
{
	Display* display = nullptr;
	Window xwindow = 0;
	if (!X11WindowOf(window, &display, &xwindow))
		return;
	SetTransientFor(display, xwindow, owner);
	Xlib().XFlush(display);
}

// The window that the property of that window names, or 0: none, not one
// window, or no window at all (BadWindow, which the program's error handler
// passes over).
static Window
NamedWindow(Display* display, Window window, Atom property)
{
	Atom type = None;
	int format = 0;
	unsigned long count = 0;
	unsigned long after = 0;
	unsigned char* data = nullptr;
	Window named = 0;
	if (Xlib().XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type,
			&format, &count, &after, &data) == Success && type == XA_WINDOW && format == 32
			&& count == 1 && data != nullptr)
		named = Window(*reinterpret_cast<const long*>(data));
	if (data != nullptr)
		Xlib().XFree(data);
	return named;
}

// A manager that follows the desktop's window-manager conventions names its
// check window on the root window, and the check window names itself. The
// root's property outlives a manager that ended, naming a window that is
// gone or, once the server gave the number out again, another one. Asked
// anew each time, so that a manager that ends or starts meanwhile counts.
bool
HostX11WithoutManager(SDL_Window* window)
{
	Display* display = nullptr;
	Window xwindow = 0;
	if (!X11WindowOf(window, &display, &xwindow))
		return false;
	Atom check = Xlib().XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
	Window named = NamedWindow(display, DefaultRootWindow(display), check);
	return named == 0 || NamedWindow(display, named, check) != named;
}

// The atoms of the window's _NET_WM_STATE, as the property holds them now.
static std::vector<Atom>
StateAtoms(Display* display, Window xwindow, Atom state)
{
	std::vector<Atom> atoms;
	Atom type = None;
	int format = 0;
	unsigned long count = 0;
	unsigned long after = 0;
	unsigned char* data = nullptr;
	if (Xlib().XGetWindowProperty(display, xwindow, state, 0, 1024, False, XA_ATOM, &type,
			&format, &count, &after, &data) == Success && data != nullptr) {
		if (type == XA_ATOM && format == 32) {
			const long* values = reinterpret_cast<const long*>(data);
			for (unsigned long i = 0; i < count; i++)
				atoms.push_back(Atom(values[i]));
		}
		Xlib().XFree(data);
	}
	return atoms;
}

static void
WriteModalState(Display* display, Window xwindow, Atom state, Atom modal, bool on)
{
	std::vector<Atom> atoms;
	for (Atom atom : StateAtoms(display, xwindow, state)) {
		if (atom != modal)
			atoms.push_back(atom);
	}
	if (on)
		atoms.push_back(modal);
	Xlib().XChangeProperty(display, xwindow, state, XA_ATOM, 32, PropModeReplace,
		reinterpret_cast<unsigned char*>(atoms.data()), int(atoms.size()));
}

// Once a window is mapped its state belongs to the manager, which takes
// requests sent to the root window.
static void
AskModalState(Display* display, Window xwindow, Atom state, Atom modal, bool on)
{
	XEvent event{};
	event.xclient.type = ClientMessage;
	event.xclient.window = xwindow;
	event.xclient.message_type = state;
	event.xclient.format = 32;
	event.xclient.data.l[0] = on ? kStateAdd : kStateRemove;
	event.xclient.data.l[1] = long(modal);
	event.xclient.data.l[3] = kSourceApplication;
	Xlib().XSendEvent(display, DefaultRootWindow(display), False,
		SubstructureNotifyMask | SubstructureRedirectMask, &event);
}

void
HostX11SetModal(SDL_Window* window, bool modal)
{
	Display* display = nullptr;
	Window xwindow = 0;
	if (!X11WindowOf(window, &display, &xwindow))
		return;
	Atom state = Xlib().XInternAtom(display, "_NET_WM_STATE", False);
	Atom modalAtom = Xlib().XInternAtom(display, "_NET_WM_STATE_MODAL", False);
	if ((Sdl().SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0)
		AskModalState(display, xwindow, state, modalAtom, modal);
	else
		WriteModalState(display, xwindow, state, modalAtom, modal);
	Xlib().XFlush(display);
}
