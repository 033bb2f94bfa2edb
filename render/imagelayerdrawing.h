// render/imagelayerdrawing.h: ImageLayerDrawing, how an image layer draws its
// still picture or movie frame: in the editor and for previews and draft
// renders through the drawing target's textured polygons, and in final
// renders through a polygon rasterizer of its own, super-sampled when the
// render lends a spare buffer. A flat picture is one quad; one seen in
// perspective or bent by bones is cut into a grid of triangles. A drawing is
// made for one call over one layer and target.
#pragma once

#include "core/qe_bitmapinfo.h"

class ImageLayer;
class VanuDoc;
class VanuLayer;
class XGraphics;
struct RenderSettings;

class ImageLayerDrawing {
public:
	// None of them is owned; doc and settings may be null.
	ImageLayerDrawing(ImageLayer& layer, VanuDoc* doc, XGraphics* target,
		RenderSettings* settings);

	// The layer's Draw in drawing mode mode (see MeshLayerDrawing::Draw).
	void Draw(int mode, VanuLayer* current);
	// The layer's only render pass: target is the output or the layer's
	// off-screen buffer; the drawing target is the job's, over its work buffer.
	void RenderItem(QE_BitmapInfo* target);

	// The frame of the movie that belongs to the layer's frame, never below 0:
	// counted from the document's start frame, or from the last visibility
	// key at or before the layer's frame when that key, after frame 0,
	// switches the layer visible.
	int MovieFrameIndex() const;
	// True when the picture is drawn as one quad under the drawing target's
	// current transform; false for a grid of triangles.
	bool DrawsFlat() const;
	// Whether the grid vertices follow the parent's bones in this drawing.
	bool BindsVertices() const;

	static const int kEditorCells = 20;	// cells per side of the editor's grid
	static const int kRenderCells = 40;	// and of the render's

private:
	int QualityFlags() const;	// the display flags and the layer's own
	int FillModeFromMasking();
	void DrawEdges(int mode);
	void DrawPicture();
	// The raster in depth bits, read anew unless it holds pixels of that depth.
	void PrepareRaster(int depth);
	void DeriveShape();
	// Decodes the movie frame of the layer's frame into the raster when it
	// differs from the one there.
	void UpdateMovieFrame();
	// The super-sampling factor, 1 without; drawing becomes the bitmap to draw
	// into, the cleared spare buffer or else target itself.
	int PrepareSuperSampling(const QE_BitmapInfo& target, QE_BitmapInfo* drawing);

	ImageLayer& fLayer;
	VanuDoc* fDoc;				// not owned; may be null
	XGraphics* fTarget;			// not owned
	RenderSettings* fSettings;	// not owned; may be null
};
