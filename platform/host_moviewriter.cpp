/*
 * Encodes frames with one FFmpeg video encoder into an AVI or QuickTime file, and tells which
 * encoders each container can take. HostMovieCreate picks a pixel format, opens the encoder and
 * writes the header; each HostMovieWriteFrame fills the one reused frame, sends it to the encoder
 * and drains the packets into the file. HostMovieFinish flushes the encoder, writes the trailer
 * and, when a sound was chosen, has the finished movie written again with it into a second
 * descriptor. Finish and Discard both free the writer, so exactly one of them ends its use.
 */
#include "platform/host_movie.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "platform/host_encoderquestion.h"
#include "platform/host_ffmpeg.h"
#include "platform/host_movieinput.h"
#include "platform/host_quieterrors.h"
#include "platform/host_moviesound.h"

struct HostMovieWriter {
	int fDescriptor = -1;				// owned: a copy of the caller's
	AVIOContext* fOutput = nullptr;		// owned; fFormat's while it has it
	host_movie_kind fKind = HOST_MOVIE_AVI;
	// Once set up, its fPalette points at the writer's own table below, not at the caller's.
	HostVideoFormat fVideo;
	uint32_t fPalette[256] = {};
	AVFormatContext* fFormat = nullptr;	// owned, with its output file
	AVCodecContext* fCodec = nullptr;	// owned
	AVStream* fStream = nullptr;		// owned by fFormat
	AVFrame* fFrame = nullptr;			// owned; in the encoder's pixel format
	AVPacket* fPacket = nullptr;		// owned
	SwsContext* fScaler = nullptr;		// owned; null when no conversion is needed
	// Also gives the next frame's timestamp and the length of the video.
	int64_t fFramesWritten = 0;
	HostMovieSound fSound;
	int fFileError = 0;					// why the file could not be set up for writing
};

// The system's error of what kept the writer's file from taking the movie,
// 0 when the file took every byte it was given.
static int
FileErrorOf(const HostMovieWriter* writer)
{
	// Kept apart because fOutput does not exist yet when the setup of the file fails.
	if (writer->fFileError != 0)
		return writer->fFileError;
	return HostOutputIoError(writer->fOutput);
}

static const char*
ContainerName(host_movie_kind kind)
{
	return kind == HOST_MOVIE_AVI ? "avi" : "mov";
}

static AVPixelFormat
InputFormat(int depth)
{
	switch (depth) {
		case 32: return AV_PIX_FMT_BGRA;
		case 24: return AV_PIX_FMT_BGR24;
		default: return AV_PIX_FMT_PAL8;
	}
}

// Looking at the first component is enough to drop RGB565 (5 bits) and RGB48 (16 bits).
static bool
IsEightBitRgb(const AVPixFmtDescriptor* d)
{
	return (d->flags & AV_PIX_FMT_FLAG_RGB) != 0 && (d->flags & AV_PIX_FMT_FLAG_PAL) == 0
		&& (d->flags & AV_PIX_FMT_FLAG_HWACCEL) == 0 && d->comp[0].depth == 8;
}

// A format FFmpeg has no description of counts as hardware, so callers pass over it.
static bool
IsHardware(AVPixelFormat format)
{
	const AVPixFmtDescriptor* d = FFmpeg().av_pix_fmt_desc_get(format);
	return d == nullptr || (d->flags & AV_PIX_FMT_FLAG_HWACCEL) != 0;
}

// The encoder pixel format frames of the depth go into, or NONE when the
// encoder takes none for it (see HostMovieCreate).
static AVPixelFormat
ChoosePixelFormat(const AVCodec* codec, int depth, bool keepAlpha)
{
	const AVPixelFormat* list = codec->pix_fmts;
	// An encoder without a list is tried with the frames' own layout, which then needs no scaler.
	if (list == nullptr)
		return InputFormat(depth);
	std::vector<AVPixelFormat> candidates;
	bool anyRgbOrPalette = false;
	for (const AVPixelFormat* f = list; *f != AV_PIX_FMT_NONE; f++) {
		const AVPixFmtDescriptor* d = FFmpeg().av_pix_fmt_desc_get(*f);
		if (d == nullptr || IsHardware(*f))
			continue;
		if ((d->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL)) != 0)
			anyRgbOrPalette = true;
		bool take = false;
		// Indexed frames go into a palette format or nowhere; they are never turned into RGB.
		if (depth == 8)
			take = *f == AV_PIX_FMT_PAL8;
		else if (depth == 24 || !keepAlpha)
			take = IsEightBitRgb(d);
		else
			take = IsEightBitRgb(d) && ((d->flags & AV_PIX_FMT_FLAG_ALPHA) != 0
				|| FFmpeg().av_get_bits_per_pixel(d) == 32);
		if (take)
			candidates.push_back(*f);
	}
	// Encoders of YUV or grey only convert 32-bit frames themselves.
	if (candidates.empty() && depth == 32 && !anyRgbOrPalette) {
		for (const AVPixelFormat* f = list; *f != AV_PIX_FMT_NONE; f++)
			if (!IsHardware(*f))
				candidates.push_back(*f);
	}
	// An encoder listing only YUV gets here with candidates for 32-bit frames but with none for
	// 24-bit ones, which HostMovieCreate then reports as HOST_MOVIE_REFUSED.
	if (candidates.empty())
		return AV_PIX_FMT_NONE;
	// FFmpeg reads the list up to this end mark.
	candidates.push_back(AV_PIX_FMT_NONE);
	// With alpha dropped, the source is named as BGR0, whose fourth byte is padding, so a format
	// without alpha does not count as a loss.
	AVPixelFormat source = depth == 32 && !keepAlpha ? AV_PIX_FMT_BGR0 : InputFormat(depth);
	return FFmpeg().avcodec_find_best_pix_fmt_of_list(candidates.data(), source,
		depth == 32 && keepAlpha, nullptr);
}

// Also takes a writer whose setup stopped half-way: the FFmpeg free calls accept null, and fStream
// goes with fFormat.
static void
FreeWriter(HostMovieWriter* writer)
{
	if (writer->fFormat != nullptr) {
		// Detached first, so that the output is freed once, by HostFreeOutputIo below.
		writer->fFormat->pb = nullptr;	// fOutput
		FFmpeg().avformat_free_context(writer->fFormat);
	}
	HostFreeOutputIo(writer->fOutput);
	if (writer->fDescriptor >= 0)
		close(writer->fDescriptor);
	FFmpeg().sws_freeContext(writer->fScaler);
	FFmpeg().av_packet_free(&writer->fPacket);
	FFmpeg().av_frame_free(&writer->fFrame);
	FFmpeg().avcodec_free_context(&writer->fCodec);
	delete writer;
}

static bool
ValidFormat(const HostVideoFormat* f)
{
	if (f->fWidth <= 0 || f->fHeight <= 0 || f->fTimeScale <= 0 || f->fFrameDuration <= 0)
		return false;
	// At the limit a 32-bit frame has 16384 * 16384 * 4 = 1073741824 bytes, which still fits a
	// signed 32-bit int.
	if (f->fWidth > 16384 || f->fHeight > 16384)
		return false;
	// Indexed frames need a palette, as HostMovieCreate copies 256 entries from it.
	return f->fDepth == 32 || f->fDepth == 24 || (f->fDepth == 8 && f->fPalette != nullptr);
}

// AVI files count frames: one tick of the time base is one frame, so a rate
// of 2997/100 is written as such rather than as 100 ticks of 1/2997 with
// empty frames between. QuickTime keeps time in units of the track's scale.
static AVRational
CodecTimeBase(const HostMovieWriter* writer)
{
	if (writer->fKind == HOST_MOVIE_AVI)
		return AVRational{writer->fVideo.fFrameDuration, writer->fVideo.fTimeScale};
	return AVRational{1, writer->fVideo.fTimeScale};
}

// Needs fFormat allocated. What it leaves in the writer after a failure is released by FreeWriter.
static bool
OpenEncoder(HostMovieWriter* writer, const AVCodec* codec, AVPixelFormat pixelFormat,
	const HostEncoderSettings* settings)
{
	AVCodecContext* c = FFmpeg().avcodec_alloc_context3(codec);
	writer->fCodec = c;
	if (c == nullptr)
		return false;
	c->width = writer->fVideo.fWidth;
	c->height = writer->fVideo.fHeight;
	c->pix_fmt = pixelFormat;
	c->time_base = CodecTimeBase(writer);
	c->framerate = AVRational{writer->fVideo.fTimeScale, writer->fVideo.fFrameDuration};
	// Without an interval every frame is a key frame; HostMovieWriteFrame reads this field again
	// to ask for them.
	c->gop_size = settings->fKeyFrameEvery > 0 ? settings->fKeyFrameEvery : 1;
	c->max_b_frames = 0;	// decoding order stays the frame order
	c->thread_count = 1;
	// The encoder wants the quantiser in lambda units: FF_QP2LAMBDA is 118, so an fQScale of 3
	// becomes 354.
	if (settings->fQScale > 0) {
		c->flags |= AV_CODEC_FLAG_QSCALE;
		c->global_quality = FF_QP2LAMBDA * settings->fQScale;
	}
	if (settings->fBitRate > 0)
		c->bit_rate = settings->fBitRate;
	// Such containers store the codec's headers once, outside the frames. The flag has to be set
	// before the encoder opens.
	if ((writer->fFormat->oformat->flags & AVFMT_GLOBALHEADER) != 0)
		c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
	if (FFmpeg().avcodec_open2(c, codec, nullptr) < 0)
		return false;
	// The stream's parameters are copied after the opening, because only then does the context
	// hold the headers the encoder made.
	writer->fStream = FFmpeg().avformat_new_stream(writer->fFormat, nullptr);
	if (writer->fStream == nullptr
			|| FFmpeg().avcodec_parameters_from_context(writer->fStream->codecpar, c) < 0)
		return false;
	// Only a proposal: avformat_write_header may change it, which is why DrainPackets rescales.
	writer->fStream->time_base = c->time_base;
	writer->fStream->avg_frame_rate = c->framerate;
	writer->fFrame = FFmpeg().av_frame_alloc();
	writer->fPacket = FFmpeg().av_packet_alloc();
	if (writer->fFrame == nullptr || writer->fPacket == nullptr)
		return false;
	// av_frame_get_buffer works out the planes from format, width and height, so these come first.
	writer->fFrame->format = pixelFormat;
	writer->fFrame->width = c->width;
	writer->fFrame->height = c->height;
	if (FFmpeg().av_frame_get_buffer(writer->fFrame, 0) < 0)
		return false;
	AVPixelFormat input = InputFormat(writer->fVideo.fDepth);
	if (input != pixelFormat) {
		// Both sides have the same size, so this changes the pixel layout and never the picture's
		// dimensions.
		writer->fScaler = FFmpeg().sws_getContext(c->width, c->height, input, c->width, c->height,
			pixelFormat, SWS_POINT | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
		if (writer->fScaler == nullptr)
			return false;
	}
	return true;
}

// Runs after OpenEncoder, since the header describes the stream made there.
static bool
OpenFile(HostMovieWriter* writer)
{
	// Through the caller's descriptor, never by the name: what stands at
	// the name could meanwhile be a link somebody put there.
	writer->fOutput = HostNewOutputIo(writer->fDescriptor);
	if (writer->fOutput == nullptr) {
		// Read at once, before FreeWriter's calls can overwrite errno.
		writer->fFileError = errno;
		return false;
	}
	writer->fFormat->pb = writer->fOutput;
	// Tells FFmpeg that pb is the caller's, so it does not close it.
	writer->fFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
	AVDictionary* muxing = nullptr;
	int status;
	// Left to itself the mov muxer may choose a finer scale than the caller's, a multiple of 600
	// for instance.
	if (writer->fKind == HOST_MOVIE_QUICKTIME)
		FFmpeg().av_dict_set_int(&muxing, "video_track_timescale", writer->fVideo.fTimeScale, 0);
	status = FFmpeg().avformat_write_header(writer->fFormat, &muxing);
	FFmpeg().av_dict_free(&muxing);
	return status >= 0;
}

HostMovieWriter*
HostMovieCreate(int descriptor, host_movie_kind kind, const HostVideoFormat* format,
	const HostEncoderSettings* settings, int* result)
{
	int ignored;
	if (result == nullptr)
		result = &ignored;
	*result = HOST_MOVIE_FAILED;
	// Cleared so that an earlier call's error is not taken for this one's.
	errno = 0;
	if (descriptor < 0 || format == nullptr || settings == nullptr
			|| settings->fEncoder == nullptr || !ValidFormat(format) || !HostFFmpegReady())
		return nullptr;
	const AVCodec* codec = FFmpeg().avcodec_find_encoder_by_name(settings->fEncoder);
	// FFmpeg may know the encoder although the container cannot hold its output or it needs
	// hardware; the list leaves those out.
	if (codec == nullptr || !HostMovieHasEncoder(kind, settings->fEncoder))
		return nullptr;
	AVPixelFormat pixelFormat = ChoosePixelFormat(codec, format->fDepth, settings->fKeepAlpha);
	if (pixelFormat == AV_PIX_FMT_NONE) {
		*result = HOST_MOVIE_REFUSED;
		return nullptr;
	}

	HostMovieWriter* writer = new (std::nothrow) HostMovieWriter;
	if (writer == nullptr)
		return nullptr;
	// The caller keeps its own descriptor and may close it. Both share one file position, and the
	// copy is not passed on to programs started later.
	writer->fDescriptor = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
	writer->fFileError = writer->fDescriptor < 0 ? errno : 0;
	writer->fKind = kind;
	writer->fVideo = *format;
	if (format->fDepth == 8)
		memcpy(writer->fPalette, format->fPalette, sizeof writer->fPalette);
	// The struct copy above took over the caller's pointer; from here on the caller's table may go
	// away.
	writer->fVideo.fPalette = writer->fPalette;
	// The order matters: the encoder's stream needs the format context, and the header needs the
	// stream. The first failure stops the chain.
	if (writer->fDescriptor < 0 || FFmpeg().avformat_alloc_output_context2(&writer->fFormat,
			nullptr, ContainerName(kind), nullptr) < 0 || writer->fFormat == nullptr
			|| !OpenEncoder(writer, codec, pixelFormat, settings) || !OpenFile(writer)) {
		// Fetched before FreeWriter releases the output that knows it, and put into errno
		// afterwards, as closing may change errno.
		int error = FileErrorOf(writer);
		FreeWriter(writer);
		errno = error;
		return nullptr;
	}
	*result = HOST_MOVIE_OK;
	return writer;
}

// Moves all packets the encoder has ready into the file. One frame may yield none or several;
// EAGAIN (wants another frame) and EOF (flushed) are both the normal end.
static bool
DrainPackets(HostMovieWriter* writer)
{
	for (;;) {
		int status = FFmpeg().avcodec_receive_packet(writer->fCodec, writer->fPacket);
		if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
			return true;
		if (status < 0)
			return false;
		// If the muxer chose 1/1200 where the encoder counts in 1/600, a timestamp of 25 becomes
		// 50.
		FFmpeg().av_packet_rescale_ts(writer->fPacket, writer->fCodec->time_base,
			writer->fStream->time_base);
		writer->fPacket->stream_index = writer->fStream->index;
		// This call takes over the packet's data and leaves the packet blank, ready for the next
		// round.
		if (FFmpeg().av_interleaved_write_frame(writer->fFormat, writer->fPacket) < 0)
			return false;
	}
}

static void
FillFrame(HostMovieWriter* writer, const uint8_t* pixels, int rowBytes)
{
	AVFrame* frame = writer->fFrame;
	const HostVideoFormat& video = writer->fVideo;
	if (writer->fScaler != nullptr) {
		// Indexed frames never get here, as they go into PAL8 unscaled, so no palette plane is
		// passed.
		const uint8_t* planes[4] = {pixels, nullptr, nullptr, nullptr};
		int strides[4] = {rowBytes, 0, 0, 0};
		FFmpeg().sws_scale(writer->fScaler, planes, strides, 0, video.fHeight, frame->data,
			frame->linesize);
		return;
	}
	int bytesPerPixel = video.fDepth / 8;
	// Copied row by row because FFmpeg may pad its rows: 5 pixels of 24 bits fill 15 bytes of a
	// longer line. A negative rowBytes walks upwards through the caller's memory.
	for (int y = 0; y < video.fHeight; y++)
		memcpy(frame->data[0] + ptrdiff_t(y) * frame->linesize[0],
			pixels + ptrdiff_t(y) * rowBytes, size_t(video.fWidth) * size_t(bytesPerPixel));
	// PAL8 frames carry their 256 colours in the second plane.
	if (video.fDepth == 8)
		memcpy(frame->data[1], writer->fPalette, sizeof writer->fPalette);
}

int
HostMovieWriteFrame(HostMovieWriter* writer, const uint8_t* pixels, int rowBytes)
{
	errno = 0;
	if (writer == nullptr || pixels == nullptr)
		return HOST_MOVIE_FAILED;
	// The encoder may still refer to the previous picture; then the frame gets a new buffer
	// instead of being overwritten.
	if (FFmpeg().av_frame_make_writable(writer->fFrame) < 0)
		return HOST_MOVIE_FAILED;
	FillFrame(writer, pixels, rowBytes);
	// Counted in CodecTimeBase's unit. With scale 600 and duration 25, the third frame has
	// timestamp 2 in AVI (units of 25/600) and 50 in QuickTime (units of 1/600): both 1/12 second.
	writer->fFrame->pts = writer->fKind == HOST_MOVIE_AVI ? writer->fFramesWritten
		: writer->fFramesWritten * writer->fVideo.fFrameDuration;
	writer->fFrame->pict_type = writer->fCodec->gop_size == 1 ? AV_PICTURE_TYPE_I
		: AV_PICTURE_TYPE_NONE;
	if (FFmpeg().avcodec_send_frame(writer->fCodec, writer->fFrame) < 0 || !DrainPackets(writer)) {
		errno = FileErrorOf(writer);
		return HOST_MOVIE_FAILED;
	}
	// A failed frame is not counted, so it adds nothing to the video's length.
	writer->fFramesWritten++;
	return HOST_MOVIE_OK;
}

// How long the frames written so far last.
static double
VideoSeconds(const HostMovieWriter* writer)
{
	// 48 frames of duration 25 at scale 600 last 2 seconds. The conversion to double comes first
	// to keep fractions.
	return double(writer->fFramesWritten) * writer->fVideo.fFrameDuration
		/ writer->fVideo.fTimeScale;
}

// Only notes the choice; the sound is written in HostMovieFinish.
bool
HostMovieAddPcm(HostMovieWriter* writer, const HostPcmFormat* format, const uint8_t* data,
	int64_t bytes)
{
	if (writer == nullptr || format == nullptr || (data == nullptr && bytes > 0))
		return false;
	return HostSoundSetPcm(&writer->fSound, ContainerName(writer->fKind), format, data, bytes);
}

bool
HostMovieAddSoundFile(HostMovieWriter* writer, const char* path)
{
	if (writer == nullptr)
		return false;
	return HostSoundSetFile(&writer->fSound, ContainerName(writer->fKind), path);
}

// Decodes no more than the frames written so far last, so call it after the last frame.
bool
HostMovieAddDecodedSound(HostMovieWriter* writer, const char* path)
{
	if (writer == nullptr || path == nullptr)
		return false;
	return HostSoundSetDecoded(&writer->fSound, ContainerName(writer->fKind), path,
		VideoSeconds(writer));
}

// The result speaks of the video alone; a sound that failed shows only in withSound. The writer is
// freed either way.
int
HostMovieFinish(HostMovieWriter* writer, int soundOutput, bool* withSound)
{
	if (withSound != nullptr)
		*withSound = false;
	errno = 0;
	if (writer == nullptr)
		return HOST_MOVIE_FAILED;
	// A null frame tells the encoder that no more follow, so it hands out what it held back.
	bool finished = FFmpeg().avcodec_send_frame(writer->fCodec, nullptr) >= 0 && DrainPackets(writer);
	// The call stands before finished so that the trailer is written even when draining failed.
	finished = FFmpeg().av_write_trailer(writer->fFormat) >= 0 && finished;
	// Pushes out buffered bytes, so that a late write error shows in the check below and the sound
	// step reads a complete file.
	FFmpeg().avio_flush(writer->fOutput);
	finished = writer->fOutput->error == 0 && finished;
	if (finished && writer->fSound.fKind != HostMovieSound::kNone && soundOutput >= 0) {
		// The sound goes in as the finished movie is written again with it
		// beside the video; when that fails the movie stays silent.
		bool muxed = HostSoundMux(&writer->fSound, writer->fDescriptor, soundOutput,
			writer->fKind == HOST_MOVIE_AVI ? kHostAviDemuxers : kHostMovieDemuxers,
			ContainerName(writer->fKind), VideoSeconds(writer));
		if (withSound != nullptr)
			*withSound = muxed;
	}
	int error = finished ? 0 : FileErrorOf(writer);
	FreeWriter(writer);
	errno = error;
	return finished ? HOST_MOVIE_OK : HOST_MOVIE_FAILED;
}

// Writes no trailer; what already reached the file stays there for the caller to deal with.
void
HostMovieDiscard(HostMovieWriter* writer)
{
	if (writer != nullptr)
		FreeWriter(writer);
}

// --- Encoder lists ---------------------------------------------------------

static bool
IsSoftwareEncoder(const AVCodec* codec)
{
	// Experimental encoders open only with a compliance setting that OpenEncoder does not make.
	if ((codec->capabilities & (AV_CODEC_CAP_HARDWARE | AV_CODEC_CAP_EXPERIMENTAL)) != 0)
		return false;
	if (codec->pix_fmts == nullptr)
		return true;
	// One software format is enough, since ChoosePixelFormat skips the hardware ones.
	for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; f++)
		if (!IsHardware(*f))
			return true;
	return false;
}

static std::vector<const AVCodec*>
BuildEncoderList(const char* containerName)
{
	std::vector<const AVCodec*> list;
	if (!HostFFmpegReady())
		return list;
	const AVOutputFormat* container = FFmpeg().av_guess_format(containerName, nullptr, nullptr);
	if (container == nullptr)
		return list;
	void* it = nullptr;
	// The query gives 1 for yes, 0 for no and a negative value for unknown; unknown is left out
	// too.
	while (const AVCodec* c = FFmpeg().av_codec_iterate(&it))
		if (FFmpeg().av_codec_is_encoder(c) && c->type == AVMEDIA_TYPE_VIDEO && IsSoftwareEncoder(c)
				&& FFmpeg().avformat_query_codec(container, c->id, FF_COMPLIANCE_NORMAL) == 1)
			list.push_back(c);
	return list;
}

// Built once, on the first call (a thread-safe static), and only read after.
static const std::vector<const AVCodec*>&
EncodersOf(host_movie_kind kind)
{
	// The first call builds both lists, whichever kind it asks for. Their order then stays fixed,
	// so an index keeps its meaning.
	static const std::vector<const AVCodec*> sAvi = BuildEncoderList("avi");
	static const std::vector<const AVCodec*> sQuickTime = BuildEncoderList("mov");
	return kind == HOST_MOVIE_AVI ? sAvi : sQuickTime;
}

int
HostCountMovieEncoders(host_movie_kind kind)
{
	return int(EncodersOf(kind).size());
}

// The name belongs to FFmpeg and is not to be freed.
const char*
HostMovieEncoderName(host_movie_kind kind, int index)
{
	const std::vector<const AVCodec*>& list = EncodersOf(kind);
	if (index < 0 || size_t(index) >= list.size())
		return nullptr;
	return list[size_t(index)]->name;
}

const char*
HostMovieEncoderDescription(const char* encoder)
{
	if (encoder == nullptr || !HostFFmpegReady())
		return nullptr;
	const AVCodec* codec = FFmpeg().avcodec_find_encoder_by_name(encoder);
	if (codec == nullptr)
		return nullptr;
	return codec->long_name != nullptr ? codec->long_name : codec->name;
}

bool
HostMovieHasEncoder(host_movie_kind kind, const char* encoder)
{
	if (encoder == nullptr)
		return false;
	for (const AVCodec* codec : EncodersOf(kind))
		if (strcmp(codec->name, encoder) == 0)
			return true;
	return false;
}

// --- What an encoder takes -------------------------------------------------

// Opens the encoder as OpenEncoder does, without a file, and closes it again.
static bool
TrialOpen(host_movie_kind kind, const AVCodec* codec, int width, int height, int depth,
	bool keepAlpha)
{
	AVPixelFormat pixelFormat = ChoosePixelFormat(codec, depth, keepAlpha);
	if (pixelFormat == AV_PIX_FMT_NONE)
		return false;
	const AVOutputFormat* container
		= FFmpeg().av_guess_format(ContainerName(kind), nullptr, nullptr);
	AVCodecContext* c = FFmpeg().avcodec_alloc_context3(codec);
	if (c == nullptr || container == nullptr) {
		FFmpeg().avcodec_free_context(&c);
		return false;
	}
	c->width = width;
	c->height = height;
	c->pix_fmt = pixelFormat;
	// A fixed rate: the answer covers size, depth and alpha, not the caller's own rate, quality or
	// bit rate.
	c->time_base = AVRational{1, 600};
	c->framerate = AVRational{24, 1};
	c->gop_size = 1;
	c->max_b_frames = 0;
	c->thread_count = 1;
	if ((container->flags & AVFMT_GLOBALHEADER) != 0)
		c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
	bool opened = false;
	{
		HostQuietErrors quiet;	// a refusal is an answer here, not an error to show
		opened = FFmpeg().avcodec_open2(c, codec, nullptr) >= 0;
	}
	FFmpeg().avcodec_free_context(&c);
	return opened;
}

bool
HostMovieTrialOpen(host_movie_kind kind, const char* encoder, int width, int height, int depth,
	bool keepAlpha)
{
	// Comes first because it also rejects a null name and loads FFmpeg for the calls below.
	if (!HostMovieHasEncoder(kind, encoder))
		return false;
	const AVCodec* codec = FFmpeg().avcodec_find_encoder_by_name(encoder);
	return codec != nullptr && TrialOpen(kind, codec, width, height, depth, keepAlpha);
}

// Judged by the formats the encoder lists, without opening it.
bool
HostMovieEncoderKeepsAlpha(const char* encoder)
{
	if (encoder == nullptr || !HostFFmpegReady())
		return false;
	const AVCodec* codec = FFmpeg().avcodec_find_encoder_by_name(encoder);
	if (codec == nullptr)
		return false;
	if (codec->pix_fmts == nullptr)
		return true;	// takes the frames' own format
	for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; f++) {
		const AVPixFmtDescriptor* d = FFmpeg().av_pix_fmt_desc_get(*f);
		if (d != nullptr && !IsHardware(*f) && (d->flags & AV_PIX_FMT_FLAG_ALPHA) != 0)
			return true;
	}
	return false;
}
