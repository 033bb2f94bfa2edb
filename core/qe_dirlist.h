// core/qe_dirlist.h: QE_DirList, the names of a folder's entries, files and
// sub-folders alike, in the order the file system keeps them.
#pragma once

#include "platform/host_find.h"

class QE_DirList {
public:
	explicit QE_DirList(const char* folder);	// no trailing separator
	~QE_DirList();
	QE_DirList(const QE_DirList&) = delete;
	QE_DirList& operator=(const QE_DirList&) = delete;

	// The next name without its folder, never "." or ".."; nullptr once the
	// entries are used up (at once for a folder that cannot be listed). The
	// text stays valid until the next call.
	const char* NextEntry();

private:
	HostFind* fSearch = nullptr;	// owned; nullptr once the listing is over
	host_find_data fFound{};		// the entry found last, not yet returned
	char fName[260] = {};			// the name returned last
};
