#include "platform/host_quieterrors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

HostQuietErrors::HostQuietErrors()
{
	std::fflush(stderr);	// what was printed before the scope still goes out
	int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
	if (null < 0)
		return;	// nothing to point at: the output stays where it was
	if (null == STDERR_FILENO)
		return;	// there was no standard error; the null device now stands in
	fSaved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
	if (fSaved >= 0 && dup2(null, STDERR_FILENO) < 0) {
		close(fSaved);
		fSaved = -1;
	}
	close(null);
}

HostQuietErrors::~HostQuietErrors()
{
	if (fSaved < 0)
		return;
	std::fflush(stderr);	// buffered text of the scope goes to the null device
	dup2(fSaved, STDERR_FILENO);
	close(fSaved);
}
