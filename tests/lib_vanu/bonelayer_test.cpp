// tests/lib_vanu/bonelayer_test.cpp: the bone layer: its channel rows, its
// section of the layer block, the pose of the bones at a frame (constraints,
// inverse-kinematics locks and their automatic keys, dynamics stepped frame by
// frame against jumps), the points of a vector sub-layer following the bones
// in a whole document, and the reach of the bone regions the editor draws.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_graphics.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_skeleton.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "tests/support/bitmap32.h"
#include "tests/support/mesh_text.h"
#include "tests/support/prefs_scope.h"
#include "tests/support/layer_text.h"
#include "tests/support/stream_helpers.h"
#include "tests/support/toolkit_fake.h"

namespace bonelayer_test {

namespace {

const float kHalfPi = 1.5707964f;
const float kPi = 3.1415927f;
const float kTwoPi = 6.2831855f;

void
KeyLinear(AnimVal& channel, int frame, float value)
{
	channel.SetValue(frame, value);
	channel.SetKeyInterp(frame, INTERP_LINEAR, 0.1f, 0.5f);
}

// An arm pointing up from the origin: bone 0 of the given length, bone 1 on
// its tip pointing the same way, 0.5 long.
void
BuildArm(M_Skeleton& skeleton, float firstLength = 0.5f)
{
	M_Bone* upper = skeleton.AddBone(0);
	upper->fLength = firstLength;
	M_Bone* lower = skeleton.AddBone(0);
	lower->fParent = 0;
	lower->fLength = 0.5f;
	lower->fAnimPos.SetValue(0, QE_Vector2(firstLength, 0.0f));
	lower->fAnimAngle.SetValue(0, 0.0f);
}

QE_Vector2
TipOf(const M_Bone* bone)
{
	QE_Vector2 tip(bone->fLength, 0.0f);
	bone->fMovedMatrix.Transform(tip);
	return tip;
}

float
WorldAngleOf(const M_Bone* bone)
{
	QE_Vector2 base(0.0f, 0.0f);
	bone->fMovedMatrix.Transform(base);
	QE_Vector2 dir = TipOf(bone) - base;
	return std::atan2(dir.y, dir.x);
}

// The channel rows.

TEST(BoneLayer, Defaults)
{
	BoneLayer layer;
	EXPECT_EQ(LT_BONE, layer.LayerType());
	EXPECT_TRUE(layer.IsBoneType());
	EXPECT_EQ(0x2, layer.QualityFlags() & 0x2);
	EXPECT_EQ(28, layer.CountChannels());
	EXPECT_EQ(&layer.fSkeleton, layer.Skeleton());
}

struct RowCase {
	int row;
	int id;
	const char* name;
	int subChannels;	// with three bones of which bones 1 and 2 are selected
	bool selectionBased;
	bool graphable;
	bool angle;
	bool groupFlag;
	bool gapAfter;
};

class BoneLayerRows : public ::testing::TestWithParam<RowCase> {
protected:
	void SetUp() override
	{
		for (int i = 0; i < 3; i++)
			fLayer.fSkeleton.AddBone(0);
		fLayer.fSkeleton.GetBone(1)->fSelected = true;
		fLayer.fSkeleton.GetBone(2)->fSelected = true;
	}

	ToolkitFake fToolkit;
	BoneLayer fLayer;
};

TEST_P(BoneLayerRows, DescribeTheirChannels)
{
	const RowCase& c = GetParam();
	ChannelInfo info;
	fLayer.GetChannelInfo(c.row, info);
	EXPECT_EQ(c.id, info.fID);
	EXPECT_STREQ(c.name, info.fName.CStr());
	EXPECT_EQ(c.subChannels, info.fSubChannels);
	EXPECT_EQ(c.selectionBased, info.fSelectionBased);
	EXPECT_EQ(c.graphable, info.fGraphable);
	EXPECT_EQ(c.angle, info.fAngle);
	EXPECT_EQ(c.groupFlag, info.fGroupFlag);
	EXPECT_EQ(c.gapAfter, info.fGapAfter);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoneLayerRows, ::testing::Values(
	RowCase{0, 10030, "Bone Angle", 3, false, false, true, false, false},
	RowCase{1, 10031, "Selected Bone Angle", 2, true, true, true, false, false},
	RowCase{2, 10032, "Bone Translation", 3, false, false, false, false, false},
	RowCase{3, 10033, "Selected Bone Translation", 2, true, true, false, false, false},
	RowCase{4, 10034, "Bone Scale", 3, false, false, false, false, false},
	RowCase{5, 10035, "Selected Bone Scale", 2, true, true, false, false, false},
	RowCase{6, 10036, "Bone Lock", 9, false, false, false, false, false},
	RowCase{7, 10037, "Selected Bone Lock", 6, true, false, false, true, false},
	RowCase{8, 10038, "Bone Dynamics", 3, false, false, false, false, false},
	RowCase{9, 10039, "Selected Bone Dynamics", 2, true, false, false, true, true},
	RowCase{10, 10000, "Layer Translation", 1, false, true, false, false, false},
	RowCase{27, 10063, "Camera Pan/Tilt", 1, false, true, true, false, false}));

TEST_F(BoneLayerRows, ChannelsOfBonesAndSelectedBones)
{
	M_Skeleton& s = fLayer.fSkeleton;
	EXPECT_EQ(&s.GetBone(2)->fAnimAngle, fLayer.Channel(0, 2, nullptr));
	EXPECT_EQ(&s.GetBone(1)->fAnimAngle, fLayer.Channel(1, 0, nullptr));
	EXPECT_EQ(&s.GetBone(0)->fAnimPos, fLayer.Channel(2, 0, nullptr));
	EXPECT_EQ(&s.GetBone(2)->fAnimPos, fLayer.Channel(3, 1, nullptr));
	EXPECT_EQ(&s.GetBone(0)->fAnimScale, fLayer.Channel(4, 0, nullptr));
	EXPECT_EQ(&s.GetBone(2)->fAnimScale, fLayer.Channel(5, 1, nullptr));
	EXPECT_EQ(&s.GetBone(1)->fIKLock, fLayer.Channel(6, 3, nullptr));
	EXPECT_EQ(&s.GetBone(1)->fIKParentTarget, fLayer.Channel(6, 4, nullptr));
	EXPECT_EQ(&s.GetBone(2)->fIKGlobalAngle, fLayer.Channel(6, 8, nullptr));
	EXPECT_EQ(&s.GetBone(2)->fIKParentTarget, fLayer.Channel(7, 4, nullptr));
	EXPECT_EQ(&s.GetBone(0)->fBoneDynamics, fLayer.Channel(8, 0, nullptr));
	EXPECT_EQ(&s.GetBone(2)->fBoneDynamics, fLayer.Channel(9, 1, nullptr));
	EXPECT_EQ(&fLayer.fTranslation, fLayer.Channel(10, 0, nullptr));

	// Outside the skeleton or the selection, and the camera rows without a document.
	EXPECT_EQ(nullptr, fLayer.Channel(0, 3, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(0, -1, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(1, 2, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(6, 9, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(7, 6, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(24, 0, nullptr));
	EXPECT_EQ(nullptr, fLayer.Channel(28, 0, nullptr));
}

// RowChannels lists in one walk what Channel answers sub-channel by
// sub-channel, one past the count included.
TEST_F(BoneLayerRows, RowChannelsListWhatChannelAnswers)
{
	for (int row = 0; row < fLayer.CountChannels(); row++) {
		ChannelInfo info;
		fLayer.GetChannelInfo(row, info);
		int count = info.fSubChannels + 1;
		QE_PtrArray channels;
		fLayer.RowChannels(row, count, nullptr, channels);
		ASSERT_EQ(count, channels.Count()) << row;
		for (int sub = 0; sub < count; sub++) {
			EXPECT_EQ(fLayer.Channel(row, sub, nullptr), channels.GetItem(sub))
				<< "row " << row << " sub-channel " << sub;
		}
	}
}

// A walk over every channel of a bone layer whose bones are all selected
// looks each bone up a bounded number of times, however many there are.
TEST(BoneLayer, WalksOverEveryChannelGrowLinearlyWithTheBones)
{
	const int sizes[] = {1000, 10000};
	double perBone[2] = {0.0, 0.0};
	for (int i = 0; i < 2; i++) {
		BoneLayer layer;
		for (int b = 0; b < sizes[i]; b++)
			ASSERT_NE(nullptr, layer.fSkeleton.AddBone(0));
		layer.fSkeleton.SelectAll();
		uint64_t before = layer.fSkeleton.CountBoneLookups();
		layer.AnimDuration();
		perBone[i] = double(layer.fSkeleton.CountBoneLookups() - before) / sizes[i];
	}
	EXPECT_GT(perBone[0], 0.0);
	EXPECT_LE(perBone[1], perBone[0] * 1.25 + 1.0)
		<< perBone[0] << " lookups per bone at 1,000 bones, " << perBone[1] << " at 10,000";
}

TEST(BoneLayer, LockRowOfTwoBonesHasSixSubChannels)
{
	BoneLayer layer;
	BuildArm(layer.fSkeleton);
	ChannelInfo info;
	layer.GetChannelInfo(6, info);
	EXPECT_EQ(6, info.fSubChannels);
	M_Skeleton& s = layer.fSkeleton;
	AnimChannel* expected[] = {&s.GetBone(0)->fIKLock, &s.GetBone(0)->fIKParentTarget,
		&s.GetBone(0)->fIKGlobalAngle, &s.GetBone(1)->fIKLock, &s.GetBone(1)->fIKParentTarget,
		&s.GetBone(1)->fIKGlobalAngle};
	for (int k = 0; k < 6; k++)
		EXPECT_EQ(expected[k], layer.Channel(6, k, nullptr)) << k;
}

// The block.

TEST(BoneLayerBlock, SectionCarriesTheSkeletonBeforeTheSubLayers)
{
	BoneLayer layer;
	BuildArm(layer.fSkeleton);
	layer.fSkeleton.fBindingMode = REGION_BINDING;
	layer.SetGroupMask(GROUP_MASK_HIDE_ALL);
	layer.AddLayer(new MeshLayer);
	std::string text = WrittenLayer(layer);
	std::string section = "\n\t### bone layer values\n\texpanded false\n\tgroup_mask 2\n"
		"\tdepth_sort false\n\tdistance_sort false\n\tskeleton\n\t[\n\t\tbinding_mode 2\n"
		"\t\tbones 2\n";
	size_t at = text.find(section);
	ASSERT_NE(std::string::npos, at) << text;
	size_t subLayers = text.find("\t]\n\n\t### sub-layers\n\tlayer_type 1\n\t{\n", at);
	EXPECT_NE(std::string::npos, subLayers) << text;
	EXPECT_EQ(std::string::npos, text.find("### group layer values"));
}

TEST(BoneLayerBlock, ReadsBackWhatItWroteAndReplacesItsBones)
{
	BoneLayer layer;
	BuildArm(layer.fSkeleton);
	KeyLinear(layer.fSkeleton.GetBone(1)->fAnimAngle, 12, -1.0f);
	layer.fSkeleton.GetBone(1)->fConstraints = true;
	layer.Expand(true);
	MeshLayer* sub = new MeshLayer;
	sub->SetName("Arm");
	layer.AddLayer(sub);
	std::string text = WrittenLayer(layer);

	BoneLayer read;
	for (int i = 0; i < 3; i++)
		read.fSkeleton.AddBone(0);
	read.AddLayer(new MeshLayer);
	ASSERT_TRUE(ReadLayerText(read, text));
	EXPECT_EQ(2, read.fSkeleton.GetNumBones());	// emptied before the block was read
	EXPECT_EQ(1, read.CountLayers());
	EXPECT_STREQ("Arm", read.Layer(0)->Name());
	EXPECT_EQ(&read, read.Layer(0)->Parent());
	EXPECT_TRUE(read.IsExpanded());
	EXPECT_EQ(0, read.fSkeleton.GetBone(1)->fParent);
	EXPECT_TRUE(read.fSkeleton.GetBone(1)->fConstraints);
	EXPECT_EQ(text, WrittenLayer(read));
}

struct BadBlockCase {
	const char* label;
	const char* block;
	const char* message;
};

class BoneLayerBadBlock : public ::testing::TestWithParam<BadBlockCase> {};

TEST_P(BoneLayerBadBlock, FailsWithTheFirstMessage)
{
	const BadBlockCase& c = GetParam();
	BoneLayer layer;
	std::string error;
	EXPECT_FALSE(ReadLayerText(layer, c.block, &error));
	EXPECT_NE(std::string::npos, error.find(c.message)) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, BoneLayerBadBlock, ::testing::Values(
	BadBlockCase{"SkeletonKeyword", "{\nskeleton\n[\nbogus 1\n]\n}\n",
		"Unknown keyword: bogus at line 4"},
	BadBlockCase{"SkeletonCount", "{\nskeleton\n[\nbones x\n]\n}\n",
		"In code file qe_tree\\lib_vanu\\m_skeleton"},
	BadBlockCase{"GroupValue", "{\nexpanded maybe\n}\n",
		"In code file qe_tree\\lib_vanu\\bonelayer"},
	BadBlockCase{"Unknown", "{\nswitch_keys\n}\n", "Unknown keyword: switch_keys at line 2"}),
	[](const ::testing::TestParamInfo<BadBlockCase>& info) { return info.param.label; });

// The pose at a frame.

struct ConstraintCase {
	float keyed;
	float shown;
};

class BoneLayerConstraints : public ::testing::TestWithParam<ConstraintCase> {};

// Limits of +-1 radian around a rest angle of 0.5.
TEST_P(BoneLayerConstraints, HoldTheAngleWithinTheLimits)
{
	const ConstraintCase& c = GetParam();
	BoneLayer layer;
	M_Bone* bone = layer.fSkeleton.AddBone(0);
	bone->fAnimAngle.SetValue(0, 0.5f);
	bone->fAnimAngle.SetValue(5, c.keyed);
	bone->fConstraints = true;
	bone->fMinConstraint = -1.0f;
	bone->fMaxConstraint = 1.0f;
	layer.SetCurFrame(5);
	EXPECT_NEAR(c.shown, bone->fAngle, 1e-6f);
	EXPECT_NEAR(c.shown, WorldAngleOf(bone), 1e-5f);	// the matrices follow
}

INSTANTIATE_TEST_SUITE_P(Angles, BoneLayerConstraints, ::testing::Values(
	ConstraintCase{2.0f, 1.5f}, ConstraintCase{-1.0f, -0.5f}, ConstraintCase{1.2f, 1.2f},
	ConstraintCase{1.5f, 1.5f}));

TEST(BoneLayer, ChannelsPoseTheBonesAndTheirMatrices)
{
	BoneLayer layer;
	BuildArm(layer.fSkeleton);
	M_Bone* upper = layer.fSkeleton.GetBone(0);
	M_Bone* lower = layer.fSkeleton.GetBone(1);
	upper->fAnimPos.SetValue(4, QE_Vector2(0.25f, 0.0f));
	upper->fAnimAngle.SetValue(4, kPi);
	lower->fAnimScale.SetValue(4, 2.0f);
	layer.SetCurFrame(4);
	EXPECT_FLOAT_EQ(0.25f, upper->fPos.x);
	EXPECT_FLOAT_EQ(kPi, upper->fAngle);
	EXPECT_FLOAT_EQ(2.0f, lower->fScale);
	QE_Vector2 tip = TipOf(lower);	// pointing left from (0.25, 0), 0.5 + 2 * 0.5 long
	EXPECT_NEAR(-1.25f, tip.x, 1e-5f);
	EXPECT_NEAR(0.0f, tip.y, 1e-5f);
	EXPECT_EQ(4, layer.CurFrame());
}

// Inverse-kinematics locks.

// Bone 1 of the arm is locked at frame 1 in the arm's rest pose; bone 0 is
// then keyed to swing away at frame 5.
class BoneLayerLock : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildArm(fLayer.fSkeleton);
		fLayer.SetCurFrame(1);
		fLayer.fSkeleton.LockBone(1, 1);
		fLayer.fSkeleton.GetBone(0)->fAnimAngle.SetValue(5, kHalfPi + 1.0f);
	}

	AutoLockKeysScope fKeys{false};
	BoneLayer fLayer;
};

TEST_F(BoneLayerLock, HoldsTheLockedBaseAndWorldAngle)
{
	fLayer.SetCurFrame(5);
	M_Bone* upper = fLayer.fSkeleton.GetBone(0);
	M_Bone* lower = fLayer.fSkeleton.GetBone(1);
	QE_Vector2 tip = TipOf(upper);	// solved back onto the locked target
	EXPECT_NEAR(0.0f, tip.x, 1e-3f);
	EXPECT_NEAR(0.5f, tip.y, 1e-3f);
	EXPECT_NEAR(kHalfPi, WorldAngleOf(lower), 1e-3f);
	EXPECT_GE(lower->fAngle, 0.0f);
	EXPECT_LE(lower->fAngle, kTwoPi);
	// Between their keys the lock channels hold still.
	EXPECT_EQ(INTERP_STEP, lower->fIKParentTarget.GetKeyInterpType(1));
	EXPECT_EQ(INTERP_STEP, lower->fIKGlobalAngle.GetKeyInterpType(1));
}

TEST_F(BoneLayerLock, NotAppliedAtFrameZero)
{
	fLayer.fSkeleton.GetBone(1)->fIKLock.SetValue(0, true);
	fLayer.fSkeleton.GetBone(0)->fAnimAngle.SetValue(0, kHalfPi + 1.0f);
	fLayer.SetCurFrame(0);
	EXPECT_FLOAT_EQ(kHalfPi + 1.0f, fLayer.fSkeleton.GetBone(0)->fAngle);
	EXPECT_FLOAT_EQ(0.0f, fLayer.fSkeleton.GetBone(1)->fAngle);
}

TEST_F(BoneLayerLock, LockedAngleEndsWithinOneTurn)
{
	// A locked world angle far from where the solver leaves the bone.
	fLayer.fSkeleton.GetBone(1)->fIKGlobalAngle.SetValue(1, 5.0f * kTwoPi + 1.0f);
	fLayer.SetCurFrame(5);
	M_Bone* lower = fLayer.fSkeleton.GetBone(1);
	EXPECT_GE(lower->fAngle, 0.0f);
	EXPECT_LE(lower->fAngle, kTwoPi);
	float turned = std::remainder(WorldAngleOf(lower) - 1.0f, kTwoPi);
	EXPECT_NEAR(0.0f, turned, 1e-3f);
}

struct LockKeyCase {
	const char* label;
	bool autoKeys;
	bool branchAtRoot;	// a fourth bone on the root
	int frame;			// the frame set after the lock keys 9 off, 10 on, 14 off
	bool keyed[3];		// fAnimAngle of bones 0, 1 and 2 has a key at the frame
};

class BoneLayerLockKeys : public ::testing::TestWithParam<LockKeyCase> {};

TEST_P(BoneLayerLockKeys, KeyTheChainWhereTheLockChanges)
{
	const LockKeyCase& c = GetParam();
	AutoLockKeysScope keys(c.autoKeys);
	BoneLayer layer;
	M_Skeleton& s = layer.fSkeleton;
	for (int i = 0; i < 3; i++) {
		M_Bone* bone = s.AddBone(0);
		if (i > 0) {
			bone->fParent = i - 1;
			bone->fAnimPos.SetValue(0, QE_Vector2(0.25f, 0.0f));
			bone->fAnimAngle.SetValue(0, 0.0f);
		}
	}
	if (c.branchAtRoot)
		s.AddBone(0)->fParent = 0;
	layer.SetCurFrame(1);
	s.LockBone(2, 10);
	s.GetBone(2)->fIKLock.SetValue(9, false);
	s.GetBone(2)->fIKLock.SetValue(14, false);
	layer.SetCurFrame(c.frame);
	for (int i = 0; i < 3; i++)
		EXPECT_EQ(c.keyed[i], s.GetBone(i)->fAnimAngle.HasKey(c.frame)) << "bone " << i;
	if (c.keyed[2]) {
		float keyed = s.GetBone(2)->fAnimAngle.GetValue(c.frame);
		EXPECT_NEAR(0.0f, std::remainder(s.GetBone(2)->fAngle - keyed, kTwoPi), 1e-4f);
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, BoneLayerLockKeys, ::testing::Values(
	LockKeyCase{"LockOn", true, false, 10, {true, true, true}},
	LockKeyCase{"StopsAtABranch", true, true, 10, {false, true, true}},
	LockKeyCase{"BeforeTheUnlock", true, false, 13, {true, true, true}},
	LockKeyCase{"InsideTheLock", true, false, 12, {false, false, false}},
	LockKeyCase{"PreferenceOff", false, false, 10, {false, false, false}}),
	[](const ::testing::TestParamInfo<LockKeyCase>& info) { return info.param.label; });

// Dynamics.

// One root bone 0.25 long with dynamics on, keyed straight up at frame 1 and
// turned 0.5 further at frame 3, linearly; no document, so frames start at 1
// and a step is 1/24 s.
class BoneLayerDynamics : public ::testing::Test {
protected:
	void SetUp() override
	{
		fBone = fLayer.fSkeleton.AddBone(0);
		fBone->fBoneDynamics.SetValue(0, true);
		KeyLinear(fBone->fAnimAngle, 0, kHalfPi);
		KeyLinear(fBone->fAnimAngle, 1, kHalfPi);
		KeyLinear(fBone->fAnimAngle, 3, kHalfPi + 0.5f);
	}

	BoneLayer fLayer;
	M_Bone* fBone = nullptr;
};

// Spring 2, damping 1: frame 2 pulls with (0.25 * 2 * 150) = 75, giving a
// velocity of 75 / 24 / 1.25 = 2.5 and an angle 2.5 / 24 further; frame 3
// pulls with (0.5 - 0.1041667) * 300 - 3 * 2.5 = 111.25.
TEST_F(BoneLayerDynamics, SteppingFrameByFrameIntegrates)
{
	fLayer.SetCurFrame(1);
	EXPECT_FLOAT_EQ(kHalfPi, fBone->fAngle);
	EXPECT_FLOAT_EQ(0.0f, fBone->fDynVelocity);
	fLayer.SetCurFrame(2);
	EXPECT_NEAR(75.0f, fBone->fDynAcceleration, 1e-3f);
	EXPECT_NEAR(2.5f, fBone->fDynVelocity, 1e-5f);
	EXPECT_NEAR(kHalfPi + 0.10416667f, fBone->fAngle, 1e-5f);
	fLayer.SetCurFrame(3);
	EXPECT_NEAR(111.25f, fBone->fDynAcceleration, 1e-3f);
	EXPECT_NEAR(6.2083333f, fBone->fDynVelocity, 1e-4f);
	EXPECT_NEAR(kHalfPi + 0.36284722f, fBone->fAngle, 1e-5f);
	EXPECT_NEAR(kHalfPi + 0.36284722f, WorldAngleOf(fBone), 1e-5f);
}

TEST_F(BoneLayerDynamics, JumpingRecordsTheBoneWithoutIntegrating)
{
	fLayer.SetCurFrame(1);
	fLayer.SetCurFrame(3);
	EXPECT_FLOAT_EQ(kHalfPi + 0.5f, fBone->fAngle);	// the keyed angle
	EXPECT_FLOAT_EQ(kHalfPi, fBone->fDynAngle);
	EXPECT_FLOAT_EQ(0.0f, fBone->fDynVelocity);
	EXPECT_NEAR(0.0f, fBone->fDynBase.x, 1e-6f);
	EXPECT_NEAR(-0.11985638f, fBone->fDynTip.x, 1e-6f);	// the tip at frame 3
	EXPECT_NEAR(0.21939564f, fBone->fDynTip.y, 1e-6f);

	fLayer.SetCurFrame(2);	// backwards: no step either
	EXPECT_FLOAT_EQ(kHalfPi + 0.25f, fBone->fAngle);
	EXPECT_FLOAT_EQ(0.0f, fBone->fDynVelocity);
}

TEST_F(BoneLayerDynamics, StartFrameAndFrameZeroReset)
{
	fLayer.SetCurFrame(1);
	fLayer.SetCurFrame(2);
	fLayer.SetCurFrame(3);
	ASSERT_GT(fBone->fDynVelocity, 0.0f);
	fLayer.SetCurFrame(0);
	EXPECT_FLOAT_EQ(0.0f, fBone->fDynVelocity);
	EXPECT_FLOAT_EQ(0.0f, fBone->fDynAcceleration);
	EXPECT_FLOAT_EQ(kHalfPi, fBone->fDynAngle);
	EXPECT_FLOAT_EQ(kHalfPi, fBone->fAngle);
}

TEST_F(BoneLayerDynamics, SwitchingDynamicsOnResetsTheState)
{
	fBone->fBoneDynamics.SetValue(2, false);
	fBone->fBoneDynamics.SetValue(3, true);
	fLayer.SetCurFrame(1);
	fLayer.SetCurFrame(2);	// off: the keyed angle, nothing simulated
	EXPECT_FLOAT_EQ(kHalfPi + 0.25f, fBone->fAngle);
	fBone->fDynVelocity = 10.0f;
	fLayer.SetCurFrame(3);	// on again: starts from the angle of frame 2 at rest
	// (0.25 * 300) / 24 / 1.25 = 2.5, from kHalfPi + 0.25
	EXPECT_NEAR(2.5f, fBone->fDynVelocity, 1e-5f);
	EXPECT_NEAR(kHalfPi + 0.25f + 0.10416667f, fBone->fAngle, 1e-5f);
}

struct TorqueCase {
	bool flipped;
	float turn;	// of the bone's angle at frame 2
};

class BoneLayerTorque : public ::testing::TestWithParam<TorqueCase> {};

// The layer moves 0.1 right between frames 1 and 2: the tip trails to
// (-0.1, 0.25) from the base, 0.3805064 rad behind, a torque of 76.10128,
// giving a velocity of 76.10128 / 24 / 1.25 and a turn of that over 24. A
// mirrored layer turns the bone the other way in its own coordinates.
TEST_P(BoneLayerTorque, MovingBaseDragsTheTip)
{
	const TorqueCase& c = GetParam();
	BoneLayer layer;
	M_Bone* bone = layer.fSkeleton.AddBone(0);
	bone->fBoneDynamics.SetValue(0, true);
	layer.fFlipH.SetValue(0, c.flipped);
	layer.fTranslation.SetValue(2, QE_Vector3(0.1f, 0.0f, 0.0f));
	layer.fTranslation.SetValue(1, QE_Vector3(0.0f, 0.0f, 0.0f));
	layer.SetCurFrame(1);
	layer.SetCurFrame(2);
	EXPECT_NEAR(c.turn, bone->fAngle - kHalfPi, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Sides, BoneLayerTorque, ::testing::Values(
	TorqueCase{false, 0.10569622f}, TorqueCase{true, -0.10569622f}));

// Rest angle 0.5 with limits of +-1: a velocity that carries the angle 0.1
// past 1.5 reflects it to 1.4, moving back. With the spring at rest the
// damping leaves 0.9 of the velocity: 29.333334 * 0.9 / 24 = 1.1.
TEST(BoneLayer, DynamicAngleReflectsOffItsLimit)
{
	BoneLayer layer;
	M_Bone* bone = layer.fSkeleton.AddBone(0);
	bone->fAnimAngle.SetValue(0, 0.5f);
	bone->fBoneDynamics.SetValue(0, true);
	bone->fConstraints = true;
	bone->fMinConstraint = -1.0f;
	bone->fMaxConstraint = 1.0f;
	layer.SetCurFrame(1);
	bone->fDynVelocity = 29.333334f;
	layer.SetCurFrame(2);
	EXPECT_NEAR(1.4f, bone->fAngle, 1e-5f);
	EXPECT_NEAR(-26.4f, bone->fDynVelocity, 1e-4f);
}

TEST(BoneLayer, DocumentGivesTheStartFrameAndTheStep)
{
	VanuDoc doc;
	doc.SetStartFrame(5);
	doc.SetFps(12.0f);
	BoneLayer* layer = new BoneLayer;
	M_Bone* bone = layer->fSkeleton.AddBone(0);
	bone->fBoneDynamics.SetValue(0, true);
	bone->fAnimAngle.SetValue(5, kHalfPi);
	bone->fAnimAngle.SetValue(6, kHalfPi + 0.25f);
	doc.AddLayer(layer);
	doc.SetCurFrame(4);		// before the start: at rest
	doc.SetCurFrame(5);
	EXPECT_FLOAT_EQ(0.0f, bone->fDynVelocity);
	doc.SetCurFrame(6);		// 75 / 12 / 1.25 = 5, then 5 / 12 further
	EXPECT_NEAR(5.0f, bone->fDynVelocity, 1e-5f);
	EXPECT_NEAR(kHalfPi + 0.41666667f, bone->fAngle, 1e-5f);
}

// A whole document.

const QE_Vector2 kArmPoints[] = {{0.0f, 0.25f}, {0.0f, 0.75f}, {0.3f, 0.3f}};

// A group "Rig" holding a vector layer "Plain" and a bone layer "Bones" whose
// two bones form an arm pointing up from the origin, each 0.5 long. Bone 0
// turns a quarter turn left from frame 0 to 12, bone 1 a quarter turn right
// from 12 to 24, both linearly. The bone layer's vector layer "Arm" has a
// point on each bone (bound to it) and one bound to none.
void
BuildRig(VanuDoc& doc)
{
	GroupLayer* rig = new GroupLayer;
	rig->SetName("Rig");
	doc.AddLayer(rig);
	MeshLayer* plain = new MeshLayer;
	plain->SetName("Plain");
	ASSERT_TRUE(ReadMeshText(plain->fMesh, MeshText({{0.1f, 0.1f}, {0, 0}}, {{{0, 1}}})));
	rig->AddLayer(plain);

	BoneLayer* bones = new BoneLayer;
	bones->SetName("Bones");
	BuildArm(bones->fSkeleton);
	KeyLinear(bones->fSkeleton.GetBone(0)->fAnimAngle, 0, kHalfPi);
	KeyLinear(bones->fSkeleton.GetBone(0)->fAnimAngle, 12, kPi);
	KeyLinear(bones->fSkeleton.GetBone(1)->fAnimAngle, 0, 0.0f);
	KeyLinear(bones->fSkeleton.GetBone(1)->fAnimAngle, 12, 0.0f);
	KeyLinear(bones->fSkeleton.GetBone(1)->fAnimAngle, 24, -kHalfPi);
	rig->AddLayer(bones);

	MeshLayer* arm = new MeshLayer;
	arm->SetName("Arm");
	ASSERT_TRUE(ReadMeshText(arm->fMesh, MeshText({{0, 0.25f}, {0, 0.75f}, {0.3f, 0.3f}},
		{{{0, 1, 2}}})));
	arm->fMesh.PointAt(0)->fParent = 0;
	arm->fMesh.PointAt(1)->fParent = 1;
	arm->fMesh.PointAt(2)->fParent = -1;
	bones->AddLayer(arm);
}

MeshLayer*
ArmOf(VanuDoc& doc)
{
	GroupLayer* rig = static_cast<GroupLayer*>(doc.LayerByName("Rig"));
	GroupLayer* bones = static_cast<GroupLayer*>(rig->LayerByName("Bones"));
	return static_cast<MeshLayer*>(bones->LayerByName("Arm"));
}

struct BoundCase {
	int frame;
	QE_Vector2 points[3];
};

class BoneLayerDocument : public ::testing::TestWithParam<BoundCase> {};

const char* const kFixture = "bones.vanu";

std::string
FixturePath()
{
	return std::string(VANU_TEST_DATA_DIR) + "/vanudoc/" + kFixture;
}

// The fixture is what the rig above saves as; reading and saving it again
// gives the same bytes.
TEST(BoneLayerDocumentFile, FixtureIsTheRigAndRoundTripsExactly)
{
	VanuDoc built;
	BuildRig(built);
	std::string built_path = TestTempPath(kFixture);
	ASSERT_EQ(QE_OK, built.WriteFile(built_path.c_str(), nullptr));
	std::string fixture = ReadRawFile(FixturePath());
	ASSERT_FALSE(fixture.empty());
	EXPECT_EQ(fixture, ReadRawFile(built_path));

	VanuDoc read;
	QE_FileStream stream;
	ASSERT_EQ(QE_OK, stream.Open(FixturePath().c_str(), true));
	ASSERT_TRUE(read.Read(stream)) << stream.ErrorMessage().CStr();
	std::string again = TestTempPath("again.vanu");
	ASSERT_EQ(QE_OK, read.WriteFile(again.c_str(), nullptr));
	EXPECT_EQ(fixture, ReadRawFile(again));
}

TEST_P(BoneLayerDocument, BoundPointsFollowTheBones)
{
	const BoundCase& c = GetParam();
	VanuDoc doc;
	QE_FileStream stream;
	ASSERT_EQ(QE_OK, stream.Open(FixturePath().c_str(), true));
	ASSERT_TRUE(doc.Read(stream)) << stream.ErrorMessage().CStr();
	doc.SetCurFrame(c.frame);
	MeshLayer* arm = ArmOf(doc);
	ASSERT_NE(nullptr, arm);
	for (int i = 0; i < 3; i++) {
		EXPECT_NEAR(c.points[i].x, arm->fMesh.PointAt(i)->fPos.x, 1e-5f) << i;
		EXPECT_NEAR(c.points[i].y, arm->fMesh.PointAt(i)->fPos.y, 1e-5f) << i;
	}
}

// Bone 0 turns the points about the origin; bone 1 turns its point about its
// rest base (0, 0.5) first.
INSTANTIATE_TEST_SUITE_P(Frames, BoneLayerDocument, ::testing::Values(
	BoundCase{0, {{0.0f, 0.25f}, {0.0f, 0.75f}, {0.3f, 0.3f}}},
	BoundCase{6, {{-0.1767767f, 0.1767767f}, {-0.5303301f, 0.5303301f}, {0.3f, 0.3f}}},
	BoundCase{12, {{-0.25f, 0.0f}, {-0.75f, 0.0f}, {0.3f, 0.3f}}},
	BoundCase{18, {{-0.25f, 0.0f}, {-0.6767767f, 0.1767767f}, {0.3f, 0.3f}}},
	BoundCase{24, {{-0.25f, 0.0f}, {-0.5f, 0.25f}, {0.3f, 0.3f}}},
	BoundCase{30, {{-0.25f, 0.0f}, {-0.5f, 0.25f}, {0.3f, 0.3f}}}));

// A sub-layer bound to one bone follows it through its transform once the
// bone layer has posed the skeleton for the frame.
TEST(BoneLayer, SubLayerBoundToABoneFollowsIt)
{
	VanuDoc doc;
	BuildRig(doc);
	GroupLayer* bones = static_cast<GroupLayer*>(
		static_cast<GroupLayer*>(doc.LayerByName("Rig"))->LayerByName("Bones"));
	GroupLayer* hand = new GroupLayer;
	hand->SetLayerParentBone(1);
	bones->AddLayer(hand);
	doc.SetCurFrame(24);
	QE_Matrix m;
	hand->GetFullTransform(24, m, nullptr);
	QE_Vector2 p(0.0f, 0.75f);
	m.Transform(p);
	EXPECT_NEAR(-0.5f, p.x, 1e-5f);
	EXPECT_NEAR(0.25f, p.y, 1e-5f);
}

// Drawing.

struct RegionCase {
	int mode;
	float length;
	float strength;
	float radius;
};

class BoneLayerRegions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(BoneLayerRegions, RadiusFollowsTheBindingMode)
{
	const RegionCase& c = GetParam();
	M_Bone bone(0);
	bone.fLength = c.length;
	bone.fStrength = c.strength;
	EXPECT_NEAR(c.radius, BoneLayer::BoneRegionRadius(c.mode, bone), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, BoneLayerRegions, ::testing::Values(
	RegionCase{REGION_BINDING, 1.0f, 1.0f, 0.5f},
	RegionCase{FLEXI_BINDING, 1.0f, 1.0f, 0.2515f},
	RegionCase{REGION_BINDING, 0.5f, 3.0f, 0.75f},
	RegionCase{FLEXI_BINDING, 0.25f, 2.0f, 0.35566f}));

// Counts the origin markers drawn, and where.
class OriginRecorder : public LayerRenderer {
public:
	OriginRecorder() : fPrevious(SetLayerRenderer(this)) {}
	~OriginRecorder() override { SetLayerRenderer(fPrevious); }

	QE_Graphics* NewGraphics() override { return nullptr; }
	void DrawLayer(VanuLayer&, VanuDoc*, QE_Graphics*, int&, VanuLayer*,
		RenderSettings*) override {}
	void RenderLayerItem(VanuLayer&, VanuDoc*, QE_Graphics*, QE_BitmapInfo*,
		QE_BitmapInfo*, int, RenderSettings*) override {}
	void DrawOrigin(QE_Graphics*, float x, float y) override
	{
		fCount++;
		fAt.Set(x, y);
	}

	int fCount = 0;
	QE_Vector2 fAt;

private:
	LayerRenderer* fPrevious = nullptr;	// not owned
};

// A sub-layer that records the modes it is drawn in.
class DrawProbe : public VanuLayer {
public:
	void Draw(VanuDoc*, QE_Graphics*, int& mode, VanuLayer*, RenderSettings*) override
	{
		fModes += std::to_string(mode);
	}

	std::string fModes;
};

// Sets the "Hide Controlled Bones" view option for one test and puts it back.
class HideControlledScope : public PreferenceScope<bool> {
public:
	explicit HideControlledScope(bool on)
		: PreferenceScope(VanuPreferences().fHideControlledBones, on) {}
};

const uint32_t kWhite = 0xFFFFFFFFu;

// The editor colour an anti-aliased pixel over white shows: the one whose
// blend with white at some coverage comes nearest, or "none" for white.
std::string
EditorColourOf(uint32_t pixel)
{
	if (pixel == kWhite)
		return "none";
	struct Named {
		const char* fName;
		rgb_color fColor;
	};
	const VanuPrefs& prefs = VanuPreferences();
	const Named candidates[] = {
		{"object", prefs.fColObj}, {"selected", prefs.fColSel}, {"inactive", prefs.fColInac},
		{"parent", rgb_color{102, 152, 203, 255}},
	};
	float p[3] = {float((pixel >> 16) & 0xFF) - 255.0f, float((pixel >> 8) & 0xFF) - 255.0f,
		float(pixel & 0xFF) - 255.0f};
	const char* best = "?";
	float bestResidual = 1e30f;
	for (const Named& c : candidates) {
		float d[3] = {c.fColor.r - 255.0f, c.fColor.g - 255.0f, c.fColor.b - 255.0f};
		float dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
		float coverage = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / dd;
		float residual = 0.0f;
		for (int i = 0; i < 3; i++)
			residual += (p[i] - coverage * d[i]) * (p[i] - coverage * d[i]);
		if (coverage > 0.25f && residual < bestResidual) {
			bestResidual = residual;
			best = c.fName;
		}
	}
	return bestResidual < 50.0f ? best : "?";
}

// A bone 0.5 long pointing up from the centre of a 64 x 64 view whose unit is
// 32 pixels, y up: it runs along the middle of pixel column 32.
class BoneLayerDrawing : public ::testing::Test {
protected:
	void SetUp() override
	{
		fLayer = new BoneLayer;
		fBone = fLayer->fSkeleton.AddBone(0);
		fBone->fLength = 0.5f;
		fBone->fAnimPos.SetValue(0, QE_Vector2(1.0f / 64.0f, 0.0f));
		fProbe = new DrawProbe;
		fLayer->AddLayer(fProbe);
		fDoc.AddLayer(fLayer);
		fGraphics.SetViewMode(2);
	}

	std::string DrawnOnTheBone(VanuLayer* current, int mode = 2)
	{
		fPixels = Bitmap32(64, 64, kWhite);
		fGraphics.SetBitmap(fPixels.Info());
		fGraphics.BeginDraw();
		fDoc.SetCurrentLayer(current);
		fLayer->Draw(&fDoc, &fGraphics, mode, current, nullptr);
		return EditorColourOf(fPixels.At(32, 24));
	}

	OriginRecorder fOrigins;
	Bitmap32 fPixels{64, 64, kWhite};
	QE_Graphics fGraphics;
	VanuDoc fDoc;
	BoneLayer* fLayer = nullptr;	// owned by fDoc
	M_Bone* fBone = nullptr;		// owned by the skeleton
	DrawProbe* fProbe = nullptr;	// owned by fLayer
};

TEST_F(BoneLayerDrawing, CurrentLayerDrawsItsBonesAndOrigin)
{
	fLayer->SetOrigin(0.25f, -0.5f);
	EXPECT_EQ("object", DrawnOnTheBone(fLayer));
	EXPECT_EQ(1, fOrigins.fCount);
	EXPECT_FLOAT_EQ(0.25f, fOrigins.fAt.x);
	EXPECT_FLOAT_EQ(-0.5f, fOrigins.fAt.y);
	EXPECT_EQ("", fProbe->fModes);	// the overlay of the current layer is its own
	EXPECT_EQ(kWhite, fPixels.At(20, 24));
}

TEST_F(BoneLayerDrawing, SelectedAndLockedBonesTakeTheirColours)
{
	fBone->fSelected = true;
	EXPECT_EQ("selected", DrawnOnTheBone(fLayer));
	fBone->fSelected = false;
	fBone->fIKLock.value = true;
	EXPECT_EQ("inactive", DrawnOnTheBone(fLayer));
	fBone->fIKLock.value = false;

	M_Bone* child = fLayer->fSkeleton.AddBone(0);	// above the tip, selected alone
	child->fParent = 0;
	child->fAnimPos.SetValue(0, QE_Vector2(0.5f, 0.0f));
	child->fAnimAngle.SetValue(0, 0.0f);
	child->fSelected = true;
	fLayer->SetCurFrame(0);
	EXPECT_EQ("parent", DrawnOnTheBone(fLayer));
	EXPECT_EQ("selected", EditorColourOf(fPixels.At(32, 12)));
	fBone->fSelected = true;	// two selected: no parent mark
	EXPECT_EQ("selected", DrawnOnTheBone(fLayer));
}

TEST_F(BoneLayerDrawing, OverAnEditedSubLayerBonesAreInactiveUnlessBound)
{
	EXPECT_EQ("inactive", DrawnOnTheBone(fProbe));
	EXPECT_EQ("2", fProbe->fModes);
	EXPECT_EQ(0, fOrigins.fCount);

	fDoc.fToolName = "QE_BindLayer";
	fProbe->SetLayerParentBone(0);	// binding shows the bone the layer follows
	EXPECT_EQ("selected", DrawnOnTheBone(fProbe));
	EXPECT_TRUE(fBone->fSelected);
}

TEST_F(BoneLayerDrawing, OtherModesDrawOnlyTheSubLayers)
{
	EXPECT_EQ("none", DrawnOnTheBone(fProbe, 0));
	EXPECT_EQ("1", fProbe->fModes);	// the current layer is drawn as such
	EXPECT_EQ(0, fOrigins.fCount);
}

TEST_F(BoneLayerDrawing, ControlledBonesCanBeHidden)
{
	HideControlledScope hide(true);
	fBone->fBoneDynamics.SetValue(0, true);
	fLayer->SetCurFrame(0);
	EXPECT_EQ("inactive", DrawnOnTheBone(fLayer));	// frame 0 shows every bone
	fLayer->SetCurFrame(2);
	EXPECT_EQ("none", DrawnOnTheBone(fLayer));
}

TEST_F(BoneLayerDrawing, FrameZeroDrawsTheRestPose)
{
	fBone->fAnimAngle.SetValue(5, 0.0f);
	fLayer->SetCurFrame(5);
	fLayer->SetCurFrame(0);
	fBone->fAngle = 0.0f;	// as a tool would leave it
	EXPECT_EQ("object", DrawnOnTheBone(fLayer));
	EXPECT_FLOAT_EQ(kHalfPi, fBone->fAngle);
}

// The region of a bone 0.5 long in flexible binding reaches 0.2115 (6.8
// pixels) around it; the strength tool shows it at frame 0 only.
TEST_F(BoneLayerDrawing, StrengthToolShowsTheRegions)
{
	DrawnOnTheBone(fLayer);
	EXPECT_EQ(kWhite, fPixels.At(37, 24));
	fDoc.fToolName = "QE_BoneStrength";
	DrawnOnTheBone(fLayer);
	uint32_t tinted = fPixels.At(37, 24);
	EXPECT_NE(kWhite, tinted);
	EXPECT_GT(tinted & 0xFF, 200u);	// a faint fill, alpha 32
	EXPECT_EQ(kWhite, fPixels.At(42, 24));
	fLayer->SetCurFrame(3);
	DrawnOnTheBone(fLayer);
	EXPECT_EQ(kWhite, fPixels.At(37, 24));
}

}	// namespace

}  // namespace bonelayer_test
