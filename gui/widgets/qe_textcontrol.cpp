/*
 * Edits one line of UTF-8 text with a caret and a selection, and steps it as a number for the
 * numeric kinds. Caret and anchor are byte offsets into the text; the selection is the span
 * between them, empty when they are equal. Keys and mouse move these two or change the text, then
 * ask for a redraw. Gaining focus selects everything and starts the caret's blinking; losing it
 * stops the blinking and dispatches the control's message. Focused drawing derives the scroll
 * offset from the caret, and hit testing uses that same offset to turn a pointer position back
 * into a text offset.
 */
#include "gui/widgets/qe_textcontrol.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/qe_clocalescope.h"
#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_rect.h"
#include "core/qe_system.h"
#include "core/qe_utf8.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_focus.h"
#include "gui/qe_startup.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_widgetmetrics.h"

static const float kFrameRate = 20.0f;	// caret blink animation
static const int kBlinkFrames = 20;		// one blink period
static const int kCaretShownFrames = 12;	// at its start
static const int kScrollMargin = 8;		// the caret keeps this far from either edge
static const int kDragStep = 8;			// right-drag pixels per wheel notch
static const int kSizePadding = 16;		// beside the text when fitting it
static const int kFirstSign = 160;	// no-break space, after the C1 controls

// The range test relies on FIELD_TEXT being the lowest kind and FIELD_NODIGITS the highest; the
// constructor turns a kind outside them into plain text.
static bool
IsKnownKind(int kind)
{
	return kind >= FIELD_TEXT && kind <= FIELD_NODIGITS;
}

static bool
IsIntegerKind(int kind)
{
	return kind == FIELD_INT || kind == FIELD_UINT;
}

static float
DefaultWheelStep(int kind)
{
	switch (kind) {
		case FIELD_INT:
		case FIELD_UINT:
			return 1.0f;
		case FIELD_FLOAT:
		case FIELD_UFLOAT:
			return 0.25f;
		default:
			return 0.0f;
	}
}

// Halves go away from zero. Values beyond the range of long saturate and NaN
// gives 0, so that no input can make the conversion undefined.
static long
RoundHalfAway(double value)
{
	if (std::isnan(value))
		return 0;
	double shifted = value > 0.0 ? value + 0.5 : value - 0.5;
	// Where long has 64 bits, LONG_MAX becomes 2^63 as a double, one more than long can hold, so
	// equality has to saturate too.
	if (shifted >= double(LONG_MAX))
		return LONG_MAX;
	if (shifted <= double(LONG_MIN))
		return LONG_MIN;
	return long(shifted);
}

// NaN fails both comparisons and comes back unchanged, so FloatValue sorts it out before calling
// this.
static double
ClampToFieldRange(double value)
{
	if (value > double(kTextControlMaxValue))
		return double(kTextControlMaxValue);
	if (value < double(kTextControlMinValue))
		return double(kTextControlMinValue);
	return value;
}

QE_TextControl::QE_TextControl(int width, const char* text, int message, int kind,
	int followFlags)
	:
	QE_AnimatedWidget(kFrameRate, false, false, true, followFlags),
	// An unknown kind would filter nothing and step nothing: it is plain text.
	fKind(IsKnownKind(kind) ? kind : FIELD_TEXT),
	fMessage(message),
	fText(text)
{
	fWheelStep = DefaultWheelStep(fKind);
	fCaret = Length();
	SetCursor(gTextCursor);
	int fitted = TextWidth(fText.CStr()) + kSizePadding;
	// The given width is a minimum: 80 with a text 100 pixels wide gives 116.
	ResizeTo(width > fitted ? width : fitted, WidgetLineHeight());
}

QE_TextControl::~QE_TextControl()
{
	// The layer's key routing reads the pointer; it must never outlive us.
	if (gFocusedTextControl == this)
		gFocusedTextControl = nullptr;
}

// The printable ASCII codes and every character from the no-break space on,
// stored in UTF-8; the C0 and C1 controls are no text.
static bool
IsTypedCharacter(int c)
{
	char encoded[QE_Utf8::kMaxBytes];
	return (c >= 32 && c <= 127) || (c >= kFirstSign && QE_Utf8::Encode(c, encoded) > 0);
}

// Judges one character without its place in the text, so "1-2" can be typed into a FIELD_INT;
// IntValue then reads the 1 and stops at the minus sign.
bool
QE_TextControl::KindAccepts(int kind, int c)
{
	if (!IsTypedCharacter(c))
		return false;
	bool digit = c >= '0' && c <= '9';
	switch (kind) {
		case FIELD_INT:
			return digit || c == '-';
		case FIELD_FLOAT:
			return digit || c == '.' || c == '-';
		case FIELD_UINT:
			return digit;
		case FIELD_UFLOAT:
			return digit || c == '.';
		case FIELD_NODIGITS:
			return !digit;
		default:
			return true;
	}
}

// Text

void
QE_TextControl::SetValue(const char* text)
{
	// Setting the text from the program drops the selection and puts the caret at the end, but
	// dispatches no message.
	fText.Set(text);
	fCaret = Length();
	fAnchor = fCaret;
	Redraw(true);
}

void
QE_TextControl::SetValue(long value)
{
	char buffer[32];
	snprintf(buffer, sizeof(buffer), "%ld", value);
	SetValue(buffer);
}

void
QE_TextControl::SetValue(double value)
{
	long rounded = RoundHalfAway(value);
	if (IsIntegerKind(fKind) || std::fabs(double(rounded) - value) < 0.000001) {
		SetValue(rounded);
		return;
	}
	// Two decimals unless the fraction needs more of the four shown.
	QE_CLocaleScope cLocale;
	// The fraction is printed alone to see its last two digits: 1.25 gives "0.2500" and is shown
	// as "1.25", while 1.125 gives "0.1250" and is shown as "1.1250".
	double whole = std::trunc(std::fabs(value));
	char buffer[64];
	snprintf(buffer, sizeof(buffer), "%0.4f", std::fabs(value) - whole);
	size_t length = strlen(buffer);
	bool twoDecimals = length >= 2 && buffer[length - 1] == '0' && buffer[length - 2] == '0';
	snprintf(buffer, sizeof(buffer), twoDecimals ? "%0.2f" : "%0.4f", value);
	SetValue(buffer);
}

// strtol reads the leading number and ignores what follows: "12abc" gives 12 and "abc" gives 0. It
// saturates on overflow, so the range checks also catch numbers too long for a long.
long
QE_TextControl::IntValue() const
{
	const char* text = fText.CStr();
	char* end = nullptr;
	long value = strtol(text, &end, 10);
	if (end == text)
		return 0;
	if (value > kTextControlMaxValue)
		return kTextControlMaxValue;
	if (value < kTextControlMinValue)
		return kTextControlMinValue;
	return value;
}

float
QE_TextControl::FloatValue() const
{
	const char* text = fText.CStr();
	char* end = nullptr;
	// Parsing in the C locale accepts the decimal point that SetValue writes, whatever the user's
	// locale is. An infinity ends up at the limit of the field range.
	double value = strtod_l(text, &end, QE_CLocaleScope::CLocale());
	if (end == text || std::isnan(value))
		return 0.0f;
	return float(ClampToFieldRange(value));
}

void
QE_TextControl::SelectAll()
{
	fAnchor = 0;
	fCaret = Length();
	Redraw(true);
}

void
QE_TextControl::ClampCaret()
{
	if (fCaret < 0)
		fCaret = 0;
	if (fCaret > Length())
		fCaret = Length();
}

int
QE_TextControl::NextBoundary(int index) const
{
	return QE_Utf8::NextBoundary(fText.CStr(), Length(), index);
}

int
QE_TextControl::PreviousBoundary(int index) const
{
	return QE_Utf8::PreviousBoundary(fText.CStr(), Length(), index);
}

// Removes the selected bytes and leaves the caret where they began; callers insert the replacement
// there and redraw. In "hello" with anchor 1 and caret 4, "ho" remains with both at 1.
void
QE_TextControl::ReplaceSelection()
{
	if (fCaret == fAnchor)
		return;
	int start = fCaret < fAnchor ? fCaret : fAnchor;
	int end = fCaret < fAnchor ? fAnchor : fCaret;
	QE_String rest = fText.Substring(end, Length());
	fText.Set(fText.Left(start).Append(rest));
	fCaret = start;
	fAnchor = start;
}

// Inserts byte by byte, so a multi-byte character is whole only after the loop; redrawing is left
// to the caller for that reason.
void
QE_TextControl::InsertAt(const char* text)
{
	for (const char* c = text; *c != '\0'; c++) {
		fText.InsertChar(fCaret, *c);
		fCaret++;
	}
	ClampCaret();
	fAnchor = fCaret;
}

// Without a selection or a window this returns early, so copying nothing does not overwrite the
// text copied before.
void
QE_TextControl::CopySelection()
{
	if (fCaret == fAnchor)
		return;
	QE_Wnd* window = Window();
	if (window == nullptr)
		return;
	int start = fCaret < fAnchor ? fCaret : fAnchor;
	int end = fCaret < fAnchor ? fAnchor : fCaret;
	window->CopyText(fText.Substring(start, end).CStr());
}

void
QE_TextControl::DeleteBackOrForward(bool forward)
{
	// Without a selection, the anchor is moved over the neighbouring character and
	// ReplaceSelection removes that span. Behind a two-byte character at the start, backspace
	// moves the anchor from 2 to 0 and both bytes go. At either end of the text there may be
	// nothing to span, and the text stays.
	if (fCaret != fAnchor) {
		ReplaceSelection();
	} else if (forward) {
		if (fCaret < Length())
			fAnchor = NextBoundary(fCaret);
		ReplaceSelection();
	} else if (fCaret > 0) {
		fAnchor = PreviousBoundary(fCaret);
		ReplaceSelection();
	}
	ClampCaret();
	fAnchor = fCaret;
	Redraw(true);
}

void
QE_TextControl::SendOwnMessage()
{
	Dispatch(fMessage);
}

// Keys. A receiver of the message may delete this control, so every path
// dispatches last.

void
QE_TextControl::KeyDown(int key, int modifiers)
{
	if (!IsEnabled())
		return;
	if ((modifiers & (MOD_CTRL | MOD_ALT)) != 0) {
		switch (key) {
			case 'A':
			case 'a':
				SelectAll();
				return;
			case 'C':
			case 'c':
				CopySelection();
				return;
			case 'X':
			case 'x':
				CopySelection();
				DeleteBackOrForward(false);
				// A cut goes on to the fConstantMessages check below, whereas a paste dispatches
				// its message regardless of that flag.
				break;
			case 'V':
			case 'v': {
				QE_Wnd* window = Window();
				const char* pasted = window != nullptr ? window->PasteText() : nullptr;
				if (pasted == nullptr || pasted[0] == '\0')
					return;
				// Copied first: nothing below may ask the window again, but the
				// text must not depend on that.
				QE_String text(pasted);
				ReplaceSelection();
				InsertAt(text.CStr());
				Redraw(true);
				SendOwnMessage();
				return;
			}
			default:
				return;
		}
	} else if (IsTypedCharacter(key)) {
		if (!KindAccepts(fKind, key)) {
			Beep(0);
		} else {
			ReplaceSelection();
			// The zero fill and the extra byte provide the terminator at which InsertAt stops.
			char typed[QE_Utf8::kMaxBytes + 1] = {};
			QE_Utf8::Encode(key, typed);
			InsertAt(typed);
			Redraw(true);
		}
	} else if (key == KEY_BACKSPACE || key == KEY_DELETE) {
		DeleteBackOrForward(key == KEY_DELETE);
	} else if (key == KEY_LEFT || key == KEY_RIGHT || key == KEY_HOME || key == KEY_END) {
		if (key == KEY_LEFT)
			fCaret = PreviousBoundary(fCaret);
		else if (key == KEY_RIGHT)
			fCaret = NextBoundary(fCaret);
		else if (key == KEY_HOME)
			fCaret = 0;
		else
			fCaret = Length();
		ClampCaret();
		// With Shift the anchor stays and the selection grows or shrinks with the caret; without
		// it the selection collapses at the caret's new place.
		if ((modifiers & MOD_SHIFT) == 0)
			fAnchor = fCaret;
		// Restarting the blink period shows the caret at once after a move.
		fBlink = 0;
		Redraw(true);
	}
	// Caret moves and refused characters get here as well, so a message in this mode does not
	// imply changed text.
	if (fConstantMessages)
		SendOwnMessage();
}

// Mouse

int
QE_TextControl::HitTest(int x) const
{
	// The caret goes behind each character whose middle lies left of x. With the text starting at
	// 4 and characters 10 wide, the middles are at 9 and 19, so x = 16 gives the boundary after
	// the first.
	int running = Bounds().left + WidgetCornerRadius() - fScrollOffset;
	int result = 0;
	for (int i = 0; i < Length();) {
		int next = NextBoundary(i);
		int width = TextWidth(fText.Substring(i, next).CStr());
		if (running + width / 2 < x)
			result = next;
		running += width;
		i = next;
	}
	if (result > Length())
		result = Length();
	return result;
}

void
QE_TextControl::MouseDown(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	fCaret = HitTest(x);
	fAnchor = fCaret;
	// This is the starting point from which a right drag measures its notches.
	fLastPointer = QE_Point(x, y);
	fBlink = 0;
	Redraw(true);
}

void
QE_TextControl::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	if (!IsEnabled())
		return;
	if (IsMouseDown(MOUSE_LEFT)) {
		// Only the caret follows a left drag; the anchor stays where the button went down, and the
		// text between them becomes the selection.
		fCaret = HitTest(x);
		Redraw(true);
		return;
	}
	if (!IsMouseDown(MOUSE_RIGHT))
		return;
	// Truncated toward zero, so shorter moves add up until they make a notch.
	int notches = (x - fLastPointer.x) / kDragStep;
	if (notches == 0)
		return;
	// A move of 20 pixels makes 2 notches, and the next one is counted from the current position.
	fLastPointer = QE_Point(x, y);	// before the step, which may delete us
	MouseWheel(float(notches), x, y, modifiers, message);
}

void
QE_TextControl::MouseUp(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
}

void
QE_TextControl::SetSteppedValue(double value)
{
	// Stepping an unsigned kind below zero stops at 0.
	if ((fKind == FIELD_UINT || fKind == FIELD_UFLOAT) && value < 0.0)
		value = 0.0;
	if (IsIntegerKind(fKind))
		SetValue(RoundHalfAway(value));
	else
		SetValue(value);
}

void
QE_TextControl::MouseWheel(float distance, int /*x*/, int /*y*/, int modifiers,
	const QE_Message& /*message*/)
{
	if (!IsEnabled() || fKind == FIELD_TEXT || fKind == FIELD_NODIGITS)
		return;
	double current = FloatValue();
	// For a FIELD_FLOAT at 1.0 with the default step, a distance of -1 with Shift gives -0.5 and
	// so 0.5. Shift and Ctrl together cancel out.
	double delta = double(distance) * double(fWheelStep);
	if ((modifiers & MOD_SHIFT) != 0)
		delta *= 2.0;
	if ((modifiers & MOD_CTRL) != 0)
		delta *= 0.5;
	// A small step down must still move an integer, as the rounding moves a
	// small step up.
	if (IsIntegerKind(fKind) && delta > -1.0 && delta < 0.0)
		delta = -1.0;
	// With step 1 and Ctrl, an integer at 5 goes up to 5.5, rounded to 6; downward, the -0.5 has
	// become -1 and gives 4.
	SetSteppedValue(current + delta);
	Redraw(true);
	SendOwnMessage();
}

// Focus and animation

bool
QE_TextControl::AcceptsFocus()
{
	return true;
}

void
QE_TextControl::FocusChanged(bool focused)
{
	QE_AnimatedWidget::FocusChanged(focused);
	fBlink = 0;
	SelectAll();
	if (focused) {
		gFocusedTextControl = this;
		StartAnimation();
		return;
	}
	// Another text control may already have put itself here on gaining focus, so the pointer is
	// cleared only while it still names this one.
	if (gFocusedTextControl == this)
		gFocusedTextControl = nullptr;
	StopAnimation();
	// Dispatched after the focus pointer and the animation are settled, because a receiver may
	// delete the control.
	SendOwnMessage();
}

bool
QE_TextControl::CaretShown() const
{
	return fBlink < kCaretShownFrames;
}

void
QE_TextControl::DrawFrame(QE_Graphics* /*graphics*/, int /*frameNumber*/,
	float /*seconds*/, float /*measuredRate*/)
{
	// The animation redraws the control after every frame.
	fBlink++;
	if (fBlink >= kBlinkFrames)
		fBlink = 0;
}

// Drawing

void
QE_TextControl::UpdateScroll(int left, int right)
{
	int caretX = left + TextWidth(fText.Left(fCaret).CStr());
	int s = fScrollOffset;
	// The first two cases bring the caret back inside the margins: with right at 104, a caret at
	// 150 and no offset, s becomes 54 and the caret lands on 96. The third pulls the text right
	// again when its end has moved inward, as after a deletion, so no needless gap stays behind
	// it.
	if (caretX - s > right - kScrollMargin)
		s = caretX - right + kScrollMargin;
	else if (caretX - s < left + kScrollMargin)
		s = caretX - left - kScrollMargin;
	else if (fCaret == Length() && caretX - s < right - kScrollMargin)
		s = caretX - right + kScrollMargin;
	// Text is never shifted right of its normal start, so a caret at the beginning may sit closer
	// to the edge than the margin.
	fScrollOffset = s < 0 ? 0 : s;
}

void
QE_TextControl::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int radius = WidgetCornerRadius();
	bool enabled = IsEnabled();
	graphics.SetRGBColor(enabled ? TextBackground : DisabledTextBackground);
	graphics.FillRoundRect(bounds.left + 1, bounds.top, bounds.right - 1, bounds.bottom,
		radius);
	graphics.SetSmoothing(true);
	graphics.SetRGBColor(WidgetShadow);
	graphics.FrameRoundRect(bounds.left + 1, bounds.top, bounds.right - 1, bounds.bottom,
		radius);
	// A disabled control goes without the outer outline.
	if (enabled) {
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRoundRect(bounds.left, bounds.top + 1, bounds.right, bounds.bottom - 1,
			radius);
	}
	graphics.SetSmoothing(false);

	QE_Rect area(bounds.left + radius, bounds.top + 3, bounds.right - radius,
		bounds.bottom - 3);
	// Long or scrolled text reaches past this area; the clip keeps it off the frame and is lifted
	// again at the end.
	graphics.SetClip(float(area.left), float(area.top), float(area.right),
		float(area.bottom));
	graphics.SetFont(Font());
	int penY = area.top + area.Height() / 2;
	if (IsFocused())
		DrawFocusedText(graphics, area, penY);
	else {
		// Without focus the text shows from its beginning, and resetting the offset keeps HitTest
		// in step with that for the next click.
		fScrollOffset = 0;
		graphics.SetRGBColor(enabled ? Text : DisabledText);
		graphics.MoveTo(area.left, penY);
		graphics.DrawText(fText.CStr(), 2, 4);
	}
	graphics.ResetClip();
}

void
QE_TextControl::DrawFocusedText(QE_Graphics& graphics, const QE_Rect& area, int penY)
{
	// This has to come first, as the text origin and the caret position below depend on the new
	// offset.
	UpdateScroll(area.left, area.right);
	int origin = area.left - fScrollOffset;
	int caretX = origin + TextWidth(fText.Left(fCaret).CStr());
	graphics.SetRGBColor(Text);
	if (fCaret == fAnchor) {
		graphics.MoveTo(origin, penY);
		graphics.DrawText(fText.CStr(), 2, 4);
	} else {
		int start = fCaret < fAnchor ? fCaret : fAnchor;
		int end = fCaret < fAnchor ? fAnchor : fCaret;
		// Both edges are measured from the start of the text, so the three pieces drawn below line
		// up with the highlight.
		int startX = origin + TextWidth(fText.Left(start).CStr());
		int endX = origin + TextWidth(fText.Left(end).CStr());
		graphics.SetRGBColor(TextHighlight);
		graphics.FillRect(QE_Rect(startX, area.top, endX - 1, area.bottom));
		graphics.SetRGBColor(Text);
		graphics.MoveTo(origin, penY);
		graphics.DrawText(fText.Left(start).CStr(), 2, 4);
		graphics.SetRGBColor(HighlightedText);
		graphics.MoveTo(startX, penY);
		graphics.DrawText(fText.Substring(start, end).CStr(), 2, 4);
		graphics.SetRGBColor(Text);
		graphics.MoveTo(endX, penY);
		graphics.DrawText(fText.Substring(end, Length()).CStr(), 2, 4);
	}
	// The caret is two pixels wide and is also drawn at its end of a selection.
	if (CaretShown()) {
		graphics.SetRGBColor(Text);
		graphics.DrawVLine(area.top, area.bottom, caretX);
		graphics.DrawVLine(area.top, area.bottom, caretX + 1);
	}
}
