// tests/core/qe_system_test.cpp
#include "core/qe_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/host_sound.h"

namespace qe_system_test {

namespace {

// Checks that Beep turns its kind into one host sound and that Snooze waits at least the time
// asked. Around each Beep case the fixture installs a recording player and removes it again; the
// player appends to this shared list, which is emptied first so that a case sees only its own
// sound.
std::vector<host_sound> sPlayed;

void
RecordSound(host_sound sound)
{
	sPlayed.push_back(sound);
}

struct BeepCase {
	int kind;
	host_sound sound;
};

class BeepTest : public ::testing::TestWithParam<BeepCase> {
protected:
	void SetUp() override
	{
		sPlayed.clear();
		HostSetSoundPlayer(RecordSound);
	}
	void TearDown() override { HostSetSoundPlayer(nullptr); }
};

TEST_P(BeepTest, KindOneWarnsOthersBeep)
{
	Beep(GetParam().kind);
	ASSERT_EQ(1u, sPlayed.size());
	EXPECT_EQ(GetParam().sound, sPlayed[0]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BeepTest, ::testing::Values(
	BeepCase{1, HOST_SOUND_WARNING}, BeepCase{0, HOST_SOUND_DEFAULT},
	BeepCase{2, HOST_SOUND_DEFAULT}, BeepCase{-1, HOST_SOUND_DEFAULT}));

TEST(Snooze, SuspendsAtLeastTheTimeAsked)
{
	auto start = std::chrono::steady_clock::now();
	Snooze(40);
	auto slept = std::chrono::duration_cast<std::chrono::milliseconds>(
		std::chrono::steady_clock::now() - start).count();
	EXPECT_GE(slept, 40);
	// A wait of 40 seconds would give 40000 and fail here, while ordinary scheduling delay passes.
	EXPECT_LT(slept, 10000);
}

}	// namespace

}  // namespace qe_system_test
