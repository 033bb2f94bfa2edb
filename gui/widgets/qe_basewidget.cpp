#include "gui/widgets/qe_basewidget.h"

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_status.h"
#include "gui/qe_fonts.h"

QE_BaseWidget::QE_BaseWidget(bool buffered, int followFlags)
	:
	QE_View(followFlags),
	fFont(gRegularFont),
	fBuffered(buffered)
{
}

QE_BaseWidget::~QE_BaseWidget()
{
	fOwnBuffer.Free();
}

void
QE_BaseWidget::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	QE_View::FrameResized(oldWidth, oldHeight, newWidth, newHeight);
	// The contents are stale after a resize anyway; the next draw pass refills it.
	if (fBuffered && fOwnBuffer.IsValid())
		fOwnBuffer.Allocate(newWidth, newHeight, fOwnBuffer.Depth());
}

void
QE_BaseWidget::Draw()
{
	QE_BitmapInfo* visible = Bitmap();
	if (visible == nullptr)
		return;
	// A size change that bypassed FrameResized (SetSize in a layout pass)
	// also gets a buffer of the new size, so the restore never paints a stale
	// strip beside the widget. Allocate keeps a buffer of the same shape.
	QE_Point size = Size();
	if (fBuffered && (!fOwnBuffer.IsValid() || fOwnBuffer.Width() != size.x
			|| fOwnBuffer.Height() != size.y)) {
		int depth = fOwnBuffer.IsValid() ? fOwnBuffer.Depth() : visible->fDepth;
		fOwnBuffer.Allocate(size.x, size.y, depth);
	}
	if (fOwnBuffer.IsValid())
		SaveBackground(*visible);
	Redraw(false);
	QE_View::Draw();
}

// The visible part of the layer lands where it sits inside the widget: when an
// ancestor clips the widget's top or left, the copy starts that far in.
void
QE_BaseWidget::SaveBackground(const QE_BitmapInfo& visible)
{
	QE_Graphics graphics;
	if (graphics.SetBitmap(fOwnBuffer.Bitmap()) != QE_OK)
		return;
	graphics.BeginDraw();
	QE_Point size = Size();
	int x = 0;
	int y = 0;
	if (visible.fWidth != size.x || visible.fHeight != size.y) {
		QE_Rect shown = Bounds();
		ClipToVisible(shown);
		QE_Rect frame = FrameInLayer();
		x = shown.left > frame.left ? shown.left - frame.left : 0;
		y = shown.top > frame.top ? shown.top - frame.top : 0;
	}
	graphics.DrawImage(visible, float(x), float(y));
	graphics.EndDraw();
}

void
QE_BaseWidget::EnableChanged(bool /*enabled*/)
{
	if (CountChildren() == 0)
		Redraw(true);
}

void
QE_BaseWidget::DrawContent(QE_Graphics& /*graphics*/)
{
}

void
QE_BaseWidget::Redraw(bool toScreen)
{
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr)
		return;
	if (fOwnBuffer.IsValid())
		graphics->DrawImage(*fOwnBuffer.Bitmap(), 0.0f, 0.0f);
	graphics->SetCurveStep(2.0f);
	graphics->SetFont(fFont);
	DrawContent(*graphics);
	if (toScreen)
		Refresh();
}

int
QE_BaseWidget::TextWidth(const char* text) const
{
	return fFont != nullptr ? fFont->StringWidth(text) : 0;
}
