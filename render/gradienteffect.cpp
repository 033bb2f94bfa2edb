#include "render/gradienteffect.h"

#include <cmath>

#include "core/qe_bitmapinfo.h"
#include "core/qe_bitmapops.h"
#include "core/qe_color.h"
#include "core/qe_colorvector.h"
#include "core/qe_composite.h"
#include "core/qe_polygonrasterizer.h"
#include "core/qe_rect.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "core/qe_vector2.h"
#include "lib_vanu/vanudoc.h"
#include "render/shapeeffectdialog.h"

static const int kRadialTriangles = 40;
static const float kPi = 3.14159265f;

// Pixel points in the rasterizer's units: x 0 at the target's centre, one unit
// half the target's height, y up. The halves are the rasterizer's own, so
// that a point goes back to the same pixel on targets of odd size too.
struct RasterUnits {
	float fHalfWidth;
	float fHalfHeight;

	QE_Vector2 Of(float x, float y) const
	{
		return QE_Vector2((x - fHalfWidth) / fHalfHeight, -(y - fHalfHeight) / fHalfHeight);
	}
};

// Counter-clockwise with y up.
static QE_Vector2
Rotated(const QE_Vector2& point, const QE_Vector2& centre, float cosine, float sine)
{
	float dx = point.x - centre.x, dy = point.y - centre.y;
	return QE_Vector2(centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine);
}

static void
SetVertex(QE_RasterPolygon& polygon, int index, const QE_Vector2& point, rgb_color color)
{
	float* v = polygon.fVertices[index];
	v[RV_X] = point.x;
	v[RV_Y] = point.y;
	v[RV_R] = float(color.r) / 255.0f;
	v[RV_G] = float(color.g) / 255.0f;
	v[RV_B] = float(color.b) / 255.0f;
	v[RV_A] = float(color.a) / 255.0f;
}

// The box around the rectangle's corners turned by -angle about its centre,
// in units: min in fMin, max in fMax.
struct TurnedBox {
	QE_Vector2 fMin;
	QE_Vector2 fMax;
};

static TurnedBox
BoxOf(const QE_Vector2 corners[4], const QE_Vector2& centre, float cosine, float sine)
{
	TurnedBox box;
	for (int i = 0; i < 4; i++) {
		QE_Vector2 turned = Rotated(corners[i], centre, cosine, -sine);
		if (i == 0 || turned.x < box.fMin.x)
			box.fMin.x = turned.x;
		if (i == 0 || turned.y < box.fMin.y)
			box.fMin.y = turned.y;
		if (i == 0 || turned.x > box.fMax.x)
			box.fMax.x = turned.x;
		if (i == 0 || turned.y > box.fMax.y)
			box.fMax.y = turned.y;
	}
	return box;
}

// One quadrilateral across the turned box: colour 1 along its low side,
// colour 2 along its high side, so the blend spans the rectangle's extent in
// the blend's direction exactly.
static void
DrawLinear(QE_PolygonRasterizer& rasterizer, const TurnedBox& box, const QE_Vector2& centre,
	float cosine, float sine, rgb_color first, rgb_color second)
{
	QE_RasterPolygon polygon;
	polygon.fKind = RK_GOURAUD_ALPHA;
	polygon.fCount = 4;
	const QE_Vector2 corners[4] = {box.fMin, QE_Vector2(box.fMin.x, box.fMax.y), box.fMax,
		QE_Vector2(box.fMax.x, box.fMin.y)};
	for (int i = 0; i < 4; i++)
		SetVertex(polygon, i, Rotated(corners[i], centre, cosine, sine), i < 2 ? first : second);
	rasterizer.DrawPolygon(&polygon);
}

// A fan of triangles from colour 1 at the centre to colour 2 on the circle
// through the rectangle's corners.
static void
DrawRadial(QE_PolygonRasterizer& rasterizer, const TurnedBox& box, const QE_Vector2& centre,
	rgb_color first, rgb_color second)
{
	float dx = box.fMax.x - box.fMin.x, dy = box.fMax.y - box.fMin.y;
	QE_Vector2 rim(centre.x, centre.y + 0.5f * std::sqrt(dx * dx + dy * dy));
	const float step = kPi / 20.0f;
	for (int i = 0; i < kRadialTriangles; i++) {
		QE_RasterPolygon polygon;	// the draw turns its vertices into pixels
		polygon.fKind = RK_GOURAUD_ALPHA;
		polygon.fCount = 3;
		SetVertex(polygon, 0, centre, first);
		float a = float(i) * step, b = float(i + 1) * step;
		SetVertex(polygon, 1, Rotated(rim, centre, std::cos(a), std::sin(a)), second);
		SetVertex(polygon, 2, Rotated(rim, centre, std::cos(b), std::sin(b)), second);
		rasterizer.DrawPolygon(&polygon);
	}
}

GradientEffect::GradientEffect()
{
	fAngle.SetValue(0, 4.712389f);	// 3π/2: downwards
	fColor1.SetValue(0, rgb_color{255, 255, 255, 255});
	fColor2.SetValue(0, rgb_color{0, 0, 0, 255});
}

int
GradientEffect::EffectType() const
{
	return SHAPE_EFFECT_GRADIENT;
}

bool
GradientEffect::Read(QE_Stream& stream)
{
	return fAngle.Read(stream) && fColor1.Read(stream) && fColor2.Read(stream)
		&& stream.ReadBool(fRadial);
}

void
GradientEffect::Write(QE_Stream& stream)
{
	fAngle.Write(stream, true);
	stream.WriteTab();
	stream.WriteTab();
	fColor1.Write(stream, true);
	stream.WriteTab();
	stream.WriteTab();
	fColor2.Write(stream, true);
	stream.WriteTab();
	stream.WriteTab();
	stream.WriteBool(fRadial);
	stream.WriteSpace();
}

// The blend is drawn into work over the pixels of bounds and composited onto
// dst keeping dst's alpha. Lengths are not used, so scale is not either.
void
GradientEffect::Render(const QE_BitmapInfo* dst, const QE_Rect* bounds,
	const QE_BitmapInfo* work, VanuDoc* document, float)
{
	if (dst == nullptr || bounds == nullptr || work == nullptr || document == nullptr
			|| dst->fData == nullptr || work->fData == nullptr || dst->fDepth != 32
			|| work->fDepth != 32 || dst->fWidth < 1 || dst->fHeight < 1
			|| work->fWidth < dst->fWidth || work->fHeight < dst->fHeight)
		return;
	int frame = document->CurFrame();
	float angle = fRadial ? 0.0f : fAngle.GetValue(frame);
	if (!std::isfinite(angle))
		return;	// an angle read from a file: no direction to blend along
	rgb_color first = fColor1.GetValue(frame).AsColorStruct();
	rgb_color second = fColor2.GetValue(frame).AsColorStruct();

	QE_BitmapInfo blend = *work;
	blend.fWidth = dst->fWidth;
	blend.fHeight = dst->fHeight;
	QE_Rect area = *bounds;
	area.Normalize();
	// Everything outside the polygons is transparent, so it leaves dst as it is.
	// The radial fan falls short of its circle by a sliver at the rectangle's
	// corners; those pixels take colour 2, as at the rim.
	FillBitmap(&blend, rgb_color{0, 0, 0, 0});
	if (fRadial) {
		QE_Rect inside = area;
		QE_BitmapInfo corners;
		if (GetSubBitmap(&blend, &inside, &corners) == QE_OK)
			FillBitmap(&corners, second);
	}

	// The pixel area of bounds: the right and bottom edges lie one pixel past
	// the last column and row, as the rasterizer samples pixel centres.
	RasterUnits units{float(dst->fWidth) / 2.0f, float(dst->fHeight) / 2.0f};
	float left = float(area.left), top = float(area.top);
	float right = float(area.right) + 1.0f, bottom = float(area.bottom) + 1.0f;
	QE_Vector2 centre = units.Of((left + right) / 2.0f, (top + bottom) / 2.0f);
	const QE_Vector2 corners[4] = {units.Of(left, top), units.Of(right, top),
		units.Of(right, bottom), units.Of(left, bottom)};
	float cosine = std::cos(angle), sine = std::sin(angle);
	TurnedBox box = BoxOf(corners, centre, cosine, sine);

	QE_PolygonRasterizer rasterizer;
	rasterizer.SetTarget(blend, nullptr);
	if (fRadial)
		DrawRadial(rasterizer, box, centre, first, second);
	else
		DrawLinear(rasterizer, box, centre, cosine, sine, first, second);
	CompositeBitmap(&blend, dst, 0, 0, false);
}

void
GradientEffect::Edit(rgb_color fill, rgb_color background, float lineWidth, QE_Wnd* owner,
	VanuDoc* document)
{
	RunShapeEffectDialog(new GradientEffectDialog(owner, document, fill, background, lineWidth,
		this));
}

int
GradientEffect::Duration()
{
	int duration = fAngle.Duration();
	if (fColor1.Duration() > duration)
		duration = fColor1.Duration();
	if (fColor2.Duration() > duration)
		duration = fColor2.Duration();
	return duration > 0 ? duration : 0;
}
