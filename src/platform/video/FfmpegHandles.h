/*
 * Pairs FFmpeg's C objects with `unique_ptr` types whose stateless deleters free them through
 * `Api()`, so an owner may hold an object only once the library has loaded.
 */
#pragma once

#include <memory>

#include "platform/video/FfmpegLibrary.h"

namespace platform::ffmpeg {

/// Owners for FFmpeg's C objects, so every early return of a decoder frees what it opened.
struct FormatCloser {
    // FFmpeg nulls the pointer whose address it gets; here that is the parameter, a local copy.
    void operator()(AVFormatContext* context) const { Api().avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { Api().avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { Api().av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { Api().av_packet_free(&packet); }
};
struct ScalerFreer {
    // This function takes the context itself, not its address.
    void operator()(SwsContext* context) const { Api().sws_freeContext(context); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { Api().swr_free(&context); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFreer>;

}  // namespace platform::ffmpeg
