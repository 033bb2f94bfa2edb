// tests/platform/host_window_test.cpp
#include "platform/host_window.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host_events.h"

namespace host_window_test {

namespace {

// The SDL window behind a host window, found by its unique title.
SDL_Window*
SdlWindowTitled(const std::string& title)
{
	// SDL_GetWindowFromID answers null for an id that no window has, so gaps left by destroyed
	// windows are stepped over. Ids are tried from 1 because SDL uses 0 for no window; the upper
	// bound ends the search for a title that no window carries.
	for (Uint32 id = 1; id < 100000; id++) {
		SDL_Window* sdl = SDL_GetWindowFromID(id);
		if (sdl != nullptr && title == SDL_GetWindowTitle(sdl))
			return sdl;
	}
	return nullptr;
}

host_event
HostEventOf(const SDL_Event& sdl)
{
	host_event event;
	event.type = sdl.type;
	// The whole SDL event is copied byte for byte, so raw must have room for sizeof(SDL_Event). A
	// pointer inside, such as a drop's file name, is copied as a pointer: both events then refer
	// to one allocation, which may be freed only once.
	memcpy(event.raw, &sdl, sizeof(sdl));
	return event;
}

// Gives each test a fresh host window with a client area of 20 x 10, together with the SDL window
// behind it. The event builders fill in raw SDL events addressed to fId, and PushAndDecode runs
// them through SDL's queue and the host's decoder. The modifier state and the event queue belong
// to SDL and outlive a test, so they are reset around each one.
class HostWindowTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The driver must be chosen before video starts, since SDL reads this variable when it
		// initialises its video part.
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		ASSERT_TRUE(HostStartVideo());
		// Process id and test name make the title unique, which SdlWindowTitled needs because it
		// returns the first window whose title matches.
		fTitle = "host window " + std::to_string(getpid()) + " "
			+ ::testing::UnitTest::GetInstance()->current_test_info()->name();
		fWindow = HostCreateWindow(fTitle.c_str(), 100, 80, 20, 10, HOST_WINDOW_NORMAL, true,
			true, nullptr);
		ASSERT_NE(nullptr, fWindow);
		fSdl = SdlWindowTitled(fTitle);
		ASSERT_NE(nullptr, fSdl);
		fId = SDL_GetWindowID(fSdl);
		// Text and pointer events carry no modifiers of their own, so the decoder's answer for
		// them depends on this global state. A value left by an earlier test would show up in the
		// results.
		SDL_SetModState(KMOD_NONE);
		// Creating a window may queue events of its own. They are dropped last, after the window
		// exists, because PushAndDecode takes the oldest event of a type and could otherwise pick
		// up one of those instead of its own.
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	}

	void TearDown() override
	{
		// GoogleTest runs TearDown even when an assertion in SetUp failed, so fWindow may still be
		// null here; HostDestroyWindow accepts that.
		HostDestroyWindow(fWindow);
		SDL_SetModState(KMOD_NONE);
	}

	// Pushes the event through the host's queue, takes it back and decodes it.
	std::vector<host_window_event> PushAndDecode(SDL_Event sdl, int capacity = 8)
	{
		// SDL_PushEvent returns 1 only when the event really entered the queue; 0 means an event
		// filter dropped it and a negative value is an error.
		EXPECT_EQ(1, SDL_PushEvent(&sdl));
		SDL_Event taken;
		// Only the type just pushed is taken out. Events of other types stay queued, which the
		// tests with a key waiting behind a pointer event rely on.
		EXPECT_EQ(1, SDL_PeepEvents(&taken, 1, SDL_GETEVENT, sdl.type, sdl.type));
		std::vector<host_window_event> decoded(static_cast<size_t>(capacity));
		// The decoder may fill at most capacity entries and returns how many it wrote; the vector
		// is then cut to that count, so an ignored event comes back as an empty vector.
		int count = HostDecodeWindowEvent(HostEventOf(taken), decoded.data(), capacity);
		decoded.resize(size_t(count));
		return decoded;
	}

	SDL_Event WindowEvent(Uint8 which, int data1 = 0, int data2 = 0) const
	{
		SDL_Event sdl{};
		sdl.type = SDL_WINDOWEVENT;
		sdl.window.windowID = fId;
		sdl.window.event = which;
		sdl.window.data1 = data1;
		sdl.window.data2 = data2;
		return sdl;
	}

	// The modifiers go into the key event itself, not into SDL's global state, so a key test shows
	// that the decoder reads them from the event. The result is a first press; a test that needs a
	// release or a repeat changes type, state and repeat afterwards.
	SDL_Event KeyEvent(SDL_Keycode sym, Uint16 mod) const
	{
		SDL_Event sdl{};
		sdl.type = SDL_KEYDOWN;
		sdl.key.windowID = fId;
		sdl.key.state = SDL_PRESSED;
		sdl.key.keysym.sym = sym;
		sdl.key.keysym.mod = mod;
		return sdl;
	}

	SDL_Event TextEvent(const char* text) const
	{
		SDL_Event sdl{};
		sdl.type = SDL_TEXTINPUT;
		sdl.text.windowID = fId;
		// SDL's text field holds 32 bytes, so at most 31 bytes of text are copied and a longer
		// string would be cut, perhaps within a UTF-8 sequence. The longest text used here has 10
		// bytes.
		strncpy(sdl.text.text, text, sizeof(sdl.text.text) - 1);
		return sdl;
	}

	SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) const
	{
		SDL_Event sdl{};
		sdl.type = type;
		sdl.button.windowID = fId;
		sdl.button.button = button;
		sdl.button.clicks = clicks;
		sdl.button.x = x;
		sdl.button.y = y;
		return sdl;
	}

	SDL_Event WheelEvent(int y, Uint32 direction, int x = 0) const
	{
		SDL_Event sdl{};
		sdl.type = SDL_MOUSEWHEEL;
		sdl.wheel.windowID = fId;
		sdl.wheel.x = x;
		sdl.wheel.y = y;
		// The precise values repeat the whole notches, so the event says the same whichever pair
		// of fields is read.
		sdl.wheel.preciseX = float(x);
		sdl.wheel.preciseY = float(y);
		sdl.wheel.direction = direction;
		// The wheel test expects this fixed pointer position, 7 and 3, back in the decoded event.
		sdl.wheel.mouseX = 7;
		sdl.wheel.mouseY = 3;
		return sdl;
	}

	SDL_Event MotionEvent(int x, int y) const
	{
		SDL_Event sdl{};
		sdl.type = SDL_MOUSEMOTION;
		sdl.motion.windowID = fId;
		sdl.motion.x = x;
		sdl.motion.y = y;
		return sdl;
	}

	SDL_Event DropEvent(const char* path) const
	{
		SDL_Event sdl{};
		sdl.type = SDL_DROPFILE;
		sdl.drop.windowID = fId;
		sdl.drop.file = SDL_strdup(path);	// the decoder frees it
		return sdl;
	}

	// Waits (at most about ten seconds) for a tick of the timer queue.
	bool WaitForTick(SDL_Event* tick)
	{
		// One hundred waits of up to 100 ms give the limit. Any other event that arrives ends its
		// wait early, is taken off the queue and dropped, and uses up one of the hundred tries.
		for (int i = 0; i < 100; i++) {
			if (SDL_WaitEventTimeout(tick, 100) == 1 && tick->type >= SDL_USEREVENT)
				return true;
		}
		return false;
	}

	// Also the stem for the titles of further windows a test creates; each adds a suffix, since
	// titles are compared whole.
	std::string fTitle;
	HostWindow* fWindow = nullptr;
	SDL_Window* fSdl = nullptr;
	Uint32 fId = 0;
};

TEST_F(HostWindowTest, StartsHiddenKeepsItsDataAndShows)
{
	EXPECT_FALSE(HostWindowVisible(fWindow));
	EXPECT_EQ(nullptr, HostWindowData(fWindow));
	int marker = 0;
	HostSetWindowData(fWindow, &marker);
	EXPECT_EQ(&marker, HostWindowData(fWindow));
	HostShowWindow(fWindow);
	EXPECT_TRUE(HostWindowVisible(fWindow));
	HostHideWindow(fWindow);
	EXPECT_FALSE(HostWindowVisible(fWindow));
	// Hiding must not disable: visible and enabled are separate states, and the window is hidden
	// at this point.
	EXPECT_TRUE(HostWindowEnabled(fWindow));
	HostEnableWindow(fWindow, false);
	EXPECT_FALSE(HostWindowEnabled(fWindow));

	int width = 0;
	int height = 0;
	HostWindowClientSize(fWindow, &width, &height);
	EXPECT_EQ(20, width);
	EXPECT_EQ(10, height);
}

// A null window is a valid argument for these calls: destroying it does nothing, the queries
// answer null, false or 0, and a timer is refused rather than started.
TEST_F(HostWindowTest, NullWindowsAnswerNothing)
{
	HostDestroyWindow(nullptr);
	EXPECT_EQ(nullptr, HostWindowData(nullptr));
	EXPECT_FALSE(HostWindowVisible(nullptr));
	EXPECT_FALSE(HostWindowEnabled(nullptr));
	EXPECT_EQ(0u, HostWindowPixel(nullptr, 0, 0));
	EXPECT_FALSE(HostStartTimer(nullptr, 1, 10));
}

TEST_F(HostWindowTest, StylesMapToWindowFlags)
{
	// Every flag in on must be set and every flag in off must be clear. A flag in neither list is
	// left open, as SDL_WINDOW_RESIZABLE is for the tool and borderless rows.
	struct StyleCase { host_window_style style; bool resizable; Uint32 on; Uint32 off; };
	const StyleCase cases[] = {
		{HOST_WINDOW_NORMAL, false, SDL_WINDOW_HIDDEN,
			SDL_WINDOW_BORDERLESS | SDL_WINDOW_UTILITY | SDL_WINDOW_RESIZABLE},
		{HOST_WINDOW_DIALOG, true, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE,
			SDL_WINDOW_BORDERLESS | SDL_WINDOW_UTILITY},
		{HOST_WINDOW_TOOL, false, SDL_WINDOW_UTILITY, SDL_WINDOW_BORDERLESS},
		{HOST_WINDOW_BORDERLESS, false, SDL_WINDOW_BORDERLESS, SDL_WINDOW_UTILITY},
	};
	for (const StyleCase& c : cases) {
		std::string title = fTitle + " style " + std::to_string(int(c.style));
		HostWindow* window = HostCreateWindow(title.c_str(), 0, 0, 30, 20, c.style,
			c.resizable, false, fWindow);
		ASSERT_NE(nullptr, window);
		Uint32 flags = SDL_GetWindowFlags(SdlWindowTitled(title));
		// Comparing with the full mask demands all of its bits; a mere test for non-zero would
		// pass with just one of two flags set.
		EXPECT_EQ(c.on, flags & c.on) << title;
		EXPECT_EQ(0u, flags & c.off) << title;
		HostDestroyWindow(window);
	}
}

TEST_F(HostWindowTest, MovesByTheOuterCornerAndResizesWithinLimits)
{
	// Starting at -1 makes the checks below fail if the call leaves its outputs untouched. The
	// last two outputs are not wanted, and null is accepted for them.
	int left = -1;
	int top = -1;
	HostWindowFrame(fWindow, &left, &top, nullptr, nullptr);
	EXPECT_GE(left, 0);
	EXPECT_GE(top, 0);
	HostMoveWindow(fWindow, 40, 50);
	int x = 0;
	int y = 0;
	HostWindowPosition(fWindow, &x, &y);
	EXPECT_EQ(40, x);
	EXPECT_EQ(50, y);

	HostSetWindowSizeLimits(fWindow, 50, 40, 100, 80);
	struct SizeCase { int width, height, expectedWidth, expectedHeight; };
	// With limits of 50 x 40 to 100 x 80, a request for 60 x 50 is taken as it is, 10 x 10 is
	// raised to the minimum and 500 x 500 is cut to the maximum.
	const SizeCase cases[] = {{60, 50, 60, 50}, {10, 10, 50, 40}, {500, 500, 100, 80}};
	for (const SizeCase& c : cases) {
		HostResizeWindow(fWindow, c.width, c.height);
		int width = 0;
		int height = 0;
		HostWindowClientSize(fWindow, &width, &height);
		EXPECT_EQ(c.expectedWidth, width) << c.width << " x " << c.height;
		EXPECT_EQ(c.expectedHeight, height) << c.width << " x " << c.height;
	}
	// Limits given below each other still take: the maximum is at least the minimum.
	HostSetWindowSizeLimits(fWindow, 70, 60, 10, 10);
	// The maximum of 10 x 10 was raised to the minimum of 70 x 60, so only one size is left and
	// the request for 200 x 200 ends there.
	HostResizeWindow(fWindow, 200, 200);
	int width = 0;
	int height = 0;
	HostWindowClientSize(fWindow, &width, &height);
	EXPECT_EQ(70, width);
	EXPECT_EQ(60, height);
}

// A 4 x 3 source stored bottom-up (negative row bytes), pixel (i, j) being
// 0xFF00jj0i, placed at (2, 1) of the 20 x 10 client area.
class HostWindowBlit : public HostWindowTest {
protected:
	void Blit(int x, int y, const std::vector<host_rect>& clips)
	{
		// Four pixels of four bytes: 16 bytes a row, 48 for the whole picture, the size of
		// fStorage.
		const int stride = 4 * 4;
		for (int j = 0; j < 3; j++) {
			for (int i = 0; i < 4; i++) {
				uint32_t value = 0xFF000000u | uint32_t(j) << 8 | uint32_t(i);
				// Row j lands in storage row 2 - j, so the picture's top row starts at byte 32 and
				// its bottom row at byte 0.
				memcpy(&fStorage[size_t(2 - j) * stride + size_t(i) * 4], &value, 4);
			}
		}
		// The pointer names the top row, not the start of the storage. With -16 bytes a row, rows
		// 0, 1 and 2 are read at bytes 32, 16 and 0; passing fStorage itself would read in front
		// of the array.
		HostBlitToWindow(fWindow, &fStorage[2 * stride], 4, 3, -stride, x, y, clips.data(),
			int(clips.size()));
	}

	// The colour expected for source pixel (i, j), the same formula Blit stores: Source(2, 1) is
	// 0xFF000102. The set top byte keeps even Source(0, 0) apart from the 0 of a pixel never
	// painted.
	static uint32_t Source(int i, int j) { return 0xFF000000u | uint32_t(j) << 8 | uint32_t(i); }

	uint8_t fStorage[3 * 16] = {};
};

TEST_F(HostWindowBlit, ChangesOnlyPixelsInsideTheClipRectangles)
{
	// Clip rectangles are left, top, right, bottom, with the right and bottom edges included: the
	// first one ends at (4, 2) and that pixel is painted, while (5, 1) is not. The source covers x
	// 2 to 5 and y 1 to 3, so client pixel (x, y) shows source pixel (x - 2, y - 1).
	Blit(2, 1, {{3, 1, 4, 2}, {5, 3, 30, 30}});
	struct PixelCase { int x, y; uint32_t expected; };
	const PixelCase cases[] = {
		{3, 1, Source(1, 0)}, {4, 2, Source(2, 1)},	// first clip
		{5, 3, Source(3, 2)},						// second clip, last source pixel
		{2, 1, 0}, {5, 1, 0}, {3, 3, 0},			// source, but clipped away
		{6, 3, 0}, {5, 4, 0},						// clip, but beyond the source
		{-1, 0, 0}, {20, 0, 0}, {0, 10, 0},			// outside the client area
	};
	for (const PixelCase& c : cases)
		EXPECT_EQ(c.expected, HostWindowPixel(fWindow, c.x, c.y)) << c.x << ", " << c.y;
}

TEST_F(HostWindowBlit, ClipsToTheClientAreaAndNeedsAClip)
{
	// An empty clip list means that nothing is painted, not that the blit is unclipped.
	Blit(-2, -1, {});
	EXPECT_EQ(0u, HostWindowPixel(fWindow, 0, 0));
	Blit(-2, -1, {{-10, -10, 100, 100}});
	// At (-2, -1) the first two columns and the first row fall outside, so client (0, 0) shows
	// source (2, 1). Client (2, 0) would need column 4 of a source that has columns 0 to 3, and
	// stays 0.
	EXPECT_EQ(Source(2, 1), HostWindowPixel(fWindow, 0, 0));
	EXPECT_EQ(Source(3, 2), HostWindowPixel(fWindow, 1, 1));
	EXPECT_EQ(0u, HostWindowPixel(fWindow, 2, 0));
	// Past the right and bottom edges nothing is written out of bounds.
	Blit(18, 8, {{0, 0, 100, 100}});
	// Placed at (18, 8), only source columns 0 and 1 and rows 0 and 1 fit, so the last client
	// pixel shows source (1, 1).
	EXPECT_EQ(Source(1, 1), HostWindowPixel(fWindow, 19, 9));
}

TEST_F(HostWindowBlit, ResizingKeepsThePixelsThatFit)
{
	// The clip includes its edges, so 0 to 19 and 0 to 9 cover the whole 20 x 10 client area.
	Blit(2, 1, {{0, 0, 19, 9}});
	HostResizeWindow(fWindow, 30, 12);
	// Growing keeps the old pixels at their places and gives 0 in the new area. Shrinking to 4 x 2
	// keeps what is left inside, such as (3, 1), while (5, 3) is now outside and answers 0.
	EXPECT_EQ(Source(3, 2), HostWindowPixel(fWindow, 5, 3));
	EXPECT_EQ(0u, HostWindowPixel(fWindow, 25, 11));
	HostResizeWindow(fWindow, 4, 2);
	EXPECT_EQ(Source(1, 0), HostWindowPixel(fWindow, 3, 1));
	EXPECT_EQ(0u, HostWindowPixel(fWindow, 5, 3));
}

// One key press and what it must decode to. The modifiers are bits: Shift is 1, Ctrl 2 and Alt 4,
// the left and right keys counting alike.
struct KeyCase {
	SDL_Keycode sym;
	Uint16 mod;
	int key;
	int modifiers;
	int character;	// 0: no character event follows
};

// Joins the window fixture with a table row as parameter, so each row runs as a test of its own
// with a new window.
class HostWindowKeys : public HostWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HostWindowKeys, KeyDownThenItsCharacter)
{
	const KeyCase& c = GetParam();
	std::vector<host_window_event> decoded = PushAndDecode(KeyEvent(c.sym, c.mod));
	// The key-down always comes first and the character, if any, second, both from a single SDL
	// event.
	ASSERT_EQ(c.character != 0 ? 2u : 1u, decoded.size());
	EXPECT_EQ(HOST_WE_KEY_DOWN, decoded[0].kind);
	EXPECT_EQ(fWindow, decoded[0].window);
	EXPECT_EQ(c.key, decoded[0].key);
	EXPECT_EQ(c.modifiers, decoded[0].modifiers);
	if (c.character != 0) {
		EXPECT_EQ(HOST_WE_CHARACTER, decoded[1].kind);
		EXPECT_EQ(c.character, decoded[1].character);
		EXPECT_EQ(c.modifiers, decoded[1].modifiers);
	}
}

// Ctrl with a letter gives the letter's place in the alphabet: Ctrl+Shift+S has modifiers 2 + 1 =
// 3 and character 0x53 & 0x1F = 19. The brackets follow the same rule and give 27 and 29, but Ctrl
// with a digit and Alt with a letter give no character.
INSTANTIATE_TEST_SUITE_P(Table, HostWindowKeys, ::testing::Values(
	KeyCase{SDLK_RETURN, KMOD_NONE, HOST_VK_RETURN, 0, 13},
	KeyCase{SDLK_KP_ENTER, KMOD_NONE, HOST_VK_RETURN, 0, 13},
	KeyCase{SDLK_ESCAPE, KMOD_NONE, HOST_VK_ESCAPE, 0, 27},
	KeyCase{SDLK_TAB, KMOD_LSHIFT, HOST_VK_TAB, 1, 9},
	KeyCase{SDLK_BACKSPACE, KMOD_NONE, HOST_VK_BACK, 0, 8},
	KeyCase{SDLK_DELETE, KMOD_NONE, HOST_VK_DELETE, 0, 0},
	KeyCase{SDLK_HOME, KMOD_NONE, HOST_VK_HOME, 0, 0},
	KeyCase{SDLK_END, KMOD_NONE, HOST_VK_END, 0, 0},
	KeyCase{SDLK_PAGEUP, KMOD_NONE, HOST_VK_PRIOR, 0, 0},
	KeyCase{SDLK_PAGEDOWN, KMOD_NONE, HOST_VK_NEXT, 0, 0},
	KeyCase{SDLK_LEFT, KMOD_NONE, HOST_VK_LEFT, 0, 0},
	KeyCase{SDLK_UP, KMOD_NONE, HOST_VK_UP, 0, 0},
	KeyCase{SDLK_RIGHT, KMOD_RSHIFT, HOST_VK_RIGHT, 1, 0},
	KeyCase{SDLK_DOWN, KMOD_NONE, HOST_VK_DOWN, 0, 0},
	KeyCase{SDLK_F1, KMOD_NONE, HOST_VK_F1, 0, 0},
	KeyCase{SDLK_F5, KMOD_LCTRL, 0x74, 2, 0},
	KeyCase{SDLK_F12, KMOD_NONE, HOST_VK_F12, 0, 0},
	KeyCase{SDLK_SPACE, KMOD_NONE, HOST_VK_SPACE, 0, 0},
	KeyCase{SDLK_0, KMOD_NONE, 0x30, 0, 0},
	KeyCase{SDLK_9, KMOD_NONE, 0x39, 0, 0},
	// Plain letters type through text input, not through the key.
	KeyCase{SDLK_a, KMOD_NONE, 0x41, 0, 0},
	KeyCase{SDLK_z, KMOD_LSHIFT, 0x5A, 1, 0},
	KeyCase{SDLK_LEFTBRACKET, KMOD_NONE, HOST_VK_OEM_4, 0, 0},
	KeyCase{SDLK_RIGHTBRACKET, KMOD_NONE, HOST_VK_OEM_6, 0, 0},
	KeyCase{SDLK_a, KMOD_LCTRL, 0x41, 2, 1},
	KeyCase{SDLK_s, KMOD_RCTRL | KMOD_LSHIFT, 0x53, 3, 19},
	KeyCase{SDLK_z, KMOD_LCTRL, 0x5A, 2, 26},
	KeyCase{SDLK_LEFTBRACKET, KMOD_LCTRL, HOST_VK_OEM_4, 2, 27},
	KeyCase{SDLK_RIGHTBRACKET, KMOD_LCTRL, HOST_VK_OEM_6, 2, 29},
	KeyCase{SDLK_5, KMOD_LCTRL, 0x35, 2, 0},
	KeyCase{SDLK_x, KMOD_LALT, 0x58, 4, 0},
	// Keys without a number still come as a key-down.
	KeyCase{SDLK_KP_1, KMOD_NONE, 0, 0, 0},
	KeyCase{SDLK_CAPSLOCK, KMOD_NONE, 0, 0, 0}));

TEST_F(HostWindowTest, TextInputTypesOneCharacterPerCodePoint)
{
	struct TextCase { const char* text; int capacity; std::vector<int> characters; };
	// The first text mixes UTF-8 sequences of one to four bytes; E2 82 AC, for example, becomes
	// 0x20AC. In the third, the literal is split after FF because the b would otherwise be read as
	// another hex digit, and the lone C3 at the end is a sequence cut short, which gives no
	// character.
	const TextCase cases[] = {
		{"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 8, {0x61, 0xE9, 0x20AC, 0x1F600}},
		{"abc", 2, {0x61, 0x62}},				// no more than the room given
		{"\xFF" "b\xC3", 8, {0x62}},			// malformed bytes are skipped
		{"\xC0\x80x", 8, {0x78}},				// an over-long form is no character
	};
	for (const TextCase& c : cases) {
		std::vector<host_window_event> decoded = PushAndDecode(TextEvent(c.text), c.capacity);
		ASSERT_EQ(c.characters.size(), decoded.size()) << c.text;
		for (size_t i = 0; i < decoded.size(); i++) {
			EXPECT_EQ(HOST_WE_CHARACTER, decoded[i].kind);
			EXPECT_EQ(c.characters[i], decoded[i].character);
		}
	}
}

TEST_F(HostWindowTest, TextInputWhileCtrlIsHeldTypesNothing)
{
	// A text event has no modifier field, so the decoder goes by SDL's global state. With Ctrl
	// held the key-down has already given the control character, and passing the text on as well
	// would type twice.
	SDL_SetModState(KMOD_LCTRL);
	EXPECT_TRUE(PushAndDecode(TextEvent("a")).empty());
	SDL_SetModState(KMOD_LSHIFT);
	std::vector<host_window_event> decoded = PushAndDecode(TextEvent("A"));
	ASSERT_EQ(1u, decoded.size());
	EXPECT_EQ(1, decoded[0].modifiers);
}

// SDL's modifier state is the one after every event it has read; a pointer
// event decoded while a key's event waits behind it gets the modifiers as
// they were before that key: a Ctrl released right after the button, while
// the program was busy, still counts for the button's release.
TEST_F(HostWindowTest, PointerEventsGetTheModifiersOfTheirTime)
{
	// Here state is SDL's modifier state after the waiting key, while mod is what that key's own
	// event carries; expected is the state before the key, in the toolkit's bits.
	struct KeyCase { const char* what; Uint16 state; bool queued; Uint32 type; SDL_Keycode sym;
		Uint16 mod; bool repeat; int expected; };
	// A waiting release puts its modifier back: Alt released with Ctrl still held gives 2 + 4 = 6.
	// A waiting first press takes its modifier away, so Shift gives 0. A letter changes no
	// modifier, and a repeat means the key was already down, so Ctrl stays 2 in both rows.
	const KeyCase cases[] = {
		{"no key waits", KMOD_LALT, false, 0, 0, 0, false, 4},
		{"Ctrl released after", KMOD_NONE, true, SDL_KEYUP, SDLK_LCTRL, KMOD_NONE, false, 2},
		{"Shift pressed after", KMOD_LSHIFT, true, SDL_KEYDOWN, SDLK_RSHIFT, KMOD_RSHIFT, false,
			0},
		{"Alt released, Ctrl held", KMOD_LCTRL, true, SDL_KEYUP, SDLK_LALT, KMOD_LCTRL, false, 6},
		{"a letter typed with Ctrl", KMOD_LCTRL, true, SDL_KEYDOWN, SDLK_a, KMOD_LCTRL, false, 2},
		{"Ctrl repeating", KMOD_LCTRL, true, SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL, true, 2},
	};
	for (const KeyCase& c : cases) {
		// The key event is never taken out by PushAndDecode, so without this flush the key of one
		// case would still wait during the next.
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
		SDL_SetModState(SDL_Keymod(c.state));
		if (c.queued) {
			SDL_Event key = KeyEvent(c.sym, c.mod);
			key.type = c.type;
			key.key.state = c.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
			key.key.repeat = c.repeat ? 1 : 0;
			ASSERT_EQ(1, SDL_PushEvent(&key));
		}
		std::vector<host_window_event> pressed
			= PushAndDecode(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4));
		std::vector<host_window_event> moved = PushAndDecode(MotionEvent(5, 6));
		ASSERT_EQ(1u, pressed.size()) << c.what;
		ASSERT_EQ(1u, moved.size()) << c.what;
		EXPECT_EQ(c.expected, pressed[0].modifiers) << c.what << ": the release";
		EXPECT_EQ(c.expected, moved[0].modifiers) << c.what << ": the move";
	}
	SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(HostWindowTest, ButtonsMapToTheToolkitNumbers)
{
	// An expected value of 0 marks a button that must give no event at all.
	struct ButtonCase { Uint32 type; Uint8 button; Uint8 clicks; host_window_event_kind kind;
		int expected; };
	const ButtonCase cases[] = {
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, HOST_WE_BUTTON_DOWN, 1},
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, HOST_WE_BUTTON_DOWN, 2},
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, HOST_WE_BUTTON_DOWN, 4},
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, HOST_WE_BUTTON_DOWN, 1},	// double click
		{SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, HOST_WE_BUTTON_UP, 1},
		{SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, HOST_WE_BUTTON_UP, 2},
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, HOST_WE_NONE, 0},
	};
	// Alt is set globally so that each decoded button must report modifiers 4, though the SDL
	// button event carries none.
	SDL_SetModState(KMOD_LALT);
	for (const ButtonCase& c : cases) {
		std::vector<host_window_event> decoded
			= PushAndDecode(ButtonEvent(c.type, c.button, 11, 6, c.clicks));
		if (c.expected == 0) {
			EXPECT_TRUE(decoded.empty());
			continue;
		}
		ASSERT_EQ(1u, decoded.size());
		EXPECT_EQ(c.kind, decoded[0].kind);
		EXPECT_EQ(c.expected, decoded[0].button);
		EXPECT_EQ(11, decoded[0].x);
		EXPECT_EQ(6, decoded[0].y);
		EXPECT_EQ(4, decoded[0].modifiers);
	}

	std::vector<host_window_event> moved = PushAndDecode(MotionEvent(5, 9));
	ASSERT_EQ(1u, moved.size());
	EXPECT_EQ(HOST_WE_POINTER_MOVE, moved[0].kind);
	EXPECT_EQ(5, moved[0].x);
	EXPECT_EQ(9, moved[0].y);
}

// A move of this window's pointer is seen in the queue and left there; a
// move of another window, or another event of this one, is not a move here.
TEST_F(HostWindowTest, PointerMoveQueuedSeesOnlyTheWindowsMoves)
{
	struct QueueCase { const char* what; std::vector<SDL_Event> queued; bool expected; };
	SDL_Event other = MotionEvent(1, 2);
	// An id far above those in use, so it belongs to no window of the host.
	other.motion.windowID = fId + 1000;
	const QueueCase cases[] = {
		{"nothing", {}, false},
		{"a move", {MotionEvent(3, 4)}, true},
		{"a move of another window", {other}, false},
		{"a press", {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4)}, false},
		{"a press, then a move", {ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4),
			MotionEvent(5, 6)}, true},
		{"another window's move, then one", {other, MotionEvent(5, 6)}, true},
	};
	for (const QueueCase& c : cases) {
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
		// The loop copies each event because SDL_PushEvent takes a pointer to a changeable event
		// and writes its time stamp into it.
		for (SDL_Event event : c.queued)
			ASSERT_EQ(1, SDL_PushEvent(&event)) << c.what;
		EXPECT_EQ(c.expected, HostPointerMoveQueued(fWindow)) << c.what;
		// With no buffer given, SDL_PeepEvents only counts the matching events. The count can
		// equal the case's list only because the queue was flushed before.
		EXPECT_EQ(int(c.queued.size()), SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT,
			SDL_FIRSTEVENT, SDL_LASTEVENT)) << c.what << ": the queue is left as it was";
	}
	SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	EXPECT_FALSE(HostPointerMoveQueued(nullptr));
}

TEST_F(HostWindowTest, WheelNotchesArePositiveAwayFromTheUser)
{
	struct WheelCase { int y; Uint32 direction; int x; int events; float wheel; };
	// Flipped means SDL reports the opposite sign, so the decoder turns it back: -3 flipped is 3
	// away from the user. The whole distance comes as one event, not one per notch.
	const WheelCase cases[] = {
		{1, SDL_MOUSEWHEEL_NORMAL, 0, 1, 1.0f},
		{-2, SDL_MOUSEWHEEL_NORMAL, 0, 1, -2.0f},
		{1, SDL_MOUSEWHEEL_FLIPPED, 0, 1, -1.0f},
		{-3, SDL_MOUSEWHEEL_FLIPPED, 0, 1, 3.0f},
		{0, SDL_MOUSEWHEEL_NORMAL, 2, 0, 0.0f},	// sideways only
	};
	for (const WheelCase& c : cases) {
		std::vector<host_window_event> decoded = PushAndDecode(WheelEvent(c.y, c.direction, c.x));
		ASSERT_EQ(size_t(c.events), decoded.size()) << c.y;
		if (c.events == 0)
			continue;
		EXPECT_EQ(HOST_WE_WHEEL, decoded[0].kind);
		EXPECT_EQ(c.wheel, decoded[0].wheel);
		EXPECT_EQ(7, decoded[0].x);
		EXPECT_EQ(3, decoded[0].y);
	}
}

TEST_F(HostWindowTest, WindowChangesDecodeToTheirKinds)
{
	struct ChangeCase { Uint8 which; int data1, data2; host_window_event_kind kind;
		int width, height; };
	// The size of a change comes from the event's data, not from the window: 33 x 22 is reported
	// although the window stays 20 x 10. Minimizing counts as a resize to 0 x 0, and restoring,
	// whose event has no size, asks the window for its own.
	const ChangeCase cases[] = {
		{SDL_WINDOWEVENT_CLOSE, 0, 0, HOST_WE_CLOSE, 0, 0},
		{SDL_WINDOWEVENT_SIZE_CHANGED, 33, 22, HOST_WE_RESIZED, 33, 22},
		{SDL_WINDOWEVENT_MINIMIZED, 0, 0, HOST_WE_RESIZED, 0, 0},
		{SDL_WINDOWEVENT_RESTORED, 0, 0, HOST_WE_RESIZED, 20, 10},	// the client size again
		{SDL_WINDOWEVENT_EXPOSED, 0, 0, HOST_WE_EXPOSED, 0, 0},
		{SDL_WINDOWEVENT_FOCUS_GAINED, 0, 0, HOST_WE_ACTIVATED, 0, 0},
		{SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, HOST_WE_DEACTIVATED, 0, 0},
		{SDL_WINDOWEVENT_LEAVE, 0, 0, HOST_WE_POINTER_LEFT, 0, 0},
		// RESIZED always comes with SIZE_CHANGED: it must not count twice.
		{SDL_WINDOWEVENT_RESIZED, 33, 22, HOST_WE_NONE, 0, 0},
		{SDL_WINDOWEVENT_ENTER, 0, 0, HOST_WE_NONE, 0, 0},
		{SDL_WINDOWEVENT_SHOWN, 0, 0, HOST_WE_NONE, 0, 0},
	};
	for (const ChangeCase& c : cases) {
		std::vector<host_window_event> decoded
			= PushAndDecode(WindowEvent(c.which, c.data1, c.data2));
		if (c.kind == HOST_WE_NONE) {
			EXPECT_TRUE(decoded.empty()) << int(c.which);
			continue;
		}
		ASSERT_EQ(1u, decoded.size()) << int(c.which);
		EXPECT_EQ(c.kind, decoded[0].kind);
		EXPECT_EQ(fWindow, decoded[0].window);
		EXPECT_EQ(c.width, decoded[0].width);
		EXPECT_EQ(c.height, decoded[0].height);
	}
}

TEST_F(HostWindowTest, InvalidateQueuesAnExposeOfThatWindow)
{
	HostInvalidateWindow(fWindow);
	bool exposed = false;
	SDL_Event sdl;
	// Other window events may be queued ahead of the expose, so they are taken one by one until it
	// is found or the queue has no more. The decoded fields are read only after the decoder
	// reports one event, since they are not initialised before.
	while (!exposed && SDL_PeepEvents(&sdl, 1, SDL_GETEVENT, SDL_WINDOWEVENT,
		SDL_WINDOWEVENT) == 1) {
		host_window_event decoded;
		exposed = HostDecodeWindowEvent(HostEventOf(sdl), &decoded, 1) == 1
			&& decoded.kind == HOST_WE_EXPOSED && decoded.window == fWindow;
	}
	EXPECT_TRUE(exposed);
}

TEST_F(HostWindowTest, DropGivesThePathAtThePointerInClientCoordinates)
{
	// The offscreen driver keeps a single pointer position, which also
	// serves as the screen position.
	SDL_WarpMouseInWindow(fSdl, 12, 4);
	struct DropCase { int windowX, windowY, x, y; };
	// The drop event holds no position used here: the decoder takes the pointer's screen position
	// less the window's corner, so (12, 4) in a window at (5, 2) gives (7, 2).
	const DropCase cases[] = {{0, 0, 12, 4}, {5, 2, 7, 2}};
	for (const DropCase& c : cases) {
		SDL_SetWindowPosition(fSdl, c.windowX, c.windowY);
		std::vector<host_window_event> decoded = PushAndDecode(DropEvent("/tmp/a b.vanu"));
		ASSERT_EQ(1u, decoded.size());
		EXPECT_EQ(HOST_WE_FILE_DROPPED, decoded[0].kind);
		EXPECT_EQ("/tmp/a b.vanu", decoded[0].path);
		EXPECT_EQ(c.x, decoded[0].x);
		EXPECT_EQ(c.y, decoded[0].y);
	}
	// The other drop events carry no file for the window.
	SDL_Event text{};
	text.type = SDL_DROPTEXT;
	text.drop.windowID = fId;
	text.drop.file = SDL_strdup("some text");
	EXPECT_TRUE(PushAndDecode(text).empty());
}

TEST_F(HostWindowTest, DisabledWindowGetsNoInputButStillItsChanges)
{
	HostEnableWindow(fWindow, false);
	// Neither the key-down nor the control character of Ctrl+A, nor any other input, may get
	// through while the window is disabled.
	EXPECT_TRUE(PushAndDecode(KeyEvent(SDLK_RETURN, KMOD_NONE)).empty());
	EXPECT_TRUE(PushAndDecode(KeyEvent(SDLK_a, KMOD_LCTRL)).empty());
	EXPECT_TRUE(PushAndDecode(TextEvent("a")).empty());
	EXPECT_TRUE(PushAndDecode(WheelEvent(1, SDL_MOUSEWHEEL_NORMAL)).empty());
	EXPECT_TRUE(PushAndDecode(MotionEvent(1, 1)).empty());
	EXPECT_TRUE(PushAndDecode(WindowEvent(SDL_WINDOWEVENT_LEAVE)).empty());
	EXPECT_TRUE(PushAndDecode(DropEvent("/tmp/x")).empty());
	// A modal window holds it: closing it would pull the loop's owner away.
	EXPECT_TRUE(PushAndDecode(WindowEvent(SDL_WINDOWEVENT_CLOSE)).empty());

	// A disabled window is still on the screen, so it must go on painting, following its size and
	// learning of its activation.
	const Uint8 kept[] = {SDL_WINDOWEVENT_EXPOSED,
		SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_GAINED};
	for (Uint8 which : kept)
		EXPECT_EQ(1u, PushAndDecode(WindowEvent(which, 20, 10)).size()) << int(which);

	HostEnableWindow(fWindow, true);
	EXPECT_EQ(1u, PushAndDecode(MotionEvent(1, 1)).size());
}

// Its presses say only that it was pressed, for whatever holds it to answer.
TEST_F(HostWindowTest, DisabledWindowIsToldOfPressesOnly)
{
	HostEnableWindow(fWindow, false);
	struct PressCase { Uint32 type; Uint8 button; bool told; };
	// Only a press of a button that has a toolkit number is told, as its own kind of event instead
	// of HOST_WE_BUTTON_DOWN; releases stay silent.
	const PressCase cases[] = {
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, true},
		{SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, false},
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, true},
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, true},
		{SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, false},
		{SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, false},	// no button of the toolkit's
	};
	for (const PressCase& c : cases) {
		std::vector<host_window_event> decoded = PushAndDecode(ButtonEvent(c.type, c.button, 3, 4));
		ASSERT_EQ(c.told ? 1u : 0u, decoded.size()) << int(c.button) << " " << c.type;
		if (c.told) {
			EXPECT_EQ(HOST_WE_DISABLED_PRESS, decoded[0].kind);
			EXPECT_EQ(fWindow, decoded[0].window);
		}
	}
	SDL_Event other = ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 4);
	other.button.windowID = fId + 1000;
	EXPECT_TRUE(PushAndDecode(other).empty()) << "a press in a window of no one's";
}

TEST_F(HostWindowTest, EventsOfNoWindowOfOursDecodeToNothing)
{
	SDL_Event sdl = KeyEvent(SDLK_RETURN, KMOD_NONE);
	sdl.key.windowID = fId + 1000;
	EXPECT_TRUE(PushAndDecode(sdl).empty());

	SDL_Event quit{};
	quit.type = SDL_QUIT;
	EXPECT_TRUE(PushAndDecode(quit).empty());

	// The wake-up of the event loop is no timer tick.
	SDL_Event wake{};
	wake.type = SDL_USEREVENT;
	// The window id is a valid one, so the event can be turned down only by its type:
	// SDL_USEREVENT itself does not count as a tick.
	wake.user.windowID = fId;
	EXPECT_TRUE(PushAndDecode(wake).empty());

	host_window_event decoded;
	SDL_Event close = WindowEvent(SDL_WINDOWEVENT_CLOSE);
	// This close event would decode to one event, but with room for none the decoder must return
	// 0.
	EXPECT_EQ(0, HostDecodeWindowEvent(HostEventOf(close), &decoded, 0));
}

TEST_F(HostWindowTest, TimerTicksArriveAsTimerEvents)
{
	ASSERT_TRUE(HostStartTimer(fWindow, 7, 5));
	SDL_Event tick;
	ASSERT_TRUE(WaitForTick(&tick));
	host_window_event decoded;
	ASSERT_EQ(1, HostDecodeWindowEvent(HostEventOf(tick), &decoded, 1));
	EXPECT_EQ(HOST_WE_TIMER, decoded.kind);
	EXPECT_EQ(fWindow, decoded.window);
	EXPECT_EQ(7, decoded.timerId);
	// Ticking goes on once the tick was taken.
	ASSERT_TRUE(WaitForTick(&tick));
	EXPECT_EQ(1, HostDecodeWindowEvent(HostEventOf(tick), &decoded, 1));
	HostStopTimer(fWindow, 7);
}

TEST_F(HostWindowTest, TicksQueuedBeforeAStopDecodeToNothing)
{
	ASSERT_TRUE(HostStartTimer(fWindow, 3, 5));
	SDL_Event tick;
	ASSERT_TRUE(WaitForTick(&tick));
	// The tick is already in hand when its timer stops. Decoding must therefore check that the
	// timer still runs and not trust the event alone, or a handler would be called for a timer its
	// owner has ended.
	HostStopTimer(fWindow, 3);
	host_window_event decoded;
	EXPECT_EQ(0, HostDecodeWindowEvent(HostEventOf(tick), &decoded, 1));

	// Destroying a window stops its timers too.
	std::string title = fTitle + " second";
	HostWindow* second = HostCreateWindow(title.c_str(), 0, 0, 10, 10, HOST_WINDOW_NORMAL,
		false, true, nullptr);
	ASSERT_NE(nullptr, second);
	ASSERT_TRUE(HostStartTimer(second, 4, 5));
	ASSERT_TRUE(WaitForTick(&tick));
	HostDestroyWindow(second);
	// The tick now belongs to a window that is gone, so the decoder has to find that out without
	// touching the destroyed window.
	EXPECT_EQ(0, HostDecodeWindowEvent(HostEventOf(tick), &decoded, 1));
}

TEST_F(HostWindowTest, ClipboardTextRoundTrip)
{
	HostSetClipboardText("caf\xC3\xA9 1");
	// Without a clipboard there is nothing to compare, so the test is skipped rather than failed.
	if (!HostClipboardHasText())
		GTEST_SKIP() << "the host has no clipboard";
	EXPECT_EQ("caf\xC3\xA9 1", HostClipboardText());
}

TEST_F(HostWindowTest, ClipboardHoldsEitherTextOrAnImage)
{
	// The bytes contain zeros, so the image must be stored and returned by its length; handled as
	// a C string it would end after the first byte.
	const uint8_t image[] = {40, 0, 0, 0, 1, 2, 3};
	HostSetClipboardImage(image, sizeof(image));
	std::string bytes;
	ASSERT_TRUE(HostClipboardImage(&bytes));
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(image), sizeof(image)), bytes);
	EXPECT_FALSE(HostClipboardHasText());

	HostSetClipboardText("text");
	// Setting text drops the image, just as setting the image left no text: a later paste finds
	// only what was copied last.
	EXPECT_FALSE(HostClipboardImage(&bytes));
}

}	// namespace

}  // namespace host_window_test
