/*
 * Presses, drags and releases the mouse over buttons, small buttons and check boxes, then checks
 * which messages reach the root view and which pixels the layer shows. One parameterised suite
 * crosses every widget kind with every gesture, so the three share the same press rules. The other
 * tests look at buttons: their size, outline, gradient and picture. Mouse and pixel positions are
 * in layer coordinates, and a test draws the layer before it reads a pixel or sends a press.
 */
#include "gui/widgets/qe_button.h"

#include <cctype>
#include <functional>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_font.h"
#include "core/qe_pixelbuffer.h"
#include "gui/widgets/qe_checkbox.h"
#include "gui/widgets/qe_smallbutton.h"
#include "gui/widgets/qe_widgetmetrics.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_button_test {

namespace {

const int kMessage = 4321;

// A gesture of the left button in widget coordinates: press, then moves, then
// the release. The widgets sit at (10, 10) and are at least 16 x 16.
struct Gesture {
	const char* name;
	std::vector<QE_Point> moves;
	QE_Point release;
	bool dispatches;
};

// GoogleTest finds this overload by the argument's namespace and prints the gesture's name in
// failure messages instead of its raw bytes.
void
PrintTo(const Gesture& g, std::ostream* os)
{
	*os << g.name;
}

// The x of -1 in the last gesture is a marker that Run replaces with the widget's width, which
// depends on the kind and its label.
const Gesture kGestures[] = {
	{"click", {}, QE_Point(5, 5), true},
	{"drag out and release outside", {QE_Point(60, 5)}, QE_Point(200, 5), false},
	{"drag out and back in", {QE_Point(5, 40), QE_Point(6, 6)}, QE_Point(6, 6), true},
	{"release just past the right edge", {}, QE_Point(-1, 5), false},
};

// Holds a factory rather than a widget, because each test case needs a fresh one to put in its own
// layer.
struct PressKind {
	const char* name;
	std::function<QE_BaseWidget*()> make;
};

const PressKind kKinds[] = {
	{"Button", [] { return new QE_Button("Apply", kMessage, 0, false, 3); }},
	{"SmallButton", [] { return new QE_SmallButton("Apply", kMessage, 0, 3); }},
	{"CheckBox", [] { return new QE_CheckBox("Apply", kMessage, 3); }},
};

class PressTracking : public WidgetFixture,
	public ::testing::WithParamInterface<std::tuple<PressKind, Gesture>> {
protected:
	// Plays the gesture on a widget at (10, 10). The press at layer (15, 15) is widget (5, 5), and
	// 10 is added to the gesture's points to get layer coordinates. The widget itself is only
	// asked for its width.
	void Run(QE_BaseWidget* widget, const Gesture& g)
	{
		Press(15, 15);
		for (const QE_Point& p : g.moves)
			Move(10 + p.x, 10 + p.y);
		// A negative x stands for one past the right edge.
		int x = g.release.x < 0 ? widget->Size().x : g.release.x;
		// Columns run from 0 to width - 1, so an x equal to the width is the first one outside.
		Release(10 + x, 10 + g.release.y);
	}
};

TEST_P(PressTracking, DispatchesOnlyOnAReleaseInside)
{
	const PressKind& kind = std::get<0>(GetParam());
	const Gesture& g = std::get<1>(GetParam());
	QE_BaseWidget* widget = Add(kind.make(), 10, 10);
	fLayer.Draw();
	Run(widget, g);
	// Comparing whole lists also catches a message sent twice, or a wrong one.
	std::vector<int> expected;
	if (g.dispatches)
		expected.push_back(kMessage);
	EXPECT_EQ(expected, fRoot->fReceived);
}

// The gesture's dispatches flag is ignored here: even the plain click must send nothing.
TEST_P(PressTracking, DisabledIgnoresEveryGesture)
{
	const PressKind& kind = std::get<0>(GetParam());
	QE_BaseWidget* widget = Add(kind.make(), 10, 10);
	widget->Enable(false);
	fLayer.Draw();
	Run(widget, std::get<1>(GetParam()));
	EXPECT_TRUE(fRoot->fReceived.empty());
}

// GoogleTest accepts only letters, digits and underscores in these names, so the gesture's spaces
// are replaced, giving for example Button_drag_out_and_back_in.
std::string
PressName(const ::testing::TestParamInfo<std::tuple<PressKind, Gesture>>& info)
{
	std::string name = std::string(std::get<0>(info.param).name) + "_"
		+ std::get<1>(info.param).name;
	for (char& c : name) {
		// The cast is needed because isalnum is undefined for negative values, which a plain char
		// can hold.
		if (!isalnum(static_cast<unsigned char>(c)))
			c = '_';
	}
	return name;
}

INSTANTIATE_TEST_SUITE_P(Widgets, PressTracking, ::testing::Combine(
	::testing::ValuesIn(kKinds), ::testing::ValuesIn(kGestures)), PressName);

class ButtonTest : public WidgetFixture {};

// The pressed look follows the pointer while the button is held.
TEST_F(ButtonTest, ButtonLooksPressedOnlyWhileHeldOverIt)
{
	QE_Button* button = Add(new QE_Button("Apply", kMessage, 0, false, 3), 10, 10);
	fLayer.Draw();
	EXPECT_FALSE(button->LooksPressed());
	Press(15, 15);
	EXPECT_TRUE(button->LooksPressed());
	// The button is 22 high and ends at layer row 31, so row 70 is outside whatever the label's
	// width.
	Move(100, 70);
	EXPECT_FALSE(button->LooksPressed());
	Move(16, 16);
	EXPECT_TRUE(button->LooksPressed());
	Release(16, 16);
	EXPECT_FALSE(button->LooksPressed());
	// Moving over it with no button held is not a press.
	Move(17, 17);
	EXPECT_FALSE(button->LooksPressed());
}

// Zero is a message like any other, not a sign that there is nothing to send.
TEST_F(ButtonTest, ButtonWithoutMessageStillDispatchesZero)
{
	Add(new QE_Button("Zero", 0, 0, false, 3), 10, 10);
	fLayer.Draw();
	Press(15, 15);
	Release(15, 15);
	EXPECT_EQ(std::vector<int>{0}, fRoot->fReceived);
}

TEST_F(ButtonTest, ButtonMessageClimbsThroughNestedViews)
{
	QE_View* middle = new QE_View(3);
	middle->ResizeTo(100, 50);
	Add(middle, 20, 20);
	QE_Button* button = new QE_Button("Go", kMessage, 0, false, 3);
	middle->AddChild(button);
	button->MoveTo(5, 5);
	fLayer.Draw();
	// The button's corner is at 20 + 5 = 25 in the layer, so this press hits its point (5, 5). The
	// view in between has to pass the message on to the root.
	Press(30, 30);
	Release(30, 30);
	EXPECT_EQ(std::vector<int>{kMessage}, fRoot->fReceived);
}

struct SizeCase {
	const char* label;
	int minimumWidth;
	bool raised;	// the minimum width wins
};

class ButtonSize : public WidgetFixture, public ::testing::WithParamInterface<SizeCase> {};

// Neither widget is put in a layer, so the size has to be right as soon as the constructor
// returns. Padding adds 16 to the label's width for a button and 18 for a small one.
TEST_P(ButtonSize, LabelWidthPlusPaddingAtLeastTheMinimum)
{
	const SizeCase& c = GetParam();
	QE_Button button(c.label, 1, c.minimumWidth, false, 3);
	QE_SmallButton small(c.label, 1, c.minimumWidth, 3);
	int labelWidth = gBoldFont->StringWidth(c.label);
	EXPECT_EQ(c.raised ? c.minimumWidth : labelWidth + 16, button.Size().x);
	EXPECT_EQ(22, button.Size().y);
	EXPECT_EQ(c.raised ? c.minimumWidth : labelWidth + 18, small.Size().x);
	EXPECT_EQ(18, small.Size().y);
	EXPECT_EQ(button.Size().x, button.PreferredSize().x);
	EXPECT_EQ(gBoldFont, button.Font());
	EXPECT_EQ(gBoldFont, small.Font());
}

// Minimums of -50 and 10 stay below the padded width of Cancel and change nothing, while 80
// exceeds that of OK and becomes the width.
INSTANTIATE_TEST_SUITE_P(Labels, ButtonSize, ::testing::Values(
	SizeCase{"Cancel", 0, false}, SizeCase{"Cancel", -50, false},
	SizeCase{"Cancel", 10, false}, SizeCase{"OK", 80, true}, SizeCase{"", 0, false}));

TEST_F(ButtonTest, SetLabelNeitherResizesNorRedraws)
{
	QE_Button* button = Add(new QE_Button("OK", 1, 0, false, 3), 10, 10);
	fLayer.Draw();
	// Layer row 21 is the button's row 11, its middle, where a repaint with the longer label would
	// be likely to show.
	uint32_t before = Pixel(10 + button->Size().x / 2, 21);
	button->SetLabel("A much longer label");
	EXPECT_STREQ("A much longer label", button->Label());
	EXPECT_EQ(gBoldFont->StringWidth("OK") + 16, button->Size().x);
	EXPECT_EQ(before, Pixel(10 + button->Size().x / 2, 21));
}

// The left edge at mid height: x 0 holds the outer outline (and the ring's
// middle ring), x 1 the body's outline or the ring's inner line.
struct EdgeCase {
	bool enabled;
	bool defaultButton;
	uint32_t column0;
	uint32_t column1;
};

class ButtonEdge : public WidgetFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ButtonEdge, RingOnlyOnAnEnabledDefaultButton)
{
	const EdgeCase& c = GetParam();
	QE_Button* button = Add(new QE_Button("OK", 1, 80, c.defaultButton, 3), 0, 0);
	button->Enable(c.enabled);
	fLayer.Draw();
	EXPECT_EQ(c.column0, Pixel(0, 11));
	EXPECT_EQ(c.column1, Pixel(1, 11));
	// The minimum width of 80 makes column 79 the last one, so column 78 is the counterpart of
	// column 1.
	EXPECT_EQ(c.column1, Pixel(79 - 1, 11));	// the right edge mirrors it
}

// Spelled out as numbers instead of read from the colour scheme, so a changed scheme colour fails
// here.
const uint32_t kOutline = 0xFF1A3566u;	// WidgetOutline
const uint32_t kShadow = 0xFFB5C9EDu;	// WidgetShadow
const uint32_t kBack = 0xFFD8D8D8u;		// BackCol

// The default ring replaces the shadow in column 1 with a second outline column. Disabling removes
// the outer outline, leaving the background, and the default flag then makes no difference.
INSTANTIATE_TEST_SUITE_P(States, ButtonEdge, ::testing::Values(
	EdgeCase{true, false, kOutline, kShadow},
	EdgeCase{true, true, kOutline, kOutline},
	EdgeCase{false, true, kBack, kShadow},
	EdgeCase{false, false, kBack, kShadow}));

TEST_F(ButtonTest, PressedButtonTurnsItsGradientOver)
{
	QE_Button* button = Add(new QE_Button("OK", 1, 80, false, 3), 0, 0);
	fLayer.Draw();
	// Row 3, away from the corners and the label: near the top colour.
	EXPECT_GT(Red(10, 3), 245);
	Press(10, 10);
	ASSERT_TRUE(button->LooksPressed());
	// The two limits leave a gap, from 232 to 245, so a gradient that merely shifted a little
	// would fail one of them.
	EXPECT_LT(Red(10, 3), 232);
	Release(10, 10);
	EXPECT_GT(Red(10, 3), 245);
}

// Supplies a solid 24 x 20 picture, which a test can still alter before it makes its button.
class PictureButton : public WidgetFixture {
protected:
	void SetUp() override
	{
		WidgetFixture::SetUp();
		ASSERT_EQ(0, fPicture.Allocate(24, 20, 32));
		for (int y = 0; y < 20; y++) {
			for (int x = 0; x < 24; x++) {
				// The bytes lie in the order blue, green, red, alpha, so this pixel reads back as
				// 0xFFFF0000.
				uint8_t* p = fPicture.PixelAddress(x, y);
				p[0] = 0;		// opaque red
				p[1] = 0;
				p[2] = 255;
				p[3] = 255;
			}
		}
	}

	QE_PixelBuffer fPicture;
};

TEST_F(PictureButton, TakesThePicturesSizeAndDrawsIt)
{
	// The size comes from the picture alone, with no padding, and the text is still kept as the
	// label.
	QE_Button* button = Add(new QE_Button(fPicture.Bitmap(), "Tip", 7, false, 3), 10, 10);
	EXPECT_EQ(24, button->Size().x);
	EXPECT_EQ(20, button->Size().y);
	EXPECT_STREQ("Tip", button->Label());
	fLayer.Draw();
	EXPECT_EQ(0xFFFF0000u, Pixel(20, 20));
	EXPECT_EQ(0xFFFF0000u, Pixel(10, 10));	// the picture covers the face
}

TEST_F(PictureButton, DisabledDrawsFadedAndNeverLooksPressed)
{
	QE_Button* button = Add(new QE_Button(fPicture.Bitmap(), "Tip", 7, false, 3), 10, 10);
	button->Enable(false);
	fLayer.Draw();
	uint32_t faded = Pixel(20, 20);
	EXPECT_NE(0xFFFF0000u, faded);
	// The picture and the face are both high in red, so their mix stays high too; the fading shows
	// in the other channels.
	EXPECT_GT(Red(20, 20), 200);	// red over the light face, at 95 of 255
	Press(20, 20);
	EXPECT_FALSE(button->LooksPressed());
	EXPECT_EQ(faded, Pixel(20, 20));
	Release(20, 20);
	EXPECT_TRUE(fRoot->fReceived.empty());
}

TEST_F(PictureButton, PressedPictureMovesByOnePixel)
{
	// Transparent left column: the picture's first opaque column shows where
	// its top-left went.
	for (int y = 0; y < 20; y++)
		fPicture.PixelAddress(0, y)[3] = 0;
	Add(new QE_Button(fPicture.Bitmap(), "Tip", 7, false, 3), 10, 10);
	fLayer.Draw();
	// Column 0 of the picture is transparent, so its first opaque column appears at layer 10 + 1 =
	// 11. Pressing moves that to 12 and lets the face show at 11.
	EXPECT_EQ(0xFFFF0000u, Pixel(11, 15));
	Press(20, 20);
	EXPECT_NE(0xFFFF0000u, Pixel(11, 15));
	EXPECT_EQ(0xFFFF0000u, Pixel(12, 15));
}

// A null picture falls back to the sizing of a text button, with the tip as its label.
TEST_F(ButtonTest, PictureButtonWithoutAPictureIsATextButton)
{
	QE_Button button(nullptr, "Tip", 7, false, 3);
	EXPECT_EQ(nullptr, button.Picture());
	EXPECT_EQ(gBoldFont->StringWidth("Tip") + 16, button.Size().x);
	EXPECT_EQ(ButtonHeight(), button.Size().y);
}

}	// namespace

}  // namespace qe_button_test
