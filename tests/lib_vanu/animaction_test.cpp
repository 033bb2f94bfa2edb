// tests/lib_vanu/animaction_test.cpp: named actions, reference keys and the
// copying of action keys, on float channels with linear default keys.
#include <gtest/gtest.h>

#include "lib_vanu/animval.h"
#include "tests/support/prefs_scope.h"

namespace animaction_test {

// A mainline 0 -> 0 .. 40 -> 40 and an action "walk" whose last key is at
// frame 10: keys 0 -> 0 (the mainline's), 1 -> 10, 5 -> 50, 10 -> 100.
class AnimActions : public ::testing::Test {
protected:
	void SetUp() override
	{
		fChannel.SetValue(40, 40.0f);
		fChannel.ActivateAction("walk");
		fChannel.SetValue(1, 10.0f);
		fChannel.SetValue(5, 50.0f);
		fChannel.SetValue(10, 100.0f);
		fChannel.ActivateAction("");
	}

	AnimVal* Walk() { return static_cast<AnimVal*>(fChannel.Action(0)); }

	DefaultInterpScope fLinear{INTERP_LINEAR};
	AnimVal fChannel;
};

TEST_F(AnimActions, ActivatingANewNameCreatesAFrameZeroPose)
{
	fChannel.SetValue(0, 3.0f);
	fChannel.ActivateAction("run");
	EXPECT_STREQ("run", fChannel.ActionName(1));
	EXPECT_EQ(1, fChannel.CountKeys());
	EXPECT_FLOAT_EQ(3.0f, fChannel.GetValue(0));

	fChannel.SetValue(5, 9.0f);	// keys the action, not the mainline
	EXPECT_EQ(2, fChannel.CountKeys());
	fChannel.ActivateAction(nullptr);
	EXPECT_FALSE(fChannel.HasKey(5));
	EXPECT_EQ(2, fChannel.CountKeys());
	EXPECT_EQ(nullptr, fChannel.ActionName(2));
	EXPECT_EQ(nullptr, fChannel.Action(-1));
}

TEST_F(AnimActions, FrameZeroIsSharedByMainlineAndEveryAction)
{
	fChannel.ActivateAction("run");
	fChannel.SetValue(0, 7.0f);
	fChannel.ActivateAction("");
	EXPECT_FLOAT_EQ(7.0f, fChannel.GetValue(0));
	EXPECT_FLOAT_EQ(7.0f, Walk()->GetValue(0));
	EXPECT_FLOAT_EQ(7.0f, static_cast<AnimVal*>(fChannel.Action(1))->GetValue(0));
}

// A mainline whose keys begin after frame 0, as a file may hold them: the
// frame-0 key that activation makes is the new action's first value too, at
// the current frame 0 and at a later one.
TEST(AnimActionStart, ANewActionStartsFromTheMainlineFrameZeroValueWhenItsKeysBeginLater)
{
	DefaultInterpScope linear{INTERP_LINEAR};
	for (int frame : {0, 4}) {
		SCOPED_TRACE(frame);
		AnimVal channel;
		channel.SetValue(1, 1.5f);
		channel.SetValue(13, 2.5f);
		channel.DeleteKey(0);
		ASSERT_EQ(1, channel.GetKeyWhen(0));
		channel.SetWhen(frame);
		channel.ActivateAction("wave");
		EXPECT_FLOAT_EQ(1.5f, channel.GetValue(0));
		EXPECT_FLOAT_EQ(1.5f, channel.GetValue(frame));
		EXPECT_FLOAT_EQ(1.5f, channel.value);
		channel.ActivateAction("");
		EXPECT_FLOAT_EQ(1.5f, static_cast<AnimVal*>(channel.Action(0))->GetValue(0));
		EXPECT_EQ(0, channel.GetKeyWhen(0));
	}
}

TEST_F(AnimActions, ActiveActionTakesTheCurrentFrame)
{
	fChannel.SetWhen(5);
	EXPECT_FLOAT_EQ(5.0f, fChannel.value);
	fChannel.ActivateAction("walk");
	EXPECT_FLOAT_EQ(50.0f, fChannel.value);
	EXPECT_EQ(10, fChannel.Duration());
	fChannel.ActivateAction("");
	EXPECT_FLOAT_EQ(5.0f, fChannel.value);
}

TEST_F(AnimActions, ReferenceKeysPlayTheAction)
{
	fChannel.InsertActionReference("walk", 20);
	// Keys at 19 (held), 20 (reference) and 29 (the action's last pose).
	const int frames[] = {0, 19, 20, 29, 40};
	ASSERT_EQ(5, fChannel.CountKeys());
	for (int i = 0; i < 5; i++)
		EXPECT_EQ(frames[i], fChannel.GetKeyWhen(i));
	EXPECT_EQ(INTERP_POSE, fChannel.GetKeyInterpType(20));
	EXPECT_FLOAT_EQ(19.0f, fChannel.GetValue(19));
	EXPECT_FLOAT_EQ(100.0f, fChannel.GetValue(29));

	// On its own frame: action frame 1 with the action's own pose (10).
	EXPECT_FLOAT_EQ(10.0f, fChannel.GetValue(20));
	// Frames 21..28 play action frames 2..9 from the reference's value, 20:
	// frame 2 is 10 + (50 - 10) / 4, frame 9 is 50 + 50 x 4/5.
	EXPECT_FLOAT_EQ(20.0f, fChannel.GetValue(21));
	EXPECT_FLOAT_EQ(90.0f, fChannel.GetValue(28));
	EXPECT_FLOAT_EQ(0.0f, Walk()->GetValue(0));	// pose put back afterwards
}

TEST_F(AnimActions, ReferenceAsLastKeyExtendsTheDuration)
{
	fChannel.DeleteKey(40);
	fChannel.SetValue(30, 30.0f);
	fChannel.DeleteKey(0);
	fChannel.SetValue(0, 0.0f);
	fChannel.InsertActionReference("walk", 30);
	EXPECT_EQ(30 + 10 - 1, fChannel.Duration());
	// After the last key the action keeps playing, then holds its last value.
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(34));
	EXPECT_FLOAT_EQ(100.0f, fChannel.GetValue(60));
}

TEST_F(AnimActions, EndedActionRunsTowardTheNextKey)
{
	// A reference at 20 with the next key at 40 and no end key: after frame 29
	// the action's last key (100 at its frame 10) runs toward 40 at its frame 21.
	fChannel.SetValue(20, 20.0f);
	fChannel.SetKeyInterp(20, INTERP_POSE, 0.0f, -1.0f);
	EXPECT_NEAR(100.0f + (40.0f - 100.0f) * 6.0f / 11.0f, fChannel.GetValue(35), 1e-4f);
	EXPECT_EQ(4, Walk()->CountKeys());	// the helper key is gone again
	EXPECT_FALSE(Walk()->HasKey(21));
}

TEST_F(AnimActions, InsertActionKeysCopiesAtTheFrame)
{
	fChannel.SetValue(25, 25.0f);	// inside the stretch the copy covers
	Walk()->SetKeyInterp(5, INTERP_STEP, 0, 0);
	fChannel.InsertActionKeys("walk", 20);
	EXPECT_FALSE(fChannel.HasKey(25));
	const int frames[] = {0, 19, 20, 24, 29, 40};
	const float values[] = {0.0f, 19.0f, 10.0f, 50.0f, 100.0f, 40.0f};
	ASSERT_EQ(6, fChannel.CountKeys());
	for (int i = 0; i < 6; i++) {
		EXPECT_EQ(frames[i], fChannel.GetKeyWhen(i));
		EXPECT_FLOAT_EQ(values[i], fChannel.GetValue(frames[i]));
	}
	EXPECT_EQ(INTERP_STEP, fChannel.GetKeyInterpType(24));
	EXPECT_EQ(INTERP_LINEAR, fChannel.GetKeyInterpType(29));
}

TEST_F(AnimActions, InsertingAMissingActionChangesNothing)
{
	fChannel.ActivateAction("walk");
	fChannel.InsertActionKeys("nothing", 3);
	fChannel.InsertActionReference("nothing", 3);
	EXPECT_EQ(4, fChannel.CountKeys());	// still the action's keys
	fChannel.SetValue(2, 1.0f);
	fChannel.ActivateAction("");
	EXPECT_FALSE(fChannel.HasKey(2));
	EXPECT_TRUE(Walk()->HasKey(2));
}

TEST_F(AnimActions, InsertActionKeysIntoTheActiveAction)
{
	fChannel.ActivateAction("run");
	fChannel.InsertActionKeys("walk", 1);
	EXPECT_EQ(4, fChannel.CountKeys());	// 1, 5 and 10 land on themselves
	EXPECT_FLOAT_EQ(50.0f, fChannel.GetValue(5));
	fChannel.ActivateAction("");
	EXPECT_EQ(2, fChannel.CountKeys());
}

TEST_F(AnimActions, RenameFindsTheFirstOfTheName)
{
	fChannel.RenameAction("missing", "x");
	EXPECT_STREQ("walk", fChannel.ActionName(0));
	fChannel.RenameAction("walk", "stroll");
	EXPECT_STREQ("stroll", fChannel.ActionName(0));
}

TEST_F(AnimActions, DeletingRenumbersReferences)
{
	fChannel.ActivateAction("b");
	fChannel.SetValue(3, 1.0f);
	fChannel.ActivateAction("c");
	fChannel.SetValue(3, 1.0f);
	fChannel.ActivateAction("");
	fChannel.SetValue(10, 0.0f);
	fChannel.SetValue(20, 0.0f);
	fChannel.SetValue(30, 0.0f);
	fChannel.SetKeyInterp(10, INTERP_POSE, 0.0f, -1.0f);
	fChannel.SetKeyInterp(20, INTERP_POSE, 1.0f, -1.0f);
	fChannel.SetKeyInterp(30, INTERP_POSE, 2.0f, -1.0f);

	DefaultInterpScope ease(INTERP_EASE);	// the reset record reads it now
	fChannel.DeleteAction("walk");
	EXPECT_STREQ("b", fChannel.ActionName(0));
	EXPECT_STREQ("c", fChannel.ActionName(1));

	AnimInterp record;
	fChannel.GetKeyInterp(10, record);
	EXPECT_EQ(INTERP_EASE, record.fInterp);
	EXPECT_FLOAT_EQ(0.1f, record.fVal1);
	EXPECT_FLOAT_EQ(0.5f, record.fVal2);
	fChannel.GetKeyInterp(20, record);
	EXPECT_EQ(INTERP_POSE, record.fInterp);
	EXPECT_FLOAT_EQ(0.0f, record.fVal1);
	fChannel.GetKeyInterp(30, record);
	EXPECT_FLOAT_EQ(1.0f, record.fVal1);

	fChannel.DeleteAction("missing");
	EXPECT_STREQ("c", fChannel.ActionName(1));
}

TEST_F(AnimActions, DeletingTheActiveActionReturnsToTheMainline)
{
	fChannel.ActivateAction("walk");
	fChannel.DeleteAction("walk");
	EXPECT_EQ(nullptr, fChannel.Action(0));
	fChannel.SetValue(5, 1.0f);
	EXPECT_TRUE(fChannel.HasKey(5));
	EXPECT_EQ(3, fChannel.CountKeys());
}

TEST_F(AnimActions, ClearActionsEmptiesTheList)
{
	fChannel.ActivateAction("run");
	fChannel.ClearActions();
	EXPECT_EQ(nullptr, fChannel.Action(0));
	EXPECT_EQ(2, fChannel.CountKeys());	// the mainline is active again
}

TEST_F(AnimActions, ActionWithoutMotionIsNotReferenced)
{
	fChannel.ActivateAction("idle");	// only its frame-0 key
	fChannel.ActivateAction("");
	fChannel.InsertActionReference("idle", 20);
	EXPECT_EQ(2, fChannel.CountKeys());
}

}  // namespace animaction_test
