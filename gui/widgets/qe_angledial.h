// gui/widgets/qe_angledial.h: QE_AngleDial, a round dial whose needle shows a
// direction in radians (0 points right, angles grow counter-clockwise). The
// pointer sets the direction, snapped to 45 degrees while Shift is held, and
// the wheel steps it; every change by the user sends the dial's message up
// the view chain.
#pragma once

#include "gui/widgets/qe_basewidget.h"

// The side of the square dial: 30/11 of the regular font's ascent.
int AngleDialSize();

// Any angle brought into [0, 2 pi); infinities and NaN become 0.
float WrapAngle(float radians);

class QE_AngleDial : public QE_BaseWidget {
public:
	// Angle 0, AngleDialSize square, buffered. With ticks a cross and the
	// diagonals are drawn behind the disc.
	QE_AngleDial(bool ticks, int message, int followFlags);
	~QE_AngleDial() override;

	// A disabled dial ignores the pointer and the wheel.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	// Distance in notches; 5 degrees a notch, 2.5 with Ctrl, 10 with Ctrl and Shift.
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	// Wrapped into [0, 2 pi); redraws to the screen and sends nothing.
	void SetAngle(float radians);
	float Angle() const { return WrapAngle(fAngle); }	// radians in [0, 2 pi)
	// The stored angle: the pointer leaves it in [-pi, pi].
	float StoredAngle() const { return fAngle; }
	bool HasTicks() const { return fTicks; }
	int Message() const { return fMessage; }

private:
	void Track(int x, int y, int modifiers);	// the angle under the pointer
	void DrawTicks(QE_Graphics& graphics, const QE_Rect& bounds, bool enabled);
	void DrawDisc(QE_Graphics& graphics, const QE_Rect& bounds, bool enabled);

	bool fTicks;
	int fMessage;
	float fAngle = 0.0f;	// radians
};
