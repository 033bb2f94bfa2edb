// lib_vanu/vanulayer_render.cpp: the render hooks every layer kind shares.
#include "lib_vanu/vanulayer.h"

bool
VanuLayer::BeginRender(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo*,
	QE_PixelBuffer*, RenderSettings*)
{
	return false;
}

void
VanuLayer::EndRender(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_PixelBuffer*,
	QE_BitmapInfo*, RenderSettings*)
{
}
