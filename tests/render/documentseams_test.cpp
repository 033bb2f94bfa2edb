// tests/render/documentseams_test.cpp: the one start-up call of the programs
// that read documents puts the rendering library behind the document model's
// seams, so that styles holding effects read.
#include "render/documentseams.h"

#include <string>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/shapeeffect.h"
#include "lib_vanu/vanu_seams.h"
#include "tests/support/mesh_text.h"
#include "tests/support/stream_helpers.h"

namespace documentseams_test {

namespace {

// A style record whose first slot holds a Soft Edge effect of radius 0.02.
bool
ReadStyleWithEffect(M_Style& style)
{
	std::string text = StyleText();
	text.replace(text.size() - std::string("-1\n-1\n-1\n").size(), std::string::npos,
		"2\n\t0.02 \n-1\n-1\n");
	QE_MemoryStream stream;
	OpenMemoryOver(stream, text);
	return style.Read(stream);
}

TEST(DocumentSeams, StylesWithEffectsReadOnlyOnceTheSeamsAreInstalled)
{
	ShapeEffectFactory* previousFactory = SetShapeEffectFactory(nullptr);
	LayerRenderer* previousRenderer = SetLayerRenderer(nullptr);
	M_Style before(0);
	EXPECT_FALSE(ReadStyleWithEffect(before));

	InstallDocumentSeams();
	ShapeEffectFactory* factory = GetShapeEffectFactory();
	LayerRenderer* renderer = GetLayerRenderer();
	EXPECT_NE(nullptr, factory);
	EXPECT_NE(nullptr, renderer);
	M_Style after(0);
	ASSERT_TRUE(ReadStyleWithEffect(after));
	ASSERT_NE(nullptr, after.GetEffect(0));
	EXPECT_EQ(SHAPE_EFFECT_SOFT_EDGE, after.GetEffect(0)->EffectType());

	InstallDocumentSeams();
	EXPECT_EQ(factory, GetShapeEffectFactory());
	EXPECT_EQ(renderer, GetLayerRenderer());
	SetShapeEffectFactory(previousFactory);
	SetLayerRenderer(previousRenderer);
}

}	// namespace

}  // namespace documentseams_test
