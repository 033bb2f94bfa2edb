// tests/core/qe_noise_test.cpp
#include "core/qe_noise.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qe_noise_test {

// The point whose noise coordinate lands on lattice corner (ix, iy, iz) at
// frequency 1, undoing the fixed offsets added to each axis.
static QE_Vector3
Corner(int ix, int iy, int iz)
{
	// The offsets cancel only up to float rounding, so a sample may land slightly to either side
	// of the corner. Checks built on this point need a tolerance.
	return QE_Vector3(ix - 0.001209f, iy - 0.001306f, iz - 0.001413f);
}

struct LatticeCase { int ix, iy, iz; float expected; };

class NoiseLattice : public ::testing::TestWithParam<LatticeCase> {};

TEST_P(NoiseLattice, CornerHoldsTheSeededDraw)
{
	const LatticeCase& c = GetParam();
	EXPECT_NEAR(c.expected, ValueNoise(Corner(c.ix, c.iy, c.iz), 1.0f, 1.0f), 2e-4f);
}

// The first three cells and the last of the generator seeded with 666.
INSTANTIATE_TEST_SUITE_P(Cells, NoiseLattice, ::testing::Values(
	LatticeCase{0, 0, 0, -0.86493f}, LatticeCase{0, 0, 1, 0.38762f},
	LatticeCase{0, 0, 2, 0.46440f}, LatticeCase{31, 31, 31, -0.04440f}));

TEST(ValueNoise, OriginIsNearTheFirstCell)
{
	EXPECT_NEAR(-0.8609f, ValueNoise(QE_Vector3(0, 0, 0), 1.0f, 1.0f), 1e-3f);
	// Doubling the amplitude doubles the result, and the tolerance is doubled with it.
	EXPECT_NEAR(2.0f * -0.8609f, ValueNoise(QE_Vector3(0, 0, 0), 2.0f, 1.0f), 2e-3f);
}

TEST(ValueNoise, TinyAmplitudeIsExactlyZero)
{
	// 5e-7 lies below the 1e-6 cut-off, so the result must be exactly 0 rather than merely small.
	EXPECT_EQ(0.0f, ValueNoise(QE_Vector3(3.3f, 1.2f, 7.9f), 5e-7f, 1.0f));
	EXPECT_EQ(0.0f, Turbulence(QE_Vector3(3.3f, 1.2f, 7.9f), 5e-7f, 1.0f));
}

TEST(ValueNoise, RepeatsEveryThirtyTwoUnits)
{
	const QE_Vector3 points[] = {{0.3f, 4.7f, 9.1f}, {-5.25f, 2.5f, -0.75f}, {17.6f, -30.2f, 3.0f}};
	for (const QE_Vector3& p : points) {
		float v = ValueNoise(p, 1.0f, 1.0f);
		// Shifting by 32, or by 64 as two periods, rounds away low bits of the coordinate, so the
		// values are compared within a tolerance.
		EXPECT_NEAR(v, ValueNoise(QE_Vector3(p.x + 32, p.y, p.z), 1.0f, 1.0f), 1e-4f);
		EXPECT_NEAR(v, ValueNoise(QE_Vector3(p.x, p.y - 32, p.z), 1.0f, 1.0f), 1e-4f);
		EXPECT_NEAR(v, ValueNoise(QE_Vector3(p.x, p.y, p.z + 64), 1.0f, 1.0f), 1e-4f);
	}
}

TEST(ValueNoise, FrequencyScalesThePoint)
{
	QE_Vector3 p(1.5f, 2.25f, 3.75f);
	// Doubling 1.5, 2.25 and 3.75 is exact, and the fixed offsets are added after scaling, so both
	// calls reach the same lattice coordinate.
	EXPECT_NEAR(ValueNoise(QE_Vector3(3.0f, 4.5f, 7.5f), 1.0f, 1.0f), ValueNoise(p, 1.0f, 2.0f),
		1e-5f);
}

TEST(ValueNoise, TrilinearBetweenCornersAlongOneAxis)
{
	// Half-way between corners (0,0,0) and (1,0,0): the mean of the two cells.
	float a = ValueNoise(Corner(0, 0, 0), 1.0f, 1.0f);
	float b = ValueNoise(Corner(1, 0, 0), 1.0f, 1.0f);
	// The y and z offsets are cancelled, leaving x as the only axis with a weight, close to 0.5.
	QE_Vector3 half(0.5f - 0.001209f, -0.001306f, -0.001413f);
	EXPECT_NEAR((a + b) * 0.5f, ValueNoise(half, 1.0f, 1.0f), 1e-4f);
}

TEST(ValueNoise, ContinuousAcrossNegativeCellBorders)
{
	// Just below and just above the border at x = -1 read nearly the same value.
	float below = ValueNoise(QE_Vector3(-1.0f - 0.001209f - 1e-4f, 0.4f, 0.6f), 1.0f, 1.0f);
	// The two samples lie in cells -2 and -1, with x weights near 1 and near 0. Both lean on the
	// shared corner -1, so a wrong step for negatives would show as a jump.
	float above = ValueNoise(QE_Vector3(-1.0f - 0.001209f + 1e-4f, 0.4f, 0.6f), 1.0f, 1.0f);
	EXPECT_NEAR(below, above, 1e-3f);
}

TEST(ValueNoise, NonFiniteCoordinateGivesZero)
{
	EXPECT_EQ(0.0f, ValueNoise(QE_Vector3(INFINITY, 0, 0), 1.0f, 1.0f));
	EXPECT_EQ(0.0f, ValueNoise(QE_Vector3(NAN, 0, 0), 1.0f, 1.0f));
	EXPECT_EQ(0.0f, Turbulence(QE_Vector3(1, 2, 3), 1.0f, INFINITY));
}

TEST(Turbulence, CountsOctavesDownToTheFrequencyLimit)
{
	QE_Vector3 p(2.7f, 5.1f, 8.3f);
	// The frequency limit is exclusive: 0.001 adds no octave, while 0.002 adds one and then halves
	// to 0.001.
	EXPECT_EQ(0.0f, Turbulence(p, 1.0f, 0.001f));
	EXPECT_FLOAT_EQ(std::fabs(ValueNoise(p, 1.0f, 0.002f)), Turbulence(p, 1.0f, 0.002f));

	// Frequency 1 sums ten octaves, 1 down to 1/512.
	float sum = 0.0f;
	float amplitude = 3.0f;
	float frequency = 1.0f;
	// 1/512 is about 0.00195 and still counts; 1/1024 is about 0.00098 and does not, which makes
	// ten octaves.
	for (int octave = 0; octave < 10; octave++) {
		sum += std::fabs(ValueNoise(p, amplitude, frequency));
		amplitude *= 0.5f;
		frequency *= 0.5f;
	}
	EXPECT_FLOAT_EQ(sum, Turbulence(p, 3.0f, 1.0f));
}

TEST(NoiseVectors, SampleTheOffsetPoints)
{
	QE_Vector3 p(1.1f, 2.2f, 3.3f);
	QE_Vector3 n = NoiseVector3(p, 2.0f, 0.5f);
	EXPECT_FLOAT_EQ(ValueNoise(p, 2.0f, 0.5f), n.x);
	// 17.1 is 1.1 + 16, the shift being applied before the frequency. The literal and the sum may
	// round differently, hence the comparison within a few float steps.
	EXPECT_FLOAT_EQ(ValueNoise(QE_Vector3(17.1f, 2.2f, 3.3f), 2.0f, 0.5f), n.y);
	EXPECT_FLOAT_EQ(ValueNoise(QE_Vector3(17.1f, 2.2f, 19.3f), 2.0f, 0.5f), n.z);

	QE_Vector3 t = TurbulenceVector3(p, 2.0f, 0.5f);
	EXPECT_FLOAT_EQ(Turbulence(QE_Vector3(17.1f, 2.2f, 19.3f), 2.0f, 0.5f), t.z);

	// Phase 3 at frequency 0.5 puts z at 3 x 1.3 / 0.5.
	QE_Vector2 n2 = NoiseVector2(QE_Vector2(4.0f, 5.0f), 1.0f, 0.5f, 3);
	float z = 3 * 1.3f / 0.5f;
	EXPECT_FLOAT_EQ(ValueNoise(QE_Vector3(4.0f, 5.0f, z), 1.0f, 0.5f), n2.x);
	EXPECT_FLOAT_EQ(ValueNoise(QE_Vector3(20.0f, 5.0f, z), 1.0f, 0.5f), n2.y);
}

TEST(NoiseVectors, TurbulenceVector2IsCentred)
{
	const float amplitude = 4.0f;
	for (int i = 0; i < 200; i++) {
		QE_Vector2 p(i * 0.37f, i * -0.61f);
		QE_Vector2 v = TurbulenceVector2(p, amplitude, 1.0f, i);
		// Octave amplitudes 4, 2, 1 and so on sum to less than 8, and lattice values stay within
		// about -1..1. Turbulence is therefore 0 to 8, and taking off 2 leaves -2 to 6.
		EXPECT_GE(v.x, -amplitude / 2);
		EXPECT_LE(v.x, 1.5f * amplitude);
		EXPECT_GE(v.y, -amplitude / 2);
		EXPECT_LE(v.y, 1.5f * amplitude);
	}
	QE_Vector2 p(1.0f, 2.0f);
	float z = 7 * 1.3f / 1.0f;
	EXPECT_FLOAT_EQ(Turbulence(QE_Vector3(1.0f, 2.0f, z), amplitude, 1.0f) - 2.0f,
		TurbulenceVector2(p, amplitude, 1.0f, 7).x);
}

}  // namespace qe_noise_test
