#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/video/FfmpegHandles.h"
#include "platform/video/MediaStream.h"
#include "platform/video/VideoFrame.h"

namespace platform {

/// The pictures of a video file, in order, as RGBA images. Pictures larger than `kMaxSide` on a side are
/// scaled down on the way, so a texture upload stays cheap whatever the file holds.
class VideoDecoder {
public:
    /// The longest side a decoded picture keeps [Units: pixels].
    static constexpr int kMaxSide = 1280;
    /// A file announcing more pixels than this per picture is refused before any is decoded.
    static constexpr long long kMaxPixels = 3840LL * 2160LL;

    /// None, with the reason in `error`, for a file that is not a playable video.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& path, std::string& error);

    /// None at the end, or on a decoding error, which `error()` then names.
    std::optional<VideoFrame> Next();
    const std::string& error() const;
    int width() const { return width_; }
    int height() const { return height_; }
    double duration() const { return stream_->Duration(); }

private:
    VideoDecoder(std::unique_ptr<MediaStream> stream, int width, int height);
    bool Convert(const AVFrame& frame, Image& image);

    std::unique_ptr<MediaStream> stream_;
    ffmpeg::Scaler scaler_;
    int width_;
    int height_;
    std::string error_;
};

}  // namespace platform
