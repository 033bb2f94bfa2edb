// app/cmdline_renderer.h: rendering a document from the command line, the
// program's mode when its first token is "-r". It reads the rest of the kept
// command line and reports on standard output.
#pragma once

void RenderFromCommandLine();
