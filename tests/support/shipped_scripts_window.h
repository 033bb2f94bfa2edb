// tests/support/shipped_scripts_window.h: ShippedScriptsWindow, a main-window
// fixture (MainWindowFixture or one derived from it) whose script manager loads
// the scripts shipped with the program, with the shape effects installed.
#pragma once

#include <gtest/gtest.h>

#include "render/shapeeffectfactory.h"
#include "scripting/scriptmanager.h"
#include "tests/support/main_window_fixture.h"

namespace {

template <class Base = MainWindowFixture>
class ShippedScriptsWindow : public Base {
protected:
	void InstallScripts() override
	{
		InstallShapeEffects();
		InstallScriptingHosts();
	}

	void RemoveScripts() override { RemoveScriptingHosts(); }

	void BeforeMainWindow() override
	{
		ScriptManager* scripts = GetScriptManager();
		ASSERT_NE(nullptr, scripts);
		scripts->SetScriptsFolder(VANU_SCRIPTS_DIR);
	}
};

}	// namespace
