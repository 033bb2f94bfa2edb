// Run-length deflate: a byte that repeats the one before it three times or
// more starts a match at distance 1 (as zlib's Z_RLE strategy finds them),
// anything else is a literal. Each block of symbols is coded with its own
// Huffman codes, or with the fixed codes or as a stored copy where either is
// shorter, so incompressible data grows by a few bytes a block at most.
#include "core/qe_rledeflater.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static const int kMinRun = 3;
static const int kMaxRun = 258;
// Literals, the end of a block and the 29 length codes.
static const int kLiteralLengthSymbols = 286;
static const int kFirstLengthSymbol = 257;
static const int kLengthCodes = 29;
static const int kMaxCodeBits = 15;
static const int kMaxCodeLengthBits = 7;
static const int kCodeLengthSymbols = 19;
static const int kMinCodeLengthCount = 4;
// Code-length symbols past the lengths 0-15: repeat the last length 3-6
// times, 3-10 zeros, 11-138 zeros; each with its extra bits.
static const int kRepeatLength = 16;
static const int kRepeatZeros = 17;
static const int kRepeatManyZeros = 18;
static const int kRepeatExtraBits[3] = {2, 3, 7};
static const int kMinRepeat = 3;
static const int kMaxRepeat = 6;
static const int kMinZeros = 3;
static const int kMinManyZeros = 11;
static const int kMaxManyZeros = 138;
static const uint8_t kCodeLengthOrder[kCodeLengthSymbols] = {
	16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
// The header's counts: literal/length codes less 257, distance codes less 1,
// code-length codes less 4.
static const int kLiteralCountBits = 5;
static const int kDistanceCountBits = 5;
static const int kCodeLengthCountBits = 4;
static const int kCodeLengthBits = 3;
// Only distance 1 (code 0) is used; two codes of one bit make a complete
// code, which every decoder takes, where a lone code would be incomplete.
static const int kDistanceCodes = 2;
static const int kDistanceBits = 1;
static const int kFixedDistanceBits = 5;
static constexpr int kLengthBase[kLengthCodes] = {
	3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
	131, 163, 195, 227, 258};
static constexpr int kLengthExtraBits[kLengthCodes] = {
	0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The fixed literal/length code lengths, by the first symbol of each range;
// its two unused symbols count in the canonical codes.
static const int kFixedSymbols = 288;
static const int kFixedRanges[][2] = {{0, 8}, {144, 9}, {256, 7}, {280, 8}};
// The block header: the final flag, then the type.
static const int kBlockHeaderBits = 3;
static const uint32_t kStoredBlock = 0 << 1;
static const uint32_t kFixedBlock = 1 << 1;
static const uint32_t kDynamicBlock = 2 << 1;
static const size_t kMaxStoredBytes = 65535;
// The 32 bits of a stored block's length and its complement.
static const int kStoredLengthBits = 32;
// A stored block's header, padding and lengths take 42 bits at most; six
// bytes for each leave room for the last block's padding too.
static const size_t kStoredHeadBytes = 6;
// The bit writer stores eight bytes at a time, past the last byte it fills.
static const size_t kSlackBytes = 8;
// Symbols are sorted by count with the symbol in the low bits of the key,
// in symbol order, so that the count's two bytes sort them.
static const int kSymbolKeyBits = 9;
static const int kCountKeyBits = 16;
static const int kRadix = 256;
static_assert(QE_RleDeflater::kBlockSymbols + 1 < 1 << kCountKeyBits,
	"a block's counts fit a sort key");
static_assert(QE_RleDeflater::kSlots == QE_RleDeflater::kEndOfBlock + kMaxRun + 1,
	"a slot for every run length");

namespace {

// The literal/length symbol and the extra bits of each run length.
struct RunCode {
	uint16_t fSymbol = 0;
	uint8_t fExtraBits = 0;
	uint8_t fExtra = 0;
};

struct RunCodeTable {
	RunCode fRuns[kMaxRun + 1];
};

// The header of a block with its own codes, planned before it is written.
struct DynamicHeader {
	int fLiteralCount = 0;		// literal/length code lengths sent
	int fCodeLengthCount = 0;	// code-length code lengths sent
	uint8_t fLengths[kCodeLengthSymbols] = {};
	uint16_t fCodes[kCodeLengthSymbols] = {};
	// The code lengths of both codes as code-length symbols and their extra bits.
	uint8_t fItems[kLiteralLengthSymbols + kDistanceCodes] = {};
	uint8_t fExtras[kLiteralLengthSymbols + kDistanceCodes] = {};
	int fItemCount = 0;
	uint64_t fBits = 0;			// after the block header

	void Add(int symbol, int extra)
	{
		fItems[fItemCount] = uint8_t(symbol);
		fExtras[fItemCount] = uint8_t(extra);
		fItemCount++;
	}
};

// Bits in the order deflate sends them, the first in the lowest bit of the
// first byte.
class BitWriter {
public:
	explicit BitWriter(uint8_t* out) : fOut(out) {}

	uint8_t* Position() const { return fOut; }
	int PendingBits() const { return fCount; }

	// Adds count bits (32 at most) and stores the bytes they fill.
	void Write(uint64_t bits, int count)
	{
		Add(bits, count);
		Flush();
	}

	// Adds count bits without storing them: no more than 56 bits may wait.
	void Add(uint64_t bits, int count)
	{
		fBits |= bits << fCount;
		fCount += count;
	}

	void Flush()
	{
		StoreLittleEndian(fOut, fBits);
		fOut += fCount >> 3;
		fBits >>= fCount & ~7;
		fCount &= 7;
	}

	void AlignToByte() { Write(0, (8 - fCount) & 7); }

	// Only on a byte boundary.
	void CopyBytes(const uint8_t* data, size_t size)
	{
		assert(fCount == 0);
		if (size > 0)
			memcpy(fOut, data, size);
		fOut += size;
	}

private:
	static void StoreLittleEndian(uint8_t* p, uint64_t value)
	{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
		value = __builtin_bswap64(value);
#endif
		memcpy(p, &value, sizeof value);
	}

	uint8_t* fOut;
	uint64_t fBits = 0;
	int fCount = 0;		// bits in fBits, fewer than 8 after a flush
};

// One block's symbols, the bytes they stand for and the fixed codes; the
// arrays are the deflater's.
struct Block {
	const uint8_t* fData = nullptr;
	size_t fSize = 0;
	const uint16_t* fSymbols = nullptr;
	int fSymbolCount = 0;
	const QE_RleDeflater::Code* fFixed = nullptr;
	bool fFinal = false;
};

}	// namespace

static constexpr RunCodeTable
MakeRunCodeTable()
{
	RunCodeTable table{};
	int code = 0;
	for (int length = kMinRun; length <= kMaxRun; length++) {
		while (code + 1 < kLengthCodes && length >= kLengthBase[code + 1])
			code++;
		table.fRuns[length].fSymbol = uint16_t(kFirstLengthSymbol + code);
		table.fRuns[length].fExtraBits = uint8_t(kLengthExtraBits[code]);
		table.fRuns[length].fExtra = uint8_t(length - kLengthBase[code]);
	}
	return table;
}

static constexpr RunCodeTable kRunCodes = MakeRunCodeTable();

static uint64_t
LoadLittleEndian(const uint8_t* p)
{
	uint64_t value;
	memcpy(&value, p, sizeof value);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
	value = __builtin_bswap64(value);
#endif
	return value;
}

// How many bytes from p on, up to most, are value; eight compared at a time.
static size_t
RunLength(const uint8_t* p, uint8_t value, size_t most)
{
	const uint64_t pattern = 0x0101010101010101ull * value;
	size_t length = 0;
	for (; length + 8 <= most; length += 8) {
		uint64_t differ = LoadLittleEndian(p + length) ^ pattern;
		if (differ != 0)
			return length + size_t(__builtin_ctzll(differ)) / 8;
	}
	while (length < most && p[length] == value)
		length++;
	return length;
}

// Literals are looked for this many bytes at a time, of which the last two
// only end a run that starts before them.
static const int kAheadBytes = 16;
static const int kMostLiteralsAhead = kAheadBytes - 2;

// How many bytes from p on, up to kMostLiteralsAhead, are literals: bytes that
// do not start a run by repeating the byte before, three times. Reads p[-1]
// to p[kAheadBytes - 1].
static int
LiteralsAhead(const uint8_t* p)
{
#if defined(__SSE2__)
	__m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
	__m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
	unsigned same = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(here, before)));
	unsigned starts = same & same >> 1 & same >> 2;
	return __builtin_ctz(starts | 1u << kMostLiteralsAhead);
#else
	int literals = 0;
	while (literals < kMostLiteralsAhead && !(p[literals] == p[literals - 1]
			&& p[literals + 1] == p[literals - 1] && p[literals + 2] == p[literals - 1]))
		literals++;
	return literals;
#endif
}

// The kAheadBytes bytes from p as literal slots.
static void
WidenLiterals(const uint8_t* p, uint16_t* slots)
{
#if defined(__SSE2__)
	__m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
	__m128i zero = _mm_setzero_si128();
	_mm_storeu_si128(reinterpret_cast<__m128i*>(slots), _mm_unpacklo_epi8(bytes, zero));
	_mm_storeu_si128(reinterpret_cast<__m128i*>(slots + 8), _mm_unpackhi_epi8(bytes, zero));
#else
	for (int i = 0; i < kAheadBytes; i++)
		slots[i] = p[i];
#endif
}

// Code lengths for weights sorted ascending, in place (Moffat and
// Katajainen's method): the first, lightest, get the longest. count >= 2.
static void
MinimumRedundancy(uint32_t* a, int count)
{
	// Pairs the lightest trees into internal nodes, each left pointing to its parent.
	a[0] += a[1];
	int root = 0;
	int leaf = 2;
	for (int next = 1; next < count - 1; next++) {
		if (leaf >= count || a[root] < a[leaf]) {
			a[next] = a[root];
			a[root++] = uint32_t(next);
		} else {
			a[next] = a[leaf++];
		}
		if (leaf >= count || (root < next && a[root] < a[leaf])) {
			a[next] += a[root];
			a[root++] = uint32_t(next);
		} else {
			a[next] += a[leaf++];
		}
	}
	// The internal nodes' depths, then the leaves' from how many nodes each depth has.
	a[count - 2] = 0;
	for (int next = count - 3; next >= 0; next--)
		a[next] = a[a[next]] + 1;
	int available = 1;
	int depth = 0;
	root = count - 2;
	int next = count - 1;
	while (available > 0) {
		int used = 0;
		while (root >= 0 && int(a[root]) == depth) {
			used++;
			root--;
		}
		for (; available > used; available--)
			a[next--] = uint32_t(depth);
		available = 2 * used;
		depth++;
	}
}

// Lengths of at most maxBits for the count lengths, longest first: what
// is cut short is paid for by lengthening shorter codes until the code is
// complete again.
static void
LimitLengths(uint32_t* lengths, int count, int maxBits)
{
	int perLength[kMaxCodeBits + 1] = {};
	for (int i = 0; i < count; i++)
		perLength[std::min(int(lengths[i]), maxBits)]++;
	uint32_t total = 0;
	for (int bits = 1; bits <= maxBits; bits++)
		total += uint32_t(perLength[bits]) << (maxBits - bits);
	for (; total > 1u << maxBits; total--) {
		perLength[maxBits]--;
		for (int bits = maxBits - 1; bits > 0; bits--) {
			if (perLength[bits] > 0) {
				perLength[bits]--;
				perLength[bits + 1] += 2;
				break;
			}
		}
	}
	int i = 0;
	for (int bits = maxBits; bits > 0; bits--) {
		for (int n = perLength[bits]; n > 0; n--)
			lengths[i++] = uint32_t(bits);
	}
}

// Sorts the keys by their counts, a byte of them at a time; keys of equal
// counts keep their order.
static void
SortKeys(uint32_t* keys, int count)
{
	uint32_t sorted[kLiteralLengthSymbols];
	uint32_t* from = keys;
	uint32_t* to = sorted;
	for (int shift = kSymbolKeyBits; shift < kSymbolKeyBits + kCountKeyBits; shift += 8) {
		int starts[kRadix] = {};
		for (int i = 0; i < count; i++)
			starts[from[i] >> shift & (kRadix - 1)]++;
		for (int d = 0, at = 0; d < kRadix; d++) {
			int n = starts[d];
			starts[d] = at;
			at += n;
		}
		for (int i = 0; i < count; i++)
			to[starts[from[i] >> shift & (kRadix - 1)]++] = from[i];
		std::swap(from, to);
	}
	if (from != keys)
		memcpy(keys, from, sizeof(uint32_t) * size_t(count));
}

// Huffman code lengths of at most maxBits for the symbols' counts, 0 for
// the unused ones.
static void
BuildLengths(const uint32_t* counts, int symbols, int maxBits, uint8_t* lengths)
{
	uint32_t keys[kLiteralLengthSymbols];
	int used = 0;
	for (int s = 0; s < symbols; s++) {
		if (counts[s] > 0)
			keys[used++] = counts[s] << kSymbolKeyBits | uint32_t(s);
	}
	// A code needs two symbols: a lone one would have no bits.
	for (int s = 0; used < 2 && s < symbols; s++) {
		if (counts[s] == 0)
			keys[used++] = 1u << kSymbolKeyBits | uint32_t(s);
	}
	SortKeys(keys, used);
	uint32_t depths[kLiteralLengthSymbols] = {};
	for (int i = 0; i < used; i++)
		depths[i] = keys[i] >> kSymbolKeyBits;
	MinimumRedundancy(depths, used);
	LimitLengths(depths, used, maxBits);
	memset(lengths, 0, size_t(symbols));
	for (int i = 0; i < used; i++)
		lengths[keys[i] & ((1u << kSymbolKeyBits) - 1)] = uint8_t(depths[i]);
}

// The low bits of code in reverse order: all 16 reversed by halves, then shifted down.
static uint16_t
ReverseBits(uint32_t code, int bits)
{
	code = (code & 0x5555) << 1 | (code >> 1 & 0x5555);
	code = (code & 0x3333) << 2 | (code >> 2 & 0x3333);
	code = (code & 0x0F0F) << 4 | (code >> 4 & 0x0F0F);
	code = (code & 0x00FF) << 8 | (code >> 8 & 0x00FF);
	return uint16_t(code >> (16 - bits));
}

// The canonical codes of the lengths, bit-reversed: deflate sends a code's
// highest bit first, the bit writer the lowest.
static void
AssignCodes(const uint8_t* lengths, int symbols, uint16_t* codes)
{
	int perLength[kMaxCodeBits + 1] = {};
	for (int s = 0; s < symbols; s++)
		perLength[lengths[s]]++;
	perLength[0] = 0;
	uint32_t next[kMaxCodeBits + 1] = {};
	uint32_t code = 0;
	for (int bits = 1; bits <= kMaxCodeBits; bits++) {
		code = (code + uint32_t(perLength[bits - 1])) << 1;
		next[bits] = code;
	}
	for (int s = 0; s < symbols; s++)
		codes[s] = lengths[s] > 0 ? ReverseBits(next[lengths[s]]++, lengths[s]) : 0;
}

// Each slot's bits from the literal/length code: a run's length code, extra
// bits and distance code (code 0, all zero bits) go as one.
static void
FillSlotCodes(const uint8_t* lengths, const uint16_t* codes, int distanceBits,
	QE_RleDeflater::Code* slots)
{
	for (int s = 0; s <= QE_RleDeflater::kEndOfBlock; s++)
		slots[s] = {codes[s], lengths[s]};
	for (int length = kMinRun; length <= kMaxRun; length++) {
		const RunCode& run = kRunCodes.fRuns[length];
		int bits = lengths[run.fSymbol];
		slots[QE_RleDeflater::kEndOfBlock + length] = {
			codes[run.fSymbol] | uint32_t(run.fExtra) << bits,
			uint32_t(bits + run.fExtraBits + distanceBits)};
	}
}

// The literal/length symbols' counts from the slots'.
static void
CountSymbols(const uint32_t* slotCounts, uint32_t* counts)
{
	memset(counts, 0, sizeof(uint32_t) * kLiteralLengthSymbols);
	for (int s = 0; s <= QE_RleDeflater::kEndOfBlock; s++)
		counts[s] = slotCounts[s];
	for (int length = kMinRun; length <= kMaxRun; length++) {
		counts[kRunCodes.fRuns[length].fSymbol]
			+= slotCounts[QE_RleDeflater::kEndOfBlock + length];
	}
}

// The code lengths as one sequence of code-length symbols: runs of zeros
// and repeats of the length before.
static void
AddLengthRuns(const uint8_t* lengths, int count, DynamicHeader* header)
{
	for (int i = 0; i < count;) {
		int value = lengths[i];
		int run = 1;
		while (i + run < count && lengths[i + run] == value)
			run++;
		i += run;
		if (value == 0) {
			for (; run >= kMinManyZeros; run -= std::min(run, kMaxManyZeros))
				header->Add(kRepeatManyZeros, std::min(run, kMaxManyZeros) - kMinManyZeros);
			if (run >= kMinZeros) {
				header->Add(kRepeatZeros, run - kMinZeros);
				run = 0;
			}
		} else {
			header->Add(value, 0);
			run--;
			for (; run >= kMinRepeat; run -= std::min(run, kMaxRepeat))
				header->Add(kRepeatLength, std::min(run, kMaxRepeat) - kMinRepeat);
		}
		for (; run > 0; run--)
			header->Add(value, 0);
	}
}

static int
ExtraBitsOf(int codeLengthSymbol)
{
	return codeLengthSymbol >= kRepeatLength ? kRepeatExtraBits[codeLengthSymbol - kRepeatLength]
		: 0;
}

// The header that sends the literal/length code lengths and the distance
// code, and its size.
static void
PlanHeader(const uint8_t* lengths, DynamicHeader* header)
{
	int literals = kLiteralLengthSymbols;
	while (literals > kFirstLengthSymbol && lengths[literals - 1] == 0)
		literals--;
	uint8_t sequence[kLiteralLengthSymbols + kDistanceCodes];
	memcpy(sequence, lengths, size_t(literals));
	for (int d = 0; d < kDistanceCodes; d++)
		sequence[literals + d] = kDistanceBits;
	header->fLiteralCount = literals;
	AddLengthRuns(sequence, literals + kDistanceCodes, header);

	uint32_t counts[kCodeLengthSymbols] = {};
	for (int i = 0; i < header->fItemCount; i++)
		counts[header->fItems[i]]++;
	BuildLengths(counts, kCodeLengthSymbols, kMaxCodeLengthBits, header->fLengths);
	AssignCodes(header->fLengths, kCodeLengthSymbols, header->fCodes);
	int sent = kCodeLengthSymbols;
	while (sent > kMinCodeLengthCount && header->fLengths[kCodeLengthOrder[sent - 1]] == 0)
		sent--;
	header->fCodeLengthCount = sent;
	uint64_t bits = kLiteralCountBits + kDistanceCountBits + kCodeLengthCountBits
		+ kCodeLengthBits * sent;
	for (int i = 0; i < header->fItemCount; i++)
		bits += header->fLengths[header->fItems[i]] + ExtraBitsOf(header->fItems[i]);
	header->fBits = bits;
}

static void
WriteHeader(const DynamicHeader& header, BitWriter& writer)
{
	writer.Write(uint32_t(header.fLiteralCount - kFirstLengthSymbol), kLiteralCountBits);
	writer.Write(kDistanceCodes - 1, kDistanceCountBits);
	writer.Write(uint32_t(header.fCodeLengthCount - kMinCodeLengthCount), kCodeLengthCountBits);
	for (int i = 0; i < header.fCodeLengthCount; i++)
		writer.Write(header.fLengths[kCodeLengthOrder[i]], kCodeLengthBits);
	for (int i = 0; i < header.fItemCount; i++) {
		int symbol = header.fItems[i];
		int bits = header.fLengths[symbol];
		writer.Write(header.fCodes[symbol] | uint32_t(header.fExtras[i]) << bits,
			bits + ExtraBitsOf(symbol));
	}
}

// The bits of the slots' symbols under codes.
static uint64_t
SymbolBits(const uint32_t* counts, const QE_RleDeflater::Code* codes)
{
	uint64_t bits = 0;
	for (int s = 0; s < QE_RleDeflater::kSlots; s++)
		bits += uint64_t(counts[s]) * codes[s].fCount;
	return bits;
}

// The bits of size bytes as stored blocks, from a position pendingBits past a
// byte boundary.
static uint64_t
StoredBits(size_t size, int pendingBits)
{
	uint64_t bits = 0;
	size_t at = 0;
	do {
		int padding = (8 - (pendingBits + kBlockHeaderBits) % 8) % 8;
		bits += kBlockHeaderBits + padding + kStoredLengthBits;
		pendingBits = 0;
		size_t chunk = std::min(size - at, kMaxStoredBytes);
		bits += uint64_t(chunk) * 8;
		at += chunk;
	} while (at < size);
	return bits;
}

static void
WriteStored(const uint8_t* data, size_t size, bool final, BitWriter& writer)
{
	size_t at = 0;
	do {
		size_t chunk = std::min(size - at, kMaxStoredBytes);
		bool last = final && at + chunk == size;
		writer.Write(kStoredBlock | (last ? 1 : 0), kBlockHeaderBits);
		writer.AlignToByte();
		writer.Write(uint32_t(chunk) | uint32_t(~chunk & 0xFFFF) << 16, kStoredLengthBits);
		writer.CopyBytes(data + at, chunk);
		at += chunk;
	} while (at < size);
}

// Two symbols a store: a slot's code takes 25 bits at most.
static void
WriteSymbols(const Block& block, const QE_RleDeflater::Code* codes, BitWriter& writer)
{
	const uint16_t* symbols = block.fSymbols;
	int i = 0;
	for (; i + 2 <= block.fSymbolCount; i += 2) {
		const QE_RleDeflater::Code& first = codes[symbols[i]];
		const QE_RleDeflater::Code& second = codes[symbols[i + 1]];
		writer.Add(first.fBits, int(first.fCount));
		writer.Add(second.fBits, int(second.fCount));
		writer.Flush();
	}
	if (i < block.fSymbolCount) {
		const QE_RleDeflater::Code& last = codes[symbols[i]];
		writer.Write(last.fBits, int(last.fCount));
	}
	const QE_RleDeflater::Code& end = codes[QE_RleDeflater::kEndOfBlock];
	writer.Write(end.fBits, int(end.fCount));
}

// How often each slot occurs in the block, its end once. Alternate symbols
// go to two tallies, so that a slot's increments seldom wait for each other.
static void
CountSlots(const Block& block, uint32_t* counts)
{
	uint32_t odd[QE_RleDeflater::kSlots] = {};
	memset(counts, 0, sizeof(uint32_t) * QE_RleDeflater::kSlots);
	const uint16_t* symbols = block.fSymbols;
	int i = 0;
	for (; i + 2 <= block.fSymbolCount; i += 2) {
		counts[symbols[i]]++;
		odd[symbols[i + 1]]++;
	}
	if (i < block.fSymbolCount)
		counts[symbols[i]]++;
	for (int s = 0; s < QE_RleDeflater::kSlots; s++)
		counts[s] += odd[s];
	counts[QE_RleDeflater::kEndOfBlock] = 1;
}

// The block in whichever of the three forms is shortest.
static void
WriteBlock(const Block& block, BitWriter& writer)
{
	uint32_t slotCounts[QE_RleDeflater::kSlots];
	CountSlots(block, slotCounts);
	uint32_t counts[kLiteralLengthSymbols];
	CountSymbols(slotCounts, counts);
	uint8_t lengths[kLiteralLengthSymbols];
	BuildLengths(counts, kLiteralLengthSymbols, kMaxCodeBits, lengths);
	uint16_t codes[kLiteralLengthSymbols];
	AssignCodes(lengths, kLiteralLengthSymbols, codes);
	QE_RleDeflater::Code dynamic[QE_RleDeflater::kSlots];
	FillSlotCodes(lengths, codes, kDistanceBits, dynamic);
	DynamicHeader header;
	PlanHeader(lengths, &header);

	uint64_t dynamicBits = kBlockHeaderBits + header.fBits + SymbolBits(slotCounts, dynamic);
	uint64_t fixedBits = kBlockHeaderBits + SymbolBits(slotCounts, block.fFixed);
	uint64_t storedBits = StoredBits(block.fSize, writer.PendingBits());
	uint32_t final = block.fFinal ? 1 : 0;
	if (storedBits <= fixedBits && storedBits <= dynamicBits) {
		WriteStored(block.fData, block.fSize, block.fFinal, writer);
	} else if (fixedBits <= dynamicBits) {
		writer.Write(kFixedBlock | final, kBlockHeaderBits);
		WriteSymbols(block, block.fFixed, writer);
	} else {
		writer.Write(kDynamicBlock | final, kBlockHeaderBits);
		WriteHeader(header, writer);
		WriteSymbols(block, dynamic, writer);
	}
}

QE_RleDeflater::QE_RleDeflater()
{
	uint8_t lengths[kFixedSymbols];
	for (const auto& range : kFixedRanges)
		memset(lengths + range[0], range[1], size_t(kFixedSymbols - range[0]));
	uint16_t codes[kFixedSymbols];
	AssignCodes(lengths, kFixedSymbols, codes);
	FillSlotCodes(lengths, codes, kFixedDistanceBits, fFixed);
}

size_t
QE_RleDeflater::MaxBytes(size_t size)
{
	// No block is coded longer than stored, and every block but the last
	// holds kBlockSymbols symbols of a byte or more; the sync end is one more.
	size_t heads = size / kBlockSymbols + size / kMaxStoredBytes + 2;
	return size + heads * kStoredHeadBytes + kSlackBytes;
}

// Symbols for the bytes from at until the block is full or the data ends;
// returns where they end.
size_t
QE_RleDeflater::Tally(const uint8_t* data, size_t size, size_t at)
{
	int count = fSymbolCount;
	if (at == 0 && size > 0) {
		fSymbols[count++] = data[0];	// nothing before it to repeat
		at = 1;
	}
	while (at < size && count < kBlockSymbols) {
		// Most bytes that are not in a run are among others like them.
		int literals = at + kAheadBytes <= size && count + kAheadBytes <= kBlockSymbols
			? LiteralsAhead(data + at) : 0;
		if (literals > 0) {
			WidenLiterals(data + at, fSymbols + count);
			at += size_t(literals);
			count += literals;
			continue;
		}
		size_t left = size - at;
		size_t run = left < size_t(kMinRun) ? 0
			: RunLength(data + at, data[at - 1], std::min(left, size_t(kMaxRun)));
		int slot;
		if (run >= size_t(kMinRun)) {
			slot = kEndOfBlock + int(run);
			at += run;
		} else {
			slot = data[at++];
		}
		fSymbols[count++] = uint16_t(slot);
	}
	fSymbolCount = count;
	return at;
}

size_t
QE_RleDeflater::Deflate(const uint8_t* data, size_t size, PieceEnd end, uint8_t* out)
{
	BitWriter writer(out);
	size_t blockStart = 0;
	auto flush = [&](size_t blockEnd, bool final) {
		Block block;
		block.fData = data + blockStart;
		block.fSize = blockEnd - blockStart;
		block.fSymbols = fSymbols;
		block.fSymbolCount = fSymbolCount;
		block.fFixed = fFixed;
		block.fFinal = final;
		WriteBlock(block, writer);
		fSymbolCount = 0;
		blockStart = blockEnd;
	};
	size_t at = 0;
	while ((at = Tally(data, size, at)) < size)
		flush(at, false);
	if (end == kEndFinal) {
		flush(size, true);
		writer.AlignToByte();
	} else {
		if (fSymbolCount > 0)
			flush(size, false);
		WriteStored(data + size, 0, false, writer);	// empty: only the byte boundary
	}
	size_t written = size_t(writer.Position() - out);
	assert(written + kSlackBytes <= MaxBytes(size));
	return written;
}
