// tests/support/image_files.h: helpers of the image codec tests: fixture and
// scratch paths, whole-file bytes, and pixels of a 32-bit buffer by colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_pixelbuffer.h"

// Installs the codec registry for the whole test program.
class ImageCodecEnvironment : public ::testing::Environment {
public:
	void SetUp() override;
	void TearDown() override;
};

// A file name in folder unique to the running test.
std::string ScratchPathIn(const char* folder, const std::string& name);

// The folders come from the test programs' compile definitions.
#ifdef VANU_TEST_DATA_DIR
inline std::string
ImageFixture(const char* name)
{
	return std::string(VANU_TEST_DATA_DIR) + "/images/" + name;
}

inline std::string
ScratchPath(const std::string& name)
{
	return ScratchPathIn(VANU_TEST_TMP_DIR, name);
}
#endif

std::vector<uint8_t> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A pixel as its red, green, blue and alpha bytes.
struct Rgba {
	int r, g, b, a;
	bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
void PrintTo(const Rgba& c, std::ostream* out);

Rgba PixelAt(const QE_PixelBuffer& buffer, int x, int y);
void SetPixel(QE_PixelBuffer* buffer, int x, int y, Rgba c);
// Every colour channel within tolerance of the expected one.
::testing::AssertionResult NearColor(const Rgba& expected, const Rgba& actual, int tolerance);

// Compares two pictures of the same size pixel by pixel, each channel within
// tolerance; answers the pixels that differ, the first five reported as
// failures of the running test.
int CountDifferingPixels(const QE_PixelBuffer& expected, const QE_PixelBuffer& actual,
	int tolerance);

// One expected pixel of a decoded fixture.
struct PixelCheck {
	int x, y;
	Rgba color;
};

// A fixture, its decoded size and some of its pixels, each channel within
// tolerance (alpha always exact).
struct ReadCase {
	const char* file;
	int width, height;
	std::vector<PixelCheck> pixels;
	int tolerance = 0;
};
void PrintTo(const ReadCase& c, std::ostream* out);

// Loads the fixture with LoadImage and compares it with the case.
void ExpectFixtureReads(const ReadCase& c, const std::string& path);

// A copy of a fixture with some bytes replaced, in the scratch folder.
struct BytePatch {
	size_t offset;
	std::vector<uint8_t> bytes;
};
std::string PatchedCopy(const std::string& fixture, const std::vector<BytePatch>& patches,
	const std::string& scratchPath);
