// tests/core/qe_sha256_test.cpp: the digest against the published test
// vectors and against lengths at the edges of the padding, whole and fed in
// pieces.
#include "core/qe_sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace qe_sha256_test {
namespace {

std::string
Hex(const uint8_t digest[QE_SHA256_SIZE])
{
	static const char kDigits[] = "0123456789abcdef";
	std::string text;
	for (int i = 0; i < QE_SHA256_SIZE; i++) {
		text += kDigits[digest[i] >> 4];
		text += kDigits[digest[i] & 0xF];
	}
	return text;
}

std::string
DigestInPieces(const std::string& bytes, size_t piece)
{
	QE_SHA256 sha;
	for (size_t at = 0; at < bytes.size(); at += piece)
		sha.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
	uint8_t digest[QE_SHA256_SIZE];
	sha.Finish(digest);
	return Hex(digest);
}

struct VectorCase {
	std::string bytes;
	const char* digest;
};

void
PrintTo(const VectorCase& c, std::ostream* out)
{
	*out << c.bytes.size() << " bytes";
}

class SHA256Vectors : public ::testing::TestWithParam<VectorCase> {};

TEST_P(SHA256Vectors, WholeAndInPiecesOfAnySize)
{
	const VectorCase& c = GetParam();
	for (size_t piece : {size_t(1), size_t(7), size_t(64), size_t(997), c.bytes.size() + 1})
		EXPECT_EQ(c.digest, DigestInPieces(c.bytes, piece)) << "pieces of " << piece;
}

// The first five are the standard's examples; the lengths 55 to 64 and 119
// end just before, at and after the place where the length no longer fits in
// the last block.
INSTANTIATE_TEST_SUITE_P(Published, SHA256Vectors, ::testing::Values(
	VectorCase{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
	VectorCase{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
	VectorCase{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
		"248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
	VectorCase{"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopq"
		"klmnopqrlmnopqrsmnopqrstnopqrstu",
		"cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
	VectorCase{std::string(1000000, 'a'),
		"cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
	VectorCase{std::string(55, 'a'),
		"9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
	VectorCase{std::string(56, 'a'),
		"b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
	VectorCase{std::string(63, 'a'),
		"7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
	VectorCase{std::string(64, 'a'),
		"ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
	VectorCase{std::string(119, 'a'),
		"31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"}));

TEST(SHA256, ResetStartsAfresh)
{
	QE_SHA256 sha;
	sha.Add("something else", 14);
	uint8_t digest[QE_SHA256_SIZE];
	sha.Finish(digest);
	sha.Reset();
	sha.Add("abc", 3);
	sha.Finish(digest);
	EXPECT_EQ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", Hex(digest));
}

}	// namespace
}	// namespace qe_sha256_test
