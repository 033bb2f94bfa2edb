// app/vanu_view_picking.cpp: the editing view's hit tests, flood selection and
// preview shape, all drawn into the view's own target.
#include "app/vanu_view.h"

#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "render/meshlayerdrawing.h"

namespace {

// The distance from p to the segment a-b (a at the origin side).
float
DistanceToSegment(const QE_Vector2& p, const QE_Vector2& a, const QE_Vector2& b)
{
	// Projects p on the line and holds the foot within the segment. For a = (0,0), b = (4,0) and p
	// = (1,1), t is 4 / 16 = 0.25, the foot is (1,0) and the distance 1. When a and b coincide, t
	// is 0 and the distance to a is returned.
	QE_Vector2 d = b - a;
	float length2 = d.x * d.x + d.y * d.y;
	float t = length2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2 : 0.0f;
	if (t <= 0)
		return (p - a).Mag();
	if (t >= 1)
		return (p - b).Mag();
	return (p - (a + d * t)).Mag();
}

}	// namespace

// Picking.

// The layer's transform on a level of its own over the view's: the base
// level, which Point2Vec converts the pointer with until the next drawing,
// stays the view's alone once the pick's drawing ends.
void
VanuView::ApplyLayerLevel(VanuLayer* layer)
{
	QE_Matrix m;
	layer->GetFullTransform(fDoc->CurFrame(), m, fDoc);
	// The caller has to end this level: the picks and FloodSelect leave that to EndDraw, while
	// SelectScreenBox, which begins no drawing, pops it itself.
	fGraphics.Push();
	fGraphics.ApplyMatrix(m);
}

bool
VanuView::BeginPick(const QE_Point& point, VanuLayer* layer)
{
	// A false answer comes before anything has been changed; after a true one the caller must call
	// EndDraw. The document and layer must not be null, which the callers check.
	if (fGraphics.Bitmap()->fData == nullptr)
		return false;
	// From here on the target no longer shows the document; the flag makes the next Refresh draw
	// it again.
	fPickedOver = true;
	fGraphics.Clear(0, 0, 0, 255);
	fGraphics.BeginPicking(point.x, point.y);
	fGraphics.BeginDraw();
	ApplyLayerLevel(layer);
	fGraphics.SetColor(255, 255, 255, 255);
	fGraphics.SetSmoothing(false);
	return true;
}

int
VanuView::PickPoint(const QE_Point& point)
{
	MeshLayer* layer = CurrentMeshLayer();
	if (layer == nullptr || !BeginPick(point, layer))
		return -1;
	int answer = -1;
	M_Mesh& mesh = layer->Mesh();
	// Stops at the first hit, so of several points under the pointer the one with the lowest index
	// wins.
	for (int i = 0; i < mesh.GetNumPoints() && answer < 0; i++) {
		QE_Vector2 p = mesh.PointAt(i)->fPos;
		fGraphics.DrawMarker(p.x, p.y);
		if (fGraphics.Pick())
			answer = i;
	}
	fGraphics.EndDraw();
	return answer;
}

void
VanuView::PickEdge(const QE_Point& point, int& curve, int& segment)
{
	MeshLayer* layer = CurrentMeshLayer();
	if (layer == nullptr)
		return;
	// On entry the arguments name what to pass over, so that a caller can ask for another segment
	// at the same place. (3, 2) leaves out segment 2 of curve 3, (3, -1) the whole curve, and (-1,
	// -1) nothing.
	int skipCurve = curve, skipSegment = segment;
	curve = segment = -1;
	if (!BeginPick(point, layer))
		return;
	fGraphics.SetCurveStep(10);
	M_Mesh& mesh = layer->Mesh();
	for (int i = 0; i < mesh.GetNumCurves() && curve < 0; i++) {
		if (i == skipCurve && skipSegment == -1)
			continue;
		M_Curve* c = mesh.CurveAt(i);
		for (int j = 0; j < c->GetNumSegments(); j++) {
			if (i == skipCurve && j == skipSegment)
				continue;
			QE_Vector2 p[4];
			c->GetControlPoints(j, &p[0], &p[1], &p[2], &p[3]);
			fGraphics.StrokeCurve(p);
			if (fGraphics.Pick()) {
				curve = i;
				segment = j;
				// Leaves the inner loop only; the outer one ends because curve is no longer
				// negative.
				break;
			}
		}
	}
	fGraphics.EndDraw();
}

int
VanuView::PickShape(const QE_Point& point, int last)
{
	MeshLayer* layer = CurrentMeshLayer();
	if (layer == nullptr || !BeginPick(point, layer))
		return -1;
	fGraphics.SetCurveStep(10);
	M_Mesh& mesh = layer->Mesh();
	int count = mesh.GetNumShapes();
	// A last below the top index limits the test to the shapes up to and including it: with six
	// shapes, 3 tests 0 to 3, while -1 or 5 tests all. Without shapes n is -1 and the loop does
	// not run.
	int n = (last >= 0 && last < count - 1) ? last : count - 1;
	int answer = -1;
	MeshLayerDrawing drawing(*layer, fDoc, &fGraphics, nullptr);
	const rgb_color white{255, 255, 255, 255};
	for (int i = 0; i <= n; i++) {
		M_Shape* shape = mesh.ShapeAt(i);
		M_Style& style = shape->fMyStyle;
		bool defineFill = style.fDefineFillCol, defineLine = style.fDefineLineCol;
		rgb_color fill = style.fFillCol.value, line = style.fLineCol.value;
		bool selected = shape->fSelected;
		// The shape's own style is changed for the drawing, so that it leaves solid white whatever
		// its colours or selection. Everything is put back right after DrawShape; a return in
		// between would alter the document.
		style.fDefineFillCol = style.fDefineLineCol = true;
		style.fFillCol.value = white;
		style.fLineCol.value = white;
		shape->fSelected = false;
		drawing.DrawShape(i, 1, false);
		style.fDefineFillCol = defineFill;
		style.fDefineLineCol = defineLine;
		style.fFillCol.value = fill;
		style.fLineCol.value = line;
		shape->fSelected = selected;
		// There is no early end: later shapes are drawn over earlier ones, so the last hit is the
		// topmost shape.
		if (fGraphics.Pick())
			answer = i;
	}
	fGraphics.EndDraw();
	return answer;
}

int
VanuView::PickBone(const QE_Point& point, const QE_Vector2& position, VanuLayer* layer,
	bool exact)
{
	if (fDoc == nullptr || layer == nullptr || layer->Skeleton() == nullptr
			|| (!layer->IsBoneType())
			|| !BeginPick(point, layer))
		return -1;
	fGraphics.SetCurveStep(10);
	M_Skeleton* skeleton = layer->Skeleton();
	int frame = fDoc->CurFrame();
	// On frame 0 bones are tested in their rest position unless one of these two tools is in use;
	// on later frames in their moved position.
	bool moved = frame > 0 || fDoc->fToolName == "QE_ManipulateBones"
		|| fDoc->fToolName == "QE_OffsetBone";
	int answer = -1, nearest = -1;
	float nearestDistance = 1e6f;
	for (int i = 0; i < skeleton->GetNumBones(); i++) {
		M_Bone* bone = skeleton->GetBone(i);
		// Skipped bones also drop out of the search for the nearest one, so a hidden bone cannot
		// be returned either way.
		if (VanuPreferences().fHideControlledBones && frame > 0
				&& (bone->fAngleControlParent >= 0 || bone->fPosControlParent >= 0
					|| bone->fBoneDynamics.GetValue(frame)))
			continue;
		// The outline is a thin kite: a bone of length 1 has its ends at (0,0) and (1,0) and its
		// side corners at (0.075, 0.075) and (0.075, -0.075).
		float length = bone->fLength, t = 0.075f * length;
		QE_Vector2 p[4] = {QE_Vector2(0, 0), QE_Vector2(length, 0), QE_Vector2(t, t),
			QE_Vector2(t, -t)};
		const QE_Matrix& m = moved ? bone->fMovedMatrix : bone->fRestMatrix;
		for (QE_Vector2& v : p)
			m.Transform(v);
		fGraphics.DrawLine(p[0].x, p[0].y, p[1].x, p[1].y);
		fGraphics.DrawLine(p[0].x, p[0].y, p[2].x, p[2].y);
		fGraphics.DrawLine(p[2].x, p[2].y, p[1].x, p[1].y);
		fGraphics.DrawLine(p[0].x, p[0].y, p[3].x, p[3].y);
		fGraphics.DrawLine(p[3].x, p[3].y, p[1].x, p[1].y);
		fGraphics.DrawLine(p[2].x, p[2].y, p[3].x, p[3].y);
		if (fGraphics.Pick())
			answer = i;
		// Measured to the bone's axis after its matrix was applied, so position has to be in the
		// layer's coordinates, not in pixels.
		float distance = DistanceToSegment(position, p[0], p[1]);
		if (distance < nearestDistance) {
			nearestDistance = distance;
			nearest = i;
		}
	}
	fGraphics.EndDraw();
	// Without exact, a miss falls back to the nearest bone; the answer is still -1 when no bone
	// was considered.
	if (answer < 0 && !exact)
		answer = nearest;
	return answer;
}

void
VanuView::SelectScreenBox(M_Mesh& mesh, VanuLayer* layer, const QE_Point& a, const QE_Point& b,
	bool deselect)
{
	if (fDoc == nullptr)
		return;
	if (layer == nullptr)
		layer = fDoc->CurrentLayer();
	if (layer == nullptr)
		return;
	ApplyLayerLevel(layer);
	mesh.SelectScreenBox(fGraphics, a, b, deselect);
	fGraphics.Pop();
}

void
VanuView::FloodSelect(const QE_Point& point, int radius)
{
	MeshLayer* layer = CurrentMeshLayer();
	if (layer == nullptr || fGraphics.Bitmap()->fData == nullptr)
		return;
	M_Mesh& mesh = layer->Mesh();
	mesh.SelectNone();
	fPickedOver = true;
	// Green is the channel that counts: the cleared ground and the red curves have none, and only
	// the white fill brings it in. Smoothing is turned off below to keep the red edges hard.
	fGraphics.Clear(0, 0, 0, 0);
	fGraphics.BeginDraw();
	ApplyLayerLevel(layer);
	fGraphics.SetColor(255, 0, 0, 255);
	fGraphics.SetCurveStep(10);
	fGraphics.SetSmoothing(false);
	for (int i = 0; i < mesh.GetNumCurves(); i++) {
		M_Curve* c = mesh.CurveAt(i);
		for (int j = 0; j < c->GetNumSegments(); j++) {
			QE_Vector2 p[4];
			c->GetControlPoints(j, &p[0], &p[1], &p[2], &p[3]);
			fGraphics.StrokeCurve(p);
		}
	}
	fGraphics.SetColor(255, 255, 255, 255);
	// The fill starts at the pointer and spreads up to the red curves. If it fails, nothing is
	// selected, as the old selection is already cleared.
	if (fGraphics.FloodFill(point)) {
		for (int i = 0; i < mesh.GetNumCurves(); i++) {
			M_Curve* c = mesh.CurveAt(i);
			for (int j = 0; j < c->GetNumSegments(); j++) {
				QE_Point middle;
				fGraphics.WorldToScreen(c->PointOnSegment(j, 0.5f), middle);
				bool reached = false;
				// A segment is reached when filled pixels lie in the square around its middle; a
				// radius of 2 looks at 5 by 5 pixels. Those outside the target are passed over
				// before GetPixel is asked.
				for (int y = middle.y - radius; y <= middle.y + radius && !reached; y++) {
					if (y < 0 || y >= fGraphics.Height())
						continue;
					for (int x = middle.x - radius; x <= middle.x + radius; x++) {
						if (x < 0 || x >= fGraphics.Width())
							continue;
						if (fGraphics.GetPixel(x, y).g != 0) {
							reached = true;
							break;
						}
					}
				}
				if (!reached)
					continue;
				c->GetPoint(j)->fSelected = true;
				// Keeps the index in range: where a curve has as many segments as points, the last
				// segment has no point j + 1.
				if (j < c->GetNumPoints() - 1)
					c->GetPoint(j + 1)->fSelected = true;
			}
		}
	}
	fGraphics.EndDraw();
}

void
VanuView::DrawPreviewShape()
{
	MeshLayer* layer = CurrentMeshLayer();
	if (layer == nullptr)
		return;
	M_Mesh& mesh = layer->Mesh();
	fGraphics.SetRGBColor(VanuPreferences().fColSel);
	mesh.MarkDanglingPoints(false);
	fGraphics.SetFillMode(FILL_HATCH);
	fGraphics.BeginShape();
	for (int i = 0; i < mesh.GetNumCurves(); i++) {
		M_Curve* c = mesh.CurveAt(i);
		for (int j = 0; j < c->GetNumSegments(); j++) {
			// Dangling segments are left out of the hatched fill but still get their outline in
			// the second loop.
			if (!c->IsSegmentSelected(j) || c->IsSegmentDangling(j))
				continue;
			QE_Vector2 p[4];
			c->GetControlPoints(j, &p[0], &p[1], &p[2], &p[3]);
			fGraphics.AddCurve(p);
		}
	}
	fGraphics.EndShape();
	// Back to plain painting before the strokes, so that neither they nor later drawing are
	// hatched.
	fGraphics.SetFillMode(FILL_PAINT);
	fGraphics.SetPenWidth(fGraphics.GetSmoothing() ? 2 : 3);
	for (int i = 0; i < mesh.GetNumCurves(); i++) {
		M_Curve* c = mesh.CurveAt(i);
		for (int j = 0; j < c->GetNumSegments(); j++) {
			if (!c->IsSegmentSelected(j))
				continue;
			QE_Vector2 p[4];
			c->GetControlPoints(j, &p[0], &p[1], &p[2], &p[3]);
			fGraphics.StrokeCurve(p);
		}
	}
	mesh.MarkDanglingPoints(false);
}
