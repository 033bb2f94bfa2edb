// render/mesh3dlayerdrawing.h: Mesh3DLayerDrawing, how a 3D layer draws its
// model: every point projected once by the layer's full transform, every face
// drawn through the depth-buffered polygon renderer in its material's colour
// or texture, with back faces as edges, and faces seen at a slant cut into
// smaller pieces so that their affine texturing stays close to perspective.
// In the editor the renderer is the drawing target's; in renders it is the
// render settings', shared by every 3D layer of a frame.
#pragma once

#include "core/qe_bitmapinfo.h"

class Mesh3DLayer;
class QE_DepthRasterizer;
class QE_Matrix;
class VanuDoc;
class VanuLayer;
class XGraphics;
struct QE_RasterPolygon;
struct RenderSettings;

class Mesh3DLayerDrawing {
public:
	// None of them is owned; doc and settings may be null.
	Mesh3DLayerDrawing(Mesh3DLayer& layer, VanuDoc* doc, XGraphics* target,
		RenderSettings* settings);

	// The layer's Draw: mode is a drawing mode (0 below, 1 current, 2 overlay,
	// 3 above, 4 plain, 5 SWF, 8 onion skin, 9 onion skin of the current layer).
	void Draw(int mode, VanuLayer* current);
	// The layer's single render pass into target (the output or the layer's
	// off-screen buffer); the drawing target is the job's, over its work buffer.
	void RenderItem(QE_BitmapInfo* target);

	// Draws the polygon (3 or 4 corners in clip space), cut into four pieces,
	// each handled again, while the depth range of its corners is threshold
	// or more and fewer than five cuts were made. Corner counts other than 3
	// and 4 are dropped once a cut is due. The polygon is overwritten.
	static void SubdivideFace(QE_DepthRasterizer& renderer, QE_RasterPolygon& polygon,
		int depth, float threshold);
	// The projection the renderer takes the polygons back through to move back
	// faces behind the front ones: the camera's perspective without its place.
	static void CameraProjection(VanuDoc* doc, QE_Matrix& out);

private:
	int QualityFlags() const;	// the display flags and the layer's own
	int FillModeFromMasking();
	// Reads every material texture that has a path and no pixels of depth bits.
	void LoadTextures(int depth);
	// The points as 3-D markers and the origin; layerTransform is the one
	// applied to the target, for the bone binding.
	void DrawMarkers(const QE_Matrix& layerTransform);
	// The faces projected by projection into renderer: kind is the polygon
	// kind of textured faces (flat faces are kind 0).
	void DrawFaces(QE_DepthRasterizer& renderer, const QE_Matrix& layerTransform,
		const QE_Matrix& projection, float threshold, int texturedKind);

	Mesh3DLayer& fLayer;
	VanuDoc* fDoc;				// not owned; may be null
	XGraphics* fTarget;			// not owned
	RenderSettings* fSettings;	// not owned; may be null
};
