/*
 * Holds delayed calls in the order they were added and runs them once game time reaches their due
 * time. `Add` turns a delay into an absolute time; cancelling only sets a flag, which the pending
 * and due checks respect at once. `RunDue` erases flagged timers after its pass, so a call may add
 * or cancel timers, its own included, without shifting the indices in use.
 */
#include "platform/time/TimerQueue.h"

#include <algorithm>

namespace platform {

void TimerQueue::Add(const void* owner, InvokeKey key, std::function<void()> call, double delay,
                     double interval) {
    // A negative delay counts as 0, and the stored frame number still holds the call back until a
    // later frame.
    timers_.push_back(
        {owner, key, std::move(call), clock_.time + std::max(0.0, delay), interval, clock_.frameCount});
}

void TimerQueue::Cancel(const void* owner, const InvokeKey& key) {
    for (auto& timer : timers_) {
        if (timer.owner == owner && timer.key == key) timer.cancelled = true;
    }
}

void TimerQueue::CancelAll(const void* owner) {
    for (auto& timer : timers_) {
        if (timer.owner == owner) timer.cancelled = true;
    }
}

bool TimerQueue::IsPending(const void* owner, const InvokeKey& key) const {
    return std::ranges::any_of(
        timers_, [&](const Timer& t) { return !t.cancelled && t.owner == owner && t.key == key; });
}

bool TimerQueue::IsPending(const void* owner) const {
    return std::ranges::any_of(timers_, [&](const Timer& t) { return !t.cancelled && t.owner == owner; });
}

bool TimerQueue::IsDue(const Timer& timer) const {
    return !timer.cancelled && clock_.frameCount > timer.addedFrame &&
           clock_.time + kTimeEpsilon >= timer.due;
}

void TimerQueue::RunDue() {
    // Calls may add or cancel timers; index access survives the vector growing.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Checked again after each call, so a timer that cancels itself stops catching up. With
        // `due` 1.0, interval 0.5 and time 2.1 it runs for 1.0, 1.5 and 2.0, leaving `due` at 2.5.
        while (IsDue(timers_[i])) {
            // Run from a copy: the call may add a timer, and the growing vector would move the
            // stored function while it executes.
            auto call = timers_[i].call;
            if (timers_[i].interval < 0.0) {
                // Flagged before the call, so inside it this timer is no longer pending and the
                // same method can be scheduled afresh.
                timers_[i].cancelled = true;
            } else {
                timers_[i].due += timers_[i].interval;
            }
            call();
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

}  // namespace platform
