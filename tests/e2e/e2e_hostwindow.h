// tests/e2e/e2e_hostwindow.h: the start the toolkit test programs share: the
// video driver, the toolkit's fonts and colours, and the small application
// window that owns the dialogs under test.
#pragma once

#include <cstdio>

#include "core/qe_rect.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "gui/qe_wnd.h"
#include "platform/host_events.h"

namespace e2e_hostwindow {

// False, having said "no video" for the test to read, when there is no display.
inline bool
StartToolkit()
{
	if (!HostStartVideo()) {
		std::printf("no video\n");
		return false;
	}
	CreateToolkitFonts();
	ResetColorScheme();
	return true;
}

// A shown application window at frame's place with one 200 x 100 layer, holding
// view (taken over, sized to the layer) when one is given. The window goes
// with its system window.
inline QE_Wnd*
ShowHostWindow(const char* title, const QE_Rect& frame, QE_View* view = nullptr)
{
	QE_Wnd* window = new QE_Wnd(title, frame, false, WND_APPLICATION, nullptr);
	QE_Layer* layer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
	layer->ResizeTo(200, 100);
	if (view != nullptr) {
		view->ResizeTo(200, 100);
		layer->AddView(view);
	}
	window->AddLayer(layer);
	window->Show();
	return window;
}

}	// namespace e2e_hostwindow
