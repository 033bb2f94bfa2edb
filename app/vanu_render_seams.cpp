/*
 * Holds the one process-wide render host pointer, null until installed, that callers fetch.
 */
#include "app/vanu_render_seams.h"

static VanuRenderHost* sRenderHost = nullptr;	// not owned

VanuRenderHost*
SetRenderHost(VanuRenderHost* host)
{
	VanuRenderHost* previous = sRenderHost;
	sRenderHost = host;
	return previous;
}

VanuRenderHost*
RenderHost()
{
	return sRenderHost;
}
