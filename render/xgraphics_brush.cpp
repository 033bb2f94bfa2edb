// Brush strokes of XGraphics: the texture stamped as small rotated squares
// along a cubic Bezier segment, about spacing x width apart.
#include "render/xgraphics.h"

#include <cmath>

#include "core/qe_interp.h"
#include "core/qe_noise.h"
#include "core/qe_polygonrasterizer.h"
#include "core/qe_random.h"
#include "core/qe_rect.h"
#include "core/qe_round.h"

static const float kPi = 3.14159265f;
// Pieces of a curve that reaches behind the eye.
static const int kBehindEyePieces = 16;
// A stamp is a square of 1.25 x the width on a side.
static const float kStampSize = 1.25f;

namespace {

// Where the pieces of a curve that reaches behind the eye are cut.
struct HomogeneousPoint {
	float v[4];

	float Depth() const { return v[3] - v[2]; }	// in front of the eye plane when >= 0
};

HomogeneousPoint
CubicAt(const float p[4][4], float t)
{
	float s = 1.0f - t;
	float w[4] = {s * s * s, 3.0f * t * s * s, 3.0f * t * t * s, t * t * t};
	HomogeneousPoint out;
	for (int i = 0; i < 4; i++)
		out.v[i] = w[0] * p[0][i] + w[1] * p[1][i] + w[2] * p[2][i] + w[3] * p[3][i];
	return out;
}

bool
Divide(const HomogeneousPoint& point, QE_Vector2& pixel)
{
	if (std::fabs(point.v[3]) < 1e-6f)
		return false;
	pixel.Set(point.v[0] / point.v[3], point.v[1] / point.v[3]);
	return std::isfinite(pixel.x) && std::isfinite(pixel.y);
}

QE_Vector2
Cubic(const QE_Vector2 p[4], float t)
{
	float s = 1.0f - t;
	float a = s * s * s;
	float b = 3.0f * t * s * s;
	float c = 3.0f * t * t * s;
	float d = t * t * t;
	return QE_Vector2(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
		a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y);
}

void
Widen(float bounds[4], const QE_Vector2& point, float reach)
{
	if (point.x - reach < bounds[0])
		bounds[0] = point.x - reach;
	if (point.y - reach < bounds[1])
		bounds[1] = point.y - reach;
	if (point.x + reach > bounds[2])
		bounds[2] = point.x + reach;
	if (point.y + reach > bounds[3])
		bounds[3] = point.y + reach;
}

}	// namespace

QE_Vector2
XGraphics::Wobble(const QE_Vector2& point) const
{
	if (!fLineNoise)
		return point;
	return point + TurbulenceVector2(point, float(fNoiseAmplitude), 1.0f / float(fNoiseScale),
		fNoiseSeed);
}

void
XGraphics::DrawBrushCurve(const QE_Vector2 points[4], float startWidth, float endWidth,
	bool align, float jitter, float spacing)
{
	NoteUnlistedPaint();	// stamps, not fills
	const QE_Matrix& matrix = fMatrices[fMatrixLevel];
	float projected[4][4];
	bool behind = false;
	for (int i = 0; i < 4; i++) {
		float* p = projected[i];
		p[0] = points[i].x;
		p[1] = points[i].y;
		p[2] = 0.0f;
		p[3] = 1.0f;
		matrix.Transform4(p[0], p[1], p[2], p[3]);
		if (p[3] < 0.0f)
			behind = true;
	}
	if (behind) {
		DrawBrushCurveBehindEye(projected, startWidth, endWidth, align, jitter);
		return;
	}
	QE_Vector2 pixels[4];
	for (int i = 0; i < 4; i++) {
		HomogeneousPoint point{{projected[i][0], projected[i][1], projected[i][2],
			projected[i][3]}};
		if (!Divide(point, pixels[i]))
			return;	// on the eye plane itself: no pixel to stamp at
	}
	if (fTrackBounds) {
		float reach = float(fPenWidth) * 0.5f;
		if (fLineNoise)
			reach += float(fNoiseAmplitude);
		for (const QE_Vector2& pixel : pixels)
			Widen(fBounds, pixel, reach);
	}
	StampBrushSegment(pixels, startWidth, endWidth, align, jitter, spacing);
}

// The curve in 16 straight pieces cut in homogeneous space; each piece wholly in
// front of the eye gets one stamp at its start.
void
XGraphics::DrawBrushCurveBehindEye(const float projected[4][4], float startWidth,
	float endWidth, bool align, float jitter)
{
	HomogeneousPoint previous{{projected[0][0], projected[0][1], projected[0][2],
		projected[0][3]}};
	for (int k = 1; k <= kBehindEyePieces; k++) {
		HomogeneousPoint next = CubicAt(projected, float(k) / float(kBehindEyePieces));
		float e0 = previous.Depth();
		float e1 = next.Depth();
		int piece = k - 1;
		if (e0 >= 0.0f && e1 >= 0.0f) {
			QE_Vector2 a;
			QE_Vector2 b;
			if (Divide(previous, a) && Divide(next, b)) {
				a = Wobble(a);
				b = Wobble(b);
				if (fTrackBounds) {
					Widen(fBounds, a, 0.0f);
					Widen(fBounds, b, 0.0f);
				}
				float width = SmoothLerp(float(piece) / float(kBehindEyePieces - 1), startWidth,
					endWidth);
				StampBrush(a, width, b.x - a.x, b.y - a.y, align, jitter);
			}
		} else if ((e0 >= 0.0f) != (e1 >= 0.0f)) {
			float t = e0 / (e0 - e1);
			HomogeneousPoint cut;
			for (int i = 0; i < 4; i++)
				cut.v[i] = previous.v[i] + (next.v[i] - previous.v[i]) * t;
			QE_Vector2 pixel;
			if (fTrackBounds && Divide(cut, pixel))
				Widen(fBounds, pixel, 0.0f);
		}
		previous = next;
	}
}

void
XGraphics::StampBrushSegment(const QE_Vector2 pixels[4], float startWidth, float endWidth,
	bool align, float jitter, float spacing)
{
	float minX = pixels[0].x;
	float maxX = pixels[0].x;
	float minY = pixels[0].y;
	float maxY = pixels[0].y;
	for (int i = 1; i < 4; i++) {
		minX = std::fmin(minX, pixels[i].x);
		maxX = std::fmax(maxX, pixels[i].x);
		minY = std::fmin(minY, pixels[i].y);
		maxY = std::fmax(maxY, pixels[i].y);
	}
	int grow = RoundToInt(startWidth) + RoundToInt(endWidth);
	QE_Rect reach(RoundToInt(minX) - grow, RoundToInt(minY) - grow, RoundToInt(maxX) + grow,
		RoundToInt(maxY) + grow);
	if (reach.right < fClip.left || reach.left > fClip.right || reach.bottom < fClip.top
			|| reach.top > fClip.bottom)
		return;

	QE_Vector2 middle((pixels[1].x + pixels[2].x) * 0.5f, (pixels[1].y + pixels[2].y) * 0.5f);
	float length = (middle - pixels[0]).Mag() + (pixels[3] - middle).Mag();
	float minStep = 1.0f / float(fMaxCurveSegments);
	// Half the parameter distance of one stamp spacing at parameter t; a curve
	// of no length is one stamp.
	auto halfStep = [&](float t) {
		if (!(length > 0.0f))
			return 1.0f;
		return SmoothLerp(t, startWidth, endWidth) * spacing * 0.5f / length;
	};

	QE_Vector2 previous = Wobble(pixels[0]);
	bool firstStamp = true;
	float t = 0.0f;
	while (t < 1.0f) {
		QE_Vector2 position = Wobble(Cubic(pixels, t));
		float width = SmoothLerp(t, startWidth, endWidth);
		if (firstStamp)
			StampBrush(position, width, pixels[1].x - pixels[0].x, pixels[1].y - pixels[0].y,
				align, jitter);
		else
			StampBrush(position, width, position.x - previous.x, position.y - previous.y, align,
				jitter);
		firstStamp = false;
		// Half the spacing measured at t, the other half at the point reached,
		// so that the width's change along the way is followed. The stamps are
		// never closer than the finest curve subdivision.
		float grown = t + halfStep(t);
		grown += halfStep(grown);
		if (!(grown >= t + minStep))
			grown = t + minStep;
		t = grown;
		previous = position;
	}
}

void
XGraphics::StampBrush(const QE_Vector2& position, float width, float dx, float dy, bool align,
	float jitter)
{
	if (fTarget.fHeight <= 0)
		return;
	float angle = align ? std::atan2(dx, dy) + kPi : 0.0f;
	// The shared generator is drawn on for every stamp, so that a seeded
	// sequence repeats whatever the jitter.
	angle += (float(NextRandom()) / float(QE_RANDOM_MAX) * 2.0f - 1.0f) * jitter * 0.5f;
	float a = width * kStampSize / float(fTarget.fHeight);
	float cx = (position.x - fCentreX) / fHalfHeight;
	float cy = (fHalfHeight - position.y) / fHalfHeight;
	static const float kTextureCorners[4][2] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
	QE_RasterPolygon polygon;
	polygon.fKind = RK_TEXTURE_BILINEAR;
	polygon.fCount = 4;
	for (int corner = 0; corner < 4; corner++) {
		float turn = angle + float(corner) * kPi * 0.5f;
		float c = std::cos(turn);
		float s = std::sin(turn);
		float* vertex = polygon.fVertices[corner];
		for (int i = 0; i < RV_COUNT; i++)
			vertex[i] = 1.0f;
		vertex[RV_X] = cx + a * c - a * s;
		vertex[RV_Y] = cy + a * s + a * c;
		vertex[RV_Z] = 0.0f;
		vertex[RV_U] = kTextureCorners[corner][0];
		vertex[RV_V] = kTextureCorners[corner][1];
	}
	DrawTexturedPolygon(&polygon, true);
}
