// core/qe_graphics.h: QE_Graphics, the software 2-D drawing context. It draws
// into a QE_BitmapInfo target that it does not own, between BeginDraw and
// EndDraw, taking world coordinates through a 32-level matrix stack.
#pragma once

#include <cstdint>

#include "core/qe_bitmapinfo.h"
#include "core/qe_color.h"
#include "core/qe_crossingrows.h"
#include "core/qe_matrix.h"
#include "core/qe_paintedruns.h"
#include "core/qe_point.h"
#include "core/qe_rect.h"
#include "core/qe_vector2.h"
#include "core/qe_vector3.h"

class QE_Font;
struct QE_AggPixelFormat;
struct QE_AggRasterizer;
struct QE_AggRenderBuffer;

// Set when a hatch fill meets an outline that is not closed; the shape-building
// script operations clear it before redrawing and read it afterwards.
extern bool gFillFailed;

// A hairline for the 12.20 fixed-point walk of QE_Graphics::DrawAALineFixed.
// Coordinates are relative to the origin; the walk runs from the line's end
// point back to its start. 64 bits wide, so lines longer than 2048 pixels
// cannot overflow.
struct QE_AALine {
	bool xMajor = false;		// longer in x than in y, strictly
	bool decreasing = false;	// the walk runs toward smaller major coordinates
	int originX = 0;			// the clipped start point truncated toward zero
	int originY = 0;
	int64_t minorStart = 0;		// the end point's minor coordinate
	int64_t majorStart = 0;		// the end point's major coordinate
	int64_t majorEnd = 0;		// the start point's major coordinate
	int64_t slope = 0;			// minor change per major step, signed
};

// Fill-mode bits: what EndShape does with a shape. Without a mask plane only
// the first two remain.
enum {
	FILL_PAINT = 1,			// paint with the drawing colour
	FILL_HATCH = 2,			// paint a checkerboard of 4x4 squares
	FILL_THROUGH_MASK = 4,	// paint where every active plane is set; with 8, paint normally
	FILL_MASK_SET = 8,		// set the current plane's bit inside the shape
	FILL_MASK_CLEAR = 16	// clear the current plane's bit inside the shape
};

// How the anti-aliased fill lays its colour over fDestination, pixel (x, y) of
// the target onto (x - fOffset, y - fOffset): as if the fill had painted white
// over opaque black and that coverage, coloured fColor with the alpha
// fAlphaOf[red], had then been composited (accumulating) onto the picture.
// The same bytes, without the round trip, for a pass that is a single fill.
struct QE_CoverageComposite {
	const QE_BitmapInfo* fDestination = nullptr;	// 32-bit; not owned
	int fOffset = 0;
	uint32_t fColor = 0;							// 0x00RRGGBB
	const uint8_t* fAlphaOf = nullptr;				// 256 alphas; not owned
};

class QE_Graphics {
public:
	QE_Graphics();
	QE_Graphics(const QE_Graphics&) = delete;
	QE_Graphics& operator=(const QE_Graphics&) = delete;
	virtual ~QE_Graphics();	// frees the mask buffer and the anti-aliasing objects

	// An override calls these first and keeps what they do.
	// target is copied, not owned; it must outlive its use. QE_BAD_ARGUMENT for
	// null or a target without pixels, which leaves the context without one.
	virtual int SetBitmap(const QE_BitmapInfo* target);
	virtual void BeginDraw();	// view transform at level 0, no mask planes
	virtual void EndDraw();		// stack back to level 0

	void SetDefaults();

	// Target and pixels.
	const QE_BitmapInfo* Bitmap() const { return &fTarget; }
	int Width() const { return fTarget.fWidth; }
	int Height() const { return fTarget.fHeight; }
	int BytesPerPixel() const { return fTarget.fBytesPerPixel; }
	// As QE_PixelBuffer::GetSubBitmap over the target.
	int GetSubBitmap(QE_BitmapInfo* out, const QE_Rect& rect) const;
	rgb_color GetPixel(int x, int y) const;		// (0, 0, 0, 0) outside the target
	bool IsFullWhite(int x, int y) const;
	bool IsFullWhite(const QE_Point& p) const { return IsFullWhite(p.x, p.y); }

	// Colour, pen and settings; none of them is touched by BeginDraw or EndDraw.
	void SetRGBColor(const rgb_color& color);
	void SetColor(int r, int g, int b, int a);
	rgb_color GetColor() const { return fColor; }
	void SetPenWidth(int width) { fPenWidth = width; }
	void SetFont(QE_Font* font) { fFont = font; }	// not owned
	QE_Font* GetFont() const { return fFont; }
	void SetSmoothing(bool on) { fSmoothing = on; }
	bool GetSmoothing() const { return fSmoothing; }
	void SetFillMode(int mode);
	void SetCurveStep(float step) { fCurveStep = step; }
	float GetCurveStep() const { return fCurveStep; }
	void SetMaxCurveSegments(int count);
	void SetLineNoise(int amplitude, int scale, int seed);
	void ClearLineNoise() { fLineNoise = false; }
	// The anti-aliased fill needs a 32-bit target; on any other, or without a
	// target, the switch stays off.
	void SetAntialiasedFill(bool on);
	bool GetAntialiasedFill() const { return fAntialiasedFill; }
	void SetStrokeFillEdges(bool on) { fStrokeFillEdges = on; }
	// While set (not null; not owned), the anti-aliased fill leaves the target
	// as it is and lays its colour straight over another picture instead.
	void SetCoverageComposite(const QE_CoverageComposite* composite)
		{ fCoverageComposite = composite; }
	// While set (not null; not owned), the fills note in runs which pixels of
	// the target they painted, and the other drawing marks runs incomplete.
	void SetPaintedRuns(QE_PaintedRuns* runs) { fPaintedRuns = runs; }
	void NoteUnlistedPaint()
	{
		if (fPaintedRuns != nullptr)
			fPaintedRuns->MarkIncomplete();
	}

	// The corners are world points; QE_NO_PIXELS without a target.
	int SetClip(float left, float top, float right, float bottom);
	void ResetClip();

	// The view settings take effect at the next BeginDraw.
	void SetViewMode(int mode) { fViewMode = mode; }
	void SetPan(float x, float y) { fPan.Set(x, y); }
	QE_Vector2 GetPan() const { return fPan; }
	void SetZoom(float zoom) { fZoom = zoom; }
	float GetZoom() const { return fZoom; }
	void SetRotation(float radians) { fRotation = radians; }
	float GetRotation() const { return fRotation; }

	// The matrix stack; each operation appends on the right of the current matrix.
	void Push();
	void Pop();
	QE_Matrix CurrentTransform() const { return fMatrices[fMatrixLevel]; }
	void Translate(float x, float y);
	void Scale(float x, float y);
	void Rotate(float radians);
	void ApplyMatrix(const QE_Matrix& matrix);

	void ScreenToWorld(const QE_Point& screen, QE_Vector2& world) const;
	void ScreenToWorld(const QE_Point& screen, QE_Vector3& world) const;
	// False, with a fixed position, for a point behind the eye.
	bool WorldToScreen(const QE_Vector2& world, QE_Point& screen) const;
	// In half target heights from the target's centre, y up.
	bool WorldToScreen(const QE_Vector2& world, QE_Vector2& screen) const;
	bool WorldToScreenScaled(const QE_Vector2& world, QE_Point& screen, float dx, float dy,
		float scale) const;
	// Pixels that one hundredth of the target height covers at a world point.
	float CurrentScale(bool divideByZoom) const;
	float ScaleAt(bool divideByZoom, float x, float y) const;

	// Up to 8 mask planes, from PushMask until PopMask or the next BeginDraw.
	void PushMask(bool set);	// a ninth push is ignored
	void PopMask();
	int MaskPlanes() const { return fMaskPlanes; }
	void ClearMask();

	// Hit testing: see qe_graphics_mask.cpp for the calling sequence.
	void BeginPicking(int x, int y);
	void BeginPicking(const QE_Point& p) { BeginPicking(p.x, p.y); }
	bool Pick();

	void SetTrackBounds(bool on) { fTrackBounds = on; }
	void ResetBounds();
	void GetBounds(float& minX, float& minY, float& maxX, float& maxY) const;

	// Lines and shapes, in world coordinates through the current matrix, cut
	// where they cross the eye plane (qe_graphics_shapes.cpp).
	int ClearToColor(const rgb_color& color);	// QE_NO_PIXELS without a target
	int Clear(int r, int g, int b, int a);
	void MoveTo(float x, float y);
	void MoveTo(int x, int y);
	void LineTo(float x, float y);
	void LineTo(int x, int y);
	void DrawLine(float x1, float y1, float x2, float y2);
	void DrawHLine(int x1, int x2, int y);
	void DrawVLine(int y1, int y2, int x);
	// A shape is BeginShape, any number of edges and curves, then EndShape;
	// nothing that fills a shape of its own may be called in between. EndShape
	// answers false for an outline that is not closed, and fills it all the same.
	void BeginShape();
	void AddLine(const QE_Vector2& a, const QE_Vector2& b);
	void AddSegment(const QE_Vector2& a, const QE_Vector2& b);
	void AddCurve(const QE_Vector2 points[4]);	// a cubic Bezier, ends points[0] and [3]
	bool EndShape();
	void FrameRect(int left, int top, int right, int bottom);
	void FillRect(const QE_Rect& rect);
	void SelectionRect(int left, int top, int right, int bottom);	// pixels, inverted
	void SelectionRect(const QE_Rect& r) { SelectionRect(r.left, r.top, r.right, r.bottom); }

	// Curves, ellipses, rounded rectangles and gradients (qe_graphics_curves.cpp),
	// text (qe_graphics_text.cpp), images, markers and the flood fill
	// (qe_graphics_images.cpp). Ellipses and rounded rectangles are four cubic
	// quarter arcs.
	void FrameEllipse(int left, int top, int right, int bottom);
	void FillEllipse(int left, int top, int right, int bottom);
	void FrameCircle(const QE_Vector2& centre, float radius);
	void FillCircle(const QE_Vector2& centre, float radius);
	void FrameRoundRect(int left, int top, int right, int bottom, int radius);
	void FillRoundRect(int left, int top, int right, int bottom, int radius);
	void StrokeCurve(const QE_Vector2 points[4]);
	// A band whose width goes from startWidth at points[0] to endWidth at points[3].
	void StrokeThickCurve(const QE_Vector2 points[4], float startWidth, float endWidth);
	// Alignment codes: see qe_graphics_text.cpp. Nothing is drawn without a font.
	void DrawText(const char* text, int hAlign, int vAlign);	// at the world pen
	void DrawTextInRect(const char* text, const QE_Rect& rect, int hAlign, int vAlign);
	// The image is copied at the world point (x, y); it is not kept.
	void DrawImage(const QE_BitmapInfo& image, float x, float y);
	void DrawImageScaled(const QE_BitmapInfo& image, float x, float y, float width,
		float height, bool filter);
	void DrawImageAlpha(const QE_BitmapInfo& image, float x, float y, bool accumulate);
	void DrawImageFaded(const QE_BitmapInfo& image, float x, float y, int alphaOffset,
		bool accumulate);
	void DrawImageMinAlpha(const QE_BitmapInfo& image, float x, float y);
	void DrawMarker(float x, float y);	// the outline of a 5x5 square
	void DrawMarker3D(float x, float y, float z);
	void DrawFatMarker(float x, float y, float size);	// filled, twice the size across
	// Recolours the opaque black pixels of a 32-bit target inside the rectangle
	// with a gradient from first to second, top to bottom or left to right.
	void FillGradientRect(int left, int top, int right, int bottom, int radius, bool vertical,
		const rgb_color& first, const rgb_color& second);
	bool FloodFill(const QE_Point& point);	// target pixels; false outside the target
	bool FloodFill(int x, int y) { return FloodFill(QE_Point(x, y)); }

protected:
	// The raster back end; every coordinate is in target pixels.

	// Scan conversion and the fills (qe_graphics_fill.cpp). AddEdge clamps the
	// points in place, so a caller chaining edges continues from the clamped end.
	void AddEdge(QE_Vector2& a, QE_Vector2& b);
	void FlattenCurve(const QE_Vector2& p0, const QE_Vector2& p1, const QE_Vector2& p2,
		const QE_Vector2& p3);
	void FillShape();
	void HatchShape();
	void MaskShape();
	void FillShapeThroughMask();

	// Pixel lines, spans, pixel curves and flood fill (qe_graphics_pixels.cpp).
	void MovePixelPen(int x, int y) { fPixelPen.Set(x, y); }
	void PixelLineTo(int x, int y);
	void DrawPixelLine(float x0, float y0, float x1, float y1);
	void DrawThickPixelLine(int x0, int y0, int x1, int y1);
	void FillHSpan(int x1, int x2, int y);	// both ends included
	void FillVSpan(int y1, int y2, int x);
	void DottedXorHLine(int x1, int x2, int y);
	void DottedXorVLine(int y1, int y2, int x);
	void StrokePixelCurve(const QE_Vector2& p0, const QE_Vector2& p1, const QE_Vector2& p2,
		const QE_Vector2& p3);
	void FillCurveBand(const QE_Vector2& p0, const QE_Vector2& p1, const QE_Vector2& p2,
		const QE_Vector2& p3, float startWidth, float endWidth);
	// True when the region touches neither the left nor the right border.
	bool FloodFillAt(int x, int y, rgb_color replaced);

	// Anti-aliased hairlines and wide segments (qe_graphics_aaline.cpp).
	void DrawAALine(float x0, float y0, float x1, float y1);
	void DrawWideSegment(float x0, float y0, float x1, float y1);
	void DrawAALineFixed(const QE_AALine& line);
	void BlendAALineX(int64_t x, int64_t y, int coverage, int slopeFactor, int originX,
		int originY);
	void BlendAALineY(int64_t x, int64_t y, int coverage, int slopeFactor, int originX,
		int originY);

	// Steps of the shape operations (qe_graphics_shapes.cpp). projected holds
	// the four control points after the matrix, as (x, y, z, w).
	void AddCutCurve(const float projected[4][4]);
	void AddEyePoint(const QE_Vector2& point);	// ignored once 32 are kept
	void ChainCurves();
	bool RefillCutShape();
	void PaintShape();	// by the fill-mode bits

	// Steps of the curve operations (qe_graphics_curves.cpp).
	void StrokeFillEdges();	// the recorded curves, 1 pixel wide
	void StrokeCutCurve(const float projected[4][4]);
	void FillCutBand(const float projected[4][4], float startWidth, float endWidth);

	// The drawing colour in the target's own form, 1, 2 or 4 bytes used.
	uint32_t TargetColor() const;

	static constexpr int kMatrixLevels = 32;

	QE_BitmapInfo fTarget;				// not owned
	QE_BitmapInfo fClipBitmap;			// the part of fTarget inside fClip
	rgb_color fColor{0, 0, 0, 255};
	uint16_t fColor555 = 0;
	uint16_t fColor565 = 0;
	uint32_t fColorARGB = 0xFF000000;
	int fPenWidth = 1;					// whole pixels; 1 draws hairlines
	QE_Font* fFont = nullptr;			// not owned
	QE_Rect fClip;						// pixels, inclusive, inside the target
	bool fSmoothing = false;
	int fFillMode = FILL_PAINT;
	float fCurveStep = 5.0f;			// pixels
	int fMaxCurveSegments = 128;		// at least 2
	bool fLineNoise = false;
	int fNoiseAmplitude = 8;			// pixels
	int fNoiseScale = 32;				// pixels, at least 1; frequency is 1 / scale
	int fNoiseSeed = 0;
	bool fAxisAligned = true;			// the transform keeps axes parallel to the edges
	int fViewMode = 1;					// 1 pixels, 2 centred with y up
	QE_Vector2 fPan;					// world units
	float fZoom = 1.0f;
	float fRotation = 0.0f;				// radians about z
	int fMatrixLevel = 0;				// 0..kMatrixLevels - 1
	QE_Matrix fMatrices[kMatrixLevels];
	QE_Point fPickPoint;				// (-1, -1): outside the target, or a new target
	QE_Rect fPickRect;					// the pick window, inside the target
	uint32_t fPickValue = 0;			// 1, 2 or 4 bytes used
	bool fTrackBounds = false;
	float fBounds[4] = {0, 0, 0, 0};	// min x, min y, max x, max y in pixels
	QE_Point fPixelPen;					// pen of the pixel lines
	QE_Vector2 fPen;					// world pen of MoveTo, LineTo and text

	// The shape under construction.
	static constexpr int kMaxEyePoints = 32;
	struct Curve {
		QE_Vector2 p[4];	// world coordinates
	};
	QE_CrossingRows fRows;				// one list per target row
	// Set by BeginShape for a plain anti-aliased paint: its spans come from the
	// rasterizer, so the rows only count their crossings (for EndShape's answer).
	bool fTallyRows = false;
	int fRowMin = 0;					// rows that received a crossing
	int fRowMax = -1;
	bool fShapeClipped = false;			// an edge was cut at the eye plane
	int fEyeCount = 0;
	QE_Vector2 fEyePoints[kMaxEyePoints];	// pixels, where curves cross the eye plane
	bool fRecording = false;			// curves wait for EndShape (anti-aliased fill)
	int fCurveCount = 0;
	int fCurveCapacity = 0;
	Curve* fCurves = nullptr;			// owned; kept from shape to shape
	QE_Vector2 fLastPoint;				// end of the last edge given to the rasterizer

	// One byte per target pixel, rows of target-width bytes, plane k in bit k;
	// owned. Freed by SetBitmap, so it may be null while fFillMode still holds
	// mask bits: the mask fills check it.
	uint8_t* fMask = nullptr;
	int fMaskPlanes = 0;				// 0..8
	uint8_t fMaskBit = 0;				// bit of the current plane
	uint8_t fMaskBitInverse = 0xFF;
	uint8_t fMaskAll = 0;				// bits of every active plane
	// On only while the three objects below exist over the current target.
	bool fAntialiasedFill = false;
	bool fStrokeFillEdges = false;
	const QE_CoverageComposite* fCoverageComposite = nullptr;	// not owned
	QE_PaintedRuns* fPaintedRuns = nullptr;						// not owned
	QE_AggRenderBuffer* fRenderBuffer = nullptr;	// owned, over fTarget's pixels
	QE_AggPixelFormat* fPixelFormat = nullptr;		// owned, over fRenderBuffer
	QE_AggRasterizer* fRasterizer = nullptr;		// owned
};
