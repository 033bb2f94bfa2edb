// Anti-aliased hairlines of QE_Graphics, walked in 12.20 fixed point with a
// three-pixel cross-section per step, and wide segments filled as polygons.
#include "core/qe_graphics.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/qe_graphics_raster.h"
#include "core/qe_softedge.h"

static const int64_t kOne = int64_t(1) << 20;	// 1.0 in 12.20
static const int64_t kFraction = kOne - 1;
static const float kReach = 16.0f;	// lines this close to the clip are still walked

static int64_t
ToFixed(float value)
{
	return int64_t(value * 1048576.0f);	// truncated toward zero
}

static int
ClampInto(int64_t value, int low, int high)
{
	if (value < low)
		return low;
	return value > high ? high : int(value);
}

static float
ClampFloat(float value, float low, float high)
{
	if (value < low)
		return low;
	return value > high ? high : value;
}

// True when both ends lie more than 16 pixels beyond the same side of the clip.
static bool
FarOutside(const QE_Rect& clip, float x0, float y0, float x1, float y1)
{
	float left = float(clip.left) - kReach;
	float right = float(clip.right) + kReach;
	float top = float(clip.top) - kReach;
	float bottom = float(clip.bottom) + kReach;
	return (x0 < left && x1 < left) || (x0 > right && x1 > right) || (y0 < top && y1 < top)
		|| (y0 > bottom && y1 > bottom);
}

static bool
IsPaintableDepth(int depth)
{
	return depth == 8 || depth == 15 || depth == 16 || depth == 32;
}

void
QE_Graphics::DrawAALine(float x0, float y0, float x1, float y1)
{
	if (fTarget.fData == nullptr || !IsPaintableDepth(fTarget.fDepth)
			|| !IsFinitePoint(x0, y0) || !IsFinitePoint(x1, y1))
		return;
	if (FarOutside(fClip, x0, y0, x1, y1))
		return;
	if (fPenWidth >= 2) {
		DrawWideSegment(x0, y0, x1, y1);
		return;
	}
	if (!fClip.ClipLine(x0, y0, x1, y1))
		return;
	// An end that clipping left outside (past a corner) is painted on the
	// clip's border anyway; holding it near keeps the fixed-point values small.
	float left = float(fClip.left) - 2.0f;
	float right = float(fClip.right) + 2.0f;
	float top = float(fClip.top) - 2.0f;
	float bottom = float(fClip.bottom) + 2.0f;
	x0 = ClampFloat(x0, left, right);
	x1 = ClampFloat(x1, left, right);
	y0 = ClampFloat(y0, top, bottom);
	y1 = ClampFloat(y1, top, bottom);

	QE_AALine line;
	line.originX = int(x0);
	line.originY = int(y0);
	x0 -= float(line.originX);
	y0 -= float(line.originY);
	x1 -= float(line.originX);
	y1 -= float(line.originY);
	float dx = x0 - x1;
	float dy = y0 - y1;
	if (dx == 0.0f && dy == 0.0f)
		return;	// no direction to walk in
	if (std::fabs(dx) > std::fabs(dy)) {
		line.xMajor = true;
		line.decreasing = dx < 0.0f;
		line.majorStart = ToFixed(x1);
		line.majorEnd = ToFixed(x0);
		line.minorStart = ToFixed(y1);
		line.slope = ToFixed(dy / std::fabs(dx));
	} else {
		line.xMajor = false;
		line.decreasing = dy < 0.0f;
		line.majorStart = ToFixed(y1);
		line.majorEnd = ToFixed(y0);
		line.minorStart = ToFixed(x1);
		line.slope = ToFixed(dx / std::fabs(dy));
	}
	DrawAALineFixed(line);
}

// The coverage of a step, in 1/256, from where the line's ends lie inside their
// pixels: w tells how near the step is to the start (3 per step, up to 2 steps)
// and to the end (up to 2 steps to come); S and E are the sixteenths of the
// first and last major positions, times 8.
static int
EndCoverage(int w, bool decreasing, int s, int e)
{
	if (!decreasing) {
		switch (w) {
			case 1:
			case 3: return ((e - s) & 120) | 4;
			case 2: return (120 - s) | 4;
			case 4: return (e - s + 128) | 4;
			case 5: return (248 - s) | 4;
			case 6: return e | 4;
			case 7: return (e + 128) | 4;
			default: return 256;
		}
	}
	switch (w) {
		case 1:
		case 3: return ((s - e) & 120) | 4;
		case 2: return s | 4;
		case 4: return (s - e + 128) | 4;
		case 5: return (s + 128) | 4;
		case 6: return (120 - e) | 4;
		case 7: return (248 - e) | 4;
		default: return 256;
	}
}

void
QE_Graphics::DrawAALineFixed(const QE_AALine& line)
{
	int64_t step = line.decreasing ? -kOne : kOne;
	int64_t first;
	int64_t last;
	int64_t n;
	int64_t offset;
	if (!line.decreasing) {
		first = line.majorStart;
		last = line.majorEnd + kOne;
		n = (last >> 20) - (first >> 20);
		offset = -(line.majorStart & kFraction);
	} else {
		first = line.majorStart + kOne;
		last = line.majorEnd;
		n = (first >> 20) - (last >> 20);
		offset = (line.majorStart & kFraction) - kOne;
	}
	if (n < 0)
		return;
	int64_t minor = line.minorStart + FixedMul(int32_t(line.slope), int32_t(offset)) + kOne / 2;
	int s = int((first >> 16) & 15) * 8;
	int e = int((last >> 16) & 15) * 8;

	int k = int((line.slope >> 15) & 63);
	if (line.slope < 0)
		k = 63 - k;
	int slopeFactor = (k & 32) != 0 ? 256 : SoftEdgeSlopeTable()[k];

	int64_t major = first;
	for (int64_t i = 0; i <= n; i++) {
		int64_t toCome = n - i;
		int w = 3 * int(i < 2 ? i : 2) + int(toCome < 2 ? toCome : 2);
		int coverage = EndCoverage(w, line.decreasing, s, e);
		if (line.xMajor)
			BlendAALineX(major, minor, coverage, slopeFactor, line.originX, line.originY);
		else
			BlendAALineY(minor, major, coverage, slopeFactor, line.originX, line.originY);
		major += step;
		minor += line.slope;
	}
}

// The three intensities across the line at a minor position, nearest pixel
// first-minus-one, then the pixel itself, then the one after.
static void
CrossSection(int64_t minor, int coverage, int slopeFactor, int alpha, int intensity[3])
{
	const int* falloff = SoftEdgeFalloffTable();
	int q = int((minor >> 15) & 31);	// sub-pixel position in 1/32
	int distance[3] = {q + 16, q - 16, q - 48};
	int weight = (coverage * slopeFactor) & 0x1FF00;
	for (int j = 0; j < 3; j++) {
		int index = distance[j] >= 0 ? distance[j] : -distance[j] - 1;
		int value = ((weight * falloff[index]) >> 16) & 255;
		if (alpha < 255)
			value = BlendProduct(value, alpha);
		intensity[j] = value;
	}
}

void
QE_Graphics::BlendAALineX(int64_t x, int64_t y, int coverage, int slopeFactor, int originX,
	int originY)
{
	int intensity[3];
	CrossSection(y, coverage, slopeFactor, fColor.a, intensity);
	int column = ClampInto(originX + (x >> 20), fClip.left, fClip.right);
	for (int j = 0; j < 3; j++) {
		if (intensity[j] == 0)
			continue;
		int row = ClampInto(originY + (y >> 20) - 1 + j, fClip.top, fClip.bottom);
		rgb_color color = fColor;
		color.a = uint8_t(intensity[j]);
		BlendTargetPixel(PixelAt(fTarget, column, row), fTarget.fDepth, color);
	}
}

void
QE_Graphics::BlendAALineY(int64_t x, int64_t y, int coverage, int slopeFactor, int originX,
	int originY)
{
	int intensity[3];
	CrossSection(x, coverage, slopeFactor, fColor.a, intensity);
	int row = ClampInto(originY + (y >> 20), fClip.top, fClip.bottom);
	for (int j = 0; j < 3; j++) {
		if (intensity[j] == 0)
			continue;
		int column = ClampInto(originX + (x >> 20) - 1 + j, fClip.left, fClip.right);
		rgb_color color = fColor;
		color.a = uint8_t(intensity[j]);
		BlendTargetPixel(PixelAt(fTarget, column, row), fTarget.fDepth, color);
	}
}

void
QE_Graphics::DrawWideSegment(float x0, float y0, float x1, float y1)
{
	if (fTarget.fData == nullptr || !IsFinitePoint(x0, y0) || !IsFinitePoint(x1, y1))
		return;
	if (FarOutside(fClip, x0, y0, x1, y1))
		return;
	float h = float(fPenWidth) * 0.5f;
	if (x0 > x1) {
		std::swap(x0, x1);
		std::swap(y0, y1);
	}
	// The hull of the two pen squares [x - h, x + h - 1] x [y - h, y + h - 1].
	QE_Vector2 hull[6];
	if (y1 - y0 > 0.0f) {
		hull[0].Set(x0 - h, y0 - h);
		hull[1].Set(x0 + h - 1.0f, y0 - h);
		hull[2].Set(x1 + h - 1.0f, y1 - h);
		hull[3].Set(x1 + h - 1.0f, y1 + h - 1.0f);
		hull[4].Set(x1 - h, y1 + h - 1.0f);
		hull[5].Set(x0 - h, y0 + h - 1.0f);
	} else {
		hull[0].Set(x0 - h, y0 - h);
		hull[1].Set(x1 - h, y1 - h);
		hull[2].Set(x1 + h - 1.0f, y1 - h);
		hull[3].Set(x1 + h - 1.0f, y1 + h - 1.0f);
		hull[4].Set(x0 + h - 1.0f, y0 + h - 1.0f);
		hull[5].Set(x0 - h, y0 + h - 1.0f);
	}
	BeginShape();
	QE_Vector2 from = hull[0];
	for (int i = 1; i <= 6; i++) {
		QE_Vector2 to = hull[i % 6];
		AddEdge(from, to);
		from = to;	// as clamped, so the outline stays joined
	}
	EndShape();
}
