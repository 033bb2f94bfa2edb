/*
 * Gives scripts a beep, a bounded sleep and numeric helpers; rounding and clamping treat
 * not-a-number separately, because it fails ordinary ordered comparisons.
 */
#include "scripting/bindings/qe_functions.h"

#include <climits>
#include <cmath>

#include "core/qe_interp.h"
#include "core/qe_system.h"

void
ScriptBeep()
{
	Beep(0);
}

void
ScriptSnooze(int milliseconds)
{
	if (milliseconds <= 0)
		return;
	Snooze(milliseconds > QE_MAX_SNOOZE_MS ? QE_MAX_SNOOZE_MS : milliseconds);
}

int
ScriptRound(float x)
{
	if (std::isnan(x))
		return 0;
	double rounded = x > 0.0f ? double(x) + 0.5 : double(x) - 0.5;
	// Tested before the cast, because converting an out-of-range double to int is undefined; 3e9
	// returns 2147483647.
	if (rounded >= double(INT_MAX))
		return INT_MAX;
	if (rounded <= double(INT_MIN))
		return INT_MIN;
	return int(rounded);	// truncates toward zero
}

double
ScriptClamp(float v, float min, float max)
{
	if (!(v >= min))
		return min;	// below min, or not a number
	if (v > max)
		return max;
	return v;
}

double
ScriptLerp(float t, float a, float b)
{
	return double(a) + (double(b) - double(a)) * double(t);
}

double
ScriptSlerp(float t, float a, float b)
{
	return SmoothLerp(t, a, b);
}
