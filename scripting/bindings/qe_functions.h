// scripting/bindings/qe_functions.h: the module functions and constants of the
// script module QE, as the generated bindings call them. The numeric functions
// take single-precision arguments and compute in double precision.
#pragma once

enum {
	X_AXIS = 0,
	Y_AXIS = 1,
	Z_AXIS = 2,
	NEGX_AXIS = 3,
	NEGY_AXIS = 4,
	NEGZ_AXIS = 5,
	FREE_AXIS = 6
};

enum { QE_MAX_SNOOZE_MS = 10000 };

void ScriptBeep();
// Sleeps the milliseconds limited to 0..10000, so a script cannot stop the
// program for good.
void ScriptSnooze(int milliseconds);
// Halves away from zero; saturates to the 32-bit range; 0 for not a number.
int ScriptRound(float x);
double ScriptClamp(float v, float min, float max);	// min first, then max
double ScriptLerp(float t, float a, float b);
double ScriptSlerp(float t, float a, float b);	// the smoothstep blend
