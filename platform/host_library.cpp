/*
 * Opens libraries in order, stopping at the first failure with later handles unwritten, and
 * searches opened handles in that same order.
 */
#include "platform/host_library.h"

#include <dlfcn.h>

bool
HostOpenLibraries(const char* const names[], int count, void* handles[],
	std::string* problem)
{
	for (int i = 0; i < count; i++) {
		// RTLD_NOW makes unresolved functions fail here instead of at their first call.
		handles[i] = dlopen(names[i], RTLD_NOW | RTLD_LOCAL);
		if (handles[i] == nullptr) {
			if (problem != nullptr) {
				const char* reason = dlerror();
				*problem = reason != nullptr ? reason : names[i];
			}
			return false;
		}
	}
	return true;
}

void*
HostFindCall(void* const handles[], int count, const char* name)
{
	for (int i = 0; i < count; i++) {
		if (void* call = dlsym(handles[i], name))
			return call;
	}
	return nullptr;
}
