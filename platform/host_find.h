// platform/host_find.h: the host's folder search. A search is started with a
// pattern, a folder and a wildcard name joined by '/' ("docs/*.*"), and
// delivers the matching entries one by one in the order the file system keeps
// them, "." and ".." included.
#pragma once

class HostFind;

struct host_find_data {
	char name[260];	// the entry's name without its folder
};

// Starts the search and fills found with the first match; nullptr when the
// folder cannot be read or nothing matches. The name "*.*" matches every
// entry, with or without a dot. The caller closes the search.
HostFind* HostFindFirst(const char* pattern, host_find_data* found);

// Fills found with the next match; false when there is none.
bool HostFindNext(HostFind* search, host_find_data* found);

// Ends the search; nothing for nullptr.
void HostFindClose(HostFind* search);
