// lib_vanu/m_skeleton.h: M_Skeleton, the bones of a bone or switch layer: the
// bone tree, the rest, moved and point matrices of every bone, the binding of
// points to the bones, inverse kinematics, bone locks and the dynamics state.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/qe_matrix.h"
#include "core/qe_vector2.h"

class M_Bone;
class QE_MemoryStream;
class QE_Stream;

enum {
	FLEXI_BINDING = 1,
	REGION_BINDING = 2
};

class M_Skeleton {
public:
	M_Skeleton();
	M_Skeleton(const M_Skeleton&) = delete;
	M_Skeleton& operator=(const M_Skeleton&) = delete;
	~M_Skeleton();	// deletes every bone

	void Empty();
	int GetNumBones() const { return fCount; }
	M_Bone* GetBone(int index) const;	// null outside the list, silently; still owned here
	int GetBoneID(const M_Bone* bone) const;
	// How many bones GetBone has handed out since the skeleton was made, for
	// the tests of the walks over a bone layer's channels.
	uint64_t CountBoneLookups() const { return fBoneLookups.load(std::memory_order_relaxed); }
	int SelectedBoneID() const;
	void SelectNone();
	void SelectAll();
	void SelectInverse();
	void SelectConnected();

	void UpdateBoneMatrix(int index);	// -1 updates every bone
	M_Bone* AddBone(int frame);			// the new bone stays owned here
	void AppendBone(M_Bone* bone);		// takes ownership
	void DeleteBone(int index);			// with its descendants
	int CountBoneChildren(int index, bool freeOnly);
	int GetFirstChildBone(int index, bool freeOnly);
	bool IsBoneChild(int ancestor, int bone) const;	// bone is ancestor or lies below it
	bool IsBoneParent(int bone, int ancestor) const { return IsBoneChild(ancestor, bone); }
	int BoneIndexAfterDelete(int deleted, int index) const;

	bool Read(QE_Stream& stream);	// appends to the bones present
	void Write(QE_Stream& stream);

	// Binding; every bone matrix must be current (UpdateBoneMatrix (-1)).
	void BindPoint(const QE_Vector2& point, QE_Vector2& result);
	void FlexiTransformPoint(QE_Vector2& point);
	void FlexiPointMatrix(const QE_Vector2& point, QE_Matrix& matrix);
	int NearestBone(const QE_Vector2& point) const;

	void LockBone(int bone, int frame);
	void UnlockBone(int bone, int frame);
	void IKAngleSolver(int bone, QE_Vector2 target, int iterations = 1);

	void SaveDynamicsState(QE_MemoryStream& stream);
	// False when it took no whole state (the stream not open, written for
	// another number of bones, or cut short); the bones may hold part of it.
	bool LoadDynamicsState(QE_Stream& stream);
	// Each bone with dynamics on comes to rest at its present angle.
	void RestDynamics();

	int32_t fBindingMode = FLEXI_BINDING;

private:
	bool Grow(int capacity);
	void ApplyControlLinks();
	void UpdateOne(int index, int depth);
	void RemoveRecursive(int index);
	void SqueezeSlots();
	void RepairLinks(int first);
	int32_t LinkOrNone(int32_t link, int self) const;
	int ReadBones(QE_Stream& stream, int& readCount);
	bool FailRead(QE_Stream& stream, int code, int keepCount);
	float BindWeight(M_Bone* bone, const QE_Vector2& point, float& fallbackGap,
		M_Bone*& fallback) const;
	int BuildChain(int bone, M_Bone** chain) const;
	void IKPass(M_Bone** chain, int length, const QE_Vector2& target);

	int fCount = 0;
	int fCapacity = 0;
	M_Bone** fBones = nullptr;	// owned, and each bone in 0..count-1; later slots null

private:
	mutable std::atomic<uint64_t> fBoneLookups{0};	// from any thread that reads the bones
};
