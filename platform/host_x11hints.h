// platform/host_x11hints.h: what an X window manager reads of a window of
// ours before it frames and stacks it: the window's type, the window it
// belongs to, its modal state and which boxes its frame carries. SDL sets a
// type only for its own flags, and none of the rest. Under other video
// drivers these do nothing.
#pragma once

#include "platform/host_window.h"

struct SDL_Window;

// Call while the window is still unmapped (hidden since its creation). The
// owner, when there is one, keeps the window above it (WM_TRANSIENT_FOR).
// Dialogs are typed as dialogs, tool windows as utility windows and
// frameless windows as popup menus; dialogs and tool windows lose the
// minimise and maximise boxes, and the close box goes unless closeBox.
void HostX11DescribeWindow(SDL_Window* window, host_window_style style, bool resizable,
	bool closeBox, SDL_Window* owner);

// True under X without a window manager, where nothing gives a raised
// window the keyboard: the program then gives it itself.
bool HostX11WithoutManager(SDL_Window* window);

// The title in WM_NAME as the ICCCM has it, which SDL fills with the UTF-8
// bytes typed as Latin-1: Latin-1 (STRING) when the title holds only Latin-1
// letters, else UTF8_STRING. SDL's _NET_WM_NAME stays as it is.
void HostX11SetTitle(SDL_Window* window, const char* title);

// The window the manager keeps this one above (WM_TRANSIENT_FOR); null takes
// the relation away. A manager reads it anew when it changes on a shown window.
void HostX11SetOwner(SDL_Window* window, SDL_Window* owner);

// The window manager's modal state (_NET_WM_STATE_MODAL): written into the
// window's state while it is unmapped, asked of the manager once it shows.
void HostX11SetModal(SDL_Window* window, bool modal);
