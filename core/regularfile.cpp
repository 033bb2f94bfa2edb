/*
 * Reads regular files in pieces up to a size limit and remembers the one that last failed. The
 * string version of ReadRegularFile wraps the sink version, so both follow the same checks.
 * FailedFile compares a path's present time and size with the stamp taken by Remember.
 */
#include "core/regularfile.h"

#include "platform/host_file.h"

static const size_t kPieceSize = 65536;

bool
IsRegularFile(const char* path)
{
	return HostIsRegularFile(path);
}

namespace {

// Closes the descriptor however the reader returns.
class Descriptor {
public:
	explicit Descriptor(int fd) : fFd(fd) {}
	~Descriptor() { HostCloseFile(fFd); }
	Descriptor(const Descriptor&) = delete;
	Descriptor& operator=(const Descriptor&) = delete;

	int Get() const { return fFd; }

private:
	int fFd;
};

class StringSink : public FileBytesSink {
public:
	explicit StringSink(std::string& bytes) : fBytes(bytes) {}
	void Take(const char* bytes, size_t count) override { fBytes.append(bytes, count); }

private:
	std::string& fBytes;
};

}	// namespace

file_read_result
ReadRegularFile(const char* path, int64_t limit, FileBytesSink& sink)
{
	host_path_problem problem = HOST_PATH_OK;
	Descriptor file(HostOpenRegularFile(path, &problem));
	if (file.Get() < 0)
		return problem == HOST_PATH_NOT_REGULAR ? FILE_READ_NOT_REGULAR : FILE_READ_CANNOT_OPEN;
	// Refuses a file already too large before the sink receives anything.
	if (HostRegularFileSize(file.Get()) > limit)
		return FILE_READ_TOO_LARGE;
	char piece[kPieceSize];
	int64_t total = 0;
	for (;;) {
		int64_t count = HostReadFile(file.Get(), piece, sizeof piece);
		if (count < 0)
			return FILE_READ_FAILED;
		if (count == 0)
			return FILE_READ_OK;
		total += count;
		// Checked before the piece is handed on, so the sink never receives more than limit bytes
		// in total.
		if (total > limit)
			return FILE_READ_TOO_LARGE;	// it grew while it was read
		sink.Take(piece, size_t(count));
	}
}

file_read_result
ReadRegularFile(const char* path, int64_t limit, std::string& bytes)
{
	bytes.clear();
	StringSink sink(bytes);
	file_read_result result = ReadRegularFile(path, limit, sink);
	// Drops the pieces that arrived before the failure.
	if (result != FILE_READ_OK)
		bytes.clear();
	return result;
}

bool
FailedFile::IsKnownFailure(const char* path) const
{
	if (!fRemembered || path == nullptr || fPath != path)
		return false;
	int64_t time;
	int64_t size;
	// The stamp is taken afresh at each call, so a change of either time or size makes the file
	// worth another try.
	HostRegularFileStamp(path, &time, &size);
	return time == fTime && size == fSize;
}

void
FailedFile::Remember(const char* path)
{
	// A null path is kept as an empty one; IsKnownFailure answers false for null all the same.
	fPath.Set(path != nullptr ? path : "");
	HostRegularFileStamp(path, &fTime, &fSize);
	fRemembered = true;
}

void
FailedFile::Forget()
{
	fRemembered = false;
	fPath.Set("");
}
