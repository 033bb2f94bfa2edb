#include "render/layerrenderer.h"

#include <new>

#include "lib_vanu/imagelayer.h"
#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "render/imagelayerdrawing.h"
#include "render/mesh3dlayerdrawing.h"
#include "render/meshlayerdrawing.h"
#include "render/xgraphics.h"

namespace {

// The targets the renderer is given are the ones it made (NewGraphics) or the
// render job's, all XGraphics; a plain QE_Graphics from elsewhere has no
// textures, depth renderer or projection, and gets nothing drawn.
class XLayerRenderer : public LayerRenderer {
public:
	QE_Graphics* NewGraphics() override
	{
		return new (std::nothrow) XGraphics;
	}

	void DrawLayer(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g, int& mode,
		VanuLayer* current, RenderSettings* settings) override
	{
		XGraphics* target = dynamic_cast<XGraphics*>(g);
		if (target == nullptr)
			return;
		switch (layer.LayerType()) {
			case LT_VECTOR: {
				MeshLayerDrawing drawing(static_cast<MeshLayer&>(layer), doc, target, settings);
				drawing.Draw(mode, current);
				break;
			}
			case LT_IMAGE: {
				ImageLayerDrawing drawing(static_cast<ImageLayer&>(layer), doc, target,
					settings);
				drawing.Draw(mode, current);
				break;
			}
			case LT_3D: {
				Mesh3DLayerDrawing drawing(static_cast<Mesh3DLayer&>(layer), doc, target,
					settings);
				drawing.Draw(mode, current);
				break;
			}
			default:
				break;	// the other kinds draw themselves
		}
	}

	void RenderLayerItem(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g,
		QE_BitmapInfo* target, QE_BitmapInfo* aux, int item,
		RenderSettings* settings) override
	{
		XGraphics* graphics = dynamic_cast<XGraphics*>(g);
		if (graphics == nullptr)
			return;
		switch (layer.LayerType()) {
			case LT_VECTOR: {
				MeshLayerDrawing drawing(static_cast<MeshLayer&>(layer), doc, graphics,
					settings);
				drawing.RenderItem(target, aux, item);
				break;
			}
			case LT_IMAGE: {
				ImageLayerDrawing drawing(static_cast<ImageLayer&>(layer), doc, graphics,
					settings);
				drawing.RenderItem(target);	// one pass: the item is always 0
				break;
			}
			case LT_3D: {
				Mesh3DLayerDrawing drawing(static_cast<Mesh3DLayer&>(layer), doc, graphics,
					settings);
				drawing.RenderItem(target);
				break;
			}
			default:
				break;
		}
	}

	void DrawOrigin(QE_Graphics* g, float x, float y) override
	{
		if (XGraphics* target = dynamic_cast<XGraphics*>(g))
			target->DrawOrigin(x, y);
	}
};

}	// namespace

void
InstallLayerRenderer()
{
	static XLayerRenderer sRenderer;	// lives for the whole run
	SetLayerRenderer(&sRenderer);
}
