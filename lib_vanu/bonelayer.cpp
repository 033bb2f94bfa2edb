#include "lib_vanu/bonelayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/qe_matrix.h"
#include "core/qe_stream.h"
#include "core/qe_vector3.h"
#include "lib_vanu/channelicons.h"
#include "lib_vanu/keptstate.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_reader.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"

static const char* const kSourceFile = "bonelayer";
static const float kTwoPi = 6.2831855f;
static const int kIKIterations = 8;

// Steps of the own-keyword reader that the read-error message names.
enum {
	kStepSkeleton = 1
};

namespace {

// Which channel of a bone a row answers.
enum BoneChannel {
	kAngle,
	kPosition,
	kScale,
	kLock,		// three sub-channels per bone: lock, parent target, global angle
	kDynamics
};

struct OwnRow {
	int fID;
	const char* fName;
	BoneChannel fChannel;
	bool fSelectedOnly;
	bool fAngle;
	bool fGroupFlag;
	bool fGapAfter;
};

const OwnRow kOwnRowTable[BoneLayer::kOwnRows] = {
	{10030, "Bone Angle", kAngle, false, true, false, false},
	{10031, "Selected Bone Angle", kAngle, true, true, false, false},
	{10032, "Bone Translation", kPosition, false, false, false, false},
	{10033, "Selected Bone Translation", kPosition, true, false, false, false},
	{10034, "Bone Scale", kScale, false, false, false, false},
	{10035, "Selected Bone Scale", kScale, true, false, false, false},
	{10036, "Bone Lock", kLock, false, false, false, false},
	{10037, "Selected Bone Lock", kLock, true, false, true, false},
	{10038, "Bone Dynamics", kDynamics, false, false, false, false},
	{10039, "Selected Bone Dynamics", kDynamics, true, false, true, true},
};

}	// namespace

static QE_Vector2
BaseOf(const M_Bone* bone)
{
	QE_Vector2 base(0.0f, 0.0f);
	bone->fMovedMatrix.Transform(base);
	return base;
}

static QE_Vector2
TipOf(const M_Bone* bone)
{
	QE_Vector2 tip(bone->fLength, 0.0f);
	bone->fMovedMatrix.Transform(tip);
	return tip;
}

static float
DirectionOf(const QE_Vector2& v)
{
	return std::atan2(v.y, v.x);
}

// Brings an angle into 0..2 pi by whole turns. fmod instead of a loop of
// subtractions, so that a huge value from a damaged file cannot hang the frame.
static float
WrapTurns(float angle)
{
	if (angle > kTwoPi || angle < 0.0f)
		angle = std::fmod(angle, kTwoPi);
	if (angle < 0.0f)
		angle += kTwoPi;
	return angle;
}

BoneLayer::BoneLayer()
{
	ShowConstructionCurves(true);
}

bool
BoneLayer::IsOwnKeyword(const char* keyword) const
{
	return std::strcmp(keyword, "skeleton") == 0 || IsGroupKeyword(keyword);
}

bool
BoneLayer::ReadOwnValue(QE_Stream& stream, const char* keyword)
{
	if (std::strcmp(keyword, "skeleton") == 0)
		return ReadSkeleton(stream, kSourceFile);
	return ReadGroupValue(stream, keyword, kSourceFile);
}

bool
BoneLayer::ReadSkeleton(QE_Stream& stream, const char* sourceFile)
{
	return fSkeleton.Read(stream) || FailReadStep(stream, sourceFile, kStepSkeleton);
}

bool
BoneLayer::Read(QE_Stream& stream)
{
	fSkeleton.Empty();
	return GroupLayer::Read(stream);
}

void
BoneLayer::WriteSkeleton(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("skeleton");
	stream.WriteNewline();
	fSkeleton.Write(stream);
}

void
BoneLayer::WriteOwnValues(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteString("### bone layer values");
	stream.WriteNewline();
	WriteGroupFlags(stream);
	WriteSkeleton(stream);
	WriteSubLayers(stream);
}

// The channel rows.

int
BoneLayer::CountSelectedBones() const
{
	int count = 0;
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		if (fSkeleton.GetBone(i)->fSelected)
			count++;
	}
	return count;
}

M_Bone*
BoneLayer::SelectedBone(int k) const
{
	if (k < 0)
		return nullptr;
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		if (bone->fSelected && k-- == 0)
			return bone;
	}
	return nullptr;
}

void
BoneLayer::GetChannelInfo(int row, ChannelInfo& info)
{
	if (row >= kOwnRows) {
		GroupLayer::GetChannelInfo(row - kOwnRows, info);
		return;
	}
	if (row < 0)
		return;
	const OwnRow& r = kOwnRowTable[row];
	int bones = r.fSelectedOnly ? CountSelectedBones() : fSkeleton.GetNumBones();
	info.fID = r.fID;
	info.fIcon = ChannelIcon(r.fID);
	info.fName = AppString(r.fID, r.fName);
	info.fSubChannels = r.fChannel == kLock ? 3 * bones : bones;
	info.fSelectionBased = r.fSelectedOnly;
	info.fGroupFlag = r.fGroupFlag;
	info.fGapAfter = r.fGapAfter;
	info.fAngle = r.fAngle;
	// The selected-bone rows of the values that have a graph keep it.
	info.fGraphable = r.fSelectedOnly && r.fChannel != kLock && r.fChannel != kDynamics;
}

// The bone's channel of that kind; part picks one of the lock's three.
static AnimChannel*
BoneRowChannel(BoneChannel channel, M_Bone* bone, int part)
{
	switch (channel) {
		case kAngle: return &bone->fAnimAngle;
		case kPosition: return &bone->fAnimPos;
		case kScale: return &bone->fAnimScale;
		case kDynamics: return &bone->fBoneDynamics;
		case kLock:
			switch (part) {
				case 0: return &bone->fIKLock;
				case 1: return &bone->fIKParentTarget;
				default: return &bone->fIKGlobalAngle;
			}
	}
	return nullptr;
}

AnimChannel*
BoneLayer::Channel(int row, int subChannel, VanuDoc* doc)
{
	if (row >= kOwnRows)
		return GroupLayer::Channel(row - kOwnRows, subChannel, doc);
	if (row < 0 || subChannel < 0)
		return nullptr;
	const OwnRow& r = kOwnRowTable[row];
	int k = r.fChannel == kLock ? subChannel / 3 : subChannel;
	M_Bone* bone = r.fSelectedOnly ? SelectedBone(k) : fSkeleton.GetBone(k);
	if (bone == nullptr)
		return nullptr;
	return BoneRowChannel(r.fChannel, bone, r.fChannel == kLock ? subChannel % 3 : 0);
}

// The rows of the selected bones number their sub-channels through the
// bones, which Channel walks from the first bone each time.
void
BoneLayer::RowChannels(int row, int count, VanuDoc* doc, QE_PtrArray& channels)
{
	if (row < 0 || row >= kOwnRows || !kOwnRowTable[row].fSelectedOnly) {
		VanuLayer::RowChannels(row, count, doc, channels);
		return;
	}
	BoneChannel channel = kOwnRowTable[row].fChannel;
	int parts = channel == kLock ? 3 : 1;
	int end = channels.Count() + count;
	for (int i = 0; i < fSkeleton.GetNumBones() && channels.Count() < end; i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		for (int part = 0; bone->fSelected && part < parts && channels.Count() < end; part++)
			channels.Add(BoneRowChannel(channel, bone, part));
	}
	PadRow(channels, end);
}

// The frame update.

void
BoneLayer::SetCurFrame(int frame)
{
	int previous = fFrame;
	bool resume = fResumesKeptState && frame == previous;
	fResumesKeptState = false;
	int start = fDoc != nullptr ? fDoc->StartFrame() : 1;
	PoseBones(frame);
	if (frame > 0)
		ApplyLocks(frame);
	fSkeleton.UpdateBoneMatrix(-1);
	bool nextFrame = int64_t(frame) == int64_t(previous) + 1;
	if (resume)
		ResumeDynamics();
	else
		StepDynamics(frame, start, nextFrame || frame <= start);
	GroupLayer::SetCurFrame(frame);
}

void
BoneLayer::KeepState(KeptState& state)
{
	GroupLayer::KeepState(state);
	state.Put(fDynamicsApplied);
	state.Put(fSkeleton.GetNumBones());
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		const M_Bone* bone = fSkeleton.GetBone(i);
		// The switch as the last step saw it: a change from it restarts the dynamics.
		state.Put(bone->fBoneDynamics.GetWhen());
		state.Put(bone->fBoneDynamics.value);
		state.Put(bone->fDynBase);
		state.Put(bone->fDynTip);
		state.Put(bone->fDynAngle);
		state.Put(bone->fDynAcceleration);
		state.Put(bone->fDynVelocity);
	}
}

bool
BoneLayer::TakeStateBack(KeptState& state)
{
	int32_t count = 0;
	if (!GroupLayer::TakeStateBack(state) || !state.Take(fDynamicsApplied)
			|| !state.Take(count) || count != fSkeleton.GetNumBones())
		return false;
	for (int i = 0; i < count; i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		int when = 0;
		if (!state.Take(when))
			return false;
		bone->fBoneDynamics.SetWhen(when);
		if (!state.Take(bone->fBoneDynamics.value) || !state.Take(bone->fDynBase)
				|| !state.Take(bone->fDynTip) || !state.Take(bone->fDynAngle)
				|| !state.Take(bone->fDynAcceleration) || !state.Take(bone->fDynVelocity))
			return false;
	}
	fResumesKeptState = state.Resumes(*this);
	return true;
}

bool
BoneLayer::KeepsStateBetweenFrames() const
{
	if (GroupLayer::KeepsStateBetweenFrames())
		return true;
	bool lockKeys = VanuPreferences().fAutoLockKeys;
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		const M_Bone* bone = fSkeleton.GetBone(i);
		if (bone->fBoneDynamics.IsOnAtAnyKey()
				|| (lockKeys && bone->fParent >= 0 && bone->fIKLock.IsOnAtAnyKey()))
			return true;
	}
	return false;
}

// Channels to the frame, then the current pose from them with the angle held
// within its constraints around the rest angle.
void
BoneLayer::PoseBones(int frame)
{
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		bool wasDynamic = bone->fBoneDynamics.value;
		bone->fAnimPos.SetWhen(frame);
		bone->fAnimAngle.SetWhen(frame);
		bone->fAnimScale.SetWhen(frame);
		bone->fIKLock.SetWhen(frame);
		bone->fIKParentTarget.SetWhen(frame);
		bone->fIKGlobalAngle.SetWhen(frame);
		bone->fBoneDynamics.SetWhen(frame);
		if (bone->fBoneDynamics.value != wasDynamic) {
			bone->fDynAngle = bone->fAngle;	// still the angle of the last frame
			bone->fDynAcceleration = 0.0f;
			bone->fDynVelocity = 0.0f;
		}
		bone->fPos = bone->fAnimPos.value;
		bone->fAngle = bone->fAnimAngle.value;
		bone->fScale = bone->fAnimScale.value;
		if (bone->fConstraints) {
			float rest = bone->fAnimAngle.GetValue(0);
			if (bone->fAngle < rest + bone->fMinConstraint)
				bone->fAngle = rest + bone->fMinConstraint;
			else if (bone->fAngle > rest + bone->fMaxConstraint)
				bone->fAngle = rest + bone->fMaxConstraint;
		}
	}
}

// A locked bone keeps its base on the target its parent chain is solved to
// reach and its world angle at the locked one.
void
BoneLayer::ApplyLocks(int frame)
{
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		if (bone->fParent < 0 || !bone->fIKLock.value)
			continue;
		// The lock channels hold still between their keys; action references stay.
		for (AnimChannel* channel : {static_cast<AnimChannel*>(&bone->fIKParentTarget),
				static_cast<AnimChannel*>(&bone->fIKGlobalAngle)}) {
			for (int k = 0; k < channel->CountKeys(); k++) {
				if (channel->GetKeyInterpTypeByID(k) != INTERP_POSE)
					channel->SetKeyInterpByID(k, INTERP_STEP, -1.0f, -1.0f);
			}
		}
		if (bone->fIKLock.HasKey(frame) && !bone->fIKLock.GetValue(frame - 1))
			LockKeys(i, frame);
		fSkeleton.IKAngleSolver(bone->fParent, bone->fIKParentTarget.GetValue(frame),
			kIKIterations);
		fSkeleton.UpdateBoneMatrix(-1);

		float a = DirectionOf(TipOf(bone) - BaseOf(bone));
		float g = bone->fIKGlobalAngle.value;
		float turn = a - g;	// brought within one turn either way
		if (turn > kTwoPi)
			turn = std::fmod(turn, kTwoPi);
		else if (-turn > kTwoPi)
			turn = -std::fmod(-turn, kTwoPi);
		bone->fAngle = WrapTurns(bone->fAngle - turn);

		if (bone->fIKLock.HasKey(frame + 1) && !bone->fIKLock.GetValue(frame + 1))
			LockKeys(i, frame);
	}
}

// Keys the angles that hold the pose where a lock begins or ends: the bone's
// own, then its single-child ancestors up to the first that branches.
void
BoneLayer::LockKeys(int boneIndex, int frame)
{
	if (!VanuPreferences().fAutoLockKeys)
		return;
	M_Bone* bone = fSkeleton.GetBone(boneIndex);
	bone->fAnimAngle.SetValue(frame, bone->fAngle);
	int up = bone->fParent;
	// A parent index always lies within the skeleton; the count only guards
	// against a loop of parents in a damaged file.
	for (int steps = 0; steps < fSkeleton.GetNumBones(); steps++) {
		M_Bone* ancestor = fSkeleton.GetBone(up);
		if (ancestor == nullptr || fSkeleton.CountBoneChildren(up, false) > 1)
			break;
		ancestor->fAnimAngle.SetValue(frame, ancestor->fAngle);
		up = ancestor->fParent;
	}
}

// One step of the bone dynamics: the angle is driven by a spring toward the
// animated angle, by the torque of the base's movement and by damping. A call
// that does not integrate (a jump to a frame) still records where the bones
// lie, so that the next step does not mistake the jump for a movement.
void
BoneLayer::StepDynamics(int frame, int start, bool integrate)
{
	fDynamicsApplied = integrate;
	float dt = fDoc != nullptr && fDoc->Fps() > 0.0f ? 1.0f / fDoc->Fps() : 1.0f / 24.0f;
	QE_Matrix layer;
	bool haveLayer = false;
	bool anyDynamic = false;
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		if (!bone->fBoneDynamics.value)
			continue;
		anyDynamic = true;
		if (!haveLayer) {
			GetFullTransform(frame, layer, nullptr);
			haveLayer = true;
		}
		QE_Matrix m;
		m.Set(layer);
		m.Multiply(bone->fMovedMatrix);
		QE_Vector3 base(0.0f, 0.0f, 0.0f);
		QE_Vector3 tip(bone->fLength, 0.0f, 0.0f);
		QE_Vector3 ex(1.0f, 0.0f, 0.0f);
		QE_Vector3 ey(0.0f, 1.0f, 0.0f);
		m.Transform(base);
		m.Transform(tip);
		m.Transform(ex);
		m.Transform(ey);
		ex -= base;
		ey -= base;
		bool mirrored = ex.Cross(ey).z < 0.0f;

		QE_Vector2 cur(tip.x - base.x, tip.y - base.y);
		QE_Vector2 prev = cur;
		QE_Vector2 base2(base.x, base.y);
		if ((bone->fDynBase - base2).Mag() >= 1e-6f)
			prev = bone->fDynTip - base2;
		bone->fDynBase = base2;
		bone->fDynTip.Set(tip.x, tip.y);
		if (!integrate)
			continue;

		if (frame > start) {
			prev.Rotate(-DirectionOf(cur));
			float torque = DirectionOf(prev) * bone->fTorqueForce * 100.0f;
			if (mirrored)
				torque = -torque;
			bone->fDynAcceleration = (bone->fAngle - bone->fDynAngle) * bone->fSpringForce * 150.0f
				+ torque - bone->fDampingForce * 3.0f * bone->fDynVelocity;
			bone->fDynVelocity += dt * bone->fDynAcceleration
				/ std::max(bone->fLength * 5.0f, 0.25f);
			bone->fDynAngle += bone->fDynVelocity * dt;
			if (bone->fConstraints) {
				float rest = bone->fAnimAngle.GetValue(0);
				float lo = rest + bone->fMinConstraint;
				float hi = rest + bone->fMaxConstraint;
				if (bone->fDynAngle < lo) {
					bone->fDynAngle = 2.0f * lo - bone->fDynAngle;
					bone->fDynVelocity = -bone->fDynVelocity;
				} else if (bone->fDynAngle > hi) {
					bone->fDynAngle = 2.0f * hi - bone->fDynAngle;
					bone->fDynVelocity = -bone->fDynVelocity;
				}
			}
			bone->fAngle = bone->fDynAngle;
		} else {
			bone->fDynAngle = bone->fAngle;
			bone->fDynAcceleration = 0.0f;
			bone->fDynVelocity = 0.0f;
		}
	}
	if (anyDynamic && integrate)
		fSkeleton.UpdateBoneMatrix(-1);
}

// The angles of the last step again, on the bones posed from their channels.
// At or before the start frame that step rested the dynamics at those angles.
void
BoneLayer::ResumeDynamics()
{
	if (!fDynamicsApplied)
		return;
	bool anyDynamic = false;
	for (int i = 0; i < fSkeleton.GetNumBones(); i++) {
		M_Bone* bone = fSkeleton.GetBone(i);
		if (bone->fBoneDynamics.value) {
			bone->fAngle = bone->fDynAngle;
			anyDynamic = true;
		}
	}
	if (anyDynamic)
		fSkeleton.UpdateBoneMatrix(-1);
}
