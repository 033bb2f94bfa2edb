// tests/lib_vanu/vanulayer_actions_test.cpp: layer actions across channels and
// sub-layers, and the layer script run through a fake runner at its point of
// the vector layer's frame update.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_status.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "tests/support/mesh_text.h"

namespace vanulayer_actions_test {

namespace {

// A layer with sub-layers of its own, standing in for the group kinds.
class ActionsTestGroup : public VanuLayer {
public:
	int CountSubLayers() const override { return int(fSubs.size()); }
	VanuLayer* SubLayerAt(int index) const override { return fSubs[size_t(index)].get(); }

	std::vector<std::unique_ptr<VanuLayer>> fSubs;
};

bool
ChannelHasAction(const AnimChannel& channel, const char* name)
{
	for (int i = 0; channel.ActionName(i) != nullptr; i++) {
		if (std::string(channel.ActionName(i)) == name)
			return true;
	}
	return false;
}

class LayerActions : public ::testing::Test {
protected:
	void SetUp() override
	{
		fGroup.fSubs.emplace_back(new VanuLayer);
		fGroup.fSubs.emplace_back(new VanuLayer);
	}
	VanuLayer& Sub(int i) { return *fGroup.fSubs[size_t(i)]; }

	ActionsTestGroup fGroup;
};

TEST_F(LayerActions, UnknownActionWithoutCreateChangesNothing)
{
	fGroup.ActivatePose("walk", false);
	EXPECT_STREQ("", fGroup.CurrentPose());
	EXPECT_EQ(0, fGroup.fActions.Count());
	EXPECT_STREQ("", Sub(0).CurrentPose());
	EXPECT_FALSE(ChannelHasAction(fGroup.fTranslation, "walk"));
}

TEST_F(LayerActions, CreateReachesEveryChannelAndSubLayer)
{
	fGroup.ActivatePose("walk", true);
	EXPECT_STREQ("walk", fGroup.CurrentPose());
	EXPECT_EQ(1, fGroup.fActions.Count());
	EXPECT_TRUE(ChannelHasAction(fGroup.fTranslation, "walk"));
	EXPECT_TRUE(ChannelHasAction(fGroup.fMotionBlurRadius, "walk"));
	for (int i = 0; i < 2; i++) {
		EXPECT_STREQ("walk", Sub(i).CurrentPose());
		EXPECT_TRUE(ChannelHasAction(Sub(i).fShadowColor, "walk"));
	}
}

TEST_F(LayerActions, ThePlayingActionStillVisitsTheSubLayers)
{
	fGroup.ActivatePose("walk", true);
	Sub(1).ActivatePose(nullptr, true);
	fGroup.ActivatePose("walk", true);
	EXPECT_STREQ("walk", Sub(1).CurrentPose());
}

TEST_F(LayerActions, InsertingThePlayingActionDoesNothing)
{
	fGroup.ActivatePose("walk", true);
	fGroup.fTranslation.SetValue(6, QE_Vector3(1.0f, 0.0f, 0.0f));	// into walk
	fGroup.ActivatePose(nullptr, true);
	int keys = fGroup.fTranslation.CountKeys();

	fGroup.ActivatePose("walk", true);
	fGroup.InsertPose("walk", 20, false);
	fGroup.ActivatePose(nullptr, true);
	EXPECT_EQ(keys, fGroup.fTranslation.CountKeys());

	fGroup.InsertPose("walk", 20, false);	// from the main timeline: key 6 lands on 25
	EXPECT_GT(fGroup.fTranslation.CountKeys(), keys);
	EXPECT_TRUE(fGroup.fTranslation.HasKey(25));
}

TEST_F(LayerActions, RenamingThePlayingActionKeepsItPlaying)
{
	fGroup.ActivatePose("walk", true);
	fGroup.RenameAction("walk", "stroll");
	EXPECT_STREQ("stroll", fGroup.CurrentPose());
	EXPECT_TRUE(ChannelHasAction(fGroup.fRotationZ, "stroll"));
	EXPECT_FALSE(ChannelHasAction(fGroup.fRotationZ, "walk"));
	EXPECT_STREQ("stroll", Sub(0).CurrentPose());

	fGroup.RenameAction("run", "sprint");	// unknown: not even the sub-layers
	EXPECT_EQ(1, fGroup.fActions.Count());
}

TEST_F(LayerActions, DeletingThePlayingActionReturnsToTheMainTimeline)
{
	fGroup.ActivatePose("walk", true);
	const char* name = static_cast<QE_String*>(fGroup.fActions.GetItem(0))->CStr();
	fGroup.DeleteAction(name);	// the name may be the entry itself
	EXPECT_STREQ("", fGroup.CurrentPose());
	EXPECT_EQ(0, fGroup.fActions.Count());
	EXPECT_FALSE(ChannelHasAction(fGroup.fAlpha, "walk"));
	EXPECT_STREQ("", Sub(0).CurrentPose());
	EXPECT_EQ(0, Sub(1).fActions.Count());
}

// Records the runner calls; the private global of each layer holds the file
// that defined LayerScript when it was copied.
class FakeScriptRunner : public LayerScriptRunner {
public:
	FakeScriptRunner() : fPrevious(SetLayerScriptRunner(this)) {}
	~FakeScriptRunner() override { SetLayerScriptRunner(fPrevious); }

	int RunFile(const char* path) override
	{
		fFilesRun.push_back(path);
		if (std::string(path).find("broken") != std::string::npos)
			return QE_READ_FAILED;
		fLayerScript = path;
		return QE_OK;
	}
	int CopyGlobal(const char* name, const char* newName) override
	{
		if (std::string(name) != "LayerScript" || fLayerScript.empty())
			return 1;
		fGlobals[newName] = fLayerScript;
		return QE_OK;
	}
	int CallLayerFunction(const char* function, VanuDoc* doc, VanuLayer* layer) override
	{
		auto found = fGlobals.find(function);
		if (found == fGlobals.end())
			return QE_BAD_ARGUMENT;
		fCalls.push_back(found->second);
		fCallDocs.push_back(doc);
		if (fOnCall)
			fOnCall(layer);
		return QE_OK;
	}

	std::vector<std::string> fFilesRun;
	std::vector<std::string> fCalls;	// the file of the function each call ran
	std::vector<VanuDoc*> fCallDocs;
	std::map<std::string, std::string> fGlobals;
	std::string fLayerScript;
	std::function<void(VanuLayer*)> fOnCall;

private:
	LayerScriptRunner* fPrevious = nullptr;	// not owned
};

class LayerScripts : public ::testing::Test {
protected:
	MeshLayer* AddMeshLayer(const char* script)
	{
		MeshLayer* layer = new MeshLayer;
		EXPECT_TRUE(fDoc.AddLayer(layer));
		layer->SetLayerScript(script);
		return layer;
	}

	FakeScriptRunner fRunner;
	VanuDoc fDoc;
};

TEST_F(LayerScripts, RunAfterThePointsAndStylesAreSet)
{
	MeshLayer* layer = AddMeshLayer("wiggle.lua");
	ASSERT_TRUE(ReadMeshText(layer->fMesh, MeshText({{0, 0}, {1, 0}, {1, 1}},
		{{{0, 1, 2}, true}}, {{{{0, 0}, {0, 1}, {0, 2}}}})));
	M_Point* point = layer->fMesh.PointAt(1);
	point->SetPos(QE_Vector2(4.0f, 2.0f), 8);
	QE_Vector2 seen;
	int seenFrame = -1;
	fRunner.fOnCall = [&](VanuLayer* called) {
		ASSERT_EQ(layer, called);
		seen = point->fPos;
		seenFrame = layer->fMesh.ShapeAt(0)->fMyStyle.fFillCol.GetWhen();
	};
	layer->SetCurFrame(8);
	ASSERT_EQ(1u, fRunner.fCalls.size());
	EXPECT_EQ(&fDoc, fRunner.fCallDocs[0]);
	EXPECT_FLOAT_EQ(4.0f, seen.x);
	EXPECT_FLOAT_EQ(2.0f, seen.y);
	EXPECT_EQ(8, seenFrame);
}

TEST_F(LayerScripts, EachLayerCallsItsOwnFunction)
{
	MeshLayer* first = AddMeshLayer("a.lua");
	MeshLayer* second = AddMeshLayer("b.lua");
	first->SetCurFrame(1);
	second->SetCurFrame(1);
	first->SetCurFrame(2);
	std::vector<std::string> expected = {"a.lua", "b.lua", "a.lua"};
	EXPECT_EQ(expected, fRunner.fCalls);
	std::vector<std::string> files = {"a.lua", "b.lua"};
	EXPECT_EQ(files, fRunner.fFilesRun);	// each file runs once
	EXPECT_EQ(2u, fRunner.fGlobals.size());
}

TEST_F(LayerScripts, ABrokenFileRunsOnceAndCallsNothing)
{
	MeshLayer* layer = AddMeshLayer("broken.lua");
	layer->SetCurFrame(1);
	layer->SetCurFrame(2);
	EXPECT_EQ(1u, fRunner.fFilesRun.size());
	EXPECT_TRUE(fRunner.fCalls.empty());

	layer->SetLayerScript("fixed.lua");	// a new path runs afresh
	layer->SetCurFrame(3);
	EXPECT_EQ(2u, fRunner.fFilesRun.size());
	EXPECT_EQ(1u, fRunner.fCalls.size());
}

TEST_F(LayerScripts, NothingWithoutAPathOrADocument)
{
	AddMeshLayer("")->SetCurFrame(4);
	MeshLayer loose;
	loose.SetLayerScript("loose.lua");
	loose.SetCurFrame(4);	// the file runs, but there is no document to call with
	EXPECT_EQ(std::vector<std::string>{"loose.lua"}, fRunner.fFilesRun);
	EXPECT_TRUE(fRunner.fCalls.empty());
}

TEST(LayerScriptsWithoutRunner, DoNothing)
{
	MeshLayer layer;
	layer.SetLayerScript("alone.lua");
	layer.RunLayerScript();
	EXPECT_FALSE(layer.fScriptLoaded);	// run afresh once a runner exists
}

}	// namespace

}  // namespace vanulayer_actions_test
