// platform/host_encoderquestion.h: the trial open behind HostMovieEncoderTakes
// (host_movie.h), which runs in a helper program of its own, "vanutrialopen"
// beside the program: its main, the trial itself, and the limit of the wait.
#pragma once

#include "platform/host_movie.h"

// The helper program's main: loads the movie libraries, writes 'r', then
// answers each line of its standard input, the container ("avi" or "mov"),
// the encoder's name, width, height, depth and whether alpha is kept ("1" or
// "0") apart by spaces, with 'y' or 'n' on its standard output ('n' for a line
// that is no such question) until the input ends. It ends as well when the
// asking program does, even in the middle of a trial that never returns.
int HostTrialOpenMain();

// Opens the encoder as HostMovieCreate would set it up for such frames, in
// this process, and closes it again. May never return (some encoders wait
// forever when closed without a frame): only the helper program calls it.
bool HostMovieTrialOpen(host_movie_kind kind, const char* encoder, int width, int height,
	int depth, bool keepAlpha);

// How long a question waits for the helper's answer; negative restores the
// default. Tests shorten it to stand for an encoder that does not answer.
void HostSetEncoderAnswerLimit(int milliseconds);

enum host_helper_state {
	HOST_HELPER_READY = 0,			// it answers, or has not been needed yet
	HOST_HELPER_MISSING = 1,		// no file at its path
	HOST_HELPER_NOT_EXECUTABLE = 2,	// a file the user may not run
	HOST_HELPER_FAILED = 3			// it was started but never became ready to answer
};

// Whether the helper can answer the encoder questions: when it cannot, every
// encoder is taken to refuse every frame. Its path goes into path (empty when
// it does not fit into size bytes).
host_helper_state HostEncoderHelperState(char* path, int size);

// The helper program to ask; null restores the one beside the program. Tests
// point it at a file that is missing or cannot run.
void HostSetEncoderHelper(const char* path);
