// core/movierate.h: MovieRate, a frame rate as the whole numbers movie files
// keep (units per second and units per frame), so that 12.5 or 29.97 frames
// per second are written exactly rather than rounded to whole frames.
#pragma once

struct MovieRate {
	int fUnitsPerSecond = 0;
	int fUnitsPerFrame = 1;
};

// The rate as a ratio that gives the same float: a frame length of a few
// decimals first (12.5 is 25/2, 29.97 is 2997/100, 24 is 24/1), then the
// NTSC 1001 (30000/1001 stays so), then the smallest length up to 1001 (1/3);
// a rate too slow for those lasts a whole number of units. False (out
// untouched) for a rate outside kMinMovieRate .. kMaxMovieRate.
bool ExactMovieRate(float framesPerSecond, MovieRate* out);

constexpr float kMinMovieRate = 0.0001f;	// a frame every 10000 seconds
constexpr float kMaxMovieRate = 100000.0f;
