#pragma once

#include <chrono>

namespace platform {

/// Holds a windowed loop to a frame rate by sleeping off what is left of each frame's budget. A frame
/// that overran starts the next budget from now instead of rushing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond = 60.0);

    /// Sleeps until the current frame's budget is spent.
    void Wait();
    /// How long Wait would sleep at `now`, moving on to the next frame; the arithmetic behind Wait.
    Clock::duration Advance(Clock::time_point now);

private:
    Clock::duration budget_;
    Clock::time_point deadline_{};
};

}  // namespace platform
