// tests/gui/widgets/widget_fixture.h: a layer outside any window with one root
// view that records the messages reaching it, for the widget tests. The layer
// draws into its own buffer, which the tests read back.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_color.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layer.h"
#include "gui/qe_view.h"
#include "tests/support/message_log.h"

namespace {

class WidgetFixture : public ::testing::Test {
protected:
	static constexpr int kWidth = 160;
	static constexpr int kHeight = 80;

	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
		fRoot = AddLoggedRoot(&fLayer, kWidth, kHeight);
	}

	void TearDown() override
	{
		DeleteToolkitFonts();
	}

	// Takes ownership; the widget's top-left lands at (x, y) of the layer.
	template <class Widget>
	Widget* Add(Widget* widget, int x = 0, int y = 0)
	{
		fRoot->AddChild(widget);
		widget->MoveTo(x, y);
		return widget;
	}

	uint32_t Pixel(int x, int y) { return BufferPixel(&fLayer, x, y); }

	uint8_t Red(int x, int y) { return uint8_t(Pixel(x, y) >> 16); }

	// Text is drawn dark on light: the darkest red value in a view's area, and
	// the first and last of its columns (view coordinates) that hold ink.
	struct Ink {
		int darkest = 255;
		int first = -1;
		int last = -1;
	};

	Ink InkOf(const QE_View& view)
	{
		Ink ink;
		QE_Rect frame = view.FrameInLayer();
		for (int x = frame.left; x <= frame.right; x++) {
			for (int y = frame.top; y <= frame.bottom; y++) {
				int red = Red(x, y);
				if (red < ink.darkest)
					ink.darkest = red;
				if (red < 128) {
					if (ink.first < 0)
						ink.first = x - frame.left;
					ink.last = x - frame.left;
				}
			}
		}
		return ink;
	}

	// Gestures in layer coordinates, routed from the root view as the layer does.
	void Press(int x, int y) { fRoot->RouteMouseDown(x, y, 1, 0, fEvent); }
	void Move(int x, int y) { fRoot->RouteMouseMoved(x, y, 0, fEvent); }
	void Release(int x, int y) { fRoot->RouteMouseUp(x, y, 1, 0, fEvent); }

	QE_Layer fLayer{FOLLOW_LEFT | FOLLOW_TOP};
	MessageLog* fRoot = nullptr;	// owned by fLayer
	QE_Message fEvent;
};

// Rectangles compared as their four edges: left, top, right, bottom.
inline std::vector<int>
Edges(const QE_Rect& rect)
{
	return {rect.left, rect.top, rect.right, rect.bottom};
}

// Colours within a step or two per channel, for pixels that anti-aliasing
// blends with their own colour.
inline bool
NearColor(uint32_t a, uint32_t b, int tolerance = 2)
{
	for (int shift = 0; shift < 32; shift += 8) {
		int da = int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
		if (da < -tolerance || da > tolerance)
			return false;
	}
	return true;
}

inline uint32_t
Packed(const rgb_color& color)
{
	return ColorTo32(color);
}

}	// namespace
