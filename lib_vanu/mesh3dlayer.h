// lib_vanu/mesh3dlayer.h: Mesh3DLayer, the 3D layer: a three-dimensional
// polygon mesh. For now it has the base channel rows and transform of
// VanuLayer; its own data and rows come with its kind.
#pragma once

#include "lib_vanu/vanulayer.h"

class Mesh3DLayer : public VanuLayer {
public:
	Mesh3DLayer() = default;
	~Mesh3DLayer() override = default;

	int LayerType() const override { return LT_3D; }
};
