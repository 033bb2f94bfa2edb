// tests/platform/host_events_test.cpp
#include "platform/host_events.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host_window.h"

namespace vanu_host_events_test {
namespace {

// Checks that HostTakeEvent removes the first event its predicate accepts and keeps the others
// queued in order, and that HostIsRepaintOrTimerEvent tells exposes from other window events, keys
// and the wake-up. Events are pushed through SDL with a number in their window id, come back as
// host_event, and are recognised by that number. SDL's queue is shared by the whole process, which
// is why the fixture empties it both before and after a test; a leftover event would shift the
// expected order.
class HostTakeEventTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (!HostStartEvents())
			GTEST_SKIP() << "no event queue";
		Drain();
	}

	void TearDown() override { Drain(); }

	// Peeks before each wait, so that HostWaitEvent is only asked while something is queued.
	static void Drain()
	{
		host_event event;
		while (HostPeekEvent())
			HostWaitEvent(&event);
	}

	// Window events carry their kind in the window id, so the order can be read back.
	static void PushWindowChange(Uint8 change, Uint32 tag)
	{
		SDL_Event event{};
		event.type = SDL_WINDOWEVENT;
		event.window.windowID = tag;
		event.window.event = change;
		SDL_PushEvent(&event);
	}

	static void PushKey(Uint32 tag)
	{
		SDL_Event event{};
		event.type = SDL_KEYDOWN;
		event.key.windowID = tag;
		SDL_PushEvent(&event);
	}

	static Uint32 TagOf(const host_event& event)
	{
		SDL_Event sdl;
		// Copying the bytes out, instead of casting raw, avoids depending on its alignment.
		memcpy(&sdl, event.raw, sizeof(sdl));
		return sdl.type == SDL_KEYDOWN ? sdl.key.windowID : sdl.window.windowID;
	}

	// What the queue holds, in order, taking it.
	static std::vector<Uint32> QueuedTags()
	{
		std::vector<Uint32> tags;
		host_event event;
		while (HostPeekEvent() && HostWaitEvent(&event) == HOST_EVENT_READY)
			tags.push_back(TagOf(event));
		return tags;
	}
};

TEST_F(HostTakeEventTest, TakesTheFirstAcceptedEventAndKeepsTheRestInOrder)
{
	PushKey(1);
	PushWindowChange(SDL_WINDOWEVENT_EXPOSED, 2);
	PushWindowChange(SDL_WINDOWEVENT_CLOSE, 3);
	PushWindowChange(SDL_WINDOWEVENT_EXPOSED, 4);
	PushKey(5);

	host_event event;
	// This call passes over key 1 and takes 2; the next passes over 1 and 3 and takes 4.
	ASSERT_TRUE(HostTakeEvent(&event, HostIsRepaintOrTimerEvent));
	EXPECT_EQ(2u, TagOf(event));
	ASSERT_TRUE(HostTakeEvent(&event, HostIsRepaintOrTimerEvent));
	EXPECT_EQ(4u, TagOf(event));
	EXPECT_FALSE(HostTakeEvent(&event, HostIsRepaintOrTimerEvent));
	// A null predicate accepts nothing, although 1, 3 and 5 are still queued.
	EXPECT_FALSE(HostTakeEvent(&event, nullptr));
	EXPECT_EQ((std::vector<Uint32>{1, 3, 5}), QueuedTags());
}

TEST_F(HostTakeEventTest, AnEmptyQueueGivesNothing)
{
	host_event event;
	EXPECT_FALSE(HostTakeEvent(&event, [](const host_event&) { return true; }));
	EXPECT_FALSE(HostTakeEvent(nullptr, [](const host_event&) { return true; }));
}

struct RepaintCase {
	Uint8 change;
	bool repaint;
};

class HostRepaintEvents : public HostTakeEventTest,
	public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(HostRepaintEvents, OnlyExposesOfTheWindowEventsRepaint)
{
	PushWindowChange(GetParam().change, 9);
	host_event event;
	ASSERT_TRUE(HostTakeEvent(&event, [](const host_event&) { return true; }));
	EXPECT_EQ(GetParam().repaint, HostIsRepaintOrTimerEvent(event));
}

INSTANTIATE_TEST_SUITE_P(WindowChanges, HostRepaintEvents, ::testing::Values(
	RepaintCase{SDL_WINDOWEVENT_EXPOSED, true},
	RepaintCase{SDL_WINDOWEVENT_CLOSE, false},
	RepaintCase{SDL_WINDOWEVENT_SIZE_CHANGED, false},
	RepaintCase{SDL_WINDOWEVENT_FOCUS_GAINED, false}));

TEST_F(HostTakeEventTest, InputAndTheWakeUpAreNoRepaint)
{
	PushKey(1);
	HostPostWake();
	host_event event;
	// Two turns, one for the key and one for the wake-up posted after it.
	for (int i = 0; i < 2; i++) {
		ASSERT_TRUE(HostTakeEvent(&event, [](const host_event&) { return true; }));
		EXPECT_FALSE(HostIsRepaintOrTimerEvent(event));
	}
}

}	// namespace
}	// namespace vanu_host_events_test
