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

	int RunFile(const char* path, bool) override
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
		fLockedDuringCall = fLockedDuringCall && fLockDepth > 0;
		if (fOnCall)
			fOnCall(layer);
		return QE_OK;
	}
	void ClearGlobal(const char* name) override
	{
		fCleared.push_back(name);
		fGlobals.erase(name);
	}
	void Lock() override { fLockDepth++; }
	void Unlock() override { fLockDepth--; }

	std::vector<std::string> fFilesRun;
	std::vector<std::string> fCalls;	// the file of the function each call ran
	std::vector<VanuDoc*> fCallDocs;
	std::map<std::string, std::string> fGlobals;
	std::string fLayerScript;
	std::function<void(VanuLayer*)> fOnCall;
	std::vector<std::string> fCleared;	// the globals cleared, in order
	int fLockDepth = 0;
	bool fLockedDuringCall = true;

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

// The private globals are numbered for the whole run ("LS_1", "LS_2", ...),
// never from the layer's address, and each goes with its layer or its path.
TEST_F(LayerScripts, PrivateGlobalsAreNumberedAndClearedWithTheirLayer)
{
	MeshLayer* first = AddMeshLayer("a.lua");
	MeshLayer* second = AddMeshLayer("b.lua");
	first->SetCurFrame(1);
	second->SetCurFrame(1);
	std::string firstName = first->fScriptFunction.CStr();
	std::string secondName = second->fScriptFunction.CStr();
	ASSERT_EQ(0u, firstName.rfind("LS_", 0));
	ASSERT_EQ(0u, secondName.rfind("LS_", 0));
	unsigned firstNumber = unsigned(std::stoul(firstName.substr(3)));
	EXPECT_EQ("LS_" + std::to_string(firstNumber + 1), secondName);

	second->SetLayerScript("c.lua");	// the old copy goes with the old path
	EXPECT_EQ(std::vector<std::string>{secondName}, fRunner.fCleared);
	EXPECT_EQ(0u, fRunner.fGlobals.count(secondName));
	second->SetCurFrame(2);
	EXPECT_EQ("LS_" + std::to_string(firstNumber + 2), std::string(second->fScriptFunction.CStr()));

	fDoc.RemoveLayer(second);
	delete second;
	EXPECT_EQ(2u, fRunner.fCleared.size());
	EXPECT_EQ(1u, fRunner.fGlobals.size());
	EXPECT_EQ(1u, fRunner.fGlobals.count(firstName));
	EXPECT_EQ(0, fRunner.fLockDepth);
	EXPECT_TRUE(fRunner.fLockedDuringCall);
}

// A layer at the address of a deleted one still gets a name of its own.
TEST_F(LayerScripts, ANewLayerNeverTakesAnOldName)
{
	std::vector<std::string> names;
	for (int i = 0; i < 3; i++) {
		MeshLayer* layer = AddMeshLayer("a.lua");
		layer->SetCurFrame(1);
		names.push_back(layer->fScriptFunction.CStr());
		fDoc.RemoveLayer(layer);
		delete layer;
	}
	EXPECT_NE(names[0], names[1]);
	EXPECT_NE(names[1], names[2]);
	EXPECT_EQ(names, fRunner.fCleared);
	EXPECT_TRUE(fRunner.fGlobals.empty());
}

// A script that sets its own layer's frame does not run itself again; one
// that sets another layer's frame runs that layer's script.
TEST_F(LayerScripts, AScriptSettingItsOwnFrameRunsOnce)
{
	MeshLayer* self = AddMeshLayer("self.lua");
	MeshLayer* other = AddMeshLayer("other.lua");
	int depth = 0;
	fRunner.fOnCall = [&](VanuLayer* called) {
		if (called != self || ++depth > 3)
			return;
		self->SetCurFrame(5);
		other->SetCurFrame(5);
	};
	self->SetCurFrame(4);
	std::vector<std::string> expected = {"self.lua", "other.lua"};
	EXPECT_EQ(expected, fRunner.fCalls);
	self->SetCurFrame(6);	// the flag is down again once the call returned
	expected.insert(expected.end(), {"self.lua", "other.lua"});
	EXPECT_EQ(expected, fRunner.fCalls);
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
