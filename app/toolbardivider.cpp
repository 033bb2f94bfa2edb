#include "app/toolbardivider.h"

#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"

ToolbarDivider::ToolbarDivider(bool edgeAtBottom, int followFlags)
	:
	QE_View(followFlags),
	fEdgeAtBottom(edgeAtBottom)
{
}

void
ToolbarDivider::Draw()
{
	if (QE_Graphics* g = Graphics()) {
		QE_Rect bounds = Bounds();
		g->FillGradientRect(bounds.left, bounds.top, bounds.right, bounds.bottom, 0, true,
			BoxGradient1, BoxGradient2);
		// The outline is the row that meets the editing area, the shadow the
		// row just inside the strip.
		int outline = fEdgeAtBottom ? bounds.bottom : bounds.top;
		int shadow = fEdgeAtBottom ? bounds.bottom - 1 : bounds.top + 1;
		g->SetRGBColor(WidgetOutline);
		g->DrawHLine(bounds.left, bounds.right, outline);
		g->SetRGBColor(WidgetShadow);
		g->DrawHLine(bounds.left, bounds.right, shadow);
	}
	QE_View::Draw();
}
