// tests/core/qe_filestream_test.cpp: opening, line ends on disk, positioning
// and the relative paths of QE_FileStream.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_filestream.h"
#include "core/qe_path.h"
#include "core/qe_status.h"
#include "tests/support/stream_helpers.h"

namespace qe_filestream_test {

namespace {

TEST(FileStream, OpenFailures)
{
	QE_FileStream stream;
	EXPECT_TRUE(stream.IsFileStream());
	EXPECT_EQ(QE_BAD_ARGUMENT, stream.Open(nullptr, true));
	EXPECT_FALSE(stream.IsOpen());
	std::string missing = TestTempPath("missing/none.txt");
	EXPECT_EQ(QE_OPEN_FAILED, stream.Open(missing.c_str(), true));
	EXPECT_FALSE(stream.IsOpen());
	EXPECT_EQ(QE_OPEN_FAILED, stream.Open("", false));
	int32_t value = 3;
	EXPECT_FALSE(stream.ReadInt(value));
	EXPECT_EQ(0, stream.WriteBytes("x", 1));
	EXPECT_EQ(0, stream.Size());
	EXPECT_EQ(0, stream.Position());
}

TEST(FileStream, OpenClearsErrorAndIndent)
{
	QE_FileStream stream;
	std::string path = TestTempPath("indent.txt");
	ASSERT_EQ(QE_OK, stream.Open(path.c_str(), false));
	stream.Indent();
	stream.SetError("old");
	ASSERT_EQ(QE_OK, stream.Open(path.c_str(), false));
	EXPECT_EQ("", stream.ErrorMessage());
	EXPECT_EQ(path, stream.FilePath().CStr());
	stream.WriteIndent();
	stream.WriteString("x");
	stream.Close();
	EXPECT_EQ("", stream.FilePath());
	EXPECT_EQ("x", ReadRawFile(path));
}

TEST(FileStream, NewlinesAreCrLfOnDisk)
{
	QE_FileStream stream;
	std::string path = TestTempPath("crlf.txt");
	ASSERT_EQ(QE_OK, stream.Open(path.c_str(), false));
	stream.WriteString("first 1");
	stream.WriteNewline();
	stream.WriteNewline();
	EXPECT_EQ(3, stream.WriteBytes("a\nb", 3));
	stream.WriteNewline();
	stream.Close();
	EXPECT_EQ("first 1\r\n\r\na\r\nb\r\n", ReadRawFile(path));

	// Lines come back each followed by an empty one; tokens skip the CRs.
	ASSERT_EQ(QE_OK, stream.Open(path.c_str(), true));
	char line[QE_Stream::kTokenSize];
	const char* lines[] = {"first 1", "", "", "", "a", ""};
	for (const char* expected : lines) {
		ASSERT_TRUE(stream.ReadLine(sizeof line, line));
		EXPECT_STREQ(expected, line);
	}
	stream.Rewind();
	int32_t value = 0;
	EXPECT_STREQ("first", stream.NextWord());
	ASSERT_TRUE(stream.ReadInt(value));
	EXPECT_EQ(1, value);
	EXPECT_STREQ("a", stream.NextWord());
	EXPECT_STREQ("b", stream.NextWord());
	EXPECT_EQ(nullptr, stream.NextWord());
}

TEST(FileStream, ReadOnlyStreamIgnoresWrites)
{
	QE_FileStream stream;
	std::string path = OpenFileOver(stream, "data");
	stream.WriteString("more");
	stream.WriteNewline();
	stream.WriteFloat(1.5f);
	EXPECT_EQ(0, stream.WriteBytes("zz", 2));
	stream.Close();
	EXPECT_EQ("data", ReadRawFile(path));
}

TEST(FileStream, PositioningAndEnd)
{
	QE_FileStream stream;
	OpenFileOver(stream, "alpha beta ");
	EXPECT_EQ(11, stream.Size());
	EXPECT_STREQ("alpha", stream.NextWord());
	EXPECT_EQ(5, stream.Position());
	stream.Mark();
	EXPECT_STREQ("beta", stream.NextWord());
	EXPECT_FALSE(stream.AtEnd());	// nothing has tried to read past the end yet
	EXPECT_EQ(nullptr, stream.NextWord());
	EXPECT_TRUE(stream.AtEnd());
	EXPECT_EQ(11, stream.Size());
	EXPECT_TRUE(stream.AtEnd());	// asking the size keeps the end in sight
	stream.Reset();
	EXPECT_FALSE(stream.AtEnd());
	EXPECT_STREQ("beta", stream.NextWord());
	stream.Seek(2);
	EXPECT_EQ("pha beta ", RestOf(stream));
	stream.Rewind();
	EXPECT_EQ(0, stream.Position());
	char bytes[4];
	EXPECT_EQ(4, stream.ReadBytes(bytes, 4));
	EXPECT_EQ(std::string("alph"), std::string(bytes, 4));
}

// A device that never ends and holds no line end: the line reader stops at
// its first NUL byte instead of reading for ever.
TEST(FileStream, EndlessNulBytesStopAtTheFirst)
{
	QE_FileStream stream;
	ASSERT_EQ(QE_OK, stream.Open("/dev/zero", true));
	QE_String line;
	EXPECT_FALSE(stream.ReadRestOfLine(line));
	EXPECT_EQ(0, line.Length());
	EXPECT_STREQ("Line 1 holds a NUL byte.", stream.ErrorMessage().CStr());
}

// Only the file stream reads "nan" and "inf" as numbers: a NUL inside one
// fails the read with its line and stays for the next read.
TEST(FileStream, NulInsideASpecialFloatStaysUnread)
{
	for (const char* text : {"na", "in", "infin"}) {
		SCOPED_TRACE(text);
		QE_FileStream stream;
		OpenFileOver(stream, std::string("\n") + text + std::string(1, '\0') + "x");
		float value = 0;
		EXPECT_FALSE(stream.ReadFloat(value));
		EXPECT_STREQ("Line 2 holds a NUL byte.", stream.ErrorMessage().CStr());
		stream.ClearError();
		QE_String word;
		EXPECT_FALSE(stream.ReadWord(word));
		EXPECT_STREQ("Line 2 holds a NUL byte.", stream.ErrorMessage().CStr());
	}
}

TEST(FileStream, LongPathIsNotCut)
{
	// Nested folders make a path far past 255 characters; a cut path would
	// name another file.
	std::string path = TestTempPath("long");
	mkdir(path.c_str(), 0700);
	std::string folder(100, 'd');
	for (int i = 0; i < 3; i++) {
		path += "/" + folder;
		mkdir(path.c_str(), 0700);
	}
	path += "/file.txt";
	ASSERT_GT(path.size(), 300u);

	QE_FileStream stream;
	ASSERT_EQ(QE_OK, stream.Open(path.c_str(), false));
	EXPECT_EQ(path, stream.FilePath().CStr());
	stream.WriteString("deep");
	stream.Close();
	EXPECT_EQ("deep", ReadRawFile(path));
}

// Paths against the document "<scratch>/anim/doc.vanu".
class FilePaths : public ::testing::Test {
protected:
	void SetUp() override
	{
		fFolder = TestTempPath("anim");
		mkdir(fFolder.c_str(), 0700);
		fDocument = fFolder + "/doc.vanu";
	}

	std::string WrittenPath(const std::string& path)
	{
		QE_FileStream stream;
		EXPECT_EQ(QE_OK, stream.Open(fDocument.c_str(), false));
		stream.WritePath(path.c_str());
		stream.Close();
		return ReadRawFile(fDocument);
	}

	bool ReadBack(const std::string& fileText, QE_Path& path)
	{
		WriteRawFile(fDocument, fileText);
		QE_FileStream stream;
		EXPECT_EQ(QE_OK, stream.Open(fDocument.c_str(), true));
		return stream.ReadPath(path);
	}

	std::string fFolder;	// absolute
	std::string fDocument;
};

TEST_F(FilePaths, WrittenRelativeInsideTheFolder)
{
	struct Case { std::string path; std::string written; };
	const Case cases[] = {
		{fFolder + "/img/a.png", "\"img/a.png\""},
		{fFolder + "/a.png", "\"a.png\""},
		{fFolder + "2/x.png", "\"" + fFolder + "2/x.png\""},	// a prefix is not the folder
		{"/elsewhere/b.png", "\"/elsewhere/b.png\""},
		{"E:\\b.png", "\"E:/b.png\""},
		{fFolder + "/say\"hi\".png", "\"say" "hi.png\""},
		{"", "\"\""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.path);
		EXPECT_EQ(c.written, WrittenPath(c.path));
	}
}

TEST_F(FilePaths, ReadRelativeToTheFolder)
{
	struct Case { const char* text; std::string path; };
	const Case cases[] = {
		{"\"img/a.png\"", fFolder + "/img/a.png"},
		{"\"img\\sub\\a.png\"", fFolder + "/img/sub/a.png"},	// written on Windows
		{"\"D:/x.png\"", "D:/x.png"},
		{"\"D:\\x.png\"", "D:/x.png"},
		{"\"/abs/x.png\"", "/abs/x.png"},
		{"\"\"", ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		QE_Path path("old");
		ASSERT_TRUE(ReadBack(c.text, path));
		EXPECT_EQ(c.path, path.CStr());
	}
	QE_Path kept("kept");
	EXPECT_FALSE(ReadBack("img/a.png", kept));
	EXPECT_EQ("kept", kept);
}

TEST_F(FilePaths, RoundTripOfLongRelativePath)
{
	std::string leaf(300, 'p');
	std::string written = WrittenPath(fFolder + "/" + leaf);
	EXPECT_EQ("\"" + leaf + "\"", written);
	QE_Path path;
	ASSERT_TRUE(ReadBack(written, path));
	EXPECT_EQ(fFolder + "/" + leaf, path.CStr());
}

TEST(FileStream, DocumentWithoutFolderWritesAbsolutePathsWhole)
{
	// A document opened by a bare file name has no folder: an absolute path
	// must keep its leading "/" or it would read back as relative.
	std::string leaf = "nofolder-" + std::string(::testing::UnitTest::GetInstance()
		->current_test_info()->name()) + ".vanu";
	QE_FileStream stream;
	ASSERT_EQ(QE_OK, stream.Open(leaf.c_str(), false));	// in the working folder
	stream.WritePath("/abs/x.png");
	stream.WriteSpace();
	stream.WritePath("rel/y.png");
	stream.Close();
	EXPECT_EQ("\"/abs/x.png\" \"rel/y.png\"", ReadRawFile(leaf));

	ASSERT_EQ(QE_OK, stream.Open(leaf.c_str(), true));
	QE_Path path;
	ASSERT_TRUE(stream.ReadPath(path));
	EXPECT_EQ("/abs/x.png", path);
	ASSERT_TRUE(stream.ReadPath(path));
	EXPECT_EQ("rel/y.png", path);
	stream.Close();
	std::remove(leaf.c_str());
}

}	// namespace

}  // namespace qe_filestream_test
