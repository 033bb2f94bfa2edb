// lib_vanu/switchlayer.h: SwitchLayer, a bone layer that shows one of its sub-
// layers at a time. For now it has the base channel rows and transform of
// VanuLayer; its own data and rows come with its kind.
#pragma once

#include "lib_vanu/bonelayer.h"

class SwitchLayer : public BoneLayer {
public:
	SwitchLayer() = default;
	~SwitchLayer() override = default;

	int LayerType() const override { return LT_SWITCH; }
};
