// lib_vanu/particlelayer.h: ParticleLayer, a group whose sub-layers are drawn
// as many moving particles. For now it has the base channel rows and transform
// of VanuLayer; its own data and rows come with its kind.
#pragma once

#include "lib_vanu/grouplayer.h"

class ParticleLayer : public GroupLayer {
public:
	ParticleLayer() = default;
	~ParticleLayer() override = default;

	int LayerType() const override { return LT_PARTICLE; }
};
