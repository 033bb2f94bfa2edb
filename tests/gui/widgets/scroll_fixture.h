// tests/gui/widgets/scroll_fixture.h: a window on the offscreen display with one
// layer and a root view that records the messages reaching it, for the tests
// of the scroll bar, the scroll view and the text list. The window supplies
// the timers; the layer's buffer is read back for the pixels.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_startup.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "tests/support/message_log.h"

namespace {

inline std::string
Describe(const QE_Rect& rect)
{
	return std::to_string(rect.left) + " " + std::to_string(rect.top) + " "
		+ std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

inline std::string
Describe(const QE_Point& point)
{
	return std::to_string(point.x) + " " + std::to_string(point.y);
}

class ScrollFixture : public ::testing::Test {
protected:
	static constexpr int kWidth = 240;
	static constexpr int kHeight = 200;

	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		fCursorsWereDisabled = gCursorsDisabled;
		gCursorsDisabled = true;
		CreateToolkitFonts();
		ResetColorScheme();
		fWindow = new QE_Wnd("scrolling", QE_Rect(0, 0, kWidth - 1, kHeight - 1), false,
			WND_DIALOG, nullptr);
		fLayer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		fRoot = AddLoggedRoot(fLayer, kWidth, kHeight);
		fWindow->AddLayer(fLayer);
	}

	void TearDown() override
	{
		fWindow->Destroy();
		DeleteToolkitFonts();
		gCursorsDisabled = fCursorsWereDisabled;
	}

	// Takes ownership; the widget's top-left lands at (x, y) of the layer.
	template <class Widget>
	Widget* Add(Widget* widget, int x = 0, int y = 0)
	{
		fRoot->AddChild(widget);
		widget->MoveTo(x, y);
		return widget;
	}

	uint32_t Pixel(int x, int y) { return BufferPixel(fLayer, x, y); }

	// Gestures in layer coordinates, routed from the root view as the layer does.
	void Press(int x, int y, int button = 1) { fRoot->RouteMouseDown(x, y, button, 0, fEvent); }
	void Move(int x, int y) { fRoot->RouteMouseMoved(x, y, 0, fEvent); }
	void Release(int x, int y, int button = 1) { fRoot->RouteMouseUp(x, y, button, 0, fEvent); }
	void Wheel(float distance, int x, int y)
	{
		fRoot->RouteMouseWheel(distance, x, y, 0, fEvent);
	}

	QE_Wnd* fWindow = nullptr;		// deleted by Destroy
	QE_Layer* fLayer = nullptr;		// owned by the window
	MessageLog* fRoot = nullptr;	// owned by the layer
	QE_Message fEvent;
	bool fCursorsWereDisabled = false;
};

}	// namespace
