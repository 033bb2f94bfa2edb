#include "platform/host_movie.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/host_ffmpeg.h"
#include "platform/host_movieinput.h"

// Frames are numbered in decoding order by the demuxer's index of the video
// stream; a frame is found by seeking to the key frame at or before it and
// decoding forward, or by decoding on when it follows the last one.
struct HostMovieReader {
	AVFormatContext* fFormat = nullptr;		// owned
	AVCodecContext* fCodec = nullptr;		// owned
	AVFrame* fFrame = nullptr;				// owned; the last decoded frame
	AVPacket* fPacket = nullptr;			// owned
	SwsContext* fScaler = nullptr;			// owned
	int fStream = -1;
	int fWidth = 0;
	int fHeight = 0;
	int fNaturalDepth = 32;
	int fDecoded = -1;			// index of the frame in fFrame; -1 none
	int fNext = -1;				// index of the next frame the decoder gives; -1 unknown
	bool fDrained = false;		// the decoder has seen the end and must be flushed
	std::vector<int64_t> fTimes;	// decoding time of each frame, stream time base
	std::vector<bool> fKeys;		// whether each frame is a key frame
};

static void
FreeReader(HostMovieReader* reader)
{
	FFmpeg().sws_freeContext(reader->fScaler);
	FFmpeg().av_packet_free(&reader->fPacket);
	FFmpeg().av_frame_free(&reader->fFrame);
	FFmpeg().avcodec_free_context(&reader->fCodec);
	HostCloseInput(reader->fFormat);
	delete reader;
}

// The index the demuxer built while opening, or one made by reading every
// packet of the stream when it has none.
static void
BuildIndex(HostMovieReader* reader)
{
	AVStream* stream = reader->fFormat->streams[reader->fStream];
	int count = FFmpeg().avformat_index_get_entries_count(stream);
	for (int i = 0; i < count; i++) {
		const AVIndexEntry* entry = FFmpeg().avformat_index_get_entry(stream, i);
		if (entry == nullptr || (entry->flags & AVINDEX_DISCARD_FRAME) != 0)
			continue;
		reader->fTimes.push_back(entry->timestamp);
		reader->fKeys.push_back((entry->flags & AVINDEX_KEYFRAME) != 0);
	}
	if (!reader->fTimes.empty())
		return;
	while (FFmpeg().av_read_frame(reader->fFormat, reader->fPacket) >= 0) {
		if (reader->fPacket->stream_index == reader->fStream) {
			int64_t time = reader->fPacket->dts != AV_NOPTS_VALUE
				? reader->fPacket->dts : reader->fPacket->pts;
			reader->fTimes.push_back(time);
			reader->fKeys.push_back((reader->fPacket->flags & AV_PKT_FLAG_KEY) != 0);
		}
		FFmpeg().av_packet_unref(reader->fPacket);
	}
	FFmpeg().av_seek_frame(reader->fFormat, reader->fStream, 0, AVSEEK_FLAG_BACKWARD);
}

// The frame index of a packet by its time; fallback when the time is unknown.
static int
IndexOfTime(const HostMovieReader* reader, int64_t time, int fallback)
{
	if (time == AV_NOPTS_VALUE)
		return fallback;
	auto it = std::find(reader->fTimes.begin(), reader->fTimes.end(), time);
	return it == reader->fTimes.end() ? fallback : int(it - reader->fTimes.begin());
}

static bool
SeekTo(HostMovieReader* reader, int frame)
{
	int key = frame;
	while (key > 0 && !reader->fKeys[size_t(key)])
		key--;
	if (FFmpeg().av_seek_frame(reader->fFormat, reader->fStream, reader->fTimes[size_t(key)],
			AVSEEK_FLAG_BACKWARD) < 0)
		return false;
	FFmpeg().avcodec_flush_buffers(reader->fCodec);
	reader->fDrained = false;
	reader->fNext = -1;		// set by the first packet read
	return true;
}

// Feeds the decoder one packet of the stream, or the end of the stream.
static bool
SendNextPacket(HostMovieReader* reader)
{
	for (;;) {
		int status = FFmpeg().av_read_frame(reader->fFormat, reader->fPacket);
		if (status < 0) {
			reader->fDrained = true;
			return FFmpeg().avcodec_send_packet(reader->fCodec, nullptr) >= 0;
		}
		if (reader->fPacket->stream_index != reader->fStream) {
			FFmpeg().av_packet_unref(reader->fPacket);
			continue;
		}
		if (reader->fNext < 0) {
			int64_t time = reader->fPacket->dts != AV_NOPTS_VALUE
				? reader->fPacket->dts : reader->fPacket->pts;
			reader->fNext = IndexOfTime(reader, time, 0);
		}
		status = FFmpeg().avcodec_send_packet(reader->fCodec, reader->fPacket);
		FFmpeg().av_packet_unref(reader->fPacket);
		return status >= 0 || status == AVERROR_INVALIDDATA;
	}
}

static bool
DecodeFrame(HostMovieReader* reader, int frame)
{
	if (frame == reader->fDecoded)
		return true;
	if ((frame != reader->fNext || reader->fDrained) && !SeekTo(reader, frame))
		return false;
	reader->fDecoded = -1;
	for (;;) {
		int status = FFmpeg().avcodec_receive_frame(reader->fCodec, reader->fFrame);
		if (status == 0) {
			int index = reader->fNext < 0 ? 0 : reader->fNext;
			reader->fNext = index + 1;
			if (index == frame) {
				reader->fDecoded = frame;
				return true;
			}
			if (index > frame)
				return false;
			continue;
		}
		if (status != AVERROR(EAGAIN) || reader->fDrained)
			return false;
		if (!SendNextPacket(reader))
			return false;
	}
}

static AVPixelFormat
FormatOfDepth(int depth)
{
	switch (depth) {
		case 32: return AV_PIX_FMT_BGRA;	// the word 0xAARRGGBB on this little-endian host
		case 24: return AV_PIX_FMT_BGR24;
		default: return AV_PIX_FMT_PAL8;
	}
}

static bool
ConvertFrame(HostMovieReader* reader, int depth, uint8_t* pixels, int rowBytes)
{
	AVFrame* frame = reader->fFrame;
	AVPixelFormat source = AVPixelFormat(frame->format);
	if (depth == 8) {
		if (source != AV_PIX_FMT_PAL8 || frame->width < reader->fWidth
				|| frame->height < reader->fHeight)
			return false;
		for (int y = 0; y < reader->fHeight; y++)
			memcpy(pixels + ptrdiff_t(y) * rowBytes, frame->data[0] + ptrdiff_t(y) * frame->linesize[0],
				size_t(reader->fWidth));
		return true;
	}
	reader->fScaler = FFmpeg().sws_getCachedContext(reader->fScaler, frame->width, frame->height,
		source, reader->fWidth, reader->fHeight, FormatOfDepth(depth),
		SWS_POINT | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
	if (reader->fScaler == nullptr)
		return false;
	uint8_t* planes[4] = {pixels, nullptr, nullptr, nullptr};
	int strides[4] = {rowBytes, 0, 0, 0};
	return FFmpeg().sws_scale(reader->fScaler, frame->data, frame->linesize, 0, frame->height,
		planes, strides) > 0;
}

static bool
OpenDecoder(HostMovieReader* reader)
{
	int stream = FFmpeg().av_find_best_stream(reader->fFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
	if (stream < 0)
		return false;
	reader->fStream = stream;
	const AVCodecParameters* parameters = reader->fFormat->streams[stream]->codecpar;
	const AVCodec* decoder = FFmpeg().avcodec_find_decoder(parameters->codec_id);
	if (decoder == nullptr || parameters->width <= 0 || parameters->height <= 0)
		return false;
	reader->fCodec = FFmpeg().avcodec_alloc_context3(decoder);
	if (reader->fCodec == nullptr
			|| FFmpeg().avcodec_parameters_to_context(reader->fCodec, parameters) < 0)
		return false;
	reader->fCodec->thread_count = 1;
	if (FFmpeg().avcodec_open2(reader->fCodec, decoder, nullptr) < 0)
		return false;
	reader->fWidth = parameters->width;
	reader->fHeight = parameters->height;
	return true;
}

HostMovieReader*
HostMovieOpen(const char* path, host_movie_kind kind)
{
	if (!HostFFmpegReady())
		return nullptr;
	HostMovieReader* reader = new (std::nothrow) HostMovieReader;
	if (reader == nullptr)
		return nullptr;
	reader->fFormat = HostOpenInput(path,
		kind == HOST_MOVIE_AVI ? kHostAviDemuxers : kHostMovieDemuxers);
	reader->fFrame = FFmpeg().av_frame_alloc();
	reader->fPacket = FFmpeg().av_packet_alloc();
	if (reader->fFormat == nullptr || reader->fFrame == nullptr || reader->fPacket == nullptr
			|| !OpenDecoder(reader)) {
		FreeReader(reader);
		return nullptr;
	}
	BuildIndex(reader);
	// A stream without frames is refused here, so no caller divides by 0.
	if (reader->fTimes.empty() || !DecodeFrame(reader, 0)) {
		FreeReader(reader);
		return nullptr;
	}
	const AVPixFmtDescriptor* descriptor =
		FFmpeg().av_pix_fmt_desc_get(AVPixelFormat(reader->fFrame->format));
	if (reader->fFrame->format == AV_PIX_FMT_PAL8)
		reader->fNaturalDepth = 8;
	else if (descriptor != nullptr && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA) != 0)
		reader->fNaturalDepth = 32;
	else
		reader->fNaturalDepth = 24;
	return reader;
}

void
HostMovieClose(HostMovieReader* reader)
{
	if (reader != nullptr)
		FreeReader(reader);
}

int
HostMovieWidth(const HostMovieReader* reader)
{
	return reader->fWidth;
}

int
HostMovieHeight(const HostMovieReader* reader)
{
	return reader->fHeight;
}

int
HostMovieFrameCount(const HostMovieReader* reader)
{
	return int(reader->fTimes.size());
}

int
HostMovieNaturalDepth(const HostMovieReader* reader)
{
	return reader->fNaturalDepth;
}

bool
HostMovieReadFrame(HostMovieReader* reader, int frame, int depth, uint8_t* pixels, int rowBytes)
{
	if (reader == nullptr || pixels == nullptr || frame < 0
			|| frame >= HostMovieFrameCount(reader))
		return false;
	if (depth != 32 && depth != 24 && depth != 8)
		return false;
	if (!DecodeFrame(reader, frame))
		return false;
	return ConvertFrame(reader, depth, pixels, rowBytes);
}
