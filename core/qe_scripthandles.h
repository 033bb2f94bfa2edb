// core/qe_scripthandles.h: how objects that scripts can hold tell the script
// bindings that they are gone. The scripting library installs the real
// receiver; an object's destructor calls ScriptObjectDestroyed, after which a
// script's handle to it raises "invalid 'self'" instead of reaching freed memory.
#pragma once

#include <cstddef>

class QE_ScriptHandles {
public:
	virtual ~QE_ScriptHandles() = default;
	virtual void ObjectDestroyed(const void* object) = 0;
	// Many objects at once, in ascending address order without repeats; one
	// at a time unless the receiver has a cheaper way.
	virtual void ObjectsDestroyed(const void* const* objects, size_t count);
};

// Installs the receiver (not owned; kept alive while installed) and returns
// the previous one. Null removes it.
QE_ScriptHandles* SetScriptHandles(QE_ScriptHandles* handles);
// Through the installed receiver; nothing without one.
void ScriptObjectDestroyed(const void* object);

// While one lives, the objects its thread destroys are gathered and handed to
// the receiver together when the outermost one ends: looking for the handles
// of a whole mesh's points one by one costs far more than one sweep over the
// handles that scripts hold. No script may run on the thread meanwhile.
class QE_ScriptHandleBatch {
public:
	QE_ScriptHandleBatch();
	~QE_ScriptHandleBatch();
	QE_ScriptHandleBatch(const QE_ScriptHandleBatch&) = delete;
	QE_ScriptHandleBatch& operator=(const QE_ScriptHandleBatch&) = delete;
};
