#include "gui/widgets/qe_menubar.h"

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_widgetmetrics.h"

static const int kInitialWidth = 64;
static const int kTitleExtra = 15;	// the title is this much wider than its text, less one

QE_MenuBar::QE_MenuBar()
	:
	QE_BaseWidget(false, FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT)
{
	SetFont(gBoldFont);
	int height = gBoldFont != nullptr ? gBoldFont->Height() : 0;
	ResizeTo(kInitialWidth, height + height / 4);
}

// A menu still showing leaves its window without calling back into the bar.
QE_MenuBar::~QE_MenuBar()
{
	for (int i = 0; i < fCount; i++) {
		fMenus[i]->SetMenuBar(nullptr);
		delete fMenus[i];
		fMenus[i] = nullptr;
	}
	fCount = 0;
}

int
QE_MenuBar::AddMenu(QE_Menu* menu)
{
	if (menu == nullptr || fCount >= MENUBAR_MAX_MENUS)
		return QE_BAD_ARGUMENT;
	for (int i = 0; i < fCount; i++) {
		if (fMenus[i] == menu)
			return QE_BAD_ARGUMENT;	// listed twice it would be deleted twice
	}
	fMenus[fCount++] = menu;
	menu->SetTarget(this);
	menu->SetMenuBar(this);
	return QE_OK;
}

QE_Menu*
QE_MenuBar::MenuAt(int index) const
{
	if (index < 0 || index >= fCount)
		return nullptr;
	return fMenus[index];
}

void
QE_MenuBar::SetEnabled(int message, bool enabled)
{
	for (int i = 0; i < fCount; i++)
		fMenus[i]->SetEnabled(message, enabled);
}

void
QE_MenuBar::MenuClosed()
{
	fTracking = false;
	fOpenIndex = -1;
	Redraw(true);
}

QE_Rect
QE_MenuBar::TitleRect(int index) const
{
	QE_Rect bounds = Bounds();
	int left = bounds.left;
	for (int i = 0; i < fCount; i++) {
		int right = left + TextWidth(fMenus[i]->Title()) + kTitleExtra;
		if (i == index)
			return QE_Rect(left, bounds.top, right, bounds.bottom);
		left = right + 1;
	}
	return QE_Rect(left, bounds.top, left - 1, bounds.bottom);
}

int
QE_MenuBar::TitleAt(const QE_Point& point) const
{
	for (int i = 0; i < fCount; i++) {
		if (TitleRect(i).Contains(point))
			return i;
	}
	return -1;
}

// Under its title, at the title's bottom-left corner.
void
QE_MenuBar::OpenMenu(int index)
{
	fTracking = true;
	fOpenIndex = index;
	QE_Rect rect = TitleRect(index);
	QE_Point corner = ConvertToWindow(QE_Point(rect.left, rect.bottom));
	fMenus[index]->Popup(Window(), corner.x, corner.y);
}

void
QE_MenuBar::MouseDown(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	int index = TitleAt(QE_Point(x, y));
	// The application sets the items' flags before anything opens.
	if (Layer() != nullptr)
		Layer()->UpdateMenus();
	if (index != fOpenIndex) {
		fOpenIndex = index;
		if (index >= 0)
			OpenMenu(index);
	}
	Redraw(true);
}

void
QE_MenuBar::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	if (!fTracking)
		return;
	int index = TitleAt(QE_Point(x, y));
	if (index >= 0 && index != fOpenIndex) {
		// After a quick click the open menu's title is no longer marked, so
		// the menu showing is looked for among all of them.
		for (int i = 0; i < fCount; i++) {
			if (fMenus[i]->Window() != nullptr)
				fMenus[i]->CloseChain();
		}
		OpenMenu(index);
	}
	if (fTracking)
		Redraw(true);
}

// The highlight goes before the release is passed on: choosing an item may
// close the window and delete the bar with it.
void
QE_MenuBar::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	int index = fOpenIndex;
	fOpenIndex = -1;
	if (index < 0)
		return;
	QE_Menu* menu = fMenus[index];
	QE_Point where = menu->ConvertFromWindow(ConvertToWindow(QE_Point(x, y)));
	menu->MouseUp(where.x, where.y, button, modifiers, message);
}

// A shortcut is Ctrl with its key and no other modifier: Ctrl+Shift+Z, which
// other editors take for Redo, must not undo.
void
QE_MenuBar::KeyDown(int key, int modifiers)
{
	if ((modifiers & (MOD_SHIFT | MOD_CTRL | MOD_ALT)) != MOD_CTRL)
		return;
	if (Layer() != nullptr)
		Layer()->UpdateMenus();
	for (int i = 0; i < fCount; i++)
		fMenus[i]->HandleShortcut(key);
}

void
QE_MenuBar::DrawContent(QE_Graphics& graphics)
{
	graphics.SetCurveStep(1.0f);
	QE_Rect bounds = Bounds();
	int radius = WidgetCornerRadius();
	graphics.FillGradientRect(bounds.left, bounds.top, bounds.right, bounds.bottom, 0, true,
		ButtonGradient1, ButtonGradient2);
	graphics.SetRGBColor(WidgetOutline);
	graphics.FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
	graphics.SetSmoothing(true);
	graphics.FrameRoundRect(bounds.left, bounds.top, bounds.right, bounds.bottom, radius);
	for (int i = 0; i < fCount; i++) {
		QE_Rect r = TitleRect(i);
		const rgb_color* color = &Text;
		if (i == fOpenIndex) {
			r.Inset(1, 1);
			graphics.SetRGBColor(TextHighlight);
			graphics.FillRoundRect(r.left, r.top, r.right, r.bottom, radius);
			graphics.SetRGBColor(WidgetOutline);
			graphics.FrameRoundRect(r.left, r.top, r.right, r.bottom, radius);
			r.Offset(1, 1);
			color = &HighlightedText;
		}
		graphics.SetRGBColor(*color);
		graphics.DrawTextInRect(fMenus[i]->Title(), r, 4, 4);
	}
}
