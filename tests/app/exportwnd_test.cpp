// tests/app/exportwnd_test.cpp
#include "app/exportwnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/cmdline_renderer.h"
#include "app/vanuapp.h"
#include "app/vanu_preferences.h"
#include "core/aviwriter.h"
#include "core/movieformats.h"
#include "core/qe_filereplacement.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_seams.h"
#include "core/qe_filestream.h"
#include "core/qe_imagecodec.h"
#include "core/qe_status.h"
#include "gui/qe_alert.h"
#include "gui/qe_keys.h"
#include "gui/qe_startup.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_progressbar.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/image_files.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"
#include "tests/support/movie_tools.h"
#include "tests/support/output_failures.h"
#include "tests/support/picture_readers.h"
#include "tests/support/shell_open_recorder.h"
#include "tests/support/standin_opener.h"
#include "tests/support/temp_home.h"

namespace exportwnd_test {

namespace {

std::string
ReadBytes(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string
FrameName(const std::string& stem, int frame, const char* extension)
{
	char number[16];
	snprintf(number, sizeof number, "%04d", frame);
	return stem + number + "." + extension;
}

int sAlerts = 0;
int sAlertAnswer = 0;
std::string sAlertLine;
std::string sAlertLine2;
std::string sAlertLine3;

int
CountingAnswerer(QE_Wnd*, int, const char* line1, const char* line2, const char* line3,
	const char*, const char*, const char*)
{
	sAlerts++;
	sAlertLine = line1 != nullptr ? line1 : "";
	sAlertLine2 = line2 != nullptr ? line2 : "";
	sAlertLine3 = line3 != nullptr ? line3 : "";
	return sAlertAnswer;
}

// Chooses an encoder for every AVI movie.
class ChosenEncoder : public QE_MovieDialogs {
public:
	explicit ChosenEncoder(const char* encoder) : fEncoder(encoder)
	{
		fPrevious = SetMovieDialogs(this);
	}
	~ChosenEncoder() override { SetMovieDialogs(fPrevious); }
	bool ChooseAviOptions(AviOptions* options, int, int, void*) override
	{
		options->fHandler = fEncoder;
		return true;
	}
	bool ChooseQuickTimeSettings(QuickTimeSettings*, int, int) override { return true; }

private:
	const char* fEncoder;
	QE_MovieDialogs* fPrevious = nullptr;
};

class ExportWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = fHome.Root() + "/work";
		std::filesystem::create_directories(fFolder);
		fDocPath = fFolder + "/square.vanu";
		std::filesystem::copy_file(std::string(VANU_TEST_DATA_DIR) + "/render/square.vanu",
			fDocPath);
	}

	void TearDown() override
	{
		if (fApp) {
			StopModalDisplay();
			fApp.reset();
		}
		SetAlertAnswerer(nullptr);
		ResetPreferences();
		// A test's movie options would be the next one's remembered choice.
		RememberAviOptions(AviOptions());
	}

	// "vanu -r" of the document, before the test's own application exists.
	int CommandLine(std::vector<std::string> arguments)
	{
		std::vector<const char*> argv = {"vanu", "-r", fDocPath.c_str()};
		for (const std::string& argument : arguments)
			argv.push_back(argument.c_str());
		testing::internal::CaptureStdout();
		int status = ProgramMain(int(argv.size()), argv.data(), AppMain);
		testing::internal::GetCapturedStdout();
		return status;
	}

	bool StartDisplay()
	{
		if (!StartModalDisplay())
			return false;
		fApp.reset(new VanuApp());
		if (CountImageWriteFormats() == 0)
			InitImageCodecs();
		return true;
	}

	VanuDoc* Load()
	{
		QE_FileStream stream;
		if (stream.Open(fDocPath.c_str(), true) != QE_OK)
			return nullptr;
		VanuDoc* doc = new VanuDoc(&stream);
		doc->SetPath(fDocPath.c_str());
		return doc;
	}

	RenderSettings* Settings(int format, int start, int end, const std::string& path)
	{
		RenderSettings* settings = new RenderSettings;
		InitRenderSettings(*settings);
		settings->fFormat = format;
		settings->fStartFrame = start;
		settings->fEndFrame = end;
		settings->fPath = path.c_str();
		return settings;
	}

	// Serves the window's events until every watched window is gone, or
	// until until() answers true.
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

	// Serves the window until it shows the finished render, then closes it
	// as the user does; false when either did not happen.
	bool FinishAndClose(ExportWnd* window, const QE_Wnd::DeletionWatch& watch)
	{
		if (!PumpUntil([&] { return watch.WindowDeleted() || window->ShowsDone(); }))
			return false;
		if (watch.WindowDeleted())
			return false;	// it went by itself
		window->Closed();
		return watch.WindowDeleted();
	}

	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	std::string fFolder;
	std::string fDocPath;
};

// The export renders its own copy: the live document is edited and then
// deleted while frames are still to come, and the files are those of the
// command-line render of the same document and options.
TEST_F(ExportWindow, PngExportMatchesTheCommandLineWhileTheDocumentChanges)
{
	std::string reference = fFolder + "/ref/f.png";
	std::filesystem::create_directories(fFolder + "/ref");
	ASSERT_EQ(0, CommandLine({"-f", "png", "-o", reference, "-start", "1", "-end", "10"}));
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";

	std::filesystem::create_directories(fFolder + "/out");
	std::string output = fFolder + "/out/f.png";
	VanuDoc* live = Load();
	ASSERT_NE(nullptr, live);
	ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), live,
		Settings(gPngFormat, 1, 10, output), nullptr);
	QE_Wnd::DeletionWatch watch(window);
	ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(FrameName(fFolder + "/out/f", 2,
		"png")); }));
	live->SetShape(20, 20);
	rgb_color red = {255, 0, 0, 255};
	live->SetBackColor(red);
	delete live;
	ASSERT_TRUE(FinishAndClose(window, watch)) << "the window did not finish and close";
	for (int frame = 1; frame <= 10; frame++) {
		std::string want = ReadBytes(FrameName(fFolder + "/ref/f", frame, "png"));
		ASSERT_FALSE(want.empty()) << frame;
		EXPECT_EQ(want, ReadBytes(FrameName(fFolder + "/out/f", frame, "png")))
			<< "frame " << frame;
	}
}

// Two windows rendering at once write what each writes alone.
TEST_F(ExportWindow, TwoExportsAtOnceMatchOneAfterTheOther)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	for (const char* folder : {"/a", "/b", "/alone"})
		std::filesystem::create_directories(fFolder + folder);
	{
		ExportWnd* alone = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
			Settings(gBmpFormat, 1, 6, fFolder + "/alone/f.bmp"), nullptr);
		QE_Wnd::DeletionWatch watch(alone);
		ASSERT_TRUE(FinishAndClose(alone, watch));
	}
	ExportWnd* a = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
		Settings(gBmpFormat, 1, 6, fFolder + "/a/f.bmp"), nullptr);
	ExportWnd* b = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
		Settings(gBmpFormat, 1, 6, fFolder + "/b/f.bmp"), nullptr);
	QE_Wnd::DeletionWatch watchA(a);
	QE_Wnd::DeletionWatch watchB(b);
	ASSERT_TRUE(PumpUntil([&] { return a->ShowsDone() && b->ShowsDone(); }));
	a->Closed();
	b->Closed();
	ASSERT_TRUE(watchA.WindowDeleted() && watchB.WindowDeleted());
	for (int frame = 1; frame <= 6; frame++) {
		std::string want = ReadBytes(FrameName(fFolder + "/alone/f", frame, "bmp"));
		ASSERT_FALSE(want.empty());
		EXPECT_EQ(want, ReadBytes(FrameName(fFolder + "/a/f", frame, "bmp"))) << frame;
		EXPECT_EQ(want, ReadBytes(FrameName(fFolder + "/b/f", frame, "bmp"))) << frame;
	}
}

// A movie declares and holds the frames rendered; at half frame rate every
// other frame, the first included.
TEST_F(ExportWindow, MovieHoldsTheRenderedFrames)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "no ffprobe";
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	struct Case {
		bool halfRate;
		const char* count;
	} cases[] = {{false, "9"}, {true, "5"}};
	for (const Case& c : cases) {
		std::string path = fFolder + (c.halfRate ? "/half.avi" : "/full.avi");
		RenderSettings* settings = Settings(CountImageWriteFormats(), 1, 9, path);
		settings->fHalfFrameRate = c.halfRate;
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(), settings, nullptr);
		window->SetQuitting();	// no player is started by the test
		QE_Wnd::DeletionWatch watch(window);
		ASSERT_TRUE(FinishAndClose(window, watch));
		EXPECT_EQ(c.count, ProbeStream(path, "v", "nb_read_frames", true)) << path;
	}
}

// Closing while rendering asks first; "No" goes on, "Yes" stops, and the
// shorter movie is finished so that it still reads.
TEST_F(ExportWindow, StoppedMovieIsFinishedShorter)
{
	if (!HaveFfmpegTools())
		GTEST_SKIP() << "no ffprobe";
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	doc->SetShape(320, 240);	// slow enough to be caught rendering
	std::string path = fFolder + "/stopped.avi";
	const int last = 100000;
	ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
		Settings(CountImageWriteFormats(), 1, last, path), nullptr);
	window->SetQuitting();
	QE_Wnd::DeletionWatch watch(window);
	ASSERT_TRUE(PumpUntil([&] { return watch.WindowDeleted()
		|| window->Progress()->Fraction() > 0.0001f; }));
	ASSERT_FALSE(watch.WindowDeleted());
	// The frame being rendered, and how many of all are done, as it goes.
	std::smatch said;
	std::string status = window->StatusText();
	ASSERT_TRUE(std::regex_match(status, said,
		std::regex("Rendering frame ([0-9]+): ([0-9]+) of 100000 frames done"))) << status;
	EXPECT_GT(std::stoi(said[1]), 1);
	EXPECT_GT(std::stoi(said[1]), std::stoi(said[2]));
	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	sAlertAnswer = 0;	// "No"
	EXPECT_FALSE(window->QuitRequested());
	EXPECT_EQ(1, sAlerts);
	EXPECT_TRUE(window->IsRendering());
	sAlertAnswer = 1;	// "Yes"
	window->Closed();
	ASSERT_TRUE(watch.WindowDeleted());
	std::string count = ProbeStream(path, "v", "nb_read_frames", true);
	ASSERT_FALSE(count.empty()) << "the stopped movie does not read";
	ASSERT_NE(std::string::npos, count.find_first_of("0123456789")) << count;
	EXPECT_GT(std::stoi(count), 0);
	EXPECT_LT(std::stoi(count), last);
}

// A finished movie opens in the desktop's player, by its absolute path as
// the opener's one argument; images, and a movie finished as the program
// quits, open nothing.
TEST_F(ExportWindow, AFinishedMovieOpensInThePlayer)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	struct Case {
		const char* name;
		int format;
		bool quitting;
		bool opens;
	} cases[] = {
		{"/finished.avi", CountImageWriteFormats(), false, true},
		{"/quitting.avi", CountImageWriteFormats(), true, false},
		{"/frame.png", gPngFormat, false, false},
	};
	for (const Case& c : cases) {
		shell_open_recorder::ShellOpenRecorder recorder;
		std::string path = fFolder + c.name;
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
			Settings(c.format, 1, 3, path), nullptr);
		if (c.quitting)
			window->SetQuitting();
		QE_Wnd::DeletionWatch watch(window);
		ASSERT_TRUE(PumpUntil([&] { return window->ShowsDone(); })) << c.name;
		// The player starts as the window says the render is done.
		std::vector<shell_open_recorder::Arguments> calls = recorder.Calls();
		ASSERT_TRUE(FinishAndClose(window, watch)) << c.name;
		EXPECT_EQ(calls.size(), recorder.Calls().size()) << "opened again as it closed";
		if (!c.opens) {
			EXPECT_TRUE(recorder.Calls().empty()) << c.name;
			continue;
		}
		ASSERT_EQ(1u, recorder.Calls().size()) << c.name;
		EXPECT_EQ((shell_open_recorder::Arguments{"xdg-open", path}), recorder.Calls()[0]);
		EXPECT_TRUE(std::filesystem::is_regular_file(path)) << c.name;
	}
}

// The lines under the bar say what the render does, then what it did, and
// which files it writes where.
TEST_F(ExportWindow, StatusLinesSayTheFramesAndTheFiles)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	std::filesystem::create_directories(fFolder + "/out");
	struct Case {
		int format;
		int start, end;
		bool halfRate;
		const char* name;
		const char* starting;
		const char* done;
		const char* files;
	} cases[] = {
		{gPngFormat, 1, 10, false, "/out/f.png", "Rendering frame 1: 0 of 10 frames done",
			"Done: 10 frames written.", "f0001.png to f0010.png"},
		{gPngFormat, 1, 9, true, "/out/h.png", "Rendering frame 1: 0 of 5 frames done",
			"Done: 5 frames written.", "h0001.png to h0005.png"},
		{gBmpFormat, 4, 4, false, "/out/one.bmp", "Rendering frame 4: 0 of 1 frames done",
			"Done: 1 frame written.", "one0004.bmp"},
		{CountImageWriteFormats(), 2, 4, false, "/out/m.avi",
			"Rendering frame 2: 0 of 3 frames done", "Done: 3 frames written.", "m.avi"},
	};
	for (const Case& c : cases) {
		RenderSettings* settings = Settings(c.format, c.start, c.end, fFolder + c.name);
		settings->fHalfFrameRate = c.halfRate;
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(), settings, nullptr);
		window->SetQuitting();	// no player
		QE_Wnd::DeletionWatch watch(window);
		EXPECT_EQ(c.starting, std::string(window->StatusText())) << c.name;
		EXPECT_EQ(c.files, std::string(window->FilesText())) << c.name;
		EXPECT_EQ("in " + fFolder + "/out", window->FolderText()) << c.name;
		ASSERT_TRUE(PumpUntil([&] { return window->ShowsDone(); })) << c.name;
		EXPECT_EQ(c.done, std::string(window->StatusText())) << c.name;
		EXPECT_EQ(c.files, std::string(window->FilesText())) << c.name;
		EXPECT_EQ(1.0f, window->Progress()->Fraction()) << c.name;
		window->Closed();
		ASSERT_TRUE(watch.WindowDeleted()) << c.name;
	}
}

// A finished movie's window says the player is being opened; a player that
// cannot be started, or whose opener ends with an error, is told in an alert
// naming the movie, and the window says so too.
TEST_F(ExportWindow, ThePlayerOfAFinishedMovieIsToldAbout)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	SetAlertAnswerer(CountingAnswerer);
	const std::string opened = "Done: 3 frames written. It opened in the player.";
	const std::string failed = "Done: 3 frames written. The player could not be opened.";
	struct Case {
		int exitStatus;
		const char* reason;		// null: no alert
	} cases[] = {
		{0, nullptr},
		{1, "xdg-open ended with error 1."},
		{StandInOpener::kMissing, "xdg-open was not found: install xdg-utils to open movies."},
	};
	for (const Case& c : cases) {
		StandInOpener standIn(c.exitStatus);
		sAlerts = 0;
		std::string path = fFolder + "/played" + std::to_string(c.exitStatus + 1) + ".avi";
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
			Settings(CountImageWriteFormats(), 1, 3, path), nullptr);
		QE_Wnd::DeletionWatch watch(window);
		ASSERT_TRUE(PumpUntil([&] { return window->ShowsDone(); })) << c.exitStatus;
		if (c.reason == nullptr) {
			// The status changes on the window's tick after the opener has ended.
			ASSERT_TRUE(PumpUntil([&] {
				return !window->Player().IsWatching() && window->StatusText() == opened;
			})) << window->StatusText();
			EXPECT_EQ(path + "\n", standIn.Opened());
			EXPECT_EQ(0, sAlerts);
		} else {
			ASSERT_TRUE(PumpUntil([&] { return sAlerts > 0 && window->StatusText() == failed; }))
				<< c.exitStatus << ": " << window->StatusText();
			EXPECT_EQ(1, sAlerts);
			EXPECT_EQ("The movie player could not be opened for", sAlertLine);
			EXPECT_EQ(path, sAlertLine2);
			EXPECT_EQ(c.reason, sAlertLine3);
		}
		window->Closed();
		ASSERT_TRUE(watch.WindowDeleted());
		EXPECT_LE(sAlerts, 1) << "told twice";
	}
}

// A finished window stays until the user closes it, which it then does
// without asking.
TEST_F(ExportWindow, FinishedWindowStaysAndClosesWithoutAsking)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
		Settings(gBmpFormat, 1, 1, fFolder + "/one.bmp"), nullptr);
	QE_Wnd::DeletionWatch watch(window);
	ASSERT_TRUE(PumpUntil([&] { return window->ShowsDone(); }));
	// Ticks of the window go on; it is still there for the user to read.
	auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
	PumpUntil([&] { return watch.WindowDeleted() || std::chrono::steady_clock::now() > until; });
	ASSERT_FALSE(watch.WindowDeleted());
	window->Closed();
	EXPECT_TRUE(watch.WindowDeleted());
	EXPECT_EQ(0, sAlerts);
}

// Without a window manager the finished window has no close box: its Close
// button, Return and Escape close it, and other keys leave it open.
TEST_F(ExportWindow, TheFinishedWindowClosesByItsButtonReturnAndEscape)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	const int kButton = 0;
	for (int key : {kButton, int(KEY_RETURN), int(KEY_ESCAPE)}) {
		SCOPED_TRACE(key);
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
			Settings(gBmpFormat, 1, 1, fFolder + "/one.bmp"), nullptr);
		QE_Wnd::DeletionWatch watch(window);
		ASSERT_EQ(nullptr, window->CloseButton());
		ASSERT_TRUE(PumpUntil([&] { return window->ShowsDone(); }));
		QE_Button* close = window->CloseButton();
		ASSERT_NE(nullptr, close);
		EXPECT_STREQ("Close", close->Label());
		window->KeyDown('f', 0);
		ASSERT_FALSE(watch.WindowDeleted());
		if (key == kButton) {
			QE_Message none;
			close->MouseDown(1, 1, MOUSE_LEFT, 0, none);
			close->MouseUp(1, 1, MOUSE_LEFT, 0, none);
		} else {
			window->KeyDown(key, 0);
		}
		EXPECT_TRUE(watch.WindowDeleted());
		if (!watch.WindowDeleted())
			window->Destroy();
	}
	EXPECT_EQ(0, sAlerts);
}

// An encoder that takes none of the frame's depths: the warning, then the
// window goes by itself a second later and leaves no movie.
TEST_F(ExportWindow, RefusedCompressionWarnsAndClosesAfterASecond)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	ChosenEncoder encoder("msvideo1");	// 15-bit pixels only
	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	std::string path = fFolder + "/refused.avi";
	auto start = std::chrono::steady_clock::now();
	ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
		Settings(CountImageWriteFormats(), 1, 3, path), nullptr);
	QE_Wnd::DeletionWatch watch(window);
	EXPECT_EQ(1, sAlerts);
	EXPECT_EQ("The compression method you chose does not appear to be compatible", sAlertLine);
	EXPECT_TRUE(window->IsFinished());
	ASSERT_TRUE(PumpUntil([&] { return watch.WindowDeleted(); }));
	EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(950));
	EXPECT_FALSE(std::filesystem::exists(path));
}

// What the export writes, by format: numbered pictures and PSD files, a
// movie, an SWF movie. Format ids are known once the codecs are.
struct ExportFormat {
	const char* name;
	int format;
	const char* extension;
	bool numbered;
};

std::vector<ExportFormat>
ExportFormats()
{
	int movies = CountImageWriteFormats();
	return {{"png", gPngFormat, "png", true}, {"jpeg", gJpegFormat, "jpg", true},
		{"bmp", gBmpFormat, "bmp", true}, {"tga", gTargaFormat, "tga", true},
		{"psd", kPsdFormatId, "psd", true}, {"avi", movies, "avi", false},
		{"qt", movies + 1, "mov", false}, {"swf", movies + CountMovieFormats(), "swf", false}};
}

class ExportWindowFailures : public ExportWindow,
	public ::testing::WithParamInterface<OutputFailure> {};

// An output that cannot be written, of every format, is told in an alert
// that names the file and says the cause in the save alert's words, whether
// the file fails as it is made, as the frame is written or as the movie is
// finished; what was there stays.
TEST_P(ExportWindowFailures, SayTheCause)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	SetAlertAnswerer(CountingAnswerer);
	QuickTimeOffered quickTime;
	for (const ExportFormat& f : ExportFormats()) {
		SCOPED_TRACE(f.name);
		FailingOutput out(GetParam(), fFolder + "/" + f.name);
		std::string leaf = out.Stem() + (f.numbered ? "0001." : ".") + f.extension;
		if (!out.Prepare(leaf))
			GTEST_SKIP() << "needs root, to give the link to user nobody";
		sAlerts = 0;
		out.Arm();
		std::string path = out.Folder() + "/" + out.Stem() + "." + f.extension;
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(),
			Settings(f.format, 1, 1, path), nullptr);
		window->SetQuitting();	// no player
		QE_Wnd::DeletionWatch watch(window);
		// A movie that cannot be made goes by itself once its alert is answered.
		ASSERT_TRUE(PumpUntil([&] { return watch.WindowDeleted() || window->ShowsDone(); }));
		QE_FileReplacement::SetCreationHook(nullptr);
		if (!watch.WindowDeleted())
			window->Closed();
		ASSERT_TRUE(watch.WindowDeleted());
		EXPECT_EQ(1, sAlerts);
		EXPECT_EQ(out.Target(), sAlertLine2);
		EXPECT_EQ(GetParam().cause, sAlertLine3);
		EXPECT_TRUE(out.LeftAsItWas());
	}
}

INSTANTIATE_TEST_SUITE_P(Failures, ExportWindowFailures, ::testing::ValuesIn(OutputFailures()),
	[](const ::testing::TestParamInfo<OutputFailure>& info) { return info.param.name; });

// The image is the document's size, halved towards zero with half
// dimensions; SWF movies are held to 1024 pixels on their longer side.
TEST_F(ExportWindow, ImageSizes)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	struct Case {
		int width, height;
		bool halfSize;
		bool swf;
		int imageWidth, imageHeight;
	} cases[] = {
		{641, 481, true, false, 320, 240},
		{64, 48, false, false, 64, 48},
		{2000, 1000, false, true, 1024, 512},
		{1000, 3000, false, true, 341, 1024},
	};
	int swf = CountImageWriteFormats() + CountMovieFormats();
	for (const Case& c : cases) {
		std::unique_ptr<VanuDoc> doc(Load());
		ASSERT_NE(nullptr, doc);
		doc->SetShape(c.width, c.height);
		std::string path = fFolder + (c.swf ? "/size.swf" : "/size.bmp");
		RenderSettings* settings = Settings(c.swf ? swf : gBmpFormat, 1, 1, path);
		settings->fHalfSize = c.halfSize;
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(), settings, nullptr);
		window->SetQuitting();
		QE_Wnd::DeletionWatch watch(window);
		EXPECT_EQ(c.imageWidth, window->Image().Width()) << c.width << "x" << c.height;
		EXPECT_EQ(c.imageHeight, window->Image().Height()) << c.width << "x" << c.height;
		ASSERT_TRUE(FinishAndClose(window, watch));
	}
}

// Whatever it writes, the finished window shows its last frame over the
// document's background: PNG files and renders told not to premultiply leave
// straight alpha in the image, transparent black where nothing is drawn.
TEST_F(ExportWindow, TheFinishedFrameLiesOverTheBackground)
{
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	int avi = CountImageWriteFormats();
	struct Case {
		const char* name;
		int format;
		bool noPremultiply;
		const char* file;
	} cases[] = {
		{"PNG", gPngFormat, false, "/f.png"},
		{"BMP", gBmpFormat, false, "/f.bmp"},
		{"BMP, not premultiplied", gBmpFormat, true, "/f.bmp"},
		{"TGA", gTargaFormat, false, "/f.tga"},
		{"TGA, not premultiplied", gTargaFormat, true, "/f.tga"},
		{"JPEG", gJpegFormat, false, "/f.jpg"},
		{"PSD", kPsdFormatId, false, "/f.psd"},
		{"AVI", avi, false, "/f.avi"},
		{"AVI, not premultiplied", avi, true, "/f.avi"},
	};
	const rgb_color green = {20, 160, 40, 255};
	for (const Case& c : cases) {
		std::unique_ptr<VanuDoc> doc(Load());
		ASSERT_NE(nullptr, doc);
		doc->SetBackColor(green);
		std::string folder = fFolder + "/" + std::to_string(&c - cases);
		std::filesystem::create_directories(folder);
		RenderSettings* settings = Settings(c.format, 3, 3, folder + c.file);
		settings->fNoPremultiply = c.noPremultiply;
		ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(), settings, nullptr);
		window->SetQuitting();
		QE_Wnd::DeletionWatch watch(window);
		ASSERT_TRUE(PumpUntil([&] { return watch.WindowDeleted() || window->ShowsDone(); }))
			<< c.name;
		ASSERT_FALSE(watch.WindowDeleted()) << c.name;
		window->ImageView()->Refresh();
		const QE_PixelBuffer& shown = window->ImageView()->Shown();
		ASSERT_TRUE(shown.IsValid()) << c.name;
		// The square has moved right by the last frame: its left is background.
		Rgba middle = PixelAt(shown, shown.Width() / 2, shown.Height() / 2);
		EXPECT_EQ((Rgba{green.r, green.g, green.b, 255}), PixelAt(shown, 1, 1)) << c.name;
		EXPECT_GT(middle.r, 200) << c.name << ": the red square";
		EXPECT_LT(middle.g, 100) << c.name << ": the red square";
		window->Closed();
		ASSERT_TRUE(watch.WindowDeleted()) << c.name;
	}
}

enum ExportOutput { kExportPng, kExportTarga, kExportAvi };

struct OverBackgroundCase {
	const char* name;
	bool stereo;
	ExportOutput output;
	bool noPremultiply;
};

void
PrintTo(const OverBackgroundCase& c, std::ostream* out)
{
	*out << c.name;
}

class ExportOverBackground : public ExportWindow,
	public ::testing::WithParamInterface<OverBackgroundCase> {};

// A frame drawn without premultiplied colours and laid over the background
// against the frame drawn over it: rounding only.
const int kStraightTolerance = 4;

// The ball of the example, in stereo when asked, becomes the document.
void
WriteBall(const std::string& path, bool stereo)
{
	std::string text = ReadBytes(std::string(VANU_TEST_DATA_DIR) + "/../../examples/ball_path.vanu");
	const std::string background = "back_color 250 250 255 255\n";
	size_t at = text.find(background);
	ASSERT_NE(std::string::npos, at);
	if (stereo)
		text.insert(at + background.size(), "allow_3d true\nstereo_separation 0.1\n");
	std::ofstream(path, std::ios::binary) << text;
}

// Stereo exports, and movies without alpha made without premultiplied
// colours, show the frames of the command line's Targa with premultiplied
// colours: the drawing over the document's background, whatever number of
// workers the export gets.
TEST_P(ExportOverBackground, FramesAreThePremultipliedTargas)
{
	const OverBackgroundCase& c = GetParam();
	if (!HaveFfmpegTools() || system("/usr/bin/python3 -c 'import PIL' 2>/dev/null") != 0)
		GTEST_SKIP() << "ffmpeg or Pillow is not installed";
	fDocPath = fFolder + "/ball.vanu";
	WriteBall(fDocPath, c.stereo);
	const int kFrames = 6;
	std::filesystem::create_directories(fFolder + "/ref");
	ASSERT_EQ(0, CommandLine({"-f", "tga", "-o", fFolder + "/ref/f.tga", "-start", "1", "-end",
		std::to_string(kFrames)}));
	if (!StartDisplay())
		GTEST_SKIP() << "no offscreen video driver";
	ChosenEncoder encoder("");	// uncompressed frames
	SetAlertAnswerer(CountingAnswerer);
	sAlerts = 0;
	static const char* const kExtensions[] = {"png", "tga", "avi"};
	int formats[] = {gPngFormat, gTargaFormat, CountImageWriteFormats()};
	std::string output = fFolder + "/f." + kExtensions[c.output];
	std::unique_ptr<VanuDoc> doc(Load());
	ASSERT_NE(nullptr, doc);
	RenderSettings* settings = Settings(formats[c.output], 1, kFrames, output);
	settings->fNoPremultiply = c.noPremultiply;
	ExportWnd* window = new ExportWnd(QE_Rect(0, 0, 95, 79), doc.get(), settings, nullptr);
	window->SetQuitting();	// no player is started by the test
	QE_Wnd::DeletionWatch watch(window);
	ASSERT_TRUE(FinishAndClose(window, watch));
	EXPECT_EQ(0, sAlerts) << sAlertLine;

	rgb_color background = {250, 250, 255, 255};
	std::vector<uint32_t> movie;
	if (c.output == kExportAvi)
		movie = DecodeWithFfmpeg(output);
	for (int frame = 1; frame <= kFrames && !HasFailure(); frame++) {
		SCOPED_TRACE("frame " + std::to_string(frame));
		Picture expected = ReadWithPillow(FrameName(fFolder + "/ref/f", frame, "tga"));
		ASSERT_GT(expected.width, 0);
		Picture shown;
		if (c.output == kExportAvi) {
			size_t count = expected.pixels.size();
			ASSERT_GE(movie.size(), count * size_t(frame));
			shown = expected;
			for (size_t i = 0; i < count; i++) {
				uint32_t w = movie[count * size_t(frame - 1) + i];
				shown.pixels[i] = Rgba{int(w >> 16 & 0xFF), int(w >> 8 & 0xFF), int(w & 0xFF),
					255};
			}
		} else {
			shown = ReadWithPillow(FrameName(fFolder + "/f", frame, kExtensions[c.output]));
		}
		// Pictures with alpha are seen over the background, as a viewer shows them.
		for (Rgba& p : shown.pixels) {
			auto mix = [&p](int v, int under) { return (v * p.a + under * (255 - p.a) + 127) / 255; };
			p = Rgba{mix(p.r, background.r), mix(p.g, background.g), mix(p.b, background.b), 255};
		}
		for (Rgba& p : expected.pixels)
			p.a = 255;
		EXPECT_TRUE(SamePicture(expected, shown, kStraightTolerance));
	}
}

INSTANTIATE_TEST_SUITE_P(Outputs, ExportOverBackground, ::testing::Values(
	OverBackgroundCase{"StereoPng", true, kExportPng, false},
	OverBackgroundCase{"StereoTargaStraight", true, kExportTarga, true},
	OverBackgroundCase{"StereoAvi", true, kExportAvi, false},
	OverBackgroundCase{"StereoAviStraight", true, kExportAvi, true},
	OverBackgroundCase{"AviStraight", false, kExportAvi, true}),
	[](const ::testing::TestParamInfo<OverBackgroundCase>& info) { return info.param.name; });

// The image starts centred; a larger one is dragged and stops at its edges.
TEST(RenderImageViewTest, CentresAndDragsWithinTheEdges)
{
	QE_PixelBuffer small;
	ASSERT_EQ(QE_OK, small.Allocate(40, 20, 32));
	QE_PixelBuffer large;
	ASSERT_EQ(QE_OK, large.Allocate(300, 200, 32));
	QE_Message none;
	struct Case {
		QE_PixelBuffer* image;
		int dragX, dragY;
		int x, y;		// where the image's top-left lands
	} cases[] = {
		{&small, 0, 0, 29, 39},		// (99 / 2) - 40 / 2, (99 / 2) - 20 / 2
		{&large, 0, 0, -100, -50},	// (300 - 100) / 2, (200 - 100) / 2
		{&large, 30, -20, -70, -70},
		{&large, 500, 500, 0, 0},
		{&large, -500, -500, -200, -100},
		{&small, 100, 100, 29, 39},	// a small image stays centred
	};
	for (const Case& c : cases) {
		rgb_color white = {255, 255, 255, 255};
		RenderImageView view(QE_Rect(0, 0, 99, 99), c.image, nullptr, false, white);
		view.MouseDown(50, 50, 1, 0, none);
		view.MouseMoved(50 + c.dragX, 50 + c.dragY, 0, none);
		view.MouseUp(50 + c.dragX, 50 + c.dragY, 1, 0, none);
		view.MouseMoved(0, 0, 0, none);	// no longer dragging
		QE_Point position = view.ImagePosition();
		EXPECT_EQ(c.x, position.x) << c.dragX << "," << c.dragY;
		EXPECT_EQ(c.y, position.y) << c.dragX << "," << c.dragY;
	}
}

}	// namespace

}  // namespace exportwnd_test
