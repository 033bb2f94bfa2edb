// Curves of QE_Graphics in world coordinates: strokes of cubic Bezier curves of
// constant or varying width, ellipses, circles and rounded rectangles made of
// four quarter arcs, and the gradient rectangles of the toolkit's backgrounds.
#include "core/qe_graphics.h"

#include <cstring>
#include <vector>

#include "core/qe_colorvector.h"
#include "core/qe_graphics_homogeneous.h"
#include "core/qe_interp.h"
#include "core/qe_noise.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_round.h"
#include "core/qe_status.h"

// The inner control points of a quarter arc lie this fraction of the radius
// from the ends, along the tangents.
static const float kArcControl = 9.0f / 16.0f;

namespace {

// The four quarters of an ellipse in the bounding box (l, t, r, b) with the
// centre (cx, cy) and the control offsets kx, ky: top left, top right, bottom
// left, bottom right, each from a side's middle to the top or bottom.
struct EllipseQuarters {
	QE_Vector2 q[4][4];

	EllipseQuarters(float l, float t, float r, float b, float cx, float cy, float kx, float ky)
	{
		Set(q[0], QE_Vector2(l, cy), QE_Vector2(l, cy - ky), QE_Vector2(cx - kx, t),
			QE_Vector2(cx, t));
		Set(q[1], QE_Vector2(cx, t), QE_Vector2(cx + kx, t), QE_Vector2(r, cy - ky),
			QE_Vector2(r, cy));
		Set(q[2], QE_Vector2(l, cy), QE_Vector2(l, cy + ky), QE_Vector2(cx - kx, b),
			QE_Vector2(cx, b));
		Set(q[3], QE_Vector2(cx, b), QE_Vector2(cx + kx, b), QE_Vector2(r, cy + ky),
			QE_Vector2(r, cy));
	}

	static void Set(QE_Vector2 curve[4], QE_Vector2 a, QE_Vector2 b, QE_Vector2 c, QE_Vector2 d)
	{
		curve[0] = a;
		curve[1] = b;
		curve[2] = c;
		curve[3] = d;
	}
};

EllipseQuarters
QuartersOfBox(int left, int top, int right, int bottom)
{
	float w = float(right - left);
	float h = float(bottom - top);
	return EllipseQuarters(float(left), float(top), float(right), float(bottom),
		float(left) + w / 2.0f, float(top) + h / 2.0f, 9.0f * w / 32.0f, 9.0f * h / 32.0f);
}

EllipseQuarters
QuartersOfCircle(const QE_Vector2& centre, float radius)
{
	float k = 18.0f * radius / 32.0f;
	return EllipseQuarters(centre.x - radius, centre.y - radius, centre.x + radius,
		centre.y + radius, centre.x, centre.y, k, k);
}

// The corners of a rounded rectangle, top left, top right, bottom left, bottom
// right, each from a side's end to the top or bottom edge; then its straight
// sides: top, bottom, left, right.
struct RoundRectOutline {
	QE_Vector2 corners[4][4];
	QE_Vector2 sides[4][2];

	RoundRectOutline(int left, int top, int right, int bottom, int radius)
	{
		float l = float(left);
		float t = float(top);
		float r = float(right);
		float b = float(bottom);
		float rho = float(radius);
		float k = kArcControl * rho;
		EllipseQuarters::Set(corners[0], QE_Vector2(l, t + rho), QE_Vector2(l, t + rho - k),
			QE_Vector2(l + rho - k, t), QE_Vector2(l + rho, t));
		EllipseQuarters::Set(corners[1], QE_Vector2(r, t + rho), QE_Vector2(r, t + rho - k),
			QE_Vector2(r - rho + k, t), QE_Vector2(r - rho, t));
		EllipseQuarters::Set(corners[2], QE_Vector2(l, b - rho), QE_Vector2(l, b - rho + k),
			QE_Vector2(l + rho - k, b), QE_Vector2(l + rho, b));
		EllipseQuarters::Set(corners[3], QE_Vector2(r, b - rho), QE_Vector2(r, b - rho + k),
			QE_Vector2(r - rho + k, b), QE_Vector2(r - rho, b));
		SetSide(sides[0], QE_Vector2(l + rho, t), QE_Vector2(r - rho, t));
		SetSide(sides[1], QE_Vector2(l + rho, b), QE_Vector2(r - rho, b));
		SetSide(sides[2], QE_Vector2(l, t + rho), QE_Vector2(l, b - rho));
		SetSide(sides[3], QE_Vector2(r, t + rho), QE_Vector2(r, b - rho));
	}

	static void SetSide(QE_Vector2 side[2], QE_Vector2 a, QE_Vector2 b)
	{
		side[0] = a;
		side[1] = b;
	}
};

void
ProjectCurve(const QE_Matrix& matrix, const QE_Vector2 points[4], Homogeneous projected[4],
	bool& anyBehind, bool& allBehind)
{
	anyBehind = false;
	allBehind = true;
	for (int i = 0; i < 4; i++) {
		projected[i] = Project(matrix, points[i]);
		if (projected[i].v[3] < 0.0f)
			anyBehind = true;
		else
			allBehind = false;
	}
}

void
CopyProjected(const Homogeneous projected[4], float out[4][4])
{
	for (int i = 0; i < 4; i++)
		std::memcpy(out[i], projected[i].v, sizeof(out[i]));
}

// The part in front of the eye plane of the piece from previous to point, as
// pixel positions: false when none is. A piece crossing the plane ends at the
// cut point; frontFirst puts its end in front first, otherwise the two keep
// their order along the curve.
bool
FrontPiece(const Homogeneous& previous, const Homogeneous& point, bool frontFirst,
	QE_Vector2& a, QE_Vector2& b)
{
	float d0 = previous.Depth();
	float d1 = point.Depth();
	if (d0 >= 0.0f && d1 >= 0.0f) {
		a = previous.Pixel();
		b = point.Pixel();
		return true;
	}
	if (!(d0 * d1 < 0.0f))
		return false;
	QE_Vector2 cut = CutAtEyePlane(previous, point).Pixel();
	if (d0 >= 0.0f || frontFirst) {
		a = (d0 >= 0.0f ? previous : point).Pixel();
		b = cut;
	} else {
		a = cut;
		b = point.Pixel();
	}
	return true;
}

}	// namespace

void
QE_Graphics::FrameEllipse(int left, int top, int right, int bottom)
{
	bool noise = fLineNoise;
	fLineNoise = false;
	EllipseQuarters quarters = QuartersOfBox(left, top, right, bottom);
	for (const auto& quarter : quarters.q)
		StrokeCurve(quarter);
	fLineNoise = noise;
}

void
QE_Graphics::FillEllipse(int left, int top, int right, int bottom)
{
	bool noise = fLineNoise;
	fLineNoise = false;
	EllipseQuarters quarters = QuartersOfBox(left, top, right, bottom);
	BeginShape();
	for (const auto& quarter : quarters.q)
		AddCurve(quarter);
	EndShape();
	fLineNoise = noise;
}

void
QE_Graphics::FrameCircle(const QE_Vector2& centre, float radius)
{
	bool noise = fLineNoise;
	fLineNoise = false;
	EllipseQuarters quarters = QuartersOfCircle(centre, radius);
	for (const auto& quarter : quarters.q)
		StrokeCurve(quarter);
	fLineNoise = noise;
}

void
QE_Graphics::FillCircle(const QE_Vector2& centre, float radius)
{
	bool noise = fLineNoise;
	fLineNoise = false;
	EllipseQuarters quarters = QuartersOfCircle(centre, radius);
	BeginShape();
	for (const auto& quarter : quarters.q)
		AddCurve(quarter);
	EndShape();
	fLineNoise = noise;
}

void
QE_Graphics::FrameRoundRect(int left, int top, int right, int bottom, int radius)
{
	bool noise = fLineNoise;
	bool smoothing = fSmoothing;
	fLineNoise = false;
	RoundRectOutline outline(left, top, right, bottom, radius);
	for (const auto& corner : outline.corners)
		StrokeCurve(corner);
	fSmoothing = false;
	for (const auto& side : outline.sides)
		DrawLine(side[0].x, side[0].y, side[1].x, side[1].y);
	fSmoothing = smoothing;
	fLineNoise = noise;
}

void
QE_Graphics::FillRoundRect(int left, int top, int right, int bottom, int radius)
{
	bool noise = fLineNoise;
	fLineNoise = false;
	RoundRectOutline outline(left, top, right, bottom, radius);
	BeginShape();
	for (const auto& corner : outline.corners)
		AddCurve(corner);
	for (const auto& side : outline.sides) {
		if (fAntialiasedFill) {
			// The anti-aliased fill joins only recorded curves into outlines;
			// sides added as edges would stand apart and leave the corners to
			// be closed by their chords. As straight curves they join them.
			QE_Vector2 step = (side[1] - side[0]) * (1.0f / 3.0f);
			QE_Vector2 straight[4] = {side[0], side[0] + step, side[1] - step, side[1]};
			AddCurve(straight);
		} else {
			AddSegment(side[0], side[1]);
		}
	}
	EndShape();
	fLineNoise = noise;
}

void
QE_Graphics::StrokeCurve(const QE_Vector2 points[4])
{
	if (fPenWidth >= 2) {
		StrokeThickCurve(points, float(fPenWidth), float(fPenWidth));
		return;
	}
	Homogeneous projected[4];
	bool anyBehind;
	bool allBehind;
	ProjectCurve(fMatrices[fMatrixLevel], points, projected, anyBehind, allBehind);
	if (anyBehind) {
		float homogeneous[4][4];
		CopyProjected(projected, homogeneous);
		bool antialiased = fAntialiasedFill;
		fAntialiasedFill = false;
		StrokeCutCurve(homogeneous);
		fAntialiasedFill = antialiased;
		return;
	}
	QE_Vector2 pixels[4];
	for (int i = 0; i < 4; i++)
		pixels[i] = projected[i].Pixel();
	if (fTrackBounds) {
		float reach = float(fPenWidth) * 0.5f;
		if (fLineNoise)
			reach += float(fNoiseAmplitude);
		for (const QE_Vector2& pixel : pixels)
			WidenBounds(fBounds, pixel, reach);
	}
	StrokePixelCurve(pixels[0], pixels[1], pixels[2], pixels[3]);
}

// A hairline curve that reaches behind the eye, cut into fMaxCurveSegments
// pieces in homogeneous space; each piece in front, or the part in front of
// one crossing the eye plane, is drawn from its end in front.
void
QE_Graphics::StrokeCutCurve(const float projected[4][4])
{
	Homogeneous p[4];
	for (int i = 0; i < 4; i++)
		std::memcpy(p[i].v, projected[i], sizeof(p[i].v));
	int n = fMaxCurveSegments;
	float amplitude = float(fNoiseAmplitude);
	float frequency = 1.0f / float(fNoiseScale);
	Homogeneous previous = p[0];
	for (int i = 1; i <= n; i++) {
		Homogeneous point = HomogeneousBezier(p, float(i) / float(n));
		QE_Vector2 a;
		QE_Vector2 b;
		if (!FrontPiece(previous, point, true, a, b)) {
			previous = point;
			continue;
		}
		if (fLineNoise) {
			a += TurbulenceVector2(a, amplitude, frequency, fNoiseSeed);
			b += TurbulenceVector2(b, amplitude, frequency, fNoiseSeed);
		}
		if (fTrackBounds) {
			WidenBounds(fBounds, a, 0.0f);
			WidenBounds(fBounds, b, 0.0f);
		}
		DrawPixelLine(a.x, a.y, b.x, b.y);
		previous = point;
	}
}

void
QE_Graphics::StrokeThickCurve(const QE_Vector2 points[4], float startWidth, float endWidth)
{
	if (!fAntialiasedFill && !fSmoothing && startWidth < 2.0f && endWidth < 2.0f) {
		// Narrower aliased bands would leave gaps.
		StrokeThickCurve(points, 2.0f, 2.0f);
		return;
	}
	Homogeneous projected[4];
	bool anyBehind;
	bool allBehind;
	ProjectCurve(fMatrices[fMatrixLevel], points, projected, anyBehind, allBehind);
	if (allBehind)
		return;
	if (anyBehind) {
		float homogeneous[4][4];
		CopyProjected(projected, homogeneous);
		FillCutBand(homogeneous, startWidth, endWidth);
		return;
	}
	QE_Vector2 pixels[4];
	for (int i = 0; i < 4; i++)
		pixels[i] = projected[i].Pixel();
	if (fTrackBounds) {
		float reach = (startWidth > endWidth ? startWidth : endWidth) * 0.5f;
		if (fLineNoise)
			reach += float(fNoiseAmplitude);
		for (const QE_Vector2& pixel : pixels)
			WidenBounds(fBounds, pixel, reach);
	}
	FillCurveBand(pixels[0], pixels[1], pixels[2], pixels[3], startWidth, endWidth);
}

// A band along a curve that reaches behind the eye, built as a shape of its own
// from fMaxCurveSegments pieces cut in homogeneous space. The sides of
// consecutive kept pieces share their ends, also across pieces behind the eye,
// so the outline stays closed; the aliased fill draws it.
void
QE_Graphics::FillCutBand(const float projected[4][4], float startWidth, float endWidth)
{
	bool smoothing = fSmoothing;
	bool antialiased = fAntialiasedFill;
	if (antialiased)
		fSmoothing = true;
	fAntialiasedFill = false;
	BeginShape();

	Homogeneous p[4];
	for (int i = 0; i < 4; i++)
		std::memcpy(p[i].v, projected[i], sizeof(p[i].v));
	float h0 = (startWidth - 2.0f > 0.0f ? startWidth - 2.0f : 0.0f) / 2.0f;
	float h1 = (endWidth - 2.0f > 0.0f ? endWidth - 2.0f : 0.0f) / 2.0f;
	int n = fMaxCurveSegments;
	float amplitude = float(fNoiseAmplitude);
	float frequency = 1.0f / float(fNoiseScale);
	Homogeneous previous = p[0];
	bool kept = false;
	QE_Vector2 left1;
	QE_Vector2 right1;
	for (int i = 0; i < n; i++) {
		Homogeneous point = HomogeneousBezier(p, float(i + 1) / float(n));
		float halfWidth = SmoothLerp(float(i) / float(n - 1), h0, h1);
		QE_Vector2 a;
		QE_Vector2 b;
		if (!FrontPiece(previous, point, false, a, b)) {
			previous = point;
			continue;
		}
		QE_Vector2 wobbleA;
		QE_Vector2 wobbleB;
		if (fLineNoise) {
			wobbleA = TurbulenceVector2(a, amplitude, frequency, fNoiseSeed);
			wobbleB = TurbulenceVector2(b, amplitude, frequency, fNoiseSeed);
		}
		QE_Vector2 normal = (b - a).GetOrthogonal();
		normal.NormMe();
		QE_Vector2 left0 = left1;
		QE_Vector2 right0 = right1;
		if (!kept) {
			left0 = a + normal * halfWidth + wobbleA;
			right0 = a - normal * halfWidth + wobbleA;
			QE_Vector2 capLeft = left0;
			QE_Vector2 capRight = right0;
			AddEdge(capLeft, capRight);
		}
		left1 = b + normal * halfWidth + wobbleB;
		right1 = b - normal * halfWidth + wobbleB;
		AddEdge(left0, left1);
		AddEdge(right0, right1);
		if (fTrackBounds) {
			WidenBounds(fBounds, a + wobbleA, 0.0f);
			WidenBounds(fBounds, b + wobbleB, 0.0f);
		}
		kept = true;
		previous = point;
	}
	if (kept) {
		QE_Vector2 capLeft = left1;
		QE_Vector2 capRight = right1;
		AddEdge(capLeft, capRight);
	}
	EndShape();
	fAntialiasedFill = antialiased;
	fSmoothing = smoothing;
}

// After an anti-aliased fill, every recorded curve is stroked 1 pixel wide. The
// curves are copied first: each band is a shape of its own, which starts a new
// recording.
void
QE_Graphics::StrokeFillEdges()
{
	std::vector<Curve> curves(fCurves, fCurves + fCurveCount);
	for (const Curve& curve : curves)
		StrokeThickCurve(curve.p, 1.0f, 1.0f);
}

void
QE_Graphics::FillGradientRect(int left, int top, int right, int bottom, int radius,
	bool vertical, const rgb_color& first, const rgb_color& second)
{
	bool smoothing = fSmoothing;
	rgb_color color = fColor;
	fSmoothing = false;
	SetRGBColor(rgb_color{0, 0, 0, 255});
	if (radius != 0)
		FillRoundRect(left, top, right, bottom, radius);
	else
		FillRect(QE_Rect(left, top, right, bottom));

	const QE_Matrix& matrix = fMatrices[fMatrixLevel];
	QE_Vector2 topLeft{float(left), float(top)};
	QE_Vector2 bottomRight{float(right), float(bottom)};
	matrix.Transform(topLeft);
	matrix.Transform(bottomRight);
	QE_Rect area(RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(bottomRight.x),
		RoundToInt(bottomRight.y));
	QE_BitmapInfo part;
	if (fTarget.fBytesPerPixel == 4 && GetSubBitmap(&part, area) == QE_OK) {
		QE_ColorVector from(first);
		QE_ColorVector to(second);
		int steps = vertical ? part.fHeight : part.fWidth;
		for (int i = 0; i < steps; i++) {
			// A single row or column takes the first colour.
			float s = steps > 1 ? float(i) / float(steps - 1) : 0.0f;
			QE_ColorVector mixed = from * (1.0f - s) + to * s;
			mixed.a = 1.0f;
			uint32_t value = mixed.AsARGB();
			int count = vertical ? part.fWidth : part.fHeight;
			for (int j = 0; j < count; j++) {
				int x = vertical ? j : i;
				int y = vertical ? i : j;
				uint8_t* pixel = part.fData + ptrdiff_t(y) * part.fRowBytes + ptrdiff_t(x) * 4;
				if (LoadPixel32(pixel) == 0xFF000000u)
					StorePixel32(pixel, value);
			}
		}
	}
	fSmoothing = smoothing;
	SetRGBColor(color);
}
