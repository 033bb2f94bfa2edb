#include "core/qe_scripthandles.h"

#include <atomic>

static std::atomic<QE_ScriptHandles*> sHandles{nullptr};	// not owned

QE_ScriptHandles*
SetScriptHandles(QE_ScriptHandles* handles)
{
	return sHandles.exchange(handles);
}

void
ScriptObjectDestroyed(const void* object)
{
	QE_ScriptHandles* handles = sHandles.load();
	if (handles != nullptr && object != nullptr)
		handles->ObjectDestroyed(object);
}
