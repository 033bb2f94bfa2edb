// platform/host_movieinput.h: opening a local regular file for FFmpeg's
// demuxers without letting FFmpeg resolve names, shared by the movie reader
// and the writer's sound stream.
#pragma once

struct AVFormatContext;
struct AVIOContext;

// Demuxers a movie or sound file may be read with; none of them is a playlist
// or a concatenation, which could name further files or addresses.
extern const char kHostAviDemuxers[];
extern const char kHostMovieDemuxers[];
extern const char kHostSoundDemuxers[];

// Opens the path itself (no protocol names, no FIFO wait), refuses anything
// but a regular file, and reads the stream information through a demuxer of
// the comma-separated list. Nested opens are limited to the "file" protocol.
// Null on failure; close the answer with HostCloseInput.
AVFormatContext* HostOpenInput(const char* path, const char* demuxers);
// The same from the start of the file open at descriptor (the caller keeps
// it; a copy of it is read), which is never looked up by name.
AVFormatContext* HostOpenInputFrom(int descriptor, const char* demuxers);
void HostCloseInput(AVFormatContext* context);

// An I/O context for a muxer writing through a copy of descriptor, a file
// open for writing that is emptied first; null, with errno set, when none can
// be made. Free it with HostFreeOutputIo, after flushing what is buffered
// (avio_flush).
AVIOContext* HostNewOutputIo(int descriptor);
void HostFreeOutputIo(AVIOContext* io);
// The system's error number of the first write through the context that
// failed (ENOSPC for a full disk); 0 while every write went out.
int HostOutputIoError(const AVIOContext* io);
