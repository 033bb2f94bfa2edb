/*
 * Fills polygons row by row between two chains of edges that walk down from the topmost vertex.
 * DrawPolygon runs on 16.16 edges and DrawPolygonAlpha on float edges; both enter WalkEdges, which
 * converts the vertices to pixels in place, steps the chains and passes each visible row to
 * DrawSpan or DrawSpanAlpha. A span is cut to the target's width and then written pixel by pixel
 * from the colour, shade tables or texture set before. SetTarget has to come before SetColor,
 * because the colour's palette index is looked up in the target palette's inverse table. The shade
 * tables are shared by all rasterizers.
 */
#include "core/qe_polygonrasterizer.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <new>

#include "core/qe_bitmapops.h"
#include "core/qe_blendtables.h"
#include "core/qe_color.h"
#include "core/qe_palette.h"
#include "core/qe_pixelaccess.h"

// The vertex value each edge slot carries.
static const int kEdgeSource[kEdgeValues] = {RV_X, RV_SHADE, RV_U, RV_V, RV_Z, RV_W, RV_R,
	RV_G, RV_B, RV_A};

// Shade tables by palette index * 256 + level, filled once from the palette of
// the first SetTarget of any rasterizer.
static uint32_t sShade32[256 * 256];
static uint16_t sShade555[256 * 256];
static uint8_t sShadeIndex[256 * 256];
static std::once_flag sShadeOnce;

// Level 128 keeps the channel, lower levels scale it toward 0 and higher ones move it toward 255:
// k = 200 gives 100 at level 64, 227 at level 192 and 255 at level 255.
static int
ShadeChannel(int k, int level)
{
	float value;
	if (level < 128)
		value = float(k) * float(level) / 128.0f;
	else if (level == 128)
		value = float(k);
	else
		value = float(k) + float(level - 128) / 127.0f * float(255 - k);
	if (value < 0.0f)
		value = 0.0f;
	// The conversion below truncates, so a limit slightly above 255 still gives 255.
	if (value > 255.05f)
		value = 255.05f;
	return int(value);
}

// Runs once, under sShadeOnce. Entries for indices at or past the palette's count keep the zeros
// of static storage.
static void
FillShadeTables(const QE_Palette& palette)
{
	int count = palette.fCount < 256 ? palette.fCount : 256;
	for (int i = 0; i < count; i++) {
		uint32_t color = palette.fColors[i];
		int r0 = (color >> 16) & 0xFF, g0 = (color >> 8) & 0xFF, b0 = color & 0xFF;
		for (int level = 0; level < 256; level++) {
			int r = ShadeChannel(r0, level), g = ShadeChannel(g0, level);
			int b = ShadeChannel(b0, level);
			// The top five bits of each channel form a 15-bit index into the inverse table: (200,
			// 100, 50) becomes 25, 12, 6 and so cell 25990.
			int cell = (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
			int at = i * 256 + level;
			sShade32[at] = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
			sShade555[at] = uint16_t(cell);
			sShadeIndex[at] = palette.fInverse != nullptr ? palette.fInverse[cell] : 0;
		}
	}
}

static float
Clamp(float value, float lo, float hi)
{
	return value < lo ? lo : (value > hi ? hi : value);
}

// Clamped so that the 16.16 form cannot overflow.
static int32_t
ToFixed(float value)
{
	// 32760 * 65536 is 2146959360, just under the int32_t maximum of 2147483647.
	return int32_t(Clamp(value, -32760.0f, 32760.0f) * 65536.0f);
}

// Integer part of a 16.16 value, rounding toward minus infinity.
static int
FixedFloor(int64_t value)
{
	// Division truncates toward zero, so a negative value is negated and rounded up first: -1
	// gives -1, -65536 gives -1 and -65537 gives -2.
	return int(value >= 0 ? value / 65536 : -((-value + 65535) / 65536));
}

static void
SetupEdge(QE_RasterEdge* edge, const float* a, const float* b, int row)
{
	float dy = b[RV_Y] - a[RV_Y];
	// A horizontal edge would divide by zero. AdvanceChain sets such an edge up too before it
	// moves on to the next one.
	if (dy == 0.0f)
		dy = 1.0f;
	float along = (float(row) + 0.5f) - a[RV_Y];
	for (int i = 0; i < kEdgeValues; i++) {
		int source = kEdgeSource[i];
		float step = (b[source] - a[source]) / dy;
		edge->fStep[i] = ToFixed(step);
		edge->fValue[i] = ToFixed(a[source] + along * step);
	}
}

// The same start at the row's centre, but neither step nor value is limited to the 16.16 range.
static void
SetupEdge(QE_RasterEdgeF* edge, const float* a, const float* b, int row)
{
	float dy = b[RV_Y] - a[RV_Y];
	if (dy == 0.0f)
		dy = 1.0f;
	float along = (float(row) + 0.5f) - a[RV_Y];
	for (int i = 0; i < kEdgeValues; i++) {
		int source = kEdgeSource[i];
		edge->fStep[i] = (b[source] - a[source]) / dy;
		edge->fValue[i] = a[source] + along * edge->fStep[i];
	}
}

QE_RasterPolygon::QE_RasterPolygon()
	: fKind(0), fCount(0)
{
	std::memset(fVertices, 0, sizeof(fVertices));
}

QE_PolygonRasterizer::QE_PolygonRasterizer() = default;

QE_PolygonRasterizer::~QE_PolygonRasterizer()
{
	// Only the array of row pointers is owned; the texels they point at belong to whoever supplied
	// the texture.
	delete[] fTextureRows;
}

// Copies the target's description, not its pixels, so the pixel memory has to outlive the drawing.
// A null palette selects the default one.
void
QE_PolygonRasterizer::SetTarget(const QE_BitmapInfo& target, const QE_Palette* palette)
{
	const QE_Palette& source = palette != nullptr ? *palette : DefaultPalette();
	fTarget = target;
	fPaletteCount = source.fCount;
	fPaletteColors = source.fColors;
	fInverseTable = source.fInverse;
	fHalfWidth = float(target.fWidth) / 2.0f;
	fHalfHeight = float(target.fHeight) / 2.0f;
	// A second thread that arrives during the first fill waits here until the tables are complete.
	std::call_once(sShadeOnce, [&source] { FillShadeTables(source); });
	BuildBlendTables();	// the bilinear kind blends through the product table
}

// The mask keeps the index within the table's 32768 cells even when bit 15 is set. Without an
// inverse table every colour maps to index 0.
uint8_t
QE_PolygonRasterizer::IndexOf555(int value555) const
{
	return fInverseTable != nullptr ? fInverseTable[value555 & 0x7FFF] : 0;
}

// Prepares the colour in each pixel format so that the writers only store it. Channels are masked,
// not clamped, so 256 becomes 0. The palette index also selects the shade table row for
// RK_FLAT_SHADED at every depth, and it is not recomputed when a later SetTarget changes the
// palette.
void
QE_PolygonRasterizer::SetColor(int r, int g, int b)
{
	r &= 0xFF;
	g &= 0xFF;
	b &= 0xFF;
	fColor32 = int32_t(0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
	fColor565 = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
	fColor555 = (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
	fColorIndex = IndexOf555(fColor555);
}

// Keeps a copy of the description and a table of row addresses into the caller's pixels, which
// must stay alive while they are drawn from. An unusable texture clears the description;
// TexelAddress then returns null and the textured kinds draw nothing.
void
QE_PolygonRasterizer::SetTexture(const QE_BitmapInfo* texture)
{
	if (texture == nullptr || texture->fData == nullptr || texture->fHeight <= 0
			|| texture->fWidth <= 0) {
		fTexture = QE_BitmapInfo();
		return;
	}
	if (fTextureRows == nullptr || fTextureRowCount != texture->fHeight) {
		delete[] fTextureRows;
		// Cleared before the allocation, so a failure leaves a null array with a count of 0 and
		// the next call tries again.
		fTextureRowCount = 0;
		fTextureRows = new (std::nothrow) uint8_t*[size_t(texture->fHeight)];
		if (fTextureRows == nullptr) {
			fTexture = QE_BitmapInfo();	// out of memory: draw as without a texture
			return;
		}
		fTextureRowCount = texture->fHeight;
	}
	fTexture = *texture;
	// Refilled even when the array is reused, since another texture of the same height has its
	// pixels elsewhere.
	for (int y = 0; y < fTexture.fHeight; y++)
		fTextureRows[y] = fTexture.fData + ptrdiff_t(y) * fTexture.fRowBytes;
}

// Overwrites the vertices with pixel coordinates, so a polygon must be filled in anew before it is
// drawn again. Gives the index of the topmost vertex in top, and returns false when the bounding
// box lies wholly outside the target.
bool
QE_PolygonRasterizer::ConvertVertices(QE_RasterPolygon* polygon, bool floatPath, int* top) const
{
	int kind = polygon->fKind;
	bool textured = kind >= RK_TEXTURE_INDEX_SHADED && (floatPath || kind <= 10);
	float texWidth = float(fTexture.fWidth), texHeight = float(fTexture.fHeight);
	*top = 0;
	float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
	for (int i = 0; i < polygon->fCount; i++) {
		float* v = polygon->fVertices[i];
		// Both axes scale by half the height, which keeps shapes undistorted on a wide target, and
		// y is flipped to grow downwards. On a 200 by 100 target (0, 0) lands at (100, 50) and (1,
		// 1) at (150, 0).
		v[RV_X] = v[RV_X] * fHalfHeight + fHalfWidth;
		v[RV_Y] = (1.0f - v[RV_Y]) * fHalfHeight;
		v[RV_SHADE] = Clamp(v[RV_SHADE] * 255.0f, 0.0f, 255.0f);
		v[RV_Z] = Clamp(v[RV_Z] * 32768.0f, -32768.0f, 32768.0f);
		for (int c = RV_R; c <= RV_A; c++)
			v[c] = Clamp(v[c] * 255.0f, 0.0f, 255.0f);
		if (textured) {
			v[RV_U] *= texWidth;
			v[RV_V] *= texHeight;
			// Without wrapping the last usable coordinate is size - 1: 63 for a texture 64 wide, 0
			// for one that is 1 wide.
			if (!fWrap) {
				v[RV_U] = Clamp(v[RV_U], 0.0f, texWidth > 1.0f ? texWidth - 1.0f : 0.0f);
				v[RV_V] = Clamp(v[RV_V], 0.0f, texHeight > 1.0f ? texHeight - 1.0f : 0.0f);
			}
		}
		// The strict comparison keeps the first of several vertices at the same height.
		if (i == 0 || v[RV_Y] < minY) {
			minY = v[RV_Y];
			*top = i;
		}
		minX = i == 0 || v[RV_X] < minX ? v[RV_X] : minX;
		maxX = i == 0 || v[RV_X] > maxX ? v[RV_X] : maxX;
		maxY = i == 0 || v[RV_Y] > maxY ? v[RV_Y] : maxY;
	}
	return !(maxX < 0.0f || maxY < 0.0f || minX >= float(fTarget.fWidth)
		|| minY >= float(fTarget.fHeight));
}

namespace {

// One side of the polygon, walking from the top vertex in one direction.
template<typename Edge>
struct EdgeChain {
	// The vertex where the current edge ends and the next one begins.
	int fVertex = 0;
	int fDirection = 1;
	// The first row the current edge no longer covers.
	int fEndRow = 0;
	Edge fEdge;
};

}	// namespace

// Takes edges until the chain's current one reaches below row; false when the
// polygon has no edges left.
template<typename Edge>
static bool
AdvanceChain(EdgeChain<Edge>* chain, const QE_RasterPolygon& polygon, int row, int* edgesTaken)
{
	// A loop, because horizontal edges and edges too short to reach a row centre end at or above
	// row and are passed over at once.
	while (chain->fEndRow <= row) {
		// The count is shared by both chains, so each edge of the polygon is used once by one side
		// or the other. In a triangle each chain takes one edge, the chain that ends first takes
		// the third, and the next request ends the polygon.
		if (*edgesTaken >= polygon.fCount)
			return false;
		int next = chain->fVertex + chain->fDirection;
		if (next < 0)
			next = polygon.fCount - 1;
		else if (next >= polygon.fCount)
			next = 0;
		(*edgesTaken)++;
		const float* b = polygon.fVertices[next];
		// Rows are covered while their centre is not below b: y 14.2 gives end row 14, so row 13
		// with its centre at 13.5 is the last.
		chain->fEndRow = int(std::floor(b[RV_Y] + 0.5f));
		SetupEdge(&chain->fEdge, polygon.fVertices[chain->fVertex], b, row);
		chain->fVertex = next;
	}
	return true;
}

void
QE_PolygonRasterizer::DrawPolygon(QE_RasterPolygon* polygon)
{
	WalkEdges<QE_RasterEdge>(polygon, false);
}

// Only RK_TEXTURE_BILINEAR on a 32-bit target with a 32-bit texture draws here; DrawSpanAlpha
// ignores everything else.
void
QE_PolygonRasterizer::DrawPolygonAlpha(QE_RasterPolygon* polygon)
{
	WalkEdges<QE_RasterEdgeF>(polygon, true);
}

// The two overloads let WalkEdges pick the span function from its edge type.
static void
DrawRow(QE_PolygonRasterizer* rasterizer, int row, const QE_RasterEdge& left,
	const QE_RasterEdge& right, int kind)
{
	rasterizer->DrawSpan(row, left, right, kind);
}

static void
DrawRow(QE_PolygonRasterizer* rasterizer, int row, const QE_RasterEdgeF& left,
	const QE_RasterEdgeF& right, int kind)
{
	rasterizer->DrawSpanAlpha(row, left, right, kind);
}

// A clamped start can sit at the limit with a step leading further out: the sum
// is held to the limits so that it cannot overflow.
static void
StepEdge(QE_RasterEdge* edge)
{
	const int64_t limit = int64_t(32760) * 65536;
	for (int i = 0; i < kEdgeValues; i++) {
		int64_t sum = int64_t(edge->fValue[i]) + edge->fStep[i];
		edge->fValue[i] = int32_t(sum < -limit ? -limit : (sum > limit ? limit : sum));
	}
}

static void
StepEdge(QE_RasterEdgeF* edge)
{
	for (int i = 0; i < kEdgeValues; i++)
		edge->fValue[i] += edge->fStep[i];
}

template<typename Edge>
void
QE_PolygonRasterizer::WalkEdges(QE_RasterPolygon* polygon, bool floatPath)
{
	if (polygon == nullptr)
		return;
	// Only the vertex slots there are can be read.
	if (polygon->fCount > kMaxRasterVertices)
		polygon->fCount = kMaxRasterVertices;
	if (polygon->fCount < 1)
		return;
	int top = 0;
	if (!ConvertVertices(polygon, floatPath, &top))
		return;

	// The first row whose centre lies below the top vertex: y 10.2 gives row 10 and y 10.5 gives
	// row 11. An edge ending at y 10.5 also has end row 11, so polygons stacked along that line
	// neither share a row nor leave one out.
	int row = int(std::floor(polygon->fVertices[top][RV_Y] - 0.5f)) + 1;
	EdgeChain<Edge> left, right;
	left.fVertex = right.fVertex = top;
	left.fDirection = -1;
	// With the end row equal to the start row, the first AdvanceChain on each side fetches an
	// edge.
	left.fEndRow = right.fEndRow = row;
	int edgesTaken = 0;
	while (AdvanceChain(&left, *polygon, row, &edgesTaken)
			&& AdvanceChain(&right, *polygon, row, &edgesTaken)) {
		if (row >= fTarget.fHeight)
			break;
		// Rows above the target are stepped through without drawing, so the edges arrive at row 0
		// with the right values.
		if (row >= 0) {
			// Which chain lies on the left depends on the vertex order, and may change where edges
			// cross, so the sides are sorted on each row.
			if (left.fEdge.fValue[RE_X] <= right.fEdge.fValue[RE_X])
				DrawRow(this, row, left.fEdge, right.fEdge, polygon->fKind);
			else
				DrawRow(this, row, right.fEdge, left.fEdge, polygon->fKind);
		}
		StepEdge(&left.fEdge);
		StepEdge(&right.fEdge);
		row++;
	}
}

// Draws one row on the fixed-point path. An unsupported depth, kind or row is ignored, which also
// lets callers outside WalkEdges pass any row.
void
QE_PolygonRasterizer::DrawSpan(int row, const QE_RasterEdge& left,
	const QE_RasterEdge& right, int kind)
{
	int bytes = fTarget.fBytesPerPixel;
	if (fTarget.fData == nullptr || row < 0 || row >= fTarget.fHeight
			|| (bytes != 1 && bytes != 2 && bytes != 4) || kind < 0
			|| kind > RK_TEXTURE_BILINEAR)
		return;
	// Depth and w are not needed across the span.
	const unsigned stepped = 1u << RE_SHADE | 1u << RE_U | 1u << RE_V | 1u << RE_R
		| 1u << RE_G | 1u << RE_B | 1u << RE_A;
	QE_FixedSpan span;
	if (!BeginFixedSpan(left, right, fTarget.fWidth, stepped, &span))
		return;
	uint8_t* pixel = RowAddress(fTarget, row) + ptrdiff_t(span.fColumn) * bytes;
	for (; span.fColumn <= span.fEnd; span.Advance(), pixel += bytes) {
		if (bytes == 4)
			WritePixel4(pixel, span.Values(), kind);
		else if (bytes == 2)
			WritePixel2(pixel, span.Values(), kind);
		else
			WritePixel1(pixel, span.Values(), kind);
	}
}

// Prepares the columns whose centres lie right of the left edge and not beyond the right one. For
// edges at 2.2 and 5.7 these are columns 2 to 5; a shared edge at 5.5 ends one span at column 5
// and starts the next at 6. Values begin at the left edge's own and reach the right edge's at the
// last column, apart from division rounding. Returns false when no column falls on the target.
bool
QE_PolygonRasterizer::BeginFixedSpan(const QE_RasterEdge& left, const QE_RasterEdge& right,
	int width, unsigned stepped, QE_FixedSpan* span)
{
	int first = FixedFloor(int64_t(left.fValue[RE_X]) - 32768) + 1;
	int last = FixedFloor(int64_t(right.fValue[RE_X]) - 32768);
	if (last < first || first >= width || last < 0)
		return false;
	span->fFirst = first;
	span->fLast = last;
	span->fRight = right.fValue;
	for (int i = 0; i < kEdgeValues; i++) {
		span->fValue[i] = left.fValue[i];
		// 64 bits: the two ends may lie the whole 16.16 range apart
		span->fStep[i] = last > first && (stepped >> i & 1) != 0
			? int32_t((int64_t(right.fValue[i]) - left.fValue[i]) / (last - first)) : 0;
	}
	span->fColumn = first;
	// Columns left of the target are skipped by advancing the values in one go: a span that starts
	// at -3 moves on three steps and begins at column 0. fFirst and fLast keep the uncut ends.
	if (first < 0) {
		for (int i = 0; i < kEdgeValues; i++)
			span->fValue[i] += int32_t(int64_t(span->fStep[i]) * -first);
		span->fColumn = 0;
	}
	// Inclusive: the last column to draw.
	span->fEnd = last < width ? last : width - 1;
	return true;
}

// Unlike the fixed form, this takes whole columns, not their centres: edges at 2.2 and 5.7 give
// columns 3 to 5. Values are also corrected for the distance from the edge to the first column.
bool
QE_PolygonRasterizer::BeginFloatSpan(const QE_RasterEdgeF& left, const QE_RasterEdgeF& right,
	int width, unsigned stepped, QE_FloatSpan* span)
{
	float leftX = left.fValue[RE_X], rightX = right.fValue[RE_X];
	int first = int(std::floor(leftX)) + 1;
	int last = int(std::floor(rightX));
	if (last < first || first >= width || last < 0)
		return false;
	span->fFirst = first;
	span->fLast = last;
	for (int i = 0; i < kEdgeValues; i++) {
		span->fValue[i] = left.fValue[i];
		span->fStep[i] = 0.0f;
		// A slot that is not stepped keeps the left edge's value across the span.
		if ((stepped >> i & 1) == 0)
			continue;
		// last >= first implies rightX > leftX, so the slope is finite.
		float slope = (right.fValue[i] - left.fValue[i]) / (rightX - leftX);
		// With u going from 0 to 7 between 2.2 and 5.7 the slope is 2, so column 3 starts at 1.6.
		// Column 5 works out as 5.6, which makes the step 2 again.
		span->fValue[i] = left.fValue[i] + (float(first) - leftX) * slope;
		if (last > first)
			span->fStep[i] = (right.fValue[i] + (float(last) - rightX) * slope
				- span->fValue[i]) / float(last - first);
	}
	span->fColumn = first;
	if (first < 0) {
		for (int i = 0; i < kEdgeValues; i++)
			span->fValue[i] += span->fStep[i] * float(-first);
		span->fColumn = 0;
	}
	span->fEnd = last < width ? last : width - 1;
	return true;
}

// The result indexes a 256-entry row of the shade tables, so a value stepped slightly out of range
// must not spill into the next palette index.
int
QE_PolygonRasterizer::Level(int32_t fixed)
{
	int level = FixedFloor(fixed);
	return level < 0 ? 0 : (level > 255 ? 255 : level);
}

static int
Wrapped(int value, int size)
{
	// The remainder takes the sign of value, so -1 with size 8 gives -1 and is moved up to 7. size
	// must be above 0.
	value %= size;
	return value < 0 ? value + size : value;
}

// The nearest texel at 16.16 (u, v). With wrapping off the vertex clamp keeps
// the coordinates inside the texture; they are still held inside here, and
// wrapped with wrapping on, so no coordinate can read outside the rows.
const uint8_t*
QE_PolygonRasterizer::TexelAddress(int32_t u, int32_t v) const
{
	if (fTexture.fData == nullptr)
		return nullptr;
	int x = FixedFloor(u), y = FixedFloor(v);
	if (fWrap) {
		x = Wrapped(x, fTexture.fWidth);
		y = Wrapped(y, fTexture.fHeight);
	}
	return TexelAt(x, y);
}

const uint8_t*
QE_PolygonRasterizer::TexelAt(int x, int y) const
{
	x = x < 0 ? 0 : (x >= fTexture.fWidth ? fTexture.fWidth - 1 : x);
	y = y < 0 ? 0 : (y >= fTexture.fHeight ? fTexture.fHeight - 1 : y);
	return fTextureRows[y] + ptrdiff_t(x) * fTexture.fBytesPerPixel;
}

// level must already be within 0 to 255, as Level returns it. Index 3 at level 128 reads entry
// 896.
uint32_t
QE_PolygonRasterizer::ShadedPixel(int bytes, int index, int level)
{
	int at = (index & 0xFF) * 256 + level;
	return bytes == 4 ? sShade32[at] : (bytes == 2 ? sShade555[at] : sShadeIndex[at]);
}

// Expects channels that Level has limited; a larger one would run into its neighbour's bits.
uint32_t
QE_PolygonRasterizer::GouraudPixel(int bytes, int r, int g, int b) const
{
	if (bytes == 4)
		return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
	int value555 = (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
	return bytes == 2 ? uint32_t(value555) : IndexOf555(value555);
}

static uint32_t
Average32(uint32_t texel, uint32_t under)
{
	// The mask drops the bit each channel shifts into the one below it, so the sums cannot carry
	// between channels. The lost low bits make two 255s average to 254, alpha included.
	return ((texel >> 1) & 0x7F7F7F7Fu) + ((under >> 1) & 0x7F7F7F7Fu);
}

// The absolute difference of each colour channel, so 200 against 50 gives 150 in either order. The
// result is opaque whatever the inputs' alpha.
static uint32_t
Difference32(uint32_t texel, uint32_t under)
{
	uint32_t result = 0xFF000000u;
	for (int shift = 0; shift < 24; shift += 8) {
		int a = int(texel >> shift & 0xFF), b = int(under >> shift & 0xFF);
		result |= uint32_t(a > b ? a - b : b - a) << shift;
	}
	return result;
}

// Kinds without a texture finish in the first switch, before a texel is looked up. A texture whose
// depth does not suit the kind leaves the pixel as it was.
void
QE_PolygonRasterizer::WritePixel4(uint8_t* pixel, const int32_t* values, int kind) const
{
	int r = Level(values[RE_R]), g = Level(values[RE_G]), b = Level(values[RE_B]);
	uint32_t rgb = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
	switch (kind) {
		case RK_FLAT:
			StorePixel32(pixel, uint32_t(fColor32));
			return;
		case RK_FLAT_SHADED:
			StorePixel32(pixel, ShadedPixel(4, fColorIndex, Level(values[RE_SHADE])));
			return;
		case RK_GOURAUD:
			StorePixel32(pixel, GouraudPixel(4, r, g, b));
			return;
		case RK_GOURAUD_ALPHA:
			StorePixel32(pixel, uint32_t(Level(values[RE_A])) << 24 | rgb);
			return;
		default:
			break;
	}
	const uint8_t* texel = TexelAddress(values[RE_U], values[RE_V]);
	if (texel == nullptr)
		return;
	if (kind == RK_TEXTURE_INDEX_SHADED) {
		if (fTexture.fBytesPerPixel == 1)
			StorePixel32(pixel, ShadedPixel(4, *texel, Level(values[RE_SHADE])));
		return;
	}
	if (fTexture.fBytesPerPixel != 4)
		return;
	uint32_t color = LoadPixel32(texel), under = LoadPixel32(pixel);
	switch (kind) {
		case RK_TEXTURE:
			StorePixel32(pixel, color);
			break;
		// A pixel with zero alpha counts as empty and takes the texel unchanged; averaging would
		// mix in a colour that does not show.
		case RK_TEXTURE_AVERAGE:
			StorePixel32(pixel, (under >> 24) == 0 ? color : Average32(color, under));
			break;
		case RK_TEXTURE_DIFFERENCE:
			StorePixel32(pixel, (under >> 24) == 0 ? color : Difference32(color, under));
			break;
		case RK_TEXTURE_TRANSPARENT:
			if ((color >> 24) != 0)
				StorePixel32(pixel, color);
			break;
		// Samples the texture again from u and v, since the nearest texel is not enough here. Full
		// alpha is stored without blending, and zero alpha leaves the pixel alone.
		case RK_TEXTURE_BILINEAR: {
			rgb_color sample = SampleTexel(values[RE_U], values[RE_V]);
			if (sample.a == 255)
				StorePixel32(pixel, 0xFF000000u | uint32_t(sample.r) << 16
					| uint32_t(sample.g) << 8 | uint32_t(sample.b));
			else if (sample.a != 0)
				BlendPixel32(pixel, sample);	// also sets alpha to min(255, sum)
			break;
		}
		default:
			break;
	}
}

// Textured pixels are only copied or skipped at this depth, so the average, difference and
// bilinear kinds do no mixing. RK_GOURAUD_ALPHA loses its alpha and draws as RK_GOURAUD.
void
QE_PolygonRasterizer::WritePixel2(uint8_t* pixel, const int32_t* values, int kind) const
{
	int r = Level(values[RE_R]), g = Level(values[RE_G]), b = Level(values[RE_B]);
	switch (kind) {
		case RK_FLAT:
			StorePixel16(pixel, uint16_t(fColor555));
			return;
		case RK_FLAT_SHADED:
			StorePixel16(pixel, uint16_t(ShadedPixel(2, fColorIndex, Level(values[RE_SHADE]))));
			return;
		case RK_GOURAUD:
		case RK_GOURAUD_ALPHA:
			StorePixel16(pixel, uint16_t(GouraudPixel(2, r, g, b)));
			return;
		default:
			break;
	}
	const uint8_t* texel = TexelAddress(values[RE_U], values[RE_V]);
	if (texel == nullptr)
		return;
	if (kind == RK_TEXTURE_INDEX_SHADED) {
		if (fTexture.fBytesPerPixel == 1)
			StorePixel16(pixel, uint16_t(ShadedPixel(2, *texel, Level(values[RE_SHADE]))));
		return;
	}
	if (fTexture.fBytesPerPixel != 2)
		return;
	uint16_t color = LoadPixel16(texel);
	// Bit 15 marks an opaque 5:5:5 texel for the transparent kinds.
	if (kind < RK_TEXTURE_TRANSPARENT || (color & 0x8000) != 0)
		StorePixel16(pixel, uint16_t(color));
}

void
QE_PolygonRasterizer::WritePixel1(uint8_t* pixel, const int32_t* values, int kind) const
{
	int r = Level(values[RE_R]), g = Level(values[RE_G]), b = Level(values[RE_B]);
	switch (kind) {
		case RK_FLAT:
			*pixel = uint8_t(fColorIndex);
			return;
		case RK_FLAT_SHADED:
			*pixel = uint8_t(ShadedPixel(1, fColorIndex, Level(values[RE_SHADE])));
			return;
		case RK_GOURAUD:
		case RK_GOURAUD_ALPHA:
			*pixel = uint8_t(GouraudPixel(1, r, g, b));
			return;
		default:
			break;
	}
	const uint8_t* texel = TexelAddress(values[RE_U], values[RE_V]);
	if (texel == nullptr || fTexture.fBytesPerPixel != 1)
		return;
	// For kinds from RK_TEXTURE_TRANSPARENT up, index 0 means a transparent texel and leaves the
	// pixel alone.
	if (kind == RK_TEXTURE_INDEX_SHADED)
		*pixel = uint8_t(ShadedPixel(1, *texel, Level(values[RE_SHADE])));
	else if (kind < RK_TEXTURE_TRANSPARENT || *texel != 0)
		*pixel = *texel;
}

// Interpolates one channel along x on both rows, then along y; none of the
// four weights depends on alpha.
static float
Bilinear(const uint32_t* texels, int shift, float fx, float fy)
{
	// The texels come as upper left, upper right, lower left, lower right. With 100 and 200 in the
	// upper pair and fx 0.25, the upper row gives 125.
	float c00 = float(texels[0] >> shift & 0xFF), c10 = float(texels[1] >> shift & 0xFF);
	float c01 = float(texels[2] >> shift & 0xFF), c11 = float(texels[3] >> shift & 0xFF);
	float top = c00 + (c10 - c00) * fx;
	float bottom = c01 + (c11 - c01) * fx;
	return top + (bottom - top) * fy;
}

static uint8_t
RoundChannel(float value)
{
	float rounded = std::round(value);	// half away from zero
	// Limited before the conversion, because a float outside the range of uint8_t has no defined
	// result.
	return uint8_t(rounded < 0.0f ? 0.0f : (rounded > 255.0f ? 255.0f : rounded));
}

rgb_color
QE_PolygonRasterizer::SampleTexel(int32_t u, int32_t v) const
{
	rgb_color none = MakeColor(0, 0, 0, 0);
	if (fTexture.fData == nullptr || fTexture.fBytesPerPixel != 4)
		return none;
	float width = float(fTexture.fWidth), height = float(fTexture.fHeight);
	float x = float(u) / 65536.0f, y = float(v) / 65536.0f;
	if (fWrap) {
		x = std::fmod(x, width);
		// fmod keeps the sign, so -0.5 in a width of 8 becomes 7.5. A tiny negative value can
		// round up to the width itself, which Wrapped then turns into column 0.
		x = x < 0.0f ? x + width : x;
		y = std::fmod(y, height);
		y = y < 0.0f ? y + height : y;
	}
	float floorX = std::floor(x), floorY = std::floor(y);
	float fx = x - floorX, fy = y - floorY;
	// The neighbour past the last column is column 0 even with wrapping off. At exactly 7.0 in a
	// width of 8, fx is 0 and that neighbour has no weight.
	int x0 = Wrapped(int(floorX), fTexture.fWidth), x1 = Wrapped(int(floorX) + 1, fTexture.fWidth);
	int y0 = Wrapped(int(floorY), fTexture.fHeight);
	int y1 = Wrapped(int(floorY) + 1, fTexture.fHeight);
	uint32_t texels[4] = {
		LoadPixel32(fTextureRows[y0] + x0 * 4), LoadPixel32(fTextureRows[y0] + x1 * 4),
		LoadPixel32(fTextureRows[y1] + x0 * 4), LoadPixel32(fTextureRows[y1] + x1 * 4)};
	// The combined top byte is zero only if all four alphas are.
	if ((texels[0] | texels[1] | texels[2] | texels[3]) >> 24 == 0)
		return none;
	return MakeColor(RoundChannel(Bilinear(texels, 16, fx, fy)),
		RoundChannel(Bilinear(texels, 8, fx, fy)), RoundChannel(Bilinear(texels, 0, fx, fy)),
		RoundChannel(Bilinear(texels, 24, fx, fy)));
}

void
QE_PolygonRasterizer::DrawSpanAlpha(int row, const QE_RasterEdgeF& left,
	const QE_RasterEdgeF& right, int kind)
{
	if (kind != RK_TEXTURE_BILINEAR || fTarget.fData == nullptr || fTarget.fBytesPerPixel != 4
			|| fTexture.fData == nullptr || fTexture.fBytesPerPixel != 4 || row < 0
			|| row >= fTarget.fHeight)
		return;
	QE_FloatSpan span;
	// Only u and v are stepped, as the colour and alpha come from the texture alone.
	if (!BeginFloatSpan(left, right, fTarget.fWidth, 1u << RE_U | 1u << RE_V, &span))
		return;
	uint8_t* pixel = RowAddress(fTarget, row) + ptrdiff_t(span.fColumn) * 4;
	for (; span.fColumn <= span.fEnd; span.Advance(), pixel += 4) {
		uint32_t sample = SampleBitmapBilinear(&fTexture, span.fValue[RE_U], span.fValue[RE_V]);
		if ((sample >> 24) != 0)	// BlendPixel32 also sets alpha to min(255, sum)
			BlendPixel32(pixel, MakeColor(int(sample >> 16), int(sample >> 8), int(sample),
				int(sample >> 24)));
	}
}
