// tests/gui/qe_wnd_system_test.cpp
#include "gui/qe_wnd.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_focus.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_screen.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_screenport.h"
#include "gui/widgets/qe_textcontrol.h"
#include "platform/host_events.h"
#include "platform/host_window.h"
#include "tests/support/lock_probe.h"
#include "tests/support/recording_layer.h"

namespace qe_wnd_system_test {

namespace {

// Logs what the window procedure hands the window itself.
class SystemWnd : public QE_Wnd {
public:
	SystemWnd(const char* title, int type, QE_Wnd* owner, std::vector<std::string>* log)
		:
		QE_Wnd(title, QE_Rect(100, 100, 419, 339), true, type, owner),
		fLog(log)
	{
	}

	~SystemWnd() override
	{
		if (fDeleted != nullptr)
			*fDeleted = true;
	}

	void KeyDown(int key, int modifiers) override
	{
		fLog->push_back("KeyDown " + std::to_string(key) + " m" + std::to_string(modifiers));
		QE_Wnd::KeyDown(key, modifiers);
	}

	void FilesDropped(const char* path, int x, int y, int modifiers) override
	{
		fLog->push_back(std::string("FilesDropped ") + path + " " + std::to_string(x) + " "
			+ std::to_string(y));
		QE_Wnd::FilesDropped(path, x, y, modifiers);
	}

	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override
	{
		fLog->push_back("FrameResized " + std::to_string(oldWidth) + " "
			+ std::to_string(oldHeight) + " " + std::to_string(newWidth) + " "
			+ std::to_string(newHeight));
		QE_Wnd::FrameResized(oldWidth, oldHeight, newWidth, newHeight);
	}

	bool QuitRequested() override { return fAcceptsQuit || QE_Wnd::QuitRequested(); }

	void GetSizeLimits(QE_Point* minimum, QE_Point* maximum) override
	{
		QE_Wnd::GetSizeLimits(minimum, maximum);
		if (fMinimum.x > 0)
			*minimum = fMinimum;
		if (fMaximum.x > 0)
			*maximum = fMaximum;
	}

	void Destroyed() override
	{
		if (fDestroyedFirst != nullptr)
			*fDestroyedFirst = fDeleted == nullptr || !*fDeleted;
	}

	std::vector<std::string>* fLog;	// not owned
	bool fAcceptsQuit = false;
	QE_Point fMinimum;	// (0, 0): the toolkit's limits
	QE_Point fMaximum;
	bool* fDeleted = nullptr;		// not owned; set by the destructor
	bool* fDestroyedFirst = nullptr;	// not owned; Destroyed came before the deletion
};

class WndSystemTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		if (!HostStartVideo())
			GTEST_SKIP() << "no offscreen video driver";
		DeliverPending();
	}

	void TearDown() override
	{
		while (!fWindows.empty()) {
			QE_Wnd* window = fWindows.back();
			fWindows.pop_back();
			window->Destroy();
		}
		SDL_SetModState(KMOD_NONE);
		DeliverPending();
	}

	SystemWnd* NewWindow(int type = WND_APPLICATION, QE_Wnd* owner = nullptr)
	{
		std::string title = "system test " + std::to_string(++fTitles);
		SystemWnd* window = new SystemWnd(title.c_str(), type, owner, &fLog);
		fWindows.push_back(window);
		EXPECT_NE(nullptr, window->Handle());
		return window;
	}

	void Forget(QE_Wnd* window)
	{
		for (size_t i = 0; i < fWindows.size(); i++) {
			if (fWindows[i] == window)
				fWindows.erase(fWindows.begin() + long(i));
		}
	}

	RecordingLayer* AddLayer(QE_Wnd* window, const char* name, const QE_Rect& frame)
	{
		RecordingLayer* layer = new RecordingLayer(name, frame, 0, &fLog);
		window->AddLayer(layer);
		return layer;
	}

	// The SDL id of the window, found by a title given for the purpose.
	Uint32 IdOf(QE_Wnd* window)
	{
		std::string title = "lookup " + std::to_string(++fTitles);
		window->SetTitle(title.c_str());
		for (Uint32 id = 1; id < 100000; id++) {
			SDL_Window* sdl = SDL_GetWindowFromID(id);
			if (sdl != nullptr && title == SDL_GetWindowTitle(sdl))
				return id;
		}
		ADD_FAILURE() << "no SDL window titled " << title;
		return 0;
	}

	// Everything queued goes through the window procedure, as the loop does it.
	static void DeliverPending()
	{
		while (HostPeekEvent()) {
			host_event event;
			if (HostWaitEvent(&event) == HOST_EVENT_READY)
				DeliverWindowEvent(event);
		}
	}

	// repeat: one of the key-downs the host sends while the key is held.
	static void PushKey(Uint32 id, SDL_Keycode sym, Uint16 mod, bool repeat = false)
	{
		SDL_Event event{};
		event.type = SDL_KEYDOWN;
		event.key.windowID = id;
		event.key.state = SDL_PRESSED;
		event.key.repeat = repeat ? 1 : 0;
		event.key.keysym.sym = sym;
		event.key.keysym.mod = mod;
		SDL_PushEvent(&event);
	}

	static void PushText(Uint32 id, const char* text)
	{
		SDL_Event event{};
		event.type = SDL_TEXTINPUT;
		event.text.windowID = id;
		strncpy(event.text.text, text, sizeof(event.text.text) - 1);
		SDL_PushEvent(&event);
	}

	// A key typed as the host reports it: the modifiers held, the key-down
	// (none for SDLK_UNKNOWN) and the text it makes (none for null), then
	// everything delivered.
	static void TypeKey(Uint32 id, SDL_Keycode sym, Uint16 mod, const char* text)
	{
		SDL_SetModState(SDL_Keymod(mod));
		if (sym != SDLK_UNKNOWN)
			PushKey(id, sym, mod);
		if (text != nullptr)
			PushText(id, text);
		DeliverPending();
	}

	static void PushButton(Uint32 id, Uint32 type, Uint8 button, int x, int y)
	{
		SDL_Event event{};
		event.type = type;
		event.button.windowID = id;
		event.button.button = button;
		event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
		event.button.x = x;
		event.button.y = y;
		SDL_PushEvent(&event);
	}

	static void PushWindowChange(Uint32 id, Uint8 change, int data1 = 0, int data2 = 0)
	{
		SDL_Event event{};
		event.type = SDL_WINDOWEVENT;
		event.window.windowID = id;
		event.window.event = change;
		event.window.data1 = data1;
		event.window.data2 = data2;
		SDL_PushEvent(&event);
	}

	// Ends a modal loop that went wrong instead of letting the test hang.
	static void PushQuit()
	{
		SDL_Event event{};
		event.type = SDL_QUIT;
		SDL_PushEvent(&event);
	}

	// A new quit flag for every test; a test may go without an application.
	std::unique_ptr<QE_App> fApp = std::make_unique<QE_App>("WndSystemTest", "1.0", false);
	std::vector<std::string> fLog;
	std::vector<QE_Wnd*> fWindows;	// destroyed last first
	int fTitles = 0;
};

TEST(WndKeyTable, HostKeysMapToTheToolkitsCodes)
{
	struct { int hostKey; int code; } cases[] = {
		{HOST_VK_RETURN, KEY_RETURN}, {HOST_VK_ESCAPE, KEY_ESCAPE}, {HOST_VK_TAB, KEY_TAB},
		{HOST_VK_BACK, KEY_BACKSPACE}, {HOST_VK_DELETE, KEY_DELETE}, {HOST_VK_HOME, KEY_HOME},
		{HOST_VK_END, KEY_END}, {HOST_VK_PRIOR, KEY_PAGEUP}, {HOST_VK_NEXT, KEY_PAGEDOWN},
		{HOST_VK_LEFT, KEY_LEFT}, {HOST_VK_UP, KEY_UP}, {HOST_VK_RIGHT, KEY_RIGHT},
		{HOST_VK_DOWN, KEY_DOWN}, {HOST_VK_F1, -20}, {HOST_VK_F1 + 5, -25}, {HOST_VK_F12, -31},
		{HOST_VK_SPACE, 0}, {HOST_VK_A, 0}, {HOST_VK_0, 0}, {HOST_VK_OEM_4, 0},
		{HOST_VK_F12 + 1, 0}, {0, 0}};
	for (const auto& c : cases)
		EXPECT_EQ(c.code, VirtualKeyToKeyCode(c.hostKey)) << "host key " << c.hostKey;
}

TEST_F(WndSystemTest, TypesAreStoredAsCreated)
{
	struct { int type; bool resizable; int storedType; bool storedResizable; } cases[] = {
		{WND_APPLICATION, false, WND_APPLICATION, false},
		{WND_DIALOG, true, WND_DIALOG, true},
		{WND_POPUP_FRAMED, true, WND_POPUP_FRAMED, false},
		{WND_POPUP, true, WND_POPUP, false},
		{WND_TOOL, true, WND_TOOL, true},
		{WND_TOOL_NO_CLOSE, true, WND_TOOL, true}};
	for (const auto& c : cases) {
		QE_Wnd window("type", QE_Rect(0, 0, 99, 99), c.resizable, c.type, nullptr);
		EXPECT_EQ(c.storedType, window.Type()) << c.type;
		EXPECT_EQ(c.storedResizable, window.IsResizable()) << c.type;
		EXPECT_EQ(&window, QE_Wnd::FromHandle(window.Handle()));
	}
	EXPECT_EQ(nullptr, QE_Wnd::FromHandle(nullptr));
}

struct CharacterCase {
	const char* name;
	SDL_Keycode sym;	// SDLK_UNKNOWN: no key-down
	Uint16 mod;
	const char* text;	// the text input that follows; null: none
	std::vector<std::string> keys;
};

class WndCharacters : public WndSystemTest,
	public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(WndCharacters, KeysAndCharactersReachKeyDown)
{
	const CharacterCase& c = GetParam();
	SystemWnd* window = NewWindow();
	Uint32 id = IdOf(window);
	DeliverPending();
	fLog.clear();

	TypeKey(id, c.sym, c.mod, c.text);

	EXPECT_EQ(c.keys, fLog);
}

INSTANTIATE_TEST_SUITE_P(Cases, WndCharacters, ::testing::Values(
	CharacterCase{"CtrlAIsLowerCaseA", SDLK_a, KMOD_LCTRL, nullptr, {"KeyDown 97 m2"}},
	CharacterCase{"CtrlLeftBracket", SDLK_LEFTBRACKET, KMOD_LCTRL, nullptr, {"KeyDown 91 m2"}},
	CharacterCase{"CtrlRightBracket", SDLK_RIGHTBRACKET, KMOD_RCTRL, nullptr,
		{"KeyDown 93 m2"}},
	CharacterCase{"ReturnCodeThenCharacter", SDLK_RETURN, KMOD_NONE, nullptr,
		{"KeyDown -1 m0", "KeyDown 13 m0"}},
	CharacterCase{"CtrlReturnKeepsItsCharacter", SDLK_RETURN, KMOD_LCTRL, nullptr,
		{"KeyDown -1 m2", "KeyDown 13 m2"}},
	CharacterCase{"CtrlEscapeIsNoBracket", SDLK_ESCAPE, KMOD_LCTRL, nullptr,
		{"KeyDown -2 m2", "KeyDown 27 m2"}},
	CharacterCase{"BackspaceCodeThenCharacter", SDLK_BACKSPACE, KMOD_NONE, nullptr,
		{"KeyDown -4 m0", "KeyDown 8 m0"}},
	CharacterCase{"ShiftF5", SDLK_F5, KMOD_LSHIFT, nullptr, {"KeyDown -24 m1"}},
	CharacterCase{"LetterComesAsText", SDLK_s, KMOD_NONE, "s", {"KeyDown 115 m0"}},
	CharacterCase{"AltLetterAsIs", SDLK_x, KMOD_LALT, "x", {"KeyDown 120 m4"}},
	CharacterCase{"AltReturnTwiceAsCode", SDLK_RETURN, KMOD_LALT, nullptr,
		{"KeyDown -1 m4", "KeyDown -1 m4"}},
	CharacterCase{"TextOfTwoCharacters", SDLK_UNKNOWN, KMOD_NONE, "\xC3\xA9!",
		{"KeyDown 233 m0", "KeyDown 33 m0"}}),
	[](const ::testing::TestParamInfo<CharacterCase>& info) { return info.param.name; });

// A function key gives its command once however long it is held (a held F5
// made one preview movie after another); keys that step or edit repeat.
TEST_F(WndSystemTest, HeldFunctionKeysActOnceOtherKeysRepeat)
{
	struct Case {
		SDL_Keycode sym;
		Uint16 mod;
		std::vector<std::string> keys;	// after the press and two repeats
	} cases[] = {
		{SDLK_F5, KMOD_NONE, {"KeyDown -24 m0"}},
		{SDLK_F5, KMOD_LCTRL, {"KeyDown -24 m2"}},
		{SDLK_F12, KMOD_NONE, {"KeyDown -31 m0"}},
		{SDLK_LEFT, KMOD_NONE, {"KeyDown -10 m0", "KeyDown -10 m0", "KeyDown -10 m0"}},
		{SDLK_DELETE, KMOD_NONE, {"KeyDown -5 m0", "KeyDown -5 m0", "KeyDown -5 m0"}},
		{SDLK_z, KMOD_LCTRL, {"KeyDown 122 m2", "KeyDown 122 m2", "KeyDown 122 m2"}},
	};
	SystemWnd* window = NewWindow();
	Uint32 id = IdOf(window);
	DeliverPending();
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.sym) + " m" + std::to_string(c.mod));
		fLog.clear();
		SDL_SetModState(SDL_Keymod(c.mod));
		for (bool repeat : {false, true, true})
			PushKey(id, c.sym, c.mod, repeat);
		DeliverPending();
		EXPECT_EQ(c.keys, fLog);
	}
	SDL_SetModState(KMOD_NONE);
}

// A panel as the program's tool windows have them: one text field, which
// gives the focus up on Return (that ends the typing); the keys it gets while
// no field holds the focus are noted, as a main window's view would act on them.
class FieldPanel : public QE_Layer {
public:
	explicit FieldPanel(std::vector<std::string>* unfocusedKeys)
		: QE_Layer(0), fUnfocusedKeys(unfocusedKeys)
	{
		ResizeTo(200, 100);
		fField = new QE_TextControl(64, "12", 0, FIELD_TEXT, FOLLOW_LEFT | FOLLOW_TOP);
		AddView(fField);
	}

	void KeyDown(int key, int modifiers) override
	{
		if (key == KEY_RETURN && FocusView() != nullptr) {
			SetFocusView(nullptr);
			return;
		}
		if (FocusView() == nullptr)
			fUnfocusedKeys->push_back(std::to_string(key) + " m" + std::to_string(modifiers));
		QE_Layer::KeyDown(key, modifiers);
	}

	QE_TextControl* fField;	// owned by the layer
	std::vector<std::string>* fUnfocusedKeys;	// not owned
};

struct FieldKeyCase {
	const char* name;
	int type;			// of the window holding the panel; a tool window's owner is a main window
	bool focused;		// the field holds the focus when the key comes
	SDL_Keycode sym;	// SDLK_UNKNOWN: text alone
	Uint16 mod;
	const char* text;	// the text input that follows; null: none
	const char* typed;	// the field's text afterwards
	std::vector<std::string> unfocusedKeys;	// what the panel got with no field focused
	std::vector<std::string> ownerKeys;		// what the owner got
};

class WndFieldKeys : public WndSystemTest, public ::testing::WithParamInterface<FieldKeyCase> {};

// A key that reaches a text field, and the character that follows its
// key-down, go nowhere else, whatever the field does with the focus; keys
// that no field takes, and the shortcuts, go on to the main window.
TEST_P(WndFieldKeys, KeysAFieldTookGoNowhereElse)
{
	const FieldKeyCase& c = GetParam();
	if (gBoldFont == nullptr)
		CreateToolkitFonts();
	std::vector<std::string> ownerLog;
	SystemWnd* owner = new SystemWnd("field owner", WND_APPLICATION, nullptr, &ownerLog);
	fWindows.push_back(owner);
	SystemWnd* window = NewWindow(c.type, c.type == WND_TOOL ? owner : nullptr);
	std::vector<std::string> unfocused;
	FieldPanel* panel = new FieldPanel(&unfocused);
	window->AddLayer(panel);
	Uint32 id = IdOf(window);
	DeliverPending();
	if (c.focused) {
		panel->SetFocusView(panel->fField);
		ASSERT_EQ(panel->fField, gFocusedTextControl);
	}
	panel->fField->SetValue("12");	// the caret at the end, nothing selected
	ownerLog.clear();

	TypeKey(id, c.sym, c.mod, c.text);
	SDL_SetModState(KMOD_NONE);

	EXPECT_STREQ(c.typed, panel->fField->Value());
	EXPECT_EQ(c.unfocusedKeys, unfocused);
	std::vector<std::string> ownerKeys;
	for (const std::string& line : ownerLog)
		ownerKeys.push_back(line.substr(strlen("KeyDown ")));
	EXPECT_EQ(c.ownerKeys, ownerKeys);
	panel->SetFocusView(nullptr);
}

using Keys = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(Cases, WndFieldKeys, ::testing::Values(
	FieldKeyCase{"ReturnEndsTypingOnly", WND_TOOL, true, SDLK_RETURN, KMOD_NONE, nullptr, "12",
		{}, {}},
	FieldKeyCase{"EscapeStays", WND_TOOL, true, SDLK_ESCAPE, KMOD_NONE, nullptr, "12", {}, {}},
	FieldKeyCase{"TabStays", WND_TOOL, true, SDLK_TAB, KMOD_NONE, nullptr, "12", {}, {}},
	FieldKeyCase{"BackspaceDeletes", WND_TOOL, true, SDLK_BACKSPACE, KMOD_NONE, nullptr, "1",
		{}, {}},
	FieldKeyCase{"LetterIsTyped", WND_TOOL, true, SDLK_q, KMOD_NONE, "q", "12q", {}, {}},
	FieldKeyCase{"SpaceIsTyped", WND_TOOL, true, SDLK_SPACE, KMOD_NONE, " ", "12 ", {}, {}},
	FieldKeyCase{"LeftMovesTheCaret", WND_TOOL, true, SDLK_LEFT, KMOD_NONE, nullptr, "12", {},
		{}},
	FieldKeyCase{"CtrlCCopies", WND_TOOL, true, SDLK_c, KMOD_LCTRL, nullptr, "12", {}, {}},
	FieldKeyCase{"CtrlSAlsoReachesTheOwner", WND_TOOL, true, SDLK_s, KMOD_LCTRL, nullptr, "12",
		{}, Keys{"115 m2"}},
	FieldKeyCase{"UnfocusedReturnReachesTheOwner", WND_TOOL, false, SDLK_RETURN, KMOD_NONE,
		nullptr, "12", Keys{"-1 m0", "13 m0"}, Keys{"-1 m0", "13 m0"}},
	FieldKeyCase{"UnfocusedLetterReachesTheOwner", WND_TOOL, false, SDLK_q, KMOD_NONE, "q", "12",
		Keys{"113 m0"}, Keys{"113 m0"}},
	FieldKeyCase{"UnfocusedSpaceReachesTheOwner", WND_TOOL, false, SDLK_SPACE, KMOD_NONE, " ",
		"12", Keys{"32 m0"}, Keys{"32 m0"}},
	FieldKeyCase{"UnfocusedLeftReachesTheOwner", WND_TOOL, false, SDLK_LEFT, KMOD_NONE, nullptr,
		"12", Keys{"-10 m0"}, Keys{"-10 m0"}},
	FieldKeyCase{"UnfocusedCtrlSReachesTheOwner", WND_TOOL, false, SDLK_s, KMOD_LCTRL, nullptr,
		"12", Keys{"115 m2"}, Keys{"115 m2"}},
	// In the field's own window the character of the Return goes to no view either.
	FieldKeyCase{"MainWindowReturnCharacterGoesNowhere", WND_APPLICATION, true, SDLK_RETURN,
		KMOD_NONE, nullptr, "12", {}, {}},
	FieldKeyCase{"MainWindowEscapeStays", WND_APPLICATION, true, SDLK_ESCAPE,
		KMOD_NONE, nullptr, "12", {}, {}},
	FieldKeyCase{"MainWindowUnfocusedReturn", WND_APPLICATION, false, SDLK_RETURN, KMOD_NONE,
		nullptr, "12", Keys{"-1 m0", "13 m0"}, {}}),
	[](const ::testing::TestParamInfo<FieldKeyCase>& info) { return info.param.name; });

TEST_F(WndSystemTest, PointerEventsCarryTheirRecord)
{
	SystemWnd* window = NewWindow();
	RecordingLayer* layer = AddLayer(window, "layer", QE_Rect(10, 10, 209, 209));
	Uint32 id = IdOf(window);
	DeliverPending();
	fLog.clear();

	SDL_SetModState(KMOD_LSHIFT);
	PushButton(id, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
	DeliverPending();
	EXPECT_EQ((std::vector<std::string>{"layer MouseDown 20 30 b1"}), fLog);
	EXPECT_EQ(30, layer->fWhere.x);
	EXPECT_EQ(40, layer->fWhere.y);
	EXPECT_EQ(MOD_SHIFT, layer->fModifiers);
	EXPECT_EQ(0.0f, layer->fPressure);
	EXPECT_TRUE(window->IsMouseDown(MOUSE_LEFT));

	PushButton(id, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 35, 45);
	DeliverPending();
	EXPECT_EQ("layer MouseUp 25 35 b1", fLog.back());
	EXPECT_EQ(35, layer->fWhere.x);
	EXPECT_EQ(0.0f, layer->fPressure);
	EXPECT_FALSE(window->IsMouseDown(0));

	PushWindowChange(id, SDL_WINDOWEVENT_LEAVE);
	DeliverPending();
	EXPECT_FALSE(window->IsMouseInside());
	SDL_Event motion{};
	motion.type = SDL_MOUSEMOTION;
	motion.motion.windowID = id;
	motion.motion.x = 50;
	motion.motion.y = 60;
	SDL_PushEvent(&motion);
	DeliverPending();
	EXPECT_TRUE(window->IsMouseInside());
	EXPECT_EQ("layer MouseMoved 40 50", fLog.back());
	EXPECT_EQ(50, layer->fWhere.x);
}

TEST_F(WndSystemTest, OneNotchTowardsTheUserIsMinusOne)
{
	SystemWnd* window = NewWindow();
	RecordingLayer* layer = AddLayer(window, "layer", QE_Rect(0, 0, 319, 239));
	Uint32 id = IdOf(window);
	DeliverPending();
	fLog.clear();

	SDL_Event wheel{};
	wheel.type = SDL_MOUSEWHEEL;
	wheel.wheel.windowID = id;
	wheel.wheel.y = -1;
	wheel.wheel.preciseY = -1.0f;
	wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
	wheel.wheel.mouseX = 70;
	wheel.wheel.mouseY = 80;
	SDL_PushEvent(&wheel);
	DeliverPending();

	EXPECT_EQ((std::vector<std::string>{"layer MouseWheel -1.0 70 80"}), fLog);
	EXPECT_EQ(-1.0f, layer->fLastWheel);
}

TEST_F(WndSystemTest, TwoFilesDroppedAtOnceComeAtTheSamePoint)
{
	SystemWnd* window = NewWindow();
	Uint32 id = IdOf(window);
	DeliverPending();
	fLog.clear();

	for (const char* path : {"/one.vanu", "/two.png"}) {
		SDL_Event drop{};
		drop.type = SDL_DROPFILE;
		drop.drop.windowID = id;
		drop.drop.file = SDL_strdup(path);
		SDL_PushEvent(&drop);
	}
	DeliverPending();

	ASSERT_EQ(2u, fLog.size());
	EXPECT_EQ(0u, fLog[0].find("FilesDropped /one.vanu "));
	EXPECT_EQ(0u, fLog[1].find("FilesDropped /two.png "));
	EXPECT_EQ(fLog[0].substr(fLog[0].find(' ', 13)), fLog[1].substr(fLog[1].find(' ', 13)));
}

// A drop whose point the host only knows outside the window (the pointer was
// never over it, as far as the host can tell) comes where the window last saw
// the pointer, with its whole path.
TEST_F(WndSystemTest, ADropTheHostPlacesOutsideComesAtTheLastPointer)
{
	SystemWnd* window = NewWindow();
	Uint32 id = IdOf(window);
	window->MoveTo(4000, 4000);	// far from any pointer position the host keeps
	DeliverPending();
	SDL_Event motion{};
	motion.type = SDL_MOUSEMOTION;
	motion.motion.windowID = id;
	motion.motion.x = 30;
	motion.motion.y = 40;
	SDL_PushEvent(&motion);
	DeliverPending();
	fLog.clear();

	std::string path = "/" + std::string(300, 'd') + "/picture.png";
	SDL_Event drop{};
	drop.type = SDL_DROPFILE;
	drop.drop.windowID = id;
	drop.drop.file = SDL_strdup(path.c_str());
	SDL_PushEvent(&drop);
	DeliverPending();

	ASSERT_EQ(1u, fLog.size());
	EXPECT_EQ("FilesDropped " + path + " 30 40", fLog[0]);
}

TEST_F(WndSystemTest, LayersFollowEachNewSizeOnceAndIgnoreMinimising)
{
	SystemWnd* window = NewWindow();
	Uint32 id = IdOf(window);
	DeliverPending();
	fLog.clear();

	window->ResizeTo(400, 300);
	DeliverPending();	// the host's own report of the change
	PushWindowChange(id, SDL_WINDOWEVENT_MINIMIZED);
	DeliverPending();
	EXPECT_EQ((std::vector<std::string>{"FrameResized 320 240 400 300"}), fLog);

	PushWindowChange(id, SDL_WINDOWEVENT_SIZE_CHANGED, 500, 400);
	DeliverPending();
	EXPECT_EQ("FrameResized 400 300 500 400", fLog.back());
	EXPECT_EQ(499, window->LastBounds().right);
	EXPECT_EQ(399, window->LastBounds().bottom);
}

// Without a window manager nothing keeps a resize from outside within the
// window's limits: the window holds them itself, and its layers never see a
// size beyond them.
TEST_F(WndSystemTest, ASizeBeyondTheLimitsIsHeldAtThem)
{
	struct Case {
		int width;
		int height;
		int heldWidth;
		int heldHeight;
	} cases[] = {
		{150, 100, 300, 200}, {700, 550, 600, 500}, {250, 550, 300, 500}, {400, 300, 400, 300},
		{300, 200, 300, 200}};
	SystemWnd* window = NewWindow();
	window->fMinimum = QE_Point(300, 200);
	window->fMaximum = QE_Point(600, 500);
	Uint32 id = IdOf(window);
	window->ResizeTo(320, 240);
	DeliverPending();
	for (const Case& c : cases) {
		SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
		fLog.clear();
		int oldWidth = window->LastBounds().Width();
		int oldHeight = window->LastBounds().Height();
		PushWindowChange(id, SDL_WINDOWEVENT_SIZE_CHANGED, c.width, c.height);
		DeliverPending();
		std::vector<std::string> expected;
		if (c.heldWidth != oldWidth || c.heldHeight != oldHeight)
			expected.push_back("FrameResized " + std::to_string(oldWidth) + " "
				+ std::to_string(oldHeight) + " " + std::to_string(c.heldWidth) + " "
				+ std::to_string(c.heldHeight));
		EXPECT_EQ(expected, fLog);
		EXPECT_EQ(c.heldWidth, window->LastBounds().Width());
		EXPECT_EQ(c.heldHeight, window->LastBounds().Height());
		if (c.heldWidth == c.width && c.heldHeight == c.height)
			continue;	// the event was made up: the window itself never changed
		int width = 0;
		int height = 0;
		SDL_GetWindowSize(SDL_GetWindowFromID(id), &width, &height);
		EXPECT_EQ(c.heldWidth, width);
		EXPECT_EQ(c.heldHeight, height);
	}
}

TEST_F(WndSystemTest, InvalidatedWindowRepaintsItsLayers)
{
	SystemWnd* window = NewWindow();
	RecordingLayer* layer = AddLayer(window, "layer", QE_Rect(10, 20, 59, 79));
	DeliverPending();
	layer->fPaints.clear();

	window->Invalidate();
	DeliverPending();

	ASSERT_EQ(1u, layer->fPaints.size());
	EXPECT_EQ(0, layer->fPaints[0].left);
	EXPECT_EQ(49, layer->fPaints[0].right);
	EXPECT_EQ(59, layer->fPaints[0].bottom);
}

TEST_F(WndSystemTest, CloseDestroysAWindowUnlessALayerBlocksIt)
{
	SystemWnd* window = NewWindow();
	AddLayer(window, "base", QE_Rect(0, 0, 319, 239));
	RecordingLayer* blocker = AddLayer(window, "blocker", QE_Rect(0, 0, 9, 9));
	blocker->fBlocksQuit = true;
	bool deleted = false;
	bool destroyedFirst = false;
	window->fDeleted = &deleted;
	window->fDestroyedFirst = &destroyedFirst;
	Uint32 id = IdOf(window);

	PushWindowChange(id, SDL_WINDOWEVENT_CLOSE);
	DeliverPending();
	ASSERT_FALSE(deleted);

	blocker->fBlocksQuit = false;
	HostWindow* handle = window->Handle();
	Forget(window);
	PushWindowChange(id, SDL_WINDOWEVENT_CLOSE);
	DeliverPending();
	EXPECT_TRUE(deleted);
	EXPECT_TRUE(destroyedFirst);
	EXPECT_EQ(nullptr, QE_Wnd::FromHandle(handle));
}

TEST_F(WndSystemTest, ClosingAModalHostIsRefusedByDefault)
{
	SystemWnd* owner = NewWindow();
	SystemWnd* dialog = NewWindow(WND_DIALOG, owner);
	RecordingLayer* layer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	layer->fOnKeyDown = [&] { dialog->EndModal(42, true); };
	Uint32 id = IdOf(dialog);
	DeliverPending();
	Forget(dialog);

	PushWindowChange(id, SDL_WINDOWEVENT_CLOSE);
	PushKey(id, SDLK_RETURN, KMOD_NONE);
	PushQuit();
	owner->Lock(-1);	// as while handling the input that opened the dialog
	EXPECT_EQ(42, dialog->RunModal());
	owner->Unlock();
}

TEST_F(WndSystemTest, ClosingAModalHostThatAcceptsEndsItWithCancel)
{
	SystemWnd* owner = NewWindow();
	SystemWnd* dialog = NewWindow(WND_DIALOG, owner);
	dialog->fAcceptsQuit = true;
	bool deleted = false;
	dialog->fDeleted = &deleted;
	Uint32 id = IdOf(dialog);
	DeliverPending();
	Forget(dialog);

	PushWindowChange(id, SDL_WINDOWEVENT_CLOSE);
	PushQuit();
	owner->Lock(-1);
	EXPECT_EQ(MSG_CANCEL, dialog->RunModal());
	owner->Unlock();
	EXPECT_TRUE(deleted);
	EXPECT_FALSE(fApp->IsQuitRequested());	// the loop ended before the quit request
}

TEST_F(WndSystemTest, ModalLoopFreesAndDisablesTheOwnerUntilEndModal)
{
	SystemWnd* owner = NewWindow();
	SystemWnd* dialog = NewWindow(WND_DIALOG, owner);
	RecordingLayer* layer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	bool ownerEnabled = true;
	bool ownerLockFree = false;
	int keys = 0;
	layer->fOnKeyDown = [&] {
		if (keys++ > 0)
			return;
		ownerEnabled = HostWindowEnabled(owner->Handle());
		ownerLockFree = OtherThreadLocks(owner);
		dialog->EndModal(7, false);
	};
	Uint32 id = IdOf(dialog);
	DeliverPending();

	PushKey(id, SDLK_ESCAPE, KMOD_NONE);
	PushQuit();
	owner->Lock(-1);
	EXPECT_EQ(7, dialog->RunModal());

	EXPECT_FALSE(ownerEnabled);
	EXPECT_TRUE(ownerLockFree);
	EXPECT_TRUE(HostWindowEnabled(owner->Handle()));
	EXPECT_FALSE(OtherThreadLocks(owner));	// taken back
	owner->Unlock();
	EXPECT_FALSE(dialog->IsModal());
	EXPECT_NE(nullptr, dialog->Handle());	// kept: EndModal without destroy
}

// A question asked from a modal dialog for the dialog's own owner: when it
// is answered, the owner stays disabled below the dialog and its lock stays
// free for the workers until the dialog ends too.
TEST_F(WndSystemTest, NestedModalLoopLeavesAnOwnerThatAnOuterLoopHolds)
{
	SystemWnd* owner = NewWindow();
	SystemWnd* dialog = NewWindow(WND_DIALOG, owner);
	SystemWnd* question = NewWindow(WND_DIALOG, owner);
	RecordingLayer* dialogLayer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	RecordingLayer* questionLayer = AddLayer(question, "question", QE_Rect(0, 0, 99, 99));
	bool ownerEnabled = true;
	bool ownerLockFree = false;
	int answer = -1;
	int keys = 0;
	dialogLayer->fOnKeyDown = [&] {
		if (keys++ > 0)
			return;
		answer = question->RunModal();
		ownerEnabled = HostWindowEnabled(owner->Handle());
		ownerLockFree = OtherThreadLocks(owner);
		dialog->EndModal(3, true);
	};
	questionLayer->fOnKeyDown = [&] { question->EndModal(1, true); };
	Uint32 dialogId = IdOf(dialog);
	Uint32 questionId = IdOf(question);
	DeliverPending();
	Forget(dialog);
	Forget(question);

	PushKey(dialogId, SDLK_ESCAPE, KMOD_NONE);
	PushKey(questionId, SDLK_ESCAPE, KMOD_NONE);
	PushQuit();
	owner->Lock(-1);
	EXPECT_EQ(3, dialog->RunModal());

	EXPECT_EQ(1, answer);
	EXPECT_FALSE(ownerEnabled);
	EXPECT_TRUE(ownerLockFree);
	EXPECT_TRUE(HostWindowEnabled(owner->Handle()));
	EXPECT_FALSE(OtherThreadLocks(owner));	// taken back by the dialog's loop
	owner->Unlock();
}

// Which windows a modal loop holds: every one that takes input, not only its
// owner, but the loop's own windows and tooltips; one that something held
// before keeps being held, and afterwards each is as it was.
TEST_F(WndSystemTest, ModalLoopHoldsEveryOtherWindowAndGivesBackExactlyWhatItHeld)
{
	SystemWnd* main = NewWindow();
	SystemWnd* panel = NewWindow(WND_TOOL, main);
	SystemWnd* exportWindow = NewWindow();
	SystemWnd* tip = NewWindow(WND_TOOLTIP);
	SystemWnd* heldBefore = NewWindow();
	SystemWnd* dialog = NewWindow(WND_DIALOG, panel);
	SystemWnd* dialogsOwn = NewWindow(WND_TOOL, dialog);
	HostEnableWindow(heldBefore->Handle(), false);
	const struct {
		const char* name;
		QE_Wnd* window;
		bool enabledInLoop;
		bool enabledAfter;
	} cases[] = {
		{"main window", main, false, true},
		{"the owner, a tool window of the main window", panel, false, true},
		{"a window of no owner", exportWindow, false, true},
		{"a tooltip", tip, true, true},
		{"a window held before", heldBefore, false, false},
		{"the dialog", dialog, true, true},
		{"a window of the dialog", dialogsOwn, true, true},
	};
	AddLayer(main, "main", QE_Rect(0, 0, 99, 99));
	RecordingLayer* dialogLayer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	std::vector<bool> inLoop;
	bool madeInLoopEnabled = false;
	dialogLayer->fOnKeyDown = [&] {
		if (!inLoop.empty())
			return;
		for (const auto& c : cases)
			inLoop.push_back(HostWindowEnabled(c.window->Handle()));
		madeInLoopEnabled = HostWindowEnabled(NewWindow(WND_DIALOG, dialog)->Handle());
		dialog->EndModal(1, false);
	};
	bool mainDeleted = false;
	main->fDeleted = &mainDeleted;
	Uint32 mainId = IdOf(main);
	Uint32 dialogId = IdOf(dialog);
	DeliverPending();
	fLog.clear();

	PushKey(mainId, SDLK_n, KMOD_CTRL);
	PushWindowChange(mainId, SDL_WINDOWEVENT_CLOSE);
	PushKey(dialogId, SDLK_ESCAPE, KMOD_NONE);
	PushQuit();
	EXPECT_EQ(1, dialog->RunModal());

	if (mainDeleted)
		Forget(main);
	ASSERT_FALSE(mainDeleted) << "the main window was closed";
	EXPECT_EQ(fLog.end(), std::find(fLog.begin(), fLog.end(), "main KeyDown 110 m2"))
		<< "the main window took a key";
	ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), inLoop.size());
	for (size_t i = 0; i < inLoop.size(); i++) {
		SCOPED_TRACE(cases[i].name);
		EXPECT_EQ(cases[i].enabledInLoop, inLoop[i]);
		EXPECT_EQ(cases[i].enabledAfter, HostWindowEnabled(cases[i].window->Handle()));
		EXPECT_FALSE(cases[i].window->IsHeldByModalLoop());
	}
	EXPECT_TRUE(madeInLoopEnabled) << "a window made while the loop ran was held";
}

// A tool window made while the loop runs (a script's console) takes keys, but
// those it passes on do not reach its owner that the loop holds.
TEST_F(WndSystemTest, KeysPassedOnToAHeldOwnerAreDropped)
{
	SystemWnd* main = NewWindow();
	SystemWnd* dialog = NewWindow(WND_DIALOG, main);
	AddLayer(main, "main", QE_Rect(0, 0, 99, 99));
	RecordingLayer* layer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	bool done = false;
	layer->fOnKeyDown = [&] {
		if (done)
			return;
		done = true;
		SystemWnd* tool = NewWindow(WND_TOOL, main);
		AddLayer(tool, "tool", QE_Rect(0, 0, 99, 99));
		tool->KeyDown('s', MOD_CTRL);
		dialog->EndModal(3, false);
	};
	Uint32 id = IdOf(dialog);
	DeliverPending();
	fLog.clear();

	PushKey(id, SDLK_ESCAPE, KMOD_NONE);
	PushQuit();
	EXPECT_EQ(3, dialog->RunModal());
	EXPECT_NE(fLog.end(), std::find(fLog.begin(), fLog.end(), "tool KeyDown 115 m2"));
	EXPECT_EQ(fLog.end(), std::find(fLog.begin(), fLog.end(), "main KeyDown 115 m2"));
}

// A held window that goes while the loop runs is not given its input back:
// nothing of it is touched once the loop ends.
TEST_F(WndSystemTest, AHeldWindowThatGoesDuringTheLoopIsForgotten)
{
	SystemWnd* main = NewWindow();
	SystemWnd* goes = NewWindow(WND_TOOL, main);
	SystemWnd* dialog = NewWindow(WND_DIALOG, main);
	RecordingLayer* layer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	bool held = false;
	layer->fOnKeyDown = [&] {
		if (goes == nullptr)
			return;
		held = goes->IsHeldByModalLoop();
		Forget(goes);
		goes->Destroy();
		goes = nullptr;
		dialog->EndModal(2, false);
	};
	Uint32 id = IdOf(dialog);
	DeliverPending();

	PushKey(id, SDLK_ESCAPE, KMOD_NONE);
	PushQuit();
	main->Lock(-1);
	EXPECT_EQ(2, dialog->RunModal());
	main->Unlock();
	EXPECT_TRUE(held);
	EXPECT_TRUE(HostWindowEnabled(main->Handle()));
}

// A dialog asked for by a window whose input was not being handled (the main
// window named as owner from another window's timer): the loop frees no lock
// of it, so it takes none at its end either.
TEST_F(WndSystemTest, ModalLoopTakesNoLockOfAnOwnerItDidNotFree)
{
	SystemWnd* owner = NewWindow();
	SystemWnd* dialog = NewWindow(WND_DIALOG, owner);
	RecordingLayer* layer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	layer->fOnKeyDown = [&] { dialog->EndModal(4, false); };
	Uint32 id = IdOf(dialog);
	DeliverPending();

	PushKey(id, SDLK_ESCAPE, KMOD_NONE);
	PushQuit();
	EXPECT_EQ(4, dialog->RunModal());
	EXPECT_TRUE(OtherThreadLocks(owner));
}

TEST_F(WndSystemTest, WithoutAnApplicationTheModalLoopRunsItself)
{
	fApp.reset();
	ASSERT_EQ(nullptr, Application());
	SystemWnd* dialog = NewWindow(WND_DIALOG);
	RecordingLayer* layer = AddLayer(dialog, "dialog", QE_Rect(0, 0, 99, 99));
	layer->fOnKeyDown = [&] { dialog->EndModal(5, true); };
	Uint32 id = IdOf(dialog);
	DeliverPending();
	Forget(dialog);

	PushKey(id, SDLK_ESCAPE, KMOD_NONE);
	PushQuit();
	EXPECT_EQ(5, dialog->RunModal());
	EXPECT_EQ(1, SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT));
}

TEST_F(WndSystemTest, WithoutAnApplicationAQuitRequestEndsTheModalLoopAndIsConsumed)
{
	fApp.reset();
	SystemWnd* dialog = NewWindow(WND_DIALOG);
	bool deleted = false;
	dialog->fDeleted = &deleted;
	DeliverPending();
	Forget(dialog);

	PushQuit();
	EXPECT_EQ(0, dialog->RunModal());
	EXPECT_TRUE(deleted);
	EXPECT_EQ(0, SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT));
}

TEST_F(WndSystemTest, ClipboardTakesTextAndImages)
{
	SystemWnd* window = NewWindow();
	window->CopyText("frame 12");
	const char* pasted = window->PasteText();
	ASSERT_NE(nullptr, pasted);
	EXPECT_STREQ("frame 12", pasted);

	// Three pixels wide: the section pads its rows to four, the picture does not.
	QE_ScreenBuffer buffer;
	ASSERT_EQ(0, buffer.Allocate(3, 2, 32));
	ASSERT_EQ(4, buffer.SectionWidth());
	uint8_t* rows = buffer.Bitmap()->fData;
	int rowBytes = buffer.Bitmap()->fRowBytes;
	reinterpret_cast<uint32_t*>(rows)[0] = 0xFF000001u;	// top left
	reinterpret_cast<uint32_t*>(rows + rowBytes)[0] = 0xFF000002u;	// bottom left
	reinterpret_cast<uint32_t*>(rows + rowBytes)[2] = 0xFF000003u;	// bottom right
	window->CopyImage(buffer);

	std::string image;
	ASSERT_TRUE(HostClipboardImage(&image));
	ASSERT_EQ(40u + 3u * 4u * 2u, image.size());
	uint32_t width = 0;
	memcpy(&width, image.data() + 4, 4);
	EXPECT_EQ(3u, width);
	EXPECT_EQ(0, memcmp(image.data() + 8, buffer.BitmapInfo() + 8, 12));
	uint32_t stored[2] = {};
	memcpy(stored, image.data() + 40, 4);
	memcpy(stored + 1, image.data() + 40 + 8, 4);
	EXPECT_EQ(0xFF000002u, stored[0]);	// the bottom row comes first
	EXPECT_EQ(0xFF000003u, stored[1]);
	uint32_t nextRow = 0;
	memcpy(&nextRow, image.data() + 40 + 12, 4);
	EXPECT_EQ(0xFF000001u, nextRow);	// right after the bottom row's three pixels
}

TEST_F(WndSystemTest, ScreenPortDrawsOnTheWindowForTheLayer)
{
	SystemWnd* window = NewWindow();
	RecordingLayer* layer = AddLayer(window, "layer", QE_Rect(0, 0, 99, 99));
	QE_ScreenPort* port = window->GetScreenPort(layer);
	ASSERT_NE(nullptr, port);
	EXPECT_EQ(layer, port->Layer());
	EXPECT_EQ(window->Handle(), port->DC());
	window->ReleaseScreenPort(port);
}

TEST_F(WndSystemTest, CenteredWindowSitsInTheMiddleOfTheWorkArea)
{
	SystemWnd* window = NewWindow();
	window->CenterOnScreen();
	QE_Rect work = ScreenWorkArea();
	int x = 0;
	int y = 0;
	HostWindowPosition(window->Handle(), &x, &y);
	EXPECT_EQ(work.left + work.Width() / 2 - 160, x);
	EXPECT_EQ(work.top + work.Height() / 2 - 120, y);
}

// A band across the lower half of the work area, like the Timeline along its
// bottom, and a window centred over its top; what the centring leaves where.
struct ClearCase {
	const char* what;
	int bandType;
	bool bandShown;
	bool bandOwnedByWindow;
	bool movedAbove;
};

class KeepClear : public WndSystemTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(KeepClear, CentredWindowLeavesOnlyOtherToolWindowsUncovered)
{
	const ClearCase& c = GetParam();
	QE_Rect work = ScreenWorkArea();
	SystemWnd* window = NewWindow();
	SystemWnd* band = NewWindow(c.bandType, c.bandOwnedByWindow ? window : nullptr);
	int bandTop = work.top + work.Height() / 2 + 40;
	band->ResizeTo(work.Width(), work.bottom - bandTop + 1);
	band->MoveTo(work.left, bandTop);
	if (c.bandShown)
		band->Show();
	window->CenterOnScreen();

	int x = 0;
	int y = 0;
	HostWindowPosition(window->Handle(), &x, &y);
	const int height = 240;	// the window's, as NewWindow makes it
	const int gap = 4;		// between the frames of windows kept apart
	EXPECT_EQ(work.left + work.Width() / 2 - 160, x) << c.what;
	if (c.movedAbove)
		EXPECT_EQ(bandTop - gap - height, y) << c.what;
	else
		EXPECT_EQ(work.top + work.Height() / 2 - 120, y) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Bands, KeepClear, ::testing::Values(
	ClearCase{"shown tool window", WND_TOOL, true, false, true},
	ClearCase{"tool window without close box", WND_TOOL_NO_CLOSE, true, false, true},
	ClearCase{"hidden tool window", WND_TOOL, false, false, false},
	ClearCase{"application window", WND_APPLICATION, true, false, false},
	ClearCase{"the window's own tool window", WND_TOOL, true, true, false}));

// Where every place touches the band, the window goes where it covers least:
// against the top of the work area.
TEST_F(WndSystemTest, WindowTallerThanTheRoomAboveABandGoesToTheTop)
{
	QE_Rect work = ScreenWorkArea();
	SystemWnd* window = NewWindow();
	SystemWnd* band = NewWindow(WND_TOOL);
	int bandTop = work.top + 100;
	band->ResizeTo(work.Width(), work.bottom - bandTop + 1);
	band->MoveTo(work.left, bandTop);
	band->Show();
	window->CenterOnScreen();

	int x = 0;
	int y = 0;
	HostWindowPosition(window->Handle(), &x, &y);
	EXPECT_EQ(work.top, y);
}

}	// namespace

}  // namespace qe_wnd_system_test
