// tests/lib_vanu/layerchangestep_test.cpp: a command's step kept only when
// the layer differs from the state held before it.
#include "lib_vanu/layerchangestep.h"

#include <gtest/gtest.h>

#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"

namespace layerchangestep_test {
namespace {

TEST(LayerChangeStep, RecordsAStepAndMarksTheDocumentOnlyWhenTheLayerChanged)
{
	for (bool change : {false, true}) {
		SCOPED_TRACE(change ? "changed" : "unchanged");
		VanuDoc doc;
		VanuLayer* layer = VanuLayer::CreateLayer(LT_VECTOR);
		layer->SetName("before");
		doc.AddLayer(layer);
		LayerChangeStep step(&doc, layer);
		layer->SetName(change ? "after" : "before");
		EXPECT_EQ(change, step.Finish());
		EXPECT_EQ(change, doc.CanUndo());
		EXPECT_EQ(change, doc.IsDirty());
		doc.Undo();
		EXPECT_STREQ("before", layer->Name());
	}
	VanuDoc doc;
	EXPECT_FALSE(LayerChangeStep(&doc, nullptr).Finish());
	EXPECT_FALSE(LayerChangeStep(nullptr, nullptr).Finish());
	EXPECT_FALSE(doc.IsDirty());
}

}	// namespace
}	// namespace layerchangestep_test
