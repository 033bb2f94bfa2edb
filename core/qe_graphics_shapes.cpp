// Lines and shapes of QE_Graphics in world coordinates: every point goes
// through the current matrix, and lines and edges are cut where they cross the
// eye plane before the raster back end gets them.
#include "core/qe_graphics.h"

#include <cstring>
#include <new>
#include <utility>

#include "core/qe_bitmapops.h"
#include "core/qe_graphics_agg.h"
#include "core/qe_graphics_homogeneous.h"
#include "core/qe_noise.h"
#include "core/qe_round.h"
#include "core/qe_status.h"

// Size of the first curve list; AddCurve doubles it whenever it is full, so 32 is followed by 64
// and 128.
static const int kFirstCurveCapacity = 32;
// Ends up to 0.001 units apart count as joined, because 0.001 squared is 1e-6; comparing squares
// saves the root.
static const float kChainDistance = 1e-6f;	// squared, in world units

namespace {

float
SquaredDistance(const QE_Vector2& a, const QE_Vector2& b)
{
	return (a - b).SquaredMag();
}

}	// namespace

// Fills the whole target: neither the matrix nor the clip rectangle plays a part, unlike in
// FillRect.
int
QE_Graphics::ClearToColor(const rgb_color& color)
{
	if (fTarget.fData == nullptr)
		return QE_NO_PIXELS;
	FillBitmap(&fTarget, color);
	return QE_OK;
}

int
QE_Graphics::Clear(int r, int g, int b, int a)
{
	return ClearToColor(MakeColor(r, g, b, a));
}

// The pen is kept in world coordinates and projected only when a line is drawn. A matrix change
// between MoveTo and LineTo therefore moves the start of the line as well.
void
QE_Graphics::MoveTo(float x, float y)
{
	fPen.Set(x, y);
}

void
QE_Graphics::MoveTo(int x, int y)
{
	MoveTo(float(x), float(y));
}

void
QE_Graphics::LineTo(float x, float y)
{
	DrawLine(fPen.x, fPen.y, x, y);
	// The pen moves on even when DrawLine drew nothing, so a path that passes behind the eye picks
	// up again at the right point.
	fPen.Set(x, y);
}

void
QE_Graphics::LineTo(int x, int y)
{
	LineTo(float(x), float(y));
}

// Draws the whole line when both depths are at least zero, and the front part up to the eye plane
// when the depths have opposite signs. Otherwise nothing is drawn, which includes one end exactly
// on the plane with the other behind it, since that product is zero.
void
QE_Graphics::DrawLine(float x1, float y1, float x2, float y2)
{
	const QE_Matrix& matrix = fMatrices[fMatrixLevel];
	Homogeneous a = Project(matrix, QE_Vector2(x1, y1));
	Homogeneous b = Project(matrix, QE_Vector2(x2, y2));
	float d0 = a.Depth();
	float d1 = b.Depth();
	if (d0 >= 0.0f && d1 >= 0.0f) {
		QE_Vector2 from = a.Pixel();
		QE_Vector2 to = b.Pixel();
		DrawPixelLine(from.x, from.y, to.x, to.y);
	} else if (d0 * d1 < 0.0f) {
		Homogeneous front = d0 >= 0.0f ? a : b;
		QE_Vector2 from = front.Pixel();
		QE_Vector2 to = CutAtEyePlane(a, b).Pixel();
		DrawPixelLine(from.x, from.y, to.x, to.y);
	}
}

void
QE_Graphics::DrawHLine(int x1, int x2, int y)
{
	DrawLine(float(x1), float(y), float(x2), float(y));
}

void
QE_Graphics::DrawVLine(int y1, int y2, int x)
{
	DrawLine(float(x), float(y1), float(x), float(y2));
}

void
QE_Graphics::BeginShape()
{
	if (fRows.CountRows() < fTarget.fHeight)
		fRows.Reserve(fTarget.fHeight);	// without memory no row takes a crossing
	fRows.Empty();
	fEyeCount = 0;
	// An empty range: with the minimum above the maximum, the row check in EndShape runs no steps
	// until an edge changes them.
	fRowMin = fTarget.fHeight;
	fRowMax = -1;
	fShapeClipped = false;
	fTallyRows = fAntialiasedFill && fFillMode == FILL_PAINT;
	if (!fAntialiasedFill)
		return;
	// From here until EndShape clears the flag, AddCurve only stores curves. They have to be put
	// in order before they reach the rasterizer.
	fRecording = true;
	fCurveCount = 0;
	if (fCurves == nullptr) {
		fCurves = new (std::nothrow) Curve[kFirstCurveCapacity];
		// A failed allocation leaves capacity 0, equal to the count of 0, so the first AddCurve
		// tries to allocate again.
		fCurveCapacity = fCurves == nullptr ? 0 : kFirstCurveCapacity;
	}
	fLastPoint.Set(-1234.0f, -1234.0f);
	// A shape that was never swept (hatched or masked only) leaves its outline
	// in the rasterizer; it must not become part of this one.
	fRasterizer->fCells.reset();
	fRasterizer->fCells.clip_box(0.0, 0.0, double(fTarget.fWidth), double(fTarget.fHeight));
}

void
QE_Graphics::AddLine(const QE_Vector2& a, const QE_Vector2& b)
{
	AddSegment(a, b);
}

// Projects one segment and hands its visible part to AddEdge. Segments are passed on at once even
// while curves are being recorded, so they are not in the list that EndShape replays.
void
QE_Graphics::AddSegment(const QE_Vector2& a, const QE_Vector2& b)
{
	const QE_Matrix& matrix = fMatrices[fMatrixLevel];
	Homogeneous pa = Project(matrix, a);
	Homogeneous pb = Project(matrix, b);
	float d0 = pa.Depth();
	float d1 = pb.Depth();
	QE_Vector2 from;
	QE_Vector2 to;
	if (d0 >= 0.0f && d1 >= 0.0f) {
		from = pa.Pixel();
		to = pb.Pixel();
	} else {
		// Set even when the segment is dropped altogether. A cut outline may leave rows with an
		// odd number of crossings, so EndShape skips its closed test for it.
		fShapeClipped = true;
		// Written as a negation so that a NaN depth also ends here, along with segments wholly
		// behind the eye.
		if (!(d0 * d1 < 0.0f))
			return;
		from = (d0 >= 0.0f ? pa : pb).Pixel();
		to = CutAtEyePlane(pa, pb).Pixel();
	}
	if (fTrackBounds) {
		WidenBounds(fBounds, from, 0.0f);
		WidenBounds(fBounds, to, 0.0f);
	}
	AddEdge(from, to);
}

// Works in two phases. During recording with the antialiased fill it stores the world points; when
// EndShape replays them, or with the aliased fill, it projects and flattens the curve. The matrix
// is applied in the second phase, so recorded curves use the one current at EndShape.
void
QE_Graphics::AddCurve(const QE_Vector2 points[4])
{
	if (fAntialiasedFill && fRecording) {
		if (fCurveCount == fCurveCapacity) {
			int capacity = fCurveCapacity == 0 ? kFirstCurveCapacity : fCurveCapacity * 2;
			Curve* curves = new (std::nothrow) Curve[capacity];
			if (curves == nullptr)
				return;	// the curve is lost, the shape goes on
			for (int i = 0; i < fCurveCount; i++)
				curves[i] = fCurves[i];
			// The old list is released only after the copy, so a failed allocation above leaves
			// the curves recorded so far intact.
			delete[] fCurves;
			fCurves = curves;
			fCurveCapacity = capacity;
		}
		for (int i = 0; i < 4; i++)
			fCurves[fCurveCount].p[i] = points[i];
		fCurveCount++;
		return;
	}

	const QE_Matrix& matrix = fMatrices[fMatrixLevel];
	Homogeneous projected[4];
	bool behind = false;
	for (int i = 0; i < 4; i++) {
		projected[i] = Project(matrix, points[i]);
		// One control behind the eye is enough to take the slower path. Bezier weights are never
		// negative between the ends, so with all four values at zero or above no point of the
		// curve can fall behind.
		if (projected[i].v[3] < 0.0f)
			behind = true;
	}
	if (behind) {
		float homogeneous[4][4];
		for (int i = 0; i < 4; i++)
			std::memcpy(homogeneous[i], projected[i].v, sizeof(homogeneous[i]));
		AddCutCurve(homogeneous);
		return;
	}
	QE_Vector2 pixels[4];
	for (int i = 0; i < 4; i++)
		pixels[i] = projected[i].Pixel();
	if (fTrackBounds) {
		// A Bezier curve stays inside the hull of its controls, so widening the bounds around all
		// four covers it. The reach adds what is drawn beside the curve: a pen 3 wide gives 1.5,
		// plus the noise amplitude when noise is on.
		float reach = float(fPenWidth) * 0.5f;
		if (fLineNoise)
			reach += float(fNoiseAmplitude);
		for (const QE_Vector2& pixel : pixels)
			WidenBounds(fBounds, pixel, reach);
	}
	FlattenCurve(pixels[0], pixels[1], pixels[2], pixels[3]);
}

void
QE_Graphics::AddEyePoint(const QE_Vector2& point)
{
	// Points beyond kMaxEyePoints are dropped without notice.
	if (fEyeCount < kMaxEyePoints)
		fEyePoints[fEyeCount++] = point;
}

// A curve that reaches behind the eye, cut into fMaxCurveSegments pieces in
// homogeneous space. Where it crosses the eye plane a point is kept, so that
// EndShape can close the outline along the cut.
void
QE_Graphics::AddCutCurve(const float projected[4][4])
{
	fShapeClipped = true;
	Homogeneous p[4];
	for (int i = 0; i < 4; i++)
		std::memcpy(p[i].v, projected[i], sizeof(p[i].v));
	int n = fMaxCurveSegments;
	float amplitude = float(fNoiseAmplitude);
	float frequency = 1.0f / float(fNoiseScale);
	Homogeneous previous = p[0];
	bool anyEdge = false;
	int crossings = 0;
	int lastVisible = -1;
	int lastCrossing = -1;
	for (int i = 1; i <= n; i++) {
		Homogeneous point = HomogeneousBezier(p, float(i) / float(n));
		float d0 = previous.Depth();
		float d1 = point.Depth();
		QE_Vector2 a;
		QE_Vector2 b;
		if (d0 >= 0.0f && d1 >= 0.0f) {
			a = previous.Pixel();
			b = point.Pixel();
			lastVisible = i;
		} else if (d0 * d1 < 0.0f) {
			// Here a is the visible end and b the cut, whichever way the curve runs, so b may come
			// before a along the curve.
			a = (d0 >= 0.0f ? previous : point).Pixel();
			b = CutAtEyePlane(previous, point).Pixel();
			AddEyePoint(b);
			lastCrossing = i;
			crossings++;
		} else {
			// The piece is skipped but previous must still advance, or the next piece would start
			// from an outdated point and span the gap.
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
		AddEdge(a, b);
		anyEdge = true;
		previous = point;
	}

	bool startVisible = p[0].v[3] > 0.0f;
	bool endVisible = p[3].v[3] > 0.0f;
	if (!anyEdge) {
		if (startVisible)
			AddEyePoint(p[0].Pixel());
		else if (endVisible)
			AddEyePoint(p[3].Pixel());
	}
	if (crossings == 1) {
		if (lastVisible < 0 || lastCrossing < lastVisible) {
			if (startVisible)
				AddEyePoint(p[0].Pixel());
		} else if (endVisible) {
			AddEyePoint(p[3].Pixel());
		}
	}
}

// Orders the recorded curves so that each starts where the one before ends,
// reversing a curve when its far end is the one that fits.
void
QE_Graphics::ChainCurves()
{
	// The first curve is never moved or reversed; it sets the direction of the chain. When no
	// remaining curve fits, the one in slot k stays and the chain goes on from its end. For
	// example, A-B followed by D-E and C-B becomes A-B, B-C, D-E.
	for (int k = 1; k < fCurveCount; k++) {
		const QE_Vector2 end = fCurves[k - 1].p[3];
		for (int i = k; i < fCurveCount; i++) {
			if (SquaredDistance(fCurves[i].p[0], end) <= kChainDistance) {
				std::swap(fCurves[i], fCurves[k]);
				break;
			}
			if (SquaredDistance(fCurves[i].p[3], end) <= kChainDistance) {
				// A separate copy is needed because i may equal k: the reversal then reads and
				// writes the same slot.
				Curve reversed;
				for (int j = 0; j < 4; j++)
					reversed.p[j] = fCurves[i].p[3 - j];
				fCurves[i] = fCurves[k];
				fCurves[k] = reversed;
				break;
			}
		}
	}
}

bool
QE_Graphics::EndShape()
{
	if (fAntialiasedFill && fRecording) {
		// Must be cleared before the replay: otherwise AddCurve would append to the very list this
		// loop walks.
		fRecording = false;
		if (fCurveCount > 0) {
			ChainCurves();
			for (int i = 0; i < fCurveCount; i++)
				AddCurve(fCurves[i].p);
			// The nested EndShape in RefillCutShape paints the shape, so returning its result here
			// keeps it from being painted twice.
			if (fEyeCount > 1)
				return RefillCutShape();
		}
	}
	if (fEyeCount > 1) {
		// Eye points are joined in the order they were stored, 0 with 1 and 2 with 3; an odd last
		// one gets no edge.
		for (int i = 0; i + 1 < fEyeCount; i += 2)
			AddEdge(fEyePoints[i], fEyePoints[i + 1]);
		fShapeClipped = true;
	}
	bool closed = true;
	if (!fShapeClipped) {
		// A closed outline crosses a row an even number of times, so a count of 3 means a gap. The
		// last row of the target is not tested. The result is only reported; the shape is painted
		// either way.
		for (int row = fRowMin; row <= fRowMax && row < fTarget.fHeight - 1; row++) {
			if (row >= 0 && (fRows.Count(row) & 1) != 0) {
				closed = false;
				break;
			}
		}
	}
	PaintShape();
	return closed;
}

// A shape of recorded curves cut by the eye plane: drawn again with the aliased
// fill and smoothed edges, from its curves alone.
bool
QE_Graphics::RefillCutShape()
{
	bool smoothing = fSmoothing;
	fSmoothing = true;
	// The recorded curves survive switching the fill: only the rasterizer goes.
	SetAntialiasedFill(false);
	// With the antialiased fill off, BeginShape returns before it resets the curve count, so the
	// list is still there to replay. It does clear the eye points, which the replay collects
	// afresh.
	BeginShape();
	for (int i = 0; i < fCurveCount; i++)
		AddCurve(fCurves[i].p);
	bool result = EndShape();
	SetAntialiasedFill(true);
	fSmoothing = smoothing;
	return result;
}

void
QE_Graphics::PaintShape()
{
	if (fFillMode == FILL_PAINT) {
		FillShape();
		if (fAntialiasedFill && fStrokeFillEdges)
			StrokeFillEdges();
		return;
	}
	NoteUnlistedPaint();	// the hatch and mask fills keep no runs
	if ((fFillMode & FILL_PAINT) != 0)
		FillShape();
	if ((fFillMode & FILL_HATCH) != 0)
		HatchShape();
	// When the mask is also to be set, the shape is filled whole instead of through the mask.
	if ((fFillMode & FILL_THROUGH_MASK) != 0) {
		if ((fFillMode & FILL_MASK_SET) != 0)
			FillShape();
		else
			FillShapeThroughMask();
	}
	if ((fFillMode & (FILL_MASK_SET | FILL_MASK_CLEAR)) != 0)
		MaskShape();
}

void
QE_Graphics::FrameRect(int left, int top, int right, int bottom)
{
	DrawLine(float(left), float(top), float(right), float(top));
	DrawLine(float(left), float(bottom), float(right), float(bottom));
	DrawLine(float(left), float(top), float(left), float(bottom));
	DrawLine(float(right), float(top), float(right), float(bottom));
}

void
QE_Graphics::FillRect(const QE_Rect& rect)
{
	if (fTarget.fData == nullptr)
		return;
	// The direct path needs edges parallel to the target's, an alpha of 255 or 0 and no mask
	// planes; other cases go through the shape code below.
	if (fAxisAligned && (fColor.a == 255 || fColor.a == 0) && fMaskPlanes == 0) {
		// Straight into the target: most of the toolkit's drawing comes here.
		const QE_Matrix& matrix = fMatrices[fMatrixLevel];
		QE_Vector2 topLeft(float(rect.left), float(rect.top));
		QE_Vector2 bottomRight(float(rect.right), float(rect.bottom));
		matrix.Transform(topLeft);
		matrix.Transform(bottomRight);
		QE_Rect area(RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(bottomRight.x),
			RoundToInt(bottomRight.y));
		if (!fClip.ClipRect(area))
			return;
		QE_BitmapInfo part;
		if (GetSubBitmap(&part, area) == QE_OK)
			FillBitmap(&part, fColor);
		return;
	}
	// The outline reaches one world unit further at the left and bottom than the rectangle: left
	// 10, top 5, right 19, bottom 8 gives 9 to 19 across and 5 to 9 down.
	float left = float(rect.left) - 1.0f;
	float right = float(rect.right);
	float top = float(rect.top);
	float bottom = float(rect.bottom) + 1.0f;
	BeginShape();
	AddSegment(QE_Vector2(left, top), QE_Vector2(right, top));
	AddSegment(QE_Vector2(right, bottom), QE_Vector2(right, top));
	AddSegment(QE_Vector2(right, bottom), QE_Vector2(left, bottom));
	AddSegment(QE_Vector2(left, top), QE_Vector2(left, bottom));
	EndShape();
}

void
QE_Graphics::SelectionRect(int left, int top, int right, int bottom)
{
	DottedXorHLine(left, right, top);
	DottedXorHLine(left, right, bottom);
	DottedXorVLine(top, bottom, left);
	DottedXorVLine(top, bottom, right);
}
