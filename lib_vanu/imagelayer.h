// lib_vanu/imagelayer.h: ImageLayer, a picture or movie frame placed as a
// layer. For now it has the base channel rows and transform of VanuLayer; its
// own data and rows come with its kind.
#pragma once

#include "lib_vanu/vanulayer.h"

class ImageLayer : public VanuLayer {
public:
	ImageLayer() = default;
	~ImageLayer() override = default;

	int LayerType() const override { return LT_IMAGE; }
};
