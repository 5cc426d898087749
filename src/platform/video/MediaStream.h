#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/video/FfmpegHandles.h"

namespace platform {

/// One stream (the best video or audio stream) of a media file with its decoder open: hands out its
/// decoded frames in order. Not thread-safe; a stream belongs to one thread at a time.
class MediaStream {
public:
    /// None, with the reason in `error`, when the file does not open, has no stream of that kind, or
    /// its codec is not available.
    static std::unique_ptr<MediaStream> Open(const std::filesystem::path& path, AVMediaType kind,
                                             std::string& error);

    /// The next decoded frame, valid until the next call; null at the end of the stream or on a
    /// decoding error, which `error()` then names.
    AVFrame* Next();
    const std::string& error() const { return error_; }
    const AVCodecContext& codec() const { return *codec_; }
    /// Seconds of a frame's own timestamp, counted from the stream's start.
    double Seconds(const AVFrame& frame) const;
    /// Seconds the container says the stream lasts; 0 when it does not say.
    double Duration() const;

    /// FFmpeg's text for an error code.
    static std::string ErrorText(int code);

private:
    MediaStream(ffmpeg::Format format, ffmpeg::Codec codec, int index);
    bool Feed();

    ffmpeg::Format format_;
    ffmpeg::Codec codec_;
    ffmpeg::Packet packet_;
    ffmpeg::Frame frame_;
    int index_;
    bool draining_ = false;
    std::string error_;
};

}  // namespace platform
