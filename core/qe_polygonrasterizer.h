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
	RK_TEXTURE_BILINEAR,
	RK_TEXTURE_ALPHA_TESTED,	// bilinear, written only above alpha 128
	RK_TEXTURE_PERSPECTIVE,		// u and v divided by the interpolated 1/w
	RK_TEXTURE_PERSPECTIVE_BILINEAR
};

const int kMaxRasterVertices = 8;

struct QE_RasterPolygon {
	QE_RasterPolygon();

	uint8_t fKind;
	int32_t fCount;		// 1..8 (more are read as 8); under 3 draws at most degenerate rows
	float fVertices[kMaxRasterVertices][RV_COUNT];
};

// One active edge: x, shade, u, v, z, w, r, g, b, a (no y), each with its step
// per row, in 16.16.
enum { RE_X = 0, RE_SHADE, RE_U, RE_V, RE_Z, RE_W, RE_R, RE_G, RE_B, RE_A };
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

// A fixed-point row between two edges, clipped to the target: the values at the
// current column and their steps per pixel. The first column takes the left
// edge's values and the last the right edge's exactly.
struct QE_FixedSpan {
	int fFirst = 0;			// the span's own columns
	int fLast = 0;
	int fColumn = 0;		// the current and the last column inside the target
	int fEnd = 0;
	int32_t fValue[kEdgeValues] = {};
	int32_t fStep[kEdgeValues] = {};
	const int32_t* fRight = nullptr;	// the right edge's values; not owned

	const int32_t* Values() const { return fColumn == fLast && fLast > fFirst ? fRight : fValue; }
	// Past the end the values are left: a step beyond the right edge could
	// overflow.
	void Advance()
	{
		if (++fColumn > fEnd)
			return;
		for (int i = 0; i < kEdgeValues; i++)
			fValue[i] += fStep[i];
	}
};

// A floating-point row: its columns run from the first integer past the left x
// to the last at or before the right x; values start at the first column and
// step so that the last column gets the right edge's value at that column.
struct QE_FloatSpan {
	int fFirst = 0;
	int fLast = 0;
	int fColumn = 0;
	int fEnd = 0;
	float fValue[kEdgeValues] = {};
	float fStep[kEdgeValues] = {};

	void Advance()
	{
		fColumn++;
		for (int i = 0; i < kEdgeValues; i++)
			fValue[i] += fStep[i];
	}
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
	// False after SetTexture with a texture when its row table could not be
	// allocated, as without one.
	bool HasTexture() const { return fTexture.fData != nullptr; }
	void SetTextureWrap(bool wrap) { fWrap = wrap; }
	bool IsTextureWrap() const { return fWrap; }
	// The bilinear texel of a 32-bit texture at 16.16 (u, v); channels are
	// interpolated straight, and all zero when the four texels are transparent.
	rgb_color SampleTexel(int32_t u, int32_t v) const;

protected:
	// Sets up a row of the fixed-point path: false when it covers no column of
	// a target of width columns. Only the values of edge slots in stepped (bit
	// 1 << slot) advance across it.
	static bool BeginFixedSpan(const QE_RasterEdge& left, const QE_RasterEdge& right,
		int width, unsigned stepped, QE_FixedSpan* span);
	// The same for the floating-point path.
	static bool BeginFloatSpan(const QE_RasterEdgeF& left, const QE_RasterEdgeF& right,
		int width, unsigned stepped, QE_FloatSpan* span);
	// The texel at 16.16 (u, v), or null without a texture: wrapped into the
	// texture with wrapping on, else held to its edge texels.
	const uint8_t* TexelAddress(int32_t u, int32_t v) const;
	const uint8_t* TexelAt(int x, int y) const;		// held inside; a texture is set
	// Shade table entry of palette index and level for a target of bytes per pixel.
	static uint32_t ShadedPixel(int bytes, int index, int level);
	// Gouraud colour of r, g, b levels for a target of bytes per pixel.
	uint32_t GouraudPixel(int bytes, int r, int g, int b) const;
	uint8_t IndexOf555(int value555) const;
	static int Level(int32_t fixed);	// the integer part of a 16.16 level, held to 0..255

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
	// values are indexed like QE_RasterEdge::fValue.
	void WritePixel4(uint8_t* pixel, const int32_t* values, int kind) const;
	void WritePixel2(uint8_t* pixel, const int32_t* values, int kind) const;
	void WritePixel1(uint8_t* pixel, const int32_t* values, int kind) const;
};
