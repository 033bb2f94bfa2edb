// lib_vanu/bonelayer.h: BoneLayer, a group whose sub-layers follow the bones
// of its skeleton. For now it has the base channel rows and transform of
// VanuLayer; its own data and rows come with its kind.
#pragma once

#include "lib_vanu/grouplayer.h"
#include "lib_vanu/m_skeleton.h"

class BoneLayer : public GroupLayer {
public:
	BoneLayer() = default;
	~BoneLayer() override = default;

	int LayerType() const override { return LT_BONE; }

	M_Skeleton* Skeleton() override { return &fSkeleton; }

protected:
	M_Skeleton fSkeleton;
};
