// tests/app/batchwnd_test.cpp
#include "app/batchwnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/exportanimationdialog.h"
#include "app/layerscript_trust.h"
#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/aviwriter.h"
#include "core/movieformats.h"
#include "core/qe_filereplacement.h"
#include "core/qe_imagecodec.h"
#include "core/qe_message.h"
#include "core/qe_seams.h"
#include "gui/qe_alert.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_dynamictext.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_textcontrol.h"
#include "gui/widgets/qe_textlist.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/movie_tools.h"
#include "tests/support/output_failures.h"
#include "tests/support/swf_report.h"
#include "tests/support/temp_home.h"

namespace batchwnd_test {

namespace {

// The answerer is a plain function with no context argument, so what it records lives in file
// variables shared by the tests. SetUp zeroes the count, and a test that counts the alerts of one
// batch zeroes it again just before.
int sAlerts = 0;
// The button number the answerer gives back. For the question asked on closing during a render, 0
// is "No" and 1 is "Yes".
int sAlertAnswer = 0;
std::string sAlertLine;

std::vector<std::string> sAlertLines;	// all three lines of the last alert

// Stands in for the user by noting the texts and returning at once. A null line is stored as an
// empty string, so after an alert sAlertLines has three entries and a test can compare the whole
// vector.
int
CountingAnswerer(QE_Wnd*, int, const char* line1, const char* line2, const char* line3,
	const char*, const char*, const char*)
{
	sAlerts++;
	sAlertLine = line1 != nullptr ? line1 : "";
	sAlertLines = {sAlertLine, line2 != nullptr ? line2 : "", line3 != nullptr ? line3 : ""};
	return sAlertAnswer;
}

// Chooses an encoder for every AVI movie, or refuses, and counts the dialogs.
class ChosenEncoder : public QE_MovieDialogs {
public:
	// The object installs itself for its own lifetime and the destructor puts the previous dialogs
	// back, so two of them must end in the reverse order of their start. It has to live until the
	// batch has been started, because the choice is asked for then.
	explicit ChosenEncoder(const char* encoder, bool accept = true)
		: fEncoder(encoder), fAccept(accept)
	{
		fPrevious = SetMovieDialogs(this);
	}
	~ChosenEncoder() override { SetMovieDialogs(fPrevious); }
	bool ChooseAviOptions(AviOptions* options, int, int, void*) override
	{
		// Refusals are counted too, so Shown() is the number of times the batch asked, not the
		// number of times it got an encoder.
		fShown++;
		options->fHandler = fEncoder;
		return fAccept;
	}
	// QuickTime settings are accepted as they come and do not add to Shown().
	bool ChooseQuickTimeSettings(QuickTimeSettings*, int, int) override { return true; }
	int Shown() const { return fShown; }

private:
	const char* fEncoder;
	bool fAccept;
	int fShown = 0;
	QE_MovieDialogs* fPrevious = nullptr;
};

// A file that cannot be opened gives an empty string. In MakeDocument this shows up as a failed
// search for the text to replace.
std::string
ReadText(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The number is padded to at least four digits, as the batch names its pictures: stem "/a/walk",
// frame 12 and "bmp" give "/a/walk0012.bmp".
std::string
Numbered(const std::string& stem, int frame, const char* extension)
{
	char number[16];
	snprintf(number, sizeof number, "%04d", frame);
	return stem + number + "." + extension;
}

// The extension is compared with its dot, so callers pass ".png". Subfolders are not entered, and
// a folder that does not exist makes the iterator throw.
int
CountFiles(const std::string& folder, const std::string& extension)
{
	int count = 0;
	for (const auto& item : std::filesystem::directory_iterator(folder))
		count += item.path().extension() == extension ? 1 : 0;
	return count;
}

}	// namespace

// Drives a real batch window without a user. A test writes documents into the temporary home,
// opens the window, drops the files, and sends the messages its controls would send. Rendering
// goes on beside the test, so results are awaited with BatchEnded or PumpUntil, which deliver the
// pending events.
class BatchWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Picking a format also stores it as the preferred one, so the preferences are reset
		// before a window can read them, and again in TearDown for whatever runs next.
		ResetPreferences();
		// No alert ever waits for a user.
		sAlerts = 0;
		sAlertAnswer = 0;
		SetAlertAnswerer(CountingAnswerer);
		if (!StartModalDisplay()) {
			// Returning from SetUp does not stop the test body. The flag lets SKIP_WITHOUT_DISPLAY
			// do that, and fApp stays null, which TearDown checks.
			fSkip = true;
			return;
		}
		fApp.reset(new VanuApp());
		// The write formats are registered once for the process; a count above zero means an
		// earlier test has done it.
		if (CountImageWriteFormats() == 0)
			InitImageCodecs();
	}

	void TearDown() override
	{
		// A window may be gone already: tests that destroy it set fWindow to null, and one that
		// closes it leaves the pointer stale, which the watch reveals. The null test comes first
		// because without a window there may be no watch either.
		if (fWindow != nullptr && !fWatch->WindowDeleted()) {
			// A test that failed half way can leave a batch running, so a question asked while the
			// window goes gets "Yes".
			sAlertAnswer = 1;
			SetAlertAnswerer(CountingAnswerer);
			fWindow->Destroy();
		}
		fWatch.reset();
		// fApp is null when the display did not start, and then there is no display to stop.
		// Otherwise the display stops while the application still exists.
		if (fApp) {
			StopModalDisplay();
			fApp.reset();
		}
		// Taken away last, so that an alert raised during the steps above still finds its
		// answerer.
		SetAlertAnswerer(nullptr);
		ResetPreferences();
	}

	// The square fixture at that size and frame range, as folder/name.
	std::string MakeDocument(const std::string& folder, const std::string& name, int width,
		int height, int start, int end)
	{
		std::string text = ReadText(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu");
		// Changes the first match. A missing text is reported as a failure and skipped, since
		// replace() at npos would throw.
		auto replace = [&](const std::string& from, const std::string& to) {
			size_t at = text.find(from);
			EXPECT_NE(std::string::npos, at) << from;
			if (at != std::string::npos)
				text.replace(at, from.size(), to);
		};
		// The searched texts are the fixture's own size and range, so a change to square.vanu must
		// be followed here.
		replace("dimensions 64 48", "dimensions " + std::to_string(width) + " "
			+ std::to_string(height));
		// The range is written unchecked, which lets a test make a document that ends before it
		// starts.
		replace("frame_range 1 3", "frame_range " + std::to_string(start) + " "
			+ std::to_string(end));
		std::string dir = fHome.Root() + "/" + folder;
		std::filesystem::create_directories(dir);
		std::string path = dir + "/" + name;
		// The stream is a temporary and closes at the end of this statement, so the file is
		// complete before its path is handed out.
		std::ofstream(path, std::ios::binary) << text;
		return path;
	}

	BatchWnd* Open()
	{
		fWatch.reset();	// watches end in the reverse order of their start
		// The old pointer is overwritten, not destroyed. A test that opens a window more than once
		// calls Destroy on the earlier one first.
		fWindow = new BatchWnd(QE_Rect(0, 0, 399, 299), nullptr);
		fWatch.reset(new QE_Wnd::DeletionWatch(fWindow));
		return fWindow;
	}

	// Checks the output format menu's item k and sends its message.
	void PickFormat(int k)
	{
		QE_Menu* menu = fWindow->FormatMenu();
		// The old check mark is cleared first so that a single format is marked when the window
		// handles the message.
		menu->UncheckAll();
		menu->SetChecked(MSG_BATCH_FORMAT_BASE + k, true);
		fWindow->Dispatch(MSG_BATCH_FORMAT_BASE + k);
	}

	// In the menu the PSD item stands between the image formats and the movies, hence the 1. The
	// format numbers given to OutputPath have no such gap: there AVI is CountImageWriteFormats()
	// itself.
	int AviItem() const { return CountImageWriteFormats() + 1; }
	// SWF is the last item, so its place is read from the menu and a window must be open.
	int SwfItem() const { return fWindow->FormatMenu()->CountItems() - 1; }

	void Select(int item)
	{
		fWindow->FileList()->SetSelItem(item);
		fWindow->Dispatch(MSG_BATCH_SELECTION);
	}

	// Both fields are filled before the one message, so the window corrects the pair as a whole
	// and not a new start against an old end.
	void SetRange(const char* start, const char* end)
	{
		fWindow->StartField()->SetValue(start);
		fWindow->EndField()->SetValue(end);
		fWindow->Dispatch(MSG_BATCH_CHANGED);
	}

	// Events are delivered before each check, so the condition sees their effects. The short sleep
	// leaves the worker time to run, and false means that the time ran out.
	bool PumpUntil(const std::function<bool()>& until, int seconds = 60)
	{
		auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
		while (std::chrono::steady_clock::now() < limit) {
			DeliverPendingEvents();
			if (until())
				return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		return false;
	}

	void Pump(int milliseconds)
	{
		auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
		// The condition turns true when the time is over. PumpUntil's own limit of 60 seconds is
		// the longest wait this can give.
		PumpUntil([&] { return std::chrono::steady_clock::now() >= limit; });
	}

	bool BatchEnded()
	{
		// A paused batch still counts as rendering, so waiting for one runs into the time limit.
		// With nothing started this is true at once, which is why some tests check for the "Pause"
		// label first.
		return PumpUntil([&] { return fWindow->State() == BATCH_IDLE && !fWindow->IsRendering(); });
	}

	std::vector<std::string> Items() const
	{
		std::vector<std::string> items;
		for (int i = 0; i < fWindow->FileList()->CountItems(); i++)
			items.push_back(fWindow->FileList()->GetItem(i));
		return items;
	}

	// Declared first and so destroyed last, which keeps the documents and outputs on disk until
	// the other members are gone.
	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	BatchWnd* fWindow = nullptr;
	std::unique_ptr<QE_Wnd::DeletionWatch> fWatch;
	bool fSkip = false;
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in, and that
// has to be the test body. It comes first in each test, before fWindow or fApp is used.
#define SKIP_WITHOUT_DISPLAY() \
	if (fSkip) { \
		GTEST_SKIP() << "no offscreen video driver"; \
	}

// The window's texts, and a fresh window offers nothing to start.
TEST_F(BatchWindow, OpensEmptyWithStartDisabled)
{
	SKIP_WITHOUT_DISPLAY();
	Open();
	EXPECT_STREQ("Start", fWindow->StartButton()->Label());
	EXPECT_FALSE(fWindow->StartButton()->IsEnabled());
	EXPECT_FALSE(fWindow->StartField()->IsEnabled());
	EXPECT_FALSE(fWindow->EndField()->IsEnabled());
	EXPECT_TRUE(fWindow->IsFinished());
	EXPECT_STREQ("JPEG", fWindow->FormatPopup()->ShownText());
	EXPECT_STREQ("Flash (SWF)", fWindow->FormatMenu()->ItemLabelAt(SwfItem()));
	// With nothing rendering the window agrees to close without asking.
	EXPECT_TRUE(fWindow->QuitRequested());
}

// Drops list the documents' names in drop order with their own ranges; what
// is not a readable document adds nothing.
TEST_F(BatchWindow, DropsListDocumentsInOrder)
{
	SKIP_WITHOUT_DISPLAY();
	std::string walk = MakeDocument("a", "walk.vanu", 64, 48, 5, 9);
	std::string run = MakeDocument("b", "run.vanu", 64, 48, 4, 2);	// ends before it starts
	std::string jump = MakeDocument("c", "jump.vanu", 64, 48, 1, 3);
	std::string text = fHome.Root() + "/notes.txt";
	std::ofstream(text) << "not a document\n";
	Open();
	fWindow->FilesDropped(walk.c_str(), 10, 10, 0);
	// The two bad drops fall between good ones, so the checks below also show that they leave no
	// gap in the list.
	fWindow->FilesDropped(text.c_str(), 10, 10, 0);
	fWindow->FilesDropped((fHome.Root() + "/missing.vanu").c_str(), 10, 10, 0);
	fWindow->FilesDropped(run.c_str(), 10, 10, 0);
	fWindow->FilesDropped(jump.c_str(), 10, 10, 0);
	EXPECT_EQ((std::vector<std::string>{"walk.vanu", "run.vanu", "jump.vanu"}), Items());
	ASSERT_EQ(3, fWindow->CountEntries());
	// The document written as 4 to 2 is listed as 4 to 4: its end is raised to its start, which is
	// kept.
	struct Range {
		int start, end;
	} ranges[] = {{5, 9}, {4, 4}, {1, 3}};
	for (int i = 0; i < 3; i++) {
		EXPECT_EQ(ranges[i].start, fWindow->EntryAt(i)->fSettings.fStartFrame) << i;
		EXPECT_EQ(ranges[i].end, fWindow->EntryAt(i)->fSettings.fEndFrame) << i;
	}
	EXPECT_TRUE(fWindow->StartButton()->IsEnabled());
	Select(1);
	EXPECT_TRUE(fWindow->StartField()->IsEnabled());
	EXPECT_EQ(4, fWindow->StartField()->IntValue());
	EXPECT_EQ(4, fWindow->EndField()->IntValue());
}

// With nothing selected the boxes set the defaults that later drops take;
// with an entry selected they set that entry only.
TEST_F(BatchWindow, OptionsWithNothingSelectedChangeOnlyTheDefaults)
{
	SKIP_WITHOUT_DISPLAY();
	std::string first = MakeDocument("a", "first.vanu", 64, 48, 1, 3);
	std::string second = MakeDocument("b", "second.vanu", 64, 48, 1, 3);
	Open();
	// Option boxes are numbered in flag order, so these values must follow that order.
	const int halfSize = 4;
	const int antialias = 0;
	fWindow->OptionBox(halfSize)->SetValue(true);
	fWindow->Dispatch(MSG_BATCH_CHANGED);
	EXPECT_EQ(1, fWindow->Defaults().fHalfSize);
	EXPECT_EQ(1, fWindow->Defaults().fStartFrame);	// the fields stay off
	fWindow->FilesDropped(first.c_str(), 0, 0, 0);
	Select(0);
	EXPECT_EQ(1, fWindow->EntryAt(0)->fSettings.fHalfSize);
	fWindow->OptionBox(antialias)->SetValue(false);
	fWindow->Dispatch(MSG_BATCH_CHANGED);
	EXPECT_EQ(0, fWindow->EntryAt(0)->fSettings.fAntialias);
	EXPECT_EQ(1, fWindow->Defaults().fAntialias);
	// The second document takes half size from the defaults, but not the antialiasing just
	// switched off, because that change went to the selected first entry.
	fWindow->FilesDropped(second.c_str(), 0, 0, 0);
	EXPECT_EQ(1, fWindow->EntryAt(1)->fSettings.fAntialias);
	EXPECT_EQ(1, fWindow->EntryAt(1)->fSettings.fHalfSize);
}

// The frame fields are held to 0 .. 1,000,000 with the end not before the
// start, and show what was kept.
TEST_F(BatchWindow, FrameFieldsAreCorrected)
{
	SKIP_WITHOUT_DISPLAY();
	std::string doc = MakeDocument("a", "walk.vanu", 64, 48, 1, 3);
	Open();
	fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
	Select(0);
	// In the third case the start 2000000 is cut to 1000000 and the end 5, now before it, is
	// raised to the same value. In the second the end 3 is raised to the start 7.
	struct Case {
		const char* start;
		const char* end;
		int wantStart, wantEnd;
	} cases[] = {
		{"2", "9", 2, 9},
		{"7", "3", 7, 7},
		{"2000000", "5", 1000000, 1000000},
		{"0", "3000000", 0, 1000000},
	};
	for (const Case& c : cases) {
		SetRange(c.start, c.end);
		EXPECT_EQ(c.wantStart, fWindow->EntryAt(0)->fSettings.fStartFrame) << c.start;
		EXPECT_EQ(c.wantEnd, fWindow->EntryAt(0)->fSettings.fEndFrame) << c.end;
		EXPECT_EQ(c.wantStart, fWindow->StartField()->IntValue()) << c.start;
		EXPECT_EQ(c.wantEnd, fWindow->EndField()->IntValue()) << c.end;
	}
}

// SWF disables what does not apply to it, the other formats the reverse.
TEST_F(BatchWindow, OptionsFollowTheFormat)
{
	SKIP_WITHOUT_DISPLAY();
	Open();
	// In flag order; variable widths (3) is the SWF-only one.
	const bool swfOnly[EXPORT_OPTION_COUNT] = {false, false, false, true, false, false, false,
		false, false, false};
	const bool both[EXPORT_OPTION_COUNT] = {false, false, false, false, true, true, true, false,
		false, false};
	// SWF comes first so that the second round proves the boxes it disabled come back. It also
	// leaves PNG as the last choice, which the checks after the loop expect.
	for (bool swf : {true, false}) {
		PickFormat(swf ? SwfItem() : gPngFormat);
		for (int i = 0; i < EXPORT_OPTION_COUNT; i++) {
			// An option outside both lists is enabled when its SWF-only flag equals the current
			// kind. Option 3 gives true == true under SWF and true == false under PNG; option 0
			// gives the reverse.
			bool want = both[i] || swfOnly[i] == swf;
			EXPECT_EQ(want, fWindow->OptionBox(i)->IsEnabled()) << i << (swf ? " swf" : "");
		}
	}
	EXPECT_EQ(gPngFormat, ShellPreferences().fPreferredFormat);
	EXPECT_EQ(gPngFormat, fWindow->Defaults().fFormat);
}

TEST(BatchOutputs, NamesInTheDocumentsFolder)
{
	// These tests use no fixture, so they must see to the codecs themselves before counting
	// formats.
	if (CountImageWriteFormats() == 0)
		InitImageCodecs();
	int avi = CountImageWriteFormats();
	int swf = avi + CountMovieFormats();
	struct Case {
		const char* file;
		const char* name;
		int format;
		const char* want;
	} cases[] = {
		{"/w/shots/walk.vanu", "walk.vanu", gPngFormat, "/w/shots/walk.png"},
		{"/w/shots/walk.vanu", "walk.vanu", avi, "/w/shots/walk.avi"},
		{"/w/shots/walk.vanu", "walk.vanu", swf, "/w/shots/walk.swf"},
		{"/w/shots/walk.vanu", "walk.vanu", kPsdFormatId, "/w/shots/walk.psd"},
		{"/w/a.b/take.2.vanu", "take.2.vanu", gJpegFormat, "/w/a.b/take.2.jpg"},
		{"/w/walk", "walk", gBmpFormat, "/w/walk.bmp"},
	};
	// Just the last extension is replaced: "take.2.vanu" becomes "take.2.jpg" and the dot in the
	// folder "a.b" is left alone. A name without an extension gets one added.
	for (const Case& c : cases) {
		EXPECT_STREQ(c.want, BatchWnd::OutputPath(QE_Path(c.file), c.name, c.format).CStr())
			<< c.file;
	}
}

TEST(BatchOutputs, ProgressLabels)
{
	struct Case {
		int frame, start, end;
		const char* want;
	} cases[] = {
		{5, 1, 10, "walk.vanu - 40%"},
		{1, 1, 10, "walk.vanu - 0%"},
		{2, 1, 8, "walk.vanu - 13%"},		// 12.5
		{2, 1, 200, "walk.vanu - 1%"},		// 0.5
		{4, 1, 200, "walk.vanu - 2%"},		// 1.5
		{10, 10, 10, "walk.vanu - 0%"},
	};
	// The percentage counts the frames before the current one against the whole range, with halves
	// rounded up. Frame 5 of 1..10 is 4 / 10, so 40%, and frame 2 of 1..8 is 1 / 8, so 12.5
	// becomes 13%. A range of one frame shows 0%.
	for (const Case& c : cases) {
		EXPECT_STREQ(c.want, BatchWnd::ProgressLabel("walk.vanu", c.frame, c.start, c.end).CStr())
			<< c.frame << " of " << c.start << ".." << c.end;
	}
}

// Three dropped documents render in list order into their own folders; the
// list empties as they finish and the button returns to a disabled Start, the
// window saying what was written.
// The movie compression is chosen once for the batch.
TEST_F(BatchWindow, ThreeDocumentsRenderIntoTheirFolders)
{
	SKIP_WITHOUT_DISPLAY();
	bool probe = HaveFfmpegTools();
	ChosenEncoder encoder("png");
	const char* names[3] = {"walk", "run", "jump"};
	for (bool movie : {false, true}) {
		if (movie && !probe)
			continue;
		std::string set = movie ? "avi" : "png";
		std::vector<std::string> docs;
		// The ranges have 3, 4 and 5 frames, which add up to the 12 in the status line. Different
		// lengths also show a mix-up between documents.
		for (int i = 0; i < 3; i++)
			docs.push_back(MakeDocument(set + std::to_string(i), std::string(names[i]) + ".vanu",
				64, 48, 1, 3 + i));
		Open();
		PickFormat(movie ? AviItem() : gPngFormat);
		for (const std::string& doc : docs)
			fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
		fWindow->Dispatch(MSG_BATCH_START);
		EXPECT_STREQ("Pause", fWindow->StartButton()->Label());
		ASSERT_TRUE(BatchEnded()) << set;
		EXPECT_EQ(0, fWindow->CountEntries());
		EXPECT_EQ(0, fWindow->FileList()->CountItems());
		EXPECT_STREQ("Start", fWindow->StartButton()->Label());
		EXPECT_FALSE(fWindow->StartButton()->IsEnabled());
		EXPECT_TRUE(fWindow->IsFinished());
		EXPECT_STREQ("Done: 12 frames of 3 documents written.", fWindow->StatusLine()->Value());
		EXPECT_STREQ(movie ? "walk.avi, run.avi, jump.avi"
			: "walk0001.png to walk0003.png, run0001.png to run0004.png, ju...",
			fWindow->FilesLine()->Value());
		for (int i = 0; i < 3; i++) {
			std::string folder = fHome.Root() + "/" + set + std::to_string(i);
			std::string stem = folder + "/" + names[i];
			if (movie) {
				EXPECT_EQ("64", ProbeStream(stem + ".avi", "v", "width")) << stem;
				EXPECT_EQ(std::to_string(3 + i), ProbeStream(stem + ".avi", "v",
					"nb_read_frames", true)) << stem;
				continue;
			}
			for (int frame = 1; frame <= 3 + i; frame++)
				EXPECT_TRUE(std::filesystem::exists(Numbered(stem, frame, "png"))) << frame;
			EXPECT_EQ(3 + i, CountFiles(folder, ".png")) << folder;
		}
		fWindow->Destroy();
		fWindow = nullptr;
	}
	// The PNG round asks for no compression and the AVI round asks once for its three movies.
	// Without the tools the AVI round is left out.
	if (probe) {
		EXPECT_EQ(1, encoder.Shown());
	}
}

// A document deleted after its drop leaves the list at its turn without a
// word, and the others still render; the end says one could not be.
TEST_F(BatchWindow, DeletedDocumentIsSkipped)
{
	SKIP_WITHOUT_DISPLAY();
	std::string first = MakeDocument("a", "first.vanu", 64, 48, 1, 2);
	std::string gone = MakeDocument("b", "gone.vanu", 64, 48, 1, 2);
	std::string last = MakeDocument("c", "last.vanu", 64, 48, 1, 2);
	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	Open();
	PickFormat(gPngFormat);
	for (const std::string& doc : {first, gone, last})
		fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
	// The file goes after the drop, so the entry is already listed and the loss is met when its
	// turn comes.
	std::filesystem::remove(gone);
	fWindow->Dispatch(MSG_BATCH_START);
	ASSERT_TRUE(BatchEnded());
	EXPECT_EQ(0, fWindow->CountEntries());
	EXPECT_EQ(0, sAlerts);
	EXPECT_STREQ("Done, but 1 of 3 documents could not be rendered.",
		fWindow->StatusLine()->Value());
	EXPECT_STREQ("first0001.png to first0002.png, last0001.png to last0002.png",
		fWindow->FilesLine()->Value());
	EXPECT_TRUE(std::filesystem::exists(fHome.Root() + "/a/first0002.png"));
	EXPECT_EQ(0, CountFiles(fHome.Root() + "/b", ".png"));
	EXPECT_TRUE(std::filesystem::exists(fHome.Root() + "/c/last0002.png"));
}

// A document whose output cannot be created (a folder has the name of its
// second picture, or of its movie) counts as not rendered, and the end of the
// batch says in an alert which document, the file and why; the folder stays
// and the next document still renders.
TEST_F(BatchWindow, OutputThatCannotBeWrittenIsNamedAtTheEnd)
{
	SKIP_WITHOUT_DISPLAY();
	ChosenEncoder encoder("png");
	struct Case {
		const char* set;
		bool movie;
		const char* taken;	// beside the document
	} cases[] = {{"png", false, "walk0002.png"}, {"avi", true, "walk.avi"}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.set);
		if (c.movie && !HaveFfmpegTools())
			continue;
		std::string set = c.set;
		std::string walk = MakeDocument(set + "a", "walk.vanu", 64, 48, 1, 3);
		std::string run = MakeDocument(set + "b", "run.vanu", 64, 48, 1, 2);
		std::string taken = fHome.Root() + "/" + set + "a/" + c.taken;
		// An empty folder takes the name of an output file. For PNG it is the second picture, so
		// the failure comes after the first frame and not at the start of the document.
		std::filesystem::create_directories(taken);
		SetAlertAnswerer(CountingAnswerer);
		sAlerts = 0;
		sAlertLines.clear();
		Open();
		PickFormat(c.movie ? AviItem() : gPngFormat);
		for (const std::string& doc : {walk, run})
			fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
		fWindow->Dispatch(MSG_BATCH_START);
		ASSERT_TRUE(BatchEnded());
		EXPECT_STREQ("Done, but 1 of 2 documents could not be rendered.",
			fWindow->StatusLine()->Value());
		EXPECT_STREQ(c.movie ? "run.avi" : "run0001.png to run0002.png",
			fWindow->FilesLine()->Value());
		ASSERT_EQ(1, sAlerts);
		const std::vector<std::string> expected = {"walk.vanu could not be rendered:", taken,
			"Not a regular file."};
		EXPECT_EQ(expected, sAlertLines);
		EXPECT_TRUE(std::filesystem::is_directory(taken));
		EXPECT_TRUE(std::filesystem::is_empty(taken));
		fWindow->Destroy();
		fWindow = nullptr;
	}
}

class BatchWindowFailures : public BatchWindow,
	public ::testing::WithParamInterface<OutputFailure> {};

// An output of every format that cannot be written is named at the end of
// the batch with its cause, in the save alert's words, and what was there
// stays. The output goes beside its document, so its folder is always there,
// and a movie's name is as long as its document's: those failures cannot
// happen here.
TEST_P(BatchWindowFailures, SayTheCause)
{
	SKIP_WITHOUT_DISPLAY();
	ChosenEncoder encoder("png");
	QuickTimeOffered quickTime;
	if (GetParam().kind == OUTPUT_NO_FOLDER)
		GTEST_SKIP() << "a document's folder is there";
	// The item is the place in the format menu, with PSD, AVI and QuickTime following the image
	// formats. SWF has -1 because SwfItem() needs an open window, and this table is built before
	// Open().
	struct Format { const char* name; int item; const char* extension; bool numbered; };
	int images = CountImageWriteFormats();
	const Format formats[] = {{"png", gPngFormat, "png", true}, {"jpeg", gJpegFormat, "jpg", true},
		{"bmp", gBmpFormat, "bmp", true}, {"tga", gTargaFormat, "tga", true},
		{"psd", images, "psd", true}, {"avi", images + 1, "avi", false},
		{"qt", images + 2, "mov", false}, {"swf", -1, "swf", false}};
	for (const Format& f : formats) {
		SCOPED_TRACE(f.name);
		if (GetParam().kind == OUTPUT_NAME_TOO_LONG && !f.numbered)
			continue;
		// The longest document name there is, 255 bytes.
		FailingOutput out(GetParam(), fHome.Root() + "/" + f.name, 250);
		// With a stem of 250 bytes the document name takes 255, the usual limit for a file name. A
		// picture adds "0001.png" and reaches 258, too long, while a movie adds ".avi" and fits
		// with 254. That is why the movies skip this failure.
		std::string leaf = out.Stem() + (f.numbered ? "0001." : ".") + f.extension;
		if (!out.Prepare(leaf))
			GTEST_SKIP() << "needs root, to give the link to user nobody";
		std::string name = out.Stem() + ".vanu";
		// MakeDocument wants a folder relative to the temporary home, so the root and the slash
		// after it are cut off.
		std::string doc = MakeDocument(out.Folder().substr(fHome.Root().size() + 1), name, 64,
			48, 1, 1);
		sAlerts = 0;
		sAlertLines.clear();
		Open();
		PickFormat(f.item >= 0 ? f.item : SwfItem());
		fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
		// Armed after the document is written and dropped, right before the start, so that the
		// preparation is finished by then.
		out.Arm();
		fWindow->Dispatch(MSG_BATCH_START);
		ASSERT_TRUE(BatchEnded());
		// The hook belongs to the class and not to this window, so it is removed before the next
		// format's round.
		QE_FileReplacement::SetCreationHook(nullptr);
		ASSERT_EQ(1, sAlerts);
		const std::vector<std::string> expected = {name + " could not be rendered:",
			out.Target(), GetParam().cause};
		EXPECT_EQ(expected, sAlertLines);
		EXPECT_TRUE(out.LeftAsItWas({name}));
		fWindow->Destroy();
		fWindow = nullptr;
	}
}

// The failure's name becomes part of the test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Failures, BatchWindowFailures, ::testing::ValuesIn(OutputFailures()),
	[](const ::testing::TestParamInfo<OutputFailure>& info) { return info.param.name; });

// A refused compression warns and starts nothing.
TEST_F(BatchWindow, RefusedCompressionStartsNothing)
{
	SKIP_WITHOUT_DISPLAY();
	ChosenEncoder encoder("png", false);
	std::string doc = MakeDocument("a", "walk.vanu", 64, 48, 1, 2);
	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	Open();
	PickFormat(AviItem());
	fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
	fWindow->Dispatch(MSG_BATCH_START);
	// No events are pumped before these checks: the refusal is dealt with inside the Dispatch
	// call. The entry stays listed, so another compression can be tried.
	EXPECT_EQ(1, sAlerts);
	EXPECT_EQ("The compression method you chose does not appear to be compatible", sAlertLine);
	EXPECT_EQ(BATCH_IDLE, fWindow->State());
	EXPECT_FALSE(fWindow->IsRendering());
	EXPECT_STREQ("Start", fWindow->StartButton()->Label());
	EXPECT_EQ(1, fWindow->CountEntries());
	EXPECT_FALSE(std::filesystem::exists(fHome.Root() + "/a/walk.avi"));
}

// An SWF batch holds a large document to 1024 pixels on its longer side.
TEST_F(BatchWindow, SwfIsHeldTo1024Pixels)
{
	SKIP_WITHOUT_DISPLAY();
	struct Case {
		int width, height;
		int wantWidth, wantHeight;
	} cases[] = {{2000, 1500, 1024, 768}, {640, 480, 640, 480}};
	Open();
	PickFormat(SwfItem());
	// One window serves both cases, since a finished batch leaves its list empty and the next drop
	// is the sole entry.
	for (const Case& c : cases) {
		std::string folder = "swf" + std::to_string(c.width);
		std::string doc = MakeDocument(folder, "big.vanu", c.width, c.height, 1, 1);
		fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
		fWindow->Dispatch(MSG_BATCH_START);
		ASSERT_TRUE(BatchEnded());
		std::string error;
		SwfReport report = CheckSwf(fHome.Root() + "/" + folder + "/big.swf", false, &error);
		ASSERT_FALSE(report.empty()) << error;
		ASSERT_GE(report[0].size(), 6u);
		EXPECT_EQ("header", report[0][0]);
		// SWF sizes are in twips, 20 to a pixel. The 2000 x 1500 document is scaled by 1024 / 2000
		// to 1024 x 768, so the header holds 20480 and 15360. The 640 x 480 one is not enlarged.
		EXPECT_EQ(std::to_string(c.wantWidth * 20), report[0][4]) << c.width;
		EXPECT_EQ(std::to_string(c.wantHeight * 20), report[0][5]) << c.width;
	}
}

// While the first document renders its item shows the percentage; it and
// its options cannot be touched, a waiting entry can be changed and removed.
// Closing asks; "Yes" finishes the movie so far and keeps the rest listed.
TEST_F(BatchWindow, RunningEntryIsTheWorkers)
{
	SKIP_WITHOUT_DISPLAY();
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "no ffprobe";
	ChosenEncoder encoder("png");
	// So many frames that this document is still rendering when the test closes the window.
	std::string slow = MakeDocument("a", "walk.vanu", 320, 240, 1, 100000);
	std::string second = MakeDocument("b", "run.vanu", 64, 48, 1, 3);
	std::string third = MakeDocument("c", "jump.vanu", 64, 48, 1, 3);
	Open();
	PickFormat(AviItem());
	for (const std::string& doc : {slow, second, third})
		fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
	fWindow->Dispatch(MSG_BATCH_START);
	ASSERT_TRUE(PumpUntil([&] {
		std::string label = fWindow->FileList()->GetItem(0);
		return label.rfind("walk.vanu - ", 0) == 0 && label.back() == '%';
	})) << fWindow->FileList()->GetItem(0);
	EXPECT_FALSE(fWindow->FormatPopup()->IsEnabled());

	Select(0);
	EXPECT_FALSE(fWindow->StartField()->IsEnabled());
	EXPECT_FALSE(fWindow->OptionBox(0)->IsEnabled());
	fWindow->KeyDown(KEY_BACKSPACE, 0);
	EXPECT_EQ(3, fWindow->CountEntries());

	Select(2);
	EXPECT_TRUE(fWindow->StartField()->IsEnabled());
	EXPECT_TRUE(fWindow->OptionBox(0)->IsEnabled());
	SetRange("2", "3");
	EXPECT_EQ(2, fWindow->EntryAt(2)->fSettings.fStartFrame);
	// Removing the waiting "run.vanu" moves "jump.vanu" from place 2 to place 1, while the running
	// entry keeps place 0.
	Select(1);
	fWindow->KeyDown(KEY_DELETE, 0);
	ASSERT_EQ(2, fWindow->CountEntries());
	EXPECT_STREQ("jump.vanu", fWindow->FileList()->GetItem(1));

	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	sAlertAnswer = 0;	// "No"
	EXPECT_FALSE(fWindow->QuitRequested());
	EXPECT_EQ("Rendering in progress.", sAlertLine);
	EXPECT_TRUE(fWindow->IsRendering());
	sAlertAnswer = 1;	// "Yes"
	// Closing deletes the window, so from here on fWindow must not be used and the watch alone
	// tells what became of it.
	fWindow->Closed();
	ASSERT_TRUE(fWatch->WindowDeleted());
	// One question came from QuitRequested and one from Closed.
	EXPECT_EQ(2, sAlerts);
	std::string count = ProbeStream(fHome.Root() + "/a/walk.avi", "v", "nb_read_frames", true);
	// std::stoi throws on a text without a number, so a probe that found nothing is reported here
	// instead.
	ASSERT_NE(std::string::npos, count.find_first_of("0123456789")) << count;
	EXPECT_GT(std::stoi(count), 0);
	EXPECT_FALSE(std::filesystem::exists(fHome.Root() + "/c/jump.avi"));
}

// Pause stops the worker within one step; Continue goes on from the same
// frame, so every frame of the range is written once.
TEST_F(BatchWindow, PauseAndContinueKeepTheFrame)
{
	SKIP_WITHOUT_DISPLAY();
	const int last = 400;
	std::string doc = MakeDocument("a", "walk.vanu", 160, 120, 1, last);
	Open();
	PickFormat(gBmpFormat);
	fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
	fWindow->Dispatch(MSG_BATCH_START);
	std::string folder = fHome.Root() + "/a";
	// Waits for real output, so the pause falls in the middle of the range.
	ASSERT_TRUE(PumpUntil([&] { return CountFiles(folder, ".bmp") >= 3; }));
	fWindow->Dispatch(MSG_BATCH_START);
	EXPECT_STREQ("Continue", fWindow->StartButton()->Label());
	EXPECT_EQ(BATCH_PAUSED, fWindow->State());
	int atPause = CountFiles(folder, ".bmp");
	ASSERT_LT(atPause, last) << "the render ended before the pause";
	Pump(300);
	int settled = CountFiles(folder, ".bmp");
	// The worker may be inside a frame when the pause arrives and still finish it, so one more
	// file is allowed. After that the count must stand still.
	EXPECT_LE(settled - atPause, 1);
	Pump(300);
	EXPECT_EQ(settled, CountFiles(folder, ".bmp"));
	EXPECT_TRUE(fWindow->IsRendering());
	EXPECT_EQ(1, fWindow->CountEntries());
	fWindow->Dispatch(MSG_BATCH_START);
	EXPECT_STREQ("Pause", fWindow->StartButton()->Label());
	ASSERT_TRUE(BatchEnded());
	// The count and the names together show that no frame was left out and no extra file was
	// written.
	EXPECT_EQ(last, CountFiles(folder, ".bmp"));
	for (int frame = 1; frame <= last; frame++)
		ASSERT_TRUE(std::filesystem::exists(Numbered(folder + "/walk", frame, "bmp"))) << frame;
}

// Layer scripts of batch documents run only with the setting on, or for a
// document the user let run them earlier in this run.
TEST_F(BatchWindow, LayerScriptsFollowTheTrustSetting)
{
	SKIP_WITHOUT_DISPLAY();
	std::string doc = MakeDocument("a", "walk.vanu", 64, 48, 1, 2);
	Open();
	fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
	// The entry's flag is settled at the drop by the setting of that moment, so the same document
	// dropped twice can be listed with different flags.
	EXPECT_FALSE(fWindow->EntryAt(0)->fRunScripts);
	ShellPreferences().fAutoRunLayerScripts = true;
	fWindow->FilesDropped(doc.c_str(), 0, 0, 0);
	EXPECT_TRUE(fWindow->EntryAt(1)->fRunScripts);
	ShellPreferences().fAutoRunLayerScripts = false;
	// Being listed while the setting was on does not make the document trusted once it is off
	// again.
	EXPECT_FALSE(LayerScriptsTrusted(doc.c_str()));
}

}  // namespace batchwnd_test
