// panels/toolpalette.h: ToolPalette, the layer of the Tools window. It shows
// the tool scripts as picture cells, four to a row, one QE_ToolGrid per group
// of consecutive tools with the same group name, each under a caption band
// with the group's name. The cell pictures are drawn once, when it is built.
#pragma once

#include "core/qe_color.h"
#include "core/qe_ptrarray.h"
#include "core/qe_string.h"
#include "gui/qe_layer.h"

struct QE_BitmapInfo;
class QE_Graphics;
class QE_PixelBuffer;
class QE_ToolGrid;
class ToolScript;

enum {
	TOOL_PALETTE_COLUMNS = 4,
	TOOL_CELL_WIDTH = 25,		// a cell's drawing rectangle is (0, 0) to (24, 20)
	TOOL_CELL_HEIGHT = 21,
	TOOL_FIRST_MESSAGE = 3500	// + the tool's index in the whole tool list
};

// The four pictures of a group, in the order the grid takes them.
enum {
	TOOL_PICTURE_NORMAL = 0,
	TOOL_PICTURE_CHECKED,
	TOOL_PICTURE_DISABLED,
	TOOL_PICTURE_HOVER,
	TOOL_PICTURE_COUNT
};

class ToolPalette : public QE_Layer {
public:
	// One grid per group of tools (ToolScript*, not owned, only read here:
	// the palette keeps nothing of them). An empty list gives a 32 x 32 layer
	// without grids.
	explicit ToolPalette(const QE_PtrArray& tools);
	~ToolPalette() override;	// the grids first, then their pictures and names

	void Draw() override;

	int CountGroups() const { return fGroups.Count(); }
	QE_ToolGrid* GridAt(int group) const;				// null out of range
	QE_String GroupName(int group) const;				// empty out of range
	const QE_PixelBuffer* Picture(int group, int kind) const;	// null out of range

	// One cell of a tool into a picture, its top-left at (x, y).
	static void RenderNormalPicture(QE_Graphics& graphics, int x, int y,
		const ToolScript& tool);
	static void RenderCheckedPicture(QE_Graphics& graphics, int x, int y,
		const ToolScript& tool);
	static void RenderDisabledPicture(QE_Graphics& graphics, int x, int y,
		const ToolScript& tool);
	static void RenderHoverPicture(QE_Graphics& graphics, int x, int y,
		const ToolScript& tool);
	// The cell's tooltip: the label, with " (K)" for a shortcut key k.
	static QE_String ToolTipOf(const ToolScript& tool);

private:
	struct Group;

	Group* GroupAt(int index) const;	// null out of range
	void BuildGroup(const QE_PtrArray& tools, int first, int end, int top);

	QE_PtrArray fGroups;	// Group*, owned, in the order of their first tools
};

// Every 32-bit pixel whose red, green and blue are all 255 becomes the
// colour, opaque. Nothing for other depths.
void RecolorWhitePixels(const QE_BitmapInfo& bitmap, const rgb_color& color);
