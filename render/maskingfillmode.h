// render/maskingfillmode.h: the fill mode a layer's masking mode draws with.
#pragma once

class XGraphics;

// The QE_Graphics fill-mode bits for a masking mode (MM_*): paint, paint
// through the mask, add to or remove from it. The mode that starts a new mask
// clears the target's current mask plane first.
int MaskingFillMode(int maskingMode, XGraphics* target);
