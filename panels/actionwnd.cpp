/*
 * Runs a tool window with four buttons above the action list, and carries out what buttons, list
 * and context menu ask for through messages. MessageReceived lets a command that works on the
 * layer through only when there is a document with a current layer, and the command methods rely
 * on that. Commands that edit the layer mark the document dirty and call PrepUndo first, then
 * change the layer, and refresh this window or its owner last. Buttons and menu take their insert
 * and delete states from one shared rule, worked out from the selected row, the played action and
 * the current frame.
 */
#include "panels/actionwnd.h"

#include <algorithm>
#include <cstdio>

#include "app/vanu_messages.h"
#include "app/vanu_wnd.h"
#include "core/qe_message.h"
#include "core/qe_string.h"
#include "gui/qe_keys.h"
#include "gui/qe_menu.h"
#include "gui/qe_screen.h"
#include "gui/widgets/qe_button.h"
#include "lib_vanu/vanudoc.h"
#include "lib_vanu/vanulayer.h"
#include "panels/actionlist.h"
#include "panels/dialogs/actionnamedialog.h"
#include "panels/layerpanel.h"
#include "panels/panelpictures.h"

static const int kDefaultWidth = 128;
static const int kDefaultHeight = 256;
// The right edge stays 10 pixels left of the Layers window's default place.
static const int kDefaultRightEdgeInset = 240;
static const int kDefaultBottomInset = 288;
static const int kButtonGap = 2;

static QE_Button*
NewButton(int picture, int what, const char* english)
{
	// The one number is both the message the button sends and the number its text is looked up by.
	return new QE_Button(PanelPicture(picture), PanelString(what, english).CStr(), what, false,
		FOLLOW_LEFT | FOLLOW_TOP);
}

ActionPanel::ActionPanel()
	:
	QE_Layer(FOLLOW_LEFT | FOLLOW_TOP | FOLLOW_RIGHT | FOLLOW_BOTTOM)
{
}

void
ActionPanel::Draw()
{
	DrawPanelBackground(*this);
}

ActionWnd::ActionWnd(QE_Wnd* owner, VanuDoc* doc)
	:
	QE_Wnd(PanelString(ACTION_WND_TITLE, "Actions").CStr(), QE_Rect(32, 32, 287, 159), true,
		WND_TOOL, owner),
	fDoc(doc)
{
	SetDefaultPlacement();
	SetLocationKey("ActionWnd");
	SetShapeKey("ActionWnd");
	Show();
	SetDocument(doc);
	// Owned here and deleted in the destructor. Its items send the same messages as the buttons,
	// so both end in the same handlers; Make Active and Rename have no button.
	fMenu = new QE_Menu("Action Options");
	fMenu->SetTarget(this);
	fMenu->AddItem(PanelString(5207, "Make Active").CStr(), 0, ACTION_WND_MAKE_ACTIVE);
	fMenu->AddItem(PanelString(5202, "Insert Reference").CStr(), 0,
		ACTION_WND_INSERT_REFERENCE);
	fMenu->AddItem(PanelString(5203, "Insert Copy").CStr(), 0, ACTION_WND_INSERT_COPY);
	fMenu->AddItem(PanelString(5208, "Rename...").CStr(), 0, ACTION_WND_RENAME);
	fMenu->AddItem(PanelString(5204, "Delete").CStr(), 0, ACTION_WND_DELETE);
}

ActionWnd::~ActionWnd()
{
	delete fMenu;
}

void
ActionWnd::Destroyed()
{
	// The cast gives null for a missing owner as well as for one of another class, and then there
	// is nothing to forget.
	if (VanuWnd* owner = dynamic_cast<VanuWnd*>(Owner()))
		owner->ForgetWindow(this);
	QE_Wnd::Destroyed();
}

void
ActionWnd::SetDefaultPlacement()
{
	// Wide enough for its whole title, and for the mainline row while it is
	// played, in bold with its mark.
	QE_String title = PanelString(ACTION_WND_TITLE, "Actions");
	// The widest of the three wins: a title needing 110 and a mainline row needing 150 give 150,
	// and 128 is the least.
	int width = std::max({kDefaultWidth, TitleFitWidth(title.CStr()),
		ActionList::WidthShowingPlayed(ActionList::MainlineText().CStr())});
	ResizeTo(width, kDefaultHeight);
	QE_Rect work = ScreenWorkArea();
	// The width is taken off the left side, so the right edge keeps its place whatever the width:
	// 150 wide, the window starts 390 left of the work area's right edge.
	MoveTo(work.right - kDefaultRightEdgeInset - width, work.bottom - kDefaultBottomInset);
	// That place lies across the Timeline's right end.
	KeepClearOfToolWindows();
}

void
ActionWnd::CreateContents()
{
	QE_Rect client = Bounds();
	fPanel = new ActionPanel;
	fPanel->ResizeTo(client.Width(), client.Height());
	fPanel->fNewAction = NewButton(PANEL_NEW_ACTION, ACTION_WND_NEW, "New Action");
	fPanel->fInsertReference = NewButton(PANEL_INSERT_REFERENCE, ACTION_WND_INSERT_REFERENCE,
		"Insert Reference");
	fPanel->fInsertCopy = NewButton(PANEL_INSERT_COPY, ACTION_WND_INSERT_COPY, "Insert Copy");
	fPanel->fDeleteAction = NewButton(PANEL_DELETE_ACTION, ACTION_WND_DELETE, "Delete Action");
	QE_Button* buttons[] = {fPanel->fNewAction, fPanel->fInsertReference, fPanel->fInsertCopy,
		fPanel->fDeleteAction};
	int x = 0;
	for (QE_Button* button : buttons) {
		button->MoveTo(x, 0);
		// The next button starts from the real edge of the last one, whatever its picture's width:
		// one ending at column 23 puts the next at 25.
		x = button->Frame().right + kButtonGap;
		fPanel->AddView(button);
	}

	int buttonHeight = fPanel->fNewAction->Size().y;
	fPanel->fList = new ActionList;
	// The bottom of a frame is inclusive, hence the 1. Buttons 24 high in a client area of 256 put
	// the list at 24 with a height of 232, so it ends level with the area.
	fPanel->fList->MoveTo(0, fPanel->fNewAction->Frame().bottom + 1);
	fPanel->fList->ResizeTo(client.Width(), client.Height() - buttonHeight);
	fPanel->AddView(fPanel->fList);

	fPanel->Layout();
	// The sizes are given once more after Layout, so that the list fills exactly what the button
	// row leaves, whatever Layout made of them.
	fPanel->ResizeTo(client.Width(), client.Height());
	fPanel->fList->ResizeTo(client.Width(), client.Height() - buttonHeight);
	AddLayer(fPanel);
}

void
ActionWnd::GetSizeLimits(QE_Point* minimum, QE_Point* maximum)
{
	// The delete button is the last in the row and so the rightmost; null goes in while there is
	// no panel.
	PanelWindowSizeLimits(fPanel != nullptr ? fPanel->fDeleteAction : nullptr, minimum,
		maximum);
}

ActionList*
ActionWnd::List() const
{
	return fPanel != nullptr ? fPanel->fList : nullptr;
}

void
ActionWnd::SetDocument(VanuDoc* doc)
{
	fDoc = doc;
	if (ActionList* list = List())
		list->SetDocument(doc);
	if (fPanel == nullptr)
		return;
	fPanel->fNewAction->Enable(doc != nullptr);
	if (doc != nullptr) {
		// The states come by message here, after the list has been rebuilt and has its new
		// selection.
		Dispatch(ACTION_WND_BUTTON_STATES);
		return;
	}
	// Without a document the handler of ACTION_WND_BUTTON_STATES does nothing, so these three are
	// switched off directly.
	fPanel->fInsertReference->Enable(false);
	fPanel->fInsertCopy->Enable(false);
	fPanel->fDeleteAction->Enable(false);
}

// Rule of the insert and delete commands for the selected row s, the played
// action a and the frame F: nothing inserts at frame 0 or into the action
// played, a reference only goes into the main timeline, and the mainline row
// cannot be deleted.
void
ActionWnd::ComputeStates(bool& insertReference, bool& insertCopy, bool& remove) const
{
	insertReference = insertCopy = remove = false;
	ActionList* list = List();
	VanuLayer* layer = fDoc != nullptr ? fDoc->CurrentLayer() : nullptr;
	if (list == nullptr || layer == nullptr || list->Selected() < 0)
		return;
	int selected = list->Selected();
	// An empty name stands for the main timeline.
	QE_String played(layer->CurrentPose());
	QE_String text(list->SelectedName());
	int frame = fDoc->CurFrame();
	if (selected > 0) {
		// At frame 12 with the main timeline played, a selected action can be inserted both ways
		// and deleted. With another action played the reference drops out, and with the selected
		// one itself played only the deletion is left.
		if (!(played == text)) {
			insertReference = frame > 0 && played.IsEmpty();
			insertCopy = frame > 0;
		}
		remove = true;
	} else {
		insertCopy = !played.IsEmpty() && !(played == text) && frame > 0;
	}
}

void
ActionWnd::UpdateButtonStates()
{
	if (fPanel == nullptr)
		return;
	bool insertReference, insertCopy, remove;
	ComputeStates(insertReference, insertCopy, remove);
	fPanel->fInsertReference->Enable(insertReference);
	fPanel->fInsertCopy->Enable(insertCopy);
	fPanel->fDeleteAction->Enable(remove);
}

void
ActionWnd::PopUpContextMenu()
{
	ActionList* list = List();
	VanuLayer* layer = fDoc != nullptr ? fDoc->CurrentLayer() : nullptr;
	if (list == nullptr || layer == nullptr || fMenu == nullptr)
		return;
	bool insertReference, insertCopy, remove;
	ComputeStates(insertReference, insertCopy, remove);
	QE_String played(layer->CurrentPose());
	const char* selectedName = list->SelectedName();
	QE_String text(selectedName != nullptr ? selectedName : "");
	int selected = list->Selected();
	// Off for the row already played. While the main timeline is played the name is empty and
	// differs from row 0's text, so the first half of the test is what rules that row out.
	fMenu->SetEnabled(ACTION_WND_MAKE_ACTIVE,
		(!played.IsEmpty() || selected > 0) && !(played == text));
	fMenu->SetEnabled(ACTION_WND_INSERT_REFERENCE, insertReference);
	fMenu->SetEnabled(ACTION_WND_INSERT_COPY, insertCopy);
	fMenu->SetEnabled(ACTION_WND_DELETE, remove);
	fMenu->SetEnabled(ACTION_WND_RENAME, selected > 0);
	QE_Point at = MousePosition();
	fMenu->Popup(this, at.x, at.y);
}

void
ActionWnd::MessageReceived(const QE_Message& message)
{
	int what = message.fWhat;
	// The command methods use the current layer without testing it, so a new command of that kind
	// needs this check too.
	bool ready = fDoc != nullptr && fDoc->CurrentLayer() != nullptr;
	switch (what) {
		case MSG_REFRESH_PANELS:
			// Rebuild moves the selection back to the played row, which is why the button states
			// are asked for after it.
			if (ActionList* list = List())
				list->Rebuild();
			Dispatch(ACTION_WND_BUTTON_STATES);
			return;
		case ACTION_WND_NEW:
			if (ready)
				NewAction();
			return;
		case ACTION_WND_INSERT_REFERENCE:
		case ACTION_WND_INSERT_COPY:
			if (ready)
				InsertAction(what == ACTION_WND_INSERT_REFERENCE);
			return;
		case ACTION_WND_DELETE:
			if (ready)
				DeleteAction();
			return;
		case ACTION_WND_MAKE_ACTIVE:
			if (ready)
				MakeActive();
			return;
		case ACTION_WND_BUTTON_STATES:
			// A document is enough: with no current layer ComputeStates leaves all three false and
			// the buttons go off.
			if (fDoc != nullptr)
				UpdateButtonStates();
			return;
		case ACTION_WND_CONTEXT_MENU:
			if (fDoc != nullptr)
				PopUpContextMenu();
			return;
		case ACTION_WND_RENAME:
			if (ready)
				Rename();
			return;
		default:
			QE_Wnd::MessageReceived(message);
	}
}

// The other panels show the layer's actions too.
static void
RefreshOwner(QE_Wnd* window)
{
	if (QE_Wnd* owner = window->Owner())
		owner->Dispatch(MSG_REFRESH_PANELS);
}

void
ActionWnd::NewAction()
{
	VanuLayer* layer = fDoc->CurrentLayer();
	int frame = fDoc->CurFrame();
	char number[16];
	// Only a suggestion for the dialog: a layer with three actions gets " 4". A space, at most 11
	// characters of a 32-bit int and the terminator fit in the 16.
	std::snprintf(number, sizeof number, " %d", layer->fActions.Count() + 1);
	QE_String name = PanelString(5206, "Action");
	name.Append(number);
	// Left before the dirty mark and the undo step, so a cancelled dialog leaves no trace in the
	// document.
	if (!RunActionNameDialog(&name, this, layer))
		return;
	fDoc->SetDirty();
	// Has to come before the layer is changed, or the undo step would hold the new state.
	fDoc->PrepUndo(layer);
	layer->ActivatePose(name.CStr(), true);
	// The frame is the same as before; setting it again makes the layer take the pose of the
	// action now played.
	fDoc->SetCurFrame(frame);
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_DOCUMENT_CHANGED);
	Dispatch(MSG_REFRESH_DOCVIEW);
	RefreshOwner(this);
}

void
ActionWnd::InsertAction(bool reference)
{
	ActionList* list = List();
	if (list == nullptr)
		return;
	VanuLayer* layer = fDoc->CurrentLayer();
	int frame = fDoc->CurFrame();
	fDoc->SetDirty();
	fDoc->PrepUndo(layer);
	if (list->Selected() > 0) {
		QE_String name(list->SelectedName());
		layer->InsertPose(name.CStr(), frame, reference);
	} else {
		// The mainline row copies the main timeline's keys into the action played.
		layer->InsertPose("", frame, false);
	}
	fDoc->SetCurFrame(frame);
	// The list's names have not changed, so the window sends itself no MSG_REFRESH_PANELS; its
	// handler would move the selection to the played row.
	Dispatch(MSG_DOCUMENT_CHANGED);
	RefreshOwner(this);
}

void
ActionWnd::DeleteAction()
{
	ActionList* list = List();
	// Stops for the mainline row and for no selection, whatever state the button was in.
	if (list == nullptr || list->Selected() <= 0)
		return;
	VanuLayer* layer = fDoc->CurrentLayer();
	int frame = fDoc->CurFrame();
	QE_String name(list->SelectedName());
	fDoc->SetDirty();
	fDoc->PrepUndo(layer);
	layer->DeleteAction(name.CStr());
	// Deleting the action played puts the mainline back, whose pose the layer
	// takes at the frame.
	fDoc->SetCurFrame(frame);
	Dispatch(MSG_REFRESH_PANELS);
	Dispatch(MSG_REFRESH_DOCVIEW);
	RefreshOwner(this);
}

// Playing another action is no edit: no undo step, no dirty mark.
void
ActionWnd::MakeActive()
{
	ActionList* list = List();
	if (list == nullptr)
		return;
	VanuLayer* layer = fDoc->CurrentLayer();
	int frame = fDoc->CurFrame();
	if (list->Selected() > 0) {
		QE_String name(list->SelectedName());
		layer->ActivatePose(name.CStr(), true);
	} else {
		// Null in place of a name goes back to the main timeline.
		layer->ActivatePose(nullptr, true);
	}
	// A redraw will do, as the list reads the played action from the layer while drawing; the
	// selection stays where it is.
	list->Redraw(true);
	fDoc->SetCurFrame(frame);
	Dispatch(MSG_DOCUMENT_CHANGED);
	// Which inserts are allowed depends on the action played, so the buttons are worked out again.
	Dispatch(ACTION_WND_BUTTON_STATES);
	RefreshOwner(this);
}

void
ActionWnd::Rename()
{
	ActionList* list = List();
	if (list == nullptr || list->Selected() <= 0)
		return;
	VanuLayer* layer = fDoc->CurrentLayer();
	// A copy, because SelectedName points into a row's text, which a Rebuild during the dialog
	// would delete.
	QE_String oldName(list->SelectedName());
	QE_String newName(oldName);
	if (!RunActionNameDialog(&newName, this, layer))
		return;
	fDoc->SetDirty();
	fDoc->PrepUndo(layer);
	layer->RenameAction(oldName.CStr(), newName.CStr());
	// The list holds copies of the names, so it has to be rebuilt to show the new one.
	Dispatch(MSG_REFRESH_PANELS);
	RefreshOwner(this);		// the Timeline names the references by it
}
