// app/cmdline_renderer.h: rendering a document from the command line, the
// program's mode when its first token is "-r". It reads the rest of the kept
// command line and reports on standard output.
#pragma once

#include <atomic>
#include <memory>

class RenderJob;
class VanuLayer;
struct RenderSettings;

// The process exit status of a command-line render.
enum {
	RENDER_EXIT_OK = 0,			// rendered
	RENDER_EXIT_FAILED = 1,		// an input, output or write failure was reported
	RENDER_EXIT_USAGE = 2,		// the command line itself was wrong
	// Plus the number of the signal that stopped the render, as a shell
	// reports a process a signal ended.
	RENDER_EXIT_SIGNALLED = 128
};

// One command-line render, taken a step of its render job at a time. Start
// reads the rest of the kept command line, loads the document and opens the
// output; Step renders one bounded step and reports the progress; Finish
// closes the output and answers the exit status. A caller may stop stepping
// before the range is done and Finish what was rendered. Every file goes
// under a temporary name beside its own until it is complete, so a render
// that fails or is stopped leaves the files it would replace as they were.
class CommandLineRenderer {
public:
	CommandLineRenderer();
	CommandLineRenderer(const CommandLineRenderer&) = delete;
	CommandLineRenderer& operator=(const CommandLineRenderer&) = delete;
	~CommandLineRenderer();	// finishes a render that was started

	// RENDER_EXIT_OK when the render can go on; otherwise the exit status,
	// after its message. Call it once.
	int Start();
	// One step of the render job; false when the range is done, after a
	// failure, or without a started render.
	bool Step();
	// Closes the movie and lets go of the document and the brushes; one of
	// RENDER_EXIT_*. "Done!" is reported only for a range rendered to its end.
	int Finish();
	// The render job; null until Start has set it up.
	const RenderJob* Job() const;
	// A flag (not owned) that a signal handler sets to the signal's number:
	// the render then stops after the steps in progress, removes its
	// temporary files, says on which frame it stopped and answers
	// RENDER_EXIT_SIGNALLED plus the number. Set before Start.
	void SetStopFlag(const std::atomic<int>* flag);

private:
	struct Render;
	std::unique_ptr<Render> fRender;
};

// Renders what the kept command line asks for; answers one of RENDER_EXIT_*.
// The run is unattended meanwhile (SetUnattended), and SIGINT, SIGTERM and
// SIGHUP stop it cleanly (SetStopFlag).
int RenderFromCommandLine();

// Prepares the settings' document for SWF output. With a null layer, the whole
// document: one longer than 1024 pixels is scaled to 1024 on its longer side
// (the other rounded half away from zero), the output buffer re-allocated at
// that size and cleared to the background; then every top-level layer. A
// particle layer gets its full particle count and starts again at frame 0,
// unless particles are reduced; group-type layers prepare their sub-layers.
void PrepareSWFLayers(RenderSettings& settings, VanuLayer* layer);
