// core/qe_rledeflater.h: QE_RleDeflater, a raw deflate encoder that codes runs
// of one byte value as matches at distance 1 and every other byte as a
// literal, for data that is mostly runs (filtered image rows).
#pragma once

#include <cstddef>
#include <cstdint>

class QE_RleDeflater {
public:
	// Symbols coded as one block: a block's codes follow the data that closely,
	// and its symbols take 32 KiB.
	static const int kBlockSymbols = 16384;
	// What a symbol is coded by: a literal byte (0-255), the end of a block
	// (256) or a run of 3-258 bytes (256 plus its length) at distance 1.
	static const int kEndOfBlock = 256;
	static const int kSlots = 256 + 258 + 1;

	// The bits of one slot's symbol in the order they are sent (the Huffman
	// code, a length's extra bits, the distance code) and how many there are.
	struct Code {
		uint32_t fBits = 0;
		uint32_t fCount = 0;
	};

	// How a piece ends: on a byte boundary after an empty stored block, so
	// that more pieces can follow, or with the final block of the data.
	enum PieceEnd { kEndSync, kEndFinal };

	QE_RleDeflater();
	QE_RleDeflater(const QE_RleDeflater&) = delete;
	QE_RleDeflater& operator=(const QE_RleDeflater&) = delete;

	// The most bytes Deflate writes for size bytes.
	static size_t MaxBytes(size_t size);
	// Deflates the piece of size bytes into out, which takes MaxBytes(size)
	// bytes, and returns the bytes written. No run reaches back before data,
	// so pieces deflated apart and laid end to end make one deflate stream.
	size_t Deflate(const uint8_t* data, size_t size, PieceEnd end, uint8_t* out);

private:
	size_t Tally(const uint8_t* data, size_t size, size_t at);

	Code fFixed[kSlots];				// the fixed codes, built once
	uint16_t fSymbols[kBlockSymbols];	// the block's slots in order
	int fSymbolCount = 0;
};
