#include "lib_vanu/regularfile.h"

#include <sys/stat.h>

bool
IsRegularFile(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return false;
	struct stat status;
	return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}
