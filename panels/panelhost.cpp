#include "panels/panelhost.h"

#include "app/vanu_panel_seams.h"
#include "gui/qe_dialog.h"
#include "panels/dialogs/inserttextdialog.h"
#include "panels/stylewnd.h"
#include "panels/toolwnd.h"
#include "scripting/scriptinterface.h"
#include "scripting/textshapebuilder.h"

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
		ListFonts();
		const char* name = InsertTextFontName();
		if (name[0] == '\0')
			name = FontNameAt(font);
		TextShapeBuilder builder(mesh, frame);
		builder.AddText(name, text, documentHeight, oneFill, centre, line, progress);
	}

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

// The text conversion and the font list for scripts.
class PanelScriptServices : public ScriptPanelServices {
public:
	// No Timeline window here keeps a selection of channels.
	void UpdateSelectedChannels() override {}

	void InsertText(M_Mesh* mesh, int frame, const char* font, const char* text,
		float documentHeight, bool oneFill, bool centre, int line) override
	{
		TextShapeBuilder builder(mesh, frame);
		builder.AddText(font, text, documentHeight, oneFill, centre, line, nullptr);
	}

	int CountFontNames() override
	{
		ListFonts();
		return CountFonts();
	}

	const char* FontNameAt(int index) override { return ::FontNameAt(index); }
};

PanelsHost sHost;
PanelScriptServices sScriptServices;
VanuPanelHost* sPrevious = nullptr;	// not owned
ScriptPanelServices* sPreviousServices = nullptr;	// not owned
bool sInstalled = false;

}	// namespace

void
InstallPanelHost()
{
	if (sInstalled)
		return;
	sPrevious = SetPanelHost(&sHost);
	sPreviousServices = SetScriptPanelServices(&sScriptServices);
	sInstalled = true;
}

void
RemovePanelHost()
{
	if (!sInstalled)
		return;
	SetPanelHost(sPrevious);
	SetScriptPanelServices(sPreviousServices);
	sPrevious = nullptr;
	sPreviousServices = nullptr;
	sInstalled = false;
}
