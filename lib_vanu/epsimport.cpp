#include "lib_vanu/epsimport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/qe_clocalescope.h"
#include "core/qe_color.h"
#include "core/qe_filestream.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "core/regularfile.h"
#include "lib_vanu/epssection.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"

// A path's ends closer than this count as one point.
static constexpr double kSamePoint = 1e-6;

static bool
IsSpace(char c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

static bool
IsAlpha(char c)
{
	return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

static bool
IsUpper(char c)
{
	return c >= 'A' && c <= 'Z';
}

static bool
StartsWith(const std::string& text, const char* prefix)
{
	return text.compare(0, strlen(prefix), prefix) == 0;
}

static bool
EndsWith(const std::string& text, const char* suffix)
{
	size_t n = strlen(suffix);
	return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// Reads up to count floats (count <= 6) with format into values. A value that
// is not read keeps its previous contents; so does a value that is not
// finite, together with every value after it, since such numbers would turn
// the whole drawing into NaN when it is fitted to the frame. Returns how many
// values were taken.
static int
ScanFloats(const char* text, const char* format, int count, float* values)
{
	float read[6] = {};
	for (int i = 0; i < count; i++)
		read[i] = values[i];
	int n = sscanf(text, format, &read[0], &read[1], &read[2], &read[3], &read[4], &read[5]);
	if (n < 0)
		n = 0;
	for (int i = 0; i < n; i++) {
		if (!std::isfinite(read[i]))
			return i;
		values[i] = read[i];
	}
	return n;
}

// The four integers after the first word, as "%*s %ld %ld %ld %ld" reads them,
// with out-of-range numbers saturating instead of being undefined. Returns how
// many were read; the others keep their previous contents.
static int
ScanBox(const std::string& line, long* box)
{
	size_t at = 0;
	while (at < line.size() && IsSpace(line[at]))
		at++;
	if (at == line.size())
		return 0;
	while (at < line.size() && !IsSpace(line[at]))
		at++;
	const char* p = line.c_str() + at;
	for (int i = 0; i < 4; i++) {
		char* end = nullptr;
		long value = strtol(p, &end, 10);
		if (end == p)
			return i;
		box[i] = value;
		p = end;
	}
	return 4;
}

static uint8_t
ColorByte(float component)
{
	float v = component * 255.0f;
	if (!(v > 0.0f))
		return 0;	// negative, or not a number
	if (v > 255.0f)
		return 255;
	return uint8_t(v);
}

static rgb_color
ToColor(const float* rgba)
{
	return rgb_color{ColorByte(rgba[0]), ColorByte(rgba[1]), ColorByte(rgba[2]), 255};
}

static void
SetRGB(float* target, float r, float g, float b)
{
	target[0] = r;
	target[1] = g;
	target[2] = b;
	target[3] = 1.0f;
}

static void
SetFromCMYK(float* target, const float* cmyk)
{
	float keep = 1.0f - cmyk[3];
	SetRGB(target, (1.0f - cmyk[0]) * keep, (1.0f - cmyk[1]) * keep, (1.0f - cmyk[2]) * keep);
}

static double
Distance(const QE_Vector2& a, const QE_Vector2& b)
{
	double dx = double(a.x) - double(b.x);
	double dy = double(a.y) - double(b.y);
	return std::sqrt(dx * dx + dy * dy);
}

EPSImporter::EPSImporter(M_Mesh* mesh, float docHeight)
	:
	fMesh(mesh),
	fDocHeight(docHeight)
{
}

bool
EPSImporter::ReadLine(EPSSection& section, std::string& line)
{
	char buffer[kMaxLine];
	int length = 0;
	bool comment = false;
	bool inString = false;
	bool hasOperator = false;
	char c = 0;
	while (length < kMaxLine && section.ReadChar(c)) {
		buffer[length++] = c;
		if (c == '%')
			comment = true;
		if (comment) {
			if (c == '\r' || c == '\n')
				break;
		} else if (inString) {
			if (c == ')')
				inString = false;
		} else if (c == '(') {
			inString = true;
		} else if (hasOperator) {
			if (IsSpace(c))
				break;
		} else if (IsAlpha(c)) {
			hasOperator = true;
		}
	}
	line.clear();
	if (length == 0)
		return false;
	int start = 0;
	while (start < length && IsSpace(buffer[start]))
		start++;
	while (length > start && IsSpace(buffer[length - 1]))
		length--;
	line.assign(buffer + start, size_t(length - start));
	return true;
}

void
EPSImporter::ReadAll(QE_Stream& stream, EPSProgressFunc progress)
{
	int64_t size = stream.Size();
	EPSSection section(stream);
	std::string line;
	while (ReadLine(section, line)) {
		ObeyLine(line);
		section.SkipBinaryData(line);
		if (progress != nullptr && size > 0)
			progress(false, float(double(section.Position()) / double(size)));
	}
}

// A NUL byte in the line is a byte like any other here: the comparisons see
// it, and a number read stops at it as at any other letter.
void
EPSImporter::ObeyLine(const std::string& line)
{
	QE_CLocaleScope cLocale;	// "%f" must take "." as the decimal point
	std::string lower(line);
	for (char& c : lower) {
		if (IsUpper(c))
			c = char(c - 'A' + 'a');
	}
	size_t n = lower.size();

	if (ObeyStructureComment(line, lower))
		return;
	if (n >= 2 && IsSpace(lower[n - 2])) {
		ObeyOperator(line, lower[n - 1]);
		return;
	}
	if (lower == "s" || lower == "f" || lower == "b") {
		if (fDrawing)
			Paint(lower[0]);
		return;
	}
	if (lower == "n") {
		if (fDrawing)
			EndPath();
		return;
	}
	if (StartsWith(lower, "%%documentprocesscolors: cyan magenta yellow")) {
		fCMYK = true;
		return;
	}
	if (lower == "%%documentprocesscolors: black") {
		fBlackOnly = true;
		return;
	}
	if (n >= 3 && IsSpace(lower[n - 3]) && (EndsWith(lower, "xa") || EndsWith(lower, "xx"))) {
		if (fDrawing)
			ObeyRGBColor(line, lower[n - 1] == 'a');
		return;
	}
	if (lower == "*u" && fDrawing) {
		if (line[1] == 'U') {
			if (fCompoundDepth > 0)
				fCompoundDepth--;
		} else {
			fCompoundDepth++;
		}
		if (fCompoundDepth == 0)
			fCurrentShape = nullptr;
	}
}

// The comments that switch drawing and CMYK mode and give the bounding box;
// false for any other line.
bool
EPSImporter::ObeyStructureComment(const std::string& line, const std::string& lower)
{
	if (lower == "%%beginprolog" || lower == "%%endprolog" || lower == "%%beginsetup") {
		fDrawing = false;	// the prolog and setup define procedures; none is a drawing
		return true;
	}
	if (lower == "%%endsetup") {
		fDrawing = true;
		return true;
	}
	if (StartsWith(lower, "%%+ procset adobe_cmykcolor")) {
		fCMYK = true;
		return true;
	}
	if (StartsWith(lower, "%%boundingbox:")) {
		// The box is inclusive. A box deferred to the trailer ("(atend)") or one
		// upside down says nothing about the drawing's size, so the scale stays.
		int read = ScanBox(line, fBox);
		double height = double(fBox[3]) - double(fBox[1]) + 1.0;
		if (read > 0 && height > 0.0)
			fWidthScale = float(double(fDocHeight) / height);
		return true;
	}
	return false;
}

// The colour operators Xa and XX, which give red, green and blue; Xa may give
// a process colour instead in CMYK mode. Upper case sets the line colour.
void
EPSImporter::ObeyRGBColor(const std::string& original, bool xa)
{
	size_t n = original.size();
	float* target = IsUpper(original[n - 1]) && IsUpper(original[n - 2]) ? fLine : fFill;
	if (xa && fCMYK) {
		ReadProcessColor(original, target);
		return;
	}
	ScanFloats(original.c_str(), "%f %f %f", 3, fColorArgs);
	SetRGB(target, fColorArgs[0], fColorArgs[1], fColorArgs[2]);
}

// A one-character operator at the end of line; the line is ignored when the
// operator is none of these, whatever else it holds.
void
EPSImporter::ObeyOperator(const std::string& original, char op)
{
	bool upper = IsUpper(original.back());
	const char* text = original.c_str();
	if (op == 'w') {
		// Widths are set inside the setup section too.
		ScanFloats(text, "%f", 1, &fWidthArg);
		fLineWidth = fWidthArg * fWidthScale;
		return;
	}
	if (!fDrawing)
		return;
	switch (op) {
		case 'm':
			ScanFloats(text, "%f %f", 2, fXY);
			MoveTo();
			return;
		case 'l':
			ScanFloats(text, "%f %f", 2, fXY);
			LineTo();
			return;
		case 'c':
			ScanFloats(text, "%f %f %f %f %f %f", 6, fCurve);
			CurveTo(QE_Vector2(fCurve[0], fCurve[1]), QE_Vector2(fCurve[2], fCurve[3]),
				QE_Vector2(fCurve[4], fCurve[5]));
			return;
		case 'v':
		case 'y': {
			ScanFloats(text, "%f %f %f %f", 4, fQuad);
			QE_Vector2 p0;
			if (!LastPoint(&p0))
				return;
			// The quadratic segment P0, A, B raised to a cubic.
			double ax = fQuad[0], ay = fQuad[1], bx = fQuad[2], by = fQuad[3];
			QE_Vector2 c1(float(p0.x + (ax - p0.x) * 2.0 / 3.0),
				float(p0.y + (ay - p0.y) * 2.0 / 3.0));
			QE_Vector2 c2(float(bx + (ax - bx) * 2.0 / 3.0), float(by + (ay - by) * 2.0 / 3.0));
			CurveTo(c1, c2, QE_Vector2(fQuad[2], fQuad[3]));
			return;
		}
		case 'k':
		case 'x':
			ObeyProcessColor(original, upper ? fLine : fFill);
			return;
		case 'g':
			ScanFloats(text, "%f", 1, &fGrey);
			SetRGB(upper ? fLine : fFill, fGrey, fGrey, fGrey);
			return;
		default:
			return;
	}
}

// The colour operators k and x (process colours); K and X set the line colour.
void
EPSImporter::ObeyProcessColor(const std::string& original, float* target)
{
	if (fCMYK) {
		ReadProcessColor(original, target);
		return;
	}
	ScanFloats(original.c_str(), "%f %f %f %f", 4, fColorArgs);
	if (fBlackOnly) {
		float grey = 1.0f - fColorArgs[3];
		SetRGB(target, grey, grey, grey);
	} else {
		// Without a CMYK declaration black is not subtracted.
		SetRGB(target, 1.0f - fColorArgs[0], 1.0f - fColorArgs[1], 1.0f - fColorArgs[2]);
	}
}

// Four process colour values; with fewer, the first three are red, green, blue.
void
EPSImporter::ReadProcessColor(const std::string& original, float* target)
{
	if (ScanFloats(original.c_str(), "%f %f %f %f", 4, fColorArgs) == 4)
		SetFromCMYK(target, fColorArgs);
	else
		SetRGB(target, fColorArgs[0], fColorArgs[1], fColorArgs[2]);
}

void
EPSImporter::MoveTo()
{
	fPathStart = fMesh->GetNumPoints();
	fPending = true;
	fPendingPos.Set(fXY[0], fXY[1]);
}

void
EPSImporter::LineTo()
{
	QE_Vector2 pos(fXY[0], fXY[1]);
	if (fPending)
		StartCurveAt(pos);
	else if (fMesh->GetNumPoints() > 0)
		fMesh->AppendPoint(pos, 0);
	int count = fMesh->GetNumPoints();
	if (count >= 2) {
		MakeCorner(count - 1);
		MakeCorner(count - 2);
	}
}

// The mesh's curve through P0, the Bezier midpoint and the end stands in for
// the cubic segment; the new points keep the default smooth curvature.
void
EPSImporter::CurveTo(const QE_Vector2& c1, const QE_Vector2& c2, const QE_Vector2& end)
{
	QE_Vector2 p0;
	if (!LastPoint(&p0))
		return;
	QE_Vector2 mid(float(0.125 * p0.x + 0.375 * c1.x + 0.375 * c2.x + 0.125 * end.x),
		float(0.125 * p0.y + 0.375 * c1.y + 0.375 * c2.y + 0.125 * end.y));
	if (fPending)
		StartCurveAt(mid);
	else
		fMesh->AppendPoint(mid, 0);
	fMesh->AppendPoint(end, 0);
}

// The pending start, else the last point; false when there is neither.
bool
EPSImporter::LastPoint(QE_Vector2* pos) const
{
	if (fPending) {
		*pos = fPendingPos;
		return true;
	}
	M_Point* last = fMesh->PointAt(fMesh->GetNumPoints() - 1);
	if (last == nullptr)
		return false;
	*pos = last->fPos;
	return true;
}

// A new two-point curve whose first point sits at the pending start and whose
// second is at pos.
void
EPSImporter::StartCurveAt(const QE_Vector2& pos)
{
	QE_Vector2 at = pos;
	fMesh->AddPoint(at, -1, 0);
	fPending = false;
	M_Curve* curve = fMesh->CurveAt(fMesh->GetNumCurves() - 1);
	if (curve == nullptr || curve->GetNumPoints() < 1)
		return;
	M_Point* first = fMesh->PointAt(curve->PointIDAt(0));
	if (first != nullptr)
		first->SetPos(fPendingPos, 0);
}

void
EPSImporter::MakeCorner(int pointID)
{
	M_Point* point = fMesh->PointAt(pointID);
	if (point == nullptr || point->GetNumCurves() == 0)
		return;
	int index = 0;
	M_Curve* curve = point->GetCurve(0, &index);
	if (curve != nullptr)
		curve->SetCurvature(index, PEAKED, 0);
}

void
EPSImporter::Paint(char kind)
{
	rgb_color fill = ToColor(fFill);
	rgb_color line = ToColor(fLine);
	int count = fMesh->GetNumPoints();
	if (fPathStart < 0 || !(fPathStart + 1 < count - 1))
		return;	// fewer than three points make no region or outline worth a shape

	// The mesh deletes shapes whose curves it deletes; a shape that has gone
	// cannot be extended. It is looked for from the end, where it was added.
	bool current = false;
	for (int i = fMesh->GetNumShapes() - 1; i >= 0 && fCurrentShape != nullptr && !current; i--)
		current = fMesh->ShapeAt(i) == fCurrentShape;
	if (!current)
		fCurrentShape = nullptr;

	std::unique_ptr<M_Shape> created;
	M_Shape* shape = fCurrentShape;
	if (fCompoundDepth == 0 || shape == nullptr) {
		created.reset(new (std::nothrow) M_Shape(0));
		if (created == nullptr)
			return;
		shape = created.get();
	}
	shape->fMyStyle.fFillCol.SetValue(0, fill);
	shape->fMyStyle.fLineCol.SetValue(0, line);
	shape->fHasFill = kind != 's';
	shape->fHasOutline = kind != 'f';
	shape->fMyStyle.fLineWidth = kind == 'f' ? 0.0f : fLineWidth / fDocHeight;
	if (shape->fHasFill)
		ClosePath(fPathStart);

	M_Point* first = fMesh->PointAt(fPathStart);
	if (first != nullptr && first->GetNumCurves() > 0) {
		int curveID = first->CurveIDAt(0);
		M_Curve* curve = fMesh->CurveAt(curveID);
		for (int seg = 0; curve != nullptr && seg < curve->GetNumSegments(); seg++)
			shape->AddEdge(curveID, seg);
	}
	if (created != nullptr) {
		fCurrentShape = created.get();
		fMesh->AddShape(created.release());
	}
	if (fCompoundDepth == 0)
		fCurrentShape = nullptr;
}

// Closes the path that starts at point start and ends at the mesh's last point.
void
EPSImporter::ClosePath(int start)
{
	int last = fMesh->GetNumPoints() - 1;
	M_Point* first = fMesh->PointAt(start);
	M_Point* end = fMesh->PointAt(last);
	if (first == nullptr || end == nullptr)
		return;
	if (Distance(end->fPos, first->fPos) > kSamePoint) {
		fMesh->AppendPoint(first->fPos, 0);
		if (fMesh->GetNumPoints() == last + 2)
			fMesh->WeldPoints(last + 1, start, 0);
		MakeCorner(start);
		MakeCorner(last);
	} else {
		fMesh->WeldPoints(last, start, 0);
	}
}

void
EPSImporter::EndPath()
{
	int last = fMesh->GetNumPoints() - 1;
	if (fPathStart < 0 || last - fPathStart < 1)
		return;
	M_Point* first = fMesh->PointAt(fPathStart);
	M_Point* end = fMesh->PointAt(last);
	if (first != nullptr && end != nullptr && Distance(end->fPos, first->fPos) <= kSamePoint)
		fMesh->WeldPoints(last, fPathStart, 0);
}

void
EPSImporter::FitToFrame(M_Mesh* mesh)
{
	int count = mesh->GetNumPoints();
	if (count == 0)
		return;
	// The box starts at the first point, so drawings lying wholly beyond a
	// million units are measured correctly too; sums are taken in double so
	// that extreme float coordinates cannot overflow.
	QE_Vector2 p = mesh->PointAt(0)->fPos;
	double minX = p.x, minY = p.y, maxX = p.x, maxY = p.y;
	for (int i = 1; i < count; i++) {
		p = mesh->PointAt(i)->fPos;
		minX = std::fmin(minX, p.x);
		minY = std::fmin(minY, p.y);
		maxX = std::fmax(maxX, p.x);
		maxY = std::fmax(maxY, p.y);
	}
	double larger = std::fmax(maxX - minX, maxY - minY);
	// Points that all coincide have no size to scale; they are only centred.
	double scale = larger > 0.0 ? 2.0 / larger : 1.0;
	double centreX = (minX + maxX) * 0.5;
	double centreY = (minY + maxY) * 0.5;
	for (int i = 0; i < count; i++) {
		M_Point* point = mesh->PointAt(i);
		point->fSelected = false;
		QE_Vector2 fitted(float((point->fPos.x - centreX) * scale),
			float((point->fPos.y - centreY) * scale));
		point->SetPos(fitted, 0);
	}
}

// The text after the last separator; documents name files with "\", the host
// with "/".
static const char*
LeafName(const char* path)
{
	const char* leaf = path;
	for (const char* p = path; *p != '\0'; p++) {
		if (*p == '\\' || *p == '/')
			leaf = p + 1;
	}
	return leaf;
}

bool
VanuDoc::ImportEPS(const char* path, EPSProgressFunc progress)
{
	QE_FileStream stream;
	std::unique_ptr<MeshLayer> layer;
	if (IsRegularFile(path) && stream.Open(path, true) == QE_OK)
		layer.reset(new (std::nothrow) MeshLayer());
	if (layer == nullptr) {
		if (progress != nullptr)
			progress(true, 0.0f);
		return false;
	}
	// A document without height would make every width and noise size infinite.
	float height = fHeight > 0 ? float(fHeight) : 1.0f;
	layer->SetName(LeafName(path));
	layer->fNoiseAmp = 8.0f / height;
	layer->fNoiseScale = 32.0f / height;
	layer->fVisibility.SetValue(0, false);	// visible from the current frame on
	layer->fVisibility.SetValue(fCurFrame, true);

	M_Mesh& mesh = layer->Mesh();
	mesh.SetAutoCleanup(false);
	EPSImporter importer(&mesh, height);
	importer.ReadAll(stream, progress);
	mesh.SetAutoCleanup(true);
	bool imported = mesh.GetNumPoints() > 0;
	if (imported) {
		EPSImporter::FitToFrame(&mesh);
		MeshLayer* added = layer.get();
		// After the current layer, inside its group when it has one.
		VanuLayer* parent = fCurrentLayer != nullptr ? fCurrentLayer->Parent() : nullptr;
		if (parent != nullptr && parent->IsGroupType())
			static_cast<GroupLayer*>(parent)->InsertLayer(layer.release(), fCurrentLayer, true);
		else
			InsertLayer(layer.release(), fCurrentLayer, true);
		PrepLayerPlace(added, true);	// the import is one undo step
		added->ShowConstructionCurves(false);
		SetCurrentLayer(added);
		SetDirty();
	}
	if (progress != nullptr)
		progress(true, 1.0f);
	return imported;
}
