// tests/support/full_disk.h: a full disk under one output file, as a creation
// hook of the file replacement (QE_FileReplacement::SetCreationHook): every
// write into the temporary then fails with ENOSPC, as on a disk without room.
#pragma once

#include <fcntl.h>
#include <unistd.h>

// The temporary's descriptor is made to write to a full device.
inline void
FillTheDisk(const char*, int descriptor)
{
	int full = open("/dev/full", O_RDWR | O_CLOEXEC);
	dup2(full, descriptor);
	close(full);
}
