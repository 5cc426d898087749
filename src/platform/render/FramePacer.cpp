/*
 * Paces a loop against a moving deadline. Wait sleeps for whatever Advance returns.
 */
#include "platform/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform {

FramePacer::FramePacer(double framesPerSecond)
    : budget_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::clamp(framesPerSecond, 1.0, 1000.0)))) {}

FramePacer::Clock::duration FramePacer::Advance(Clock::time_point now) {
    if (deadline_ == Clock::time_point{} || now >= deadline_) {
        deadline_ = now + budget_;
        return Clock::duration::zero();
    }
    const Clock::duration sleep = deadline_ - now;
    // Stepping from the old deadline keeps oversleeping from adding up: with a 10 ms budget and a
    // deadline at 100, a call at 94 sleeps 6 and aims for 110.
    deadline_ += budget_;
    return sleep;
}

void FramePacer::Wait() {
    std::this_thread::sleep_for(Advance(Clock::now()));
}

}  // namespace platform
