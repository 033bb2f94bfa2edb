/*
 * Writes the layer's state to memory on construction; Finish later offers it to the document as an
 * undo step and leaves the document unmarked if that returns false.
 */
#include "lib_vanu/layerchangestep.h"

#include "core/qe_status.h"
#include "lib_vanu/vanudoc.h"

LayerChangeStep::LayerChangeStep(VanuDoc* doc, VanuLayer* layer)
	:
	fDoc(doc),
	fLayer(layer)
{
	if (fDoc == nullptr || fLayer == nullptr || fBefore.Open(0) != QE_OK)
		return;
	fDoc->WriteLayerState(fBefore, fLayer);
	fHeld = true;
}

bool
LayerChangeStep::Finish()
{
	if (fDoc == nullptr || fLayer == nullptr)
		return false;
	if (fHeld && !fDoc->PrepUndoAfterChange(fLayer, fBefore))
		return false;
	fDoc->SetDirty();
	return true;
}
