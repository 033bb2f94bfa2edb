// platform/host_ffmpeg.h: the FFmpeg calls of the movie layer, taken from the
// libraries when a movie or a movie's sound is first used. Linked directly,
// FFmpeg and the hundred-odd libraries behind it were loaded and relocated at
// every start, also by a command-line render that never opens a movie.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

// X(function) for every call the movie layer makes.
#define HOST_FFMPEG_CALLS(X) \
	X(av_channel_layout_default) \
	X(av_compare_ts) \
	X(av_dict_free) \
	X(av_dict_set) \
	X(av_dict_set_int) \
	X(av_frame_alloc) \
	X(av_frame_free) \
	X(av_frame_get_buffer) \
	X(av_frame_make_writable) \
	X(av_free) \
	X(av_freep) \
	X(av_get_bits_per_pixel) \
	X(av_malloc) \
	X(av_pix_fmt_desc_get) \
	X(av_rescale_q) \
	X(av_codec_is_encoder) \
	X(av_codec_iterate) \
	X(av_get_bits_per_sample) \
	X(av_new_packet) \
	X(av_packet_alloc) \
	X(av_packet_free) \
	X(av_packet_rescale_ts) \
	X(av_packet_unref) \
	X(av_shrink_packet) \
	X(avcodec_alloc_context3) \
	X(avcodec_find_best_pix_fmt_of_list) \
	X(avcodec_find_decoder) \
	X(avcodec_find_encoder_by_name) \
	X(avcodec_flush_buffers) \
	X(avcodec_free_context) \
	X(avcodec_open2) \
	X(avcodec_parameters_copy) \
	X(avcodec_parameters_from_context) \
	X(avcodec_parameters_to_context) \
	X(avcodec_receive_frame) \
	X(avcodec_receive_packet) \
	X(avcodec_send_frame) \
	X(avcodec_send_packet) \
	X(av_find_best_stream) \
	X(av_guess_format) \
	X(av_interleaved_write_frame) \
	X(av_read_frame) \
	X(av_seek_frame) \
	X(av_write_trailer) \
	X(avformat_alloc_context) \
	X(avformat_alloc_output_context2) \
	X(avformat_close_input) \
	X(avformat_find_stream_info) \
	X(avformat_free_context) \
	X(avformat_index_get_entries_count) \
	X(avformat_index_get_entry) \
	X(avformat_new_stream) \
	X(avformat_open_input) \
	X(avformat_query_codec) \
	X(avformat_write_header) \
	X(avio_alloc_context) \
	X(avio_closep) \
	X(avio_context_free) \
	X(avio_flush) \
	X(avio_open2) \
	X(sws_freeContext) \
	X(sws_getCachedContext) \
	X(sws_getContext) \
	X(sws_scale)

struct HostFFmpeg {
#define HOST_FFMPEG_MEMBER(name) decltype(&::name) name = nullptr;
	HOST_FFMPEG_CALLS(HOST_FFMPEG_MEMBER)
#undef HOST_FFMPEG_MEMBER
};

// Loads the libraries and their calls on the first call, from any thread;
// false when any of them is missing, and then on every later call too.
bool HostFFmpegReady();

// The calls; only after HostFFmpegReady() has said true.
const HostFFmpeg& FFmpeg();
