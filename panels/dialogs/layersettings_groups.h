// panels/dialogs/layersettings_groups.h: the Layer Settings pages of the
// layer kinds with sub-layers: "Depth Sort" (group and bone layers), "Bones"
// (the skeleton's binding mode), "Switch" (a switch data file, or a sound
// whose loudness becomes switch keys) and "Particles".
#pragma once

#include "core/qe_path.h"
#include "panels/dialogs/layersettings_widgets.h"

class QE_AngleWidget;
class QE_CheckBox;
class QE_RadioButton;
class QE_TextControl;
class QE_View;
class QE_Wnd;
class SoundClip;
class SwitchLayer;

enum {
	MSG_LS_DEPTH_SORT = 6125,
	MSG_LS_SOURCE_DATA = 6140,	// "Source Data...", and its file dialog's reply
	MSG_LS_AUTO_GAIN = 6141,
	MSG_LS_ON_AT_START = 6150
};

class LayerSettingsDepthSort {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);
	void EnableFields();

	QE_CheckBox* fDepthSort = nullptr;
	QE_CheckBox* fDistanceSort = nullptr;
};

class LayerSettingsBones {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);

	QE_RadioButton* fFlexible = nullptr;
	QE_RadioButton* fRegion = nullptr;
};

// What a chosen switch source is.
enum {
	SWITCH_SOURCE_NONE = 0,		// unreadable, or neither kind
	SWITCH_SOURCE_SOUND = 1,
	SWITCH_SOURCE_DATA = 2		// a file whose first line is "VanuSwitch1"
};
int SwitchSourceKind(const char* path);

// The sound's loudness, one window per frame of the document's rate, as
// switch keys selecting sub-layers 0 to n - 1, from frame 1 on; the keys after
// frame 0 are cleared first. A gain below 0 counts as 0. When the loudness
// never changes, sub-layer 0 is keyed once at frame 1.
void SoundToSwitchKeys(const SoundClip& sound, SwitchLayer& layer, float fps, float gain);

class LayerSettingsSwitch {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);
	// The file dialog's answer. A file that is neither a sound nor switch data
	// is refused with a warning alert over the owner (may be null), which
	// keeps the source empty, so OK leaves the keys as they are.
	void SourceChosen(const char* path, QE_Wnd* owner);
	void EnableGain();	// by "Automatic gain"

	QE_CheckBox* fInterpolate = nullptr;
	QE_CheckBox* fAutoGain = nullptr;
	QE_TextControl* fGain = nullptr;
	QE_Path fDataPath;
};

class LayerSettingsParticles {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);
	void EnableFields();	// "Full speed start" by "On at start"

	QE_TextControl* fCount = nullptr;
	QE_TextControl* fPreview = nullptr;
	QE_TextControl* fLifetime = nullptr;
	QE_TextControl* fWidth = nullptr;
	QE_TextControl* fHeight = nullptr;
	QE_TextControl* fDepth = nullptr;
	QE_TextControl* fVelocity = nullptr;
	QE_TextControl* fVelocitySpread = nullptr;
	QE_TextControl* fDamping = nullptr;
	QE_CheckBox* fOnAtStart = nullptr;
	QE_CheckBox* fFullSpeedStart = nullptr;
	QE_CheckBox* fOrient = nullptr;
	QE_CheckBox* fFreeFloating = nullptr;
	QE_CheckBox* fEvenlySpaced = nullptr;
	QE_CheckBox* fRandomStart = nullptr;
	QE_AngleWidget* fDirection = nullptr;
	QE_TextControl* fSpread = nullptr;		// the whole spread, degrees
	QE_AngleWidget* fAcceleration = nullptr;
	QE_TextControl* fRate = nullptr;
	// The float fields' texts as loaded (LsKeptFloat).
	QE_String fShownWidth;
	QE_String fShownHeight;
	QE_String fShownDepth;
	QE_String fShownVelocity;
	QE_String fShownVelocitySpread;
	QE_String fShownDamping;
	QE_String fShownSpread;
	QE_String fShownRate;
};
