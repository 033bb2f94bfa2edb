// lib_vanu/grouplayer.h: GroupLayer, the layer that holds sub-layers, and the
// base of the other group kinds. For now it has the base channel rows and
// transform of VanuLayer; its own data and rows come with its kind.
#pragma once

#include "lib_vanu/vanulayer.h"

class GroupLayer : public VanuLayer {
public:
	GroupLayer() = default;
	~GroupLayer() override = default;

	int LayerType() const override { return LT_GROUP; }
};
