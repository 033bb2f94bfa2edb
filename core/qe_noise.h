// core/qe_noise.h: value noise on a fixed 32x32x32 lattice that wraps every 32
// units, its turbulence sums and the 2-D and 3-D vector forms used by noisy
// keys, wobbly outlines and shape effects. All are allocation-free; the
// lattice is built once, on first use, safely from any thread.
#pragma once

#include "core/qe_vector2.h"
#include "core/qe_vector3.h"

// amplitude x the trilinear noise at point x frequency, in -amplitude..amplitude;
// 0 when amplitude < 1e-6.
float ValueNoise(const QE_Vector3& point, float amplitude, float frequency);

// The sum of |ValueNoise| over octaves, halving amplitude and frequency each
// time while the frequency stays above 0.001.
float Turbulence(const QE_Vector3& point, float amplitude, float frequency);

// Three samples at p, p + (16, 0, 0) and p + (16, 0, 16).
QE_Vector3 NoiseVector3(const QE_Vector3& point, float amplitude, float frequency);
QE_Vector3 TurbulenceVector3(const QE_Vector3& point, float amplitude, float frequency);

// Two samples at (x, y, z) and (x + 16, y, z), z = phase x 1.3 / frequency, so
// successive phases drift 1.3 lattice cells whatever the frequency. The
// turbulence form subtracts amplitude / 2 from each, centring it near 0.
QE_Vector2 NoiseVector2(const QE_Vector2& point, float amplitude, float frequency, int phase);
QE_Vector2 TurbulenceVector2(const QE_Vector2& point, float amplitude, float frequency,
	int phase);

// Fills the lattice from its own generator (seed 666), leaving every other
// random sequence untouched. Runs once; later calls return at once.
void InitNoiseTable();
