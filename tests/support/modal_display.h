// tests/support/modal_display.h: the set-up that the alert and dialog tests
// share: the offscreen display with the toolkit's fonts, the sounds the
// toolkit plays recorded instead of heard, and no events left over from an
// earlier test.
#pragma once

#include <cstdlib>
#include <vector>

#include "gui/qe_fonts.h"
#include "platform/host_events.h"
#include "platform/host_sound.h"
#include "tests/support/modal_driver.h"

namespace {

std::vector<host_sound> sPlayedSounds;	// since StartModalDisplay

inline void
RecordPlayedSound(host_sound sound)
{
	sPlayedSounds.push_back(sound);
}

// False when there is no offscreen video driver; the test then skips.
inline bool
StartModalDisplay()
{
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	if (!HostStartVideo())
		return false;
	if (gBoldFont == nullptr)
		CreateToolkitFonts();
	sPlayedSounds.clear();
	HostSetSoundPlayer(RecordPlayedSound);
	DeliverPendingEvents();
	return true;
}

// After the test's windows are destroyed: sounds go to the host again and
// the events of the destruction are delivered.
inline void
StopModalDisplay()
{
	HostSetSoundPlayer(nullptr);
	DeliverPendingEvents();
}

}	// namespace
