// app/progresslayer.h: ProgressLayer, the titled progress bar in a box over
// the middle of a window that a long operation on the window thread shows
// while it runs, and UpdateProgress, the progress callback of those
// operations, which moves the bar and serves one pending window event.
#pragma once

#include "gui/qe_layer.h"

class QE_ProgressBar;
class QE_Wnd;

class ProgressLayer : public QE_Layer {
public:
	// 400 x 72, centred on the window's client area (halves rounded towards
	// zero, so a narrow window leaves the box partly outside); without a
	// window it stays at (0, 0). The title may be null. The new layer becomes
	// the current progress layer; the caller adds it to the window.
	ProgressLayer(const char* title, QE_Wnd* window);
	// Clears the current progress layer when it is this one.
	~ProgressLayer() override;

	// The gradient box with its bevel and rounded outline, then the views.
	void Draw() override;

	// Sets the bar's fraction; with done the layer leaves its window (which
	// repaints what it covered) and deletes itself, so it must have been made
	// with new and nothing may touch it afterwards.
	void SetProgress(bool done, float fraction);

	QE_ProgressBar* Bar() const { return fBar; }

private:
	QE_ProgressBar* fBar = nullptr;	// not owned: a root view of the layer
};

// The layer UpdateProgress drives: the ProgressLayer made last, until it is
// destroyed. Null when there is none.
ProgressLayer* CurrentProgressLayer();

// The progress callback of the long operations: (false, fraction) as they go,
// (true, 1.0) when they finish and (true, 0.0) when they give up. Nothing at
// all happens without a current progress layer. Otherwise the bar moves (the
// done call removes and deletes the layer) and one pending event is served if
// it repaints a window or ticks a timer; input and the other window events
// wait in the queue, in their order, until the operation is over, so that no
// command can close the document the operation is filling.
void UpdateProgress(bool done, float fraction);
