/*
 * Sets up, saves and loads one bone: its links to other bones, angle limits, dynamics settings and
 * animation channels. The stream is positional, so Write and the read helpers must handle the same
 * fields in the same order. Read runs ReadLinks, ReadDynamicsFlag, the three forces and ReadPose
 * in turn and stops at the first failure, which leaves the fields read so far changed.
 */
#include "lib_vanu/m_bone.h"

#include <initializer_list>

#include "core/qe_scripthandles.h"
#include "core/qe_stream.h"

static const float kHalfPi = 1.5707964f;

M_Bone::M_Bone(int frame)
{
	// The channel is moved to the frame and then given its neutral value there: position zero, an
	// angle of a quarter turn, scale 1 and the lock off.
	fAnimPos.SetWhen(frame);
	fAnimPos.SetValue(frame, QE_Vector2(0.0f, 0.0f));
	fAnimAngle.SetWhen(frame);
	fAnimAngle.SetValue(frame, kHalfPi);
	fAnimScale.SetWhen(frame);
	fAnimScale.SetValue(frame, 1.0f);
	fIKLock.SetWhen(frame);
	fIKLock.SetValue(frame, false);
	// These two channels only get their current frame here, no value.
	fIKParentTarget.SetWhen(frame);
	fIKGlobalAngle.SetWhen(frame);
}

M_Bone::~M_Bone()
{
	// The members scripts reach as handles of their own go with the bone.
	for (const void* member : {static_cast<const void*>(this), static_cast<const void*>(&fName),
			static_cast<const void*>(&fPosControlScale), static_cast<const void*>(&fOffset),
			static_cast<const void*>(&fPos), static_cast<const void*>(&fTempPos),
			static_cast<const void*>(&fRestMatrix), static_cast<const void*>(&fMovedMatrix),
			static_cast<const void*>(&fPtMatrix)})
		ScriptObjectDestroyed(member);
}

void
M_Bone::SetName(const char* name)
{
	fName.Set(name);
	// Write stores the name between quotes, so the name itself must not contain one.
	fName.RemoveChar('"');
}

bool
M_Bone::IsFree()
{
	// Index 0 is a valid bone, so only negative links count as none.
	if (fAngleControlParent >= 0 || fPosControlParent >= 0 || fScaleControlParent >= 0)
		return false;
	// Dynamics is an animated channel, so the answer can differ from frame to frame.
	return !fBoneDynamics.GetValue(fBoneDynamics.GetWhen());
}

static void
WriteLine(QE_Stream& stream)
{
	stream.WriteNewline();
	stream.WriteIndent();
}

void
M_Bone::Write(QE_Stream& stream)
{
	stream.WriteIndent();
	stream.WriteQuoted(fName.CStr());
	stream.WriteSpace();
	// Links are saved as plain indices into the skeleton's bones; ReadLinks adds the offset when
	// they are loaded.
	stream.WriteInt(fParent);
	stream.WriteSpace();
	stream.WriteInt(fAngleControlParent);
	stream.WriteSpace();
	stream.WriteFloat(fAngleControlScale);
	stream.WriteSpace();
	stream.WriteInt(fPosControlParent);
	stream.WriteSpace();
	stream.WriteVector2(fPosControlScale);
	stream.WriteSpace();
	stream.WriteInt(fScaleControlParent);
	stream.WriteSpace();
	stream.WriteFloat(fScaleControlScale);
	stream.WriteSpace();
	stream.WriteBool(fSelected);
	stream.WriteSpace();
	stream.WriteFloat(fLength);
	stream.WriteSpace();
	stream.WriteFloat(fStrength);
	stream.WriteSpace();
	stream.WriteVector2(fOffset);
	WriteLine(stream);
	stream.WriteBool(fConstraints);
	stream.WriteSpace();
	stream.WriteFloat(fMinConstraint);
	stream.WriteSpace();
	stream.WriteFloat(fMaxConstraint);
	stream.WriteNewline();
	fBoneDynamics.Write(stream, true);
	stream.WriteIndent();
	stream.WriteFloat(fTorqueForce);
	stream.WriteSpace();
	stream.WriteFloat(fSpringForce);
	stream.WriteSpace();
	stream.WriteFloat(fDampingForce);
	stream.WriteNewline();
	fAnimPos.Write(stream, true);
	fAnimAngle.Write(stream, true);
	fAnimScale.Write(stream, true);
	fIKLock.Write(stream, true);
	fIKParentTarget.Write(stream, true);
	fIKGlobalAngle.Write(stream, true);
}

static void
ShiftIndex(int32_t& index, int boneOffset)
{
	// Negative means no link and must stay so: with an offset of 10, 3 becomes 13 while -1 stays
	// -1.
	if (index >= 0)
		index += boneOffset;
}

bool
M_Bone::ReadLinks(QE_Stream& stream, int boneOffset)
{
	QE_String name;
	if (!stream.ReadQuoted(name))
		return false;
	// Goes through SetName so that a loaded name obeys the same rule about quotes as one set by
	// hand.
	SetName(name.CStr());
	if (!stream.ReadInt(fParent) || !stream.ReadInt(fAngleControlParent)
			|| !stream.ReadFloat(fAngleControlScale) || !stream.ReadInt(fPosControlParent)
			|| !stream.ReadVector2(fPosControlScale) || !stream.ReadInt(fScaleControlParent)
			|| !stream.ReadFloat(fScaleControlScale) || !stream.ReadBool(fSelected)
			|| !stream.ReadFloat(fLength) || !stream.ReadFloat(fStrength)
			|| !stream.ReadVector2(fOffset))
		return false;
	ShiftIndex(fParent, boneOffset);
	ShiftIndex(fAngleControlParent, boneOffset);
	ShiftIndex(fPosControlParent, boneOffset);
	ShiftIndex(fScaleControlParent, boneOffset);
	return stream.ReadBool(fConstraints) && stream.ReadFloat(fMinConstraint)
		&& stream.ReadFloat(fMaxConstraint);
}

// Files before version 13 hold the dynamics flag as one boolean.
bool
M_Bone::ReadDynamicsFlag(QE_Stream& stream)
{
	if (stream.Version() >= 13)
		return fBoneDynamics.Read(stream);
	bool dynamics = false;
	if (!stream.ReadBool(dynamics))
		return false;
	// The old single flag becomes the channel's value at frame 0.
	fBoneDynamics.SetValue(0, dynamics);
	return true;
}

bool
M_Bone::ReadPose(QE_Stream& stream)
{
	if (!fAnimPos.Read(stream))
		return false;
	// The current pose starts from frame 0, the rest pose, so position, angle and scale agree with
	// the channels just read. Each is taken only after its own channel was read successfully.
	fPos = fAnimPos.GetValue(0);
	if (!fAnimAngle.Read(stream))
		return false;
	fAngle = fAnimAngle.GetValue(0);
	if (!fAnimScale.Read(stream))
		return false;
	fScale = fAnimScale.GetValue(0);
	return fIKLock.Read(stream) && fIKParentTarget.Read(stream) && fIKGlobalAngle.Read(stream);
}

bool
M_Bone::Read(QE_Stream& stream, int boneOffset)
{
	if (!ReadLinks(stream, boneOffset) || !ReadDynamicsFlag(stream))
		return false;
	if (!stream.ReadFloat(fTorqueForce) || !stream.ReadFloat(fSpringForce)
			|| !stream.ReadFloat(fDampingForce))
		return false;
	return ReadPose(stream);
}
