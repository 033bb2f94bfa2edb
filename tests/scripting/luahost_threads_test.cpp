// tests/scripting/luahost_threads_test.cpp: the window thread and a worker
// (as a render worker running layer scripts) calling into the one state at
// once. The state's lock serialises every protocol sequence.
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/scripting/lua_fixture.h"

namespace luahost_threads_test {

namespace {

class LuaHostThreads : public LuaFixture {};

// One protocol call as the program makes it: begin, two pushes, call, collect.
void
CallCount(LuaHost& host, int thread, int i, int& failures)
{
	if (host.BeginFunctionCall("Count") != 0) {
		failures++;
		return;
	}
	host.PushNumber(thread);
	host.PushNumber(i);
	QE_String text;
	if (host.CallString(text) != 0)
		failures++;
	host.CollectGarbage();
}

TEST_F(LuaHostThreads, WorkerAndWindowThreadEachMake10000Calls)
{
	ASSERT_EQ(0, Run(R"(
		calls = {0, 0}
		function Count(thread, i)
			calls[thread] = calls[thread] + 1
			local v = QE.Vector2:new_local()
			v:Set(i, thread)
			if i % 2500 == 0 then print("thread " .. thread .. " call " .. i) end
			return tostring((v + v).x)
		end)"));
	int top = Top();
	constexpr int kCalls = 10000;
	int workerFailures = 0;
	std::thread worker([&] {
		for (int i = 1; i <= kCalls; i++)
			CallCount(*fHost, 2, i, workerFailures);
	});
	int windowFailures = 0;
	for (int i = 1; i <= kCalls; i++)
		CallCount(*fHost, 1, i, windowFailures);
	worker.join();
	FlushConsoleQueue();

	EXPECT_EQ(0, windowFailures);
	EXPECT_EQ(0, workerFailures);
	EXPECT_EQ(top, Top());
	EXPECT_EQ(0, fHost->SavedCount());
	QE_String count;
	ASSERT_EQ(0, Run("Total = calls[1] + calls[2]"));
	ASSERT_EQ(0, fHost->GetGlobalString("Total", count));
	EXPECT_STREQ("20000", count.CStr());
	int workerLines = 0;
	for (const ShownLine& line : ConsoleLines())
		workerLines += line.text.rfind("thread 2 ", 0) == 0 ? 1 : 0;
	EXPECT_EQ(4, workerLines);	// printed on the worker, shown by the window thread
}

}	// namespace

}  // namespace luahost_threads_test
