/*
 * Prepares the sound for a movie and writes the movie again with that sound beside its video. A
 * setter fills a HostMovieSound with the caller's PCM bytes, with the path of a file whose packets
 * can be copied as they are, or with a file decoded to 16-bit PCM; fKind is kNone until the setter
 * succeeds. HostSoundMux then lets OpenMux set up the movie, the sound and the output, and
 * CopyPackets merges the two streams by decoding time. The setters test the sound against a
 * container, so the mux should be given the same container name.
 */
#include "platform/host_moviesound.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "platform/host_ffmpeg.h"
#include "platform/host_movie.h"
#include "platform/host_movieinput.h"

static const int kSamplesPerPacket = 4096;

// The tags are those of a WAV header: 1 for integers, 3 for floating point, 6 for A-law and 7 for
// mu-law. Integers of 8 bits are unsigned, wider ones signed. Other pairs give AV_CODEC_ID_NONE,
// which ContainerHolds refuses.
static AVCodecID
PcmCodec(int formatTag, int bits)
{
	switch (formatTag) {
		case 1:
			switch (bits) {
				case 8: return AV_CODEC_ID_PCM_U8;
				case 16: return AV_CODEC_ID_PCM_S16LE;
				case 24: return AV_CODEC_ID_PCM_S24LE;
				case 32: return AV_CODEC_ID_PCM_S32LE;
				default: return AV_CODEC_ID_NONE;
			}
		case 3:
			return bits == 32 ? AV_CODEC_ID_PCM_F32LE
				: bits == 64 ? AV_CODEC_ID_PCM_F64LE : AV_CODEC_ID_NONE;
		case 6: return bits == 8 ? AV_CODEC_ID_PCM_ALAW : AV_CODEC_ID_NONE;
		case 7: return bits == 8 ? AV_CODEC_ID_PCM_MULAW : AV_CODEC_ID_NONE;
		default: return AV_CODEC_ID_NONE;
	}
}

static bool
ContainerHolds(const char* container, AVCodecID codec)
{
	if (!HostFFmpegReady())
		return false;
	const AVOutputFormat* format = FFmpeg().av_guess_format(container, nullptr, nullptr);
	// The query answers 1 for yes, 0 for no and a negative error when the muxer cannot tell, so
	// only a definite yes passes.
	return format != nullptr && codec != AV_CODEC_ID_NONE
		&& FFmpeg().avformat_query_codec(format, codec, FF_COMPLIANCE_NORMAL) == 1;
}

bool
HostSoundSetPcm(HostMovieSound* sound, const char* container, const HostPcmFormat* format,
	const uint8_t* data, int64_t bytes)
{
	sound->fKind = HostMovieSound::kNone;
	sound->fData.clear();
	AVCodecID codec = PcmCodec(format->fFormatTag, format->fBitsPerSample);
	// The block size must agree with the channels and bits: 2 channels of 16 bits need blocks of 4
	// bytes.
	if (format->fChannels <= 0 || format->fSampleRate <= 0 || format->fBlockAlign <= 0
			|| format->fBlockAlign != format->fChannels * format->fBitsPerSample / 8
			|| bytes < 0 || !ContainerHolds(container, codec))
		return false;
	// An incomplete block at the end is dropped: 10 bytes in blocks of 4 keep 8.
	int64_t whole = bytes - bytes % format->fBlockAlign;
	sound->fData.assign(data, data + whole);
	sound->fCodecId = codec;
	sound->fChannels = format->fChannels;
	sound->fSampleRate = format->fSampleRate;
	sound->fBlockAlign = format->fBlockAlign;
	sound->fBitsPerSample = format->fBitsPerSample;
	sound->fKind = HostMovieSound::kPcm;
	return true;
}

// Only the path is kept. AddSoundStream opens the file again when the movie is written, so it must
// still be there then. Its packets are copied without decoding, which is why the container has to
// accept the file's own codec.
bool
HostSoundSetFile(HostMovieSound* sound, const char* container, const char* path)
{
	sound->fKind = HostMovieSound::kNone;
	AVFormatContext* source = HostOpenInput(path, kHostSoundDemuxers);
	if (source == nullptr)
		return false;
	int stream = FFmpeg().av_find_best_stream(source, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
	bool usable = stream >= 0
		&& ContainerHolds(container, source->streams[stream]->codecpar->codec_id);
	HostCloseInput(source);
	if (!usable)
		return false;
	sound->fPath = path;
	sound->fKind = HostMovieSound::kFile;
	return true;
}

// One sample of a decoded frame as a 16-bit value.
static int16_t
SampleAsS16(const AVFrame* frame, int channels, int channel, int index)
{
	AVSampleFormat format = AVSampleFormat(frame->format);
	bool planar = format == AV_SAMPLE_FMT_U8P || format == AV_SAMPLE_FMT_S16P
		|| format == AV_SAMPLE_FMT_S32P || format == AV_SAMPLE_FMT_FLTP
		|| format == AV_SAMPLE_FMT_DBLP;
	// Planar formats give each channel its own plane, packed ones interleave the channels in plane
	// 0: in packed stereo, sample 3 of channel 1 is at 3 * 2 + 1 = 7.
	const uint8_t* data = frame->extended_data[planar ? channel : 0];
	int at = planar ? index : index * channels + channel;
	double value = 0.0;
	switch (format) {
		case AV_SAMPLE_FMT_U8:
		case AV_SAMPLE_FMT_U8P:
			// Unsigned samples rest at 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
			return int16_t((int(data[at]) - 128) * 256);
		case AV_SAMPLE_FMT_S16:
		case AV_SAMPLE_FMT_S16P:
			return reinterpret_cast<const int16_t*>(data)[at];
		case AV_SAMPLE_FMT_S32:
		case AV_SAMPLE_FMT_S32P:
			return int16_t(reinterpret_cast<const int32_t*>(data)[at] >> 16);
		case AV_SAMPLE_FMT_FLT:
		case AV_SAMPLE_FMT_FLTP:
			value = reinterpret_cast<const float*>(data)[at];
			break;
		case AV_SAMPLE_FMT_DBL:
		case AV_SAMPLE_FMT_DBLP:
			value = reinterpret_cast<const double*>(data)[at];
			break;
		default:
			return 0;
	}
	// Floating-point samples may exceed the nominal range, and 1.5 * 32767 would not fit 16 bits.
	// After clamping, 1.0 gives 32767 and -1.0 gives -32767.
	value = value < -1.0 ? -1.0 : (value > 1.0 ? 1.0 : value);
	return int16_t(lrint(value * 32767.0));
}

// The decoder of one sound stream and its packet and frame; released by
// ~SoundDecoder.
struct SoundDecoder {
	~SoundDecoder()
	{
		FFmpeg().av_frame_free(&fFrame);
		FFmpeg().av_packet_free(&fPacket);
		FFmpeg().avcodec_free_context(&fCodec);
	}

	AVCodecContext* fCodec = nullptr;	// owned
	AVPacket* fPacket = nullptr;		// owned
	AVFrame* fFrame = nullptr;			// owned
};

// Appends the frames the decoder has ready, up to limit samples in all.
static void
TakeDecodedFrames(SoundDecoder* decoder, HostMovieSound* sound, int64_t limit)
{
	int channels = sound->fChannels;
	while (FFmpeg().avcodec_receive_frame(decoder->fCodec, decoder->fFrame) >= 0) {
		const AVFrame* frame = decoder->fFrame;
		if (frame->ch_layout.nb_channels != channels)
			continue;	// a change of layout midway is not followed
		for (int i = 0; i < frame->nb_samples; i++) {
			// The size of fData is the only counter: with 2 channels, 400 bytes in blocks of 4 are
			// 100 samples. Testing before each sample lets the limit fall inside a frame.
			if (int64_t(sound->fData.size()) / sound->fBlockAlign >= limit)
				return;
			for (int c = 0; c < channels; c++) {
				int16_t value = SampleAsS16(frame, channels, c, i);
				// The low byte goes first whatever the host's byte order, as AV_CODEC_ID_PCM_S16LE
				// requires.
				sound->fData.push_back(uint8_t(value & 0xFF));
				sound->fData.push_back(uint8_t((value >> 8) & 0xFF));
			}
		}
	}
}

// Expects fData to be empty, because its size counts the samples taken so far. A failure can leave
// the sound partly filled; HostSoundSetDecoded then clears the data and leaves fKind at kNone.
static bool
DecodeToS16(AVFormatContext* source, HostMovieSound* sound, double seconds)
{
	int stream = FFmpeg().av_find_best_stream(source, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
	if (stream < 0)
		return false;
	const AVCodec* codec = FFmpeg().avcodec_find_decoder(source->streams[stream]->codecpar->codec_id);
	if (codec == nullptr)
		return false;
	SoundDecoder decoder;
	decoder.fCodec = FFmpeg().avcodec_alloc_context3(codec);
	decoder.fPacket = FFmpeg().av_packet_alloc();
	decoder.fFrame = FFmpeg().av_frame_alloc();
	if (decoder.fCodec == nullptr || decoder.fPacket == nullptr || decoder.fFrame == nullptr
			|| FFmpeg().avcodec_parameters_to_context(decoder.fCodec,
				source->streams[stream]->codecpar) < 0
			|| FFmpeg().avcodec_open2(decoder.fCodec, codec, nullptr) < 0)
		return false;
	sound->fChannels = decoder.fCodec->ch_layout.nb_channels;
	sound->fSampleRate = decoder.fCodec->sample_rate;
	if (sound->fChannels <= 0 || sound->fSampleRate <= 0)
		return false;
	sound->fBitsPerSample = 16;
	sound->fBlockAlign = 2 * sound->fChannels;
	// 2.5 seconds at 44100 Hz make 110250 samples per channel.
	int64_t limit = llround(seconds * sound->fSampleRate);
	while (int64_t(sound->fData.size()) / sound->fBlockAlign < limit
			&& FFmpeg().av_read_frame(source, decoder.fPacket) >= 0) {
		// A damaged packet is skipped, as players do.
		if (decoder.fPacket->stream_index == stream)
			FFmpeg().avcodec_send_packet(decoder.fCodec, decoder.fPacket);
		FFmpeg().av_packet_unref(decoder.fPacket);
		// Taking the frames after each packet makes room in the decoder, which may otherwise
		// refuse the next one.
		TakeDecodedFrames(&decoder, sound, limit);
	}
	// A null packet starts draining, so that frames the decoder still holds come out; once the
	// limit is reached TakeDecodedFrames adds none of them.
	FFmpeg().avcodec_send_packet(decoder.fCodec, nullptr);
	TakeDecodedFrames(&decoder, sound, limit);
	return !sound->fData.empty();
}

bool
HostSoundSetDecoded(HostMovieSound* sound, const char* container, const char* path,
	double seconds)
{
	sound->fKind = HostMovieSound::kNone;
	sound->fData.clear();
	// Written this way round, the test also refuses a NaN length.
	if (!(seconds > 0.0) || !ContainerHolds(container, AV_CODEC_ID_PCM_S16LE))
		return false;
	AVFormatContext* source = HostOpenInput(path, kHostSoundDemuxers);
	if (source == nullptr)
		return false;
	bool decoded = DecodeToS16(source, sound, seconds);
	HostCloseInput(source);
	if (!decoded) {
		sound->fData.clear();
		return false;
	}
	sound->fCodecId = AV_CODEC_ID_PCM_S16LE;
	sound->fKind = HostMovieSound::kPcm;
	return true;
}

// --- Writing the movie again with its sound --------------------------------

// The copy being made: the source movie, the optional sound file and the
// output. Everything is released by ~MuxJob.
struct MuxJob {
	~MuxJob()
	{
		HostCloseInput(fMovie);
		HostCloseInput(fSoundFile);
		// OpenMux can stop at an early step, so fOutput may exist without its pb. The I/O context
		// is released separately because avformat_free_context does not free it.
		if (fOutput != nullptr) {
			HostFreeOutputIo(fOutput->pb);
			fOutput->pb = nullptr;
			FFmpeg().avformat_free_context(fOutput);
		}
		FFmpeg().av_packet_free(&fVideoPacket);
		FFmpeg().av_packet_free(&fSoundPacket);
	}

	AVFormatContext* fMovie = nullptr;		// owned
	AVFormatContext* fSoundFile = nullptr;	// owned; kFile only
	AVFormatContext* fOutput = nullptr;		// owned, with its I/O context
	AVPacket* fVideoPacket = nullptr;		// owned
	AVPacket* fSoundPacket = nullptr;		// owned
	int fVideoIn = -1;
	int fSoundIn = -1;
	AVStream* fVideoOut = nullptr;			// owned by fOutput
	AVStream* fSoundOut = nullptr;			// owned by fOutput
	int64_t fSoundStart = 0;				// first time of the sound file's stream
	int64_t fSoundLimit = 0;				// sound time units to copy, kFile
	int64_t fPcmNext = 0;					// next sample to send, kPcm
	int64_t fPcmLimit = 0;					// samples to send, kPcm
};

static bool
AddSoundStream(MuxJob* job, const HostMovieSound* sound, double videoSeconds)
{
	job->fSoundOut = FFmpeg().avformat_new_stream(job->fOutput, nullptr);
	if (job->fSoundOut == nullptr)
		return false;
	AVCodecParameters* out = job->fSoundOut->codecpar;
	if (sound->fKind == HostMovieSound::kPcm) {
		out->codec_type = AVMEDIA_TYPE_AUDIO;
		out->codec_id = AVCodecID(sound->fCodecId);
		FFmpeg().av_channel_layout_default(&out->ch_layout, sound->fChannels);
		out->sample_rate = sound->fSampleRate;
		out->block_align = sound->fBlockAlign;
		out->bits_per_coded_sample = sound->fBitsPerSample;
		out->bit_rate = int64_t(sound->fSampleRate) * sound->fBlockAlign * 8;
		job->fSoundOut->time_base = AVRational{1, sound->fSampleRate};
		job->fPcmLimit = llround(videoSeconds * sound->fSampleRate);
		return true;
	}
	job->fSoundFile = HostOpenInput(sound->fPath.c_str(), kHostSoundDemuxers);
	if (job->fSoundFile == nullptr)
		return false;
	job->fSoundIn = FFmpeg().av_find_best_stream(job->fSoundFile, AVMEDIA_TYPE_AUDIO, -1, -1,
		nullptr, 0);
	if (job->fSoundIn < 0)
		return false;
	AVStream* in = job->fSoundFile->streams[job->fSoundIn];
	if (FFmpeg().avcodec_parameters_copy(out, in->codecpar) < 0)
		return false;
	// The tag belongs to the source container; 0 lets the muxer choose its own for this codec.
	out->codec_tag = 0;
	job->fSoundOut->time_base = in->time_base;
	job->fSoundStart = in->start_time == AV_NOPTS_VALUE ? 0 : in->start_time;
	// Seconds become units of the sound's time base: 2 seconds at 1/44100 give 88200.
	job->fSoundLimit = llround(videoSeconds * in->time_base.den / in->time_base.num);
	return true;
}

static bool
OpenMux(MuxJob* job, const HostMovieSound* sound, int movie, int output, const char* demuxers,
	const char* container, double videoSeconds)
{
	job->fMovie = HostOpenInputFrom(movie, demuxers);
	if (job->fMovie == nullptr)
		return false;
	job->fVideoIn = FFmpeg().av_find_best_stream(job->fMovie, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
	job->fVideoPacket = FFmpeg().av_packet_alloc();
	job->fSoundPacket = FFmpeg().av_packet_alloc();
	if (job->fVideoIn < 0 || job->fVideoPacket == nullptr || job->fSoundPacket == nullptr)
		return false;
	if (FFmpeg().avformat_alloc_output_context2(&job->fOutput, nullptr, container, nullptr) < 0)
		return false;
	AVStream* videoIn = job->fMovie->streams[job->fVideoIn];
	job->fVideoOut = FFmpeg().avformat_new_stream(job->fOutput, nullptr);
	if (job->fVideoOut == nullptr
			|| FFmpeg().avcodec_parameters_copy(job->fVideoOut->codecpar, videoIn->codecpar) < 0)
		return false;
	job->fVideoOut->codecpar->codec_tag = 0;
	job->fVideoOut->time_base = videoIn->time_base;
	job->fVideoOut->avg_frame_rate = videoIn->avg_frame_rate;
	if (!AddSoundStream(job, sound, videoSeconds))
		return false;

	// The output is emptied here, after the movie and the sound were accepted, so an earlier
	// failure leaves it as it was. It must not be the movie's own file, whose packets are still to
	// be read.
	job->fOutput->pb = HostNewOutputIo(output);
	if (job->fOutput->pb == nullptr)
		return false;
	job->fOutput->flags |= AVFMT_FLAG_CUSTOM_IO;
	AVDictionary* muxing = nullptr;
	// The mov muxer scales up a small track time scale unless given one; keeping the movie's own
	// denominator lets the frame times carry over exactly.
	if (strcmp(container, "mov") == 0)
		FFmpeg().av_dict_set_int(&muxing, "video_track_timescale", videoIn->time_base.den, 0);
	int status = FFmpeg().avformat_write_header(job->fOutput, &muxing);
	FFmpeg().av_dict_free(&muxing);
	return status >= 0;
}

// The next packet of the movie's video, in the output's time base; false at the end.
static bool
NextVideo(MuxJob* job)
{
	while (FFmpeg().av_read_frame(job->fMovie, job->fVideoPacket) >= 0) {
		if (job->fVideoPacket->stream_index == job->fVideoIn) {
			// avformat_write_header may have replaced the time base OpenMux asked for, so the
			// stream's present one is used.
			FFmpeg().av_packet_rescale_ts(job->fVideoPacket, job->fMovie->streams[job->fVideoIn]->time_base,
				job->fVideoOut->time_base);
			job->fVideoPacket->stream_index = job->fVideoOut->index;
			job->fVideoPacket->pos = -1;
			return true;
		}
		FFmpeg().av_packet_unref(job->fVideoPacket);
	}
	return false;
}

static bool
NextPcm(MuxJob* job, const HostMovieSound* sound)
{
	// No more than the frames last, like a sound file's packets.
	int64_t total = int64_t(sound->fData.size()) / sound->fBlockAlign;
	if (total > job->fPcmLimit)
		total = job->fPcmLimit;
	if (job->fPcmNext >= total)
		return false;
	// 10000 samples go out as packets of 4096, 4096 and 1808.
	int64_t count = total - job->fPcmNext < kSamplesPerPacket ? total - job->fPcmNext
		: kSamplesPerPacket;
	if (FFmpeg().av_new_packet(job->fSoundPacket, int(count * sound->fBlockAlign)) < 0)
		return false;
	memcpy(job->fSoundPacket->data, sound->fData.data() + job->fPcmNext * sound->fBlockAlign,
		size_t(count * sound->fBlockAlign));
	job->fSoundPacket->pts = job->fSoundPacket->dts = job->fPcmNext;
	job->fSoundPacket->duration = count;
	job->fSoundPacket->flags |= AV_PKT_FLAG_KEY;
	job->fSoundPacket->stream_index = job->fSoundOut->index;
	job->fPcmNext += count;
	return true;
}

// The next packet of the sound file that starts inside the video's length;
// a PCM packet crossing the end is cut to whole samples.
static bool
NextSoundFilePacket(MuxJob* job)
{
	AVStream* in = job->fSoundFile->streams[job->fSoundIn];
	while (FFmpeg().av_read_frame(job->fSoundFile, job->fSoundPacket) >= 0) {
		AVPacket* packet = job->fSoundPacket;
		if (packet->stream_index != job->fSoundIn) {
			FFmpeg().av_packet_unref(packet);
			continue;
		}
		// Times count from the stream's first one, so a sound starting at 500 begins at 0 beside
		// the video.
		int64_t time = (packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts)
			- job->fSoundStart;
		if (time >= job->fSoundLimit) {
			FFmpeg().av_packet_unref(packet);
			return false;
		}
		// This is 0 for codecs without a fixed sample size, such as AAC; their packets cannot be
		// cut by bytes and go out whole.
		int bits = FFmpeg().av_get_bits_per_sample(in->codecpar->codec_id);
		int blockAlign = in->codecpar->block_align > 0 ? in->codecpar->block_align
			: in->codecpar->ch_layout.nb_channels * bits / 8;
		if (bits > 0 && blockAlign > 0 && packet->duration > 0
				&& time + packet->duration > job->fSoundLimit) {
			// With a limit of 88200, a packet at 88000 lasting 1024 units of 1/44100 keeps 200
			// samples, which is 800 bytes in blocks of 4, and its duration becomes 200.
			int64_t keep = FFmpeg().av_rescale_q(job->fSoundLimit - time, in->time_base,
				AVRational{1, in->codecpar->sample_rate});
			if (keep * blockAlign < packet->size)
				FFmpeg().av_shrink_packet(packet, int(keep * blockAlign));
			packet->duration = job->fSoundLimit - time;
		}
		// fSoundStart is in the input's time base, so it must come off before the rescaling.
		if (packet->pts != AV_NOPTS_VALUE)
			packet->pts -= job->fSoundStart;
		if (packet->dts != AV_NOPTS_VALUE)
			packet->dts -= job->fSoundStart;
		FFmpeg().av_packet_rescale_ts(packet, in->time_base, job->fSoundOut->time_base);
		packet->stream_index = job->fSoundOut->index;
		packet->pos = -1;
		return true;
	}
	return false;
}

static bool
CopyPackets(MuxJob* job, const HostMovieSound* sound)
{
	bool haveVideo = NextVideo(job);
	auto nextSound = [&]() {
		return sound->fKind == HostMovieSound::kPcm ? NextPcm(job, sound)
			: NextSoundFilePacket(job);
	};
	bool haveSound = nextSound();
	while (haveVideo || haveSound) {
		// The earlier decoding time goes first and a tie goes to the video; when one stream has
		// ended, the other is copied alone. Video at 1 in units of 1/25 (0.04 s) precedes sound at
		// 4096 in units of 1/44100 (0.093 s).
		bool videoFirst = haveVideo && (!haveSound
			|| FFmpeg().av_compare_ts(job->fVideoPacket->dts, job->fVideoOut->time_base,
				job->fSoundPacket->dts, job->fSoundOut->time_base) <= 0);
		AVPacket* packet = videoFirst ? job->fVideoPacket : job->fSoundPacket;
		// The call takes over the packet's data and leaves the packet blank, so the same AVPacket
		// can be filled again without an unref.
		if (FFmpeg().av_interleaved_write_frame(job->fOutput, packet) < 0)
			return false;
		if (videoFirst)
			haveVideo = NextVideo(job);
		else
			haveSound = nextSound();
	}
	// The trailer call also writes the packets still queued for interleaving, so its failure means
	// an incomplete movie.
	return FFmpeg().av_write_trailer(job->fOutput) >= 0;
}

bool
HostSoundMux(const HostMovieSound* sound, int movie, int output, const char* demuxers,
	const char* container, double videoSeconds)
{
	if (sound->fKind == HostMovieSound::kNone || output < 0 || !HostFFmpegReady())
		return false;
	std::unique_ptr<MuxJob> job(new (std::nothrow) MuxJob);
	if (job == nullptr)
		return false;
	bool done = OpenMux(job.get(), sound, movie, output, demuxers, container, videoSeconds)
		&& CopyPackets(job.get(), sound);
	if (done) {
		// The last bytes may still sit in the I/O buffer, so the error is read only after the
		// flush. Both must happen while the job exists, since ~MuxJob closes the descriptor
		// without flushing.
		FFmpeg().avio_flush(job->fOutput->pb);
		done = job->fOutput->pb->error == 0;
	}
	return done;
}
