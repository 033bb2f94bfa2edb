// gui/qe_screen.h: two questions about the display: its bytes per pixel and
// the work area that windows are placed in.
#pragma once

#include "core/qe_rect.h"

// From the desktop's bits per pixel: 8 gives 1, 15 and 16 give 2, 24 gives 3,
// anything else (and no display) 4.
int ScreenBytesPerPixel();
int BytesPerPixelOfScreenDepth(int bits);

// The display without the desktop's panels, edges inclusive; the whole
// display when the host cannot tell, and 640 x 480 without a display.
QE_Rect ScreenWorkArea();
