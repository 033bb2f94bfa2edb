// app/batchwnd.h: BatchWnd, the Batch Export window. Document files dropped
// onto it make a list; each entry keeps its own frame range and render
// options, the window one output format for the whole batch and the options
// that later drops start with. Start renders the list in order on a worker
// thread, each document into its own folder under its own name; the button
// then pauses and continues the batch.
//
// The list belongs to the window thread: drops, removals and the widgets
// change it only there. The worker copies the first entry when it starts a
// document, under the "Window Lock", and reports through a small mailbox
// under that lock (the progress label, finished entries) and a flag (the
// batch is complete), which a timer of the window reads on the window thread.
// While a batch runs or is paused, entry 0 is the worker's: the window
// neither edits nor deletes it.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "core/qe_mutex.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_string.h"
#include "core/qe_thread.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/rendersettings.h"

class MovieWriter;
class QE_Button;
class QE_CheckBox;
class QE_DynamicText;
class QE_Menu;
class QE_PopupMenu;
class QE_TextControl;
class QE_TextList;
class RenderJob;
class VanuDoc;
struct SWFSoundStreamData;

enum {
	MSG_BATCH_CHANGED = 5401,		// a frame field or an option changed
	MSG_BATCH_START = 5402,			// Start, Pause or Continue
	MSG_BATCH_SELECTION = 5403,		// the list's selection changed
	MSG_BATCH_COMPLETE = 5404,		// the last document of the batch is done
	MSG_BATCH_FORMAT_BASE = 5450,	// 5450 .. 5499: an output format was picked
	MSG_BATCH_TICK = 5500,			// the window's timer: what the worker reported
	MSG_BATCH_IGNORED = -1004
};

enum {
	BATCH_IDLE = 0,
	BATCH_RUNNING = 1,
	BATCH_PAUSED = 2
};

// A document whose output could not be written: the file that failed and
// what went wrong, as the user is told; fFile is empty when there was none.
struct BatchFailure {
	QE_String fDocument;
	QE_String fFile;
	QE_String fWhy;
};

// One listed document.
struct BatchEntry {
	QE_Path fPath;				// the document file as dropped
	RenderSettings fSettings;	// its frame range and options
	// Its layer scripts may run: the setting is on, or the user allowed the
	// document earlier in this run.
	bool fRunScripts = false;
};

// The window's only layer: the dialog background under the widgets, and Tab
// moves the focus.
class BatchLayer : public QE_Layer {
public:
	BatchLayer();
	void Draw() override;
	bool TabNavigation() override { return true; }
};

class BatchWnd : public QE_Wnd {
public:
	// owner (not owned) hears of the window's end through
	// VanuWnd::ForgetWindow when it is the main window.
	BatchWnd(const QE_Rect& clientRect, QE_Wnd* owner);
	~BatchWnd() override;

	void MessageReceived(const QE_Message& message) override;
	// True when no batch runs; otherwise the user is asked.
	bool QuitRequested() override;
	void Destroyed() override;
	void KeyDown(int key, int modifiers) override;
	void FilesDropped(const char* path, int x, int y, int modifiers) override;

	// Between the widgets and the selected entry's settings, or the window's
	// own when nothing is selected.
	void TransferValues(bool store);
	// Drops entry 0 and its list item (the worker finished with it).
	void RemoveFirstEntry();
	// Stops a running worker after its current step and waits for it. The
	// document in progress is finished as far as it got and stays listed.
	void StopRender();

	int State() const { return fState.load(); }
	bool IsFinished() const { return fFinished.load(); }
	bool IsRendering() const { return fThreadRunning.load(); }
	int CountEntries() const { return int(fEntries.size()); }
	const BatchEntry* EntryAt(int index) const;	// null outside the list
	const RenderSettings& Defaults() const { return fSettings; }
	QE_Button* StartButton() const { return fStartButton; }
	QE_TextList* FileList() const { return fFileList; }
	// What the last batch did, and the files it wrote.
	QE_DynamicText* StatusLine() const { return fStatus; }
	QE_DynamicText* FilesLine() const { return fFiles; }
	QE_TextControl* StartField() const { return fStartField; }
	QE_TextControl* EndField() const { return fEndField; }
	QE_PopupMenu* FormatPopup() const { return fFormatPopup; }
	QE_Menu* FormatMenu() const;
	// In the settings' flag order: antialias, shape effects, layer effects,
	// variable widths, half size, half frame rate, reduced particles, extra
	// smooth, NTSC-safe, no premultiply. Null outside.
	QE_CheckBox* OptionBox(int index) const;

	// The output file of a document rendered in format: in the document
	// file's folder, named after the document (image sequences number it).
	static QE_Path OutputPath(const QE_Path& documentFile, const char* documentName,
		int format);
	// An entry's list label while its document renders: the name, a dash and
	// the percentage of the range done, halves rounded away from zero.
	static QE_String ProgressLabel(const char* name, int frame, int startFrame, int endFrame);

private:
	enum TakeResult { TAKE_EMPTY, TAKE_BUSY, TAKE_TAKEN };

	void BuildLayout();
	void Start();
	void ChooseFormat();
	void DeliverNews();	// the timer, on the window thread
	void ShowDone();
	void AlertFailure(const BatchFailure& failure);
	RenderSettings* Target();
	bool SelectedIsWorkers() const;

	static int RenderLoop(void* argument);
	void Render();
	TakeResult TakeFirstEntry(BatchEntry& entry);
	bool BeginDocument(const BatchEntry& entry);
	bool FinishDocument();
	void NoteFailure(const char* file, const QE_String& why);
	bool PostEntryDone(int timeoutMs);
	void PostProgress();

	QE_Wnd* fOwner;								// not owned
	std::atomic<int> fState{BATCH_IDLE};
	RenderSettings fSettings;					// the batch format and the defaults
	std::vector<std::unique_ptr<BatchEntry>> fEntries;
	std::atomic<bool> fFinished{true};
	QE_Mutex fKillLock;							// "Kill Render"
	QE_ThreadHandle fThread;					// set and cleared on the window thread
	std::atomic<bool> fThreadRunning{false};	// cleared by the worker as it ends
	int fTimer = 0;
	int fBatchFormat = 0;						// fixed at Start for the worker

	// Views, children of the layer.
	BatchLayer* fLayer = nullptr;
	QE_Button* fStartButton = nullptr;
	QE_TextList* fFileList = nullptr;
	QE_DynamicText* fStatus = nullptr;
	QE_DynamicText* fFiles = nullptr;
	QE_TextControl* fStartField = nullptr;
	QE_TextControl* fEndField = nullptr;
	QE_PopupMenu* fFormatPopup = nullptr;
	QE_CheckBox* fOptionBoxes[10] = {};

	// The mailbox, under the window lock.
	QE_String fNewsLabel;
	bool fNewsLabelWanted = false;
	int fNewsDone = 0;				// finished entries the window has not removed yet
	QE_String fNewsWritten;			// of those, what they wrote, ", " between documents
	int fNewsFailed = 0;			// of those, the documents that could not be rendered
	BatchFailure fNewsFailure;		// the last of them whose output failed, and why
	int fNewsFrames = 0;			// the frames the others wrote

	// What the batch running or just ended wrote, on the window thread.
	QE_String fDoneWritten;
	int fDoneCount = 0;
	int fDoneFailed = 0;
	BatchFailure fDoneFailure;
	int fDoneFrames = 0;
	std::atomic<bool> fCompleteWanted{false};

	// The worker's own.
	std::unique_ptr<VanuDoc> fCurrentDoc;
	std::unique_ptr<RenderJob> fJob;
	std::unique_ptr<MovieWriter> fMovieWriter;
	RenderSettings fWork;			// the entry's settings as the render uses them
	QE_PixelBuffer fCurrentImage;
	QE_PixelBuffer fScratch;
	SWFSoundStreamData* fSoundStream = nullptr;
	bool fDonePending = false;		// a finished entry still to be reported
	QE_String fWritten;				// what it wrote; empty when it could not be rendered
	BatchFailure fFailure;			// why its output could not be written
	int fWrittenFrames = 0;
};
