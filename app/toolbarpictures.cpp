/*
 * Draws a fixed set of small pictures in memory and hands out their descriptions by index. The
 * first valid request runs the lambda in Pictures, which fills a static array: the layout strips
 * and the grid from filled rectangles, the transport symbols by testing sample points against bars
 * and triangles. Later requests return entries of the same array, each description pointing into
 * its own picture's pixels.
 */
#include "app/toolbarpictures.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/qe_bitmapinfo.h"

namespace {

const int kLayoutCell = 17;
const int kLayoutCells = 4;
const int kLayoutHeight = 15;
const int kTransportWidth = 24;
const int kTransportHeight = 18;
const int kSamples = 4;		// per axis: the symbols' slanted edges are anti-aliased

// info.fData points into pixels, so a copied Picture would still refer to the original's storage.
// The pictures are filled in place and passed by reference or pointer.
struct Picture {
	std::vector<uint32_t> pixels;
	QE_BitmapInfo info;

	// Pixels start at 0, fully transparent, so drawing code writes just what shows. The data
	// pointer is taken after the assign, which may move the storage.
	void Allocate(int width, int height)
	{
		pixels.assign(size_t(width) * size_t(height), 0);
		info.fData = reinterpret_cast<uint8_t*>(pixels.data());
		info.fWidth = width;
		info.fHeight = height;
		info.fDepth = 32;
		info.fBytesPerPixel = 4;
		info.fRowBytes = width * 4;
	}

	// Replaces the pixel without blending and ignores positions outside the picture.
	void Set(int x, int y, uint32_t argb)
	{
		if (x >= 0 && y >= 0 && x < info.fWidth && y < info.fHeight)
			pixels[size_t(y) * size_t(info.fWidth) + size_t(x)] = argb;
	}

	// Both ends are inclusive: left 3 to right 13 fills 11 columns.
	void Fill(int left, int top, int right, int bottom, uint32_t argb)
	{
		for (int y = top; y <= bottom; y++) {
			for (int x = left; x <= right; x++)
				Set(x, y, argb);
		}
	}

	void Frame(int left, int top, int right, int bottom, uint32_t argb)
	{
		Fill(left, top, right, top, argb);
		Fill(left, bottom, right, bottom, argb);
		Fill(left, top, left, bottom, argb);
		Fill(right, top, right, bottom, argb);
	}
};

struct LayoutColors {
	uint32_t back;		// 0 leaves the cell transparent around the pane
	uint32_t pane;
	uint32_t line;
};

// One state of the strip: each cell shows a pane split as its layout splits
// the editing area.
void
DrawLayoutStrip(Picture& picture, const LayoutColors& colors)
{
	picture.Allocate(kLayoutCell * kLayoutCells, kLayoutHeight);
	for (int cell = 0; cell < kLayoutCells; cell++) {
		int x0 = cell * kLayoutCell;
		if (colors.back != 0)
			picture.Fill(x0 + 1, 0, x0 + kLayoutCell - 2, kLayoutHeight - 1, colors.back);
		// Cell 1 starts at x 17, so its pane covers columns 20 to 30 and rows 2 to 12. The
		// dividers fall on column 25 and row 7, leaving equal halves.
		int left = x0 + 3;
		int right = x0 + kLayoutCell - 4;
		int top = 2;
		int bottom = kLayoutHeight - 3;
		picture.Fill(left, top, right, bottom, colors.pane);
		picture.Frame(left, top, right, bottom, colors.line);
		int midX = (left + right) / 2;
		int midY = (top + bottom) / 2;
		if (cell == 1 || cell == 3)
			picture.Fill(midX, top, midX, bottom, colors.line);
		if (cell == 2 || cell == 3)
			picture.Fill(left, midY, right, midY, colors.line);
	}
}

void
DrawGridIcon(Picture& picture)
{
	picture.Allocate(20, 15);
	const uint32_t line = 0xFF505050u;
	// The lines land on columns 2, 7, 12 and 17 and rows 1, 5, 9 and 13, so the last ones close
	// the grid's edges.
	for (int x = 2; x <= 17; x += 5)
		picture.Fill(x, 1, x, 13, line);
	for (int y = 1; y <= 13; y += 4)
		picture.Fill(2, y, 17, y, line);
}

// The symbol parts in picture pixels: bars and triangles pointing left or right.
struct Bar {
	float left, top, right, bottom;
};

struct Triangle {
	float tipX;		// the point
	float baseX;	// the upright side
	float top, bottom;
};

bool
InBar(const Bar& bar, float x, float y)
{
	return x >= bar.left && x <= bar.right && y >= bar.top && y <= bar.bottom;
}

bool
InTriangle(const Triangle& t, float x, float y)
{
	float minX = t.tipX < t.baseX ? t.tipX : t.baseX;
	float maxX = t.tipX < t.baseX ? t.baseX : t.tipX;
	if (x < minX || x > maxX)
		return false;
	// The signs cancel, so this works for either direction, but tip and base must differ. With tip
	// 7, base 13, top 4 and bottom 13, x 10 gives along 0.5 and half 2.25, so y from 6.25 to 10.75
	// is inside.
	float along = (x - t.baseX) / (t.tipX - t.baseX);	// 0 at the base, 1 at the tip
	float middle = (t.top + t.bottom) * 0.5f;
	float half = (t.bottom - t.top) * 0.5f * (1.0f - along);
	return y >= middle - half && y <= middle + half;
}

void
DrawSymbol(Picture& picture, const std::vector<Bar>& bars,
	const std::vector<Triangle>& triangles)
{
	picture.Allocate(kTransportWidth, kTransportHeight);
	const uint32_t ink = 0x303030u;
	for (int y = 0; y < kTransportHeight; y++) {
		for (int x = 0; x < kTransportWidth; x++) {
			int covered = 0;
			for (int sy = 0; sy < kSamples; sy++) {
				for (int sx = 0; sx < kSamples; sx++) {
					float px = float(x) + (float(sx) + 0.5f) / kSamples;
					float py = float(y) + (float(sy) + 0.5f) / kSamples;
					bool inside = false;
					// A sample counts once even where shapes touch or overlap, so shared edges do
					// not get darker.
					for (const Bar& bar : bars)
						inside = inside || InBar(bar, px, py);
					for (const Triangle& t : triangles)
						inside = inside || InTriangle(t, px, py);
					covered += inside ? 1 : 0;
				}
			}
			// Coverage becomes alpha: 8 of the 16 samples give 127, all 16 give 255. The ink has
			// no alpha bits of its own, so the two can be combined with OR.
			uint32_t alpha = uint32_t(covered * 255 / (kSamples * kSamples));
			if (alpha != 0)
				picture.Set(x, y, alpha << 24 | ink);
		}
	}
}

// The button face takes a pixel or two around the picture; the symbols sit
// a little left of and above the centre to look centred on the face.
const float kTop = 4.0f;
const float kBottom = 13.0f;

// pictures points at the rewind entry, so indices 0 to 5 must keep the order of the enum from
// TOOLBAR_REWIND to TOOLBAR_JUMP_TO_END.
void
DrawTransport(Picture* pictures)
{
	DrawSymbol(pictures[0], {{5, kTop, 7, kBottom}},
		{{7, 13, kTop, kBottom}, {13, 19, kTop, kBottom}});
	DrawSymbol(pictures[1], {{7, kTop, 9, kBottom}}, {{9, 16, kTop, kBottom}});
	DrawSymbol(pictures[2], {{7, kTop, 16, kBottom}}, {});
	DrawSymbol(pictures[3], {}, {{17, 8, kTop - 1, kBottom + 1}});
	DrawSymbol(pictures[4], {{14, kTop, 16, kBottom}}, {{14, 7, kTop, kBottom}});
	DrawSymbol(pictures[5], {{17, kTop, 19, kBottom}},
		{{11, 5, kTop, kBottom}, {17, 11, kTop, kBottom}});
}

Picture*
Pictures()
{
	// The static's initializer runs once, so the pointers handed out stay valid and are not
	// redrawn.
	static Picture* sPictures = [] {
		static Picture pictures[TOOLBAR_PICTURE_COUNT];
		DrawLayoutStrip(pictures[TOOLBAR_LAYOUT_NORMAL],
			{0, 0xFFF4F4F4u, 0xFF505050u});
		DrawLayoutStrip(pictures[TOOLBAR_LAYOUT_CHECKED],
			{0xFF8CA6CCu, 0xFFFFFFFFu, 0xFF1E3C78u});
		DrawLayoutStrip(pictures[TOOLBAR_LAYOUT_DISABLED],
			{0, 0x60F4F4F4u, 0x60505050u});
		DrawLayoutStrip(pictures[TOOLBAR_LAYOUT_HOVER],
			{0xFFD2DCEAu, 0xFFFFFFFFu, 0xFF303030u});
		DrawGridIcon(pictures[TOOLBAR_GRID_ICON]);
		DrawTransport(&pictures[TOOLBAR_REWIND]);
		return pictures;
	}();
	return sPictures;
}

}	// namespace

const QE_BitmapInfo*
ToolbarPicture(int which)
{
	if (which < 0 || which >= TOOLBAR_PICTURE_COUNT)
		return nullptr;
	return &Pictures()[which].info;
}
