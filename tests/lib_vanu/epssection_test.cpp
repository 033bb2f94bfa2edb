// tests/lib_vanu/epssection_test.cpp
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/epssection.h"
#include "tests/support/stream_helpers.h"

namespace epssection_test {

// The DOS EPS header naming the PostScript at offset for length bytes, a WMF
// preview of 4 bytes after the header, and no TIFF preview.
std::string
DOSHeader(uint32_t offset, uint32_t length)
{
	// The four bytes that mark a DOS EPS file; the OtherMagic case swaps just these by cutting
	// them off with substr(4).
	std::string header = "\xC5\xD0\xD3\xC6";
	// The 4 magic bytes, these six words (24 bytes) and the 2 closing bytes make 30, which is why
	// the preview is named at 30. Its 4 bytes put the PostScript at 34.
	for (uint32_t word : {offset, length, 30u, 4u, 0u, 0u}) {
		// Low byte first, whatever the host's byte order: 34 becomes 22 00 00 00 in hex.
		for (int i = 0; i < 4; i++)
			header.push_back(char((word >> (8 * i)) & 0xFF));
	}
	// FF FF in the checksum field means that no checksum is given.
	return header + "\xFF\xFF";
}

// Every byte the section gives, up to its end.
std::string
SectionBytes(const std::string& file)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, file);
	EPSSection section(stream);
	std::string bytes;
	char c = 0;
	// The return value alone ends the loop, so zero bytes in the file are kept as data.
	while (section.ReadChar(c))
		bytes.push_back(c);
	return bytes;
}

struct HeaderCase {
	// Becomes part of the test's name, so it must be unique in its table and hold only letters,
	// digits and underscores.
	const char* name;
	std::string file;
	std::string postscript;
};

class EPSSectionHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(EPSSectionHeader, GivesThePostScriptItNames)
{
	EXPECT_EQ(GetParam().postscript, SectionBytes(GetParam().file));
}

// The explicit length keeps the zero byte. Without it the string would end after two bytes and the
// PostScript would start at 32, not 34.
const std::string kWmf("\xD7\xCD\0\x9A", 4);

INSTANTIATE_TEST_SUITE_P(Files, EPSSectionHeader, ::testing::Values(
	HeaderCase{"NoHeader", "%!PS\n1 g\n", "%!PS\n1 g\n"},
	HeaderCase{"PreviewBefore", DOSHeader(34, 4) + kWmf + "1 g\nB\n", "1 g\n"},
	HeaderCase{"LengthPastTheEnd", DOSHeader(34, 900) + kWmf + "1 g\n", "1 g\n"},
	HeaderCase{"OffsetPastTheEnd", DOSHeader(900, 5) + kWmf + "1 g\n", ""},
	HeaderCase{"NothingNamed", DOSHeader(0, 0) + kWmf + "1 g\n", ""},
	HeaderCase{"ShorterThanAHeader", "\xC5\xD0\xD3\xC6 1 g\n", "\xC5\xD0\xD3\xC6 1 g\n"},
	HeaderCase{"OtherMagic", "\xC5\xD0\xD3\xC7" + DOSHeader(34, 5).substr(4) + kWmf + "1 g\n",
		"\xC5\xD0\xD3\xC7" + DOSHeader(34, 5).substr(4) + kWmf + "1 g\n"}),
	[](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

struct DataCase {
	const char* name;
	std::string line;		// as the tokenizer gives it
	const char* lineEnd;
	// The result expected from SkipBinaryData; when false, no data byte may be consumed.
	bool skipped;
	std::string rest;		// what the section gives after the line
};

class EPSSectionData : public ::testing::TestWithParam<DataCase> {};

// The data "m\0f" after the line, then "1 g": a line that opens a binary
// section passes over its count of bytes after the line's end.
TEST_P(EPSSectionData, PassesOverTheBytesOfBinaryData)
{
	const DataCase& c = GetParam();
	std::string data("m\0f", 3);
	QE_MemoryStream stream;
	OpenMemoryOver(stream, c.line + c.lineEnd + data + "\n1 g\n");
	EPSSection section(stream);
	char ch = 0;
	// Stops after one line-end character. After "\r\n" the "\n" is still unread when
	// SkipBinaryData is called.
	while (section.ReadChar(ch) && ch != '\r' && ch != '\n') {
	}
	EXPECT_EQ(c.skipped, section.SkipBinaryData(c.line));
	std::string rest;
	while (section.ReadChar(ch))
		rest.push_back(ch);
	EXPECT_EQ(c.rest, rest);
}

const std::string kUnskipped = std::string("m\0f\n1 g\n", 8);
// With "\r\n" and nothing skipped, the unread "\n" comes out first.
const std::string kUnskippedAfterCR = "\n" + kUnskipped;

// In BinaryAfterCRLF the pending "\n" must not count towards the 3 bytes, or "f" would be left
// over. In BinaryAfterCR the next byte is already data and must count.
INSTANTIATE_TEST_SUITE_P(Lines, EPSSectionData, ::testing::Values(
	DataCase{"Binary", "%%BeginBinary: 3", "\n", true, "\n1 g\n"},
	DataCase{"BinaryAfterCRLF", "%%BeginBinary: 3", "\r\n", true, "\n1 g\n"},
	DataCase{"BinaryAfterCR", "%%BeginBinary: 3", "\r", true, "\n1 g\n"},
	DataCase{"AnyLetterCase", "%%beginbinary: 3", "\n", true, "\n1 g\n"},
	DataCase{"NoBlankAfterTheColon", "%%BeginBinary:3", "\n", true, "\n1 g\n"},
	DataCase{"Data", "%%BeginData: 3 Binary", "\n", true, "\n1 g\n"},
	DataCase{"DataInBytes", "%%BeginData: 3 binary BYTES", "\r\n", true, "\n1 g\n"},
	DataCase{"PastTheEnd", "%%BeginBinary: 99", "\n", true, ""},
	DataCase{"HexData", "%%BeginData: 3 Hex Bytes", "\n", false, kUnskipped},
	DataCase{"DataInLines", "%%BeginData: 1 Binary Lines", "\n", false, kUnskipped},
	DataCase{"DataOfNoType", "%%BeginData: 3", "\n", false, kUnskipped},
	DataCase{"NoCount", "%%BeginBinary:", "\n", false, kUnskipped},
	DataCase{"NegativeCount", "%%BeginBinary: -3", "\r\n", false, kUnskippedAfterCR},
	DataCase{"OtherComment", "%%EndBinary", "\n", false, kUnskipped}),
	[](const ::testing::TestParamInfo<DataCase>& info) { return info.param.name; });

}	// namespace epssection_test
