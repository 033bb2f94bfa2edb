/*
 * Turns the shapes of a vector layer into SWF shapes, sending them to the movie directly or, for a
 * flat layer, through a movie clip kept on the layer. WriteSWF sets the frame, scale, opacity and
 * mirroring that the later steps share as members, then takes the shapes one by one. For each
 * shape the edges are gathered, chained end to start and oriented in that order, since each step
 * relies on the one before. They are then drawn as fills, pen lines or bands. Every drawn edge
 * ends up in WriteSWFLines, which projects it to pixels. A clip built earlier for the same movie
 * is only placed again.
 */
#include "render/meshlayerswf.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "core/qe_blendtables.h"
#include "core/qe_round.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/rendersettings.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanudoc.h"
#include "render/gradienteffect.h"
#include "render/swflayerclip.h"
#include "render/xgraphics.h"

// Tolerance per coordinate, used on layer points, on pixel widths and on the turned pixel
// coordinates of the curve fitting alike.
static const float kSame = 1e-6f;
static const float kNoWidth = 1e-6f;
// atan2 and the gradient angle give radians, while the SWF rotate calls take degrees.
static const float kDegreesPerRadian = 57.29578f;
// Beyond this many pixels a layer that is not in a clip is pulled towards the
// middle of the movie, halving the distance until it is inside.
static const float kPullLimit = 2048.0f;
// The gradient square of the SWF writer is 1638.4 pixels wide.
static const float kGradientScale = 0.0006f;

// Edge flags: the bits of a dangling and of a switched-off segment; an edge
// whose ends coincide has both.
enum {
	kDangling = 1,
	kOff = 2,
	// Both bits together, so a test for either one also catches a degenerate edge, and neither the
	// fill pass nor the outline pass draws it.
	kDegenerate = 3
};

// Compares each axis on its own, so the ends of two edges still join when rounding has moved them
// slightly apart.
static bool
SamePoint(const QE_Vector2& a, const QE_Vector2& b)
{
	return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame;
}

static float
Length(const QE_Vector2& v)
{
	return std::sqrt(v.x * v.x + v.y * v.y);
}

// The sign tells the sense of two axes: (1,0) with (0,1) gives 1, and (-1,0) with (0,1) gives -1,
// which is a mirrored pair.
static float
Cross(const QE_Vector2& a, const QE_Vector2& b)
{
	return a.x * b.y - a.y * b.x;
}

// A point of the layer under the matrix, with the perspective divide.
static QE_Vector2
Mapped(const QE_Matrix& m, const QE_Vector2& point)
{
	QE_Vector2 p = point;
	m.Transform(p);
	return p;
}

// Out of range alpha is clamped before the cast, which would wrap otherwise: 1.2 gives 306 and is
// stored as 255.
static uint8_t
OpacityByte(float alpha)
{
	int value = RoundToInt(alpha * 255.0f);
	return uint8_t(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// The curve stays the same but is travelled the other way. The widths must swap with the points,
// as widths[0] belongs to points[0] and widths[1] to points[3].
static void
ReverseEdge(float* widths, QE_Vector2* points)
{
	QE_Vector2 p0 = points[0];
	QE_Vector2 p1 = points[1];
	points[0] = points[3];
	points[1] = points[2];
	points[2] = p1;
	points[3] = p0;
	float w = widths[0];
	widths[0] = widths[1];
	widths[1] = w;
}

MeshLayerSWF::MeshLayerSWF(MeshLayer& layer, VanuDoc* doc, XGraphics* target,
	RenderSettings* settings)
	: fLayer(layer), fDoc(doc), fTarget(target), fSettings(settings)
{
}

QE_Vector2
MeshLayerSWF::PixelOf(const QE_Vector2& point) const
{
	return Mapped(fTarget->CurrentTransform(), point);
}

void
MeshLayerSWF::WriteSWF()
{
	if (fTarget == nullptr)
		return;
	fMovie = static_cast<SWFMovie>(fTarget->SWFMovie());
	if (fMovie == nullptr)
		return;
	// With a clip for this movie at hand the shapes are not written again; only a new display item
	// is added, fitted to the current transform.
	if (SwfLayerClip* clip = ClipForMovie(fLayer.fSwfClip, fMovie)) {
		PlaceClip(clip->Clip(), clip->fClipMatrix);
		return;
	}

	fFrame = fDoc != nullptr ? fDoc->CurFrame() : fLayer.CurFrame();
	float targetHeight = float(fTarget->Height());
	fDocHeight = fDoc != nullptr ? float(fDoc->Height()) : targetHeight;
	// The height is a divisor here and again in WriteBands, so it is kept at 1 or more.
	if (fDocHeight < 1.0f)
		fDocHeight = 1.0f;
	float factor = fLayer.HasScaleCompensation() ? fTarget->CurrentScale(false)
		: fTarget->GetZoom();
	// Output pixels for one document pixel: a target 480 high over a document 240 high with a
	// factor of 1 gives 2.
	fScale = targetHeight / fDocHeight * factor;
	fOpacity = OpacityByte(fLayer.fAlpha.value);

	// Owns the new clip until the layer takes it over, and stays empty for a layer that is not
	// flat.
	std::unique_ptr<SwfLayerClip> built;
	fOffset = QE_Vector2(0.0f, 0.0f);
	if (fLayer.IsFlat()) {
		SWFMovieClip clip = newSWFMovieClip();
		if (clip == nullptr)
			return;
		built.reset(new (std::nothrow) SwfLayerClip(clip));
		if (built == nullptr) {
			// Nothing owns the raw clip yet when the allocation fails, so it has to be destroyed
			// by hand.
			destroySWFMovieClip(clip);
			return;
		}
		SWFMovieClip_setNumberOfFrames(clip, 1);
		// The transform the shapes are written under. PlaceClip measures later transforms against
		// it.
		built->fClipMatrix = fTarget->CurrentTransform();
		// Shapes in a clip are written relative to the pixel of the layer's origin, so that
		// scaling and rotating the display item turn about that origin and moving it to the
		// origin's pixel puts it in place.
		fOffset = PixelOf(fLayer.Origin());
		fClip = clip;
	}

	// Finds out whether the full transform mirrors the layer, by following the origin and one unit
	// step along each axis. A negative cross product means that the axes have changed their sense,
	// which OrientRuns and WriteBands must undo to keep the fill on the inside.
	QE_Matrix full;
	fLayer.GetFullTransform(fFrame, full, fDoc);
	QE_Vector3 o(fLayer.Origin().x, fLayer.Origin().y, 0.0f);
	QE_Vector3 ox(o.x + 1.0f, o.y, 0.0f);
	QE_Vector3 oy(o.x, o.y + 1.0f, 0.0f);
	full.Transform(o);
	full.Transform(ox);
	full.Transform(oy);
	fMirrored = Cross(QE_Vector2(ox.x - o.x, ox.y - o.y), QE_Vector2(oy.x - o.x, oy.y - o.y))
		< 0.0f;

	M_Mesh& mesh = fLayer.Mesh();
	for (int i = 0; i < mesh.GetNumShapes(); i++) {
		if (M_Shape* shape = mesh.GetShape(i))
			WriteShape(*shape);
	}

	if (built != nullptr) {
		SWFMovieClip_labelFrame(fClip, fLayer.Name());
		// Closes the clip's single frame, so it comes after all shapes have been added.
		SWFMovieClip_nextFrame(fClip);
		fClip = nullptr;
		// The handle and the matrix are copied out first, because built is empty once it has been
		// moved into the layer.
		SWFMovieClip clip = built->Clip();
		QE_Matrix matrix = built->fClipMatrix;
		fLayer.fSwfClip = std::move(built);
		PlaceClip(clip, matrix);
	}
}

// Expresses the change from the matrix the clip was built under to the current one as scale,
// rotation and position. The origin and a unit step along each axis are mapped by both matrices.
// If the x step was (2,0) and is now (0,-4), the scale is 4 / 2 = 2 and the rotation 90 degrees.
void
MeshLayerSWF::PlaceClip(SWFMovieClip clip, const QE_Matrix& built)
{
	QE_Matrix now = fTarget->CurrentTransform();
	const QE_Vector2& o = fLayer.Origin();
	QE_Vector2 ox(o.x + 1.0f, o.y);
	QE_Vector2 oy(o.x, o.y + 1.0f);
	QE_Vector2 b = Mapped(built, o);
	QE_Vector2 x0 = Mapped(built, ox) - b;
	QE_Vector2 y0 = Mapped(built, oy) - b;
	QE_Vector2 p = Mapped(now, o);
	QE_Vector2 x = Mapped(now, ox) - p;
	QE_Vector2 y = Mapped(now, oy) - p;

	float s = 1.0f;
	// y is negated because pixels count downwards, which makes angles grow counter-clockwise.
	float r0 = std::atan2(-x0.y, x0.x);
	float r = std::atan2(-x.y, x.x);
	// Opposite signs mean that just one of the two transforms mirrors. The x scale turns negative
	// and the old x axis is measured reversed: with x0 = (1,0) and x = (-1,0) both angles agree,
	// so the item is flipped without being rotated as well.
	if (Cross(x0, y0) * Cross(x, y) < 0.0f) {
		s = -1.0f;
		r0 = std::atan2(-x0.y, -x0.x);
	}
	SWFDisplayItem item = SWFMovie_add(fMovie, clip);
	if (item == nullptr)
		return;
	float lengthX0 = Length(x0);
	float lengthY0 = Length(y0);
	// An axis that had no length when the clip was built offers no ratio, so its size is left as
	// it is.
	SWFDisplayItem_scaleTo(item, lengthX0 > 0.0f ? s * Length(x) / lengthX0 : s,
		lengthY0 > 0.0f ? Length(y) / lengthY0 : 1.0f);
	SWFDisplayItem_rotateTo(item, (r - r0) * kDegreesPerRadian);
	SWFDisplayItem_moveTo(item, p.x, p.y);
	// The layer's opacity is applied here and not in the clip's colours, so one clip can be placed
	// again with another opacity.
	SWFDisplayItem_setColorMult(item, 1.0f, 1.0f, 1.0f, fLayer.fAlpha.value);
	ListSWFItem(*fTarget, item);
}

// The gradient effect of the shape's own style (its first fill effect, else
// its second), and the colours and width the renderer takes: from the own
// style when it defines them, else the second applied style, else the first.
static void
LookOf(M_Shape& shape, rgb_color& fill, float& lineWidth, rgb_color& line,
	ShapeEffect*& gradient)
{
	M_Style* own = &shape.fMyStyle;
	M_Style* first = shape.fFillStyle;
	M_Style* second = shape.fLineStyle;
	gradient = nullptr;
	// The first slot holding a gradient wins, and the loop stops there.
	for (int slot = 0; slot < 2 && gradient == nullptr; slot++) {
		ShapeEffect* effect = own->GetEffect(slot);
		if (effect != nullptr && effect->EffectType() == SHAPE_EFFECT_GRADIENT)
			gradient = effect;
	}
	// Fill colour, line width and line colour are looked up separately, so they may come from
	// three different styles. When no style defines a value, the own style's value is used anyway.
	M_Style* source = own;
	if (!own->fDefineFillCol) {
		if (second != nullptr && second->fDefineFillCol)
			source = second;
		else if (first != nullptr && first->fDefineFillCol)
			source = first;
	}
	fill = source->fFillCol.value;
	source = own;
	if (!own->fDefineLineWidth) {
		if (second != nullptr && second->fDefineLineWidth)
			source = second;
		else if (first != nullptr && first->fDefineLineWidth)
			source = first;
	}
	// A shape without an outline gets width 0, which WriteShape takes as no outline to draw.
	lineWidth = shape.fHasOutline ? source->fLineWidth : 0.0f;
	source = own;
	if (!own->fDefineLineCol) {
		if (second != nullptr && second->fDefineLineCol)
			source = second;
		else if (first != nullptr && first->fDefineLineCol)
			source = first;
	}
	line = source->fLineCol.value;
}

// The edges of the shape with their flags and widths in pixels (divided back
// to the layer's scale without compensation); an edge whose segment does not
// exist is left out, as the renderer leaves it out. Answers the edges taken.
int
MeshLayerSWF::GatherEdges(M_Shape& shape, const Look& look, Edge* edges, bool* special,
	bool* variable)
{
	M_Mesh& mesh = fLayer.Mesh();
	*variable = false;
	*special = false;
	// Edges are packed without gaps, so the count can be lower than GetNumEdges but never higher;
	// the caller sizes the array by that.
	int count = 0;
	for (int i = 0; i < shape.GetNumEdges(); i++) {
		int curveID = -1;
		int segment = -1;
		shape.GetEdge(i, &curveID, &segment);
		M_Curve* curve = mesh.CurveAt(curveID);
		if (curve == nullptr || segment < 0 || segment >= curve->GetNumSegments())
			continue;
		Edge& edge = edges[count++];
		QE_Vector2* p = edge.fPoints;
		curve->GetControlPoints(segment, &p[0], &p[1], &p[2], &p[3]);
		edge.fFlags = 0;
		if (curve->IsSegmentDangling(segment))
			edge.fFlags |= kDangling;
		if (!curve->IsSegmentOn(segment))
			edge.fFlags |= kOff;
		float w0 = 0.0f;
		float w1 = 0.0f;
		curve->GetSegmentWidths(segment, &w0, &w1);
		// A negative width means that the segment has none of its own and takes the shape's. One
		// own width at either end is enough to make the outline variable, unless the settings turn
		// variable widths off.
		if ((w0 >= 0.0f || w1 >= 0.0f) && (fSettings == nullptr || fSettings->fVariableWidths))
			*variable = true;
		// Widths are fractions of the document's height: 0.01 at a height of 240 gives 2.4 pixels.
		w0 = (w0 < 0.0f ? look.fLineWidth : w0) * fDocHeight;
		w1 = (w1 < 0.0f ? look.fLineWidth : w1) * fDocHeight;
		if (!fLayer.HasScaleCompensation()) {
			// The scale is taken at each end separately, as under perspective the two can differ.
			float atStart = fTarget->ScaleAt(false, p[0].x, p[0].y);
			float atEnd = fTarget->ScaleAt(false, p[3].x, p[3].y);
			if (atStart > 0.0f)
				w0 /= atStart;
			if (atEnd > 0.0f)
				w1 /= atEnd;
		}
		edge.fWidths[0] = w0;
		edge.fWidths[1] = w1;
		// A degenerate edge is left out of every pass (it counts as dangling
		// for the chaining and as off for the outline) and makes no shape special.
		if (SamePoint(p[0], p[3]))
			edge.fFlags = kDegenerate;
		else if (edge.fFlags != 0)
			*special = true;
	}
	// A pen has a single width per line style, so variable widths rule out writing fill and
	// outline as one shape.
	if (*variable)
		*special = true;
	return count;
}

// Each edge is followed by the first later edge, not dangling, that starts or
// ends where it ends; one that ends there is turned round.
void
MeshLayerSWF::ChainEdges(Edge* edges, int count)
{
	// With edges A-B, C-D and C-B, the first finds C-B, which ends at B. It is swapped into second
	// place and turned into B-C, and C-D then follows it. Swapping loses no edge, since the
	// displaced one moves to a later place and is still looked at. Where nothing fits, the next
	// edge begins a new run.
	for (int i = 0; i < count; i++) {
		for (int j = i + 1; j < count; j++) {
			if (edges[j].fFlags & kDangling)
				continue;
			bool starts = SamePoint(edges[j].fPoints[0], edges[i].fPoints[3]);
			bool ends = !starts && SamePoint(edges[j].fPoints[3], edges[i].fPoints[3]);
			if (!starts && !ends)
				continue;
			Edge moved = edges[j];
			edges[j] = edges[i + 1];
			edges[i + 1] = moved;
			if (ends)
				ReverseEdge(edges[i + 1].fWidths, edges[i + 1].fPoints);
			break;
		}
	}
}

// Runs of joined edges turn clockwise on the screen, the first run one way
// and the others (holes) the other, so that the right fill lies inside.
void
MeshLayerSWF::OrientRuns(Edge* edges, int count)
{
	int start = 0;
	bool firstRun = true;
	while (start < count) {
		// A run lasts as long as each edge starts where the one before ends, which is why
		// ChainEdges has to come first.
		int end = start + 1;
		while (end < count && SamePoint(edges[end].fPoints[0], edges[end - 1].fPoints[3]))
			end++;
		// Adds up the signed turns from one chord to the next. Each chord is rotated back by the
		// angle of the one before, so (1,0) followed by (0,1) counts as +90 degrees. The turn from
		// the last edge back to the first is not counted, and a run of one edge gives 0 and stays
		// as it is.
		float turning = 0.0f;
		for (int e = start + 1; e < end; e++) {
			QE_Vector2 before = edges[e - 1].fPoints[3] - edges[e - 1].fPoints[0];
			QE_Vector2 chord = edges[e].fPoints[3] - edges[e].fPoints[0];
			float angle = -std::atan2(before.y, before.x);
			float c = std::cos(angle);
			float s = std::sin(angle);
			turning += std::atan2(chord.x * s + chord.y * c, chord.x * c - chord.y * s);
		}
		if (!firstRun)
			turning = -turning;
		// A mirroring transform reverses the sense on the screen, so the decision is reversed with
		// it.
		if (fMirrored)
			turning = -turning;
		if (turning > 0.0f) {
			// Both the order and each edge must be reversed for the run to stay joined: A-B, B-C
			// becomes C-B, B-A.
			for (int a = start, b = end - 1; a < b; a++, b--) {
				Edge swap = edges[a];
				edges[a] = edges[b];
				edges[b] = swap;
			}
			for (int e = start; e < end; e++)
				ReverseEdge(edges[e].fWidths, edges[e].fPoints);
		}
		firstRun = false;
		start = end;
	}
}

void
MeshLayerSWF::WriteShape(M_Shape& shape)
{
	int count = shape.GetNumEdges();
	if (count <= 0)
		return;
	Look look;
	LookOf(shape, look.fFill, look.fLineWidth, look.fLine, look.fGradient);
	look.fPenWidth = RoundToInt(fDocHeight * look.fLineWidth * fScale);
	// Thin lines keep a pen of at least one pixel. Whether there is an outline at all is decided
	// below from the unrounded width.
	if (look.fPenWidth < 1)
		look.fPenWidth = 1;
	// Shapes that go straight to the movie carry the layer's opacity in their colours. Those in a
	// clip must not, as PlaceClip applies it to the whole clip and it would count twice.
	if (fClip == nullptr) {
		look.fFill.a = BlendProduct(look.fFill.a, fOpacity);
		look.fLine.a = BlendProduct(look.fLine.a, fOpacity);
	}

	std::vector<Edge> edges(static_cast<size_t>(count));
	bool special = false;
	bool variable = false;
	count = GatherEdges(shape, look, edges.data(), &special, &variable);
	if (count == 0)
		return;
	ChainEdges(edges.data(), count);
	OrientRuns(edges.data(), count);

	bool fill = shape.fHasFill && look.fFill.a > 0;
	bool outline = look.fLineWidth > kNoWidth && look.fLine.a > 0;
	// With no dangling, switched-off or variable edge, fill and outline follow the same path and
	// fit in one SWF shape.
	if (!special) {
		SWFShape swf = newSWFShape();
		if (swf == nullptr)
			return;
		if (fill)
			AddFill(swf, shape, look);
		if (outline)
			SWFShape_setLine(swf, uint16_t(look.fPenWidth), look.fLine.r, look.fLine.g,
				look.fLine.b, look.fLine.a);
		DrawEdges(swf, edges.data(), count, 0);
		FinishShape(swf);
		return;
	}
	// The fill is written before the outline so that the outline lies on top.
	if (fill) {
		SWFShape swf = newSWFShape();
		if (swf == nullptr)
			return;
		AddFill(swf, shape, look);
		// Dangling edges bound no area and are skipped here, while a switched-off edge is kept
		// because it still closes the fill.
		DrawEdges(swf, edges.data(), count, kDangling);
		FinishShape(swf);
	}
	if (!outline)
		return;
	if (!variable) {
		SWFShape swf = newSWFShape();
		if (swf == nullptr)
			return;
		SWFShape_setLine(swf, uint16_t(look.fPenWidth), look.fLine.r, look.fLine.g,
			look.fLine.b, look.fLine.a);
		// The reverse of the fill pass: switched-off edges are left out and dangling ones are
		// drawn.
		DrawEdges(swf, edges.data(), count, kOff);
		FinishShape(swf);
		return;
	}
	WriteBands(edges.data(), count, look);
}

// The edges a pass draws, joined where one ends where the next starts; edges
// with any of the skip flags are left out.
void
MeshLayerSWF::DrawEdges(SWFShape shape, const Edge* edges, int count, uint8_t skip)
{
	// Makes WriteSWFLines move the pen to the first point; later edges of a run go on from where
	// the pen stands.
	fPenPlaced = false;
	QE_Vector2 lastEnd = edges[0].fPoints[0];
	for (int i = 0; i < count; i++) {
		const Edge& edge = edges[i];
		if (skip != 0 && (edge.fFlags & skip) != 0)
			continue;
		// lastEnd is the end of the last edge not skipped, so the pen is lifted at a new run and
		// also after an edge that was left out.
		if (i >= 1 && !SamePoint(edge.fPoints[0], lastEnd))
			fPenPlaced = false;
		if (edge.fFlags != kDegenerate)
			WriteSWFLines(shape, edge.fPoints, fOffset);
		lastEnd = edge.fPoints[3];
	}
}

static QE_Vector2
UnitNormal(const QE_Vector2& from, const QE_Vector2& to)
{
	QE_Vector2 normal = (to - from).GetOrthogonal();
	normal.NormMe();
	return normal;
}

// Variable widths: each edge that is neither off nor degenerate becomes a
// shape of its own, a plain line when its widths are equal under scale
// compensation, else a band filled with the line colour.
void
MeshLayerSWF::WriteBands(const Edge* edges, int count, const Look& look)
{
	for (int i = 0; i < count; i++) {
		const Edge& edge = edges[i];
		if ((edge.fFlags & kOff) != 0)	// off, or degenerate
			continue;
		SWFShape swf = newSWFShape();
		if (swf == nullptr)
			return;
		const QE_Vector2* p = edge.fPoints;
		float w0 = edge.fWidths[0];
		float w1 = edge.fWidths[1];
		if (std::fabs(w0 - w1) <= kSame && fLayer.HasScaleCompensation()) {
			// Kept within the 16 bits of the line width, as a larger value would wrap in the cast.
			int width = RoundToInt(fScale * w0);
			SWFShape_setLine(swf, uint16_t(width < 0 ? 0 : (width > 65535 ? 65535 : width)),
				look.fLine.r, look.fLine.g, look.fLine.b, look.fLine.a);
			fPenPlaced = false;
			WriteSWFLines(swf, p, fOffset);
			FinishShape(swf);
			continue;
		}
		SWFShape_setRightFill(swf, SWFShape_addSolidFill(swf, look.fLine.r, look.fLine.g,
			look.fLine.b, look.fLine.a));
		// GatherEdges multiplied the widths by the document's height, and the division brings them
		// back to layer units, 2.4 / 240 = 0.01. The two inner control points take their direction
		// from the chords P0-P2 and P1-P3, so the sides roughly follow the curve.
		QE_Vector2 e[4] = {
			UnitNormal(p[0], p[1]) * (w0 / fDocHeight),
			UnitNormal(p[0], p[2]) * (w0 / fDocHeight),
			UnitNormal(p[1], p[3]) * (w1 / fDocHeight),
			UnitNormal(p[2], p[3]) * (w1 / fDocHeight)};
		QE_Vector2 a[4];
		QE_Vector2 b[4];
		for (int k = 0; k < 4; k++) {
			a[k] = p[k] + e[k];
			b[k] = p[k] - e[k];
			// Mirroring exchanges the sides on the screen; swapping them keeps the band's outline
			// running the way the right fill needs.
			if (fMirrored) {
				QE_Vector2 swap = a[k];
				a[k] = b[k];
				b[k] = swap;
			}
		}
		fPenPlaced = false;
		// Four pieces form a closed loop: along side a, across the end, back along side b and
		// across the start. The caps double their end points, which makes them straight. At a
		// width of 0 the two sides meet, and WriteSWFLines skips that cap.
		const QE_Vector2 side1[4] = {a[0], a[1], a[2], a[3]};
		const QE_Vector2 cap1[4] = {a[3], a[3], b[3], b[3]};
		const QE_Vector2 side2[4] = {b[3], b[2], b[1], b[0]};
		const QE_Vector2 cap2[4] = {b[0], b[0], a[0], a[0]};
		WriteSWFLines(swf, side1, fOffset);
		WriteSWFLines(swf, cap1, fOffset);
		WriteSWFLines(swf, side2, fOffset);
		WriteSWFLines(swf, cap2, fOffset);
		FinishShape(swf);
	}
}

void
MeshLayerSWF::AddFill(SWFShape shape, M_Shape& source, const Look& look)
{
	if (look.fGradient == nullptr) {
		SWFShape_setRightFill(shape, SWFShape_addSolidFill(shape, look.fFill.r, look.fFill.g,
			look.fFill.b, look.fFill.a));
		return;
	}
	GradientEffect* effect = static_cast<GradientEffect*>(look.fGradient);
	rgb_color one = effect->fColor1.GetValue(fFrame).AsColorStruct();
	rgb_color two = effect->fColor2.GetValue(fFrame).AsColorStruct();
	SWFGradient gradient = newSWFGradient();
	if (gradient == nullptr)
		return;
	// Both ends of the gradient take their opacity from the fill colour; the effect gives only
	// red, green and blue.
	SWFGradient_addEntry(gradient, 0.0f, one.r, one.g, one.b, look.fFill.a);
	SWFGradient_addEntry(gradient, 1.0f, two.r, two.g, two.b, look.fFill.a);
	SWFFill fill = SWFShape_addGradientFill(shape, gradient,
		effect->fRadial ? SWFFILL_RADIAL_GRADIENT : SWFFILL_LINEAR_GRADIENT);
	destroySWFGradient(gradient);
	if (fill == nullptr)
		return;
	float theta = effect->fAngle.GetValue(fFrame);
	SWFFill_rotate(fill, theta * kDegreesPerRadian);
	QE_Vector2 min;
	QE_Vector2 max;
	source.GetBounds(&min, &max);
	// The bounds' corners are turned back by the gradient's angle about the middle, so that the x
	// distance between them in pixels measures the box for a linear gradient. A radial one uses
	// the whole diagonal. For a distance of 500 pixels the scale is 500 * 0.0006 = 0.3.
	QE_Vector2 mid((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
	QE_Vector2 minTurned = min - mid;
	QE_Vector2 maxTurned = max - mid;
	minTurned.Rotate(-theta);
	maxTurned.Rotate(-theta);
	QE_Vector2 minPixel = PixelOf(minTurned + mid);
	QE_Vector2 maxPixel = PixelOf(maxTurned + mid);
	QE_Vector2 midPixel = PixelOf(mid);
	float d = effect->fRadial ? Length(maxPixel - minPixel) : std::fabs(maxPixel.x - minPixel.x);
	SWFFill_scaleXY(fill, d * kGradientScale, d * kGradientScale);
	// Uses the same offset as the shape's points, so the gradient stays on the shape inside a clip
	// as well.
	SWFFill_move(fill, midPixel.x - fOffset.x, midPixel.y - fOffset.y);
	SWFShape_setRightFill(shape, fill);
}

// Ends the shape and adds it to the clip being built, or to the movie as a
// display item of its own. The movie (or the clip) keeps what it needs.
void
MeshLayerSWF::FinishShape(SWFShape shape)
{
	SWFShape_end(shape);
	if (fClip != nullptr)
		SWFMovieClip_add(fClip, shape);
	else
		ListSWFItem(*fTarget, SWFMovie_add(fMovie, shape));
	destroySWFShape(shape);
}

namespace {

// A transformed point before the perspective divide, kept so because w and z are still needed to
// tell what lies in front of the eye.
struct Homogeneous {
	float x, y, z, w;
};

}	// namespace

// Projects one cubic edge and adds it to the shape. An edge wholly in front becomes two quadratic
// curves, one partly behind becomes up to eight straight pieces, and one wholly behind, or with
// coinciding ends, adds nothing.
void
MeshLayerSWF::WriteSWFLines(SWFShape shape, const QE_Vector2 points[4], const QE_Vector2& offset)
{
	if (SamePoint(points[0], points[3]))
		return;
	QE_Vector2 half(float(fTarget->Width()) * 0.5f, float(fTarget->Height()) * 0.5f);
	QE_Matrix m = fTarget->CurrentTransform();
	Homogeneous h[4];
	int behind = 0;
	for (int i = 0; i < 4; i++) {
		h[i] = {points[i].x, points[i].y, 0.0f, 1.0f};
		m.Transform4(h[i].x, h[i].y, h[i].z, h[i].w);
		if (h[i].w < 0.0f)
			behind++;
	}
	if (behind == 4)
		return;
	// Points in a clip are relative to the layer's origin, so pulling them towards the middle of
	// the movie would bend the shape.
	bool pull = fClip == nullptr;
	auto pixel = [&](const Homogeneous& p) {
		QE_Vector2 q(p.x / p.w - offset.x, p.y / p.w - offset.y);
		// With the middle at x = 320, a point at 5000 goes to 2660 and then to 1490, where it
		// stops. Halving an infinite distance would never end, hence the test for finite values.
		while (pull && (std::fabs(q.x) > kPullLimit || std::fabs(q.y) > kPullLimit)
				&& std::isfinite(q.x) && std::isfinite(q.y))
			q = half + (q - half) * 0.5f;
		return q;
	};
	if (behind == 0) {
		QE_Vector2 p[4];
		for (int i = 0; i < 4; i++)
			p[i] = pixel(h[i]);
		if (!fPenPlaced) {
			SWFShape_movePenTo(shape, ClampSWFCoordinate(p[0].x), ClampSWFCoordinate(p[0].y));
			fPenPlaced = true;
		}
		// Splits the cubic at its midpoint by repeated averaging. SWF curves are quadratic, and
		// two halves follow the cubic more closely than a single curve could.
		QE_Vector2 p01 = (p[0] + p[1]) * 0.5f;
		QE_Vector2 p12 = (p[1] + p[2]) * 0.5f;
		QE_Vector2 p23 = (p[2] + p[3]) * 0.5f;
		QE_Vector2 p012 = (p01 + p12) * 0.5f;
		QE_Vector2 p123 = (p12 + p23) * 0.5f;
		QE_Vector2 middle = (p012 + p123) * 0.5f;
		const QE_Vector2 first[4] = {p[0], p01, p012, middle};
		const QE_Vector2 second[4] = {middle, p123, p23, p[3]};
		WriteSWFCurve(shape, first);
		WriteSWFCurve(shape, second);
		return;
	}
	// Partly behind the eye: straight pieces, cut where they cross the near plane.
	Homogeneous previous = h[0];
	for (int step = 1; step <= 8; step++) {
		float t = float(step) / 8.0f;
		float u = 1.0f - t;
		// The cubic's weights at t, for example 1/8, 3/8, 3/8 and 1/8 at the middle. They are
		// applied before the divide, so the samples lie on the true curve in perspective.
		float weights[4] = {u * u * u, 3.0f * t * u * u, 3.0f * t * t * u, t * t * t};
		Homogeneous sample = {0.0f, 0.0f, 0.0f, 0.0f};
		for (int i = 0; i < 4; i++) {
			sample.x += h[i].x * weights[i];
			sample.y += h[i].y * weights[i];
			sample.z += h[i].z * weights[i];
			sample.w += h[i].w * weights[i];
		}
		// Positive in front of the near plane and negative behind it. A piece with both ends
		// behind is not drawn.
		float dA = previous.w - previous.z;
		float dB = sample.w - sample.z;
		if (dA >= 0.0f && dB >= 0.0f) {
			QE_Vector2 a = pixel(previous);
			QE_Vector2 b = pixel(sample);
			SWFShape_movePenTo(shape, ClampSWFCoordinate(a.x), ClampSWFCoordinate(a.y));
			SWFShape_drawLineTo(shape, ClampSWFCoordinate(b.x), ClampSWFCoordinate(b.y));
		} else if (dA * dB < 0.0f) {
			// The share of the piece at which w - z reaches zero: from 3 to -1 the cut lies at 3 /
			// 4.
			float cut = dA / (dA - dB);
			Homogeneous crossing = {previous.x + (sample.x - previous.x) * cut,
				previous.y + (sample.y - previous.y) * cut, 0.0f,
				previous.w + (sample.w - previous.w) * cut};
			QE_Vector2 from = pixel(dA >= 0.0f ? previous : sample);
			QE_Vector2 to = pixel(crossing);
			SWFShape_movePenTo(shape, ClampSWFCoordinate(from.x), ClampSWFCoordinate(from.y));
			SWFShape_drawLineTo(shape, ClampSWFCoordinate(to.x), ClampSWFCoordinate(to.y));
		}
		previous = sample;
	}
}

// Replaces a cubic by one quadratic curve whose control point is where the two end tangents meet.
// For (0,0), (4,2), (16,2), (20,0) that is (10,5).
void
MeshLayerSWF::WriteSWFCurve(SWFShape shape, const QE_Vector2 points[4])
{
	const QE_Vector2& p0 = points[0];
	const QE_Vector2& p1 = points[1];
	const QE_Vector2& p2 = points[2];
	const QE_Vector2& p3 = points[3];
	// Where the start tangent meets the end tangent, worked out with P1 at the
	// origin and P0 - P1 turned onto the x axis.
	QE_Vector2 toStart = p0 - p1;
	float angle = std::atan2(toStart.y, toStart.x);
	QE_Vector2 a = p2 - p1;
	QE_Vector2 b = p3 - p1;
	a.Rotate(-angle);
	b.Rotate(-angle);
	QE_Vector2 q;
	// The end tangent runs parallel to the start tangent or has no length, so there is no crossing
	// to divide for; the point below P2 on the start tangent's line is taken.
	if (std::fabs(b.y - a.y) <= kSame) {
		q = QE_Vector2(a.x, 0.0f);
	} else {
		float t = -a.y / (b.y - a.y);
		q = QE_Vector2(a.x + (b.x - a.x) * t, 0.0f);
	}
	q.Rotate(angle);
	q = q + p1;
	QE_Vector2 fromStart = q - p0;
	QE_Vector2 fromEnd = q - p3;
	fromStart.NormMe();
	fromEnd.NormMe();
	// The crossing serves only if it lies between the ends, with the directions to it from P0 and
	// P3 more than a right angle apart. Otherwise it may lie behind an end or far out, and the
	// middle of P1 and P2 is used.
	if (fromStart.x * fromEnd.x + fromStart.y * fromEnd.y >= 0.0f)
		q = (p1 + p2) * 0.5f;
	QE_Vector2 d0 = q - p0;
	QE_Vector2 d3 = q - p3;
	// A control point less than one pixel from either end is not worth a curve, and a straight
	// line to P3 is written.
	if (d0.x * d0.x + d0.y * d0.y >= 1.0f && d3.x * d3.x + d3.y * d3.y >= 1.0f)
		SWFShape_drawCurveTo(shape, ClampSWFCoordinate(q.x), ClampSWFCoordinate(q.y),
			ClampSWFCoordinate(p3.x), ClampSWFCoordinate(p3.y));
	else
		SWFShape_drawLineTo(shape, ClampSWFCoordinate(p3.x), ClampSWFCoordinate(p3.y));
}
