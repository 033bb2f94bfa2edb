// tests/core/qe_graphics_golden_test.cpp: anti-aliased fills and hairlines
// compared with small committed images (tests/data/fill/*.pam, RGBA), within
// 1 per channel. Run with VANU_WRITE_GOLDENS=1 to write the images anew from
// the current code; inspect them before committing.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_graphics.h"
#include "core/qe_pixelbuffer.h"
#include "tests/core/raster_probe.h"

namespace qe_graphics_golden_test {

// ReadPam rejects any other size, so a change here means writing all the images anew. The shapes
// below also have their coordinates chosen to fit 48 pixels.
static const int kSize = 48;

static std::string
GoldenPath(const std::string& name)
{
	return std::string(VANU_TEST_DATA_DIR) + "/fill/" + name + ".pam";
}

// PAM rows of R, G, B, A bytes.
static void
WritePam(const std::string& path, const QE_PixelBuffer& buffer)
{
	// Binary mode matters on Windows, where text mode would turn a pixel byte of 10 into two
	// bytes.
	FILE* file = std::fopen(path.c_str(), "wb");
	ASSERT_NE(nullptr, file) << path;
	std::fprintf(file, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
		kSize, kSize);
	for (int y = 0; y < kSize; y++) {
		for (int x = 0; x < kSize; x++) {
			uint32_t p = Pixel32At(buffer, x, y);
			// Shifts take the channels out of the word, so the file's byte order does not depend
			// on the machine's.
			uint8_t rgba[4] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
			std::fwrite(rgba, 1, 4, file);
		}
	}
	std::fclose(file);
}

// Gives false when the file cannot be opened, has another size or ends early; rgba holds a usable
// image only when it gives true.
static bool
ReadPam(const std::string& path, std::vector<uint8_t>& rgba)
{
	FILE* file = std::fopen(path.c_str(), "rb");
	if (file == nullptr)
		return false;
	int width = 0;
	int height = 0;
	// The format stops at ENDHDR and fgetc takes the single newline after it. White space at the
	// end of the format would also swallow leading pixel bytes such as 10 or 32 and shift the
	// whole image.
	bool ok = std::fscanf(file, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\n"
		"TUPLTYPE RGB_ALPHA\nENDHDR", &width, &height) == 2 && std::fgetc(file) == '\n';
	ok = ok && width == kSize && height == kSize;
	rgba.resize(size_t(kSize) * kSize * 4);
	ok = ok && std::fread(rgba.data(), 1, rgba.size(), file) == rgba.size();
	std::fclose(file);
	return ok;
}

static void
CompareWithGolden(const std::string& name, const QE_PixelBuffer& buffer)
{
	// The variable only has to exist; its value is not looked at. Nothing is compared in such a
	// run.
	if (std::getenv("VANU_WRITE_GOLDENS") != nullptr) {
		WritePam(GoldenPath(name), buffer);
		return;
	}
	std::vector<uint8_t> golden;
	ASSERT_TRUE(ReadPam(GoldenPath(name), golden)) << GoldenPath(name);
	int mismatches = 0;
	for (int y = 0; y < kSize; y++) {
		for (int x = 0; x < kSize; x++) {
			uint32_t p = Pixel32At(buffer, x, y);
			int ours[4] = {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255), int(p >> 24)};
			const uint8_t* theirs = &golden[(size_t(y) * kSize + x) * 4];
			for (int c = 0; c < 4; c++) {
				// A difference of 1 passes and 2 counts. The counter moves only on a mismatch, so
				// the first ten are reported and the rest just add to the total checked at the
				// end.
				if (std::abs(ours[c] - theirs[c]) > 1 && mismatches++ < 10)
					ADD_FAILURE() << name << " pixel " << x << "," << y << " channel " << c
						<< ": " << ours[c] << " against " << int(theirs[c]);
			}
		}
	}
	EXPECT_EQ(0, mismatches) << name;
}

class GoldenTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		BuildBlendTables();
		AllocateFilled(fBuffer, kSize, kSize, 32, 0);
		// A grey and white checkerboard of 8-pixel squares shows translucency.
		for (int y = 0; y < kSize; y++) {
			for (int x = 0; x < kSize; x++) {
				// The square at (0, 0) is white, those at (8, 0) and (0, 8) are grey.
				uint32_t value = ((x / 8 + y / 8) & 1) != 0 ? 0xFFC0C0C0 : 0xFFFFFFFF;
				std::memcpy(fBuffer.PixelAddress(x, y), &value, 4);
			}
		}
		ASSERT_EQ(QE_OK, fGraphics.SetBitmap(fBuffer.Bitmap()));
		fGraphics.BeginDraw();
	}

	QE_PixelBuffer fBuffer;
	RasterProbe fGraphics;
};

TEST_F(GoldenTest, AntialiasedDiscFromFourArcs)
{
	fGraphics.SetAntialiasedFill(true);
	fGraphics.SetColor(200, 30, 40, 255);
	const float c = 24.0f;
	const float r = 17.3f;
	// The usual control distance for drawing a quarter circle as a cubic curve, about 9.55 for
	// this radius.
	const float k = r * 0.5522847f;
	QE_Vector2 e(c + r, c), n(c, c - r), w(c - r, c), s(c, c + r);
	// The second arc ends at w but the third starts at e, so the outline is not given as one
	// continuous path; filling must not depend on that.
	QE_Vector2 arcs[4][4] = {
		{e, QE_Vector2(c + r, c - k), QE_Vector2(c + k, c - r), n},
		{n, QE_Vector2(c - k, c - r), QE_Vector2(c - r, c - k), w},
		{e, QE_Vector2(c + r, c + k), QE_Vector2(c + k, c + r), s},	// chained reversed
		{s, QE_Vector2(c - k, c + r), QE_Vector2(c - r, c + k), w}};
	fGraphics.BeginShape();
	for (const auto& arc : arcs)
		fGraphics.AddCurve(arc);
	fGraphics.EndShape();
	CompareWithGolden("disc", fBuffer);
}

TEST_F(GoldenTest, AntialiasedEvenOddStarInTranslucentBlue)
{
	fGraphics.SetAntialiasedFill(true);
	fGraphics.SetColor(20, 60, 220, 160);
	fGraphics.BeginShape();
	const float kPi = 3.14159265f;
	QE_Vector2 points[5];
	for (int i = 0; i < 5; i++) {
		// Steps of 144 degrees from the top, since y grows downward. Joining the points in this
		// order crosses the lines and encloses the middle twice, which the even-odd rule leaves
		// empty.
		float angle = -kPi / 2.0f + float(i) * 4.0f * kPi / 5.0f;
		points[i].Set(24.0f + 21.0f * std::cos(angle), 25.0f + 21.0f * std::sin(angle));
	}
	for (int i = 0; i < 5; i++)
		fGraphics.AddSegment(points[i], points[(i + 1) % 5]);
	fGraphics.EndShape();	// the pentagon in the middle stays empty
	CompareWithGolden("star", fBuffer);
}

TEST_F(GoldenTest, AntialiasedBandOfGrowingWidth)
{
	fGraphics.SetAntialiasedFill(true);
	fGraphics.SetColor(20, 140, 60, 255);
	// Needs no BeginShape or EndShape around it, unlike the two shapes above.
	fGraphics.FillCurveBand(QE_Vector2(5, 40), QE_Vector2(10, 0), QE_Vector2(35, 50),
		QE_Vector2(43, 8), 1.5f, 9.0f);
	CompareWithGolden("band", fBuffer);
}

TEST_F(GoldenTest, HairlineFan)
{
	fGraphics.SetSmoothing(true);
	fGraphics.SetColor(0, 0, 0, 255);
	// The offset of 0.05 keeps lines off the exact horizontal and vertical. From i = 7 on they end
	// left of column 0, so the image also covers lines that leave the target.
	for (int i = 0; i < 12; i++) {
		float angle = float(i) * 0.2617994f + 0.05f;	// 15 degrees apart
		fGraphics.DrawAALine(4.3f, 4.7f, 4.3f + 42.0f * std::cos(angle),
			4.7f + 42.0f * std::sin(angle));
	}
	// A half-transparent line drawn last, across the fan, shows blending over pixels that are
	// already dark.
	fGraphics.SetColor(200, 0, 0, 128);
	fGraphics.DrawAALine(44.0f, 3.0f, 3.0f, 44.5f);
	CompareWithGolden("hairlines", fBuffer);
}

}  // namespace qe_graphics_golden_test
