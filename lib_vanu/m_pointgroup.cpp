/*
 * Keeps a named list of point indices valid while points come and go in the mesh. The group stores
 * bare indices, so a deletion has to reach it through PointDeleted or Renumber before GetPoint
 * next hands an index to the mesh. Resize is where the array is replaced, and it keeps the array
 * exactly fCount entries long. Read builds the list with its indices shifted past the points
 * already present, and Write puts the same record back out.
 */
#include "lib_vanu/m_pointgroup.h"

#include <new>
#include <unordered_set>

#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_seams.h"

static constexpr int kMinIDBytes = 2;	// a digit and a blank

M_PointGroup::~M_PointGroup()
{
	ScriptObjectDestroyed(this);
	delete[] fPoints;
}

void
M_PointGroup::SetName(const char* name)
{
	fName.Set(name);
	fName.RemoveChar('"');
}

M_Point*
M_PointGroup::GetPoint(int i) const
{
	if (i < 0 || i >= fCount) {
		ReportScriptError("M_PointGroup:Point - out of range");
		return nullptr;
	}
	if (fMesh == nullptr) {
		ReportScriptError("M_Mesh:Point - out of range");
		return nullptr;
	}
	return fMesh->GetPoint(fPoints[i]);
}

bool
M_PointGroup::Contains(int pointID) const
{
	for (int i = 0; i < fCount; i++) {
		if (fPoints[i] == pointID)
			return true;
	}
	return false;
}

bool
M_PointGroup::Resize(int count)
{
	if (count <= 0) {
		delete[] fPoints;
		fPoints = nullptr;
		fCount = 0;
		return true;
	}
	// The new array is obtained before the old one is freed, so a failed allocation leaves the
	// group as it was. Slots past the old count start at -1.
	int32_t* points = new (std::nothrow) int32_t[count];
	if (points == nullptr)
		return false;
	for (int i = 0; i < count; i++)
		points[i] = i < fCount ? fPoints[i] : -1;
	delete[] fPoints;
	fPoints = points;
	fCount = count;
	return true;
}

void
M_PointGroup::AddPoint(int pointID)
{
	if (Resize(fCount + 1))
		fPoints[fCount - 1] = pointID;
}

// With the list 5, 2, 7, deleting point 2 first gives 5, 7 and then 4, 6. The entry has to go
// before the renumbering, which leaves an id equal to pointID unchanged.
void
M_PointGroup::PointDeleted(int pointID)
{
	for (int i = 0; i < fCount; i++) {
		if (fPoints[i] == pointID) {
			for (int k = i + 1; k < fCount; k++)
				fPoints[k - 1] = fPoints[k];
			Resize(fCount - 1);
			break;
		}
	}
	for (int i = 0; i < fCount; i++) {
		if (fPoints[i] > pointID)
			fPoints[i]--;
	}
}

void
M_PointGroup::Renumber(const int32_t* newIDs)
{
	// Compacts in place: kept never runs ahead of i, so no entry is overwritten before it is read.
	// With newIDs 0, -1, -1, 1 the list 0, 2, 3 becomes 0, 1. The stored ids index newIDs
	// directly, so they must lie inside that table.
	int kept = 0;
	for (int i = 0; i < fCount; i++) {
		if (newIDs[fPoints[i]] >= 0)
			fPoints[kept++] = newIDs[fPoints[i]];
	}
	if (kept < fCount)
		Resize(kept);
}

int
M_PointGroup::KeepIDsIn(int first, int last)
{
	int kept = 0;
	for (int i = 0; i < fCount; i++) {
		if (fPoints[i] >= first && fPoints[i] <= last)
			fPoints[kept++] = fPoints[i];
	}
	int dropped = fCount - kept;
	if (dropped > 0)
		Resize(kept);
	return dropped;
}

bool
M_PointGroup::Read(QE_Stream& stream, int pointOffset)
{
	fName.Set("");
	Resize(0);
	int32_t count = 0;
	if (!stream.ReadQuoted(fName) || !ReadItemCount(stream, kMinIDBytes, &count))
		return false;
	fName.RemoveChar('"');
	if (!Resize(count))
		return false;
	// A point listed twice would outlive its own deletion: PointDeleted takes
	// out its first entry and renumbers the other onto the next point. Each
	// point is kept once, where it was first listed.
	std::unordered_set<int32_t> listed;
	int kept = 0;
	for (int i = 0; i < count; i++) {
		int32_t pointID = 0;
		if (!stream.ReadInt(pointID))
			return false;
		// Duplicates are judged after the shift, so several invalid indices collapse into a single
		// -1.
		int32_t shifted = ShiftIndex(pointID, pointOffset);
		if (listed.insert(shifted).second)
			fPoints[kept++] = shifted;
	}
	return kept == count || Resize(kept);
}

void
M_PointGroup::Write(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteQuoted(fName.CStr());
	stream.WriteSpace();
	stream.WriteInt(fCount);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteTab();
	for (int i = 0; i < fCount; i++) {
		stream.WriteInt(fPoints[i]);
		stream.WriteSpace();
	}
	stream.WriteNewline();
}
