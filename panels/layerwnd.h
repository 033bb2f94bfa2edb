// panels/layerwnd.h: LayerWnd, the Layers window: the layer list under the New
// Layer, Duplicate Layer, Delete Layer and Layer Settings buttons. It makes a
// layer of each of the eight types (the "New Layer" menu), copies and deletes
// the current layer, opens Layer Settings on it, and carries out the switch
// value and particle emission commands of the list's context menus. Messages
// it does not take go on to its owner, the main window.
#pragma once

#include "gui/qe_wnd.h"

class LayerList;
class LayerPanel;
class QE_Menu;
class QE_Message;
class VanuDoc;

// The window's messages; each is also the string id of its text.
enum {
	LAYER_WND_TITLE = 5000,
	LAYER_WND_NEW_LAYER = 5001,
	LAYER_WND_DUPLICATE = 5002,
	LAYER_WND_DELETE = 5003,
	LAYER_WND_SETTINGS = 5004,
	LAYER_WND_DELETE_QUESTION = 5005,
	LAYER_WND_CANNOT_UNDO = 5006,
	LAYER_WND_NEW_VECTOR = 5010,
	LAYER_WND_NEW_IMAGE = 5011,
	LAYER_WND_NEW_GROUP = 5012,
	LAYER_WND_NEW_BONE = 5013,
	LAYER_WND_NEW_SWITCH = 5014,
	LAYER_WND_NEW_PARTICLE = 5015,
	LAYER_WND_NEW_3D = 5016,
	LAYER_WND_NEW_NOTE = 5017,
	LAYER_WND_SELECT_IMAGE = 5023,
	LAYER_WND_PARTICLES = 5030,
	LAYER_WND_FIRST_SWITCH_VALUE = 5100,
	LAYER_WND_LAST_SWITCH_VALUE = 5299
};

class LayerWnd : public QE_Wnd {
public:
	// The owner and the document (may be null) are not owned. Shows itself at
	// the saved placement, else the default one.
	LayerWnd(QE_Wnd* owner, VanuDoc* doc);
	~LayerWnd() override;	// deletes the "New Layer" menu

	void MessageReceived(const QE_Message& message) override;
	void CreateContents() override;
	// Tells the owner that the window is gone (VanuWnd::ForgetWindow).
	void Destroyed() override;
	void GetSizeLimits(QE_Point* minimum, QE_Point* maximum) override;

	// Client size 220 x 256, in the work area's bottom-right corner.
	void SetDefaultPlacement();
	// Buttons enabled with a document and disabled without; then 1006.
	void SetDocument(VanuDoc* doc);
	VanuDoc* Document() const { return fDoc; }
	// An image layer for the file, as the Image item would make it, without
	// asking for the file.
	void NewImageLayerFromPath(const char* path);

	// Message 5010 to 5017 (another value makes a plain vector layer); path is
	// the image of 5011 and the optional data file of 5014.
	void NewLayer(int what, const char* path);
	void DuplicateLayer();
	void DeleteLayer();		// after the question; never the only top-level layer
	void OpenLayerSettings();

	LayerPanel* Panel() const { return fPanel; }
	LayerList* List() const;	// null before the first showing
	QE_Menu* NewLayerMenu() const { return fNewLayerMenu; }

private:
	void Refresh();
	void ToggleParticles();
	void SetSwitchValue(int index);
	void EnableButtons(bool on);

	VanuDoc* fDoc;					// not owned
	LayerPanel* fPanel = nullptr;	// owned by the window as its layer
	QE_Menu* fNewLayerMenu;			// owned
};
