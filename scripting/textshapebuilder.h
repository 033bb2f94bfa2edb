// scripting/textshapebuilder.h: the TrueType fonts of the fonts folder
// (ListFonts, OpenFontByName) and TextShapeBuilder, which turns the glyph
// outlines of a text into points, curves and filled shapes of a mesh.
#pragma once

#include <vector>

#include "app/vanu_panel_seams.h"
#include "core/qe_vector2.h"

struct FT_Outline_;
class M_Mesh;
class QE_Font;
struct SelectionScope;

// The folder ListFonts reads: the "FontDir" user setting, else the folder of
// the DejaVu fonts.
const char* TextFontFolder();
// Fills the font lists from the ".ttf" files of the fonts folder that open,
// sorted by display name, the first time it is called in a run; afterwards it
// does nothing.
void ListFonts();
// Forgets the lists, so that the next ListFonts reads the folder again (for
// tests and for the end of the run).
void ForgetFonts();
int CountFonts();
const char* FontFileAt(int index);	// file name in the fonts folder; null out of range
const char* FontNameAt(int index);	// display name "Family Style"; null out of range
// The font listed under that exact display name, opened from the fonts folder;
// null when it is not listed or does not open. The caller deletes it.
QE_Font* OpenFontByName(const char* name);

// One conversion of a text into the geometry of mesh at frame. Outline
// coordinates are font units; a point lands at (x, y) / 4096 + the pen offset.
class TextShapeBuilder {
public:
	TextShapeBuilder(M_Mesh* mesh, int frame);

	// Converts the UTF-8 text (a byte that is not part of valid UTF-8 is read as
	// Latin-1) in the named font for a document documentHeight pixels high.
	// With oneFill the whole text is one shape, else each glyph gets its own;
	// with centre the text is centred on x = 0. Line 1 lies one line height
	// below line 0. Only the new points are selected afterwards.
	void AddText(const char* fontName, const char* text, float documentHeight, bool oneFill,
		bool centre, int line, VanuProgressCallback progress);

	// The outline walk of one glyph: contours, lines and the runs of off-curve
	// points. The last contour stays open for CloseContour.
	void AddOutline(const FT_Outline_& outline);
	void StartContour(float x, float y);
	void LineTo(float x, float y);
	void CurveTo(int count, const QE_Vector2* points);
	void CloseContour();
	void AddPoint(float x, float y, bool append, bool corner);

private:
	void ShapeFromPoints(int deselectFrom, int first, float documentHeight,
		const SelectionScope& scope);

	int fContourStart = -1;		// mesh index of the open contour's first point
	QE_Vector2 fLastPoint;		// font units
	QE_Vector2 fPenOffset;		// layer units
	QE_Vector2 fContourFirst;	// font units
	int fFrame;
	M_Mesh* fMesh;				// not owned
	std::vector<QE_Vector2> fRun;	// the off-curve run being gathered
};
