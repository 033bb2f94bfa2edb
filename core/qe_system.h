// core/qe_system.h: sleeping and the system beep.
#pragma once

// Suspends the calling thread for the milliseconds.
void Snooze(int milliseconds);

// Kind 1 plays the warning (exclamation) sound, any other kind the plain beep.
void Beep(int kind);
