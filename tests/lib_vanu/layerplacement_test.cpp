// tests/lib_vanu/layerplacement_test.cpp: the parent bone a moved layer takes.
#include "lib_vanu/layerplacement.h"

#include <memory>

#include <gtest/gtest.h>

#include "lib_vanu/grouplayer.h"
#include "lib_vanu/vanulayer.h"

namespace layerplacement_test {
namespace {

// The default is what a new layer of the type starts with.
TEST(LayerPlacement, DefaultParentBoneIsTheConstructorsBinding)
{
	VanuLayer base;
	EXPECT_EQ(base.LayerParentBone(), DefaultParentBone(LT_UNKNOWN));
	for (int type = LT_VECTOR; type <= LT_3D; type++) {
		std::unique_ptr<VanuLayer> layer(VanuLayer::CreateLayer(type));
		ASSERT_NE(nullptr, layer) << "type " << type;
		EXPECT_EQ(layer->LayerParentBone(), DefaultParentBone(type)) << "type " << type;
	}
}

TEST(LayerPlacement, OnlyANewParentResetsTheBinding)
{
	GroupLayer group;
	std::unique_ptr<VanuLayer> image(VanuLayer::CreateLayer(LT_IMAGE));
	image->SetLayerParentBone(3);
	LayerReparented(image.get(), nullptr);	// still top level
	EXPECT_EQ(3, image->LayerParentBone());

	VanuLayer* moved = image.release();
	group.AddLayer(moved);
	LayerReparented(moved, nullptr);
	EXPECT_EQ(-3, moved->LayerParentBone());
	LayerReparented(nullptr, &group);	// nothing to do
}

}	// namespace
}  // namespace layerplacement_test
