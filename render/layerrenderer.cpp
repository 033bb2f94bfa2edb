#include "render/layerrenderer.h"

#include <new>

#include "lib_vanu/mesh3dlayer.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanu_seams.h"
#include "render/mesh3dlayerdrawing.h"
#include "render/meshlayerdrawing.h"
#include "render/xgraphics.h"

namespace {

// Every drawing target the renderer is given is one it made (NewGraphics) or
// the render job's, both XGraphics.
class XLayerRenderer : public LayerRenderer {
public:
	QE_Graphics* NewGraphics() override
	{
		return new (std::nothrow) XGraphics;
	}

	void DrawLayer(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g, int& mode,
		VanuLayer* current, RenderSettings* settings) override
	{
		if (g == nullptr)
			return;
		switch (layer.LayerType()) {
			case LT_VECTOR: {
				MeshLayerDrawing drawing(static_cast<MeshLayer&>(layer), doc,
					static_cast<XGraphics*>(g), settings);
				drawing.Draw(mode, current);
				break;
			}
			case LT_3D: {
				Mesh3DLayerDrawing drawing(static_cast<Mesh3DLayer&>(layer), doc,
					static_cast<XGraphics*>(g), settings);
				drawing.Draw(mode, current);
				break;
			}
			case LT_IMAGE:
			default:
				break;	// their drawing joins the renderer later
		}
	}

	void RenderLayerItem(VanuLayer& layer, VanuDoc* doc, QE_Graphics* g,
		QE_BitmapInfo* target, QE_BitmapInfo* aux, int item,
		RenderSettings* settings) override
	{
		if (g == nullptr)
			return;
		switch (layer.LayerType()) {
			case LT_VECTOR: {
				MeshLayerDrawing drawing(static_cast<MeshLayer&>(layer), doc,
					static_cast<XGraphics*>(g), settings);
				drawing.RenderItem(target, aux, item);
				break;
			}
			case LT_3D: {
				Mesh3DLayerDrawing drawing(static_cast<Mesh3DLayer&>(layer), doc,
					static_cast<XGraphics*>(g), settings);
				drawing.RenderItem(target);
				break;
			}
			case LT_IMAGE:
			default:
				break;
		}
	}

	void DrawOrigin(QE_Graphics* g, float x, float y) override
	{
		if (g != nullptr)
			static_cast<XGraphics*>(g)->DrawOrigin(x, y);
	}
};

}	// namespace

void
InstallLayerRenderer()
{
	static XLayerRenderer sRenderer;	// lives for the whole run
	SetLayerRenderer(&sRenderer);
}
