#pragma once

#include <functional>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/InvokeKey.h"

namespace platform {

/// Delayed and repeating calls of one engine, counted in game time: at a time scale of 0 none is due.
class TimerQueue {
public:
    explicit TimerQueue(const Clock& clock) : clock_(clock) {}

    /// `interval` < 0 makes a one-shot call.
    void Add(const void* owner, InvokeKey key, std::function<void()> call, double delay, double interval);
    void Cancel(const void* owner, const InvokeKey& key);
    void CancelAll(const void* owner);
    bool IsPending(const void* owner, const InvokeKey& key) const;
    bool IsPending(const void* owner) const;

    /// The frame's timer phase: runs due calls in the order they were added; a repeating call that fell
    /// behind by several intervals runs once per interval.
    void RunDue();

private:
    struct Timer {
        const void* owner;
        InvokeKey key;
        std::function<void()> call;
        double due;
        double interval;
        std::uint64_t addedFrame;
        bool cancelled = false;
    };

    bool IsDue(const Timer& timer) const;

    const Clock& clock_;
    std::vector<Timer> timers_;
};

}  // namespace platform
