// tests/scripting/script_faults_test.cpp: menu scripts that misuse the
// interface they are handed (a nil document, a loose layer made current or
// deleted under it, the interface kept for a later call) run through the
// script manager as the Scripts menu runs them: the program stays whole and
// the console says what was refused.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib_vanu/meshlayer.h"
#include "lib_vanu/particlelayer.h"
#include "lib_vanu/vanudoc.h"
#include "scripting/scriptinterface.h"
#include "scripting/vanuscript.h"
#include "tests/support/script_manager_fixture.h"

namespace vanu_script_faults_test {
namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

const std::string kFaults = std::string(VANU_TEST_DATA_DIR) + "/scripting/faults/";

struct FaultCase {
	const char* file;
	int runs;
	std::vector<const char*> lines;	// each must be part of a console line
};

void
PrintTo(const FaultCase& c, std::ostream* out)
{
	*out << c.file;
}

class ScriptFaults : public ScriptManagerFixture,
	public ::testing::WithParamInterface<FaultCase> {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		fLayer = new MeshLayer();
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
	}

	bool OnConsole(const std::string& text)
	{
		std::vector<std::string> lines = ConsoleTexts();
		return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
			return line.find(text) != std::string::npos;
		});
	}

	MeshLayer* fLayer = nullptr;	// owned by fDoc
};

TEST_P(ScriptFaults, RefusedWithAConsoleLine)
{
	const FaultCase& c = GetParam();
	MenuScript* script = fManager->LoadMenuScript((kFaults + c.file).c_str());
	ASSERT_NE(nullptr, script);
	fManager->fMenuScripts.Add(script);
	for (int i = 0; i < c.runs; i++) {
		ScriptInterface si(&fDoc, nullptr);
		script->Run(si);
	}
	for (const char* line : c.lines)
		EXPECT_TRUE(OnConsole(line)) << line;
	// The document is as it was: one layer, still current.
	EXPECT_EQ(1, fDoc.CountLayers());
	EXPECT_EQ(fLayer, fDoc.CurrentLayer());
}

INSTANTIATE_TEST_SUITE_P(MenuScripts, ScriptFaults, ::testing::Values(
	FaultCase{"nil_document.lua", 1, {
		"ScriptInterface:SetCurFrame - no document",
		"ScriptInterface:NewShapeLineWidth - no document",
		"ScriptInterface:CreateNewLayer - no document",
		"ScriptInterface:DuplicateLayer - no document",
		"ScriptInterface:ImportEPS - no document",
		"ScriptInterface:SetSelLayer - no document",
		"ScriptInterface:CreateShape - no document",
		"ScriptInterface:PixelToDoc - no document",
		"ScriptInterface:DocToPixel - no document",
		"ScriptInterface:PlaceLayerBehindAnother - no document",
		"ScriptInterface:PlaceLayerInGroup - no document",
		"nil document: done"}},
	FaultCase{"unplaced_current.lua", 1, {
		"ScriptInterface:SetSelLayer - the layer is not in the document",
		"unplaced current: done"}},
	FaultCase{"deleted_layer.lua", 1, {"layer after delete: nil", "mesh after delete: nil"}},
	FaultCase{"kept_interface.lua", 2, {
		"kept_interface.lua:6: invalid 'self' in accessing variable 'fFrame'"}}));

// Frames near and beyond the int range, and numbers that are no frame, given
// to SetCurFrame in a document that simulates: each is refused at once.
TEST_F(ScriptFaults, FarFramesAreRefusedAtOnce)
{
	ParticleLayer* particles = new ParticleLayer();
	fDoc.AddLayer(particles);
	fDoc.SetCurFrame(3);
	MenuScript* script = fManager->LoadMenuScript((kFaults + "far_frames.lua").c_str());
	ASSERT_NE(nullptr, script);
	fManager->fMenuScripts.Add(script);
	ScriptInterface si(&fDoc, nullptr);
	script->Run(si);
	EXPECT_TRUE(OnConsole("far frames: done at 3"));
	std::vector<std::string> lines = ConsoleTexts();
	EXPECT_EQ(4, std::count(lines.begin(), lines.end(),
		"ScriptInterface:SetCurFrame - frame beyond the limit"));
	EXPECT_EQ(3, fDoc.CurFrame());
	EXPECT_EQ(3, particles->CurFrame());
}

// Numbers beyond the int range, infinities and not a number, given to the
// bindings that take a frame or another integer: each script calls every one
// of its bindings with all seven, and each call is refused with its line
// ("<call> - frame beyond the limit" or "- number beyond the integer range")
// and changes nothing.
struct FarNumbersCase {
	const char* file;
	const char* done;
	std::vector<const char*> frameCalls;
	std::vector<const char*> integerCalls;
};

void
PrintTo(const FarNumbersCase& c, std::ostream* out)
{
	*out << c.file;
}

class FarNumbersRefused : public ScriptManagerFixture,
	public ::testing::WithParamInterface<FarNumbersCase> {};

TEST_P(FarNumbersRefused, EachCallWithItsLine)
{
	const FarNumbersCase& c = GetParam();
	MeshLayer* mesh = new MeshLayer();
	fDoc.AddLayer(mesh);
	fDoc.SetCurrentLayer(mesh);
	ParticleLayer* particles = new ParticleLayer();
	fDoc.AddLayer(particles);
	fDoc.SetCurFrame(3);
	int lifetime = particles->Lifetime();
	int start = fDoc.StartFrame();
	MenuScript* script = fManager->LoadMenuScript((kFaults + c.file).c_str());
	ASSERT_NE(nullptr, script);
	fManager->fMenuScripts.Add(script);
	ScriptInterface si(&fDoc, nullptr);
	script->Run(si);

	std::vector<std::string> lines = ConsoleTexts();
	EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), c.done));
	auto expectRefused = [&](const char* call, const char* why) {
		EXPECT_EQ(7, std::count(lines.begin(), lines.end(), std::string(call) + why)) << call;
	};
	for (const char* call : c.frameCalls)
		expectRefused(call, " - frame beyond the limit");
	for (const char* call : c.integerCalls)
		expectRefused(call, " - number beyond the integer range");
	EXPECT_EQ(3, fDoc.CurFrame());
	EXPECT_EQ(3, particles->CurFrame());
	EXPECT_EQ(start, fDoc.StartFrame());
	EXPECT_EQ(lifetime, particles->Lifetime());
	EXPECT_EQ(1, mesh->fAlpha.CountKeys());
	EXPECT_EQ(0, mesh->Mesh().GetNumPoints());
}

INSTANTIATE_TEST_SUITE_P(Bindings, FarNumbersRefused, ::testing::Values(
	FarNumbersCase{"far_channel_numbers.lua", "far channel numbers: done with 1 key", {
		"AnimChannel:AddKey", "AnimChannel:Reset", "AnimChannel:HasKey",
		"AnimChannel:GetClosestKeyID", "AnimChannel:DeleteKey", "AnimChannel:SetKeyWhen",
		"AnimChannel:SetKeyInterp", "AnimVal:SetValue", "AnimVal:GetValue",
		"AnimVec3:SetValue", "AnimBool:SetValue", "AnimColor:SetValue"},
		{"AnimChannel:GetKeyWhen"}},
	FarNumbersCase{"far_document_numbers.lua",
		"far document numbers: done at 3 with 0 points", {
		"ScriptInterface:SetCurFrame", "ScriptInterface.frame",
		"VanuLayer:GetLayerTransform", "VanuLayer:InsertAction", "VanuDoc:SetStartFrame",
		"ParticleLayer:SetLifetime", "M_Mesh:AddLonePoint", "ScriptInterface:AddPointKeyframe"},
		{"M_Mesh:Point"}},
	FarNumbersCase{"far_member_numbers.lua",
		"far member numbers: done with 3 0 1 2 -1 -1 0 -1 -1 -1 10 20 30 40 -1", {},
		{"M_Face3D.numP", "M_Face3D.p1", "M_Face3D.p2", "M_Face3D.p3", "M_Face3D.p4",
		"M_Face3D.matID", "M_Bone.fParent", "M_Bone.fAngleControlParent",
		"M_Bone.fPosControlParent", "M_Bone.fScaleControlParent", "rgb_color.r", "rgb_color.g",
		"rgb_color.b", "rgb_color.a", "M_Point.fParent"}}));

// The interface forgets the document and the layer it names when they are
// destroyed while it lives.
TEST_F(ScriptFaults, PointersClearWhenTheirObjectsGo)
{
	VanuDoc* doc = new VanuDoc();
	MeshLayer* layer = new MeshLayer();
	doc->AddLayer(layer);
	doc->SetCurrentLayer(layer);
	ScriptInterface si(doc, nullptr);
	ASSERT_EQ(layer, si.fLayer);
	delete doc;
	EXPECT_EQ(nullptr, si.fDoc);
	EXPECT_EQ(nullptr, si.fLayer);
	EXPECT_EQ(0.0f, si.PixelToDoc(1.0f));
}

}	// namespace
}	// namespace vanu_script_faults_test
