// app/cmdline_renderer.h: rendering a document from the command line, the
// program's mode when its first token is "-r". It reads the rest of the kept
// command line and reports on standard output.
#pragma once

// The process exit status of a command-line render.
enum {
	RENDER_EXIT_OK = 0,			// rendered
	RENDER_EXIT_FAILED = 1,		// an input, output or write failure was reported
	RENDER_EXIT_USAGE = 2		// the command line itself was wrong
};

// Renders what the kept command line asks for; answers one of RENDER_EXIT_*.
int RenderFromCommandLine();
