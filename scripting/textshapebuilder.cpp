#include "scripting/textshapebuilder.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/qe_font.h"
#include "core/qe_message.h"
#include "core/qe_utf8.h"
#include "gui/qe_app.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "platform/host_find.h"
#include "scripting/scriptinterface.h"

static const char* const kDefaultFontFolder = "/usr/share/fonts/truetype/dejavu";
static const float kFontUnitScale = 4096.0f;

namespace {

struct ListedFont {
	std::string fFile;
	std::string fName;
};

}  // namespace

// The run's two font lists (file names and display names, here as pairs):
// program-wide by design, shared by the Insert Text dialog, the scripts' font
// list and the font preview, filled at the first use and kept until exit.
static std::vector<ListedFont> sFonts;
static bool sFontsListed = false;

const char*
TextFontFolder()
{
	const char* folder = nullptr;
	if (QE_App* app = Application()) {
		if (app->UserSettings().GetString("FontDir", folder) && folder != nullptr
			&& folder[0] != '\0')
			return folder;
	}
	return kDefaultFontFolder;
}

static bool
IsTrueTypeFile(const char* name)
{
	const char* dot = std::strrchr(name, '.');
	if (dot == nullptr)
		return false;
	std::string ending(dot + 1);
	for (char& c : ending)
		c = char(std::tolower(static_cast<unsigned char>(c)));
	return ending == "ttf";
}

static std::string
FontPath(const std::string& folder, const std::string& file)
{
	if (!folder.empty() && folder.back() == '/')
		return folder + file;
	return folder + "/" + file;
}

void
ListFonts()
{
	if (sFontsListed)
		return;
	sFontsListed = true;
	sFonts.clear();
	std::string folder(TextFontFolder());
	host_find_data found;
	HostFind* search = HostFindFirst((FontPath(folder, "*.*")).c_str(), &found);
	if (search == nullptr)
		return;
	do {
		if (!IsTrueTypeFile(found.name))
			continue;
		QE_Font* font = QE_Font::CreateFromFile(FontPath(folder, found.name).c_str());
		if (font == nullptr)
			continue;
		sFonts.push_back(ListedFont{found.name, font->GetName().CStr()});
		delete font;
	} while (HostFindNext(search, &found));
	HostFindClose(search);
	// The folder's own order differs between file systems; the user looks
	// names up alphabetically.
	std::stable_sort(sFonts.begin(), sFonts.end(),
		[](const ListedFont& a, const ListedFont& b) { return a.fName < b.fName; });
}

void
ForgetFonts()
{
	sFonts.clear();
	sFonts.shrink_to_fit();
	sFontsListed = false;
}

int
CountFonts()
{
	return int(sFonts.size());
}

const char*
FontFileAt(int index)
{
	if (index < 0 || index >= CountFonts())
		return nullptr;
	return sFonts[size_t(index)].fFile.c_str();
}

const char*
FontNameAt(int index)
{
	if (index < 0 || index >= CountFonts())
		return nullptr;
	return sFonts[size_t(index)].fName.c_str();
}

QE_Font*
OpenFontByName(const char* name)
{
	ListFonts();
	if (name == nullptr)
		return nullptr;
	for (const ListedFont& font : sFonts) {
		if (font.fName == name)
			return QE_Font::CreateFromFile(FontPath(TextFontFolder(), font.fFile).c_str());
	}
	return nullptr;
}

// The code points of UTF-8 text; a stray byte stands for its Latin-1 letter.
static std::vector<uint32_t>
DecodeText(const char* text)
{
	std::vector<uint32_t> codes;
	int length = int(std::strlen(text));
	for (int i = 0; i < length;) {
		int bytes = 1;
		codes.push_back(uint32_t(QE_Utf8::Decode(text, length, i, &bytes)));
		i += bytes;
	}
	return codes;
}

TextShapeBuilder::TextShapeBuilder(M_Mesh* mesh, int frame)
	:
	fFrame(frame),
	fMesh(mesh)
{
}

// Selects the points from first on. Only the points from deselectFrom on can
// still be selected: AddText cleared the others when it began, and each glyph
// deselects the ones its predecessor selected.
static void
SelectFrom(M_Mesh* mesh, int deselectFrom, int first)
{
	for (int i = deselectFrom; i < mesh->GetNumPoints(); i++)
		mesh->PointAt(i)->fSelected = i >= first;
}

void
TextShapeBuilder::ShapeFromPoints(int deselectFrom, int first, float documentHeight,
	const SelectionScope& scope)
{
	SelectFrom(fMesh, deselectFrom, first);
	int shape = CreateShapeFromSelection(true, fMesh, fFrame, documentHeight, scope);
	if (shape >= 0 && fMesh->ShapeAt(shape) != nullptr)
		fMesh->ShapeAt(shape)->fHasOutline = false;
}

void
TextShapeBuilder::AddText(const char* fontName, const char* text, float documentHeight,
	bool oneFill, bool centre, int line, VanuProgressCallback progress)
{
	QE_Font* font = fMesh != nullptr && text != nullptr ? OpenFontByName(fontName) : nullptr;
	FT_Face face = font != nullptr ? font->Face() : nullptr;
	if (face == nullptr) {
		delete font;
		if (progress != nullptr)
			progress(true, 1.0f);
		return;
	}
	if (progress != nullptr)
		progress(false, 0.0f);
	for (int i = 0; i < fMesh->GetNumPoints(); i++)
		fMesh->PointAt(i)->fSelected = false;
	const int textFirst = fMesh->GetNumPoints();
	int glyphFirst = textFirst;
	int selectedFrom = textFirst;	// the points before it are not selected
	// Once a glyph's shape was placed after a look at the whole mesh, the
	// older points have their dangling marks and the older shapes are not
	// selected; each later glyph's shape is built from the glyph's own points,
	// curves and the shapes after them, so the text takes time in step with
	// its length.
	SelectionScope glyphScope;
	bool wholeMeshSeen = false;
	// The cleanup at the end of the first outline leaves the mesh without
	// orphans; the later glyphs' cleanups look only at what they added.
	bool noOrphans = false;

	long penX = 0;
	long penY = line > 0 ? -long(line) * long(face->height) : 0;
	const bool kerning = FT_HAS_KERNING(face);
	FT_UInt previous = 0;
	std::vector<uint32_t> codes = DecodeText(text);
	const size_t length = codes.size();
	for (size_t i = 0; i < length; i++) {
		if (noOrphans)
			fMesh->SetCleanupStart(fMesh->GetNumPoints(), fMesh->GetNumCurves(),
				fMesh->GetNumShapes());
		FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(codes[i]));
		FT_Vector delta;
		if (kerning && previous != 0 && glyph != 0
			&& FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &delta) == 0)
			penX += delta.x;
		if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0)
			continue;
		FT_Glyph image = nullptr;
		if (FT_Get_Glyph(face->glyph, &image) == 0) {
			if (image->format == FT_GLYPH_FORMAT_OUTLINE) {
				fPenOffset = QE_Vector2(float(penX) / kFontUnitScale,
					float(penY) / kFontUnitScale);
				const FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(image)->outline;
				if (outline.n_points > 1) {
					AddOutline(outline);
					CloseContour();
					noOrphans = true;
				}
			}
			FT_Done_Glyph(image);
		}
		penX += face->glyph->advance.x;
		previous = glyph;
		if (!oneFill) {
			if (fMesh->GetNumPoints() > glyphFirst) {
				int shapes = fMesh->GetNumShapes();
				ShapeFromPoints(selectedFrom, glyphFirst, documentHeight,
					wholeMeshSeen ? glyphScope : SelectionScope());
				selectedFrom = glyphFirst;
				wholeMeshSeen = wholeMeshSeen || fMesh->GetNumShapes() > shapes;
			}
			glyphFirst = fMesh->GetNumPoints();
			glyphScope = SelectionScope{glyphFirst, fMesh->GetNumCurves(), fMesh->GetNumShapes()};
		}
		if (progress != nullptr)
			progress(false, float(i + 1) / float(length));
	}
	delete font;
	fMesh->SetCleanupStart(0, 0, 0);

	if (oneFill)
		ShapeFromPoints(textFirst, textFirst, documentHeight, SelectionScope());
	float offset = 0.0f;
	if (centre && fMesh->GetNumPoints() > textFirst) {
		float least = fMesh->PointAt(textFirst)->fPos.x;
		float most = least;
		for (int i = textFirst; i < fMesh->GetNumPoints(); i++) {
			least = std::min(least, fMesh->PointAt(i)->fPos.x);
			most = std::max(most, fMesh->PointAt(i)->fPos.x);
		}
		offset = (least + most) / 2.0f;
	}
	for (int i = textFirst; i < fMesh->GetNumPoints(); i++) {
		M_Point* point = fMesh->PointAt(i);
		point->fSelected = true;
		point->fPos.x -= offset;
		point->fAnimPos.SetValue(fFrame, point->fPos);
	}
	if (progress != nullptr)
		progress(true, 1.0f);
}

void
TextShapeBuilder::AddOutline(const FT_Outline& outline)
{
	fRun.clear();
	fContourStart = -1;
	const int count = outline.n_points;
	if (count <= 0)
		return;
	auto pointAt = [&outline](int i) {
		return QE_Vector2(float(outline.points[i].x), float(outline.points[i].y));
	};
	auto onCurve = [&outline](int i) { return (outline.tags[i] & 1) != 0; };
	QE_Vector2 start = pointAt(0);
	StartContour(start.x, start.y);
	fMesh->SetAutoCleanup(false);
	int i = 1;
	int k = 0;
	while (i < count) {
		if (k < outline.n_contours && i - 1 == int(outline.contours[k])) {
			QE_Vector2 p = pointAt(i);
			StartContour(p.x, p.y);
			k++;
			i++;
		} else if (onCurve(i)) {
			QE_Vector2 p = pointAt(i);
			LineTo(p.x, p.y);
			i++;
		} else {
			// The run ends on an on-curve point, at the end of the contour or of
			// the outline; the buffer grows to hold it whatever its length.
			fRun.clear();
			int copied;
			do {
				copied = i;
				fRun.push_back(pointAt(i));
				i++;
			} while (!onCurve(copied) && !(k < outline.n_contours
				&& copied == int(outline.contours[k])) && i < count);
			CurveTo(int(fRun.size()), fRun.data());
		}
	}
	fMesh->SetAutoCleanup(true);
}

static void
MakeCorner(M_Mesh* mesh, int index, int frame)
{
	M_Point* point = mesh->PointAt(index);
	if (point == nullptr || point->GetNumCurves() == 0)
		return;
	int position = -1;
	M_Curve* curve = point->GetCurve(0, &position);
	if (curve != nullptr && position >= 0)
		curve->SetCurvature(position, PEAKED, frame);
}

void
TextShapeBuilder::AddPoint(float x, float y, bool append, bool corner)
{
	fLastPoint = QE_Vector2(x, y);
	QE_Vector2 position = QE_Vector2(x / kFontUnitScale, y / kFontUnitScale) + fPenOffset;
	if (append)
		fMesh->AppendPoint(position, fFrame);
	else
		fMesh->AddLonePoint(position);
	if (corner) {
		int last = fMesh->GetNumPoints() - 1;
		MakeCorner(fMesh, last - 1, fFrame);
		MakeCorner(fMesh, last, fFrame);
	}
}

void
TextShapeBuilder::StartContour(float x, float y)
{
	CloseContour();
	fContourStart = fMesh->GetNumPoints();
	fContourFirst = QE_Vector2(x, y);
	AddPoint(x, y, false, false);
}

void
TextShapeBuilder::LineTo(float x, float y)
{
	AddPoint(x, y, true, true);
}

void
TextShapeBuilder::CurveTo(int count, const QE_Vector2* points)
{
	if (count <= 0 || points == nullptr)
		return;
	const QE_Vector2 start = fLastPoint;
	if (count == 1) {
		AddPoint(points[0].x, points[0].y, true, false);
	} else if (count == 2) {
		QE_Vector2 middle = start / 4.0f + points[0] / 2.0f + points[1] / 4.0f;
		AddPoint(middle.x, middle.y, true, false);
		AddPoint(points[1].x, points[1].y, true, false);
	} else if (count == 3) {
		QE_Vector2 middle = (points[0] + points[1]) / 2.0f;
		AddPoint(middle.x, middle.y, true, false);
		AddPoint(points[2].x, points[2].y, true, false);
	} else {
		for (int i = 1; i < count - 2; i += 2)
			AddPoint(points[i].x, points[i].y, true, false);
		AddPoint(points[count - 1].x, points[count - 1].y, true, false);
	}
}

void
TextShapeBuilder::CloseContour()
{
	if (fContourStart < 0 || fMesh->GetNumPoints() == 0) {
		fContourStart = -1;
		return;
	}
	LineTo(fContourFirst.x, fContourFirst.y);
	int copy = fMesh->GetNumPoints() - 1;
	fMesh->WeldPoints(copy, fContourStart, fFrame);
	MakeCorner(fMesh, fMesh->GetNumPoints() - 1, fFrame);
	fContourStart = -1;
}
