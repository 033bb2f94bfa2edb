// tests/e2e/e2e_menus.cpp: a window with a menu bar (File with a Recent
// submenu, Edit with a disabled item, View with checked items; separators and
// Ctrl shortcuts) and a show-checked popup-menu button, for test_menus.py to
// drive. Prints "ready" once the window shows, "shown TITLE L T R B" with the
// frame of every menu that opens (window coordinates, edges included) and
// "menu N" for every message a menu dispatches.
#include <cstdio>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_menubar.h"
#include "gui/widgets/qe_popupmenu.h"
#include "platform/host_events.h"

namespace {

class ShownMenu : public QE_Menu {
public:
	explicit ShownMenu(const char* title) : QE_Menu(title) {}

	void Attached() override
	{
		QE_Menu::Attached();
		QE_Rect frame = Frame();
		std::printf("shown %s %d %d %d %d\n", Title(), frame.left, frame.top, frame.right,
			frame.bottom);
		std::fflush(stdout);
	}
};

// A submenu takes its parent's target when it is added, so the bar comes
// first.
void
AddFileMenu(QE_MenuBar* bar)
{
	QE_Menu* menu = new ShownMenu("File");
	bar->AddMenu(menu);
	menu->AddItem("New", 'n', 101);
	menu->AddItem("Open...", 'o', 102);
	menu->AddItem("", 0, 0);
	QE_Menu* recent = new ShownMenu("Recent");
	recent->AddItem("walk-cycle.vanu", 0, 111);
	recent->AddItem("title-card.vanu", 0, 112);
	recent->AddItem("storyboard.vanu", 0, 113);
	menu->AddSubmenu("Open Recent", recent);
	menu->AddItem("", 0, 0);
	menu->AddItem("Quit", 'q', 103);
}

QE_Menu*
EditMenu()
{
	QE_Menu* menu = new ShownMenu("Edit");
	menu->AddItem("Undo", 'z', 201);
	menu->AddItem("Redo", 0, 202);
	menu->SetEnabled(202, false);
	menu->AddItem("", 0, 0);
	menu->AddItem("Cut", 'x', 203);
	menu->AddItem("Copy", 'c', 204);
	menu->AddItem("Paste", 'v', 205);
	return menu;
}

QE_Menu*
ViewMenu()
{
	QE_Menu* menu = new ShownMenu("View");
	menu->AddItem("Grid", 'g', 301);
	menu->AddItem("Rulers", 0, 302);
	menu->AddItem("Onion Skin", 0, 303);
	menu->SetChecked(301, true);
	menu->SetChecked(303, true);
	return menu;
}

QE_Menu*
QualityMenu()
{
	QE_Menu* menu = new ShownMenu("Quality");
	menu->AddItem("Draft", 0, 401);
	menu->AddItem("Medium", 0, 402);
	menu->AddItem("Final", 0, 403);
	menu->SetChecked(402, true);
	return menu;
}

class MenusWnd : public QE_Wnd {
public:
	MenusWnd()
		: QE_Wnd("E2E Menus", QE_Rect(80, 80, 559, 399), false, WND_APPLICATION, nullptr)
	{
	}

	void CreateContents() override
	{
		QE_Rect bounds = Bounds();
		QE_Layer* layer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM);
		layer->ResizeTo(bounds.Width(), bounds.Height());
		QE_MenuBar* bar = new QE_MenuBar;
		AddFileMenu(bar);
		bar->AddMenu(EditMenu());
		bar->AddMenu(ViewMenu());
		layer->SetMainView(bar);
		QE_PopupMenu* quality = new QE_PopupMenu(120, true, FOLLOW_LEFT | FOLLOW_TOP);
		quality->SetMenu(QualityMenu());
		quality->MoveTo(300, 200);
		layer->AddView(quality);
		AddLayer(layer);
	}

	void MessageReceived(const QE_Message& message) override
	{
		std::printf("menu %d\n", int(message.fWhat));
		std::fflush(stdout);
	}

	void Destroyed() override
	{
		if (Application() != nullptr)
			Application()->Quit();
	}
};

}	// namespace

int
main()
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return 1;
	}
	CreateToolkitFonts();
	QE_App app("E2E Menus", "1.0", false);
	MenusWnd* window = new MenusWnd;	// deleted with its system window
	window->Show();
	std::printf("ready\n");
	std::fflush(stdout);
	app.RunEventLoop(nullptr);
	return 0;
}
