// gui/widgets/qe_popupmenu.h: QE_PopupMenu, a one-line button that opens its
// menu under itself. With show checked it is a choice list: the chosen item
// becomes the menu's only checked one and the button shows its label;
// otherwise it shows the menu's title. Chosen items' messages go on up the
// button's view chain.
#pragma once

#include "gui/widgets/qe_basewidget.h"

class QE_Menu;

class QE_PopupMenu : public QE_BaseWidget {
public:
	// width x WidgetLineHeight, regular font, no menu.
	QE_PopupMenu(int width, bool showChecked, int followFlags);
	~QE_PopupMenu() override;	// deletes the menu

	// With show checked, the item with the message's number becomes the only
	// checked one; then the message goes up the view chain.
	void MessageReceived(const QE_Message& message) override;
	// Opens the menu, or closes the button when it is open; a disabled
	// button ignores the mouse.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	// While open, the release goes to the menu, so a press dragged onto an
	// item chooses it.
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	// Takes ownership and becomes the menu's target and button. A menu
	// stored before is not deleted; it no longer reports to this button.
	void SetMenu(QE_Menu* menu);
	QE_Menu* Menu() const { return fMenu; }
	// Forgets the menu without deleting it (the caller owns it again); it
	// no longer reports to this button.
	void ClearMenu();
	void MenuClosed();		// by the closing menu
	bool IsOpen() const { return fOpen; }
	bool ShowsChecked() const { return fShowChecked; }
	// What the face shows: the checked item's label, or the menu's title.
	const char* ShownText() const;

private:
	void Unlink();

	bool fOpen = false;
	bool fShowChecked;
	QE_Menu* fMenu = nullptr;	// owned
};
