#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace platform {
class SharedLibrary;
}

namespace platform::ffmpeg {

// Every FFmpeg function the video player calls, with the library it comes from.
#define RICOCHET_FFMPEG_FUNCTIONS(X)          \
    X(avutil, av_channel_layout_copy)         \
    X(avutil, av_channel_layout_uninit)       \
    X(avutil, av_dict_free)                   \
    X(avutil, av_dict_set)                    \
    X(avutil, av_frame_alloc)                 \
    X(avutil, av_frame_free)                  \
    X(avutil, av_get_media_type_string)       \
    X(avutil, av_log_set_level)               \
    X(avutil, av_strerror)                    \
    X(swresample, swr_alloc_set_opts2)        \
    X(swresample, swr_convert)                \
    X(swresample, swr_free)                   \
    X(swresample, swr_get_out_samples)        \
    X(swresample, swr_init)                   \
    X(swscale, sws_freeContext)               \
    X(swscale, sws_getCachedContext)          \
    X(swscale, sws_scale)                     \
    X(avcodec, av_packet_alloc)               \
    X(avcodec, av_packet_free)                \
    X(avcodec, av_packet_unref)               \
    X(avcodec, avcodec_alloc_context3)        \
    X(avcodec, avcodec_free_context)          \
    X(avcodec, avcodec_open2)                 \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_receive_frame)         \
    X(avcodec, avcodec_send_packet)           \
    X(avformat, av_find_best_stream)          \
    X(avformat, av_read_frame)                \
    X(avformat, avformat_close_input)         \
    X(avformat, avformat_find_stream_info)    \
    X(avformat, avformat_open_input)

/// FFmpeg's libraries, opened at run time: the game starts without them (with what they pull in, they
/// were most of the libraries a start mapped, for a menu that plays no video) and the first video opens
/// them. Their functions are called through the members named after them.
class FfmpegLibrary {
public:
    /// The library files, in the order they need each other: the versions the game was built against.
    static std::vector<std::string> Files();
    /// Opens the files and finds every function; none, with why in `error`, when a file or a function is
    /// missing. Thread-safe.
    static std::unique_ptr<FfmpegLibrary> Open(std::span<const std::string> files, std::string& error);
    ~FfmpegLibrary();
    FfmpegLibrary(const FfmpegLibrary&) = delete;
    FfmpegLibrary& operator=(const FfmpegLibrary&) = delete;

#define RICOCHET_FFMPEG_MEMBER(library, name) decltype(&::name) name = nullptr;
    RICOCHET_FFMPEG_FUNCTIONS(RICOCHET_FFMPEG_MEMBER)
#undef RICOCHET_FFMPEG_MEMBER

private:
    FfmpegLibrary();

    std::vector<std::unique_ptr<SharedLibrary>> libraries_;
};

/// The game's FFmpeg, opened by the first call; none, with why in `error`, when it cannot be. Thread-safe.
const FfmpegLibrary* Load(std::string& error);
/// The game's FFmpeg once Load has succeeded: what holds an FFmpeg object was made through it.
const FfmpegLibrary& Api();

}  // namespace platform::ffmpeg
