// legacy/legacyskeleton.h: LegacySkeleton, the bones of an old bone layer,
// read from "cSkeleton" blocks and written as the current skeleton record.
#pragma once

#include <memory>
#include <vector>

#include "core/qe_string.h"
#include "core/qe_vector2.h"
#include "legacy/legacyanimchannel.h"

class QE_Stream;

struct LegacyBone {
	QE_String name;
	int32_t parent = -1;
	int32_t angleControlParent = -1;
	float angleControlScale = 1.0f;
	int32_t posControlParent = -1;
	QE_Vector2 posControlScale{1.0f, 1.0f};
	int32_t scaleControlParent = -1;
	float scaleControlScale = 1.0f;
	bool selected = false;
	float length = 0.25f;
	bool constraints = false;
	float minConstraint = -1.2217305f;	// -70 degrees
	float maxConstraint = 1.2217305f;
	LegacyAnimVec2 position;
	LegacyAnimVal angle{1.570796f};
	LegacyAnimVal scale{1.0f};
	LegacyAnimBool ikLock;
	LegacyAnimVec2 ikParentTarget;
	LegacyAnimVal ikGlobalAngle;
};

class LegacySkeleton {
public:
	LegacySkeleton();
	~LegacySkeleton();

	// One "cSkeleton" ... "end_cSkeleton" block, from its first word; its bones
	// are appended, their links counted from the block's first bone. Links that
	// name the bone itself, a missing bone, or close a loop are cut.
	bool Read(QE_Stream& stream);
	void Write(QE_Stream& stream, bool withSelection);
	void Clear() { fBones.clear(); }
	int CountBones() const { return int(fBones.size()); }
	const LegacyBone& Bone(int index) const { return *fBones[size_t(index)]; }
	// The last key of every bone's position, angle and scale.
	int Duration() const;

private:
	bool ReadBones(QE_Stream& stream, bool withSelection, int boneOffset);
	bool ReadBone(QE_Stream& stream, bool withSelection, int boneOffset, LegacyBone& bone);
	void CutBadLinks();

	std::vector<std::unique_ptr<LegacyBone>> fBones;	// owned
};
