// render/xgraphics.h: XGraphics, the drawing target of documents. On top of
// the toolkit's 2-D renderer it draws textured polygons through the fill modes
// and mask planes (image layers and brush stamps), stamps brushes along cubic
// segments, keeps the z-buffered renderer of 3D layers, the projection into
// polygon space, the editor's origin marker and grid, and the SWF movie that
// layers add to when they write themselves out.
#pragma once

#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_graphics.h"
#include "core/qe_matrix.h"
#include "core/qe_ptrarray.h"
#include "core/qe_vector2.h"

class QE_DepthRasterizer;
struct QE_RasterPolygon;

class XGraphics : public QE_Graphics {
public:
	XGraphics();
	~XGraphics() override;	// frees the row table and the depth renderer, not the SWF items

	// QE_Graphics::SetBitmap, then the centre and scale of polygon space.
	// The base's error (QE_BAD_ARGUMENT for no bitmap or no pixels) keeps the
	// previous centre and scale.
	virtual int SetBuffer(const QE_BitmapInfo* bitmap);
	int SetBitmap(const QE_BitmapInfo* target) override;	// the same as SetBuffer
	// QE_Graphics::BeginDraw; an existing depth renderer is re-targeted and
	// its depth buffer cleared.
	void BeginDraw() override;

	// The layer-origin marker: a cross with arms of 0.1 world units and arrow
	// heads on the +x and +y arms, in the current colour and pen.
	void DrawOrigin(float x, float y);
	// Lines at the multiples of spacing over the square -25..25 world units.
	void DrawGrid(float spacing);

	// The texture of the next textured drawing; null removes it. The pixels
	// are not owned and must outlive the drawing. False when the texture's
	// row table cannot be allocated: there is no texture then.
	bool SetTexture(const QE_BitmapInfo* texture);
	// A convex polygon of kind RK_TEXTURE_TRANSPARENT (8: texels with the top
	// bit copied) or RK_TEXTURE_BILINEAR (9: composited on 32-bit targets),
	// textured with the current texture, by the current fill mode. Without
	// normalised its (x, y) are world points, else centred y-up coordinates in
	// half target heights. The vertices are converted in place.
	void DrawTexturedPolygon(QE_RasterPolygon* polygon, bool normalised);
	// Stamps the texture (the brush image) along the cubic segment: widths in
	// pixels, jitter in radians, spacing as a fraction of the width.
	void DrawBrushCurve(const QE_Vector2 points[4], float startWidth, float endWidth,
		bool align, float jitter, float spacing);

	// Created on first use, targeted at this target; still owned here.
	QE_DepthRasterizer* DepthRasterizer();
	// The current transform without the pixel viewport: world points to
	// centred, y-up coordinates in half target heights. With view, the zoom
	// and pan are left out as well (the view rotation stays).
	void GetProjection(QE_Matrix& out, bool withView) const;

	// The SWF output of the current frame; the movie is the SWF library's
	// handle (not owned), the items its display items (not owned either).
	void SetSWFMovie(void* movie) { fSwfMovie = movie; }
	void* SWFMovie() const { return fSwfMovie; }
	void SetSWFItemCount(int32_t count) { fSwfItemCount = count; }
	int32_t SWFItemCount() const { return fSwfItemCount; }
	QE_PtrArray* SWFDisplayItems() { return &fSwfItems; }

private:
	// One side of a polygon being scan-converted: x, shade, u, v and depth in
	// 16.16 with their steps per row. 64 bits, so that stepping far past the
	// clamped start cannot overflow.
	struct Edge {
		int64_t fValue[5] = {};
		int64_t fStep[5] = {};
	};

	void SetupPolygonEdge(const float* upper, const float* lower, int row, Edge& edge) const;
	void FillTexturedSpan(int row, const Edge& left, const Edge& right, int kind);
	void PaintTexturedSpan(int row, int first, int last, int64_t u, int64_t v, int64_t du,
		int64_t dv, int kind);
	void MaskTexturedSpan(int row, int first, int last, int64_t u, int64_t v, int64_t du,
		int64_t dv);
	void PaintTexturedSpanThroughMask(int row, int first, int last, int64_t u, int64_t v,
		int64_t du, int64_t dv, int kind);
	void StampBrushSegment(const QE_Vector2 pixels[4], float startWidth, float endWidth,
		bool align, float jitter, float spacing);
	void StampBrush(const QE_Vector2& position, float width, float dx, float dy, bool align,
		float jitter);
	void DrawBrushCurveBehindEye(const float projected[4][4], float startWidth, float endWidth,
		bool align, float jitter);
	QE_Vector2 Wobble(const QE_Vector2& point) const;	// moved by the line noise when on
	const uint8_t* Texel(int64_t u, int64_t v) const;

protected:
	QE_BitmapInfo fTexture;				// fData null: no texture
	uint8_t** fTextureRows = nullptr;	// owned; fTextureRowCount row addresses
	int32_t fTextureRowCount = 0;
	float fCentreX = 0.0f;				// half the target's width
	float fHalfHeight = 0.0f;			// half the target's height
	QE_DepthRasterizer* fDepthRasterizer = nullptr;	// owned; created on first use
	void* fSwfMovie = nullptr;			// not owned
	int32_t fSwfItemCount = 0;
	QE_PtrArray fSwfItems;				// display item handles, not owned
};
