// lib_vanu/m_mesh.h: M_Mesh, the drawing of a vector layer. It owns the points,
// curves, shapes and point groups and keeps the indices by which they refer to
// each other consistent; the topology edits live in m_mesh_edit.cpp.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/qe_blockpool.h"
#include "core/qe_ptrarray.h"
#include "core/qe_vector2.h"

class M_Curve;
class M_Point;
class M_PointGroup;
class M_Shape;
class QE_Graphics;
class QE_Point;
class QE_Stream;

class M_Mesh {
public:
	M_Mesh();
	~M_Mesh();	// Empty, then the arrays
	M_Mesh(const M_Mesh&) = delete;
	M_Mesh& operator=(const M_Mesh&) = delete;

	void Empty();
	int GetNumPoints() const { return fPoints.Count(); }
	int GetNumCurves() const { return fCurves.Count(); }
	int GetNumShapes() const { return fShapes.Count(); }
	int GetNumGroups() const { return fGroups.Count(); }
	int PointCapacity() const { return fPoints.Capacity(); }
	int CurveCapacity() const { return fCurves.Capacity(); }
	int ShapeCapacity() const { return fShapes.Capacity(); }
	int GroupCapacity() const { return fGroups.Capacity(); }
	// The items, still owned here; null with an out-of-range report.
	M_Point* GetPoint(int i) const;
	M_Curve* GetCurve(int i) const;
	M_Shape* GetShape(int i) const;
	M_PointGroup* GetGroup(int i) const;
	// The same without the report, for indices the caller has not checked.
	M_Point* PointAt(int i) const;
	M_Curve* CurveAt(int i) const;
	M_Shape* ShapeAt(int i) const;
	M_PointGroup* GroupAt(int i) const;
	int PointID(const M_Point* point) const;	// -1 when not in this mesh
	// How many points PointAt (and so GetPoint) has handed out since the mesh
	// was made: what the tests and benchmarks of the walks over a layer's
	// points count, so that a walk that grows faster than the points shows.
	// The curves and shapes handed out by CurveAt and ShapeAt are counted
	// alike, so that a walk over every shape for each point shows too.
	uint64_t CountPointLookups() const { return fPointLookups.load(std::memory_order_relaxed); }
	uint64_t CountCurveLookups() const { return fCurveLookups.load(std::memory_order_relaxed); }
	uint64_t CountShapeLookups() const { return fShapeLookups.load(std::memory_order_relaxed); }
	int CurveID(const M_Curve* curve) const;

	void SetPointArraySize(int n);
	void SetCurveArraySize(int n);
	void SetShapeArraySize(int n);
	void SetGroupArraySize(int n);

	M_Curve* AddCurve();	// a new empty curve, still owned here
	void DeleteCurve(int i);	// with every shape that uses it
	void AddShape(M_Shape* shape);	// takes ownership; on top of the others
	void DeleteShape(int i);
	void LowerShape(int i, bool toBottom);
	void RaiseShape(int i, bool toTop);
	void AddGroup(const char* name);	// of the selected points
	void SelectGroup(int i);
	void SelectGroup(const char* name);
	void DeleteGroup(int i);
	void DeleteGroup(const char* name);

	void SelectNone();
	void SelectAll();
	void SelectInverse();
	void SelectConnected();
	// Selection by a dragged box. At the press the selection is dropped
	// unless kept, and every point remembers it in fPrevSelected; then for
	// each box the points inside it, edges included, become selected (or,
	// with deselect, unselected) and the others return to that selection.
	// Shapes keep their own selection. SelectBox takes a box in the mesh's
	// coordinates, SelectScreenBox one between two pixels of a view whose
	// graphics' current transform takes the mesh's coordinates to its screen:
	// a point is inside where that screen shows it.
	void StartBoxSelection(bool keep);
	void SelectBox(const QE_Vector2& a, const QE_Vector2& b, bool deselect);
	void SelectScreenBox(const QE_Graphics& screen, const QE_Point& a, const QE_Point& b,
		bool deselect);
	QE_Vector2 SelectedCenter() const;
	void SelectedBounds(QE_Vector2* min, QE_Vector2* max) const;
	void PrepMovePoints();
	void TranslatePoints(const QE_Vector2& offset);
	void ScalePoints(float sx, float sy, const QE_Vector2& centre);
	void RotatePoints(float angle, const QE_Vector2& centre);	// radians
	int ClosestPoint(const QE_Vector2& pt, int skip = -1, int limit = -1) const;
	bool AutoCleanup() const { return fAutoCleanup; }
	void SetAutoCleanup(bool on);
	void RemoveOrphans();
	// For a caller that adds onto a mesh holding no orphans: the cleanup then
	// looks only at the points, curves and shapes from these indices on (and
	// at every group). Nothing before them may be deleted meanwhile; the
	// caller sets the start back to 0, 0, 0.
	void SetCleanupStart(int firstPoint, int firstCurve, int firstShape);

	// Appends the block to what the mesh holds; false (and the mesh as it was)
	// when it cannot be read, with the first error message in the stream.
	bool Read(QE_Stream& stream);
	// Writes the mesh as it would be after cleanup, leaving the mesh itself as
	// it is; a file stream also leaves out shapes with neither fill nor outline.
	void Write(QE_Stream& stream);

	// Topology edits (m_mesh_edit.cpp).
	void AddPoint(QE_Vector2& pos, int attachID, int frame);
	void AddPoint(QE_Vector2 pos, int curveID, int segment, int frame);
	void AddLonePoint(const QE_Vector2& pos);
	void AppendPoint(const QE_Vector2& pos, int frame);
	void DeletePoint(int i);
	// Deletes every selected point with the result of deleting them one by one
	// from the last point down, in one pass over the mesh (m_mesh_delete.cpp).
	void DeleteSelectedPoints();
	// Leaves the selected part as Copy takes it, in one pass: what deleting
	// each curve's first unselected segment (DeleteEdge) until there is none
	// leaves, its points bound to no single bone, and no groups
	// (m_mesh_keep.cpp).
	void KeepSelectedPart(int frame);
	bool WeldPoints(int fromID, int toID, int frame);
	bool ArePointsAdjacent(int a, int b) const;
	void DeleteEdge(int curveID, int segment, int frame);
	// Marks as dangling the open curves' ends (and, with unselectedToo, the
	// unselected points) and the runs of points from them up to a junction.
	// Only the points from firstPoint on are marked afresh; the others keep
	// their marks, which is right when none of their curves has a point from
	// firstPoint on.
	void MarkDanglingPoints(bool unselectedToo, int firstPoint = 0);

	bool fAutoCleanup = true;	// after edits, remove orphans
	bool fLonePending = false;	// AddLonePoint was called and AppendPoint not yet
	QE_Vector2 fLonePos;

private:
	bool ReadBlock(QE_Stream& stream, int pointOffset, int curveOffset);
	bool ReadPoints(QE_Stream& stream, int curveOffset);
	bool ReadCurves(QE_Stream& stream, int pointOffset);
	bool ReadShapes(QE_Stream& stream, int curveOffset);
	void FreeShape(M_Shape* shape);	// to the pool or the heap it came from
	bool ReadGroups(QE_Stream& stream, int pointOffset);
	bool CheckReadIndices(QE_Stream& stream, int pointOffset, int curveOffset, int shapeOffset,
		int groupOffset);
	void DiscardFrom(int pointOffset, int curveOffset, int shapeOffset, int groupOffset);
	bool NeedsCleanView(bool fileStream) const;
	void WriteBlock(QE_Stream& stream);
	bool RemoveOrphansOnce();

	int NewPoint(const QE_Vector2& pos, int frame);	// the new point's id, or -1
	// DeletePoint without its cleanup; shapes keep their edges on keepCurve.
	void ErasePoint(int i, int keepCurve);
	void MoveMemberships(M_Point* from, int toID, int keep);
	void WeldEnds(int fromID, int toID, int endMembership);
	void WeldCurves(int fromID, int toID, int fromEnd, int toEnd, int frame);
	void ExtendCurve(int newID, int attachID, const QE_Vector2& pos, int frame);
	void SplitCurve(int curveID, int segment, int frame);
	void RotateClosedCurve(int curveID, int start);

	struct DeletionPlan;	// m_mesh_delete.cpp
	bool CanDeleteInOnePass() const;
	bool CleanupCoversAll() const;
	bool PointsMatchCurves() const;
	bool ShapesAreSound() const;
	bool GroupsAreSound() const;
	void DeleteSelectedOneByOne();
	void PlanCurves(DeletionPlan& plan) const;
	void PlanPoints(DeletionPlan& plan) const;
	bool RenumberEdges(M_Shape* shape, const DeletionPlan& plan) const;	// false: it goes
	void DeletePlannedShapes(const DeletionPlan& plan);
	void DeletePlannedCurves(const DeletionPlan& plan);
	void DeletePlannedPoints(const DeletionPlan& plan);
	void DeletePlannedGroups(const DeletionPlan& plan);

	struct KeepPlan;	// m_mesh_keep.cpp
	void KeepSelectedPartEdgeByEdge(int frame);
	void PlanRuns(KeepPlan& plan, int c) const;
	void AddRun(KeepPlan& plan, int c, int from, int to, int start) const;
	void NumberRuns(KeepPlan& plan) const;
	void KeepShapesOfRuns(const KeepPlan& plan);
	void KeepCurvesOfRuns(const KeepPlan& plan, int frame);
	void KeepPointsOfRuns(const KeepPlan& plan);

	// The memory of the points, of the curves' curvature channels and of the
	// shapes read from a file, which are made and deleted only here: a large
	// drawing is read into a few large blocks instead of a small allocation
	// each. Empty, called by the destructor, deletes them all before the
	// pools go. Shapes given to AddShape stay on the heap.
	QE_BlockPool fPointPool;
	QE_BlockPool fChannelPool;
	QE_BlockPool fShapePool;
	bool fCleaning = false;	// RemoveOrphans is running; nested calls return at once
	int fCleanupPoint = 0;	// SetCleanupStart
	int fCleanupCurve = 0;
	int fCleanupShape = 0;
	// Counted from any thread that reads the mesh; the order does not matter.
	mutable std::atomic<uint64_t> fPointLookups{0};
	mutable std::atomic<uint64_t> fCurveLookups{0};
	mutable std::atomic<uint64_t> fShapeLookups{0};
	QE_PtrArray fPoints;	// M_Point*, owned; index = point id
	QE_PtrArray fCurves;	// M_Curve*, owned; index = curve id
	QE_PtrArray fShapes;	// M_Shape*, owned; drawing order, bottom first
	QE_PtrArray fGroups;	// M_PointGroup*, owned
};
