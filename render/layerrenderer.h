// render/layerrenderer.h: the rendering library's side of layer drawing, the
// LayerRenderer of the document model's seam: new drawing targets are
// XGraphics, the vector layer draws through MeshLayerDrawing and the 3D layer
// through Mesh3DLayerDrawing. Image layers are passed here as well and draw
// nothing yet.
#pragma once

// Installs the renderer into the document model's seam; installing again
// changes nothing.
void InstallLayerRenderer();
