// core/qe_scripthandles.h: how objects that scripts can hold tell the script
// bindings that they are gone. The scripting library installs the real
// receiver; an object's destructor calls ScriptObjectDestroyed, after which a
// script's handle to it raises "invalid 'self'" instead of reaching freed memory.
#pragma once

class QE_ScriptHandles {
public:
	virtual ~QE_ScriptHandles() = default;
	virtual void ObjectDestroyed(const void* object) = 0;
};

// Installs the receiver (not owned; kept alive while installed) and returns
// the previous one. Null removes it.
QE_ScriptHandles* SetScriptHandles(QE_ScriptHandles* handles);
// Through the installed receiver; nothing without one.
void ScriptObjectDestroyed(const void* object);
