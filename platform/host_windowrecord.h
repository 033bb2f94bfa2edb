// platform/host_windowrecord.h: the record behind a HostWindow and the calls
// that the window's files (windows, timers, mouse capture, event decoding)
// make into one another. Nothing outside platform/ includes it.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/host_sdl.h"
#include "platform/host_window.h"

class HostWindow {
public:
	SDL_Window* fSdl = nullptr;		// owned
	Uint32 fId = 0;
	void* fData = nullptr;			// not owned
	HostWindow* fOwner = nullptr;	// not owned
	host_window_style fStyle = HOST_WINDOW_NORMAL;
	bool fCloseBox = true;			// for the window manager, where there is one
	bool fEnabled = true;
	bool fShown = false;			// by the program: minimised stays shown, hidden does not
	// What the client area shows, 0xAARRGGBB, fStoreWidth pixels a row.
	// Workers blit too, so the store has a lock of its own.
	mutable std::mutex fStoreLock;
	std::vector<uint32_t> fStore;
	int fStoreWidth = 0;
	int fStoreHeight = 0;
};

// The window of ours with that SDL id, or null.
HostWindow* HostWindowFromId(Uint32 id);

// Stops every timer of a window that is going.
void HostStopWindowTimers(HostWindow* window);
// True for the event type of timer ticks (none before the first timer starts).
bool HostIsTimerTick(Uint32 type);
// Marks the tick of the timer with that serial as taken from the queue; false
// when the timer stopped after the tick was queued.
bool HostTakeTimerTick(void* serial);

// Lets go of a window that is going: its capture, and its press.
void HostForgetMouseWindow(HostWindow* window);
// The window a held button was pressed in, while any is held; null otherwise.
HostWindow* HostPressedWindow();
// Notes a press or release of a button (1, 2 or 4) in the window (may be null).
void HostNoteButton(HostWindow* window, int button, bool down);
