// core/qe_random.h: the program's pseudo-random generator, 15 bits and one per
// thread, so results are the same everywhere and threads never disturb each
// other's sequences. A thread's generator starts with state 1.
#pragma once

#include <cstdint>

enum { QE_RANDOM_MAX = 32767 };

// Sets the calling thread's state.
void SeedRandom(uint32_t seed);

// The next value, 0 to QE_RANDOM_MAX, of the calling thread's generator.
int NextRandom();

// The calling thread's state, which SeedRandom takes back: for drawing the
// same thing twice with the same numbers.
uint32_t RandomState();
