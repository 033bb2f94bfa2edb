// tests/lib_vanu/vanudoc_undo_test.cpp: the 32-step undo ring of layer
// snapshots: overflow, undo and redo round trips, redo discarding, the camera
// and action restore, unreadable steps, steps of a state held from before
// the change and steps of removed layers.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_memorystream.h"
#include "core/qe_stream.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/mesh_text.h"
#include "tests/support/stream_helpers.h"

namespace vanudoc_undo_test {

namespace {

std::string
LayerText(VanuLayer& layer)
{
	QE_MemoryStream stream;
	EXPECT_EQ(QE_OK, stream.Open(0));
	stream.SetVersion(14);
	layer.Write(stream);
	stream.Rewind();
	return RestOf(stream);
}

// A layer whose block can be made unreadable: with the poison flag set it
// writes a keyword that no reader knows, after its generic values.
class UndoPoisonLayer : public VanuLayer {
public:
	bool fPoison = false;

protected:
	void WriteOwnValues(QE_Stream& stream) override
	{
		stream.WriteIndent();
		stream.WriteString("### poison layer values");
		stream.WriteNewline();
		if (fPoison) {
			stream.WriteIndent();
			stream.WriteString("poison");
			stream.WriteNewline();
		}
	}
};

// A layer that holds others, standing in for the group kinds.
class UndoTestGroup : public VanuLayer {
public:
	bool ContainsLayer(const VanuLayer* layer) const override
	{
		for (VanuLayer* sub : fSubs) {
			if (sub == layer)
				return true;
		}
		return false;
	}

	std::vector<VanuLayer*> fSubs;	// not owned
};

class UndoRing : public ::testing::Test {
protected:
	void SetUp() override
	{
		fLayer = new MeshLayer;
		fOther = new MeshLayer;
		ASSERT_TRUE(fDoc.AddLayer(fLayer));
		ASSERT_TRUE(fDoc.AddLayer(fOther));
		ASSERT_TRUE(ReadMeshText(fLayer->fMesh, MeshText({{0, 0}, {1, 0}, {1, 1}},
			{{{0, 1, 2}, true}}, {{{{0, 0}, {0, 1}, {0, 2}}}})));
	}
	// Records the layer, then changes it: the edit convention.
	void Edit(VanuLayer* layer, float x)
	{
		fDoc.PrepUndo(layer);
		layer->fTranslation.SetValue(0, QE_Vector3(x, 0.0f, 0.0f));
	}
	float X(VanuLayer* layer) { return layer->fTranslation.GetValue(0).x; }

	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;	// owned by fDoc
	MeshLayer* fOther = nullptr;	// owned by fDoc
};

TEST_F(UndoRing, StartsEmpty)
{
	EXPECT_FALSE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.CanRedo());
	fDoc.Undo();
	fDoc.Redo();
	EXPECT_FALSE(fDoc.IsDirty());
}

TEST_F(UndoRing, ThirtyThreeStepsKeepTheLastThirtyTwo)
{
	for (int i = 1; i <= 33; i++) {
		fDoc.PrepUndo(fLayer);	// records translation x = i - 1
		fLayer->fTranslation.SetValue(0, QE_Vector3(float(i), 0.0f, 0.0f));
	}
	int undone = 0;
	while (fDoc.CanUndo() && undone < 40) {
		fDoc.Undo();
		undone++;
	}
	EXPECT_EQ(32, undone);
	EXPECT_FLOAT_EQ(1.0f, X(fLayer));	// the state before the first edit is gone
	for (int i = 0; i < 32; i++)
		fDoc.Redo();
	EXPECT_FLOAT_EQ(33.0f, X(fLayer));
	EXPECT_FALSE(fDoc.CanRedo());
}

TEST_F(UndoRing, UndoThenRedoGivesTheTextBackByteForByte)
{
	std::string before = LayerText(*fLayer);
	fDoc.PrepUndo(fLayer);
	fLayer->fMesh.DeletePoint(1);
	fLayer->fNoisyLines = true;
	fLayer->ActivatePose("wave", true);
	fLayer->ActivatePose(nullptr, true);
	std::string after = LayerText(*fLayer);
	ASSERT_NE(before, after);

	fDoc.Undo();
	EXPECT_EQ(before, LayerText(*fLayer));
	EXPECT_TRUE(fDoc.CanRedo());
	EXPECT_EQ(fLayer, fDoc.CurrentLayer());
	EXPECT_TRUE(fDoc.IsDirty());
	fDoc.Redo();
	EXPECT_EQ(after, LayerText(*fLayer));
	fDoc.Undo();
	EXPECT_EQ(before, LayerText(*fLayer));
}

TEST_F(UndoRing, ANewStepDiscardsTheRedoSteps)
{
	Edit(fLayer, 1.0f);
	Edit(fLayer, 2.0f);
	Edit(fLayer, 3.0f);
	fDoc.Undo();
	fDoc.Undo();
	EXPECT_TRUE(fDoc.CanRedo());
	EXPECT_EQ(2, fDoc.PrepUndo(fOther));
	EXPECT_FALSE(fDoc.CanRedo());
}

TEST_F(UndoRing, PrepUndoWithoutALayerEmptiesTheHistory)
{
	Edit(fLayer, 1.0f);
	Edit(fLayer, 2.0f);
	fDoc.Undo();
	EXPECT_EQ(0, fDoc.PrepUndo(nullptr));
	EXPECT_FALSE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.CanRedo());
	EXPECT_EQ(1, fDoc.PrepUndo(fLayer));
}

TEST_F(UndoRing, UndoRestoresTheCameraAsRecorded)
{
	fDoc.fCameraZoom.SetValue(0, 2.0f);
	Edit(fLayer, 1.0f);
	fDoc.fCameraZoom.SetValue(0, 5.0f);
	fDoc.fCameraZoom.SetValue(30, 6.0f);
	fDoc.Undo();
	EXPECT_FLOAT_EQ(2.0f, fDoc.fCameraZoom.GetValue(0));
	EXPECT_EQ(1, fDoc.fCameraZoom.CountKeys());
	fDoc.Redo();
	EXPECT_FLOAT_EQ(6.0f, fDoc.fCameraZoom.GetValue(30));
}

TEST_F(UndoRing, TheLayerKeepsPlayingItsActionWhenItStillExists)
{
	fLayer->ActivatePose("wave", true);
	Edit(fLayer, 1.0f);
	fDoc.Undo();
	EXPECT_STREQ("wave", fLayer->CurrentPose());
}

TEST_F(UndoRing, AnActionMissingFromTheStepReturnsToTheMainTimeline)
{
	Edit(fLayer, 1.0f);	// recorded without actions
	fLayer->ActivatePose("wave", true);
	fDoc.Undo();
	EXPECT_STREQ("", fLayer->CurrentPose());
	EXPECT_EQ(0, fLayer->fActions.Count());
}

TEST_F(UndoRing, AStepThatDoesNotReadLeavesTheLayerAsItWas)
{
	UndoPoisonLayer* layer = new UndoPoisonLayer;
	ASSERT_TRUE(fDoc.AddLayer(layer));
	layer->SetName("before");
	layer->fPoison = true;
	fDoc.PrepUndo(layer);
	layer->fPoison = false;
	layer->SetName("after");
	layer->SetOrigin(0.5f, 0.25f);
	std::string present = LayerText(*layer);

	fDoc.Undo();
	EXPECT_STREQ("after", layer->Name());	// not the half-read "before"
	EXPECT_EQ(present, LayerText(*layer));
	EXPECT_TRUE(fDoc.CanUndo());
	EXPECT_FALSE(fDoc.CanRedo());
}

// A state held from before a first change (a selection) is the step of a
// later one, and Undo gives back both; an empty stream records nothing.
TEST_F(UndoRing, AHeldStateIsTheStepOfTheChangeAfterIt)
{
	QE_MemoryStream held;
	ASSERT_EQ(QE_OK, held.Open(0));
	fDoc.WriteLayerState(held, fLayer);
	std::string before = LayerText(*fLayer);
	fLayer->fMesh.GetPoint(1)->fSelected = true;
	fLayer->fTranslation.SetValue(0, QE_Vector3(1.0f, 0.0f, 0.0f));
	EXPECT_EQ(1, fDoc.PrepUndoFrom(fLayer, held));
	fLayer->fTranslation.SetValue(0, QE_Vector3(2.0f, 0.0f, 0.0f));
	fDoc.Undo();
	EXPECT_EQ(before, LayerText(*fLayer));
	EXPECT_FALSE(fDoc.CanUndo());

	QE_MemoryStream empty;
	ASSERT_EQ(QE_OK, empty.Open(0));
	EXPECT_EQ(0, fDoc.PrepUndoFrom(fLayer, empty));
	EXPECT_EQ(0, fDoc.PrepUndoFrom(nullptr, held));
	EXPECT_FALSE(fDoc.CanUndo());
}

TEST_F(UndoRing, RemovingALayerDropsItsSteps)
{
	Edit(fLayer, 1.0f);
	Edit(fOther, 2.0f);
	Edit(fLayer, 3.0f);
	Edit(fOther, 4.0f);
	fDoc.Undo();	// fOther's last step becomes a redo step
	fDoc.RemoveLayer(fLayer);
	std::unique_ptr<MeshLayer> removed(fLayer);
	ASSERT_TRUE(fDoc.CanUndo());
	ASSERT_TRUE(fDoc.CanRedo());
	fDoc.Undo();
	EXPECT_FLOAT_EQ(0.0f, X(fOther));
	EXPECT_FALSE(fDoc.CanUndo());
	fDoc.Redo();
	fDoc.Redo();
	EXPECT_FLOAT_EQ(4.0f, X(fOther));
	EXPECT_FLOAT_EQ(3.0f, X(removed.get()));	// never touched again
}

TEST_F(UndoRing, RemovingAGroupDropsTheStepsOfItsSubLayers)
{
	UndoTestGroup* group = new UndoTestGroup;
	ASSERT_TRUE(fDoc.AddLayer(group));
	group->fSubs.push_back(fOther);
	Edit(fOther, 1.0f);
	Edit(fLayer, 2.0f);
	Edit(group, 3.0f);
	fDoc.RemoveLayer(group);
	std::unique_ptr<UndoTestGroup> removed(group);
	fDoc.Undo();
	EXPECT_FLOAT_EQ(0.0f, X(fLayer));
	EXPECT_FALSE(fDoc.CanUndo());
}

TEST_F(UndoRing, UndoingAGroupDropsOlderStepsInsideIt)
{
	UndoTestGroup* group = new UndoTestGroup;
	ASSERT_TRUE(fDoc.AddLayer(group));
	group->fSubs.push_back(fOther);
	Edit(fOther, 1.0f);
	Edit(group, 2.0f);
	fDoc.Undo();
	EXPECT_FLOAT_EQ(0.0f, X(group));
	EXPECT_FALSE(fDoc.CanUndo());	// the sub-layer's step was the oldest
	EXPECT_TRUE(fDoc.CanRedo());
}

}	// namespace

}  // namespace vanudoc_undo_test
