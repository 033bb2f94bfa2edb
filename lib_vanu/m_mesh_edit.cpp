// The topology edits of M_Mesh: adding, appending, deleting and welding
// points, deleting edges and marking the dangling parts of the drawing.
#include "lib_vanu/m_mesh.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "lib_vanu/animval.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanu_seams.h"

static int
Wrap(int i, int n)
{
	i %= n;
	return i < 0 ? i + n : i;
}

// The first membership in which the point is an end of an open curve, or -1.
static int
EndMembership(const M_Mesh& mesh, const M_Point* point)
{
	for (int m = 0; m < point->GetNumCurves(); m++) {
		const M_Curve* curve = mesh.CurveAt(point->CurveIDAt(m));
		int k = point->CurveIndexAt(m);
		if (curve != nullptr && !curve->fClosed && (k == 0 || k == curve->GetNumPoints() - 1))
			return m;
	}
	return -1;
}

// The curve's points after index k move down one place: each membership at an
// index above k follows. Only the curve's own points are visited, in rising
// order, so a point that appears twice is moved once at each place, and
// erasing from a large drawing costs the length of one curve.
static void
ShiftMembershipsDown(M_Mesh& mesh, int curveID, int k)
{
	const M_Curve* curve = mesh.CurveAt(curveID);
	for (int j = k + 1; j < curve->GetNumPoints(); j++) {
		M_Point* point = mesh.PointAt(curve->PointIDAt(j));
		int m = point != nullptr ? point->FindMembership(curveID, j) : -1;
		if (m >= 0)
			point->SetMembership(m, curveID, j - 1);
	}
}

static void
RemoveMembership(M_Point* point, int curveID, int index)
{
	int m = point != nullptr ? point->FindMembership(curveID, index) : -1;
	if (m >= 0)
		point->DeleteCurve(m);
}

int
M_Mesh::NewPoint(const QE_Vector2& pos, int frame)
{
	if (fPoints.Count() > fPoints.Capacity() - 4)
		fPoints.Grow(fPoints.Capacity() > 0 ? 2 * fPoints.Capacity() : 16);
	M_Point* added = fPointPool.New<M_Point>(frame);
	int before = fPoints.Count();
	if (added == nullptr || fPoints.Add(added) == before) {
		fPointPool.Delete(added);
		return -1;
	}
	added->fMesh = this;
	added->fSelected = true;
	added->fPos = pos;
	added->fAnimPos.SetValue(frame, pos);
	if (frame > 0)
		added->fAnimPos.DeleteKey(0);
	return before;
}

void
M_Mesh::AddPoint(QE_Vector2& pos, int attachID, int frame)
{
	if (attachID < -1 || attachID >= fPoints.Count()) {
		ReportScriptError("M_Mesh:AddPoint - out of range");
		return;
	}
	int newID = NewPoint(pos, frame);
	if (newID < 0)
		return;
	int firstID = newID;
	if (attachID >= 0) {
		M_Point* attach = PointAt(attachID);
		if (attach->GetNumCurves() > 0) {
			ExtendCurve(newID, attachID, pos, frame);
			return;
		}
		// A lone point starts the new curve in place of the new one.
		fPointPool.Delete(static_cast<M_Point*>(fPoints.RemoveAt(newID)));
		pos = attach->fPos;
		firstID = attachID;
	}

	PointAt(firstID)->fSelected = false;
	int secondID = NewPoint(pos, frame);
	M_Curve* curve = secondID >= 0 ? AddCurve() : nullptr;
	if (curve != nullptr) {
		curve->InsertPoint(firstID, 0, frame);
		curve->InsertPoint(secondID, 1, frame);
	}
	RemoveOrphans();
}

// Inserts point newID next to attachID, at the curve end or on the side whose
// neighbour lies closest to the direction of the new position.
void
M_Mesh::ExtendCurve(int newID, int attachID, const QE_Vector2& pos, int frame)
{
	M_Point* attach = PointAt(attachID);
	PointAt(newID)->fParent = attach->fParent;
	QE_Vector2 d = (pos - attach->fPos).Norm();
	int bestCurve = -1;
	int insertAt = -1;
	float score = -10.0f;
	bool atEnd = false;
	for (int m = 0; m < attach->GetNumCurves(); m++) {
		int curveID = attach->CurveIDAt(m);
		M_Curve* curve = CurveAt(curveID);
		if (curve == nullptr || curve->GetNumPoints() == 0)
			continue;
		int i = attach->CurveIndexAt(m);
		int n = curve->GetNumPoints();
		auto posAt = [&](int k) {
			M_Point* p = PointAt(curve->PointIDAt(Wrap(k, n)));
			return p != nullptr ? p->fPos : QE_Vector2();
		};
		QE_Vector2 v;
		if (i < n - 1 || curve->fClosed) {
			v = (posAt(i + 1) - attach->fPos).Norm();
		} else {
			v = (attach->fPos - posAt(i - 1)).Norm();
			atEnd = true;
		}
		if (v.Dot(d) > score) {
			bestCurve = curveID;
			insertAt = i + 1;
			score = atEnd ? 100.0f : v.Dot(d);
		}
		if (i > 0 || curve->fClosed) {
			v = (posAt(i - 1) - attach->fPos).Norm();
		} else {
			v = (attach->fPos - posAt(i + 1)).Norm();
			atEnd = true;
			score = -10.0f;
		}
		if (v.Dot(d) > score) {
			bestCurve = curveID;
			insertAt = i;
			score = atEnd ? 100.0f : v.Dot(d);
		}
	}
	M_Curve* curve = CurveAt(bestCurve);
	if (curve != nullptr) {
		for (int s = 0; s < fShapes.Count(); s++)
			ShapeAt(s)->PointInserted(bestCurve, insertAt);
		curve->InsertPoint(newID, insertAt, frame);
	}
	RemoveOrphans();
}

void
M_Mesh::AddPoint(QE_Vector2 pos, int curveID, int segment, int frame)
{
	M_Curve* curve = CurveAt(curveID);
	if (curve == nullptr || segment < 0 || segment >= curve->GetNumSegments()) {
		ReportScriptError("M_Mesh:AddPoint - out of range");
		return;
	}
	for (int s = 0; s < fShapes.Count(); s++)
		ShapeAt(s)->PointInserted(curveID, segment + 1);
	int n = curve->GetNumPoints();
	int qID = curve->PointIDAt(segment);
	int rID = curve->PointIDAt((segment + 1) % n);
	int newID = NewPoint(pos, frame);
	if (newID < 0)
		return;
	M_Point* point = PointAt(newID);
	M_Point* q = PointAt(qID);
	M_Point* r = PointAt(rID);
	point->fParent = q->fParent;
	curve->InsertPoint(newID, segment + 1, frame);
	float mean = (q->fWidth.value + r->fWidth.value) / 2.0f;
	point->fWidth.SetValue(0, mean < 0.0f ? -1.0f : mean);
	for (int g = 0; g < fGroups.Count(); g++) {
		M_PointGroup* group = GroupAt(g);
		if (group->Contains(qID) && group->Contains(rID))
			group->AddPoint(newID);
	}
	RemoveOrphans();
}

void
M_Mesh::AddLonePoint(const QE_Vector2& pos)
{
	fLonePending = true;
	fLonePos = pos;
}

void
M_Mesh::AppendPoint(const QE_Vector2& pos, int frame)
{
	if (fLonePending) {
		fLonePending = false;
		QE_Vector2 start = fLonePos;
		AddPoint(start, -1, frame);
		M_Point* last = PointAt(fPoints.Count() - 1);
		if (last != nullptr)
			last->SetPos(pos, frame);
		return;
	}
	M_Curve* curve = CurveAt(fCurves.Count() - 1);
	if (curve == nullptr)
		return;
	int newID = NewPoint(pos, frame);
	if (newID >= 0)
		curve->InsertPoint(newID, curve->GetNumPoints(), frame);
	RemoveOrphans();
}

void
M_Mesh::DeletePoint(int i)
{
	if (PointAt(i) == nullptr) {
		ReportScriptError("M_Mesh:DeletePoint - out of range");
		return;
	}
	ErasePoint(i, -1);
	RemoveOrphans();
}

void
M_Mesh::ErasePoint(int i, int keepCurve)
{
	M_Point* point = PointAt(i);
	while (point->GetNumCurves() > 0) {
		int curveID = point->CurveIDAt(0);
		int k = point->CurveIndexAt(0);
		M_Curve* curve = CurveAt(curveID);
		if (curve == nullptr || k < 0 || k >= curve->GetNumPoints()) {
			point->DeleteCurve(0);
			continue;
		}
		ShiftMembershipsDown(*this, curveID, k);
		if (curveID != keepCurve) {
			for (int s = 0; s < fShapes.Count(); s++)
				ShapeAt(s)->PointDeleted(curveID, k);
		}
		curve->DeletePoint(k);
		point->DeleteCurve(0);
		if (curve->GetNumPoints() < 2)
			DeleteCurve(curveID);
	}
	for (int g = 0; g < fGroups.Count(); g++)
		GroupAt(g)->PointDeleted(i);
	fPointPool.Delete(point);
	fPoints.RemoveAt(i);
	for (int p = i; p < fPoints.Count(); p++) {
		M_Point* moved = PointAt(p);
		for (int m = 0; m < moved->GetNumCurves(); m++) {
			M_Curve* curve = CurveAt(moved->CurveIDAt(m));
			int k = moved->CurveIndexAt(m);
			if (curve != nullptr && k >= 0 && k < curve->GetNumPoints())
				curve->SetPointIDAt(k, p);
		}
	}
}

// Every membership of from but the one at index keep (-1: none) goes to toID.
void
M_Mesh::MoveMemberships(M_Point* from, int toID, int keep)
{
	M_Point* to = PointAt(toID);
	for (int m = from->GetNumCurves() - 1; m >= 0; m--) {
		if (m == keep)
			continue;
		int curveID = from->CurveIDAt(m);
		int k = from->CurveIndexAt(m);
		M_Curve* curve = CurveAt(curveID);
		if (curve != nullptr && k >= 0 && k < curve->GetNumPoints())
			curve->SetPointIDAt(k, toID);
		to->AddMembership(curveID, k);
		from->DeleteCurve(m);
	}
}

bool
M_Mesh::WeldPoints(int fromID, int toID, int frame)
{
	M_Point* from = PointAt(fromID);
	M_Point* to = PointAt(toID);
	if (from == nullptr || to == nullptr) {
		ReportScriptError("M_Mesh:WeldPoints - out of range");
		return false;
	}
	if (fromID == toID)
		return false;	// welding a point onto itself would delete it
	int fromEnd = EndMembership(*this, from);
	int toEnd = EndMembership(*this, to);
	if (fromEnd >= 0 && toEnd >= 0) {
		int curveID = from->CurveIDAt(fromEnd);
		if (curveID == to->CurveIDAt(toEnd)) {
			if (CurveAt(curveID)->GetNumPoints() == 2)
				return false;
			WeldEnds(fromID, toID, fromEnd);
		} else {
			WeldCurves(fromID, toID, fromEnd, toEnd, frame);
		}
	} else {
		MoveMemberships(from, toID, -1);
		DeletePoint(fromID);
	}
	RemoveOrphans();
	return true;
}

// Closes the open curve whose two ends are from and to.
void
M_Mesh::WeldEnds(int fromID, int toID, int endMembership)
{
	M_Point* from = PointAt(fromID);
	int curveID = from->CurveIDAt(endMembership);
	M_Curve* curve = CurveAt(curveID);
	int n = curve->GetNumPoints();
	bool fromFirst = from->CurveIndexAt(endMembership) == 0;
	if (fromFirst) {
		// The first segment becomes the closing one; deleting from moves it
		// down to the closing segment of the shorter curve.
		for (int s = 0; s < fShapes.Count(); s++)
			ShapeAt(s)->ReplaceEdge(curveID, 0, curveID, n - 1);
	}
	MoveMemberships(from, toID, endMembership);
	// When from is the last point, its final segment is already the closing
	// segment of the closed curve, so the shapes keep their edges unchanged.
	ErasePoint(fromID, fromFirst ? -1 : curveID);
	RemoveOrphans();
	curve->fClosed = true;
}

// Joins two open curves at the ends from and to into one new curve that runs
// through to's curve up to to, then on through from's curve.
void
M_Mesh::WeldCurves(int fromID, int toID, int fromEnd, int toEnd, int frame)
{
	M_Point* from = PointAt(fromID);
	M_Point* to = PointAt(toID);
	int pID = from->CurveIDAt(fromEnd);
	int qID = to->CurveIDAt(toEnd);
	M_Curve* p = CurveAt(pID);
	M_Curve* q = CurveAt(qID);
	bool fromFirst = from->CurveIndexAt(fromEnd) == 0;
	bool toLast = to->CurveIndexAt(toEnd) == q->GetNumPoints() - 1;
	MoveMemberships(from, toID, -1);

	M_Curve* joined = AddCurve();
	if (joined == nullptr)
		return;
	int jID = fCurves.Count() - 1;
	struct Source {
		M_Curve* curve;
		int curveID;
		int pos;
		int segment;	// the source segment that joins this point to the one before
	};
	std::vector<Source> order;
	int m = q->GetNumPoints();
	for (int k = 0; k < m; k++) {
		int pos = toLast ? k : m - 1 - k;
		order.push_back(Source{q, qID, pos, toLast ? pos - 1 : pos});
	}
	int n = p->GetNumPoints();
	for (int k = 1; k < n; k++) {
		int pos = fromFirst ? k : n - 1 - k;
		order.push_back(Source{p, pID, pos, fromFirst ? pos - 1 : pos});
	}
	for (int k = 0; k < int(order.size()); k++) {
		const Source& source = order[k];
		if (k > 0) {
			for (int s = 0; s < fShapes.Count(); s++)
				ShapeAt(s)->ReplaceEdge(source.curveID, source.segment, jID, k - 1);
		}
		float curvature = source.curve->GetCurvature(source.pos, frame);
		if (!joined->InsertPoint(source.curve->PointIDAt(source.pos), k, frame))
			continue;
		joined->SetCurvature(k, curvature, frame);
		if (frame > 0)
			joined->GetCurvatureChannel(k)->DeleteKey(0);
	}
	DeletePoint(fromID);
	DeleteCurve(pID > qID ? pID : qID);
	DeleteCurve(pID > qID ? qID : pID);
}

bool
M_Mesh::ArePointsAdjacent(int a, int b) const
{
	M_Point* pa = PointAt(a);
	M_Point* pb = PointAt(b);
	if (pa == nullptr || pb == nullptr) {
		ReportScriptError("M_Mesh:ArePointsAdjacent - out of range");
		return false;
	}
	for (int i = 0; i < pa->GetNumCurves(); i++) {
		M_Curve* curve = CurveAt(pa->CurveIDAt(i));
		if (curve == nullptr)
			continue;
		int count = curve->GetNumPoints();
		for (int j = 0; j < pb->GetNumCurves(); j++) {
			if (pb->CurveIDAt(j) != pa->CurveIDAt(i))
				continue;
			int ia = pa->CurveIndexAt(i);
			int ib = pb->CurveIndexAt(j);
			int na = ia + 1;
			int nb = ib + 1;
			if (curve->fClosed && count > 0) {
				na %= count;
				nb %= count;
			}
			if (na == ib || nb == ia)
				return true;
		}
	}
	return false;
}

void
M_Mesh::DeleteEdge(int curveID, int segment, int frame)
{
	M_Curve* curve = CurveAt(curveID);
	if (curve == nullptr || segment < 0 || segment >= curve->GetNumPoints()) {
		ReportScriptError("M_Mesh:DeleteEdge - out of range");
		return;
	}
	int n = curve->GetNumPoints();
	for (int s = fShapes.Count() - 1; s >= 0; s--) {
		if (ShapeAt(s)->HasEdge(curveID, segment))
			DeleteShape(s);
	}
	if (segment == n - 1) {
		curve->fClosed = false;	// the closing segment goes
		return;
	}
	for (int s = fShapes.Count() - 1; s >= 0; s--) {
		if (ShapeAt(s)->UsesCurve(curveID))
			DeleteShape(s);
	}
	if (curve->fClosed) {
		RotateClosedCurve(curveID, segment + 1);
	} else if (segment == n - 2 || segment == 0) {
		if (segment == n - 2) {
			RemoveMembership(PointAt(curve->PointIDAt(n - 1)), curveID, n - 1);
			curve->DeletePoint(n - 1);
		}
		if (segment == 0) {
			RemoveMembership(PointAt(curve->PointIDAt(0)), curveID, 0);
			curve->DeletePoint(0);
			for (int p = 0; p < fPoints.Count(); p++) {
				M_Point* point = PointAt(p);
				for (int m = 0; m < point->GetNumCurves(); m++) {
					if (point->CurveIDAt(m) == curveID && point->CurveIndexAt(m) > 0)
						point->SetMembership(m, curveID, point->CurveIndexAt(m) - 1);
				}
			}
			if (curve->GetNumPoints() < 2)
				DeleteCurve(curveID);
		}
	} else {
		SplitCurve(curveID, segment, frame);
	}
	RemoveOrphans();
}

// Opens a closed curve so that it starts at position start; the segment that
// ended there is the one removed.
void
M_Mesh::RotateClosedCurve(int curveID, int start)
{
	M_Curve* curve = CurveAt(curveID);
	int n = curve->GetNumPoints();
	curve->fClosed = false;
	curve->Rotate(start);
	for (int p = 0; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		for (int m = 0; m < point->GetNumCurves(); m++) {
			if (point->CurveIDAt(m) == curveID)
				point->SetMembership(m, curveID, Wrap(point->CurveIndexAt(m) - start, n));
		}
	}
}

// Moves the positions after segment of an open curve into a new curve.
void
M_Mesh::SplitCurve(int curveID, int segment, int frame)
{
	M_Curve* joined = AddCurve();
	if (joined == nullptr)
		return;
	M_Curve* curve = CurveAt(curveID);
	int jID = fCurves.Count() - 1;
	int n = curve->GetNumPoints();
	joined->Grow(n - segment - 1);
	for (int pos = segment + 1; pos < n; pos++) {
		int j = pos - segment - 1;
		int pointID = curve->PointIDAt(pos);
		M_Point* point = PointAt(pointID);
		float curvature = curve->GetCurvature(pos, frame);
		bool on = curve->IsSegmentOn(pos);
		if (!joined->InsertPoint(pointID, j, frame))
			continue;
		joined->SetSegmentOn(j, on);
		joined->SetCurvature(j, curvature, frame);
		// The membership that InsertPoint appended takes the place of the old one.
		RemoveMembership(point, jID, j);
		int m = point->FindMembership(curveID, pos);
		if (m >= 0)
			point->SetMembership(m, jID, j);
		else
			point->AddMembership(jID, j);
	}
	for (int pos = n - 1; pos > segment; pos--)
		curve->DeletePoint(pos);
}

// From position k of the curve both ways, up to a junction or a point
// already reached.
static void
SpreadDangling(const M_Mesh& mesh, const M_Curve& curve, int k, std::vector<bool>& reached)
{
	int n = curve.GetNumPoints();
	for (int direction : {1, -1}) {
		int steps = curve.fClosed ? n - 1 : (direction > 0 ? n - 1 - k : k);
		for (int step = 1; step <= steps; step++) {
			int id = curve.PointIDAt(Wrap(k + direction * step, n));
			M_Point* next = mesh.PointAt(id);
			if (next == nullptr || next->GetNumCurves() > 1 || reached[size_t(id)])
				break;
			next->fDangling = true;
			reached[size_t(id)] = true;
		}
	}
}

void
M_Mesh::MarkDanglingPoints(bool unselectedToo, int firstPoint)
{
	int first = std::max(0, firstPoint);
	for (int p = first; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		point->fDangling = (unselectedToo && !point->fSelected) || point->IsEndpoint();
	}
	// A mark spreads along the point's curves up to a junction. A point the
	// spreading reached lies on one curve and the walk that reached it went on
	// to both ends of its run, so a walk stops at it and it starts none: each
	// run is walked once, however many of its points are marked.
	std::vector<bool> reached(size_t(fPoints.Count()), false);
	for (int p = first; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		if (!point->fDangling || reached[size_t(p)])
			continue;
		for (int m = 0; m < point->GetNumCurves(); m++) {
			M_Curve* curve = CurveAt(point->CurveIDAt(m));
			if (curve != nullptr)
				SpreadDangling(*this, *curve, point->CurveIndexAt(m), reached);
		}
	}
}
