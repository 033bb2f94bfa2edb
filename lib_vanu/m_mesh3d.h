// lib_vanu/m_mesh3d.h: M_Mesh3D, the model of a 3D layer: points in space,
// texture points, materials and faces of three or four corners, with a default
// colour, an edge colour and a winding flag. It is filled from a Wavefront OBJ
// file and its MTL library, or kept in the document as a text block. M_Face3D
// and M_Material3D are its plain records.
#pragma once

#include <cstdint>

#include "core/qe_color.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_ptrarray.h"
#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"
#include "core/regularfile.h"

class M_Mesh3D;
class QE_Stream;

// One face. Corners index the mesh's points and texture points; the fields
// past numP are unused.
struct M_Face3D {
	int32_t numP = 0;	// 3 or 4
	int32_t p1 = -1;
	int32_t p2 = -1;
	int32_t p3 = -1;
	int32_t p4 = -1;
	int32_t t1 = -1;
	int32_t t2 = -1;
	int32_t t3 = -1;
	int32_t t4 = -1;
	int32_t matID = -1;	// -1: no material
	M_Mesh3D* fMesh = nullptr;	// the mesh that holds the face; not owned

	~M_Face3D();
	int32_t Corner(int k) const;			// p1..p4 for k 0..3, else -1
	void SetCorner(int k, int32_t index);	// k 0..3
	int32_t TextureCorner(int k) const;		// t1..t4 for k 0..3, else -1
	void SetTextureCorner(int k, int32_t index);
};

class M_Material3D {
public:
	M_Material3D() = default;
	M_Material3D(const M_Material3D&) = delete;
	M_Material3D& operator=(const M_Material3D&) = delete;
	~M_Material3D();

	QE_String fName;
	rgb_color color{255, 255, 255, 255};
	QE_Path fTexturePath;
	QE_PixelBuffer fTexture;	// loaded from fTexturePath by the drawing code
	FailedFile fTextureFailure;	// fTexturePath when it did not load
};

class M_Mesh3D {
public:
	// The colours of the default shape for new shapes when there is one, else
	// the fill and line preferences; both opaque.
	M_Mesh3D();
	M_Mesh3D(const M_Mesh3D&) = delete;
	M_Mesh3D& operator=(const M_Mesh3D&) = delete;
	~M_Mesh3D();	// Empty

	void Empty();	// every point, texture point, material and face

	void SetDefaultColor(const rgb_color& color) { fDefaultColor = color; }
	rgb_color DefaultColor() const { return fDefaultColor; }
	void SetEdgeColor(const rgb_color& color) { fEdgeColor = color; }
	rgb_color EdgeColor() const { return fEdgeColor; }
	void SetClockwise(bool on) { fClockwise = on; }
	bool Clockwise() const { return fClockwise; }

	int CountPoints() const { return fPoints.Count(); }
	QE_Vector3 Point(int i) const;	// (0, 0, 0) with a report when out of range
	void AddPoint(const QE_Vector3& point);
	void SetPoint(int i, const QE_Vector3& point);
	// Corners equal to i become -1, higher ones move down; numP is kept.
	void RemovePoint(int i);

	int CountTexturePoints() const { return fTexturePoints.Count(); }
	QE_Vector2 TexturePoint(int i) const;	// (0, 0) without a report when out of range
	void AddTexturePoint(const QE_Vector2& point);
	void RemoveTexturePoint(int i);

	int CountMaterials() const { return fMaterials.Count(); }
	M_Material3D* Material(int i) const;	// still owned; null with a report
	void AddMaterial(M_Material3D* material);	// takes ownership
	// A new material of the default colour, made the one AddFace gives; still owned.
	M_Material3D* CreateNewMaterial();
	void RemoveMaterial(int i);

	int CountFaces() const { return fFaces.Count(); }
	M_Face3D* Face(int i) const;	// still owned; null with a report
	void AppendFace(M_Face3D* face);	// takes ownership
	// Corners clamped to the points; nothing without points.
	void AddFace(int i1, int i2, int i3);
	void AddFace(int i1, int i2, int i3, int i4);
	void RemoveFace(int i);

	// Centres the points on the origin and scales them so that the largest
	// side of their box measures twice the radius.
	void ScaleToRadius(float radius);

	// Replace the geometry by the file's; false, with the mesh unchanged, when
	// the file is not a regular file that opens. Colours and winding stay. A
	// file that holds a NUL byte leaves the mesh empty and is false, with
	// "Line N holds a NUL byte." in error (when not null); error is emptied
	// otherwise. A library that holds one is reported and gives no material.
	bool ImportOBJ(const char* path, QE_String* error = nullptr);
	// Appends the library's materials; false when it cannot be opened, and
	// (with the same error as ImportOBJ, and no material) when it holds a NUL.
	bool ImportMTL(const char* path, QE_String* error = nullptr);

	// The block between "[" and "]"; Read empties the mesh first and is false
	// with the first error left in the stream.
	bool Read(QE_Stream& stream);
	void Write(QE_Stream& stream, bool withGeometry) const;

	rgb_color fDefaultColor;
	rgb_color fEdgeColor;
	int32_t fCurMaterial = -1;	// the material AddFace gives; -1 none
	bool fClockwise = false;	// face winding for the renderer
	QE_PtrArray fPoints;		// QE_Vector3*, owned
	QE_PtrArray fTexturePoints;	// QE_Vector2*, owned
	QE_PtrArray fMaterials;		// M_Material3D*, owned
	QE_PtrArray fFaces;			// M_Face3D*, owned

private:
	bool ReadBlock(QE_Stream& stream);
	bool ReadPoints(QE_Stream& stream);
	bool ReadTexturePoints(QE_Stream& stream);
	bool ReadMaterials(QE_Stream& stream);
	bool ReadFaces(QE_Stream& stream);
	void CheckReadFaces();
	void AddClampedFace(const int* corners, int count);
	void ParseFaceLine(const char* text, int material);
	void StoreFace(M_Face3D& face, int material);
};
