/*
 * Writes the movie to the replacement's stream and commits it only when both the output and the
 * close succeeded.
 */
#include "app/swffile.h"

#include <cerrno>
#include <cstdio>

#include "core/qe_filereplacement.h"
#include "core/qe_status.h"

const int kSwfCompression = 9;

int
SaveSwfFile(SWFMovie movie, QE_FileReplacement& file)
{
	FILE* stream = file.OpenStream();
	if (stream == nullptr)
		return QE_WRITE_FAILED;
	// Cleared first so that NoteError does not pick up a value left by an earlier call.
	errno = 0;
	int size = SWFMovie_output(movie, stream, kSwfCompression);
	if (size < 0)
		file.NoteError(errno);
	bool closed = file.CloseStream(stream);
	if (size < 0 || !closed)
		return file.Problem() == HOST_PATH_NO_SPACE ? QE_DISK_FULL : QE_WRITE_FAILED;
	return file.Commit(size);
}
