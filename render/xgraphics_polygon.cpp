// The textured polygons of XGraphics: a convex polygon scan-converted from its
// top vertex, its rows textured in 16.16 fixed point through the fill modes and
// mask planes.
#include "render/xgraphics.h"

#include <cmath>
#include <cstddef>

#include "core/qe_blendtables.h"
#include "core/qe_pixelaccess.h"
#include "core/qe_polygonrasterizer.h"

// Edge values are held to this range so that 16.16 starts and steps stay exact.
static const float kEdgeLimit = 32760.0f;
// Pixel coordinates beyond this are far outside any target; holding them here
// keeps every conversion to int defined.
static const float kCoordinateLimit = 4000000.0f;
static const int kEdgeValueCount = 5;	// x, shade, u, v, depth
static const int kFixedOne = 65536;
static const int kFixedHalf = 32768;

static float
Clamp(float value, float low, float high)
{
	if (!(value >= low))	// NaN too
		return low;
	return value > high ? high : value;
}

static int
FloorToInt(float value)
{
	return int(std::floor(Clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

static int64_t
ClampFixed(int64_t value, int64_t low, int64_t high)
{
	if (value < low)
		return low;
	return value > high ? high : value;
}

// The slots of a vertex that an edge interpolates, in edge order.
static const int kEdgeSlots[kEdgeValueCount] = {RV_X, RV_SHADE, RV_U, RV_V, RV_Z};

// Opaque enough to be copied by kind 8 and to count for the mask: the top bit
// of the texel in its own form, or any value of an 8-bit texel.
static bool
IsOpaqueTexel(const uint8_t* texel, int bytesPerPixel)
{
	switch (bytesPerPixel) {
		case 1:
			return *texel != 0;
		case 2:
			return (LoadPixel16(texel) & 0x8000) != 0;
		case 4:
			return (LoadPixel32(texel) & 0x80000000u) != 0;
		default:
			return false;
	}
}

void
XGraphics::DrawTexturedPolygon(QE_RasterPolygon* polygon, bool normalised)
{
	if (polygon == nullptr || polygon->fCount < 1 || polygon->fCount > kMaxRasterVertices)
		return;
	NoteUnlistedPaint();
	int count = polygon->fCount;
	int kind = polygon->fKind;
	if (!normalised) {
		for (int i = 0; i < count; i++) {
			float* vertex = polygon->fVertices[i];
			QE_Vector2 screen;
			if (!WorldToScreen(QE_Vector2(vertex[RV_X], vertex[RV_Y]), screen))
				return;	// partly behind the eye: nothing at all
			vertex[RV_X] = screen.x;
			vertex[RV_Y] = screen.y;
		}
	}

	float textureWidth = float(fTexture.fWidth);
	float textureHeight = float(fTexture.fHeight);
	float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
	int top = 0;
	for (int i = 0; i < count; i++) {
		float* vertex = polygon->fVertices[i];
		vertex[RV_X] = Clamp(vertex[RV_X] * fHalfHeight + fCentreX, -kCoordinateLimit,
			kCoordinateLimit);
		vertex[RV_Y] = Clamp((1.0f - vertex[RV_Y]) * fHalfHeight, -kCoordinateLimit,
			kCoordinateLimit);
		vertex[RV_SHADE] = Clamp(vertex[RV_SHADE] * 255.0f, 0.0f, 255.0f);
		vertex[RV_Z] = Clamp(vertex[RV_Z] * 32768.0f, -32768.0f, 32768.0f);
		for (int c = RV_R; c <= RV_A; c++)
			vertex[c] = Clamp(vertex[c] * 255.0f, 0.0f, 255.0f);
		if (kind >= RK_TEXTURE_INDEX_SHADED) {
			vertex[RV_U] = Clamp(vertex[RV_U] * textureWidth, 0.0f, textureWidth - 1.0f);
			vertex[RV_V] = Clamp(vertex[RV_V] * textureHeight, 0.0f, textureHeight - 1.0f);
		}
		if (i == 0 || vertex[RV_X] < minX)
			minX = vertex[RV_X];
		if (i == 0 || vertex[RV_X] > maxX)
			maxX = vertex[RV_X];
		if (i == 0 || vertex[RV_Y] > maxY)
			maxY = vertex[RV_Y];
		if (i == 0 || vertex[RV_Y] < minY) {
			minY = vertex[RV_Y];
			top = i;
		}
	}
	if (maxX < 0.0f || maxY < 0.0f || minX >= float(fTarget.fWidth)
			|| minY >= float(fTarget.fHeight))
		return;
	// Only the two texture kinds draw, and only with a texture of the target's
	// pixel size: the spans read texels in the target's own form.
	if (fTarget.fData == nullptr || fTexture.fData == nullptr || fTextureRows == nullptr
			|| fTexture.fWidth <= 0 || fTexture.fHeight <= 0
			|| fTexture.fBytesPerPixel != fTarget.fBytesPerPixel
			|| (kind != RK_TEXTURE_TRANSPARENT && kind != RK_TEXTURE_BILINEAR))
		return;

	// Rows whose centre lies at or below the top vertex.
	int row = FloorToInt(minY - 0.5f) + 1;
	int height = fTarget.fHeight;
	int edgesLeft = count;
	int leftIndex = top;
	int rightIndex = top;
	int leftEnd = row;
	int rightEnd = row;
	Edge left;
	Edge right;
	while (true) {
		while (row >= leftEnd) {
			if (edgesLeft <= 0)
				return;
			int next = leftIndex == 0 ? count - 1 : leftIndex - 1;
			SetupPolygonEdge(polygon->fVertices[leftIndex], polygon->fVertices[next], row, left);
			leftEnd = FloorToInt(polygon->fVertices[next][RV_Y] + 0.5f);
			leftIndex = next;
			edgesLeft--;
		}
		while (row >= rightEnd) {
			if (edgesLeft <= 0)
				return;
			int next = rightIndex == count - 1 ? 0 : rightIndex + 1;
			SetupPolygonEdge(polygon->fVertices[rightIndex], polygon->fVertices[next], row,
				right);
			rightEnd = FloorToInt(polygon->fVertices[next][RV_Y] + 0.5f);
			rightIndex = next;
			edgesLeft--;
		}
		int stop = leftEnd < rightEnd ? leftEnd : rightEnd;
		if (stop > height)
			stop = height;
		if (row < 0) {
			// Rows above the target are stepped over in one go.
			int skip = (stop < 0 ? stop : 0) - row;
			for (int k = 0; k < kEdgeValueCount; k++) {
				left.fValue[k] += left.fStep[k] * skip;
				right.fValue[k] += right.fStep[k] * skip;
			}
			row += skip;
		}
		for (; row < stop; row++) {
			if (left.fValue[0] <= right.fValue[0])
				FillTexturedSpan(row, left, right, kind);
			else
				FillTexturedSpan(row, right, left, kind);
			for (int k = 0; k < kEdgeValueCount; k++) {
				left.fValue[k] += left.fStep[k];
				right.fValue[k] += right.fStep[k];
			}
		}
		if (row >= height)
			return;
	}
}

void
XGraphics::SetupPolygonEdge(const float* upper, const float* lower, int row, Edge& edge) const
{
	float dy = lower[RV_Y] - upper[RV_Y];
	if (dy == 0.0f)
		dy = 1.0f;
	float offset = float(row) + 0.5f - upper[RV_Y];
	for (int k = 0; k < kEdgeValueCount; k++) {
		int slot = kEdgeSlots[k];
		float step = (lower[slot] - upper[slot]) / dy;
		float start = upper[slot] + offset * step;
		edge.fStep[k] = int64_t(Clamp(step, -kEdgeLimit, kEdgeLimit) * float(kFixedOne));
		edge.fValue[k] = int64_t(Clamp(start, -kEdgeLimit, kEdgeLimit) * float(kFixedOne));
	}
}

const uint8_t*
XGraphics::Texel(int64_t u, int64_t v) const
{
	return fTextureRows[v >> 16] + ptrdiff_t(u >> 16) * fTexture.fBytesPerPixel;
}

void
XGraphics::FillTexturedSpan(int row, const Edge& left, const Edge& right, int kind)
{
	const int kU = 2;
	const int kV = 3;
	int64_t maxU = int64_t(fTexture.fWidth - 1) << 16;
	int64_t maxV = int64_t(fTexture.fHeight - 1) << 16;
	int64_t uLeft = ClampFixed(left.fValue[kU], 0, maxU);
	int64_t vLeft = ClampFixed(left.fValue[kV], 0, maxV);
	int64_t uRight = ClampFixed(right.fValue[kU], 0, maxU);
	int64_t vRight = ClampFixed(right.fValue[kV], 0, maxV);

	// Pixels whose centres lie between the two edges.
	int first = int((left.fValue[0] - kFixedHalf) >> 16) + 1;
	int last = int((right.fValue[0] - kFixedHalf) >> 16);
	if (last < first || first >= fTarget.fWidth || last < 0)
		return;
	int64_t du = 0;
	int64_t dv = 0;
	if (last != first) {
		du = (uRight - uLeft) / (last - first);
		dv = (vRight - vLeft) / (last - first);
	}
	if (first < 0) {
		uLeft += du * -first;
		vLeft += dv * -first;
		first = 0;
	}
	if (last > fTarget.fWidth - 1)
		last = fTarget.fWidth - 1;

	int mode = fFillMode;
	if (mode == FILL_PAINT) {
		PaintTexturedSpan(row, first, last, uLeft, vLeft, du, dv, kind);
		return;
	}
	if ((mode & FILL_PAINT) != 0)
		PaintTexturedSpan(row, first, last, uLeft, vLeft, du, dv, kind);
	if ((mode & FILL_THROUGH_MASK) != 0) {
		if ((mode & FILL_MASK_SET) != 0)
			PaintTexturedSpan(row, first, last, uLeft, vLeft, du, dv, kind);
		else
			PaintTexturedSpanThroughMask(row, first, last, uLeft, vLeft, du, dv, kind);
	}
	if ((mode & (FILL_MASK_SET | FILL_MASK_CLEAR)) != 0)
		MaskTexturedSpan(row, first, last, uLeft, vLeft, du, dv);
}

// One texel onto one pixel of the target's form: kind 9 composites 32-bit
// texels by their alpha, everything else copies the opaque texels.
static inline void
PaintTexel(uint8_t* pixel, const uint8_t* texel, int bytesPerPixel, int kind)
{
	if (bytesPerPixel == 4) {
		uint32_t word = LoadPixel32(texel);
		uint32_t alpha = word >> 24;
		if (kind == RK_TEXTURE_BILINEAR) {
			if (alpha == 0)
				return;
			if (alpha == 255) {
				StorePixel32(pixel, word);
				return;
			}
			rgb_color color{uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(alpha)};
			BlendPixel32(pixel, color);
			return;
		}
		if (alpha >= 128)
			StorePixel32(pixel, word);
		return;
	}
	if (bytesPerPixel == 2) {
		uint16_t word = LoadPixel16(texel);
		if ((word & 0x8000) != 0)
			StorePixel16(pixel, word);
		return;
	}
	if (bytesPerPixel == 1 && *texel != 0)
		*pixel = *texel;
}

void
XGraphics::PaintTexturedSpan(int row, int first, int last, int64_t u, int64_t v, int64_t du,
	int64_t dv, int kind)
{
	int bytesPerPixel = fTarget.fBytesPerPixel;
	if (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4)
		return;
	uint8_t* pixel = RowAddress(fTarget, row) + ptrdiff_t(first) * bytesPerPixel;
	for (int x = first; x <= last; x++, pixel += bytesPerPixel, u += du, v += dv)
		PaintTexel(pixel, Texel(u, v), bytesPerPixel, kind);
}

void
XGraphics::MaskTexturedSpan(int row, int first, int last, int64_t u, int64_t v, int64_t du,
	int64_t dv)
{
	if (fMask == nullptr)
		return;
	int bytesPerPixel = fTarget.fBytesPerPixel;
	bool set = (fFillMode & FILL_MASK_SET) != 0;
	uint8_t* maskRow = fMask + ptrdiff_t(row) * fTarget.fWidth;
	for (int x = first; x <= last; x++, u += du, v += dv) {
		if (!IsOpaqueTexel(Texel(u, v), bytesPerPixel))
			continue;
		if (set)
			maskRow[x] |= fMaskBit;
		else
			maskRow[x] &= fMaskBitInverse;
	}
}

void
XGraphics::PaintTexturedSpanThroughMask(int row, int first, int last, int64_t u, int64_t v,
	int64_t du, int64_t dv, int kind)
{
	int bytesPerPixel = fTarget.fBytesPerPixel;
	if (fMask == nullptr || (bytesPerPixel != 1 && bytesPerPixel != 2 && bytesPerPixel != 4))
		return;
	const uint8_t* maskRow = fMask + ptrdiff_t(row) * fTarget.fWidth;
	uint8_t* pixel = RowAddress(fTarget, row) + ptrdiff_t(first) * bytesPerPixel;
	for (int x = first; x <= last; x++, pixel += bytesPerPixel, u += du, v += dv) {
		if ((maskRow[x] & fMaskAll) == fMaskAll)
			PaintTexel(pixel, Texel(u, v), bytesPerPixel, kind);
	}
}
