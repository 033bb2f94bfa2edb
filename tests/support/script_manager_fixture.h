// tests/support/script_manager_fixture.h: a ScriptManager over a scripts
// folder on the offscreen display, a document for the ScriptInterface of each
// call, a window standing in for the script window that records the messages
// scripts send, and access to the global "trace" the fixture scripts write.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/qe_imagecodec.h"
#include "core/qe_rect.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_gui_seams.h"
#include "gui/qe_startup.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/vanudoc.h"
#include "scripting/luaconsole.h"
#include "scripting/scriptmanager.h"

#ifndef VANU_TEST_DATA_DIR
#define VANU_TEST_DATA_DIR "tests/data"
#endif

namespace vanu_script_manager_fixture {

// Records, in order, the number of every message that reaches it.
class MessageSpyWnd : public QE_Wnd {
public:
	MessageSpyWnd() : QE_Wnd("script window spy", QE_Rect(10, 10, 209, 109), false, 0, nullptr) {}
	void MessageReceived(const QE_Message& message) override { fReceived.push_back(message.fWhat); }
	std::vector<int> fReceived;
};

class ScriptManagerFixture : public ::testing::Test {
protected:
	void SetUp() override
	{
		setenv("SDL_VIDEODRIVER", "offscreen", 1);
		fCursorsWereDisabled = gCursorsDisabled;
		gCursorsDisabled = true;
		CreateToolkitFonts();
		ResetColorScheme();
		InitImageCodecs();	// the tools' icons and cursors
		// A console an earlier test left open would show its lines here.
		CloseScriptConsole();
		fManager = std::make_unique<ScriptManager>();
		fManager->SetScriptsFolder(VANU_TEST_DATA_DIR "/scripts");
		fSpy = new MessageSpyWnd;	// deleted with its system window
		fPreviousWindow = ScriptWindow();
		SetScriptWindow(fSpy);
	}

	void TearDown() override
	{
		fManager.reset();
		SetScriptWindow(fPreviousWindow);
		fSpy->Destroy();
		CloseLuaConsole();
		FreeImageCodecs();
		DeleteToolkitFonts();
		gCursorsDisabled = fCursorsWereDisabled;
	}

	// The entries of the global table "trace", joined by " | ".
	std::string Trace()
	{
		fManager->RunString("trace_text = table.concat(trace or {}, ' | ')", "trace");
		QE_String text;
		fManager->GetGlobalString("trace_text", text);
		return text.CStr();
	}

	void ClearTrace() { fManager->RunString("trace = {}", "trace"); }

	std::string Global(const char* expression)
	{
		std::string chunk = std::string("global_text = tostring(") + expression + ")";
		fManager->RunString(chunk.c_str(), "global");
		QE_String text;
		fManager->GetGlobalString("global_text", text);
		return text.CStr();
	}

	std::vector<std::string> ConsoleTexts()
	{
		std::vector<std::string> texts;
		LuaConsole* console = TheLuaConsole();
		if (console == nullptr || console->LineView() == nullptr)
			return texts;
		for (int i = 0; i < console->LineView()->CountLines(); i++)
			texts.push_back(console->LineView()->LineAt(i)->fText.CStr());
		return texts;
	}

	// The colour of the first console line holding the text; false when none does.
	bool ConsoleColor(const std::string& text, rgb_color& color)
	{
		LuaConsole* console = TheLuaConsole();
		if (console == nullptr || console->LineView() == nullptr)
			return false;
		for (int i = 0; i < console->LineView()->CountLines(); i++) {
			const LuaConsoleLine* line = console->LineView()->LineAt(i);
			if (std::string(line->fText.CStr()).find(text) != std::string::npos) {
				color = line->fColor;
				return true;
			}
		}
		return false;
	}

	std::unique_ptr<ScriptManager> fManager;
	MessageSpyWnd* fSpy = nullptr;
	QE_Wnd* fPreviousWindow = nullptr;
	VanuDoc fDoc;
	bool fCursorsWereDisabled = false;
};

}	// namespace vanu_script_manager_fixture
