// lib_vanu/layerchangestep.h: LayerChangeStep, the undo step of a command
// that may leave its layer as it was. The layer's state is held before the
// command changes anything and recorded as the step only when the layer
// differs afterwards, so that a command that changed nothing keeps the
// history as it was, its redo steps included.
#pragma once

#include "core/qe_memorystream.h"

class VanuDoc;
class VanuLayer;

class LayerChangeStep {
public:
	LayerChangeStep(VanuDoc* doc, VanuLayer* layer);	// neither owned; may be null
	LayerChangeStep(const LayerChangeStep&) = delete;
	LayerChangeStep& operator=(const LayerChangeStep&) = delete;

	// When the layer differs from the state held: the step is recorded and
	// the document marked as changed; true then. A state that could not be
	// held counts as changed, without a step.
	bool Finish();

private:
	VanuDoc* fDoc;			// not owned
	VanuLayer* fLayer;		// not owned
	QE_MemoryStream fBefore;
	bool fHeld = false;
};
