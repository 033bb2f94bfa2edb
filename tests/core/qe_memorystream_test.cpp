// tests/core/qe_memorystream_test.cpp: the block, its growth, positioning and
// the pass-through of paths of QE_MemoryStream.
#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "core/qe_path.h"
#include "core/qe_status.h"
#include "tests/support/stream_helpers.h"

namespace qe_memorystream_test {

namespace {

// Checks the memory stream as a growing byte block with one position shared by reads and writes.
// Text is written or preloaded, the position is moved, and RestOf collects what is left for
// comparison. The tests also cover what survives a second Open, what a closed stream answers, and
// that paths keep their spelling. A stream has to be opened before it takes bytes, and Close
// empties it.
TEST(MemoryStream, OpenAllocatesDefaultBlockAndDoubles)
{
	QE_MemoryStream stream;
	EXPECT_FALSE(stream.IsOpen());
	EXPECT_FALSE(stream.IsFileStream());
	ASSERT_EQ(QE_OK, stream.Open(0));
	EXPECT_TRUE(stream.IsOpen());
	EXPECT_EQ(2048, stream.Capacity());
	EXPECT_EQ(0, stream.Size());
	EXPECT_TRUE(stream.AtEnd());

	std::string data(3000, 'x');
	// 3000 bytes do not fit into 2048, so the block doubles once to 4096.
	EXPECT_EQ(3000, stream.WriteBytes(data.data(), 3000));
	EXPECT_EQ(4096, stream.Capacity());
	EXPECT_EQ(3000, stream.Size());
	EXPECT_EQ(3000, stream.Position());

	// Two bytes always stay spare: 4094 bytes fit, 4095 need the next doubling.
	EXPECT_EQ(1094, stream.WriteBytes(data.data(), 1094));
	EXPECT_EQ(4096, stream.Capacity());
	EXPECT_EQ(1, stream.WriteBytes("y", 1));
	EXPECT_EQ(8192, stream.Capacity());
	// Writing left the shared position at the end, so it must go back before reading. The text
	// then shows that both growths kept the earlier bytes.
	stream.Rewind();
	EXPECT_EQ(data + data.substr(0, 1094) + "y", RestOf(stream));
}

TEST(MemoryStream, ReopenDiscardsDataButKeepsError)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(64));
	EXPECT_EQ(64, stream.Capacity());
	stream.WriteString("old data");
	stream.Indent();
	stream.SetError("kept");
	// Like 0, a negative size picks the default block.
	ASSERT_EQ(QE_OK, stream.Open(-5));
	EXPECT_EQ(2048, stream.Capacity());
	EXPECT_EQ(0, stream.Size());
	EXPECT_EQ("kept", stream.ErrorMessage());
	stream.WriteIndent();	// the indent went back to 0
	EXPECT_EQ(0, stream.Size());
}

TEST(MemoryStream, WritesOverwriteAtThePosition)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "abcdef");
	stream.Seek(2);
	stream.WriteString("XY");
	EXPECT_EQ(4, stream.Position());
	EXPECT_EQ(6, stream.Size());
	// Starts on the last of six bytes: the 1 replaces f, and the other two extend the size to 8.
	stream.Seek(5);
	stream.WriteString("123");
	EXPECT_EQ(8, stream.Size());
	stream.Rewind();
	EXPECT_EQ("abXYe123", RestOf(stream));
}

struct SeekCase { int64_t offset; int64_t position; };

class MemorySeek : public ::testing::TestWithParam<SeekCase> {};

// Seek stops on the last byte, not behind it: with ten bytes, 10 and 50 both land on 9, and -4
// lands on 0. Seek therefore cannot reach the end to append.
TEST_P(MemorySeek, LandsInsideTheData)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "0123456789");
	stream.Seek(GetParam().offset);
	EXPECT_EQ(GetParam().position, stream.Position());
	EXPECT_FALSE(stream.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(Offsets, MemorySeek, ::testing::Values(
	SeekCase{0, 0}, SeekCase{3, 3}, SeekCase{9, 9}, SeekCase{10, 9}, SeekCase{50, 9},
	SeekCase{-4, 0}));

TEST(MemoryStream, MarkResetAndReadBytes)
{
	QE_MemoryStream stream;
	OpenMemoryOver(stream, "head body tail");
	EXPECT_STREQ("head", stream.NextWord());
	// NextWord stops before the blank after head, so the mark is at 4 and the bytes read after
	// Reset begin with that blank.
	stream.Mark();
	EXPECT_STREQ("body", stream.NextWord());
	stream.Reset();
	char bytes[8] = {};
	EXPECT_EQ(5, stream.ReadBytes(bytes, 5));
	EXPECT_EQ(std::string(" body"), std::string(bytes, 5));
	EXPECT_EQ(5, stream.ReadBytes(bytes, 8));	// only " tail" is left
	EXPECT_TRUE(stream.AtEnd());
	EXPECT_EQ(0, stream.ReadBytes(bytes, 8));
}

TEST(MemoryStream, ClosedStreamDoesNothing)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.WriteString("text");
	stream.Close();
	EXPECT_FALSE(stream.IsOpen());
	EXPECT_EQ(0, stream.Size());
	EXPECT_EQ(0, stream.Position());
	EXPECT_EQ(0, stream.WriteBytes("abc", 3));
	// The outputs start with known contents, so a failed read that still wrote to them would show.
	char buffer[16] = "unchanged";
	int32_t value = 5;
	EXPECT_FALSE(stream.ReadInt(value));
	EXPECT_EQ(5, value);
	EXPECT_FALSE(stream.ReadWord(sizeof buffer, buffer));
	EXPECT_FALSE(stream.ReadLine(sizeof buffer, buffer));
	EXPECT_STREQ("unchanged", buffer);
	EXPECT_FALSE(stream.ReadQuoted(sizeof buffer, buffer));
}

TEST(MemoryStream, PathsPassThroughUnchanged)
{
	QE_MemoryStream stream;
	ASSERT_EQ(QE_OK, stream.Open(0));
	stream.WritePath("/anim/img/a.png");
	stream.WriteSpace();
	stream.WritePath("D:\\x\\b.png");
	stream.WriteSpace();
	stream.WriteQuoted("img\\c.png");
	stream.Rewind();
	EXPECT_EQ("\"/anim/img/a.png\" \"D:\\x\\b.png\" \"img\\c.png\"", RestOf(stream));
	stream.Rewind();
	QE_Path path;
	const char* expected[] = {"/anim/img/a.png", "D:\\x\\b.png", "img\\c.png"};
	for (const char* text : expected) {
		// ReadPath passes over the blank between entries and drops the quotes; slashes,
		// backslashes and the drive letter come back as written.
		ASSERT_TRUE(stream.ReadPath(path));
		EXPECT_EQ(text, path);
	}
	path = "kept";
	EXPECT_FALSE(stream.ReadPath(path));
	EXPECT_EQ("kept", path);
}

}	// namespace

}  // namespace qe_memorystream_test
