// app/exportwnd.h: ExportWnd, the window that renders one export chosen with
// Export Animation while the user goes on editing. It renders a private copy
// of the document on a worker thread through a RenderJob, shows a progress
// bar, a line saying which frame it renders and the frame itself. When the
// render is complete the window says so, with the frames and the files
// written, and stays until the user closes it; a movie is then opened in the
// player. Movies and SWF movies are prepared on the window thread before the
// worker starts. RenderImageView shows the image being rendered, centred
// when it fits and dragged about when it does not.
//
// The worker touches nothing of the window system: it writes the progress
// under the "Window Lock" (never waiting more than 50 ms for it) and asks for
// the window to be redrawn or closed through flags that a timer of the window
// reads on the window thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "app/playeropener.h"
#include "core/moviewriter.h"
#include "core/qe_color.h"
#include "core/qe_mutex.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_point.h"
#include "core/qe_string.h"
#include "core/qe_thread.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "platform/host_file.h"

class QE_Button;
class QE_DynamicText;
class QE_Layer;
class QE_ProgressBar;
class VanuDoc;
struct RenderSettings;
struct SWFSoundStreamData;

enum {
	MSG_EXPORT_TICK = 6460,		// the window's timer: redraw, finish or close as the worker asked
	MSG_EXPORT_CLOSE = 6461		// the Close button of a finished export
};

// What the export window and the batch window share about a render's output.
// A format id of a movie (AVI, QuickTime) and of SWF.
bool ExportFormatIsMovie(int format);
bool ExportFormatIsSwf(int format);
// The frames a render of the settings writes (every other one at half frame
// rate, the first included) and their rate for settings' document.
int ExportFrameCount(const RenderSettings& settings);
// What a render of the settings writes, as the user is told: the movie's
// name, or the first and last numbered file of an image sequence.
QE_String ExportWrittenFiles(const RenderSettings& settings);
// text with every "{key}" replaced by value. Translations keep the keys; they
// are never formats.
QE_String FilledText(const QE_String& text, const char* key, const char* value);
QE_String FilledText(const QE_String& text, const char* key, int64_t value);
float ExportFrameRate(const VanuDoc* doc, const RenderSettings& settings);
// The SWF movie of settings' document: rate and count of the render, the size
// of settings' output, the document's background and, when the render starts
// at the document's first frame, its MP3 soundtrack (handed to *soundStream,
// which is null otherwise). The movie goes into settings' fSwfMovie; false
// when none could be made.
bool CreateExportSwfMovie(RenderSettings& settings, SWFSoundStreamData** soundStream);
// Finishes what a render wrote. With keep (no frame of the render failed) a
// movie (settings' fMovieWriter) gets the document's soundtrack when withSound
// is true and is closed, and an SWF movie is saved; without it neither takes
// the output path, which keeps what it had. The SWF movie is
// released with its sound stream, and what the render job made for the
// settings goes. True when a movie or SWF file was written whole; when one
// was not, *failedStatus and *failedProblem (unless null) say why (QE_OK and
// HOST_PATH_OK otherwise).
bool FinishExportOutput(RenderSettings& settings, bool keep, bool withSound,
	SWFSoundStreamData*& soundStream, int* failedStatus = nullptr,
	host_path_problem* failedProblem = nullptr);
// Stops a render worker on the window thread: the "Kill Render" lock, which
// the worker tries between steps, is held while the worker is waited for;
// the handle is then cleared. Nothing when no worker runs.
void StopRenderWorker(QE_ThreadHandle& thread, QE_Mutex& killLock);

class RenderImageView : public QE_View {
public:
	// image: not owned, a render's output, shown opaque over background
	// (with straight alpha when straight, see RenderLeavesStraightAlpha). The
	// image starts centred over a smaller view. While imageLock (not owned,
	// may be null) is held by a writer, the view keeps what it showed.
	RenderImageView(const QE_Rect& frame, QE_PixelBuffer* image, QE_Mutex* imageLock,
		bool straight, const rgb_color& background);

	void Refresh() override;
	void Painted() override { Refresh(); }
	void Draw() override { Refresh(); }
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;

	// Where the image's top-left lands in the view, held to the edges of an
	// image larger than the view (which is then kept in fScroll).
	QE_Point ImagePosition();
	QE_Point Scroll() const { return fScroll; }
	// The image as last shown, over the background.
	const QE_PixelBuffer& Shown() const { return fShown; }

private:
	bool fDragging = false;
	QE_Point fLastMouse;
	QE_Point fScroll;				// the image's top-left from the view's, for large images
	QE_PixelBuffer* fImage;			// not owned
	QE_Mutex* fImageLock;			// not owned
	bool fStraight;
	rgb_color fBackground;
	QE_PixelBuffer fShown;			// fImage flattened over fBackground
};

class ExportWnd : public QE_Wnd {
public:
	// Renders a copy of doc (not owned); takes ownership of settings. owner
	// (not owned) hears of the window's end through VanuWnd::ForgetWindow
	// when it is the main window.
	ExportWnd(const QE_Rect& clientRect, VanuDoc* doc, RenderSettings* settings, QE_Wnd* owner);
	~ExportWnd() override;

	void CreateContents() override;
	void MessageReceived(const QE_Message& message) override;
	// Once the render is done, Return and Escape close the window as its
	// Close button does.
	void KeyDown(int key, int modifiers) override;
	// True when finished; otherwise the user is asked whether to stop.
	bool QuitRequested() override;
	// The close box, and the worker's request when a refused movie goes.
	void Closed() override;
	void Destroyed() override;

	// Stops a running worker after its current step and waits for it. The
	// output written so far is finished and stays.
	void StopRender();

	// A stop because the program quits: the file is finished but not opened.
	void SetQuitting() { fQuitting = true; }

	bool IsFinished() const { return fFinished.load(); }
	// The render was complete and the window says so.
	bool ShowsDone() const { return fShowsDone; }
	// The three lines under the progress bar: what happens, the files, their folder.
	const char* StatusText() const;
	const char* FilesText() const;
	const char* FolderText() const;
	const PlayerOpener& Player() const { return fPlayer; }
	bool IsRendering() const { return fThreadRunning.load(); }
	const RenderSettings& Settings() const { return *fSettings; }
	const QE_ScreenBuffer& Image() const { return fImage; }
	VanuDoc* Copy() const { return fDoc.get(); }
	QE_ProgressBar* Progress() const { return fProgress; }
	RenderImageView* ImageView() const { return fImageView; }
	QE_Button* CloseButton() const { return fCloseButton; }	// null until done

private:
	static int RenderLoop(void* argument);
	void Render();
	void StartWorker();
	void PrepareMovie();
	void PrepareSwf();
	void DrawSampleFrame();
	void AddStatusLines(int width, int top);
	void ShowProgress();
	void ShowDone();
	void AddCloseButton();
	void OpenOutput();

	std::unique_ptr<VanuDoc> fDoc;				// the private copy
	std::unique_ptr<RenderSettings> fSettings;
	QE_Wnd* fOwner;								// not owned
	MovieWriter fMovieWriter;
	std::atomic<bool> fFinished{false};
	QE_ScreenBuffer fImage;
	QE_Mutex fKillLock;							// "Kill Render"
	QE_ThreadHandle fThread;					// set and cleared on the window thread
	std::atomic<bool> fThreadRunning{false};	// cleared by the worker as it ends
	QE_Layer* fLayer = nullptr;					// not owned: the window's layer
	QE_ProgressBar* fProgress = nullptr;		// not owned: views of the layer
	RenderImageView* fImageView = nullptr;
	QE_DynamicText* fStatus = nullptr;
	QE_DynamicText* fFiles = nullptr;
	QE_DynamicText* fFolder = nullptr;
	QE_Button* fCloseButton = nullptr;
	SWFSoundStreamData* fSoundStream = nullptr;	// owned until the worker saves the movie
	int fTimer = 0;
	// Written by the worker under the window lock, read by the timer.
	float fFraction = 0.0f;
	int fFrame = 0;					// the frame being rendered
	int64_t fFramesDone = 0;
	std::atomic<bool> fRedrawWanted{false};
	std::atomic<bool> fCloseWanted{false};
	// Set by the worker once it has ended a complete render; what it found
	// is written before.
	std::atomic<bool> fDoneWanted{false};
	int fWriteFailures = 0;
	QE_Path fFailedPath;			// the last file that could not be written
	int fFailedStatus = 0;			// and why, as RenderJob::FailedStatus says
	host_path_problem fFailedProblem = HOST_PATH_OK;	// as RenderJob::FailedProblem says
	QE_String fFailure;				// why the render job stopped early; empty when it did not
	QE_String fDoneText;			// the status line of the finished render
	QE_Mutex fImageLock;			// held by the worker while it draws into fImage
	bool fMovieReady = false;		// the movie writer opened
	std::atomic<bool> fOpenOutput{false};	// a movie or SWF file was finished
	bool fClosedHere = false;		// closed by its close box or by the worker
	bool fQuitting = false;
	bool fShowsDone = false;
	bool fToldPlayerFailed = false;
	bool fAwaitingPlayer = false;	// the player's opener was started and is watched
	PlayerOpener fPlayer;			// the finished movie's player
};
