/*
 * Keeps each cell's message, tooltip, kind and flags in fixed arrays under one index, so SetGrid
 * has to come before SetCell, which needs the column count to work the index out. A press is
 * resolved by HitTest and held in fPressedCell until the release, or acted on at once when
 * fActOnPress is set. Either way Activate changes the checked flags and dispatches the cell's
 * message. DrawContent asks PictureOf which picture fits a cell's state and cuts the cell's
 * rectangle out of it.
 */
#include "gui/widgets/qe_toolgrid.h"

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_graphics.h"
#include "core/qe_status.h"
#include "platform/host_clock.h"

// How long a push cell acting on the press shows its checked picture.
static const int kPressShowMs = 100;

// Turns a picture without pixels into null, so that later code has only the pointer to test.
static const QE_BitmapInfo*
UsablePicture(const QE_BitmapInfo* picture)
{
	return picture != nullptr && picture->fData != nullptr ? picture : nullptr;
}

// A picture cut to the grid's cells: the extent the cells divide up.
static QE_Point
PictureSize(const QE_BitmapInfo* picture)
{
	return picture != nullptr ? QE_Point(picture->fWidth, picture->fHeight) : QE_Point(0, 0);
}

// One axis of a cell: with more than one cell on the axis, cells that leave
// pixels of the picture over reach one pixel further, into their neighbour,
// but never past the picture.
static void
CellSpan(int index, int count, int cellSize, int pictureSize, int32_t* first, int32_t* last)
{
	*first = index * cellSize;
	*last = *first + cellSize - 1;
	// A picture 100 wide in 3 columns has cells of 33 and one pixel over: the cells span 0..33,
	// 33..66 and 66..99, sharing columns 33 and 66.
	if (count > 1 && count * cellSize < pictureSize)
		*last += 1;
	if (*last > pictureSize - 1)
		*last = pictureSize - 1;
}

QE_ToolGrid::QE_ToolGrid(const QE_BitmapInfo* normal, const QE_BitmapInfo* checked,
	const QE_BitmapInfo* disabled, const QE_BitmapInfo* hover, int followFlags)
	:
	QE_BaseWidget(true, followFlags),
	fNormal(UsablePicture(normal)),
	fChecked(UsablePicture(checked)),
	fDisabled(UsablePicture(disabled)),
	fHover(UsablePicture(hover))
{
	// The other cell arrays are zeroed by their declarations; this one has no initializer and must
	// be filled before it is read.
	for (bool& enabled : fEnabledFlags)
		enabled = true;
	QE_Point size = PictureSize(fNormal);
	ResizeTo(size.x, size.y);
}

QE_ToolGrid::~QE_ToolGrid() = default;

QE_Point
QE_ToolGrid::PreferredSize()
{
	return PictureSize(fNormal);
}

int
QE_ToolGrid::SetGrid(int columns, int rows)
{
	// Dividing the limit avoids the product, which could overflow for huge arguments. 8 columns
	// allow 32 / 8 = 4 rows, 5 columns allow 6.
	if (columns <= 0 || rows <= 0 || columns > TOOL_GRID_MAX_CELLS
			|| rows > TOOL_GRID_MAX_CELLS / columns)
		return QE_BAD_ARGUMENT;
	// What SetCell stored stays at its index, so another column count moves it to another place in
	// the grid.
	fColumns = columns;
	fRows = rows;
	QE_Point size = PictureSize(fNormal);
	fCellWidth = size.x / columns;
	fCellHeight = size.y / rows;
	return QE_OK;
}

int
QE_ToolGrid::CellCount() const
{
	return fColumns * fRows;
}

void
QE_ToolGrid::SetCell(int column, int row, int message, const char* toolTip, int kind)
{
	// Only the index is checked: in a grid of 8 columns, column 8 of row 0 is index 8, the first
	// cell of row 1.
	int index = column + row * fColumns;
	if (index < 0 || index >= TOOL_GRID_MAX_CELLS)
		return;
	fMessages[index] = message;
	fToolTips[index].Set(toolTip != nullptr ? toolTip : "");
	fKinds[index] = kind;
}

QE_Rect
QE_ToolGrid::CellRect(int index) const
{
	// The right edge lies left of the left one: an empty rectangle for an index without a cell.
	QE_Rect rect(0, 0, -1, -1);
	if (index < 0 || index >= CellCount())
		return rect;
	QE_Point size = PictureSize(fNormal);
	CellSpan(index % fColumns, fColumns, fCellWidth, size.x, &rect.left, &rect.right);
	CellSpan(index / fColumns, fRows, fCellHeight, size.y, &rect.top, &rect.bottom);
	return rect;
}

int
QE_ToolGrid::HitTest(int x, int y) const
{
	QE_Point point(x, y);
	if (!Bounds().Contains(point))
		return -1;
	// Where cells share a pixel the lower index wins, unless that cell is empty. Without a grid
	// the count is 0 and nothing is hit.
	for (int i = 0; i < CellCount(); i++) {
		if (fMessages[i] != 0 && CellRect(i).Contains(point))
			return i;
	}
	return -1;
}

int
QE_ToolGrid::CellMessage(int index) const
{
	return index >= 0 && index < TOOL_GRID_MAX_CELLS ? fMessages[index] : 0;
}

bool
QE_ToolGrid::IsCellChecked(int index) const
{
	return index >= 0 && index < TOOL_GRID_MAX_CELLS && fCheckedFlags[index];
}

bool
QE_ToolGrid::IsCellEnabled(int index) const
{
	return index >= 0 && index < TOOL_GRID_MAX_CELLS && fEnabledFlags[index];
}

void
QE_ToolGrid::SetChecked(int message, bool checked)
{
	// Checking a radio cell here leaves the others of the group as they are; SelectRadio is what
	// unchecks them.
	for (int i = 0; i < CellCount(); i++) {
		if (fMessages[i] == message && fCheckedFlags[i] != checked) {
			fCheckedFlags[i] = checked;
			Redraw(true);
		}
	}
}

void
QE_ToolGrid::SetEnabled(int message, bool enabled)
{
	for (int i = 0; i < CellCount(); i++) {
		if (fMessages[i] == message && fEnabledFlags[i] != enabled) {
			fEnabledFlags[i] = enabled;
			Redraw(true);
		}
	}
}

void
QE_ToolGrid::DisableAll()
{
	// Runs over the whole array, so cells that a larger grid brings in later are disabled too.
	for (bool& enabled : fEnabledFlags)
		enabled = false;
	Redraw(true);
}

void
QE_ToolGrid::SelectRadio(int message)
{
	// Radio cells sharing the message are all checked, and a message no radio cell has unchecks
	// the whole group.
	for (int i = 0; i < CellCount(); i++) {
		if (fKinds[i] == TOOL_CELL_RADIO)
			fCheckedFlags[i] = fMessages[i] == message;
	}
	Redraw(true);
}

bool
QE_ToolGrid::HasCheckedEnabled() const
{
	for (int i = 0; i < CellCount(); i++) {
		if (fCheckedFlags[i] && fEnabledFlags[i])
			return true;
	}
	return false;
}

bool
QE_ToolGrid::SelectFirstEnabledRadio()
{
	for (int i = 0; i < CellCount(); i++) {
		if (fKinds[i] == TOOL_CELL_RADIO && fEnabledFlags[i]) {
			// Unlike a mouse press, this dispatches even when the cell is checked already.
			int message = fMessages[i];
			SelectRadio(message);
			Dispatch(message);
			return true;
		}
	}
	return false;
}

// The index is not checked: callers pass a cell that HitTest found.
void
QE_ToolGrid::Activate(int index)
{
	int kind = fKinds[index];
	if (kind == TOOL_CELL_RADIO)
		fCheckedFlags[index] = true;
	else if (kind == TOOL_CELL_TOGGLE)
		fCheckedFlags[index] = !fCheckedFlags[index];
	Redraw(true);
	int message = fMessages[index];
	if (kind == TOOL_CELL_RADIO)
		SelectRadio(message);
	// Last: the receiver may close the window the grid is in.
	Dispatch(message);
}

void
QE_ToolGrid::MouseDown(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled())
		return;
	int cell = HitTest(x, y);
	// A disabled cell or a radio cell already checked counts as no cell, so the matching release
	// does nothing either.
	if (cell >= 0 && (!fEnabledFlags[cell]
			|| (fKinds[cell] == TOOL_CELL_RADIO && fCheckedFlags[cell])))
		cell = -1;
	fPressedCell = cell;
	fPressedUnderPointer = cell;
	if (cell < 0)
		return;
	if (!fActOnPress) {
		Redraw(true);	// the cell shows its checked picture while held
		return;
	}
	// Radio and toggle cells show the result through their checked flag; a push cell has only the
	// pressed look, so the sleep must come before the pressed fields are cleared.
	if (fKinds[cell] == TOOL_CELL_PUSH) {
		Redraw(true);
		HostSleep(kPressShowMs);
	}
	// Cleared before Activate, whose redraw would otherwise show the cell still pressed and whose
	// dispatch may end the grid.
	fPressedCell = -1;
	fPressedUnderPointer = -1;
	Activate(cell);
}

void
QE_ToolGrid::MouseMoved(int x, int y, int /*modifiers*/, const QE_Message& /*message*/)
{
	// While a press is held, hover and tooltip are left alone. Sliding off the cell drops its
	// pressed look and sliding back restores it.
	if (fPressedCell >= 0) {
		int under = HitTest(x, y);
		if (under != fPressedUnderPointer) {
			fPressedUnderPointer = under;
			Redraw(true);
		}
		return;
	}
	if (Window() == nullptr)
		return;
	int cell = HitTest(x, y);
	if (fHover != nullptr && cell != fHoverCell) {
		fHoverCell = cell;
		Redraw(true);
	}
	if (cell >= 0)
		ShowViewToolTip(&fToolTip, this, x, y, fToolTips[cell].CStr());
	else
		fToolTip.Hide();	// between cells, or the move that says the pointer left
}

void
QE_ToolGrid::MouseUp(int x, int y, int /*button*/, int /*modifiers*/,
	const QE_Message& /*message*/)
{
	if (!IsEnabled() || fPressedCell < 0)
		return;
	int cell = fPressedCell;
	fPressedCell = -1;
	fPressedUnderPointer = -1;
	// Releasing anywhere but on the pressed cell cancels the click and only redraws.
	if (HitTest(x, y) == cell)
		Activate(cell);
	else
		Redraw(true);
}

const QE_BitmapInfo*
QE_ToolGrid::PictureOf(int index) const
{
	if (!fEnabledFlags[index])
		return fDisabled;
	// The checked flag of a push cell is ignored here, so SetChecked does not alter its look.
	bool checkedLook = (index == fPressedCell && index == fPressedUnderPointer)
		|| (fKinds[index] != TOOL_CELL_PUSH && fCheckedFlags[index]);
	if (checkedLook)
		return fChecked;
	// The hover cell is only set when there is a hover picture, so fHover is not null here.
	if (index == fHoverCell)
		return fHover;
	return fNormal;
}

void
QE_ToolGrid::DrawContent(QE_Graphics& graphics)
{
	for (int i = 0; i < CellCount(); i++) {
		const QE_BitmapInfo* picture = PictureOf(i);
		if (picture == nullptr)
			continue;
		QE_Rect rect = CellRect(i);
		QE_BitmapInfo part;
		QE_BitmapInfo whole = *picture;
		// The rectangle comes from the normal picture's size; a cell that cannot be cut from this
		// state's picture is left out.
		if (GetSubBitmap(&whole, &rect, &part) != QE_OK)
			continue;
		graphics.DrawImageAlpha(part, float(rect.left), float(rect.top), false);
	}
}
