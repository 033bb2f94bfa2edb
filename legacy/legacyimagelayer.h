// legacy/legacyimagelayer.h: LegacyImageLayer, an old image layer (type 2):
// the picture's path and the shape size.
#pragma once

#include "core/qe_path.h"
#include "legacy/legacylayer.h"

class LegacyImageLayer : public LegacyLayer {
public:
	int LayerType() const override { return LEGACY_LT_IMAGE; }
	void Write(QE_Stream& stream) override;

protected:
	bool ReadValue(QE_Stream& stream, const char* word) override;

private:
	QE_Path fImage;
	float fShapeWidth = -1.0f;	// -1: the size of the picture's pixels
	float fShapeHeight = -1.0f;
};
