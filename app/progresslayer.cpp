#include "app/progresslayer.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_keys.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_progressbar.h"
#include "gui/widgets/qe_statictext.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "platform/host_events.h"
#include "platform/host_window.h"

static const int kBoxWidth = 400;
static const int kBoxHeight = 72;
static const int kInset = 16;		// the title's and the bar's left edge
static const int kTitleTop = 16;
static const int kBarTop = 32;
static const int kBarWidth = kBoxWidth - 2 * kInset;

// Not owned: the layer belongs to its window, or to the caller before that.
static ProgressLayer* sCurrentLayer = nullptr;

ProgressLayer::ProgressLayer(const char* title, QE_Wnd* window)
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP)
{
	ResizeTo(kBoxWidth, kBoxHeight);
	if (window != nullptr) {
		QE_Rect client = window->Bounds();
		MoveTo(client.Width() / 2 - kBoxWidth / 2, client.Height() / 2 - kBoxHeight / 2);
	}
	QE_StaticText* label = new QE_StaticText(title != nullptr ? title : "", TEXT_ALIGN_LEFT,
		FOLLOW_LEFT | FOLLOW_TOP);
	label->MoveTo(kInset, kTitleTop);
	AddView(label);
	fBar = new QE_ProgressBar(kBarWidth, FOLLOW_LEFT | FOLLOW_TOP);
	fBar->MoveTo(kInset, kBarTop);
	AddView(fBar);
	sCurrentLayer = this;
}

// An older box that a newer one replaced must not take the newer one's place
// away when it goes.
ProgressLayer::~ProgressLayer()
{
	if (sCurrentLayer == this)
		sCurrentLayer = nullptr;
}

void
ProgressLayer::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics != nullptr) {
		QE_Rect bounds = Bounds();
		graphics->FillGradientRect(bounds.left, bounds.top, bounds.right, bounds.bottom, 0,
			true, AlertGradient1, AlertGradient2);
		QE_Rect inner(bounds.left + 1, bounds.top + 1, bounds.right - 1, bounds.bottom - 1);
		graphics->SetRGBColor(WidgetShadow);
		graphics->DrawHLine(inner.left, inner.right, inner.bottom);
		graphics->DrawVLine(inner.top, inner.bottom, inner.right);
		graphics->SetRGBColor(WidgetHighlight);
		graphics->DrawHLine(inner.left, inner.right, inner.top);
		graphics->DrawVLine(inner.top, inner.bottom, inner.left);
		graphics->SetSmoothing(true);
		graphics->SetRGBColor(WidgetOutline);
		graphics->FrameRoundRect(bounds.left, bounds.top, bounds.right, bounds.bottom,
			WidgetCornerRadius());
		graphics->SetSmoothing(false);
	}
	QE_Layer::Draw();
}

void
ProgressLayer::SetProgress(bool done, float fraction)
{
	fBar->SetFraction(fraction);
	if (!done)
		return;
	if (QE_Wnd* window = Window())
		window->RemoveLayer(this);
	delete this;
}

ProgressLayer*
CurrentProgressLayer()
{
	return sCurrentLayer;
}

// The call that finishes still runs inside the operation, so the events it
// serves are held to the same rule as those of the calls before it.
void
UpdateProgress(bool done, float fraction)
{
	ProgressLayer* layer = sCurrentLayer;
	if (layer == nullptr)
		return;
	if (layer->Window() != nullptr)
		layer->SetProgress(done, fraction);
	host_event event;
	if (HostTakeEvent(&event, HostIsRepaintOrTimerEvent))
		DeliverWindowEvent(event);
}
