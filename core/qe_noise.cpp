#include "core/qe_noise.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>

static const int kLatticeSize = 32;
static const int kLatticeMask = kLatticeSize - 1;
static const int kLatticeCells = kLatticeSize * kLatticeSize * kLatticeSize;

// The fixed offsets added to each axis after scaling.
static const float kOffsetX = 0.001209f;
static const float kOffsetY = 0.001306f;
static const float kOffsetZ = 0.001413f;

// Coordinates below this magnitude split with integer arithmetic.
static const float kNarrowLimit = 1073741824.0f;	// 2^30

static float sLattice[kLatticeCells];
static std::once_flag sLatticeBuilt;
static std::atomic<bool> sLatticeReady{false};

static void
FillLattice()
{
	// A linear congruential generator private to the lattice: seeding a shared
	// generator here would shift the sequence every other caller sees.
	uint32_t state = 666;
	for (int i = 0; i < kLatticeCells; i++) {
		state = state * 214013u + 2531011u;
		int draw = int((state >> 16) & 0x7FFF);
		sLattice[i] = float(draw) * 3.0518509e-5f * 2.0f - 1.0f;
	}
	sLatticeReady.store(true, std::memory_order_release);
}

void
InitNoiseTable()
{
	std::call_once(sLatticeBuilt, FillLattice);
}

// One flag load once the lattice is built; the first callers meet in call_once.
static inline void
EnsureLattice()
{
	if (!sLatticeReady.load(std::memory_order_acquire))
		InitNoiseTable();
}

namespace {

// One axis of a sample: the lattice offsets of the cell's two sides (index
// times the axis' stride) and the fraction between them.
struct Axis {
	int fLow;
	int fHigh;
	float fFraction;
};

}	// namespace

// Splits a finite coordinate into its cell and the fraction inside it. The cell
// is the integer part toward zero, one lower for negative coordinates, so the
// fraction reaches 1 only at negative integers. Below 2^30 the integer part is
// the int conversion and the cell's place on the lattice its low five bits;
// beyond, doubles keep the split exact for every finite float. The difference
// is taken in double either way. (A coordinate is never -0: it is a sum with a
// positive offset.)
static inline Axis
SplitAxis(float c, int stride)
{
	double cell;
	int index;
	if (std::fabs(c) < kNarrowLimit) {
		int whole = int(c);
		if (c < 0.0f)
			whole -= 1;
		cell = double(whole);
		index = whole & kLatticeMask;
	} else {
		cell = std::trunc(double(c));
		if (c < 0.0f)
			cell -= 1.0;
		double wrapped = std::fmod(cell, double(kLatticeSize));
		if (wrapped < 0.0)
			wrapped += kLatticeSize;
		index = int(wrapped);
	}
	Axis axis;
	axis.fFraction = float(double(c) - cell);
	axis.fLow = index * stride;
	axis.fHigh = ((index + 1) & kLatticeMask) * stride;
	return axis;
}

static inline Axis
SplitX(float c)
{
	return SplitAxis(c, kLatticeSize * kLatticeSize);
}

static inline Axis
SplitY(float c)
{
	return SplitAxis(c, kLatticeSize);
}

static inline Axis
SplitZ(float c)
{
	return SplitAxis(c, 1);
}

// The trilinear blend of the cell's eight corners, x first, then y, then z.
static inline float
Blend(const Axis& x, const Axis& y, const Axis& z)
{
	const float* xy00 = sLattice + x.fLow + y.fLow;
	const float* xy10 = sLattice + x.fHigh + y.fLow;
	const float* xy01 = sLattice + x.fLow + y.fHigh;
	const float* xy11 = sLattice + x.fHigh + y.fHigh;
	float fx = x.fFraction;
	float a00 = xy00[z.fLow] + fx * (xy10[z.fLow] - xy00[z.fLow]);
	float a10 = xy01[z.fLow] + fx * (xy11[z.fLow] - xy01[z.fLow]);
	float b0 = a00 + y.fFraction * (a10 - a00);
	float a01 = xy00[z.fHigh] + fx * (xy10[z.fHigh] - xy00[z.fHigh]);
	float a11 = xy01[z.fHigh] + fx * (xy11[z.fHigh] - xy01[z.fHigh]);
	float b1 = a01 + y.fFraction * (a11 - a01);
	return b0 + z.fFraction * (b1 - b0);
}

// ValueNoise once the lattice is built.
static inline float
Sample(const QE_Vector3& point, float amplitude, float frequency)
{
	if (amplitude < 1e-6f)
		return 0.0f;
	float x = point.x * frequency + kOffsetX;
	float y = point.y * frequency + kOffsetY;
	float z = point.z * frequency + kOffsetZ;
	if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
		return 0.0f;	// no cell to look up
	return amplitude * Blend(SplitX(x), SplitY(y), SplitZ(z));
}

float
ValueNoise(const QE_Vector3& point, float amplitude, float frequency)
{
	EnsureLattice();
	return Sample(point, amplitude, frequency);
}

float
Turbulence(const QE_Vector3& point, float amplitude, float frequency)
{
	if (amplitude < 1e-6f || !std::isfinite(frequency))
		return 0.0f;	// an infinite frequency would never halve below the limit
	EnsureLattice();
	float sum = 0.0f;
	// Once the amplitude falls below the noise's limit every later octave adds 0.
	while (frequency > 0.001f && !(amplitude < 1e-6f)) {
		sum += std::fabs(Sample(point, amplitude, frequency));
		amplitude *= 0.5f;
		frequency *= 0.5f;
	}
	return sum;
}

// The samples of the vector forms at p, p + (16, 0, 0) and p + (16, 0, 16) share
// their y coordinate, and the first two their z: each is split once.
namespace {

struct Triple {
	float fFirst;
	float fSecond;
	float fThird;
};

}	// namespace

static inline Triple
SampleTriple(const QE_Vector3& point, float amplitude, float frequency)
{
	Triple t = {0.0f, 0.0f, 0.0f};
	if (amplitude < 1e-6f)
		return t;
	float x = point.x * frequency + kOffsetX;
	float shiftedX = (point.x + 16.0f) * frequency + kOffsetX;
	float y = point.y * frequency + kOffsetY;
	float z = point.z * frequency + kOffsetZ;
	float shiftedZ = (point.z + 16.0f) * frequency + kOffsetZ;
	if (!std::isfinite(y))
		return t;
	Axis yAxis = SplitY(y);
	bool zFinite = std::isfinite(z);
	Axis zAxis = {0, 0, 0.0f};
	if (zFinite)
		zAxis = SplitZ(z);
	if (std::isfinite(shiftedX)) {
		Axis shifted = SplitX(shiftedX);
		if (zFinite)
			t.fSecond = amplitude * Blend(shifted, yAxis, zAxis);
		if (std::isfinite(shiftedZ))
			t.fThird = amplitude * Blend(shifted, yAxis, SplitZ(shiftedZ));
	}
	if (zFinite && std::isfinite(x))
		t.fFirst = amplitude * Blend(SplitX(x), yAxis, zAxis);
	return t;
}

QE_Vector3
NoiseVector3(const QE_Vector3& point, float amplitude, float frequency)
{
	EnsureLattice();
	Triple t = SampleTriple(point, amplitude, frequency);
	return QE_Vector3(t.fFirst, t.fSecond, t.fThird);
}

QE_Vector3
TurbulenceVector3(const QE_Vector3& point, float amplitude, float frequency)
{
	if (amplitude < 1e-6f || !std::isfinite(frequency))
		return QE_Vector3(0.0f, 0.0f, 0.0f);
	EnsureLattice();
	float first = 0.0f, second = 0.0f, third = 0.0f;
	while (frequency > 0.001f && !(amplitude < 1e-6f)) {
		Triple t = SampleTriple(point, amplitude, frequency);
		first += std::fabs(t.fFirst);
		second += std::fabs(t.fSecond);
		third += std::fabs(t.fThird);
		amplitude *= 0.5f;
		frequency *= 0.5f;
	}
	return QE_Vector3(first, second, third);
}

// The two samples of the 2-D forms at (x, y, z) and (x + 16, y, z) share y and z.
static inline QE_Vector2
SamplePair(float px, float py, float pz, float amplitude, float frequency)
{
	QE_Vector2 pair(0.0f, 0.0f);
	if (amplitude < 1e-6f)
		return pair;
	float x = px * frequency + kOffsetX;
	float shiftedX = (px + 16.0f) * frequency + kOffsetX;
	float y = py * frequency + kOffsetY;
	float z = pz * frequency + kOffsetZ;
	if (!std::isfinite(y) || !std::isfinite(z))
		return pair;
	Axis yAxis = SplitY(y);
	Axis zAxis = SplitZ(z);
	if (std::isfinite(x))
		pair.x = amplitude * Blend(SplitX(x), yAxis, zAxis);
	if (std::isfinite(shiftedX))
		pair.y = amplitude * Blend(SplitX(shiftedX), yAxis, zAxis);
	return pair;
}

QE_Vector2
NoiseVector2(const QE_Vector2& point, float amplitude, float frequency, int phase)
{
	EnsureLattice();
	float z = float(phase) * 1.3f / frequency;
	return SamplePair(point.x, point.y, z, amplitude, frequency);
}

QE_Vector2
TurbulenceVector2(const QE_Vector2& point, float amplitude, float frequency, int phase)
{
	float z = float(phase) * 1.3f / frequency;
	float centre = amplitude * 0.5f;
	float first = 0.0f, second = 0.0f;
	if (!(amplitude < 1e-6f) && std::isfinite(frequency)) {
		EnsureLattice();
		float a = amplitude, f = frequency;
		while (f > 0.001f && !(a < 1e-6f)) {
			QE_Vector2 pair = SamplePair(point.x, point.y, z, a, f);
			first += std::fabs(pair.x);
			second += std::fabs(pair.y);
			a *= 0.5f;
			f *= 0.5f;
		}
	}
	return QE_Vector2(first - centre, second - centre);
}
