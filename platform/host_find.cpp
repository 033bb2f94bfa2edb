/*
 * Walks one folder with readdir and keeps the entries whose names fit a wildcard. HostFindFirst
 * splits the pattern at its last slash and runs HostFindNext once, so a search it returns has
 * already delivered a match. Later calls go on from the position held in the open folder.
 */
#include "platform/host_find.h"

#include <dirent.h>
#include <fnmatch.h>

#include <cstring>
#include <new>
#include <string>

class HostFind {
public:
	DIR* fFolder = nullptr;	// owned: closed by HostFindClose
	std::string fNamePattern;
};

bool
HostFindNext(HostFind* search, host_find_data* found)
{
	if (search == nullptr)
		return false;
	while (dirent* entry = readdir(search->fFolder)) {
		if (fnmatch(search->fNamePattern.c_str(), entry->d_name, 0) != 0)
			continue;
		// At most 259 bytes are copied, which leaves room for the ending zero.
		size_t length = strnlen(entry->d_name, sizeof(found->name) - 1);
		memcpy(found->name, entry->d_name, length);
		found->name[length] = '\0';
		return true;
	}
	return false;
}

HostFind*
HostFindFirst(const char* pattern, host_find_data* found)
{
	if (pattern == nullptr)
		return nullptr;
	const char* slash = strrchr(pattern, '/');
	std::string folder = slash == nullptr ? std::string(".") : std::string(pattern, slash);
	if (folder.empty())
		folder = "/";
	std::string name = slash == nullptr ? pattern : slash + 1;
	if (name == "*.*")
		name = "*";	// Windows lets "*.*" match names without a dot too

	HostFind* search = new (std::nothrow) HostFind;	// the caller closes it
	if (search == nullptr)
		return nullptr;
	search->fFolder = opendir(folder.c_str());
	search->fNamePattern = name;
	// The folder is tested first, so readdir never gets a null one.
	if (search->fFolder == nullptr || !HostFindNext(search, found)) {
		HostFindClose(search);
		return nullptr;
	}
	return search;
}

void
HostFindClose(HostFind* search)
{
	if (search == nullptr)
		return;
	if (search->fFolder != nullptr)
		closedir(search->fFolder);
	delete search;
}
