// core/qe_depthrasterizer.h: QE_DepthRasterizer, the polygon rasterizer with a
// per-pixel depth buffer for 3-D models. Polygons arrive in clip space (x, y, z
// and w as a projection matrix leaves them), are cut against the eye plane and
// the top and bottom planes, divided by w and drawn depth-tested; textures may be
// mapped perspective-correct, and back faces may be drawn as outlines.
#pragma once

#include <cstdint>

#include "core/qe_color.h"
#include "core/qe_matrix.h"
#include "core/qe_polygonrasterizer.h"

struct QE_Palette;

// A cleared depth: a greater depth is nearer. The integer value is -32760 in
// 16.16, the smallest depth an edge can carry.
const int32_t kClearedIntDepth = int32_t(0x80080000u);
const float kClearedFloatDepth = -1000000.0f;

class QE_DepthRasterizer : public QE_PolygonRasterizer {
public:
	QE_DepthRasterizer();
	~QE_DepthRasterizer() override;	// frees the depth buffer

	// Sets the target and keeps the depth buffer when it already has the target's
	// size and the asked kind (integer 16.16 depths, or floats); otherwise a new
	// buffer is made and cleared. palette null means the default palette. Without
	// memory for the buffer nothing is drawn until a later call succeeds.
	void SetTarget(const QE_BitmapInfo& target, bool integerDepth, const QE_Palette* palette);
	// Fills the existing buffer with the cleared depth.
	void ClearDepth();
	bool HasDepthBuffer() const { return fIntDepth != nullptr || fFloatDepth != nullptr; }
	bool IsIntegerDepth() const { return fIntDepth != nullptr; }

	// The colour of front faces (and of every face outside outline mode).
	void SetColor(int r, int g, int b) override;
	// Switches outline mode on for every later polygon: faces turned away from
	// the viewer (by the clockwise flag) are drawn flat in edgeColor, pushed back
	// by edgeThickness along the object's z, or dropped when the thickness is
	// below 0.000001. matrix takes object space to the clip space of the
	// polygons; its inverse takes them back.
	void SetObjectState(bool clockwise, const QE_Matrix& matrix, rgb_color edgeColor,
		float edgeThickness);
	bool IsOutline() const { return fOutline; }

	// At most 4 vertices in clip space, so that clipping stays within the 8 vertex
	// slots; more are not read. The polygon is overwritten.
	void DrawPolygon(QE_RasterPolygon* polygon) override;
	// Cuts the polygon in place against w - z >= 0, w + z >= 0, w - y >= 0 and
	// w + y >= 0 (x is left to the spans). A polygon left with a vertex whose
	// |w| is below 1e-6 lies in a plane through the eye and is clipped away:
	// its count becomes 0.
	static void ClipRasterPolygon(QE_RasterPolygon* polygon);

	// The depth-tested rows: DrawSpan for the integer buffer, DrawSpanAlpha (flat
	// kind only) for the float buffer; kind 2 goes through DrawGouraudSpan.
	void DrawSpan(int row, const QE_RasterEdge& left, const QE_RasterEdge& right,
		int kind) override;
	void DrawSpanAlpha(int row, const QE_RasterEdgeF& left, const QE_RasterEdgeF& right,
		int kind) override;
	void DrawGouraudSpan(int row, const QE_RasterEdge& left, const QE_RasterEdge& right);

protected:
	int32_t fDepthWidth = 0;
	int32_t fDepthHeight = 0;
	int32_t* fIntDepth = nullptr;	// fDepthHeight rows of fDepthWidth 16.16 depths; owned
	float* fFloatDepth = nullptr;	// the same as floats; owned. At most one of them exists.
	bool fOutline = false;			// switched on by SetObjectState, never off
	bool fClockwise = false;		// front faces wind clockwise on screen
	QE_Matrix fMatrix;
	QE_Matrix fInverseMatrix;
	rgb_color fFrontColor{0, 0, 0, 255};
	rgb_color fEdgeColor{0, 0, 0, 255};
	float fEdgeThickness = 0.0f;

private:
	void FreeDepth();
	// Outline mode: picks the colour and kind of the face, moves back faces;
	// false when the face is not drawn.
	bool PrepareOutline(QE_RasterPolygon* polygon);
	// Writes the pixel by the kind; false when the kind leaves it (and its depth).
	bool WriteDepthPixel(uint8_t* pixel, const int32_t* values, int kind) const;
	void DepthTestedRow(int row, const QE_RasterEdge& left, const QE_RasterEdge& right,
		unsigned stepped, int kind);
	uint32_t FlatPixel() const;
	bool CanDrawSpanKind(int kind) const;
};
