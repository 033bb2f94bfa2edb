// tests/core/psdwriter_test.cpp: PackBits rows, Pascal names and whole layered
// files of PsdWriter, the files read back by readers independent of the writer
// (a strict Python reader beside these tests, and ImageMagick when installed).
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/psdwriter.h"
#include "core/qe_status.h"
#include "tests/support/bitmap32.h"
#include "tests/support/stream_helpers.h"

namespace psdwriter_test {

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives the same empty result as a file of no bytes.
Bytes
ReadFileBytes(const std::string& path)
{
	Bytes bytes;
	FILE* file = std::fopen(path.c_str(), "rb");
	if (file == nullptr)
		return bytes;
	// An int keeps a data byte of 255 apart from EOF; held in a char, the two could compare equal
	// and end the loop early.
	int c;
	while ((c = std::fgetc(file)) != EOF)
		bytes.push_back(uint8_t(c));
	std::fclose(file);
	return bytes;
}

struct CommandResult {
	// Stays -1 when the pipe could not be opened, so a command that did not start cannot pass for
	// one that ended with 0.
	int status = -1;
	std::string output;
};

// Runs the command through the shell and gathers its standard output up to end of file. Error
// output is not captured unless the command redirects it, as ReadBackPsd does with 2>&1.
CommandResult
RunCommand(const std::string& command)
{
	CommandResult result;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return result;
	char buffer[4096];
	size_t count;
	while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
		result.output.append(buffer, count);
	// pclose waits for the command and gives its wait status rather than the bare exit code, so
	// callers compare it with 0 and nothing else.
	result.status = pclose(pipe);
	return result;
}

bool
IsExecutable(const char* path)
{
	struct stat info;
	// Tests the owner's execute bit, and a path that does not exist counts as not executable.
	return stat(path, &info) == 0 && (info.st_mode & S_IXUSR) != 0;
}

std::string
PythonProgram()
{
	// The bare name leaves it to the shell to search PATH.
	return IsExecutable("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// The lines of the Python reader's report split at tabs; empty when it failed,
// with its message in error.
std::vector<std::vector<std::string>>
ReadBackPsd(const std::string& path, std::string* error)
{
	std::string script = std::string(VANU_TEST_DATA_DIR) + "/../support/psd_read.py";
	// The quotes keep paths with spaces in one piece. Error output is joined to the report so that
	// a failing run leaves its message in run.output.
	CommandResult run = RunCommand(PythonProgram() + " '" + script + "' '" + path + "' 2>&1");
	std::vector<std::vector<std::string>> lines;
	if (run.status != 0) {
		*error = run.output;
		return lines;
	}
	std::istringstream text(run.output);
	std::string line;
	while (std::getline(text, line)) {
		std::vector<std::string> fields;
		std::istringstream split(line);
		std::string field;
		// An empty field between two tabs is kept as an empty string, so a layer without a name
		// does not shift the fields after it.
		while (std::getline(split, field, '\t'))
			fields.push_back(field);
		lines.push_back(fields);
	}
	return lines;
}

// Picks the lines whose first field is the given kind. That field stays in place, so values start
// at index 1, and the order of the report is kept, which lets tests pair layers[i] with pixels[i].
std::vector<std::vector<std::string>>
LinesOf(const std::vector<std::vector<std::string>>& lines, const char* kind)
{
	std::vector<std::vector<std::string>> found;
	for (const std::vector<std::string>& fields : lines) {
		if (!fields.empty() && fields[0] == kind)
			found.push_back(fields);
	}
	return found;
}

// The pixels as the reader prints them: AARRGGBB words, row by row.
std::string
WordsOf(const Bitmap32& bitmap)
{
	std::string words;
	for (uint32_t word : bitmap.fWords) {
		// Room for eight hex digits and the terminating zero.
		char text[10];
		std::snprintf(text, sizeof text, "%08X", unsigned(word));
		if (!words.empty())
			words += " ";
		words += text;
	}
	return words;
}

// One row and its expected packed form. The label becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct PackBitsCase {
	const char* label;
	Bytes row;
	Bytes packed;
};

Bytes
Repeat(uint8_t value, int count)
{
	// The parentheses ask for count copies of value; braces would mean a list of two elements.
	return Bytes(size_t(count), value);
}

Bytes
Concat(std::initializer_list<Bytes> parts)
{
	Bytes all;
	for (const Bytes& part : parts)
		all.insert(all.end(), part.begin(), part.end());
	return all;
}

// 200 bytes without three equal in a row: 0, 1, 2, ... 199.
Bytes
Ramp(int first, int count)
{
	Bytes bytes;
	for (int i = 0; i < count; i++)
		bytes.push_back(uint8_t(first + i));
	return bytes;
}

// A header byte n up to 127 announces n + 1 literal bytes, and a header above 128 announces 257 -
// n copies of the next byte. Five equal bytes thus give 252, four give 253 and the longest run,
// 128, gives 129. A row of 130 equal bytes becomes a run of 128 and a literal of two: 129, 4, 1,
// 4, 4. Literals are cut at 128 too, so 200 bytes split into 128 (header 127) and 72 (header 71).
std::vector<PackBitsCase>
PackBitsCases()
{
	return {
		{"FiveEqualIsRun", Repeat(7, 5), {252, 7}},
		{"ThreeEqualAtRowEndIsLiteral", Repeat(9, 3), {2, 9, 9, 9}},
		{"OneByte", {5}, {0, 5}},
		{"RunCutAt128ThenLiteralOfTwo", Repeat(4, 130), {129, 4, 1, 4, 4}},
		{"RunsOf128And128And4", Repeat(6, 260), {129, 6, 129, 6, 253, 6}},
		{"LiteralStopsWhereRunBegins", {1, 2, 3, 3, 3, 3, 4}, {1, 1, 2, 253, 3, 0, 4}},
		{"LiteralRunsToRowEnd", {4, 4, 5, 6}, {3, 4, 4, 5, 6}},
		{"LiteralCutAt128", Ramp(0, 200),
			Concat({{127}, Ramp(0, 128), {71}, Ramp(128, 72)})},
	};
}

class PsdPackBits : public ::testing::TestWithParam<PackBitsCase> {};

TEST_P(PsdPackBits, PacksRowAsExpected)
{
	const PackBitsCase& c = GetParam();
	std::string path = TestTempPath("row.bin");
	PsdWriter writer;
	ASSERT_EQ(QE_OK, writer.Open(std::fopen(path.c_str(), "wb")));
	// The returned count is checked here and the bytes themselves below, so a wrong count is
	// noticed even when the data is right.
	EXPECT_EQ(int(c.packed.size()), writer.WritePackBits(int(c.row.size()), c.row.data()));
	// The stream is buffered, so the file has to be closed before it is read back.
	writer.Close();
	EXPECT_EQ(c.packed, ReadFileBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Rows, PsdPackBits, ::testing::ValuesIn(PackBitsCases()),
	[](const ::testing::TestParamInfo<PackBitsCase>& info) { return info.param.label; });

// The length byte and the kept characters are rounded up together to a multiple of 4: 3 + 1 fills
// 4 exactly, 4 + 1 grows to 8, and an empty name still takes 4. A length byte holds at most 255,
// so 300 characters are cut to 255 and take 256 bytes.
struct NameCase {
	int length;		// characters given
	int kept;		// characters written
	int bytes;		// length byte, characters and padding
};

class PsdPascalName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PsdPascalName, PadsToMultipleOfFour)
{
	const NameCase& c = GetParam();
	std::string name(size_t(c.length), 'n');
	std::string path = TestTempPath("name.bin");
	PsdWriter writer;
	ASSERT_EQ(QE_OK, writer.Open(std::fopen(path.c_str(), "wb")));
	EXPECT_EQ(c.bytes, writer.WritePascalString(name.c_str(), 4));
	writer.Close();

	// Starting from zeros makes the comparison cover the padding as well, which must be zero.
	Bytes expected(size_t(c.bytes), 0);
	expected[0] = uint8_t(c.kept);
	for (int i = 1; i <= c.kept; i++)
		expected[size_t(i)] = 'n';
	EXPECT_EQ(expected, ReadFileBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Lengths, PsdPascalName, ::testing::Values(
	NameCase{3, 3, 4}, NameCase{4, 4, 8}, NameCase{0, 0, 4},
	NameCase{255, 255, 256}, NameCase{300, 255, 256}));

// Opens a fresh file before each test. The tests then follow the order the format needs: header,
// all layer records, the pixels of each layer, and Finish. A failed Open in SetUp is fatal, so the
// test body is not run without a file.
class PsdFile : public ::testing::Test {
protected:
	void SetUp() override
	{
		fPath = TestTempPath("layers.psd");
		ASSERT_EQ(QE_OK, fWriter.Open(std::fopen(fPath.c_str(), "wb")));
	}

	// The reader's report of the finished file; fails the test when it refuses it.
	std::vector<std::vector<std::string>> FinishAndRead()
	{
		// Finish completes the file's contents and Close flushes them; both must come before the
		// reader, a separate process, opens the path.
		fWriter.Finish();
		fWriter.Close();
		std::string error;
		std::vector<std::vector<std::string>> lines = ReadBackPsd(fPath, &error);
		// A fatal assertion cannot be used in a function that returns a value, so the test goes on
		// after this failure with an empty report.
		EXPECT_FALSE(lines.empty()) << error;
		return lines;
	}

	std::string fPath;
	PsdWriter fWriter;
};

TEST_F(PsdFile, HeaderFieldsAtTheirOffsets)
{
	ASSERT_EQ(QE_OK, fWriter.WriteHeader(3, 2));
	fWriter.Finish();
	fWriter.Close();
	Bytes file = ReadFileBytes(fPath);
	// The checks below index up to byte 43, so a shorter file has to stop the test here.
	ASSERT_GE(file.size(), 44u);
	// The 26-byte PSD header and two 4-byte lengths of zero, for the colour mode data and the
	// image resources. The height comes before the width, so a 3 x 2 image stores 2 and then 3.
	Bytes header(file.begin(), file.begin() + 34);
	Bytes expected = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3,
		0, 0, 0, 2, 0, 0, 0, 3, 0, 8, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
	EXPECT_EQ(expected, header);

	// Reads a big-endian 32-bit number. The casts make the shifts unsigned, so a high byte of 128
	// or more does not overflow an int.
	auto longAt = [&](size_t at) {
		return (uint32_t(file[at]) << 24) | (uint32_t(file[at + 1]) << 16)
			| (uint32_t(file[at + 2]) << 8) | file[at + 3];
	};
	// The merged image after the section: compression word, 3 x 2 row counts of
	// 2 bytes each, and 6 rows of 3 white bytes, each a 3-byte literal (4 bytes).
	size_t mergedBytes = 2 + 6 * 2 + 6 * 4;
	// The merged image takes 2 + 12 + 24 = 38 bytes. The length at 34 counts what follows it, from
	// byte 38 up to the merged image; the length at 38 counts from byte 42 to the same end, so it
	// is 4 less.
	EXPECT_EQ(file.size() - mergedBytes - 38, longAt(34));
	EXPECT_EQ(file.size() - mergedBytes - 42, longAt(38));
	EXPECT_EQ(0, file[42]);
	EXPECT_EQ(1, file[43]);	// the empty layer
}

TEST_F(PsdFile, NoLayersGivesTransparentEmptyLayer)
{
	ASSERT_EQ(QE_OK, fWriter.WriteHeader(3, 2));
	std::vector<std::vector<std::string>> lines = FinishAndRead();
	auto layers = LinesOf(lines, "layer");
	ASSERT_EQ(1u, layers.size());
	// The fields of a layer line are the kind, the layer's index, its name, blend key, opacity and
	// rectangle.
	EXPECT_EQ("Empty Layer", layers[0][2]);
	EXPECT_EQ("norm", layers[0][3]);
	EXPECT_EQ("255", layers[0][4]);
	// The rectangle is given as top, left, bottom, right, so 3 x 2 reads as 0,0,2,3.
	EXPECT_EQ("0,0,2,3", layers[0][5]);
	auto pixels = LinesOf(lines, "pixels");
	ASSERT_EQ(1u, pixels.size());
	EXPECT_EQ(WordsOf(Bitmap32(3, 2, 0)), pixels[0][2]);
	EXPECT_EQ("white", LinesOf(lines, "merged").at(0).at(1));
}

// Two layers whose rows hold runs and literals, the top one multiplied at half
// opacity; the merged image stays white whatever the layers hold.
TEST_F(PsdFile, TwoLayersReadBack)
{
	Bitmap32 bottom(6, 3, 0xFF204060u);
	bottom.At(5, 0) = 0x80FF0000u;
	bottom.At(0, 2) = 0x00000000u;
	Bitmap32 top(6, 3, 0x00000000u);
	// Alpha and blue are constant along the row while red and green change with each pixel, so the
	// channels of one row need both runs and literals. At x = 5 the word is 0xC0C8FA07: red 200,
	// green 250, blue 7.
	for (int x = 0; x < 6; x++)
		top.At(x, 1) = 0xC0000000u | uint32_t(x * 40) << 16 | uint32_t(255 - x) << 8 | 7;

	ASSERT_EQ(QE_OK, fWriter.WriteHeader(6, 3));
	// AddLayer returns the number of layers so far. Both records are added before any pixels, and
	// the pixels are then given in the same order as the records.
	EXPECT_EQ(1, fWriter.AddLayer("Background", "norm", 255));
	// The blank belongs to the key, which is four characters long.
	EXPECT_EQ(2, fWriter.AddLayer("Ink", "mul ", 128));
	EXPECT_EQ(QE_OK, fWriter.WriteLayerPixels(bottom.fInfo));
	EXPECT_EQ(QE_OK, fWriter.WriteLayerPixels(top.fInfo));
	std::vector<std::vector<std::string>> lines = FinishAndRead();

	EXPECT_EQ((std::vector<std::string>{"size", "6", "3"}), LinesOf(lines, "size").at(0));
	auto layers = LinesOf(lines, "layer");
	ASSERT_EQ(2u, layers.size());
	EXPECT_EQ((std::vector<std::string>{"layer", "0", "Background", "norm", "255", "0,0,3,6"}),
		layers[0]);
	EXPECT_EQ((std::vector<std::string>{"layer", "1", "Ink", "mul ", "128", "0,0,3,6"}),
		layers[1]);
	auto pixels = LinesOf(lines, "pixels");
	ASSERT_EQ(2u, pixels.size());
	EXPECT_EQ(WordsOf(bottom), pixels[0][2]);
	EXPECT_EQ(WordsOf(top), pixels[1][2]);
	EXPECT_EQ("white", LinesOf(lines, "merged").at(0).at(1));
}

// ImageMagick lists the merged image first, then the layers with their names,
// blend modes and opacities (in 16 bits: 128 x 257), and gives each layer's
// pixels as RGBA bytes.
TEST_F(PsdFile, TwoLayersReadByImageMagick)
{
	if (!IsExecutable("/usr/bin/identify") || !IsExecutable("/usr/bin/convert"))
		GTEST_SKIP() << "ImageMagick (identify, convert) is not installed";
	Bitmap32 bottom(4, 2, 0xFF0000FFu);
	bottom.At(1, 1) = 0xFF00FF00u;
	Bitmap32 top(4, 2, 0xFFFF0000u);
	top.At(3, 0) = 0xFF102030u;
	ASSERT_EQ(QE_OK, fWriter.WriteHeader(4, 2));
	fWriter.AddLayer("Sky", "norm", 255);
	fWriter.AddLayer("Sun", "scrn", 128);
	fWriter.WriteLayerPixels(bottom.fInfo);
	fWriter.WriteLayerPixels(top.fInfo);
	fWriter.Finish();
	fWriter.Close();

	// Error output is dropped so that warnings do not mix with the text compared below.
	CommandResult layers = RunCommand("/usr/bin/identify -format "
		"'%[label]|%wx%h|%[compose]|%[psd:layer.opacity]\\n' '" + fPath + "' 2>/dev/null");
	ASSERT_EQ(0, layers.status) << layers.output;
	// The first line is the merged image, which has no label. Opacity 255 x 257 gives 65535 and
	// 128 x 257 gives 32896.
	EXPECT_EQ("|4x2|Over|\nSky|4x2|Over|65535\nSun|4x2|Screen|32896\n", layers.output);

	// Index 0 is the merged image and the layers start at 1. The -v option stops od from
	// shortening repeated lines to an asterisk, which would spoil the comparison.
	auto rgbaOf = [&](int index) {
		return RunCommand("/usr/bin/convert '" + fPath + "[" + std::to_string(index)
			+ "]' -depth 8 rgba:- 2>/dev/null | od -An -v -tx1 | tr -d ' \\n'").output;
	};
	// 4 x 2 pixels of 4 bytes, two digits each, make 64 digits: opaque white throughout.
	EXPECT_EQ(std::string(64, 'f'), rgbaOf(0));
	// The word 0xFF0000FF is blue and reads 0000ffff as RGBA. Pixel (1, 1) is the sixth, 1 x 4 + 1
	// = 5 counted from zero.
	EXPECT_EQ("0000ffff" "0000ffff" "0000ffff" "0000ffff"
		"0000ffff" "00ff00ff" "0000ffff" "0000ffff", rgbaOf(1));
	// ImageMagick folds the layer opacity into alpha: 255 x 128 / 255 = 0x80.
	EXPECT_EQ("ff000080" "ff000080" "ff000080" "10203080"
		"ff000080" "ff000080" "ff000080" "ff000080", rgbaOf(2));
}

TEST_F(PsdFile, LayerTablesRefuseThe257th)
{
	ASSERT_EQ(QE_OK, fWriter.WriteHeader(1, 1));
	for (int i = 1; i <= PsdWriter::kMaxLayers; i++)
		ASSERT_EQ(i, fWriter.AddLayer(("L" + std::to_string(i)).c_str(), "norm", 255));
	// The refused call leaves the count as it was, and the full table can still be filled with
	// pixels and read back.
	EXPECT_EQ(QE_BAD_ARGUMENT, fWriter.AddLayer("one too many", "norm", 255));
	EXPECT_EQ(PsdWriter::kMaxLayers, fWriter.CountLayers());
	Bitmap32 pixel(1, 1, 0xFF112233u);
	for (int i = 0; i < PsdWriter::kMaxLayers; i++)
		ASSERT_EQ(QE_OK, fWriter.WriteLayerPixels(pixel.fInfo));
	std::vector<std::vector<std::string>> lines = FinishAndRead();
	auto layers = LinesOf(lines, "layer");
	ASSERT_EQ(size_t(PsdWriter::kMaxLayers), layers.size());
	EXPECT_EQ("L256", layers.back()[2]);
	EXPECT_EQ("FF112233", LinesOf(lines, "pixels").back()[2]);
}

TEST_F(PsdFile, RefusedLayersAndPixelsLeaveFileIntact)
{
	Bitmap32 pixels(2, 2, 0xFFABCDEFu);
	Bitmap32 wrongSize(3, 2, 0xFFABCDEFu);
	ASSERT_EQ(QE_OK, fWriter.WriteHeader(2, 2));
	// A blend key of three characters is refused, as is a null one.
	EXPECT_EQ(QE_BAD_ARGUMENT, fWriter.AddLayer("short key", "nor", 255));
	EXPECT_EQ(QE_BAD_ARGUMENT, fWriter.AddLayer("no key", nullptr, 255));
	// The result is 1 because the refused calls before it took up no place.
	EXPECT_EQ(1, fWriter.AddLayer(nullptr, "norm", 300));	// no name, opacity held at 255
	EXPECT_EQ(2, fWriter.AddLayer("Never filled", "norm", -5));
	// A bitmap of the wrong size does not use up the layer's turn: the next call still fills layer
	// 0.
	EXPECT_EQ(QE_BAD_ARGUMENT, fWriter.WriteLayerPixels(wrongSize.fInfo));
	EXPECT_EQ(QE_OK, fWriter.WriteLayerPixels(pixels.fInfo));
	// A record added now would land inside the channel data.
	EXPECT_EQ(QE_BAD_ARGUMENT, fWriter.AddLayer("late", "norm", 255));
	EXPECT_EQ(1, fWriter.CountLayersWritten());

	// Layer 1 never received pixels, so Finish has to supply them for the file to be readable.
	std::vector<std::vector<std::string>> lines = FinishAndRead();
	auto layers = LinesOf(lines, "layer");
	ASSERT_EQ(2u, layers.size());
	EXPECT_EQ((std::vector<std::string>{"layer", "0", "", "norm", "255", "0,0,2,2"}), layers[0]);
	EXPECT_EQ("Never filled", layers[1][2]);
	EXPECT_EQ("0", layers[1][4]);
	auto words = LinesOf(lines, "pixels");
	ASSERT_EQ(2u, words.size());
	EXPECT_EQ(WordsOf(pixels), words[0][2]);
	EXPECT_EQ(WordsOf(Bitmap32(2, 2, 0)), words[1][2]);	// filled in as transparent
}

TEST_F(PsdFile, PixelsBeyondTheLayersAreIgnored)
{
	Bitmap32 pixels(2, 1, 0xFF000000u);
	ASSERT_EQ(QE_OK, fWriter.WriteHeader(2, 1));
	fWriter.AddLayer("Only", "norm", 255);
	EXPECT_EQ(QE_OK, fWriter.WriteLayerPixels(pixels.fInfo));
	// The surplus call reports success but is not counted as a layer written.
	EXPECT_EQ(QE_OK, fWriter.WriteLayerPixels(pixels.fInfo));
	EXPECT_EQ(1, fWriter.CountLayersWritten());
	std::vector<std::vector<std::string>> lines = FinishAndRead();
	EXPECT_EQ(1u, LinesOf(lines, "pixels").size());
}

TEST(PsdWriterErrors, UncreatableFileAndBadSizes)
{
	PsdWriter writer;
	// Opening for writing does not create folders, so fopen returns null here.
	std::string missing = TestTempPath("no/such/folder.psd");
	EXPECT_EQ(QE_READ_FAILED, writer.Open(std::fopen(missing.c_str(), "wb")));
	EXPECT_EQ(QE_READ_FAILED, writer.Open(nullptr));
	EXPECT_FALSE(writer.IsOpen());
	// Without a file every step does nothing.
	EXPECT_EQ(QE_OK, writer.WriteHeader(4, 4));
	EXPECT_EQ(0, writer.AddLayer("x", "norm", 255));
	Bitmap32 pixels(4, 4);
	EXPECT_EQ(QE_OK, writer.WriteLayerPixels(pixels.fInfo));
	writer.Finish();

	std::string path = TestTempPath("sizes.psd");
	ASSERT_EQ(QE_OK, writer.Open(std::fopen(path.c_str(), "wb")));
	// 30001 is one more than the largest side a PSD file may have. Each size is tried as width and
	// as height.
	for (int size : {0, -1, 30001}) {
		EXPECT_EQ(QE_BAD_ARGUMENT, writer.WriteHeader(size, 4)) << size;
		EXPECT_EQ(QE_BAD_ARGUMENT, writer.WriteHeader(4, size)) << size;
	}
	EXPECT_EQ(0, writer.AddLayer("x", "norm", 255));	// no header yet
	writer.Finish();
	EXPECT_EQ(QE_OK, writer.Close());
	// The refused headers and the Finish after them wrote nothing, so the file exists but has no
	// bytes.
	EXPECT_TRUE(ReadFileBytes(path).empty());
}

// A disk that takes nothing: every write fails once the buffer is flushed,
// which Finish does at the latest; the failure stays until Close tells it.
TEST(PsdWriterErrors, FullDiskFailsFinishAndClose)
{
	PsdWriter writer;
	// Opening this Linux device succeeds; it is the writes to it that fail for lack of space.
	ASSERT_EQ(QE_OK, writer.Open(std::fopen("/dev/full", "wb")));
	ASSERT_EQ(QE_OK, writer.WriteHeader(64, 64));
	writer.AddLayer("x", "norm", 255);
	Bitmap32 pixels(64, 64, 0x80FF0000u);
	// The result is not checked, because whether the failure shows here or later depends on when
	// the buffer is flushed.
	writer.WriteLayerPixels(pixels.fInfo);
	EXPECT_EQ(QE_WRITE_FAILED, writer.Finish(&pixels.fInfo));
	EXPECT_TRUE(writer.WriteFailed());
	EXPECT_EQ(QE_WRITE_FAILED, writer.Close());
	EXPECT_FALSE(writer.WriteFailed());	// a new file starts afresh

	// The same writer then completes a good file, which shows that the earlier failure does not
	// carry over.
	std::string path = TestTempPath("whole.psd");
	ASSERT_EQ(QE_OK, writer.Open(std::fopen(path.c_str(), "wb")));
	ASSERT_EQ(QE_OK, writer.WriteHeader(4, 4));
	EXPECT_EQ(QE_OK, writer.Finish());
	EXPECT_EQ(QE_OK, writer.Close());
}

}	// namespace

}  // namespace psdwriter_test
