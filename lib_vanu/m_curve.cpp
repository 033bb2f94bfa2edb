#include "lib_vanu/m_curve.h"

#include <cstddef>
#include <new>
#include <vector>

#include "core/qe_blockpool.h"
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
	: M_Curve(nullptr)
{
}

M_Curve::M_Curve(QE_BlockPool* channels)
	: fChannels(channels)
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
	Slot* slots = nullptr;
	if (capacity > 0) {
		slots = new (std::nothrow) Slot[size_t(capacity)];
		if (slots == nullptr)
			return false;
	}
	for (int i = 0; i < fCapacity; i++)
		DeleteChannel(fSlots[i].fCurvature);
	delete[] fSlots;
	fSlots = slots;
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
	Slot* slots = new (std::nothrow) Slot[size_t(capacity)];
	if (slots == nullptr)
		return;
	for (int i = 0; i < fCapacity; i++)
		slots[i] = fSlots[i];	// the channels change hands
	delete[] fSlots;
	fSlots = slots;
	fCapacity = capacity;
}

// The channel of the first spare slot, made when the slot has none yet.
AnimVal*
M_Curve::SpareChannel()
{
	if (fCount >= fCapacity)
		return nullptr;
	if (fSlots[fCount].fCurvature == nullptr) {
		fSlots[fCount].fCurvature = fChannels != nullptr ? fChannels->New<AnimVal>()
			: new (std::nothrow) AnimVal;
	}
	return fSlots[fCount].fCurvature;
}

void
M_Curve::DeleteChannel(AnimVal* channel)
{
	if (fChannels != nullptr)
		fChannels->Delete(channel);
	else
		delete channel;
}

M_Point*
M_Curve::GetPoint(int i) const
{
	if (fCount <= 0) {
		ReportScriptError("M_Curve:Point - out of range");
		return nullptr;
	}
	return fMesh != nullptr ? fMesh->GetPoint(fSlots[Wrap(i, fCount)].fPointID) : nullptr;
}

bool
M_Curve::IsPointOnSegment(int pointID, int seg) const
{
	if (fCount <= 0)
		return false;
	return fSlots[Wrap(seg, fCount)].fPointID == pointID
		|| fSlots[Wrap(seg + 1, fCount)].fPointID == pointID;
}

bool
M_Curve::IsSegmentSelected(int seg) const
{
	if (fCount <= 0 || fMesh == nullptr)
		return false;
	M_Point* a = fMesh->PointAt(fSlots[Wrap(seg, fCount)].fPointID);
	M_Point* b = fMesh->PointAt(fSlots[Wrap(seg + 1, fCount)].fPointID);
	return a != nullptr && b != nullptr && a->fSelected && b->fSelected;
}

bool
M_Curve::IsSegmentDangling(int seg) const
{
	if (fCount <= 0 || fMesh == nullptr)
		return false;
	M_Point* a = fMesh->PointAt(fSlots[Wrap(seg, fCount)].fPointID);
	M_Point* b = fMesh->PointAt(fSlots[Wrap(seg + 1, fCount)].fPointID);
	return (a != nullptr && a->fDangling) || (b != nullptr && b->fDangling);
}

bool
M_Curve::IsSegmentOn(int seg) const
{
	if (seg < 0 || seg >= fCount) {
		ReportScriptError("M_Curve:IsSegmentOn - out of range");
		return false;
	}
	return fSlots[seg].fSegmentOn != 0;
}

void
M_Curve::SetSegmentOn(int seg, bool on)
{
	if (seg < 0 || seg >= fCount) {
		ReportScriptError("M_Curve:SetSegmentOn - out of range");
		return;
	}
	fSlots[seg].fSegmentOn = on ? 1 : 0;
}

float
M_Curve::GetCurvature(int i, int frame) const
{
	if (i < 0 || i >= fCount) {
		ReportScriptError("M_Curve:GetCurvature - out of range");
		return SMOOTH;
	}
	return fSlots[i].fCurvature->GetValue(frame);
}

void
M_Curve::SetCurvature(int i, float value, int frame)
{
	if (i < 0 || i >= fCount) {
		ReportScriptError("M_Curve:SetCurvature - out of range");
		return;
	}
	fSlots[i].fCurvature->SetValue(frame, value);
}

AnimVal*
M_Curve::GetCurvatureChannel(int i) const
{
	return i >= 0 && i < fCount ? fSlots[i].fCurvature : nullptr;
}

QE_Vector2
M_Curve::PosAt(int i) const
{
	M_Point* point = fMesh != nullptr ? fMesh->PointAt(fSlots[Wrap(i, fCount)].fPointID) : nullptr;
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
	*p1 = a + d0 * (length * fSlots[i].fCurvature->value);
	*p2 = b + d1 * (length * fSlots[next].fCurvature->value);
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
	M_Point* a = fMesh->PointAt(fSlots[Wrap(seg, fCount)].fPointID);
	M_Point* b = fMesh->PointAt(fSlots[Wrap(seg + 1, fCount)].fPointID);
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
	Slot* slot = NewSlot(frame);
	if (slot == nullptr)
		return false;

	int curveID = fMesh->CurveID(this);
	// From the end down: a point that sits twice in the curve must not have
	// its moved membership taken for the next one.
	for (int k = fCount - 1; k >= pos; k--) {
		M_Point* moved = fMesh->PointAt(fSlots[k].fPointID);
		if (moved == nullptr)
			continue;
		for (int m = 0; m < moved->GetNumCurves(); m++) {
			if (moved->CurveIDAt(m) == curveID && moved->CurveIndexAt(m) == k)
				moved->SetMembership(m, curveID, k + 1);
		}
	}
	Slot added = *slot;
	for (int k = fCount; k > pos; k--)
		fSlots[k] = fSlots[k - 1];
	fSlots[pos] = added;
	fSlots[pos].fPointID = pointID;
	if (curveID >= 0)
		point->AddMembership(curveID, pos);
	fCount++;
	return true;
}

M_Curve::Slot*
M_Curve::NewSlot(int frame)
{
	if (fCount >= fCapacity)
		Grow(fCapacity > 0 ? fCapacity : 2);	// a curve read empty has no slots to double
	AnimVal* spare = SpareChannel();
	if (spare == nullptr)
		return nullptr;
	spare->Clear();
	spare->SetWhen(frame);
	spare->SetValue(frame, SMOOTH);
	if (frame > 0)
		spare->DeleteKey(0);
	Slot* slot = &fSlots[fCount];
	slot->fPointID = -1;
	slot->fSegmentOn = 1;
	return slot;
}

bool
M_Curve::AppendCopy(int pointID, bool segmentOn, float curvature, int frame)
{
	Slot* slot = NewSlot(frame);
	if (slot == nullptr)
		return false;
	slot->fPointID = pointID;
	slot->fSegmentOn = segmentOn ? 1 : 0;
	slot->fCurvature->SetValue(frame, curvature);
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
	AnimVal* removed = fSlots[pos].fCurvature;
	for (int k = pos + 1; k < fCount; k++)
		fSlots[k - 1] = fSlots[k];
	fCount--;
	removed->Clear();
	fSlots[fCount].fCurvature = removed;
	fSlots[fCount].fPointID = -1;
	fSlots[fCount].fSegmentOn = 1;
	if (fCount < 3)
		fClosed = false;
	return fCount;
}

int
M_Curve::DeletePositions(const uint8_t* doomed)
{
	std::vector<AnimVal*> removed;
	int kept = 0;
	for (int k = 0; k < fCount; k++) {
		if (doomed[k] != 0)
			removed.push_back(fSlots[k].fCurvature);
		else
			fSlots[kept++] = fSlots[k];
	}
	fCount = kept;
	ParkChannels(removed.data(), int(removed.size()));
	if (!removed.empty() && fCount < 3)
		fClosed = false;
	return fCount;
}

void
M_Curve::KeepPositions(const int32_t* order, int count)
{
	std::vector<Slot> kept;
	kept.reserve(size_t(count));
	std::vector<uint8_t> taken(size_t(fCount), 0);
	for (int j = 0; j < count; j++) {
		kept.push_back(fSlots[order[j]]);
		taken[size_t(order[j])] = 1;
	}
	std::vector<AnimVal*> removed;
	for (int k = 0; k < fCount; k++) {
		if (taken[size_t(k)] == 0)
			removed.push_back(fSlots[k].fCurvature);
	}
	for (int j = 0; j < count; j++)
		fSlots[j] = kept[size_t(j)];
	fCount = count;
	ParkChannels(removed.data(), int(removed.size()));
}

// The freed slots take the cleared channels of the deleted positions, as
// DeletePoint parks each in the slot after the last.
void
M_Curve::ParkChannels(AnimVal* const* channels, int count)
{
	for (int r = 0; r < count; r++) {
		Slot& slot = fSlots[fCount + r];
		channels[r]->Clear();
		slot.fCurvature = channels[r];
		slot.fPointID = -1;
		slot.fSegmentOn = 1;
	}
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
	Slot* turned = new (std::nothrow) Slot[size_t(n)];
	if (turned == nullptr)
		return;
	for (int j = 0; j < n; j++)
		turned[j] = fSlots[(start + j) % n];
	for (int j = 0; j < n; j++)
		fSlots[j] = turned[j];
	delete[] turned;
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
		fSlots[i].fPointID = ShiftIndex(pointID, pointOffset);
		fSlots[i].fSegmentOn = on ? 1 : 0;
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
		stream.WriteInt(fSlots[i].fPointID);
		stream.WriteSpace();
		stream.WriteInt(fSlots[i].fSegmentOn);
		stream.WriteNewline();
		fSlots[i].fCurvature->Write(stream, true);
	}
	stream.Unindent();
}
