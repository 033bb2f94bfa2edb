// panels/dialogs/layersettings_effects.h: the pages of the Layer Settings
// dialog that every layer has besides General: "Shadows" (layer shadow and
// layer shading, two animated groups of six channels each), "Motion Blur"
// (an animated group of six channels) and "Masking" (the group mask of group
// and bone layers and the layer's own masking mode). A group is keyed at F as
// a whole when any of its widgets differs from what was loaded.
#pragma once

#include <cstdint>

#include "core/qe_color.h"
#include "panels/dialogs/layersettings_widgets.h"

class AnimBool;
class AnimColor;
class AnimVal;
class QE_AngleWidget;
class QE_CheckBox;
class QE_ColorSwatch;
class QE_RadioButton;
class QE_TextControl;
class QE_View;

enum {
	MSG_LS_SHADOW_ON = 6050,
	MSG_LS_SHADING_ON = 6060,
	MSG_LS_MOTION_BLUR_ON = 6070,
	MSG_LS_MASKING_RADIO = 6084	// a "Layer Masking" radio was clicked
};

// The channels of one shadow-like group of a layer.
struct LsShadowChannels {
	AnimBool* on;
	AnimVal* angle;		// radians
	AnimVal* offset;	// fractions of the document height
	AnimVal* blur;
	AnimVal* spread;	// expansion or contraction
	AnimColor* color;
};

// "Layer Shadow (animated)" or "Layer Shading (animated)".
class LsShadowGroup {
public:
	void Build(QE_LayoutView* page, bool shading);
	void Load(const LsShadowChannels& channels, const LayerSettingsContext& context);
	// True when the group was keyed.
	bool Store(const LsShadowChannels& channels, const LayerSettingsContext& context);
	void EnableFields();	// by the check box

	QE_CheckBox* fOn = nullptr;
	QE_TextControl* fOffset = nullptr;
	QE_TextControl* fBlur = nullptr;
	QE_TextControl* fSpread = nullptr;
	QE_ColorSwatch* fColor = nullptr;
	QE_AngleWidget* fDirection = nullptr;

	// As loaded, rounded: whole degrees and pixels (not limited), colour bytes.
	bool fLoadedOn = false;
	int fLoadedDegrees = 0;
	int fLoadedOffset = 0;
	int fLoadedBlur = 0;
	int fLoadedSpread = 0;
	rgb_color fLoadedColor{0, 0, 0, 0};
};

class LayerSettingsShadows {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);	// the shadow first

	LsShadowGroup fShadow;
	LsShadowGroup fShading;
};

class LayerSettingsMotionBlur {
public:
	QE_View* Build();
	void Load(const LayerSettingsContext& context);
	bool Store(const LayerSettingsContext& context);	// true when keyed
	void EnableFields();

	enum { kFrames = 0, kSkip, kAlphaStart, kAlphaEnd, kRadius, kFields };
	QE_CheckBox* fOn = nullptr;
	QE_TextControl* fFields[kFields] = {};
	bool fLoadedOn = false;
	int fLoaded[kFields] = {};	// frames, skip, percents, pixels
};

class LayerSettingsMasking {
public:
	enum { kGroupModes = 3, kLayerModes = 6 };

	// The "Group Mask" box only with withGroupMask.
	QE_View* Build(bool withGroupMask);
	void Load(const LayerSettingsContext& context);
	void Store(const LayerSettingsContext& context);

	QE_RadioButton* fGroupMask[kGroupModes] = {};	// null without the box
	QE_RadioButton* fLayerMask[kLayerModes] = {};
	// Set by MSG_LS_MASKING_RADIO: until then the stored mode is kept, even
	// one that no radio stands for.
	bool fLayerMaskChosen = false;

	static const int32_t kLayerModeOf[kLayerModes];
};
