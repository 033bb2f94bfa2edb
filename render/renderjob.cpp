#include "render/renderjob.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/moviewriter.h"
#include "core/psdwriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_blendmodes.h"
#include "core/qe_blendtables.h"
#include "core/qe_blit.h"
#include "core/qe_color.h"
#include "core/qe_composite.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_filereplacement.h"
#include "core/qe_filters.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_random.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/swf/swf.h"
#include "render/framecrew.h"

static const int kPlainMargin = 2;
static const int kEffectMargin = 64;
static const int kExtraSmoothEffectMargin = 256;
static const float kCurveStep = 2.0f;
static const float kDraftCurveStep = 5.0f;
static const int32_t kDraftQualityFlags = 492;	// fills, outlines, smooth images, masking,
												// transparency, antialiasing
static const int kImageQuality = 95;
static const uint32_t kGrainSeedStride = 2654435761u;
// Every frame's drawing starts the thread's generator afresh, so that what it
// draws depends on the frame alone, whichever worker renders it.
static const uint32_t kFrameSeedStride = 2246822519u;
static const uint32_t kFrameSeedOffset = 7u;
static const int kCentredViewMode = 2;		// origin at the centre, y up, unit = half height

RenderJob::RenderJob()
{
	BuildBlendTables();
}

RenderJob::~RenderJob()
{
	fCrew.reset();
	if (fRangeOpen)
		EndRange();
}

void
RenderJob::SetSettings(RenderSettings* settings)
{
	fCrew.reset();
	if (fRangeOpen)
		EndRange();
	fSettings = settings;
	if (settings != nullptr) {
		// No document has frames beyond the limit: the range is held there.
		settings->fStartFrame = DocHeldFrame(settings->fStartFrame);
		settings->fEndFrame = DocHeldFrame(settings->fEndFrame);
	}
	fNewFrame = true;
	fFrame = settings != nullptr ? settings->fStartFrame : 0;
	fWriteFailures = 0;
	fFailedPath.Set("");
	fFailedStatus = QE_OK;
	fFailedProblem = HOST_PATH_OK;
	fFailure.Set("");
	fFramesFinished = 0;
	fShareEvery = 1;
	fStaged = false;
	fLeavesMovie = false;
	fNoFrames = false;
	fStopped = false;
	fFrameFile.reset();
	fFinishedFile.reset();
}

void
RenderJob::ShareFrames(int index, int count, bool leaveMovie)
{
	fShareEvery = count > 1 ? count : 1;
	fStaged = true;
	fLeavesMovie = leaveMovie;
	if (fSettings == nullptr)
		return;
	int64_t first = int64_t(fSettings->fStartFrame) + int64_t(index) * FrameStride();
	fFrame = first > fSettings->fEndFrame ? fSettings->fEndFrame : int32_t(first);
	fNoFrames = first > fSettings->fEndFrame;	// Step answers false at once
}

int32_t
RenderJob::FrameStride() const
{
	return fSettings != nullptr && fSettings->fHalfFrameRate ? 2 : 1;
}

std::unique_ptr<QE_FileReplacement>
RenderJob::TakeFinishedFile()
{
	return std::move(fFinishedFile);
}

// The temporary file of the frame's file at path; false, noted as a write
// failure, when there can be none (the folder is missing or read-only, or the
// path is taken by something that is no regular file).
bool
RenderJob::OpenFrameFile(const QE_Path& path)
{
	fFrameFile.reset(new (std::nothrow) QE_FileReplacement(path.CStr()));
	if (fFrameFile != nullptr && fFrameFile->InitCheck() == QE_OK)
		return true;
	NoteWriteFailure(path, QE_OPEN_FAILED, fFrameFile != nullptr ? fFrameFile->Problem()
		: HOST_PATH_OTHER);
	fFrameFile.reset();
	return false;
}

// The frame's file is written and closed: it takes the place of path, or
// with a crew waits for the crew to put it there in order. A stop asked for
// while it was written gives it up, so that the file at path stays as it was.
void
RenderJob::CompleteFrameFile(const QE_Path& path)
{
	if (StopWanted()) {
		fFrameFile.reset();
		fStopped = true;
		return;
	}
	if (fStaged) {
		fFinishedFile = std::move(fFrameFile);
		return;
	}
	int status = fFrameFile != nullptr ? fFrameFile->Commit(-1) : QE_OPEN_FAILED;
	if (status != QE_OK)
		NoteWriteFailure(path, status, fFrameFile != nullptr ? fFrameFile->Problem()
			: HOST_PATH_OTHER);
	fFrameFile.reset();
}

QE_Path
RenderJob::NumberedPath(const RenderSettings& settings, int frame)
{
	// 64 bits: the distance from the first frame may exceed the int range.
	int64_t number = frame;
	if (settings.fHalfFrameRate)
		number = settings.fStartFrame + (number - settings.fStartFrame) / 2;
	char digits[32];
	snprintf(digits, sizeof(digits), "%04ld", long(number));
	QE_String before;
	QE_String after;
	SplitNumberedPath(settings.fPath, before, after);
	QE_Path numbered(before);
	numbered.Append(digits);
	numbered.Append(after);
	return numbered;
}

void
RenderJob::SplitNumberedPath(const QE_String& path, QE_String& before, QE_String& after)
{
	// Only a dot in the leaf name starts an extension: "out.d/walk" has none.
	int dot = path.FindLast('.');
	if (dot < path.FindLast('/'))
		dot = -1;
	if (dot < 0) {
		before = path;
		after.Set("");
		return;
	}
	before = path.Left(dot);
	after = path.Substring(dot, path.Length());
}

bool
RenderJob::Step()
{
	if (fSettings == nullptr || Failed() || fNoFrames || fStopped)
		return false;
	if (StopWanted())
		return StopHere();
	if (fWorkers == 0) {
		fSettings->fFailure.Set("");	// the frame's buffers do not fit: out of memory
		return FailFrame();
	}
	if (fWorkers > 1 && !fStaged)
		return StepCrew();
	if (fNewFrame && !StartFrame())
		return FailFrame();
	if (RenderLayerPass())
		return RenderFailed(fSettings) ? FailFrame() : true;
	if (RenderFailed(fSettings))
		return FailFrame();
	return FinishFrame();
}

// The first step starts the workers; the others hand on one frame each. A
// crew that cannot be had leaves the range to this thread alone.
bool
RenderJob::StepCrew()
{
	if (fCrew == nullptr) {
		fCrew.reset(new (std::nothrow) FrameCrew);
		if (fCrew != nullptr) {
			fCrew->SetLayerBufferBudget(fBudgetOverride);
			if (fCrew->Start(*fSettings, fWorkers) == QE_OK)
				return true;
		}
		fCrew.reset();
		fWorkers = 1;
		return Step();
	}
	return HandOnFrame();
}

bool
RenderJob::StopWanted() const
{
	return fStopFlag != nullptr && fStopFlag->load() != 0;
}

// The stop the flag asks for: the workers stop after their current step, the
// frame in progress is given up with its temporary file, and a stereo eye's
// camera is put back.
bool
RenderJob::StopHere()
{
	fStopped = true;
	fCrew.reset();
	if (fStereoState == 0 || fStereoState == 1) {
		RestoreCamera();
		fStereoState = 2;
	}
	if (fRangeOpen)
		EndRange();
	return false;
}

// The next frame in order: its pixels into the output, its finished file put
// in its place or its pixels to the movie writer. A frame that failed ends
// the range with its message.
bool
RenderJob::HandOnFrame()
{
	RenderSettings& settings = *fSettings;
	FrameCrew::Frame frame;
	fCrew->Take(frame, settings.fOutput, fStopFlag);
	if (frame.fStopped || StopWanted())
		return StopHere();	// a frame taken but not handed on leaves no file
	if (frame.fFailed) {
		fFailure = frame.fFailure;
		fCrew.reset();
		return false;
	}
	if (settings.fMovieWriter != nullptr) {
		AddMovieFrame();
	} else if (!settings.fPath.IsEmpty()) {
		QE_Path path = NumberedPath(settings, frame.fNumber);
		int status = QE_WRITE_FAILED;
		host_path_problem problem = HOST_PATH_OTHER;
		if (frame.fWriteFailed) {
			status = frame.fWriteStatus;
			problem = frame.fWriteProblem;
		} else if (frame.fFile != nullptr) {
			status = frame.fFile->Commit(-1);
			problem = frame.fFile->Problem();
		}
		if (status != QE_OK)
			NoteWriteFailure(path, status, problem);
	}
	fFramesFinished++;
	fCrew->Release();
	if (NextFrame())
		return true;
	fCrew.reset();
	return false;
}

// Moves to the frame after the current one; false when the range is done.
// The next frame is compared in 64 bits: a range may end at the largest int.
bool
RenderJob::NextFrame()
{
	const RenderSettings& settings = *fSettings;
	int64_t every = fStaged ? fShareEvery : 1;
	int64_t next = int64_t(fFrame) + FrameStride() * every;
	bool done = settings.fEndFrame <= settings.fStartFrame || fFrame >= settings.fEndFrame
		|| next > settings.fEndFrame;
	if (done)
		return false;
	fFrame = int32_t(next);
	fNewFrame = true;
	return true;
}

// A buffer of the frame could not be had: the frame is not finished or
// written, the camera of a stereo eye is put back, and the range ends here.
bool
RenderJob::FailFrame()
{
	RenderSettings& settings = *fSettings;
	char text[64];
	snprintf(text, sizeof(text), "Frame %d could not be rendered: ", int(fFrame));
	fFailure.Set(text);
	const char* cause = settings.fFailure.IsEmpty() ? "out of memory" : settings.fFailure.CStr();
	fFailure = fFailure + cause;
	if (fStereoState == 0 || fStereoState == 1) {
		RestoreCamera();
		fStereoState = 2;
	}
	fOffscreen = false;
	fPsdCopy = false;
	fLayerBuffer.Free();	// half drawn: the next layer must not find it ready
	EndRange();
	return false;
}

// The range is over, finished, failed or left: the drawing target over the
// output goes, the depth buffer the first 3D layer made, the PSD writer of a
// frame left unfinished with its temporary file (the file it would replace
// stays as it was), and the blocks of the nested layers' buffers.
void
RenderJob::EndRange()
{
	RenderSettings& settings = *fSettings;
	fRangeOpen = false;
	delete settings.fGraphics;
	settings.fGraphics = nullptr;
	delete settings.fDepthRasterizer;
	settings.fDepthRasterizer = nullptr;
	delete settings.fPsdWriter;
	settings.fPsdWriter = nullptr;
	fFrameFile.reset();
	if (settings.fLayerBuffers == &fLayerBuffers)
		settings.fLayerBuffers = nullptr;
	fLayerBuffers.ReleaseAll();
}

bool
RenderJob::DrawsIntoOutput(const RenderSettings& settings)
{
	bool effects = settings.fShapeEffects || settings.fLayerEffects;
	return settings.fSwfMovie != nullptr || (settings.fDraft && !effects);
}

int
RenderJob::WorkMargin(const RenderSettings& settings)
{
	if (!settings.fShapeEffects && !settings.fLayerEffects)
		return kPlainMargin;
	return settings.fExtraSmooth ? kExtraSmoothEffectMargin : kEffectMargin;
}

// Everything a frame needs before its first layer pass; false when a work
// buffer cannot be had.
bool
RenderJob::StartFrame()
{
	RenderSettings& settings = *fSettings;
	VanuDoc* doc = settings.fDocument;
	fNewFrame = false;
	fRangeOpen = true;
	settings.fFailure.Set("");
	settings.fLayerBuffers = &fLayerBuffers;
	fLayerBuffers.ClearRefusal();
	if (RenderLeavesStraightAlpha(settings))
		settings.fNoPremultiply = 1;
	// A PSD frame is drawn over the background like a BMP one: it becomes the
	// merged image. Its layers' pixels come from their own buffers.
	if (settings.fFormat == kPsdFormatId && doc != nullptr)
		doc->SetStereoSeparation(-1.0f);
	if (fFirstStep) {
		fFirstStep = false;
		DecideStereo();
	}
	ClearOutput();
	AdvanceDocument();
	SeedRandom(uint32_t(fFrame) * kFrameSeedStride + kFrameSeedOffset);
	if (!PrepareTargets())
		return false;

	fLayerIndex = 0;
	fPassIndex = 0;
	fOffscreen = false;
	fPsdCopy = false;
	if (fStereoState >= 0)
		SetEyeCamera();
	if (settings.fFormat == kPsdFormatId)
		OpenPsdFrame();
	fGraphics.BeginDraw();
	return true;
}

void
RenderJob::DecideStereo()
{
	VanuDoc* doc = fSettings->fDocument;
	bool stereo = fSettings->fSwfMovie == nullptr && doc != nullptr && doc->Is3DAllowed()
		&& doc->StereoSeparation() > 0.0f;
	fStereoState = stereo ? 0 : -1;
}

void
RenderJob::ClearOutput()
{
	rgb_color background = {0, 0, 0, 0};
	VanuDoc* doc = fSettings->fDocument;
	if (!fSettings->fNoPremultiply && doc != nullptr) {
		doc->GetBackColor(background);
		background.a = 0;
	}
	if (fSettings->fOutput != nullptr)
		FillBitmap(fSettings->fOutput->Bitmap(), background);
	if (fSettings->fDepthRasterizer != nullptr)
		fSettings->fDepthRasterizer->ClearDepth();
}

// A document that keeps state between frames passes through every frame up
// to this one (also those that half frame rate skips or other workers
// render), as a render of the file from its first frame does; any other goes
// to the frame at once.
void
RenderJob::AdvanceDocument()
{
	if (VanuDoc* doc = fSettings->fDocument)
		doc->StepToFrame(fFrame, *fSettings);
}

bool
RenderJob::PrepareTargets()
{
	RenderSettings& settings = *fSettings;
	if (settings.fOutput == nullptr || !settings.fOutput->IsValid()) {
		settings.fFailure.Set("there is no output picture");
		return false;
	}
	int width = settings.fOutput->Width();
	int height = settings.fOutput->Height();
	fDraftInWorkBuffer = false;
	if (DrawsIntoOutput(settings)) {
		fGraphics.SetBuffer(settings.fOutput->Bitmap());
		fGraphics.SetZoom(1.0f);
		fGraphics.SetViewMode(kCentredViewMode);
		SetBudget(width, height);
	} else {
		int margin = WorkMargin(settings);
		settings.fMargin = margin;
		int workWidth = width + 2 * margin;
		int workHeight = height + 2 * margin;
		if (fWorkBuffer.Allocate(workWidth, workHeight, 32) != QE_OK
				|| fPassBuffer.Allocate(workWidth, workHeight, 32) != QE_OK) {
			NoteRenderFailure(&settings, "work buffer", workWidth, workHeight);
			return false;
		}
		SetBudget(workWidth, workHeight);
		fGraphics.SetBuffer(fWorkBuffer.Bitmap());
		fGraphics.SetZoom(float(height) / float(workHeight));
		fGraphics.SetViewMode(kCentredViewMode);
		if (settings.fDraft) {
			// Draft drawing has no passes that composite into the output: it
			// lands in the work buffer, cleared like the output, whose middle
			// becomes the frame.
			rgb_color background = {0, 0, 0, 0};
			if (!settings.fNoPremultiply && settings.fDocument != nullptr) {
				settings.fDocument->GetBackColor(background);
				background.a = 0;
			}
			FillBitmap(fWorkBuffer.Bitmap(), background);
			fDraftInWorkBuffer = true;
		}
		if (settings.fGraphics == nullptr && settings.fAntialias && !settings.fNoPremultiply) {
			XGraphics* overOutput = new (std::nothrow) XGraphics;
			if (overOutput != nullptr) {
				overOutput->SetCurveStep(kCurveStep);
				overOutput->SetBuffer(settings.fOutput->Bitmap());
				overOutput->SetAntialiasedFill(true);
				settings.fGraphics = overOutput;
			}
		}
		if (settings.fGraphics != nullptr) {
			settings.fGraphics->SetViewMode(kCentredViewMode);
			settings.fGraphics->BeginDraw();
		}
	}
	fGraphics.SetSmoothing(settings.fAntialias != 0);
	fGraphics.SetAntialiasedFill(settings.fAntialias != 0);
	fGraphics.SetCurveStep(settings.fDraft ? kDraftCurveStep : kCurveStep);
	if (settings.fSwfMovie != nullptr) {
		fGraphics.SetSWFMovie(settings.fSwfMovie);
		fGraphics.SetSWFItemCount(0);
	}
	return true;
}

// The nested layers may hold this many bytes in buffers of width x height.
void
RenderJob::SetBudget(int width, int height)
{
	fLayerBuffers.SetBudget(fBudgetOverride != 0 ? fBudgetOverride
		: LayerBufferBudget(width, height));
}

// The camera moved half the stereo separation to the side of this eye and
// keyed there; RestoreCamera puts the key back when the frame is done.
void
RenderJob::SetEyeCamera()
{
	VanuDoc* doc = fSettings->fDocument;
	if (doc == nullptr)
		return;
	if (fStereoState > 1)
		fStereoState = 0;
	float half = doc->StereoSeparation() * 0.5f;
	if (fStereoState == 0) {
		fSavedCamera = doc->fCameraTrack.value;
		fCameraHadKey = doc->fCameraTrack.HasKey(doc->CurFrame());
		QE_Vector3 right(1.0f, 0.0f, 0.0f);
		right.Rotate(2, -doc->fCameraRoll.value);
		right.Rotate(1, doc->fCameraPanTilt.value.y);
		right.NormMe();
		fEyeOffset = right;
		doc->fCameraTrack.value = fSavedCamera - fEyeOffset * half;
	} else {
		doc->fCameraTrack.value = fSavedCamera + fEyeOffset * half;
	}
	doc->fCameraTrack.StoreValue();
}

void
RenderJob::RestoreCamera()
{
	VanuDoc* doc = fSettings->fDocument;
	if (doc == nullptr)
		return;
	int frame = doc->CurFrame();
	if (fCameraHadKey || frame == 0)
		doc->fCameraTrack.SetValue(frame, fSavedCamera);
	else
		doc->fCameraTrack.DeleteKey(frame);
	doc->fCameraTrack.value = fSavedCamera;
}

static const char*
PsdBlendKey(int mode)
{
	switch (mode) {
		case BM_MULTIPLY: return "mul ";
		case BM_SCREEN: return "scrn";
		case BM_OVERLAY: return "over";
		case BM_DIFFERENCE: return "diff";
		case BM_HUE: return "hue ";
		case BM_SATURATION: return "sat ";
		case BM_COLOR: return "colr";
		case BM_LUMINOSITY: return "lum ";
		default: return "norm";
	}
}

static int
PsdOpacity(float alpha)
{
	float scaled = alpha * 255.0f;
	int opacity = int(scaled < 0.0f ? scaled - 0.5f : scaled + 0.5f);
	return opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity);
}

// The frame's PSD file with one record per top-level layer that the passes
// will draw, in drawing order, under its temporary name. A file that cannot
// be made leaves the frame without PSD output; the next frame tries its own.
void
RenderJob::OpenPsdFrame()
{
	RenderSettings& settings = *fSettings;
	delete settings.fPsdWriter;
	settings.fPsdWriter = nullptr;
	VanuDoc* doc = settings.fDocument;
	QE_Path path = NumberedPath(settings, fFrame);
	if (!OpenFrameFile(path))
		return;
	PsdWriter* writer = new PsdWriter;
	if (writer->Open(fFrameFile->OpenStream()) != QE_OK) {
		delete writer;
		NoteWriteFailure(path, QE_WRITE_FAILED, fFrameFile->Problem());
		fFrameFile.reset();
		return;
	}
	settings.fPsdWriter = writer;
	writer->WriteHeader(settings.fOutput->Width(), settings.fOutput->Height());
	int count = doc != nullptr ? doc->CountLayers() : 0;
	for (int i = 0; i < count; i++) {
		VanuLayer* layer = doc->LayerByDepth(i);
		if (layer == nullptr || !Qualifies(layer) || layer->CountRenderItems() < 1)
			continue;
		writer->AddLayer(layer->Name(), PsdBlendKey(layer->BlendingMode()),
			PsdOpacity(layer->fAlpha.value));
	}
}

bool
RenderJob::Qualifies(VanuLayer* layer) const
{
	return layer->ShowsInRenders();
}

bool
RenderJob::RenderLayerPass()
{
	RenderSettings& settings = *fSettings;
	VanuDoc* doc = settings.fDocument;
	if (doc == nullptr || fLayerIndex >= doc->CountLayers())
		return false;
	VanuLayer* layer = doc->LayerByDepth(fLayerIndex);
	while (layer == nullptr || !Qualifies(layer)) {
		fPassIndex = 0;
		if (++fLayerIndex >= doc->CountLayers())
			return false;
		layer = doc->LayerByDepth(fLayerIndex);
	}

	if (settings.fSwfMovie != nullptr) {
		int mode = DRAW_SWF;
		layer->Draw(doc, &fGraphics, mode, doc->CurrentLayer(), &settings);
		if (!settings.fDraft) {
			fLayerIndex++;
			return true;
		}
	}
	if (settings.fDraft) {
		int32_t saved = settings.fQualityFlags;
		settings.fQualityFlags = kDraftQualityFlags;
		int mode = DRAW_PLAIN;
		layer->Draw(doc, &fGraphics, mode, doc->CurrentLayer(), &settings);
		settings.fQualityFlags = saved;
		fLayerIndex++;
		return true;
	}

	if (fPassIndex >= layer->CountRenderItems()) {
		if (!NextLayerWithItems())
			return false;
		layer = doc->LayerByDepth(fLayerIndex);
	}
	if (fPassIndex == 0)
		BeginLayer(layer);
	DrawItem(layer);
	fPassIndex++;
	if (fPassIndex >= layer->CountRenderItems()) {
		if (fOffscreen)
			FinishLayer(layer);
		else if (fPsdCopy)
			FinishPsdCopy();
	}
	return true;
}

// The pass's item, off-screen or into the output. A PSD copy is drawn first
// and with the random numbers the output's drawing then gets again, so both
// come out alike and the later layers draw as without a PSD file.
void
RenderJob::DrawItem(VanuLayer* layer)
{
	RenderSettings& settings = *fSettings;
	VanuDoc* doc = settings.fDocument;
	if (fOffscreen || fPsdCopy) {
		uint32_t numbers = RandomState();
		QE_Graphics* direct = settings.fGraphics;
		settings.fGraphics = nullptr;
		layer->RenderItem(doc, &fGraphics, fLayerBuffer.Bitmap(), fPassBuffer.Bitmap(),
			fPassIndex, &settings);
		settings.fGraphics = direct;
		if (fOffscreen)
			return;
		SeedRandom(numbers);
	}
	layer->RenderItem(doc, &fGraphics, settings.fOutput->Bitmap(), fPassBuffer.Bitmap(),
		fPassIndex, &settings);
}

// Moves to the next layer that qualifies and has a render item, at pass 0.
bool
RenderJob::NextLayerWithItems()
{
	VanuDoc* doc = fSettings->fDocument;
	for (;;) {
		fPassIndex = 0;
		if (++fLayerIndex >= doc->CountLayers())
			return false;
		VanuLayer* layer = doc->LayerByDepth(fLayerIndex);
		if (layer != nullptr && Qualifies(layer) && layer->CountRenderItems() > 0)
			return true;
	}
}

// The layer's own begin-render step decides whether it draws off-screen. A
// PSD file needs every layer's pixels, so with a PSD writer a layer that
// draws straight into the output draws a copy into the layer buffer as well.
// It is not composited from there: the frame, which becomes the PSD file's
// merged image, is drawn exactly as in every other format.
void
RenderJob::BeginLayer(VanuLayer* layer)
{
	RenderSettings& settings = *fSettings;
	fPsdCopy = false;
	fOffscreen = layer->BeginRender(settings.fDocument, &fGraphics, settings.fOutput->Bitmap(),
		fPassBuffer.Bitmap(), &fLayerBuffer, &settings);
	if (fOffscreen || settings.fPsdWriter == nullptr)
		return;
	if (fLayerBuffer.Allocate(fWorkBuffer.Width(), fWorkBuffer.Height(), 32) != QE_OK) {
		NoteRenderFailure(&settings, "layer buffer", fWorkBuffer.Width(), fWorkBuffer.Height());
		return;
	}
	FillBitmap(fLayerBuffer.Bitmap(), rgb_color{0, 0, 0, 0});
	fPsdCopy = true;
}

// The layer's PSD pixels, from the copy: straight alpha like those of every
// finished layer. A layer that draws into the output has no effects, blend
// mode or opacity to apply.
void
RenderJob::FinishPsdCopy()
{
	UnpremultiplyBitmap(fLayerBuffer.Bitmap());
	WritePsdPixels();
	FillBitmap(fLayerBuffer.Bitmap(), rgb_color{0, 0, 0, 0});
	fPsdCopy = false;
}

// The frame's part of the layer buffer, into the PSD file.
void
RenderJob::WritePsdPixels()
{
	RenderSettings& settings = *fSettings;
	int margin = settings.fMargin;
	QE_Rect rect(margin, margin, settings.fOutput->Width() + margin - 1,
		settings.fOutput->Height() + margin - 1);
	QE_BitmapInfo visible;
	if (fLayerBuffer.GetSubBitmap(&visible, rect) == QE_OK)
		settings.fPsdWriter->WriteLayerPixels(visible);
}

// After the last pass of an off-screen layer: its effects, its PSD pixels,
// and its composite into the output by its blend mode.
void
RenderJob::FinishLayer(VanuLayer* layer)
{
	RenderSettings& settings = *fSettings;
	layer->EndRender(settings.fDocument, &fGraphics, settings.fOutput->Bitmap(),
		&fLayerBuffer, fPassBuffer.Bitmap(), &settings);
	int margin = settings.fMargin;
	if (settings.fPsdWriter != nullptr) {
		WritePsdPixels();
		// The file's layer keeps full alpha and names its opacity in its
		// record; the frame, which becomes the merged image, needs it in the
		// pixels, as every other output has it.
		int opacity = PsdOpacity(layer->fAlpha.value);
		if (settings.fLayerEffects != 0 && opacity < 255)
			RemapBitmapAlpha(fLayerBuffer.Bitmap(), 0, 255, opacity);
	}
	CompositeByBlendMode(layer->BlendingMode(), fLayerBuffer.Bitmap(), settings.fOutput->Bitmap(),
		-margin, -margin, true, UnderOutput());
	FillBitmap(fLayerBuffer.Bitmap(), rgb_color{0, 0, 0, 0});
	fOffscreen = false;
}

bool
RenderLeavesStraightAlpha(const RenderSettings& settings)
{
	return settings.fNoPremultiply != 0 || settings.fFormat == gPngFormat;
}

int
FlattenFrame(const QE_BitmapInfo* frame, bool straight, rgb_color background,
	QE_PixelBuffer* flat)
{
	int status = flat->Allocate(frame->fWidth, frame->fHeight, 32);
	if (status != QE_OK)
		return status;
	if (straight) {
		background.a = 255;
		FillBitmap(flat->Bitmap(), background);
		CompositeBitmap(frame, flat->Bitmap(), 0, 0, false);
	} else {
		BlitBitmap(frame, flat->Bitmap(), 0, 0);
		SetBitmapAlpha(flat->Bitmap(), 255);
	}
	return QE_OK;
}

// The document's background colour, opaque; black without a document.
static rgb_color
Background(VanuDoc* doc)
{
	rgb_color background = {0, 0, 0, 255};
	if (doc != nullptr)
		doc->GetBackColor(background);
	background.a = 255;
	return background;
}

// What the output shows where nothing covers it: the background colour it is
// cleared to, or transparent black for straight alpha.
uint32_t
RenderJob::UnderOutput() const
{
	if (fSettings->fNoPremultiply || fSettings->fDocument == nullptr)
		return kUnderBlack;
	return ColorTo32(Background(fSettings->fDocument)) & 0x00FFFFFFu;
}

const QE_BitmapInfo*
RenderJob::FlattenedFrame()
{
	if (FlattenFrame(fSettings->fOutput->Bitmap(), fSettings->fNoPremultiply != 0,
			Background(fSettings->fDocument), &fFlatFrame) != QE_OK)
		return nullptr;
	return fFlatFrame.Bitmap();
}

// Every layer is drawn: the eyes, the finishing of the pixels, the writer,
// and the next frame. True while frames remain.
bool
RenderJob::FinishFrame()
{
	RenderSettings& settings = *fSettings;
	VanuDoc* doc = settings.fDocument;
	if (fDraftInWorkBuffer) {
		int margin = settings.fMargin;
		BlitBitmap(fWorkBuffer.Bitmap(), settings.fOutput->Bitmap(), -margin, -margin);
		fDraftInWorkBuffer = false;
	}
	if (fStereoState == 0) {
		if (fFirstEyeBuffer.Allocate(settings.fOutput->Width(), settings.fOutput->Height(), 32)
				== QE_OK) {
			BlitBitmap(settings.fOutput->Bitmap(), fFirstEyeBuffer.Bitmap(), 0, 0);
			fStereoState = 1;
			fNewFrame = true;
			return true;
		}
		NoteRenderFailure(&settings, "left-eye picture", settings.fOutput->Width(),
			settings.fOutput->Height());
		return FailFrame();
	} else if (fStereoState == 1) {
		CombineEyes();
		fStereoState = 2;
		RestoreCamera();
	}
	if (settings.fNoPremultiply)
		UnpremultiplyBitmap(settings.fOutput->Bitmap());
	if (doc != nullptr && doc->NoiseGrain() > 0)
		AddNoiseGrain();
	if (settings.fNTSCSafe)
		MakeNTSCSafe();
	WriteFrame();
	if (fStopped)
		return StopHere();
	fFramesFinished++;
	if (NextFrame())
		return true;
	EndRange();
	return false;
}

// A pixel whose colours are premultiplied by its alpha, as over black, laid
// over the opaque background: c + background x (1 - a), as a frame cleared
// to the background mixes it.
static uint32_t
OverBackground(uint32_t pixel, rgb_color background)
{
	int under = 255 - int(pixel >> 24);
	auto channel = [pixel, under](int shift, uint8_t back) {
		int c = int((pixel >> shift) & 0xFF) + BlendProduct(under, back);
		return uint32_t(c > 255 ? 255 : c) << shift;
	};
	return 0xFF000000u | channel(16, background.r) | channel(8, background.g)
		| channel(0, background.b);
}

// A red and cyan anaglyph: red from the left eye, green and blue from the
// right one, opaque. An eye drawn without premultiplied colours still lies
// over black, so it is laid over the background first, where a premultiplied
// eye lies already: either way the picture shows what the editor shows.
void
RenderJob::CombineEyes()
{
	const QE_BitmapInfo* right = fSettings->fOutput->Bitmap();
	const QE_BitmapInfo* left = fFirstEyeBuffer.Bitmap();
	bool overBlack = fSettings->fNoPremultiply != 0;
	rgb_color background = Background(fSettings->fDocument);
	for (int y = 0; y < right->fHeight; y++) {
		uint32_t* out = reinterpret_cast<uint32_t*>(right->fData + ptrdiff_t(y) * right->fRowBytes);
		const uint32_t* in = reinterpret_cast<const uint32_t*>(left->fData
			+ ptrdiff_t(y) * left->fRowBytes);
		for (int x = 0; x < right->fWidth; x++) {
			uint32_t leftEye = overBlack ? OverBackground(in[x], background) : in[x];
			uint32_t rightEye = overBlack ? OverBackground(out[x], background) : out[x];
			out[x] = 0xFF000000u | (leftEye & 0x00FF0000u) | (rightEye & 0x0000FFFFu);
		}
	}
}

void
RenderJob::WriteFrame()
{
	RenderSettings& settings = *fSettings;
	if (fLeavesMovie)
		return;
	if (settings.fMovieWriter != nullptr) {
		AddMovieFrame();
	} else if (settings.fSwfMovie != nullptr) {
		// The layers added this frame's items; each is taken off after the
		// frame, so that the next shows only its own (and the depths restart).
		SWFMovie movie = static_cast<SWFMovie>(settings.fSwfMovie);
		SWFMovie_nextFrame(movie);
		QE_PtrArray* items = fGraphics.SWFDisplayItems();
		for (int i = 0; i < items->Count(); i++)
			SWFMovie_remove(movie, static_cast<SWFDisplayItem>(items->GetItem(i)));
		items->Clear();
		fGraphics.SetSWFItemCount(0);
		VanuDoc* doc = settings.fDocument;
		if (fFrame == settings.fEndFrame && doc != nullptr && doc->HasExtraSwfFrame())
			SWFMovie_nextFrame(movie);
	} else if (settings.fFormat == kPsdFormatId) {
		if (settings.fPsdWriter != nullptr)
			FinishPsdFrame();
	} else if (!settings.fPath.IsEmpty()) {
		// A crew's workers each encode on their share of the cores.
		QE_Path path = NumberedPath(settings, fFrame);
		if (!OpenFrameFile(path))
			return;
		int threads = fStaged ? EncoderThreadsFor(fShareEvery) : 0;
		if (SaveImage(*fFrameFile, settings.fOutput, settings.fFormat, kImageQuality, threads)
				!= QE_OK) {
			NoteWriteFailure(path, QE_WRITE_FAILED, fFrameFile->Problem());
			fFrameFile.reset();
			return;
		}
		CompleteFrameFile(path);
	}
}

// The finished frame in the output to the movie writer, whether this job
// rendered it or a crew's worker did. A movie without alpha shows the frame
// over the background; players would show its transparent parts black.
void
RenderJob::AddMovieFrame()
{
	RenderSettings& settings = *fSettings;
	const QE_BitmapInfo* frame = settings.fMovieWriter->KeepsAlpha()
		? settings.fOutput->Bitmap() : FlattenedFrame();
	if (frame == nullptr)
		NoteWriteFailure(QE_Path(settings.fPath));
	else if (!settings.fMovieWriter->AddFrame(frame))
		NoteWriteFailure(QE_Path(settings.fPath), QE_WRITE_FAILED,
			settings.fMovieWriter->Problem());
}

// The merged image ends the PSD file; a file whose writes or close failed
// (a full disk) is removed rather than put in place cut short.
void
RenderJob::FinishPsdFrame()
{
	RenderSettings& settings = *fSettings;
	bool written = settings.fPsdWriter->Finish(FlattenedFrame()) == QE_OK;
	written = settings.fPsdWriter->Close() == QE_OK && written;
	int error = errno;
	delete settings.fPsdWriter;
	settings.fPsdWriter = nullptr;
	QE_Path path = NumberedPath(settings, fFrame);
	if (!written) {
		if (fFrameFile != nullptr)
			fFrameFile->NoteError(error);
		NoteWriteFailure(path, QE_WRITE_FAILED, fFrameFile != nullptr ? fFrameFile->Problem()
			: HOST_PATH_OTHER);
		fFrameFile.reset();
		return;
	}
	CompleteFrameFile(path);
}

void
RenderJob::NoteWriteFailure(const QE_Path& path, int status, host_path_problem problem)
{
	fWriteFailures++;
	fFailedPath = path;
	fFailedStatus = status;
	fFailedProblem = problem;
}

// The grain of a frame starts from a seed of its own, so that a frame comes
// out the same in every render while the grain still changes from frame to
// frame.
void
RenderJob::AddNoiseGrain()
{
	VanuDoc* doc = fSettings != nullptr ? fSettings->fDocument : nullptr;
	if (doc == nullptr || fSettings->fOutput == nullptr)
		return;
	SeedRandom(uint32_t(fFrame) * kGrainSeedStride + 1u);
	AddNoise(fSettings->fOutput->Bitmap(), doc->NoiseGrain(), true);
}

// v * (1/255 as a 32-bit float) * 219 + 16, rounded half away from zero.
void
RenderJob::MakeNTSCSafe()
{
	if (fSettings == nullptr || fSettings->fOutput == nullptr || !fSettings->fOutput->IsValid())
		return;
	uint8_t table[256];
	for (int v = 0; v < 256; v++)
		table[v] = uint8_t(std::lround(float(v) * 0.003921569f * 219.0f + 16.0f));
	const QE_BitmapInfo* out = fSettings->fOutput->Bitmap();
	for (int y = 0; y < out->fHeight; y++) {
		uint8_t* pixel = out->fData + ptrdiff_t(y) * out->fRowBytes;
		for (int x = 0; x < out->fWidth; x++, pixel += 4) {
			uint32_t value;
			memcpy(&value, pixel, 4);
			uint32_t alpha = value & 0xFF000000u;
			uint32_t r = table[(value >> 16) & 0xFF];
			uint32_t g = table[(value >> 8) & 0xFF];
			uint32_t b = table[value & 0xFF];
			value = alpha | (r << 16) | (g << 8) | b;
			memcpy(pixel, &value, 4);
		}
	}
}
