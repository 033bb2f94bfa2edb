// gui/widgets/qe_toolgrid.h: QE_ToolGrid, a grid of up to 32 picture cells cut
// from four pictures of the whole grid (normal, checked, disabled, hover).
// Each cell has a message, a tooltip and a kind; the radio cells of a grid
// are one group. Cells are numbered row by row.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_tooltip.h"
#include "gui/widgets/qe_basewidget.h"

struct QE_BitmapInfo;

enum {
	TOOL_GRID_MAX_CELLS = 32
};

enum {
	TOOL_CELL_PUSH = 0,		// dispatches when clicked
	TOOL_CELL_RADIO = 1,	// checked when clicked, the others of the grid unchecked
	TOOL_CELL_TOGGLE = 2	// turns over when clicked
};

class QE_ToolGrid : public QE_BaseWidget {
public:
	// The pictures (32 bits with alpha) are not owned and must outlive the
	// grid; any may be null, which leaves the cells in that state undrawn.
	// Empty cells, no grid yet; the size of the normal picture.
	QE_ToolGrid(const QE_BitmapInfo* normal, const QE_BitmapInfo* checked,
		const QE_BitmapInfo* disabled, const QE_BitmapInfo* hover, int followFlags);
	~QE_ToolGrid() override;

	QE_Point PreferredSize() override;	// the normal picture's size
	// A disabled grid ignores presses and releases.
	void MouseDown(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void MouseMoved(int x, int y, int modifiers, const QE_Message& message) override;
	void MouseUp(int x, int y, int button, int modifiers, const QE_Message& message) override;
	void DrawContent(QE_Graphics& graphics) override;

	// Cells act on the press instead of the release.
	void SetFlag(bool actOnPress) { fActOnPress = actOnPress; }
	// The cell size is the normal picture's divided by them. QE_BAD_ARGUMENT,
	// keeping the grid as it was, without a column or a row or for more than
	// 32 cells.
	int SetGrid(int columns, int rows);
	// The cell at column + row x columns; an index outside 0..31 is ignored.
	// A cell with message 0 is empty and cannot be hit.
	void SetCell(int column, int row, int message, const char* toolTip, int kind);
	// Every cell of the grid with that message; redraws for each change.
	void SetChecked(int message, bool checked);
	void SetEnabled(int message, bool enabled);
	void DisableAll();
	// Each radio cell is checked exactly when its message is this one.
	void SelectRadio(int message);
	bool HasCheckedEnabled() const;
	// Selects the first enabled radio cell and dispatches its message; false
	// when there is none.
	bool SelectFirstEnabledRadio();

	int Columns() const { return fColumns; }
	int Rows() const { return fRows; }
	int CellWidth() const { return fCellWidth; }
	int CellHeight() const { return fCellHeight; }
	// Picture coordinates; cells may share their last column or row.
	QE_Rect CellRect(int index) const;
	// The first non-empty cell holding the point (view coordinates), or -1.
	int HitTest(int x, int y) const;
	int CellMessage(int index) const;	// 0 for no cell
	bool IsCellChecked(int index) const;
	bool IsCellEnabled(int index) const;
	int PressedCell() const { return fPressedCell; }
	int HoverCell() const { return fHoverCell; }
	const QE_ToolTip& ToolTip() const { return fToolTip; }

private:
	int CellCount() const;	// the cells of the grid, at most 32
	void Activate(int index);
	const QE_BitmapInfo* PictureOf(int index) const;

	const QE_BitmapInfo* fNormal;		// not owned
	const QE_BitmapInfo* fChecked;	// not owned
	const QE_BitmapInfo* fDisabled;	// not owned
	const QE_BitmapInfo* fHover;		// not owned
	QE_ToolTip fToolTip;
	bool fActOnPress = false;
	int fColumns = 0;
	int fRows = 0;
	int fCellWidth = 0;
	int fCellHeight = 0;
	int fPressedCell = -1;
	int fPressedUnderPointer = -1;	// while a press is held
	int fHoverCell = -1;			// only with a hover picture, while no press is held
	int fMessages[TOOL_GRID_MAX_CELLS] = {};
	QE_String fToolTips[TOOL_GRID_MAX_CELLS];
	int fKinds[TOOL_GRID_MAX_CELLS] = {};
	bool fCheckedFlags[TOOL_GRID_MAX_CELLS] = {};
	bool fEnabledFlags[TOOL_GRID_MAX_CELLS];
};
