#include "platform/host_sound.h"

#include <unistd.h>

#include <atomic>

static std::atomic<host_sound_player> sPlayer{nullptr};

static void
RingBell(host_sound)
{
	// Only a terminal has a bell; a redirected output must not get the byte.
	if (isatty(STDERR_FILENO)) {
		ssize_t written = write(STDERR_FILENO, "\a", 1);
		(void)written;	// a bell that cannot ring is not an error
	}
}

void
HostPlaySound(host_sound sound)
{
	host_sound_player player = sPlayer.load();
	(player != nullptr ? player : RingBell)(sound);
}

void
HostSetSoundPlayer(host_sound_player player)
{
	sPlayer.store(player);
}
