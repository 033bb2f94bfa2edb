// core/qe_mutex.h: recursive mutexes with millisecond time-outs, as free
// functions on handles and as QE_Mutex. The owning thread may lock again and
// must unlock as often.
#pragma once

class HostMutex;

typedef HostMutex* qe_mutex_handle;	// nullptr is accepted and does nothing

// A new mutex that no thread holds; the label names it for the reader of the
// calling code only. The caller deletes it with DeleteMutex.
qe_mutex_handle NewMutex(const char* label);
void DeleteMutex(qe_mutex_handle mutex);

// Waits up to the time-out (negative: for ever, 0: only tries). False on
// time-out, for a null handle, and when the previous holder ended without
// unlocking: the mutex is then free but not taken, so a caller that still
// wants it locks again.
bool LockMutex(qe_mutex_handle mutex, int timeoutMs);
// False when the calling thread does not hold the mutex (it is left alone).
bool UnlockMutex(qe_mutex_handle mutex);

class QE_Mutex {
public:
	QE_Mutex();
	virtual ~QE_Mutex();
	QE_Mutex(const QE_Mutex&) = delete;
	QE_Mutex& operator=(const QE_Mutex&) = delete;

	bool Lock(int timeoutMs);	// as LockMutex
	void Unlock();

private:
	qe_mutex_handle fMutex;	// owned
};
