// render/framecrew.h: FrameCrew, the workers of a render job that renders on
// several cores. Each worker renders every n-th frame of the range from its
// own render copy of the document, with its own settings, buffers and render
// job, and waits with its finished frame until the crew hands it on; so at
// most one finished frame per worker is in flight. Picture and PSD files wait
// under a temporary name beside the frame's own, and the job puts them in
// place in order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/qe_filereplacement.h"
#include "core/qe_string.h"
#include "lib_vanu/rendersettings.h"

class QE_PixelBuffer;

// The workers a render of the settings' range gets: the cores the process may
// run on (its CPU affinity), at most one per frame, no more than
// kMaxRenderWorkers and no more than the memory available holds
// (RenderWorkersWithin); one for an SWF movie, for a document whose layer
// scripts run, since every script runs through the one runner, and for one
// that reads a 3D model from a file, which every worker's copy of the
// document would read again. A document that keeps state between frames
// still renders on several: each worker's copy steps through every frame.
// 0 when not even the caller's thread alone has the memory a frame needs: the
// job then fails the first frame.
int RenderWorkersFor(const RenderSettings& settings);
// The same against availableBytes of memory instead of what the system has.
int RenderWorkersFor(const RenderSettings& settings, uint64_t availableBytes);

// The bytes a render of the settings holds for its frames beyond the output
// and the document the caller has, counted in 32-bit pictures of the frame
// and of the job's work buffer (the frame plus the margin the effects draw
// in): what the job alone holds when it renders on the caller's thread, and
// what each worker of a crew holds besides.
struct WorkerShare {
	uint64_t fAlone = 0;
	uint64_t fInCrew = 0;
};
// The job's work, pass and layer buffers (none where it draws straight into
// the output), a buffer for each level of layers nested in groups (within
// the nested layers' budget), the super-sampling buffer of pictures drawn
// with anti-aliasing, the frame's encoding for its file or movie, the
// flattened frame of a PSD file or a movie and the left eye of a stereo
// frame; a crew's worker holds its own output and its copy of the document's
// pictures too. Buffers are counted whole, though a frame may touch only
// part of them.
WorkerShare WorkerShareFor(const RenderSettings& settings);
// At most workers, and no more than fit into availableBytes each with the
// crew's share; 1 when fewer than two do but the job alone fits, and 0 when
// not even that does.
int RenderWorkersWithin(int workers, const WorkerShare& share, uint64_t availableBytes);
// True when a layer of the document (sub-layers included) is a 3D layer
// whose model is read from a file.
bool DocumentReadsModels(const RenderSettings& settings);
// The threads each of that many workers may encode a frame on, so that the
// workers' encoders together use about the cores the process may run on
// (AvailableCores); at least 1.
int EncoderThreadsFor(int workers);
// True when the script of a layer of the document (sub-layers included)
// runs (VanuLayer::LayerScriptRuns).
bool DocumentRunsLayerScripts(const RenderSettings& settings);

constexpr int kMaxRenderWorkers = 16;

class FrameCrew {
public:
	FrameCrew();
	FrameCrew(const FrameCrew&) = delete;
	FrameCrew& operator=(const FrameCrew&) = delete;
	~FrameCrew();	// stops the workers and removes the files not handed on

	// Starts count workers (2 or more) on the range of master, whose document
	// is copied once per worker and left untouched. QE_OK, or QE_NO_MEMORY
	// when a copy, a buffer or a thread could not be had (nothing runs then).
	int Start(const RenderSettings& master, int count);
	// The workers' jobs' budget for nested layers (RenderJob::SetLayerBufferBudget);
	// set before Start.
	void SetLayerBufferBudget(size_t bytes) { fBudget = bytes; }

	// What the worker of the next frame in order made of it.
	struct Frame {
		int32_t fNumber = 0;
		bool fFailed = false;		// not rendered; fFailure says why
		QE_String fFailure;
		bool fWriteFailed = false;	// its file could not be written
		int fWriteStatus = 0;		// and why, as RenderJob::FailedStatus says
		host_path_problem fWriteProblem = HOST_PATH_OK;	// as RenderJob::FailedProblem
		bool fLast = false;			// the range has no frame after it
		bool fStopped = false;		// the stop flag was set while it was awaited
		// The frame's picture or PSD file, complete under its temporary name.
		std::unique_ptr<QE_FileReplacement> fFile;
	};
	// Waits for the next frame in order and copies its pixels into output
	// (of the document's size). Release lets its worker go on. While it
	// waits, a stop flag (not owned) that is set ends the wait: fStopped.
	void Take(Frame& frame, QE_PixelBuffer* output,
		const std::atomic<int>* stopFlag = nullptr);
	void Release();
	// Stops every worker after its current step; the files of frames not
	// handed on, finished or not, are removed.
	void Stop();

private:
	struct Worker;
	static void Run(FrameCrew* crew, Worker* worker);
	bool PrepareWorker(Worker& worker);
	void RenderShare(Worker& worker);
	bool RenderOneFrame(Worker& worker);

	std::vector<std::unique_ptr<Worker>> fWorkers;
	std::mutex fLock;
	std::condition_variable fChanged;	// a worker's state changed, or a stop
	bool fStopping = false;				// under fLock
	int64_t fHandedOn = 0;				// frames handed on so far
	size_t fBudget = 0;
	RenderSettings fMaster;				// the master's settings; its document not owned
	std::string fText;					// the document as its copies read it
};
