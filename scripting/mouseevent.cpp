/*
 * Destroying a pointer record reports its address to the script handles.
 */
#include "scripting/mouseevent.h"

#include "core/qe_scripthandles.h"

MouseEvent::~MouseEvent()
{
	ScriptObjectDestroyed(this);
}
