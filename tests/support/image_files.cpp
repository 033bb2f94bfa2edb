/*
 * Supports image codec tests with codec setup, scratch file names, whole-file access and pixel
 * checks. PatchedCopy joins the byte reader and writer to make altered fixtures, while
 * ExpectFixtureReads decodes a file and checks chosen pixels. Both it and CountDifferingPixels
 * read through PixelAt, which expects four bytes per pixel.
 */
#include "tests/support/image_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "core/qe_imagecodec.h"
#include "core/qe_path.h"

void
ImageCodecEnvironment::SetUp()
{
	InitImageCodecs();
}

void
ImageCodecEnvironment::TearDown()
{
	FreeImageCodecs();
}

std::string
ScratchPathIn(const char* folder, const std::string& name)
{
	const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
	// Outside a running test, such as during environment setup, there is no test info and the
	// prefix is "suite".
	std::string prefix = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name()
		: std::string("suite");
	// Parameterized tests carry slashes in their names, which would act as folder separators:
	// "Sizes/Blur.Keeps/0" becomes "Sizes_Blur.Keeps_0".
	for (char& c : prefix) {
		if (c == '/')
			c = '_';
	}
	return std::string(folder) + "/" + prefix + "." + name;
}

// A file that cannot be opened gives the same empty result as an empty file.
std::vector<uint8_t>
ReadFileBytes(const std::string& path)
{
	std::vector<uint8_t> bytes;
	FILE* file = fopen(path.c_str(), "rb");
	if (file == nullptr)
		return bytes;
	uint8_t chunk[4096];
	size_t got = 0;
	while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
		bytes.insert(bytes.end(), chunk, chunk + got);
	fclose(file);
	return bytes;
}

bool
WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
	FILE* file = fopen(path.c_str(), "wb");
	if (file == nullptr)
		return false;
	bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
	// fclose stands first so that it runs even after a short write. Its result counts too, because
	// buffered bytes may fail to reach the file only at that point.
	return fclose(file) == 0 && ok;
}

void
PrintTo(const Rgba& c, std::ostream* out)
{
	*out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

Rgba
PixelAt(const QE_PixelBuffer& buffer, int x, int y)
{
	const uint8_t* p = buffer.PixelAddress(x, y);
	// The buffer stores blue, green, red, alpha, hence the swapped indices; SetPixel must keep the
	// same order.
	return Rgba{p[2], p[1], p[0], p[3]};
}

void
SetPixel(QE_PixelBuffer* buffer, int x, int y, Rgba c)
{
	uint8_t* p = buffer->PixelAddress(x, y);
	p[0] = uint8_t(c.b);
	p[1] = uint8_t(c.g);
	p[2] = uint8_t(c.r);
	p[3] = uint8_t(c.a);
}

::testing::AssertionResult
NearColor(const Rgba& expected, const Rgba& actual, int tolerance)
{
	// Alpha gets no tolerance here, unlike in CountDifferingPixels.
	if (std::abs(expected.r - actual.r) <= tolerance && std::abs(expected.g - actual.g) <= tolerance
			&& std::abs(expected.b - actual.b) <= tolerance && expected.a == actual.a)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "expected (" << expected.r << ", " << expected.g
		<< ", " << expected.b << ", " << expected.a << ") within " << tolerance << ", got ("
		<< actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

void
PrintTo(const ReadCase& c, std::ostream* out)
{
	*out << c.file;
}

void
ExpectFixtureReads(const ReadCase& c, const std::string& path)
{
	QE_PixelBuffer buffer;
	ASSERT_EQ(0, LoadImage(QE_Path(path.c_str()), &buffer, 0)) << c.file;
	ASSERT_EQ(c.width, buffer.Width());
	ASSERT_EQ(c.height, buffer.Height());
	for (const PixelCheck& p : c.pixels)
		EXPECT_TRUE(NearColor(p.color, PixelAt(buffer, p.x, p.y), c.tolerance))
			<< c.file << " at (" << p.x << ", " << p.y << ")";
}

std::string
PatchedCopy(const std::string& fixture, const std::vector<BytePatch>& patches,
	const std::string& scratchPath)
{
	std::vector<uint8_t> bytes = ReadFileBytes(fixture);
	for (const BytePatch& patch : patches) {
		// A patch may reach past the end, and any gap is filled with zeros: 4 bytes at offset 12
		// grow a 10-byte file to 16, with bytes 10 and 11 zero. Patches apply in order, so a later
		// one wins where two overlap.
		if (bytes.size() < patch.offset + patch.bytes.size())
			bytes.resize(patch.offset + patch.bytes.size());
		std::copy(patch.bytes.begin(), patch.bytes.end(), bytes.begin() + long(patch.offset));
	}
	EXPECT_TRUE(WriteFileBytes(scratchPath, bytes));
	return scratchPath;
}

int
CountDifferingPixels(const QE_PixelBuffer& expected, const QE_PixelBuffer& actual, int tolerance)
{
	int differing = 0;
	// The bounds come from expected alone, so the caller must make sure that actual is no smaller.
	for (int y = 0; y < expected.Height(); y++) {
		for (int x = 0; x < expected.Width(); x++) {
			Rgba a = PixelAt(expected, x, y);
			Rgba b = PixelAt(actual, x, y);
			if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance
					|| std::abs(a.b - b.b) > tolerance || std::abs(a.a - b.a) > tolerance) {
				// The count goes on after the fifth report, so the result covers the whole
				// picture.
				if (differing++ < 5)
					ADD_FAILURE() << "pixel " << x << "," << y << " differs";
			}
		}
	}
	return differing;
}
