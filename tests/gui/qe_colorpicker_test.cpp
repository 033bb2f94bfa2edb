// tests/gui/qe_colorpicker_test.cpp
#include "gui/qe_colorpicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/qe_message.h"
#include "gui/qe_app.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_keys.h"
#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"
#include "gui/widgets/qe_button.h"
#include "gui/widgets/qe_colorswatch.h"
#include "gui/widgets/qe_textcontrol.h"
#include "platform/host_sound.h"
#include "tests/support/message_log.h"
#include "tests/support/modal_display.h"
#include "tests/support/modal_driver.h"

namespace qe_colorpicker_test {

namespace {

const int kMessage = 4711;

// Records the colour messages the picker delivers.
class ColorTarget : public QE_Handler {
public:
	void MessageReceived(const QE_Message& message) override
	{
		rgb_color color{0, 0, 0, 0};
		fReadable.push_back(message.GetColor("color", color));
		fWhats.push_back(message.fWhat);
		fColors.push_back(ColorTo32(color));
	}

	std::vector<int> fWhats;
	std::vector<uint32_t> fColors;	// 0xAARRGGBB
	std::vector<bool> fReadable;
};

uint32_t
Packed(int r, int g, int b, int a)
{
	return ColorTo32(MakeColor(r, g, b, a));
}

// Every channel below the level.
bool
IsDark(uint32_t pixel, int level)
{
	return int(pixel >> 16 & 0xFF) < level && int(pixel >> 8 & 0xFF) < level
		&& int(pixel & 0xFF) < level;
}

// Every channel within the tolerance.
bool
NearColor(uint32_t a, uint32_t b, int tolerance)
{
	for (int shift = 0; shift < 32; shift += 8) {
		int d = int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
		if (d < -tolerance || d > tolerance)
			return false;
	}
	return true;
}

std::vector<int>
EdgesOf(const QE_Rect& rect)
{
	return {rect.left, rect.top, rect.right, rect.bottom};
}

void
Type(QE_TextControl* field, const char* text)
{
	field->SelectAll();
	if (*text == '\0')
		field->KeyDown(KEY_BACKSPACE, 0);
	for (const char* c = text; *c != '\0'; c++)
		field->KeyDown(*c, 0);
}

// The picker as a layer outside any window: it lays itself out when made and
// draws into its own buffer, which the tests read back. The areas are then
// square (14, 14)-(263, 263), hue (278, 14)-(297, 263) and, with alpha,
// alpha (312, 14)-(331, 263).
class ColorPickerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		CreateToolkitFonts();
		ResetColorScheme();
	}

	void TearDown() override
	{
		fPicker.reset();
		DeleteToolkitFonts();
	}

	QE_ColorPicker* Make(rgb_color color, bool withAlpha, bool live = false)
	{
		fPicker.reset(new QE_ColorPicker(color, withAlpha, &fTarget, kMessage, nullptr));
		fPicker->SetLiveUpdates(live);
		fPicker->TransferValues(false);
		fPicker->Draw();
		return fPicker.get();
	}

	uint32_t Pixel(int x, int y) { return BufferPixel(fPicker.get(), x, y); }

	void Press(int x, int y) { fPicker->MouseDown(x, y, MOUSE_LEFT, 0, fEvent); }
	void Drag(int x, int y) { fPicker->MouseMoved(x, y, 0, fEvent); }
	void Release(int x, int y) { fPicker->MouseUp(x, y, MOUSE_LEFT, 0, fEvent); }

	uint32_t Current() const { return ColorTo32(fPicker->CurrentColor()); }

	// The rows of a strip whose middle pixel is dark: every colour of the
	// strips has a channel of 154 or more, so only a marker's line is. Its
	// smoothed line darkens its own row most and spills a little either side.
	std::vector<int> DarkRows(const QE_Rect& area)
	{
		std::vector<int> rows;
		int middle = (area.left + area.right) / 2;
		for (int y = area.top; y <= area.bottom; y++) {
			if (IsDark(Pixel(middle, y), 96))
				rows.push_back(y);
		}
		return rows;
	}

	ColorTarget fTarget;
	std::unique_ptr<QE_ColorPicker> fPicker;
	QE_Message fEvent;
};

TEST_F(ColorPickerTest, LaysOutTheAreasAndFields)
{
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 40}, true);
	EXPECT_STREQ("Color Picker", picker->Title());
	EXPECT_EQ(EdgesOf(QE_Rect(14, 14, 263, 263)), EdgesOf(picker->SquareArea()));
	EXPECT_EQ(EdgesOf(QE_Rect(278, 14, 297, 263)), EdgesOf(picker->HueArea()));
	EXPECT_EQ(EdgesOf(QE_Rect(312, 14, 331, 263)), EdgesOf(picker->AlphaArea()));
	QE_Rect preview = picker->PreviewArea();
	EXPECT_EQ(346, preview.left);
	EXPECT_EQ(14, preview.top);
	EXPECT_EQ(48, preview.Height());
	EXPECT_GE(preview.Width(), 80);
	ASSERT_NE(nullptr, picker->AlphaField());
	EXPECT_EQ(FIELD_UINT, picker->RedField()->Kind());
	EXPECT_EQ(5.0f, picker->RedField()->WheelInc());
	EXPECT_EQ(FIELD_TEXT, picker->HexField()->Kind());
	EXPECT_STREQ("10", picker->RedField()->Value());
	EXPECT_STREQ("40", picker->AlphaField()->Value());
	EXPECT_STREQ("0A141E", picker->HexField()->Value());
	ASSERT_NE(nullptr, picker->OKButton());
	EXPECT_STREQ("OK", picker->OKButton()->Label());
	EXPECT_STREQ("Cancel", picker->CancelButton()->Label());
}

TEST_F(ColorPickerTest, LoadingFocusesTheRedFieldWithItsTextSelected)
{
	QE_ColorPicker* picker = Make(rgb_color{200, 20, 30, 255}, false);
	QE_TextControl* red = picker->RedField();
	EXPECT_TRUE(red->IsFocused());
	EXPECT_EQ(0, red->Anchor());
	EXPECT_EQ(3, red->Caret());
}

TEST_F(ColorPickerTest, WithoutAlphaThereIsNoStripNorFieldAndColoursAreOpaque)
{
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 0}, false, true);
	EXPECT_EQ(nullptr, picker->AlphaField());
	EXPECT_LT(picker->AlphaArea().Width(), 1);
	EXPECT_EQ(312, picker->PreviewArea().left);	// the column moved up to the hue strip
	EXPECT_EQ(Packed(10, 20, 30, 255), ColorTo32(picker->InitialColor()));
	Type(picker->GreenField(), "99");
	Press(100, 100);
	picker->Finished(MSG_OK);
	ASSERT_FALSE(fTarget.fColors.empty());
	for (uint32_t color : fTarget.fColors)
		EXPECT_EQ(0xFFu, color >> 24);
}

// --- fields ---

struct FieldCase {
	int field;			// 0 red, 1 green, 2 blue, 3 alpha
	const char* typed;
	const char* shown;	// the field's text afterwards
	uint32_t color;		// the current colour afterwards, starting from (10, 20, 30, 40)
	const char* hex;
};

class ColorPickerField : public ColorPickerTest,
	public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ColorPickerField, ParsesAndClampsAtEveryKey)
{
	const FieldCase& c = GetParam();
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 40}, true, true);
	QE_TextControl* fields[4] = {picker->RedField(), picker->GreenField(),
		picker->BlueField(), picker->AlphaField()};
	Type(fields[c.field], c.typed);
	EXPECT_STREQ(c.shown, fields[c.field]->Value());
	EXPECT_EQ(c.color, Current());
	EXPECT_STREQ(c.hex, picker->HexField()->Value());
	// One live colour message per key, the last with the colour as it is now.
	ASSERT_EQ(strlen(c.typed), fTarget.fColors.size());
	EXPECT_EQ(c.color, fTarget.fColors.back());
	EXPECT_EQ(kMessage, fTarget.fWhats.back());
	// Everything is drawn again: the hue marker moved to the new hue.
	int hue = picker->CurrentHSL().r;
	int row = 262 - int(249.0f * float(hue) / 255.0f + 0.5f);
	EXPECT_EQ(std::vector<int>{row}, DarkRows(picker->HueArea()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPickerField, ::testing::Values(
	FieldCase{0, "300", "255", Packed(255, 20, 30, 40), "FF141E"},	// clamped at once
	FieldCase{0, "171", "171", Packed(171, 20, 30, 40), "AB141E"},
	FieldCase{1, "0", "0", Packed(10, 0, 30, 40), "0A001E"},
	FieldCase{2, "999", "255", Packed(10, 20, 255, 40), "0A14FF"},
	FieldCase{3, "256", "255", Packed(10, 20, 30, 255), "0A141E"},
	FieldCase{3, "7", "7", Packed(10, 20, 30, 7), "0A141E"}));

TEST_F(ColorPickerTest, WheelOnAFieldStepsFive)
{
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 255}, false, true);
	picker->BlueField()->MouseWheel(2.0f, 5, 5, 0, fEvent);
	EXPECT_STREQ("40", picker->BlueField()->Value());
	EXPECT_EQ(Packed(10, 20, 40, 255), Current());
	EXPECT_EQ(1u, fTarget.fColors.size());
}

struct HexCase {
	const char* typed;
	uint32_t color;		// from (10, 20, 30, 40): alpha is never touched
};

class ColorPickerHex : public ColorPickerTest, public ::testing::WithParamInterface<HexCase> {};

TEST_P(ColorPickerHex, ReadsPairsFromTheEnd)
{
	const HexCase& c = GetParam();
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 40}, true, true);
	Type(picker->HexField(), c.typed);
	EXPECT_EQ(c.color, Current());
	EXPECT_STREQ(c.typed, picker->HexField()->Value());	// left as typed
	rgb_color color = picker->CurrentColor();
	EXPECT_EQ(std::to_string(color.r), picker->RedField()->Value());
	EXPECT_EQ(std::to_string(color.g), picker->GreenField()->Value());
	EXPECT_EQ(std::to_string(color.b), picker->BlueField()->Value());
	EXPECT_STREQ("40", picker->AlphaField()->Value());
	EXPECT_EQ(c.color, fTarget.fColors.back());
	rgb_color hsl = RGBToHSL(color);
	EXPECT_EQ(ColorTo32(hsl), ColorTo32(picker->CurrentHSL()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPickerHex, ::testing::Values(
	HexCase{"ff8000", Packed(255, 128, 0, 40)},
	HexCase{"FF8000", Packed(255, 128, 0, 40)},
	HexCase{"ff", Packed(0, 0, 255, 40)},			// blue first
	HexCase{"f", Packed(0, 0, 15, 40)},
	HexCase{"abc", Packed(0, 10, 188, 40)},
	HexCase{"", Packed(0, 0, 0, 40)},
	HexCase{"zz8000", Packed(0, 128, 0, 40)},		// a pair that does not scan is 0
	HexCase{"8g", Packed(0, 0, 8, 40)},				// "%x" stops at the g
	HexCase{"1ff8000", Packed(255, 128, 0, 40)}));	// the seventh digit is left over

// --- pointer and markers ---

struct SquareCase {
	int x;
	int y;
	int saturation;
	int lightness;
	int markerX;	// the centre of the marker's rings
	int markerY;
};

class ColorPickerSquare : public ColorPickerTest,
	public ::testing::WithParamInterface<SquareCase> {};

// The black ring spans three pixels either side of the marker's centre; its
// smoothed edge is dark only there.
TEST_P(ColorPickerSquare, PressSetsSaturationAndLightnessAndMovesTheMarker)
{
	const SquareCase& c = GetParam();
	QE_ColorPicker* picker = Make(rgb_color{0, 0, 255, 255}, false, true);
	int hue = picker->CurrentHSL().r;
	Press(c.x, c.y);
	Release(c.x, c.y);
	rgb_color hsl = picker->CurrentHSL();
	EXPECT_EQ(c.saturation, hsl.g);
	EXPECT_EQ(c.lightness, hsl.b);
	EXPECT_EQ(hue, hsl.r);
	rgb_color expected = HSLToRGB(hsl);
	EXPECT_EQ(ColorTo32(expected), Current());
	EXPECT_EQ(std::to_string(expected.r), picker->RedField()->Value());
	EXPECT_EQ(ColorTo32(expected), fTarget.fColors.back());

	int left = 10000, right = -1, top = 10000, bottom = -1;
	for (int y = c.markerY - 8; y <= c.markerY + 8; y++) {
		for (int x = c.markerX - 8; x <= c.markerX + 8; x++) {
			if (!IsDark(Pixel(x, y), 128))
				continue;
			left = std::min(left, x);
			right = std::max(right, x);
			top = std::min(top, y);
			bottom = std::max(bottom, y);
		}
	}
	EXPECT_EQ(c.markerX - 3, left);
	EXPECT_EQ(c.markerX + 3, right);
	EXPECT_EQ(c.markerY - 3, top);
	EXPECT_EQ(c.markerY + 3, bottom);
}

// s = (x - 14) * 255 / 249 and l = (y - 263) * 255 / -249, rounded; the
// marker at x = 14 + 249 s / 255, y = 263 - 249 l / 255. Light enough that
// only the ring is dark.
INSTANTIATE_TEST_SUITE_P(Cases, ColorPickerSquare, ::testing::Values(
	SquareCase{139, 68, 128, 200, 139, 68},
	SquareCase{76, 38, 63, 230, 76, 38},
	SquareCase{200, 50, 190, 218, 200, 50}));

TEST_F(ColorPickerTest, SquareDragClampsOutsideTheArea)
{
	QE_ColorPicker* picker = Make(rgb_color{0, 0, 255, 255}, false);
	Press(100, 100);
	Drag(-50, 400);
	EXPECT_EQ(0, picker->CurrentHSL().g);
	EXPECT_EQ(0, picker->CurrentHSL().b);
	Drag(600, -20);
	EXPECT_EQ(255, picker->CurrentHSL().g);
	EXPECT_EQ(255, picker->CurrentHSL().b);
	Release(600, -20);
	Drag(139, 68);	// no button held: nothing changes
	EXPECT_EQ(255, picker->CurrentHSL().g);
}

struct StripCase {
	int y;
	int value;		// hue, or alpha
	int markerY;	// the row of the marker's line
};

class ColorPickerHue : public ColorPickerTest, public ::testing::WithParamInterface<StripCase> {};

// hue = (y - 263) * 254 / -249, rounded and held to 0..254; its marker at
// 262 - 249 hue / 255.
TEST_P(ColorPickerHue, DragSetsTheHueAndMovesTheMarker)
{
	const StripCase& c = GetParam();
	QE_ColorPicker* picker = Make(rgb_color{192, 64, 64, 255}, false, true);
	rgb_color before = picker->CurrentHSL();
	Press(287, 100);
	Drag(287, c.y);
	Release(287, c.y);
	rgb_color hsl = picker->CurrentHSL();
	EXPECT_EQ(c.value, hsl.r);
	EXPECT_EQ(before.g, hsl.g);
	EXPECT_EQ(before.b, hsl.b);
	EXPECT_EQ(ColorTo32(HSLToRGB(hsl)), Current());
	EXPECT_EQ(std::vector<int>{c.markerY}, DarkRows(picker->HueArea()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPickerHue, ::testing::Values(
	StripCase{14, 254, 14},		// the very top is 254, not 255
	StripCase{-40, 254, 14},
	StripCase{263, 0, 262},
	StripCase{300, 0, 262},
	StripCase{180, 85, 179},
	StripCase{139, 126, 139}));

class ColorPickerAlpha : public ColorPickerTest,
	public ::testing::WithParamInterface<StripCase> {};

// alpha = (y - 263) * 255 / -249; its marker at 263 - 249 alpha / 255.
TEST_P(ColorPickerAlpha, DragSetsTheAlphaAndMovesTheMarker)
{
	const StripCase& c = GetParam();
	QE_ColorPicker* picker = Make(rgb_color{192, 64, 64, 255}, true, true);
	Press(321, 100);
	Drag(321, c.y);
	Release(321, c.y);
	EXPECT_EQ(c.value, picker->CurrentColor().a);
	EXPECT_EQ(c.value, picker->CurrentHSL().a);
	EXPECT_EQ(std::to_string(c.value), picker->AlphaField()->Value());
	EXPECT_EQ(Packed(192, 64, 64, c.value), Current());
	EXPECT_EQ(std::vector<int>{c.markerY}, DarkRows(picker->AlphaArea()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPickerAlpha, ::testing::Values(
	StripCase{14, 255, 14},
	StripCase{200, 65, 200},
	StripCase{300, 0, 263},
	StripCase{138, 128, 138}));

TEST_F(ColorPickerTest, SquareDragAfterAHexEntryKeepsItsHue)
{
	QE_ColorPicker* picker = Make(rgb_color{255, 0, 0, 255}, false);
	Type(picker->HexField(), "3366cc");
	int hue = picker->CurrentHSL().r;
	ASSERT_NE(0, hue);
	Press(200, 100);
	Drag(60, 200);
	Release(60, 200);
	EXPECT_EQ(hue, picker->CurrentHSL().r);
	EXPECT_NEAR(hue, RGBToHSL(picker->CurrentColor()).r, 2);
	EXPECT_EQ(picker->CurrentColor().r, atoi(picker->RedField()->Value()));
}

// --- revert ---

struct RevertCase {
	int dy;			// from the preview's middle row, top + (bottom - top) / 2
	bool reverts;
};

class ColorPickerRevert : public ColorPickerTest,
	public ::testing::WithParamInterface<RevertCase> {};

TEST_P(ColorPickerRevert, LowerHalfOfThePreviewRestoresTheInitialColour)
{
	const RevertCase& c = GetParam();
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 40}, true, true);
	Type(picker->RedField(), "200");
	Type(picker->AlphaField(), "99");
	Press(287, 50);
	Release(287, 50);
	rgb_color edited = picker->CurrentColor();
	size_t sent = fTarget.fColors.size();
	QE_Rect preview = picker->PreviewArea();
	int x = (preview.left + preview.right) / 2;
	int y = preview.top + (preview.bottom - preview.top) / 2 + c.dy;
	Press(x, y);
	Release(x, y);
	EXPECT_EQ(sent, fTarget.fColors.size());	// a revert is not reported
	if (!c.reverts) {
		EXPECT_EQ(ColorTo32(edited), Current());
		return;
	}
	EXPECT_EQ(Packed(10, 20, 30, 40), Current());
	EXPECT_EQ(ColorTo32(RGBToHSL(rgb_color{10, 20, 30, 40})), ColorTo32(picker->CurrentHSL()));
	EXPECT_STREQ("10", picker->RedField()->Value());
	EXPECT_STREQ("20", picker->GreenField()->Value());
	EXPECT_STREQ("30", picker->BlueField()->Value());
	EXPECT_STREQ("40", picker->AlphaField()->Value());
	EXPECT_STREQ("0A141E", picker->HexField()->Value());
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPickerRevert, ::testing::Values(
	RevertCase{0, true}, RevertCase{20, true}, RevertCase{-1, false}, RevertCase{-20, false}));

// --- finishing ---

struct FinishCase {
	bool live;
	int result;
	std::vector<uint32_t> sent;		// after one edit to red 99
};

class ColorPickerFinish : public ColorPickerTest,
	public ::testing::WithParamInterface<FinishCase> {};

TEST_P(ColorPickerFinish, ReportsTheCurrentColourOnOKAndTheInitialOneOnCancelWhenLive)
{
	const FinishCase& c = GetParam();
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 255}, false, c.live);
	Type(picker->RedField(), "99");
	fTarget.fColors.clear();
	picker->Finished(c.result);
	EXPECT_EQ(c.sent, fTarget.fColors);
	for (int what : fTarget.fWhats)
		EXPECT_EQ(kMessage, what);
	for (bool readable : fTarget.fReadable)
		EXPECT_TRUE(readable);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorPickerFinish, ::testing::Values(
	FinishCase{false, MSG_OK, {Packed(99, 20, 30, 255)}},
	FinishCase{false, MSG_CANCEL, {}},
	FinishCase{true, MSG_OK, {Packed(99, 20, 30, 255)}},
	FinishCase{true, MSG_CANCEL, {Packed(10, 20, 30, 255)}}));

TEST_F(ColorPickerTest, WithoutLiveUpdatesEditsSendNothing)
{
	QE_ColorPicker* picker = Make(rgb_color{10, 20, 30, 255}, false, false);
	Type(picker->RedField(), "99");
	Type(picker->HexField(), "123456");
	Press(100, 100);
	Release(100, 100);
	EXPECT_TRUE(fTarget.fColors.empty());
}

// --- images ---

TEST_F(ColorPickerTest, ImagesShowTheHueLightnessAndAlphaRanges)
{
	// Cyan is hue 128, whose marker is on row 137; with alpha 0 the alpha
	// marker sits on the strip's bottom row. The pure hues have 1 for 0.
	Make(rgb_color{0, 255, 255, 0}, true);
	// Square: white along the top, black along the bottom, grey at the left
	// and the pure hue at the right of the middle rows (row 124 of 0..249).
	EXPECT_EQ(0xFFFFFFFFu, Pixel(20, 14));
	EXPECT_EQ(0xFFFFFFFFu, Pixel(263, 14));
	EXPECT_EQ(0xFF000000u, Pixel(20, 263));
	EXPECT_TRUE(NearColor(0xFF00FFFFu, Pixel(263, 138), 3));
	EXPECT_TRUE(NearColor(0xFF808080u, Pixel(14, 138), 3));
	// Hue strip, 255 (1 - i / 249) at row i: red at both ends, blue (170)
	// at row 83 and green (85) at row 166.
	EXPECT_EQ(0xFFFF0101u, Pixel(287, 14));
	EXPECT_EQ(0xFFFF0101u, Pixel(287, 263));
	EXPECT_EQ(0xFF0101FFu, Pixel(287, 97));
	EXPECT_EQ(0xFF01FF01u, Pixel(287, 180));
	// Alpha strip: white at the top; at row 241 the two greys, blue-grey
	// where the row's and the column's bit 3 differ.
	EXPECT_EQ(0xFFFFFFFFu, Pixel(313, 14));
	EXPECT_EQ(0xFFB5CE9Du, Pixel(313, 255));
	EXPECT_EQ(0xFF9DB5CEu, Pixel(321, 255));
}

TEST_F(ColorPickerTest, PreviewShowsTheNewColourOverTheOld)
{
	QE_ColorPicker* picker = Make(rgb_color{0, 0, 255, 255}, true);
	Type(picker->RedField(), "255");
	Type(picker->AlphaField(), "0");
	QE_Rect preview = picker->PreviewArea();
	// Top half: transparent, so the checkerboard of white and grey shows.
	EXPECT_EQ(0xFFFFFFFFu, Pixel(preview.left + 2, preview.top + 2));
	EXPECT_EQ(0xFF808080u, Pixel(preview.left + 10, preview.top + 2));
	// Bottom half: the opaque initial blue.
	EXPECT_EQ(0xFF0000FFu, Pixel(preview.left + 2, preview.bottom - 2));
	EXPECT_EQ(0xFF0000FFu, Pixel(preview.left + 10, preview.bottom - 2));
}

// Shadow inside the top-left of the frame two pixels out, highlight inside its
// bottom-right, outline around.
TEST_F(ColorPickerTest, AreasSitInSunkenFrames)
{
	Make(rgb_color{0, 0, 255, 255}, false);
	EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(12, 100));
	EXPECT_EQ(ColorTo32(WidgetShadow), Pixel(13, 100));
	EXPECT_EQ(ColorTo32(WidgetHighlight), Pixel(264, 100));
	EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(265, 100));
	EXPECT_EQ(ColorTo32(WidgetShadow), Pixel(287, 13));
	EXPECT_EQ(ColorTo32(WidgetOutline), Pixel(287, 12));
}

// --- opened from a swatch, in a modal loop ---

// A window with one layer whose root view logs what reaches it, holding a
// swatch at (20, 20).
class SwatchModal : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!StartModalDisplay())
			GTEST_SKIP() << "no offscreen video driver";
		ResetColorScheme();
		fWindow = new QE_Wnd("swatch owner", QE_Rect(100, 100, 399, 299), false,
			WND_APPLICATION, nullptr);
		QE_Layer* layer = new QE_Layer(FOLLOW_LEFT | FOLLOW_TOP);
		fRoot = AddLoggedRoot(layer, 300, 200);
		fWindow->AddLayer(layer);
		fWindow->Show();
	}

	void TearDown() override
	{
		fDriver.reset();
		if (fWindow != nullptr)
			fWindow->Destroy();
		StopModalDisplay();
	}

	QE_ColorSwatch* AddSwatch(rgb_color color, bool withAlpha, bool live)
	{
		QE_ColorSwatch* swatch = new QE_ColorSwatch(color, kMessage, withAlpha,
			FOLLOW_LEFT | FOLLOW_TOP);
		fRoot->AddChild(swatch);
		swatch->MoveTo(20, 20);
		swatch->SetLiveUpdates(live);
		fRoot->Draw();
		return swatch;
	}

	// The steps run inside the picker's loop (if one starts); the click ends
	// when the loop has.
	void Click(int x, int y, int releaseX, int releaseY,
		std::vector<std::function<bool()>> steps)
	{
		fDriver.reset(new ModalDriver(fWindow));
		fDriver->Start(std::move(steps));
		QE_Message event;
		fRoot->RouteMouseDown(x, y, MOUSE_LEFT, 0, event);
		fRoot->RouteMouseUp(releaseX, releaseY, MOUSE_LEFT, 0, event);
		fDriver->Stop();
	}

	// The picker holds the focus in its red field while it runs.
	static QE_ColorPicker* Picker()
	{
		QE_View* focus = FocusedView();
		return focus != nullptr ? dynamic_cast<QE_ColorPicker*>(focus->Layer()) : nullptr;
	}

	static std::function<bool()> WhenOpen(std::function<void(QE_ColorPicker*)> step)
	{
		return [step] {
			QE_ColorPicker* picker = Picker();
			if (picker == nullptr || picker->Window() == nullptr)
				return false;
			step(picker);
			return true;
		};
	}

	QE_App fApp{"SwatchModal", "1.0", false};
	QE_Wnd* fWindow = nullptr;		// destroyed by TearDown
	MessageLog* fRoot = nullptr;	// owned by the window's layer
	std::unique_ptr<ModalDriver> fDriver;
};

TEST_F(SwatchModal, ClickOpensThePickerAndOKSendsTheNewColour)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{0, 0, 255, 0}, false, false);
	std::string title;
	bool redFocused = false;
	bool hasAlphaField = true;
	Click(30, 30, 30, 30, {WhenOpen([&](QE_ColorPicker* picker) {
		title = picker->Window() != nullptr ? picker->Title() : "";
		redFocused = picker->RedField()->IsFocused();
		hasAlphaField = picker->AlphaField() != nullptr;
		Type(picker->HexField(), "ff8000");
		picker->Window()->KeyDown(KEY_RETURN, 0);
	})});
	EXPECT_FALSE(fDriver->Overran()) << "the picker did not close";
	EXPECT_EQ("Color Picker", title);
	EXPECT_TRUE(redFocused);
	EXPECT_FALSE(hasAlphaField);
	EXPECT_EQ(Packed(255, 128, 0, 255), ColorTo32(swatch->Value()));
	// The swatch passed the picker's message on to its owner.
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
}

TEST_F(SwatchModal, CancelAfterLiveEditsSendsTheInitialColour)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{10, 20, 30, 40}, true, true);
	uint32_t duringEdit = 0;
	Click(30, 30, 30, 30, {WhenOpen([&](QE_ColorPicker* picker) {
		Type(picker->RedField(), "99");
		Type(picker->AlphaField(), "200");
		duringEdit = ColorTo32(swatch->Value());
		picker->Window()->KeyDown(KEY_ESCAPE, 0);
	})});
	EXPECT_FALSE(fDriver->Overran()) << "the picker did not close";
	EXPECT_EQ(Packed(99, 20, 30, 200), duringEdit);
	EXPECT_EQ(Packed(10, 20, 30, 40), ColorTo32(swatch->Value()));
	// Five keys and Escape, which the focused field sees first, each reported
	// live, then the initial colour again.
	EXPECT_EQ(std::vector<int>(7, kMessage), fRoot->fReceived);
}

// Clicked, OK sends no field message first: a field still out of range is
// corrected, with a beep, and the picker stays open.
TEST_F(SwatchModal, OKWithAFieldOutOfRangeBeepsAndStaysOpenCorrected)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{10, 20, 30, 255}, false, false);
	std::string corrected;
	bool stillOpen = false;
	auto clickOK = [](QE_ColorPicker* picker) {
		QE_Point ok = picker->OKButton()->ConvertToWindow(QE_Point(10, 10));
		QE_Message event;
		picker->Window()->MouseDown(ok.x, ok.y, MOUSE_LEFT, 0, event);
		picker->Window()->MouseUp(ok.x, ok.y, MOUSE_LEFT, 0, event);
	};
	Click(30, 30, 30, 30, {
		WhenOpen([&](QE_ColorPicker* picker) {
			picker->GreenField()->SetValue("300");	// as if typed without its message
			clickOK(picker);
		}),
		WhenOpen([&](QE_ColorPicker* picker) {
			corrected = picker->GreenField()->Value();
			stillOpen = picker->Window()->ModalContinues();
			clickOK(picker);
		})});
	EXPECT_FALSE(fDriver->Overran()) << "the picker did not close";
	EXPECT_EQ("255", corrected);
	EXPECT_TRUE(stillOpen);
	EXPECT_EQ(1u, sPlayedSounds.size());
	EXPECT_EQ(Packed(10, 255, 30, 255), ColorTo32(swatch->Value()));
}

// Without a picker no loop runs, so the driver's clock never ticks; a picker
// would have been left open until the driver gave up on it.
TEST_F(SwatchModal, ReleaseOutsideOrOnADisabledSwatchOpensNothing)
{
	QE_ColorSwatch* swatch = AddSwatch(rgb_color{10, 20, 30, 255}, false, false);
	Click(30, 30, 150, 150, {});
	EXPECT_FALSE(fDriver->Overran());
	EXPECT_EQ(0u, fDriver->StepsRun());
	swatch->Enable(false);
	Click(30, 30, 30, 30, {});
	EXPECT_FALSE(fDriver->Overran());
	EXPECT_EQ(Packed(10, 20, 30, 255), ColorTo32(swatch->Value()));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

}	// namespace

}  // namespace qe_colorpicker_test
