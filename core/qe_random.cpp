/*
 * Runs a linear congruential generator whose whole state is one word.
 */
#include "core/qe_random.h"

static thread_local uint32_t tRandomState = 1;

void
SeedRandom(uint32_t seed)
{
	tRandomState = seed;
}

int
NextRandom()
{
	tRandomState = tRandomState * 214013u + 2531011u;	// modulo 2^32
	// The low bits repeat soonest, so bits 16..30 are returned.
	return int((tRandomState >> 16) & 0x7FFF);
}

uint32_t
RandomState()
{
	return tRandomState;
}
