/*
 * Builds circular and motion blur kernels and compares their radius, sum and weights with values
 * worked out by hand, then runs ConvolveBitmap on tiny bitmaps whose results can be followed on
 * paper. The builders take their size or radius by pointer and write back the radius really used,
 * so the tests pass local copies. A kernel's weights are indexed row first, with the centre at
 * [radius][radius]. The convolution tests rely on fSum as the divisor, which is adjusted where the
 * kernel hangs over the border.
 */
#include "core/qe_kernel.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_status.h"
#include "tests/support/bitmap32.h"

namespace qe_kernel_test {

// Kernels are 16 KB; tests keep them off the stack.
static std::unique_ptr<QE_Kernel>
NewKernel()
{
	return std::unique_ptr<QE_Kernel>(new QE_Kernel);
}

// size is what is asked for, radius what comes back. middleRow may list only the start of the row:
// the radius 30 cases give 8 of its 61 weights.
struct BlurSizeCase { int size; int radius; int sum; std::vector<int> middleRow; };

class BlurKernelSizes : public ::testing::TestWithParam<BlurSizeCase> {};

// Sums and rows from r + 1 - r (3d^2 - 2d^3), rounded half away from zero.
TEST_P(BlurKernelSizes, RadiusSumAndMiddleRow)
{
	const BlurSizeCase& c = GetParam();
	auto kernel = NewKernel();
	// A copy, because BuildBlurKernel replaces the size with the radius.
	int size = c.size;
	BuildBlurKernel(kernel.get(), &size);
	EXPECT_EQ(c.radius, size);
	EXPECT_EQ(c.radius, kernel->fRadius);
	EXPECT_EQ(c.sum, kernel->fSum);
	EXPECT_EQ(c.radius + 1, kernel->fWeights[c.radius][c.radius]);
	for (size_t j = 0; j < c.middleRow.size(); j++)
		EXPECT_EQ(c.middleRow[j], kernel->fWeights[c.radius][j]) << j;
	EXPECT_EQ(1, kernel->fWeights[0][0]);	// a corner lies beyond the radius
}

// The radius is half the size, rounded down and held to 1 .. 30: 7 gives 3, while -4 gives 1 and
// 100 gives 30.
INSTANTIATE_TEST_SUITE_P(Sizes, BlurKernelSizes, ::testing::Values(
	BlurSizeCase{-4, 1, 10, {1, 2, 1}},
	BlurSizeCase{1, 1, 10, {1, 2, 1}},
	BlurSizeCase{3, 1, 10, {1, 2, 1}},
	BlurSizeCase{4, 2, 31, {1, 2, 3, 2, 1}},
	BlurSizeCase{7, 3, 72, {1, 2, 3, 4, 3, 2, 1}},
	BlurSizeCase{61, 30, 29071, {1, 1, 1, 2, 2, 3, 4, 5}},
	BlurSizeCase{100, 30, 29071, {1, 1, 1, 2, 2, 3, 4, 5}}));

TEST(BuildBlurKernel, RadiusTwoGrid)
{
	auto kernel = NewKernel();
	int size = 5;
	BuildBlurKernel(kernel.get(), &size);
	// With r = 2, a direct neighbour has d = 0.5 and weight 3 - 2 x 0.5 = 2. A diagonal one has d
	// = 0.707 and weight 3 - 2 x 0.793 = 1.41, rounded to 1.
	const int expected[5][5] = {
		{1, 1, 1, 1, 1}, {1, 1, 2, 1, 1}, {1, 2, 3, 2, 1}, {1, 1, 2, 1, 1}, {1, 1, 1, 1, 1}};
	for (int i = 0; i < 5; i++)
		for (int j = 0; j < 5; j++)
			EXPECT_EQ(expected[i][j], kernel->fWeights[i][j]) << i << ", " << j;
}

TEST(BuildMotionBlurKernel, AngleZeroRunsAlongTheRow)
{
	for (int r : {2, 3, 10}) {
		auto circular = NewKernel();
		// The circular builder takes a size and the motion builder a radius, so 2r here and r
		// below give kernels of equal radius.
		int size = 2 * r;
		BuildBlurKernel(circular.get(), &size);
		auto motion = NewKernel();
		int radius = r;
		int sum = BuildMotionBlurKernel(motion.get(), &radius, 0);
		EXPECT_EQ(r, radius);
		EXPECT_EQ(sum, motion->fSum);
		for (int j = 0; j <= 2 * r; j++)
			EXPECT_EQ(circular->fWeights[r][j], motion->fWeights[r][j]) << r << ": " << j;
		for (int i = 0; i <= 2 * r; i++) {
			// Across the direction of motion only the centre and its two direct neighbours have
			// weight; along it the row equals the circular kernel's.
			int expected = i == r ? r + 1 : (i == r - 1 || i == r + 1 ? 1 : 0);
			EXPECT_EQ(expected, motion->fWeights[i][r]) << r << ": " << i;
		}
	}
}

// Off-axis cells at radius 10 and angle 0. Down-left (-4, +1) and up-right
// (+4, -1) lie 14 degrees off the row: stretch 2.40, d 0.991, weight 1. Up-left
// (-4, -1) lies 166 degrees round, and only a right angle is taken off, so it
// counts as 76 degrees off: stretch 8.60, d 3.54, weight 0; likewise (+4, +1).
TEST(BuildMotionBlurKernel, OffAxisCellsPastARightAngle)
{
	auto kernel = NewKernel();
	int radius = 10;
	BuildMotionBlurKernel(kernel.get(), &radius, 0);
	struct Cell { int dx; int dy; int weight; };
	for (Cell cell : {Cell{-4, 1, 1}, Cell{4, -1, 1}, Cell{-4, -1, 0}, Cell{4, 1, 0}})
		EXPECT_EQ(cell.weight, kernel->fWeights[10 + cell.dy][10 + cell.dx])
			<< cell.dx << ", " << cell.dy;
}

struct AngleCase { int angle; int sameAs; };

class MotionBlurAngles : public ::testing::TestWithParam<AngleCase> {};

// The radius of 6 is within the limits, so the first call leaves it unchanged and both kernels can
// share the variable.
TEST_P(MotionBlurAngles, AreBroughtIntoOneHalfTurn)
{
	const AngleCase& c = GetParam();
	auto a = NewKernel();
	auto b = NewKernel();
	int radius = 6;
	int sumA = BuildMotionBlurKernel(a.get(), &radius, c.angle);
	int sumB = BuildMotionBlurKernel(b.get(), &radius, c.sameAs);
	EXPECT_EQ(sumB, sumA);
	for (int i = 0; i <= 12; i++)
		for (int j = 0; j <= 12; j++)
			ASSERT_EQ(b->fWeights[i][j], a->fWeights[i][j]) << i << ", " << j;
}

// Direction repeats every 180 degrees, and negative remainders are moved up: -2147483648 leaves
// -128, and -128 + 180 = 52. That value is written as a subtraction because 2147483648 does not
// fit in an int.
INSTANTIATE_TEST_SUITE_P(Angles, MotionBlurAngles, ::testing::Values(
	AngleCase{360, 0}, AngleCase{180, 0}, AngleCase{-360, 0}, AngleCase{540, 0},
	AngleCase{-1, 179}, AngleCase{-90, 90}, AngleCase{405, 45}, AngleCase{-2147483647 - 1, 52}));

// One kernel is reused for the whole list, so each build must set the radius and centre again
// whatever the last one left.
TEST(BuildMotionBlurKernel, RadiusIsHeldAndWrittenBack)
{
	auto kernel = NewKernel();
	const int cases[][2] = {{-4, 1}, {0, 1}, {1, 1}, {30, 30}, {31, 30}, {1000, 30}};
	for (const auto& c : cases) {
		int radius = c[0];
		int sum = BuildMotionBlurKernel(kernel.get(), &radius, 30);
		EXPECT_EQ(c[1], radius);
		EXPECT_EQ(c[1], kernel->fRadius);
		// The sum serves as a divisor, so it must not be 0.
		EXPECT_GE(sum, 1);
		EXPECT_EQ(c[1] + 1, kernel->fWeights[c[1]][c[1]]);
	}
}

// Red and blue 10 .. 90 row by row with 51 in the middle, green 100 throughout,
// and an alpha hole in the middle.
static Bitmap32
ConvolveFixture()
{
	Bitmap32 source(3, 3);
	const int red[3][3] = {{10, 20, 30}, {40, 51, 60}, {70, 80, 90}};
	for (int y = 0; y < 3; y++) {
		for (int x = 0; x < 3; x++) {
			// The hole makes the convolved alpha differ from a plain copy, which tells the flag
			// combinations apart.
			uint32_t alpha = x == 1 && y == 1 ? 0 : 255;
			source.At(x, y) = alpha << 24 | uint32_t(red[y][x]) << 16 | 100u << 8
				| uint32_t(red[y][x]);
		}
	}
	return source;
}

// The parts are not masked, so each must be 0 .. 255 or it spills into its neighbour.
static uint32_t
Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
	return a << 24 | r << 16 | g << 8 | b;
}

struct ConvolveCase { bool color; bool alpha; uint32_t corner; uint32_t edge; uint32_t centre; };

class ConvolveFlags : public ::testing::TestWithParam<ConvolveCase> {};

// The 3 x 3 blur kernel (centre 2, sum 10). Corner (0, 0) keeps four cells,
// divisor 5: red (20 + 20 + 40 + 51) / 5 = 26, alpha 1020 / 5 = 204. Edge (1, 0)
// keeps six, divisor 7: red 231 / 7 = 33, alpha 1530 / 7 = 218. Centre: red
// 502 / 10 = 50, alpha 2040 / 10 = 204.
TEST_P(ConvolveFlags, ConvolvesTheChosenChannels)
{
	const ConvolveCase& c = GetParam();
	auto kernel = NewKernel();
	int size = 3;
	BuildBlurKernel(kernel.get(), &size);
	Bitmap32 source = ConvolveFixture();
	// The fill value shows which words were written. With one flag off, those channels are
	// expected to be the source's own; with both off, the destination keeps the fill. Quotients
	// are cut, not rounded: 1530 / 7 = 218.57 gives 218.
	Bitmap32 destination(3, 3, 0x01020304);
	EXPECT_EQ(QE_OK, ConvolveBitmap(source.Info(), destination.Info(), kernel.get(), c.color,
		c.alpha));
	EXPECT_EQ(c.corner, destination.At(0, 0));
	EXPECT_EQ(c.edge, destination.At(1, 0));
	EXPECT_EQ(c.centre, destination.At(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Flags, ConvolveFlags, ::testing::Values(
	ConvolveCase{true, true, Argb(204, 26, 100, 26), Argb(218, 33, 100, 33),
		Argb(204, 50, 100, 50)},
	ConvolveCase{true, false, Argb(255, 26, 100, 26), Argb(255, 33, 100, 33),
		Argb(0, 50, 100, 50)},
	ConvolveCase{false, true, Argb(204, 10, 100, 10), Argb(218, 20, 100, 20),
		Argb(204, 51, 100, 51)},
	ConvolveCase{false, false, 0x01020304, 0x01020304, 0x01020304}));

// A sharpening cross: centre 5, the four neighbours -1, sum 1. Cells left out at
// the border take their negative weights out of the divisor, which grows.
TEST(ConvolveBitmap, NegativeWeightsClampAndRenormalise)
{
	auto kernel = NewKernel();
	kernel->fRadius = 1;
	// Set by hand, so it must match the weights: 5 - 4 = 1. The expected values take the four
	// corners, not set here, as 0.
	kernel->fSum = 1;
	kernel->fWeights[1][1] = 5;
	kernel->fWeights[0][1] = kernel->fWeights[2][1] = -1;
	kernel->fWeights[1][0] = kernel->fWeights[1][2] = -1;
	Bitmap32 source(3, 3, Argb(255, 100, 100, 100));
	source.At(1, 1) = Argb(255, 200, 0, 100);
	Bitmap32 destination(3, 3);
	EXPECT_EQ(QE_OK, ConvolveBitmap(source.Info(), destination.Info(), kernel.get(), true, false));
	EXPECT_EQ(Argb(255, 255, 0, 100), destination.At(1, 1));	// red 600, green -400
	// The missing upper neighbour raises the divisor from 1 to 2. Red is (500 - 100 - 100 - 200) /
	// 2 = 50 and green (500 - 100 - 100 - 0) / 2 = 150.
	EXPECT_EQ(Argb(255, 50, 150, 100), destination.At(1, 0));	// divisor 2
	EXPECT_EQ(Argb(255, 100, 100, 100), destination.At(0, 0));	// divisor 3
}

TEST(ConvolveBitmap, WideKernelOnATinySource)
{
	auto kernel = NewKernel();
	// Size 60 gives radius 30, so only the centre of the 61 x 61 cells falls on the bitmap. Its
	// weight of 31 is also the whole remaining divisor, and the pixel comes back unchanged.
	int size = 60;
	BuildBlurKernel(kernel.get(), &size);
	Bitmap32 one(1, 1, 0x80402010);	// exactly one word: reads around it fail under ASan
	Bitmap32 out(1, 1);
	EXPECT_EQ(QE_OK, ConvolveBitmap(one.Info(), out.Info(), kernel.get(), true, true));
	EXPECT_EQ(0x80402010u, out.At(0, 0));
}

TEST(ConvolveBitmap, RefusesWhatItCannotConvolve)
{
	auto kernel = NewKernel();
	int size = 3;
	BuildBlurKernel(kernel.get(), &size);
	const QE_Kernel* k = kernel.get();
	Bitmap32 source(4, 4, 0xFFFFFFFF);
	Bitmap32 narrow(3, 4, 7);
	Bitmap32 shallow(4, 3, 7);
	EXPECT_EQ(QE_BAD_ARGUMENT, ConvolveBitmap(source.Info(), narrow.Info(), k, true, true));
	EXPECT_EQ(QE_BAD_ARGUMENT, ConvolveBitmap(source.Info(), shallow.Info(), k, true, true));
	// A refusal must come before the first write, so the fill value is still everywhere.
	for (uint32_t word : narrow.fWords)
		EXPECT_EQ(7u, word);

	// A destination larger than the source is accepted, but only the source's 4 x 4 area is
	// written.
	Bitmap32 larger(5, 5, 7);
	EXPECT_EQ(QE_OK, ConvolveBitmap(source.Info(), larger.Info(), k, true, true));
	EXPECT_EQ(0xFFFFFFFFu, larger.At(3, 3));
	EXPECT_EQ(7u, larger.At(4, 4));

	// Just outside the allowed 1 .. 30 at either end.
	kernel->fRadius = 31;
	EXPECT_EQ(QE_BAD_ARGUMENT, ConvolveBitmap(source.Info(), larger.Info(), k, true, true));
	kernel->fRadius = 0;
	EXPECT_EQ(QE_BAD_ARGUMENT, ConvolveBitmap(source.Info(), larger.Info(), k, true, true));
	// Made valid again, so that the refusals below are due to the bitmaps and not the kernel.
	kernel->fRadius = 1;
	QE_BitmapInfo empty;
	EXPECT_EQ(QE_NO_PIXELS, ConvolveBitmap(&empty, larger.Info(), k, true, true));
	// Copied from a bitmap accepted above, so the depth is the only reason left to refuse it.
	QE_BitmapInfo sixteen = *larger.Info();
	sixteen.fDepth = 16;
	sixteen.fBytesPerPixel = 2;
	EXPECT_EQ(QE_BAD_ARGUMENT, ConvolveBitmap(source.Info(), &sixteen, k, true, true));
}

}  // namespace qe_kernel_test
