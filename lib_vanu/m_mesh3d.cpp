/*
 * Keeps a 3D mesh as four lists of owned heap items: points, texture points, materials and faces.
 * A face refers to the other three by index, so removing an item from one of those lists renumbers
 * every face, with -1 standing for a target that is gone. The mesh is saved as a bracketed text
 * block of keywords and counted items. Reading first empties the lists, then appends items as
 * their keywords come, and last brings the face indices back into range. Changes to the order of a
 * face's fields must be made in the writer and the reader together.
 */
#include "lib_vanu/m_mesh3d.h"

#include <cmath>
#include <memory>
#include <new>

#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_writer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

static const char* const kSourceFile = "m_mesh3d";

// Steps of the block reader that the read-error message names.
enum {
	// The step of an item, such as kStepPoint, is reported both when its memory cannot be had and
	// when its values cannot be read.
	kStepWord = 158,
	kStepDefaultColor = 170,
	kStepEdgeColor = 171,
	kStepClockwise = 172,
	kStepPointCount = 176,
	kStepPoint = 180,
	kStepTexturePointCount = 188,
	kStepTexturePoint = 192,
	kStepMaterialCount = 200,
	kStepMaterial = 206,
	kStepFaceCount = 213,
	kStepFace = 219
};

// The shortest text of one item in a block, for the count checks.
static const int kMinPointBytes = 6;
static const int kMinTexturePointBytes = 4;
static const int kMinMaterialBytes = 14;
// A face line holds ten integers: ten single digits, nine spaces and a newline make 20.
static const int kMinFaceBytes = 20;

M_Face3D::~M_Face3D()
{
	ScriptObjectDestroyed(this);
}

// A k outside 0 to 3 gives -1, the same value as a corner that lost its point, so the result alone
// does not tell the two apart.
int32_t
M_Face3D::Corner(int k) const
{
	switch (k) {
		case 0: return p1;
		case 1: return p2;
		case 2: return p3;
		case 3: return p4;
		default: return -1;
	}
}

void
M_Face3D::SetCorner(int k, int32_t index)
{
	switch (k) {
		case 0: p1 = index; break;
		case 1: p2 = index; break;
		case 2: p3 = index; break;
		case 3: p4 = index; break;
		default: break;
	}
}

// Besides an index this can give -1 for no texture point, or the -2 that CheckReadFaces lets
// through.
int32_t
M_Face3D::TextureCorner(int k) const
{
	switch (k) {
		case 0: return t1;
		case 1: return t2;
		case 2: return t3;
		case 3: return t4;
		default: return -1;
	}
}

void
M_Face3D::SetTextureCorner(int k, int32_t index)
{
	switch (k) {
		case 0: t1 = index; break;
		case 1: t2 = index; break;
		case 2: t3 = index; break;
		case 3: t4 = index; break;
		default: break;
	}
}

// The list takes the item; when it cannot grow, the item is deleted.
template <typename T>
static void
AddOwned(QE_PtrArray& list, T* item)
{
	if (item == nullptr)
		return;
	// Success shows as a changed count: with 5 items in the list, a result of 5 means the item was
	// not taken. The adders built on this return nothing, so their caller must compare counts to
	// learn whether its item still exists.
	int before = list.Count();
	if (list.Add(item) == before)
		delete item;
}

M_Mesh3D::M_Mesh3D()
{
	// The colours are copied from the default shape when there is one, otherwise from the
	// preferences; later changes to either do not reach this mesh.
	if (gDefaultShape != nullptr) {
		fDefaultColor = gDefaultShape->fMyStyle.fFillCol.value;
		fEdgeColor = gDefaultShape->fMyStyle.fLineCol.value;
	} else {
		fDefaultColor = VanuPreferences().fColFill;
		fEdgeColor = VanuPreferences().fColLine;
	}
	// Whatever alpha the source colour had, a new mesh starts with fully opaque colours.
	fDefaultColor.a = 255;
	fEdgeColor.a = 255;
}

M_Material3D::~M_Material3D()
{
	ScriptObjectDestroyed(this);
	ScriptObjectDestroyed(&color);	// a script may hold the colour as a handle of its own
}

M_Mesh3D::~M_Mesh3D()
{
	// Reported while the lists are still filled; Empty then deletes the materials and faces, whose
	// destructors report their own end.
	ScriptObjectDestroyed(this);
	Empty();
}

// The lists hold untyped pointers, so each item is deleted through its real type before Clear
// drops the pointers. The two colours and fClockwise stay as they are.
void
M_Mesh3D::Empty()
{
	for (int i = 0; i < fPoints.Count(); i++)
		delete static_cast<QE_Vector3*>(fPoints.GetItem(i));
	fPoints.Clear();
	for (int i = 0; i < fTexturePoints.Count(); i++)
		delete static_cast<QE_Vector2*>(fTexturePoints.GetItem(i));
	fTexturePoints.Clear();
	for (int i = 0; i < fMaterials.Count(); i++)
		delete static_cast<M_Material3D*>(fMaterials.GetItem(i));
	fMaterials.Clear();
	for (int i = 0; i < fFaces.Count(); i++)
		delete static_cast<M_Face3D*>(fFaces.GetItem(i));
	fFaces.Clear();
}

// Returns a copy, so changing the result does not move the point; SetPoint does that. A bad index
// is reported and gives a default vector.
QE_Vector3
M_Mesh3D::Point(int i) const
{
	if (i < 0 || i >= fPoints.Count()) {
		ReportScriptError("M_Mesh3D::Point - out of range");
		return QE_Vector3();
	}
	return *static_cast<QE_Vector3*>(fPoints.GetItem(i));
}

void
M_Mesh3D::AddPoint(const QE_Vector3& point)
{
	AddOwned(fPoints, new (std::nothrow) QE_Vector3(point));
}

void
M_Mesh3D::SetPoint(int i, const QE_Vector3& point)
{
	if (i < 0 || i >= fPoints.Count()) {
		ReportScriptError("M_Mesh3D::SetPoint - out of range");
		return;
	}
	*static_cast<QE_Vector3*>(fPoints.GetItem(i)) = point;
}

// A corner equal to the removed index loses its target; those above it follow
// their item down one place.
static int32_t
IndexAfterRemove(int32_t index, int removed)
{
	// With 2 removed, the indices 0, 2, 3 and 5 become 0, -1, 2 and 4. The negative marks -1 and
	// -2 pass unchanged, since the removed index is never below 0.
	if (index == removed)
		return -1;
	return index > removed ? index - 1 : index;
}

// Faces that used the point are kept with that corner at -1, so code that walks the corners must
// expect it. An index out of range is ignored without a report.
void
M_Mesh3D::RemovePoint(int i)
{
	if (i < 0 || i >= fPoints.Count())
		return;
	delete static_cast<QE_Vector3*>(fPoints.RemoveAt(i));
	for (int f = 0; f < fFaces.Count(); f++) {
		M_Face3D* face = Face(f);
		for (int k = 0; k < 4; k++)
			face->SetCorner(k, IndexAfterRemove(face->Corner(k), i));
	}
}

// Unlike Point, a bad index gives a default vector with no report.
QE_Vector2
M_Mesh3D::TexturePoint(int i) const
{
	if (i < 0 || i >= fTexturePoints.Count())
		return QE_Vector2();
	return *static_cast<QE_Vector2*>(fTexturePoints.GetItem(i));
}

void
M_Mesh3D::AddTexturePoint(const QE_Vector2& point)
{
	AddOwned(fTexturePoints, new (std::nothrow) QE_Vector2(point));
}

// Only the texture corners are renumbered; the faces and their point corners stay.
void
M_Mesh3D::RemoveTexturePoint(int i)
{
	if (i < 0 || i >= fTexturePoints.Count())
		return;
	delete static_cast<QE_Vector2*>(fTexturePoints.RemoveAt(i));
	for (int f = 0; f < fFaces.Count(); f++) {
		M_Face3D* face = Face(f);
		for (int k = 0; k < 4; k++)
			face->SetTextureCorner(k, IndexAfterRemove(face->TextureCorner(k), i));
	}
}

M_Material3D*
M_Mesh3D::Material(int i) const
{
	if (i < 0 || i >= fMaterials.Count()) {
		ReportScriptError("M_Mesh3D::Material - out of range");
		return nullptr;
	}
	return static_cast<M_Material3D*>(fMaterials.GetItem(i));
}

// Takes ownership but leaves fCurMaterial alone, so new faces do not use this material on their
// own account.
void
M_Mesh3D::AddMaterial(M_Material3D* material)
{
	AddOwned(fMaterials, material);
}

// The new material starts with the mesh's default colour and becomes the one AddFace gives to new
// faces. The mesh owns it; the caller only borrows the pointer. Null means that nothing was added
// and the current material is unchanged.
M_Material3D*
M_Mesh3D::CreateNewMaterial()
{
	std::unique_ptr<M_Material3D> material(new (std::nothrow) M_Material3D);
	if (material == nullptr)
		return nullptr;
	material->color = fDefaultColor;
	int before = fMaterials.Count();
	// Until the list has taken the pointer, the unique_ptr still owns the material and deletes it
	// on this return.
	if (fMaterials.Add(material.get()) == before)
		return nullptr;
	// The count before the addition is the index of the item just added.
	fCurMaterial = before;
	return material.release();
}

// Faces that used the material are kept with matID -1. If it was also the current one, faces added
// later get -1 until another becomes current.
void
M_Mesh3D::RemoveMaterial(int i)
{
	if (i < 0 || i >= fMaterials.Count())
		return;
	delete static_cast<M_Material3D*>(fMaterials.RemoveAt(i));
	for (int f = 0; f < fFaces.Count(); f++) {
		M_Face3D* face = Face(f);
		face->matID = IndexAfterRemove(face->matID, i);
	}
	// New faces must not point past the list either.
	fCurMaterial = IndexAfterRemove(fCurMaterial, i);
}

// The loops in this file stay below the face count and so use the result without a null check.
M_Face3D*
M_Mesh3D::Face(int i) const
{
	if (i < 0 || i >= fFaces.Count()) {
		ReportScriptError("M_Mesh3D::Face - out of range");
		return nullptr;
	}
	return static_cast<M_Face3D*>(fFaces.GetItem(i));
}

// Takes ownership and stores the indices as given; clamping is done only on the AddFace path.
void
M_Mesh3D::AppendFace(M_Face3D* face)
{
	if (face != nullptr)
		face->fMesh = this;
	AddOwned(fFaces, face);
}

void
M_Mesh3D::AddFace(int i1, int i2, int i3)
{
	const int corners[3] = {i1, i2, i3};
	AddClampedFace(corners, 3);
}

void
M_Mesh3D::AddFace(int i1, int i2, int i3, int i4)
{
	const int corners[4] = {i1, i2, i3, i4};
	AddClampedFace(corners, 4);
}

// Corners outside the point list move to its nearest end: with 4 points, the corners -1, 2 and 9
// become 0, 2 and 3. The face takes the current material.
void
M_Mesh3D::AddClampedFace(const int* corners, int count)
{
	int points = fPoints.Count();
	// With no points there is no valid index to clamp to: points - 1 would be -1.
	if (points == 0)
		return;
	M_Face3D* face = new (std::nothrow) M_Face3D;
	if (face == nullptr)
		return;
	face->numP = count;
	for (int k = 0; k < count; k++) {
		int i = corners[k];
		face->SetCorner(k, i < 0 ? 0 : (i >= points ? points - 1 : i));
	}
	face->matID = fCurMaterial;
	AppendFace(face);
}

void
M_Mesh3D::RemoveFace(int i)
{
	if (i < 0 || i >= fFaces.Count())
		return;
	delete static_cast<M_Face3D*>(fFaces.RemoveAt(i));
}

// Moves the centre of the bounding box to the origin and scales evenly so that its longest side
// becomes 2 * radius. For x from 2 to 6, y and z from 0 to 2 and radius 1, the centre is (4, 1, 1)
// and the factor 2 / 4 = 0.5, so x ends at -1 to 1 and y and z at -0.5 to 0.5. Box corners can lie
// farther than radius from the origin.
void
M_Mesh3D::ScaleToRadius(float radius)
{
	int count = fPoints.Count();
	if (count == 0)
		return;
	QE_Vector3 lo = Point(0);
	QE_Vector3 hi = lo;
	for (int i = 1; i < count; i++) {
		QE_Vector3 p = Point(i);
		// fmin and fmax pass over a NaN operand, so one NaN coordinate does not spoil the box for
		// the other points.
		lo.Set(std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z));
		hi.Set(std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z));
	}
	QE_Vector3 centre = (lo + hi) * 0.5f;
	float extent = std::fmax(hi.x - lo.x, std::fmax(hi.y - lo.y, hi.z - lo.z));
	// Points that all coincide have no size to fit; they are only centred.
	float factor = extent > 0.0f && std::isfinite(extent) ? 2.0f * radius / extent : 1.0f;
	for (int i = 0; i < count; i++) {
		QE_Vector3* p = static_cast<QE_Vector3*>(fPoints.GetItem(i));
		*p = (*p - centre) * factor;
	}
}

static void
WriteCount(QE_Stream& stream, const char* keyword, int count)
{
	WriteKeyword(stream, keyword);
	stream.WriteInt(count);
	stream.WriteNewline();
}

// Without geometry the block holds just the two colours and the clockwise flag. Reading such a
// block back leaves the lists empty.
void
M_Mesh3D::Write(QE_Stream& stream, bool withGeometry) const
{
	stream.WriteIndent();
	stream.WriteString("[");
	stream.WriteNewline();
	stream.Indent();
	WriteKeyword(stream, "default_color");
	stream.WriteColor(fDefaultColor);
	stream.WriteNewline();
	WriteKeyword(stream, "edge_color");
	stream.WriteColor(fEdgeColor);
	stream.WriteNewline();
	WriteKeyword(stream, "clockwise");
	stream.WriteBool(fClockwise);
	stream.WriteNewline();
	if (withGeometry) {
		WriteCount(stream, "points", fPoints.Count());
		stream.Indent();
		for (int i = 0; i < fPoints.Count(); i++) {
			stream.WriteIndent();
			stream.WriteVector3(*static_cast<QE_Vector3*>(fPoints.GetItem(i)));
			stream.WriteNewline();
		}
		stream.Unindent();
		WriteCount(stream, "texture_points", fTexturePoints.Count());
		stream.Indent();
		for (int i = 0; i < fTexturePoints.Count(); i++) {
			stream.WriteIndent();
			stream.WriteVector2(*static_cast<QE_Vector2*>(fTexturePoints.GetItem(i)));
			stream.WriteNewline();
		}
		stream.Unindent();
		WriteCount(stream, "materials", fMaterials.Count());
		stream.Indent();
		for (int i = 0; i < fMaterials.Count(); i++) {
			const M_Material3D* m = static_cast<M_Material3D*>(fMaterials.GetItem(i));
			stream.WriteIndent();
			stream.WriteQuoted(m->fName.CStr());
			stream.WriteSpace();
			stream.WriteColor(m->color);
			stream.WriteSpace();
			stream.WritePath(m->fTexturePath.CStr());
			stream.WriteNewline();
		}
		stream.Unindent();
		WriteCount(stream, "faces", fFaces.Count());
		stream.Indent();
		for (int i = 0; i < fFaces.Count(); i++) {
			const M_Face3D* f = static_cast<M_Face3D*>(fFaces.GetItem(i));
			// ReadFaces reads the fields in this same order. All ten are written for a triangle
			// too, since the reader expects ten whatever numP says.
			const int32_t fields[10] = {f->numP, f->p1, f->p2, f->p3, f->p4, f->t1, f->t2,
				f->t3, f->t4, f->matID};
			stream.WriteIndent();
			for (int k = 0; k < 10; k++) {
				if (k > 0)
					stream.WriteSpace();
				stream.WriteInt(fields[k]);
			}
			stream.WriteNewline();
		}
		stream.Unindent();
	}
	stream.Unindent();
	stream.WriteIndent();
	stream.WriteString("]");
	stream.WriteNewline();
}

// A failed read does not restore the old contents: the mesh keeps what was read up to the failure.
// Colours and the clockwise flag keep their earlier values when the block does not name them.
bool
M_Mesh3D::Read(QE_Stream& stream)
{
	Empty();
	bool ok = ReadBlock(stream);
	// Run after the whole block because faces may come before the points or materials they name,
	// and run on failure too because the faces read so far remain.
	CheckReadFaces();
	return ok;
}

bool
M_Mesh3D::ReadBlock(QE_Stream& stream)
{
	QE_String word;
	for (;;) {
		BlockWord next = NextBlockKeyword(stream, word, kSourceFile, kStepWord);
		// The closing bracket is the only successful way out of the loop; any other result that is
		// not a keyword fails the read.
		if (next != BLOCK_KEYWORD)
			return next == BLOCK_END;
		bool ok;
		if (word == "default_color") {
			ok = stream.ReadColor(fDefaultColor)
				|| FailReadStep(stream, kSourceFile, kStepDefaultColor);
		} else if (word == "edge_color") {
			ok = stream.ReadColor(fEdgeColor)
				|| FailReadStep(stream, kSourceFile, kStepEdgeColor);
		} else if (word == "clockwise") {
			ok = stream.ReadBool(fClockwise)
				|| FailReadStep(stream, kSourceFile, kStepClockwise);
		} else if (word == "points") {
			// The item readers append, so a keyword that comes twice adds to the list instead of
			// replacing it.
			ok = ReadPoints(stream);
		} else if (word == "texture_points") {
			ok = ReadTexturePoints(stream);
		} else if (word == "materials") {
			ok = ReadMaterials(stream);
		} else if (word == "faces") {
			ok = ReadFaces(stream);
		} else {
			ok = FailUnknownKeyword(stream, word.CStr());
		}
		if (!ok)
			return false;
	}
}

bool
M_Mesh3D::ReadPoints(QE_Stream& stream)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinPointBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepPointCount);
	for (int i = 0; i < count; i++) {
		std::unique_ptr<QE_Vector3> point(new (std::nothrow) QE_Vector3);
		int before = fPoints.Count();
		if (point == nullptr || fPoints.Add(point.get()) == before)
			return FailReadStep(stream, kSourceFile, kStepPoint);
		// The list already owns the point here, so it is released before its values are read. If
		// they cannot be read, the point stays in the list and Empty deletes it later.
		if (!stream.ReadVector3(*point.release()))
			return FailReadStep(stream, kSourceFile, kStepPoint);
	}
	return true;
}

bool
M_Mesh3D::ReadTexturePoints(QE_Stream& stream)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinTexturePointBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepTexturePointCount);
	for (int i = 0; i < count; i++) {
		std::unique_ptr<QE_Vector2> point(new (std::nothrow) QE_Vector2);
		int before = fTexturePoints.Count();
		if (point == nullptr || fTexturePoints.Add(point.get()) == before)
			return FailReadStep(stream, kSourceFile, kStepTexturePoint);
		if (!stream.ReadVector2(*point.release()))
			return FailReadStep(stream, kSourceFile, kStepTexturePoint);
	}
	return true;
}

bool
M_Mesh3D::ReadMaterials(QE_Stream& stream)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinMaterialBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepMaterialCount);
	for (int i = 0; i < count; i++) {
		std::unique_ptr<M_Material3D> material(new (std::nothrow) M_Material3D);
		int before = fMaterials.Count();
		if (material == nullptr || fMaterials.Add(material.get()) == before)
			return FailReadStep(stream, kSourceFile, kStepMaterial);
		M_Material3D* m = material.release();
		if (!stream.ReadQuoted(m->fName) || !stream.ReadColor(m->color)
				|| !stream.ReadPath(m->fTexturePath))
			return FailReadStep(stream, kSourceFile, kStepMaterial);
	}
	return true;
}

bool
M_Mesh3D::ReadFaces(QE_Stream& stream)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinFaceBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepFaceCount);
	for (int i = 0; i < count; i++) {
		std::unique_ptr<M_Face3D> face(new (std::nothrow) M_Face3D);
		int before = fFaces.Count();
		if (face == nullptr || fFaces.Add(face.get()) == before)
			return FailReadStep(stream, kSourceFile, kStepFace);
		M_Face3D* f = face.release();
		// Set by hand because the face goes into the list without AppendFace, which would not say
		// whether it was added.
		f->fMesh = this;
		int32_t* fields[10] = {&f->numP, &f->p1, &f->p2, &f->p3, &f->p4, &f->t1, &f->t2,
			&f->t3, &f->t4, &f->matID};
		for (int32_t* field : fields) {
			if (!stream.ReadInt(*field))
				return FailReadStep(stream, kSourceFile, kStepFace);
		}
	}
	return true;
}

// A block from a file may name anything: faces of another corner count are
// dropped, and corners, texture corners and materials outside their lists are
// brought back to the values the editing operations themselves leave (-1, or
// the last material), so the renderer never indexes past a list.
void
M_Mesh3D::CheckReadFaces()
{
	int points = fPoints.Count();
	int texturePoints = fTexturePoints.Count();
	int materials = fMaterials.Count();
	// Goes from the end because RemoveFace moves the later faces down; the ones still to be
	// checked keep their index.
	for (int i = fFaces.Count() - 1; i >= 0; i--) {
		M_Face3D* face = static_cast<M_Face3D*>(fFaces.GetItem(i));
		if (face->numP != 3 && face->numP != 4) {
			RemoveFace(i);
			continue;
		}
		// The corners past numP are never used; they are kept as read.
		for (int k = 0; k < face->numP; k++) {
			// With 4 points, 0 to 3 and -1 are kept, while 4 or -2 becomes -1.
			int32_t p = face->Corner(k);
			if (p < -1 || p >= points)
				face->SetCorner(k, -1);
			int32_t t = face->TextureCorner(k);
			// -2 marks a corner an OBJ line gave no texture number.
			if (t < -2 || t >= texturePoints)
				face->SetTextureCorner(k, -1);
		}
		// With 3 materials, a matID of 5 becomes 2. With none, 0 becomes -1, which the next test
		// leaves alone; that test catches values such as -7.
		if (face->matID >= materials)
			face->matID = materials - 1;
		if (face->matID < -1)
			face->matID = -1;
	}
}
