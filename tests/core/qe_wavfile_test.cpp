// ParseWavFile: chunks found wherever they are, malformed files refused.
#include "core/qe_wavfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qe_wavfile_test {

namespace {

// Builds a WAV from chunks given as (id, body) pairs.
std::vector<uint8_t>
Wav(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks, uint32_t dataClaim = 0)
{
	// The RIFF size stays 0, so the files accepted below show that parsing does not depend on it.
	std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
	for (const auto& chunk : chunks) {
		bytes.insert(bytes.end(), chunk.first.begin(), chunk.first.end());
		// A nonzero dataClaim changes only the size written for the data chunk; its body keeps its
		// real length.
		uint32_t size = chunk.first == "data" && dataClaim != 0 ? dataClaim
			: uint32_t(chunk.second.size());
		// Sizes are stored low byte first.
		for (int i = 0; i < 4; i++)
			bytes.push_back(uint8_t(size >> (8 * i)));
		bytes.insert(bytes.end(), chunk.second.begin(), chunk.second.end());
		// RIFF chunks start at even offsets, and the padding byte is not counted in the size: a
		// body of 3 bytes takes 8 + 3 + 1 = 12.
		if (chunk.second.size() % 2 == 1)
			bytes.push_back(0);
	}
	return bytes;
}

// PCM, 2 channels, 22050 Hz, 88200 bytes a second, block align 4, 16 bits.
const std::vector<uint8_t> kFormat = {1, 0, 2, 0, 0x22, 0x56, 0, 0, 0x88, 0x58, 1, 0, 4, 0, 16, 0};

TEST(ParseWavFile, FindsChunksAfterOthers)
{
	std::vector<uint8_t> bytes = Wav({{"LIST", {1, 2, 3}}, {"fmt ", kFormat},
		{"fact", {0, 0, 0, 0}}, {"data", std::vector<uint8_t>(12, 9)}});
	QE_WavSound sound;
	ASSERT_TRUE(ParseWavFile(bytes.data(), bytes.size(), &sound));
	EXPECT_EQ(1, sound.fFormatTag);
	EXPECT_EQ(2, sound.fChannels);
	EXPECT_EQ(22050, sound.fSamplesPerSecond);
	EXPECT_EQ(88200, sound.fAverageBytesPerSecond);
	EXPECT_EQ(4, sound.fBlockAlign);
	EXPECT_EQ(16, sound.fBitsPerSample);
	// RIFF header 12, LIST with its padding 12, format 8 + 16, fact 8 + 4, then the data chunk's
	// own header of 8.
	EXPECT_EQ(size_t(12 + 12 + 24 + 12 + 8), sound.fDataOffset);
	EXPECT_EQ(12u, sound.fDataBytes);
}

TEST(ParseWavFile, DataClaimingMoreThanTheFileIsCut)
{
	std::vector<uint8_t> bytes = Wav({{"fmt ", kFormat}, {"data", std::vector<uint8_t>(8, 1)}},
		0x7FFFFFF0);
	QE_WavSound sound;
	ASSERT_TRUE(ParseWavFile(bytes.data(), bytes.size(), &sound));
	// Only 8 bytes follow the data header, so the larger claim is cut to them.
	EXPECT_EQ(8u, sound.fDataBytes);
}

struct MalformedCase { const char* name; std::vector<uint8_t> bytes; };

class ParseWavMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(ParseWavMalformed, IsRefused)
{
	QE_WavSound sound;
	// A value no file here holds, to show a write made before the refusal.
	sound.fChannels = 77;
	// The empty case has size 0 and may have a null pointer, so the size must be checked before
	// reading.
	EXPECT_FALSE(ParseWavFile(GetParam().bytes.data(), GetParam().bytes.size(), &sound));
	EXPECT_EQ(77, sound.fChannels);	// left as it was
}

// short_format holds 4 bytes of format where the full one has 16, and not_riff differs from a
// valid header only in its fourth letter.
INSTANTIATE_TEST_SUITE_P(Files, ParseWavMalformed, ::testing::Values(
	MalformedCase{"empty", {}},
	MalformedCase{"header_only", Wav({})},
	MalformedCase{"no_data", Wav({{"fmt ", kFormat}})},
	MalformedCase{"no_format", Wav({{"data", {1, 2, 3, 4}}})},
	MalformedCase{"short_format", Wav({{"fmt ", {1, 0, 2, 0}}, {"data", {1, 2, 3, 4}}})},
	MalformedCase{"not_riff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}}),
	[](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

}	// namespace

}  // namespace qe_wavfile_test
