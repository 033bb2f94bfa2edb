// tests/render/framecrew_test.cpp
#include "render/framecrew.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/qe_pngcodec.h"
#include "core/qe_thread.h"
#include "tests/support/core_scope.h"

namespace framecrew_test {

struct SplitCase {
	int workers;
	int threads;	// each worker's encoder, on four cores
};

class EncoderThreads : public ::testing::TestWithParam<SplitCase> {};

// The workers' encoders together take about the cores the process may use:
// one worker gets them all, more share them, and each keeps one at least.
TEST_P(EncoderThreads, ShareTheCoresAmongTheWorkers)
{
	if (AvailableCores() < 4)
		GTEST_SKIP() << "fewer than four cores";
	CoreScope four(4);
	const SplitCase& c = GetParam();
	EXPECT_EQ(c.threads, EncoderThreadsFor(c.workers));
	int perFrame = PngWriteThreads(1920, 1080, EncoderThreadsFor(c.workers));
	EXPECT_LE(perFrame * c.workers, c.workers > 4 ? c.workers : 4);
}

INSTANTIATE_TEST_SUITE_P(Workers, EncoderThreads, ::testing::Values(
	SplitCase{0, 4}, SplitCase{1, 4}, SplitCase{2, 2}, SplitCase{3, 1}, SplitCase{4, 1},
	SplitCase{8, 1}));

constexpr uint64_t kGiB = uint64_t(1) << 30;

struct MemoryCase {
	int workers;
	int width;
	int height;
	uint64_t available;
	int bounded;
};

class WorkersWithinMemory : public ::testing::TestWithParam<MemoryCase> {};

// A worker holds three 32-bit pictures of its frame, 3 GiB at 16384 x 16384,
// beside the 1 GiB frame they all hand on: so many fit, and one always runs.
TEST_P(WorkersWithinMemory, FitTheFramesIntoWhatIsAvailable)
{
	const MemoryCase& c = GetParam();
	EXPECT_EQ(c.bounded, RenderWorkersWithin(c.workers, c.width, c.height, c.available));
}

INSTANTIATE_TEST_SUITE_P(Frames, WorkersWithinMemory, ::testing::Values(
	MemoryCase{8, 16384, 16384, 64 * kGiB, 8}, MemoryCase{16, 16384, 16384, 32 * kGiB, 10},
	MemoryCase{8, 16384, 16384, 8 * kGiB, 2}, MemoryCase{8, 16384, 16384, 4 * kGiB, 1},
	MemoryCase{8, 16384, 16384, 2 * kGiB, 1}, MemoryCase{8, 16384, 16384, 0, 1},
	MemoryCase{16, 1920, 1080, 4 * kGiB, 16}, MemoryCase{1, 64, 48, 64 * kGiB, 1},
	MemoryCase{8, 0, 48, 64 * kGiB, 1}));

}  // namespace framecrew_test
