// tests/core/qe_mutex_test.cpp
#include "core/qe_mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "core/qe_thread.h"
#include "tests/support/hang_guard.h"

namespace qe_mutex_test {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace {

// Locks a mutex on a thread of its own and keeps it until Release.
class Holder {
public:
	explicit Holder(qe_mutex_handle mutex)
		:
		fMutex(mutex)
	{
		fThread = SpawnThread(Run, this, QE_PRIORITY_NORMAL, "holder");
		fHeld.get_future().wait();
	}

	~Holder()
	{
		Release();
		WaitForThread(fThread);
	}

	// Sets the flag just before unlocking, so a waiter can tell it was not early.
	void Release()
	{
		if (!fReleased.exchange(true))
			fRelease.set_value();
	}

	std::atomic<bool> fReleased{false};

private:
	static int Run(void* data)
	{
		Holder* self = static_cast<Holder*>(data);
		bool locked = LockMutex(self->fMutex, -1);
		self->fHeld.set_value();
		self->fReleaseSeen.wait();
		if (locked)
			UnlockMutex(self->fMutex);
		return 0;
	}

	qe_mutex_handle fMutex;	// not owned
	QE_ThreadHandle fThread;
	std::promise<void> fHeld;
	std::promise<void> fRelease;
	std::shared_future<void> fReleaseSeen = fRelease.get_future().share();
};

struct TryResult {
	bool locked = false;
};

// Tries the lock from a fresh thread, which unlocks again when it got it.
TryResult
TryFromOtherThread(qe_mutex_handle mutex, int timeoutMs)
{
	struct Call {
		qe_mutex_handle mutex;
		int timeoutMs;
		TryResult result;
	} call{mutex, timeoutMs, {}};
	auto body = [](void* data) -> int {
		Call* c = static_cast<Call*>(data);
		c->result.locked = LockMutex(c->mutex, c->timeoutMs);
		if (c->result.locked)
			UnlockMutex(c->mutex);
		return 0;
	};
	WaitForThread(SpawnThread(body, &call, QE_PRIORITY_NORMAL, "try"));
	return call.result;
}

class MutexTest : public ::testing::Test {
protected:
	void TearDown() override { DeleteMutex(fMutex); }

	qe_mutex_handle fMutex = NewMutex("test lock");
};

TEST_F(MutexTest, NewMutexIsFree)
{
	ASSERT_NE(nullptr, fMutex);
	EXPECT_TRUE(TryFromOtherThread(fMutex, 0).locked);
}

// The holder keeps the lock until the test ends, so a zero time-out that
// waited for it would never come back.
TEST_F(MutexTest, ZeroTimeOutFailsWithoutWaitingWhileAnotherThreadHolds)
{
	Holder holder(fMutex);
	HangGuard guard("a zero time-out on a held lock");
	EXPECT_FALSE(TryFromOtherThread(fMutex, 0).locked);
	EXPECT_FALSE(LockMutex(fMutex, 0));
}

TEST_F(MutexTest, TimeOutWaitsItsTimeThenFails)
{
	Holder holder(fMutex);
	auto start = steady_clock::now();
	EXPECT_FALSE(LockMutex(fMutex, 120));
	auto waited = std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
	EXPECT_GE(waited.count(), 110);
	EXPECT_LT(waited.count(), 10000);
}

TEST_F(MutexTest, NegativeTimeOutWaitsUntilTheHolderUnlocks)
{
	Holder holder(fMutex);
	struct Waiter {
		qe_mutex_handle mutex;
		Holder* holder;
		bool locked = false;
		bool releasedFirst = false;
	} waiter{fMutex, &holder};
	QE_ThreadHandle thread = SpawnThread([](void* data) -> int {
		Waiter* w = static_cast<Waiter*>(data);
		w->locked = LockMutex(w->mutex, -1);
		w->releasedFirst = w->holder->fReleased.load();
		UnlockMutex(w->mutex);
		return 0;
	}, &waiter, QE_PRIORITY_NORMAL, "waiter");
	holder.Release();
	WaitForThread(thread);
	EXPECT_TRUE(waiter.locked);
	EXPECT_TRUE(waiter.releasedFirst);
}

TEST_F(MutexTest, OwnerLocksAgainAndMustUnlockAsOften)
{
	ASSERT_TRUE(LockMutex(fMutex, 0));
	ASSERT_TRUE(LockMutex(fMutex, 0));
	ASSERT_TRUE(LockMutex(fMutex, -1));
	UnlockMutex(fMutex);
	UnlockMutex(fMutex);
	EXPECT_FALSE(TryFromOtherThread(fMutex, 0).locked);
	UnlockMutex(fMutex);
	EXPECT_TRUE(TryFromOtherThread(fMutex, 0).locked);
}

TEST_F(MutexTest, UnlockByAnotherThreadLeavesTheOwnerHolding)
{
	ASSERT_TRUE(LockMutex(fMutex, 0));
	WaitForThread(SpawnThread([](void* data) -> int {
		UnlockMutex(static_cast<qe_mutex_handle>(data));
		return 0;
	}, fMutex, QE_PRIORITY_NORMAL, "stranger"));
	EXPECT_FALSE(TryFromOtherThread(fMutex, 0).locked);
	UnlockMutex(fMutex);
	EXPECT_TRUE(TryFromOtherThread(fMutex, 0).locked);
}

// A holder that ends without unlocking must not block everyone for ever: the
// next locker is told (false) and the mutex is free afterwards.
TEST_F(MutexTest, AbandonedMutexAnswersFalseOnceThenIsFree)
{
	WaitForThread(SpawnThread([](void* data) -> int {
		LockMutex(static_cast<qe_mutex_handle>(data), 0);
		return 0;
	}, fMutex, QE_PRIORITY_NORMAL, "quitter"));
	EXPECT_FALSE(LockMutex(fMutex, 0));
	EXPECT_TRUE(LockMutex(fMutex, 0));
	UnlockMutex(fMutex);
	EXPECT_TRUE(TryFromOtherThread(fMutex, 0).locked);
}

TEST(MutexNullHandle, DoesNothingAndNeverLocks)
{
	for (int timeout : {0, 50, -1})
		EXPECT_FALSE(LockMutex(nullptr, timeout));
	UnlockMutex(nullptr);
	DeleteMutex(nullptr);
}

TEST(QE_MutexClass, LocksRecursivelyAndTimesOutForOthers)
{
	QE_Mutex mutex;
	ASSERT_TRUE(mutex.Lock(0));
	ASSERT_TRUE(mutex.Lock(100));

	struct Call {
		QE_Mutex* mutex;
		bool zero = true;
		bool waited = true;
	} call{&mutex};
	WaitForThread(SpawnThread([](void* data) -> int {
		Call* c = static_cast<Call*>(data);
		c->zero = c->mutex->Lock(0);
		c->waited = c->mutex->Lock(30);
		return 0;
	}, &call, QE_PRIORITY_NORMAL, "other"));
	EXPECT_FALSE(call.zero);
	EXPECT_FALSE(call.waited);

	mutex.Unlock();
	mutex.Unlock();
	call = Call{&mutex, false, false};
	WaitForThread(SpawnThread([](void* data) -> int {
		Call* c = static_cast<Call*>(data);
		c->zero = c->mutex->Lock(0);
		c->mutex->Unlock();
		return 0;
	}, &call, QE_PRIORITY_NORMAL, "other"));
	EXPECT_TRUE(call.zero);
}

// The owner's end of thread must not reach a mutex it deleted while holding it
// (the sanitizer build reports the stale use).
TEST(MutexLifetime, OwnerMayDeleteAHeldMutex)
{
	bool locked = false;
	WaitForThread(SpawnThread([](void* data) -> int {
		qe_mutex_handle mutex = NewMutex("short lived");
		*static_cast<bool*>(data) = LockMutex(mutex, 0) && LockMutex(mutex, 0);
		DeleteMutex(mutex);
		return 0;
	}, &locked, QE_PRIORITY_NORMAL, "deleter"));
	EXPECT_TRUE(locked);
}

}	// namespace

}  // namespace qe_mutex_test
