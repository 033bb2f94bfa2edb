// tests/gui/qe_alert_test.cpp
#include "gui/qe_alert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "core/qe_bitmapinfo.h"
#include "core/qe_font.h"
#include "gui/qe_alerticons.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_imagewidget.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "platform/host_events.h"
#include "platform/host_sound.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace qe_alert_test {

namespace {

// These tests drive the alert in two ways. Some call ShowAlert, which does not return until the
// alert has ended, so a ModalDriver started beforehand types keys or closes the window from inside
// that wait. Others build a QE_AlertLayer directly and read its letters, messages and frames after
// Layout, with no window and no waiting. The icon tests ask AlertIcon for its bitmaps and need no
// display, and the last test checks that a question nobody can answer returns without any driver.
const char* const kAppName = "AlertTest";

class AlertTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		fClock = new QE_Wnd("alert test clock", QE_Rect(10, 10, 109, 109), false,
			WND_APPLICATION, nullptr);
		fClock->Show();
	}

	// Runs even when SetUp skipped the test, which is why fClock may still be null. The driver was
	// given fClock, so it goes before the window is destroyed, and the display is stopped last.
	void TearDown() override
	{
		fDriver.reset();
		if (fClock != nullptr)
			fClock->Destroy();
		StopModalDisplay();
	}

	QE_App fApp{kAppName, "1.0", false};	// a new quit flag for every test
	QE_Wnd* fClock = nullptr;	// destroyed by TearDown
	std::unique_ptr<ModalDriver> fDriver;
};

// What the user types into the alert: a host key, or a text when key is 0.
struct Typed {
	SDL_Keycode key;
	const char* text;
};

// One alert and the input that ends it. Absent buttons are null labels, and result is the index of
// the chosen button, from 0 at the left of the list.
struct ChoiceCase {
	const char* name;
	const char* labels[3];
	std::vector<Typed> typed;
	int result;
};

class AlertChoice : public AlertTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AlertChoice, KeysChooseTheButton)
{
	const ChoiceCase& c = GetParam();
	fDriver.reset(new ModalDriver(fClock));
	// The steps must be queued before ShowAlert, since that call blocks until the alert ends and
	// nothing after it could type. The lambda captures by reference, which holds because c
	// outlives the call.
	fDriver->Start({[&] {
		Uint32 id = WindowIdByTitle(kAppName);	// the alert is titled with the program's name
		ASSERT_NE(0u, id);
		for (const Typed& typed : c.typed) {
			if (typed.key != 0)
				PushHostKey(id, typed.key);
			else
				PushHostText(id, typed.text);
		}
	}});

	int result = ShowAlert(nullptr, ALERT_QUESTION, "A question?", nullptr, nullptr,
		c.labels[0], c.labels[1], c.labels[2]);

	EXPECT_FALSE(fDriver->Overran()) << "the alert did not end";
	EXPECT_EQ(c.result, result);
	// One alert plays one sound, and a question uses the warning sound.
	ASSERT_EQ(1u, sPlayedSounds.size());
	EXPECT_EQ(HOST_SOUND_WARNING, sPlayedSounds[0]);
	EXPECT_EQ(0u, WindowIdByTitle(kAppName));	// the window is gone
}

const Typed kReturn = {SDLK_RETURN, nullptr};
const Typed kEscape = {SDLK_ESCAPE, nullptr};

// Escape takes the last button that exists, so it gives 1 with two labels and 2 with three; with
// no buttons both keys give 0. In SharedLetterDoesNothing the y matches Yes and Yellow and is
// ignored, so the Escape after it decides and gives 1; had the y pressed Yes, the result would be
// 0.
INSTANTIATE_TEST_SUITE_P(Keys, AlertChoice, ::testing::Values(
	ChoiceCase{"YesReturn", {"Yes", "No", nullptr}, {kReturn}, 0},
	ChoiceCase{"YesNoEscape", {"Yes", "No", nullptr}, {kEscape}, 1},
	ChoiceCase{"UpperY", {"Yes", "No", nullptr}, {{0, "Y"}}, 0},
	ChoiceCase{"LowerN", {"Yes", "No", nullptr}, {{0, "n"}}, 1},
	ChoiceCase{"OtherLetterThenReturn", {"Yes", "No", nullptr}, {{0, "x"}, kReturn}, 0},
	ChoiceCase{"SharedLetterDoesNothing", {"Yes", "Yellow", nullptr}, {{0, "y"}, kEscape}, 1},
	ChoiceCase{"SameWordDoesNothing", {"Save", "save", nullptr}, {{0, "s"}, kReturn}, 0},
	ChoiceCase{"ThreeEscape", {"Save", "Discard", "Cancel"}, {kEscape}, 2},
	ChoiceCase{"ThreeD", {"Save", "Discard", "Cancel"}, {{0, "d"}}, 1},
	ChoiceCase{"OKReturn", {"OK", nullptr, nullptr}, {kReturn}, 0},
	ChoiceCase{"OKEscape", {"OK", nullptr, nullptr}, {kEscape}, 0},
	ChoiceCase{"OKLetter", {"OK", nullptr, nullptr}, {{0, "o"}}, 0},
	ChoiceCase{"NoButtonsReturn", {nullptr, nullptr, nullptr}, {kReturn}, 0},
	ChoiceCase{"NoButtonsEscape", {nullptr, nullptr, nullptr}, {kEscape}, 0}),
	[](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// A question stays up under every shortcut: only a letter typed without Ctrl
// or Alt, Return and Escape press its buttons. A key that leaves the alert up
// is followed by Return, which ends it with the first button.
enum AlertInput { kPlainLetter, kCtrlLetter, kAltLetter, kReturnKey, kEscapeKey };

// A set of labels with the results expected from its plain letter and from Escape. Return needs no
// field, as it always expects 0.
struct ButtonSetCase {
	const char* name;
	const char* labels[3];
	char letter;		// a button's letter, never the first button's but for OK
	int letterResult;
	int escapeResult;
};

class AlertModifiers : public AlertTest,
	public ::testing::WithParamInterface<std::tuple<ButtonSetCase, AlertInput>> {};

TEST_P(AlertModifiers, OnlyPlainLettersReturnAndEscapePress)
{
	const ButtonSetCase& c = std::get<0>(GetParam());
	AlertInput input = std::get<1>(GetParam());
	// The result alone cannot tell a letter that pressed the first button from one that was
	// ignored and followed by Return, as both give 0: see y in YesNoCancel and o in OK. This flag
	// separates them.
	bool upAfterTheKey = false;
	std::vector<std::function<bool()>> steps;
	steps.push_back([&] {
		Uint32 id = WindowIdByTitle(kAppName);
		// The alert's window is not up yet; false leaves the step to be tried again.
		if (id == 0)
			return false;
		const char text[2] = {c.letter, 0};
		switch (input) {
			case kPlainLetter: PushHostText(id, text); break;
			// Ctrl with a letter is sent as a key press rather than as text. The key code is
			// counted from a, so d gives SDLK_a + 3; this needs a lower-case letter in the table.
			case kCtrlLetter: PushHostKey(id, SDLK_a + (c.letter - 'a'), KMOD_LCTRL); break;
			case kAltLetter:
				SDL_SetModState(KMOD_LALT);	// typed text takes the keyboard's modifiers
				PushHostText(id, text);
				break;
			case kReturnKey: PushHostKey(id, SDLK_RETURN); break;
			case kEscapeKey: PushHostKey(id, SDLK_ESCAPE); break;
		}
		return true;
	});
	steps.push_back([&] {
		SDL_Event pending;
		// Peeks without removing anything. The range from SDL_KEYDOWN to SDL_TEXTINPUT covers both
		// ways the first step sends its input, so one check serves every AlertInput.
		if (SDL_PeepEvents(&pending, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) > 0)
			return false;	// the key has not been delivered yet
		// Cleared only once the queue is empty of the letter: doing it sooner would let the Alt
		// letter arrive as a plain one.
		SDL_SetModState(KMOD_NONE);
		Uint32 id = WindowIdByTitle(kAppName);
		// An id of 0 means that the first key already ended the alert. Otherwise Return is sent to
		// close it, or ShowAlert would go on waiting.
		upAfterTheKey = id != 0;
		if (id != 0)
			PushHostKey(id, SDLK_RETURN);
		return true;
	});
	fDriver.reset(new ModalDriver(fClock));
	fDriver->Start(std::move(steps));

	int result = ShowAlert(nullptr, ALERT_QUESTION, "Save changes to this document?", nullptr,
		nullptr, c.labels[0], c.labels[1], c.labels[2]);
	// Repeated here because the second step may not have run if the first key ended the alert. The
	// modifier state is global to SDL and would otherwise reach the next test.
	SDL_SetModState(KMOD_NONE);

	bool modified = input == kCtrlLetter || input == kAltLetter;
	// Return expects 0 directly, and the modified letters expect 0 through the Return that follows
	// them. For SaveDiscardCancel with d, the plain letter expects 1, Escape 2 and the other three
	// inputs 0.
	int expected = input == kPlainLetter ? c.letterResult
		: input == kEscapeKey ? c.escapeResult : 0;
	EXPECT_FALSE(fDriver->Overran()) << "the alert did not end";
	EXPECT_EQ(modified, upAfterTheKey);
	EXPECT_EQ(expected, result);
}

std::string
AlertModifiersName(const ::testing::TestParamInfo<AlertModifiers::ParamType>& info)
{
	// Indexed by AlertInput, so the names must stay in the order of the enum. A test is then
	// called, for example, YesNo_CtrlLetter; the names must be unique and may hold only letters,
	// digits and underscores.
	static const char* const kInputs[] = {"Letter", "CtrlLetter", "AltLetter", "Return",
		"Escape"};
	return std::string(std::get<0>(info.param).name) + "_" + kInputs[std::get<1>(info.param)];
}

// Combine pairs each of the 4 button sets with each of the 5 inputs, giving 20 tests.
INSTANTIATE_TEST_SUITE_P(Table, AlertModifiers, ::testing::Combine(
	::testing::Values(
		ButtonSetCase{"YesNo", {"Yes", "No", nullptr}, 'n', 1, 1},
		ButtonSetCase{"YesNoCancel", {"Yes", "No", "Cancel"}, 'y', 0, 2},
		ButtonSetCase{"SaveDiscardCancel", {"Save", "Discard", "Cancel"}, 'd', 1, 2},
		ButtonSetCase{"OK", {"OK", nullptr, nullptr}, 'o', 0, 0}),
	::testing::Values(kPlainLetter, kCtrlLetter, kAltLetter, kReturnKey, kEscapeKey)),
	AlertModifiersName);

// The close box answers as Escape does: the last button.
TEST_F(AlertTest, CloseBoxChoosesTheLastButton)
{
	struct CloseCase { const char* labels[3]; int chosen; };
	const CloseCase cases[] = {
		{{"Yes", "No", nullptr}, 1},
		{{"Save", "Discard", "Cancel"}, 2},
		{{"OK", nullptr, nullptr}, 0},
	};
	for (const CloseCase& c : cases) {
		fDriver.reset(new ModalDriver(fClock));
		fDriver->Start({[&] { PushHostClose(WindowIdByTitle(kAppName)); }});
		EXPECT_EQ(c.chosen, ShowAlert(fClock, ALERT_INFO, "Line", nullptr, nullptr,
			c.labels[0], c.labels[1], c.labels[2])) << c.labels[0];
		EXPECT_FALSE(fDriver->Overran()) << c.labels[0];
		// The next round constructs its driver before reset deletes this one, so this one is
		// stopped first and two are not at work on fClock together.
		fDriver->Stop();
	}
}

// What the layer should hold for a set of labels: letters has the lower-case letter per button, or
// -1 for none, and escape is the message of the button Escape stands for. Messages count down from
// -1, so -2 is the second button, which ShowAlert reports as 1.
struct LetterCase {
	const char* labels[3];
	int letters[3];
	int escape;
};

class AlertLetters : public AlertTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(AlertLetters, LettersAreOffWhenTwoLabelsShareOne)
{
	const LetterCase& c = GetParam();
	QE_AlertLayer layer(ALERT_INFO, "Text", nullptr, nullptr, c.labels[0], c.labels[1],
		c.labels[2]);
	for (int i = 0; i < 3; i++) {
		EXPECT_EQ(c.letters[i], layer.LetterAt(i)) << "button " << i + 1;
		EXPECT_EQ(c.labels[i] != nullptr, layer.ButtonAt(i) != nullptr) << "button " << i + 1;
	}
	EXPECT_EQ(c.escape, layer.EscapeMessage());
}

// One clash turns off every letter, not just the two that clash: in Ok, Cancel, Close the o is
// unique but goes too. A null label keeps its place, so Next alone in the middle still has index 1
// and message -2.
INSTANTIATE_TEST_SUITE_P(Labels, AlertLetters, ::testing::Values(
	LetterCase{{"Yes", "No", nullptr}, {'y', 'n', -1}, -2},
	LetterCase{{"Yes", "Yellow", nullptr}, {-1, -1, -1}, -2},
	LetterCase{{"Save", "save", nullptr}, {-1, -1, -1}, -2},
	LetterCase{{"Save", "Discard", "Cancel"}, {'s', 'd', 'c'}, -3},
	LetterCase{{"Save", "Discard", "Skip"}, {-1, -1, -1}, -3},
	LetterCase{{"Ok", "Cancel", "Close"}, {-1, -1, -1}, -3},
	LetterCase{{"OK", nullptr, nullptr}, {'o', -1, -1}, -1},
	LetterCase{{nullptr, "Next", nullptr}, {-1, 'n', -1}, -2},
	LetterCase{{nullptr, nullptr, nullptr}, {-1, -1, -1}, -1}));

struct WidthCase {
	const char* labels[3];
};

class AlertButtonWidth : public AlertTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(AlertButtonWidth, EveryButtonIsTheWidestLabelPlus32AndAtLeast48)
{
	const WidthCase& c = GetParam();
	// Measured in the bold font across all labels, because the buttons share one width. A widest
	// label of 16 pixels or less gives 48, and one of 60 gives 92.
	int widest = 0;
	for (const char* label : c.labels) {
		if (label != nullptr)
			widest = std::max(widest, gBoldFont->StringWidth(label));
	}
	int expected = std::max(48, widest + 32);
	QE_AlertLayer layer(ALERT_INFO, "Text", nullptr, nullptr, c.labels[0], c.labels[1],
		c.labels[2]);
	layer.Layout();
	// The default is the first button that exists, not the one at index 0. With a null first
	// label, Yes at index 1 has the ring and message -2.
	bool first = true;
	for (int i = 0; i < 3; i++) {
		QE_Button* button = layer.ButtonAt(i);
		if (button == nullptr)
			continue;
		EXPECT_EQ(expected, button->Frame().Width()) << button->Label();
		EXPECT_EQ(-1 - i, button->Message());
		EXPECT_EQ(first, button->IsDefault());	// only the first has the ring
		first = false;
	}
}

INSTANTIATE_TEST_SUITE_P(Labels, AlertButtonWidth, ::testing::Values(
	WidthCase{{"I", nullptr, nullptr}},		// narrow: the minimum of 48 wins
	WidthCase{{"OK", "Cancel", nullptr}},
	WidthCase{{"Save", "Discard all the changes", "Cancel"}},
	WidthCase{{nullptr, "Yes", "No"}}));

// The layer holds one root with two rows: icon and text above, buttons below. Margins and gaps are
// 8 pixels, and the null third line adds no child to the text.
TEST_F(AlertTest, WarningIconSitsLeftOfTheCentredTextWithButtonsRightBelow)
{
	QE_AlertLayer layer(ALERT_WARNING, "The document wasn't saved properly.",
		"Second line", nullptr, "OK", "Cancel", nullptr);
	layer.Layout();
	ASSERT_EQ(1, layer.CountViews());
	QE_View* root = layer.ViewAt(0);
	ASSERT_EQ(2, root->CountChildren());
	QE_View* firstRow = root->ChildAt(0);
	ASSERT_EQ(2, firstRow->CountChildren());
	QE_View* icon = firstRow->ChildAt(0);
	QE_View* text = firstRow->ChildAt(1);
	ASSERT_NE(nullptr, dynamic_cast<QE_ImageWidget*>(icon));
	EXPECT_EQ(2, text->CountChildren());

	QE_Rect iconFrame = icon->FrameInLayer();
	QE_Rect textFrame = text->FrameInLayer();
	EXPECT_EQ(56, iconFrame.Width());
	EXPECT_EQ(50, iconFrame.Height());
	EXPECT_EQ(8, iconFrame.left);
	EXPECT_EQ(8, iconFrame.top);
	EXPECT_EQ(8 + 56 + 8, textFrame.left);
	// The sum of two edges is twice the centre, which avoids halving an odd number; the allowed
	// difference of 2 is therefore one pixel.
	int iconMiddle = iconFrame.top + iconFrame.bottom;
	int textMiddle = textFrame.top + textFrame.bottom;
	EXPECT_LE(std::abs(iconMiddle - textMiddle), 2);	// twice the centres, within one pixel

	QE_Rect buttons = root->ChildAt(1)->FrameInLayer();
	QE_Rect bounds = layer.Bounds();
	EXPECT_EQ(bounds.right - 8, buttons.right);
	// Rectangles include their last pixel, so bottom + 1 is the first free line and the gap of 8
	// starts there. A 50-pixel icon at 8 ends at 57, which puts the buttons at 66 when the text
	// reaches no lower.
	EXPECT_EQ(std::max(iconFrame.bottom, textFrame.bottom) + 1 + 8, buttons.top);
	EXPECT_EQ(bounds.bottom - 8, buttons.bottom);
	EXPECT_GT(buttons.left, 8);	// right-aligned: the first row is wider
}

TEST_F(AlertTest, UnknownKindShowsNoIcon)
{
	QE_AlertLayer layer(7, "Only text", nullptr, nullptr, "OK", nullptr, nullptr);
	layer.Layout();
	QE_View* firstRow = layer.ViewAt(0)->ChildAt(0);
	ASSERT_EQ(1, firstRow->CountChildren());
	EXPECT_EQ(nullptr, dynamic_cast<QE_ImageWidget*>(firstRow->ChildAt(0)));
	// Without an icon its gap goes too, so the text starts at the margin.
	EXPECT_EQ(8, firstRow->ChildAt(0)->FrameInLayer().left);
}

TEST_F(AlertTest, BackgroundIsAVerticalGradient)
{
	QE_AlertLayer layer(ALERT_INFO, "Text", nullptr, nullptr, "OK", nullptr, nullptr);
	layer.Layout();
	layer.Draw();
	const QE_BitmapInfo* bitmap = layer.Buffer()->Bitmap();
	// Rows are fRowBytes apart and a pixel is 4 bytes. The bytes are copied out rather than read
	// through a cast pointer, so alignment does not matter.
	auto pixel = [bitmap](int x, int y) {
		uint32_t value = 0;
		memcpy(&value, bitmap->fData + y * bitmap->fRowBytes + x * 4, 4);
		return value;
	};
	// Shifts of 16, 8 and 0 pick red, green and blue in turn. A channel may be off by 1, which
	// leaves room for rounding in the gradient.
	auto near = [](uint32_t value, const rgb_color& color) {
		int channels[3] = {color.r, color.g, color.b};
		for (int i = 0; i < 3; i++) {
			if (std::abs(int(value >> (16 - 8 * i) & 0xFF) - channels[i]) > 1)
				return false;
		}
		return true;
	};
	EXPECT_TRUE(near(pixel(0, 0), AlertGradient1));
	EXPECT_TRUE(near(pixel(0, bitmap->fHeight - 1), AlertGradient2));
}

struct IconCase {
	int kind;
	int width;
	int height;
};

class AlertIcons : public ::testing::TestWithParam<IconCase> {};

TEST_P(AlertIcons, EachKindHasAPictureOfItsSizeWithTransparentCorners)
{
	const IconCase& c = GetParam();
	const QE_BitmapInfo* icon = AlertIcon(c.kind);
	ASSERT_NE(nullptr, icon);
	ASSERT_NE(nullptr, icon->fData);
	EXPECT_EQ(c.width, icon->fWidth);
	EXPECT_EQ(c.height, icon->fHeight);
	EXPECT_EQ(32, icon->fDepth);
	EXPECT_EQ(4, icon->fBytesPerPixel);
	EXPECT_EQ(c.width * 4, icon->fRowBytes);
	// Alpha is the top byte of the pixel: 0 is transparent, 255 opaque.
	auto alpha = [icon](int x, int y) {
		uint32_t value = 0;
		memcpy(&value, icon->fData + y * icon->fRowBytes + x * 4, 4);
		return value >> 24;
	};
	EXPECT_EQ(0u, alpha(0, 0));
	EXPECT_EQ(0u, alpha(c.width - 1, 0));
	// A point on the middle column in the lower part of the picture, (25, 37) for the 50 x 50 one,
	// where each kind is solid.
	EXPECT_EQ(255u, alpha(c.width / 2, c.height * 3 / 4));
	EXPECT_EQ(icon, AlertIcon(c.kind));	// drawn once, kept
}

INSTANTIATE_TEST_SUITE_P(Kinds, AlertIcons, ::testing::Values(
	IconCase{ALERT_INFO, 50, 50}, IconCase{ALERT_WARNING, 56, 50},
	IconCase{ALERT_QUESTION, 52, 50}));

// Where the picture shows its background and where its sign: the colours
// the kinds are told apart by.
TEST(AlertIconColours, BackgroundAndSignHaveTheirColours)
{
	// Returns red, green and blue without the alpha. Most checks below use loose bounds, so small
	// changes of shade pass while a swapped picture or swapped channels do not.
	auto rgb = [](int kind, int x, int y) {
		const QE_BitmapInfo* icon = AlertIcon(kind);
		uint32_t value = 0;
		memcpy(&value, icon->fData + y * icon->fRowBytes + x * 4, 4);
		return std::vector<int>{int(value >> 16 & 0xFF), int(value >> 8 & 0xFF),
			int(value & 0xFF)};
	};
	std::vector<int> pale = rgb(ALERT_INFO, 12, 25);	// beside the letter
	EXPECT_GT(pale[2], 200);
	EXPECT_GT(pale[2], pale[0]);
	std::vector<int> letter = rgb(ALERT_INFO, 25, 28);	// the stem of the i
	EXPECT_LT(letter[0], 100);

	std::vector<int> red = rgb(ALERT_WARNING, 16, 40);
	EXPECT_GT(red[0], 180);
	EXPECT_LT(red[1], 80);
	std::vector<int> white = rgb(ALERT_WARNING, 28, 24);	// the bar of the mark
	EXPECT_EQ((std::vector<int>{255, 255, 255}), white);

	std::vector<int> yellow = rgb(ALERT_QUESTION, 10, 25);
	EXPECT_GT(yellow[0], 200);
	EXPECT_GT(yellow[1], 180);
	EXPECT_LT(yellow[2], 100);
	std::vector<int> black = rgb(ALERT_QUESTION, 26, 37);	// the dot
	EXPECT_LT(black[0] + black[1] + black[2], 100);
}

TEST(AlertIconKinds, OtherKindsHaveNoPicture)
{
	EXPECT_EQ(nullptr, AlertIcon(-1));
	EXPECT_EQ(nullptr, AlertIcon(3));
}



// Rows without content are left out rather than laid out at -1 x -1.
struct EmptyPartCase {
	const char* line;
	const char* button;
	int kind;
	int width;		// the layer's, with margins 8
	int height;		// without the row of buttons
};

class AlertEmptyParts : public AlertTest,
	public ::testing::WithParamInterface<EmptyPartCase> {};

TEST_P(AlertEmptyParts, MissingRowsTakeNoSpace)
{
	const EmptyPartCase& c = GetParam();
	QE_AlertLayer layer(c.kind, c.line, nullptr, nullptr, c.button, nullptr, nullptr);
	layer.Layout();
	EXPECT_EQ(c.width, layer.Frame().Width());
	// The row brings its own gap of 8, and both vanish when there is no button.
	int buttonRow = c.button != nullptr ? 8 + ButtonHeight() : 0;
	EXPECT_EQ(c.height + buttonRow, layer.Frame().Height());
	QE_View* root = layer.ViewAt(0);
	for (int i = 0; i < root->CountChildren(); i++) {
		EXPECT_GT(root->ChildAt(i)->Frame().Width(), 0) << "row " << i;
		EXPECT_GT(root->ChildAt(i)->Frame().Height(), 0) << "row " << i;
	}
}

INSTANTIATE_TEST_SUITE_P(Parts, AlertEmptyParts, ::testing::Values(
	EmptyPartCase{nullptr, nullptr, ALERT_INFO, 8 + 50 + 8, 8 + 50 + 8},
	EmptyPartCase{nullptr, nullptr, ALERT_WARNING, 8 + 56 + 8, 8 + 50 + 8},
	EmptyPartCase{nullptr, "I", ALERT_QUESTION, 8 + 52 + 8, 8 + 50 + 8},
	EmptyPartCase{nullptr, nullptr, 7, 8 + 1 + 8, 8 + 1 + 8}));	// nothing at all

// Keeps the lines noted on the console.
class NoteRecorder : public QE_ScriptConsole {
public:
	void CloseLuaConsole() override {}
	void Note(const char* text) override { fNotes.push_back(text); }
	std::vector<std::string> fNotes;
};

// Where nobody could answer, nothing is shown: a question from a render
// worker, and any question while the run is unattended, takes the first
// button at once, and the console says so.
TEST_F(AlertTest, NobodyToAnswerTakesTheFirstButtonAtOnce)
{
	NoteRecorder console;
	QE_ScriptConsole* previous = SetScriptConsole(&console);
	// No button has the index -1, so a 0 afterwards must have come from ShowAlert.
	int fromWorker = -1;
	std::thread worker([&fromWorker] {
		fromWorker = ShowAlert(nullptr, ALERT_QUESTION, "Keep the older shape?", nullptr,
			nullptr, "Yes", "No", nullptr);
	});
	// Joined before anything else is read or noted: fromWorker and the notes are then free of
	// races, and the worker's note is certain to be the first.
	worker.join();
	bool wasUnattended = SetUnattended(true);
	EXPECT_FALSE(CanAskUser());
	// The first line is null here, and the note expected below quotes the second line in its
	// place.
	int unattended = ShowAlert(nullptr, ALERT_WARNING, nullptr, "Replace the file?", nullptr,
		"Replace", "Cancel", nullptr);
	// Both settings outlive the test, and console is a local, so the previous values go back
	// before it is destroyed.
	SetUnattended(wasUnattended);
	SetScriptConsole(previous);
	EXPECT_TRUE(CanAskUser());
	EXPECT_EQ(0, fromWorker);
	EXPECT_EQ(0, unattended);
	EXPECT_EQ(std::vector<std::string>({
		"not asked, nobody can answer: Keep the older shape? Answer taken: Yes",
		"not asked, nobody can answer: Replace the file? Answer taken: Replace"}),
		console.fNotes);
}

}	// namespace

}  // namespace qe_alert_test
