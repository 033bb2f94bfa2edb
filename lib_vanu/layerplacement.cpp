/*
 * Resets a layer's bone binding once its parent has changed, and unbinds the points of a vector
 * layer that came from under a bone-type parent.
 */
#include "lib_vanu/layerplacement.h"

#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_point.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanulayer.h"

int
DefaultParentBone(int layerType)
{
	switch (layerType) {
	case LT_VECTOR:
		return -1;
	case LT_IMAGE:
	case LT_3D:
		return -3;
	default:
		return -2;
	}
}

void
LayerReparented(VanuLayer* layer, const VanuLayer* oldParent)
{
	if (layer == nullptr || layer->Parent() == oldParent)
		return;
	layer->SetLayerParentBone(DefaultParentBone(layer->LayerType()));
	if (oldParent == nullptr || !oldParent->IsBoneType() || layer->LayerType() != LT_VECTOR)
		return;
	M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
	for (int p = 0; p < mesh.GetNumPoints(); p++) {
		M_Point* point = mesh.PointAt(p);
		// Zero is a bone index too; negative values are left as they are.
		if (point->fParent >= 0)
			point->fParent = -1;
	}
}
