/*
 * Wraps file descriptors as FFmpeg I/O contexts, so that demuxers and muxers read, write and seek
 * through the callbacks here. Each context carries a FileSource in its opaque pointer, which
 * NewFileIo creates and FreeFileIo closes and deletes. Input opened by path or by descriptor ends
 * in OpenInputOf, which hangs such a context on a format context; HostCloseInput takes both apart
 * again. For output the caller gets the bare context and can ask it for the first write error.
 */
#include "platform/host_movieinput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "platform/host_ffmpeg.h"
#include "platform/host_file.h"


const char kHostAviDemuxers[] = "avi";
const char kHostMovieDemuxers[] = "mov,mp4,m4a,3gp,3g2,mj2,avi,dv,mpeg,matroska,webm,flv";
const char kHostSoundDemuxers[] = "wav,aiff,mov,mp4,m4a,3gp,3g2,mj2,mp3,flac,ogg,au,caf,w64";

static const int kIoBufferSize = 64 * 1024;

// The descriptor behind a custom I/O context, owned by it.
struct FileSource {
	int fFd = -1;
	int fWriteError = 0;	// the system's error of the first write that failed
};

static int
ReadPacket(void* opaque, uint8_t* buffer, int size)
{
	FileSource* source = static_cast<FileSource*>(opaque);
	ssize_t count;
	do {
		count = read(source->fFd, buffer, size_t(size));
	} while (count < 0 && errno == EINTR);
	// A read of 0 bytes is the end of the file, which FFmpeg expects as AVERROR_EOF rather than as
	// 0.
	if (count == 0)
		return AVERROR_EOF;
	return count < 0 ? AVERROR(errno) : int(count);
}

static int64_t
SeekFile(void* opaque, int64_t offset, int whence)
{
	FileSource* source = static_cast<FileSource*>(opaque);
	// FFmpeg asks for the file size through this special whence; the position must not move.
	if (whence == AVSEEK_SIZE) {
		struct stat status;
		return fstat(source->fFd, &status) == 0 ? int64_t(status.st_size) : -1;
	}
	// AVSEEK_FORCE is a hint bit that lseek would reject as part of whence.
	off_t position = lseek(source->fFd, off_t(offset), whence & ~AVSEEK_FORCE);
	return position < 0 ? AVERROR(errno) : int64_t(position);
}

static int
WritePacket(void* opaque, uint8_t* buffer, int size)
{
	FileSource* source = static_cast<FileSource*>(opaque);
	int done = 0;
	// A write may take only a part: if 40000 of 65536 bytes go out, the next pass sends the other
	// 25536.
	while (done < size) {
		ssize_t count = write(source->fFd, buffer + done, size_t(size - done));
		if (count < 0 && errno == EINTR)
			continue;
		// A count of 0 becomes EIO, since retrying it could loop forever.
		if (count <= 0) {
			int error = count < 0 ? errno : EIO;
			if (source->fWriteError == 0)
				source->fWriteError = error;
			return AVERROR(error);
		}
		done += int(count);
	}
	return size;
}

// An I/O context over fd (owned by it), for reading or, with writing, for
// writing.
static AVIOContext*
NewFileIo(int fd, bool writing = false)
{
	FileSource* source = new (std::nothrow) FileSource;
	uint8_t* buffer = static_cast<uint8_t*>(FFmpeg().av_malloc(kIoBufferSize));
	AVIOContext* io = nullptr;
	if (source != nullptr && buffer != nullptr)
		io = FFmpeg().avio_alloc_context(buffer, kIoBufferSize, writing ? 1 : 0, source,
			writing ? nullptr : ReadPacket, writing ? WritePacket : nullptr, SeekFile);
	// On failure fd stays the caller's to close; fFd is set only once the context exists.
	if (io == nullptr) {
		FFmpeg().av_free(buffer);
		delete source;
		return nullptr;
	}
	source->fFd = fd;
	return io;
}

static void
FreeFileIo(AVIOContext* io)
{
	if (io == nullptr)
		return;
	FileSource* source = static_cast<FileSource*>(io->opaque);
	close(source->fFd);
	delete source;
	// FFmpeg may have replaced the buffer given at creation, so the one the context holds now is
	// freed; avio_context_free leaves it alone.
	FFmpeg().av_freep(&io->buffer);
	FFmpeg().avio_context_free(&io);
}

AVIOContext*
HostNewOutputIo(int descriptor)
{
	if (descriptor < 0 || !HostFFmpegReady())
		return nullptr;
	int fd = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
	if (fd < 0)
		return nullptr;
	// A new temporary is empty already: only a file that holds something is
	// emptied, so that what the writes meet (a full disk) is what says why.
	struct stat status;
	if (fstat(fd, &status) != 0 || (status.st_size > 0 && ftruncate(fd, 0) != 0)
			|| lseek(fd, 0, SEEK_SET) != 0) {
		int error = errno;
		close(fd);
		errno = error;
		return nullptr;
	}
	AVIOContext* io = NewFileIo(fd, true);
	if (io == nullptr) {
		close(fd);
		errno = ENOMEM;
	}
	return io;
}

int
HostOutputIoError(const AVIOContext* io)
{
	return io != nullptr ? static_cast<const FileSource*>(io->opaque)->fWriteError : 0;
}

void
HostFreeOutputIo(AVIOContext* io)
{
	FreeFileIo(io);
}

// Reads the stream information of the file open at fd (taken over) through
// a demuxer of the list.
static AVFormatContext*
OpenInputOf(int fd, const char* demuxers)
{
	AVIOContext* io = NewFileIo(fd);
	if (io == nullptr) {
		close(fd);
		return nullptr;
	}
	AVFormatContext* context = FFmpeg().avformat_alloc_context();
	if (context == nullptr) {
		FreeFileIo(io);
		return nullptr;
	}
	context->pb = io;
	// Keeps avformat_close_input from closing pb, which has to go through FreeFileIo to release
	// its FileSource.
	context->flags |= AVFMT_FLAG_CUSTOM_IO;
	AVDictionary* options = nullptr;
	FFmpeg().av_dict_set(&options, "format_whitelist", demuxers, 0);
	FFmpeg().av_dict_set(&options, "protocol_whitelist", "file", 0);
	int status = FFmpeg().avformat_open_input(&context, "", nullptr, &options);
	// FFmpeg leaves the options it did not use in the dictionary, so it is freed whether the open
	// succeeded or not.
	FFmpeg().av_dict_free(&options);
	if (status < 0) {
		FreeFileIo(io);	// avformat_open_input freed the context
		return nullptr;
	}
	if (FFmpeg().avformat_find_stream_info(context, nullptr) < 0) {
		HostCloseInput(context);
		return nullptr;
	}
	return context;
}

AVFormatContext*
HostOpenInput(const char* path, const char* demuxers)
{
	if (path == nullptr || path[0] == '\0' || !HostFFmpegReady())
		return nullptr;
	int fd = HostOpenRegularFile(path, nullptr);
	return fd < 0 ? nullptr : OpenInputOf(fd, demuxers);
}

AVFormatContext*
HostOpenInputFrom(int descriptor, const char* demuxers)
{
	if (descriptor < 0 || !HostFFmpegReady())
		return nullptr;
	// The copy shares its file offset with descriptor, so the rewind and the reads move the
	// caller's position too.
	int fd = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
	if (fd < 0)
		return nullptr;
	if (lseek(fd, 0, SEEK_SET) != 0) {
		close(fd);
		return nullptr;
	}
	return OpenInputOf(fd, demuxers);
}

void
HostCloseInput(AVFormatContext* context)
{
	if (context == nullptr)
		return;
	// Closing frees the context, so pb must be picked up first.
	AVIOContext* io = context->pb;
	FFmpeg().avformat_close_input(&context);
	FreeFileIo(io);
}
