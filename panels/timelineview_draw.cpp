// The timeline's painting: ruler, onionskin strip, rows area with its grid,
// hidden-layer frames and sound levels, the key rows and the icon column.
// Everything is drawn pixel by pixel through a clipped canvas, so that the
// playback steps, which redraw only a strip, leave exactly the pixels a full
// paint would.
#include "panels/timelineview.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/onionskins.h"
#include "app/vanu_preferences.h"
#include "core/qe_font.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_round.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_scrollbar.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animchannel.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

namespace {

const rgb_color kRed{255, 0, 0, 255};
const rgb_color kVisibilityBar{152, 203, 102, 255};
const rgb_color kSelectionTrack{223, 153, 153, 255};
const rgb_color kEllipseFill{154, 175, 194, 255};
const rgb_color kGlyphOutline{23, 47, 90, 255};
const rgb_color kGlyphLight{222, 230, 240, 255};
const rgb_color kGlyphMiddle{122, 146, 182, 255};
const rgb_color kArrowLight{236, 120, 120, 255};
const rgb_color kArrowDark{170, 40, 40, 255};

// The alpha byte is forced to 255 whatever c.a holds, so spans drawn with this word are opaque.
// The layout is alpha, red, green, blue from the top byte down, the same one BlendPixel and Image
// take apart.
uint32_t
Word(const rgb_color& c)
{
	return (uint32_t(255) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}

// wa parts of a and wb parts of b, opaque.
rgb_color
Mix(const rgb_color& a, int wa, const rgb_color& b, int wb)
{
	// The weights may be of any scale but must not both be 0, as their sum divides. Adding half
	// the sum rounds to nearest: 200 and 100 at 3 to 1 give (600 + 100 + 2) / 4 = 175.
	int total = wa + wb;
	auto part = [&](int x, int y) {
		return uint8_t((x * wa + y * wb + total / 2) / total);
	};
	return rgb_color{part(a.r, b.r), part(a.g, b.g), part(a.b, b.b), 255};
}

// Truncates rather than rounds, and num must not exceed den or a bright channel would wrap in its
// uint8_t. At 3/4, 100 becomes 75.
rgb_color
Scaled(const rgb_color& c, int num, int den)
{
	return rgb_color{uint8_t(c.r * num / den), uint8_t(c.g * num / den),
		uint8_t(c.b * num / den), 255};
}

// A 32-bit bitmap seen from coordinates whose (0, 0) is (ox, oy) of the
// bitmap, drawing only inside a clip rectangle of those coordinates.
class Canvas {
public:
	Canvas(const QE_BitmapInfo& bitmap, int ox, int oy, const QE_Rect& clip)
		: fBitmap(bitmap), fOX(ox), fOY(oy)
	{
		// The clip is cut to the bitmap here once, and the drawing methods only test against
		// fClip. With ox = 30 and a bitmap 100 pixels wide, x can run from -30 to 69. Without this
		// step a caller's large rectangle would let At address memory outside the bitmap.
		fClip = clip;
		fClip.left = std::max(fClip.left, -ox);
		fClip.top = std::max(fClip.top, -oy);
		fClip.right = std::min(fClip.right, bitmap.fWidth - 1 - ox);
		fClip.bottom = std::min(fClip.bottom, bitmap.fHeight - 1 - oy);
	}

	// Intersects with the present clip, so a derived canvas can only get smaller and still draws
	// into the same pixels in the same coordinates. Rectangles that don't meet leave right < left
	// or bottom < top, which IsEmpty reports and the drawing loops pass over.
	Canvas Clipped(const QE_Rect& rect) const
	{
		QE_Rect clip(std::max(rect.left, fClip.left), std::max(rect.top, fClip.top),
			std::min(rect.right, fClip.right), std::min(rect.bottom, fClip.bottom));
		return Canvas(fBitmap, fOX, fOY, clip);
	}

	bool IsEmpty() const { return fClip.right < fClip.left || fClip.bottom < fClip.top; }
	const QE_Rect& Clip() const { return fClip; }

	// Has no bounds check: a caller must have tested x and y against the clip first. The offsets
	// are widened before multiplying, so a large bitmap can't overflow an int.
	uint8_t* At(int x, int y) const
	{
		return fBitmap.fData + ptrdiff_t(y + fOY) * fBitmap.fRowBytes + ptrdiff_t(x + fOX) * 4;
	}

	// Both ends are inclusive and may come in either order. DrawCycleSpan relies on that, as a
	// cycle's target can lie on either side of its key. The swap has to come before the clipping,
	// which takes x1 as the left end.
	void HSpan(int x1, int x2, int y, const rgb_color& c) const
	{
		if (x1 > x2)
			std::swap(x1, x2);
		if (y < fClip.top || y > fClip.bottom)
			return;
		x1 = std::max(x1, fClip.left);
		x2 = std::min(x2, fClip.right);
		uint32_t word = Word(c);
		for (int x = x1; x <= x2; x++)
			StorePixel32(At(x, y), word);
	}

	void VSpan(int y1, int y2, int x, const rgb_color& c) const
	{
		if (y1 > y2)
			std::swap(y1, y2);
		if (x < fClip.left || x > fClip.right)
			return;
		y1 = std::max(y1, fClip.top);
		y2 = std::min(y2, fClip.bottom);
		uint32_t word = Word(c);
		for (int y = y1; y <= y2; y++)
			StorePixel32(At(x, y), word);
	}

	void Fill(const QE_Rect& r, const rgb_color& c) const
	{
		for (int y = r.top; y <= r.bottom; y++)
			HSpan(r.left, r.right, y, c);
	}

	// The corner pixels are written twice, which is harmless only because the spans are opaque; a
	// blended frame would show darker corners.
	void Frame(const QE_Rect& r, const rgb_color& c) const
	{
		HSpan(r.left, r.right, r.top, c);
		HSpan(r.left, r.right, r.bottom, c);
		VSpan(r.top, r.bottom, r.left, c);
		VSpan(r.top, r.bottom, r.right, c);
	}

	void BlendPixel(int x, int y, const rgb_color& c, int alpha) const
	{
		if (x < fClip.left || x > fClip.right || y < fClip.top || y > fClip.bottom)
			return;
		uint8_t* p = At(x, y);
		uint32_t word = LoadPixel32(p);
		// Adding 127 before the division rounds to nearest, so alpha 0 leaves the old value and
		// 255 gives exactly the new one. For example, 255 at alpha 128 over 0 gives 128. The
		// destination's own alpha byte is kept.
		int inverse = 255 - alpha;
		auto blend = [&](int shift, int value) {
			int old = int((word >> shift) & 0xFF);
			return uint32_t((value * alpha + old * inverse + 127) / 255) << shift;
		};
		uint32_t out = (word & 0xFF000000u) | blend(16, c.r) | blend(8, c.g) | blend(0, c.b);
		StorePixel32(p, out);
	}

	// Each pixel is blended once per call, so calling it again on the same pixels deepens the
	// tint; callers repaint the base first. Unlike Fill, it takes a rectangle with right < left as
	// empty, which DrawRuler needs for a range that is out of view.
	void BlendFill(const QE_Rect& r, const rgb_color& c, int alpha) const
	{
		int top = std::max(r.top, fClip.top);
		int bottom = std::min(r.bottom, fClip.bottom);
		int left = std::max(r.left, fClip.left);
		int right = std::min(r.right, fClip.right);
		for (int y = top; y <= bottom; y++) {
			for (int x = left; x <= right; x++)
				BlendPixel(x, y, c, alpha);
		}
	}

	// Top colour to bottom colour over the whole rectangle, clipped.
	void Gradient(const QE_Rect& r, const rgb_color& from, const rgb_color& to) const
	{
		// The weights come from the full rectangle and not from the clip, so a strip repainted
		// alone gets the same colours as a full paint. Three rows mix at 2:0, 1:1 and 0:2. A
		// single row uses 1:0, because 0:0 would make Mix divide by zero.
		int steps = r.Height();
		for (int i = 0; i < steps; i++) {
			int wb = steps > 1 ? i : 0;
			int wa = steps > 1 ? steps - 1 - i : 1;
			HSpan(r.left, r.right, r.top + i, Mix(from, wa, to, wb));
		}
	}

	// An image with alpha laid over, its top-left at (x, y).
	void Image(const QE_BitmapInfo& image, int x, int y) const
	{
		for (int j = 0; j < image.fHeight; j++) {
			for (int i = 0; i < image.fWidth; i++) {
				// Pixels are read as 32-bit words with colours not multiplied by alpha, so the
				// image must have 4 bytes a pixel. The clip is tested per pixel in BlendPixel,
				// which lets an image hang over any edge.
				uint32_t word = LoadPixel32(image.fData + ptrdiff_t(j) * image.fRowBytes + i * 4);
				int alpha = int(word >> 24);
				if (alpha == 0)
					continue;
				rgb_color c{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), 255};
				BlendPixel(x + i, y + j, c, alpha);
			}
		}
	}

	// Text with its top at top, starting at left (hAlign 0) or centred on the
	// middle of left..right (hAlign 4), clipped to this canvas.
	void Text(QE_Font* font, const char* text, int left, int right, int top, int hAlign,
		const rgb_color& c) const
	{
		if (font == nullptr || IsEmpty())
			return;
		int x = left;
		// The width counts both edges. For x - 16 .. x + 15 that is 32 pixels, so the middle falls
		// on x, and a text 20 pixels wide starts at x - 10.
		if (hAlign == 4)
			x = left + (right - left + 1) / 2 - font->StringWidth(text) / 2;
		// The font gets a bitmap that covers just the clip, so the clip's edges become the
		// bitmap's edges. The text position is therefore made relative to the clip and can be
		// negative when the text starts left of it. An empty clip has returned above, since its
		// width or height would not be positive here.
		QE_BitmapInfo part = fBitmap;
		part.fData = At(fClip.left, fClip.top);
		part.fWidth = fClip.Width();
		part.fHeight = fClip.Height();
		font->DrawString(part, text, x - fClip.left, top + font->Ascent() - fClip.top, c);
	}

private:
	QE_BitmapInfo fBitmap;
	int fOX;
	int fOY;
	QE_Rect fClip;
};

// The key glyphs, drawn from these maps: '#' outline, '.' the glyph's tone,
// 'o' the pattern, anything else clear.
const char* const kSquare[] = {
	" ###### ", "#......#", "#......#", "#......#", "#......#", "#......#", "#......#",
	" ###### "};
// The order must match GlyphIndex: a glyph of index n uses the entry n - 1. Each picture needs 8
// strings of 8 characters, as Build reads them without checking lengths.
const char* const kPatterns[][8] = {
	{"        ", "  o  o  ", "  o  o  ", "  o  o  ", "  o  o  ", "  o  o  ", "  o  o  ",
		"        "},	// linear: two bands
	{"        ", "        ", "   oo   ", "  oooo  ", "  oooo  ", "   oo   ", "        ",
		"        "},	// ease in/out
	{"        ", "        ", "   ooo  ", "   o    ", "   o    ", " ooo    ", "        ",
		"        "},	// step
	{"        ", " o   o  ", "   o   o", " o   o  ", "   o   o", " o   o  ", "   o    ",
		"        "},	// noisy
	{"        ", " ooo    ", " ooo    ", " ooo    ", " ooo    ", " ooo    ", " ooo    ",
		"        "},	// ease in
	{"        ", "    ooo ", "    ooo ", "    ooo ", "    ooo ", "    ooo ", "    ooo ",
		"        "}};	// ease out
// Ten rows, two more than the square, pointing left for a cycle. Build mirrors the columns to get
// the right-pointing arrow of an action.
const char* const kCycleArrow[] = {
	"    #   ", "   ##   ", "  #.#   ", " #..####", "#......#", "#......#", " #..####",
	"  #.#   ", "   ##   ", "    #   "};

// Indices 1 to 6 are squares with a pattern, 7 and 8 are arrows. A new pattern needs a map in
// kPatterns, a case in GlyphIndex and the later values moved up, because GLYPH_KINDS sizes the
// arrays.
enum { GLYPH_DEFAULT = 0, GLYPH_FIRST_PATTERN = 1, GLYPH_CYCLE = 7, GLYPH_ACTION = 8,
	GLYPH_KINDS = 9 };

// Every glyph is drawn once, plain and selected, when the set is constructed. fInfos describes the
// pixels held by fPictures, so the infos are only usable while the set exists; KeyGlyph keeps it
// in a static for that reason.
struct GlyphSet {
	QE_PixelBuffer fPictures[GLYPH_KINDS][2];
	QE_BitmapInfo fInfos[GLYPH_KINDS][2];

	GlyphSet()
	{
		for (int kind = 0; kind < GLYPH_KINDS; kind++) {
			for (int selected = 0; selected < 2; selected++)
				Build(kind, selected != 0);
		}
	}

	void Build(int kind, bool selected)
	{
		bool arrow = kind == GLYPH_CYCLE || kind == GLYPH_ACTION;
		int height = arrow ? 10 : 8;
		QE_PixelBuffer& picture = fPictures[kind][selected ? 1 : 0];
		picture.Allocate(8, height, 32);
		rgb_color outline = arrow ? (selected ? rgb_color{90, 0, 0, 255} : kArrowDark)
			: kGlyphOutline;
		rgb_color tone = arrow ? (selected ? kArrowDark : kArrowLight)
			: (selected ? kGlyphMiddle : kGlyphLight);
		for (int y = 0; y < height; y++) {
			for (int x = 0; x < 8; x++) {
				char c = arrow ? kCycleArrow[y][kind == GLYPH_ACTION ? 7 - x : x] : kSquare[y][x];
				// A pattern mark replaces only a '.' of the square, so it can't break the outline
				// or fill the clear corners.
				if (!arrow && kind >= GLYPH_FIRST_PATTERN && c == '.'
						&& kPatterns[kind - GLYPH_FIRST_PATTERN][y][x] == 'o')
					c = 'o';
				// A clear pixel is stored as 0, whose alpha of 0 makes Image skip it, so the track
				// shows through at the glyph's corners.
				uint32_t word = 0;
				if (c == '#' || c == 'o')
					word = Word(outline);
				else if (c == '.')
					word = Word(tone);
				StorePixel32(picture.PixelAddress(x, y), word);
			}
		}
		picture.GetBitmap(&fInfos[kind][selected ? 1 : 0]);
	}
};

int
GlyphIndex(int kind)
{
	switch (kind) {
		case INTERP_LINEAR: return 1;
		case INTERP_EASE: return 2;
		case INTERP_STEP: return 3;
		case INTERP_NOISY: return 4;
		case INTERP_EASE_IN: return 5;
		case INTERP_EASE_OUT: return 6;
		case INTERP_CYCLE: return GLYPH_CYCLE;
		case INTERP_POSE: return GLYPH_ACTION;
		// Any kind without a case above gets the plain square, which keeps the index inside the
		// GlyphSet arrays for every value stored in fInterpKinds.
		default: return GLYPH_DEFAULT;
	}
}

// The canvas of a view over its part of the layer buffer, in view
// coordinates; an empty one when the view has no pixels.
Canvas
ViewCanvas(QE_View& view, QE_BitmapInfo& empty)
{
	QE_BitmapInfo* bitmap = view.Bitmap();
	QE_Rect visible = view.Bounds();
	// The returned clip 0, 0, -1, -1 makes IsEmpty true, and the drawing steps return on that
	// before they touch a pixel. Refusing bitmaps of other than 4 bytes a pixel here is what lets
	// Canvas store 32-bit words without asking.
	if (bitmap == nullptr || bitmap->fBytesPerPixel != 4 || !view.ClipToVisible(visible))
		return Canvas(empty, 0, 0, QE_Rect(0, 0, -1, -1));
	QE_Rect frame = view.FrameInLayer();
	return Canvas(*bitmap, frame.left - visible.left, frame.top - visible.top, view.Bounds());
}

// The small keys below 8 pixels a frame: an ellipse filling a box one pixel
// wider than the frame (odd, so that it centres on the frame's x) and 9 high,
// with a one-pixel outline, as coverages worked out once per width by
// sampling each pixel 8 x 8 times.
struct EllipseStamp {
	// Rows in both arrays are packed at the stamp's own width, not at 9, so index them with j *
	// width + i. The arrays hold widths up to 9.
	int width = 0;
	int height = 9;
	uint8_t fill[9 * 9] = {};
	uint8_t ring[9 * 9] = {};
};

EllipseStamp
MakeEllipse(int frameWidth)
{
	EllipseStamp stamp;
	// Frame widths 1, 2 and 4 give stamps 1, 3 and 5 pixels wide.
	stamp.width = 2 * (frameWidth / 2) + 1;
	float rx = stamp.width * 0.5f;
	float ry = stamp.height * 0.5f;
	auto inside = [](float dx, float dy, float a, float b) {
		// The test for positive radii matters for the one-pixel stamp: its inner radius is 0.5 - 1
		// = -0.5, and squaring would hide the sign. No sample counts as inner then, so the whole
		// stamp is outline.
		return a > 0.0f && b > 0.0f && (dx * dx) / (a * a) + (dy * dy) / (b * b) <= 1.0f;
	};
	for (int j = 0; j < stamp.height; j++) {
		for (int i = 0; i < stamp.width; i++) {
			int outer = 0;
			int inner = 0;
			for (int sy = 0; sy < 8; sy++) {
				for (int sx = 0; sx < 8; sx++) {
					float dx = i + (sx + 0.5f) / 8.0f - rx;
					float dy = j + (sy + 0.5f) / 8.0f - ry;
					outer += inside(dx, dy, rx, ry) ? 1 : 0;
					inner += inside(dx, dy, rx - 1.0f, ry - 1.0f) ? 1 : 0;
				}
			}
			// Of 64 samples, 64 inside give 255 and 32 give 127. The ring is what lies in the
			// outer ellipse but not in the one a pixel smaller all round.
			stamp.fill[j * stamp.width + i] = uint8_t(outer * 255 / 64);
			stamp.ring[j * stamp.width + i] = uint8_t((outer - inner) * 255 / 64);
		}
	}
	return stamp;
}

const EllipseStamp&
Ellipse(int frameWidth)
{
	static const EllipseStamp kStamps[3] = {MakeEllipse(1), MakeEllipse(2), MakeEllipse(4)};
	// Picks by threshold rather than exact match, so a width other than 1, 2 or 4 still gets a
	// valid stamp.
	return kStamps[frameWidth >= 4 ? 2 : (frameWidth >= 2 ? 1 : 0)];
}

// Span ends come from stored frame numbers and can be far off screen. The 64-bit product is held
// to a range that fits an int with room for the few pixels added later: a target 50000 frames away
// at 8 pixels a frame is 400000 and becomes 100000.
int64_t
ClampCoordinate(int64_t x)
{
	return std::max<int64_t>(-100000, std::min<int64_t>(100000, x));
}

}  // namespace

const QE_BitmapInfo&
TimelineView::KeyGlyph(int kind, bool selected)
{
	// Built on the first call and kept until the program ends, so the returned reference stays
	// valid for callers.
	static GlyphSet glyphs;
	return glyphs.fInfos[GlyphIndex(kind)][selected ? 1 : 0];
}

void
TimelineView::Draw()
{
	QE_BitmapInfo empty;
	Canvas canvas = ViewCanvas(*this, empty);
	if (canvas.IsEmpty())
		return;
	QE_Rect bounds = Bounds();
	canvas.Fill(bounds, TabBackground);
	// Columns 26 and 27 lie between the 24-pixel icon column and TIMELINE_AREA_LEFT at 28, so no
	// time area paints over this divider.
	canvas.VSpan(bounds.top, bounds.bottom, 27, WidgetOutline);
	canvas.VSpan(bounds.top, bounds.bottom, 26, WidgetShadow);
	if (fDocument == nullptr) {
		QE_Rect ruler = RulerRect();
		QE_Rect strip = StripRect();
		canvas.Gradient(ruler, ButtonGradient1, ButtonGradient2);
		canvas.HSpan(ruler.left, ruler.right, ruler.top, WidgetShadow);
		canvas.HSpan(ruler.left, ruler.right, ruler.bottom, WidgetShadow);
		canvas.Gradient(strip, ButtonGradient2, ButtonGradient1);
		canvas.HSpan(strip.left, strip.right, strip.bottom, WidgetShadow);
		QE_View::Draw();
		return;
	}
	QE_View::Draw();
	// The scroll bars and scroll position are settled before DrawBody asks for the visible frames;
	// in the other order the body could show a range that the scroll bars no longer match.
	UpdateScrollBars();
	ScrollToFrame(-1, false);
	DrawBody(false);
}

void
TimelineView::DrawBody(bool partial)
{
	QE_BitmapInfo empty;
	Canvas canvas = ViewCanvas(*this, empty);
	if (fDocument == nullptr || canvas.IsEmpty())
		return;
	int first, last;
	VisibleFrameRange(first, last);
	bool forward = fShownFrame > fPrevShownFrame;
	fBodyClip = Bounds();
	if (partial && forward) {
		// A playback step forward: ruler and strip between the two frames,
		// and the cursor line moved. The rows stay as they are, their grid
		// included: the saved column puts back what the line covered, and
		// the grid drawn again would paint over the tracks and keys.
		int extra = fFrameWidth < 3 ? 3 : 0;
		// The strip must hold the cursor's triangle at both frames, which reaches 4 pixels to each
		// side and 4 rows up from the ruler's bottom. Frame widths of 4 and 8 cover that by
		// themselves; widths 1 and 2 get 3 more pixels, making 4 and 5.
		fBodyClip = QE_Rect(XOfFrame(fPrevShownFrame, first) - fFrameWidth - extra,
			RulerRect().bottom - 4, XOfFrame(fShownFrame, first) + fFrameWidth + extra,
			RowsRect().bottom);
		DrawRuler(first, last);
		DrawStrip(first, last);
		DrawCursorLine(first, last, true, true);
		// fBodyClip outlives the call, so it is set back to the whole view; otherwise a later
		// drawing step would still be confined to this narrow strip.
		fBodyClip = Bounds();
		return;
	}
	DrawRuler(first, last);
	DrawStrip(first, last);
	DrawRowsBackground(first, last);
	DrawSecondGrid(first, last);
	DrawRowsBitmap(partial);
	DrawCursorLine(first, last, partial, forward);	// over the rows, so that steps match
	if (!partial)
		DrawIcons();
}

void
TimelineView::DrawRuler(int first, int last)
{
	QE_BitmapInfo empty;
	QE_Rect ruler = RulerRect();
	Canvas c = ViewCanvas(*this, empty).Clipped(fBodyClip).Clipped(ruler);
	if (c.IsEmpty())
		return;
	// The gradient goes down first even for a narrow strip, because the range and markers are
	// blended: without a fresh base each playback step would tint them further.
	c.Gradient(ruler, ButtonGradient1, ButtonGradient2);
	c.HSpan(ruler.left, ruler.right, ruler.top, WidgetShadow);
	c.HSpan(ruler.left, ruler.right, ruler.bottom, WidgetShadow);
	int64_t start = XOfFrame(fDocument->StartFrame(), first);
	int64_t end = XOfFrame(fDocument->EndFrame(), first);
	// Limiting each end to the ruler leaves right < left when the document's range is wholly out
	// of view, and BlendFill then paints nothing.
	QE_Rect range(int(std::max<int64_t>(start, ruler.left)), ruler.top + 1,
		int(std::min<int64_t>(end, ruler.right)), ruler.bottom - 1);
	c.BlendFill(range, TextHighlight, 128);
	int half = fFrameWidth / 2;
	if (sPlayStart > 0 && sPlayStart >= first && sPlayStart <= last) {
		int x = XOfFrame(sPlayStart, first);
		c.BlendFill(QE_Rect(x - half, ruler.top + 1, x + half, ruler.bottom - 1),
			rgb_color{0, 255, 0, 255}, 192);
	}
	if (sPlayEnd > 0 && sPlayEnd >= first && sPlayEnd <= last) {
		int x = XOfFrame(sPlayEnd, first);
		c.BlendFill(QE_Rect(x - half, ruler.top + 1, x + half, ruler.bottom - 1), kRed, 192);
	}
	int current = fDocument->CurFrame();
	if (current >= first && current <= last) {
		int x = XOfFrame(current, first);
		// A triangle pointing down, with rows 3, 5, 7 and 9 pixels wide from the bottom up.
		// DrawBody's strip for playback steps is sized to it, so a larger one needs a wider and
		// taller clip there.
		for (int k = 1; k <= 4; k++)
			c.HSpan(x - k, x + k, ruler.bottom - k, kRed);
	}
	// Keeps labels 48 pixels apart at every zoom: each 6th frame at 8 pixels a frame, each 12th at
	// 4, 24th at 2 and 48th at 1. fFrameWidth must be between 1 and 8, as a larger one would make
	// the step 0 and the modulo below divide by zero.
	int labelStep = (8 / fFrameWidth) * 6;
	char text[24];
	for (int f = first; f <= last; f++) {
		int x = XOfFrame(f, first);
		bool labelled = f % labelStep == 0;
		c.VSpan(ruler.bottom - (labelled ? 3 : 1), ruler.bottom, x, WidgetOutline);
		if (labelled) {
			std::snprintf(text, sizeof(text), "%d", f);
			c.Text(gRegularFont, text, x - 16, x + 15, ruler.top, 4, f == 0 ? kRed : Text);
		}
	}
}

void
TimelineView::DrawStrip(int first, int last)
{
	QE_BitmapInfo empty;
	QE_Rect strip = StripRect();
	Canvas c = ViewCanvas(*this, empty).Clipped(fBodyClip).Clipped(strip);
	if (c.IsEmpty())
		return;
	c.Gradient(strip, ButtonGradient2, ButtonGradient1);
	c.HSpan(strip.left, strip.right, strip.bottom, WidgetShadow);
	for (int f = first; f <= last; f++)
		c.VSpan(strip.top + 6, strip.bottom - 6, XOfFrame(f, first), WidgetShadow);
	int half = fFrameWidth / 2 - 1;
	for (int slot : OnionSkins().fFrames) {
		// Negative slots hold no frame to mark and are passed over, as are those scrolled out of
		// view.
		if (slot < 0 || slot < first || slot > last)
			continue;
		int x = XOfFrame(slot, first);
		c.BlendFill(QE_Rect(x - half, strip.top + 2, x + half, strip.bottom - 2),
			WidgetOutline, 128);
	}
}

void
TimelineView::DrawRowsBackground(int first, int last)
{
	QE_BitmapInfo empty;
	QE_Rect area = RowsRect();
	Canvas c = ViewCanvas(*this, empty).Clipped(fBodyClip).Clipped(area);
	if (c.IsEmpty())
		return;
	VanuLayer* layer = fDocument->CurrentLayer();
	// A current pose that isn't an empty string gives the whole area a darker ground and a
	// two-pixel outline.
	bool action = layer != nullptr && layer->CurrentPose()[0] != 0;
	if (action) {
		c.Fill(area, Mix(DialogBackground, 3, WidgetShadow, 1));
		c.Frame(area, WidgetOutline);
		QE_Rect inner = area;
		inner.Inset(1, 1);
		c.Frame(inner, WidgetOutline);
	} else {
		c.Fill(area, DialogBackground);
	}
	rgb_color hidden = Mix(DialogBackground, 4, kRed, 1);
	rgb_color sound = Mix(DialogBackground, 1, WidgetShadow, 1);
	int middle = area.top + area.Height() / 2;
	for (int f = first; f <= last; f++) {
		int x = XOfFrame(f, first);
		// The band is exactly one frame wide, so neighbouring bands join without a gap: at 8
		// pixels a frame it runs from x - 3 to x + 4.
		int left = x - fFrameWidth / 2 + 1;
		int right = std::min(left + fFrameWidth - 1, int(area.right));
		if (layer != nullptr && !layer->fVisibility.GetValue(f))
			c.Fill(QE_Rect(left, area.top, right, area.bottom), hidden);
		// The visible range can run past the cached arrays, so f is checked against fFrameCount
		// before the level is read. The visibility above is asked of the layer itself and needs no
		// such limit.
		if (fSoundValid && f < fFrameCount && fSoundLevels[f] > 0.000001f) {
			// The level is a share of half the area's height, drawn both ways from the middle: 0.5
			// in an area 200 high reaches 50 pixels up and 50 down.
			int reach = RoundToInt(fSoundLevels[f] * float(area.Height() / 2));
			c.Fill(QE_Rect(left, middle - reach, right, middle + reach), sound);
		}
	}
}

static int
LabelWidth(const char* text)
{
	// Without a font the width is 0, so the layout still works and the grid lines are drawn, while
	// Canvas::Text leaves the labels out.
	return gRegularFont != nullptr ? gRegularFont->StringWidth(text) : 0;
}

// The text of a one-second label, in the timecode form or as the second's number.
static void
SecondLabelText(int64_t second, bool smpte, char* text, size_t size)
{
	// The frames part is always 00, since a label stands on a whole second: second 3725 gives
	// "01:02:05:00".
	if (smpte) {
		long minutes = long(second / 60);
		std::snprintf(text, size, "%02ld:%02ld:%02ld:00", minutes / 60, minutes % 60,
			long(second % 60));
	} else {
		std::snprintf(text, size, "%ld", long(second));
	}
}

void
TimelineView::DrawSecondGrid(int first, int last)
{
	float fps = fDocument->Fps();
	// Written as a negated test so that a NaN rate returns too; past this point fps divides and
	// has to make the seconds loop advance.
	if (!(fps > 0.0f))
		return;
	QE_BitmapInfo empty;
	QE_Rect area = RowsRect();
	Canvas c = ViewCanvas(*this, empty).Clipped(fBodyClip).Clipped(area);
	if (c.IsEmpty())
		return;
	// Finds the first second whose frame is not before the visible range. At 25 fps and first =
	// 30, 1.2 rounds to 1, whose frame 25 is too early, so the grid starts at second 2, frame 50.
	int64_t firstSecond = RoundToInt(double(first) / fps);
	if (RoundToInt(double(firstSecond) * fps) < first)
		firstSecond++;
	bool smpte = ShellPreferences().fSMPTE;
	char text[48];
	// Labels go on every stride-th second, far enough apart for the widest
	// one, so that the same seconds keep their labels while the view scrolls.
	SecondLabelText(int64_t(double(last) / fps) + 1, smpte, text, sizeof(text));
	double spacing = double(fps) * fFrameWidth;
	// At 24 fps and 1 pixel a frame a second takes 24 pixels; a label 60 wide plus the gap of 6
	// needs 2.75 seconds, so every third second is labelled.
	int64_t stride = std::max<int64_t>(1,
		int64_t(std::ceil((LabelWidth(text) + kLabelGap) / spacing)));
	std::vector<int> lines;
	std::vector<LabelSpot> spots;
	std::vector<int64_t> labelled;
	// Each visible second adds a line, but only labelled ones add to spots and labelled. Those two
	// are filled together and share an index with lefts.
	for (int64_t second = firstSecond;; second++) {
		int frame = RoundToInt(double(second) * fps);
		if (frame > last)
			break;
		int x = XOfFrame(frame, first);
		lines.push_back(x);
		if (second % stride != 0)
			continue;
		SecondLabelText(second, smpte, text, sizeof(text));
		spots.push_back(LabelSpot{x, LabelWidth(text)});
		labelled.push_back(second);
	}
	std::vector<int> lefts = PlaceLabels(spots, area.left, area.right);
	// A line starts below the band where it would cross a label or touch it.
	int bandBottom = area.top + fBandHeight - 1;
	const int margin = kLabelGap / 2;
	for (int x : lines) {
		int top = area.top;
		// Each line is tested against all labels, not just its own, because a label moved in from
		// an edge or a wide one may lie over another second's line. A line covers x and x + 1,
		// hence the uneven test.
		for (size_t i = 0; i < spots.size(); i++) {
			if (lefts[i] != kNoLabel && x + 1 >= lefts[i] - margin
				&& x <= lefts[i] + spots[i].width - 1 + margin)
				top = bandBottom + 1;
		}
		c.VSpan(top, area.bottom, x, WidgetShadow);
		c.VSpan(top, area.bottom, x + 1, WidgetHighlight);
	}
	Canvas band = c.Clipped(QE_Rect(area.left, area.top, area.right, bandBottom));
	rgb_color labelColor = Scaled(WidgetShadow, 3, 4);
	int top = area.top + (fBandHeight - TextAscent()) / 2;
	for (size_t i = 0; i < spots.size(); i++) {
		if (lefts[i] == kNoLabel)
			continue;
		SecondLabelText(labelled[i], smpte, text, sizeof(text));
		band.Text(gRegularFont, text, lefts[i], lefts[i] + spots[i].width - 1, top, 0,
			labelColor);
	}
}

std::vector<int>
TimelineView::PlaceLabels(const std::vector<LabelSpot>& spots, int left, int right)
{
	std::vector<int> lefts(spots.size(), kNoLabel);
	std::vector<bool> moved(spots.size(), false);
	for (size_t i = 0; i < spots.size(); i++) {
		int start = spots[i].centre - spots[i].width / 2;
		int end = start + spots[i].width - 1;
		// The right edge is handled before the left, so a label wider than the area ends up at the
		// left edge. With 28 .. 300, a label 20 wide centred on 295 starts at 281 instead of 285.
		if (end > right)
			start -= end - right;
		if (start < left)
			start = left;
		moved[i] = start != spots[i].centre - spots[i].width / 2;
		lefts[i] = start;
	}
	auto overlap = [&](size_t a, size_t b) {
		// Takes a as the label to the left of b and demands kLabelGap free pixels: if a covers 28
		// .. 47, b must start at 54 or later.
		return lefts[b] <= lefts[a] + spots[a].width - 1 + kLabelGap;
	};
	// A label moved in from an edge yields to its neighbour; the others never
	// overlap when the labels are far enough apart, but the first one drawn
	// keeps its place if they do.
	if (spots.size() >= 2 && moved.front() && overlap(0, 1))
		lefts.front() = kNoLabel;
	// If the first of two labels was just left out, its kNoLabel position is so far left that
	// overlap is false, and the last one stays.
	if (spots.size() >= 2 && moved.back() && overlap(spots.size() - 2, spots.size() - 1))
		lefts.back() = kNoLabel;
	// Compares with the last label kept rather than the one just before, so a label left out
	// doesn't push out its successor.
	int last = -1;
	for (size_t i = 0; i < spots.size(); i++) {
		if (lefts[i] == kNoLabel)
			continue;
		if (last >= 0 && overlap(size_t(last), i)) {
			lefts[i] = kNoLabel;
			continue;
		}
		last = int(i);
	}
	return lefts;
}

void
TimelineView::DrawRowsBitmap(bool partial)
{
	QE_BitmapInfo empty;
	Canvas view = ViewCanvas(*this, empty);
	QE_Rect area = RowsRect();
	area.top += fBandHeight;
	QE_BitmapInfo* bitmap = Bitmap();
	if (view.IsEmpty() || bitmap == nullptr || area.bottom < area.top || area.right < area.left)
		return;
	Canvas rows = view.Clipped(area);
	// DrawRows and DrawGraph take pixel (0, 0) as the area's top-left corner. If the clip has cut
	// into the top or left edge, the sub-bitmap would begin elsewhere and everything would be
	// drawn shifted; a cut at the right or bottom only makes it smaller.
	if (rows.Clip().left != area.left || rows.Clip().top != area.top)
		return;	// the view is scrolled out of its layer: nothing to draw into
	QE_BitmapInfo part = *bitmap;
	part.fData = rows.At(area.left, area.top);
	part.fWidth = rows.Clip().Width();
	part.fHeight = rows.Clip().Height();
	fRowsGraphics.SetBitmap(&part);
	fRowsGraphics.BeginDraw();
	if (fGraphMode)
		DrawGraph(fRowsGraphics, partial);
	else
		DrawRows(fRowsGraphics, partial);
	fRowsGraphics.EndDraw();
}

void
TimelineView::DrawCursorLine(int first, int last, bool partial, bool forward)
{
	QE_BitmapInfo empty;
	Canvas c = ViewCanvas(*this, empty);
	if (c.IsEmpty())
		return;
	QE_Rect area = RowsRect();
	int height = area.Height();
	if (height <= 0)
		return;
	// After a change of height the saved pixels no longer correspond to the rows area, so they are
	// dropped instead of being copied back.
	if (fCursorColumn.Height() != height)
		fCursorSaved = false;
	auto copyColumn = [&](int x, bool save) {
		if (x < c.Clip().left || x > c.Clip().right)
			return;
		for (int i = 0; i < height; i++) {
			int y = area.top + i;
			if (y < c.Clip().top || y > c.Clip().bottom)
				continue;
			uint8_t* pixel = c.At(x, y);
			uint8_t* saved = fCursorColumn.PixelAddress(0, i);
			if (save)
				StorePixel32(saved, LoadPixel32(pixel));
			else
				StorePixel32(pixel, LoadPixel32(saved));
		}
	};
	// Restoring comes before saving, as both use the one column buffer. Only a forward step
	// restores: in the other cases the rows have just been repainted, and old pixels would
	// overwrite them.
	if (partial && forward && fCursorSaved && fPrevShownFrame >= first
			&& fPrevShownFrame <= last)
		copyColumn(XOfFrame(fPrevShownFrame, first), false);
	// Full paints save the column too, after the rows are drawn, so that the
	// next playback step puts back exactly what a full paint leaves there.
	fCursorSaved = false;
	if (fShownFrame >= first && fShownFrame <= last
			&& (fCursorColumn.Height() == height || fCursorColumn.Allocate(1, height, 32) == 0)) {
		// Has to run before the red line is drawn below, or the line itself would be saved and put
		// back as a trail. Only the rows area is saved; DrawStrip repaints the part of the line
		// that crosses the strip.
		copyColumn(XOfFrame(fShownFrame, first), true);
		fCursorSaved = true;
	}
	int current = fDocument->CurFrame();
	if (current >= first && current <= last)
		c.VSpan(StripRect().top, area.bottom, XOfFrame(current, first), kRed);
}

void
TimelineView::DrawIcons()
{
	QE_BitmapInfo empty;
	QE_Rect names = NamesRect();
	Canvas c = ViewCanvas(*this, empty).Clipped(names);
	if (c.IsEmpty())
		return;
	c.Fill(names, TabBackground);
	// Slots count shown rows and gaps, and a gap counts even after a hidden row. DrawRows advances
	// its y by the same rules, so change both together or the icons drift away from their tracks.
	int slot = 0;
	for (int r = 0; r < fRowCount; r++) {
		if (IsRowShown(r)) {
			int top = names.top + slot * TIMELINE_ROW_HEIGHT - fScrollOffset;
			rgb_color curve;
			if (fGraphMode && GraphColor(fRows[r].fID, curve) && IsCurveShown(fRows[r].fID)) {
				QE_Rect box(0, top, TIMELINE_ICON_WIDTH - 1, top + TIMELINE_ROW_HEIGHT - 1);
				c.Fill(box, curve);
				// The channel being edited is marked by the curve colour's inverse outside and
				// white inside, so the mark stands out against the colour that fills the box.
				if (fRows[r].fID == fGraphChannel) {
					rgb_color inverse{uint8_t(255 - curve.r), uint8_t(255 - curve.g),
						uint8_t(255 - curve.b), 255};
					c.Frame(box, inverse);
					c.Frame(QE_Rect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1),
						rgb_color{255, 255, 255, 255});
				}
			}
			if (fRows[r].fIcon != nullptr && fRows[r].fIcon->fBytesPerPixel == 4)
				c.Image(*fRows[r].fIcon, 0, names.top + slot * TIMELINE_ROW_HEIGHT - fScrollOffset);
			slot++;
		}
		if (fRows[r].fGapAfter)
			slot++;
	}
}

void
TimelineView::DrawRows(QE_Graphics& target, bool)
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	const QE_BitmapInfo* bitmap = target.Bitmap();
	if (layer == nullptr || bitmap->fData == nullptr)
		return;
	// The target's bitmap is the rows area itself, so the canvas origin is 0, 0 and x positions
	// lose the area's left edge in xOf.
	Canvas c(*bitmap, 0, 0, QE_Rect(0, 0, bitmap->fWidth - 1, bitmap->fHeight - 1));
	int first, last;
	VisibleFrameRange(first, last);
	int left = RowsRect().left;
	auto xOf = [&](int f) { return XOfFrame(f, first) - left; };
	int right = bitmap->fWidth - 1;
	// y is the upper of a track's two middle lines, 8 pixels into a 17-pixel row. The track, the
	// spans and the key glyphs are all placed relative to it.
	int y = 8 - fScrollOffset;
	for (int r = 0; r < fRowCount; r++) {
		const ChannelInfo& info = fRows[r];
		if (IsRowShown(r)) {
			if (info.fGroupFlag) {
				AnimChannel* onOff = nullptr;
				for (AnimChannel* channel : RowChannels(layer, r)) {
					// The row's first truth-value sub-channel decides its bar. RowChannels has
					// null entries where the layer lacks a channel, hence the check; with none
					// found no bar is drawn.
					if (onOff == nullptr && channel != nullptr
							&& channel->ChannelType() == CHANNEL_BOOL)
						onOff = channel;
				}
				rgb_color bar = info.fBoolFlag ? kVisibilityBar : WidgetShadow;
				auto drawRun = [&](int from, int to) {
					c.HSpan(from, to, y - 1, DialogBackground);
					c.HSpan(from, to, y, bar);
					c.HSpan(from, to, y + 1, bar);
					c.HSpan(from, to, y + 2, DialogBackground);
				};
				int runStart = -1;
				// Gathers consecutive on frames into one bar: on from 5 to 9 and off at 10 draws a
				// single bar from the x of 5 to the x of 10. A run still open at the last visible
				// frame goes on to the right edge.
				for (int f = std::max(first, 1); onOff != nullptr && f <= last; f++) {
					bool on = static_cast<AnimBool*>(onOff)->GetValue(f);
					if (on && runStart < 0)
						runStart = f;
					if (!on && runStart >= 0) {
						drawRun(xOf(runStart), xOf(f));
						runStart = -1;
					}
				}
				if (runStart >= 0)
					drawRun(xOf(runStart), right);
			} else {
				// Tracks begin at frame 1; once that has scrolled off to the left they start at
				// the edge.
				int from = first > 1 ? 0 : xOf(1);
				rgb_color track = info.fSelectionBased ? kSelectionTrack : WidgetShadow;
				c.HSpan(from, right, y - 1, DialogBackground);
				c.HSpan(from, right, y, track);
				c.HSpan(from, right, y + 1, track);
				c.HSpan(from, right, y + 2, DialogBackground);
			}
			const uint8_t* flags = fKeyFlags[r].get();
			// The flag array has fFrameCount entries, and the visible range may go beyond it.
			for (int f = first; f <= last && f < fFrameCount; f++) {
				if (flags[f] & KEY_PRESENT)
					DrawRowKeys(target, xOf(f), y, r, f);
			}
			y += TIMELINE_ROW_HEIGHT;
		}
		if (info.fGapAfter)
			y += TIMELINE_ROW_HEIGHT;
	}
}

void
TimelineView::DrawCycleSpan(QE_Graphics& g, int x, int y, int frame, int32_t spanEnd)
{
	const QE_BitmapInfo* bitmap = g.Bitmap();
	Canvas c(*bitmap, 0, 0, QE_Rect(0, 0, bitmap->fWidth - 1, bitmap->fHeight - 1));
	// Undoes the encoding of CycleSpanEnd: -10025 stands for the absolute target 25, while 25
	// itself is already a frame.
	int64_t target = spanEnd <= ABSOLUTE_TARGET_BASE
		? int64_t(ABSOLUTE_TARGET_BASE) - spanEnd : int64_t(spanEnd);
	// A target before the key lies to its left: key 30 at x = 200 with target 25 and 8 pixels a
	// frame gives 160.
	int tx = int(ClampCoordinate(int64_t(x) - (int64_t(frame) - target) * fFrameWidth));
	// Full red marks a cycle that goes back to an earlier frame; a target at or after the key gets
	// a pale mix.
	rgb_color color = target < frame ? kRed : Mix(DialogBackground, 3, kRed, 1);
	c.HSpan(tx, x + 1, y - 5, color);
	c.HSpan(tx, x + 1, y - 6, color);
	c.VSpan(y - 4, y, x, color);
	c.VSpan(y - 4, y, x + 1, color);
	c.VSpan(y - 4, y + 1, tx, color);
	c.VSpan(y - 4, y + 1, tx + 1, color);
	// An arrowhead pointing down at the target, 2, 4 and 6 pixels wide from the tip up, centred on
	// the two-pixel line.
	for (int k = 1; k <= 3; k++)
		c.HSpan(tx - k + 1, tx + k, y - k + 1, color);
}

void
TimelineView::DrawActionSpan(QE_Graphics& g, int x, int y, int row, int frame)
{
	const QE_BitmapInfo* bitmap = g.Bitmap();
	Canvas c(*bitmap, 0, 0, QE_Rect(0, 0, bitmap->fWidth - 1, bitmap->fHeight - 1));
	int32_t spanEnd = fSpanEnds[row][frame];
	int xe = int(ClampCoordinate(int64_t(x) + (int64_t(spanEnd) - frame) * fFrameWidth));
	// An end before the key is held to the key's x, so the box never turns inside out.
	QE_Rect box(x, y - 6, std::max(x, xe), y + 7);
	QE_Rect inside = box;
	inside.Inset(1, 1);
	c.BlendFill(inside, kRed, 64);
	c.Frame(box, kRed);
	VanuLayer* layer = fDocument->CurrentLayer();
	const char* name = nullptr;
	std::vector<AnimChannel*> channels;
	if (layer != nullptr)
		channels = RowChannels(layer, row);
	// Stops at the first sub-channel that has a pose key at this frame and gives a name for it.
	// The action's index is kept as a float in fVal1 and is rounded back.
	for (size_t sub = 0; sub < channels.size() && name == nullptr; sub++) {
		AnimChannel* channel = channels[sub];
		if (channel == nullptr || !channel->HasKey(frame)
				|| channel->GetKeyInterpType(frame) != INTERP_POSE)
			continue;
		AnimInterp record;
		channel->GetKeyInterp(frame, record);
		int index = RoundToInt(record.fVal1);
		name = channel->ActionName(index);
	}
	if (name != nullptr && gItalicFont != nullptr) {
		int top = box.top + (box.Height() - gItalicFont->Ascent()) / 2;
		c.Clipped(box).Text(gItalicFont, name, x + fFrameWidth, box.right, top, 0, Text);
	}
	if (frame < spanEnd) {
		// Columns of 10, 8, 6, 4 and 2 pixels form an arrow pointing at the span's end; it is left
		// out when the span doesn't reach past the key.
		for (int i = 0; i < 5; i++)
			c.VSpan(y - (4 - i), y + 1 + (4 - i), box.right - 4 + i, kRed);
	}
}

void
TimelineView::DrawRowKeys(QE_Graphics& graphics, int x, int y, int row, int frame)
{
	uint8_t flags = fKeyFlags[row][frame];
	bool selected = (flags & KEY_SELECTED) != 0;
	// Spans are drawn before the glyph so that the key stays visible on top of them.
	if (flags & KEY_CYCLE)
		DrawCycleSpan(graphics, x, y, frame, fSpanEnds[row][frame]);
	if (flags & KEY_ACTION)
		DrawActionSpan(graphics, x, y, row, frame);
	const QE_BitmapInfo* bitmap = graphics.Bitmap();
	Canvas c(*bitmap, 0, 0, QE_Rect(0, 0, bitmap->fWidth - 1, bitmap->fHeight - 1));
	if (flags & (KEY_CYCLE | KEY_ACTION)) {
		// A row can have several sub-channels, so both flags may be set at one frame; the cycle
		// glyph then wins, though both spans are drawn.
		int kind = (flags & KEY_CYCLE) ? INTERP_CYCLE : INTERP_POSE;
		c.Image(KeyGlyph(kind, selected), x - 3, y - 4);
	} else if (fFrameWidth == 8) {
		c.Image(KeyGlyph(fInterpKinds[row][frame], selected), x - 3, y - 3);
	} else {
		const EllipseStamp& stamp = Ellipse(fFrameWidth);
		const rgb_color& fill = selected ? kRed : kEllipseFill;
		int left = x + 1 - fFrameWidth / 2;
		for (int j = 0; j < stamp.height; j++) {
			for (int i = 0; i < stamp.width; i++) {
				int k = j * stamp.width + i;
				// The fill goes down first and the outline is blended over it, using partial
				// coverages to smooth the edge.
				if (stamp.fill[k] > 0)
					c.BlendPixel(left + i, y - 3 + j, fill, stamp.fill[k]);
				if (stamp.ring[k] > 0)
					c.BlendPixel(left + i, y - 3 + j, kGlyphOutline, stamp.ring[k]);
			}
		}
	}
}

// A line of the given pen width between two points, as pixels of a canvas.
static void
CanvasLine(const Canvas& c, int x0, int y0, int x1, int y1, int width, const rgb_color& color)
{
	int dx = std::abs(x1 - x0);
	int dy = -std::abs(y1 - y0);
	int sx = x0 < x1 ? 1 : -1;
	int sy = y0 < y1 ? 1 : -1;
	int error = dx + dy;
	// The pen is a square of width pixels around each point: width 2 covers x and x + 1, width 3
	// covers x - 1 to x + 1.
	int before = (width - 1) / 2;
	// An integer line walk: error tells which axis is due, and both may step at once for a
	// diagonal. The guard bounds the time spent when an end lies very far outside the canvas.
	for (int guard = 0; guard < 100000; guard++) {
		c.Fill(QE_Rect(x0 - before, y0 - before, x0 - before + width - 1, y0 - before + width - 1),
			color);
		if (x0 == x1 && y0 == y1)
			break;
		int twice = 2 * error;
		if (twice >= dy) {
			error += dy;
			x0 += sx;
		}
		if (twice <= dx) {
			error += dx;
			y0 += sy;
		}
	}
}

void
TimelineView::DrawGraph(QE_Graphics& target, bool partial)
{
	VanuLayer* layer = fDocument != nullptr ? fDocument->CurrentLayer() : nullptr;
	const QE_BitmapInfo* bitmap = target.Bitmap();
	if (bitmap == nullptr || bitmap->fData == nullptr)
		return;
	QE_Rect whole(0, 0, bitmap->fWidth - 1, bitmap->fHeight - 1);
	int first, last;
	VisibleFrameRange(first, last);
	QE_Rect area = GraphRect();
	int left = area.left;
	int top = area.top;
	auto xOf = [&](int f) { return XOfFrame(f, first) - left; };
	QE_Rect clip = whole;
	int from = first;
	int to = last;
	if (partial && fPrevShownFrame >= 0) {
		int extra = fFrameWidth < 3 ? 3 : 0;
		int a = std::min(fPrevShownFrame, fShownFrame);
		int b = std::max(fPrevShownFrame, fShownFrame);
		clip = QE_Rect(xOf(a) - extra, 0, xOf(b) + extra, whole.bottom);
		from = std::max(first, a - 1);
		to = std::min(last, b + 1);
	}
	Canvas c(*bitmap, 0, 0, whole);
	c = c.Clipped(clip);
	if (layer == nullptr)
		return;
	char text[32];
	const float kLines[] = {0.0f, 0.5f, -0.5f, 0.25f, -0.25f};
	for (float share : kLines) {
		// The five lines share out the visible span: with a centre of 0 and a scale of 6 they
		// stand at 0, 3, -3, 1.5 and -1.5.
		float value = -fGraphCenter + share * fGraphScale;
		int y = GraphY(value) - top;
		c.HSpan(32, whole.right, y, Dark1);
		std::snprintf(text, sizeof(text), "%0.2f", double(value));
		c.Text(gRegularFont, text, 2, whole.right, y + 6, 0, Dark2);
	}
	for (int r = 0; r < fRowCount; r++) {
		rgb_color color;
		if (!fRows[r].fGraphable || !GraphColor(fRows[r].fID, color)
				|| !IsCurveShown(fRows[r].fID) || fRows[r].fSubChannels != 1)
			continue;
		float previous[3];
		int count = 0;
		int px = 0;
		for (int f = from; f <= to; f++) {
			float values[3];
			int n = GraphValues(r, f, values);
			// No values means the row can't be plotted at all, so the remaining frames are
			// skipped.
			if (n == 0)
				break;
			int x = xOf(f);
			// The first frame has no predecessor, so previous is not yet filled and no segment is
			// drawn. Vector components are told apart by pen widths of 1, 2 and 3, as they share
			// the row's colour.
			for (int i = 0; i < n && f > from; i++)
				CanvasLine(c, px, GraphY(previous[i]) - top, x, GraphY(values[i]) - top,
					n == 1 ? 1 : i + 1, color);
			std::copy(values, values + n, previous);
			count = n;
			px = x;
		}
		for (int i = 0; to < last && i < count; i++)
			c.HSpan(px, whole.right, GraphY(previous[i]) - top, color);
	}
	int gr = GraphRow();
	if (gr < 0 || fRows[gr].fSubChannels != 1)
		return;
	AnimChannel* channel = layer->Channel(gr, 0, fDocument);
	// Keys are held in order of frame, so the last one ends the loop below early; -1 for no
	// channel or no keys means it never runs.
	int lastKey = channel != nullptr && channel->CountKeys() > 0
		? channel->GetKeyWhen(channel->CountKeys() - 1) : -1;
	const uint8_t* flags = fKeyFlags[gr].get();
	for (int f = first; f <= std::min(lastKey, last) && f < fFrameCount; f++) {
		if (!(flags[f] & KEY_PRESENT))
			continue;
		float values[3];
		int n = GraphValues(gr, f, values);
		// A vector key shows one glyph on each component's curve, all with the same kind and
		// selection.
		for (int i = 0; i < n; i++)
			c.Image(KeyGlyph(fInterpKinds[gr][f], (flags[f] & KEY_SELECTED) != 0), xOf(f) - 3,
				GraphY(values[i]) - top - 3);
	}
}
