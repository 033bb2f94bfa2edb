// gui/qe_menu.h: QE_Menu, the toolkit's pop-up menu. It is a layer shown on
// top of a window that lays its items out in as many columns as the window's
// height needs (more columns than the window is wide scroll sideways between
// two arrow strips), highlights the item under the pointer, opens a submenu as
// soon as the pointer enters its item and, once an item is chosen, closes and
// then dispatches the item's message to its target. The same object is a
// pull-down menu of a menu bar, the menu of a popup-menu button, a submenu and
// a context menu; menu bars also let it match Ctrl shortcuts.
#pragma once

#include "core/qe_rect.h"
#include "core/qe_stopwatch.h"
#include "core/qe_string.h"
#include "gui/qe_layer.h"

class QE_Font;
class QE_Handler;
class QE_MenuBar;
class QE_PopupMenu;
class QE_Wnd;

class QE_Menu : public QE_Layer {
public:
	// Follow flags left and top, the bold font, room for 8 items.
	explicit QE_Menu(const char* title);
	// Leaves the window it is in without telling its owners; deletes every
	// submenu.
	~QE_Menu() override;

	// The layer behaviour, then the menu is moved left and up until its
	// frame ends inside the window's client area, but never past its left or
	// top edge.
	void Attached() override;
	// A menu that the window takes away itself (the window is being deleted)
	// is closed with it: its owners hear of it, and it forgets its submenu.
	void Detached() override;
	// Leaves the window and tells the owners; the window then routes the
	// same press to what lies under the pointer. A press on a menu further up
	// the chain of a submenu leaves the chain open for that menu.
	void MouseDownOutside(int x, int y, int button, int modifiers,
		const QE_Message& message) override;
	// A press on an arrow strip scrolls the columns by one.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	// Each notch scrolls the columns by one, towards the end when turned down.
	void MouseWheel(float distance, int x, int y, int modifiers,
		const QE_Message& message) override;
	// Chooses the item under the pointer, or opens its submenu. The release
	// of the click that opened the menu chooses nothing unless the pointer
	// was dragged away from where it was pressed, so the menu stays for a
	// second click. A release over no item closes the menu only after a
	// quarter of a second.
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	// A key closes the whole chain of open menus. Escape does nothing more;
	// any other key then goes to the window as if no menu had been open, so
	// a shortcut does its command.
	void KeyDown(int key, int modifiers) override;
	void Draw() override;			// the items, then the layer's views
	bool BlocksQuit() override;			// false
	bool IsExternallyOwned() override;	// true: the menu's owner deletes it
	bool TabNavigation() override;		// false

	const char* Title() const { return fTitle.CStr(); }
	// Not owned. Chosen items and matched shortcuts are dispatched to it;
	// null dispatches nothing. Submenus that have no target of their own, or
	// share this menu's old one, take the new target too, so a menu filled
	// before its bar or button adopts it still sends from every level.
	void SetTarget(QE_Handler* target);
	QE_Handler* Target() const { return fTarget; }
	// The owners told when the menu closes; not owned. Set by the bar and the
	// button themselves.
	void SetMenuBar(QE_MenuBar* bar) { fMenuBar = bar; }
	QE_MenuBar* MenuBar() const { return fMenuBar; }
	void SetPopupMenuButton(QE_PopupMenu* button) { fPopupButton = button; }
	QE_PopupMenu* PopupMenuButton() const { return fPopupButton; }
	QE_Menu* ParentMenu() const { return fParentMenu; }

	// An empty or null label makes a separator. The shortcut is a letter
	// (kept in upper case) or 0 for none. Nothing is added when memory runs out.
	void AddItem(const char* label, char shortcut, int message);
	// Before the first item whose label sorts after this one, bytes compared
	// unsigned (upper case first); equal labels keep their order.
	void AddItemAlphabetically(const char* label, char shortcut, int message);
	// Takes ownership of the submenu, which gets this menu as its parent and
	// this menu's present target as its own; a menu without a target yet
	// leaves the submenu's alone until it gets one (SetTarget).
	void AddSubmenu(const char* label, QE_Menu* menu);
	void AddSubmenuAlphabetically(const char* label, QE_Menu* menu);
	int CountItems() const { return fCount; }
	int ItemMessage(int index) const;	// the index must be below CountItems
	// The same for the item's label, shortcut (0 for none) and submenu (null
	// for none).
	const char* ItemLabelAt(int index) const;
	char ItemShortcutAt(int index) const;
	QE_Menu* SubmenuAt(int index) const;
	void RemoveAllItems();				// deletes the submenus

	// Every item with the message or label, and the same call on every submenu.
	void SetEnabled(int message, bool enabled);
	void SetChecked(int message, bool checked);
	void SetChecked(const char* label, bool checked);
	// The first item of this menu with the message; false when none.
	bool IsEnabled(int message) const;
	bool IsChecked(int message) const;
	void UncheckAll();					// this menu's items only
	int FirstChecked() const;			// -1 when none
	int FirstCheckedMsg() const;		// -1 when none
	const char* FirstCheckedLabel() const;	// "" when none
	const char* ItemLabel(int message) const;	// "" when no item has it
	QE_Menu* FindSubmenu(const char* label) const;	// null when none
	// Dispatches the message of every enabled item of this menu whose
	// shortcut is the key's letter; submenus are not searched.
	void HandleShortcut(int key);

	// Shows the menu with its top-left at (x, y) of the window's client area;
	// nothing while it is in a window already.
	void Popup(QE_Wnd* window, int x, int y);
	// Leaves the window, then tells the menu bar, closes the parent menu's
	// chain and tells the popup-menu button; nothing outside a window.
	void Close();
	// The open submenus below this menu first, then this one.
	void CloseChain();

	// The layout of the present popup, in layer coordinates.
	QE_Rect ItemRect(int index) const;
	int ItemAt(const QE_Point& point) const;	// -1 also for separators and disabled items
	int Highlighted() const { return fHighlighted; }
	QE_Menu* OpenSubmenu() const { return fOpenSubmenu; }
	QE_Font* Font() const { return fFont; }
	int LineHeight() const { return fLineHeight; }
	int Columns() const { return fColumns; }
	int ColumnWidth() const { return fColumnWidth; }
	int RowsPerColumn() const { return fRowsPerColumn; }
	int ColumnHeight() const { return fColumnHeight; }
	// The columns shown, from FirstColumn; fewer than Columns when the menu
	// scrolls.
	int FirstColumn() const { return fFirstColumn; }
	int ShownColumns() const { return fShownColumns; }
	bool IsItemShown(int index) const;
	// The arrow strip at the menu's left (forward false) or right edge, in
	// layer coordinates; empty when the menu does not scroll.
	QE_Rect ScrollStrip(bool forward) const;
	bool ScrollColumns(int by);	// false when it cannot move that way

private:
	struct Item;

	bool Grow();	// room for one more item; false when memory ran out
	void InsertItem(int index, const char* label, char shortcut, int message,
		QE_Menu* submenu);
	void InsertSubmenu(int index, const char* label, QE_Menu* menu);	// takes ownership
	int AlphabeticalIndex(const char* label) const;
	void LayOut(const QE_Rect& client);
	int StripAt(const QE_Point& point) const;	// -1 left, 1 right, 0 neither
	void NoteDrag(const QE_Point& point);
	bool EndsOpeningClick(const QE_Point& point);
	bool ReleaseGoesToSubmenu(const QE_Point& point) const;
	void OpenSubmenuOf(int index);
	void CloseOpenSubmenu();
	bool PressOnParentMenus(const QE_Point& where) const;
	void DrawStrips(QE_Graphics& graphics);
	// Takes the menu out of its window without telling anyone.
	void Leave();
	void NotifyOwnersClosed();
	void DrawItems();
	void DrawItem(QE_Graphics& graphics, int index);
	void Flash(int index);

	QE_Handler* fTarget = nullptr;		// not owned
	QE_MenuBar* fMenuBar = nullptr;		// not owned
	QE_Menu* fParentMenu = nullptr;		// not owned
	QE_PopupMenu* fPopupButton = nullptr;	// not owned
	QE_String fTitle;
	QE_Font* fFont;						// not owned
	int fLineHeight;
	int fHighlighted = -1;
	QE_Menu* fOpenSubmenu = nullptr;	// not owned: one of the items' submenus
	int fColumns = 1;
	int fColumnWidth = 48;
	int fRowsPerColumn = 1;
	int fColumnHeight = 0;
	int fFirstColumn = 0;
	int fShownColumns = 1;
	int fStripWidth = 0;				// 0 while every column fits the window
	QE_Stopwatch fStopwatch;			// since the last popup
	// The window's press count at the popup, -1 once that press was released
	// (and for submenus, which their parent's release reaches): a release
	// under the same count ends the click that opened the menu.
	int fOpeningPress = -1;
	QE_Point fOpeningPoint;				// where the pointer was then, window coordinates
	bool fDragged = false;				// it has moved away from there since
	int fCount = 0;
	int fCapacity = 0;
	Item* fItems = nullptr;				// owned, fCapacity slots
	bool fLeaving = false;				// the menu is taking itself out of its window
};
