// lib_vanu/epsimport.h: EPSImporter, which reads the path drawing of an
// Illustrator or EPS file line by line into a mesh: a fixed set of path,
// colour and paint operators and a few structuring comments are obeyed, the
// rest of the PostScript is skipped, and so are a DOS EPS file's previews and
// binary data sections (EPSSection). VanuDoc::ImportEPS wraps it in a layer.
#pragma once

#include <string>

#include "core/qe_vector2.h"

class EPSSection;
class M_Mesh;
class M_Shape;
class QE_Stream;

// Progress of an import: (finished, fraction of the file read, 0..1).
typedef void (*EPSProgressFunc)(bool finished, float fraction);

class EPSImporter {
public:
	static constexpr int kMaxLine = 255;	// characters of one operator line

	// The drawing goes into mesh (not owned), whose auto-cleanup the caller
	// turns off for the import; docHeight is the document height in pixels.
	EPSImporter(M_Mesh* mesh, float docHeight);
	EPSImporter(const EPSImporter&) = delete;
	EPSImporter& operator=(const EPSImporter&) = delete;

	// Collects the next line (operands and one operator word, or a comment)
	// of at most kMaxLine bytes, trimmed of white space. Binary bytes, NULs
	// among them, are read like any other byte that starts or ends nothing.
	// False when no byte could be read.
	static bool ReadLine(EPSSection& section, std::string& line);

	// Obeys every line of the file's PostScript; progress (may be null) hears
	// of each line as (false, position / size) when the size is known. It is
	// not told the end.
	void ReadAll(QE_Stream& stream, EPSProgressFunc progress);
	void ObeyLine(const std::string& line);

	// Centres the mesh's points on the origin and scales them so that the
	// larger side of their bounding box spans 2 units; keys them at frame 0.
	static void FitToFrame(M_Mesh* mesh);

	bool IsDrawing() const { return fDrawing; }
	bool IsCMYK() const { return fCMYK; }
	bool IsBlackOnly() const { return fBlackOnly; }
	float WidthScale() const { return fWidthScale; }
	float LineWidth() const { return fLineWidth; }
	const float* FillColor() const { return fFill; }	// r, g, b, a, 0..1
	const float* LineColor() const { return fLine; }
	int CompoundDepth() const { return fCompoundDepth; }

private:
	bool ObeyStructureComment(const std::string& line, const std::string& lower);
	void ObeyOperator(const std::string& original, char op);
	void MoveTo();
	void LineTo();
	void CurveTo(const QE_Vector2& c1, const QE_Vector2& c2, const QE_Vector2& end);
	void ObeyRGBColor(const std::string& original, bool xa);
	void ObeyProcessColor(const std::string& original, float* target);
	void ReadProcessColor(const std::string& original, float* target);
	void Paint(char kind);
	void ClosePath(int start);
	void EndPath();
	void StartCurveAt(const QE_Vector2& pos);
	void MakeCorner(int pointID);
	bool LastPoint(QE_Vector2* pos) const;

	M_Mesh* fMesh;		// not owned
	float fDocHeight;
	bool fDrawing = true;
	bool fCMYK = false;
	bool fBlackOnly = false;
	float fWidthScale = 1.0f;
	float fFill[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	float fLine[4] = {0.0f, 0.0f, 0.0f, 1.0f};
	float fLineWidth = 0.0f;	// already multiplied by fWidthScale
	int fPathStart = -1;		// mesh index of the current path's first point
	bool fPending = false;		// a move-to whose point is not yet created
	QE_Vector2 fPendingPos;
	int fCompoundDepth = 0;
	M_Shape* fCurrentShape = nullptr;	// owned by fMesh once painted; not owned

	// Operands, which keep their last values when a line does not supply them.
	float fXY[2] = {};
	float fCurve[6] = {};
	float fQuad[4] = {};
	float fColorArgs[4] = {};
	float fGrey = 0.0f;
	float fWidthArg = 0.0f;
	long fBox[4] = {};
};
