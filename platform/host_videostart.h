// platform/host_videostart.h: starting the video system for a program that
// cannot do without it, with one readable reason when there is no usable
// display instead of what the display libraries print on every attempt.
#pragma once

#include <string>

// HostStartVideo, with the standard error held back meanwhile: on success what
// the display libraries printed goes out as it would have; on failure it is
// dropped and problem names what went wrong (SDL's library that did not load,
// no display named, or the display's own answer, such as a refused
// authorization). problem may be null.
bool HostStartVideoOrExplain(std::string* problem);
