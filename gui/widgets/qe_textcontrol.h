// gui/widgets/qe_textcontrol.h: QE_TextControl, the one-line edit field. It
// edits text, or a number when given a numeric kind: typed characters are
// filtered by kind, numbers step with the wheel or a horizontal right-button
// drag, and the text reads back as clamped integers or floats. It animates
// only to blink its caret while it holds the keyboard focus.
#pragma once

#include "core/qe_point.h"
#include "core/qe_rect.h"
#include "core/qe_string.h"
#include "gui/widgets/qe_animatedwidget.h"

// Field kinds; the values are shared with the scripting constants.
enum {
	FIELD_TEXT = 0,		// any character but the controls
	FIELD_INT = 1,		// digits and "-"
	FIELD_FLOAT = 2,	// digits, "." and "-"
	FIELD_UINT = 3,		// digits only
	FIELD_UFLOAT = 4,	// digits and "."
	FIELD_NODIGITS = 5	// any character but the controls and digits
};

// Typed numbers are read back within these bounds.
const long kTextControlMaxValue = 1000000;
const long kTextControlMinValue = -1000000;

class QE_TextControl : public QE_AnimatedWidget {
public:
	// width 0 or less fits the text; the caret starts at the end of the text.
	QE_TextControl(int width, const char* text, int message, int kind, int followFlags);
	// Clears gFocusedTextControl when it is this control.
	~QE_TextControl() override;

	// Any button puts the caret at the pointer; disabled controls ignore it.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	// A left drag selects; a right drag steps the number every 8 pixels.
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	// Steps numeric kinds and always sends the message.
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void KeyDown(int key, int modifiers) override;
	bool AcceptsFocus() override;
	// Either way the whole text gets selected; losing the focus sends the
	// message, which is how a field commits its value.
	void FocusChanged(bool focused) override;
	void DrawContent(QE_Graphics& graphics) override;
	// Advances the caret blink.
	void DrawFrame(QE_Graphics* graphics, int frameNumber, float seconds,
		float measuredRate) override;

	// None of the setters sends the message.
	void SetValue(const char* text);	// caret and anchor at the end
	void SetValue(long value);
	void SetValue(int value) { SetValue(static_cast<long>(value)); }
	// Whole numbers without decimals; integer kinds round half away from zero.
	void SetValue(double value);
	void SetValue(float value) { SetValue(static_cast<double>(value)); }
	// The control's own buffer, valid until the next change.
	const char* Value() const { return fText.CStr(); }
	// The leading number of the text, within kTextControlMinValue..MaxValue;
	// 0 for an empty or non-numeric text. Neither looks at the kind.
	long IntValue() const;
	float FloatValue() const;
	void SetWheelInc(float step) { fWheelStep = step; }
	float WheelInc() const { return fWheelStep; }
	// When set, the message is also sent after every key press.
	void SetConstantMessages(bool constant) { fConstantMessages = constant; }
	void SelectAll();

	int Kind() const { return fKind; }
	int Message() const { return fMessage; }
	int Caret() const { return fCaret; }
	int Anchor() const { return fAnchor; }
	int ScrollOffset() const { return fScrollOffset; }
	int BlinkCounter() const { return fBlink; }
	bool CaretShown() const;	// in the first 12 frames of every 20
	// The character boundary nearest x (view coordinates), 0..length.
	int HitTest(int x) const;
	// True when the kind takes the typed character c.
	static bool KindAccepts(int kind, int c);

private:
	int Length() const { return fText.Length(); }
	int NextBoundary(int index) const;		// of the characters of fText
	int PreviousBoundary(int index) const;
	void ClampCaret();
	void ReplaceSelection();		// removes the selected characters
	void InsertAt(const char* text);	// at the caret, which moves past it
	void CopySelection();
	void DeleteBackOrForward(bool forward);
	void SetSteppedValue(double value);	// the kind's rounding and lower bound
	void SendOwnMessage();			// up the view chain
	void UpdateScroll(int left, int right);	// the text area's edges
	void DrawFocusedText(QE_Graphics& graphics, const QE_Rect& area, int penY);

	int fBlink = 0;			// 0..19, one per frame; caret shown below 12
	int fScrollOffset = 0;	// pixels the text is shifted left; never negative
	int fCaret = 0;			// byte offset, the selection's moving end
	int fAnchor = 0;		// the selection's fixed end; both at a character's start
	QE_Point fLastPointer;	// the last press or right-drag step
	int fKind;
	float fWheelStep;		// value change per wheel notch
	int fMessage;
	bool fConstantMessages = false;
	QE_String fText;		// UTF-8
};
