#include "core/qe_depthrasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/qe_pixelaccess.h"
#include "core/qe_vector3.h"

// The clipper's four planes can add one vertex each.
const int kMaxDrawnVertices = kMaxRasterVertices - 4;

// A w this close to 0 only remains at the eye point itself, after the cuts.
const float kMinimumW = 1e-6f;

QE_DepthRasterizer::QE_DepthRasterizer() = default;

QE_DepthRasterizer::~QE_DepthRasterizer()
{
	FreeDepth();
}

void
QE_DepthRasterizer::FreeDepth()
{
	delete[] fIntDepth;
	delete[] fFloatDepth;
	fIntDepth = nullptr;
	fFloatDepth = nullptr;
	fDepthWidth = 0;
	fDepthHeight = 0;
}

void
QE_DepthRasterizer::SetTarget(const QE_BitmapInfo& target, bool integerDepth,
	const QE_Palette* palette)
{
	QE_PolygonRasterizer::SetTarget(target, palette);
	bool sameSize = target.fWidth == fDepthWidth && target.fHeight == fDepthHeight;
	if (sameSize && (integerDepth ? fIntDepth != nullptr : fFloatDepth != nullptr))
		return;
	FreeDepth();
	if (target.fWidth <= 0 || target.fHeight <= 0)
		return;
	size_t count = size_t(target.fWidth) * size_t(target.fHeight);
	if (integerDepth)
		fIntDepth = new (std::nothrow) int32_t[count];
	else
		fFloatDepth = new (std::nothrow) float[count];
	if (!HasDepthBuffer())
		return;	// out of memory: nothing is drawn
	fDepthWidth = target.fWidth;
	fDepthHeight = target.fHeight;
	ClearDepth();
}

void
QE_DepthRasterizer::ClearDepth()
{
	size_t count = size_t(fDepthWidth) * size_t(fDepthHeight);
	if (fIntDepth != nullptr)
		std::fill(fIntDepth, fIntDepth + count, kClearedIntDepth);
	if (fFloatDepth != nullptr)
		std::fill(fFloatDepth, fFloatDepth + count, kClearedFloatDepth);
}

void
QE_DepthRasterizer::SetColor(int r, int g, int b)
{
	fFrontColor = MakeColor(r, g, b, 255);
	QE_PolygonRasterizer::SetColor(r, g, b);
}

void
QE_DepthRasterizer::SetObjectState(bool clockwise, const QE_Matrix& matrix,
	rgb_color edgeColor, float edgeThickness)
{
	fClockwise = clockwise;
	fMatrix = matrix;
	fInverseMatrix = matrix;
	fInverseMatrix.Invert();
	fEdgeColor = edgeColor;
	fEdgeColor.a = 255;
	fEdgeThickness = edgeThickness;
	fOutline = true;
}

// Keeps the part of the polygon where w + sign * value(axis) >= 0. Walking the
// vertices, each inside one stays and a crossing edge adds its crossing point.
static void
ClipAgainstPlane(QE_RasterPolygon* polygon, int axis, float sign)
{
	float kept[2 * kMaxRasterVertices][RV_COUNT];
	int count = 0;
	bool outside = false;
	int n = polygon->fCount;
	for (int i = 0; i < n; i++) {
		const float* a = polygon->fVertices[i];
		const float* b = polygon->fVertices[i + 1 < n ? i + 1 : 0];
		float d = a[RV_W] + sign * a[axis];
		float dNext = b[RV_W] + sign * b[axis];
		if (d >= 0.0f)
			std::memcpy(kept[count++], a, sizeof(kept[0]));
		else
			outside = true;
		if (d * dNext < 0.0f) {
			float t = d / (d - dNext);
			for (int k = 0; k < RV_COUNT; k++)
				kept[count][k] = a[k] + (b[k] - a[k]) * t;
			count++;
		}
	}
	if (!outside)
		return;
	// A convex polygon gains at most one vertex; only one that already filled
	// every slot can come out with more, and it loses the last.
	if (count > kMaxRasterVertices)
		count = kMaxRasterVertices;
	std::memcpy(polygon->fVertices, kept, sizeof(kept[0]) * size_t(count));
	polygon->fCount = count;
}

void
QE_DepthRasterizer::ClipRasterPolygon(QE_RasterPolygon* polygon)
{
	if (polygon == nullptr)
		return;
	polygon->fCount = std::min(std::max(polygon->fCount, 0), kMaxRasterVertices);
	struct Plane { int axis; float sign; };
	const Plane planes[] = {{RV_Z, -1.0f}, {RV_Z, 1.0f}, {RV_Y, -1.0f}, {RV_Y, 1.0f}};
	for (const Plane& plane : planes) {
		if (polygon->fCount <= 2)
			break;
		ClipAgainstPlane(polygon, plane.axis, plane.sign);
	}
	// Inside the four planes w >= |z|, so a w near 0 is the eye point: the
	// polygon's plane passes through the eye and it is seen edge-on.
	for (int i = 0; i < polygon->fCount; i++)
		if (!(std::fabs(polygon->fVertices[i][RV_W]) >= kMinimumW)) {
			polygon->fCount = 0;
			return;
		}
}

// x, y and z by 1/w, which replaces w; the perspective-correct kinds also carry
// u/w and v/w in texels, for the spans to divide by the interpolated 1/w.
static void
DivideByW(QE_RasterPolygon* polygon, float textureWidth, float textureHeight)
{
	bool perspective = polygon->fKind == RK_TEXTURE_PERSPECTIVE
		|| polygon->fKind == RK_TEXTURE_PERSPECTIVE_BILINEAR;
	for (int i = 0; i < polygon->fCount; i++) {
		float* v = polygon->fVertices[i];
		float q = 1.0f / v[RV_W];
		v[RV_X] *= q;
		v[RV_Y] *= q;
		v[RV_Z] *= q;
		if (perspective) {
			v[RV_U] *= q * textureWidth;
			v[RV_V] *= q * textureHeight;
		}
		v[RV_W] = q;
	}
}

void
QE_DepthRasterizer::DrawPolygon(QE_RasterPolygon* polygon)
{
	if (polygon == nullptr || !HasDepthBuffer())
		return;
	if (polygon->fCount > kMaxDrawnVertices)
		polygon->fCount = kMaxDrawnVertices;
	ClipRasterPolygon(polygon);
	if (polygon->fCount < 3)
		return;
	if (fTarget.fBytesPerPixel != 4) {
		if (polygon->fKind == RK_TEXTURE_ALPHA_TESTED)
			polygon->fKind = RK_TEXTURE;
		else if (polygon->fKind == RK_TEXTURE_PERSPECTIVE_BILINEAR)
			polygon->fKind = RK_TEXTURE_PERSPECTIVE;
	}
	DivideByW(polygon, float(fTexture.fWidth), float(fTexture.fHeight));
	if (fOutline && !PrepareOutline(polygon))
		return;
	if (fIntDepth != nullptr)
		QE_PolygonRasterizer::DrawPolygon(polygon);
	else
		QE_PolygonRasterizer::DrawPolygonAlpha(polygon);
}

bool
QE_DepthRasterizer::PrepareOutline(QE_RasterPolygon* polygon)
{
	const float* a = polygon->fVertices[0];
	const float* b = polygon->fVertices[1];
	const float* c = polygon->fVertices[2];
	// z of (A - B) x (C - B), on the divided points
	float winding = (a[RV_X] - b[RV_X]) * (c[RV_Y] - b[RV_Y])
		- (a[RV_Y] - b[RV_Y]) * (c[RV_X] - b[RV_X]);
	bool front = fClockwise ? winding > 0.0f : winding < 0.0f;
	if (front) {
		QE_PolygonRasterizer::SetColor(fFrontColor.r, fFrontColor.g, fFrontColor.b);
		return true;
	}
	if (fEdgeThickness < 0.000001f)
		return false;
	polygon->fKind = RK_FLAT;
	QE_PolygonRasterizer::SetColor(fEdgeColor.r, fEdgeColor.g, fEdgeColor.b);
	// Back to the object, back along its z by the thickness, and projected again.
	for (int i = 0; i < polygon->fCount; i++) {
		float* v = polygon->fVertices[i];
		QE_Vector3 point(v[RV_X], v[RV_Y], v[RV_Z]);
		fInverseMatrix.TransformHomo(point);
		point.z += fEdgeThickness;
		fMatrix.TransformHomo(point);
		v[RV_Z] = point.z;
	}
	return true;
}

bool
QE_DepthRasterizer::CanDrawSpanKind(int kind) const
{
	int bytes = fTarget.fBytesPerPixel;
	if (fTarget.fData == nullptr || (bytes != 1 && bytes != 2 && bytes != 4))
		return false;
	switch (kind) {
		case RK_FLAT:
		case RK_FLAT_SHADED:
		case RK_GOURAUD:
		case RK_GOURAUD_ALPHA:
			return true;
		case RK_TEXTURE:
		case RK_TEXTURE_ALPHA_TESTED:
		case RK_TEXTURE_PERSPECTIVE:
		case RK_TEXTURE_PERSPECTIVE_BILINEAR:
			// texels are copied as they are, or sampled from 32-bit textures
			return fTexture.fData != nullptr && fTexture.fBytesPerPixel == bytes;
		default:
			return false;
	}
}

uint32_t
QE_DepthRasterizer::FlatPixel() const
{
	int bytes = fTarget.fBytesPerPixel;
	return uint32_t(bytes == 4 ? fColor32 : (bytes == 2 ? fColor565 : fColorIndex));
}

// A perspective-correct coordinate in texels: (u/w) / (1/w), held to 0..size - 1.
static float
PerspectiveTexel(int32_t scaled, int32_t q, int size)
{
	float limit = float(std::min(size - 1, 32767));
	if (q <= 0)
		return 0.0f;
	float texel = float(scaled) / float(q);
	return texel > 0.0f ? (texel < limit ? texel : limit) : 0.0f;
}

static uint32_t
OpaqueSample(rgb_color sample)
{
	return 0xFF000000u | uint32_t(sample.r) << 16 | uint32_t(sample.g) << 8
		| uint32_t(sample.b);
}

bool
QE_DepthRasterizer::WriteDepthPixel(uint8_t* pixel, const int32_t* values, int kind) const
{
	int bytes = fTarget.fBytesPerPixel;
	switch (kind) {
		case RK_FLAT:
			StorePixel(pixel, bytes, FlatPixel());
			return true;
		case RK_FLAT_SHADED:
			StorePixel(pixel, bytes, ShadedPixel(bytes, fColorIndex, Level(values[RE_SHADE])));
			return true;
		case RK_GOURAUD:
		case RK_GOURAUD_ALPHA:
			StorePixel(pixel, bytes, GouraudPixel(bytes, Level(values[RE_R]),
				Level(values[RE_G]), Level(values[RE_B])));
			return true;
		case RK_TEXTURE:
			std::memcpy(pixel, TexelAddress(values[RE_U], values[RE_V]), size_t(bytes));
			return true;
		case RK_TEXTURE_PERSPECTIVE: {
			float x = PerspectiveTexel(values[RE_U], values[RE_W], fTexture.fWidth);
			float y = PerspectiveTexel(values[RE_V], values[RE_W], fTexture.fHeight);
			std::memcpy(pixel, TexelAt(int(std::round(x)), int(std::round(y))),
				size_t(bytes));
			return true;
		}
		case RK_TEXTURE_ALPHA_TESTED: {
			rgb_color sample = SampleTexel(values[RE_U], values[RE_V]);
			if (sample.a <= 128)
				return false;
			StorePixel32(pixel, OpaqueSample(sample));
			return true;
		}
		case RK_TEXTURE_PERSPECTIVE_BILINEAR: {
			float x = PerspectiveTexel(values[RE_U], values[RE_W], fTexture.fWidth);
			float y = PerspectiveTexel(values[RE_V], values[RE_W], fTexture.fHeight);
			StorePixel32(pixel, OpaqueSample(SampleTexel(int32_t(x * 65536.0f),
				int32_t(y * 65536.0f))));
			return true;
		}
		default:
			return false;
	}
}

void
QE_DepthRasterizer::DepthTestedRow(int row, const QE_RasterEdge& left,
	const QE_RasterEdge& right, unsigned stepped, int kind)
{
	if (fIntDepth == nullptr || row < 0 || row >= fTarget.fHeight || row >= fDepthHeight
			|| !CanDrawSpanKind(kind))
		return;
	// A target made larger behind the buffer's back is drawn only where both are.
	QE_FixedSpan span;
	if (!BeginFixedSpan(left, right, std::min(fTarget.fWidth, fDepthWidth), stepped, &span))
		return;
	int bytes = fTarget.fBytesPerPixel;
	int32_t* depth = fIntDepth + ptrdiff_t(row) * fDepthWidth;
	uint8_t* pixel = RowAddress(fTarget, row) + ptrdiff_t(span.fColumn) * bytes;
	for (; span.fColumn <= span.fEnd; span.Advance(), pixel += bytes) {
		const int32_t* values = span.Values();
		int32_t& stored = depth[span.fColumn];
		// strictly nearer: of two faces at one depth the first drawn stays
		if (values[RE_Z] > stored && WriteDepthPixel(pixel, values, kind))
			stored = values[RE_Z];
	}
}

// Holds the 16.16 texture coordinate of an edge to the texture's texels.
static void
ClampToTexture(QE_RasterEdge* edge, int slot, int size)
{
	int32_t limit = int32_t(std::min(size - 1, 32767)) * 65536;
	edge->fValue[slot] = std::min(std::max(edge->fValue[slot], 0), limit);
}

void
QE_DepthRasterizer::DrawSpan(int row, const QE_RasterEdge& left, const QE_RasterEdge& right,
	int kind)
{
	if (kind == RK_GOURAUD) {
		DrawGouraudSpan(row, left, right);
		return;
	}
	if (fTarget.fBytesPerPixel != 4) {
		if (kind == RK_TEXTURE_ALPHA_TESTED)
			kind = RK_TEXTURE;
		else if (kind == RK_TEXTURE_PERSPECTIVE_BILINEAR)
			kind = RK_TEXTURE_PERSPECTIVE;
	}
	QE_RasterEdge from = left, to = right;
	bool perspective = kind == RK_TEXTURE_PERSPECTIVE || kind == RK_TEXTURE_PERSPECTIVE_BILINEAR;
	if (!fWrap && !perspective && fTexture.fData != nullptr) {
		for (QE_RasterEdge* edge : {&from, &to}) {
			ClampToTexture(edge, RE_U, fTexture.fWidth);
			ClampToTexture(edge, RE_V, fTexture.fHeight);
		}
	}
	// everything but x steps across the row, depth and 1/w included
	DepthTestedRow(row, from, to, ~(1u << RE_X), kind);
}

void
QE_DepthRasterizer::DrawGouraudSpan(int row, const QE_RasterEdge& left,
	const QE_RasterEdge& right)
{
	DepthTestedRow(row, left, right, 1u << RE_Z | 1u << RE_R | 1u << RE_G | 1u << RE_B,
		RK_GOURAUD);
}

void
QE_DepthRasterizer::DrawSpanAlpha(int row, const QE_RasterEdgeF& left,
	const QE_RasterEdgeF& right, int kind)
{
	if (kind != RK_FLAT || fFloatDepth == nullptr || row < 0 || row >= fTarget.fHeight
			|| row >= fDepthHeight || !CanDrawSpanKind(kind))
		return;
	QE_FloatSpan span;
	if (!BeginFloatSpan(left, right, std::min(fTarget.fWidth, fDepthWidth), 1u << RE_Z, &span))
		return;
	int bytes = fTarget.fBytesPerPixel;
	uint32_t color = FlatPixel();
	float* depth = fFloatDepth + ptrdiff_t(row) * fDepthWidth;
	uint8_t* pixel = RowAddress(fTarget, row) + ptrdiff_t(span.fColumn) * bytes;
	for (; span.fColumn <= span.fEnd; span.Advance(), pixel += bytes)
		if (span.fValue[RE_Z] > depth[span.fColumn]) {
			depth[span.fColumn] = span.fValue[RE_Z];
			StorePixel(pixel, bytes, color);
		}
}
