// platform/host_threadcheck.h: the guard that keeps SDL on one thread. SDL's
// video, window, cursor and event calls are only safe on the thread that
// started the video system; worker threads (render loops, batch exports)
// must hand their results to that thread instead. The window thread is
// recorded when the event queue starts; every wrapper of this folder that
// reaches SDL checks the calling thread first. The check is compiled into
// builds with assertions (NDEBUG undefined) and fails loudly: by default it
// prints what was called and aborts.
#pragma once

// What the check does when it fails, given the wrapper's name; tests install
// one that records instead of aborting. Null restores the abort.
typedef void (*host_thread_fault_handler)(const char* what);
host_thread_fault_handler HostSetThreadFaultHandler(host_thread_fault_handler handler);

// Records the calling thread as the window thread (the event queue calls it
// when it starts) or forgets it (when the queue ends).
void HostNoteWindowThread();
void HostForgetWindowThread();
// True on the window thread, and on any thread while none is recorded.
bool HostOnWindowThread();

#ifndef NDEBUG
void HostCheckWindowThread(const char* what);
#define HOST_WINDOW_THREAD_ONLY(what) HostCheckWindowThread(what)
#else
#define HOST_WINDOW_THREAD_ONLY(what) ((void)0)
#endif
