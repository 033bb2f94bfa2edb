// lib_vanu/m_bone.h: M_Bone, one bone of a skeleton: its animated pose relative
// to its parent, the control links that let other bones drive it, its angle
// limits, the inverse-kinematics lock channels, the dynamics settings and the
// matrices the skeleton computes for it.
#pragma once

#include <cstdint>

#include "core/qe_matrix.h"
#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "lib_vanu/animbool.h"
#include "lib_vanu/animval.h"
#include "lib_vanu/animvec2.h"

class M_Skeleton;
class QE_Stream;

class M_Bone {
public:
	explicit M_Bone(int frame);
	M_Bone(const M_Bone&) = delete;
	M_Bone& operator=(const M_Bone&) = delete;
	~M_Bone();

	const char* Name() const { return fName.CStr(); }
	void SetName(const char* name);	// double quotes are left out
	// Parent and control indices that are not negative are shifted by boneOffset.
	bool Read(QE_Stream& stream, int boneOffset);
	void Write(QE_Stream& stream);

	// No angle, position or scale control parent and dynamics off now.
	bool IsFree();

	bool fSelected = false;
	QE_String fName;
	int32_t fParent = -1;				// -1 for a root
	int32_t fAngleControlParent = -1;
	float fAngleControlScale = 1.0f;
	int32_t fPosControlParent = -1;
	QE_Vector2 fPosControlScale{1.0f, 1.0f};
	int32_t fScaleControlParent = -1;
	float fScaleControlScale = 1.0f;
	float fLength = 0.25f;				// along the bone's local x axis
	float fStrength = 1.0f;				// binding strength
	QE_Vector2 fOffset;					// extra displacement of the moved pose
	AnimVec2 fAnimPos;					// frame 0 holds the rest position
	AnimVal fAnimAngle;					// radians; frame 0 holds the rest angle
	AnimVal fAnimScale;					// frame 0 holds the rest scale
	bool fConstraints = false;
	float fMinConstraint = -1.2217305f;	// relative to the rest angle (-70 degrees)
	float fMaxConstraint = 1.2217305f;	// +70 degrees
	QE_Vector2 fPos;					// current pose, after links, IK and dynamics
	float fAngle = 1.5707964f;
	float fScale = 1.0f;
	QE_Vector2 fTempPos;				// scratch values of the tools
	float fTempLength = 0.0f;
	float fTempAngle = 0.0f;
	float fTempScale = 0.0f;
	AnimBool fIKLock;
	AnimVec2 fIKParentTarget;			// locked position of this bone's base
	AnimVal fIKGlobalAngle;				// locked world angle
	AnimBool fBoneDynamics;
	float fTorqueForce = 2.0f;
	float fSpringForce = 2.0f;
	float fDampingForce = 1.0f;
	QE_Vector2 fDynBase;				// dynamics state of the previous step
	QE_Vector2 fDynTip;
	float fDynAngle = 0.0f;
	float fDynAcceleration = 0.0f;
	float fDynVelocity = 0.0f;
	bool fUpdated = false;				// matrices computed in the current update
	QE_Matrix fRestMatrix;				// bone-local to world, rest pose
	QE_Matrix fMovedMatrix;				// bone-local to world, current pose, with the scale
	QE_Matrix fPtMatrix;				// world rest-pose point to current-pose point
	QE_Matrix fChildMovedMatrix;		// the two above without this bone's own scale
	QE_Matrix fChildPtMatrix;
	float fBindWeight = 0.0f;			// normalised weight of the last bound point
	QE_Vector2 fRestBase;				// world rest positions
	QE_Vector2 fRestTip;
	M_Skeleton* fSkeleton = nullptr;	// owner; not owned

private:
	bool ReadLinks(QE_Stream& stream, int boneOffset);
	bool ReadDynamicsFlag(QE_Stream& stream);
	bool ReadPose(QE_Stream& stream);
};
