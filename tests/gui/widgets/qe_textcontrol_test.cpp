/*
 * Drives a one-line edit field through keys, mouse, wheel and focus changes, and checks its text,
 * caret, numbers, drawing and messages. The fixture builds a window with one layer and a root view
 * that records the messages it receives; tests add fields to that root, act on them and compare
 * the record in fReceived. Mouse gestures enter at the root, while keys mostly go straight to the
 * field. Caret and anchor are byte offsets into UTF-8 text with the selection between them, so
 * equal values mean that nothing is selected. The beep count and gFocusedTextControl are global,
 * so the fixture resets them.
 */
#include "gui/widgets/qe_textcontrol.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_font.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_focus.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_startup.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "platform/host_sound.h"
#include "tests/support/message_log.h"

namespace qe_textcontrol_test {

namespace {

// CountBeep receives nothing but the sound, so the count has to live outside the fixture. A test
// that loops over cases sets it back to 0 for each one.
int sBeeps = 0;

void
CountBeep(host_sound /*sound*/)
{
	sBeeps++;
}

// Answers true so that a Tab key sent to the layer moves the focus between fields, which
// TabSelectsAllButAClickPlacesTheCaret relies on.
class TabLayer : public QE_Layer {
public:
	TabLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP) {}
	bool TabNavigation() override { return true; }
};

// Two codes let a test with two fields see which of them sent a message.
const int kMessage = 41;
const int kOtherMessage = 42;
const int kWidth = 240;
const int kHeight = 100;

// One window holding one layer with a recording root view; fields are added
// as its children, as in a dialog.
class TextControl : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Has to come before the window is made, because SDL reads the driver name when it starts
		// video. The offscreen driver needs no display.
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		CreateToolkitFonts();
		ResetColorScheme();
		sBeeps = 0;
		HostSetSoundPlayer(CountBeep);
		fWindow = new QE_Wnd("Text control", QE_Rect(0, 0, kWidth - 1, kHeight - 1), false,
			WND_APPLICATION, nullptr);
		fLayer = new TabLayer;
		fRoot = AddLoggedRoot(fLayer, kWidth, kHeight);
		fWindow->AddLayer(fLayer);
	}

	void TearDown() override
	{
		// The window goes first and takes the layer, the root and the remaining fields with it, so
		// that no view outlives the fonts. The pointer is cleared by hand in case a test ended
		// with it on a field that is now gone.
		fWindow->Destroy();
		gFocusedTextControl = nullptr;
		HostSetSoundPlayer(nullptr);
		DeleteToolkitFonts();
	}

	// The defaults put a plain text field at 10, 10; mouse and pixel positions in the tests are
	// layer coordinates and include that offset.
	QE_TextControl* Add(const char* text, int kind = FIELD_TEXT, int width = 100, int x = 10,
		int y = 10, int message = kMessage)
	{
		QE_TextControl* control = new QE_TextControl(width, text, message, kind,
			FOLLOW_LEFT | FOLLOW_TOP);
		fRoot->AddChild(control);
		control->MoveTo(x, y);
		fLayer->Draw();
		return control;
	}

	// Takes the control out of the tree before deleting it.
	void Discard(QE_TextControl* control)
	{
		// RemoveChild leaves the field alive, so it still has to be deleted here. Taking out a
		// focused field makes it send its message, so loops clear the record before each case.
		fRoot->RemoveChild(control);
		delete control;
	}

	void Type(QE_TextControl* control, const std::string& keys, int modifiers = 0)
	{
		// Each byte is one key code, so "\xE9" types a single accented letter. The cast keeps
		// bytes from 0x80 up at 128 to 255 where char is signed; without it they would arrive as
		// negative keys.
		for (char c : keys)
			control->KeyDown(static_cast<unsigned char>(c), modifiers);
	}

	int Count(int message) const
	{
		int count = 0;
		for (int what : fRoot->fReceived)
			count += what == message ? 1 : 0;
		return count;
	}

	// Gestures in layer coordinates, routed from the root as the layer does.
	void Press(int x, int y, int button = MOUSE_LEFT)
	{
		fRoot->RouteMouseDown(x, y, button, 0, fEvent);
	}
	void Move(int x, int y, int modifiers = 0) { fRoot->RouteMouseMoved(x, y, modifiers, fEvent); }
	void Release(int x, int y, int button = MOUSE_LEFT)
	{
		fRoot->RouteMouseUp(x, y, button, 0, fEvent);
	}

	void Tick(QE_TextControl* control, int count)
	{
		// Delivers the ticks by hand, so the blink can be stepped frame by frame without waiting
		// for real time.
		QE_Message tick(MSG_ANIMATION_TICK);
		for (int i = 0; i < count; i++)
			control->MessageReceived(tick);
	}

	uint32_t Pixel(int x, int y) { return BufferPixel(fLayer, x, y); }

	// True when the window's clipboard round-trips text on this host.
	bool ClipboardWorks()
	{
		// Overwrites the clipboard and leaves the probe there, so tests call this before they copy
		// a text of their own.
		fWindow->CopyText("clipboard probe");
		const char* text = fWindow->PasteText();
		return text != nullptr && std::string(text) == "clipboard probe";
	}

	static int Width(const char* text) { return gRegularFont->StringWidth(text); }

	QE_Wnd* fWindow = nullptr;		// deleted by Destroy, with the layer
	TabLayer* fLayer = nullptr;
	MessageLog* fRoot = nullptr;	// owned by fLayer
	QE_Message fEvent;
};

// Construction

struct KindDefaultsCase {
	int kind;
	float wheelStep;
};

TEST_F(TextControl, WheelStepStartsFromTheKind)
{
	// Whole-number kinds step by 1 and fractional kinds by a quarter, while the two text kinds
	// have no step. These values are exact in binary, so comparing floats for equality works.
	const KindDefaultsCase cases[] = {
		{FIELD_TEXT, 0.0f}, {FIELD_INT, 1.0f}, {FIELD_FLOAT, 0.25f}, {FIELD_UINT, 1.0f},
		{FIELD_UFLOAT, 0.25f}, {FIELD_NODIGITS, 0.0f},
	};
	for (const KindDefaultsCase& c : cases) {
		QE_TextControl control(0, "", kMessage, c.kind, 0);
		EXPECT_EQ(c.kind, control.Kind());
		EXPECT_EQ(c.wheelStep, control.WheelInc()) << "kind " << c.kind;
	}
}

TEST_F(TextControl, SizeFitsTheTextUnlessAWiderWidthIsGiven)
{
	// The field needs 16 pixels beside its text. A given width counts only when it is larger, so
	// zero, a negative width and one that is a pixel short all fall back to the fitted size.
	int fitted = Width("Frame rate") + 16;
	struct SizeCase {
		int width;
		int expected;
	};
	const SizeCase cases[] = {
		{0, fitted}, {-5, fitted}, {fitted - 1, fitted}, {fitted + 30, fitted + 30},
	};
	for (const SizeCase& c : cases) {
		QE_TextControl control(c.width, "Frame rate", kMessage, FIELD_TEXT, 0);
		EXPECT_EQ(c.expected, control.Size().x) << "width " << c.width;
		EXPECT_EQ(WidgetLineHeight(), control.Size().y);
	}
}

TEST_F(TextControl, StartsWithTheCaretAtTheEndAndTheTextCursor)
{
	QE_TextControl control(0, "abc", kMessage, FIELD_TEXT, 0);
	EXPECT_STREQ("abc", control.Value());
	// A new field has its whole text selected, from anchor 0 to caret 3, even before it gets the
	// focus. The first typed character therefore replaces the text unless a caret key comes first.
	EXPECT_EQ(3, control.Caret());
	EXPECT_EQ(0, control.Anchor());
	EXPECT_EQ(0, control.ScrollOffset());
	EXPECT_EQ(gTextCursor, control.Cursor());
	EXPECT_TRUE(control.AcceptsFocus());

	QE_TextControl empty(0, nullptr, kMessage, FIELD_TEXT, 0);
	EXPECT_STREQ("", empty.Value());
	EXPECT_EQ(0, empty.Caret());
}

TEST_F(TextControl, UnknownKindIsPlainText)
{
	// Kind 9 is none of the known kinds. The field then reports FIELD_TEXT and takes letters and
	// digits alike without a beep.
	QE_TextControl* control = Add("", 9);
	EXPECT_EQ(FIELD_TEXT, control->Kind());
	Type(control, "a1");
	EXPECT_STREQ("a1", control->Value());
	EXPECT_EQ(0, sBeeps);
}

// Typing

struct TypingCase {
	int kind;
	const char* typed;
	const char* text;
	int beeps;
};

TEST_F(TextControl, TypedCharactersAreFilteredByKind)
{
	// Each refused character beeps once and the others still go in: "-3.5x" in an integer field
	// loses '.' and 'x', which leaves "-35" and 2 beeps. The literal "\xE9" "1" is split because a
	// hex escape would otherwise swallow the digit after it.
	const TypingCase cases[] = {
		{FIELD_TEXT, "a1 -.~", "a1 -.~", 0},
		{FIELD_INT, "-3.5x", "-35", 2},
		{FIELD_FLOAT, "-1.5e", "-1.5", 1},
		{FIELD_UINT, "-1.2x", "12", 3},
		{FIELD_UFLOAT, "1-2.5", "12.5", 1},
		{FIELD_NODIGITS, "a1b2 9", "ab ", 3},
		// Letters from 160 up are text, stored in UTF-8, and never part of a number.
		{FIELD_TEXT, "Vanu \xE9\xA0\xFF", "Vanu \xC3\xA9\xC2\xA0\xC3\xBF", 0},
		{FIELD_NODIGITS, "\xE9" "1", "\xC3\xA9", 1},
		{FIELD_INT, "1\xE9", "1", 1},
		{FIELD_UFLOAT, "\xB2.5", ".5", 1},
	};
	for (const TypingCase& c : cases) {
		sBeeps = 0;
		QE_TextControl* control = Add("", c.kind);
		Type(control, c.typed);
		EXPECT_STREQ(c.text, control->Value()) << "kind " << c.kind;
		EXPECT_EQ(c.beeps, sBeeps) << "kind " << c.kind;
		// Both sides count bytes: "Vanu " is 5 and the three letters after it take 2 each, so the
		// caret ends at 11 after 8 keys.
		EXPECT_EQ(int(strlen(c.text)), control->Caret());
		EXPECT_EQ(control->Caret(), control->Anchor());
		Discard(control);
	}
}

TEST_F(TextControl, KeysOutsideThePrintableRangeChangeNothing)
{
	// 128..159 are the C1 controls; surrogates and codes past U+10FFFF are no characters.
	const int keys[] = {31, 128, 159, 0xD800, 0xDFFF, 0x110000, KEY_RETURN, KEY_ESCAPE, KEY_TAB,
		KEY_UP, KEY_DOWN, KEY_PAGEUP, KEY_F1};
	QE_TextControl* control = Add("ab");
	// Drops the initial selection and leaves the caret between the letters, where a key that moved
	// it, inserted something or deleted either neighbour would show.
	control->KeyDown(KEY_LEFT, 0);
	for (int key : keys) {
		control->KeyDown(key, 0);
		EXPECT_STREQ("ab", control->Value()) << "key " << key;
		EXPECT_EQ(1, control->Caret()) << "key " << key;
	}
	EXPECT_EQ(0, sBeeps);
}

// Characters beyond ASCII take several bytes: the caret steps, deletes and
// selects whole characters, so the text stays valid UTF-8.
struct WideEditCase {
	const char* what;
	std::vector<int> keys;	// after typing "\u0395\u03BB\u52D5" (E, lambda, a Han letter)
	const char* text;
	int caret;
};

TEST_F(TextControl, EditsWholeCharactersOfUtf8)
{
	// The first two letters take two bytes each and the last one three, so the caret may stand
	// only at 0, 2, 4 or 7. Left from 7 gives 4, and Backspace there removes the two bytes of the
	// middle letter and ends at 2.
	const WideEditCase cases[] = {
		{"typed", {}, "\xCE\x95\xCE\xBB\xE5\x8B\x95", 7},
		{"left", {KEY_LEFT}, "\xCE\x95\xCE\xBB\xE5\x8B\x95", 4},
		{"backspace", {KEY_BACKSPACE}, "\xCE\x95\xCE\xBB", 4},
		{"left, backspace", {KEY_LEFT, KEY_BACKSPACE}, "\xCE\x95\xE5\x8B\x95", 2},
		{"home, delete", {KEY_HOME, KEY_DELETE}, "\xCE\xBB\xE5\x8B\x95", 0},
		{"home, right, right", {KEY_HOME, KEY_RIGHT, KEY_RIGHT}, "\xCE\x95\xCE\xBB\xE5\x8B\x95",
			4},
		{"home, right, typed", {KEY_HOME, KEY_RIGHT, 'a'}, "\xCE\x95" "a\xCE\xBB\xE5\x8B\x95", 3},
	};
	for (const WideEditCase& c : cases) {
		QE_TextControl* control = Add("");
		// KeyDown takes a whole code point: 0x395 is one key press, although it is stored as two
		// bytes.
		for (int key : {0x395, 0x3BB, 0x52D5})
			control->KeyDown(key, 0);
		for (int key : c.keys)
			control->KeyDown(key, 0);
		EXPECT_STREQ(c.text, control->Value()) << c.what;
		EXPECT_EQ(c.caret, control->Caret()) << c.what;
		Discard(control);
	}
}

TEST_F(TextControl, SelectionByShiftCoversWholeCharacters)
{
	QE_TextControl* control = Add("\xC3\xA9t\xC3\xA9");	// "ete" with two accents
	control->KeyDown(KEY_END, 0);
	// The selection has to take in both bytes of the last letter. With only its second byte
	// selected, typing would leave a stray first byte and broken UTF-8.
	control->KeyDown(KEY_LEFT, MOD_SHIFT);
	Type(control, "e");
	EXPECT_STREQ("\xC3\xA9te", control->Value());
}

TEST_F(TextControl, TypingReplacesTheSelection)
{
	QE_TextControl* fresh = Add("old", FIELD_TEXT, 100, 10, 40);
	Type(fresh, "n");	// a new field holds its whole text selected
	EXPECT_STREQ("n", fresh->Value());

	// From 5 the caret goes to 4, which becomes the anchor, and then to 2 with Shift. Bytes 2 to 4
	// are replaced by "p", so caret and anchor both end at 2 + 1 = 3.
	QE_TextControl* control = Add("hello");
	control->KeyDown(KEY_END, 0);
	control->KeyDown(KEY_LEFT, 0);
	control->KeyDown(KEY_LEFT, MOD_SHIFT);
	control->KeyDown(KEY_LEFT, MOD_SHIFT);	// "ll" selected, caret before it
	Type(control, "p");
	EXPECT_STREQ("hepo", control->Value());
	EXPECT_EQ(3, control->Caret());
	EXPECT_EQ(3, control->Anchor());
}

TEST_F(TextControl, RejectedCharacterKeepsTheSelection)
{
	QE_TextControl* control = Add("12", FIELD_UINT);
	control->SelectAll();
	// The character is checked before the selection is removed; the other order would lose "12" to
	// a key that is then refused.
	Type(control, "x");
	EXPECT_STREQ("12", control->Value());
	EXPECT_EQ(0, control->Anchor());
	EXPECT_EQ(2, control->Caret());
	EXPECT_EQ(1, sBeeps);
}

TEST_F(TextControl, DisabledControlIgnoresKeys)
{
	QE_TextControl* control = Add("ab");
	// With constant messages on, a key that was handled only in part would still show up as a
	// message.
	control->SetConstantMessages(true);
	control->Enable(false);
	// Cleared after Enable, so that the record holds only what the keys cause.
	fRoot->fReceived.clear();
	Type(control, "xyz");
	control->KeyDown(KEY_BACKSPACE, 0);
	control->KeyDown('a', MOD_CTRL);
	control->KeyDown(KEY_HOME, 0);
	EXPECT_STREQ("ab", control->Value());
	EXPECT_EQ(2, control->Caret());
	EXPECT_EQ(0, sBeeps);
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// Caret, selection and deletion

struct KeyStep {
	int key;
	int modifiers;
};

struct EditCase {
	const char* name;
	const char* start;
	std::vector<KeyStep> keys;
	const char* text;
	int caret;
	int anchor;
};

TEST_F(TextControl, CaretKeysMoveAndSelect)
{
	// The caret is the end that moves and the anchor stays, so either may come first: Shift+Left
	// from 3 gives caret 2 and anchor 3. A plain Left then steps on from the caret to 1 instead of
	// stopping at the edge of the selection. Deleting a selection puts both at its lower end,
	// whichever way it was made: with 1 to 3 selected, "abcd" becomes "ad" with both at 1.
	const EditCase cases[] = {
		{"shift+left from the end selects the last letter", "abc",
			{{KEY_LEFT, MOD_SHIFT}}, "abc", 2, 3},
		{"left after it collapses one further left", "abc",
			{{KEY_LEFT, MOD_SHIFT}, {KEY_LEFT, 0}}, "abc", 1, 1},
		{"right at the end stays", "abc", {{KEY_RIGHT, 0}}, "abc", 3, 3},
		{"left at the start stays", "abc", {{KEY_HOME, 0}, {KEY_LEFT, 0}}, "abc", 0, 0},
		{"shift+home selects to the start", "abc", {{KEY_HOME, MOD_SHIFT}}, "abc", 0, 3},
		{"shift+right extends from home", "abc",
			{{KEY_HOME, 0}, {KEY_RIGHT, MOD_SHIFT}, {KEY_RIGHT, MOD_SHIFT}}, "abc", 2, 0},
		{"end collapses at the end", "abc", {{KEY_HOME, MOD_SHIFT}, {KEY_END, 0}}, "abc", 3, 3},
		{"backspace deletes before the caret", "abc", {{KEY_LEFT, 0}, {KEY_BACKSPACE, 0}},
			"ac", 1, 1},
		{"backspace at the start does nothing", "abc", {{KEY_HOME, 0}, {KEY_BACKSPACE, 0}},
			"abc", 0, 0},
		{"delete takes the character at the caret", "abc", {{KEY_HOME, 0}, {KEY_DELETE, 0}},
			"bc", 0, 0},
		{"delete at the end does nothing", "abc", {{KEY_DELETE, 0}}, "abc", 3, 3},
		{"backspace removes the selection only", "abcd",
			{{KEY_LEFT, 0}, {KEY_LEFT, MOD_SHIFT}, {KEY_LEFT, MOD_SHIFT}, {KEY_BACKSPACE, 0}},
			"ad", 1, 1},
		{"delete removes a selection made backwards", "abcd",
			{{KEY_HOME, 0}, {KEY_RIGHT, MOD_SHIFT}, {KEY_RIGHT, MOD_SHIFT}, {KEY_DELETE, 0}},
			"cd", 0, 0},
		{"caret keys on an empty text", "", {{KEY_LEFT, 0}, {KEY_END, MOD_SHIFT}}, "", 0, 0},
	};
	for (const EditCase& c : cases) {
		QE_TextControl* control = Add(c.start);
		control->KeyDown(KEY_END, 0);	// a new field has its whole text selected
		for (const KeyStep& step : c.keys)
			control->KeyDown(step.key, step.modifiers);
		EXPECT_STREQ(c.text, control->Value()) << c.name;
		EXPECT_EQ(c.caret, control->Caret()) << c.name;
		EXPECT_EQ(c.anchor, control->Anchor()) << c.name;
		Discard(control);
	}
}

TEST_F(TextControl, SetValueAndSelectAllPlaceCaretAndAnchor)
{
	QE_TextControl* control = Add("abc");
	control->KeyDown(KEY_HOME, 0);
	// Home was pressed first, so the caret can only be at 4 because SetValue moved it. Unlike a
	// new field, one filled this way has nothing selected.
	control->SetValue("wxyz");
	EXPECT_STREQ("wxyz", control->Value());
	EXPECT_EQ(4, control->Caret());
	EXPECT_EQ(4, control->Anchor());
	control->SelectAll();
	EXPECT_EQ(0, control->Anchor());
	EXPECT_EQ(4, control->Caret());
	control->SetValue(nullptr);
	EXPECT_STREQ("", control->Value());
	EXPECT_EQ(0, control->Caret());
	// Setting the value or the selection from code sends nothing, so a dialog can fill its fields
	// without triggering its own handlers.
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// Clipboard keys

TEST_F(TextControl, CtrlAAndAltASelectAll)
{
	// The letter works in both cases, with or without Shift, and Alt does the same as Ctrl.
	const int variants[][2] = {{'a', MOD_CTRL}, {'A', MOD_CTRL}, {'a', MOD_ALT},
		{'A', MOD_CTRL | MOD_SHIFT}};
	for (const auto& v : variants) {
		QE_TextControl* control = Add("abcd");
		control->KeyDown(KEY_HOME, 0);
		control->KeyDown(v[0], v[1]);
		EXPECT_EQ(0, control->Anchor()) << char(v[0]) << " " << v[1];
		EXPECT_EQ(4, control->Caret()) << char(v[0]) << " " << v[1];
		EXPECT_STREQ("abcd", control->Value());
		Discard(control);
	}
}

TEST_F(TextControl, CtrlCCopiesTheSelectionOnly)
{
	if (!ClipboardWorks())
		GTEST_SKIP() << "no clipboard on this host";
	QE_TextControl* control = Add("frame 12");
	control->KeyDown(KEY_END, 0);
	control->KeyDown(KEY_LEFT, MOD_SHIFT);
	control->KeyDown(KEY_LEFT, MOD_SHIFT);
	control->KeyDown('c', MOD_CTRL);
	// Copying leaves the text, the caret and the direction of the selection as they were.
	EXPECT_STREQ("12", fWindow->PasteText());
	EXPECT_STREQ("frame 12", control->Value());
	EXPECT_EQ(6, control->Caret());
	EXPECT_EQ(8, control->Anchor());

	// An empty selection leaves the clipboard as it was.
	control->KeyDown(KEY_HOME, 0);
	control->KeyDown('C', MOD_CTRL);
	EXPECT_STREQ("12", fWindow->PasteText());
}

TEST_F(TextControl, CtrlXCutsTheSelection)
{
	if (!ClipboardWorks())
		GTEST_SKIP() << "no clipboard on this host";
	QE_TextControl* control = Add("abcdef");
	control->KeyDown(KEY_HOME, 0);
	control->KeyDown(KEY_RIGHT, 0);
	control->KeyDown(KEY_RIGHT, MOD_SHIFT);
	control->KeyDown(KEY_RIGHT, MOD_SHIFT);
	// Bytes 1 to 3 go to the clipboard, and caret and anchor close up at 1, where the cut began.
	control->KeyDown('x', MOD_CTRL);
	EXPECT_STREQ("bc", fWindow->PasteText());
	EXPECT_STREQ("adef", control->Value());
	EXPECT_EQ(1, control->Caret());
	EXPECT_EQ(1, control->Anchor());
}

TEST_F(TextControl, CtrlXWithoutSelectionDeletesBeforeTheCaret)
{
	QE_TextControl* control = Add("abc");
	// No skip here: the deletion works without a clipboard, and only the last check needs one.
	// With nothing selected the key acts like Backspace and must leave the clipboard alone, so the
	// probe text has to survive.
	bool clipboard = ClipboardWorks();	// leaves its probe text there
	control->KeyDown(KEY_END, 0);
	control->KeyDown('X', MOD_CTRL);
	EXPECT_STREQ("ab", control->Value());
	EXPECT_EQ(2, control->Caret());
	if (clipboard) {
		EXPECT_STREQ("clipboard probe", fWindow->PasteText());
	}
}

TEST_F(TextControl, CtrlVPastesUnfilteredOverTheSelection)
{
	if (!ClipboardWorks())
		GTEST_SKIP() << "no clipboard on this host";
	QE_TextControl* control = Add("1234", FIELD_INT);
	control->KeyDown(KEY_LEFT, 0);
	control->KeyDown(KEY_LEFT, MOD_SHIFT);
	control->KeyDown(KEY_LEFT, MOD_SHIFT);	// "23"
	fWindow->CopyText("ab.c");
	fRoot->fReceived.clear();
	// The paste goes around the filter for the field's kind, so letters enter an integer field
	// without a beep. Four bytes replace "23" at offset 1, which puts the caret at 5.
	control->KeyDown('v', MOD_CTRL);
	EXPECT_STREQ("1ab.c4", control->Value());
	EXPECT_EQ(5, control->Caret());
	EXPECT_EQ(5, control->Anchor());
	EXPECT_EQ(0, sBeeps);
	// A paste sends the message even though constant messages are off, unlike a typed character.
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
	// Reading stops at the first character that is not part of the number, so "1ab.c4" counts as
	// 1.
	EXPECT_EQ(1, control->IntValue());
}

TEST_F(TextControl, CtrlVWithAnEmptyClipboardDoesNothing)
{
	if (!ClipboardWorks())
		GTEST_SKIP() << "no clipboard on this host";
	QE_TextControl* control = Add("abc");
	control->SelectAll();
	fWindow->CopyText("");
	fRoot->fReceived.clear();
	// An empty clipboard must not count as replacing the selection with nothing, which would erase
	// "abc".
	control->KeyDown('v', MOD_CTRL);
	EXPECT_STREQ("abc", control->Value());
	EXPECT_EQ(0, control->Anchor());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(TextControl, OtherCtrlKeysAreIgnored)
{
	QE_TextControl* control = Add("abc");
	control->SetConstantMessages(true);
	fRoot->fReceived.clear();
	// With Ctrl or Alt held, keys without a command of their own are dropped before any editing.
	// Backspace and Home therefore do nothing here, and not even a constant message goes out.
	control->KeyDown('q', MOD_CTRL);
	control->KeyDown(KEY_BACKSPACE, MOD_CTRL);
	control->KeyDown(KEY_HOME, MOD_ALT);
	EXPECT_STREQ("abc", control->Value());
	EXPECT_EQ(3, control->Caret());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// When the message goes out

struct DispatchCase {
	const char* name;
	std::function<void(QE_TextControl*)> action;
	int plain;		// messages without constant messages
	int constant;	// with them
};

TEST_F(TextControl, MessageIsSentByEventAndFlag)
{
	// With constant messages on, an editing key sends one even if it changed nothing, as the
	// refused 'x' and Return show. The wheel sends in both modes. Selecting all, copying and the
	// three setters send in neither.
	const DispatchCase cases[] = {
		{"accepted character", [](QE_TextControl* c) { c->KeyDown('7', 0); }, 0, 1},
		{"rejected character", [](QE_TextControl* c) { c->KeyDown('x', 0); }, 0, 1},
		{"backspace", [](QE_TextControl* c) { c->KeyDown(KEY_BACKSPACE, 0); }, 0, 1},
		{"delete", [](QE_TextControl* c) { c->KeyDown(KEY_DELETE, 0); }, 0, 1},
		{"caret key", [](QE_TextControl* c) { c->KeyDown(KEY_LEFT, MOD_SHIFT); }, 0, 1},
		{"return", [](QE_TextControl* c) { c->KeyDown(KEY_RETURN, 0); }, 0, 1},
		{"ctrl+x", [](QE_TextControl* c) { c->KeyDown('x', MOD_CTRL); }, 0, 1},
		{"ctrl+a", [](QE_TextControl* c) { c->KeyDown('a', MOD_CTRL); }, 0, 0},
		{"ctrl+c", [](QE_TextControl* c) {
			c->SelectAll();
			c->KeyDown('c', MOD_CTRL);
		}, 0, 0},
		{"wheel", [](QE_TextControl* c) { c->MouseWheel(1.0f, 5, 5, 0, QE_Message()); }, 1, 1},
		{"set value", [](QE_TextControl* c) {
			c->SetValue("3");
			c->SetValue(4L);
			c->SetValue(2.5);
		}, 0, 0},
		{"select all", [](QE_TextControl* c) { c->SelectAll(); }, 0, 0},
	};
	for (const DispatchCase& c : cases) {
		for (bool constant : {false, true}) {
			QE_TextControl* control = Add("12", FIELD_INT);
			control->SetConstantMessages(constant);
			fRoot->fReceived.clear();
			c.action(control);
			EXPECT_EQ(constant ? c.constant : c.plain, Count(kMessage))
				<< c.name << (constant ? " with" : " without") << " constant messages";
			// The record must contain nothing but kMessage, so a message with another code fails
			// here as well.
			EXPECT_EQ(fRoot->fReceived.size(), size_t(Count(kMessage))) << c.name;
			Discard(control);
		}
	}
}

// Numbers

struct FormatCase {
	int kind;
	double value;
	const char* text;
};

TEST_F(TextControl, FloatValuesAreFormattedByKind)
{
	// A whole value, or one as close as 1.0000004, gets no decimals. Others get four, or two when
	// the last two would be zeros: 2.125 gives "2.1250", while 2.99996 rounds to 3.0000 and gives
	// "3.00". Whole-number kinds round halves away from zero, so 2.5 becomes 3 and -2.5 becomes
	// -3, and -0.4 gives "0" without a sign.
	const FormatCase cases[] = {
		{FIELD_FLOAT, 3.0, "3"},
		{FIELD_FLOAT, 2.5, "2.50"},
		{FIELD_FLOAT, 2.125, "2.1250"},
		{FIELD_FLOAT, 2.99996, "3.00"},
		{FIELD_FLOAT, 0.1, "0.10"},
		{FIELD_FLOAT, 0.123, "0.1230"},
		{FIELD_FLOAT, -2.5, "-2.50"},
		{FIELD_FLOAT, -0.123, "-0.1230"},
		{FIELD_FLOAT, -7.0, "-7"},
		{FIELD_FLOAT, 1.0000004, "1"},
		{FIELD_UFLOAT, 12.75, "12.75"},
		{FIELD_TEXT, 0.5, "0.50"},
		{FIELD_INT, 2.5, "3"},
		{FIELD_INT, -2.5, "-3"},
		{FIELD_INT, 2.49, "2"},
		{FIELD_UINT, 0.5, "1"},
		{FIELD_UINT, -0.4, "0"},
	};
	for (const FormatCase& c : cases) {
		QE_TextControl control(0, "", kMessage, c.kind, 0);
		control.SetValue(c.value);
		EXPECT_STREQ(c.text, control.Value()) << "kind " << c.kind << " value " << c.value;
	}
}

TEST_F(TextControl, IntegerAndFloatSettersAgree)
{
	QE_TextControl control(0, "", kMessage, FIELD_FLOAT, 0);
	// Each call picks a different overload: long, int, float and double.
	control.SetValue(-42L);
	EXPECT_STREQ("-42", control.Value());
	control.SetValue(7);
	EXPECT_STREQ("7", control.Value());
	control.SetValue(1.5f);
	EXPECT_STREQ("1.50", control.Value());
	control.SetValue(1e30);		// far outside long: saturates rather than misbehaves
	EXPECT_EQ(kTextControlMaxValue, control.IntValue());
}

struct ParseCase {
	const char* text;
	long intValue;
	float floatValue;
};

TEST_F(TextControl, TextReadsAsClampedNumbers)
{
	// Reading takes the number at the start, after any spaces, and ignores the rest; without one
	// the result is 0. IntValue stops at the 'e' of "1e3" and gives 1, while FloatValue takes the
	// exponent and gives 1000. Both are limited to a million either way, even for digits too long
	// for a long. "nan" reads as 0, and "inf" reaches the limit only as a float.
	const ParseCase cases[] = {
		{"", 0, 0.0f},
		{"abc", 0, 0.0f},
		{"-", 0, 0.0f},
		{".", 0, 0.0f},
		{"12abc", 12, 12.0f},
		{"2.5", 2, 2.5f},
		{"-3.5", -3, -3.5f},
		{"  7", 7, 7.0f},
		{"1e3", 1, 1000.0f},
		{"2000000", 1000000, 1000000.0f},
		{"-2000000.5", -1000000, -1000000.0f},
		{"1000000", 1000000, 1000000.0f},
		{"-1000000", -1000000, -1000000.0f},
		{"99999999999999999999999", 1000000, 1000000.0f},
		{"nan", 0, 0.0f},
		{"inf", 0, 1000000.0f},
	};
	for (const ParseCase& c : cases) {
		// The kind plays no part in reading.
		for (int kind : {FIELD_TEXT, FIELD_UINT}) {
			QE_TextControl control(0, c.text, kMessage, kind, 0);
			EXPECT_EQ(c.intValue, control.IntValue()) << '"' << c.text << '"';
			EXPECT_EQ(c.floatValue, control.FloatValue()) << '"' << c.text << '"';
		}
	}
}

TEST_F(TextControl, NumbersUseAPointWhateverTheLocale)
{
	const char* previous = setlocale(LC_ALL, nullptr);
	// Copied at once, because a later setlocale call may overwrite the string that the pointer
	// refers to.
	std::string saved = previous != nullptr ? previous : "C";
	if (setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && setlocale(LC_ALL, "de_DE.utf8") == nullptr)
		GTEST_SKIP() << "no locale with a decimal comma";
	QE_TextControl control(0, "2.5", kMessage, FIELD_FLOAT, 0);
	// Reading and formatting both happen under the comma locale, where plain strtod would stop at
	// the point and read 2.5 as 2. The old locale is back before the checks, so later tests do not
	// inherit this one.
	float read = control.FloatValue();
	control.SetValue(1.125);
	std::string shown = control.Value();
	setlocale(LC_ALL, saved.c_str());
	EXPECT_EQ(2.5f, read);
	EXPECT_EQ("1.1250", shown);
}

// Wheel and right-button drag

struct WheelCase {
	int kind;
	const char* start;
	float distance;
	int modifiers;
	const char* text;
};

TEST_F(TextControl, WheelStepsNumbersByKindAndModifiers)
{
	// Shift doubles the step and Ctrl halves it, so both together cancel out: from 1 a float field
	// goes to 1.50, 1.1250 or 1.25. The start is read as a float, so "2.7" plus 1 is 3.7 and
	// rounds to 4, where a whole-number reading would give 3. Unsigned kinds stop at 0 instead of
	// going negative.
	const WheelCase cases[] = {
		{FIELD_UINT, "0", -1.0f, 0, "0"},
		{FIELD_INT, "3", 1.0f, MOD_CTRL, "4"},
		{FIELD_INT, "3", -1.0f, MOD_CTRL, "2"},
		{FIELD_INT, "3", 2.0f, MOD_SHIFT, "7"},
		{FIELD_INT, "0", -1.0f, 0, "-1"},
		{FIELD_INT, "abc", 1.0f, 0, "1"},
		{FIELD_INT, "2.7", 1.0f, 0, "4"},
		{FIELD_FLOAT, "1", 1.0f, 0, "1.25"},
		{FIELD_FLOAT, "1", 1.0f, MOD_SHIFT, "1.50"},
		{FIELD_FLOAT, "1", 1.0f, MOD_CTRL, "1.1250"},
		{FIELD_FLOAT, "1", 1.0f, MOD_SHIFT | MOD_CTRL, "1.25"},
		{FIELD_FLOAT, "0.1", -1.0f, 0, "-0.15"},
		{FIELD_FLOAT, "0.75", 1.0f, 0, "1"},
		{FIELD_UFLOAT, "0.1", -1.0f, 0, "0"},
		{FIELD_UFLOAT, "2", -2.0f, 0, "1.50"},
	};
	for (const WheelCase& c : cases) {
		QE_TextControl* control = Add(c.start, c.kind);
		fRoot->fReceived.clear();
		control->MouseWheel(c.distance, 5, 5, c.modifiers, fEvent);
		EXPECT_STREQ(c.text, control->Value())
			<< "kind " << c.kind << " from " << c.start << " by " << c.distance;
		// One message for each wheel event, even when the value is held at 0 and does not change.
		EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived) << c.start;
		Discard(control);
	}
}

TEST_F(TextControl, WheelIgnoresTextKindsAndDisabledFields)
{
	struct IgnoredCase {
		int kind;
		bool enabled;
	};
	const IgnoredCase cases[] = {
		{FIELD_TEXT, true}, {FIELD_NODIGITS, true}, {FIELD_INT, false}, {FIELD_FLOAT, false},
	};
	for (const IgnoredCase& c : cases) {
		QE_TextControl* control = Add("5", c.kind);
		// The text kinds start with a step of 0. Giving every field a real one shows that the kind
		// or the disabled state stops the wheel, not an empty step.
		control->SetWheelInc(2.0f);
		control->Enable(c.enabled);
		fRoot->fReceived.clear();
		control->MouseWheel(1.0f, 5, 5, 0, fEvent);
		EXPECT_STREQ("5", control->Value()) << "kind " << c.kind;
		EXPECT_TRUE(fRoot->fReceived.empty()) << "kind " << c.kind;
		Discard(control);
	}
}

TEST_F(TextControl, WheelStepCanBeChanged)
{
	QE_TextControl* control = Add("1", FIELD_INT);
	control->SetWheelInc(5.0f);
	control->MouseWheel(1.0f, 5, 5, 0, fEvent);
	EXPECT_STREQ("6", control->Value());
	control->SetWheelInc(0.5f);	// half a step upward rounds up
	control->MouseWheel(1.0f, 5, 5, 0, fEvent);
	EXPECT_STREQ("7", control->Value());
	// Rounding alone would turn 7 - 0.5 = 6.5 back into 7, and the field could never be stepped
	// down.
	control->MouseWheel(-1.0f, 5, 5, 0, fEvent);	// and any step downward moves by one
	EXPECT_STREQ("6", control->Value());
}

TEST_F(TextControl, RightDragStepsEveryEightPixels)
{
	QE_TextControl* control = Add("0", FIELD_INT, 100, 10, 10);
	Press(50, 15, MOUSE_RIGHT);
	fRoot->fReceived.clear();
	std::vector<std::string> values;
	// Distance is counted from the last step, not from one move to the next: 53 and 56 are only 3
	// and 6 pixels from the press at 50, and 59 is 9, so it steps. Counting starts again at 59,
	// and the next step comes at 68.
	for (int x = 53; x <= 68; x += 3) {	// moves of 3 pixels
		Move(x, 15);
		values.push_back(control->Value());
	}
	EXPECT_EQ((std::vector<std::string>{"0", "0", "1", "1", "1", "2"}), values);
	EXPECT_EQ(2, Count(kMessage));

	// Twenty pixels make two steps, and the 4 left over are dropped because counting starts again
	// at 88. That is why 95 does nothing and 96 is the next step; with the 4 carried over, 95
	// would already have stepped.
	Move(88, 15);	// 20 pixels past the last step at 68
	EXPECT_STREQ("4", control->Value());
	Move(95, 15);
	EXPECT_STREQ("4", control->Value());
	Move(96, 15);
	EXPECT_STREQ("5", control->Value());
	Move(80, 15);	// back to the left: two notches down
	EXPECT_STREQ("3", control->Value());
	// Three messages more for the moves to 88, 96 and 80: a move sends one however many steps it
	// makes.
	EXPECT_EQ(5, Count(kMessage));
	Release(80, 15, MOUSE_RIGHT);
	Move(120, 15);
	EXPECT_STREQ("3", control->Value());
}

TEST_F(TextControl, RightDragUsesModifiersAsTheWheelDoes)
{
	QE_TextControl* control = Add("1", FIELD_FLOAT, 100, 10, 10);
	Press(20, 15, MOUSE_RIGHT);
	// Eight pixels are one step, doubled by Shift to 0.5. The modifiers come from the move, as the
	// press had none.
	Move(28, 15, MOD_SHIFT);
	EXPECT_STREQ("1.50", control->Value());
}

// Mouse

TEST_F(TextControl, PressPutsTheCaretAtTheNearestBoundary)
{
	QE_TextControl* control = Add("abcd", FIELD_TEXT, 100, 10, 10);
	int left = 10 + WidgetCornerRadius();	// text area, layer coordinates
	int wa = Width("a");
	int wb = Width("b");
	struct HitCase {
		int x;
		int caret;
	};
	// A press at the outer edge, left of the text, gives 0, and one beyond the last letter gives
	// the end of the text.
	const HitCase cases[] = {
		{10, 0},
		{left + wa / 2, 0},			// on the middle of "a": not past it
		{left + wa / 2 + 1, 1},
		{left + wa + wb / 2 + 1, 2},
		{left + Width("abcd") - 1, 4},
		{105, 4},
	};
	for (const HitCase& c : cases) {
		Press(c.x, 15);
		EXPECT_EQ(c.caret, control->Caret()) << "x " << c.x;
		EXPECT_EQ(c.caret, control->Anchor()) << "x " << c.x;
		// Without the release, the next press would arrive in the middle of a drag.
		Release(c.x, 15);
	}
}

TEST_F(TextControl, LeftDragSelectsFromThePress)
{
	QE_TextControl* control = Add("abcd", FIELD_TEXT, 100, 10, 10);
	int left = 10 + WidgetCornerRadius();
	// One pixel past "a" is still before the middle of "b", so the press falls on 1, which stays
	// the anchor for the whole drag. Moving back past it turns the selection around, with the
	// caret at 0.
	Press(left + Width("a") + 1, 15);
	Move(left + Width("abc") + 1, 15);
	EXPECT_EQ(1, control->Anchor());
	EXPECT_EQ(3, control->Caret());
	Move(11, 15);
	EXPECT_EQ(1, control->Anchor());
	EXPECT_EQ(0, control->Caret());
	Release(11, 15);
	Move(left + Width("abcd"), 15);		// hovering changes nothing
	EXPECT_EQ(0, control->Caret());
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(TextControl, DisabledControlIgnoresPressesAndDrags)
{
	QE_TextControl* control = Add("12", FIELD_INT, 100, 10, 10);
	control->Enable(false);
	Press(12, 15, MOUSE_RIGHT);
	// On an enabled field these 48 pixels would be six steps and raise the value to 18.
	Move(60, 15);
	EXPECT_EQ(2, control->Caret());
	EXPECT_STREQ("12", control->Value());
	EXPECT_FALSE(control->IsFocused());
}

// Focus

TEST_F(TextControl, TabSelectsAllButAClickPlacesTheCaret)
{
	QE_TextControl* first = Add("first", FIELD_TEXT, 100, 10, 10, kMessage);
	QE_TextControl* second = Add("second", FIELD_TEXT, 100, 10, 40, kOtherMessage);
	// Removes the initial selection, so the one found after Tab must come from gaining the focus.
	first->KeyDown(KEY_HOME, 0);
	fLayer->KeyDown(KEY_TAB, 0);
	ASSERT_TRUE(first->IsFocused());
	EXPECT_EQ(0, first->Anchor());
	EXPECT_EQ(5, first->Caret());
	EXPECT_EQ(first, gFocusedTextControl);
	EXPECT_TRUE(fRoot->fReceived.empty());

	// Gaining the focus by a click must not select everything, or the caret position just chosen
	// by the press would be lost.
	Press(12, 45);
	Release(12, 45);
	ASSERT_TRUE(second->IsFocused());
	EXPECT_EQ(0, second->Caret());
	EXPECT_EQ(0, second->Anchor());
	EXPECT_EQ(second, gFocusedTextControl);
	// The first committed its value by losing the focus.
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
}

TEST_F(TextControl, LosingTheFocusClearsThePointerAndCommits)
{
	QE_TextControl* control = Add("5", FIELD_INT);
	control->SetFocus(true);
	ASSERT_EQ(control, gFocusedTextControl);
	// The check for a running blink is made only if the host gave the window a real handle.
	if (fWindow->Handle() != nullptr) {
		EXPECT_TRUE(control->IsAnimating());
	}
	control->SetFocus(false);
	EXPECT_EQ(nullptr, gFocusedTextControl);
	EXPECT_FALSE(control->IsAnimating());
	// The message goes out on losing the focus even though the value was never edited, so a
	// receiver has to cope with an unchanged value.
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
	EXPECT_EQ(0, control->Anchor());
	EXPECT_EQ(1, control->Caret());
}

TEST_F(TextControl, LosingTheFocusLeavesAnotherFieldsPointer)
{
	QE_TextControl* control = Add("a");
	QE_TextControl* other = Add("b", FIELD_TEXT, 100, 10, 40);
	control->SetFocus(true);
	gFocusedTextControl = other;	// as if the other one had taken it meanwhile
	// A field may clear the pointer only while it still names that field; clearing it unchecked
	// would wipe out the other field's entry.
	control->SetFocus(false);
	EXPECT_EQ(other, gFocusedTextControl);
}

TEST_F(TextControl, DisablingAFocusedFieldCommitsOnce)
{
	QE_TextControl* control = Add("5", FIELD_INT);
	control->SetFocus(true);
	// Disabling takes the focus away, and the message comes from that loss, so there must be
	// exactly one. From then on the field refuses the focus.
	control->Enable(false);
	EXPECT_FALSE(control->IsFocused());
	EXPECT_EQ(nullptr, gFocusedTextControl);
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
	control->SetFocus(true);
	EXPECT_FALSE(control->IsFocused());
	EXPECT_EQ(nullptr, gFocusedTextControl);
}

TEST_F(TextControl, DestroyingTheFocusedFieldClearsThePointer)
{
	QE_TextControl* other = Add("b");
	other->SetFocus(true);
	{
		// Destroying a field that never had the focus must leave the pointer on the one that does.
		QE_TextControl unfocused(0, "a", kMessage, FIELD_TEXT, 0);
	}
	EXPECT_EQ(other, gFocusedTextControl);

	// A field outside any layer, told it has the focus, then destroyed with it.
	QE_TextControl* loose = new QE_TextControl(0, "c", kMessage, FIELD_TEXT, 0);
	// Without a layer nothing can hand out the focus, so the notification is called directly. The
	// destructor then has to clear the pointer, or it would refer to freed memory.
	loose->FocusChanged(true);
	ASSERT_EQ(loose, gFocusedTextControl);
	delete loose;
	EXPECT_EQ(nullptr, gFocusedTextControl);
}

TEST_F(TextControl, RemovingTheFocusedFieldFromTheTreeClearsThePointer)
{
	QE_TextControl* control = Add("a");
	control->SetFocus(true);
	// The message still arrives at the root, so the focus has to end before the field is cut off
	// from it.
	fRoot->RemoveChild(control);
	EXPECT_EQ(nullptr, gFocusedTextControl);
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
	delete control;
}

// Caret blink and drawing

TEST_F(TextControl, CaretBlinksTwelveFramesOnEightOff)
{
	QE_TextControl* control = Add("ab");
	control->SetFocus(true);
	control->KeyDown(KEY_END, 0);
	EXPECT_EQ(0, control->BlinkCounter());
	// The counter runs from 0 to 19: the caret shows for 0 to 11, hides for 12 to 19 and starts
	// over at 20.
	Tick(control, 11);
	EXPECT_EQ(11, control->BlinkCounter());
	EXPECT_TRUE(control->CaretShown());
	Tick(control, 1);
	EXPECT_FALSE(control->CaretShown());
	Tick(control, 7);
	EXPECT_EQ(19, control->BlinkCounter());
	Tick(control, 1);
	EXPECT_EQ(0, control->BlinkCounter());
	// Moves the counter off 0, so that the restart by the key can be seen.
	Tick(control, 5);
	control->KeyDown(KEY_LEFT, 0);	// caret keys restart the blink
	EXPECT_EQ(0, control->BlinkCounter());
}

TEST_F(TextControl, CaretIsDrawnOnlyInItsVisiblePhase)
{
	QE_TextControl* control = Add("ab", FIELD_TEXT, 100, 10, 10);
	control->SetFocus(true);
	control->KeyDown(KEY_END, 0);
	int caretX = 10 + WidgetCornerRadius() + Width("ab");
	uint32_t text = ColorTo32(Text);
	// The caret is drawn in the text colour and covers two columns, starting right where the text
	// ends.
	EXPECT_EQ(text, Pixel(caretX, 14));
	EXPECT_EQ(text, Pixel(caretX + 1, 14));
	Tick(control, 12);
	EXPECT_NE(text, Pixel(caretX, 14));
	EXPECT_NE(text, Pixel(caretX + 1, 14));
	control->SetFocus(false);
	// Eight more ticks would complete the cycle and show the caret again, so its absence is due to
	// the lost focus and not to the hidden phase.
	Tick(control, 8);
	control->Redraw(false);
	EXPECT_NE(text, Pixel(caretX, 14));
}

TEST_F(TextControl, BackgroundAndSelectionColours)
{
	QE_TextControl* control = Add("mmmm", FIELD_TEXT, 100, 10, 10);
	int height = control->Size().y;
	int blank = 10 + 80;	// right of the text
	int middle = 10 + height / 2;
	EXPECT_EQ(ColorTo32(TextBackground), Pixel(blank, middle));
	EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(50, 11));	// top edge, one pixel in

	control->SetFocus(true);	// selects all
	int inside = 10 + WidgetCornerRadius() + 1;
	EXPECT_EQ(ColorTo32(TextHighlight), Pixel(inside, 10 + 3));
	// The highlight ends with the text; the space to the right of it keeps the normal background.
	EXPECT_EQ(ColorTo32(TextBackground), Pixel(blank, middle));

	control->SetFocus(false);
	control->Enable(false);
	EXPECT_EQ(ColorTo32(DisabledTextBackground), Pixel(blank, middle));
	EXPECT_NE(ColorTo32(WidgetOutline), Pixel(50, 11));
}

TEST_F(TextControl, LongTextScrollsToKeepTheCaretInside)
{
	const char* longText = "the quick brown fox jumps over the lazy dog";
	QE_TextControl* control = Add("", FIELD_TEXT, 80, 10, 10);
	control->SetValue(longText);
	int radius = WidgetCornerRadius();
	int left = radius;					// text area, view coordinates
	int right = control->Size().x - 1 - radius;
	// The rest means something only if the text is wider than the field, so the test stops here
	// otherwise.
	ASSERT_GT(Width(longText), right - left);
	// Without the focus the field shows the start of its text, although SetValue has put the caret
	// at the end.
	EXPECT_EQ(0, control->ScrollOffset());

	control->SetFocus(true);
	control->KeyDown(KEY_END, 0);
	int caretX = left + Width(longText) - control->ScrollOffset();
	// Scrolling goes just far enough to leave the caret 8 pixels inside the right edge.
	EXPECT_EQ(right - 8, caretX);

	control->KeyDown(KEY_HOME, 0);
	EXPECT_EQ(0, control->ScrollOffset());

	// Walking right from the start moves nothing until the caret nears the edge.
	int steps = 0;
	// The limit of 40 steps ends the loop if scrolling never starts; the position check below then
	// fails instead of the test hanging.
	while (control->ScrollOffset() == 0 && steps < 40) {
		control->KeyDown(KEY_RIGHT, 0);
		steps++;
	}
	int shown = left + Width(std::string(longText, size_t(control->Caret())).c_str())
		- control->ScrollOffset();
	EXPECT_EQ(right - 8, shown);

	// A click at the middle of the field lands on the character shown there.
	int offset = control->ScrollOffset();
	Press(10 + 40, 15);
	Release(10 + 40, 15);
	int caret = control->Caret();
	int before = left + Width(std::string(longText, size_t(caret)).c_str()) - offset;
	// The caret goes to the boundary nearest the press at 40, about half a letter away at worst,
	// so the width of an "m" on each side leaves room enough.
	EXPECT_LE(before, 40 + Width("m"));
	EXPECT_GE(before, 40 - Width("m"));

	control->SetFocus(false);
	EXPECT_EQ(0, control->ScrollOffset());
}

TEST_F(TextControl, ShortTextNeverScrolls)
{
	QE_TextControl* control = Add("ab", FIELD_TEXT, 100, 10, 10);
	control->SetFocus(true);
	control->KeyDown(KEY_END, 0);
	EXPECT_EQ(0, control->ScrollOffset());
	control->KeyDown(KEY_HOME, 0);
	EXPECT_EQ(0, control->ScrollOffset());
}

}	// namespace

}  // namespace qe_textcontrol_test
