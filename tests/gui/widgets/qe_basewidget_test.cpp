#include "gui/widgets/qe_basewidget.h"

#include <gtest/gtest.h>

#include "core/qe_graphics.h"
#include "tests/gui/widgets/widget_fixture.h"

namespace qe_basewidget_test {

namespace {

const rgb_color kRed{255, 0, 0, 255};
const rgb_color kBlue{0, 0, 255, 255};

// Fills all of itself in red, or, once told, only a 4 x 4 blue square at
// (30, 5); remembers what Redraw set on the graphics.
class ProbeWidget : public QE_BaseWidget {
public:
	explicit ProbeWidget(bool buffered) : QE_BaseWidget(buffered, FOLLOW_LEFT | FOLLOW_TOP)
	{
		ResizeTo(40, 20);
	}

	void DrawContent(QE_Graphics& graphics) override
	{
		fDrawn++;
		fCurveStep = graphics.GetCurveStep();
		fFontSeen = graphics.GetFont();
		if (fSquareOnly) {
			graphics.SetRGBColor(kBlue);
			graphics.FillRect(QE_Rect(30, 5, 33, 8));
		} else {
			graphics.SetRGBColor(kRed);
			graphics.FillRect(Bounds());
		}
	}

	bool fSquareOnly = false;
	int fDrawn = 0;
	float fCurveStep = 0.0f;
	QE_Font* fFontSeen = nullptr;
};

// A container that clips its children to its own frame.
class Container : public QE_View {
public:
	Container(int width, int height) : QE_View(FOLLOW_LEFT | FOLLOW_TOP)
	{
		ResizeTo(width, height);
	}
};

class BaseWidget : public WidgetFixture {
protected:
	// Every layer pixel gets a colour of its own, so a background put back at
	// the wrong offset shows.
	void PaintPattern()
	{
		for (int y = 0; y < kHeight; y++) {
			for (int x = 0; x < kWidth; x++) {
				uint8_t* p = fLayer.Buffer()->PixelAddress(x, y);
				p[0] = uint8_t(x * 3);
				p[1] = uint8_t(y * 5);
				p[2] = uint8_t(x + y);
				p[3] = 255;
			}
		}
	}

	static uint32_t Pattern(int x, int y)
	{
		return 0xFF000000u | uint32_t(uint8_t(x + y)) << 16 | uint32_t(uint8_t(y * 5)) << 8
			| uint8_t(x * 3);
	}
};

TEST_F(BaseWidget, DrawPassSavesTheBackgroundAndDrawsTheContent)
{
	ProbeWidget* widget = Add(new ProbeWidget(true), 10, 10);
	EXPECT_FALSE(widget->OwnBuffer().IsValid());
	EXPECT_EQ(gRegularFont, widget->Font());

	PaintPattern();
	fLayer.Draw();
	ASSERT_TRUE(widget->OwnBuffer().IsValid());
	EXPECT_EQ(40, widget->OwnBuffer().Width());
	EXPECT_EQ(20, widget->OwnBuffer().Height());
	EXPECT_EQ(32, widget->OwnBuffer().Depth());
	EXPECT_EQ(1, widget->fDrawn);
	EXPECT_EQ(2.0f, widget->fCurveStep);
	EXPECT_EQ(gRegularFont, widget->fFontSeen);
	EXPECT_EQ(Packed(kRed), Pixel(10, 10));
	EXPECT_EQ(Packed(kRed), Pixel(49, 29));
	EXPECT_EQ(Pattern(50, 30), Pixel(50, 30));

	// The repaint puts the saved background back under the new content.
	widget->fSquareOnly = true;
	widget->Redraw(true);
	EXPECT_EQ(2, widget->fDrawn);
	EXPECT_EQ(Pattern(10, 10), Pixel(10, 10));
	EXPECT_EQ(Pattern(49, 29), Pixel(49, 29));
	EXPECT_EQ(Packed(kBlue), Pixel(40, 15));
}

TEST_F(BaseWidget, ScrolledHalfOutOfItsParentKeepsTheBackgroundAtItsOffset)
{
	Container* parent = Add(new Container(40, 20), 30, 10);
	ProbeWidget* widget = new ProbeWidget(true);
	parent->AddChild(widget);
	widget->MoveTo(-20, 0);	// its left half lies left of the parent

	PaintPattern();
	fLayer.Draw();
	EXPECT_EQ(Packed(kRed), Pixel(30, 10));		// the visible half
	EXPECT_EQ(Packed(kRed), Pixel(49, 29));
	EXPECT_EQ(Pattern(29, 10), Pixel(29, 10));	// the hidden half is left alone

	widget->fSquareOnly = true;
	widget->Redraw(true);
	for (int y = 5; y < 25; y += 4) {
		for (int x = 0; x < 30; x += 3)
			EXPECT_EQ(Pattern(x, y), Pixel(x, y)) << x << ", " << y;
	}
	// Widget x 20..39 is layer x 30..49; the square at widget (30, 5) is at
	// layer (40, 15).
	for (int x = 30; x < 50; x++) {
		bool inSquare = x >= 40 && x <= 43;
		EXPECT_EQ(inSquare ? Packed(kBlue) : Pattern(x, 15), Pixel(x, 15)) << x;
	}
	EXPECT_EQ(Pattern(30, 10), Pixel(30, 10));
	EXPECT_EQ(Pattern(49, 29), Pixel(49, 29));
}

TEST_F(BaseWidget, TopClippedWidgetSavesFromItsVisibleTop)
{
	Container* parent = Add(new Container(40, 20), 30, 10);
	ProbeWidget* widget = new ProbeWidget(true);
	parent->AddChild(widget);
	widget->MoveTo(0, -12);	// rows 12..19 of the widget show at layer 10..17

	PaintPattern();
	fLayer.Draw();
	widget->fSquareOnly = true;
	widget->Redraw(true);
	for (int y = 8; y < 32; y++)
		EXPECT_EQ(Pattern(35, y), Pixel(35, y)) << y;
}

TEST_F(BaseWidget, InvisibleWidgetDrawsNeitherItselfNorItsChildren)
{
	Container* parent = Add(new Container(40, 20), 30, 10);
	ProbeWidget* widget = new ProbeWidget(true);
	ProbeWidget* child = new ProbeWidget(false);
	widget->AddChild(child);
	parent->AddChild(widget);
	widget->MoveTo(60, 0);	// wholly right of the parent

	fLayer.Draw();
	EXPECT_EQ(0, widget->fDrawn);
	EXPECT_EQ(0, child->fDrawn);
	EXPECT_FALSE(widget->OwnBuffer().IsValid());

	widget->Redraw(true);	// not visible: nothing
	EXPECT_EQ(0, widget->fDrawn);
}

TEST_F(BaseWidget, ChildrenAreDrawnAfterTheWidget)
{
	ProbeWidget* widget = Add(new ProbeWidget(true), 10, 10);
	ProbeWidget* child = new ProbeWidget(false);
	child->fSquareOnly = true;
	widget->AddChild(child);

	fLayer.Draw();
	EXPECT_EQ(1, child->fDrawn);
	EXPECT_EQ(Packed(kBlue), Pixel(40, 15));	// over the parent's red
	EXPECT_EQ(Packed(kRed), Pixel(12, 12));
}

TEST_F(BaseWidget, UnbufferedWidgetRepaintsOverWhatIsThere)
{
	ProbeWidget* widget = Add(new ProbeWidget(false), 10, 10);
	PaintPattern();
	fLayer.Draw();
	EXPECT_FALSE(widget->OwnBuffer().IsValid());

	widget->fSquareOnly = true;
	widget->Redraw(false);
	EXPECT_EQ(Packed(kRed), Pixel(10, 10));
	EXPECT_EQ(Packed(kBlue), Pixel(40, 15));
}

TEST_F(BaseWidget, OutsideALayerRedrawDoesNothing)
{
	ProbeWidget widget(true);
	widget.Redraw(true);
	widget.Draw();
	EXPECT_EQ(0, widget.fDrawn);
	EXPECT_FALSE(widget.OwnBuffer().IsValid());
}

TEST_F(BaseWidget, ResizeReallocatesTheOwnBuffer)
{
	ProbeWidget* widget = Add(new ProbeWidget(true), 10, 10);
	widget->ResizeTo(50, 10);
	EXPECT_FALSE(widget->OwnBuffer().IsValid());	// still lazy before the first draw

	fLayer.Draw();
	widget->ResizeTo(60, 12);
	ASSERT_TRUE(widget->OwnBuffer().IsValid());
	EXPECT_EQ(60, widget->OwnBuffer().Width());
	EXPECT_EQ(12, widget->OwnBuffer().Height());
}

// A layout pass sizes views with SetSize, which skips FrameResized; the next
// draw pass still gives the buffer the widget's size, so the restore covers
// exactly the widget.
TEST_F(BaseWidget, SizeSetByALayoutPassReachesTheBufferAtTheNextDraw)
{
	ProbeWidget* widget = Add(new ProbeWidget(true), 10, 10);
	PaintPattern();
	fLayer.Draw();
	widget->SetSize(60, 20);
	PaintPattern();
	fLayer.Draw();
	EXPECT_EQ(60, widget->OwnBuffer().Width());

	widget->fSquareOnly = true;
	widget->Redraw(false);
	EXPECT_EQ(Pattern(65, 12), Pixel(65, 12));
}

TEST_F(BaseWidget, DisablingRepaintsOnlyAWidgetWithoutChildren)
{
	ProbeWidget* lone = Add(new ProbeWidget(true), 0, 0);
	ProbeWidget* holder = Add(new ProbeWidget(true), 0, 40);
	ProbeWidget* inner = new ProbeWidget(false);
	holder->AddChild(inner);
	fLayer.Draw();
	int loneBefore = lone->fDrawn;
	int holderBefore = holder->fDrawn;
	int innerBefore = inner->fDrawn;

	lone->Enable(false);
	holder->Enable(false);
	EXPECT_EQ(loneBefore + 1, lone->fDrawn);
	EXPECT_EQ(holderBefore, holder->fDrawn);
	EXPECT_EQ(innerBefore + 1, inner->fDrawn);	// childless, so it repaints itself
}

TEST_F(BaseWidget, SetFontIsWhatRedrawUses)
{
	ProbeWidget* widget = Add(new ProbeWidget(true), 10, 10);
	widget->SetFont(gBoldFont);
	fLayer.Draw();
	EXPECT_EQ(gBoldFont, widget->fFontSeen);
}

}	// namespace

}  // namespace qe_basewidget_test
