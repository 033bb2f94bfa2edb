/*
 * Maintains the edge list of a region and its style, and reads and writes both. An edge names a
 * curve and a segment by number, so changes to the mesh's curves must be passed on through the
 * fix-up methods, or edges come to mean other segments. The point fix-ups look at the curve as it
 * is before the change, while CurveDeleted renumbers after it. Read replaces the edges and leaves
 * the document styles as names with null pointers; Write prefers a linked style's own name.
 */
#include "lib_vanu/m_shape.h"

#include <cstddef>
#include <initializer_list>
#include <new>

#include "core/qe_memorystream.h"
#include "core/qe_scripthandles.h"
#include "core/qe_status.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_seams.h"

static constexpr int kInitialEdges = 8;
static constexpr int kMinEdgeBytes = 4;	// "0 1" and a line end

M_Shape::M_Shape(int frame)
	:
	fMyStyle(frame)
{
	fMyStyle.fDefineFillCol = false;
	fMyStyle.fDefineLineWidth = false;
	fMyStyle.fDefineLineCol = false;
	SetEdgeCapacity(kInitialEdges);
}

M_Shape::~M_Shape()
{
	ScriptObjectDestroyed(this);
	ScriptObjectDestroyed(&fName);	// a script may hold the name as a handle of its own
	delete[] fEdges;
}

bool
M_Shape::SetEdgeCapacity(int capacity)
{
	// Refusing a capacity below the count keeps the copy loop inside the new array. On any failure
	// the old edges stay in place.
	if (capacity < fEdgeCount)
		return false;
	Edge* edges = new (std::nothrow) Edge[size_t(capacity)];
	if (edges == nullptr)
		return false;
	for (int i = 0; i < fEdgeCount; i++)
		edges[i] = fEdges[i];
	delete[] fEdges;
	fEdges = edges;
	fEdgeCapacity = capacity;
	return true;
}

void
M_Shape::GetEdge(int i, int* curveID, int* segmentID) const
{
	if (i < 0 || i >= fEdgeCount) {
		ReportScriptError("M_Shape::GetEdge - out of range");
		return;
	}
	*curveID = fEdges[i].fCurve;
	*segmentID = fEdges[i].fSegment;
}

void
M_Shape::AddEdge(int curveID, int segmentID)
{
	// Doubles the capacity, so 8 edges grow to 16, and an empty array starts at 2.
	if (fEdgeCount >= fEdgeCapacity)
		GrowEdges(fEdgeCapacity > 0 ? fEdgeCapacity : 2);
	// The capacity is tested again because GrowEdges reports nothing: if it got no memory, the
	// edge is dropped and the list stays as it was.
	if (fEdgeCount >= fEdgeCapacity)
		return;
	fEdges[fEdgeCount].fCurve = curveID;
	fEdges[fEdgeCount].fSegment = segmentID;
	fEdgeCount++;
}

void
M_Shape::DeleteEdge(int i)
{
	if (i < 0 || i >= fEdgeCount) {
		ReportScriptError("M_Shape:DeleteEdge - out of range");
		return;
	}
	for (int k = i + 1; k < fEdgeCount; k++)
		fEdges[k - 1] = fEdges[k];
	fEdgeCount--;
}

void
M_Shape::SetEdge(int i, int curveID, int segmentID)
{
	fEdges[i].fCurve = curveID;
	fEdges[i].fSegment = segmentID;
}

void
M_Shape::RemoveEdgesFrom(int count)
{
	if (count >= 0 && count < fEdgeCount)
		fEdgeCount = count;
}

void
M_Shape::GrowEdges(int n)
{
	if (n > 0)
		SetEdgeCapacity(fEdgeCapacity + n);
}

// Changes the first matching edge only and keeps its place in the list.
void
M_Shape::ReplaceEdge(int oldCurve, int oldSegment, int newCurve, int newSegment)
{
	for (int i = 0; i < fEdgeCount; i++) {
		if (fEdges[i].fCurve == oldCurve && fEdges[i].fSegment == oldSegment) {
			fEdges[i].fCurve = newCurve;
			fEdges[i].fSegment = newSegment;
			return;
		}
	}
}

bool
M_Shape::HasEdge(int curveID, int segmentID) const
{
	for (int i = 0; i < fEdgeCount; i++) {
		if (fEdges[i].fCurve == curveID && fEdges[i].fSegment == segmentID)
			return true;
	}
	return false;
}

bool
M_Shape::UsesCurve(int curveID) const
{
	for (int i = 0; i < fEdgeCount; i++) {
		if (fEdges[i].fCurve == curveID)
			return true;
	}
	return false;
}

// Segment s starts at point s, so a point going in at pos splits segment pos - 1 and moves the
// later ones up. With edges on segments 1 and 2, an insertion at 2 keeps 1, turns 2 into 3 and
// adds 2 as the second half of the split. On a closed curve of 4 segments, an insertion at 0 turns
// segment 3 into 4 and adds 0.
void
M_Shape::PointInserted(int curveID, int pos)
{
	M_Curve* curve = fMesh != nullptr ? fMesh->GetCurve(curveID) : nullptr;
	if (curve == nullptr)
		return;
	bool split = false;
	for (int i = 0; i < fEdgeCount; i++) {
		if (fEdges[i].fCurve != curveID)
			continue;
		int s = fEdges[i].fSegment;
		if (pos == s + 1) {
			split = true;
		} else if (curve->fClosed && pos == 0 && s + 1 == curve->GetNumSegments()) {
			// The closing segment is split by a point that goes in front of the
			// first: its start moves up with every other position, and the new
			// point starts the second half, segment 0.
			split = true;
			fEdges[i].fSegment = s + 1;
		} else if (s >= pos) {
			fEdges[i].fSegment = s + 1;
		}
	}
	// Added after the loop, which would otherwise reach the new edge and move it up as well.
	if (split)
		AddEdge(curveID, pos);
}

// The segment that starts at the point goes, and the one before it now runs on to the next point.
// The last point of an open curve has no next point, so the segment before it goes too: with 4
// points, deleting position 3 drops segment 2. The test relies on the point still being counted.
void
M_Shape::PointDeleted(int curveID, int pos)
{
	M_Curve* curve = fMesh != nullptr ? fMesh->GetCurve(curveID) : nullptr;
	if (curve == nullptr)
		return;
	bool lastOfOpen = !curve->fClosed && curve->GetNumPoints() == pos + 1;
	// Runs backwards because DeleteEdge moves the later edges down; a forward loop would step over
	// the one that follows a deleted edge.
	for (int i = fEdgeCount - 1; i >= 0; i--) {
		if (fEdges[i].fCurve != curveID)
			continue;
		int s = fEdges[i].fSegment;
		if (s == pos || (lastOfOpen && s == pos - 1))
			DeleteEdge(i);
		else if (s >= pos)
			fEdges[i].fSegment = s - 1;
	}
}

void
M_Shape::ValidateEdges()
{
	int curves = fMesh != nullptr ? fMesh->GetNumCurves() : 0;
	for (int i = fEdgeCount - 1; i >= 0; i--) {
		int c = fEdges[i].fCurve;
		int s = fEdges[i].fSegment;
		// The curve id is tested before the lookup, so the -1 that Read stores for an invalid
		// index leads to a dropped edge.
		M_Curve* curve = c >= 0 && c < curves ? fMesh->CurveAt(c) : nullptr;
		if (curve == nullptr || s < 0 || s >= curve->GetNumPoints())
			DeleteEdge(i);
	}
}

// Edges on curveID itself are not touched, and their number would then name the following curve.
// They have to be removed before this call.
void
M_Shape::CurveDeleted(int curveID)
{
	for (int i = 0; i < fEdgeCount; i++) {
		if (fEdges[i].fCurve > curveID)
			fEdges[i].fCurve--;
	}
}

void
M_Shape::SetWhen(int frame)
{
	fMyStyle.SetWhen(frame);
}

// Without any usable edge the box comes back inverted, with min at 1e6 and max at -1e6; a caller
// can tell this by min.x > max.x. The box encloses the control points of the segments.
void
M_Shape::GetBounds(QE_Vector2* min, QE_Vector2* max) const
{
	*min = QE_Vector2(1e6f, 1e6f);
	*max = QE_Vector2(-1e6f, -1e6f);
	for (int i = 0; i < fEdgeCount; i++) {
		M_Curve* curve = fMesh != nullptr ? fMesh->CurveAt(fEdges[i].fCurve) : nullptr;
		if (curve == nullptr)
			continue;
		QE_Vector2 p[4];
		curve->GetControlPoints(fEdges[i].fSegment, &p[0], &p[1], &p[2], &p[3]);
		for (const QE_Vector2& q : p) {
			min->x = q.x < min->x ? q.x : min->x;
			min->y = q.y < min->y ? q.y : min->y;
			max->x = q.x > max->x ? q.x : max->x;
			max->y = q.y > max->y ? q.y : max->y;
		}
	}
}

void
M_Shape::CopyStyleProperties(M_Shape* other)
{
	if (other == nullptr || other == this)
		return;
	// Through a stream, so that the effects are duplicated rather than shared.
	QE_MemoryStream stream;
	if (stream.Open(128) == QE_OK) {
		// The version is set to the one the records are written in, so that Read does not take the
		// copy for an older format.
		stream.SetVersion(kCurrentFileVersion);
		other->fMyStyle.Write(stream);
		stream.Rewind();
		fMyStyle.Read(stream);
	}
	fFillStyleName = other->fFillStyleName;
	fFillStyle = other->fFillStyle;
	fLineStyleName = other->fLineStyleName;
	fLineStyle = other->fLineStyle;
}

// Name and pointer are cleared together: Write falls back to the name when the pointer is null, so
// a name left behind would bring the link back in the file.
void
M_Shape::RemoveStyles()
{
	fFillStyleName.Set("");
	fFillStyle = nullptr;
	fLineStyleName.Set("");
	fLineStyle = nullptr;
}

bool
M_Shape::Read(QE_Stream& stream, int curveOffset)
{
	if (!stream.ReadQuoted(fName) || !stream.ReadBool(fSelected) || !stream.ReadBool(fHasFill)
		|| !stream.ReadBool(fHasOutline))
		return false;
	fFillAllowed = true;	// files before version 12 do not store it
	if (stream.Version() >= 12 && !stream.ReadBool(fFillAllowed))
		return false;
	int32_t count = 0;
	if (!ReadItemCount(stream, kMinEdgeBytes, &count))
		return false;
	// The old edges are given up first, since SetEdgeCapacity refuses a capacity below the current
	// count. Room for twice the count leaves space for later edits: 3 edges get 6 slots.
	fEdgeCount = 0;
	if (!SetEdgeCapacity(count > 0 ? 2 * count : 2))
		return false;
	for (int i = 0; i < count; i++) {
		int32_t curveID = 0;
		int32_t segment = 0;
		if (!stream.ReadInt(curveID) || !stream.ReadInt(segment))
			return false;
		// Only the curve number is shifted; the segment counts within its own curve and stays as
		// read.
		AddEdge(ShiftIndex(curveID, curveOffset), segment);
	}
	if (!fMyStyle.Read(stream))
		return false;
	fFillStyle = nullptr;
	fLineStyle = nullptr;
	return stream.ReadQuoted(fFillStyleName) && stream.ReadQuoted(fLineStyleName);
}

void
M_Shape::Write(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteQuoted(fName.CStr());
	// The order of the flags must match the order in which Read takes them.
	for (bool flag : {fSelected, fHasFill, fHasOutline, fFillAllowed}) {
		stream.WriteSpace();
		stream.WriteBool(flag);
	}
	stream.WriteNewline();
	stream.Indent();
	stream.WriteIndent();
	stream.WriteInt(fEdgeCount);
	stream.WriteNewline();
	for (int i = 0; i < fEdgeCount; i++) {
		stream.WriteIndent();
		stream.WriteTab();
		stream.WriteInt(fEdges[i].fCurve);
		stream.WriteSpace();
		stream.WriteInt(fEdges[i].fSegment);
		stream.WriteNewline();
	}
	fMyStyle.Write(stream);
	stream.WriteIndent();
	// A linked style's present name is written, so renaming the style does not break the link in
	// the file.
	stream.WriteQuoted(fFillStyle != nullptr ? fFillStyle->fName.CStr() : fFillStyleName.CStr());
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteQuoted(fLineStyle != nullptr ? fLineStyle->fName.CStr() : fLineStyleName.CStr());
	stream.WriteNewline();
	stream.Unindent();
	stream.WriteNewline();
}
