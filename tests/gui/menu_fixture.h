// tests/gui/menu_fixture.h: a window on the offscreen display with one layer
// covering it, for the menu tests. The layer counts the presses and menu
// updates reaching it, notes its keys, and holds a root view that logs the
// messages coming up its view chain; a handler logs what menus dispatch to
// it. The clock is the test's own, so the quick-click rule is decided by the
// ticks set here.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_handler.h"
#include "gui/qe_layer.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "platform/host_clock.h"
#include "tests/support/message_log.h"

namespace {

uint32_t sMenuTicks = 0;

uint32_t
MenuTicks()
{
	return sMenuTicks;
}

class HostLayer : public QE_Layer {
public:
	HostLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM) {}

	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override
	{
		fPresses++;
		fLastPress.Set(x, y);
		QE_Layer::MouseDown(x, y, button, modifiers, message);
	}
	void UpdateMenus() override { fUpdates++; }
	void KeyDown(int key, int modifiers) override
	{
		fKeys.push_back(key);
		QE_Layer::KeyDown(key, modifiers);
	}

	int fPresses = 0;
	QE_Point fLastPress{-1, -1};
	int fUpdates = 0;
	std::vector<int> fKeys;
};

// A layer the test owns: its window only lets go of it.
class OwnedLayer : public QE_Layer {
public:
	OwnedLayer() : QE_Layer(FOLLOW_LEFT | FOLLOW_TOP) {}
	bool IsExternallyOwned() override { return true; }
};

// Notes each message and whether the menu watched had left its window by then.
class DispatchLog : public QE_Handler {
public:
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
		fMenuGone.push_back(fWatched == nullptr || fWatched->Window() == nullptr);
	}

	std::vector<int> fReceived;
	std::vector<bool> fMenuGone;
	QE_Menu* fWatched = nullptr;	// not owned
};

// Rectangles compared as their four edges: left, top, right, bottom.
inline std::vector<int>
RectEdges(const QE_Rect& rect)
{
	return {rect.left, rect.top, rect.right, rect.bottom};
}

class MenuWindowTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		CreateToolkitFonts();
		ResetColorScheme();
		sMenuTicks = 100000;
		HostSetTickSource(MenuTicks);
		OpenWindow(kWidth, kHeight);
	}

	void TearDown() override
	{
		CloseWindow();
		HostSetTickSource(nullptr);
		DeleteToolkitFonts();
	}

	// A new window of that client size with the counting layer over it.
	void OpenWindow(int width, int height)
	{
		fWindow = new QE_Wnd("Menus", QE_Rect(0, 0, width - 1, height - 1), false,
			WND_APPLICATION, nullptr);
		if (fWindow->Handle() == nullptr)
			GTEST_SKIP() << "no offscreen display";
		fBase = new HostLayer;
		fRoot = AddLoggedRoot(fBase, width, height);
		fWindow->AddLayer(fBase);
	}

	void CloseWindow()
	{
		if (fWindow != nullptr)
			fWindow->Destroy();
		fWindow = nullptr;
		fBase = nullptr;
		fRoot = nullptr;
	}

	void Later(float seconds) { sMenuTicks += uint32_t(seconds * 1000.0f); }

	// Gestures in window coordinates, delivered as the system side does.
	void Press(int x, int y) { fWindow->MouseDown(x, y, 1, 0, fEvent); }
	void Move(int x, int y) { fWindow->MouseMoved(x, y, 0, fEvent); }
	void Release(int x, int y) { fWindow->MouseUp(x, y, 1, 0, fEvent); }

	// The centre of a menu's item in window coordinates.
	static QE_Point ItemCentre(const QE_Menu& menu, int index)
	{
		QE_Rect rect = menu.ItemRect(index);
		return menu.ConvertToWindow(
			QE_Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
	}

	static constexpr int kWidth = 400;
	static constexpr int kHeight = 300;

	QE_Wnd* fWindow = nullptr;		// destroyed by TearDown
	HostLayer* fBase = nullptr;		// owned by the window
	MessageLog* fRoot = nullptr;	// owned by fBase
	QE_Message fEvent;
};

}	// namespace
