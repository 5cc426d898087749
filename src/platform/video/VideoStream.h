#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoFrame.h"

namespace platform {

/// Decodes a video's pictures on a thread of its own, a few ahead of the one shown, and hands them to the
/// main thread when they fall due. Destroying the stream stops and joins its thread.
class VideoStream {
public:
    /// Pictures decoded ahead of the one due; bounds the memory a stream holds.
    static constexpr std::size_t kAhead = 4;

    /// Opens the file on the calling thread, so a file that is not a video is refused at once (`error`
    /// says why), then starts decoding.
    static std::unique_ptr<VideoStream> Open(const std::filesystem::path& path, std::string& error);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    /// The newest picture due at `seconds`, dropping the older due ones; none when no new one is due.
    /// With `wait`, blocks until the pictures up to `seconds` are decoded (or the video has ended), so a run
    /// on a simulated clock shows the same pictures every time; without it, never blocks.
    std::optional<VideoFrame> FrameAt(double seconds, bool wait);
    /// Every picture has been handed out.
    bool Finished() const;
    /// Why decoding stopped early; empty for a video that played to its end.
    std::string error() const;
    int width() const { return width_; }
    int height() const { return height_; }
    double duration() const { return duration_; }

private:
    explicit VideoStream(std::unique_ptr<VideoDecoder> decoder);
    void Decode();
    bool Settled(double seconds) const;

    std::unique_ptr<VideoDecoder> decoder_;
    const int width_;
    const int height_;
    const double duration_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<VideoFrame> ready_;
    bool ended_ = false;
    bool stopping_ = false;
    std::string error_;
    std::thread worker_;
};

}  // namespace platform
