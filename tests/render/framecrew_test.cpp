// tests/render/framecrew_test.cpp
#include "render/framecrew.h"

#include <gtest/gtest.h>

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

}  // namespace framecrew_test
