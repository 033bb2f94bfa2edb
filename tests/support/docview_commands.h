// tests/support/docview_commands.h: a document view in a real offscreen window
// with fakes for the hosts its menus and commands call: menu scripts, tool
// scripts, the panels' dialogs and the tool windows. The window notes what the
// document view passes on to it; every fake notes its calls.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/vanu_app_seams.h"
#include "app/vanu_docview.h"
#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanuapp.h"
#include "core/qe_blendtables.h"
#include "core/qe_message.h"
#include "gui/qe_alert.h"
#include "gui/qe_colorscheme.h"
#include "gui/qe_fonts.h"
#include "gui/qe_menu.h"
#include "gui/qe_wnd.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanudoc.h"
#include "platform/host_events.h"
#include "render/layerrenderer.h"
#include "tests/support/mesh_text.h"
#include "tests/support/temp_home.h"

namespace vanu_docview_commands_support {

struct FakeMenuScript {
	std::string label;
	std::string folder;
	bool enabled = true;
};

class FakeScriptHost : public VanuScriptHost {
public:
	ScriptManager* CreateScriptManager() override { return nullptr; }
	void DeleteScriptManager(ScriptManager*) override {}

	int CountMenuScripts() override { return int(fScripts.size()); }
	QE_String MenuScriptLabel(int index) override
	{
		return Valid(index) ? fScripts[size_t(index)].label.c_str() : "";
	}
	QE_String MenuScriptSubmenu(int index) override
	{
		return Valid(index) ? fScripts[size_t(index)].folder.c_str() : "";
	}
	bool IsMenuScriptEnabled(int index, VanuDoc*, VanuView*) override
	{
		return Valid(index) && fScripts[size_t(index)].enabled;
	}
	void RunMenuScript(int index, VanuDoc* doc, VanuView*) override
	{
		fCalls.push_back("run " + std::to_string(index));
		fRunDoc = doc;
		if (fRunEdit)
			fRunEdit(doc);
	}
	void SnapSelectedPointsToGrid(VanuDoc*, VanuView*) override { fCalls.push_back("snap"); }

	bool Valid(int index) const { return index >= 0 && index < int(fScripts.size()); }

	std::vector<FakeMenuScript> fScripts;
	std::vector<std::string> fCalls;
	VanuDoc* fRunDoc = nullptr;
	void (*fRunEdit)(VanuDoc* doc) = nullptr;	// what a script's Run does
};

// One tool, "QE_TranslatePoints" unless named otherwise; it notes the keys
// and becomes current when chosen.
class FakeToolHost : public VanuToolHost {
public:
	void OnMouseDown(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseMoved(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void OnMouseUp(ToolScript*, VanuDoc*, VanuView*, const VanuMouseInput&) override {}
	void DrawMe(ToolScript*, VanuDoc*, VanuView*) override {}
	QE_Cursor* ToolCursor(ToolScript*) override { return nullptr; }
	QE_String Description(ToolScript*) override { return ""; }
	QE_String UILabel(ToolScript*) override { return ""; }
	const QE_BitmapInfo* IconPicture(ToolScript*) override { return nullptr; }
	void DoLayout(ToolScript*, VanuDoc*, VanuView*, QE_LayoutView*) override {}
	void UpdateWidgets(ToolScript*, VanuDoc*, VanuView*) override {}
	bool IsEnabled(ToolScript*, VanuDoc*, VanuView*) override { return true; }
	void HandleMessage(ToolScript*, VanuDoc*, VanuView*, int) override {}
	bool IsButtonTool(ToolScript*) override { return false; }
	void Run(ToolScript*, VanuDoc*, VanuView*) override {}
	int CountTools() override { return int(fNames.size()); }
	ToolScript* ToolAt(int index) override
	{
		if (index < 0 || index >= CountTools())
			return nullptr;
		return reinterpret_cast<ToolScript*>(&fNames[size_t(index)]);
	}
	QE_String TableName(ToolScript* tool) override
	{
		return reinterpret_cast<std::string*>(tool)->c_str();
	}

	std::vector<std::string> fNames{"QE_SelectPoints", "QE_TranslatePoints"};
};

class FakePanelHost : public VanuPanelHost {
public:
	QE_Wnd* CreatePanel(VanuPanel, QE_Wnd*, VanuDoc*) override { return nullptr; }
	void SetPanelDocument(VanuPanel kind, QE_Wnd*, VanuDoc* doc) override
	{
		fCalls.push_back("document " + std::to_string(int(kind)));
		fPanelDoc = doc;
	}
	void PlacePanelAtDefault(VanuPanel, QE_Wnd*) override {}
	void UpdateToolStates(QE_Wnd*) override { fToolStateUpdates++; }
	void NewImageLayerFromPath(QE_Wnd*, const char*) override {}
	void NewKeyframe(QE_Wnd*, int) override {}
	int RunProjectSettingsDialog(VanuDoc*, QE_Wnd*) override { return MSG_CANCEL; }
	int RunPreferencesDialog(QE_Wnd*) override { return MSG_CANCEL; }
	int RunInsertObjectDialog(VanuDoc*, VanuDoc*, QE_Wnd*) override { return MSG_CANCEL; }

	int RunInsertTextDialog(VanuDoc*, QE_Wnd*) override { return Answer("insert text"); }
	int RunRandomLineWidthDialog(VanuDoc*, QE_Wnd*) override
	{
		return Answer("random line width");
	}
	int RunRescaleKeyframesDialog(VanuDoc*, QE_Wnd*) override { return Answer("rescale"); }
	int RunCopyFrameDialog(VanuDoc*, QE_Wnd*) override { return Answer("copy frame"); }
	void AddText(M_Mesh* mesh, int frame, int font, const char* text, float height,
		bool oneFill, bool centre, int line, VanuProgressCallback progress) override
	{
		fCalls.push_back("text " + std::to_string(frame) + " " + std::to_string(font) + " "
			+ text + " " + std::to_string(int(height)) + " " + (oneFill ? "1" : "0")
			+ (centre ? "1" : "0") + " " + std::to_string(line));
		fTextMesh = mesh;
		progress(false, 0.0f);
		progress(true, 1.0f);
	}
	void TimelineFollowSelection(QE_Handler*) override { fSelectionFollows++; }
	void TimelineSetFrame(QE_Wnd*, int frame, bool playing) override
	{
		fTimelineFrames.push_back(playing ? frame : -1 - frame);
		if (fOnTimelineFrame)
			fOnTimelineFrame(frame);
	}
	int PlayStart() override { return fPlayStart; }
	int PlayEnd() override { return fPlayEnd; }

	int Answer(const std::string& name)
	{
		fCalls.push_back(name);
		return fAnswer;
	}

	int fAnswer = MSG_OK;
	std::vector<std::string> fCalls;
	VanuDoc* fPanelDoc = nullptr;
	M_Mesh* fTextMesh = nullptr;
	// The frames the Timeline window was shown: f while playing, -1 - f when not.
	std::vector<int> fTimelineFrames;
	std::function<void(int)> fOnTimelineFrame;	// runs as a frame is shown
	int fPlayStart = -1;
	int fPlayEnd = -1;
	int fToolStateUpdates = 0;
	int fSelectionFollows = 0;			// calls of TimelineFollowSelection
};

// Notes the messages that reach it.
class RecordingHandler : public QE_Handler {
public:
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}
	std::vector<int> fReceived;
};

// A real window stands in for the Timeline window: the soundtrack commands
// hand it the document again through the panel host.
class FakeToolWindows : public VanuToolWindows {
public:
	// A real window when one is given, as the panel host takes only those.
	QE_Handler* ToolsWindow() override
	{
		if (!fOpen[0])
			return nullptr;
		return fToolsWindow != nullptr ? static_cast<QE_Handler*>(fToolsWindow) : &fTools;
	}
	QE_Handler* TimelineWindow() override { return fOpen[1] ? fTimeline : nullptr; }
	QE_Handler* StyleWindow() override { return fOpen[2] ? &fStyle : nullptr; }
	QE_Handler* ActionsWindow() override { return fOpen[3] ? &fActions : nullptr; }
	QE_Handler* LayersWindow() override { return fOpen[4] ? &fLayers : nullptr; }

	bool fOpen[5] = {false, true, false, false, false};
	RecordingHandler fTools;
	QE_Wnd* fToolsWindow = nullptr;	// not owned
	QE_Wnd* fTimeline = nullptr;	// not owned
	RecordingHandler fStyle;
	RecordingHandler fActions;
	RecordingHandler fLayers;
};

class TimelineWindow : public QE_Wnd {
public:
	TimelineWindow()
		: QE_Wnd("timeline stand-in", QE_Rect(0, 0, 99, 99), false, WND_TOOL, nullptr)
	{
	}
	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
	}
	std::vector<int> fReceived;
};

// The main window's part: notes what the document view passes on and hands
// back what the main window hands back.
class HostWindow : public QE_Wnd {
public:
	HostWindow()
		: QE_Wnd("docview commands test", QE_Rect(100, 100, 899, 699), true, WND_APPLICATION,
			nullptr)
	{
	}

	void MessageReceived(const QE_Message& message) override
	{
		fReceived.push_back(message.fWhat);
		if (fDocView != nullptr && (message.fWhat == 1004 || message.fWhat == 1102
				|| message.fWhat == 3207))
			fDocView->HandleMessage(message);
	}

	bool Received(int what) const
	{
		for (int w : fReceived) {
			if (w == what)
				return true;
		}
		return false;
	}

	VanuDocView* fDocView = nullptr;	// not owned
	std::vector<int> fReceived;
};

// A document view that notes the keys it is given.
class KeyNotingDocView : public VanuDocView {
public:
	explicit KeyNotingDocView(const QE_Rect& frame) : VanuDocView(frame) {}
	void KeyDown(int key, int modifiers) override
	{
		fKeys.push_back(key);
		VanuDocView::KeyDown(key, modifiers);
	}
	std::vector<int> fKeys;
};

// The answers of the alerts, and what they asked.
struct AlertRecord {
	std::vector<std::string> asked;
	int answer = 0;
};

inline AlertRecord&
Alerts()
{
	static AlertRecord record;
	return record;
}

inline int
AnswerAlert(QE_Wnd*, int, const char* line1, const char* line2, const char*, const char*,
	const char*, const char*)
{
	Alerts().asked.push_back(std::string(line1 != nullptr ? line1 : "") + " / "
		+ (line2 != nullptr ? line2 : ""));
	return Alerts().answer;
}

// The document: one vector layer, current, with the points and curves given.
class DocViewCommandsTest : public ::testing::Test {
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
		ResetPreferences();
		fApp.reset(new VanuApp());
		fPreviousScripts = SetScriptHost(&fScripts);
		fPreviousTools = SetToolHost(&fTools);
		fPreviousPanels = SetPanelHost(&fPanelHost);
		fPreviousAnswerer = SetAlertAnswerer(AnswerAlert);
		Alerts() = AlertRecord();
		fLayer = new MeshLayer();
		fDoc.AddLayer(fLayer);
		fDoc.SetCurrentLayer(fLayer);
		fDoc.SetAllow3D(false);
		fTimeline = new TimelineWindow();
		fToolWindows.fTimeline = fTimeline;
		fWindow = new HostWindow();
		MakeDocView();
	}

	void TearDown() override
	{
		if (fWindow != nullptr)
			fWindow->Destroy();
		if (fTimeline != nullptr)
			fTimeline->Destroy();
		SetAlertAnswerer(fPreviousAnswerer);
		SetPanelHost(fPreviousPanels);
		SetToolHost(fPreviousTools);
		SetScriptHost(fPreviousScripts);
		fApp.reset();
		ResetPreferences();
		DeleteToolkitFonts();
	}

	// A new document view (the Scripts menu is built with it).
	void MakeDocView()
	{
		if (fDocView != nullptr) {
			fWindow->RemoveLayer(fDocView);
			delete fDocView;
		}
		fDocView = new KeyNotingDocView(fWindow->Bounds());
		fWindow->AddLayer(fDocView);
		fWindow->fDocView = fDocView;
		fDocView->SetToolWindows(&fToolWindows);
	}

	void Open() { fDocView->SetDocument(&fDoc); }

	// The mesh of the vector layer from a compact description; the points
	// listed in selected are selected.
	void SetMesh(const std::vector<std::pair<float, float>>& points,
		const std::vector<CurveText>& curves, const std::vector<int>& selected = {},
		const std::vector<ShapeText>& shapes = {}, const std::vector<GroupText>& groups = {})
	{
		M_Mesh& mesh = fLayer->Mesh();
		mesh.Empty();
		ASSERT_TRUE(ReadMeshText(mesh, MeshText(points, curves, shapes, groups)));
		for (int id : selected)
			mesh.PointAt(id)->fSelected = true;
	}

	void Send(int what)
	{
		fWindow->fReceived.clear();
		fDocView->HandleMessage(QE_Message(what));
	}

	QE_Menu* Menu(int index) const { return fDocView->MenuAt(index); }

	// Pushes a key with Ctrl (and the other modifiers given) through the
	// system queue and delivers it.
	void PushCtrlKey(SDL_Keycode sym, Uint16 otherModifiers = KMOD_NONE)
	{
		SDL_Event event{};
		event.type = SDL_KEYDOWN;
		event.key.windowID = SDL_GetWindowID(SDLWindow());
		event.key.state = SDL_PRESSED;
		event.key.keysym.sym = sym;
		event.key.keysym.mod = Uint16(KMOD_LCTRL | otherModifiers);
		SDL_PushEvent(&event);
		Deliver();
	}

	SDL_Window* SDLWindow() const
	{
		for (Uint32 id = 1; id < 100000; id++) {
			SDL_Window* sdl = SDL_GetWindowFromID(id);
			if (sdl != nullptr && std::string("docview commands test") == SDL_GetWindowTitle(sdl))
				return sdl;
		}
		ADD_FAILURE() << "no SDL window for the test";
		return nullptr;
	}

	static void Deliver()
	{
		while (HostPeekEvent()) {
			host_event event;
			if (HostWaitEvent(&event) == HOST_EVENT_READY)
				DeliverWindowEvent(event);
		}
	}

	TempHome fHome;
	std::unique_ptr<VanuApp> fApp;
	FakeScriptHost fScripts;
	FakeToolHost fTools;
	FakePanelHost fPanelHost;
	FakeToolWindows fToolWindows;
	VanuScriptHost* fPreviousScripts = nullptr;
	VanuToolHost* fPreviousTools = nullptr;
	VanuPanelHost* fPreviousPanels = nullptr;
	QE_AlertAnswerer fPreviousAnswerer = nullptr;
	VanuDoc fDoc;
	MeshLayer* fLayer = nullptr;			// owned by fDoc
	HostWindow* fWindow = nullptr;			// deleted with its system window
	TimelineWindow* fTimeline = nullptr;	// deleted with its system window
	KeyNotingDocView* fDocView = nullptr;	// owned by fWindow
};

}	// namespace vanu_docview_commands_support
