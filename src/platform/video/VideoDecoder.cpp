/*
 * Delivers a video's pictures one by one as RGBA images of a single size. Opening checks the size
 * the codec announces and settles the output size once; each later call pulls a frame from the
 * MediaStream and converts it into an image that owns its pixels. Errors can arise in the stream
 * or in the conversion, and the accessor reports the conversion's first.
 */
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Keeps the aspect ratio; never scales up.
void FitInside(int& width, int& height, int side) {
    const int longest = std::max(width, height);
    if (longest <= side) return;
    // For 3840 x 2160 and a side of 1280 the factor is 1/3, giving 1280 x 720.
    const double factor = static_cast<double>(side) / longest;
    // A very thin picture would round to zero: 5000 x 1 scales to a height of 0.256, which is kept
    // at 1.
    width = std::max(1, static_cast<int>(std::lround(width * factor)));
    height = std::max(1, static_cast<int>(std::lround(height * factor)));
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& path, std::string& error) {
    std::unique_ptr<MediaStream> stream = MediaStream::Open(path, AVMEDIA_TYPE_VIDEO, error);
    if (!stream) return nullptr;
    int width = stream->codec().width;
    int height = stream->codec().height;
    if (width <= 0 || height <= 0) {
        error = "the video has no picture size";
        return nullptr;
    }
    // Widened before multiplying, so huge announced sizes cannot overflow int. Exactly 3840 x 2160
    // still passes.
    if (static_cast<long long>(width) * height > kMaxPixels) {
        error = "its pictures of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels are larger than allowed";
        return nullptr;
    }
    FitInside(width, height, kMaxSide);
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(stream), width, height));
}

VideoDecoder::VideoDecoder(std::unique_ptr<MediaStream> stream, int width, int height)
    : stream_(std::move(stream)), width_(width), height_(height) {}

const std::string& VideoDecoder::error() const {
    return error_.empty() ? stream_->error() : error_;
}

std::optional<VideoFrame> VideoDecoder::Next() {
    while (const AVFrame* frame = stream_->Next()) {
        VideoFrame decoded;
        decoded.time = stream_->Seconds(*frame);
        if (Convert(*frame, decoded.image)) return decoded;
        // A failed conversion without an error means a frame with no size, which is skipped; a
        // real error ends the call.
        if (!error_.empty()) return std::nullopt;
    }
    return std::nullopt;
}

// A picture whose size changed mid-stream is scaled to the size announced first, so the texture it feeds
// keeps its shape.
bool VideoDecoder::Convert(const AVFrame& frame, Image& image) {
    if (frame.width <= 0 || frame.height <= 0) return false;
    // The call either hands back the same context or frees it and makes another, so ownership is
    // released first; otherwise reset would free that old context itself.
    scaler_.reset(ffmpeg::Api().sws_getCachedContext(
        scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width_,
        height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) {
        error_ = "its pictures cannot be converted";
        return false;
    }
    image.width = width_;
    image.height = height_;
    image.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    std::uint8_t* planes[] = {image.rgba.data()};
    const int strides[] = {width_ * 4};
    ffmpeg::Api().sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    return true;
}

}  // namespace platform
