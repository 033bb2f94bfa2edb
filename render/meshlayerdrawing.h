// render/meshlayerdrawing.h: MeshLayerDrawing, how a vector layer draws itself:
// the editor drawing of its shapes, curves and points (also plain previews and
// draft renders), and the final rendering of one shape per render pass with
// anti-aliasing, brushes, noise, textures, transparency and shape effects.
// A drawing is made for one call over one layer and target.
#pragma once

#include "core/qe_bitmapinfo.h"

class MeshLayer;
class VanuDoc;
class VanuLayer;
class XGraphics;
struct RenderSettings;

class MeshLayerDrawing {
public:
	// None of them is owned; doc and settings may be null.
	MeshLayerDrawing(MeshLayer& layer, VanuDoc* doc, XGraphics* target,
		RenderSettings* settings);

	// The layer's Draw: mode is a drawing mode (0 below, 1 current, 2 overlay,
	// 3 above, 4 plain, 5 SWF, 8 onion skin, 9 onion skin of the current layer).
	void Draw(int mode, VanuLayer* current);
	// The layer's RenderItem for shape index shape: target is the output or the
	// layer's off-screen buffer, pass a scratch buffer of the work buffer's
	// size. The drawing target is the job's, over its work buffer.
	void RenderItem(QE_BitmapInfo* target, QE_BitmapInfo* pass, int shape);

	// The editor drawing, under the layer's transform already applied.
	void DrawShapes(int mode);
	// One shape; the editing view also draws shapes one by one to pick them.
	void DrawShape(int index, int mode, bool highlight);
	void DrawCurves(int mode);
	void DrawPoints(int mode);

private:
	int QualityFlags() const;	// the display flags and the layer's own
	float ShapeScale(XGraphics* target) const;
	float DocumentHeight(XGraphics* target) const;
	int FillModeFromMasking();

	MeshLayer& fLayer;
	VanuDoc* fDoc;				// not owned; may be null
	XGraphics* fTarget;			// not owned
	RenderSettings* fSettings;	// not owned; may be null
};
