#include "panels/panelhost.h"

#include "app/vanu_panel_seams.h"
#include "gui/qe_dialog.h"
#include "panels/actionwnd.h"
#include "panels/layerwnd.h"
#include "panels/toolwnd.h"

namespace {

class PanelsHost : public VanuPanelHost {
public:
	QE_Wnd* CreatePanel(VanuPanel kind, QE_Wnd* owner, VanuDoc* doc) override
	{
		// Each deletes itself with its system window.
		switch (kind) {
			case PANEL_TOOLS: return new ToolWnd(owner, doc);
			case PANEL_LAYERS: return new LayerWnd(owner, doc);
			case PANEL_ACTIONS: return new ActionWnd(owner, doc);
			default: return nullptr;
		}
	}

	void SetPanelDocument(VanuPanel kind, QE_Wnd* panel, VanuDoc* doc) override
	{
		if (ToolWnd* tools = AsTools(kind, panel))
			tools->SetDocument(doc);
		else if (LayerWnd* layers = AsLayers(kind, panel))
			layers->SetDocument(doc);
		else if (ActionWnd* actions = AsActions(kind, panel))
			actions->SetDocument(doc);
	}

	void PlacePanelAtDefault(VanuPanel kind, QE_Wnd* panel) override
	{
		if (ToolWnd* tools = AsTools(kind, panel))
			tools->SetDefaultPlacement();
		else if (LayerWnd* layers = AsLayers(kind, panel))
			layers->SetDefaultPlacement();
		else if (ActionWnd* actions = AsActions(kind, panel))
			actions->SetDefaultPlacement();
	}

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
	void NewKeyframe(QE_Wnd*, int) override {}
	int RunProjectSettingsDialog(VanuDoc*, QE_Wnd*) override { return MSG_CANCEL; }
	int RunPreferencesDialog(QE_Wnd*) override { return MSG_CANCEL; }
	int RunInsertObjectDialog(VanuDoc*, VanuDoc*, QE_Wnd*) override { return MSG_CANCEL; }

private:
	static ToolWnd* AsTools(VanuPanel kind, QE_Wnd* panel)
	{
		return kind == PANEL_TOOLS ? dynamic_cast<ToolWnd*>(panel) : nullptr;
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

PanelsHost sHost;
VanuPanelHost* sPrevious = nullptr;	// not owned
bool sInstalled = false;

}	// namespace

void
InstallPanelHost()
{
	if (sInstalled)
		return;
	sPrevious = SetPanelHost(&sHost);
	sInstalled = true;
}

void
RemovePanelHost()
{
	if (!sInstalled)
		return;
	SetPanelHost(sPrevious);
	sPrevious = nullptr;
	sInstalled = false;
}
