// tests/lib_vanu/m_skeleton_test.cpp: bone matrices of a two-bone arm, control
// links, deletion and renumbering, the skeleton block with its mends, binding,
// inverse kinematics, locks and the dynamics state.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/m_bone.h"
#include "lib_vanu/m_skeleton.h"
#include "tests/support/script_sink_capture.h"
#include "tests/support/stream_helpers.h"

namespace m_skeleton_test {

// Builds small skeletons by hand, turns their poses into matrices with UpdateBoneMatrix, and
// compares points sent through those matrices, or bound by BindPoint, with positions worked out on
// paper. A changed angle, length or scale reaches the matrices only through a new update, so the
// pose tests call it before they look. The solver tests instead read the matrices straight after
// IKAngleSolver. Block tests go through WriteSkeleton and ReadSkeleton, which use a memory stream
// in place of a file, and the tests of bad indices capture the reports.
static const float kPi = 3.14159265f;
// Leaves room for float rounding: kPi / 2 is not an exact quarter turn, so coordinates that should
// be 0 come out slightly off.
static const float kTol = 1e-5f;

// Transform works in place on a 3D vector, so the point goes in with z 0 and its x and y are read
// back.
static QE_Vector2
Apply(const QE_Matrix& m, float x, float y)
{
	QE_Vector3 v(x, y, 0.0f);
	m.Transform(v);
	return QE_Vector2(v.x, v.y);
}

// Evaluates its argument once, and the do/while makes it a single statement. As a macro it also
// reports a failure at the line of the test that used it.
#define EXPECT_VEC2(ex, ey, v) \
	do { \
		QE_Vector2 got_ = (v); \
		EXPECT_NEAR((ex), got_.x, kTol); \
		EXPECT_NEAR((ey), got_.y, kTol); \
	} while (0)

// Adds a bone with its rest pose keyed at frame 0 and its current pose equal to it.
static M_Bone*
AddRestBone(M_Skeleton& s, int parent, float x, float y, float angle, float length)
{
	M_Bone* b = s.AddBone(0);
	// The parent is a bone index, -1 for a root. Position and angle are relative to the parent's
	// frame, so a child at (1, 0) of a unit bone sits at its tip however the parent turns.
	b->fParent = parent;
	// The frame-0 keys give the rest pose, while fPos and fAngle below are the current one. Tests
	// that later change only fAngle therefore move the bone away from its rest.
	b->fAnimPos.SetValue(0, QE_Vector2(x, y));
	b->fAnimAngle.SetValue(0, angle);
	b->fPos.Set(x, y);
	b->fAngle = angle;
	b->fLength = length;
	return b;
}

// Upper arm from (0, 0) along +x, forearm from its tip, both 1 long.
class TwoBoneArm : public ::testing::Test {
protected:
	void SetUp() override
	{
		fUpper = AddRestBone(fSkeleton, -1, 0.0f, 0.0f, 0.0f, 1.0f);
		fLower = AddRestBone(fSkeleton, 0, 1.0f, 0.0f, 0.0f, 1.0f);
		// With -1 the update covers the whole skeleton, not one bone.
		fSkeleton.UpdateBoneMatrix(-1);
	}

	M_Skeleton fSkeleton;
	// Shortcuts to bones 0 and 1 of fSkeleton; the fixture never frees them.
	M_Bone* fUpper = nullptr;
	M_Bone* fLower = nullptr;
};

TEST(M_Bone, NewBonePointsUpWithQuarterLength)
{
	M_Skeleton s;
	M_Bone* b = s.AddBone(0);
	b->fAnimPos.SetValue(0, QE_Vector2(0.5f, -0.25f));
	b->fPos.Set(0.5f, -0.25f);
	s.UpdateBoneMatrix(-1);
	EXPECT_FLOAT_EQ(1.5707964f, b->fAngle);
	EXPECT_FLOAT_EQ(0.25f, b->fLength);
	EXPECT_VEC2(0.5f, -0.25f, b->fRestBase);
	// The default angle points along +y, so the tip lies one length above the base: -0.25 + 0.25 =
	// 0.
	EXPECT_VEC2(0.5f, 0.0f, b->fRestTip);
	EXPECT_EQ(-1, b->fParent);
}

TEST(M_Bone, SetNameDropsQuotes)
{
	M_Bone b(0);
	b.SetName("a\"rm\"");
	EXPECT_STREQ("arm", b.Name());
}

struct ArmCase {
	float upper;	// current angles; the rest angles are 0
	float lower;
	QE_Vector2 lowerTip;	// moved tip of the forearm
	QE_Vector2 upperPoint;	// (0.5, 0) through the upper arm's point matrix
	QE_Vector2 lowerPoint;	// (1.5, 0) through the forearm's point matrix
};

class ArmAngles : public TwoBoneArm, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(ArmAngles, MatricesFollowTheAngles)
{
	const ArmCase& c = GetParam();
	fUpper->fAngle = c.upper;
	fLower->fAngle = c.lower;
	fSkeleton.UpdateBoneMatrix(-1);
	// The moved matrix takes coordinates in the bone's own frame, where (1, 0) is the tip of a
	// unit bone.
	EXPECT_VEC2(c.lowerTip.x, c.lowerTip.y, Apply(fLower->fMovedMatrix, 1.0f, 0.0f));
	EXPECT_VEC2(c.upperPoint.x, c.upperPoint.y, Apply(fUpper->fPtMatrix, 0.5f, 0.0f));
	// The point matrix takes a point at its rest position in the drawing to where the bone carries
	// it. With angles 0 and pi/2, (1.5, 0) is 0.5 along the forearm, which turns a quarter about
	// (1, 0), so it lands on (1, 0.5).
	EXPECT_VEC2(c.lowerPoint.x, c.lowerPoint.y, Apply(fLower->fPtMatrix, 1.5f, 0.0f));
	// The rest pose does not move.
	EXPECT_VEC2(1.0f, 0.0f, fLower->fRestBase);
	EXPECT_VEC2(2.0f, 0.0f, fLower->fRestTip);
}

// Hand-worked: the forearm turns about the upper arm's tip, which turns about (0, 0).
INSTANTIATE_TEST_SUITE_P(Poses, ArmAngles, ::testing::Values(
	ArmCase{0.0f, 0.0f, {2.0f, 0.0f}, {0.5f, 0.0f}, {1.5f, 0.0f}},
	ArmCase{kPi / 2, 0.0f, {0.0f, 2.0f}, {0.0f, 0.5f}, {0.0f, 1.5f}},
	ArmCase{0.0f, kPi / 2, {1.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 0.5f}},
	ArmCase{kPi / 2, kPi / 2, {-1.0f, 1.0f}, {0.0f, 0.5f}, {-0.5f, 1.0f}},
	ArmCase{kPi, -kPi / 2, {-1.0f, 1.0f}, {-0.5f, 0.0f}, {-1.0f, 0.5f}}));

TEST_F(TwoBoneArm, FlexiBindingBlendsByDistance)
{
	fUpper->fAngle = kPi / 2;
	fLower->fAngle = kPi / 2;
	fSkeleton.UpdateBoneMatrix(-1);
	// (0.5, 0) lies on the upper arm (weight 1) and 0.5 behind the forearm's
	// base (weight 1 / (1000 * 0.5^4 + 1) = 1 / 63.5). Upper: (0, 0.5);
	// forearm: (0.5, 1). Blend (63.5 * (0, 0.5) + (0.5, 1)) / 64.5.
	QE_Vector2 bound;
	fSkeleton.BindPoint(QE_Vector2(0.5f, 0.0f), bound);
	EXPECT_VEC2(0.5f / 64.5f, 32.75f / 64.5f, bound);
	// The weights left on the bones are normalized: the raw 1 and 1/63.5 add up to 64.5/63.5,
	// which gives 63.5/64.5 and 1/64.5.
	EXPECT_NEAR(63.5f / 64.5f, fUpper->fBindWeight, kTol);
	EXPECT_NEAR(1.0f / 64.5f, fLower->fBindWeight, kTol);
}

TEST_F(TwoBoneArm, FlexiWeightAtStrengthDistance)
{
	// (1.5, 1): 1 from the forearm (weight 1/1001), and beyond the upper
	// arm's tip by sqrt(0.25 + 1) (weight 1 / (1000 * 1.5625 + 1)).
	fLower->fAngle = kPi / 2;
	fSkeleton.UpdateBoneMatrix(-1);
	QE_Vector2 bound;
	fSkeleton.BindPoint(QE_Vector2(1.5f, 1.0f), bound);
	// The fourth power of a distance is its square squared: 1 gives 1000 * 1 + 1 = 1001, and 1.25
	// gives 1000 * 1.5625 + 1 = 1563.5.
	float wl = 1.0f / 1001.0f;
	float wu = 1.0f / 1563.5f;
	EXPECT_NEAR(wl / (wl + wu), fLower->fBindWeight, 1e-4f);
	// Forearm turned a quarter about (1, 0): (1.5, 1) -> (0, 0.5); upper still.
	float sum = wl + wu;
	EXPECT_VEC2((wl * 0.0f + wu * 1.5f) / sum, (wl * 0.5f + wu * 1.0f) / sum, bound);
}

TEST_F(TwoBoneArm, ZeroLengthBoneIsSkippedAndZeroWeightsKeepThePoint)
{
	fLower->fLength = 0.0f;
	fSkeleton.UpdateBoneMatrix(-1);
	QE_Vector2 bound;
	fSkeleton.BindPoint(QE_Vector2(0.5f, 0.0f), bound);
	// A bone without length has no direction to measure along, so a division by its length would
	// show up here as a NaN or infinity.
	EXPECT_TRUE(std::isfinite(bound.x) && std::isfinite(bound.y));
	// The upper arm takes the whole weight. Had the forearm taken part, this would be 63.5/64.5 as
	// in the blend above.
	EXPECT_FLOAT_EQ(1.0f, fUpper->fBindWeight);
	EXPECT_FLOAT_EQ(0.0f, fLower->fBindWeight);

	// Now no bone gives any weight, so the sum to normalize by is 0. The point must come back
	// unmoved although the upper arm has turned.
	fUpper->fStrength = 0.0f;
	fUpper->fAngle = 1.0f;
	fSkeleton.UpdateBoneMatrix(-1);
	fSkeleton.BindPoint(QE_Vector2(0.3f, 0.7f), bound);
	EXPECT_VEC2(0.3f, 0.7f, bound);
}

TEST_F(TwoBoneArm, RegionBindingFallsBackToNearestRegionEdge)
{
	fSkeleton.fBindingMode = REGION_BINDING;	// radius 0.5 each
	fLower->fAngle = kPi / 2;
	fSkeleton.UpdateBoneMatrix(-1);
	// (2.2, 3): 3 from the forearm's line beyond its tip... nearest edge is the forearm's.
	QE_Vector2 bound;
	fSkeleton.BindPoint(QE_Vector2(2.0f, 3.0f), bound);
	// The point is outside both regions, so one bone takes it whole. The forearm's rest tip (2, 0)
	// is 3 away and the upper arm's (1, 0) about 3.16; with equal radii the forearm wins.
	QE_Vector2 expected = Apply(fLower->fPtMatrix, 2.0f, 3.0f);
	EXPECT_VEC2(expected.x, expected.y, bound);
	// Inside the upper arm's region only: s = 0.25 / 0.5, w = 1 - (0.75 - 0.25).
	fSkeleton.BindPoint(QE_Vector2(0.2f, 0.25f), bound);
	// The raw weight of 0.5 normalizes to 1 because it is the only one: the forearm's base is
	// about 0.84 away, beyond its radius of 0.5. The upper arm has not turned, so the point stays.
	EXPECT_FLOAT_EQ(1.0f, fUpper->fBindWeight);
	EXPECT_VEC2(0.2f, 0.25f, bound);
}

TEST(M_Skeleton, RegionBoneWithoutStrengthGivesNoWeight)
{
	M_Skeleton s;
	s.fBindingMode = REGION_BINDING;
	M_Bone* b = AddRestBone(s, -1, 0.0f, 0.0f, 0.0f, 1.0f);
	b->fStrength = 0.0f;
	s.UpdateBoneMatrix(-1);
	QE_Vector2 bound;
	s.BindPoint(QE_Vector2(0.5f, 0.0f), bound);
	// The point lies on the bone, at distance 0, and even there a strength of 0 must give weight 0
	// and not a NaN.
	EXPECT_FLOAT_EQ(0.0f, b->fBindWeight);
}

TEST_F(TwoBoneArm, FlexiPointMatrixCarriesAndTurns)
{
	fUpper->fAngle = kPi / 2;
	fLower->fAngle = kPi / 2;
	fLower->fLength = 0.0f;	// only the upper arm binds
	fSkeleton.UpdateBoneMatrix(-1);
	QE_Matrix m;
	fSkeleton.FlexiPointMatrix(QE_Vector2(0.5f, 0.0f), m);
	// The matrix is made for one point but must also hold beside it: the point itself goes to its
	// bound position, and one 0.1 further along x goes 0.1 further along y.
	EXPECT_VEC2(0.0f, 0.5f, Apply(m, 0.5f, 0.0f));
	EXPECT_VEC2(0.0f, 0.6f, Apply(m, 0.6f, 0.0f));	// the x axis turned a quarter
}

TEST_F(TwoBoneArm, NearestBone)
{
	EXPECT_EQ(0, fSkeleton.NearestBone(QE_Vector2(0.4f, 0.3f)));
	EXPECT_EQ(1, fSkeleton.NearestBone(QE_Vector2(1.6f, -0.3f)));
	EXPECT_EQ(0, fSkeleton.NearestBone(QE_Vector2(1.0f, 0.5f)));	// a tie keeps the lower
	M_Skeleton empty;
	EXPECT_EQ(-1, empty.NearestBone(QE_Vector2(0.0f, 0.0f)));
}

TEST(M_Skeleton, ControlledAngleStaysInItsConstraints)
{
	M_Skeleton s;
	M_Bone* driver = AddRestBone(s, -1, 0.0f, 0.0f, 0.0f, 1.0f);
	M_Bone* driven = AddRestBone(s, -1, 0.0f, 1.0f, 0.5f, 1.0f);
	M_Bone* loose = AddRestBone(s, -1, 0.0f, 2.0f, 0.0f, 1.0f);
	driven->fAngleControlParent = 0;
	driven->fAngleControlScale = 2.0f;
	driven->fConstraints = true;
	loose->fConstraints = true;
	loose->fAngle = 3.0f;
	for (float turn : {0.3f, 2.0f, -5.0f}) {
		driver->fAngle = turn;
		s.UpdateBoneMatrix(-1);
		// The driven angle is its rest angle plus the scale times the driver's turn, held within
		// 1.2217305 of the rest angle. A turn of 0.3 gives 1.1, inside the limits; 2.0 gives 4.5,
		// cut to 1.7217305; -5.0 gives -9.5, cut to -0.7217305.
		float expected = std::fmax(0.5f - 1.2217305f, std::fmin(0.5f + 1.2217305f, 0.5f + 2 * turn));
		EXPECT_NEAR(expected, driven->fAngle, kTol) << turn;
	}
	EXPECT_FLOAT_EQ(3.0f, loose->fAngle);	// no control parent: not clamped
}

TEST(M_Skeleton, ParentScaleMovesChildToScaledTip)
{
	M_Skeleton s;
	M_Bone* parent = AddRestBone(s, -1, 0.0f, 0.0f, 0.0f, 0.25f);
	M_Bone* child = AddRestBone(s, 0, 0.25f, 0.0f, 0.0f, 0.25f);
	parent->fScale = 2.0f;
	s.UpdateBoneMatrix(-1);
	// The child keeps its own position value of 0.25, yet its base follows the parent's tip, which
	// scale 2 moves from 0.25 to 0.5.
	EXPECT_VEC2(0.5f, 0.0f, Apply(child->fMovedMatrix, 0.0f, 0.0f));
	// The child's point matrix shifts by 0.25 and does not stretch.
	EXPECT_VEC2(0.6f, 0.1f, Apply(child->fPtMatrix, 0.35f, 0.1f));
	// The parent's own points do stretch along it: 0.2 becomes 0.4.
	EXPECT_VEC2(0.4f, 0.0f, Apply(parent->fPtMatrix, 0.2f, 0.0f));
}

// Bones: 0 root, 1 child of 0, 2 child of 1, 3 child of 1, 4 child of 2, 5 root
// whose angle follows bone 3, 6 child of 5.
class BoneTree : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The index in this array is the bone's number, and each parent comes before its children.
		// Only the links matter here, so the bones all share one position.
		int parents[] = {-1, 0, 1, 1, 2, -1, 5};
		for (int p : parents)
			AddRestBone(fSkeleton, p, 0.0f, 0.0f, 0.0f, 1.0f);
		// These two links cross what the deletions remove: bone 3 goes with bone 1, while bone 5
		// survives under a new number.
		fSkeleton.GetBone(5)->fAngleControlParent = 3;
		fSkeleton.GetBone(6)->fPosControlParent = 5;
	}

	M_Skeleton fSkeleton;
	ScriptSinkCapture fReports;
};

TEST_F(BoneTree, DeleteRemovesDescendantsAndRenumbers)
{
	M_Bone* five = fSkeleton.GetBone(5);
	// Bones 2, 3 and 4 go along with bone 1, so the old 0, 5 and 6 become 0, 1 and 2.
	fSkeleton.DeleteBone(1);
	ASSERT_EQ(3, fSkeleton.GetNumBones());
	EXPECT_EQ(five, fSkeleton.GetBone(1));
	// Bone 3, which it followed, is gone, so the link is cleared. The links to old bone 5 below
	// are renumbered to 1 instead.
	EXPECT_EQ(-1, five->fAngleControlParent);
	EXPECT_EQ(1, fSkeleton.GetBone(2)->fParent);
	EXPECT_EQ(1, fSkeleton.GetBone(2)->fPosControlParent);
	fSkeleton.DeleteBone(3);
	EXPECT_TRUE(fReports.Contains("M_Skeleton:DeleteBone - out of range"));
}

// The index counts bones as they are before the deletion, the expected value as they would be
// after it; -1 means no bone.
struct AfterDeleteCase { int deleted; int index; int expected; };

class BoneIndexAfterDelete : public BoneTree,
	public ::testing::WithParamInterface<AfterDeleteCase> {};

TEST_P(BoneIndexAfterDelete, MapsToSurvivor)
{
	const AfterDeleteCase& c = GetParam();
	// Nothing is deleted here: the call only works out the new number while the old links still
	// stand. For {2, 3}, bones 2 and 4 would go, and as one of them lies before 3, it becomes 2.
	EXPECT_EQ(c.expected, fSkeleton.BoneIndexAfterDelete(c.deleted, c.index));
}

INSTANTIATE_TEST_SUITE_P(Cases, BoneIndexAfterDelete, ::testing::Values(
	AfterDeleteCase{2, 4, 1},	// below the deleted bone: its parent
	AfterDeleteCase{0, 4, -1},	// a root deleted: nothing survives above
	AfterDeleteCase{1, 6, 2},	// after four removed bones
	AfterDeleteCase{2, 3, 2},	// a sibling keeps its index
	AfterDeleteCase{2, -1, -1}));

TEST_F(BoneTree, ChildrenAndAncestry)
{
	// Only direct children count: 2 and 3, but not the grandchild 4. Passing true leaves out
	// children that have a control parent.
	EXPECT_EQ(2, fSkeleton.CountBoneChildren(1, false));
	EXPECT_EQ(2, fSkeleton.GetFirstChildBone(1, true));
	EXPECT_EQ(0, fSkeleton.CountBoneChildren(5, true));	// bone 6 has a control parent
	EXPECT_EQ(-1, fSkeleton.GetFirstChildBone(5, true));
	// The ancestor comes first in IsBoneChild and second in IsBoneParent. A bone counts as its own
	// child, and -1 is nobody's ancestor.
	EXPECT_TRUE(fSkeleton.IsBoneChild(0, 4));
	EXPECT_TRUE(fSkeleton.IsBoneChild(4, 4));
	EXPECT_FALSE(fSkeleton.IsBoneChild(3, 4));
	EXPECT_FALSE(fSkeleton.IsBoneChild(-1, 4));
	EXPECT_TRUE(fSkeleton.IsBoneParent(4, 1));
	EXPECT_EQ(0, fSkeleton.CountBoneChildren(7, false));
	EXPECT_EQ(-1, fSkeleton.GetFirstChildBone(-1, false));
	EXPECT_TRUE(fReports.Contains("M_Skeleton:CountBoneChildren - out of range"));
	EXPECT_TRUE(fReports.Contains("M_Skeleton:GetFirstChildBone - out of range"));
	EXPECT_EQ(nullptr, fSkeleton.GetBone(7));
	EXPECT_EQ(2, fReports.Count());	// GetBone is silent
}

TEST_F(BoneTree, SelectConnectedTakesTheWholeTree)
{
	fSkeleton.GetBone(3)->fSelected = true;
	// From bone 3 the selection has to climb to the root and come down the other branch to 2 and
	// 4.
	fSkeleton.SelectConnected();
	for (int i = 0; i < 5; i++)
		EXPECT_TRUE(fSkeleton.GetBone(i)->fSelected) << i;
	// Bone 5 follows the angle of bone 3, but a control link does not join two trees.
	EXPECT_FALSE(fSkeleton.GetBone(5)->fSelected);
	EXPECT_EQ(0, fSkeleton.SelectedBoneID());
	fSkeleton.SelectInverse();
	// The inverse leaves 5 and 6 selected, and the lower index is returned.
	EXPECT_EQ(5, fSkeleton.SelectedBoneID());
}

static std::string
WriteSkeleton(M_Skeleton& s)
{
	QE_MemoryStream stream;
	stream.Open(0);
	s.Write(stream);
	// Writing leaves the position at the end, so without this RestOf would find nothing.
	stream.Rewind();
	return RestOf(stream);
}

// The version is set on the stream because the block's text carries none and the reader chooses
// the layout by it. The stream is local, so its message is copied out before it goes.
static bool
ReadSkeleton(M_Skeleton& s, const std::string& text, std::string* error = nullptr,
	int version = 14)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	stream.SetVersion(version);
	bool ok = s.Read(stream);
	if (error != nullptr)
		*error = stream.ErrorMessage().CStr();
	return ok;
}

TEST_F(BoneTree, ReadAppendsAndShiftsLinks)
{
	std::string block = WriteSkeleton(fSkeleton);
	M_Skeleton target;
	// Three bones already there make the shift 3, so a link that was not shifted would be seen.
	for (int i = 0; i < 3; i++)
		target.AddBone(0);
	ASSERT_TRUE(ReadSkeleton(target, block));
	ASSERT_EQ(10, target.GetNumBones());
	// Bone 5 is the block's bone 2, whose parent 1 becomes 1 + 3 = 4. A link of -1 must stay -1
	// and not turn into 2.
	EXPECT_EQ(4, target.GetBone(5)->fParent);
	EXPECT_EQ(-1, target.GetBone(3)->fParent);
	EXPECT_EQ(6, target.GetBone(8)->fAngleControlParent);
	EXPECT_EQ(8, target.GetBone(9)->fPosControlParent);
	EXPECT_EQ(&target, target.GetBone(9)->fSkeleton);
}

TEST(M_Skeleton, WriteReadRoundTrip)
{
	M_Skeleton s;
	s.fBindingMode = REGION_BINDING;
	M_Bone* b = AddRestBone(s, -1, 0.25f, -0.5f, 0.75f, 0.5f);
	b->SetName("hip");
	b->fStrength = 2.0f;
	b->fOffset.Set(0.1f, 0.2f);
	b->fConstraints = true;
	b->fBoneDynamics.SetValue(0, true);
	b->fTorqueForce = 3.0f;
	// A second key away from frame 0 shows that the whole channel is stored and that the current
	// angle is not taken from the last key.
	b->fAnimAngle.SetValue(12, 1.25f);
	M_Skeleton copy;
	ASSERT_TRUE(ReadSkeleton(copy, WriteSkeleton(s)));
	ASSERT_EQ(1, copy.GetNumBones());
	M_Bone* c = copy.GetBone(0);
	EXPECT_EQ(REGION_BINDING, copy.fBindingMode);
	EXPECT_STREQ("hip", c->Name());
	EXPECT_FLOAT_EQ(0.5f, c->fLength);
	EXPECT_FLOAT_EQ(2.0f, c->fStrength);
	EXPECT_VEC2(0.1f, 0.2f, c->fOffset);
	EXPECT_TRUE(c->fConstraints);
	EXPECT_TRUE(c->fBoneDynamics.GetValue(0));
	EXPECT_FLOAT_EQ(3.0f, c->fTorqueForce);
	EXPECT_FLOAT_EQ(1.25f, c->fAnimAngle.GetValue(12));
	EXPECT_FLOAT_EQ(0.75f, c->fAngle);	// the current pose takes the frame-0 values
	EXPECT_VEC2(0.25f, -0.5f, c->fPos);
	// Comparing the two texts also covers the written fields that have no check of their own
	// above.
	EXPECT_EQ(WriteSkeleton(s), WriteSkeleton(copy));
}

// Text of one bone, with the links and the dynamics part left to the caller so that a test can
// give faulty links or an older layout. In links the parent comes first, and the three control
// links stand at places 2, 4 and 7.
static std::string
OneBoneBlock(const char* links, const char* dynamics)
{
	std::string key = "\t\t[\n\t\t\tkeys 1\n\t\t\t\t0 1 0 0 ";
	auto channel = [&](const char* value) { return key + value + "\n\t\t]\n"; };
	return std::string("\t\t\"b\" ") + links + " 0 0.25 1 0 0\n\t\tfalse -1 1\n" + dynamics
		+ "\t\t2 2 1\n" + channel("0 0") + channel("1.5") + channel("1") + channel("false")
		+ channel("0 0") + channel("0");
}

TEST(M_Skeleton, OldFileReadsDynamicsAsOneFlag)
{
	std::string text = "[\n\tbinding_mode 1\n\tbones 1\n"
		+ OneBoneBlock("-1 -1 1 -1 1 1 -1 1", "\t\ttrue\n") + "]\n";
	M_Skeleton s;
	std::string error;
	// Version 12 makes the reader take a bare true where a newer block has a whole channel; the
	// flag then has to show up as the channel's value at frame 0.
	ASSERT_TRUE(ReadSkeleton(s, text, &error, 12)) << error;
	EXPECT_TRUE(s.GetBone(0)->fBoneDynamics.GetValue(0));
}

TEST(M_Skeleton, BadLinksFromAFileBecomeNone)
{
	// Bone 0 names itself, 1 and 2 are parents of each other, 3 points past the
	// end; the control links repeat those faults.
	const char* links[] = {"0 0 1 0 1 1 0 1", "2 2 1 -1 1 1 -1 1", "1 1 1 -1 1 1 -1 1",
		"9 -7 1 40 1 1 4 1"};
	std::string text = "[\n\tbinding_mode 1\n\tbones 4\n";
	for (const char* l : links)
		text += OneBoneBlock(l, "\t\ttrue\n");
	text += "]\n";
	M_Skeleton s;
	std::string error;
	ASSERT_TRUE(ReadSkeleton(s, text, &error, 12)) << error;
	for (int i = 0; i < 4; i++) {
		M_Bone* b = s.GetBone(i);
		EXPECT_LT(b->fParent, 4) << i;
		EXPECT_NE(i, b->fParent) << i;
		EXPECT_NE(i, b->fAngleControlParent) << i;
		EXPECT_EQ(-1, b->fPosControlParent) << i;
		EXPECT_EQ(-1, b->fScaleControlParent) << i;
	}
	EXPECT_EQ(-1, s.GetBone(1)->fParent);	// the first of the cycle loses its link
	// One cut is enough to end the cycle: with bone 1 a root, bone 2 can keep it as its parent.
	EXPECT_EQ(1, s.GetBone(2)->fParent);
	EXPECT_EQ(-1, s.GetBone(1)->fAngleControlParent);
	EXPECT_EQ(-1, s.GetBone(3)->fParent);
	s.UpdateBoneMatrix(-1);	// ends
	EXPECT_TRUE(s.IsBoneChild(1, 2));
}

namespace {

struct BadBlockCase { const char* text; const char* error; };

class SkeletonReadErrors : public ::testing::TestWithParam<BadBlockCase> {};

TEST_P(SkeletonReadErrors, KeepTheCountAndReport)
{
	M_Skeleton s;
	// A bone present beforehand shows that a failed read goes back to the old count and does not
	// empty the skeleton.
	s.AddBone(0);
	std::string error;
	// The line in the message counts from 1 in the block's text. A count of 2000000000 fails at
	// the same step as a word in its place, and a bone record that breaks off must not leave a
	// half-read bone behind.
	EXPECT_FALSE(ReadSkeleton(s, GetParam().text, &error));
	EXPECT_EQ(GetParam().error, error);
	EXPECT_EQ(1, s.GetNumBones());
}

INSTANTIATE_TEST_SUITE_P(Blocks, SkeletonReadErrors, ::testing::Values(
	BadBlockCase{"[\n\tbinding_mode x\n]\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\m_skeleton, line 71."},
	BadBlockCase{"[\n\tbones many\n]\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\m_skeleton, line 75."},
	BadBlockCase{"[\n\tbones 2000000000\n]\n",
		"Read error at line 2. In code file qe_tree\\lib_vanu\\m_skeleton, line 75."},
	BadBlockCase{"[\n\tbones 1\n\t\t\"b\" -1 -1\n\n]\n",
		"Read error at line 5. In code file qe_tree\\lib_vanu\\m_skeleton, line 85."},
	BadBlockCase{"[\n\tjoints 1\n]\n", "Unknown keyword: joints at line 2"}));

TEST(M_Skeleton, CommentLinesAreSkipped)
{
	M_Skeleton s;
	// The comment holds a keyword and a number, so a reader that looked inside it would try to
	// read three bones.
	EXPECT_TRUE(ReadSkeleton(s, "[\n\t# bones 3 here\n\tbinding_mode 2\n]\n"));
	EXPECT_EQ(0, s.GetNumBones());
	EXPECT_EQ(REGION_BINDING, s.fBindingMode);
}

TEST(M_Skeleton, LockKeysParentTipAndWorldAngle)
{
	M_Skeleton s;
	AddRestBone(s, -1, 0.0f, 0.0f, 0.0f, 1.0f);
	M_Bone* b = AddRestBone(s, 0, 1.0f, 0.0f, 0.0f, 1.0f);
	s.GetBone(0)->fAngle = kPi / 2;
	b->fAngle = kPi;	// world angle 3 pi / 2
	s.UpdateBoneMatrix(-1);
	s.LockBone(1, 10);
	EXPECT_TRUE(b->fIKLock.GetValue(10));
	// The locked bone's parent points along +y, so its tip, where the bone is attached, is at (0,
	// 1).
	EXPECT_VEC2(0.0f, 1.0f, b->fIKParentTarget.GetValue(10));
	// The angle is the sum along the chain, pi/2 + pi, and is not wrapped into a smaller range.
	EXPECT_NEAR(3 * kPi / 2, b->fIKGlobalAngle.GetValue(10), kTol);

	int keys = s.GetBone(0)->fIKLock.CountKeys();
	s.LockBone(0, 10);	// a root: nothing
	EXPECT_EQ(keys, s.GetBone(0)->fIKLock.CountKeys());

	s.UnlockBone(1, 20);
	EXPECT_FALSE(b->fIKLock.GetValue(20));
	// Unlocking keys the target and the angle at its frame as well, not just the lock flag.
	EXPECT_TRUE(b->fIKParentTarget.HasKey(20));
	EXPECT_TRUE(b->fIKGlobalAngle.HasKey(20));
}

// A chain of three unit bones from (0, 0) along +x.
class IKChain : public ::testing::Test {
protected:
	void SetUp() override
	{
		for (int i = 0; i < 3; i++)
			AddRestBone(fSkeleton, i - 1, i == 0 ? 0.0f : 1.0f, 0.0f, 0.0f, 1.0f);
		fSkeleton.UpdateBoneMatrix(-1);
	}

	// Reads the matrix as it stands, without an update, so the solver must leave the matrices
	// matching the angles it found.
	QE_Vector2 Tip(int i) { return Apply(fSkeleton.GetBone(i)->fMovedMatrix, 1.0f, 0.0f); }

	M_Skeleton fSkeleton;
};

TEST_F(IKChain, ReachableTargetIsMet)
{
	QE_Vector2 target(1.0f, 1.5f);
	fSkeleton.IKAngleSolver(2, target, 10);
	// The bound is on the squared distance: 2.5e-7 allows the tip to miss by 0.0005. The target is
	// about 1.8 from the root, well within the reach of 3.
	EXPECT_LT((Tip(2) - target).SquaredMag(), 2.5e-7f);
}

TEST_F(IKChain, UnreachableTargetEndsStretchedTowardIt)
{
	// The chain starts bent, so the solver has to straighten it as well as turn it.
	fSkeleton.GetBone(1)->fAngle = 1.0f;
	fSkeleton.UpdateBoneMatrix(-1);
	QE_Vector2 target(0.0f, 10.0f);
	fSkeleton.IKAngleSolver(2, target, 100);
	EXPECT_NEAR(0.0f, Tip(2).x, 1e-3f);
	// The target is 10 up the y axis but the bones reach only 3, so the tip ends at (0, 3).
	EXPECT_NEAR(3.0f, Tip(2).y, 1e-3f);
}

TEST_F(IKChain, NothingMovesWithoutPassesOrForAControlledBone)
{
	fSkeleton.IKAngleSolver(2, QE_Vector2(1.0f, 1.0f), 0);
	EXPECT_VEC2(3.0f, 0.0f, Tip(2));
	// A bone whose position follows another bone is not solved for, even with passes to spend.
	fSkeleton.GetBone(2)->fPosControlParent = 0;
	fSkeleton.IKAngleSolver(2, QE_Vector2(1.0f, 1.0f), 5);
	EXPECT_VEC2(3.0f, 0.0f, Tip(2));
	// No bone has index 7; the call just has to return.
	fSkeleton.IKAngleSolver(7, QE_Vector2(1.0f, 1.0f), 5);
}

TEST_F(IKChain, ConstraintsHoldDuringTheSolve)
{
	M_Bone* b = fSkeleton.GetBone(0);
	b->fConstraints = true;
	b->fMinConstraint = -0.1f;
	b->fMaxConstraint = 0.1f;
	// The target lies straight up the y axis, which pulls bone 0 far beyond its 0.1 either way.
	fSkeleton.IKAngleSolver(2, QE_Vector2(0.0f, 2.0f), 5);
	EXPECT_LE(b->fAngle, 0.1f + kTol);
	EXPECT_GE(b->fAngle, -0.1f - kTol);
}

TEST(M_Skeleton, ChainStopsAtThirtyTwoBones)
{
	M_Skeleton s;
	for (int i = 0; i < 40; i++)
		AddRestBone(s, i - 1, i == 0 ? 0.0f : 0.1f, 0.0f, 0.0f, 0.1f);
	s.UpdateBoneMatrix(-1);
	s.IKAngleSolver(39, QE_Vector2(2.0f, 2.0f), 1);
	// The chain counts back from the end bone: 32 bones are 39 down to 8, so bones 0 to 7 must
	// keep their angle.
	for (int i = 0; i < 8; i++)
		EXPECT_FLOAT_EQ(0.0f, s.GetBone(i)->fAngle) << i;
	EXPECT_NE(0.0f, s.GetBone(39)->fAngle);
}

TEST(M_Skeleton, DynamicsStateRoundTrip)
{
	M_Skeleton s;
	M_Bone* on = s.AddBone(0);
	M_Bone* off = s.AddBone(0);
	on->fBoneDynamics.SetValue(0, true);
	on->fDynBase.Set(1.0f, 2.0f);
	on->fDynTip.Set(3.0f, 4.0f);
	on->fDynAngle = 0.5f;
	on->fDynAcceleration = 0.25f;
	on->fDynVelocity = -1.5f;
	// Dynamics are off for this bone, so its state is not restored: the 9.0 set after saving has
	// to survive the load.
	off->fDynAngle = 7.0f;
	QE_MemoryStream state;
	s.SaveDynamicsState(state);
	// The stream was never opened here; saving opens it, and the load below needs no rewind by the
	// caller.
	ASSERT_TRUE(state.IsOpen());
	on->fDynBase.Set(0.0f, 0.0f);
	on->fDynAngle = 0.0f;
	on->fDynVelocity = 0.0f;
	off->fDynAngle = 9.0f;
	EXPECT_TRUE(s.LoadDynamicsState(state));
	EXPECT_VEC2(1.0f, 2.0f, on->fDynBase);
	EXPECT_VEC2(3.0f, 4.0f, on->fDynTip);
	EXPECT_FLOAT_EQ(0.5f, on->fDynAngle);
	EXPECT_FLOAT_EQ(0.25f, on->fDynAcceleration);
	EXPECT_FLOAT_EQ(-1.5f, on->fDynVelocity);
	EXPECT_FLOAT_EQ(9.0f, off->fDynAngle);

	s.AddBone(0);	// a state saved for two bones is ignored now
	on->fDynAngle = 4.0f;
	EXPECT_FALSE(s.LoadDynamicsState(state));
	EXPECT_FLOAT_EQ(4.0f, on->fDynAngle);
	// A stream nothing was saved to makes the load return false.
	QE_MemoryStream never;
	EXPECT_FALSE(s.LoadDynamicsState(never));
}

// A bone with dynamics on comes to rest at its angle; the others keep theirs.
TEST(M_Skeleton, RestDynamics)
{
	M_Skeleton s;
	M_Bone* on = s.AddBone(0);
	M_Bone* off = s.AddBone(0);
	on->fBoneDynamics.SetValue(0, true);
	on->fAngle = 0.75f;
	// The dynamics values start away from rest, 2.0 against the pose's 0.75 and both rates
	// nonzero, so each of the three resets can be seen.
	on->fDynAngle = 2.0f;
	on->fDynAcceleration = 3.0f;
	on->fDynVelocity = -4.0f;
	off->fDynAngle = 5.0f;
	off->fDynVelocity = 6.0f;
	s.RestDynamics();
	EXPECT_FLOAT_EQ(0.75f, on->fDynAngle);
	EXPECT_FLOAT_EQ(0.0f, on->fDynAcceleration);
	EXPECT_FLOAT_EQ(0.0f, on->fDynVelocity);
	EXPECT_FLOAT_EQ(5.0f, off->fDynAngle);
	EXPECT_FLOAT_EQ(6.0f, off->fDynVelocity);
}

}	// namespace

}  // namespace m_skeleton_test
