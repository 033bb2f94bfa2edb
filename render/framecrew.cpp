#include "render/framecrew.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>

#include "core/qe_bitmapinfo.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_imagecodec.h"
#include "core/qe_graphics.h"
#include "core/qe_memorystream.h"
#include "core/psdwriter.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_thread.h"
#include "lib_vanu/imagelayer.h"
#include "lib_vanu/layerbuffers.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/host_memory.h"
#include "render/renderjob.h"

// How often a wait for a frame looks at the stop flag, which a signal
// handler sets without waking anyone.
static const std::chrono::milliseconds kStopPoll(50);

int
EncoderThreadsFor(int workers)
{
	int threads = AvailableCores() / (workers > 1 ? workers : 1);
	return threads > 1 ? threads : 1;
}

// Whether test holds for the layer or one of its sub-layers.
template <typename Test>
static bool
AnyLayerOf(const VanuLayer* layer, const Test& test)
{
	if (layer == nullptr)
		return false;
	if (test(*layer))
		return true;
	for (int i = 0; i < layer->CountSubLayers(); i++) {
		if (AnyLayerOf(layer->SubLayerAt(i), test))
			return true;
	}
	return false;
}

template <typename Test>
static bool
AnyLayerOfDocument(const VanuDoc* doc, const Test& test)
{
	for (int i = 0; doc != nullptr && i < doc->CountLayers(); i++) {
		if (AnyLayerOf(doc->Layer(i), test))
			return true;
	}
	return false;
}

bool
DocumentRunsLayerScripts(const RenderSettings& settings)
{
	return AnyLayerOfDocument(settings.fDocument, [](const VanuLayer& layer) {
		return layer.LayerScriptRuns();
	});
}

bool
DocumentReadsModels(const RenderSettings& settings)
{
	return AnyLayerOfDocument(settings.fDocument, [](const VanuLayer& layer) {
		return layer.LayerType() == LT_3D
			&& static_cast<const Mesh3DLayer&>(layer).SourceMesh()[0] != '\0';
	});
}

// The job's own buffers of the work buffer's size: the work, pass and layer
// buffers.
static const uint64_t kJobWorkPictures = 3;
// A nested layer's 32-bit buffer and its group's 8-bit mask, in quarters of a
// 32-bit picture.
static const uint64_t kNestedLevelQuarters = 5;
// Pictures drawn with anti-aliasing are drawn at this many times the size
// on each side, or the second with extra smoothing.
static const uint64_t kSuperSampling = 2;
static const uint64_t kExtraSmoothSuperSampling = 4;

static uint64_t
PictureBytes(int64_t width, int64_t height)
{
	return width > 0 && height > 0 ? uint64_t(width) * uint64_t(height) * 4 : 0;
}

// What the document's layers add to a worker: how deep its layers nest in
// groups, whether it has pictures and the bytes of their pixels, which every
// copy of the document holds again.
struct LayerNeeds {
	int fNesting = 0;
	bool fPictures = false;
	uint64_t fPictureBytes = 0;
};

static void
AddLayerNeeds(const VanuLayer& layer, int depth, LayerNeeds& needs)
{
	if (depth > needs.fNesting)
		needs.fNesting = depth;
	if (layer.LayerType() == LT_IMAGE) {
		const ImageLayer& image = static_cast<const ImageLayer&>(layer);
		needs.fPictures = true;
		needs.fPictureBytes += PictureBytes(image.PixelWidth(), image.PixelHeight());
	}
	for (int i = 0; i < layer.CountSubLayers(); i++) {
		if (layer.SubLayerAt(i) != nullptr)
			AddLayerNeeds(*layer.SubLayerAt(i), depth + 1, needs);
	}
}

WorkerShare
WorkerShareFor(const RenderSettings& settings)
{
	WorkerShare share;
	const VanuDoc* doc = settings.fDocument;
	if (settings.fOutput == nullptr || doc == nullptr)
		return share;
	int width = settings.fOutput->Width();
	int height = settings.fOutput->Height();
	uint64_t frame = PictureBytes(width, height);
	if (frame == 0)
		return share;
	LayerNeeds needs;
	for (int i = 0; i < doc->CountLayers(); i++) {
		if (doc->Layer(i) != nullptr)
			AddLayerNeeds(*doc->Layer(i), 0, needs);
	}
	uint64_t alone = 0;
	uint64_t work = frame;
	if (!RenderJob::DrawsIntoOutput(settings)) {
		int margin = RenderJob::WorkMargin(settings);
		int64_t workWidth = int64_t(width) + 2 * margin;
		int64_t workHeight = int64_t(height) + 2 * margin;
		work = PictureBytes(workWidth, workHeight);
		alone += kJobWorkPictures * work;
		uint64_t nested = uint64_t(needs.fNesting) * kNestedLevelQuarters * (work / 4);
		uint64_t budget = LayerBufferBudget(int(workWidth), int(workHeight));
		alone += nested < budget ? nested : budget;
	}
	if (needs.fPictures && settings.fAntialias) {
		uint64_t factor = settings.fExtraSmooth ? kExtraSmoothSuperSampling : kSuperSampling;
		alone += factor * factor * work;
	}
	bool movie = settings.fMovieWriter != nullptr;
	if (settings.fSwfMovie == nullptr && (movie || !settings.fPath.IsEmpty()))
		alone += frame;	// the frame's encoding: compressed blocks, a movie's picture
	if (movie || settings.fFormat == gPsdFormat)
		alone += frame;	// the flattened frame
	if (settings.fSwfMovie == nullptr && doc->Is3DAllowed() && doc->StereoSeparation() > 0.0f)
		alone += frame;	// the left eye
	share.fAlone = alone;
	share.fInCrew = alone + frame + needs.fPictureBytes;
	return share;
}

int
RenderWorkersWithin(int workers, const WorkerShare& share, uint64_t availableBytes)
{
	if (share.fAlone > availableBytes)
		return 0;
	if (workers <= 1 || share.fInCrew == 0)
		return 1;
	uint64_t fit = availableBytes / share.fInCrew;
	if (fit < uint64_t(workers))
		workers = int(fit);
	return workers > 1 ? workers : 1;
}

int
RenderWorkersFor(const RenderSettings& settings)
{
	return RenderWorkersFor(settings, HostAvailableMemory());
}

int
RenderWorkersFor(const RenderSettings& settings, uint64_t availableBytes)
{
	int64_t count = AvailableCores();
	if (settings.fSwfMovie != nullptr || settings.fDocument == nullptr
			|| DocumentRunsLayerScripts(settings) || DocumentReadsModels(settings))
		count = 1;
	int64_t frames = int64_t(settings.fEndFrame) - settings.fStartFrame;
	frames = settings.fHalfFrameRate ? frames / 2 + 1 : frames + 1;
	if (count > kMaxRenderWorkers)
		count = kMaxRenderWorkers;
	if (count > frames)
		count = frames;
	if (count < 1)
		count = 1;
	if (settings.fOutput == nullptr)
		return int(count);
	if (availableBytes == 0)
		return 1;	// the system cannot tell: one worker, as the caller's thread alone
	return RenderWorkersWithin(int(count), WorkerShareFor(settings), availableBytes);
}

enum WorkerState {
	WORKER_RENDERING,
	WORKER_READY,		// a finished frame waits in the worker's output
	WORKER_FAILED,		// the frame could not be rendered
	WORKER_DONE			// no frame of the range is left to this worker
};

struct FrameCrew::Worker {
	int fIndex = 0;					// renders frames fIndex, fIndex + count, ...
	std::unique_ptr<VanuDoc> fDoc;
	RenderSettings fSettings;
	QE_PixelBuffer fOutput;
	QE_PixelBuffer fSpare;
	RenderJob fJob;
	std::thread fThread;
	// Under the crew's lock:
	WorkerState fState = WORKER_RENDERING;
	int32_t fFrame = 0;				// the frame that is ready or failed
	bool fWriteFailed = false;
	int fWriteStatus = 0;
	host_path_problem fWriteProblem = HOST_PATH_OK;
	bool fLast = false;
	QE_String fFailure;
};

FrameCrew::FrameCrew()
{
}

FrameCrew::~FrameCrew()
{
	Stop();
}

// The worker's copy of the master's settings: its own document, output,
// scratch and drawing targets; no movie writer (the job feeds it in order).
static void
CopySettings(const RenderSettings& master, RenderSettings& settings, VanuDoc* doc,
	QE_PixelBuffer* output, QE_PixelBuffer* spare)
{
	settings = master;
	settings.fDocument = doc;
	settings.fOutput = output;
	settings.fSpareBuffer = spare;
	settings.fGraphics = nullptr;
	settings.fDepthRasterizer = nullptr;
	settings.fPsdWriter = nullptr;
	settings.fMovieWriter = nullptr;
	settings.fSwfMovie = nullptr;
	settings.fLayerBuffers = nullptr;
	settings.fFailure.Set("");
}

// The 32-bit pixels of one bitmap into another of the same size, row by row
// (the rows of either may be padded).
static void
CopyPixels(const QE_BitmapInfo* from, const QE_BitmapInfo* to)
{
	if (from == nullptr || to == nullptr || from->fWidth != to->fWidth
			|| from->fHeight != to->fHeight)
		return;
	size_t rowBytes = size_t(from->fWidth) * 4;
	for (int y = 0; y < from->fHeight; y++)
		memcpy(to->fData + ptrdiff_t(y) * to->fRowBytes,
			from->fData + ptrdiff_t(y) * from->fRowBytes, rowBytes);
}

int
FrameCrew::Start(const RenderSettings& master, int count)
{
	if (master.fDocument == nullptr || master.fOutput == nullptr || count < 2)
		return QE_BAD_ARGUMENT;
	// The document is written once; each worker reads its own copy.
	QE_MemoryStream text;
	if (text.Open(0) != QE_OK || master.fDocument->WriteRenderCopy(text) != QE_OK)
		return QE_NO_MEMORY;
	text.Rewind();
	fText.resize(size_t(text.Size()));
	if (text.ReadBytes(&fText[0], int32_t(fText.size())) != int32_t(fText.size()))
		return QE_NO_MEMORY;
	fMaster = master;
	int width = master.fOutput->Width();
	int height = master.fOutput->Height();
	for (int i = 0; i < count; i++) {
		std::unique_ptr<Worker> worker(new (std::nothrow) Worker);
		if (worker == nullptr || worker->fOutput.Allocate(width, height, 32) != QE_OK)
			return QE_NO_MEMORY;
		CopyPixels(master.fOutput->Bitmap(), worker->fOutput.Bitmap());
		worker->fIndex = i;
		fWorkers.push_back(std::move(worker));
	}
	for (auto& worker : fWorkers)
		worker->fThread = std::thread(Run, this, worker.get());
	return QE_OK;
}

// The worker's own copy of the document, read from the text, and its job.
bool
FrameCrew::PrepareWorker(Worker& worker)
{
	QE_MemoryStream text;
	if (text.Open(int64_t(fText.size())) != QE_OK
			|| text.WriteBytes(fText.data(), int32_t(fText.size())) != int32_t(fText.size()))
		return false;
	text.Rewind();
	worker.fDoc.reset(fMaster.fDocument->ReadRenderCopy(text));
	if (worker.fDoc == nullptr)
		return false;
	CopySettings(fMaster, worker.fSettings, worker.fDoc.get(), &worker.fOutput, &worker.fSpare);
	worker.fJob.SetSettings(&worker.fSettings);
	worker.fJob.SetLayerBufferBudget(fBudget);
	worker.fJob.ShareFrames(worker.fIndex, int(fWorkers.size()),
		fMaster.fMovieWriter != nullptr);
	return true;
}

void
FrameCrew::Run(FrameCrew* crew, Worker* worker)
{
	if (crew->PrepareWorker(*worker)) {
		crew->RenderShare(*worker);
	} else {
		std::lock_guard<std::mutex> guard(crew->fLock);
		worker->fState = WORKER_FAILED;
		worker->fFrame = worker->fJob.CurrentFrame();
		worker->fFailure.Set("out of memory for a copy of the document");
		crew->fChanged.notify_all();
	}
	RenderSettings& settings = worker->fSettings;
	delete settings.fGraphics;
	settings.fGraphics = nullptr;
	delete settings.fPsdWriter;
	settings.fPsdWriter = nullptr;
	delete settings.fDepthRasterizer;
	settings.fDepthRasterizer = nullptr;
}

// Frame after frame of the worker's share, each waiting in the worker's
// output until the crew has handed it on.
void
FrameCrew::RenderShare(Worker& worker)
{
	for (;;) {
		bool more = RenderOneFrame(worker);
		std::unique_lock<std::mutex> guard(fLock);
		if (fStopping)
			return;
		fChanged.notify_all();
		// The crew may have handed the frame on already; either way the
		// worker goes on once it has.
		if (!more)
			return;
		fChanged.wait(guard, [&] { return fStopping || worker.fState != WORKER_READY; });
		if (fStopping)
			return;
	}
}

// Steps the worker's job through one whole frame and records what came of
// it; true when the frame is ready and more frames follow it.
bool
FrameCrew::RenderOneFrame(Worker& worker)
{
	RenderJob& job = worker.fJob;
	int64_t finished = job.FramesFinished();
	int failures = job.CountWriteFailures();
	int32_t frame = job.CurrentFrame();
	bool more = true;
	while (more && job.FramesFinished() == finished) {
		{
			std::lock_guard<std::mutex> guard(fLock);
			if (fStopping)
				return false;
		}
		more = job.Step();
	}
	std::lock_guard<std::mutex> guard(fLock);
	worker.fFrame = frame;
	if (job.Failed()) {
		worker.fState = WORKER_FAILED;
		worker.fFailure = job.FailureMessage();
		return false;
	}
	if (job.FramesFinished() == finished) {
		worker.fState = WORKER_DONE;
		return false;
	}
	worker.fState = WORKER_READY;
	worker.fWriteFailed = job.CountWriteFailures() != failures;
	worker.fWriteStatus = job.FailedStatus();
	worker.fWriteProblem = job.FailedProblem();
	worker.fLast = !more;
	return more;
}

void
FrameCrew::Take(Frame& frame, QE_PixelBuffer* output, const std::atomic<int>* stopFlag)
{
	Worker& worker = *fWorkers[size_t(fHandedOn % int64_t(fWorkers.size()))];
	std::unique_lock<std::mutex> guard(fLock);
	frame = Frame();
	auto settled = [&] { return worker.fState != WORKER_RENDERING; };
	if (stopFlag == nullptr)
		fChanged.wait(guard, settled);
	while (!settled()) {
		if (stopFlag->load() != 0) {
			frame.fStopped = true;
			return;
		}
		fChanged.wait_for(guard, kStopPoll, settled);
	}
	frame.fNumber = worker.fFrame;
	if (worker.fState != WORKER_READY) {
		frame.fFailed = true;
		frame.fFailure = worker.fFailure;
		if (worker.fState == WORKER_DONE)
			frame.fFailure.Set("the render stopped before this frame");
		return;
	}
	frame.fWriteFailed = worker.fWriteFailed;
	frame.fWriteStatus = worker.fWriteStatus;
	frame.fWriteProblem = worker.fWriteProblem;
	frame.fLast = worker.fLast;
	// The worker waits for the hand-on and leaves its job alone meanwhile.
	frame.fFile = worker.fJob.TakeFinishedFile();
	if (output != nullptr)
		CopyPixels(worker.fOutput.Bitmap(), output->Bitmap());
}

void
FrameCrew::Release()
{
	Worker& worker = *fWorkers[size_t(fHandedOn % int64_t(fWorkers.size()))];
	std::lock_guard<std::mutex> guard(fLock);
	fHandedOn++;
	if (worker.fState == WORKER_READY)
		worker.fState = WORKER_RENDERING;
	fChanged.notify_all();
}

void
FrameCrew::Stop()
{
	{
		std::lock_guard<std::mutex> guard(fLock);
		fStopping = true;
		fChanged.notify_all();
	}
	for (auto& worker : fWorkers) {
		if (worker->fThread.joinable())
			worker->fThread.join();
	}
	// Each worker's job removes the temporary files it still holds: a frame
	// that is ready but not handed on, and the frame a stop cut short.
	fWorkers.clear();
}
