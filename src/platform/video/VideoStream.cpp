/*
 * Runs a decoder on a worker thread and passes its pictures to the caller through a short queue.
 * Decode fills the queue until it holds kAhead pictures, and FrameAt empties it as they fall due.
 * One mutex guards the queue, the flags and the error text, and one condition variable wakes
 * either side: the worker when there is room or it must stop, the caller when a picture or the end
 * arrives.
 */
#include "platform/video/VideoStream.h"

namespace platform {

std::unique_ptr<VideoStream> VideoStream::Open(const std::filesystem::path& path, std::string& error) {
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(path, error);
    if (!decoder) return nullptr;
    return std::unique_ptr<VideoStream>(new VideoStream(std::move(decoder)));
}

// The worker is the last member declared, so the mutex, queue and flags exist before its thread
// runs. The sizes and duration are copied beforehand, so their getters need not touch the decoder.
VideoStream::VideoStream(std::unique_ptr<VideoDecoder> decoder)
    : decoder_(std::move(decoder)),
      width_(decoder_->width()),
      height_(decoder_->height()),
      duration_(decoder_->duration()),
      worker_([this] { Decode(); }) {}

VideoStream::~VideoStream() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. The join then lasts at most as long as the picture being decoded.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void VideoStream::Decode() {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || ready_.size() < kAhead; });
            if (stopping_) return;
        }
        // The decoder is this thread's alone from construction on; only the queue is shared.
        std::optional<VideoFrame> frame = decoder_->Next();
        {
            std::lock_guard lock(mutex_);
            if (frame) {
                ready_.push_back(std::move(*frame));
            } else {
                ended_ = true;
                error_ = decoder_->error();
            }
        }
        changed_.notify_all();
        // Moving the picture out leaves the optional engaged, so this still tells a picture from
        // the end.
        if (!frame) return;
    }
}

// Nothing more can fall due by `seconds`: a later picture is waiting, or there will be none.
bool VideoStream::Settled(double seconds) const {
    return (!ready_.empty() && ready_.front().time > seconds) || (ready_.empty() && ended_);
}

std::optional<VideoFrame> VideoStream::FrameAt(double seconds, bool wait) {
    std::optional<VideoFrame> due;
    std::unique_lock lock(mutex_);
    for (;;) {
        // With pictures at 0.00, 0.04 and 0.08 and a time of 0.05, the first is dropped, the
        // second returned and the third stays queued.
        while (!ready_.empty() && ready_.front().time <= seconds) {
            due = std::move(ready_.front());
            ready_.pop_front();
            changed_.notify_all();
        }
        if (!wait || Settled(seconds)) return due;
        changed_.wait(lock, [&] { return !ready_.empty() || ended_; });
    }
}

bool VideoStream::Finished() const {
    std::lock_guard lock(mutex_);
    return ended_ && ready_.empty();
}

std::string VideoStream::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace platform
