// gui/widgets/qe_buttonface.h: the face that QE_Button and QE_SmallButton
// share: a gradient-filled rounded body, its outlines and the default ring.
#pragma once

#include "core/qe_rect.h"

class QE_Graphics;

// Draws the face over bounds (view coordinates) and answers the rectangle the
// label or picture goes in, one pixel down and right while pressed. The ring
// and the outer outline are drawn only when enabled.
QE_Rect DrawButtonFace(QE_Graphics& graphics, const QE_Rect& bounds, int radius,
	bool pressed, bool enabled, bool defaultRing);

// The sunken frame two pixels around area (view coordinates) that the colour
// picker and the effect dialogs draw around their pictures: shadow above and
// left, highlight below and right, inside an outline.
void DrawSunkenFrame(QE_Graphics& graphics, const QE_Rect& area);
