// tests/app/vanu_preview_test.cpp: the preview movie (F5) written into a
// temporary folder, checked with ffprobe, opened through the desktop seam,
// cancelled by a press on its progress box, and the user's QuickTime choices
// afterwards.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/progresslayer.h"
#include "app/vanu_docview.h"
#include "core/qe_message.h"
#include "core/qe_seams.h"
#include "core/quicktime.h"
#include "gui/qe_alert.h"
#include "gui/qe_keys.h"
#include "gui/qe_wnd.h"
#include "platform/host_shell.h"
#include "tests/support/docview_commands.h"
#include "tests/support/modal_driver.h"
#include "tests/support/movie_tools.h"
#include "tests/support/standin_opener.h"

namespace vanu_preview_test {
namespace {

using namespace vanu_docview_commands_support;

// Holds one entry for each call of NoteOpen: the argument after the program name, or an empty
// string when the call had none. Its size therefore tells how often something was opened, and
// tests that open twice clear it in between.
std::vector<std::string> sOpened;

// The same calls with their whole argument lists, for the test that checks the exact command.
std::vector<std::vector<std::string>> sOpenCalls;

// Stands in for the host's opener while it is hooked in. It copies the null-terminated list, so
// the records stay valid after the caller's strings are gone, and answers true as if a player had
// started.
bool
NoteOpen(const char* const* arguments)
{
	std::vector<std::string> call;
	for (const char* const* a = arguments; *a != nullptr; a++)
		call.push_back(*a);
	sOpenCalls.push_back(call);
	sOpened.push_back(call.size() > 1 ? call[1] : std::string());
	return true;
}

// Pushes one left-button press at (x, y) of its window the first time its
// timer ticks: a click that arrives while the preview renders.
class PressPusher : public QE_Handler {
public:
	void MessageReceived(const QE_Message&) override
	{
		// fPushed keeps the press to a single one however often the timer ticks, and a window id
		// of 0 means the test has not set a target yet.
		if (fPushed || fWindowId == 0)
			return;
		SDL_Event event{};
		event.type = SDL_MOUSEBUTTONDOWN;
		event.button.windowID = fWindowId;
		event.button.button = SDL_BUTTON_LEFT;
		event.button.state = SDL_PRESSED;
		event.button.clicks = 1;
		event.button.x = fX;
		event.button.y = fY;
		SDL_PushEvent(&event);
		fPushed = true;
	}
	Uint32 fWindowId = 0;
	int fX = 0;
	int fY = 0;
	bool fPushed = false;
};

// Sends the preview command again the first time its timer ticks.
class SecondPreview : public QE_Handler {
public:
	void MessageReceived(const QE_Message&) override
	{
		if (fSent || fDocView == nullptr)
			return;
		// Set before the command is sent, so a tick that arrives while HandleMessage is still
		// running returns at the guard above and does not send a third command.
		fSent = true;
		fDocView->HandleMessage(QE_Message(3128));
	}
	VanuDocView* fDocView = nullptr;
	bool fSent = false;
};

class PreviewTest : public DocViewCommandsTest {
protected:
	void SetUp() override
	{
		DocViewCommandsTest::SetUp();
		// A skip in the base class returns from the base's SetUp alone, so it has to be asked for
		// here before the rest is prepared.
		if (IsSkipped())
			return;
		if (!HaveFfmpegTools())
			GTEST_SKIP() << "no ffprobe";
		InitQuickTime();
		fTemp = fHome.Root() + "/temp";
		std::filesystem::create_directories(fTemp);
		const char* previous = getenv("TEMP");
		// Kept apart from the value, so that TearDown can tell a TEMP that was unset from one that
		// was set but empty.
		fHadTemp = previous != nullptr;
		if (fHadTemp)
			fPreviousTemp = previous;
		setenv("TEMP", fTemp.c_str(), 1);
		sOpened.clear();
		sOpenCalls.clear();
		HostSetOpenHook(NoteOpen);
		fStore = UserSettings();
		if (fStore == nullptr) {
			// With no settings store to be had, the fake services are created and the store is
			// asked for again. TearDown's reset does nothing when they were not needed.
			fServices.reset(new FakeAppServices);
			fStore = UserSettings();
		}
		ASSERT_NE(nullptr, fStore);
		// The user's own choices.
		fStore->SetInt("qtCodec", QuickTimeCode("rle "));
		fStore->SetInt("qtDepth", 32);
		fStore->SetInt("qtQuality", 4);
		// A codec different from the store's "rle ", so a mix-up between the stored choice and the
		// remembered one shows in ExpectUserChoicesKept.
		fRemembered.fCodecType = QuickTimeCode("png ");
		ReplaceQuickTimeSettings(fRemembered);

		// Odd sides on purpose: half of 321 x 241 is 160 x 120 with the fractions dropped.
		fDoc.SetShape(321, 241);
		fDoc.SetFps(24.0f);
		fDoc.SetStartFrame(1);
		fDoc.SetEndFrame(48);
		Open();
	}

	void TearDown() override
	{
		HostSetOpenHook(nullptr);
		if (fHadTemp)
			setenv("TEMP", fPreviousTemp.c_str(), 1);
		else
			unsetenv("TEMP");
		delete gQuickTimeSettings;
		// The settings are process-wide, so the pointer must not keep naming the deleted object
		// when the next test starts.
		gQuickTimeSettings = nullptr;
		fServices.reset();
		DocViewCommandsTest::TearDown();
	}

	// Built from fTemp and not from the environment, so it keeps its answer when a test changes
	// TEMP.
	std::string Movie() const { return fTemp + "/.vanu_preview.mov"; }

	void F5() { fDocView->KeyDown(KEY_F1 - 4, 0); }	// KEY_F1 - 4 is F5

	// Looks in both places a preview could disturb: the stored codec, depth and quality, and the
	// remembered settings object. The locals start at 0, which matches none of the expected
	// values.
	void ExpectUserChoicesKept()
	{
		int32_t codec = 0;
		int32_t depth = 0;
		int32_t quality = 0;
		EXPECT_TRUE(fStore->GetInt("qtCodec", codec));
		EXPECT_TRUE(fStore->GetInt("qtDepth", depth));
		EXPECT_TRUE(fStore->GetInt("qtQuality", quality));
		EXPECT_EQ(QuickTimeCode("rle "), codec);
		EXPECT_EQ(32, depth);
		EXPECT_EQ(4, quality);
		ASSERT_NE(nullptr, gQuickTimeSettings);
		EXPECT_EQ(QuickTimeCode("png "), gQuickTimeSettings->fCodecType);
	}

	std::string fTemp;
	bool fHadTemp = false;
	std::string fPreviousTemp;
	QE_Message* fStore = nullptr;
	std::unique_ptr<FakeAppServices> fServices;
	QuickTimeSettings fRemembered;
};

TEST_F(PreviewTest, WritesTheRangeAtHalfSizeInSorensonVideoAndOpensIt)
{
	// Both ends of the play range are rendered: 30 to 40 gives 40 - 30 + 1 = 11 frames, not the
	// document's 48.
	fPanelHost.fPlayStart = 30;
	fPanelHost.fPlayEnd = 40;
	F5();
	ASSERT_TRUE(std::filesystem::is_regular_file(Movie()));
	EXPECT_EQ("svq1", ProbeStream(Movie(), "v", "codec_name"));
	EXPECT_EQ("160", ProbeStream(Movie(), "v", "width"));
	EXPECT_EQ("120", ProbeStream(Movie(), "v", "height"));
	EXPECT_EQ("11", ProbeStream(Movie(), "v", "nb_read_frames", true));
	EXPECT_EQ("", ProbeStream(Movie(), "a", "codec_name"));	// not from frame 1: no sound
	ASSERT_EQ(1u, sOpenCalls.size());
	EXPECT_EQ((std::vector<std::string>{"xdg-open", Movie()}), sOpenCalls[0]);
	// The player gets an absolute path, which does not depend on its working directory.
	EXPECT_EQ('/', sOpened[0][0]);
	ExpectUserChoicesKept();
	// The open document is untouched.
	EXPECT_EQ(321, fDoc.Width());
	EXPECT_EQ(241, fDoc.Height());
	// No temporary file is left beside the movie.
	int files = 0;
	for (const auto& entry : std::filesystem::directory_iterator(fTemp)) {
		(void)entry;
		files++;
	}
	EXPECT_EQ(1, files);
}

// The three text lines of each alert in order. A null line is kept as an empty string so the
// positions still match.
std::vector<std::string> sAlertLines;

int
NoteAlert(QE_Wnd*, int, const char* line1, const char* line2, const char* line3, const char*,
	const char*, const char*)
{
	for (const char* line : {line1, line2, line3})
		sAlertLines.push_back(line != nullptr ? line : "");
	// Answers at once, so no alert box waits for a person during the test.
	return 0;
}

// A player that cannot be started, or whose opener ends with an error, is
// told in an alert naming the preview movie, as for an export's movie.
TEST_F(PreviewTest, APlayerThatFailsIsToldInAnAlert)
{
	// NoteOpen reports success for every call, so it has to go before a failing opener can be
	// noticed.
	HostSetOpenHook(nullptr);
	QE_AlertAnswerer previous = SetAlertAnswerer(NoteAlert);
	struct Case {
		int exitStatus;
		const char* reason;
	} cases[] = {
		{3, "xdg-open ended with error 3."},
		{StandInOpener::kMissing, "xdg-open was not found: install xdg-utils to open movies."},
	};
	fPanelHost.fPlayStart = 1;
	fPanelHost.fPlayEnd = 2;
	for (const Case& c : cases) {
		// Lives for one pass of the loop, so each case runs with its own exit status.
		StandInOpener standIn(c.exitStatus);
		sAlertLines.clear();
		F5();
		// The failure may be reported some time after F5 returns, so events are delivered until an
		// alert comes. After 30 seconds the loop gives up and the comparison below fails instead
		// of the test hanging.
		auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
		while (sAlertLines.empty() && std::chrono::steady_clock::now() < limit) {
			DeliverPendingEvents();
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		EXPECT_EQ((std::vector<std::string>{"The movie player could not be opened for", Movie(),
			c.reason}), sAlertLines) << c.exitStatus;
	}
	SetAlertAnswerer(previous);
}

TEST_F(PreviewTest, ALinkPlantedAtThePreviewNameIsReplacedNotFollowed)
{
	std::string victim = fHome.Root() + "/victim.txt";
	{
		// The inner block closes the stream, so the text is in the file before the preview runs.
		std::ofstream out(victim);
		out << "keep me";
	}
	ASSERT_EQ(0, symlink(victim.c_str(), Movie().c_str()));
	fPanelHost.fPlayStart = 1;
	fPanelHost.fPlayEnd = 3;
	F5();
	struct stat status;
	// lstat examines the name itself. With stat a link that was still there would be followed to
	// victim.txt and pass as a regular file.
	ASSERT_EQ(0, lstat(Movie().c_str(), &status));
	EXPECT_TRUE(S_ISREG(status.st_mode));
	std::ifstream in(victim);
	std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_EQ("keep me", text);
	EXPECT_EQ("3", ProbeStream(Movie(), "v", "nb_read_frames", true));
}

TEST_F(PreviewTest, APressOnTheProgressBoxCancelsAndNothingOpens)
{
	SDL_Window* sdl = SDLWindow();
	ASSERT_NE(nullptr, sdl);
	SDL_RaiseWindow(sdl);
	SDL_SetWindowInputFocus(sdl);
	Deliver();
	if (!fWindow->HasFocus())
		GTEST_SKIP() << "the window cannot take the keyboard focus here";
	// A long range, so the 5 ms timer has time to tick and its press to be handled before the last
	// frame is written.
	fDoc.SetEndFrame(400);
	PressPusher pusher;
	pusher.fWindowId = SDL_GetWindowID(sdl);
	// The progress box sits over the middle of the 800 x 600 client area.
	pusher.fX = 400;
	pusher.fY = 300;
	int timer = fWindow->AddTimer(0.005f, &pusher, 1);
	F5();
	// The timer holds a pointer to the local pusher, so it is removed before the test goes on.
	fWindow->RemoveTimer(timer);
	EXPECT_TRUE(pusher.fPushed);
	EXPECT_TRUE(sOpened.empty());
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	ExpectUserChoicesKept();
	// The part written stays, closed, under the preview's name.
	ASSERT_TRUE(std::filesystem::is_regular_file(Movie()));
	std::string frames = ProbeStream(Movie(), "v", "nb_read_frames", true);
	// How many frames were written depends on when the press arrived, so the test can ask for no
	// more than fewer than the full 400.
	EXPECT_LT(std::atoi(frames.c_str()), 400);
}

TEST_F(PreviewTest, ASecondPreviewCommandWhileOneRunsIsIgnored)
{
	fDoc.SetEndFrame(300);
	SecondPreview again;
	again.fDocView = fDocView;
	int timer = fWindow->AddTimer(0.005f, &again, 1);
	Send(3128);
	fWindow->RemoveTimer(timer);
	EXPECT_TRUE(again.fSent);
	// One opened movie with all 300 frames shows that the second command neither started a run of
	// its own nor cut the first one short.
	EXPECT_EQ(1u, sOpened.size());
	EXPECT_EQ("300", ProbeStream(Movie(), "v", "nb_read_frames", true));
}

TEST_F(PreviewTest, AFolderThatCannotBeWrittenShowsNothingAndKeepsTheChoices)
{
	// The parent folders do not exist either, so the movie file cannot be created at this path.
	setenv("TEMP", (fHome.Root() + "/no/such/folder").c_str(), 1);
	F5();
	EXPECT_TRUE(sOpened.empty());
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	ExpectUserChoicesKept();
}

// Sorenson Video takes at most 4095 pixels a side: a wider half-size frame
// is cropped to that and still makes a movie; the other side keeps its size.
TEST_F(PreviewTest, AFrameWiderThanTheEncoderTakesIsCropped)
{
	// Half of 8200 is 4100, cropped to 4095, while 300 becomes 150. The second case is the
	// tightest one: half of 8192 is 4096, a single pixel over the limit, this time in height.
	struct Case {
		int width;
		int height;
		const char* movieWidth;
		const char* movieHeight;
	} cases[] = {{8200, 300, "4095", "150"}, {300, 8192, "150", "4095"}};
	fPanelHost.fPlayStart = 1;
	fPanelHost.fPlayEnd = 2;
	for (const Case& c : cases) {
		// Cleared for each shape, so the count of one below belongs to this shape's movie.
		sOpened.clear();
		fDoc.SetShape(c.width, c.height);
		F5();
		ASSERT_EQ(1u, sOpened.size()) << c.width << "x" << c.height;
		EXPECT_EQ("svq1", ProbeStream(Movie(), "v", "codec_name"));
		EXPECT_EQ(c.movieWidth, ProbeStream(Movie(), "v", "width"));
		EXPECT_EQ(c.movieHeight, ProbeStream(Movie(), "v", "height"));
		EXPECT_EQ("2", ProbeStream(Movie(), "v", "nb_read_frames", true));
	}
	ExpectUserChoicesKept();
}

TEST_F(PreviewTest, WithoutTempTheMovieGoesToTheUserFolder)
{
	unsetenv("TEMP");
	fPanelHost.fPlayEnd = 2;
	F5();
	ASSERT_EQ(1u, sOpened.size());
	std::string opened = sOpened[0];
	// A find position of 0 means the path begins with the test's home folder.
	EXPECT_EQ(0u, opened.find(fHome.Root())) << opened;
	EXPECT_NE(std::string::npos, opened.find("/.vanu_preview.mov"));
	EXPECT_TRUE(std::filesystem::is_regular_file(opened));
}

}	// namespace
}	// namespace vanu_preview_test
