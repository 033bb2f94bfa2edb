// Pixel-level drawing of QE_Graphics: lines between pixel positions, thick
// aliased lines, clipped spans, dotted inverting lines, curves stroked in pixel
// space, the band along a curve and the flood fill.
#include "core/qe_graphics.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/qe_graphics_raster.h"
#include "core/qe_interp.h"
#include "core/qe_noise.h"
#include "core/qe_palette.h"
#include "core/qe_round.h"

static const float kReach = 16.0f;

static bool
IsWritable(const QE_BitmapInfo& target)
{
	int bytesPerPixel = target.fBytesPerPixel;
	return target.fData != nullptr && (bytesPerPixel == 1 || bytesPerPixel == 2
		|| bytesPerPixel == 4);
}

// Bresenham's walk from (x1, y1) to (x2, y2), both ends included; y-major when
// the two axes are equally long.
template <typename Plot>
static void
WalkLine(int x1, int y1, int x2, int y2, Plot plot)
{
	int64_t dx = std::llabs(int64_t(x2) - x1);
	int64_t dy = std::llabs(int64_t(y2) - y1);
	int sx = x2 > x1 ? 1 : -1;
	int sy = y2 > y1 ? 1 : -1;
	int x = x1;
	int y = y1;
	if (2 * dy < 2 * dx) {
		int64_t error = 2 * dy - dx;
		for (;;) {
			plot(x, y);
			if (x == x2)
				break;
			x += sx;
			if (error >= 0) {
				y += sy;
				error -= 2 * dx;
			}
			error += 2 * dy;
		}
	} else {
		int64_t error = 2 * dx - dy;
		for (;;) {
			plot(x, y);
			if (y == y2)
				break;
			y += sy;
			if (error >= 0) {
				x += sx;
				error -= 2 * dy;
			}
			error += 2 * dx;
		}
	}
}

void
QE_Graphics::PixelLineTo(int x, int y)
{
	QE_Point from = fPixelPen;
	fPixelPen.Set(x, y);
	if (fSmoothing) {
		if (fPenWidth < 2)
			DrawAALine(float(from.x), float(from.y), float(x), float(y));
		else
			DrawWideSegment(float(from.x), float(from.y), float(x), float(y));
		return;
	}
	if (fPenWidth >= 2) {
		DrawThickPixelLine(from.x, from.y, x, y);
		return;
	}
	if (!IsWritable(fTarget))
		return;
	QE_Point to(x, y);
	if (!fClip.ClipLine(from, to))
		return;
	if (from.y == to.y) {
		FillHSpan(from.x, to.x, from.y);
		return;
	}
	if (from.x == to.x) {
		FillVSpan(from.y, to.y, from.x);
		return;
	}
	// Clipping past a corner may leave an end outside, so every pixel is checked.
	uint32_t value = TargetColor();
	int bytesPerPixel = fTarget.fBytesPerPixel;
	const QE_Rect& clip = fClip;
	WalkLine(from.x, from.y, to.x, to.y, [&](int px, int py) {
		if (clip.Contains(QE_Point(px, py)))
			WritePixelRun(PixelAt(fTarget, px, py), 1, bytesPerPixel, value);
	});
}

void
QE_Graphics::DrawPixelLine(float x0, float y0, float x1, float y1)
{
	if (!IsFinitePoint(x0, y0) || !IsFinitePoint(x1, y1))
		return;
	NoteUnlistedPaint();
	float left = float(fClip.left) - kReach;
	float right = float(fClip.right) + kReach;
	float top = float(fClip.top) - kReach;
	float bottom = float(fClip.bottom) + kReach;
	if ((x0 < left && x1 < left) || (x0 > right && x1 > right) || (y0 < top && y1 < top)
			|| (y0 > bottom && y1 > bottom))
		return;
	if (fSmoothing) {
		DrawAALine(x0, y0, x1, y1);
		return;
	}
	MovePixelPen(RoundToInt(x0), RoundToInt(y0));
	PixelLineTo(RoundToInt(x1), RoundToInt(y1));
}

void
QE_Graphics::DrawThickPixelLine(int x0, int y0, int x1, int y1)
{
	if (!IsWritable(fTarget))
		return;
	int w = fPenWidth;
	int h = w / 2;
	// Shrunk so that the pen square around every point stays inside the clip.
	QE_Rect inner(fClip.left + h, fClip.top + h, fClip.right + h - w + 1,
		fClip.bottom + h - w + 1);
	if (inner.left > inner.right || inner.top > inner.bottom)
		return;
	QE_Point from(x0, y0);
	QE_Point to(x1, y1);
	if (!inner.ClipLine(from, to))
		return;
	uint32_t value = TargetColor();
	int bytesPerPixel = fTarget.fBytesPerPixel;
	const QE_Rect& clip = fClip;
	auto put = [&](int px, int py) {
		if (clip.Contains(QE_Point(px, py)))
			WritePixelRun(PixelAt(fTarget, px, py), 1, bytesPerPixel, value);
	};
	if (from.x == to.x && from.y == to.y) {
		put(from.x, from.y);
		return;
	}
	WalkLine(from.x, from.y, to.x, to.y, [&](int px, int py) {
		// The outline of the w x w square: along the top, down the right side,
		// back along the bottom and up the left side. Squares one pixel apart
		// cover the whole band between them.
		int left = px - h;
		int top = py - h;
		int right = left + w - 1;
		int bottom = top + w - 1;
		for (int x = left; x <= right; x++)
			put(x, top);
		for (int y = top; y <= bottom; y++)
			put(right, y);
		for (int x = right; x >= left; x--)
			put(x, bottom);
		for (int y = bottom; y >= top; y--)
			put(left, y);
	});
}

// Orders and clips a run along one axis; false when nothing of it is inside.
static bool
ClipRun(int& a, int& b, int low, int high)
{
	if ((a < low && b < low) || (a > high && b > high))
		return false;
	if (a > b) {
		int t = a;
		a = b;
		b = t;
	}
	if (a < low)
		a = low;
	if (b > high)
		b = high;
	return true;
}

void
QE_Graphics::FillHSpan(int x1, int x2, int y)
{
	if (!IsWritable(fTarget) || y < fClip.top || y > fClip.bottom
			|| !ClipRun(x1, x2, fClip.left, fClip.right))
		return;
	WritePixelRun(PixelAt(fTarget, x1, y), x2 - x1 + 1, fTarget.fBytesPerPixel, TargetColor());
}

void
QE_Graphics::FillVSpan(int y1, int y2, int x)
{
	if (!IsWritable(fTarget) || x < fClip.left || x > fClip.right
			|| !ClipRun(y1, y2, fClip.top, fClip.bottom))
		return;
	uint32_t value = TargetColor();
	for (int y = y1; y <= y2; y++)
		WritePixelRun(PixelAt(fTarget, x, y), 1, fTarget.fBytesPerPixel, value);
}

// Red, green and blue of 32-bit pixels; every bit of 8- and 16-bit ones.
static void
InvertPixel(uint8_t* pixel, int bytesPerPixel)
{
	if (bytesPerPixel == 1) {
		*pixel = uint8_t(~*pixel);
	} else if (bytesPerPixel == 2) {
		StorePixel16(pixel, uint16_t(~LoadPixel16(pixel)));
	} else {
		StorePixel32(pixel, LoadPixel32(pixel) ^ 0x00FFFFFFu);
	}
}

void
QE_Graphics::DottedXorHLine(int x1, int x2, int y)
{
	if (!IsWritable(fTarget) || y < fClip.top || y > fClip.bottom
			|| !ClipRun(x1, x2, fClip.left, fClip.right))
		return;
	int count = (x2 - x1 + 2) / 2;	// the dots follow the clipped start
	for (int i = 0; i < count; i++)
		InvertPixel(PixelAt(fTarget, x1 + 2 * i, y), fTarget.fBytesPerPixel);
}

void
QE_Graphics::DottedXorVLine(int y1, int y2, int x)
{
	if (!IsWritable(fTarget) || x < fClip.left || x > fClip.right
			|| !ClipRun(y1, y2, fClip.top, fClip.bottom))
		return;
	int count = (y2 - y1 + 2) / 2;
	for (int i = 0; i < count; i++)
		InvertPixel(PixelAt(fTarget, x, y1 + 2 * i), fTarget.fBytesPerPixel);
}

void
QE_Graphics::StrokePixelCurve(const QE_Vector2& p0, const QE_Vector2& p1,
	const QE_Vector2& p2, const QE_Vector2& p3)
{
	// Thick curves are bands, drawn by the curve operations themselves; this
	// draws the hairline.
	if (fPenWidth >= 2)
		return;
	float minX = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
	float maxX = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
	float minY = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
	float maxY = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
	if (!IsFinitePoint(minX, minY) || !IsFinitePoint(maxX, maxY))
		return;
	if (std::floor(maxX) + 1.0f < float(fClip.left) || std::floor(minX) > float(fClip.right)
			|| std::floor(maxY) + 1.0f < float(fClip.top)
			|| std::floor(minY) > float(fClip.bottom))
		return;
	int n = CurveSegmentCount(p0, p1, p2, p3, fCurveStep, fMaxCurveSegments);
	float frequency = 1.0f / float(fNoiseScale);
	QE_Vector2 previous = p0;
	if (fLineNoise)
		previous += TurbulenceVector2(p0, float(fNoiseAmplitude), frequency, fNoiseSeed);
	for (int k = 1; k <= n; k++) {
		QE_Vector2 point = BezierPoint(p0, p1, p2, p3, float(k) / float(n));
		if (fLineNoise)
			point += TurbulenceVector2(point, float(fNoiseAmplitude), frequency, fNoiseSeed);
		DrawPixelLine(previous.x, previous.y, point.x, point.y);
		previous = point;
	}
}

void
QE_Graphics::FillCurveBand(const QE_Vector2& p0, const QE_Vector2& p1, const QE_Vector2& p2,
	const QE_Vector2& p3, float startWidth, float endWidth)
{
	float minX = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
	float maxX = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
	float minY = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
	float maxY = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
	if (minX > float(fTarget.fWidth) || minY > float(fTarget.fHeight) || maxX < 0.0f
			|| maxY < 0.0f)
		return;
	BeginShape();
	int n = CurveSegmentCount(p0, p1, p2, p3, fCurveStep, fMaxCurveSegments);
	if (!fAntialiasedFill) {
		// The aliased fill covers a pixel more than the polygon's width.
		startWidth -= 1.0f;
		endWidth -= 1.0f;
	}
	float h0 = startWidth < 0.0f ? 0.0f : startWidth * 0.5f;
	float h1 = endWidth < 0.0f ? 0.0f : endWidth * 0.5f;
	float amplitude = float(fNoiseAmplitude);
	float frequency = 1.0f / float(fNoiseScale);

	QE_Vector2 normal = (p1 - p0).GetOrthogonal().Norm();
	QE_Vector2 offset;
	if (fLineNoise)
		offset = TurbulenceVector2(p0, amplitude, frequency, fNoiseSeed);
	QE_Vector2 leftPoint = p0 + normal * h0 + offset;
	QE_Vector2 rightPoint = p0 - normal * h0 + offset;
	if (fAntialiasedFill) {
		// Back a little along the curve, so the band's start has no seam.
		QE_Vector2 back = (p1 - p0).Norm() * 0.7f;
		leftPoint -= back;
		rightPoint -= back;
	}
	std::vector<QE_Vector2> rights(size_t(n) + 1);
	rights[0] = rightPoint;
	QE_Vector2 from = rightPoint;
	QE_Vector2 to = leftPoint;
	AddEdge(from, to);
	QE_Vector2 previousLeft = to;
	for (int k = 1; k <= n; k++) {
		float t = float(k) / float(n);
		QE_Vector2 point = BezierPoint(p0, p1, p2, p3, t);
		float halfWidth = SmoothLerp(t, h0, h1);
		QE_Vector2 wobble;
		if (fLineNoise)
			wobble = TurbulenceVector2(point, amplitude, frequency, fNoiseSeed);
		QE_Vector2 direction = k == n ? p3 - p2
			: BezierPoint(p0, p1, p2, p3, float(k + 1) / float(n)) - point;
		QE_Vector2 unitNormal = direction.GetOrthogonal().Norm();
		QE_Vector2 left = point + unitNormal * halfWidth + wobble;
		rights[size_t(k)] = point - unitNormal * halfWidth + wobble;
		AddEdge(previousLeft, left);
		previousLeft = left;
	}
	QE_Vector2 end = rights[size_t(n)];
	AddEdge(previousLeft, end);
	for (int k = n; k >= 1; k--) {
		QE_Vector2 a = rights[size_t(k)];
		QE_Vector2 b = rights[size_t(k) - 1];
		AddEdge(a, b);
	}
	EndShape();
}

// The colour to replace in the target's form; false for a form not filled.
static bool
ReplacedValue(const QE_BitmapInfo& target, rgb_color color, uint32_t& value)
{
	switch (target.fBytesPerPixel) {
		case 1:
			value = ColorToIndex8(color);
			return true;
		case 2:
			value = target.fDepth == 15 ? ColorTo555(color) : ColorTo565(color);
			return true;
		case 4:
			value = ColorTo32(color);
			return true;
		default:
			return false;
	}
}

static uint32_t
ReadValue(const uint8_t* pixel, int bytesPerPixel)
{
	if (bytesPerPixel == 1)
		return *pixel;
	if (bytesPerPixel == 2)
		return LoadPixel16(pixel);
	return LoadPixel32(pixel);
}

bool
QE_Graphics::FloodFillAt(int x, int y, rgb_color replaced)
{
	if (fTarget.fData == nullptr)
		return false;
	int width = fTarget.fWidth;
	int height = fTarget.fHeight;
	uint32_t old;
	if (!ReplacedValue(fTarget, replaced, old))
		return 0 < x && x < width - 1;
	if (x < 0 || y < 0 || x >= width || y >= height)
		return false;
	uint32_t fill = TargetColor();
	if (fill == old)
		return false;	// nothing would change, and the walk would never end

	// Runs are filled from an explicit stack of seeds, one per run of the
	// colour found beside a filled run, so deep regions cannot exhaust the
	// call stack. The region, and so the answer, does not depend on the order.
	int bytesPerPixel = fTarget.fBytesPerPixel;
	bool inside = true;
	std::vector<QE_Point> seeds;
	WritePixelRun(PixelAt(fTarget, x, y), 1, bytesPerPixel, fill);
	seeds.push_back(QE_Point(x, y));
	bool firstSeed = true;
	while (!seeds.empty()) {
		QE_Point seed = seeds.back();
		seeds.pop_back();
		uint8_t* row = PixelAt(fTarget, 0, seed.y);
		if (!firstSeed) {
			if (ReadValue(row + ptrdiff_t(seed.x) * bytesPerPixel, bytesPerPixel) != old)
				continue;	// filled since it was found
			WritePixelRun(row + ptrdiff_t(seed.x) * bytesPerPixel, 1, bytesPerPixel, fill);
		}
		firstSeed = false;
		int right = seed.x;
		while (right + 1 < width
				&& ReadValue(row + ptrdiff_t(right + 1) * bytesPerPixel, bytesPerPixel) == old) {
			right++;
			WritePixelRun(row + ptrdiff_t(right) * bytesPerPixel, 1, bytesPerPixel, fill);
		}
		int left = seed.x;
		while (left - 1 >= 0
				&& ReadValue(row + ptrdiff_t(left - 1) * bytesPerPixel, bytesPerPixel) == old) {
			left--;
			WritePixelRun(row + ptrdiff_t(left) * bytesPerPixel, 1, bytesPerPixel, fill);
		}
		if (left == 0 || right == width - 1)
			inside = false;
		for (int dy = -1; dy <= 1; dy += 2) {
			int ny = seed.y + dy;
			if (ny < 0 || ny >= height)
				continue;
			const uint8_t* next = PixelAt(fTarget, 0, ny);
			bool inRun = false;
			for (int nx = left; nx <= right; nx++) {
				bool match = ReadValue(next + ptrdiff_t(nx) * bytesPerPixel, bytesPerPixel) == old;
				if (match && !inRun)
					seeds.push_back(QE_Point(nx, ny));
				inRun = match;
			}
		}
	}
	return inside;
}
