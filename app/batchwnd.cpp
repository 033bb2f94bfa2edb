/*
 * Renders a queue of dropped documents one after another on a background thread, while the window
 * stays usable. The window thread keeps the entries and the widgets; the worker copies entry 0,
 * reads that document for itself, steps a render job and leaves its results in news fields guarded
 * by the window lock. A timer collects the news, removes finished entries and, when the worker has
 * found the queue empty, waits for the thread and reports the outcome. Atomic flags carry pausing
 * and completion between the two threads, and a kill lock makes the worker leave its loop.
 */
#include "app/batchwnd.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/cmdline_renderer.h"
#include "app/exportanimationdialog.h"
#include "app/exportwnd.h"
#include "app/layerscript_trust.h"
#include "app/outputfailure.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "core/movieformats.h"
#include "core/moviewriter.h"
#include "core/qe_bitmapops.h"
#include "core/qe_depthrasterizer.h"
#include "core/qe_filestream.h"
#include "core/qe_font.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_status.h"
#include "core/qe_utf8.h"
#include "gui/qe_alert.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_groupbox.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_clock.h"
#include "platform/swf/swf.h"
#include "render/framecrew.h"
#include "render/renderjob.h"

namespace {

const int kFollow = FOLLOW_LEFT | FOLLOW_TOP;
const int kFollowAll = FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM;
// Progress may be lost, so the worker waits only briefly for the lock to post it. A finished entry
// must arrive, so it gets the longer wait and is tried again.
const int kProgressLockMs = 50;
const int kEntryLockMs = 3000;
const int kPausedSleepMs = 100;
const int kBusySleepMs = 10;
const int kMissingSize = 32;
const float kTickSeconds = 0.05f;

// The option boxes in their two columns, top to bottom: label and the index
// of the option in the settings' flag order.
struct ShownOption {
	int stringId;
	const char* english;
	int flagIndex;
};

// The place on screen and the flag index differ: flag 3 is shown last. The rows name each index
// from 0 to 9 once, and TransferValues() uses the box of every option without a null check, so a
// new option needs a row here.
const ShownOption kColumns[2][5] = {
	{{5403, "Antialiased edges", 0},
	 {5404, "Apply shape effects", 1},
	 {5405, "Apply layer effects", 2},
	 {5407, "Render at half dimensions", 4},
	 {5408, "Render at half frame rate", 5}},
	{{5409, "Reduced particles", 6},
	 {5410, "Extra-smooth images", 7},
	 {5411, "Use NTSC-safe colors", 8},
	 {5412, "Do not premultiply alpha", 9},
	 {5406, "Variable line widths (SWF)", 3}}};

// The document in the file, or null when it does not open or does not load.
std::unique_ptr<VanuDoc>
ReadDocument(const char* path)
{
	QE_FileStream stream;
	if (stream.Open(path, true) != QE_OK)
		return nullptr;
	NoisePhaseSequence phases;	// as the render copies of the workers number theirs
	std::unique_ptr<VanuDoc> doc(new VanuDoc(&stream));
	if (doc->LoadFailed())
		return nullptr;
	doc->SetPath(path);
	return doc;
}

long
Clamp(long value, long low, long high)
{
	// The lower bound is tested first and wins when the bounds cross.
	return value < low ? low : value > high ? high : value;
}

}	// namespace

BatchLayer::BatchLayer()
	:
	QE_Layer(kFollowAll)
{
}

void
BatchLayer::Draw()
{
	// The background is painted before the base class draws, or it would cover the views.
	if (QE_Graphics* graphics = Graphics()) {
		graphics->SetRGBColor(DialogBackground);
		graphics->FillRect(Bounds());
	}
	QE_Layer::Draw();
}

// The base class gets no owner; fOwner is kept so that Destroyed() can tell the main window that
// this one is gone.
BatchWnd::BatchWnd(const QE_Rect& clientRect, QE_Wnd* owner)
	:
	QE_Wnd(AppString(5401, "Vanu Batch Export").CStr(), clientRect, false, WND_APPLICATION,
		nullptr),
	fOwner(owner)
{
	// These settings are shown while no entry is selected, and their options are the template for
	// each dropped document. Their frame range is not passed on, as an entry takes its own from
	// the document.
	InitRenderSettings(fSettings);
	fSettings.fStartFrame = 1;
	fSettings.fEndFrame = 1;
	fEntries.reserve(8);
	fLayer = new BatchLayer();
	// The order matters: the window takes its size from the finished layout, and ChooseFormat()
	// reads the menu, the list and the option boxes built here.
	BuildLayout();
	fLayer->Layout();
	QE_Rect bounds = fLayer->Bounds();
	ResizeTo(bounds.Width(), bounds.Height());
	AddLayer(fLayer);
	SetLocationKey("BatchWnd");
	CenterOnScreen();
	ChooseFormat();
	Show();
}

BatchWnd::~BatchWnd()
{
	// The worker uses members of this object, so it has to be stopped before they are destroyed.
	StopRender();
	if (fTimer != 0)
		RemoveTimer(fTimer);
}

void
BatchWnd::BuildLayout()
{
	QE_LayoutView* layout = new QE_LayoutView(1, 8, 8, 8, kFollowAll);

	QE_String intro = AppString(5420,
		"Drag Vanu files into this window to add to batch export list.");
	QE_StaticText* title = new QE_StaticText(intro.CStr(), TEXT_ALIGN_LEFT, kFollow);
	title->SetFont(gBoldFont);
	// The two result lines further down get this width plus 4, and FittedText() takes the same 4
	// off again when it cuts text to fit.
	int width = gBoldFont != nullptr ? gBoldFont->StringWidth(intro.CStr()) : 0;
	title->SetPreferredSize(width + 4, WidgetLineHeight());
	layout->AddChild(title, ALIGN_CENTER, 0);
	layout->AddChild(new QE_StaticText(AppString(5421,
		"(Output files will be placed in the same folder as the project file.)").CStr(),
		TEXT_ALIGN_LEFT, kFollow), ALIGN_CENTER, 0);

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(5422, "Start frame").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fStartField = new QE_TextControl(64, "", MSG_BATCH_CHANGED, FIELD_UINT, kFollow);
	layout->AddChild(fStartField, ALIGN_CENTER, 0);
	layout->AddChild(new QE_StaticText(AppString(5423, "End frame").CStr(), TEXT_ALIGN_LEFT,
		kFollow), ALIGN_CENTER, 0);
	fEndField = new QE_TextControl(64, "", MSG_BATCH_CHANGED, FIELD_UINT, kFollow);
	layout->AddChild(fEndField, ALIGN_CENTER, 0);
	layout->Pop();

	layout->PushH(ALIGN_CENTER, 8, 0, 0, kFollow);
	layout->AddChild(new QE_StaticText(AppString(5424, "Output format:").CStr(),
		TEXT_ALIGN_LEFT, kFollow), ALIGN_CENTER, 0);
	fFormatPopup = new QE_PopupMenu(160, true, kFollow);
	QE_Menu* menu = new QE_Menu("Format");
	// The position of an item is the format index kept in the preferences. TransferValues() also
	// relies on the SWF item being the last.
	AddExportFormatItems(menu, MSG_BATCH_FORMAT_BASE, AppString(5428, "Flash (SWF)").CStr());
	fFormatPopup->SetMenu(menu);
	layout->AddChild(fFormatPopup, ALIGN_CENTER, 0);
	layout->Pop();

	QE_GroupBox* quality = new QE_GroupBox(AppString(5402, "Render Quality").CStr(), kFollow);
	QE_LayoutView* columns = new QE_LayoutView(0, 8, 8, 8, kFollow);
	for (const auto& column : kColumns) {
		columns->PushV(ALIGN_LEFT, 8, 0, 0, kFollow);
		for (const ShownOption& shown : column) {
			QE_CheckBox* box = new QE_CheckBox(AppString(shown.stringId, shown.english).CStr(),
				MSG_BATCH_CHANGED, kFollow);
			// Stored by flag index rather than by position, so that box i goes with
			// ExportOptionFlag(settings, i).
			fOptionBoxes[shown.flagIndex] = box;
			columns->AddChild(box, ALIGN_LEFT, 0);
		}
		columns->Pop();
	}
	quality->AddChild(columns);
	layout->AddChild(quality, ALIGN_CENTER, 0);

	fStartButton = new QE_Button(AppString(5425, "Start").CStr(), MSG_BATCH_START, 72, false,
		kFollow);
	// Stays off until a document that loads has been dropped.
	fStartButton->Enable(false);
	layout->AddChild(fStartButton, ALIGN_CENTER, 0);

	fStatus = new QE_DynamicText("", width + 4, TEXT_ALIGN_CENTER, kFollow);
	layout->AddChild(fStatus, ALIGN_CENTER, 0);
	fFiles = new QE_DynamicText("", width + 4, TEXT_ALIGN_CENTER, kFollow);
	layout->AddChild(fFiles, ALIGN_CENTER, 0);

	fFileList = new QE_TextList(MSG_BATCH_SELECTION, kFollowAll);
	fFileList->SetPreferredSize(128, 200);
	layout->AddChild(fFileList, ALIGN_FILL, 0);
	fLayer->AddView(layout);
}

QE_Menu*
BatchWnd::FormatMenu() const
{
	return fFormatPopup->Menu();
}

QE_CheckBox*
BatchWnd::OptionBox(int index) const
{
	return index >= 0 && index < EXPORT_OPTION_COUNT ? fOptionBoxes[index] : nullptr;
}

const BatchEntry*
BatchWnd::EntryAt(int index) const
{
	// The entries are held by pointer, so the result survives growth of the list, but not removal
	// of that entry.
	return index >= 0 && index < CountEntries() ? fEntries[size_t(index)].get() : nullptr;
}

QE_Path
BatchWnd::OutputPath(const QE_Path& documentFile, const char* documentName, int format)
{
	// The folder is that of the document file, while the file name is made from the document's
	// name and the format.
	QE_Path path(documentFile.Folder());
	path.Append("/").Append(SuggestedExportName(documentName, format).CStr());
	return path;
}

QE_String
BatchWnd::ProgressLabel(const char* name, int frame, int startFrame, int endFrame)
{
	// The share of frames before the current one: in a range of 1 to 50, frame 25 gives 100 * 24 /
	// 50 = 48%, and the last frame 98%. A range that ends before it starts gives 0% instead of a
	// division by zero.
	double span = double(endFrame) - double(startFrame) + 1.0;
	long percent = span > 0.0 ? std::lround(100.0 * (double(frame) - startFrame) / span) : 0;
	char number[32];
	snprintf(number, sizeof number, " - %ld%%", percent);
	QE_String label(name);
	label.Append(number);
	return label;
}

// The settings the widgets show: the selected entry's, or the window's own.
RenderSettings*
BatchWnd::Target()
{
	int selected = fFileList->SelItem();
	if (!fEntries.empty() && selected >= 0 && selected < CountEntries())
		return &fEntries[size_t(selected)]->fSettings;
	return nullptr;
}

// While a batch runs or is paused the worker owns entry 0.
bool
BatchWnd::SelectedIsWorkers() const
{
	return fState.load() != BATCH_IDLE && fFileList->SelItem() == 0 && !fEntries.empty();
}

void
BatchWnd::TransferValues(bool store)
{
	// The worker copies entry 0 under this same lock, so it cannot see settings that are half
	// changed.
	Lock(-1);
	RenderSettings* entry = Target();
	RenderSettings& target = entry != nullptr ? *entry : fSettings;
	bool busy = fState.load() != BATCH_IDLE;
	// With store the widgets are read into the settings, otherwise the settings are shown in the
	// widgets; both ways end by refreshing what is enabled. The entry being rendered is not stored
	// to, as the worker has its own copy and would not notice.
	if (store && !(entry != nullptr && SelectedIsWorkers())) {
		if (entry != nullptr) {
			long start = fStartField->IntValue();
			long corrected = Clamp(start, 0, DOC_MAX_FRAME);
			if (corrected != start)
				fStartField->SetValue(corrected);
			long end = fEndField->IntValue();
			// The end is held against the corrected start, so the range is never reversed: start
			// 40 with end 10 becomes 40 to 40.
			long correctedEnd = Clamp(end, corrected, DOC_MAX_FRAME);
			if (correctedEnd != end)
				fEndField->SetValue(correctedEnd);
			target.fStartFrame = int32_t(corrected);
			target.fEndFrame = int32_t(correctedEnd);
		}
		for (int i = 0; i < EXPORT_OPTION_COUNT; i++)
			*ExportOptionFlag(target, i) = fOptionBoxes[i]->Value() ? 1 : 0;
	}
	if (!store) {
		fStartField->SetValue(int(target.fStartFrame));
		fEndField->SetValue(int(target.fEndFrame));
		QE_Menu* menu = FormatMenu();
		menu->UncheckAll();
		// A preference that matches no item leaves nothing checked, and the first format is taken
		// instead.
		menu->SetChecked(MSG_BATCH_FORMAT_BASE + ShellPreferences().fPreferredFormat, true);
		if (menu->FirstChecked() < 0)
			menu->SetChecked(MSG_BATCH_FORMAT_BASE, true);
		for (int i = 0; i < EXPORT_OPTION_COUNT; i++)
			fOptionBoxes[i]->SetValue(*ExportOptionFlag(target, i) != 0);
	}
	// Frame numbers belong to a document, so the fields are off when no entry is selected, and off
	// for the one being rendered.
	bool fieldsOn = entry != nullptr && !SelectedIsWorkers();
	fStartField->Enable(fieldsOn);
	fEndField->Enable(fieldsOn);
	fStartField->Redraw(true);
	fEndField->Redraw(true);
	QE_Menu* menu = FormatMenu();
	bool swf = menu->FirstChecked() == menu->CountItems() - 1;
	for (int i = 0; i < EXPORT_OPTION_COUNT; i++) {
		bool on = ExportOptionApplies(i, swf);
		// During a batch the entries still waiting can be edited, since the worker copies each one
		// when its turn comes.
		if (busy)
			on = on && !SelectedIsWorkers();
		fOptionBoxes[i]->Enable(on);
	}
	// One format holds for the whole batch, fixed in Start(), so it cannot be changed until the
	// batch is over.
	fFormatPopup->Enable(!busy);
	fFormatPopup->Redraw(true);
	Unlock();
}

// The checked menu item becomes the batch format and the preference.
void
BatchWnd::ChooseFormat()
{
	QE_Menu* menu = FormatMenu();
	int index = menu->FirstChecked();
	if (index >= 0) {
		ShellPreferences().fPreferredFormat = index;
		fSettings.fFormat = ExportFormatOfIndex(index);
	} else {
		// Nothing checked yet: the preference decides.
		menu->SetChecked(MSG_BATCH_FORMAT_BASE + ShellPreferences().fPreferredFormat, true);
		if (menu->FirstChecked() < 0)
			menu->SetChecked(MSG_BATCH_FORMAT_BASE, true);
		fSettings.fFormat = ExportFormatOfIndex(menu->FirstChecked());
	}
	// Which options apply depends on the format, so the boxes are refreshed after each choice.
	TransferValues(false);
}

void
BatchWnd::FilesDropped(const char* path, int, int, int)
{
	// Read here for its name and frame range, then dropped; the worker reads the file again for
	// the render. A file that does not load is ignored without a message.
	std::unique_ptr<VanuDoc> doc = ReadDocument(path);
	if (doc == nullptr)
		return;
	std::unique_ptr<BatchEntry> entry(new BatchEntry);
	entry->fPath = path;
	InitRenderSettings(entry->fSettings);
	int start = doc->StartFrame();
	int end = doc->EndFrame();
	entry->fSettings.fStartFrame = start;
	// A document whose end lies before its start is rendered as one frame: 20 to 5 becomes 20 to
	// 20.
	entry->fSettings.fEndFrame = end > start ? end : start;
	// Copied at the drop, so later changes to the window's own options do not reach entries
	// already listed.
	for (int i = 0; i < EXPORT_OPTION_COUNT; i++)
		*ExportOptionFlag(entry->fSettings, i) = *ExportOptionFlag(fSettings, i);
	entry->fRunScripts = LayerScriptsTrusted(path);
	Lock(-1);
	// The constructor reserved 8 places, so doubling never starts from zero.
	if (fEntries.size() == fEntries.capacity())
		fEntries.reserve(fEntries.capacity() * 2);
	// Entry and list row are added under one lock, which keeps row i and entry i the same
	// document. Code that removes one must remove the other.
	fEntries.push_back(std::move(entry));
	fFileList->AddItem(doc->Name());
	fStartButton->Enable(true);
	fStartButton->Redraw(true);
	Unlock();
	TransferValues(false);
}

void
BatchWnd::KeyDown(int key, int modifiers)
{
	QE_View* focus = fLayer->FocusView();
	// While a text field has the focus these keys must edit its text, so they reach the list only
	// when it has the focus or nothing does.
	bool listKeys = (key == KEY_BACKSPACE || key == KEY_DELETE)
		&& (focus == nullptr || focus == fFileList);
	if (!listKeys) {
		QE_Wnd::KeyDown(key, modifiers);
		return;
	}
	Lock(-1);
	int selected = fFileList->SelItem();
	// The entry being rendered cannot be removed: when the worker reports it done,
	// RemoveFirstEntry() would take away the document that had moved up into its place.
	if (selected >= 0 && selected < CountEntries() && !SelectedIsWorkers()) {
		fEntries.erase(fEntries.begin() + selected);
		fFileList->RemoveItem(selected);
		if (fEntries.empty()) {
			fStartButton->Enable(false);
			fStartButton->Redraw(true);
		}
	}
	Unlock();
	TransferValues(false);
}

void
BatchWnd::RemoveFirstEntry()
{
	Lock(-1);
	if (!fEntries.empty()) {
		fEntries.erase(fEntries.begin());
		fFileList->RemoveItem(0);
	}
	Unlock();
	TransferValues(false);
}

void
BatchWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	// The formats use a range of message numbers, one for each menu item, so they are picked out
	// before the switch.
	if (what >= MSG_BATCH_FORMAT_BASE && what < MSG_BATCH_FORMAT_BASE + EXPORT_FORMAT_RANGE) {
		ChooseFormat();
		return;
	}
	switch (what) {
		case MSG_BATCH_CHANGED:
			TransferValues(true);
			return;
		case MSG_BATCH_SELECTION:
			TransferValues(false);
			return;
		case MSG_BATCH_START:
			// One button has three uses, chosen by the state: pause, continue or start. The thread
			// handle is checked as well, so no second worker starts before the first has been
			// waited for.
			if (fState.load() == BATCH_RUNNING) {
				fState.store(BATCH_PAUSED);
				fStartButton->SetLabel(AppString(5427, "Continue").CStr());
			} else if (fState.load() == BATCH_PAUSED) {
				fState.store(BATCH_RUNNING);
				fStartButton->SetLabel(AppString(5426, "Pause").CStr());
			} else if (!fThread.IsValid()) {
				Start();
			}
			fStartButton->Redraw(true);
			return;
		case MSG_BATCH_COMPLETE:
			ShowDone();
			fState.store(BATCH_IDLE);
			TransferValues(false);
			fStartButton->SetLabel(AppString(5425, "Start").CStr());
			// Documents dropped after the worker found the queue empty are still listed, and can
			// be started as a new batch.
			fStartButton->Enable(!fEntries.empty());
			fStartButton->Redraw(true);
			return;
		case MSG_BATCH_TICK:
			DeliverNews();
			return;
		case MSG_BATCH_IGNORED:
			return;
		default:
			QE_Wnd::MessageReceived(message);
	}
}

void
BatchWnd::Start()
{
	if (fEntries.empty())
		return;
	ChooseFormat();
	TransferValues(true);
	int format = fSettings.fFormat;
	// The compression is asked for once and serves the whole batch. The dialog gets the size of
	// the first document, or 32 x 32 when that cannot be read; each movie is later opened with its
	// own image.
	if (ExportFormatIsMovie(format)) {
		int width = kMissingSize;
		int height = kMissingSize;
		if (std::unique_ptr<VanuDoc> first = ReadDocument(fEntries[0]->fPath.CStr())) {
			width = first->Width();
			height = first->Height();
		}
		// Movie formats are numbered after the image formats: with 6 image formats, format 7 is
		// movie type 1.
		if (!ChooseMovieOptions(format - CountImageWriteFormats(), width, height, this)) {
			ShowAlert(this, ALERT_WARNING,
				AppString(5440, "The compression method you chose does not appear to be "
					"compatible").CStr(),
				AppString(5441, "with Vanu. Please choose another type of movie "
					"compression.").CStr(),
				nullptr, AppString(100, "OK").CStr(), nullptr, nullptr);
			return;
		}
	}
	// The trust setting may have changed since the drops.
	for (const std::unique_ptr<BatchEntry>& entry : fEntries)
		entry->fRunScripts = LayerScriptsTrusted(entry->fPath.CStr());
	// From here to the spawn no worker exists, so the shared fields can be reset without the lock.
	// The worker takes its format from fBatchFormat, not from the menu.
	fBatchFormat = format;
	fNewsLabelWanted = false;
	fNewsDone = 0;
	fNewsWritten = "";
	fNewsFailed = 0;
	fNewsFailure = BatchFailure();
	fNewsFrames = 0;
	fDoneWritten = "";
	fDoneCount = 0;
	fDoneFailed = 0;
	fDoneFailure = BatchFailure();
	fDoneFrames = 0;
	fStatus->SetValue("");
	fFiles->SetValue("");
	fCompleteWanted.store(false);
	fState.store(BATCH_RUNNING);
	fStartButton->SetLabel(AppString(5426, "Pause").CStr());
	fFinished.store(false);
	if (fTimer == 0)
		fTimer = AddTimer(kTickSeconds, this, MSG_BATCH_TICK);
	// Set before the thread exists, because the worker clears it as its last act; set afterwards,
	// it could overwrite that.
	fThreadRunning.store(true);
	fThread = SpawnThread(RenderLoop, this, QE_PRIORITY_BELOW_NORMAL, "Render Loop");
	// With no thread nobody would ever report completion, so the state and the flags are put back
	// by hand.
	if (!fThread.IsValid()) {
		fThreadRunning.store(false);
		fFinished.store(true);
		fState.store(BATCH_IDLE);
		fStartButton->SetLabel(AppString(5425, "Start").CStr());
	}
	TransferValues(false);
}

// What the worker reported since the last tick, in its order: the progress
// of the entry in progress, the entries it finished, the end of the batch.
void
BatchWnd::DeliverNews()
{
	// Read first: every entry finished before the end was posted before it.
	bool complete = fCompleteWanted.exchange(false);
	Lock(-1);
	if (fNewsLabelWanted) {
		// A later label replaces one not yet shown; just the newest progress matters.
		fNewsLabelWanted = false;
		if (fState.load() != BATCH_IDLE && !fEntries.empty()) {
			fFileList->SetItemLabel(0, fNewsLabel.CStr());
			fFileList->Redraw(true);
		}
	}
	int done = fNewsDone;
	fNewsDone = 0;
	// The news fields hold what came since the last tick and are emptied here; the fDone fields
	// add it up over the batch for ShowDone().
	if (!fNewsWritten.IsEmpty()) {
		if (!fDoneWritten.IsEmpty())
			fDoneWritten.Append(", ");
		fDoneWritten.Append(fNewsWritten);
		fNewsWritten = "";
	}
	fDoneFailed += fNewsFailed;
	// A failure without a file, as from an unreadable document, does not replace one that can be
	// shown.
	if (!fNewsFailure.fFile.IsEmpty())
		fDoneFailure = fNewsFailure;
	fNewsFailure = BatchFailure();
	fNewsFailed = 0;
	fDoneFrames += fNewsFrames;
	fNewsFrames = 0;
	fDoneCount += done;
	Unlock();
	for (int i = 0; i < done; i++)
		RemoveFirstEntry();
	if (!complete)
		return;
	// Clearing the handle after the wait is what allows the Start button to begin another batch.
	if (fThread.IsValid()) {
		WaitForThread(fThread);
		fThread = QE_ThreadHandle();
	}
	if (fTimer != 0) {
		RemoveTimer(fTimer);
		fTimer = 0;
	}
	Dispatch(MSG_BATCH_COMPLETE);
}

// The text as its line shows it: what does not fit is cut, "..." marking it.
static QE_String
FittedText(const QE_String& text, const QE_DynamicText& line)
{
	static const char kCut[] = "...";
	const QE_Font* font = line.Font();
	int room = line.Size().x - 4;
	// Without a font nothing can be measured, and the text is returned whole.
	if (font == nullptr || font->StringWidth(text.CStr()) <= room)
		return text;
	QE_String shown = text;
	// Whole UTF-8 characters are dropped from the end until the rest and the dots fit: in a
	// fixed-width font with room for seven, "abcdefghij" becomes "abcd...". If not even the dots
	// fit, they are still returned.
	while (shown.Length() > 0 && font->StringWidth((shown + kCut).CStr()) > room)
		shown = shown.Left(QE_Utf8::PreviousBoundary(shown.CStr(), shown.Length(),
			shown.Length()));
	return shown + kCut;
}

// The end of the batch, said as the export window says it: how many frames
// were written, how many documents could not be rendered, and the files, cut
// to "..." where they are more than the line holds.
void
BatchWnd::ShowDone()
{
	// The count includes documents that failed: with 3 finished and 1 failed, the text speaks of 1
	// of 3. Documents are mentioned only when there was a failure or the number written is not
	// one.
	int written = fDoneCount - fDoneFailed;
	QE_String text;
	if (fDoneFailed > 0) {
		text = AppString(5433, "Done, but {failed} of {count} documents could not be rendered.");
		text = FilledText(FilledText(text, "failed", fDoneFailed), "count",
			fDoneCount);
	} else if (written == 1 && fDoneFrames == 1) {
		text = AppString(6519, "Done: 1 frame written.");
	} else if (written == 1) {
		text = FilledText(AppString(6513, "Done: {count} frames written."), "count",
			fDoneFrames);
	} else {
		text = AppString(5432, "Done: {frames} frames of {documents} documents written.");
		text = FilledText(FilledText(text, "frames", fDoneFrames), "documents",
			written);
	}
	fStatus->SetValue(text.CStr());
	fFiles->SetValue(FittedText(fDoneWritten, *fFiles).CStr());
	// Shown last, so that the result lines are already filled in when the alert opens.
	if (!fDoneFailure.fFile.IsEmpty())
		AlertFailure(fDoneFailure);
}

// A document whose output could not be created, written or closed (the
// last, when there were several): which, the file and why, over the window.
// A document that could not be read is only counted, as it is skipped.
void
BatchWnd::AlertFailure(const BatchFailure& failure)
{
	QE_String first = FilledText(AppString(5434, "{document} could not be rendered:"), "document",
		failure.fDocument.CStr());
	ShowAlert(this, ALERT_WARNING, first.CStr(), failure.fFile.CStr(), failure.fWhy.CStr(),
		AppString(100, "OK").CStr(), nullptr, nullptr);
}

bool
BatchWnd::QuitRequested()
{
	if (!QE_Wnd::QuitRequested())
		return false;
	// With no render under way there is nothing to lose, so the window closes without asking.
	if (fFinished.load())
		return true;
	// If the lock cannot be had in three seconds, the window closes without the question.
	if (!Lock(kEntryLockMs))
		return true;
	int answer = ShowAlert(this, ALERT_WARNING,
		AppString(5430, "Rendering in progress.").CStr(),
		AppString(5431, "Are you sure you want to quit?").CStr(), nullptr,
		AppString(103, "No").CStr(), AppString(102, "Yes").CStr(), nullptr);
	Unlock();
	// Yes is the second button, counted from 0.
	return answer == 1;
}

void
BatchWnd::Destroyed()
{
	// Hidden first, since stopping the worker can take a while. The worker has to be gone before
	// the base class takes the window down.
	Hide();
	StopRender();
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(fOwner))
		owner->ForgetWindow(this);
	QE_Wnd::Destroyed();
}

void
BatchWnd::StopRender()
{
	StopRenderWorker(fThread, fKillLock);
}

int
BatchWnd::RenderLoop(void* argument)
{
	static_cast<BatchWnd*>(argument)->Render();
	return 0;
}

// The worker. It renders documents it read itself into its own image; the
// window's list and widgets it reaches only through the mailbox.
void
BatchWnd::Render()
{
	bool complete = false;
	for (;;) {
		// A failed attempt, made without waiting, means that someone else holds the kill lock and
		// wants the worker to stop. It is tried once per round, so a stop takes effect between two
		// steps of the job.
		if (!fKillLock.Lock(0))
			break;
		fKillLock.Unlock();
		// A pause keeps the open document and its job as they are, and the kill lock is still
		// tried while paused.
		if (fState.load() == BATCH_PAUSED) {
			HostSleep(kPausedSleepMs);
			continue;
		}
		// The result has to be delivered before another entry is taken, because the next document
		// would overwrite it. After a lock timeout the next round tries again.
		if (fDonePending) {
			PostEntryDone(kEntryLockMs);
			continue;
		}
		if (fCurrentDoc == nullptr) {
			BatchEntry entry;
			TakeResult taken = TakeFirstEntry(entry);
			// Only an empty queue counts as completion; leaving through the kill lock reports
			// none.
			if (taken == TAKE_EMPTY) {
				complete = true;
				break;
			}
			if (taken == TAKE_TAKEN && !BeginDocument(entry)) {
				// An empty fWritten is how PostEntryDone() recognises a failure, so a document
				// that could not be begun still counts as done.
				fWritten = "";
				fWrittenFrames = 0;
				fDonePending = true;
			}
			continue;
		}
		if (fJob->Step()) {
			PostProgress();
			continue;
		}
		// Read before FinishDocument(), which releases the document and clears the pointer to it
		// in fWork.
		fWritten = ExportWrittenFiles(fWork);
		fWrittenFrames = ExportFrameCount(fWork);
		if (!FinishDocument()) {
			fWritten = "";
			fWrittenFrames = 0;
		}
		fDonePending = true;
	}
	// Stopped in the middle of a document: its output still has to be finished and its job
	// released.
	if (fCurrentDoc != nullptr)
		FinishDocument();
	// A single short attempt, as the thread that wants the worker gone may be the one holding the
	// window lock.
	if (fDonePending)
		PostEntryDone(kProgressLockMs);
	fFinished.store(true);
	if (complete)
		fCompleteWanted.store(true);
	// Comes last, because after this the worker touches nothing of the window.
	fThreadRunning.store(false);
}

// A copy of entry 0, taken under the window lock once the window has removed
// every entry reported done.
BatchWnd::TakeResult
BatchWnd::TakeFirstEntry(BatchEntry& entry)
{
	if (!Lock(kEntryLockMs))
		return TAKE_BUSY;
	TakeResult result = TAKE_TAKEN;
	if (fNewsDone > 0)
		result = TAKE_BUSY;
	else if (fEntries.empty())
		result = TAKE_EMPTY;
	else
		entry = *fEntries[0];
	Unlock();
	// Sleeps with the lock released, so that the window thread can get in and work off the news.
	if (result == TAKE_BUSY)
		HostSleep(kBusySleepMs);
	return result;
}

// Reads the entry's document and prepares its render: output image, job and,
// by format, the movie writer or the SWF movie. False when the document does
// not open or load, or its movie cannot be opened.
bool
BatchWnd::BeginDocument(const BatchEntry& entry)
{
	fFailure = BatchFailure();
	// Named before the file is read, so NoteFailure() has to add just the output file and the
	// reason. A document that cannot be read leaves fFile empty and raises no alert.
	fFailure.fDocument = entry.fPath.LeafName();
	std::unique_ptr<VanuDoc> doc = ReadDocument(entry.fPath.CStr());
	if (doc == nullptr)
		return false;
	// The file may have been replaced since the drop: the trust is for what
	// the user allowed, so it is asked of the file as it is now.
	if (entry.fRunScripts && LayerScriptsTrusted(entry.fPath.CStr()))
		RunLayerScripts(doc.get());
	// A copy, so nothing done in the window can change a render in progress. The document, image
	// and buffer it points to are the worker's own.
	fWork = entry.fSettings;
	fWork.fFormat = fBatchFormat;
	fWork.fDocument = doc.get();
	fWork.fOutput = &fCurrentImage;
	fWork.fSpareBuffer = &fScratch;
	fWork.fPath = OutputPath(entry.fPath, doc->Name(), fBatchFormat);
	int width = doc->Width();
	int height = doc->Height();
	// Halving rounds down: 401 x 225 becomes 200 x 112. A side of 1 becomes 0 and is refused
	// below.
	if (fWork.fHalfSize) {
		width /= 2;
		height /= 2;
		doc->SetShape(width, height);
	}
	if (width <= 0 || height <= 0 || fCurrentImage.Allocate(width, height, 32) != QE_OK)
		return false;
	rgb_color background;
	doc->GetBackColor(background);
	FillBitmap(fCurrentImage.Bitmap(), background);
	if (ExportFormatIsMovie(fBatchFormat)) {
		std::unique_ptr<MovieWriter> writer(new MovieWriter);
		int opened = writer->Open(fWork.fPath.CStr(), ExportFrameRate(doc.get(), fWork),
			ExportFrameCount(fWork), &fCurrentImage, fBatchFormat - CountImageWriteFormats(),
			this, true);
		if (opened != 0) {
			// An open can fail because of the file or because of the compression, and the user is
			// told which.
			bool fileFailed = opened == QE_OPEN_FAILED || writer->Problem() != HOST_PATH_OK;
			NoteFailure(fWork.fPath.CStr(), fileFailed
				? OutputFailureCause(opened, writer->Problem())
				: AppString(5437, "The movie could not be made with the compression chosen."));
			return false;
		}
		fMovieWriter = std::move(writer);
		fWork.fMovieWriter = fMovieWriter.get();
	} else if (ExportFormatIsSwf(fBatchFormat)) {
		PrepareSWFLayers(fWork, nullptr);
		if (!CreateExportSwfMovie(fWork, &fSoundStream))
			return false;
	}
	// Ownership passes only when everything above has worked. Until then fCurrentDoc stays null,
	// which tells Render() that no document is open.
	fCurrentDoc = std::move(doc);
	fJob.reset(new RenderJob);
	// The job is given the address of fWork, so fWork must stay unchanged in place until the job
	// is released.
	fJob->SetSettings(&fWork);
	fJob->SetWorkers(RenderWorkersFor(fWork));
	return true;
}

// A document rendered to its end, or stopped on the way: the movie gets its
// soundtrack when the render began at the document's first frame and is
// closed, an SWF movie is saved; after a frame that failed neither is, and
// the output path keeps what it had. False, with the failure noted, when a
// frame or the movie could not be written.
bool
BatchWnd::FinishDocument()
{
	bool withSound = fCurrentDoc->StartFrame() == fWork.fStartFrame;
	// A frame that could not be written and a job that failed for another reason both count
	// against keeping the output.
	bool keep = fJob->CountWriteFailures() == 0 && !fJob->Failed();
	int closed = QE_OK;
	host_path_problem closeProblem = HOST_PATH_OK;
	FinishExportOutput(fWork, keep, withSound, fSoundStream, &closed, &closeProblem);
	// One reason is noted, the earliest in the chain: a frame's write error comes before a failed
	// job, and that before an error on closing.
	if (fJob->CountWriteFailures() > 0)
		NoteFailure(fJob->FailedPath().CStr(), OutputFailureCause(fJob->FailedStatus(),
			fJob->FailedProblem()));
	else if (fJob->Failed())
		NoteFailure(fWork.fPath.CStr(), fJob->FailureMessage());
	else if (closed != QE_OK)
		NoteFailure(fWork.fPath.CStr(), OutputFailureCause(closed, closeProblem));
	bool written = keep && closed == QE_OK;
	// The job goes first because its settings point to the writer and the document, which are
	// released after it.
	fJob.reset();
	fMovieWriter.reset();
	fWork.fMovieWriter = nullptr;
	fWork.fDocument = nullptr;
	fCurrentDoc.reset();
	return written;
}

void
BatchWnd::NoteFailure(const char* file, const QE_String& why)
{
	fFailure.fFile.Set(file);
	fFailure.fWhy = why;
}

bool
BatchWnd::PostEntryDone(int timeoutMs)
{
	if (!Lock(timeoutMs))
		return false;
	fNewsDone++;
	// Failures are told apart by the empty file list, and add no names or frames to the news.
	if (fWritten.IsEmpty()) {
		fNewsFailed++;
		if (!fFailure.fFile.IsEmpty())
			fNewsFailure = fFailure;
	} else {
		if (!fNewsWritten.IsEmpty())
			fNewsWritten.Append(", ");
		fNewsWritten.Append(fWritten);
		fNewsFrames += fWrittenFrames;
	}
	// Cleared only after delivery; when the lock times out, the result stays whole for the next
	// attempt.
	fWritten = "";
	fWrittenFrames = 0;
	fDonePending = false;
	Unlock();
	return true;
}

void
BatchWnd::PostProgress()
{
	// If the window is busy the label is simply dropped, as the next step brings a newer one.
	if (!Lock(kProgressLockMs))
		return;
	fNewsLabel = ProgressLabel(fCurrentDoc->Name(), fJob->CurrentFrame(), fWork.fStartFrame,
		fWork.fEndFrame);
	fNewsLabelWanted = true;
	Unlock();
}
