/*
 * Turns character drawings of the tool cursors into 32-bit pixel images. ToolCursorImage builds
 * all of them at its first valid request and afterwards returns pointers into the same static
 * storage, which callers must not free. BuildImage decides each pixel by asking IsInk about it and
 * its neighbours.
 */
#include "app/vanu_toolcursors.h"

// Black pixels of each shape; the white outline is added around them.
static const char* const kShapes[TOOL_CURSOR_COUNT][TOOL_CURSOR_SIZE] = {
	{	"................",
		".......#........",
		".......#........",
		".......#........",
		".......#........",
		"................",
		"................",
		".####.....####..",
		"................",
		"................",
		".......#........",
		".......#........",
		".......#........",
		".......#........",
		"................",
		"................" },
	{	"................",
		".......#........",
		"......###.......",
		".....#####......",
		".......#........",
		"...#...#...#....",
		"..##...#...##...",
		".#############..",
		"..##...#...##...",
		"...#...#...#....",
		".......#........",
		".....#####......",
		"......###.......",
		".......#........",
		"................",
		"................" },
	{	"................",
		"................",
		"................",
		"................",
		"................",
		"...#.......#....",
		"..##.......##...",
		".#############..",
		"..##.......##...",
		"...#.......#....",
		"................",
		"................",
		"................",
		"................",
		"................",
		"................" },
	{	"................",
		".......#........",
		"......###.......",
		".....#####......",
		".......#........",
		".......#........",
		".......#........",
		".......#........",
		".......#........",
		".......#........",
		".......#........",
		".....#####......",
		"......###.......",
		".......#........",
		"................",
		"................" }
};

static bool
IsInk(int which, int x, int y)
{
	// Outline tests at the border ask for coordinates from -1 to 16; these count as blank instead
	// of reading outside the drawing.
	if (x < 0 || y < 0 || x >= TOOL_CURSOR_SIZE || y >= TOOL_CURSOR_SIZE)
		return false;
	return kShapes[which][y][x] == '#';
}

static void
BuildImage(int which, uint32_t* image)
{
	for (int y = 0; y < TOOL_CURSOR_SIZE; y++) {
		for (int x = 0; x < TOOL_CURSOR_SIZE; x++) {
			uint32_t pixel = 0;	// transparent
			if (IsInk(which, x, y)) {
				pixel = 0xFF000000;
			} else {
				// A blank pixel turns white when any of its eight neighbours is ink. In the cross,
				// (6, 0) touches the ink at (7, 1) and becomes white, while the centre (7, 7)
				// touches none and stays transparent. The break leaves only the inner loop; the
				// pixel == 0 test ends the outer one.
				for (int dy = -1; dy <= 1 && pixel == 0; dy++) {
					for (int dx = -1; dx <= 1; dx++) {
						if (IsInk(which, x + dx, y + dy)) {
							pixel = 0xFFFFFFFF;
							break;
						}
					}
				}
			}
			// Rows are stored top to bottom without padding.
			image[y * TOOL_CURSOR_SIZE + x] = pixel;
		}
	}
}

const uint32_t*
ToolCursorImage(int which)
{
	static uint32_t sImages[TOOL_CURSOR_COUNT][TOOL_CURSOR_SIZE * TOOL_CURSOR_SIZE];
	static bool sBuilt = false;
	// Checked before building, so a bad index costs nothing and never reaches the arrays.
	if (which < 0 || which >= TOOL_CURSOR_COUNT)
		return nullptr;
	if (!sBuilt) {
		for (int i = 0; i < TOOL_CURSOR_COUNT; i++)
			BuildImage(i, sImages[i]);
		sBuilt = true;
	}
	return sImages[which];
}
