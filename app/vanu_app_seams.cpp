/*
 * Holds the two installed host pointers behind set and get functions, and tells the script handles
 * when a mouse record is destroyed.
 */
#include "app/vanu_app_seams.h"

#include "core/qe_scripthandles.h"

VanuMouseInput::~VanuMouseInput()
{
	ScriptObjectDestroyed(this);
}

static VanuScriptHost* sHost = nullptr;	// not owned

// Returning the previous host lets a caller put it back later.
VanuScriptHost*
SetScriptHost(VanuScriptHost* host)
{
	VanuScriptHost* previous = sHost;
	sHost = host;
	return previous;
}

VanuScriptHost*
ScriptHost()
{
	return sHost;
}

static VanuToolHost* sToolHost = nullptr;	// not owned

VanuToolHost*
SetToolHost(VanuToolHost* host)
{
	VanuToolHost* previous = sToolHost;
	sToolHost = host;
	return previous;
}

VanuToolHost*
ToolHost()
{
	return sToolHost;
}
