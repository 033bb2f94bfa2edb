// platform/host_library.h: shared libraries opened by name when they are first
// needed, so that a run that never uses them does not load and relocate them
// (and everything behind them) at start.
#pragma once

#include <string>

// Opens the libraries by their file names; false when one of them is missing,
// and then problem (may be null) holds the loader's reason, which names it.
// What opened stays loaded to the end of the process, as a linked library would.
bool HostOpenLibraries(const char* const names[], int count, void* handles[],
	std::string* problem);

// The named call from the first of the libraries that has it; null when none has.
void* HostFindCall(void* const handles[], int count, const char* name);

// Fills the call table member of that name from the libraries, clearing
// complete when it is missing. For X-macro lists of calls.
#define HOST_LIBRARY_FIND(table, handles, count, complete, name) \
	(table).name = reinterpret_cast<decltype((table).name)>(HostFindCall(handles, count, #name)); \
	(complete) = (complete) && (table).name != nullptr;

// Opens the one library and takes its calls into table through fill (handle,
// calls), which answers whether every call was there; table changes only
// when they all were.
template <typename Table, typename Fill>
bool
HostLoadCalls(const char* const library[], Table* table, Fill fill)
{
	void* handle;
	if (!HostOpenLibraries(library, 1, &handle, nullptr))
		return false;
	Table calls;
	if (!fill(&handle, calls))
		return false;
	*table = calls;
	return true;
}
