// tests/gui/qe_screenport_test.cpp
#include "gui/qe_screenport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/qe_bitmapops.h"
#include "core/qe_color.h"
#include "core/qe_palette.h"
#include "gui/qe_layer.h"
#include "gui/qe_screenbuffer.h"
#include "gui/qe_wnd.h"
#include "platform/host_window.h"

namespace qe_screenport_test {

namespace {

// Takes inclusive corners like QE_Rect, hence the + 1 in both sizes: 10 to 39 is 30 pixels wide.
QE_Layer*
MakeLayer(int left, int top, int right, int bottom)
{
	QE_Layer* layer = new QE_Layer(0);
	layer->MoveTo(left, top);
	layer->ResizeTo(right - left + 1, bottom - top + 1);
	return layer;
}

// A 60 x 40 window on the offscreen display with three layers, bottom to
// top: the whole client area, a middle one and a small one at the top edge.
class QE_ScreenPortTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// SDL reads this variable when its video part starts, so it has to be set before the
		// window is created. The last argument replaces a value already in the environment.
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		fWindow = new QE_Wnd("Screen port test", QE_Rect(10, 10, 69, 49), false,
			WND_APPLICATION, nullptr);
		// A skip here returns before the layers are made and keeps the test body from running, but
		// TearDown still runs, with the layer pointers null.
		if (fWindow->Handle() == nullptr)
			GTEST_SKIP() << "no offscreen display";
		fBottom = MakeLayer(0, 0, 59, 39);
		fMiddle = MakeLayer(10, 10, 39, 29);
		fTop = MakeLayer(30, 0, 49, 14);
		// The order of these calls is the stacking order the clip tests rely on: a layer added
		// later lies above the earlier ones.
		fWindow->AddLayer(fBottom);
		fWindow->AddLayer(fMiddle);
		fWindow->AddLayer(fTop);
	}

	void TearDown() override
	{
		if (fWindow != nullptr)
			fWindow->Destroy();
	}

	// Copies the client area row by row, so pixel (x, y) is at index y * 60 + x.
	std::vector<uint32_t> Screen() const
	{
		std::vector<uint32_t> pixels;
		for (int y = 0; y < 40; y++) {
			for (int x = 0; x < 60; x++)
				pixels.push_back(HostWindowPixel(fWindow->Handle(), x, y));
		}
		return pixels;
	}

	QE_Wnd* fWindow = nullptr;
	QE_Layer* fBottom = nullptr;	// owned by the window
	QE_Layer* fMiddle = nullptr;
	QE_Layer* fTop = nullptr;
};

TEST_F(QE_ScreenPortTest, FirstClipIsTheClientAreaThenTheLayersFrame)
{
	QE_ScreenPort port(fWindow);
	// The clip stays empty until Init binds the port to the system window.
	EXPECT_TRUE(port.Clip().IsEmpty());
	port.Init(fWindow->Handle());
	EXPECT_EQ(fWindow->Handle(), port.DC());
	ASSERT_EQ(1, port.Clip().CountRects());
	EXPECT_EQ(60 * 40, port.Clip().Area());
	EXPECT_TRUE(port.Clip().Contains(59, 39));

	port.SetLayer(fMiddle);
	EXPECT_EQ(fMiddle, port.Layer());
	port.ResetClip();
	// With a layer set, ResetClip narrows the clip from the client area to the layer's frame,
	// columns 10 to 39 and rows 10 to 29. Column 40 is the first one outside.
	EXPECT_EQ(30 * 20, port.Clip().Area());
	EXPECT_TRUE(port.Clip().Contains(10, 10));
	EXPECT_FALSE(port.Clip().Contains(40, 29));
}

struct UpperCase {
	const char* name;
	int layer;		// 0 bottom, 1 middle, 2 top, 3 a layer in no window, -1 none
	long area;		// of the whole client area after ClipToRect
	QE_Point kept;
	QE_Point removed;	// (-1, -1): nothing to check
};

// The shared fixture already derives from Test, so the parameter comes in through the interface
// class; TestWithParam would bring in a second Test base.
class QE_ScreenPortUpper : public QE_ScreenPortTest,
	public ::testing::WithParamInterface<UpperCase> {};

TEST_P(QE_ScreenPortUpper, ClipToRectLeavesOutOnlyTheLayersAbove)
{
	const UpperCase& c = GetParam();
	// Declared before the port, so it is destroyed after the port that points to it.
	QE_Layer outsider(0);
	QE_Layer* layers[] = {fBottom, fMiddle, fTop, &outsider};
	QE_ScreenPort port(fWindow);
	port.Init(fWindow->Handle());
	port.SetLayer(c.layer >= 0 ? layers[c.layer] : nullptr);
	port.ClipToRect(0, 0, 59, 39);
	// Only layers above the port's own are cut out, and the clip is not limited to that layer's
	// frame: the middle layer keeps 2400 - 300 = 2100 pixels though its frame has 600. For the
	// bottom layer both upper frames go, and their shared 50 pixels are added back because they
	// can be removed only once, which gives 1550.
	EXPECT_EQ(c.area, port.Clip().Area());
	EXPECT_TRUE(port.Clip().Contains(c.kept.x, c.kept.y));
	if (c.removed.x >= 0) {
		EXPECT_FALSE(port.Clip().Contains(c.removed.x, c.removed.y));
	}
}

// The middle layer is 30 x 20, the top one 20 x 15, and they share 10 x 5.
INSTANTIATE_TEST_SUITE_P(Table, QE_ScreenPortUpper, ::testing::Values(
	UpperCase{"Bottom", 0, 2400 - 600 - 300 + 50, QE_Point(5, 5), QE_Point(15, 15)},
	UpperCase{"Middle", 1, 2400 - 300, QE_Point(15, 15), QE_Point(35, 5)},
	UpperCase{"Top", 2, 2400, QE_Point(35, 5), QE_Point(-1, -1)},
	UpperCase{"NotInTheWindow", 3, 2400, QE_Point(35, 5), QE_Point(-1, -1)},
	UpperCase{"NoLayer", -1, 2400, QE_Point(35, 5), QE_Point(-1, -1)}),
	[](const ::testing::TestParamInfo<UpperCase>& info) { return info.param.name; });

TEST_F(QE_ScreenPortTest, ExcludeRectSubtractsFromTheClip)
{
	QE_ScreenPort port(fWindow);
	port.Init(fWindow->Handle());
	port.SetLayer(fTop);
	port.ClipToRect(0, 0, 9, 9);
	// Only columns and rows 5 to 9 overlap the clip, so 25 of its 100 pixels go.
	port.ExcludeRect(5, 5, 20, 20);
	EXPECT_EQ(75, port.Clip().Area());
	EXPECT_FALSE(port.Clip().Contains(5, 5));
	EXPECT_TRUE(port.Clip().Contains(4, 9));
}

TEST_F(QE_ScreenPortTest, BlitBufferChangesOnlyClippedPixels)
{
	QE_ScreenBuffer buffer;
	ASSERT_EQ(0, buffer.Allocate(10, 10, 32));
	FillBitmap(buffer.Bitmap(), MakeColor(0x12, 0x34, 0x56, 0xFF));
	QE_ScreenPort port(fWindow);
	port.Init(fWindow->Handle());
	port.SetLayer(fMiddle);
	port.ClipToRect(0, 0, 59, 39);	// all but the top layer's frame
	// One pixel under the buffer and left of the top layer, so the copy has to work around a hole
	// in the clip.
	port.ExcludeRect(28, 8, 28, 8);

	std::vector<uint32_t> before = Screen();
	port.BlitBuffer(buffer, 25, 5);	// covers (25, 5) to (34, 14)
	std::vector<uint32_t> after = Screen();
	for (int y = 0; y < 40; y++) {
		for (int x = 0; x < 60; x++) {
			// Of the buffer's 100 pixels, 50 lie under the top layer and one is excluded, so 49
			// change. The rest are compared with the earlier snapshot, so the test needs no
			// knowledge of what the window showed.
			bool underBuffer = x >= 25 && x <= 34 && y >= 5 && y <= 14;
			bool underTop = x >= 30 && x <= 49 && y <= 14;
			bool excluded = x == 28 && y == 8;
			uint32_t expected = underBuffer && !underTop && !excluded ? 0xFF123456
				: before[size_t(y * 60 + x)];
			ASSERT_EQ(expected, after[size_t(y * 60 + x)]) << x << ", " << y;
		}
	}
}

TEST_F(QE_ScreenPortTest, NothingToCopyChangesNothing)
{
	std::vector<uint32_t> before = Screen();
	QE_ScreenBuffer empty;
	QE_ScreenPort port(fWindow);
	port.Init(fWindow->Handle());
	// This buffer was never allocated, so it has no pixels to copy.
	port.BlitBuffer(empty, 0, 0);
	EXPECT_EQ(before, Screen());

	// A port never bound to its system window draws nothing either.
	QE_ScreenBuffer buffer;
	ASSERT_EQ(0, buffer.Allocate(4, 4, 32));
	FillBitmap(buffer.Bitmap(), MakeColor(1, 2, 3, 255));
	QE_ScreenPort unbound(fWindow);
	unbound.BlitBuffer(buffer, 0, 0);
	EXPECT_EQ(before, Screen());

	port.ClipToRect(5, 5, 4, 4);	// an empty rectangle
	port.BlitBuffer(buffer, 0, 0);
	EXPECT_EQ(before, Screen());
}

// The expected value is a 32-bit pixel with alpha in the top byte, then red, green and blue. For
// depth 8 the test replaces it with a palette colour.
struct DepthCase { int depth; rgb_color color; uint32_t expected; };

class QE_ScreenPortDepths : public QE_ScreenPortTest,
	public ::testing::WithParamInterface<DepthCase> {};

TEST_P(QE_ScreenPortDepths, OtherDepthsReachTheScreenAs32Bits)
{
	const DepthCase& c = GetParam();
	QE_ScreenBuffer buffer;
	ASSERT_EQ(0, buffer.Allocate(5, 3, c.depth));
	FillBitmap(buffer.Bitmap(), c.color);
	QE_ScreenPort port(fWindow);
	port.Init(fWindow->Handle());
	// The top layer has nothing above it, so the clip keeps the whole client area.
	port.SetLayer(fTop);
	port.ClipToRect(0, 0, 59, 39);
	std::vector<uint32_t> before = Screen();
	// The 5 x 3 buffer lands on columns 2 to 6 and rows 20 to 22; the checks below read its
	// opposite corners. Its rows are padded to 8 pixels, and column 7 would show it if the padding
	// were copied too.
	port.BlitBuffer(buffer, 2, 20);
	uint32_t expected = c.expected;
	if (c.depth == 8)	// the palette decides what an index shows
		expected = DefaultPalette().fColors[*buffer.PixelAddress(0, 0)];
	EXPECT_EQ(expected, HostWindowPixel(fWindow->Handle(), 2, 20));
	EXPECT_EQ(expected, HostWindowPixel(fWindow->Handle(), 6, 22));
	// Just past the buffer's width and height.
	EXPECT_EQ(before[22 * 60 + 7], HostWindowPixel(fWindow->Handle(), 7, 22));
	EXPECT_EQ(before[23 * 60 + 6], HostWindowPixel(fWindow->Handle(), 6, 23));
}

// Widening repeats a channel's high bits in its low ones, so full intensity stays 0xFF rather than
// 0xF8. At depth 16, red 0x12 keeps the five bits 00010 and becomes 0x10, blue 0x56 keeps 01010
// and becomes 0x52, and green 0x34 survives its six bits unchanged.
INSTANTIATE_TEST_SUITE_P(Table, QE_ScreenPortDepths, ::testing::Values(
	DepthCase{24, MakeColor(0x12, 0x34, 0x56, 0xFF), 0xFF123456},
	DepthCase{16, MakeColor(0xFF, 0xFF, 0xFF, 0xFF), 0xFFFFFFFF},
	DepthCase{16, MakeColor(0xFF, 0x00, 0xFF, 0xFF), 0xFFFF00FF},
	DepthCase{16, MakeColor(0x12, 0x34, 0x56, 0xFF), 0xFF103452},	// 5-6-5 bits widened
	DepthCase{15, MakeColor(0xFF, 0xFF, 0xFF, 0xFF), 0xFFFFFFFF},
	DepthCase{15, MakeColor(0x00, 0xFF, 0x00, 0xFF), 0xFF00FF00},
	DepthCase{8, MakeColor(0xFF, 0x00, 0x00, 0xFF), 0}));

}	// namespace

}  // namespace qe_screenport_test
