// tests/render/softedgeeffect_test.cpp: the Soft Edge effect blurs the alpha
// of the shape's bounds grown by its radius and nothing else.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/qe_rect.h"
#include "render/softedgeeffect.h"
#include "tests/support/effect_rasters.h"

namespace softedgeeffect_test {

namespace {

const int kHeight = 240;	// of the document: 1/240 is one pixel
const uint32_t kShapeRgb = 0x20A040;

struct SoftEdgeCase {
	const char* name;
	float radiusPixels;
	int grow;		// the bounds grow by this much before the blur
	int blurSize;	// handed to the blur
};

class SoftEdgeRender : public ::testing::TestWithParam<SoftEdgeCase> {
};

TEST_P(SoftEdgeRender, BlursTheGrownBoundsOnly)
{
	const SoftEdgeCase& c = GetParam();
	const int size = 40;
	EffectDoc doc(kHeight);
	Bitmap32 shape(size, size, 0);
	PaintBlock(shape, QE_Rect(14, 16, 25, 23), kShapeRgb, 90);
	// A stray pixel that only the grown bounds decide about.
	shape.At(2, 38) = 0xFF000000u | kShapeRgb;
	QE_Rect bounds(13, 15, 26, 24);

	Bitmap32 expected(size, size);
	expected.fWords = shape.fWords;
	QE_Rect area(std::max(0, bounds.left - c.grow), std::max(0, bounds.top - c.grow),
		std::min(size - 1, bounds.right + c.grow), std::min(size - 1, bounds.bottom + c.grow));
	ReferenceBoxBlurAlpha(expected, area, c.blurSize);

	SoftEdgeEffect effect(c.radiusPixels / kHeight);
	effect.Render(shape.Info(), &bounds, nullptr, &doc, 1.0f);	// no work raster needed
	EXPECT_EQ(expected.fWords, shape.fWords);	// colours as they were
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftEdgeRender, ::testing::Values(
	SoftEdgeCase{"DefaultRadius", 4.0f, 4, 4},
	SoftEdgeCase{"SixPixels", 6.0f, 6, 6},
	// Below one pixel the blur takes its smallest box; the bounds do not grow.
	SoftEdgeCase{"ZeroRadius", 0.0f, 0, 1},
	SoftEdgeCase{"NegativeRadius", -9.0f, 0, 1},
	// Past the raster the grown bounds are the whole raster; the box is held.
	SoftEdgeCase{"HugeRadius", 1e12f, 1 << 20, 256}),
	[](const ::testing::TestParamInfo<SoftEdgeCase>& info) {
		return std::string(info.param.name);
	});

}	// namespace

}  // namespace softedgeeffect_test
