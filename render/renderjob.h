// render/renderjob.h: RenderJob, which turns a document into finished frames
// in small steps: each Step starts a frame and draws one pass of one layer,
// or finishes a frame (stereo eyes, un-premultiplying, grain, NTSC-safe
// colours) and hands it to the writer the settings name: numbered image
// files, one layered PSD file per frame, or a movie writer.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "core/qe_string.h"
#include "core/qe_vector3.h"
#include "lib_vanu/layerbuffers.h"
#include "platform/host_file.h"
#include "render/xgraphics.h"

class FrameCrew;
class QE_FileReplacement;
class VanuLayer;
struct RenderSettings;
struct rgb_color;

// Whether a render of settings leaves its frames with straight alpha: when
// asked not to premultiply, and always for PNG files, which keep it.
bool RenderLeavesStraightAlpha(const RenderSettings& settings);
// A finished frame made opaque over the background into *flat, as a BMP
// render shows it: a premultiplied frame already lies over the background,
// a straight one (see RenderLeavesStraightAlpha) is laid over it here. QE_OK,
// or the status of a buffer that cannot be had.
int FlattenFrame(const QE_BitmapInfo* frame, bool straight, rgb_color background,
	QE_PixelBuffer* flat);

class RenderJob {
public:
	// Builds the blending tables when they are not built yet.
	RenderJob();
	RenderJob(const RenderJob&) = delete;
	RenderJob& operator=(const RenderJob&) = delete;
	// Ends a range left open, as when the caller stops stepping before the
	// end (see EndRange): the settings must outlive the job.
	~RenderJob();

	// Attaches the record (not owned) and starts over at its first frame,
	// ending a range left open on the record before. A job may be reused for
	// another record.
	void SetSettings(RenderSettings* settings);
	// How many workers render the range (1, the default: each Step draws one
	// pass of one layer on the caller's thread); set before the first Step.
	// With more, each worker renders every count-th frame from its own render
	// copy of the document, and the settings' document stays as it is. The
	// first Step starts them; each further Step waits for the next frame in
	// order, copies it into the settings' output, puts its finished file in
	// its place or feeds it to the movie writer, and answers whether frames
	// remain. A frame that fails stops the range there, as with one worker.
	// With 0 not even one worker's buffers fit into memory: the first Step
	// fails the first frame, out of memory, before anything is written.
	void SetWorkers(int count) { fWorkers = count > 0 ? count : 0; }
	int CountWorkers() const { return fWorkers; }
	// One bounded step; true while work remains. False without settings,
	// when the range is done, when a frame failed (Failed) or the job stopped
	// (Stopped).
	bool Step();
	// Once the flag (not owned; it may be set from a signal handler) is not
	// 0, the job stops after the steps in progress: Step answers false and
	// Stopped true; the frames finished so far keep their files, the frames
	// in progress leave none and the files they would replace stay as they
	// were. Set it before the first Step.
	void SetStopFlag(const std::atomic<int>* flag) { fStopFlag = flag; }
	bool Stopped() const { return fStopped; }
	// A frame could not be rendered: a buffer it needed could not be had, or
	// its nested layers needed more than the memory budget. The job stops at
	// that frame, which is not written; the message names the frame and why.
	bool Failed() const { return !fFailure.IsEmpty(); }
	const QE_String& FailureMessage() const { return fFailure; }
	// The budget of the nested layers' off-screen buffers in bytes; 0 (the
	// default) takes LayerBufferBudget of the frame's work buffer.
	void SetLayerBufferBudget(size_t bytes) { fBudgetOverride = bytes; }
	const LayerBuffers& NestedLayerBuffers() const { return fLayerBuffers; }
	// One pass of the next layer that draws; false when the frame has no
	// more layers to draw.
	bool RenderLayerPass();
	// The document's noise grain over the output, one value per pixel.
	void AddNoiseGrain();
	// Every colour channel of the output mapped into 16..235; alpha stays.
	void MakeNTSCSafe();

	// The file of an image or PSD frame: the frame's number (consecutive at
	// half frame rate) with "%04ld" before the extension of the path's leaf
	// name, or after the path when the leaf has no extension.
	static QE_Path NumberedPath(const RenderSettings& settings, int frame);
	// Where NumberedPath puts the number: every numbered file of the path is
	// before, the number's digits, after.
	static void SplitNumberedPath(const QE_String& path, QE_String& before, QE_String& after);
	// True when the job draws the settings' frames straight into the output
	// (an SWF movie, or draft drawing without effects): it has no work buffer.
	static bool DrawsIntoOutput(const RenderSettings& settings);
	// The margin of the work buffer on every side of the frame, which the
	// effects draw into.
	static int WorkMargin(const RenderSettings& settings);

	// Frames whose file or movie frame could not be written since
	// SetSettings, the file of the last of them and what went wrong with it:
	// QE_OPEN_FAILED when the file could not be created, QE_DISK_FULL when
	// it was cut short, QE_WRITE_FAILED for any other failed write or close.
	int CountWriteFailures() const { return fWriteFailures; }
	const QE_Path& FailedPath() const { return fFailedPath; }
	int FailedStatus() const { return fFailedStatus; }
	// The cause of the last write failure, as far as the system told it.
	host_path_problem FailedProblem() const { return fFailedProblem; }

	// The frame being rendered, or with several workers the next one to be
	// handed on.
	int CurrentFrame() const { return fFrame; }
	// Frames finished (written or handed to the writer) since SetSettings.
	int64_t FramesFinished() const { return fFramesFinished; }
	// Makes the job one worker of a crew of count: it renders the frames
	// index, index + count, ... of the range (stepping the document through
	// every frame in between), leaves each finished picture or PSD file under
	// its temporary name for the crew (TakeFinishedFile), and leaves movie
	// frames to the crew when leaveMovie. Call it after SetSettings.
	void ShareFrames(int index, int count, bool leaveMovie);
	// The file of the frame a crew's worker finished last, complete under its
	// temporary name (caller takes ownership); null when it has none.
	std::unique_ptr<QE_FileReplacement> TakeFinishedFile();
	const QE_PixelBuffer& WorkBuffer() const { return fWorkBuffer; }

private:
	bool StepCrew();
	bool HandOnFrame();
	bool StopWanted() const;
	bool StopHere();
	bool OpenFrameFile(const QE_Path& path);
	void CompleteFrameFile(const QE_Path& path);
	bool NextFrame();
	int32_t FrameStride() const;
	bool StartFrame();
	void DecideStereo();
	void ClearOutput();
	void AdvanceDocument();
	bool PrepareTargets();
	void SetBudget(int width, int height);
	void SetEyeCamera();
	void RestoreCamera();
	void OpenPsdFrame();
	bool FinishFrame();
	void CombineEyes();
	void WriteFrame();
	void AddMovieFrame();
	void FinishPsdFrame();
	void NoteWriteFailure(const QE_Path& path, int status = QE_WRITE_FAILED,
		host_path_problem problem = HOST_PATH_OTHER);
	bool FailFrame();
	void EndRange();
	bool Qualifies(VanuLayer* layer) const;
	bool NextLayerWithItems();
	void BeginLayer(VanuLayer* layer);
	void FinishLayer(VanuLayer* layer);
	void DrawItem(VanuLayer* layer);
	void FinishPsdCopy();
	void WritePsdPixels();
	uint32_t UnderOutput() const;
	const QE_BitmapInfo* FlattenedFrame();

	RenderSettings* fSettings = nullptr;	// not owned
	QE_PixelBuffer fWorkBuffer;		// output size plus the margin on every side
	QE_PixelBuffer fLayerBuffer;	// a layer's off-screen image
	XGraphics fGraphics;			// the job's drawing target
	QE_PixelBuffer fPassBuffer;		// scratch of the work buffer's size
	bool fNewFrame = true;
	bool fOffscreen = false;
	// The layer draws into the output, and a second time into fLayerBuffer
	// for its PSD pixels, so that the frame is drawn as without a PSD file.
	bool fPsdCopy = false;
	bool fFirstStep = true;
	bool fRangeOpen = false;		// a frame started and EndRange has not run since
	int32_t fLayerIndex = 0;		// in the document's drawing order
	int32_t fPassIndex = 0;
	int32_t fFrame = 0;
	int32_t fStereoState = -1;		// -1 none, 0 left eye, 1 right eye, 2 frame done
	bool fCameraHadKey = false;
	QE_Vector3 fSavedCamera;
	QE_Vector3 fEyeOffset;			// unit vector to the camera's right
	QE_PixelBuffer fFirstEyeBuffer;	// the left eye's image
	QE_PixelBuffer fFlatFrame;		// the frame over the background, for PSD and movies
	// Draft drawing went into the work buffer, whose middle becomes the frame.
	bool fDraftInWorkBuffer = false;
	int fWriteFailures = 0;
	QE_Path fFailedPath;
	int fFailedStatus = QE_OK;
	host_path_problem fFailedProblem = HOST_PATH_OK;
	// The off-screen buffers of nested layers, lent to the settings.
	LayerBuffers fLayerBuffers;
	size_t fBudgetOverride = 0;
	QE_String fFailure;				// empty while no frame failed
	int64_t fFramesFinished = 0;
	int fWorkers = 1;
	std::unique_ptr<FrameCrew> fCrew;	// while several workers render
	int32_t fShareEvery = 1;		// a crew worker renders every n-th frame
	bool fStaged = false;			// finished files are left to the crew
	bool fLeavesMovie = false;		// the crew feeds the movie writer
	bool fNoFrames = false;			// a worker whose share of the range is empty
	// Picture and PSD files are written under a temporary name beside their
	// own: the frame being written, and a finished one a crew has not taken.
	std::unique_ptr<QE_FileReplacement> fFrameFile;
	std::unique_ptr<QE_FileReplacement> fFinishedFile;
	const std::atomic<int>* fStopFlag = nullptr;	// not owned
	bool fStopped = false;
};
