#include "lib_vanu/m_curve.h"

#include <new>

#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_seams.h"

static constexpr int kInitialSlots = 16;
// A position record is at least "0 1", a line end and a channel block.
static constexpr int kMinPositionBytes = 20;

static int
Wrap(int i, int n)
{
	i %= n;
	return i < 0 ? i + n : i;
}

M_Curve::M_Curve()
{
	ReplaceSlots(kInitialSlots);
}

M_Curve::~M_Curve()
{
	ScriptObjectDestroyed(this);
	ReplaceSlots(0);
}

// Slots get their curvature channel when a position first uses them: a curve
// is read with room for twice its positions, and most of that room, like the
// 16 slots of a new curve, is never used.
bool
M_Curve::ReplaceSlots(int capacity)
{
	AnimVal** channels = nullptr;
	int32_t* ids = nullptr;
	uint8_t* on = nullptr;
	if (capacity > 0) {
		channels = new (std::nothrow) AnimVal*[capacity]();
		ids = new (std::nothrow) int32_t[capacity];
		on = new (std::nothrow) uint8_t[capacity];
		if (channels == nullptr || ids == nullptr || on == nullptr) {
			delete[] channels;
			delete[] ids;
			delete[] on;
			return false;
		}
		for (int i = 0; i < capacity; i++) {
			ids[i] = -1;
			on[i] = 1;
		}
	}
	for (int i = 0; i < fCapacity; i++)
		delete fCurvature[i];
	delete[] fCurvature;
	delete[] fPointIDs;
	delete[] fSegmentOn;
	fCurvature = channels;
	fPointIDs = ids;
	fSegmentOn = on;
	fCapacity = capacity;
	fCount = 0;
	return true;
}

void
M_Curve::Grow(int n)
{
	if (n <= 0)
		return;
	int capacity = fCapacity + n;
	AnimVal** channels = new (std::nothrow) AnimVal*[capacity]();
	int32_t* ids = new (std::nothrow) int32_t[capacity];
	uint8_t* on = new (std::nothrow) uint8_t[capacity];
	if (channels == nullptr || ids == nullptr || on == nullptr) {
		delete[] channels;
		delete[] ids;
		delete[] on;
		return;
	}
	for (int i = 0; i < capacity; i++) {
		bool kept = i < fCapacity;
		channels[i] = kept ? fCurvature[i] : nullptr;
		ids[i] = kept ? fPointIDs[i] : -1;
		on[i] = kept ? fSegmentOn[i] : 1;
	}
	delete[] fCurvature;
	delete[] fPointIDs;
	delete[] fSegmentOn;
	fCurvature = channels;
	fPointIDs = ids;
	fSegmentOn = on;
	fCapacity = capacity;
}

// The channel of the first spare slot, made when the slot has none yet.
AnimVal*
M_Curve::SpareChannel()
{
	if (fCount >= fCapacity)
		return nullptr;
	if (fCurvature[fCount] == nullptr)
		fCurvature[fCount] = new (std::nothrow) AnimVal;
	return fCurvature[fCount];
}

M_Point*
M_Curve::GetPoint(int i) const
{
	if (fCount <= 0) {
		ReportScriptError("M_Curve:Point - out of range");
		return nullptr;
	}
	return fMesh != nullptr ? fMesh->GetPoint(fPointIDs[Wrap(i, fCount)]) : nullptr;
}

bool
M_Curve::IsPointOnSegment(int pointID, int seg) const
{
	if (fCount <= 0)
		return false;
	return fPointIDs[Wrap(seg, fCount)] == pointID || fPointIDs[Wrap(seg + 1, fCount)] == pointID;
}

bool
M_Curve::IsSegmentSelected(int seg) const
{
	if (fCount <= 0 || fMesh == nullptr)
		return false;
	M_Point* a = fMesh->PointAt(fPointIDs[Wrap(seg, fCount)]);
	M_Point* b = fMesh->PointAt(fPointIDs[Wrap(seg + 1, fCount)]);
	return a != nullptr && b != nullptr && a->fSelected && b->fSelected;
}

bool
M_Curve::IsSegmentDangling(int seg) const
{
	if (fCount <= 0 || fMesh == nullptr)
		return false;
	M_Point* a = fMesh->PointAt(fPointIDs[Wrap(seg, fCount)]);
	M_Point* b = fMesh->PointAt(fPointIDs[Wrap(seg + 1, fCount)]);
	return (a != nullptr && a->fDangling) || (b != nullptr && b->fDangling);
}

bool
M_Curve::IsSegmentOn(int seg) const
{
	if (seg < 0 || seg >= fCount) {
		ReportScriptError("M_Curve:IsSegmentOn - out of range");
		return false;
	}
	return fSegmentOn[seg] != 0;
}

void
M_Curve::SetSegmentOn(int seg, bool on)
{
	if (seg < 0 || seg >= fCount) {
		ReportScriptError("M_Curve:SetSegmentOn - out of range");
		return;
	}
	fSegmentOn[seg] = on ? 1 : 0;
}

float
M_Curve::GetCurvature(int i, int frame) const
{
	if (i < 0 || i >= fCount) {
		ReportScriptError("M_Curve:GetCurvature - out of range");
		return SMOOTH;
	}
	return fCurvature[i]->GetValue(frame);
}

void
M_Curve::SetCurvature(int i, float value, int frame)
{
	if (i < 0 || i >= fCount) {
		ReportScriptError("M_Curve:SetCurvature - out of range");
		return;
	}
	fCurvature[i]->SetValue(frame, value);
}

AnimVal*
M_Curve::GetCurvatureChannel(int i) const
{
	return i >= 0 && i < fCount ? fCurvature[i] : nullptr;
}

QE_Vector2
M_Curve::PosAt(int i) const
{
	M_Point* point = fMesh != nullptr ? fMesh->PointAt(fPointIDs[Wrap(i, fCount)]) : nullptr;
	return point != nullptr ? point->fPos : QE_Vector2();
}

void
M_Curve::GetControlPoints(int seg, QE_Vector2* p0, QE_Vector2* p1, QE_Vector2* p2,
	QE_Vector2* p3) const
{
	int n = fCount;
	if (n <= 0) {
		*p0 = *p1 = *p2 = *p3 = QE_Vector2();
		return;
	}
	int i = Wrap(seg, n);
	int prev = Wrap(i - 1, n);
	int next = Wrap(i + 1, n);
	int next2 = Wrap(i + 2, n);
	QE_Vector2 a = PosAt(i);
	QE_Vector2 b = PosAt(next);
	float length = (b - a).Mag();
	QE_Vector2 d0;
	QE_Vector2 d1;
	if (n == 2) {
		d0 = (b - a).Norm();
		d1 = (a - b).Norm();
	} else {
		d0 = i > 0 || fClosed ? (PosAt(next) - PosAt(prev)).Norm() : (b - a).Norm();
		d1 = next < n - 1 || fClosed ? (PosAt(i) - PosAt(next2)).Norm() : (a - b).Norm();
	}
	*p0 = a;
	*p1 = a + d0 * (length * fCurvature[i]->value);
	*p2 = b + d1 * (length * fCurvature[next]->value);
	*p3 = b;
}

QE_Vector2
M_Curve::PointOnSegment(int seg, float t) const
{
	QE_Vector2 p0, p1, p2, p3;
	GetControlPoints(seg, &p0, &p1, &p2, &p3);
	float u = 1.0f - t;
	float c0 = u * u * u;
	float c1 = 3.0f * t * u * u;
	float c2 = 3.0f * t * t * u;
	float c3 = t * t * t;
	return QE_Vector2(c0 * p0.x + c1 * p1.x + c2 * p2.x + c3 * p3.x,
		c0 * p0.y + c1 * p1.y + c2 * p2.y + c3 * p3.y);
}

void
M_Curve::GetSegmentWidths(int seg, float* w0, float* w1) const
{
	*w0 = -1.0f;
	*w1 = -1.0f;
	if (fCount <= 0 || fMesh == nullptr)
		return;
	M_Point* a = fMesh->PointAt(fPointIDs[Wrap(seg, fCount)]);
	M_Point* b = fMesh->PointAt(fPointIDs[Wrap(seg + 1, fCount)]);
	if (a != nullptr)
		*w0 = a->fWidth.value;
	if (b != nullptr)
		*w1 = b->fWidth.value;
}

int
M_Curve::AddPoint(M_Point* point, int pos, int frame)
{
	int pointID = fMesh != nullptr && point != nullptr ? fMesh->PointID(point) : -1;
	if (pointID < 0 || pos < 0 || pos > fCount) {
		ReportScriptError("M_Curve:AddPoint - out of range");
		return fCount;
	}
	InsertPoint(pointID, pos, frame);
	return fCount;
}

bool
M_Curve::InsertPoint(int pointID, int pos, int frame)
{
	M_Point* point = fMesh != nullptr ? fMesh->PointAt(pointID) : nullptr;
	if (point == nullptr || pos < 0 || pos > fCount)
		return false;
	if (fCount >= fCapacity)
		Grow(fCapacity > 0 ? fCapacity : 2);	// a curve read empty has no slots to double
	AnimVal* spare = SpareChannel();
	if (spare == nullptr)
		return false;

	int curveID = fMesh->CurveID(this);
	for (int k = pos; k < fCount; k++) {
		M_Point* moved = fMesh->PointAt(fPointIDs[k]);
		if (moved == nullptr)
			continue;
		for (int m = 0; m < moved->GetNumCurves(); m++) {
			if (moved->CurveIDAt(m) == curveID && moved->CurveIndexAt(m) == k)
				moved->SetMembership(m, curveID, k + 1);
		}
	}
	for (int k = fCount; k > pos; k--) {
		fPointIDs[k] = fPointIDs[k - 1];
		fSegmentOn[k] = fSegmentOn[k - 1];
		fCurvature[k] = fCurvature[k - 1];
	}
	spare->Clear();
	fCurvature[pos] = spare;
	fPointIDs[pos] = pointID;
	fSegmentOn[pos] = 1;
	spare->SetWhen(frame);
	spare->SetValue(frame, SMOOTH);
	if (frame > 0)
		spare->DeleteKey(0);
	if (curveID >= 0)
		point->AddMembership(curveID, pos);
	fCount++;
	return true;
}

int
M_Curve::DeletePoint(int pos)
{
	if (pos < 0 || pos >= fCount) {
		ReportScriptError("M_Curve:DeletePoint - out of range");
		return fCount;
	}
	AnimVal* removed = fCurvature[pos];
	for (int k = pos + 1; k < fCount; k++) {
		fPointIDs[k - 1] = fPointIDs[k];
		fSegmentOn[k - 1] = fSegmentOn[k];
		fCurvature[k - 1] = fCurvature[k];
	}
	fCount--;
	removed->Clear();
	fCurvature[fCount] = removed;
	fPointIDs[fCount] = -1;
	fSegmentOn[fCount] = 1;
	if (fCount < 3)
		fClosed = false;
	return fCount;
}

void
M_Curve::Rotate(int start)
{
	int n = fCount;
	if (n <= 1)
		return;
	start = Wrap(start, n);
	if (start == 0)
		return;
	int32_t* ids = new (std::nothrow) int32_t[n];
	uint8_t* on = new (std::nothrow) uint8_t[n];
	AnimVal** channels = new (std::nothrow) AnimVal*[n];
	if (ids != nullptr && on != nullptr && channels != nullptr) {
		for (int j = 0; j < n; j++) {
			int from = (start + j) % n;
			ids[j] = fPointIDs[from];
			on[j] = fSegmentOn[from];
			channels[j] = fCurvature[from];
		}
		for (int j = 0; j < n; j++) {
			fPointIDs[j] = ids[j];
			fSegmentOn[j] = on[j];
			fCurvature[j] = channels[j];
		}
	}
	delete[] ids;
	delete[] on;
	delete[] channels;
}

bool
M_Curve::Read(QE_Stream& stream, int pointOffset)
{
	int32_t count = 0;
	bool closed = false;
	if (!ReadItemCount(stream, kMinPositionBytes, &count) || !stream.ReadBool(closed))
		return false;
	// Twice the count, and never no slots, so that inserting always has room.
	if (!ReplaceSlots(count > 0 ? 2 * count : 2))
		return false;
	fClosed = closed;
	for (int i = 0; i < count; i++) {
		int32_t pointID = 0;
		// Written as 1 or 0 here, as true or false by the old-file converter
		// and other writers; the flag reader takes all four.
		bool on = true;
		if (!stream.ReadInt(pointID) || !stream.ReadBool(on))
			return false;
		AnimVal* channel = SpareChannel();
		if (channel == nullptr)
			return false;
		fPointIDs[i] = ShiftIndex(pointID, pointOffset);
		fSegmentOn[i] = on ? 1 : 0;
		fCount = i + 1;
		if (!channel->Read(stream))
			return false;
	}
	return true;
}

void
M_Curve::Write(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteInt(fCount);
	stream.WriteSpace();
	stream.WriteBool(fClosed);
	stream.WriteNewline();
	stream.Indent();
	for (int i = 0; i < fCount; i++) {
		stream.WriteIndent();
		stream.WriteInt(fPointIDs[i]);
		stream.WriteSpace();
		stream.WriteInt(fSegmentOn[i]);
		stream.WriteNewline();
		fCurvature[i]->Write(stream, true);
	}
	stream.Unindent();
}
