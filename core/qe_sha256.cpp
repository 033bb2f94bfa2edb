/*
 * Computes SHA-256 piece by piece: Add gathers bytes into a 64-byte block and compresses each full
 * one into the eight-word state, and Finish pads, compresses the last one or two blocks and writes
 * the state out. Between calls fFilled stays below 64, so there is always room for at least one
 * byte.
 */
#include "core/qe_sha256.h"

#include <cstring>

static const uint32_t kRoundConstants[64] = {
	0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
	0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
	0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
	0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
	0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
	0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
	0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
	0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2
};

static const uint32_t kInitialState[8] = {
	0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19
};

static const size_t kBlockSize = 64;
static const size_t kLengthSize = 8;	// the message length in bits ends the last block

static inline uint32_t
RotateRight(uint32_t value, int count)
{
	// The count must lie in 1..31, since shifting a 32-bit value by 32 is undefined.
	return (value >> count) | (value << (32 - count));
}

QE_SHA256::QE_SHA256()
{
	Reset();
}

void
QE_SHA256::Reset()
{
	std::memcpy(fState, kInitialState, sizeof fState);
	fLength = 0;
	fFilled = 0;
}

void
QE_SHA256::Compress(const uint8_t block[64])
{
	uint32_t w[64];
	for (int i = 0; i < 16; i++) {
		// Joining the bytes by shifts, highest first, gives the same words whatever the host's
		// byte order.
		w[i] = uint32_t(block[i * 4]) << 24 | uint32_t(block[i * 4 + 1]) << 16
			| uint32_t(block[i * 4 + 2]) << 8 | uint32_t(block[i * 4 + 3]);
	}
	for (int i = 16; i < 64; i++) {
		uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
		uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
		// Unsigned sums wrap modulo 2^32, as the algorithm requires.
		w[i] = w[i - 16] + s0 + w[i - 7] + s1;
	}
	uint32_t a = fState[0], b = fState[1], c = fState[2], d = fState[3];
	uint32_t e = fState[4], f = fState[5], g = fState[6], h = fState[7];
	for (int i = 0; i < 64; i++) {
		uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
		uint32_t choice = (e & f) ^ (~e & g);
		uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
		uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
		uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
		uint32_t t2 = s0 + majority;
		// Going from h to a, each value is read before it is overwritten.
		h = g;
		g = f;
		f = e;
		e = d + t1;
		d = c;
		c = b;
		b = a;
		a = t1 + t2;
	}
	fState[0] += a;
	fState[1] += b;
	fState[2] += c;
	fState[3] += d;
	fState[4] += e;
	fState[5] += f;
	fState[6] += g;
	fState[7] += h;
}

void
QE_SHA256::Add(const void* bytes, size_t count)
{
	const uint8_t* from = static_cast<const uint8_t*>(bytes);
	fLength += count;
	while (count > 0) {
		// With 60 bytes waiting and 10 to add, take is 4; the full block is compressed and the
		// next pass stores the other 6.
		size_t take = kBlockSize - fFilled;
		if (take > count)
			take = count;
		std::memcpy(fBlock + fFilled, from, take);
		fFilled += take;
		from += take;
		count -= take;
		if (fFilled == kBlockSize) {
			Compress(fBlock);
			fFilled = 0;
		}
	}
}

void
QE_SHA256::Finish(uint8_t digest[QE_SHA256_SIZE])
{
	// The padding below goes straight into fBlock, not through Add, so it never counts towards the
	// length.
	uint64_t bits = fLength * 8;
	// A one bit, zeros up to the last eight bytes of a block, then the length.
	fBlock[fFilled++] = 0x80;
	// The length needs bytes 56 to 63. With 55 bytes waiting, the marker makes 56 and one block is
	// enough; with 56 it makes 57, so this block is filled with zeros and the length goes into
	// another.
	if (fFilled > kBlockSize - kLengthSize) {
		std::memset(fBlock + fFilled, 0, kBlockSize - fFilled);
		Compress(fBlock);
		fFilled = 0;
	}
	std::memset(fBlock + fFilled, 0, kBlockSize - kLengthSize - fFilled);
	// Stored big-endian: the lowest byte of the length lands in byte 63, the highest in byte 56.
	for (size_t i = 0; i < kLengthSize; i++)
		fBlock[kBlockSize - 1 - i] = uint8_t(bits >> (8 * i));
	Compress(fBlock);
	fFilled = 0;
	for (int i = 0; i < 8; i++) {
		for (int j = 0; j < 4; j++)
			digest[i * 4 + j] = uint8_t(fState[i] >> (24 - 8 * j));
	}
}
