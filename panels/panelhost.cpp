/*
 * Connects the main window and the scripts to the tool windows and dialogs through two objects
 * that live as long as the program. InstallPanelHost registers both and remembers what was
 * registered before; RemovePanelHost puts that back. Panel calls arrive with a plain window
 * pointer, which is cast to the concrete class first, so a null pointer or a window of the wrong
 * class makes the call do nothing. Dialog calls return the result of DoModal, and those that test
 * for a document answer MSG_CANCEL without one.
 */
#include "panels/panelhost.h"

#include "app/vanu_panel_seams.h"
#include "app/vanu_preferences.h"
#include "app/vanu_wnd.h"
#include "gui/qe_dialog.h"
#include "lib_vanu/vanudoc.h"
#include "panels/actionwnd.h"
#include "panels/dialogs/insertobjectdialog.h"
#include "panels/dialogs/installedscriptsdialog.h"
#include "panels/dialogs/inserttextdialog.h"
#include "panels/dialogs/preferencesdialog.h"
#include "panels/dialogs/projectsettingsdialog.h"
#include "panels/dialogs/randomlinewidthdialog.h"
#include "panels/dialogs/rescalekeyframesdialog.h"
#include "panels/layerwnd.h"
#include "panels/stylewnd.h"
#include "panels/timelinedialogs.h"
#include "panels/timelineview.h"
#include "panels/timelinewnd.h"
#include "panels/toolwnd.h"
#include "scripting/luahost.h"
#include "scripting/scriptinterface.h"
#include "scripting/textshapebuilder.h"

namespace {

class PanelsHost : public VanuPanelHost {
public:
	QE_Wnd* CreatePanel(VanuPanel kind, QE_Wnd* owner, VanuDoc* doc) override
	{
		// Each deletes itself with its system window.
		switch (kind) {
			case PANEL_TOOLS: return new ToolWnd(owner, doc);
			case PANEL_STYLE: return new StyleWnd(owner, doc);
			case PANEL_TIMELINE: return new TimelineWnd(owner, doc);
			case PANEL_LAYERS: return new LayerWnd(owner, doc);
			case PANEL_ACTIONS: return new ActionWnd(owner, doc);
			// An unknown kind gives null, so the caller must be ready to get no window.
			default: return nullptr;
		}
	}

	void SetPanelDocument(VanuPanel kind, QE_Wnd* panel, VanuDoc* doc) override
	{
		// At most one of these tests succeeds, since each helper accepts only its own kind.
		if (ToolWnd* tools = AsTools(kind, panel))
			tools->SetDocument(doc);
		if (StyleWnd* style = AsStyle(kind, panel))
			style->SetDocument(doc);
		if (TimelineWnd* timeline = AsTimeline(kind, panel))
			timeline->SetDocument(doc);
		if (LayerWnd* layers = AsLayers(kind, panel))
			layers->SetDocument(doc);
		if (ActionWnd* actions = AsActions(kind, panel))
			actions->SetDocument(doc);
	}

	void PlacePanelAtDefault(VanuPanel kind, QE_Wnd* panel) override
	{
		if (ToolWnd* tools = AsTools(kind, panel))
			tools->SetDefaultPlacement();
		if (StyleWnd* style = AsStyle(kind, panel))
			style->SetDefaultPlacement();
		if (TimelineWnd* timeline = AsTimeline(kind, panel))
			timeline->SetDefaultPlacement();
		if (LayerWnd* layers = AsLayers(kind, panel))
			layers->SetDefaultPlacement();
		if (ActionWnd* actions = AsActions(kind, panel))
			actions->SetDefaultPlacement();
	}

	void PanelFrameChanged(VanuPanel kind, QE_Wnd* panel) override
	{
		// Only the Style window has something to do here; for the other kinds AsStyle gives null.
		if (StyleWnd* style = AsStyle(kind, panel))
			style->RefreshIfAnimated();
	}

	void TimelineSetFrame(QE_Wnd* timelineWnd, int frame, bool playing) override
	{
		// The kind is fixed by the call, so the class of the window alone decides whether anything
		// happens.
		if (TimelineWnd* timeline = AsTimeline(PANEL_TIMELINE, timelineWnd))
			timeline->SetFrame(frame, playing);
	}

	// Both ends of the play range are static members of TimelineView, so they can be read with no
	// Timeline window open, and every such window shares them.
	int PlayStart() override { return TimelineView::sPlayStart; }
	int PlayEnd() override { return TimelineView::sPlayEnd; }

	void UpdateToolStates(QE_Wnd* toolWnd) override
	{
		if (ToolWnd* tools = AsTools(PANEL_TOOLS, toolWnd))
			tools->UpdateToolStates();
	}

	void NewImageLayerFromPath(QE_Wnd* layerWnd, const char* path) override
	{
		if (LayerWnd* layers = AsLayers(PANEL_LAYERS, layerWnd))
			layers->NewImageLayerFromPath(path);
	}

	void NewKeyframe(QE_Wnd* timelineWnd, int channelMessage) override
	{
		if (TimelineWnd* timeline = AsTimeline(PANEL_TIMELINE, timelineWnd))
			timeline->NewKeyframe(channelMessage);
	}

	void TimelineFollowSelection(QE_Handler* timelineWnd) override
	{
		// The argument is a QE_Handler, which AsTimeline does not take, so the cast is made
		// directly.
		if (TimelineWnd* timeline = dynamic_cast<TimelineWnd*>(timelineWnd))
			timeline->FollowSelection();
	}

	int RunCopyFrameDialog(VanuDoc* doc, QE_Wnd* owner) override
	{
		// Without a document no dialog is made, and the caller sees the same answer as for a
		// cancelled one.
		if (doc == nullptr)
			return MSG_CANCEL;
		return (new CopyFrameDialog(doc, owner))->DoModal();
	}

	// Each dialog belongs to its modal host window once it runs.
	int RunProjectSettingsDialog(VanuDoc* doc, QE_Wnd* owner) override
	{
		if (doc == nullptr)
			return MSG_CANCEL;
		return (new ProjectSettingsDialog(doc, owner))->DoModal();
	}

	int RunPreferencesDialog(QE_Wnd* owner) override
	{
		return (new PreferencesDialog(owner))->DoModal();
	}

	int RunInsertObjectDialog(VanuDoc* doc, VanuDoc* source, QE_Wnd* owner) override
	{
		if (doc == nullptr || source == nullptr)
			return MSG_CANCEL;
		return (new InsertObjectDialog(doc, source, owner))->DoModal();
	}

	void RunInstalledScriptsDialog(QE_Wnd* owner) override
	{
		(new InstalledScriptsDialog(owner))->DoModal();
	}

	int RunRandomLineWidthDialog(VanuDoc* doc, QE_Wnd* owner) override
	{
		if (doc == nullptr)
			return MSG_CANCEL;
		return (new RandomLineWidthDialog(doc, owner))->DoModal();
	}

	int RunRescaleKeyframesDialog(VanuDoc* doc, QE_Wnd* owner) override
	{
		if (doc == nullptr)
			return MSG_CANCEL;
		return (new RescaleKeyframesDialog(doc, owner))->DoModal();
	}

	int RunInsertTextDialog(VanuDoc* doc, QE_Wnd* owner) override
	{
		// The dialog is deleted with its window.
		InsertTextDialog* dialog = new InsertTextDialog(doc, owner);
		return dialog->DoModal();
	}

	// The font chosen at the dialog's last OK; before any, the one at that
	// index of the sorted font list.
	void AddText(M_Mesh* mesh, int frame, int font, const char* text, float documentHeight,
		bool oneFill, bool centre, int line, VanuProgressCallback progress) override
	{
		// The list has to be there before FontNameAt can be asked for an entry.
		ListFonts();
		const char* name = ShellPreferences().fInsertTextChosenFont.CStr();
		// A stored name wins and the index is then ignored. The pointer is borrowed from the
		// preferences, so that string must not change until AddText has returned.
		if (name[0] == '\0')
			name = FontNameAt(font);
		TextShapeBuilder builder(mesh, frame);
		builder.AddText(name, text, documentHeight, oneFill, centre, line, progress);
	}

private:
	static ToolWnd* AsTools(VanuPanel kind, QE_Wnd* panel)
	{
		// Both tests must pass: the kind the caller claims and the real class of the window. A
		// null panel passes through dynamic_cast as null.
		return kind == PANEL_TOOLS ? dynamic_cast<ToolWnd*>(panel) : nullptr;
	}

	static TimelineWnd* AsTimeline(VanuPanel kind, QE_Wnd* panel)
	{
		return kind == PANEL_TIMELINE ? dynamic_cast<TimelineWnd*>(panel) : nullptr;
	}

	static StyleWnd* AsStyle(VanuPanel kind, QE_Wnd* panel)
	{
		return kind == PANEL_STYLE ? dynamic_cast<StyleWnd*>(panel) : nullptr;
	}

	static LayerWnd* AsLayers(VanuPanel kind, QE_Wnd* panel)
	{
		return kind == PANEL_LAYERS ? dynamic_cast<LayerWnd*>(panel) : nullptr;
	}

	static ActionWnd* AsActions(VanuPanel kind, QE_Wnd* panel)
	{
		return kind == PANEL_ACTIONS ? dynamic_cast<ActionWnd*>(panel) : nullptr;
	}
};

// The text conversion and the font list for scripts.
class PanelScriptServices : public ScriptPanelServices {
public:
	// The script window's Timeline window, when it has one.
	void UpdateSelectedChannels() override
	{
		// A script may run with no window or under one of another class, and the main window may
		// have no Timeline. Each step then yields null and nothing is updated.
		VanuWnd* main = dynamic_cast<VanuWnd*>(ScriptWindow());
		QE_Wnd* panel = main != nullptr ? main->Panel(PANEL_TIMELINE) : nullptr;
		if (TimelineWnd* timeline = dynamic_cast<TimelineWnd*>(panel))
			timeline->UpdateSelectedChannels();
	}

	void InsertText(M_Mesh* mesh, int frame, const char* font, const char* text,
		float documentHeight, bool oneFill, bool centre, int line) override
	{
		// Scripts give the font by name, so neither the dialog's stored choice nor the font list
		// is consulted, and no progress is reported.
		TextShapeBuilder builder(mesh, frame);
		builder.AddText(font, text, documentHeight, oneFill, centre, line, nullptr);
	}

	int CountFontNames() override
	{
		// Listing comes before counting, so that the count covers the fonts a script can then ask
		// for by index.
		ListFonts();
		return CountFonts();
	}

	// The leading :: reaches the global function; without it the method would call itself without
	// end.
	const char* FontNameAt(int index) override { return ::FontNameAt(index); }
};

// Static objects, because the setters are given their addresses and those must stay valid until
// RemovePanelHost or the end of the run.
PanelsHost sHost;
PanelScriptServices sScriptServices;
VanuPanelHost* sPrevious = nullptr;	// not owned
ScriptPanelServices* sPreviousServices = nullptr;	// not owned
bool sInstalled = false;

}	// namespace

void
InstallPanelHost()
{
	// A second call would get sHost back as the previous host, and RemovePanelHost would then
	// reinstall the very object it is meant to remove.
	if (sInstalled)
		return;
	sPrevious = SetPanelHost(&sHost);
	sPreviousServices = SetScriptPanelServices(&sScriptServices);
	sInstalled = true;
}

void
RemovePanelHost()
{
	// Without this test, a call with nothing installed would pass the null sPrevious on and clear
	// a host set by someone else.
	if (!sInstalled)
		return;
	SetPanelHost(sPrevious);
	SetScriptPanelServices(sPreviousServices);
	// Cleared together with the flag, so that InstallPanelHost can run again from a fresh state.
	sPrevious = nullptr;
	sPreviousServices = nullptr;
	sInstalled = false;
}
