// The script host's part in the document view's menus: the menu scripts of
// the application's manager with their labels, folders, enabling and runs,
// and Snap To Grid through the script interface's grid.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/vanu_app_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "scripting/scriptmanager.h"
#include "tests/support/mesh_text.h"
#include "tests/support/script_manager_fixture.h"
#include "tests/support/temp_home.h"

namespace vanu_scriptinghosts_menu_test {
namespace {

using vanu_script_manager_fixture::ScriptManagerFixture;

class ScriptHostMenus : public ScriptManagerFixture {
protected:
	void SetUp() override
	{
		ScriptManagerFixture::SetUp();
		fPreviousScriptHost = ScriptHost();
		fPreviousToolHost = ToolHost();
		InstallScriptingHosts();
		fApp = std::make_unique<VanuApp>();
		fAppManager = GetScriptManager();
		ASSERT_NE(nullptr, fAppManager);
		fAppManager->SetScriptsFolder(VANU_TEST_DATA_DIR "/scripts");
		fAppManager->ReloadScripts();
		fAppManager->RunString("trace = {}", "trace");
	}

	void TearDown() override
	{
		if (fApp != nullptr)
			fApp->AboutToQuit();	// deletes the manager through the host
		fApp.reset();
		RemoveScriptingHosts();
		EXPECT_EQ(fPreviousScriptHost, ScriptHost());
		EXPECT_EQ(fPreviousToolHost, ToolHost());
		ResetPreferences();
		ScriptManagerFixture::TearDown();
	}

	std::string AppTrace()
	{
		fAppManager->RunString("trace_text = table.concat(trace or {}, ' | ')", "trace");
		QE_String text;
		fAppManager->GetGlobalString("trace_text", text);
		return text.CStr();
	}

	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	ScriptManager* fAppManager = nullptr;	// the application's
	VanuScriptHost* fPreviousScriptHost = nullptr;
	VanuToolHost* fPreviousToolHost = nullptr;
};

TEST_F(ScriptHostMenus, MenuScriptsReachTheMenusInLoadOrder)
{
	VanuScriptHost* host = ScriptHost();
	ASSERT_EQ(3, host->CountMenuScripts());
	EXPECT_STREQ("Blur", host->MenuScriptLabel(0).CStr());
	EXPECT_STREQ("Effects", host->MenuScriptSubmenu(0).CStr());
	EXPECT_STREQ("First Item", host->MenuScriptLabel(1).CStr());
	EXPECT_STREQ("", host->MenuScriptSubmenu(1).CStr());
	EXPECT_STREQ("", host->MenuScriptLabel(3).CStr());	// past the end
	EXPECT_STREQ("", host->MenuScriptLabel(-1).CStr());

	// "IsEnabled" answering nil counts as enabled; no document, no script.
	EXPECT_TRUE(host->IsMenuScriptEnabled(1, &fDoc, nullptr));
	EXPECT_FALSE(host->IsMenuScriptEnabled(1, nullptr, nullptr));
	EXPECT_FALSE(host->IsMenuScriptEnabled(3, &fDoc, nullptr));

	host->RunMenuScript(1, &fDoc, nullptr);
	host->RunMenuScript(7, &fDoc, nullptr);		// no such script: nothing
	host->RunMenuScript(1, nullptr, nullptr);
	EXPECT_EQ("MenuFirst Run", AppTrace());
}

TEST_F(ScriptHostMenus, SnapToGridMovesAndKeysOnlyTheSelectedPoints)
{
	MeshLayer* layer = new MeshLayer();
	fDoc.AddLayer(layer);
	fDoc.SetCurrentLayer(layer);
	// A 240-pixel document: 20 pixels are 1/6 of a half height.
	ASSERT_EQ(240, fDoc.Height());
	ASSERT_TRUE(ReadMeshText(layer->Mesh(), MeshText({{0.21f, 0.05f}, {0.21f, 0.05f}},
		{{{0, 1}}})));
	ViewOptions().fGridSize = 20;
	M_Mesh& mesh = layer->Mesh();
	mesh.PointAt(0)->fSelected = true;
	fDoc.SetCurFrame(3);

	ScriptHost()->SnapSelectedPointsToGrid(&fDoc, nullptr);
	QE_Vector2 snapped = mesh.PointAt(0)->fAnimPos.GetValue(3);
	EXPECT_NEAR(1.0f / 6.0f, snapped.x, 1e-5f);
	EXPECT_NEAR(0.0f, snapped.y, 1e-5f);
	EXPECT_TRUE(mesh.PointAt(0)->fAnimPos.HasKey(3));
	EXPECT_FALSE(mesh.PointAt(1)->fAnimPos.HasKey(3));
	EXPECT_NEAR(0.21f, mesh.PointAt(1)->fAnimPos.GetValue(3).x, 1e-5f);
}

}	// namespace
}	// namespace vanu_scriptinghosts_menu_test
