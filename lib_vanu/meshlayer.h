// lib_vanu/meshlayer.h: MeshLayer, the vector layer: shapes of an M_Mesh drawn
// with styles. For now it has the base channel rows and transform of
// VanuLayer; its own data and rows come with its kind.
#pragma once

#include "lib_vanu/vanulayer.h"

class MeshLayer : public VanuLayer {
public:
	MeshLayer() = default;
	~MeshLayer() override = default;

	int LayerType() const override { return LT_VECTOR; }
};
