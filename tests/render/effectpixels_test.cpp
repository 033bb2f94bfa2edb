// tests/render/effectpixels_test.cpp: stored lengths to pixels, the reach the
// effects ask of the layer drawing, and every effect on degenerate rasters
// and values read from files.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_blendtables.h"
#include "core/qe_rect.h"
#include "lib_vanu/shapeeffect.h"
#include "render/angledpeneffect.h"
#include "render/effectpixels.h"
#include "render/haloeffect.h"
#include "render/shadedeffect.h"
#include "render/shapeeffectfactory.h"
#include "render/sketchyeffect.h"
#include "render/softedgeeffect.h"
#include "tests/support/effect_rasters.h"

namespace effectpixels_test {

namespace {

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(EffectPixels, LengthsSaturateBeforeTheyBecomeIntegers)
{
	EffectDoc doc(240);
	struct { float fraction; float scale; int pixels; } cases[] = {
		{1.0f / 30.0f, 1.0f, 8}, {1.0f / 60.0f, 2.0f, 8}, {1.0f / 480.0f, 1.0f, 1},
		{-1.0f / 30.0f, 1.0f, -8}, {0.0f, 1.0f, 0}, {1e30f, 1.0f, kMaxEffectPixels},
		{-1e30f, 1.0f, -kMaxEffectPixels}, {kInf, 1.0f, kMaxEffectPixels},
		{-kInf, 1.0f, -kMaxEffectPixels}, {kNaN, 1.0f, 0}, {0.5f, kNaN, 0},
		{1e20f, 1e20f, kMaxEffectPixels}, {0.0f, kInf, 0}};
	for (const auto& c : cases) {
		EXPECT_EQ(c.pixels, RoundEffectPixels(c.fraction, &doc, c.scale))
			<< c.fraction << " x " << c.scale;
	}
	EXPECT_EQ(0, RoundEffectPixels(1.0f, nullptr, 1.0f));
	EXPECT_EQ(kMaxEffectPixels, RoundHeldPixels(kInf));
	EXPECT_EQ(-3, RoundHeldPixels(-2.5f));
}

// The two passes of the box, each reaching half of it.
TEST(EffectPixels, BoxBlurReach)
{
	struct { int size; int reach; } cases[] = {
		{-4, 2}, {0, 2}, {1, 2}, {5, 2}, {6, 2}, {8, 4}, {9, 4}, {12, 6}, {16, 8}, {256, 128},
		{100000, 128}};
	for (const auto& c : cases)
		EXPECT_EQ(c.reach, BoxBlurReach(c.size)) << c.size;
}

TEST(EffectPixels, ReachOfEachEffect)
{
	EffectDoc doc(240);
	SoftEdgeEffect soft(10.0f / 240.0f);
	EXPECT_EQ(20, ShapeEffectReach(soft, &doc, 2.0f));
	ShadedEffect shaded(0.0f, 8.0f / 240.0f, 30.0f / 240.0f, rgb_color{0, 0, 0, 128});
	EXPECT_EQ(30, ShapeEffectReach(shaded, &doc, 1.0f));
	SketchyEffect sketchy;	// one pixel: the smallest box
	EXPECT_EQ(2, ShapeEffectReach(sketchy, &doc, 1.0f));
	AngledPenEffect pen;	// four pixels, twice
	EXPECT_EQ(8, ShapeEffectReach(pen, &doc, 1.0f));
	pen.fRadius = 1e9f;		// the kernel holds it to 30
	EXPECT_EQ(60, ShapeEffectReach(pen, &doc, 1.0f));
	HaloEffect halo;		// the border counts as outside: nothing to add
	EXPECT_EQ(0, ShapeEffectReach(halo, &doc, 1.0f));
	soft.fRadius = -1.0f;
	EXPECT_EQ(0, ShapeEffectReach(soft, &doc, 1.0f));
}

// Any effect, any bounds inside dst, the smallest rasters: the raster keeps
// its size and nothing is read or written outside it (the sanitizer build
// checks that). Without a document or a usable raster nothing changes.
TEST(ShapeEffectRender, EveryEffectTakesTinyRastersAndAnyBounds)
{
	BuildBlendTables();
	InstallShapeEffects();
	EffectDoc doc(240);
	struct { int width, height; QE_Rect bounds; } rasters[] = {
		{1, 1, QE_Rect(0, 0, 0, 0)}, {3, 2, QE_Rect(0, 0, 2, 1)}, {3, 2, QE_Rect(2, 1, 2, 1)},
		{1, 9, QE_Rect(0, 4, 0, 8)}, {9, 1, QE_Rect(0, 0, 8, 0)}};
	for (int type = 0; type <= 8; type++) {
		std::unique_ptr<ShapeEffect> effect(CreateShapeEffect(type));
		ASSERT_NE(nullptr, effect);
		if (type != SHAPE_EFFECT_GRADIENT) {	// the one with animated values
			EXPECT_EQ(0, effect->Duration()) << type;
		}
		for (const auto& r : rasters) {
			for (float scale : {1.0f, 0.0f, 1000.0f}) {
				Bitmap32 dst(r.width, r.height, Word(200, 100, 50, 255));
				Bitmap32 work(r.width, r.height, 0);
				QE_Rect bounds = r.bounds;
				effect->Render(dst.Info(), &bounds, work.Info(), &doc, scale);
				EXPECT_EQ(size_t(r.width * r.height), dst.fWords.size());
			}
		}
		Bitmap32 dst(4, 4, Word(1, 2, 3, 200));
		Bitmap32 small(2, 2, 0);
		QE_Rect bounds(0, 0, 3, 3);
		effect->Render(dst.Info(), &bounds, small.Info(), nullptr, 1.0f);
		for (uint32_t word : dst.fWords)
			ASSERT_EQ(Word(1, 2, 3, 200), word) << "no document, type " << type;
	}
}

// Lengths a file can hold but no dialog makes, on a shape in a raster.
TEST(ShapeEffectRender, ValuesFromFilesStayInTheRaster)
{
	BuildBlendTables();
	EffectDoc doc(240);
	const float values[] = {0.0f, -1.0f, 1e-30f, 1e30f, -1e30f, kInf, -kInf, kNaN};
	for (float v : values) {
		std::vector<std::unique_ptr<ShapeEffect>> effects;
		effects.emplace_back(new ShadedEffect(v, v, v, rgb_color{0, 0, 0, 128}));
		effects.emplace_back(new SoftEdgeEffect(v));
		auto* halo = new HaloEffect;
		halo->fInsetRadius = v;
		halo->fBlurRadius = v;
		effects.emplace_back(halo);
		auto* sketchy = new SketchyEffect;
		sketchy->fRadius = v;
		effects.emplace_back(sketchy);
		auto* pen = new AngledPenEffect;
		pen->fRadius = v;
		pen->fPenAngle = v;
		effects.emplace_back(pen);
		for (auto& effect : effects) {
			Bitmap32 dst(24, 20, 0);
			PaintBlock(dst, QE_Rect(5, 4, 18, 15), 0x102030, 128);
			Bitmap32 work(24, 20, 0);
			QE_Rect bounds(4, 3, 19, 16);
			effect->Render(dst.Info(), &bounds, work.Info(), &doc, 1.0f);
			EXPECT_EQ(size_t(24 * 20), dst.fWords.size()) << v;
		}
	}
}

}	// namespace

}  // namespace effectpixels_test
