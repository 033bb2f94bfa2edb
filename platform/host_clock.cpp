/*
 * Ticks and sleeps each go through a replaceable atomic function pointer; while it is null, the
 * steady clock or the thread's own sleep serves.
 */
#include "platform/host_clock.h"

#include <atomic>
#include <chrono>
#include <thread>

static std::atomic<host_tick_source> sTickSource{nullptr};
static std::atomic<host_sleep_hook> sSleepHook{nullptr};

uint32_t
HostTickCount()
{
	host_tick_source source = sTickSource.load();
	if (source != nullptr)
		return source();
	auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
	auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
	// Unsigned differences stay right across the wrap: from 4294967290 to 10 is 16.
	return uint32_t(uint64_t(ms));	// keeps the low 32 bits, so the count wraps
}

void
HostSetTickSource(host_tick_source source)
{
	sTickSource.store(source);
}

void
HostSleep(int milliseconds)
{
	// The hook also receives zero and negative times, unclamped.
	host_sleep_hook hook = sSleepHook.load();
	if (hook != nullptr) {
		hook(milliseconds);
		return;
	}
	if (milliseconds <= 0) {
		std::this_thread::yield();
		return;
	}
	std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void
HostSetSleepHook(host_sleep_hook hook)
{
	sSleepHook.store(hook);
}
