// app/vanu_playback.cpp
#include "app/vanu_playback.h"

#include <cmath>

float
PlaybackRate(float fps)
{
	return fps > 0.0f ? fps : 1.0f;
}

float
PlaybackTimerInterval(float fps)
{
	fps = PlaybackRate(fps);
	// At 24 fps this gives 0.5 / 24, about 21 ms; at 10 fps a full 100 ms.
	return fps > 11.0f ? 0.5f / fps : 1.0f / fps;
}

int
SoundResyncPeriod(float fps)
{
	long period = std::lround(PlaybackRate(fps) * 0.5f);
	return period < 1 ? 1 : int(period);
}

int
SpareMilliseconds(float fps, float elapsedSeconds)
{
	return int(1000.0f / PlaybackRate(fps) - elapsedSeconds * 1000.0f);
}

int
FramesToSkip(int spareMilliseconds, float fps)
{
	// Spare -50 at 24 fps: 0.05 * 24 = 1.2, so 1 frame.
	long frames = std::lround(float(-spareMilliseconds) * 0.001f * PlaybackRate(fps));
	return frames < 0 ? 0 : int(frames);
}
