/*
 * Renders an antialiased curve as a coverage raster, and checks rasters against stored PNG
 * pictures or rewrites those pictures on request.
 */
#include "tests/support/effect_rasters.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_graphics.h"
#include "core/qe_imagecodec.h"
#include "core/qe_path.h"
#include "core/qe_pixelbuffer.h"
#include "core/qe_status.h"

Bitmap32
StrokeCoverage(int size, const QE_Vector2 points[4], float width, uint32_t rgb)
{
	Bitmap32 mask(size, size, 0xFF000000u);
	QE_Graphics g;
	g.SetBitmap(mask.Info());
	g.SetAntialiasedFill(true);
	g.BeginDraw();
	g.SetColor(255, 255, 255, 255);
	g.StrokeThickCurve(points, width, width);
	g.EndDraw();
	// White drawn on black leaves the coverage in each colour channel, so red is moved up to
	// become the alpha: a pixel with red 0x80 and rgb 0x00FF00 ends as 0x8000FF00. The top byte of
	// rgb must be zero, since it is ORed into the alpha.
	for (uint32_t& word : mask.fWords)
		word = (word & 0x00FF0000u) << 8 | rgb;
	return mask;
}

void
ExpectMatchesGoldenPicture(const std::string& path, const Bitmap32& raster, int tolerance)
{
	const char* name = path.c_str();
	int width = raster.fInfo.fWidth;
	int height = raster.fInfo.fHeight;
	InitImageCodecs();
	QE_PixelBuffer picture;
	// Only the variable's presence counts, so an empty value also selects writing.
	if (std::getenv("VANU_UPDATE_GOLDEN") != nullptr) {
		ASSERT_EQ(QE_OK, picture.Allocate(width, height, 32));
		for (int y = 0; y < height; y++)
			std::memcpy(picture.PixelAddress(0, y), &raster.fWords[size_t(y) * size_t(width)],
				size_t(width) * 4);
		EXPECT_EQ(QE_OK, SaveImage(QE_Path(path.c_str()), &picture, gPngFormat, 0)) << path;
		FreeImageCodecs();
		return;
	}
	int status = LoadImage(QE_Path(path.c_str()), &picture, 0);
	// Released before the status is asserted, because a failing ASSERT_EQ leaves the function at
	// once.
	FreeImageCodecs();
	ASSERT_EQ(QE_OK, status) << path;
	ASSERT_EQ(width, picture.Width());
	ASSERT_EQ(height, picture.Height());
	int differing = 0;
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			uint32_t ours = raster.fWords[size_t(y) * size_t(width) + size_t(x)];
			uint32_t theirs;
			std::memcpy(&theirs, picture.PixelAddress(x, y), 4);
			bool near = true;
			// Bytes are compared one at a time so that no channel carries into the next: 0x0100
			// and 0x00FF differ by 1 as numbers but by 1 and 255 as channels.
			for (int shift = 0; shift < 32; shift += 8)
				near = near && std::abs(int(ours >> shift & 0xFF) - int(theirs >> shift & 0xFF))
					<= tolerance;
			// Colour under no coverage is not seen.
			if (!near && (ours >> 24) == 0 && (theirs >> 24) == 0)
				near = true;
			if (!near && differing++ < 5)
				ADD_FAILURE() << name << " (" << x << ", " << y << "): " << std::hex << ours
					<< " against " << theirs;
		}
	}
	EXPECT_EQ(0, differing) << name;
}
