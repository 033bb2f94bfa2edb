// gui/widgets/qe_menubar.h: QE_MenuBar, the row of menu titles at the top of a
// document window. A press on a title opens its menu under it; while a menu
// opened from the bar shows, sliding over the other titles switches menus.
// The bar owns its menus, is their target (so their messages go up its view
// chain) and hands Ctrl shortcuts to them.
#pragma once

#include "core/qe_rect.h"
#include "gui/widgets/qe_basewidget.h"

class QE_Menu;

enum { MENUBAR_MAX_MENUS = 12 };

class QE_MenuBar : public QE_BaseWidget {
public:
	// 64 wide and a quarter higher than the bold font's line, stretching
	// with its parent's width.
	QE_MenuBar();
	~QE_MenuBar() override;	// deletes every menu

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	// Ctrl alone with a key: the shortcuts of every menu; with Shift or Alt
	// as well, nothing.
	void KeyDown(int key, int modifiers) override;
	void DrawContent(QE_Graphics& graphics) override;

	// Takes ownership and becomes the menu's target and menu bar. A null
	// menu, or one past the twelfth, is refused with QE_BAD_ARGUMENT and
	// stays the caller's.
	int AddMenu(QE_Menu* menu);
	QE_Menu* MenuAt(int index) const;	// null out of range
	int CountMenus() const { return fCount; }
	void SetEnabled(int message, bool enabled);	// on every menu
	void MenuClosed();		// by the closing menu: the bar goes idle

	// Title rectangles in view coordinates; each is 16 pixels wider than
	// its text and as high as the bar.
	QE_Rect TitleRect(int index) const;
	int TitleAt(const QE_Point& point) const;	// -1 when none
	bool IsTracking() const { return fTracking; }
	int OpenIndex() const { return fOpenIndex; }

private:
	void OpenMenu(int index);

	bool fTracking = false;		// a menu opened from the bar has not closed yet
	int fOpenIndex = -1;		// its title is drawn highlighted
	int fCount = 0;
	QE_Menu* fMenus[MENUBAR_MAX_MENUS] = {};	// owned
};
