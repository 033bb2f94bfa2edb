/*
 * A button tied to one menu, with fOpen recording whether its face is drawn pressed. A press sets
 * fOpen and pops the menu up at the button's lower left corner, the release is handed on to the
 * menu, and MenuClosed or a second press clears fOpen. SetMenu, ClearMenu and the destructor drop
 * the old menu's links through Unlink before fMenu changes.
 */
#include "gui/widgets/qe_popupmenu.h"

#include "core/qe_message.h"
#include "gui/qe_fonts.h"
#include "gui/qe_menu.h"
#include "gui/widgets/qe_popupface.h"
#include "gui/widgets/qe_widgetmetrics.h"

QE_PopupMenu::QE_PopupMenu(int width, bool showChecked, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fShowChecked(showChecked)
{
	SetFont(gRegularFont);
	ResizeTo(width, WidgetLineHeight());
}

// The menu is unlinked first: leaving its window it must not call back into
// a button that is going.
QE_PopupMenu::~QE_PopupMenu()
{
	// Unlink sets fMenu to null, so the pointer to delete is kept here.
	QE_Menu* menu = fMenu;
	Unlink();
	delete menu;
}

// A menu that another button took over meanwhile keeps its new links.
void
QE_PopupMenu::Unlink()
{
	if (fMenu == nullptr)
		return;
	if (fMenu->PopupMenuButton() == this)
		fMenu->SetPopupMenuButton(nullptr);
	if (fMenu->Target() == this)
		fMenu->SetTarget(nullptr);
	fMenu = nullptr;
	fOpen = false;
}

void
QE_PopupMenu::SetMenu(QE_Menu* menu)
{
	if (menu == fMenu)
		return;
	Unlink();
	fMenu = menu;
	if (menu != nullptr) {
		menu->SetTarget(this);
		menu->SetPopupMenuButton(this);
	}
}

void
QE_PopupMenu::ClearMenu()
{
	Unlink();
}

void
QE_PopupMenu::MenuClosed()
{
	fOpen = false;
	Redraw(true);
}

const char*
QE_PopupMenu::ShownText() const
{
	if (fMenu == nullptr)
		return "";
	return fShowChecked ? fMenu->FirstCheckedLabel() : fMenu->Title();
}

void
QE_PopupMenu::MessageReceived(const QE_Message& message)
{
	if (fShowChecked && fMenu != nullptr) {
		// With show checked, any message arriving here counts as a choice. The marks change before
		// the message goes up, so a receiver calling ShownText already gets the new label.
		fMenu->UncheckAll();
		fMenu->SetChecked(int(message.fWhat), true);
		Redraw(true);
	}
	QE_BaseWidget::MessageReceived(message);
}

void
QE_PopupMenu::MouseDown(int /*x*/, int /*y*/, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	if (fOpen || fMenu == nullptr || Window() == nullptr) {
		fOpen = false;
		Redraw(true);
		return;
	}
	// Set before Popup, so that a MenuClosed call made during it is not overwritten.
	fOpen = true;
	Redraw(true);
	QE_Rect bounds = Bounds();
	QE_Point corner = ConvertToWindow(QE_Point(bounds.left, bounds.bottom));
	fMenu->Popup(Window(), corner.x, corner.y);
}

void
QE_PopupMenu::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	if (!fOpen || fMenu == nullptr || fMenu->Window() == nullptr)
		return;
	QE_Point where = fMenu->ConvertFromWindow(ConvertToWindow(QE_Point(x, y)));
	fMenu->MouseUp(where.x, where.y, button, modifiers, message);
}

void
QE_PopupMenu::DrawContent(QE_Graphics& graphics)
{
	DrawPopupFace(graphics, Bounds(), fOpen, IsEnabled(), ShownText());
}
