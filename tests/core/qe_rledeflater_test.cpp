// tests/core/qe_rledeflater_test.cpp: the run-length deflater's output
// inflates back through zlib for inputs of every kind, stays within its bound
// and near zlib's own size, and pieces laid end to end make one stream.
#include "core/qe_rledeflater.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

namespace qe_rledeflater_test {

using Bytes = std::vector<uint8_t>;

static const int kBlockSymbols = QE_RleDeflater::kBlockSymbols;
// Deflate's block types, bits 1 and 2 of a block's first byte.
static const int kStored = 0;
static const int kFixed = 1;
static const int kDynamic = 2;
static const int kAnyType = -1;
// Bytes past the room Deflate was given, which it must leave alone.
static const size_t kGuardBytes = 64;
static const uint8_t kGuard = 0xA5;

// Inflates raw deflate data; false unless it ends with the final block at
// its last byte.
static bool
Inflate(const Bytes& deflated, Bytes* out)
{
	z_stream stream = {};
	if (inflateInit2(&stream, -15) != Z_OK)
		return false;
	stream.next_in = const_cast<Bytef*>(deflated.data());
	stream.avail_in = uInt(deflated.size());
	std::vector<uint8_t> chunk(size_t(1) << 16);
	int result = Z_OK;
	while (result == Z_OK) {
		stream.next_out = chunk.data();
		stream.avail_out = uInt(chunk.size());
		result = inflate(&stream, Z_NO_FLUSH);
		out->insert(out->end(), chunk.data(), chunk.data() + chunk.size() - stream.avail_out);
	}
	bool ended = result == Z_STREAM_END && stream.avail_in == 0;
	inflateEnd(&stream);
	return ended;
}

// zlib's run-length deflate of the data, as raw deflate data.
static size_t
ZlibRleBytes(const Bytes& data)
{
	z_stream stream = {};
	if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
		return 0;
	Bytes out(deflateBound(&stream, uLong(data.size())));
	stream.next_in = const_cast<Bytef*>(data.data());
	stream.avail_in = uInt(data.size());
	stream.next_out = out.data();
	stream.avail_out = uInt(out.size());
	int result = deflate(&stream, Z_FINISH);
	size_t size = result == Z_STREAM_END ? stream.total_out : 0;
	deflateEnd(&stream);
	return size;
}

class RleDeflate : public ::testing::Test {
protected:
	// One piece into out, through a room of exactly MaxBytes with a guard after it.
	static void DeflatePiece(QE_RleDeflater& deflater, const Bytes& piece,
		QE_RleDeflater::PieceEnd end, Bytes* out)
	{
		size_t room = QE_RleDeflater::MaxBytes(piece.size());
		Bytes buffer(room + kGuardBytes, kGuard);
		size_t written = deflater.Deflate(piece.data(), piece.size(), end, buffer.data());
		ASSERT_LE(written, room);
		for (size_t i = room; i < buffer.size(); i++)
			ASSERT_EQ(kGuard, buffer[i]) << "written past the room at " << i;
		out->insert(out->end(), buffer.begin(), buffer.begin() + ptrdiff_t(written));
	}

	// Every piece but the last ended by a sync, the last one final.
	Bytes DeflatePieces(const std::vector<Bytes>& pieces)
	{
		Bytes out;
		for (size_t i = 0; i < pieces.size(); i++) {
			DeflatePiece(*fDeflater, pieces[i], i + 1 == pieces.size() ? QE_RleDeflater::kEndFinal
				: QE_RleDeflater::kEndSync, &out);
		}
		return out;
	}

	std::unique_ptr<QE_RleDeflater> fDeflater{new QE_RleDeflater()};
};

enum Fill {
	kZeros,				// size zero bytes
	kRandom,			// size bytes of noise
	kCounting,			// 0, 1, ... 255, 0, ...: never a run
	kCountingDown,		// 255, 254, ...: the literals of the longest fixed codes first
	kRunsAndLiterals,	// runs of 1 to size bytes, each after a literal
	kEveryValueRun,		// a run of size bytes of every byte value
	kFewValues,			// size bytes of four values: short runs among literals
	kFibonacci,			// byte k as often as the (k + 2)-th Fibonacci number, k < size
};

struct DeflateCase {
	const char* name;
	Fill fill;
	size_t size;
	int firstBlockType;	// kAnyType: not checked
};

static void
PrintTo(const DeflateCase& c, std::ostream* out)
{
	*out << c.name;
}

static Bytes
Noise(size_t size, uint32_t seed, int values)
{
	Bytes bytes(size);
	for (uint8_t& b : bytes) {
		seed = seed * 1664525u + 1013904223u;
		b = uint8_t((seed >> 24) % uint32_t(values));
	}
	return bytes;
}

// Byte k as often as the (k + 2)-th Fibonacci number: with the end of the
// block's one, the Huffman tree is a chain as deep as there are symbols.
// Each byte is the most frequent one left other than the byte before, so
// that no byte repeats and every symbol is a literal.
static Bytes
Fibonacci(size_t symbols)
{
	std::vector<int> left(symbols);
	for (size_t k = 0; k < symbols; k++)
		left[k] = k < 2 ? int(k) + 1 : left[k - 1] + left[k - 2];
	Bytes bytes;
	for (size_t previous = symbols;;) {
		size_t most = symbols;
		for (size_t k = 0; k < symbols; k++) {
			if (left[k] > 0 && k != previous && (most == symbols || left[k] > left[most]))
				most = k;
		}
		if (most == symbols)
			break;
		bytes.push_back(uint8_t(most));
		left[most]--;
		previous = most;
	}
	return bytes;
}

static Bytes
Make(const DeflateCase& c)
{
	Bytes bytes;
	switch (c.fill) {
	case kZeros:
		bytes.assign(c.size, 0);
		break;
	case kRandom:
		bytes = Noise(c.size, 99, 256);
		break;
	case kCounting:
		for (size_t i = 0; i < c.size; i++)
			bytes.push_back(uint8_t(i));
		break;
	case kCountingDown:
		for (size_t i = 0; i < c.size; i++)
			bytes.push_back(uint8_t(255 - i));
		break;
	case kRunsAndLiterals:
		for (size_t length = 1; length <= c.size; length++) {
			bytes.push_back(uint8_t(length * 7));
			bytes.insert(bytes.end(), length, uint8_t(length));
		}
		break;
	case kEveryValueRun:
		for (int value = 0; value < 256; value++)
			bytes.insert(bytes.end(), c.size, uint8_t(value));
		break;
	case kFewValues:
		bytes = Noise(c.size, 7, 4);
		break;
	case kFibonacci:
		bytes = Fibonacci(c.size);
		break;
	}
	return bytes;
}

class RleDeflateRoundTrip : public RleDeflate, public ::testing::WithParamInterface<DeflateCase> {};

// Inflates to the same bytes, never larger than stored blocks, nor more than
// a tenth larger than zlib's run-length deflate.
TEST_P(RleDeflateRoundTrip, InflatesToTheSameBytes)
{
	const DeflateCase& c = GetParam();
	Bytes data = Make(c);
	Bytes deflated = DeflatePieces({data});
	ASSERT_FALSE(deflated.empty());
	Bytes inflated;
	ASSERT_TRUE(Inflate(deflated, &inflated));
	EXPECT_TRUE(inflated == data) << inflated.size() << " bytes of " << data.size();
	// A stored block's five bytes for each block of symbols, and the final one.
	EXPECT_LE(deflated.size(), data.size() + 5 * (data.size() / kBlockSymbols + 2));
	size_t zlib = ZlibRleBytes(data);
	EXPECT_LE(deflated.size(), zlib + zlib / 10 + 8) << "zlib: " << zlib;
	if (c.firstBlockType != kAnyType) {
		EXPECT_EQ(c.firstBlockType, (deflated[0] >> 1) & 3);
	}
}

INSTANTIATE_TEST_SUITE_P(Inputs, RleDeflateRoundTrip, ::testing::Values(
	DeflateCase{"empty", kZeros, 0, kFixed},
	DeflateCase{"one byte", kZeros, 1, kFixed},
	DeflateCase{"two zeros", kZeros, 2, kFixed},
	DeflateCase{"the shortest run", kZeros, 4, kFixed},
	DeflateCase{"high literals", kCountingDown, 8, kFixed},
	// Short data is cheapest in the fixed codes, which have no header.
	DeflateCase{"a run short of the longest", kZeros, 258, kFixed},
	DeflateCase{"the longest run", kZeros, 259, kFixed},
	DeflateCase{"the longest run and one", kZeros, 260, kFixed},
	DeflateCase{"the longest run and two", kZeros, 261, kFixed},
	DeflateCase{"the longest run and three", kZeros, 262, kFixed},
	DeflateCase{"zeros", kZeros, 65536, kDynamic},
	// A literal and kBlockSymbols - 1 longest runs fill the first block as
	// the data ends; one more makes a block of a run alone.
	DeflateCase{"zeros filling a block", kZeros, 1 + 258 * size_t(kBlockSymbols - 1), kDynamic},
	DeflateCase{"zeros past a block", kZeros, 1 + 258 * size_t(kBlockSymbols) + 5, kDynamic},
	DeflateCase{"a block of literals less one", kCounting, size_t(kBlockSymbols) - 1, kStored},
	DeflateCase{"a block of literals", kCounting, size_t(kBlockSymbols), kStored},
	DeflateCase{"a block of literals and one", kCounting, size_t(kBlockSymbols) + 1, kStored},
	DeflateCase{"every byte value", kCounting, 256, kAnyType},
	DeflateCase{"a run of every byte value", kEveryValueRun, 300, kDynamic},
	DeflateCase{"runs of every length among literals", kRunsAndLiterals, 300, kDynamic},
	DeflateCase{"noise", kRandom, 65536, kStored},
	DeflateCase{"a megabyte of noise", kRandom, size_t(1) << 20, kStored},
	DeflateCase{"few values over many blocks", kFewValues, 200000, kDynamic},
	// 18 bytes and the end of the block would take codes of up to 18 bits.
	DeflateCase{"codes longer than 15 bits cut short", kFibonacci, 18, kDynamic}),
	[](const ::testing::TestParamInfo<DeflateCase>& info) {
		std::string name;
		for (const char* p = info.param.name; *p != 0; p++)
			name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
		return name;
	});

// Pieces deflated apart, one after another by the same deflater, laid end
// to end make one stream: each ends on a byte boundary after an empty stored
// block, and a run never reaches back into the piece before.
TEST_F(RleDeflate, PiecesLaidEndToEndInflateAsOne)
{
	std::vector<Bytes> pieces = {Bytes(1000, 0), Noise(70000, 3, 256), Bytes(600, 0),
		Bytes(), Bytes(1, 0), Make({"runs", kRunsAndLiterals, 40, kAnyType}), Bytes(300, 9)};
	Bytes stream = DeflatePieces(pieces);
	Bytes expected;
	for (const Bytes& piece : pieces)
		expected.insert(expected.end(), piece.begin(), piece.end());
	Bytes inflated;
	ASSERT_TRUE(Inflate(stream, &inflated));
	EXPECT_TRUE(inflated == expected) << inflated.size() << " bytes of " << expected.size();

	Bytes apart;
	for (size_t i = 0; i < pieces.size(); i++) {
		QE_RleDeflater fresh;
		bool last = i + 1 == pieces.size();
		size_t before = apart.size();
		DeflatePiece(fresh, pieces[i], last ? QE_RleDeflater::kEndFinal
			: QE_RleDeflater::kEndSync, &apart);
		ASSERT_GE(apart.size(), before + 4);
		if (!last) {
			EXPECT_EQ((Bytes{0, 0, 0xFF, 0xFF}), Bytes(apart.end() - 4, apart.end())) << i;
		}
	}
	EXPECT_TRUE(apart == stream);
}

// Without its final block the data inflates but does not end.
TEST_F(RleDeflate, OnlyTheFinalPieceEndsTheStream)
{
	Bytes deflated;
	DeflatePiece(*fDeflater, Bytes(5000, 1), QE_RleDeflater::kEndSync, &deflated);
	Bytes inflated;
	EXPECT_FALSE(Inflate(deflated, &inflated));
	EXPECT_EQ(Bytes(5000, 1), inflated);
}

}  // namespace qe_rledeflater_test
