// gui/qe_alert.h: ShowAlert, the toolkit's modal message box: an icon for the
// kind of message, up to three lines of text and up to three buttons, in a
// small window titled with the application's name. QE_AlertLayer holds the
// contents and the keyboard shortcuts, QE_AlertWnd turns the buttons'
// messages into the index of the chosen button.
#pragma once

#include "gui/qe_alerticons.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"

class QE_Button;

// The messages of the first, second and third button.
enum {
	ALERT_BUTTON_1 = -1,
	ALERT_BUTTON_2 = -2,
	ALERT_BUTTON_3 = -3
};

// Every text may be null (left out); the labels are localised already.
// Answers 0, 1 or 2, the button chosen. Beeps with the warning sound. When
// nobody can answer (CanAskUser), nothing is shown: the answer is 0, the
// button Return would press, at once, and the script console notes the
// question and that answer.
int ShowAlert(QE_Wnd* owner, int kind, const char* line1, const char* line2,
	const char* line3, const char* button1, const char* button2, const char* button3);

// A stand-in that answers alerts in place of the box, for tests that drive
// code asking a question: it gets what ShowAlert got and answers the button
// index. Installing returns the previous one; null restores the box.
typedef int (*QE_AlertAnswerer)(QE_Wnd* owner, int kind, const char* line1, const char* line2,
	const char* line3, const char* button1, const char* button2, const char* button3);
QE_AlertAnswerer SetAlertAnswerer(QE_AlertAnswerer answerer);

// A run with nobody at the screen, such as a command-line render: questions
// are not shown however the video system started. Returns the previous setting.
bool SetUnattended(bool unattended);
bool IsUnattended();
// Whether a question can be put to the user now: not in an unattended run,
// and not on a thread other than the window thread (a render worker), whose
// modal loop nobody could reach. Any thread.
bool CanAskUser();
// The console's line for a question that was not shown, with the answer taken.
void NoteUnaskedQuestion(const char* question, const char* answer);

class QE_AlertWnd : public QE_Wnd {
public:
	QE_AlertWnd(const char* title, const QE_Rect& clientRect, bool resizable, int type,
		QE_Wnd* owner);

	// The buttons' messages end the modal loop with 0, 1 or 2.
	void MessageReceived(const QE_Message& message) override;
	// The close box answers as Escape does: the last button.
	void Closed() override;
};

class QE_AlertLayer : public QE_Layer {
public:
	QE_AlertLayer(int kind, const char* line1, const char* line2, const char* line3,
		const char* button1, const char* button2, const char* button3);

	// Return presses the first button, Escape the last one, and a letter
	// typed without Ctrl or Alt the button whose label starts with it, unless
	// two labels share a letter.
	void KeyDown(int key, int modifiers) override;
	void Draw() override;

	int Kind() const { return fKind; }
	int EscapeMessage() const { return fEscapeMessage; }
	QE_Button* ButtonAt(int index) const;	// 0..2; null when absent
	int LetterAt(int index) const;			// 0..2; -1 when none

private:
	void PressButton(QE_Button* button);

	int fKind;
	int fEscapeMessage = ALERT_BUTTON_1;	// the last button's; -1 without buttons
	QE_Button* fButtons[3] = {};			// not owned: views of the layer
	int fLetters[3] = {-1, -1, -1};			// lower-case first characters
};
