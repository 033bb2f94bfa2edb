// render/maskingfillmode.h: the fill mode a layer's masking mode draws with.
#pragma once

class XGraphics;

// The QE_Graphics fill-mode bits for a masking mode (MM_*): paint, paint
// through the mask, add to or remove from it. The mode that starts a new mask
// clears the target's current mask plane first.
int MaskingFillMode(int maskingMode, XGraphics* target);

class VanuLayer;

// The fill mode a vector or image layer draws with: paint alone unless the
// quality flags (the display's and the layer's) mask; inside a group without a
// group mask the layer masks as its group does.
int LayerFillMode(const VanuLayer& layer, int qualityFlags, XGraphics* target);
