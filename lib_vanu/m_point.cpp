/*
 * Keeps a point's animated position and width together with its memberships, the (curve ID, index)
 * pairs naming each place where the point sits on a curve of its mesh. The curves hold the reverse
 * links as point IDs, so code that moves or removes curve positions must update both sides; the
 * methods here change only the point's side. Curve lookups go through fMesh and yield nothing
 * while it is null. Membership storage changes size in ResizeCurves alone, which adding, deleting,
 * loading and destruction all use.
 */
#include "lib_vanu/m_point.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>

#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_seams.h"

static constexpr int kMinMembershipBytes = 4;	// "0 1 "

M_Point::M_Point(int frame)
{
	fAnimPos.SetWhen(frame);
	fAnimPos.SetValue(frame, QE_Vector2(0.0f, 0.0f));
	fWidth.SetWhen(frame);
	fWidth.SetValue(frame, -1.0f);
	fTempPos = fPos;
}

M_Point::~M_Point()
{
	// The members scripts reach as handles of their own go with the point.
	for (const void* member : {static_cast<const void*>(this), static_cast<const void*>(&fPos),
			static_cast<const void*>(&fTempPos)})
		ScriptObjectDestroyed(member);
	// Resizing to zero frees a heap array if there is one and falls back to the inline slot.
	ResizeCurves(0);
}

M_Curve*
M_Point::GetCurve(int i, int* index) const
{
	if (fCurveCount <= 0) {
		ReportScriptError("M_Point:Curve - out of range");
		return nullptr;
	}
	// Any index wraps into range, negative ones too: with 3 memberships, 4 gives 1 and -1 gives 2.
	i %= fCurveCount;
	if (i < 0)
		i += fCurveCount;
	if (index != nullptr)
		*index = fMemberships[i].fIndex;
	return fMesh != nullptr ? fMesh->GetCurve(fMemberships[i].fCurveID) : nullptr;
}

void
M_Point::SetPos(const QE_Vector2& pos, int frame)
{
	fAnimPos.SetValue(frame, pos);
	// fPos mirrors the channel at its current frame, so a key set at another frame must leave it
	// alone.
	if (frame == fAnimPos.GetWhen())
		fPos = pos;
}

void
M_Point::SetCurvature(float value, int frame)
{
	for (int i = 0; i < fCurveCount; i++) {
		M_Curve* curve = fMesh != nullptr ? fMesh->GetCurve(fMemberships[i].fCurveID) : nullptr;
		if (curve != nullptr)
			curve->SetCurvature(fMemberships[i].fIndex, value, frame);
	}
}

bool
M_Point::IsEndpoint() const
{
	// A point with two memberships is a junction even when both are on the same curve, so it
	// doesn't count as an end.
	if (fCurveCount != 1 || fMesh == nullptr)
		return false;
	M_Curve* curve = fMesh->GetCurve(fMemberships[0].fCurveID);
	if (curve == nullptr || curve->fClosed)
		return false;
	int index = fMemberships[0].fIndex;
	return index == 0 || index == curve->GetNumPoints() - 1;
}

// Segment s joins positions s and s + 1, so the last point of a 4-point curve, index 3, gives
// segment 2. Both results stay -1 when the point is no endpoint.
void
M_Point::GetEndpointEdge(int* curveID, int* segmentID) const
{
	*curveID = -1;
	*segmentID = -1;
	if (!IsEndpoint())
		return;
	*curveID = fMemberships[0].fCurveID;
	*segmentID = fMemberships[0].fIndex == 0 ? 0 : fMemberships[0].fIndex - 1;
}

void
M_Point::AddCurve(M_Curve* curve, int index)
{
	int curveID = fMesh != nullptr ? fMesh->CurveID(curve) : -1;
	if (curveID < 0) {
		ReportScriptError("M_Point:AddCurve - out of range");
		return;
	}
	AddMembership(curveID, index);
}

void
M_Point::DeleteCurve(int i)
{
	if (i < 0 || i >= fCurveCount) {
		ReportScriptError("M_Point:DeleteCurve - out of range");
		return;
	}
	// Later memberships move down one place in order, so a loop that deletes several must run from
	// the last to the first or look at the same index again.
	for (int k = i + 1; k < fCurveCount; k++)
		fMemberships[k - 1] = fMemberships[k];
	ResizeCurves(fCurveCount - 1);
}

void
M_Point::GrowCurves(int n)
{
	if (n > 0)
		ResizeCurves(fCurveCount + n);
}

void
M_Point::SetMembership(int i, int curveID, int index)
{
	fMemberships[i].fCurveID = curveID;
	fMemberships[i].fIndex = index;
}

bool
M_Point::AddMembership(int curveID, int index)
{
	if (!ResizeCurves(fCurveCount + 1))
		return false;
	SetMembership(fCurveCount - 1, curveID, index);
	return true;
}

// Both values must match, since a point can lie on one curve at several positions.
int
M_Point::FindMembership(int curveID, int index) const
{
	for (int i = 0; i < fCurveCount; i++) {
		if (fMemberships[i].fCurveID == curveID && fMemberships[i].fIndex == index)
			return i;
	}
	return -1;
}

// Up to one membership lives in the inline slot, more in a heap array of exactly count entries. A
// failed allocation returns before anything has changed.
bool
M_Point::ResizeCurves(int count)
{
	if (count < 0)
		count = 0;
	if (count == fCurveCount)
		return true;
	int kept = count < fCurveCount ? count : fCurveCount;
	Membership* memberships = &fInlineMembership;
	if (count > 1) {
		memberships = new (std::nothrow) Membership[size_t(count)];
		if (memberships == nullptr)
			return false;
		for (int i = 0; i < kept; i++)
			memberships[i] = fMemberships[i];
	} else if (count == 1) {
		// Going from 2 to 1, the survivor is copied inline before the heap array holding it is
		// freed.
		fInlineMembership = fMemberships[0];
	} else {
		fInlineMembership = Membership();
	}
	if (fMemberships != &fInlineMembership)
		delete[] fMemberships;
	fMemberships = memberships;
	for (int i = kept; i < count; i++)
		fMemberships[i] = Membership();
	fCurveCount = count;
	return true;
}

bool
M_Point::Read(QE_Stream& stream, int curveOffset)
{
	if (!fAnimPos.Read(stream))
		return false;
	fPos = fAnimPos.GetValue(0);
	if (stream.Version() >= 13) {
		if (!fWidth.Read(stream))
			return false;
	} else {
		// Older files keep one width for the whole animation.
		float width = 0.0f;
		if (!stream.ReadFloat(width))
			return false;
		fWidth.SetValue(0, width);
	}
	int32_t count = 0;
	if (!stream.ReadInt(fParent) || !stream.ReadBool(fSelected)
		|| !ReadItemCount(stream, kMinMembershipBytes, &count))
		return false;
	if (!ResizeCurves(count))
		return false;
	for (int i = 0; i < count; i++) {
		int32_t curveID = 0;
		int32_t index = 0;
		if (!stream.ReadInt(curveID) || !stream.ReadInt(index))
			return false;
		// Only the curve ID is shifted by the offset; the index counts within its curve.
		SetMembership(i, ShiftIndex(curveID, curveOffset), index);
	}
	return true;
}

// The order of fields must match Read, and the width goes out as a full channel, the form Read
// expects from version 13 on.
void
M_Point::Write(QE_Stream& stream)
{
	fAnimPos.Write(stream, true);
	fWidth.Write(stream, true);
	stream.WriteIndent();
	stream.WriteInt(fParent);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteBool(fSelected);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteInt(fCurveCount);
	stream.WriteNewline();
	stream.WriteIndent();
	stream.WriteTab();
	for (int i = 0; i < fCurveCount; i++) {
		stream.WriteInt(fMemberships[i].fCurveID);
		stream.WriteSpace();
		stream.WriteInt(fMemberships[i].fIndex);
		stream.WriteSpace();
	}
	stream.WriteNewline();
}
