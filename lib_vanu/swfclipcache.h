// lib_vanu/swfclipcache.h: SwfClipCache, what a flat vector or image layer
// keeps of the SWF movie clip its SWF output wrote: the renderer derives the
// clip's handle from it, the layer owns it and deletes it with itself.
#pragma once

#include "core/qe_matrix.h"

class SwfClipCache {
public:
	virtual ~SwfClipCache() = default;

	// The drawing target's matrix when the clip was built.
	QE_Matrix fClipMatrix;
};
