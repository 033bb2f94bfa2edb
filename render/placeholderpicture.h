// render/placeholderpicture.h: the picture an image layer shows in place of a
// still or a movie it cannot read, a torn page on a transparent background.
#pragma once

class QE_PixelBuffer;

const int kPlaceholderWidth = 65;
const int kPlaceholderHeight = 73;

// Allocates buffer at 65 x 73 pixels, 32 bits, and paints the picture into
// it: QE_OK, or the allocation's status with the buffer left empty.
int PaintPlaceholderPicture(QE_PixelBuffer& buffer);
