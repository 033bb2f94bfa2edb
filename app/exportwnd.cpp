#include "app/exportwnd.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/cmdline_renderer.h"
#include "app/outputfailure.h"
#include "app/swffile.h"
#include "app/vanuapp.h"
#include "app/vanu_wnd.h"
#include "core/movieformats.h"
#include "core/moviewriter.h"
#include "core/psdwriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_filereplacement.h"
#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_path.h"
#include "core/qe_status.h"
#include "gui/qe_alert.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_progressbar.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "platform/host_clock.h"
#include "platform/swf/swf.h"
#include "render/framecrew.h"
#include "render/renderjob.h"
#include "render/xgraphics.h"

namespace {

const char* const kMp3Type = "audio/mpeg";
const int kSampleQualityFlags = 492;	// fills, outlines, smooth images, masking,
										// transparency, antialiasing
const int kPlainDrawMode = 4;
const int kCentredViewMode = 2;
const float kSampleCurveStep = 10.0f;
const int kProgressLockMs = 50;
const int kRefusedMovieMs = 1000;
const float kTickSeconds = 0.1f;
// Room for the status lines, which name whole paths, however small the
// document is.
const int kMinimumClientWidth = 420;
const int kStatusMargin = 4;
const int kStatusLines = 3;
const int kCloseButtonWidth = 72;

int
StatusHeight()
{
	return kStatusLines * WidgetLineHeight() + 2 * kStatusMargin;
}

// The client rectangle widened to the status lines' width and grown by
// their height, so that the image keeps the room it was given.
QE_Rect
WithStatusRoom(const QE_Rect& clientRect)
{
	QE_Rect rect = clientRect;
	if (rect.Width() < kMinimumClientWidth)
		rect.right = rect.left + kMinimumClientWidth - 1;
	rect.bottom += StatusHeight();
	return rect;
}


// The window's layer is cleared under its views at every draw, so that the
// status lines, which keep what lies under them, never keep an older text.
class ExportLayer : public QE_Layer {
public:
	ExportLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM) {}

	void Draw() override
	{
		if (QE_Graphics* graphics = Graphics()) {
			graphics->SetRGBColor(DialogBackground);
			graphics->FillRect(Bounds());
		}
		QE_Layer::Draw();
	}
};

// The numbered file of the render's n-th frame (0 the first).
QE_Path
NumberedFile(const RenderSettings& settings, int n)
{
	int step = settings.fHalfFrameRate ? 2 : 1;
	return RenderJob::NumberedPath(settings, settings.fStartFrame + n * step);
}

}	// namespace

QE_String
ExportWrittenFiles(const RenderSettings& settings)
{
	if (ExportFormatIsMovie(settings.fFormat) || ExportFormatIsSwf(settings.fFormat))
		return QE_Path(settings.fPath).LeafName();
	QE_String files = NumberedFile(settings, 0).LeafName();
	int count = ExportFrameCount(settings);
	if (count > 1) {
		files.Append(AppString(6515, " to ").CStr());
		files.Append(NumberedFile(settings, count - 1).LeafName().CStr());
	}
	return files;
}

bool
ExportFormatIsMovie(int format)
{
	int first = CountImageWriteFormats();
	return format >= first && format < first + CountMovieFormats();
}

bool
ExportFormatIsSwf(int format)
{
	return format != kPsdFormatId && format >= CountImageWriteFormats() + CountMovieFormats();
}

int
ExportFrameCount(const RenderSettings& settings)
{
	int64_t span = int64_t(settings.fEndFrame) - settings.fStartFrame;
	int64_t count = settings.fHalfFrameRate ? span / 2 + 1 : span + 1;
	return count > INT_MAX ? INT_MAX : int(count);
}

float
ExportFrameRate(const VanuDoc* doc, const RenderSettings& settings)
{
	float rate = doc->Fps();
	return settings.fHalfFrameRate ? rate * 0.5f : rate;
}

bool
CreateExportSwfMovie(RenderSettings& settings, SWFSoundStreamData** soundStream)
{
	*soundStream = nullptr;
	VanuDoc* doc = settings.fDocument;
	SWFMovie movie = newSWFMovie();
	if (movie == nullptr)
		return false;
	settings.fSwfMovie = movie;
	SWFMovie_setRate(movie, ExportFrameRate(doc, settings));
	SWFMovie_setDimension(movie, float(settings.fOutput->Width()),
		float(settings.fOutput->Height()));
	SWFMovie_setNumberOfFrames(movie, ExportFrameCount(settings));
	rgb_color background;
	doc->GetBackColor(background);
	SWFMovie_setBackground(movie, background.r, background.g, background.b);
	QE_Path sound = doc->Soundtrack(true);
	if (doc->StartFrame() == settings.fStartFrame && !sound.IsEmpty()
			&& sound.MimeType() == kMp3Type) {
		int why = SWFSOUND_OK;
		*soundStream = newSWFSoundStreamFromPath(sound.CStr(), &why);
		if (*soundStream != nullptr)
			SWFMovie_setSoundStream(movie, *soundStream);
	}
	return true;
}

// The SWF movie into a temporary file that takes the path's place when whole:
// QE_OK, or what went wrong, with the system's word on it in problem.
static int
SaveSwf(SWFMovie movie, const QE_Path& path, host_path_problem* problem)
{
	QE_FileReplacement file(path.CStr());
	int status = file.InitCheck();
	if (status == QE_OK)
		status = SaveSwfFile(movie, file);
	*problem = file.Problem();
	return status;
}

// A movie gets its soundtrack as a WAV file: the movie writers take no MP3.
bool
FinishExportOutput(RenderSettings& settings, bool keep, bool withSound,
	SWFSoundStreamData*& soundStream, int* failedStatus, host_path_problem* failedProblem)
{
	bool finished = false;
	int status = QE_OK;
	host_path_problem problem = HOST_PATH_OK;
	if (settings.fMovieWriter != nullptr && !keep) {
		settings.fMovieWriter->Discard();
	} else if (settings.fMovieWriter != nullptr) {
		if (withSound) {
			QE_Path sound = settings.fDocument->Soundtrack(false);
			if (!sound.IsEmpty())
				settings.fMovieWriter->AddSound(sound.CStr());
		}
		status = settings.fMovieWriter->Close();
		problem = settings.fMovieWriter->Problem();
		finished = status == QE_OK;
	}
	if (settings.fSwfMovie != nullptr) {
		SWFMovie movie = static_cast<SWFMovie>(settings.fSwfMovie);
		if (keep)
			status = SaveSwf(movie, settings.fPath, &problem);
		finished = keep && status == QE_OK;
		destroySWFMovie(movie);
		settings.fSwfMovie = nullptr;
		if (soundStream != nullptr)
			destroySWFSoundStream(soundStream);
		soundStream = nullptr;
	}
	delete settings.fDepthRasterizer;
	settings.fDepthRasterizer = nullptr;
	delete settings.fGraphics;
	settings.fGraphics = nullptr;
	delete settings.fPsdWriter;
	settings.fPsdWriter = nullptr;
	if (failedStatus != nullptr)
		*failedStatus = status;
	if (failedProblem != nullptr)
		*failedProblem = status == QE_OK ? HOST_PATH_OK : problem;
	return finished;
}

RenderImageView::RenderImageView(const QE_Rect& frame, QE_PixelBuffer* image,
	QE_Mutex* imageLock, bool straight, const rgb_color& background)
	:
	QE_View(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM),
	fImage(image),
	fImageLock(imageLock),
	fStraight(straight),
	fBackground(background)
{
	SetSize(frame.Width(), frame.Height());
	MoveTo(frame.left, frame.top);
	// Width and Height count the pixels, one more than right - left.
	if (fImage->Width() > frame.Width())
		fScroll.x = -((fImage->Width() - frame.Width()) / 2);
	if (fImage->Height() > frame.Height())
		fScroll.y = -((fImage->Height() - frame.Height()) / 2);
}

QE_Point
RenderImageView::ImagePosition()
{
	QE_Rect bounds = Bounds();
	QE_Point position;
	int viewSize[2] = {bounds.Width(), bounds.Height()};
	int imageSize[2] = {fImage->Width(), fImage->Height()};
	int* scroll[2] = {&fScroll.x, &fScroll.y};
	int edge[2] = {bounds.left, bounds.top};
	int span[2] = {bounds.right - bounds.left, bounds.bottom - bounds.top};
	int* out[2] = {&position.x, &position.y};
	for (int axis = 0; axis < 2; axis++) {
		if (imageSize[axis] > viewSize[axis]) {
			int lowest = viewSize[axis] - imageSize[axis];
			if (*scroll[axis] < lowest)
				*scroll[axis] = lowest;
			if (*scroll[axis] > 0)
				*scroll[axis] = 0;
			*out[axis] = edge[axis] + *scroll[axis];
		} else {
			*out[axis] = edge[axis] + span[axis] / 2 - imageSize[axis] / 2;
		}
	}
	return position;
}

void
RenderImageView::Refresh()
{
	// While the writer holds the image, the view shows what it showed.
	bool locked = fImageLock == nullptr || fImageLock->Lock(0);
	if (locked && fImage->IsValid()
			&& FlattenFrame(fImage->Bitmap(), fStraight, fBackground, &fShown) != QE_OK)
		fShown.Free();
	if (locked && fImageLock != nullptr)
		fImageLock->Unlock();
	if (QE_Graphics* graphics = Graphics()) {
		graphics->SetRGBColor(DialogBackground);
		graphics->FillRect(Bounds());
		if (fShown.IsValid()) {
			QE_Point position = ImagePosition();
			graphics->DrawImage(*fShown.Bitmap(), float(position.x), float(position.y));
		}
	}
	QE_View::Refresh();
}

void
RenderImageView::MouseDown(int x, int y, int, int, const QE_Message&)
{
	fLastMouse.Set(x, y);
	fDragging = true;
}

void
RenderImageView::MouseMoved(int x, int y, int, const QE_Message&)
{
	if (!fDragging)
		return;
	fScroll.x += x - fLastMouse.x;
	fScroll.y += y - fLastMouse.y;
	fLastMouse.Set(x, y);
	Refresh();
}

void
RenderImageView::MouseUp(int, int, int, int, const QE_Message&)
{
	fDragging = false;
}

ExportWnd::ExportWnd(const QE_Rect& clientRect, VanuDoc* doc, RenderSettings* settings,
	QE_Wnd* owner)
	:
	QE_Wnd(doc->Name(), WithStatusRoom(clientRect), true, WND_APPLICATION, nullptr),
	fDoc(doc->NewRenderCopy("temp file - render animation")),
	fSettings(settings),
	fOwner(owner)
{
	if (fDoc != nullptr) {
		int width = fDoc->Width();
		int height = fDoc->Height();
		if (fSettings->fHalfSize) {
			width /= 2;
			height /= 2;
			fDoc->SetShape(width, height);
		}
		if (width > 0 && height > 0 && fImage.Allocate(width, height, 32) == QE_OK) {
			rgb_color background;
			fDoc->GetBackColor(background);
			FillBitmap(fImage.Bitmap(), background);
		}
	}
	CenterOnScreen();
	Show();
}

// Everything the worker made is finished by now (Destroyed stopped it). A
// movie stopped before its end opens in its player, unless the program is
// quitting; the main window looks after that player, since this one goes.
ExportWnd::~ExportWnd()
{
	StopRender();
	if (fTimer != 0)
		RemoveTimer(fTimer);
	if (fOpenOutput && !fQuitting && !fSettings->fPath.IsEmpty()) {
		VanuWnd* owner = dynamic_cast<VanuWnd*>(fOwner);
		if (owner != nullptr && owner->DocView() != nullptr)
			owner->DocView()->Player().Open(owner, fSettings->fPath.CStr());
		else
			QE_App::ShellOpen(fSettings->fPath.CStr());
	}
	if (fSoundStream != nullptr)
		destroySWFSoundStream(fSoundStream);
	if (fSettings->fSwfMovie != nullptr)	// prepared, but no worker saved it
		destroySWFMovie(static_cast<SWFMovie>(fSettings->fSwfMovie));
}

void
ExportWnd::CreateContents()
{
	QE_Rect bounds = Bounds();
	fLayer = new ExportLayer();
	fLayer->ResizeTo(bounds.Width(), bounds.Height());
	fProgress = new QE_ProgressBar(bounds.Width(), FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT);
	fProgress->MoveTo(0, 0);
	fLayer->AddView(fProgress);
	AddStatusLines(bounds.Width(), fProgress->Size().y);
	int below = fProgress->Size().y + StatusHeight() + 1;
	rgb_color background = {0, 0, 0, 255};
	if (fDoc != nullptr)
		fDoc->GetBackColor(background);
	fImageView = new RenderImageView(QE_Rect(0, below, bounds.Width() - 1, bounds.bottom),
		&fImage, &fImageLock, RenderLeavesStraightAlpha(*fSettings), background);
	fLayer->AddView(fImageView);
	AddLayer(fLayer);
	fTimer = AddTimer(kTickSeconds, this, MSG_EXPORT_TICK);

	if (!fImage.IsValid() || fThread.IsValid() || fFinished.load())
		return;
	int format = fSettings->fFormat;
	if (ExportFormatIsMovie(format))
		PrepareMovie();
	else if (ExportFormatIsSwf(format))
		PrepareSwf();
	if (fImage.IsValid())
		StartWorker();
}

// What happens, then the files: the first and last numbered file of an image
// sequence, or the movie, and the folder they go into.
void
ExportWnd::AddStatusLines(int width, int top)
{
	int lineWidth = width - 2 * kStatusMargin;
	int follow = FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT;
	QE_DynamicText** lines[kStatusLines] = {&fStatus, &fFiles, &fFolder};
	for (int i = 0; i < kStatusLines; i++) {
		*lines[i] = new QE_DynamicText("", lineWidth, TEXT_ALIGN_LEFT, follow);
		(*lines[i])->MoveTo(kStatusMargin, top + kStatusMargin + i * WidgetLineHeight());
		fLayer->AddView(*lines[i]);
	}
	const RenderSettings& settings = *fSettings;
	QE_Path output(settings.fPath);
	fFiles->SetValue(ExportWrittenFiles(settings).CStr());
	QE_String folder = AppString(6516, "in ");
	folder.Append(output.Folder().CStr());
	fFolder->SetValue(folder.CStr());
	fFrame = settings.fStartFrame;
	ShowProgress();
}

// The frame being rendered and how many of the render's frames are done.
void
ExportWnd::ShowProgress()
{
	if (fProgress != nullptr)
		fProgress->SetFraction(fFraction);
	if (fStatus == nullptr)
		return;
	QE_String text = AppString(6510, "Rendering frame {frame}: {done} of {count} frames done");
	text = FilledText(text, "frame", fFrame);
	text = FilledText(text, "done", fFramesDone);
	text = FilledText(text, "count", ExportFrameCount(*fSettings));
	fStatus->SetValue(text.CStr());
}

// The render was complete: the bar full, the frames written (or why fewer
// were) and the title saying so.
void
ExportWnd::ShowDone()
{
	fShowsDone = true;
	if (fProgress != nullptr)
		fProgress->SetFraction(1.0f);
	int count = ExportFrameCount(*fSettings);
	QE_String text;
	if (!fFailure.IsEmpty()) {
		text = AppString(6511, "Stopped: ");
		text.Append(fFailure);
	} else if (fWriteFailures > 0) {
		text = AppString(6512, "Done, but {failed} of {count} frames could not be written.");
		text = FilledText(FilledText(text, "failed", fWriteFailures), "count", count);
	} else if (fFramesDone == 1) {
		text = AppString(6519, "Done: 1 frame written.");
	} else {
		text = AppString(6513, "Done: {count} frames written.");
		text = FilledText(text, "count", fFramesDone);
	}
	fDoneText = text;
	if (fOpenOutput && !fQuitting && !fSettings->fPath.IsEmpty())
		text.Append(AppString(6514, " Opening it in the player...").CStr());
	if (fStatus != nullptr)
		fStatus->SetValue(text.CStr());
	QE_String title = fDoc != nullptr ? QE_String(fDoc->Name()) : QE_String();
	title.Append(AppString(6517, " - done").CStr());
	SetTitle(title.CStr());
	AddCloseButton();
	Invalidate();
}

// Without a window manager there is no close box: the finished window has a
// button of its own, at the right of the status lines, which make room for it.
void
ExportWnd::AddCloseButton()
{
	if (fLayer == nullptr || fCloseButton != nullptr)
		return;
	fCloseButton = new QE_Button(AppString(6540, "Close").CStr(), MSG_EXPORT_CLOSE,
		kCloseButtonWidth, true, FOLLOW_TOP | FOLLOW_RIGHT);
	QE_Point size = fCloseButton->Size();
	int width = fLayer->Bounds().Width();
	int top = fProgress != nullptr ? fProgress->Size().y : 0;
	fCloseButton->MoveTo(width - kStatusMargin - size.x, top + (StatusHeight() - size.y) / 2);
	QE_DynamicText* lines[kStatusLines] = {fStatus, fFiles, fFolder};
	for (QE_DynamicText* line : lines) {
		if (line != nullptr)
			line->ResizeTo(width - 3 * kStatusMargin - size.x, line->Size().y);
	}
	fLayer->AddView(fCloseButton);
	fLayer->Draw();
	fLayer->Blit();
}

// A finished movie or SWF file goes to the player, which reports over this
// window when it cannot be started.
void
ExportWnd::OpenOutput()
{
	if (!fOpenOutput || fQuitting || fSettings->fPath.IsEmpty())
		return;
	fOpenOutput = false;
	fAwaitingPlayer = fPlayer.Open(this, fSettings->fPath.CStr());
}

void
ExportWnd::StartWorker()
{
	fThreadRunning.store(true);
	fThread = SpawnThread(RenderLoop, this, QE_PRIORITY_BELOW_NORMAL, "Render Loop");
	if (!fThread.IsValid()) {
		fThreadRunning.store(false);
		fFinished.store(true);
	}
}

// The first frame drawn plainly into the image, for the compression dialog
// to show; the quality flags are put back afterwards. The copy is brought to
// the frame as the render brings it, and the render starts from there: a copy
// that keeps state between frames cannot be set back to a frame it has left.
void
ExportWnd::DrawSampleFrame()
{
	fDoc->StepToFrame(fSettings->fStartFrame, *fSettings);
	int& quality = VanuPreferences().fQualityFlags;
	int savedQuality = quality;
	quality = kSampleQualityFlags;
	rgb_color background;
	fDoc->GetBackColor(background);
	{
		XGraphics graphics;
		if (graphics.SetBitmap(fImage.Bitmap()) == QE_OK) {
			graphics.SetViewMode(kCentredViewMode);
			graphics.SetAntialiasedFill(true);
			graphics.BeginDraw();
			graphics.SetSmoothing(true);
			graphics.SetCurveStep(kSampleCurveStep);
			graphics.ClearToColor(background);
			for (int i = 0; i < fDoc->CountLayers(); i++) {
				if (VanuLayer* layer = fDoc->Layer(i)) {
					int mode = kPlainDrawMode;
					layer->Draw(fDoc.get(), &graphics, mode, nullptr, nullptr);
				}
			}
			graphics.SetSmoothing(false);
			graphics.EndDraw();
		}
	}
	quality = savedQuality;
}

void
ExportWnd::PrepareMovie()
{
	DrawSampleFrame();
	int result = fMovieWriter.Open(fSettings->fPath.CStr(), ExportFrameRate(fDoc.get(), *fSettings),
		ExportFrameCount(*fSettings), &fImage, fSettings->fFormat - CountImageWriteFormats(), this,
		false);
	if (result == 0) {
		fMovieReady = true;
		return;
	}
	// Not on the screen yet, the window could keep no question above the main window.
	QE_Wnd* asking = OwnerOnScreen(this);
	if (result == -2) {
		ShowAlert(asking, ALERT_WARNING,
			AppString(6503, "The compression method you chose does not appear to be compatible")
				.CStr(),
			AppString(6504, "with Vanu. Please choose another type of movie compression.").CStr(),
			nullptr, AppString(100, "OK").CStr(), nullptr, nullptr);
	} else if (result == QE_OPEN_FAILED || fMovieWriter.Problem() != HOST_PATH_OK) {
		AlertOutputFailure(asking, fSettings->fPath.CStr(), result, fMovieWriter.Problem());
	}
	fFinished.store(true);
}

void
ExportWnd::PrepareSwf()
{
	ResizeTo(fProgress->Size().x, fProgress->Size().y + StatusHeight() + 1);
	fSettings->fDocument = fDoc.get();
	fSettings->fOutput = &fImage;
	PrepareSWFLayers(*fSettings, nullptr);
	if (!CreateExportSwfMovie(*fSettings, &fSoundStream))
		fFinished.store(true);
}

int
ExportWnd::RenderLoop(void* argument)
{
	static_cast<ExportWnd*>(argument)->Render();
	return 0;
}

// The worker. It reads and writes only the copy, the settings, the image and
// the movie; the window's progress and its two requests go through the window
// lock and the atomic flags.
void
ExportWnd::Render()
{
	if (fFinished.load()) {
		HostSleep(kRefusedMovieMs);
		fThreadRunning.store(false);
		fCloseWanted.store(true);
		return;
	}
	QE_PixelBuffer spare;
	RenderSettings& settings = *fSettings;
	settings.fSpareBuffer = &spare;
	if (fMovieReady)
		settings.fMovieWriter = &fMovieWriter;
	std::unique_ptr<RenderJob> job(new RenderJob);
	settings.fDocument = fDoc.get();
	settings.fOutput = &fImage;
	job->SetSettings(&settings);
	job->SetWorkers(RenderWorkersFor(settings));
	bool complete = false;
	float frames = float(int64_t(settings.fEndFrame) - settings.fStartFrame + 1);
	for (;;) {
		if (!fKillLock.Lock(0))
			break;
		fKillLock.Unlock();
		fImageLock.Lock(-1);
		bool more = job->Step();
		fImageLock.Unlock();
		if (!more) {
			complete = true;
			break;
		}
		if (Lock(kProgressLockMs)) {
			fFraction = float(job->CurrentFrame() - settings.fStartFrame) / frames;
			fFrame = job->CurrentFrame();
			fFramesDone = job->FramesFinished();
			fRedrawWanted.store(true);
			Unlock();
		}
	}
	if (complete) {
		// Read by the window thread only once fDoneWanted is set.
		fFramesDone = job->FramesFinished();
		fWriteFailures = job->CountWriteFailures();
		fFailure = job->FailureMessage();
		fFailedPath = job->FailedPath();
		fFailedStatus = job->FailedStatus();
		fFailedProblem = job->FailedProblem();
	}
	bool withSound = fDoc->StartFrame() == settings.fStartFrame;
	bool movie = settings.fMovieWriter != nullptr || settings.fSwfMovie != nullptr;
	// A stopped export keeps the shorter movie; one that failed keeps none.
	bool keep = job->CountWriteFailures() == 0 && !job->Failed();
	int closeStatus = QE_OK;
	host_path_problem closeProblem = HOST_PATH_OK;
	if (FinishExportOutput(settings, keep, withSound, fSoundStream, &closeStatus,
			&closeProblem)) {
		fOpenOutput = true;
	} else if (movie && keep && complete) {
		fWriteFailures = ExportFrameCount(settings);	// none reached the file
		fFailedPath = settings.fPath;
		fFailedStatus = closeStatus;
		fFailedProblem = closeProblem;
	}
	job.reset();
	settings.fSpareBuffer = nullptr;
	fFinished.store(true);
	fThreadRunning.store(false);
	if (complete)
		fDoneWanted.store(true);
}

void
ExportWnd::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_EXPORT_CLOSE) {
		Closed();
		return;
	}
	if (message.fWhat != MSG_EXPORT_TICK) {
		QE_Wnd::MessageReceived(message);
		return;
	}
	if (fRedrawWanted.exchange(false)) {
		ShowProgress();
		Invalidate();
	}
	if (fDoneWanted.exchange(false)) {
		if (fThread.IsValid()) {
			WaitForThread(fThread);
			fThread = QE_ThreadHandle();
		}
		ShowDone();
		if (fWriteFailures > 0)
			AlertOutputFailure(this, fFailedPath.CStr(), fFailedStatus, fFailedProblem);
		OpenOutput();
	}
	// The opener ends once the player has the file: the status stops saying
	// it is being opened.
	if (fAwaitingPlayer && !fPlayer.IsWatching() && !fPlayer.Failed() && fStatus != nullptr) {
		fAwaitingPlayer = false;
		QE_String text = fDoneText;
		text.Append(AppString(6525, " It opened in the player.").CStr());
		fStatus->SetValue(text.CStr());
	}
	if (fPlayer.Failed() && !fToldPlayerFailed && fStatus != nullptr) {
		fToldPlayerFailed = true;
		QE_String text = fDoneText;
		text.Append(AppString(6518, " The player could not be opened.").CStr());
		fStatus->SetValue(text.CStr());
	}
	if (fCloseWanted.exchange(false)) {
		if (fThread.IsValid()) {
			WaitForThread(fThread);
			fThread = QE_ThreadHandle();
		}
		fClosedHere = true;
		Closed();
	}
}

void
ExportWnd::Closed()
{
	fClosedHere = true;
	QE_Wnd::Closed();
}

void
ExportWnd::KeyDown(int key, int modifiers)
{
	if (fCloseButton != nullptr && (key == KEY_RETURN || key == KEY_ESCAPE)) {
		Closed();
		return;
	}
	QE_Wnd::KeyDown(key, modifiers);
}

bool
ExportWnd::QuitRequested()
{
	if (!QE_Wnd::QuitRequested())
		return false;
	if (fFinished.load())
		return true;
	int answer = ShowAlert(this, ALERT_WARNING,
		AppString(6501, "Rendering in progress.").CStr(),
		AppString(6502, "Are you sure you want to quit?").CStr(), nullptr,
		AppString(103, "No").CStr(), AppString(102, "Yes").CStr(), nullptr);
	return answer == 1;
}

void
ExportWnd::Destroyed()
{
	// Gone without its own close: the main window is taking it down as the
	// program quits.
	if (!fClosedHere)
		fQuitting = true;
	// Without a window manager nothing else would give the main window the
	// keyboard back: it would stay with a window that no longer exists.
	bool giveKeyboardBack = !fQuitting && fOwner != nullptr && HasFocus();
	Hide();
	StopRender();
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(fOwner))
		owner->ForgetWindow(this);
	if (giveKeyboardBack)
		fOwner->Activate();
	QE_Wnd::Destroyed();
}

void
StopRenderWorker(QE_ThreadHandle& thread, QE_Mutex& killLock)
{
	if (!thread.IsValid())
		return;
	killLock.Lock(-1);
	WaitForThread(thread);
	thread = QE_ThreadHandle();
	killLock.Unlock();
}

void
ExportWnd::StopRender()
{
	StopRenderWorker(fThread, fKillLock);
}

const char*
ExportWnd::StatusText() const
{
	return fStatus != nullptr ? fStatus->Value() : "";
}

const char*
ExportWnd::FilesText() const
{
	return fFiles != nullptr ? fFiles->Value() : "";
}

const char*
ExportWnd::FolderText() const
{
	return fFolder != nullptr ? fFolder->Value() : "";
}

QE_String
FilledText(const QE_String& text, const char* key, const char* value)
{
	std::string result(text.CStr());
	std::string marker = std::string("{") + key + "}";
	size_t length = std::strlen(value);
	for (size_t at = result.find(marker); at != std::string::npos;
			at = result.find(marker, at + length))
		result.replace(at, marker.size(), value);
	return QE_String(result.c_str());
}

QE_String
FilledText(const QE_String& text, const char* key, int64_t value)
{
	return FilledText(text, key, std::to_string(value).c_str());
}
