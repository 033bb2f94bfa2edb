/*
 * Gives two panel windows their common text lookup, background and size rule, and draws LayerPanel
 * with them.
 */
#include "panels/layerpanel.h"

#include "core/qe_graphics.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_keys.h"
#include "gui/widgets/qe_button.h"

static const int kMinimumWidthWithoutButtons = 128;
static const int kMinimumHeight = 200;
static const int kMaximumSize = 8192;

QE_String
PanelString(int id, const char* english)
{
	QE_App* app = Application();
	return app != nullptr ? app->GetString(id, english) : QE_String(english);
}

void
DrawPanelBackground(QE_Layer& panel)
{
	QE_Graphics* graphics = panel.Graphics();
	if (graphics == nullptr)
		return;
	graphics->ClearToColor(TabBackground);
	// The qualified call is needed because LayerPanel::Draw calls this function: a virtual call
	// would come back here without end.
	panel.QE_Layer::Draw();
}

void
PanelWindowSizeLimits(const QE_Button* fourthButton, QE_Point* minimum, QE_Point* maximum)
{
	// Edges are inclusive: with buttons 25 wide as LayerWnd places them, the fourth ends at 102
	// and the width is 103.
	int width = fourthButton != nullptr ? fourthButton->Frame().right + 1
		: kMinimumWidthWithoutButtons;
	if (minimum != nullptr)
		minimum->Set(width, kMinimumHeight);
	if (maximum != nullptr)
		maximum->Set(kMaximumSize, kMaximumSize);
}

LayerPanel::LayerPanel()
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM)
{
}

void
LayerPanel::Draw()
{
	DrawPanelBackground(*this);
}
