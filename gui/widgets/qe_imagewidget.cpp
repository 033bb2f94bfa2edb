/*
 * Draws a borrowed picture and feeds its tooltip on each pointer move; the size is taken from the
 * picture once, at construction.
 */
#include "gui/widgets/qe_imagewidget.h"

#include "core/qe_bitmapinfo.h"
#include "core/qe_graphics.h"

// A picture without pixel data is stored as null, so later code tests only the pointer. The widget
// is then not resized here.
QE_ImageWidget::QE_ImageWidget(const QE_BitmapInfo* picture, const char* toolTipText,
	int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fPicture(picture != nullptr && picture->fData != nullptr ? picture : nullptr),
	fToolTipText(toolTipText)
{
	if (fPicture != nullptr)
		ResizeTo(fPicture->fWidth, fPicture->fHeight);
	fToolTip.SetDelay(0.0f);
}

void
QE_ImageWidget::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	ShowViewToolTip(&fToolTip, this, x, y, fToolTipText.CStr());
}

QE_ImageWidget::~QE_ImageWidget() = default;

void
QE_ImageWidget::DrawContent(QE_Graphics& graphics)
{
	if (fPicture != nullptr)
		graphics.DrawImageAlpha(*fPicture, 0.0f, 0.0f, false);
}
