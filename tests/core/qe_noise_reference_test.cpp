// tests/core/qe_noise_reference_test.cpp: the noise functions give the very
// bits of the plain implementation kept here (the lattice built the same way,
// each coordinate split in doubles with trunc and fmod, every vector sample a
// ValueNoise call of its own), over seeded random points, amplitudes,
// frequencies and phases, with large, negative, integer and non-finite values.
#include "core/qe_noise.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace qe_noise_reference_test {

namespace {

namespace reference {

const int kLatticeSize = 32;
const int kLatticeCells = kLatticeSize * kLatticeSize * kLatticeSize;

// Holds one pseudo-random value per lattice corner, drawn in a single run of a seeded linear
// congruential generator. Cells are filled in index order, so z varies fastest, then y, then x, as
// Cell reads them. Changing the seed, the constants or the fill order changes every expected
// value.
struct Lattice {
	float fCells[kLatticeCells];

	Lattice()
	{
		uint32_t state = 666;
		for (int i = 0; i < kLatticeCells; i++) {
			// Unsigned arithmetic wraps modulo 2^32, which the generator relies on; a signed state
			// would overflow with undefined behaviour.
			state = state * 214013u + 2531011u;
			// Bits 16 to 30 of the state give a draw of 0 to 32767. The first state is 666 *
			// 214013 + 2531011 = 145063669, whose draw is 2213.
			int draw = int((state >> 16) & 0x7FFF);
			// Scales the draw to about -1..1: 2213 becomes 0.0675 * 2 - 1, roughly -0.86493, the
			// value of cell (0, 0, 0).
			fCells[i] = float(draw) * 3.0518509e-5f * 2.0f - 1.0f;
		}
	}
};

const Lattice&
TheLattice()
{
	// Built on the first call and kept in static storage, so the 32768 floats neither sit on the
	// stack nor get drawn again for each sample.
	static const Lattice lattice;
	return lattice;
}

// Splits a finite coordinate into two neighbouring lattice indices and the weight between them.
// 2.25 gives 2, 3 and 0.25; -0.25 gives 31, 0 and 0.75. The weight can reach exactly 1, so callers
// must not assume it stays below.
void
SplitCoordinate(float c, int& i0, int& i1, float& fraction)
{
	double cell = std::trunc(double(c));
	// Truncation goes toward zero, so negatives step down one more cell. A whole -3 becomes cell
	// -4 with fraction 1, giving indices 28 and 29; the full weight falls on 29, which is -3
	// modulo 32.
	if (c < 0.0f)
		cell -= 1.0;
	// The subtraction is done in double and rounded to float once. Far beyond 2^53 the step of 1
	// above is lost to rounding, and the fraction is 0.
	fraction = float(double(c) - cell);
	double wrapped = std::fmod(cell, double(kLatticeSize));
	// fmod keeps the sign of its first argument, so -4 stays -4 and needs 32 added to become index
	// 28.
	if (wrapped < 0.0)
		wrapped += kLatticeSize;
	i0 = int(wrapped);
	i1 = (i0 + 1) % kLatticeSize;
}

// Takes indices already wrapped to 0..31, as SplitCoordinate yields them; there is no range check
// here.
float
Cell(int ix, int iy, int iz)
{
	return TheLattice().fCells[(ix * kLatticeSize + iy) * kLatticeSize + iz];
}

float
PlainValueNoise(const QE_Vector3& point, float amplitude, float frequency)
{
	// Catches negative amplitudes as well as tiny ones, so they give exactly 0 instead of inverted
	// noise.
	if (amplitude < 1e-6f)
		return 0.0f;
	float x = point.x * frequency + 0.001209f;
	float y = point.y * frequency + 0.001306f;
	float z = point.z * frequency + 0.001413f;
	// Tested after scaling, so a finite point whose product with the frequency overflows is caught
	// too. It must precede the split, since converting a non-finite value to int is undefined.
	if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
		return 0.0f;
	int x0, x1, y0, y1, z0, z1;
	float fx, fy, fz;
	SplitCoordinate(x, x0, x1, fx);
	SplitCoordinate(y, y0, y1, fy);
	SplitCoordinate(z, z0, z1, fz);
	// Interpolates along x, then y, then z, with amplitude applied last. Another order would be
	// equal on paper but round differently, and these tests compare bits.
	float a00 = Cell(x0, y0, z0) + fx * (Cell(x1, y0, z0) - Cell(x0, y0, z0));
	float a10 = Cell(x0, y1, z0) + fx * (Cell(x1, y1, z0) - Cell(x0, y1, z0));
	float b0 = a00 + fy * (a10 - a00);
	float a01 = Cell(x0, y0, z1) + fx * (Cell(x1, y0, z1) - Cell(x0, y0, z1));
	float a11 = Cell(x0, y1, z1) + fx * (Cell(x1, y1, z1) - Cell(x0, y1, z1));
	float b1 = a01 + fy * (a11 - a01);
	return amplitude * (b0 + fz * (b1 - b0));
}

float
PlainTurbulence(const QE_Vector3& point, float amplitude, float frequency)
{
	// Halving infinity leaves infinity, so without this test the loop below would never end.
	if (amplitude < 1e-6f || !std::isfinite(frequency))
		return 0.0f;
	float sum = 0.0f;
	// Each octave halves both amplitude and frequency. The limit is exclusive: 0.002 gives one
	// octave, because its half is 0.001. Zero and negative frequencies add nothing and return 0.
	while (frequency > 0.001f) {
		sum += std::fabs(PlainValueNoise(point, amplitude, frequency));
		amplitude *= 0.5f;
		frequency *= 0.5f;
	}
	return sum;
}

QE_Vector3
PlainNoiseVector3(const QE_Vector3& point, float amplitude, float frequency)
{
	// The shift of 16 is added before the frequency is applied, so in lattice terms the samples
	// lie 16 * frequency cells apart.
	QE_Vector3 second(point.x + 16.0f, point.y, point.z);
	QE_Vector3 third(point.x + 16.0f, point.y, point.z + 16.0f);
	return QE_Vector3(PlainValueNoise(point, amplitude, frequency),
		PlainValueNoise(second, amplitude, frequency),
		PlainValueNoise(third, amplitude, frequency));
}

QE_Vector3
PlainTurbulenceVector3(const QE_Vector3& point, float amplitude, float frequency)
{
	QE_Vector3 second(point.x + 16.0f, point.y, point.z);
	QE_Vector3 third(point.x + 16.0f, point.y, point.z + 16.0f);
	return QE_Vector3(PlainTurbulence(point, amplitude, frequency),
		PlainTurbulence(second, amplitude, frequency),
		PlainTurbulence(third, amplitude, frequency));
}

QE_Vector2
PlainNoiseVector2(const QE_Vector2& point, float amplitude, float frequency, int phase)
{
	// Dividing by the frequency cancels the later multiplication, so one phase step moves about
	// 1.3 cells at any usable frequency. At frequency 0 the scaled z is not finite, and the
	// samples come out as 0.
	float z = float(phase) * 1.3f / frequency;
	return QE_Vector2(PlainValueNoise(QE_Vector3(point.x, point.y, z), amplitude, frequency),
		PlainValueNoise(QE_Vector3(point.x + 16.0f, point.y, z), amplitude, frequency));
}

QE_Vector2
PlainTurbulenceVector2(const QE_Vector2& point, float amplitude, float frequency, int phase)
{
	float z = float(phase) * 1.3f / frequency;
	// Half the starting amplitude is taken off both components, even when the turbulence itself is
	// 0.
	float centre = amplitude * 0.5f;
	return QE_Vector2(
		PlainTurbulence(QE_Vector3(point.x, point.y, z), amplitude, frequency) - centre,
		PlainTurbulence(QE_Vector3(point.x + 16.0f, point.y, z), amplitude, frequency) - centre);
}

}	// namespace reference

// Comparing bits tells 0 from -0 and lets a NaN match an identical NaN, neither of which float
// equality does.
uint32_t
Bits(float value)
{
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof(bits));
	return bits;
}

float
Component(const QE_Vector3& v, int c)
{
	return c == 0 ? v.x : (c == 1 ? v.y : v.z);
}

// The kinds of value drawn: each kind is a coordinate range that takes the
// split down a different path.
enum Kind {
	KIND_SMALL,		// -100..100, non-integer
	KIND_INTEGER,	// whole numbers -1000..1000, so negative ones put the fraction at 1
	KIND_LARGE,		// up to 1e7 either side
	KIND_NEAR_LIMIT,	// around 2^30 and 2^31, where the split changes method
	KIND_HUGE,		// beyond 2^53 up to 1e38
	KIND_BITS,		// any bit pattern, infinities and NaN among them
	KIND_COUNT
};

// Draws test values from one seeded engine. Every draw advances it, so adding, removing or
// reordering calls changes all later samples.
class Draws {
public:
	explicit Draws(uint32_t seed) : fEngine(seed) {}

	float Coordinate(Kind kind)
	{
		switch (kind) {
			case KIND_SMALL:
				return Uniform(-100.0f, 100.0f);
			case KIND_INTEGER:
				return float(int(Uniform(-1000.0f, 1000.0f)));
			case KIND_LARGE:
				return Uniform(-1e7f, 1e7f);
			case KIND_NEAR_LIMIT: {
				static const float kEdges[] = {1073741824.0f, 2147483648.0f};
				float edge = kEdges[fEngine() % 2];
				// Starts one float below the edge and climbs 0 to 5 floats, covering both sides.
				// For 2^30 the values run from 1073741760 through 1073741824 up to 1073742336.
				float value = std::nextafter(edge, 0.0f);
				for (uint32_t steps = fEngine() % 6; steps > 0; steps--)
					value = std::nextafter(value, INFINITY);
				return (fEngine() % 2 == 0) ? value : -value;
			}
			case KIND_HUGE:
				return Sign() * std::pow(10.0f, Uniform(16.0f, 38.0f));
			default: {
				uint32_t bits = fEngine();
				float value;
				std::memcpy(&value, &bits, sizeof(value));
				return value;
			}
		}
	}

	// Amplitudes and frequencies: mostly the ranges the callers use, with
	// some at and below the noise's limits, negative, zero and non-finite.
	float Scale(float low, float high)
	{
		switch (fEngine() % 10) {
			case 0:
				return Uniform(0.0f, 2e-6f);
			case 1:
				return -Uniform(0.0f, 10.0f);
			case 2: {
				static const float kOdd[] = {0.0f, -0.0f, 0.001f, 0.002f, 1e-6f, INFINITY,
					-INFINITY, NAN, 3e38f, 1e-40f};
				return kOdd[fEngine() % 10];
			}
			default:
				// Uniform in the logarithm, so each decade between the bounds is drawn equally
				// often. Both bounds must be above 0.
				return std::exp(Uniform(std::log(low), std::log(high)));
		}
	}

	int Phase()
	{
		if (fEngine() % 8 == 0)
			return int(fEngine());
		return int(fEngine() % 512) - 256;
	}

	Kind AnyKind() { return Kind(fEngine() % KIND_COUNT); }

private:
	float Uniform(float low, float high)
	{
		return std::uniform_real_distribution<float>(low, high)(fEngine);
	}

	float Sign() { return (fEngine() % 2 == 0) ? 1.0f : -1.0f; }

	std::mt19937 fEngine;
};

// Where the first difference lies, for the failure message.
struct Sample {
	QE_Vector3 fPoint;
	float fAmplitude;
	float fFrequency;
	int fPhase;
};

std::vector<Sample>
Samples(uint32_t seed, int count)
{
	Draws draws(seed);
	std::vector<Sample> samples;
	samples.reserve(size_t(count));
	for (int i = 0; i < count; i++) {
		Sample s;
		// Mostly one kind per point, sometimes each axis its own.
		Kind kind = draws.AnyKind();
		// Every fourth sample is mixed; its x still uses the kind drawn first, while y and z each
		// draw their own.
		bool mixed = i % 4 == 3;
		s.fPoint.x = draws.Coordinate(kind);
		s.fPoint.y = draws.Coordinate(mixed ? draws.AnyKind() : kind);
		s.fPoint.z = draws.Coordinate(mixed ? draws.AnyKind() : kind);
		s.fAmplitude = draws.Scale(1e-3f, 300.0f);
		s.fFrequency = draws.Scale(1e-4f, 20.0f);
		s.fPhase = draws.Phase();
		// Even samples are never mixed, so all three axes lie near a limit here. The scales are
		// replaced only after being drawn, which leaves the engine's sequence as it was.
		if (kind == KIND_NEAR_LIMIT && i % 2 == 0) {
			// At frequency 1 the point itself is split, right at the change of method.
			s.fAmplitude = 1.0f;
			s.fFrequency = 1.0f;
		}
		samples.push_back(s);
	}
	return samples;
}

::testing::AssertionResult
SameBits(const char* what, const Sample& s, int component, float expected, float actual)
{
	if (Bits(expected) == Bits(actual))
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << what << "[" << component << "] at ("
		<< s.fPoint.x << ", " << s.fPoint.y << ", " << s.fPoint.z << ") amplitude "
		<< s.fAmplitude << " frequency " << s.fFrequency << " phase " << s.fPhase
		<< ": expected bits " << std::hex << Bits(expected) << ", got " << Bits(actual);
}

const int kSampleCount = 200000;

TEST(NoiseReference, ScalarFormsGiveTheSameBits)
{
	for (const Sample& s : Samples(20261216u, kSampleCount)) {
		ASSERT_TRUE(SameBits("ValueNoise", s, 0,
			reference::PlainValueNoise(s.fPoint, s.fAmplitude, s.fFrequency),
			ValueNoise(s.fPoint, s.fAmplitude, s.fFrequency)));
		ASSERT_TRUE(SameBits("Turbulence", s, 0,
			reference::PlainTurbulence(s.fPoint, s.fAmplitude, s.fFrequency),
			Turbulence(s.fPoint, s.fAmplitude, s.fFrequency)));
	}
}

TEST(NoiseReference, VectorFormsGiveTheSameBits)
{
	for (const Sample& s : Samples(4242u, kSampleCount)) {
		QE_Vector3 expected3 = reference::PlainNoiseVector3(s.fPoint, s.fAmplitude, s.fFrequency);
		QE_Vector3 actual3 = NoiseVector3(s.fPoint, s.fAmplitude, s.fFrequency);
		QE_Vector3 expectedT3 = reference::PlainTurbulenceVector3(s.fPoint, s.fAmplitude,
			s.fFrequency);
		QE_Vector3 actualT3 = TurbulenceVector3(s.fPoint, s.fAmplitude, s.fFrequency);
		for (int c = 0; c < 3; c++) {
			ASSERT_TRUE(SameBits("NoiseVector3", s, c, Component(expected3, c),
				Component(actual3, c)));
			ASSERT_TRUE(SameBits("TurbulenceVector3", s, c, Component(expectedT3, c),
				Component(actualT3, c)));
		}
		QE_Vector2 p(s.fPoint.x, s.fPoint.y);
		QE_Vector2 expected2 = reference::PlainNoiseVector2(p, s.fAmplitude, s.fFrequency,
			s.fPhase);
		QE_Vector2 actual2 = NoiseVector2(p, s.fAmplitude, s.fFrequency, s.fPhase);
		QE_Vector2 expectedT2 = reference::PlainTurbulenceVector2(p, s.fAmplitude, s.fFrequency,
			s.fPhase);
		QE_Vector2 actualT2 = TurbulenceVector2(p, s.fAmplitude, s.fFrequency, s.fPhase);
		ASSERT_TRUE(SameBits("NoiseVector2", s, 0, expected2.x, actual2.x));
		ASSERT_TRUE(SameBits("NoiseVector2", s, 1, expected2.y, actual2.y));
		ASSERT_TRUE(SameBits("TurbulenceVector2", s, 0, expectedT2.x, actualT2.x));
		ASSERT_TRUE(SameBits("TurbulenceVector2", s, 1, expectedT2.y, actualT2.y));
	}
}

// The grids the effects walk: whole and half pixels over a 1080p frame at the
// frequencies of their default wavelengths, and the same far from the origin.
TEST(NoiseReference, PixelGridsGiveTheSameBits)
{
	const float frequencies[] = {1.0f / 144.0f, 1.0f / 36.0f, 1.6234f, 0.037f};
	// The last origin rounds to -2^30 as a float, where neighbouring values are 64 or more apart,
	// so many grid points fall together.
	const float origins[] = {0.0f, -5000.25f, 123456.5f, -1073741800.0f};
	for (float origin : origins) {
		for (float frequency : frequencies) {
			for (int y = 0; y < 1080; y += 37) {
				for (int x = 0; x < 1920; x += 13) {
					Sample s{QE_Vector3(origin + float(x) * 0.5f, origin - float(y), 0.0f),
						288.0f, frequency, 0};
					QE_Vector3 e = reference::PlainTurbulenceVector3(s.fPoint, 288.0f, frequency);
					QE_Vector3 a = TurbulenceVector3(s.fPoint, 288.0f, frequency);
					// Both noise calls take the reference turbulence as their point, so a
					// turbulence mismatch cannot show up as a noise mismatch.
					QE_Vector3 en = reference::PlainNoiseVector3(e, 24.0f, frequency);
					QE_Vector3 an = NoiseVector3(e, 24.0f, frequency);
					for (int c = 0; c < 3; c++) {
						ASSERT_TRUE(SameBits("TurbulenceVector3", s, c, Component(e, c),
							Component(a, c)));
						ASSERT_TRUE(SameBits("NoiseVector3", s, c, Component(en, c),
							Component(an, c)));
					}
				}
			}
		}
	}
}

}	// namespace

}  // namespace qe_noise_reference_test
