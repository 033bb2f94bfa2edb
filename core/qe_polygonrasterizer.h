// core/qe_polygonrasterizer.h: QE_PolygonRasterizer, which scan-converts convex
// polygons of up to eight vertices into 1-, 2- or 4-byte pixels, interpolating
// shade, texture coordinates, depth, colour and alpha in 16.16 fixed point.
#pragma once

#include <cstdint>

#include "core/qe_bitmapinfo.h"

struct QE_Palette;
struct rgb_color;

// Vertex value slots. Callers fill x and y in view units (x 0 at the centre,
// one unit half the target height; y 1 at the top, -1 at the bottom) and the
// rest in 0..1 (z in -1..1). A draw call converts them in place to pixels and
// levels, so a polygon must be refilled before every draw.
enum {
	RV_X = 0,
	RV_SHADE,
	RV_U,
	RV_V,
	RV_Z,
	RV_Y,
	RV_W,
	RV_R,
	RV_G,
	RV_B,
	RV_A,
	RV_COUNT
};

// Span kinds; 10..12 belong to the depth rasterizer.
enum {
	RK_FLAT = 0,
	RK_FLAT_SHADED,
	RK_GOURAUD,
	RK_GOURAUD_ALPHA,
	RK_TEXTURE_INDEX_SHADED,
	RK_TEXTURE,
	RK_TEXTURE_AVERAGE,
	RK_TEXTURE_DIFFERENCE,
	RK_TEXTURE_TRANSPARENT,
	RK_TEXTURE_BILINEAR
};

const int kMaxRasterVertices = 8;

struct QE_RasterPolygon {
	QE_RasterPolygon();

	uint8_t fKind;
	int32_t fCount;		// 1..8; under 3 draws at most degenerate rows
	float fVertices[kMaxRasterVertices][RV_COUNT];
};

// One active edge: x, shade, u, v, z, w, r, g, b, a (no y), each with its step
// per row, in 16.16.
const int kEdgeValues = 10;

struct QE_RasterEdge {
	int32_t fValue[kEdgeValues] = {};
	int32_t fStep[kEdgeValues] = {};
};

// The same values as floats, for the floating-point path.
struct QE_RasterEdgeF {
	float fValue[kEdgeValues] = {};
	float fStep[kEdgeValues] = {};
};

class QE_PolygonRasterizer {
public:
	QE_PolygonRasterizer();
	virtual ~QE_PolygonRasterizer();	// deletes the texture row table
	QE_PolygonRasterizer(const QE_PolygonRasterizer&) = delete;
	QE_PolygonRasterizer& operator=(const QE_PolygonRasterizer&) = delete;

	// palette null means the default palette; not owned, its arrays must
	// outlive the rasterizer.
	virtual void SetTarget(const QE_BitmapInfo& target, const QE_Palette* palette);
	virtual void SetColor(int r, int g, int b);
	virtual void DrawPolygon(QE_RasterPolygon* polygon);
	virtual void DrawPolygonAlpha(QE_RasterPolygon* polygon);
	virtual void DrawSpan(int row, const QE_RasterEdge& left, const QE_RasterEdge& right,
		int kind);
	// Only the bilinear composite on 32-bit targets draws here.
	virtual void DrawSpanAlpha(int row, const QE_RasterEdgeF& left,
		const QE_RasterEdgeF& right, int kind);

	// texture null removes it. The pixels are not owned and must outlive the draws.
	void SetTexture(const QE_BitmapInfo* texture);
	void SetTextureWrap(bool wrap) { fWrap = wrap; }
	bool IsTextureWrap() const { return fWrap; }
	// The bilinear texel of a 32-bit texture at 16.16 (u, v); channels are
	// interpolated straight, and all zero when the four texels are transparent.
	rgb_color SampleTexel(int32_t u, int32_t v) const;

protected:
	QE_BitmapInfo fTarget;
	QE_BitmapInfo fTexture;				// fData null: no texture
	uint8_t** fTextureRows = nullptr;	// fTexture.fHeight row addresses; owned
	int32_t fTextureRowCount = 0;
	bool fWrap = false;
	int32_t fPaletteCount = 0;
	const uint32_t* fPaletteColors = nullptr;	// not owned
	const uint8_t* fInverseTable = nullptr;		// 32768 entries or null; not owned
	int32_t fColor32 = -1;		// 0xFFRRGGBB
	int32_t fColor565 = -1;
	int32_t fColor555 = -1;
	int32_t fColorIndex = 0;
	float fHalfWidth = 0.0f;
	float fHalfHeight = 0.0f;

private:
	// false when the polygon lies wholly outside the target; top is the first
	// vertex with the smallest pixel y.
	bool ConvertVertices(QE_RasterPolygon* polygon, bool floatPath, int* top) const;
	template<typename Edge>
	void WalkEdges(QE_RasterPolygon* polygon, bool floatPath);
	const uint8_t* TexelAddress(int32_t u, int32_t v) const;
	// values are indexed like QE_RasterEdge::fValue.
	void WritePixel4(uint8_t* pixel, const int32_t* values, int kind) const;
	void WritePixel2(uint8_t* pixel, const int32_t* values, int kind) const;
	void WritePixel1(uint8_t* pixel, const int32_t* values, int kind) const;
	uint8_t IndexOf555(int value555) const;
};
