// tests/scripting/vanu_layer_handles_test.cpp: script handles of layers that
// the program deletes (a script's delete, an undo that rebuilds a group, the
// Layers window's delete), and the layer and document bindings whose effect
// only the program's side shows.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tolua++.h>

#include "lib_vanu/grouplayer.h"
#include "lib_vanu/layerplacement.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/switchlayer.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "scripting/scriptinterface.h"
#include "tests/scripting/lua_fixture.h"

namespace vanu_layer_handles_test {
namespace {

// A document holding a group "Group" with one sub-layer "Inner"; the Lua
// globals doc, group and si are its handles.
class LayerHandles : public LuaFixture {
protected:
	void SetUp() override
	{
		LuaFixture::SetUp();
		fGroup = new GroupLayer;
		fGroup->SetName("Group");
		fDoc.AddLayer(fGroup);
		MeshLayer* inner = new MeshLayer;
		inner->SetName("Inner");
		fGroup->AddLayer(inner);
		fDoc.SetCurrentLayer(fGroup);
		fInterface = std::make_unique<ScriptInterface>(&fDoc, nullptr);
		SetGlobal("doc", &fDoc, "VanuDoc");
		SetGlobal("group", fGroup, "GroupLayer");
		SetGlobal("si", fInterface.get(), "ScriptInterface");
	}

	void TearDown() override
	{
		LuaFixture::TearDown();
		fInterface.reset();
	}

	void SetGlobal(const char* name, void* object, const char* type)
	{
		tolua_pushusertype(fHost->State(), object, type);
		lua_setglobal(fHost->State(), name);
	}

	// The message of the error the Lua text raises, its position left out;
	// "no error" when it raises none.
	std::string ErrorOf(const std::string& text)
	{
		std::string chunk = "local ok, e = pcall(function() " + text + " end)"
			" caught = ok and 'no error' or string.gsub(e, '^[^:]*:%d+: ', '')";
		EXPECT_EQ(0, Run(chunk.c_str()));
		lua_getglobal(fHost->State(), "caught");
		std::string message = lua_isstring(fHost->State(), -1) ? lua_tostring(fHost->State(), -1) : "";
		lua_pop(fHost->State(), 1);
		return message;
	}

	VanuDoc fDoc;
	GroupLayer* fGroup = nullptr;	// owned by fDoc
	std::unique_ptr<ScriptInterface> fInterface;
};

// Each way the layer "Inner" or a layer a script made goes away; afterwards
// the handles layer (of the layer) and alpha (of its fAlpha channel) are stale.
struct Removal {
	const char* name;
	void (*remove)(LayerHandles& fixture, VanuDoc& doc, GroupLayer* group);
	const char* setup;	// Lua run first: sets layer and alpha
};

const Removal kRemovals[] = {
	{"ScriptDelete",
		[](LayerHandles&, VanuDoc&, GroupLayer*) {},
		"layer = VANU.VanuLayer:new() alpha = layer.fAlpha layer:delete()"},
	{"UndoOfCreation",
		[](LayerHandles&, VanuDoc& doc, GroupLayer*) { doc.Undo(); },
		"layer = group:LayerByName('Made') alpha = layer.fAlpha"},
	{"PanelDelete",
		[](LayerHandles&, VanuDoc& doc, GroupLayer* group) {
			VanuLayer* inner = group->LayerByName("Inner");
			doc.PrepUndo(nullptr);
			group->RemoveLayer(inner);
			delete inner;
		},
		"layer = group:LayerByName('Inner') alpha = layer.fAlpha"},
};

class StaleHandles : public LayerHandles, public ::testing::WithParamInterface<Removal> {};

TEST_P(StaleHandles, RaiseInvalidSelf)
{
	// The undo case: the group's state is recorded, then a sub-layer is
	// created in it; undoing rebuilds the group without it.
	fDoc.PrepUndo(fGroup);
	MeshLayer* made = new MeshLayer;
	made->SetName("Made");
	fGroup->AddLayer(made);

	ASSERT_EQ(0, Run(GetParam().setup));
	GetParam().remove(*this, fDoc, fGroup);
	if (std::string(GetParam().name) == "UndoOfCreation") {
		ASSERT_EQ(nullptr, fGroup->LayerByName("Made"));
	}

	EXPECT_EQ("invalid 'self' in function 'Name'", ErrorOf("layer:Name()"));
	EXPECT_EQ("invalid 'self' in function 'SetName'", ErrorOf("layer:SetName('x')"));
	EXPECT_EQ("invalid 'self' in accessing variable 'fScale'", ErrorOf("return layer.fScale"));
	EXPECT_EQ("invalid 'self' in accessing variable 'fAlpha'",
		ErrorOf("layer.fAlpha = group.fAlpha"));
	EXPECT_EQ("invalid 'self' in function 'GetValue'", ErrorOf("alpha:GetValue(0)"));
	EXPECT_EQ("invalid 'self' in function 'delete'", ErrorOf("layer:delete()"));
	EXPECT_EQ("no error", ErrorOf("collectgarbage('collect')"));
	EXPECT_EQ("Group", std::string(fGroup->Name()));
}

INSTANTIATE_TEST_SUITE_P(Removals, StaleHandles, ::testing::ValuesIn(kRemovals),
	[](const ::testing::TestParamInfo<Removal>& info) { return std::string(info.param.name); });

// Moving a layer through the script record: out of a bone layer the points
// bound to its bones become unbound and the layer takes its type's default.
TEST_F(LayerHandles, PlacingOutOfABoneLayerUnbindsTheOldSkeleton)
{
	GroupLayer* bones = static_cast<GroupLayer*>(VanuLayer::CreateLayer(LT_BONE));
	fDoc.AddLayer(bones);
	bones->Skeleton()->AddBone(0);
	bones->Skeleton()->AddBone(0);
	MeshLayer* arm = new MeshLayer;
	bones->AddLayer(arm);
	arm->SetLayerParentBone(1);
	QE_Vector2 position(0.0f, 0.0f);
	arm->fMesh.AddPoint(position, -1, 0);
	const int kBones[] = {1, -2, 0};	// point i is bound to kBones[i % 3]
	int count = arm->fMesh.GetNumPoints();
	ASSERT_LE(2, count);
	for (int i = 0; i < count; i++)
		arm->fMesh.PointAt(i)->fParent = kBones[i % 3];
	SetGlobal("arm", arm, "VanuLayer");

	ASSERT_EQ(0, Run("si:PlaceLayerInGroup(arm, group)"));
	ASSERT_EQ(fGroup, arm->Parent());
	EXPECT_EQ(-1, arm->LayerParentBone());
	for (int i = 0; i < count; i++) {
		// Bound to the whole skeleton is no bone of it.
		EXPECT_EQ(kBones[i % 3] == -2 ? -2 : -1, arm->fMesh.PointAt(i)->fParent) << "point " << i;
	}

	// Behind a sibling under the same parent nothing is reset.
	arm->SetLayerParentBone(4);
	SetGlobal("inner", fGroup->LayerByName("Inner"), "VanuLayer");
	ASSERT_EQ(0, Run("si:PlaceLayerBehindAnother(arm, inner)"));
	EXPECT_EQ(4, arm->LayerParentBone());

	// Behind a top-level layer: a new parent again.
	SetGlobal("top", bones, "VanuLayer");
	ASSERT_EQ(0, Run("si:PlaceLayerBehindAnother(arm, top)"));
	EXPECT_EQ(nullptr, arm->Parent());
	EXPECT_EQ(-1, arm->LayerParentBone());
}

// A layer that Lua's collector owns but that the program has placed in a
// group since is left to the group, with a red line on the console.
TEST_F(LayerHandles, CollectorLeavesALayerThatAGroupOwns)
{
	ASSERT_EQ(0, Run("owned = VANU.VanuLayer:new_local() owned:SetName('Owned')"));
	lua_getglobal(fHost->State(), "owned");
	VanuLayer* layer = static_cast<VanuLayer*>(tolua_tousertype(fHost->State(), -1, nullptr));
	lua_pop(fHost->State(), 1);
	ASSERT_NE(nullptr, layer);
	fGroup->AddLayer(layer);
	ASSERT_EQ(0, Run("owned = nil collectgarbage('collect')"));
	EXPECT_EQ(layer, fGroup->LayerByName("Owned"));
	std::vector<ShownLine> lines = ConsoleLines();
	ASSERT_FALSE(lines.empty());
	const ShownLine& line = lines.back();
	EXPECT_EQ("VanuLayer:collect - the layer belongs to a document or group", line.text);
	EXPECT_TRUE(SameColor(line.color, 255, 0, 0, 255));
}

TEST_F(LayerHandles, SwitchSetValueAtTheCurrentFrameShowsTheLayerAtOnce)
{
	SwitchLayer* switcher = static_cast<SwitchLayer*>(VanuLayer::CreateLayer(LT_SWITCH));
	fDoc.AddLayer(switcher);
	for (const char* name : {"One", "Two"}) {
		MeshLayer* sub = new MeshLayer;
		sub->SetName(name);
		switcher->AddLayer(sub);
	}
	switcher->SetValue(0, "One");
	fDoc.SetCurFrame(3);
	ASSERT_STREQ("One", switcher->ShownLayer(nullptr)->Name());
	SetGlobal("switch", switcher, "SwitchLayer");
	ASSERT_EQ(0, Run("switch:SetValue(3, 'Two')"));
	EXPECT_STREQ("Two", switcher->ShownLayer(nullptr)->Name());
}

// Scripts get the stored soundtrack path, never the ".mp3" beside it that
// an export would take instead.
TEST_F(LayerHandles, SoundtrackIsTheStoredPath)
{
	std::string folder = ::testing::TempDir();
	std::string wav = folder + "/bindings_track.wav";
	std::string mp3 = folder + "/bindings_track.mp3";
	FILE* file = fopen(mp3.c_str(), "w");
	ASSERT_NE(nullptr, file);
	fputs("ID3", file);
	fclose(file);
	fDoc.SetSoundtrack(wav.c_str());
	ASSERT_STREQ(mp3.c_str(), fDoc.Soundtrack(true).CStr());
	ASSERT_EQ(0, Run("track = doc:Soundtrack()"));
	lua_getglobal(fHost->State(), "track");
	EXPECT_EQ(wav, std::string(lua_tostring(fHost->State(), -1)));
	lua_pop(fHost->State(), 1);
	std::remove(mp3.c_str());
}

}	// namespace
}  // namespace vanu_layer_handles_test
