// tests/app/progresslayer_test.cpp
#include "app/progresslayer.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_handler.h"
#include "gui/qe_keys.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_progressbar.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "tests/support/message_log.h"
#include "tests/support/recording_layer.h"

namespace vanu_progresslayer_test {
namespace {

// A window of the given client size with a recording layer over all of it,
// the place where held-back input shows up once it is delivered.
class ProgressTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		if (!HostStartVideo())
			GTEST_SKIP() << "no offscreen video driver";
		CreateToolkitFonts();
		ResetColorScheme();
		DeliverPending();
	}

	void TearDown() override
	{
		for (QE_Wnd* window : fWindows)
			window->Destroy();	// deletes the boxes still in it
		fWindows.clear();
		DeliverPending();
		DeleteToolkitFonts();
	}

	QE_Wnd* NewWindow(int width, int height)
	{
		std::string title = "progress test " + std::to_string(++fTitles);
		QE_Wnd* window = new QE_Wnd(title.c_str(),
			QE_Rect(100, 100, 100 + width - 1, 100 + height - 1), true, WND_APPLICATION,
			nullptr);
		fWindows.push_back(window);
		EXPECT_NE(nullptr, window->Handle());
		fBase = new RecordingLayer("base", QE_Rect(0, 0, width - 1, height - 1), 0, &fLog);
		window->AddLayer(fBase);
		fId = IdOf(title);
		fBase->fPaints.clear();
		fLog.clear();
		return window;
	}

	ProgressLayer* AddBox(QE_Wnd* window, const char* title = "Import Vector File")
	{
		ProgressLayer* box = new ProgressLayer(title, window);
		window->AddLayer(box);
		fBase->fPaints.clear();
		return box;
	}

	static Uint32 IdOf(const std::string& title)
	{
		for (Uint32 id = 1; id < 100000; id++) {
			SDL_Window* sdl = SDL_GetWindowFromID(id);
			if (sdl != nullptr && title == SDL_GetWindowTitle(sdl))
				return id;
		}
		ADD_FAILURE() << "no SDL window titled " << title;
		return 0;
	}

	static void DeliverPending()
	{
		while (HostPeekEvent()) {
			host_event event;
			if (HostWaitEvent(&event) == HOST_EVENT_READY)
				DeliverWindowEvent(event);
		}
	}

	static int QueuedEvents()
	{
		SDL_PumpEvents();
		return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
	}

	void PushExpose() { PushWindowChange(SDL_WINDOWEVENT_EXPOSED); }

	void PushWindowChange(Uint8 change)
	{
		SDL_Event event{};
		event.type = SDL_WINDOWEVENT;
		event.window.windowID = fId;
		event.window.event = change;
		SDL_PushEvent(&event);
	}

	void PushText(const char* text)
	{
		SDL_Event event{};
		event.type = SDL_TEXTINPUT;
		event.text.windowID = fId;
		strncpy(event.text.text, text, sizeof(event.text.text) - 1);
		SDL_PushEvent(&event);
	}

	void PushButton(Uint32 type, int x, int y)
	{
		SDL_Event event{};
		event.type = type;
		event.button.windowID = fId;
		event.button.button = SDL_BUTTON_LEFT;
		event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
		event.button.x = x;
		event.button.y = y;
		SDL_PushEvent(&event);
	}

	std::vector<std::string> fLog;
	std::vector<QE_Wnd*> fWindows;	// destroyed by TearDown
	RecordingLayer* fBase = nullptr;	// owned by the last window made
	Uint32 fId = 0;						// the SDL id of the last window made
	int fTitles = 0;
};

struct PlacementCase {
	int width;
	int height;
	int left;
	int top;
};

class ProgressPlacement : public ProgressTest,
	public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(ProgressPlacement, CentresTheBoxOnTheClientArea)
{
	const PlacementCase& c = GetParam();
	QE_Wnd* window = NewWindow(c.width, c.height);
	ProgressLayer* box = AddBox(window);
	QE_Rect frame = box->Frame();
	EXPECT_EQ(c.left, frame.left);
	EXPECT_EQ(c.top, frame.top);
	EXPECT_EQ(400, frame.Width());
	EXPECT_EQ(72, frame.Height());
	EXPECT_EQ(FOLLOW_LEFT | FOLLOW_TOP, box->FollowFlags());
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, ProgressPlacement, ::testing::Values(
	PlacementCase{800, 600, 200, 264},
	PlacementCase{801, 601, 200, 264},		// the odd pixel goes to the right and bottom
	PlacementCase{300, 200, -50, 64},		// partly outside a narrow window
	PlacementCase{64, 40, -168, -16},
	PlacementCase{301, 41, -50, -16}));	// each half rounded on its own

TEST_F(ProgressTest, HoldsTheTitleAndTheBarInItsOwnCoordinates)
{
	QE_Wnd* window = NewWindow(640, 480);
	ProgressLayer* box = AddBox(window, "Generating preview...");
	ASSERT_EQ(2, box->CountViews());
	QE_StaticText* title = dynamic_cast<QE_StaticText*>(box->ViewAt(0));
	ASSERT_NE(nullptr, title);
	EXPECT_STREQ("Generating preview...", title->Value());
	EXPECT_EQ(TEXT_ALIGN_LEFT, title->TextAlignment());
	EXPECT_EQ(16, title->Frame().left);
	EXPECT_EQ(16, title->Frame().top);
	ASSERT_EQ(box->ViewAt(1), box->Bar());
	QE_Rect bar = box->Bar()->Frame();
	EXPECT_EQ(16, bar.left);
	EXPECT_EQ(32, bar.top);
	EXPECT_EQ(368, bar.Width());
}

TEST_F(ProgressTest, TheNewestBoxIsTheCurrentOneUntilItGoes)
{
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	QE_Wnd* window = NewWindow(640, 480);
	ProgressLayer* first = AddBox(window);
	EXPECT_EQ(first, CurrentProgressLayer());
	ProgressLayer* second = AddBox(window);
	EXPECT_EQ(second, CurrentProgressLayer());

	// Progress goes to the newest box only.
	UpdateProgress(false, 0.5f);
	EXPECT_FLOAT_EQ(0.5f, second->Bar()->Fraction());
	EXPECT_FLOAT_EQ(0.0f, first->Bar()->Fraction());

	// The replaced box going away leaves the newer one in charge.
	window->RemoveLayer(first);
	delete first;
	EXPECT_EQ(second, CurrentProgressLayer());
	window->RemoveLayer(second);
	delete second;
	EXPECT_EQ(nullptr, CurrentProgressLayer());
}

TEST_F(ProgressTest, ABoxDeletedWithItsWindowIsNoLongerCurrent)
{
	QE_Wnd* window = NewWindow(640, 480);
	AddBox(window);
	fWindows.clear();
	window->Destroy();
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	UpdateProgress(true, 1.0f);	// nothing left to touch
}

TEST_F(ProgressTest, SetProgressMovesTheBarAndDoneRemovesTheBox)
{
	QE_Wnd* window = NewWindow(640, 480);
	ProgressLayer* box = AddBox(window);
	QE_Rect covered = box->Frame();
	box->SetProgress(false, 0.25f);
	EXPECT_FLOAT_EQ(0.25f, box->Bar()->Fraction());
	EXPECT_EQ(2, window->CountLayers());
	EXPECT_TRUE(fBase->fPaints.empty());

	box->SetProgress(true, 1.0f);
	EXPECT_EQ(1, window->CountLayers());
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	// What the box covered is painted again from the layer below.
	ASSERT_EQ(1u, fBase->fPaints.size());
	EXPECT_EQ(covered.left, fBase->fPaints[0].left);
	EXPECT_EQ(covered.top, fBase->fPaints[0].top);
	EXPECT_EQ(covered.right, fBase->fPaints[0].right);
	EXPECT_EQ(covered.bottom, fBase->fPaints[0].bottom);
}

TEST_F(ProgressTest, AnImportThatCannotOpenItsFileRemovesTheBoxAtOnce)
{
	QE_Wnd* window = NewWindow(640, 480);
	AddBox(window);
	VanuDoc document;
	std::string missing = std::string(VANU_TEST_TMP_DIR) + "/no such drawing.eps";
	document.ImportEPS(missing.c_str(), UpdateProgress);
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	EXPECT_EQ(1, window->CountLayers());
	EXPECT_EQ(1u, fBase->fPaints.size());
}

TEST_F(ProgressTest, WithoutABoxNothingIsHandled)
{
	NewWindow(640, 480);
	PushExpose();
	PushText("a");
	int queued = QueuedEvents();
	ASSERT_GE(queued, 2);
	UpdateProgress(false, 0.5f);
	UpdateProgress(true, 1.0f);
	EXPECT_EQ(queued, QueuedEvents());
	EXPECT_TRUE(fBase->fPaints.empty());
	EXPECT_TRUE(fLog.empty());
}

TEST_F(ProgressTest, EachCallServesOneRepaintWhileInputWaits)
{
	QE_Wnd* window = NewWindow(640, 480);
	AddBox(window);
	PushText("a");
	PushExpose();
	PushExpose();
	fLog.clear();

	UpdateProgress(false, 0.25f);
	EXPECT_EQ(1u, fBase->fPaints.size());
	UpdateProgress(false, 0.5f);
	EXPECT_EQ(2u, fBase->fPaints.size());
	// Nothing but the key is left, and it stays queued.
	UpdateProgress(false, 0.75f);
	EXPECT_EQ(2u, fBase->fPaints.size());
	EXPECT_GE(QueuedEvents(), 1);
	EXPECT_TRUE(fLog.empty());

	// The finishing call still holds the key back.
	UpdateProgress(true, 1.0f);
	EXPECT_EQ(nullptr, CurrentProgressLayer());
	EXPECT_EQ(1, window->CountLayers());
	EXPECT_TRUE(fLog.empty());

	DeliverPending();
	ASSERT_EQ(1u, fLog.size());
	EXPECT_EQ("base KeyDown 97 m0", fLog[0]);
}

TEST_F(ProgressTest, HeldInputArrivesInItsOrderAfterTheBoxIsGone)
{
	QE_Wnd* window = NewWindow(640, 480);
	ProgressLayer* box = AddBox(window);
	QE_Rect frame = box->Frame();
	fLog.clear();
	PushText("a");
	// A click on the box itself waits like any other input.
	PushButton(SDL_MOUSEBUTTONDOWN, frame.left + 20, frame.top + 20);
	PushButton(SDL_MOUSEBUTTONUP, frame.left + 20, frame.top + 20);
	PushWindowChange(SDL_WINDOWEVENT_CLOSE);	// the close box: would end the document
	PushText("b");
	PushExpose();
	for (int i = 0; i < 4; i++)
		UpdateProgress(false, 0.1f * float(i));
	EXPECT_EQ(1u, fBase->fPaints.size());
	EXPECT_TRUE(fLog.empty());
	UpdateProgress(true, 1.0f);

	// The close request reaches the window, which refuses nothing here, so
	// the window is gone with it: everything before it came first.
	fWindows.clear();
	DeliverPending();
	std::vector<std::string> expected = {
		"base KeyDown 97 m0",
		"base MouseDown " + std::to_string(frame.left + 20) + " " + std::to_string(frame.top + 20)
			+ " b1",
		"base MouseUp " + std::to_string(frame.left + 20) + " " + std::to_string(frame.top + 20)
			+ " b1",
		"base Detached", "base deleted"};
	EXPECT_EQ(expected, fLog);
}

// Counts the ticks of a window timer.
class TickCounter : public QE_Handler {
public:
	void Dispatch(int /*what*/) override { fTicks++; }
	int fTicks = 0;
};

TEST_F(ProgressTest, TimerTicksAreServedPastWaitingInput)
{
	QE_Wnd* window = NewWindow(640, 480);
	AddBox(window);
	fLog.clear();
	PushText("a");
	TickCounter counter;
	int timer = window->AddTimer(0.001f, &counter, 7);
	ASSERT_NE(0, timer);
	Uint32 start = SDL_GetTicks();
	while (counter.fTicks == 0 && SDL_GetTicks() - start < 5000) {
		UpdateProgress(false, 0.5f);
		SDL_Delay(1);
	}
	window->RemoveTimer(timer);
	EXPECT_GT(counter.fTicks, 0);
	EXPECT_TRUE(fLog.empty());
	UpdateProgress(true, 1.0f);
	DeliverPending();
	EXPECT_EQ(std::vector<std::string>{"base KeyDown 97 m0"}, fLog);
}

// The box drawn outside a window, read back from its buffer.
class ProgressDrawing : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
	}

	void TearDown() override { DeleteToolkitFonts(); }

	static bool Near(uint32_t a, const rgb_color& b, int tolerance)
	{
		uint32_t c = ColorTo32(b);
		for (int shift = 0; shift < 24; shift += 8) {
			int d = int(a >> shift & 0xFF) - int(c >> shift & 0xFF);
			if (d < -tolerance || d > tolerance)
				return false;
		}
		return true;
	}
};

TEST_F(ProgressDrawing, BevelLinesSitOnePixelInsideTheRoundedOutline)
{
	ProgressLayer box("Title", nullptr);
	EXPECT_EQ(0, box.Frame().left);
	EXPECT_EQ(0, box.Frame().top);
	box.Draw();
	QE_Layer* layer = &box;
	const int right = 399;
	const int bottom = 71;
	const int middleX = 200;	// right of the bar's end and the title's text
	const int middleY = 28;		// between the title and the bar
	EXPECT_EQ(ColorTo32(WidgetHighlight), BufferPixel(layer, middleX, 1));
	EXPECT_EQ(ColorTo32(WidgetHighlight), BufferPixel(layer, 1, middleY));
	EXPECT_EQ(ColorTo32(WidgetShadow), BufferPixel(layer, middleX, bottom - 1));
	EXPECT_EQ(ColorTo32(WidgetShadow), BufferPixel(layer, right - 1, middleY));
	// The outline runs along the outer edge, in the outline colour where the
	// edge is straight.
	for (uint32_t edge : {BufferPixel(layer, middleX, 0), BufferPixel(layer, middleX, bottom),
			BufferPixel(layer, 0, middleY), BufferPixel(layer, right, middleY)})
		EXPECT_TRUE(Near(edge, WidgetOutline, 40)) << std::hex << edge;
	// Inside the bevel: the gradient, light at the top and darker below.
	EXPECT_TRUE(Near(BufferPixel(layer, middleX, 2), AlertGradient1, 2));
	EXPECT_TRUE(Near(BufferPixel(layer, middleX, bottom - 2), AlertGradient2, 2));
	// The smoothed corner is round: its very corner pixel is not outline.
	EXPECT_FALSE(Near(BufferPixel(layer, 0, 0), WidgetOutline, 40));
	EXPECT_EQ(box.Bar(), box.ViewAt(1));
}

}	// namespace
}	// namespace vanu_progresslayer_test
