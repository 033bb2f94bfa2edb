// tests/core/qe_thread_test.cpp
#include "core/qe_thread.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <future>

#include "platform/host_thread.h"
#include "tests/support/core_scope.h"

namespace qe_thread_test {

namespace {

// Tests starting threads at a priority, waiting for them through shared handles, and counting the
// usable cores. The priority tests hand the new thread a record on their own stack and read it
// only after WaitForThread returns, so it needs no lock but must not go out of scope earlier. The
// lifetime test holds its worker back with a promise until the handles have been rearranged.
struct Seen {
	int argumentValue = 0;
	int hostPriority = -99;
	int nice = -99;
};

int
RecordThread(void* data)
{
	Seen* seen = static_cast<Seen*>(data);
	// Adding instead of setting lets the test see that the entry ran exactly once.
	seen->argumentValue += 1;
	seen->hostPriority = HostThreadPriority();
	errno = 0;
	// Linux keeps a nice value per thread, so the thread's own id is needed to read this one and
	// not the main thread's.
	seen->nice = getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
	return 0;
}

int
ProcessNice()
{
	errno = 0;
	int nice = getpriority(PRIO_PROCESS, getpid());
	// -1 is also a valid nice value; only errno, cleared before the call, marks it as a failure,
	// which counts as 0.
	return (nice == -1 && errno != 0) ? 0 : nice;
}

struct PriorityCase {
	int priority;
	int hostValue;	// Windows scale: -2 lowest .. 2 highest
};

class SpawnThreadPriority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(SpawnThreadPriority, ReachesTheHostOnTheWindowsScale)
{
	const PriorityCase& c = GetParam();
	Seen seen;
	QE_ThreadHandle thread = SpawnThread(RecordThread, &seen, c.priority, "priority");
	ASSERT_TRUE(thread.IsValid());
	WaitForThread(thread);
	EXPECT_EQ(1, seen.argumentValue);
	EXPECT_EQ(c.hostValue, seen.hostPriority);
}

// Priorities 0 to 4 arrive as the priority minus 2; 7 and -1 lie outside the steps and arrive
// unchanged.
INSTANTIATE_TEST_SUITE_P(Steps, SpawnThreadPriority, ::testing::Values(
	PriorityCase{0, -2}, PriorityCase{1, -1}, PriorityCase{2, 0},
	PriorityCase{3, 1}, PriorityCase{4, 2}, PriorityCase{7, 7}, PriorityCase{-1, -1}));

// Lowering a thread needs no privileges, so the lower steps show in its nice
// value: two nice steps per priority step.
TEST(SpawnThread, LowerPrioritiesRaiseTheThreadsNiceValue)
{
	struct NiceCase {
		int priority;
		int offset;
	};
	for (NiceCase c : {NiceCase{0, 4}, NiceCase{1, 2}}) {
		Seen seen;
		WaitForThread(SpawnThread(RecordThread, &seen, c.priority, "nice"));
		// Nice values end at 19: with the process at 17, offset 4 expects 19 and not 21.
		EXPECT_EQ(std::min(ProcessNice() + c.offset, 19), seen.nice) << c.priority;
	}
}

TEST(SpawnThread, NullEntryGivesNullHandle)
{
	QE_ThreadHandle thread = SpawnThread(nullptr, nullptr, 2, "none");
	EXPECT_FALSE(thread.IsValid());
	WaitForThread(thread);	// returns at once
	WaitForThread(QE_ThreadHandle());
}

// The thread drops its share when it ends; copies held by waiters stay valid
// (the sanitizer build catches a handle freed too early).
TEST(WaitForThread, HandleOutlivesTheThreadForEveryWaiter)
{
	std::promise<void> go;
	std::shared_future<void> goSeen = go.get_future().share();
	std::atomic<int> done{0};
	struct Shared {
		std::shared_future<void>* go;
		std::atomic<int>* done;
	} shared{&goSeen, &done};
	QE_ThreadHandle worker = SpawnThread([](void* data) -> int {
		Shared* s = static_cast<Shared*>(data);
		s->go->wait();
		s->done->fetch_add(1);
		return 0;
	}, &shared, QE_PRIORITY_BELOW_NORMAL, "worker");
	ASSERT_TRUE(worker.IsValid());

	struct WaiterData {
		QE_ThreadHandle worker;
		std::atomic<int>* done;
		int doneSeen = -1;
	} waiterData{worker, &done};
	QE_ThreadHandle waiter = SpawnThread([](void* data) -> int {
		WaiterData* w = static_cast<WaiterData*>(data);
		WaitForThread(w->worker);
		w->doneSeen = w->done->load();
		return 0;
	}, &waiterData, QE_PRIORITY_NORMAL, "waiter");

	QE_ThreadHandle copy = worker;
	// The worker still waits for go, so this handle is dropped while its thread is running.
	worker = QE_ThreadHandle();
	go.set_value();
	WaitForThread(copy);
	EXPECT_EQ(1, done.load());
	// Both threads use data on this stack, so both must have ended before the test returns.
	WaitForThread(waiter);
	EXPECT_EQ(1, waiterData.doneSeen);
	WaitForThread(copy);	// an ended thread: at once
}

TEST(SpawnThread, RunsToTheEndWhenTheCallerDropsTheHandle)
{
	std::promise<int> result;
	std::future<int> resultSeen = result.get_future();
	SpawnThread([](void* data) -> int {
		static_cast<std::promise<int>*>(data)->set_value(42);
		return 0;
	}, &result, QE_PRIORITY_NORMAL, "dropped");
	// With no handle to wait on, the future is what holds the test until the thread has run.
	EXPECT_EQ(42, resultSeen.get());
}

// The count follows the affinity that taskset (here CoreScope) narrows, not
// the machine's cores.
TEST(AvailableCores, CountsTheCoresTheThreadMayRunOn)
{
	int all = AvailableCores();
	ASSERT_GE(all, 1);
	for (int count : {1, 2, 3}) {
		if (count > all)
			continue;
		CoreScope narrowed(count);
		EXPECT_EQ(count, AvailableCores());
	}
	// Each CoreScope ended with its pass of the loop, so the full count must be back.
	EXPECT_EQ(all, AvailableCores());
}

}	// namespace

}  // namespace qe_thread_test
