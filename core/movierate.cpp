#include "core/movierate.h"

#include <cmath>

// Rates are typed with a few decimals (12.5, 29.97) or are the NTSC rates of
// whole 1/1001 seconds, so those frame lengths come first; any other rate
// takes the smallest length that gives it.
static const int kDecimalLengths[] = {1, 2, 4, 5, 8, 10, 20, 25, 40, 50, 100, 125, 200, 250,
	500, 1000};
static const int kNtscLength = 1001;

// Whether units / length is the float rate, to the float's own precision.
static bool
Gives(float rate, int length, double* units)
{
	*units = std::round(double(rate) * length);
	return *units >= 1.0 && float(*units / length) == rate;
}

bool
ExactMovieRate(float framesPerSecond, MovieRate* out)
{
	if (out == nullptr || !(framesPerSecond >= kMinMovieRate) || framesPerSecond > kMaxMovieRate)
		return false;
	double units = 0.0;
	int found = 0;
	for (int length : kDecimalLengths) {
		if (Gives(framesPerSecond, length, &units)) {
			found = length;
			break;
		}
	}
	if (found == 0 && Gives(framesPerSecond, kNtscLength, &units))
		found = kNtscLength;
	for (int length = 1; found == 0 && length <= kNtscLength; length++) {
		if (Gives(framesPerSecond, length, &units))
			found = length;
	}
	if (found == 0) {
		// Slower than a unit a second at every length tried: one unit a frame.
		out->fUnitsPerSecond = 1;
		out->fUnitsPerFrame = int(std::round(1.0 / framesPerSecond));
		return true;
	}
	out->fUnitsPerSecond = int(units);
	out->fUnitsPerFrame = found;
	return true;
}
