#include "panels/panelhost.h"

#include "app/vanu_panel_seams.h"
#include "gui/qe_dialog.h"
#include "panels/stylewnd.h"
#include "panels/timelineview.h"
#include "panels/toolwnd.h"

namespace {

class PanelsHost : public VanuPanelHost {
public:
	QE_Wnd* CreatePanel(VanuPanel kind, QE_Wnd* owner, VanuDoc* doc) override
	{
		// Each deletes itself with its system window.
		if (kind == PANEL_TOOLS)
			return new ToolWnd(owner, doc);
		if (kind == PANEL_STYLE)
			return new StyleWnd(owner, doc);
		return nullptr;
	}

	void SetPanelDocument(VanuPanel kind, QE_Wnd* panel, VanuDoc* doc) override
	{
		if (ToolWnd* tools = AsTools(kind, panel))
			tools->SetDocument(doc);
		if (StyleWnd* style = AsStyle(kind, panel))
			style->SetDocument(doc);
	}

	void PlacePanelAtDefault(VanuPanel kind, QE_Wnd* panel) override
	{
		if (ToolWnd* tools = AsTools(kind, panel))
			tools->SetDefaultPlacement();
		if (StyleWnd* style = AsStyle(kind, panel))
			style->SetDefaultPlacement();
	}

	void PanelFrameChanged(VanuPanel kind, QE_Wnd* panel) override
	{
		if (StyleWnd* style = AsStyle(kind, panel))
			style->RefreshIfAnimated();
	}

	int PlayStart() override { return TimelineView::sPlayStart; }
	int PlayEnd() override { return TimelineView::sPlayEnd; }

	void UpdateToolStates(QE_Wnd* toolWnd) override
	{
		if (ToolWnd* tools = AsTools(PANEL_TOOLS, toolWnd))
			tools->UpdateToolStates();
	}

	void NewImageLayerFromPath(QE_Wnd*, const char*) override {}
	void NewKeyframe(QE_Wnd*, int) override {}
	int RunProjectSettingsDialog(VanuDoc*, QE_Wnd*) override { return MSG_CANCEL; }
	int RunPreferencesDialog(QE_Wnd*) override { return MSG_CANCEL; }
	int RunInsertObjectDialog(VanuDoc*, VanuDoc*, QE_Wnd*) override { return MSG_CANCEL; }

private:
	static ToolWnd* AsTools(VanuPanel kind, QE_Wnd* panel)
	{
		return kind == PANEL_TOOLS ? dynamic_cast<ToolWnd*>(panel) : nullptr;
	}

	static StyleWnd* AsStyle(VanuPanel kind, QE_Wnd* panel)
	{
		return kind == PANEL_STYLE ? dynamic_cast<StyleWnd*>(panel) : nullptr;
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
