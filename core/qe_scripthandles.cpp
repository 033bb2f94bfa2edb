/*
 * Passes the addresses of destroyed objects to one process-wide receiver, at once or gathered per
 * thread. While a batch object lives, its thread's addresses collect in a thread-local array; the
 * end of the outermost one sorts them, drops repeats and hands them over in a single call. The
 * receiver pointer is atomic because threads share it, while the batch state needs no lock.
 */
#include "core/qe_scripthandles.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

static std::atomic<QE_ScriptHandles*> sHandles{nullptr};	// not owned

namespace {

struct Batch {
	int fDepth = 0;
	std::unique_ptr<const void*[]> fObjects;
	size_t fCount = 0;
	size_t fCapacity = 0;

	// False when there is no room for one more.
	bool Keep(const void* object)
	{
		if (fCount == fCapacity) {
			size_t capacity = fCapacity > 0 ? fCapacity * 2 : 1024;
			// A failed allocation gives null instead of throwing, and the caller then reports the
			// object singly.
			std::unique_ptr<const void*[]> grown(new (std::nothrow) const void*[capacity]);
			if (grown == nullptr)
				return false;
			std::copy(fObjects.get(), fObjects.get() + fCount, grown.get());
			fObjects = std::move(grown);
			fCapacity = capacity;
		}
		fObjects[fCount++] = object;
		return true;
	}
};

thread_local Batch tBatch;

}	// namespace

void
QE_ScriptHandles::ObjectsDestroyed(const void* const* objects, size_t count)
{
	for (size_t i = 0; i < count; i++)
		ObjectDestroyed(objects[i]);
}

QE_ScriptHandles*
SetScriptHandles(QE_ScriptHandles* handles)
{
	return sHandles.exchange(handles);
}

void
ScriptObjectDestroyed(const void* object)
{
	QE_ScriptHandles* handles = sHandles.load();
	if (handles == nullptr || object == nullptr)
		return;
	Batch& batch = tBatch;
	if (batch.fDepth > 0 && batch.Keep(object))
		return;
	handles->ObjectDestroyed(object);	// not in a batch, or no room to keep it
}

QE_ScriptHandleBatch::QE_ScriptHandleBatch()
{
	tBatch.fDepth++;
}

QE_ScriptHandleBatch::~QE_ScriptHandleBatch()
{
	Batch& batch = tBatch;
	if (--batch.fDepth > 0)
		return;
	// Emptied before the receiver is called, so the thread's batch is ready for reuse by then. The
	// capacity must drop to zero along with the moved array, or the next Keep would write through
	// null.
	std::unique_ptr<const void*[]> objects = std::move(batch.fObjects);
	size_t count = batch.fCount;
	batch.fCount = 0;
	batch.fCapacity = 0;
	QE_ScriptHandles* handles = sHandles.load();
	if (handles == nullptr || count == 0)
		return;
	std::sort(objects.get(), objects.get() + count);
	count = size_t(std::unique(objects.get(), objects.get() + count) - objects.get());
	handles->ObjectsDestroyed(objects.get(), count);
}
