/*
 * Draws tool scripts into pictures once and lets grids show them as cells. The constructor cuts
 * the tool list into runs of equal group names, and BuildGroup turns each run into four pictures,
 * one per cell state, plus a grid that is given their bitmaps. The four public render methods
 * share RenderCell and differ only in the CellLook they pass. Draw paints just the background and
 * the captions, then leaves the rest to the layer. A cell's message number carries the tool's
 * index in the whole list, so the list's order must stay as it was when the palette was built.
 */
#include "panels/toolpalette.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>

#include "core/qe_bitmapinfo.h"
#include "core/qe_colorvector.h"
#include "core/qe_font.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/widgets/qe_toolgrid.h"
#include "scripting/vanuscript.h"

// Each picture holds the whole grid of its group.
static const int kPictureWidth = TOOL_PALETTE_COLUMNS * TOOL_CELL_WIDTH;
static const int kCornerRadius = 3;
static const int kMissingIconInset = 6;
// An opaque pixel's alpha of 255 becomes 63.
static const int kDisabledAlphaOffset = -192;	// added to every source alpha
static const rgb_color kCheckedFace{255, 255, 102, 255};
static const rgb_color kMissingIconCross{255, 0, 0, 255};
static const rgb_color kMissingIconMark{0, 0, 0, 255};

// The grid is given the bitmaps of fPictures, so a group has to outlive its grid.
struct ToolPalette::Group {
	QE_PixelBuffer fPictures[TOOL_PICTURE_COUNT];
	QE_ToolGrid* fGrid = nullptr;	// owned while it is a view of the palette
	QE_String fName;
};

// How one of the four pictures draws a cell.
struct CellLook {
	float faceTop;			// factors of the tool's colour, unless flatFace
	float faceBottom;
	const rgb_color* flatFace;	// a fixed face colour instead, or null
	bool innerFrame;
	int iconOffset;			// the icon (or the missing-icon cross) moved right and down
	bool fadedIcon;
	bool recolorWhite;		// pure white becomes the tool's colour x 1.25
};

static const CellLook kNormalLook{1.1f, 0.9f, nullptr, true, 0, false, true};
// The face is the fixed yellow, so the two factors are not used here. The icon moves one pixel
// right and down, which makes the cell look pressed.
static const CellLook kCheckedLook{1.0f, 1.0f, &kCheckedFace, true, 1, false, true};
// Without the white recolouring, white parts of the faded icon do not take on the tool's colour.
static const CellLook kDisabledLook{1.0f, 1.0f, nullptr, false, 0, true, false};
static const CellLook kHoverLook{1.1f, 1.1f, nullptr, true, 0, false, true};

static rgb_color
Scaled(const rgb_color& color, float factor)
{
	return (QE_ColorVector(color) * factor).AsColorStruct();
}

static const ToolScript*
ToolAt(const QE_PtrArray& tools, int index)
{
	return static_cast<const ToolScript*>(tools.GetItem(index));
}

// Puts the previous font back but leaves smoothing on; RenderCell restores that at its end.
// Without the large bold font only the cross is drawn.
static void
DrawMissingIcon(QE_Graphics& graphics, const QE_Rect& square)
{
	graphics.SetSmoothing(true);
	graphics.SetRGBColor(kMissingIconCross);
	graphics.DrawLine(float(square.left), float(square.top), float(square.right),
		float(square.bottom));
	graphics.DrawLine(float(square.right), float(square.top), float(square.left),
		float(square.bottom));
	QE_Font* font = gFontSlots[FONT_LARGE_BOLD];
	if (font != nullptr) {
		QE_Font* previous = graphics.GetFont();
		graphics.SetFont(font);
		graphics.SetRGBColor(kMissingIconMark);
		graphics.DrawTextInRect("?", square, 4, 4);
		graphics.SetFont(previous);
	}
}

static void
DrawIcon(QE_Graphics& graphics, const QE_Rect& cell, const ToolScript& tool,
	const CellLook& look)
{
	// An icon larger than the cell stays inside it.
	graphics.SetClip(float(cell.left), float(cell.top), float(cell.right), float(cell.bottom));
	float x = float(cell.left + look.iconOffset);
	float y = float(cell.top + look.iconOffset);
	if (look.fadedIcon)
		graphics.DrawImageFaded(*tool.fIcon.Bitmap(), x, y, kDisabledAlphaOffset, false);
	else
		graphics.DrawImageAlpha(*tool.fIcon.Bitmap(), x, y, false);
	graphics.ResetClip();
}

// Works on pixels already in the picture, so it has to run after the icon is drawn. If the part
// cannot be had, the white stays.
static void
RecolorWhiteIn(QE_Graphics& graphics, const QE_Rect& rect, const rgb_color& color)
{
	QE_BitmapInfo part;
	if (graphics.GetSubBitmap(&part, rect) == QE_OK)
		RecolorWhitePixels(part, color);
}

static void
RenderCell(QE_Graphics& graphics, int x, int y, const ToolScript& tool, const CellLook& look)
{
	// Edges are inclusive: a cell at x = 25 spans 25 to 49, and the next one starts at 50.
	QE_Rect cell(x, y, x + TOOL_CELL_WIDTH - 1, y + TOOL_CELL_HEIGHT - 1);
	const rgb_color& base = tool.fColor;
	// The same graphics object draws the whole picture, so its smoothing and curve step are saved
	// here and put back at the end.
	bool smoothing = graphics.GetSmoothing();
	float curveStep = graphics.GetCurveStep();
	graphics.SetCurveStep(1.0f);

	rgb_color top = look.flatFace != nullptr ? *look.flatFace : Scaled(base, look.faceTop);
	rgb_color bottom = look.flatFace != nullptr ? *look.flatFace : Scaled(base, look.faceBottom);
	graphics.FillGradientRect(cell.left, cell.top, cell.right, cell.bottom, kCornerRadius, true,
		top, bottom);

	graphics.SetSmoothing(true);
	if (look.innerFrame) {
		graphics.SetRGBColor(Scaled(base, 1.5f));
		graphics.FrameRoundRect(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1,
			kCornerRadius);
	}
	graphics.SetRGBColor(Scaled(base, 0.5f));
	graphics.FrameRoundRect(cell.left, cell.top, cell.right, cell.bottom, kCornerRadius);

	// With an icon the whole cell is searched for white. Without one only the square of the cross
	// is: for a cell at (0, 0) that is (6, 6) to (18, 14), or (7, 7) to (19, 15) in the checked
	// picture.
	QE_Rect whiteArea = cell;
	if (tool.fIcon.IsValid()) {
		DrawIcon(graphics, cell, tool, look);
	} else {
		QE_Rect square(cell.left + kMissingIconInset, cell.top + kMissingIconInset,
			cell.right - kMissingIconInset, cell.bottom - kMissingIconInset);
		square.Offset(look.iconOffset, look.iconOffset);
		DrawMissingIcon(graphics, square);
		whiteArea = square;
	}
	if (look.recolorWhite)
		RecolorWhiteIn(graphics, whiteArea, Scaled(base, 1.25f));

	graphics.SetSmoothing(smoothing);
	graphics.SetCurveStep(curveStep);
}

void
RecolorWhitePixels(const QE_BitmapInfo& bitmap, const rgb_color& color)
{
	if (bitmap.fData == nullptr || bitmap.fBytesPerPixel != 4)
		return;
	// The pixel is built as alpha, red, green, blue from the top byte down: the colour (255, 128,
	// 0) gives 0xFFFF8000.
	uint32_t replacement = 0xFF000000u | (uint32_t(color.r) << 16)
		| (uint32_t(color.g) << 8) | uint32_t(color.b);
	for (int y = 0; y < bitmap.fHeight; y++) {
		// The offset is widened before multiplying, so a tall picture with long rows does not
		// overflow an int.
		uint8_t* row = bitmap.fData + ptrdiff_t(y) * bitmap.fRowBytes;
		for (int x = 0; x < bitmap.fWidth; x++) {
			uint8_t* pixel = row + ptrdiff_t(x) * 4;
			uint32_t value;
			memcpy(&value, pixel, 4);
			// The mask leaves the alpha out of the test, so white of any transparency matches and
			// comes out opaque. Copying through memcpy avoids assumptions about the row's
			// alignment.
			if ((value & 0x00FFFFFFu) == 0x00FFFFFFu)
				memcpy(pixel, &replacement, 4);
		}
	}
}

void
ToolPalette::RenderNormalPicture(QE_Graphics& graphics, int x, int y, const ToolScript& tool)
{
	RenderCell(graphics, x, y, tool, kNormalLook);
}

void
ToolPalette::RenderCheckedPicture(QE_Graphics& graphics, int x, int y, const ToolScript& tool)
{
	RenderCell(graphics, x, y, tool, kCheckedLook);
}

void
ToolPalette::RenderDisabledPicture(QE_Graphics& graphics, int x, int y, const ToolScript& tool)
{
	RenderCell(graphics, x, y, tool, kDisabledLook);
}

void
ToolPalette::RenderHoverPicture(QE_Graphics& graphics, int x, int y, const ToolScript& tool)
{
	RenderCell(graphics, x, y, tool, kHoverLook);
}

QE_String
ToolPalette::ToolTipOf(const ToolScript& tool)
{
	QE_String tip = tool.fUILabel;
	if (tool.fShortcut != 0) {
		tip.Append(" (");
		// toupper needs a value that fits an unsigned char, hence the mask to the low byte. The
		// label "Pen" with shortcut p gives "Pen (P)".
		tip.AppendChar(char(std::toupper(tool.fShortcut & 0xFF)));
		tip.Append(")");
	}
	return tip;
}

ToolPalette::ToolPalette(const QE_PtrArray& tools)
	:
	QE_Layer(3)
{
	int top = 0;
	int first = 0;
	// Only neighbours are compared, so the group names A, A, B, A give three groups, the last a
	// second A.
	while (first < tools.Count()) {
		const QE_String& name = ToolAt(tools, first)->fGroup;
		int end = first + 1;
		while (end < tools.Count() && ToolAt(tools, end)->fGroup == name)
			end++;
		BuildGroup(tools, first, end, top);
		// The next group starts just below the last grid that was really added. A group that could
		// not be built leaves top as it was, and the next one takes its place.
		if (fGroups.Count() > 0)
			top = GroupAt(fGroups.Count() - 1)->fGrid->Frame().bottom + 1;
		first = end;
	}

	if (fGroups.Count() == 0) {
		ResizeTo(32, 32);
		return;
	}
	QE_Rect frame = GroupAt(fGroups.Count() - 1)->fGrid->Frame();
	// The frame's right and bottom are inclusive, so adding 2 leaves a margin of one pixel after
	// the last grid.
	ResizeTo(frame.right + 2, frame.bottom + 2);
}

ToolPalette::~ToolPalette()
{
	// The grids draw from the pictures, so they go before them.
	for (int i = 0; i < fGroups.Count(); i++) {
		Group* group = static_cast<Group*>(fGroups.GetItem(i));
		// The grid leaves the layer before it is deleted, so the layer keeps no pointer to a dead
		// view.
		RemoveView(group->fGrid);
		delete group->fGrid;
		delete group;
	}
}

// Tools first to end - 1 make one group; its grid's top edge goes a caption
// band below top.
void
ToolPalette::BuildGroup(const QE_PtrArray& tools, int first, int end, int top)
{
	// Until the release at the end, an early return frees the group with its pictures, and the
	// palette simply lacks that group.
	std::unique_ptr<Group> group(new (std::nothrow) Group);
	if (group == nullptr)
		return;
	int count = end - first;
	// The grid takes at most its 32 cells; the tools past them get no cell.
	int rows = std::min((count + TOOL_PALETTE_COLUMNS - 1) / TOOL_PALETTE_COLUMNS,
		int(TOOL_GRID_MAX_CELLS) / TOOL_PALETTE_COLUMNS);
	int height = TOOL_CELL_HEIGHT * rows;
	for (QE_PixelBuffer& picture : group->fPictures) {
		if (picture.Allocate(kPictureWidth, height, 32) != QE_OK)
			return;
	}

	typedef void (*Renderer)(QE_Graphics&, int, int, const ToolScript&);
	// The position in this table is the picture kind, so the order must match the TOOL_PICTURE_
	// values.
	static const Renderer kRenderers[TOOL_PICTURE_COUNT] = {RenderNormalPicture,
		RenderCheckedPicture, RenderDisabledPicture, RenderHoverPicture};
	for (int kind = 0; kind < TOOL_PICTURE_COUNT; kind++) {
		QE_Graphics graphics;
		if (graphics.SetBitmap(group->fPictures[kind].Bitmap()) != QE_OK)
			return;
		graphics.BeginDraw();
		graphics.ClearToColor(DialogBackground);
		for (int k = 0; k < count && k < TOOL_GRID_MAX_CELLS; k++) {
			const ToolScript* tool = ToolAt(tools, first + k);
			// A spacer still uses up its position k, which leaves a gap of plain dialog background
			// in the row.
			if (tool->fSpacer)
				continue;
			int x = TOOL_CELL_WIDTH * (k % TOOL_PALETTE_COLUMNS);
			int y = TOOL_CELL_HEIGHT * (k / TOOL_PALETTE_COLUMNS);
			kRenderers[kind](graphics, x, y, *tool);
		}
		graphics.EndDraw();
	}

	group->fName = ToolAt(tools, first)->fGroup;
	QE_ToolGrid* grid = new (std::nothrow) QE_ToolGrid(
		group->fPictures[TOOL_PICTURE_NORMAL].Bitmap(),
		group->fPictures[TOOL_PICTURE_CHECKED].Bitmap(),
		group->fPictures[TOOL_PICTURE_DISABLED].Bitmap(),
		group->fPictures[TOOL_PICTURE_HOVER].Bitmap(), 3);
	if (grid == nullptr)
		return;
	grid->SetFlag(true);
	grid->SetGrid(TOOL_PALETTE_COLUMNS, rows);
	for (int k = 0; k < count && k < TOOL_GRID_MAX_CELLS; k++) {
		const ToolScript* tool = ToolAt(tools, first + k);
		if (tool->fSpacer)
			continue;
		// In a group whose first tool has index 5, the third cell sends 3500 + 5 + 2 = 3507.
		// ToolWnd subtracts 3500 to find the tool again, so the number must not count from the
		// group's start.
		grid->SetCell(k % TOOL_PALETTE_COLUMNS, k / TOOL_PALETTE_COLUMNS,
			TOOL_FIRST_MESSAGE + first + k, ToolTipOf(*tool).CStr(),
			tool->fButton ? TOOL_CELL_PUSH : TOOL_CELL_RADIO);
	}

	int lineHeight = gRegularFont != nullptr ? gRegularFont->Height() : 0;
	// Leaves room for the caption that Draw computes back from the grid's top. With top 0 and a
	// font 12 high the grid starts at 14, and the band covers rows 0 to 11.
	grid->MoveTo(1, top + lineHeight + 2);
	group->fGrid = grid;
	AddView(grid);
	// From here the palette owns the group, and its destructor deletes both group and grid.
	fGroups.Add(group.release());
}

ToolPalette::Group*
ToolPalette::GroupAt(int index) const
{
	if (index < 0 || index >= fGroups.Count())
		return nullptr;
	return static_cast<Group*>(fGroups.GetItem(index));
}

QE_ToolGrid*
ToolPalette::GridAt(int group) const
{
	const Group* entry = GroupAt(group);
	return entry != nullptr ? entry->fGrid : nullptr;
}

QE_String
ToolPalette::GroupName(int group) const
{
	const Group* entry = GroupAt(group);
	return entry != nullptr ? entry->fName : QE_String();
}

const QE_PixelBuffer*
ToolPalette::Picture(int group, int kind) const
{
	const Group* entry = GroupAt(group);
	if (entry == nullptr || kind < 0 || kind >= TOOL_PICTURE_COUNT)
		return nullptr;
	// The picture belongs to the group, so the pointer holds until the palette is destroyed.
	return &entry->fPictures[kind];
}

void
ToolPalette::Draw()
{
	QE_Graphics* graphics = Graphics();
	if (graphics == nullptr) {
		QE_Layer::Draw();
		return;
	}
	// Clearing and captions come before the base class's Draw, since clearing afterwards would
	// wipe out what that draws.
	graphics->ClearToColor(WidgetFill);
	QE_Font* font = gRegularFont;
	int lineHeight = font != nullptr ? font->Height() : 0;
	int width = Bounds().Width();
	for (int i = 0; i < fGroups.Count(); i++) {
		const Group* group = static_cast<const Group*>(fGroups.GetItem(i));
		// The band's last row is two pixels above the grid's top edge.
		int bottom = group->fGrid->Frame().top - 3;
		QE_Rect band(0, bottom - lineHeight + 1, width - 1, bottom);
		// Without a regular font there is no caption height, and BuildGroup has reserved none
		// beyond its two pixels.
		if (lineHeight <= 0)
			continue;
		graphics->SetRGBColor(WidgetOutline);
		graphics->FrameRect(band.left, band.top, band.right, band.bottom);
		// Shadow along the bottom and right, highlight along the top and left, make the band look
		// raised. The highlight lines end one pixel earlier, so they do not overwrite the shadow
		// at the corners.
		graphics->SetRGBColor(WidgetShadow);
		graphics->DrawHLine(band.left + 1, band.right - 1, band.bottom - 1);
		graphics->DrawVLine(band.top + 1, band.bottom - 1, band.right - 1);
		graphics->SetRGBColor(WidgetHighlight);
		graphics->DrawHLine(band.left + 1, band.right - 2, band.top + 1);
		graphics->DrawVLine(band.top + 1, band.bottom - 2, band.left + 1);
		graphics->SetFont(font);
		graphics->SetRGBColor(Text);
		graphics->DrawTextInRect(group->fName.CStr(), band, 4, 4);
	}
	QE_Layer::Draw();
}
