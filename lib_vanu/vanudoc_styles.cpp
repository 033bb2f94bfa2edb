// The document styles as the shapes of the layers refer to them: removing,
// renaming and the question whether a style is in use.
#include "lib_vanu/vanudoc.h"

#include "lib_vanu/m_mesh.h"
#include "lib_vanu/m_shape.h"
#include "lib_vanu/m_style.h"
#include "lib_vanu/meshlayer.h"
#include "lib_vanu/vanulayer.h"

// Calls visit for every shape of the layer and of the layers inside it; stops
// as soon as visit answers true, and answers whether it did.
template <class Visit>
static bool
VisitShapes(VanuLayer* layer, Visit& visit)
{
	if (layer == nullptr)
		return false;
	for (int i = 0; i < layer->CountSubLayers(); i++) {
		if (VisitShapes(layer->SubLayerAt(i), visit))
			return true;
	}
	if (layer->LayerType() != LT_VECTOR)
		return false;
	M_Mesh& mesh = static_cast<MeshLayer*>(layer)->Mesh();
	for (int s = 0; s < mesh.GetNumShapes(); s++) {
		if (M_Shape* shape = mesh.ShapeAt(s); shape != nullptr && visit(*shape))
			return true;
	}
	return false;
}

void
VanuDoc::RemoveStyle(M_Style* style)
{
	if (style == nullptr || !fStyles.Contains(style))
		return;
	auto clear = [style](M_Shape& shape) {
		if (shape.fFillStyle == style) {
			shape.fFillStyle = nullptr;
			shape.fFillStyleName.Set("");
		}
		if (shape.fLineStyle == style) {
			shape.fLineStyle = nullptr;
			shape.fLineStyleName.Set("");
		}
		return false;
	};
	for (int i = 0; i < fLayers.Count(); i++)
		VisitShapes(static_cast<VanuLayer*>(fLayers.GetItem(i)), clear);
	fStyles.Remove(style);
	RelinkStyles(nullptr);
}

void
VanuDoc::RenameStyle(const char* oldName, const char* newName, VanuLayer* layer)
{
	if (oldName == nullptr || newName == nullptr)
		return;
	auto rename = [oldName, newName](M_Shape& shape) {
		if (shape.fFillStyleName == oldName)
			shape.fFillStyleName.Set(newName);
		if (shape.fLineStyleName == oldName)
			shape.fLineStyleName.Set(newName);
		return false;
	};
	if (layer != nullptr) {
		VisitShapes(layer, rename);
		return;
	}
	for (int i = 0; i < fLayers.Count(); i++)
		VisitShapes(static_cast<VanuLayer*>(fLayers.GetItem(i)), rename);
	RelinkStyles(nullptr);
}

bool
VanuDoc::IsStyleUsed(const M_Style* style, VanuLayer* layer) const
{
	if (style == nullptr)
		return false;
	auto uses = [style](M_Shape& shape) {
		return shape.fFillStyle == style || shape.fLineStyle == style;
	};
	if (layer != nullptr)
		return VisitShapes(layer, uses);
	for (int i = 0; i < fLayers.Count(); i++) {
		if (VisitShapes(static_cast<VanuLayer*>(fLayers.GetItem(i)), uses))
			return true;
	}
	return false;
}
