// gui/widgets/qe_animatedwidget.h: QE_AnimatedWidget, a widget that redraws
// itself from a window timer at a fixed rate, optionally drawing each frame
// into a 32-bit frame buffer of its own that is then put on the widget.
#pragma once

#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_stopwatch.h"
#include "gui/widgets/qe_basewidget.h"

// The animation's timer message; each handler sees only its own timers.
enum { MSG_ANIMATION_TICK = -1004 };

class QE_AnimatedWidget : public QE_BaseWidget {
public:
	// buffered also decides whether the frame buffer is alpha-composited onto
	// the widget (true) or copied over it.
	QE_AnimatedWidget(float frameRate, bool autoStart, bool ownFrameBuffer, bool buffered,
		int followFlags);
	// A widget normally stops when it is detached; one destroyed while still
	// running takes its timer out of the window, so no tick reaches it later.
	~QE_AnimatedWidget() override;

	// The tick draws one frame; everything else goes up the view chain.
	void MessageReceived(const QE_Message& message) override;
	void Attached() override;	// starts the animation when auto start is set
	void Detached() override;	// stops it first
	void FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight) override;
	// Puts the frame buffer on the widget when it holds pixels.
	void DrawContent(QE_Graphics& graphics) override;

	// The graphics given to these three is on the frame buffer when that holds
	// pixels, else the view's own, which is null while nothing is visible.
	virtual void AnimationStarted(QE_Graphics* graphics);
	virtual void DrawFrame(QE_Graphics* graphics, int frameNumber, float seconds,
		float measuredRate);
	virtual void AnimationStopped(QE_Graphics* graphics);

	// Nothing outside a window, when already running, when the window refuses
	// a timer, or with an own frame buffer that has not been sized yet.
	void StartAnimation();
	// False when not running, or outside a window (it then stays running).
	bool StopAnimation();
	bool IsAnimating() const { return fRunning; }

private:
	QE_Graphics* FrameGraphics();
	void Tick();

	float fFrameRate;		// frames per second
	bool fAutoStart;
	bool fRunning = false;
	int fTimerId = 0;		// the window's timer; valid while running
	bool fOwnFrameBuffer;
	bool fBlendFrame;
	QE_PixelBuffer fFrameBuffer;	// 32 bits; sized at every resize with fOwnFrameBuffer
	int fFrameNumber = 0;	// frames drawn since the start
	float fMeasuredRate = 0.0f;
	QE_Stopwatch fStopwatch;	// time since the start
	QE_Graphics fFrameGraphics;	// aimed at fFrameBuffer by FrameGraphics
};
