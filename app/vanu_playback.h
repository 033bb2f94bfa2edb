// app/vanu_playback.h: the pacing rules of playback, shared by the document
// view's timer tick and its tests.
#pragma once

// A rate of 0 or less (a damaged file) counts as 1 frame a second.
float PlaybackRate(float fps);
// The playback timer's interval in seconds: above 11 fps the timer ticks
// twice a frame and each tick sleeps away the rest of its frame.
float PlaybackTimerInterval(float fps);
// Every so many frames played the sound is brought back in step with the
// picture: half the rate, rounded, at least 1.
int SoundResyncPeriod(float fps);
// The milliseconds left of a frame's time after a tick that took
// elapsedSeconds, truncated toward zero; negative when the tick overran.
int SpareMilliseconds(float fps, float elapsedSeconds);
// The frames to jump over after a tick with that spare time: the overrun in
// frames, rounded, never below 0.
int FramesToSkip(int spareMilliseconds, float fps);
