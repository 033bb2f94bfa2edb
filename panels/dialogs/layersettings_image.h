// panels/dialogs/layersettings_image.h: the Layer Settings pages of the layer
// kinds without sub-layers besides vectors: "Image" (source picture or movie,
// AVI alpha, warping with the bones), "Note" (the note text) and
// "3D Options" (colours, winding, edge offset, warping, depth buffer reset).
#pragma once

#include "core/qe_path.h"
#include "panels/dialogs/layersettings_widgets.h"

class QE_CheckBox;
class QE_ColorSwatch;
class QE_RadioButton;
class QE_TextControl;
class QE_View;
class VanuLayer;

enum { MSG_LS_SOURCE_IMAGE = 6130 };	// "Source Image...", and its file dialog's reply

// "Warp using bones": set binds every vertex to the bones (-3); clearing it
// unbinds (-1) only a layer bound that way and leaves any other binding.
void LsLoadWarp(QE_CheckBox* box, const VanuLayer& layer);
void LsStoreWarp(const QE_CheckBox* box, VanuLayer& layer);

class LayerSettingsImage {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);
	// A chosen file: it becomes the source, and the AVI box is cleared and
	// enabled exactly for an AVI movie.
	void SourceChosen(const char* path);

	QE_CheckBox* fAviAlpha = nullptr;
	QE_CheckBox* fWarp = nullptr;
	QE_Path fSourcePath;
};

class LayerSettingsNote {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);

	QE_TextControl* fText = nullptr;
};

class LayerSettings3D {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);

	QE_ColorSwatch* fDefaultColor = nullptr;
	QE_ColorSwatch* fEdgeColor = nullptr;
	QE_RadioButton* fClockwise = nullptr;
	QE_RadioButton* fCounterClockwise = nullptr;
	QE_TextControl* fEdgeOffset = nullptr;
	QE_CheckBox* fWarp = nullptr;
	QE_CheckBox* fResetZ = nullptr;
	QE_String fShownEdgeOffset;	// the field's text as loaded (LsKeptFloat)
};
