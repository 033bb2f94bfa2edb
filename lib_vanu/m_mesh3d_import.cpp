// lib_vanu/m_mesh3d_import.cpp: reading Wavefront OBJ models and their MTL
// material libraries into an M_Mesh3D.
#include "lib_vanu/m_mesh3d.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/qe_clocalescope.h"
#include "core/qe_round.h"
#include "core/qe_stream.h"
#include "core/regularfile.h"
#include "lib_vanu/filereport.h"
#include "lib_vanu/vanu_seams.h"

// Lines longer than this are skipped whole rather than held in memory; no
// real model comes near it, but a file without line ends might.
static const size_t kMaxLineLength = 1 << 20;

// A corner whose OBJ number does not name an item.
static const int32_t kNoIndex = -1;
// A texture corner that the face line gave no number.
static const int32_t kUnsetIndex = -2;

namespace {

// An open model file, closed when it goes.
class ModelFile {
public:
	// Passes over the byte-order mark that some Windows tools begin a model
	// or library with, which would hide the first line's keyword.
	explicit ModelFile(const char* path)
		: fFile(IsRegularFile(path) ? std::fopen(path, "rb") : nullptr)
	{
		char start[4] = {};
		if (fFile != nullptr && (std::fread(start, 1, 3, fFile) != 3
				|| !QE_Stream::StartsWithByteOrderMark(start)))
			std::rewind(fFile);
	}
	~ModelFile()
	{
		if (fFile != nullptr)
			std::fclose(fFile);
	}
	ModelFile(const ModelFile&) = delete;
	ModelFile& operator=(const ModelFile&) = delete;

	bool IsOpen() const { return fFile != nullptr; }
	bool ReadLine(std::string& line);
	// "Line N holds a NUL byte." once ReadLine met one; empty until then.
	const QE_String& Damage() const { return fDamage; }

private:
	FILE* fFile;	// owned
	int32_t fLineFeeds = 0;	// read so far
	QE_String fDamage;
};

// One corner of a face line, its numbers already turned into list indices.
struct ObjCorner {
	int32_t fPoint;
	int32_t fTexture;
};

}	// namespace

// The next line without its line end, of any length; false at the end of the
// file with nothing read, so a last line without a line end still counts. A
// line over the length limit comes back empty. A NUL byte, which no line of a
// model may hold (a write cut short or zero-filled leaves them), ends the
// reading with the line noted as the damage.
bool
ModelFile::ReadLine(std::string& line)
{
	line.clear();
	bool tooLong = false;
	int c = std::getc(fFile);
	if (c == EOF)
		return false;
	while (c != EOF && c != '\n' && c != '\r') {
		if (c == '\0') {
			fDamage = QE_Stream::NulByteError(fLineFeeds + 1);
			return false;
		}
		if (line.size() < kMaxLineLength)
			line.push_back(char(c));
		else
			tooLong = true;
		c = std::getc(fFile);
	}
	if (c == '\n')
		fLineFeeds++;
	if (tooLong)
		line.clear();
	return true;
}

static bool
IsBlank(char c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// TABs (when asked) become blanks and the white space around the text goes.
// The keyword is the text before the first blank, the rest what follows it
// without its leading blanks.
static void
SplitLine(std::string& line, bool tabsToBlanks, std::string& keyword, std::string& rest)
{
	if (tabsToBlanks) {
		for (char& c : line) {
			if (c == '\t')
				c = ' ';
		}
	}
	size_t start = 0;
	while (start < line.size() && IsBlank(line[start]))
		start++;
	size_t end = line.size();
	while (end > start && IsBlank(line[end - 1]))
		end--;
	line = line.substr(start, end - start);
	size_t blank = line.find(' ');
	keyword = line.substr(0, blank);
	rest.clear();
	if (blank != std::string::npos) {
		size_t from = blank;
		while (from < line.size() && line[from] == ' ')
			from++;
		rest = line.substr(from);
	}
}

static bool
AllFinite(const float* values, int count)
{
	for (int i = 0; i < count; i++) {
		if (!std::isfinite(values[i]))
			return false;
	}
	return true;
}

// An OBJ number: 1 is the first item, -1 the last one defined so far. Zero, a
// number past the items and one beyond the int range name nothing.
static int32_t
ResolveObjNumber(long number, int count)
{
	long index = number > 0 ? number - 1 : long(count) + number;
	if (number == 0 || index < 0 || index >= long(count))
		return kNoIndex;
	return int32_t(index);
}

// Reads a decimal number at the start of the text as "%ld" does.
static bool
ReadLong(const char* text, long& number)
{
	char* end = nullptr;
	errno = 0;
	number = std::strtol(text, &end, 10);
	return end != text && errno != ERANGE;
}

// Documents and libraries written on Windows use "\" between folder names.
static QE_Path
ModelName(const std::string& text)
{
	QE_Path name(text.c_str());
	name.ToSlashes();
	return name;
}

// A file a model names: beside the model first, then as written. When neither
// is a regular file, the one beside the model.
static QE_Path
FindBesideModel(const QE_Path& modelPath, const QE_Path& name)
{
	QE_Path folder = modelPath.Folder();
	QE_Path beside = folder;
	beside.AddComponent(name);
	if (folder.IsEmpty() || IsRegularFile(beside.CStr()))
		return beside;
	if (IsRegularFile(name.CStr()))
		return name;
	return beside;
}

void
M_Mesh3D::StoreFace(M_Face3D& face, int material)
{
	for (int k = 0; k < face.numP; k++) {
		if (face.Corner(k) < 0)
			return;	// a corner outside the points: the face is dropped
	}
	M_Face3D* stored = new (std::nothrow) M_Face3D(face);
	if (stored == nullptr)
		return;
	stored->matID = material;
	AppendFace(stored);
}

// Polygons of more than four corners become a fan around the first corner:
// 1 2 3 4, then 1 4 5 6, and so on, the last piece perhaps a triangle.
void
M_Mesh3D::ParseFaceLine(const char* text, int material)
{
	std::vector<ObjCorner> corners;
	auto store = [&]() {
		M_Face3D face;
		face.numP = int32_t(corners.size());
		for (int k = 0; k < 4; k++) {
			bool used = k < face.numP;
			face.SetCorner(k, used ? corners[k].fPoint : kUnsetIndex);
			face.SetTextureCorner(k, used ? corners[k].fTexture : kUnsetIndex);
		}
		StoreFace(face, material);
	};
	const char* p = text;
	for (;;) {
		while (*p == ' ')
			p++;
		if (*p == '\0')
			break;
		const char* tokenEnd = std::strchr(p, ' ');
		std::string token = tokenEnd != nullptr ? std::string(p, tokenEnd) : std::string(p);
		p = tokenEnd != nullptr ? tokenEnd : p + token.size();
		long number = 0;
		if (!ReadLong(token.c_str(), number))
			break;	// the rest of the line is ignored
		ObjCorner corner{ResolveObjNumber(number, fPoints.Count()), kUnsetIndex};
		size_t slash = token.find('/');
		long textureNumber = 0;
		if (slash != std::string::npos && ReadLong(token.c_str() + slash + 1, textureNumber))
			corner.fTexture = ResolveObjNumber(textureNumber, fTexturePoints.Count());
		corners.push_back(corner);
		if (corners.size() == 4) {
			store();
			corners.erase(corners.begin() + 1, corners.begin() + 3);
		}
	}
	if (corners.size() >= 3)
		store();
}

bool
M_Mesh3D::ImportOBJ(const char* path, QE_String* error)
{
	if (error != nullptr)
		error->Set("");
	if (path == nullptr)
		return false;
	ModelFile file(path);
	if (!file.IsOpen())
		return false;
	QE_CLocaleScope numbersInC;
	QE_Path modelPath(path);
	Empty();
	int material = -1;	// the import's own; fCurMaterial is left alone
	std::string line;
	std::string keyword;
	std::string rest;
	while (file.ReadLine(line)) {
		if (line.size() <= 1)
			continue;
		SplitLine(line, true, keyword, rest);
		if (keyword == "v") {
			float v[3];
			if (std::sscanf(line.c_str(), "%*c %f %f %f", &v[0], &v[1], &v[2]) == 3
					&& AllFinite(v, 3))
				AddPoint(QE_Vector3(v[0], v[1], v[2]));
		} else if (keyword == "vt") {
			float t[2];
			if (std::sscanf(line.c_str(), "%*s %f %f", &t[0], &t[1]) == 2 && AllFinite(t, 2))
				AddTexturePoint(QE_Vector2(t[0], 1.0f - t[1]));
		} else if (keyword == "f") {
			ParseFaceLine(rest.c_str(), material);
		} else if (keyword == "mtllib") {
			if (rest.empty())
				continue;
			QE_Path library = FindBesideModel(modelPath, ModelName(rest));
			QE_String damage;
			if (!ImportMTL(library.CStr(), &damage) && damage.IsEmpty())
				ReportUnusableFile(FILE_MODEL, library.CStr());
			if (!damage.IsEmpty())
				ReportDamagedFile((QE_String("Material file ") + library + ": " + damage).CStr());
		} else if (keyword == "usemtl") {
			for (int i = 0; i < fMaterials.Count(); i++) {
				if (static_cast<M_Material3D*>(fMaterials.GetItem(i))->fName == rest.c_str()) {
					material = i;
					break;
				}
			}
		}
	}
	if (!file.Damage().IsEmpty()) {
		Empty();	// a damaged model is taken in no part
		if (error != nullptr)
			error->Set(file.Damage());
		return false;
	}
	return true;
}

bool
M_Mesh3D::ImportMTL(const char* path, QE_String* error)
{
	if (error != nullptr)
		error->Set("");
	if (path == nullptr)
		return false;
	ModelFile file(path);
	if (!file.IsOpen())
		return false;
	int before = fMaterials.Count();
	QE_CLocaleScope numbersInC;
	QE_Path libraryPath(path);
	M_Material3D* current = nullptr;	// still owned by the mesh
	std::string line;
	std::string keyword;
	std::string rest;
	while (file.ReadLine(line)) {
		if (line.size() <= 1)
			continue;
		SplitLine(line, false, keyword, rest);
		if (keyword == "newmtl") {
			std::unique_ptr<M_Material3D> material(new (std::nothrow) M_Material3D);
			if (material == nullptr)
				continue;
			material->fName.Set(rest.c_str());
			int before = fMaterials.Count();
			if (fMaterials.Add(material.get()) != before)
				current = material.release();
		} else if (keyword == "Kd" && current != nullptr) {
			float c[3];
			if (std::sscanf(line.c_str(), "%*s %f %f %f", &c[0], &c[1], &c[2]) != 3)
				continue;
			// Out-of-range values would wrap around when packed into bytes.
			for (float& x : c)
				x = std::isfinite(x) ? std::fmin(std::fmax(x, 0.0f), 1.0f) : 0.0f;
			current->color = rgb_color{RoundToByte(c[0] * 255.0f), RoundToByte(c[1] * 255.0f),
				RoundToByte(c[2] * 255.0f), 255};
		} else if (keyword == "map_Kd" && current != nullptr) {
			if (!rest.empty())
				current->fTexturePath = FindBesideModel(libraryPath, ModelName(rest));
		}
	}
	if (!file.Damage().IsEmpty()) {
		// A damaged library gives no material, as one that does not open.
		while (fMaterials.Count() > before)
			RemoveMaterial(fMaterials.Count() - 1);
		if (error != nullptr)
			error->Set(file.Damage());
		return false;
	}
	return true;
}
