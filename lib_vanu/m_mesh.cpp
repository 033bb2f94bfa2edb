#include "lib_vanu/m_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "core/qe_graphics.h"
#include "core/qe_memorystream.h"
#include "core/qe_point.h"
#include "core/qe_scripthandles.h"
#include "core/qe_status.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_pointgroup.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"

static const char kSourceFile[] = "m_mesh";
// The fewest characters each record can take, which bounds the counts read.
static constexpr int kMinPointBytes = 40;	// two channel blocks and three lines
static constexpr int kMinCurveBytes = 4;
static constexpr int kMinShapeBytes = 60;	// the style record alone is longer
static constexpr int kMinGroupBytes = 5;

// Reader steps named in the "Read error" message.
enum {
	kStepWord = 119,
	kStepPointCount = 133,
	kStepPoint = 143,
	kStepCurveCount = 150,
	kStepCurve = 160,
	kStepShapeCount = 167,
	kStepShape = 177,
	kStepGroupCount = 184,
	kStepGroup = 194
};

template <class T>
static T*
ItemAt(const QE_PtrArray& array, int i)
{
	return i >= 0 && i < array.Count() ? static_cast<T*>(array.GetItem(i)) : nullptr;
}

template <class T>
static void
DeleteAll(QE_PtrArray& array)
{
	for (int i = 0; i < array.Count(); i++)
		delete static_cast<T*>(array.GetItem(i));
	array.Clear();
}

// Room for count more items: twice the total when the array would be full.
static void
MakeRoomFor(QE_PtrArray& array, int count)
{
	int64_t total = int64_t(array.Count()) + count;
	if (total >= array.Capacity() && 2 * total <= kMaxReadCount * int64_t(4))
		array.Grow(int(2 * total));
}

M_Mesh::M_Mesh()
	:
	fPointPool(sizeof(M_Point)),
	fChannelPool(sizeof(AnimVal)),
	fShapePool(sizeof(M_Shape))
{
	fPoints.Grow(16);
	fCurves.Grow(2);
	fShapes.Grow(2);
	fGroups.Grow(2);
}

M_Mesh::~M_Mesh()
{
	ScriptObjectDestroyed(this);
	Empty();
}

void
M_Mesh::Empty()
{
	QE_ScriptHandleBatch batch;
	for (int i = 0; i < fPoints.Count(); i++)
		fPointPool.Delete(PointAt(i));
	fPoints.Clear();
	DeleteAll<M_Curve>(fCurves);
	for (int i = 0; i < fShapes.Count(); i++)
		FreeShape(ShapeAt(i));
	fShapes.Clear();
	DeleteAll<M_PointGroup>(fGroups);
}

M_Point*
M_Mesh::GetPoint(int i) const
{
	M_Point* point = PointAt(i);
	if (point == nullptr)
		ReportScriptError("M_Mesh:Point - out of range");
	return point;
}

M_Curve*
M_Mesh::GetCurve(int i) const
{
	M_Curve* curve = CurveAt(i);
	if (curve == nullptr)
		ReportScriptError("M_Mesh:Curve - out of range");
	return curve;
}

M_Shape*
M_Mesh::GetShape(int i) const
{
	M_Shape* shape = ShapeAt(i);
	if (shape == nullptr)
		ReportScriptError("M_Mesh:Shape - out of range");
	return shape;
}

M_PointGroup*
M_Mesh::GetGroup(int i) const
{
	M_PointGroup* group = GroupAt(i);
	if (group == nullptr)
		ReportScriptError("M_Mesh:Group - out of range");
	return group;
}

M_Point*
M_Mesh::PointAt(int i) const
{
	fPointLookups.fetch_add(1, std::memory_order_relaxed);
	return ItemAt<M_Point>(fPoints, i);
}

M_Curve*
M_Mesh::CurveAt(int i) const
{
	fCurveLookups.fetch_add(1, std::memory_order_relaxed);
	return ItemAt<M_Curve>(fCurves, i);
}

M_Shape*
M_Mesh::ShapeAt(int i) const
{
	fShapeLookups.fetch_add(1, std::memory_order_relaxed);
	return ItemAt<M_Shape>(fShapes, i);
}

M_PointGroup*
M_Mesh::GroupAt(int i) const
{
	return ItemAt<M_PointGroup>(fGroups, i);
}

int
M_Mesh::PointID(const M_Point* point) const
{
	return point != nullptr ? fPoints.IndexOf(const_cast<M_Point*>(point)) : -1;
}

int
M_Mesh::CurveID(const M_Curve* curve) const
{
	if (curve == nullptr)
		return -1;
	// The curve being drawn is the last one; each curve is held once.
	int last = fCurves.Count() - 1;
	if (last >= 0 && fCurves.GetItem(last) == curve)
		return last;
	return fCurves.IndexOf(const_cast<M_Curve*>(curve));
}

void
M_Mesh::SetPointArraySize(int n)
{
	if (n != fPoints.Capacity())
		fPoints.Grow(n);
}

void
M_Mesh::SetCurveArraySize(int n)
{
	if (n != fCurves.Capacity())
		fCurves.Grow(n);
}

void
M_Mesh::SetShapeArraySize(int n)
{
	if (n != fShapes.Capacity())
		fShapes.Grow(n);
}

void
M_Mesh::SetGroupArraySize(int n)
{
	if (n != fGroups.Capacity())
		fGroups.Grow(n);
}

M_Curve*
M_Mesh::AddCurve()
{
	if (fCurves.Count() >= fCurves.Capacity())
		fCurves.Grow(fCurves.Capacity() > 0 ? 2 * fCurves.Capacity() : 2);
	std::unique_ptr<M_Curve> curve(new (std::nothrow) M_Curve(&fChannelPool));
	if (curve == nullptr || curve->Capacity() == 0)
		return nullptr;
	int before = fCurves.Count();
	if (fCurves.Add(curve.get()) == before)
		return nullptr;
	curve->fMesh = this;
	return curve.release();
}

void
M_Mesh::DeleteCurve(int i)
{
	M_Curve* curve = CurveAt(i);
	if (curve == nullptr) {
		ReportScriptError("M_Mesh:DeleteCurve - out of range");
		return;
	}
	for (int s = fShapes.Count() - 1; s >= 0; s--) {
		if (ShapeAt(s)->UsesCurve(i))
			DeleteShape(s);
	}
	for (int p = 0; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		for (int m = point->GetNumCurves() - 1; m >= 0; m--) {
			if (point->CurveIDAt(m) == i)
				point->DeleteCurve(m);
		}
	}
	delete curve;
	fCurves.RemoveAt(i);
	for (int s = 0; s < fShapes.Count(); s++)
		ShapeAt(s)->CurveDeleted(i);
	for (int p = 0; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		for (int m = 0; m < point->GetNumCurves(); m++) {
			if (point->CurveIDAt(m) > i)
				point->SetMembership(m, point->CurveIDAt(m) - 1, point->CurveIndexAt(m));
		}
	}
}

void
M_Mesh::AddShape(M_Shape* shape)
{
	std::unique_ptr<M_Shape> owned(shape);
	if (shape == nullptr)
		return;
	if (fShapes.Count() >= fShapes.Capacity())
		fShapes.Grow(fShapes.Capacity() > 0 ? 2 * fShapes.Capacity() : 2);
	if (VanuPreferences().fAutoNaming && shape->fName.IsEmpty())
		shape->fName.SetInt(fShapes.Count() + 1);
	shape->fMesh = this;
	int before = fShapes.Count();
	if (fShapes.Add(shape) != before)
		owned.release();
}

void
M_Mesh::DeleteShape(int i)
{
	M_Shape* shape = ShapeAt(i);
	if (shape == nullptr) {
		ReportScriptError("M_Mesh:DeleteShape - out of range");
		return;
	}
	FreeShape(shape);
	fShapes.RemoveAt(i);
}

void
M_Mesh::LowerShape(int i, bool toBottom)
{
	M_Shape* shape = ShapeAt(i);
	if (shape == nullptr) {
		ReportScriptError("M_Mesh:LowerShape - out of range");
		return;
	}
	if (i == 0)
		return;
	if (toBottom) {
		fShapes.RemoveAt(i);
		fShapes.Insert(shape, 0);
	} else {
		fShapes.SetItem(i, fShapes.GetItem(i - 1));
		fShapes.SetItem(i - 1, shape);
	}
}

void
M_Mesh::RaiseShape(int i, bool toTop)
{
	M_Shape* shape = ShapeAt(i);
	if (shape == nullptr) {
		ReportScriptError("M_Mesh:RaiseShape - out of range");
		return;
	}
	int last = fShapes.Count() - 1;
	if (i == last)
		return;
	if (toTop) {
		fShapes.RemoveAt(i);
		fShapes.Add(shape);	// a slot was just freed, so this cannot fail
	} else {
		fShapes.SetItem(i, fShapes.GetItem(i + 1));
		fShapes.SetItem(i + 1, shape);
	}
}

void
M_Mesh::AddGroup(const char* name)
{
	if (fGroups.Count() >= fGroups.Capacity())
		fGroups.Grow(fGroups.Capacity() > 0 ? 2 * fGroups.Capacity() : 2);
	QE_String clean(name);
	clean.RemoveChar('"');
	bool anySelected = false;
	for (int p = 0; p < fPoints.Count() && !anySelected; p++)
		anySelected = PointAt(p)->fSelected;
	if (!anySelected)
		return;

	std::unique_ptr<M_PointGroup> group(new (std::nothrow) M_PointGroup);
	if (group == nullptr)
		return;
	group->fMesh = this;
	group->SetName(clean.CStr());
	for (int p = 0; p < fPoints.Count(); p++) {
		if (PointAt(p)->fSelected)
			group->AddPoint(p);
	}
	for (int g = 0; g < fGroups.Count(); g++) {
		M_PointGroup* old = GroupAt(g);
		if (clean == old->GroupName()) {
			delete old;
			fGroups.SetItem(g, group.release());
			return;
		}
	}
	int before = fGroups.Count();
	if (fGroups.Add(group.get()) != before)
		group.release();
}

void
M_Mesh::SelectGroup(int i)
{
	M_PointGroup* group = GroupAt(i);
	if (group == nullptr) {
		ReportScriptError("M_Mesh:SelectGroup - out of range");
		return;
	}
	for (int k = 0; k < group->GetNumPoints(); k++) {
		M_Point* point = PointAt(group->PointIDAt(k));
		if (point != nullptr)
			point->fSelected = true;
	}
}

void
M_Mesh::SelectGroup(const char* name)
{
	for (int g = 0; g < fGroups.Count(); g++) {
		if (QE_String(name) == GroupAt(g)->GroupName()) {
			SelectGroup(g);
			return;
		}
	}
}

void
M_Mesh::DeleteGroup(int i)
{
	M_PointGroup* group = GroupAt(i);
	if (group == nullptr) {
		ReportScriptError("M_Mesh:DeleteGroup - out of range");
		return;
	}
	delete group;
	fGroups.RemoveAt(i);
}

void
M_Mesh::DeleteGroup(const char* name)
{
	QE_String clean(name);
	clean.RemoveChar('"');
	for (int g = 0; g < fGroups.Count(); g++) {
		if (clean == GroupAt(g)->GroupName()) {
			DeleteGroup(g);
			return;
		}
	}
}

void
M_Mesh::SelectNone()
{
	for (int p = 0; p < fPoints.Count(); p++)
		PointAt(p)->fSelected = false;
	for (int s = 0; s < fShapes.Count(); s++)
		ShapeAt(s)->fSelected = false;
}

void
M_Mesh::SelectAll()
{
	for (int p = 0; p < fPoints.Count(); p++)
		PointAt(p)->fSelected = true;
}

void
M_Mesh::SelectInverse()
{
	for (int p = 0; p < fPoints.Count(); p++)
		PointAt(p)->fSelected = !PointAt(p)->fSelected;
}

// The closure of the selection over the curves: every curve with a selected
// point gets all its points selected, and a point so selected passes it on to
// the other curves it lies on. Each curve is walked at most twice, where
// passes over every curve until one selects nothing more would walk a chain
// of curves once for each of its links.
void
M_Mesh::SelectConnected()
{
	int points = fPoints.Count();
	int curves = fCurves.Count();
	// The curves at each point, from the curves' own positions.
	std::vector<int32_t> firstAt(size_t(points) + 1, 0);
	for (int c = 0; c < curves; c++) {
		const M_Curve* curve = CurveAt(c);
		for (int k = 0; k < curve->GetNumPoints(); k++) {
			int id = curve->PointIDAt(k);
			if (id >= 0 && id < points)
				firstAt[size_t(id) + 1]++;
		}
	}
	for (int p = 0; p < points; p++)
		firstAt[size_t(p) + 1] += firstAt[size_t(p)];
	size_t memberships = size_t(firstAt[size_t(points)]);
	std::vector<int32_t> curvesAt(memberships);
	std::vector<int32_t> filled(firstAt.begin(), firstAt.end() - 1);
	std::vector<uint8_t> reached(size_t(curves), 0);
	std::vector<int32_t> pending;
	for (int c = 0; c < curves; c++) {
		const M_Curve* curve = CurveAt(c);
		for (int k = 0; k < curve->GetNumPoints(); k++) {
			int id = curve->PointIDAt(k);
			M_Point* point = PointAt(id);
			if (point == nullptr)
				continue;
			curvesAt[size_t(filled[size_t(id)]++)] = c;
			if (point->fSelected && reached[size_t(c)] == 0) {
				reached[size_t(c)] = 1;
				pending.push_back(c);
			}
		}
	}
	while (!pending.empty()) {
		const M_Curve* curve = CurveAt(pending.back());
		pending.pop_back();
		for (int k = 0; k < curve->GetNumPoints(); k++) {
			int id = curve->PointIDAt(k);
			M_Point* point = PointAt(id);
			if (point == nullptr || point->fSelected)
				continue;
			point->fSelected = true;
			for (int i = firstAt[size_t(id)]; i < firstAt[size_t(id) + 1]; i++) {
				int next = curvesAt[size_t(i)];
				if (reached[size_t(next)] == 0) {
					reached[size_t(next)] = 1;
					pending.push_back(next);
				}
			}
		}
	}
}

void
M_Mesh::StartBoxSelection(bool keep)
{
	for (int p = 0; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		point->fSelected = keep && point->fSelected;
		point->fPrevSelected = point->fSelected;
	}
}

// The points for which inside answers true are selected (unselected with
// deselect), the others go back to what StartBoxSelection kept.
template <typename Inside>
static void
SelectWhere(const QE_PtrArray& points, bool deselect, Inside inside)
{
	for (int p = 0; p < points.Count(); p++) {
		M_Point* point = static_cast<M_Point*>(points.GetItem(p));
		point->fSelected = inside(point->fPos) ? !deselect : point->fPrevSelected;
	}
}

void
M_Mesh::SelectBox(const QE_Vector2& a, const QE_Vector2& b, bool deselect)
{
	QE_Vector2 min(std::min(a.x, b.x), std::min(a.y, b.y));
	QE_Vector2 max(std::max(a.x, b.x), std::max(a.y, b.y));
	SelectWhere(fPoints, deselect, [&](const QE_Vector2& pos) {
		return pos.x >= min.x && pos.x <= max.x && pos.y >= min.y && pos.y <= max.y;
	});
}

void
M_Mesh::SelectScreenBox(const QE_Graphics& screen, const QE_Point& a, const QE_Point& b,
	bool deselect)
{
	QE_Point min(std::min(a.x, b.x), std::min(a.y, b.y));
	QE_Point max(std::max(a.x, b.x), std::max(a.y, b.y));
	SelectWhere(fPoints, deselect, [&](const QE_Vector2& pos) {
		QE_Point at;	// the pixel the point is drawn at; none behind the eye
		return screen.WorldToScreen(pos, at) && at.x >= min.x && at.x <= max.x
			&& at.y >= min.y && at.y <= max.y;
	});
}

QE_Vector2
M_Mesh::SelectedCenter() const
{
	QE_Vector2 min, max;
	SelectedBounds(&min, &max);
	if (min.x > max.x)
		return QE_Vector2();
	return QE_Vector2((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f);
}

void
M_Mesh::SelectedBounds(QE_Vector2* min, QE_Vector2* max) const
{
	*min = QE_Vector2(1e6f, 1e6f);
	*max = QE_Vector2(-1e6f, -1e6f);
	for (int p = 0; p < fPoints.Count(); p++) {
		const M_Point* point = PointAt(p);
		if (!point->fSelected)
			continue;
		const QE_Vector2& q = point->fPos;
		min->x = q.x < min->x ? q.x : min->x;
		min->y = q.y < min->y ? q.y : min->y;
		max->x = q.x > max->x ? q.x : max->x;
		max->y = q.y > max->y ? q.y : max->y;
	}
}

void
M_Mesh::PrepMovePoints()
{
	for (int p = 0; p < fPoints.Count(); p++)
		PointAt(p)->fTempPos = PointAt(p)->fPos;
}

void
M_Mesh::TranslatePoints(const QE_Vector2& offset)
{
	for (int p = 0; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		if (point->fSelected)
			point->fPos = point->fTempPos + offset;
	}
}

void
M_Mesh::ScalePoints(float sx, float sy, const QE_Vector2& centre)
{
	for (int p = 0; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		if (!point->fSelected)
			continue;
		QE_Vector2 d = point->fTempPos - centre;
		point->fPos = centre + QE_Vector2(sx * d.x, sy * d.y);
	}
}

void
M_Mesh::RotatePoints(float angle, const QE_Vector2& centre)
{
	float c = std::cos(angle);
	float s = std::sin(angle);
	for (int p = 0; p < fPoints.Count(); p++) {
		M_Point* point = PointAt(p);
		if (!point->fSelected)
			continue;
		QE_Vector2 d = point->fTempPos - centre;
		point->fPos = centre + QE_Vector2(d.x * c - d.y * s, d.x * s + d.y * c);
	}
}

int
M_Mesh::ClosestPoint(const QE_Vector2& pt, int skip, int limit) const
{
	int n = fPoints.Count();
	if (limit >= 0 && limit + 1 < n)
		n = limit + 1;
	float best = 1e6f;
	int found = -1;
	for (int p = 0; p < n; p++) {
		if (p == skip)
			continue;
		float d = (PointAt(p)->fPos - pt).SquaredMag();
		if (d < best) {
			best = d;
			found = p;
		}
	}
	return found;
}

void
M_Mesh::SetAutoCleanup(bool on)
{
	fAutoCleanup = on;
	if (on)
		RemoveOrphans();
}

// One pass of the four phases; true when anything was deleted.
bool
M_Mesh::RemoveOrphansOnce()
{
	bool deleted = false;
	for (int p = fCleanupPoint; p < fPoints.Count(); p++) {
		if (PointAt(p)->GetNumCurves() == 0) {
			DeletePoint(p--);
			deleted = true;
		}
	}
	for (int c = fCleanupCurve; c < fCurves.Count(); c++) {
		if (CurveAt(c)->GetNumPoints() < 2) {
			DeleteCurve(c--);
			deleted = true;
		}
	}
	for (int s = fCleanupShape; s < fShapes.Count(); s++) {
		M_Shape* shape = ShapeAt(s);
		if (shape->GetNumEdges() == 0 || (shape->fHasFill && shape->GetNumEdges() < 2)) {
			DeleteShape(s--);
			deleted = true;
		}
	}
	for (int g = 0; g < fGroups.Count(); g++) {
		M_PointGroup* group = GroupAt(g);
		bool bad = group->GetNumPoints() == 0;
		for (int k = 0; k < group->GetNumPoints() && !bad; k++)
			bad = group->PointIDAt(k) < 0 || group->PointIDAt(k) >= fPoints.Count();
		if (bad) {
			DeleteGroup(g--);
			deleted = true;
		}
	}
	return deleted;
}

void
M_Mesh::SetCleanupStart(int firstPoint, int firstCurve, int firstShape)
{
	fCleanupPoint = std::max(0, firstPoint);
	fCleanupCurve = std::max(0, firstCurve);
	fCleanupShape = std::max(0, firstShape);
}

void
M_Mesh::RemoveOrphans()
{
	if (!fAutoCleanup || fCleaning)
		return;
	// Deleting points runs a cleanup of its own; here it would only recurse, so
	// the passes repeat instead until none deletes anything. Running to that
	// fixed point also takes the points whose curves go in a later phase.
	fCleaning = true;
	while (RemoveOrphansOnce()) {
	}
	fCleaning = false;
}

bool
M_Mesh::Read(QE_Stream& stream)
{
	int pointOffset = fPoints.Count();
	int curveOffset = fCurves.Count();
	int shapeOffset = fShapes.Count();
	int groupOffset = fGroups.Count();
	if (!ReadBlock(stream, pointOffset, curveOffset)
		|| !CheckReadIndices(stream, pointOffset, curveOffset, shapeOffset, groupOffset)) {
		DiscardFrom(pointOffset, curveOffset, shapeOffset, groupOffset);
		return false;
	}
	if (fShapes.Count() > 0) {
		for (int s = 0; s < fShapes.Count(); s++)
			ShapeAt(s)->ValidateEdges();
	}
	RemoveOrphans();
	MarkDanglingPoints(false);
	return true;
}

bool
M_Mesh::ReadBlock(QE_Stream& stream, int pointOffset, int curveOffset)
{
	QE_String word;
	for (;;) {
		BlockWord next = NextBlockKeyword(stream, word, kSourceFile, kStepWord);
		if (next != BLOCK_KEYWORD)
			return next == BLOCK_END;
		bool ok;
		if (word == "points") {
			ok = ReadPoints(stream, curveOffset);
		} else if (word == "curves") {
			ok = ReadCurves(stream, pointOffset);
		} else if (word == "shapes") {
			ok = ReadShapes(stream, curveOffset);
		} else if (word == "groups") {
			ok = ReadGroups(stream, pointOffset);
		} else {
			ok = FailUnknownKeyword(stream, word.CStr());
		}
		if (!ok)
			return false;
	}
}

bool
M_Mesh::ReadPoints(QE_Stream& stream, int curveOffset)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinPointBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepPointCount);
	MakeRoomFor(fPoints, count);
	fPointPool.Reserve(count);
	for (int i = 0; i < count; i++) {
		M_Point* point = fPointPool.New<M_Point>(0);
		int before = fPoints.Count();
		if (point == nullptr || fPoints.Add(point) == before) {
			fPointPool.Delete(point);
			return FailReadStep(stream, kSourceFile, kStepPoint);
		}
		point->fMesh = this;
		if (!point->Read(stream, curveOffset))
			return FailReadStep(stream, kSourceFile, kStepPoint);
	}
	return true;
}

bool
M_Mesh::ReadCurves(QE_Stream& stream, int pointOffset)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinCurveBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepCurveCount);
	MakeRoomFor(fCurves, count);
	// Most points lie on one curve: about a channel for each point read so far.
	fChannelPool.Reserve(fPoints.Count() - pointOffset);
	for (int i = 0; i < count; i++) {
		std::unique_ptr<M_Curve> curve(new (std::nothrow) M_Curve(&fChannelPool));
		int before = fCurves.Count();
		if (curve == nullptr || fCurves.Add(curve.get()) == before)
			return FailReadStep(stream, kSourceFile, kStepCurve);
		M_Curve* added = curve.release();
		added->fMesh = this;
		if (!added->Read(stream, pointOffset))
			return FailReadStep(stream, kSourceFile, kStepCurve);
	}
	return true;
}

bool
M_Mesh::ReadShapes(QE_Stream& stream, int curveOffset)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinShapeBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepShapeCount);
	MakeRoomFor(fShapes, count);
	fShapePool.Reserve(count);
	for (int i = 0; i < count; i++) {
		M_Shape* shape = fShapePool.New<M_Shape>(0);
		if (shape == nullptr)
			return FailReadStep(stream, kSourceFile, kStepShape);
		shape->fInMeshPool = true;
		int before = fShapes.Count();
		if (fShapes.Add(shape) == before) {
			FreeShape(shape);
			return FailReadStep(stream, kSourceFile, kStepShape);
		}
		shape->fMesh = this;
		if (!shape->Read(stream, curveOffset))
			return FailReadStep(stream, kSourceFile, kStepShape);
	}
	return true;
}

void
M_Mesh::FreeShape(M_Shape* shape)
{
	if (shape != nullptr && shape->fInMeshPool)
		fShapePool.Delete(shape);
	else
		delete shape;
}

bool
M_Mesh::ReadGroups(QE_Stream& stream, int pointOffset)
{
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinGroupBytes, &count))
		return FailReadStep(stream, kSourceFile, kStepGroupCount);
	MakeRoomFor(fGroups, count);
	for (int i = 0; i < count; i++) {
		std::unique_ptr<M_PointGroup> group(new (std::nothrow) M_PointGroup);
		int before = fGroups.Count();
		if (group == nullptr || fGroups.Add(group.get()) == before)
			return FailReadStep(stream, kSourceFile, kStepGroup);
		M_PointGroup* added = group.release();
		added->fMesh = this;
		if (!added->Read(stream, pointOffset))
			return FailReadStep(stream, kSourceFile, kStepGroup);
	}
	return true;
}

// A block refers only to its own items. Curve positions that name no point of
// the block cannot be mended and fail the read; point memberships are redundant
// with the curves and are brought in line with them; edges and group members
// that name nothing are dropped.
bool
M_Mesh::CheckReadIndices(QE_Stream& stream, int pointOffset, int curveOffset, int shapeOffset,
	int groupOffset)
{
	int points = fPoints.Count();
	int curves = fCurves.Count();
	for (int c = curveOffset; c < curves; c++) {
		M_Curve* curve = CurveAt(c);
		for (int k = 0; k < curve->GetNumPoints(); k++) {
			int id = curve->PointIDAt(k);
			if (id < pointOffset || id >= points)
				return FailReadStep(stream, kSourceFile, kStepCurve);
		}
	}
	for (int p = pointOffset; p < points; p++) {
		M_Point* point = PointAt(p);
		for (int m = point->GetNumCurves() - 1; m >= 0; m--) {
			int c = point->CurveIDAt(m);
			int k = point->CurveIndexAt(m);
			M_Curve* curve = c >= curveOffset ? CurveAt(c) : nullptr;
			bool valid = curve != nullptr && k >= 0 && k < curve->GetNumPoints()
				&& curve->PointIDAt(k) == p && point->FindMembership(c, k) == m;
			if (!valid)
				point->DeleteCurve(m);
		}
	}
	for (int c = curveOffset; c < curves; c++) {
		M_Curve* curve = CurveAt(c);
		for (int k = 0; k < curve->GetNumPoints(); k++) {
			M_Point* point = PointAt(curve->PointIDAt(k));
			if (point->FindMembership(c, k) < 0 && !point->AddMembership(c, k))
				return FailReadStep(stream, kSourceFile, kStepPoint);
		}
	}
	for (int s = shapeOffset; s < fShapes.Count(); s++) {
		M_Shape* shape = ShapeAt(s);
		for (int e = shape->GetNumEdges() - 1; e >= 0; e--) {
			int c = -1;
			int segment = -1;
			shape->GetEdge(e, &c, &segment);
			M_Curve* curve = c >= curveOffset ? CurveAt(c) : nullptr;
			if (curve == nullptr || segment < 0 || segment >= curve->GetNumPoints())
				shape->DeleteEdge(e);
		}
	}
	for (int g = groupOffset; g < fGroups.Count(); g++)
		GroupAt(g)->KeepIDsIn(pointOffset, points - 1);
	return true;
}

void
M_Mesh::DiscardFrom(int pointOffset, int curveOffset, int shapeOffset, int groupOffset)
{
	while (fPoints.Count() > pointOffset)
		fPointPool.Delete(static_cast<M_Point*>(fPoints.RemoveAt(fPoints.Count() - 1)));
	while (fCurves.Count() > curveOffset)
		delete static_cast<M_Curve*>(fCurves.RemoveAt(fCurves.Count() - 1));
	while (fShapes.Count() > shapeOffset)
		FreeShape(static_cast<M_Shape*>(fShapes.RemoveAt(fShapes.Count() - 1)));
	while (fGroups.Count() > groupOffset)
		delete static_cast<M_PointGroup*>(fGroups.RemoveAt(fGroups.Count() - 1));
}

// Whether writing needs the cleaned copy: an edge that ValidateEdges would
// drop, an orphan that the cleanup would delete, or a shape without fill or
// outline that a file leaves out.
bool
M_Mesh::NeedsCleanView(bool fileStream) const
{
	for (int s = 0; s < fShapes.Count(); s++) {
		M_Shape* shape = ShapeAt(s);
		if (fileStream && !shape->fHasFill && !shape->fHasOutline)
			return true;
		for (int e = 0; e < shape->GetNumEdges(); e++) {
			int c = -1;
			int segment = -1;
			shape->GetEdge(e, &c, &segment);
			M_Curve* curve = CurveAt(c);
			if (curve == nullptr || segment < 0 || segment >= curve->GetNumPoints())
				return true;
		}
		if (fAutoCleanup && (shape->GetNumEdges() == 0
			|| (shape->fHasFill && shape->GetNumEdges() < 2)))
			return true;
	}
	if (!fAutoCleanup)
		return false;
	for (int p = 0; p < fPoints.Count(); p++) {
		if (PointAt(p)->GetNumCurves() == 0)
			return true;
	}
	for (int c = 0; c < fCurves.Count(); c++) {
		if (CurveAt(c)->GetNumPoints() < 2)
			return true;
	}
	for (int g = 0; g < fGroups.Count(); g++) {
		M_PointGroup* group = GroupAt(g);
		if (group->GetNumPoints() == 0)
			return true;
		for (int k = 0; k < group->GetNumPoints(); k++) {
			if (PointAt(group->PointIDAt(k)) == nullptr)
				return true;
		}
	}
	return false;
}

void
M_Mesh::Write(QE_Stream& stream)
{
	if (!NeedsCleanView(stream.IsFileStream())) {
		WriteBlock(stream);
		return;
	}
	// The cleanup runs on a copy read back from memory, so the user's mesh and
	// the shape indices the editor holds stay as they are.
	QE_MemoryStream copy;
	M_Mesh view;
	view.fAutoCleanup = fAutoCleanup;
	if (copy.Open(4096) != QE_OK) {
		WriteBlock(stream);
		return;
	}
	copy.SetVersion(kCurrentFileVersion);
	WriteBlock(copy);
	copy.Rewind();
	if (!view.Read(copy)) {
		WriteBlock(stream);
		return;
	}
	if (stream.IsFileStream()) {
		for (int s = view.GetNumShapes() - 1; s >= 0; s--) {
			M_Shape* shape = view.ShapeAt(s);
			if (!shape->fHasFill && !shape->fHasOutline)
				view.DeleteShape(s);
		}
	}
	view.WriteBlock(stream);
}

void
M_Mesh::WriteBlock(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("[");
	stream.WriteNewline();
	stream.Indent();

	stream.WriteIndent();
	stream.WriteString("points ");
	stream.WriteInt(fPoints.Count());
	stream.WriteNewline();
	stream.Indent();
	for (int p = 0; p < fPoints.Count(); p++)
		PointAt(p)->Write(stream);
	stream.Unindent();

	stream.WriteIndent();
	stream.WriteString("curves ");
	stream.WriteInt(fCurves.Count());
	stream.WriteNewline();
	stream.Indent();
	for (int c = 0; c < fCurves.Count(); c++)
		CurveAt(c)->Write(stream);
	stream.Unindent();

	stream.WriteIndent();
	stream.WriteString("shapes ");
	stream.WriteInt(fShapes.Count());
	stream.WriteNewline();
	stream.Indent();
	for (int s = 0; s < fShapes.Count(); s++)
		ShapeAt(s)->Write(stream);
	stream.Unindent();

	stream.WriteIndent();
	stream.WriteString("groups ");
	stream.WriteInt(fGroups.Count());
	stream.WriteNewline();
	stream.Indent();
	for (int g = 0; g < fGroups.Count(); g++)
		GroupAt(g)->Write(stream);
	stream.Unindent();

	stream.Unindent();
	stream.WriteIndent();
	stream.WriteString("]");
	stream.WriteNewline();
}
