// tests/support/docview_fixture.h: a document view in a real (offscreen)
// main window of its own, with fake tools and tool windows that note what
// reaches them, and the host events a user's keys and drops make.
#pragma once

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/qe_blendtables.h"
#include "core/qe_message.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_layoutview.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_prefs.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "render/layerrenderer.h"
#include "tests/support/temp_home.h"

namespace docview_fixture {

struct FixtureTool {
	std::string name;
	int shortcut = 0;
	bool enabled = true;
	bool button = false;
};

// Tools are the addresses of FixtureTool records. Key and run calls are noted
// as "key NAME CODE MODIFIERS" and "run NAME".
class FixtureToolHost : public VanuToolHost {
public:
	FixtureTool& AddTool(const std::string& name, int shortcut = 0, bool enabled = true,
		bool button = false)
	{
		fTools.push_back(std::unique_ptr<FixtureTool>(new FixtureTool{name, shortcut, enabled,
			button}));
		return *fTools.back();
	}
	static ToolScript* Script(FixtureTool& tool) { return reinterpret_cast<ToolScript*>(&tool); }
	static FixtureTool* Of(ToolScript* tool) { return reinterpret_cast<FixtureTool*>(tool); }

	void OnMouseDown(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseMoved(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseUp(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void DrawMe(ToolScript*, VanuDoc*, VanuView*) override {}
	QE_Cursor* ToolCursor(ToolScript*) override { return nullptr; }
	QE_String Description(ToolScript* tool) override { return Of(tool)->name.c_str(); }
	QE_String UILabel(ToolScript* tool) override { return Of(tool)->name.c_str(); }
	const QE_BitmapInfo* IconPicture(ToolScript*) override { return nullptr; }
	void DoLayout(ToolScript*, VanuDoc*, VanuView*, QE_LayoutView*) override {}
	void UpdateWidgets(ToolScript*, VanuDoc*, VanuView*) override {}
	bool IsEnabled(ToolScript* tool, VanuDoc*, VanuView*) override { return Of(tool)->enabled; }
	void HandleMessage(ToolScript*, VanuDoc*, VanuView*, int) override {}
	bool IsButtonTool(ToolScript* tool) override { return Of(tool)->button; }
	void Run(ToolScript* tool, VanuDoc*, VanuView*) override
	{
		fCalls.push_back("run " + Of(tool)->name);
	}
	int CountTools() override { return int(fTools.size()); }
	ToolScript* ToolAt(int index) override
	{
		return index >= 0 && index < CountTools() ? Script(*fTools[size_t(index)]) : nullptr;
	}
	QE_String TableName(ToolScript* tool) override { return Of(tool)->name.c_str(); }
	int Shortcut(ToolScript* tool) override { return Of(tool)->shortcut; }
	void OnKeyDown(ToolScript* tool, VanuDoc*, VanuView* view, const VanuKeyInput& key) override
	{
		int modifiers = (key.shiftKey ? 1 : 0) | (key.ctrlKey ? 2 : 0) | (key.altKey ? 4 : 0);
		fCalls.push_back("key " + Of(tool)->name + " " + std::to_string(key.keyCode) + " "
			+ std::to_string(modifiers));
		fKeyView = view;
		fKeyInputView = key.view;
	}

	std::vector<std::unique_ptr<FixtureTool>> fTools;
	std::vector<std::string> fCalls;
	VanuView* fKeyView = nullptr;
	VanuView* fKeyInputView = nullptr;
};

// Notes the messages that reach it.
class NotingHandler : public QE_Handler {
public:
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}
	std::vector<int> fReceived;
};

// Each window is open while its flag says so; keys for the Timeline window
// are noted as "KEY MODIFIERS".
class FixtureToolWindows : public VanuToolWindows {
public:
	QE_Handler* ToolsWindow() override { return fToolsOpen ? &fTools : nullptr; }
	QE_Handler* TimelineWindow() override { return fTimelineOpen ? &fTimeline : nullptr; }
	QE_Handler* StyleWindow() override { return nullptr; }
	QE_Handler* ActionsWindow() override { return nullptr; }
	QE_Handler* LayersWindow() override { return fLayersOpen ? &fLayers : nullptr; }
	void TimelineKeyDown(int key, int modifiers) override
	{
		fTimelineKeys.push_back(std::to_string(key) + " " + std::to_string(modifiers));
	}
	void ToolScriptsReloaded() override { fReloads++; }

	bool fToolsOpen = false;
	bool fTimelineOpen = false;
	bool fLayersOpen = true;
	NotingHandler fTools;
	NotingHandler fTimeline;
	NotingHandler fLayers;
	std::vector<std::string> fTimelineKeys;
	int fReloads = 0;
};

// The main window's part: it notes what the document view passes on, each
// message as its number and, when it has one, " path".
class FixtureWindow : public QE_Wnd {
public:
	explicit FixtureWindow(const char* title)
		: QE_Wnd(title, QE_Rect(100, 100, 899, 599), true, WND_APPLICATION, nullptr)
	{
	}

	void MessageReceived(const QE_Message& message) override
	{
		std::string entry = std::to_string(message.fWhat);
		const char* path = nullptr;
		if (message.GetString("path", path))
			entry += std::string(" ") + path;
		fReceived.push_back(entry);
		fWhats.push_back(message.fWhat);
	}

	std::vector<std::string> fReceived;
	std::vector<int> fWhats;
};

// Notes every message that reaches the document view's own handling, before
// the document view handles or passes it on.
class NotingDocView : public VanuDocView {
public:
	explicit NotingDocView(const QE_Rect& frame) : VanuDocView(frame) {}

	void MessageReceived(const QE_Message& message) override
	{
		fSeen.push_back(message.fWhat);
		VanuDocView::MessageReceived(message);
	}

	// The commands among them: the transport, the preview movie, the key
	// edits, the selection, window toggles, imports and tool choices; the
	// refreshes and redraws that follow them are left out.
	std::vector<int> Commands() const
	{
		std::vector<int> commands;
		for (int what : fSeen) {
			if ((what >= 1100 && what <= 1105) || (what >= 3110 && what <= 3139)
				|| (what >= 3250 && what <= 3255) || (what >= 3500 && what <= 3699))
				commands.push_back(what);
		}
		return commands;
	}

	std::vector<int> fSeen;
};

class DocViewFixture : public ::testing::Test {
protected:
	static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

	void SetUp() override
	{
		if (!HostStartVideo())
			GTEST_SKIP() << "no offscreen video driver";
		BuildBlendTables();
		InstallLayerRenderer();
		CreateToolkitFonts();
		ResetColorScheme();
		fApp.reset(new VanuApp());
		fPreviousHost = SetToolHost(&fHost);
		fLayer = new MeshLayer();
		fLayer->SetName("Layer 1");
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		fDoc.SetAllow3D(false);
		fWindow = new FixtureWindow(kTitle);
		fWindow->Show();
		fDocView = new NotingDocView(fWindow->Bounds());
		fWindow->AddLayer(fDocView);
		fDocView->SetToolWindows(&fPanels);
		DeliverPending();
		fId = FindWindowId();
	}

	void TearDown() override
	{
		SDL_SetModState(KMOD_NONE);
		if (fWindow != nullptr)
			fWindow->Destroy();
		DeliverPending();
		SetToolHost(fPreviousHost);
		fApp.reset();
		ResetPreferences();
		DeleteToolkitFonts();
	}

	static Uint32 FindWindowId()
	{
		for (Uint32 id = 1; id < 100000; id++) {
			SDL_Window* window = SDL_GetWindowFromID(id);
			if (window != nullptr && strcmp(kTitle, SDL_GetWindowTitle(window)) == 0)
				return id;
		}
		return 0;
	}

	void ShowDocument(int layout = 1)
	{
		fDocView->SetDocument(&fDoc);
		if (layout != 1)
			fDocView->HandleMessage(QE_Message(3000 + layout));
		Forget();
	}

	void Forget()
	{
		fDocView->fSeen.clear();
		fWindow->fReceived.clear();
		fWindow->fWhats.clear();
		fHost.fCalls.clear();
	}

	// Everything queued goes through the window procedure, as the loop does it.
	static void DeliverPending()
	{
		while (HostPeekEvent()) {
			host_event event;
			if (HostWaitEvent(&event) == HOST_EVENT_READY)
				DeliverWindowEvent(event);
		}
	}

	void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE)
	{
		SDL_Event event{};
		event.type = SDL_KEYDOWN;
		event.key.windowID = fId;
		event.key.state = SDL_PRESSED;
		event.key.keysym.sym = sym;
		event.key.keysym.mod = mod;
		SDL_PushEvent(&event);
		DeliverPending();
	}

	// Typed text takes its modifiers from the keyboard's state.
	void PushText(const char* text, Uint16 mod = KMOD_NONE)
	{
		SDL_SetModState(SDL_Keymod(mod));
		SDL_Event event{};
		event.type = SDL_TEXTINPUT;
		event.text.windowID = fId;
		strncpy(event.text.text, text, sizeof(event.text.text) - 1);
		SDL_PushEvent(&event);
		DeliverPending();
		SDL_SetModState(KMOD_NONE);
	}

	void PushDrop(const std::string& path)
	{
		SDL_Event event{};
		event.type = SDL_DROPFILE;
		event.drop.windowID = fId;
		event.drop.file = SDL_strdup(path.c_str());	// the decoder frees it
		SDL_PushEvent(&event);
		DeliverPending();
	}

	static constexpr const char* kTitle = "docview fixture";

	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	FixtureToolHost fHost;
	VanuToolHost* fPreviousHost = nullptr;
	FixtureToolWindows fPanels;
	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;		// owned by fDoc
	FixtureWindow* fWindow = nullptr;	// deleted with its system window
	NotingDocView* fDocView = nullptr;	// owned by fWindow
	Uint32 fId = 0;
};

}	// namespace docview_fixture
