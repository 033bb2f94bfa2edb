#include "gui/widgets/qe_animatedwidget.h"

#include "core/qe_message.h"
#include "core/qe_status.h"
#include "gui/qe_wnd.h"

QE_AnimatedWidget::QE_AnimatedWidget(float frameRate, bool autoStart, bool ownFrameBuffer,
	bool buffered, int followFlags)
	:
	QE_BaseWidget(buffered, followFlags),
	fFrameRate(frameRate),
	fAutoStart(autoStart),
	fOwnFrameBuffer(ownFrameBuffer),
	fBlendFrame(buffered)
{
}

QE_AnimatedWidget::~QE_AnimatedWidget()
{
	// Only the timer goes: the subclass is already gone, so AnimationStopped
	// cannot be called any more.
	if (fRunning) {
		QE_Wnd* window = Window();
		if (window != nullptr)
			window->RemoveTimer(fTimerId);
		fRunning = false;
	}
	fFrameBuffer.Free();
}

void
QE_AnimatedWidget::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_ANIMATION_TICK) {
		Tick();
		return;
	}
	QE_BaseWidget::MessageReceived(message);
}

void
QE_AnimatedWidget::Attached()
{
	QE_BaseWidget::Attached();
	if (fAutoStart)
		StartAnimation();
}

void
QE_AnimatedWidget::Detached()
{
	StopAnimation();
	QE_BaseWidget::Detached();
}

void
QE_AnimatedWidget::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	QE_BaseWidget::FrameResized(oldWidth, oldHeight, newWidth, newHeight);
	if (fOwnFrameBuffer)
		fFrameBuffer.Allocate(newWidth, newHeight, 32);
}

void
QE_AnimatedWidget::DrawContent(QE_Graphics& graphics)
{
	if (!fFrameBuffer.IsValid())
		return;
	if (fBlendFrame)
		graphics.DrawImageAlpha(*fFrameBuffer.Bitmap(), 0.0f, 0.0f, false);
	else
		graphics.DrawImage(*fFrameBuffer.Bitmap(), 0.0f, 0.0f);
}

void
QE_AnimatedWidget::AnimationStarted(QE_Graphics* /*graphics*/)
{
}

void
QE_AnimatedWidget::DrawFrame(QE_Graphics* /*graphics*/, int /*frameNumber*/,
	float /*seconds*/, float /*measuredRate*/)
{
}

void
QE_AnimatedWidget::AnimationStopped(QE_Graphics* /*graphics*/)
{
}

void
QE_AnimatedWidget::StartAnimation()
{
	if (fRunning)
		return;
	if (fOwnFrameBuffer && !fFrameBuffer.IsValid())
		return;
	QE_Wnd* window = Window();
	if (window == nullptr)
		return;
	int id = window->AddTimer(1.0f / fFrameRate, this, MSG_ANIMATION_TICK);
	if (id == 0)
		return;
	fTimerId = id;
	fRunning = true;
	fFrameNumber = 0;
	fStopwatch.Start();
	fMeasuredRate = fFrameRate;
	AnimationStarted(FrameGraphics());
	// The time the subclass spent getting ready is not part of the animation.
	fStopwatch.Start();
}

bool
QE_AnimatedWidget::StopAnimation()
{
	if (!fRunning)
		return false;
	QE_Wnd* window = Window();
	if (window == nullptr)
		return false;
	window->RemoveTimer(fTimerId);
	fTimerId = 0;
	AnimationStopped(FrameGraphics());
	fRunning = false;
	return true;
}

// A fresh state every time, as if the graphics were made for this one call.
QE_Graphics*
QE_AnimatedWidget::FrameGraphics()
{
	if (!fFrameBuffer.IsValid())
		return Graphics();
	fFrameGraphics.SetDefaults();
	fFrameGraphics.SetViewMode(1);
	fFrameGraphics.SetPan(0.0f, 0.0f);
	fFrameGraphics.SetZoom(1.0f);
	fFrameGraphics.SetRotation(0.0f);
	if (fFrameGraphics.SetBitmap(fFrameBuffer.Bitmap()) != QE_OK)
		return Graphics();
	fFrameGraphics.BeginDraw();
	return &fFrameGraphics;
}

void
QE_AnimatedWidget::Tick()
{
	float seconds = fStopwatch.Seconds();
	if (fFrameBuffer.IsValid()) {
		QE_Point size = Size();
		if (fFrameBuffer.Width() != size.x || fFrameBuffer.Height() != size.y)
			fFrameBuffer.Allocate(size.x, size.y, 32);
	}
	DrawFrame(FrameGraphics(), fFrameNumber, seconds, fMeasuredRate);
	Redraw(true);
	fFrameNumber++;
	// A tick within the first millisecond keeps the rate it had rather than
	// dividing by zero.
	float elapsed = fStopwatch.Seconds();
	if (elapsed > 0.0f)
		fMeasuredRate = float(fFrameNumber) / elapsed;
}
