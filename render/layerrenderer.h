// render/layerrenderer.h: the rendering library's side of layer drawing, the
// LayerRenderer of the document model's seam: new drawing targets are
// XGraphics, and the vector, image and 3D layers draw through
// MeshLayerDrawing, ImageLayerDrawing and Mesh3DLayerDrawing.
#pragma once

// Installs the renderer into the document model's seam; installing again
// changes nothing.
void InstallLayerRenderer();
