#include "gui/qe_menu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_system.h"
#include "core/qe_vector2.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_handler.h"
#include "gui/qe_keys.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_menubar.h"
#include "gui/widgets/qe_popupmenu.h"
#include "gui/widgets/qe_widgetmetrics.h"

struct QE_Menu::Item {
	QE_String label;		// empty: a separator
	char shortcut = 0;		// upper case; 0 for none
	int message = 0;
	bool enabled = true;
	bool checked = false;
	QE_Menu* submenu = nullptr;	// owned
};

static const int kInitialCapacity = 8;
static const int kMinimumWidest = 8;
static const int kShortcutGap = 8;
static const int kColumnExtra = 40;
static const int kVerticalMargin = 8;	// kept free of the client height
static const int kLabelIndent = 16;
static const int kFlashMilliseconds = 60;
// A release this soon after the popup over no item belongs to the click that
// opened the menu.
static const float kQuickClickSeconds = 0.25f;
static const char kShortcutFormat[] = "Ctrl+%c";
// A pointer that moved further than this from the opening press dragged.
static const int kDragDistance = 3;
// The arrow strips at the sides of a menu with more columns than fit.
static const int kStripWidth = 16;

static char
UpperLetter(int c)
{
	if (c >= 'a' && c <= 'z')
		return char(c - 'a' + 'A');
	return char(c);
}

static QE_String
ShortcutText(char shortcut)
{
	char text[16];
	snprintf(text, sizeof(text), kShortcutFormat, shortcut);
	return QE_String(text);
}

QE_Menu::QE_Menu(const char* title)
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP),
	fTitle(title),
	fFont(gBoldFont),
	fLineHeight(gBoldFont != nullptr ? gBoldFont->Height() : 0)
{
	fItems = new (std::nothrow) Item[kInitialCapacity];
	if (fItems != nullptr)
		fCapacity = kInitialCapacity;
}

QE_Menu::~QE_Menu()
{
	Leave();
	RemoveAllItems();
	delete[] fItems;
}

void
QE_Menu::Attached()
{
	QE_Layer::Attached();
	QE_Wnd* window = Window();
	if (window == nullptr)
		return;
	QE_Rect client = window->Bounds();
	QE_Rect frame = Frame();
	int x = frame.left;
	int y = frame.top;
	if (frame.right > client.right)
		x -= frame.right - client.right;
	if (frame.bottom > client.bottom)
		y -= frame.bottom - client.bottom;
	// LayOut kept the menu no wider and no higher than the client area, so
	// its start is held inside too: what begins left of the window cannot
	// be reached.
	if (x < client.left)
		x = client.left;
	if (y < client.top)
		y = client.top;
	if (x != frame.left || y != frame.top)
		MoveTo(x, y);
}

// The window calls this also while it is being deleted: nothing here may
// touch the window. The submenus above this menu have been taken away first.
void
QE_Menu::Detached()
{
	QE_Layer::Detached();
	if (fLeaving)
		return;
	fHighlighted = -1;
	fOpenSubmenu = nullptr;
	if (fParentMenu != nullptr && fParentMenu->fOpenSubmenu == this)
		fParentMenu->fOpenSubmenu = nullptr;
	if (fMenuBar != nullptr)
		fMenuBar->MenuClosed();
	if (fPopupButton != nullptr)
		fPopupButton->MenuClosed();
}

void
QE_Menu::Leave()
{
	QE_Wnd* window = Window();
	if (window == nullptr)
		return;
	fLeaving = true;
	window->RemoveLayer(this);
	fLeaving = false;
}

// The press itself is not sent on: the window routes it to the layer under
// the pointer once this returns, and a second delivery would act twice.
void
QE_Menu::MouseDownOutside(int x, int y, int button, int modifiers,
	const QE_Message& message)
{
	QE_Layer::MouseDownOutside(x, y, button, modifiers, message);
	QE_Wnd* window = Window();
	if (window == nullptr)
		return;
	QE_Point where = ConvertToWindow(QE_Point(x, y));
	if (PressOnParentMenus(where))
		return;	// that menu takes the press and its release; the chain stays open
	Leave();
	// A press on the button that opened the menu reaches the button, which
	// finds itself open and closes; told here, it would open the menu again.
	bool pressOnButton = fPopupButton != nullptr && window->PressReaches(where, fPopupButton);
	if (fMenuBar != nullptr)
		fMenuBar->MenuClosed();
	if (fParentMenu != nullptr)
		fParentMenu->CloseChain();
	if (fPopupButton != nullptr && !pressOnButton)
		fPopupButton->MenuClosed();
}

void
QE_Menu::MouseDown(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_Layer::MouseDown(x, y, button, modifiers, message);
	int strip = StripAt(QE_Point(x, y));
	if (strip != 0)
		ScrollColumns(strip);
}

void
QE_Menu::MouseMoved(int x, int y, int modifiers, const QE_Message& message)
{
	QE_Layer::MouseMoved(x, y, modifiers, message);
	NoteDrag(QE_Point(x, y));
	int index = ItemAt(QE_Point(x, y));
	// Moving from an item into its open submenu keeps the item highlighted.
	if (index < 0 && fHighlighted >= 0 && fItems[fHighlighted].submenu != nullptr)
		index = fHighlighted;
	if (index == fHighlighted)
		return;
	CloseOpenSubmenu();
	fHighlighted = index;
	DrawItems();
	Blit();
	if (index >= 0)
		OpenSubmenuOf(index);
}

void
QE_Menu::MouseWheel(float distance, int x, int y, int modifiers, const QE_Message& message)
{
	QE_Layer::MouseWheel(distance, x, y, modifiers, message);
	if (distance != 0.0f)
		ScrollColumns(distance < 0.0f ? 1 : -1);
}

// The submenu leaves first, so that its closing does not close this menu.
void
QE_Menu::CloseOpenSubmenu()
{
	QE_Menu* submenu = fOpenSubmenu;
	if (submenu == nullptr)
		return;
	fOpenSubmenu = nullptr;
	submenu->Leave();
	submenu->CloseChain();
}

bool
QE_Menu::PressOnParentMenus(const QE_Point& where) const
{
	for (const QE_Menu* menu = fParentMenu; menu != nullptr; menu = menu->fParentMenu) {
		if (menu->Window() != nullptr && menu->Frame().Contains(where))
			return true;
	}
	return false;
}

// Opens the submenu of the item, when it has one and none shows yet.
void
QE_Menu::OpenSubmenuOf(int index)
{
	QE_Wnd* window = Window();
	if (window == nullptr || fOpenSubmenu != nullptr || fItems[index].submenu == nullptr)
		return;
	fOpenSubmenu = fItems[index].submenu;
	QE_Rect rect = ItemRect(index);
	QE_Point corner = ConvertToWindow(QE_Point(rect.right, rect.top));
	fOpenSubmenu->Popup(window, corner.x, corner.y);
}

void
QE_Menu::NoteDrag(const QE_Point& point)
{
	if (fOpeningPress < 0 || fDragged)
		return;
	QE_Point where = ConvertToWindow(point);
	fDragged = abs(where.x - fOpeningPoint.x) > kDragDistance
		|| abs(where.y - fOpeningPoint.y) > kDragDistance;
}

// A menu is popped up by a press (on a title, a popup button, a view) that
// is still held: its release is no choice, or a menu moved up to fit its
// window would take the item that landed under the pointer.
bool
QE_Menu::EndsOpeningClick(const QE_Point& point)
{
	QE_Wnd* window = Window();
	bool opening = fOpeningPress >= 0 && window != nullptr
		&& window->PressCount() == fOpeningPress;
	NoteDrag(point);
	fOpeningPress = -1;
	return opening && !fDragged;
}

// Over the open submenu, or outside this menu (the submenu's own open chain
// may lie there), the release is the submenu's; over this menu it is ours.
bool
QE_Menu::ReleaseGoesToSubmenu(const QE_Point& point) const
{
	if (fOpenSubmenu == nullptr)
		return false;
	return fOpenSubmenu->Frame().Contains(ConvertToWindow(point)) || !Bounds().Contains(point);
}

void
QE_Menu::MouseUp(int x, int y, int button, int modifiers, const QE_Message& message)
{
	QE_Layer::MouseUp(x, y, button, modifiers, message);
	QE_Point point(x, y);
	if (EndsOpeningClick(point))
		return;
	if (ReleaseGoesToSubmenu(point)) {
		QE_Point where = fOpenSubmenu->ConvertFromWindow(ConvertToWindow(point));
		fOpenSubmenu->MouseUp(where.x, where.y, button, modifiers, message);
		return;
	}
	if (StripAt(point) != 0)
		return;	// the press scrolled
	int index = ItemAt(point);
	if (index >= 0 && fItems[index].submenu != nullptr) {
		OpenSubmenuOf(index);	// a click on a submenu's item shows it and the menu stays
		return;
	}
	if (index < 0) {
		if (fStopwatch.Seconds() > kQuickClickSeconds)
			CloseChain();
		return;
	}
	Flash(index);
	// The target hears of the choice only after the menu has left the
	// screen; it may delete the menu, so nothing of it is touched afterwards.
	QE_Handler* target = fTarget;
	int chosen = fItems[index].message;
	CloseChain();
	if (target != nullptr)
		target->Dispatch(chosen);
}

// The key reaches the open menu deepest in the chain, which is on top.
void
QE_Menu::KeyDown(int key, int modifiers)
{
	QE_Wnd* window = Window();
	if (window == nullptr)
		return;
	Close();
	if (key != KEY_ESCAPE)
		window->KeyDown(key, modifiers);
}

// Off, on, off: the item blinks before the menu goes.
void
QE_Menu::Flash(int index)
{
	QE_Rect rect = ItemRect(index);
	for (int step = 0; step < 3; step++) {
		fHighlighted = step == 1 ? index : -1;
		Draw();
		BlitRect(rect);
		Snooze(kFlashMilliseconds);
	}
}

void
QE_Menu::Draw()
{
	DrawItems();
	QE_Layer::Draw();
}

bool
QE_Menu::BlocksQuit()
{
	return false;
}

bool
QE_Menu::IsExternallyOwned()
{
	return true;
}

bool
QE_Menu::TabNavigation()
{
	return false;
}

bool
QE_Menu::Grow()
{
	if (fCount < fCapacity)
		return true;
	int capacity = fCapacity > 0 ? fCapacity * 2 : kInitialCapacity;
	Item* items = new (std::nothrow) Item[capacity];
	if (items == nullptr)
		return false;
	for (int i = 0; i < fCount; i++)
		items[i] = std::move(fItems[i]);
	delete[] fItems;
	fItems = items;
	fCapacity = capacity;
	return true;
}

void
QE_Menu::InsertItem(int index, const char* label, char shortcut, int message,
	QE_Menu* submenu)
{
	if (!Grow())
		return;
	for (int i = fCount; i > index; i--)
		fItems[i] = std::move(fItems[i - 1]);
	Item& item = fItems[index];
	item.label.Set(label);
	item.shortcut = UpperLetter(static_cast<unsigned char>(shortcut));
	item.message = message;
	item.enabled = true;
	item.checked = false;
	item.submenu = submenu;
	fCount++;
	// A menu opened from a slot that moved must not stay highlighted there.
	if (fHighlighted >= index)
		fHighlighted = -1;
}

int
QE_Menu::AlphabeticalIndex(const char* label) const
{
	const char* text = label != nullptr ? label : "";
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].label.Compare(text) > 0)
			return i;
	}
	return fCount;
}

void
QE_Menu::AddItem(const char* label, char shortcut, int message)
{
	InsertItem(fCount, label, shortcut, message, nullptr);
}

void
QE_Menu::AddItemAlphabetically(const char* label, char shortcut, int message)
{
	InsertItem(AlphabeticalIndex(label), label, shortcut, message, nullptr);
}

void
QE_Menu::AddSubmenu(const char* label, QE_Menu* menu)
{
	InsertSubmenu(fCount, label, menu);
}

void
QE_Menu::AddSubmenuAlphabetically(const char* label, QE_Menu* menu)
{
	InsertSubmenu(AlphabeticalIndex(label), label, menu);
}

void
QE_Menu::InsertSubmenu(int index, const char* label, QE_Menu* menu)
{
	int before = fCount;
	InsertItem(index, label, 0, 0, menu);
	if (fCount == before) {
		delete menu;	// owned from the call on, and no item took it
		return;
	}
	if (menu != nullptr) {
		menu->fParentMenu = this;
		if (fTarget != nullptr)
			menu->SetTarget(fTarget);
	}
}

void
QE_Menu::SetTarget(QE_Handler* target)
{
	QE_Handler* previous = fTarget;
	fTarget = target;
	for (int i = 0; i < fCount; i++) {
		QE_Menu* submenu = fItems[i].submenu;
		if (submenu != nullptr && (submenu->fTarget == nullptr || submenu->fTarget == previous))
			submenu->SetTarget(target);
	}
}

int
QE_Menu::ItemMessage(int index) const
{
	return fItems[index].message;
}

const char*
QE_Menu::ItemLabelAt(int index) const
{
	return fItems[index].label.CStr();
}

char
QE_Menu::ItemShortcutAt(int index) const
{
	return fItems[index].shortcut;
}

QE_Menu*
QE_Menu::SubmenuAt(int index) const
{
	return fItems[index].submenu;
}

void
QE_Menu::RemoveAllItems()
{
	fOpenSubmenu = nullptr;
	fHighlighted = -1;
	for (int i = 0; i < fCount; i++) {
		delete fItems[i].submenu;
		fItems[i].submenu = nullptr;
		fItems[i].label.Set("");
	}
	fCount = 0;
}

void
QE_Menu::SetEnabled(int message, bool enabled)
{
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].message == message)
			fItems[i].enabled = enabled;
		if (fItems[i].submenu != nullptr)
			fItems[i].submenu->SetEnabled(message, enabled);
	}
}

void
QE_Menu::SetChecked(int message, bool checked)
{
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].message == message)
			fItems[i].checked = checked;
		if (fItems[i].submenu != nullptr)
			fItems[i].submenu->SetChecked(message, checked);
	}
}

void
QE_Menu::SetChecked(const char* label, bool checked)
{
	const char* text = label != nullptr ? label : "";
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].label.Compare(text) == 0)
			fItems[i].checked = checked;
		if (fItems[i].submenu != nullptr)
			fItems[i].submenu->SetChecked(label, checked);
	}
}

bool
QE_Menu::IsEnabled(int message) const
{
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].message == message)
			return fItems[i].enabled;
	}
	return false;
}

bool
QE_Menu::IsChecked(int message) const
{
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].message == message)
			return fItems[i].checked;
	}
	return false;
}

void
QE_Menu::UncheckAll()
{
	for (int i = 0; i < fCount; i++)
		fItems[i].checked = false;
}

int
QE_Menu::FirstChecked() const
{
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].checked)
			return i;
	}
	return -1;
}

int
QE_Menu::FirstCheckedMsg() const
{
	int index = FirstChecked();
	return index >= 0 ? fItems[index].message : -1;
}

const char*
QE_Menu::FirstCheckedLabel() const
{
	int index = FirstChecked();
	return index >= 0 ? fItems[index].label.CStr() : "";
}

const char*
QE_Menu::ItemLabel(int message) const
{
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].message == message)
			return fItems[i].label.CStr();
	}
	return "";
}

QE_Menu*
QE_Menu::FindSubmenu(const char* label) const
{
	const char* text = label != nullptr ? label : "";
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].label.Compare(text) == 0)
			return fItems[i].submenu;
	}
	return nullptr;
}

// The messages are gathered first: a receiver may change or delete the menu.
void
QE_Menu::HandleShortcut(int key)
{
	QE_Handler* target = fTarget;
	if (target == nullptr || key <= 0 || key > 255)
		return;
	char letter = UpperLetter(key);
	std::vector<int> messages;
	for (int i = 0; i < fCount; i++) {
		if (fItems[i].shortcut == letter && fItems[i].enabled)
			messages.push_back(fItems[i].message);
	}
	for (int message : messages)
		target->Dispatch(message);
}

void
QE_Menu::Popup(QE_Wnd* window, int x, int y)
{
	if (window == nullptr || Window() != nullptr)
		return;
	QE_Rect client = window->Bounds();
	fFont = fMenuBar != nullptr || fParentMenu != nullptr ? gBoldFont : gRegularFont;
	fLineHeight = fFont != nullptr ? fFont->Height() : 0;
	MoveTo(x, y);
	LayOut(client);
	ResizeTo(fShownColumns * fColumnWidth + 2 * fStripWidth, fColumnHeight + 4);
	fHighlighted = -1;
	fOpenSubmenu = nullptr;
	fOpeningPress = fParentMenu == nullptr ? window->PressCount() : -1;
	fOpeningPoint = window->MousePosition();
	fDragged = false;
	fStopwatch.Start();
	window->AddLayer(this);
}

// A window lower than one row still gets one row per column, so that the
// item rectangles stay defined.
void
QE_Menu::LayOut(const QE_Rect& client)
{
	int widest = kMinimumWidest;
	bool anyShortcut = false;
	for (int i = 0; i < fCount; i++) {
		int width = fFont != nullptr ? fFont->StringWidth(fItems[i].label.CStr()) : 0;
		if (width > widest)
			widest = width;
		if (fItems[i].shortcut != 0)
			anyShortcut = true;
	}
	if (anyShortcut && fFont != nullptr)
		widest += fFont->StringWidth(kShortcutFormat) + kShortcutGap;
	fColumnWidth = widest + kColumnExtra;

	int available = client.Height() - kVerticalMargin;
	fRowsPerColumn = fCount;
	fColumnHeight = fCount * fLineHeight;
	while (fRowsPerColumn > 1 && fColumnHeight > available) {
		fRowsPerColumn--;
		fColumnHeight = fRowsPerColumn * fLineHeight;
	}
	if (fCount <= fRowsPerColumn)
		fColumns = 1;
	else
		fColumns = (fCount + fRowsPerColumn - 1) / fRowsPerColumn;

	// Columns beyond the client width scroll into view between two strips.
	fFirstColumn = 0;
	fShownColumns = fColumns;
	fStripWidth = 0;
	if (fColumns * fColumnWidth > client.Width()) {
		fStripWidth = kStripWidth;
		fShownColumns = (client.Width() - 2 * kStripWidth) / fColumnWidth;
		if (fShownColumns < 1)
			fShownColumns = 1;
		if (fShownColumns >= fColumns) {
			fShownColumns = fColumns;
			fStripWidth = 0;
		}
	}
	// A popup button shows the checked item: the menu opens on its column.
	int checked = FirstChecked();
	if (fStripWidth > 0 && checked >= 0)
		fFirstColumn = std::min(checked / fRowsPerColumn, fColumns - fShownColumns);
}

bool
QE_Menu::ScrollColumns(int by)
{
	int first = fFirstColumn + by;
	int last = fColumns - fShownColumns;
	if (first < 0)
		first = 0;
	if (first > last)
		first = last;
	if (first == fFirstColumn)
		return false;
	CloseOpenSubmenu();
	fFirstColumn = first;
	fHighlighted = -1;
	if (Window() != nullptr) {
		Draw();
		Blit();
	}
	return true;
}

QE_Rect
QE_Menu::ScrollStrip(bool forward) const
{
	if (fStripWidth == 0)
		return QE_Rect(0, 0, -1, -1);
	QE_Rect bounds = Bounds();
	if (forward)
		return QE_Rect(bounds.right - fStripWidth + 1, bounds.top, bounds.right, bounds.bottom);
	return QE_Rect(bounds.left, bounds.top, bounds.left + fStripWidth - 1, bounds.bottom);
}

int
QE_Menu::StripAt(const QE_Point& point) const
{
	if (fStripWidth == 0)
		return 0;
	if (ScrollStrip(false).Contains(point))
		return -1;
	if (ScrollStrip(true).Contains(point))
		return 1;
	return 0;
}

bool
QE_Menu::IsItemShown(int index) const
{
	int rows = fRowsPerColumn > 0 ? fRowsPerColumn : 1;
	int column = index / rows;
	return index >= 0 && index < fCount && column >= fFirstColumn
		&& column < fFirstColumn + fShownColumns;
}

void
QE_Menu::Close()
{
	if (Window() == nullptr)
		return;
	Leave();
	NotifyOwnersClosed();
}

void
QE_Menu::NotifyOwnersClosed()
{
	if (fMenuBar != nullptr)
		fMenuBar->MenuClosed();
	if (fParentMenu != nullptr)
		fParentMenu->CloseChain();
	if (fPopupButton != nullptr)
		fPopupButton->MenuClosed();
}

// The submenu is forgotten before it closes, so that its call back into this
// menu's chain finds nothing more to close below.
void
QE_Menu::CloseChain()
{
	QE_Menu* submenu = fOpenSubmenu;
	fOpenSubmenu = nullptr;
	if (submenu != nullptr)
		submenu->CloseChain();
	Close();
}

QE_Rect
QE_Menu::ItemRect(int index) const
{
	int rows = fRowsPerColumn > 0 ? fRowsPerColumn : 1;
	int row = index % rows;
	int column = index / rows - fFirstColumn;
	QE_Rect bounds = Bounds();
	int left = bounds.left + fStripWidth + 2 + column * fColumnWidth;
	int top = bounds.top + 2 + row * fLineHeight;
	return QE_Rect(left, top, left + fColumnWidth - 5, top + fLineHeight - 1);
}

int
QE_Menu::ItemAt(const QE_Point& point) const
{
	for (int i = 0; i < fCount; i++) {
		if (!IsItemShown(i) || !ItemRect(i).Contains(point))
			continue;
		if (fItems[i].label.IsEmpty() || !fItems[i].enabled)
			return -1;
		return i;
	}
	return -1;
}

void
QE_Menu::DrawItems()
{
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr)
		return;
	QE_Rect bounds = Bounds();
	graphics->FillGradientRect(bounds.left, bounds.top, bounds.right, bounds.bottom, 0, true,
		ButtonGradient1, ButtonGradient2);
	graphics->SetRGBColor(WidgetOutline);
	graphics->FrameRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
	for (int k = 1; k < fShownColumns; k++) {
		int x = bounds.left + fStripWidth + k * fColumnWidth;
		graphics->SetRGBColor(WidgetShadow);
		graphics->DrawVLine(bounds.top + 4, bounds.bottom - 4, x - 1);
		graphics->SetRGBColor(WidgetHighlight);
		graphics->DrawVLine(bounds.top + 4, bounds.bottom - 4, x);
	}
	graphics->SetSmoothing(true);
	graphics->SetFont(fFont);
	for (int i = 0; i < fCount; i++) {
		if (IsItemShown(i))
			DrawItem(*graphics, i);
	}
	if (fStripWidth > 0)
		DrawStrips(*graphics);
}

// An arrow in each strip, dimmed where there is nothing more to scroll to.
void
QE_Menu::DrawStrips(QE_Graphics& graphics)
{
	for (int side = 0; side < 2; side++) {
		bool forward = side == 1;
		QE_Rect strip = ScrollStrip(forward);
		bool more = forward ? fFirstColumn + fShownColumns < fColumns : fFirstColumn > 0;
		float cx = float(strip.left + strip.right + 1) * 0.5f;
		float cy = float(strip.top + strip.bottom + 1) * 0.5f;
		float s = float(fStripWidth) * 0.25f;
		float tip = forward ? s : -s;
		QE_Vector2 corners[3] = {
			QE_Vector2(cx - tip, cy - s), QE_Vector2(cx + tip, cy), QE_Vector2(cx - tip, cy + s)
		};
		graphics.SetRGBColor(more ? Text : DisabledText);
		graphics.BeginShape();
		for (int i = 0; i < 3; i++)
			graphics.AddLine(corners[i], corners[(i + 1) % 3]);
		graphics.EndShape();
	}
}

void
QE_Menu::DrawItem(QE_Graphics& graphics, int index)
{
	const Item& item = fItems[index];
	QE_Rect r = ItemRect(index);
	bool highlighted = index == fHighlighted;
	int radius = WidgetCornerRadius();
	if (highlighted) {
		graphics.SetRGBColor(TextHighlight);
		graphics.FillRoundRect(r.left, r.top, r.right, r.bottom, radius);
		graphics.SetRGBColor(WidgetOutline);
		graphics.FrameRoundRect(r.left, r.top, r.right, r.bottom, radius);
	}
	if (item.label.IsEmpty()) {
		graphics.SetSmoothing(false);
		int y = r.top + r.Height() / 2;
		graphics.SetRGBColor(WidgetShadow);
		graphics.DrawHLine(r.left + 8, r.right - 8, y);
		graphics.SetRGBColor(WidgetHighlight);
		graphics.DrawHLine(r.left + 8, r.right - 8, y + 1);
		graphics.SetSmoothing(true);
		return;
	}
	const rgb_color& color = highlighted ? HighlightedText : item.enabled ? Text : DisabledText;
	graphics.SetRGBColor(color);
	QE_Rect text(r.left + kLabelIndent, r.top, r.right, r.bottom);
	graphics.DrawTextInRect(item.label.CStr(), text, 0, 4);
	if (item.shortcut != 0) {
		graphics.SetFont(gRegularFont);
		graphics.DrawTextInRect(ShortcutText(item.shortcut).CStr(), text, 1, 4);
		graphics.SetFont(fFont);
	}
	if (item.checked) {
		int m = r.top + r.Height() / 2;
		graphics.SetPenWidth(2);
		graphics.MoveTo(float(r.left + 2), float(m + 1));
		graphics.LineTo(float(r.left + 4), float(m + 3));
		graphics.LineTo(float(r.left + 10), float(m - 3));
		graphics.SetPenWidth(1);
	}
	if (item.submenu != nullptr) {
		float h = float(r.Height());
		float cx = float(r.right) - h * 0.5f;
		float cy = float(r.top) + h * 0.5f;
		float s = h * 0.2f;
		QE_Vector2 corners[3] = {
			QE_Vector2(cx - s, cy - s), QE_Vector2(cx + s, cy), QE_Vector2(cx - s, cy + s)
		};
		graphics.BeginShape();
		for (int i = 0; i < 3; i++)
			graphics.AddLine(corners[i], corners[(i + 1) % 3]);
		graphics.EndShape();
	}
}
