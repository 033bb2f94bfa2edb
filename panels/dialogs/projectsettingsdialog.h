// panels/dialogs/projectsettingsdialog.h: ProjectSettingsDialog, the modal
// dialog of a document's project-wide values: frame size with presets, frame
// rate and range, background colour, depth of field, the 3-D camera and layer
// sorting switches, noise grain, stereo rendering and the extra SWF frame. It
// also saves its fields as the defaults new documents get, or puts those
// defaults back to the built-in ones. The values are not kept in the undo
// history: OK that changes them clears it, after asking when it holds steps.
#pragma once

#include "core/qe_string.h"
#include "gui/qe_dialog.h"

class QE_CheckBox;
class QE_ColorSwatch;
class QE_Menu;
class QE_PopupMenu;
class QE_TextControl;
class VanuDoc;

enum {
	PROJECT_MSG_NTSC = 4301,		// the six size presets, 4301 to 4306
	PROJECT_MSG_WEB_WIDE = 4306,
	PROJECT_MSG_DEPTH_OF_FIELD = 4320,
	PROJECT_MSG_3D_CAMERA = 4330,
	PROJECT_MSG_DEPTH_SORT = 4331,
	PROJECT_MSG_STEREO = 4332,
	PROJECT_MSG_SAVE_DEFAULTS = 4333,
	PROJECT_MSG_RESTORE_DEFAULTS = 4334
};

class ProjectSettingsDialog : public QE_Dialog {
public:
	ProjectSettingsDialog(VanuDoc* doc, QE_Wnd* owner);	// not owned

	void CreateWidgets() override;
	void MessageReceived(const QE_Message& message) override;
	void TransferValues(bool store) override;
	bool OnValidate() override;

	// The separation a stereo box switched on starts from.
	static constexpr float kStereoSeparation = 0.08f;

	QE_PopupMenu* PresetsButton() const { return fPresets; }
	QE_TextControl* WidthField() const { return fWidth; }
	QE_TextControl* HeightField() const { return fHeight; }
	QE_TextControl* FpsField() const { return fFps; }
	QE_TextControl* StartField() const { return fStart; }
	QE_TextControl* EndField() const { return fEnd; }
	QE_ColorSwatch* BackgroundSwatch() const { return fBackground; }
	QE_CheckBox* DofBox() const { return fDof; }
	QE_TextControl* FocusDistanceField() const { return fFocusDistance; }
	QE_TextControl* FocusRangeField() const { return fFocusRange; }
	QE_TextControl* BlurField() const { return fBlur; }
	QE_CheckBox* Allow3DBox() const { return fAllow3D; }
	QE_CheckBox* DepthSortBox() const { return fDepthSort; }
	QE_CheckBox* DistanceSortBox() const { return fDistanceSort; }
	QE_TextControl* NoiseField() const { return fNoise; }
	QE_CheckBox* StereoBox() const { return fStereo; }
	QE_TextControl* SeparationField() const { return fSeparation; }
	QE_CheckBox* ExtraSwfFrameBox() const { return fExtraSwf; }

	struct StoredValues;	// every value OK stores, as the document keeps it

private:
	void FieldValues(StoredValues& values) const;
	bool ChangesDocument() const;	// OK would store values the document does not hold
	bool FieldsValid();		// clamps a field that is out of range
	void SetStereo(bool on);
	void SaveDefaults();
	void RestoreDefaults();
	void Load();
	void Store();

	VanuDoc* fDoc;	// not owned
	QE_PopupMenu* fPresets = nullptr;	// the widgets are child views
	QE_Menu* fPresetMenu = nullptr;		// owned by its button
	QE_TextControl* fWidth = nullptr;
	QE_TextControl* fHeight = nullptr;
	QE_TextControl* fFps = nullptr;
	QE_TextControl* fStart = nullptr;
	QE_TextControl* fEnd = nullptr;
	QE_ColorSwatch* fBackground = nullptr;
	QE_CheckBox* fDof = nullptr;
	QE_TextControl* fFocusDistance = nullptr;
	QE_TextControl* fFocusRange = nullptr;
	QE_TextControl* fBlur = nullptr;
	QE_CheckBox* fAllow3D = nullptr;
	QE_CheckBox* fDepthSort = nullptr;
	QE_CheckBox* fDistanceSort = nullptr;
	QE_TextControl* fNoise = nullptr;
	QE_CheckBox* fStereo = nullptr;
	QE_TextControl* fSeparation = nullptr;
	QE_CheckBox* fExtraSwf = nullptr;
	// What the number fields showed at loading: a field left so keeps the
	// document's value, which it may show rounded.
	QE_String fShownFps;
	QE_String fShownDistance;
	QE_String fShownRange;
	QE_String fShownSeparation;
	long fShownBlur = 0;	// pixels
};
