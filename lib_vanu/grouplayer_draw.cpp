// lib_vanu/grouplayer_draw.cpp: the group layer's drawing in editing views and
// its render items with the group mask.
#include "lib_vanu/grouplayer.h"

void
GroupLayer::Draw(VanuDoc*, QE_Graphics*, int&, VanuLayer*, RenderSettings*)
{
}

void
GroupLayer::RenderItem(VanuDoc*, QE_Graphics*, QE_BitmapInfo*, QE_BitmapInfo*, int,
	RenderSettings*)
{
}

void
GroupLayer::RenderSubLayer(VanuLayer*, VanuDoc*, QE_Graphics*, QE_BitmapInfo*,
	QE_BitmapInfo*, RenderSettings*, bool)
{
}

void
GroupLayer::DrawSubLayer(VanuLayer*, VanuDoc*, QE_Graphics*, int&, VanuLayer*,
	RenderSettings*)
{
}
