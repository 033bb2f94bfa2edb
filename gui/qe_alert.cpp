/*
 * Asks the user a question in a modal window and answers with the index of the chosen button.
 * ShowAlert first tries an installed answerer, then gives up with 0 if nobody can be asked, and
 * only then builds the window and runs its loop. Mouse, keyboard and close box all end in one of
 * the ALERT_BUTTON messages, which QE_AlertWnd::MessageReceived turns into the loop's result. The
 * answerer and the unattended flag are shared by the whole program.
 */
#include "gui/qe_alert.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <string>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_message.h"
#include "core/qe_system.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_keys.h"
#include "gui/qe_layoutview.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_imagewidget.h"
#include "gui/widgets/qe_statictext.h"
#include "platform/host_threadcheck.h"

// How long a button pressed from the keyboard shows itself pressed.
static const int kPressMilliseconds = 200;
static const int kSpacing = 8;
static const int kMinimumButtonWidth = 48;
static const int kButtonWidthExtra = 32;

static int
LetterOf(const char* label)
{
	// The cast matters because tolower is undefined for negative values, which a plain char may
	// hold beyond ASCII. An empty label gives 0, which KeyDown never matches.
	return std::tolower(static_cast<unsigned char>(label[0]));
}

// The width every button of an alert gets: the widest label in the bold font
// and some room, at least the minimum.
static int
ButtonWidth(const char* const labels[3])
{
	int widest = 0;
	for (int i = 0; i < 3; i++) {
		if (labels[i] != nullptr && gBoldFont != nullptr)
			widest = std::max(widest, gBoldFont->StringWidth(labels[i]));
	}
	// A widest label of 100 gives 132. Without a bold font or labels, widest stays 0 and the
	// minimum of 48 applies.
	return std::max(kMinimumButtonWidth, widest + kButtonWidthExtra);
}

static QE_AlertAnswerer sAnswerer = nullptr;

QE_AlertAnswerer
SetAlertAnswerer(QE_AlertAnswerer answerer)
{
	QE_AlertAnswerer previous = sAnswerer;
	sAnswerer = answerer;
	return previous;
}

// Atomic because CanAskUser may be called from a render worker while another thread sets it.
static std::atomic<bool> sUnattended{false};

bool
SetUnattended(bool unattended)
{
	return sUnattended.exchange(unattended);
}

bool
IsUnattended()
{
	return sUnattended.load();
}

bool
CanAskUser()
{
	return !IsUnattended() && HostOnWindowThread();
}

void
NoteUnaskedQuestion(const char* question, const char* answer)
{
	std::string line("not asked, nobody can answer: ");
	line += question != nullptr ? question : "";
	line += " Answer taken: ";
	line += answer != nullptr ? answer : "none";
	NoteOnScriptConsole(line.c_str());
}

int
ShowAlert(QE_Wnd* owner, int kind, const char* line1, const char* line2, const char* line3,
	const char* button1, const char* button2, const char* button3)
{
	// Tested before CanAskUser, so an answerer also decides in unattended runs and off the window
	// thread.
	if (sAnswerer != nullptr)
		return sAnswerer(owner, kind, line1, line2, line3, button1, button2, button3);
	if (!CanAskUser()) {
		NoteUnaskedQuestion(line1 != nullptr ? line1 : line2, button1);
		return 0;
	}
	QE_App* app = Application();
	const char* title = app != nullptr ? app->Name().CStr() : "";
	QE_AlertWnd* window = new QE_AlertWnd(title, QE_Rect(64, 64, 128, 128), false,
		WND_DIALOG, owner);
	QE_AlertLayer* layer = new QE_AlertLayer(kind, line1, line2, line3, button1, button2,
		button3);
	// The order counts: the layout gives the layer its frame, the window takes its size from that
	// frame, and centring needs the final size. The rectangle passed to the constructor only
	// serves until then.
	layer->Layout();
	window->ResizeTo(layer->Frame().Width(), layer->Frame().Height());
	window->AddLayer(layer);
	window->CenterOnScreen();
	Beep(1);
	// The loop's end destroys the window and the layer with it.
	return window->RunModal();
}

QE_AlertWnd::QE_AlertWnd(const char* title, const QE_Rect& clientRect, bool resizable,
	int type, QE_Wnd* owner)
	:
	QE_Wnd(title, clientRect, resizable, type, owner)
{
}

void
QE_AlertWnd::MessageReceived(const QE_Message& message)
{
	switch (message.fWhat) {
		case ALERT_BUTTON_1:
			EndModal(0, true);
			break;
		case ALERT_BUTTON_2:
			EndModal(1, true);
			break;
		case ALERT_BUTTON_3:
			EndModal(2, true);
			break;
		default:
			QE_Wnd::MessageReceived(message);
			break;
	}
}

void
QE_AlertWnd::Closed()
{
	// While the modal loop runs, closing must yield an answer, so it is turned into a button
	// message below. Outside the loop, or once it has been told to end, the base class closes the
	// window as usual.
	if (!IsModal() || !ModalContinues()) {
		QE_Wnd::Closed();
		return;
	}
	// ShowAlert adds the alert layer first, so it is found at index 0. With no such layer there,
	// the answer falls back to the first button.
	const QE_AlertLayer* layer = dynamic_cast<const QE_AlertLayer*>(LayerAt(0));
	MessageReceived(QE_Message(layer != nullptr ? layer->EscapeMessage() : ALERT_BUTTON_1));
}

QE_AlertLayer::QE_AlertLayer(int kind, const char* line1, const char* line2,
	const char* line3, const char* button1, const char* button2, const char* button3)
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM),
	fKind(kind)
{
	const int plain = FOLLOW_LEFT | FOLLOW_TOP;
	const char* lines[3] = {line1, line2, line3};
	const char* labels[3] = {button1, button2, button3};
	QE_LayoutView* root = new QE_LayoutView(1, kSpacing, kSpacing, kSpacing, plain);
	int buttonWidth = ButtonWidth(labels);

	for (int i = 0; i < 3; i++) {
		if (labels[i] != nullptr)
			fLetters[i] = LetterOf(labels[i]);
	}
	// A letter shared by two buttons would be ambiguous: then none works.
	bool shared = (fLetters[1] != -1 && fLetters[1] == fLetters[0])
		|| (fLetters[2] != -1 && (fLetters[2] == fLetters[0] || fLetters[2] == fLetters[1]));
	// All three are cleared, not just the pair: with "Save", "Skip" and "Cancel", the letter c
	// stops working as well.
	if (shared)
		fLetters[0] = fLetters[1] = fLetters[2] = -1;

	// An empty nested layout would still take its spacing and a size of
	// -1 x -1, so a row or column without anything to show is left out.
	const QE_BitmapInfo* icon = AlertIcon(kind);
	bool anyLine = line1 != nullptr || line2 != nullptr || line3 != nullptr;
	bool anyButton = button1 != nullptr || button2 != nullptr || button3 != nullptr;
	if (icon != nullptr || anyLine) {
		// Each push opens a nested layout that takes the children added until its Pop, so the
		// column of lines lies inside the row that holds the icon. Pushes and pops must stay
		// paired under the same conditions.
		root->PushH(ALIGN_LEFT, kSpacing, 0, 0, plain);
		if (icon != nullptr)
			root->AddChild(new QE_ImageWidget(icon, nullptr, plain), ALIGN_CENTER, 0);
		if (anyLine) {
			root->PushV(ALIGN_CENTER, 0, 0, 0, plain);
			for (const char* line : lines) {
				if (line != nullptr)
					root->AddChild(new QE_StaticText(line, TEXT_ALIGN_LEFT, plain), ALIGN_LEFT, 0);
			}
			root->Pop();
		}
		root->Pop();
	}

	if (anyButton) {
		root->PushH(ALIGN_RIGHT, kSpacing, 0, 0, plain);
		bool first = true;
		for (int i = 0; i < 3; i++) {
			if (labels[i] == nullptr)
				continue;
			// Slots 0, 1 and 2 give -1, -2 and -3, matching the enum. The number follows the slot,
			// so leaving out a middle label does not change what the third button answers.
			int message = ALERT_BUTTON_1 - i;
			fButtons[i] = new QE_Button(labels[i], message, buttonWidth, first, plain);
			root->AddChild(fButtons[i], ALIGN_TOP, 0);
			// Overwritten by each button present, so the last one remains: -2 when only the first
			// two have labels.
			fEscapeMessage = message;
			first = false;
		}
		root->Pop();
	}
	if (root->CountChildren() == 0)
		root->AddPadding(1);	// an empty layout would ask for -1 x -1
	AddView(root);
}

QE_Button*
QE_AlertLayer::ButtonAt(int index) const
{
	return index >= 0 && index < 3 ? fButtons[index] : nullptr;
}

int
QE_AlertLayer::LetterAt(int index) const
{
	return index >= 0 && index < 3 ? fLetters[index] : -1;
}

void
QE_AlertLayer::KeyDown(int key, int modifiers)
{
	QE_Layer::KeyDown(key, modifiers);
	if (key == KEY_RETURN) {
		// Without a first button the message is sent directly, so Return still answers 0.
		if (fButtons[0] != nullptr)
			PressButton(fButtons[0]);
		else
			Dispatch(ALERT_BUTTON_1);
		return;
	}
	if (key == KEY_ESCAPE) {
		for (int i = 2; i >= 0; i--) {
			if (fButtons[i] != nullptr) {
				PressButton(fButtons[i]);
				return;
			}
		}
		// Reached only when there are no buttons, where fEscapeMessage still has its initial
		// ALERT_BUTTON_1.
		Dispatch(fEscapeMessage);
		return;
	}
	if (key <= 0 || key > 255)
		return;	// other key codes, and characters no label can start with
	// With Ctrl or Alt the letter is a shortcut meant for the window behind:
	// it must not answer the question.
	if ((modifiers & (MOD_CTRL | MOD_ALT)) != 0)
		return;
	// Both sides are lower case, so Shift and Caps Lock make no difference. The range check above
	// keeps key within what tolower accepts.
	int letter = std::tolower(key);
	for (int i = 0; i < 3; i++) {
		if (fLetters[i] != -1 && fLetters[i] == letter && fButtons[i] != nullptr) {
			PressButton(fButtons[i]);
			return;
		}
	}
}

void
QE_AlertLayer::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr) {
		QE_Rect bounds = Bounds();
		// The background goes first, since painting it after QE_Layer::Draw would cover the
		// contents.
		graphics->FillGradientRect(bounds.left, bounds.top, bounds.right, bounds.bottom, 0,
			true, AlertGradient1, AlertGradient2);
	}
	QE_Layer::Draw();
}

void
QE_AlertLayer::PressButton(QE_Button* button)
{
	QE_Message none;
	// The key press takes the same route as a mouse click at a point just inside the button, so
	// the button itself sends its message. The pause between down and up keeps the pressed look
	// visible.
	button->RouteMouseDown(1, 1, MOUSE_LEFT, 0, none);
	Snooze(kPressMilliseconds);
	button->RouteMouseUp(1, 1, MOUSE_LEFT, 0, none);
}
