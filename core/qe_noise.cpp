#include "core/qe_noise.h"

#include <cmath>
#include <cstdint>
#include <mutex>

static const int kLatticeSize = 32;
static const int kLatticeCells = kLatticeSize * kLatticeSize * kLatticeSize;

static float sLattice[kLatticeCells];
static std::once_flag sLatticeBuilt;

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
}

void
InitNoiseTable()
{
	std::call_once(sLatticeBuilt, FillLattice);
}

// Splits a coordinate into its cell and the fraction inside it. The cell is
// the integer part toward zero, one lower for negative coordinates, so the
// fraction reaches 1 only at negative integers. Doubles keep the split exact
// for every finite float.
static void
SplitCoordinate(float c, int& i0, int& i1, float& fraction)
{
	double cell = std::trunc(double(c));
	if (c < 0.0f)
		cell -= 1.0;
	fraction = float(double(c) - cell);
	double wrapped = std::fmod(cell, double(kLatticeSize));
	if (wrapped < 0.0)
		wrapped += kLatticeSize;
	i0 = int(wrapped);
	i1 = (i0 + 1) % kLatticeSize;
}

static inline float
Cell(int ix, int iy, int iz)
{
	return sLattice[(ix * kLatticeSize + iy) * kLatticeSize + iz];
}

float
ValueNoise(const QE_Vector3& point, float amplitude, float frequency)
{
	if (amplitude < 1e-6f)
		return 0.0f;
	InitNoiseTable();

	float x = point.x * frequency + 0.001209f;
	float y = point.y * frequency + 0.001306f;
	float z = point.z * frequency + 0.001413f;
	if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
		return 0.0f;	// no cell to look up

	int x0, x1, y0, y1, z0, z1;
	float fx, fy, fz;
	SplitCoordinate(x, x0, x1, fx);
	SplitCoordinate(y, y0, y1, fy);
	SplitCoordinate(z, z0, z1, fz);

	float a00 = Cell(x0, y0, z0) + fx * (Cell(x1, y0, z0) - Cell(x0, y0, z0));
	float a10 = Cell(x0, y1, z0) + fx * (Cell(x1, y1, z0) - Cell(x0, y1, z0));
	float b0 = a00 + fy * (a10 - a00);
	float a01 = Cell(x0, y0, z1) + fx * (Cell(x1, y0, z1) - Cell(x0, y0, z1));
	float a11 = Cell(x0, y1, z1) + fx * (Cell(x1, y1, z1) - Cell(x0, y1, z1));
	float b1 = a01 + fy * (a11 - a01);
	return amplitude * (b0 + fz * (b1 - b0));
}

float
Turbulence(const QE_Vector3& point, float amplitude, float frequency)
{
	if (amplitude < 1e-6f || !std::isfinite(frequency))
		return 0.0f;	// an infinite frequency would never halve below the limit
	float sum = 0.0f;
	while (frequency > 0.001f) {
		sum += std::fabs(ValueNoise(point, amplitude, frequency));
		amplitude *= 0.5f;
		frequency *= 0.5f;
	}
	return sum;
}

QE_Vector3
NoiseVector3(const QE_Vector3& point, float amplitude, float frequency)
{
	QE_Vector3 second(point.x + 16.0f, point.y, point.z);
	QE_Vector3 third(point.x + 16.0f, point.y, point.z + 16.0f);
	return QE_Vector3(ValueNoise(point, amplitude, frequency),
		ValueNoise(second, amplitude, frequency), ValueNoise(third, amplitude, frequency));
}

QE_Vector3
TurbulenceVector3(const QE_Vector3& point, float amplitude, float frequency)
{
	QE_Vector3 second(point.x + 16.0f, point.y, point.z);
	QE_Vector3 third(point.x + 16.0f, point.y, point.z + 16.0f);
	return QE_Vector3(Turbulence(point, amplitude, frequency),
		Turbulence(second, amplitude, frequency), Turbulence(third, amplitude, frequency));
}

QE_Vector2
NoiseVector2(const QE_Vector2& point, float amplitude, float frequency, int phase)
{
	float z = float(phase) * 1.3f / frequency;
	return QE_Vector2(ValueNoise(QE_Vector3(point.x, point.y, z), amplitude, frequency),
		ValueNoise(QE_Vector3(point.x + 16.0f, point.y, z), amplitude, frequency));
}

QE_Vector2
TurbulenceVector2(const QE_Vector2& point, float amplitude, float frequency, int phase)
{
	float z = float(phase) * 1.3f / frequency;
	float centre = amplitude * 0.5f;
	return QE_Vector2(
		Turbulence(QE_Vector3(point.x, point.y, z), amplitude, frequency) - centre,
		Turbulence(QE_Vector3(point.x + 16.0f, point.y, z), amplitude, frequency) - centre);
}
