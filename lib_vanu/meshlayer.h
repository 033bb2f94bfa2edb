// lib_vanu/meshlayer.h: MeshLayer, the vector layer: shapes of an M_Mesh drawn
// with styles. For now it has the base channel rows and transform of
// VanuLayer, its mesh and the noise settings; the rest comes with its kind.
#pragma once

#include "lib_vanu/m_mesh.h"
#include "lib_vanu/vanulayer.h"

class MeshLayer : public VanuLayer {
public:
	MeshLayer() = default;
	~MeshLayer() override = default;

	int LayerType() const override { return LT_VECTOR; }
	M_Mesh& Mesh() { return fMesh; }

	M_Mesh fMesh;						// the layer's geometry
	float fNoiseAmp = 1.0f / 30.0f;		// noise offset, fraction of the frame height
	float fNoiseScale = 2.0f / 15.0f;	// noise scale, fraction of the frame height
};
