#include "lib_vanu/layerframewalk.h"

#include <vector>

#include "core/qe_ptrarray.h"
#include "lib_vanu/vanulayer.h"

// Where the layer now is in the list, -1 when it left. Scripts insert and
// remove around a layer without reordering the rest, so the search starts
// where the previous layer was found and the whole walk stays linear.
static int
FindFrom(const QE_PtrArray& layers, const VanuLayer* layer, int from)
{
	int count = layers.Count();
	for (int k = from; k < count; k++) {
		if (layers.GetItem(k) == layer)
			return k;
	}
	for (int k = 0; k < from && k < count; k++) {
		if (layers.GetItem(k) == layer)
			return k;
	}
	return -1;
}

void
SetLayersToFrame(const QE_PtrArray& layers, int frame)
{
	int count = layers.Count();
	std::vector<VanuLayer*> walk;
	walk.reserve(size_t(count));
	for (int i = 0; i < count; i++)
		walk.push_back(static_cast<VanuLayer*>(layers.GetItem(i)));
	int at = 0;
	for (VanuLayer* layer : walk) {
		int found = FindFrom(layers, layer, at);
		if (found < 0)
			continue;
		at = found + 1;
		layer->SetCurFrame(frame);
	}
}
