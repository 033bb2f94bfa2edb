// core/qe_sha256.h: QE_SHA256, the SHA-256 digest of a run of bytes, fed in
// pieces of any size. The program compares files by it where a forged match
// must not be feasible, such as the scripts a user allowed to run.
#pragma once

#include <cstddef>
#include <cstdint>

enum { QE_SHA256_SIZE = 32 };

class QE_SHA256 {
public:
	QE_SHA256();

	void Add(const void* bytes, size_t count);
	// The digest of everything added; the object must be started afresh
	// (Reset) before it is used again.
	void Finish(uint8_t digest[QE_SHA256_SIZE]);
	void Reset();

private:
	void Compress(const uint8_t block[64]);

	uint32_t fState[8];
	uint8_t fBlock[64];
	uint64_t fLength = 0;	// bytes added so far
	size_t fFilled = 0;		// bytes waiting in fBlock
};
