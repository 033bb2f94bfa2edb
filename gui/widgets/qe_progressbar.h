// gui/widgets/qe_progressbar.h: QE_ProgressBar, a horizontal bar showing the
// part of a job done over a background that pulses slowly between two
// colours while the bar is in a window.
#pragma once

#include "core/qe_color.h"
#include "gui/widgets/qe_animatedwidget.h"

class QE_ProgressBar : public QE_AnimatedWidget {
public:
	// width x WidgetLineHeight; 30 frames a second from the moment it is
	// attached to a window until it is detached. Nothing done yet.
	QE_ProgressBar(int width, int followFlags);
	~QE_ProgressBar() override;

	// The pulse: ProgressBackground2 at 0 s, ProgressBackground1 at 1 s and
	// back at 2 s, in straight lines.
	void DrawFrame(QE_Graphics* graphics, int frameNumber, float seconds,
		float measuredRate) override;
	void DrawContent(QE_Graphics& graphics) override;

	// Shown at the next animation frame; below 0 nothing is done, from 1 all.
	void SetFraction(float fraction) { fFraction = fraction; }
	float Fraction() const { return fFraction; }
	rgb_color PulseColor() const { return fPulseColor; }

private:
	float fFraction = 0.0f;
	rgb_color fPulseColor;
};
