// tests/support/hang_guard.h: HangGuard, a watch over a call that must come
// back rather than block. When its scope is still open after the limit, the
// test program stops with a message naming the test and what it waited for,
// instead of hanging until CTest's own limit. The limit only guards against a
// hang, so it is generous; VANU_TEST_TIME_FACTOR multiplies it, as it does
// the end-to-end tests' limits.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

class HangGuard {
public:
	static const int kSeconds = 60;

	explicit HangGuard(const char* what, int seconds = kSeconds)
		:
		fWhat(what),
		fLimit(std::chrono::duration<double>(seconds * TimeFactor()))
	{
		const ::testing::TestInfo* test
			= ::testing::UnitTest::GetInstance()->current_test_info();
		if (test != nullptr)
			fTest = std::string(test->test_suite_name()) + "." + test->name();
		fWatch = std::thread([this] { Watch(); });
	}

	~HangGuard()
	{
		{
			std::lock_guard<std::mutex> lock(fLock);
			fLeft = true;
		}
		fChanged.notify_one();
		fWatch.join();
	}

	HangGuard(const HangGuard&) = delete;
	HangGuard& operator=(const HangGuard&) = delete;

private:
	static double TimeFactor()
	{
		const char* text = getenv("VANU_TEST_TIME_FACTOR");
		double factor = text != nullptr ? atof(text) : 1.0;
		return factor > 0.0 ? factor : 1.0;
	}

	void Watch()
	{
		std::unique_lock<std::mutex> lock(fLock);
		if (fChanged.wait_for(lock, fLimit, [this] { return fLeft; }))
			return;
		fprintf(stderr, "%s: %s did not come back within %.0f s\n", fTest.c_str(),
			fWhat.c_str(), fLimit.count());
		fflush(stderr);
		std::abort();	// the guarded call still blocks the test's thread
	}

	std::string fWhat;
	std::string fTest;
	std::chrono::duration<double> fLimit;
	std::mutex fLock;
	std::condition_variable fChanged;
	bool fLeft = false;		// guarded by fLock
	std::thread fWatch;		// declared last: it starts once the rest is set
};

}	// namespace
