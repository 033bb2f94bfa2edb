// platform/host_sound.h: the system's short alert sounds. The host itself only
// rings the terminal bell; the audio layer may install a player that makes
// real sounds.
#pragma once

enum host_sound {
	HOST_SOUND_DEFAULT,		// the plain beep
	HOST_SOUND_WARNING		// the exclamation sound
};

typedef void (*host_sound_player)(host_sound sound);

void HostPlaySound(host_sound sound);

// Installs the player behind HostPlaySound; nullptr restores the terminal bell.
void HostSetSoundPlayer(host_sound_player player);
