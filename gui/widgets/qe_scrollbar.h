// gui/widgets/qe_scrollbar.h: QE_ScrollBar, a horizontal or vertical bar that
// holds an integer value within a range. The arrows step it by a line, the
// track areas beside the thumb by a page, both repeating while held, and the
// thumb follows the pointer when dragged. Every change made by the user sends
// the bar's message up the view chain; the setters send nothing.
#pragma once

#include "core/qe_point.h"
#include "core/qe_rect.h"
#include "gui/widgets/qe_basewidget.h"

enum {
	MSG_SCROLL_TICK = -1004,		// the repeat timer of a held arrow or track area
	MSG_VERTICAL_SCROLL = -1010,	// vertical bar of a scroll view or text list
	MSG_HORIZONTAL_SCROLL = -1011	// horizontal bar of a scroll view
};

// The parts of a bar, as bits; PressedPart, HoverPart and PartAt answer them.
enum {
	SCROLL_PART_NONE = 0,
	SCROLL_PART_BACK_ARROW = 1,		// top or left
	SCROLL_PART_FORWARD_ARROW = 2,	// bottom or right
	SCROLL_PART_THUMB = 4,
	SCROLL_PART_BACK_TRACK = 8,		// between the back end and the thumb
	SCROLL_PART_FORWARD_TRACK = 16
};

class QE_ScrollBar : public QE_BaseWidget {
public:
	// length x ScrollBarWidth, or ScrollBarWidth x length when vertical;
	// range 0..100, value 0, line step 5, page step 20.
	QE_ScrollBar(int length, bool vertical, int message, int followFlags);
	// Takes a running repeat timer out of the window, so no tick reaches a
	// deleted bar.
	~QE_ScrollBar() override;

	// The repeat tick steps the value while the pointer stays on the held
	// part; everything else goes up the view chain.
	void MessageReceived(const QE_Message& message) override;
	// A disabled bar ignores the mouse.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	// A bar disabled or taken out of its window while held lets go: its
	// release would never arrive and the repeat would run on.
	void EnableChanged(bool enabled) override;
	void Detached() override;
	void DrawContent(QE_Graphics& graphics) override;

	// Clamped to the range; redraws; sends nothing.
	void SetValue(int value);
	int Value() const { return fValue; }
	// Keeps the value within the new range; redraws; sends nothing.
	void SetRange(int minimum, int maximum);
	int Minimum() const { return fMinimum; }
	int Maximum() const { return fMaximum; }
	void SetSteps(int line, int page);
	int LineStep() const { return fLineStep; }
	int PageStep() const { return fPageStep; }

	bool IsVertical() const { return fVertical; }
	int Message() const { return fMessage; }
	int PressedPart() const { return fPressedPart; }
	int HoverPart() const { return fHoverPart; }
	int RepeatTimer() const { return fRepeatTimer; }	// window timer id, 0 when none

	// Geometry in view coordinates.
	int Thickness() const;
	QE_Rect BackArrowRect() const;
	QE_Rect ForwardArrowRect() const;
	QE_Rect ThumbRect() const;
	int PartAt(int x, int y) const;		// a SCROLL_PART_ code
	// The value that puts the thumb's centre at p along the axis.
	int ValueAt(int p) const;

private:
	void Step();			// one tick of the repeat
	void StopRepeat();		// nothing held, no timer
	int TrackStart() const;	// the range of the thumb's centre along the axis
	int TrackEnd() const;
	void DrawArrow(QE_Graphics& graphics, bool back);
	void DrawThumb(QE_Graphics& graphics);

	bool fVertical;
	int fPressedPart = SCROLL_PART_NONE;
	int fHoverPart = SCROLL_PART_NONE;
	QE_Point fLastPointer;		// of the last press, move or release
	int fRepeatTimer = 0;		// id of the window timer, 0 when none
	int fMessage;
	int fMinimum = 0;
	int fMaximum = 100;
	int fValue = 0;				// always within fMinimum..fMaximum
	int fLineStep = 5;
	int fPageStep = 20;
};
