// Deleting the selected points of a mesh in one pass: every point, curve,
// shape and group is looked at a few times, where deleting the points one by
// one walks the whole mesh for each of them. The result is the one that
// deleting them one by one from the last point down gives.
#include "lib_vanu/m_mesh.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/qe_scripthandles.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_list_keep.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"

// What goes and where the rest ends up, worked out before anything changes.
// Curve positions are numbered in one sequence, curve by curve.
struct M_Mesh::DeletionPlan {
	std::vector<uint8_t> doomed;			// per point: it goes
	std::vector<int32_t> newPoint;			// per point: its id afterwards, -1 when it goes
	std::vector<int32_t> firstPosition;		// per curve: its first position in the sequence
	std::vector<uint8_t> positionGoes;		// per position: its point goes
	std::vector<int32_t> newPosition;		// per position: where it is afterwards, -1 when it goes
	std::vector<int32_t> newCurve;			// per curve: its id afterwards, -1 when it goes
	std::vector<int32_t> lastKept;			// per curve: its last position that stays, -1 for none
	// Per curve that goes: the segment that still has its edges when the
	// curve is deleted, whose shapes go with the curve; -1 for none.
	std::vector<int32_t> killingSegment;
	bool anyCurveChanges = false;
};

namespace {

// One deleted position of a curve, with what orders the deletions one by one
// would make: the points from the last down, and a point's memberships in
// their order.
struct Deletion {
	int position = -1;
	int pointID = -1;
	int membership = -1;
};

// Whether a is deleted after b when the points go one by one.
bool
DeletedAfter(const Deletion& a, const Deletion& b)
{
	if (b.position < 0)
		return true;
	return a.pointID < b.pointID || (a.pointID == b.pointID && a.membership > b.membership);
}

// The segment whose edges are left when a curve of count positions (at least
// two) is deleted for having fewer than two: the deletion that takes it there
// deletes position gone and leaves position left. While the curve was closed
// with two positions, a deletion keeps the edge of the other; open, deleting
// the first of two keeps the edge of the second, when that edge still
// exists, and deleting the last takes both.
int
KillingSegment(const M_Curve& curve, int count, int gone, int left)
{
	if (curve.fClosed && count == 2)
		return left;
	if (gone > left)
		return -1;
	// The edge of the curve's last position survives on an open curve as long
	// as its point does; the others went when the points after them did.
	return curve.fClosed || left == count - 1 ? left : -1;
}

}	// namespace

void
M_Mesh::DeleteSelectedPoints()
{
	int selected = 0;
	for (int p = 0; p < fPoints.Count(); p++)
		selected += PointAt(p)->fSelected ? 1 : 0;
	if (selected == 0)
		return;
	if (!CanDeleteInOnePass()) {
		DeleteSelectedOneByOne();
		return;
	}
	QE_ScriptHandleBatch batch;
	DeletionPlan plan;
	plan.doomed.resize(size_t(fPoints.Count()));
	for (int p = 0; p < fPoints.Count(); p++)
		plan.doomed[size_t(p)] = PointAt(p)->fSelected ? 1 : 0;
	PlanCurves(plan);
	PlanPoints(plan);
	DeletePlannedShapes(plan);
	DeletePlannedCurves(plan);
	DeletePlannedPoints(plan);
	DeletePlannedGroups(plan);
	RemoveOrphans();
}

// The mesh a one-pass deletion can take: every reference names what exists,
// each curve position is known to its point exactly once, no group holds a
// point twice, and, with the cleanup on, nothing is left for it to delete.
// Otherwise the points go one by one, whose order then decides more.
bool
M_Mesh::CanDeleteInOnePass() const
{
	return CleanupCoversAll() && PointsMatchCurves() && ShapesAreSound() && GroupsAreSound();
}

// Whether the cleanup looks at every point, curve and shape.
bool
M_Mesh::CleanupCoversAll() const
{
	return !fAutoCleanup || (fCleanupPoint == 0 && fCleanupCurve == 0 && fCleanupShape == 0);
}

bool
M_Mesh::PointsMatchCurves() const
{
	int64_t positions = 0;
	for (int c = 0; c < fCurves.Count(); c++) {
		int count = CurveAt(c)->GetNumPoints();
		if (fAutoCleanup && count < 2)
			return false;
		positions += count;
	}
	int64_t memberships = 0;
	for (int p = 0; p < fPoints.Count(); p++) {
		const M_Point* point = PointAt(p);
		int count = point->GetNumCurves();
		if (fAutoCleanup && count == 0)
			return false;
		for (int m = 0; m < count; m++) {
			const M_Curve* curve = CurveAt(point->CurveIDAt(m));
			int k = point->CurveIndexAt(m);
			if (curve == nullptr || k < 0 || k >= curve->GetNumPoints() || curve->PointIDAt(k) != p
					|| point->FindMembership(point->CurveIDAt(m), k) != m)
				return false;
		}
		memberships += count;
	}
	// Each membership names a position of its own point, none twice: as many
	// as there are positions, they name every one.
	return memberships == positions;
}

bool
M_Mesh::ShapesAreSound() const
{
	for (int s = 0; s < fShapes.Count(); s++) {
		const M_Shape* shape = ShapeAt(s);
		int edges = shape->GetNumEdges();
		if (fAutoCleanup && (edges == 0 || (shape->fHasFill && edges < 2)))
			return false;
		for (int e = 0; e < edges; e++) {
			int c = -1;
			int segment = -1;
			shape->GetEdge(e, &c, &segment);
			const M_Curve* curve = CurveAt(c);
			if (curve == nullptr || segment < 0 || segment >= curve->GetNumPoints())
				return false;
		}
	}
	return true;
}

bool
M_Mesh::GroupsAreSound() const
{
	std::vector<int32_t> seenIn(size_t(fPoints.Count()), -1);
	for (int g = 0; g < fGroups.Count(); g++) {
		const M_PointGroup* group = GroupAt(g);
		if (fAutoCleanup && group->GetNumPoints() == 0)
			return false;
		for (int k = 0; k < group->GetNumPoints(); k++) {
			int id = group->PointIDAt(k);
			if (id < 0 || id >= fPoints.Count() || seenIn[size_t(id)] == g)
				return false;
			seenIn[size_t(id)] = g;
		}
	}
	return true;
}

// From the last point down, as a deletion moves the points above it down one
// and may take others with it (the last point of a curve left with one),
// while the points below keep their order.
void
M_Mesh::DeleteSelectedOneByOne()
{
	for (int i = fPoints.Count() - 1; i >= 0; i = std::min(i, fPoints.Count()) - 1) {
		if (PointAt(i)->fSelected)
			DeletePoint(i);
	}
}

// Which positions go, which curves go with them, and the segment whose
// shapes a deleted curve takes along.
void
M_Mesh::PlanCurves(DeletionPlan& plan) const
{
	int curves = fCurves.Count();
	plan.firstPosition.resize(size_t(curves) + 1);
	plan.newCurve.resize(size_t(curves));
	plan.lastKept.resize(size_t(curves));
	plan.killingSegment.assign(size_t(curves), -1);
	int next = 0;
	for (int c = 0; c < curves; c++) {
		const M_Curve* curve = CurveAt(c);
		int count = curve->GetNumPoints();
		int first = int(plan.positionGoes.size());
		plan.firstPosition[size_t(c)] = first;
		int kept = 0;
		int lastKept = -1;
		Deletion latest;
		Deletion beforeLatest;
		for (int k = 0; k < count; k++) {
			int id = curve->PointIDAt(k);
			bool goes = plan.doomed[size_t(id)] != 0;
			plan.positionGoes.push_back(goes ? 1 : 0);
			plan.newPosition.push_back(goes ? -1 : kept);
			if (!goes) {
				kept++;
				lastKept = k;
				continue;
			}
			Deletion deletion{k, id, PointAt(id)->FindMembership(c, k)};
			if (DeletedAfter(deletion, latest)) {
				beforeLatest = latest;
				latest = deletion;
			} else if (DeletedAfter(deletion, beforeLatest)) {
				beforeLatest = deletion;
			}
		}
		plan.lastKept[size_t(c)] = lastKept;
		bool changes = kept < count;
		plan.anyCurveChanges = plan.anyCurveChanges || changes;
		if (!changes || kept >= 2) {
			plan.newCurve[size_t(c)] = next++;
			continue;
		}
		plan.newCurve[size_t(c)] = -1;
		if (count >= 2) {
			// The deletion that leaves one position, and the position it leaves.
			int gone = kept == 1 ? latest.position : beforeLatest.position;
			int left = kept == 1 ? lastKept : latest.position;
			plan.killingSegment[size_t(c)] = KillingSegment(*curve, count, gone, left);
		}
	}
	plan.firstPosition[size_t(curves)] = int(plan.positionGoes.size());
}

// With the cleanup on, the points left on no curve go too; then the new ids.
void
M_Mesh::PlanPoints(DeletionPlan& plan) const
{
	int points = fPoints.Count();
	if (fAutoCleanup && plan.anyCurveChanges) {
		for (int p = 0; p < points; p++) {
			const M_Point* point = PointAt(p);
			if (plan.doomed[size_t(p)] != 0)
				continue;
			bool onAKeptCurve = false;
			for (int m = 0; m < point->GetNumCurves() && !onAKeptCurve; m++)
				onAKeptCurve = plan.newCurve[size_t(point->CurveIDAt(m))] >= 0;
			plan.doomed[size_t(p)] = onAKeptCurve ? 0 : 1;
		}
	}
	plan.newPoint.resize(size_t(points));
	int next = 0;
	for (int p = 0; p < points; p++)
		plan.newPoint[size_t(p)] = plan.doomed[size_t(p)] != 0 ? -1 : next++;
}

// Whether the edge on segment of curve c stays: on a closed curve while its
// first point does, on an open one while a point after it does too (the edge
// of the last position has none after it).
static bool
EdgeStays(const M_Curve& curve, const std::vector<uint8_t>& positionGoes, int first, int lastKept,
	int segment)
{
	if (positionGoes[size_t(first + segment)] != 0)
		return false;
	return curve.fClosed || segment == curve.GetNumPoints() - 1 || segment < lastKept;
}

// A shape goes with a deleted curve that still has one of its edges, or, with
// the cleanup on, when too few edges are left; the others keep their edges
// that stay, renumbered.
bool
M_Mesh::RenumberEdges(M_Shape* shape, const DeletionPlan& plan) const
{
	int edges = shape->GetNumEdges();
	for (int e = 0; e < edges; e++) {
		int c = -1;
		int segment = -1;
		shape->GetEdge(e, &c, &segment);
		if (plan.newCurve[size_t(c)] < 0 && segment == plan.killingSegment[size_t(c)])
			return false;
	}
	int kept = 0;
	for (int e = 0; e < edges; e++) {
		int c = -1;
		int segment = -1;
		shape->GetEdge(e, &c, &segment);
		int first = plan.firstPosition[size_t(c)];
		if (plan.newCurve[size_t(c)] < 0
				|| !EdgeStays(*CurveAt(c), plan.positionGoes, first, plan.lastKept[size_t(c)], segment))
			continue;
		shape->SetEdge(kept++, plan.newCurve[size_t(c)], plan.newPosition[size_t(first + segment)]);
	}
	shape->RemoveEdgesFrom(kept);
	return !fAutoCleanup || (kept > 0 && !(shape->fHasFill && kept < 2));
}

void
M_Mesh::DeletePlannedShapes(const DeletionPlan& plan)
{
	if (!plan.anyCurveChanges)
		return;
	KeepListItems(fShapes, [&](int s) {
		M_Shape* shape = ShapeAt(s);
		if (RenumberEdges(shape, plan))
			return true;
		FreeShape(shape);
		return false;
	});
}

void
M_Mesh::DeletePlannedCurves(const DeletionPlan& plan)
{
	KeepListItems(fCurves, [&](int c) {
		M_Curve* curve = CurveAt(c);
		if (plan.newCurve[size_t(c)] < 0) {
			delete curve;
			return false;
		}
		curve->DeletePositions(plan.positionGoes.data() + plan.firstPosition[size_t(c)]);
		for (int k = 0; k < curve->GetNumPoints(); k++)
			curve->SetPointIDAt(k, plan.newPoint[size_t(curve->PointIDAt(k))]);
		return true;
	});
}

// The points that stay keep their memberships in the curves that stay, at
// the positions and ids these have now.
void
M_Mesh::DeletePlannedPoints(const DeletionPlan& plan)
{
	KeepListItems(fPoints, [&](int p) {
		M_Point* point = PointAt(p);
		if (plan.doomed[size_t(p)] != 0) {
			fPointPool.Delete(point);
			return false;
		}
		for (int m = point->GetNumCurves() - 1; m >= 0; m--) {
			int c = point->CurveIDAt(m);
			int newCurve = plan.newCurve[size_t(c)];
			if (newCurve < 0) {
				point->DeleteCurve(m);
				continue;
			}
			int position = plan.firstPosition[size_t(c)] + point->CurveIndexAt(m);
			point->SetMembership(m, newCurve, plan.newPosition[size_t(position)]);
		}
		return true;
	});
}

void
M_Mesh::DeletePlannedGroups(const DeletionPlan& plan)
{
	KeepListItems(fGroups, [&](int g) {
		M_PointGroup* group = GroupAt(g);
		group->Renumber(plan.newPoint.data());
		if (fAutoCleanup && group->GetNumPoints() == 0) {
			delete group;
			return false;
		}
		return true;
	});
}
