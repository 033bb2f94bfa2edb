/*
 * Connects the tool palette's cells to the script manager's tool list. The constructor builds the
 * palette once and fits the window to it. MessageReceived turns a cell's message number back into
 * a list index to move the radio check, and UpdateToolStates walks the same list to enable cells.
 * Both rely on the list keeping the order it had when the palette was built.
 */
#include "panels/toolwnd.h"

#include "app/vanu_wnd.h"
#include "app/vanuapp.h"
#include "core/qe_message.h"
#include "core/qe_ptrarray.h"
#include "gui/qe_app.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_toolgrid.h"
#include "panels/toolpalette.h"
#include "scripting/scriptinterface.h"
#include "scripting/scriptmanager.h"
#include "scripting/vanuscript.h"

static const int kDefaultInset = 3;
static const int kRefreshMessage = 1006;

static QE_String
TitleText()
{
	QE_App* app = Application();
	return app != nullptr ? app->GetString(TOOL_WND_TITLE, "Tools") : QE_String("Tools");
}

// The tool list of the program's script manager; an empty one without it.
static const QE_PtrArray&
ToolList()
{
	static const QE_PtrArray kNoTools;
	ScriptManager* manager = GetScriptManager();
	return manager != nullptr ? manager->fToolScripts : kNoTools;
}

ToolWnd::ToolWnd(QE_Wnd* owner, VanuDoc* doc)
	:
	QE_Wnd(TitleText().CStr(), QE_Rect(0, 0, 31, 31), false, WND_TOOL_NO_CLOSE, owner),
	fDoc(doc)
{
	// The 31 by 31 rectangle passed to the base class is only a start; the palette's own size
	// replaces it before the window shows.
	fPalette = new ToolPalette(ToolList());
	QE_Rect bounds = fPalette->Bounds();
	ResizeTo(bounds.Width(), bounds.Height());
	AddLayer(fPalette);
	SetDefaultPlacement();
	SetLocationKey("ToolWnd");
	Show();
}

ToolWnd::~ToolWnd() = default;

void
ToolWnd::SetDefaultPlacement()
{
	QE_Rect work = ScreenWorkArea();
	MoveTo(work.left + kDefaultInset, work.top + kDefaultInset);
}

void
ToolWnd::Destroyed()
{
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(Owner()))
		owner->ForgetWindow(this);
	QE_Wnd::Destroyed();
}

void
ToolWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	if (what >= TOOL_FIRST_MESSAGE && what <= TOOL_WND_LAST_MESSAGE) {
		const QE_PtrArray& tools = ToolList();
		int index = what - TOOL_FIRST_MESSAGE;
		// Message 3507 means index 7. A number in the range but past the list's end finds no tool,
		// so no check moves, yet the message still goes on.
		const ToolScript* tool = index < tools.Count()
			? static_cast<const ToolScript*>(tools.GetItem(index)) : nullptr;
		if (tool != nullptr && !tool->fButton) {
			// Each grid is told, not just the one with the cell, because the picked tool is one
			// choice across the groups.
			for (int i = 0; i < fPalette->CountGroups(); i++)
				fPalette->GridAt(i)->SelectRadio(what);
		}
	}
	if (what == kRefreshMessage)
		return;
	QE_Wnd::MessageReceived(message);
}

void
ToolWnd::UpdateToolStates()
{
	int groups = fPalette->CountGroups();
	if (fDoc == nullptr) {
		for (int i = 0; i < groups; i++)
			fPalette->GridAt(i)->DisableAll();
		return;
	}

	// The grids follow the list: a new group name starts the next grid.
	const QE_PtrArray& tools = ToolList();
	ScriptInterface si(fDoc, nullptr);
	int group = 0;
	for (int i = 0; i < tools.Count(); i++) {
		ToolScript* tool = static_cast<ToolScript*>(tools.GetItem(i));
		// This must split the list just as ToolPalette's constructor does, or cells would be
		// looked up in the wrong grid.
		if (i > 0 && tool->fGroup != static_cast<ToolScript*>(tools.GetItem(i - 1))->fGroup)
			group++;
		QE_ToolGrid* grid = fPalette->GridAt(group);
		if (grid == nullptr)
			break;
		if (!tool->fSpacer)
			grid->SetEnabled(TOOL_FIRST_MESSAGE + i, tool->IsEnabled(si));
	}

	// Runs after the enabling above, so a checked tool that was just disabled no longer counts and
	// another is picked.
	for (int i = 0; i < groups; i++) {
		if (fPalette->GridAt(i)->HasCheckedEnabled())
			return;
	}
	for (int i = 0; i < groups; i++) {
		if (fPalette->GridAt(i)->SelectFirstEnabledRadio())
			return;
	}
}
