#include "gui/widgets/qe_scrollview.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/widgets/qe_scrollbar.h"
#include "gui/widgets/qe_widgetmetrics.h"

// Pixels a line step and a wheel event move the content by.
static const int kScrollLine = 32;

static int
Clamp(int value, int minimum, int maximum)
{
	return value < minimum ? minimum : (value > maximum ? maximum : value);
}

// One axis: the bar's range covers the part of the content that does not fit,
// and the content's offset (zero or negative) stays within it.
static int
FitBar(QE_ScrollBar* bar, int contentLength, int visibleLength, int offset)
{
	int excess = contentLength - visibleLength;
	if (excess <= 0) {
		bar->Enable(false);
		bar->SetRange(0, 0);
		return 0;
	}
	if (!bar->IsEnabled())
		bar->Enable(true);
	bar->SetRange(0, excess);
	bar->SetSteps(kScrollLine, visibleLength - kScrollLine);
	return Clamp(offset, -excess, 0);
}

// The parts are placed for the view's constructed size; the final ResizeTo
// lets their follow flags carry them to the requested one.
QE_ScrollView::QE_ScrollView(int width, int height, int followFlags)
	:
	QE_BaseWidget(false, followFlags),
	fBackground(DialogBackground)
{
	int margin = BoxCornerRadius() * 3 / 4;
	int barWidth = ScrollBarWidth();
	QE_Point size = Size();

	fClipView = new QE_View(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fClipView->MoveTo(margin, margin);
	fClipView->ResizeTo(size.x - barWidth - 2 * margin, size.y - barWidth - 2 * margin);
	AddChild(fClipView);

	fHorizontal = new QE_ScrollBar(size.x - barWidth + 1, false, MSG_HORIZONTAL_SCROLL,
		FOLLOW_LEFT | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fHorizontal->MoveTo(0, size.y - barWidth);
	AddChild(fHorizontal);
	fVertical = new QE_ScrollBar(size.y - barWidth + 1, true, MSG_VERTICAL_SCROLL,
		FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
	fVertical->MoveTo(size.x - barWidth, 0);
	AddChild(fVertical);

	UpdateScrollBars();
	QE_View::ResizeTo(width, height);
}

QE_ScrollView::~QE_ScrollView() = default;

void
QE_ScrollView::SetView(QE_View* view)
{
	if (view == fContent)
		return;
	if (fContent != nullptr) {
		fClipView->RemoveChild(fContent);
		delete fContent;
	}
	fContent = view;
	if (view != nullptr)
		fClipView->AddChild(view);
}

QE_Rect
QE_ScrollView::VisibleBounds() const
{
	return fClipView->Bounds();
}

void
QE_ScrollView::UpdateScrollBars()
{
	if (fContent == nullptr) {
		fHorizontal->Enable(false);
		fVertical->Enable(false);
		return;
	}
	QE_Point position = fContent->Position();
	QE_Point content = fContent->Size();
	QE_Point visible = fClipView->Size();
	int x = FitBar(fHorizontal, content.x, visible.x, position.x);
	int y = FitBar(fVertical, content.y, visible.y, position.y);
	fContent->MoveTo(x, y);
}

void
QE_ScrollView::MessageReceived(const QE_Message& message)
{
	if (message.fWhat == MSG_HORIZONTAL_SCROLL) {
		fScrollX = fHorizontal->Value();
		Scrolled();
		return;
	}
	if (message.fWhat == MSG_VERTICAL_SCROLL) {
		fScrollY = fVertical->Value();
		Scrolled();
		return;
	}
	QE_BaseWidget::MessageReceived(message);
}

void
QE_ScrollView::Scrolled()
{
	if (fContent == nullptr)
		return;
	fContent->MoveTo(-fScrollX, -fScrollY);
	QE_Graphics* graphics = fClipView->Graphics();
	if (graphics == nullptr)
		return;
	graphics->ClearToColor(fBackground);
	fClipView->Draw();
	fClipView->Refresh();
}

void
QE_ScrollView::FrameResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
	QE_BaseWidget::FrameResized(oldWidth, oldHeight, newWidth, newHeight);
	UpdateScrollBars();
}

void
QE_ScrollView::Layout()
{
	if (fContent != nullptr)
		fContent->Layout();
	UpdateScrollBars();
}

void
QE_ScrollView::MouseWheel(float distance, int /*x*/, int /*y*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	// However many notches the event carries.
	int step = distance > 0.0f ? -kScrollLine : kScrollLine;
	fVertical->SetValue(fVertical->Value() + step);
	Dispatch(MSG_VERTICAL_SCROLL);
}

bool
QE_ScrollView::AcceptsFocus()
{
	return false;
}

void
QE_ScrollView::DrawContent(QE_Graphics& graphics)
{
	QE_Rect box = Bounds();
	box.left += 2;
	box.right -= 2;
	int radius = BoxCornerRadius();
	graphics.SetSmoothing(true);
	graphics.SetRGBColor(fBackground);
	graphics.FillRoundRect(box.left, box.top, box.right, box.bottom, radius);
	if (fFramed) {
		graphics.SetRGBColor(WidgetShadow);
		graphics.FrameRoundRect(box.left, box.top, box.right, box.bottom, radius);
		if (IsEnabled()) {
			graphics.SetRGBColor(WidgetOutline);
			graphics.FrameRoundRect(box.left - 1, box.top + 1, box.right + 1, box.bottom - 1,
				radius);
		}
	}
	// The parts draw through the layer's graphics too, so nothing is drawn
	// with graphics after this point.
	fClipView->Draw();
	fHorizontal->Redraw(false);
	fVertical->Redraw(false);
}
