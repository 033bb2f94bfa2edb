// panels/actionwnd.h: ActionWnd, the Actions window: the actions of the
// current layer (ActionList) under the New Action, Insert Reference, Insert
// Copy and Delete Action buttons, with Make Active and Rename in a context
// menu. Every command needs a document and a current layer; messages it does
// not take go on to its owner, the main window.
#pragma once

#include "gui/qe_layer.h"
#include "gui/qe_wnd.h"

class ActionList;
class QE_Button;
class QE_Menu;
class QE_Message;
class VanuDoc;

// The window's messages; each is also the string id of its text.
enum {
	ACTION_WND_TITLE = 5200,
	ACTION_WND_NEW = 5201,
	ACTION_WND_INSERT_REFERENCE = 5202,
	ACTION_WND_INSERT_COPY = 5203,
	ACTION_WND_DELETE = 5204,
	ACTION_WND_MAKE_ACTIVE = 5205,
	ACTION_WND_BUTTON_STATES = 5206,
	ACTION_WND_CONTEXT_MENU = 5207,
	ACTION_WND_RENAME = 5208
};

// The content layer: the four buttons and the list.
class ActionPanel : public QE_Layer {
public:
	ActionPanel();

	void Draw() override;	// DrawPanelBackground

	QE_Button* fNewAction = nullptr;		// each not owned: a root view
	QE_Button* fInsertReference = nullptr;
	QE_Button* fInsertCopy = nullptr;
	QE_Button* fDeleteAction = nullptr;
	ActionList* fList = nullptr;
};

class ActionWnd : public QE_Wnd {
public:
	// The owner and the document (may be null) are not owned. Shows itself at
	// the saved placement, else the default one.
	ActionWnd(QE_Wnd* owner, VanuDoc* doc);
	~ActionWnd() override;	// deletes the context menu

	void MessageReceived(const QE_Message& message) override;
	void CreateContents() override;
	// Tells the owner that the window is gone (VanuWnd::ForgetWindow).
	void Destroyed() override;
	void GetSizeLimits(QE_Point* minimum, QE_Point* maximum) override;

	// Client size 128 x 256, near the work area's bottom-right corner.
	void SetDefaultPlacement();
	void SetDocument(VanuDoc* doc);
	VanuDoc* Document() const { return fDoc; }

	ActionPanel* Panel() const { return fPanel; }
	ActionList* List() const;	// null before the first showing
	QE_Menu* ContextMenu() const { return fMenu; }

private:
	void NewAction();
	void InsertAction(bool reference);
	void DeleteAction();
	void MakeActive();
	void Rename();
	void UpdateButtonStates();
	void PopUpContextMenu();
	void ComputeStates(bool& insertReference, bool& insertCopy, bool& remove) const;

	VanuDoc* fDoc;					// not owned
	ActionPanel* fPanel = nullptr;	// owned by the window as its layer
	QE_Menu* fMenu = nullptr;		// owned
};
