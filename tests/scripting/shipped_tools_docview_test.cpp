// The document view with the tool scripts that ship beside the program:
// Space with a tool that takes Space itself goes to the tool and does not
// start playback, and Paste hands the pasted points to the shipped
// translate tool.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_app_seams.h"
#include "app/toolbardivider.h"
#include "app/vanu_docview.h"
#include "app/vanu_view.h"
#include "core/qe_message.h"
#include "gui/qe_keys.h"
#include "gui/widgets/qe_checkbox.h"
#include "lib_vanu/bonelayer.h"
#include "lib_vanu/m_curve.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"
#include "tests/support/blob_layer.h"
#include "tests/support/docview_fixture.h"
#include "tests/support/mesh_lookups.h"
#include "tests/support/mesh_text.h"

namespace shipped_tools_docview_test {
namespace {

using docview_fixture::DocViewFixture;

// The fixture's document view over the real script and tool hosts, the
// application's manager loading the shipped scripts folder.
class ShippedToolsDocView : public DocViewFixture {
protected:
	void SetUp() override
	{
		fOriginalToolHost = ToolHost();
		fOriginalScriptHost = ScriptHost();
		InstallScriptingHosts();
		VanuToolHost* scripting = ToolHost();
		DocViewFixture::SetUp();
		if (IsSkipped())
			return;
		SetToolHost(scripting);
		ScriptManager* manager = GetScriptManager();
		ASSERT_NE(nullptr, manager);
		manager->SetScriptsFolder(VANU_SCRIPTS_DIR);
		manager->ReloadScripts();
		ASSERT_GT(manager->CountToolScripts(), 0);
		fDoc.SetEndFrame(24);
		ShowDocument();
	}

	void TearDown() override
	{
		if (fApp != nullptr)
			fApp->AboutToQuit();	// the manager goes through the script host
		DocViewFixture::TearDown();
		RemoveScriptingHosts();
		SetToolHost(fOriginalToolHost);
		SetScriptHost(fOriginalScriptHost);
	}

	std::string CurrentToolName()
	{
		ToolScript* tool = fDocView->CurrentTool();
		return tool != nullptr ? tool->fScriptName.CStr() : "-";
	}

	VanuToolHost* fOriginalToolHost = nullptr;
	VanuScriptHost* fOriginalScriptHost = nullptr;
};

struct SpaceCase {
	const char* tool;
	bool inBoneLayer;	// the current vector layer sits in a bone layer
	bool plays;
};

class ShippedToolsSpace : public ShippedToolsDocView,
	public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(ShippedToolsSpace, OnlyToolsWithoutTheirOwnSpaceStartPlayback)
{
	if (GetParam().inBoneLayer) {
		BoneLayer* bones = new BoneLayer();
		MeshLayer* inside = new MeshLayer();
		bones->AddLayer(inside);
		fDoc.AddLayer(bones);
		fDoc.SetCurrentLayer(inside);
	}
	fDoc.SetCurFrame(5);	// at frame 0 Space never plays
	fDocView->SelectToolByName(GetParam().tool);
	ASSERT_EQ(GetParam().tool, CurrentToolName());
	PushText(" ");
	EXPECT_EQ(GetParam().plays, fDocView->IsPlaying());
	if (fDocView->IsPlaying())
		fDocView->Dispatch(1102);
}

INSTANTIATE_TEST_SUITE_P(Tools, ShippedToolsSpace, ::testing::Values(
	SpaceCase{"QE_AddPoint", false, false},
	SpaceCase{"QE_TranslatePoints", false, false},
	SpaceCase{"QE_CreateShape", false, false},
	SpaceCase{"QE_BindPoints", true, false},
	SpaceCase{"QE_SelectPoints", false, true}),
	[](const auto& info) { return std::string(info.param.tool); });

TEST_F(ShippedToolsDocView, PasteMakesTheTranslateToolCurrent)
{
	ASSERT_TRUE(ReadMeshText(fLayer->Mesh(), MeshText({{0, 0}, {0.5f, 0}}, {{{0, 1}}})));
	fLayer->Mesh().PointAt(0)->fSelected = true;
	fLayer->Mesh().PointAt(1)->fSelected = true;
	fDocView->SelectToolByName("QE_SelectPoints");
	ASSERT_EQ("QE_SelectPoints", CurrentToolName());
	fDocView->HandleMessage(QE_Message(3133));
	fDocView->HandleMessage(QE_Message(3134));
	EXPECT_EQ(4, fLayer->Mesh().GetNumPoints());
	EXPECT_EQ("QE_TranslatePoints", CurrentToolName());
}

// Edit > Clear, Edit > Cut and the Delete and Backspace keys delete the
// selected points of an open four-point curve through the current tool; one
// Edit > Undo brings them back.
struct DeleteCase {
	const char* name;
	int command;		// a menu command, or 0 for the key
	SDL_Keycode key;
};

class ShippedToolsDelete : public ShippedToolsDocView,
	public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(ShippedToolsDelete, DeletesTheSelectedPointsAsOneUndoStep)
{
	M_Mesh& mesh = fLayer->Mesh();
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.6f, 0}},
		{{{0, 1, 2, 3}}})));
	mesh.PointAt(2)->fSelected = true;
	mesh.PointAt(3)->fSelected = true;
	std::string before = WrittenMesh(mesh);
	fDocView->SelectToolByName("QE_SelectPoints");
	ASSERT_EQ("QE_SelectPoints", CurrentToolName());
	if (GetParam().command != 0) {
		fDocView->HandleMessage(QE_Message(GetParam().command));
	} else {
		PushKey(GetParam().key);
	}
	EXPECT_EQ(2, mesh.GetNumPoints());
	EXPECT_TRUE(fDoc.IsDirty());
	fDocView->HandleMessage(QE_Message(3130));
	EXPECT_EQ(before, WrittenMesh(mesh));
	EXPECT_FALSE(fDoc.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Ways, ShippedToolsDelete, ::testing::Values(
	DeleteCase{"Clear", 3135, 0}, DeleteCase{"Cut", 3132, 0},
	DeleteCase{"Delete", 0, SDLK_DELETE}, DeleteCase{"Backspace", 0, SDLK_BACKSPACE}),
	[](const auto& info) { return std::string(info.param.name); });

// What Cut took, Paste puts back: the points are there once, not twice.
TEST_F(ShippedToolsDocView, CutThenPasteKeepsThePointsOnce)
{
	M_Mesh& mesh = fLayer->Mesh();
	ASSERT_TRUE(ReadMeshText(mesh, MeshText({{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.6f, 0}},
		{{{0, 1, 2, 3}}})));
	mesh.PointAt(2)->fSelected = true;
	mesh.PointAt(3)->fSelected = true;
	fDocView->SelectToolByName("QE_SelectPoints");
	fDocView->HandleMessage(QE_Message(3132));
	ASSERT_EQ(2, mesh.GetNumPoints());
	fDocView->HandleMessage(QE_Message(3134));
	EXPECT_EQ(4, mesh.GetNumPoints());
}

// What the editor's steps look up in a drawing of blobs, per point: each step
// as a user takes it, through the document view and the shipped tools, on a
// vector layer inside a bone layer, at 1,000 and at 10,000 points.
class ShippedToolsLookups : public ShippedToolsDocView {
protected:
	struct Step {
		const char* name;
		const char* tool;
		std::function<bool(M_Mesh& mesh, int point)> selected;
		std::function<void()> prepare;	// before the counting starts; may be empty
		std::function<void()> run;
		std::function<bool(M_Mesh& mesh, int points)> done;	// the step did its work
	};

	void SetUp() override
	{
		ShippedToolsDocView::SetUp();
		if (IsSkipped())
			return;
		BoneLayer* bones = new BoneLayer();
		fInside = new MeshLayer();
		bones->AddLayer(fInside);
		fDoc.AddLayer(bones);
		fDoc.SetCurrentLayer(fInside);
	}

	MeshLookups Measure(const Step& step, int points)
	{
		M_Mesh& mesh = fInside->Mesh();
		mesh.Empty();
		EXPECT_TRUE(ReadMeshText(mesh, BlobMeshText(points)));
		for (int p = 0; p < points; p++) {
			M_Point* point = mesh.PointAt(p);
			point->fSelected = step.selected(mesh, p);
			point->fParent = -1;
		}
		fDocView->SelectToolByName(step.tool);
		EXPECT_EQ(step.tool, CurrentToolName());
		fDoc.PrepUndo(nullptr);
		if (step.prepare)
			step.prepare();
		MeshLookupCount count(mesh);
		step.run();
		EXPECT_TRUE(step.done(mesh, points)) << step.name << " at " << points << " points";
		return count.PerPoint(points);
	}

	// A click of the current tool at the middle of the first blob's first segment.
	void ClickFirstSegment()
	{
		VanuView* view = fDocView->CurrentView();
		ASSERT_NE(nullptr, view);
		QE_Vector2 target = fInside->Mesh().CurveAt(0)->PointOnSegment(0, 0.5f);
		QE_Vector2 o = view->Point2Vec(QE_Point(0, 0), nullptr);
		QE_Vector2 ex = view->Point2Vec(QE_Point(100, 0), nullptr) - o;
		QE_Vector2 ey = view->Point2Vec(QE_Point(0, 100), nullptr) - o;
		float det = ex.x * ey.y - ex.y * ey.x;
		QE_Vector2 d = target - o;
		int x = int(std::lround((d.x * ey.y - d.y * ey.x) / det * 100.0f));
		int y = int(std::lround((ex.x * d.y - ex.y * d.x) / det * 100.0f));
		QE_Message message;
		view->MouseDown(x, y, MOUSE_LEFT, 0, message);
		view->MouseUp(x, y, MOUSE_LEFT, 0, message);
	}

	MeshLayer* fInside = nullptr;	// owned by the bone layer
};

TEST_F(ShippedToolsLookups, EachStepLooksUpLinearlyInThePoints)
{
	auto halfTheBlobs = [](M_Mesh&, int p) { return p / kBlobCorners % 2 == 0; };
	auto onePerBlob = [](M_Mesh&, int p) { return p % kBlobCorners == 0; };
	// Two blobs: one alone would make the shape it has already.
	auto twoBlobs = [](M_Mesh&, int p) { return p < 2 * kBlobCorners; };
	auto every = [](M_Mesh&, int) { return true; };
	auto selected = [](M_Mesh& mesh) {
		int count = 0;
		for (int p = 0; p < mesh.GetNumPoints(); p++)
			count += mesh.PointAt(p)->fSelected ? 1 : 0;
		return count;
	};
	auto halfLeft = [](M_Mesh& mesh, int points) { return mesh.GetNumPoints() == points / 2; };
	const Step steps[] = {
		{"Delete", "QE_SelectPoints", halfTheBlobs, nullptr, [&] { PushKey(SDLK_DELETE); },
			halfLeft},
		{"Backspace every other point", "QE_TranslatePoints",
			[](M_Mesh&, int p) { return p % 2 == 0; }, nullptr, [&] { PushKey(SDLK_BACKSPACE); },
			halfLeft},
		{"Clear", "QE_SelectPoints", halfTheBlobs, nullptr,
			[&] { fDocView->HandleMessage(QE_Message(3135)); }, halfLeft},
		{"Cut", "QE_SelectPoints", halfTheBlobs, nullptr,
			[&] { fDocView->HandleMessage(QE_Message(3132)); }, halfLeft},
		{"Paste", "QE_SelectPoints", halfTheBlobs, [&] { fDocView->HandleMessage(QE_Message(3133)); },
			[&] { fDocView->HandleMessage(QE_Message(3134)); },
			[](M_Mesh& mesh, int points) { return mesh.GetNumPoints() == points + points / 2; }},
		{"Select Connected", "QE_SelectPoints", onePerBlob, nullptr,
			[&] { fDocView->HandleMessage(QE_Message(3139)); },
			[&](M_Mesh& mesh, int points) { return selected(mesh) == points; }},
		{"Select Inverse", "QE_SelectPoints", onePerBlob, nullptr,
			[&] { fDocView->HandleMessage(QE_Message(3138)); },
			[&](M_Mesh& mesh, int points) { return selected(mesh) == points / 4 * 3; }},
		{"Hide Edge", "QE_HideEdge", every, nullptr, [&] { ClickFirstSegment(); },
			[](M_Mesh& mesh, int) { return !mesh.CurveAt(0)->IsSegmentOn(0); }},
		{"Create Shape", "QE_CreateShape", twoBlobs, nullptr, [&] { PushText(" "); },
			[](M_Mesh& mesh, int points) { return mesh.GetNumShapes() == points / 4 + 1; }},
		{"Bind Points", "QE_BindPoints", every, nullptr, [&] { PushText(" "); },
			[](M_Mesh& mesh, int) { return mesh.PointAt(0)->fParent == -2; }},
	};
	for (const Step& step : steps) {
		MeshLookups few = Measure(step, kFewBlobPoints);
		MeshLookups many = Measure(step, kManyBlobPoints);
		printf("%-28s points %8.2f %8.2f  curves %8.2f %8.2f  shapes %8.2f %8.2f\n", step.name,
			few.points, many.points, few.curves, many.curves, few.shapes, many.shapes);
		ExpectLookupsLinear(step.name, few, kFewBlobPoints, many, kManyBlobPoints);
	}
}

// The first check box anywhere below the view; null without one.
QE_CheckBox*
FindCheckBox(QE_View* view)
{
	if (view == nullptr)
		return nullptr;
	if (QE_CheckBox* box = dynamic_cast<QE_CheckBox*>(view))
		return box;
	for (int i = 0; i < view->CountChildren(); i++) {
		if (QE_CheckBox* box = FindCheckBox(view->ChildAt(i)))
			return box;
	}
	return nullptr;
}

// The tools with an Auto-weld setting show it in the options bar when they
// become current, and a click on it reaches the tool's setting.
TEST_F(ShippedToolsDocView, AutoWeldBoxInTheOptionsBarSetsTheTool)
{
	ScriptManager* manager = GetScriptManager();
	for (const char* name : {"QE_AddPoint", "QE_TranslatePoints"}) {
		SCOPED_TRACE(name);
		fDocView->SelectToolByName(name);
		ASSERT_EQ(name, CurrentToolName());
		QE_CheckBox* box = FindCheckBox(fDocView->ToolOptionsBar());
		ASSERT_NE(nullptr, box);
		EXPECT_STREQ("Auto-weld", box->Label());
		EXPECT_TRUE(box->Value());	// UpdateWidgets showed the setting
		box->SetValue(false);
		fDocView->HandleMessage(QE_Message(-10000 + 1));
		std::string chunk = std::string("weld_text = tostring(") + name + ".autoWeld)";
		manager->RunString(chunk.c_str(), "weld");
		QE_String text;
		manager->GetGlobalString("weld_text", text);
		EXPECT_STREQ("false", text.CStr());
	}
}

}	// namespace
}	// namespace shipped_tools_docview_test
