// Keeping only the selected part of a mesh, as Copy takes it, in one pass:
// the result of deleting, curve by curve, the first segment that is not
// selected until none is left (DeleteEdge), which walks the whole mesh for
// each segment it deletes.
#include "lib_vanu/m_mesh.h"

#include <cstdint>
#include <new>
#include <vector>

#include "core/qe_scripthandles.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_list_keep.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_shape.h"

namespace {

// What deleting a curve's unselected segments does to it. (Its closing
// segment is never the only one unselected: a segment is selected when its
// two points are.)
enum CurveFate : uint8_t {
	kCurveKept,		// every segment is selected
	kCurveCut		// into its runs of selected segments, its shapes gone
};

}	// namespace

// A run is a piece of a curve between unselected segments. The first run of
// a curve stays in it; each later one went into a curve of its own, made
// after every curve of the run before, when its curve was split.
struct M_Mesh::KeepPlan {
	struct Run {
		int32_t curve;
		int32_t generation;	// its place among the runs of its curve
		int32_t first;		// its first position in positions
		int32_t count;
	};
	std::vector<uint8_t> selected;			// per point
	std::vector<uint8_t> fate;				// per curve
	std::vector<int32_t> firstRun;			// per curve: its first run, -1 for none
	std::vector<int32_t> firstPosition;		// per curve: its positions in the next two
	std::vector<int32_t> runOf;				// per position: its run, -1 for none
	std::vector<int32_t> indexInRun;		// per position
	std::vector<Run> runs;
	std::vector<int32_t> positions;			// the curve positions of every run, in order
	std::vector<int32_t> newCurve;			// per run: the curve it is afterwards
	std::vector<int32_t> newPoint;			// per point: its id afterwards, -1 when it goes
};

void
M_Mesh::KeepSelectedPart(int frame)
{
	if (!fAutoCleanup || !CleanupCoversAll() || !PointsMatchCurves() || !ShapesAreSound()) {
		KeepSelectedPartEdgeByEdge(frame);
		return;
	}
	QE_ScriptHandleBatch batch;
	KeepPlan plan;
	for (int p = 0; p < fPoints.Count(); p++)
		plan.selected.push_back(PointAt(p)->fSelected ? 1 : 0);
	for (int c = 0; c < fCurves.Count(); c++)
		PlanRuns(plan, c);
	NumberRuns(plan);
	KeepShapesOfRuns(plan);
	KeepCurvesOfRuns(plan, frame);
	KeepPointsOfRuns(plan);
	while (fGroups.Count() > 0)
		DeleteGroup(fGroups.Count() - 1);
	RemoveOrphans();
}

void
M_Mesh::KeepSelectedPartEdgeByEdge(int frame)
{
	int c = 0;
	while (c < GetNumCurves()) {
		M_Curve* curve = CurveAt(c);
		int unselected = -1;
		for (int s = 0; s < curve->GetNumSegments() && unselected < 0; s++) {
			if (!curve->IsSegmentSelected(s))
				unselected = s;
		}
		if (unselected < 0) {
			c++;
			continue;
		}
		// The curve may be split, shortened or gone: look at this index again.
		DeleteEdge(c, unselected, frame);
	}
	for (int i = 0; i < GetNumPoints(); i++) {
		M_Point* point = PointAt(i);
		if (point->fParent >= 0)
			point->fParent = -1;
	}
	for (int i = GetNumPoints() - 1; i >= 0; i--) {
		if (!PointAt(i)->fSelected)
			DeletePoint(i);
	}
	while (fGroups.Count() > 0)
		DeleteGroup(fGroups.Count() - 1);
}

// The runs of curve c in the order its deletions leave them: a closed curve
// is opened after its first unselected segment, then each unselected segment
// ends the run before it.
void
M_Mesh::PlanRuns(KeepPlan& plan, int c) const
{
	const M_Curve* curve = CurveAt(c);
	int count = curve->GetNumPoints();
	int first = int(plan.runOf.size());
	plan.firstPosition.push_back(first);
	plan.runOf.resize(size_t(first + count), -1);
	plan.indexInRun.resize(size_t(first + count), -1);
	auto selectedAt = [&](int k) { return plan.selected[size_t(curve->PointIDAt(k))] != 0; };
	int unselected = -1;
	for (int s = 0; s < curve->GetNumSegments() && unselected < 0; s++) {
		if (!selectedAt(s) || !selectedAt((s + 1) % count))
			unselected = s;
	}
	uint8_t fate = unselected < 0 ? kCurveKept : kCurveCut;
	plan.fate.push_back(fate);
	plan.firstRun.push_back(-1);
	int start = fate == kCurveCut && curve->fClosed ? unselected + 1 : 0;
	auto positionAt = [&](int j) { return (start + j) % count; };	// a closed curve opened
	int runStart = fate == kCurveCut ? -1 : 0;
	for (int j = 0; j < count; j++) {
		bool last = j == count - 1;
		bool joined = !last && selectedAt(positionAt(j)) && selectedAt(positionAt(j + 1));
		if (fate == kCurveCut && runStart < 0 && joined)
			runStart = j;
		if (runStart >= 0 && (last || (fate == kCurveCut && !joined))) {
			AddRun(plan, c, runStart, j, start);
			runStart = -1;
		}
	}
}

// The run of the positions from .. to of curve c, counted from position start.
void
M_Mesh::AddRun(KeepPlan& plan, int c, int from, int to, int start) const
{
	int count = CurveAt(c)->GetNumPoints();
	int run = int(plan.runs.size());
	if (plan.firstRun[size_t(c)] < 0)
		plan.firstRun[size_t(c)] = run;
	int generation = run - plan.firstRun[size_t(c)];
	plan.runs.push_back({c, generation, int(plan.positions.size()), to - from + 1});
	int first = plan.firstPosition[size_t(c)];
	for (int j = from; j <= to; j++) {
		int k = (start + j) % count;
		plan.positions.push_back(k);
		plan.runOf[size_t(first + k)] = run;
		plan.indexInRun[size_t(first + k)] = j - from;
	}
}

// The curves afterwards: the first runs of the curves in their order, then
// the second runs, and so on; the points on any run, in their order.
void
M_Mesh::NumberRuns(KeepPlan& plan) const
{
	std::vector<int32_t> nextOf;	// per generation: the next curve it takes
	for (const KeepPlan::Run& run : plan.runs) {
		if (run.generation >= int(nextOf.size()))
			nextOf.resize(size_t(run.generation) + 1, 0);
		nextOf[size_t(run.generation)]++;
	}
	int next = 0;
	for (int32_t& taken : nextOf) {
		int runs = taken;
		taken = next;
		next += runs;
	}
	for (const KeepPlan::Run& run : plan.runs)
		plan.newCurve.push_back(nextOf[size_t(run.generation)]++);
	std::vector<uint8_t> kept(plan.selected.size(), 0);
	for (size_t r = 0; r < plan.runs.size(); r++) {
		const M_Curve* curve = CurveAt(plan.runs[r].curve);
		for (int j = 0; j < plan.runs[r].count; j++)
			kept[size_t(curve->PointIDAt(plan.positions[size_t(plan.runs[r].first + j)]))] = 1;
	}
	int id = 0;
	for (size_t p = 0; p < kept.size(); p++)
		plan.newPoint.push_back(kept[p] != 0 ? id++ : -1);
}

// A shape goes with a curve that was cut; the others keep their edges on the
// curves, which are their first runs.
void
M_Mesh::KeepShapesOfRuns(const KeepPlan& plan)
{
	KeepListItems(fShapes, [&](int s) {
		M_Shape* shape = ShapeAt(s);
		bool goes = false;
		for (int e = 0; e < shape->GetNumEdges() && !goes; e++) {
			int c = -1;
			int segment = -1;
			shape->GetEdge(e, &c, &segment);
			goes = plan.fate[size_t(c)] == kCurveCut;
		}
		if (goes) {
			FreeShape(shape);
			return false;
		}
		for (int e = 0; e < shape->GetNumEdges(); e++) {
			int c = -1;
			int segment = -1;
			shape->GetEdge(e, &c, &segment);
			shape->SetEdge(e, plan.newCurve[size_t(plan.firstRun[size_t(c)])], segment);
		}
		return true;
	});
}

// The later runs are copied into new curves before the first runs are cut
// out of their own curves; each copied position has its curvature at the
// frame, as splitting a curve gives it.
void
M_Mesh::KeepCurvesOfRuns(const KeepPlan& plan, int frame)
{
	std::vector<M_Curve*> order(plan.runs.size(), nullptr);
	for (size_t r = 0; r < plan.runs.size(); r++) {
		const KeepPlan::Run& run = plan.runs[r];
		if (run.generation == 0)
			continue;
		const M_Curve* source = CurveAt(run.curve);
		M_Curve* piece = new (std::nothrow) M_Curve(&fChannelPool);
		if (piece == nullptr)
			continue;
		piece->fMesh = this;
		for (int j = 0; j < run.count; j++) {
			int k = plan.positions[size_t(run.first + j)];
			piece->AppendCopy(source->PointIDAt(k), source->IsSegmentOn(k),
				source->GetCurvature(k, frame), frame);
		}
		order[size_t(plan.newCurve[r])] = piece;
	}
	for (int c = 0; c < fCurves.Count(); c++) {
		M_Curve* curve = CurveAt(c);
		int first = plan.firstRun[size_t(c)];
		if (first < 0) {
			delete curve;
			continue;
		}
		if (plan.fate[size_t(c)] == kCurveCut) {
			curve->KeepPositions(plan.positions.data() + plan.runs[size_t(first)].first,
				plan.runs[size_t(first)].count);
			curve->fClosed = false;
		}
		order[size_t(plan.newCurve[size_t(first)])] = curve;
	}
	fCurves.Clear();
	for (M_Curve* curve : order) {
		if (curve == nullptr)
			continue;
		for (int k = 0; k < curve->GetNumPoints(); k++)
			curve->SetPointIDAt(k, plan.newPoint[size_t(curve->PointIDAt(k))]);
		fCurves.Add(curve);
	}
}

// The points on the runs keep their memberships in them, in their order, and
// are bound to no single bone; the others go.
void
M_Mesh::KeepPointsOfRuns(const KeepPlan& plan)
{
	KeepListItems(fPoints, [&](int p) {
		M_Point* point = PointAt(p);
		if (plan.newPoint[size_t(p)] < 0) {
			fPointPool.Delete(point);
			return false;
		}
		for (int m = point->GetNumCurves() - 1; m >= 0; m--) {
			int position = plan.firstPosition[size_t(point->CurveIDAt(m))] + point->CurveIndexAt(m);
			int run = plan.runOf[size_t(position)];
			if (run < 0)
				point->DeleteCurve(m);
			else
				point->SetMembership(m, plan.newCurve[size_t(run)], plan.indexInRun[size_t(position)]);
		}
		if (point->fParent >= 0)
			point->fParent = -1;
		return true;
	});
}
