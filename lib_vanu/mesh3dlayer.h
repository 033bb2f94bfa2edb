// lib_vanu/mesh3dlayer.h: Mesh3DLayer, the 3D layer: a three-dimensional
// polygon model (M_Mesh3D) kept in the document or read from an external OBJ
// file. The renderer's drawing code projects and draws the model through the
// depth-buffered polygon renderer with the layer's edge offset and z reset.
#pragma once

#include <cstdint>

#include "core/qe_path.h"
#include "lib_vanu/m_mesh3d.h"
#include "lib_vanu/vanulayer.h"

class Mesh3DLayer : public VanuLayer {
public:
	// Every vertex bound flexibly inside a bone layer (-3); no construction curves.
	Mesh3DLayer();
	~Mesh3DLayer() override;	// frees the vertex cache

	int LayerType() const override { return LT_3D; }
	// With an external model, the geometry is read anew from the file once the
	// block is read; a file that is gone leaves it empty.
	bool Read(QE_Stream& stream) override;
	void SetCurFrame(int frame) override;	// then the layer script
	// Through the installed layer renderer; nothing without one.
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountRenderItems() override { return 1; }
	void RenderItem(VanuDoc* doc, QE_Graphics* g, QE_BitmapInfo* target,
		QE_BitmapInfo* aux, int item, RenderSettings* settings) override;

	// Stores the path; a path that is not empty has the OBJ file read into the
	// mesh (its geometry is replaced only when the file opens). A model that
	// holds a NUL byte leaves the mesh empty, is reported with its line, and
	// gives that line to error (when not null); error is emptied otherwise.
	void SetSourceMesh(const char* path, QE_String* error = nullptr);
	const char* SourceMesh() const { return fModelPath.CStr(); }
	M_Mesh3D& Mesh() { return fMesh3D; }
	void SetEdgeOffset(float offset) { fEdgeOffset = offset; }
	float EdgeOffset() const { return fEdgeOffset; }
	void SetResetZ(bool on) { fResetZ = on; }
	bool ResetZ() const { return fResetZ; }

	// For the drawing code: room for the projected (x, y, z, w) of at least
	// count points, kept between frames and never shrunk; still owned by the
	// layer. Null for a negative count or without memory.
	float* VertexCache(int count);
	// Loads the texture of every material that has a path and no pixels yet
	// (32 bits); a texture that cannot be read stays empty.
	void LoadTextures();

	QE_Path fModelPath;				// empty: the model lives in the document
	M_Mesh3D fMesh3D;
	float fEdgeOffset = 0.05f;		// depth offset of edges drawn over the faces
	bool fResetZ = false;			// the depth buffer is cleared before drawing
	int32_t fVertexCount = 0;		// records in fVertices
	float* fVertices = nullptr;		// owned; four floats per point

protected:
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;
};
