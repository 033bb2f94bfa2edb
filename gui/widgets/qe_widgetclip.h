// gui/widgets/qe_widgetclip.h: clipping a widget's drawing to a rectangle of
// its own that may lie partly or wholly outside the visible part of it.
#pragma once

#include "core/qe_rect.h"

class QE_Graphics;

// Clips to the rectangle (view coordinates) where it meets the target. False,
// with the clip untouched, when nothing of it is there: the graphics would
// otherwise pin a clip that lies off the target to the target's edge.
bool SetVisibleClip(QE_Graphics& graphics, QE_Rect clip);
