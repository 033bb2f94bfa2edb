#include "lib_vanu/layerscriptfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static const size_t kPieceSize = 65536;
static const int kBytesPerMegabyte = 1024 * 1024;

namespace {

// Closes the descriptor however the reader returns.
class Descriptor {
public:
	explicit Descriptor(int fd) : fFd(fd) {}
	~Descriptor()
	{
		if (fFd >= 0)
			close(fFd);
	}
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
	if (path == nullptr || path[0] == '\0')
		return FILE_READ_CANNOT_OPEN;
	// Without blocking, opening a pipe that nobody writes to returns at once;
	// what the path names is then told from the open file itself, so that it
	// cannot be swapped between a check and the open.
	Descriptor file(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
	if (file.Get() < 0)
		return FILE_READ_CANNOT_OPEN;
	struct stat status;
	if (fstat(file.Get(), &status) != 0)
		return FILE_READ_FAILED;
	if (!S_ISREG(status.st_mode))
		return FILE_READ_NOT_REGULAR;
	if (int64_t(status.st_size) > limit)
		return FILE_READ_TOO_LARGE;
	char piece[kPieceSize];
	int64_t total = 0;
	for (;;) {
		ssize_t count = read(file.Get(), piece, sizeof piece);
		if (count < 0 && errno == EINTR)
			continue;
		if (count < 0)
			return FILE_READ_FAILED;
		if (count == 0)
			return FILE_READ_OK;
		total += count;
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
	if (result != FILE_READ_OK)
		bytes.clear();
	return result;
}

QE_String
LayerScriptProblem(file_read_result result)
{
	QE_String text;
	switch (result) {
		case FILE_READ_OK:
			break;
		case FILE_READ_CANNOT_OPEN:
			text.Set("cannot be opened");
			break;
		case FILE_READ_NOT_REGULAR:
			text.Set("is not a regular file");
			break;
		case FILE_READ_TOO_LARGE:
			text.Set("is larger than ");
			text.AppendInt(LAYER_SCRIPT_SIZE_LIMIT / kBytesPerMegabyte);
			text.Append(" MB");
			break;
		case FILE_READ_FAILED:
			text.Set("could not be read");
			break;
	}
	return text;
}
