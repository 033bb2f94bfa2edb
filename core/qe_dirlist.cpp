#include "core/qe_dirlist.h"

#include <cstdio>
#include <cstring>

static bool
IsDotEntry(const char* name)
{
	return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

QE_DirList::QE_DirList(const char* folder)
{
	if (folder == nullptr)
		return;
	char pattern[4096];
	int length = snprintf(pattern, sizeof(pattern), "%s%s", folder, "/*.*");
	if (length < 0 || size_t(length) >= sizeof(pattern))
		return;	// a path this long names no folder: the list is empty
	fSearch = HostFindFirst(pattern, &fFound);
}

QE_DirList::~QE_DirList()
{
	HostFindClose(fSearch);
}

const char*
QE_DirList::NextEntry()
{
	if (fSearch == nullptr)
		return nullptr;

	strcpy(fName, fFound.name);
	bool more = HostFindNext(fSearch, &fFound);
	while (more && IsDotEntry(fName)) {
		strcpy(fName, fFound.name);
		more = HostFindNext(fSearch, &fFound);
	}
	if (!more) {
		HostFindClose(fSearch);	// released as soon as the last entry is taken
		fSearch = nullptr;
	}
	return IsDotEntry(fName) ? nullptr : fName;
}
