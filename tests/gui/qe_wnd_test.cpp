// tests/gui/qe_wnd_test.cpp
#include "gui/qe_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_cursor.h"
#include "gui/qe_keys.h"
#include "gui/qe_screen.h"
#include "gui/qe_startup.h"
#include "gui/qe_view.h"
#include "platform/host_clock.h"
#include "tests/support/lock_probe.h"
#include "tests/support/recording_layer.h"

namespace qe_wnd_test {

namespace {

// The fake clock in milliseconds. It moves only when a test adds to it, so click timing doesn't
// depend on how fast the machine is.
uint32_t sTicks = 0;

uint32_t
TestTicks()
{
	return sTicks;
}

// Gives the edges as "left top right bottom", so a failed comparison prints readable numbers.
// Right and bottom belong to the rectangle: "0 0 39 39" is 40 x 40.
std::string
Text(const QE_Rect& rect)
{
	return std::to_string(rect.left) + " " + std::to_string(rect.top) + " "
		+ std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

// Takes what windows pass up, noting whether its lock was held meanwhile.
class RecordingApp : public QE_App {
public:
	RecordingApp() : QE_App("WndTest", "1.0", false) {}

	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
		// The probe tries the lock from another thread, because a lock attempt from this one would
		// not tell whether the caller already holds it.
		fLockHeld = !OtherThreadLocks(this);
	}

	std::vector<int> fReceived;
	// Reflects only the latest message, since each MessageReceived call overwrites it.
	bool fLockHeld = false;
};

// Records what reaches the window itself.
class RecordingWnd : public QE_Wnd {
public:
	// The frame's edges are inclusive, so the client area is 320 x 240. The base layers with frame
	// (0, 0)-(319, 239) cover exactly that.
	RecordingWnd(int type, QE_Wnd* owner)
		: QE_Wnd("wnd test", QE_Rect(100, 100, 419, 339), true, type, owner) {}

	// Records without calling the base class, so a message ends here and goes no further up to an
	// owner or the application. Tests that need the real routing call QE_Wnd::MessageReceived by
	// its qualified name.
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}

	void KeyDown(int key, int modifiers) override
	{
		fKeys.push_back(std::to_string(key) + " m" + std::to_string(modifiers));
		// The base class still has to run, as it does the routing to the layers and the owner that
		// the key tests check.
		QE_Wnd::KeyDown(key, modifiers);
	}

	void CreateContents() override
	{
		fContents++;
		// Probed inside the call, since the question is whether the lock is held while the
		// contents are being made, not before or after.
		fLockedInContents = !OtherThreadLocks(this);
	}

	std::vector<int> fReceived;
	std::vector<std::string> fKeys;
	int fContents = 0;
	bool fLockedInContents = false;
};

class WndTest : public ::testing::Test {
protected:
	// Runs once before the first test of the suite, so that SDL picks the offscreen driver and no
	// real display is required. The last argument overwrites a value already in the environment.
	static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

	void SetUp() override
	{
		// Starting well above zero keeps a first press far in time from any state that begins at
		// zero.
		sTicks = 100000;
		HostSetTickSource(TestTicks);
	}

	// Windows go in reverse order of creation, so an owned window is destroyed before its owner.
	// Each is taken off the list before Destroy, and the fake clock stays in place until the last
	// one is gone.
	void TearDown() override
	{
		while (!fWindows.empty()) {
			QE_Wnd* window = fWindows.back();
			fWindows.pop_back();
			window->Destroy();
		}
		HostSetTickSource(nullptr);
	}

	// The window goes on the list that TearDown destroys. A test that destroys it earlier must
	// call Forget, or it would be destroyed twice. Create an owner before the windows it owns, so
	// that the reverse order in TearDown holds.
	RecordingWnd* NewWindow(int type = WND_APPLICATION, QE_Wnd* owner = nullptr)
	{
		RecordingWnd* window = new RecordingWnd(type, owner);
		fWindows.push_back(window);
		return window;
	}

	// For windows the test destroyed itself.
	void Forget(QE_Wnd* window)
	{
		for (size_t i = 0; i < fWindows.size(); i++) {
			// A window is listed once, so skipping the element that moves into the erased slot
			// does no harm.
			if (fWindows[i] == window)
				fWindows.erase(fWindows.begin() + long(i));
		}
	}

	// The window deletes the layer along with itself unless the layer is marked as externally
	// owned. After RemoveLayer the layer belongs to the test again, which must delete it.
	RecordingLayer* AddLayer(QE_Wnd* window, const char* name, const QE_Rect& frame,
		int followFlags = 0)
	{
		RecordingLayer* layer = new RecordingLayer(name, frame, followFlags, &fLog);
		window->AddLayer(layer);
		return layer;
	}

	// Coordinates are relative to the window's client area. The message record is thrown away, so
	// tests that look at its fields call MouseDown directly.
	static void Press(QE_Wnd* window, int x, int y, int button)
	{
		QE_Message record;
		window->MouseDown(x, y, button, 0, record);
	}

	static void Release(QE_Wnd* window, int x, int y, int button)
	{
		QE_Message record;
		window->MouseUp(x, y, button, 0, record);
	}

	static void Move(QE_Wnd* window, int x, int y)
	{
		QE_Message record;
		window->MouseMoved(x, y, 0, record);
	}

	RecordingApp fApp;	// first: windows reach it until they are gone
	// Shared by all layers made with AddLayer, so the entries show the order of calls across
	// layers. Adding a layer already writes an "Attached" entry, which is why most tests clear the
	// log after their setup.
	std::vector<std::string> fLog;
	std::vector<QE_Wnd*> fWindows;	// destroyed last first
};

// --- Layers ---

TEST_F(WndTest, AddedLayerGoesOnTopAttachedAndPainted)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* base = AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	RecordingLayer* top = AddLayer(window, "top", QE_Rect(10, 10, 49, 49));

	EXPECT_EQ(2, window->CountLayers());
	EXPECT_EQ(base, window->LayerAt(0));
	EXPECT_EQ(top, window->TopLayer());
	// Indexes just outside 0 to 1 give null rather than a neighbouring layer.
	EXPECT_EQ(nullptr, window->LayerAt(-1));
	EXPECT_EQ(nullptr, window->LayerAt(2));
	EXPECT_EQ(window, top->Window());
	EXPECT_EQ((std::vector<std::string>{"base Attached", "top Attached"}), fLog);
	ASSERT_EQ(1u, top->fPaints.size());
	// The layer is 40 pixels wide and high at (10, 10), and it is painted in its own coordinates,
	// so the origin drops out.
	EXPECT_EQ("0 0 39 39", Text(top->fPaints[0]));
}

TEST_F(WndTest, SeventeenthLayerIsIgnoredAndStaysTheCallers)
{
	QE_Wnd* window = NewWindow();
	for (int i = 0; i < WND_MAX_LAYERS; i++)
		AddLayer(window, "layer", QE_Rect(0, 0, 9, 9));
	fLog.clear();

	// Lives on the stack and dies before TearDown destroys the window. If the window had kept it,
	// the window would later detach and delete an object that is gone.
	RecordingLayer extra("extra", QE_Rect(0, 0, 9, 9), 0, nullptr);
	window->AddLayer(&extra);

	EXPECT_EQ(WND_MAX_LAYERS, window->CountLayers());
	EXPECT_EQ(nullptr, extra.Window());
	EXPECT_NE(&extra, window->TopLayer());
	EXPECT_TRUE(extra.fPaints.empty());
}

TEST_F(WndTest, RemovedLayerLeavesTheStackAndItsAreaIsRepainted)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* base = AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	RecordingLayer* middle = AddLayer(window, "middle", QE_Rect(20, 20, 59, 59));
	RecordingLayer* top = AddLayer(window, "top", QE_Rect(100, 100, 139, 139));
	// The top layer at (100, 100) doesn't contain (30, 30), so the press falls through to the
	// middle one, which captures the pointer. This sets up the check that removal also drops the
	// capture.
	Press(window, 30, 30, MOUSE_LEFT);
	ASSERT_EQ(middle, window->CaptureLayer());
	base->fPaints.clear();
	top->fPaints.clear();
	fLog.clear();

	window->RemoveLayer(middle);

	EXPECT_EQ(2, window->CountLayers());
	EXPECT_EQ(top, window->LayerAt(1));
	EXPECT_EQ(nullptr, middle->Window());
	EXPECT_EQ(nullptr, window->CaptureLayer());
	EXPECT_EQ((std::vector<std::string>{"middle Detached"}), fLog);
	ASSERT_EQ(1u, base->fPaints.size());
	// The base starts at (0, 0), so the removed layer's frame reads the same in its coordinates.
	// The top layer doesn't touch that area and must not be painted.
	EXPECT_EQ("20 20 59 59", Text(base->fPaints[0]));
	EXPECT_TRUE(top->fPaints.empty());

	fLog.clear();
	// Removing a layer that isn't in the stack changes nothing and sends no second Detached.
	window->RemoveLayer(middle);	// no longer there
	EXPECT_EQ(2, window->CountLayers());
	EXPECT_TRUE(fLog.empty());
	// RemoveLayer only detaches, so the test has to free the layer.
	delete middle;
}

TEST_F(WndTest, DeleteLayersGoesTopDownAndLeavesExternallyOwnedLayers)
{
	QE_Wnd* window = NewWindow();
	AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	RecordingLayer* menu = AddLayer(window, "menu", QE_Rect(0, 0, 9, 9));
	// DeleteLayers detaches such a layer like the others but leaves deleting it to its owner, here
	// the test.
	menu->fExternallyOwned = true;
	AddLayer(window, "top", QE_Rect(0, 0, 9, 9));
	bool menuDeleted = false;
	menu->fDeleted = &menuDeleted;
	fLog.clear();

	window->DeleteLayers();

	EXPECT_EQ(0, window->CountLayers());
	// Each layer is detached and deleted before the next one down is touched, so the order runs
	// strictly from top to bottom.
	EXPECT_EQ((std::vector<std::string>{"top Detached", "top deleted", "menu Detached",
		"base Detached", "base deleted"}), fLog);
	EXPECT_FALSE(menuDeleted);
	EXPECT_EQ(nullptr, menu->Window());	// its owner must not reach the window through it
	delete menu;
}

TEST_F(WndTest, PaintRectGivesEachLayerTheCommonPartInItsCoordinates)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* base = AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	RecordingLayer* near = AddLayer(window, "near", QE_Rect(20, 20, 59, 59));
	RecordingLayer* far = AddLayer(window, "far", QE_Rect(100, 100, 139, 139));
	// Adding the layers has painted them already; only the paints from PaintRect should count.
	for (RecordingLayer* layer : {base, near, far})
		layer->fPaints.clear();

	window->PaintRect(QE_Rect(0, 0, 29, 29));

	ASSERT_EQ(1u, base->fPaints.size());
	EXPECT_EQ("0 0 29 29", Text(base->fPaints[0]));
	ASSERT_EQ(1u, near->fPaints.size());
	// The common part of (0, 0)-(29, 29) and (20, 20)-(59, 59) is (20, 20)-(29, 29); less the
	// layer's origin that is (0, 0)-(9, 9).
	EXPECT_EQ("0 0 9 9", Text(near->fPaints[0]));
	EXPECT_TRUE(far->fPaints.empty());
}

TEST_F(WndTest, OnlyLayersAboveTheBottomOneOrAModalLoopBlockQuitting)
{
	// The blocking layer in the third case sits in the middle of three, so looking at the topmost
	// layer alone would not be enough. A bottom layer that blocks is ignored.
	struct { bool bottomBlocks; bool upperBlocks; bool allowed; } cases[] = {
		{false, false, true}, {true, false, true}, {false, true, false}};
	for (const auto& c : cases) {
		QE_Wnd* window = NewWindow();
		AddLayer(window, "base", QE_Rect(0, 0, 319, 239))->fBlocksQuit = c.bottomBlocks;
		AddLayer(window, "upper", QE_Rect(0, 0, 9, 9))->fBlocksQuit = c.upperBlocks;
		AddLayer(window, "top", QE_Rect(0, 0, 9, 9));
		EXPECT_EQ(c.allowed, window->QuitRequested())
			<< c.bottomBlocks << " " << c.upperBlocks;
	}
}

TEST_F(WndTest, DroppedFileGoesToTheTopmostLayerUnderThePoint)
{
	QE_Wnd* window = NewWindow();
	AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	AddLayer(window, "popup", QE_Rect(10, 10, 49, 49));
	fLog.clear();

	// The popup starts at (10, 10), so (20, 30) arrives as (10, 20). The second point misses the
	// popup and reaches the base unchanged.
	window->FilesDropped("/a.png", 20, 30, 0);
	window->FilesDropped("/b.png", 60, 70, 0);
	window->FilesDropped("/c.png", 400, 400, 0);	// outside every layer

	EXPECT_EQ((std::vector<std::string>{"popup FilesDropped /a.png 10 20",
		"base FilesDropped /b.png 60 70"}), fLog);
}

// --- Messages travelling up ---

TEST_F(WndTest, OwnedWindowPassesMessagesToItsOwner)
{
	RecordingWnd* owner = NewWindow();
	QE_Wnd* tool = NewWindow(WND_TOOL, owner);
	// The qualified name bypasses the override in RecordingWnd, which would just record the
	// message instead of passing it up.
	tool->QE_Wnd::MessageReceived(QE_Message(1001));
	EXPECT_EQ((std::vector<int>{1001}), owner->fReceived);
	EXPECT_TRUE(fApp.fReceived.empty());
}

TEST_F(WndTest, IndependentWindowPassesMessagesToTheApplicationUnderItsLock)
{
	// A plain window without an owner, kept off the fWindows list because it is destroyed at the
	// end of the scope.
	QE_Wnd window("plain", QE_Rect(0, 0, 99, 99), false, WND_APPLICATION, nullptr);
	window.QE_Wnd::MessageReceived(QE_Message(1006));
	EXPECT_EQ((std::vector<int>{1006}), fApp.fReceived);
	EXPECT_TRUE(fApp.fLockHeld);
	EXPECT_TRUE(fApp.Lock(0));	// released afterwards
	fApp.Unlock();
}

// --- Pointer ---

struct ClickCase {
	const char* name;
	uint32_t gapMs;
	int dx;
	int dy;
	int secondButton;
	bool doubleClick;
};

class WndDoubleClick : public WndTest, public ::testing::WithParamInterface<ClickCase> {};

// Both presses hit the same layer with a release in between. A second press is double when it
// comes less than 500 ms after the first and at most 2 pixels away on each axis, whichever button
// it uses.
TEST_P(WndDoubleClick, SecondPressIsDoubleOnlyWhenSoonAndNear)
{
	const ClickCase& c = GetParam();
	QE_Wnd* window = NewWindow();
	RecordingLayer* base = AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	Press(window, 50, 50, MOUSE_LEFT);
	Release(window, 50, 50, MOUSE_LEFT);
	EXPECT_FALSE(base->fLastDoubleClick);

	sTicks += c.gapMs;
	QE_Message record;
	window->MouseDown(50 + c.dx, 50 + c.dy, c.secondButton, 0, record);
	// Starts as the opposite of the expected value, so a field that is missing or left unread
	// can't pass by luck.
	bool doubleClick = !c.doubleClick;
	EXPECT_TRUE(record.GetBool("doubleclick", doubleClick));
	EXPECT_EQ(c.doubleClick, doubleClick);
	// Shows that the window adds the field to the record before it hands the record to a layer.
	EXPECT_EQ(c.doubleClick, base->fLastDoubleClick);	// the layers see the field
}

// The limits are tested from both sides: 499 ms is soon enough and 500 is not, 2 pixels are near
// enough and 3 are not. Negative offsets check that the distance is taken without its sign.
INSTANTIATE_TEST_SUITE_P(Cases, WndDoubleClick, ::testing::Values(
	ClickCase{"NearSoonOtherButton", 300, 2, 2, MOUSE_RIGHT, true},
	ClickCase{"NearJustUnderHalfSecond", 499, -2, -2, MOUSE_LEFT, true},
	ClickCase{"ThreePixelsAcross", 300, 3, 0, MOUSE_LEFT, false},
	ClickCase{"ThreePixelsUp", 300, 0, -3, MOUSE_LEFT, false},
	ClickCase{"HalfSecondLater", 500, 0, 0, MOUSE_LEFT, false}),
	[](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(WndTest, FirstPressNearTheOriginIsNoDoubleClick)
{
	QE_Wnd* window = NewWindow();
	QE_Message record;
	// The point is within 2 pixels of (0, 0), so a last position that starts at zero would look
	// near. With no earlier press the answer must still be false.
	window->MouseDown(1, 1, MOUSE_LEFT, 0, record);
	bool doubleClick = true;
	EXPECT_TRUE(record.GetBool("doubleclick", doubleClick));
	EXPECT_FALSE(doubleClick);
}

TEST_F(WndTest, PressOutsideThePopupGoesToTheLayerBelowWithTheRelease)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* base = AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	AddLayer(window, "popup", QE_Rect(10, 10, 49, 49));
	fLog.clear();

	Press(window, 100, 110, MOUSE_LEFT);
	EXPECT_EQ(base, window->CaptureLayer());
	Release(window, 120, 130, MOUSE_LEFT);

	// The popup hears of the press first, in its own coordinates: (100, 110) less (10, 10) is (90,
	// 100). Then the layer below gets the real press and the capture, so the release goes to it
	// alone, and the capture ends there.
	EXPECT_EQ((std::vector<std::string>{"popup MouseDownOutside 90 100 b1",
		"base MouseDown 100 110 b1", "base MouseUp 120 130 b1"}), fLog);
	EXPECT_EQ(nullptr, window->CaptureLayer());
}

TEST_F(WndTest, PressInsideTheTopLayerCapturesIt)
{
	QE_Wnd* window = NewWindow();
	AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	RecordingLayer* popup = AddLayer(window, "popup", QE_Rect(10, 10, 49, 49));
	fLog.clear();

	// Column 49 is the last one inside the popup and row 10 the first, which gives (39, 0) in its
	// coordinates.
	Press(window, 49, 10, MOUSE_RIGHT);	// the frame's edges count
	Release(window, 300, 200, MOUSE_RIGHT);	// wherever the release is

	EXPECT_EQ((std::vector<std::string>{"popup MouseDown 39 0 b2", "popup MouseUp 290 190 b2"}),
		fLog);
	EXPECT_EQ(300, window->MousePosition().x);
	(void)popup;
}

TEST_F(WndTest, DuringAPressOnlyTheButtonsHeldBeforeAreDown)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* base = AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	std::vector<std::string> seen;
	// Runs inside MouseDown, so it sees the button state that a layer sees while it handles the
	// press. Button 0 asks whether any button is down.
	base->fOnMouseDown = [&] {
		seen.push_back(std::string(window->IsMouseDown(MOUSE_LEFT) ? "L" : "-")
			+ (window->IsMouseDown(MOUSE_RIGHT) ? "R" : "-")
			+ (window->IsMouseDown(0) ? "any" : "none"));
	};

	Press(window, 5, 5, MOUSE_LEFT);
	// Keeps the second press from counting as a double click.
	sTicks += 2000;
	Press(window, 5, 5, MOUSE_RIGHT);

	// The button being pressed is not yet reported as down while the layer handles it. The first
	// press sees none, the second sees just the left one; both are down once MouseDown has
	// returned.
	EXPECT_EQ((std::vector<std::string>{"--none", "L-any"}), seen);
	EXPECT_TRUE(window->IsMouseDown(MOUSE_LEFT));
	EXPECT_TRUE(window->IsMouseDown(MOUSE_RIGHT));
	EXPECT_FALSE(window->IsMouseDown(MOUSE_MIDDLE));
	Release(window, 5, 5, MOUSE_LEFT);
	EXPECT_FALSE(window->IsMouseDown(MOUSE_LEFT));
	EXPECT_TRUE(window->IsMouseDown(0));
	Release(window, 5, 5, MOUSE_RIGHT);
	EXPECT_FALSE(window->IsMouseDown(0));
}

TEST_F(WndTest, ReleaseWithoutAPressGoesToTheTopLayer)
{
	QE_Wnd* window = NewWindow();
	AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	AddLayer(window, "popup", QE_Rect(10, 10, 49, 49));
	fLog.clear();

	Release(window, 200, 200, MOUSE_LEFT);

	// With no capture the top layer gets the release even though (200, 200) lies outside its
	// frame.
	EXPECT_EQ((std::vector<std::string>{"popup MouseUp 190 190 b1"}), fLog);
}

TEST_F(WndTest, OwnerSeesAClickOutsideItsLayersBeforeTheOwnedWindowsPress)
{
	QE_Wnd* owner = NewWindow();
	AddLayer(owner, "ownerMenu", QE_Rect(5, 5, 54, 54));
	QE_Wnd* tool = NewWindow(WND_TOOL, owner);
	AddLayer(tool, "tool", QE_Rect(0, 0, 99, 99));
	fLog.clear();

	Press(tool, 10, 20, MOUSE_RIGHT);

	// The owner is sent a left click at (-100, -100), which its menu at (5, 5) sees as (-105,
	// -105). Neither the point nor the button is that of the real press at (10, 20) with the right
	// button. The release follows at once, so the owner isn't left with a button down.
	EXPECT_EQ((std::vector<std::string>{"ownerMenu MouseDownOutside -105 -105 b1",
		"ownerMenu MouseUp -105 -105 b1", "tool MouseDown 10 20 b2"}), fLog);
	EXPECT_FALSE(owner->IsMouseDown(0));
}

struct MoveCase {
	const char* name;
	bool pressOnBase;	// the base layer holds the capture during the move
	int x;
	int y;
	// Expected log entries in order, each with the pointer in that layer's own coordinates.
	std::vector<std::string> routed;
};

class WndMoveRouting : public WndTest, public ::testing::WithParamInterface<MoveCase> {};

// Layers: base (0, 0)-(319, 239), panel (0, 0)-(199, 199), popup (10, 10)-(49, 49).
TEST_P(WndMoveRouting, CaptureFirstThenDownToTheFirstLayerUnderThePointer)
{
	const MoveCase& c = GetParam();
	QE_Wnd* window = NewWindow();
	AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	AddLayer(window, "panel", QE_Rect(0, 0, 199, 199));
	AddLayer(window, "popup", QE_Rect(10, 10, 49, 49));
	if (c.pressOnBase) {
		// This point lies outside both the panel and the popup, so the press reaches the base and
		// gives it the capture.
		Press(window, 300, 220, MOUSE_LEFT);
		ASSERT_EQ(window->LayerAt(0), window->CaptureLayer());
	}
	fLog.clear();

	Move(window, c.x, c.y);

	EXPECT_EQ(c.routed, fLog);
	EXPECT_EQ(c.x, window->MousePosition().x);
	EXPECT_EQ(c.y, window->MousePosition().y);
}

// Without a capture the move goes from the top down and stops after the first layer that contains
// the pointer; the layers passed on the way get it too. A capturing layer gets it before all
// others and is not told again when the walk reaches it, as "CapturedOverBase" shows.
INSTANTIATE_TEST_SUITE_P(Cases, WndMoveRouting, ::testing::Values(
	MoveCase{"OverPopup", false, 20, 20, {"popup MouseMoved 10 10"}},
	MoveCase{"OverPanel", false, 100, 100,
		{"popup MouseMoved 90 90", "panel MouseMoved 100 100"}},
	MoveCase{"OverBase", false, 300, 220,
		{"popup MouseMoved 290 210", "panel MouseMoved 300 220", "base MouseMoved 300 220"}},
	MoveCase{"CapturedOverPopup", true, 20, 20,
		{"base MouseMoved 20 20", "popup MouseMoved 10 10"}},
	MoveCase{"CapturedOverBase", true, 300, 220,
		{"base MouseMoved 300 220", "popup MouseMoved 290 210", "panel MouseMoved 300 220"}}),
	[](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(WndTest, WheelWalksDownToTheFirstLayerUnderThePointer)
{
	QE_Wnd* window = NewWindow();
	AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	AddLayer(window, "panel", QE_Rect(0, 0, 199, 199));
	AddLayer(window, "popup", QE_Rect(10, 10, 49, 49));
	fLog.clear();

	QE_Message record;
	window->MouseWheel(-1.0f, 100, 100, 0, record);

	// The popup is asked first although (100, 100) is outside it; the panel contains the point, so
	// the base hears nothing.
	EXPECT_EQ((std::vector<std::string>{"popup MouseWheel -1.0 90 90",
		"panel MouseWheel -1.0 100 100"}), fLog);
}

TEST_F(WndTest, MovesForgetTheCursorUntilAViewSetsItAgain)
{
	bool disabled = gCursorsDisabled;
	// A global switch, so the old value is put back at the end for the tests that follow.
	gCursorsDisabled = true;	// the screen's cursor stays alone
	uint32_t pixels[16 * 16] = {};
	QE_Cursor cursor(pixels, 16, 16, 0, 0);
	QE_Wnd* window = NewWindow();

	window->SetCursor(&cursor);
	EXPECT_EQ(&cursor, window->Cursor());
	Move(window, 5, 5);
	EXPECT_EQ(nullptr, window->Cursor());
	window->SetCursor(&cursor);
	QE_Message record;
	// The wheel must drop the cursor just as a move does, so it is set again before this call.
	window->MouseWheel(1.0f, 5, 5, 0, record);
	EXPECT_EQ(nullptr, window->Cursor());
	gCursorsDisabled = disabled;
}

TEST_F(WndTest, AReleaseThatDestroysTheWindowTouchesNothingAfterwards)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* base = AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	bool deleted = false;
	base->fDeleted = &deleted;
	// The window and the layer whose callback is running are both destroyed here, in the middle of
	// MouseUp. Neither the layer nor the window may use its members once the callback returns.
	// Forget comes first so that TearDown doesn't destroy the window again.
	base->fOnMouseUp = [&] {
		Forget(window);
		window->Destroy();
	};
	Press(window, 5, 5, MOUSE_LEFT);
	Release(window, 5, 5, MOUSE_LEFT);
	EXPECT_TRUE(deleted);
}

// --- Keys ---

struct KeyCase {
	const char* name;
	int type;
	bool focusedView;	// the tool window's top layer has a focused view
	int key;
	int modifiers;
	// Whether the owner gets the key as well; the tool window's own top layer receives it in every
	// case.
	bool ownerGetsIt;
};

// Stands for a text field.
class FocusableView : public QE_View {
public:
	FocusableView() : QE_View(0) {}
	bool AcceptsFocus() override { return true; }
};

class WndKeyPassOn : public WndTest, public ::testing::WithParamInterface<KeyCase> {};

// With a focused view, the owner also gets Ctrl or Alt combinations, except those for C, V and X
// in the cases here, which stay with the field. Plain and shifted characters stay there too.
// Without a focused view the owner gets everything, and a WND_DIALOG window passes nothing on.
TEST_P(WndKeyPassOn, ToolWindowsHandShortcutsToTheirOwner)
{
	const KeyCase& c = GetParam();
	RecordingWnd* owner = NewWindow();
	QE_Wnd* tool = NewWindow(c.type, owner);
	RecordingLayer* layer = AddLayer(tool, "tool", QE_Rect(0, 0, 99, 99));
	if (c.focusedView) {
		QE_View* field = new FocusableView();
		layer->AddView(field);
		layer->SetFocusView(field);
		ASSERT_EQ(field, layer->FocusView());
	}
	fLog.clear();

	tool->KeyDown(c.key, c.modifiers);

	std::string typed = std::to_string(c.key) + " m" + std::to_string(c.modifiers);
	EXPECT_EQ((std::vector<std::string>{"tool KeyDown " + typed}), fLog);
	// The owner has no layers, so its base KeyDown does nothing more and fKeys holds only what the
	// tool window passed on.
	EXPECT_EQ(c.ownerGetsIt ? std::vector<std::string>{typed} : std::vector<std::string>{},
		owner->fKeys);
}

INSTANTIATE_TEST_SUITE_P(Cases, WndKeyPassOn, ::testing::Values(
	KeyCase{"CtrlCStaysWithTheField", WND_TOOL, true, 'c', MOD_CTRL, false},
	KeyCase{"CtrlUpperVStays", WND_TOOL, true, 'V', MOD_CTRL, false},
	KeyCase{"AltXStays", WND_TOOL, true, 'x', MOD_ALT, false},
	KeyCase{"CtrlSAlsoReachesTheOwner", WND_TOOL, true, 's', MOD_CTRL, true},
	KeyCase{"AltF4AlsoReachesTheOwner", WND_TOOL, true, KEY_F1 - 3, MOD_ALT, true},
	KeyCase{"PlainSStaysWithTheField", WND_TOOL, true, 's', 0, false},
	KeyCase{"ShiftSStaysWithTheField", WND_TOOL, true, 'S', MOD_SHIFT, false},
	KeyCase{"PlainSWithoutFocusReachesTheOwner", WND_TOOL, false, 's', 0, true},
	KeyCase{"CtrlCWithoutFocusReachesTheOwner", WND_TOOL, false, 'c', MOD_CTRL, true},
	KeyCase{"PanelWithoutCloseBoxIsAToolWindow", WND_TOOL_NO_CLOSE, false, 's', 0, true},
	KeyCase{"DialogHostKeepsItsKeys", WND_DIALOG, false, 's', MOD_CTRL, false}),
	[](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(WndTest, TopLayerThatClosesOnAKeyKeepsTheKey)
{
	RecordingWnd* owner = NewWindow();
	QE_Wnd* tool = NewWindow(WND_TOOL, owner);
	AddLayer(tool, "panel", QE_Rect(0, 0, 99, 99));
	RecordingLayer* menu = AddLayer(tool, "menu", QE_Rect(0, 0, 49, 49));
	// The menu takes itself off the stack while it handles the key. That counts as having used the
	// key, so the owner must not get it as well. The menu is deleted only after KeyDown has
	// returned, as its callback is still running until then.
	menu->fOnKeyDown = [&] { tool->RemoveLayer(menu); };

	tool->KeyDown(KEY_ESCAPE, 0);

	EXPECT_EQ(1, tool->CountLayers());
	EXPECT_TRUE(owner->fKeys.empty());
	delete menu;
}

TEST_F(WndTest, KeyWithoutLayersGoesNowhere)
{
	RecordingWnd* owner = NewWindow();
	QE_Wnd* tool = NewWindow(WND_TOOL, owner);
	// An unfocused tool window would pass this key to its owner if it had a layer; with none it
	// stops before that.
	tool->KeyDown('s', 0);
	EXPECT_TRUE(owner->fKeys.empty());
}

// --- Resizing ---

struct FollowCase {
	const char* name;
	int flags;
	const char* frame;	// after the window grew by 100 x 50
};

class WndFollow : public WndTest, public ::testing::WithParamInterface<FollowCase> {};

// FrameResized is called directly with the old and new client sizes. The layer starts 100 x 50 at
// (10, 20) and the window grows by 100 and 50. Following both opposite edges stretches the layer,
// following just the right or bottom one shifts it.
TEST_P(WndFollow, LayerStretchesOrMovesByItsFlags)
{
	const FollowCase& c = GetParam();
	QE_Wnd* window = NewWindow();
	RecordingLayer* layer = AddLayer(window, "layer", QE_Rect(10, 20, 109, 69), c.flags);
	layer->fPaints.clear();
	fLog.clear();
	int draws = layer->fDraws;

	window->FrameResized(320, 240, 420, 290);

	EXPECT_EQ(c.frame, Text(layer->Frame()));
	QE_Rect frame = layer->Frame();
	// The old size is 100 x 50 in each case. The call comes even when the frame has stayed the
	// same or merely moved.
	EXPECT_EQ("layer FrameResized 100 50 " + std::to_string(frame.Width()) + " "
		+ std::to_string(frame.Height()), fLog.at(0));
	EXPECT_LT(draws, layer->fDraws);
	ASSERT_FALSE(layer->fPaints.empty());
	EXPECT_EQ(Text(layer->Bounds()), Text(layer->fPaints.back()));	// the whole client area
}

// With left and right, the right edge goes from 109 to 209 and the left stays at 10. With right
// alone both edges shift by 100, to 110 and 209, and the width is kept.
INSTANTIATE_TEST_SUITE_P(Cases, WndFollow, ::testing::Values(
	FollowCase{"LeftAndRightStretch", FOLLOW_LEFT | FOLLOW_RIGHT, "10 20 209 69"},
	FollowCase{"RightAloneMoves", FOLLOW_RIGHT, "110 20 209 69"},
	FollowCase{"LeftAloneStays", FOLLOW_LEFT, "10 20 109 69"},
	FollowCase{"TopAndBottomStretch", FOLLOW_TOP | FOLLOW_BOTTOM, "10 20 109 119"},
	FollowCase{"BottomAloneMoves", FOLLOW_BOTTOM, "10 70 109 119"},
	FollowCase{"AllFourStretch", FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM,
		"10 20 209 119"},
	FollowCase{"NoneStays", 0, "10 20 109 69"}),
	[](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

TEST_F(WndTest, ResizeToLetsTheLayersFollowOnce)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* layer = AddLayer(window, "layer", QE_Rect(0, 0, 319, 239),
		FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fLog.clear();

	window->ResizeTo(420, 290);
	window->ResizeTo(420, 290);	// unchanged: nothing follows

	EXPECT_EQ("0 0 419 289", Text(layer->Frame()));
	EXPECT_EQ("0 0 419 289", Text(window->Bounds()));
	EXPECT_EQ("0 0 419 289", Text(window->LastBounds()));
	// Just the FrameResized entries are compared, so other calls the resize makes on the layer
	// don't matter here.
	std::vector<std::string> resized;
	for (const std::string& line : fLog) {
		if (line.find("FrameResized") != std::string::npos)
			resized.push_back(line);
	}
	EXPECT_EQ((std::vector<std::string>{"layer FrameResized 320 240 420 290"}), resized);
}

TEST_F(WndTest, FitToLayerSizesTheWindowToItsOnlyLayer)
{
	QE_Wnd* window = NewWindow();
	RecordingLayer* layer = AddLayer(window, "layer", QE_Rect(0, 0, 9, 9));
	// A layout size of 200 x 100 makes the window's bounds (0, 0)-(199, 99).
	layer->fLayoutSize.Set(200, 100);
	fLog.clear();

	window->FitToLayer();

	// The layout has to come first, because the window takes its size from the result.
	EXPECT_EQ("layer Layout", fLog.at(0));
	EXPECT_EQ("0 0 199 99", Text(window->Bounds()));

	AddLayer(window, "second", QE_Rect(0, 0, 9, 9));
	fLog.clear();
	window->FitToLayer();	// two layers: nothing
	EXPECT_TRUE(fLog.empty());
	EXPECT_EQ("0 0 199 99", Text(window->Bounds()));
}

// --- Timers ---

// Counts the messages it is sent.
class Target : public QE_Handler {
public:
	void MessageReceived(const QE_Message& message) override { fWhats.push_back(message.fWhat); }
	std::vector<int> fWhats;
};

struct TimerIdCase {
	const char* name;
	std::vector<int> active;	// ids in use when the new timer comes
	int expected;
};

class WndTimerIds : public WndTest, public ::testing::WithParamInterface<TimerIdCase> {};

// Ids are handed out from the number of active timers, so gaps left by removed timers can make the
// first candidate collide with one in use.
TEST_P(WndTimerIds, NewIdIsCountPlusOneUnlessTaken)
{
	const TimerIdCase& c = GetParam();
	QE_Wnd* window = NewWindow();
	if (window->Handle() == nullptr)
		GTEST_SKIP() << "no display: timers cannot start";
	Target target;
	int largest = 0;
	for (int id : c.active)
		largest = std::max(largest, id);
	// Timers 1 to the largest id are all started first, then the unwanted ones removed. This is
	// the way to get a set with gaps such as 2 and 5, as AddTimer chooses the ids itself.
	for (int i = 1; i <= largest; i++)
		ASSERT_EQ(i, window->AddTimer(60.0f, &target, 7));
	for (int i = 1; i <= largest; i++) {
		if (std::find(c.active.begin(), c.active.end(), i) == c.active.end())
			window->RemoveTimer(i);
	}
	ASSERT_EQ(int(c.active.size()), window->CountTimers());

	EXPECT_EQ(c.expected, window->AddTimer(60.0f, &target, 7));
}

// With 1, 2 and 4 in use the count gives 4, which is taken, so the result is 5. With 1 and 3 it
// gives 3, also taken, so 4 comes out although 2 is free. With 2 and 5 it gives 3, which is free.
INSTANTIATE_TEST_SUITE_P(Cases, WndTimerIds, ::testing::Values(
	TimerIdCase{"None", {}, 1},
	TimerIdCase{"OneTwoFour", {1, 2, 4}, 5},
	TimerIdCase{"OneThree", {1, 3}, 4},
	TimerIdCase{"TwoFive", {2, 5}, 3}),
	[](const ::testing::TestParamInfo<TimerIdCase>& info) { return info.param.name; });

TEST_F(WndTest, TimerTickDispatchesItsWhatUntilRemoved)
{
	QE_Wnd* window = NewWindow();
	Target target;
	int id = window->AddTimer(60.0f, &target, 1106);
	if (window->Handle() == nullptr) {
		// AddTimer reports failure with 0, which is why real ids start at 1.
		EXPECT_EQ(0, id);	// no system timer: nothing recorded
		EXPECT_EQ(0, window->CountTimers());
		return;
	}
	ASSERT_EQ(1, id);
	// Called by hand, so the test doesn't wait for the interval. Of the three calls only this one
	// may reach the target: the second has an unknown id and the last comes after the removal.
	window->TimerFired(id);
	window->TimerFired(id + 1);	// no such timer
	window->RemoveTimer(0);
	EXPECT_EQ(1, window->CountTimers());
	window->RemoveTimer(id);
	window->TimerFired(id);
	EXPECT_EQ(0, window->CountTimers());
	EXPECT_EQ((std::vector<int>{1106}), target.fWhats);
}

// --- Placement ---

struct SaveCase {
	const char* name;
	const char* key;	// location and shape key; empty keeps nothing
	int x;
	int y;
	const char* location;	// stored afterwards; null: absent
	const char* shape;
};

class WndSavePlacement : public WndTest, public ::testing::WithParamInterface<SaveCase> {};

// The key is extended with "_location" and "_shape". The values are written when the window is
// destroyed, so they are read back only after that, from the application, which outlives it.
TEST_P(WndSavePlacement, DestroyedWindowStoresItsPlace)
{
	const SaveCase& c = GetParam();
	fApp.UserSettings().SetString("Panel_location", "7 8");	// from an earlier run
	QE_Wnd* window = NewWindow();
	window->SetLocationKey(c.key);
	window->SetShapeKey(c.key);
	window->MoveTo(c.x, c.y);
	Forget(window);
	window->Destroy();

	// Stays null when the setting is absent, which EXPECT_STREQ can compare with a null
	// expectation.
	const char* location = nullptr;
	const char* shape = nullptr;
	fApp.UserSettings().GetString("Panel_location", location);
	fApp.UserSettings().GetString("Panel_shape", shape);
	EXPECT_STREQ(c.location, location);
	EXPECT_STREQ(c.shape, shape);
}

// One negative coordinate is enough to keep the whole old position "7 8", yet the size is still
// stored.
INSTANTIATE_TEST_SUITE_P(Cases, WndSavePlacement, ::testing::Values(
	SaveCase{"Stored", "Panel", 30, 40, "30 40", "320 240"},
	SaveCase{"NegativeXKeepsTheOldPosition", "Panel", -5, 40, "7 8", "320 240"},
	SaveCase{"NegativeYKeepsTheOldPosition", "Panel", 30, -1, "7 8", "320 240"},
	SaveCase{"EmptyKeysKeepNothing", "", 30, 40, "7 8", nullptr}),
	[](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

struct RestoreCase {
	const char* name;
	const char* location;	// the stored "_location" value
	const char* shape;		// the stored "_shape" value
	int x;					// -1: the work area's left, -2: its right - 128
	int y;					// -1: the work area's top, -2: its bottom - 128
	const char* bounds;
};

class WndRestorePlacement : public WndTest, public ::testing::WithParamInterface<RestoreCase> {};

// The restored place is read back through a second key when the window goes.
TEST_P(WndRestorePlacement, FirstShowRestoresAndKeepsTheCornerReachable)
{
	const RestoreCase& c = GetParam();
	QE_Rect work = ScreenWorkArea();
	// Leaves room for the fixed positions in the cases, so that they aren't pulled back from the
	// right or bottom edge.
	ASSERT_GT(work.Width(), 300);
	ASSERT_GT(work.Height(), 300);
	fApp.UserSettings().SetString("In_location", c.location);
	fApp.UserSettings().SetString("In_shape", c.shape);
	QE_Wnd* window = NewWindow();
	window->SetLocationKey("In");
	window->SetShapeKey("In");

	window->Show();
	EXPECT_EQ(c.bounds, Text(window->Bounds()));
	window->SetLocationKey("Out");
	Forget(window);
	window->Destroy();

	// -1 and -2 stand for places that depend on the screen and are worked out here; other values
	// are taken as they are.
	int x = c.x == -1 ? work.left : c.x == -2 ? work.right - 128 : c.x;
	int y = c.y == -1 ? work.top : c.y == -2 ? work.bottom - 128 : c.y;
	const char* location = nullptr;
	ASSERT_TRUE(fApp.UserSettings().GetString("Out_location", location));
	EXPECT_EQ(std::to_string(x) + " " + std::to_string(y), location);
}

// Unreadable values leave the window at its constructed place (100, 100) and size 320 x 240, and a
// size of "0 0" is ignored while its location still counts. For "-300 5000", x becomes the left
// edge and y the bottom edge less 128.
INSTANTIATE_TEST_SUITE_P(Cases, WndRestorePlacement, ::testing::Values(
	RestoreCase{"Inside", "50 60", "200 150", 50, 60, "0 0 199 149"},
	RestoreCase{"Malformed", "junk", "junk", 100, 100, "0 0 319 239"},
	RestoreCase{"EmptySize", "50 60", "0 0", 50, 60, "0 0 319 239"},
	RestoreCase{"LeftAndBelow", "-300 5000", "200 150", -1, -2, "0 0 199 149"},
	RestoreCase{"FarRight", "5000 10", "200 150", -2, 10, "0 0 199 149"}),
	[](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

struct NearEdgeCase {
	const char* name;
	int fromRight;		// the stored corner, this far in from the work area's right edge
	int fromBottom;		// and from its bottom edge
	int wantFromRight;	// where the window opens
	int wantFromBottom;
};

class WndRestoreNearEdges : public WndTest, public ::testing::WithParamInterface<NearEdgeCase> {};

// A place saved on a larger screen may lie inside this one's work area and
// still leave almost nothing of the window on it.
TEST_P(WndRestoreNearEdges, KeepsTheMarginOfTheWindowOnTheScreen)
{
	const NearEdgeCase& c = GetParam();
	QE_Rect work = ScreenWorkArea();
	ASSERT_GT(work.Width(), 300);
	ASSERT_GT(work.Height(), 300);
	fApp.UserSettings().SetString("In_location", (std::to_string(work.right - c.fromRight) + " "
		+ std::to_string(work.bottom - c.fromBottom)).c_str());
	fApp.UserSettings().SetString("In_shape", "200 150");
	QE_Wnd* window = NewWindow();
	window->SetLocationKey("In");
	window->SetShapeKey("In");

	window->Show();
	EXPECT_EQ("0 0 199 149", Text(window->Bounds()));	// the size is kept
	window->SetLocationKey("Out");
	Forget(window);
	window->Destroy();

	const char* location = nullptr;
	ASSERT_TRUE(fApp.UserSettings().GetString("Out_location", location));
	EXPECT_EQ(std::to_string(work.right - c.wantFromRight) + " "
		+ std::to_string(work.bottom - c.wantFromBottom), location);
}

// A corner 30 pixels from the right edge opens at 128, and 127 from the bottom also becomes 128.
// Distances of 128 and 129 are kept, which pins the limit down to the pixel.
INSTANTIATE_TEST_SUITE_P(Cases, WndRestoreNearEdges, ::testing::Values(
	NearEdgeCase{"NearBothEdges", 30, 9, 128, 128},
	NearEdgeCase{"NearTheRightEdge", 1, 200, 128, 200},
	NearEdgeCase{"NearTheBottomEdge", 200, 127, 200, 128},
	NearEdgeCase{"AtTheMargin", 128, 128, 128, 128},
	NearEdgeCase{"InsideTheMargin", 129, 250, 129, 250}),
	[](const ::testing::TestParamInfo<NearEdgeCase>& info) { return info.param.name; });

TEST_F(WndTest, ContentsAreCreatedOnceUnderTheWindowLock)
{
	RecordingWnd* window = NewWindow();
	window->Show();
	window->Hide();
	window->Show();
	// The second Show must find the contents already made; creating them again would double
	// whatever a window adds there.
	EXPECT_EQ(1, window->fContents);
	EXPECT_TRUE(window->fLockedInContents);
	EXPECT_TRUE(window->Lock(0));	// released afterwards
	window->Unlock();
}

}	// namespace

}  // namespace qe_wnd_test
