// lib_vanu/bonelayer.h: BoneLayer, a group whose sub-layers follow the bones
// of its skeleton. At every frame it poses the bones from their channels,
// holds angles within their constraints, applies the inverse-kinematics locks
// (keying them when the application asks for it) and steps the bone dynamics;
// the sub-layers are set afterwards and see the posed skeleton. Its ten own
// channel rows (ids 10030 to 10039) come before the base rows.
#pragma once

#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_skeleton.h"

class M_Bone;

class BoneLayer : public GroupLayer {
public:
	static constexpr int kOwnRows = 10;

	BoneLayer();	// with construction curves shown
	~BoneLayer() override = default;

	int LayerType() const override { return LT_BONE; }
	// Empties the skeleton, then reads the block as a group with "skeleton".
	bool Read(QE_Stream& stream) override;
	// Bones (channels, constraints, locks, dynamics), then the group's frame
	// update. Dynamics advance only when the frame follows the layer's last
	// one or lies at or before the start frame. Resuming a put-back state
	// (TakeStateBack) at the frame it was kept at, the bones take the angles
	// the kept step gave them and the dynamics stay as kept.
	void SetCurFrame(int frame) override;
	// Also when a bone has dynamics on at any key, or, while locks key
	// themselves (AutoLockKeys), a bone is locked at any key: the keys it
	// gets depend on the frames passed.
	bool KeepsStateBetweenFrames() const override;
	// Also the bones' dynamics.
	void KeepState(KeptState& state) override;
	bool TakeStateBack(KeptState& state) override;
	void Draw(VanuDoc* doc, QE_Graphics* g, int& mode, VanuLayer* current,
		RenderSettings* settings) override;
	int CountChannels() override { return kOwnRows + kBaseRows; }
	void GetChannelInfo(int row, ChannelInfo& info) override;
	// Null for a bone outside the skeleton; still owned by the bone.
	AnimChannel* Channel(int row, int subChannel, VanuDoc* doc) override;
	void RowChannels(int row, int count, VanuDoc* doc, QE_PtrArray& channels) override;

	M_Skeleton* Skeleton() override { return &fSkeleton; }

	// How far a bone's binding reaches, as the editor draws it around the bone.
	static float BoneRegionRadius(int bindingMode, const M_Bone& bone);

	M_Skeleton fSkeleton;	// the editor, the tools and the scripts work on it directly

protected:
	bool IsOwnKeyword(const char* keyword) const override;
	bool ReadOwnValue(QE_Stream& stream, const char* keyword) override;
	void WriteOwnValues(QE_Stream& stream) override;

	// Reads the skeleton block after "skeleton"; errors name sourceFile.
	bool ReadSkeleton(QE_Stream& stream, const char* sourceFile);
	void WriteSkeleton(QE_Stream& stream);

	// Editor drawing (bonelayer_draw.cpp), under the layer's transform.
	// PoseForDrawing: at frame 0, except while the bone tool poses the bones,
	// the bones take their rest values.
	void PoseForDrawing(VanuDoc* doc);
	// The bones shown over a current sub-layer of this layer (Draw, mode 2).
	void DrawOverSubLayer(VanuDoc* doc, QE_Graphics* g, VanuLayer* sub,
		const RenderSettings* settings);
	// The bones and the origin marker of this layer as the current layer.
	void DrawOwnMarks(VanuDoc* doc, QE_Graphics* g);
	void DrawBones(VanuDoc* doc, QE_Graphics* g, bool highlight);
	void DrawBoneRegions(VanuDoc* doc, QE_Graphics* g, bool highlight);

private:
	void PoseBones(int frame);
	void ApplyLocks(int frame);
	void LockKeys(int boneIndex, int frame);
	void StepDynamics(int frame, int start, bool integrate);
	void ResumeDynamics();
	M_Bone* SelectedBone(int k) const;
	int CountSelectedBones() const;
	bool IsBoneHidden(M_Bone* bone) const;
	bool UsesMovedPose(VanuDoc* doc) const;

	bool fDynamicsApplied = false;	// the last step integrated: the angles are the dynamics'
	bool fResumesKeptState = false;	// the next SetCurFrame resumes a put-back state
};
