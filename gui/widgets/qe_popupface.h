// gui/widgets/qe_popupface.h: the face of the buttons that pop something up
// under themselves (a menu, a dialog): the push-button body, a down arrow at
// the right and the text centred left of it.
#pragma once

#include "core/qe_rect.h"

class QE_Graphics;

// Over bounds (view coordinates); while open the body looks pressed and the
// arrow and text sit one pixel down and right.
void DrawPopupFace(QE_Graphics& graphics, const QE_Rect& bounds, bool open, bool enabled,
	const char* text);
