// panels/dialogs/layersettings_general.h: the General page of the Layer
// Settings dialog: name, editing and rendering flags, the animated
// compositing values (visibility, blur, opacity, flips), the layer options
// with the HSV image and layer script boxes, and the blending mode.
#pragma once

#include "core/qe_path.h"
#include "panels/dialogs/layersettings_widgets.h"

class QE_CheckBox;
class QE_Menu;
class QE_PopupMenu;
class QE_TextControl;
class QE_View;

enum {
	MSG_LS_HSV_IMAGE = 6010,	// "Use HSV modifier image", and its file dialog's reply
	MSG_LS_LAYER_SCRIPT = 6011,	// "Embedded script file", and its file dialog's reply
	MSG_LS_BLEND_FIRST = 6030	// the blending menu's items: 6030 + blend mode
};

enum { kLsBlendModes = 10 };

class LayerSettingsGeneral {
public:
	QE_View* Build();	// the page, owned by the caller
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);

	// The widgets, not owned: views of the page.
	QE_TextControl* fName = nullptr;
	QE_CheckBox* fRenderOnly = nullptr;		// "Hide in editing view"
	QE_CheckBox* fEditOnly = nullptr;		// "Don't render this layer"
	QE_CheckBox* fVisible = nullptr;
	QE_TextControl* fBlur = nullptr;		// pixels
	QE_TextControl* fOpacity = nullptr;		// percent
	QE_CheckBox* fFlipH = nullptr;
	QE_CheckBox* fFlipV = nullptr;
	QE_CheckBox* fRotateToFollow = nullptr;
	QE_CheckBox* fFaceCamera = nullptr;
	QE_CheckBox* fHsvImage = nullptr;
	QE_CheckBox* fLayerScript = nullptr;
	QE_CheckBox* fScaleCompensation = nullptr;
	QE_CheckBox* fCameraImmune = nullptr;
	QE_CheckBox* fDofImmune = nullptr;
	QE_PopupMenu* fBlending = nullptr;
	QE_Menu* fBlendingMenu = nullptr;		// owned by the pop-up

	// The paths the two file boxes stand for.
	QE_Path fHsvImagePath;
	QE_Path fScriptPath;
	// A script was chosen through the file dialog in this dialog: the user's
	// own choice, which runs even in a document that holds its scripts back.
	bool fScriptChosen = false;

	// The animated values as loaded, for change detection.
	bool fLoadedVisible = false;
	int fLoadedBlur = 0;		// pixels, after limiting
	int fLoadedOpacity = 0;		// percent, after limiting
	bool fLoadedFlipH = false;
	bool fLoadedFlipV = false;
};
