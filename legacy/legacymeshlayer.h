// legacy/legacymeshlayer.h: LegacyMeshLayer, an old vector layer (type 1):
// its mesh and its noise settings.
#pragma once

#include "legacy/legacylayer.h"
#include "legacy/legacymesh.h"

class LegacyMeshLayer : public LegacyLayer {
public:
	int LayerType() const override { return LEGACY_LT_VECTOR; }
	void Write(QE_Stream& stream) override;
	int Duration() const override;

	// A reference into the layer, so it must not be kept longer than the layer itself.
	LegacyMesh& Mesh() { return fMesh; }

protected:
	// The mesh appends the blocks it reads, so without this a second body would add to the first.
	void BeginBody() override { fMesh.Clear(); }
	bool ReadValue(QE_Stream& stream, const char* word) override;

private:
	LegacyMesh fMesh;
	bool fNoisyShapes = false;
	bool fNoisyLines = false;
	bool fAnimatedNoise = false;
	float fNoiseAmp = 0.033333f;
	float fNoiseScale = 0.133333f;
	int32_t fExtraLines = 0;
};
