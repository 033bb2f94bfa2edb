/*
 * Frames a single child and places it below the title. Layout works from the inside out, sizing
 * the box around the child's preferred size, while Arrange works from the outside in, fitting the
 * child to the size the box already has. Both use the same title ascent and inset, so the child
 * lands at the same position either way. With no child or several, both fall back to the base
 * class.
 */
#include "gui/widgets/qe_groupbox.h"

#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_widgetclip.h"
#include "gui/widgets/qe_widgetmetrics.h"

// Pixels between the frame and the child on each side, below the title line.
static const int kInset = 8;

QE_GroupBox::QE_GroupBox(const char* title, int followFlags)
	:
	QE_BaseWidget(false, followFlags),
	fTitle(title)
{
	SetFont(gBoldFont);
}

QE_GroupBox::~QE_GroupBox() = default;

// Without a font the title line counts as zero high, so layout and drawing still work.
int
QE_GroupBox::TitleAscent() const
{
	return Font() != nullptr ? Font()->Ascent() : 0;
}

QE_Point
QE_GroupBox::PreferredSize()
{
	int ascent = TitleAscent();
	int titleWidth = TextWidth(fTitle.CStr());
	if (CountChildren() != 1)
		return QE_Point(titleWidth + 2 * kInset, ascent + 2 * kInset);
	QE_Point content = ChildAt(0)->PreferredSize();
	int width = content.x + 2 * kInset;
	// A 100 x 50 child under a title 90 wide with ascent 12 gives 116 for the child but 122 for
	// the title, so the box becomes 122 x 78.
	if (titleWidth + 32 > width)
		width = titleWidth + 32;
	return QE_Point(width, content.y + ascent + 2 * kInset);
}

void
QE_GroupBox::Layout()
{
	if (CountChildren() != 1) {
		QE_BaseWidget::Layout();
		return;
	}
	QE_View* child = ChildAt(0);
	child->Layout();
	QE_Point content = child->PreferredSize();
	child->SetSize(content.x, content.y);
	QE_Point size = PreferredSize();
	SetSize(size.x, size.y);
	child->MoveTo(kInset, TitleAscent() + kInset);
}

void
QE_GroupBox::Arrange()
{
	if (CountChildren() != 1) {
		QE_BaseWidget::Arrange();
		return;
	}
	QE_View* child = ChildAt(0);
	int ascent = TitleAscent();
	QE_Point size = Size();
	// The reverse of PreferredSize: a 200 x 100 box with ascent 12 leaves the child 184 x 72.
	child->SetSize(size.x - 2 * kInset, size.y - ascent - 2 * kInset);
	child->Arrange();
	child->MoveTo(kInset, ascent + kInset);
}

void
QE_GroupBox::DrawContent(QE_Graphics& graphics)
{
	QE_Rect bounds = Bounds();
	int radius = BoxCornerRadius();
	int ascent = TitleAscent();

	int titleWidth = TextWidth(fTitle.CStr());
	// In a box 16 pixels wide or less this reaches zero or below, which the test before the text
	// is drawn catches.
	if (titleWidth > bounds.Width() - 16)
		titleWidth = bounds.Width() - 16;
	QE_Rect title(bounds.left + radius + 6, bounds.top, 0, bounds.bottom);
	title.right = title.left + titleWidth;

	// The frame hangs from the middle of the title line.
	QE_Rect box = bounds;
	box.top += ascent / 2;
	graphics.FillGradientRect(box.left, box.top, box.right, box.bottom, radius, true,
		BoxGradient1, BoxGradient2);

	// Two pixels thick, and broken where the title sits: drawn once below the
	// middle and once each side of the title above it.
	graphics.SetSmoothing(true);
	graphics.SetRGBColor(BoxOutline);
	// The lower clip starts at the middle and the upper two end one row above it, so no row is
	// outlined twice. Four pixels stay free on each side of the title.
	int middle = bounds.top + bounds.Height() / 2;
	DrawOutline(graphics, box, QE_Rect(bounds.left, middle, bounds.right, bounds.bottom));
	DrawOutline(graphics, box, QE_Rect(bounds.left, bounds.top, title.left - 4, middle - 1));
	DrawOutline(graphics, box, QE_Rect(title.right + 4, bounds.top, bounds.right, middle - 1));
	graphics.SetSmoothing(false);

	if (titleWidth > 0 && SetVisibleClip(graphics, title)) {
		graphics.SetRGBColor(Text);
		graphics.MoveTo(title.left, box.top);
		graphics.DrawText(fTitle.CStr(), 2, 4);
		graphics.ResetClip();
	}
}

void
QE_GroupBox::DrawOutline(QE_Graphics& graphics, const QE_Rect& box, const QE_Rect& clip)
{
	if (!SetVisibleClip(graphics, clip))
		return;
	int radius = BoxCornerRadius();
	// All four rings have the same radius, so the corner arcs of the first and last are shifted
	// diagonally and can leave gaps between them; the two rings inset on one axis cover these.
	static const int kInsets[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
	for (const auto& inset : kInsets) {
		QE_Rect ring = box;
		ring.Inset(inset[0], inset[1]);
		graphics.FrameRoundRect(ring.left, ring.top, ring.right, ring.bottom, radius);
	}
	graphics.ResetClip();
}
