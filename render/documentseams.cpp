/*
 * Runs the two installers in turn, shape effects before layer renderer.
 */
#include "render/documentseams.h"

#include "render/layerrenderer.h"
#include "render/shapeeffectfactory.h"

void
InstallDocumentSeams()
{
	InstallShapeEffects();
	InstallLayerRenderer();
}
