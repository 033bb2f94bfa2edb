/*
 * Puts null-tolerant free functions around a heap-allocated HostMutex; QE_Mutex owns one such
 * handle for its lifetime, so when its allocation fails each Lock returns false and Unlock does
 * nothing.
 */
#include "core/qe_mutex.h"

#include <new>

#include "platform/host_mutex.h"

qe_mutex_handle
NewMutex(const char* label)
{
	(void)label;
	return new (std::nothrow) HostMutex;
}

void
DeleteMutex(qe_mutex_handle mutex)
{
	delete mutex;
}

bool
LockMutex(qe_mutex_handle mutex, int timeoutMs)
{
	if (mutex == nullptr)
		return false;
	return mutex->Lock(timeoutMs) == HOST_LOCK_ACQUIRED;
}

bool
UnlockMutex(qe_mutex_handle mutex)
{
	return mutex != nullptr && mutex->Unlock();
}

QE_Mutex::QE_Mutex()
	:
	fMutex(NewMutex("QE_Mutex"))
{
}

QE_Mutex::~QE_Mutex()
{
	DeleteMutex(fMutex);
}

bool
QE_Mutex::Lock(int timeoutMs)
{
	return LockMutex(fMutex, timeoutMs);
}

void
QE_Mutex::Unlock()
{
	UnlockMutex(fMutex);
}
