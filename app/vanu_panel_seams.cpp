/*
 * Holds the one process-wide host pointer, null until installed, that callers fetch.
 */
#include "app/vanu_panel_seams.h"

static VanuPanelHost* sPanelHost = nullptr;	// not owned

VanuPanelHost*
SetPanelHost(VanuPanelHost* host)
{
	VanuPanelHost* previous = sPanelHost;
	sPanelHost = host;
	return previous;
}

VanuPanelHost*
PanelHost()
{
	return sPanelHost;
}
